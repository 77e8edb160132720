/*
 * Runs the main window of a multi-document sample: text and sketch windows sit in a QMdiArea, and
 * the ribbon changes with the active one. Construction makes the area, then the actions, then the
 * menu and pages that use them. Saving goes to the active document through ChildInterface, while
 * cut, copy and paste go to a TextEditChild. On activation, subWindowActivated detaches the old
 * document's ribbon parts and attaches the new ones; eventFilter detaches them when the last
 * window goes. Both rely on m_activeChildWidget, the document whose parts are attached.
 */
#include "MainWindow.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSignalMapper>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonCustomizeManager.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonStatusBar.h>
#include <VorlinRibbon/RibbonSystemMenu.h>

#include "SketchChild.h"
#include "TextEditChild.h"

VORLIN_USE_NAMESPACE

MainWindow::MainWindow(QWidget *parent) : DemoRibbonWindow(parent)
{
    // The area comes first, because createActions connects to it and eventFilter reads it.
    m_workspace = new QMdiArea(this);
    m_workspace->setTabsClosable(true);
    m_workspace->setLineWidth(3);
    m_workspace->setFrameShape(QFrame::Panel);
    m_workspace->setFrameShadow(QFrame::Sunken);
    m_workspace->setViewMode(QMdiArea::TabbedView);
    // Installed on the application, because ChildRemoved is sent to the parent that loses the
    // child and not to this window.
    qApp->installEventFilter(this);
    m_workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_workspace);

    connect(m_workspace, SIGNAL(subWindowActivated(QMdiSubWindow*)), this, SLOT(updateMenus()));
    connect(m_workspace, SIGNAL(subWindowActivated(QMdiSubWindow*)), this, SLOT(subWindowActivated(QMdiSubWindow*)));
    // Turns a click on a window-menu action into its sub-window; updateWindowMenu registers the
    // pairs.
    m_windowMapper = new QSignalMapper(this);
    connect(m_windowMapper, &QSignalMapper::mappedObject, this,
            [this](QObject *window) { setActiveSubWindow(qobject_cast<QWidget *>(window)); });

    // Set before the first statusBar() call, which would otherwise create a plain QStatusBar.
    setStatusBar(new RibbonStatusBar());
    // Has to run before the menu and the ribbon are built, as both add actions made here.
    createActions();
    createMenuFile();
    createRibbon();

    statusBar()->showMessage(tr("Ready"));
    // No sub-window exists yet, so this turns the document actions off.
    updateMenus();

    setWindowTitle(tr("Ribbon MDI"));
    setUnifiedTitleAndToolBarOnMac(true);
    ribbonBar()->setFrameThemeEnabled(true);
    m_savedWindowState = windowState();

    DemoRibbonWindow::resizeAndCenter(this, 3);
    // The order matters: the View and Window pages exist by now, and readSettings has not run yet.
    ribbonBar()->customizeManager()->setDefaultState();
    readSettings();
}

MainWindow::~MainWindow()
{
    // Removed first, so that tearing down the child widgets no longer passes through eventFilter.
    qApp->removeEventFilter(this);
    writeSettings();
}

void MainWindow::createActions()
{
    // A null icon leaves the action without one. The window is the parent of the actions and frees
    // them.
    const auto make = [this](const char *text, const char *icon, const char *tip) {
        auto *action = new QAction(icon ? QIcon(QLatin1String(icon)) : QIcon(), tr(text), this);
        action->setStatusTip(tr(tip));
        return action;
    };
    m_newTextAct = make("&Text Edit", ":/res/textedit.png", "Create a new file");
    connect(m_newTextAct, SIGNAL(triggered()), this, SLOT(newTextFile()));
    m_newSketchAct = make("&Skcetch Edit", ":/res/sketch.png", "Create a new file");
    connect(m_newSketchAct, SIGNAL(triggered()), this, SLOT(newSketchFile()));
    m_openAct = make("&Open...", ":/res/open.png", "Open an existing file");
    m_openAct->setShortcuts(QKeySequence::Open);
    connect(m_openAct, SIGNAL(triggered()), this, SLOT(open()));
    m_saveAct = make("&Save", ":/res/save.png", "Save the document to disk");
    m_saveAct->setShortcuts(QKeySequence::Save);
    connect(m_saveAct, SIGNAL(triggered()), this, SLOT(save()));
    m_saveAsAct = make("Save &As...", nullptr, "Save the document under a new name");
    m_saveAsAct->setShortcuts(QKeySequence::SaveAs);
    connect(m_saveAsAct, SIGNAL(triggered()), this, SLOT(saveAs()));
    m_exitAct = make("E&xit", nullptr, "Exit the application");
    m_exitAct->setShortcuts(QKeySequence::Quit);
    // Closing the windows instead of quitting directly lets closeEvent refuse.
    connect(m_exitAct, SIGNAL(triggered()), qApp, SLOT(closeAllWindows()));
    m_closeAct = make("Cl&ose", ":/res/close.png", "Close the active window");
    connect(m_closeAct, SIGNAL(triggered()), m_workspace, SLOT(closeActiveSubWindow()));
    m_closeAllAct = make("Close &All", nullptr, "Close all the windows");
    connect(m_closeAllAct, SIGNAL(triggered()), m_workspace, SLOT(closeAllSubWindows()));
    m_arrangeIconsAct = make("&Arrange Icons", ":/res/arrangeicons.png", "Arrange icons at the bottom of the window");
    // This tiles the sub-windows.
    connect(m_arrangeIconsAct, SIGNAL(triggered()), m_workspace, SLOT(tileSubWindows()));
    // The area starts in tabbed view, where tiling is not offered; switchViewMode turns the action
    // on, and updateMenus leaves it alone.
    m_arrangeIconsAct->setEnabled(false);
    m_cascadeAct = make("&Cascade", nullptr, "Cascade the windows");
    connect(m_cascadeAct, SIGNAL(triggered()), m_workspace, SLOT(cascadeSubWindows()));
    m_nextAct = make("Ne&xt", nullptr, "Move the focus to the next window");
    m_nextAct->setShortcuts(QKeySequence::NextChild);
    connect(m_nextAct, SIGNAL(triggered()), m_workspace, SLOT(activateNextSubWindow()));
    m_previousAct = make("Pre&vious", nullptr, "Move the focus to the previous window");
    m_previousAct->setShortcuts(QKeySequence::PreviousChild);
    connect(m_previousAct, SIGNAL(triggered()), m_workspace, SLOT(activatePreviousSubWindow()));
    // Shortcuts only fire for actions that some widget of the window holds; these have no control.
    addAction(m_exitAct);
    addAction(m_nextAct);
    addAction(m_previousAct);
}

void MainWindow::createMenuFile()
{
    QIcon icon;
    icon.addPixmap(QPixmap(QStringLiteral(":/res/vorlin.png")));
    icon.addPixmap(QPixmap(QStringLiteral(":/res/vorlinlogo32x32.png")));
    QAction *fileAction = ribbonBar()->addSystemButton(icon, tr("&File"));
    fileAction->setToolTip(tr("Click here to see everything<br />you can do with your<br />document"));
    // If the button has no system menu, the button stays and the entries are left out.
    auto *menu = qobject_cast<RibbonSystemMenu *>(fileAction->menu());
    if (!menu)
        return;
    menu->addAction(m_newTextAct);
    menu->addAction(m_newSketchAct);
    menu->addAction(m_openAct);
    menu->addAction(m_saveAct);
    menu->addAction(m_saveAsAct);
    menu->addSeparator();
    menu->addSeparator();
    menu->addAction(m_closeAct);

    QAction *exitSample = menu->addPopupBarAction(tr("Exit Sample"));
    // close() goes through closeEvent, so a document can still keep the window open.
    connect(exitSample, SIGNAL(triggered()), this, SLOT(close()));
    QAction *option = menu->addPopupBarAction(tr("Option"));
    // Nothing is connected to this entry, so it is shown disabled.
    option->setEnabled(false);
}

// Both pages are built between beginUpdate and endUpdate. The early return in createWindowPage
// comes back here, so the pair stays balanced.
void MainWindow::createRibbon()
{
    ribbonBar()->beginUpdate();
    createViewPage();
    createWindowPage();
    ribbonBar()->endUpdate();
}

void MainWindow::createViewPage()
{
    RibbonPage *page = ribbonBar()->addPage(tr("&View"));
    const auto large = [](RibbonGroup *group, const char *icon, const QString &text) {
        return group->addAction(QIcon(QLatin1String(icon)), text, Qt::ToolButtonTextUnderIcon, nullptr,
                                QToolButton::MenuButtonPopup);
    };
    if (RibbonGroup *views = page->addGroup(tr("Document Views"))) {
        large(views, ":/res/normal.png", tr("&Normal"));
        large(views, ":/res/printpreview.png", tr("&Print Preview"));
        m_fullScreenAct = large(views, ":/res/fullscreen.png", tr("&Full Screen"));
        m_fullScreenAct->setCheckable(true);
        m_fullScreenAct->setChecked(false);
        // Connected to triggered, which setChecked does not emit, so fullScreen and keyPressEvent
        // can change the check mark without calling the slot again.
        connect(m_fullScreenAct, SIGNAL(triggered(bool)), this, SLOT(fullScreen(bool)));
    }
    if (RibbonGroup *showHide = page->addGroup(tr("Show/Hide"))) {
        auto *statusBarBox = new QCheckBox(tr("StatusBar"));
        // Checked before the connection is made, so the initial state does not call the slot. The
        // two boxes below follow the same order.
        statusBarBox->setCheckState(Qt::Checked);
        showHide->addWidget(statusBarBox);
        connect(statusBarBox, SIGNAL(stateChanged(int)), this, SLOT(hideStatusBar(int)));

        auto *workspaceBox = new QCheckBox(tr("Workspace"));
        workspaceBox->setCheckState(Qt::Checked);
        showHide->addWidget(workspaceBox);
        connect(workspaceBox, SIGNAL(stateChanged(int)), this, SLOT(switchViewMode(int)));

        auto *frameThemeBox = new QCheckBox(tr("FrameTheme"));
        frameThemeBox->setCheckState(Qt::Checked);
        m_frameThemeAct = showHide->addWidget(frameThemeBox);
        if (m_frameThemeAct) {
            m_frameThemeAct->setCheckable(true);
            m_frameThemeAct->setChecked(true);
            // Signal to signal: toggling the box makes the action emit toggled, which then reaches
            // setFrameThemeEnabled. The action's own check mark is not changed by this.
            connect(frameThemeBox, SIGNAL(toggled(bool)), m_frameThemeAct, SIGNAL(toggled(bool)));
            connect(m_frameThemeAct, SIGNAL(toggled(bool)), this, SLOT(setFrameThemeEnabled(bool)));
        }
    }
    m_groupOption = page->addGroup(tr("Option MDI Tabs"));
    if (m_groupOption) {
        // The ribbon group wraps each widget, so the radio buttons may not share a parent. The
        // button group keeps them exclusive regardless.
        auto *buttons = new QButtonGroup(this);
        buttons->setExclusive(true);
        const auto radio = [this, buttons](const QString &text, const char *slot) {
            auto *button = new QRadioButton(text);
            buttons->addButton(button);
            m_groupOption->addWidget(button);
            // toggled fires for the button that loses the mark as well as for the one that gains
            // it, which is why the slots test their argument.
            connect(button, SIGNAL(toggled(bool)), this, slot);
            return button;
        };
        m_positionTop = radio(tr("Position Top"), SLOT(setTabPositionTop(bool)));
        // Unlike the check boxes above, this is set after connecting, so it calls
        // setTabPositionTop(true) at once.
        m_positionTop->setChecked(true);
        m_positionBottom = radio(tr("Position Bottom"), SLOT(setTabPositionBottom(bool)));
        m_positionLeft = radio(tr("Position Left"), SLOT(setTabPositionLeft(bool)));
        m_positionRight = radio(tr("Position Right"), SLOT(setTabPositionRight(bool)));
        // Matches the tabbed view set in the constructor; switchViewMode changes both together.
        m_groupOption->setEnabled(true);
    }
}

void MainWindow::createWindowPage()
{
    RibbonPage *page = ribbonBar()->addPage(tr("&Window"));
    RibbonGroup *group = page->addGroup(tr("Window"));
    if (!group)
        return;
    QAction *newWindow = group->addAction(QIcon(QStringLiteral(":/res/newwindow.png")), tr("&New Window"),
                                          Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup);
    newWindow->setStatusTip(tr("Open another window for the active document"));
    // The same action object as in createActions, so enabling it in switchViewMode also affects
    // this button.
    group->addAction(m_arrangeIconsAct, Qt::ToolButtonTextUnderIcon);
    m_windowMenu = group->addMenu(QIcon(QStringLiteral(":/res/windowswitch.png")), tr("&Switch Windows"),
                                  Qt::ToolButtonFollowStyle);
    if (m_windowMenu) {
        // The list is rebuilt each time the menu opens, so opened, closed and renamed documents
        // need no tracking.
        connect(m_windowMenu, SIGNAL(aboutToShow()), this, SLOT(updateWindowMenu()));
        updateWindowMenu();
    }
}

// Returns null when no sub-window is active, or when its widget does not implement ChildInterface;
// callers test for it.
ChildInterface *MainWindow::activeChild() const
{
    QMdiSubWindow *window = m_workspace->activeSubWindow();
    return window ? qobject_cast<ChildInterface *>(window->widget()) : nullptr;
}

QMdiSubWindow *MainWindow::findMdiChild(const QString &fileName) const
{
    // Canonical paths resolve links and "..", so one file reached by two routes counts as the
    // same. A match needs documentPath() in that form too.
    const QString canonical = QFileInfo(fileName).canonicalFilePath();
    // A file that does not exist has an empty canonical path. Stopping here keeps it from matching
    // a document whose path is empty.
    if (canonical.isEmpty())
        return nullptr;
    const QList<QMdiSubWindow *> windows = m_workspace->subWindowList();
    for (QMdiSubWindow *window : windows) {
        auto *child = qobject_cast<ChildInterface *>(window->widget());
        if (child && child->documentPath() == canonical)
            return window;
    }
    return nullptr;
}

void MainWindow::newTextFile()
{
    TextEditChild *child = createMdiTextChild();
    // The document is set up before the window is shown.
    child->newDocument();
    child->show();
}

void MainWindow::newSketchFile()
{
    SketchChild *child = createSketchChild();
    child->newDocument();
    child->show();
}

void MainWindow::open()
{
    const QString fileName = QFileDialog::getOpenFileName(this, QString(), QString(), QString());
    // Empty when the user cancels the dialog.
    if (fileName.isEmpty())
        return;
    // A file that is already open is brought to the front instead of being loaded into a second
    // window.
    if (QMdiSubWindow *existing = findMdiChild(fileName)) {
        m_workspace->setActiveSubWindow(existing);
        return;
    }
    // Sketches have their own file; everything else opens as text.
    bool loaded = false;
    QWidget *child = nullptr;
    // completeSuffix is everything after the first dot, and the test looks for skt anywhere in it
    // without regard to case. "plan.v2.SKT" gives "v2.SKT" and opens as a sketch, and so does
    // "plan.skt.bak".
    if (QFileInfo(fileName).completeSuffix().contains(QLatin1String("skt"), Qt::CaseInsensitive)) {
        SketchChild *sketch = createSketchChild();
        child = sketch;
        // The window exists before loading is tried, so a failure has to remove it again below.
        loaded = sketch->loadDocument(fileName);
    } else {
        TextEditChild *text = createMdiTextChild();
        child = text;
        loaded = text->loadDocument(fileName);
    }
    if (loaded) {
        statusBar()->showMessage(tr("File loaded"), 2000);
        // Shown after loading succeeded, so a failed file does not bring up its document.
        child->show();
    } else {
        // The sub-window goes with its child; closing only the child would leave it empty.
        if (auto *window = qobject_cast<QMdiSubWindow *>(child->parentWidget()))
            window->close();
        else
            child->close();
    }
}

void MainWindow::save()
{
    if (ChildInterface *child = activeChild()) {
        // A false result, such as a failed save, leaves the status bar without a message.
        if (child->save())
            statusBar()->showMessage(tr("File saved"), 2000);
    }
}

void MainWindow::saveAs()
{
    if (ChildInterface *child = activeChild()) {
        if (child->saveAs())
            statusBar()->showMessage(tr("File saved"), 2000);
    }
}

void MainWindow::cut()
{
    if (QMdiSubWindow *window = m_workspace->activeSubWindow()) {
        // Editing commands are not part of ChildInterface, so the cast picks out text windows and
        // a sketch ignores the command. Copy and paste work the same way.
        if (auto *text = qobject_cast<TextEditChild *>(window->widget()))
            text->cut();
    }
}

void MainWindow::copy()
{
    if (QMdiSubWindow *window = m_workspace->activeSubWindow()) {
        if (auto *text = qobject_cast<TextEditChild *>(window->widget()))
            text->copy();
    }
}

void MainWindow::paste()
{
    if (QMdiSubWindow *window = m_workspace->activeSubWindow()) {
        if (auto *text = qobject_cast<TextEditChild *>(window->widget()))
            text->paste();
    }
}

// Also runs when the last sub-window goes, since QMdiArea then reports a null window, and the
// actions are turned off. New and Open stay available without a document.
void MainWindow::updateMenus()
{
    QMdiSubWindow *window = m_workspace->activeSubWindow();
    const bool hasChild = window && window->widget();
    for (QAction *action : {m_saveAct, m_saveAsAct, m_closeAct, m_closeAllAct, m_cascadeAct, m_nextAct, m_previousAct})
        action->setEnabled(hasChild);
}

void MainWindow::updateWindowMenu()
{
    if (!m_windowMenu)
        return;
    // Clearing deletes the old entries, and QSignalMapper drops the mapping of a deleted action.
    m_windowMenu->clear();
    const QList<QMdiSubWindow *> windows = m_workspace->subWindowList();
    QMdiSubWindow *active = m_workspace->activeSubWindow();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *window = windows.at(i);
        auto *child = window->widget() ? qobject_cast<ChildInterface *>(window->widget()) : nullptr;
        // Skipped windows still use up their number, as it follows the position in the window
        // list.
        if (!child)
            continue;
        // The first nine entries get their digit as a mnemonic: i = 8 gives "&9 name", and i = 9
        // gives "10 name". The name is filled in last, so a percent sign in it is not taken for a
        // placeholder.
        const QString text = i < 9 ? tr("&%1 %2").arg(i + 1).arg(child->displayName())
                                   : tr("%1 %2").arg(i + 1).arg(child->displayName());
        QAction *action = m_windowMenu->addAction(text);
        action->setCheckable(true);
        action->setChecked(active && window->widget() == active->widget());
        connect(action, SIGNAL(triggered()), m_windowMapper, SLOT(map()));
        // The target is the sub-window and not its document, because setActiveSubWindow casts to
        // QMdiSubWindow.
        m_windowMapper->setMapping(action, window);
    }
}

TextEditChild *MainWindow::createMdiTextChild()
{
    auto *child = new TextEditChild;
    // addSubWindow wraps the document in a QMdiSubWindow that becomes its parent; open() relies on
    // this to close both. Nothing is shown yet.
    m_workspace->addSubWindow(child);
    return child;
}

SketchChild *MainWindow::createSketchChild()
{
    auto *child = new SketchChild;
    // Wrapped in the same way as a text document, and also left for the caller to show.
    m_workspace->addSubWindow(child);
    return child;
}

void MainWindow::switchLayoutDirection()
{
    // Flips the direction for the whole application, judged by the current direction of this
    // window.
    QGuiApplication::setLayoutDirection(layoutDirection() == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
}

void MainWindow::setActiveSubWindow(QWidget *window)
{
    // Null is dropped, because QMdiArea takes a null window as a request to deactivate the current
    // one.
    if (window)
        m_workspace->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window));
}

void MainWindow::hideStatusBar(int state)
{
    // Despite the slot's name, a checked box shows the bar; any other state hides it.
    statusBar()->setVisible(state == Qt::Checked);
}

// Switches between tabs and free sub-windows. The tab position options apply to the first and
// tiling to the second, so one is enabled as the other is disabled.
void MainWindow::switchViewMode(int state)
{
    const bool tabbed = state == Qt::Checked;
    // 3 is the width set in the constructor, so going back to tabs restores the original frame.
    m_workspace->setLineWidth(tabbed ? 3 : 0);
    m_workspace->setViewMode(tabbed ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
    if (m_groupOption)
        m_groupOption->setEnabled(tabbed);
    m_arrangeIconsAct->setEnabled(!tabbed);
}

void MainWindow::setFrameThemeEnabled(bool enabled)
{
    ribbonBar()->setFrameThemeEnabled(enabled);
}

void MainWindow::setTabPositionLeft(bool state)
{
    // The button that loses the mark calls its slot with false, which must not move the tabs. The
    // other three position slots do the same.
    if (state)
        m_workspace->setTabPosition(QTabWidget::West);
}

void MainWindow::setTabPositionTop(bool state)
{
    if (state)
        m_workspace->setTabPosition(QTabWidget::North);
}

void MainWindow::setTabPositionBottom(bool state)
{
    if (state)
        m_workspace->setTabPosition(QTabWidget::South);
}

void MainWindow::setTabPositionRight(bool state)
{
    if (state)
        m_workspace->setTabPosition(QTabWidget::East);
}

void MainWindow::subWindowActivated(QMdiSubWindow *window)
{
    // QMdiArea reports null when no sub-window is active. The ribbon parts are left in place then;
    // eventFilter removes them when the last window goes.
    if (!window)
        return;
    QWidget *widget = window->widget();
    // Activating the same document again must not attach its parts twice.
    if (!widget || widget == m_activeChildWidget)
        return;
    auto *child = qobject_cast<ChildInterface *>(widget);
    // Returning here leaves the previous document's parts attached.
    if (!child)
        return;
    RibbonBar *bar = ribbonBar();
    bar->beginUpdate();
    // The old parts go before the new ones come, so two documents do not have theirs in the ribbon
    // together. No return lies between beginUpdate and endUpdate.
    if (auto *previous = qobject_cast<ChildInterface *>(m_activeChildWidget.data()))
        previous->detachUserInterface(bar, statusBar());
    m_activeChildWidget = widget;
    m_activeChildType = child->childType();
    child->attachUserInterface(bar, statusBar());
    bar->endUpdate();
}

void MainWindow::fullScreen(bool checked)
{
    // Unchecking does nothing here; full screen is left with Escape in keyPressEvent.
    if (!checked)
        return;
    // Saved before the change, so a window that was maximized becomes maximized again on Escape.
    m_savedWindowState = windowState();
    m_fullScreenAct->setChecked(true);
    ribbonBar()->hide();
    setWindowState(Qt::WindowFullScreen);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    DemoRibbonWindow::keyPressEvent(event);
    // The check mark tells whether full screen is on, so Escape has no effect on the ribbon or
    // window state at other times. It is cleared last, once the old state is back.
    if (event->key() == Qt::Key_Escape && m_fullScreenAct->isChecked()) {
        ribbonBar()->show();
        setWindowState(m_savedWindowState);
        m_fullScreenAct->setChecked(false);
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Each sub-window is asked to close. If one refuses, the area still has a current sub-window,
    // and the main window stays open as well.
    m_workspace->closeAllSubWindows();
    if (m_workspace->currentSubWindow())
        event->ignore();
    else
        event->accept();
}

bool MainWindow::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::ChildRemoved && m_activeChildWidget) {
        // The child may already be partly destroyed at this point, so its address is compared and
        // nothing is called on it.
        QObject *child = static_cast<QChildEvent *>(event)->child();
        const QList<QMdiSubWindow *> windows = m_workspace->subWindowList();
        // True when the last sub-window is leaving while the area still lists it. With two windows
        // open the size is 2, and subWindowActivated swaps the parts when the other one is
        // activated.
        if (child && windows.size() == 1 && windows.first() == child) {
            if (auto *closing = qobject_cast<ChildInterface *>(m_activeChildWidget.data()))
                closing->detachUserInterface(ribbonBar(), statusBar());
            // Cleared so that the next document counts as new in subWindowActivated; type 0 stands
            // for no document.
            m_activeChildWidget = nullptr;
            m_activeChildType = 0;
        }
    }
    // The event is passed on in either case; this filter just watches.
    return DemoRibbonWindow::eventFilter(object, event);
}
