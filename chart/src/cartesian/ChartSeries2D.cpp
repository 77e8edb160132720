/*
 * Holds the two-dimensional series, the items that show them in a view, their point labels and the
 * controller that fills them from an item model. A series forwards its data calls to the table its
 * private part owns. For display, a series item takes the arguments from the table's summary, a
 * scale may overwrite them, sortPoints sets the order, and the axes then turn arguments and values
 * into pixels for markers, hits and labels. Table indexes and places in the sorted order are
 * different numbers, and methods here take one or the other. Labels must be laid out before they
 * are painted.
 */
#include "ChartSeries2D.h"
#include "ChartSeries2D_p.h"
#include "ChartLineSeries2D_p.h"
#include "ChartAxis.h"
#include "ChartAxisItem_p.h"
#include "ChartMarker.h"
#include "ChartView2D.h"
#include "ChartView2D_p.h"
#include "chart/Chart.h"
#include "chart/ChartBorder.h"
#include "data/ChartDataPoint.h"
#include "data/ChartDataTable_p.h"
#include "painter/ChartFillDrawHelper.h"
#include "painter/ChartPainter.h"
#include "painter/ChartPainter_p.h"
#include "title/ChartTextPainter_p.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QDateTime>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <typeinfo>
#include <vector>

VORLIN_BEGIN_NAMESPACE

namespace {
// Joins the general controller to the private part that reads model cells as pairs of x and y.
class Chart2DModelController : public ChartModelController
{
public:
    explicit Chart2DModelController(QObject *parent) : ChartModelController(*new Chart2DModelControllerPrivate, parent)
    { }
};

// Rounds 2.5 to 3 and -2.5 to -3. NaN gives 0 before any cast, as casting it to int is undefined.
int roundHalfAway(double v)
{
    // A place far off the picture (a bar of a huge width ...) stays far off, in what an int holds with room
    // for the sizes added to it.
    if (std::isnan(v))
        return 0;
    // Half away from zero without a library call: a million labels are placed through here.
    if (std::fabs(v) < 1e9) {
        // The cast drops the fraction towards zero, so f has the sign of v: for -2.5 t is -2 and f
        // is -0.5, and one is taken off. Below 1e9 the cast cannot overflow.
        const int t = int(v);
        const double f = v - t;
        return t + (f >= 0.5 ? 1 : 0) - (f <= -0.5 ? 1 : 0);
    }
    // A value of 3e10, or infinity, ends at 1073741823, half the int range, so adding a label's
    // size to it still fits.
    return int(qBound(double(INT_MIN / 2), std::round(v), double(INT_MAX / 2)));
}
} // namespace

ChartSeries2DPrivate::ChartSeries2DPrivate() : data(new ChartDataTablePrivate) { }

// The table is made with the private part and owned by it.
ChartSeries2DPrivate::~ChartSeries2DPrivate()
{
    delete data;
}

ChartView *ChartSeries2DPrivate::createView(QObject *chart)
{
    return new ChartView2D(chart);
}

bool ChartSeries2DPrivate::isCompatibleView(ChartView *view)
{
    return qobject_cast<ChartView2D *>(view) != nullptr;
}

ChartPointSeriesPrivate::~ChartPointSeriesPrivate() = default;

ChartSeriesItem *ChartPointSeriesPrivate::createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    return new ChartPointMarkersSeriesItem(table, viewItem);
}

ChartSeriesLabelItem *ChartPointSeriesLabelPrivate::createLabelItem(
        ChartSeriesPointItem *pointItem, GraphicsItem *parent)
{
    return new ChartPointSeriesLabelItem(vln_q_ptr, pointItem, parent);
}

ChartSeries2D::ChartSeries2D(ChartSeries2DPrivate &d, QObject *parent) : ChartSeries(d, parent)
{
    // The table exists before there is a series it could belong to, so the link back is made here.
    d.data->setSeries(this);
}

ChartSeries2D::~ChartSeries2D() = default;

ChartSeries2DPrivate *ChartSeries2D::seriesPrivate() const
{
    // The cast holds because the constructor takes nothing but a ChartSeries2DPrivate.
    return static_cast<ChartSeries2DPrivate *>(vln_d_ptr);
}

ChartDataTablePrivate *ChartSeries2D::data() const
{
    return seriesPrivate()->data;
}

// The methods that add points hand over to the table and request no view update themselves, unlike
// remove, removeRange and clear below.
ChartDataPoint *ChartSeries2D::addAxisPointY(double y, const QString &label)
{
    return data()->addAxisPointY(y, label);
}
ChartDataPoint *ChartSeries2D::addY(double y, const QString &text, const QColor &color)
{
    return data()->addY(y, false, text, color);
}
ChartDataPoint *ChartSeries2D::addY(const QVariant &y, const QString &text, const QColor &color)
{
    return data()->addY(y, text, color);
}
ChartDataPoint *ChartSeries2D::addXY(double x, double y, const QString &text, const QColor &color)
{
    return data()->addXY(x, y, text, color);
}
ChartDataPoint *ChartSeries2D::addXY(const QPointF &point, const QString &text, const QColor &color)
{
    return data()->addXY(point, text, color);
}
ChartDataPoint *ChartSeries2D::addXY(const QVariant &x, const QVariant &y, const QString &text, const QColor &color)
{
    return data()->addXY(x, y, text, color);
}
void ChartSeries2D::addXY(const QList<QPointF> &points, const QList<QString> &texts, const QList<QColor> &colors)
{
    data()->addXY(points, texts, colors);
}
void ChartSeries2D::addXY(
        const QList<double> &xs, const QList<double> &ys, const QList<QString> &texts, const QList<QColor> &colors)
{
    data()->addXY(xs, ys, texts, colors);
}
ChartDataPoint *ChartSeries2D::addXYY1(double x, double y, double y1, const QString &text, const QColor &color)
{
    return data()->addXYY1(x, y, y1, text, color);
}
ChartDataPoint *ChartSeries2D::addXYY1Y2Y3(
        const QString &argument, double y, double y1, double y2, double y3, const QString &text, const QColor &color)
{
    return data()->addXYY1Y2Y3(argument, y, y1, y2, y3, text, color);
}
void ChartSeries2D::remove(int index)
{
    // The table changes first, so that the update sees the remaining points.
    data()->remove(index);
    internalUpdate(ChartObject::UpdateView);
}
void ChartSeries2D::removeRange(int first, int count)
{
    data()->removeRange(first, count);
    internalUpdate(ChartObject::UpdateView);
}
void ChartSeries2D::clear()
{
    data()->clear();
    internalUpdate(ChartObject::UpdateView);
}
int ChartSeries2D::count() const
{
    return data()->count();
}
void ChartSeries2D::reserve(int count)
{
    data()->reserve(count);
}
ChartDataPoint *ChartSeries2D::at(int index) const
{
    return data()->at(index);
}
QString ChartSeries2D::name() const
{
    return data()->name();
}
void ChartSeries2D::setName(const QString &name)
{
    data()->setName(name);
}
QString ChartSeries2D::legendText() const
{
    return data()->legendText();
}
void ChartSeries2D::setLegendText(const QString &text)
{
    data()->setLegendText(text);
}
QString ChartSeries2D::pointLegendFormat() const
{
    return data()->pointLegendFormat();
}
void ChartSeries2D::setPointLegendFormat(const QString &format)
{
    data()->setPointLegendFormat(format);
}
ChartSeries2D::ScaleType ChartSeries2D::xScaleType() const
{
    return ScaleType(seriesPrivate()->xScaleType);
}
void ChartSeries2D::setXScaleType(ScaleType type)
{
    // Setting the type already in use costs no update. The secondary axis setters below do not
    // compare and request one on every call.
    if (seriesPrivate()->xScaleType == type)
        return;
    seriesPrivate()->xScaleType = type;
    internalUpdate(ChartObject::UpdateView);
}
ChartSeries2D::ScaleType ChartSeries2D::yScaleType() const
{
    return ScaleType(seriesPrivate()->yScaleType);
}
void ChartSeries2D::setYScaleType(ScaleType type)
{
    if (seriesPrivate()->yScaleType == type)
        return;
    seriesPrivate()->yScaleType = type;
    internalUpdate(ChartObject::UpdateView);
}
bool ChartSeries2D::isSecondaryAxisX() const
{
    return seriesPrivate()->secondaryAxisX;
}
void ChartSeries2D::setSecondaryAxisX(bool secondary)
{
    seriesPrivate()->secondaryAxisX = secondary;
    internalUpdate(ChartObject::UpdateView);
}
bool ChartSeries2D::isSecondaryAxisY() const
{
    return seriesPrivate()->secondaryAxisY;
}
void ChartSeries2D::setSecondaryAxisY(bool secondary)
{
    seriesPrivate()->secondaryAxisY = secondary;
    internalUpdate(ChartObject::UpdateView);
}

ChartPointSeriesLabel::ChartPointSeriesLabel(QObject *parent)
    : ChartSeriesLabel(*new ChartPointSeriesLabelPrivate, parent)
{ }

ChartPointSeriesLabel::ChartPointSeriesLabel(ChartPointSeriesLabelPrivate &d, QObject *parent)
    : ChartSeriesLabel(d, parent)
{ }

int ChartPointSeriesLabel::angle() const
{
    return static_cast<const ChartPointSeriesLabelPrivate *>(vln_d_ptr)->angle;
}

void ChartPointSeriesLabel::setAngle(int angle)
{
    static_cast<ChartPointSeriesLabelPrivate *>(vln_d_ptr)->angle = angle;
    chartUpdate(UpdateView);
}

ChartPointSeries::ChartPointSeries() : ChartSeries2D(*new ChartPointSeriesPrivate, nullptr)
{
    init();
}

// A derived series passes its own private part, which must be a ChartPointSeriesPrivate, since
// init casts it to that without a check.
ChartPointSeries::ChartPointSeries(ChartSeries2DPrivate &d, QObject *parent) : ChartSeries2D(d, parent)
{
    init();
}

// Both constructors end here, so every point series starts with a marker, which is a child of the
// series, and a label.
void ChartPointSeries::init()
{
    auto *d = static_cast<ChartPointSeriesPrivate *>(seriesPrivate());
    d->marker = new ChartMarker(this);
    d->setLabel(new ChartPointSeriesLabel);
}

ChartPointSeries::~ChartPointSeries() = default;

ChartPointSeriesLabel *ChartPointSeries::label() const
{
    // Gives null when the series carries a label of another class.
    return qobject_cast<ChartPointSeriesLabel *>(ChartSeries::label());
}

ChartMarker *ChartPointSeries::marker() const
{
    return static_cast<ChartPointSeriesPrivate *>(seriesPrivate())->marker;
}

int ChartPointSeries::markerSize() const
{
    // The marker holds its own settings and the series keeps no copy, so the marker methods here
    // and calls on marker() act on the same state.
    return marker()->size();
}
void ChartPointSeries::setMarkerSize(int size)
{
    marker()->setSize(size);
}
int ChartPointSeries::markerType() const
{
    return marker()->type();
}
void ChartPointSeries::setMarkerType(int type)
{
    marker()->setType(type);
}
bool ChartPointSeries::isMarkerVisible() const
{
    return marker()->isVisible();
}
void ChartPointSeries::setMarkerVisible(bool visible)
{
    marker()->setVisible(visible);
}
bool ChartPointSeries::markerBorderVisible() const
{
    return marker()->borderVisible();
}
void ChartPointSeries::setMarkerBorderVisible(bool visible)
{
    marker()->setBorderVisible(visible);
}

// The controller is made at the first request, as a child of the series, so a series filled by
// hand never has one.
ChartModelController *ChartPointSeries::modelController()
{
    auto *d = static_cast<ChartPointSeriesPrivate *>(seriesPrivate());
    if (!d->modelController)
        d->modelController = new Chart2DModelController(this);
    return d->modelController;
}

QAbstractItemModel *ChartPointSeries::model()
{
    return modelController()->model();
}

void ChartPointSeries::setModel(QAbstractItemModel *model)
{
    modelController()->setModel(model);
}

Chart2DViewSeriesItem::Chart2DViewSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem, bool sortPointsByX)
    : ChartSeriesItem(table, viewItem), m_sortPointsByX(sortPointsByX)
{ }

// Builds the items of all points, or one container that makes them when asked. In the second case
// labels are made here, either together by createLabelsTogether or one by one, and a label may
// then stand for a point that has no item yet.
void Chart2DViewSeriesItem::createPointItems()
{
    // Shared with the table's summary until a scale writes arguments of its own: a large series is not copied
    // at each update.
    m_arguments.clear();
    m_argumentsFromTable = false;
    if (m_table) {
        m_arguments = m_table->summary().xs;
        m_argumentsFromTable = true;
    }
    if (!m_table || !makesPointItemsOnDemand()) {
        ChartSeriesItem::createPointItems();
        return;
    }
    // The container goes into m_pointsItem as well, so that code working through the general
    // pointer finds it, while m_onDemand being set tells the methods below to read the table
    // instead of items.
    m_onDemand = new ChartPointsItem(this, m_table->count());
    m_pointsItem = m_onDemand;
    m_labelsItem = m_viewItem ? m_viewItem->labelsItem() : nullptr;
    ChartSeries *s = series();
    ChartSeriesLabel *label = s ? s->label() : nullptr;
    if (!label || !label->isVisible() || !m_labelsItem)
        return;
    if (createLabelsTogether(label))
        return;
    // A shown label is made before its point's item, which it makes only when asked for it (the colours of a
    // placed label): most labels of a crowded series find no place. Places are still in table order here.
    bool beforePoints = true;
    for (int i = 0; i < m_table->count(); ++i) {
        if (beforePoints) {
            ChartSeriesLabelItem *item = createLabelItem(label, nullptr);
            if (setLabelSource(item, i))
                continue;
            // A label kind that needs its point item from the start gets it, and is not tried again: each try
            // would leave the container's list from its far end.
            delete item;
            beforePoints = false;
        }
        // Once one label has refused a source, this and the remaining points get their items first
        // and their labels from them.
        if (ChartSeriesPointItem *pointItem = pointItemAt(i))
            createLabelItem(label, pointItem);
    }
}

// Ties a label to a table index instead of a point item. False means the label is of a class that
// cannot do so, and the caller then deletes it.
bool Chart2DViewSeriesItem::setLabelSource(ChartSeriesLabelItem *item, int index)
{
    auto *item2D = qobject_cast<Chart2DViewSeriesLabelItem *>(item);
    if (!item2D)
        return false;
    item2D->setSource(this, index, m_table->at(index));
    return true;
}

// The glyph table is fetched again only when the font differs from the last one. The pointer
// returned is held by this item, so it should not be kept across a call with another font.
ChartGlyphTable *Chart2DViewSeriesItem::labelGlyphs(const QFont &font) const
{
    if (!m_labelGlyphs || m_labelGlyphs->font() != font)
        m_labelGlyphs = ChartGlyphTable::shared(font);
    return m_labelGlyphs.get();
}

// Takes a table index, not a place, and makes the item if need be. Gives null when the items were
// all made at the start.
ChartSeriesPointItem *Chart2DViewSeriesItem::pointItemOfIndex(int index) const
{
    return m_onDemand ? static_cast<ChartSeriesPointItem *>(m_onDemand->itemOf(index)) : nullptr;
}

// Takes a place in the sorted order. On demand, tableIndex turns it into a table index and no item
// is made for the answer.
const ChartDataPoint *Chart2DViewSeriesItem::pointAt(int place) const
{
    if (m_onDemand)
        return m_table->at(m_onDemand->tableIndex(place));
    const ChartSeriesPointItem *item = pointItemAt(place);
    return item ? item->point() : nullptr;
}

double Chart2DViewSeriesItem::argumentAt(int place) const
{
    if (m_onDemand) {
        const int i = m_onDemand->tableIndex(place);
        // Summary and table may differ in length, so an index past the arguments gives NaN, which
        // is never drawn as a place.
        return i < m_arguments.size() ? m_arguments.at(i) : qQNaN();
    }
    // Without the container the place must belong to an existing item, as neither it nor its point
    // is tested here.
    return argumentOf(pointItemAt(place)->point());
}

double Chart2DViewSeriesItem::valueAt(int place) const
{
    if (m_onDemand) {
        const int i = m_onDemand->tableIndex(place);
        // A series that plots values of its own, not the table's, keeps them in m_plotted by table
        // index, and one missing there counts as no value.
        if (m_plotsOwnValues)
            return size_t(i) < m_plotted.size() ? m_plotted[size_t(i)] : qQNaN();
        // The table's values side by side, as its summary keeps them: points out of argument order are read in
        // no order, and a value is a smaller read than its point.
        const ChartTableSummary &summary = m_table->summary();
        if (size_t(i) < size_t(summary.ys.size()))
            return summary.ys[i];
        return m_table->at(i)->valueY();
    }
    return pointItemAt(place)->value();
}

// The same choice of value as valueAt, but from a point, whose own index leads to the plotted
// value.
double Chart2DViewSeriesItem::plottedValue(const ChartDataPoint *point) const
{
    if (!point)
        return qQNaN();
    if (!m_plotsOwnValues)
        return point->valueY();
    const int i = point->index();
    return i >= 0 && size_t(i) < m_plotted.size() ? m_plotted[size_t(i)] : qQNaN();
}

// Infinite values and NaN are left out, so NaN, 3, -1 gives -1 to 3. With no finite value the
// result is false and neither output is written.
bool Chart2DViewSeriesItem::plottedRange(double *low, double *high) const
{
    bool any = false;
    for (double v : m_plotted) {
        if (!std::isfinite(v))
            continue;
        if (!any) {
            *low = *high = v;
            any = true;
        } else {
            *low = qMin(*low, v);
            *high = qMax(*high, v);
        }
    }
    return any;
}

ChartPointsItem::ChartPointsItem(Chart2DViewSeriesItem *owner, int count) : GraphicsItem(owner), m_owner(owner)
{
    // Sets just the number of children. The items themselves come from lazyChild when a place is
    // asked for.
    setLazyCount(count);
}

GraphicsItem *ChartPointsItem::lazyChild(int place)
{
    return itemOf(tableIndex(place));
}

// Items are kept by table index, so a new order changes which place leads to an item but not the
// item. A null result is kept too and creation is not tried again for that index.
GraphicsItem *ChartPointsItem::itemOf(int index)
{
    auto it = m_made.constFind(index);
    if (it != m_made.constEnd())
        return it.value();
    ChartDataTablePrivate *table = m_owner->table();
    GraphicsItem *item = table ? m_owner->createPointItem(table->at(index), this) : nullptr;
    m_made.insert(index, item);
    return item;
}

void ChartPointsItem::paint(QPainter *painter)
{
    Q_UNUSED(painter);
}

// The container has no look of its own, so it paints nothing and never claims a hit.
bool ChartPointsItem::hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask)
{
    Q_UNUSED(point);
    Q_UNUSED(info);
    Q_UNUSED(mask);
    return false;
}

// Reads the mapped argument by the point's index, and falls back on the point's own X when there
// is no argument for it. A category scale thus gives the place here, not the X.
double Chart2DViewSeriesItem::argumentOf(const ChartDataPoint *point) const
{
    if (!point)
        return qQNaN();
    const int i = point->index();
    return i >= 0 && i < m_arguments.size() ? m_arguments.at(i) : point->valueX();
}

void Chart2DViewSeriesItem::setArgument(int index, double value)
{
    if (index < 0 || index >= m_arguments.size())
        return;
    const double old = m_arguments.at(index);
    // Writing to the list makes it part from the table's copy, so a value that changes nothing
    // must not reach the write. NaN differs from itself and needs its own test, or a series with
    // gaps would be copied at each update.
    if (old == value || (std::isnan(old) && std::isnan(value)))
        return;
    m_arguments[index] = value;
    m_argumentsFromTable = false;
}

// Gives the table's summary as long as it still describes the arguments. After one written
// argument, or with a differing count, the result is null, and what the summary says about order
// no longer applies.
const ChartTableSummary *Chart2DViewSeriesItem::tableSummary() const
{
    if (!m_table || !m_argumentsFromTable)
        return nullptr;
    const ChartTableSummary &summary = m_table->summary();
    return summary.count == m_arguments.size() ? &summary : nullptr;
}

// Puts the points into argument order by the cheapest way that is open: nothing if the table is in
// order, the order the table keeps, or a sort of its own. The scale must have written its
// arguments before. m_orderedByArgument records whether pointItemsBetween may search by halving.
void Chart2DViewSeriesItem::sortPoints()
{
    m_orderedByArgument = false;
    if (!m_pointsItem)
        return;
    const int n = m_pointsItem->count();
    if (!m_sortPointsByX) {
        // Points that keep their order were added in order of their arguments already, or are taken as they came.
        const ChartTableSummary *summary = m_onDemand ? tableSummary() : nullptr;
        m_placesFromTable = false;
        // No order is made for these series, but if the table happens to be sorted the faster
        // search is still allowed.
        m_orderedByArgument = summary && summary->sortedX && summary->count == n;
        return;
    }
    // Arguments read straight from a table known to be in order need no look.
    m_placesFromTable = false;
    if (m_onDemand) {
        const ChartTableSummary *summary = tableSummary();
        if (summary && summary->sortedX && summary->count == n) {
            m_orderedByArgument = true;
            return;
        }
        // Out of order: the table keeps the order it found until its points change.
        const ChartTableSummary *ordered = summary && summary->count == n ? m_table->orderedSummary() : nullptr;
        if (ordered) {
            m_onDemand->setOrder(ordered->order);
            m_placesFromTable = true;
            m_orderedByArgument = true;
            return;
        }
    }
    // Reached when the arguments were mapped by a scale or the points have items of their own, so
    // the order is checked by reading each argument once.
    bool sorted = true;
    bool finite = true;
    double previous = 0;
    for (int i = 0; i < n; ++i) {
        const double key = argumentAt(i);
        finite = finite && std::isfinite(key);
        sorted = sorted && (i == 0 || !(key < previous));
        previous = key;
    }
    // Points that arrive in order are left alone; otherwise a stable permutation by argument.
    if (!sorted || !finite) {
        // The keys are read out first, because a sort compares each one many times and argumentAt
        // takes several steps.
        std::vector<double> keys(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            keys[size_t(i)] = argumentAt(i);
        std::vector<int> order(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            order[size_t(i)] = i;
        // The arguments 3, 1, 2 give the order 1, 2, 0: place 0 shows table index 1. Being stable,
        // the sort leaves points with equal arguments in table order.
        std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
        // With the container only its order changes. Otherwise the items exist as children and
        // have to be moved themselves.
        if (m_onDemand)
            m_onDemand->setOrder(std::move(order));
        else
            m_pointsItem->reorderChildItems(order);
    }
    // With an argument that is not finite the halving search stays off and all points are looked
    // at.
    m_orderedByArgument = finite;
}

bool Chart2DViewSeriesItem::isRotated() const
{
    ChartView2D *view = view2D();
    return view && view->isRotated();
}

// Despite its name the parameter is a place, as argumentAt expects. The pixel is measured along
// the argument axis, which runs vertically in a rotated view.
double Chart2DViewSeriesItem::argumentPixel(int index) const
{
    if (!m_axisItemX)
        return qQNaN();
    return m_axisItemX->axis()->valueToPoint(argumentAt(index));
}

// Narrows the places to those whose argument pixel lies from low to high, both included. The whole
// range is set first and stands whenever a search is not possible, so callers may get more points
// than needed but lose none. No points give 0 and -1, an empty loop.
void Chart2DViewSeriesItem::pointItemsBetween(double low, double high, int *first, int *last) const
{
    const int n = pointItemCount();
    *first = 0;
    *last = n - 1;
    if (n == 0 || !m_orderedByArgument || !m_axisItemX)
        return;
    // A logarithmic axis puts the arguments below 1e-6 where 1 goes, right of those between them and 1: pixels
    // then turn back, and halving would miss points.
    if (m_axisItemX->axis()->isLogarithmic() && argumentAt(0) < 1e-6 && argumentAt(n - 1) >= 1e-6)
        return;
    // Pixels grow or shrink with the argument, depending on the axis direction.
    const double p0 = argumentPixel(0), p1 = argumentPixel(n - 1);
    // Without finite pixels at both ends the direction of the axis cannot be told.
    if (!std::isfinite(p0) || !std::isfinite(p1))
        return;
    const double sign = p1 >= p0 ? 1.0 : -1.0;
    // On an axis running backwards the pixels are negated to make them grow. For pixels 300 down
    // to 0 and a range of 100 to 200, the keys run from -300 to 0 and the search is for -200 to
    // -100.
    const double lowKey = sign > 0 ? low : -high, highKey = sign > 0 ? high : -low;
    int a = 0, b = n;
    while (a < b) { // first with key >= lowKey
        const int m = a + (b - a) / 2;
        if (sign * argumentPixel(m) < lowKey)
            a = m + 1;
        else
            b = m;
    }
    *first = a;
    // The second search goes on from the first result. With pixels 0, 10, 20, 30 and a range of 5
    // to 25, the first gives place 1, this one stops at 3, and the last place is 2. If no point
    // lies in the range, last ends up one below first.
    b = n;
    while (a < b) { // first with key > highKey
        const int m = a + (b - a) / 2;
        if (sign * argumentPixel(m) <= highKey)
            a = m + 1;
        else
            b = m;
    }
    *last = a - 1;
}

// Does nothing by default. Series that need to work out ranges override it.
void Chart2DViewSeriesItem::prepareRanges() { }

ChartView2D *Chart2DViewSeriesItem::view2D() const
{
    return m_viewItem ? qobject_cast<ChartView2D *>(m_viewItem->view()) : nullptr;
}

// Gives NaN for both coordinates without axes, which the callers test before drawing. In a rotated
// view the argument runs along y, so the two pixels change places.
QPointF Chart2DViewSeriesItem::pixelOf(double x, double y) const
{
    if (!m_axisItemX || !m_axisItemY)
        return QPointF(qQNaN(), qQNaN());
    const double px = m_axisItemX->axis()->valueToPoint(x);
    const double py = m_axisItemY->axis()->valueToPoint(y);
    ChartView2D *view = view2D();
    return view && view->isRotated() ? QPointF(py, px) : QPointF(px, py);
}

// Collects both axis maps and the rotation once, so that a pass over many labels need not ask the
// axes and the view again for each.
Chart2DPixelMaps Chart2DViewSeriesItem::pixelMaps() const
{
    Chart2DPixelMaps maps;
    if (!m_axisItemX || !m_axisItemY)
        return maps;
    maps.x = ChartAxisPixelMap(m_axisItemX->axis());
    maps.y = ChartAxisPixelMap(m_axisItemY->axis());
    maps.rotated = isRotated();
    return maps;
}

QPointF Chart2DViewSeriesItem::pixelOf(const ChartSeriesPointItem *pointItem) const
{
    return pixelOf(argumentOf(pointItem->point()), pointItem->value());
}

// The result is an empty rectangle when the view item is of another kind or has no form item.
QRect Chart2DViewSeriesItem::plotRect() const
{
    auto *viewItem = qobject_cast<Chart2DViewItem *>(m_viewItem);
    return viewItem && viewItem->formItem() ? viewItem->formItem()->plotRect() : QRect();
}

QColor Chart2DViewSeriesItem::shadowColorFor(const QColor &color) const
{
    ChartSeries *s = series();
    if (!s)
        return QColor(169, 169, 169);
    const ChartSeriesPrivate *d = static_cast<ChartSeries2D *>(s)->seriesPrivate();
    // Dark colours such as black, with lightness 0, take the dark shadow colour, and those from
    // 0.3 upwards take the light one.
    return color.lightnessF() < 0.3 ? d->shadowDarkColor : d->shadowLightColor;
}

ChartPointSeriesItem::ChartPointSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem, bool sortPointsByX)
    : Chart2DViewSeriesItem(table, viewItem, sortPointsByX)
{ }

ChartMarker *ChartPointSeriesItem::marker() const
{
    auto *series = qobject_cast<ChartPointSeries *>(this->series());
    return series ? series->marker() : nullptr;
}

ChartSeriesPointItem *ChartPointSeriesItem::createPointItem(ChartDataPoint *point, GraphicsItem *parent)
{
    return new ChartPointSeriesPointItem(point, parent);
}

void ChartPointSeriesItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    ChartMarker *m = marker();
    if (!m)
        return;
    // Whole-number division keeps the centre on a whole pixel. A rectangle of 20 by 20 at 0, 0 has
    // its right edge at 19, giving the centre 9, 9 and the size 17, which leaves a small margin.
    const QPointF centre((rect.left() + rect.right() - 1) / 2, (rect.top() + rect.bottom() - 1) / 2);
    const int size = qMin(rect.right() - rect.left() - 2, rect.bottom() - rect.top() - 2);
    m->paint(painter, centre, size, baseColor(), secondColor(), baseColor().darker(200));
}

static ChartMarker *markerOf(const Chart2DViewSeriesItem *item)
{
    auto *series = item ? qobject_cast<ChartPointSeries *>(item->series()) : nullptr;
    return series ? series->marker() : nullptr;
}

Chart2DViewSeriesItem *ChartPointSeriesPointItem::series2DItem() const
{
    return qobject_cast<Chart2DViewSeriesItem *>(seriesItem());
}

// NaN stands for no position, so painting and hit tests have to check the result first.
QPointF ChartPointSeriesPointItem::center() const
{
    Chart2DViewSeriesItem *item = series2DItem();
    return item ? item->pixelOf(this) : QPointF(qQNaN(), qQNaN());
}

void ChartPointSeriesPointItem::paint(QPainter *painter)
{
    // A point without a finite value is a gap and draws nothing.
    if (!std::isfinite(m_value))
        return;
    Chart2DViewSeriesItem *item = series2DItem();
    ChartMarker *marker = markerOf(item);
    const QPointF c = center();
    if (!marker || !std::isfinite(c.x()) || !std::isfinite(c.y()))
        return;
    item->paintMarker(painter, marker, c, baseColor(), secondColor());
}

// The marker is painted twice when the series has a shadow, first as the shadow and then in its
// colours on top. The outline is the start colour at half its brightness.
void Chart2DViewSeriesItem::paintMarker(
        QPainter *painter, ChartMarker *marker, const QPointF &c, const QColor &start, const QColor &final) const
{
    ChartSeries *s = series();
    if (s && s->isShadow()) {
        const ChartSeriesPrivate *d = static_cast<ChartSeries2D *>(s)->seriesPrivate();
        ChartPainter::applyShadow(
                true, shadowColorFor(start), d->shadowTransparency, s->shadowAngle(), d->shadowDistance);
        marker->paint(painter, c, start, final, start.darker(200));
        // Shadow mode belongs to the shared chart painter and not to this marker, so it has to end
        // here or the marker itself and what follows would be drawn as shadows.
        ChartPainter::beginShadow(false, QPointF(2, 2));
    }
    marker->paint(painter, c, start, final, start.darker(200));
}

// Works out once per painter what does not depend on the point: whether this marker, in the best
// position, could hide the whole drawing area. Each early return leaves m_fits as it was
// initialised, so covers can answer without looking at positions.
ChartCoveringMarker::ChartCoveringMarker(QPainter *painter, const ChartMarker *marker) : m_marker(marker)
{
    // Any transparency, other blending or a shadow lets what lies below show through or differ, so
    // a full cover cannot be claimed.
    if (!painter || !marker || !marker->isVisible() || marker->size() <= 0 || painter->opacity() != 1
            || painter->compositionMode() != QPainter::CompositionMode_SourceOver
            || ChartPainter::painter()->isShadowMode())
        return;
    const int type = marker->type();
    const ChartFillDrawHelper *fill = marker->fillHelper();
    if (!fill || (type != ChartMarker::MarkerCircle && type != ChartMarker::MarkerSquare))
        return;
    // A circle is only filled by its gradient; a square by a solid colour too.
    const int style = fill->fillStyle();
    if (style != Qt::LinearGradientPattern && !(type == ChartMarker::MarkerSquare && style == Qt::SolidPattern))
        return;
    int kind = 0;
    QColor first, second;
    if (style == Qt::LinearGradientPattern && !vln_chartGradientOrder(fill->gradientDirection(), &kind, &first, &second))
        return;
    m_device = painter->deviceTransform();
    // Under rotation or shear the circle and the square would no longer match the plain distance
    // tests in covers.
    if (m_device.type() > QTransform::TxScale)
        return;
    // With different scales on the two axes the smaller one underrates the marker, which errs
    // towards not covering.
    m_scale = qMin(std::fabs(m_device.m11()), std::fabs(m_device.m22()));
    // Only on an image: what its pixels end up as is all that counts, and they are bounded.
    QPaintEngine *engine = painter->paintEngine();
    QPaintDevice *device = engine && engine->type() == QPaintEngine::Raster ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return;
    QRectF area = QRectF(static_cast<const QImage *>(device)->rect());
    // The bounding box of a clip contains the clip, so a marker that covers the box covers every
    // pixel that can be drawn.
    if (painter->hasClipping())
        area &= m_device.mapRect(painter->clipBoundingRect());
    const QRegion system = engine->systemClip();
    if (!system.isEmpty())
        area &= QRectF(system.boundingRect());
    if (area.isEmpty() || !std::isfinite(area.width()) || !std::isfinite(area.height()) || !(m_scale > 0))
        return;
    m_area = area.adjusted(-1, -1, 1, 1);
    // The smallest marker that could cover the area: half its diagonal inside its circle or square.
    const double half = marker->size() / 2 * m_scale;
    // An image of 598 by 398 becomes 600 by 400 with the extra pixel around it, and half its
    // diagonal is about 360.6. At scale 1 a marker of size 738 passes with 361.3, and one of 736
    // falls short with 360.3.
    m_fits = std::isfinite(half) && 0.99 * half - 4 >= std::hypot(m_area.width(), m_area.height()) / 2;
}

// Tells whether a marker centred at c hides everything painted before it. Both gradient colours
// must be opaque, while a solid fill uses just the start colour.
bool ChartCoveringMarker::covers(const QPointF &c, const QColor &start, const QColor &final) const
{
    if (!m_fits || start.alpha() != 255 || (m_marker->fillHelper()->fillStyle() != Qt::SolidPattern && final.alpha() != 255))
        return false;
    const QPointF d = m_device.map(c);
    if (!finitePoint(d))
        return false;
    // Inside by a margin for the flattened curve and the pixel grid, the outline and the rim lying outside.
    if (m_marker->type() == ChartMarker::MarkerCircle) {
        // The corner of the area farthest from the centre decides: if it lies within the reduced
        // radius, so does the rest.
        const double inner = 0.99 * (m_marker->size() / 2.0) * m_scale - 4;
        const double dx = qMax(std::fabs(m_area.left() - d.x()), std::fabs(m_area.right() - d.x()));
        const double dy = qMax(std::fabs(m_area.top() - d.y()), std::fabs(m_area.bottom() - d.y()));
        return std::hypot(dx, dy) <= inner;
    }
    // A square of size 1000 at scale 1 counts as reaching 491 pixels from its centre, and all four
    // edges of the area must lie within that.
    const double inner = 0.99 * (m_marker->size() / 2) * m_scale - 4;
    return m_area.left() >= d.x() - inner && m_area.right() <= d.x() + inner && m_area.top() >= d.y() - inner
            && m_area.bottom() <= d.y() + inner;
}

// Fills in the position of the series in the chart and the table index of the point. For a point
// not connected to a chart the result is false and info stays as it was.
bool reportDataPointHit(const ChartDataPoint *point, ChartHitInfo *info)
{
    ChartSeries *series = point ? point->series() : nullptr;
    ChartView *view = series ? series->view() : nullptr;
    Chart *chart = view ? view->chart() : nullptr;
    if (!chart)
        return false;
    info->kind = ChartHitInfo::HitDataPoint;
    info->index1 = int(chart->series().indexOf(series));
    info->index2 = point->index();
    return true;
}

bool ChartPointSeriesPointItem::hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask)
{
    if (!(mask & ChartHitInfo::HitDataPoint) || !m_point)
        return false;
    Chart2DViewSeriesItem *item = series2DItem();
    if (!item || !markerOf(item))
        return false;
    const QPointF c = center();
    if (!std::isfinite(c.x()) || !std::isfinite(c.y()))
        return false;
    const double size = markerOf(item)->size();
    // The hit area is the square around the marker, whatever its shape. The size is a double here,
    // so a marker of size 7 reaches 3.5 to either side.
    if (!QRectF(c.x() - size / 2, c.y() - size / 2, size, size).contains(QPointF(point)))
        return false;
    return reportDataPointHit(m_point, info);
}

// The same measures as the legend marker of the series, but in the colours of this point.
void ChartPointSeriesPointItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    ChartMarker *m = markerOf(series2DItem());
    if (!m)
        return;
    const QPointF centre((rect.left() + rect.right() - 1) / 2, (rect.top() + rect.bottom() - 1) / 2);
    const int size = qMin(rect.right() - rect.left() - 2, rect.bottom() - rect.top() - 2);
    m->paint(painter, centre, size, baseColor(), secondColor(), baseColor().darker(200));
}

// A label comes from a point item or from setSource, and either of them leads to the series item.
Chart2DViewSeriesItem *Chart2DViewSeriesLabelItem::series2DItem() const
{
    return m_pointItem ? qobject_cast<Chart2DViewSeriesItem *>(m_pointItem->seriesItem()) : m_owner;
}

void Chart2DViewSeriesLabelItem::setSource(Chart2DViewSeriesItem *owner, int index, ChartDataPoint *point)
{
    m_owner = owner;
    m_index = index;
    m_dataPoint = point;
}

// Makes the item of a label that was created before its point, using the table index given to
// setSource.
ChartSeriesPointItem *Chart2DViewSeriesLabelItem::makePointItem() const
{
    return m_owner ? m_owner->pointItemOfIndex(m_index) : nullptr;
}

QSizeF Chart2DViewSeriesLabelItem::textSize() const
{
    if (!m_label || !dataPoint())
        return QSizeF();
    const QString text = m_label->pointLabel(dataPoint(), -1);
    // The glyph table of the series is preferred, since its characters need measuring just once
    // for all labels. Without a series item the text is measured by a painter of its own.
    if (Chart2DViewSeriesItem *item = series2DItem())
        return item->labelGlyphs(labelFont())->measure(text);
    return ChartTextPainter(text, labelFont(), m_label->antialiasing()).size();
}

// One switch for all labels: when it is off, layout works everything out for each label
// separately.
bool Chart2DViewSeriesLabelItem::s_sharedTerms = true;

// The size is measured at the first call and kept, so later calls return it whatever terms they
// pass. Plain numbers are measured from their digits without building a string, and everything
// else goes through textSize.
QSizeF Chart2DViewSeriesLabelItem::measuredTextSize(const Chart2DLabelTerms *terms)
{
    if (m_isMeasured)
        return m_measured;
    const ChartDataPoint *point = dataPoint();
    if (terms && terms->plainValueIndex >= 0 && terms->glyphs && point && point->label().isEmpty()) {
        // The number pointLabel would write, measured from its characters.
        const double value = terms->plainValueIndex == 1 ? point->valueY1() : point->valueY();
        char digits[40];
        int length = 1;
        if (std::fabs(value) < 1e-6)
            digits[0] = '0';
        else
            length = vln_chartNumberDigits(value, digits);
        // A length of 0 or less means the digits could not be written this way, and the full text
        // is measured instead.
        if (length > 0) {
            m_measured = terms->glyphs->measure(digits, length);
            m_isMeasured = true;
            return m_measured;
        }
    }
    m_measured = textSize();
    m_isMeasured = true;
    return m_measured;
}

// Places the label by its anchor, text size, angle and line length, and reports its box to the
// view item so that margins can make room for it. Both routes below fill the same record; the one
// with terms takes from the series what would otherwise be worked out for each label.
void Chart2DViewSeriesLabelItem::layout()
{
    if (!dataPoint() || !m_label)
        return;
    Chart2DViewSeriesItem *item = series2DItem();
    // The terms rest on the pixel maps of both axes, so they are used only when both exist and the
    // label class takes part.
    Chart2DLabelTerms *terms = item && s_sharedTerms && sharesLabelTerms() && item->axisItemX() && item->axisItemY()
            ? item->activeLabelTerms()
            : nullptr;
    if (terms && terms->label != m_label) {
        // The first label of the series in this pass takes what all of them share.
        ChartSeries *series = dataPoint()->series();
        terms->label = m_label;
        terms->series = series;
        terms->maps = item->pixelMaps();
        terms->plot = item->plotRect();
        terms->viewItem = qobject_cast<Chart2DViewItem *>(item->viewItem());
        terms->bounds = terms->viewItem ? terms->viewItem->boundingRect() : QRect();
        terms->angle = labelAngle();
        terms->lineLength = m_label->lineLength();
        terms->borderThickness = m_label->border()->thickness();
        auto *pointSeries = qobject_cast<const ChartPointSeries *>(series);
        terms->pointSeries = pointSeries != nullptr;
        terms->markerSize = pointSeries ? pointSeries->markerSize() : 0;
        // A label class of the application's own may write its texts otherwise.
        terms->plainValueIndex = -1;
        auto *series2D = qobject_cast<ChartSeries2D *>(series);
        // The exact type is compared, since a derived class could override the text and its size
        // would then be wrong. Index 1 stands for the second value and 0 for the first, as
        // measuredTextSize reads them.
        if (series2D && typeid(*m_label) == typeid(ChartPointSeriesLabel) && m_label->format().isEmpty())
            terms->plainValueIndex = series2D->seriesPrivate()->labelValueIndex() == 1 ? 1 : 0;
        terms->glyphs = item->labelGlyphs(labelFont());
    }
    // A fresh record drops the visibility, overrides and position left by an earlier pass.
    m_record = ChartLabelPlacement();
    const QPointF anchor = terms ? anchorThrough(terms->maps) : anchorPoint();
    // Without a finite anchor the label keeps its text size but gets no geometry, so it reports no
    // box.
    m_anchorFinite = std::isfinite(anchor.x()) && std::isfinite(anchor.y());
    if (m_anchorFinite)
        m_record.anchor = QPoint(roundHalfAway(anchor.x()), roundHalfAway(anchor.y()));
    const QSizeF text = measuredTextSize(terms);
    m_record.textSize = QSize(roundHalfAway(text.width()), roundHalfAway(text.height()));
    if (terms) {
        m_record.angle = terms->angle;
        m_record.lineLength = terms->lineLength;
        m_record.paintedBorder = terms->borderThickness;
        // The marker size in the terms belongs to the series that filled them, so a point of
        // another series is asked for its own.
        if (dataPoint()->series() == terms->series) {
            if (terms->pointSeries)
                m_record.markerSize = QSize(terms->markerSize, terms->markerSize);
        } else if (auto *series = qobject_cast<ChartPointSeries *>(dataPoint()->series())) {
            m_record.markerSize = QSize(series->markerSize(), series->markerSize());
        }
        if (!terms->viewItem)
            return;
        // The label box lies within its connector's length, a pixel of rounding and its own size of the anchor:
        // an anchor that far inside the view adds no margin, which spares most labels of a crowded series
        // working their box out.
        const QRect &b = terms->bounds;
        // A line of 20, a text of 30 by 12 and a border of 1 give a reach of 68, so an anchor at
        // 100 needs the view to run from 32 to 168. The sums are in 64 bits because anchors can
        // lie near half the int range.
        const qint64 reach = qint64(std::fabs(double(m_record.lineLength))) + 2
                + qAbs(qint64(m_record.textSize.width())) + qAbs(qint64(m_record.textSize.height()))
                + 4 * qAbs(qint64(terms->borderThickness));
        const qint64 ax = m_record.anchor.x(), ay = m_record.anchor.y();
        if (m_anchorFinite && ax - reach >= b.left() && ax + reach <= b.right() && ay - reach >= b.top()
                && ay + reach <= b.bottom())
            return;
        QRectF labelRect;
        if (geometryAt(item, m_anchorFinite, &labelRect, nullptr, nullptr, &terms->plot))
            terms->viewItem->reportLabelRect(labelRect);
        return;
    }
    m_record.angle = labelAngle();
    m_record.lineLength = m_label->lineLength();
    m_record.paintedBorder = m_label->border()->thickness();
    if (auto *series = qobject_cast<ChartPointSeries *>(dataPoint()->series()))
        m_record.markerSize = QSize(series->markerSize(), series->markerSize());
    QRectF labelRect;
    if (!geometryAt(item, m_anchorFinite, &labelRect, nullptr, nullptr))
        return;
    if (auto *viewItem = item ? qobject_cast<Chart2DViewItem *>(item->viewItem()) : nullptr)
        viewItem->reportLabelRect(labelRect);
}

// Only the test for a finite position is made anew. The place itself comes from the record, so
// layout must have run before.
bool Chart2DViewSeriesLabelItem::labelGeometry(QRectF *labelRect, QRectF *textRect, QPointF *end) const
{
    const QPointF anchor = anchorPoint();
    return geometryAt(series2DItem(), std::isfinite(anchor.x()) && std::isfinite(anchor.y()), labelRect, textRect,
            end);
}

// Works out the label's box, its text area and the end of its connector. With a false result, for
// an anchor outside the plot by more than a pixel or a label without its item, the outputs are not
// written.
bool Chart2DViewSeriesLabelItem::geometryAt(Chart2DViewSeriesItem *item, bool anchorFinite, QRectF *labelRect,
        QRectF *textRect, QPointF *end, const QRect *plot) const
{
    if (!item || !m_label || !anchorFinite)
        return false;
    const QPoint anchor = m_record.anchor;
    if (!(plot ? *plot : item->plotRect()).adjusted(-1, -1, 1, 1).contains(anchor))
        return false;
    // The values -1 and DBL_MAX mean that there is no override, and the label's own angle and
    // length apply.
    const double angle = m_record.angleOverride != -1 ? m_record.angleOverride : m_record.angle;
    const double length = m_record.lineLengthOverride != DBL_MAX ? m_record.lineLengthOverride : m_label->lineLength();
    const double a = angle * 0.017453292519943295;
    // The sine is subtracted because pixels grow downwards. From 100, 100 at 45 degrees with a
    // length of 20 the end is at 114, 86.
    const QPointF e(roundHalfAway(anchor.x() + std::cos(a) * length), roundHalfAway(anchor.y() - std::sin(a) * length));
    labelRectAtAngle(e, a, QSizeF(m_record.textSize), m_label->border()->thickness(), labelRect, textRect);
    if (end)
        *end = e;
    return true;
}

void Chart2DViewSeriesLabelItem::paint(QPainter *painter)
{
    if (!m_record.visible || !m_label || !dataPoint())
        return;
    QRectF labelRect, textRect;
    QPointF end;
    if (!labelGeometry(&labelRect, &textRect, &end))
        return;
    // The background comes first, then text, connector and border, so that the fill hides none of
    // them.
    const QColor background = m_label->backgroundColor();
    m_label->fill()->fillRect(painter, labelRect, background, background, 0, 0);
    ChartTextPainter text(m_label->pointLabel(dataPoint(), -1), m_label->font(), m_label->antialiasing());
    text.setLocation(textRect.topLeft());
    text.drawText(painter, textColor());
    if (m_label->showLines())
        drawConnector(connector(QPointF(m_record.anchor), end, 0, labelRect), painter, m_label, lineColor());
    if (m_label->border()->thickness() != 0)
        m_label->border()->draw(painter, labelRect, borderColor());
}

// The box of a label drawn in the middle of its point's shape, without a connector. It uses the
// text size in the record, so that must be set before.
QRectF Chart2DViewSeriesLabelItem::centredRect() const
{
    Chart2DViewSeriesItem *item = series2DItem();
    const QPointF a = anchorPoint();
    if (!item || !m_label || !std::isfinite(a.x()) || !std::isfinite(a.y()))
        return QRectF();
    const QPoint anchor(int(a.x()), int(a.y()));
    if (!item->plotRect().adjusted(-1, -1, 1, 1).contains(anchor))
        return QRectF();
    const int t = m_label->border()->thickness();
    // The border is added on both sides: a text of 30 by 12 with a border of 1 takes 32 by 14.
    const QSizeF size(m_record.textSize.width() + 2 * t, m_record.textSize.height() + 2 * t);
    return QRectF(QPointF(a.x() - size.width() / 2, a.y() - size.height() / 2), size);
}

// The counterpart of layout for centred labels. It needs a point item and does nothing for a label
// that only has a source.
void Chart2DViewSeriesLabelItem::layoutCentred()
{
    if (!m_pointItem || !m_pointItem->point() || !m_label)
        return;
    m_record = ChartLabelPlacement();
    const QPointF anchor = anchorPoint();
    if (std::isfinite(anchor.x()) && std::isfinite(anchor.y()))
        m_record.anchor = QPoint(roundHalfAway(anchor.x()), roundHalfAway(anchor.y()));
    const QSizeF text = measuredTextSize();
    m_record.textSize = QSize(roundHalfAway(text.width()), roundHalfAway(text.height()));
    m_record.lineLength = m_label->lineLength();
    // Read after the text size is stored, as the box is built from it. An empty box means the
    // anchor lies outside the plot and nothing is reported.
    const QRectF r = centredRect();
    Chart2DViewSeriesItem *item = series2DItem();
    auto *viewItem = item ? qobject_cast<Chart2DViewItem *>(item->viewItem()) : nullptr;
    if (!r.isNull() && viewItem)
        viewItem->reportLabelRect(r);
}

void Chart2DViewSeriesLabelItem::paintCentred(QPainter *painter)
{
    if (!m_record.visible || !m_label || !m_pointItem)
        return;
    const QRectF r = centredRect();
    if (r.isNull())
        return;
    const QColor background = m_label->backgroundColor();
    m_label->fill()->fillRect(painter, r, background, background, 0, 0);
    const int t = m_label->border()->thickness();
    ChartTextPainter text(m_label->pointLabel(m_pointItem->point(), -1), m_label->font(), m_label->antialiasing());
    // Moving in by the border thickness undoes what centredRect added around the text.
    text.setLocation(r.topLeft() + QPointF(t, t));
    // Centred on its bar or bubble, the label is read on the part's colours, not on the chart's ground.
    text.drawText(painter, readableTextColorInBox(textColor(), true));
    if (t != 0)
        m_label->border()->draw(painter, r, borderColor());
}

QPointF ChartPointSeriesLabelItem::anchorPoint() const
{
    Chart2DViewSeriesItem *item = series2DItem();
    if (!item)
        return QPointF(0, 0);
    // An existing item holds its value already. Otherwise argument and value are read from the
    // series item by the point, which gives the same position without making an item.
    if (m_pointItem)
        return item->pixelOf(m_pointItem);
    // The value a point item would cache when made now.
    const ChartDataPoint *point = dataPoint();
    return point ? item->pixelOf(item->argumentOf(point), item->plottedValue(point)) : QPointF(0, 0);
}

// The same position as anchorPoint, through maps fetched once for the whole pass. The two have to
// agree, because layout picks one or the other.
QPointF ChartPointSeriesLabelItem::anchorThrough(const Chart2DPixelMaps &maps) const
{
    Chart2DViewSeriesItem *item = series2DItem();
    if (!item)
        return QPointF(0, 0);
    if (m_pointItem)
        return maps(item->argumentOf(m_pointItem->point()), m_pointItem->value());
    const ChartDataPoint *point = dataPoint();
    return point ? maps(item->argumentOf(point), item->plottedValue(point)) : QPointF(0, 0);
}

// Turns the set angle so that the label keeps its side relative to the axes. An angle of 30
// becomes 150 with X reversed, -30 with Y reversed and 60 in a rotated view. The reversals come
// first, as they refer to the axes before the rotation: X reversed and rotated gives -60.
double ChartPointSeriesLabelItem::labelAngle() const
{
    auto *label = qobject_cast<ChartPointSeriesLabel *>(m_label);
    double angle = label ? label->angle() : 45;
    Chart2DViewSeriesItem *item = series2DItem();
    if (!item)
        return angle;
    if (item->axisItemX() && item->axisItemX()->axis()->isReversed())
        angle = 180 - angle;
    if (item->axisItemY() && item->axisItemY()->axis()->isReversed())
        angle = -angle;
    if (item->view2D() && item->view2D()->isRotated())
        angle = 90 - angle;
    return angle;
}

// Dates become milliseconds since the epoch, a plain date counting from the start of its day.
// Anything else is read as a number, and what cannot be converted gives 0.
double Chart2DModelControllerPrivate::toValue(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QDate)
        return double(value.toDate().startOfDay().toMSecsSinceEpoch());
    if (value.metaType().id() == QMetaType::QDateTime)
        return double(value.toDateTime().toMSecsSinceEpoch());
    return value.toReal();
}

// Rebuilds the table from the model, with a single update at the end.
void Chart2DModelControllerPrivate::resetPoints()
{
    if (!model || !series)
        return;
    ChartDataTablePrivate *table = series->data();
    if (!table)
        return;
    table->clear();
    for (int i = 0;; ++i) {
        const QModelIndex xi = indexX(i);
        const QModelIndex yi = indexY(i);
        const bool xUsable = isUsable(xi);
        const bool yUsable = isUsable(yi);
        // The end of the data is the first line with neither an x nor a y. If just one is missing,
        // its line number takes its place: a model with only the values 5 and 7 gives the points
        // 0, 5 and 1, 7.
        if (!xUsable && !yUsable)
            break;
        const double x = xUsable ? toValue(model->data(xi, Qt::DisplayRole)) : i;
        const double y = yUsable ? toValue(model->data(yi, Qt::DisplayRole)) : i;
        table->addXY(x, y);
    }
    series->internalUpdate(ChartObject::UpdateView);
}

// Writes changed cells into the points that exist already, without adding or removing any.
void Chart2DModelControllerPrivate::updatePoints(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (!model || !series || !series->data())
        return;
    ChartDataTablePrivate *table = series->data();
    const int first = firstPointIndex();
    bool changed = false;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
            const QModelIndex cell = model->index(row, column);
            if (!isAxisXIndex(cell) && !isAxisYIndex(cell))
                continue;
            // Points lie along columns or rows depending on the orientation. With the first point
            // in row 2, a change in row 5 belongs to point 3.
            const int line = orientation == Qt::Horizontal ? column : row;
            const int i = line - first;
            ChartDataPoint *point = table->at(i);
            if (!point || (pointCount() != -1 && i >= pointCount()))
                continue;
            // Both coordinates are read again whichever cell changed, and one without a usable
            // cell keeps its present value.
            const QModelIndex xi = indexX(i), yi = indexY(i);
            const double x = isUsable(xi) ? toValue(model->data(xi, Qt::DisplayRole)) : point->valueX();
            const double y = isUsable(yi) ? toValue(model->data(yi, Qt::DisplayRole)) : point->valueY();
            point->setValueX(x);
            point->setValueY(y);
            // The axis text follows the new x with six significant digits, so 1234567 is written
            // as 1.23457e+06.
            point->setAxisLabelX(QString::number(x, 'g', 6));
            changed = true;
        }
    }
    // One update serves the whole changed range, and none is made if it held no cell of a point.
    if (changed)
        series->internalUpdate(ChartObject::UpdateView);
}

// Places a new point before the one now at pointIndex in the table. It requests no view update
// itself, unlike resetPoints and updatePoints.
void Chart2DModelControllerPrivate::insertModelPoint(
        int pointIndex, const QModelIndex &argumentIndex, const QModelIndex &valueIndex)
{
    if (!model || !series || !series->data())
        return;
    const double x = toValue(model->data(argumentIndex, Qt::DisplayRole));
    const double y = toValue(model->data(valueIndex, Qt::DisplayRole));
    series->data()->insertPoint(pointIndex, ChartDataPoint(x, y));
}

VORLIN_END_NAMESPACE
