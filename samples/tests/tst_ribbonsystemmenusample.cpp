/*
 * Drives the sample's MainWindow through its ribbon and checks the application menu, the recent
 * documents, the file commands, the quick access bar and the clipboard group. Each test builds a
 * fresh window after init() has passed the running test's name to isolateSettings(). Most tests
 * reach their actions through systemMenu(), and entry() narrows that to one column entry by its
 * text. Commands that open a dialog run with a ModalDriver that is told the answer before the
 * command is triggered. The screenshot test repeats per style and saves one picture of the window
 * and one of the open menu.
 */
#include <QtTest/QtTest>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonPageSystemRecentFileList.h>
#include <VorlinRibbon/RibbonQuickAccessBar.h>
#include <VorlinRibbon/RibbonSystemMenu.h>

#include "MainWindow.h"
#include "SampleHarness.h"
#include "sampleshots.h"

VORLIN_USE_NAMESPACE
using SampleHarness::ModalDriver;

// Qt Test runs the private slots as tests, apart from initTestCase(), which runs once at the
// start, init(), which runs before each test, and the _data function, which supplies rows. The two
// static helpers stand outside the slots section and so are not run.
class tst_RibbonSystemMenuSample : public QObject
{
    Q_OBJECT
private:
    // Finds the menu by type: the first action below the ribbon bar whose menu casts to
    // RibbonSystemMenu wins. An action without a menu yields null, which the cast passes on, so it
    // is skipped. The result is null when no action carries such a menu.
    static RibbonSystemMenu *systemMenu(MainWindow &w)
    {
        for (QAction *a : w.ribbonBar()->findChildren<QAction *>()) {
            if (auto *menu = qobject_cast<RibbonSystemMenu *>(a->menu()))
                return menu;
        }
        return nullptr;
    }
    // Compares the whole text, ampersand and dots included, so "&Open..." matches and "Open" does
    // not. It looks only at the menu's own actions, not inside submenus, and returns null when
    // none matches.
    static QAction *entry(MainWindow &w, const QString &text)
    {
        for (QAction *a : systemMenu(w)->actions()) {
            if (a->text() == text)
                return a;
        }
        return nullptr;
    }

private Q_SLOTS:
    // A QSettings built without arguments, as in fileCommands(), takes its organization from the
    // application, so the name is set before any window exists.
    void initTestCase() { QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield")); }
    void init() { SampleHarness::isolateSettings(QString::fromLatin1(QTest::currentTestFunction())); }

    // The menu's column in order, its shortcuts and states.
    void columnEntries()
    {
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Ribbon System Menu"));
        RibbonSystemMenu *menu = systemMenu(w);
        QVERIFY(menu);
        QStringList column;
        // Separators are recorded as "|", so the comparison pins the grouping as well as the
        // order. Entries with an empty text are left out of the list.
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                column << QStringLiteral("|");
            else if (!a->text().isEmpty())
                column << a->text();
        }
        QCOMPARE(column,
                QStringList({"&New", "&Open...", "&Save", "Save &As...", "|", "&Print...", "Pr&epare", "Sen&d",
                        "&Publish", "|", "&Close"}));
        QVERIFY(!entry(w, QStringLiteral("&New"))->isEnabled());
        QCOMPARE(entry(w, QStringLiteral("&New"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(entry(w, QStringLiteral("&Open..."))->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(entry(w, QStringLiteral("&Save"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(entry(w, QStringLiteral("Save &As..."))->statusTip(),
                QStringLiteral("Save the active document with a new name"));
        // Close is not bound to Ctrl+C, which the window's copy command uses.
        QAction *close = entry(w, QStringLiteral("&Close"));
        // The expected sequence comes from the standard key, so it follows the platform the test
        // runs on.
        QCOMPARE(close->shortcut(), QKeySequence(QKeySequence::Close));
        QVERIFY(close->shortcut() != QKeySequence(QKeySequence::Copy));
        QCOMPARE(close->statusTip(), QStringLiteral("Exit"));
    }

    // Number and name stand two spaces apart; the number is the entry's mnemonic.
    void recentDocuments()
    {
        MainWindow w;
        auto *recent = systemMenu(w)->findChild<RibbonPageSystemRecentFileList *>();
        QVERIFY(recent);
        QStringList shown;
        // Hidden actions are left out, so the comparison covers just what the user sees, in order.
        for (QAction *a : recent->actions()) {
            if (a->isVisible())
                shown << a->text();
        }
        QCOMPARE(shown,
                QStringList({"&1  Document1.txt", "&2  Document2.txt", "&3  Document3.txt", "&4  Document4.txt",
                        "&5  Document5.txt", "&6  Document6.txt"}));
    }

    // Close in the column and in the bottom bar is one action, and it closes the window.
    void closeClosesTheWindow()
    {
        // The window must live on the heap: WA_DeleteOnClose makes Qt delete it once it closes,
        // which a stack object would not survive.
        auto *w = new MainWindow;
        w->setAttribute(Qt::WA_DeleteOnClose);
        // The QPointer turns null when the window is destroyed, so it can still be asked after w
        // has become a dangling pointer.
        QPointer<MainWindow> guard(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QAction *close = entry(*w, QStringLiteral("&Close"));
        // The bottom bar holds Close and the disabled Option button.
        QList<QToolButton *> bottom;
        // Close is matched by pointer and Option by text. A bottom bar button with its own copy of
        // the Close action would not match, even with the same text, and the count below would
        // come out as one.
        for (QToolButton *b : systemMenu(*w)->findChildren<QToolButton *>()) {
            if (b->defaultAction() == close || b->defaultAction()->text() == QLatin1String("Opt&ion"))
                bottom << b;
        }
        QCOMPARE(bottom.size(), 2);
        for (QToolButton *b : bottom) {
            if (b->defaultAction() != close)
                QVERIFY(!b->isEnabled());
        }
        close->trigger();
        // Deletion on close is deferred to the event loop, so the check polls while events are
        // processed.
        QTRY_VERIFY(guard.isNull());
    }

    // Open and both saves ask with the standard dialogs and report in the status bar; nothing is written.
    void fileCommands()
    {
        MainWindow w;
        ModalDriver driver;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.txt"));
        // Opening for writing creates an empty a.txt, so the open dialog is answered with a file
        // that exists.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The answer has to be in place before trigger(): the slot runs inside that call, and the
        // status bar is read as soon as it returns.
        driver.acceptFile(path);
        entry(w, QStringLiteral("&Open..."))->trigger();
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("File loaded"));
        QCOMPARE(driver.seen().last().title, QStringLiteral("Open"));

        const QString saved = dir.filePath(QStringLiteral("b.txt"));
        driver.acceptFile(saved);
        entry(w, QStringLiteral("Save &As..."))->trigger();
        QCOMPARE(driver.seen().last().title, QStringLiteral("Save As"));
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("File saved"));
        QVERIFY(!QFile::exists(saved));

        // "File saved" from the step before would otherwise still be showing and fail the check
        // for an empty message.
        w.statusBar()->clearMessage();
        driver.rejectDialog();
        // Called directly, not through its action, because the return value matters here: a
        // rejected dialog must give false and leave the status bar empty.
        QVERIFY(!w.save());
        QVERIFY(w.statusBar()->currentMessage().isEmpty());
        QCOMPARE(driver.unexpected(), 0);
        // Neither the open nor the save may add to the stored list. A missing key also reads as an
        // empty list and passes.
        QVERIFY(QSettings().value(QStringLiteral("recentFileList")).toStringList().isEmpty());
    }

    // The quick access bar's three commands show the information box; New and Open start hidden.
    void quickAccessBar()
    {
        MainWindow w;
        RibbonQuickAccessBar *bar = w.ribbonBar()->quickAccessBar();
        ModalDriver driver;
        int pressed = 0;
        // The search returns other actions below the bar too, so the three commands are picked by
        // their texts, which carry no ampersand here.
        for (QAction *a : bar->findChildren<QAction *>()) {
            const QString text = a->text();
            if (text != QLatin1String("New") && text != QLatin1String("Open") && text != QLatin1String("Save"))
                continue;
            // The expected value is true for Save and false for New and Open.
            QCOMPARE(bar->isActionVisible(a), text == QLatin1String("Save"));
            driver.pressButton(QMessageBox::Ok);
            a->trigger();
            ++pressed;
        }
        // The loop passes over a command it does not find without failing; this count catches one
        // that is missing.
        QCOMPARE(pressed, 3);
        QCOMPARE(driver.seen().size(), 3);
        for (const SampleHarness::SeenDialog &seen : driver.seen())
            QCOMPARE(seen.informativeText, QStringLiteral("Press button."));
    }

    // Reads the controls by index, so the order of the buttons is part of the check. Paste, at
    // index 0, must also be a split button whose arrow opens a menu with a single entry.
    void clipboardGroup()
    {
        MainWindow w;
        RibbonPage *page = w.ribbonBar()->page(0);
        QCOMPARE(page->title(), QStringLiteral("&Home"));
        RibbonGroup *group = page->group(0);
        QCOMPARE(group->title(), QStringLiteral("Clipboard"));
        QStringList texts;
        for (int i = 0; i < group->controlCount(); ++i)
            texts << group->controlByIndex(i)->defaultAction()->text();
        QCOMPARE(texts, QStringList({"&Paste", "&Cut", "&Copy", "F&ormat Pointer"}));
        QAction *paste = group->controlByIndex(0)->defaultAction();
        QCOMPARE(paste->priority(), QAction::LowPriority);
        auto *button = group->controlByIndex(0)->findChild<QToolButton *>();
        QVERIFY(button);
        QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);
        QVERIFY(button->menu());
        QCOMPARE(button->menu()->actions().size(), 1);
    }

    // Supplies the rows for screenshots(), which runs once per row and fetches the style name from
    // it.
    void screenshots_data() { addShippedStyleRows(); }
    void screenshots()
    {
        QFETCH(QString, style);
        MainWindow w;
        w.applyStyleByName(style);
        w.resize(900, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Waiting this way keeps the event loop running, so pending layout and paint events are
        // handled before the grab.
        QTest::qWait(50);
        const QImage shot = w.grab().toImage();
        QVERIFY(drawnShare(shot) > 0.01);
        QVERIFY(!SampleHarness::saveScreenshot(shot, QStringLiteral("RibbonSystemMenuSample-%1").arg(style)).isEmpty());
        // The open menu with its column, recent documents and bottom bar.
        RibbonSystemMenu *menu = systemMenu(w);
        // popup() returns at once, where exec() would block until the menu closes, so the test can
        // go on to wait for the menu and grab it.
        menu->popup(w.mapToGlobal(QPoint(0, 30)));
        QTRY_VERIFY(menu->isVisible());
        QTest::qWait(100);
        const QImage menuShot = menu->grab().toImage();
        QVERIFY(drawnShare(menuShot) > 0.01);
        QVERIFY(!SampleHarness::saveScreenshot(menuShot, QStringLiteral("RibbonSystemMenuSample-%1-menu").arg(style))
                         .isEmpty());
        menu->hide();
        // The style belongs to the whole application, so the row sets fusion again before the next
        // one starts.
        QApplication::setStyle(QStringLiteral("fusion"));
    }
};

QTEST_MAIN(tst_RibbonSystemMenuSample)
#include "tst_ribbonsystemmenusample.moc"
