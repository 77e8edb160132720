#ifndef VORLIN_GRIDVIEWBASE_H
#define VORLIN_GRIDVIEWBASE_H

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QObject>
#include <QtCore/QPoint>

#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridLayoutSaveOptions.h>
#include <VorlinGrid/GridRow.h>
#include <VorlinGrid/GridViewOptionsAbstract.h>

QT_BEGIN_NAMESPACE
class QAction;
class QFocusEvent;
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
class GridColumn;
class GridColumnBase;
class GridEditor;
class GridEditorRepository;
class GridFilter;
class GridSelection;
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

    // Columns: the view owns them; the stand-in API the column issues build on.
    int columnCount() const;
    GridColumnBase *column(int index) const;
    virtual void addColumns();
    GridColumnBase *addColumn(int modelColumn, const QString &caption = QString());
    void removeColumn(int index);
    void removeColumns();
    GridColumn *columnByModelColumn(int modelColumn) const;
    virtual int getFirstColumn() const;

    virtual void raiseError(const QString &title, const QString &text);

    // Focus and navigation that the root primitive's keys reach.
    GridRow getRow(int rowIndex) const;
    int getRowCount() const;
    virtual bool setCellFocus(int rowIndex, int columnIndex, Qt::KeyboardModifiers modifiers, int reason);
    bool setFocusedRowIndex(int rowIndex, Qt::KeyboardModifiers modifiers, int reason);
    virtual void selectAll();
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

    // Editing hooks: the editing part of the view answers them; without it nothing edits.
    virtual bool isEditing() const;
    virtual bool checkActivationEditorPolicy(int reason) const;
    virtual bool showEditor(int reason);
    virtual bool closeEditor();
    virtual bool hideEditor();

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

public Q_SLOTS:
    void expandAll();
    void collapseAll();
    void zoomIn();
    void zoomOut();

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
    void applyChanges(GridModelController::ChangeFlags changes, GridViewState state);

    GridViewBasePrivate *vln_d_ptr;

private:
    friend class GridBase;
    friend class GridViewInterfaceImpl;
    friend class GridViewOptions;
    VORLIN_DECLARE_PRIVATE(GridViewBase)
    Q_DISABLE_COPY(GridViewBase)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GridViewBase::GridViewState)

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDVIEWBASE_H
