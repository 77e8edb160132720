/*
 * Lets column and band headers be dragged to reorder, group, nest, show or hide them. While the
 * pointer moves, the check methods reset the drop fields, record where a drop would go and place
 * the arrows. acceptEvent turns those fields into changes of the column, and endEvent hides a
 * column that is released in the remove state. The banded subclass adds a target band, a target
 * row and a nesting position; for a plain column it applies these first and then calls the base
 * acceptEvent. An index field of -1 means that no such target was found.
 */
#include "primitives/GridPrimitiveIds_p.h"
#include "GridColumnDragObjects.h"

#include <QtGui/QBitmap>
#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>

#include <VorlinGrid/GraphicControl.h>

#include "primitives/GridColumnPrimitive.h"
#include "primitives/GridColumnQuickButtonPrimitive.h"
#include "primitives/GridFieldChooserPrimitive.h"
#include "primitives/GridFieldChooserProvider.h"
#include "primitives/GridGroupPanelPrimitive.h"
#include "primitives/GridTabColumnPrimitive.h"
#include "primitives/GridTableHeaderPanelPrimitive.h"
#include "views/GridBandedTableView.h"
#include "views/GridBandedTableViewOptions.h"
#include "views/GridTableBand.h"
#include "views/GridBase.h"
#include "views/GridCardView.h"
#include "views/GridColumn.h"
#include "views/GridColumnHeaderLayout.h"
#include "views/GridTableView.h"
#include "views/GridTableViewPrimitive.h"
#include "views/GridTranslucentWindow.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"
#include "views/GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

namespace {
// The lookups here give null for a missing view or a layout of another kind, so callers test the
// result instead of the type of the view.
GridTableHeaderPanelPrimitive *headerPanelOf(GridViewBase *view)
{
    GridTableViewPrimitive *root = view ? qobject_cast<GridTableViewPrimitive *>(view->layout()) : nullptr;
    return root ? dynamic_cast<GridTableHeaderPanelPrimitive *>(root->headerPanel()) : nullptr;
}

GridColumnHeaderLayout *headerLayoutOf(GridViewBase *view)
{
    return view && view->layout() ? view->layout()->columnHeaderLayout() : nullptr;
}

GridFieldChooserPrimitive *fieldChooserOf(GridViewBase *view)
{
    GridGroupPanelPrimitive *panel = view ? GridGroupPanelPrimitive::of(view) : nullptr;
    return panel ? panel->fieldChooser() : nullptr;
}

int arrowSide()
{
    return 11;
}
} // namespace

GridTableDragColumnObject::GridTableDragColumnObject(
        const QPoint &point, GridColumnBase *column, GraphicPrimitive *source)
    : GridDragDropObject(source), m_view(column ? column->view() : nullptr), m_column(column), m_grabPoint(point)
{
    // The mask makes the magenta pixels transparent. If the picture cannot be loaded, the standard
    // forbidden cursor takes its place.
    QPixmap picture(QStringLiteral(":res/Grid/remove_cursor.png"));
    if (!picture.isNull()) {
        picture.setMask(picture.createMaskFromColor(Qt::magenta));
        m_removeCursor = QCursor(picture, picture.width() / 2, picture.height() / 2);
    } else {
        m_removeCursor = QCursor(Qt::ForbiddenCursor);
    }
    QWidget *grid = m_view ? m_view->grid() : nullptr;
    // Without a source header to copy the size from, the drag window is given 80 by 20.
    const QSize size = source ? source->rect().size() : QSize(80, 20);
    m_dragWindow = new DragColumnWidget(grid, column, size);
    static const int directions[4] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        m_arrows[i] = new ColumnArrowWidget(grid, QColor(Qt::red), directions[i]);
        m_arrows[i]->hide();
    }
}

GridTableDragColumnObject::~GridTableDragColumnObject()
{
    // The last moveEvent may have left the field chooser highlighted, so the highlight is taken
    // off when the drag object goes.
    if (GridFieldChooserPrimitive *chooser = fieldChooserOf(m_view))
        chooser->setDropHighlight(false);
    delete m_dragWindow.data();
    for (const QPointer<ColumnArrowWidget> &arrow : m_arrows)
        delete arrow.data();
}

GridTableDragColumnObject *GridTableDragColumnObject::create(
        const QPoint &point, GridColumnBase *column, GraphicPrimitive *source)
{
    GridViewBase *view = column ? column->view() : nullptr;
    if (!view)
        return nullptr;
    // The view's layout chooses the class of the drag object, which lets a layout supply its own;
    // the plain table version serves a view without a layout. A column without a view gives null.
    if (GridViewPrimitiveBase *root = view->layout())
        return root->createColumnDragObject(point, column, source);
    return new GridTableDragColumnObject(point, column, source);
}

void GridTableDragColumnObject::beginEvent()
{
    GridDragDropObject::beginEvent();
    if (m_dragWindow) {
        // Subtracting the grab point keeps the window under the pointer where it was picked up: a
        // pointer at (200, 150) and a grab point of (10, 5) put it at (190, 145). It is moved
        // before it is shown, so it does not appear elsewhere first.
        m_dragWindow->move(QCursor::pos() - m_grabPoint);
        m_dragWindow->show();
    }
}

// Keeps track of whether releasing now would hide the column, which endEvent then does. Over a
// field chooser in card mode it would not; over another chooser, or outside the view, it would if
// checkRemove agrees. A hidden column does not enter the remove state, and the cursor changes just
// when the state does.
void GridTableDragColumnObject::updateRemoveState(bool over, bool cardMode, bool inside)
{
    const bool visible = m_column && m_column->isVisible();
    if (over && cardMode) {
        if (visible && m_remove)
            setCursor(QCursor(Qt::ArrowCursor));
        m_remove = false;
    } else if ((over || !inside) && m_view && m_view->checkRemove(m_column)) {
        if (visible && !m_remove) {
            setCursor(m_removeCursor);
            m_remove = true;
        }
    } else if (m_remove) {
        if (visible)
            setCursor(QCursor(Qt::ArrowCursor));
        m_remove = false;
    }
}

void GridTableDragColumnObject::moveEvent(const QPoint &pos)
{
    GraphicControl *c = source() ? source()->control() : nullptr;
    bool over = false;
    // Going up from the primitive that was hit makes the parts inside the field chooser count as
    // the chooser itself.
    for (GraphicPrimitive *p = c ? c->hitTest(pos) : nullptr; p; p = p->parentGP()) {
        if (p->id() == FieldChooserPrimitiveId) {
            over = true;
            break;
        }
    }
    GridFieldChooserPrimitive *chooser = fieldChooserOf(m_view);
    if (chooser)
        chooser->setDropHighlight(over);
    if (m_dragWindow)
        m_dragWindow->move(QCursor::pos() - m_grabPoint);
    // Away from a target the indexes found earlier are discarded, otherwise acceptEvent would
    // apply a place the pointer has already left.
    if (!target()) {
        resetDrop();
        hideArrows();
    }
    GridViewPrimitiveBase *root = m_view ? m_view->layout() : nullptr;
    const QRect global = root ? QRect(root->mapToGlobal(QPoint(0, 0)), root->rect().size()) : QRect();
    const bool inside = global.contains(QCursor::pos());
    updateRemoveState(over, chooser && chooser->isCardMode(), inside);
    autoScroll(pos);
    GridDragDropObject::moveEvent(pos);
}

void GridTableDragColumnObject::acceptEvent()
{
    GridColumn *column = qobject_cast<GridColumn *>(m_column.data());
    if (!column || !m_view)
        return;
    GridViewOptions *o = m_view->options();
    m_view->beginUpdate();
    if (m_columnDropIndex != -1) {
        column->setVisualIndex(m_columnDropIndex);
        GridFieldChooserPrimitive *chooser = fieldChooserOf(m_view);
        // With the chooser in card mode the column is just reordered and keeps its visibility;
        // otherwise a drop among the headers also shows it.
        if (!chooser || !chooser->isCardMode())
            column->setVisible(true);
    } else if (m_groupDropIndex != -1) {
        // Grouping hides the column only if both the view and the column allow it.
        if (o && o->isColumnHidingOnGroupingEnabled() && column->isHidingOnGroupingEnabled())
            column->setVisible(false);
        // The recorded index still counts the dragged column itself. Moving it from level 0 to
        // insertion index 2 leaves it at level 1 once its old place has closed up; a column that
        // is not grouped yet takes the index unchanged.
        const int current = column->groupIndex();
        column->setGroupIndex(current != -1 && current < m_groupDropIndex ? m_groupDropIndex - 1 : m_groupDropIndex);
    } else if (column->groupIndex() == -1) {
        // Neither index is set here: an ungrouped column is made visible, while a grouped one is
        // taken out of the grouping in the next branch.
        column->setVisible(true);
    } else {
        column->setGroupIndex(-1);
    }
    m_view->endUpdate();
}

void GridTableDragColumnObject::endEvent()
{
    // Cursors pushed during the drag are popped until none is left, so that none outlives the
    // drag.
    while (hasPushedCursor())
        restoreCursor();
    QGuiApplication::restoreOverrideCursor();
    // The remove state is applied here, separately from the drop fields that acceptEvent uses.
    if (m_remove && m_column)
        m_column->setVisible(false);
    GridDragDropObject::endEvent();
}

void GridTableDragColumnObject::resetDrop()
{
    m_groupDropIndex = -1;
    m_columnDropIndex = -1;
}

bool GridTableDragColumnObject::isHorizontal() const
{
    // A missing view or layout counts as horizontal.
    return !m_view || !m_view->layout() || m_view->layout()->orientation() == 1;
}

void GridTableDragColumnObject::autoScroll(const QPoint &)
{
    if (m_view && m_view->layout())
        m_view->layout()->checkAutoScroll(QCursor::pos());
}

// Searches backwards for the last visible item that is a column and not a group, and returns its
// header. The result is null when there is no header layout, no header panel or no such item.
GridColumnPrimitive *GridTableDragColumnObject::lastTarget() const
{
    GridColumnHeaderLayout *l = headerLayoutOf(m_view);
    GridTableHeaderPanelPrimitive *panel = headerPanelOf(m_view);
    if (!l || !panel)
        return nullptr;
    const QList<GridColumnHeaderItem *> &items = l->orderedItems();
    for (int i = int(items.size()) - 1; i >= 0; --i) {
        GridColumnHeaderItem *item = items.at(i);
        if (!item->isGroup() && item->isVisible() && item->column())
            return panel->columnPrimitive(item->column());
    }
    return nullptr;
}

bool GridTableDragColumnObject::checkDrop(const QPoint &point, GridColumnPrimitive *target)
{
    resetDrop();
    hideArrows();
    GridColumn *dragged = qobject_cast<GridColumn *>(m_column.data());
    if (target) {
        GridColumn *over = qobject_cast<GridColumn *>(target->column());
        // A column cannot be dropped on itself or on a column with another fixed position.
        if (!dragged || !over || dragged == over || dragged->fixedPosition() != over->fixedPosition())
            return false;
        const int zone = target->dropPosition(point, false);
        if (zone != 1 && zone != 2)
            return false;
        const int own = dragged->visualIndex();
        const int at = over->visualIndex();
        // Zone 1 means before the target and zone 2 after it. The index is the place the column
        // has once it has left its old one: moving column 1 behind column 4 gives 4 + 1 - 1 = 4,
        // while moving column 4 before column 1 gives 1.
        int index = at + (zone == 2 ? 1 : 0);
        if (own < at)
            --index;
        // Dropping a column where it already stands changes nothing and is refused, unless the
        // visibility differs: a hidden column can still be dropped there to be shown.
        if (index == own && dragged->isVisible() == over->isVisible())
            return false;
        m_columnDropIndex = index;
        showTargetArrows(target, zone);
        return true;
    }
    if (!qobject_cast<GridTableView *>(m_view.data()))
        return false;
    // Without a target header a table view takes the column at index 0. The arrows point to the
    // quick button if the header has one.
    m_columnDropIndex = 0;
    GridTableHeaderPanelPrimitive *panel = headerPanelOf(m_view);
    if (panel && panel->columnsQuickButton())
        showTargetArrows(panel->columnsQuickButton(), 2);
    return true;
}

bool GridTableDragColumnObject::checkGroupDrop(
        const QPoint &point, GraphicPrimitive *groupPanel, GridColumnBase *column)
{
    resetDrop();
    hideArrows();
    GridGroupPanelPrimitive *panel = dynamic_cast<GridGroupPanelPrimitive *>(groupPanel);
    if (!panel || !m_view)
        return false;
    m_groupDropIndex = 0;
    // c follows the left edge of the tabs, which are laid out with gaps of 5. With tabs 100 and 80
    // wide, starting at 5 and 110, x = 40 gives index 0, x = 60 is past the first middle at 55 and
    // gives 1, and x = 200 is past the second at 150 and gives 2.
    int c = 5;
    const int levels = m_view->groupColumnCount();
    for (int level = 0; level < levels; ++level) {
        GridTabColumnPrimitive *tab = panel->tabOf(m_view->groupColumnByIndex(level));
        if (!tab)
            continue;
        if (point.x() >= c - 5)
            m_groupDropIndex = level;
        if (c + tab->width() / 2 < point.x())
            m_groupDropIndex = level + 1;
        c += tab->width() + 5;
    }
    const int own = m_view->columnGroupIndex(column);
    // For a column that is already grouped, the places directly before and after itself would
    // leave the order as it is, so they are refused. At level 1 these are the indexes 1 and 2.
    if (m_groupDropIndex == -1 || (own != -1 && (m_groupDropIndex == own || m_groupDropIndex == own + 1))) {
        m_groupDropIndex = -1;
        return false;
    }
    // A vertical insertion line left of the tab at the index, or right of the last one.
    const QList<GridTabColumnPrimitive *> tabs = panel->items();
    // These starting values apply to a panel without tabs: the line then stands at its left edge
    // and takes the full height.
    int x = 0;
    int top = 0;
    int height = panel->height();
    if (m_groupDropIndex < tabs.size()) {
        GraphicPrimitive *tab = tabs.at(m_groupDropIndex);
        // Before the first tab the line stands 1 pixel to its left. Before a later tab it is moved
        // 2 pixels further, into the gap between the two.
        x = tab->left() - 1 - (m_groupDropIndex != 0 ? 2 : 0);
        top = tab->top();
        height = tab->height();
    } else if (!tabs.isEmpty()) {
        GraphicPrimitive *tab = tabs.last();
        x = tab->left() + tab->width();
        top = tab->top();
        height = tab->height();
    }
    const QPoint g = panel->mapToGlobal(QPoint(x + 1, top));
    if (m_arrows[AboveArrow]) {
        // The arrow is centred on the line and ends at the tab's top edge; its counterpart below
        // starts at the bottom edge.
        m_arrows[AboveArrow]->move(g.x() - arrowSide() / 2, g.y() - arrowSide());
        m_arrows[AboveArrow]->show();
    }
    if (m_arrows[BelowArrow]) {
        m_arrows[BelowArrow]->move(g.x() - arrowSide() / 2, g.y() + height);
        m_arrows[BelowArrow]->show();
    }
    return true;
}

bool GridTableDragColumnObject::checkCardDrop(
        const QPoint &point, GraphicPrimitive *chooserPanel, GridColumnBase *column)
{
    resetDrop();
    hideArrows();
    GridFieldChooserPanel *panel = dynamic_cast<GridFieldChooserPanel *>(chooserPanel);
    if (!panel || !column)
        return false;
    // The cards are stacked vertically, so only y matters: on a card with top 40 and height 20, y
    // = 45 means before it and y = 50 after it. A point on none of the visible cards is refused.
    for (GridTabColumnPrimitiveBase *tab : panel->tabs()) {
        if (!tab->visibility() || !tab->column())
            continue;
        if (point.y() < tab->top() || point.y() > tab->top() + tab->height())
            continue;
        const bool upper = point.y() < tab->top() + tab->height() / 2;
        int index = tab->column()->visualIndex() + (upper ? 0 : 1);
        // As in checkDrop, the dragged column leaves its old place first: from index 0 to behind
        // the card at index 3 gives 3 + 1 - 1 = 3.
        if (column->visualIndex() < tab->column()->visualIndex())
            --index;
        m_columnDropIndex = index;
        showTargetArrows(tab, upper ? 1 : 2);
        return true;
    }
    return false;
}

void GridTableDragColumnObject::hideArrows()
{
    for (const QPointer<ColumnArrowWidget> &arrow : m_arrows) {
        if (arrow)
            arrow->hide();
    }
}

QRect GridTableDragColumnObject::visibleHeaderRect() const
{
    GridTableHeaderPanelPrimitive *panel = headerPanelOf(m_view);
    GridViewPrimitiveBase *root = m_view ? m_view->layout() : nullptr;
    if (!root)
        return QRect();
    const QRect all(root->mapToGlobal(QPoint(0, 0)), root->rect().size());
    if (!panel)
        return all;
    // The header panel may reach beyond the view, so it is cut to the visible part. Without a
    // header panel the rectangle is the whole view, and without a layout it is empty.
    return QRect(panel->mapToGlobal(QPoint(0, 0)), panel->rect().size()).intersected(all);
}

void GridTableDragColumnObject::placeArrow(Arrow which, const QPoint &centre)
{
    ColumnArrowWidget *arrow = m_arrows[which];
    if (!arrow)
        return;
    arrow->move(centre - QPoint(arrow->width() / 2, arrow->height() / 2));
    arrow->show();
}

void GridTableDragColumnObject::showTargetArrows(GraphicPrimitive *target, int zone)
{
    hideArrows();
    if (!target)
        return;
    const bool horizontal = isHorizontal();
    const QPoint topLeft = target->mapToGlobal(QPoint(0, 0));
    QPoint p = topLeft;
    if (zone == 2)
        p += horizontal ? QPoint(target->width(), 0) : QPoint(0, target->height());
    const QRect visible = visibleHeaderRect();
    // The insertion point is kept inside the visible header, so a target that is partly scrolled
    // out does not pull the arrows off the view. If the visible area spans x from 0 to 299, a
    // target edge at 340 is brought back to 300.
    if (visible.isValid()) {
        p.setX(qBound(visible.left(), p.x(), visible.right() + 1));
        p.setY(qBound(visible.top(), p.y(), visible.bottom() + 1));
    }
    const int a = arrowSide();
    if (horizontal) {
        // With a of 11 the centre lies 6 pixels above the header. For a header at y = 100 that is
        // 94, so an arrow 11 pixels high covers 89 to 99 and touches the header without covering
        // it.
        placeArrow(AboveArrow, QPoint(p.x() - 1, topLeft.y() - a / 2 - 1));
        placeArrow(BelowArrow, QPoint(p.x() - 1, topLeft.y() + target->height() + a / 2 + 1));
    } else {
        placeArrow(StartArrow, QPoint(topLeft.x() - a / 2 - 1, p.y() - 1));
        placeArrow(EndArrow, QPoint(topLeft.x() + target->width() + a / 2 + 1, p.y() - 1));
    }
}

// ---------------------------------------------------------------------------------------------

namespace {
// Target bands are named by their place in the view's band list, as `setBandIndex` takes them.
int bandListIndex(GridViewBase *view, const GridColumnBase *band)
{
    auto *banded = qobject_cast<GridBandedTableView *>(view);
    return banded ? banded->getBandIndex(qobject_cast<const GridTableBand *>(band)) : -1;
}

GridColumnBase *bandAt(GridViewBase *view, int index)
{
    auto *banded = qobject_cast<GridBandedTableView *>(view);
    // An index outside the list, including the reset value -1, gives null, which acceptEvent reads
    // as no target band.
    return banded && index >= 0 && index < banded->bandCount() ? banded->getBand(index) : nullptr;
}
} // namespace

void GridBandedTableDragColumnObject::resetDrop()
{
    GridTableDragColumnObject::resetDrop();
    m_targetBandIndex = -1;
    m_targetRowIndex = -1;
    m_newRowIndex = -1;
    // A nesting position of 0 means no nesting; checkDrop stores 3 or 4 when there is one.
    m_nestPosition = 0;
}

GridColumnPrimitive *GridBandedTableDragColumnObject::lastTarget() const
{
    if (qobject_cast<GridColumn *>(m_column.data()))
        return GridTableDragColumnObject::lastTarget();
    GridColumnHeaderLayout *l = headerLayoutOf(m_view);
    GridTableHeaderPanelPrimitive *panel = headerPanelOf(m_view);
    if (!l || !panel || !m_view)
        return nullptr;
    // For a dragged band the last visible root band is wanted. If there is none, the base version
    // offers the last visible column header instead.
    const QList<GridColumnHeaderItem *> &roots = l->rootItems();
    for (int i = int(roots.size()) - 1; i >= 0; --i) {
        GridColumnBase *band = roots.at(i)->column();
        if (band && roots.at(i)->isGroup() && m_view->isColumnVisible(band))
            return panel->columnPrimitive(band);
    }
    return GridTableDragColumnObject::lastTarget();
}

void GridBandedTableDragColumnObject::showNestArrows(GridColumnPrimitive *target, int zone)
{
    hideArrows();
    GridColumnHeaderLayout *l = headerLayoutOf(m_view);
    GridTableHeaderPanelPrimitive *panel = headerPanelOf(m_view);
    if (!target)
        return;
    // Across the band's own header, or the header of the target column's band.
    GraphicPrimitive *across = target;
    if (qobject_cast<GridColumn *>(target->column()) && l && panel) {
        GridColumnBase *band = l->parentColumn(target->column());
        // A column that belongs to no band leaves this null, and the line then runs across the
        // whole visible header.
        across = band ? panel->columnPrimitive(band) : nullptr;
    }
    QRect line = across ? QRect(across->mapToGlobal(QPoint(0, 0)), across->rect().size()) : visibleHeaderRect();
    const QPoint t = target->mapToGlobal(QPoint(0, 0));
    const int y = zone == 3 ? t.y() : t.y() + target->height() + 1;
    const QRect visible = visibleHeaderRect();
    if (visible.isValid())
        line = line.intersected(visible);
    const int a = arrowSide();
    if (isHorizontal()) {
        placeArrow(StartArrow, QPoint(line.left() - a / 2 - 1, y));
        placeArrow(EndArrow, QPoint(line.right() + a / 2 + 1, y));
    } else {
        placeArrow(AboveArrow, QPoint(y, line.top() - a / 2 - 1));
        placeArrow(BelowArrow, QPoint(y, line.bottom() + a / 2 + 1));
    }
}

bool GridBandedTableDragColumnObject::checkDrop(const QPoint &point, GridColumnPrimitive *target)
{
    resetDrop();
    hideArrows();
    GridColumnHeaderLayout *l = headerLayoutOf(m_view);
    GridBandedTableViewOptions *b = GridBandedTableViewOptions::get(m_view);
    if (!l || !b || !m_column)
        return false;
    // What is dragged is either a plain column or a band, and a failed cast to GridColumn marks
    // the band. The two follow different rules from here on.
    const bool draggingBand = !qobject_cast<GridColumn *>(m_column.data());
    if (!target) {
        m_columnDropIndex = 0;
        GridTableHeaderPanelPrimitive *panel = headerPanelOf(m_view);
        GraphicPrimitive *button
                = panel ? (draggingBand ? panel->bandsQuickButton() : panel->columnsQuickButton()) : nullptr;
        if (button)
            showTargetArrows(button, 2);
        return true;
    }
    GridColumnBase *over = target->column();
    if (!over || over == m_column || over->fixedPosition() != m_column->fixedPosition())
        return false;
    const bool overBand = !qobject_cast<GridColumn *>(over);
    if (draggingBand) {
        const int zone = target->dropPosition(point, b->changeNestedBandOnMoving());
        if (!overBand) {
            if (zone != 3)
                return false;
            GridColumnBase *band = l->parentColumn(over);
            m_targetBandIndex = bandListIndex(m_view, band);
            m_nestPosition = 3;
            showNestArrows(target, 3);
            return true;
        }
        if (zone == 1 || zone == 2) {
            if (target == source())
                return false;
            GridColumnBase *ownParent = l->parentColumn(m_column);
            GridColumnBase *overParent = l->parentColumn(over);
            const int at = over->visualIndex();
            int index = at + (zone == 2 ? 1 : 0);
            // Only under the same parent does the dragged band vacate a place among its new
            // neighbours. Dropped behind band 2, band 0 gets index 2 there, but a band from
            // another parent gets 3.
            if (ownParent == overParent) {
                const int own = m_column->visualIndex();
                if (own < at)
                    --index;
                // The band would stay where it is, so there is nothing to drop unless its
                // visibility differs from that of the target.
                if (index == own && m_column->isVisible() == over->isVisible())
                    return false;
                m_targetBandIndex = bandListIndex(m_view, ownParent);
            } else {
                m_targetBandIndex = bandListIndex(m_view, overParent);
            }
            m_columnDropIndex = index;
            showTargetArrows(target, zone);
            return true;
        }
        if (zone == 3 || zone == 4) {
            // acceptEvent reads these two together: position 4 puts the dragged band inside the
            // target, and position 3 puts the target inside the dragged band.
            m_targetBandIndex = bandListIndex(m_view, over);
            m_nestPosition = zone;
            showNestArrows(target, zone);
            return true;
        }
        return false;
    }
    const int zone = target->dropPosition(point, b->changeColumnRowOnMoving());
    if (overBand) {
        GridColumnHeaderItem *item = l->findItem(over);
        // A column can be dropped onto a band only in zone 4 and only if the band is a bottom item
        // of the layout.
        if (zone != 4 || !item || !item->isBottom())
            return false;
        // The column enters the band in a new row 0.
        m_newRowIndex = 0;
        m_targetBandIndex = bandListIndex(m_view, over);
        m_nestPosition = 4;
        showNestArrows(target, 4);
        return true;
    }
    GridColumnBase *ownBand = l->parentColumn(m_column);
    GridColumnBase *overBand2 = l->parentColumn(over);
    // The band and, further down, the row are recorded only if they change; -1 makes acceptEvent
    // leave them alone.
    if (ownBand != overBand2)
        m_targetBandIndex = bandListIndex(m_view, overBand2);
    const int ownRow = l->columnRowIndex(m_column);
    const int overRow = l->columnRowIndex(over);
    if (zone == 1 || zone == 2) {
        const int at = over->visualIndex();
        int index = at + (zone == 2 ? 1 : 0);
        if (overRow != ownRow)
            m_targetRowIndex = overRow;
        // The column vacates a place only within its own band, so the index is lowered and
        // compared with the old one just in that case.
        if (ownBand == overBand2) {
            const int own = m_column->visualIndex();
            if (own < at)
                --index;
            if (overRow == ownRow && index == own && m_column->isVisible() == over->isVisible()) {
                resetDrop();
                return false;
            }
        }
        m_columnDropIndex = index;
        showTargetArrows(target, zone);
        return true;
    }
    if (zone == 3 || zone == 4) {
        // A drop on the upper part takes the target's own row number, and one on the lower part
        // takes the next: over row 1 these are 1 and 2.
        m_newRowIndex = zone == 3 ? overRow : overRow + 1;
        showNestArrows(target, zone);
        return true;
    }
    resetDrop();
    return false;
}

void GridBandedTableDragColumnObject::acceptEvent()
{
    GridColumnHeaderLayout *l = headerLayoutOf(m_view);
    if (!l || !m_column)
        return;
    GridColumnBase *targetBand = bandAt(m_view, m_targetBandIndex);
    m_view->beginUpdate();
    m_column->setVisible(true);
    if (qobject_cast<GridColumn *>(m_column.data())) {
        if (targetBand)
            l->setParentColumn(m_column, targetBand);
        // checkDrop sets at most one of the two row indexes: the new row for zones 3 and 4, the
        // target's row for zones 1 and 2.
        if (m_newRowIndex != -1)
            l->setColumnRowIndex(m_column, m_newRowIndex);
        if (m_targetRowIndex != -1)
            l->setColumnRowIndex(m_column, m_targetRowIndex);
        // Band and row are settled before the base method sets the visual index. This update is
        // closed first because the base opens one of its own.
        m_view->endUpdate();
        GridTableDragColumnObject::acceptEvent();
        return;
    }
    if ((m_nestPosition == 3 || m_nestPosition == 4) && targetBand) {
        if (m_nestPosition == 4) {
            // Position 4 makes the dragged band the first child of the target band.
            l->setParentColumn(m_column, targetBand);
            m_column->setVisualIndex(0);
        } else {
            // The order matters: the dragged band first takes over the target's parent and place,
            // and then the target moves under it. Were the target moved first, the parent read
            // here would be the dragged band itself.
            l->setParentColumn(m_column, l->parentColumn(targetBand));
            m_column->setVisualIndex(targetBand->visualIndex());
            l->setParentColumn(targetBand, m_column);
        }
    } else {
        int index = m_columnDropIndex;
        if (targetBand)
            l->setParentColumn(m_column, targetBand);
        // An index of -1 means that checkDrop found no place among the neighbours, so the band
        // keeps its position.
        if (index >= 0)
            m_column->setVisualIndex(index);
    }
    m_view->markColumnsChanged();
    m_view->endUpdate();
}

VORLIN_END_NAMESPACE
