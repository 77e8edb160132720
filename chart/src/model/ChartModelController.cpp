#include "ChartModelController.h"
#include "ChartModelController_p.h"
#include "data/ChartDataPoint.h"
#include "data/ChartDataTable_p.h"
#include "series/ChartSeries.h"

#include <QtCore/QAbstractItemModel>

VORLIN_BEGIN_NAMESPACE

ChartModelControllerPrivate::ChartModelControllerPrivate() = default;

ChartModelControllerPrivate::~ChartModelControllerPrivate() = default;

bool ChartModelControllerPrivate::isUsable(const QModelIndex &index)
{
    return index.model() && index.row() >= 0 && index.column() >= 0;
}

int ChartModelControllerPrivate::lineCount() const
{
    if (!model)
        return 0;
    return orientation == Qt::Horizontal ? model->columnCount(QModelIndex()) : model->rowCount(QModelIndex());
}

bool ChartModelControllerPrivate::hasRange() const
{
    if (orientation == Qt::Horizontal)
        return !(columnFirst == INT_MIN && columnLast == INT_MIN);
    return !(rowFirst == INT_MIN && rowLast == INT_MIN);
}

int ChartModelControllerPrivate::pointCount() const
{
    VORLIN_Q(const ChartModelController);
    int first = 0, last = 0;
    if (orientation == Qt::Horizontal)
        q->columnRange(first, last);
    else
        q->rowRange(first, last);
    const qint64 size = qint64(last) - qint64(first) + 1;
    return int(qBound(qint64(INT_MIN), size, qint64(INT_MAX)));
}

int ChartModelControllerPrivate::firstPointIndex() const
{
    VORLIN_Q(const ChartModelController);
    int first = 0, last = 0;
    if (orientation == Qt::Horizontal)
        q->columnRange(first, last);
    else
        q->rowRange(first, last);
    return first;
}

QModelIndex ChartModelControllerPrivate::indexX(int i) const
{
    VORLIN_Q(const ChartModelController);
    const int count = pointCount();
    if (!model || i < 0 || (count != -1 && i >= count))
        return QModelIndex();
    const qint64 position = qint64(firstPointIndex()) + i;
    if (position < 0 || position > INT_MAX)
        return QModelIndex();
    if (orientation == Qt::Horizontal)
        return model->index(q->axisXRow(), int(position), QModelIndex());
    return model->index(int(position), q->axisXColumn(), QModelIndex());
}

QModelIndex ChartModelControllerPrivate::indexY(int i) const
{
    VORLIN_Q(const ChartModelController);
    const int count = pointCount();
    if (!model || i < 0 || (count != -1 && i >= count))
        return QModelIndex();
    const qint64 position = qint64(firstPointIndex()) + i;
    if (position < 0 || position > INT_MAX)
        return QModelIndex();
    if (orientation == Qt::Horizontal)
        return model->index(q->axisYRow(), int(position), QModelIndex());
    return model->index(int(position), q->axisYColumn(), QModelIndex());
}

bool ChartModelControllerPrivate::isAxisXIndex(const QModelIndex &index) const
{
    VORLIN_Q(const ChartModelController);
    if (orientation == Qt::Vertical)
        return index.column() == q->axisXColumn();
    if (orientation == Qt::Horizontal)
        return index.row() == q->axisXRow();
    return false;
}

bool ChartModelControllerPrivate::isAxisYIndex(const QModelIndex &index) const
{
    VORLIN_Q(const ChartModelController);
    if (orientation == Qt::Vertical)
        return index.column() == q->axisYColumn();
    if (orientation == Qt::Horizontal)
        return index.row() == q->axisYRow();
    return false;
}

void ChartModelControllerPrivate::insertModelPoint(
        int pointIndex, const QModelIndex &argumentIndex, const QModelIndex &valueIndex)
{
    if (!model || !series || !series->data())
        return;
    const QString text = model->data(argumentIndex, Qt::DisplayRole).toString();
    const double value = model->data(valueIndex, Qt::DisplayRole).toDouble();
    series->data()->insertPoint(pointIndex, ChartDataPoint(0, value, text));
}

void ChartModelControllerPrivate::insertLines(int start, int finish)
{
    if (!model || !series || !series->data() || finish < start)
        return;
    ChartDataTablePrivate *table = series->data();
    // A range that follows the model has already shrunk or grown with it: it limits nothing.
    const bool ranged = hasRange();
    const int first = ranged ? firstPointIndex() : 0;
    const int size = ranged ? pointCount() : -1;
    const bool limited = size != -1;
    qint64 n = qint64(finish) - start + 1;
    if (limited) {
        if (qint64(start) >= qint64(first) + size)
            return;
        n = qMin<qint64>(n, size);
    }
    const qint64 a = qMax(start, first);
    const qint64 b = qMin<qint64>(a + n - 1, lineCount() - 1);
    for (qint64 p = a; p <= b; ++p) {
        const int i = int(p - first);
        const QModelIndex x = indexX(i);
        const QModelIndex y = indexY(i);
        if (isUsable(x) && isUsable(y))
            insertModelPoint(i, x, y);
    }
    if (limited) {
        while (table->count() > qMax(0, size))
            table->remove(table->count() - 1);
    }
}

void ChartModelControllerPrivate::removeLines(int start, int finish)
{
    if (!model || !series || !series->data() || finish < start)
        return;
    ChartDataTablePrivate *table = series->data();
    const bool ranged = hasRange();
    const int first = ranged ? firstPointIndex() : 0;
    const int size = ranged ? pointCount() : -1;
    const bool limited = size != -1;
    if (limited && qint64(start) >= qint64(first) + size)
        return;
    const qint64 n = qMin<qint64>(qint64(finish) - start + 1, table->count());
    const qint64 a = qMax(start, first);
    const qint64 b = qMin<qint64>(a + n - 1, qint64(first) + table->count() - 1);
    for (qint64 p = b; p >= a; --p) {
        table->remove(int(p - first));
        if (series)
            series->internalUpdate(ChartObject::UpdateView);
    }
    if (!limited)
        return;
    const qint64 add = qMin<qint64>(qint64(lineCount()) - first - table->count(), qint64(size) - table->count());
    for (qint64 k = 0; k < add; ++k) {
        const int i = table->count();
        const QModelIndex x = indexX(i);
        const QModelIndex y = indexY(i);
        if (!isUsable(x) || !isUsable(y))
            break;
        insertModelPoint(i, x, y);
        if (table->count() <= i)
            break;
    }
}

void ChartModelControllerPrivate::lineChange(bool alongPoints, bool added, int start, int finish)
{
    VORLIN_Q(ChartModelController);
    if (alongPoints) {
        if (added)
            insertLines(start, finish);
        else
            removeLines(start, finish);
        return;
    }
    const int line = orientation == Qt::Horizontal ? qMax(q->axisXRow(), q->axisYRow())
                                                   : qMax(q->axisXColumn(), q->axisYColumn());
    if (start <= line)
        resetPoints();
}

void ChartModelControllerPrivate::modelUpdated(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    updatePoints(topLeft, bottomRight);
}

void ChartModelControllerPrivate::modelRowsAdded(const QModelIndex &parent, int start, int finish)
{
    Q_UNUSED(parent);
    lineChange(orientation != Qt::Horizontal, true, start, finish);
}

void ChartModelControllerPrivate::modelRowsRemoved(const QModelIndex &parent, int start, int finish)
{
    Q_UNUSED(parent);
    lineChange(orientation != Qt::Horizontal, false, start, finish);
}

void ChartModelControllerPrivate::modelColumnsAdded(const QModelIndex &parent, int start, int finish)
{
    Q_UNUSED(parent);
    lineChange(orientation == Qt::Horizontal, true, start, finish);
}

void ChartModelControllerPrivate::modelColumnsRemoved(const QModelIndex &parent, int start, int finish)
{
    Q_UNUSED(parent);
    lineChange(orientation == Qt::Horizontal, false, start, finish);
}

void ChartModelControllerPrivate::modelDestroyed()
{
    model = nullptr;
}

ChartModelController::ChartModelController(ChartModelControllerPrivate &d, QObject *parent)
    : QObject(parent), vln_d_ptr(&d)
{
    d.vln_q_ptr = this;
    d.series = qobject_cast<ChartSeries *>(parent);
}

ChartModelController::~ChartModelController()
{
    delete vln_d_ptr;
}

QAbstractItemModel *ChartModelController::model() const
{
    return vln_d_func()->model;
}

void ChartModelController::setModel(QAbstractItemModel *model)
{
    VORLIN_D(ChartModelController);
    if (!model)
        return;
    // A model that is replaced must no longer reach the points.
    if (d->model && d->model != model)
        QObject::disconnect(d->model, nullptr, d, nullptr);
    d->model = model;
    d->resetPoints();
    QObject::disconnect(model, nullptr, d, nullptr);
    connect(model, &QAbstractItemModel::dataChanged, d, &ChartModelControllerPrivate::modelUpdated);
    connect(model, &QAbstractItemModel::rowsInserted, d, &ChartModelControllerPrivate::modelRowsAdded);
    connect(model, &QAbstractItemModel::rowsRemoved, d, &ChartModelControllerPrivate::modelRowsRemoved);
    connect(model, &QAbstractItemModel::columnsInserted, d, &ChartModelControllerPrivate::modelColumnsAdded);
    connect(model, &QAbstractItemModel::columnsRemoved, d, &ChartModelControllerPrivate::modelColumnsRemoved);
    connect(model, &QObject::destroyed, d, &ChartModelControllerPrivate::modelDestroyed);
    // A reset model has new contents in every line.
    connect(model, &QAbstractItemModel::modelReset, d, &ChartModelControllerPrivate::resetPoints);
}

Qt::Orientation ChartModelController::orientation() const
{
    return Qt::Orientation(vln_d_func()->orientation);
}

void ChartModelController::setOrientation(Qt::Orientation orientation)
{
    VORLIN_D(ChartModelController);
    if (d->orientation == orientation)
        return;
    d->orientation = orientation;
    d->resetPoints();
}

int ChartModelController::axisXColumn() const
{
    const ChartModelControllerPrivate *d = vln_d_func();
    if (d->axisXColumn == -1 && d->model && d->model->columnCount(QModelIndex()) >= 1)
        return 0;
    return d->axisXColumn;
}

void ChartModelController::setAxisXColumn(int column)
{
    VORLIN_D(ChartModelController);
    if (d->axisXColumn == column)
        return;
    d->axisXColumn = column;
    d->resetPoints();
}

int ChartModelController::axisYColumn() const
{
    const ChartModelControllerPrivate *d = vln_d_func();
    if (d->axisYColumn == -1 && d->model && d->model->columnCount(QModelIndex()) >= 2)
        return 1;
    return d->axisYColumn;
}

void ChartModelController::setAxisYColumn(int column)
{
    VORLIN_D(ChartModelController);
    if (d->axisYColumn == column)
        return;
    d->axisYColumn = column;
    d->resetPoints();
}

int ChartModelController::axisXRow() const
{
    const ChartModelControllerPrivate *d = vln_d_func();
    if (d->axisXRow == -1 && d->model && d->model->rowCount(QModelIndex()) >= 1)
        return 0;
    return d->axisXRow;
}

void ChartModelController::setAxisXRow(int row)
{
    VORLIN_D(ChartModelController);
    if (d->axisXRow == row)
        return;
    d->axisXRow = row;
    d->resetPoints();
}

int ChartModelController::axisYRow() const
{
    const ChartModelControllerPrivate *d = vln_d_func();
    if (d->axisYRow == -1 && d->model && d->model->rowCount(QModelIndex()) >= 2)
        return 1;
    return d->axisYRow;
}

void ChartModelController::setAxisYRow(int row)
{
    VORLIN_D(ChartModelController);
    if (d->axisYRow == row)
        return;
    d->axisYRow = row;
    d->resetPoints();
}

void ChartModelController::rowRange(int &first, int &last) const
{
    const ChartModelControllerPrivate *d = vln_d_func();
    first = d->rowFirst;
    last = d->rowLast;
    if (first == INT_MIN && last == INT_MIN && d->model && d->model->rowCount(QModelIndex()) >= 1) {
        first = 0;
        last = d->model->rowCount(QModelIndex()) - 1;
    }
}

void ChartModelController::setRowRange(int first, int last)
{
    VORLIN_D(ChartModelController);
    if (d->rowFirst == first && d->rowLast == last)
        return;
    d->rowFirst = first;
    d->rowLast = last;
    d->resetPoints();
}

void ChartModelController::columnRange(int &first, int &last) const
{
    const ChartModelControllerPrivate *d = vln_d_func();
    first = d->columnFirst;
    last = d->columnLast;
    if (first == INT_MIN && last == INT_MIN && d->model && d->model->columnCount(QModelIndex()) >= 1) {
        first = 0;
        last = d->model->columnCount(QModelIndex()) - 1;
    }
}

void ChartModelController::setColumnRange(int first, int last)
{
    VORLIN_D(ChartModelController);
    if (d->columnFirst == first && d->columnLast == last)
        return;
    d->columnFirst = first;
    d->columnLast = last;
    d->resetPoints();
}

VORLIN_END_NAMESPACE
