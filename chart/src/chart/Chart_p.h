#ifndef VORLIN_CHART_P_H
#define VORLIN_CHART_P_H

#include <QtCore/QObject>
#include <VorlinChart/Chart.h>

VORLIN_BEGIN_NAMESPACE

class Chart2DItem;
class ChartTheme;
class ChartBorder;
class ChartFillDrawHelper;
class GraphicsItem;

class VORLIN_CHART_EXPORT ChartPrivate : public QObject
{
public:
    explicit ChartPrivate(Chart *chart);
    ~ChartPrivate() override;

    void assignPaletteIndices();
    void rebuild(QPainter *painter);
    // The tree may point at objects that are gone: keep it only for deletion.
    bool treeUsable() const { return rootItem != nullptr && updateState != 1; }
    // Something the tree points into changed: rebuild before the tree is used again.
    void invalidateTree() { updateState = 1; }
    void forgetView(ChartView *view);
    void forgetTitle(ChartTitle *title);
    void forgetLegend(ChartLegend *legend);
    // Fills hitInfo for a tracked point; false when no tracking was asked for.
    bool hitAt(const QPoint &point, Qt::MouseButton button);
    void trackHit(const QPoint &point, Qt::MouseButton button);
    void releaseHit(const QPoint &point, Qt::MouseButton button);
    template<typename Event>
    void deliverToTree(void (GraphicsItem::*handler)(Event *), Event *event);
    template<typename T>
    void changeBorder(T (ChartBorder::*get)() const, void (ChartBorder::*set)(T), T value);
    static QPoint roundedPosition(const QPointF &position);
    static ChartPrivate *of(const QObject *object);

    Chart *vln_q_ptr;
    bool transparentBackground = false;
    Chart2DItem *rootItem = nullptr;
    ChartTheme *theme = nullptr;
    ChartBorder *border = nullptr;
    ChartLegend *legend = nullptr;
    QList<ChartView *> views;
    QList<ChartTitle *> titles;
    QBrush *backgroundBrush = nullptr;
    ChartFillDrawHelper *backgroundFill = nullptr;
    int areasSpacing = 10;
    int updateState = 0;
    bool inMouseHandler = false;
    quint32 trackingMask = 0;
    ChartHitInfo hitInfo;
    Qt::Orientation areasOrientation = Qt::Horizontal;
    bool destroying = false;

    VORLIN_DECLARE_PUBLIC(Chart)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHART_P_H
