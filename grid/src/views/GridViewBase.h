#ifndef VORLIN_GRIDVIEWBASE_H
#define VORLIN_GRIDVIEWBASE_H

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtGui/QFont>
#include <QtGui/QPen>

#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridLayoutSaveOptions.h>
#include <VorlinGrid/GridRow.h>
#include <VorlinGrid/GridViewOptionsAbstract.h>

QT_BEGIN_NAMESPACE
class QAction;
class QFocusEvent;
class QMenu;
class QMimeData;
class QFont;
class QPen;
class QPrinter;
class QScrollBar;
class QStyleOptionViewItem;
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class CellClickEventArgs;
class ColumnClickEventArgs;
class ColumnFilterMenuArgs;
class ColumnGroupArgs;
class ColumnLinkEventArgs;
class ContextMenuEventArgs;
class DragArgs;
class DragDropArgs;
class EditorEventArgs;
class EditorLinkEventArgs;
class EditorValidationEventArgs;
class EditorValueToTextEventArgs;
class ErrorEventArgs;
class GridBase;
class GridCellSelectionRange;
class GridColumn;
class GridColumnBase;
class GridEditor;
class GridEditorRepository;
class GridFilter;
class GridSelection;
class GridSummaryCellPrimitive;
class GridViewBasePrivate;
class GridViewOptions;
class GridViewPrimitiveBase;
class IXmlStreamReader;
class IXmlStreamWriter;
class NewRowEventArgs;
class PreviewRowArgs;
class PreviewRowLinkEventArgs;
class RelationEventArgs;
class RowClickEventArgs;
class RowRemovingEventArgs;
class SummaryGroupTextEventArgs;
class SummaryTextEventArgs;
struct GridModelGroup;

// The abstract base of every grid view: owns the columns, options, data controller and root
// primitive of one view, batches updates and turns the controller's changes into one relayout.
class VORLIN_GRID_EXPORT GridViewBase : public QObject
{
    Q_OBJECT
public:
    enum GridViewStateFlag {
        ColumnsChanged = 0x1,
        RowsChanged = 0x2,
        LayoutChanged = 0x4,
        FocusChanged = 0x20,
        LayoutReset = 0x40,
        Destroying = 0x100
    };
    Q_DECLARE_FLAGS(GridViewState, GridViewStateFlag)

    // The built-in commands of every view, kept in actions().
    enum ActionKind {
        ExpandAllAction = 0,
        CollapseAllAction = 1,
        ClearSortingAction = 2,
        SortAscendingAction = 3,
        SortDescendingAction = 4,
        HideColumnAction = 5,
        GroupByColumnAction = 6,
        GroupByBoxAction = 7,
        FieldChooserAction = 8,
        FooterAction = 9,
        GroupFootersAction = 10,
        AlignmentAction = 11,
        AlignLeftAction = 12,
        AlignRightAction = 13,
        AlignCenterAction = 14,
        FilterAction = 15,
        FilterEditorAction = 16,
        FindPanelAction = 17,
        FindNextAction = 18,
        FindPreviousAction = 19,
        ZoomInAction = 20,
        ZoomOutAction = 21,
        RemoveRowAction = 22,
        BestFitAction = 23,
        CopyCellsAction = 24,
        PasteCellsAction = 25
    };
    Q_ENUM(ActionKind)

    ~GridViewBase() override;

    static void destroyView(GridViewBase *view);
    bool isDestroying() const;

    GridBase *grid() const;
    GridModelController *modelController() const;
    QAbstractItemModel *model() const;
    GridFilter *filter() const;
    GridViewOptions *options() const;
    GridViewPrimitiveBase *layout() const;
    const QHash<int, QAction *> &actions() const;
    QScrollBar *verticalScrollBar() const;
    QScrollBar *horizontalScrollBar() const;

    void setModel(QAbstractItemModel *model, const QModelIndex &parent = QModelIndex());

    virtual void beginUpdate();
    virtual void endUpdate();
    bool isUpdating() const;
    void requestUpdateLayout(bool reset = false);
    void markColumnsChanged();
    virtual void updateOptions(GridViewOptionsAbstract::Changes changes);
    void controllerChanging();
    void controllerChanged(GridModelController::ChangeFlags changes);
    GridViewState state() const;
    GridViewState applyingState() const;

    // Columns: the view owns them and deletes them itself.
    int columnCount() const;
    GridColumnBase *column(int index) const;
    int getColumnCount() const { return columnCount(); }
    GridColumnBase *getColumn(int index) const { return column(index); }
    virtual void addColumns();
    GridColumn *addColumn(int modelColumn, const QString &caption = QString());
    GridColumn *addColumn(const QString &name, const QString &caption);
    bool removeColumn(int index);
    void removeColumns();
    GridColumn *columnByModelColumn(int modelColumn) const;
    GridColumn *getColumnByModelColumn(int modelColumn) const { return columnByModelColumn(modelColumn); }
    GridColumn *getColumnByModelColumnName(const QString &name) const;
    GridColumn *getColumnByDataBinding(const GridModelDataBinding *binding) const;
    GridColumnBase *getColumnByCaption(const QString &caption) const;
    virtual int getColumnIndex(const GridColumnBase *column) const;
    GridModelDataBinding *getDataBinding(const GridColumnBase *column) const;
    // Navigation order: the visible columns as the header shows them; indexes into the column list.
    virtual int getFirstColumn() const;
    virtual int getLastColumn() const;
    virtual int getNextColumn(int columnIndex) const;
    virtual int getPrevColumn(int columnIndex) const;

    virtual int getVisualIndex(const GridColumnBase *column) const;
    virtual void setVisualIndex(GridColumnBase *column, int index);
    virtual ItemPosition getColumnFixedPosition(const GridColumnBase *column) const;
    virtual void setColumnFixedPosition(GridColumnBase *column, ItemPosition position);
    virtual void setColumnVisible(GridColumnBase *column, bool visible);
    bool isColumnVisible(const GridColumnBase *column) const;
    virtual bool hasVisibleParent(const GridColumnBase *column) const;
    virtual bool checkMove(const GridColumnBase *column) const;
    virtual bool checkRemove(const GridColumnBase *column) const;
    virtual bool checkGrouping(const GridColumnBase *column) const;
    virtual int getColumnRowIndex(const GridColumnBase *column) const;
    virtual QFont getColumnFont(const GridColumnBase *column) const;
    virtual QPen getColumnPen(const GridColumnBase *column) const;
    virtual int getColumnHeight(const GridColumnBase *column) const;
    int actualWidth() const;
    virtual void columnWidthChanged(GridColumnBase *column);
    // Hooks of columns and repositories.
    void textAlignmentChanged(GridColumnBase *column);
    virtual void editorRepositoryChanged(GridEditorRepository *repository);
    // Whether an application answers editorValueToText; without one the repositories' texts stand.
    bool isValueToTextHandled() const;
    // The repository for a column's cells, chosen by its editor type or its values; the caller owns it.
    GridEditorRepository *createEditorRepository(const GridColumn *column);

    // Grouping and sorting.
    int groupColumnCount() const;
    GridColumnBase *groupColumnByIndex(int level) const;
    int columnGroupIndex(const GridColumnBase *column) const;
    void setColumnGroupIndex(GridColumnBase *column, int level, bool caseSensitive, bool localeAware);
    void clearGrouping();
    SortOrder getColumnSortOrder(const GridColumnBase *column) const;
    void setColumnSortOrder(GridColumnBase *column, SortOrder order, bool caseSensitive, bool localeAware);
    int getColumnSortIndex(const GridColumnBase *) const { return -1; }
    void setColumnSortIndex(GridColumnBase *, int) { }
    void clearSorting();
    // Called by a column going away.
    void columnRemovedFromGrouping(GridColumnBase *column);

    virtual void raiseError(const QString &title, const QString &text);

    // Focus, navigation and selection; every focus change goes through setCellFocus.
    GridRow getRow(int rowIndex) const;
    GridRow getRow(const QModelIndex &index) const;
    int getRowCount() const;
    GridRow focusedRow() const;
    int focusedRowIndex() const;
    int focusedColumnIndex() const;
    virtual bool setCellFocus(int rowIndex, int columnIndex, Qt::KeyboardModifiers modifiers, int reason);
    bool setFocusedRowIndex(int rowIndex, Qt::KeyboardModifiers modifiers, int reason);
    bool setFocusedColumnIndex(int columnIndex, Qt::KeyboardModifiers modifiers, int reason);
    void updateFocusedGP();
    GridSelection *selection() const;
    void selectRange(int row1, int row2, int column1, int column2, SelectionOperators op);
    void selectRowRange(int first, int last, SelectionOperators op);
    void selectRow(int row, SelectionOperators op);
    void selectColumnRange(const GridRow &first, const GridRow &last, const QList<GridColumnBase *> &columns,
                           SelectionOperators op);
    void selectCurrentRanges(const QList<GridCellSelectionRange> &ranges, SelectionOperators op);
    virtual void selectAll();
    void deselectAll();
    bool scrollToRow(const GridRow &row, bool top);
    bool scrollToIndex(const QModelIndex &index, bool top);
    bool isRowShowing(const GridRow &row) const;
    virtual void navigateUp(Qt::KeyboardModifiers modifiers);
    virtual void navigateDown(Qt::KeyboardModifiers modifiers);
    virtual void navigateLeft(Qt::KeyboardModifiers modifiers);
    virtual void navigateRight(Qt::KeyboardModifiers modifiers);
    virtual void navigatePageUp(Qt::KeyboardModifiers modifiers);
    virtual void navigatePageDown(Qt::KeyboardModifiers modifiers);
    virtual void navigateTab(Qt::KeyboardModifiers modifiers);
    virtual void navigateBacktab(Qt::KeyboardModifiers modifiers);
    void doNavigatePrevRow(Qt::KeyboardModifiers modifiers);
    void doNavigateNextRow(Qt::KeyboardModifiers modifiers);
    void doNavigatePrevColumn(Qt::KeyboardModifiers modifiers);
    void doNavigateNextColumn(Qt::KeyboardModifiers modifiers);

    // Fills the style option of one cell from the options and the model's decoration roles.
    void initCellStyleOption(QStyleOptionViewItem &option, GridModelDataBinding *binding, const GridRow &row,
            int columnIndex, bool newRowItem, bool selected, bool enabled, bool hovered, const QRect &rect,
            Qt::Alignment defaultAlignment) const;

    // Editing in the view: one cell at a time, and the new row.
    // Virtual so that a view may stand in for the editing steps (tests do).
    virtual bool isEditing() const;
    GridEditor *activeEditor() const;
    bool isModified() const;
    virtual bool checkActivationEditorPolicy(int request) const;
    virtual bool showEditor(int request);
    // Virtual so that a view may watch the immediate posts of its editors.
    virtual bool postEditor();
    virtual bool closeEditor();
    virtual bool hideEditor();
    bool validateEditor();
    void resetEditor(GridColumn *column);
    bool showNewRowEditor();
    bool closeNewRowEditor();
    bool hideNewRowEditor();
    bool isNewRowEditing() const;
    // Set when an editor enters or leaves edit mode; every focus change and cell press clears it.
    bool isEditorToggled() const;
    void setEditorToggled(bool on);

    // Row removal: true when the rows were removed and submitted.
    bool removeRow(const GridRow &row);
    bool removeRowByIndex(int rowIndex);
    bool removeRowsByIndex(int rowIndex, int count);
    bool removeRows(const GridRow &row, int count);
    bool removeSelectedRows();
    bool removeModelIndexes(const QList<QModelIndex> &indexes);
    bool removeModelRows(const QModelIndex &parent, QList<int> &rows);

    bool isFieldChooserVisible() const;
    bool isFilterPanelVisible() const;
    bool isFindPanelVisible() const;

    // Clipboard.
    void addTextToMimeData(QMimeData *mimeData, const QList<QModelIndex> &indexes);

    // Menus and actions.
    void createActions();
    void setActionIcons();
    void removeActions();
    QMenu *createSummaryContextMenu(QHash<int, QAction *> &actions) const;
    // The footer or group summary cell at a point of the grid's viewport, or null.
    GridSummaryCellPrimitive *summaryCellAt(const QPoint &pos) const;
    // The summary menu for one cell: its own type checked, the types its column's binding supports
    // enabled ("None" always). The caller owns the menu.
    QMenu *prepareSummaryContextMenu(GridSummaryCellPrimitive *cell, QHash<int, QAction *> &actions) const;
    void showSummaryContextMenu(const QPoint &pos);
    // Choose a cell's summary without a menu; a null cell does nothing.
    void summaryNone(GridSummaryCellPrimitive *cell);
    void summarySum(GridSummaryCellPrimitive *cell);
    void summaryMin(GridSummaryCellPrimitive *cell);
    void summaryMax(GridSummaryCellPrimitive *cell);
    void summaryCount(GridSummaryCellPrimitive *cell);
    void summaryAvg(GridSummaryCellPrimitive *cell);
    // Builds the column menu for a point and sets its entries; the caller owns the menu and
    // must call forgetContextMenu() when done with it.
    QMenu *prepareContextMenu(const QPoint &pos);
    void forgetContextMenu();

    // The layout document: the whole of it, the column (and band) part, one column, the
    // attributes every column and band shares, and the options part.
    bool saveToXML(IXmlStreamWriter *writer, GridLayoutSaveOptions::SaveOptions options);
    bool loadFromXML(IXmlStreamReader *reader);
    virtual bool saveLayoutToXML(IXmlStreamWriter *writer, GridLayoutSaveOptions::SaveOptions options);
    virtual bool loadLayoutFromXML(IXmlStreamReader *reader);
    virtual bool saveTableColumnLayout(const GridColumn *column, IXmlStreamWriter *writer);
    virtual bool loadTableColumnLayout(GridColumn *column, IXmlStreamReader *reader);
    bool saveColumnBaseLayout(const GridColumnBase *column, IXmlStreamWriter *writer);
    bool loadColumnBaseLayout(GridColumnBase *column, IXmlStreamReader *reader);
    bool saveMiscToXML(IXmlStreamWriter *writer, GridLayoutSaveOptions::SaveOptions options);
    bool loadMiscFromXML(IXmlStreamReader *reader);

    virtual void focusInEvent(QFocusEvent *event);
    virtual void focusOutEvent(QFocusEvent *event);

Q_SIGNALS:
    void columnClicked(ColumnClickEventArgs *args);
    void rowClicked(RowClickEventArgs *args);
    void rowDblClicked(RowClickEventArgs *args);
    void cellClicked(CellClickEventArgs *args);
    void cellDblClicked(CellClickEventArgs *args);
    void summaryCalculated();
    void contextMenu(ContextMenuEventArgs *args);
    void error(ErrorEventArgs *args);
    void columnsUpdated();
    void columnMoved(const GridColumnBase *column, int fromVisualIndex);
    void columnVisibleChanged(GridColumnBase *column, bool visible);
    void groupExpanding(GridModelGroup *group, bool &allow);
    void groupExpanded(GridModelGroup *group);
    void groupCollapsing(GridModelGroup *group, bool &allow);
    void groupCollapsed(GridModelGroup *group);
    void rowRemoving(RowRemovingEventArgs *args);
    void filterActivated();
    void filterDeactivated();
    void columnFilterMenuUpdating(ColumnFilterMenuArgs *args);
    void columnFilterMenuUpdated(ColumnFilterMenuArgs *args);
    void focusRowChanged(int oldRowIndex, int rowIndex);
    void focusColumnChanged(int oldColumnIndex, int columnIndex);
    void editorRepositoryCreated(const GridColumn *column, GridEditorRepository *repository);
    void editorCreated(GridEditor *editor);
    void editorDestroying(GridEditor *editor);
    void editorModifying(GridEditor *editor);
    void editorEditModeChanged(GridEditor *editor);
    void editorUpdated(GridEditor *editor);
    void editorStarting(EditorEventArgs *args);
    void editorStarted(EditorEventArgs *args);
    void editorStoping(EditorEventArgs *args);
    void editorStoped(EditorEventArgs *args);
    void editorValidating(EditorValidationEventArgs *args);
    void editorPosting(EditorEventArgs *args);
    void editorPosted(EditorEventArgs *args);
    void editorValueToText(EditorValueToTextEventArgs *args);
    void relationConnecting(RelationEventArgs *args);
    void startDragDrop(DragArgs *args);
    void endDragDrop(DragArgs *args);
    void checkDragDrop(DragDropArgs *args);
    void dragDrop(DragDropArgs *args);
    void newRowEditorClicked(NewRowEventArgs *args);
    void startGrouping(ColumnGroupArgs *args);
    void groupingChanged();
    void sortingChanged();
    void selectionChanged(GridSelection *selection, GridSelection *oldSelection);
    void zoomChanged(int value);
    void summaryFooterTextChanging(SummaryTextEventArgs *args);
    void summaryGroupTextChanging(SummaryGroupTextEventArgs *args);
    void previewLinkActivated(PreviewRowLinkEventArgs *args);
    void columnLinkActivated(ColumnLinkEventArgs *args);
    void editorLinkActivated(EditorLinkEventArgs *args);
    void previewRowChanged(PreviewRowArgs *args);

public:
    // Prints the view on the printer, page by page; false when nothing could be printed.
    bool print(QPrinter *printer);

public Q_SLOTS:
    // Panels and dialogs of the view.
    void showFieldChooser();
    void hideFieldChooser();
    void showFilterPanel();
    void hideFilterPanel();
    void showFindPanel(bool filterActive = false);
    void hideFindPanel(bool cancel = false);
    void findNext();
    void findPrevious();
    void find(const QString &text, Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive, bool filter = false);
    void findClear();
    void showFilterDialog(int columnIndex);
    void executeFilterDialog();
    void destroyFilterDialog();
    void showFilterEditor();
    void printAreaRequested(QPrinter *printer);
    // A modal print preview of the view in screen resolution.
    void printPreview();
    void expandAll();
    void collapseAll();
    void zoomIn();
    void zoomOut();
    void copy();
    void paste();
    void showContextMenu(const QPoint &pos);
    void bestFit(int mode);
    void bestFit();

private Q_SLOTS:
    void sortAscending();
    void sortDescending();
    void sortNone();
    void alignLeftAct();
    void alignRightAct();
    void alignCenterAct();
    void showHideFooter();
    void showHideGroupFooters();
    void hideColumn();
    void groupByColumn();
    void groupByBox();
    void slot_removeRow();

protected:
    GridViewBase(GridViewBasePrivate &d, GridBase *grid);
    explicit GridViewBase(GridBase *grid);

    virtual void initialize();
    virtual void finalize();
    // Every concrete view returns its root primitive here; the base has none.
    virtual GridViewPrimitiveBase *createLayout();
    virtual GridColumnBase *createColumn(int modelColumn, const QString &caption) = 0;
    virtual void columnCreated(GridColumnBase *column);
    virtual void columnDestroying(GridColumnBase *column);
    virtual void showColumnOnScreen(int oldColumn, int column);
    virtual void showRowOnScreen(int oldRow, int row);
    // Whether row heights depend on the data, so that a data change needs a full relayout.
    virtual bool rowHeightsFollowData() const;
    virtual void changeGrouping(GridColumnBase *column, int level, bool caseSensitive, bool localeAware);
    bool showEditorInternal(int request);
    bool closeEditorInternal();
    void cancelEditing();
    void applyChanges(GridModelController::ChangeFlags changes, GridViewState state);
    // Summary cells keep their texts; a handler connected or gone may write them otherwise.
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

    GridViewBasePrivate *vln_d_ptr;

private:
    void navigateTabStep(Qt::KeyboardModifiers modifiers, bool forward);
    friend class GridBase;
    friend class GridColumnBase;
    friend class GridFindPanelPrimitive;
    friend class GridViewInterfaceImpl;
    friend class GridViewOptions;
    VORLIN_DECLARE_PRIVATE(GridViewBase)
    Q_DISABLE_COPY(GridViewBase)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GridViewBase::GridViewState)

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDVIEWBASE_H
