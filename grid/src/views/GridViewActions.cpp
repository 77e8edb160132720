// Built-in actions and context menus of a view.
#include "GridViewBase.h"
#include "GridViewBase_p.h"

#include <algorithm>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QBitmap>
#include <QtWidgets/QMenu>

#include "GridBase.h"
#include "GridColumn.h"
#include "GridColumnHeaderLayout.h"
#include "GridContextMenu.h"
#include "GridEventArgs.h"
#include "GridHitInfo.h"
#include "GridRowLayoutItem.h"
#include "GridRowsLayoutEngine.h"
#include "GridViewOptions.h"
#include "GridViewport.h"
#include "graphics/GraphicControl.h"
#include "primitives/GridRowPrimitiveAbstract.h"
#include "primitives/GridRowsPrimitiveAbstract.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "primitives/GridSummaryCellPrimitive.h"
#include "primitives/GridTableCellPrimitiveAbstract.h"

VORLIN_BEGIN_NAMESPACE

namespace {
// One built-in action as data; createActions() turns each row into a QAction and setActionIcons()
// takes the icon number from it.
struct ActionRow
{
    // The key under which the action is stored in the view's action table; the menu code finds
    // actions by it.
    int kind;
    const char *text;
    // A SLOT() string, matched by name at run time: renaming a slot without changing its row still
    // compiles, but the action then does nothing.
    const char *slot;
    // An empty sequence means the action has no shortcut.
    QKeySequence key;
    int icon; // -1 none
};

QList<ActionRow> actionRows()
{
    // In the order the actions are made.
    return {
            {GridViewBase::FilterAction, "Filter", SLOT(executeFilterDialog()),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), 3},
            {GridViewBase::FilterEditorAction, "Filter Editor...", SLOT(showFilterEditor()),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), 37},
            {GridViewBase::FindPanelAction, "Show Find Panel", SLOT(showFindPanel()), QKeySequence(QKeySequence::Find),
                    -1},
            {GridViewBase::FindNextAction, "Show Find Panel", SLOT(findNext()), QKeySequence(QKeySequence::FindNext),
                    -1},
            {GridViewBase::FindPreviousAction, "Show Find Panel", SLOT(findPrevious()),
                    QKeySequence(QKeySequence::FindPrevious), -1},
            {GridViewBase::CopyCellsAction, "Copy", SLOT(copy()), QKeySequence(QKeySequence::Copy), -1},
            {GridViewBase::PasteCellsAction, "Paste", SLOT(paste()), QKeySequence(QKeySequence::Paste), -1},
            {GridViewBase::BestFitAction, "Best Fit", SLOT(bestFit()), QKeySequence(QKeySequence::Refresh), -1},
            {GridViewBase::SortAscendingAction, "Sort Ascending", SLOT(sortAscending()), QKeySequence(), 6},
            {GridViewBase::SortDescendingAction, "Sort Descending", SLOT(sortDescending()), QKeySequence(), 7},
            {GridViewBase::ClearSortingAction, "Clear Sorting", SLOT(sortNone()), QKeySequence(), -1},
            {GridViewBase::ZoomInAction, "Zoom In", SLOT(zoomIn()), QKeySequence(QKeySequence::ZoomIn), 16},
            {GridViewBase::ZoomOutAction, "Zoom Out", SLOT(zoomOut()), QKeySequence(QKeySequence::ZoomOut), 17},
            {GridViewBase::ExpandAllAction, "Expand All", SLOT(expandAll()), QKeySequence(), -1},
            {GridViewBase::CollapseAllAction, "Collapse All", SLOT(collapseAll()), QKeySequence(), -1},
            {GridViewBase::GroupByColumnAction, "Group By This Column", SLOT(groupByColumn()), QKeySequence(), 26},
            {GridViewBase::GroupByBoxAction, "Group By Box", SLOT(groupByBox()), QKeySequence(), 25},
            {GridViewBase::HideColumnAction, "Hide This Column", SLOT(hideColumn()), QKeySequence(), -1},
            {GridViewBase::FieldChooserAction, "Field Chooser", SLOT(showFieldChooser()), QKeySequence(), 24},
            {GridViewBase::FooterAction, "Footer", SLOT(showHideFooter()), QKeySequence(), -1},
            {GridViewBase::GroupFootersAction, "Group Footers", SLOT(showHideGroupFooters()), QKeySequence(), -1},
            {GridViewBase::AlignLeftAction, "Left", SLOT(alignLeftAct()), QKeySequence(), 29},
            {GridViewBase::AlignRightAction, "Right", SLOT(alignRightAct()), QKeySequence(), 31},
            {GridViewBase::AlignCenterAction, "Center", SLOT(alignCenterAct()), QKeySequence(), 30},
            {GridViewBase::RemoveRowAction, "Remove Row", SLOT(slot_removeRow()), QKeySequence(QKeySequence::Delete),
                    20},
    };
}

// Gives -1 both for a row without an icon and for a kind that has no row, such as AlignmentAction.
int iconKindOf(int kind)
{
    for (const ActionRow &row : actionRows()) {
        if (row.kind == kind)
            return row.icon;
    }
    return -1;
}

} // namespace

// Makes the actions as children of the grid and stores them by kind, with the slots connected to
// this view. The order is fixed: the alignment submenu needs its three actions to exist, and the
// icons are set once the table is full.
void GridViewBase::createActions()
{
    VORLIN_D(GridViewBase);
    GridBase *g = d->grid;
    if (!g)
        return;
    auto make = [this, d, g](const ActionRow &row) {
        QAction *action = new QAction(QIcon(), vln_gridViewText(row.text), g);
        if (!row.key.isEmpty()) {
            action->setShortcut(row.key);
            // The shortcut works while the grid or one of its child widgets has the focus, which
            // is why the action is also added to the grid below.
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        if (row.slot)
            connect(action, SIGNAL(triggered()), this, row.slot);
        g->addAction(action);
        d->actions.insert(row.kind, action);
        // The application may delete what it was handed.
        connect(action, &QObject::destroyed, this, [d, row](QObject *o) {
            // Compares pointers before removing, so the end of an old action doesn't drop a newer
            // one stored under the same kind.
            if (d->actions.value(row.kind) == o)
                d->actions.remove(row.kind);
        });
    };
    const QList<ActionRow> rows = actionRows();
    for (const ActionRow &row : rows) {
        // Held back for the second loop, so that it is made and added to the grid after all the
        // others.
        if (row.kind == RemoveRowAction)
            continue;
        make(row);
    }
    QMenu *menu = new QMenu(vln_gridViewText("Alignment"), g);
    d->alignmentMenu = menu;
    for (int kind : {AlignLeftAction, AlignRightAction, AlignCenterAction}) {
        if (QAction *a = d->actions.value(kind))
            menu->addAction(a);
    }
    // An action of our own carries the submenu, so that the application may delete either.
    QAction *menuAction = new QAction(QIcon(), vln_gridViewText("Alignment"), g);
    // setMenu() doesn't take ownership. The menu stays a child of the grid, and removeActions()
    // deletes it separately.
    menuAction->setMenu(menu);
    // Stored by kind so that the context menu finds it like the others, but it has no row in the
    // table and so no slot, shortcut or icon.
    d->actions.insert(AlignmentAction, menuAction);
    connect(menuAction, &QObject::destroyed, this, [d](QObject *o) {
        if (d->actions.value(AlignmentAction) == o)
            d->actions.remove(AlignmentAction);
    });
    for (const ActionRow &row : rows) {
        if (row.kind == RemoveRowAction)
            make(row);
    }
    setActionIcons();
}

// Can be run again to renew the icons, since it replaces them on the existing actions and then
// lets each GridColumn update its own.
void GridViewBase::setActionIcons()
{
    VORLIN_D(GridViewBase);
    for (auto it = d->actions.cbegin(); it != d->actions.cend(); ++it) {
        if (!it.value())
            continue;
        // Actions with no icon number keep the icon they have, with one exception: the clear
        // sorting action is reset to an empty icon.
        const int kind = iconKindOf(it.key());
        if (kind >= 0)
            it.value()->setIcon(vln_gridIcon(kind, QSize(64, 64), d->grid));
        else if (it.key() == ClearSortingAction)
            it.value()->setIcon(QIcon());
    }
    for (GridColumnBase *c : std::as_const(d->columns)) {
        if (auto *column = qobject_cast<GridColumn *>(c))
            column->updateActions();
    }
}

// Undoes createActions(). The table and the menu pointer are emptied before anything is deleted,
// so code that reacts to a deletion no longer finds the old actions there.
void GridViewBase::removeActions()
{
    VORLIN_D(GridViewBase);
    const QHash<int, QAction *> actions = d->actions;
    d->actions.clear();
    QMenu *menu = d->alignmentMenu;
    d->alignmentMenu = nullptr;
    // The table is empty already: the destroyed handlers find nothing to drop. By kind: the application
    // hears each action go, and the table's own order changes from run to run.
    QList<int> kinds = actions.keys();
    std::sort(kinds.begin(), kinds.end());
    for (int kind : std::as_const(kinds))
        delete actions.value(kind);
    // Deleted after the action that shows it; if no menu was made this is null and does nothing.
    delete menu;
}

// Builds the menu for a point in the viewport, records what lies under that point for the slots,
// and sets the state of the shared actions to match. The caller must delete the returned menu and
// then call forgetContextMenu(). The actions belong to the grid and outlive the menu. Returns
// null, with no context recorded, if the grid, options or controller is missing.
QMenu *GridViewBase::prepareContextMenu(const QPoint &pos)
{
    VORLIN_D(GridViewBase);
    GridBase *g = d->grid;
    GridViewOptions *o = d->options;
    if (!g || !o || !d->controller)
        return nullptr;
    auto *menu = new GridContextMenu(g);
    // The order shown to the user, with -1 for a separator. A kind whose action has been deleted
    // is left out.
    const QList<int> order = {FindPanelAction, -1, FilterAction, FilterEditorAction, -1, SortAscendingAction,
            SortDescendingAction, ClearSortingAction, -1, BestFitAction, ZoomInAction, ZoomOutAction, -1,
            ExpandAllAction, CollapseAllAction, GroupByColumnAction, GroupByBoxAction, -1, HideColumnAction,
            FieldChooserAction, -1, FooterAction, GroupFootersAction, AlignmentAction, -1, RemoveRowAction};
    for (int kind : order) {
        if (kind < 0)
            menu->addSeparator();
        else if (QAction *a = d->actions.value(kind))
            menu->addAction(a);
    }

    GraphicControl *control = g->viewportControl();
    GraphicPrimitive *hit = control ? control->hitTest(pos) : nullptr;
    GridColumnBase *header = hit && d->layout ? d->layout->headerColumnOf(hit) : nullptr;
    // A header under the point decides the alignment column; a cell is asked only when there is
    // none.
    GridColumnBase *alignment = header;
    GridRow row;
    // Climbs from the innermost primitive hit towards the root and stops at the first cell or at
    // the first primitive with id 10. If neither turns up, the row stays invalid and row removal
    // is disabled.
    for (GraphicPrimitive *p = hit; p; p = p->parentGP()) {
        if (GridTableCellPrimitiveAbstract *cell = vln_castEditorHostPrimitive(p)) {
            // Only a cell with id 8 offers its column for alignment; any other cell supplies just
            // its row.
            if (!alignment && p->id() == 8)
                alignment = cell->column();
            row = cell->row();
            break;
        }
        if (p->id() == 10) {
            if (auto *r = dynamic_cast<GridRowPrimitiveAbstract *>(p))
                row = r->item() ? r->item()->gridRow() : GridRow();
            break;
        }
    }
    // The slots get no arguments from triggered(), so they read their target from these fields.
    // The flag separates a menu opened away from any row from having no menu at all;
    // slot_removeRow() depends on that.
    d->hasContext = true;
    d->contextHeaderColumn = header;
    d->contextAlignmentColumn = alignment;
    // A persistent index follows its row if the model inserts or removes others while the menu is
    // open, and turns invalid if the row itself goes.
    d->contextRow = row.isValid() ? QPersistentModelIndex(row.modelIndex(0)) : QPersistentModelIndex();

    auto set = [d](int kind, bool visible, bool enabled) {
        if (QAction *a = d->actions.value(kind)) {
            a->setVisible(visible);
            a->setEnabled(enabled);
        }
    };
    set(FindPanelAction, o->isFindEnabled(), true);
    set(FilterAction, o->isFilterEnabled(), true);
    set(FilterEditorAction, o->isFilterEnabled(), true);
    // Zooming in is disabled from a factor of 3.0 upwards and zooming out from 0.25 downwards.
    const bool zoom = o->zoomEnabled();
    set(ZoomInAction, zoom, zoom && o->zoomFactor() < 3.0);
    set(ZoomOutAction, zoom, zoom && o->zoomFactor() > 0.25);
    // Without grouping both commands stay visible but disabled, so the menu keeps its shape.
    const bool grouping = d->controller->hasGrouping();
    set(ExpandAllAction, true, grouping);
    set(CollapseAllAction, true, grouping);
    // Null when the point is not on a header, or the column is not a GridColumn; the sort, hide
    // and group commands are then disabled.
    auto *headerColumn = qobject_cast<GridColumn *>(header);
    // Both the view and the column must allow sorting.
    const bool sortable = headerColumn && o->isSortEnabled() && headerColumn->isSortEnabled();
    set(SortAscendingAction, true, sortable);
    set(SortDescendingAction, true, sortable);
    set(ClearSortingAction, true, sortable);
    set(HideColumnAction, true, headerColumn && checkRemove(headerColumn));
    set(GroupByColumnAction, true, headerColumn && checkGrouping(headerColumn));
    auto *alignColumn = qobject_cast<GridColumn *>(alignment);
    set(AlignmentAction, true, alignColumn != nullptr);
    // Paired by index with the kinds below. A column aligned Qt::AlignLeft | Qt::AlignVCenter
    // ticks only the first, since vertical flags match none of these bits.
    const int bits[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    const int kinds[] = {AlignLeftAction, AlignRightAction, AlignCenterAction};
    for (int i = 0; i < 3; ++i) {
        if (QAction *a = d->actions.value(kinds[i])) {
            a->setCheckable(true);
            // setChecked() doesn't emit triggered(), so setting the tick doesn't run the alignment
            // slot.
            a->setChecked(alignColumn && (int(alignColumn->textAlignment()) & bits[i]));
        }
    }
    set(RemoveRowAction, o->rowRemoveEnabled(), row.isValid());
    // These are made visible on every call, while their enabled state is left as it was.
    for (int kind : {BestFitAction, GroupByBoxAction, FieldChooserAction, FooterAction, GroupFootersAction}) {
        if (QAction *a = d->actions.value(kind))
            a->setVisible(true);
    }
    return menu;
}

// Ends the context recorded by prepareContextMenu(). After this the sort, hide, group and align
// slots find no column and do nothing, and slot_removeRow() goes back to the focused row.
void GridViewBase::forgetContextMenu()
{
    VORLIN_D(GridViewBase);
    d->hasContext = false;
    d->contextHeaderColumn = nullptr;
    d->contextAlignmentColumn = nullptr;
    d->contextRow = QPersistentModelIndex();
}

// Prepares the menu, offers it to the application through contextMenu(), then runs it. The
// recorded context has to last until exec() returns, because the chosen slot runs inside that
// call.
void GridViewBase::showContextMenu(const QPoint &pos)
{
    VORLIN_D(GridViewBase);
    // Guarded because a handler of contextMenu() may delete the menu; the pointer is then null and
    // is tested again after the signal.
    QPointer<QMenu> menu = prepareContextMenu(pos);
    if (!menu)
        return;
    // Stays at its default when nothing was hit. Otherwise a row or column index of -1 means there
    // is none under the point.
    GridHitInfo info;
    if (GraphicControl *control = d->grid ? d->grid->viewportControl() : nullptr) {
        GraphicPrimitive *hit = control->hitTest(pos);
        if (hit)
            info = GridHitInfo(GridHitInfo::Info(hit->id()), this,
                    QRect(hit->mapToSite(QPoint(0, 0)), hit->boundedRect().size()),
                    d->contextRow.isValid() ? getRow(QModelIndex(d->contextRow)).rowIndex() : -1,
                    d->contextAlignmentColumn ? d->contextAlignmentColumn->index() : -1);
    }
    ContextMenuEventArgs args(this, menu, info);
    Q_EMIT contextMenu(&args);
    // A handled event means the menu is not shown; the context is dropped here because the end of
    // the function is not reached.
    if (args.isHandled() || !menu) {
        delete menu.data();
        forgetContextMenu();
        return;
    }
    const QPoint global = d->layout ? d->layout->mapToGlobal(pos) : pos;
    // A chosen command may delete the view (switching the grid's view type, say).
    const QPointer<GridViewBase> self(this);
    menu->exec(global);
    delete menu.data();
    if (self)
        forgetContextMenu();
}

// Returns a new menu that the caller deletes, and fills `actions` with its entries keyed by
// summary type. None of them is connected to a slot: showSummaryContextMenu() reads the choice
// from exec() instead.
QMenu *GridViewBase::createSummaryContextMenu(QHash<int, QAction *> &actions) const
{
    VORLIN_D(const GridViewBase);
    QWidget *host = d->grid ? static_cast<QWidget *>(d->grid->viewportControl()) : nullptr;
    auto *menu = new QMenu(host);
    struct Entry
    {
        const char *text;
        // Each type is a separate bit, so it can be tested against the mask of types a column
        // supports.
        int type;
        const char *picture;
    };
    const Entry entries[] = {{"Sum", 1, ":res/Grid/summaryMenuSum.png"}, {"Min", 2, ":res/Grid/summaryMenuMin.png"},
            {"Max", 4, ":res/Grid/summaryMenuMax.png"}, {"Count", 8, ":res/Grid/summaryMenuCount.png"},
            {"Average", 16, ":res/Grid/summaryMenuAvg.png"}};
    for (const Entry &e : entries) {
        QPixmap picture(QString::fromLatin1(e.picture));
        // Magenta pixels become transparent. A picture that fails to load is null; it skips the
        // mask and leaves the entry with text only.
        if (!picture.isNull())
            picture.setMask(picture.createMaskFromColor(Qt::magenta, Qt::MaskInColor));
        QAction *a = menu->addAction(QIcon(picture), vln_gridViewText(e.text));
        a->setCheckable(true);
        actions.insert(e.type, a);
    }
    menu->addSeparator();
    QAction *none = menu->addAction(vln_gridViewText("None"));
    none->setCheckable(true);
    // Key 0 is a real choice, which is why callers use -1 for no choice.
    actions.insert(0, none);
    return menu;
}

// Only group and footer summary cells count. Anything else under the point, or nothing at all,
// gives null, and then no summary menu opens.
GridSummaryCellPrimitive *GridViewBase::summaryCellAt(const QPoint &pos) const
{
    VORLIN_D(const GridViewBase);
    GraphicControl *control = d->grid ? d->grid->viewportControl() : nullptr;
    GraphicPrimitive *hit = control ? control->hitTest(pos) : nullptr;
    if (!hit || (hit->id() != GridHitInfo::GroupSummaryCell && hit->id() != GridHitInfo::FooterSummaryCell))
        return nullptr;
    return dynamic_cast<GridSummaryCellPrimitive *>(hit);
}

QMenu *GridViewBase::prepareSummaryContextMenu(GridSummaryCellPrimitive *cell, QHash<int, QAction *> &actions) const
{
    if (!cell)
        return nullptr;
    QMenu *menu = createSummaryContextMenu(actions);
    auto *column = qobject_cast<GridColumn *>(cell->column());
    GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
    // With no column or no data binding the mask is 0, and only the None entry stays enabled.
    const int supported = binding ? binding->supportedSummaryTypes() : 0;
    for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
        // The whole type is compared, so at most one entry is ticked.
        it.value()->setChecked(it.key() == int(cell->summaryType()));
        // None is never disabled, so a summary can always be removed. For the others, a mask of 10
        // (2 + 8) enables Min and Count and disables Sum, Max and Average.
        if (it.key() != GridSummary::None)
            it.value()->setEnabled((supported & it.key()) != 0);
    }
    return menu;
}

namespace {
// Shared by the menu and the summary slots. The type is set between beginUpdate() and endUpdate(),
// which must stay paired on the same controller; without a controller the type is set directly.
void applySummaryType(GridViewBase *view, GridSummaryCellPrimitive *cell, GridSummary::SummaryType type)
{
    if (!cell)
        return;
    GridModelController *c = view->modelController();
    if (c)
        c->beginUpdate();
    cell->setSummaryType(type);
    if (c)
        c->endUpdate();
}
} // namespace

// Runs the summary menu for the cell under the point and applies the chosen type. Unlike
// showContextMenu() it records no context in the view: the column and the actions are kept in
// local variables.
void GridViewBase::showSummaryContextMenu(const QPoint &pos)
{
    VORLIN_D(GridViewBase);
    GridSummaryCellPrimitive *cell = summaryCellAt(pos);
    if (!cell)
        return;
    // The menu runs its own event loop, in which the footer may be laid out again and its cells made
    // anew: afterwards the cell is looked up again by its column.
    const QPointer<GridColumnBase> column = cell->column();
    QHash<int, QAction *> actions;
    QPointer<QMenu> menu = prepareSummaryContextMenu(cell, actions);
    GridHitInfo info(GridHitInfo::Info(cell->id()), this,
            QRect(cell->mapToSite(QPoint(0, 0)), cell->boundedRect().size()),
            cell->engine()->rowLayoutItem() ? cell->engine()->rowLayoutItem()->rowIndex() : -1,
            column ? column->index() : -1);
    ContextMenuEventArgs args(this, menu, info);
    Q_EMIT contextMenu(&args);
    if (args.isHandled() || !menu) {
        delete menu.data();
        return;
    }
    const QPoint global = d->layout ? d->layout->mapToGlobal(pos) : pos;
    const QPointer<GridViewBase> self(this);
    QAction *chosen = menu->exec(global);
    // The actions belong to the menu, so the result counts only while the menu still exists.
    // Average gives 16 and None gives 0; closing the menu, or choosing an entry the application
    // added, gives -1.
    const int type = chosen && menu ? actions.key(chosen, -1) : -1;
    delete menu.data();
    // The view may have been deleted while the menu was open. From here on members are used, so
    // this test has to come first.
    if (!self)
        return;
    cell = summaryCellAt(pos);
    // Applied only if the cell now at the point belongs to the same, still living column;
    // otherwise the choice is dropped.
    if (type >= 0 && cell && column && cell->column() == column)
        applySummaryType(this, cell, GridSummary::SummaryType(type));
    if (d->layout)
        d->layout->update();
}

// This slot and the five after it differ only in the type they pass. A null cell is ignored by
// applySummaryType().
void GridViewBase::summaryNone(GridSummaryCellPrimitive *cell)
{
    applySummaryType(this, cell, GridSummary::None);
}

void GridViewBase::summarySum(GridSummaryCellPrimitive *cell)
{
    applySummaryType(this, cell, GridSummary::Sum);
}

void GridViewBase::summaryMin(GridSummaryCellPrimitive *cell)
{
    applySummaryType(this, cell, GridSummary::Min);
}

void GridViewBase::summaryMax(GridSummaryCellPrimitive *cell)
{
    applySummaryType(this, cell, GridSummary::Max);
}

void GridViewBase::summaryCount(GridSummaryCellPrimitive *cell)
{
    applySummaryType(this, cell, GridSummary::Count);
}

void GridViewBase::summaryAvg(GridSummaryCellPrimitive *cell)
{
    applySummaryType(this, cell, GridSummary::Avg);
}

// Slots.

void GridViewBase::sortAscending()
{
    VORLIN_D(GridViewBase);
    // The cast gives null when there is no context column, so the command then does nothing. The
    // column's own case and locale settings are passed back, so only the order changes.
    if (auto *c = qobject_cast<GridColumn *>(d->contextHeaderColumn.data()))
        setColumnSortOrder(c, SortAscending, c->sortCaseSensitivity(), c->isSortLocaleAware());
}

void GridViewBase::sortDescending()
{
    VORLIN_D(GridViewBase);
    if (auto *c = qobject_cast<GridColumn *>(d->contextHeaderColumn.data()))
        setColumnSortOrder(c, SortDescending, c->sortCaseSensitivity(), c->isSortLocaleAware());
}

// Clears the order but still passes the column's case and locale settings along.
void GridViewBase::sortNone()
{
    VORLIN_D(GridViewBase);
    if (auto *c = qobject_cast<GridColumn *>(d->contextHeaderColumn.data()))
        setColumnSortOrder(c, SortNone, c->sortCaseSensitivity(), c->isSortLocaleAware());
}

namespace {
// Replaces the horizontal part of the alignment and keeps the rest: choosing left for
// Qt::AlignRight | Qt::AlignVCenter gives Qt::AlignLeft | Qt::AlignVCenter.
void alignColumn(GridViewBase *view, GridColumnBase *column, Qt::Alignment chosen)
{
    if (!column)
        return;
    const Qt::Alignment horizontal = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter;
    const Qt::Alignment current = column->textAlignment();
    if ((current & horizontal) != chosen)
        column->setTextAlignment((current & ~horizontal) | chosen);
    // Outside the test above, so the rows are laid out again even when the alignment was already
    // the chosen one.
    if (GridViewPrimitiveBase *root = view->layout())
        root->layoutRows(true);
}
} // namespace

// The three alignment slots use the alignment column, which may come from a cell as well as from a
// header; the sort, hide and group slots need a header.
void GridViewBase::alignLeftAct()
{
    alignColumn(this, vln_d_func()->contextAlignmentColumn, Qt::AlignLeft);
}

void GridViewBase::alignRightAct()
{
    alignColumn(this, vln_d_func()->contextAlignmentColumn, Qt::AlignRight);
}

void GridViewBase::alignCenterAct()
{
    alignColumn(this, vln_d_func()->contextAlignmentColumn, Qt::AlignHCenter);
}

void GridViewBase::showHideFooter()
{
    GridViewOptions *o = options();
    if (!o)
        return;
    o->setFooterSummaryVisible(!o->isFooterSummaryVisible());
    // No new layout is requested from a view that is being destroyed; the other toggles here
    // follow the same rule.
    if (!isDestroying())
        requestUpdateLayout(true);
}

void GridViewBase::showHideGroupFooters()
{
    GridViewOptions *o = options();
    if (!o)
        return;
    // Any place other than hidden is switched to hidden, and switching back always gives
    // SummaryGroupFooter. A different place set earlier is not remembered.
    o->setGroupSummaryPlace(o->groupSummaryPlace() == GridViewOptions::SummaryHide ? GridViewOptions::SummaryGroupFooter
                                                                                   : GridViewOptions::SummaryHide);
    // The summary hosts are attached under the new setting before the layout is requested; a view
    // without a rows primitive or layout engine skips this.
    if (GridRowsPrimitiveAbstract *rows = GridRowsPrimitiveAbstract::of(this)) {
        if (rows->layoutEngine())
            rows->layoutEngine()->attachSummaryHosts();
    }
    if (!isDestroying())
        requestUpdateLayout(true);
}

void GridViewBase::hideColumn()
{
    if (GridColumnBase *c = vln_d_func()->contextHeaderColumn)
        c->setVisible(false);
}

void GridViewBase::groupByColumn()
{
    // The current count is the next free group index, so the column goes after the existing ones:
    // with two group columns it gets index 2.
    if (auto *c = qobject_cast<GridColumn *>(vln_d_func()->contextHeaderColumn.data()))
        setColumnGroupIndex(c, groupColumnCount(), c->sortCaseSensitivity(), c->isSortLocaleAware());
}

void GridViewBase::groupByBox()
{
    GridViewOptions *o = options();
    if (!o)
        return;
    o->setGroupsHeader(!o->groupsHeader());
    if (!isDestroying())
        requestUpdateLayout(false);
}

// Serves both the menu and the Delete shortcut. With multiple selection the selected rows go,
// whichever row was clicked.
void GridViewBase::slot_removeRow()
{
    VORLIN_D(GridViewBase);
    GridViewOptions *o = d->options;
    if (o && o->isMultiSelect()) {
        removeSelectedRows();
        return;
    }
    // While a menu context exists the clicked row is used, with no fallback to the focused row if
    // the click was on no row.
    GridRow row = d->hasContext ? getRow(QModelIndex(d->contextRow)) : focusedRow();
    if (row.isValid())
        removeRows(row, 1);
}

void GridViewBase::bestFit(int mode)
{
    GridViewPrimitiveBase *root = layout();
    if (!root)
        return;
    // Runs before the fitting, so the columns are measured after the saved row values have been
    // pruned.
    root->pruneSavedRowValues(true);
    if (root->columnHeaderLayout())
        root->columnHeaderLayout()->bestFitAll(mode);
    if (!isDestroying())
        requestUpdateLayout(false);
}

void GridViewBase::bestFit()
{
    // The action table names the slot without parameters, so this overload supplies the mode for
    // the menu and the shortcut.
    bestFit(1);
}

VORLIN_END_NAMESPACE
