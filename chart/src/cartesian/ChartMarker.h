/*
 * Declares the marker object of a point series: its shape, size, border and visibility, and the
 * helper that fills it. The series passed to the constructor becomes the QObject parent, so it
 * deletes the marker along with itself. Colours are not stored here; the caller passes them to
 * each paint() call.
 */
#ifndef VORLIN_CHARTMARKER_H
#define VORLIN_CHARTMARKER_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtGui/QColor>
#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;

VORLIN_BEGIN_NAMESPACE

class ChartSeries;
class ChartFillDrawHelper;

// The point symbol of point-like series.
class VORLIN_CHART_EXPORT ChartMarker : public QObject
{
public:
    enum Type {
        MarkerCircle = 0,
        MarkerSquare,
        MarkerDiamond,
        MarkerTriangle,
        MarkerPentagon,
        MarkerHexagon,
        MarkerStar
    };

    explicit ChartMarker(ChartSeries *series);
    ~ChartMarker() override;

    int size() const { return m_size; }
    void setSize(int size);
    int type() const { return m_type; }
    void setType(int type);
    bool borderVisible() const { return m_borderVisible; }
    void setBorderVisible(bool visible);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    ChartFillDrawHelper *fillHelper() const { return m_fill; }

    // Draws nothing for a hidden marker or a size of zero or less.
    void paint(QPainter *painter, const QPointF &center, int size, const QColor &startColor, const QColor &finalColor,
            const QColor &borderColor);
    // Paints at the marker's own size.
    void paint(QPainter *painter, const QPointF &center, const QColor &startColor, const QColor &finalColor,
            const QColor &borderColor);
    // The corners of a polygon marker (empty for the circle and unknown types).
    static QList<QPointF> polygon(int type, const QPointF &center, int size);

private:
    void requestUpdate();
    // The parent as well as the receiver of updates; cleared in the destructor.
    ChartSeries *m_series;
    bool m_borderVisible = true;
    int m_type = MarkerCircle;
    int m_size = 8;
    bool m_visible = true;
    ChartFillDrawHelper *m_fill;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTMARKER_H
