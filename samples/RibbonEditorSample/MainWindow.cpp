/*
 * Builds the main window of a word processor around one QTextEdit: the constructor creates the
 * shared actions, the ribbon, the status bar and the dock, then wires them to the editor and its
 * document. Commands flow from ribbon actions and combo boxes into slots that change the text, and
 * the editor's own signals flow back to update check marks, enabled states and font boxes. The
 * creation steps depend on each other, because later ones use actions and pages that earlier ones
 * stored in members. Loading, clearing and saving go through helpers that report success as a
 * bool, so a failed or refused save stops whatever would have discarded the text. A custom
 * document layout is put on the document at startup and again after its content is replaced.
 */
#include "MainWindow.h"
#include "EditorDocumentLayout.h"
#include "RibbonPopularPage.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QUrl>
#include <QtGui/QActionGroup>
#include <QtGui/QClipboard>
#include <QtGui/QCloseEvent>
#include <QtGui/QDesktopServices>
#include <QtGui/QFontDatabase>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextDocumentWriter>
#include <QtGui/QTextList>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidgetAction>

#include <VorlinRibbon/OfficePopupMenu.h>
#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonBarCustomizePage.h>
#include <VorlinRibbon/RibbonControl.h>
#include <VorlinRibbon/RibbonCustomizeDialog.h>
#include <VorlinRibbon/RibbonCustomizeManager.h>
#include <VorlinRibbon/RibbonGallery.h>
#include <VorlinRibbon/RibbonGalleryGroup.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonQuickAccessBar.h>
#include <VorlinRibbon/RibbonQuickAccessBarCustomizePage.h>
#include <VorlinRibbon/RibbonSliderPane.h>
#include <VorlinRibbon/RibbonStatusBar.h>
#include <VorlinRibbon/RibbonSystemMenu.h>
#include <VorlinRibbon/RibbonToolBarControl.h>
#include <VorlinRibbon/RibbonWidgetControl.h>

VORLIN_USE_NAMESPACE

namespace {

using GS = RibbonControlSizeDefinition;

// The ":/" prefix marks a file compiled into the program, which isUntitled() treats as a document
// without a file of its own. Saving the start document therefore asks for a name.
const char *const startDocument = ":/res/example.html";

// These strings serve as the keys of the command categories: setupCustomization() fills a category
// under the same text that it later passes to the dialog's pages. Changing the text in one place
// only would break the match.
const QString categoryPopularCommands = QObject::tr("Popular Commands");
const QString categoryAllCommands = QObject::tr("All Commands");
const QString categoryMainPages = QObject::tr("Main Pages");

// The order of the two pictures does not matter, because QIcon picks by pixel size when it paints.
// Callers pass the small one first in one case and the large one first in others.
QIcon twoPictures(const char *first, const char *second)
{
    QIcon icon;
    icon.addPixmap(QPixmap(QLatin1String(first)));
    icon.addPixmap(QPixmap(QLatin1String(second)));
    return icon;
}

// Both paste actions are enabled from this test. A clipboard that is empty or holds only a picture
// returns an empty text, so it counts as nothing to paste.
bool clipboardHasText()
{
    return !QGuiApplication::clipboard()->text().isEmpty();
}

// The writer's format from the file name, as the document writer itself would pick it.
QByteArray formatFor(const QString &fileName)
{
    // Only the part after the last dot counts, in any letter case: "Report.HTM" gives "html" and
    // "notes" gives an empty array. writeDocument() reads the empty result as a refusal, so a new
    // format has to be listed here before a file can be written in it.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("odt") || suffix == QLatin1String("odf"))
        return "odf";
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html"))
        return "html";
    if (suffix == QLatin1String("txt") || suffix == QLatin1String("text"))
        return "plaintext";
    if (suffix == QLatin1String("md") || suffix == QLatin1String("mkd") || suffix == QLatin1String("markdown"))
        return "markdown";
    return QByteArray();
}

// A size setting per group size: the image size, and the label when the setting names it.
struct SizeSetting
{
    // The group size this setting applies to. A group size for which no setting is passed keeps
    // what the library chose for it.
    GS::GroupSize size;
    GS::ControlImageSize image;
    int label; // -1 keeps the library's choice
};

// These four ask for the large picture and leave the label alone, so the -1 makes applySizes()
// skip the label call.
const SizeSetting L1 = {GS::GroupLarge, GS::ImageLarge, -1};
const SizeSetting L2 = {GS::GroupMedium, GS::ImageLarge, -1};
const SizeSetting L4 = {GS::GroupSmall, GS::ImageLarge, -1};
const SizeSetting L8 = {GS::GroupPopup, GS::ImageLarge, -1};
// Small picture, with the label still left to the library.
const SizeSetting S1 = {GS::GroupLarge, GS::ImageSmall, -1};
const SizeSetting S4 = {GS::GroupSmall, GS::ImageSmall, -1};
// From here on the settings also decide the label: 1 shows it beside the small picture and 0 hides
// it.
const SizeSetting S2Label = {GS::GroupMedium, GS::ImageSmall, 1};
const SizeSetting S4Label = {GS::GroupSmall, GS::ImageSmall, 1};
const SizeSetting S4NoLabel = {GS::GroupSmall, GS::ImageSmall, 0};
const SizeSetting S8Label = {GS::GroupPopup, GS::ImageSmall, 1};

void applySizes(RibbonGroup *group, QAction *action, std::initializer_list<SizeSetting> settings)
{
    // The control is looked up by its action, so the action must already be in the group. When no
    // control is found nothing is changed, and the button keeps the library's sizes.
    RibbonControl *control = group->controlByAction(action);
    if (!control)
        return;
    for (const SizeSetting &setting : settings) {
        RibbonControlSizeDefinition *definition = control->sizeDefinition(setting.size);
        definition->setImageSize(setting.image);
        // The label has three states: with -1 no call is made, 0 hides it and 1 shows it. For
        // example S4NoLabel hides the label at GroupSmall, while S4 at the same size leaves it as
        // the library set it.
        if (setting.label >= 0)
            definition->setLabelVisible(setting.label == 1);
    }
}

// The picture pair of a control named by its stem; a null second stem keeps only the 16x16 picture.
QIcon sizedPictures(const char *stem, bool withLarge = true)
{
    // Builds resource names from the stem: "table" becomes ":/res/table16x16.png" and
    // ":/res/table32x32.png". Passing false for withLarge leaves out the second one, for stems
    // that have only the small picture.
    const QString base = QStringLiteral(":/res/") + QLatin1String(stem);
    QIcon icon;
    icon.addPixmap(QPixmap(base + QStringLiteral("16x16.png")));
    if (withLarge)
        icon.addPixmap(QPixmap(base + QStringLiteral("32x32.png")));
    return icon;
}

QAction *addButton(RibbonGroup *group, const QIcon &icon, const QString &text, Qt::ToolButtonStyle style,
                   QMenu *menu = nullptr)
{
    // The popup mode is the split button, where the face triggers the action and the arrow opens
    // the menu. A menu created for this call needs its own parent, since nothing here takes care
    // of deleting it.
    return group->addAction(icon, text, style, menu, QToolButton::MenuButtonPopup);
}

QAction *addMenuButton(RibbonGroup *group, const QIcon &icon, const QString &text,
                       Qt::ToolButtonStyle style = Qt::ToolButtonFollowStyle)
{
    // Unlike addButton(), the group creates the menu here and the caller gets back an action
    // rather than the menu.
    QMenu *menu = group->addMenu(icon, text, style);
    if (!menu)
        return nullptr;
    // The returned action is the handle that applySizes() uses to find the control. A menu with a
    // default action is represented by that one, otherwise by the menu's own action.
    return menu->defaultAction() ? menu->defaultAction() : menu->menuAction();
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : DemoRibbonWindow(parent)
{
    // The order of these calls matters. The system menu and quick access bar reuse the actions
    // made first, the status bar reuses the view actions that createRibbon() makes, and the
    // connections further down need the undo and redo actions from the quick access bar and the
    // clipboard actions from the Home page.
    createActions();
    createSystemMenu();
    createQuickAccessBar();
    createRibbon();
    createStatusBar();
    createDockWindows();

    m_textEdit = new QTextEdit(this);
    // Typing stays quick in long documents; content it does not lay out goes back to Qt's layout.
    EditorDocumentLayout::install(m_textEdit->document());
    // These two signals carry the state of the text back to the ribbon: the first updates the font
    // boxes and the bold, italic and underline buttons, the second the alignment buttons.
    connect(m_textEdit, SIGNAL(currentCharFormatChanged(QTextCharFormat)), this,
            SLOT(currentCharFormatChanged(QTextCharFormat)));
    connect(m_textEdit, SIGNAL(cursorPositionChanged()), this, SLOT(cursorPositionChanged()));
    setCentralWidget(m_textEdit);
    m_textEdit->setFocus();
    // The editor has not reported a format yet, so the font controls and the color button are
    // filled once by hand.
    updateFontControls(m_textEdit->font());
    if (m_colorButton)
        m_colorButton->setColor(m_textEdit->textColor());

    // The connections below are made to this document object, not to the editor. They stay valid
    // because loading uses setHtml() and a new file uses clear(), both of which change the content
    // of the same document. Giving the editor another document would need them made again.
    QTextDocument *document = m_textEdit->document();
    connect(document, SIGNAL(modificationChanged(bool)), m_actionSaveFile, SLOT(setEnabled(bool)));
    connect(document, SIGNAL(modificationChanged(bool)), this, SLOT(setWindowModified(bool)));
    connect(document, SIGNAL(undoAvailable(bool)), m_actionUndo, SLOT(setEnabled(bool)));
    connect(document, SIGNAL(redoAvailable(bool)), m_actionRedo, SLOT(setEnabled(bool)));
    // The signals above fire only when a state changes, so the starting state is copied by hand.
    // Without this, undo and redo could look available on a document that has nothing to undo.
    setWindowModified(document->isModified());
    m_actionSaveFile->setEnabled(document->isModified());
    m_actionUndo->setEnabled(document->isUndoAvailable());
    m_actionRedo->setEnabled(document->isRedoAvailable());
    connect(m_actionUndo, SIGNAL(triggered()), m_textEdit, SLOT(undo()));
    connect(m_actionRedo, SIGNAL(triggered()), m_textEdit, SLOT(redo()));

    // No text is selected at the start. From then on copyAvailable() enables both actions while
    // there is a selection and disables them when it goes away.
    m_actionCut->setEnabled(false);
    m_actionCopy->setEnabled(false);
    connect(m_actionCut, SIGNAL(triggered()), m_textEdit, SLOT(cut()));
    connect(m_actionCopy, SIGNAL(triggered()), m_textEdit, SLOT(copy()));
    // The paste command exists twice, once inside the drop-down menu and once as the button
    // itself. Both lead to the same editor slot and are enabled together.
    connect(m_actionPaste1, SIGNAL(triggered()), m_textEdit, SLOT(paste()));
    connect(m_actionPaste2, SIGNAL(triggered()), m_textEdit, SLOT(paste()));
    connect(m_textEdit, SIGNAL(copyAvailable(bool)), m_actionCut, SLOT(setEnabled(bool)));
    connect(m_textEdit, SIGNAL(copyAvailable(bool)), m_actionCopy, SLOT(setEnabled(bool)));
    connect(QGuiApplication::clipboard(), SIGNAL(dataChanged()), this, SLOT(clipboardDataChanged()));
    connect(m_textEdit, SIGNAL(selectionChanged()), this, SLOT(selectionChanged()));

    // Gives fullScreen() a valid state to return to even before the first switch to full screen
    // has stored one.
    m_savedWindowState = windowState();
    QString initialFile = QLatin1String(startDocument);
    const QStringList arguments = QCoreApplication::arguments();
    // The first argument is the program itself, so a size of 2 means exactly one file was named.
    // With none, or with several, the start document is opened.
    if (arguments.size() == 2)
        initialFile = arguments.at(1);
    DemoRibbonWindow::resizeAndCenter(this, 3);
    ribbonBar()->customizeManager()->setDefaultState();
    setupCustomization();
    readSettings();
    // loadDocument() fails before it touches the editor, so the document is still unmodified here
    // and fileNew() starts an empty one without asking about changes.
    if (!loadDocument(initialFile))
        fileNew();
}

MainWindow::~MainWindow()
{
    // Runs first, while the ribbon, the window and the editor still exist in full.
    writeSettings();
    // The galleries point to the group until they go with the ribbon: let go of it first.
    for (const QPointer<RibbonGallery> &gallery : std::as_const(m_styleGalleries)) {
        // The galleries are held through QPointer, which turns null when a gallery has been
        // destroyed earlier, so the test skips those.
        if (gallery)
            gallery->setGalleryGroup(nullptr);
    }
    // The gallery group was created without a parent, so no other object deletes it and this
    // destructor has to.
    delete m_styleGalleryGroup;
    m_styleGalleryGroup = nullptr;
}

// Ribbon frame

void MainWindow::createActions()
{
    // Each of these actions is one object shared by the menu, the quick access bar and the
    // customize categories. Its shortcut, enabled state and slot are therefore set once and hold
    // wherever it is shown.
    m_actionFileNew = new QAction(DemoRibbonWindow::createIcon(0, false), tr("&New"), this);
    // With low priority, a tool button that would show its text beside the icon shows the icon
    // alone. The same is used for the other commands whose picture speaks for itself.
    m_actionFileNew->setPriority(QAction::LowPriority);
    m_actionFileNew->setShortcut(QKeySequence::New);
    m_actionFileNew->setToolTip(tr("New"));
    m_actionFileNew->setStatusTip(tr("Create a new document"));
    connect(m_actionFileNew, SIGNAL(triggered()), this, SLOT(fileNew()));

    m_actionOpenFile = new QAction(DemoRibbonWindow::createIcon(1, false), tr("&Open..."), this);
    m_actionOpenFile->setShortcut(QKeySequence::Open);
    m_actionOpenFile->setToolTip(tr("Open"));
    m_actionOpenFile->setStatusTip(tr("Open an existing document"));
    connect(m_actionOpenFile, SIGNAL(triggered()), this, SLOT(fileOpen()));

    m_actionSaveFile = new QAction(DemoRibbonWindow::createIcon(2, false), tr("&Save"), this);
    m_actionSaveFile->setShortcut(QKeySequence::Save);
    m_actionSaveFile->setToolTip(tr("Save"));
    m_actionSaveFile->setStatusTip(tr("Save the active document"));
    // Disabled until the document reports a change; the constructor connects the document's
    // modificationChanged() to this action.
    m_actionSaveFile->setEnabled(false);
    connect(m_actionSaveFile, SIGNAL(triggered()), this, SLOT(fileSave()));

    m_actionPrint = new QAction(DemoRibbonWindow::createIcon(9, false), tr("&Print..."), this);
    m_actionPrint->setPriority(QAction::LowPriority);
    m_actionPrint->setShortcut(QKeySequence::Print);
    m_actionPrint->setToolTip(
            tr("Select a printer, number of copies, and other printing options before printing"));
    connect(m_actionPrint, SIGNAL(triggered()), this, SLOT(filePrint()));

    m_actionPrintSetup = new QAction(QIcon(QStringLiteral(":/res/largePrintSetup.png")), tr("P&rint Setup"), this);
    m_actionPrintSetup->setToolTip(tr("Change the printer and printing options"));

    m_actionPrintPreview =
            new QAction(QIcon(QStringLiteral(":/res/largePrintPreview.png")), tr("Print Pre&view..."), this);
    m_actionPrintPreview->setToolTip(tr("Preview and make changes to pages before printing"));
    connect(m_actionPrintPreview, SIGNAL(triggered()), this, SLOT(filePrintPreview()));
}

void MainWindow::createSystemMenu()
{
    QIcon icon;
    icon.addPixmap(QPixmap(QStringLiteral(":/res/vorlinlogo32x32.png")));
    QAction *fileAction = ribbonBar()->addSystemButton(icon, tr("&File"));
    fileAction->setToolTip(tr("Click here to see everything you can do with your document"));
    // The system button's action carries the menu. If it is not of the ribbon's own menu type, the
    // entries below are not added, because the popup pages and bottom-bar buttons need that type.
    auto *menu = qobject_cast<RibbonSystemMenu *>(fileAction->menu());
    if (!menu)
        return;
    menu->addAction(m_actionFileNew);
    menu->addAction(m_actionOpenFile);
    menu->addAction(m_actionSaveFile);
    QAction *saveAs = menu->addAction(DemoRibbonWindow::createIcon(3, false), tr("Save &As..."));
    saveAs->setPriority(QAction::LowPriority);
    saveAs->setToolTip(tr("Save As"));
    saveAs->setStatusTip(tr("Save the active document with a new name"));
    connect(saveAs, SIGNAL(triggered()), this, SLOT(fileSaveAs()));
    menu->addSeparator();

    // The print entry is an action of its own with the same icon and text, because it carries the
    // popup page while m_actionPrint itself appears as a command inside that page.
    auto *printEntry = new QAction(m_actionPrint->icon(), m_actionPrint->text(), this);
    menu->addAction(printEntry);
    if (QWidget *page = menu->addPageSystemPopup(tr("Preview and print the document"), printEntry, true)) {
        page->addAction(m_actionPrint);
        page->addAction(m_actionPrintSetup);
        page->addAction(m_actionPrintPreview);
    }
    // Connects signal to signal: choosing the entry makes m_actionPrint emit triggered(), so
    // filePrint() runs through the one connection made in createActions().
    connect(printEntry, SIGNAL(triggered()), m_actionPrint, SIGNAL(triggered()));

    menu->addAction(QIcon(QStringLiteral(":/res/largePrepare.png")), tr("Pr&epare"));
    QAction *send = menu->addAction(QIcon(QStringLiteral(":/res/largeSend.png")), tr("Sen&d"));
    if (QWidget *page = menu->addPageSystemPopup(tr("Send a copy of the document to other people"), send, false)) {
        // The page is the parent of the two actions made for it, so they are deleted together with
        // it.
        auto *mail = new QAction(QIcon(QStringLiteral(":/res/largeMail.png")), tr("E-Mail"), page);
        mail->setToolTip(tr("Send the active document by e-mail"));
        page->addAction(mail);
        auto *fax = new QAction(QIcon(QStringLiteral(":/res/largeInternetfix.png")), tr("Intenet Fax"), page);
        fax->setToolTip(tr("Use an Internet fax service to fax the document"));
        page->addAction(fax);
    }
    menu->addSeparator();
    QAction *close = menu->addAction(DemoRibbonWindow::createIcon(5, false), tr("&Close"));
    close->setShortcut(QKeySequence(tr("Ctrl+C")));
    close->setStatusTip(tr("Exit"));
    close->setEnabled(false);

    // These go to the bar at the foot of the menu rather than into its list. Exit closes the
    // window through close(), so closeEvent() still gets to ask about unsaved changes.
    QAction *exitSample = menu->addPopupBarAction(tr("Exit Sample"));
    connect(exitSample, SIGNAL(triggered()), this, SLOT(close()));
    QAction *option = menu->addPopupBarAction(tr("Option"));
    option->setEnabled(false);
    menu->addPageRecentFile(tr("Recent Documents"));
}

void MainWindow::createQuickAccessBar()
{
    RibbonQuickAccessBar *bar = ribbonBar()->quickAccessBar();
    if (!bar)
        return;
    // The bar gets its actions in display order. New and Open are added and then switched off, so
    // they belong to the bar without taking up room in it.
    bar->addAction(autoSaveAction());
    bar->addAction(m_actionFileNew);
    bar->setActionVisible(m_actionFileNew, false);
    bar->addAction(m_actionOpenFile);
    bar->setActionVisible(m_actionOpenFile, false);
    bar->addAction(m_actionSaveFile);
    // Undo and redo are created by the bar and stored in members, with no slot yet. The
    // constructor connects them once the editor exists, so this method has to run before that
    // point.
    m_actionUndo = bar->addAction(DemoRibbonWindow::createIcon(7, false), tr("&Undo"));
    m_actionUndo->setShortcut(QKeySequence::Undo);
    m_actionRedo = bar->addAction(DemoRibbonWindow::createIcon(8, false), tr("&Redo"));
    m_actionRedo->setShortcut(QKeySequence::Redo);
    bar->addAction(m_actionPrint);
    bar->setVisible(true);
}

void MainWindow::createRibbon()
{
    RibbonBar *bar = ribbonBar();
    // Holds back the ribbon's updates while pages and groups are added. Every path must reach the
    // matching endUpdate(), so an early return must not be put between the two.
    bar->beginUpdate();
    // The framework already connects the bar's context menu to the slot; a second connection
    // would run it twice per right click.
    bar->setFrameThemeEnabled(true);

    m_pageHome = bar->addPage(tr("&Home"));
    // The groups appear in the order of these calls. This page and the Insert page are handed over
    // whole and each helper adds its own group, while the helpers of the later pages receive a
    // group that has already been made.
    createClipboardGroup(m_pageHome);
    createFontGroup(m_pageHome);
    createParagraphGroup(m_pageHome);
    createStylesGroup(m_pageHome);
    createEditingGroup(m_pageHome);

    m_pageInsert = bar->addPage(tr("&Insert"));
    createPagesGroup(m_pageInsert);
    createTablesGroup(m_pageInsert);
    createIllustrationsGroup(m_pageInsert);
    createLinksGroup(m_pageInsert);
    createHeaderFooterGroup(m_pageInsert);
    createTextGroup(m_pageInsert);
    createSymbolsGroup(m_pageInsert);

    m_pageLayout = bar->addPage(tr("&Page Layout"));
    createThemesGroup(m_pageLayout->addGroup(tr("Themes")));
    createPageSetupGroup(m_pageLayout->addGroup(tr("Page Setup")));
    createPageBackgroundGroup(m_pageLayout->addGroup(tr("Page Background")));
    createIndentSpacingGroup(m_pageLayout->addGroup(tr("Paragraph")));

    m_pageReferences = bar->addPage(tr("Reference&s"));
    createTableOfContentsGroup(m_pageReferences->addGroup(tr("Table of Contents")));
    createFootnotesGroup(m_pageReferences->addGroup(tr("&Footnotes")));
    createCaptionsGroup(m_pageReferences->addGroup(tr("Captions")));
    createIndexGroup(m_pageReferences->addGroup(tr("Index")));

    m_pageView = bar->addPage(tr("View"));
    createDocumentViewsGroup(m_pageView->addGroup(tr("Document Views")));
    createShowHideGroup(m_pageView->addGroup(tr("Show/Hide")));
    createZoomGroup(m_pageView->addGroup(tr("Zoom")));

    // A contextual page: it is built hidden, and selectionChanged() shows it while the cursor's
    // format is that of a picture.
    m_pagePictureFormat = bar->addPage(tr("Picture Format"));
    m_pagePictureFormat->setContextTitle(tr("Picture Tools"));
    m_pagePictureFormat->setContextColor(ContextColor(3));
    m_pagePictureFormat->setVisible(false);
    bar->endUpdate();
}

void MainWindow::createStatusBar()
{
    auto *bar = new RibbonStatusBar();
    setStatusBar(bar);
    // Fixed sample texts, each passed through tr() when it is added. The loop's limit of 5 has to
    // follow the number of entries here.
    const char *const items[] = {"Page 1 of 1", "Words: 1", "English (U.S.)", "Track Changes: Off", "Insert"};
    for (int i = 0; i < 5; ++i) {
        // Separators go between the entries only, so five entries get four separators.
        if (i > 0)
            bar->addSeparator();
        bar->addAction(tr(items[i]));
    }
    auto *views = new RibbonStatusBarGroup;
    // These are the same action objects as on the View page, so a check mark set in one place
    // shows in the other. They are made by createDocumentViewsGroup(), which is why the status bar
    // is built after the ribbon.
    views->addActions({m_actionPrintLayout, m_actionFullScreen, m_actionWebLayout, m_actionOutline, m_actionDraft});
    bar->addPermanentWidget(views, 0);

    m_zoomPercentage = new QToolButton(bar);
    m_zoomPercentage->setText(tr("100%"));
    m_zoomPercentage->setAutoRaise(true);
    m_zoomPercentage->setToolTip(tr("Zoom level. Click to open the Zoom dialog box."));
    bar->addPermanentWidget(m_zoomPercentage, 0);
    // Room for four digits and the percent sign is reserved at once. The slider's values run from
    // 0 to 200, so the label changes without the button growing and pushing its neighbours.
    m_zoomPercentage->setMinimumWidth(QFontMetrics(bar->font()).boundingRect(QStringLiteral("0000%")).width());

    auto *slider = new RibbonSliderPane();
    slider->setScrollButtons(true);
    slider->setRange(0, 200);
    slider->setMaximumWidth(130);
    slider->setSingleStep(10);
    // The position is set before the signal is connected, so zoomSliderScroll() does not run here.
    // The "100%" above was written by hand and has to match this value.
    slider->setSliderPosition(100);
    bar->addPermanentWidget(slider, 1);
    connect(slider, SIGNAL(valueChanged(int)), this, SLOT(zoomSliderScroll(int)));
}

void MainWindow::createDockWindows()
{
    auto *dock = new QDockWidget(tr("Styles"), this);
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    auto *content = new QWidget;
    // Passing the widget to the constructor installs the layout on it at once. A dock widget
    // expects the layout to be in place before setWidget() is called, as it is here.
    auto *layout = new QVBoxLayout(content);
    auto *listHolder = new QWidget;
    auto *listLayout = new QVBoxLayout(listHolder);
    auto *list = new QListWidget;
    // The list is filled with sample entries, "Item 1" to "Item 10".
    for (int i = 1; i <= 10; ++i)
        list->addItem(QObject::tr("Item %1").arg(i));
    listLayout->addWidget(list);
    layout->addWidget(listHolder);
    auto *preview = new QGroupBox(tr("Preview"));
    auto *previewLayout = new QVBoxLayout(preview);
    auto *showPreview = new QCheckBox(tr("Show Preview"));
    showPreview->setEnabled(false);
    previewLayout->addWidget(showPreview);
    previewLayout->addWidget(new QCheckBox(tr("Disable Linked Styles")));
    layout->addWidget(preview);
    dock->setWidget(content);
    // The dock becomes part of the window here, on the left; it may still be dragged to any side
    // because all areas are allowed.
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    resizeDocks({dock}, {120}, Qt::Vertical);
}

// Home page

void MainWindow::createClipboardGroup(RibbonPage *page)
{
    RibbonGroup *group = page->addGroup(DemoRibbonWindow::createIcon(4, false), tr("Clipboard"));
    group->setOptionButtonVisible(true);
    // The small button in the corner of the group has an action too. Its text, icon and tips are
    // set here, and its trigger opens the group's dialog.
    QAction *option = group->optionButtonAction();
    option->setText(tr("Clipboard"));
    option->setIcon(QIcon(QStringLiteral(":/res/clipboardToolTip.png")));
    option->setToolTip(tr("Show the Office clipboard Task Pane"));
    option->setStatusTip(tr("Show the Office clipboard Task Pane"));
    connect(option, SIGNAL(triggered()), this, SLOT(optionClipboard()));

    // The menu belongs to the ribbon bar, so it lives as long as the button that opens it.
    auto *pasteMenu = new QMenu(ribbonBar());
    m_actionPaste1 = pasteMenu->addAction(DemoRibbonWindow::createIcon(4, false), tr("Paste"));
    m_actionPaste1->setPriority(QAction::LowPriority);
    m_actionPaste1->setShortcut(QKeySequence::Paste);
    pasteMenu->addAction(tr("Paste Special"));

    m_actionPaste2 = group->addAction(DemoRibbonWindow::createIcon(4, false), tr("&Paste"),
                                      Qt::ToolButtonTextUnderIcon, pasteMenu, QToolButton::MenuButtonPopup);
    m_actionPaste2->setPriority(QAction::LowPriority);
    m_actionPaste2->setShortcut(QKeySequence::Paste);
    m_actionPaste2->setToolTip(tr("Insert Clipboard contents"));
    if (RibbonControl *control = group->controlByAction(m_actionPaste2)) {
        // The paste button keeps its large picture at the large, medium and small group sizes, so
        // it stays prominent while the other commands of the group are small.
        control->sizeDefinition(GS::GroupLarge)->setImageSize(GS::ImageLarge);
        control->sizeDefinition(GS::GroupLarge)->setWordWrap(false);
        control->sizeDefinition(GS::GroupMedium)->setImageSize(GS::ImageLarge);
        control->sizeDefinition(GS::GroupSmall)->setImageSize(GS::ImageLarge);
    }
    const auto small = [group](const char *icon, const QString &text) {
        QAction *action = group->addAction(QIcon(QLatin1String(icon)), text, Qt::ToolButtonTextBesideIcon, nullptr,
                                           QToolButton::MenuButtonPopup);
        return action;
    };
    m_actionCut = small(":/res/smallcut.png", tr("&Cut"));
    m_actionCut->setShortcut(QKeySequence::Cut);
    m_actionCut->setToolTip(tr("Cut the selection and put it on the Clipboard"));
    m_actionCopy = small(":/res/smallcopy.png", tr("&Copy"));
    m_actionCopy->setShortcut(QKeySequence::Copy);
    // Cut and copy leave the simplified ribbon's row and appear in its overflow instead. The
    // format command below stays in the row, but without its label.
    for (QAction *action : {m_actionCut, m_actionCopy}) {
        if (RibbonControl *control = group->controlByAction(action)) {
            control->sizeDefinition(GS::GroupPopup)->setImageSize(GS::ImageSmall);
            control->sizeDefinition(GS::GroupSimplified)->setVisible(false);
            control->sizeDefinition(GS::GroupSimplifiedOverflow)->setVisible(true);
        }
    }
    m_actionFormatPointer = small(":/res/smallformatpainter.png", tr("F&ormat Pointer"));
    if (RibbonControl *control = group->controlByAction(m_actionFormatPointer)) {
        control->sizeDefinition(GS::GroupPopup)->setImageSize(GS::ImageSmall);
        control->sizeDefinition(GS::GroupSimplified)->setImageSize(GS::ImageSmall);
        control->sizeDefinition(GS::GroupSimplified)->setLabelVisible(false);
    }
    // The clipboard may already hold text when the program starts, and no signal reports that.
    // Later changes arrive through clipboardDataChanged().
    m_actionPaste1->setEnabled(clipboardHasText());
    m_actionPaste2->setEnabled(clipboardHasText());
}

void MainWindow::createFontGroup(RibbonPage *page)
{
    RibbonGroup *group = page->addGroup(QIcon(QStringLiteral(":/res/smallfontgrow.png")), tr("Font"));
    group->setOptionButtonVisible(true);
    QAction *option = group->optionButtonAction();
    option->setText(tr("F&ont"));
    option->setIcon(QIcon(QStringLiteral(":/res/fontToolTip.png")));
    option->setToolTip(tr("Show the Font dialog box"));
    option->setStatusTip(tr("Show the Font dialog box"));
    connect(option, SIGNAL(triggered()), this, SLOT(optionFont()));

    // All font controls sit in one tool bar control, which is filled first and handed to the group
    // as a single control at the end of the method.
    auto *toolBar = new RibbonToolBarControl(group);
    m_comboFont = new QFontComboBox();
    toolBar->addWidget(m_comboFont);
    // textActivated() is emitted only when the user picks an entry, not when code sets the index.
    // That lets updateFontControls() move both combo boxes to show the cursor's font without the
    // change being applied back to the text.
    connect(m_comboFont, SIGNAL(textActivated(QString)), this, SLOT(textFamily(QString)));
    m_comboSize = new QComboBox();
    m_comboSize->setObjectName(QStringLiteral("m_comboSize"));
    toolBar->addWidget(m_comboSize);
    connect(m_comboSize, SIGNAL(textActivated(QString)), this, SLOT(textSize(QString)));

    toolBar->addAction(QIcon(QStringLiteral(":/res/smallfontgrow.png")), tr("Grow Font"));
    toolBar->addAction(QIcon(QStringLiteral(":/res/smallfontshrink.png")), tr("Shrink Font"));
    toolBar->addSeparator();
    toolBar->addAction(QIcon(QStringLiteral(":/res/smallfontclear.png")), tr("&Clear Formatting"));
    toolBar->addSeparator();

    m_actionTextBold = toolBar->addAction(QIcon(QStringLiteral(":/res/smalltextbold.png")), tr("&Bold"));
    m_actionTextBold->setShortcut(Qt::CTRL | Qt::Key_B);
    m_actionTextBold->setPriority(QAction::LowPriority);
    QFont bold;
    bold.setBold(true);
    m_actionTextBold->setFont(bold);
    m_actionTextBold->setCheckable(true);
    // triggered() reports a user's click or shortcut but not setChecked(), so updateFontControls()
    // can set the check mark without formatting text. The slot reads the new state, because a
    // checkable action has already flipped when it emits.
    connect(m_actionTextBold, SIGNAL(triggered()), this, SLOT(textBold()));

    m_actionTextItalic = toolBar->addAction(QIcon(QStringLiteral(":/res/smalltextitalic.png")), tr("&Italic"));
    m_actionTextItalic->setPriority(QAction::LowPriority);
    m_actionTextItalic->setShortcut(Qt::CTRL | Qt::Key_I);
    QFont italic;
    italic.setItalic(true);
    m_actionTextItalic->setFont(italic);
    m_actionTextItalic->setCheckable(true);
    connect(m_actionTextItalic, SIGNAL(triggered()), this, SLOT(textItalic()));

    m_actionTextUnderline = toolBar->addAction(QIcon(QStringLiteral(":/res/smalltextunder.png")), tr("&Underline"));
    m_actionTextUnderline->setShortcut(Qt::CTRL | Qt::Key_U);
    m_actionTextUnderline->setPriority(QAction::LowPriority);
    QFont underline;
    underline.setUnderline(true);
    m_actionTextUnderline->setFont(underline);
    m_actionTextUnderline->setCheckable(true);
    connect(m_actionTextUnderline, SIGNAL(triggered()), this, SLOT(textUnderline()));

    toolBar->addAction(QIcon(QStringLiteral(":/res/smallstrikethrough.png")), tr("Strikethrough"))->setEnabled(false);
    toolBar->addSeparator();
    toolBar->addAction(QIcon(QStringLiteral(":/res/smallsubscript.png")), tr("Subscript"))->setEnabled(false);
    toolBar->addAction(QIcon(QStringLiteral(":/res/smallsuperscript.png")), tr("Superscript"))->setEnabled(false);
    toolBar->addAction(QIcon(QStringLiteral(":/res/smallchangecase.png")), tr("Change Case"))->setEnabled(false);
    toolBar->addSeparator();

    auto *highlight = new PopupColorButton();
    QAction *highlightAction =
            toolBar->addWidget(QIcon(QStringLiteral(":/res/smallcolor.png")), tr("Highlight Color"), highlight);
    // The button takes over the action that the tool bar made for it, so disabling that action
    // below disables the button too.
    highlight->setDefaultAction(highlightAction);
    highlightAction->setEnabled(false);

    m_colorButton = new PopupColorButton();
    m_actionTextColor = toolBar->addWidget(QIcon(QStringLiteral(":/res/smallcolor.png")), tr("Color"), m_colorButton);
    m_colorButton->setDefaultAction(m_actionTextColor);
    // Two ways lead to the text: picking a color in the popup sends the new color, while clicking
    // the button's face sends only triggered(), and setColorText() then applies the color the
    // button holds already.
    connect(m_colorButton, SIGNAL(colorChanged(const QColor &)), this, SLOT(textColor(const QColor &)));
    connect(m_actionTextColor, SIGNAL(triggered()), this, SLOT(setColorText()));

    const QList<int> sizes = QFontDatabase::standardSizes();
    // The sizes are stored as plain text, and both the line below and updateFontControls() find an
    // entry by comparing that text exactly.
    for (int size : sizes)
        m_comboSize->addItem(QString::number(size));
    // An application font whose size is not in the list, or one set in pixels (its point size is
    // -1), gives index -1 and the box starts without a selection.
    m_comboSize->setCurrentIndex(
            m_comboSize->findText(QString::number(QApplication::font().pointSize()), Qt::MatchExactly | Qt::MatchCaseSensitive));
    group->addControl(toolBar);
}

void MainWindow::createParagraphGroup(RibbonPage *page)
{
    RibbonGroup *group = page->addGroup(QIcon(QStringLiteral(":/res/smallcenter.png")), tr("&Paragraph"));
    group->setOptionButtonVisible(true);
    QAction *option = group->optionButtonAction();
    option->setText(tr("Paragraph"));
    option->setIcon(QIcon(QStringLiteral(":/res/paragraphToolTip.png")));
    option->setToolTip(tr("Show the Paragraph dialog box"));
    option->setStatusTip(tr("Show the Paragraph dialog box"));
    connect(option, SIGNAL(triggered()), this, SLOT(optionParagraph()));

    auto *toolBar = new RibbonToolBarControl(group);
    // Each of these buttons opens its menu wherever it is clicked, since it has no action of its
    // own to run. The window owns the menus.
    const auto instantMenu = [toolBar, this](const char *icon, const QString &text) {
        toolBar->addAction(QIcon(QLatin1String(icon)), text, Qt::ToolButtonIconOnly, new QMenu(this),
                           QToolButton::InstantPopup);
    };
    const auto iconOnly = [toolBar](const char *icon, const QString &text) {
        return toolBar->addAction(QIcon(QLatin1String(icon)), text, Qt::ToolButtonIconOnly, nullptr,
                                  QToolButton::MenuButtonPopup);
    };
    instantMenu(":/res/smallbullets.png", tr("Bullets"));
    instantMenu(":/res/smallnumbering.png", tr("Numbering"));
    instantMenu(":/res/smallmultilevellist.png", tr("Multilevel List"));
    toolBar->addSeparator();
    iconOnly(":/res/smalldecreaseindent.png", tr("Decrease Indent"));
    iconOnly(":/res/smallincreaseindent.png", tr("Increase Indent"));
    toolBar->addSeparator();
    iconOnly(":/res/smallsort.png", tr("Sort"));
    toolBar->addSeparator();
    QAction *marks = iconOnly(":/res/smallshow_hide_marks.png", tr("Show/Hide Marks"));
    // The command runs the same way at every click: showHideMarks() reads the current state from
    // the document, so the action keeps no check mark.
    marks->setCheckable(false);
    connect(marks, SIGNAL(triggered()), this, SLOT(showHideMarks()));
    toolBar->addSeparator();

    // An action group is exclusive by default, so checking one alignment unchecks the other three.
    // cursorPositionChanged() relies on this and only ever checks one. The group also gathers the
    // four triggers into a single slot that receives the action.
    auto *alignGroup = new QActionGroup(this);
    connect(alignGroup, SIGNAL(triggered(QAction*)), this, SLOT(textAlign(QAction*)));
    m_actionAlignLeft = iconOnly(":/res/smallalignleft.png", tr("Align Left"));
    m_actionAlignLeft->setActionGroup(alignGroup);
    m_actionAlignCenter = iconOnly(":/res/smallcenter.png", tr("Center"));
    m_actionAlignCenter->setActionGroup(alignGroup);
    m_actionAlignRight = iconOnly(":/res/smallalignright.png", tr("Align Right"));
    m_actionAlignRight->setActionGroup(alignGroup);
    m_actionAlignJustify = iconOnly(":/res/smalljustify.png", tr("Justify"));
    m_actionAlignJustify->setActionGroup(alignGroup);
    // The shortcuts are matched to the actions by position: left, center, right, justify get L, E,
    // R, J. Reordering one list without the other would swap the keys.
    const QKeySequence keys[] = {Qt::CTRL | Qt::Key_L, Qt::CTRL | Qt::Key_E, Qt::CTRL | Qt::Key_R, Qt::CTRL | Qt::Key_J};
    int k = 0;
    for (QAction *action : {m_actionAlignLeft, m_actionAlignCenter, m_actionAlignRight, m_actionAlignJustify}) {
        action->setShortcut(keys[k++]);
        action->setCheckable(true);
        action->setPriority(QAction::LowPriority);
    }
    toolBar->addSeparator();

    auto *spacing = new QMenu(ribbonBar());
    for (const char *value : {"1.0", "1.15", "1.5", "2.0", "2.5", "3.0"}) {
        auto *action = new QAction(QLatin1String(value), this);
        action->setCheckable(true);
        // qstrcmp() returns 0 for equal strings, so only the "1.0" entry starts out checked.
        action->setChecked(qstrcmp(value, "1.0") == 0);
        spacing->addAction(action);
    }
    toolBar->addMenu(QIcon(QStringLiteral(":/res/smalllinespacing.png")), tr("Line spacing"), spacing,
                     QToolButton::InstantPopup);
    toolBar->addSeparator();
    instantMenu(":/res/smallshading.png", tr("Shading"));
    toolBar->addSeparator();
    instantMenu(":/res/smallnoborder.png", tr("No Border"));
    group->addControl(toolBar);
}

void MainWindow::createStylesGroup(RibbonPage *page)
{
    RibbonGroup *group = page->addGroup(QIcon(QStringLiteral(":/res/smallcenter.png")), tr("&Styles"));
    auto *control = new RibbonGalleryControl();
    // A maximum of 0 means no maximum is set, and the library's own value stays. Only the
    // simplified overflow size makes use of this.
    const auto items = [control](GS::GroupSize size, int minimum, int maximum) {
        control->sizeDefinition(size)->setMinimumItemCount(minimum);
        if (maximum > 0)
            control->sizeDefinition(size)->setMaximumItemCount(maximum);
    };
    // At the large size the gallery asks for exactly the 16 items that are created below. Medium
    // lets it vary between 4 and 15, and the small size fixes it at 3.
    items(GS::GroupLarge, 16, 16);
    items(GS::GroupMedium, 4, 15);
    items(GS::GroupSmall, 3, 3);
    items(GS::GroupPopup, 4, 4);
    items(GS::GroupSimplified, 1, 4);
    items(GS::GroupSimplifiedOverflow, 1, 0);
    group->addControl(control);

    // One set of items serves two galleries, the one in the ribbon and the one in its popup, so a
    // style added here shows up in both.
    m_styleGalleryGroup = new RibbonGalleryGroup();
    m_styleGalleryGroup->setSize(QSize(72, 56));
    const QPixmap strip(QStringLiteral(":/res/galleryStyles.png"));
    // The captions count from 1 while the position handed over with the picture strip counts from
    // 0, so "Style, 1" goes with position 0 and "Style, 16" with 15.
    for (int i = 1; i <= 16; ++i) {
        if (RibbonGalleryItem *item = m_styleGalleryGroup->addItemFromMap(QString(), i - 1, strip, QSize(64, 48), QColor())) {
            item->setCaption(QObject::tr("Style, %1").arg(i));
            item->setToolTip(QObject::tr("Style, %1").arg(i));
        }
    }
    RibbonGallery *gallery = control->widget();
    gallery->setLabelsVisible(false);
    gallery->setBorderVisible(true);
    // One row in the ribbon itself; the popup gallery has an expanding size policy and no row
    // count.
    gallery->setRowCount(1);
    gallery->setGalleryGroup(m_styleGalleryGroup);
    gallery->setCheckedIndex(0);

    auto *popupGallery = new RibbonGallery();
    popupGallery->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    popupGallery->setGalleryGroup(m_styleGalleryGroup);
    popupGallery->setCheckedIndex(0);
    auto *popup = new OfficePopupMenu(this);
    popup->addWidget(popupGallery);
    popup->addSeparator();
    popup->addAction(tr("&Save Style"));
    popup->addAction(tr("&Apply Style"));
    if (QAction *more = gallery->setPopupMenu(popup))
        more->setText(tr("&Styles"));
    // Remembered so that the destructor can detach the gallery group from both before it deletes
    // the group.
    m_styleGalleries = {gallery, popupGallery};
}

void MainWindow::createEditingGroup(RibbonPage *page)
{
    RibbonGroup *group = page->addGroup(QIcon(QStringLiteral(":/res/smallfind.png")), tr("Editing"));
    auto *find = new QAction(QIcon(QStringLiteral(":/res/smallfind.png")), tr("Find"), this);
    find->setShortcut(Qt::CTRL | Qt::Key_F);
    find->setStatusTip(tr("Find the specified text"));
    auto *goTo = new QAction(QIcon(QStringLiteral(":/res/smallgoto.png")), tr("Go To"), this);
    goTo->setStatusTip(tr("Navigate to a specific page, line, numer, footnote, comment, or other object"));
    goTo->setEnabled(false);
    auto *findMenu = new QMenu(ribbonBar());
    findMenu->addAction(find);
    findMenu->addAction(goTo);
    // Keeps the small picture and the text at the three regular group sizes, so these commands do
    // not shrink to bare icons. It finds the control through the action, so it has to be called
    // after the action has been added to the group.
    const auto labelled = [group](QAction *action) {
        if (RibbonControl *control = group->controlByAction(action)) {
            for (GS::GroupSize size : {GS::GroupLarge, GS::GroupMedium, GS::GroupSmall}) {
                control->sizeDefinition(size)->setImageSize(GS::ImageSmall);
                control->sizeDefinition(size)->setLabelVisible(true);
            }
        }
    };
    // The find action is both the face of the split button and the first entry of its menu.
    group->addAction(find, Qt::ToolButtonTextBesideIcon, findMenu, QToolButton::MenuButtonPopup);
    labelled(find);
    QAction *replace = group->addAction(QIcon(QStringLiteral(":/res/smallreplace.png")), tr("Replace"),
                                        Qt::ToolButtonTextBesideIcon, nullptr, QToolButton::MenuButtonPopup);
    replace->setShortcut(Qt::CTRL | Qt::Key_H);
    replace->setStatusTip(tr("Replace specific text with different text"));
    replace->setEnabled(false);
    labelled(replace);
    QMenu *select = group->addMenu(QIcon(QStringLiteral(":/res/smallselect.png")), tr("Select"),
                                   Qt::ToolButtonTextBesideIcon);
    // A button made from a menu has no action passed in by the caller; the menu's own action
    // identifies it.
    labelled(select->menuAction());
    m_actionSelectAll = new QAction(tr("Select All"), this);
    m_actionSelectAll->setShortcut(Qt::CTRL | Qt::Key_A);
    m_actionSelectAll->setStatusTip(tr("Select the entire document"));
    connect(m_actionSelectAll, SIGNAL(triggered()), this, SLOT(selectAll()));
    select->addAction(m_actionSelectAll);
    auto *objects = new QAction(tr("Select Objects"), this);
    objects->setEnabled(false);
    select->addAction(objects);
    auto *multiple = new QAction(tr("Select Multiple Objects"), this);
    multiple->setEnabled(false);
    select->addAction(multiple);
}

// Customization: the command categories the customize dialog offers.

void MainWindow::setupCustomization()
{
    // The pages, groups and actions named below have to exist by now, which is why the constructor
    // calls this after all the creation steps.
    RibbonCustomizeManager *manager = ribbonBar()->customizeManager();
    manager->addAllActionsCategory(categoryAllCommands);
    for (QAction *action : {m_actionFileNew, m_actionOpenFile, m_actionSaveFile, m_actionPrint, m_actionPrintPreview,
                            m_actionCut}) {
        if (action)
            manager->addToCategory(categoryPopularCommands, action);
    }
    // The pages whose groups are offered as categories of their own. The same list drives three
    // places below, so a page added here appears in the page categories, among the main pages and
    // in the quick access bar's choice.
    const QList<RibbonPage *> pages = {m_pageHome, m_pageLayout, m_pageReferences, m_pageView};
    for (RibbonPage *page : pages) {
        // Each page's title names its category, and every group of the page is entered in it. The
        // quick access page further down asks for the category by the same title.
        for (int i = 0; i < page->groupCount(); ++i)
            manager->addToCategory(page->title(), page->group(i));
    }
    for (RibbonPage *page : pages)
        manager->addToCategory(categoryMainPages, page);

    // Found by type, so pages placed in front of the standard two do not shift them.
    RibbonCustomizeDialog *dialog = ribbonBar()->customizeDialog();
    // Put in front before the loop below counts the pages. That does no harm there, as the new
    // page matches neither of the two casts.
    if (dialog)
        dialog->insertPage(0, new RibbonPopularPage(this));
    // Without a dialog the condition fails at the first test, so the loop body is not entered and
    // the categories stay filled in the manager alone.
    for (int i = 0; dialog && i < dialog->pageCount(); ++i) {
        QWidget *page = dialog->pageByIndex(i);
        if (auto *quickAccess = qobject_cast<RibbonQuickAccessBarCustomizePage *>(page)) {
            quickAccess->addCustomCategory(categoryPopularCommands);
            quickAccess->addCustomCategory(categoryAllCommands);
            quickAccess->addSeparatorCategory(QString());
            for (RibbonPage *ribbonPage : pages)
                quickAccess->addCustomCategory(ribbonPage->title());
        } else if (auto *ribbon = qobject_cast<RibbonBarCustomizePage *>(page)) {
            for (const QString &category : {categoryPopularCommands, categoryAllCommands, categoryMainPages})
                ribbon->addCustomCategory(category);
        }
    }
}

// Insert page: nothing here is wired; it shows how buttons and menu buttons reduce.

void MainWindow::createPagesGroup(RibbonPage *page)
{
    RibbonGroup *group = page->addGroup(QIcon(QStringLiteral(":/res/pagesgroup16x16.png")), tr("Pages"));
    // Four settings describe how a button shrinks: large picture in a large group, small picture
    // with label in a medium or small one, and the large picture again when the group has
    // collapsed to a popup. The list refers to an array that lives only as long as this variable,
    // so it must not be returned or stored.
    const auto sizes = {L1, S2Label, S4Label, L8};
    applySizes(group, addMenuButton(group, sizedPictures("coverpage"), tr("Cover Page")), sizes);
    applySizes(group, addButton(group, sizedPictures("blankpage"), tr("Blank Page"), Qt::ToolButtonTextBesideIcon), sizes);
    applySizes(group, addButton(group, sizedPictures("pagebreak"), tr("Page Break"), Qt::ToolButtonTextBesideIcon), sizes);
}

void MainWindow::createTablesGroup(RibbonPage *page)
{
    RibbonGroup *group = page->addGroup(QIcon(QStringLiteral(":/res/tablegroup16x16.png")), tr("Tables"));
    group->setControlsAlignment(Qt::AlignHCenter);
    // No popup setting is passed, so at that group size the library decides.
    applySizes(group, addMenuButton(group, sizedPictures("table"), tr("Table")), {L1, L2, L4});
}

void MainWindow::createIllustrationsGroup(RibbonPage *page)
{
    RibbonGroup *group =
            page->addGroup(QIcon(QStringLiteral(":/res/illustrationsgroup16x16.png")), tr("Illustrations"));
    // The first two buttons keep the large picture at every regular size, and the three after them
    // give way: small with a label in a medium group, then small with the label left to the
    // library.
    const auto allLarge = {L1, L2, L4, L8};
    applySizes(group, addButton(group, sizedPictures("picture"), tr("Picture"), Qt::ToolButtonTextBesideIcon), allLarge);
    applySizes(group, addButton(group, sizedPictures("clipart"), tr("Clip Art"), Qt::ToolButtonTextBesideIcon), allLarge);
    const auto reducing = {L1, S2Label, S4, L8};
    applySizes(group, addMenuButton(group, sizedPictures("shapes"), tr("Shapes")), reducing);
    applySizes(group, addButton(group, sizedPictures("smartart"), tr("Smart Art"), Qt::ToolButtonTextBesideIcon), reducing);
    applySizes(group, addButton(group, sizedPictures("chart"), tr("Chart"), Qt::ToolButtonTextBesideIcon), reducing);
}

void MainWindow::createLinksGroup(RibbonPage *page)
{
    RibbonGroup *group = page->addGroup(QIcon(QStringLiteral(":/res/linkgroup16x16.png")), tr("Links"));
    const auto sizes = {L1, S2Label, S4Label, L8};
    applySizes(group, addButton(group, sizedPictures("hyperlink"), tr("Hyperlink"), Qt::ToolButtonTextBesideIcon), sizes);
    applySizes(group, addButton(group, sizedPictures("bookmark"), tr("Bookmark"), Qt::ToolButtonTextBesideIcon), sizes);
    applySizes(group, addButton(group, sizedPictures("crossref"), tr("Cross-reference"), Qt::ToolButtonTextBesideIcon),
               sizes);
}

void MainWindow::createHeaderFooterGroup(RibbonPage *page)
{
    RibbonGroup *group =
            page->addGroup(QIcon(QStringLiteral(":/res/headerfootergroup16x16.png")), tr("Header/Footer"));
    // Only the large and medium sizes are described; at the smaller ones these buttons follow the
    // library.
    const auto sizes = {L1, S2Label};
    applySizes(group, addMenuButton(group, sizedPictures("header"), tr("Header")), sizes);
    applySizes(group, addMenuButton(group, sizedPictures("footer"), tr("Footer")), sizes);
    applySizes(group, addMenuButton(group, sizedPictures("pagenumber"), tr("Page Number")), sizes);
}

void MainWindow::createTextGroup(RibbonPage *page)
{
    RibbonGroup *group = page->addGroup(QIcon(QStringLiteral(":/res/textgroup16x16.png")), tr("Text"));
    applySizes(group, addMenuButton(group, sizedPictures("textbox"), tr("Text Box")), {L1, L2, L4, L8});
    const auto reducing = {L1, S2Label, S4Label, L8};
    applySizes(group, addMenuButton(group, sizedPictures("quickparts"), tr("Quick Parts")), reducing);
    applySizes(group, addMenuButton(group, sizedPictures("wordart"), tr("WordArt")), reducing);
    applySizes(group, addMenuButton(group, sizedPictures("dropcap"), tr("Drop Cap")), reducing);
    // Only a small picture exists for these three, so they stay small in every size.
    const auto smallOnly = {S1, S2Label, S4, S8Label};
    applySizes(group, addMenuButton(group, sizedPictures("signatureline", false), tr("Signature line")), smallOnly);
    applySizes(group, addButton(group, sizedPictures("datatime", false), tr("Data / Time"), Qt::ToolButtonTextUnderIcon),
               smallOnly);
    applySizes(group, addMenuButton(group, sizedPictures("object", false), tr("Object")), smallOnly);
}

void MainWindow::createSymbolsGroup(RibbonPage *page)
{
    RibbonGroup *group = page->addGroup(QIcon(QStringLiteral(":/res/symbolsgroup16x16.png")), tr("Symbols"));
    const auto sizes = {L1, S2Label, S4Label, L8};
    applySizes(group, addButton(group, sizedPictures("equation"), tr("Equation"), Qt::ToolButtonTextBesideIcon), sizes);
    applySizes(group, addMenuButton(group, sizedPictures("symbol"), tr("Symbol")), sizes);
}

// Page Layout page: page setup commands and the ribbon's spin-box controls; nothing is wired.

void MainWindow::createThemesGroup(RibbonGroup *group)
{
    // Makes a split button with a menu of its own. The menu is parented to the ribbon bar, which
    // deletes it, because addButton() takes no ownership itself.
    const auto split = [group, this](const char *icon, const QString &text, Qt::ToolButtonStyle style) {
        return addButton(group, QIcon(QLatin1String(icon)), text, style, new QMenu(ribbonBar()));
    };
    applySizes(group, split(":/res/largeThemes.png", tr("Themes"), Qt::ToolButtonTextUnderIcon), {L1, L2, L4});
    split(":/res/smallcolors.png", tr("Colors"), Qt::ToolButtonTextBesideIcon)->setEnabled(false);
    split(":/res/smallfonts.png", tr("Fonts"), Qt::ToolButtonTextBesideIcon);
    split(":/res/smalleffects.png", tr("Effects"), Qt::ToolButtonTextBesideIcon);
}

void MainWindow::createPageSetupGroup(RibbonGroup *group)
{
    applySizes(group, addMenuButton(group, QIcon(QStringLiteral(":/res/largeMargins.png")), tr("Margins")), {L1, L2, L4});
    const auto reducing = {L1, S2Label, S4Label};
    applySizes(group, addMenuButton(group, sizedPictures("orientation"), tr("Orientation")), reducing);
    applySizes(group, addMenuButton(group, sizedPictures("size"), tr("Size")), reducing);
    applySizes(group, addMenuButton(group, sizedPictures("columns"), tr("Columns")), reducing);
    // These three have a small picture at every size: the library decides on the label in a large
    // group, it is shown in a medium one, and it is hidden in a small one.
    const auto smallMenu = [group](const char *icon, const QString &text) {
        applySizes(group, addMenuButton(group, QIcon(QLatin1String(icon)), text, Qt::ToolButtonTextBesideIcon),
                   {S1, S2Label, S4NoLabel});
    };
    smallMenu(":/res/smallBreaks.png", tr("Breaks"));
    smallMenu(":/res/smalllinenumbers.png", tr("Line Numbers"));
    smallMenu(":/res/smallhyphenation.png", tr("Hyphenation"));
}

void MainWindow::createPageBackgroundGroup(RibbonGroup *group)
{
    addMenuButton(group, sizedPictures("watermark"), tr("Watermark"));
    addMenuButton(group, sizedPictures("pagecolor"), tr("Page Color"));
    addButton(group, sizedPictures("pageborders"), tr("Page Borders"), Qt::ToolButtonTextUnderIcon);
}

void MainWindow::createIndentSpacingGroup(RibbonGroup *group)
{
    auto *indent = new RibbonLabelControl(tr("Indent"));
    group->addControl(indent);

    // One row per spin box. The caption and suffix are only marked for translation in the table;
    // the lookup happens in the loop, where tr() is called on them.
    struct SpinBoxSetting
    {
        const char *caption;
        const char *icon;
        double value;
        int decimals; // -1 keeps the spin box's default
        const char *suffix;
        double minimum;
        double maximum;
    };
    // The order of the rows is the order in the ribbon: two indents first, then the two spacings.
    const SpinBoxSetting settings[] = {
            {QT_TRANSLATE_NOOP("QObject", "Left:"), ":/res/smallleft.png", 0.3, 1, QT_TR_NOOP("\""), 0, 22},
            {QT_TRANSLATE_NOOP("QObject", "Right:"), ":/res/smallright.png", 0.3, 1, QT_TR_NOOP("\""), -11, 22},
            {QT_TRANSLATE_NOOP("QObject", "Before:"), ":/res/smallbefore.png", 0, -1, QT_TR_NOOP("pt"), 0, 10000},
            {QT_TRANSLATE_NOOP("QObject", "After:"), ":/res/smallafter.png", 3, -1, QT_TR_NOOP("pt"), 0, 10000},
    };
    // One width for all four, measured in the group's font so a wider font widens them together;
    // never narrower than the widest box needs, or "10000.00pt" would be clipped.
    int width = QFontMetrics(group->font()).horizontalAdvance(QLatin1Char('X')) * 12;
    // Collected so that the common width can be applied once the last box has been measured.
    QList<QDoubleSpinBox *> boxes;
    for (const SpinBoxSetting &setting : settings) {
        // The row that starts the spacing half is recognized by its picture name. Renaming that
        // picture in the table without changing it here would drop the separator and the "Spacing"
        // heading.
        if (qstrcmp(setting.icon, ":/res/smallbefore.png") == 0) {
            group->addSeparator();
            auto *spacing = new RibbonLabelControl(tr("Spacing"));
            group->addControl(spacing);
        }
        auto *control = new RibbonDoubleSpinBoxControl();
        // The control shows a widget rather than a plain button, so it gets a widget action to
        // carry its icon and caption. The window owns the action.
        auto *action = new QWidgetAction(this);
        action->setIcon(QIcon(QLatin1String(setting.icon)));
        action->setText(QObject::tr(setting.caption));
        control->setDefaultAction(action);
        group->addControl(control);
        QDoubleSpinBox *box = control->widget();
        // The value is set while the box still has its default range of 0 to 99.99, and all
        // starting values lie within it. A larger or negative start value would need its limits
        // set first, or it would be clamped.
        box->setValue(setting.value);
        if (setting.decimals >= 0)
            box->setDecimals(setting.decimals);
        box->setSuffix(tr(setting.suffix));
        box->setMinimum(setting.minimum);
        box->setMaximum(setting.maximum);
        // Measured only after the decimals, suffix and limits are set, because the size hint
        // depends on the longest text the box may show.
        width = qMax(width, box->sizeHint().width());
        boxes << box;
    }
    for (QDoubleSpinBox *box : boxes) {
        // Equal minimum and maximum fix the width, so the boxes line up whatever value they show.
        box->setMinimumWidth(width);
        box->setMaximumWidth(width);
    }
}

// References page: large and small buttons only; nothing is wired.

void MainWindow::createTableOfContentsGroup(RibbonGroup *group)
{
    auto *menu = new QMenu(ribbonBar());
    menu->addAction(tr("Item 1"));
    menu->addAction(tr("Item 2"));
    // The main command of the group keeps its large picture at the large, medium and small sizes.
    // The two buttons after it pass no settings and shrink as the library decides.
    applySizes(group,
               addButton(group, QIcon(QStringLiteral(":/res/largetablecontents.png")), tr("Table of Contents"),
                         Qt::ToolButtonTextUnderIcon, menu),
               {L1, L2, L4});
    addButton(group, QIcon(QStringLiteral(":/res/smalladdtext.png")), tr("Add Text"), Qt::ToolButtonTextBesideIcon);
    addButton(group, QIcon(QStringLiteral(":/res/smallupdatetable.png")), tr("Update Table"),
              Qt::ToolButtonTextBesideIcon);
}

void MainWindow::createFootnotesGroup(RibbonGroup *group)
{
    applySizes(group,
               addButton(group, QIcon(QStringLiteral(":/res/largeInsertFootnote.png")), tr("Insert Footnote"),
                         Qt::ToolButtonTextUnderIcon),
               {L1, L2, L4});
    addButton(group, QIcon(QStringLiteral(":/res/smallinsertendnote.png")), tr("&Insert Endnote"),
              Qt::ToolButtonTextBesideIcon);
    // This is the only button in the group with a drop-down; the ribbon bar owns its menu.
    addButton(group, QIcon(QStringLiteral(":/res/smallnextfootnote.png")), tr("Next Footnote"),
              Qt::ToolButtonTextBesideIcon, new QMenu(ribbonBar()));
    addButton(group, QIcon(QStringLiteral(":/res/smallshownotes.png")), tr("Show Notes"), Qt::ToolButtonTextBesideIcon)
            ->setEnabled(false);
}

void MainWindow::createCaptionsGroup(RibbonGroup *group)
{
    applySizes(group,
               addButton(group, QIcon(QStringLiteral(":/res/largeInsertCaption.png")), tr("Insert Caption"),
                         Qt::ToolButtonTextUnderIcon),
               {L1, L2, L4});
    addButton(group, QIcon(QStringLiteral(":/res/smallinserttablefigures.png")), tr("Insert Table of Figures"),
              Qt::ToolButtonTextBesideIcon);
    // The same text as the contents' Update Table: named with the ID the customize state keeps for
    // it, so that the ID is not derived from the text a second time.
    addButton(group, QIcon(QStringLiteral(":/res/smallupdatetable.png")), tr("Update Table"),
              Qt::ToolButtonTextBesideIcon)
            ->setObjectName(QStringLiteral("Update_Table_1"));
    addButton(group, QIcon(QStringLiteral(":/res/smallcrossreference.png")), tr("Cross-reference"),
              Qt::ToolButtonTextBesideIcon)
            ->setEnabled(false);
}

void MainWindow::createIndexGroup(RibbonGroup *group)
{
    applySizes(group,
               addButton(group, QIcon(QStringLiteral(":/res/largeMarkEntry.png")), tr("Mark Entry"),
                         Qt::ToolButtonTextUnderIcon),
               {L1, L2, L4});
    addButton(group, QIcon(QStringLiteral(":/res/smallinserttablefigures.png")), tr("Insert Index"),
              Qt::ToolButtonTextBesideIcon);
    addButton(group, QIcon(QStringLiteral(":/res/smallupdatetable.png")), tr("Update Index"),
              Qt::ToolButtonTextBesideIcon)
            ->setEnabled(false);
}

// View page

void MainWindow::createDocumentViewsGroup(RibbonGroup *group)
{
    const auto large = [group](const QIcon &icon, const QString &text) {
        return group->addAction(icon, text, Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup);
    };
    // The view actions are kept in members because createStatusBar() shows them a second time.
    m_actionPrintLayout = large(twoPictures(":/res/printlayout16x16.png", ":/res/printlayout32x32.png"),
                                tr("Print Layout"));
    // The window opens in this view, so its button starts checked.
    m_actionPrintLayout->setCheckable(true);
    m_actionPrintLayout->setChecked(true);
    m_actionFullScreen = large(twoPictures(":/res/largefullscreen.png", ":/res/smallfullscreen.png"),
                               tr("Full Screen Reading"));
    m_actionFullScreen->setCheckable(true);
    // The bool variant passes the new check state, so one slot serves for entering and leaving
    // full screen.
    connect(m_actionFullScreen, SIGNAL(triggered(bool)), this, SLOT(fullScreen(bool)));
    m_actionWebLayout = large(twoPictures(":/res/largeweblayout.png", ":/res/smallweblayout.png"), tr("Web Layout"));
    m_actionOutline = large(twoPictures(":/res/largeoutline.png", ":/res/smalloutline.png"), tr("Outline"));
    m_actionDraft = large(twoPictures(":/res/largedraft.png", ":/res/smalldraft.png"), tr("Draft"));
}

void MainWindow::createShowHideGroup(RibbonGroup *group)
{
    // The label doubles as the tool tip, and the box is returned so that the caller can set it up
    // further.
    const auto box = [](const QString &text) {
        auto *check = new QCheckBox(text);
        check->setToolTip(text);
        return check;
    };
    for (const QString &text : {tr("Ruler"), tr("Gridlines"), tr("Properties"), tr("Document Map")})
        group->addWidget(box(text));
    QCheckBox *statusBarBox = box(tr("Status Bar"));
    statusBarBox->setCheckState(Qt::Checked);
    statusBarBox->setStatusTip(tr("Show or hide the status bar"));
    group->addWidget(statusBarBox);
    // Connected after the box has been checked, so setting the starting state does not call
    // stateStatusBar() while the status bar has yet to be built.
    connect(statusBarBox, SIGNAL(stateChanged(int)), this, SLOT(stateStatusBar(int)));
    group->addWidget(box(tr("Message Bar")));
}

void MainWindow::createZoomGroup(RibbonGroup *group)
{
    addButton(group, QIcon(QStringLiteral(":/res/largezoom.png")), tr("Zoom"), Qt::ToolButtonTextUnderIcon);
    addButton(group, QIcon(QStringLiteral(":/res/smallonepage.png")), tr("One Page"), Qt::ToolButtonTextBesideIcon);
    addButton(group, QIcon(QStringLiteral(":/res/smalltwopage.png")), tr("Two Page"), Qt::ToolButtonTextBesideIcon);
    addButton(group, QIcon(QStringLiteral(":/res/smallpagewidth.png")), tr("Page Width"),
              Qt::ToolButtonTextBesideIcon);
}

// Document side

void MainWindow::mergeTextFormat(const QTextCharFormat &format)
{
    // The cursor is a copy, so selecting a word with it does not change the selection the user
    // sees.
    QTextCursor cursor = m_textEdit->textCursor();
    // Without a selection the command applies to the word at the cursor. When there is no word
    // there, no text is changed.
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    // Merging changes only the properties set in the format: making text bold keeps its font, size
    // and color, even where these differ within the selection.
    cursor.mergeCharFormat(format);
    // Also sets the format for the text typed next, which matters when the cursor stands on no
    // word.
    m_textEdit->mergeCurrentCharFormat(format);
}

void MainWindow::textBold()
{
    QTextCharFormat format;
    // Writes the weight in both directions, so an unchecked button sets the normal weight rather
    // than leaving the old one in place.
    format.setFontWeight(m_actionTextBold->isChecked() ? QFont::Bold : QFont::Normal);
    mergeTextFormat(format);
}

void MainWindow::textUnderline()
{
    QTextCharFormat format;
    format.setFontUnderline(m_actionTextUnderline->isChecked());
    mergeTextFormat(format);
}

void MainWindow::textItalic()
{
    QTextCharFormat format;
    format.setFontItalic(m_actionTextItalic->isChecked());
    mergeTextFormat(format);
}

void MainWindow::textFamily(const QString &family)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    mergeTextFormat(format);
}

void MainWindow::textSize(const QString &pointSize)
{
    // Takes the text of the size box as a number in points; "12" and "10.5" are both accepted.
    bool ok = false;
    const double size = pointSize.toDouble(&ok);
    // Not a number, not positive, or more than a font can take: nothing.
    if (!ok || !(size > 0) || size > 1638)
        return;
    QTextCharFormat format;
    format.setFontPointSize(size);
    mergeTextFormat(format);
}

void MainWindow::textStyle(int styleIndex)
{
    QTextCursor cursor = m_textEdit->textCursor();
    // Style 0 means no list. It takes only the paragraph at the cursor out of its list and returns
    // before an edit block is opened.
    if (styleIndex == 0) {
        // An object index of -1 only clears the property, which a merge then ignores: the
        // paragraph is taken out of its list directly.
        if (QTextList *list = cursor.currentList())
            list->remove(cursor.block());
        return;
    }
    // The disc is used for style 1 and for any number not listed below.
    QTextListFormat::Style style = QTextListFormat::ListDisc;
    switch (styleIndex) {
    case 2: style = QTextListFormat::ListCircle; break;
    case 3: style = QTextListFormat::ListSquare; break;
    case 4: style = QTextListFormat::ListDecimal; break;
    case 5: style = QTextListFormat::ListLowerAlpha; break;
    case 6: style = QTextListFormat::ListUpperAlpha; break;
    case 7: style = QTextListFormat::ListLowerRoman; break;
    case 8: style = QTextListFormat::ListUpperRoman; break;
    default: break;
    }
    // Groups the format change and the new list into one step, so a single undo takes both back.
    cursor.beginEditBlock();
    QTextBlockFormat block = cursor.blockFormat();
    QTextListFormat list;
    // A paragraph already in a list keeps that list's other settings, such as its indent, and
    // changes only the marker.
    if (cursor.currentList()) {
        list = cursor.currentList()->format();
    } else {
        // The paragraph's indent moves into the list: an indent of 2 becomes a list indent of 3
        // and a paragraph indent of 0. The two add up when the list is laid out, so leaving the
        // old value in the paragraph would count it twice.
        list.setIndent(block.indent() + 1);
        block.setIndent(0);
        cursor.setBlockFormat(block);
    }
    list.setStyle(style);
    // Makes a new list and puts the paragraph, or the selected ones, into it. It has to follow the
    // block format change, which would otherwise be missing from the indent.
    cursor.createList(list);
    cursor.endEditBlock();
}

void MainWindow::textColor(const QColor &color)
{
    // An invalid color would be no usable brush for the text, so it is dropped and the button
    // keeps its color.
    if (!color.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(color);
    mergeTextFormat(format);
    if (m_colorButton)
        m_colorButton->setColor(color);
}

void MainWindow::setColorText()
{
    // The button's color goes through the same path as a freshly picked one.
    if (m_colorButton)
        textColor(m_colorButton->color());
}

void MainWindow::textAlign(QAction *action)
{
    // For left and right, AlignAbsolute pins the side. Without it Qt reads them as the leading and
    // trailing edge, and a right-to-left paragraph would go to the opposite side.
    if (action == m_actionAlignLeft)
        m_textEdit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    else if (action == m_actionAlignCenter)
        m_textEdit->setAlignment(Qt::AlignHCenter);
    else if (action == m_actionAlignRight)
        m_textEdit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    else if (action == m_actionAlignJustify)
        m_textEdit->setAlignment(Qt::AlignJustify);
}

void MainWindow::selectAll()
{
    m_textEdit->selectAll();
}

void MainWindow::showHideMarks()
{
    QTextDocument *document = m_textEdit->document();
    if (!document)
        return;
    // The option is a copy, so changing its flags has no effect on the text until it is set on the
    // document again below.
    QTextOption option = document->defaultTextOption();
    // Switches between two complete flag sets: with the marks on, the next call leaves only
    // IncludeTrailingSpaces, and with them off it leaves only the marks. A flag added elsewhere
    // would not survive a call.
    option.setFlags(option.flags() & QTextOption::ShowLineAndParagraphSeparators ? QTextOption::IncludeTrailingSpaces
                                                                                 : QTextOption::ShowLineAndParagraphSeparators);
    document->setDefaultTextOption(option);
}

void MainWindow::optionFont()
{
    bool ok = false;
    // The dialog opens with the font at the cursor. It returns a font even when cancelled, so the
    // flag decides whether it is applied.
    const QFont font = QFontDialog::getFont(&ok, m_textEdit->currentFont(), this);
    if (ok)
        m_textEdit->setCurrentFont(font);
}

void MainWindow::fullScreen(bool checked)
{
    if (checked) {
        // Stored before the window changes, so that leaving full screen brings back a maximized
        // window as maximized. Calling this again with true while in full screen would store the
        // full screen state instead.
        m_savedWindowState = windowState();
        m_actionFullScreen->setChecked(true);
        ribbonBar()->hide();
        setWindowState(Qt::WindowFullScreen);
    } else {
        ribbonBar()->show();
        setWindowState(m_savedWindowState);
        // Needed when Escape ended full screen, since then the action has not flipped itself.
        // setChecked() does not emit triggered(), so this slot is not called again.
        m_actionFullScreen->setChecked(false);
    }
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    DemoRibbonWindow::keyPressEvent(event);
    // The check mark of the action tells whether full screen is on, so Escape has no extra effect
    // in a normal window.
    if (event->key() == Qt::Key_Escape && m_actionFullScreen->isChecked())
        fullScreen(false);
}

void MainWindow::stateStatusBar(int state)
{
    // Only the fully checked state shows the bar; any other value hides it.
    statusBar()->setVisible(state == Qt::Checked);
}

void MainWindow::currentCharFormatChanged(const QTextCharFormat &format)
{
    updateFontControls(format.font());
}

void MainWindow::cursorPositionChanged()
{
    // The alignment buttons follow the paragraph under the cursor, as in the text child.
    const Qt::Alignment alignment = m_textEdit->alignment();
    // Checking an action here unchecks the others through their exclusive group and does not emit
    // triggered(), so moving the cursor never changes a paragraph's alignment.
    if (alignment & Qt::AlignLeft)
        m_actionAlignLeft->setChecked(true);
    else if (alignment & Qt::AlignHCenter)
        m_actionAlignCenter->setChecked(true);
    else if (alignment & Qt::AlignRight)
        m_actionAlignRight->setChecked(true);
    else if (alignment & Qt::AlignJustify)
        m_actionAlignJustify->setChecked(true);
}

void MainWindow::clipboardDataChanged()
{
    // Both paste actions follow the clipboard, including changes made by other programs.
    m_actionPaste1->setEnabled(clipboardHasText());
    m_actionPaste2->setEnabled(clipboardHasText());
}

void MainWindow::selectionChanged()
{
    // Looks at the format at the cursor's position, so a selection that ends in ordinary text does
    // not count as a picture.
    const bool image = m_textEdit->textCursor().charFormat().isImageFormat();
    // Calls setVisible() only when the state really changes, as this slot runs at every change of
    // the selection.
    if (m_pagePictureFormat && m_pagePictureFormat->isVisible() != image)
        m_pagePictureFormat->setVisible(image);
}

void MainWindow::zoomSliderScroll(int value)
{
    // Puts the slider's value into the label, so 150 shows as "150%".
    if (m_zoomPercentage)
        m_zoomPercentage->setText(QObject::tr("%1%").arg(value));
}

// createRibbon() relies on the framework having connected the ribbon's context menu to this slot.
// The empty body leaves that menu as it comes.
void MainWindow::showRibbonContextMenu(QMenu *, QContextMenuEvent *) { }

void MainWindow::updateFontControls(const QFont &font)
{
    // Typing in a run of text reports the same format at every key: the controls already show it.
    if (m_shownFontValid && font == m_shownFont)
        return;
    // QFontInfo names the family really used on screen, which can differ from the one asked for
    // when that is not installed. The box lists installed families, so this is the name to look
    // for.
    const QString family = QFontInfo(font).family();
    if (family.isEmpty() || !m_comboFont)
        return;
    const int index = m_comboFont->findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // When the family is not in the box nothing is updated, not even the bold, italic and
    // underline buttons. The font is not remembered either, so the next call tries again.
    if (index < 0)
        return;
    m_comboFont->setCurrentIndex(index);
    // The size is compared as text: 12 points gives "12" and is found, while 10.5 gives "10.5" and
    // clears the selection unless the list has such an entry.
    if (m_comboSize)
        m_comboSize->setCurrentIndex(
                m_comboSize->findText(QString::number(font.pointSizeF()), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // QFont::Medium is 500, so medium text leaves the button off, while demi-bold (600) and bold
    // (700) turn it on.
    m_actionTextBold->setChecked(font.weight() > 500);
    m_actionTextItalic->setChecked(font.style() != QFont::StyleNormal);
    m_actionTextUnderline->setChecked(font.underline());
    // Remembered only after all controls have been set, so the shortcut at the top holds only for
    // a font that is fully shown.
    m_shownFont = font;
    m_shownFontValid = true;
}

// Files

bool MainWindow::isUntitled() const
{
    // A document compiled into the program cannot be written back: it saves as a new file.
    return m_fileName.isEmpty() || m_fileName.startsWith(QLatin1String(":/"));
}

void MainWindow::setDocumentFileName(const QString &fileName)
{
    // Sets the name and clears the modified mark together, so call it only once the text matches
    // the file of that name or is a fresh, empty document.
    m_fileName = fileName;
    m_textEdit->document()->setModified(false);
    const QString shown = fileName.isEmpty() ? QStringLiteral("untitled.txt") : QFileInfo(fileName).fileName();
    // The "[*]" is Qt's placeholder for the modified mark: setWindowModified() fills or hides it.
    // For a file "report.html" the title reads "report.html - My Application".
    setWindowTitle(tr("%1[*] - %2").arg(shown).arg(tr("My Application")));
    setWindowModified(false);
    setWindowFilePath(shown);
}

bool MainWindow::loadDocument(const QString &fileName)
{
    // Both checks return before the editor is touched, so a file that cannot be opened leaves the
    // current text, name and modified state alone.
    if (!QFile::exists(fileName))
        return false;
    QFile file(fileName);
    if (!file.open(QFile::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    m_textEdit->setHtml(QString::fromLocal8Bit(data));
    // The layout may have handed the previous content back to Qt's layout. Asking again after the
    // text is replaced lets the new content be judged on its own.
    EditorDocumentLayout::install(m_textEdit->document());
    // Comes after setHtml(), so the mark cleared here covers the change that loading itself made.
    setDocumentFileName(fileName);
    return true;
}

bool MainWindow::writeDocument(const QString &fileName, QString *error)
{
    // Every failure returns false and fills the error text, so the caller must pass a valid
    // pointer. On success the text is left as it was.
    const QByteArray format = formatFor(fileName);
    if (format.isEmpty()) {
        *error = tr("The file name has no suffix of a format this program writes (.odt, .htm, .html, .txt).");
        return false;
    }
    // The OpenDocument writer closes its device, which a save file must not be: write to
    // memory, then through a save file, so a failed save keeps the old file.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, format);
    if (!writer.write(m_textEdit->document())) {
        *error = tr("The document could not be written.");
        return false;
    }
    // Writes to a temporary file beside the target. Leaving this method without a commit discards
    // that file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // A short write counts as a failure too, and then commit() is not called. Only a successful
    // commit() puts the new file in the place of the old one.
    if (file.write(buffer.data()) != buffer.data().size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

void MainWindow::fileNew()
{
    // A cancelled question or a failed save leaves the document open and unchanged.
    if (querySaveChanges()) {
        m_textEdit->clear();
        EditorDocumentLayout::install(m_textEdit->document());
        // The empty name makes the document untitled, so the next save asks where to put it.
        setDocumentFileName(QString());
    }
}

void MainWindow::fileOpen()
{
    // Asked before the dialog, so a refused question leaves everything as it was.
    if (!querySaveChanges())
        return;
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Open File..."), QString(),
                                                          tr("HTML-Files (*.htm *.html);;All Files (*)"));
    if (fileName.isEmpty())
        return;
    if (!loadDocument(fileName))
        QMessageBox::warning(this, tr("Application"), tr("Cannot read file %1.").arg(QDir::toNativeSeparators(fileName)));
}

bool MainWindow::fileSave()
{
    // Covers new documents and the built-in start document. The result of Save As is passed on, so
    // cancelling its dialog counts as not saved.
    if (isUntitled())
        return fileSaveAs();
    QString error;
    if (!writeDocument(m_fileName, &error)) {
        QMessageBox::warning(this, tr("Application"),
                             tr("Cannot write file %1:\n%2.").arg(QDir::toNativeSeparators(m_fileName), error));
        return false;
    }
    // The mark is cleared only after the file has been written. After a failure the document stays
    // modified, and closing the window asks again.
    m_textEdit->document()->setModified(false);
    setWindowModified(false);
    return true;
}

bool MainWindow::fileSaveAs()
{
    QString fileName = QFileDialog::getSaveFileName(this, tr("Save as..."), QString(),
                                                    tr("ODF files (*.odt);;HTML-Files (*.htm *.html);;All Files (*)"));
    // Returning false here reaches querySaveChanges() through fileSave(), so cancelling the file
    // dialog also stops the close, open or new command that led to it.
    if (fileName.isEmpty())
        return false;
    return saveDocumentAs(fileName);
}

bool MainWindow::saveDocumentAs(QString fileName)
{
    const auto endsWith = [&fileName](const char *suffix) {
        return fileName.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
    };
    // The name is completed so that writeDocument() can tell the format from it: "notes" is
    // written as "notes.odt". The endings are compared without regard to case.
    if (!endsWith(".odt") && !endsWith(".htm") && !endsWith(".html"))
        fileName += QStringLiteral(".odt");
    // Written first: the document takes the new name, and loses its mark, only once it is there.
    QString error;
    if (!writeDocument(fileName, &error)) {
        QMessageBox::warning(this, tr("Application"),
                             tr("Cannot write file %1:\n%2.").arg(QDir::toNativeSeparators(fileName), error));
        return false;
    }
    setDocumentFileName(fileName);
    return true;
}

bool MainWindow::querySaveChanges()
{
    // Returns true when the caller may go on and replace or close the document. An unmodified one
    // needs no question.
    if (!m_textEdit->document()->isModified())
        return true;
    const QMessageBox::StandardButton answer =
            QMessageBox::warning(this, tr("Application"),
                                 tr("The document has been modified.\nDo you want to save your changes?"),
                                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Saving must succeed before the caller goes on, so a failed write or a cancelled Save As
    // keeps the document open.
    if (answer == QMessageBox::Save)
        return fileSave();
    if (answer == QMessageBox::Discard)
        return true;
    return false;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open; this is the last chance to rescue unsaved text.
    if (querySaveChanges())
        event->accept();
    else
        event->ignore();
}

void MainWindow::reportPrintFailure(const QPrinter &printer, const QString &what)
{
    // Only a printer in the error state is reported, so a job that the user aborted brings no
    // message.
    if (printer.printerState() == QPrinter::Error)
        QMessageBox::warning(this, tr("Application"), what);
}

void MainWindow::filePrint()
{
    // Declared before the dialog, which keeps a pointer to it and stores the user's choices in it.
    // The dialog is deleted below, before the printer goes out of scope.
    QPrinter printer(QPrinter::HighResolution);
    auto *dialog = new QPrintDialog(&printer, this);
    dialog->setWindowTitle(tr("Print Document"));
    if (dialog->exec() == QDialog::Accepted) {
        m_textEdit->print(&printer);
        reportPrintFailure(printer, tr("The document could not be printed on %1.").arg(printer.printerName()));
    }
    // The dialog's parent is the window, so without this each print would leave another dialog
    // alive until the window closes.
    delete dialog;
}

void MainWindow::filePrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    // Declared after the printer, so it is destroyed first and never refers to a printer that is
    // gone.
    QPrintPreviewDialog preview(&printer, this);
    // The preview asks for its pages through this signal, whenever it has to draw them anew, and
    // printPreview() prints the document into the printer it is given.
    connect(&preview, SIGNAL(paintRequested(QPrinter*)), this, SLOT(printPreview(QPrinter*)));
    preview.exec();
}

void MainWindow::printPreview(QPrinter *printer)
{
    // The printer belongs to the preview dialog's caller, and printing into it fills the preview's
    // pages instead of paper.
    m_textEdit->print(printer);
}

void MainWindow::filePrintPdf()
{
    QString fileName = QFileDialog::getSaveFileName(this, QStringLiteral("Export PDF"), QString(), QStringLiteral("*.pdf"));
    if (fileName.isEmpty())
        return;
    // Adds the ending only when the name has none, so "report" becomes "report.pdf", while
    // "report.v2" already has a suffix and is kept.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName.append(QStringLiteral(".pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    m_textEdit->document()->print(&printer);
    const QFileInfo written(fileName);
    // Checks the result as well as the printer's state, so a missing or empty file is reported
    // even when the printer signals no error.
    if (printer.printerState() == QPrinter::Error || !written.exists() || written.size() == 0)
        QMessageBox::warning(this, tr("Application"),
                             tr("The PDF file %1 could not be written.").arg(QDir::toNativeSeparators(fileName)));
}

void MainWindow::optionParagraph()
{
    // The box stands in the window's name and blocks until it is closed; the fixed-size hint keeps
    // it from being resized on Windows.
    QMessageBox box(QMessageBox::Information, windowTitle(), QString(), QMessageBox::Ok, this,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setInformativeText(QStringLiteral("Paragraph dialog."));
    box.exec();
}

void MainWindow::optionClipboard()
{
    QMessageBox box(QMessageBox::Information, windowTitle(), QString(), QMessageBox::Ok, this,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setInformativeText(QStringLiteral("Clipboard dialog."));
    box.exec();
}

void MainWindow::showCompanyWebSite()
{
    // Hands the address to the desktop, which opens it in the user's default browser.
    QDesktopServices::openUrl(QUrl(QStringLiteral("https://www.orrisfield.example/"), QUrl::TolerantMode));
}
