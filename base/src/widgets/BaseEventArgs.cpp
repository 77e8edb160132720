/*
 * Keeps the handled flag in a private object that the constructor adopts and the destructor
 * deletes, so that object must come from new and must not be shared.
 */
#include "widgets/BaseEventArgs.h"

#include "widgets/BaseEventArgs_p.h"

VORLIN_BEGIN_NAMESPACE

BaseEventArgs::BaseEventArgs() : BaseEventArgs(*new BaseEventArgsPrivate) { }

BaseEventArgs::BaseEventArgs(BaseEventArgsPrivate &d) : QObject(nullptr), vln_d_ptr(&d)
{
    vln_d_ptr->vln_q_ptr = this;
}

BaseEventArgs::~BaseEventArgs()
{
    delete vln_d_ptr;
}

bool BaseEventArgs::isHandled() const
{
    return vln_d_func()->handled;
}

void BaseEventArgs::setHandled(bool handled)
{
    vln_d_func()->handled = handled;
}

VORLIN_END_NAMESPACE
