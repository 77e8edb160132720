/*
 * Answers what column headers ask about their columns and turns header clicks into sort rules. A
 * static map holds at most one services object per view: of() fills it on demand, install()
 * replaces the entry and the view's destroyed signal removes it. Column flags are read from Qt
 * properties by name, with a fallback for a missing one. Sorting and grouping go through the
 * column's data binding to the view's model controller, and need both.
 */
#include "GridHeaderServices_p.h"

#include <QtCore/QHash>
#include <QtCore/QMetaObject>
#include <QtCore/QVariant>
#include <QtGui/QMouseEvent>

#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridModelDataBinding.h>
#include <VorlinGrid/GridSortColumnRules.h>

#include "views/GridBase.h"
#include "views/GridColumn.h"
#include "views/GridColumnHeaderLayout.h"
#include "views/GridTableColumn.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"
#include "views/GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

namespace {
// The map owns the services objects, so code that takes an entry out has to delete it.
QHash<const GridViewBase *, GridHeaderServices *> &allServices()
{
    static QHash<const GridViewBase *, GridHeaderServices *> services;
    return services;
}

// property() returns an invalid QVariant for a name the column neither declares nor was given at
// run time. Only then, or for a null column, does the fallback count; a property set to false
// gives false even where the fallback is true.
bool boolProperty(const GridColumnBase *column, const char *name, bool fallback)
{
    if (!column)
        return fallback;
    const QVariant v = column->property(name);
    return v.isValid() ? v.toBool() : fallback;
}

// Other column kinds and null give null here, since qobject_cast passes null through. The sorting
// and grouping methods use that to leave such columns alone.
GridModelDataBinding *bindingOf(const GridColumnBase *column)
{
    const GridColumn *c = qobject_cast<const GridColumn *>(column);
    return c ? c->dataBinding() : nullptr;
}
} // namespace

GridHeaderServices::GridHeaderServices(GridViewBase *view) : m_view(view) { }

GridHeaderServices::~GridHeaderServices() = default;

GridHeaderServices *GridHeaderServices::of(GridViewBase *view)
{
    if (!view)
        return nullptr;
    auto &all = allServices();
    auto it = all.find(view);
    if (it != all.end())
        return it.value();
    GridHeaderServices *services = new GridHeaderServices(view);
    all.insert(view, services);
    // destroyed is emitted by the QObject destructor, when the GridViewBase part is already gone,
    // so the lambda uses the pointer only as a key. Dropping the entry also keeps a later view at
    // the same address from finding stale services.
    QObject::connect(view, &QObject::destroyed, [view]() { delete allServices().take(view); });
    return services;
}

void GridHeaderServices::install(GridViewBase *view, GridHeaderServices *services)
{
    if (!view)
        return;
    auto &all = allServices();
    // Checked before the old entry is taken out, as a known view already has its destroyed
    // connection. After a null install the view counts as unknown and gets a second connection
    // later; the extra call takes null from the map, and deleting null does nothing.
    const bool known = all.contains(view);
    delete all.take(view);
    if (services)
        all.insert(view, services);
    if (!known)
        QObject::connect(view, &QObject::destroyed, [view]() { delete allServices().take(view); });
}

bool GridHeaderServices::isMenuButtonVisible(const GridColumnBase *column) const
{
    return qobject_cast<const GridColumn *>(column) && boolProperty(column, "menuButtonVisible", false);
}

bool GridHeaderServices::isFilterButtonVisible(const GridColumnBase *column) const
{
    // No filter button until the column says it has one: without a popup it would open nothing.
    return qobject_cast<const GridColumn *>(column) && boolProperty(column, "filterButtonVisible", false);
}

QString GridHeaderServices::filterButtonToolTip(const GridColumnBase *column) const
{
    return column ? column->property("filterButtonToolTip").toString() : QString();
}

bool GridHeaderServices::isCheckable(const GridColumnBase *column) const
{
    return qobject_cast<const GridColumn *>(column) && boolProperty(column, "checkable", false);
}

bool GridHeaderServices::isChecked(const GridColumnBase *column) const
{
    return boolProperty(column, "checked", false);
}

void GridHeaderServices::setChecked(GridColumnBase *column, bool checked)
{
    if (!column)
        return;
    // For a column class that declares no such property, setProperty() stores a dynamic one, which
    // isChecked() reads back.
    column->setProperty("checked", checked);
    if (m_view && m_view->layout())
        m_view->layout()->update();
}

QString GridHeaderServices::htmlCaption(const GridColumnBase *column) const
{
    return column ? column->property("htmlCaption").toString() : QString();
}

bool GridHeaderServices::isCaptionVisible(const GridColumnBase *column) const
{
    return boolProperty(column, "captionVisible", true);
}

Qt::Orientation GridHeaderServices::textOrientation(const GridColumnBase *column) const
{
    const QVariant v = column ? column->property("textOrientation") : QVariant();
    return v.isValid() && v.toInt() == Qt::Vertical ? Qt::Vertical : Qt::Horizontal;
}

bool GridHeaderServices::hasFilterCondition(const GridColumnBase *column) const
{
    return boolProperty(column, "filterActive", false);
}

QString GridHeaderServices::getToolTipText(const GridColumnBase *column) const
{
    if (const GridTableColumn *table = qobject_cast<const GridTableColumn *>(column))
        return table->getToolTipText();
    if (!column)
        return QString();
    return column->toolTip().isEmpty() ? column->caption() : column->toolTip();
}

bool GridHeaderServices::isHidingEnabled(const GridColumnBase *column) const
{
    return boolProperty(column, "hidingEnabled", true);
}

bool GridHeaderServices::isMovingEnabled(const GridColumnBase *column) const
{
    return boolProperty(column, "movingEnabled", true);
}

bool GridHeaderServices::isGroupingEnabled(const GridColumnBase *column) const
{
    return qobject_cast<const GridColumn *>(column) && boolProperty(column, "groupingEnabled", true);
}

bool GridHeaderServices::isHidingOnGroupingEnabled(const GridColumnBase *column) const
{
    return boolProperty(column, "hidingOnGroupingEnabled", true);
}

bool GridHeaderServices::isSortEnabled(const GridColumnBase *column) const
{
    // A view without options does not block sorting, whereas checkMove(), checkRemove() and
    // checkGrouping() refuse without them. The binding is required because the sort order is kept
    // per binding.
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    return bindingOf(column) && boolProperty(column, "sortEnabled", true) && (!o || o->isSortEnabled());
}

int GridHeaderServices::sortIndicator(const GridColumnBase *column) const
{
    GridModelDataBinding *binding = bindingOf(column);
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    if (!binding || !c)
        return 0;
    const SortOrder order = c->getSortOrder(binding);
    return order == SortAscending ? 1 : order == SortDescending ? 2 : 0;
}

int GridHeaderServices::groupIndex(const GridColumnBase *column) const
{
    GridModelDataBinding *binding = bindingOf(column);
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    GridSortColumnRules *rules = c ? c->sortRules() : nullptr;
    if (!binding || !rules)
        return -1;
    // The index is the position among the group rules, matched by binding pointer: with rules for
    // A, B and C, the column bound to C gets 2.
    for (int i = 0; i < rules->groupRulesCount(); ++i) {
        if (rules->groupRule(i)->binding == binding)
            return i;
    }
    return -1;
}

void GridHeaderServices::setGroupIndex(GridColumnBase *column, int index)
{
    GridModelDataBinding *binding = bindingOf(column);
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    if (!binding || !c)
        return;
    // Read before the change, so a column grouped in descending order stays descending when it
    // moves from level 2 to level 0. A column with no group order yet starts ascending.
    const SortOrder order = c->getGroupOrder(binding);
    m_view->beginUpdate();
    if (index < 0)
        c->setGroupOrder(binding, -1, SortNone);
    else
        c->setGroupOrder(binding, index, order == SortNone ? SortAscending : order);
    m_view->endUpdate();
}

bool GridHeaderServices::isFocused(const GridColumnBase *column) const
{
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    return c && column && c->focusedColumnIndex() == column->index();
}

void GridHeaderServices::click(GridColumnBase *column, QMouseEvent *event)
{
    // A plain click makes the column the only sort rule, Shift adds it, Ctrl removes it.
    GridModelDataBinding *binding = bindingOf(column);
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    if (!binding || !c || !isSortEnabled(column))
        return;
    const Qt::KeyboardModifiers mods = event ? event->modifiers() : Qt::NoModifier;
    // Has to be read before clearSorting(), which would wipe the order the toggle depends on.
    // Ascending turns to descending, while descending or none turns to ascending, so repeated
    // plain clicks alternate and only Ctrl leads back to unsorted.
    const SortOrder current = c->getSortOrder(binding);
    m_view->beginUpdate();
    if (mods & Qt::ControlModifier) {
        c->setSortOrder(binding, -1, SortNone);
    } else {
        const SortOrder next = current == SortAscending ? SortDescending : SortAscending;
        if (!(mods & Qt::ShiftModifier))
            c->clearSorting();
        c->setSortOrder(binding, -1, next);
    }
    m_view->endUpdate();
}

void GridHeaderServices::showFilterPopup(GridColumnBase *column, const QPoint &globalPos)
{
    // The popup is optional for a column class. Looking the method up first avoids the warning
    // invokeMethod() prints for an unknown name. The signature must stay in Qt's normalized form,
    // where const QPoint & is written QPoint.
    if (column && column->metaObject()->indexOfMethod("showFilterPopup(QPoint)") >= 0)
        QMetaObject::invokeMethod(column, "showFilterPopup", Q_ARG(QPoint, globalPos));
}

QList<QAction *> GridHeaderServices::columnActions(GridColumnBase *column)
{
    GridTableColumn *table = qobject_cast<GridTableColumn *>(column);
    if (!table)
        return {};
    table->updateActions();
    return table->actionGroup();
}

QFont GridHeaderServices::getColumnFont(const GridColumnBase *) const
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    return o ? o->columnFont() : QFont();
}

QPen GridHeaderServices::getColumnPen(const GridColumnBase *) const
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    return o ? o->columnPen() : QPen();
}

bool GridHeaderServices::checkMove(const GridColumnBase *column) const
{
    // The column's own flag is asked through a virtual method and defaults to true, so an ordinary
    // column follows the view's option.
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    return column && o && o->isColumnMovingEnabled() && isMovingEnabled(column);
}

bool GridHeaderServices::checkRemove(const GridColumnBase *column) const
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    return column && o && o->isColumnHidingEnabled() && isHidingEnabled(column);
}

bool GridHeaderServices::checkGrouping(const GridColumnBase *column) const
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    return column && o && o->isGroupingEnabled() && isGroupingEnabled(column);
}

bool GridHeaderServices::isColumnVisible(const GridColumnBase *column) const
{
    return column && column->isVisible();
}

bool GridHeaderServices::hasVisibleParent(const GridColumnBase *column) const
{
    GridViewPrimitiveBase *root = m_view ? m_view->layout() : nullptr;
    GridColumnHeaderLayout *l = root ? root->columnHeaderLayout() : nullptr;
    if (!l)
        return true;
    // Walks up to the outermost parent, so one hidden parent at any level makes the answer false.
    // The column's own visibility is not looked at, and a column without a parent gives true.
    for (const GridColumnBase *p = l->parentColumn(column); p; p = l->parentColumn(p)) {
        if (!p->isVisible())
            return false;
    }
    return true;
}

QList<GridColumnBase *> GridHeaderServices::groupedColumns() const
{
    QList<GridColumnBase *> result;
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    GridSortColumnRules *rules = c ? c->sortRules() : nullptr;
    if (!rules)
        return result;
    for (int i = 0; i < rules->groupRulesCount(); ++i) {
        // m_view needs no check, because rules can only come from a view. Rules that resolve to no
        // column are skipped, so positions can differ from groupIndex(): if the second of three
        // rules has no column, the third has group index 2 but stands at 1.
        const GridModelDataBinding *binding = rules->groupRule(i)->binding;
        if (GridColumn *column = binding ? m_view->columnByModelColumn(binding->column()) : nullptr)
            result.append(column);
    }
    return result;
}

VORLIN_END_NAMESPACE
