/*
 * Shows the ribbon's controls on four pages, along with a system menu, a quick access bar and a
 * status bar. The constructor builds these parts, records the result as the default state and then
 * applies the saved settings. Most demo buttons end in pressButton(), while file commands go
 * through SampleFileCommands and pass the recent file list on by signal. A check box on the Misc
 * page starts and stops a timer that drives the progress bars, and the radio buttons of the
 * context page recolour that page.
 */
#include "MainWindow.h"

#include <QtCore/QSettings>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QWidgetAction>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonControl.h>
#include <VorlinRibbon/RibbonCustomizeManager.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonPageSystemRecentFileList.h>
#include <VorlinRibbon/RibbonQuickAccessBar.h>
#include <VorlinRibbon/RibbonSliderPane.h>
#include <VorlinRibbon/RibbonStatusBar.h>
#include <VorlinRibbon/RibbonSystemMenu.h>
#include <VorlinRibbon/RibbonToolBarControl.h>
#include <VorlinRibbon/RibbonWidgetControl.h>
#include <VorlinRibbon/RibbonWorkspace.h>

#include "SampleFileCommands.h"

VORLIN_USE_NAMESPACE

namespace {

// Keeps the large picture of a button when its group shrinks.
void largeImageInAllSizes(RibbonGroup *group, QAction *action)
{
    // A null action, such as menuButtonAction() may return, ends here quietly. The action must
    // already be in the group, because its control is looked up there.
    RibbonControl *control = action ? group->controlByAction(action) : nullptr;
    if (!control)
        return;
    // The three group sizes have separate definitions, so each one needs the large image; a size
    // without a definition is passed over.
    for (auto size : {RibbonControlSizeDefinition::GroupLarge, RibbonControlSizeDefinition::GroupMedium,
                 RibbonControlSizeDefinition::GroupSmall}) {
        if (RibbonControlSizeDefinition *definition = control->sizeDefinition(size))
            definition->setImageSize(RibbonControlSizeDefinition::ImageLarge);
    }
}

// The action of the button that opens a menu made by RibbonGroup::addMenu.
QAction *menuButtonAction(RibbonGroup *group, QMenu *menu)
{
    // The menu's default action is taken if the group has a control for it. Otherwise the group's
    // actions are searched for the one that opens this menu, and null means that neither way found
    // it.
    if (menu->defaultAction() && group->controlByAction(menu->defaultAction()))
        return menu->defaultAction();
    for (QAction *action : group->actions()) {
        if (action->menu() == menu)
            return action;
    }
    return nullptr;
}

// Puts both pictures into one QIcon, which picks the one that suits the size asked for when it is
// painted.
QIcon iconOf(const char *large, const char *small)
{
    QIcon icon;
    icon.addPixmap(QPixmap(QLatin1String(large)));
    icon.addPixmap(QPixmap(QLatin1String(small)));
    return icon;
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : DemoRibbonWindow(parent)
{
    // Cleared before any part is built, because the slots test these pointers before use. The page
    // builders set the two ribbon bars and the context page; startProgressBar() makes the status
    // bar's progress bar on demand.
    m_progressBar1 = nullptr;
    m_progressBar2 = nullptr;
    m_statusProgressBar = nullptr;
    m_contextPage = nullptr;
    m_progressValue = 0;

    setWindowTitle(QObject::tr("VorlinRibbon Controls"));
    setCentralWidget(new RibbonWorkspace());

    // This has to come before the recent files are announced further down, because it connects the
    // menu's list to that signal.
    createSystemMenu();
    createQuickAccessBar();
    createRibbon();
    createStatusBar();

    // Only the interval is set here; the timer runs once the animation box is checked. A tick adds
    // 10, so one sweep takes ten ticks, or two seconds.
    m_timer.setInterval(200);
    connect(&m_timer, SIGNAL(timeout()), this, SLOT(animateProgressBar()));

    DemoRibbonWindow::resizeAndCenter(this, 3);
    // Fills the recent file list for the first time. A signal sent before the system menu was
    // connected would be lost.
    emit updateRecentFileActions(SampleFileCommands::refreshRecentFiles());
    // The default must be taken between building and readSettings(); any later, the user's saved
    // changes would become part of it.
    ribbonBar()->customizeManager()->setDefaultState();
    readSettings();
}

MainWindow::~MainWindow()
{
    // The ribbon and its pages are still alive here, as child widgets are destroyed only after
    // this body has run.
    writeSettings();
    m_timer.stop();
}

void MainWindow::createSystemMenu()
{
    QIcon icon;
    icon.addPixmap(QPixmap(QStringLiteral(":/res/vorlin.png")));
    icon.addPixmap(QPixmap(QStringLiteral(":/res/vorlinlogo32x32.png")));
    QAction *fileAction = ribbonBar()->addSystemButton(icon, tr("&File"));
    fileAction->setToolTip(tr("Click here to see everything<br />you can do with your<br />document"));

    // If the system button brings no menu of this type, the button stays without entries and the
    // rest of the window is still built.
    RibbonSystemMenu *menu = qobject_cast<RibbonSystemMenu *>(fileAction->menu());
    if (!menu)
        return;

    QAction *newAction = menu->addAction(DemoRibbonWindow::createIcon(0, false), tr("&New"));
    newAction->setShortcut(QKeySequence(tr("Ctrl+N")));
    newAction->setToolTip(tr("New"));
    newAction->setStatusTip(tr("Create a new document"));
    newAction->setEnabled(false);

    QAction *openAction = menu->addAction(DemoRibbonWindow::createIcon(1, true), tr("&Open..."));
    openAction->setShortcut(QKeySequence(tr("Ctrl+O")));
    openAction->setToolTip(tr("Open"));
    openAction->setStatusTip(tr("Open an existing document"));
    // SIGNAL and SLOT are matched as text at run time, so renaming a slot still compiles and shows
    // up only as a warning when the connection is made.
    connect(openAction, SIGNAL(triggered()), this, SLOT(open()));

    QAction *saveAction = menu->addAction(DemoRibbonWindow::createIcon(2, true), tr("&Save"));
    saveAction->setShortcut(QKeySequence(tr("Ctrl+S")));
    saveAction->setToolTip(tr("Save"));
    saveAction->setStatusTip(tr("Save the active document"));
    // save() returns a bool for callers in code; the signal ignores it.
    connect(saveAction, SIGNAL(triggered()), this, SLOT(save()));

    QAction *saveAsAction = menu->addAction(tr("Save &As..."));
    saveAsAction->setToolTip(tr("Save As"));
    saveAsAction->setStatusTip(tr("Save the active document with a new name"));
    connect(saveAsAction, SIGNAL(triggered()), this, SLOT(save()));

    menu->addSeparator();

    QAction *printAction = menu->addAction(QIcon(QStringLiteral(":/res/print.png")), tr("&Print"));
    printAction->setShortcut(QKeySequence(tr("Ctrl+P")));
    printAction->setToolTip(tr("Print"));
    printAction->setStatusTip(tr("Print the active document"));
    connect(printAction, SIGNAL(triggered()), this, SLOT(print()));

    QAction *previewAction = menu->addAction(QIcon(QStringLiteral(":/res/printPreview.png")), tr("Print Pre&view"));
    previewAction->setToolTip(tr("Print Preview"));
    previewAction->setStatusTip(tr("Display full pages"));

    QAction *setupAction = menu->addAction(tr("P&rint Setup..."));
    setupAction->setToolTip(tr("Print Setup"));
    setupAction->setStatusTip(tr("Change the printer and printing options"));
    connect(setupAction, SIGNAL(triggered()), this, SLOT(printSetup()));

    menu->addSeparator();

    // The platform's close key: Ctrl+C would take the copy key from every editor of the window.
    QAction *closeAction = menu->addAction(DemoRibbonWindow::createIcon(5, false), tr("&Close"));
    closeAction->setShortcut(QKeySequence::Close);
    closeAction->setStatusTip(tr("Exit"));
    connect(closeAction, SIGNAL(triggered()), this, SLOT(close()));
    // The same action serves the menu entry and the button on the popup bar, so text, shortcut and
    // enabled state stay shared.
    menu->addPopupBarAction(closeAction, Qt::ToolButtonTextBesideIcon);

    // Created with the window as parent and not through the menu, so it shows on the popup bar
    // without being a menu entry.
    QAction *optionAction = new QAction(QIcon(QPixmap(QStringLiteral(":/res/smalloption.png"))), tr("Opt&ion"), this);
    menu->addPopupBarAction(optionAction, Qt::ToolButtonTextBesideIcon);
    optionAction->setEnabled(false);

    RibbonPageSystemRecentFileList *recent = menu->addPageRecentFile(tr("Recent Documents"));
    recent->setSize(SampleFileCommands::MaxRecentFiles);
    // The list and the window are linked both ways: picking a file calls openRecentFile(), and
    // updateRecentFileActions() sends a new list back, from the constructor and after a successful
    // open() or save().
    connect(recent, SIGNAL(openRecentFile(const QString &)), this, SLOT(openRecentFile(const QString &)));
    connect(this, SIGNAL(updateRecentFileActions(const QStringList &)), recent,
            SLOT(updateRecentFileActions(const QStringList &)));
}

void MainWindow::createQuickAccessBar()
{
    RibbonQuickAccessBar *bar = ribbonBar()->quickAccessBar();
    if (!bar)
        return;
    bar->addAction(autoSaveAction());

    QAction *newAction = bar->addAction(DemoRibbonWindow::createIcon(0, false), tr("New"));
    newAction->setToolTip(tr("Create a new document"));
    connect(newAction, SIGNAL(triggered()), this, SLOT(pressButton()));
    // Hidden, not removed: the action stays with the bar and can be shown again. New and Open
    // start this way, Save starts visible.
    bar->setActionVisible(newAction, false);

    QAction *openAction = bar->addAction(DemoRibbonWindow::createIcon(1, false), tr("Open"));
    openAction->setToolTip(tr("Open an existing document"));
    connect(openAction, SIGNAL(triggered()), this, SLOT(pressButton()));
    bar->setActionVisible(openAction, false);

    QAction *saveAction = bar->addAction(DemoRibbonWindow::createIcon(2, false), tr("Save"));
    saveAction->setToolTip(tr("Save the active document"));
    connect(saveAction, SIGNAL(triggered()), this, SLOT(pressButton()));

    QAction *undoAction = bar->addAction(DemoRibbonWindow::createIcon(7, false), tr("&Undo"));
    // The standard key follows the platform, unlike the fixed Ctrl combinations of the system
    // menu.
    undoAction->setShortcut(QKeySequence::Undo);
    undoAction->setEnabled(false);

    QAction *redoAction = bar->addAction(DemoRibbonWindow::createIcon(8, false), tr("&Redo"));
    redoAction->setShortcut(QKeySequence::Redo);
    redoAction->setEnabled(false);

    bar->setVisible(true);
}

void MainWindow::createRibbon()
{
    // beginUpdate() and endUpdate() form a pair around the whole build, so an early return added
    // between them would leave the update open.
    ribbonBar()->beginUpdate();
    createButtonsPage();
    createEditorsPage();
    createMiscPage();
    createContextPage();
    ribbonBar()->setFrameThemeEnabled(true);
    ribbonBar()->endUpdate();
}

void MainWindow::createButtonsPage()
{
    RibbonPage *page = ribbonBar()->addPage(tr("&Buttons"));

    // One menu shared by the split buttons of three groups on this page. The ribbon bar owns it,
    // and its items are connected once, here, so a change to it shows at every one of those
    // buttons.
    QMenu *splitMenu = new QMenu(ribbonBar());
    for (const char *text : {QT_TR_NOOP("Option 1"), QT_TR_NOOP("Option 2"), QT_TR_NOOP("Option 3")})
        connect(splitMenu->addAction(tr(text)), SIGNAL(triggered()), this, SLOT(pressButton()));
    const QIcon splitIcon = iconOf(":/res/largeSplitButton.png", ":/res/smallSplitButton.png");
    const QIcon buttonIcon = iconOf(":/res/largeButton.png", ":/res/smallButton.png");
    const QIcon popupIcon = iconOf(":/res/largePopupButton.png", ":/res/smallPopupButton.png");

    // Fills a popup menu with three options. Connected items call pressButton() and have plain
    // labels; unconnected ones have no slot and carry the mnemonics 1 to 3.
    auto addOptionItems = [this](QMenu *menu, bool connected) {
        const char *const connectedTexts[] = {QT_TR_NOOP("Option 1"), QT_TR_NOOP("Option 2"), QT_TR_NOOP("Option 3")};
        const char *const plainTexts[] = {QT_TR_NOOP("Option &1"), QT_TR_NOOP("Option &2"), QT_TR_NOOP("Option &3")};
        for (int i = 0; i < 3; ++i) {
            QAction *item = menu->addAction(tr(connected ? connectedTexts[i] : plainTexts[i]));
            if (connected)
                connect(item, SIGNAL(triggered()), this, SLOT(pressButton()));
        }
    };
    // Adds one button to a group. The large flag pins the big picture, which works only after
    // addAction() because the control is found through the action. The connected flag decides
    // whether a click reaches pressButton().
    auto addButton = [this](RibbonGroup *group, const QIcon &icon, const QString &text, Qt::ToolButtonStyle style,
                             QMenu *menu, bool large, bool connected = true) {
        QAction *action = group->addAction(icon, text, style, menu, QToolButton::MenuButtonPopup);
        if (connected)
            connect(action, SIGNAL(triggered()), this, SLOT(pressButton()));
        if (large)
            largeImageInAllSizes(group, action);
        return action;
    };

    // Large Buttons
    RibbonGroup *large = page->addGroup(tr("&Large Buttons"));
    large->setOptionButtonVisible(true);
    large->optionButtonAction()->setToolTip(tr("Large Buttons"));
    connect(large->optionButtonAction(), SIGNAL(triggered()), this, SLOT(pressButton()));
    addButton(large, buttonIcon, tr("&Button"), Qt::ToolButtonTextUnderIcon, nullptr, true);
    addButton(large, QIcon(QStringLiteral(":/res/Edit.Create.svg")), tr("Button1 &SVG"), Qt::ToolButtonTextUnderIcon,
            nullptr, true);
    addButton(large, QIcon(QStringLiteral(":/res/info32x32.svg")), tr("Button2 &SVG"), Qt::ToolButtonTextUnderIcon,
            nullptr, true);
    // Both flags are false: a click only flips the check state, and the large picture is pinned by
    // a separate call below.
    QAction *toggle = addButton(large, QIcon(QStringLiteral(":/res/largeToggleButton.png")), tr("Toggle Button"),
            Qt::ToolButtonTextUnderIcon, nullptr, false, false);
    toggle->setCheckable(true);
    toggle->setChecked(true);
    largeImageInAllSizes(large, toggle);
    QMenu *popup = large->addMenu(popupIcon, tr("Popup Button"), Qt::ToolButtonTextUnderIcon);
    addOptionItems(popup, true);
    // addMenu() returns the menu and not the button, so the button's action has to be looked up
    // before its picture can be pinned.
    largeImageInAllSizes(large, menuButtonAction(large, popup));
    // With MenuButtonPopup the button has two parts: the main part triggers the action and so
    // pressButton(), the arrow opens the shared menu.
    addButton(large, splitIcon, tr("S&plit Button"), Qt::ToolButtonTextUnderIcon, splitMenu, true);

    // Small Buttons
    RibbonGroup *small = page->addGroup(tr("Small Buttons"));
    small->setOptionButtonVisible(true);
    small->optionButtonAction()->setText(tr("S&mall"));
    small->optionButtonAction()->setToolTip(tr("Small Buttons"));
    connect(small->optionButtonAction(), SIGNAL(triggered()), this, SLOT(pressButton()));
    // Adds button, popup and split button twice: first with text beside the icon, then as icons
    // alone.
    for (Qt::ToolButtonStyle style : {Qt::ToolButtonTextBesideIcon, Qt::ToolButtonIconOnly}) {
        addButton(small, buttonIcon, tr("B&utton"), style, nullptr, false);
        addOptionItems(small->addMenu(popupIcon, tr("Popup Button"), style), false);
        addButton(small, splitIcon, tr("Split Button"), style, splitMenu, false);
    }
    addButton(small, QIcon(QStringLiteral(":/res/info16x16.svg")), tr("Button SVG"), Qt::ToolButtonIconOnly, splitMenu,
            false);

    // Checkboxes && Radio Buttons
    RibbonGroup *checks = page->addGroup(tr("Checkboxes && Radio Buttons"));
    checks->setOptionButtonVisible(true);
    checks->optionButtonAction()->setToolTip(tr("Checkboxes && Radio Buttons"));
    connect(checks->optionButtonAction(), SIGNAL(triggered()), this, SLOT(pressButton()));
    const struct
    {
        const char *text;
        Qt::CheckState state;
    } boxes[] = {{QT_TR_NOOP("CheckBox 1"), Qt::Checked}, {QT_TR_NOOP("CheckBox 2"), Qt::Unchecked},
            {QT_TR_NOOP("CheckBox 3"), Qt::PartiallyChecked}};
    for (const auto &b : boxes) {
        RibbonCheckBoxControl *control = new RibbonCheckBoxControl(tr(b.text));
        checks->addControl(control);
        control->widget()->setToolTip(tr(b.text));
        // Setting PartiallyChecked also turns on the third state, so clicks take CheckBox 3
        // through three states while the other two keep switching between two.
        control->widget()->setCheckState(b.state);
    }
    checks->addSeparator();
    // Qt makes radio buttons exclusive by themselves only among siblings of one parent. The button
    // group guarantees it however the ribbon parents these widgets.
    QButtonGroup *radios = new QButtonGroup(this);
    for (const char *text :
            {QT_TR_NOOP("Radio Button 1"), QT_TR_NOOP("Radio Button 2"), QT_TR_NOOP("Radio Button 3")}) {
        RibbonRadioButtonControl *control = new RibbonRadioButtonControl(tr(text));
        checks->addControl(control);
        radios->addButton(control->widget());
        control->widget()->setToolTip(tr(text));
        // The size is 1 only in the first round, so Radio Button 1 starts checked.
        if (radios->buttons().size() == 1)
            control->widget()->setChecked(true);
    }

    // Groups: a tool bar of small commands
    RibbonGroup *groups = page->addGroup(tr("Groups"));
    groups->setControlsAlignment(Qt::AlignHCenter);
    groups->setContentAlignment(Qt::AlignVCenter);
    RibbonToolBarControl *toolBar = new RibbonToolBarControl(groups);
    // A row with a path loads that picture and its id of -1 goes unused; a row without one gets
    // its icon from createIcon() by id.
    const struct
    {
        int id;
        const char *path;
        const char *text;
        const char *tip;
        bool enabled;
        // Set for Paste and Redo, which splits the bar into file and clipboard commands, then undo
        // and redo, then Print with About.
        bool separatorAfter;
    } items[] = {
            {0, nullptr, QT_TR_NOOP("New"), QT_TR_NOOP("Create a new document"), true, false},
            {1, nullptr, QT_TR_NOOP("Open"), QT_TR_NOOP("Open an existing document"), true, false},
            {2, nullptr, QT_TR_NOOP("Save"), QT_TR_NOOP("Save the active document"), true, false},
            {6, nullptr, QT_TR_NOOP("Cut"), QT_TR_NOOP("Cut the selection and put it on the Clipboard"), false, false},
            {-1, ":/res/smallCopy.png", QT_TR_NOOP("Copy"),
                    QT_TR_NOOP("Copy the selection and put it on the Clipboard"), false, false},
            {4, nullptr, QT_TR_NOOP("Paste"), QT_TR_NOOP("Insert Clipboard contents"), false, true},
            {7, nullptr, QT_TR_NOOP("Undo"), QT_TR_NOOP("Undo the last action"), false, false},
            {8, nullptr, QT_TR_NOOP("Redo"), QT_TR_NOOP("Redo the previously undone action"), false, true},
            {-1, ":/res/smallPrint.png", QT_TR_NOOP("Print"), QT_TR_NOOP("Print the active document"), true, false},
    };
    for (const auto &item : items) {
        const QIcon icon = item.path ? QIcon(QLatin1String(item.path)) : DemoRibbonWindow::createIcon(item.id, false);
        QAction *action = toolBar->addAction(
                icon, tr(item.text), Qt::ToolButtonIconOnly, nullptr, QToolButton::MenuButtonPopup);
        action->setToolTip(tr(item.tip));
        action->setEnabled(item.enabled);
        // Disabled commands are connected as well, so enabling one is enough to make it work.
        connect(action, SIGNAL(triggered()), this, SLOT(pressButton()));
        if (item.separatorAfter)
            toolBar->addSeparator();
    }
    // Kept out of the table because it calls about(), while the table's rows all call
    // pressButton().
    QAction *aboutAction = toolBar->addAction(QIcon(QStringLiteral(":/shared/res/about.png")), tr("About"),
            Qt::ToolButtonIconOnly, nullptr, QToolButton::MenuButtonPopup);
    aboutAction->setToolTip(tr("Display program information, version number and copyright"));
    connect(aboutAction, SIGNAL(triggered()), this, SLOT(about()));
    // The tool bar is filled first and enters the group as a single control.
    groups->addControl(toolBar);

    // Test: one icon from five picture sizes
    QIcon testIcon;
    for (const char *path : {":/res/test16x16.png", ":/res/test32x32.png", ":/res/test48x48.png", ":/res/test64x64.png",
                 ":/res/test128x128.png"})
        testIcon.addPixmap(QPixmap(QLatin1String(path)));
    // The same icon is shown under both button styles, so the ribbon draws on different pictures
    // of the five depending on the size it needs.
    RibbonGroup *test = page->addGroup(tr("Test"));
    addButton(test, testIcon, tr("Button &Test"), Qt::ToolButtonTextUnderIcon, nullptr, true, false);
    // The button itself is not connected, but the items of the shared menu are, so choosing one
    // still calls pressButton().
    addButton(test, testIcon, tr("Spl&it Test"), Qt::ToolButtonTextUnderIcon, splitMenu, true, false);
    addButton(test, testIcon, tr("Button &Test"), Qt::ToolButtonTextBesideIcon, nullptr, false, false);
    addOptionItems(test->addMenu(testIcon, tr("Popup Test"), Qt::ToolButtonTextBesideIcon), false);
    addButton(test, testIcon, tr("Split Test"), Qt::ToolButtonTextBesideIcon, splitMenu, false, false);
}

void MainWindow::createEditorsPage()
{
    RibbonPage *page = ribbonBar()->addPage(tr("&Editors"));

    RibbonGroup *standard = page->addGroup(tr("Standard"));
    RibbonLineEditControl *edit = new RibbonLineEditControl();
    standard->addControl(edit);
    edit->widget()->setToolTip(tr("Edit"));
    edit->widget()->setText(tr("Edit"));
    RibbonComboBoxControl *iconCombo = new RibbonComboBoxControl();
    standard->addControl(iconCombo);
    iconCombo->widget()->setToolTip(tr("Combo"));
    // Text can be typed into this box; the plain one below accepts only a choice from its list.
    iconCombo->widget()->setEditable(true);
    const struct
    {
        const char *text;
        const char *picture;
    } iconItems[] = {{QT_TR_NOOP("ComboBox"), ":/res/test16x16.png"}, {QT_TR_NOOP("Item 1"), ":/res/test32x32.png"},
            {QT_TR_NOOP("Item 2"), ":/res/test64x64.png"}, {QT_TR_NOOP("Item 3"), ":/res/test128x128.png"}};
    for (const auto &item : iconItems)
        iconCombo->widget()->addItem(QIcon(QLatin1String(item.picture)), tr(item.text));
    RibbonComboBoxControl *plainCombo = new RibbonComboBoxControl();
    standard->addControl(plainCombo);
    plainCombo->widget()->setToolTip(tr("Combo"));
    plainCombo->widget()->setEditable(false);
    plainCombo->widget()->addItems({tr("ComboBox"), tr("Item 1"), tr("Item 2")});

    RibbonGroup *extended = page->addGroup(tr("Extended"));
    RibbonSpinBoxControl *spin = new RibbonSpinBoxControl();
    extended->addControl(spin);
    spin->widget()->setToolTip(tr("Edit"));
    spin->widget()->setFixedWidth(150);
    // The default action supplies the label and icon that go with the editor. It must be set
    // before the next two lines, which reach it through defaultAction().
    spin->setDefaultAction(new QWidgetAction(this));
    spin->defaultAction()->setText(tr("Edit:"));
    spin->defaultAction()->setIcon(QIcon(QStringLiteral(":/res/smallEditor.png")));
    for (int i = 0; i < 2; ++i) {
        RibbonComboBoxControl *combo = new RibbonComboBoxControl();
        extended->addControl(combo);
        combo->widget()->setFixedWidth(150);
        combo->widget()->setToolTip(tr("ComboBox"));
        combo->widget()->setEditable(true);
        combo->widget()->addItems({tr("ComboBox"), tr("Item 1"), tr("Item 2")});
        // Each combo box gets a label action of its own, although the two look alike; the window
        // is the parent and deletes them.
        QWidgetAction *label = new QWidgetAction(this);
        label->setText(tr("Combo:"));
        label->setIcon(QIcon(QStringLiteral(":/res/smallComboBox.png")));
        combo->setDefaultAction(label);
    }

    RibbonGroup *dateTime = page->addGroup(tr("Date/Time"));
    // Gives a control a text label through a default action, as the Extended group does, but
    // without an icon. The window owns the action.
    auto labelled = [this](RibbonControl *control, const QString &text) {
        QWidgetAction *label = new QWidgetAction(this);
        label->setText(text);
        control->setDefaultAction(label);
    };
    RibbonTimeEditControl *time = new RibbonTimeEditControl();
    labelled(time, tr("Time:"));
    dateTime->addControl(time);
    RibbonDateEditControl *date1 = new RibbonDateEditControl();
    labelled(date1, tr("Date 1:"));
    dateTime->addControl(date1);
    RibbonDateEditControl *date2 = new RibbonDateEditControl();
    // Date 2 drops down a calendar, while Date 1 keeps the plain editor; the two date and time
    // editors below differ in the same way.
    date2->setCalendarPopup(true);
    labelled(date2, tr("Date 2:"));
    dateTime->addControl(date2);
    dateTime->addSeparator();
    RibbonDateTimeEditControl *dateTime1 = new RibbonDateTimeEditControl();
    labelled(dateTime1, tr("Date/Time 1:"));
    dateTime->addControl(dateTime1);
    RibbonDateTimeEditControl *dateTime2 = new RibbonDateTimeEditControl();
    dateTime2->setCalendarPopup(true);
    labelled(dateTime2, tr("Date/Time 2:"));
    dateTime->addControl(dateTime2);

    RibbonGroup *gallery = page->addGroup(tr("Gallery"));
    RibbonFontComboBoxControl *fonts = new RibbonFontComboBoxControl();
    labelled(fonts, tr("Font:"));
    gallery->addControl(fonts);
    // The filter rebuilds the list of fonts, so the count is taken after it. A system without
    // monospaced fonts leaves the list empty, and then there is no first entry to select.
    fonts->widget()->setFontFilters(QFontComboBox::MonospacedFonts);
    if (fonts->widget()->count() > 0)
        fonts->widget()->setCurrentIndex(0);
    else
        fonts->widget()->setEditText(tr(""));
}

void MainWindow::createMiscPage()
{
    RibbonPage *page = ribbonBar()->addPage(tr("&Misc"));
    // The height of one ribbon row. Horizontal sliders are held to one row and vertical ones ask
    // for three: a row of 22 pixels gives them at least 66.
    const int h = ribbonBar()->rowItemHeight();

    RibbonGroup *labels = page->addGroup(tr("Label"));
    // These texts are looked up with QObject::tr(), so they must be marked for the QObject
    // context; QT_TR_NOOP would file them under this class and the lookup would miss them.
    for (const char *text : {QT_TRANSLATE_NOOP("QObject", "Label Text 1"), QT_TRANSLATE_NOOP("QObject", "Label Text 2"),
                 QT_TRANSLATE_NOOP("QObject", "Label Text 3")})
        labels->addControl(new RibbonLabelControl(QObject::tr(text)));

    // Makes two groups with the same title, one for each picture.
    for (const char *picture : {":/res/Windows.png", ":/res/linux.png"}) {
        RibbonGroup *bitmap = page->addGroup(tr("Bitmap"));
        bitmap->setControlsAlignment(Qt::AlignHCenter);
        RibbonLabelControl *label = new RibbonLabelControl();
        bitmap->addControl(label);
        label->widget()->setPixmap(QPixmap(QLatin1String(picture)));
    }

    RibbonGroup *progress = page->addGroup(tr("ProgressBar"));
    QProgressBar *bar1 = new QProgressBar();
    bar1->setAlignment(Qt::AlignHCenter);
    bar1->setRange(0, 100);
    // The same 40 that startProgressBar() puts back when the animation is switched off.
    bar1->setValue(40);
    bar1->setMinimumWidth(100);
    bar1->setMaximumHeight(22);
    progress->addWidget(bar1);
    // Remembered for the timer slot, which moves this bar, the one below and the status bar's
    // together.
    m_progressBar1 = bar1;
    QProgressBar *bar2 = new QProgressBar();
    bar2->setTextVisible(false);
    bar2->setRange(0, 100);
    bar2->setValue(40);
    bar2->setMinimumWidth(100);
    bar2->setMaximumHeight(22);
    progress->addWidget(bar2);
    m_progressBar2 = bar2;
    RibbonCheckBoxControl *animation = new RibbonCheckBoxControl(QObject::tr("Animation bar"));
    progress->addControl(animation);
    connect(animation->widget(), SIGNAL(stateChanged(int)), this, SLOT(startProgressBar(int)));
    // A box that is already unchecked sends no stateChanged, so connecting first does not run
    // startProgressBar() during the build.
    animation->widget()->setCheckState(Qt::Unchecked);

    RibbonGroup *scroll = page->addGroup(tr("ScrollBar"));
    scroll->setContentAlignment(Qt::AlignVCenter);
    QScrollBar *scrollBar = new QScrollBar(Qt::Horizontal);
    scrollBar->setMinimumWidth(160);
    scrollBar->setMaximumHeight(20);
    scrollBar->setRange(0, 20);
    scroll->addWidget(scrollBar);

    RibbonGroup *sliders = page->addGroup(tr("Slider"));
    RibbonSliderPaneControl *paneControl = new RibbonSliderPaneControl();
    sliders->addControl(paneControl);
    RibbonSliderPane *pane = paneControl->widget();
    pane->setScrollButtons(true);
    pane->setMaximumWidth(150);
    pane->setMaximumHeight(h);
    pane->setRange(0, 100);
    pane->setSingleStep(10);
    pane->setSliderPosition(50);

    RibbonSliderControl *sliderAbove = new RibbonSliderControl(Qt::Horizontal);
    sliders->addControl(sliderAbove);
    QSlider *slider = sliderAbove->widget();
    slider->setMinimumWidth(150);
    slider->setMaximumHeight(h);
    slider->setRange(0, 100);
    slider->setTickPosition(QSlider::TicksAbove);
    slider->setTickInterval(20);
    slider->setSingleStep(10);
    slider->setSliderPosition(50);
    // The two sliders follow each other. This does not go round forever, because QSlider sends
    // valueChanged only for a new value: moving the pane to 60 sets the slider to 60, and a second
    // 60 is silent. Both have the same range and start at 50, so they agree before the first move.
    connect(pane, SIGNAL(valueChanged(int)), slider, SLOT(setValue(int)));
    connect(slider, SIGNAL(valueChanged(int)), pane, SLOT(setValue(int)));

    // Not tied to the pair above; with no range set it keeps QSlider's default of 0 to 99.
    RibbonSliderControl *sliderBelow = new RibbonSliderControl(Qt::Horizontal);
    sliders->addControl(sliderBelow);
    sliderBelow->widget()->setMinimumWidth(150);
    sliderBelow->widget()->setMaximumHeight(h);
    sliderBelow->widget()->setTickPosition(QSlider::TicksBelow);
    sliderBelow->widget()->setTickInterval(20);
    sliders->addSeparator();
    // On a vertical slider these two positions mean left and right, as Qt gives them the same
    // values as TicksLeft and TicksRight.
    for (QSlider::TickPosition ticks : {QSlider::TicksAbove, QSlider::TicksBelow}) {
        RibbonSliderControl *vertical = new RibbonSliderControl(Qt::Vertical);
        sliders->addControl(vertical);
        vertical->widget()->setMinimumHeight(3 * h);
        vertical->widget()->setMinimumWidth(40);
        vertical->widget()->setTickPosition(ticks);
        vertical->widget()->setTickInterval(20);
    }
    sliders->addSeparator();
    RibbonSliderControl *plain = new RibbonSliderControl(Qt::Vertical);
    sliders->addControl(plain);
    plain->widget()->setMinimumHeight(3 * h);
}

void MainWindow::createContextPage()
{
    RibbonPage *page = ribbonBar()->addPage(tr("&Context Tab"));
    // Kept so that buttonColorClicked() can recolour the page later.
    m_contextPage = page;
    page->setContextColor(ContextColorRed);

    RibbonGroup *colors = page->addGroup(tr("Context Color_1"));
    QButtonGroup *buttons = new QButtonGroup(this);
    // One connection covers the buttons added further down. buttonClicked reports clicks and not
    // setChecked(), so choosing the initial colour does not call the slot.
    connect(buttons, SIGNAL(buttonClicked(QAbstractButton *)), this, SLOT(buttonColorClicked(QAbstractButton *)));
    const struct
    {
        const char *text;
        // Cast back to ContextColor in buttonColorClicked(), so these numbers must agree with that
        // enumeration.
        int color;
        const char *tip;
    } entries[] = {{QT_TR_NOOP("Green"), 1, QT_TR_NOOP("Color Green")},
            {QT_TR_NOOP("Blue"), 2, QT_TR_NOOP("Color Blue")}, {QT_TR_NOOP("Red"), 3, QT_TR_NOOP("Color Red")},
            {QT_TR_NOOP("Yellow"), 4, QT_TR_NOOP("Color Yellow")}, {QT_TR_NOOP("Cyan"), 5, QT_TR_NOOP("Color Cyan")},
            {QT_TR_NOOP("Purple"), 6, QT_TR_NOOP("Color Purple")},
            {QT_TR_NOOP("Orange"), 7, QT_TR_NOOP("Color Orange")}};
    for (const auto &e : entries) {
        RibbonRadioButtonControl *control = new RibbonRadioButtonControl(tr(e.text));
        colors->addControl(control);
        QRadioButton *radio = control->widget();
        // The colour travels with the button as a dynamic property, under the same name that the
        // slot reads; a misspelt name would give 0 there.
        radio->setProperty("ContextColor", e.color);
        radio->setToolTip(tr(e.tip));
        // Checks the button that matches the colour the page was given above. Change both
        // together, or the page opens with one colour and another one checked.
        if (e.color == ContextColorRed)
            radio->setChecked(true);
        buttons->addButton(radio);
    }
    // ElideNone keeps the title from being shortened with dots, and these groups hold no controls
    // that would give them width.
    page->addGroup(tr("Context Color_2"))->setTitleElideMode(Qt::ElideNone);
    page->addGroup(tr("Context Color_3"))->setTitleElideMode(Qt::ElideNone);
}

void MainWindow::createStatusBar()
{
    RibbonStatusBar *bar = new RibbonStatusBar();
    // Must be installed before statusBar() is first called, since QMainWindow would otherwise
    // create a plain status bar of its own. startProgressBar() later adds its bar here.
    setStatusBar(bar);
    RibbonSliderPane *pane = new RibbonSliderPane();
    pane->setScrollButtons(true);
    pane->setRange(0, 100);
    // Equal minimum and maximum fix the width, so the pane does not change size with the window.
    pane->setMinimumWidth(160);
    pane->setMaximumWidth(160);
    pane->setSingleStep(10);
    pane->setSliderPosition(50);
    bar->addPermanentWidget(pane, 0);
}

void MainWindow::open()
{
    QStringList files;
    // The list is sent on only after a successful open; otherwise the recent files stay as they
    // are.
    if (SampleFileCommands::open(this, &files))
        emit updateRecentFileActions(files);
}

bool MainWindow::save()
{
    QStringList files;
    // False tells the caller that nothing was saved, and the recent list is not refreshed.
    if (!SampleFileCommands::save(this, &files))
        return false;
    emit updateRecentFileActions(files);
    return true;
}

void MainWindow::openRecentFile(const QString &file)
{
    SampleFileCommands::openRecentFile(this, file);
}

void MainWindow::print()
{
    SampleFileCommands::print(this);
}

void MainWindow::printSetup() { }

// The common slot of the demo buttons, menu options and option buttons that are connected to it.
void MainWindow::pressButton()
{
    SampleFileCommands::pressButton(this);
}

void MainWindow::startProgressBar(int state)
{
    // Acts on fully checked and fully unchecked; a partially checked state changes nothing.
    if (state == Qt::Checked) {
        // A second check while running keeps the one status-bar bar there is.
        if (!m_statusProgressBar) {
            QProgressBar *bar = new QProgressBar();
            bar->setMaximumWidth(200);
            const int h = statusBar()->sizeHint().height();
            // Leaves the bar about two thirds of the status bar's height. The division is whole: a
            // height of 22 gives 22 - 7 = 15.
            bar->setMaximumHeight(h - h / 3);
            statusBar()->addPermanentWidget(bar, 0);
            m_statusProgressBar = bar;
        }
        // Each check begins the sweep at 0, wherever the last one stopped.
        m_progressValue = 0;
        m_timer.start();
    } else if (state == Qt::Unchecked) {
        // Stopped before the values are reset, so that no further tick moves the bars away from
        // 40.
        m_timer.stop();
        m_progressValue = 40;
        for (QProgressBar *bar : {m_progressBar1.data(), m_progressBar2.data(), m_statusProgressBar.data()}) {
            if (bar)
                bar->setValue(m_progressValue);
        }
        if (m_statusProgressBar) {
            // removeWidget() takes the bar out of the status bar but does not delete it, so the
            // delete has to follow.
            statusBar()->removeWidget(m_statusProgressBar);
            delete m_statusProgressBar.data();
        }
        // Null makes the next check create a new bar.
        m_statusProgressBar = nullptr;
    }
}

void MainWindow::animateProgressBar()
{
    // Sets the bars that exist; the one in the status bar is there only while the animation is
    // switched on.
    const auto show = [this](int value) {
        for (QProgressBar *bar : {m_progressBar1.data(), m_progressBar2.data(), m_statusProgressBar.data()}) {
            if (bar)
                bar->setValue(value);
        }
    };
    show(m_progressValue);
    m_progressValue += 10;
    // The tick that starts at 90 shows 90, reaches 100, shows that at once and goes back to 0 for
    // the next tick. The test for exactly 100 relies on steps of 10 from 0; a step of 15 would
    // jump from 90 to 105 and never restart.
    if (m_progressValue == 100) {
        show(100);
        m_progressValue = 0;
    }
}

void MainWindow::buttonColorClicked(QAbstractButton *button)
{
    if (!button || !m_contextPage)
        return;
    // Reads the number that createContextPage() stored on the button and turns it back into a
    // ContextColor.
    m_contextPage->setContextColor(static_cast<ContextColor>(button->property("ContextColor").toUInt()));
}
