/*
 * Splits the view into lasting data and short-lived drawing. ChartView2DPrivate holds the axes and
 * settings for as long as the view exists, while Chart2DViewItem and the ChartViewFormItem inside
 * it belong to an item tree that is rebuilt from them. The view item computes the layout and hands
 * the plot rectangle to the form item, which paints and scrolls inside it.
 */
#ifndef VORLIN_CHARTVIEW2D_P_H
#define VORLIN_CHARTVIEW2D_P_H

#include "ChartView2D.h"
#include "chart/ChartView_p.h"
#include "items/GraphicsItem_p.h"

VORLIN_BEGIN_NAMESPACE

class ChartAxis;
class ChartViewForm;
class Chart2DViewAxisItem;

class VORLIN_CHART_EXPORT ChartView2DPrivate : public ChartViewPrivate
{
public:
    ChartViewItem *createViewItem(GraphicsItem *parent) override;
    QRect viewRect() const override;
    void forgetAxis(ChartAxis *axis) override;
    static void makeSecondary(ChartAxis *axis, bool horizontal);

    // Written by each layout pass and already reduced by the label margins; null before the first.
    QRect boundingRect;
    ChartAxis *axisX = nullptr;
    ChartAxis *axisY = nullptr;
    ChartAxis *secondaryAxisX = nullptr;
    ChartAxis *secondaryAxisY = nullptr;
    bool rotated = false;
    bool zoomEnabled = false;
    bool scrollBarEnabled = true;
};

// The plot area: background, border, the axes' decorations and the clipped series.
class VORLIN_CHART_EXPORT ChartViewFormItem : public GraphicsItem
{
    Q_OBJECT
public:
    ChartViewFormItem(ChartViewForm *form, QObject *parent);

    void paint(QPainter *painter) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    virtual void paintGridLines(QPainter *painter, Chart2DViewAxisItem *axisItem);
    virtual void paintInterlaced(QPainter *painter, Chart2DViewAxisItem *axisItem);
    virtual void paintConstantLines(QPainter *painter, Chart2DViewAxisItem *axisItem, bool behind);
    virtual void paintStrips(QPainter *painter, Chart2DViewAxisItem *axisItem);

    // The form is shared with the view and outlives this item's use of it.
    ChartViewForm *form() const { return m_form; }
    GraphicsItem *seriesContainer() const { return m_seriesContainer; }
    // Must be set before painting for any series to appear; paint() skips a null container.
    void setSeriesContainer(GraphicsItem *item) { m_seriesContainer = item; }
    QRect plotRect() const { return m_plotRect; }
    void setPlotRect(const QRect &rect) { m_plotRect = rect; }

private:
    QList<Chart2DViewAxisItem *> axisItems() const;
    bool anyAxisScrollable() const;

    ChartViewForm *m_form;
    GraphicsItem *m_seriesContainer = nullptr;
    QRect m_plotRect;
    // Meaningful only while m_dragging is set; each move replaces it.
    QPoint m_lastMousePos = QPoint(-1, -1);
    bool m_dragging = false;
};

// Root of one view's items. createItems() has to run before the ranges, layout and painting, which
// work on the containers it makes.
class VORLIN_CHART_EXPORT Chart2DViewItem : public ChartViewItem
{
    Q_OBJECT
public:
    Chart2DViewItem(ChartView2D *view, QObject *parent);

    void paint(QPainter *painter) override;
    bool hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

    int maxAxisExtent() override;
    void layout(const QRect &rect, int axisExtent) override;
    void updateRanges() override;
    void createItems() override;

    ChartView2D *view2D() const;
    GraphicsItem *axesContainer() const { return m_axesContainer; }
    ChartViewFormItem *formItem() const { return m_formItem; }
    QList<Chart2DViewAxisItem *> axisItems() const;
    Chart2DViewAxisItem *axisItemOf(const ChartAxis *axis) const;
    void reportLabelRect(const QRectF &labelRect);
    // The side runs from 0 to 3 for left, top, right and bottom, and is not checked.
    int labelMargin(int side) const { return m_labelMargins[side]; }

private:
    GraphicsItem *m_axesContainer = nullptr;
    ChartViewFormItem *m_formItem = nullptr;
    // Filled through reportLabelRect() and consumed by the following layout pass.
    int m_labelMargins[4] = {0, 0, 0, 0};
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTVIEW2D_P_H
