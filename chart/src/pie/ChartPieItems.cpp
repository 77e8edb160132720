/*
 * Lays out, paints and hit-tests the slices of pie and doughnut series, flat and 3D, and places
 * their labels. Layout runs first: it fits a square for the pie, turns the points' values into
 * consecutive angles, stores a geometry in the slice items and then merges slices too thin to see
 * into runs, drawn by one item of the run. Painting, hit tests and labels then read that stored
 * geometry, so they depend on a layout since the last change. A 3D series keeps in addition a
 * cached depth order, dropped at layout and rebuilt on demand, which painting and hit tests share
 * so that they agree on which body is in front.
 */
#include "ChartPieSeries_p.h"
#include "bodies/ChartBodyPainter_p.h"
#include "chart/Chart.h"
#include "chart/ChartBorder.h"
#include "data/ChartDataPoint.h"
#include "data/ChartDataTable_p.h"
#include "data/ChartShareTotal_p.h"
#include "painter/ChartFillDrawHelper.h"
#include "painter/ChartFillQueue_p.h"
#include "painter/ChartPainter.h"
#include "painter/ChartPainter_p.h"
#include "title/ChartGlyphTable_p.h"
#include "title/ChartTextPainter_p.h"

#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <cmath>
#include <vector>

VORLIN_BEGIN_NAMESPACE

static constexpr double kTurn = 2 * M_PI;
// Bodies narrower than this at the rim (pixels) leave out the cut faces they share with such a neighbour.
static constexpr double kCrowdedCut = 8;
static bool s_sharedCuts = true;

// The flag is read in layout3D() and not while painting, so a change shows after the next layout.
void vln_setChartSharedCuts(bool on)
{
    s_sharedCuts = on;
}

// View

ChartPieView2D::ChartPieView2D(QObject *parent) : ChartView(*new ChartPieView2DPrivate, parent) { }

ChartPieView2D::~ChartPieView2D() = default;

ChartViewItem *ChartPieView2DPrivate::createViewItem(GraphicsItem *parent)
{
    return new ChartPieViewItem(vln_q_ptr, parent);
}

ChartPieView3D::ChartPieView3D(QObject *parent) : ChartView(*new ChartPieView3DPrivate, parent) { }

ChartPieView3D::~ChartPieView3D() = default;

// Both views make the same item. Whether a pie is drawn flat or solid is asked of its series
// through vln_chartIsPie3D(), not of the view.
ChartViewItem *ChartPieView3DPrivate::createViewItem(GraphicsItem *parent)
{
    return new ChartPieViewItem(vln_q_ptr, parent);
}

ChartPieViewItem::ChartPieViewItem(ChartView *view, QObject *parent) : ChartViewItem(view, parent)
{
    m_seriesItem = new GraphicsItem(this);
    m_labelsItem = new ChartPieLabelsItem(this);
}

// A label takes its anchor from its slice's geometry, so the labels are laid out after the series.
// With several series the labels of all of them are laid out again after each one, and the last
// round finds every series in place.
void ChartPieViewItem::layoutSeries()
{
    if (count() == 0 || !m_seriesItem)
        return;
    for (GraphicsItem *child : m_seriesItem->childItems()) {
        auto *series = qobject_cast<ChartPieSeriesItem *>(child);
        if (!series)
            continue;
        series->layoutIn(boundingRect());
        if (m_labelsItem) {
            for (GraphicsItem *label : m_labelsItem->childItems()) {
                if (auto *item = qobject_cast<ChartSeriesLabelItem *>(label))
                    item->layout();
            }
        }
    }
}

// Geometry

QRectF vln_chartPieSliceBounds(const ChartEllipse &ellipse, double start, double sweep, int hole)
{
    // The limits start inverted, so the first point added sets all four of them.
    double minX = 2147483647, minY = 2147483647, maxX = -2147483647, maxY = -2147483647;
    auto add = [&](const QPointF &p) {
        minX = qMin(minX, p.x());
        maxX = qMax(maxX, p.x());
        minY = qMin(minY, p.y());
        maxY = qMax(maxY, p.y());
    };
    // An arc reaches its extremes at its two ends or where it crosses a quarter turn, so these few
    // points bound it exactly. From -90 to 90 degrees, for instance, the ends give top and bottom
    // and the crossing at 0 gives the rightmost point.
    auto addOutline = [&](const ChartEllipse &e) {
        add(e.pointAt(start));
        add(e.pointAt(start + sweep));
        // Covers angles from -4π to 4π, since a start angle is not reduced to one turn. A quarter
        // turn within 1e-5 of an end is left out, as that end has been added already.
        for (int k = -8; k <= 8; ++k) {
            const double a = k * M_PI / 2;
            if (a > start + 1e-5 && a < start + sweep - 1e-5)
                add(e.pointAt(a));
        }
    };
    addOutline(ellipse);
    // A ring piece does not reach the centre: its inner arc bounds it there. A solid slice has its
    // tip at the centre instead.
    if (hole > 0) {
        addOutline(ChartEllipse(ellipse.center(), ellipse.radiusX() * hole / 100.0, ellipse.radiusY() * hole / 100.0));
    } else {
        add(ellipse.center());
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

// The hole as a percentage of the radius. Anything but a ChartDoughnutSeries2D, a null series
// included, gives 0, which the callers take as a solid pie.
static int holeOf(const ChartPieSeries *series)
{
    auto *doughnut = qobject_cast<const ChartDoughnutSeries2D *>(series);
    return doughnut ? doughnut->holePercent() : 0;
}

// Writes `thickness` only when it returns true, so a caller that reads it afterwards has to
// initialise it. A null series counts as having no border.
static bool sliceBorderVisible(const ChartPieSeries *series, int *thickness)
{
    const ChartBorder *border = series ? ChartPieSeriesPrivate::get(series)->border : nullptr;
    if (!border || !border->isVisible())
        return false;
    if (thickness)
        *thickness = border->thickness();
    return true;
}

// Series item

ChartPieSeriesItem::ChartPieSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
    : ChartSeriesItem(table, viewItem)
{ }

ChartPieSeries *ChartPieSeriesItem::pieSeries() const
{
    return qobject_cast<ChartPieSeries *>(series());
}

// The 3D code casts the children of m_pointsItem to ChartPie3DSeriesSliceItem without a check in
// many places, and relies on the choice made here.
ChartSeriesPointItem *ChartPieSeriesItem::createPointItem(ChartDataPoint *point, GraphicsItem *parent)
{
    if (vln_chartIsPie3D(pieSeries()))
        return new ChartPie3DSeriesSliceItem(point, parent);
    return new ChartPieSeriesSliceItem(point, parent);
}

// Finds the largest centred square for the pie in `cell` and stores it in m_pieRect. Labels
// outside the pie take a margin on all four sides, as wide as the widest text and as high as the
// highest one, plus the connecting line.
void ChartPieSeriesItem::calculateRect(const QRectF &cell)
{
    ChartPieSeries *series = pieSeries();
    if (!series)
        return;
    // A label the application deleted leaves the pie as with hidden labels.
    ChartPieSeriesLabel *label = series->label();
    QRectF r;
    if (label && label->isVisible() && label->position() == ChartPieSeriesLabel::PieLabelOutside) {
        double w = 0, h = 0;
        const QFont font = label->font();
        for (int i = 0; m_table && i < m_table->count(); ++i) {
            const QSizeF size = labelSize(label->pointLabel(m_table->at(i), -1), font);
            w = qMax(w, size.width());
            h = qMax(h, size.height());
        }
        // With a widest text of 40, a highest of 12 and a line of 14, g is 20. A cell of 400 by
        // 300 then leaves 280 by 236, and the pie gets a square of 236.
        const double g = label->lineLength() + 6;
        r = QRectF(cell.x() + w + g, cell.y() + h + g, cell.width() - 2 * (w + g), cell.height() - 2 * (h + g));
    } else {
        r = QRectF(cell.x() + 10, cell.y() + 10, cell.width() - 20, cell.height() - 20);
    }
    const double side = qMin(r.width(), r.height());
    // Margins larger than the cell would turn the rectangle inside out. A square of one pixel at
    // the centre keeps the later divisions and ellipses valid.
    if (side < 0) {
        m_pieRect = QRectF(cell.center().x(), cell.center().y(), 1, 1);
        return;
    }
    m_pieRect = QRectF(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
    // A 3D pie keeps the full square here, because layout3D() takes off the room for exploded
    // slices itself, and does so only if a slice is exploded.
    if (vln_chartIsPie3D(series))
        return;
    // The explode size serves as a margin in pixels here, whatever its name says: a side of 200
    // with 20 leaves a square of 160, moved in by 20. A negative size enlarges the pie. This
    // happens whether or not a slice is exploded.
    const double e = usableExplode(series->explodeRelativeSizePercent(), side);
    m_pieRect = QRectF(m_pieRect.x() + e, m_pieRect.y() + e, side - 2 * e, side - 2 * e);
}

double ChartPieSeriesItem::usableExplode(double explode, double side)
{
    // Any explode is taken, but the pie keeps at least a quarter of its square and grows to at most twice it.
    return qBound(-side / 2, explode, side * 3 / 8);
}

// The glyph table is kept until a label comes with another font, so measuring the many labels of a
// series looks it up once.
QSizeF ChartPieSeriesItem::labelSize(const QString &text, const QFont &font)
{
    if (!m_labelGlyphs || m_labelGlyphs->font() != font)
        m_labelGlyphs = ChartGlyphTable::shared(font);
    return m_labelGlyphs->measure(text);
}

// Gives every slice its angles, first in 3D where the series is solid and then flat. The order
// matters throughout: the square comes before the angles, and the merging of thin slices needs the
// angles of all of them.
void ChartPieSeriesItem::layoutIn(const QRect &viewRect)
{
    ChartPieSeries *series = pieSeries();
    if (!series || !m_pointsItem)
        return;
    calculateRect(QRectF(viewRect.left(), viewRect.top(), viewRect.width(), viewRect.height()));
    // The cached order and the slices' repainted flags belong to the old geometry. Without this
    // reset, painting and hit tests would go on using them.
    m_depthOrderValid = false;
    m_depthOrder.clear();
    // There is no return after this call: a 3D slice is also a ChartPieSeriesSliceItem, and the
    // flat layout below gives it its flat geometry and fraction as well.
    if (vln_chartIsPie3D(series))
        layout3D();

    const int n = m_table ? m_table->count() : 0;
    const ChartShareTotal total(n, [this](int i) { return m_table->at(i)->valueY(); });

    const double side = m_pieRect.width();
    const double radius = side / 2;
    // The flat geometry is relative to the centre of the pie. That centre is handed to the slice
    // separately, and has to be added again wherever device positions are needed.
    const ChartEllipse circle(QPointF(0, 0), radius, radius);
    const QPointF pieCenter(m_pieRect.x() + side / 2, m_pieRect.y() + side / 2);
    const int hole = holeOf(series);
    const double explode = series->explodeRelativeSizePercent();
    // Flat angles are in radians, clockwise from 3 o'clock, as y grows downwards. Rotation 0
    // starts at -90 degrees, which is 12 o'clock, and rotation 90 starts at -180, which is 9
    // o'clock: a larger rotation turns the pie anticlockwise.
    double running = -(double(series->rotation()) + 90) * M_PI / 180.0;
    const int slices = m_pointsItem->count();
    for (int i = 0; i < slices; ++i) {
        auto *slice = qobject_cast<ChartPieSeriesSliceItem *>(m_pointsItem->at(i));
        if (!slice || !slice->point())
            continue;
        const double v = slice->point()->valueY();
        // A lone slice takes the full turn whatever its value, even 0.
        const double fraction = slices == 1 ? 1.0 : total.fraction(v);
        const double end = running + kTurn * fraction;
        PieSliceGeometry g;
        g.series = series;
        g.start = running;
        g.sweep = end - running;
        g.hole = hole;
        g.ellipse = circle;
        if (slice->point()->isExploded()) {
            // An exploded slice moves out along its middle angle. With a radius of 100 and an
            // explode size of 29, d is 29 / 145 * 100 = 20; a slice from -90 to 0 degrees has its
            // middle at -45 and moves by about (14.1, -14.1), up and to the right.
            const double m = g.start + g.sweep / 2;
            // Never further out than the pie's radius, so that an exploded slice stays in the view.
            const double d = qBound(-145.0, explode, 145.0) / 145.0 * radius;
            g.ellipse = ChartEllipse(QPointF(d * std::cos(m), d * std::sin(m)), radius, radius);
        }
        g.bounds = vln_chartPieSliceBounds(g.ellipse, g.start, g.sweep, hole);
        g.drawStart = g.start;
        g.drawSweep = g.sweep;
        slice->setLayout(g, pieCenter, fraction);
        // The next slice starts where this one ends, with no gap even when this one is exploded,
        // since exploding moves the centre and leaves the angles alone.
        running = end;
    }
    if (radius > 0 && slices > 1) {
        auto sliceAt = [this](int i) { return static_cast<ChartPieSeriesSliceItem *>(m_pointsItem->at(i)); };
        // Slices without geometry or without an angle are reported as -1. The comparison is
        // written so that a sweep that is not a number ends up there too.
        auto sweepAt = [&](int i) {
            const PieSliceGeometry *g = sliceAt(i)->geometry();
            return g && g->sweep > 0 ? g->sweep : -1.0;
        };
        // Arc length is radius times angle, so 1 / radius is the angle that spans one pixel of the
        // rim. For a radius of 200 that is 0.005 radians, or a share of about 0.08 percent.
        const double thin = 1.0 / radius;
        // The run extends from the start of its first slice to the end of its last one. A single
        // slice under the limit is marked as merged as well, so that it gets the plain fill of the
        // runs.
        vln_chartMergeThinSlices(slices, thin, sweepAt, [&](int i, int first, int last, bool drawn) {
            const PieSliceGeometry *a = sliceAt(first)->geometry(), *b = sliceAt(last)->geometry();
            sliceAt(i)->setDrawnRun(drawn, first != last || a->sweep < thin, a->start, b->start + b->sweep - a->start);
        });
    }
}

// Paints from back to front: thin runs, then the slices the depth order leaves out, then the depth
// order itself. A change here needs the same change in sliceAt3D(), which walks this order
// backwards.
void ChartPieSeriesItem::paint(QPainter *painter)
{
    ChartPainter *chartPainter = ChartPainter::painter();
    chartPainter->beginAntialiasing(painter);
    const bool threeD = vln_chartIsPie3D(pieSeries());
    if (m_pointsItem) {
        // The slices fill through the queue, which blends bands of rows side by side on threads.
        ChartFillQueue queue(painter);
        paintThinRuns(painter, queue);
        // The depth pass paints its slices over the first pass where they lie, so the first pass leaves them out:
        // what shows is the same, at half the cost for many slices.
        const QList<ChartPie3DSeriesSliceItem *> *order = threeD ? &depthOrder() : nullptr;
        // Building the depth order above has also set the isRepainted() flags this loop reads, so
        // it cannot be moved below the loop. Any child other than the points paints directly, and
        // the queued fills are flushed before it to keep the order of painting.
        for (GraphicsItem *child : childItems()) {
            if (child != m_pointsItem) {
                queue.flush();
                child->paint(painter);
                continue;
            }
            for (GraphicsItem *point : m_pointsItem->childItems()) {
                if (threeD) {
                    auto *slice = static_cast<ChartPie3DSeriesSliceItem *>(point);
                    const PieSlice3DGeometry *g = slice->geometry3D();
                    if (slice->isRepainted() || (g && g->thin))
                        continue;
                } else {
                    const PieSliceGeometry *g = static_cast<ChartPieSeriesSliceItem *>(point)->geometry();
                    if (g && g->merged)
                        continue;
                }
                point->paint(painter);
            }
        }
        if (order) {
            for (ChartPie3DSeriesSliceItem *slice : *order)
                slice->paint(painter);
        }
    } else {
        GraphicsItem::paint(painter);
    }
    chartPainter->endAntialiasing(painter);
}

namespace {
// Runs under a pixel wide are filled without antialiasing: each pixel takes the colour of the one run whose shape
// covers its centre, as if a point were drawn per pixel, and a fill costs a tenth of a smoothed one.
class ThinFill
{
public:
    // The painter's state is saved for the lifetime of the object, so the hint, pen and brush set
    // for thin runs do not leak into the slices painted afterwards.
    explicit ThinFill(QPainter *painter) : m_painter(painter)
    {
        m_painter->save();
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setPen(Qt::NoPen);
    }
    ~ThinFill() { m_painter->restore(); }
    // Callers may pass an empty polygon for a face that is not visible; fewer than three points
    // draw nothing.
    void fill(const QPolygonF &polygon, const QColor &colour)
    {
        if (polygon.size() < 3)
            return;
        vln_chartFlushFills();
        // The brush is set again only when the colour changes. m_colour starts out invalid and so
        // differs from the first valid colour, which therefore sets the brush.
        if (colour != m_colour) {
            m_colour = colour;
            m_painter->setBrush(colour);
        }
        m_painter->drawConvexPolygon(polygon);
    }

private:
    QPainter *m_painter;
    QColor m_colour;
};
} // namespace

// Fills all thin runs in one go. Only the item that stands for a run has `drawn` set, so a run is
// added once however many slices it holds.
void ChartPieSeriesItem::paintThinRuns(QPainter *painter, ChartFillQueue &queue)
{
    // The runs' outlines and colours, worked out here; their fills may go to another thread, beside the slices
    // this one goes on to hold in the queue, and come before every one of those.
    std::vector<std::pair<QPolygonF, QColor>> runs;
    QPolygonF inner, outer, top;
    auto add = [&runs](const QPolygonF &polygon, const QColor &colour) {
        if (polygon.size() >= 3)
            runs.emplace_back(polygon, colour);
    };
    // Walls first: the tops of the slices in front cover what of them lies behind.
    for (int pass = 0; pass < 2; ++pass) {
        // The first pass collects the walls of 3D runs, the second their tops. Flat runs have no
        // walls and join in the second.
        for (GraphicsItem *point : m_pointsItem->childItems()) {
            if (auto *slice3D = qobject_cast<ChartPie3DSeriesSliceItem *>(point)) {
                const PieSlice3DGeometry *g = slice3D->geometry3D();
                if (!g || !g->drawn || !g->thin)
                    continue;
                slice3D->thinFaces(inner, outer, top);
                const QColor base = slice3D->baseColor();
                if (pass == 0) {
                    add(inner, base.darker(120));
                    add(outer, base.darker(120));
                } else {
                    add(top, base);
                }
                continue;
            }
            auto *slice = static_cast<ChartPieSeriesSliceItem *>(point);
            const PieSliceGeometry *g = slice->geometry();
            if (pass == 1 && g && g->drawn && g->merged)
                add(slice->thinOutline(), slice->baseColor());
        }
    }
    // Taken before the list is moved into the function object below, which leaves `runs` without
    // its contents.
    const size_t count = runs.size();
    if (count == 0)
        return;
    // The function object owns the polygons and colours and refers to no item, so it can run on
    // another thread while this one goes on. When drawBeside() declines, the same object draws
    // here at once.
    auto draw = [runs = std::move(runs)](QPainter *p) {
        ThinFill fill(p);
        for (const auto &run : runs)
            fill.fill(run.first, run.second);
    };
    // A few runs are not worth a thread.
    if (count < 64 || !queue.drawBeside(painter, draw))
        draw(painter);
}

// Fits a tilted pie with its wall into m_pieRect, gives each slice with a share its 3D geometry,
// merges the thin ones and marks the cut faces that crowded neighbours can leave out.
void ChartPieSeriesItem::layout3D()
{
    ChartPieSeries *series = pieSeries();
    int aspect = 45;
    vln_chartIsPie3D(series, &aspect);
    const int explode = series->explodeRelativeSizePercent();
    const int slices = m_pointsItem->count();
    bool anyExploded = false;
    // A missing point reads as -1, which is no share value. The loop below can therefore use
    // point() without a test once the value has passed.
    auto valueAt = [this](int i) {
        const ChartDataPoint *point = static_cast<ChartPieSeriesSliceItem *>(m_pointsItem->at(i))->point();
        return point ? point->valueY() : -1.0;
    };
    for (int i = 0; i < slices; ++i) {
        if (vln_chartIsShareValue(valueAt(i)))
            anyExploded
                    = anyExploded || static_cast<ChartPieSeriesSliceItem *>(m_pointsItem->at(i))->point()->isExploded();
    }
    const ChartShareTotal total(slices, valueAt);
    const double x = m_pieRect.x(), y = m_pieRect.y(), w = m_pieRect.width(), h = m_pieRect.height();
    // Room for exploded slices is set aside only for a positive explode size and when a slice with
    // a share really is exploded. Otherwise the pie uses the whole square.
    const double b = explode > 0 && anyExploded ? usableExplode(explode, qMin(w, h)) : 0;
    QPointF center(x + w / 2, y + h / 2);
    const double k = series->heightPercent() / 100.0 / 5;
    const double s = std::sin(aspect * M_PI / 180.0), c = std::cos(aspect * M_PI / 180.0);
    // The width needs 2 * rx, and the height 2 * rx * s for the tilted top plus k * rx * c for the
    // wall. In a square of 200 at 45 degrees and 100 percent height, k is 0.2: the height would
    // allow 200 / 1.556 = 128.6, the width allows 100, so rx is 100, ry 70.7 and the depth 14.1.
    const double rx = qMin((w - 2 * b) / 2, (h - 2 * b) / (k * c + 2 * s));
    const double depth = k * rx * c;
    // The wall hangs below the top face, so the top moves up by half the depth to centre the whole
    // body.
    center.ry() -= depth / 2;
    double ry = rx * s;
    // Seen from the side, at an aspect of 0, the top would have no height at all. A small radius
    // keeps it an ellipse.
    if (ry <= 0)
        ry = 0.1;
    // Angles in 3D run clockwise from 12 o'clock, with x from the sine and y from the negative
    // cosine. The 90 degrees of the flat layout are therefore missing here; mixing the two kinds
    // turns a slice by a quarter.
    double running = -double(series->rotation()) * M_PI / 180.0;
    for (int i = 0; i < slices; ++i) {
        auto *slice = qobject_cast<ChartPie3DSeriesSliceItem *>(m_pointsItem->at(i));
        if (!slice || !slice->point())
            continue;
        const double v = slice->point()->valueY();
        // A value without a share gets no body and takes no angle. Clearing it matters because the
        // slice may still hold the geometry of an earlier layout, when its value was larger.
        if (!vln_chartIsShareValue(v) || v == 0) {
            slice->clear3D();
            continue;
        }
        const double percent = total.total() < 2.220446049250313e-16 ? 0 : total.fraction(v) * 100;
        // The share is kept in the point's Y1, where readers of the point find it.
        slice->point()->setValueY1(percent);
        const double sweep = percent / 100 * kTurn;
        // The distance is the same in x and y, so an exploded slice moves by b pixels in any
        // direction, without the foreshortening of the ellipse. With b at 20 and a middle of 45
        // degrees, it moves by 14.1 to the right and up.
        const double e = slice->point()->isExploded() && b > 0 ? b : 0;
        const double mid = running + sweep / 2;
        PieSlice3DGeometry g;
        g.center = QPointF(center.x() + e * std::sin(mid), center.y() - e * std::cos(mid));
        // Start and end may later be widened to those of a whole run, while ownStart and ownEnd
        // stay the slice's. Merging and labels read the latter.
        g.start = g.ownStart = running;
        g.end = g.ownEnd = running + sweep;
        g.rx = rx;
        g.ry = ry;
        g.startPoint = QPointF(g.center.x() + rx * std::sin(g.start), g.center.y() - ry * std::cos(g.start));
        g.endPoint = QPointF(g.center.x() + rx * std::sin(g.end), g.center.y() - ry * std::cos(g.end));
        g.depth = depth;
        g.pieCenter = center;
        slice->set3D(g, percent);
        running += sweep;
    }
    // Slices thinner than a pixel of the rim (or than the least sweep a body is drawn with) are drawn together,
    // so that many small values still fill the pie.
    if (rx > 0 && slices > 1) {
        auto sliceAt = [this](int i) { return static_cast<ChartPie3DSeriesSliceItem *>(m_pointsItem->at(i)); };
        auto sweepAt = [&](int i) {
            const PieSlice3DGeometry *g = sliceAt(i)->geometry3D();
            return g ? g->ownEnd - g->ownStart : -1.0;
        };
        // Up to an rx of about 521 the pixel is the larger limit; beyond that 0.11 degrees is. At
        // an rx of 100 the limit is 0.01 radians, or about 0.57 degrees.
        const double thin = qMax(1.0 / rx, 0.11 * M_PI / 180.0);
        vln_chartMergeThinSlices(slices, thin, sweepAt, [&](int i, int first, int last, bool drawn) {
            const double start = sliceAt(first)->geometry3D()->ownStart, end = sliceAt(last)->geometry3D()->ownEnd;
            sliceAt(i)->setDrawn3D(drawn, first != last || end - start < thin, start, end);
        });
        // Neighbouring bodies a few pixels wide at the rim, at one centre, meet inside the pie, where a solid
        // shows no face: the cut faces between them are left out. They cost most of a crowded pie's paint and
        // showed only through the seams of the tops, or over a thin run's top painted before them.
        const double crowded = kCrowdedCut / rx;
        // The bodies that are really drawn, in order round the pie. A merged run appears once, so
        // neighbours in this list are neighbours on the screen.
        std::vector<int> bodies;
        for (int i = 0; i < slices; ++i) {
            const PieSlice3DGeometry *g = sliceAt(i)->geometry3D();
            if (g && g->drawn)
                bodies.push_back(i);
        }
        const size_t count = bodies.size();
        // The remainder pairs the last body with the first one and so closes the circle.
        for (size_t k = 0; s_sharedCuts && count > 2 && k < count; ++k) {
            ChartPie3DSeriesSliceItem *a = sliceAt(bodies[k]), *b = sliceAt(bodies[(k + 1) % count]);
            const PieSlice3DGeometry *ga = a->geometry3D(), *gb = b->geometry3D();
            // Taken modulo a full turn: the last body ends a whole turn after the first one
            // starts, a difference of -2π that becomes 0 here. The test below lets rounding
            // through, but asks for one common centre, because an exploded body shows its cut
            // faces.
            const double gap = std::remainder(gb->start - ga->end, kTurn);
            if ((ga->thin || ga->end - ga->start < crowded) && (gb->thin || gb->end - gb->start < crowded)
                    && ga->center == gb->center && std::fabs(gap) < 1e-9) {
                // The face between the two is the end of one and the start of the other. Both have
                // to drop it, or it would still be drawn once.
                a->shareCut(false);
                b->shareCut(true);
            }
        }
    }
}

// Lists the wide bodies to be painted after the first pass, from back to front: down the left
// side, down the right side, then the front one and the one over half the pie. A body left out of
// the list is painted in the first pass and so lies beneath. Thin runs are skipped, since
// paintThinRuns() fills them.
void ChartPieSeriesItem::computeDepthOrder(QList<ChartPie3DSeriesSliceItem *> &slices) const
{
    slices.clear();
    if (!m_pointsItem)
        return;
    ChartPieSeries *series = pieSeries();
    const bool exploding = series && series->explodeRelativeSizePercent() > 0;
    ChartPie3DSeriesSliceItem *large = nullptr, *heldBack = nullptr, *back = nullptr, *front = nullptr;
    QList<ChartPie3DSeriesSliceItem *> left, right;
    QList<double> leftAngles, rightAngles;
    for (GraphicsItem *child : m_pointsItem->childItems()) {
        auto *slice = qobject_cast<ChartPie3DSeriesSliceItem *>(child);
        const PieSlice3DGeometry *g = slice ? slice->geometry3D() : nullptr;
        if (!g || !g->drawn || g->thin)
            continue;
        // In a series with a positive explode size, a slice of more than half but not all of the
        // pie is kept off the list and so comes under its neighbours.
        if (slice->percent() > 50) {
            large = slice;
            if (slice->percent() < 100 && exploding)
                heldBack = slice;
        }
        const double cx = g->center.x(), sx = g->startPoint.x(), ex = g->endPoint.x();
        // A slice ending at 12 or 6 o'clock reaches the vertical up to rounding.
        if (cx >= qMin(sx, ex) - 1e-6 && cx <= qMax(sx, ex) + 1e-6) {
            // The slice crosses the vertical through its centre, so it belongs to neither side.
            // Its middle decides whether it lies at the back or the front. The first one found
            // takes that place, and a further one is sorted into a side like the rest. The slice
            // at the back is not appended below, so the first pass paints it, unless it is also
            // the large one.
            const double mid = (g->start + g->end) / 2;
            const bool atBack = g->center.y() - g->ry * std::cos(mid) < g->center.y();
            ChartPie3DSeriesSliceItem *&place = atBack ? back : front;
            if (!place) {
                place = slice;
                continue;
            }
        }
        // Brings the start angle into 0 to 360 for sorting, as rotation makes angles negative: -30
        // becomes 330.
        double a = std::fmod(g->start * 180.0 / M_PI, 360.0);
        if (a < 0)
            a += 360;
        // Clockwise from 12 o'clock, the left side runs from 360 at the back down to 180 at the
        // front, and the right side from 0 to 180. Starts of 200 and 330 on the left are thus
        // listed as 330, 200, and starts of 140 and 20 on the right as 20, 140. Equal angles stay
        // in data order.
        if (sx < cx) {
            qsizetype at = 0;
            while (at < leftAngles.size() && leftAngles.at(at) >= a)
                ++at;
            left.insert(at, slice);
            leftAngles.insert(at, a);
        } else {
            qsizetype at = 0;
            while (at < rightAngles.size() && rightAngles.at(at) <= a)
                ++at;
            right.insert(at, slice);
            rightAngles.insert(at, a);
        }
    }
    auto take = [&](ChartPie3DSeriesSliceItem *slice) {
        if (slice && slice != heldBack)
            slices.append(slice);
    };
    for (ChartPie3DSeriesSliceItem *slice : std::as_const(left))
        take(slice);
    for (ChartPie3DSeriesSliceItem *slice : std::as_const(right))
        take(slice);
    take(front);
    if (large != front)
        take(large);
}

// Reports the position of the series in its chart and the index of the point in its table, with -1
// for what cannot be found.
void ChartPieSeriesItem::reportHit(ChartPieSeriesSliceItem *slice, ChartHitInfo *info)
{
    info->kind = ChartHitInfo::HitDataPoint;
    info->index2 = slice->point() ? slice->point()->index() : -1;
    ChartSeries *s = series();
    Chart *chart = s && s->view() ? s->view()->chart() : nullptr;
    info->index1 = chart ? int(chart->series().indexOf(s)) : -1;
}

// Rebuilds the order on first use after a layout and sets the repainted flags to match. The flags
// are cleared on all slices first, so that one no longer listed returns to the first pass.
const QList<ChartPie3DSeriesSliceItem *> &ChartPieSeriesItem::depthOrder()
{
    if (!m_depthOrderValid) {
        computeDepthOrder(m_depthOrder);
        m_depthOrderValid = true;
        for (int i = 0; m_pointsItem && i < m_pointsItem->count(); ++i)
            static_cast<ChartPie3DSeriesSliceItem *>(m_pointsItem->at(i))->setRepainted(false);
        for (ChartPie3DSeriesSliceItem *slice : std::as_const(m_depthOrder))
            slice->setRepainted(true);
    }
    return m_depthOrder;
}

// Tries the bodies in the reverse of the order paint() draws them, and the first that covers the
// pixel is the one seen there.
ChartPie3DSeriesSliceItem *ChartPieSeriesItem::sliceAt3D(const QPoint &point)
{
    if (!m_pointsItem)
        return nullptr;
    // Bodies overlap on screen: the one painted last at the point is the one seen there. The depth pass paints
    // over the first pass, which paints in data order.
    const QPointF centre = QPointF(point) + QPointF(0.5, 0.5);
    QPolygonF inner, outer, top;
    int thinFace = 0; // the thin runs' tops are painted after all their walls
    // The bounding box rejects most bodies cheaply before the exact tests. Slices drawn as part of
    // another's run are refused here, so a hit on a run reports the slice that stands for it.
    auto covers = [&](ChartPie3DSeriesSliceItem *slice) {
        const PieSlice3DGeometry *g = slice->geometry3D();
        if (!g || !g->drawn || !slice->bodyBounds().contains(centre))
            return false;
        if (g->thin) {
            // Filled unsmoothed: the pixel is the run's when its centre lies in the face.
            slice->thinFaces(inner, outer, top);
            if (thinFace == 0)
                return top.containsPoint(centre, Qt::OddEvenFill);
            return outer.containsPoint(centre, Qt::OddEvenFill) || inner.containsPoint(centre, Qt::OddEvenFill);
        }
        return vln_chartPaintCovers(slice, point);
    };
    const QList<ChartPie3DSeriesSliceItem *> &repainted = depthOrder();
    for (qsizetype i = repainted.size() - 1; i >= 0; --i) {
        if (covers(repainted.at(i)))
            return repainted.at(i);
    }
    // Pass 0 sets thinFace to -1, which is not read because wide slices never reach that branch.
    // Pass 1 sets 0 and tests the tops, pass 2 sets 1 and tests the walls. Listed slices were
    // tried above and are skipped.
    for (int pass = 0; pass < 3; ++pass) {
        // The wide slices of the first pass, then the thin runs painted before them: tops, then walls.
        thinFace = pass - 1;
        for (int i = m_pointsItem->count() - 1; i >= 0; --i) {
            auto *slice = static_cast<ChartPie3DSeriesSliceItem *>(m_pointsItem->at(i));
            const PieSlice3DGeometry *g = slice->geometry3D();
            if (g && g->thin == (pass > 0) && !slice->isRepainted() && covers(slice))
                return slice;
        }
    }
    return nullptr;
}

ChartPieSeriesSliceItem *ChartPieSeriesItem::sliceAt(const QPoint &point)
{
    if (!m_pointsItem)
        return nullptr;
    if (vln_chartIsPie3D(pieSeries()))
        return sliceAt3D(point);
    for (GraphicsItem *child : m_pointsItem->childItems()) {
        auto *slice = static_cast<ChartPieSeriesSliceItem *>(child);
        if (slice->geometry() && slice->contains(point))
            return slice;
    }
    return nullptr;
}

// `info` is filled in only on a hit; in every other case it is left as it was.
bool ChartPieSeriesItem::hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask)
{
    if (!(mask & ChartHitInfo::HitDataPoint) || !info || !m_pointsItem)
        return false;
    ChartPieSeriesSliceItem *slice = sliceAt(point);
    if (!slice)
        return false;
    reportHit(slice, info);
    return true;
}

void ChartPieSeriesItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    ChartPieSeries *series = pieSeries();
    // The corner sits one pixel inside the bottom left of the marker. For a marker of 12 by 12 at
    // the origin, right() and bottom() are 11, so the centre is (1, 10) and both radii are 10.
    const QPointF center(rect.left() + 1, rect.bottom() - 1);
    const double rx = rect.right() - rect.left() - 1;
    const double ry = rect.bottom() - rect.top() - 1;
    ChartPainter *chartPainter = ChartPainter::painter();
    chartPainter->beginAntialiasing(painter);
    // The quadrant above and right of the corner fills the marker rectangle.
    chartPainter->fillGradientPie(painter, center, rx, ry, 0, 90, 0, 0, QRectF(rect), secondColor(), baseColor());
    // A marker for a series other than ChartPieSeries2D gets its outline regardless of the border
    // setting.
    const bool flat = qobject_cast<ChartPieSeries2D *>(series) != nullptr;
    if (!flat || sliceBorderVisible(series, nullptr)) {
        const QColor color = series ? series->borderColor() : QColor();
        chartPainter->drawBoundedPie(painter, center, rx, ry, 0, 90, 0, 0, color, 1);
    }
    chartPainter->endAntialiasing(painter);
}

// Slice item

void ChartPieSeriesSliceItem::setLayout(const PieSliceGeometry &geometry, const QPointF &pieCenter, double fraction)
{
    m_geometry = geometry;
    m_hasGeometry = true;
    m_pieCenter = pieCenter;
    m_fraction = fraction;
}

// Has to follow setLayout(), which replaces the whole geometry. The slice's own start and sweep
// stay untouched for its label; what changes is the range that is drawn, and for a run also the
// bounds, which so far covered one slice.
void ChartPieSeriesSliceItem::setDrawnRun(bool drawn, bool merged, double start, double sweep)
{
    m_geometry.drawn = drawn;
    m_geometry.merged = merged;
    m_geometry.drawStart = start;
    m_geometry.drawSweep = sweep;
    if (drawn && merged)
        m_geometry.bounds = vln_chartPieSliceBounds(m_geometry.ellipse, start, sweep, m_geometry.hole);
}

// Tests the bounding square, then the distance from the centre, then the angle, the cheaper ones
// first. A slice hidden in a run contains nothing, and the one that stands for the run answers for
// its whole range.
bool ChartPieSeriesSliceItem::contains(const QPointF &point) const
{
    if (!m_hasGeometry || !m_geometry.drawn)
        return false;
    const QPointF c = circleCenter();
    const double r = m_geometry.ellipse.radiusX();
    if (point.x() < c.x() - r || point.x() > c.x() + r || point.y() < c.y() - r || point.y() > c.y() + r)
        return false;
    const double dx = point.x() - c.x(), dy = point.y() - c.y();
    const double distance = std::hypot(dx, dy);
    if (distance > r || distance <= r * m_geometry.hole / 100.0)
        return false;
    // Within a tenth of a degree of a full turn the start and end nearly coincide, and rounding
    // could exclude a point between them, so any angle is accepted.
    if (m_geometry.drawSweep >= kTurn - 0.1 * M_PI / 180.0)
        return true;
    double a = std::atan2(dy, dx);
    if (a < 0)
        a += kTurn;
    double s = std::fmod(m_geometry.drawStart, kTurn);
    if (s < 0)
        s += kTurn;
    // Both the point's angle and the start lie within one turn, but the end can pass it. A slice
    // from 300 degrees with a sweep of 90 ends at 390, so points from 300 up, or up to 30, are
    // inside.
    const double e = s + m_geometry.drawSweep;
    if (e <= kTurn)
        return a >= s && a <= e;
    return a >= s || a <= e - kTurn;
}

// Straight edges stand in for the arcs of the run: a triangle from the centre, or a four-cornered
// strip where there is a hole.
QPolygonF ChartPieSeriesSliceItem::thinOutline() const
{
    const PieSliceGeometry &g = m_geometry;
    const QPointF c = circleCenter();
    const double r = g.ellipse.radiusX(), a = g.drawStart, b = g.drawStart + g.drawSweep;
    if (g.hole > 0) {
        const double ir = r * g.hole / 100.0;
        return QPolygonF({vln_chartFlatPiePoint(c, ir, a), vln_chartFlatPiePoint(c, r, a),
                vln_chartFlatPiePoint(c, r, b), vln_chartFlatPiePoint(c, ir, b)});
    }
    return QPolygonF({c, vln_chartFlatPiePoint(c, r, a), vln_chartFlatPiePoint(c, r, b)});
}

void ChartPieSeriesSliceItem::paint(QPainter *painter)
{
    if (!m_hasGeometry || !m_geometry.drawn)
        return;
    ChartPainter *chartPainter = ChartPainter::painter();
    const PieSliceGeometry &g = m_geometry;
    const QPointF c = circleCenter();
    // ChartPainter counts degrees anticlockwise, the geometry radians clockwise, hence both signs.
    // A quarter from 12 o'clock, with a start of -90 and a sweep of 90, becomes 90 and -90.
    const double start = -g.drawStart * 180.0 / M_PI;
    const double sweep = -g.drawSweep * 180.0 / M_PI;
    const double rx = g.ellipse.radiusX(), ry = g.ellipse.radiusY();
    if (g.merged) {
        // Slices under a pixel wide: one plain fill for the run, no gradient or border to show at that size (the
        // series fills all such runs of a colour at once, the same way).
        ThinFill(painter).fill(thinOutline(), baseColor());
        return;
    }
    // The bounds are relative to the centre of the pie and have to be moved onto it, whereas c is
    // already in place.
    chartPainter->fillGradientPie(
            painter, c, rx, ry, start, sweep, 0, g.hole, g.bounds.translated(m_pieCenter), secondColor(), baseColor());
    int thickness = 0;
    if (sliceBorderVisible(g.series, &thickness) && thickness != 0)
        chartPainter->drawBoundedPie(painter, c, rx, ry, start, sweep, 0, g.hole, g.series->borderColor(), thickness);
}

void ChartPieSeriesSliceItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    ChartPieSeriesItem *item = pieSeriesItem();
    ChartPieSeries *series = item ? item->pieSeries() : nullptr;
    const int x1 = rect.left(), y1 = rect.top(), x2 = rect.right(), y2 = rect.bottom();
    // The division is between integers, so the centre falls on a whole coordinate: a rectangle
    // from 0 to 15 gives 7, and a radius of 6.
    const QPointF center((x1 + 2 + x2 - 2) / 2, (y1 + 2 + y2 - 2) / 2);
    const double radius = qMax((y2 - y1 - 3) / 2, (x2 - x1 - 3) / 2);
    // A pie with a gap, so that a slice reads as a slice.
    const double sweep = (1.5 * M_PI + 0.4) * 180.0 / M_PI;
    const QRectF bounds(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius);
    ChartPainter *chartPainter = ChartPainter::painter();
    chartPainter->beginAntialiasing(painter);
    // The marker's hole has one fixed size, whatever hole the series has.
    const int hole = holeOf(series) > 0 ? 40 : 0;
    if (hole > 0)
        chartPainter->fillGradientTorus(
                painter, center, radius, radius, 0, sweep, 0, hole, bounds, secondColor(), baseColor());
    else
        chartPainter->fillGradientPie(
                painter, center, radius, radius, 0, sweep, 0, 0, bounds, secondColor(), baseColor());
    if (sliceBorderVisible(series, nullptr))
        chartPainter->drawBoundedPie(painter, center, radius, radius, 0, sweep, 0, hole, series->borderColor(), 1);
    chartPainter->endAntialiasing(painter);
}

QString ChartPieSeriesSliceItem::legendText()
{
    if (!m_point)
        return QString();
    return m_point->legendText().isEmpty() ? m_point->label() : m_point->legendText();
}

// 3D slice item

void ChartPie3DSeriesSliceItem::set3D(const PieSlice3DGeometry &geometry, double percent)
{
    m_geometry3D = geometry;
    m_has3D = true;
    m_percent = percent;
}

// The two rim points are worked out again for the new range, since computeDepthOrder() decides by
// them which side a body lies on.
void ChartPie3DSeriesSliceItem::setDrawn3D(bool drawn, bool thin, double start, double end)
{
    PieSlice3DGeometry &g = m_geometry3D;
    g.drawn = drawn;
    g.thin = thin;
    g.start = start;
    g.end = end;
    g.startPoint = QPointF(g.center.x() + g.rx * std::sin(start), g.center.y() - g.ry * std::cos(start));
    g.endPoint = QPointF(g.center.x() + g.rx * std::sin(end), g.center.y() - g.ry * std::cos(end));
}

// The faces of a run as plain polygons with straight edges. A polygon left empty is a face that is
// absent or turned away from the viewer.
void ChartPie3DSeriesSliceItem::thinFaces(QPolygonF &innerWall, QPolygonF &outerWall, QPolygonF &top) const
{
    innerWall.clear();
    outerWall.clear();
    top.clear();
    if (!m_has3D)
        return;
    const PieSlice3DGeometry &g = m_geometry3D;
    ChartPieSeriesItem *item = pieSeriesItem();
    const double hole = item ? holeOf(item->pieSeries()) / 100.0 : 0;
    auto at = [&g](double t, double f) {
        return QPointF(g.center.x() + f * g.rx * std::sin(t), g.center.y() - f * g.ry * std::cos(t));
    };
    // The wall reaches half a pixel further down than the depth.
    const QPointF down(0, g.depth + 0.5);
    const QPointF p0 = at(g.start, 1), p1 = at(g.end, 1);
    if (hole > 0) {
        const QPointF i0 = at(g.start, hole), i1 = at(g.end, hole);
        top = {i0, p0, p1, i1};
        // The hole's wall shows at its back.
        if (i0.y() < g.center.y() && i1.y() < g.center.y())
            innerWall = {i0, i1, i1 + down, i0 + down};
    } else {
        top = {g.center, p0, p1};
    }
    // The outer wall shows where the rim lies in front, which is at or below the centre as y grows
    // downwards. The hole's wall above is the opposite case. A run with one end on either side
    // shows neither.
    if (p0.y() >= g.center.y() && p1.y() >= g.center.y())
        outerWall = {p0, p1, p1 + down, p0 + down};
}

// Only sets a flag. The next layout replaces the whole geometry and the mark with it, so sharing
// has to be worked out after set3D().
void ChartPie3DSeriesSliceItem::shareCut(bool atStart)
{
    (atStart ? m_geometry3D.sharedStart : m_geometry3D.sharedEnd) = true;
}

void ChartPie3DSeriesSliceItem::clear3D()
{
    m_geometry3D = PieSlice3DGeometry();
    m_has3D = false;
    m_percent = 0;
}

// A rectangle that surely holds the body, used to reject points quickly. It includes the centre
// even for a ring, so lying inside it does not mean a hit.
QRectF ChartPie3DSeriesSliceItem::bodyBounds() const
{
    if (!m_has3D)
        return QRectF();
    const PieSlice3DGeometry &g = m_geometry3D;
    double minX = g.center.x(), maxX = minX, minY = g.center.y(), maxY = minY;
    auto add = [&](double t) {
        const double x = g.center.x() + g.rx * std::sin(t), y = g.center.y() - g.ry * std::cos(t);
        minX = qMin(minX, x);
        maxX = qMax(maxX, x);
        minY = qMin(minY, y);
        maxY = qMax(maxY, y);
    };
    add(g.start);
    add(g.end);
    for (int k = -8; k <= 8; ++k) {
        const double t = k * M_PI / 2;
        if (t > g.start && t < g.end)
            add(t);
    }
    // The walls hang below the top face by the depth; outlines and antialiasing reach a little further.
    return QRectF(QPointF(minX - 2, minY - 2), QPointF(maxX + 2, maxY + g.depth + 3));
}

void ChartPie3DSeriesSliceItem::paint(QPainter *painter)
{
    ChartPieSeriesItem *item = pieSeriesItem();
    ChartPieSeries *series = item ? item->pieSeries() : nullptr;
    if (!series || (m_has3D && !m_geometry3D.drawn))
        return;
    const PieSlice3DGeometry &g = m_geometry3D;
    if (m_has3D && g.thin) {
        // As the series fills all thin runs at once: walls, then the top, plain.
        QPolygonF inner, outer, topFace;
        thinFaces(inner, outer, topFace);
        ThinFill fill(painter);
        fill.fill(inner, baseColor().darker(120));
        fill.fill(outer, baseColor().darker(120));
        fill.fill(topFace, baseColor());
        return;
    }
    const QRectF rect = m_has3D ? QRectF(g.center.x() - g.rx, g.center.y() - g.ry, 2 * g.rx, 2 * g.ry) : QRectF();
    const ChartEllipse ellipse = ChartEllipse::fromRect(rect);
    // From clockwise from 12 o'clock to anticlockwise from 3 o'clock, which also swaps the ends: a
    // slice from 30 to 120 degrees becomes one from -30 to 60.
    const double start = 90 - g.end * 180.0 / M_PI;
    const double end = 90 - g.start * 180.0 / M_PI;
    const QColor base = baseColor();
    const QBrush top(base), side(base.darker(120)), outline(secondColor());
    int faces = series->explodeRelativeSizePercent() > 0 ? 0xFF : 0x27;
    // The angles turn round for the painter: its start is the slice's end.
    if (m_has3D && g.sharedStart)
        faces &= ~ChartBodyPainter::EndCut;
    if (m_has3D && g.sharedEnd)
        faces &= ~ChartBodyPainter::StartCut;
    const int hole = holeOf(series);
    if (hole > 0)
        ChartBodyPainter::drawTorusSlice3D(
                painter, ellipse, hole * 0.01, g.depth, start, end, top, side, outline, 0, faces);
    else
        ChartBodyPainter::drawPieSlice3D(painter, ellipse, g.depth, start, end, top, side, outline, 0, faces);
}

// Slice labels

QString ChartSliceLabelItem::text() const
{
    return m_label && m_pointItem ? m_label->pointLabel(m_pointItem->point(), -1) : QString();
}

// A label that is not a ChartPieSeriesLabel is treated as lying outside.
static int positionOf(const ChartSeriesLabel *label)
{
    auto *pie = qobject_cast<const ChartPieSeriesLabel *>(label);
    return pie ? pie->position() : ChartPieSeriesLabel::PieLabelOutside;
}

void ChartSliceLabelItem::layout()
{
    // Asked first because a 3D slice would pass the cast to the flat class below as well.
    if (auto *slice3D = qobject_cast<ChartPie3DSeriesSliceItem *>(m_pointItem)) {
        m_is3D = true;
        layout3D(slice3D);
        return;
    }
    auto *slice = qobject_cast<ChartPieSeriesSliceItem *>(m_pointItem);
    const PieSliceGeometry *g = slice ? slice->geometry() : nullptr;
    if (!g)
        return;
    const double mid = g->start + g->sweep / 2;
    const QPointF center = slice->circleCenter();
    const double r = g->ellipse.radiusX();
    const QPointF outline = vln_chartFlatPiePoint(center, r, mid);
    // The angle turns anticlockwise from here on, so paint() subtracts the sine from y.
    m_angle = -mid;
    const int position = positionOf(m_label);
    if (position != ChartPieSeriesLabel::PieLabelInside && position != ChartPieSeriesLabel::PieLabelRadial) {
        m_anchor = outline;
    } else if (g->hole <= 0) {
        // A slice that is the whole pie has no meaningful middle direction, so its label sits
        // upright in the centre. Others have theirs halfway along the radius.
        if (slice->fraction() == 1.0) {
            m_anchor = center;
            m_angle = 0;
        } else {
            m_anchor = (center + outline) / 2;
        }
    } else {
        // The middle of the ring's width: a radius of 100 with a hole of 50 percent puts the
        // anchor at 75.
        m_anchor = (outline + vln_chartFlatPiePoint(center, r * g->hole / 100.0, mid)) / 2;
    }
}

void ChartSliceLabelItem::paint(QPainter *painter)
{
    if (m_is3D) {
        paint3D(painter);
        return;
    }
    auto *slice = qobject_cast<ChartPieSeriesSliceItem *>(m_pointItem);
    const PieSliceGeometry *g = slice ? slice->geometry() : nullptr;
    // A slice without an angle (a value of 0, below 0 or not a number) would put its label on a neighbour's; one
    // drawn within a neighbour's run under a pixel wide would put it on that one's.
    if (!g || !m_label || !(g->sweep > 0) || !g->drawn)
        return;
    const float diameterX = float(2 * g->ellipse.radiusX()), diameterY = float(2 * g->ellipse.radiusY());
    if (diameterX < 1 || diameterY < 1)
        return;
    const QString string = text();
    const QFont font = m_label->font();
    // The series measures with its cached glyph table; passing that size on spares the text
    // painter from measuring again.
    ChartPieSeriesItem *series = slice->pieSeriesItem();
    ChartTextPainter textPainter = series
            ? ChartTextPainter(string, font, m_label->antialiasing(), series->labelSize(string, font))
            : ChartTextPainter(string, font, m_label->antialiasing());
    // Thousands of slices repeat a few percentages.
    textPainter.setReusesLayout(true);
    const QSizeF size = textPainter.size();
    ChartBorder *border = m_label->border();
    const int c = border ? border->thickness() : 0;
    const QColor background = m_label->backgroundColor();
    ChartFillDrawHelper *fill = m_label->fill();
    const int position = positionOf(m_label);
    // One look-up of the theme for the three, not one each: there can be thousands of labels.
    QColor textInk, borderInk, lineInk;
    textBorderLineColors(&textInk, &borderInk, &lineInk);

    if (position == ChartPieSeriesLabel::PieLabelInside || position == ChartPieSeriesLabel::PieLabelRadial) {
        const QSizeF box(size.width() + 2 * c, size.height() + 2 * c);
        const bool radial = position == ChartPieSeriesLabel::PieLabelRadial;
        QPointF origin = m_anchor;
        if (radial) {
            // Here o is the direction clockwise from 12 o'clock, and rho turns the text along the
            // radius without putting it upside down. A slice towards 3 o'clock has o = 90 and rho
            // = 0. One at the lower left with a = -135 has o = 225 and rho = 315, so its text
            // rises to the right.
            const int a = int(m_angle * 180.0 / M_PI);
            int o = (90 - a) % 360;
            if (o < 0)
                o += 360;
            const int rho = o <= 180 ? o - 90 : o + 90;
            painter->save();
            painter->translate(m_anchor);
            painter->rotate(rho);
            ChartPainter::painter()->beginAntialiasing(painter);
            // The painter's origin has moved to the anchor, so the box is centred on zero. The
            // save and antialiasing begun here are undone under the same condition after drawing.
            origin = QPointF(0, 0);
        }
        const QRectF rect(origin.x() - box.width() / 2, origin.y() - box.height() / 2, box.width(), box.height());
        if (fill)
            fill->fillRect(painter, rect, background, background, 0, 0);
        textPainter.setLocation(rect.topLeft() + QPointF(c, c));
        textPainter.drawText(painter, readableTextColorInBox(textInk, true));
        if (c != 0 && border)
            border->draw(painter, rect, borderInk);
        if (radial) {
            ChartPainter::painter()->endAntialiasing(painter);
            painter->restore();
        }
        return;
    }

    const double length = m_label->lineLength();
    const QPointF end(
            m_anchor.x() + float(length * std::cos(m_angle)), m_anchor.y() - float(length * std::sin(m_angle)));
    QRectF box, textRect;
    labelRectAtAngle(end, m_angle, size, c, &box, &textRect);
    if (fill)
        fill->fillRect(painter, box, background, background, 0, 0);
    textPainter.setLocation(textRect.topLeft());
    textPainter.drawText(painter, readableTextColorInBox(textInk, false));
    if (m_label->showLines())
        drawConnector(connector(m_anchor, end, m_angle, box), painter, m_label, lineInk);
    if (c != 0 && border)
        border->drawRounded(painter, box, borderInk, 0, 0);
}

void ChartSliceLabelItem::layout3D(ChartPie3DSeriesSliceItem *slice)
{
    // Cleared first, because several paths below return early and paint3D() takes a null rectangle
    // as a label not to be drawn.
    m_connector = false;
    m_labelRect = QRectF();
    // A slice without a body (a value of 0, below 0 or not a number) has no place for its label, nor one drawn
    // within a neighbour's run under a pixel wide.
    if (!m_label || !slice->geometry3D() || !slice->geometry3D()->drawn)
        return;
    const QString string = text();
    if (string.isEmpty())
        return;
    const PieSlice3DGeometry &g = *slice->geometry3D();
    // The slice's own middle and not that of its run, so the label points at the value it names.
    const double mid = (g.ownStart + g.ownEnd) / 2;
    const QPointF P(g.center.x() + g.rx * std::sin(mid), g.center.y() - g.ry * std::cos(mid));
    // The step from the rim to the label, a little shorter vertically than sideways. A label
    // inside the pie goes this far inwards, one outside goes outwards.
    const QPointF f(20 * std::sin(mid), -18 * std::cos(mid));
    ChartPieSeriesItem *series = slice->pieSeriesItem();
    const QSizeF size = series ? series->labelSize(string, m_label->font())
                               : ChartTextPainter(string, m_label->font(), m_label->antialiasing()).size();
    const double W = size.width(), H = size.height();
    double q = std::fmod(mid * 180.0 / M_PI, 360.0);
    if (q < 0)
        q += 360;
    const int position = positionOf(m_label);
    m_secondPoint = P;
    if (position == ChartPieSeriesLabel::PieLabelInside) {
        const QPointF c = P - f;
        m_labelRect = QRectF(c.x() - W / 2, c.y() - H / 2, W, H);
        return;
    }
    if (position == ChartPieSeriesLabel::PieLabelRadial)
        return;
    const QPointF T = P + f;
    // The quadrant decides which corner of the label touches T, so that the text extends away from
    // the pie. In the lower two quadrants it also moves down by the depth, to clear the wall.
    if (q > 0 && q <= 90)
        m_labelRect = QRectF(T.x(), T.y() - H, W, H);
    else if (q > 90 && q <= 180)
        m_labelRect = QRectF(T.x(), T.y() + g.depth, W, H);
    else if (q > 180 && q <= 270)
        m_labelRect = QRectF(T.x() - W, T.y() + g.depth, W, H);
    else
        m_labelRect = QRectF(T.x() - W, T.y() - H, W, H);

    const QRectF &r = m_labelRect;
    const double left = r.left(), right = r.right(), top = r.top(), bottom = r.bottom();
    if (P == QPointF(0, 0) || r.contains(P))
        return;
    // The connector has two parts: a slanted one between the rim point and m_anchor, and one along
    // the bottom edge of the label from m_anchor to m_thirdPoint. Each case below starts the
    // second part at the end nearer the pie.
    m_connector = true;
    if (P.x() >= right) {
        m_anchor = QPointF(right, bottom);
        m_thirdPoint = QPointF(left, bottom);
    } else if (P.x() <= left) {
        m_anchor = QPointF(left, bottom);
        m_thirdPoint = QPointF(right, bottom);
    } else if (P.y() > bottom) {
        const bool nearLeft = P.x() - left <= right - P.x();
        m_anchor = QPointF(nearLeft ? left : right, bottom);
        m_thirdPoint = QPointF(nearLeft ? right : left, bottom);
    } else if (P.y() < top) {
        const bool nearLeft = P.x() - left <= right - P.x();
        const QPointF corner(nearLeft ? left : right, top);
        // The line from the rim through the near top corner, carried on to the bottom edge. From P
        // (10, 0) through the corner (4, 10) to a bottom of 20 it gives 10 - 6 * 20 / 10 = -2. P
        // lies above the top in this case, so the divisor is positive.
        const double x = P.x() + (corner.x() - P.x()) * (bottom - P.y()) / (top - P.y());
        m_anchor = QPointF(x, bottom);
        m_thirdPoint = QPointF(nearLeft ? right : left, bottom);
    } else {
        m_connector = false;
    }
}

// Finds the colour by painting: the background and the front slice at `at` are drawn into an image
// of one pixel, which is then read back.
QColor ChartSliceLabelItem::colorUnder(const QPointF &at) const
{
    // Rounded down rather than towards zero, so that -0.5 falls in pixel -1 and not in pixel 0.
    const QPoint point(int(std::floor(at.x())), int(std::floor(at.y())));
    const GraphicsItem *top = this;
    while (top->parentItem())
        top = top->parentItem();
    auto *root = qobject_cast<Chart2DItem *>(const_cast<GraphicsItem *>(top));
    auto *slice = qobject_cast<ChartPie3DSeriesSliceItem *>(m_pointItem);
    ChartPieSeriesItem *series = slice ? slice->pieSeriesItem() : nullptr;
    ChartPieSeriesSliceItem *under = nullptr;
    // Searching the slices is costly, so points clearly away from the pie skip it. The margin of 3
    // pixels allows for outlines and smoothing at the edge.
    if (series && series->pieRect().adjusted(-3, -3, 3, 3).contains(at))
        under = series->sliceAt(point);
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    // A transparent chart shows the widget's window colour.
    pixel.fill(root && root->chart() ? root->chart()->palette().window().color() : QColor(Qt::white));
    QPainter painter(&pixel);
    // Moves the wanted pixel to the image's single one at (0, 0); the rest of what is painted
    // falls outside the image.
    painter.translate(-point.x(), -point.y());
    if (root)
        root->paintBackground(&painter);
    if (under) {
        ChartPainter::painter()->beginAntialiasing(&painter);
        under->paint(&painter);
        ChartPainter::painter()->endAntialiasing(&painter);
    }
    painter.end();
    return pixel.pixelColor(0, 0);
}

void ChartSliceLabelItem::paint3D(QPainter *painter)
{
    if (!m_label || m_labelRect.isNull())
        return;
    const int position = positionOf(m_label);
    // Measured at layout: the label's rectangle has the text's size.
    ChartTextPainter textPainter(text(), m_label->font(), m_label->antialiasing(), m_labelRect.size());
    textPainter.setReusesLayout(true);
    QColor textInk, borderInk, lineInk;
    textBorderLineColors(&textInk, &borderInk, &lineInk);
    if (position == ChartPieSeriesLabel::PieLabelOutside) {
        if (m_label->showLines() && m_connector) {
            ChartPainterPrivate::drawSmoothLine(painter, m_anchor, m_secondPoint, lineInk, 1);
            ChartPainter::painter()->drawLine(painter, m_anchor, m_thirdPoint, lineInk, 1);
        }
        // The text moves 2 pixels right and up, off the line drawn along the bottom edge. The
        // readable colour is asked for the moved rectangle, where the text really lies.
        textPainter.setLocation(QPointF(m_labelRect.x() + 2, m_labelRect.y() - 2));
        textPainter.drawText(painter, readableTextColor(painter, m_labelRect.translated(2, -2), textInk));
    } else if (position == ChartPieSeriesLabel::PieLabelInside) {
        textPainter.setLocation(m_labelRect.topLeft());
        textPainter.drawText(painter, readableTextColor(painter, m_labelRect, textInk));
        ChartBorder *border = m_label->border();
        if (border && border->thickness() != 0)
            border->draw(painter, m_labelRect, borderInk);
    }
}

VORLIN_END_NAMESPACE
