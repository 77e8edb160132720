/*
 * Draws the symbol of a data point: a circle directly, the other shapes as a polygon whose corners
 * polygon() works out around the centre. Both ways fill first and outline last, so the border lies
 * on top of the fill. The setters store their value and then ask the owning series for a view
 * update through requestUpdate().
 */
#include "ChartMarker.h"
#include "painter/ChartFillDrawHelper.h"
#include "painter/ChartPainter.h"
#include "series/ChartSeries.h"

#include <QtGui/QPainter>
#include <cmath>

VORLIN_BEGIN_NAMESPACE

ChartMarker::ChartMarker(ChartSeries *series) : QObject(series), m_series(series), m_fill(new ChartFillDrawHelper(this))
{
    m_fill->setFillStyle(Qt::LinearGradientPattern);
    m_fill->setGradientDirection(5);
}

ChartMarker::~ChartMarker()
{
    // From here on requestUpdate() finds no series and does nothing, whatever the rest of the
    // destruction triggers.
    m_series = nullptr;
}

void ChartMarker::requestUpdate()
{
    if (m_series)
        m_series->internalUpdate(ChartObject::UpdateView);
}

void ChartMarker::setSize(int size)
{
    m_size = size;
    requestUpdate();
}

void ChartMarker::setType(int type)
{
    m_type = type;
    requestUpdate();
}

void ChartMarker::setBorderVisible(bool visible)
{
    m_borderVisible = visible;
    requestUpdate();
}

void ChartMarker::setVisible(bool visible)
{
    // Setting the same visibility again costs no update; the setters above request one even for an
    // unchanged value.
    if (m_visible == visible)
        return;
    m_visible = visible;
    requestUpdate();
}

QList<QPointF> ChartMarker::polygon(int type, const QPointF &c, int size)
{
    QList<QPointF> points;
    // The radius for all polygons but the square. Size 8 gives about 4.66, more than the 4 that
    // the circle and the square reach from the centre.
    const float r = float(size) / 1.4142135f - 1.0f;
    auto corner = [&](double radius, double angle) {
        // The first corner of these shapes lies at exactly 90 degrees. Fixed values there put it
        // straight above the centre whatever the maths library returns; y is subtracted because it
        // grows downwards.
        const double cs = std::fabs(angle - M_PI / 2) < 1e-12 ? 6.123233995736766e-17 : std::cos(angle);
        const double sn = std::fabs(angle - M_PI / 2) < 1e-12 ? 1.0 : std::sin(angle);
        return QPointF(c.x() + radius * cs, c.y() - radius * sn);
    };
    switch (type) {
    case MarkerSquare: {
        // Integer division: sizes 8 and 9 both give a square reaching 4 to each side.
        const int h = size / 2;
        points = {QPointF(c.x() - h, c.y() - h), QPointF(c.x() + h, c.y() - h), QPointF(c.x() + h, c.y() + h),
                QPointF(c.x() - h, c.y() + h)};
        break;
    }
    case MarkerDiamond:
        points = {QPointF(c.x() - r, c.y()), QPointF(c.x(), c.y() - r), QPointF(c.x() + r, c.y()),
                QPointF(c.x(), c.y() + r)};
        break;
    case MarkerTriangle:
    case MarkerPentagon:
    case MarkerHexagon: {
        const int n = type == MarkerTriangle ? 3 : (type == MarkerPentagon ? 5 : 6);
        for (int k = 0; k < n; ++k)
            points.append(corner(r, M_PI / 2 + 2 * M_PI * k / n));
        break;
    }
    case MarkerStar:
        for (int k = 0; k < 5; ++k) {
            // Ten corners in all: an outer one, then one at half the radius 36 degrees further on.
            const double phi = M_PI / 2 + 2 * M_PI * k / 5;
            points.append(corner(r, phi));
            points.append(corner(r / 2.0, phi + M_PI / 5));
        }
        break;
    default:
        break;
    }
    return points;
}

void ChartMarker::paint(QPainter *painter, const QPointF &center, int size, const QColor &startColor,
        const QColor &finalColor, const QColor &borderColor)
{
    if (!m_visible || size <= 0)
        return;
    ChartPainter *chartPainter = ChartPainter::painter();
    // In shadow mode the fill alone gives the shape, so the border is left out.
    const bool outline = m_borderVisible && !chartPainter->isShadowMode();
    if (m_type == MarkerCircle) {
        m_fill->fillCircle(painter, center, size / 2.0, startColor, finalColor);
        if (outline) {
            chartPainter->beginAntialiasing(painter);
            chartPainter->drawCircle(painter, center, size / 2.0, borderColor, 1);
            chartPainter->endAntialiasing(painter);
        }
        return;
    }
    const QList<QPointF> points = polygon(m_type, center, size);
    // An unknown type has no corners and draws nothing.
    if (points.isEmpty())
        return;
    m_fill->fillPolygon(painter, points, startColor, finalColor);
    if (!outline)
        return;
    // The square and the diamond are outlined without antialiasing. The same flag guards begin and
    // end, which keeps the two calls paired.
    const bool antialiased = m_type != MarkerSquare && m_type != MarkerDiamond;
    if (antialiased)
        chartPainter->beginAntialiasing(painter);
    chartPainter->drawPolygonOutline(painter, points, borderColor, 1);
    if (antialiased)
        chartPainter->endAntialiasing(painter);
}

void ChartMarker::paint(QPainter *painter, const QPointF &center, const QColor &startColor, const QColor &finalColor,
        const QColor &borderColor)
{
    paint(painter, center, m_size, startColor, finalColor, borderColor);
}

VORLIN_END_NAMESPACE
