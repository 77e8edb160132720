/*
 * Keeps the data behind ribbon customization in three stacked QObject classes: the base holds
 * action ids and categories, the next adds tool bars, and the last adds pages and groups. Tool
 * bars and pages with their groups have a default and a working state side by side, so edits can
 * be collected before they reach the widgets. Loading is staged: a document is read into separate
 * lists and committed afterwards. The application may delete widgets and actions at any time, so
 * widgets are held through QPointer, while raw action pointers are watched and dropped through the
 * virtual forgetAction().
 */
#ifndef VORLIN_RIBBONCUSTOMIZEENGINE_P_H
#define VORLIN_RIBBONCUSTOMIZEENGINE_P_H

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtGui/QAction>
#include <QtWidgets/QToolBar>

#include <algorithm>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class IXmlStreamWriter;
class IXmlStreamReader;
class RibbonBar;
class RibbonPage;
class RibbonGroup;
class ActionGroupCustomization;

// A small table keyed by objects the application may destroy: entries of destroyed objects are dropped
// before every look-up, so no freed pointer is ever handed out.
template <typename K, typename V>
class GuardedTable
{
public:
    // The entry of a destroyed key stays in the list, value included, until this runs or the table
    // is cleared, and isEmpty() counts it until then.
    void prune()
    {
        m_entries.removeIf([](const QPair<QPointer<K>, V> &e) { return e.first.isNull(); });
    }
    // Compares addresses. The QPointer of a destroyed key reads as null and cannot match a live
    // key, so a new object at a reused address does not inherit the old value. contains(), value()
    // and find() rule out null first, because null would match such a dead entry.
    int indexOf(const K *key) const
    {
        for (int i = 0; i < m_entries.size(); ++i) {
            if (m_entries.at(i).first == key)
                return i;
        }
        return -1;
    }
    bool contains(const K *key) const { return key && indexOf(key) != -1; }
    // Returns a copy, and the fallback for a null or unknown key alike.
    V value(const K *key, const V &fallback = V()) const
    {
        const int i = key ? indexOf(key) : -1;
        return i == -1 ? fallback : m_entries.at(i).second;
    }
    // The result points into m_entries, so it holds only until the next insert, removal or prune.
    V *find(const K *key)
    {
        const int i = key ? indexOf(key) : -1;
        return i == -1 ? nullptr : &m_entries[i].second;
    }
    // Keeps one entry per live key: inserting "A" and then "B" for the same tool bar leaves a
    // single entry with "B". The key must not be null, since find() reports null as absent and the
    // value would be appended where no look-up reaches it.
    void insert(K *key, const V &value)
    {
        if (V *v = find(key))
            *v = value;
        else
            m_entries.append(qMakePair(QPointer<K>(key), value));
    }
    void remove(const K *key)
    {
        const int i = indexOf(key);
        if (i != -1)
            m_entries.removeAt(i);
    }
    void clear() { m_entries.clear(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    // Skips destroyed keys itself, so the result holds no null even without a prune() beforehand.
    QList<K *> keys() const
    {
        QList<K *> list;
        for (const auto &e : m_entries) {
            if (e.first)
                list.append(e.first.data());
        }
        return list;
    }

private:
    QList<QPair<QPointer<K>, V>> m_entries;
};

// Element-wise equality of two pointer lists; empty lists compare without touching their data.
template <typename T>
inline bool sameList(const QList<T *> &a, const QList<T *> &b)
{
    // The size test has to come first, as std::equal() reads b without an end check. Order counts:
    // {x, y} and {y, x} are different lists.
    return a.size() == b.size() && std::equal(a.cbegin(), a.cend(), b.cbegin());
}

// Holds the state of a group apart from the widget, so it can be edited before it is applied. The
// group pointer turns null when the group is destroyed and must be tested before use.
struct GroupEntry
{
    QPointer<RibbonGroup> group;
    bool visible = true;
    QString title;
    // These are raw pointers: an action has to go through watchAction() before it is put here, or
    // its deletion would leave a dangling pointer.
    QList<QAction *> actions;
};

struct PageEntry
{
    QPointer<RibbonPage> page;
    bool visible = true;
    QString title;
    // The order of this list is the order of the groups, and its positions are the indexes that
    // moveGroup() works with.
    QList<GroupEntry> groups;
};

// Ids and categories of actions.
class VORLIN_RIBBON_EXPORT CustomizeEngine : public QObject
{
    Q_OBJECT
public:
    explicit CustomizeEngine(QObject *parent);
    ~CustomizeEngine() override;

    virtual QStringList categories() const;
    virtual void saveState(IXmlStreamWriter *writer) = 0;
    virtual bool restoreState(IXmlStreamReader *reader) = 0;

    QString actionId(const QAction *action) const;
    void setActionId(QAction *action, const QString &id);
    // An unknown id gives null, because QMap::value() then returns a default-constructed pointer.
    QAction *actionById(const QString &id) const { return m_actionIds.value(id); }

    void addAllActionsCategory(const QString &name) { m_allCategoryName = name; }
    void addToCategory(const QString &category, QAction *action);
    void removeFromCategory(const QString &category, QAction *action);
    QList<QAction *> actionsByCategory(const QString &category) const;
    QList<QAction *> actionsAll() const;

    // Any action held in a list of the model is watched, so a destroyed one leaves every list.
    void watchAction(QAction *action);

public Q_SLOTS:
    virtual void actionDestroyed();

protected Q_SLOTS:
    // QObject::destroyed() is sent when the QAction part is already gone, so the argument serves
    // for comparing addresses and not for calling action methods.
    void listedActionDestroyed(QObject *object);

protected:
    // Virtual because each derived engine holds further action lists; a list added to a subclass
    // must be covered in its override.
    virtual void forgetAction(QObject *action);
    static QString deriveBase(const QString &objectName, const QString &text);
    template <typename Map>
    static QString uniqueId(const Map &table, const QString &base, const char *kind);

    QString m_allCategoryName;
    // An action can stand under several categories here, whereas the tool bar, page and group
    // tables hold one category per object.
    QMap<QString, QList<QAction *>> m_actionCategories;
    QMap<QString, QAction *> m_actionIds;
};

// Tool bars and the quick access bar.
class VORLIN_RIBBON_EXPORT ToolBarCustomizeEngine : public CustomizeEngine
{
    Q_OBJECT
public:
    explicit ToolBarCustomizeEngine(QObject *parent);

    void saveState(IXmlStreamWriter *writer) override;
    bool restoreState(IXmlStreamReader *reader) override;
    QToolBar *findDefaultToolBar(const QString &name) const;
    void saveStateQuickAccessBar(IXmlStreamWriter *writer);

    // Hides the QAction overload of the base class, so a caller must name CustomizeEngine:: to
    // reach that one.
    void addToCategory(const QString &category, QToolBar *toolBar);
    QList<QToolBar *> toolBarsByCategory(const QString &category) const;

    QList<QAction *> captureToolBar(QToolBar *toolBar);
    void addToolBar(QToolBar *toolBar);
    QList<QAction *> actionsToolBar(QToolBar *toolBar, bool defaultState) const;
    bool insertAction(QToolBar *toolBar, QAction *action, int index);
    bool removeActionAt(QToolBar *toolBar, int index);
    bool containsAction(QToolBar *toolBar, QAction *action) const;
    void resetToolBar(QToolBar *toolBar);

    static ActionGroupCustomization *groupOf(const QWidget *toolBar);

    // One tool bar as read from a document. It stays outside the model until commitToolBars(), so
    // a failed read can be dropped with nothing to undo.
    struct LoadedToolBar
    {
        QPointer<QToolBar> toolBar;
        QList<QAction *> actions;
        QList<QAction *> hidden;
    };
    // Reads the quick access bar part into `loaded`; nothing of the model changes.
    bool readQuickAccessBar(IXmlStreamReader *reader, QList<LoadedToolBar> &loaded);
    void commitToolBars(const QList<LoadedToolBar> &loaded);

protected:
    void forgetAction(QObject *action) override;

    GuardedTable<QToolBar, QString> m_toolBarCategories;
    GuardedTable<QToolBar, QList<QAction *>> m_defaultToolBars;
    GuardedTable<QToolBar, QList<QAction *>> m_workingToolBars;
    // Hidden commands of a load, kept until the apply that ends it.
    GuardedTable<QToolBar, QList<QAction *>> m_loadedHidden;
};

// Pages and groups of a ribbon bar.
class VORLIN_RIBBON_EXPORT RibbonBarCustomizeEngine : public ToolBarCustomizeEngine
{
    Q_OBJECT
public:
    RibbonBarCustomizeEngine(QObject *parent, RibbonBar *ribbonBar);
    ~RibbonBarCustomizeEngine() override;

    void saveState(IXmlStreamWriter *writer) override;
    bool restoreState(IXmlStreamReader *reader) override;
    void saveStateGroup(IXmlStreamWriter *writer, RibbonPage *page);

    // Null once the bar has been destroyed, so test the result before use.
    RibbonBar *ribbonBar() const { return m_ribbonBar; }

    QString pageId(const RibbonPage *page) const;
    QString groupId(const RibbonGroup *group) const;
    void setPageId(RibbonPage *page, const QString &id);
    void setGroupId(RibbonGroup *group, const QString &id);

    void addToCategory(const QString &category, RibbonPage *page);
    void addToCategory(const QString &category, RibbonGroup *group);
    QList<RibbonPage *> pagesByCategory(const QString &category) const;
    QList<RibbonGroup *> groupsByCategory(const QString &category) const;

    void ensureWorkingState();
    void capturePages(QList<PageEntry> &list, const QList<RibbonPage *> &pages);
    void setDefaultState();
    void applyQuickAccessBar();
    void applyPages();
    void applyGroups();
    void clearWorkingState();
    void resetPages();

    // Gives out the list itself and not a copy, so that pages can be reordered in place.
    QList<PageEntry> &workingPages() { return m_workingPages; }
    QList<RibbonPage *> pages(bool defaultState) const;
    const PageEntry *pageEntry(const RibbonPage *page, bool defaultState) const;
    PageEntry *workingPageEntry(const RibbonPage *page);
    const GroupEntry *groupEntry(const RibbonGroup *group, bool defaultState) const;
    GroupEntry *workingGroupEntry(const RibbonGroup *group);

    RibbonPage *createPage(const QString &title, int index);
    RibbonGroup *createGroup(RibbonPage *page, const QString &title, int index);
    void deletePage(RibbonPage *page);
    void deleteGroup(RibbonPage *page, int index);

    static bool isUserPage(const QObject *page);
    static bool isUserGroup(const QObject *group);
    static QList<QAction *> groupActions(const RibbonGroup *group);

    // Limits on what one loaded document may create.
    static constexpr int MaxLoadedUserPages = 256;
    static constexpr int MaxLoadedUserGroups = 1024;

protected:
    void forgetAction(QObject *action) override;

private:
    bool readRibbon(IXmlStreamReader *reader, QList<PageEntry> &pages, QList<QObject *> &created);
    void prunePages();
    void dropPageEntry(PageEntry &entry, const QList<PageEntry> *keep = nullptr);
    RibbonPage *findPage(const QString &nameId) const;
    RibbonGroup *findGroup(const QString &nameId) const;
    RibbonPage *ownerPage(const RibbonGroup *group) const;

    QPointer<RibbonBar> m_ribbonBar;
    GuardedTable<RibbonPage, QString> m_pageCategories;
    GuardedTable<RibbonGroup, QString> m_groupCategories;
    // A destroyed page leaves its id here with a null QPointer, so a key that is found does not
    // prove that the page still exists.
    QMap<QString, QPointer<RibbonPage>> m_pageIds;
    QMap<QString, QPointer<RibbonGroup>> m_groupIds;
    // The ids a document gave the user pages and groups it creates, until the load commits them.
    QHash<const QObject *, QString> m_loadedIds;
    QList<PageEntry> m_defaultPages;
    // The entries are values with their own titles and lists, so editing them leaves
    // m_defaultPages untouched.
    QList<PageEntry> m_workingPages;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONCUSTOMIZEENGINE_P_H
