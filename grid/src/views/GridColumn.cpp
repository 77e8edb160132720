/*
 * Ties a grid column to a data binding held by the view's model controller. Sort order, group
 * index and summary settings are not stored in the column: setters pass them to the view or the
 * controller's summary, getters read them back, and without a view these calls do nothing. The
 * column owns its cell buttons and its editor repository, and pooled cells have to let go of
 * either before it is deleted. Changes to the header or cell buttons are bracketed by the view's
 * beginUpdate and endUpdate. Width calculation and style option count the same header parts, so a
 * new part has to be added to both.
 */
#include "GridColumn.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QStyle>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleOption.h>

#include "GridBase.h"
#include "GridEventArgs.h"
#include "GridViewBase.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"
#include "GridColumnHeaderLayout.h"
#include "editors/GridEditor.h"
#include "editors/GridEditorRepository.h"
#include "filter/GridColumnFilterPopup.h"
#include "primitives/GridCellButton.h"
#include "primitives/GridRowsPrimitiveAbstract.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "views/GridRowsLayoutEngine.h"

VORLIN_BEGIN_NAMESPACE

GridColumn::GridColumn(GridViewBase *view, int modelColumn, const QString &caption)
    : GridColumnBase(view, caption),
      m_binding(view && view->modelController() ? view->modelController()->getDataBinding(modelColumn) : nullptr)
{
    // An empty caption falls back to the name of the bound model column; with no binding it stays
    // empty.
    if (caption.isEmpty() && m_binding)
        setCaption(m_binding->columnName());
}

GridColumn::~GridColumn()
{
    m_destroying = true;
    GridViewBase *v = view();
    if (v)
        v->columnRemovedFromGrouping(this);
    qDeleteAll(m_buttons);
    // The guarded pointer reads null if the repository was already destroyed elsewhere, so the
    // delete then does nothing.
    delete m_repository.data();
    // The binding goes with its last column; the sorting and grouping it carried go with it.
    GridModelController *c = v ? v->modelController() : nullptr;
    // Several columns may show the same model column through one binding, so it is destroyed only
    // when no other column of the view still uses it. The search skips this column, which may
    // still be listed. A view that is itself being destroyed is left out.
    if (c && m_binding && !v->isDestroying()) {
        bool shared = false;
        for (int i = 0; i < v->columnCount() && !shared; ++i) {
            auto *other = qobject_cast<GridColumn *>(v->column(i));
            shared = other && other != this && other->dataBinding() == m_binding;
        }
        if (!shared)
            c->destroyDataBinding(m_binding);
    }
}

GridEditorRepository *GridColumn::editorRepository()
{
    // Created on first request. While the column is being destroyed, or when it has no view, the
    // result may be null, so callers have to check it.
    if (!m_repository && !m_destroying && view())
        setEditorRepository(view()->createEditorRepository(this));
    return m_repository;
}

GridEditorRepository *GridColumn::currentEditorRepository() const
{
    return m_repository;
}

void GridColumn::setEditorRepository(GridEditorRepository *repository)
{
    if (repository == m_repository)
        return;
    // Pooled cells drop the editors of the old settings first.
    if (GridRowsPrimitiveAbstract *rows = view() ? GridRowsPrimitiveAbstract::of(view()) : nullptr) {
        if (rows->layoutEngine())
            rows->layoutEngine()->updateCell(this);
    }
    GridEditorRepository *old = m_repository;
    // Cleared before the delete, so that code run by the old repository's destructor finds no
    // repository here instead of one half destroyed.
    m_repository = nullptr;
    delete old;
    if (m_binding)
        m_binding->removeDefaultValues();
    m_repository = repository;
    if (repository)
        repository->initialize(view(), m_binding);
}

void GridColumn::setEditorType(int type)
{
    // The type is stored first because the view's factory is handed this column and can read it
    // from there. The old repository is dropped even if the type is unchanged, and without a view
    // none replaces it.
    m_editorType = type;
    setEditorRepository(nullptr);
    if (view())
        setEditorRepository(view()->createEditorRepository(this));
}

int GridColumn::modelColumn() const
{
    return m_binding ? m_binding->column() : -1;
}

SortOrder GridColumn::sortOrder() const
{
    GridModelController *c = view() ? view()->modelController() : nullptr;
    // The order is looked up by binding, so columns that share a binding report the same order.
    return c && m_binding ? c->getSortOrder(m_binding) : SortNone;
}

void GridColumn::setSortOrder(SortOrder order)
{
    if (view())
        view()->setColumnSortOrder(this, order, m_sortCaseSensitive, m_sortLocaleAware);
}

void GridColumn::setSortEnabled(bool on)
{
    // Switching sorting off also removes a sort order already set; switching it on again does not
    // bring that order back.
    m_sortEnabled = on;
    if (!on)
        setSortOrder(SortNone);
}

void GridColumn::setGroupSortEnabled(bool on)
{
    m_groupSortEnabled = on;
    if (!on)
        setSortOrder(SortNone);
}

int GridColumn::groupIndex() const
{
    return view() ? view()->columnGroupIndex(this) : -1;
}

void GridColumn::setGroupIndex(int index)
{
    if (view())
        view()->setColumnGroupIndex(this, index, m_sortCaseSensitive, m_sortLocaleAware);
}

void GridColumn::setGroupingEnabled(bool on)
{
    m_groupingEnabled = on;
    if (!on && view())
        view()->setColumnGroupIndex(this, -1, m_sortCaseSensitive, m_sortLocaleAware);
}

bool GridColumn::isFilterButtonVisible() const
{
    GridViewOptions *o = view() ? view()->options() : nullptr;
    // Both the view's option and the column's own flag must be on, so this can stay false after
    // the button was made visible for the column.
    return o && o->isFilterEnabled() && m_filterButtonVisible;
}

void GridColumn::setFilterButtonVisible(bool visible)
{
    // Compares the column's own flag, not the combined answer of the getter, so a change is kept
    // even while filtering is off for the view.
    if (m_filterButtonVisible == visible)
        return;
    GridViewBase *v = view();
    if (v)
        v->beginUpdate();
    m_filterButtonVisible = visible;
    if (v) {
        v->markColumnsChanged();
        v->endUpdate();
    }
}

void GridColumn::setFooterSummary(GridSummary::SummaryType type)
{
    GridModelController *c = view() ? view()->modelController() : nullptr;
    // The setting is filed under the binding and its summary role, so an unbound column ignores
    // the call.
    if (c && c->summary() && m_binding)
        c->summary()->setFooterSetting(m_binding, Qt::ItemDataRole(m_binding->summaryRole()), type);
}

void GridColumn::setGroupSummary(GridTableColumn *groupColumn, GridSummary::SummaryType type)
{
    GridModelController *c = view() ? view()->modelController() : nullptr;
    auto *group = reinterpret_cast<GridColumn *>(groupColumn);
    if (c && c->summary() && m_binding)
        c->summary()->setGroupSetting(group ? group->dataBinding() : nullptr, m_binding,
                Qt::ItemDataRole(m_binding->summaryRole()), type);
}

void GridColumn::setDefaultGroupSummary(GridSummary::SummaryType type)
{
    GridModelController *c = view() ? view()->modelController() : nullptr;
    if (c && c->summary() && m_binding)
        c->summary()->setDefaultGroupSetting(m_binding, Qt::ItemDataRole(m_binding->summaryRole()), type);
}

void GridColumn::setCheckable(bool on)
{
    if (m_checkable == on)
        return;
    GridViewBase *v = view();
    if (v)
        v->beginUpdate();
    m_checkable = on;
    if (v) {
        v->markColumnsChanged();
        v->endUpdate();
    }
}

bool GridColumn::isChecked() const
{
    QAbstractItemModel *model = view() ? view()->model() : nullptr;
    if (model && modelColumn() >= 0) {
        // A valid check state in the model's header wins over the column's own flag, and any
        // nonzero number, partially checked included, counts as checked. The flag answers only
        // when the model has no such state.
        const QVariant state = model->headerData(modelColumn(), Qt::Horizontal, Qt::CheckStateRole);
        if (state.isValid())
            return state.toBool();
    }
    return m_checked;
}

void GridColumn::setChecked(bool checked)
{
    if (checked == isChecked())
        return;
    m_checked = checked;
    Q_EMIT toggled(checked);
    QAbstractItemModel *model = view() ? view()->model() : nullptr;
    if (model && modelColumn() >= 0)
        model->setHeaderData(modelColumn(), Qt::Horizontal, checked, Qt::CheckStateRole);
    if (GridViewPrimitiveBase *root = view() ? view()->layout() : nullptr)
        root->updateColumnCaption(this);
}

int GridColumn::extraWidth() const
{
    GridViewBase *v = view();
    QWidget *grid = v ? vln_gridWidget(v) : nullptr;
    GridViewPrimitiveBase *root = v ? v->layout() : nullptr;
    const bool vertical = root && root->orientation() == 2;
    // Cell buttons take no column width in the vertical orientation (2).
    const int buttons = vertical ? 0 : extraCellWidth();
    int header = 0;
    // The style is asked only when the header has a button to make room for.
    const int headerButtons = grid ? int(isFilterButtonVisible()) + int(isMenuButtonVisible()) + int(m_checkable) : 0;
    if (headerButtons > 0) {
        // The view layout keeps the room per style: a wide header asks for it thousands of times.
        const int m = root ? root->headerButtonRoom()
                           : grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid)
                        + grid->style()->pixelMetric(
                                QStyle::PixelMetric(CommonStyle::PM_GridHeaderButtonSize), nullptr, grid);
        // Header and cell buttons sit in different rows, so the wider need decides, not the sum.
        // With filter and menu buttons at 20 each the header needs 40; against cell buttons of 30
        // and a stored extra of 5 the result is 45.
        header = headerButtons * m;
    }
    // The stored extra is room the application asked for on top.
    return vln_addSat(qMax(buttons, header), storedExtraWidth());
}

void GridColumn::initStyleOption(GridHeaderStyleOption *option) const
{
    GridColumnBase::initStyleOption(option);
    GridViewBase *v = view();
    if (!option || !v || !v->grid())
        return;
    // One bit for each visible header part: 1 menu, 2 filter, 4 check box. A checkable column with
    // a menu button but no filter button gives 5. The on or off state is set only for checkable
    // columns.
    int sub = 0;
    if (isMenuButtonVisible())
        sub |= 1;
    if (isFilterButtonVisible())
        sub |= 2;
    if (m_checkable) {
        sub |= 4;
        option->state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    }
    option->subControls = QStyle::SubControls(sub);
    if (v->focusedColumnIndex() == index())
        option->state |= QStyle::State_HasFocus;
    const SortOrder order = sortOrder();
    option->sortIndicator = order == SortAscending ? QStyleOptionHeader::SortUp
            : order == SortDescending              ? QStyleOptionHeader::SortDown
                                                   : QStyleOptionHeader::None;
    option->filtered = GridColumnFilterPopup::ownCondition(this) != nullptr;
}

void GridColumn::click(QMouseEvent *event)
{
    GridViewBase *v = view();
    if (!v)
        return;
    // The signal goes out before the binding is checked, so an unbound column still reports
    // clicks. A slot that marks the arguments handled stops the sorting below.
    ColumnClickEventArgs args(this);
    Q_EMIT v->columnClicked(&args);
    if (args.isHandled())
        return;
    GridModelController *c = v->modelController();
    if (!c || !m_binding)
        return;
    v->beginUpdate();
    const Qt::KeyboardModifiers mods = event ? event->modifiers() : Qt::NoModifier;
    // Read before any sorting is cleared; afterwards the order would be gone and a second plain
    // click could never turn ascending into descending.
    const SortOrder current = c->getSortOrder(m_binding);
    SortOrder next = SortNone;
    // With Ctrl held, next stays SortNone: this column's sorting is removed, the others keep
    // theirs, and the permission checks are skipped. Otherwise unsorted becomes ascending,
    // ascending becomes descending, and descending becomes ascending.
    if (!(mods & Qt::ControlModifier)) {
        next = current == SortAscending ? SortDescending : SortAscending;
        GridViewOptions *o = v->options();
        // A grouped column answers to the group sorting switches, any other to the plain ones, in
        // the view's options and in the column alike.
        const bool grouped = groupIndex() >= 0;
        const bool allowed = grouped ? (o && o->isGroupSortEnabled() && m_groupSortEnabled)
                                     : (o && o->isSortEnabled() && m_sortEnabled);
        // A plain click clears the other columns' sorting, but only when this column may sort;
        // otherwise a refused click would wipe the sorting and report a change.
        if (!allowed) {
            // The early return has to close the update opened above, or the view would stay in its
            // update state.
            v->endUpdate();
            return;
        }
        // Shift alone adds this column to the existing sorting. The comparison is exact, so Shift
        // together with another modifier still clears.
        if (mods != Qt::ShiftModifier)
            v->clearSorting();
    }
    v->setColumnSortOrder(this, next, m_sortCaseSensitive, m_sortLocaleAware);
    v->endUpdate();
}

void GridColumn::updateActions() { }

int GridColumn::addButton(const QIcon &icon, ItemPosition position, CellButtonActivatePolicy policy,
                          const QString &text, const QString &toolTip)
{
    m_buttons.append(new GridCellButton(this, CustomButtonIcon, icon, text, toolTip, position, policy));
    cellButtonsChanged();
    // The returned index is the button's place in the list, so removing an earlier button shifts
    // it down by one.
    return int(m_buttons.size()) - 1;
}

int GridColumn::addButton(CellButtonIcon kind, ItemPosition position, CellButtonActivatePolicy policy,
                          const QString &text, const QString &toolTip)
{
    m_buttons.append(new GridCellButton(this, kind, QIcon(), text, toolTip, position, policy));
    cellButtonsChanged();
    return int(m_buttons.size()) - 1;
}

bool GridColumn::removeButton(int index)
{
    if (index < 0 || index >= m_buttons.size())
        return false;
    // The cells drop their graphics of the button before it goes.
    GridCellButton *button = m_buttons.takeAt(index);
    // The button has already left the list, so widths computed from here on no longer include it.
    cellButtonsChanged();
    delete button;
    return true;
}

int GridColumn::extraCellWidth() const
{
    int width = 0;
    // A negative width counts as zero: 20, -1 and 16 add up to 36.
    for (GridCellButton *button : m_buttons)
        width += qMax(0, button->width());
    return width;
}

void GridColumn::cellButtonsChanged()
{
    GridViewBase *v = view();
    if (!v)
        return;
    v->beginUpdate();
    // Cells rebuild their buttons inside the same update that marks the columns changed, since the
    // button widths feed into the column width.
    if (GridRowsPrimitiveAbstract *rows = GridRowsPrimitiveAbstract::of(v)) {
        if (rows->layoutEngine())
            rows->layoutEngine()->updateCellButtons(this);
    }
    v->markColumnsChanged();
    v->endUpdate();
}

VORLIN_END_NAMESPACE
