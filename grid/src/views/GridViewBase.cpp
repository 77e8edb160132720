/*
 * Gathers what changed in a grid view as state flags and turns them into one layout pass when the
 * outermost update batch closes. Setters add a flag between beginUpdate() and endUpdate(). The
 * flags are then taken, together with the controller's own change flags, by applyChanges(), which
 * resets row heights, lays out, scrolls to the focus and emits the focus signals in that order.
 * The controller reaches the view through GridViewInterfaceImpl, which forwards its callbacks as
 * signals, column changes or layout requests. A view is usable between initialize() and
 * finalize(); outside that span the controller and layout are null, and most methods here test for
 * it.
 */
#include "GridViewBase.h"
#include "GridViewBase_p.h"
#include "GridCellPainting_p.h"

#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QScrollBar>

#include <VorlinGrid/GridCellSelectionRange.h>
#include <VorlinGrid/RelationEventArgs.h>

#include "GridBase.h"
#include "GridColumn.h"
#include "GridEventArgs.h"
#include "GridSQLSupport.h"
#include "GridViewOptions.h"
#include "GridTableViewPrimitive.h"
#include "GridViewPrimitiveBase.h"
#include "GridViewport.h"
#include "TreeGrid.h"
#include "primitives/GridFindPanelPrimitive.h"

VORLIN_BEGIN_NAMESPACE

namespace {
// Focus that follows the mouse never scrolls (GridEditor::MouseHover).
const int MouseHoverReason = 0x2000;
const double ZoomStep = 0.25;
const double ZoomMin = 0.25;
const double ZoomMax = 3.0;
} // namespace

GridViewBasePrivate::~GridViewBasePrivate() = default;

// Answers 0 while the view has no options, which is the case before initialize() has made them.
int GridViewBasePrivate::selectionPolicy() const
{
    return options ? int(options->selectionPolicy()) : 0;
}

// Goes through the view's virtual getFirstColumn(), so the column order of a derived view counts
// here too.
int GridViewBasePrivate::firstColumnIndex() const
{
    const GridViewBase *q = static_cast<const GridViewBase *>(vln_q_ptr);
    return q->getFirstColumn();
}

int GridViewBasePrivate::lastColumnIndex() const
{
    const GridViewBase *q = static_cast<const GridViewBase *>(vln_q_ptr);
    return q->getLastColumn();
}

void GridViewBasePrivate::selectRange(
        int startRow, int endRow, int startColumn, int endColumn, SelectionOperators flags)
{
    if (!controller)
        return;
    const GridCellSelectionRange range(
            controller, GridCell(controller, startRow, startColumn), GridCell(controller, endRow, endColumn));
    controller->selectRanges({range}, flags);
}

GridViewBase::GridViewBase(GridBase *grid) : GridViewBase(*new GridViewBasePrivate, grid) { }

// Takes ownership of d, which the destructor deletes. The controller, options and layout stay null
// until initialize(): createLayout() is virtual, and a call from this constructor would not reach
// the derived class.
GridViewBase::GridViewBase(GridViewBasePrivate &d, GridBase *grid) : QObject(grid), vln_d_ptr(&d)
{
    d.vln_q_ptr = this;
    d.grid = grid;
}

GridViewBase::~GridViewBase()
{
    VORLIN_D(GridViewBase);
    // An application may delete a view it was handed: take it off the grid and finalize it here.
    if (d->grid && d->grid->rootView() == this)
        d->grid->viewportControl()->setView(nullptr);
    // After destroyView() both pointers are already null and this is skipped. When the view is
    // deleted directly, finalize() runs from here as the base version, because the derived part of
    // the object is gone by now.
    if (d->controller || d->layout) {
        d->state |= Destroying;
        finalize();
    }
    // finalize() leaves the options alone, so options() still answers while the columns, layout
    // and controller are torn down.
    delete d->options;
    d->options = nullptr;
    delete d;
}

// Finalizes before the delete, while the object is still whole, so that a derived finalize() runs.
// Destroying is set first: it keeps the batches closed during the teardown from starting a layout
// pass.
void GridViewBase::destroyView(GridViewBase *view)
{
    if (!view)
        return;
    view->vln_d_func()->state |= Destroying;
    view->finalize();
    delete view;
}

bool GridViewBase::isDestroying() const
{
    return vln_d_func()->state.testFlag(Destroying);
}

GridBase *GridViewBase::grid() const
{
    return vln_d_func()->grid;
}
GridModelController *GridViewBase::modelController() const
{
    return vln_d_func()->controller;
}
QAbstractItemModel *GridViewBase::model() const
{
    return vln_d_func()->controller ? vln_d_func()->controller->model() : nullptr;
}
GridFilter *GridViewBase::filter() const
{
    return vln_d_func()->controller ? vln_d_func()->controller->filter() : nullptr;
}
GridViewOptions *GridViewBase::options() const
{
    return vln_d_func()->options;
}
GridViewPrimitiveBase *GridViewBase::layout() const
{
    return vln_d_func()->layout;
}
const QHash<int, QAction *> &GridViewBase::actions() const
{
    return vln_d_func()->actions;
}
QScrollBar *GridViewBase::verticalScrollBar() const
{
    return vln_d_func()->grid ? vln_d_func()->grid->verticalScrollBar() : nullptr;
}
QScrollBar *GridViewBase::horizontalScrollBar() const
{
    return vln_d_func()->grid ? vln_d_func()->grid->horizontalScrollBar() : nullptr;
}

// Must run after construction and before the view is used. The controller comes first because the
// later steps can ask for it, and d->layout is assigned before layout->initialize() so that the
// primitive already finds itself through layout().
void GridViewBase::initialize()
{
    VORLIN_D(GridViewBase);
    GridViewInterfaceImpl *bridge = new GridViewInterfaceImpl(this);
    d->controller = d->grid ? d->grid->createController(bridge) : new GridModelController(bridge);
    // A pass without change flags leaves the view's pending state alone (a caption the model
    // renamed inside the controller's own bracket): applied once the pass is over.
    connect(d->controller, &GridModelController::changed, this, [this, d] {
        // With a batch still open the flags stay where they are, and the endUpdate() that closes
        // it takes them.
        if (!d->state || d->state.testFlag(Destroying) || !d->controller || d->controller->isDataUpdating())
            return;
        // The flags are copied and cleared before the pass. A change requested by a slot during
        // the pass then lands in a fresh state instead of being wiped afterwards.
        const GridViewState taken = d->state;
        d->state = GridViewState();
        applyChanges(GridModelController::ChangeFlags(), taken);
    });
    d->selectionContext = new GridSelectionContext(d);
    d->options = new GridViewOptions(this);
    d->layout = createLayout();
    if (!d->layout)
        qWarning("GridViewBase::initialize: the view class made no root primitive");
    else
        d->layout->initialize(this);
    createActions();
}

// Takes the view apart in dependency order. The model goes first, while the columns, editor and
// layout that the controller's callbacks work on still exist; the controller goes last, since the
// others may refer to it.
void GridViewBase::finalize()
{
    VORLIN_D(GridViewBase);
    if (d->controller)
        setModel(nullptr, QModelIndex());
    if (d->activeEditor) {
        beginUpdate();
        cancelEditing();
        endUpdate();
    }
    delete d->editedRow;
    d->editedRow = nullptr;
    removeColumns();
    removeActions();
    delete d->selectionContext;
    d->selectionContext = nullptr;
    // The member is cleared before the delete, so code reached from the primitive's destructor
    // gets null from layout() and not a half-destroyed object. The controller below is handled the
    // same way.
    GridViewPrimitiveBase *layout = d->layout;
    d->layout = nullptr;
    delete layout;
    GridModelController *controller = d->controller;
    d->controller = nullptr;
    delete controller;
}

GridViewPrimitiveBase *GridViewBase::createLayout()
{
    return nullptr;
}

// Does nothing before initialize(). The batch joins the column removal, column creation and layout
// request that the controller's callbacks make into one pass at the end.
void GridViewBase::setModel(QAbstractItemModel *model, const QModelIndex &parent)
{
    VORLIN_D(GridViewBase);
    if (!d->controller)
        return;
    beginUpdate();
    // The batch closes even when the controller throws.
    struct Closer
    {
        GridViewBase *view;
        ~Closer() { view->endUpdate(); }
    } closer {this};
    d->controller->setModel(model, parent);
}

void GridViewBase::beginUpdate()
{
    if (GridModelController *c = vln_d_func()->controller)
        c->beginUpdate();
}

// Closes one level of the batch; the view's flags are applied once the controller reports no open
// level. If the controller has already called controllerChanged() while closing, the flags were
// taken there, and applyChanges() gets two empty sets and returns.
void GridViewBase::endUpdate()
{
    VORLIN_D(GridViewBase);
    if (!d->controller)
        return;
    d->controller->endUpdate();
    if (d->controller->isDataUpdating() || d->state.testFlag(Destroying))
        return;
    const GridViewState taken = d->state;
    d->state = GridViewState();
    applyChanges(GridModelController::ChangeFlags(), taken);
}

bool GridViewBase::isUpdating() const
{
    return vln_d_func()->controller && vln_d_func()->controller->isDataUpdating();
}

// Inside an open batch this just leaves flags behind, so three calls in one batch cost one pass.
// Outside a batch the pass runs before the call returns. With reset, the metrics are measured
// again as well.
void GridViewBase::requestUpdateLayout(bool reset)
{
    VORLIN_D(GridViewBase);
    if (d->state.testFlag(Destroying))
        return;
    beginUpdate();
    d->state |= LayoutChanged;
    if (reset)
        d->state |= LayoutReset;
    endUpdate();
}

// Sets the flag without starting a pass. The caller needs an open batch or a following
// requestUpdateLayout() for it to take effect promptly.
void GridViewBase::markColumnsChanged()
{
    vln_d_func()->state |= ColumnsChanged;
}

void GridViewBase::updateOptions(GridViewOptionsAbstract::Changes changes)
{
    VORLIN_D(GridViewBase);
    // What a style draws for an item may have changed with it.
    vln_gridForgetItemProbes();
    if (d->options)
        d->options->updateOptions(changes);
    if (d->layout) {
        if (GridFindPanelPrimitive *find = d->layout->findPanel())
            find->updateAppearance();
    }
    if (!d->state.testFlag(Destroying))
        requestUpdateLayout(true);
}

GridViewBase::GridViewState GridViewBase::state() const
{
    return vln_d_func()->state;
}
GridViewBase::GridViewState GridViewBase::applyingState() const
{
    return vln_d_func()->applyingState;
}

// Prepares the header from the pending flags but does not take them, so the applyChanges() that
// follows still sees them.
void GridViewBase::controllerChanging()
{
    VORLIN_D(GridViewBase);
    if (d->state.testFlag(Destroying) || !d->layout)
        return;
    if (d->state & (ColumnsChanged | LayoutReset))
        d->layout->invalidateColumnHeaderLayout(d->state.testFlag(ColumnsChanged));
    d->layout->update();
}

void GridViewBase::controllerChanged(GridModelController::ChangeFlags changes)
{
    VORLIN_D(GridViewBase);
    const GridViewState taken = d->state;
    d->state = GridViewState();
    applyChanges(changes, taken);
}

// Runs one pass for the controller's changes c and the view's flags s. The caller has already
// cleared d->state, so flags passed in here are not applied again by a later pass.
void GridViewBase::applyChanges(GridModelController::ChangeFlags c, GridViewState s)
{
    VORLIN_D(GridViewBase);
    GridViewPrimitiveBase *layout = d->layout;
    if (!layout || !d->controller || s.testFlag(Destroying))
        return;
    // RowsChanged alone does not call for a full layout: s = 0x2 gives pending = 0, and the rows
    // are just placed and updated. FocusChanged does count, so s = 0x20 takes the full branch.
    const GridViewState pending = s & ~GridViewState(RowsChanged);
    if (s.testFlag(LayoutReset))
        layout->updateMetrics();
    if (s & (ColumnsChanged | LayoutReset))
        layout->invalidateColumnHeaderLayout(s.testFlag(ColumnsChanged));
    else if (!c && !s)
        return;
    // Tested for equality on purpose: a refresh that arrives together with other changes has to go
    // through the steps below.
    if (c == GridModelController::ChangeRefresh) {
        layout->updateLayout();
        return;
    }
    // Published through applyingState() for the length of the pass, so that code called from here
    // can tell what is being applied. RowsChanged is added when the row items were reset.
    d->applyingState = s;
    if (c.testFlag(GridModelController::ChangeRows))
        layout->pruneSavedRowValues(false);
    if (c & (GridModelController::ChangeGroupRows | GridModelController::ChangeData)) {
        layout->resetRowItems();
        d->applyingState |= RowsChanged;
    }

    bool heightsReset = false;
    // The branches exclude one another so that the heights are reset at most once. A plain data
    // change resets them just in views whose rowHeightsFollowData() says so; elsewhere the known
    // heights stay valid and the cheaper pass below is enough.
    if (s.testFlag(ColumnsChanged)) {
        layout->resetRowHeights();
        heightsReset = true;
        Q_EMIT columnsUpdated();
    } else if (c.testFlag(GridModelController::ChangeGroupRows) || s.testFlag(LayoutChanged)) {
        layout->resetRowHeights();
        heightsReset = true;
    } else if (c.testFlag(GridModelController::ChangeData) && rowHeightsFollowData()) {
        layout->resetRowHeights();
        heightsReset = true;
    }

    // heightsReset is needed for a data change in a view whose heights follow the data: none of
    // the other terms covers that case, and rows of new heights need the full layout.
    const bool full = pending || (c & (GridModelController::ChangeGroupRows | GridModelController::ChangeRefresh))
            || heightsReset;

    bool focusMoved = false;
    // FocusChanged means the focus was moved explicitly and is final. Otherwise the controller
    // checks whether the focus still fits the changed rows and reports if it had to move it.
    if (s.testFlag(FocusChanged))
        focusMoved = true;
    else
        focusMoved = d->controller->ensureFocus(d->options ? d->options->keepFocusedRow() : true);

    // A focus that ensureFocus() corrected does not scroll, so a change of data does not make the
    // view jump. Without a selection context the reason counts as 0, which scrolls.
    const bool focusScrolls = focusMoved && s.testFlag(FocusChanged)
            && (d->selectionContext ? d->selectionContext->focusReason() : 0) != MouseHoverReason;
    bool columnShown = false;
    if (full) {
        // The rows of a table are placed once, after the scroll to a newly focused column:
        // placed at the old scroll they would be placed again for the new one. A column that
        // changed width moves cells inside rows that keep their rectangles: that pass is forced.
        const bool hold = dynamic_cast<GridTableViewPrimitive *>(layout) != nullptr;
        if (hold)
            layout->holdRows();
        layout->updateLayout();
        // The layout is compared again because updateLayout() may have led to code that replaced
        // it.
        if (hold && focusScrolls && d->controller && d->layout == layout) {
            const int c0 = d->reportedFocus.columnIndex();
            const int c1 = d->controller->focusedColumnIndex();
            if (c0 != c1) {
                showColumnOnScreen(c0, c1);
                // Remembered so that the focus step further down does not scroll to the same
                // column a second time.
                columnShown = true;
            }
        }
        // The scroll reaches the application's slots, which may have given the view another layout.
        if (hold && d->layout == layout)
            layout->releaseRows(s.testFlag(LayoutChanged));
        else if (!hold && s.testFlag(LayoutChanged))
            layout->layoutRows(true);
    } else {
        // No heights or columns changed here, so the rows are placed and refreshed without laying
        // out the rest of the view.
        layout->layoutRows();
        layout->updateRows();
    }

    if (focusMoved && d->controller) {
        // reportedFocus is the cell last announced to the application, so the signals carry true
        // old and new values. With (4, 2) reported and the focus now at (7, 2), focusRowChanged(4,
        // 7) is emitted and no column signal.
        int r0 = d->reportedFocus.rowIndex();
        int c0 = d->reportedFocus.columnIndex();
        const int r1 = d->controller->focusedRowIndex();
        const int c1 = d->controller->focusedColumnIndex();
        if (s.testFlag(FocusChanged)) {
            const bool scroll = focusScrolls;
            if (r0 != r1) {
                // Scrolling precedes the signal, so a slot that asks for the row's place finds it
                // on screen already.
                if (scroll)
                    showRowOnScreen(r0, r1);
                Q_EMIT focusRowChanged(r0, r1);
                r0 = r1;
            }
            if (c0 != c1) {
                if (scroll && !columnShown)
                    showColumnOnScreen(c0, c1);
                Q_EMIT focusColumnChanged(c0, c1);
                c0 = c1;
                layout->update();
            }
        } else {
            if (r0 != r1) {
                Q_EMIT focusRowChanged(r0, r1);
                r0 = r1;
            }
            if (c0 != c1) {
                Q_EMIT focusColumnChanged(c0, c1);
                c0 = c1;
                layout->update();
            }
        }
        // Becomes the old cell of the next comparison. r0 and c0 hold the new indexes by now, as
        // each was updated after its signal.
        d->reportedFocus = GridCell(d->controller, r0, c0);
        if (d->options && d->options->selectionPolicy() != GridViewOptions::NoSelection && d->selectionContext)
            d->selectionContext->updateSelection(r1, c1);
        // Read from d again rather than from the local pointer, because the slots of the signals
        // above may have changed the layout.
        if (d->layout)
            d->layout->updateFocusedGP();
    }
    d->applyingState = GridViewState();
}

bool GridViewBase::rowHeightsFollowData() const
{
    return false;
}

// The primary key is set before the layout hears of the column, so the layout meets a column that
// is already set up.
void GridViewBase::columnCreated(GridColumnBase *column)
{
    GridSQLSupport::setPrimaryKey(model(), column);
    if (GridViewPrimitiveBase *l = layout())
        l->columnCreated(column);
}

void GridViewBase::columnDestroying(GridColumnBase *column)
{
    if (GridViewPrimitiveBase *l = layout())
        l->columnDestroying(column);
}

// Empty in the base: applyChanges() calls it for a newly focused column, and a view that can
// scroll its columns overrides it.
void GridViewBase::showColumnOnScreen(int, int) { }

// Scrolls the rows so that a row shows whole: a row above the first one becomes the first, a row
// below the area becomes the last that fits.
void GridViewBase::showRowOnScreen(int, int row)
{
    GridViewPrimitiveBase *root = layout();
    // Orientation 2 runs the rows along the horizontal bar, which is why a row's extent is
    // measured as a width there and as a height otherwise.
    QScrollBar *bar = root && root->orientation() == 2 ? horizontalScrollBar() : verticalScrollBar();
    GridModelController *c = modelController();
    if (!root || !bar || !c || row < 0)
        return;
    // Pinned rows stay in place and need no scrolling. With 100 rows, 2 pinned at the beginning
    // and 1 at the end, rows 2 to 98 go on from here.
    const int pinned = c->getPinnedGridRowAtBeginningCount();
    if (row < pinned || row >= c->getGridRowCount() - c->getPinnedGridRowAtEndCount())
        return;
    // In this style the bar counts pixels, so row offsets and extents compare with its value
    // directly. Otherwise it counts ScrollUnitsPerRow for each row.
    if (options() && int(options()->scrollRowStyle()) == 1) {
        root->totalRowsExtent();
        const int top = root->rowOffset(row);
        const QRect r = root->scrollableRowsRect();
        const int extent = root->orientation() == 2 ? r.width() : r.height();
        const int own = root->rowExtent(getRow(row), false);
        // The bar moves by the least that shows the row. With top 950, own 40, extent 600 and the
        // bar at 200, the row ends at 990, past 800, so the bar goes to 390.
        if (top < bar->value())
            bar->setValue(top);
        else if (top + own > bar->value() + extent)
            bar->setValue(top + own - extent);
        return;
    }
    // The bar starts at the first row after the pinned ones, so their count is added here and
    // subtracted when a row is written back. With 2 pinned rows and the bar at 10 *
    // ScrollUnitsPerRow, the first row is 12.
    const int first = pinned + bar->value() / GridViewPrimitiveBase::ScrollUnitsPerRow;
    if (row < first) {
        bar->setValue((row - pinned) * GridViewPrimitiveBase::ScrollUnitsPerRow);
        return;
    }
    // Scroll so that the row ends inside the area: a page back from it gives the first row.
    int remaining = 0;
    const int top = root->pageRow(row, true, &remaining);
    // A block that does not fit whole is stepped over: the block after it comes first.
    int count = 1;
    const int blockStart = top < 0 ? top : root->recordStart(top, &count);
    // A negative remaining means the block at top is cut off. If top is 8 in a block that starts
    // at 7 with 3 rows, the first row shown becomes 10; with remaining at 0 or more it stays 8.
    // Without a page start the row itself comes first.
    const int firstShown = top < 0 ? row : (remaining < 0 ? blockStart + qMax(1, count) : top);
    // A first row that is not below the current one means the row already shows whole, and the bar
    // is left alone. qMin keeps the scroll from passing the target: if stepping over a block gives
    // 10 for row 9, row 9 comes first.
    if (firstShown > first)
        bar->setValue((qMin(firstShown, row) - pinned) * GridViewPrimitiveBase::ScrollUnitsPerRow);
}

// Offers the error to the application first; a slot that marks it handled suppresses the message
// box. The arguments live on the stack, so a slot must not keep the pointer. The box is modal and
// blocks until it is closed.
void GridViewBase::raiseError(const QString &title, const QString &text)
{
    ErrorEventArgs args(this, title, text);
    Q_EMIT error(&args);
    if (args.isHandled())
        return;
    QMessageBox::critical(grid(), title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void GridViewBase::focusInEvent(QFocusEvent *)
{
    if (GridViewPrimitiveBase *l = layout())
        l->updateRows();
}

void GridViewBase::focusOutEvent(QFocusEvent *)
{
    if (GridViewPrimitiveBase *l = layout())
        l->updateRows();
}

void GridViewBase::expandAll()
{
    if (GridModelController *c = modelController())
        c->expandAllGroup();
}

void GridViewBase::collapseAll()
{
    if (GridModelController *c = modelController())
        c->collapseAllGroup();
}

bool GridViewBase::print(QPrinter *printer)
{
    GridViewPrimitiveBase *root = layout();
    return printer && root && root->printArea(printer);
}

// Adapts print() to the preview's paintRequested signal, which has no use for a result.
void GridViewBase::printAreaRequested(QPrinter *printer)
{
    print(printer);
}

void GridViewBase::printPreview()
{
    // Declared before the dialog so that it outlives it: the dialog keeps a pointer to the printer
    // and asks for the pages again whenever the preview has to be rebuilt.
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintPreviewDialog dialog(&printer);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &GridViewBase::printAreaRequested);
    dialog.exec();
}

void GridViewBase::zoomIn()
{
    GridViewOptions *o = options();
    // The sum is clamped, so a factor of 2.9 goes to 3.0 and not to 3.15. zoomOut() does the same
    // at the lower end: 0.4 goes to 0.25.
    if (o && o->zoomEnabled())
        o->setZoomFactor(qMin(ZoomMax, o->zoomFactor() + ZoomStep));
}

void GridViewBase::zoomOut()
{
    GridViewOptions *o = options();
    if (o && o->zoomEnabled())
        o->setZoomFactor(qMax(ZoomMin, o->zoomFactor() - ZoomStep));
}

GridRow GridViewBase::getRow(int rowIndex) const
{
    GridModelController *c = modelController();
    return c ? c->getGridRow(rowIndex) : GridRow();
}

int GridViewBase::getRowCount() const
{
    GridModelController *c = modelController();
    return c ? c->getGridRowCount() : 0;
}

// The controller's callbacks.

void GridViewInterfaceImpl::controllerChanging()
{
    m_view->controllerChanging();
}

void GridViewInterfaceImpl::controllerChanged(GridModelController::ChangeFlags changes)
{
    m_view->controllerChanged(changes);
}

void GridViewInterfaceImpl::relationConnecting(RelationEventArgs *args)
{
    Q_EMIT m_view->relationConnecting(args);
}

void GridViewInterfaceImpl::groupExpanding(GridModelGroup *group, bool &allow)
{
    // allow is passed on by reference, so what a slot writes to it is what the controller reads
    // after the signal returns. groupCollapsing() works the same way.
    Q_EMIT m_view->groupExpanding(group, allow);
}

void GridViewInterfaceImpl::groupExpanded(GridModelGroup *group)
{
    Q_EMIT m_view->groupExpanded(group);
}

void GridViewInterfaceImpl::groupCollapsing(GridModelGroup *group, bool &allow)
{
    Q_EMIT m_view->groupCollapsing(group, allow);
}

void GridViewInterfaceImpl::groupCollapsed(GridModelGroup *group)
{
    Q_EMIT m_view->groupCollapsed(group);
}

void GridViewInterfaceImpl::filterActivated()
{
    Q_EMIT m_view->filterActivated();
}

void GridViewInterfaceImpl::filterDeactivated()
{
    Q_EMIT m_view->filterDeactivated();
}

void GridViewInterfaceImpl::selectionChanged(GridSelection *selection, GridSelection *previous)
{
    Q_EMIT m_view->selectionChanged(selection, previous);
}

GridModelDataBinding *GridViewInterfaceImpl::getColumnDataBinding(int columnIndex) const
{
    // columnIndex is a position in the view's column list, unlike the modelColumn of the caption
    // and text callbacks below. The cast gives null for a column of another class, which then has
    // no binding.
    GridColumn *column = qobject_cast<GridColumn *>(m_view->column(columnIndex));
    return column ? column->dataBinding() : nullptr;
}

int GridViewInterfaceImpl::getFirstColumnIndex() const
{
    return m_view->getFirstColumn();
}

QString GridViewInterfaceImpl::getColumnCaption(int modelColumn) const
{
    GridColumn *column = m_view->columnByModelColumn(modelColumn);
    return column ? column->caption() : QString();
}

QString GridViewInterfaceImpl::getColumnText(int modelColumn, const QVariant &value) const
{
    // Plain text until the column carries an editor repository that formats values.
    return m_view->columnByModelColumn(modelColumn) ? value.toString() : QString();
}

// Runs before the model is replaced. When the columns are to stay, nothing is touched.
void GridViewInterfaceImpl::modelChanging(bool removeColumns)
{
    if (!removeColumns)
        return;
    GridViewBasePrivate *d = m_view->vln_d_func();
    // The old cell belongs to the outgoing model, and the next pass must not compare the new focus
    // with it. The editor is then hidden before the columns go, since it works on a cell of one of
    // them.
    d->reportedFocus = GridCell();
    m_view->hideEditor();
    m_view->removeColumns();
}

void GridViewInterfaceImpl::modelChanged()
{
    if (m_view->isDestroying())
        return;
    if (m_view->options() && m_view->options()->autoCreateColumns())
        m_view->addColumns();
    // Asked again because addColumns() is virtual and may run other code. Under setModel() the
    // batch is still open, so this request just leaves its flag for the closing endUpdate().
    if (!m_view->isDestroying())
        m_view->requestUpdateLayout();
}

void GridViewInterfaceImpl::columnInserted(int modelColumn)
{
    m_view->addColumn(modelColumn);
}

void GridViewInterfaceImpl::dataBindingRemoved(GridModelDataBinding *binding)
{
    for (int i = 0; i < m_view->columnCount(); ++i) {
        GridColumn *column = qobject_cast<GridColumn *>(m_view->column(i));
        if (column && column->dataBinding() == binding) {
            // Returns at once, since the removal shifts the indexes the loop runs on. One call
            // therefore removes at most one column.
            m_view->removeColumn(i);
            return;
        }
    }
}

void GridViewInterfaceImpl::headerDataChanged(
        GridModelDataBinding *binding, Qt::Orientation orientation, const QVariant &value)
{
    if (orientation != Qt::Horizontal)
        return;
    // Unlike dataBindingRemoved(), this goes through the whole list, so several columns on the
    // same binding all get the new caption.
    for (int i = 0; i < m_view->columnCount(); ++i) {
        GridColumn *column = qobject_cast<GridColumn *>(m_view->column(i));
        if (column && column->dataBinding() == binding)
            column->setCaption(value.toString());
    }
}

int GridViewInterfaceImpl::keepGroupLevelExpanded() const
{
    // -1 stands in while there are no options; the controller is created before them in
    // initialize().
    return m_view->options() ? m_view->options()->keepGroupLevelExpanded() : -1;
}

bool GridViewInterfaceImpl::isDestroying() const
{
    return m_view->isDestroying();
}

bool GridViewInterfaceImpl::isTreeGrid() const
{
    return qobject_cast<TreeGrid *>(m_view->grid()) != nullptr;
}

bool GridViewInterfaceImpl::showWaitCursor() const
{
    return m_view->options() ? m_view->options()->showWaitCursor() : true;
}

VORLIN_END_NAMESPACE
