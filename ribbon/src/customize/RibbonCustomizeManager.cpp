/*
 * Implements the public face of the customization model: nearly all the work is passed on to one
 * RibbonBarCustomizeEngine, while the modified flag and the outer frame of the state document are
 * handled here. Reads and edits of tool bars, pages and groups first call ensure(), then look up
 * an entry in the engine, and edits end by marking the model modified. Edits change entries only;
 * apply() is the step that carries them to the ribbon bar. Saving writes a root element that
 * loading checks before the engine reads the rest.
 */
#include "customize/RibbonCustomizeManager.h"
#include "customize/RibbonCustomizeManager_p.h"

#include "group/RibbonGroup.h"
#include "page/RibbonPage.h"
#include "ribbonbar/RibbonBar.h"

#include <QtCore/QIODevice>

#include <VorlinFastInfoset/XmlStreamReader.h>
#include <VorlinFastInfoset/XmlStreamWriter.h>

VORLIN_BEGIN_NAMESPACE

const QString customizeQAToolBarName = QStringLiteral("customizeQAToolBar");
// A const at namespace scope is private to its source file by default. The extern declaration in
// the included header gives these two external linkage, so that include must stay.
const QString customizeRibbonBarName = QStringLiteral("customizeRibbonBar");

namespace {
// Declared on the root of every state document; nothing in the document uses it.
const char *const StorageNamespace = "urn:vorlin:ribbon:storage";
} // namespace

// Runs from the manager's constructor, once the private object exists. The engine gets the manager
// as its QObject parent, which ties its lifetime to the manager.
void RibbonCustomizeManagerPrivate::init(RibbonBar *ribbonBar)
{
    m_ribbonBar = ribbonBar;
    m_engine = new RibbonBarCustomizeEngine(vln_q_ptr, ribbonBar);
}

// Signals only the step from unmodified to modified: three edits in a row emit changed(true) once.
// The next emission needs a setModified(false) in between, which apply() and clear() provide.
void RibbonCustomizeManagerPrivate::markModified()
{
    if (m_modified)
        return;
    // Set before the signal, so a slot that reads isModified() sees the new value and a slot that
    // edits again does not emit a second time.
    m_modified = true;
    emit vln_q_ptr->changed(true);
}

// The bar becomes the QObject parent, so deleting the bar deletes the manager too.
RibbonCustomizeManager::RibbonCustomizeManager(RibbonBar *ribbonBar)
    : QObject(ribbonBar), vln_d_ptr(new RibbonCustomizeManagerPrivate(this))
{
    vln_d_func()->init(ribbonBar);
}

RibbonCustomizeManager::~RibbonCustomizeManager()
{
    // This runs before ~QObject() deletes the manager's children, so a child being destroyed must
    // not reach back into the private object.
    delete vln_d_ptr;
}

bool RibbonCustomizeManager::isModified() const
{
    return vln_d_func()->m_modified;
}

// Emits in both directions, but only when the value really changes, so a slot may call it again
// with the same value without starting a loop.
void RibbonCustomizeManager::setModified(bool modified)
{
    VORLIN_D(RibbonCustomizeManager);
    if (d->m_modified == modified)
        return;
    d->m_modified = modified;
    emit changed(modified);
}

// -- ids ---------------------------------------------------------------------------------------------------

QString RibbonCustomizeManager::actionId(QAction *action) const
{
    return vln_d_func()->m_engine->actionId(action);
}

// Ids are passed straight to the engine and leave the modified flag as it is; the same goes for
// page ids, group ids and categories.
void RibbonCustomizeManager::setActionId(QAction *action, const QString &id)
{
    vln_d_func()->m_engine->setActionId(action, id);
}

QString RibbonCustomizeManager::pageId(RibbonPage *page) const
{
    return vln_d_func()->m_engine->pageId(page);
}

void RibbonCustomizeManager::setPageId(RibbonPage *page, const QString &id)
{
    vln_d_func()->m_engine->setPageId(page, id);
}

QString RibbonCustomizeManager::groupId(RibbonGroup *group) const
{
    return vln_d_func()->m_engine->groupId(group);
}

void RibbonCustomizeManager::setGroupId(RibbonGroup *group, const QString &id)
{
    vln_d_func()->m_engine->setGroupId(group, id);
}

// -- categories --------------------------------------------------------------------------------------------

void RibbonCustomizeManager::addAllActionsCategory(const QString &name)
{
    vln_d_func()->m_engine->addAllActionsCategory(name);
}

void RibbonCustomizeManager::addToCategory(const QString &category, QAction *action)
{
    // The qualifier is needed: the page and group overloads in RibbonBarCustomizeEngine hide the
    // ones inherited under the same name, and a QAction pointer fits neither of them.
    vln_d_func()->m_engine->CustomizeEngine::addToCategory(category, action);
}

void RibbonCustomizeManager::addToCategory(const QString &category, QToolBar *toolBar)
{
    // Qualified for the same reason, this time naming the middle class, where the tool bar
    // overload is declared.
    vln_d_func()->m_engine->ToolBarCustomizeEngine::addToCategory(category, toolBar);
}

void RibbonCustomizeManager::addToCategory(const QString &category, RibbonPage *page)
{
    vln_d_func()->m_engine->addToCategory(category, page);
}

void RibbonCustomizeManager::addToCategory(const QString &category, RibbonGroup *group)
{
    vln_d_func()->m_engine->addToCategory(category, group);
}

void RibbonCustomizeManager::removeFromCategory(const QString &category, QAction *action)
{
    // No qualifier here, since the derived engines declare nothing of this name that would hide
    // it.
    vln_d_func()->m_engine->removeFromCategory(category, action);
}

QStringList RibbonCustomizeManager::categories() const
{
    return vln_d_func()->m_engine->categories();
}

QList<QAction *> RibbonCustomizeManager::actionsByCategory(const QString &category) const
{
    return vln_d_func()->m_engine->actionsByCategory(category);
}

QList<QAction *> RibbonCustomizeManager::actionsAll() const
{
    return vln_d_func()->m_engine->actionsAll();
}

QList<RibbonPage *> RibbonCustomizeManager::pagesByCategory(const QString &category) const
{
    return vln_d_func()->m_engine->pagesByCategory(category);
}

QList<RibbonGroup *> RibbonCustomizeManager::groupsByCategory(const QString &category) const
{
    return vln_d_func()->m_engine->groupsByCategory(category);
}

QList<QToolBar *> RibbonCustomizeManager::toolBarsByCategory(const QString &category) const
{
    return vln_d_func()->m_engine->toolBarsByCategory(category);
}

// -- tool bars ---------------------------------------------------------------------------------------------

void RibbonCustomizeManager::addToolBar(QToolBar *toolBar)
{
    vln_d_func()->m_engine->addToolBar(toolBar);
}

QList<QAction *> RibbonCustomizeManager::actionsToolBar(QToolBar *toolBar, bool defaultState) const
{
    // Even a plain read goes through ensure(), so queries may be made before any edit.
    const RibbonCustomizeManagerPrivate *d = vln_d_func();
    d->ensure();
    return d->m_engine->actionsToolBar(toolBar, defaultState);
}

void RibbonCustomizeManager::insertAction(QToolBar *toolBar, QAction *action, int index)
{
    VORLIN_D(RibbonCustomizeManager);
    d->ensure();
    // The engine's bool result is not passed on, so a caller who needs to know whether the action
    // went in can ask containsAction().
    d->m_engine->insertAction(toolBar, action, index);
    d->markModified();
}

void RibbonCustomizeManager::removeActionAt(QToolBar *toolBar, int index)
{
    VORLIN_D(RibbonCustomizeManager);
    d->ensure();
    d->m_engine->removeActionAt(toolBar, index);
    d->markModified();
}

bool RibbonCustomizeManager::containsAction(QToolBar *toolBar, QAction *action) const
{
    const RibbonCustomizeManagerPrivate *d = vln_d_func();
    d->ensure();
    return d->m_engine->containsAction(toolBar, action);
}

void RibbonCustomizeManager::reset(QToolBar *toolBar)
{
    VORLIN_D(RibbonCustomizeManager);
    // The part not reset keeps its present state: without a working copy of it, apply() would take
    // the missing half for an intended empty list.
    d->ensure();
    // Null is a request of its own and not a mistake: it resets the pages, while a tool bar resets
    // just that bar.
    if (toolBar)
        d->m_engine->resetToolBar(toolBar);
    else
        d->m_engine->resetPages();
}

// -- pages -------------------------------------------------------------------------------------------------

QList<RibbonPage *> RibbonCustomizeManager::pages(bool defaultState) const
{
    const RibbonCustomizeManagerPrivate *d = vln_d_func();
    d->ensure();
    return d->m_engine->pages(defaultState);
}

int RibbonCustomizeManager::pageIndex(RibbonPage *page) const
{
    // Counts positions in the working order, the same positions that movePage() takes. Null and
    // pages outside the working state give -1.
    return page ? pages(false).indexOf(page) : -1;
}

RibbonPage *RibbonCustomizeManager::createPage(const QString &title, int index)
{
    VORLIN_D(RibbonCustomizeManager);
    d->ensure();
    RibbonPage *page = d->m_engine->createPage(title, index);
    // Marked after the page has been created, so a slot on changed() already finds it in the
    // model.
    d->markModified();
    return page;
}

void RibbonCustomizeManager::deletePage(RibbonPage *page)
{
    VORLIN_D(RibbonCustomizeManager);
    d->ensure();
    d->m_engine->deletePage(page);
    d->markModified();
}

void RibbonCustomizeManager::movePage(int from, int to)
{
    VORLIN_D(RibbonCustomizeManager);
    d->ensure();
    // A reference, so that the move below changes the engine's own list; a copy would lose it.
    QList<PageEntry> &list = d->m_engine->workingPages();
    // Both positions must exist, because QList::move() does not accept the end position. With
    // pages A, B, C the range is 0 to 2, and moving 0 to 2 gives B, C, A.
    if (from < 0 || from >= list.size() || to < 0 || to >= list.size())
        qWarning("RibbonCustomizeManager::movePage(): position %d or %d out of range", from, to);
    else
        list.move(from, to);
    d->markModified();
}

bool RibbonCustomizeManager::isPageVisible(RibbonPage *page, bool defaultState) const
{
    const RibbonCustomizeManagerPrivate *d = vln_d_func();
    d->ensure();
    const PageEntry *entry = d->m_engine->pageEntry(page, defaultState);
    // A page without an entry counts as not visible.
    return entry && entry->visible;
}

void RibbonCustomizeManager::setPageVisible(RibbonPage *page, bool visible)
{
    VORLIN_D(RibbonCustomizeManager);
    d->ensure();
    // Writes to the working entry only; the page on screen keeps its state until apply(). A page
    // without a working entry is skipped silently.
    if (PageEntry *entry = d->m_engine->workingPageEntry(page))
        entry->visible = visible;
    d->markModified();
}

QString RibbonCustomizeManager::pageTitle(RibbonPage *page, bool defaultState) const
{
    const RibbonCustomizeManagerPrivate *d = vln_d_func();
    d->ensure();
    const PageEntry *entry = d->m_engine->pageEntry(page, defaultState);
    // A page without an entry gives a null string, which isEmpty() does not tell apart from an
    // empty title.
    return entry ? entry->title : QString();
}

void RibbonCustomizeManager::setPageTitle(RibbonPage *page, const QString &title)
{
    VORLIN_D(RibbonCustomizeManager);
    d->ensure();
    if (PageEntry *entry = d->m_engine->workingPageEntry(page))
        entry->title = title;
    d->markModified();
}

// -- groups ------------------------------------------------------------------------------------------------

QList<RibbonGroup *> RibbonCustomizeManager::pageGroups(RibbonPage *page, bool defaultState) const
{
    const RibbonCustomizeManagerPrivate *d = vln_d_func();
    d->ensure();
    QList<RibbonGroup *> list;
    if (const PageEntry *entry = d->m_engine->pageEntry(page, defaultState)) {
        for (const GroupEntry &group : entry->groups) {
            // An entry can outlive its group, so the pointer is tested here and callers never
            // receive null.
            if (group.group)
                list.append(group.group);
        }
    }
    return list;
}

RibbonGroup *RibbonCustomizeManager::createGroup(RibbonPage *page, const QString &title, int index)
{
    VORLIN_D(RibbonCustomizeManager);
    d->ensure();
    RibbonGroup *group = d->m_engine->createGroup(page, title, index);
    d->markModified();
    return group;
}

void RibbonCustomizeManager::deleteGroup(RibbonPage *page, int index)
{
    VORLIN_D(RibbonCustomizeManager);
    d->ensure();
    d->m_engine->deleteGroup(page, index);
    d->markModified();
}

void RibbonCustomizeManager::moveGroup(RibbonPage *page, int from, int to)
{
    VORLIN_D(RibbonCustomizeManager);
    d->ensure();
    // The positions refer to this page's working groups, so a group cannot be moved to another
    // page this way. With two groups, only 0 and 1 are accepted.
    if (PageEntry *entry = d->m_engine->workingPageEntry(page)) {
        if (from < 0 || from >= entry->groups.size() || to < 0 || to >= entry->groups.size())
            qWarning("RibbonCustomizeManager::moveGroup(): position %d or %d out of range", from, to);
        else if (from != to)
            entry->groups.move(from, to);
    }
    d->markModified();
}

bool RibbonCustomizeManager::isGroupVisible(RibbonGroup *group, bool defaultState) const
{
    const RibbonCustomizeManagerPrivate *d = vln_d_func();
    d->ensure();
    const GroupEntry *entry = d->m_engine->groupEntry(group, defaultState);
    return entry && entry->visible;
}

void RibbonCustomizeManager::setGroupVisible(RibbonGroup *group, bool visible)
{
    VORLIN_D(RibbonCustomizeManager);
    d->ensure();
    // As with pages, this changes the stored entry and not the group itself.
    if (GroupEntry *entry = d->m_engine->workingGroupEntry(group))
        entry->visible = visible;
    d->markModified();
}

QString RibbonCustomizeManager::groupTitle(RibbonGroup *group, bool defaultState) const
{
    const RibbonCustomizeManagerPrivate *d = vln_d_func();
    d->ensure();
    const GroupEntry *entry = d->m_engine->groupEntry(group, defaultState);
    return entry ? entry->title : QString();
}

void RibbonCustomizeManager::setGroupTitle(RibbonGroup *group, const QString &title)
{
    VORLIN_D(RibbonCustomizeManager);
    d->ensure();
    if (GroupEntry *entry = d->m_engine->workingGroupEntry(group))
        entry->title = title;
    d->markModified();
}

QList<QAction *> RibbonCustomizeManager::actionsGroup(RibbonGroup *group, bool defaultState) const
{
    const RibbonCustomizeManagerPrivate *d = vln_d_func();
    d->ensure();
    const GroupEntry *entry = d->m_engine->groupEntry(group, defaultState);
    // Returns the list by value, so later edits of the group do not change what the caller holds.
    return entry ? entry->actions : QList<QAction *>();
}

bool RibbonCustomizeManager::containsAction(RibbonGroup *group, QAction *action) const
{
    // Asks the working state, so an action inserted but not yet applied is already found.
    return actionsGroup(group, false).contains(action);
}

void RibbonCustomizeManager::insertAction(RibbonGroup *group, QAction *action, int index)
{
    VORLIN_D(RibbonCustomizeManager);
    d->ensure();
    if (GroupEntry *entry = d->m_engine->workingGroupEntry(group)) {
        // An index equal to the size is valid and appends: with two actions, 0, 1 and 2 are
        // accepted and 3 is refused with a warning. Nothing checks for duplicates, so the same
        // action can be inserted twice.
        if (!action || index < 0 || index > entry->actions.size()) {
            qWarning("RibbonCustomizeManager::insertAction(): no action or index %d out of range", index);
        } else {
            // The entry stores a raw pointer, so the watch must be in place before the action is
            // listed; otherwise deleting it would leave a dangling pointer behind.
            d->m_engine->watchAction(action);
            entry->actions.insert(index, action);
        }
    }
    d->markModified();
}

void RibbonCustomizeManager::appendActions(RibbonGroup *group, const QList<QAction *> &actions)
{
    VORLIN_D(RibbonCustomizeManager);
    d->ensure();
    if (GroupEntry *entry = d->m_engine->workingGroupEntry(group)) {
        for (QAction *action : actions) {
            // Null actions are passed over without a warning and the others keep their order, so
            // {a, null, b} appends a and b.
            if (!action)
                continue;
            d->m_engine->watchAction(action);
            entry->actions.append(action);
        }
    }
    d->markModified();
}

void RibbonCustomizeManager::clearActions(RibbonGroup *group)
{
    VORLIN_D(RibbonCustomizeManager);
    d->ensure();
    // Empties the list of the entry; the actions themselves are not deleted.
    if (GroupEntry *entry = d->m_engine->workingGroupEntry(group))
        entry->actions.clear();
    d->markModified();
}

void RibbonCustomizeManager::removeActionAt(RibbonGroup *group, int index)
{
    VORLIN_D(RibbonCustomizeManager);
    d->ensure();
    if (GroupEntry *entry = d->m_engine->workingGroupEntry(group)) {
        // Unlike in insertAction(), the size itself is out of range here, as there is no action at
        // that position. An empty list therefore refuses every index.
        if (index < 0 || index >= entry->actions.size())
            qWarning("RibbonCustomizeManager::removeActionAt(): index %d out of range", index);
        else
            entry->actions.removeAt(index);
    }
    d->markModified();
}

// -- state -------------------------------------------------------------------------------------------------

void RibbonCustomizeManager::setDefaultState()
{
    vln_d_func()->m_engine->setDefaultState();
}

// Carries the working state to the ribbon bar: quick access bar first, then pages, then groups.
// The bar may already be gone, so it is tested around the update calls, while the engine steps run
// in either case.
void RibbonCustomizeManager::apply()
{
    VORLIN_D(RibbonCustomizeManager);
    RibbonBar *bar = d->m_engine->ribbonBar();
    // Groups the changes into one update. Each beginUpdate() needs its endUpdate(), so a return
    // added between the two would leave the bar in its update state.
    if (bar)
        bar->beginUpdate();
    d->ensure();
    d->m_engine->applyQuickAccessBar();
    d->m_engine->applyPages();
    d->m_engine->applyGroups();
    if (bar)
        bar->endUpdate();
    // Comes last, so slots on changed(false) run after the bar has left its update.
    setModified(false);
}

void RibbonCustomizeManager::clear()
{
    VORLIN_D(RibbonCustomizeManager);
    d->m_engine->clearWorkingState();
    // Emits changed(false) only if there were edits marked as modified; clearing an unmodified
    // model is silent.
    setModified(false);
}

bool RibbonCustomizeManager::saveStateToXML(IXmlStreamWriter *writer)
{
    if (!writer)
        return false;
    writer->writeStartDocument(QStringLiteral("1.0"));
    // Has to come before the root element is started, because a namespace written at this point is
    // declared on the element that follows.
    writer->writeNamespace(QLatin1String(StorageNamespace), QStringLiteral("Vorlin"));
    writer->writeStartElement(QStringLiteral("RibbonStorage"));
    writer->writeAttribute(QStringLiteral("type"), QStringLiteral("storage"));
    // Name and version are compared literally in loadStateFromXML(), so a change here must be made
    // there too, or saved documents will be refused. The type attribute is not checked on loading.
    writer->writeAttribute(QStringLiteral("version"), QStringLiteral("3.0"));
    vln_d_func()->m_engine->saveState(writer);
    // The root is still open here and gets no end call of its own; ending the document closes it.
    writer->writeEndDocument();
    // A full disk or a closed device must not be reported as a saved state.
    return !writer->hasError();
}

bool RibbonCustomizeManager::saveStateToDevice(QIODevice *device, bool autoFormatting)
{
    // The caller opens and closes the device. The test comes before the writer is created, so a
    // refused device receives no output at all.
    if (!device || !device->isWritable()) {
        qWarning("RibbonCustomizeManager::saveStateToDevice(): the device is not open for writing");
        return false;
    }
    XmlStreamWriter writer(device);
    writer.setAutoFormatting(autoFormatting);
    return saveStateToXML(&writer);
}

bool RibbonCustomizeManager::loadStateFromXML(IXmlStreamReader *reader)
{
    // The order matters: the reader is tested first, then moved to the root element, and only then
    // does name() refer to that element.
    if (!reader || !reader->readNextStartElement() || reader->name() != QLatin1String("RibbonStorage"))
        return false;
    // An exact text comparison and not a numeric one: "3" and "3.1" are refused just like "2.0".
    // It runs before the engine is called, so such a document leaves the model unchanged.
    if (reader->attributes().value(QLatin1String("version")) != QLatin1String("3.0"))
        return false;
    // The engine continues from inside the root element, and its result is returned as it is.
    // apply() is not called here.
    return vln_d_func()->m_engine->restoreState(reader);
}

bool RibbonCustomizeManager::loadStateFromDevice(QIODevice *device)
{
    if (!device || !device->isReadable()) {
        qWarning("RibbonCustomizeManager::loadStateFromDevice(): the device is not open for reading");
        return false;
    }
    // The reader lives only for this call, so the state has to be read completely before the
    // function returns.
    XmlStreamReader reader(device);
    return loadStateFromXML(&reader);
}

VORLIN_END_NAMESPACE
