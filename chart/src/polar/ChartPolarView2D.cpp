/*
 * Builds the polar diagram view: its two axes, and the view item that lays out and paints the plot
 * disc. The view's private part owns the axes and the kept paint layers, while the item holds the
 * centre, radius and label margins that the other steps read. Data enters through updateRanges,
 * which links visible series to the axis items and lets the axes work out their ranges. layout
 * then fits the circle in two passes, the second making room for labels that reached outside the
 * first. paint, hitTest and placer rely on that geometry, and waitForLabels guards the places
 * where a label search may still be running.
 */
#include "ChartPolarView2D.h"
#include "ChartPolarView2D_p.h"
#include "cartesian/ChartSeries2D.h"
#include "cartesian/ChartSeries2D_p.h"
#include "chart/Chart.h"
#include "chart/ChartViewForm.h"
#include "painter/ChartFillDrawHelper.h"
#include "painter/ChartPainter.h"
#include "polar/ChartPolarSeries2D_p.h"
#include "title/ChartTitle_p.h"

#include <QtGui/QPainter>
#include <cmath>

VORLIN_BEGIN_NAMESPACE

ChartPolarView2DPrivate::~ChartPolarView2DPrivate()
{
    // Unlisted before they go, so that their deletion is not taken for the application's.
    ChartAxis *x = axisX, *y = axisY;
    axisX = nullptr;
    axisY = nullptr;
    delete x;
    delete y;
}

// Puts a default axis in place of the one that goes, because createItems dereferences axisX() and
// axisY() without a check. Settings made on the old axis are not carried over. While the
// destructor deletes the axes both fields are already null, so neither branch matches and no
// replacement is made.
void ChartPolarView2DPrivate::forgetAxis(ChartAxis *axis)
{
    auto *q = static_cast<ChartPolarView2D *>(vln_q_ptr);
    if (axis == axisX)
        axisX = new ChartPolarAxisX(q);
    else if (axis == axisY)
        axisY = new ChartPolarAxisY(q);
    else
        return;
    if (Chart *c = q->chart())
        c->internalUpdate(ChartObject::UpdateView);
}

ChartViewItem *ChartPolarView2DPrivate::createViewItem(GraphicsItem *parent)
{
    return new ChartPolarViewItem(static_cast<ChartPolarView2D *>(vln_q_ptr), parent);
}

ChartAxisItem *ChartPolarAxisXPrivate::createItem(GraphicsItem *parent)
{
    return new ChartPolarAxisXItem(vln_q_ptr, parent);
}

ChartAxisItem *ChartPolarAxisYPrivate::createItem(GraphicsItem *parent)
{
    return new ChartPolarAxisYItem(vln_q_ptr, parent);
}

ChartPolarAxisX::ChartPolarAxisX(ChartPolarView2D *view) : ChartAxis(*new ChartPolarAxisXPrivate, view)
{
    vln_d_ptr->minorCount = 4;
    vln_d_ptr->interlaced = true;
    // AngleMap spreads the range's span over the full 360 degrees, so a side margin would show as
    // an empty sector between the last argument and the first.
    vln_d_ptr->range->sideMargins = false;
    vln_d_ptr->range->showZeroLevel = false;
}

bool ChartPolarAxisX::isVertical() const
{
    return false;
}

// updateRanges asks this to decide the role of the axis: false makes it a series' argument axis,
// true its value axis.
bool ChartPolarAxisX::isValuesAxis() const
{
    return false;
}

double ChartPolarAxisX::calcSideMarginsValue(double min, double max) const
{
    return scaleType() == 1 ? vln_spanPart(min, max, 15.0) : 0.5;
}

ChartPolarAxisY::ChartPolarAxisY(ChartPolarView2D *view) : ChartAxis(*new ChartPolarAxisYPrivate, view)
{
    vln_d_ptr->minorCount = 2;
    vln_d_ptr->range->showZeroLevel = true;
}

bool ChartPolarAxisY::isVertical() const
{
    return true;
}

bool ChartPolarAxisY::isValuesAxis() const
{
    return true;
}

// A range wholly on one side of zero takes a tenth of its larger magnitude, not of its span: 20 to
// 80 gives 8, and so does -80 to -20. A range that touches or crosses zero goes by its span
// instead.
double ChartPolarAxisY::calcSideMarginsValue(double min, double max) const
{
    if (scaleType() != 1)
        return 0.5;
    if (min > 0 && max > 0)
        return max / 10.0;
    if (min < 0 && max < 0)
        return -min / 10.0;
    return vln_spanPart(min, max, 10.0);
}

ChartPolarView2D::ChartPolarView2D(QObject *parent) : ChartView(*new ChartPolarView2DPrivate, parent)
{
    VORLIN_D(ChartPolarView2D);
    // Both axes exist from construction on, so callers of axisX() and axisY() need no null check
    // while the view lives.
    d->axisX = new ChartPolarAxisX(this);
    d->axisY = new ChartPolarAxisY(this);
    // The plot disc takes the theme's plot-area fill unless the application sets one.
    form()->fill()->setFillStyle(Qt::NoBrush);
}

ChartPolarView2D::~ChartPolarView2D()
{
    // Series go first: their items refer to the axes.
    clearSeries();
}

ChartPolarAxisX *ChartPolarView2D::axisX() const
{
    return vln_d_func()->axisX;
}

ChartPolarAxisY *ChartPolarView2D::axisY() const
{
    return vln_d_func()->axisY;
}

int ChartPolarView2D::startAngle() const
{
    return vln_d_func()->startAngle;
}

void ChartPolarView2D::setStartAngle(int angle)
{
    vln_d_func()->startAngle = angle;
}

ChartPolarView2D::Type ChartPolarView2D::type() const
{
    // The type is stored as a plain int, and every value other than Polygon reads back as Circle.
    return vln_d_func()->type == Polygon ? Polygon : Circle;
}

void ChartPolarView2D::setType(Type type)
{
    vln_d_func()->type = type;
}

void ChartPolarView2D::updateLayout(ChartViewItem *item, QRect rect)
{
    Q_UNUSED(item);
    Q_UNUSED(rect);
}

ChartPolarViewItem::ChartPolarViewItem(ChartPolarView2D *view, QObject *parent) : ChartViewItem(view, parent) { }

void ChartPolarViewItem::createItems()
{
    ChartViewItem::createItems();
    // Without a view the item pointers stay null, which is why updateRanges and placer test them
    // before use.
    if (!m_view)
        return;
    m_seriesItem = new GraphicsItem(this);
    m_axesContainer = new GraphicsItem(this);
    ChartPolarView2D *view = polarView();
    if (ChartAxisItem *item = view->axisX()->vln_d_ptr->createItem(m_axesContainer)) {
        m_axisXItem = qobject_cast<ChartPolarAxisXItem *>(item);
        item->initItem();
    }
    if (ChartAxisItem *item = view->axisY()->vln_d_ptr->createItem(m_axesContainer)) {
        m_axisYItem = qobject_cast<ChartPolarAxisYItem *>(item);
        item->initItem();
    }
    m_labelsItem = new GraphicsItem(this);
}

void ChartPolarViewItem::updateRanges()
{
    if (!m_seriesItem)
        return;
    QList<ChartPolarViewSeriesItem *> seriesItems;
    for (GraphicsItem *child : m_seriesItem->childItems()) {
        if (auto *item = qobject_cast<ChartPolarViewSeriesItem *>(child))
            seriesItems.append(item);
    }
    // Every series prepares its ranges before an axis reads them. Hidden series are prepared and
    // sorted too, but they are not linked to an axis below.
    for (ChartPolarViewSeriesItem *item : std::as_const(seriesItems))
        item->prepareRanges();
    for (ChartPolarAxisItem *axisItem :
            {static_cast<ChartPolarAxisItem *>(m_axisXItem), static_cast<ChartPolarAxisItem *>(m_axisYItem)}) {
        if (!axisItem)
            continue;
        const bool values = axisItem->axis()->isValuesAxis();
        for (ChartPolarViewSeriesItem *item : std::as_const(seriesItems)) {
            ChartSeries *series = item->series();
            if (!series || !series->isVisible())
                continue;
            axisItem->seriesItems().append(item);
            if (values)
                item->setValueAxisItem(axisItem);
            else
                item->setArgumentAxisItem(axisItem);
        }
    }
    // A separate loop, so that both axes have their complete series lists and each series knows
    // both of its axis items before the first range is worked out.
    for (ChartAxisItem *axisItem :
            {static_cast<ChartAxisItem *>(m_axisXItem), static_cast<ChartAxisItem *>(m_axisYItem)}) {
        if (!axisItem)
            continue;
        axisItem->axis()->updateRange(axisItem);
        axisItem->addLegendEntries();
    }
    for (ChartPolarViewSeriesItem *item : std::as_const(seriesItems))
        item->sortPoints();
}

// Takes a snapshot of the axis maps and the centre, so a placer must be fetched again after the
// ranges or the layout change. If an axis item is missing it stays unusable and yields NaN points.
// With the centre at (200, 150), an angle of pi/2 and a distance of 50 give (200, 100), as y grows
// downwards.
ChartPolarViewItem::Placer ChartPolarViewItem::placer() const
{
    Placer placer;
    if (!m_axisXItem || !m_axisYItem)
        return placer;
    placer.usable = true;
    placer.angle = m_axisXItem->angleMap();
    placer.distance = m_axisYItem->distanceMap();
    placer.cx = m_center.x();
    placer.cy = m_center.y();
    return placer;
}

void ChartPolarViewItem::reportLabelRect(double x, double y, double w, double h)
{
    widenLabelMargins(m_rect, m_labelMargins, x, y, w, h);
}

// Margins run left, top, right, bottom and only ever grow. With r.left() at 100, a label starting
// at 87.5 is cut to 87 and asks for 13 pixels; one starting at 100 or beyond leaves the left
// margin alone.
void ChartPolarViewItem::widenLabelMargins(const QRect &r, int margins[4], double x, double y, double w, double h)
{
    if (x < r.left())
        margins[0] = qMax(margins[0], r.left() - int(x));
    if (y < r.top())
        margins[1] = qMax(margins[1], r.top() - int(y));
    if (x + w > r.right())
        margins[2] = qMax(margins[2], int(x + w) - r.right());
    if (y + h > r.bottom())
        margins[3] = qMax(margins[3], int(y + h) - r.bottom());
}

// Taking the larger value per side makes the order of reports irrelevant: {5, 0, 0, 0} and {3, 7,
// 0, 0} give {5, 7, 0, 0} either way round.
void ChartPolarViewItem::reportLabelMargins(const int margins[4])
{
    for (int side = 0; side < 4; ++side)
        m_labelMargins[side] = qMax(m_labelMargins[side], margins[side]);
}

void ChartPolarViewItem::layout(const QRect &rect, int axisExtent)
{
    Q_UNUSED(axisExtent);
    // The labels are laid out again: a search still running on their places ends first.
    waitForLabels();
    // The view's titles take their room first.
    QRect r = rect;
    if (m_titlesItem) {
        for (GraphicsItem *child : m_titlesItem->childItems()) {
            if (auto *title = qobject_cast<ChartTitleItem *>(child)) {
                // A copy, since r is passed along as well to be changed; each title starts from
                // what the earlier ones left.
                const QRect bounds = r;
                title->layout(bounds, r);
            }
        }
    }
    int margins[4] = {0, 0, 0, 0};
    // A 400 by 300 rectangle at the origin gives centre (199, 149) and radius 140 in the first
    // pass. The second starts from that square and takes the 10 pixel gap again, so the radius
    // becomes 130 even when no label reaches out. A left margin of 20 would move the centre to x =
    // 209 and cut the radius to 120.
    for (int pass = 0; pass < 2; ++pass) {
        const int left = r.left() + 10 + margins[0];
        const int right = r.right() - 10 - margins[2];
        const int top = r.top() + 10 + margins[1];
        const int bottom = r.bottom() - 10 - margins[3];
        m_center = QPoint((left + right) / 2, (top + bottom) / 2);
        m_radius = qMin(right - left + 1, bottom - top + 1) / 2;
        const QRect square(QPoint(m_center.x() - m_radius, m_center.y() - m_radius),
                QPoint(m_center.x() + m_radius, m_center.y() + m_radius));
        r = square;
        m_rect = square;
        // Reports only raise these margins, so without the reset the first pass's values would
        // linger after the circle has shrunk.
        for (int &margin : m_labelMargins)
            margin = 0;
        for (ChartPolarAxisItem *axisItem :
                {static_cast<ChartPolarAxisItem *>(m_axisXItem), static_cast<ChartPolarAxisItem *>(m_axisYItem)}) {
            if (!axisItem)
                continue;
            axisItem->calcSize(square, -1);
            axisItem->setRect(square);
        }
        // The margins come from where the labels were laid out, before they were moved apart, and the second
        // pass lays every label out afresh: moving them apart in the first pass is wasted unless it is the last.
        const bool placeOnce = ChartPolarViewSeriesItem::fastPaths() & ChartPolarViewSeriesItem::PlaceLabelsOnce;
        // The axes' labels stand where they are: a point label laid over one would make both unreadable.
        QList<QRect> axisTexts;
        if (m_axisXItem)
            m_axisXItem->appendLabelRects(&axisTexts);
        if (m_axisYItem)
            m_axisYItem->appendLabelRects(&axisTexts);
        // Set before the point labels are laid out and moved apart, and anew in each pass because
        // the axis labels move with the circle.
        setStandingTexts(axisTexts);
        if (square.width() <= 0 || square.height() <= 0) {
            // With PlaceLabelsOnce the first pass put off moving the labels apart, so that step
            // still has to run when the second pass finds no room and leaves early.
            if (pass == 1 && placeOnce)
                resolveLabelOverlaps();
            return;
        }
        if (m_labelsItem) {
            // Raised only around this loop; the labels can ask for it through
            // laysOutLabelsForMargins. It must drop again afterwards, or later layouts would be
            // taken for margin-only ones.
            m_labelsForMargins = pass == 0 && placeOnce;
            // The labels container holds label items only.
            for (GraphicsItem *child : m_labelsItem->childItems())
                static_cast<ChartSeriesLabelItem *>(child)->layout();
            m_labelsForMargins = false;
        }
        if (pass == 1 || !placeOnce)
            resolveLabelOverlaps(pass == 1); // the last search may run on while the series paint
        // The second pass fits the circle again inside the first square, less what the labels took beyond it.
        if (pass == 1)
            return;
        for (int i = 0; i < 4; ++i)
            margins[i] = m_labelMargins[i];
    }
}

void ChartPolarViewItem::paint(QPainter *painter)
{
    // Too small to draw, but a label search started by layout is still waited for before
    // returning.
    if (m_radius < 2) {
        waitForLabels();
        return;
    }
    ChartPolarView2D *view = polarView();
    const bool circle = view->type() == ChartPolarView2D::Circle;
    const QColor background = view->backgroundColor();
    ChartPolarAxisItem *axes[2] = {m_axisXItem, m_axisYItem};
    // Strips are not drawn on a polar view; the hook is called all the same, outside the kept layer.
    for (ChartPolarAxisItem *axis : axes) {
        if (axis)
            axis->paintStrips(painter);
    }
    auto under = [&](ChartPolarOps &ops) {
        if (circle && background.isValid())
            ops.radialFill(view->form()->effectiveFill(), QPointF(m_center), m_radius, background, background);
        for (ChartPolarAxisItem *axis : axes) {
            if (!axis)
                continue;
            axis->interlacedTo(ops);
            axis->gridLinesTo(ops);
            axis->constantLinesTo(ops, true);
        }
    };
    layer(ChartPolarView2DPrivate::UnderSeries)->paint(painter, under);
    // The labels' places may still be worked out beside the series' painting.
    for (GraphicsItem *child : childItems()) {
        // Series and axes may paint while the search runs, but the labels need their final places.
        // The wait after the loop covers the case where the labels container is not among the
        // children.
        if (child == m_labelsItem)
            waitForLabels();
        child->paint(painter);
    }
    waitForLabels();
    for (ChartPolarAxisItem *axis : axes) {
        if (axis)
            axis->paintConstantLines(painter, false);
    }
}

// The layers live in the view's private part rather than in this item, so a kept picture can
// outlast the item. An index out of range, LayerCount included, gives null.
ChartPolarLayer *ChartPolarViewItem::layer(int which) const
{
    ChartPolarView2D *view = polarView();
    return view && which >= 0 && which < ChartPolarView2DPrivate::LayerCount ? &view->vln_d_func()->layers[which]
                                                                             : nullptr;
}

bool ChartPolarViewItem::hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask)
{
    waitForLabels();
    if (m_radius < 2)
        return false;
    // Child items win over the plot area, which is only reported when nothing on top of it was
    // hit.
    if (GraphicsItem::hitTest(point, info, mask))
        return true;
    if (!(mask & ChartHitInfo::HitPlotArea))
        return false;
    const double dx = point.x() - m_center.x(), dy = point.y() - m_center.y();
    // Compares squares to spare the root, and the edge counts as inside: with radius 100, an
    // offset of (60, 80) gives 10000, which is not greater than 10000.
    if (dx * dx + dy * dy > double(m_radius) * m_radius)
        return false;
    info->kind = ChartHitInfo::HitPlotArea;
    return true;
}

void ChartPolarViewItem::paintPolygonOutline(
        QPainter *painter, double radius, const QColor &color, int width, int penStyle)
{
    // Written as a negated comparison so that a NaN radius is turned away along with zero and
    // negative ones.
    if (!m_axisXItem || !(radius > 0) || penStyle == Qt::NoPen)
        return;
    ChartPainter *chartPainter = ChartPainter::painter();
    const QList<ChartPolarAngularTick> &ticks = m_axisXItem->ticks();
    chartPainter->beginAntialiasing(painter);
    // Fewer than three corners enclose no area, so a circle stands in for the polygon.
    if (ticks.size() < 3) {
        chartPainter->drawCircle(painter, QPointF(m_center), radius, color, width);
    } else {
        m_outline.clear();
        // One place more than there are ticks, for the first corner that is repeated below to
        // close the line.
        m_outline.reserve(ticks.size() + 1);
        for (const ChartPolarAngularTick &tick : ticks) {
            const double a = m_axisXItem->angleOf(tick.value);
            m_outline.append(QPointF(m_center.x() + radius * std::cos(a), m_center.y() - radius * std::sin(a)));
        }
        m_outline.append(m_outline.first());
        chartPainter->drawPolyline(painter, m_outline, color, width, Qt::PenStyle(penStyle));
    }
    chartPainter->endAntialiasing(painter);
}

VORLIN_END_NAMESPACE
