/*
 * Tests the shared behaviour of the ribbon sample windows: the about box, login, styles, fonts,
 * search modes, help addresses, and the storing of settings and ribbon layouts. Each test builds a
 * TestWindow, calls its members or triggers its actions directly, and checks the outcome on the
 * window, in the settings file or in what a ModalDriver saw. Dialogs block, so their answers are
 * queued before the call that opens them. A window reads its settings when built and writes them
 * when destroyed, so tests that look at stored values close the window's scope first. Before every
 * row init() supplies an empty settings folder, and after it cleanup() puts back the
 * application-wide style.
 */
#include <QtTest/QtTest>

#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>

#include <VorlinBase/CommonStyle.h>
#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonCustomizeManager.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonSearchBar.h>
#include <VorlinStyle/OfficeStyle.h>

#include "AboutDialog.h"
#include "DemoRibbonWindow.h"
#include "SampleHarness.h"

VORLIN_USE_NAMESPACE
using SampleHarness::ModalDriver;

// The smallest sample window: one page, settings read at the end of construction and written first
// in the destructor, as the ribbon samples do.
class TestWindow : public DemoRibbonWindow
{
    Q_OBJECT
public:
    TestWindow()
    {
        // The page and group have to exist before readSettings(), because a stored ribbon layout
        // is applied to them. setDefaultState() runs between the two, while nothing restored has
        // been mixed in yet.
        RibbonPage *page = ribbonBar()->addPage(QStringLiteral("&Home"));
        RibbonGroup *group = page->addGroup(QStringLiteral("Clipboard"));
        paste = group->addAction(createIcon(4, false), QStringLiteral("Paste"), Qt::ToolButtonTextUnderIcon);
        resizeAndCenter(this, 3);
        ribbonBar()->customizeManager()->setDefaultState();
        readSettings();
    }
    // The body of this destructor runs before the base class is taken down, so the ribbon and the
    // actions can still be asked for their state.
    ~TestWindow() override { writeSettings(); }

    QAction *paste = nullptr;
    // Gives the tests the access TestWindow itself has, including protected members of the base as
    // long as they are reached through a TestWindow.
    friend class tst_DemoRibbonWindow;
};

class tst_DemoRibbonWindow : public QObject
{
    Q_OBJECT
private:
    QString m_defaultStyle;

    // Turns a menu into a list that can be compared in one go. A plain separator becomes "--",
    // while a titled section, which is a separator with a text, shows up as its title.
    static QStringList menuTexts(QMenu *menu)
    {
        QStringList texts;
        for (QAction *a : menu->actions())
            texts << (a->isSeparator() && a->text().isEmpty() ? QStringLiteral("--") : a->text());
        return texts;
    }
    // Looks an entry up by object name, because the visible texts repeat: "Dark Gray" stands for a
    // Photoshop, an Office 2013 and an Office 2016 theme. It searches the menu and one level of
    // submenus, and returns null for an unknown name.
    static QAction *styleEntry(TestWindow &w, const QString &name)
    {
        for (QAction *a : w.m_styleMenu->actions()) {
            if (a->objectName() == name)
                return a;
            if (a->menu()) {
                for (QAction *sub : a->menu()->actions()) {
                    if (sub->objectName() == name)
                        return sub;
                }
            }
        }
        return nullptr;
    }
    // Asked anew each time, since init() moves the settings folder for every test function.
    static QString settingsFile() { return QSettings().fileName(); }

private Q_SLOTS:
    void initTestCase()
    {
        // The default QSettings constructor builds its path from the organization name, so this
        // has to come before the first window or settings object.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield"));
        // Taken before any window has had the chance to install another style; cleanup() and
        // several tests go back to this name.
        m_defaultStyle = QApplication::style()->objectName();
    }

    // Also runs before each data row. Rows of one function share a folder name, but the folder is
    // emptied every time, so no row sees the settings of the one before.
    void init() { SampleHarness::isolateSettings(QString::fromLatin1(QTest::currentTestFunction())); }

    // Runs after a failed row as well, so a style left behind by a failure does not reach the next
    // test.
    void cleanup()
    {
        // Every test starts from the platform's own style.
        if (QApplication::style()->objectName() != m_defaultStyle)
            QApplication::setStyle(m_defaultStyle);
    }

    // The first three columns are the arguments of showAbout(), the last two what the box must
    // show. The row with an empty title expects the box to supply one of its own.
    void aboutBox_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty title") << QString() << "X"
                                     << "1.2"
                                     << "About Orrisfield"
                                     << "<h3>Orrisfield Software</h3><p>This program uses X version 1.2.</p>";
        QTest::newRow("own title") << "About Me"
                                   << "X"
                                   << "1.2"
                                   << "About Me"
                                   << "<h3>Orrisfield Software</h3><p>This program uses X version 1.2.</p>";
        // Two replacements in turn: a marker in the product name takes the version too.
        QTest::newRow("marker in product") << "T"
                                           << "A%2B"
                                           << "9"
                                           << "T"
                                           << "<h3>Orrisfield Software</h3><p>This program uses A9B version 9.</p>";
    }

    // The box is caught while it is open, through the driver's answer, because showAbout() gives
    // nothing back that could be examined afterwards.
    void aboutBox()
    {
        QFETCH(QString, title);
        QFETCH(QString, product);
        QFETCH(QString, version);
        QFETCH(QString, shownTitle);
        QFETCH(QString, text);
        ModalDriver driver;
        QPointer<QMessageBox> box;
        // Capturing box by reference works because the answer runs inside showAbout(), while this
        // function's locals are still alive.
        driver.answer([&box](QWidget *w) {
            box = qobject_cast<QMessageBox *>(w);
            box->accept();
        });
        AboutDialog::showAbout(nullptr, title, product, version);
        QCOMPARE(driver.seen().size(), 1);
        // The driver records the name from the meta object, so this holds only while AboutDialog
        // has a meta object of its own. Its text is recorded because it is also a QMessageBox.
        QCOMPARE(driver.seen().first().className, QStringLiteral("AboutDialog"));
        QCOMPARE(driver.seen().first().title, shownTitle);
        QCOMPARE(driver.seen().first().text, text);
        QVERIFY(!driver.seen().first().informativeText.isEmpty());
        // It deletes itself once closed; the next one is a new box.
        QTRY_VERIFY(box.isNull());
    }

    // The driver itself: every kind of standard dialog the samples open is answered.
    void driverAnswersStandardDialogs()
    {
        ModalDriver driver;
        // The static dialog functions below return only when their dialog closes, so each answer
        // is queued one line ahead. An answer queued afterwards would come too late: the driver
        // would already have rejected the dialog.
        driver.chooseColor(QColor(0x20, 0x40, 0x60));
        QCOMPARE(QColorDialog::getColor(Qt::white, nullptr, QStringLiteral("Pick")), QColor(0x20, 0x40, 0x60));

        // Only the size is compared further down, as the family may be replaced where that font is
        // not installed.
        QFont wanted(QStringLiteral("DejaVu Sans"), 13);
        driver.chooseFont(wanted);
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, QFont(), nullptr, QStringLiteral("Font"));
        QVERIFY(ok);
        QCOMPARE(chosen.pointSize(), 13);

        // ok is still true from the font dialog, but getText() writes it again, so the check after
        // it speaks for the input dialog.
        driver.inputText(QStringLiteral("typed"));
        QCOMPARE(QInputDialog::getText(
                         nullptr, QStringLiteral("T"), QStringLiteral("L"), QLineEdit::Normal, QString(), &ok),
                QStringLiteral("typed"));
        QVERIFY(ok);

        driver.pressButton(QMessageBox::No);
        QCOMPARE(QMessageBox::question(nullptr, QStringLiteral("Q"), QStringLiteral("Sure?")), QMessageBox::No);

        QPrinter printer;
        QPrintDialog print(&printer);
        driver.acceptPrintDialog(true);
        QCOMPARE(print.exec(), int(QDialog::Accepted));

        // A dialog nobody expected is closed and counted, never left hanging.
        QCOMPARE(driver.unexpected(), 0);
        // With the queue empty, poll() counts this box as unexpected and rejects it, and the call
        // returns.
        QMessageBox::information(nullptr, QStringLiteral("Unasked"), QStringLiteral("Nobody answers this"));
        QCOMPARE(driver.unexpected(), 1);
        // Colour, font, text input, question, print and the unasked box make six: an unexpected
        // dialog is recorded like the others.
        QCOMPARE(driver.seen().size(), 6);
        QCOMPARE(driver.seen().last().title, QStringLiteral("Unasked"));
    }

    // Checks what the window itself passes to the about box. The product name and version are
    // written out in full, so a change of the version the window shows has to be entered here too.
    void aboutButtonOfTheWindow()
    {
        TestWindow w;
        ModalDriver driver;
        driver.pressButton(QMessageBox::Ok);
        w.about();
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen().first().title, QStringLiteral("About Vorlin Ribbon Controls Sample"));
        QCOMPARE(driver.seen().first().text,
                QStringLiteral("<h3>Orrisfield Software</h3><p>This program uses VorlinRibbon version 8.0.0.</p>"));
    }

    // Walks one window through both sides of switchUser(). Logged off, it asks for a name; logged
    // in, it asks whether to log off. An empty name, a cancelled input and a "No" each have to
    // leave the state as it was.
    void logInAndOff()
    {
        TestWindow w;
        QAction *login = w.m_loginAction;
        QCOMPARE(login->text(), QStringLiteral("Login"));
        QCOMPARE(login->toolTip(), QStringLiteral("Switch User"));
        // Kept as pixels, so that the icon can be compared by what it shows both after logging in
        // and after logging off.
        const QImage glyphImage = login->icon().pixmap(16).toImage();

        ModalDriver driver;
        driver.inputText(QString()); // an empty name changes nothing
        w.switchUser();
        QCOMPARE(driver.seen().last().title, QStringLiteral("User Login"));
        QCOMPARE(driver.seen().last().text, QStringLiteral("User name:"));
        QCOMPARE(login->text(), QStringLiteral("Login"));
        QVERIFY(!w.m_loggedIn);

        // The name is typed and then cancelled, so the unchanged text below shows that the result
        // of the dialog counts and not its content.
        driver.inputText(QStringLiteral("Ada Quill"), false); // cancelled
        w.switchUser();
        QCOMPARE(login->text(), QStringLiteral("Login"));

        driver.inputText(QStringLiteral("Ada Quill"));
        w.switchUser();
        QCOMPARE(login->text(), QStringLiteral("Ada Quill"));
        QVERIFY(w.m_loggedIn);
        // Logging in has to change the picture as well as the text; the last part of the test
        // expects the first picture back.
        QVERIFY(login->icon().pixmap(16).toImage() != glyphImage);

        driver.pressButton(QMessageBox::No);
        w.switchUser();
        QCOMPARE(driver.seen().last().title, QStringLiteral("User Logoff"));
        QCOMPARE(driver.seen().last().text, QStringLiteral("Are you sure you want to quit?"));
        QCOMPARE(login->text(), QStringLiteral("Ada Quill"));

        driver.pressButton(QMessageBox::Yes);
        w.switchUser();
        QCOMPARE(login->text(), QStringLiteral("Login"));
        QVERIFY(!w.m_loggedIn);
        QCOMPARE(login->icon().pixmap(16).toImage(), glyphImage);
        // Every answer fitted a dialog: none came up without one, and none had to be closed after
        // the driver's waiting time.
        QCOMPARE(driver.unexpected(), 0);
    }

    void minimizeTogglesTheRibbonAndItsIcon()
    {
        TestWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage minimizePicture = QPixmap(QStringLiteral(":/shared/res/ribbonMinimize.png")).toImage();
        const QImage maximizePicture = QPixmap(QStringLiteral(":/shared/res/ribbonMaximize.png")).toImage();
        // A missing resource loads as a null image, and two null images are equal, so without this
        // check the comparisons below could pass with no pictures at all.
        QVERIFY(!minimizePicture.isNull() && minimizePicture != maximizePicture);
        QCOMPARE(w.m_minimizeAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+F1")));
        QCOMPARE(w.m_minimizeAction->text(), QStringLiteral("Minimize the Ribbon"));

        // The icon shows what the next click will do: the maximize picture while the ribbon is
        // minimized, the minimize picture once it is open again.
        w.m_minimizeAction->trigger();
        QVERIFY(w.ribbonBar()->isMinimized());
        // QImage comparison also looks at the pixel format, and a picture that went through a
        // pixmap may have another one than the loaded file. Converting first leaves only the
        // content to differ.
        QCOMPARE(w.m_minimizeAction->icon().pixmap(16).toImage().convertToFormat(maximizePicture.format()),
                maximizePicture);

        w.m_minimizeAction->trigger();
        QVERIFY(!w.ribbonBar()->isMinimized());
        QCOMPARE(w.m_minimizeAction->icon().pixmap(16).toImage().convertToFormat(minimizePicture.format()),
                minimizePicture);
    }

    // The menu offers the move that is possible now. With the toolbar above the ribbon the second
    // entry says "Below", and after the move it says "Above"; entry 0 is the section title.
    void quickAccessCustomizeMenu()
    {
        TestWindow w;
        QMenu above;
        w.showQuickAccessCustomizeMenu(&above);
        QCOMPARE(menuTexts(&above),
                QStringList({"Common Customization", "Show Quick Access Toolbar Below the Ribbon", "--",
                        "Minimize the Ribbon", "Customize the Ribbon..."}));
        QVERIFY(above.actions().first()->isSeparator()); // a titled section

        w.m_quickAccessBelowAction->trigger();
        QCOMPARE(w.ribbonBar()->quickAccessBarPosition(), RibbonBar::BottomPosition);
        QMenu below;
        w.showQuickAccessCustomizeMenu(&below);
        QCOMPARE(below.actions().at(1)->text(), QStringLiteral("Show Quick Access Toolbar Above the Ribbon"));
        w.m_quickAccessAboveAction->trigger();
        QCOMPARE(w.ribbonBar()->quickAccessBarPosition(), RibbonBar::TopPosition);
    }

    void ribbonContextMenuIsSuppressed()
    {
        TestWindow w;
        QMenu menu;
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
        // Set to accepted on purpose, so that the refusal checked below can only come from the
        // window's handler.
        event.setAccepted(true);
        w.showRibbonContextMenu(&menu, &event);
        QVERIFY(!event.isAccepted());
    }

    // init() has just emptied the settings folder, so everything seen here is a default and
    // nothing was restored. Other tests rely on these values, for example "Default" and
    // "treerings" in settingsRoundTrip().
    void stateAfterConstruction()
    {
        TestWindow w;
        QCOMPARE(w.m_styleName, QStringLiteral("Default"));
        QVERIFY(styleEntry(w, QStringLiteral("Default"))->isChecked());
        QCOMPARE(w.currentBackgroundName(), QStringLiteral("treerings"));
        QVERIFY(w.m_fontNormalAction->isChecked());
        QVERIFY(w.m_searchBarCentralAction->isChecked());
        QVERIFY(w.m_animationAction->isChecked());
        QVERIFY(w.m_simplifiedModeAction->isChecked());
        QVERIFY(!w.m_autoSaveAction->isChecked());
        QVERIFY(!w.m_nativeScrollBarsAction->isChecked());
        QVERIFY(!w.m_nativeDialogsAction->isChecked());
        QVERIFY(!w.ribbonBar()->titleBackground().isNull());
        // The search bar suggests the customize and simplified-mode commands.
        QVERIFY(w.ribbonBar()->searchBar());
        // The comparison covers the order too: customize first, then simplified mode.
        QCOMPARE(w.ribbonBar()->searchBar()->suggestedActions(),
                QList<QAction *>({w.m_customizeAction, w.m_simplifiedModeAction}));
    }

    // Each row ties the object name of a menu entry to the style class it installs, the value of
    // that style's "theme" property and the text of the entry. Theme numbers do not follow the
    // order of the rows: VisualStudioLight is 2 and VisualStudioBlue is 0.
    void styleNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("entryText");
        const struct
        {
            const char *name, *cls;
            int theme;
            const char *text;
        } rows[] = {
                {"AdobePhotoshopLightGray", "AdobePhotoshopStyle", 0, "Light Gray"},
                {"AdobePhotoshopGray", "AdobePhotoshopStyle", 1, "Gray"},
                {"AdobePhotoshopDarkGray", "AdobePhotoshopStyle", 2, "Dark Gray"},
                {"AdobePhotoshopBlack", "AdobePhotoshopStyle", 3, "Black"},
                {"VisualStudioLight", "VisualStudio2019Style", 2, "Light"},
                {"VisualStudioBlue", "VisualStudio2019Style", 0, "Blue"},
                {"VisualStudioDark", "VisualStudio2019Style", 1, "Dark"},
                {"Office2013White", "Office2013Style", 0, "White"},
                {"Office2013Gray", "Office2013Style", 1, "Light Gray"},
                {"Office2013Dark", "Office2013Style", 2, "Dark Gray"},
                {"Office2016Colorful", "Office2016Style", 0, "Colorful"},
                {"Office2016White", "Office2016Style", 1, "White"},
                {"Office2016DarkGray", "Office2016Style", 2, "Dark Gray"},
                {"Office2016Black", "Office2016Style", 3, "Black"},
                {"Microsoft365Light", "Microsoft365Style", 0, "Light"},
                {"Microsoft365Dark", "Microsoft365Style", 1, "Dark"},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << r.name << r.cls << r.theme << r.text;
    }

    // Picks each entry on a new window and checks the installed style, the tick in the menu and
    // the options that depend on the style.
    void styleNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(int, theme);
        QFETCH(QString, entryText);
        TestWindow w;
        QAction *entry = styleEntry(w, name);
        QVERIFY(entry);
        QCOMPARE(entry->text(), entryText);
        w.m_nativeDialogsAction->setChecked(true);
        // The font is moved away from normal first; otherwise the reset that a style change brings
        // would not be visible below.
        w.m_fontExtraLargeAction->trigger();
        w.styleChanged(entry); // what the style menu does when the user picks the entry
        QStyle *style = QApplication::style();
        // Only the end of the name is compared, because a meta object's class name includes the
        // namespace.
        QVERIFY2(QString::fromLatin1(style->metaObject()->className()).endsWith(className),
                style->metaObject()->className());
        QCOMPARE(style->property("theme").toInt(), theme);
        QCOMPARE(w.m_styleName, name);
        QVERIFY(entry->isChecked());
        QVERIFY(!styleEntry(w, QStringLiteral("Default"))->isChecked());
        // The style options follow a suite style; the font is back at its normal size.
        QVERIFY(w.m_nativeDialogsAction->isEnabled());
        QVERIFY(w.m_animationAction->isEnabled());
        QVERIFY(w.m_fontNormalAction->isChecked());
        QCOMPARE(w.ribbonBar()->font().pointSize(),
                QApplication::font(RibbonBar::staticMetaObject.className()).pointSize());
        // Only the Office styles carry the accent colour.
        QCOMPARE(qobject_cast<OfficeStyle *>(style) != nullptr, className.startsWith(QLatin1String("Office")));
    }

    // Covers what happens between styles: a change of theme within one class, a change of class,
    // the same name twice, the plain Qt styles and an unknown name.
    void styleObjectIdentity()
    {
        TestWindow w;
        w.applyStyleByName(QStringLiteral("Office2016White"));
        // A QPointer, because QApplication::setStyle() may delete the style it replaces. The
        // comparison after the next change of class then works with null and not with a dangling
        // address.
        QPointer<QStyle> office2016 = QApplication::style();
        w.applyStyleByName(QStringLiteral("Office2016Black"));
        QCOMPARE(QApplication::style(), office2016.data()); // same object, new theme
        // 3 is the theme of Office2016Black in the table of styleNames_data(); with White it was
        // 1.
        QCOMPARE(office2016->property("theme").toInt(), 3);
        w.applyStyleByName(QStringLiteral("Office2013Dark"));
        QVERIFY(QApplication::style() != office2016.data());
        QVERIFY(styleEntry(w, QStringLiteral("Office2013Dark"))->isChecked());
        QCOMPARE(styleEntry(w, QStringLiteral("Office2013Dark"))->text(), QStringLiteral("Dark Gray"));

        // The current name again does nothing at all, not even a font reset.
        w.m_fontLargeAction->trigger();
        // A real style change would put the font back to normal, as styleNames() shows, so an
        // unchanged large size proves that the second call returned early.
        const int large = w.ribbonBar()->font().pointSize();
        w.applyStyleByName(QStringLiteral("Office2013Dark"));
        QCOMPARE(w.ribbonBar()->font().pointSize(), large);
        QVERIFY(w.m_fontLargeAction->isChecked());

        for (const char *plain : {"Fusion", "Default"}) {
            // Both names lead to a Qt style, which has no use for the suite's options, so the
            // three actions have to be disabled.
            w.applyStyleByName(QLatin1String(plain));
            QVERIFY(!w.m_nativeScrollBarsAction->isEnabled());
            QVERIFY(!w.m_nativeDialogsAction->isEnabled());
            QVERIFY(!w.m_animationAction->isEnabled());
        }
        // The ribbon may wrap the Qt style in its bare proxy again; inside is the remembered one.
        QStyle *installed = QApplication::style();
        if (auto *proxy = qobject_cast<QProxyStyle *>(installed); proxy && installed->objectName().isEmpty())
            installed = proxy->baseStyle();
        QCOMPARE(installed->objectName(), m_defaultStyle);

        // An unknown name installs nothing but becomes the current name.
        QStyle *before = QApplication::style();
        // The current name changes although no style was found, so the name and the installed
        // style can differ from here on.
        w.applyStyleByName(QStringLiteral("NoSuchStyle"));
        QCOMPARE(QApplication::style(), before);
        QCOMPARE(w.m_styleName, QStringLiteral("NoSuchStyle"));
    }

    // The deltas are points added to the normal size of the ribbon font: from a normal size of 9,
    // "Minimal" gives 8 and "Extra Large" gives 12.
    void fontDeltas_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("delta");
        QTest::newRow("Minimal") << "Minimal" << -1;
        QTest::newRow("Normal") << "Normal" << 0;
        QTest::newRow("Medium") << "Medium" << 1;
        QTest::newRow("Large") << "Large" << 2;
        QTest::newRow("Extra Large") << "Extra Large" << 3;
    }

    void fontDeltas()
    {
        QFETCH(QString, entry);
        QFETCH(int, delta);
        TestWindow w;
        // The action is found by its visible text, so a renamed entry fails at the check below and
        // not by comparing the wrong size.
        QAction *action = nullptr;
        for (QAction *a : {w.m_fontMinimalAction, w.m_fontNormalAction, w.m_fontMediumAction, w.m_fontLargeAction,
                     w.m_fontExtraLargeAction}) {
            if (a->text() == entry)
                action = a;
        }
        QVERIFY(action);
        const int normal = QApplication::font(RibbonBar::staticMetaObject.className()).pointSize();
        // pointSize() is -1 for a font sized in pixels, and "Minimal" takes one point off, so the
        // smallest usable value is 2.
        QVERIFY(normal > 1);
        action->trigger();
        QCOMPARE(w.ribbonBar()->font().pointSize(), normal + delta);
    }

    // Each row pairs the text of a search bar entry with the appearance it has to set on the
    // ribbon.
    void searchModes_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("appearance");
        QTest::newRow("Compact") << "Compact" << int(RibbonBar::SearchBarCompact);
        QTest::newRow("Hidden") << "Hidden" << int(RibbonBar::SearchBarHidden);
        QTest::newRow("Central") << "Central" << int(RibbonBar::SearchBarCentral);
    }

    void searchModes()
    {
        QFETCH(QString, entry);
        QFETCH(int, appearance);
        TestWindow w;
        // Starting from hidden makes the trigger matter: a new window already has the central
        // search bar, so that row would pass without doing anything. In the "Hidden" row the
        // action is triggered twice and has to stay in effect.
        w.m_searchBarHiddenAction->trigger();
        for (QAction *a : {w.m_searchBarCentralAction, w.m_searchBarCompactAction, w.m_searchBarHiddenAction}) {
            if (a->text() == entry)
                a->trigger();
        }
        QCOMPARE(int(w.ribbonBar()->searchBarAppearance()), appearance);
    }

    // The texts contain characters with a meaning in an address. Left unencoded, "a&b=c#d?e" would
    // end the search value at "a", add an item "b" and turn the rest into a fragment.
    void helpAddressIsBuiltFromTheQuery_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "RibbonBar";
        QTest::newRow("delimiters") << "a&b=c#d?e";
        QTest::newRow("percent and space") << "100% sure/../x y";
    }

    // Sends a search text through the help signal and takes the resulting address apart again. The
    // text has to come back whole, as the only query item.
    void helpAddressIsBuiltFromTheQuery()
    {
        QFETCH(QString, text);
        TestWindow w;
        ModalDriver driver;
        // Has to exist before the signal is sent; without it the address would go to the system's
        // handler.
        SampleHarness::UrlRecorder urls;
        // The window shows a message box for the request, and it has to be answered before the
        // call can return.
        driver.pressButton(QMessageBox::Ok);
        emit w.ribbonBar()->searchBar()->showHelp(text);
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen().first().title, QStringLiteral("Show Help"));
        QCOMPARE(driver.seen().first().text, QStringLiteral("Show Help for: ") + text);
        QCOMPARE(urls.urls().size(), 1);
        const QUrl url = urls.urls().first();
        QVERIFY(url.isValid());
        // The path is the same for every row, so the "/../" in the third text must not work its
        // way into it.
        QCOMPARE(url.path(), QStringLiteral("/documentation/VorlinComponents/html/classes.html"));
        QVERIFY(!url.hasFragment());
        const QUrlQuery query(url);
        // A single item means that "&" and "=" in the text were encoded, and the check before it
        // does the same for "#".
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 1);
        QCOMPARE(query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded), text);
    }

    void paletteAccentFallback()
    {
        QPalette palette;
        palette.setColor(QPalette::Highlight, QColor(0x12, 0x34, 0x56));
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
        // QPalette has an accent role of its own from Qt 6.6 on. Before that the highlight colour
        // has to stand in, so it must come back unchanged here; for later versions only a valid
        // colour is asked for.
        QCOMPARE(DemoRibbonWindow::paletteAccentColor(palette), QColor(0x12, 0x34, 0x56));
#endif
        QVERIFY(DemoRibbonWindow::paletteAccentColor(QApplication::palette()).isValid());
    }

    // The expected sizes show which pictures exist. Id 1 has both, so asking for large only leaves
    // 32. Id 6 has just the 16 pixel one and keeps it even then, so the icon is not empty. Ids 10
    // and -1 lie outside the range and give a null icon.
    void createIconPictures_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("largeOnly");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("new") << 0 << false << QList<int>({32});
        QTest::newRow("open") << 1 << false << QList<int>({16, 32});
        QTest::newRow("open large") << 1 << true << QList<int>({32});
        QTest::newRow("cut large keeps small") << 6 << true << QList<int>({16});
        QTest::newRow("print") << 9 << false << QList<int>({16, 32});
        QTest::newRow("out of range") << 10 << false << QList<int>();
        QTest::newRow("negative") << -1 << true << QList<int>();
    }

    // The list is compared with its order, so the 16 pixel picture has to come before the 32 pixel
    // one.
    void createIconPictures()
    {
        QFETCH(int, id);
        QFETCH(bool, largeOnly);
        QFETCH(QList<int>, sizes);
        const QIcon icon = DemoRibbonWindow::createIcon(id, largeOnly);
        QList<int> got;
        for (const QSize &s : icon.availableSizes())
            got << s.width();
        QCOMPARE(got, sizes);
        QCOMPARE(icon.isNull(), sizes.isEmpty());
    }

    // Follows one settings file through three windows: the first stores a changed state, the
    // second restores it and leaves with AutoSave off, the third has to start from the defaults.
    // The inner scopes matter, since a window writes its settings only when it is destroyed.
    void settingsRoundTrip()
    {
        QRect geometry;
        {
            TestWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // AutoSave is off in a new window, and without it only the switch itself would reach
            // the file.
            w.m_autoSaveAction->setChecked(true);
            w.styleChanged(styleEntry(w, QStringLiteral("Office2016Black")));
            w.setBackground(QStringLiteral("clouds"));
            w.m_minimizeAction->trigger();
            w.m_quickAccessBelowAction->trigger();
            // Set last, after the style and the ribbon have changed, and read back into geometry
            // for the comparison with the second window.
            w.setGeometry(40, 50, 700, 500);
            geometry = w.geometry();
        }
        {
            // A separate object reads the file after the window is gone, so the values come from
            // what was really stored and not from the window's memory.
            QSettings stored(settingsFile(), QSettings::IniFormat);
            QCOMPARE(stored.value(QStringLiteral("autosave")).toBool(), true);
            QCOMPARE(stored.value(QStringLiteral("style")).toString(), QStringLiteral("Office2016Black"));
            QCOMPARE(stored.value(QStringLiteral("backgroundName")).toString(), QStringLiteral("clouds"));
            QCOMPARE(stored.value(QStringLiteral("minimized")).toBool(), true);
            // The position is stored as a yes or no: false stands for the toolbar below the
            // ribbon, which the second window turns back into BottomPosition.
            QCOMPARE(stored.value(QStringLiteral("quickAccessBarPosition")).toBool(), false);
            QVERIFY(stored.value(QStringLiteral("accentColor")).value<QColor>().isValid());
            QVERIFY(stored.value(QStringLiteral("ribbonUICustomization")).toByteArray().contains("RibbonStorage"));
        }
        // The style belongs to the application and would outlive the window. Putting it back means
        // that the second window can only get Office2016Black from the file.
        QApplication::setStyle(m_defaultStyle);
        {
            TestWindow w;
            QCOMPARE(w.m_styleName, QStringLiteral("Office2016Black"));
            QVERIFY(qobject_cast<OfficeStyle *>(QApplication::style()));
            QCOMPARE(QApplication::style()->property("theme").toInt(), 3);
            QCOMPARE(w.currentBackgroundName(), QStringLiteral("clouds"));
            QVERIFY(w.ribbonBar()->isMinimized());
            QCOMPARE(w.ribbonBar()->quickAccessBarPosition(), RibbonBar::BottomPosition);
            // Only the size is compared; where a window is placed may depend on the platform.
            QCOMPARE(w.geometry().size(), geometry.size());
            // AutoSave off at exit: only the switch stays in the file.
            w.m_autoSaveAction->setChecked(false);
        }
        {
            QSettings stored(settingsFile(), QSettings::IniFormat);
            // The complete key list is checked, so the style, background and other values stored
            // before have to be removed and not merely left without an update.
            QCOMPARE(stored.allKeys(), QStringList({QStringLiteral("autosave")}));
            QCOMPARE(stored.value(QStringLiteral("autosave")).toBool(), false);
        }
        // The same reset as above, so that "Default" in the third window is not checked against a
        // leftover Office style.
        QApplication::setStyle(m_defaultStyle);
        {
            TestWindow w; // and the next start restores nothing else
            QCOMPARE(w.m_styleName, QStringLiteral("Default"));
            QCOMPARE(w.currentBackgroundName(), QStringLiteral("treerings"));
            QCOMPARE(w.ribbonBar()->quickAccessBarPosition(), RibbonBar::TopPosition);
        }
    }

    // Each row damages one stored value: an unknown name, another type, or data that breaks off or
    // makes no sense. The key says which part of readSettings() has to cope with it.
    void hostileSettingsAreTakenSafely_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("unknown style") << "style" << QVariant(QStringLiteral("Nope\\u0000Style"));
        QTest::newRow("style of another type") << "style" << QVariant(12345);
        QTest::newRow("garbage geometry") << "geometry" << QVariant(QByteArray("\x01\xD9\xD0\xCB\xff\xff\xff\x7f", 8));
        QTest::newRow("garbage ribbon state")
                << "ribbonUICustomization" << QVariant(QByteArray("<RibbonStorage version"));
        QTest::newRow("invalid accent") << "accentColor" << QVariant(QStringLiteral("not a colour"));
        QTest::newRow("unknown background") << "backgroundName" << QVariant(QStringLiteral("../../etc/passwd"));
        QTest::newRow("position as text") << "quickAccessBarPosition" << QVariant(QStringLiteral("sideways"));
    }

    // Starts a window on the damaged value and checks that it still shows, paints and has its own
    // page.
    void hostileSettingsAreTakenSafely()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        {
            // The scope makes QSettings write its values out before the window reads them.
            // AutoSave is set as well, as it is in a file that a window has stored with all its
            // values.
            QSettings settings;
            settings.setValue(QStringLiteral("autosave"), true);
            settings.setValue(key, value);
        }
        TestWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.grab().isNull());
        QVERIFY(!w.currentBackgroundName().isEmpty()); // the constructor's background stays
        // Matters most for the broken ribbon state: it must neither remove the page built in the
        // constructor nor rename it.
        QCOMPARE(w.ribbonBar()->pageCount(), 1);
        QCOMPARE(w.ribbonBar()->page(0)->title(), QStringLiteral("&Home"));
    }

    // A style without an accent colour must not overwrite the one stored earlier, so that the
    // choice is still there when an Office style comes back.
    void accentColorOfOtherStylesStays()
    {
        {
            QSettings settings;
            settings.setValue(QStringLiteral("accentColor"), QColor(0x11, 0x22, 0x33));
        }
        {
            TestWindow w;
            // Needed for the colour to survive: with AutoSave off the destructor leaves only the
            // switch in the file.
            w.m_autoSaveAction->setChecked(true);
            // This style is not an OfficeStyle, so the window has no accent colour of its own to
            // store.
            w.applyStyleByName(QStringLiteral("VisualStudioDark"));
        }
        QSettings stored(settingsFile(), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("accentColor")).value<QColor>(), QColor(0x11, 0x22, 0x33));
        QCOMPARE(stored.value(QStringLiteral("style")).toString(), QStringLiteral("VisualStudioDark"));
    }

    // The file name alone selects the format. ".xml" counts in either case and also when another
    // suffix follows, as in "layout.xml.bak"; the other names give the binary Fast Infoset form.
    void stateFiles_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("xml");
        QTest::newRow(".xml") << "layout.xml" << true;
        QTest::newRow(".XML") << "layout.XML" << true;
        QTest::newRow(".xml.bak") << "layout.xml.bak" << true;
        QTest::newRow(".fi") << "layout.fi" << false;
        QTest::newRow("no suffix") << "layout" << false;
    }

    // Saves a renamed page from one window and loads it into a second one, with a look at the raw
    // bytes in between to make sure the expected format was written.
    void stateFiles()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, xml);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(fileName);
        QByteArray written;
        {
            TestWindow w;
            RibbonCustomizeManager *manager = w.ribbonBar()->customizeManager();
            // The rename makes the state differ from the default; without it a load that did
            // nothing could not be told from one that worked.
            manager->setPageTitle(w.ribbonBar()->page(0), QStringLiteral("Mine"));
            manager->apply();
            ModalDriver driver;
            driver.acceptFile(path);
            w.saveToXML();
            QCOMPARE(driver.seen().size(), 1); // the file dialog only: no warning
            QCOMPARE(driver.seen().first().title, QStringLiteral("Save RibbonBar state to XML/FastInfoset File"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            written = file.readAll();
        }
        if (xml) {
            QVERIFY(written.startsWith("<?xml"));
            QVERIFY(written.contains("<RibbonStorage"));
            QVERIFY(written.contains("\n    ")); // auto-formatted
        } else {
            // A Fast Infoset document starts with its identification and version bits.
            QVERIFY(written.size() > 4);
            QCOMPARE(quint8(written.at(0)), quint8(0xE0));
            QCOMPARE(quint8(written.at(3)), quint8(0x01));
        }
        {
            TestWindow w;
            // The first window closed with AutoSave off, so its title did not travel through the
            // settings. "Mine" can therefore only come from the state file loaded below.
            QCOMPARE(w.ribbonBar()->page(0)->title(), QStringLiteral("&Home"));
            ModalDriver driver;
            driver.acceptFile(path);
            w.loadFromXML();
            QCOMPARE(driver.seen().size(), 1);
            QCOMPARE(driver.seen().first().title, QStringLiteral("Load RibbonBar state from XML/FastInfoset File"));
            QCOMPARE(w.ribbonBar()->page(0)->title(), QStringLiteral("Mine"));
        }
    }

    // The content is wrong in a different way in each row. The last one holds acceptable XML under
    // a ".fi" name, so it has to fail because the format follows the name and not the content.
    void badStateFilesAreReportedAndChangeNothing_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("wrong root") << "a.xml" << QByteArray("<?xml version=\"1.0\"?><Other version=\"3.0\"/>");
        QTest::newRow("wrong version") << "b.xml" << QByteArray("<RibbonStorage version=\"2.0\"/>");
        QTest::newRow("empty") << "c.xml" << QByteArray();
        // The length is passed because the data contains zero bytes; without it QByteArray would
        // stop at the first one and keep a single byte.
        QTest::newRow("truncated fi") << "d.fi" << QByteArray("\xE0\x00\x00", 3);
        QTest::newRow("text as fi") << "e.fi" << QByteArray("<RibbonStorage version=\"3.0\"/>");
    }

    void badStateFilesAreReportedAndChangeNothing()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(fileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the content to disk, so that the window reads the complete file.
        file.close();
        TestWindow w;
        ModalDriver driver;
        driver.acceptFile(path);
        // The second answer is for the warning that follows the file dialog. Two dialogs in total
        // means exactly one warning.
        driver.pressButton(QMessageBox::Ok);
        w.loadFromXML();
        QCOMPARE(driver.seen().size(), 2);
        QCOMPARE(driver.seen().last().className, QStringLiteral("QMessageBox"));
        // The message has to name the file, written with the separators of the platform.
        QVERIFY2(driver.seen().last().text.contains(QDir::toNativeSeparators(path)),
                qPrintable(driver.seen().last().text));
        // Title and page count together show that nothing was applied before the file was refused.
        QCOMPARE(w.ribbonBar()->page(0)->title(), QStringLiteral("&Home"));
        QCOMPARE(w.ribbonBar()->pageCount(), 1);
    }

    // Two ways for a save to end without a file: a target that cannot be written, which has to be
    // reported, and a cancelled dialog, which has to stay silent.
    void failedSaveKeepsTheOldFileAndTellsTheUser()
    {
        QTemporaryDir dir;
        // A target in a folder that does not exist cannot be written.
        const QString missing = dir.filePath(QStringLiteral("no/such/folder/layout.xml"));
        TestWindow w;
        ModalDriver driver;
        driver.acceptFile(missing);
        driver.pressButton(QMessageBox::Ok);
        w.saveToXML();
        // The file dialog and the warning. The later count of 3 adds only the cancelled file
        // dialog, so no message came after it.
        QCOMPARE(driver.seen().size(), 2);
        QCOMPARE(driver.seen().last().className, QStringLiteral("QMessageBox"));
        QVERIFY(driver.seen().last().text.contains(QStringLiteral("was not saved")));

        // A cancelled dialog writes nothing and says nothing.
        const QString kept = dir.filePath(QStringLiteral("kept.xml"));
        QFile old(kept);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old content");
        old.close();
        driver.rejectDialog();
        w.saveToXML();
        QCOMPARE(driver.seen().size(), 3);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old content"));
    }

    // Has an independent Java implementation read a saved layout, so that a fault shared by this
    // program's own writer and reader would not go unnoticed.
    void javaPeerReadsTheFastInfosetState()
    {
        const QString jar = QStringLiteral("/usr/share/java/FastInfoset.jar");
        const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
        const QString javac = QStandardPaths::findExecutable(QStringLiteral("javac"));
        if (java.isEmpty() || javac.isEmpty() || !QFile::exists(jar)) {
            // On the build server missing tools are a failure, because a skipped test there could
            // stay unnoticed; elsewhere the test is skipped.
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                QFAIL("CI=true, but the Java Fast Infoset peer (java, javac, libfastinfoset-java) is not installed");
            QSKIP("The Java Fast Infoset peer (java, javac, libfastinfoset-java) is not installed");
        }
        QTemporaryDir dir;
        // The ".fi" name makes saveToXML() write the binary form, which is the one this test is
        // about.
        const QString path = dir.filePath(QStringLiteral("layout.fi"));
        {
            TestWindow w;
            ModalDriver driver;
            driver.acceptFile(path);
            w.saveToXML();
            QCOMPARE(driver.seen().size(), 1);
        }
        const QString classes = dir.filePath(QStringLiteral("classes"));
        // The folder is created first, since javac is told to put its class files there.
        QDir().mkpath(classes);
        QProcess compile;
        // The compiler's messages go straight to the test's own output, so the reason for a
        // failure can be read there.
        compile.setProcessChannelMode(QProcess::ForwardedChannels);
        compile.start(javac,
                {QStringLiteral("-cp"), jar, QStringLiteral("-d"), classes,
                        QStringLiteral(VORLIN_SOURCE_DIR "/fastinfoset/tests/java/FiPeer.java")});
        // waitForFinished() also returns false when the program could not be started. The limit of
        // two minutes replaces Qt's default of 30 seconds.
        QVERIFY(compile.waitForFinished(120000));
        QCOMPARE(compile.exitCode(), 0);
        QProcess peer;
        peer.setProcessChannelMode(QProcess::ForwardedChannels);
        // The class path holds the freshly compiled class and the library, joined with the ":"
        // that Unix systems use.
        peer.start(java,
                {QStringLiteral("-cp"), classes + QLatin1Char(':') + jar, QStringLiteral("FiPeer"),
                        QStringLiteral("dump"), path});
        QVERIFY(peer.waitForFinished(120000));
        QCOMPARE(peer.exitCode(), 0);
        // The peer leaves its result beside the input, under the same name with ".txt" added.
        QFile dump(path + QStringLiteral(".txt"));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const QString lines = QString::fromUtf8(dump.readAll());
        // Finding the root element is enough to show that the document was decoded. On failure
        // only the first 400 characters are printed.
        QVERIFY2(lines.contains(QStringLiteral("SE {}RibbonStorage")), qPrintable(lines.left(400)));
    }
};

// Supplies main() with the application object that widgets need. The include after it is required
// because classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(tst_DemoRibbonWindow)
#include "tst_demoribbonwindow.moc"
