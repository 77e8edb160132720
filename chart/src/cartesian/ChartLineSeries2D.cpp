#include "ChartLineSeries2D.h"
#include "ChartLineSeries2D_p.h"
#include "ChartMarker.h"
#include "ChartSeries2D_p.h"
#include "ChartTrendDataFormula.h"
#include "data/ChartDataPoint.h"
#include "painter/ChartLineDrawHelper.h"
#include "painter/ChartPainter.h"
#include "series/ChartDataFormula.h"

#include <QtGui/QPainter>
#include <cmath>

VORLIN_BEGIN_NAMESPACE

ChartSeriesItem *ChartLineSeries2DPrivate::createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    ChartSeries *series = vln_q_ptr;
    if (qobject_cast<ChartStepLineSeries2D *>(series))
        return new ChartStepLineSeriesItem(table, viewItem);
    if (qobject_cast<ChartSplineSeries2D *>(series))
        return new ChartSplineSeriesItem(table, viewItem);
    return new ChartLineSeriesItem(table, viewItem);
}

ChartLineSeries2D::ChartLineSeries2D() : ChartLineSeries2D(*new ChartLineSeries2DPrivate, nullptr) { }

ChartLineSeries2D::ChartLineSeries2D(ChartLineSeries2DPrivate &d, QObject *parent) : ChartPointSeries(d, parent)
{
    d.lineStyle = new ChartLineDrawHelper(this);
    d.lineStyle->setThickness(2);
}

ChartLineSeries2D::~ChartLineSeries2D() = default;

ChartLineDrawHelper *ChartLineSeries2D::lineStyle() const
{
    return static_cast<ChartLineSeries2DPrivate *>(seriesPrivate())->lineStyle;
}

int ChartLineSeries2D::thickness() const
{
    return lineStyle()->thickness();
}

void ChartLineSeries2D::setThickness(int thickness)
{
    if (lineStyle()->thickness() == thickness)
        return;
    lineStyle()->setThickness(thickness);
    internalUpdate(ChartObject::UpdateView);
}

Qt::PenStyle ChartLineSeries2D::dashStyle() const
{
    return Qt::PenStyle(lineStyle()->dashStyle());
}

void ChartLineSeries2D::setDashStyle(Qt::PenStyle style)
{
    if (lineStyle()->dashStyle() == style)
        return;
    lineStyle()->setDashStyle(style);
    internalUpdate(ChartObject::UpdateView);
}

ChartStepLineSeries2D::ChartStepLineSeries2D() : ChartLineSeries2D(*new ChartStepLineSeries2DPrivate, nullptr) { }

bool ChartStepLineSeries2D::invertedStep() const
{
    return static_cast<ChartStepLineSeries2DPrivate *>(seriesPrivate())->invertedStep;
}

void ChartStepLineSeries2D::setInvertedStep(bool inverted)
{
    static_cast<ChartStepLineSeries2DPrivate *>(seriesPrivate())->invertedStep = inverted;
    internalUpdate(ChartObject::UpdateView);
}

ChartSplineSeries2D::ChartSplineSeries2D() : ChartLineSeries2D(*new ChartLineSeries2DPrivate, nullptr) { }

VORLIN_END_NAMESPACE
