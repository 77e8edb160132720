/*
 * Holds the fill settings of a chart part and offers drawing calls that apply them. Style and
 * direction are kept as plain integers and are not checked when set, but when something is drawn.
 */
#ifndef VORLIN_CHARTFILLDRAWHELPER_H
#define VORLIN_CHARTFILLDRAWHELPER_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;
class QDomElement;

VORLIN_BEGIN_NAMESPACE

struct ChartFillColor
{
    QColor color;
    double position = 0.0;
};

// How a chart part is filled: nothing, one colour, or a two-colour gradient in a direction.
class VORLIN_CHART_EXPORT ChartFillDrawHelper : public QObject
{
public:
    explicit ChartFillDrawHelper(QObject *parent = nullptr);
    ~ChartFillDrawHelper() override;

    // fillBackground() uses the first two entries: none draws nothing, and a single one serves as
    // both gradient colours.
    QList<ChartFillColor> colors;

    int fillStyle() const { return m_fillStyle; }
    void setFillStyle(int style) { m_fillStyle = style; }
    int gradientDirection() const { return m_gradientDirection; }
    void setGradientDirection(int direction) { m_gradientDirection = direction; }

    void reset();
    void loadFromXml(const QDomElement &element);
    QBrush gradientBrush(const QRectF &rect, const QColor &color1, const QColor &color2) const;
    // May return this object or a new one; see the definition for who deletes it.
    ChartFillDrawHelper *rotatedCopy();

    void fillBackground(QPainter *p, const QRectF &rect, int xRadius, int yRadius);
    void fillRect(
            QPainter *p, const QRectF &rect, const QColor &color1, const QColor &color2, int xRadius, int yRadius);
    void fillCircle(QPainter *p, const QPointF &center, double radius, const QColor &color1, const QColor &color2);
    void fillPolygon(QPainter *p, const QList<QPointF> &points, const QColor &color1, const QColor &color2);
    void fillSplineArea(QPainter *p, const QList<QPointF> &points, const QColor &color, int mode);

private:
    // A Qt::BrushStyle value; the drawing code acts on SolidPattern and LinearGradientPattern.
    int m_fillStyle = Qt::NoBrush;
    // An index into vln_chartGradientDirectionNames(), 0 to 11, where 2 is LeftToRight; outside
    // that range gradient fills draw nothing.
    int m_gradientDirection = 2;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTFILLDRAWHELPER_H
