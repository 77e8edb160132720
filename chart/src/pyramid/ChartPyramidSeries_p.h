#ifndef VORLIN_CHARTPYRAMIDSERIES_P_H
#define VORLIN_CHARTPYRAMIDSERIES_P_H

#include "chart/ChartView_p.h"
#include "series/ChartSeriesItem_p.h"
#include "series/ChartSeriesLabel_p.h"
#include "series/ChartSeries_p.h"
#include <VorlinChart/ChartPyramidSeries.h>
#include <memory>

VORLIN_BEGIN_NAMESPACE

class ChartBorder;
class ChartFillDrawHelper;
class ChartGlyphTable;

class VORLIN_CHART_EXPORT ChartPyramidSeriesPrivate : public ChartSeriesPrivate
{
public:
    ChartPyramidSeriesPrivate();
    ~ChartPyramidSeriesPrivate() override;

    ChartView *createView(QObject *chart) override;
    bool isCompatibleView(ChartView *view) override;
    ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem) override;

    static ChartPyramidSeriesPrivate *get(const ChartPyramidSeries *series)
    {
        return const_cast<ChartPyramidSeriesPrivate *>(series->vln_d_func());
    }

    int gapSize = 4;
    ChartBorder *border = nullptr;
    ChartFillDrawHelper *fill = nullptr;
    int transparency = 255;
    int depthPercent = 10;
    ChartDataTablePrivate *data;

    VORLIN_DECLARE_PUBLIC(ChartPyramidSeries)
};

class VORLIN_CHART_EXPORT ChartPyramidSeries2DPrivate : public ChartPyramidSeriesPrivate
{
public:
    ChartView *createView(QObject *chart) override;
    bool isCompatibleView(ChartView *view) override;
};

class VORLIN_CHART_EXPORT ChartPyramidSeries3DPrivate : public ChartPyramidSeriesPrivate
{
public:
    ChartView *createView(QObject *chart) override;
    bool isCompatibleView(ChartView *view) override;

    bool circular = false;
    double rotation = 0;
};

class VORLIN_CHART_EXPORT ChartPyramidSeriesLabelPrivate : public ChartSeriesLabelPrivate
{
public:
    ChartSeriesLabelItem *createLabelItem(ChartSeriesPointItem *pointItem, GraphicsItem *parent) override;

    int position = ChartPyramidSeriesLabel::PyramidLabelRight;
};

class VORLIN_CHART_EXPORT ChartPyramidView2DPrivate : public ChartViewPrivate
{
public:
    ChartViewItem *createViewItem(GraphicsItem *parent) override;
};

class VORLIN_CHART_EXPORT ChartPyramidView3DPrivate : public ChartViewPrivate
{
public:
    ChartViewItem *createViewItem(GraphicsItem *parent) override;
};

// The view item of the pyramid and funnel views: a series container, then a labels container.
class VORLIN_CHART_EXPORT ChartPyramidViewItem : public ChartViewItem
{
    Q_OBJECT
public:
    ChartPyramidViewItem(ChartView *view, QObject *parent);
    void layoutSeries() override;
};

class ChartPyramidSeriesPartItem;

class VORLIN_CHART_EXPORT ChartPyramidSeriesItem : public ChartSeriesItem
{
    Q_OBJECT
public:
    ChartPyramidSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem);

    ChartPyramidSeries *pyramidSeries() const;
    int gap() const { return m_gap; }

    void paint(QPainter *painter) override;
    bool hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask) override;
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;
    ChartSeriesPointItem *createPointItem(ChartDataPoint *point, GraphicsItem *parent) override;
    virtual void calculateRect(const QRect &cell);
    // The parts in painting order: from the bottom of the body up, whatever the order of the data, so that each
    // slab covers the top face of the one below it.
    void paintingOrder(QList<ChartPyramidSeriesPartItem *> &parts) const;
    const QList<ChartPyramidSeriesPartItem *> &paintingOrder() const;
    // The glyphs of the label font: thousands of part labels are measured and drawn without the text engine.
    ChartGlyphTable *labelGlyphs(const QFont &font) const;
    // Whether the table of labelGlyphs draws on the painter, which holds the label font.
    bool labelGlyphsDrawWith(QPainter *painter) const;

protected:
    // After the parts are placed: neighbouring parts under a pixel high are drawn together as runs (see the part's
    // run).
    void markThinRuns();
    // Part heights and the gap for the cell; returns the body rectangle.
    QRectF measure(const QRect &cell);
    // The parts ordered by height, the smallest first; equal heights in reverse data order.
    void orderedParts(QList<ChartPyramidSeriesPartItem *> &parts) const;

    double m_labelWidth = 0;
    double m_labelHeight = 0;
    int m_gap = 0;

private:
    mutable QList<ChartPyramidSeriesPartItem *> m_order;
    mutable QList<ChartPyramidSeriesPartItem *> m_drawnOrder;
    mutable bool m_orderValid = false;
    mutable std::shared_ptr<ChartGlyphTable> m_labelGlyphs;
    mutable const QPainter *m_glyphsPainter = nullptr;
    mutable const QPaintDevice *m_glyphsDevice = nullptr;
    mutable bool m_glyphsDraw = false;
};

class VORLIN_CHART_EXPORT ChartPyramidSeriesPartItem : public ChartSeriesPointItem
{
    Q_OBJECT
public:
    using ChartSeriesPointItem::ChartSeriesPointItem;

    ChartPyramidSeriesItem *pyramidSeriesItem() const { return static_cast<ChartPyramidSeriesItem *>(seriesItem()); }
    bool isShown() const { return m_shown; }
    double partHeight() const { return m_height; }
    double top() const { return m_top; }
    double bottom() const { return m_bottom; }
    QRectF bodyRect() const { return QRectF(m_bodyTopLeft, m_bodyBottomRight); }
    QRectF partRect() const { return m_partRect; }

    void setHeight(double height) { m_height = m_height2 = height; }
    void setPlace(double top, double bottom, const QRectF &body);
    // A run of neighbouring parts under a pixel high is drawn once, by its highest part, as one plain body from
    // the run's top to its bottom; the others draw nothing and take no hits.
    void setRun(bool drawn, bool thin, double top, double bottom);
    // Whether the part drawn above lies on this one's top with no gap, hiding its top face.
    void setTopCovered(bool covered) { m_topCovered = covered; }
    bool isTopCovered() const { return m_topCovered; }
    bool isDrawn() const { return m_drawn; }
    bool isThin() const { return m_thin; }
    double drawnTop() const { return m_thin ? m_runTop : m_top; }
    double drawnBottom() const { return m_thin ? m_runBottom : m_bottom; }

    void paint(QPainter *painter) override;
    bool hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask) override;
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;
    QString legendText() override;
    virtual QPointF labelPoint() const;

protected:
    // Null when the part is not (or no longer) in a pyramid series.
    const ChartPyramidSeriesPrivate *seriesPrivate() const;
    // Part colours with the series alpha, and the outline colour.
    void colors(QColor *c1, QColor *c2, QColor *edge) const;
    // The device rows the part's drawing may reach, a little to spare.
    virtual void hitRows(double *from, double *to) const;
    // Fills the legend polygon and outlines it when the border is visible.
    void drawLegendPolygon(QPainter *painter, const QList<QPointF> &points) const;

    bool m_shown = true;
    double m_height = 0;
    double m_height2 = 0;
    double m_top = 0;
    double m_bottom = 0;
    QPointF m_bodyTopLeft;
    QPointF m_bodyBottomRight;
    QRectF m_partRect;
    bool m_drawn = true;
    bool m_thin = false;
    bool m_topCovered = false;
    double m_runTop = 0;
    double m_runBottom = 0;
};

class VORLIN_CHART_EXPORT ChartPyramidSeriesLabelItem : public ChartSeriesLabelItem
{
    Q_OBJECT
public:
    using ChartSeriesLabelItem::ChartSeriesLabelItem;
    void layout() override { }
    void paint(QPainter *painter) override;
    // Whether the label lies inside its part on a box whose fill leaves what lies below showing.
    static bool seeThrough(const ChartPyramidSeriesLabel *label);
    // For such a label, the box as paint() lays it; false for one paint() would not draw.
    bool seeThroughBox(QRectF *box) const;

private:
    // The label's text for its part, and its size as paint() measures it; false for a text paint() leaves out.
    bool measuredText(QString *text, QSizeF *size) const;
    // The box of a label inside its part, round a text of that size.
    QRectF insideBox(const QSizeF &size) const;
};

// Reports a data-point hit for the point, with its series' place in the chart.
VORLIN_CHART_EXPORT bool vln_chartReportPointHit(const ChartDataPoint *point, ChartHitInfo *info);

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTPYRAMIDSERIES_P_H
