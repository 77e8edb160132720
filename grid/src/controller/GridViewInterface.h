/*
 * Declares the calls through which a grid controller reaches its view without knowing the view's
 * class. Most are notifications, many of them in pairs around a change, and the rest are const
 * queries for columns, texts and view state. Apart from the destructor all are pure virtual, so a
 * view must implement every one before it can be created.
 */
#ifndef VORLIN_GRIDVIEWINTERFACE_H
#define VORLIN_GRIDVIEWINTERFACE_H

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <VorlinGrid/GridModelController.h>

VORLIN_BEGIN_NAMESPACE

class GridModelDataBinding;
class GridSelection;
class RelationEventArgs;
struct GridModelGroup;

// Everything the controller asks of or tells its view. The controller owns the object.
class VORLIN_GRID_EXPORT GridViewInterface
{
public:
    // Virtual because the controller owns the view through this type; deleting it must also run
    // the derived destructor.
    virtual ~GridViewInterface();
    virtual void controllerChanging() = 0;
    virtual void controllerChanged(GridModelController::ChangeFlags changes) = 0;
    virtual void relationConnecting(RelationEventArgs *args) = 0;
    // The answer comes back through allow, which is a reference; the matching groupExpanded() has
    // no such veto.
    virtual void groupExpanding(GridModelGroup *group, bool &allow) = 0;
    virtual void groupExpanded(GridModelGroup *group) = 0;
    virtual void groupCollapsing(GridModelGroup *group, bool &allow) = 0;
    virtual void groupCollapsed(GridModelGroup *group) = 0;
    virtual void filterActivated() = 0;
    virtual void filterDeactivated() = 0;
    virtual void selectionChanged(GridSelection *selection, GridSelection *previous) = 0;
    virtual GridModelDataBinding *getColumnDataBinding(int columnIndex) const = 0;
    virtual int getFirstColumnIndex() const = 0;
    virtual QString getColumnCaption(int modelColumn) const = 0;
    virtual QString getColumnText(int modelColumn, const QVariant &value) const = 0;
    virtual void modelChanging(bool removeColumns) = 0;
    virtual void modelChanged() = 0;
    virtual void columnInserted(int modelColumn) = 0;
    virtual void dataBindingRemoved(GridModelDataBinding *binding) = 0;
    virtual void headerDataChanged(GridModelDataBinding *binding, Qt::Orientation orientation,
                                   const QVariant &value) = 0;
    virtual int keepGroupLevelExpanded() const = 0;
    virtual bool isDestroying() const = 0;
    virtual bool isTreeGrid() const = 0;
    virtual bool showWaitCursor() const = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDVIEWINTERFACE_H
