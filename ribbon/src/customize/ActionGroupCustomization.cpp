/*
 * Keeps an ordered list of the commands registered for a tool bar and shows or hides each by
 * inserting it into the bar or taking it out, while its registration stays. Commands arrive singly
 * through actionAdded() or as a whole list through setActions(). The customize menu is filled from
 * the list when it opens, a click comes back through actionTriggered(), and updateSeparators()
 * then hides separators that divide nothing. m_guard marks the group's own changes to the bar, so
 * that actionAdded() and actionRemoved() ignore them. The order of m_actions decides where a
 * command reappears.
 */
#include "ActionGroupCustomization.h"

#include "quickaccess/RibbonQuickAccessBar.h"
#include "ribbonbar/RibbonBar.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolBar>

VORLIN_BEGIN_NAMESPACE

ActionGroupCustomization::MenuAction::MenuAction(QAction *action, const QString &text)
    : QAction(text, nullptr), m_action(action)
{
    setCheckable(true);
    setChecked(true);
}

ActionGroupCustomization::ActionGroupCustomization(QWidget *toolBar)
    : QObject(toolBar), m_toolBar(toolBar)
{
    m_menu = new QMenu(toolBar);
    connect(m_menu, &QMenu::aboutToShow, this, &ActionGroupCustomization::aboutToShowCustomizeMenu);
    connect(m_menu, &QMenu::aboutToHide, this, &ActionGroupCustomization::aboutToHideCustomizeMenu);
}

ActionGroupCustomization::~ActionGroupCustomization()
{
    // The menu is a child of the tool bar, which may have deleted it already; the QPointer is null
    // then and the delete does nothing.
    delete m_menu;
    removeAllActions();
}

QMenu *ActionGroupCustomization::customizeMenu() const
{
    return m_menu;
}

int ActionGroupCustomization::indexOf(const QAction *action) const
{
    for (int i = 0; i < m_actions.size(); ++i) {
        if (m_actions.at(i).first == action)
            return i;
    }
    return -1;
}

// The entry has no parent, so this class owns it and has to delete it wherever it leaves
// m_actions. Its text is taken from the action once, at this point.
ActionGroupCustomization::MenuAction *ActionGroupCustomization::makeMenuAction(QAction *action, bool checked)
{
    MenuAction *entry = new MenuAction(action, action->text());
    entry->setChecked(checked);
    connect(entry, &QAction::triggered, this, &ActionGroupCustomization::actionTriggered);
    connect(action, &QObject::destroyed, this, &ActionGroupCustomization::actionDestroyed);
    return entry;
}

void ActionGroupCustomization::unregister(int index)
{
    const Entry entry = m_actions.takeAt(index);
    // Without this, the later death of an action that is no longer registered would still call
    // actionDestroyed().
    disconnect(entry.first, &QObject::destroyed, this, &ActionGroupCustomization::actionDestroyed);
    delete entry.second;
}

void ActionGroupCustomization::actionAdded(QAction *action)
{
    // While the guard is set, the action is one that showOnToolBar() is putting back, and it is
    // registered already. A new action goes to the end of the order.
    if (m_guard || !action || indexOf(action) != -1)
        return;
    m_actions.append(Entry(action, makeMenuAction(action, true)));
}

void ActionGroupCustomization::actionRemoved(QAction *action)
{
    // Hiding a command also removes it from the bar; the guard keeps that from ending its
    // registration.
    if (m_guard)
        return;
    const int index = indexOf(action);
    if (index != -1)
        unregister(index);
    m_ownSeparators.removeOne(action);
}

void ActionGroupCustomization::actionDestroyed()
{
    QObject *object = sender();
    if (!object || m_guard)
        return;
    // Only the address is compared: the action is past its QAction destructor here.
    for (int i = 0; i < m_actions.size(); ++i) {
        if (static_cast<QObject *>(m_actions.at(i).first) == object) {
            const Entry entry = m_actions.takeAt(i);
            delete entry.second;
            break;
        }
    }
    m_ownSeparators.removeIf([object](QAction *a) { return static_cast<QObject *>(a) == object; });
}

bool ActionGroupCustomization::isActionVisible(QAction *action) const
{
    if (!action || !m_toolBar)
        return false;
    QToolBar *bar = qobject_cast<QToolBar *>(m_toolBar);
    // A QToolBar makes a widget for each action it holds, so a command counts as visible when it
    // has one. Separators, and bars of other types, are judged by the action list alone.
    if (bar && !action->isSeparator())
        return bar->widgetForAction(action) != nullptr;
    return m_toolBar->actions().contains(action);
}

QAction *ActionGroupCustomization::findInsertBefore(QAction *action) const
{
    const int index = indexOf(action);
    if (index == -1)
        return nullptr;
    // Looks for the next registered action that is on the bar. With A, B, C, D registered and B
    // and C hidden, showing B skips C and returns D, so B lands between A and D. Null makes
    // insertAction() append at the end.
    for (int i = index + 1; i < m_actions.size(); ++i) {
        if (isActionVisible(m_actions.at(i).first))
            return m_actions.at(i).first;
    }
    return nullptr;
}

void ActionGroupCustomization::showOnToolBar(QAction *action, bool show)
{
    if (!m_toolBar)
        return;
    // The previous value is put back rather than false, so a call made under an outer guard does
    // not lift it.
    const bool guard = m_guard;
    m_guard = true;
    if (show)
        m_toolBar->insertAction(findInsertBefore(action), action);
    else
        m_toolBar->removeAction(action);
    m_guard = guard;
}

void ActionGroupCustomization::setActionVisible(QAction *action, bool visible)
{
    if (!action)
        return;
    showOnToolBar(action, visible);
}

QList<QAction *> ActionGroupCustomization::actionList() const
{
    QList<QAction *> list;
    list.reserve(m_actions.size());
    // Separators are returned as null, and setActions() makes a new separator for each null. A
    // list from here can therefore be passed back even though removeAllActions() deletes the
    // group's own separators.
    for (const Entry &entry : m_actions)
        list.append(entry.first->isSeparator() ? nullptr : entry.first);
    return list;
}

void ActionGroupCustomization::setActions(const QList<QAction *> &actions, const QList<QAction *> &hidden)
{
    // Decide what is shown while the old list still tells the present state.
    QList<bool> shown;
    shown.reserve(actions.size());
    for (QAction *action : actions) {
        // A non-empty hidden list alone decides. With an empty one, registered actions keep their
        // present state and new ones are shown.
        if (!hidden.isEmpty())
            shown.append(!hidden.contains(action));
        else if (!action || indexOf(action) == -1)
            shown.append(true);
        else
            shown.append(isActionVisible(action));
    }

    removeAllActions();

    for (int i = 0; i < actions.size(); ++i) {
        QAction *action = actions.at(i);
        bool show = shown.at(i);
        if (!action) {
            // The tool bar is the parent, but the separator is also noted as the group's own, so
            // removeAllActions() deletes it.
            action = new QAction(m_toolBar);
            action->setSeparator(true);
            m_ownSeparators.append(action);
        } else if (indexOf(action) != -1) {
            // One entry per action; a repeated one would give the menu two checks for one command.
            continue;
        }
        // Separators start off the bar, because whether one is needed depends on commands that
        // come later in the list; updateSeparators() settles it after the loop.
        if (action->isSeparator())
            show = false;
        m_actions.append(Entry(action, makeMenuAction(action, show)));
        // The action is the last one registered at this moment, so findInsertBefore() returns null
        // and the bar fills in list order.
        showOnToolBar(action, show);
    }
    updateSeparators();
}

void ActionGroupCustomization::removeAllActions()
{
    m_guard = true;
    // The loop works on a copy and the member is emptied first, so anything called back during the
    // removals finds no half-deleted entries.
    const QList<Entry> entries = m_actions;
    m_actions.clear();
    for (const Entry &entry : entries) {
        if (m_toolBar)
            m_toolBar->removeAction(entry.first);
        // Must come before the deletes below, or deleting an own separator would call back into
        // actionDestroyed().
        disconnect(entry.first, &QObject::destroyed, this, &ActionGroupCustomization::actionDestroyed);
        delete entry.second;
        if (m_ownSeparators.removeOne(entry.first))
            delete entry.first;
    }
    m_guard = false;
}

void ActionGroupCustomization::updateSeparators()
{
    // True once a visible command has been seen since the last separator. A separator is shown
    // only if this holds and some visible command follows. For A, separator, hidden B, separator,
    // C, the first separator is shown because C follows; the second is hidden because nothing
    // visible lies between the two.
    bool commandSince = false;
    for (int i = 0; i < m_actions.size(); ++i) {
        QAction *action = m_actions.at(i).first;
        if (!action->isSeparator()) {
            if (isActionVisible(action))
                commandSince = true;
            continue;
        }
        bool show = false;
        if (commandSince) {
            for (int j = i + 1; j < m_actions.size() && !show; ++j) {
                QAction *later = m_actions.at(j).first;
                show = !later->isSeparator() && isActionVisible(later);
            }
        }
        // Touches the bar only on a real change, which avoids taking out and reinserting
        // separators that are already right.
        if (show != isActionVisible(action))
            showOnToolBar(action, show);
        // Reset even after a hidden separator. That loses nothing: one is hidden either because no
        // command came before it or because none follows.
        commandSince = false;
    }
}

void ActionGroupCustomization::actionTriggered(bool checked)
{
    QObject *object = sender();
    MenuAction *entry = nullptr;
    // Any object may call the slot; only our own menu entries carry a command.
    for (const Entry &pair : qAsConst(m_actions)) {
        if (object && static_cast<QObject *>(pair.second) == object) {
            entry = pair.second;
            break;
        }
    }
    if (entry)
        showOnToolBar(entry->action(), checked);
    updateSeparators();
}

void ActionGroupCustomization::aboutToShowCustomizeMenu()
{
    if (!m_menu)
        return;
    m_menu->clear();
    QStyle *style = m_toolBar ? m_toolBar->style() : nullptr;
    if (style && style->styleHint(QStyle::SH_Menu_SupportsSections, nullptr, nullptr, nullptr) != 0) {
        // A section is a separator with text, and QMenu would collapse it at the top of the menu
        // if this stayed on.
        m_menu->setSeparatorsCollapsible(false);
        m_menu->addSection(RibbonBar::tr_compatible(VlnRibbonCustomizeQuickAccessToolBarString));
    }
    for (const Entry &entry : qAsConst(m_actions)) {
        if (entry.first->isSeparator())
            continue;
        // Visibility may have changed without the menu, through setActionVisible() for example, so
        // the check is read from the bar at each opening.
        entry.second->setChecked(isActionVisible(entry.first));
        m_menu->addAction(entry.second);
    }
    emit showCustomizeMenu(m_menu);
}

void ActionGroupCustomization::aboutToHideCustomizeMenu()
{
    // clear() deletes only actions the menu owns, such as the section title; the entries have no
    // parent and survive for the next opening.
    if (m_menu)
        m_menu->clear();
}

VORLIN_END_NAMESPACE
