/*
 * Implements the request object that carries a controller and a binding to a handler and brings a
 * lookup model back. All state sits in the private object handed to the base class.
 */
#include "controller/RelationEventArgs.h"

#include <QtCore/QPointer>

#include "widgets/BaseEventArgs_p.h"

VORLIN_BEGIN_NAMESPACE

class RelationEventArgsPrivate : public BaseEventArgsPrivate
{
public:
    GridModelController *controller = nullptr;
    GridModelDataBinding *binding = nullptr;
    // Tracked, not owned: once the model is destroyed, model() returns null instead of a dangling
    // pointer.
    QPointer<QAbstractItemModel> model;
};

RelationEventArgs::RelationEventArgs(GridModelController *controller, GridModelDataBinding *binding)
    : BaseEventArgs(*new RelationEventArgsPrivate)
{
    VORLIN_D(RelationEventArgs);
    d->controller = controller;
    d->binding = binding;
}

RelationEventArgs::~RelationEventArgs() = default;

GridModelController *RelationEventArgs::controller() const { return vln_d_func()->controller; }
GridModelDataBinding *RelationEventArgs::dataBinding() const { return vln_d_func()->binding; }
QAbstractItemModel *RelationEventArgs::model() const { return vln_d_func()->model.data(); }
void RelationEventArgs::setModel(QAbstractItemModel *model) { vln_d_func()->model = model; }

VORLIN_END_NAMESPACE
