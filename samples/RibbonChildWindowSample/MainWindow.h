/*
 * Declares a ribbon main window that hosts text and sketch children as sub-windows and carries the
 * file, clipboard, window-arrangement and view commands as slots. Because they sit under Q_SLOTS,
 * string-based SIGNAL/SLOT connections can reach them by signature, so renaming one or changing
 * its parameters also breaks connections the compiler does not check. The class tracks its active
 * child through a guarded pointer plus an integer type. Members held in QPointer turn null by
 * themselves when their object is destroyed; the plain pointers start null and do not follow their
 * objects' lifetime.
 */
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QtCore/QPointer>

#include <VorlinRibbon/RibbonGroup.h>

#include "DemoRibbonWindow.h"

class QButtonGroup;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QRadioButton;
class QSignalMapper;
class SketchChild;
class TextEditChild;


// A multi-document editor on the ribbon: text and sketch children in a tabbed workspace; the
// ribbon shows the window's own pages plus those of the active child.
class MainWindow : public DemoRibbonWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

public Q_SLOTS:
    void newTextFile();
    void newSketchFile();
    void open();
    void save();
    void saveAs();
    void cut();
    void copy();
    void paste();
    void updateMenus();
    void updateWindowMenu();
    TextEditChild *createMdiTextChild();
    SketchChild *createSketchChild();
    void switchLayoutDirection();
    void setActiveSubWindow(QWidget *window);
    void hideStatusBar(int state);
    void switchViewMode(int state);
    void setFrameThemeEnabled(bool enabled);
    void setTabPositionLeft(bool state);
    void setTabPositionTop(bool state);
    void setTabPositionBottom(bool state);
    void setTabPositionRight(bool state);
    void subWindowActivated(QMdiSubWindow *window);
    void fullScreen(bool checked);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void createActions();
    void createMenuFile();
    void createRibbon();
    void createViewPage();
    void createWindowPage();
    // Writing "class" in the return type declares ChildInterface at global scope on the spot, so
    // this header needs neither its include nor a separate forward declaration.
    class ChildInterface *activeChild() const;
    QMdiSubWindow *findMdiChild(const QString &fileName) const;

    QMdiArea *m_workspace = nullptr;
    QSignalMapper *m_windowMapper = nullptr;
    QPointer<QWidget> m_activeChildWidget;
    int m_activeChildType = 0;
    // The macro qualifies the ribbon type by its namespace, since a header should not pull that
    // namespace into its includers.
    QPointer<VORLIN_PREPEND_NAMESPACE(RibbonGroup)> m_groupOption;
    QRadioButton *m_positionTop = nullptr;
    QRadioButton *m_positionBottom = nullptr;
    QRadioButton *m_positionLeft = nullptr;
    QRadioButton *m_positionRight = nullptr;
    QPointer<QMenu> m_windowMenu;

    QAction *m_newTextAct = nullptr;
    QAction *m_newSketchAct = nullptr;
    QAction *m_openAct = nullptr;
    QAction *m_saveAct = nullptr;
    QAction *m_saveAsAct = nullptr;
    QAction *m_exitAct = nullptr;
    QAction *m_closeAct = nullptr;
    QAction *m_closeAllAct = nullptr;
    QAction *m_arrangeIconsAct = nullptr;
    QAction *m_cascadeAct = nullptr;
    QAction *m_nextAct = nullptr;
    QAction *m_previousAct = nullptr;
    QAction *m_fullScreenAct = nullptr;
    // Guarded, unlike the other actions here: test it before use, as it reads as null once the
    // action is gone.
    QPointer<QAction> m_frameThemeAct;
    // A default-constructed flag set is empty, which equals Qt::WindowNoState.
    Qt::WindowStates m_savedWindowState;

    // This class reaches the private members by name, so renaming them affects it as well.
    friend class tst_RibbonChildWindowSample;
};

#endif // MAINWINDOW_H
