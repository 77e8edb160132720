/*
 * Draws shapes with a stored fill style and gradient direction, set from XML or by the setters.
 * For gradients, vln_chartGradientOrder turns the direction into a kind and a colour order, and
 * the shared ChartPainter does the drawing. Colours come with each call, except in fillBackground,
 * which takes them from the stored list.
 */
#include "ChartFillDrawHelper.h"
#include "ChartPainter.h"
#include "ChartPainter_p.h"

#include <QtGui/QLinearGradient>
#include <QtXml/QDomElement>

VORLIN_BEGIN_NAMESPACE

ChartFillDrawHelper::ChartFillDrawHelper(QObject *parent) : QObject(parent) { }

ChartFillDrawHelper::~ChartFillDrawHelper() = default;

// Restores the values the members are declared with in the header, so the two must change
// together.
void ChartFillDrawHelper::reset()
{
    colors.clear();
    m_fillStyle = Qt::NoBrush;
    m_gradientDirection = 2;
}

// Adds to the current state: an unknown style or direction name keeps the present one, and colours
// are appended to those already held. Call reset() first to load afresh.
void ChartFillDrawHelper::loadFromXml(const QDomElement &element)
{
    if (element.isNull())
        return;
    const QString style = element.attribute(QStringLiteral("style"));
    if (style == QLatin1String("NoBrush"))
        m_fillStyle = Qt::NoBrush;
    else if (style == QLatin1String("SolidPattern"))
        m_fillStyle = Qt::SolidPattern;
    else if (style == QLatin1String("LinearGradientPattern"))
        m_fillStyle = Qt::LinearGradientPattern;

    // The index in the name list is the direction number itself, "RightToLeft" being 3, so that
    // list, the painter's tables and the table in rotatedCopy() must keep the same order.
    const int direction
            = vln_chartGradientDirectionNames().indexOf(element.attribute(QStringLiteral("gradientDirection")));
    if (direction >= 0 && element.hasAttribute(QStringLiteral("gradientDirection")))
        m_gradientDirection = direction;

    for (QDomElement child = element.firstChildElement(QStringLiteral("Color")); !child.isNull();
            child = child.nextSiblingElement(QStringLiteral("Color"))) {
        ChartFillColor entry;
        entry.color = QColor::fromString(child.text());
        const QString alpha = child.attribute(QStringLiteral("alpha"));
        // Without an alpha the colour keeps its own; 300 is clamped to 255, and text that is no
        // number reads as 0, fully transparent.
        if (!alpha.isEmpty())
            entry.color.setAlpha(qBound(0, alpha.toInt(), 255));
        entry.position = child.attribute(QStringLiteral("position")).toDouble();
        colors.append(entry);
    }
}

QBrush ChartFillDrawHelper::gradientBrush(const QRectF &rect, const QColor &color1, const QColor &color2) const
{
    int kind = 0;
    QColor first = color1, second = color2;
    // A direction outside 0 to 11 gives an empty brush. Direction 3 gives kind 0 with the colours
    // swapped: the line still runs left to right, but starts with color2.
    if (m_fillStyle != Qt::LinearGradientPattern
            || !vln_chartGradientOrder(m_gradientDirection, &kind, &first, &second))
        return QBrush();
    QLinearGradient gradient;
    if (kind <= 3) {
        QPointF start, final;
        vln_chartGradientLine(kind, rect, &start, &final);
        gradient.setStart(start);
        gradient.setFinalStop(final);
    }
    gradient.setColorAt(0, first);
    gradient.setColorAt(1, second);
    return QBrush(gradient);
}

// A gradient gives a new helper without a parent, which the caller owns; any other style gives
// this object itself, so compare pointers before deleting. The colors list is not carried over.
ChartFillDrawHelper *ChartFillDrawHelper::rotatedCopy()
{
    if (m_fillStyle != Qt::LinearGradientPattern)
        return this;
    // Vertical and horizontal directions change places: 0 (TopToBottom) becomes 3 (RightToLeft)
    // and 8 becomes 10, while the diagonals 4 to 7 stay.
    static const int turned[12] = {3, 2, 0, 1, 4, 5, 6, 7, 10, 11, 8, 9};
    auto *copy = new ChartFillDrawHelper(nullptr);
    copy->setFillStyle(Qt::LinearGradientPattern);
    copy->setGradientDirection(
            m_gradientDirection >= 0 && m_gradientDirection <= 11 ? turned[m_gradientDirection] : m_gradientDirection);
    return copy;
}

void ChartFillDrawHelper::fillBackground(QPainter *p, const QRectF &rect, int xRadius, int yRadius)
{
    if (colors.isEmpty())
        return;
    const QColor color1 = colors.at(0).color;
    const QColor color2 = colors.size() >= 2 ? colors.at(1).color : color1;
    fillRect(p, rect, color1, color2, xRadius, yRadius);
}

void ChartFillDrawHelper::fillRect(
        QPainter *p, const QRectF &rect, const QColor &color1, const QColor &color2, int xRadius, int yRadius)
{
    if (m_fillStyle == Qt::SolidPattern)
        ChartPainter::painter()->fillRoundedRect(p, rect, color1, xRadius, yRadius);
    else if (m_fillStyle == Qt::LinearGradientPattern)
        ChartPainter::fillGradientRectInDirection(m_gradientDirection, p, rect, color1, color2, xRadius, yRadius);
}

void ChartFillDrawHelper::fillCircle(
        QPainter *p, const QPointF &center, double radius, const QColor &color1, const QColor &color2)
{
    int kind = 0;
    QColor first = color1, second = color2;
    if (m_fillStyle != Qt::LinearGradientPattern
            || !vln_chartGradientOrder(m_gradientDirection, &kind, &first, &second))
        return;
    // The direction matters here only through the colour order: direction 2 puts color1 at the
    // centre, direction 3 puts color2 there.
    ChartPainter::painter()->fillRadialEllipse(p, center, radius, radius, first, second, kind);
}

void ChartFillDrawHelper::fillPolygon(
        QPainter *p, const QList<QPointF> &points, const QColor &color1, const QColor &color2)
{
    if (m_fillStyle == Qt::SolidPattern) {
        ChartPainter::painter()->fillPolygon(p, points, color1);
        return;
    }
    int kind = 0;
    QColor first = color1, second = color2;
    if (m_fillStyle != Qt::LinearGradientPattern
            || !vln_chartGradientOrder(m_gradientDirection, &kind, &first, &second))
        return;
    // The painter runs kinds 0 to 3 across the width of the points' bounds, so direction 0 also
    // goes from left to right.
    ChartPainter::painter()->fillGradientPolygon(p, points, first, second, kind);
}

// The fill style is not consulted: the area is filled with the plain colour even under NoBrush.
void ChartFillDrawHelper::fillSplineArea(QPainter *p, const QList<QPointF> &points, const QColor &color, int mode)
{
    ChartPainter::painter()->fillSplineArea(p, points, color, mode);
}

VORLIN_END_NAMESPACE
