#include "common/NavigationOpacityWidget_p.h"

#include <QtGui/QPainter>

VORLIN_BEGIN_NAMESPACE

NavigationOpacityWidget::NavigationOpacityWidget(QWidget *parent) : QWidget(parent) { }

void NavigationOpacityWidget::setOpacity(double opacity)
{
    // NaN would leave the picture in an undefined state: it shows fully; anything else is clamped.
    m_opacity = qIsNaN(opacity) ? 1.0 : qBound(0.0, opacity, 1.0);
    update();
}

void NavigationOpacityWidget::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    m_opacity = 1.0;
}

void NavigationOpacityWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    painter.drawPixmap(0, 0, m_pixmap);
}

VORLIN_END_NAMESPACE
