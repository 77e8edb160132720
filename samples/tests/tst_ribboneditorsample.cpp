#include <QtTest/QtTest>

#include <QtGui/QTextList>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonControl.h>
#include <VorlinRibbon/RibbonCustomizeDialog.h>
#include <VorlinRibbon/RibbonCustomizeManager.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonSliderPane.h>
#include <VorlinRibbon/RibbonWidgetControl.h>
#include <VorlinBase/ColorButton.h>
#include <VorlinStyle/Office2013Style.h>
#include <VorlinStyle/OfficeStyle.h>
#include <VorlinStyle/VisualStudio2019Style.h>

#ifdef VORLIN_EDITOR_GALLERY
#include <VorlinTestSupport/ShippedStyles.h>
#include <VorlinTestSupport/StyleGallery.h>
#endif

#include "MainWindow.h"
#include "RibbonPopularPage.h"
#include "SampleHarness.h"
#include "sampleshots.h"

VORLIN_USE_NAMESPACE
using SampleHarness::ModalDriver;
using GS = RibbonControlSizeDefinition;

namespace {

// receivers() is protected; the count shows whether a slot was connected twice.
struct SignalPeek : QObject
{
    using QObject::receivers;
};

int imagePosition(QTextDocument *document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                return it.fragment().position();
        }
    }
    return -1;
}

// What a control shows as its name: its action's text, or the text of the widget it carries.
QString controlText(RibbonControl *control)
{
    if (auto *label = qobject_cast<RibbonLabelControl *>(control))
        return label->widget()->text();
    if (auto *widgetControl = qobject_cast<RibbonWidgetControl *>(control)) {
        if (auto *box = qobject_cast<QCheckBox *>(widgetControl->contentWidget()))
            return box->text();
    }
    return control->defaultAction() ? control->defaultAction()->text() : QString();
}

RibbonGroup *groupTitled(RibbonPage *page, const QString &title)
{
    for (RibbonGroup *group : page->groups()) {
        if (group->title() == title)
            return group;
    }
    return nullptr;
}

RibbonControl *controlTexted(RibbonGroup *group, const QString &text)
{
    for (int i = 0; group && i < group->controlCount(); ++i) {
        if (controlText(group->controlByIndex(i)) == text)
            return group->controlByIndex(i);
    }
    return nullptr;
}

QMenu *buttonMenu(RibbonControl *control)
{
    if (auto *widgetControl = qobject_cast<RibbonButtonControl *>(control)) {
        auto *button = qobject_cast<QToolButton *>(widgetControl->contentWidget());
        if (button && button->menu())
            return button->menu();
    }
    return control && control->defaultAction() ? control->defaultAction()->menu() : nullptr;
}

} // namespace

class tst_RibbonEditorSample : public QObject
{
    Q_OBJECT
private:
    static bool shown(MainWindow &w)
    {
        w.show();
        QApplication::setActiveWindow(&w);
        return QTest::qWaitForWindowActive(&w);
    }
    static QTextEdit *editor(MainWindow &w) { return w.m_textEdit; }

    // The customize dialog opened on its first page, as the user opens it.
    static RibbonPopularPage *openPopularPage(MainWindow &w)
    {
        RibbonCustomizeDialog *dialog = w.ribbonBar()->customizeDialog();
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog))
            return nullptr;
        return qobject_cast<RibbonPopularPage *>(dialog->currentPage());
    }
    static QPushButton *dialogButton(MainWindow &w, QDialogButtonBox::StandardButton which)
    {
        return w.ribbonBar()->customizeDialog()->findChild<QDialogButtonBox *>()->button(which);
    }
    // A user's pick in a combo box: the selection and its activated signal.
    static void pick(QComboBox *box, const QString &text)
    {
        const int index = box->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield")); }
    void init() { SampleHarness::isolateSettings(QString::fromLatin1(QTest::currentTestFunction())); }
    void cleanup()
    {
        // The look is application-wide: every test starts from the plain style and palette.
        QApplication::setStyle(QStringLiteral("fusion"));
        QApplication::setPalette(QPalette());
    }

    void startsOnTheSampleDocument()
    {
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("example.html[*] - My Application"));
        QVERIFY(editor(w)->toPlainText().contains(QStringLiteral("sample document")));
        QVERIFY(imagePosition(editor(w)->document()) >= 0);
        QStringList visible, hidden;
        for (RibbonPage *page : w.ribbonBar()->pages())
            (page->isVisible() ? visible : hidden) << page->title();
        QCOMPARE(visible,
                QStringList({QStringLiteral("&Home"), QStringLiteral("&Insert"), QStringLiteral("&Page Layout"),
                        QStringLiteral("Reference&s"), QStringLiteral("View")}));
        QCOMPARE(hidden, QStringList({QStringLiteral("Picture Format")}));
        QCOMPARE(w.m_pagePictureFormat->contextTitle(), QStringLiteral("Picture Tools"));
        QVERIFY(!w.m_actionSaveFile->isEnabled());
        // The framework connects the ribbon's context menu; the window adds no second connection.
        QCOMPARE(static_cast<SignalPeek *>(static_cast<QObject *>(w.ribbonBar()))
                         ->receivers(SIGNAL(showRibbonContextMenu(QMenu *, QContextMenuEvent *))),
                1);
    }

    void selectingThePictureShowsItsTools()
    {
        MainWindow w;
        QVERIFY(shown(w));
        const int at = imagePosition(editor(w)->document());
        QTextCursor cursor(editor(w)->document());
        cursor.setPosition(at);
        cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
        editor(w)->setTextCursor(cursor);
        QVERIFY(w.m_pagePictureFormat->isVisible());
        cursor.setPosition(0);
        editor(w)->setTextCursor(cursor);
        cursor.setPosition(3, QTextCursor::KeepAnchor);
        editor(w)->setTextCursor(cursor);
        QVERIFY(!w.m_pagePictureFormat->isVisible());
    }

    void characterAndListCommands()
    {
        MainWindow w;
        QVERIFY(shown(w));
        editor(w)->setPlainText(QStringLiteral("alpha beta"));
        QTextCursor cursor(editor(w)->document());
        cursor.setPosition(2);
        editor(w)->setTextCursor(cursor);
        w.m_actionTextBold->trigger();
        w.textSize(QStringLiteral("10.5"));
        for (const char *bad : {"0", "abc", "-2", "nan", "inf"})
            w.textSize(QLatin1String(bad));
        QTextCursor probe(editor(w)->document());
        probe.setPosition(3);
        QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(probe.charFormat().fontPointSize(), 10.5);
        probe.setPosition(8); // in "beta", untouched
        QVERIFY(probe.charFormat().fontWeight() != int(QFont::Bold));

        QTextBlockFormat indented;
        indented.setIndent(2);
        QTextCursor(editor(w)->document()).setBlockFormat(indented);
        w.textStyle(4);
        QTextList *list = editor(w)->textCursor().currentList();
        QVERIFY(list);
        QCOMPARE(list->format().style(), QTextListFormat::ListDecimal);
        QCOMPARE(list->format().indent(), 3);
        QCOMPARE(editor(w)->textCursor().blockFormat().indent(), 0);
        w.textStyle(0);
        QVERIFY(!editor(w)->textCursor().currentList());
    }

    void zoomSliderShowsItsPercentage()
    {
        MainWindow w;
        auto *slider = w.statusBar()->findChild<RibbonSliderPane *>();
        QVERIFY(slider);
        QCOMPARE(slider->sliderPosition(), 100);
        slider->setValue(150);
        QCOMPARE(w.m_zoomPercentage->text(), QStringLiteral("150%"));
    }

    void saveAsAddsTheOdfSuffix()
    {
        QTemporaryDir dir;
        MainWindow w;
        QVERIFY(shown(w));
        editor(w)->insertPlainText(QStringLiteral("changed "));
        QVERIFY(w.isWindowModified());
        ModalDriver driver;
        driver.acceptFile(dir.filePath(QStringLiteral("report")));
        w.m_actionSaveFile->trigger(); // the start document is not writable: Save asks for a name
        QCOMPARE(driver.seen().value(0).title, QStringLiteral("Save as..."));
        const QString written = dir.filePath(QStringLiteral("report.odt"));
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(100);
        QVERIFY(head.startsWith("PK"));
        QVERIFY(head.contains("mimetypeapplication/vnd.oasis.opendocument.text"));
        QCOMPARE(w.windowTitle(), QStringLiteral("report.odt[*] - My Application"));
        QVERIFY(!w.isWindowModified());
        QCOMPARE(driver.unexpected(), 0);
    }

    void aFailedSaveAsKeepsTheNameAndTheMark()
    {
        // Tests run as root, where a read-only folder takes files anyway: a file is no folder.
        QTemporaryDir dir;
        const QString notAFolder = dir.filePath(QStringLiteral("plain"));
        QVERIFY(QFile(notAFolder).open(QIODevice::WriteOnly));
        MainWindow w;
        QVERIFY(shown(w));
        editor(w)->insertPlainText(QStringLiteral("keep me "));
        ModalDriver driver;
        driver.pressButton(QMessageBox::Ok);
        QVERIFY(!w.saveDocumentAs(notAFolder + QStringLiteral("/report")));
        QVERIFY(driver.seen().last().text.startsWith(QStringLiteral("Cannot write file")));
        QVERIFY(driver.seen().last().text.contains(QStringLiteral("report.odt")));
        QVERIFY(w.isWindowModified());
        QVERIFY(editor(w)->document()->isModified());
        QCOMPARE(w.windowTitle(), QStringLiteral("example.html[*] - My Application"));
        QCOMPARE(driver.unexpected(), 0);
    }

    void pdfExport()
    {
        QTemporaryDir dir;
        MainWindow w;
        QVERIFY(shown(w));
        // A short page: printing the pictures at printer resolution is slow under the sanitizers.
        editor(w)->setPlainText(QStringLiteral("A page of text."));
        ModalDriver driver;
        driver.acceptFile(dir.filePath(QStringLiteral("out")));
        w.filePrintPdf();
        QFile file(dir.filePath(QStringLiteral("out.pdf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        QCOMPARE(driver.unexpected(), 0);
    }

    void modifiedDocumentsAreAskedAbout()
    {
        MainWindow w;
        QVERIFY(shown(w));
        editor(w)->setPlainText(QStringLiteral("precious"));
        editor(w)->document()->setModified(true);
        ModalDriver driver;
        driver.pressButton(QMessageBox::Cancel);
        w.m_actionFileNew->trigger();
        QCOMPARE(editor(w)->toPlainText(), QStringLiteral("precious"));
        QCOMPARE(driver.seen().last().text,
                QStringLiteral("The document has been modified.\nDo you want to save your changes?"));
        // Open asks first, and Cancel keeps the document without showing a file dialog.
        driver.pressButton(QMessageBox::Cancel);
        w.m_actionOpenFile->trigger();
        QCOMPARE(editor(w)->toPlainText(), QStringLiteral("precious"));
        QCOMPARE(driver.seen().size(), 2);
        // Closing the compiled-in document asks too.
        driver.pressButton(QMessageBox::Cancel);
        QVERIFY(!w.close());
        driver.pressButton(QMessageBox::Discard);
        w.m_actionFileNew->trigger();
        QVERIFY(editor(w)->toPlainText().isEmpty());
        QCOMPARE(w.windowTitle(), QStringLiteral("untitled.txt[*] - My Application"));
        QCOMPARE(driver.unexpected(), 0);
    }

    void pagesCarryTheirGroupsAndControls_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("controls");
        const auto row = [](const char *page, const char *group, const QStringList &controls) {
            QTest::addRow("%s/%s", page, group) << QString::fromUtf8(page) << QString::fromUtf8(group) << controls;
        };
        row("&Insert", "Pages", {"Cover Page", "Blank Page", "Page Break"});
        row("&Insert", "Tables", {"Table"});
        row("&Insert", "Illustrations", {"Picture", "Clip Art", "Shapes", "Smart Art", "Chart"});
        row("&Insert", "Links", {"Hyperlink", "Bookmark", "Cross-reference"});
        row("&Insert", "Header/Footer", {"Header", "Footer", "Page Number"});
        row("&Insert", "Text",
                {"Text Box", "Quick Parts", "WordArt", "Drop Cap", "Signature line", "Data / Time", "Object"});
        row("&Insert", "Symbols", {"Equation", "Symbol"});
        row("&Page Layout", "Themes", {"Themes", "Colors", "Fonts", "Effects"});
        row("&Page Layout", "Page Setup",
                {"Margins", "Orientation", "Size", "Columns", "Breaks", "Line Numbers", "Hyphenation"});
        row("&Page Layout", "Page Background", {"Watermark", "Page Color", "Page Borders"});
        row("&Page Layout", "Paragraph", {"Indent", "Left:", "Right:", "Spacing", "Before:", "After:"});
        row("Reference&s", "Table of Contents", {"Table of Contents", "Add Text", "Update Table"});
        row("Reference&s", "&Footnotes", {"Insert Footnote", "&Insert Endnote", "Next Footnote", "Show Notes"});
        row("Reference&s", "Captions",
                {"Insert Caption", "Insert Table of Figures", "Update Table", "Cross-reference"});
        row("Reference&s", "Index", {"Mark Entry", "Insert Index", "Update Index"});
        row("View", "Show/Hide", {"Ruler", "Gridlines", "Properties", "Document Map", "Status Bar", "Message Bar"});
        row("View", "Zoom", {"Zoom", "One Page", "Two Page", "Page Width"});
    }

    void pagesCarryTheirGroupsAndControls()
    {
        QFETCH(QString, page);
        QFETCH(QString, group);
        QFETCH(QStringList, controls);
        MainWindow w;
        RibbonPage *ribbonPage = nullptr;
        for (RibbonPage *candidate : w.ribbonBar()->pages()) {
            if (candidate->title() == page)
                ribbonPage = candidate;
        }
        QVERIFY(ribbonPage);
        RibbonGroup *ribbonGroup = groupTitled(ribbonPage, group);
        QVERIFY(ribbonGroup);
        QStringList texts;
        for (int i = 0; i < ribbonGroup->controlCount(); ++i) {
            const QString text = controlText(ribbonGroup->controlByIndex(i));
            if (!text.isEmpty())
                texts << text;
        }
        QCOMPARE(texts, controls);
    }

    void groupTitlesInPageOrder()
    {
        MainWindow w;
        const auto titles = [](RibbonPage *page) {
            QStringList list;
            for (RibbonGroup *group : page->groups())
                list << group->title();
            return list;
        };
        QCOMPARE(titles(w.m_pageInsert),
                QStringList({"Pages", "Tables", "Illustrations", "Links", "Header/Footer", "Text", "Symbols"}));
        QCOMPARE(titles(w.m_pageLayout), QStringList({"Themes", "Page Setup", "Page Background", "Paragraph"}));
        QCOMPARE(titles(w.m_pageReferences), QStringList({"Table of Contents", "&Footnotes", "Captions", "Index"}));
        // Insert groups show an icon when collapsed; the other pages' groups have none.
        QVERIFY(!w.m_pageInsert->group(0)->icon().isNull());
        QVERIFY(w.m_pageLayout->group(0)->icon().isNull());
        QCOMPARE(groupTitled(w.m_pageInsert, QStringLiteral("Tables"))->controlsAlignment(), Qt::AlignHCenter);
    }

    void controlsReduceByTheirSizeSettings_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("image");
        QTest::addColumn<int>("label"); // -1: not looked at
        const auto row = [](const char *page, const char *group, const char *control, int size, int image, int label) {
            QTest::addRow("%s %#x", control, size) << QString::fromUtf8(page) << QString::fromUtf8(group)
                                                   << QString::fromUtf8(control) << size << image << label;
        };
        const int L = GS::ImageLarge, S = GS::ImageSmall;
        row("&Insert", "Pages", "Blank Page", GS::GroupLarge, L, -1);
        row("&Insert", "Pages", "Blank Page", GS::GroupMedium, S, 1);
        row("&Insert", "Pages", "Cover Page", GS::GroupPopup, L, -1);
        row("&Insert", "Tables", "Table", GS::GroupSmall, L, -1);
        row("&Insert", "Illustrations", "Picture", GS::GroupPopup, L, -1);
        row("&Insert", "Illustrations", "Clip Art", GS::GroupSmall, L, -1);
        row("&Insert", "Illustrations", "Chart", GS::GroupSmall, S, -1);
        row("&Insert", "Header/Footer", "Footer", GS::GroupMedium, S, 1);
        row("&Insert", "Text", "Signature line", GS::GroupLarge, S, -1);
        row("&Insert", "Text", "Signature line", GS::GroupPopup, S, 1);
        row("&Insert", "Text", "Data / Time", GS::GroupMedium, S, 1);
        row("&Insert", "Text", "Object", GS::GroupPopup, S, 1);
        row("&Insert", "Symbols", "Symbol", GS::GroupSmall, S, 1);
        row("&Page Layout", "Themes", "Themes", GS::GroupSmall, L, -1);
        row("&Page Layout", "Page Setup", "Margins", GS::GroupSmall, L, -1);
        row("&Page Layout", "Page Setup", "Orientation", GS::GroupMedium, S, 1);
        row("&Page Layout", "Page Setup", "Breaks", GS::GroupMedium, S, 1);
        row("&Page Layout", "Page Setup", "Breaks", GS::GroupSmall, S, 0);
        row("&Page Layout", "Page Setup", "Hyphenation", GS::GroupSmall, S, 0);
        row("Reference&s", "Table of Contents", "Table of Contents", GS::GroupSmall, L, -1);
        row("Reference&s", "Index", "Mark Entry", GS::GroupMedium, L, -1);
    }

    void controlsReduceByTheirSizeSettings()
    {
        QFETCH(QString, page);
        QFETCH(QString, group);
        QFETCH(QString, control);
        QFETCH(int, size);
        QFETCH(int, image);
        QFETCH(int, label);
        MainWindow w;
        RibbonPage *ribbonPage = nullptr;
        for (RibbonPage *candidate : w.ribbonBar()->pages()) {
            if (candidate->title() == page)
                ribbonPage = candidate;
        }
        QVERIFY(ribbonPage);
        RibbonControl *found = controlTexted(groupTitled(ribbonPage, group), control);
        QVERIFY(found);
        const RibbonControlSizeDefinition *definition = found->sizeDefinition(GS::GroupSize(size));
        QCOMPARE(int(definition->imageSize()), image);
        if (label >= 0)
            QCOMPARE(definition->isLabelVisible(), label == 1);
    }

    void disabledControlsAndMenus()
    {
        MainWindow w;
        const auto control = [](RibbonPage *page, const char *group, const char *text) {
            return controlTexted(groupTitled(page, QString::fromUtf8(group)), QString::fromUtf8(text));
        };
        struct Expect
        {
            RibbonPage *page;
            const char *group;
            const char *text;
            bool enabled;
        };
        const Expect states[] = {
                {w.m_pageLayout, "Themes", "Colors", false},
                {w.m_pageLayout, "Themes", "Fonts", true},
                {w.m_pageReferences, "&Footnotes", "Show Notes", false},
                {w.m_pageReferences, "Captions", "Cross-reference", false},
                {w.m_pageReferences, "Index", "Update Index", false},
                {w.m_pageReferences, "Index", "Insert Index", true},
        };
        for (const Expect &e : states) {
            RibbonControl *found = control(e.page, e.group, e.text);
            QVERIFY2(found, e.text);
            QVERIFY2(found->defaultAction()->isEnabled() == e.enabled, e.text);
        }

        QMenu *contents = buttonMenu(control(w.m_pageReferences, "Table of Contents", "Table of Contents"));
        QVERIFY(contents);
        QStringList entries;
        for (QAction *action : contents->actions())
            entries << action->text();
        QCOMPARE(entries, QStringList({"Item 1", "Item 2"}));
        QMenu *next = buttonMenu(control(w.m_pageReferences, "&Footnotes", "Next Footnote"));
        QVERIFY(next);
        QVERIFY(next->actions().isEmpty());
        for (const char *text : {"Themes", "Fonts", "Effects"}) {
            QMenu *menu = buttonMenu(control(w.m_pageLayout, "Themes", text));
            QVERIFY2(menu && menu->actions().isEmpty(), text);
        }
        // Insert's menu buttons open an empty menu; its plain buttons have none.
        QMenu *cover = buttonMenu(control(w.m_pageInsert, "Pages", "Cover Page"));
        QVERIFY(cover);
        QVERIFY(cover->actions().isEmpty());
        QVERIFY(!buttonMenu(control(w.m_pageInsert, "Pages", "Blank Page")));
    }

    void paragraphSpinBoxes()
    {
        MainWindow w;
        RibbonGroup *group = groupTitled(w.m_pageLayout, QStringLiteral("Paragraph"));
        QVERIFY(group);
        struct Expect
        {
            const char *caption;
            double value;
            int decimals;
            const char *suffix;
            double minimum;
            double maximum;
            const char *shown;
        };
        const Expect boxes[] = {
                {"Left:", 0.3, 1, "\"", 0, 22, "0.3\""},
                {"Right:", 0.3, 1, "\"", -11, 22, "0.3\""},
                {"Before:", 0, 2, "pt", 0, 10000, "0.00pt"},
                {"After:", 3, 2, "pt", 0, 10000, "3.00pt"},
        };
        const int atLeast = 12 * QFontMetrics(group->font()).horizontalAdvance(QLatin1Char('X'));
        int width = -1;
        for (const Expect &e : boxes) {
            auto *control
                    = qobject_cast<RibbonDoubleSpinBoxControl *>(controlTexted(group, QString::fromUtf8(e.caption)));
            QVERIFY2(control, e.caption);
            QDoubleSpinBox *box = control->widget();
            QCOMPARE(box->value(), e.value);
            QCOMPARE(box->decimals(), e.decimals);
            QCOMPARE(box->suffix(), QString::fromUtf8(e.suffix));
            QCOMPARE(box->minimum(), e.minimum);
            QCOMPARE(box->maximum(), e.maximum);
            QCOMPARE(box->text(), QString::fromUtf8(e.shown));
            // All four share one width, wide enough for their longest text ("10000.00pt").
            if (width < 0)
                width = box->minimumWidth();
            QCOMPARE(box->minimumWidth(), width);
            QCOMPARE(box->maximumWidth(), width);
            QVERIFY(width >= atLeast);
            QVERIFY(width >= box->sizeHint().width());
            QVERIFY(!control->defaultAction()->icon().isNull());
        }
    }

    void statusBarBoxShowsAndHidesTheStatusBar()
    {
        MainWindow w;
        QVERIFY(shown(w));
        RibbonControl *control
                = controlTexted(groupTitled(w.m_pageView, QStringLiteral("Show/Hide")), QStringLiteral("Status Bar"));
        QVERIFY(control);
        auto *box = qobject_cast<QCheckBox *>(qobject_cast<RibbonWidgetControl *>(control)->contentWidget());
        QVERIFY(box);
        QVERIFY(box->isChecked());
        QVERIFY(w.statusBar()->isVisible());
        box->setChecked(false);
        QVERIFY(!w.statusBar()->isVisible());
        box->setChecked(true);
        QVERIFY(w.statusBar()->isVisible());
    }

    void customizeCategories()
    {
        MainWindow w;
        RibbonCustomizeManager *manager = w.ribbonBar()->customizeManager();
        // Each of the four pages names a category holding its groups (the library drops the
        // mnemonic ampersand); Insert and the contextual page are in none. Print Setup is no
        // popular command.
        const auto groupSet = [manager](const char *category) {
            const QList<RibbonGroup *> groups = manager->groupsByCategory(QString::fromUtf8(category));
            return QSet<RibbonGroup *>(groups.begin(), groups.end());
        };
        const auto pageSet
                = [](RibbonPage *page) { return QSet<RibbonGroup *>(page->groups().begin(), page->groups().end()); };
        QCOMPARE(groupSet("Home"), pageSet(w.m_pageHome));
        QCOMPARE(groupSet("Page Layout"), pageSet(w.m_pageLayout));
        QCOMPARE(groupSet("References"), pageSet(w.m_pageReferences));
        QCOMPARE(groupSet("View"), pageSet(w.m_pageView));
        QVERIFY(groupSet("Insert").isEmpty());
        QVERIFY(groupSet("Picture Format").isEmpty());
        QCOMPARE(manager->actionsByCategory(QStringLiteral("Popular Commands")),
                QList<QAction *>({w.m_actionFileNew, w.m_actionOpenFile, w.m_actionSaveFile, w.m_actionPrint,
                        w.m_actionPrintPreview, w.m_actionCut}));
        QVERIFY(manager->actionsByCategory(QStringLiteral("All Commands")).contains(w.m_actionTextBold));
        QCOMPARE(manager->pagesByCategory(QStringLiteral("Main Pages")),
                QList<RibbonPage *>({w.m_pageHome, w.m_pageLayout, w.m_pageReferences, w.m_pageView}));
    }

    void customizePagesListTheCategories_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("categories");
        // The empty separator text reads as ten dashes; page titles lose their mnemonic ampersands.
        QTest::newRow("quick access bar") << 1
                                          << QStringList {"Popular Commands", "All Commands", "----------", "Home",
                                                     "Page Layout", "References", "View"};
        QTest::newRow("ribbon") << 2 << QStringList {"Popular Commands", "All Commands", "Main Pages"};
    }

    void customizePagesListTheCategories()
    {
        QFETCH(int, page);
        QFETCH(QStringList, categories);
        MainWindow w;
        RibbonCustomizeDialog *dialog = w.ribbonBar()->customizeDialog();
        dialog->setCurrentPageIndex(page);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QWidget *shownPage = dialog->pageByIndex(page);
        QVERIFY(shownPage);
        // The source category box is the one that offers the custom categories.
        QStringList listed;
        for (QComboBox *box : shownPage->findChildren<QComboBox *>()) {
            if (box->findText(QStringLiteral("Popular Commands")) < 0)
                continue;
            for (int i = 0; i < box->count(); ++i)
                listed << box->itemText(i);
        }
        QCOMPARE(listed, categories);
        dialog->reject();
    }

    void popularPageComesFirst()
    {
        MainWindow w;
        RibbonCustomizeDialog *dialog = w.ribbonBar()->customizeDialog();
        QCOMPARE(dialog->pageCount(), 3);
        auto *page = qobject_cast<RibbonPopularPage *>(dialog->pageByIndex(0));
        QVERIFY(page);
        QCOMPARE(page->objectName(), QStringLiteral("customizePopularPage"));
        QCOMPARE(page->windowTitle(), QStringLiteral("Popular"));
        QCOMPARE(page->statusTip(), QStringLiteral("Change the most popular options"));
        QCOMPARE(page->minimumSize(), QSize(600, 380));
        QVERIFY(!page->windowIcon().isNull());
        QVERIFY(page->m_ui.labelTitle->autoFillBackground());

        QComboBox *themes = page->m_ui.comboBoxTheme;
        const QStringList texts = {"Default", "Fusion", "Photoshop LightGray", "Photoshop Gray", "Photoshop DarkGray",
                "Photoshop Black", "Office 2013 White", "Office 2013 Light Gray", "Office 2013 Dark Gray",
                "Office 2016 Colorful", "Office 2016 White", "Office 2016 Dark Gray", "Office 2016 Black",
                "Microsoft 365 Light", "Microsoft 365 Dark"};
        QCOMPARE(themes->count(), texts.size());
        for (int i = 0; i < themes->count(); ++i) {
            QCOMPARE(themes->itemText(i), texts.at(i));
            QCOMPARE(themes->itemData(i), QVariant(i));
        }
        QComboBox *backgrounds = page->m_ui.comboBoxBackground;
        const QStringList names = {"", "calligraphy", "clouds", "treerings", "greenfantasy", "autumnmood"};
        QCOMPARE(backgrounds->count(), names.size());
        QCOMPARE(backgrounds->itemText(0), QStringLiteral("None"));
        QCOMPARE(backgrounds->itemText(3), QStringLiteral("Tree Rings"));
        for (int i = 0; i < backgrounds->count(); ++i)
            QCOMPARE(backgrounds->itemData(i).toString(), names.at(i));
        // The picker covers its frame.
        QCOMPARE(page->m_colorPicker->parentWidget(), page->m_ui.frameAccentColor);
        QCOMPARE(page->m_colorPicker->geometry(), QRect(QPoint(0, 0), page->m_ui.frameAccentColor->size()));

        QVERIFY(openPopularPage(w) == page);
        QCOMPARE(dialog->currentPageIndex(), 0);
        QCOMPARE(backgrounds->currentText(), QStringLiteral("Tree Rings"));
        dialog->reject();
    }

    void popularPageShowsTheLookInForce_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("officeAccent");
        QTest::newRow("Office 2016 Black") << "Office2016Black"
                                           << "Office 2016 Black" << true;
        QTest::newRow("Office 2013 Light Gray") << "Office2013Gray"
                                                << "Office 2013 Light Gray" << true;
        QTest::newRow("Photoshop Gray") << "AdobePhotoshopGray"
                                        << "Photoshop Gray" << false;
        QTest::newRow("Microsoft 365 Dark") << "Microsoft365Dark"
                                            << "Microsoft 365 Dark" << false;
        // No entry of its own: the box names it instead of claiming "Default".
        QTest::newRow("Visual Studio Blue") << "VisualStudioBlue"
                                            << "Visual Studio 2019 Blue" << false;
    }

    void popularPageShowsTheLookInForce()
    {
        QFETCH(QString, style);
        QFETCH(QString, shown);
        QFETCH(bool, officeAccent);
        MainWindow w;
        w.applyStyleByName(style);
        w.setBackground(QStringLiteral("clouds"));
        RibbonPopularPage *page = openPopularPage(w);
        QVERIFY(page);
        QComboBox *themes = page->m_ui.comboBoxTheme;
        QCOMPARE(themes->currentIndex() < 0 ? themes->placeholderText() : themes->currentText(), shown);
        QCOMPARE(page->m_ui.comboBoxBackground->currentText(), QStringLiteral("Clouds"));
        const QColor accent = officeAccent ? qobject_cast<OfficeStyle *>(QApplication::style())->accentColor()
                                           : DemoRibbonWindow::paletteAccentColor(QApplication::palette());
        QVERIFY(accent.isValid());
        QCOMPARE(page->m_colorPicker->color(), accent);
        // Nothing touched: OK stays off and nothing is applied.
        QVERIFY(!dialogButton(w, QDialogButtonBox::Ok)->isEnabled());
        w.ribbonBar()->customizeDialog()->reject();
        QCOMPARE(w.styleName(), style);
    }

    void popularPageAppliesOnOk()
    {
        MainWindow w;
        RibbonPopularPage *page = openPopularPage(w);
        QVERIFY(page);
        pick(page->m_ui.comboBoxTheme, QStringLiteral("Office 2013 Dark Gray"));
        QVERIFY(dialogButton(w, QDialogButtonBox::Ok)->isEnabled());
        // Looking at another page of the dialog keeps the choice.
        w.ribbonBar()->customizeDialog()->setCurrentPageIndex(1);
        w.ribbonBar()->customizeDialog()->setCurrentPageIndex(0);
        QCOMPARE(page->m_ui.comboBoxTheme->currentText(), QStringLiteral("Office 2013 Dark Gray"));
        dialogButton(w, QDialogButtonBox::Ok)->click();
        QCOMPARE(w.styleName(), QStringLiteral("Office2013Dark"));
        auto *office = qobject_cast<Office2013Style *>(QApplication::style());
        QVERIFY(office);
        QCOMPARE(office->theme(), Office2013Style::Dark);
        QCOMPARE(w.currentBackgroundName(), QStringLiteral("treerings"));

        // An accent colour picked on an Office style goes to the style.
        QVERIFY(openPopularPage(w) == page);
        QCOMPARE(page->m_ui.comboBoxTheme->currentText(), QStringLiteral("Office 2013 Dark Gray"));
        ModalDriver driver;
        driver.chooseColor(QColor(0x12, 0x80, 0x40));
        QTest::mouseClick(page->m_colorPicker, Qt::LeftButton);
        QTRY_COMPARE(page->m_colorPicker->color(), QColor(0x12, 0x80, 0x40));
        dialogButton(w, QDialogButtonBox::Ok)->click();
        QCOMPARE(office->accentColor(), QColor(0x12, 0x80, 0x40));
        QCOMPARE(driver.unexpected(), 0);
    }

    void popularPageCancelChangesNothing()
    {
        MainWindow w;
        w.applyStyleByName(QStringLiteral("AdobePhotoshopGray"));
        RibbonPopularPage *page = openPopularPage(w);
        QVERIFY(page);
        pick(page->m_ui.comboBoxTheme, QStringLiteral("Office 2016 White"));
        pick(page->m_ui.comboBoxBackground, QStringLiteral("Autumn Mood"));
        dialogButton(w, QDialogButtonBox::Cancel)->click();
        QCOMPARE(w.styleName(), QStringLiteral("AdobePhotoshopGray"));
        QCOMPARE(w.currentBackgroundName(), QStringLiteral("treerings"));
        QVERIFY(openPopularPage(w) == page);
        QCOMPARE(page->m_ui.comboBoxTheme->currentText(), QStringLiteral("Photoshop Gray"));
        QCOMPARE(page->m_ui.comboBoxBackground->currentText(), QStringLiteral("Tree Rings"));
        w.ribbonBar()->customizeDialog()->reject();
    }

    void popularPageBackgroundAlone_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::newRow("Green Fantasy") << "Green Fantasy"
                                       << "greenfantasy";
        QTest::newRow("None") << "None"
                              << "";
    }

    void popularPageBackgroundAlone()
    {
        QFETCH(QString, entry);
        QFETCH(QString, name);
        MainWindow w;
        RibbonPopularPage *page = openPopularPage(w);
        QVERIFY(page);
        pick(page->m_ui.comboBoxBackground, entry);
        QVERIFY(dialogButton(w, QDialogButtonBox::Ok)->isEnabled());
        dialogButton(w, QDialogButtonBox::Ok)->click();
        QCOMPARE(w.currentBackgroundName(), name);
        QCOMPARE(w.ribbonBar()->titleBackground().isNull(), name.isEmpty());
        // The style in force is not installed again for a background change.
        QCOMPARE(w.styleName(), QStringLiteral("Default"));
        QVERIFY(openPopularPage(w) == page);
        QCOMPARE(page->m_ui.comboBoxBackground->currentText(), entry);
        w.ribbonBar()->customizeDialog()->reject();
    }

    void popularPageKeepsAStyleWithoutEntry()
    {
        MainWindow w;
        w.applyStyleByName(QStringLiteral("VisualStudioBlue"));
        RibbonPopularPage *page = openPopularPage(w);
        QVERIFY(page);
        QCOMPARE(page->m_ui.comboBoxTheme->currentIndex(), -1);
        ModalDriver driver;
        driver.chooseColor(QColor(0xc0, 0x30, 0x30));
        QTest::mouseClick(page->m_colorPicker, Qt::LeftButton);
        QTRY_COMPARE(page->m_colorPicker->color(), QColor(0xc0, 0x30, 0x30));
        dialogButton(w, QDialogButtonBox::Ok)->click();
        QCOMPARE(w.styleName(), QStringLiteral("VisualStudioBlue"));
        QVERIFY(qobject_cast<VisualStudio2019Style *>(QApplication::style()));
        QCOMPARE(DemoRibbonWindow::paletteAccentColor(QApplication::palette()), QColor(0xc0, 0x30, 0x30));
        QCOMPARE(driver.unexpected(), 0);

        // Choosing "Default" there does replace the style.
        QVERIFY(openPopularPage(w) == page);
        pick(page->m_ui.comboBoxTheme, QStringLiteral("Default"));
        dialogButton(w, QDialogButtonBox::Ok)->click();
        QCOMPARE(w.styleName(), QStringLiteral("Default"));
        QVERIFY(!qobject_cast<VisualStudio2019Style *>(QApplication::style()));
    }

    void paletteAccentKeepsSelectedTextReadable_data()
    {
        QTest::addColumn<QColor>("accent");
        QTest::newRow("white") << QColor(Qt::white);
        QTest::newRow("yellow") << QColor(0xff, 0xee, 0x58);
        QTest::newRow("navy") << QColor(0x10, 0x20, 0x60);
        QTest::newRow("mid grey") << QColor(0x77, 0x77, 0x77);
    }

    void paletteAccentKeepsSelectedTextReadable()
    {
        QFETCH(QColor, accent);
        QPalette palette;
        DemoRibbonWindow::setPaletteAccentColor(palette, accent);
        QCOMPARE(DemoRibbonWindow::paletteAccentColor(palette), accent);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setCurrentColorGroup(group);
            QCOMPARE(DemoRibbonWindow::paletteAccentColor(palette), accent);
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
            QVERIFY(contrastOf(palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText)) >= 4.5);
#endif
        }
    }

    void popularPageScreenshots_data()
    {
        addShippedStyleRows();
    }

    void popularPageScreenshots()
    {
        QFETCH(QString, style);
        MainWindow w;
        w.applyStyleByName(style);
        QVERIFY(shown(w));
        RibbonPopularPage *page = openPopularPage(w);
        QVERIFY(page);
        RibbonCustomizeDialog *dialog = w.ribbonBar()->customizeDialog();
        QTest::qWait(100);
        const QImage shot = dialog->grab().toImage();
        QVERIFY(drawnShare(shot) > 0.01);
        const qreal ratio = shot.devicePixelRatio();
        const QList<QWidget *> texts = {page->m_ui.labelTitle, page->m_ui.labelTheme, page->m_ui.labelAccentColor,
                page->m_ui.labelBackgroundImage, page->m_ui.comboBoxTheme, page->m_ui.comboBoxBackground,
                page->m_colorPicker};
        for (QWidget *widget : texts) {
            const QString name = widget->objectName().isEmpty() ? QStringLiteral("picker") : widget->objectName();
            // Nothing clipped: each widget has the room its text asks for.
            QVERIFY2(widget->sizeHint().height() <= widget->height(),
                    qPrintable(QStringLiteral("%1: %2 px high, needs %3")
                                       .arg(name)
                                       .arg(widget->height())
                                       .arg(widget->sizeHint().height())));
            if (auto *label = qobject_cast<QLabel *>(widget)) {
                QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
            }
            const QRect logical(widget->mapTo(dialog, QPoint(1, 1)), widget->size() - QSize(2, 2));
            const QRect physical((QPointF(logical.topLeft()) * ratio).toPoint(), logical.size() * ratio);
            QColor background;
            const double contrast = labelContrast(shot, physical, &background);
            QVERIFY2(contrast >= 3.0,
                    qPrintable(QStringLiteral("%1 reads at %2:1 on %3")
                                       .arg(name)
                                       .arg(contrast, 0, 'f', 2)
                                       .arg(background.name())));
        }
        // The dialog was made before the style went in: its page names still fit the list.
        auto *pageList = dialog->findChild<QListWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(pageList);
        const int margin = 2 * (pageList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, pageList) + 1);
        for (int row = 0; row < pageList->count(); ++row) {
            const QString name = pageList->item(row)->text();
            QVERIFY2(pageList->viewport()->width() >= pageList->fontMetrics().horizontalAdvance(name) + margin,
                    qPrintable(name));
        }
        QVERIFY(!SampleHarness::saveScreenshot(dialog, QStringLiteral("RibbonEditorSample-%1-popular").arg(style))
                         .isEmpty());
        dialog->reject();
        editor(w)->document()->setModified(false);
    }

#ifdef VORLIN_EDITOR_GALLERY
    void popularPageGallery_data()
    {
        // The style classes the window's options offer; the Office themes with their default accent.
        QTest::addColumn<int>("index");
        const QList<TestSupport::ShippedStyle> all = TestSupport::shippedStyles();
        for (int i = 0; i < all.size(); ++i) {
            const TestSupport::ShippedStyle &style = all.at(i);
            const bool offered = style.family.startsWith(QLatin1String("Office"))
                    ? style.accent == QLatin1String("Blue")
                    : style.family == QLatin1String("Photoshop") || style.family == QLatin1String("VisualStudio2019")
                            || style.family == QLatin1String("Microsoft365");
            if (offered)
                QTest::newRow(qPrintable(style.name())) << i;
        }
    }

    void popularPageGallery()
    {
        QFETCH(int, index);
        TestSupport::GalleryCase page;
        page.widget = QStringLiteral("RibbonPopularPage");
        page.state = QStringLiteral("normal");
        page.create = [] { return new RibbonPopularPage(nullptr); };
        page.size = QSize(600, 380);
        // Looks that are meant to be so.
        const QList<TestSupport::GalleryException> exceptions = {
                {"editor-VisualStudio2019-Blue-dpr[12]\\|RibbonPopularPage\\|normal\\|contrast\\|.*",
                        "Visual Studio 2019 Blue: dark window text #292929 on the blue window #5C6A98 (2.75:1) is the "
                        "theme's "
                        "own palette for a window of its own; inside the customize dialog the page reads on the "
                        "dialog's "
                        "light panel"},
        };
        TestSupport::verifyShippedStyleGallery(index, QStringLiteral("editor"), {page}, exceptions, {});
    }

#endif
    void screenshots_data()
    {
        addShippedStyleRows();
    }

    void screenshots()
    {
        QFETCH(QString, style);
        MainWindow w;
        w.applyStyleByName(style);
        w.resize(1300, 640);
        QVERIFY(shown(w));
        const int at = imagePosition(editor(w)->document());
        QTextCursor cursor(editor(w)->document());
        cursor.setPosition(at);
        cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
        editor(w)->setTextCursor(cursor); // the contextual page shows too
        for (int page = 0; page < w.ribbonBar()->pageCount(); ++page) {
            if (!w.ribbonBar()->page(page)->isVisible())
                continue;
            w.ribbonBar()->setCurrentPageIndex(page);
            QTest::qWait(200);
            const QImage shot = w.grab().toImage();
            QVERIFY(drawnShare(shot) > 0.01);
            for (QWidget *tab : w.ribbonBar()->findChildren<QWidget *>()) {
                if (!tab->inherits("Vorlin::RibbonTab") || !tab->isVisible())
                    continue;
                QString why;
                QVERIFY2(tabLabelReads(shot, &w, tab, &why), qPrintable(why));
            }
            QVERIFY(!SampleHarness::saveScreenshot(
                    &w, QStringLiteral("RibbonEditorSample-%1-page%2").arg(style).arg(page))
                             .isEmpty());
        }
        editor(w)->document()->setModified(false);
        QApplication::setStyle(QStringLiteral("fusion"));
    }
};

QTEST_MAIN(tst_RibbonEditorSample)
#include "tst_ribboneditorsample.moc"
