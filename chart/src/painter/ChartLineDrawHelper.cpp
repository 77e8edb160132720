/*
 * Strokes lines, splines and polylines through the shared ChartPainter with the stored thickness
 * and pen style; under Qt::NoPen each call returns before drawing.
 */
#include "ChartLineDrawHelper.h"
#include "ChartPainter.h"

VORLIN_BEGIN_NAMESPACE

ChartLineDrawHelper::ChartLineDrawHelper(QObject *parent) : QObject(parent) { }

ChartLineDrawHelper::~ChartLineDrawHelper() = default;

void ChartLineDrawHelper::drawLine(QPainter *p, const QPointF &p1, const QPointF &p2, const QColor &color)
{
    if (m_dashStyle == Qt::NoPen)
        return;
    // Solid lines get square caps, while the other styles go through drawStyledLine, which gives
    // them round caps and joins.
    if (m_dashStyle == Qt::SolidLine)
        ChartPainter::painter()->drawLine(p, p1, p2, color, m_thickness);
    else
        ChartPainter::painter()->drawStyledLine(p, p1, p2, color, m_thickness, Qt::PenStyle(m_dashStyle));
}

void ChartLineDrawHelper::drawSpline(QPainter *p, const QList<QPointF> &points, const QColor &color)
{
    if (m_dashStyle == Qt::NoPen)
        return;
    // Two points have no curve between them: they are joined straight.
    if (points.size() == 2) {
        drawLine(p, points.at(0), points.at(1), color);
        return;
    }
    ChartPainter::painter()->drawSpline(p, points, color, m_thickness, Qt::PenStyle(m_dashStyle));
}

void ChartLineDrawHelper::drawPolyline(QPainter *p, const QList<QPointF> &points, const QColor &color)
{
    if (m_dashStyle == Qt::NoPen)
        return;
    // In shadow mode the painter shifts and recolours lines and splines, but a polyline keeps its
    // own place and colour.
    ChartPainter::painter()->drawPolyline(p, points, color, m_thickness, Qt::PenStyle(m_dashStyle));
}

VORLIN_END_NAMESPACE
