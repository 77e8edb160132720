/*
 * Lays out and draws the two axes of a polar chart: the angular one, with labels round the rim and
 * spokes as grid lines, and the radial one, with labels in a band left of the centre and rings as
 * grid lines. For both, calcSize() chooses a step, fills m_labels and m_minorTicks and sets
 * m_bandWidth; setRect() then places the circle, and the drawing methods work from these results.
 * Grid lines, interlacing and constant lines have a paint method that wraps the painter in a
 * ChartPolarOps and a matching "To" method that draws through it. The axis itself is drawn by
 * ownTo(), which paintOwn() runs through a layer of the view when there is one.
 */
#include "ChartPolarView2D_p.h"
#include "cartesian/ChartAxisConstantLine.h"
#include "cartesian/ChartScaleTypeMap_p.h"
#include "painter/ChartFillDrawHelper.h"
#include "painter/ChartLineDrawHelper.h"
#include "painter/ChartPainter.h"
#include "series/ChartSeriesLabel_p.h"
#include "theme/ChartTheme_p.h"
#include "title/ChartTextPainter_p.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QRadialGradient>
#include <QtCore/QVarLengthArray>
#include <climits>
#include <cmath>

// The screen's resolution new fonts take, which their metrics follow.
Q_GUI_EXPORT int qt_defaultDpiX();
Q_GUI_EXPORT int qt_defaultDpiY();

VORLIN_BEGIN_NAMESPACE

static const double vln_eps = 1e-6;
// More ticks than this on one axis cannot be told apart on any screen.
static const double vln_maxTicks = 100000;
// Thicknesses and tick lengths as drawn: past this an axis covers every picture alike, and sums of them stay in
// an int.
static int vln_polarReach(int pixels)
{
    // A thickness of 2000000000 becomes 65536. Negative values stay negative, so a caller that
    // needs a visible width tests for it.
    return qBound(-65536, pixels, 65536);
}

// A label's rectangle whose corners an int holds.
static bool placeableRect(const QRectF &r)
{
    // The limit keeps the width in range too: edges at -1e9 and 1e9 are 2e9 apart, below the int
    // limit of 2147483647. A NaN edge fails its comparison, so such a rectangle is refused.
    return std::fabs(r.left()) < 1e9 && std::fabs(r.top()) < 1e9 && std::fabs(r.right()) < 1e9
            && std::fabs(r.bottom()) < 1e9;
}

static double degrees(double radians)
{
    return radians * 180.0 / M_PI;
}

ChartPolarAxisItem::ChartPolarAxisItem(ChartAxis *axis, QObject *parent) : ChartAxisItem(axis, parent) { }

// Whatever is not a ChartPolarAxisX is cast to ChartPolarAxisY without a check, so this item must
// be made for one of these two axis classes. textSizes() relies on the same rule.
ChartAxisPrivate *ChartPolarAxisItem::axisPrivate() const
{
    if (auto *angular = qobject_cast<ChartPolarAxisX *>(m_axis))
        return angular->vln_d_ptr;
    return static_cast<ChartPolarAxisY *>(m_axis)->vln_d_ptr;
}

// Measures a text once and answers repeats from m_sizes. The text alone is the key, as all the
// entries belong to one font and one resolution; two fonts asked for in turn would empty the cache
// at each change.
QSizeF ChartPolarTextSizes::sizeOf(const QString &text, const QFont &font)
{
    const int dpiX = qt_defaultDpiX(), dpiY = qt_defaultDpiY();
    // Another font or resolution, or texts of ranges long gone piling up: measured anew.
    if (!(font == m_font) || dpiX != m_dpiX || dpiY != m_dpiY || m_sizes.size() > 4096) {
        m_sizes.clear();
        m_font = font;
        m_dpiX = dpiX;
        m_dpiY = dpiY;
    }
    auto it = m_sizes.constFind(text);
    if (it != m_sizes.constEnd())
        return *it;
    const QSizeF size = ChartTextPainterBase::measure(QFontMetricsF(font), text);
    m_sizes.insert(text, size);
    return size;
}

// The cache sits in the axis's private object and not in this item, so another item made for the
// same axis finds the sizes already measured.
ChartPolarTextSizes &ChartPolarAxisItem::textSizes() const
{
    if (auto *angular = qobject_cast<ChartPolarAxisX *>(m_axis))
        return static_cast<ChartPolarAxisXPrivate *>(angular->vln_d_ptr)->textSizes;
    return static_cast<ChartPolarAxisYPrivate *>(static_cast<ChartPolarAxisY *>(m_axis)->vln_d_ptr)->textSizes;
}

// Null without a container, or when the container has no parent. Callers then go on with defaults:
// a circle as the view type, a start angle of 0, and drawing without a layer. The casts are
// unchecked, so the parent chain must be the one named below.
ChartPolarViewItem *ChartPolarAxisItem::viewItem() const
{
    // axis item -> axes container -> view item
    QObject *container = parent();
    return container ? static_cast<ChartPolarViewItem *>(container->parent()) : nullptr;
}

int ChartPolarAxisItem::viewType() const
{
    ChartPolarViewItem *view = viewItem();
    return view ? view->polarView()->type() : ChartPolarView2D::Circle;
}

// Returns the distance between major ticks, in transformed units, for an axis of the given length
// in pixels. It also leaves the step in m_tickStep and in the scale map, so it has to run before
// the ticks and their texts are made.
double ChartPolarAxisItem::chooseStep(double from, double to, double length, double pixels)
{
    // The difference can overflow although both ends are finite: -1e308 to 1e308 spans 2e308, past
    // the largest double of about 1.8e308, and becomes infinite.
    const double span = to - from;
    // A range wider than the doubles reach, worked in halves.
    const bool wide = !std::isfinite(span) && std::isfinite(from) && std::isfinite(to) && to > from;
    // With a length of 300 pixels and a range of 0 to 100, a fixed step of 0.1 would give 1000
    // steps and is replaced, while a step of 10 is kept.
    double step = m_axis->gridSpacing();
    // A fixed step that is not positive, or that would give more ticks than pixels, is not usable.
    const bool fixedUsable = std::isfinite(step) && step > 0 && (std::isfinite(span) || wide)
            && vln_stepsAcross(from, to, step) * (span < 0 ? -1 : 1) <= length;
    if (m_axis->gridSpacingAuto() || !fixedUsable) {
        step = wide ? Chart2DViewAxisItem::calcTickStepOver(m_axis->scaleType(), from, to, length, pixels)
                    : Chart2DViewAxisItem::calcTickStep(m_axis->scaleType(), span, length, pixels);
        // Steps of a logarithmic axis count exponents, so 1 is one factor of the base. A
        // calculated step of 0.2 is raised to 1, which keeps the chosen ticks from crowding
        // between two powers.
        if (m_axis->isLogarithmic())
            step = qMax(1.0, step);
    }
    m_tickStep = step;
    // The step in use is written back; a fixed step that had to be replaced is kept as the user set it.
    if (m_axis->gridSpacingAuto())
        axisPrivate()->gridSpacing = step;
    // The map is the object whose valueToText() writes the labels, so it gets the step before any
    // label text is made.
    if (ChartScaleTypeMap *map = axisPrivate()->scaleMap)
        map->step = step;
    return step;
}

// Puts minorCount() ticks between each pair of neighbouring majors, and also in one interval
// before the first and one after the last, where the range may reach past the majors. With majors
// 0, 10, 20, a step of 10 and one minor tick, the candidates are -5, 5, 15 and 25; limits of 0 and
// 20 leave 5 and 15.
void ChartPolarAxisItem::collectMinorTicks(const QList<double> &majors, double low, double high)
{
    m_minorTicks.clear();
    const int n = m_axis->minorCount();
    // Past the limit there are no minor ticks at all, not a shortened list: 10 majors with a minor
    // count of 1000000 would ask for 11 million. The product is worked in 64 bits, since two ints
    // multiplied could wrap and slip under the limit.
    const int count = int(majors.size());
    // More minor ticks than this are more than any axis has pixels for, as on the Cartesian axes.
    if (count == 0 || n <= 0 || (qint64(count) + 1) * qint64(n) > 4000000)
        return;
    const bool log = m_axis->isLogarithmic();
    const double base = m_axis->logarithmicBase();
    const double step = m_tickStep;
    for (int i = 0; i <= count; ++i) {
        double lower, upper;
        // The outer intervals are one factor of the base wide here, as adding the step would mix
        // exponents with values. Inside an interval the ticks are evenly spaced in value: between
        // 10 and 100 with 8 minor ticks they are 20, 30 and so on to 90.
        if (log) {
            lower = i == 0 ? majors.first() / base : majors.at(i - 1);
            upper = i == count ? majors.last() * base : majors.at(i);
        } else {
            lower = i == 0 ? majors.first() - step : majors.at(i - 1);
            upper = i == count ? majors.last() + step : majors.at(i);
        }
        for (int j = 1; j <= n; ++j) {
            const double m = lower + j * (upper - lower) / (n + 1);
            if (low <= m && m <= high)
                m_minorTicks.append(m);
        }
    }
}

// Takes the radius from the width alone, so the rectangle has to be square. QRect::right() is the
// last pixel inside, hence the + 1: for pixels 0 to 99 the width is 100, the radius 50 and the
// centre 49. An odd width of 101 also gives 50, as the half pixel is cut off.
void ChartPolarAxisItem::storeCircle(const QRect &square)
{
    m_rect = square;
    m_center = QPoint((square.left() + square.right()) / 2, (square.top() + square.bottom()) / 2);
    m_radius = int((square.right() - square.left() + 1) * 0.5);
}

namespace {
// The axis label colour where it reads at 3:1 on what is painted under `rect`, else the contrast choice of the
// series labels.
QColor readableAxisText(const ChartPolarOps &ops, const QRectF &rect, const QColor &color)
{
    return ChartSeriesLabelItem::readableOnPainted(ops.painter(), rect, color);
}
} // namespace

// Draws a line at one distance from the centre: a ring, or in a polygon view the outline made by
// the view item. The pen style reaches the polygon outline and not the ring. A ring with a radius
// of 0, below 0 or NaN is left out; the polygon branch hands the radius on untested.
void ChartPolarAxisItem::drawCircleOrPolygon(
        ChartPolarOps &ops, double radius, const QColor &color, int width, int penStyle)
{
    if (viewType() == ChartPolarView2D::Polygon) {
        if (ChartPolarViewItem *view = viewItem()) {
            // Everything is captured by value, so the drawing does not depend on the arguments of
            // this call still being there.
            ops.unkept([=](QPainter *painter) { view->paintPolygonOutline(painter, radius, color, width, penStyle); });
        }
        return;
    }
    if (radius > 0)
        ops.circle(QPointF(m_center), radius, color, width);
}

// Both ways end in ownTo(), either directly on the painter or as the callback given to the layer.
// ownTo() therefore has to draw through the ops it receives and must not reach for a painter of
// its own.
void ChartPolarAxisItem::paintOwn(QPainter *painter, int which)
{
    ChartPolarViewItem *view = viewItem();
    ChartPolarLayer *layer = view ? view->layer(which) : nullptr;
    if (!layer) {
        ChartPolarOps ops(painter);
        ownTo(ops);
        return;
    }
    layer->paint(painter, [this](ChartPolarOps &ops) { ownTo(ops); });
}

// Angular axis

ChartPolarAxisXItem::ChartPolarAxisXItem(ChartAxis *axis, QObject *parent) : ChartPolarAxisItem(axis, parent)
{
    // These corners give a width and height of 0: there is no square until calcSize() or setRect()
    // stores one.
    m_rect = QRect(QPoint(0, 0), QPoint(-1, -1));
}

// Collects what turning a value into an angle needs. The base is in degrees in the sense of
// onCircle(), where 90 is 12 o'clock, so a start angle of 30 gives 60.
ChartPolarAxisXItem::AngleMap ChartPolarAxisXItem::angleMap() const
{
    ChartPolarViewItem *view = viewItem();
    const int start = view ? view->polarView()->startAngle() : 0;
    AngleMap map;
    map.base = 90.0 - start;
    map.scale = vln_rangeScale(m_rangeStart, m_rangeEnd);
    // Both ends are scaled before they are subtracted, since the plain difference of two huge ends
    // of opposite sign could overflow.
    map.rangeStart = m_rangeStart * map.scale;
    map.span = m_rangeEnd * map.scale - map.rangeStart;
    return map;
}

// The angle is in radians and runs counter-clockwise from 3 o'clock. The sine is subtracted
// because y grows downwards: with the centre at (100, 100), a distance of 50 and an angle of pi /
// 2, the point is (100, 50).
QPointF ChartPolarAxisXItem::onCircle(double angle, double distance) const
{
    return QPointF(m_center.x() + distance * std::cos(angle), m_center.y() - distance * std::sin(angle));
}

void ChartPolarAxisXItem::calcSize(const QRect &square, int extent)
{
    Q_UNUSED(extent);
    // Comes first: the circumference below needs the radius, and createTicks() places the labels
    // with both centre and radius.
    storeCircle(square);
    const double length = 2 * M_PI * m_radius;
    if (length < 1) {
        m_bandWidth = 0;
        return;
    }
    const ChartAxisRange *r = m_axis->range();
    const double min = transformValue(r->min), max = transformValue(r->max);
    // The whole circumference counts as the axis length, so a radius of 100 offers about 628
    // pixels to the ticks.
    const double step = chooseStep(min, max, length, 50);
    // Rounds the start outwards to a multiple of the step. Truncation goes towards zero, so a
    // negative minimum needs the correction: with a step of 5, a minimum of 7 gives 5 at once,
    // while -7 gives -5 first and then -10.
    double start = std::trunc(min / step) * step;
    if (start > min + vln_eps)
        start = vln_clampedSum(start, -step);
    // The end is rounded outwards likewise: a maximum of 7 with a step of 5 gives 5 and then 10,
    // and a maximum of 10 stays.
    double e = std::trunc(max / step) * step;
    if (e < max - vln_eps)
        e = vln_clampedSum(e, step);
    // The ends fill one full turn, so the step added to the end below keeps the last tick off the
    // first one's spoke. Values 0 to 7 with a step of 1 span 0 to 8 and get eight separate spokes.
    m_rangeStart = start;
    // One step past the last tick, or the largest double where that step passes it.
    m_rangeEnd = vln_clampedSum(e, step);
    // Runs for a hidden axis as well, because the grid lines and the interlacing take their
    // positions from m_labels. It reads the range ends through angleOf(), so these must be set by
    // now.
    createTicks();
    if (!m_axis->isVisible()) {
        m_bandWidth = 0;
        return;
    }
    const ChartAxisTickMarks *ticks = m_axis->tickMarks();
    int widest = 0;
    if (m_axis->label()->isVisible()) {
        for (const ChartPolarAngularTick &tick : std::as_const(m_labels))
            widest = qMax(widest, tick.size.width());
    }
    // Summed wide: a thickness or tick length near the int limits must not wrap the band round.
    m_bandWidth = int(qBound(qint64(INT_MIN / 2),
            qint64(m_axis->thickness()) + (ticks->isVisible() ? ticks->length() : 0) + widest, qint64(INT_MAX / 2)));
}

// Makes the major ticks with text, size and place, then the minor ones, and reports the labels to
// the view. Lists of an earlier layout are cleared first, so a step or range that cannot be used
// leaves the axis without ticks.
void ChartPolarAxisXItem::createTicks()
{
    m_labels.clear();
    m_minorTicks.clear();
    const double step = m_tickStep;
    // Protects the loop below: with a step of 0 or an infinite end it would not finish. Writing
    // the test as !(step > 0) also catches NaN.
    if (!(step > 0) || !std::isfinite(m_rangeStart) || !std::isfinite(m_rangeEnd)
            || (m_rangeEnd > m_rangeStart && vln_stepsAcross(m_rangeStart, m_rangeEnd, step) > vln_maxTicks))
        return;
    const ChartAxisTickMarks *tickMarks = m_axis->tickMarks();
    // Distance from the rim to the labels. Added up as double, so a huge thickness and tick length
    // cannot overflow an int.
    const double e = double(m_axis->thickness()) + (tickMarks->isVisible() ? tickMarks->length() : 0);
    ChartScaleTypeMap *map = axisPrivate()->scaleMap;
    const ChartAxisLabel *label = m_axis->label();
    const QFont font = label->font();
    const QString format = label->format();
    ChartPolarTextSizes &sizes = textSizes();
    QList<double> majors;
    for (int k = 0;; ++k) {
        // Multiplied out from the start each time and not summed up, so rounding errors do not
        // build up from tick to tick.
        const double f = m_rangeStart + k * step;
        // The tolerance stops a value that rounding left just short of the range end from becoming
        // a tick, which would lie on the first spoke again.
        if (!(f < m_rangeEnd - vln_eps))
            break;
        ChartPolarAngularTick tick;
        tick.value = untransformValue(f);
        tick.text = map ? map->valueToText(format, tick.value) : QString();
        const ChartTextPainter text(tick.text, font, label->antialiasing(), sizes.sizeOf(tick.text, font));
        tick.size = text.roundedBoundingRect().size();
        tick.textSize = text.size();
        const double a = angleOf(tick.value);
        // The label is anchored outside the rim at the tick's own angle. Its text position is
        // stored for drawing, for appendLabelRects() and for the report to the view.
        QRectF labelRect, textRect;
        ChartSeriesLabelItem::labelRectAtAngle(onCircle(a, m_radius + e), a, tick.textSize, 0, &labelRect, &textRect);
        tick.textPos = textRect.topLeft();
        m_labels.append(tick);
        majors.append(tick.value);
    }
    collectMinorTicks(majors, m_rangeStart, m_rangeEnd);
    ChartPolarViewItem *view = viewItem();
    // Labels that will not be drawn are not reported, but their ticks stay in the list for the
    // grid.
    if (!view || !m_axis->isVisible() || !label->isVisible())
        return;
    for (const ChartPolarAngularTick &tick : std::as_const(m_labels))
        view->reportLabelRect(tick.textPos.x(), tick.textPos.y(), tick.textSize.width(), tick.textSize.height());
}

void ChartPolarAxisXItem::appendLabelRects(QList<QRect> *rects) const
{
    if (!m_axis->isVisible() || !m_axis->label()->isVisible())
        return;
    for (const ChartPolarAngularTick &tick : std::as_const(m_labels)) {
        // Uses the unrounded text rectangle and widens it to whole pixels: 10.4 to 30.6 becomes 10
        // to 31.
        const QRectF r(tick.textPos, tick.textSize);
        if (placeableRect(r))
            rects->append(r.toAlignedRect());
    }
}

// Moves the circle but not the labels, whose positions come from createTicks(). They follow a new
// square when calcSize() runs for it.
void ChartPolarAxisXItem::setRect(const QRect &square)
{
    storeCircle(square);
}

void ChartPolarAxisXItem::paint(QPainter *painter)
{
    paintOwn(painter, ChartPolarView2DPrivate::AngularAxis);
}

void ChartPolarAxisXItem::ownTo(ChartPolarOps &ops)
{
    // Judged on what lies under them before anything of this axis is drawn, alike when written down and drawn.
    const ChartAxisLabel *label = m_axis->label();
    // One colour for each label in the order of m_labels; the drawing loop at the end picks them
    // by the same index.
    QVarLengthArray<QColor, 16> textColors;
    if (m_axis->isVisible() && label->isVisible()) {
        const QColor textColor = label->textColor();
        for (const ChartPolarAngularTick &tick : std::as_const(m_labels))
            textColors.append(readableAxisText(ops, QRectF(tick.textPos, tick.textSize), textColor));
    }
    // Has its counterpart at the end of the method, so no return may be put between the two.
    ops.beginAntialiasing();
    if (m_axis->isVisible()) {
        const QColor color = m_axis->color();
        const int t = vln_polarReach(m_axis->thickness());
        const bool circle = viewType() == ChartPolarView2D::Circle;
        if (t > 0)
            drawCircleOrPolygon(ops, m_radius, color, t, Qt::SolidLine);
        const ChartAxisTickMarks *ticks = m_axis->tickMarks();
        if (ticks->isVisible()) {
            // A mark starts at the rim and goes outwards past the axis line. With a radius of 100,
            // a thickness of 1 and a length of 5 it runs from 100 to 105; a crossing mark starts
            // at 95 instead.
            auto mark = [&](double value, int length, int width) {
                const double a = angleOf(value);
                if (!std::isfinite(a))
                    return;
                const double inner = m_radius - (ticks->isCrossAxis() ? length + t - 1 : 0);
                const double outer = m_radius + t + length - 1;
                ops.line(onCircle(a, inner), onCircle(a, outer), color, width);
            };
            for (const ChartPolarAngularTick &tick : std::as_const(m_labels))
                mark(tick.value, vln_polarReach(ticks->length()), ticks->thickness());
            // In a polygon view only the corners lie on the circle. Minor ticks fall between
            // corners, where the outline runs further in, so their marks would float outside it.
            if (ticks->isMinorVisible() && circle) {
                for (double value : std::as_const(m_minorTicks))
                    mark(value, vln_polarReach(ticks->minorLength()), ticks->minorThickness());
            }
        }
        if (label->isVisible()) {
            const QFont font = label->font();
            for (int i = 0; i < m_labels.size(); ++i) {
                const ChartPolarAngularTick &tick = m_labels.at(i);
                ops.text(tick.text, font, label->antialiasing(), tick.textPos, tick.textSize, textColors.at(i));
            }
        }
    }
    ops.endAntialiasing();
}

void ChartPolarAxisXItem::paintGridLines(QPainter *painter)
{
    ChartPolarOps ops(painter);
    gridLinesTo(ops);
}

// Draws a spoke from the centre to the rim for each tick. It asks for the grid's visibility and
// not the axis's, so a hidden axis can still show its grid. Values without a finite angle are
// skipped.
void ChartPolarAxisXItem::gridLinesTo(ChartPolarOps &ops)
{
    const ChartAxisGridLines *grid = m_axis->gridLines();
    if (!grid->visible)
        return;
    const QPointF c(m_center);
    auto spoke = [&](double value, ChartLineDrawHelper *style, const QColor &color) {
        const double a = angleOf(value);
        if (std::isfinite(a))
            ops.helperLine(style, c, onCircle(a, m_radius), color);
    };
    const QColor major = m_axis->gridLinesColor();
    for (const ChartPolarAngularTick &tick : std::as_const(m_labels))
        spoke(tick.value, grid->lineStyle, major);
    if (grid->minorVisible && viewType() == ChartPolarView2D::Circle) {
        const QColor minor = m_axis->minorGridLinesColor();
        for (double value : std::as_const(m_minorTicks))
            spoke(value, grid->minorLineStyle, minor);
    }
}

void ChartPolarAxisXItem::paintInterlaced(QPainter *painter)
{
    ChartPolarOps ops(painter);
    interlacedTo(ops);
}

// Fills every second sector, starting with the one between the first two labels. Five labels give
// the sectors 0 to 1 and 2 to 3; the gap from the last label round to the first is left open.
void ChartPolarAxisXItem::interlacedTo(ChartPolarOps &ops)
{
    if (!m_axis->isInterlaced() || m_labels.size() < 2)
        return;
    const QColor c1 = m_axis->interlacedColor();
    const QColor c2 = m_axis->interlacedColor2();
    const bool circle = viewType() == ChartPolarView2D::Circle;
    ChartFillDrawHelper *fill = axisPrivate()->interlacedFill;
    // Without a fill style of its own the polygon tries the theme's. That may be missing or empty
    // too, which is why the style is tested again when drawing.
    if (!circle && fill->fillStyle() == Qt::NoBrush) {
        ChartTheme *theme = ChartTheme::themeOf(this);
        fill = theme ? theme->area2DTheme()->axisTheme()->interlacedFill() : fill;
    }
    const QRectF square(m_rect.left(), m_rect.top(), m_rect.width(), m_rect.height());
    QList<QPointF> triangle(3);
    for (int k = 0; 2 * k + 1 < m_labels.size(); ++k) {
        const double b = angleOf(m_labels.at(2 * k).value);
        double c = angleOf(m_labels.at(2 * k + 1).value);
        if (!std::isfinite(b) || !std::isfinite(c))
            continue;
        // Labels follow each other clockwise, that is with falling angles. When the second angle
        // comes out larger, a full turn is taken off so the sweep stays negative: from 10 to 325
        // degrees becomes 10 to -35, a sweep of -45.
        if (b < c)
            c -= 2 * M_PI;
        if (circle) {
            ops.gradientPie(QPointF(m_center), m_radius, m_radius, degrees(b), degrees(c - b), 0, 0, square, c1, c2);
        } else {
            triangle[0] = QPointF(m_center);
            triangle[1] = onCircle(b, m_radius);
            triangle[2] = onCircle(c, m_radius);
            // Local copies, so that the lambda holds the values themselves; naming the members
            // inside it would capture this. The triangle is copied into each lambda as well, so
            // the next round of the loop can refill it.
            const QPoint center = m_center;
            const int radius = m_radius;
            ops.unkept([=](QPainter *painter) {
                if (fill->fillStyle() != Qt::NoBrush) {
                    fill->fillPolygon(painter, triangle, c1, c2);
                } else {
                    // Without a fill style the triangles take the sectors' gradient, so both types look alike.
                    QRadialGradient gradient(QPointF(center), qMax(1, radius));
                    gradient.setColorAt(0, c1);
                    gradient.setColorAt(1, c2);
                    ChartPainter::painter()->fillPolygon(painter, triangle, QBrush(gradient));
                }
            });
        }
    }
}

void ChartPolarAxisXItem::paintConstantLines(QPainter *painter, bool behind)
{
    ChartPolarOps ops(painter);
    constantLinesTo(ops, behind);
}

// Draws the lines whose showBehind() matches the argument, so a call for each value of it covers
// every visible line once.
void ChartPolarAxisXItem::constantLinesTo(ChartPolarOps &ops, bool behind)
{
    const QPointF c(m_center);
    for (ChartAxisConstantLine *line : m_axis->constantLines()) {
        if (!line->isVisible() || line->showBehind() != behind)
            continue;
        // A value given as text takes precedence over the number and is converted by the axis.
        const double value
                = line->axisValueText().isEmpty() ? line->axisValue() : m_axis->textToValue(line->axisValueText());
        const double a = angleOf(value);
        if (!std::isfinite(a))
            continue;
        const QPointF rim = onCircle(a, m_radius);
        const QPointF anchor = onCircle(a, m_radius - 5);
        // The line's text reaches where its measure says: not written down, drawn every time.
        ops.unkept([=](QPainter *painter) {
            line->lineStyle()->drawLine(painter, c, rim, line->color());
            // The text is turned with its spoke. The angle is negated because a counts
            // counter-clockwise: a spoke at 45 degrees gives -45. Its anchor lies 5 pixels inside
            // the rim.
            ChartRotatedTextPainterNearLine text(line->text(), line->font(), line->antialiasing(),
                    QPoint(int(anchor.x()), int(anchor.y())), 2, float(-degrees(a)));
            text.drawText(painter, line->textColor());
        });
    }
}

// Radial axis

ChartPolarAxisYItem::ChartPolarAxisYItem(ChartAxis *axis, QObject *parent) : ChartPolarAxisItem(axis, parent) { }

// Collects what turning a value into a distance from the centre needs, so that a loop can build it
// once and use it for each tick, as appendLabelRects() does.
ChartPolarAxisYItem::DistanceMap ChartPolarAxisYItem::distanceMap() const
{
    const ChartAxisRange *r = m_axis->range();
    DistanceMap map;
    map.axis = m_axis;
    map.logarithmic = m_axis->isLogarithmic();
    const double max = m_axis->transformValue(r->max);
    map.min = m_axis->transformValue(r->min);
    map.scale = vln_rangeScale(map.min, max);
    // The minimum is scaled before the subtraction, like the maximum, so that the span of a very
    // wide range stays finite.
    map.min *= map.scale;
    map.span = max * map.scale - map.min;
    // Set when both ends are equal, and when the span is infinite or NaN; in both cases there is
    // no usable span to place values on.
    map.empty = !(map.span != 0) || !std::isfinite(map.span);
    map.radius = m_radius;
    map.reversed = m_axis->isReversed();
    return map;
}

void ChartPolarAxisYItem::calcSize(const QRect &square, int extent)
{
    Q_UNUSED(extent);
    const int height = square.bottom() - square.top() + 1;
    if (height * 0.5 < 1) {
        m_bandWidth = 0;
        return;
    }
    const ChartAxisRange *r = m_axis->range();
    const double min = transformValue(r->min), max = transformValue(r->max);
    // The axis runs from the centre to the rim, so half the height is its length, unlike the
    // circumference used by the angular axis.
    const double step = chooseStep(min, max, height * 0.5, 30);
    // Cleared before the checks, so a range that cannot be used leaves no ticks of an earlier
    // layout behind.
    m_labels.clear();
    m_minorTicks.clear();
    if (!(step > 0) || !std::isfinite(min) || !std::isfinite(max)
            || (max > min && vln_stepsAcross(min, max, step) > vln_maxTicks))
        return;
    // Finds the first multiple of the step inside the range, where the angular axis goes outside
    // it, as the radial scale keeps its own ends. With a step of 5, a minimum of 7 gives 5 and
    // then 10; a minimum of -7 gives -5 straight away.
    double first = std::trunc(min / step) * step;
    if (min > first)
        first += step;
    // The labels run to the tolerance past the maximum: a step far below it (a range of denormals) would
    // give more of them than any axis holds.
    if (max + vln_eps > first && vln_stepsAcross(first, max + vln_eps, step) > vln_maxTicks)
        return;
    ChartScaleTypeMap *map = axisPrivate()->scaleMap;
    const ChartAxisLabel *label = m_axis->label();
    const QFont font = label->font();
    const QString format = label->format();
    const int placement = m_axis->alignment() == ChartAxis::AlignFar ? 1 : 0;
    ChartPolarTextSizes &sizes = textSizes();
    QList<double> majors;
    for (int k = 0;; ++k) {
        // The tolerance in the next test keeps a label at the maximum: 3 * 0.1 comes out slightly
        // above 0.3 and would otherwise be lost from a range ending at 0.3.
        const double l = first + k * step;
        if (!(l < max + vln_eps))
            break;
        Chart2DViewAxisItem::Tick tick;
        tick.value = untransformValue(l);
        tick.text = map ? map->valueToText(format, tick.value) : QString();
        // Built at the origin just for its size, as the real anchor depends on the band, which
        // setRect() places later. The size of the turned text goes into the band width; the
        // unturned size is kept to build the same painter again without measuring.
        const ChartRotatedTextPainterNearLine text(tick.text, font, label->antialiasing(), QPoint(0, 0), placement,
                float(label->angle()), sizes.sizeOf(tick.text, font));
        tick.size = text.roundedBoundingRect().size();
        tick.textSize = text.size();
        m_labels.append(tick);
        majors.append(tick.value);
    }
    // Limited to the part of the range in view, so no minor ticks are kept for what lies outside
    // it.
    collectMinorTicks(majors, qMax(r->min, r->viewMin), qMin(r->max, r->viewMax));
    // Comes after the ticks are made, because a hidden axis still supplies its grid lines and
    // interlacing.
    if (!m_axis->isVisible()) {
        m_bandWidth = 0;
        return;
    }
    const ChartAxisTickMarks *ticks = m_axis->tickMarks();
    int widest = 0;
    if (label->isVisible()) {
        for (const Chart2DViewAxisItem::Tick &tick : std::as_const(m_labels))
            widest = qMax(widest, tick.size.width());
    }
    // Summed wide: a thickness or tick length near the int limits must not wrap the band round.
    m_bandWidth = int(qBound(qint64(INT_MIN / 2),
            qint64(m_axis->thickness()) + (ticks->isVisible() ? ticks->length() : 0) + widest, qint64(INT_MAX / 2)));
}

// Places the band from the centre to the left and up to the top of the square. It uses the width
// found by calcSize(), which therefore has to run first.
void ChartPolarAxisYItem::setRect(const QRect &square)
{
    storeCircle(square);
    m_bandRect = QRect(QPoint(m_center.x() - m_bandWidth, square.top()), m_center);
}

// Repeats the anchor calculation of ownTo(); a change to one has to be made in the other, or the
// rectangles no longer match the labels.
void ChartPolarAxisYItem::appendLabelRects(QList<QRect> *rects) const
{
    const ChartAxisLabel *label = m_axis->label();
    if (!m_axis->isVisible() || !label->isVisible())
        return;
    // Where ownTo() draws them.
    const int t = vln_polarReach(m_axis->thickness());
    const ChartAxisTickMarks *ticks = m_axis->tickMarks();
    const int e = t + (ticks->isVisible() ? vln_polarReach(ticks->length()) : 0);
    const bool far = m_axis->alignment() == ChartAxis::AlignFar;
    const QRect &b = m_bandRect;
    const QFont font = label->font();
    const DistanceMap distance = distanceMap();
    for (const Chart2DViewAxisItem::Tick &tick : std::as_const(m_labels)) {
        const double d = distance(tick.value);
        // Refuses NaN along with huge distances, as converting either to int below would be
        // undefined.
        if (!(std::fabs(d) < 1e9))
            continue;
        // For the default side, with the band ending at x 200, a thickness of 1 and ticks of 5,
        // the anchor is at x 194. A distance of 49.8 above a centre at y 200 gives y 151.
        const QPoint anchor(far ? b.left() + e : b.right() - e, m_center.y() - int(std::trunc(d)));
        const ChartRotatedTextPainterNearLine text(
                tick.text, font, label->antialiasing(), anchor, far ? 1 : 0, float(label->angle()), tick.textSize);
        const QRectF r = text.boundingRect();
        if (placeableRect(r))
            rects->append(r.toAlignedRect());
    }
}

void ChartPolarAxisYItem::paint(QPainter *painter)
{
    paintOwn(painter, ChartPolarView2DPrivate::RadialAxis);
}

// Draws the axis line, then the marks, then the labels on top. The text colours are chosen before
// any of these, since the axis's own line would otherwise count as background.
void ChartPolarAxisYItem::ownTo(ChartPolarOps &ops)
{
    if (!m_axis->isVisible())
        return;
    const QColor color = m_axis->color();
    const int t = vln_polarReach(m_axis->thickness());
    const bool far = m_axis->alignment() == ChartAxis::AlignFar;
    const QRect &b = m_bandRect;
    const ChartAxisTickMarks *ticks = m_axis->tickMarks();
    const ChartAxisLabel *label = m_axis->label();
    const int e = t + (ticks->isVisible() ? vln_polarReach(ticks->length()) : 0);
    auto anchorOf
            = [&](double d) { return QPoint(far ? b.left() + e : b.right() - e, m_center.y() - int(std::trunc(d))); };
    // Judged on what lies under them (the series, at the centre) before this axis draws its line and marks.
    QVarLengthArray<QColor, 16> textColors;
    if (label->isVisible()) {
        const QColor textColor = label->textColor();
        const QFont font = label->font();
        for (const Chart2DViewAxisItem::Tick &tick : std::as_const(m_labels)) {
            const double d = distanceOf(tick.value);
            // A tick without a place still gets an entry, as the label loop picks colours by the
            // index in m_labels. Without a painter there is nothing to judge against, so the plain
            // colour is taken.
            if (!std::isfinite(d) || !ops.painter()) {
                textColors.append(textColor);
                continue;
            }
            const ChartRotatedTextPainterNearLine text(tick.text, font, label->antialiasing(), anchorOf(d), far ? 1 : 0,
                    float(label->angle()), tick.textSize);
            textColors.append(readableAxisText(ops, text.boundingRect(), textColor));
        }
    }
    // The line thickens inwards from the band's edge. With the edge at 200 its middle is at 200
    // for a thickness of 1 and at 199 for 3, so the outer side stays at 200.5.
    const float x = far ? float(b.left() + t * 0.5 - 0.5) : float(b.right() - t * 0.5 + 0.5);
    ops.line(QPointF(x, b.bottom() + 0.5), QPointF(x, b.top()), color, t);

    if (ticks->isVisible()) {
        // Marks point into the band, to the left on the near side and to the right on the far
        // side. Near, with the centre at 200, a thickness of 1 and a length of 5, a mark runs from
        // 200 to 195; crossing, it starts at 205.
        auto mark = [&](double value, int length, int width) {
            const double d = distanceOf(value);
            if (!std::isfinite(d))
                return;
            const double y = m_center.y() - std::trunc(d);
            const int cross = ticks->isCrossAxis() ? length + t - 1 : 0;
            double x1, x2;
            if (!far) {
                x1 = m_center.x() - t + 1 + cross;
                x2 = m_center.x() - t + 1 - length;
            } else {
                x1 = b.left() + t - 1 - cross;
                x2 = b.left() + t - 1 + length;
            }
            ops.line(QPointF(x1, y), QPointF(x2, y), color, width);
        };
        for (const Chart2DViewAxisItem::Tick &tick : std::as_const(m_labels))
            mark(tick.value, vln_polarReach(ticks->length()), ticks->thickness());
        if (ticks->isMinorVisible()) {
            for (double value : std::as_const(m_minorTicks))
                mark(value, vln_polarReach(ticks->minorLength()), ticks->minorThickness());
        }
    }

    if (label->isVisible()) {
        const QFont font = label->font();
        for (int i = 0; i < m_labels.size(); ++i) {
            const Chart2DViewAxisItem::Tick &tick = m_labels.at(i);
            const double d = distanceOf(tick.value);
            if (!std::isfinite(d))
                continue;
            ops.rotatedText(tick.text, font, label->antialiasing(), anchorOf(d), far ? 1 : 0, float(label->angle()),
                    tick.textSize, textColors.at(i));
        }
    }
}

void ChartPolarAxisYItem::paintGridLines(QPainter *painter)
{
    ChartPolarOps ops(painter);
    gridLinesTo(ops);
}

// Draws a ring or polygon for each tick, also when the axis is hidden. Of the line style just the
// thickness is used, and the lines are solid. Minor lines appear in polygon views too, since each
// is a full outline at its own distance.
void ChartPolarAxisYItem::gridLinesTo(ChartPolarOps &ops)
{
    const ChartAxisGridLines *grid = m_axis->gridLines();
    if (!grid->visible)
        return;
    const QColor major = m_axis->gridLinesColor();
    for (const Chart2DViewAxisItem::Tick &tick : std::as_const(m_labels))
        drawCircleOrPolygon(ops, distanceOf(tick.value), major, grid->lineStyle->thickness(), Qt::SolidLine);
    if (grid->minorVisible) {
        const QColor minor = m_axis->minorGridLinesColor();
        for (double value : std::as_const(m_minorTicks))
            drawCircleOrPolygon(ops, distanceOf(value), minor, grid->minorLineStyle->thickness(), Qt::SolidLine);
    }
}

void ChartPolarAxisYItem::paintInterlaced(QPainter *painter)
{
    ChartPolarOps ops(painter);
    interlacedTo(ops);
}

// Fills every second ring, counting from the first label. This is done for circles; a polygon view
// gets no radial bands.
void ChartPolarAxisYItem::interlacedTo(ChartPolarOps &ops)
{
    if (!m_axis->isInterlaced() || m_labels.isEmpty() || viewType() != ChartPolarView2D::Circle)
        return;
    const QColor c1 = m_axis->interlacedColor();
    const QColor c2 = m_axis->interlacedColor2();
    const int count = int(m_labels.size());
    const QRectF band(m_bandRect.left(), m_bandRect.top(), m_bandRect.width(), m_bandRect.height());
    // With an odd number of labels the last ring has no outer label and reaches to the rim. Five
    // labels give i = 1, 3 and 5, where 5 equals the count and takes m_radius; four give 1 and 3,
    // so the index stays within the list.
    for (int i = 1; i <= ((count - 1) / 2) * 2 + 1; i += 2) {
        const double inner = distanceOf(m_labels.at(i - 1).value);
        const double outer = i == count ? m_radius : distanceOf(m_labels.at(i).value);
        // An outer distance of 0 would be divided by below, and NaN fails this test as well.
        if (!(outer > 0) || !std::isfinite(inner))
            continue;
        // The ring is a full pie with a hole in percent of its own radius: 40 inside 60 gives 66.
        // An inner distance below 0 fills the ring to the centre.
        const int hole = int(qBound(0.0, inner / outer * 100, 100.0));
        ops.gradientPie(QPointF(m_center), outer, outer, 0, 360, 0, hole, band, c1, c2);
    }
}

void ChartPolarAxisYItem::paintConstantLines(QPainter *painter, bool behind)
{
    ChartPolarOps ops(painter);
    constantLinesTo(ops, behind);
}

// Each line becomes a ring or polygon at its value's distance, in front or behind as asked. Values
// without a finite distance are left out.
void ChartPolarAxisYItem::constantLinesTo(ChartPolarOps &ops, bool behind)
{
    for (ChartAxisConstantLine *line : m_axis->constantLines()) {
        if (!line->isVisible() || line->showBehind() != behind)
            continue;
        const double value
                = line->axisValueText().isEmpty() ? line->axisValue() : m_axis->textToValue(line->axisValueText());
        const double d = distanceOf(value);
        if (std::isfinite(d))
            drawCircleOrPolygon(
                    ops, d, line->color(), line->lineStyle()->thickness(), line->lineStyle()->dashStyle());
    }
}

VORLIN_END_NAMESPACE
