/*
 * Implements the pie and doughnut series, flat and 3D, together with their label and the binding
 * to a Qt item model. A public series object holds little itself: values sit in its private
 * object, whose data table stores the slices, and setters write there and then request a view
 * update. The private classes also act as factories, choosing the view, the series item and the
 * label item. When a model is bound, a controller created on demand fills the same data table, so
 * slices from a model and slices added by hand share one store.
 */
#include "ChartPieSeries.h"
#include "ChartPieSeries_p.h"
#include "chart/ChartBorder.h"
#include "data/ChartDataPoint.h"
#include "data/ChartDataTable_p.h"
#include "theme/ChartTheme_p.h"

#include <QtCore/QAbstractItemModel>

VORLIN_BEGIN_NAMESPACE

namespace {
// Exists to hand the pie-specific private object to the generic controller. The work happens in
// that private's resetPoints and updatePoints at the end of the file.
class ChartPieModelController : public ChartModelController
{
public:
    explicit ChartPieModelController(QObject *parent)
        : ChartModelController(*new ChartPieModelControllerPrivate, parent)
    { }
};
} // namespace

ChartPieSeriesPrivate::ChartPieSeriesPrivate() : data(new ChartDataTablePrivate)
{
    // Every slice takes its own palette colour unless told otherwise.
    alternateColor = true;
}

ChartPieSeriesPrivate::~ChartPieSeriesPrivate()
{
    // The table is a raw pointer allocated in the constructor and owned here, so pointers obtained
    // through ChartPieSeries::data() die with the series.
    delete data;
}

ChartView *ChartPieSeries2DPrivate::createView(QObject *chart)
{
    return new ChartPieView2D(chart);
}

bool ChartPieSeries2DPrivate::isCompatibleView(ChartView *view)
{
    // qobject_cast yields null for a null or unrelated view, so both cases answer false.
    return qobject_cast<ChartPieView2D *>(view) != nullptr;
}

ChartSeriesItem *ChartPieSeries2DPrivate::createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    return new ChartPieSeriesItem(table, viewItem);
}

ChartView *ChartPieSeries3DPrivate::createView(QObject *chart)
{
    return new ChartPieView3D(chart);
}

bool ChartPieSeries3DPrivate::isCompatibleView(ChartView *view)
{
    return qobject_cast<ChartPieView3D *>(view) != nullptr;
}

ChartView *ChartDoughnutSeries3DPrivate::createView(QObject *chart)
{
    return new ChartPieView3D(chart);
}

// Pie and doughnut in 3D accept the same view class, matching what their createView functions
// build. Keep each createView and isCompatibleView pair in step, or a series would reject the view
// it created itself.
bool ChartDoughnutSeries3DPrivate::isCompatibleView(ChartView *view)
{
    return qobject_cast<ChartPieView3D *>(view) != nullptr;
}

// The 3D pie and the 3D doughnut descend from different 2D classes, so no single cast finds both
// and each is tried in turn. The aspectAngle pointer may be null when only the yes or no matters,
// and its target is left untouched when the result is false.
bool vln_chartIsPie3D(const ChartPieSeries *series, int *aspectAngle)
{
    if (auto *pie = qobject_cast<const ChartPieSeries3D *>(series)) {
        if (aspectAngle)
            *aspectAngle = pie->aspectAngle();
        return true;
    }
    if (auto *doughnut = qobject_cast<const ChartDoughnutSeries3D *>(series)) {
        if (aspectAngle)
            *aspectAngle = doughnut->aspectAngle();
        return true;
    }
    return false;
}

// Label

ChartPieSeriesLabel::ChartPieSeriesLabel(QObject *parent) : ChartPieSeriesLabel(*new ChartPieSeriesLabelPrivate, parent)
{ }

ChartPieSeriesLabel::ChartPieSeriesLabel(ChartPieSeriesLabelPrivate &d, QObject *parent) : ChartSeriesLabel(d, parent)
{ }

ChartPieSeriesLabel::~ChartPieSeriesLabel() = default;

ChartPieSeriesLabel::PieLabelPosition ChartPieSeriesLabel::position() const
{
    return PieLabelPosition(vln_d_func()->position);
}

void ChartPieSeriesLabel::setPosition(PieLabelPosition position)
{
    vln_d_func()->position = position;
    chartUpdate(ChartObject::UpdateView);
}

// Only the inside and radial positions count as lying within the slice; a new position value reads
// as outside until it is added here.
bool ChartPieSeriesLabel::isInside() const
{
    const int p = vln_d_func()->position;
    return p == PieLabelInside || p == PieLabelRadial;
}

ChartSeriesLabelItem *ChartPieSeriesLabelPrivate::createLabelItem(ChartSeriesPointItem *pointItem, GraphicsItem *parent)
{
    return new ChartSliceLabelItem(vln_q_ptr, pointItem, parent);
}

// Series

ChartPieSeries::ChartPieSeries(ChartPieSeriesPrivate &d, QObject *parent) : ChartSeries(d, parent)
{
    // The table needs its back pointer to the series, which can only be set here because the
    // private object is built before the series.
    d.data->setSeries(this);
    d.border = new ChartBorder(this);
    d.setLabel(new ChartPieSeriesLabel);
}

ChartPieSeries::~ChartPieSeries() = default;

// Requests an update for every slice. Bulk filling, as in resetPoints, goes to the table directly
// and asks for one update at the end.
ChartDataPoint *ChartPieSeries::add(double value, bool exploded, const QString &legendText, const QColor &color)
{
    ChartDataPoint *point = vln_d_func()->data->addY(value, exploded, legendText, color);
    internalUpdate(ChartObject::UpdateView);
    return point;
}

int ChartPieSeries::count() const
{
    return vln_d_func()->data->count();
}

ChartDataPoint *ChartPieSeries::at(int index) const
{
    return vln_d_func()->data->at(index);
}

void ChartPieSeries::remove(int index)
{
    vln_d_func()->data->remove(index);
    internalUpdate(ChartObject::UpdateView);
}

void ChartPieSeries::clear()
{
    vln_d_func()->data->clear();
    internalUpdate(ChartObject::UpdateView);
}

ChartDataTablePrivate *ChartPieSeries::data() const
{
    return vln_d_func()->data;
}

// The constructor installs a ChartPieSeriesLabel, so the cast normally succeeds; it gives null if
// the base holds a label of another type.
ChartPieSeriesLabel *ChartPieSeries::label() const
{
    return qobject_cast<ChartPieSeriesLabel *>(ChartSeries::label());
}

// A valid colour set on the border wins, then the theme's pie colour. With neither, the result is
// an invalid QColor, so callers should check isValid().
QColor ChartPieSeries::borderColor() const
{
    const ChartBorder *border = vln_d_func()->border;
    if (border && border->color().isValid())
        return border->color();
    ChartTheme *theme = ChartTheme::themeOf(this);
    return theme && theme->pieSeriesTheme() ? theme->pieSeriesTheme()->borderColor() : QColor();
}

int ChartPieSeries::rotation() const
{
    return vln_d_func()->rotation;
}

// The angle is stored as given, without wrapping: 450 reads back as 450, not 90.
void ChartPieSeries::setRotation(int degrees)
{
    vln_d_func()->rotation = degrees;
    internalUpdate(ChartObject::UpdateView);
}

bool ChartPieSeries::isExploded() const
{
    // Reflects the series-wide size only; a slice added with its own exploded flag does not make
    // this true.
    return vln_d_func()->explodeRelativeSizePercent > 0;
}

int ChartPieSeries::explodeRelativeSizePercent() const
{
    return vln_d_func()->explodeRelativeSizePercent;
}

void ChartPieSeries::setExplodeRelativeSizePercent(int percent)
{
    vln_d_func()->explodeRelativeSizePercent = percent;
    internalUpdate(ChartObject::UpdateView);
}

int ChartPieSeries::heightPercent() const
{
    return vln_d_func()->heightPercent;
}

void ChartPieSeries::setHeightPercent(int percent)
{
    // Clamping comes before the comparison, so a request of 250 becomes 200 and causes no update
    // if the height is already 200.
    const int bounded = qBound(0, percent, 200);
    if (bounded == vln_d_func()->heightPercent)
        return;
    vln_d_func()->heightPercent = bounded;
    internalUpdate(ChartObject::UpdateView);
}

// Creates the controller on first use and keeps it. Since model() and setModel() both go through
// here, even asking for the model creates one.
ChartModelController *ChartPieSeries::modelController()
{
    VORLIN_D(ChartPieSeries);
    if (!d->modelController)
        d->modelController = new ChartPieModelController(this);
    return d->modelController;
}

QAbstractItemModel *ChartPieSeries::model()
{
    return modelController()->model();
}

void ChartPieSeries::setModel(QAbstractItemModel *model)
{
    modelController()->setModel(model);
}

ChartPieSeries2D::ChartPieSeries2D() : ChartPieSeries(*new ChartPieSeries2DPrivate, nullptr) { }

ChartPieSeries2D::ChartPieSeries2D(ChartPieSeries2DPrivate &d, QObject *parent) : ChartPieSeries(d, parent) { }

ChartPieSeries2D::~ChartPieSeries2D() = default;

ChartDoughnutSeries2D::ChartDoughnutSeries2D() : ChartPieSeries2D(*new ChartDoughnutSeries2DPrivate, nullptr) { }

ChartDoughnutSeries2D::ChartDoughnutSeries2D(ChartPieSeries2DPrivate &d, QObject *parent) : ChartPieSeries2D(d, parent)
{ }

ChartDoughnutSeries2D::~ChartDoughnutSeries2D() = default;

int ChartDoughnutSeries2D::holePercent() const
{
    // The hole size lives in the common pie private, so the cast to that base suits the flat and
    // the 3D doughnut alike.
    return static_cast<const ChartPieSeriesPrivate *>(vln_d_ptr)->holePercent;
}

void ChartDoughnutSeries2D::setHolePercent(int percent)
{
    auto *d = static_cast<ChartPieSeriesPrivate *>(vln_d_ptr);
    if (d->holePercent == percent)
        return;
    d->holePercent = percent;
    internalUpdate(ChartObject::UpdateView);
}

ChartPieSeries3D::ChartPieSeries3D() : ChartPieSeries2D(*new ChartPieSeries3DPrivate, nullptr) { }

ChartPieSeries3D::~ChartPieSeries3D() = default;

int ChartPieSeries3D::aspectAngle() const
{
    // This unchecked cast relies on the constructor having passed a ChartPieSeries3DPrivate up the
    // chain. A subclass supplying another private type would break it.
    return static_cast<const ChartPieSeries3DPrivate *>(ChartPieSeriesPrivate::get(this))->aspectAngle;
}

void ChartPieSeries3D::setAspectAngle(int degrees)
{
    // ChartPieSeriesPrivate::get returns a pointer to const, hence the const_cast before writing;
    // the private object itself was allocated non-const.
    auto *d = static_cast<ChartPieSeries3DPrivate *>(
            const_cast<ChartPieSeriesPrivate *>(ChartPieSeriesPrivate::get(this)));
    if (d->aspectAngle == degrees)
        return;
    d->aspectAngle = degrees;
    internalUpdate(ChartObject::UpdateView);
}

ChartDoughnutSeries3D::ChartDoughnutSeries3D() : ChartDoughnutSeries2D(*new ChartDoughnutSeries3DPrivate, nullptr) { }

ChartDoughnutSeries3D::~ChartDoughnutSeries3D() = default;

int ChartDoughnutSeries3D::aspectAngle() const
{
    return static_cast<const ChartDoughnutSeries3DPrivate *>(ChartPieSeriesPrivate::get(this))->aspectAngle;
}

void ChartDoughnutSeries3D::setAspectAngle(int degrees)
{
    // Same access as in the 3D pie, but with the doughnut's own private type; the two are separate
    // classes and their casts must not be swapped.
    auto *d = static_cast<ChartDoughnutSeries3DPrivate *>(
            const_cast<ChartPieSeriesPrivate *>(ChartPieSeriesPrivate::get(this)));
    if (d->aspectAngle == degrees)
        return;
    d->aspectAngle = degrees;
    internalUpdate(ChartObject::UpdateView);
}

// Model binding: the axis-X line gives the values, the axis-Y line the legend texts.

void ChartPieModelControllerPrivate::resetPoints()
{
    // Leaves early before clearing, so without a model or a pie series the existing slices stay.
    auto *s = qobject_cast<ChartPieSeries *>(series.data());
    if (!model || !s)
        return;
    s->data()->clear();
    const int limit = pointCount();
    // A limit of -1 means the number of points is not known in advance, and the loop then runs
    // until an index is unusable.
    for (int i = 0; limit == -1 || i < limit; ++i) {
        const QModelIndex xi = indexX(i);
        const QModelIndex yi = indexY(i);
        // Stops at the first gap instead of skipping it, which keeps slice positions equal to
        // model positions. With a limit of 5 and position 2 unusable, slices 0 and 1 are created
        // and 3 and 4 are never read.
        if (!isUsable(xi) || !isUsable(yi))
            break;
        // Text that is not a number converts to 0 and still produces a slice. The invalid QColor
        // means no explicit colour is given.
        s->data()->addY(model->data(xi, Qt::DisplayRole).toDouble(), false, model->data(yi, Qt::DisplayRole).toString(),
                QColor());
    }
    s->internalUpdate(ChartObject::UpdateView);
}

void ChartPieModelControllerPrivate::updatePoints(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    auto *s = qobject_cast<ChartPieSeries *>(series.data());
    if (!s)
        return;
    // Edits existing slices in place rather than rebuilding the table, so other settings on the
    // points survive.
    const bool applied = visitChangedPointCells(topLeft, bottomRight,
            [this, s](int position, const QModelIndex &cell, bool holdsX, bool) {
                // A changed cell may have no slice, for example one beyond the point where
                // resetPoints stopped; returning false reports that nothing was applied.
                ChartDataPoint *point = s->at(position);
                if (!point)
                    return false;
                const QVariant value = model->data(cell, Qt::DisplayRole);
                // The X cell feeds the point's Y value, because a slice's size is stored as Y; the
                // other line carries text. This must match the mapping in resetPoints.
                if (holdsX)
                    point->setValueY(value.toReal());
                else
                    point->setLabel(value.toString());
                return true;
            });
    if (applied)
        s->internalUpdate(ChartObject::UpdateView);
}

VORLIN_END_NAMESPACE
