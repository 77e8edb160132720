#include "ChartObject.h"
#include "Chart.h"

VORLIN_BEGIN_NAMESPACE

ChartObject::ChartObject(QObject *parent) : QObject(parent) { }

ChartObject::~ChartObject() = default;

Chart *ChartObject::chart() const
{
    return parent() ? chartOf(parent()) : nullptr;
}

void ChartObject::chartUpdate(UpdateOptions option)
{
    if (Chart *c = chart())
        c->internalUpdate(option);
}

Chart *ChartObject::chartOf(const QObject *object)
{
    // Asked once a label or slice, through every item above it: only a widget can be the chart.
    for (QObject *o = const_cast<QObject *>(object); o; o = o->parent()) {
        if (!o->isWidgetType())
            continue;
        if (auto *c = qobject_cast<Chart *>(o))
            return c;
    }
    return nullptr;
}

VORLIN_END_NAMESPACE
