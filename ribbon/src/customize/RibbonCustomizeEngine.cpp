/*
 * Keeps an editable copy of a ribbon's layout beside a captured default, and puts that copy onto
 * the ribbon when asked. Actions, pages and groups are known by text ids, which link live objects
 * to a saved document. Editing calls change the working lists; the apply methods carry them over
 * to the tool bar, the pages and the groups. Saving writes what the ribbon holds now, not the
 * working copy. Loading reads a whole document into temporaries, then commits, applies and clears
 * the working copy.
 */
#include "RibbonCustomizeEngine_p.h"

#include "customize/ActionGroupCustomization.h"
#include "controls/RibbonToolBarControl.h"
#include "group/RibbonGroup.h"
#include "page/RibbonPage.h"
#include "quickaccess/RibbonQuickAccessBar.h"
#include "ribbonbar/RibbonBar.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QVariant>

#include <VorlinFastInfoset/IXmlStreamReader.h>
#include <VorlinFastInfoset/IXmlStreamWriter.h>

VORLIN_BEGIN_NAMESPACE

namespace {
// The first two are values, the third is the dynamic property that carries them. This mark sits on
// the object itself, so a user-made page or group can still be told from a built-in one after it
// has left the engine's lists.
const char *const PageCustom = "__vln_Page_Custom";
const char *const GroupCustom = "__vln_Group_Custom";
const char *const WidgetCustom = "WidgetCustom";

// A missing attribute and an empty one both come back as empty text; where the difference matters,
// hasAttributes() is asked first.
QString attribute(IXmlStreamReader *reader, const char *name)
{
    return reader->attributes().value(QLatin1String(name)).toString();
}

// True when each name is present, whatever its value. An element with nameId="" and title="x"
// passes for both names, while one without a title fails.
bool hasAttributes(IXmlStreamReader *reader, std::initializer_list<const char *> names)
{
    // Looked for by name, not by value: some readers give an empty value as a null text.
    const QXmlStreamAttributes attributes = reader->attributes();
    for (const char *name : names) {
        const QLatin1String key(name);
        bool found = false;
        for (const QXmlStreamAttribute &attribute : attributes) {
            if (attribute.qualifiedName() == key) {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

// Text to bool as a variant converts it: false for "", "0" and "false" in any case.
bool textToBool(const QString &text)
{
    return QVariant(text).toBool();
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

// -- CustomizeEngine -------------------------------------------------------------------------------------

CustomizeEngine::CustomizeEngine(QObject *parent) : QObject(parent) { }

CustomizeEngine::~CustomizeEngine() = default;

QStringList CustomizeEngine::categories() const
{
    return m_actionCategories.keys();
}

// Gives the raw material for an id. An object name is used unchanged; otherwise each character of
// the text outside ASCII letters, digits and underscore becomes an underscore, so "Save As..."
// turns into "Save_As___". Different texts can end up equal, which uniqueId() then sorts out. No
// name and no text give an empty base.
QString CustomizeEngine::deriveBase(const QString &objectName, const QString &text)
{
    if (!objectName.isEmpty())
        return objectName;
    static const QRegularExpression disallowed(QStringLiteral("[^a-zA-Z0-9_]"));
    QString base = text;
    base.replace(disallowed, QStringLiteral("_"));
    return base;
}

// With "Open" taken the result is "Open_1", and with that taken too, "Open_2". An empty base is
// returned as it is, and the callers refuse to register it.
template <typename Map>
QString CustomizeEngine::uniqueId(const Map &table, const QString &base, const char *kind)
{
    if (base.isEmpty() || !table.contains(base))
        return base;
    qWarning("%s", qPrintable(QStringLiteral("A duplicate %1 ID '%2' has been detected.")
                                      .arg(QLatin1String(kind), base)));
    for (int n = 1; n <= 65534; ++n) {
        const QString candidate = QStringLiteral("%1_%2").arg(base).arg(n);
        if (!table.contains(candidate))
            return candidate;
    }
    // With every number used up the taken base itself comes back, and the caller's own test for a
    // taken key then leaves the object without an id.
    return base;
}

// The table runs from id to action, so the reverse question needs a search through it. An empty
// result means the action is not registered.
QString CustomizeEngine::actionId(const QAction *action) const
{
    if (!action)
        return QString();
    for (auto it = m_actionIds.constBegin(); it != m_actionIds.constEnd(); ++it) {
        if (it.value() == action)
            return it.key();
    }
    return QString();
}

void CustomizeEngine::setActionId(QAction *action, const QString &id)
{
    // The first id an action gets is kept; later calls change nothing. Separators get none.
    if (!action || action->isSeparator() || !actionId(action).isEmpty())
        return;
    const QString key = id.isEmpty() ? uniqueId(m_actionIds, deriveBase(action->objectName(), action->text()), "QAction")
                                     : id;
    // A given id that is already in use is not altered to fit: the action just stays unregistered.
    if (key.isEmpty() || m_actionIds.contains(key))
        return;
    m_actionIds.insert(key, action);
    // The table holds plain pointers, so the entry has to go when the action dies. The unique
    // connection keeps repeated registration from calling the slot twice.
    connect(action, &QObject::destroyed, this, &CustomizeEngine::actionDestroyed, Qt::UniqueConnection);
    watchAction(action);
}

// Needed for any action stored in one of the engine's lists, with or without an id, because those
// lists hold plain pointers. It may be called again for the same action and accepts null.
void CustomizeEngine::watchAction(QAction *action)
{
    if (action)
        connect(action, &QObject::destroyed, this, &CustomizeEngine::listedActionDestroyed, Qt::UniqueConnection);
}

void CustomizeEngine::addToCategory(const QString &category, QAction *action)
{
    if (category.isEmpty() || !action || action->isSeparator())
        return;
    // Listing the action also gives it an id if it has none, so that it can be named in a saved
    // document.
    m_actionCategories[category].append(action);
    watchAction(action);
    setActionId(action, QString());
}

void CustomizeEngine::removeFromCategory(const QString &category, QAction *action)
{
    auto it = m_actionCategories.find(category);
    if (it == m_actionCategories.end())
        return;
    // Every occurrence goes, and a category left empty is dropped so that categories() no longer
    // offers it.
    it->removeAll(action);
    if (it->isEmpty())
        m_actionCategories.erase(it);
}

QList<QAction *> CustomizeEngine::actionsByCategory(const QString &category) const
{
    // An empty name and the name for all commands both select every action that has an id, whether
    // or not it was put in a category.
    if (category.isEmpty() || category == m_allCategoryName)
        return actionsAll();
    return m_actionCategories.value(category);
}

QList<QAction *> CustomizeEngine::actionsAll() const
{
    return m_actionIds.values();
}

void CustomizeEngine::actionDestroyed()
{
    // By the time this signal arrives the object is no longer a complete QAction. Its address is
    // compared, and nothing is called on it.
    QObject *object = sender();
    if (!object)
        return;
    bool hadId = false;
    for (auto it = m_actionIds.begin(); it != m_actionIds.end();) {
        if (static_cast<QObject *>(it.value()) == object) {
            it = m_actionIds.erase(it);
            hadId = true;
        } else {
            ++it;
        }
    }
    if (!hadId)
        return;
    for (auto it = m_actionCategories.begin(); it != m_actionCategories.end();) {
        // The remaining categories are cleaned in the same pass; erase() returns the next
        // position, so the iterator moves on by hand only when nothing was erased.
        it->removeIf([object](QAction *a) { return static_cast<QObject *>(a) == object; });
        if (it->isEmpty())
            it = m_actionCategories.erase(it);
        else
            ++it;
    }
    disconnect(object, &QObject::destroyed, this, &CustomizeEngine::actionDestroyed);
}

void CustomizeEngine::listedActionDestroyed(QObject *object)
{
    // A virtual call: each derived engine clears the lists it adds and passes the address on to
    // its base class. A new list of plain action pointers needs its own clearing there.
    forgetAction(object);
}

void CustomizeEngine::forgetAction(QObject *action)
{
    for (auto it = m_actionCategories.begin(); it != m_actionCategories.end();) {
        it->removeIf([action](QAction *a) { return static_cast<QObject *>(a) == action; });
        if (it->isEmpty())
            it = m_actionCategories.erase(it);
        else
            ++it;
    }
}

// -- ToolBarCustomizeEngine ------------------------------------------------------------------------------

ToolBarCustomizeEngine::ToolBarCustomizeEngine(QObject *parent) : CustomizeEngine(parent) { }

// The customization object is looked up as a child of the tool bar. Null means there is no tool
// bar or that it cannot be customized, and callers then leave it alone.
ActionGroupCustomization *ToolBarCustomizeEngine::groupOf(const QWidget *toolBar)
{
    return toolBar ? toolBar->findChild<ActionGroupCustomization *>() : nullptr;
}

void ToolBarCustomizeEngine::forgetAction(QObject *action)
{
    CustomizeEngine::forgetAction(action);
    auto drop = [action](QList<QAction *> &list) {
        // Null entries hold a place in a tool bar's order and are left where they are.
        list.removeIf([action](QAction *a) { return a && static_cast<QObject *>(a) == action; });
    };
    // Default lists, working lists and the hidden actions of a loaded document all hold plain
    // pointers, so the action has to leave all three.
    for (GuardedTable<QToolBar, QList<QAction *>> *table : {&m_defaultToolBars, &m_workingToolBars, &m_loadedHidden}) {
        for (QToolBar *toolBar : table->keys())
            drop(*table->find(toolBar));
    }
}

void ToolBarCustomizeEngine::addToCategory(const QString &category, QToolBar *toolBar)
{
    m_toolBarCategories.prune();
    // A tool bar belongs to the first category it is given; later calls for it are ignored.
    if (category.isEmpty() || !toolBar || m_toolBarCategories.contains(toolBar))
        return;
    m_toolBarCategories.insert(toolBar, category);
}

QList<QToolBar *> ToolBarCustomizeEngine::toolBarsByCategory(const QString &category) const
{
    QList<QToolBar *> list;
    for (QToolBar *toolBar : m_toolBarCategories.keys()) {
        if (m_toolBarCategories.value(toolBar) == category)
            list.append(toolBar);
    }
    return list;
}

// Copies the present order of the tool bar's actions, keeping null entries in their places. As a
// side effect each action kept gets an id and is watched, so the copy can be saved and does not
// outlive its actions.
QList<QAction *> ToolBarCustomizeEngine::captureToolBar(QToolBar *toolBar)
{
    QList<QAction *> list;
    ActionGroupCustomization *group = groupOf(toolBar);
    if (!group)
        return list;
    const QList<QAction *> actions = group->actionList();
    for (QAction *action : actions) {
        if (!action) {
            list.append(nullptr);
            continue;
        }
        if (action->property("__vln_Action_Invisible").toBool())
            continue;
        setActionId(action, QString());
        watchAction(action);
        list.append(action);
    }
    return list;
}

void ToolBarCustomizeEngine::addToolBar(QToolBar *toolBar)
{
    m_defaultToolBars.prune();
    // The default is captured once. A second call leaves it alone, even if the tool bar has
    // changed in the meantime.
    if (!toolBar || m_defaultToolBars.contains(toolBar))
        return;
    m_defaultToolBars.insert(toolBar, captureToolBar(toolBar));
}

QList<QAction *> ToolBarCustomizeEngine::actionsToolBar(QToolBar *toolBar, bool defaultState) const
{
    return (defaultState ? m_defaultToolBars : m_workingToolBars).value(toolBar);
}

bool ToolBarCustomizeEngine::insertAction(QToolBar *toolBar, QAction *action, int index)
{
    if (!toolBar)
        return false;
    // A tool bar without a working list starts from an empty one, not from its default, so the
    // first insertion must be at index 0. Use resetToolBar() to start from the default.
    if (!m_workingToolBars.contains(toolBar))
        m_workingToolBars.insert(toolBar, QList<QAction *>());
    QList<QAction *> *list = m_workingToolBars.find(toolBar);
    // The index may equal the size, which appends: a list of three takes 0 to 3 and refuses 4.
    if (index < 0 || index > list->size()) {
        qWarning("ToolBarCustomizeEngine::insertAction(): index %d out of range", index);
        return false;
    }
    watchAction(action);
    list->insert(index, action);
    return true;
}

bool ToolBarCustomizeEngine::removeActionAt(QToolBar *toolBar, int index)
{
    QList<QAction *> *list = m_workingToolBars.find(toolBar);
    // Here the index has to name an existing entry, so a list of three takes 0 to 2. A tool bar
    // without a working list is refused as well.
    if (!list || index < 0 || index >= list->size()) {
        qWarning("ToolBarCustomizeEngine::removeActionAt(): index %d out of range", index);
        return false;
    }
    list->removeAt(index);
    return true;
}

bool ToolBarCustomizeEngine::containsAction(QToolBar *toolBar, QAction *action) const
{
    return m_workingToolBars.value(toolBar).contains(action);
}

void ToolBarCustomizeEngine::resetToolBar(QToolBar *toolBar)
{
    // Replaces any working edits. A tool bar whose default was not captured gets an empty list.
    if (toolBar)
        m_workingToolBars.insert(toolBar, m_defaultToolBars.value(toolBar));
}

// Two full passes, so an object name anywhere in the table wins over a matching window title on an
// earlier tool bar. The second pass matches what saving writes for a tool bar without an object
// name.
QToolBar *ToolBarCustomizeEngine::findDefaultToolBar(const QString &name) const
{
    const QList<QToolBar *> toolBars = m_defaultToolBars.keys();
    for (QToolBar *toolBar : toolBars) {
        if (toolBar->objectName() == name)
            return toolBar;
    }
    qWarning("ToolBarCustomizeEngine::findDefaultToolBar(): cannot find a QToolBar named '%s', trying to match "
             "using 'windowTitle' instead.",
             name.toLocal8Bit().constData());
    for (QToolBar *toolBar : toolBars) {
        if (toolBar->windowTitle() == name)
            return toolBar;
    }
    qWarning("ToolBarCustomizeEngine::findDefaultToolBar(): cannot find a QToolBar with matching 'windowTitle' "
             "(looking for '%s').",
             name.toLocal8Bit().constData());
    return nullptr;
}

void ToolBarCustomizeEngine::saveState(IXmlStreamWriter *writer)
{
    saveStateQuickAccessBar(writer);
}

// Writes the live state of the tool bars that have a captured default. Edits that are still only
// in the working lists are not included.
void ToolBarCustomizeEngine::saveStateQuickAccessBar(IXmlStreamWriter *writer)
{
    writer->writeStartElement(QStringLiteral("QuickAccessBar"));
    for (QToolBar *toolBar : m_defaultToolBars.keys()) {
        ActionGroupCustomization *group = groupOf(toolBar);
        if (!group)
            continue;
        writer->writeStartElement(QStringLiteral("QuickAccessBarItem"));
        QString title = toolBar->objectName();
        if (title.isEmpty()) {
            qWarning("ToolBarCustomizeEngine::saveStateQuickAccessBar(): 'objectName' not set for QToolBar %p '%s', "
                     "using 'windowTitle' instead",
                     static_cast<void *>(toolBar), toolBar->windowTitle().toLocal8Bit().constData());
            title = toolBar->windowTitle();
        }
        writer->writeAttribute(QStringLiteral("title"), title);
        const QList<QAction *> actions = group->actionList();
        for (QAction *action : actions) {
            writer->writeStartElement(QStringLiteral("RibbonAction"));
            if (action) {
                QString id = actionId(action);
                if (id.isEmpty()) {
                    qWarning("ToolBarCustomizeEngine::saveStateQuickAccessBar(): 'objectName' not set for QAction "
                             "%p '%s', using 'text' instead",
                             static_cast<void *>(action), action->text().toLocal8Bit().constData());
                    id = action->text();
                }
                writer->writeAttribute(QStringLiteral("nameId"), id);
                writer->writeAttribute(QStringLiteral("visible"), boolText(group->isActionVisible(action)));
            } else {
                // An empty id stands for a null entry; the reader turns it back into null, which
                // keeps the positions of the other actions.
                writer->writeAttribute(QStringLiteral("nameId"), QString());
            }
            writer->writeEndElement();
        }
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

// Fills the caller's list and changes none of the engine's tables, so a failed read needs no
// undoing. An unexpected element or a missing required attribute fails the read, whereas an
// unknown action or tool bar is just left out.
bool ToolBarCustomizeEngine::readQuickAccessBar(IXmlStreamReader *reader, QList<LoadedToolBar> &loaded)
{
    if (!reader->readNextStartElement() || reader->name() != QLatin1String("QuickAccessBar"))
        return false;
    while (reader->readNextStartElement()) {
        if (reader->name() != QLatin1String("QuickAccessBarItem") || !hasAttributes(reader, {"title"}))
            return false;
        const QString title = attribute(reader, "title");
        LoadedToolBar item;
        while (reader->readNextStartElement()) {
            if (reader->name() != QLatin1String("RibbonAction") || !hasAttributes(reader, {"nameId"}))
                return false;
            const QString nameId = attribute(reader, "nameId");
            // Without the attribute the action counts as shown. With it, only the exact text
            // "true" does, which is what saving writes.
            const bool visible =
                    !hasAttributes(reader, {"visible"}) || attribute(reader, "visible") == QLatin1String("true");
            if (nameId.isEmpty()) {
                item.actions.append(nullptr);
            } else if (QAction *action = actionById(nameId)) {
                item.actions.append(action);
                if (!visible)
                    item.hidden.append(action);
            }
            // Moves the reader to the end of this element, so the loop's next start element is a
            // sibling and not something nested inside.
            reader->skipCurrentElement();
        }
        // The inner loop ends in the same way at the closing tag and at a parse error, so the
        // error has to be asked for.
        if (reader->hasError())
            return false;
        item.toolBar = findDefaultToolBar(title);
        if (item.toolBar)
            loaded.append(item);
    }
    return !reader->hasError();
}

void ToolBarCustomizeEngine::commitToolBars(const QList<LoadedToolBar> &loaded)
{
    for (const LoadedToolBar &item : loaded) {
        if (!item.toolBar)
            continue;
        // The lists outlive this call with plain pointers in them, so every action is watched;
        // null entries are accepted.
        for (QAction *action : item.actions)
            watchAction(action);
        m_workingToolBars.insert(item.toolBar, item.actions);
        // Kept apart from the order until applyQuickAccessBar() uses it, since the working list
        // has no place for a hidden state.
        m_loadedHidden.insert(item.toolBar, item.hidden);
    }
}

bool ToolBarCustomizeEngine::restoreState(IXmlStreamReader *reader)
{
    QList<LoadedToolBar> loaded;
    if (!readQuickAccessBar(reader, loaded))
        return false;
    // Only the working lists change here; the tool bars themselves are not touched.
    commitToolBars(loaded);
    return true;
}

// -- RibbonBarCustomizeEngine ----------------------------------------------------------------------------

RibbonBarCustomizeEngine::RibbonBarCustomizeEngine(QObject *parent, RibbonBar *ribbonBar)
    : ToolBarCustomizeEngine(parent), m_ribbonBar(ribbonBar)
{
}

RibbonBarCustomizeEngine::~RibbonBarCustomizeEngine() = default;

bool RibbonBarCustomizeEngine::isUserPage(const QObject *page)
{
    return page && page->property(WidgetCustom).toString() == QLatin1String(PageCustom);
}

bool RibbonBarCustomizeEngine::isUserGroup(const QObject *group)
{
    return group && group->property(WidgetCustom).toString() == QLatin1String(GroupCustom);
}

// The group's own actions come first, then those inside its tool bar controls in control order.
// Without the second part, commands that sit in such a tool bar would be missing from categories
// and captured groups.
QList<QAction *> RibbonBarCustomizeEngine::groupActions(const RibbonGroup *group)
{
    QList<QAction *> list = group->actions();
    for (int i = 0; i < group->controlCount(); ++i) {
        if (auto *toolBar = qobject_cast<RibbonToolBarControl *>(group->controlByIndex(i)))
            list += toolBar->actions();
    }
    return list;
}

void RibbonBarCustomizeEngine::forgetAction(QObject *action)
{
    ToolBarCustomizeEngine::forgetAction(action);
    // Captured pages list their groups' actions by plain pointer, in the default copy as well as
    // the working one.
    for (QList<PageEntry> *list : {&m_defaultPages, &m_workingPages}) {
        for (PageEntry &page : *list) {
            for (GroupEntry &group : page.groups)
                group.actions.removeIf([action](QAction *a) { return static_cast<QObject *>(a) == action; });
        }
    }
}

QString RibbonBarCustomizeEngine::pageId(const RibbonPage *page) const
{
    if (!page)
        return QString();
    for (auto it = m_pageIds.constBegin(); it != m_pageIds.constEnd(); ++it) {
        if (it.value() == page)
            return it.key();
    }
    return QString();
}

QString RibbonBarCustomizeEngine::groupId(const RibbonGroup *group) const
{
    if (!group)
        return QString();
    for (auto it = m_groupIds.constBegin(); it != m_groupIds.constEnd(); ++it) {
        if (it.value() == group)
            return it.key();
    }
    return QString();
}

// Deleted objects leave a null value under their id. Removing these frees the ids; otherwise
// uniqueId() would still see them as taken and number a new object needlessly.
template <typename T>
static void pruneIds(QMap<QString, QPointer<T>> &ids)
{
    for (auto it = ids.begin(); it != ids.end();)
        it = it.value().isNull() ? ids.erase(it) : std::next(it);
}

void RibbonBarCustomizeEngine::setPageId(RibbonPage *page, const QString &id)
{
    // Runs before any test, so an id held by a deleted page is available again. A page that has an
    // id keeps it, as actions do.
    pruneIds(m_pageIds);
    if (!page || !pageId(page).isEmpty())
        return;
    const QString key = id.isEmpty()
            ? uniqueId(m_pageIds, deriveBase(page->objectName(), page->title()), VORLIN_NAMESPACE_STR "RibbonPage")
            : id;
    if (!key.isEmpty() && !m_pageIds.contains(key))
        m_pageIds.insert(key, page);
}

void RibbonBarCustomizeEngine::setGroupId(RibbonGroup *group, const QString &id)
{
    pruneIds(m_groupIds);
    if (!group || !groupId(group).isEmpty())
        return;
    const QString key = id.isEmpty()
            ? uniqueId(m_groupIds, deriveBase(group->objectName(), group->title()), VORLIN_NAMESPACE_STR "RibbonGroup")
            : id;
    if (!key.isEmpty() && !m_groupIds.contains(key))
        m_groupIds.insert(key, group);
}

void RibbonBarCustomizeEngine::addToCategory(const QString &category, RibbonPage *page)
{
    m_pageCategories.prune();
    if (category.isEmpty() || !page || m_pageCategories.contains(page))
        return;
    m_pageCategories.insert(page, category);
}

void RibbonBarCustomizeEngine::addToCategory(const QString &category, RibbonGroup *group)
{
    m_groupCategories.prune();
    if (category.isEmpty() || !group)
        return;
    // The mnemonic mark is removed, so "&Home" is stored as "Home", and groupsByCategory() has to
    // be asked for "Home".
    const QString name = QString(category).remove(QLatin1Char('&'));
    if (m_groupCategories.contains(group))
        return;
    m_groupCategories.insert(group, name);
    const QList<QAction *> actions = groupActions(group);
    for (QAction *action : actions) {
        // Actions without text are not offered as commands of the category.
        if (!action->text().isEmpty())
            CustomizeEngine::addToCategory(name, action);
    }
}

QList<RibbonPage *> RibbonBarCustomizeEngine::pagesByCategory(const QString &category) const
{
    QList<RibbonPage *> list;
    for (RibbonPage *page : m_pageCategories.keys()) {
        if (m_pageCategories.value(page) == category)
            list.append(page);
    }
    return list;
}

QList<RibbonGroup *> RibbonBarCustomizeEngine::groupsByCategory(const QString &category) const
{
    QList<RibbonGroup *> list;
    for (RibbonGroup *group : m_groupCategories.keys()) {
        if (m_groupCategories.value(group) == category)
            list.append(group);
    }
    return list;
}

// Drops entries whose page or group has been deleted elsewhere. The apply methods rely on this, as
// they use the pointers afterwards without testing them.
void RibbonBarCustomizeEngine::prunePages()
{
    for (QList<PageEntry> *list : {&m_defaultPages, &m_workingPages}) {
        list->removeIf([](const PageEntry &e) { return e.page.isNull(); });
        for (PageEntry &page : *list)
            page.groups.removeIf([](const GroupEntry &e) { return e.group.isNull(); });
    }
}

void RibbonBarCustomizeEngine::capturePages(QList<PageEntry> &list, const QList<RibbonPage *> &pages)
{
    list.clear();
    for (RibbonPage *page : pages) {
        if (!page)
            continue;
        // Ids are handed out during the capture, before any user item can claim one derived from
        // the same title.
        setPageId(page, QString());
        PageEntry entry;
        entry.page = page;
        entry.visible = page->isVisible();
        entry.title = page->title();
        const QList<RibbonGroup *> groups = page->groups();
        for (RibbonGroup *group : groups) {
            if (!group)
                continue;
            setGroupId(group, QString());
            GroupEntry groupEntry;
            groupEntry.group = group;
            // For a widget, isHidden() reports its own setting, while isVisible() is also false
            // when a parent is not shown. Groups on a page that is not in front would otherwise be
            // captured as hidden.
            groupEntry.visible = !group->isHidden();
            groupEntry.title = group->title();
            groupEntry.actions = groupActions(group);
            for (QAction *action : qAsConst(groupEntry.actions))
                watchAction(action);
            entry.groups.append(groupEntry);
        }
        list.append(entry);
    }
}

// Captures the ribbon as it is now, so that edits start from what the user sees. If either kind of
// working data exists, nothing is captured and earlier edits are kept.
void RibbonBarCustomizeEngine::ensureWorkingState()
{
    prunePages();
    m_workingToolBars.prune();
    if (!m_workingPages.isEmpty() || !m_workingToolBars.isEmpty())
        return;
    if (m_ribbonBar) {
        if (QToolBar *quickAccessBar = m_ribbonBar->quickAccessBar())
            m_workingToolBars.insert(quickAccessBar, captureToolBar(quickAccessBar));
        capturePages(m_workingPages, m_ribbonBar->pages());
    }
}

void RibbonBarCustomizeEngine::setDefaultState()
{
    if (!m_ribbonBar)
        return;
    // A second call replaces the captured pages, whereas the quick access bar keeps the default
    // from its first capture.
    capturePages(m_defaultPages, m_ribbonBar->pages());
    addToolBar(m_ribbonBar->quickAccessBar());
}

QList<RibbonPage *> RibbonBarCustomizeEngine::pages(bool defaultState) const
{
    QList<RibbonPage *> list;
    for (const PageEntry &entry : defaultState ? m_defaultPages : m_workingPages) {
        if (entry.page)
            list.append(entry.page);
    }
    return list;
}

// The result points into the list, so it is valid only until that list is changed. Null means the
// page is null or not listed.
const PageEntry *RibbonBarCustomizeEngine::pageEntry(const RibbonPage *page, bool defaultState) const
{
    if (!page)
        return nullptr;
    for (const PageEntry &entry : defaultState ? m_defaultPages : m_workingPages) {
        if (entry.page == page)
            return &entry;
    }
    return nullptr;
}

PageEntry *RibbonBarCustomizeEngine::workingPageEntry(const RibbonPage *page)
{
    return const_cast<PageEntry *>(pageEntry(page, false));
}

const GroupEntry *RibbonBarCustomizeEngine::groupEntry(const RibbonGroup *group, bool defaultState) const
{
    if (!group)
        return nullptr;
    for (const PageEntry &page : defaultState ? m_defaultPages : m_workingPages) {
        for (const GroupEntry &entry : page.groups) {
            if (entry.group == group)
                return &entry;
        }
    }
    return nullptr;
}

GroupEntry *RibbonBarCustomizeEngine::workingGroupEntry(const RibbonGroup *group)
{
    return const_cast<GroupEntry *>(groupEntry(group, false));
}

RibbonPage *RibbonBarCustomizeEngine::createPage(const QString &title, int index)
{
    // The page has no parent while it exists only in the working copy. dropPageEntry() takes the
    // missing parent as the sign that a user page was not applied and may be deleted.
    RibbonPage *page = new RibbonPage(nullptr);
    page->setTitle(title);
    page->setProperty(WidgetCustom, QLatin1String(PageCustom));
    // Comes after the title is set, because the id is derived from it: "New Tab" gives "New_Tab",
    // or "New_Tab_1" if that is taken.
    setPageId(page, QString());
    PageEntry entry;
    entry.page = page;
    entry.visible = true;
    entry.title = title;
    // An index outside the list, such as -1, appends instead of failing.
    if (index < 0 || index > m_workingPages.size())
        m_workingPages.append(entry);
    else
        m_workingPages.insert(index, entry);
    return page;
}

RibbonGroup *RibbonBarCustomizeEngine::createGroup(RibbonPage *page, const QString &title, int index)
{
    PageEntry *pageEntry = workingPageEntry(page);
    // A group can be created only for a page in the working copy; for any other page the result is
    // null and nothing is made.
    if (!pageEntry)
        return nullptr;
    RibbonGroup *group = new RibbonGroup(nullptr);
    group->setTitle(title);
    group->setProperty(WidgetCustom, QLatin1String(GroupCustom));
    setGroupId(group, QString());
    GroupEntry entry;
    entry.group = group;
    entry.visible = true;
    entry.title = title;
    if (index < 0 || index > pageEntry->groups.size())
        pageEntry->groups.append(entry);
    else
        pageEntry->groups.insert(index, entry);
    return group;
}

void RibbonBarCustomizeEngine::deleteGroup(RibbonPage *page, int index)
{
    PageEntry *entry = workingPageEntry(page);
    if (!entry || index < 0 || index >= entry->groups.size())
        return;
    // The entry leaves the working copy in every case. The object is deleted only if it is a user
    // group that no page has taken in yet; one already on the ribbon is left for applyGroups() to
    // remove.
    const GroupEntry groupEntry = entry->groups.takeAt(index);
    RibbonGroup *group = groupEntry.group;
    if (group && isUserGroup(group) && !group->parent())
        delete group;
}

void RibbonBarCustomizeEngine::deletePage(RibbonPage *page)
{
    for (int i = 0; i < m_workingPages.size(); ++i) {
        if (m_workingPages.at(i).page != page)
            continue;
        PageEntry entry = m_workingPages.takeAt(i);
        dropPageEntry(entry);
        return;
    }
}

// Deletes the never-applied user groups and page of an entry leaving the working copy, except those
// that `keep` still lists.
void RibbonBarCustomizeEngine::dropPageEntry(PageEntry &entry, const QList<PageEntry> *keep)
{
    // Pages and groups are compared by address in one search, so the same test serves both kinds.
    // Without a list to compare with, nothing is kept.
    auto kept = [keep](const QObject *object) {
        if (!keep)
            return false;
        for (const PageEntry &page : *keep) {
            if (page.page == object)
                return true;
            for (const GroupEntry &group : page.groups) {
                if (group.group == object)
                    return true;
            }
        }
        return false;
    };
    for (const GroupEntry &group : qAsConst(entry.groups)) {
        RibbonGroup *object = group.group;
        // A parent means the group is already part of a page, which then owns it. Built-in groups
        // are left alone here, whatever their parent.
        if (object && isUserGroup(object) && !object->parent() && !kept(object))
            delete object;
    }
    entry.groups.clear();
    RibbonPage *page = entry.page;
    if (page && isUserPage(page) && !page->parent() && !kept(page))
        delete page;
}

void RibbonBarCustomizeEngine::clearWorkingState()
{
    QList<PageEntry> entries;
    // The member list is emptied before any object is deleted, so code that runs during the
    // deletions does not find half-removed entries.
    entries.swap(m_workingPages);
    for (PageEntry &entry : entries)
        dropPageEntry(entry);
    m_workingToolBars.clear();
    m_loadedHidden.clear();
}

// Discards the edits and starts again from the default. User items that were not applied are
// deleted, except those the default copy lists too, since its entries would otherwise lose their
// objects.
void RibbonBarCustomizeEngine::resetPages()
{
    QList<PageEntry> entries;
    entries.swap(m_workingPages);
    prunePages();
    for (PageEntry &entry : entries)
        dropPageEntry(entry, &m_defaultPages);
    m_workingPages = m_defaultPages;
}

void RibbonBarCustomizeEngine::applyQuickAccessBar()
{
    QToolBar *toolBar = m_ribbonBar ? m_ribbonBar->quickAccessBar() : nullptr;
    ActionGroupCustomization *group = groupOf(toolBar);
    if (!group)
        return;
    const QList<QAction *> list = m_workingToolBars.value(toolBar);
    if (m_loadedHidden.contains(toolBar)) {
        // A loaded document tells the shown state of every command; the present one must not leak in.
        const QList<QAction *> hidden = m_loadedHidden.value(toolBar);
        // Taken out when used, so the hidden state of a document counts for one application and
        // later ones go by the order alone.
        m_loadedHidden.remove(toolBar);
        group->removeAllActions();
        group->setActions(list, hidden);
    } else {
        group->setActions(list, QList<QAction *>());
    }
}

void RibbonBarCustomizeEngine::applyPages()
{
    if (!m_ribbonBar)
        return;
    prunePages();
    RibbonBar *bar = m_ribbonBar;
    // The position is remembered, not the page: if Home and View swap places while index 1 is
    // current, index 1 is View before and Home afterwards.
    const int index = bar->currentPageIndex();
    QList<RibbonPage *> newOrder;
    for (const PageEntry &entry : qAsConst(m_workingPages))
        newOrder.append(entry.page);
    const QList<RibbonPage *> oldOrder = bar->pages();
    // Pages are taken out and put back only when the set or the order differs. Titles and
    // visibility are set further down in both cases.
    if (!sameList(newOrder, oldOrder)) {
        for (RibbonPage *page : oldOrder) {
            // A user page that is no longer listed is removed; every other page is only detached.
            // Built-in pages can thus return after a reset, and listed ones are added again below.
            if (!newOrder.contains(page) && isUserPage(page))
                bar->removePage(page);
            else
                bar->detachPage(page);
        }
        // All the old pages are off the bar at this point, so adding them one after another gives
        // the new order.
        for (RibbonPage *page : qAsConst(newOrder)) {
            if (bar->pageIndex(page) == -1)
                bar->addPage(page);
        }
    }
    for (RibbonPage *page : qAsConst(newOrder)) {
        const PageEntry *entry = pageEntry(page, false);
        page->setTitle(entry->title);
        page->setVisible(entry->visible);
    }
    if (index != -1) {
        RibbonPage *page = bar->page(index);
        // The old position may now lie past the end or hold a hidden page; the choice of current
        // page is then left to the bar.
        if (page && page->isVisible())
            bar->setCurrentPageIndex(index);
    }
}

void RibbonBarCustomizeEngine::applyGroups()
{
    prunePages();
    for (const PageEntry &pageEntry : qAsConst(m_workingPages)) {
        RibbonPage *page = pageEntry.page;
        QList<RibbonGroup *> newOrder;
        for (const GroupEntry &entry : pageEntry.groups)
            newOrder.append(entry.group);
        const QList<RibbonGroup *> oldOrder = page->groups();
        if (!sameList(newOrder, oldOrder)) {
            // Listed groups and built-in ones are detached, so they can be added again in order or
            // come back later. Only user groups that are no longer listed are removed.
            for (RibbonGroup *group : oldOrder) {
                if (newOrder.contains(group) || !isUserGroup(group))
                    page->detachGroup(group);
                else
                    page->removeGroup(group);
            }
            for (RibbonGroup *group : qAsConst(newOrder))
                page->addGroup(group);
        }
        for (RibbonGroup *group : qAsConst(newOrder)) {
            const GroupEntry *entry = groupEntry(group, false);
            group->setVisible(entry->visible);
            group->setTitle(entry->title);
            // Only user groups have their commands rebuilt; the content of built-in groups is not
            // touched. Clearing first keeps a second application from adding the same commands
            // twice.
            if (isUserGroup(group)) {
                group->clear();
                for (QAction *action : entry->actions)
                    group->addAction(action);
            }
        }
    }
}

// The quick access bar has to come before the ribbon, because loading reads the two in that order.
// The ribbon element is written even when there is no ribbon bar, as loading refuses a document
// without it.
void RibbonBarCustomizeEngine::saveState(IXmlStreamWriter *writer)
{
    saveStateQuickAccessBar(writer);
    writer->writeStartElement(QStringLiteral("RibbonBar"));
    const QList<RibbonPage *> pages = m_ribbonBar ? m_ribbonBar->pages() : QList<RibbonPage *>();
    for (RibbonPage *page : pages) {
        if (!page)
            continue;
        writer->writeStartElement(QStringLiteral("RibbonPage"));
        QString id = pageId(page);
        if (id.isEmpty()) {
            if (!isUserPage(page))
                qWarning("RibbonBarCustomizeEngine::saveState(): 'pageId' not set for RibbonPage %p '%s', using "
                         "'text' instead",
                         static_cast<void *>(page), page->title().toLocal8Bit().constData());
            // The title stands in for a missing id; findPage() matches titles too when no id fits.
            id = page->title();
        }
        writer->writeAttribute(QStringLiteral("nameId"), id);
        writer->writeAttribute(QStringLiteral("title"), page->title());
        writer->writeAttribute(QStringLiteral("visible"), boolText(page->isVisible()));
        // The type tells loading to create the page instead of looking it up among the existing
        // ones.
        if (isUserPage(page))
            writer->writeAttribute(QStringLiteral("type"), QStringLiteral("CustomPage"));
        saveStateGroup(writer, page);
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

void RibbonBarCustomizeEngine::saveStateGroup(IXmlStreamWriter *writer, RibbonPage *page)
{
    const QList<RibbonGroup *> groups = page->groups();
    for (RibbonGroup *group : groups) {
        if (!group)
            continue;
        writer->writeStartElement(QStringLiteral("RibbonGroup"));
        QString id = groupId(group);
        if (id.isEmpty()) {
            if (!isUserGroup(group))
                qWarning("RibbonBarCustomizeEngine::saveStateGroup(): 'objectName' not set for RibbonGroup %p '%s', "
                         "using 'text' instead",
                         static_cast<void *>(group), group->title().toLocal8Bit().constData());
            id = group->title();
        }
        writer->writeAttribute(QStringLiteral("nameId"), id);
        writer->writeAttribute(QStringLiteral("title"), group->title());
        // Commands are written for user groups only. A built-in group gets just its id and title,
        // since loading does not change its content.
        if (isUserGroup(group)) {
            writer->writeAttribute(QStringLiteral("type"), QStringLiteral("CustomGroup"));
            const QList<QAction *> actions = group->actions();
            for (QAction *action : actions) {
                const QString actionKey = actionId(action);
                // An action without an id could not be found again on loading, so it is left out.
                if (actionKey.isEmpty())
                    continue;
                writer->writeStartElement(QStringLiteral("RibbonAction"));
                writer->writeAttribute(QStringLiteral("nameId"), actionKey);
                writer->writeEndElement();
            }
        }
        writer->writeEndElement();
    }
}

// An exact id wins. Only if none fits are the registered pages searched by title, for documents
// where the title was written in place of an id.
RibbonPage *RibbonBarCustomizeEngine::findPage(const QString &nameId) const
{
    if (RibbonPage *page = m_pageIds.value(nameId))
        return page;
    for (const QPointer<RibbonPage> &page : m_pageIds) {
        if (page && page->title() == nameId)
            return page;
    }
    return nullptr;
}

RibbonGroup *RibbonBarCustomizeEngine::findGroup(const QString &nameId) const
{
    if (RibbonGroup *group = m_groupIds.value(nameId))
        return group;
    for (const QPointer<RibbonGroup> &group : m_groupIds) {
        if (group && group->title() == nameId)
            return group;
    }
    return nullptr;
}

// The page a built-in group belongs to: where the default state has it, else where it is now.
RibbonPage *RibbonBarCustomizeEngine::ownerPage(const RibbonGroup *group) const
{
    for (const PageEntry &page : m_defaultPages) {
        for (const GroupEntry &entry : page.groups) {
            if (entry.group == group)
                return page.page;
        }
    }
    // Null means that the default state does not list the group, and readRibbon() then accepts it
    // under any page.
    return nullptr;
}

// Reads the ribbon part into the caller's lists. Every user page and group it makes is entered in
// the created list at once, before more is read, so on failure the caller can delete them all.
// Structural errors, duplicates and exceeded limits refuse the document, while ids that match
// nothing are skipped.
bool RibbonBarCustomizeEngine::readRibbon(IXmlStreamReader *reader, QList<PageEntry> &pages, QList<QObject *> &created)
{
    if (!reader->readNextStartElement() || reader->name() != QLatin1String("RibbonBar"))
        return false;
    int userPages = 0;
    int userGroups = 0;
    // One set of addresses serves pages and groups, so a built-in object can be taken from the
    // document only once.
    QSet<const QObject *> seen;
    while (reader->readNextStartElement()) {
        if (reader->name() != QLatin1String("RibbonPage") || !hasAttributes(reader, {"nameId", "title", "visible"}))
            return false;
        const QString nameId = attribute(reader, "nameId");
        const QString title = attribute(reader, "title");
        const bool visible = textToBool(attribute(reader, "visible"));
        if (nameId.isEmpty()) {
            reader->skipCurrentElement();
            continue;
        }
        RibbonPage *page = nullptr;
        if (attribute(reader, "type") == QLatin1String("CustomPage")) {
            // Counted before the test, so exactly the limit is still accepted and the next page is
            // refused, before its object is created.
            if (++userPages > MaxLoadedUserPages) {
                qWarning("RibbonBarCustomizeEngine::restoreState(): more than %d user pages, the document is refused",
                         MaxLoadedUserPages);
                return false;
            }
            page = new RibbonPage(nullptr);
            page->setTitle(title);
            page->setProperty(WidgetCustom, QLatin1String(PageCustom));
            created.append(page);
            // The id is set aside and not registered yet, because the document may still turn out
            // bad, and the id may be taken by an item about to be released.
            m_loadedIds.insert(page, nameId);
        } else {
            page = findPage(nameId);
            if (!page) {
                // An unknown page is passed over with everything inside it, including any user
                // groups.
                reader->skipCurrentElement();
                continue;
            }
            if (seen.contains(page)) {
                qWarning("RibbonBarCustomizeEngine::restoreState(): page '%s' is listed twice, the document is refused",
                         nameId.toLocal8Bit().constData());
                return false;
            }
        }
        seen.insert(page);
        PageEntry entry;
        entry.page = page;
        entry.visible = visible;
        entry.title = title;

        while (reader->readNextStartElement()) {
            if (reader->name() != QLatin1String("RibbonGroup") || !hasAttributes(reader, {"nameId", "title"}))
                return false;
            const QString groupKey = attribute(reader, "nameId");
            const QString groupTitle = attribute(reader, "title");
            if (groupKey.isEmpty()) {
                reader->skipCurrentElement();
                continue;
            }
            GroupEntry groupEntry;
            groupEntry.visible = true;
            groupEntry.title = groupTitle;
            if (attribute(reader, "type") == QLatin1String("CustomGroup")) {
                // The count runs over the whole document, not per page.
                if (++userGroups > MaxLoadedUserGroups) {
                    qWarning("RibbonBarCustomizeEngine::restoreState(): more than %d user groups, the document is "
                             "refused",
                             MaxLoadedUserGroups);
                    return false;
                }
                RibbonGroup *group = new RibbonGroup(nullptr);
                group->setTitle(groupTitle);
                group->setProperty(WidgetCustom, QLatin1String(GroupCustom));
                created.append(group);
                m_loadedIds.insert(group, groupKey);
                groupEntry.group = group;
                while (reader->readNextStartElement()) {
                    if (reader->name() != QLatin1String("RibbonAction"))
                        return false;
                    // Unknown commands are dropped and the group keeps the others in their order.
                    if (QAction *action = actionById(attribute(reader, "nameId")))
                        groupEntry.actions.append(action);
                    reader->skipCurrentElement();
                }
                if (reader->hasError())
                    return false;
            } else {
                RibbonGroup *group = findGroup(groupKey);
                // The element is left before the lookup result is tested, so the reader stands in
                // the same place whether or not the group is known. Its attributes were read
                // above, since they are out of reach after this.
                reader->skipCurrentElement();
                if (!group)
                    continue;
                if (seen.contains(group)) {
                    qWarning("RibbonBarCustomizeEngine::restoreState(): group '%s' is listed twice, the document is "
                             "refused",
                             groupKey.toLocal8Bit().constData());
                    return false;
                }
                RibbonPage *owner = ownerPage(group);
                // A built-in group is accepted under its default page or under a page that holds
                // it at present. A group whose default is Home is refused under View unless View
                // has it now.
                if (owner && owner != page && !page->groups().contains(group)) {
                    qWarning("RibbonBarCustomizeEngine::restoreState(): group '%s' is listed under a page it does not "
                             "belong to, the document is refused",
                             groupKey.toLocal8Bit().constData());
                    return false;
                }
                seen.insert(group);
                groupEntry.group = group;
            }
            entry.groups.append(groupEntry);
        }
        if (reader->hasError())
            return false;
        pages.append(entry);
    }
    // The loop also ends on a parse error, so reaching this point does not yet mean the ribbon
    // part was read in full.
    return !reader->hasError();
}

bool RibbonBarCustomizeEngine::restoreState(IXmlStreamReader *reader)
{
    QPointer<RibbonBar> bar = m_ribbonBar;
    if (bar)
        bar->beginUpdate();

    // Everything is read into temporaries first; the model changes only when the whole document was good.
    QList<LoadedToolBar> toolBars;
    QList<PageEntry> pages;
    QList<QObject *> created;
    m_loadedIds.clear();
    // The reader only moves forward, so the calls follow the order in the document; if the first
    // fails, the second is not made.
    bool ok = readQuickAccessBar(reader, toolBars) && readRibbon(reader, pages, created);
    if (ok) {
        // The rest of the document must be well-formed too; a truncated file fails here.
        while (reader->readNextStartElement())
            reader->skipCurrentElement();
        while (!reader->atEnd() && !reader->hasError())
            reader->readNext();
        ok = !reader->hasError();
    }

    if (!ok) {
        // Nothing created has been given to a page or to the bar yet, so each object can be
        // deleted on its own without any being deleted twice.
        qDeleteAll(created);
    } else {
        commitToolBars(toolBars);
        prunePages();
        QList<PageEntry> previous;
        previous.swap(m_workingPages);
        // The old copy is released before ids are given out, so ids of user items deleted here are
        // free for the loaded ones. Objects that the loaded pages refer to are spared.
        for (PageEntry &entry : previous)
            dropPageEntry(entry, &pages);
        // A user item keeps the id its document gave it (its title may be empty), unless that id is taken.
        for (QObject *object : qAsConst(created)) {
            QString id = m_loadedIds.value(object);
            if (auto *page = qobject_cast<RibbonPage *>(object)) {
                // Clearing the id makes setPageId() derive one from the title. If "New_Tab"
                // belongs to a living page, a loaded page titled "New Tab" ends up as "New_Tab_1".
                if (m_pageIds.value(id))
                    id.clear();
                setPageId(page, id);
            } else if (auto *group = qobject_cast<RibbonGroup *>(object)) {
                if (m_groupIds.value(id))
                    id.clear();
                setGroupId(group, id);
            }
        }
        m_workingPages = pages;
        applyQuickAccessBar();
        // Pages go first, so the groups are put on pages that are already in place with their
        // title and visibility.
        applyPages();
        applyGroups();
        // The ribbon now holds the loaded state. Emptying the working copy makes the next
        // ensureWorkingState() capture from the ribbon again.
        clearWorkingState();
    }

    m_loadedIds.clear();
    if (bar)
        bar->endUpdate();
    // False means the document was refused and the pages, groups and working lists are as they
    // were before.
    return ok;
}

VORLIN_END_NAMESPACE
