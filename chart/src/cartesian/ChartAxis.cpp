/*
 * Implements the axes of a 2D chart: their look, the range of values they span and the conversion
 * between values and pixels. updateRange() leads each recalculation: it takes the scale type from
 * the first series, maps the arguments, has the series update their stacks and only then derives
 * the range from the plotted points. The range holds two pairs of ends, the full minimum and
 * maximum and the visible window within them, and the pixel conversions combine the window with
 * the bounding rectangle last given to updateAxisPos(). Setters store their value and mostly ask
 * the chart for an update, while colours that were not set are looked up in the theme at each
 * read.
 */
#include "ChartAxis.h"
#include "ChartAxis_p.h"
#include "ChartAxisItem_p.h"
#include "ChartScaleTypeMap_p.h"
#include "ChartSeries2D.h"
#include "ChartSeries2D_p.h"
#include "ChartView2D.h"
#include "chart/Chart.h"
#include "chart/ChartView.h"
#include "chart/ChartView_p.h"
#include "data/ChartDataPoint.h"
#include "data/ChartDataTable_p.h"
#include "painter/ChartFillDrawHelper.h"
#include "painter/ChartLineDrawHelper.h"
#include "theme/ChartTheme_p.h"

#include <QtCore/QAtomicInt>
#include <cmath>

VORLIN_BEGIN_NAMESPACE

static const double vln_eps = 1e-6;

// Null when no theme is found for the object, so each colour getter that calls this brings its own
// fallback.
static ChartAxisTheme *axisThemeOf(const QObject *object)
{
    ChartTheme *theme = ChartTheme::themeOf(object);
    return theme ? theme->area2DTheme()->axisTheme() : nullptr;
}

ChartAxisLabel::ChartAxisLabel(QObject *parent) : ChartObject(parent), vln_d_ptr(new ChartAxisLabelPrivate) { }
ChartAxisLabel::~ChartAxisLabel()
{
    delete vln_d_ptr;
}
QFont ChartAxisLabel::font() const
{
    return vln_d_ptr->font;
}
void ChartAxisLabel::setFont(const QFont &font)
{
    // Stored without comparing with the old value, as in the other setters of the label, title and
    // tick marks: setting the same value again still asks for an update.
    vln_d_ptr->font = font;
    chartUpdate(UpdateView);
}
int ChartAxisLabel::angle() const
{
    return vln_d_ptr->angle;
}
void ChartAxisLabel::setAngle(int angle)
{
    vln_d_ptr->angle = angle;
    chartUpdate(UpdateView);
}
bool ChartAxisLabel::antialiasing() const
{
    return vln_d_ptr->antialiasing;
}
void ChartAxisLabel::setAntialiasing(bool antialiasing)
{
    vln_d_ptr->antialiasing = antialiasing;
    chartUpdate(UpdateView);
}
bool ChartAxisLabel::isVisible() const
{
    return vln_d_ptr->visible;
}
void ChartAxisLabel::setVisible(bool visible)
{
    vln_d_ptr->visible = visible;
    chartUpdate(UpdateView);
}
QString ChartAxisLabel::format() const
{
    return vln_d_ptr->format;
}
void ChartAxisLabel::setFormat(const QString &format)
{
    vln_d_ptr->format = format;
    chartUpdate(UpdateView);
}
QColor ChartAxisLabel::textColor() const
{
    // An invalid colour means "not set". The theme's colour is returned but not stored, so a later
    // change of theme shows through until a colour is set explicitly.
    if (vln_d_ptr->textColor.isValid())
        return vln_d_ptr->textColor;
    ChartAxisTheme *theme = axisThemeOf(this);
    return theme ? theme->labelTextColor() : QColor(Qt::black);
}
void ChartAxisLabel::setTextColor(const QColor &color)
{
    vln_d_ptr->textColor = color;
    chartUpdate(UpdateView);
}

ChartAxisTitle::ChartAxisTitle(QObject *parent) : ChartObject(parent), vln_d_ptr(new ChartAxisTitlePrivate)
{
    // Translated once, at construction: the text is an ordinary stored string from then on and
    // does not follow a later change of language.
    vln_d_ptr->text = QObject::tr("Axis Title");
}
ChartAxisTitle::~ChartAxisTitle()
{
    delete vln_d_ptr;
}
QString ChartAxisTitle::text() const
{
    return vln_d_ptr->text;
}
void ChartAxisTitle::setText(const QString &text)
{
    vln_d_ptr->text = text;
    chartUpdate(UpdateView);
}
QFont ChartAxisTitle::font() const
{
    return vln_d_ptr->font;
}
void ChartAxisTitle::setFont(const QFont &font)
{
    vln_d_ptr->font = font;
    chartUpdate(UpdateView);
}
Qt::Alignment ChartAxisTitle::alignment() const
{
    return vln_d_ptr->alignment;
}
void ChartAxisTitle::setAlignment(Qt::Alignment alignment)
{
    vln_d_ptr->alignment = alignment;
    chartUpdate(UpdateView);
}
bool ChartAxisTitle::isVisible() const
{
    return vln_d_ptr->visible;
}
void ChartAxisTitle::setVisible(bool visible)
{
    vln_d_ptr->visible = visible;
    chartUpdate(UpdateView);
}
bool ChartAxisTitle::antialiasing() const
{
    return vln_d_ptr->antialiasing;
}
void ChartAxisTitle::setAntialiasing(bool antialiasing)
{
    vln_d_ptr->antialiasing = antialiasing;
    chartUpdate(UpdateView);
}
QColor ChartAxisTitle::textColor() const
{
    if (vln_d_ptr->textColor.isValid())
        return vln_d_ptr->textColor;
    ChartAxisTheme *theme = axisThemeOf(this);
    return theme ? theme->titleTextColor() : QColor(Qt::black);
}
void ChartAxisTitle::setTextColor(const QColor &color)
{
    vln_d_ptr->textColor = color;
    chartUpdate(UpdateView);
}

ChartAxisTickMarks::ChartAxisTickMarks(QObject *parent) : ChartObject(parent), vln_d_ptr(new ChartAxisTickMarksPrivate)
{ }
ChartAxisTickMarks::~ChartAxisTickMarks()
{
    delete vln_d_ptr;
}
bool ChartAxisTickMarks::isVisible() const
{
    return vln_d_ptr->visible;
}
void ChartAxisTickMarks::setVisible(bool visible)
{
    vln_d_ptr->visible = visible;
    chartUpdate(UpdateView);
}
bool ChartAxisTickMarks::isMinorVisible() const
{
    return vln_d_ptr->minorVisible;
}
void ChartAxisTickMarks::setMinorVisible(bool visible)
{
    vln_d_ptr->minorVisible = visible;
    chartUpdate(UpdateView);
}
bool ChartAxisTickMarks::isCrossAxis() const
{
    return vln_d_ptr->crossAxis;
}
void ChartAxisTickMarks::setCrossAxis(bool cross)
{
    vln_d_ptr->crossAxis = cross;
    chartUpdate(UpdateView);
}
int ChartAxisTickMarks::thickness() const
{
    return vln_d_ptr->thickness;
}
void ChartAxisTickMarks::setThickness(int thickness)
{
    vln_d_ptr->thickness = thickness;
    chartUpdate(UpdateView);
}
int ChartAxisTickMarks::minorThickness() const
{
    return vln_d_ptr->minorThickness;
}
void ChartAxisTickMarks::setMinorThickness(int thickness)
{
    vln_d_ptr->minorThickness = thickness;
    chartUpdate(UpdateView);
}
int ChartAxisTickMarks::length() const
{
    return vln_d_ptr->length;
}
void ChartAxisTickMarks::setLength(int length)
{
    vln_d_ptr->length = length;
    chartUpdate(UpdateView);
}
int ChartAxisTickMarks::minorLength() const
{
    return vln_d_ptr->minorLength;
}
void ChartAxisTickMarks::setMinorLength(int length)
{
    vln_d_ptr->minorLength = length;
    chartUpdate(UpdateView);
}

ChartAxisGridLines::ChartAxisGridLines(QObject *parent)
    : ChartObject(parent), lineStyle(new ChartLineDrawHelper(this)), minorLineStyle(new ChartLineDrawHelper(this))
{ }
ChartAxisGridLines::~ChartAxisGridLines() = default;

ChartAxisRange::ChartAxisRange(QObject *parent) : QObject(parent) { }

// The range knows its axis only through its QObject parent, which ChartAxis::init() sets. With any
// other parent this is null, and the range is then worked out from arguments and gets no side
// margins.
static ChartAxis *axisOfRange(const ChartAxisRange *range)
{
    return qobject_cast<ChartAxis *>(range->parent());
}

// Collects the extremes of all series on the axis, each by the cheapest route that applies: the
// range its item keeps for stacked values, the summary its table keeps, or a walk over its points.
// The extremes then pass through adjustRange() for margins and the zero level, and the visible
// window follows if it is automatic. With no finite value at all, the starting range 0..1 goes
// into adjustRange() instead.
void ChartAxisRange::calculateAutoRange(ChartAxisItem *item)
{
    ChartAxis *axis = axisOfRange(this);
    double lo = 0.0, hi = 1.0;
    // True until the first finite value, which replaces 0..1 rather than being merged with it:
    // values 5 and 8 give 5..8, not 0..8. The flag is shared by all series, so a series without
    // usable points leaves the range of the others alone.
    bool first = true;
    const bool values = axis && axis->isValuesAxis();
    if (item) {
        for (Chart2DViewSeriesItem *seriesItem : std::as_const(item->seriesItems())) {
            if (!seriesItem || !seriesItem->series() || !seriesItem->pointsItem())
                continue;
            // Places, not made children: a series that makes its point items on demand has few of them.
            const int n = seriesItem->pointItemCount();
            // For such a series the points are read directly below and pointItemAt() is not
            // called, so finding the range does not make an item for every point.
            const bool onDemand = seriesItem->pointItemsOnDemand();
            // Points read straight from their table: the table keeps their ranges between updates.
            const ChartTableSummary *summary = onDemand ? seriesItem->tableSummary() : nullptr;
            // Stacked points plot their stack's end, which their item keeps.
            if (values && onDemand && seriesItem->plotsOwnValues()) {
                double a = 0, b = 0;
                if (seriesItem->plottedRange(&a, &b)) {
                    lo = first ? a : qMin(lo, a);
                    hi = first ? b : qMax(hi, b);
                    first = false;
                }
                // Skipped also when plottedRange() finds nothing: the values in the table are not
                // what a stacked series plots, so falling through to them would give a range that
                // does not match the drawing.
                continue;
            }
            // The summary stands in for the walk only while it counts exactly the points the item
            // has places for; values need it to be plain as well, arguments do not. If it holds no
            // usable extreme, the series is passed over without touching the range.
            if (summary && summary->count == n && (!values || summary->plain)) {
                const bool any = values ? summary->anyY : summary->anyX;
                if (any) {
                    const double a = values ? summary->minY : summary->minX;
                    const double b = values ? summary->maxY : summary->maxX;
                    lo = first ? a : qMin(lo, a);
                    hi = first ? b : qMax(hi, b);
                    first = false;
                }
                continue;
            }
            for (int place = 0; place < n; ++place) {
                ChartSeriesPointItem *pointItem = onDemand ? nullptr : seriesItem->pointItemAt(place);
                const ChartDataPoint *data = onDemand ? seriesItem->pointAt(place) : (pointItem ? pointItem->point() : nullptr);
                if (!data)
                    continue;
                double candidates[4];
                int count = 1;
                if (values) {
                    if (data->valueCount() == 4) {
                        // Price points span their prices; what their items plot is a position.
                        candidates[0] = data->valueY();
                        candidates[1] = data->valueY1();
                        candidates[2] = data->valueY2();
                        candidates[3] = data->valueY3();
                        count = 4;
                    } else {
                        // An existing item answers with the value it plots, which may differ from
                        // the one in the table; without an item the table's value is the plotted
                        // one.
                        candidates[0] = pointItem ? pointItem->value() : data->valueY();
                    }
                } else {
                    candidates[0] = seriesItem->argumentOf(data);
                }
                for (int k = 0; k < count; ++k) {
                    const double v = candidates[k];
                    // NaN and infinite values are passed over before the flag is cleared, so they
                    // neither start nor widen the range. A single infinite value would otherwise
                    // leave an axis without a finite span to place the other points on.
                    if (!std::isfinite(v))
                        continue;
                    if (first) {
                        lo = hi = v;
                        first = false;
                    } else {
                        lo = qMin(lo, v);
                        hi = qMax(hi, v);
                    }
                }
                // Items made on demand plot their own value and widen nothing.
                if (values && !first && pointItem)
                    pointItem->extendValueRange(lo, hi);
            }
        }
    }
    // adjustRange() works on the two fields in place, so the raw extremes have to be stored first,
    // and the window is copied only after it, to include the margins.
    min = lo;
    max = hi;
    adjustRange(item);
    if (viewAutoRange) {
        viewMin = min;
        viewMax = max;
    }
}

// Widens the raw extremes by the side margins, takes in zero if asked, and makes sure the two ends
// differ. On a numerical value axis with both options on, and no series changing the margin,
// 20..100 has a margin of 10 and becomes 0..110, while -100..-20 becomes -110..0. Calling it again
// on its own result would add the margins a second time, so it needs fresh extremes each time.
void ChartAxisRange::adjustRange(ChartAxisItem *item)
{
    ChartAxis *axis = axisOfRange(this);
    if (sideMargins && axis) {
        // Taken from the extremes before they move, so both ends are widened by the same amount;
        // the series then get their say on it before it is applied.
        double margin = axis->calcSideMarginsValue(min, max);
        if (item) {
            for (Chart2DViewSeriesItem *seriesItem : std::as_const(item->seriesItems())) {
                ChartSeries2D *series = seriesItem ? qobject_cast<ChartSeries2D *>(seriesItem->series()) : nullptr;
                if (series)
                    series->seriesPrivate()->adjustSideMargins(axis, min, max, margin);
            }
        }
        // A range that starts at zero or above is pinned to zero and gets a margin at its upper
        // end only, so the plot stands on the zero line. The small tolerance lets a minimum that
        // is just below zero through rounding count as zero.
        if (min > -vln_eps && showZeroLevel) {
            min = 0;
            max = vln_clampedSum(max, margin);
            if (max < 0)
                max = 0;
        } else {
            min = vln_clampedSum(min, -margin);
            max = vln_clampedSum(max, margin);
            if (showZeroLevel) {
                if (min > 0)
                    min = 0;
                if (max < 0)
                    max = 0;
            }
        }
    } else if (showZeroLevel) {
        if (min > 0)
            min = 0;
        if (max < 0)
            max = 0;
    }
    // Equal ends would leave no span to divide by when values are turned into pixels. They are
    // moved apart by a tenth of the value, but at least 0.5: with margins and zero level off,
    // 40..40 becomes 36..44 and 0..0 becomes -0.5..0.5. The tolerance is absolute, so a range
    // narrower than 1e-6 counts as flat too.
    if (std::fabs(min - max) < vln_eps) {
        const double e = qMax(std::fabs(min) / 10.0, 0.5);
        min = vln_clampedSum(min, -e);
        max = vln_clampedSum(max, e);
    }
}

ChartAxisItem *ChartAxisPrivate::createItem(GraphicsItem *parent)
{
    return new Chart2DViewAxisItem(vln_q_ptr, parent);
}

// The codes are the values of the axis's scale type, and the margin calculations of both axes
// compare with the same 1 for numerical. The caller owns the map. An unknown type gives null,
// which updateRange() and textToValue() check for.
ChartScaleTypeMap *ChartAxisPrivate::createScaleTypeMap(int type)
{
    switch (type) {
    case 0:
        return new ChartQualitativeScaleTypeMap(vln_q_ptr);
    case 1:
        return new ChartNumericalScaleTypeMap(vln_q_ptr);
    case 2:
        return new ChartDateTimeScaleTypeMap(vln_q_ptr);
    default:
        return nullptr;
    }
}

// The counter returns its old value, so the first axis gets 1 and 0 is not handed out at the
// start. The atomic step keeps ids distinct even if axes are made on several threads, and the id
// of a deleted axis is not given back.
static int nextAxisId()
{
    static QAtomicInt counter(0);
    return counter.fetchAndAddOrdered(1) + 1;
}

ChartAxis::ChartAxis(ChartView *view) : QObject(view), vln_d_ptr(new ChartAxisPrivate)
{
    init();
}

// For subclasses with a larger private part. The axis takes ownership of it and deletes it in the
// destructor, so it must come from new.
ChartAxis::ChartAxis(ChartAxisPrivate &d, ChartView *view) : QObject(view), vln_d_ptr(&d)
{
    init();
}

void ChartAxis::init()
{
    VORLIN_D(ChartAxis);
    // Set before createScaleTypeMap() below, which passes this pointer on to the map it makes.
    d->vln_q_ptr = this;
    d->gridLines = new ChartAxisGridLines(this);
    d->label = new ChartAxisLabel(this);
    d->title = new ChartAxisTitle(this);
    d->tickMarks = new ChartAxisTickMarks(this);
    d->range = new ChartAxisRange(this);
    d->interlacedFill = new ChartFillDrawHelper(this);
    // A numerical map to start with, so there is one before the first updateRange() replaces it
    // with one for the type of the series.
    d->scaleMap = d->createScaleTypeMap(1);
    d->axisID = nextAxisId();
}

ChartAxis::~ChartAxis()
{
    // The view is told while the private part still exists. When the axis goes as a child of a
    // view that is itself being destroyed, the parent is by then no more than a QObject, the cast
    // gives null and the step is skipped.
    if (auto *view = qobject_cast<ChartView *>(parent())) {
        if (ChartViewPrivate *vd = view->vln_d_func())
            vd->forgetAxis(this);
    }
    delete vln_d_ptr;
}

// A plain axis has no partner. The X and Y axes answer with the axis of the other direction from
// the same pair, primary with primary and secondary with secondary.
ChartAxis *ChartAxis::perpendecularAxis() const
{
    return nullptr;
}

// The rectangle is in pixels and is the basis of all conversions between values and points, so it
// has to be current before any of them is used. Storing it asks for no update.
void ChartAxis::updateAxisPos(const QRect &rect)
{
    vln_d_func()->boundingRect = rect;
}

// Does nothing while the axis has no view or the view has no chart; the value a setter stored just
// before is kept all the same and is there for the next drawing.
void ChartAxis::requestUpdate(ChartObject::UpdateOptions option)
{
    ChartView *v = view();
    if (Chart *chart = v ? v->chart() : nullptr)
        chart->internalUpdate(option);
}

ChartView *ChartAxis::view() const
{
    return qobject_cast<ChartView *>(parent());
}

ChartAxisLabel *ChartAxis::label() const
{
    return vln_d_func()->label;
}
ChartAxisTitle *ChartAxis::title() const
{
    return vln_d_func()->title;
}
ChartAxisTickMarks *ChartAxis::tickMarks() const
{
    return vln_d_func()->tickMarks;
}
ChartAxisGridLines *ChartAxis::gridLines() const
{
    return vln_d_func()->gridLines;
}
ChartAxisRange *ChartAxis::range() const
{
    return vln_d_func()->range;
}

// Defines a setter that stores the value and asks for an update each time, even when nothing
// changed. Setters that return early on an equal value, such as setLogarithmic(), or that touch
// more than one field are written out by hand.
#define VLN_AXIS_SETTER(Setter, field, Type, option)                                                                   \
    void ChartAxis::Setter(Type value)                                                                                 \
    {                                                                                                                  \
        vln_d_func()->field = value;                                                                                   \
        requestUpdate(option);                                                                                         \
    }

bool ChartAxis::isVisible() const
{
    return vln_d_func()->visible;
}
VLN_AXIS_SETTER(setVisible, visible, bool, ChartObject::UpdateView)
QColor ChartAxis::color() const
{
    if (vln_d_func()->color.isValid())
        return vln_d_func()->color;
    ChartAxisTheme *theme = axisThemeOf(this);
    return theme ? theme->color() : QColor(Qt::black);
}
VLN_AXIS_SETTER(setColor, color, const QColor &, ChartObject::UpdateView)
int ChartAxis::thickness() const
{
    return vln_d_func()->thickness;
}
VLN_AXIS_SETTER(setThickness, thickness, int, ChartObject::UpdateView)
int ChartAxis::minorCount() const
{
    return vln_d_func()->minorCount;
}
VLN_AXIS_SETTER(setMinorCount, minorCount, int, ChartObject::UpdateView)
ChartAxis::Alignment ChartAxis::alignment() const
{
    // Reads as near or far only: any other stored alignment is reported as far.
    return vln_d_func()->alignment == AlignNear ? AlignNear : AlignFar;
}
VLN_AXIS_SETTER(setAlignment, alignment, Alignment, ChartObject::UpdateView)
bool ChartAxis::isInterlaced() const
{
    return vln_d_func()->interlaced;
}
VLN_AXIS_SETTER(setInterlaced, interlaced, bool, ChartObject::UpdateView)
bool ChartAxis::isReversed() const
{
    return vln_d_func()->reversed;
}
VLN_AXIS_SETTER(setReversed, reversed, bool, ChartObject::UpdateView)
bool ChartAxis::isSecondary() const
{
    return vln_d_func()->secondary;
}
int ChartAxis::axisID() const
{
    return vln_d_func()->axisID;
}
bool ChartAxis::gridSpacingAuto() const
{
    return vln_d_func()->gridSpacingAuto;
}
VLN_AXIS_SETTER(setGridSpacingAuto, gridSpacingAuto, bool, ChartObject::UpdateView)
double ChartAxis::gridSpacing() const
{
    return vln_d_func()->gridSpacing;
}
VLN_AXIS_SETTER(setGridSpacing, gridSpacing, double, ChartObject::UpdateView)
bool ChartAxis::isAllowZoom() const
{
    return vln_d_func()->allowZoom;
}
void ChartAxis::setAllowZoom(bool allow)
{
    vln_d_func()->allowZoom = allow;
}
bool ChartAxis::isLogarithmic() const
{
    return vln_d_func()->logarithmic;
}
void ChartAxis::setLogarithmic(bool logarithmic)
{
    if (vln_d_func()->logarithmic == logarithmic)
        return;
    vln_d_func()->logarithmic = logarithmic;
    requestUpdate(ChartObject::UpdateView);
}
double ChartAxis::logarithmicBase() const
{
    return vln_d_func()->logarithmicBase;
}
void ChartAxis::setLogarithmicBase(double base)
{
    if (vln_d_func()->logarithmicBase == base)
        return;
    vln_d_func()->logarithmicBase = base;
    requestUpdate(ChartObject::UpdateView);
}
double ChartAxis::minValue() const
{
    return vln_d_func()->range->min;
}
// An automatic window moves along with the full range, while a fixed one stays where it is.
// setFixedRange() goes through here and setMaxValue() to keep that rule.
void ChartAxis::setMinValue(double value)
{
    ChartAxisRange *r = vln_d_func()->range;
    r->min = value;
    if (r->viewAutoRange)
        r->viewMin = value;
    requestUpdate(ChartObject::UpdateLayout);
}
double ChartAxis::maxValue() const
{
    return vln_d_func()->range->max;
}
void ChartAxis::setMaxValue(double value)
{
    ChartAxisRange *r = vln_d_func()->range;
    r->max = value;
    if (r->viewAutoRange)
        r->viewMax = value;
    requestUpdate(ChartObject::UpdateLayout);
}
void ChartAxis::setFixedRange(double min, double max)
{
    setMinValue(min);
    setMaxValue(max);
}
// While this is off, updateRange() leaves the minimum and maximum as they were set; while it is
// on, calculateAutoRange() replaces them at the next updateRange().
void ChartAxis::setAutoRange(bool automatic)
{
    vln_d_func()->range->autoRange = automatic;
    requestUpdate(ChartObject::UpdateLayout);
}
double ChartAxis::viewMinValue() const
{
    return vln_d_func()->range->viewMin;
}
double ChartAxis::viewMaxValue() const
{
    return vln_d_func()->range->viewMax;
}
void ChartAxis::setFixedViewRange(double min, double max)
{
    ChartAxisRange *r = vln_d_func()->range;
    r->viewMin = min;
    r->viewMax = max;
    requestUpdate(ChartObject::UpdateLayout);
}
bool ChartAxis::isViewAutoRange() const
{
    return vln_d_func()->range->viewAutoRange;
}
// Switching on snaps the window to the full range at once, without waiting for the range to be
// recalculated. Switching off leaves the window where it was, as a starting point for
// setFixedViewRange().
void ChartAxis::setViewAutoRange(bool automatic)
{
    ChartAxisRange *r = vln_d_func()->range;
    if (r->viewAutoRange == automatic)
        return;
    r->viewAutoRange = automatic;
    if (automatic) {
        r->viewMin = r->min;
        r->viewMax = r->max;
    }
    requestUpdate(ChartObject::UpdateLayout);
}
bool ChartAxis::sideMargins() const
{
    return vln_d_func()->range->sideMargins;
}
void ChartAxis::setSideMargins(bool margins)
{
    vln_d_func()->range->sideMargins = margins;
    requestUpdate(ChartObject::UpdateView);
}
bool ChartAxis::showZeroLevel() const
{
    return vln_d_func()->range->showZeroLevel;
}
void ChartAxis::setShowZeroLevel(bool show)
{
    vln_d_func()->range->showZeroLevel = show;
    requestUpdate(ChartObject::UpdateView);
}
double ChartAxis::zoomLimit() const
{
    return vln_d_func()->range->zoomLimit;
}
void ChartAxis::setZoomLimit(double limit)
{
    vln_d_func()->range->zoomLimit = limit;
}
bool ChartAxis::isGridLinesVisible() const
{
    return vln_d_func()->gridLines->visible;
}
void ChartAxis::setGridLinesVisible(bool visible)
{
    vln_d_func()->gridLines->visible = visible;
    vln_d_func()->gridLines->chartUpdate(ChartObject::UpdateView);
}
bool ChartAxis::isMinorGridLinesVisible() const
{
    return vln_d_func()->gridLines->minorVisible;
}
void ChartAxis::setMinorGridLinesVisible(bool visible)
{
    vln_d_func()->gridLines->minorVisible = visible;
    vln_d_func()->gridLines->chartUpdate(ChartObject::UpdateView);
}
QColor ChartAxis::gridLinesColor() const
{
    if (vln_d_func()->gridLines->color.isValid())
        return vln_d_func()->gridLines->color;
    ChartAxisTheme *theme = axisThemeOf(this);
    return theme ? theme->gridLinesColor() : QColor(Qt::lightGray);
}
QColor ChartAxis::minorGridLinesColor() const
{
    if (vln_d_func()->gridLines->minorColor.isValid())
        return vln_d_func()->gridLines->minorColor;
    ChartAxisTheme *theme = axisThemeOf(this);
    return theme ? theme->minorGridLinesColor() : QColor(Qt::lightGray);
}
// Without a theme both interlaced colours come back invalid, unlike the other axis colours, which
// fall back to black or light grey.
QColor ChartAxis::interlacedColor() const
{
    if (vln_d_func()->interlacedColor.isValid())
        return vln_d_func()->interlacedColor;
    ChartAxisTheme *theme = axisThemeOf(this);
    return theme ? theme->interlacedColor1() : QColor();
}
QColor ChartAxis::interlacedColor2() const
{
    if (vln_d_func()->interlacedColor2.isValid())
        return vln_d_func()->interlacedColor2;
    ChartAxisTheme *theme = axisThemeOf(this);
    return theme ? theme->interlacedColor2() : QColor();
}
int ChartAxis::scaleType() const
{
    return vln_d_func()->scaleType;
}
const QRect &ChartAxis::boundingRect() const
{
    return vln_d_func()->boundingRect;
}

namespace {
// The constant lines, interval streaks and custom labels of an axis: owned while listed, dropped when deleted.
template<class T>
bool adoptItem(QList<QPointer<T>> &list, T *item, QObject *owner)
{
    // Null and items already listed are refused, and the result tells the caller whether anything
    // changed: adding the same line twice lists it once and asks for one update.
    if (!item || list.contains(item))
        return false;
    item->setParent(owner);
    list.append(item);
    return true;
}

// Hands the item back to the caller: its parent is cleared, so it no longer goes with the axis,
// but only if it still is this owner, as it may have been given another parent since. A null item
// matches the entries whose objects were deleted, which removes them; hence the check before its
// parent is read.
template<class T>
bool releaseItem(QList<QPointer<T>> &list, T *item, QObject *owner)
{
    if (list.removeAll(item) == 0)
        return false;
    if (item && item->parent() == owner)
        item->setParent(nullptr);
    return true;
}

// A deleted object leaves a null entry in the list, which is filtered out here rather than when
// the object goes.
template<class T>
QList<T *> liveItems(const QList<QPointer<T>> &list)
{
    QList<T *> result;
    for (const QPointer<T> &item : list) {
        if (item)
            result.append(item);
    }
    return result;
}
} // namespace

void ChartAxis::addConstantLine(ChartAxisConstantLine *line)
{
    if (adoptItem(vln_d_func()->constantLines, line, this))
        requestUpdate(ChartObject::UpdateView);
}

void ChartAxis::removeConstantLine(ChartAxisConstantLine *line)
{
    if (releaseItem(vln_d_func()->constantLines, line, this))
        requestUpdate(ChartObject::UpdateView);
}

QList<ChartAxisConstantLine *> ChartAxis::constantLines() const
{
    return liveItems(vln_d_func()->constantLines);
}

void ChartAxis::addIntervalStreak(ChartAxisIntervalStreak *streak)
{
    if (adoptItem(vln_d_func()->intervalStreaks, streak, this))
        requestUpdate(ChartObject::UpdateView);
}

void ChartAxis::removeIntervalStreak(ChartAxisIntervalStreak *streak)
{
    if (releaseItem(vln_d_func()->intervalStreaks, streak, this))
        requestUpdate(ChartObject::UpdateView);
}

QList<ChartAxisIntervalStreak *> ChartAxis::intervalStreaks() const
{
    return liveItems(vln_d_func()->intervalStreaks);
}

void ChartAxis::addCustomLabel(ChartAxisCustomLabel *label)
{
    if (adoptItem(vln_d_func()->customLabels, label, this))
        requestUpdate(ChartObject::UpdateView);
}

void ChartAxis::removeCustomLabel(ChartAxisCustomLabel *label)
{
    if (releaseItem(vln_d_func()->customLabels, label, this))
        requestUpdate(ChartObject::UpdateView);
}

QList<ChartAxisCustomLabel *> ChartAxis::customLabels() const
{
    return liveItems(vln_d_func()->customLabels);
}

double ChartAxis::textToValue(const QString &text) const
{
    ChartScaleTypeMap *map = vln_d_func()->scaleMap;
    return map ? map->textToValue(text) : 0.0;
}

// Needed only when the window, cut to the full range, leaves part of it out. With a range of
// 0..100, a window of 20..60 shows the bar if the view allows it, and one of -10..120 is cut to
// 0..100 and shows none.
bool ChartAxis::isScrollBarVisible() const
{
    const ChartAxisRange *r = vln_d_func()->range;
    if (r->viewAutoRange)
        return false;
    const double vs = qMax(r->min, r->viewMin);
    const double ve = qMin(r->max, r->viewMax);
    if (std::fabs(vs - r->min) < vln_eps && std::fabs(ve - r->max) < vln_eps)
        return false;
    auto *view2D = qobject_cast<ChartView2D *>(view());
    return view2D && view2D->isScrollBarEnabled();
}

double ChartAxis::transformValue(double value) const
{
    const ChartAxisPrivate *d = vln_d_func();
    if (!d->logarithmic)
        return value;
    // Values without a usable logarithm, and any value when the base is unusable (base 1 would
    // divide by log 1 = 0), give 0, the position of the value 1. With base 10, 100 gives 2 and -5
    // gives 0.
    if (std::fabs(value) < 1e-6 || value < 0 || d->logarithmicBase <= 0 || d->logarithmicBase == 1)
        return 0;
    return std::log(value) / std::log(d->logarithmicBase);
}

// The way back from transformValue(): with base 10, 2 gives 100. The values that function sent to
// 0 cannot be recovered and come back as 1, and with an unusable base the input is returned
// unchanged.
double ChartAxis::untransformValue(double value) const
{
    const ChartAxisPrivate *d = vln_d_func();
    if (!d->logarithmic || d->logarithmicBase <= 0 || d->logarithmicBase == 1)
        return value;
    return std::pow(d->logarithmicBase, value);
}

// Takes a copy of everything on the axis that decides where a value lands, so many values can be
// mapped without reading the axis again. It does not follow later changes: after a new range,
// base, direction or rectangle a new map is needed. The logarithm fields are filled first because
// transformed() is already used for the two ends.
ChartAxisPixelMap::ChartAxisPixelMap(const ChartAxis *axis)
{
    const ChartAxisPrivate *d = axis->vln_d_func();
    const ChartAxisRange *r = d->range;
    logarithmic = d->logarithmic;
    baseUsable = !(d->logarithmicBase <= 0 || d->logarithmicBase == 1);
    // Maps are made for every mapped value on some paths: the logarithm only where it is used.
    logOfBase = std::log(d->logarithmicBase);
    // A logarithmic axis places values by their logarithm.
    start = transformed(qMax(r->min, r->viewMin));
    // Only the overlap of the full range and the window is mapped: a range of 0..100 with a window
    // of 20..140 runs from 20 to 100.
    double end = transformed(qMin(r->max, r->viewMax));
    // The factor is 1 for ordinary ranges. For extreme ones both ends are shrunk before they are
    // subtracted: -1e308..1e308 has a span of 2e308, which is beyond the largest double and would
    // come out infinite.
    scale = vln_rangeScale(start, end);
    huge = scale != 1;
    start *= scale;
    end *= scale;
    span = end - start;
    usable = std::fabs(span) > 0 && std::isfinite(span);
    vertical = axis->isVertical();
    reversed = d->reversed;
    bounds = d->boundingRect;
}

// Builds a new map for each call; code that places many values does better to make one
// ChartAxisPixelMap and reuse it.
double ChartAxis::valueToPoint(double value) const
{
    return ChartAxisPixelMap(this)(value);
}

// Measures against the window alone, where valueToPoint() also cuts it to the full range. With a
// window of 0..100 and a rectangle from 50 to 250 along the axis, 25 lands on 100 horizontally and
// on 200 vertically, as pixel rows count downwards. A window without extent gives NaN.
double ChartAxis::pointFromValue(double value)
{
    const ChartAxisPrivate *d = vln_d_func();
    const ChartAxisRange *r = d->range;
    // Through the same transform as valueToPoint, so that both place a value alike on a logarithmic axis.
    const double start = transformValue(r->viewMin);
    const double end = transformValue(r->viewMax);
    if (end - start == 0)
        return qQNaN();
    const double f = vln_ratioOfSpans(transformValue(value), start, end, start);
    const QRect &b = d->boundingRect;
    if (isVertical())
        return b.bottom() - (b.bottom() - b.top()) * f;
    return b.left() + (b.right() - b.left()) * f;
}

// Measures how far the point is from the low end of the axis and takes that share of the window.
// On a vertical axis from row 50 to 250 with a window of 0..100, row 200 is 50 of 200 pixels from
// the bottom and gives 25; reversed, it is 150 from the top and gives 75. A window without extent
// gives 0, a rectangle without length the start of the window.
double ChartAxis::valueFromPoint(const QPoint &point)
{
    const ChartAxisPrivate *d = vln_d_func();
    const ChartAxisRange *r = d->range;
    if (r->viewMax - r->viewMin == 0)
        return 0;
    const double start = transformValue(r->viewMin);
    const double end = transformValue(r->viewMax);
    const QRect &b = d->boundingRect;
    const bool vertical = isVertical();
    const double length = vertical ? std::abs(b.top() - b.bottom()) : std::abs(b.left() - b.right());
    if (length == 0)
        return r->viewMin;
    double offset;
    if (vertical)
        offset = d->reversed ? point.y() - b.top() : b.bottom() - point.y();
    else
        offset = d->reversed ? b.right() - point.x() : point.x() - b.left();
    const double value = start + offset * (end - start) / length;
    // The plain result is used whenever it is finite, and also when an end of the window is not
    // finite itself, since smaller units would not help then.
    if (std::isfinite(value) || !std::isfinite(start) || !std::isfinite(end))
        return untransformValue(value);
    // offset x span passed the largest double: the same in units of 2^24, and a point beyond the largest double
    // (the pixel past the window's end) gives that.
    const double s = vln_rangeScale(start, end);
    const double back = (start * s + offset * ((end * s - start * s) / length)) / s;
    return untransformValue(std::isfinite(back) ? back : back > 0 ? DBL_MAX : -DBL_MAX);
}

// The order matters: arguments are mapped and stacks updated before the range is calculated,
// because the range is read from both. The first series decides the scale type for the whole axis;
// without any series the last type stays.
void ChartAxis::updateRange(ChartAxisItem *item)
{
    VORLIN_D(ChartAxis);
    if (item && !item->seriesItems().isEmpty()) {
        Chart2DViewSeriesItem *first = item->seriesItems().first();
        if (auto *series = qobject_cast<ChartSeries2D *>(first->series()))
            d->scaleType = isValuesAxis() ? series->yScaleType() : series->xScaleType();
    }
    // The map is made anew on every call, so nothing mapped from earlier points stays behind; a
    // pointer to it must not be kept across updates.
    delete d->scaleMap;
    d->scaleMap = d->createScaleTypeMap(d->scaleType);
    if (!isValuesAxis() && d->scaleMap)
        d->scaleMap->mapArguments(item);
    if (item) {
        for (Chart2DViewSeriesItem *seriesItem : std::as_const(item->seriesItems()))
            seriesItem->updateStacks();
    }
    if (d->range->autoRange)
        d->range->calculateAutoRange(item);
}

ChartAxisX::ChartAxisX(ChartView2D *view) : ChartAxis(view)
{
    vln_d_ptr->minorCount = 4;
    vln_d_ptr->interlaced = true;
}

bool ChartAxisX::isVertical() const
{
    auto *v = qobject_cast<ChartView2D *>(view());
    return v && v->isRotated();
}

// A numerical axis takes its margin from the span. The other types get half a unit at each end, so
// 0..4 becomes -0.5..4.5 when the zero level is off, which leaves room around the first and last
// argument.
double ChartAxisX::calcSideMarginsValue(double min, double max) const
{
    return scaleType() == 1 ? vln_spanPart(min, max, 15.0) : 0.5;
}

ChartAxis *ChartAxisX::perpendecularAxis() const
{
    auto *v = qobject_cast<ChartView2D *>(view());
    if (!v)
        return nullptr;
    return isSecondary() ? v->secondaryAxisY() : v->axisY();
}

ChartAxisY::ChartAxisY(ChartView2D *view) : ChartAxis(view)
{
    vln_d_ptr->minorCount = 2;
    setShowZeroLevel(true);
}

// The reverse of the X axis: vertical unless the view is rotated, and also when there is no 2D
// view to ask.
bool ChartAxisY::isVertical() const
{
    auto *v = qobject_cast<ChartView2D *>(view());
    return !(v && v->isRotated());
}

double ChartAxisY::calcSideMarginsValue(double min, double max) const
{
    if (scaleType() != 1)
        return 0.5;
    // When all values have the same sign, the margin is a tenth of the end farther from zero, not
    // of the span: 90..100 gets 10 rather than 1. Dividing by -10 keeps it positive for negative
    // values, so -100..-90 gets 10 as well. Ranges that touch or cross zero use the span.
    if (min > 0 && max > 0)
        return max / 10.0;
    if (min < 0 && max < 0)
        return min / -10.0;
    return vln_spanPart(min, max, 10.0);
}

ChartAxis *ChartAxisY::perpendecularAxis() const
{
    auto *v = qobject_cast<ChartView2D *>(view());
    if (!v)
        return nullptr;
    return isSecondary() ? v->secondaryAxisX() : v->axisX();
}

VORLIN_END_NAMESPACE
