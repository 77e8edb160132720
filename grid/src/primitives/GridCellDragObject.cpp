/*
 * Drags the selected rows or cells of a grid view as MIME data, and checks and carries out drops
 * onto that view. A drag started here goes through initialize, prepare and beginEvent, which
 * blocks in QDrag::exec; a drag from elsewhere brings its data through setExternalMimeData and
 * leaves m_native false. During the drag the row and cell checks store the drop parent, row and
 * column, ask checkDrop and place the arrows, and acceptEvent later reads those same three fields.
 * Handlers of the view's signals may delete this object, so a guarded pointer is tested after the
 * signals.
 */
#include "GridCellDragObject.h"

#include <algorithm>

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsDropShadowEffect>

#include <VorlinBase/DPIHelper.h>
#include <VorlinGrid/Effects.h>
#include <VorlinGrid/GraphicControl.h>
#include <VorlinGrid/GridIndexList.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridSelection.h>

#include "primitives/GridRowsViewLayout_p.h"
#include "views/GridBase.h"
#include "views/GridEventArgs.h"
#include "views/GridTreeViewOptions.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"
#include "views/GridViewPrimitiveBase.h"
#include "views/GridViewport.h"
#include "views/TreeGrid.h"

VORLIN_BEGIN_NAMESPACE

namespace {
GraphicControl *viewportOf(GridViewBase *view)
{
    GridBase *grid = view ? view->grid() : nullptr;
    return grid ? grid->viewportControl() : nullptr;
}

bool rowSelectionPolicy(const GridViewOptions *o)
{
    return o
            && (o->selectionPolicy() == GridViewOptions::RowSelection
                    || o->selectionPolicy() == GridViewOptions::MultiRowSelection);
}

// A run of neighbouring rows of one parent, kept on its rows while the model changes.
struct RowRun
{
    QPersistentModelIndex first;
    int count;
};

// Sorting by parent and then row puts neighbours side by side; a run then grows while the next row
// equals start + count. Rows 2, 3, 4 and 7 of one parent give the runs (2, 3) and (7, 1). A row
// listed twice would break the chain and start a new run, so the input should hold each row once.
QList<RowRun> rowRuns(const QList<QModelIndex> &rows)
{
    QList<QModelIndex> sorted = rows;
    std::sort(sorted.begin(), sorted.end(), [](const QModelIndex &a, const QModelIndex &b) {
        // This order just brings rows of the same parent together; the parents themselves need not
        // come in their visual order.
        if (a.parent() != b.parent())
            return a.parent() < b.parent();
        return a.row() < b.row();
    });
    QList<RowRun> runs;
    QModelIndex start;
    int count = 0;
    for (const QModelIndex &index : std::as_const(sorted)) {
        if (start.isValid() && index.parent() == start.parent() && index.row() == start.row() + count) {
            ++count;
            continue;
        }
        if (start.isValid())
            runs.append({QPersistentModelIndex(start), count});
        start = index;
        count = 1;
    }
    if (start.isValid())
        runs.append({QPersistentModelIndex(start), count});
    return runs;
}
} // namespace

GridCellDragObject::GridCellDragObject(GridViewBase *view, GraphicPrimitive *source, const QPoint &startPoint)
    : GridNativeDragObject(viewportOf(view), source), m_view(view), m_startPoint(startPoint)
{
    GridViewOptions *o = view ? view->options() : nullptr;
    if (o)
        setSupportedDropActions(o->supportedDropActions());
    QWidget *grid = view ? view->grid() : nullptr;
    // The slots are addressed by the Arrow enum, so this table has to keep the enum's order:
    // EndArrow, StartArrow, BelowArrow, AboveArrow.
    static const int directions[4] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        m_arrows[i] = new ColumnArrowWidget(grid, QColor(Qt::red), directions[i]);
        m_arrows[i]->hide();
    }
}

// An arrow already destroyed elsewhere reads as null here, and deleting null does nothing. The
// MIME data is freed only while it is still owned; once beginEvent has handed it to the QDrag it
// must not be deleted here.
GridCellDragObject::~GridCellDragObject()
{
    for (const QPointer<ColumnArrowWidget> &arrow : m_arrows)
        delete arrow.data();
    if (m_ownsMimeData)
        delete m_mimeData;
}

// The caller keeps ownership of the data and has to keep it alive while it is in use here. Data
// left from an earlier prepare is freed first if this object still owns it.
void GridCellDragObject::setExternalMimeData(QMimeData *data)
{
    if (m_ownsMimeData)
        delete m_mimeData;
    m_mimeData = data;
    m_ownsMimeData = false;
    setMimeData(data);
}

bool GridCellDragObject::initialize()
{
    if (!prepare())
        return false;
    // Set only after prepare has succeeded. From here on the event methods treat the drag as one
    // that this object started from its own selection.
    m_native = true;
    return GridNativeDragObject::initialize();
}

bool GridCellDragObject::prepare()
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    QAbstractItemModel *model = m_view ? m_view->model() : nullptr;
    if (!o || !c || !model)
        return false;
    const bool anyItem = o->modelItemsDragEnabled();
    if (!anyItem && !(model->flags(m_sourceIndex) & Qt::ItemIsDragEnabled))
        return false;
    m_indexes = c->selection() ? c->selection()->selectedIndexes() : QList<QModelIndex>();
    // Unless the view lets model items be dragged regardless of flags, indexes without
    // ItemIsDragEnabled are taken out. Walking from the end keeps the positions still to be
    // visited valid after removeAt.
    if (!anyItem) {
        for (qsizetype i = m_indexes.size() - 1; i >= 0; --i) {
            if (!(model->flags(m_indexes.at(i)) & Qt::ItemIsDragEnabled))
                m_indexes.removeAt(i);
        }
    }
    DragArgs args(nullptr);
    args.setSupportedDropActions(supportedDropActions());
    args.setDefaultDropAction(defaultDropAction());
    args.setIndexes(m_indexes);
    // A handler can delete this object or the view. The local guarded pointer can be tested
    // without touching a member of an object that may be gone.
    QPointer<GridCellDragObject> alive(this);
    Q_EMIT m_view->startDragDrop(&args);
    if (!alive || !m_view)
        return false;
    // Changes a handler makes to the indexes, the actions and the pixmap count only if it also
    // marks the arguments as handled; handled but not accepted cancels the drag.
    if (args.isHandled()) {
        if (!args.isAccepted())
            return false;
        setDefaultDropAction(args.defaultDropAction());
        setSupportedDropActions(args.supportedDropActions());
        m_indexes = args.indexes();
        m_pixmap = args.pixmap();
    }
    // MIME data supplied by a handler takes precedence over data made from the model. With such
    // data the drag can start even when the index list is empty.
    QMimeData *data = const_cast<QMimeData *>(args.mimeData());
    if (!data) {
        if (m_indexes.isEmpty())
            return false;
        data = c->createMimeData(m_indexes);
        // The method is looked up by its exact signature, so views without it are skipped instead
        // of causing a failed invoke. Renaming it in a view would switch this step off without a
        // compile error.
        if (data && m_view->metaObject()->indexOfMethod("addTextToMimeData(QMimeData*,QModelIndexList)") >= 0)
            QMetaObject::invokeMethod(m_view, "addTextToMimeData", Q_ARG(QMimeData *, data), Q_ARG(QModelIndexList, m_indexes));
    }
    if (m_ownsMimeData)
        delete m_mimeData;
    m_mimeData = data;
    m_ownsMimeData = data != nullptr;
    setMimeData(data);
    // The indexes are also kept in serialised form, apart from the MIME data. checkDrop and
    // acceptEvent attach them just for the time of an internal drop.
    m_internalData = vln_indexListToData(model, m_indexes);
    return m_mimeData != nullptr;
}

// beginEvent creates the QDrag with the grid as its source, and the grid is the control's parent
// widget, hence the second comparison. Without a source object the answer is false.
bool GridCellDragObject::sameGrid() const
{
    GraphicControl *c = control();
    QObject *s = sourceObject();
    return c && s && (s == c || s == c->parentWidget());
}

void GridCellDragObject::beginEvent()
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    // For a drag not started here the QDrag already exists elsewhere, so no new one is made. In
    // InternalMove mode such a drag keeps its target only as a copy.
    if (!m_native) {
        GridNativeDragObject::beginEvent();
        if (o && o->dragDropMode() == QAbstractItemView::InternalMove && defaultDropAction() != Qt::CopyAction)
            setTarget(nullptr);
        return;
    }
    GridNativeDragObject::beginEvent();
    if (!m_view || !m_mimeData)
        return;
    m_view->hideEditor();
    QDrag *drag = new QDrag(m_view->grid());
    const QPixmap pixmap = dragPixmap();
    drag->setPixmap(pixmap);
    // The hot spot is the bottom centre, so the picture hangs above the pointer and leaves the row
    // below it visible. A picture of 84 by 84 gets (42, 84).
    drag->setHotSpot(QPoint(pixmap.width() / 2, pixmap.height()));
    drag->setMimeData(m_mimeData);
    // The drag owns the data from here.
    m_ownsMimeData = false;
    m_pixmap = QPixmap();
    QPointer<GridCellDragObject> alive(this);
    // exec runs a nested event loop until the drop is over, and this object can be deleted
    // meanwhile, so no member may be touched before the check that follows.
    const Qt::DropAction result = drag->exec(supportedDropActions(), defaultDropAction());
    if (!alive)
        return;
    // endEvent reads the default action to decide whether the source rows are removed, so the
    // outcome is stored before the drag is stopped. The data pointer is dropped because the QDrag
    // owns what it points to.
    setDefaultDropAction(result);
    m_mimeData = nullptr;
    stopDragDrop();
}

void GridCellDragObject::moveEvent(const QPoint &pos)
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    // In InternalMove mode a drag from another source is let in only as a copy. Clearing the
    // target here also makes the next test discard the drop position.
    if (!sameGrid() && o && o->dragDropMode() == QAbstractItemView::InternalMove
            && defaultDropAction() != Qt::CopyAction)
        setTarget(nullptr);
    // Without a target the position found for an earlier row must not survive, or acceptEvent
    // could still read it.
    if (!target()) {
        m_dropParent = QModelIndex();
        m_dropRow = -1;
        m_dropColumn = -1;
        hideArrows();
    }
    if (m_view && m_view->layout())
        m_view->layout()->checkAutoScroll(QCursor::pos());
    GridNativeDragObject::moveEvent(pos);
}

bool GridCellDragObject::checkDrop()
{
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    GridViewOptions *o = m_view->options();
    QMimeData *data = m_mimeData ? m_mimeData : const_cast<QMimeData *>(mimeData());
    if (!data || !c)
        return false;
    // A drag counts as internal if its source is this grid or if this object started it. In
    // InternalMove mode an internal drag is checked as a move, whatever the current default action
    // is.
    const bool internal = sameGrid() || m_native;
    DragDropArgs args(data, m_dropRow, m_dropColumn, m_dropParent);
    args.setDefaultDropAction(o && o->dragDropMode() == QAbstractItemView::InternalMove && internal
                    ? Qt::MoveAction
                    : defaultDropAction());
    QPointer<GridCellDragObject> alive(this);
    Q_EMIT m_view->checkDragDrop(&args);
    if (!alive)
        return false;
    // A handler that marks the arguments as handled has the last word; the model is then not
    // asked.
    if (args.isHandled())
        return args.isAccepted();
    // The index list is attached only around the model's check and taken off again before
    // returning, which is why the answer is kept in a local variable.
    if (internal)
        vln_setIndexListMimeData(data, m_internalData);
    const bool ok = c->canDropMimeData(data, args.defaultDropAction(), m_dropRow, m_dropColumn, m_dropParent);
    if (internal)
        vln_clearIndexListMimeData(data);
    return ok;
}

bool GridCellDragObject::checkRowDrop(int zone, const GridRow &row, const QRect &globalRowRect)
{
    m_dropRow = -1;
    m_dropColumn = 0;
    m_dropParent = QModelIndex();
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    QAbstractItemModel *model = m_view ? m_view->model() : nullptr;
    if (!c || !model)
        return false;
    if (row.isValid()) {
        const QModelIndex p = row.modelIndex(0);
        // Zone 4 means below the row, and the next row in the view decides what that is. Below an
        // expanded row A, whose first child follows, the drop goes to parent A, row 0. Below A's
        // last child at row 2, followed by a row of another branch, it goes to parent A, row 3, so
        // it stays in A's branch.
        if (zone == 4) {
            const int next = row.rowIndex() + 1;
            const GridRow n = next < m_view->getRowCount() ? m_view->getRow(next) : GridRow();
            const QModelIndex ni = n.isValid() ? n.modelIndex(0) : QModelIndex();
            if (ni.isValid() && ni.parent() != p.parent() && ni.parent() != p) {
                m_dropParent = p.parent();
                m_dropRow = p.row() + 1;
            } else if (ni.isValid()) {
                m_dropParent = ni.parent();
                m_dropRow = ni.row();
            } else {
                m_dropParent = p.parent();
                m_dropRow = p.row() + 1;
            }
        } else {
            m_dropParent = p.parent();
            m_dropRow = p.row();
        }
    } else {
        // Away from the rows the drop appends to the view's root: with 5 rows there, the drop row
        // is 5.
        m_dropParent = c->parentIndex();
        m_dropRow = model->rowCount(m_dropParent);
    }
    // checkDrop reads the drop parent, row and column, so all three must be set by now.
    if (!checkDrop()) {
        hideArrows();
        return false;
    }
    QRect r = globalRowRect;
    // In a tree the line starts at the row's own level: an indentation of 20 at depth 2 moves its
    // left end by 40 pixels.
    if (row.isValid() && r.isValid()) {
        GridTreeViewOptions *tree = qobject_cast<TreeGrid *>(m_view->grid()) ? GridTreeViewOptions::get(m_view) : nullptr;
        if (tree)
            r.setLeft(r.left() + tree->indentation() * c->treeDepth(row, 0));
    }
    // A caller that passes no rectangle gets just the verdict and no arrows.
    if (r.isValid())
        showLineArrows(r, row.isValid() ? zone : 3);
    return true;
}

bool GridCellDragObject::checkCellDrop(int zone, const GridRow &row, int modelColumn, const QRect &globalCellRect)
{
    if (zone == 3 || zone == 4) {
        const bool ok = checkRowDrop(zone, row, globalCellRect);
        // checkRowDrop sets the column to 0, so the cell's column has to be stored after that
        // call.
        m_dropColumn = modelColumn;
        return ok;
    }
    // Outside zones 3 and 4 the drop lands on the cell itself. In Qt's model convention that is
    // the cell as parent, with row and column -1.
    m_dropParent = row.isValid() && modelColumn >= 0 ? row.modelIndex(modelColumn) : QModelIndex();
    m_dropRow = -1;
    m_dropColumn = -1;
    if (!checkDrop()) {
        hideArrows();
        return false;
    }
    hideArrows();
    if (globalCellRect.isValid()) {
        const int x = globalCellRect.center().x();
        placeArrow(AboveArrow, QPoint(x, globalCellRect.top() - 6));
        // bottom() is the last pixel inside the rectangle, so 7 here matches the 6 above. A cell
        // with top 100 and height 20 has bottom 119, and the arrow centres lie at 94 and 126.
        placeArrow(BelowArrow, QPoint(x, globalCellRect.bottom() + 7));
    }
    return true;
}

void GridCellDragObject::hideArrows()
{
    for (const QPointer<ColumnArrowWidget> &arrow : m_arrows) {
        if (arrow)
            arrow->hide();
    }
}

void GridCellDragObject::placeArrow(Arrow which, const QPoint &centre)
{
    ColumnArrowWidget *arrow = m_arrows[which];
    if (!arrow)
        return;
    arrow->move(centre - QPoint(arrow->width() / 2, arrow->height() / 2));
    arrow->show();
}

void GridCellDragObject::showLineArrows(const QRect &r, int zone)
{
    hideArrows();
    // bottom() + 1 is the top of an adjoining next row, so the lower edge of one row and the upper
    // edge of the next show the same line.
    const int y = zone == 3 ? r.top() : r.bottom() + 1;
    placeArrow(StartArrow, QPoint(r.left() - 6, y));
    placeArrow(EndArrow, QPoint(r.right() + 6, y));
}

int GridCellDragObject::moveDraggedRows()
{
    QAbstractItemModel *model = m_view ? m_view->model() : nullptr;
    if (!model)
        return 0;
    const QList<QModelIndex> rows = vln_getRowsFromIndexList(m_indexes);
    QList<RowRun> runs = rowRuns(rows);
    // The rows go before the first row at or after the drop row that is not moved itself.
    QPersistentModelIndex anchor;
    // Dragging rows 1 and 3 to drop row 3 skips row 3, which moves itself, and makes row 4 the
    // anchor; rows 0 to 4 then end up as 0, 2, 1, 3, 4. With a drop row of -1, or nothing but
    // moved rows after it, there is no anchor and the rows go to the end.
    if (m_dropRow >= 0) {
        QSet<QPersistentModelIndex> moved;
        for (const QModelIndex &r : rows)
            moved.insert(QPersistentModelIndex(r));
        const int rowCount = model->rowCount(m_dropParent);
        for (int r = m_dropRow; r < rowCount; ++r) {
            const QModelIndex candidate = model->index(r, 0, m_dropParent);
            if (!moved.contains(QPersistentModelIndex(candidate))) {
                anchor = candidate;
                break;
            }
        }
    }
    int done = 0;
    for (const RowRun &run : std::as_const(runs)) {
        if (!run.first.isValid())
            continue;
        // Looked up again for each run, since an earlier move may have shifted the anchor. Putting
        // the runs one after another before the same anchor keeps their order.
        const int to = anchor.isValid() ? anchor.row() : model->rowCount(m_dropParent);
        // The base implementation of moveRows returns false, so a model that does not support
        // moving leaves the count at 0. acceptEvent then falls back to copying and removing.
        if (model->moveRows(run.first.parent(), run.first.row(), run.count, m_dropParent, to))
            done += run.count;
    }
    return done;
}

void GridCellDragObject::acceptEvent()
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    QAbstractItemModel *model = m_view ? m_view->model() : nullptr;
    QMimeData *data = m_mimeData ? m_mimeData : const_cast<QMimeData *>(mimeData());
    if (!o || !c || !model || !data)
        return;
    bool internal = false;
    Qt::DropAction action = defaultDropAction();
    // The second case covers a drag started here for which no source object is known; it is
    // treated as coming from this grid.
    if ((control() && sourceObject() && sameGrid()) || (m_native && !sourceObject())) {
        internal = true;
        if (o->dragDropMode() == QAbstractItemView::InternalMove)
            action = Qt::MoveAction;
    }
    // Under row selection a drop concerns whole rows, hence column 0. Otherwise a drop from the
    // same grid is turned into a copy and handled like foreign data, so it does not reach the code
    // that moves or removes rows.
    if (rowSelectionPolicy(o)) {
        m_dropColumn = 0;
    } else if (internal) {
        internal = false;
        action = Qt::CopyAction;
    }
    DragDropArgs args(data, m_dropRow, m_dropColumn, m_dropParent);
    args.setDefaultDropAction(action);
    QPointer<GridCellDragObject> alive(this);
    Q_EMIT m_view->dragDrop(&args);
    if (!alive || !m_view)
        return;
    // A handler that marks the arguments as handled has dealt with the drop; only its action is
    // passed on.
    if (args.isHandled()) {
        setDefaultDropAction(args.defaultDropAction());
        return;
    }
    if (internal)
        vln_setIndexListMimeData(data, m_internalData);
    if (internal && o->dragDropMode() == QAbstractItemView::InternalMove) {
        m_view->beginUpdate();
        // Every selected row moves, however many there are.
        const int moved = moveDraggedRows();
        if (moved == 0) {
            // The sources are recorded as persistent indexes before the drop, because the inserted
            // copies may shift them.
            const QList<RowRun> sources = rowRuns(vln_getRowsFromIndexList(m_indexes));
            const QModelIndexList dropped = c->dropMimeData(data, action, m_dropRow, m_dropColumn, m_dropParent);
            // If the model inserted nothing, the sources stay, so a refused drop loses no rows.
            if (!dropped.isEmpty()) {
                c->clearSelect();
                const GridRow first = c->getGridRowByModelIndex(dropped.first());
                m_view->setFocusedRowIndex(first.isValid() ? first.rowIndex() : -1, Qt::NoModifier, 0);
                QList<GridColumnBase *> columns;
                for (int i = 0; i < m_view->columnCount(); ++i)
                    columns.append(m_view->column(i));
                for (const QModelIndex &index : dropped) {
                    const GridRow row = c->getGridRowByModelIndex(index);
                    if (row.isValid())
                        GridRowsViewLayout::of(m_view)->selectColumnRange(row, row, columns, SelectionAdd);
                }
                // The copies are in; the sources go, last first so the earlier rows keep their places.
                for (qsizetype i = sources.size() - 1; i >= 0; --i) {
                    const RowRun &run = sources.at(i);
                    if (run.first.isValid())
                        model->removeRows(run.first.row(), run.count, run.first.parent());
                }
            }
        }
        m_view->endUpdate();
    } else {
        m_view->beginUpdate();
        c->dropMimeData(data, action, m_dropRow, m_dropColumn, m_dropParent);
        m_view->endUpdate();
    }
    vln_clearIndexListMimeData(data);
    // With the indexes emptied, endEvent finds no source rows to remove after a drop that was
    // already dealt with here.
    m_indexes.clear();
    m_internalData.clear();
    setDefaultDropAction(action);
}

void GridCellDragObject::endEvent()
{
    if (m_native && m_view) {
        DragArgs args(nullptr);
        args.setDefaultDropAction(defaultDropAction());
        QPointer<GridCellDragObject> alive(this);
        Q_EMIT m_view->endDragDrop(&args);
        if (!alive || !m_view)
            return;
        QAbstractItemModel *model = m_view->model();
        // A move that ended outside this grid has left its rows behind, and they are removed here.
        // A handler can prevent this by marking the arguments as handled.
        if (!args.isHandled() && defaultDropAction() == Qt::MoveAction && !sameGrid() && model) {
            const QList<RowRun> runs = rowRuns(vln_getRowsFromIndexList(m_indexes));
            for (qsizetype i = runs.size() - 1; i >= 0; --i) {
                if (runs.at(i).first.isValid())
                    model->removeRows(runs.at(i).first.row(), runs.at(i).count, runs.at(i).first.parent());
            }
            m_indexes.clear();
            m_internalData.clear();
        }
    }
    GridNativeDragObject::endEvent();
}

QString GridCellDragObject::cellsText(int count)
{
    return QStringLiteral("%1 %2").arg(count).arg(
            count == 1 ? GridBase::tr_compatible("Cell") : GridBase::tr_compatible("Cells"));
}

QPixmap GridCellDragObject::cellsImage() const
{
    // The canvas is 84 pixels square: 64 for the icon, which starts at x = 10, and 20 below it for
    // the text, whose baseline lies at 79. The painter sits in its own block so that it has
    // finished before the effect reads the pixmap.
    QPixmap pixmap(64 + 20, 64 + 20);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setOpacity(0.5);
        const QIcon icon = vln_gridIcon(12, QSize(64, 64), m_view ? m_view->grid() : nullptr);
        icon.paint(&p, QRect((pixmap.width() - 64) / 2, 0, 64, 64));
        p.setOpacity(0.7);
        QFont font = p.font();
        font.setWeight(QFont::Bold);
        p.setFont(font);
        const QString text = cellsText(int(m_indexes.size()));
        const int advance = vln_horizontalAdvanceFont(p.fontMetrics(), text);
        p.setPen(Qt::black);
        p.drawText(QPoint((pixmap.width() - advance) / 2, 64 + 15), text);
    }
    // Taken over and deleted by the rendering.
    auto *effect = new QGraphicsDropShadowEffect();
    effect->setColor(QColor(40, 40, 40, 245));
    effect->setOffset(0, 10);
    effect->setBlurRadius(50);
    const QPixmap shadowed = vln_applyGraphicsEffect(pixmap, effect, 1.0);
    return shadowed.isNull() ? pixmap : shadowed;
}

QPixmap GridCellDragObject::rowsImage() const
{
    // The laid-out rows of the dragged indexes, at most ten, fading out towards the bottom right.
    GridViewPrimitiveBase *root = m_view ? m_view->layout() : nullptr;
    GraphicControl *c = control();
    if (!root || !c || !root->rowsPrimitive())
        return cellsImage();
    // Collecting row indexes in a set merges several dragged cells of one row into a single entry.
    QSet<int> dragged;
    for (const QModelIndex &index : m_indexes) {
        const GridRow row = m_view->modelController()->getGridRowByModelIndex(index);
        if (row.isValid())
            dragged.insert(row.rowIndex());
    }
    const int width = root->rowsPrimitive()->width();
    const int height = vln_DPIScaled(400, c);
    QImage image(qMax(1, width), qMax(1, height), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    int used = 0;
    int counted = 0;
    int last = -1;
    {
        QPainter p(&image);
        // The control is rendered once, and the row strips are then cut out of that picture.
        const QPixmap all = c->grab();
        for (const GridLaidOutRow &laid : root->laidOutRows()) {
            const int index = laid.row.rowIndex();
            // The comparison with last admits rows in rising order and each one once, even if a
            // row is laid out in several pieces.
            if (!dragged.contains(index) || index <= last || counted >= 10 || used >= height)
                continue;
            const QRect source(root->rowsPrimitive()->mapToSite(laid.rect.topLeft()), laid.rect.size());
            // The grabbed pixmap is measured in device pixels, so the source rectangle is scaled:
            // at a ratio of 2 a row at y 30 with height 20 is read from y 60 with height 40.
            p.drawPixmap(QRect(0, used, source.width(), source.height()), all,
                    QRectF(QPointF(source.topLeft()) * all.devicePixelRatio(),
                            QSizeF(source.size()) * all.devicePixelRatio()));
            used += source.height();
            last = index;
            ++counted;
        }
    }
    // None of the dragged rows is laid out at the moment, for example because they are scrolled
    // out of sight.
    if (counted == 0)
        return cellsImage();
    QPixmap pixmap(width, qMin(used, height));
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // The gradient serves as a mask. With SourceIn the row image takes over the alpha already
    // painted, so the gradient's own colour does not show.
    QLinearGradient gradient(QPointF(0, 0), QPointF(qMax(1, pixmap.width() - 10), qMax(1, pixmap.height() - 10)));
    gradient.setColorAt(0, QColor(Qt::white).darker(200));
    gradient.setColorAt(1, Qt::transparent);
    p.fillRect(pixmap.rect(), gradient);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.drawImage(0, 0, image);
    return pixmap;
}

QPixmap GridCellDragObject::dragPixmap() const
{
    // A picture supplied by a handler of startDragDrop takes precedence over a generated one.
    if (!m_pixmap.isNull())
        return m_pixmap;
    return rowSelectionPolicy(m_view ? m_view->options() : nullptr) ? rowsImage() : cellsImage();
}

VORLIN_END_NAMESPACE
