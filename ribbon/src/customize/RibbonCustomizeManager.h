/*
 * Offers an application and its dialogs one object through which to customize a ribbon bar. A
 * typical path is to register ids and categories, set the default state, edit or load a state, and
 * then call apply() to bring it to the bar. Getters with a defaultState argument read either the
 * default or, when it is left out, the working copy, and the setters change only the latter. The
 * changed() signal reports when the model becomes modified or unmodified.
 */
#ifndef VORLIN_RIBBONCUSTOMIZEMANAGER_H
#define VORLIN_RIBBONCUSTOMIZEMANAGER_H

#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <VorlinGlobal/VorlinGlobal.h>

// Declared outside the library namespace, because Qt's classes live in the global one; inside it
// these lines would declare different types.
class QAction;
class QIODevice;
class QToolBar;

VORLIN_BEGIN_NAMESPACE

class IXmlStreamReader;
class IXmlStreamWriter;
class RibbonBar;
class RibbonPage;
class RibbonGroup;
class RibbonCustomizeManagerPrivate;

// Object names of the ribbon's menu entries that open the customize dialog on one of its pages.
VORLIN_RIBBON_EXPORT extern const QString customizeQAToolBarName;   // "customizeQAToolBar"
VORLIN_RIBBON_EXPORT extern const QString customizeRibbonBarName;   // "customizeRibbonBar"

// The customization model of one ribbon bar: ids and categories of commands, pages and groups, the
// default state, an editable working copy, apply, and the saved state document.
class VORLIN_RIBBON_EXPORT RibbonCustomizeManager : public QObject
{
    Q_OBJECT
public:
    // The bar takes ownership as QObject parent, so the manager must be created on the heap and
    // not be deleted again after the bar.
    explicit RibbonCustomizeManager(RibbonBar *ribbonBar);
    ~RibbonCustomizeManager() override;

    bool isModified() const;
    void setModified(bool modified);

    // Ids
    QString actionId(QAction *action) const;
    void setActionId(QAction *action, const QString &id = QString());
    QString pageId(RibbonPage *page) const;
    void setPageId(RibbonPage *page, const QString &id = QString());
    QString groupId(RibbonGroup *group) const;
    void setGroupId(RibbonGroup *group, const QString &id = QString());

    // Categories
    void addAllActionsCategory(const QString &name);
    // The overloads differ only in the pointer type, so a bare nullptr as second argument is
    // ambiguous and does not compile.
    void addToCategory(const QString &category, QAction *action);
    void addToCategory(const QString &category, QToolBar *toolBar);
    void addToCategory(const QString &category, RibbonPage *page);
    void addToCategory(const QString &category, RibbonGroup *group);
    void removeFromCategory(const QString &category, QAction *action);
    QStringList categories() const;
    QList<QAction *> actionsByCategory(const QString &category) const;
    QList<QAction *> actionsAll() const;
    QList<RibbonPage *> pagesByCategory(const QString &category) const;
    QList<RibbonGroup *> groupsByCategory(const QString &category) const;
    QList<QToolBar *> toolBarsByCategory(const QString &category) const;

    // Tool bars
    void addToolBar(QToolBar *toolBar);
    QList<QAction *> actionsToolBar(QToolBar *toolBar, bool defaultState = false) const;
    // Index 0 to the number of actions is the usual insert range. The group version further down
    // shares this name, so the type of the first argument decides which model part is edited.
    void insertAction(QToolBar *toolBar, QAction *action, int index);
    void removeActionAt(QToolBar *toolBar, int index);
    bool containsAction(QToolBar *toolBar, QAction *action) const;
    // Called without an argument it resets the pages, not the tool bars.
    void reset(QToolBar *toolBar = nullptr);

    // Pages
    QList<RibbonPage *> pages(bool defaultState = false) const;
    int pageIndex(RibbonPage *page) const;
    // The page enters the working state at once, and the returned pointer can be used with the
    // other page methods before apply().
    RibbonPage *createPage(const QString &title, int index = -1);
    void deletePage(RibbonPage *page);
    // Both are positions in the working order, and an invalid one leaves the order as it is.
    void movePage(int from, int to);
    bool isPageVisible(RibbonPage *page, bool defaultState = false) const;
    void setPageVisible(RibbonPage *page, bool visible);
    QString pageTitle(RibbonPage *page, bool defaultState = false) const;
    void setPageTitle(RibbonPage *page, const QString &title);

    // Groups
    QList<RibbonGroup *> pageGroups(RibbonPage *page, bool defaultState = false) const;
    RibbonGroup *createGroup(RibbonPage *page, const QString &title, int index = -1);
    void deleteGroup(RibbonPage *page, int index);
    void moveGroup(RibbonPage *page, int from, int to);
    bool isGroupVisible(RibbonGroup *group, bool defaultState = false) const;
    void setGroupVisible(RibbonGroup *group, bool visible);
    QString groupTitle(RibbonGroup *group, bool defaultState = false) const;
    void setGroupTitle(RibbonGroup *group, const QString &title);
    QList<QAction *> actionsGroup(RibbonGroup *group, bool defaultState = false) const;
    bool containsAction(RibbonGroup *group, QAction *action) const;
    void insertAction(RibbonGroup *group, QAction *action, int index);
    // Adds to the end of the present list; call clearActions() first to replace it.
    void appendActions(RibbonGroup *group, const QList<QAction *> &actions);
    void clearActions(RibbonGroup *group);
    void removeActionAt(RibbonGroup *group, int index);

    // State
    void setDefaultState();
    void apply();
    void clear();
    bool saveStateToXML(IXmlStreamWriter *writer);
    // Returns false also when writing fails midway, in which case the device may already hold part
    // of a document.
    bool saveStateToDevice(QIODevice *device, bool autoFormatting = true);
    bool loadStateFromXML(IXmlStreamReader *reader);
    // The device must already be open for reading. False is returned for a foreign root element or
    // another version as well.
    bool loadStateFromDevice(QIODevice *device);

Q_SIGNALS:
    // Carries the new value of the flag and is sent only when that changes, not for each edit.
    void changed(bool modified);

private:
    // Owned and deleted in the destructor. Copying is disabled below, as two managers sharing this
    // pointer would delete it twice.
    RibbonCustomizeManagerPrivate *vln_d_ptr;
    Q_DISABLE_COPY(RibbonCustomizeManager)

public:
    VORLIN_DECLARE_PRIVATE(RibbonCustomizeManager)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONCUSTOMIZEMANAGER_H
