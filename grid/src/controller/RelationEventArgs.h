/*
 * Declares the event arguments with which a handler supplies a column's lookup model. Controller
 * and binding are fixed at construction, while the model is null until the handler sets it.
 */
#ifndef VORLIN_RELATIONEVENTARGS_H
#define VORLIN_RELATIONEVENTARGS_H

#include <QtCore/QAbstractItemModel>

#include <VorlinBase/BaseEventArgs.h>

VORLIN_BEGIN_NAMESPACE

class GridModelController;
class GridModelDataBinding;
class RelationEventArgsPrivate;

// Asks the application for the lookup model of a column; lives for one request.
class VORLIN_GRID_EXPORT RelationEventArgs : public BaseEventArgs
{
    Q_OBJECT
public:
    RelationEventArgs(GridModelController *controller, GridModelDataBinding *binding);
    ~RelationEventArgs() override;

    GridModelController *controller() const;
    GridModelDataBinding *dataBinding() const;
    QAbstractItemModel *model() const;
    // The caller keeps ownership; setting null withdraws an earlier answer.
    void setModel(QAbstractItemModel *model);

private:
    VORLIN_DECLARE_PRIVATE(RelationEventArgs)
    Q_DISABLE_COPY(RelationEventArgs)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RELATIONEVENTARGS_H
