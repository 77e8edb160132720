// Columns, grouping, sorting and row removal of a view.
#include "GridViewBase.h"
#include "GridViewBase_p.h"

#include <algorithm>

#include <QtCore/QCoreApplication>
#include <QtCore/QMap>
#include <QtCore/QMetaMethod>

#include <VorlinGrid/GridSelection.h>
#include <VorlinGrid/GridSummary.h>

#include "GridBase.h"
#include "GridColumn.h"
#include "GridColumnHeaderLayout.h"
#include "GridEventArgs.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"
#include "editors/GridEditorRepository.h"
#include "filter/GridSummary_p.h"

// Keeps the view's column list and the ordered subset of grouped columns, and turns column,
// sorting, grouping and row removal requests into calls on the model controller. A column index is
// a position in the column list, while the order on screen belongs to the header layout, so
// walking from column to column goes through getNextColumn and getPrevColumn instead of adding one
// to an index. Columns cache their index, and code that reorders or shortens the list has to reset
// those caches. The row removal calls all meet in removeModelIndexes, which sorts the rows by
// parent and hands each parent to removeModelRows for the event, the removal and the submit.
VORLIN_BEGIN_NAMESPACE

int GridViewBase::columnCount() const
{
    return int(vln_d_func()->columns.size());
}

GridColumnBase *GridViewBase::column(int index) const
{
    // An index outside the list, -1 included, gives null rather than an assertion, and callers
    // here rely on that.
    return vln_d_func()->columns.value(index);
}

void GridViewBase::addColumns()
{
    VORLIN_D(GridViewBase);
    GridModelController *controller = d->controller;
    if (!controller)
        return;
    GridViewBatch batch(this);
    const int count = controller->getModelColumnCount();
    bool added = false;
    for (int c = 0; c < count; ++c) {
        // Model columns that already have a view column are passed over, so a second call only
        // fills the gaps. The addColumn call stands to the left of the || so that it still runs
        // once added is true.
        if (!columnByModelColumn(c))
            added = addColumn(c) != nullptr || added;
    }
    if (added) {
        // New columns were appended at the end; this puts the list in model order. With columns
        // for model columns 2 and 0 and a new one for 1, the list becomes 0, 1, 2. Entries that
        // are not a GridColumn count as -1, so they go to the front and keep their order among
        // themselves.
        std::stable_sort(d->columns.begin(), d->columns.end(), [](GridColumnBase *a, GridColumnBase *b) {
            auto *x = qobject_cast<GridColumn *>(a);
            auto *y = qobject_cast<GridColumn *>(b);
            return (x ? x->modelColumn() : -1) < (y ? y->modelColumn() : -1);
        });
    }
    // The sort can have moved any of the columns, so every cached index is dropped.
    for (GridColumnBase *column : std::as_const(d->columns))
        column->resetIndexCache();
}

GridColumn *GridViewBase::addColumn(int modelColumn, const QString &caption)
{
    VORLIN_D(GridViewBase);
    QAbstractItemModel *m = model();
    // The model column must exist in the model now, and nothing is added while the view is being
    // destroyed.
    if (!d->controller || d->state.testFlag(Destroying) || !m || modelColumn < 0 || modelColumn >= m->columnCount())
        return nullptr;
    GridViewBatch batch(this);
    QString text = caption;
    // Through the binding, which keeps the text for the lookups by name that follow.
    GridModelDataBinding *binding = d->controller->getDataBinding(modelColumn);
    // An empty caption is replaced by the binding's column name, or by the model's header text
    // when there is no binding. If that is empty too, model column 3 becomes "Column 3".
    if (text.isEmpty())
        text = binding ? binding->columnName() : m->headerData(modelColumn, Qt::Horizontal, Qt::DisplayRole).toString();
    if (text.isEmpty())
        text = vln_gridViewText("Column %1").arg(modelColumn);
    GridColumnBase *created = createColumn(modelColumn, text);
    if (!created)
        return nullptr;
    created->setCaption(text);
    d->columns.append(created);
    // The application may delete a column it was handed; the view forgets it then.
    connect(created, &QObject::destroyed, this, [this, d, created](QObject *) {
        if (d->layout)
            d->layout->columnDestroying(created);
        // The position has to be read before the removal below, because it marks where the later
        // columns start to shift.
        const int at = int(d->columns.indexOf(created));
        d->columns.removeAll(created);
        d->groupColumns.removeAll(created);
        if (d->editedColumn == created)
            cancelEditing();
        // Each column behind the removed one has moved down by one. Losing column 1 of four turns
        // 2 and 3 into 1 and 2, so their cached indexes are stale; column 0 is left alone.
        for (int i = qMax(0, at); i < d->columns.size(); ++i)
            d->columns.at(i)->resetIndexCache();
        markColumnsChanged();
        if (!isDestroying())
            requestUpdateLayout(false);
    });
    // Runs after the append and the connect, so the column is already in the list and its deletion
    // is already watched.
    created->initialize();
    markColumnsChanged();
    // A created column of another class stays in the list, but the caller gets null for it.
    return qobject_cast<GridColumn *>(created);
}

GridColumn *GridViewBase::addColumn(const QString &name, const QString &caption)
{
    QAbstractItemModel *m = model();
    if (!m)
        return nullptr;
    // The name is compared with the model's header text, not with view captions. The first match
    // wins when several headers read the same, and no match adds nothing.
    for (int c = 0; c < m->columnCount(); ++c) {
        if (m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == name)
            return addColumn(c, caption);
    }
    return nullptr;
}

bool GridViewBase::removeColumn(int index)
{
    VORLIN_D(GridViewBase);
    if (index < 0 || index >= d->columns.size())
        return false;
    GridViewBatch batch(this);
    // The column leaves the list first, so the columns behind it can work out their new index
    // before anything else runs.
    GridColumnBase *column = d->columns.takeAt(index);
    for (int i = index; i < d->columns.size(); ++i)
        d->columns.at(i)->resetIndexCache();
    // Has to come before the delete: cancelEditing still passes the edited column on in its event
    // arguments.
    if (d->editedColumn == column)
        cancelEditing();
    // Without this, the delete below would run the destroyed handler from addColumn, and the
    // bookkeeping done here would be repeated from there.
    disconnect(column, &QObject::destroyed, this, nullptr);
    column->finalize();
    delete column;
    d->groupColumns.removeAll(column);
    markColumnsChanged();
    return true;
}

void GridViewBase::removeColumns()
{
    VORLIN_D(GridViewBase);
    if (d->columns.isEmpty())
        return;
    GridViewBatch batch(this);
    // Taken from the end, so no removal leaves later columns whose indexes need a reset.
    while (!d->columns.isEmpty())
        removeColumn(int(d->columns.size()) - 1);
}

GridColumn *GridViewBase::columnByModelColumn(int modelColumn) const
{
    for (GridColumnBase *c : vln_d_func()->columns) {
        GridColumn *column = qobject_cast<GridColumn *>(c);
        if (column && column->modelColumn() == modelColumn)
            return column;
    }
    return nullptr;
}

GridColumn *GridViewBase::getColumnByModelColumnName(const QString &name) const
{
    // Goes by the name held in the data binding, so a column without a binding is not found here
    // even if its caption matches.
    for (GridColumnBase *c : vln_d_func()->columns) {
        GridColumn *column = qobject_cast<GridColumn *>(c);
        if (column && column->dataBinding() && column->dataBinding()->columnName() == name)
            return column;
    }
    return nullptr;
}

GridColumn *GridViewBase::getColumnByDataBinding(const GridModelDataBinding *binding) const
{
    for (GridColumnBase *c : vln_d_func()->columns) {
        GridColumn *column = qobject_cast<GridColumn *>(c);
        // The test for a null binding matters: without it, null would match the first column that
        // has no binding.
        if (column && binding && column->dataBinding() == binding)
            return column;
    }
    return nullptr;
}

GridColumnBase *GridViewBase::getColumnByCaption(const QString &caption) const
{
    // Captions need not be unique; the first in list order is returned. Unlike the lookups above,
    // this one also finds columns that are not a GridColumn.
    for (GridColumnBase *c : vln_d_func()->columns) {
        if (c->caption() == caption)
            return c;
    }
    return nullptr;
}

int GridViewBase::getColumnIndex(const GridColumnBase *column) const
{
    // The cast only fits the list's element type; the column is not changed. Null and columns of
    // another view give -1.
    return int(vln_d_func()->columns.indexOf(const_cast<GridColumnBase *>(column)));
}

GridModelDataBinding *GridViewBase::getDataBinding(const GridColumnBase *column) const
{
    // Only a GridColumn carries a binding. For other columns, and for null, the result is null,
    // which the sorting and grouping methods below take as nothing to do.
    const GridColumn *c = qobject_cast<const GridColumn *>(column);
    return c ? c->dataBinding() : nullptr;
}

namespace {
GridColumnHeaderLayout *headerOf(const GridViewBase *view)
{
    return view->layout() ? view->layout()->columnHeaderLayout() : nullptr;
}
} // namespace

int GridViewBase::getFirstColumn() const
{
    // -1 stands for a place before the first column here, and for one after the last column in
    // getLastColumn.
    return getNextColumn(-1);
}

int GridViewBase::getLastColumn() const
{
    return getPrevColumn(-1);
}

int GridViewBase::getNextColumn(int columnIndex) const
{
    VORLIN_D(const GridViewBase);
    GridColumnHeaderLayout *l = headerOf(this);
    // Before the first layout pass the header has no order yet: the column list stands in.
    if (!l || l->orderedItems().isEmpty()) {
        // Starts right after the given index: -1 starts at 0 and 2 starts at 3. Hidden columns and
        // those that are not a GridColumn are skipped.
        for (int i = qMax(0, columnIndex + 1); i < d->columns.size(); ++i) {
            if (qobject_cast<GridColumn *>(d->columns.at(i)) && d->columns.at(i)->isVisible())
                return i;
        }
        return -1;
    }
    GridColumnBase *from = columnIndex >= 0 ? column(columnIndex) : nullptr;
    // An index that no longer names a column ends the walk. Passing the null on would mean "from
    // the start" to the header and jump back to its first column.
    if (columnIndex >= 0 && !from)
        return -1;
    GridColumnBase *c = l->nextVisibleColumn(from);
    // Bounds the walk, so a header order that runs in a circle cannot hang the view. Three columns
    // allow five further steps.
    int guard = int(d->columns.size()) + 2;
    while (c && (!qobject_cast<GridColumn *>(c) || !c->isVisible()) && guard-- > 0)
        c = l->nextVisibleColumn(c);
    return c ? getColumnIndex(c) : -1;
}

int GridViewBase::getPrevColumn(int columnIndex) const
{
    VORLIN_D(const GridViewBase);
    GridColumnHeaderLayout *l = headerOf(this);
    if (!l || l->orderedItems().isEmpty()) {
        // A negative index starts at the last column, other values just before the given one. With
        // four columns, -1 starts at 3 and 2 starts at 1; 0 starts at -1 and finds nothing.
        const int start = columnIndex < 0 ? int(d->columns.size()) - 1 : columnIndex - 1;
        for (int i = start; i >= 0; --i) {
            if (qobject_cast<GridColumn *>(d->columns.at(i)) && d->columns.at(i)->isVisible())
                return i;
        }
        return -1;
    }
    GridColumnBase *from = columnIndex >= 0 ? column(columnIndex) : nullptr;
    if (columnIndex >= 0 && !from)
        return -1;
    // The mirror of getNextColumn: a null start asks for the last visible column.
    GridColumnBase *c = l->previousVisibleColumn(from);
    int guard = int(d->columns.size()) + 2;
    while (c && (!qobject_cast<GridColumn *>(c) || !c->isVisible()) && guard-- > 0)
        c = l->previousVisibleColumn(c);
    return c ? getColumnIndex(c) : -1;
}

int GridViewBase::getVisualIndex(const GridColumnBase *column) const
{
    GridColumnHeaderLayout *l = headerOf(this);
    // The position is counted within the column's header parent. It is -1 before there is a layout
    // and for a column the header does not hold.
    return l && l->findItem(column) ? l->indexInParent(column) : -1;
}

void GridViewBase::setVisualIndex(GridColumnBase *column, int index)
{
    GridColumnHeaderLayout *l = headerOf(this);
    if (!l || !column || !l->findItem(column))
        return;
    GridViewBatch batch(this);
    // Read before the move, because columnMoved reports the position the column came from. A
    // negative target is raised to 0.
    const int old = l->indexInParent(column);
    l->moveColumn(column, qMax(0, index));
    markColumnsChanged();
    Q_EMIT columnMoved(column, old);
}

ItemPosition GridViewBase::getColumnFixedPosition(const GridColumnBase *column) const
{
    return column ? column->fixedPosition() : ItemPositionNone;
}

void GridViewBase::setColumnFixedPosition(GridColumnBase *column, ItemPosition position)
{
    // The qualified name calls the base version directly, so an override in a derived column class
    // would not run.
    if (column)
        column->GridColumnBase::setFixedPosition(position);
}

void GridViewBase::setColumnVisible(GridColumnBase *column, bool visible)
{
    VORLIN_D(GridViewBase);
    if (!column)
        return;
    GridViewBatch batch(this);
    if (d->layout)
        d->layout->columnVisibilityChanged(column, visible);
    markColumnsChanged();
    GridModelController *c = d->controller;
    if (!c)
        return;
    const int index = column->index();
    if (visible) {
        // Applies when no column had the focus, for example after the last visible one was hidden.
        // An existing column focus is left where it is.
        if (c->focusedColumnIndex() < 0)
            setCellFocus(c->focusedRowIndex(), index, Qt::NoModifier, 0);
        return;
    }
    // The value is posted if possible. When a handler or the model refuses, the editor is dropped
    // with its value, since it cannot stay open on a hidden column.
    if (d->editedColumn == column && !closeEditorInternal())
        hideEditor();
    if (c->focusedColumnIndex() == index) {
        // The focus must leave the hidden column. The header may still list it: on hiding column 0
        // of three, getFirstColumn can answer 0, and getNextColumn(0) then gives 1.
        int first = getFirstColumn();
        if (first == index)
            first = getNextColumn(index);
        // The header order is rebuilt with the batch; read the column list meanwhile.
        if (first < 0 || first == index) {
            first = -1;
            for (int i = 0; i < d->columns.size(); ++i) {
                if (i != index && d->columns.at(i)->isVisible() && qobject_cast<GridColumn *>(d->columns.at(i))) {
                    first = i;
                    break;
                }
            }
        }
        // When no other visible column was found, first is -1, which setCellFocus accepts as no
        // focused column.
        setCellFocus(c->focusedRowIndex(), first, Qt::NoModifier, 0);
    }
}

bool GridViewBase::isColumnVisible(const GridColumnBase *column) const
{
    return column && column->isVisible() && hasVisibleParent(column);
}

bool GridViewBase::hasVisibleParent(const GridColumnBase *column) const
{
    // Plain views have no parents in their header; banded ones have the band chain there.
    GridViewPrimitiveBase *root = layout();
    GridColumnHeaderLayout *l = root ? root->columnHeaderLayout() : nullptr;
    if (!l || !column)
        return true;
    // Climbs the chain of parents, and one hidden parent is enough to hide the column. With no
    // header the answer is true, so isColumnVisible then rests on the column's own flag.
    for (const GridColumnBase *p = l->parentColumn(column); p; p = l->parentColumn(p)) {
        if (!p->isVisible())
            return false;
    }
    return true;
}

bool GridViewBase::checkMove(const GridColumnBase *column) const
{
    const GridColumn *c = qobject_cast<const GridColumn *>(column);
    GridViewOptions *o = options();
    if (!c || !o || !c->isMovingEnabled())
        return false;
    // With this option on, even the only visible column may be moved, so the count below is not
    // needed.
    if (o->isLastColumnMovingEnabled())
        return true;
    // Counting stops at two, which is enough to know that another column stays behind.
    int visible = 0;
    for (int i = getFirstColumn(); i >= 0 && visible < 2; i = getNextColumn(i))
        ++visible;
    return visible > 1;
}

bool GridViewBase::checkRemove(const GridColumnBase *column) const
{
    const GridColumn *c = qobject_cast<const GridColumn *>(column);
    return c && c->isHidingEnabled() && options() && options()->isColumnHidingEnabled();
}

bool GridViewBase::checkGrouping(const GridColumnBase *column) const
{
    const GridColumn *c = qobject_cast<const GridColumn *>(column);
    return c && c->isGroupingEnabled() && options() && options()->isGroupingEnabled();
}

int GridViewBase::getColumnRowIndex(const GridColumnBase *) const
{
    return 0;
}

QFont GridViewBase::getColumnFont(const GridColumnBase *column) const
{
    const QFont own = column ? column->font() : QFont();
    const QFont option = options() ? options()->columnFont() : QFont();
    const QFont widget = grid() ? grid()->font() : QFont();
    // Each resolve fills only the attributes not set explicitly on the left font. A column that
    // sets just bold takes its size from the option font if that sets one, otherwise from the
    // widget.
    return own.resolve(option.resolve(widget));
}

QPen GridViewBase::getColumnPen(const GridColumnBase *column) const
{
    // A pen equal to a default QPen counts as not set and lets the model, then the options,
    // decide.
    if (column && column->pen() != QPen())
        return column->pen();
    const GridColumn *c = qobject_cast<const GridColumn *>(column);
    QAbstractItemModel *m = model();
    if (c && m && options() && options()->modelDecoration()) {
        const QVariant v = m->headerData(c->modelColumn(), Qt::Horizontal, Qt::ForegroundRole);
        QPen pen;
        // The stored type is tested before it is read. The foreground role may hold a pen, a
        // colour or a brush, and a colour or brush changes only that part of a default pen.
        if (v.canConvert<QPen>() && v.metaType().id() == QMetaType::QPen)
            pen = v.value<QPen>();
        else if (v.metaType().id() == QMetaType::QColor)
            pen.setColor(v.value<QColor>());
        else if (v.metaType().id() == QMetaType::QBrush)
            pen.setBrush(v.value<QBrush>());
        // A missing or unsupported header value leaves the pen at its default, and the options'
        // pen is used.
        if (pen != QPen())
            return pen;
    }
    return options() ? options()->columnPen() : QPen();
}

int GridViewBase::getColumnHeight(const GridColumnBase *) const
{
    return options() ? options()->columnHeight() : 0;
}

int GridViewBase::actualWidth() const
{
    GridViewPrimitiveBase *l = layout();
    return l ? l->boundedRect().width() : 0;
}

void GridViewBase::columnWidthChanged(GridColumnBase *) { }

void GridViewBase::textAlignmentChanged(GridColumnBase *column)
{
    if (auto *c = qobject_cast<GridColumn *>(column)) {
        // The repository was given the alignment when it was created, so a later change has to be
        // passed on to it.
        if (GridEditorRepository *r = c->editorRepository())
            r->setAlignment(c->textAlignment());
    }
    if (GridViewPrimitiveBase *l = layout())
        l->update();
}

void GridViewBase::editorRepositoryChanged(GridEditorRepository *)
{
    // Decimals, locale or display format enter the summary texts.
    if (GridModelController *c = modelController())
        vln_gridSummaryTouchTexts(c->summary());
}

namespace {

// The handlers that may write a summary cell's text: its own, and the value-to-text one its
// minimum and maximum go through.
bool writesSummaryText(const QMetaMethod &signal)
{
    // The three signals are looked up once, on the first call, and kept for the comparisons that
    // follow.
    static const QMetaMethod footer = QMetaMethod::fromSignal(&GridViewBase::summaryFooterTextChanging);
    static const QMetaMethod group = QMetaMethod::fromSignal(&GridViewBase::summaryGroupTextChanging);
    static const QMetaMethod valueToText = QMetaMethod::fromSignal(&GridViewBase::editorValueToText);
    return signal == footer || signal == group || signal == valueToText;
}

} // namespace

// Qt calls this for each new connection. Attaching one of these handlers can change what summary
// cells read although the data stayed the same; other signals are ignored.
void GridViewBase::connectNotify(const QMetaMethod &signal)
{
    GridModelController *c = writesSummaryText(signal) ? modelController() : nullptr;
    if (c)
        vln_gridSummaryTouchTexts(c->summary());
}

void GridViewBase::disconnectNotify(const QMetaMethod &signal)
{
    // Also reached from a destructor, with an invalid method when every connection goes at once.
    GridModelController *c = (!signal.isValid() || writesSummaryText(signal)) ? modelController() : nullptr;
    if (c)
        vln_gridSummaryTouchTexts(c->summary());
}

bool GridViewBase::isValueToTextHandled() const
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&GridViewBase::editorValueToText);
    return isSignalConnected(signal);
}

GridEditorRepository *GridViewBase::createEditorRepository(const GridColumn *column)
{
    if (!column)
        return nullptr;
    return vln_createEditorRepository(this, column, column->editorType(), column->dataBinding(),
                                      column->textAlignment());
}

// Grouping and sorting.

int GridViewBase::groupColumnCount() const
{
    return int(vln_d_func()->groupColumns.size());
}

GridColumnBase *GridViewBase::groupColumnByIndex(int level) const
{
    return vln_d_func()->groupColumns.value(level);
}

int GridViewBase::columnGroupIndex(const GridColumnBase *column) const
{
    // -1 means not grouped, the same value setColumnGroupIndex takes to ungroup a column.
    return int(vln_d_func()->groupColumns.indexOf(const_cast<GridColumnBase *>(column)));
}

void GridViewBase::columnRemovedFromGrouping(GridColumnBase *column)
{
    // Only the view's list changes; the controller's grouping is not touched from here.
    vln_d_func()->groupColumns.removeAll(column);
}

void GridViewBase::setColumnGroupIndex(GridColumnBase *column, int level, bool caseSensitive, bool localeAware)
{
    VORLIN_D(GridViewBase);
    if (!column)
        return;
    const int current = columnGroupIndex(column);
    if (level < -1)
        level = -1;
    // Also covers ungrouping a column that is not grouped, where both values are -1. Past this
    // line, level -1 means that current is a valid position, which removeAt below needs.
    if (level == current)
        return;
    {
        // Handlers see the level as requested, before it is limited to the list, and a handled
        // event leaves everything as it was.
        ColumnGroupArgs args(column, level);
        Q_EMIT startGrouping(&args);
        if (args.isHandled())
            return;
    }
    {
        GridViewBatch batch(this);
        int finalLevel = level;
        if (level == -1) {
            d->groupColumns.removeAt(current);
        } else if (current >= 0) {
            // A move does not lengthen the list, so the last valid level is size - 1. With three
            // grouped columns, asking for level 5 puts the column at 2.
            finalLevel = qMin(level, int(d->groupColumns.size()) - 1);
            if (finalLevel != current)
                d->groupColumns.move(current, finalLevel);
        } else {
            // A newly grouped column may also go behind the last one, so the limit is the size
            // itself. With two grouped columns, level 5 becomes 2.
            finalLevel = qMin(level, int(d->groupColumns.size()));
            d->groupColumns.insert(finalLevel, column);
        }
        // The controller gets the limited level, so its grouping and the list agree on the
        // position.
        changeGrouping(column, finalLevel, caseSensitive, localeAware);
        markColumnsChanged();
    }
    // Sent after the inner scope has closed the batch, not in the middle of the change.
    Q_EMIT groupingChanged();
}

void GridViewBase::changeGrouping(GridColumnBase *column, int level, bool caseSensitive, bool localeAware)
{
    GridModelController *c = modelController();
    GridModelDataBinding *binding = getDataBinding(column);
    if (!c || !binding)
        return;
    GridViewBatch batch(this);
    SortOrder order = SortNone;
    // Grouped rows need some order. One already set on the binding is kept, otherwise ascending is
    // used; ungrouping passes SortNone together with level -1.
    if (level != -1) {
        order = c->getSortOrder(binding);
        if (order == SortNone)
            order = SortAscending;
    }
    c->setGroupOrder(binding, level, order, caseSensitive, localeAware);
}

void GridViewBase::clearGrouping()
{
    VORLIN_D(GridViewBase);
    while (!d->groupColumns.isEmpty()) {
        GridColumnBase *first = d->groupColumns.first();
        auto *c = qobject_cast<GridColumn *>(first);
        const int before = int(d->groupColumns.size());
        // The first column is ungrouped each time and the rest move up. Going through
        // setColumnGroupIndex lets startGrouping handlers have their say for each column.
        setColumnGroupIndex(first, -1, c && c->sortCaseSensitivity(), c && c->isSortLocaleAware());
        // A handler that refuses the ungrouping would otherwise keep us here.
        if (d->groupColumns.size() == before)
            break;
    }
}

SortOrder GridViewBase::getColumnSortOrder(const GridColumnBase *column) const
{
    GridModelController *c = modelController();
    GridModelDataBinding *binding = getDataBinding(column);
    return c && binding ? c->getSortOrder(binding) : SortNone;
}

void GridViewBase::setColumnSortOrder(GridColumnBase *column, SortOrder order, bool caseSensitive, bool localeAware)
{
    GridModelController *c = modelController();
    GridModelDataBinding *binding = getDataBinding(column);
    // Asking for the order already in force ends here, without a signal, even when the case or
    // locale flag differs.
    if (!c || !binding || c->getSortOrder(binding) == order)
        return;
    {
        GridViewBatch batch(this);
        c->setSortOrder(binding, -1, order, caseSensitive, localeAware);
    }
    Q_EMIT sortingChanged();
}

void GridViewBase::clearSorting()
{
    GridModelController *c = modelController();
    if (!c)
        return;
    {
        GridViewBatch batch(this);
        c->clearSorting();
    }
    Q_EMIT sortingChanged();
}

// Row removal.

bool GridViewBase::removeRow(const GridRow &row)
{
    return removeRows(row, 1);
}

bool GridViewBase::removeRowByIndex(int rowIndex)
{
    return removeRows(getRow(rowIndex), 1);
}

bool GridViewBase::removeRowsByIndex(int rowIndex, int count)
{
    return removeRows(getRow(rowIndex), count);
}

bool GridViewBase::removeRows(const GridRow &row, int count)
{
    GridModelController *c = modelController();
    // Nothing is removed while a new row is being entered, as that row has to be finished or
    // dropped first.
    if (!c || c->isNewRowMode() || !row.isValid())
        return false;
    QList<QModelIndex> indexes;
    // Counted in 64 bits: a count near INT_MAX must not wrap.
    const int last = int(qMin(qint64(c->getGridRowCount()) - 1, qint64(row.rowIndex()) + qMax(0, count) - 1));
    // The range is cut at the last grid row: row 8 with count 5 in a grid of ten gives 8 and 9. A
    // count of 0 or less gives no rows, and removing nothing reports success.
    for (int i = row.rowIndex(); i <= last; ++i)
        indexes.append(c->getGridRow(i).modelIndex(0));
    return removeModelIndexes(indexes);
}

bool GridViewBase::removeSelectedRows()
{
    GridSelection *s = selection();
    // No selection object gives false, while an empty selection gives true because nothing was
    // refused.
    return s ? removeModelIndexes(s->selectedIndexes()) : false;
}

namespace {
// Identifies a parent index by value, so rows under the same parent share one map entry. For
// top-level rows the parent is the invalid index, with row -1, column -1, id 0 and no model, and
// they all meet under that one key.
struct ParentKey
{
    int row;
    int column;
    quintptr id;
    const QAbstractItemModel *model;
    bool operator<(const ParentKey &o) const
    {
        if (row != o.row)
            return row < o.row;
        if (column != o.column)
            return column < o.column;
        if (id != o.id)
            return id < o.id;
        // std::less orders unrelated pointers consistently, which a plain < does not promise.
        return std::less<const QAbstractItemModel *>()(model, o.model);
    }
};
} // namespace

bool GridViewBase::removeModelIndexes(const QList<QModelIndex> &indexes)
{
    QMap<ParentKey, QPair<QModelIndex, QList<int>>> byParent;
    for (const QModelIndex &index : indexes) {
        if (!index.isValid())
            continue;
        const QModelIndex parent = index.parent();
        const ParentKey key {parent.row(), parent.column(), parent.internalId(), parent.model()};
        auto &entry = byParent[key];
        entry.first = parent;
        // A selection can hold several cells of one row; the row is listed once.
        if (!entry.second.contains(index.row()))
            entry.second.append(index.row());
    }
    // Each parent is removed and submitted on its own. The first refusal stops the loop, and
    // parents submitted before it stay removed.
    for (auto it = byParent.begin(); it != byParent.end(); ++it) {
        if (!removeModelRows(it.value().first, it.value().second))
            return false;
    }
    return true;
}

bool GridViewBase::removeModelRows(const QModelIndex &parent, QList<int> &rows)
{
    GridModelController *c = modelController();
    QAbstractItemModel *m = model();
    if (!c || !m)
        return false;
    // The search for runs below depends on ascending order, as does std::unique, which drops only
    // neighbouring duplicates.
    std::sort(rows.begin(), rows.end());
    // A repeated number would remove a row outside the list.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty())
        return true;
    {
        // One event covers all rows of this parent, before anything is removed. A handled event
        // cancels them together.
        RowRemovingEventArgs args(this, rows);
        Q_EMIT rowRemoving(&args);
        if (args.isHandled())
            return false;
    }
    bool failed = false;
    {
        GridViewBatch batch(this);
        // Works from the highest row down, so a removal does not shift rows still to come. Rows 2,
        // 3, 4 and 7 become two calls: one row at 7, then three rows at 2.
        int end = int(rows.size()) - 1;
        while (end >= 0 && !failed) {
            int start = end;
            // Extends the run downwards while the row numbers stay consecutive, so neighbours go
            // in a single call.
            while (start > 0 && rows.at(start - 1) == rows.at(start) - 1)
                --start;
            if (!c->removeModelRows(parent, rows.at(start), end - start + 1))
                failed = true;
            end = start - 1;
        }
    }
    if (failed) {
        // Runs removed before the refusal are pending in the model: take them back.
        m->revert();
        raiseError(vln_gridViewText("Data Error"), vln_gridViewText("Can't remove row."));
        return false;
    }
    // One submit covers all the runs, once the batch has closed. A refusal is reported to the user
    // and returned as false.
    if (!c->submitData()) {
        raiseError(vln_gridViewText("Data Error"), vln_gridViewText("Can't submit row data to model."));
        return false;
    }
    return true;
}

VORLIN_END_NAMESPACE
