/*
 * Adapts the pyramid chart to funnels: the series' private object holds the settings, and the
 * private classes create the matching views and items. Layout goes first, with calculateRect()
 * turning the neck settings into pixels and giving each part its top and bottom within the body.
 * Painting, label placement and hit testing then work from those places, so they have to agree on
 * how depth lowers and squeezes a 3D body. The 2D and 3D variants share their items, which tell
 * them apart by casting the series to ChartFunnelSeries3D.
 */
#include "ChartFunnelSeries.h"
#include "ChartFunnelSeries_p.h"
#include "bodies/ChartBodyPainter_p.h"
#include "chart/Chart.h"
#include "chart/ChartBorder.h"
#include "data/ChartDataPoint.h"
#include "data/ChartDataTable_p.h"
#include "painter/ChartFillDrawHelper.h"
#include "painter/ChartPainter.h"

#include <QtGui/QPainter>
#include <cmath>

VORLIN_BEGIN_NAMESPACE

ChartSeriesItem *ChartFunnelSeriesPrivate::createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    return new ChartFunnelSeriesItem(table, viewItem);
}

ChartView *ChartFunnelSeries2DPrivate::createView(QObject *chart)
{
    return new ChartFunnelView2D(chart);
}

// A null view fails the cast as well. The two view classes are siblings, so a 2D series never
// accepts a 3D view, nor the reverse.
bool ChartFunnelSeries2DPrivate::isCompatibleView(ChartView *view)
{
    return qobject_cast<ChartFunnelView2D *>(view) != nullptr;
}

ChartView *ChartFunnelSeries3DPrivate::createView(QObject *chart)
{
    return new ChartFunnelView3D(chart);
}

bool ChartFunnelSeries3DPrivate::isCompatibleView(ChartView *view)
{
    return qobject_cast<ChartFunnelView3D *>(view) != nullptr;
}

// 2D and 3D views share one view item class; the parts make the difference when they paint, by the
// type of their series.
ChartViewItem *ChartFunnelView2DPrivate::createViewItem(GraphicsItem *parent)
{
    return new ChartFunnelViewItem(vln_q_ptr, parent);
}

ChartViewItem *ChartFunnelView3DPrivate::createViewItem(GraphicsItem *parent)
{
    return new ChartFunnelViewItem(vln_q_ptr, parent);
}

ChartFunnelView2D::ChartFunnelView2D(QObject *parent) : ChartView(*new ChartFunnelView2DPrivate, parent) { }
ChartFunnelView2D::~ChartFunnelView2D() = default;
ChartFunnelView3D::ChartFunnelView3D(QObject *parent) : ChartView(*new ChartFunnelView3DPrivate, parent) { }
ChartFunnelView3D::~ChartFunnelView3D() = default;

// Series

ChartFunnelSeries::ChartFunnelSeries(ChartFunnelSeriesPrivate &d, QObject *parent) : ChartPyramidSeries(d, parent)
{
    d.funnelBorder = new ChartBorder(this);
    d.funnelFill = new ChartFillDrawHelper(this);
    d.funnelFill->setFillStyle(15);
    // Funnels use the pyramid's label class, which is why labelPoint() tests the pyramid label
    // positions.
    d.setLabel(new ChartPyramidSeriesLabel);
}

ChartFunnelSeries::~ChartFunnelSeries() = default;

double ChartFunnelSeries::neckHeight() const
{
    return ChartFunnelSeriesPrivate::get(this)->neckHeight;
}

bool ChartFunnelSeries::isNeckHeightValue() const
{
    return ChartFunnelSeriesPrivate::get(this)->neckHeightIsValue;
}

void ChartFunnelSeries::setNeckHeightInPercents(double percent)
{
    ChartFunnelSeriesPrivate *d = ChartFunnelSeriesPrivate::get(this);
    // The inner bound comes before the conversion to int, which is undefined for values an int
    // cannot hold: 1e300 becomes 101 and then 100, while 33.7 becomes 33. NaN and infinities give
    // 50.
    d->neckHeight = std::isfinite(percent) ? qBound(0, int(qBound(-1.0, percent, 101.0)), 100) : 50;
    d->neckHeightIsValue = false;
    internalUpdate(ChartObject::UpdateView);
}

void ChartFunnelSeries::setNeckHeightInValues(double value)
{
    ChartFunnelSeriesPrivate *d = ChartFunnelSeriesPrivate::get(this);
    d->neckHeight = value;
    d->neckHeightIsValue = true;
}

int ChartFunnelSeries::neckWidth() const
{
    return ChartFunnelSeriesPrivate::get(this)->neckWidth;
}

void ChartFunnelSeries::setNeckWidth(int percent)
{
    // Of this percentage calculateRect() takes half, so the upper bound of 100 gives a neck half
    // as wide as the body.
    ChartFunnelSeriesPrivate::get(this)->neckWidth = qBound(10, percent, 100);
    internalUpdate(ChartObject::UpdateView);
}

// The most derived class makes the private object, whose createView() and isCompatibleView()
// decide between 2D and 3D.
ChartFunnelSeries2D::ChartFunnelSeries2D() : ChartFunnelSeries(*new ChartFunnelSeries2DPrivate, nullptr) { }
ChartFunnelSeries2D::~ChartFunnelSeries2D() = default;
ChartFunnelSeries3D::ChartFunnelSeries3D() : ChartFunnelSeries(*new ChartFunnelSeries3DPrivate, nullptr) { }
ChartFunnelSeries3D::~ChartFunnelSeries3D() = default;

int ChartFunnelSeries3D::depthPercent() const
{
    return ChartFunnelSeriesPrivate::get(this)->depthPercent;
}

void ChartFunnelSeries3D::setDepthPercent(int percent)
{
    // With at most 45 percent, the wall keeps at least 55 percent of the body's height once
    // shape() has taken the depth off.
    ChartFunnelSeriesPrivate::get(this)->depthPercent = qBound(1, percent, 45);
    internalUpdate(ChartObject::UpdateView);
}

namespace {
// One switch for the whole process, read when a part paints. When it is off, paint() passes
// covered as false. Setting it does not itself ask for a repaint.
bool s_rimsCovered = true;
}

void vln_setChartFunnelRimsCovered(bool on)
{
    s_rimsCovered = on;
}

// Items

void FunnelpointsItem::paint(QPainter *painter)
{
    // The order comes from the series item, since a part has to be painted after the one whose rim
    // it covers. Under any other parent the default painting applies.
    auto *series = qobject_cast<ChartPyramidSeriesItem *>(parentItem());
    if (!series) {
        GraphicsItem::paint(painter);
        return;
    }
    QList<ChartPyramidSeriesPartItem *> parts;
    series->paintingOrder(parts);
    for (ChartPyramidSeriesPartItem *part : std::as_const(parts))
        part->paint(painter);
}

ChartFunnelSeries *ChartFunnelSeriesItem::funnelSeries() const
{
    return qobject_cast<ChartFunnelSeries *>(series());
}

void ChartFunnelSeriesItem::paint(QPainter *painter)
{
    ChartPainter *chartPainter = ChartPainter::painter();
    chartPainter->beginAntialiasing(painter);
    ChartPyramidSeriesItem::paint(painter);
    chartPainter->endAntialiasing(painter);
}

void ChartFunnelSeriesItem::createPointItems()
{
    ChartPyramidSeriesItem::createPointItems();
    // The parts move into a container that paints them in reverse.
    auto *container = new FunnelpointsItem(this);
    GraphicsItem *plain = m_pointsItem;
    m_pointsItem = container;
    if (!plain)
        return;
    // The list is a copy, so moving the parts does not disturb the loop. The old container is
    // deleted last, once the parts have left it.
    const QList<GraphicsItem *> parts = plain->childItems();
    for (GraphicsItem *part : parts)
        container->addChild(part);
    delete plain;
}

// Draws nothing for the series as a whole; the parts draw their own markers.
void ChartFunnelSeriesItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    Q_UNUSED(painter);
    Q_UNUSED(rect);
}

ChartSeriesPointItem *ChartFunnelSeriesItem::createPointItem(ChartDataPoint *point, GraphicsItem *parent)
{
    return new ChartFunnelSeriesPartItem(point, parent);
}

// Sets the places that painting, labels and hit testing read, so it has to run before them and
// after the parts exist. Without a funnel series the neck sizes stay at -1, and shape() raises
// such a height to 0.
void ChartFunnelSeriesItem::calculateRect(const QRect &cell)
{
    m_neckWidth = m_neckHeight = -1;
    const QRectF body = measure(cell);
    ChartFunnelSeries *series = funnelSeries();
    const ChartFunnelSeriesPrivate *d = series ? ChartFunnelSeriesPrivate::get(series) : nullptr;
    if (!d)
        return;
    // Half the percentage is taken: 50 on a body 300 wide gives 75 pixels. The neck is at least 10
    // pixels wide.
    m_neckWidth = qMax(body.width() * d->neckWidth / 200, 10.0);
    // A height in percent is known at once, 25 on a body 200 high giving 50. One given as a value
    // starts at 0 and is added up from the parts below.
    m_neckHeight = d->neckHeightIsValue ? 0 : d->neckHeight * body.height() / 100;
    QList<ChartPyramidSeriesPartItem *> ordered;
    orderedParts(ordered);
    double s = 0;
    // The last ordered part goes to the top. s keeps its fractions while the places are cut to
    // whole pixels, so rounding does not add up: three parts of 33.4 without a gap lie at 0 to 33,
    // 33 to 66 and 66 to 100.
    for (qsizetype i = ordered.size() - 1; i >= 0; --i) {
        ChartPyramidSeriesPartItem *part = ordered.at(i);
        part->setPlace(std::trunc(s), std::trunc(s + part->partHeight()), body);
        // A part counts towards the neck when the magnitude of its value does not exceed the
        // limit: with 20, parts of 20 and -10 count and one of 50 does not.
        if (d->neckHeightIsValue && part->point() && d->neckHeight >= std::fabs(part->point()->valueY()))
            m_neckHeight += part->partHeight() + m_gap;
        s += part->partHeight() + m_gap;
    }
    markThinRuns();
}

void ChartFunnelSeriesPartItem::hitRows(double *from, double *to) const
{
    // As the body is drawn: a 3D body starts half its depth lower, squeezed by what the depth takes, and each
    // part's rims are ellipses at least 5 pixels high.
    ChartFunnelSeriesItem *item = funnelSeriesItem();
    auto *series3D = item ? qobject_cast<ChartFunnelSeries3D *>(item->series()) : nullptr;
    const QRectF r = bodyRect();
    const double h = r.height(), depth = series3D ? series3D->depthPercent() * h / 100 : 0;
    const double top = drawnTop(), bottom = drawnBottom();
    // Depth under a pixel counts as flat, as in shape(). The margin of 2 leaves even a part
    // without height 4 rows to hit. An empty body ends here too, before anything is divided by its
    // height.
    if (depth < 1 || h <= depth) {
        *from = r.y() + top - 2;
        *to = r.y() + bottom + 2;
        return;
    }
    // A body 200 high with a depth of 20 percent has H = 160, k = 0.8 and d2 = 20. A part from 100
    // to 150 then has rims of half-height 10 and 15 and takes the rows 89 to 157, counted from
    // r.y().
    const double H = h - depth, k = H / h, d2 = depth / 2;
    const double ryT = qMax(d2 * top * k / H, 5.0), ryB = qMax(d2 * bottom * k / H, 5.0);
    *from = r.y() + d2 + top * k + 1 - ryT - 2;
    *to = r.y() + d2 + bottom * k + ryB + 2;
}

// Gives the frame that layout offsets are drawn in: offset t lands at y0 + t * scale. For a body
// 200 high at r.y() = 0 with a neck of 50, a flat funnel has y0 = 0 and neckTop = 150. A depth of
// 40 gives body = 160, scale = 0.8, y0 = 20 and neckTop = 140.
void ChartFunnelSeriesPartItem::shape(double *y0, double *body, double *neckTop, double *scale) const
{
    const QRectF r = bodyRect();
    ChartFunnelSeriesItem *item = funnelSeriesItem();
    auto *series3D = item ? qobject_cast<ChartFunnelSeries3D *>(item->series()) : nullptr;
    double d = series3D ? series3D->depthPercent() * r.height() / 100 : 0;
    if (d < 1)
        d = 0;
    // Kept between 0 and the body's height, so the neck cannot start above the body.
    const double n = item ? qMin(qMax(item->neckHeightPixels(), 0.0), r.height()) : 0;
    *body = r.height() - d;
    *scale = r.height() > 0 ? *body / r.height() : 1;
    *y0 = r.y() + d / 2;
    *neckTop = *y0 + (d > 0 ? *body - n * *scale : r.height() - n);
}

// For labels beside the funnel, finds the half-width of the outline at the part's middle and steps
// that far from the centre line. Other positions get the centre of the part's rectangle.
QPointF ChartFunnelSeriesPartItem::labelPoint() const
{
    ChartFunnelSeriesItem *item = funnelSeriesItem();
    ChartPyramidSeriesLabel *label = item && item->pyramidSeries() ? item->pyramidSeries()->label() : nullptr;
    if (!label
            || (label->position() != ChartPyramidSeriesLabel::PyramidLabelLeft
                    && label->position() != ChartPyramidSeriesLabel::PyramidLabelRight))
        return m_partRect.center();
    const QRectF r = bodyRect();
    double y0, body, yn, scale;
    shape(&y0, &body, &yn, &scale);
    const double cx = r.x() + r.width() / 2;
    const double nr = qMin(item->neckWidthPixels(), r.width()) / 2;
    const double yt = y0 + m_top * scale, yb = y0 + m_bottom * scale, ym = (yt + yb) / 2;
    double x, y;
    // The middle lies in the neck, where the wall is upright, so the neck's half-width holds at
    // that height.
    if (ym >= yn) {
        x = nr;
        y = ym;
    } else if (yb > yn) {
        // The part reaches into the neck but its middle is still in the cone: the label goes to
        // the corner where the slope ends.
        x = nr;
        y = yn;
    } else {
        const double cone = yn - y0;
        // slope is the drop per pixel of narrowing, run how much the part narrows, hb the
        // half-width at its bottom. With half-widths of 150 and 50 over a cone of 100, slope is 1;
        // a part from 20 to 40 gets run = 20, hb = 110 and x = 120. A neck as wide as the body
        // makes slope infinite and run 0, so x stays nr.
        const double slope = cone / (r.width() / 2 - nr);
        const double run = (yb - yt) / slope;
        // A part without height would divide 0 by 0 in the first form, so its half-width is taken
        // from the slope directly.
        const double hb = yb != yt ? run * (yn - yb) / (yb - yt) + nr : nr + (yn - yb) / slope;
        x = hb + run / 2;
        y = ym;
    }
    return label->position() == ChartPyramidSeriesLabel::PyramidLabelRight ? QPointF(cx + x, y) : QPointF(cx - x, y);
}

void ChartFunnelSeriesPartItem::paint(QPainter *painter)
{
    const QRectF r = bodyRect();
    if (r.width() <= 0 || r.height() <= 0) {
        m_shown = false;
        return;
    }
    // Set before the m_drawn test, so a part that is not drawn itself still counts as shown.
    m_shown = true;
    ChartFunnelSeriesItem *item = funnelSeriesItem();
    ChartFunnelSeries *series = item ? item->funnelSeries() : nullptr;
    if (!series || !m_drawn)
        return;
    const ChartFunnelSeriesPrivate *d = ChartFunnelSeriesPrivate::get(series);
    QColor c1, c2, edge;
    colors(&c1, &c2, &edge);
    auto *series3D = qobject_cast<ChartFunnelSeries3D *>(series);
    // The part above, painted next, covers this one's rim up to the seam where nothing shows through it.
    const bool covered
            = s_rimsCovered && isTopCovered() && d->transparency >= 255 && c1.alpha() == 255 && c2.alpha() == 255;
    // The run's top and bottom stand in for the part's own. A 2D series takes the same 3D call,
    // with depth 0 and a plain brush.
    if (m_thin) {
        // Under a pixel high no gradient along the part or border can show: the run's wall and rim in its part's
        // colours, unsmoothed; a round wall keeps its shading across.
        ChartBodyPainter::drawFunnelPart3D(painter, r, series3D ? series3D->depthPercent() * r.height() / 100 : 0,
                item->neckHeightPixels(), item->neckWidthPixels(),
                series3D ? ChartBodyPainter::roundBodyBrush(r, c1) : QBrush(c1), edge, m_runTop, m_runBottom,
                QBrush(c2.darker(150)), true, covered);
        return;
    }
    // In 3D the wall is shaded from c1 alone and c2 is darkened for the rim, while in 2D both
    // colours go into one gradient.
    if (series3D) {
        ChartBodyPainter::drawFunnelPart3D(painter, r, series3D->depthPercent() * r.height() / 100,
                item->neckHeightPixels(), item->neckWidthPixels(), ChartBodyPainter::roundBodyBrush(r, c1), edge, m_top,
                m_bottom, QBrush(c2.darker(150)), false, covered);
    } else {
        ChartBodyPainter::drawFunnelPart2D(painter, r, item->neckHeightPixels(), item->neckWidthPixels(),
                d->funnelFill->gradientBrush(r, c1, c2), edge, m_top, m_bottom);
    }
}

void ChartFunnelSeriesPartItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    ChartFunnelSeriesItem *item = funnelSeriesItem();
    ChartFunnelSeries *series = item ? item->funnelSeries() : nullptr;
    if (!series)
        return;
    const ChartFunnelSeriesPrivate *d = ChartFunnelSeriesPrivate::get(series);
    // QRect::right() and bottom() name the last pixel inside, so a 12 by 12 rect at 0 has x2 = y2
    // = 11 and a = b = 1. Then e = (10 - 3) / 2.0 - 1 = 2.5, cut to 2, and the marker spans 1 to
    // 10 at the top and 3 to 8 at the bottom.
    const int x2 = rect.right(), y2 = rect.bottom();
    const int a = rect.left() + 1, b = rect.top() + 1;
    const int e = int(((x2 - a) - (y2 - b) / 3) / 2.0 - 1);
    const QList<QPointF> points
            = {QPointF(a, b), QPointF(x2 - 1, b), QPointF(x2 - 1 - e, y2 - 1), QPointF(a + e, y2 - 1)};
    QColor c1, c2, edge;
    colors(&c1, &c2, &edge);
    ChartPainter *chartPainter = ChartPainter::painter();
    chartPainter->beginAntialiasing(painter);
    d->funnelFill->fillPolygon(painter, points, baseColor(), secondColor());
    if (d->funnelBorder->isVisible())
        chartPainter->drawPolygonOutline(painter, points, edge, 1);
    chartPainter->endAntialiasing(painter);
}

VORLIN_END_NAMESPACE
