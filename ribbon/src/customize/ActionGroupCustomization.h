#ifndef VORLIN_ACTIONGROUPCUSTOMIZATION_H
#define VORLIN_ACTIONGROUPCUSTOMIZATION_H

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtGui/QAction>

#include <VorlinGlobal/VorlinGlobal.h>

class QMenu;
class QWidget;

VORLIN_BEGIN_NAMESPACE

// The commands of one customizable tool bar (the quick access bar): every action the application put on
// the bar stays registered, shown or hidden, and has a checkable entry in the bar's customize menu.
class VORLIN_RIBBON_EXPORT ActionGroupCustomization : public QObject
{
    Q_OBJECT
public:
    // The customize menu's entry for one registered action.
    class VORLIN_RIBBON_EXPORT MenuAction : public QAction
    {
    public:
        MenuAction(QAction *action, const QString &text);
        QAction *action() const { return m_action; }

    private:
        QAction *m_action;
    };

    explicit ActionGroupCustomization(QWidget *toolBar);
    ~ActionGroupCustomization() override;

    QWidget *toolBar() const { return m_toolBar; }
    QMenu *customizeMenu() const;

    void actionAdded(QAction *action);
    void actionRemoved(QAction *action);

    bool isActionVisible(QAction *action) const;
    void setActionVisible(QAction *action, bool visible);

    QList<QAction *> actionList() const;
    void setActions(const QList<QAction *> &actions, const QList<QAction *> &hidden);
    void removeAllActions();
    void updateSeparators();

Q_SIGNALS:
    void showCustomizeMenu(QMenu *menu);

public Q_SLOTS:
    void actionTriggered(bool checked = false);
    void aboutToShowCustomizeMenu();
    void aboutToHideCustomizeMenu();
    void actionDestroyed();

private:
    typedef QPair<QAction *, MenuAction *> Entry;
    int indexOf(const QAction *action) const;
    MenuAction *makeMenuAction(QAction *action, bool checked);
    void unregister(int index);
    QAction *findInsertBefore(QAction *action) const;
    void showOnToolBar(QAction *action, bool show);

    QWidget *m_toolBar;
    QList<Entry> m_actions;
    bool m_guard = false;
    QPointer<QMenu> m_menu;
    // Separators this group made; the application's own are never deleted here.
    QList<QAction *> m_ownSeparators;
    Q_DISABLE_COPY(ActionGroupCustomization)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_ACTIONGROUPCUSTOMIZATION_H
