#ifndef DEMORIBBONWINDOW_H
#define DEMORIBBONWINDOW_H

#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtGui/QPalette>

#include <VorlinRibbon/RibbonMainWindow.h>

class QAction;
class QContextMenuEvent;
class QMenu;

// The base main window of the ribbon samples: logo, title-bar buttons, about box, the "Options"
// menu with style and theme switching, and the settings and ribbon state files.
class DemoRibbonWindow : public VORLIN_PREPEND_NAMESPACE(RibbonMainWindow)
{
    Q_OBJECT
public:
    explicit DemoRibbonWindow(QWidget *parent = nullptr);
    ~DemoRibbonWindow() override;

    QAction *autoSaveAction() const { return m_autoSaveAction; }

    static void resizeAndCenter(QWidget *window, int divisor);
    static QIcon createIcon(int id, bool largeOnly);
    static QIcon createIcon(const QString &smallPath, const QString &largePath);

    // Qt 6.4 has no accent role in QPalette; every sample takes the accent from here and
    // writes it through the setter, so that what is written reads back.
    static QColor paletteAccentColor(const QPalette &palette);
    static void setPaletteAccentColor(QPalette &palette, const QColor &color);

    QString styleName() const { return m_styleName; }
    QString currentBackgroundName() const;

    // Public for option pages that change the window's look from outside it.
    void applyStyleByName(const QString &name);
    void setBackground(const QString &name);
    void clearBackground();

protected:
    void readSettings();
    void writeSettings();
    void updateStyleActions();

protected Q_SLOTS:
    void switchUser();
    void displayOptions();
    void showHelp(const QString &text);
    virtual void about();
    void styleChanged(QAction *action);
    void backgroundChanged(QAction *action);
    void animationEnabled(bool on);
    void simplifiedModeEnabled(bool checked);
    void setTitleGroupsVisible(bool on);
    void maximizeToggle();
    void minimizationChangedIcon(bool minimized);
    void showQuickAccessCustomizeMenu(QMenu *menu);
    void switchQuickAccessBarPosition();
    void setNativeScrollBars(bool on);
    void setNativeDialogs(bool on);
    void fontChanged(QAction *action);
    void searchBarChanged(QAction *action);
    void switchLayoutDirection();
    virtual void showRibbonContextMenu(QMenu *menu, QContextMenuEvent *event);
    void saveToXML();
    void loadFromXML();
    void customize();

protected:
    QString m_defaultStyleName;
    QString m_styleName;
    bool m_loggedIn = false;
    QMenu *m_optionsMenu = nullptr;
    QMenu *m_backgroundMenu = nullptr;
    QMenu *m_styleMenu = nullptr;
    QAction *m_loginAction = nullptr;
    QAction *m_autoSaveAction = nullptr;
    QAction *m_animationAction = nullptr;
    QAction *m_simplifiedModeAction = nullptr;
    QAction *m_nativeScrollBarsAction = nullptr;
    QAction *m_nativeDialogsAction = nullptr;
    QAction *m_customizeAction = nullptr;
    QAction *m_minimizeAction = nullptr;
    QAction *m_quickAccessBelowAction = nullptr;
    QAction *m_quickAccessAboveAction = nullptr;
    QAction *m_fontMinimalAction = nullptr;
    QAction *m_fontNormalAction = nullptr;
    QAction *m_fontMediumAction = nullptr;
    QAction *m_fontLargeAction = nullptr;
    QAction *m_fontExtraLargeAction = nullptr;
    QAction *m_searchBarCentralAction = nullptr;
    QAction *m_searchBarCompactAction = nullptr;
    QAction *m_searchBarHiddenAction = nullptr;

private:
    void createOptions();
    void createSearchBar();
    static bool isXmlFile(const QString &fileName);
};

#endif // DEMORIBBONWINDOW_H
