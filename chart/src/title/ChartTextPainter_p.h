#ifndef VORLIN_CHARTTEXTPAINTER_P_H
#define VORLIN_CHARTTEXTPAINTER_P_H

#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;
class QFontMetricsF;

VORLIN_BEGIN_NAMESPACE

// Every text of the chart is measured and drawn through one of these, built on the stack.
class VORLIN_CHART_EXPORT ChartTextPainterBase
{
public:
    ChartTextPainterBase(const QString &text, const QFont &font, bool antialiasing);
    // With the size a painter of the same text and font measured before, for drawing many texts again.
    ChartTextPainterBase(const QString &text, const QFont &font, bool antialiasing, const QSizeF &measured);
    virtual ~ChartTextPainterBase();

    // The size a painter measures for a text, with metrics of its font made once for many texts.
    static QSizeF measure(const QFontMetricsF &metrics, const QString &text);

    virtual QRectF boundingRect() const = 0;
    QRect roundedBoundingRect() const;
    QSizeF size() const { return m_size; }
    int pixelWidth() const { return m_pixelWidth; }
    int pixelHeight() const { return m_pixelHeight; }

protected:
    QString m_text;
    QFont m_font;
    bool m_antialiasing;
    QSizeF m_size = QSizeF(-1, -1);
    int m_pixelHeight = 0;
    int m_pixelWidth = 0;
    mutable QRect m_rectCache;
    mutable QRectF m_rectFCache;
};

class VORLIN_CHART_EXPORT ChartTextPainter : public ChartTextPainterBase
{
public:
    ChartTextPainter(const QString &text, const QFont &font, bool antialiasing);
    // With the size measured already (by a glyph table).
    ChartTextPainter(const QString &text, const QFont &font, bool antialiasing, const QSizeF &measured);
    void setLocation(const QPointF &location) { m_location = location; }
    QPointF location() const { return m_location; }
    QRectF boundingRect() const override;
    void drawText(QPainter *painter, const QColor &color);
    // Draws with the line laid out once per text and font (vln_chartDrawCentredText), for the many labels that
    // repeat a few texts.
    void setReusesLayout(bool on) { m_reusesLayout = on; }

private:
    QPointF m_location;
    bool m_reusesLayout = false;
};

// Draws as painter->drawText(rect, Qt::AlignCenter, text) does with the painter's font and pen, the same pixels,
// from a line laid out once and kept for the text and font: shaping a short text again for each of thousands of
// labels costs more than drawing it. Texts the cache does not take (several lines, tabs, spaces at an end,
// decorated fonts) are drawn by the painter.
VORLIN_CHART_EXPORT void vln_chartDrawCentredText(QPainter *painter, const QRectF &rect, const QString &text);
// Tests switch the kept lines off to compare with the painter's own drawing.
VORLIN_CHART_EXPORT void vln_setChartTextLayoutCache(bool on);

class VORLIN_CHART_EXPORT ChartRotatedTextPainterBase : public ChartTextPainterBase
{
public:
    ChartRotatedTextPainterBase(const QString &text, const QFont &font, bool antialiasing, const QPoint &basePoint);
    ChartRotatedTextPainterBase(const QString &text, const QFont &font, bool antialiasing, const QPoint &basePoint,
            const QSizeF &measured);

    virtual QPoint textOrigin() const = 0;
    virtual int pivotCode() const = 0;
    QRectF boundingRect() const override;
    void drawText(QPainter *painter, const QColor &color);
    void setBasePoint(const QPoint &point) { m_basePoint = point; }
    QPoint basePoint() const { return m_basePoint; }
    float angle() const { return m_angle; }
    QPoint pivotPoint(int code) const;

protected:
    QPoint m_basePoint;
    float m_angle = 0.0f;
};

class VORLIN_CHART_EXPORT ChartRotatedTextPainterNearLine : public ChartRotatedTextPainterBase
{
public:
    ChartRotatedTextPainterNearLine(const QString &text, const QFont &font, bool antialiasing, const QPoint &basePoint,
            int placementCode, float angle);
    ChartRotatedTextPainterNearLine(const QString &text, const QFont &font, bool antialiasing, const QPoint &basePoint,
            int placementCode, float angle, const QSizeF &measured);
    QPoint textOrigin() const override;
    int pivotCode() const override;
    // The text origin for a text of a measured size, worked out without a painter (and its copies of the text and
    // font) for the many labels of an axis.
    static QPoint originFor(const QPoint &basePoint, int placementCode, float angle, int pixelWidth, int pixelHeight);

private:
    int m_placementCode;
};

class VORLIN_CHART_EXPORT ChartRotatedTextPainterOnCircleRadial : public ChartRotatedTextPainterBase
{
public:
    ChartRotatedTextPainterOnCircleRadial(
            const QString &text, const QFont &font, bool antialiasing, const QPoint &basePoint, float angle);
    QPoint textOrigin() const override;
    int pivotCode() const override { return 4; }
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTTEXTPAINTER_P_H
