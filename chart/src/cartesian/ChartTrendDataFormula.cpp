/*
 * Fits a trend equation to the points of an entry series and turns it into a list of pixel
 * positions and a readable formula. calculateCoefficients() fills the coefficient list, evaluate()
 * and formulaToString() read it, and buildCurve() refits, samples the equation along the X axis
 * and stores the result as screen points. The order of the coefficients depends on the trend type,
 * so the type and the list have to change together. Screen points depend on the axes as they stood
 * when the curve was built and must be rebuilt after these change.
 */
#include "ChartTrendDataFormula.h"
#include "ChartAxis.h"
#include "ChartSeries2D.h"
#include "ChartView2D.h"
#include "data/ChartDataPoint.h"
#include "data/ChartDataTable_p.h"
#include "geometry/ChartGeometry.h"
#include "series/ChartDataFormula_p.h"

#include <cmath>

VORLIN_BEGIN_NAMESPACE

class ChartTrendDataFormulaPrivate : public ChartDataFormulaPrivate
{
public:
    int trendType = ChartTrendDataFormula::LinearTrend;
    // Pixel positions, not axis values.
    QList<QPointF> screenPoints;
    // Linear and logarithmic trends keep {slope, intercept}, exponential and power trends {factor,
    // exponent}, and a polynomial starts with its highest power: {2, 3, 1} is 2x^2 + 3x + 1.
    QList<double> coefficients;
    double rangeStart = 0;
    double rangeEnd = 0;
    int polynomialOrder = 2;

    // Equal ends mean that no range is set, which covers the initial 0 and 0 and also a pair such
    // as 5 and 5. A NaN end counts as set.
    bool rangeSet() const { return rangeStart != rangeEnd || std::isnan(rangeStart) || std::isnan(rangeEnd); }
};

ChartTrendDataFormula::ChartTrendDataFormula(TrendType type, ChartSeries *entrySeries, const QVariant &data)
    : ChartDataFormula(*new ChartTrendDataFormulaPrivate, nullptr)
{
    ChartTrendDataFormulaPrivate *d = trendPrivate();
    d->trendType = type;
    d->inputSeries.append(entrySeries);
    d->data = data;
}

ChartTrendDataFormula::~ChartTrendDataFormula() = default;

ChartTrendDataFormulaPrivate *ChartTrendDataFormula::trendPrivate() const
{
    return static_cast<ChartTrendDataFormulaPrivate *>(vln_d_ptr);
}

// buildPoints() also empties the parent series of its own points. Without a parent it only clears
// the screen points, and no update is sent.
void ChartTrendDataFormula::setTrendType(TrendType type, const QVariant &data)
{
    trendPrivate()->trendType = type;
    trendPrivate()->data = data;
    buildPoints();
    if (ChartSeries *series = parentSeries())
        series->internalUpdate(ChartObject::UpdateView);
}

ChartTrendDataFormula::TrendType ChartTrendDataFormula::trendType() const
{
    return TrendType(trendPrivate()->trendType);
}

void ChartTrendDataFormula::setPolynomialTrendOrder(int order)
{
    // An order of 9 is stored as 6 and an order of 1 as 2. The coefficients stay as they are until
    // the next fit.
    trendPrivate()->polynomialOrder = qBound(2, order, 6);
    if (ChartSeries *series = parentSeries())
        series->internalUpdate(ChartObject::UpdateView);
}

int ChartTrendDataFormula::polynomialTrendOrder() const
{
    return trendPrivate()->polynomialOrder;
}

void ChartTrendDataFormula::setEntrySeries(ChartSeries *series)
{
    // The fit reads input series 0 only, so the old entry has to go first. Passing null leaves the
    // formula without an entry, and nothing is refitted here.
    trendPrivate()->inputSeries.clear();
    if (series)
        trendPrivate()->inputSeries.append(series);
}

// Stores the ends in ascending order, so (9, 2) becomes 2 to 9. Passing two equal numbers removes
// the range, and the curve then follows the axis or the entry's points again.
void ChartTrendDataFormula::setTrendRange(double a, double b)
{
    trendPrivate()->rangeStart = a <= b ? a : b;
    trendPrivate()->rangeEnd = a <= b ? b : a;
}

void ChartTrendDataFormula::trendRange(double &start, double &end) const
{
    start = trendPrivate()->rangeStart;
    end = trendPrivate()->rangeEnd;
}

const QList<double> &ChartTrendDataFormula::coefficients() const
{
    return trendPrivate()->coefficients;
}

void ChartTrendDataFormula::setCoefficients(const QList<double> &coefficients)
{
    trendPrivate()->coefficients = coefficients;
}

void ChartTrendDataFormula::appendCoefficient(double value)
{
    trendPrivate()->coefficients.append(value);
}

void ChartTrendDataFormula::clearCoefficients()
{
    trendPrivate()->coefficients.clear();
}

const QList<QPointF> &ChartTrendDataFormula::screenPoints() const
{
    return trendPrivate()->screenPoints;
}

// evaluate() asks here first. The answer false sends it on to the fitted coefficients; true would
// make it return value instead.
bool ChartTrendDataFormula::calcYValue(double x, QVariant &value)
{
    Q_UNUSED(x);
    Q_UNUSED(value);
    return false;
}

// Least squares on a straight line v = slope * u + intercept. The curved types are first turned
// into such a line by taking logarithms; the polynomial goes to a fit of its own.
void ChartTrendDataFormula::calculateCoefficients()
{
    ChartTrendDataFormulaPrivate *d = trendPrivate();
    if (d->trendType < LinearTrend || d->trendType > PowerTrend)
        return;
    auto *entry = qobject_cast<ChartSeries2D *>(inputSeriesAt(0));
    if (inputSeriesCount() == 0 || !entry)
        return;
    // Cleared only after the checks above, so coefficients set by hand survive when there is no
    // usable entry series. With one, each fit replaces them.
    d->coefficients.clear();
    const bool qualitative = entry->xScaleType() == ChartSeries2D::Qualitative;
    QList<double> xs, ys;
    for (int i = 0; i < entry->count(); ++i) {
        // Places count from 1, not 0, which keeps the first point usable for the types that take
        // the logarithm of x.
        xs.append(qualitative ? i + 1 : entry->at(i)->valueX());
        ys.append(entry->at(i)->valueY());
    }
    if (d->trendType == PolynomialTrend) {
        if (xs.isEmpty())
            return;
        QList<double> result;
        // When the fit reports failure the list stays empty, and evaluate() then has no value to
        // give.
        if (vln_chartPolynomialFit(xs.constData(), ys.constData(), int(xs.size()), d->polynomialOrder, result))
            d->coefficients = result;
        return;
    }
    double su = 0, sv = 0, suv = 0, suu = 0;
    int k = 0;
    for (int i = 0; i < xs.size(); ++i) {
        const double x = xs.at(i), y = ys.at(i);
        double u = x, v = y;
        switch (d->trendType) {
        case ExponentialTrend:
            // From y = a * e^(b x) follows ln y = ln a + b x. The negated test also drops NaN, and
            // continue moves on to the next point, past the sums and the counter.
            if (!(y > 0))
                continue;
            v = std::log(y);
            break;
        case LogarithmicTrend:
            if (!(x > 0))
                continue;
            u = std::log(x);
            break;
        case PowerTrend:
            // From y = a * x^b follows ln y = ln a + b ln x, so both coordinates must be positive.
            if (!(x > 0) || !(y > 0))
                continue;
            u = std::log(x);
            v = std::log(y);
            break;
        default:
            break;
        }
        su += u;
        sv += v;
        suv += u * v;
        suu += u * u;
        // Counts the points that entered the sums. The formulas below need this number, not the
        // size of xs, because points may have been skipped.
        ++k;
    }
    // For (1, 3), (2, 5) and (3, 7) the sums are su 6, sv 15, suv 34 and suu 14. The slope is (102
    // - 90) / (42 - 36) = 2 and the intercept (15 - 12) / 3 = 1.
    const double slope = (k * suv - su * sv) / (k * suu - su * su);
    const double intercept = (sv - su * slope) / k;
    // The intercept here is the logarithm of the factor, so exp() undoes it. The factor goes
    // first, which is where evaluate() and formulaToString() look for it.
    if (d->trendType == ExponentialTrend || d->trendType == PowerTrend)
        d->coefficients = {std::exp(intercept), slope};
    else
        d->coefficients = {slope, intercept};
}

// Returns an invalid QVariant where the equation has no value; buildCurve() leaves such samples
// out.
QVariant ChartTrendDataFormula::evaluate(double x)
{
    QVariant own;
    if (calcYValue(x, own))
        return own;
    const QList<double> &c = trendPrivate()->coefficients;
    if (c.isEmpty())
        return QVariant();
    const double a = c.at(0);
    const double b = c.size() > 1 ? c.at(1) : 0.0;
    switch (trendPrivate()->trendType) {
    case LinearTrend:
        return a * x + b;
    case ExponentialTrend: {
        const double t = std::exp(b * x);
        return std::isnan(t) ? QVariant() : QVariant(a * t);
    }
    case LogarithmicTrend: {
        // ln(0) is minus infinity, which the NaN test below would let through. A negative x gives
        // NaN and is caught there.
        if (x == 0)
            return QVariant();
        const double t = std::log(x);
        return std::isnan(t) ? QVariant() : QVariant(a * t + b);
    }
    case PolynomialTrend: {
        double sum = 0;
        const int m = int(c.size());
        for (int i = 0; i < m; ++i) {
            // The first coefficient belongs to the highest power. With {2, 3, 1} and x = 2 the sum
            // is 8 + 6 + 1 = 15.
            const double p = std::pow(x, m - 1 - i);
            if (std::isnan(p))
                return QVariant();
            sum += c.at(i) * p;
        }
        return sum;
    }
    case PowerTrend: {
        // A negative x with a fractional exponent gives NaN, so the trend has no value there.
        const double t = std::pow(x, b);
        return std::isnan(t) ? QVariant() : QVariant(a * t);
    }
    default:
        return QVariant();
    }
}

void ChartTrendDataFormula::buildPoints()
{
    ChartTrendDataFormulaPrivate *d = trendPrivate();
    d->screenPoints.clear();
    ChartSeries *parent = parentSeries();
    if (!parent)
        return;
    // A series that shows a formula keeps no points of its own.
    if (auto *series2D = qobject_cast<ChartSeries2D *>(parent)) {
        if (series2D->count() > 0)
            series2D->data()->clear();
    }
    auto *view = qobject_cast<ChartView2D *>(parent->view());
    if (view && d->rangeSet()) {
        calculateCoefficients();
        double lo = d->rangeStart, hi = d->rangeEnd;
        // Each limit is set only where it differs from the trend's, so an unchanged axis is not
        // touched.
        if (view->axisX()->minValue() != lo)
            view->axisX()->setMinValue(lo);
        if (view->axisX()->maxValue() != hi)
            view->axisX()->setMaxValue(hi);
    }
    buildCurve();
}

// Writes the trend's limits straight into the axis range, without the setters buildPoints() uses.
// The visible part follows only while it is automatic; otherwise it keeps its own limits.
void ChartTrendDataFormula::applyTrendRange()
{
    ChartTrendDataFormulaPrivate *d = trendPrivate();
    ChartSeries *parent = parentSeries();
    auto *view = parent ? qobject_cast<ChartView2D *>(parent->view()) : nullptr;
    if (!view || !d->rangeSet())
        return;
    ChartAxisRange *range = view->axisX()->range();
    range->min = d->rangeStart;
    range->max = d->rangeEnd;
    if (range->viewAutoRange) {
        range->viewMin = range->min;
        range->viewMax = range->max;
    }
}

void ChartTrendDataFormula::buildCurve()
{
    ChartTrendDataFormulaPrivate *d = trendPrivate();
    d->screenPoints.clear();
    ChartSeries *parent = parentSeries();
    auto *view = parent ? qobject_cast<ChartView2D *>(parent->view()) : nullptr;
    ChartAxis *axisX = view ? view->axisX() : nullptr;
    ChartAxis *axisY = view ? view->axisY() : nullptr;
    if (!axisX || !axisY)
        return;
    // Refits on each build, so changes to the entry's points reach the curve.
    calculateCoefficients();

    auto *entry = qobject_cast<ChartSeries2D *>(inputSeriesAt(0));
    const bool qualitative = entry && entry->xScaleType() == ChartSeries2D::Qualitative;
    double lo = axisX->viewMinValue();
    double hi = axisX->viewMaxValue();
    double span = hi - lo;
    if (d->rangeSet()) {
        lo = d->rangeStart;
        hi = d->rangeEnd;
        span = hi - lo;
    } else if (entry && qualitative) {
        // Covers the entry's places 1 to count. span keeps the width of the visible axis, so the
        // step below remains that of one pixel.
        lo = 1;
        hi = entry->count();
    }
    const QRect bounds = axisX->boundingRect();
    // QRect::right() is left + width - 1, hence the added 1: edges 10 and 209 give 200 pixels. A
    // null rectangle gives 0, and the range is then cut into ten steps.
    const int w = bounds.isNull() ? 0 : bounds.right() - bounds.left() + 1;
    const double step = w != 0 ? span / w : (hi - lo) / 10.0;

    auto pixel = [&](double x, const QVariant &value) {
        // The fit counts places from 1 but the axis is asked for x - 1, so place 3 is drawn at
        // axis value 2. An invalid value is drawn at 0, which a linear trend without coefficients
        // relies on.
        const double px = axisX->pointFromValue(qualitative ? x - 1 : x);
        const double py = axisY->pointFromValue(value.isValid() ? value.toDouble() : 0.0);
        return QPointF(px, py);
    };
    // A straight trend stays straight on screen only while both axes are linear.
    if (d->trendType == LinearTrend && !axisX->isLogarithmic() && !axisY->isLogarithmic()) {
        d->screenPoints.append(pixel(lo, evaluate(lo)));
        d->screenPoints.append(pixel(hi, evaluate(hi)));
        return;
    }
    // Also ends the build for a qualitative entry without points, where lo is 1 and hi is 0.
    if (!(step != 0) || !std::isfinite(step) || !std::isfinite(lo) || !std::isfinite(hi) || hi < lo)
        return;
    // Sampled over a whole number of steps, so that rounding never leaves the loop running.
    const double s = std::fabs(step);
    // Rounded up, so the last step may be shorter: from 0 to 1 in steps of 0.3 there are 4 steps,
    // at 0, 0.3, 0.6, 0.9 and 1.
    const double samples = std::ceil((hi - lo) / s);
    // Has to come before the conversion to int, which could not hold a huge count.
    if (!(samples >= 0) || samples > 1e6)
        return;
    const int count = int(samples);
    for (int k = 0; k <= count; ++k) {
        // The last sample takes hi itself, as lo + k * s could miss or overshoot it.
        const double x = k == count ? hi : lo + k * s;
        const QVariant value = evaluate(x);
        if (value.isValid())
            d->screenPoints.append(pixel(x, value));
    }
}

// Six significant digits, with an exponent for large numbers: 1234567 becomes 1.23457e+06.
static QString number(double v)
{
    return QString::number(v, 'g', 6);
}

// Writes the coefficients in the order the fit stores them. The sign of the second term goes into
// the operator and its absolute value follows, so {2, -3} reads "y = 2 x - 3". Factors of 1 and
// terms of 0 are mostly shortened away.
QString ChartTrendDataFormula::formulaToString() const
{
    const QList<double> &c = trendPrivate()->coefficients;
    // value() with a default lets lists of fewer than two coefficients through.
    const double a = c.value(0, 0.0);
    const double b = c.value(1, 0.0);
    const double ab = std::fabs(b);
    switch (trendPrivate()->trendType) {
    case LinearTrend:
        if (c.isEmpty())
            return QStringLiteral("y = 0");
        if (c.size() == 1)
            return a != 0 ? QStringLiteral("y = %1 x").arg(number(a)) : QStringLiteral("y = 0");
        if (b > 0) {
            if (a == 1)
                return QStringLiteral("y = x + %1").arg(number(b));
            if (a == 0)
                return QStringLiteral("y = %1").arg(number(b));
            return QStringLiteral("y = %1 x + %2").arg(number(a), number(b));
        }
        if (b < 0) {
            if (a == 1)
                return QStringLiteral("y = x - %1").arg(number(ab));
            if (a == 0)
                return QStringLiteral("y = %1").arg(number(b));
            return QStringLiteral("y = %1 x - %2").arg(number(a), number(ab));
        }
        return a != 0 ? QStringLiteral("y = %1 x").arg(number(a)) : QStringLiteral("y = 0");
    case ExponentialTrend:
        if (c.isEmpty())
            return QStringLiteral("y = %1").arg(number(0));
        // With an exponent of 0 the power of e is 1 everywhere, which leaves the constant.
        if (c.size() == 1 || b == 0)
            return QStringLiteral("y = %1").arg(number(a));
        if (a == 1)
            return QStringLiteral("y = e^%1x").arg(number(b));
        return QStringLiteral("y = %1 e^%2x").arg(number(a), number(b));
    case LogarithmicTrend:
        if (c.isEmpty())
            return QStringLiteral("y = %1 ln(x)").arg(number(0));
        // A NaN intercept is treated as absent, so below the branch for positive b only negative
        // values remain.
        if (c.size() == 1 || b == 0 || std::isnan(b))
            return a != 1 ? QStringLiteral("y = %1 ln(x)").arg(number(a)) : QStringLiteral("y = ln(x)");
        if (b > 0) {
            if (a == 1)
                return QStringLiteral("y = ln(x) + %1").arg(number(b));
            if (a == 0)
                return QStringLiteral("y = %1").arg(number(b));
            return QStringLiteral("y = %1 ln(x) + %2").arg(number(a), number(b));
        }
        if (a == 1)
            return QStringLiteral("y = ln(x) - %1").arg(number(ab));
        if (a == 0)
            return QStringLiteral("y = -%1").arg(number(ab));
        return QStringLiteral("y = %1 ln(x) - %2").arg(number(a), number(ab));
    case PowerTrend:
        if (c.isEmpty())
            return QStringLiteral("y = %1").arg(number(0));
        if (c.size() == 1)
            return a != 1 ? QStringLiteral("y = %1").arg(number(a)) : QStringLiteral("y = 1");
        if (a != 1) {
            if (b == 1)
                return QStringLiteral("y = %1 x").arg(number(a));
            if (b == 0)
                return QStringLiteral("y = %1").arg(number(a));
            return QStringLiteral("y = %1 x^%2").arg(number(a), number(b));
        }
        // From here on the factor is 1 and is not written.
        if (b == 0)
            return QStringLiteral("y = 1");
        if (b == 1)
            return QStringLiteral("y = x");
        return QStringLiteral("y = x^%1").arg(number(b));
    case PolynomialTrend: {
        QString text = QStringLiteral("y = ");
        const int m = int(c.size());
        for (int i = 0; i < m; ++i) {
            const double v = c.at(i);
            const int p = m - 1 - i;
            // Skipped terms do not shift the others, since the power comes from the index: {2, 0,
            // -3} reads "y = 2 x^2 - 3".
            if (v == 0 || std::isnan(v))
                continue;
            QString term;
            if (p >= 2)
                term = QStringLiteral("%1 x^%2").arg(number(std::fabs(v))).arg(qlonglong(p));
            else if (p == 1)
                term = QStringLiteral("%1 x").arg(number(std::fabs(v)));
            else
                term = number(std::fabs(v));
            if (v < 0)
                text += QStringLiteral(" - ") + term;
            else
                text += (i == 0 ? QString() : QStringLiteral(" + ")) + term;
        }
        return text;
    }
    default:
        return QString();
    }
}

VORLIN_END_NAMESPACE
