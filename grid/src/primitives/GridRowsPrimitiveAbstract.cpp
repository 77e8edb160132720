/*
 * Keeps the area that holds a view's rows: it enters itself in a table by view, which of() reads,
 * and manages the new row and three splitters around the scrolling rows. updateLayout() hands the
 * work to the view's GridRowsViewLayout, which reads the fixed heights back from here to find the
 * scrolling rectangle. layoutFixedRows() places the strips around that same rectangle, so the
 * fixed heights must be set before it runs.
 */
#include "primitives/GridCellDragObject.h"
#include "primitives/GridRowsPrimitiveAbstract.h"

#include <QtCore/QHash>

#include "controller/GridModelController.h"
#include "primitives/GridNewRowPrimitive.h"
#include "primitives/GridRowSplitterPrimitive.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "views/GridRowsLayoutEngine.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

namespace {
QHash<GridViewBase *, GridRowsPrimitiveAbstract *> &rowsAreas()
{
    static QHash<GridViewBase *, GridRowsPrimitiveAbstract *> all;
    return all;
}
} // namespace

GridRowsPrimitiveAbstract::GridRowsPrimitiveAbstract(GridViewBase *view, GraphicPrimitive *parent)
    : ScrollableGraphicPrimitive(parent), m_view(view)
{
    m_newRowSplitter = new GridRowSplitterPrimitive(view, this);
    m_topSplitter = new GridRowSplitterPrimitive(view, this);
    m_bottomSplitter = new GridRowSplitterPrimitive(view, this);
    for (GridRowSplitterPrimitive *splitter : { m_newRowSplitter, m_topSplitter, m_bottomSplitter })
        splitter->setVisibility(false);
    // A later area for the same view replaces the earlier one in the table.
    if (view)
        rowsAreas().insert(view, this);
}

GridRowsPrimitiveAbstract::~GridRowsPrimitiveAbstract()
{
    auto &all = rowsAreas();
    auto it = all.find(m_view);
    // The entry may by now belong to a newer area of the same view, which must stay findable.
    if (it != all.end() && it.value() == this)
        all.erase(it);
    // The engine is owned here; whoever deletes it sooner must also clear the pointer.
    delete m_engine;
    m_engine = nullptr;
}

GridRowsPrimitiveAbstract *GridRowsPrimitiveAbstract::of(GridViewBase *view)
{
    return rowsAreas().value(view);
}

// The pointers are cleared as well, because layoutFixedRows() tests each one and so can still run
// afterwards.
void GridRowsPrimitiveAbstract::deleteFixedParts()
{
    delete m_newRow;
    m_newRow = nullptr;
    delete m_newRowSplitter;
    m_newRowSplitter = nullptr;
    delete m_topSplitter;
    m_topSplitter = nullptr;
    delete m_bottomSplitter;
    m_bottomSplitter = nullptr;
}

void GridRowsPrimitiveAbstract::updateLayout()
{
    if (GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view))
        layout->layoutRows(true);
}

void GridRowsPrimitiveAbstract::mousePressEvent(const QPoint &, QMouseEvent *)
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    if (!layout)
        return;
    // A press on the area itself closes the editor and then asks for no focused row. The base
    // layout refuses row -1 while keepFocusedRow() is on, and the focus then stays.
    layout->closeEditor();
    layout->setFocusedRowIndex(-1, Qt::NoModifier, 0);
}

int GridRowsPrimitiveAbstract::checkDragDropEvent(const QPoint &, GridDragDropObject *object)
{
    // Cell drags are the only objects the rows area takes: below the rows they drop at the end.
    GridCellDragObject *drag = qobject_cast<GridCellDragObject *>(object);
    if (!drag)
        return 0;
    // The result is 0 for a foreign object, 1 for a cell drag whose drop is refused and 2 for one
    // that is taken.
    return drag->checkRowDrop(0, GridRow(), QRect(mapToGlobal(QPoint(0, 0)), rect().size())) ? 2 : 1;
}

void GridRowsPrimitiveAbstract::updateFixedRowsHeight()
{
    // With no fixed strips of its own, the base leaves the whole view to the scrolling rows.
    setFixedHeights(0, 0);
}

void GridRowsPrimitiveAbstract::layoutFixedRows()
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    GridModelController *controller = m_view ? m_view->modelController() : nullptr;
    GridViewOptions *o = layout ? layout->options() : nullptr;
    if (!layout || !o)
        return;
    const bool horizontal = layout->orientation() == 1;
    const QSize size = layout->viewSize();
    const int w = horizontal ? size.width() : size.height();
    const int e = layout->defaultRowHeight();
    const QRect r = layout->scrollableRowsRect();
    const int rBottom = horizontal ? r.bottom() : r.right();
    // Rectangles are built along the rows (a..b) and across (0..w-1), then turned for orientation 2.
    auto place = [horizontal, w](GraphicPrimitive *p, int a, int b) {
        if (!p)
            return;
        p->setRect(horizontal ? QRect(QPoint(0, a), QPoint(w - 1, b)) : QRect(QPoint(a, 0), QPoint(b, w - 1)));
    };
    const int newRowPlace = int(o->newRowPlace());
    const bool editing = layout->isNewRowEditing();
    if (newRowPlace == 1 || newRowPlace == 2) {
        // The new row gives way while its editor is open, but its rectangle is still kept up to
        // date below.
        if (m_newRow)
            m_newRow->setVisibility(!editing);
        if (m_newRowSplitter) {
            m_newRowSplitter->setVisibility(true);
            m_newRowSplitter->setBorderBrush(o->gridLineBrush());
        }
        if (newRowPlace == 1) {
            // With a row height of 20 the new row takes 0 to 19 and its splitter the five pixels
            // 20 to 24.
            place(m_newRow, 0, vln_addSat(e, -1));
            place(m_newRowSplitter, e, vln_addSat(e, 4));
        } else {
            // The same pair counted back from the far end. With scrolling rows ending at 399, a
            // bottom height of 25 and a row height of 20, the end is 424, the new row takes 405 to
            // 424 and the splitter 400 to 404.
            const int end = vln_addSat(rBottom, bottomFixedHeight());
            place(m_newRow, vln_addSat(vln_addSat(end, -e), 1), end);
            place(m_newRowSplitter, vln_addSat(vln_addSat(end, -e), -4), vln_addSat(end, -e));
        }
    } else {
        if (m_newRow) {
            m_newRow->setVisibility(false);
            m_newRow->setRect(QRect(0, 0, 0, 0));
        }
        if (m_newRowSplitter) {
            m_newRowSplitter->setVisibility(false);
            m_newRowSplitter->setRect(QRect(0, 0, 0, 0));
        }
    }
    const int atStart = controller ? controller->getPinnedGridRowAtBeginningCount() : 0;
    const int atEnd = controller ? controller->getPinnedGridRowAtEndCount() : 0;
    if (m_topSplitter) {
        m_topSplitter->setVisibility(atStart > 0);
        // The splitter takes the last five pixels of the top height, so that height has to include
        // it: 45 gives 40 to 44.
        if (atStart > 0)
            place(m_topSplitter, vln_addSat(topFixedHeight(), -5), vln_addSat(topFixedHeight(), -1));
    }
    if (m_bottomSplitter) {
        m_bottomSplitter->setVisibility(atEnd > 0);
        // This one takes the first five pixels after the scrolling rows.
        if (atEnd > 0)
            place(m_bottomSplitter, vln_addSat(rBottom, 1), vln_addSat(rBottom, 5));
    }
}

VORLIN_END_NAMESPACE
