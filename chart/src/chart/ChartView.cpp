/*
 * Manages the series of one diagram area and forwards its background and border settings to a
 * ChartViewForm. A series moves in through appendSeries(), which first takes it out of its former
 * view, and leaves through removeSeries() alive or clearSeries() deleted. Both ways out invalidate
 * the chart's item tree, which holds pointers into the series.
 */
#include "ChartView.h"
#include "ChartView_p.h"
#include "ChartViewForm.h"
#include "Chart.h"
#include "Chart_p.h"
#include "series/ChartSeries.h"
#include "series/ChartSeries_p.h"

VORLIN_BEGIN_NAMESPACE

ChartViewPrivate::ChartViewPrivate() = default;

ChartViewPrivate::~ChartViewPrivate() = default;

ChartViewItem *ChartViewPrivate::createViewItem(GraphicsItem *parent)
{
    Q_UNUSED(parent);
    return nullptr;
}

QRect ChartViewPrivate::viewRect() const
{
    return QRect();
}

void ChartViewPrivate::forgetAxis(ChartAxis *axis)
{
    Q_UNUSED(axis);
}

// The view takes ownership of d, which must come from new because the destructor deletes it. The
// form is a QObject child, so Qt deletes it with the view.
ChartView::ChartView(ChartViewPrivate &d, QObject *parent) : QObject(parent), vln_d_ptr(&d)
{
    d.vln_q_ptr = this;
    d.form = new ChartViewForm(this);
}

ChartView::~ChartView()
{
    // This comes first because it still needs the private data. The chart is found through the
    // parent link, which lasts until the QObject destructor runs.
    clearSeries();
    // The chart must neither list nor draw a view that is gone.
    if (ChartPrivate *cd = ChartPrivate::of(this))
        cd->forgetView(this);
    delete vln_d_ptr;
    vln_d_ptr = nullptr;
}

Chart *ChartView::chart() const
{
    return parent() ? ChartObject::chartOf(parent()) : nullptr;
}

const QList<ChartTitle *> &ChartView::titles() const
{
    return vln_d_func()->titles;
}

const QList<ChartSeries *> &ChartView::series() const
{
    return vln_d_func()->series;
}

ChartViewForm *ChartView::form() const
{
    return vln_d_func()->form;
}

QBrush ChartView::backgroundBrush() const
{
    return vln_d_func()->form->backgroundBrush();
}

void ChartView::setBackgroundBrush(const QBrush &brush)
{
    vln_d_func()->form->setBackgroundBrush(brush);
}

QColor ChartView::backgroundColor() const
{
    return vln_d_func()->form->backgroundColor();
}

void ChartView::setBackgroundColor(const QColor &color)
{
    vln_d_func()->form->setBackgroundColor(color);
}

QColor ChartView::borderColor() const
{
    return vln_d_func()->form->borderColor();
}

void ChartView::setBorderColor(const QColor &color)
{
    vln_d_func()->form->setBorderColor(color);
}

bool ChartView::appendSeries(ChartSeries *series)
{
    VORLIN_D(ChartView);
    if (!series || !series->vln_d_func()->isCompatibleView(this))
        return false;
    // The old view must let go before setView() below, since its removeSeries() resets the series'
    // view to null.
    if (ChartView *old = series->view(); old && old != this)
        old->removeSeries(series);
    series->setParent(this);
    series->vln_d_func()->setView(this);
    // Appending a series that this view already holds leaves a single entry.
    if (!d->series.contains(series))
        d->series.append(series);
    return true;
}

void ChartView::removeSeries(ChartSeries *series)
{
    VORLIN_D(ChartView);
    if (!series)
        return;
    const bool held = d->series.removeOne(series);
    series->vln_d_func()->setView(nullptr);
    if (!held)
        return;
    // The item tree points at the series and its points; the caller owns the series from now on.
    if (series->parent() == this)
        series->setParent(nullptr);
    if (ChartPrivate *cd = ChartPrivate::of(this))
        cd->invalidateTree();
}

void ChartView::clearSeries()
{
    VORLIN_D(ChartView);
    // Each series is off the list before it is deleted, so the list holds no dangling pointer
    // while its destructor runs.
    while (!d->series.isEmpty()) {
        ChartSeries *series = d->series.takeFirst();
        series->vln_d_func()->setView(nullptr);
        delete series;
    }
    if (ChartPrivate *cd = ChartPrivate::of(this))
        cd->invalidateTree();
}

VORLIN_END_NAMESPACE
