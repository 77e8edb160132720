/*
 * Assembles a ribbon window with a backstage view, a quick access bar, ribbon pages and a dock.
 * The constructor builds these in turn and then reads the settings, which the destructor writes
 * back. File commands are passed to SampleFileCommands, and a successful open or save sends the
 * new list of recent files out through a signal. While the backstage is shown, two slots tied to
 * its signals keep the quick access bar, the minimize action and the options menu disabled.
 */
#include "MainWindow.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>

#include <VorlinRibbon/RibbonBackstageView.h>
#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonCustomizeManager.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonQuickAccessBar.h>
#include <VorlinRibbon/RibbonStatusBar.h>
#include <VorlinRibbon/RibbonSystemButton.h>
#include <VorlinRibbon/RibbonWorkspace.h>

#include "BackstagePageInfo.h"
#include "BackstagePageSave.h"
#include "SampleFileCommands.h"

VORLIN_USE_NAMESPACE

MainWindow::MainWindow(QWidget *parent) : DemoRibbonWindow(parent)
{
    applyStyleByName(QStringLiteral("Office2016Colorful"));
    setWindowTitle(tr("VorlinRibbon BackstageView"));
    setCentralWidget(new RibbonWorkspace());
    createBackstage();
    createQuickAccessBar();
    createRibbon();
    createDockWindows();
    setStatusBar(new RibbonStatusBar());
    ribbonBar()->setTitleBackground(QPixmap(QStringLiteral(":/res/background.png")));
    DemoRibbonWindow::resizeAndCenter(this, 3);
    // Sent after the ribbon is built, so that connected receivers start with the current list.
    emit updateRecentFileActions(SampleFileCommands::refreshRecentFiles());
    // Runs once all pages and bar actions exist, and before readSettings, so it sees the layout as
    // built here and not one altered by stored settings.
    ribbonBar()->customizeManager()->setDefaultState();
    readSettings();
}

MainWindow::~MainWindow()
{
    // Done in the destructor body, while the child widgets still exist; QWidget and QObject delete
    // them later.
    writeSettings();
}

void MainWindow::createBackstage()
{
    QIcon icon;
    // One icon holds both pixmaps, and QIcon picks the better match for the size asked for.
    icon.addPixmap(QPixmap(QStringLiteral(":/res/file.png")));
    icon.addPixmap(QPixmap(QStringLiteral(":/res/vorlinlogo32x32.png")));
    QAction *fileAction = ribbonBar()->addSystemButton(icon, tr("&File"));
    fileAction->setToolTip(tr("Click here to see everything<br />you can do with your<br />document"));

    RibbonBackstageView *view = new RibbonBackstageView(this);
    // Connected ahead of view->open() below, so that signals sent during the first opening are not
    // missed.
    connect(view, SIGNAL(aboutToShow()), this, SLOT(showBackstage()));
    connect(view, SIGNAL(aboutToHide()), this, SLOT(hideBackstage()));

    QAction *saveAction = view->addAction(DemoRibbonWindow::createIcon(2, false), tr("&Save"));
    saveAction->setShortcut(QKeySequence(tr("Ctrl+S")));
    saveAction->setToolTip(tr("Save"));
    saveAction->setStatusTip(tr("Save the active document"));
    // Save and Save As both end in save(); the connection ignores its bool result.
    connect(saveAction, SIGNAL(triggered()), this, SLOT(save()));

    QAction *saveAsAction = view->addAction(DemoRibbonWindow::createIcon(3, false), tr("Save &As"));
    saveAsAction->setToolTip(tr("Save As"));
    saveAsAction->setStatusTip(tr("Save the active document with a new name"));
    connect(saveAsAction, SIGNAL(triggered()), this, SLOT(save()));

    QAction *openAction = view->addAction(DemoRibbonWindow::createIcon(1, false), tr("&Open"));
    openAction->setShortcut(QKeySequence(tr("Ctrl+O")));
    openAction->setToolTip(tr("Open"));
    openAction->setStatusTip(tr("Open an existing document"));
    connect(openAction, SIGNAL(triggered()), this, SLOT(open()));

    view->addPage(new BackstagePageInfo(this));
    view->addPage(new BackstagePageSave(this));
    view->addPage(new BackstagePageAbout(this));

    QAction *optionsAction = view->addAction(QIcon(QStringLiteral(":/res/smallOptions.png")), tr("Options"));
    connect(optionsAction, SIGNAL(triggered()), this, SLOT(pressButton()));
    view->addSeparator();
    QAction *exitAction = view->addAction(QIcon(QStringLiteral(":/res/smallClose.png")), tr("Exit"));
    // close() is QWidget's own slot, so Exit takes the same closeEvent path as the window's close
    // button.
    connect(exitAction, SIGNAL(triggered()), this, SLOT(close()));

    // The view is attached before it is opened. Without a system button this step is skipped, but
    // the view is opened all the same.
    if (RibbonSystemButton *button = ribbonBar()->systemButton())
        button->setBackstage(view);
    view->open();
}

void MainWindow::createQuickAccessBar()
{
    RibbonQuickAccessBar *bar = ribbonBar()->quickAccessBar();
    // Without a bar nothing below is created, the auto-save entry included.
    if (!bar)
        return;
    bar->addAction(autoSaveAction());

    QAction *newAction = bar->addAction(DemoRibbonWindow::createIcon(0, false), tr("New"));
    newAction->setToolTip(tr("Create a new document"));
    // New, Open and Save on this bar go to pressButton, while the backstage commands of the same
    // kind go to open() and save().
    connect(newAction, SIGNAL(triggered()), this, SLOT(pressButton()));
    // The action stays in the bar and is only hidden; Open below is treated alike, and Save
    // remains visible.
    bar->setActionVisible(newAction, false);

    QAction *openAction = bar->addAction(DemoRibbonWindow::createIcon(1, false), tr("Open"));
    openAction->setToolTip(tr("Open an existing document"));
    connect(openAction, SIGNAL(triggered()), this, SLOT(pressButton()));
    bar->setActionVisible(openAction, false);

    QAction *saveAction = bar->addAction(DemoRibbonWindow::createIcon(2, false), tr("Save"));
    saveAction->setToolTip(tr("Save the active document"));
    connect(saveAction, SIGNAL(triggered()), this, SLOT(pressButton()));

    QAction *undoAction = bar->addAction(QIcon(QStringLiteral(":/res/smallUndo.png")), tr("&Undo"));
    undoAction->setShortcut(QKeySequence::Undo);
    undoAction->setEnabled(false);

    QAction *redoAction = bar->addAction(QIcon(QStringLiteral(":/res/smallRedo.png")), tr("&Redo"));
    redoAction->setShortcut(QKeySequence::Redo);
    redoAction->setEnabled(false);

    bar->setVisible(true);
}

void MainWindow::createRibbon()
{
    RibbonPage *buttons = ribbonBar()->addPage(tr("&Buttons"));
    RibbonGroup *clipboard = buttons->addGroup(tr("Clipboard"));

    QMenu *pasteMenu = new QMenu(this);
    QAction *pasteItem = pasteMenu->addAction(QIcon(QStringLiteral(":/res/smallClipboard.png")), tr("Paste"));
    pasteItem->setPriority(QAction::LowPriority);
    pasteItem->setShortcut(QKeySequence::Paste);
    // MenuButtonPopup splits the button: its face triggers Paste, and its arrow opens pasteMenu.
    QAction *paste = clipboard->addAction(QIcon(QStringLiteral(":/res/clipboard.png")), tr("&Paste"),
            Qt::ToolButtonTextUnderIcon, pasteMenu, QToolButton::MenuButtonPopup);
    paste->setPriority(QAction::LowPriority);
    paste->setShortcut(QKeySequence::Paste);

    QAction *cut = clipboard->addAction(
            QIcon(QStringLiteral(":/res/smallCut.png")), tr("&Cut"), Qt::ToolButtonTextBesideIcon, nullptr);
    cut->setShortcut(QKeySequence::Cut);
    QAction *copy = clipboard->addAction(
            QIcon(QStringLiteral(":/res/smallCopy.png")), tr("&Copy"), Qt::ToolButtonTextBesideIcon, nullptr);
    copy->setShortcut(QKeySequence::Copy);
    clipboard->addAction(QIcon(QStringLiteral(":/res/smallFormatPainter.png")), tr("F&ormat Pointer"),
            Qt::ToolButtonTextBesideIcon, nullptr);

    RibbonGroup *view = buttons->addGroup(tr("View"));
    QCheckBox *statusBarBox = new QCheckBox(tr("Status Bar"));
    statusBarBox->setToolTip(tr("CheckBox 1"));
    // Checked before the connect, so hideStatusBar doesn't run yet. At this point the constructor
    // hasn't set the ribbon status bar, and QMainWindow::statusBar() would create a plain one on
    // demand.
    statusBarBox->setCheckState(Qt::Checked);
    view->addWidget(statusBarBox);
    connect(statusBarBox, SIGNAL(stateChanged(int)), this, SLOT(hideStatusBar(int)));

    ribbonBar()->addPage(tr("&Window"));
    RibbonPage *context = ribbonBar()->addPage(tr("&Context Tab"));
    context->setContextColor(ContextColorGreen);

    clipboard->setEnabled(false);
    ribbonBar()->setFrameThemeEnabled(true);
}

void MainWindow::createDockWindows()
{
    QDockWidget *dock = new QDockWidget(tr("Styles"), this);
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);

    // Widgets made here without a parent get one when they enter a layout or setWidget, so none
    // needs an explicit delete.
    QWidget *content = new QWidget();
    QVBoxLayout *contentLayout = new QVBoxLayout(content);
    QWidget *listHolder = new QWidget();
    QVBoxLayout *listLayout = new QVBoxLayout(listHolder);
    listLayout->setContentsMargins(0, 0, 0, 0);
    QListWidget *list = new QListWidget();
    for (int i = 1; i <= 10; ++i)
        list->addItem(QObject::tr("Item %1").arg(i));
    listLayout->addWidget(list);
    contentLayout->addWidget(listHolder);

    QGroupBox *preview = new QGroupBox(tr("Preview"));
    QVBoxLayout *previewLayout = new QVBoxLayout(preview);
    QCheckBox *showPreview = new QCheckBox(tr("Show Preview"));
    showPreview->setEnabled(false);
    previewLayout->addWidget(showPreview);
    previewLayout->addWidget(new QCheckBox(tr("Disable Linked Styles")));
    contentLayout->addWidget(preview);

    dock->setWidget(content);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    // Works only on a dock already added to the window. Qt::Vertical makes 120 a height and leaves
    // the width alone.
    resizeDocks({dock}, {120}, Qt::Vertical);
}

void MainWindow::createStatusBar()
{
    setStatusBar(new RibbonStatusBar());
}

// Works both ways despite its name: Checked (2) shows the bar, Unchecked (0) hides it, and
// PartiallyChecked (1) would hide it too.
void MainWindow::hideStatusBar(int state)
{
    statusBar()->setVisible(state == Qt::Checked);
}

// The quick access bar may be absent and is checked for. m_minimizeAction and m_optionsMenu are
// used unchecked, so they must be set before the backstage first opens, which createBackstage does
// from within the constructor.
void MainWindow::showBackstage()
{
    if (ribbonBar()->quickAccessBar())
        ribbonBar()->quickAccessBar()->setEnabled(false);
    m_minimizeAction->setEnabled(false);
    m_optionsMenu->setEnabled(false);
    m_optionsMenu->menuAction()->setEnabled(false);
}

// Mirrors showBackstage: a control disabled there has to be enabled here, or it stays disabled.
// Earlier states aren't remembered, so each control ends up enabled whatever it was before.
void MainWindow::hideBackstage()
{
    if (ribbonBar()->quickAccessBar())
        ribbonBar()->quickAccessBar()->setEnabled(true);
    m_minimizeAction->setEnabled(true);
    m_optionsMenu->setEnabled(true);
    m_optionsMenu->menuAction()->setEnabled(true);
}

// The list is filled through the pointer and sent on only after success; otherwise it is dropped
// and receivers keep what they had.
void MainWindow::open()
{
    QStringList files;
    if (SampleFileCommands::open(this, &files))
        emit updateRecentFileActions(files);
}

// Returns true only when SampleFileCommands reports success, and by then the signal has gone out.
bool MainWindow::save()
{
    QStringList files;
    if (!SampleFileCommands::save(this, &files))
        return false;
    emit updateRecentFileActions(files);
    return true;
}

// Passes the path on and, unlike open(), emits no list itself.
void MainWindow::openRecentFile(const QString &file)
{
    SampleFileCommands::openRecentFile(this, file);
}

void MainWindow::print()
{
    SampleFileCommands::print(this);
}

void MainWindow::printSetup() { }

// Shared by Options and by New, Open and Save on the quick access bar. Only the window is passed
// on, not the action that was triggered.
void MainWindow::pressButton()
{
    SampleFileCommands::pressButton(this);
}
