/*
 * Holds the handled flag, false at first; the virtual destructor lets ~BaseEventArgs() delete a
 * derived private object.
 */
#ifndef VORLIN_BASEEVENTARGS_P_H
#define VORLIN_BASEEVENTARGS_P_H

#include "widgets/BaseEventArgs.h"

VORLIN_BEGIN_NAMESPACE

class BaseEventArgsPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(BaseEventArgs)
    virtual ~BaseEventArgsPrivate() = default;

    BaseEventArgs *vln_q_ptr = nullptr;
    bool handled = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_BASEEVENTARGS_P_H
