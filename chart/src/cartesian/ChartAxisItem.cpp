/*
 * Lays out, paints and scrolls one axis of a 2D view. calcSize picks the tick step, builds the
 * tick list and works out how thick the axis band is; setRect then fixes the band, and the paint
 * methods draw the axis, grid lines, interlaced bands, strips and constant lines from that shared
 * state. Painting also records where the scroll bar lies, which the mouse handlers read
 * afterwards. Mouse and scroll input becomes a shift in transformed, scaled units that shiftWindow
 * clamps to the range, while the wheel sets a new window directly.
 */
#include "ChartAxisItem_p.h"
#include "ChartAxis.h"
#include "ChartAxis_p.h"
#include "ChartAxisConstantLine.h"
#include "ChartScaleTypeMap_p.h"
#include "ChartSeries2D_p.h"
#include "chart/Chart.h"
#include "chart/Chart_p.h"
#include "legend/ChartLegend_p.h"
#include "painter/ChartFillDrawHelper.h"
#include "painter/ChartLineDrawHelper.h"
#include "painter/ChartPainter.h"
#include "theme/ChartTheme_p.h"
#include "series/ChartItemSlabs_p.h"
#include "title/ChartGlyphTable_p.h"
#include "title/ChartTextPainter_p.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <cmath>

VORLIN_BEGIN_NAMESPACE

static const double vln_eps = 1e-6;

ChartAxisItem::ChartAxisItem(ChartAxis *axis, QObject *parent) : GraphicsItem(parent), m_axis(axis) { }

ChartAxisItem::~ChartAxisItem() = default;

namespace {
// Legend entries of an axis's constant lines and strips, alive as long as the item tree.
class ConstantLineEntry : public ChartLegendInterface
{
public:
    explicit ConstantLineEntry(ChartAxisConstantLine *line) : m_line(line) { }
    QString legendText() override
    {
        // An empty legend text falls back to the line's own text, and a deleted line gives an
        // empty string.
        return m_line ? (m_line->legendText().isEmpty() ? m_line->text() : m_line->legendText()) : QString();
    }
    void drawLegendMarker(QPainter *painter, const QRect &rect) override
    {
        if (!m_line)
            return;
        // The division is between integers, so the marker line sits on a whole pixel: top 10 and
        // height 15 give 17.
        const double y = rect.top() + rect.height() / 2;
        m_line->lineStyle()->drawLine(
                painter, QPointF(rect.left() + 1, y), QPointF(rect.right() - 1, y), m_line->color());
    }

private:
    // The pointer turns null when the line is deleted, so an entry may outlive its line; both
    // methods test it first.
    QPointer<ChartAxisConstantLine> m_line;
};

// The same scheme as ConstantLineEntry, with a filled box inset by one pixel as the marker.
class StreakEntry : public ChartLegendInterface
{
public:
    explicit StreakEntry(ChartAxisIntervalStreak *streak) : m_streak(streak) { }
    QString legendText() override
    {
        return m_streak ? (m_streak->legendText().isEmpty() ? m_streak->text() : m_streak->legendText()) : QString();
    }
    void drawLegendMarker(QPainter *painter, const QRect &rect) override
    {
        if (m_streak)
            m_streak->fillStyle()->fillRect(
                    painter, QRectF(rect.adjusted(1, 1, -1, -1)), m_streak->color(), m_streak->color2(), 0, 0);
    }

private:
    QPointer<ChartAxisIntervalStreak> m_streak;
};

// One switch for the whole file: it turns the merging of repeated lines and the quick path for
// level labels on or off for all axis items together.
bool s_paintShortcuts = true;

// Tick positions are whole pixels, so on a crowded axis many ticks share one: their tick marks and grid lines are
// the same line drawn again, which changes no pixel when the line is opaque, not antialiased and simply painted
// over. Where any of that may not hold, every line is drawn.
class RepeatedLines
{
public:
    RepeatedLines(QPainter *painter, const QColor &color, bool solid)
    {
        m_on = s_paintShortcuts && solid && color.alpha() == 255 && painter->opacity() == 1.0
                && !painter->testRenderHint(QPainter::Antialiasing)
                && painter->compositionMode() == QPainter::CompositionMode_SourceOver
                && !ChartPainter::painter()->isShadowMode();
    }

    // Whether the line at p is the one drawn just before.
    bool repeated(double p)
    {
        if (!m_on)
            return false;
        // Only the line just before is remembered, so positions 5, 5, 6 draw two lines, while 5,
        // 6, 5 would draw three. m_any keeps a first line at 0 from being taken for a repeat of
        // the initial m_last.
        if (m_any && p == m_last)
            return true;
        m_any = true;
        m_last = p;
        return false;
    }

private:
    bool m_on = false;
    bool m_any = false;
    double m_last = 0;
};
} // namespace

void Chart2DViewAxisItem::setPaintShortcuts(bool on)
{
    s_paintShortcuts = on;
}

// Gives the legend one entry for each constant line and strip that is visible and wants to be
// listed. Without a root item or a legend nothing is added.
void ChartAxisItem::addLegendEntries()
{
    // axis item -> axes container -> view item -> views container -> root
    GraphicsItem *item = parentItem();
    // The walk starts at the axes container, so three more steps reach the root. Another level in
    // the item tree needs another step here, or the cast below gives null and the entries are left
    // out.
    for (int i = 0; i < 3 && item; ++i)
        item = item->parentItem();
    auto *root = qobject_cast<Chart2DItem *>(item);
    ChartLegendItem *legend = root ? root->legendItem() : nullptr;
    if (!legend)
        return;
    for (ChartAxisConstantLine *line : m_axis->constantLines()) {
        if (!line->isVisible() || !line->showInLegend())
            continue;
        // This item owns the entry and the legend gets a plain pointer. The entry lives on the
        // heap, so its address stays the same when the list of owners grows.
        m_legendEntries.push_back(std::make_unique<ConstantLineEntry>(line));
        legend->addEntry(m_legendEntries.back().get());
    }
    for (ChartAxisIntervalStreak *streak : m_axis->intervalStreaks()) {
        if (!streak->isVisible() || !streak->showInLegend())
            continue;
        m_legendEntries.push_back(std::make_unique<StreakEntry>(streak));
        legend->addEntry(m_legendEntries.back().get());
    }
}

double ChartAxisItem::transformValue(double value) const
{
    return m_axis->transformValue(value);
}

double ChartAxisItem::untransformValue(double value) const
{
    return m_axis->untransformValue(value);
}

Chart2DViewAxisItem::Chart2DViewAxisItem(ChartAxis *axis, QObject *parent) : ChartAxisItem(axis, parent) { }

Chart2DViewAxisItem::~Chart2DViewAxisItem() = default;

bool Chart2DViewAxisItem::isVertical() const
{
    return m_axis->isVertical();
}

// The 10 pixels belong together with the bar that paintScrollBar draws at the inner edge; ticks,
// labels and the band size are all moved outwards by this amount.
double Chart2DViewAxisItem::scrollSpace() const
{
    return m_axis->isScrollBarVisible() ? 10 : 0;
}

int Chart2DViewAxisItem::labelPlacement() const
{
    // Labels are anchored on the inner side of the band and the title on the outer side, so the
    // title code uses the other number of each pair: 0 where labels have 1, and 3 where they have
    // 2.
    const bool far = m_axis->alignment() != ChartAxis::AlignNear;
    if (isVertical())
        return far ? 1 : 0;
    return far ? 2 : 3;
}

// Picks a step that leaves at least the given number of pixels between ticks. A span of 100 on 400
// pixels with 50 pixels per tick gives a raw step of 12.5, which stepAtLeast raises to 20.
double Chart2DViewAxisItem::calcTickStep(int scaleType, double span, double length, double pixels)
{
    // Scale type 0 has a fixed step of 1. The other tests keep a zero length or an unusable span
    // out of the division below.
    if (scaleType == 0 || length < vln_eps || !std::isfinite(span) || span <= 0)
        return 1;
    double raw = pixels * span / length;
    // pixels * span may pass the largest double where the step itself does not.
    if (!std::isfinite(raw))
        raw = pixels * (span / length);
    return stepAtLeast(scaleType, raw);
}

double Chart2DViewAxisItem::calcTickStepOver(int scaleType, double from, double to, double length, double pixels)
{
    const double span = std::fabs(to - from);
    if (std::isfinite(span) || !std::isfinite(from) || !std::isfinite(to))
        return calcTickStep(scaleType, span, length, pixels);
    // A range wider than the doubles reach: its half is not.
    if (scaleType == 0 || length < vln_eps)
        return 1;
    // Halving before subtracting keeps the difference finite: from -1e308 to 1e308 it is 1e308,
    // where the full width would overflow. The factor 2 comes last, after the division by the
    // length has made room for it.
    return stepAtLeast(scaleType, pixels * (std::fabs(to * 0.5 - from * 0.5) / length) * 2);
}

// Finds the smallest step of the form 1, 2, 3 or 5 times a power of ten that is not below raw. For
// scale type 2 the result is not less than 1.
double Chart2DViewAxisItem::stepAtLeast(int scaleType, double raw)
{
    if (raw > 1) {
        static const double factors[4] = {1, 2, 3, 5};
        double below = raw;
        // Candidates rise as 1, 2, 3, 5, 10, 20 and so on; a raw step of 12.5 passes 10 and stops
        // at 20.
        for (double power = 1;; power *= 10) {
            for (double f : factors) {
                // A step past the largest double is no step: the largest nice one below it is taken.
                if (!std::isfinite(f * power))
                    return below;
                if (f * power >= raw)
                    return f * power;
                below = f * power;
            }
            if (!std::isfinite(power))
                return below;
        }
    }
    // This scale type takes whole steps only, so fractions are not tried.
    if (scaleType == 2)
        return 1;
    static const double fractions[4] = {5, 3, 2, 1};
    double best = 1;
    // Candidates fall as 0.5, 0.3, 0.2, 0.1, 0.05 and so on, and the last one that was still large
    // enough is kept. A raw step of 0.07 stops at 0.05 and returns 0.1.
    for (double power = 0.1; power > 1e-300; power /= 10) {
        for (double f : fractions) {
            const double candidate = f * power;
            if (candidate < raw)
                return best;
            best = candidate;
        }
    }
    // A raw step of 0 ends here with the smallest candidate tried, so the step stays positive.
    return best;
}

// Works out the tick step, the tick list and the band's thickness for a given plot area. The paint
// methods rely on these, so this has to run before them. An extent of -1 means that labels and
// title are measured here; another value is taken as their size.
void Chart2DViewAxisItem::calcSize(const QRect &plotRect, int extent)
{
    const ChartAxisRange *r = m_axis->range();
    const double length = isVertical() ? plotRect.height() : plotRect.width();
    if (length < 1) {
        m_bandSize = 0;
        return;
    }
    // The visible window is the overlap of the axis range and the view range.
    const double start = qMax(r->min, r->viewMin);
    const double end = qMin(r->max, r->viewMax);
    // The step is chosen in transformed units, so on a logarithmic axis it counts exponents, not
    // values.
    const double from = transformValue(start), to = transformValue(end);
    // Ticks of a horizontal axis get more room, because their labels lie side by side along it.
    const double pixels = isVertical() ? 30 : 50;
    double step = m_axis->gridSpacing();
    // A fixed step that is not positive, or that would give more ticks than pixels, is not usable.
    const bool fixedUsable = std::isfinite(step) && step > 0 && std::isfinite(from) && std::isfinite(to)
            && vln_stepsAcross(from, to, step) <= length;
    // A fixed step of 1 over 0 to 1000 on a 400 pixel wide plot would give 1000 steps, so it is
    // replaced: 50 * 1000 / 400 is 125, which becomes 200.
    if (m_axis->gridSpacingAuto() || !fixedUsable) {
        step = calcTickStepOver(m_axis->scaleType(), from, to, length, pixels);
        if (m_axis->isLogarithmic())
            step = qMax(1.0, step);
    }
    m_tickStep = step;
    // The step in use is written back; a fixed step that had to be replaced is kept as the user set it.
    if (m_axis->gridSpacingAuto())
        m_axis->vln_d_func()->gridSpacing = step;
    // This runs for a hidden axis too, since grid lines and interlaced bands are drawn from the
    // same tick list.
    createTickLabels();
    if (!m_axis->isVisible()) {
        m_bandSize = 0;
        return;
    }
    const ChartAxisTickMarks *ticks = m_axis->tickMarks();
    // However long the ticks and however thick the line are asked to be, they leave the plot three quarters of
    // the view.
    const int room = qMax(0, qMin(plotRect.width(), plotRect.height()) / 4);
    // A plot of 400 by 200 gives a room of 50. The lower bound is negative, so a negative tick
    // length keeps its sign and turns the ticks towards the plot.
    m_tickLength = qBound(-room, ticks->length(), room);
    m_thickness = qBound(-room, m_axis->thickness(), room);
    // The terms follow the order from the plot outwards that paint uses, with scroll bar, axis
    // line and ticks ahead of the labels; a new part of the band has to be added in both places.
    m_bandSize = m_thickness + (ticks->isVisible() ? m_tickLength : 0) + int(scrollSpace())
            + (extent != -1 ? extent : labelsAndTitleExtent());
}

// Builds the list of major ticks with their texts and sizes. The inputs are kept in m_tickSource,
// and the list is left alone when they have not changed, so a repeated layout costs little.
void Chart2DViewAxisItem::createTickLabels()
{
    const ChartAxisRange *r = m_axis->range();
    ChartScaleTypeMap *map = m_axis->vln_d_func()->scaleMap;
    const double step = m_tickStep;
    if (!(step > 0) || !std::isfinite(step)) {
        // The flag is dropped along with the list. Otherwise a later call with the same inputs as
        // the last good one would take the emptied list for current.
        m_labels.clear();
        m_hasTickSource = false;
        return;
    }
    const bool log = m_axis->isLogarithmic();
    // On a logarithmic axis the ticks are whole steps of the exponent.
    double start = log ? transformValue(qMax(r->min, r->viewMin)) : qMax(r->min, r->viewMin);
    const double endValue = log ? transformValue(qMin(r->max, r->viewMax)) : qMin(r->max, r->viewMax);
    if (!std::isfinite(start) || !std::isfinite(endValue)) {
        m_labels.clear();
        m_hasTickSource = false;
        return;
    }
    const ChartAxisLabel *label = m_axis->label();
    // Whatever changes the position, text or size of a tick has to be part of this record, or the
    // old labels would stay after a change.
    TickSource source;
    source.step = step;
    source.start = start;
    source.end = endValue;
    source.map = map;
    source.format = label->format();
    source.font = label->font();
    source.antialiasing = label->antialiasing();
    source.placement = labelPlacement();
    source.angle = label->angle();
    source.log = log;
    if (m_hasTickSource && source == m_tickSource)
        return;
    m_labels.clear();
    m_tickSource = source;
    m_hasTickSource = true;
    // Moves a negative start slightly outwards so that a tick lying on it is not lost to rounding.
    // For a start of -0.3 and a step of 0.1 the quotient comes out just above -3 and would round
    // up to -2.
    if (start < -vln_eps)
        start -= vln_eps;
    // The first tick is the first multiple of the step at or after the start: a start of 3 with a
    // step of 5 begins at 5.
    double value = std::ceil(start / step) * step;
    // The loop below stops before the end, so the small addition lets a tick exactly on the end
    // through.
    const double end = endValue + vln_eps;
    const double steps = vln_stepsAcross(value, end, step);
    // Beyond this many steps the axis gets no ticks. The source is already stored, so the empty
    // list is kept until an input changes.
    if (end > value && steps > 100000)
        return;
    // Set ahead of the loop, since the loop asks this same map for the texts.
    if (map)
        map->step = step;
    // Reserving comes first, because the request for large pages below covers the buffer that
    // exists at that moment.
    m_labels.reserve(qsizetype(end > value ? steps : 0) + 1);
    // A crowded category axis has a tick per category, all written now.
    vln_chartAskLargePages(m_labels.constData(), size_t(m_labels.capacity()) * sizeof(Tick), false);
    // Texts of one size have one rotated box: it is worked out again only when the size changes.
    if (!m_glyphs || m_glyphs->font() != source.font)
        m_glyphs = ChartGlyphTable::shared(source.font);
    // No text is expected to measure -1 by -1, so the first tick works out its box.
    QSizeF boxFor(-1, -1);
    QSize box;
    // Bounded: a step under the spacing of doubles as large as the values would not move them.
    const qint64 most = qint64(end > value ? steps : 0) + 2;
    for (qint64 made = 0; value < end && made < most; ++made) {
        Tick tick;
        // On a logarithmic axis the loop counts exponents, while the tick keeps the axis value
        // that the exponent stands for.
        tick.value = log ? untransformValue(value) : value;
        // Steps of whole numbers land on zero exactly, unless they are so large that the additions round: a
        // tick that missed zero by a sliver of the step is the zero tick.
        if (!log && step >= 1 && std::fabs(value) < step * 1e-9)
            tick.value = 0;
        // Without a scale map the texts are empty, but the ticks still serve for tick marks and
        // grid lines.
        tick.text = map ? map->valueToText(source.format, tick.value) : QString();
        tick.textSize = m_glyphs->measure(tick.text);
        // Looks only at the size of the previous tick's text: runs of equal sizes share a box, and
        // a change of size works it out anew.
        if (tick.textSize != boxFor) {
            boxFor = tick.textSize;
            box = ChartRotatedTextPainterNearLine(tick.text, source.font, source.antialiasing, QPoint(0, 0),
                    source.placement, float(source.angle), tick.textSize)
                          .roundedBoundingRect()
                          .size();
        }
        tick.size = box;
        m_labels.append(std::move(tick));
        value += step;
    }
}

// Lists the minor tick values inside the visible window, leaving out the places of major ticks. A
// logarithmic axis has none. The list is built anew on each call, from m_tickStep.
QList<double> Chart2DViewAxisItem::minorValues() const
{
    QList<double> result;
    const ChartAxisRange *r = m_axis->range();
    const int count = m_axis->minorCount();
    const double step = m_tickStep;
    if (count <= 0 || !(step > 0) || !std::isfinite(step) || m_axis->isLogarithmic())
        return result;
    const double start = qMax(r->min, r->viewMin);
    const double end = qMin(r->max, r->viewMax);
    // A window that ends before it starts (a view range set the wrong way round) holds no tick.
    if (!std::isfinite(start) || !std::isfinite(end) || end < start || vln_stepsAcross(start, end, step) > 10000)
        return result;
    // A count of 4 with a step of 10 gives a minor step of 2. The sum is made in doubles, so a
    // huge count cannot overflow an int here.
    const double minorStep = step / (double(count) + 1);
    const double firstMajor = std::ceil(start / step) * step;
    // Starting one major step early covers the minor ticks between the window's start and its
    // first major tick. For a window from 3 to 15 in steps of 10 with 4 minor ticks, the walk
    // starts at 0 and yields 4, 6, 8, 12 and 14.
    double value = firstMajor - step;
    int k = 0;
    // Bounded as well: a step too small for the size of the values would not move them. More minor ticks than
    // this are more than any axis has pixels for.
    const qint64 turns = (qint64(std::ceil(vln_stepsAcross(start, end, step))) + 3) * (qint64(count) + 1);
    if (turns > 4000000)
        return result;
    for (qint64 turn = 0; turn < turns; ++turn) {
        value += minorStep;
        ++k;
        // Each step number count + 1 lands on a major tick, which is skipped as it is drawn from
        // m_labels.
        if (k == count + 1) {
            k = 0;
            continue;
        }
        if (value < start)
            continue;
        if (value > end)
            break;
        result.append(value);
    }
    return result;
}

// Measures how far labels and title reach across the axis. The largest label counts once, and the
// title is added because it sits outside the labels.
int Chart2DViewAxisItem::labelsAndTitleExtent() const
{
    int extent = 0;
    if (m_axis->label()->isVisible()) {
        // Across a vertical axis the width of a label counts, across a horizontal one its height.
        const bool vertical = isVertical();
        for (const Tick &tick : m_labels)
            extent = qMax(extent, vertical ? tick.size.width() : tick.size.height());
    }
    const ChartAxisTitle *title = m_axis->title();
    if (title->isVisible()) {
        const bool vertical = isVertical();
        const bool far = m_axis->alignment() != ChartAxis::AlignNear;
        // Angle and placement have to match those in titleRect and paint, or the room kept here
        // would not fit the title that is drawn.
        const float angle = vertical ? (far ? 90 : 270) : 0;
        const int placement = vertical ? (far ? 0 : 1) : (far ? 3 : 2);
        const ChartRotatedTextPainterNearLine painter(
                title->text(), title->font(), title->antialiasing(), QPoint(0, 0), placement, angle);
        const QRect box = painter.roundedBoundingRect();
        extent += vertical ? box.width() : box.height();
    }
    return extent;
}

// The axis is told its new place along with the item, because the paint methods build their
// value-to-pixel maps from the axis.
void Chart2DViewAxisItem::setRect(const QRect &rect)
{
    m_rect = rect;
    m_axis->updateAxisPos(rect);
}

// A factor taken from the whole transformed range. Callers multiply values by it before
// subtracting, so that differences across a very wide range stay finite, and shiftWindow divides
// it out again.
double Chart2DViewAxisItem::windowScale() const
{
    const ChartAxisRange *r = m_axis->range();
    return vln_rangeScale(transformValue(r->min), transformValue(r->max));
}

// Moves the visible window by a shift in transformed units times scale, keeping its width in those
// units. The window stops at the ends of the range: for a range of 0 to 100, a view of 70 to 90
// and a shift of 20, the shift is cut to 10 and the view becomes 80 to 100.
void Chart2DViewAxisItem::shiftWindow(double shift, double scale)
{
    // In units of 1 / scale, as the shift is: the clamps below take differences across the whole range.
    const ChartAxisRange *r = m_axis->range();
    const double tMin = transformValue(r->min) * scale, tMax = transformValue(r->max) * scale;
    const double tvs = transformValue(qMax(r->min, r->viewMin)) * scale;
    const double tve = transformValue(qMin(r->max, r->viewMax)) * scale;
    if (!std::isfinite(shift))
        return;
    if (tve + shift > tMax)
        shift = tMax - tve;
    // Tested after the upper end, with the shift as already cut. A window that fills the whole
    // range ends up with a shift of 0 in either direction.
    if (tvs + shift < tMin)
        shift = tMin - tvs;
    m_axis->setFixedViewRange(untransformValue((tvs + shift) / scale), untransformValue((tve + shift) / scale));
}

// Moves the content along with a pixel offset. With 500 pixels showing a span of 100 on a linear
// axis, a dx of 50 shifts the window by -10, so that lower values come into view.
void Chart2DViewAxisItem::scrollBy(int dx, int dy)
{
    m_axis->setViewAutoRange(false);
    const double scale = viewScale();
    // viewScale gives 0 for an empty window, which would divide by zero below.
    if (!(scale > 0) || !std::isfinite(scale))
        return;
    const double units = windowScale();
    // The signs differ because values grow to the right but upwards, against the y pixels.
    // Dividing scale by units turns pixels into the scaled units that shiftWindow expects.
    double shift = (isVertical() ? dy : -dx) / (scale / units);
    if (m_axis->isReversed())
        shift = -shift;
    shiftWindow(shift, units);
}

static QPoint roundedPosition(const QPointF &p)
{
    return QPoint(int(std::round(p.x())), int(std::round(p.y())));
}

// Starts a drag of the scroll bar, or, for a press beside the thumb, moves the window so that it
// is centred on the pressed position.
void Chart2DViewAxisItem::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = roundedPosition(event->position());
    // The band comes from the last paint and is empty while no scroll bar is shown, so such a
    // press is ignored.
    const QRectF band = m_scrollBand;
    if (band.isEmpty() || pos.x() < band.left() || pos.x() > band.right() || pos.y() < band.top()
            || pos.y() > band.bottom())
        return;
    if (event->button() == Qt::LeftButton)
        m_dragging = true;
    // The first move event measures its distance from here, so this is stored before the return
    // for a press on the thumb.
    m_lastMousePos = pos;
    const bool vertical = isVertical();
    const double along = vertical ? pos.y() : pos.x();
    const double thumbFrom = vertical ? m_scrollThumb.top() : m_scrollThumb.left();
    const double thumbTo = vertical ? m_scrollThumb.bottom() : m_scrollThumb.right();
    // A press on the thumb leaves the window where it is; the moves that follow drag it.
    if (along >= thumbFrom && along <= thumbTo)
        return;
    const ChartAxisRange *r = m_axis->range();
    const bool reversed = m_axis->isReversed();
    // The distance is measured from the end where the range minimum lies: the bottom of a vertical
    // axis or the left of a horizontal one, and the opposite end when reversed.
    double distance, length;
    if (vertical) {
        distance = reversed ? pos.y() - band.top() : band.bottom() - pos.y();
        length = band.height();
    } else {
        distance = reversed ? band.right() - pos.x() : pos.x() - band.left();
        length = band.width();
    }
    if (!(length > 0))
        return;
    const double units = windowScale();
    const double tMin = transformValue(r->min) * units, tMax = transformValue(r->max) * units;
    const double tvs = transformValue(qMax(r->min, r->viewMin)) * units;
    const double tve = transformValue(qMin(r->max, r->viewMax)) * units;
    const double v = tMin + (tMax - tMin) * distance / length;
    // Puts the middle of the window on the pressed value. With a range of 0 to 100 and a view of
    // 20 to 40, a press at 70 gives 70 - 10 - 20, a shift of 40, and the view becomes 60 to 80.
    shiftWindow(v - (tve - tvs) / 2 - tvs, units);
}

void Chart2DViewAxisItem::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    GraphicsItem::mouseReleaseEvent(event);
}

// Moves the window with the pointer while the button is held. Each event handles only the distance
// since the last one, so m_lastMousePos has to be updated every time.
void Chart2DViewAxisItem::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    const QPoint pos = roundedPosition(event->position());
    // Upward movement counts as positive on a vertical axis, because values grow against the y
    // pixels.
    const int delta = isVertical() ? m_lastMousePos.y() - pos.y() : pos.x() - m_lastMousePos.x();
    m_lastMousePos = pos;
    m_axis->setViewAutoRange(false);
    const ChartAxisRange *r = m_axis->range();
    const double units = windowScale();
    // The whole range is used here, not the visible window, because the bar stands for the whole
    // range.
    const double span = transformValue(r->max) * units - transformValue(r->min) * units;
    const double length = isVertical() ? m_rect.bottom() - m_rect.top() + 1 : m_rect.right() - m_rect.left() + 1;
    if (!(span != 0) || !std::isfinite(span))
        return;
    // A range of 0 to 1000 on a 500 pixel band has half a pixel per unit, so a move of 5 pixels
    // shifts the window by 10.
    double shift = delta / (length / span);
    if (m_axis->isReversed())
        shift = -shift;
    shiftWindow(shift, units);
}

// Zooms the window about its middle by a tenth of its span on each side. With a view of 400 to
// 500, a negative wheel step gives 410 to 490 and a positive one 390 to 510, as far as the range
// allows.
void Chart2DViewAxisItem::wheelEvent(QWheelEvent *event)
{
    if (!m_axis->isAllowZoom())
        return;
    m_axis->setViewAutoRange(false);
    const ChartAxisRange *r = m_axis->range();
    const double units = windowScale();
    const double tvs = transformValue(qMax(r->min, r->viewMin)) * units;
    const double tve = transformValue(qMin(r->max, r->viewMax)) * units;
    const double span = tve - tvs;
    double d = span / 10;
    const QPoint angle = event->angleDelta();
    // A wheel event can carry both directions, and the larger one decides; only its sign is used,
    // not its size.
    const int step = std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
    if (step >= 0)
        d = -d;
    // Keeps the window from getting narrower than the zoom limit. A span of 100 would shrink to
    // 80, but with a limit of 90 d becomes 5 and the span ends at 90.
    if (r->zoomLimit * units > span - 2 * d)
        d = (span - r->zoomLimit * units) / 2;
    // Each end is clamped by itself, so near the edge of the range a zoom out grows only on the
    // free side.
    const double from = qMax(untransformValue((tvs + d) / units), r->min);
    const double to = qMin(r->max, untransformValue((tve - d) / units));
    if (std::isfinite(from) && std::isfinite(to))
        m_axis->setFixedViewRange(from, to);
}

// Pixels per axis unit in the visible window, or 0 when the window is empty. The factor units
// keeps the subtraction finite and cancels out in the result.
double Chart2DViewAxisItem::viewScale() const
{
    const ChartAxisRange *r = m_axis->range();
    // QRect's right and bottom are the last pixels inside, hence the 1 added to get the full
    // length.
    const double length = isVertical() ? m_rect.bottom() - m_rect.top() + 1 : m_rect.right() - m_rect.left() + 1;
    const double vs = qMax(r->min, r->viewMin), ve = qMin(r->max, r->viewMax);
    const double units = vln_rangeScale(vs, ve);
    const double span = ve * units - vs * units;
    return span != 0 ? length * units / span : 0;
}

// Turns a span of axis values into pixels as if the whole range were shown, without regard to the
// view window. A span of 50 in a range of 0 to 200 on 400 pixels gives 100.
double Chart2DViewAxisItem::lengthOfValue(double span) const
{
    const ChartAxisRange *r = m_axis->range();
    const double length = isVertical() ? m_rect.bottom() - m_rect.top() + 1 : m_rect.right() - m_rect.left() + 1;
    const double full = r->max - r->min;
    // When the full width overflows, half of it is used and the factor 0.5 makes up for that.
    if (!std::isfinite(full) && std::isfinite(r->max) && std::isfinite(r->min))
        return span / (r->max * 0.5 - r->min * 0.5) * 0.5 * length;
    return full != 0 ? span / full * length : 0;
}

// The point at a position along the axis and a distance from the band's inner edge, outwards.
QPointF Chart2DViewAxisItem::alongAxis(double position, double distance, bool vertical) const
{
    // The inner edge is the side next to the plot: the left side of a far vertical axis, the right
    // side of a near one, the bottom of a far horizontal axis and the top of a near one.
    const bool far = m_axis->alignment() != ChartAxis::AlignNear;
    if (vertical)
        return far ? QPointF(m_rect.left() + distance, position) : QPointF(m_rect.right() - distance, position);
    return far ? QPointF(position, m_rect.bottom() - distance) : QPointF(position, m_rect.top() + distance);
}

// Works out the title's box for hit testing with the same anchors, placements and angles as paint.
// A change to the title's position has to be made in both.
QRect Chart2DViewAxisItem::titleRect() const
{
    const ChartAxisTitle *title = m_axis->title();
    const bool far = m_axis->alignment() != ChartAxis::AlignNear;
    const QRect &b = m_rect;
    if (isVertical()) {
        const QPoint anchor
                = far ? QPoint(b.right(), (b.top() + b.bottom()) / 2) : QPoint(b.left(), (b.top() + b.bottom()) / 2);
        return ChartRotatedTextPainterNearLine(
                title->text(), title->font(), title->antialiasing(), anchor, far ? 0 : 1, far ? 90 : 270)
                .roundedBoundingRect();
    }
    if (far)
        return ChartRotatedTextPainterNearLine(
                title->text(), title->font(), title->antialiasing(), QPoint((b.left() + b.right()) / 2, b.top()), 3, 0)
                .roundedBoundingRect();
    if (title->alignment() == Qt::AlignCenter)
        return ChartRotatedTextPainterNearLine(title->text(), title->font(), title->antialiasing(),
                QPoint((b.left() + b.right()) / 2, b.bottom() + 3), 2, 0)
                .roundedBoundingRect();
    // Left and right alignment only take effect on a near horizontal axis. The text is placed by
    // its top left corner, so its height is taken off to let it end at the same lower edge as a
    // centred title.
    ChartTextPainter painter(title->text(), title->font(), title->antialiasing());
    const QSizeF size = painter.size();
    const double x = title->alignment() == Qt::AlignLeft ? b.left() : b.right() - size.width();
    painter.setLocation(QPointF(x, b.bottom() + 3 - size.height()));
    return painter.roundedBoundingRect();
}

// Draws the axis line, ticks, labels, title and scroll bar. Positions along the axis come from the
// pixel map, while distances across it are counted from the band's inner edge by alongAxis.
void Chart2DViewAxisItem::paint(QPainter *painter)
{
    if (!m_axis->isVisible())
        return;
    ChartPainter *chartPainter = ChartPainter::painter();
    // One mapping and one direction for the many ticks of a crowded axis.
    const ChartAxisPixelMap map(m_axis);
    const bool vertical = isVertical();
    const QColor color = m_axis->color();
    const double s = scrollSpace();
    const double t = m_thickness;
    const bool far = m_axis->alignment() != ChartAxis::AlignNear;
    const QRect &b = m_rect;

    if (isVertical()) {
        // The centre of a line of thickness t whose edge lies on the band's edge. For a near axis
        // with a right edge of 50, no scroll bar and a thickness of 3, x is 49, so the line covers
        // pixels 48 to 50.
        const double x = far ? b.left() + s + t / 2 - 0.5 : b.right() - s - t / 2 + 0.5;
        chartPainter->drawLine(painter, QPointF(x, b.top()), QPointF(x, b.bottom() + 0.5), color, t);
    } else {
        const double y = far ? b.bottom() - t / 2 + 0.5 - s : b.top() + s + t / 2 - 0.5;
        chartPainter->drawLine(painter, QPointF(b.left(), y), QPointF(b.right() + 0.5, y), color, t);
    }

    const ChartAxisTickMarks *ticks = m_axis->tickMarks();
    if (ticks->isVisible()) {
        // The distance to the outermost pixel of the axis line, from which the tick marks start
        // outwards.
        const double g = s + t - 1;
        // A crossing tick begins at g - c, which is minus the tick length, so it reaches as far
        // into the plot as its length says.
        const double c = ticks->isCrossAxis() ? m_tickLength + g : 0;
        RepeatedLines merged(painter, color, true);
        for (const Tick &tick : std::as_const(m_labels)) {
            const double p = map(tick.value);
            // The test for a finite position comes first, so that an unusable position is not
            // remembered as the last line drawn.
            if (!std::isfinite(p) || merged.repeated(p))
                continue;
            chartPainter->drawLine(painter, alongAxis(p, g - c, vertical), alongAxis(p, g + m_tickLength, vertical),
                    color, ticks->thickness());
        }
        if (ticks->isMinorVisible()) {
            const double cm = ticks->isCrossAxis() ? ticks->minorLength() + g : 0;
            for (double value : minorValues()) {
                const double p = map(value);
                if (!std::isfinite(p))
                    continue;
                chartPainter->drawLine(painter, alongAxis(p, g - cm, vertical),
                        alongAxis(p, g + ticks->minorLength(), vertical), color, ticks->minorThickness());
            }
        }
    }

    const ChartAxisLabel *label = m_axis->label();
    if (label->isVisible()) {
        // Labels start beyond the axis line, the ticks and the scroll bar. These are the same
        // parts that calcSize adds up, so both have to change together.
        const double l = t + (ticks->isVisible() ? m_tickLength : 0) + s;
        const QColor textColor = label->textColor();
        const QFont font = label->font();
        const bool antialiasing = label->antialiasing();
        const int placement = labelPlacement();
        const float angle = float(label->angle());
        // Level labels on a device moved by whole pixels: the painter state that each text would set up and take
        // down again is set once, and each text goes where its pivot's translation would put it (whole pixels
        // either way). Scaled, text may be placed finer than a pixel, and each is drawn as it stands.
        const QTransform device = painter->deviceTransform();
        const bool level = s_paintShortcuts && angle == 0.0f && device.type() <= QTransform::TxTranslate
                && device.dx() == std::floor(device.dx()) && device.dy() == std::floor(device.dy());
        if (level) {
            painter->save();
            if (antialiasing) {
                // Clears the hints that are set at present, so that text antialiasing is the only
                // one left on for these labels.
                painter->setRenderHints(painter->renderHints(), false);
                painter->setRenderHint(QPainter::TextAntialiasing, true);
            } else {
                painter->setRenderHint(QPainter::TextAntialiasing, false);
            }
            painter->setFont(font);
            painter->setPen(textColor);
        }
        // The table is used only if it was made for the present font and can draw with this
        // painter. Without it each label goes through drawText.
        ChartGlyphTable *glyphs = level && m_glyphs && m_glyphs->font() == font && m_glyphs->drawsWith(painter)
                ? m_glyphs.get()
                : nullptr;
        if (glyphs)
            glyphs->beginBatch();
        for (const Tick &tick : std::as_const(m_labels)) {
            const double p = map(tick.value);
            if (!std::isfinite(p))
                continue;
            const QPointF anchor = alongAxis(p, l, vertical);
            // The anchor is cut to whole pixels, and both drawing paths below start from this same
            // point.
            const QPoint base(int(anchor.x()), int(anchor.y()));
            if (level) {
                // Rounding up keeps a text with a fractional size from being cut by its box: a
                // width of 20.3 gets 21 pixels.
                const int w = int(std::ceil(tick.textSize.width()));
                const int h = int(std::ceil(tick.textSize.height()));
                const QPoint o = ChartRotatedTextPainterNearLine::originFor(base, placement, angle, w, h);
                const QRectF r(o.x(), o.y(), w, h);
                // A text that the glyph table cannot draw is drawn by the painter in the same box.
                if (!glyphs || !glyphs->drawCentred(painter, r, tick.text))
                    painter->drawText(r, Qt::AlignCenter, tick.text);
            } else {
                ChartRotatedTextPainterNearLine(tick.text, font, antialiasing, base, placement, angle, tick.textSize)
                        .drawText(painter, textColor);
            }
        }
        // The batch is closed before the painter's state is restored, while the font and pen set
        // for the labels are still in force.
        if (glyphs)
            glyphs->endBatch(painter);
        if (level)
            painter->restore();
    }

    const ChartAxisTitle *title = m_axis->title();
    if (title->isVisible()) {
        const QColor textColor = title->textColor();
        if (isVertical()) {
            const QPoint anchor = far ? QPoint(b.right(), (b.top() + b.bottom()) / 2)
                                      : QPoint(b.left(), (b.top() + b.bottom()) / 2);
            ChartRotatedTextPainterNearLine(
                    title->text(), title->font(), title->antialiasing(), anchor, far ? 0 : 1, far ? 90 : 270)
                    .drawText(painter, textColor);
        } else if (far) {
            ChartRotatedTextPainterNearLine(title->text(), title->font(), title->antialiasing(),
                    QPoint((b.left() + b.right()) / 2, b.top()), 3, 0)
                    .drawText(painter, textColor);
        } else if (title->alignment() == Qt::AlignCenter) {
            ChartRotatedTextPainterNearLine(title->text(), title->font(), title->antialiasing(),
                    QPoint((b.left() + b.right()) / 2, b.bottom() + 3), 2, 0)
                    .drawText(painter, textColor);
        } else {
            ChartTextPainter text(title->text(), title->font(), title->antialiasing());
            const QSizeF size = text.size();
            const double x = title->alignment() == Qt::AlignLeft ? b.left() : b.right() - size.width();
            text.setLocation(QPointF(x, b.bottom() + 3 - size.height()));
            text.drawText(painter, textColor);
        }
    }
    // Emptied on each pass through here, so that after the bar is switched off an old band does
    // not go on taking mouse presses.
    m_scrollBand = QRectF();
    if (m_axis->isScrollBarVisible())
        paintScrollBar(painter);
}

// Draws the bar at the band's inner edge and records the track and thumb rectangles that
// mousePressEvent uses. The track stands for the whole range and the thumb for the visible window.
void Chart2DViewAxisItem::paintScrollBar(QPainter *painter)
{
    ChartPainter *chartPainter = ChartPainter::painter();
    const QRect &b = m_rect;
    const bool far = m_axis->alignment() != ChartAxis::AlignNear;
    QRect bar;
    if (isVertical())
        bar = far ? QRect(QPoint(b.left(), b.top()), QPoint(b.left() + 10, b.bottom()))
                  : QRect(QPoint(b.right() - 10, b.top()), QPoint(b.right(), b.bottom()));
    else
        bar = far ? QRect(QPoint(b.left(), b.bottom() - 10), QPoint(b.right(), b.bottom()))
                  : QRect(QPoint(b.left(), b.top()), QPoint(b.right(), b.top() + 10));
    const QRectF barF(bar.left(), bar.top(), bar.width(), bar.height());
    const QColor color = m_axis->color();
    chartPainter->fillRoundedRect(painter, barF, Qt::white, 0, 0);
    chartPainter->drawRectFrame(painter, barF, color, 1, 0, 0);
    // The inset keeps the thumb clear of the one pixel wide frame; this smaller area is also the
    // one that reacts to the mouse.
    m_scrollBand = barF.adjusted(1.5, 1.5, -1.5, -1.5);

    const ChartAxisRange *r = m_axis->range();
    const double units = windowScale();
    const double tMin = transformValue(r->min) * units, tMax = transformValue(r->max) * units;
    const double span = tMax - tMin;
    if (!(span != 0) || !std::isfinite(span))
        return;
    // The window's ends as fractions of the whole range: a view of 50 to 100 in a range of 0 to
    // 200 gives 0.25 and 0.5.
    const double fs = (transformValue(qMax(r->min, r->viewMin)) * units - tMin) / span;
    const double fe = (transformValue(qMin(r->max, r->viewMax)) * units - tMin) / span;
    const QRectF sb = m_scrollBand;
    const bool reversed = m_axis->isReversed();
    if (isVertical()) {
        // The minimum of a vertical axis lies at the bottom, so the fractions are taken from 1 and
        // the two ends change places. On a track 100 pixels high, 0.25 and 0.5 put the thumb from
        // 50 to 75 below the top.
        const double from = reversed ? sb.top() + sb.height() * fs : sb.top() + sb.height() * (1 - fe);
        const double to = reversed ? sb.top() + sb.height() * fe : sb.top() + sb.height() * (1 - fs);
        m_scrollThumb = QRectF(QPointF(sb.left(), from), QPointF(sb.right(), to));
    } else {
        const double from = reversed ? sb.left() + sb.width() * (1 - fe) : sb.left() + sb.width() * fs;
        const double to = reversed ? sb.left() + sb.width() * (1 - fs) : sb.left() + sb.width() * fe;
        m_scrollThumb = QRectF(QPointF(from, sb.top()), QPointF(to, sb.bottom()));
    }
    chartPainter->fillGradientRect(painter, m_scrollThumb, color.lighter(240), color, isVertical() ? 0 : 1, 0, 0);
    chartPainter->drawRectFrame(painter, m_scrollThumb.adjusted(1, 1, -1, -1), color, 1, 0, 0);
    const double along = isVertical() ? m_scrollThumb.height() : m_scrollThumb.width();
    // The grip is three short lines, 2 pixels apart around the middle, and is left out on a thumb
    // too short for it.
    if (along > 10) {
        const QPointF c = m_scrollThumb.center();
        for (int k = -2; k <= 2; k += 2) {
            if (isVertical())
                chartPainter->drawLine(
                        painter, QPointF(c.x() - 1, c.y() + k), QPointF(c.x() + 1, c.y() + k), Qt::white, 1);
            else
                chartPainter->drawLine(
                        painter, QPointF(c.x() + k, c.y() - 1), QPointF(c.x() + k, c.y() + 1), Qt::white, 1);
        }
    }
}

// Reports whether a point is on the title or the axis band, as far as the mask asks for them. info
// is written only on a hit.
bool Chart2DViewAxisItem::hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask)
{
    if (!(mask & (ChartHitInfo::HitAxis | ChartHitInfo::HitAxisTitle)) || !m_axis->isVisible())
        return false;
    // The title is tested before the band, because it lies at the band's edge and the band would
    // otherwise claim the point.
    if (m_axis->title()->isVisible() && (mask & ChartHitInfo::HitAxisTitle) && titleRect().contains(point)) {
        info->kind = ChartHitInfo::HitAxisTitle;
        info->index1 = m_axis->axisID();
        return true;
    }
    // Thickness and tick length may be negative, so the rectangle is normalized before the test.
    if (m_rect.normalized().contains(point) && (mask & ChartHitInfo::HitAxis)) {
        info->kind = ChartHitInfo::HitAxis;
        info->index1 = m_axis->axisID();
        return true;
    }
    return false;
}

// Fills every second interval between major ticks across the plot area. It needs the tick list
// from calcSize and the band from setRect.
void Chart2DViewAxisItem::paintInterlaced(QPainter *painter, const QRect &plotRect)
{
    if (!m_axis->isInterlaced() || m_labels.isEmpty())
        return;
    const QRect &b = m_rect;
    const bool vertical = isVertical();
    const bool reversed = m_axis->isReversed();
    // The start is the edge where the axis minimum lies and the end is the opposite one, so the
    // bands below can run from low to high values in all four cases.
    const double startPos = vertical ? (reversed ? b.top() : b.bottom()) : (reversed ? b.right() : b.left());
    const double endPos = vertical ? (reversed ? b.bottom() : b.top()) : (reversed ? b.left() : b.right());
    const double step = m_tickStep > 0 ? m_tickStep : 1;
    // Counts the whole steps from the axis minimum to the first visible tick. Its parity ties the
    // bands to values, so they do not change places when the view scrolls.
    const double f = std::trunc(vln_spanPart(m_axis->minValue(), m_labels.first().value, step));
    const ChartAxisPixelMap map(m_axis);
    QList<double> positions;
    positions.reserve(m_labels.size());
    for (const Tick &tick : std::as_const(m_labels))
        positions.append(map(tick.value));
    ChartFillDrawHelper *fill = m_axis->vln_d_func()->interlacedFill;
    // An axis without a fill style of its own takes the fill of the theme; if that has none
    // either, no bands are drawn.
    if (fill->fillStyle() == 0) {
        ChartTheme *theme = ChartTheme::themeOf(this);
        fill = theme ? theme->area2DTheme()->axisTheme()->interlacedFill() : nullptr;
    }
    if (!fill || fill->fillStyle() == 0)
        return;
    const QColor c1 = m_axis->interlacedColor();
    const QColor c2 = m_axis->interlacedColor2();
    auto band = [&](double from, double to) {
        if (!std::isfinite(from) || !std::isfinite(to))
            return;
        QRectF r = vertical ? QRectF(plotRect.left(), from, plotRect.width(), to - from)
                            : QRectF(from, plotRect.top() + 1, to - from, plotRect.height());
        // On an axis whose values grow upwards the height comes out negative, so the rectangle is
        // turned the right way round.
        r = r.normalized();
        fill->fillRect(painter, r, c1, c2, 0, 0);
    };
    // With a minimum of 0 and a step of 10, a first tick at 20 is even: the part before it is
    // filled, then 30 to 40. A first tick at 30 is odd and begins with 30 to 40, so the same
    // interval stays filled. Parity is taken in doubles, as the count may be too large for an
    // integer.
    const bool even = std::fmod(std::fabs(f), 2.0) < 0.5;
    int i = 0;
    if (even) {
        band(startPos, positions.at(0));
        i = 1;
    }
    // A last band with no tick to close it runs to the end of the axis.
    for (; i < positions.size(); i += 2)
        band(positions.at(i), i + 1 < positions.size() ? positions.at(i + 1) : endPos);
}

// Fills the band of each visible interval streak across the plot area. For each end, a text that
// is not empty is converted by the axis and wins over the number.
void Chart2DViewAxisItem::paintStrips(QPainter *painter, const QRect &plotRect)
{
    for (ChartAxisIntervalStreak *streak : m_axis->intervalStreaks()) {
        if (!streak->isVisible())
            continue;
        const double from = m_axis->valueToPoint(streak->axisMinValueText().isEmpty()
                        ? streak->axisMinValue()
                        : m_axis->textToValue(streak->axisMinValueText()));
        const double to = m_axis->valueToPoint(streak->axisMaxValueText().isEmpty()
                        ? streak->axisMaxValue()
                        : m_axis->textToValue(streak->axisMaxValueText()));
        // An end without a finite position on the axis drops the whole strip, since no rectangle
        // can be made from it.
        if (!std::isfinite(from) || !std::isfinite(to))
            continue;
        QRectF r = isVertical() ? QRectF(plotRect.left(), from, plotRect.width(), to - from)
                                : QRectF(from, plotRect.top(), to - from, plotRect.height());
        // Normalizing makes the order of the two ends unimportant, and also covers axes whose
        // pixels run against their values.
        streak->fillStyle()->fillRect(painter, r.normalized(), streak->color(), streak->color2(), 0, 0);
    }
}

// Draws a line across the plot at each major tick and, if asked, at the minor values. It does not
// look at the axis's own visibility, so a hidden axis can still have a grid.
void Chart2DViewAxisItem::paintGridLines(QPainter *painter, const QRect &plotRect)
{
    const ChartAxisGridLines *grid = m_axis->gridLines();
    if (!grid->visible)
        return;
    const ChartAxisPixelMap map(m_axis);
    const bool vertical = isVertical();
    auto line = [&](double p, ChartLineDrawHelper *style, const QColor &color) {
        if (!std::isfinite(p))
            return;
        if (vertical)
            style->drawLine(painter, QPointF(plotRect.left(), p), QPointF(plotRect.right(), p), color);
        else
            style->drawLine(painter, QPointF(p, plotRect.top()), QPointF(p, plotRect.bottom()), color);
    };
    const QColor major = m_axis->gridLinesColor();
    // Only a solid style allows merging; a dashed line is drawn again for each tick. Minor lines
    // are not merged.
    RepeatedLines merged(painter, major, grid->lineStyle->dashStyle() == Qt::SolidLine);
    for (const Tick &tick : std::as_const(m_labels)) {
        const double p = map(tick.value);
        if (std::isfinite(p) && !merged.repeated(p))
            line(p, grid->lineStyle, major);
    }
    if (grid->minorVisible) {
        const QColor minor = m_axis->minorGridLinesColor();
        for (double value : minorValues())
            line(map(value), grid->minorLineStyle, minor);
    }
}

// Draws the constant lines of one layer: behind selects the lines whose showBehind matches, so
// both layers take two calls.
void Chart2DViewAxisItem::paintConstantLines(QPainter *painter, const QRect &plotRect, bool behind)
{
    for (ChartAxisConstantLine *line : m_axis->constantLines()) {
        if (!line->isVisible() || line->showBehind() != behind)
            continue;
        const double value
                = line->axisValueText().isEmpty() ? line->axisValue() : m_axis->textToValue(line->axisValueText());
        const double position = m_axis->valueToPoint(value);
        if (!std::isfinite(position))
            continue;
        // Cut to a whole pixel, and the text below is placed from this same number, so line and
        // text keep their distance.
        const int p = int(position);
        ChartTextPainter measure(line->text(), line->font(), line->antialiasing());
        const QSizeF size = measure.size();
        if (isVertical()) {
            line->lineStyle()->drawLine(
                    painter, QPointF(plotRect.left(), p), QPointF(plotRect.right(), p), line->color());
            double x;
            if (line->textAlignment() == 1)
                x = plotRect.left() + 2;
            else if (line->textAlignment() == 2)
                x = plotRect.right() - size.width() - 2;
            else
                x = (plotRect.left() + plotRect.right() - size.width()) / 2;
            // Text above ends at the line, while text below starts 2 pixels under it.
            const double y = line->textBelow() ? p + 2 : p - size.height();
            measure.setLocation(QPointF(x, y));
            measure.drawText(painter, line->textColor());
        } else {
            line->lineStyle()->drawLine(
                    painter, QPointF(p, plotRect.top()), QPointF(p, plotRect.bottom()), line->color());
            // Along a vertical line the text is turned by 90 degrees. The base point is left empty
            // at first, because the position depends on the size measured here.
            ChartRotatedTextPainterNearLine rotated(line->text(), line->font(), line->antialiasing(), QPoint(), 1, 90);
            // The text is centred on its base point along the line, so half its length keeps it
            // inside the plot: a length of 60 with alignment 1 puts the base 30 pixels above the
            // bottom.
            const int w = rotated.pixelWidth() / 2;
            int y;
            if (line->textAlignment() == 1)
                y = plotRect.bottom() - w;
            else if (line->textAlignment() == 2)
                y = plotRect.top() + w;
            else
                y = (plotRect.top() + plotRect.bottom()) / 2;
            // textBelow moves the text by its own height to the left, which takes it to the other
            // side of the line.
            const int x = p + 2 - (line->textBelow() ? rotated.pixelHeight() : 0);
            rotated.setBasePoint(QPoint(x, y));
            rotated.drawText(painter, line->textColor());
        }
    }
}

VORLIN_END_NAMESPACE
