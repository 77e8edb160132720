#ifndef VORLIN_GRIDMODELCONTROLLER_H
#define VORLIN_GRIDMODELCONTROLLER_H

#include <QtCore/QAbstractItemModel>
#include <QtCore/QList>
#include <QtCore/QObject>

#include <vector>

#include <VorlinGrid/GridRow.h>
#include <VorlinGrid/GridTypes.h>

QT_BEGIN_NAMESPACE
class QMimeData;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridCell;
class GridCellSelectionRange;
class GridFilter;
class GridModelControllerPrivate;
class GridModelDataBinding;
class GridPersistentRow;
class GridSelection;
class GridSortColumnRules;
class GridSummary;
class GridViewInterface;
class IXmlStreamReader;
class IXmlStreamWriter;
struct GridModelGroup;

// Stands between an item model and one grid view: binds columns, keeps the shown rows as
// ordered, filtered and grouped records, and applies all collected changes in one pass.
class VORLIN_GRID_EXPORT GridModelController : public QObject
{
    Q_OBJECT
public:
    enum ChangeFlag {
        ChangeSorting = 0x1,
        ChangeGrouping = 0x2,
        ChangeGroupRows = 0x4,
        ChangeData = 0x8,
        ChangeRefresh = 0x10,
        ChangeRows = 0x80
    };
    Q_DECLARE_FLAGS(ChangeFlags, ChangeFlag)

    explicit GridModelController(GridViewInterface *view);
    ~GridModelController() override;

    GridViewInterface *viewInterface() const;

    // Model and the apply pass.
    void setModel(QAbstractItemModel *model, const QModelIndex &parent = QModelIndex());
    QAbstractItemModel *model() const;
    QModelIndex parentIndex() const;
    void beginUpdate();
    void endUpdate();
    bool isDataUpdating() const;
    void applyChanges();
    void refresh();
    ChangeFlags changes() const;
    bool hasChanges() const;
    bool showWaitCursor() const;
    int getRecordCount() const;
    int getModelColumnCount() const;
    int getGridRowCount() const;
    void setGridRowCount(int count);
    int getPinnedGridRowAtBeginningCount() const;
    int getPinnedGridRowAtEndCount() const;
    ItemPosition defaultPinnedPosition() const;
    void setDefaultPinnedPosition(ItemPosition position);
    GridSortColumnRules *sortRules() const;
    GridSummary *summary() const;
    GridFilter *filter() const;
    GridFilter *relationFilter() const;
    GridFilter *findFilter() const;
    void clearFilters();

    // Sorting, pinned rows and tree depth.
    void setSortOrder(GridModelDataBinding *binding, int index, SortOrder order, bool caseSensitive = false,
                      bool localeAware = false);
    void setGroupOrder(GridModelDataBinding *binding, int index, SortOrder order, bool caseSensitive = false,
                       bool localeAware = false);
    void clearSorting();
    void clearGrouping();
    SortOrder getSortOrder(GridModelDataBinding *binding) const;
    SortOrder getGroupOrder(GridModelDataBinding *binding) const;
    int groupingDepth() const;
    ItemPosition indexPinnedPosition(const QModelIndex &index) const;
    void setIndexPinnedPosition(const QModelIndex &index, ItemPosition position);
    int treeDepth(const QModelIndex &index) const;
    int treeDepth(const GridRow &row, int column) const;
    bool isExpanded(const QModelIndex &index) const;
    bool isRowExpanded(const GridRow &row) const;

    // Grouping and expansion.
    int modelGroupCount() const;
    GridModelGroup *modelGroup(int position) const;
    const QList<GridModelGroup> &groups() const;
    bool hasGrouping() const;
    GridModelGroup *findGroup(int row, int &position) const;
    void saveGroupingState();
    void clearGroupingState();
    void setGroupExpandedState(const QVariant &value, int modelColumn, bool expanded);
    bool expandGroup(GridModelGroup *group, bool unused = false);
    bool collapseGroup(GridModelGroup *group, bool unused = false);
    void expandAllGroup();
    void collapseAllGroup();
    bool expand(const QModelIndex &index);
    bool collapse(const QModelIndex &index);
    bool expandRow(const GridRow &row);
    bool collapseRow(const GridRow &row);
    void expandToLevel(int level, const QModelIndex &parent);
    int ensureVisible(const QModelIndex &index);

    // Data bindings.
    GridModelDataBinding *getDataBinding(int column) const;
    GridModelDataBinding *getDataBindingByName(const QString &name) const;
    GridModelDataBinding *getDataBindingById(const QVariant &id) const;
    GridModelDataBinding *previewRowDataBinding() const;
    void insertDataBindings(int first, int count);
    void clearDataBindings();
    void destroyDataBinding(GridModelDataBinding *binding);

    // Rows.
    int getPureRowCount() const;
    GridRow getGridRow(int rowIndex) const;
    GridRow getGridRowByModelIndex(const QModelIndex &index) const;
    int findRowIndexByRecord(int record) const;
    int getRowIndexByPersistentRow(const GridPersistentRow *row) const;
    bool hasMoreSiblings(const GridRow &row) const;
    bool hasChildren(const GridRow &row) const;
    bool validateIndex(const QModelIndex &index) const;
    // validateIndex for rows 0..count-1 of parent at once: accepted[r] is 0 for a row that is
    // filtered out; left empty when every row passes.
    void validateRows(const QModelIndex &parent, int count, std::vector<char> &accepted) const;
    int findRecord(const QModelIndex &index) const;
    QModelIndex recordModelIndex(int record, int column) const;

    // Focus and selection.
    GridRow focusedRow() const;
    int focusedRowIndex() const;
    int focusedColumnIndex() const;
    bool isRowFocused(const GridRow &row) const;
    bool isCellFocused(const GridRow &row, int column) const;
    bool setFocusCell(const GridRow &row, int column);
    bool ensureFocus(bool toFirstRow);
    void selectRanges(const QList<GridCellSelectionRange> &ranges, SelectionOperators flags);
    void commitCurrentSelect();
    void clearSelect();
    GridSelection *selection() const;
    bool isCellSelected(const GridCell &cell) const;
    bool isRowSelected(const GridRow &row) const;
    bool isAllSelected() const;

    // Persistent rows.
    void clearPersistRows();
    void resetPersistRows();
    void removePersistentRows(const QModelIndex &parent, int first, int last);
    void updatePersistentRows(bool inserted, const QModelIndex &parent, int first, int last);
    void saveIndexes();
    void restoreIndexes();

    // Editing.
    bool getModelValue(const QModelIndex &index, Qt::ItemDataRole role, QVariant &value) const;
    bool getModelMultiValue(const QModelIndex &index, QModelRoleDataSpan &span) const;
    bool setModelValue(const QModelIndex &index, Qt::ItemDataRole role, const QVariant &value);
    bool insertModelRow(const QModelIndex &parent, int row);
    bool removeModelRows(const QModelIndex &parent, int row, int count);
    bool addNewRow(const QModelIndex &parent);
    void endAddRow(bool cancel);
    bool isNewRowMode() const;
    QModelIndex newRowModelIndex() const;
    bool submitData();
    bool isModified() const;
    EditStrategy editStrategy() const;
    void setEditStrategy(EditStrategy strategy);

    // Expanded groups as a part of the layout document.
    bool saveToXML(IXmlStreamWriter *writer);
    bool loadFromXML(IXmlStreamReader *reader);

    // Drag data.
    QMimeData *createMimeData(const QModelIndexList &indexes);
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const;
    QModelIndexList dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                 const QModelIndex &parent);

Q_SIGNALS:
    void aboutToBeSorted(bool &cancel);
    void sortCompleted();
    void sortProgress(int value);
    void aboutToBeFiltered(bool &cancel);
    void filterCompleted();
    void filterProgress(int value);
    void aboutToBeSummaryCalculated(bool &cancel);
    void summaryCompleted();
    void summaryProgress(int value);
    void aboutToBeChanged();
    void changed();

public Q_SLOTS:
    void modelHeaderDataChanged(Qt::Orientation orientation, int first, int last);
    void modelColumnsInserted(const QModelIndex &parent, int start, int end);
    void modelColumnsMoved(const QModelIndex &sourceParent, int sourceStart, int sourceEnd,
                           const QModelIndex &destinationParent, int destinationColumn);
    void modelColumnsRemoved(const QModelIndex &parent, int start, int end);
    void modelLayoutAboutToBeChanged();
    void modelLayoutChanged();
    void modelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void modelRowsAboutToBeInserted(const QModelIndex &parent, int start, int end);
    void modelRowsAboutToBeRemoved(const QModelIndex &parent, int start, int end);
    void modelRowsInserted(const QModelIndex &parent, int start, int end);
    void modelRowsRemoved(const QModelIndex &parent, int start, int end);
    void modelRowsAboutToBeMoved(const QModelIndex &sourceParent, int sourceStart, int sourceEnd,
                                 const QModelIndex &destinationParent, int destinationRow);
    void modelRowsMoved(const QModelIndex &sourceParent, int sourceStart, int sourceEnd,
                        const QModelIndex &destinationParent, int destinationRow);
    void modelAboutToBeReset();
    void modelReset();
    void modelDestroyed();

private:
    friend class GridPersistentRow;
    friend class GridModelRecords;
    friend class GridRow;
    friend class GridSummaryPrivate;
    friend class GridModelDataBinding;
    GridModelControllerPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(GridModelController)
    Q_DISABLE_COPY(GridModelController)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GridModelController::ChangeFlags)

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDMODELCONTROLLER_H
