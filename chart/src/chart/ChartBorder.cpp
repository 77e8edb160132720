/*
 * Draws a frame through the shared ChartPainter with the stored thickness, while the caller
 * supplies the rectangle, colour and corner radii.
 */
#include "ChartBorder.h"
#include "painter/ChartPainter.h"

VORLIN_BEGIN_NAMESPACE

ChartBorder::ChartBorder(QObject *parent) : QObject(parent) { }

ChartBorder::~ChartBorder() = default;

void ChartBorder::draw(QPainter *painter, const QRectF &rect, const QColor &color)
{
    if (!m_visible || m_thickness <= 0)
        return;
    // The two zeros are the corner radii, which gives square corners.
    ChartPainter::painter()->drawRectFrame(painter, rect, color, m_thickness, 0, 0);
}

void ChartBorder::drawRounded(QPainter *painter, const QRectF &rect, const QColor &color, int rx, int ry)
{
    if (!m_visible || m_thickness <= 0)
        return;
    ChartPainter::painter()->drawBorder(painter, rect, color, m_thickness, rx, ry);
}

VORLIN_END_NAMESPACE
