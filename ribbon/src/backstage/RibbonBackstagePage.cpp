/*
 * Paints the page as a styled sunken panel and nothing else; the look comes from the style's
 * shaped frame.
 */
#include "backstage/RibbonBackstagePage.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyleOption>

VORLIN_BEGIN_NAMESPACE

RibbonBackstagePage::RibbonBackstagePage(QWidget *parent) : QWidget(parent) { }

void RibbonBackstagePage::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    QStyleOptionFrame option;
    // Must come first, as it also fills the state that is replaced below.
    option.initFrom(this);
    // The page looks the same enabled or not.
    option.state = QStyle::State_Sunken;
    option.lineWidth = 1;
    option.midLineWidth = 1;
    option.frameShape = QFrame::StyledPanel;
    style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
}

VORLIN_END_NAMESPACE
