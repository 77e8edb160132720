/*
 * Builds, lays out, paints and steers the Cartesian view. createItems() makes the axis, form,
 * series and label items, updateRanges() ties the series to their axes and settles the ranges,
 * layout() divides the rectangle between axis bands and plot, and paint() draws from the
 * rectangles stored there. The view object keeps the axes and settings, which the items read while
 * they work. Replacing an axis, or setting rotation or scroll bars, asks the chart for UpdateView
 * so that new items are built. A drag goes from the view item to the form item and on to the axis
 * items.
 */
#include "ChartView2D.h"
#include "ChartView2D_p.h"
#include "ChartAxis.h"
#include "ChartAxis_p.h"
#include "ChartAxisItem_p.h"
#include "ChartSeries2D.h"
#include "ChartSeries2D_p.h"
#include "ChartTrendDataFormula.h"
#include "series/ChartDataFormula.h"
#include "chart/Chart.h"
#include "chart/ChartViewForm.h"
#include "painter/ChartFillDrawHelper.h"
#include "painter/ChartPainter.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <cmath>

VORLIN_BEGIN_NAMESPACE

ChartViewItem *ChartView2DPrivate::createViewItem(GraphicsItem *parent)
{
    return new Chart2DViewItem(static_cast<ChartView2D *>(vln_q_ptr), parent);
}

// Null until layout() has stored a rectangle. Only a visible axisX is taken off, at the bottom: a
// rectangle 300 high with an axis 40 high leaves 260, while the bands of the other axes stay
// included.
QRect ChartView2DPrivate::viewRect() const
{
    if (boundingRect.isNull())
        return QRect();
    QRect r = boundingRect;
    if (axisX && axisX->isVisible())
        r.setBottom(r.bottom() - axisX->boundingRect().height());
    return r;
}

// Gives an axis the defaults of a secondary one: hidden, on the far side and without grid lines.
// The constructor and forgetAxis() both go through here, so a replacement starts out like the axis
// it replaces.
void ChartView2DPrivate::makeSecondary(ChartAxis *axis, bool horizontal)
{
    axis->vln_d_func()->secondary = true;
    axis->setVisible(false);
    axis->setAlignment(ChartAxis::AlignFar);
    axis->setGridLinesVisible(false);
    if (horizontal)
        axis->setInterlaced(false);
}

// Puts a default axis in the place of one that is going away, because createItems() uses all four
// pointers without a null check. The old axis is only compared by address. The destructor clears
// the pointers beforehand, so its own deletions match no branch and create nothing.
void ChartView2DPrivate::forgetAxis(ChartAxis *axis)
{
    auto *q = static_cast<ChartView2D *>(vln_q_ptr);
    if (axis == axisX) {
        axisX = new ChartAxisX(q);
    } else if (axis == axisY) {
        axisY = new ChartAxisY(q);
    } else if (axis == secondaryAxisX) {
        secondaryAxisX = new ChartAxisX(q);
        makeSecondary(secondaryAxisX, true);
    } else if (axis == secondaryAxisY) {
        secondaryAxisY = new ChartAxisY(q);
        makeSecondary(secondaryAxisY, false);
    } else {
        return;
    }
    // Axis items of the chart's tree point at the deleted axis.
    if (Chart *c = q->chart())
        c->internalUpdate(ChartObject::UpdateView);
}

ChartView2D::ChartView2D(QObject *parent) : ChartView(*new ChartView2DPrivate, parent)
{
    VORLIN_D(ChartView2D);
    d->axisX = new ChartAxisX(this);
    d->axisY = new ChartAxisY(this);
    d->secondaryAxisX = new ChartAxisX(this);
    d->secondaryAxisY = new ChartAxisY(this);
    ChartView2DPrivate::makeSecondary(d->secondaryAxisX, true);
    ChartView2DPrivate::makeSecondary(d->secondaryAxisY, false);
}

ChartView2D::~ChartView2D()
{
    VORLIN_D(ChartView2D);
    // Series go first: their items and ranges refer to the axes.
    clearSeries();
    // Unlisted before they go, so that their deletion is not taken for the application's.
    const ChartAxis *axes[] = {d->axisX, d->axisY, d->secondaryAxisX, d->secondaryAxisY};
    d->axisX = d->axisY = d->secondaryAxisX = d->secondaryAxisY = nullptr;
    for (const ChartAxis *axis : axes)
        delete axis;
}

ChartAxis *ChartView2D::axisX() const
{
    return vln_d_func()->axisX;
}
ChartAxis *ChartView2D::axisY() const
{
    return vln_d_func()->axisY;
}
ChartAxis *ChartView2D::secondaryAxisX() const
{
    return vln_d_func()->secondaryAxisX;
}
ChartAxis *ChartView2D::secondaryAxisY() const
{
    return vln_d_func()->secondaryAxisY;
}

// The pointers are null once the destructor has cleared them, hence the test before axisID() is
// read. An id that no axis has gives null.
ChartAxis *ChartView2D::axis(unsigned int id) const
{
    const ChartView2DPrivate *d = vln_d_func();
    for (ChartAxis *a : {d->axisX, d->axisY, d->secondaryAxisX, d->secondaryAxisY}) {
        if (a && unsigned(a->axisID()) == id)
            return a;
    }
    return nullptr;
}

bool ChartView2D::isRotated() const
{
    return vln_d_func()->rotated;
}

void ChartView2D::setRotated(bool rotated)
{
    vln_d_func()->rotated = rotated;
    if (Chart *c = chart())
        c->internalUpdate(ChartObject::UpdateView);
}

bool ChartView2D::isZoomEnabled() const
{
    return vln_d_func()->zoomEnabled;
}

// Stored without an update, unlike the scroll bar setting: Chart2DViewItem::wheelEvent() reads the
// flag when the wheel turns.
void ChartView2D::setZoomEnabled(bool enabled)
{
    vln_d_func()->zoomEnabled = enabled;
}

bool ChartView2D::isScrollBarEnabled() const
{
    return vln_d_func()->scrollBarEnabled;
}

void ChartView2D::setScrollBarEnabled(bool enabled)
{
    vln_d_func()->scrollBarEnabled = enabled;
    if (Chart *c = chart())
        c->internalUpdate(ChartObject::UpdateView);
}

QRect ChartView2D::boundingRect() const
{
    return vln_d_func()->boundingRect;
}

// Copies the rectangle the item already has. A null item leaves the stored one as it was.
void ChartView2D::updateLayout(ChartViewItem *item, const QRect &rect)
{
    Q_UNUSED(rect);
    if (item)
        vln_d_func()->boundingRect = item->boundingRect();
}

ChartViewFormItem::ChartViewFormItem(ChartViewForm *form, QObject *parent) : GraphicsItem(parent), m_form(form) { }

// Climbs two levels, because createItems() puts the form item into a container below the view
// item. With any other parent chain the list is empty, so the plot is drawn without axis
// decorations and cannot be dragged.
QList<Chart2DViewAxisItem *> ChartViewFormItem::axisItems() const
{
    // form item -> form container -> view item
    GraphicsItem *container = parentItem();
    auto *viewItem = container ? qobject_cast<Chart2DViewItem *>(container->parentItem()) : nullptr;
    return viewItem ? viewItem->axisItems() : QList<Chart2DViewAxisItem *>();
}

// Draws from back to front, and finishes each kind of decoration for all axes before the next kind
// begins. Looping over the axes just once would let the strips of a later axis cover the grid
// lines of an earlier one.
void ChartViewFormItem::paint(QPainter *painter)
{
    const QRect p = m_plotRect;
    if (p.isEmpty())
        return;
    // QRect::right() is left() + width() - 1, so the area is built from width() and height() to
    // include the last column and row: pixels 10 to 109 become 100 wide.
    const QRectF area(p.left(), p.top(), p.width(), p.height());
    Chart *chart = m_form->view() ? m_form->view()->chart() : nullptr;
    // A transparent chart leaves the plot unfilled as well. Otherwise a set brush wins over the
    // form's colour, and the fill helper's own background comes last.
    if (!chart || !chart->transparentBackground()) {
        const QBrush brush = m_form->backgroundBrush();
        if (brush.style() != Qt::NoBrush) {
            ChartPainter::painter()->fillRectWithBrush(painter, area, brush, 0, 0);
        } else {
            ChartFillDrawHelper *fill = m_form->effectiveFill();
            if (m_form->backgroundColor().isValid())
                fill->fillRect(painter, area, m_form->backgroundColor(), m_form->backgroundColor(), 0, 0);
            else
                fill->fillBackground(painter, area, 0, 0);
        }
    }
    ChartPainter::painter()->drawRectFrame(painter, area, m_form->borderColor(), 1, 0, 0);

    const QList<Chart2DViewAxisItem *> axes = axisItems();
    for (Chart2DViewAxisItem *axis : axes)
        paintInterlaced(painter, axis);
    for (Chart2DViewAxisItem *axis : axes)
        paintStrips(painter, axis);
    for (Chart2DViewAxisItem *axis : axes)
        paintGridLines(painter, axis);
    for (Chart2DViewAxisItem *axis : axes)
        paintConstantLines(painter, axis, true);
    if (m_seriesContainer) {
        // The clip keeps series from running over the axes when their points lie outside the plot.
        // The container is painted from here, and not through GraphicsItem::paint(), because it
        // needs this clip and its place between the two sets of constant lines.
        painter->save();
        painter->setClipRect(p, Qt::ReplaceClip);
        m_seriesContainer->paint(painter);
        painter->restore();
    }
    for (Chart2DViewAxisItem *axis : axes)
        paintConstantLines(painter, axis, false);
}

void ChartViewFormItem::paintGridLines(QPainter *painter, Chart2DViewAxisItem *axisItem)
{
    axisItem->paintGridLines(painter, m_plotRect);
}

void ChartViewFormItem::paintInterlaced(QPainter *painter, Chart2DViewAxisItem *axisItem)
{
    axisItem->paintInterlaced(painter, m_plotRect);
}

void ChartViewFormItem::paintConstantLines(QPainter *painter, Chart2DViewAxisItem *axisItem, bool behind)
{
    axisItem->paintConstantLines(painter, m_plotRect, behind);
}

void ChartViewFormItem::paintStrips(QPainter *painter, Chart2DViewAxisItem *axisItem)
{
    axisItem->paintStrips(painter, m_plotRect);
}

// An axis can scroll when its view shows less than its whole range and the view has scroll bars
// enabled. With a range of 0 to 100, a view of 20 to 50 differs by 20 at the low end and scrolls.
// A view of -5 to 105 is first cut to 0 to 100 and counts as whole. The tolerance of 1e-6 absorbs
// rounding left by earlier range arithmetic.
static bool scrollable(const ChartAxis *axis)
{
    const ChartAxisRange *r = axis->range();
    if (r->viewAutoRange)
        return false;
    const bool whole = std::fabs(qMax(r->min, r->viewMin) - r->min) < 1e-6
            && std::fabs(qMin(r->viewMax, r->max) - r->max) < 1e-6;
    auto *view = qobject_cast<ChartView2D *>(axis->view());
    return !whole && view && view->isScrollBarEnabled();
}

bool ChartViewFormItem::anyAxisScrollable() const
{
    for (Chart2DViewAxisItem *axis : axisItems()) {
        if (scrollable(axis->axis()))
            return true;
    }
    return false;
}

// std::round() takes halves away from zero, so 10.5 gives 11 and -0.5 gives -1.
static QPoint roundedPoint(const QPointF &p)
{
    return QPoint(int(std::round(p.x())), int(std::round(p.y())));
}

// Starts a drag only if some axis can move. The position stored here is the base for the first
// difference in mouseMoveEvent().
void ChartViewFormItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !anyAxisScrollable())
        return;
    m_dragging = true;
    m_lastMousePos = roundedPoint(event->position());
    if (Chart *chart = m_form->view() ? m_form->view()->chart() : nullptr)
        chart->setCursor(QCursor(Qt::OpenHandCursor));
}

void ChartViewFormItem::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    if (Chart *chart = m_form->view() ? m_form->view()->chart() : nullptr)
        chart->unsetCursor();
}

void ChartViewFormItem::mouseMoveEvent(QMouseEvent *event)
{
    Chart *chart = m_form->view() ? m_form->view()->chart() : nullptr;
    if (!chart)
        return;
    const QPoint pos = roundedPoint(event->position());
    // The outermost pixel on each side does not count as plot. Leaving the area ends neither the
    // drag nor its base position: a drag last seen at x = 100 that comes back at x = 140 scrolls
    // by 40 in one step.
    if (!m_plotRect.adjusted(1, 1, -1, -1).contains(pos)) {
        chart->unsetCursor();
        return;
    }
    if (anyAxisScrollable())
        chart->setCursor(QCursor(Qt::PointingHandCursor));
    if (!m_dragging)
        return;
    // Differences are taken from the previous event, not from the press, so the base must move
    // along before the axes scroll. Each axis item gets both components.
    const int dx = pos.x() - m_lastMousePos.x();
    const int dy = pos.y() - m_lastMousePos.y();
    m_lastMousePos = pos;
    for (Chart2DViewAxisItem *axis : axisItems()) {
        chart->setCursor(QCursor(Qt::OpenHandCursor));
        axis->scrollBy(dx, dy);
    }
}

Chart2DViewItem::Chart2DViewItem(ChartView2D *view, QObject *parent) : ChartViewItem(view, parent) { }

ChartView2D *Chart2DViewItem::view2D() const
{
    return static_cast<ChartView2D *>(m_view);
}

// Empty until createItems() has run. The order is that of the container's children, and layout()
// nests the bands by it.
QList<Chart2DViewAxisItem *> Chart2DViewItem::axisItems() const
{
    QList<Chart2DViewAxisItem *> result;
    if (!m_axesContainer)
        return result;
    for (GraphicsItem *child : m_axesContainer->childItems()) {
        if (auto *axis = qobject_cast<Chart2DViewAxisItem *>(child))
            result.append(axis);
    }
    return result;
}

Chart2DViewAxisItem *Chart2DViewItem::axisItemOf(const ChartAxis *axis) const
{
    for (Chart2DViewAxisItem *item : axisItems()) {
        if (item->axis() == axis)
            return item;
    }
    return nullptr;
}

// Builds the item tree that the other methods work on. An axis whose createItem() returns null
// simply has no item, which is why the rest of the class loops over axisItems() instead of the
// four axes.
void Chart2DViewItem::createItems()
{
    ChartViewItem::createItems();
    auto *formContainer = new GraphicsItem(this);
    m_axesContainer = new GraphicsItem(this);
    ChartView2D *view = view2D();
    for (ChartAxis *axis : {view->axisX(), view->secondaryAxisX(), view->axisY(), view->secondaryAxisY()}) {
        if (ChartAxisItem *item = axis->vln_d_func()->createItem(m_axesContainer))
            item->initItem();
    }
    // A form may supply an item type of its own. If the result is not a ChartViewFormItem, the
    // plain one is used, so m_formItem is set from here on.
    m_formItem = qobject_cast<ChartViewFormItem *>(view->form()->createItem(formContainer));
    if (!m_formItem)
        m_formItem = new ChartViewFormItem(view->form(), formContainer);
    m_seriesItem = new GraphicsItem(m_formItem);
    m_formItem->setSeriesContainer(m_seriesItem);
    m_labelsItem = new GraphicsItem(this);
}

// The order of the steps matters: series prepare their ranges, are attached to axes, the axes
// compute from what is attached, trends override the result, and points are sorted last. Hidden
// series are prepared and sorted but not attached, so they do not reach an axis through its list.
void Chart2DViewItem::updateRanges()
{
    if (!m_seriesItem)
        return;
    QList<Chart2DViewSeriesItem *> seriesItems;
    for (GraphicsItem *child : m_seriesItem->childItems()) {
        if (auto *item = qobject_cast<Chart2DViewSeriesItem *>(child))
            seriesItems.append(item);
    }
    for (Chart2DViewSeriesItem *item : std::as_const(seriesItems))
        item->prepareRanges();
    const QList<Chart2DViewAxisItem *> axes = axisItems();
    for (Chart2DViewAxisItem *axisItem : axes) {
        ChartAxis *axis = axisItem->axis();
        for (Chart2DViewSeriesItem *item : std::as_const(seriesItems)) {
            auto *series = qobject_cast<ChartSeries2D *>(item->series());
            if (!series || !series->isVisible())
                continue;
            // A series gets one axis of each direction, chosen by its two secondary flags. One
            // that is secondary for Y only is attached to axisX and secondaryAxisY.
            if (!axis->isValuesAxis()) {
                if (axis->isSecondary() != series->isSecondaryAxisX())
                    continue;
                axisItem->seriesItems().append(item);
                item->setAxisItemX(axisItem);
            } else {
                if (axis->isSecondary() != series->isSecondaryAxisY())
                    continue;
                axisItem->seriesItems().append(item);
                item->setAxisItemY(axisItem);
            }
        }
    }
    // Needs a loop of its own, because updateRange() is handed the axis item and must find its
    // list of series complete.
    for (Chart2DViewAxisItem *axisItem : axes) {
        axisItem->axis()->updateRange(axisItem);
        axisItem->addLegendEntries();
    }
    // A trend drawn over a range of its own sets the argument axis to that range.
    for (ChartSeries *series : view2D()->series()) {
        if (auto *trend = series ? qobject_cast<ChartTrendDataFormula *>(series->dataFormula()) : nullptr)
            trend->applyTrendRange();
    }
    for (Chart2DViewSeriesItem *item : std::as_const(seriesItems))
        item->sortPoints();
}

// Returns -1 when there are no axis items, which a caller can tell from a measured extent of 0.
int Chart2DViewItem::maxAxisExtent()
{
    const QList<Chart2DViewAxisItem *> axes = axisItems();
    if (axes.isEmpty())
        return -1;
    int extent = -1;
    for (Chart2DViewAxisItem *axis : axes)
        extent = qMax(extent, axis->labelsAndTitleExtent());
    return extent;
}

// Records how far a label sticks out of m_rect on each side, in the order left, top, right,
// bottom, and keeps the largest value. With m_rect starting at x = 50, a label at 42.7 gives 50 -
// 42 = 8, and a later one at 47 gives 3 and changes nothing. layout() turns these margins into
// free space on its next pass.
void Chart2DViewItem::reportLabelRect(const QRectF &l)
{
    const QRect &r = m_rect;
    if (l.left() < r.left())
        m_labelMargins[0] = qMax(m_labelMargins[0], r.left() - int(l.left()));
    if (l.top() < r.top())
        m_labelMargins[1] = qMax(m_labelMargins[1], r.top() - int(l.top()));
    if (l.left() + l.width() > r.right())
        m_labelMargins[2] = qMax(m_labelMargins[2], int(l.left() + l.width()) - r.right());
    if (l.top() + l.height() > r.bottom())
        m_labelMargins[3] = qMax(m_labelMargins[3], int(l.top() + l.height()) - r.bottom());
}

// Runs at most twice. The first pass lays out everything and gathers label overhang; if there is
// any, the second pass repeats the work in a rectangle reduced by it. A label 12 pixels beyond the
// left edge thus moves the left side in by 12. Overhang still reported in the second pass is
// accepted, so the loop cannot go on.
void Chart2DViewItem::layout(const QRect &rect, int axisExtent)
{
    layoutTitleItems(rect, m_titlesItem);
    const QRect r0 = rect;
    const QList<Chart2DViewAxisItem *> axes = axisItems();
    for (int pass = 0; pass < 2; ++pass) {
        const QRect r(QPoint(r0.left() + m_labelMargins[0], r0.top() + m_labelMargins[1]),
                QPoint(r0.right() - m_labelMargins[2], r0.bottom() - m_labelMargins[3]));
        m_rect = r;
        // The margins are used up by r above and cleared, so that after the labels are laid out
        // they hold just what this pass reported.
        for (int &margin : m_labelMargins)
            margin = 0;
        view2D()->vln_d_func()->boundingRect = r;

        QRect inner = r;
        for (Chart2DViewAxisItem *axis : axes) {
            // Each axis is measured against the space left by the axes before it. Hidden axes are
            // measured too, but take nothing from inner.
            axis->calcSize(inner, axisExtent);
            const int b = axis->bandSize();
            if (!axis->axis()->isVisible())
                continue;
            const bool far = axis->axis()->alignment() != ChartAxis::AlignNear;
            // Bands on the same side are kept 10 pixels apart, with no gap before the first. Two
            // near vertical axes with bands of 30 and 25 move the left side from 0 to 30 and then
            // to 30 + 10 + 25 = 65.
            if (axis->isVertical()) {
                if (!far)
                    inner.setLeft((inner.left() == r.left() ? inner.left() : inner.left() + 10) + b);
                else
                    inner.setRight((inner.right() == r.right() ? inner.right() : inner.right() - 10) - b);
            } else {
                if (!far)
                    inner.setBottom((inner.bottom() == r.bottom() ? inner.bottom() : inner.bottom() - 10) - b);
                else
                    inner.setTop((inner.top() == r.top() ? inner.top() : inner.top() + 10) + b);
            }
        }

        QRect c = r;
        // Bands are placed from the outer edge inwards, last axis first, so the first axis ends up
        // next to the plot. This must follow the loop above, because each band is as long as the
        // final inner rectangle. With the bands of 30 and 25, the second covers 0 to 25, the first
        // 35 to 65, and c starts at 65 just as inner does.
        for (int i = int(axes.size()) - 1; i >= 0; --i) {
            Chart2DViewAxisItem *axis = axes.at(i);
            const int b = axis->bandSize();
            const bool far = axis->axis()->alignment() != ChartAxis::AlignNear;
            QRect band;
            if (axis->isVertical()) {
                if (!far) {
                    if (c.left() != r.left())
                        c.setLeft(c.left() + 10);
                    // A near band includes the pixel at which the remaining area begins, so a size
                    // of 30 covers 0 to 30. A far band stops short of it: from a right edge of 499
                    // it covers 470 to 499 and leaves 469.
                    band = QRect(QPoint(c.left(), inner.top()), QPoint(c.left() + b, inner.bottom()));
                    c.setLeft(c.left() + b);
                } else {
                    if (c.right() != r.right())
                        c.setRight(c.right() - 10);
                    band = QRect(QPoint(c.right() - b + 1, inner.top()), QPoint(c.right(), inner.bottom()));
                    c.setRight(c.right() - b);
                }
            } else {
                if (!far) {
                    if (c.bottom() != r.bottom())
                        c.setBottom(c.bottom() - 10);
                    band = QRect(QPoint(inner.left(), c.bottom() - b), QPoint(inner.right(), c.bottom()));
                    c.setBottom(c.bottom() - b);
                } else {
                    if (c.top() != r.top())
                        c.setTop(c.top() + 10);
                    band = QRect(QPoint(inner.left(), c.top()), QPoint(inner.right(), c.top() + b - 1));
                    c.setTop(c.top() + b);
                }
            }
            axis->setRect(band);
        }
        // Raised by one pixel, so that the last plot row lies directly above a near horizontal
        // band, whose first row is c.bottom().
        if (m_formItem)
            m_formItem->setPlotRect(QRect(QPoint(c.left(), c.top() - 1), QPoint(c.right(), c.bottom() - 1)));
        // No room is left for a plot, so series and labels are not laid out. The plot rectangle
        // stored above is then empty, and paint() draws nothing.
        if (c.right() + 1 - c.left() <= 0 || c.bottom() + 1 - c.top() <= 0)
            return;

        if (m_seriesItem)
            layoutSeries();
        if (m_labelsItem) {
            // Labels of one series share their axes, plot and settings: each series item keeps them for the pass.
            QList<Chart2DViewSeriesItem *> seriesItems;
            // Each series item that begins a label pass is remembered, so that exactly those end
            // it once the labels are laid out.
            if (m_seriesItem) {
                for (GraphicsItem *child : m_seriesItem->childItems()) {
                    if (auto *seriesItem = qobject_cast<Chart2DViewSeriesItem *>(child)) {
                        seriesItem->beginLabelPass();
                        seriesItems.append(seriesItem);
                    }
                }
            }
            for (GraphicsItem *child : m_labelsItem->childItems()) {
                if (ChartSeriesLabelItem *label = child->seriesLabelItem())
                    label->layout();
            }
            for (Chart2DViewSeriesItem *seriesItem : seriesItems)
                seriesItem->endLabelPass();
        }
        const bool none = !m_labelMargins[0] && !m_labelMargins[1] && !m_labelMargins[2] && !m_labelMargins[3];
        // A second pass lays every label out afresh, so the first pass's resolution would decide nothing.
        if (!none && pass == 0)
            continue;
        // Moved labels stay inside the view's share of the chart, where nothing cuts them off.
        setLabelArea(r0);
        resolveLabelOverlaps();
        return;
    }
}

// The same test that made layout() stop early: without a plot the series and label items may hold
// positions from an earlier size.
void Chart2DViewItem::paint(QPainter *painter)
{
    if (!m_formItem || m_formItem->plotRect().isEmpty())
        return;
    GraphicsItem::paint(painter);
}

// Child items come first, and the plot area is the fallback. Within it the hit is reported
// together with the axes that belong to the point, index1 for the argument axis and index2 for the
// values axis.
bool Chart2DViewItem::hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask)
{
    if (GraphicsItem::hitTest(point, info, mask))
        return true;
    if (!m_rect.contains(point) || !(mask & ChartHitInfo::HitPlotArea))
        return false;
    info->kind = ChartHitInfo::HitPlotArea;
    for (Chart2DViewAxisItem *axisItem : axisItems()) {
        // The axis item writes into a scratch object, so a miss cannot disturb the kind already
        // set in info.
        ChartHitInfo fresh;
        fresh.kind = 0;
        if (axisItem->hitTest(point, &fresh, mask)) {
            info->kind = fresh.kind;
            info->index1 = fresh.index1;
            info->index2 = fresh.index2;
            return true;
        }
        const QRect band = axisItem->rect();
        // Only the coordinate along the axis is compared: a point anywhere in the plot matches a
        // vertical axis if its y lies within the band's height. The first matching axis decides.
        const bool inStrip = axisItem->isVertical() ? point.y() >= band.top() && point.y() <= band.bottom()
                                                    : point.x() >= band.left() && point.x() <= band.right();
        if (inStrip) {
            ChartAxis *axis = axisItem->axis();
            ChartAxis *other = axis->perpendecularAxis();
            const int own = axis->axisID();
            // -1 stands for an axis without a perpendicular one.
            const int otherId = other ? other->axisID() : -1;
            info->index1 = axis->isValuesAxis() ? otherId : own;
            info->index2 = axis->isValuesAxis() ? own : otherId;
            return true;
        }
    }
    return true;
}

// A press in the plot starts a drag there; elsewhere it goes to the first axis whose band contains
// it. With scroll bars switched off, neither happens.
void Chart2DViewItem::mousePressEvent(QMouseEvent *event)
{
    if (!view2D()->isScrollBarEnabled() || !m_formItem)
        return;
    const QPoint pos = roundedPoint(event->position());
    if (m_formItem->plotRect().contains(pos)) {
        m_formItem->mousePressEvent(event);
        return;
    }
    for (Chart2DViewAxisItem *axis : axisItems()) {
        if (axis->rect().contains(pos)) {
            axis->mousePressEvent(event);
            return;
        }
    }
}

// Zooming needs the pointer inside the plot, and then every axis item gets the event.
void Chart2DViewItem::wheelEvent(QWheelEvent *event)
{
    if (!view2D()->isZoomEnabled() || !m_formItem)
        return;
    if (!m_formItem->plotRect().contains(roundedPoint(event->position())))
        return;
    for (Chart2DViewAxisItem *axis : axisItems())
        axis->wheelEvent(event);
}

VORLIN_END_NAMESPACE
