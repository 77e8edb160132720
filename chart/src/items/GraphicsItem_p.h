#ifndef VORLIN_GRAPHICSITEM_P_H
#define VORLIN_GRAPHICSITEM_P_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <functional>
#include <memory>
#include <vector>
#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;
class QMouseEvent;
class QWheelEvent;

VORLIN_BEGIN_NAMESPACE

class Chart;
class ChartView;
class ChartLegendItem;
struct ChartHitInfo;

struct ChartLabelPlacement;
class ChartSeriesLabelItem;

// Moves point labels round their anchors so that they cover neither markers nor each other. With a valid `area`,
// a place whose box would reach out of that area is not taken either. `texts` are the rectangles of other texts
// standing where they are, as an axis's labels: they count as labels placed already.
VORLIN_CHART_EXPORT void resolveLabelPlacements(const QList<ChartLabelPlacement *> &labels, const QRect &area = QRect(),
        const QList<QRect> &texts = QList<QRect>());

// While one lives on this thread, a view's crowded labels may be moved apart on another thread as its series
// paint (ChartViewItem::resolveLabelOverlaps(true)); every such search has ended when the last one ends.
class VORLIN_CHART_EXPORT ChartLabelsAheadScope
{
public:
    ChartLabelsAheadScope();
    ~ChartLabelsAheadScope();
    ChartLabelsAheadScope(const ChartLabelsAheadScope &) = delete;
    ChartLabelsAheadScope &operator=(const ChartLabelsAheadScope &) = delete;
};
// Tests switch the search ahead off, to compare, and take how many searches ran ahead since last asked.
VORLIN_CHART_EXPORT void vln_setChartLabelsAhead(bool on);
VORLIN_CHART_EXPORT int vln_takeChartLabelsAhead();

// A node of the throw-away tree through which a chart lays out, paints and hit-tests.
class VORLIN_CHART_EXPORT GraphicsItem : public QObject
{
    Q_OBJECT
public:
    explicit GraphicsItem(QObject *parent);
    ~GraphicsItem() override;

    int count() const { return m_lazyCount < 0 ? int(m_children.size()) : m_lazyCount; }
    GraphicsItem *at(int index) const
    {
        if (m_lazyCount >= 0)
            return index >= 0 && index < m_lazyCount ? const_cast<GraphicsItem *>(this)->lazyChild(index) : nullptr;
        return index >= 0 && index < m_children.size() ? m_children.at(index) : nullptr;
    }
    // The children made so far; for a container whose children are made on demand, not all of count().
    const QList<GraphicsItem *> &childItems() const { return m_children; }
    GraphicsItem *parentItem() const;
    void addChild(GraphicsItem *item);
    // Reorders the children, e.g. points by their argument.
    void sortChildItems(const std::function<bool(GraphicsItem *, GraphicsItem *)> &lessThan);
    // Puts child order[i] at place i; order is a permutation of the child indices.
    void reorderChildItems(const std::vector<int> &order);

    virtual void paint(QPainter *painter);
    virtual bool hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask);
    // The item as a point label, or null: a label container of a million children asks each one.
    virtual ChartSeriesLabelItem *seriesLabelItem() { return nullptr; }
    virtual void mousePressEvent(QMouseEvent *event);
    virtual void mouseReleaseEvent(QMouseEvent *event);
    virtual void mouseMoveEvent(QMouseEvent *event);
    virtual void wheelEvent(QWheelEvent *event);

protected:
    // Turns the item into a container of `count` children that are made only when at() first asks for them.
    void setLazyCount(int count) { m_lazyCount = count; }
    // The child at `index` of an on-demand container, made on first use; null by default.
    virtual GraphicsItem *lazyChild(int index);

private:
    QList<GraphicsItem *> m_children;
    int m_lazyCount = -1;
};

// The item of one view; concrete views create their series and labels containers.
class VORLIN_CHART_EXPORT ChartViewItem : public GraphicsItem
{
    Q_OBJECT
public:
    ChartViewItem(ChartView *view, QObject *parent);
    ~ChartViewItem() override;

    ChartView *view() const { return m_view; }
    QRect boundingRect() const { return m_rect; }
    GraphicsItem *labelsItem() const { return m_labelsItem; }
    GraphicsItem *seriesItem() const { return m_seriesItem; }
    GraphicsItem *titlesItem() const { return m_titlesItem; }

    void paint(QPainter *painter) override;

    virtual int maxAxisExtent();
    virtual void layout(const QRect &rect, int axisExtent);
    virtual void updateRanges();
    virtual void createItems();
    virtual void layoutSeries();

    void layoutTitleItems(const QRect &rect, GraphicsItem *titles);
    // With `ahead`, inside a ChartLabelsAheadScope and for many labels, the search runs on another thread:
    // waitForLabels() before anything reads the labels' places.
    void resolveLabelOverlaps(bool ahead = false);
    void waitForLabels();
    struct LabelsAhead;
    // The area moved labels must stay in; null (the default) leaves them unbounded.
    void setLabelArea(const QRect &area) { m_labelArea = area; }
    // Texts of the view that stay where they are, which moved labels keep clear of as of each other.
    void setStandingTexts(const QList<QRect> &texts) { m_standingTexts = texts; }

protected:
    ChartView *m_view;
    QRect m_rect;
    GraphicsItem *m_labelsItem = nullptr;
    GraphicsItem *m_seriesItem = nullptr;
    GraphicsItem *m_titlesItem = nullptr;
    QRect m_labelArea;
    QList<QRect> m_standingTexts;
    std::shared_ptr<LabelsAhead> m_labelsAhead; // the search running ahead, if any
};

// The root of the item tree.
class VORLIN_CHART_EXPORT Chart2DItem : public GraphicsItem
{
    Q_OBJECT
public:
    explicit Chart2DItem(Chart *chart);
    ~Chart2DItem() override;

    void createItems();
    void layout(const QRect &rect);

    QRect rect() const { return m_rect; }
    Chart *chart() const { return m_chart; }
    ChartLegendItem *legendItem() const { return m_legendItem; }
    GraphicsItem *titlesItem() const { return m_titlesItem; }
    GraphicsItem *viewsItem() const { return m_viewsItem; }

    void paint(QPainter *painter) override;
    // The chart's background and border, under everything else.
    void paintBackground(QPainter *painter);
    // The border thickness in use: the chart's, kept within what the chart's rectangle can hold.
    int borderThickness() const;
    bool hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask) override;

private:
    QRect m_rect;
    Chart *m_chart;
    ChartLegendItem *m_legendItem = nullptr;
    GraphicsItem *m_titlesItem = nullptr;
    GraphicsItem *m_viewsItem = nullptr;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRAPHICSITEM_P_H
