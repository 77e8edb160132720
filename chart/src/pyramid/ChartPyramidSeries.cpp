/*
 * Holds the pyramid series, its label settings and its views, with the factories that tie them to
 * the chart. Each private class names the view it needs and creates the items that lay out and
 * paint it; flat and 3D series share the same item classes. Setters store their value in the
 * private object and request a view update, after which the items read the value again. Some
 * values are stored as given and limited only when they are used.
 */
#include "ChartPyramidSeries.h"
#include "ChartPyramidSeries_p.h"
#include "chart/ChartBorder.h"
#include "data/ChartDataPoint.h"
#include "data/ChartDataTable_p.h"
#include "painter/ChartFillDrawHelper.h"

VORLIN_BEGIN_NAMESPACE

ChartPyramidSeriesPrivate::ChartPyramidSeriesPrivate() : data(new ChartDataTablePrivate)
{
    // One palette colour per part.
    alternateColor = true;
}

ChartPyramidSeriesPrivate::~ChartPyramidSeriesPrivate()
{
    // The table is created in the constructor and owned here, so pointers obtained from
    // ChartPyramidSeries::data() end with the series' private object.
    delete data;
}

ChartView *ChartPyramidSeriesPrivate::createView(QObject *chart)
{
    return new ChartPyramidView2D(chart);
}

bool ChartPyramidSeriesPrivate::isCompatibleView(ChartView *view)
{
    // qobject_cast also accepts classes derived from the view and gives null for a null view,
    // which then counts as not compatible.
    return qobject_cast<ChartPyramidView2D *>(view) != nullptr;
}

ChartSeriesItem *ChartPyramidSeriesPrivate::createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    // The 3D series uses this item too; the painting code tells the two apart by casting the
    // series to ChartPyramidSeries3D.
    return new ChartPyramidSeriesItem(table, viewItem);
}

ChartView *ChartPyramidSeries2DPrivate::createView(QObject *chart)
{
    return new ChartPyramidView2D(chart);
}

bool ChartPyramidSeries2DPrivate::isCompatibleView(ChartView *view)
{
    return qobject_cast<ChartPyramidView2D *>(view) != nullptr;
}

ChartView *ChartPyramidSeries3DPrivate::createView(QObject *chart)
{
    return new ChartPyramidView3D(chart);
}

bool ChartPyramidSeries3DPrivate::isCompatibleView(ChartView *view)
{
    return qobject_cast<ChartPyramidView3D *>(view) != nullptr;
}

ChartViewItem *ChartPyramidView2DPrivate::createViewItem(GraphicsItem *parent)
{
    return new ChartPyramidViewItem(vln_q_ptr, parent);
}

ChartViewItem *ChartPyramidView3DPrivate::createViewItem(GraphicsItem *parent)
{
    return new ChartPyramidViewItem(vln_q_ptr, parent);
}

ChartPyramidView2D::ChartPyramidView2D(QObject *parent) : ChartView(*new ChartPyramidView2DPrivate, parent) { }
ChartPyramidView2D::~ChartPyramidView2D() = default;
ChartPyramidView3D::ChartPyramidView3D(QObject *parent) : ChartView(*new ChartPyramidView3DPrivate, parent) { }
ChartPyramidView3D::~ChartPyramidView3D() = default;

// Label

ChartPyramidSeriesLabel::ChartPyramidSeriesLabel()
    : ChartPyramidSeriesLabel(*new ChartPyramidSeriesLabelPrivate, nullptr)
{ }

ChartPyramidSeriesLabel::ChartPyramidSeriesLabel(ChartPyramidSeriesLabelPrivate &d, QObject *parent)
    : ChartSeriesLabel(d, parent)
{ }

ChartPyramidSeriesLabel::~ChartPyramidSeriesLabel() = default;

ChartPyramidSeriesLabel::Position ChartPyramidSeriesLabel::position() const
{
    return Position(vln_d_func()->position);
}

void ChartPyramidSeriesLabel::setPosition(Position position)
{
    vln_d_func()->position = position;
    // The position changes more than the label: labels to the left or right take width from the
    // body, so the view has to be updated as a whole.
    chartUpdate(ChartObject::UpdateView);
}

bool ChartPyramidSeriesLabel::isInside() const
{
    return vln_d_func()->position == PyramidLabelCenter;
}

ChartSeriesLabelItem *ChartPyramidSeriesLabelPrivate::createLabelItem(
        ChartSeriesPointItem *pointItem, GraphicsItem *parent)
{
    return new ChartPyramidSeriesLabelItem(vln_q_ptr, pointItem, parent);
}

// Series

ChartPyramidSeries::ChartPyramidSeries(ChartPyramidSeriesPrivate &d, QObject *parent) : ChartSeries(d, parent)
{
    // The border, fill and label are set here for every kind of pyramid series, so the derived
    // constructors only choose the private class.
    d.data->setSeries(this);
    d.border = new ChartBorder(this);
    d.fill = new ChartFillDrawHelper(this);
    d.fill->setFillStyle(15);
    d.setLabel(new ChartPyramidSeriesLabel);
}

ChartPyramidSeries::~ChartPyramidSeries() = default;

ChartDataPoint *ChartPyramidSeries::add(double value, const QString &text)
{
    ChartDataPoint *point = vln_d_func()->data->addAxisPointY(value, QString());
    // The point can be null, and the caller then gets null back. The text becomes the point's
    // label, which also serves as its legend text while none is set.
    if (point)
        point->setLabel(text);
    return point;
}

int ChartPyramidSeries::count() const
{
    return vln_d_func()->data->count();
}

ChartDataTablePrivate *ChartPyramidSeries::data() const
{
    return vln_d_func()->data;
}

ChartPyramidSeriesLabel *ChartPyramidSeries::label() const
{
    // Gives null when the label in place is of another type, so callers have to check the result.
    return qobject_cast<ChartPyramidSeriesLabel *>(ChartSeries::label());
}

int ChartPyramidSeries::transparency() const
{
    return vln_d_func()->transparency;
}

void ChartPyramidSeries::setTransparency(int transparency)
{
    if (vln_d_func()->transparency == transparency)
        return;
    // Stored without clamping: 300 is returned as 300 by transparency() but painted as 255.
    vln_d_func()->transparency = transparency;
    internalUpdate(ChartObject::UpdateView);
}

int ChartPyramidSeries::gapSize() const
{
    return vln_d_func()->gapSize;
}

void ChartPyramidSeries::setGapSize(int gap)
{
    if (vln_d_func()->gapSize == gap)
        return;
    // This is the wished gap. Layout may use a smaller one when the parts do not fit, without
    // changing this value.
    vln_d_func()->gapSize = gap;
    internalUpdate(ChartObject::UpdateView);
}

ChartPyramidSeries2D::ChartPyramidSeries2D() : ChartPyramidSeries(*new ChartPyramidSeries2DPrivate, nullptr) { }
ChartPyramidSeries2D::~ChartPyramidSeries2D() = default;

static ChartPyramidSeries3DPrivate *private3D(const ChartPyramidSeries3D *series)
{
    // The cast holds because the ChartPyramidSeries3D constructor passes in a
    // ChartPyramidSeries3DPrivate.
    return static_cast<ChartPyramidSeries3DPrivate *>(ChartPyramidSeriesPrivate::get(series));
}

ChartPyramidSeries3D::ChartPyramidSeries3D() : ChartPyramidSeries(*new ChartPyramidSeries3DPrivate, nullptr) { }
ChartPyramidSeries3D::~ChartPyramidSeries3D() = default;

bool ChartPyramidSeries3D::isCircular() const
{
    return private3D(this)->circular;
}

void ChartPyramidSeries3D::setCircular(bool circular)
{
    ChartPyramidSeries3DPrivate *d = private3D(this);
    if (d->circular == circular)
        return;
    d->circular = circular;
    // A round body has a fixed depth of 10. The earlier depth is not kept, so after switching back
    // to square it remains 10 until set again.
    if (circular)
        d->depthPercent = 10;
    internalUpdate(ChartObject::UpdateView);
}

int ChartPyramidSeries3D::depthPercent() const
{
    return private3D(this)->depthPercent;
}

void ChartPyramidSeries3D::setDepthPercent(int percent)
{
    ChartPyramidSeries3DPrivate *d = private3D(this);
    // The limits are 1 and 45: 60 is stored as 45 and 0 as 1. While the body is round, each
    // request ends as 10.
    d->depthPercent = qBound(1, d->circular ? 10 : percent, 45);
    internalUpdate(ChartObject::UpdateView);
}

double ChartPyramidSeries3D::rotation() const
{
    return private3D(this)->rotation;
}

void ChartPyramidSeries3D::setRotation(double degrees)
{
    ChartPyramidSeries3DPrivate *d = private3D(this);
    if (d->rotation == degrees)
        return;
    // Brings the angle back by half a turn: 120 is stored as -60 and -100 as 80, while 90 and -90
    // stay as they are. rotation() returns the stored angle, not the one passed in.
    if (degrees < -90)
        degrees += 180;
    else if (degrees > 90)
        degrees -= 180;
    d->rotation = degrees;
    internalUpdate(ChartObject::UpdateView);
}

VORLIN_END_NAMESPACE
