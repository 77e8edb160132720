/*
 * Draws a sunken line by means of QFrame, with the frame shape itself as the only record of the
 * orientation.
 */
#include "backstage/RibbonBackstageSeparator.h"

VORLIN_BEGIN_NAMESPACE

RibbonBackstageSeparator::RibbonBackstageSeparator(QWidget *parent) : QFrame(parent)
{
    setAttribute(Qt::WA_MouseNoMask);
    setFrameStyle(QFrame::HLine | QFrame::Sunken);
}

RibbonBackstageSeparator::~RibbonBackstageSeparator() = default;

void RibbonBackstageSeparator::setOrientation(Qt::Orientation orientation)
{
    setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
}

Qt::Orientation RibbonBackstageSeparator::orientation() const
{
    // Any shape other than HLine reads as vertical.
    return frameShape() == QFrame::HLine ? Qt::Horizontal : Qt::Vertical;
}

VORLIN_END_NAMESPACE
