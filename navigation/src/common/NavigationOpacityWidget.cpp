#include "common/NavigationOpacityWidget_p.h"

#include <QtGui/QPainter>

VORLIN_BEGIN_NAMESPACE

NavigationOpacityWidget::NavigationOpacityWidget(QWidget *parent) : QWidget(parent) { }

void NavigationOpacityWidget::setOpacity(double opacity)
{
    // A non-finite opacity would leave the picture in an undefined state; treat it as fully visible.
    m_opacity = qIsFinite(opacity) ? qBound(0.0, opacity, 1.0) : 1.0;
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
