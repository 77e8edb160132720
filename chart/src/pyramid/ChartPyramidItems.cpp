/*
 * Lays out, paints and hit-tests a pyramid body and its labels. Layout starts in the view item:
 * calculateRect() sizes the body, gives each part a height, stacks the parts from the apex down
 * and merges parts under a pixel into runs that one of them draws. Painting and hit testing then
 * follow an order cached from that layout. While painting, a part records whether its body had an
 * area; label painting and hit tests read that record, so both need the parts painted first. The
 * series item also holds the glyph table its labels share.
 */
#include "ChartPyramidSeries_p.h"
#include "bodies/ChartBodyPainter_p.h"
#include "chart/Chart.h"
#include "chart/ChartBorder.h"
#include "data/ChartDataPoint.h"
#include "data/ChartDataTable_p.h"
#include "data/ChartShareTotal_p.h"
#include "painter/ChartFillDrawHelper.h"
#include "painter/ChartDirectBlend_p.h"
#include "painter/ChartPainter.h"
#include "painter/ChartThinStroke_p.h"
#include "title/ChartGlyphTable_p.h"
#include "title/ChartTextPainter_p.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

VORLIN_BEGIN_NAMESPACE

bool vln_chartReportPointHit(const ChartDataPoint *point, ChartHitInfo *info)
{
    ChartSeries *series = point ? point->series() : nullptr;
    ChartView *view = series ? series->view() : nullptr;
    Chart *chart = view ? view->chart() : nullptr;
    // Nothing is written to info unless the whole chain from point to chart exists, so after false
    // the caller still has its old contents. On success index1 is the place of the series in the
    // chart's list and index2 the point's index.
    if (!chart || !info)
        return false;
    info->kind = ChartHitInfo::HitDataPoint;
    info->index1 = int(chart->series().indexOf(series));
    info->index2 = point->index();
    return true;
}

// View item

ChartPyramidViewItem::ChartPyramidViewItem(ChartView *view, QObject *parent) : ChartViewItem(view, parent)
{
    m_seriesItem = new GraphicsItem(this);
    m_labelsItem = new GraphicsItem(this);
}

void ChartPyramidViewItem::layoutSeries()
{
    if (count() == 0 || !m_seriesItem)
        return;
    for (GraphicsItem *child : m_seriesItem->childItems()) {
        auto *series = qobject_cast<ChartPyramidSeriesItem *>(child);
        if (!series)
            continue;
        // The parts must be placed before the labels are laid out, because a label takes its
        // position from its part's rectangle. With several series the labels are laid out again
        // after each one, and the last pass sees all of them placed.
        series->calculateRect(boundingRect());
        if (m_labelsItem) {
            for (GraphicsItem *label : m_labelsItem->childItems()) {
                if (auto *item = qobject_cast<ChartSeriesLabelItem *>(label))
                    item->layout();
            }
        }
    }
}

// Series item

ChartPyramidSeriesItem::ChartPyramidSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
    : ChartSeriesItem(table, viewItem)
{ }

ChartPyramidSeries *ChartPyramidSeriesItem::pyramidSeries() const
{
    return qobject_cast<ChartPyramidSeries *>(series());
}

ChartSeriesPointItem *ChartPyramidSeriesItem::createPointItem(ChartDataPoint *point, GraphicsItem *parent)
{
    // The static_casts of m_pointsItem's children throughout this class rest on this type; another
    // kind of point item here would break them.
    return new ChartPyramidSeriesPartItem(point, parent);
}

void ChartPyramidSeriesItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    // The series entry shows no symbol.
    Q_UNUSED(painter);
    Q_UNUSED(rect);
}

void ChartPyramidSeriesItem::paintingOrder(QList<ChartPyramidSeriesPartItem *> &parts) const
{
    parts = paintingOrder();
}

ChartGlyphTable *ChartPyramidSeriesItem::labelGlyphs(const QFont &font) const
{
    // The table is fetched again only when the font changes. The cached drawing answer belongs to
    // the old table, so m_glyphsPainter is reset to make labelGlyphsDrawWith() ask once more. The
    // raw pointer returned is held by m_labelGlyphs, and a later call with another font may end
    // it.
    if (!m_labelGlyphs || m_labelGlyphs->font() != font) {
        m_labelGlyphs = ChartGlyphTable::shared(font);
        m_glyphsPainter = nullptr;
    }
    return m_labelGlyphs.get();
}

bool ChartPyramidSeriesItem::labelGlyphsDrawWith(QPainter *painter) const
{
    // The painter's font is the label font, resolved for its device: one answer for every label of a paint (the
    // series paint forgets it), the move asked each time. A widget's resolution is a look for its screen.
    const QPaintDevice *device = painter->device();
    if (painter != m_glyphsPainter || device != m_glyphsDevice) {
        m_glyphsPainter = painter;
        m_glyphsDevice = device;
        m_glyphsDraw = m_labelGlyphs && m_labelGlyphs->drawsWith(painter);
    }
    // Glyphs are placed on whole pixels only, so the transform may be no more than a move by whole
    // numbers. A shift of 12.0 passes, while 12.5 fails because its floor is 12, and the label
    // then goes through drawText().
    const QTransform &t = painter->deviceTransform();
    return m_glyphsDraw && t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx())
            && t.dy() == std::floor(t.dy());
}

const QList<ChartPyramidSeriesPartItem *> &ChartPyramidSeriesItem::paintingOrder() const
{
    // Kept from one layout to the next: each hit test of a mouse move asks for it.
    const qsizetype count = m_pointsItem ? m_pointsItem->count() : 0;
    // markThinRuns() clears m_orderValid after a layout, and a changed number of points also
    // forces a rebuild. The result is a reference to the cache itself, so the next rebuild changes
    // it for whoever still holds it.
    if (m_orderValid && m_order.size() == count)
        return m_order;
    m_order.clear();
    m_drawnOrder.clear();
    m_orderValid = true;
    if (!m_pointsItem)
        return m_order;
    m_order.reserve(count);
    for (GraphicsItem *child : m_pointsItem->childItems())
        m_order.append(static_cast<ChartPyramidSeriesPartItem *>(child));
    // Lowest part first, the one nearest the apex last: tops of 50, 0 and 20 come out as 50, 20,
    // 0. A part is thus painted over the top face of the one below it. Equal tops keep their child
    // order.
    std::stable_sort(m_order.begin(), m_order.end(),
            [](const ChartPyramidSeriesPartItem *a, const ChartPyramidSeriesPartItem *b) {
                return a->partRect().top() > b->partRect().top();
            });
    m_drawnOrder.clear();
    // This subset leaves out the parts whose run is drawn by another part. It depends on the flags
    // set by markThinRuns() and is refreshed together with m_order, so the two lists agree.
    for (ChartPyramidSeriesPartItem *part : std::as_const(m_order)) {
        if (part->isDrawn())
            m_drawnOrder.append(part);
    }
    return m_order;
}

void ChartPyramidSeriesItem::paint(QPainter *painter)
{
    ChartPainter *chartPainter = ChartPainter::painter();
    // A new painter can sit at the address of an earlier one, so comparing pointers across paints
    // would prove nothing. Forgetting the painter here forces a fresh answer for this paint.
    m_glyphsPainter = nullptr;
    chartPainter->beginAntialiasing(painter);
    const QList<ChartPyramidSeriesPartItem *> parts = paintingOrder();
    // Labels inside their parts with nothing behind their text: the parts' edges stop at their boxes.
    QList<QRectF> gaps;
    ChartPyramidSeries *series = pyramidSeries();
    ChartPyramidSeriesLabel *label = series ? series->label() : nullptr;
    // The boxes have to be collected before any part is painted, since they decide where the
    // parts' edges stop. A label with an opaque background hides the edges by itself and needs no
    // gaps.
    if (m_labelsItem && label && ChartPyramidSeriesLabelItem::seeThrough(label) && !chartPainter->isShadowMode()) {
        for (GraphicsItem *child : m_labelsItem->childItems()) {
            // The series' own label makes pyramid label items only.
            ChartSeriesLabelItem *item = child->seriesLabelItem();
            QRectF box;
            if (item && item->label() == label && item->pointItem() && item->pointItem()->seriesItem() == this
                    && static_cast<ChartPyramidSeriesLabelItem *>(item)->seeThroughBox(&box))
                gaps.append(box);
        }
    }
    // A named object on purpose: it lives to the end of the function and so spans the painting of
    // all the parts below. As a temporary it would be gone before the first one.
    const ChartBodyPainter::OutlineGaps outlineGaps(painter, gaps);
    for (GraphicsItem *child : childItems()) {
        // The children keep their own order, except that the points item is replaced by its parts
        // in painting order, which can differ from the order of the data.
        if (child != m_pointsItem) {
            child->paint(painter);
            continue;
        }
        for (ChartPyramidSeriesPartItem *part : std::as_const(parts))
            part->paint(painter);
    }
    chartPainter->endAntialiasing(painter);
}

bool ChartPyramidSeriesItem::hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask)
{
    if (!(mask & ChartHitInfo::HitDataPoint))
        return false;
    // The part painted last at the point is the one seen there; of a run only the part that draws it is asked.
    (void)paintingOrder();
    // The call above is made for its side effect: it brings m_drawnOrder up to date before the
    // list is read here. The loop runs backwards because the list is in painting order.
    const QList<ChartPyramidSeriesPartItem *> &parts = m_drawnOrder;
    for (qsizetype i = parts.size() - 1; i >= 0; --i) {
        if (parts.at(i)->hitTest(point, info, mask))
            return true;
    }
    return false;
}

// Returns the rectangle for the body and, as side effects, stores the widest and highest label
// size, the gap really used in m_gap and a height in every part. calculateRect() relies on all of
// these, so it must call this first.
QRectF ChartPyramidSeriesItem::measure(const QRect &cell)
{
    const double x = cell.left(), y = cell.top(), w = cell.width(), h = cell.height();
    ChartPyramidSeries *series = pyramidSeries();
    ChartPyramidSeriesLabel *label = series ? series->label() : nullptr;
    int n = 0;
    m_labelWidth = m_labelHeight = 0;
    const int parts = m_pointsItem ? m_pointsItem->count() : 0;
    auto valueAt = [this](int i) {
        const ChartDataPoint *point = static_cast<ChartPyramidSeriesPartItem *>(m_pointsItem->at(i))->point();
        return point ? point->valueY() : 0.0;
    };
    const ChartShareTotal total(parts, valueAt);
    // The widest label only moves the body when labels are shown beside it.
    const bool measureLabels = label && label->isVisible();
    for (int i = 0; i < parts; ++i) {
        auto *part = static_cast<ChartPyramidSeriesPartItem *>(m_pointsItem->at(i));
        if (!vln_chartIsShareValue(valueAt(i)))
            continue;
        ++n;
        if (measureLabels) {
            const QSizeF size = labelGlyphs(label->font())->measure(label->pointLabel(part->point(), -1));
            m_labelWidth = qMax(m_labelWidth, size.width());
            m_labelHeight = qMax(m_labelHeight, size.height());
        }
    }
    const bool visible = label && label->isVisible();
    const int position = visible ? label->position() : -1;
    // Margins of 3% at the sides and 5% above and below: a cell of 200 by 100 at the origin gives
    // 6, 5, 188, 90. Labels beside the body take their widest text plus 15 more from their side;
    // other visible labels lie on the body, which then fills the cell. The budget stays equal to
    // the rectangle's height in each case.
    QRectF r(x + 3 * w / 100, y + 5 * h / 100, w - 6 * w / 100, h - 10 * h / 100);
    double budget = h - 10 * h / 100;
    if (position == ChartPyramidSeriesLabel::PyramidLabelLeft) {
        r.setLeft(r.left() + 15 + m_labelWidth);
    } else if (position == ChartPyramidSeriesLabel::PyramidLabelRight) {
        r.setWidth(r.width() - 15 - m_labelWidth);
    } else if (visible) {
        r = QRectF(x, y, w, h);
        budget = h;
    }

    int gap = series ? series->gapSize() : 0;
    double space = budget - (n - 1) * double(gap);
    // The gaps alone would use more than the height, so they shrink to leave about two pixels for
    // each part. With a budget of 100, 11 parts and a gap of 20, space is -100; the gap becomes
    // trunc(100 - 20) / 10 = 8 and the parts share the remaining 20. The series' own gap setting
    // is not changed.
    if (space < 0) {
        // With one part or none there is no gap to shrink.
        // More parts than pixels would make the gap negative and stack the parts above the apex, each then drawn
        // from it: the gap stops at nothing.
        gap = n > 1 ? int(qMax(0.0, std::trunc(budget - 2.0 * (n - 1)) / (n - 1))) : 0;
        space = budget - double(gap) * (n - 1);
    }
    m_gap = gap;
    for (int i = 0; i < parts; ++i) {
        auto *part = static_cast<ChartPyramidSeriesPartItem *>(m_pointsItem->at(i));
        // A total under 1e-6 counts as nothing and gives every part a height of 0 instead of a
        // share of almost zero. Otherwise a fraction of 0.25 with a space of 80 gives 20. Heights
        // stay fractional; only calculateRect() cuts to whole pixels.
        const double height = total.total() < 1e-6 ? 0.0 : total.fraction(valueAt(i)) * space;
        part->setHeight(height);
    }
    return r;
}

void ChartPyramidSeriesItem::orderedParts(QList<ChartPyramidSeriesPartItem *> &ordered) const
{
    ordered.clear();
    if (!m_pointsItem)
        return;
    // Each part in turn goes before the first one at least as high: by height, equal ones latest first. A stable
    // sort of the parts taken from the last gives that order without the insertions' square cost.
    const QList<GraphicsItem *> children = m_pointsItem->childItems();
    ordered.reserve(children.size());
    for (qsizetype i = children.size() - 1; i >= 0; --i)
        ordered.append(static_cast<ChartPyramidSeriesPartItem *>(children.at(i)));
    // With heights A 5, B 3 and C 5 the list starts as C, B, A and ends as B, C, A. The smallest
    // part therefore lands at the apex, and the sort has to be stable for C to stay before A.
    std::stable_sort(ordered.begin(), ordered.end(),
            [](const ChartPyramidSeriesPartItem *a, const ChartPyramidSeriesPartItem *b) {
                return a->partHeight() < b->partHeight();
            });
}

void ChartPyramidSeriesItem::calculateRect(const QRect &cell)
{
    const QRectF body = measure(cell);
    QList<ChartPyramidSeriesPartItem *> ordered;
    orderedParts(ordered);
    double s = 0;
    for (ChartPyramidSeriesPartItem *part : std::as_const(ordered)) {
        // Only the placed edges are truncated; s keeps its fraction, so rounding errors do not add
        // up. Two heights of 10.6 without a gap become 0 to 10 and 10 to 21, sharing the edge at
        // 10.
        part->setPlace(std::trunc(s), std::trunc(s + part->partHeight()), body);
        s += m_gap + part->partHeight();
    }
    // This has to come after the loop, since setPlace() resets each part to drawing itself and the
    // runs are worked out from the finished tops and bottoms.
    markThinRuns();
}

void ChartPyramidSeriesItem::markThinRuns()
{
    m_orderValid = false;
    if (!m_pointsItem)
        return;
    // From the apex or mouth down; parts of one whole-pixel row keep their order of placing. Parts apart by a gap
    // are never joined, but one under a pixel is still plain.
    QList<ChartPyramidSeriesPartItem *> parts;
    parts.reserve(m_pointsItem->count());
    for (GraphicsItem *child : m_pointsItem->childItems())
        parts.append(static_cast<ChartPyramidSeriesPartItem *>(child));
    std::stable_sort(
            parts.begin(), parts.end(), [](const ChartPyramidSeriesPartItem *a, const ChartPyramidSeriesPartItem *b) {
                return a->top() < b->top() || (a->top() == b->top() && a->bottom() < b->bottom());
            });
    ChartPyramidSeriesPartItem *widest = nullptr;
    qsizetype first = -1;
    double runHeight = 0;
    // Ends the open run just before index end. The run covers the rows from the smallest top to
    // the largest bottom of its members; all of them store that span, but only the widest is
    // marked as drawn. Without an open run it does nothing, so it can be called at any boundary.
    auto close = [&](qsizetype end) {
        if (first < 0)
            return;
        double top = parts.at(first)->top(), bottom = parts.at(first)->bottom();
        for (qsizetype k = first; k < end; ++k) {
            top = qMin(top, parts.at(k)->top());
            bottom = qMax(bottom, parts.at(k)->bottom());
        }
        for (qsizetype k = first; k < end; ++k)
            parts.at(k)->setRun(parts.at(k) == widest, true, top, bottom);
        first = -1;
        widest = nullptr;
        runHeight = 0;
    };
    for (qsizetype i = 0; i < parts.size(); ++i) {
        ChartPyramidSeriesPartItem *part = parts.at(i);
        const double height = part->partHeight();
        // Parts of a pixel or more draw themselves. The negated test also sends a NaN height this
        // way, which a plain height < 0 would let through into a run and spoil its sum.
        if (height >= 1.0 || !(height >= 0)) {
            close(i);
            part->setRun(true, false, part->top(), part->bottom());
            continue;
        }
        // A run is closed once its heights add up to a pixel. Without gaps, 0.4, 0.3, 0.5 and 0.2
        // make one run of the first three, 1.2 high and drawn by the 0.5 part, and the last starts
        // a new one. With a gap each thin part is a run of its own.
        if (first >= 0 && (runHeight >= 1.0 || m_gap > 0))
            close(i);
        if (first < 0)
            first = i;
        runHeight += height;
        // The strict comparison lets the first of equally high parts draw the run.
        if (!widest || height > widest->partHeight())
            widest = part;
    }
    close(parts.size());
    // A top face lies under the part drawn just above it, when no gap parts them.
    const ChartPyramidSeriesPartItem *above = nullptr;
    for (ChartPyramidSeriesPartItem *part : std::as_const(parts)) {
        if (!part->isDrawn())
            continue;
        // The part above must end exactly on this part's top row and cover at least one row
        // itself; an empty one hides nothing. Parts that do not draw are skipped, so the
        // comparison is between neighbours that are really painted.
        part->setTopCovered(m_gap == 0 && above && above->drawnBottom() == part->drawnTop()
                && above->drawnBottom() > above->drawnTop());
        above = part;
    }
}

// Part item

void ChartPyramidSeriesPartItem::setPlace(double top, double bottom, const QRectF &body)
{
    m_top = top;
    m_bottom = bottom;
    m_bodyTopLeft = body.topLeft();
    m_bodyBottomRight = body.bottomRight();
    m_partRect = QRectF(body.x(), body.y() + top, body.width(), bottom - top);
    // Until markThinRuns() decides otherwise, a part draws itself over its own rows.
    setRun(true, false, top, bottom);
}

void ChartPyramidSeriesPartItem::setRun(bool drawn, bool thin, double top, double bottom)
{
    m_drawn = drawn;
    m_thin = thin;
    m_runTop = top;
    m_runBottom = bottom;
}

QString ChartPyramidSeriesPartItem::legendText()
{
    if (!m_point)
        return QString();
    // A legend text set on the point wins; an empty one falls back to the point's label.
    return m_point->legendText().isEmpty() ? m_point->label() : m_point->legendText();
}

const ChartPyramidSeriesPrivate *ChartPyramidSeriesPartItem::seriesPrivate() const
{
    ChartPyramidSeriesItem *item = pyramidSeriesItem();
    ChartPyramidSeries *series = item ? item->pyramidSeries() : nullptr;
    return series ? ChartPyramidSeriesPrivate::get(series) : nullptr;
}

void ChartPyramidSeriesPartItem::colors(QColor *c1, QColor *c2, QColor *edge) const
{
    const ChartPyramidSeriesPrivate *d = seriesPrivate();
    // Despite its name, transparency is used as an alpha value: 255 is opaque and 0 invisible. It
    // is clamped here because the setter stores whatever it is given. The edge does not receive
    // this alpha; without a valid border colour it is the base colour at half brightness.
    const int alpha = qBound(0, d ? d->transparency : 255, 255);
    const QColor base = baseColor();
    *c1 = base;
    c1->setAlpha(alpha);
    *c2 = secondColor();
    c2->setAlpha(alpha);
    *edge = d && d->border && d->border->color().isValid() ? d->border->color() : base.darker(200);
}

static void depthAndShift(
        const ChartPyramidSeries *series, const QRectF &r, double *depth, double *shift, bool *circular)
{
    *depth = 0;
    *shift = 0;
    *circular = false;
    // A flat series leaves depth and shift at zero. For a 3D body 200 wide and 300 high, a depth
    // of 10 percent gives 30, and a rotation of 30 degrees shifts by 200 * 0.5 / 2 = 50; at 90
    // degrees the shift reaches half the width.
    auto *series3D = qobject_cast<const ChartPyramidSeries3D *>(series);
    if (!series3D)
        return;
    *circular = series3D->isCircular();
    *depth = series3D->depthPercent() * r.height() / 100;
    *shift = r.width() * std::sin(series3D->rotation() * M_PI / 180.0) / 2;
}

void ChartPyramidSeriesPartItem::paint(QPainter *painter)
{
    const QRectF r = bodyRect();
    if (r.width() <= 0 || r.height() <= 0) {
        m_shown = false;
        return;
    }
    m_shown = true;
    ChartPyramidSeriesItem *item = pyramidSeriesItem();
    ChartPyramidSeries *series = item ? item->pyramidSeries() : nullptr;
    // m_shown is set before this test on purpose: a part whose run is drawn by another still
    // counts as shown, so its label does not vanish along with its own drawing.
    if (!series || !m_drawn)
        return;
    const ChartPyramidSeriesPrivate *d = ChartPyramidSeriesPrivate::get(series);
    QColor c1, c2, edge;
    colors(&c1, &c2, &edge);
    const bool translucent = d->transparency < 255;
    double depth = 0, shift = 0;
    bool circular = false;
    depthAndShift(series, r, &depth, &shift, &circular);
    const bool threeD = qobject_cast<ChartPyramidSeries3D *>(series) != nullptr;
    if (m_thin) {
        // Under a pixel high no gradient along the part or border can show: the run's faces in its part's colours,
        // unsmoothed; a round body keeps its shading across.
        const bool round = threeD && circular;
        // The run's rows are passed here instead of the part's own, which may span no whole row at
        // all. A covered top face is reported as such only for opaque parts, since it shows
        // through a translucent part above.
        ChartBodyPainter::drawPyramidPart3D(painter, r, threeD ? depth : 0,
                round ? ChartBodyPainter::roundBodyBrush(r, c1) : QBrush(c1),
                QBrush(threeD && !circular ? c1.lighter(150) : QColor()), edge, shift, m_runTop, m_runBottom,
                translucent, round, QBrush(c1.darker(150)), true, m_topCovered && !translucent);
        return;
    }
    // The brush is built over the whole body's rectangle and not over this part's, so the gradient
    // has the same extent in each part. Round bodies do not use it and take their shading from the
    // first colour.
    const QBrush gradient = d->fill->gradientBrush(r, c1, c2);
    if (!threeD) {
        ChartBodyPainter::drawPyramidPart2D(painter, r, m_top, m_bottom, gradient, edge, translucent);
    } else if (!circular) {
        ChartBodyPainter::drawPyramidPart3D(painter, r, depth, gradient, QBrush(c1.lighter(150)), edge, shift, m_top,
                m_bottom, translucent, false, QBrush(c1.darker(150)), false, m_topCovered && !translucent);
    } else {
        ChartBodyPainter::drawPyramidPart3D(painter, r, depth, ChartBodyPainter::roundBodyBrush(r, c1),
                QBrush(QColor()), edge, shift, m_top, m_bottom, translucent, true, QBrush(c1.darker(150)), false,
                m_topCovered && !translucent);
    }
}

bool ChartPyramidSeriesPartItem::hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask)
{
    const double top = drawnTop(), bottom = drawnBottom();
    // m_shown comes from the last paint, so a part that was never painted cannot be hit. Nor can
    // one whose run is drawn by another part or covers no rows.
    if (!(mask & ChartHitInfo::HitDataPoint) || !m_shown || !m_drawn || bottom <= top)
        return false;
    const QRectF r = bodyRect();
    double from = 0, to = 0;
    hitRows(&from, &to);
    if (point.x() < r.left() - 1 || point.x() > r.right() + 1 || point.y() < from || point.y() > to)
        return false;
    // The box above only rejects distant points early; the paint test has the last word on the
    // outline. The report runs second so that info is filled only for a real hit.
    return vln_chartPaintCovers(this, point) && vln_chartReportPointHit(m_point, info);
}

void ChartPyramidSeriesPartItem::hitRows(double *from, double *to) const
{
    // A 3D part's top face reaches above it by at most the body's depth.
    ChartPyramidSeriesItem *item = pyramidSeriesItem();
    auto *series3D = item ? qobject_cast<const ChartPyramidSeries3D *>(item->pyramidSeries()) : nullptr;
    // Two pixels of slack are added above and below. With the body at y 10 and 300 high, a depth
    // of 10 percent and drawn rows 50 to 80, the range is 10 + 50 - 2 - 30 = 28 up to 10 + 80 + 2
    // = 92.
    const QRectF r = bodyRect();
    *from = r.y() + drawnTop() - 2 - (series3D ? series3D->depthPercent() * r.height() / 100 : 0.0);
    *to = r.y() + drawnBottom() + 2;
}

void ChartPyramidSeriesPartItem::drawLegendPolygon(QPainter *painter, const QList<QPointF> &points) const
{
    const ChartPyramidSeriesPrivate *d = seriesPrivate();
    if (!d)
        return;
    QColor c1, c2, edge;
    colors(&c1, &c2, &edge);
    ChartPainter *chartPainter = ChartPainter::painter();
    chartPainter->beginAntialiasing(painter);
    // The fill takes the plain colours, without the series' transparency that colors() puts into
    // c1 and c2; only the edge is used from that call.
    d->fill->fillPolygon(painter, points, baseColor(), secondColor());
    if (d->border->isVisible())
        chartPainter->drawPolygonOutline(painter, points, edge, 1);
    chartPainter->endAntialiasing(painter);
}

void ChartPyramidSeriesPartItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    const double x1 = rect.left(), y1 = rect.top(), x2 = rect.right(), y2 = rect.bottom();
    // A triangle kept one pixel inside the rectangle. QRect's right() and bottom() are the last
    // pixels within it, so a 10 by 10 marker at the origin has its corners at (4.5, 1), (8, 8) and
    // (1, 8).
    drawLegendPolygon(painter, {QPointF((x1 + x2) * 0.5, y1 + 1), QPointF(x2 - 1, y2 - 1), QPointF(x1 + 1, y2 - 1)});
}

// Gives the point where a connector leaves the body: halfway down the part on its left or right
// slope. For other label positions it is simply the centre of the part's rectangle.
QPointF ChartPyramidSeriesPartItem::labelPoint() const
{
    ChartPyramidSeriesItem *item = pyramidSeriesItem();
    ChartPyramidSeries *series = item ? item->pyramidSeries() : nullptr;
    ChartPyramidSeriesLabel *label = series ? series->label() : nullptr;
    if (!label
            || (label->position() != ChartPyramidSeriesLabel::PyramidLabelLeft
                    && label->position() != ChartPyramidSeriesLabel::PyramidLabelRight))
        return m_partRect.center();
    const QRectF r = bodyRect();
    double d = 0, k = 0;
    bool circular = false;
    depthAndShift(series, r, &d, &k, &circular);
    if (circular)
        k = 0;
    // Half the width of the front face at its base. The shift is held within it, so the depth left
    // in m runs from d without rotation down to 0 at the limit: d 20, half 100 and k 50 give m =
    // 10.
    const double half = (r.width() - 2 * d) / 2;
    k = qBound(-std::fabs(half), k, std::fabs(half));
    const double m = k != 0 && half != 0 ? d * (half - std::fabs(k)) / half : d;
    const double yt = m_top > 0 ? r.y() + m_top : r.y();
    const double body = r.height() - d;
    const double yb = m_bottom >= 0 ? r.y() + m_bottom : r.y() + body;
    double halfMid = 0;
    // run is how much the half width grows over the part and w2 the half width at its top, so
    // halfMid is the half width in the middle. In a flat body 200 wide and 100 high, a part from
    // 40 to 60 has run 20 and w2 40, giving 50. A part without height would divide by zero and
    // keeps 0, which puts the point on the axis.
    if (yb != yt && body != 0) {
        const double run = std::fabs((yb - yt) * half / body);
        const double w2 = (yt - r.y()) * run / (yb - yt);
        halfMid = (2 * w2 + run) / 2;
    }
    double y;
    // In a 3D body both edges are raised by a share of m / 2 that grows with the distance from the
    // apex. With m 20 and body 100, edges at 40 and 60 below the apex move up to 36 and 54, so y
    // is 45. The part at the apex takes its plain middle.
    if (yt == r.y() || body == 0)
        y = (yt + yb) / 2;
    else
        y = ((yt - (1 - (r.y() + body - yt) / body) * m / 2) + (yb - (1 - (r.y() + body - yb) / body) * m / 2)) / 2;
    const double cx = r.x() + r.width() / 2;
    return label->position() == ChartPyramidSeriesLabel::PyramidLabelRight ? QPointF(cx + halfMid, y)
                                                                           : QPointF(cx - halfMid, y);
}

// Labels

static double roundHalfUp(double v)
{
    // Halves go up for negative values too: -2.5 becomes -2, where std::round() would give -3.
    return std::floor(v + 0.5);
}

namespace {
// The connector and the frame of a label through the suite's thin pen, pixel for pixel the engine's one-pixel pen
// (whose pieces have no joins); false where the engine is left to draw them.
bool thinConnector(QPainter *painter, const QPointF &from, const QPointF &to, const QColor &color)
{
    ChartPainter *chartPainter = ChartPainter::painter();
    if (chartPainter->isShadowMode() || from == to)
        return false;
    chartPainter->beginAntialiasing(painter);
    const QPen pen(QBrush(color, Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    ChartDirectTarget target;
    bool drawn = false;
    if (vln_chartThinStrokeTarget(painter, pen, &target)) {
        // The engine cuts pieces that leave the device in its own way.
        const QPaintDevice *device = painter->paintEngine()->paintDevice();
        const double right = device->width() - 1, bottom = device->height() - 1;
        const ChartThinPiece piece {from.x() + target.shift.x(), from.y() + target.shift.y(),
                to.x() + target.shift.x(), to.y() + target.shift.y(), 3};
        auto inside = [&](double x, double y) { return x >= 0 && x <= right && y >= 0 && y <= bottom; };
        // Both ends must lie on the device after the target's shift is added. Otherwise drawn
        // stays false and the caller draws the line the ordinary way; antialiasing is ended on
        // either path.
        if (inside(piece.x1, piece.y1) && inside(piece.x2, piece.y2)) {
            vln_chartThinPieces(target, color, &piece, 1);
            drawn = true;
        }
    }
    chartPainter->endAntialiasing(painter);
    return drawn;
}

bool thinFrame(QPainter *painter, const QRectF &box, const QColor &color, const ChartBorder *border)
{
    // Only a visible frame exactly one pixel thick qualifies; for the rest the caller falls back
    // to the border's own drawing.
    if (!border || !border->isVisible() || border->thickness() != 1 || ChartPainter::painter()->isShadowMode())
        return false;
    // The pen is replaced only for the outline and put back whether or not it was drawn, so a
    // fallback after false starts from the caller's pen.
    const QPen saved = painter->pen();
    painter->setPen(QPen(QBrush(color, Qt::SolidPattern), 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    // As the engine goes round a rectangle: from its top left, clockwise, closed.
    const double left = box.x(), right = box.x() + box.width(), top = box.y(), bottom = box.y() + box.height();
    const QPointF closed[5] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    const bool drawn = vln_chartThinClosedOutline(painter, closed, 4);
    painter->setPen(saved);
    return drawn;
}
} // namespace

bool ChartPyramidSeriesLabelItem::measuredText(QString *text, QSizeF *size) const
{
    auto *part = qobject_cast<ChartPyramidSeriesPartItem *>(m_pointItem);
    if (!part || !m_label)
        return false;
    *text = m_label->pointLabel(part->point(), -1);
    // An empty text or a lone blank, as translated, counts as no label: it gets neither a box nor
    // a gap in the edges.
    if (text->isEmpty() || *text == QCoreApplication::translate("ChartSeriesLabelItem", " "))
        return false;
    const QFont font = m_label->font();
    ChartPyramidSeriesItem *seriesItem = part->pyramidSeriesItem();
    // paint() chooses between glyph table and text painter by the same test, so the size measured
    // here fits the way the text is later drawn.
    ChartGlyphTable *glyphs = seriesItem && ChartGlyphTable::isEnabled() ? seriesItem->labelGlyphs(font) : nullptr;
    *size = glyphs ? glyphs->measure(*text) : ChartTextPainter(*text, font, m_label->antialiasing()).size();
    return true;
}

QRectF ChartPyramidSeriesLabelItem::insideBox(const QSizeF &size) const
{
    const ChartBorder *border = m_label->border();
    const int c = border ? border->thickness() : 0;
    const QPointF a = static_cast<ChartPyramidSeriesPartItem *>(m_pointItem)->partRect().center();
    // The border's thickness is added on all four sides. A text of 40 by 12 with a border of 1
    // around the centre (100, 50) gives a box of 42 by 14 at (79, 43). Both m_label and
    // m_pointItem must be set; callers make sure through measuredText().
    return QRectF(a.x() - (size.width() + 2 * c) / 2, a.y() - (size.height() + 2 * c) / 2, size.width() + 2 * c,
            size.height() + 2 * c);
}

bool ChartPyramidSeriesLabelItem::seeThrough(const ChartPyramidSeriesLabel *label)
{
    if (!label->isInside())
        return false;
    const QColor background = label->backgroundColor();
    const ChartFillDrawHelper *fill = label->fill();
    // Only a solid or linear gradient fill in a fully opaque colour hides what lies behind. An
    // alpha of 254 already counts as see-through, and so does a pattern fill.
    const bool covers = fill
            && (fill->fillStyle() == Qt::SolidPattern || fill->fillStyle() == Qt::LinearGradientPattern)
            && background.isValid() && background.alpha() == 255;
    return !covers;
}

bool ChartPyramidSeriesLabelItem::seeThroughBox(QRectF *box) const
{
    // The point item of a pyramid label is a part.
    auto *part = static_cast<ChartPyramidSeriesPartItem *>(m_pointItem);
    if (!part || !m_label)
        return false;
    // Shown when its part has a body, as the part's paint finds it.
    const QRectF body = part->bodyRect();
    QString text;
    QSizeF size;
    // The part's m_shown flag cannot be used here: the series asks for the boxes before its parts
    // are painted, so the flag would still hold the previous paint's result. The negated
    // comparison rejects NaN sizes as well.
    if (!(body.width() > 0 && body.height() > 0) || !measuredText(&text, &size))
        return false;
    *box = insideBox(size);
    return true;
}

void ChartPyramidSeriesLabelItem::paint(QPainter *painter)
{
    auto *part = qobject_cast<ChartPyramidSeriesPartItem *>(m_pointItem);
    if (!part || !part->isShown() || !m_label)
        return;
    QString text;
    QSizeF size;
    if (!measuredText(&text, &size))
        return;
    auto *pyramidLabel = qobject_cast<ChartPyramidSeriesLabel *>(m_label);
    const int position = pyramidLabel ? pyramidLabel->position() : ChartPyramidSeriesLabel::PyramidLabelCenter;
    const bool beside = position == ChartPyramidSeriesLabel::PyramidLabelLeft
            || position == ChartPyramidSeriesLabel::PyramidLabelRight;
    const QFont font = m_label->font();
    ChartPyramidSeriesItem *seriesItem = part->pyramidSeriesItem();
    // glyphs is set only when seriesItem is, which is why the drawing code below uses seriesItem
    // without a further check.
    ChartGlyphTable *glyphs = seriesItem && ChartGlyphTable::isEnabled() ? seriesItem->labelGlyphs(font) : nullptr;
    ChartTextPainter textPainter(text, font, m_label->antialiasing(), size);
    ChartBorder *border = m_label->border();
    const int c = border ? border->thickness() : 0;
    QRectF box;
    QPointF end, anchor;
    double angle = 0;
    if (beside) {
        anchor = part->labelPoint();
        angle = position == ChartPyramidSeriesLabel::PyramidLabelLeft ? M_PI : 0;
        const double length = m_label->lineLength();
        // y is subtracted because it grows downwards on screen. For a left label the angle is pi,
        // so an anchor at (70, 45) with a line length of 12 ends at (58, 45).
        end = QPointF(
                roundHalfUp(anchor.x() + length * std::cos(angle)), roundHalfUp(anchor.y() - length * std::sin(angle)));
        QRectF textRect;
        labelRectAtAngle(end, angle, size, c, &box, &textRect);
        textPainter.setLocation(textRect.topLeft());
    } else {
        box = insideBox(size);
        textPainter.setLocation(box.topLeft() + QPointF(c, c));
    }
    const QColor background = m_label->backgroundColor();
    if (ChartFillDrawHelper *fill = m_label->fill())
        fill->fillRect(painter, box, background, background, 0, 0);
    QColor ownText, ownBorder, ownLine;
    textBorderLineColors(&ownText, &ownBorder, &ownLine);
    const QColor color = readableTextColorInBox(ownText, !beside);
    if (glyphs) {
        // As the text painter draws it, with the glyphs learnt once where the device allows.
        painter->save();
        if (m_label->antialiasing()) {
            // All hints are switched off first so that text antialiasing is the only one left. The
            // save and restore around this block keep the hints, font and pen from leaking into
            // the connector and frame.
            painter->setRenderHints(painter->renderHints(), false);
            painter->setRenderHint(QPainter::TextAntialiasing, true);
        } else {
            painter->setRenderHint(QPainter::TextAntialiasing, false);
        }
        painter->setFont(font);
        painter->setPen(color);
        const QRectF r = textPainter.boundingRect();
        // The font has to be set on the painter before this question, as the answer depends on it.
        // If either call refuses, the text is drawn by QPainter in the same rectangle.
        if (!seriesItem->labelGlyphsDrawWith(painter) || !glyphs->drawCentred(painter, r, text))
            painter->drawText(r, Qt::AlignCenter, text);
        painter->restore();
    } else {
        textPainter.drawText(painter, color);
    }
    if (beside && m_label->showLines()) {
        const QPointF start(roundHalfUp(anchor.x()), roundHalfUp(anchor.y()));
        const ChartLabelConnector line = connector(start, end, angle, box);
        if (!glyphs || !thinConnector(painter, line.start, line.end, ownLine))
            drawConnector(line, painter, m_label, ownLine);
    }
    // The frame comes last, over the fill and the connector's end. A thickness of 0 draws none.
    if (c != 0 && border && (!glyphs || !thinFrame(painter, box, ownBorder, border)))
        border->draw(painter, box, ownBorder);
}

VORLIN_END_NAMESPACE
