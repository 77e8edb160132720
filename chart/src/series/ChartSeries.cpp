/*
 * Holds the state common to series and passes changes on to the chart. Setters write to the
 * private object and call internalUpdate(), which climbs from the series to its view and chart and
 * does nothing while either is absent. A formula attached here refills the series' table, and the
 * series owns both the formula and its label. The base of the formulas follows, with a private
 * object of its own and look-ups among its input series.
 */
#include "ChartSeries.h"
#include "ChartSeries_p.h"
#include "ChartDataFormula.h"
#include "ChartDataFormula_p.h"
#include "ChartSeriesLabel.h"
#include "chart/Chart.h"
#include "chart/ChartView.h"
#include "data/ChartDataTable_p.h"
#include "theme/ChartTheme_p.h"

VORLIN_BEGIN_NAMESPACE

ChartSeriesPrivate::ChartSeriesPrivate() = default;

ChartSeriesPrivate::~ChartSeriesPrivate()
{
    delete dataFormula;
    dataFormula = nullptr;
}

void ChartSeriesPrivate::adjustSideMargins(ChartAxis *axis, double minimum, double maximum, double &margin)
{
    Q_UNUSED(axis);
    Q_UNUSED(minimum);
    Q_UNUSED(maximum);
    Q_UNUSED(margin);
}

int ChartSeriesPrivate::labelValueIndex()
{
    return 0;
}

void ChartSeriesPrivate::setView(ChartView *v)
{
    view = v;
}

int ChartSeriesPrivate::defaultShadowAngle()
{
    return 315;
}

void ChartSeriesPrivate::setLabel(ChartSeriesLabel *newLabel)
{
    // Without this check, setting the present label again would delete it and keep a dangling
    // pointer.
    if (newLabel == label)
        return;
    delete label;
    label = newLabel;
    if (label)
        label->setParent(vln_q_ptr);
}

ChartSeries::ChartSeries(ChartSeriesPrivate &d, QObject *parent) : QObject(parent), vln_d_ptr(&d)
{
    d.vln_q_ptr = this;
}

ChartSeries::~ChartSeries()
{
    VORLIN_D(ChartSeries);
    // Leave the view while d is still alive, since the removal may read the series' state.
    if (d->view)
        d->view->removeSeries(this);
    delete d;
    vln_d_ptr = nullptr;
}

bool ChartSeries::isShadow() const
{
    return vln_d_func()->shadow;
}

ChartView *ChartSeries::view() const
{
    return vln_d_func()->view;
}

void ChartSeries::internalUpdate(ChartObject::UpdateOptions options)
{
    ChartView *v = view();
    if (Chart *chart = v ? v->chart() : nullptr)
        chart->internalUpdate(options);
}

ChartSeriesLabel *ChartSeries::label() const
{
    return vln_d_func()->label;
}

QColor ChartSeries::color() const
{
    const ChartSeriesPrivate *d = vln_d_func();
    if (d->color.isValid())
        return d->color;
    // Without an own colour the dark palette entry at the table's index stands in; lacking a theme
    // or table the result is an invalid QColor.
    ChartTheme *theme = ChartTheme::themeOf(this);
    ChartDataTablePrivate *table = data();
    if (!theme || !table)
        return QColor();
    return theme->palette()->darkColor(table->paletteIndex());
}

void ChartSeries::setColor(const QColor &color)
{
    VORLIN_D(ChartSeries);
    if (d->color == color)
        return;
    d->color = color;
    internalUpdate(ChartObject::UpdateView);
}

bool ChartSeries::isAlternateColor() const
{
    return vln_d_func()->alternateColor;
}

void ChartSeries::setAlternateColor(bool alternate)
{
    vln_d_func()->alternateColor = alternate;
    internalUpdate(ChartObject::UpdateView);
}

bool ChartSeries::isVisible() const
{
    return vln_d_func()->visible;
}

void ChartSeries::setVisible(bool visible)
{
    vln_d_func()->visible = visible;
    internalUpdate(ChartObject::UpdateView);
}

void ChartSeries::setShadow(bool shadow)
{
    VORLIN_D(ChartSeries);
    if (d->shadow == shadow)
        return;
    d->shadow = shadow;
    internalUpdate(ChartObject::UpdateView);
}

int ChartSeries::shadowAngle() const
{
    ChartSeriesPrivate *d = const_cast<ChartSeriesPrivate *>(vln_d_func());
    // A negative stored angle means none is set: -1 gives the default, 315 in the base, while 0 is
    // a real angle and is returned.
    return d->shadowAngle >= 0 ? d->shadowAngle : d->defaultShadowAngle();
}

int ChartSeries::shadowTransparency() const
{
    return vln_d_func()->shadowTransparency;
}

void ChartSeries::setDataFormula(ChartDataFormula *formula, bool update)
{
    VORLIN_D(ChartSeries);
    // The table is emptied even for a null formula, which so leaves the series with neither points
    // nor formula.
    if (ChartDataTablePrivate *table = data())
        table->clear();
    // Setting the same formula again keeps the object and rebuilds its points; when another takes
    // its place, the old one is deleted here, as the series owns it.
    if (d->dataFormula != formula)
        delete d->dataFormula;
    d->dataFormula = nullptr;
    if (!formula)
        return;
    d->dataFormula = formula;
    // The parent comes first, so that buildPoints() can ask which series it is to fill.
    formula->setParentSeries(this);
    formula->buildPoints();
    if (update)
        internalUpdate(ChartObject::UpdateView);
}

ChartDataFormula *ChartSeries::dataFormula() const
{
    return vln_d_func()->dataFormula;
}

ChartDataFormula::ChartDataFormula(QObject *parent) : QObject(parent), vln_d_ptr(new ChartDataFormulaPrivate)
{
    vln_d_ptr->vln_q_ptr = this;
}

ChartDataFormula::ChartDataFormula(ChartDataFormulaPrivate &d, QObject *parent) : QObject(parent), vln_d_ptr(&d)
{
    d.vln_q_ptr = this;
}

ChartDataFormula::~ChartDataFormula()
{
    delete vln_d_ptr;
}

ChartSeries *ChartDataFormula::parentSeries() const
{
    return vln_d_func()->parentSeries;
}

void ChartDataFormula::setParentSeries(ChartSeries *series)
{
    vln_d_func()->parentSeries = series;
}

QVariant ChartDataFormula::data() const
{
    return vln_d_func()->data;
}

void ChartDataFormula::setData(const QVariant &data)
{
    vln_d_func()->data = data;
}

bool ChartDataFormula::isNonDiscreteCurve() const
{
    return false;
}

int ChartDataFormula::inputSeriesCount() const
{
    return int(vln_d_func()->inputSeries.size());
}

ChartSeries *ChartDataFormula::inputSeriesAt(int index) const
{
    if (index < 0 || index >= inputSeriesCount())
        return nullptr;
    return vln_d_func()->inputSeries.value(index);
}

int ChartDataFormula::findInputSeriesIndex(ChartSeries *series) const
{
    // A series listed twice gives its first place; one not listed gives -1.
    for (int i = 0; i < inputSeriesCount(); ++i) {
        if (inputSeriesAt(i) == series)
            return i;
    }
    return -1;
}

VORLIN_END_NAMESPACE
