#ifndef VORLIN_CHARTAXISITEM_P_H
#define VORLIN_CHARTAXISITEM_P_H

#include "items/GraphicsItem_p.h"
#include <QtCore/QRectF>
#include <QtCore/QSize>
#include <QtGui/QFont>
#include <memory>
#include <vector>

VORLIN_BEGIN_NAMESPACE

class ChartAxis;
class ChartGlyphTable;
class Chart2DViewSeriesItem;
class ChartLegendInterface;

class VORLIN_CHART_EXPORT ChartAxisItem : public GraphicsItem
{
    Q_OBJECT
public:
    ChartAxisItem(ChartAxis *axis, QObject *parent);
    ~ChartAxisItem() override;

    virtual void initItem() = 0;
    virtual void calcSize(const QRect &plotRect, int extent) = 0;
    virtual void setRect(const QRect &rect) = 0;
    virtual void scrollBy(int dx, int dy) = 0;

    ChartAxis *axis() const { return m_axis; }
    double tickStep() const { return m_tickStep; }
    QList<Chart2DViewSeriesItem *> &seriesItems() { return m_seriesItems; }
    void addLegendEntries();
    double transformValue(double value) const;
    double untransformValue(double value) const;

protected:
    std::vector<std::unique_ptr<ChartLegendInterface>> m_legendEntries;
    QList<Chart2DViewSeriesItem *> m_seriesItems;
    ChartAxis *m_axis;
    double m_tickStep = 1.0;
};

class VORLIN_CHART_EXPORT Chart2DViewAxisItem : public ChartAxisItem
{
    Q_OBJECT
public:
    struct Tick
    {
        double value = 0;
        QString text;
        QSize size;
        QSizeF textSize;
    };

    Chart2DViewAxisItem(ChartAxis *axis, QObject *parent);
    ~Chart2DViewAxisItem() override;

    void initItem() override { }
    void calcSize(const QRect &plotRect, int extent) override;
    void setRect(const QRect &rect) override;
    void scrollBy(int dx, int dy) override;

    void paint(QPainter *painter) override;
    bool hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

    QRectF scrollBand() const { return m_scrollBand; }
    QRectF scrollThumb() const { return m_scrollThumb; }
    bool isDragging() const { return m_dragging; }

    void paintInterlaced(QPainter *painter, const QRect &plotRect);
    void paintStrips(QPainter *painter, const QRect &plotRect);
    void paintGridLines(QPainter *painter, const QRect &plotRect);
    void paintConstantLines(QPainter *painter, const QRect &plotRect, bool behind);

    static double calcTickStep(int scaleType, double span, double length, double pixels);
    // The step over the range from..to, also when its width passes the largest double.
    static double calcTickStepOver(int scaleType, double from, double to, double length, double pixels);
    // The smallest nice step not below raw (the value span of the pixels asked for).
    static double stepAtLeast(int scaleType, double raw);
    void createTickLabels();
    QList<double> minorValues() const;
    int labelsAndTitleExtent() const;
    QRect titleRect() const;
    double viewScale() const;
    double lengthOfValue(double span) const;

    const QList<Tick> &ticks() const { return m_labels; }
    QRect rect() const { return m_rect; }
    int bandSize() const { return m_bandSize; }
    bool isVertical() const;

    // Short cuts for crowded axes that leave the picture as it is: of the tick marks and grid lines that fall on
    // one pixel only the first is drawn, and level labels share one painter state. Tests switch them off to
    // compare.
    static void setPaintShortcuts(bool on);

private:
    int labelPlacement() const;
    double scrollSpace() const;
    QPointF alongAxis(double position, double distance, bool vertical) const;

    void paintScrollBar(QPainter *painter);
    // Moves the window by a shift in transformed units, kept inside the range.
    // The scale (vln_rangeScale) in which the window arithmetic runs; the shift is in units of 1 / scale.
    double windowScale() const;
    void shiftWindow(double shift, double scale);

    QList<Tick> m_labels;
    // What the tick entries were made from: a second layout pass with the same ticks keeps them as measured.
    struct TickSource
    {
        double step = 0, start = 0, end = 0;
        const void *map = nullptr;
        QString format;
        QFont font;
        bool antialiasing = false;
        bool log = false;
        int placement = 0;
        double angle = 0;
        bool operator==(const TickSource &o) const
        {
            return step == o.step && start == o.start && end == o.end && map == o.map && format == o.format
                    && font == o.font && antialiasing == o.antialiasing && log == o.log && placement == o.placement
                    && angle == o.angle;
        }
    };
    TickSource m_tickSource;
    bool m_hasTickSource = false;
    // Glyphs of the label font, for the many tick texts of a crowded axis.
    std::shared_ptr<ChartGlyphTable> m_glyphs;
    QRect m_rect;
    int m_bandSize = 0;
    int m_tickLength = 0; // the ticks' length as laid out
    int m_thickness = 0;  // the axis line's thickness as laid out
    bool m_dragging = false;
    QPoint m_lastMousePos;
    QRectF m_scrollBand;
    QRectF m_scrollThumb;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTAXISITEM_P_H
