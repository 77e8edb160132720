/*
 * Builds a ribbon window whose File button opens a menu with file commands, Print and Send side
 * pages, a recent-documents page and a bottom bar. The constructor sets the order: the base class
 * first prepares the ribbon bar and the shared options, then the system menu, the quick access bar
 * and the Home page are filled. Commands reach their slots through SIGNAL/SLOT strings, which Qt
 * resolves by name at run time, so renaming a slot means changing those strings too. The file
 * slots ask for a name and report in the status bar.
 */
#include "MainWindow.h"

#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStatusBar>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonPageSystemRecentFileList.h>
#include <VorlinRibbon/RibbonQuickAccessBar.h>
#include <VorlinRibbon/RibbonSystemMenu.h>
#include <VorlinRibbon/RibbonWorkspace.h>

#include "SampleFileCommands.h"

MainWindow::MainWindow(QWidget *parent) : DemoRibbonWindow(parent)
{
    setWindowTitle(tr("Ribbon System Menu"));
    setCentralWidget(new RibbonWorkspace);
    createSystemMenu();
    createQuickAccessBar();
    createRibbon();
    // The call alone makes the bar: QMainWindow creates its status bar on the first request, so
    // the bar is there before the window gets its size.
    statusBar();
    ribbonBar()->setFrameThemeEnabled(true);
    // A divisor of 3 asks for two thirds of the available screen: 1920 x 1040 gives 1280 x 693,
    // placed at (320, 173).
    resizeAndCenter(this, 3);
}

void MainWindow::createSystemMenu()
{
    // Neither picture ships with the program: the button shows its text only.
    QIcon icon;
    icon.addPixmap(QPixmap(QStringLiteral(":/shared/res/vorlin.png")));
    icon.addPixmap(QPixmap(QStringLiteral(":/shared/res/vorlinlogo32x32.png")));
    QAction *button = ribbonBar()->addSystemButton(icon, tr("&File"));
    button->setToolTip(tr("Click here to see everything<br />you can do with your<br />document"));
    // The cast gives null for a button without a menu as well as for a menu of another class. The
    // File button then stays, without any of the entries below.
    RibbonSystemMenu *menu = qobject_cast<RibbonSystemMenu *>(button->menu());
    if (!menu)
        return;

    // Makes one menu entry and hands the action back, so that the caller can disable or connect
    // it. The lambda holds a plain pointer to the menu and is used only inside this method.
    const auto entry = [menu](const char *icon, const QString &text, const QString &shortcut, const QString &tip,
                               const QString &status) {
        QAction *action = menu->addAction(QIcon(QLatin1String(icon)), text);
        // The keys come from tr(), so they are parsed as native text. Save As passes an empty
        // string and gets no key.
        if (!shortcut.isEmpty())
            action->setShortcut(QKeySequence(shortcut, QKeySequence::NativeText));
        action->setToolTip(tip);
        action->setStatusTip(status);
        return action;
    };
    QAction *newAction = entry(":/res/new.png", tr("&New"), tr("Ctrl+N"), tr("New"), tr("Create a new document"));
    newAction->setEnabled(false);
    QAction *openAction
            = entry(":/res/open.png", tr("&Open..."), tr("Ctrl+O"), tr("Open"), tr("Open an existing document"));
    connect(openAction, SIGNAL(triggered()), this, SLOT(open()));
    QAction *saveAction
            = entry(":/res/save.png", tr("&Save"), tr("Ctrl+S"), tr("Save"), tr("Save the active document"));
    connect(saveAction, SIGNAL(triggered()), this, SLOT(save()));
    // Shares its slot with Save, because save() asks for a file name on each call.
    QAction *saveAsAction = entry(":/res/save_as.png", tr("Save &As..."), QString(), tr("Save As"),
            tr("Save the active document with a new name"));
    connect(saveAsAction, SIGNAL(triggered()), this, SLOT(save()));
    menu->addSeparator();

    // Print needs two actions with the same icon and text: printEntry is the line in the menu that
    // carries the side page, printCommand is the command listed on that page. Both are children of
    // the window, which frees them.
    QAction *printCommand = new QAction(QIcon(QStringLiteral(":/res/print.png")), tr("&Print..."), this);
    printCommand->setToolTip(tr("Select a printer, number of copies, and other printing options before printing"));
    QAction *printEntry = new QAction(printCommand->icon(), printCommand->text(), this);
    menu->addAction(printEntry);
    const QString printCaption = tr("Preview and print the document");
    if (RibbonPageSystemPopup *page = menu->addPageSystemPopup(printCaption, printEntry, true)) {
        // Signal to signal: choosing the menu line also emits triggered() of the page's command,
        // so a listener needs to connect to printCommand only.
        connect(printEntry, SIGNAL(triggered()), printCommand, SIGNAL(triggered()));
        page->addAction(printCommand);
        QAction *setup = new QAction(QIcon(QStringLiteral(":/res/printSetup.png")), tr("P&rint Setup"), this);
        setup->setToolTip(tr("Change the printer and printing options"));
        page->addAction(setup);
        QAction *preview = new QAction(QIcon(QStringLiteral(":/res/printPreview.png")), tr("Print Pre&view..."), this);
        preview->setToolTip(tr("Preview and make changes to pages before printing"));
        page->addAction(preview);
    }
    menu->addAction(QIcon(QStringLiteral(":/res/prepare.png")), tr("Pr&epare"));
    QAction *send = menu->addAction(QIcon(QStringLiteral(":/res/send.png")), tr("Sen&d"));
    // The Send page gets a caption of its own rather than repeating the Print page's.
    if (RibbonPageSystemPopup *page = menu->addPageSystemPopup(tr("Send a copy of the document"), send, false)) {
        page->addAction(QIcon(QStringLiteral(":/res/mail.png")), tr("E-Mail"))
                ->setToolTip(tr("Send the active document by e-mail"));
        page->addAction(QIcon(QStringLiteral(":/res/internetfix.png")), tr("Intenet Fax"))
                ->setToolTip(tr("Use an Internet fax service to fax the document"));
    }
    menu->addAction(QIcon(QStringLiteral(":/res/publish.png")), tr("&Publish"));
    menu->addSeparator();

    // A QIcon can hold several pixmaps and picks one by the size it is asked for, so the same icon
    // suits large and small places.
    QIcon closeIcon;
    closeIcon.addPixmap(QPixmap(QStringLiteral(":/res/close.png")));
    closeIcon.addPixmap(QPixmap(QStringLiteral(":/res/smallclose.png")));
    QAction *closeAction = menu->addAction(closeIcon, tr("&Close"));
    // The window also copies (Ctrl+C): closing takes the platform's close key.
    closeAction->setShortcut(QKeySequence::Close);
    closeAction->setStatusTip(tr("Exit"));
    connect(closeAction, SIGNAL(triggered()), this, SLOT(close()));
    // The menu and the bottom bar hold the same action object, so a change to its text or enabled
    // state shows in both.
    menu->addPopupBarAction(closeAction, Qt::ToolButtonTextBesideIcon);

    QAction *option = new QAction(QIcon(QPixmap(QStringLiteral(":/res/smalloption.png"))), tr("Opt&ion"), this);
    option->setEnabled(false);
    menu->addPopupBarAction(option, Qt::ToolButtonTextBesideIcon);

    if (RibbonPageSystemRecentFileList *recent = menu->addPageRecentFile(tr("Recent Documents"))) {
        recent->setSize(9);
        QStringList files;
        for (int i = 1; i <= 6; ++i)
            files << QStringLiteral("Document%1.txt").arg(i);
        recent->updateRecentFileActions(files);
    }
}

void MainWindow::createQuickAccessBar()
{
    RibbonQuickAccessBar *bar = ribbonBar()->quickAccessBar();
    if (!bar)
        return;
    bar->addAction(autoSaveAction());
    // QT_TR_NOOP only marks the texts for the translation tools. The lookup happens in the loop,
    // where tr() gets the marked literal.
    const struct
    {
        const char *icon;
        const char *text;
        const char *tip;
        bool shown;
    } entries[] = {
            {":/res/smallNew.png", QT_TR_NOOP("New"), QT_TR_NOOP("Create a new document"), false},
            {":/res/smallOpen.png", QT_TR_NOOP("Open"), QT_TR_NOOP("Open an existing document"), false},
            {":/res/smallSave.png", QT_TR_NOOP("Save"), QT_TR_NOOP("Save the active document"), true},
    };
    for (const auto &entry : entries) {
        QAction *action = bar->addAction(QIcon(QLatin1String(entry.icon)), tr(entry.text));
        action->setToolTip(tr(entry.tip));
        connect(action, SIGNAL(triggered()), this, SLOT(pressButton()));
        // New and Open are in the bar but start hidden; Save is the one of the three that shows.
        if (!entry.shown)
            bar->setActionVisible(action, false);
    }
    QAction *undo = bar->addAction(QIcon(QStringLiteral(":/res/smallUndo.png")), tr("&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    // A disabled action answers neither a click nor its shortcut, so the Undo key does nothing
    // here.
    undo->setEnabled(false);
    QAction *redo = bar->addAction(QIcon(QStringLiteral(":/res/smallRedo.png")), tr("&Redo"));
    redo->setShortcut(QKeySequence::Redo);
    redo->setEnabled(false);
    bar->setVisible(true);
}

void MainWindow::createRibbon()
{
    RibbonPage *page = ribbonBar()->addPage(tr("&Home"));
    RibbonGroup *group = page->addGroup(tr("Clipboard"));
    QMenu *pasteMenu = new QMenu(this);
    QAction *pasteEntry = pasteMenu->addAction(QIcon(QStringLiteral(":/res/smallClipboard.png")), tr("Paste"));
    pasteEntry->setShortcut(QKeySequence::Paste);
    pasteEntry->setPriority(QAction::LowPriority);
    QAction *paste = group->addAction(QIcon(QStringLiteral(":/res/clipboard.png")), tr("&Paste"),
            Qt::ToolButtonTextUnderIcon, pasteMenu, QToolButton::MenuButtonPopup);
    paste->setShortcut(QKeySequence::Paste);
    paste->setPriority(QAction::LowPriority);
    group->addAction(QIcon(QStringLiteral(":/res/smallCut.png")), tr("&Cut"), Qt::ToolButtonTextBesideIcon, nullptr,
                 QToolButton::MenuButtonPopup)
            ->setShortcut(QKeySequence::Cut);
    group->addAction(QIcon(QStringLiteral(":/res/smallCopy.png")), tr("&Copy"), Qt::ToolButtonTextBesideIcon, nullptr,
                 QToolButton::MenuButtonPopup)
            ->setShortcut(QKeySequence::Copy);
    group->addAction(QIcon(QStringLiteral(":/res/smallformat.png")), tr("F&ormat Pointer"),
            Qt::ToolButtonTextBesideIcon, nullptr, QToolButton::MenuButtonPopup);
}

// A cancelled dialog returns an empty name and leaves the status bar alone. Otherwise the message
// stays for 2000 ms, two seconds.
void MainWindow::open()
{
    const QString name = QFileDialog::getOpenFileName(this, tr("Open"));
    if (!name.isEmpty())
        statusBar()->showMessage(tr("File loaded"), 2000);
}

// The result tells a direct caller whether a name was chosen: false after a cancelled dialog, true
// otherwise. The menu connections discard it.
bool MainWindow::save()
{
    const QString filter = QLatin1Char('*') + QStringLiteral(".txt");
    const QString name = QFileDialog::getSaveFileName(this, tr("Save As"), tr("Document"), filter);
    if (name.isEmpty())
        return false;
    statusBar()->showMessage(tr("File saved"), 2000);
    return true;
}

void MainWindow::print()
{
    SampleFileCommands::print(this);
}

void MainWindow::printSetup() { }

void MainWindow::pressButton()
{
    SampleFileCommands::pressButton(this);
}
