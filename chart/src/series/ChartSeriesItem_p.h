#ifndef VORLIN_CHARTSERIESITEM_P_H
#define VORLIN_CHARTSERIESITEM_P_H

#include "items/GraphicsItem_p.h"
#include "legend/ChartLegend_p.h"
#include <QtGui/QColor>

VORLIN_BEGIN_NAMESPACE

class ChartSeries;
class ChartSeriesLabel;
class ChartDataPoint;
class ChartDataTablePrivate;
class ChartSeriesPointItem;
class ChartSeriesLabelItem;
class ChartPalette;

class VORLIN_CHART_EXPORT ChartSeriesItem : public GraphicsItem, public ChartLegendInterface
{
    Q_OBJECT
public:
    ChartSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem);
    ~ChartSeriesItem() override;

    ChartDataTablePrivate *table() const { return m_table; }
    ChartViewItem *viewItem() const { return m_viewItem; }
    GraphicsItem *pointsItem() const { return m_pointsItem; }
    GraphicsItem *labelsItem() const { return m_labelsItem; }
    ChartSeries *series() const;

    // No point item takes mouse input, so moves, releases and wheel turns stop here instead of visiting every point.
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

    virtual void createPointItems();
    virtual void layoutPoints();
    virtual void updateStacks();
    virtual void addLegendEntries(ChartLegendItem *legend);
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;
    virtual ChartSeriesPointItem *createPointItem(ChartDataPoint *point, GraphicsItem *parent);
    QString legendText() override;

    QColor baseColor() const;
    QColor secondColor() const;
    // The base colour, or with `second` the one that goes with it.
    QColor itemColor(bool second) const;
    // The colour a point of this series starts from, whether or not it has an item.
    QColor pointColor(const ChartDataPoint *point, bool second) const;
    ChartPalette *palette() const;

protected:
    // The label item of a point item under the labels container.
    ChartSeriesLabelItem *createLabelItem(ChartSeriesLabel *label, ChartSeriesPointItem *pointItem);

    ChartDataTablePrivate *m_table;
    ChartViewItem *m_viewItem;
    GraphicsItem *m_pointsItem = nullptr;
    GraphicsItem *m_labelsItem = nullptr;
};

class VORLIN_CHART_EXPORT ChartSeriesPointItem : public GraphicsItem, public ChartLegendInterface
{
    Q_OBJECT
public:
    ChartSeriesPointItem(ChartDataPoint *point, GraphicsItem *parent);
    ~ChartSeriesPointItem() override;

    ChartDataPoint *point() const { return m_point; }
    double value() const { return m_value; }
    ChartSeriesItem *seriesItem() const;

    QString legendText() override;
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;
    virtual void extendValueRange(double &minimum, double &maximum);

    QColor baseColor() const;
    QColor secondColor() const;
    QColor itemColor(bool second) const;

protected:
    double m_value = 0;
    ChartDataPoint *m_point;
};

// True when painting the item covers the pixel at the point (at least a third of it): hit tests of bodies that
// overlap ask what is painted rather than work the faces out again.
VORLIN_CHART_EXPORT bool vln_chartPaintCovers(GraphicsItem *item, const QPoint &point);

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTSERIESITEM_P_H
