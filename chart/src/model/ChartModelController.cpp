/*
 * Feeds a chart series from an item model, where one line of cells supplies the arguments, another
 * the values, and each position along them is a point. In vertical orientation points run down the
 * rows, in horizontal orientation along the columns. Changed settings or a new model rebuild the
 * points through resetPoints(), while lines added or removed along the points alter the series'
 * table in place. Unset axis lines (-1) and unset ranges (INT_MIN at both ends) are resolved
 * against the model on each read, so they follow its current size.
 */
#include "ChartModelController.h"
#include "ChartModelController_p.h"
#include "data/ChartDataPoint.h"
#include "data/ChartDataTable_p.h"
#include "series/ChartSeries.h"

#include <QtCore/QAbstractItemModel>

VORLIN_BEGIN_NAMESPACE

ChartModelControllerPrivate::ChartModelControllerPrivate() = default;

ChartModelControllerPrivate::~ChartModelControllerPrivate() = default;

// An index the model could not supply has row and column -1 and fails here.
bool ChartModelControllerPrivate::isUsable(const QModelIndex &index)
{
    return index.model() && index.row() >= 0 && index.column() >= 0;
}

int ChartModelControllerPrivate::lineCount() const
{
    return modelLines(Qt::Orientation(orientation));
}

bool ChartModelControllerPrivate::hasRange() const
{
    // A range counts as unset when both ends are INT_MIN; one end set is enough to make it a
    // range.
    if (orientation == Qt::Horizontal)
        return !(columnFirst == INT_MIN && columnLast == INT_MIN);
    return !(rowFirst == INT_MIN && rowLast == INT_MIN);
}

int ChartModelControllerPrivate::modelLines(Qt::Orientation along) const
{
    if (!model)
        return 0;
    // The root index is passed, so the count covers top-level lines and not the children of tree
    // items.
    return along == Qt::Horizontal ? model->columnCount(QModelIndex()) : model->rowCount(QModelIndex());
}

// In a model with one column an unset value column stays -1, since 1 > 1 is false; the index built
// from it is then invalid and yields no point.
int ChartModelControllerPrivate::axisLine(int line, int fallback, Qt::Orientation along) const
{
    // An unset line takes the model's first or second one, as far as the model has it.
    return line == -1 && modelLines(along) > fallback ? fallback : line;
}

void ChartModelControllerPrivate::lineRange(
        int setFirst, int setLast, Qt::Orientation along, int &first, int &last) const
{
    first = setFirst;
    last = setLast;
    const int lines = modelLines(along);
    // An unset range covers the whole model, 0 to 9 for ten lines. With no lines both ends stay
    // INT_MIN, which the callers have to cope with.
    if (first == INT_MIN && last == INT_MIN && lines >= 1) {
        first = 0;
        last = lines - 1;
    }
}

void ChartModelControllerPrivate::setAndReset(int &field, int value)
{
    if (field == value)
        return;
    field = value;
    resetPoints();
}

// Both ends are stored before the single reset, so the points are never rebuilt from one new and
// one old end.
void ChartModelControllerPrivate::setRangeAndReset(int &fieldFirst, int &fieldLast, int first, int last)
{
    if (fieldFirst == first && fieldLast == last)
        return;
    fieldFirst = first;
    fieldLast = last;
    resetPoints();
}

void ChartModelControllerPrivate::pointRange(int &first, int &last) const
{
    VORLIN_Q(const ChartModelController);
    if (orientation == Qt::Horizontal)
        q->columnRange(first, last);
    else
        q->rowRange(first, last);
}

int ChartModelControllerPrivate::pointCount() const
{
    int first = 0, last = 0;
    pointRange(first, last);
    // Counted in 64 bits because the ends may lie as far apart as INT_MIN and INT_MAX, which would
    // overflow an int. Both ends are included: 2 to 5 gives 4.
    const qint64 size = qint64(last) - qint64(first) + 1;
    return int(qBound(qint64(INT_MIN), size, qint64(INT_MAX)));
}

int ChartModelControllerPrivate::firstPointIndex() const
{
    int first = 0, last = 0;
    pointRange(first, last);
    return first;
}

// Calls `visit` for each changed cell that belongs to a point, with the point's index, the cell,
// and whether the cell lies on the argument and on the value line; both flags are true if one line
// serves as both. Returns true if at least one call did.
bool ChartModelControllerPrivate::visitChangedPointCells(const QModelIndex &topLeft,
        const QModelIndex &bottomRight, const std::function<bool(int, const QModelIndex &, bool, bool)> &visit) const
{
    VORLIN_Q(const ChartModelController);
    if (!model || !topLeft.isValid())
        return false;
    const int first = firstPointIndex();
    const int count = pointCount();
    const bool vertical = orientation != Qt::Horizontal;
    const int xLine = vertical ? q->axisXColumn() : q->axisXRow();
    const int yLine = vertical ? q->axisYColumn() : q->axisYRow();
    bool changed = false;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
            const int line = vertical ? column : row;
            const int position = vertical ? row : column;
            if (line != xLine && line != yLine)
                continue;
            // Skips cells outside the range; a count of -1 lifts the upper limit. For a range of 2
            // to 5, position 4 passes and is reported as point 2.
            if (position < first || (count != -1 && position >= first + count))
                continue;
            // A point needs both its cells, so a change is passed on when the argument and the
            // value cell both exist.
            const QModelIndex xi = vertical ? model->index(row, xLine) : model->index(xLine, column);
            const QModelIndex yi = vertical ? model->index(row, yLine) : model->index(yLine, column);
            if (!xi.isValid() || !yi.isValid())
                continue;
            // `|=` runs the visitor for every matching cell; a short-circuiting || would stop
            // calling it after the first change.
            changed |= visit(position - first, topLeft.sibling(row, column), line == xLine, line == yLine);
        }
    }
    return changed;
}

QModelIndex ChartModelControllerPrivate::pointIndex(int i, bool axisX) const
{
    VORLIN_Q(const ChartModelController);
    const int count = pointCount();
    if (!model || i < 0 || (count != -1 && i >= count))
        return QModelIndex();
    // Added in 64 bits, since a large range start plus i may exceed an int.
    const qint64 position = qint64(firstPointIndex()) + i;
    // Also catches an empty model without a set range: its first line is INT_MIN and its count 1,
    // so point 0 gets this far with a negative position.
    if (position < 0 || position > INT_MAX)
        return QModelIndex();
    if (orientation == Qt::Horizontal)
        return model->index(axisX ? q->axisXRow() : q->axisYRow(), int(position), QModelIndex());
    return model->index(int(position), axisX ? q->axisXColumn() : q->axisYColumn(), QModelIndex());
}

QModelIndex ChartModelControllerPrivate::indexX(int i) const
{
    return pointIndex(i, true);
}

QModelIndex ChartModelControllerPrivate::indexY(int i) const
{
    return pointIndex(i, false);
}

// The argument and value lines are columns in vertical orientation and rows in horizontal
// orientation, so a different coordinate is compared in each.
bool ChartModelControllerPrivate::isAxisIndex(const QModelIndex &index, bool axisX) const
{
    VORLIN_Q(const ChartModelController);
    if (orientation == Qt::Vertical)
        return index.column() == (axisX ? q->axisXColumn() : q->axisYColumn());
    if (orientation == Qt::Horizontal)
        return index.row() == (axisX ? q->axisXRow() : q->axisYRow());
    return false;
}

bool ChartModelControllerPrivate::isAxisXIndex(const QModelIndex &index) const
{
    return isAxisIndex(index, true);
}

bool ChartModelControllerPrivate::isAxisYIndex(const QModelIndex &index) const
{
    return isAxisIndex(index, false);
}

void ChartModelControllerPrivate::insertModelPoint(
        int pointIndex, const QModelIndex &argumentIndex, const QModelIndex &valueIndex)
{
    if (!model || !series || !series->data())
        return;
    const QString text = model->data(argumentIndex, Qt::DisplayRole).toString();
    const double value = model->data(valueIndex, Qt::DisplayRole).toDouble();
    // The argument cell goes into the point as text; the numeric argument stays 0.
    series->data()->insertPoint(pointIndex, ChartDataPoint(0, value, text));
}

// True means that both cells were usable, not that the table grew, so removeLines() checks the
// count as well.
bool ChartModelControllerPrivate::insertLinePoint(int i)
{
    const QModelIndex x = indexX(i);
    const QModelIndex y = indexY(i);
    if (!isUsable(x) || !isUsable(y))
        return false;
    insertModelPoint(i, x, y);
    return true;
}

void ChartModelControllerPrivate::pointWindow(int &first, int &size) const
{
    // A range that follows the model has already shrunk or grown with it: it limits nothing.
    const bool ranged = hasRange();
    // A size of -1 tells the callers that no window applies.
    first = ranged ? firstPointIndex() : 0;
    size = ranged ? pointCount() : -1;
}

// Called after the model has grown. Each new line becomes a point at its place in the window, and
// what is pushed past the window's end is cut off.
void ChartModelControllerPrivate::insertLines(int start, int finish)
{
    if (!model || !series || !series->data() || finish < start)
        return;
    ChartDataTablePrivate *table = series->data();
    int first = 0, size = -1;
    pointWindow(first, size);
    const bool limited = size != -1;
    qint64 n = qint64(finish) - start + 1;
    if (limited) {
        // Lines added behind the window leave its points as they were.
        if (qint64(start) >= qint64(first) + size)
            return;
        n = qMin<qint64>(n, size);
    }
    const qint64 a = qMax(start, first);
    const qint64 b = qMin<qint64>(a + n - 1, lineCount() - 1);
    for (qint64 p = a; p <= b; ++p)
        insertLinePoint(int(p - first));
    if (limited) {
        // The bound is at least 0 because a reversed range has a negative size, which even an
        // empty table would exceed, so the loop would not end.
        while (table->count() > qMax(0, size))
            table->remove(table->count() - 1);
    }
}

// Called after the model has shrunk. Removes the points of the lost lines, then refills a limited
// window from the lines that moved up behind it.
void ChartModelControllerPrivate::removeLines(int start, int finish)
{
    if (!model || !series || !series->data() || finish < start)
        return;
    ChartDataTablePrivate *table = series->data();
    int first = 0, size = -1;
    pointWindow(first, size);
    const bool limited = size != -1;
    if (limited && qint64(start) >= qint64(first) + size)
        return;
    const qint64 n = qMin<qint64>(qint64(finish) - start + 1, table->count());
    const qint64 a = qMax(start, first);
    const qint64 b = qMin<qint64>(a + n - 1, qint64(first) + table->count() - 1);
    // Runs backwards, since each removal shifts the later points down and would spoil the indexes
    // still to come.
    for (qint64 p = b; p >= a; --p) {
        table->remove(int(p - first));
        if (series)
            series->internalUpdate(ChartObject::UpdateView);
    }
    if (!limited)
        return;
    // Adds no more than the model still has or the window lacks. If 2 of 4 points are left in a
    // range starting at 2 and the model has 8 lines, that is min(8 - 2 - 2, 4 - 2) = 2. A negative
    // result skips the loop.
    const qint64 add = qMin<qint64>(qint64(lineCount()) - first - table->count(), qint64(size) - table->count());
    for (qint64 k = 0; k < add; ++k) {
        const int i = table->count();
        // Stops as soon as a point cannot be read or the table did not grow, since further tries
        // would ask for the same point again.
        if (!insertLinePoint(i) || table->count() <= i)
            break;
    }
}

// Lines along the points add or remove points; lines across them can move the argument or value
// line itself, which calls for a rebuild.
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
    // With arguments in column 0 and values in column 1, a column inserted at 1 shifts or replaces
    // the values and forces a reset, while one inserted at 2 leaves both in place.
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
    // Rows hold the points unless the orientation is horizontal; the column handlers below use the
    // opposite test.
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
    // QObject sends destroyed() while the model is being torn down, so the pointer is dropped
    // without calling the model. Points already in the series stay.
    model = nullptr;
}

// Takes ownership of `d` although it comes by reference: the destructor deletes it, so it must
// have been created with new.
ChartModelController::ChartModelController(ChartModelControllerPrivate &d, QObject *parent)
    : QObject(parent), vln_d_ptr(&d)
{
    d.vln_q_ptr = this;
    // Null if the parent is not a series; inserting and removing points then does nothing.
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
    // Null is ignored, so the current model stays in place.
    if (!model)
        return;
    // A model that is replaced must no longer reach the points.
    if (d->model && d->model != model)
        QObject::disconnect(d->model, nullptr, d, nullptr);
    // Stored before the reset, because line counts and ranges are taken from this pointer.
    d->model = model;
    d->resetPoints();
    // Drops connections left from an earlier call with the same model; otherwise each signal would
    // arrive twice and an added line would insert its point twice.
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
    d->setAndReset(d->orientation, orientation);
}

int ChartModelController::axisXColumn() const
{
    const ChartModelControllerPrivate *d = vln_d_func();
    // Unset, this is column 0, and the value column is 1, provided the model has that many. The
    // two row getters use the same defaults for horizontal orientation.
    return d->axisLine(d->axisXColumn, 0, Qt::Horizontal);
}

void ChartModelController::setAxisXColumn(int column)
{
    VORLIN_D(ChartModelController);
    d->setAndReset(d->axisXColumn, column);
}

int ChartModelController::axisYColumn() const
{
    const ChartModelControllerPrivate *d = vln_d_func();
    return d->axisLine(d->axisYColumn, 1, Qt::Horizontal);
}

void ChartModelController::setAxisYColumn(int column)
{
    VORLIN_D(ChartModelController);
    d->setAndReset(d->axisYColumn, column);
}

int ChartModelController::axisXRow() const
{
    const ChartModelControllerPrivate *d = vln_d_func();
    return d->axisLine(d->axisXRow, 0, Qt::Vertical);
}

void ChartModelController::setAxisXRow(int row)
{
    VORLIN_D(ChartModelController);
    d->setAndReset(d->axisXRow, row);
}

int ChartModelController::axisYRow() const
{
    const ChartModelControllerPrivate *d = vln_d_func();
    return d->axisLine(d->axisYRow, 1, Qt::Vertical);
}

void ChartModelController::setAxisYRow(int row)
{
    VORLIN_D(ChartModelController);
    d->setAndReset(d->axisYRow, row);
}

void ChartModelController::rowRange(int &first, int &last) const
{
    const ChartModelControllerPrivate *d = vln_d_func();
    // Without a model, or with one that has no rows, an unset range comes back as INT_MIN in both
    // ends.
    d->lineRange(d->rowFirst, d->rowLast, Qt::Vertical, first, last);
}

void ChartModelController::setRowRange(int first, int last)
{
    VORLIN_D(ChartModelController);
    // Passing INT_MIN for both ends makes the range follow the model again; setColumnRange()
    // behaves alike.
    d->setRangeAndReset(d->rowFirst, d->rowLast, first, last);
}

void ChartModelController::columnRange(int &first, int &last) const
{
    const ChartModelControllerPrivate *d = vln_d_func();
    d->lineRange(d->columnFirst, d->columnLast, Qt::Horizontal, first, last);
}

void ChartModelController::setColumnRange(int first, int last)
{
    VORLIN_D(ChartModelController);
    d->setRangeAndReset(d->columnFirst, d->columnLast, first, last);
}

VORLIN_END_NAMESPACE
