/*
 * Runs the controls sample's main window through its menus, buttons, editors, progress animation,
 * context page colours and recent files. Tests reach into the window's members and call its slots
 * directly, so the animation is stepped by hand without waiting for the timer. Where a call opens
 * a dialog, a ModalDriver is given the answer beforehand, and its seen() list is read afterwards
 * to learn what appeared. The recent file tests share the default QSettings with the window, which
 * is why init() isolates them before each test.
 */
#include <QtTest/QtTest>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonControl.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonPageSystemRecentFileList.h>
#include <VorlinRibbon/RibbonQuickAccessBar.h>
#include <VorlinRibbon/RibbonSliderPane.h>
#include <VorlinRibbon/RibbonSystemMenu.h>

#include "MainWindow.h"
#include "SampleHarness.h"
#include "sampleshots.h"

VORLIN_USE_NAMESPACE
using SampleHarness::ModalDriver;

class tst_RibbonControlsSample : public QObject
{
    Q_OBJECT
private:
    // The menu is reached through the action that carries it. Actions without a menu give a null
    // menu(), which qobject_cast passes on as null, so the loop moves past them.
    static RibbonSystemMenu *systemMenu(MainWindow &w)
    {
        for (QAction *a : w.ribbonBar()->findChildren<QAction *>()) {
            if (auto *menu = qobject_cast<RibbonSystemMenu *>(a->menu()))
                return menu;
        }
        return nullptr;
    }
    // Compares the raw action text, so callers include the mnemonic ampersand, as in "&New".
    // Without a menu the loop runs over an empty list and the result is null, the same as for an
    // unknown text.
    static QAction *menuEntry(MainWindow &w, const QString &text)
    {
        RibbonSystemMenu *menu = systemMenu(w);
        for (QAction *a : menu ? menu->actions() : QList<QAction *>()) {
            if (a->text() == text)
                return a;
        }
        return nullptr;
    }
    // Searches the window's children first and then those of the system menu, as the list need not
    // be a descendant of the window. It returns the paths stored in data() and not the labels, so
    // ampersands or shortened names in the display do not matter. Hidden actions are left out.
    static QStringList shownRecentFiles(MainWindow &w)
    {
        QStringList files;
        RibbonPageSystemRecentFileList *list = w.findChild<RibbonPageSystemRecentFileList *>();
        if (!list)
            list = systemMenu(w)->findChild<RibbonPageSystemRecentFileList *>();
        for (QAction *a : list ? list->actions() : QList<QAction *>()) {
            if (a->isVisible())
                files << a->data().toString();
        }
        return files;
    }
    // Searches the status bar afresh on each call, so tests can count the bars really there,
    // independently of the window's own pointer.
    static QList<QProgressBar *> statusBars(MainWindow &w) { return w.statusBar()->findChildren<QProgressBar *>(); }

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield")); }
    void init() { SampleHarness::isolateSettings(QString::fromLatin1(QTest::currentTestFunction())); }

    void pagesGroupsAndMenus()
    {
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("VorlinRibbon Controls"));
        QStringList pages;
        for (RibbonPage *p : w.ribbonBar()->pages())
            pages << p->title();
        QCOMPARE(pages, QStringList({"&Buttons", "&Editors", "&Misc", "&Context Tab"}));
        QStringList groups;
        for (RibbonGroup *g : w.ribbonBar()->page(0)->groups())
            groups << g->title();
        // A single ampersand marks the mnemonic and a doubled one stands for a literal "&", so
        // these are the stored titles, not the text as drawn.
        QCOMPARE(groups,
                QStringList({"&Large Buttons", "Small Buttons", "Checkboxes && Radio Buttons", "Groups", "Test"}));
        QVERIFY(w.ribbonBar()->isFrameThemeEnabled());

        QStringList entries;
        // Separators become "--", which lets one list comparison check the grouping as well as the
        // order. Entries after the tenth are not compared.
        for (QAction *a : systemMenu(w)->actions())
            entries << (a->isSeparator() ? QStringLiteral("--") : a->text());
        QCOMPARE(entries.mid(0, 10),
                QStringList({"&New", "&Open...", "&Save", "Save &As...", "--", "&Print", "Print Pre&view",
                        "P&rint Setup...", "--", "&Close"}));
        QVERIFY(!menuEntry(w, QStringLiteral("&New"))->isEnabled());
        // Close takes the platform's close key, never the copy key of the editors in the window.
        QAction *close = menuEntry(w, QStringLiteral("&Close"));
        QCOMPARE(close->shortcut(), QKeySequence(QKeySequence::Close));
        QVERIFY(close->shortcut() != QKeySequence(QStringLiteral("Ctrl+C")));

        QStringList shown;
        RibbonQuickAccessBar *bar = w.ribbonBar()->quickAccessBar();
        for (QAction *a : bar->actions()) {
            // Leaves out the customize button, actions hidden from the bar and actions without
            // text, so the list holds the named commands a user would see.
            if (a != bar->actionCustomizeButton() && bar->isActionVisible(a) && !a->text().isEmpty())
                shown << a->text();
        }
        QCOMPARE(shown, QStringList({"&AutoSave (new)", "Save", "&Undo", "&Redo"}));
    }

    void largeButtonsKeepTheirLargePicture()
    {
        MainWindow w;
        RibbonGroup *large = w.ribbonBar()->page(0)->group(0);
        int controls = 0;
        for (int i = 0; i < large->controlCount(); ++i) {
            RibbonControl *control = large->controlByIndex(i);
            // The picture must stay large in all three group sizes, so a group that shrinks does
            // not switch these controls to small images.
            for (auto size : {RibbonControlSizeDefinition::GroupLarge, RibbonControlSizeDefinition::GroupMedium,
                         RibbonControlSizeDefinition::GroupSmall})
                QCOMPARE(control->sizeDefinition(size)->imageSize(), RibbonControlSizeDefinition::ImageLarge);
            ++controls;
        }
        // Without this count the loop would also pass on an empty group.
        QCOMPARE(controls, 6);
    }

    // At the width the screenshots use, the Buttons page keeps every group at full size: no group
    // is reduced to icons and every title is as wide as the ribbon measures it (nothing elided).
    void buttonsPageTitlesFit_data() { addShippedStyleRows(); }
    void buttonsPageTitlesFit()
    {
        QFETCH(QString, style);
        MainWindow w;
        w.applyStyleByName(style);
        w.resize(1500, 560);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.ribbonBar()->setCurrentPageIndex(0);
        QCoreApplication::processEvents();
        RibbonPage *page = w.ribbonBar()->page(0);
        QVERIFY(page->groupCount() > 0);
        for (int i = 0; i < page->groupCount(); ++i) {
            RibbonGroup *group = page->group(i);
            QVERIFY2(group->isVisible() && !group->isReduced(), qPrintable(group->title()));
            for (int c = 0; c < group->controlCount(); ++c) {
                QVERIFY2(group->controlByIndex(c)->currentSize() == RibbonControlSizeDefinition::GroupLarge,
                        qPrintable(group->title()));
            }
            // The title is drawn from 2 px left of the group to its option button.
            int optionButton = 0;
            // The option button is recognised by its default action among the group's direct
            // children, so other tool buttons do not affect the width. If the group shows none,
            // the width stays 0 and the title may use the whole group.
            for (QToolButton *button : group->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (group->isOptionButtonVisible() && button->defaultAction() == group->optionButtonAction())
                    optionButton = button->width();
            }
            const QFontMetrics fm(group->titleFont());
            // Starting 2 px to the left adds 2 to the room. A group 120 wide with a 15 px option
            // button leaves 107, so a title of 107 fits and one of 108 fails.
            const int room = group->width() + 2 - optionButton;
            // TextShowMnemonic keeps the mnemonic ampersand out of the measured width, as it is
            // not drawn as a character.
            const int title = fm.size(Qt::TextShowMnemonic, group->title()).width();
            QVERIFY2(room >= title,
                    qPrintable(QStringLiteral("%1: %2 < %3").arg(group->title()).arg(room).arg(title)));
        }
        QApplication::setStyle(QStringLiteral("fusion"));
    }

    void buttonsAndEditorsPages()
    {
        MainWindow w;
        // Keyed by label, so the checks do not depend on the order in which findChildren() returns
        // the boxes.
        QMap<QString, QCheckBox *> boxes;
        for (QCheckBox *b : w.ribbonBar()->page(0)->findChildren<QCheckBox *>())
            boxes.insert(b->text(), b);
        QCOMPARE(boxes.value(QStringLiteral("CheckBox 1"))->checkState(), Qt::Checked);
        QCOMPARE(boxes.value(QStringLiteral("CheckBox 2"))->checkState(), Qt::Unchecked);
        QCOMPARE(boxes.value(QStringLiteral("CheckBox 3"))->checkState(), Qt::PartiallyChecked);
        QVERIFY(boxes.value(QStringLiteral("CheckBox 3"))->isTristate());
        QVERIFY(!boxes.value(QStringLiteral("CheckBox 2"))->isTristate());

        QList<QRadioButton *> radios;
        for (QRadioButton *r : w.ribbonBar()->page(0)->findChildren<QRadioButton *>())
            radios << r;
        QCOMPARE(radios.size(), 3);
        // After clicking the third button the number checked must be exactly one, which shows that
        // the three exclude each other whichever was checked before.
        radios.at(2)->click();
        int checked = 0;
        for (QRadioButton *r : radios)
            checked += r->isChecked();
        QCOMPARE(checked, 1);

        // The option buttons of the first three groups answer with the common box.
        ModalDriver driver;
        for (int g = 0; g < 3; ++g) {
            // The answer has to be set before trigger(), because a modal box opened inside that
            // call holds the test there until it is closed.
            driver.pressButton(QMessageBox::Ok);
            w.ribbonBar()->page(0)->group(g)->optionButtonAction()->trigger();
            QCOMPARE(driver.seen().last().informativeText, QStringLiteral("Press button."));
        }
        QCOMPARE(driver.unexpected(), 0);

        // The slider pane and the first slider follow each other.
        RibbonSliderPane *pane = w.ribbonBar()->page(2)->findChild<RibbonSliderPane *>();
        QSlider *slider = nullptr;
        for (QSlider *s : w.ribbonBar()->page(2)->findChildren<QSlider *>()) {
            // The slider is recognised by its horizontal direction and its ticks above, and not by
            // its position among the children.
            if (s->tickPosition() == QSlider::TicksAbove && s->orientation() == Qt::Horizontal)
                slider = s;
        }
        QVERIFY(pane && slider);
        QCOMPARE(slider->value(), 50);
        // Both directions are tried with values that differ from the current one, 50 to 70 and
        // then 70 to 20, because a slider given the value it already has emits no change.
        pane->setValue(70);
        QCOMPARE(slider->value(), 70);
        slider->setValue(20);
        QCOMPARE(pane->value(), 20);

        // Only the second date and date-time edits open a calendar.
        QList<bool> popups;
        for (QDateTimeEdit *e : w.ribbonBar()->page(1)->findChildren<QDateTimeEdit *>()) {
            // QTimeEdit derives from QDateTimeEdit, so the search returns time edits too, and they
            // are skipped here.
            if (!qobject_cast<QTimeEdit *>(e))
                popups << e->calendarPopup();
        }
        // Sorting puts false before true and removes any dependence on child order, so the
        // comparison checks for two edits with a calendar and two without.
        std::sort(popups.begin(), popups.end());
        QCOMPARE(popups, QList<bool>({false, false, true, true}));
        for (int g : {1, 2})
            QCOMPARE(w.m_contextPage->group(g)->titleElideMode(), Qt::ElideNone);
    }

    void progressTicks()
    {
        MainWindow w;
        QVERIFY(w.m_progressBar1 && w.m_progressBar2);
        QCOMPARE(w.m_progressBar1->value(), 40);
        QCOMPARE(w.m_progressBar2->value(), 40);
        QCOMPARE(statusBars(w).size(), 0);
        QVERIFY(!w.m_timer.isActive());

        // Takes a check state as its argument, so the test can play the part of the check box
        // without finding it.
        w.startProgressBar(Qt::Checked);
        QVERIFY(w.m_timer.isActive());
        QCOMPARE(w.m_timer.interval(), 200);
        QCOMPARE(statusBars(w).size(), 1);
        const int h = w.statusBar()->sizeHint().height();
        // Two thirds of the status bar's height, with the integer division rounding in the bar's
        // favour: a height of 22 gives 22 - 7 = 15.
        QCOMPARE(w.m_statusProgressBar->maximumHeight(), h - h / 3);
        QCOMPARE(w.m_statusProgressBar->maximumWidth(), 200);
        // Ten ticks a cycle: 0 .. 80, then 90 and at once 100, then 0 again.
        const int expected[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 100, 0, 10};
        // No events are processed between these calls, so the running timer cannot slip in a tick
        // of its own. The first tick gives 0 although the bars stood at 40, and twelve ticks run
        // past the end of the cycle to show it starting over.
        for (int value : expected) {
            w.animateProgressBar();
            QCOMPARE(w.m_progressBar1->value(), value);
            QCOMPARE(w.m_progressBar2->value(), value);
            QCOMPARE(w.m_statusProgressBar->value(), value);
        }

        // Checking again while running keeps the one status-bar bar there is.
        w.startProgressBar(Qt::Checked);
        QCOMPARE(statusBars(w).size(), 1);
        // A partial check leaves the animation running; it takes Qt::Unchecked to stop it.
        w.startProgressBar(Qt::PartiallyChecked);
        QVERIFY(w.m_timer.isActive());

        w.startProgressBar(Qt::Unchecked);
        QVERIFY(!w.m_timer.isActive());
        QCOMPARE(w.m_progressBar1->value(), 40);
        QCOMPARE(w.m_progressBar2->value(), 40);
        // QTRY_COMPARE processes events while it waits, so the bar may also be removed after
        // startProgressBar() has returned. The window's pointer must then be null and not left
        // dangling.
        QTRY_COMPARE(statusBars(w).size(), 0);
        QVERIFY(!w.m_statusProgressBar);
    }

    void progressSurvivesDeletedBars()
    {
        MainWindow w;
        // Destroys a bar that the window did not give up itself, then takes the window through
        // start, tick and stop with what is left.
        delete w.m_progressBar1.data();
        w.startProgressBar(Qt::Checked);
        w.animateProgressBar();
        delete w.m_statusProgressBar.data(); // the application may tear the status bar down
        w.animateProgressBar();
        // The second tick of the run, so 10: losing the status bar's bar after the first tick
        // neither stops the count nor restarts it.
        QCOMPARE(w.m_progressBar2->value(), 10);
        w.startProgressBar(Qt::Unchecked);
        QCOMPARE(w.m_progressBar2->value(), 40);
        QCOMPARE(statusBars(w).size(), 0);
    }

    void animationCheckBoxDrivesTheBars()
    {
        MainWindow w;
        QCheckBox *box = nullptr;
        for (QCheckBox *b : w.ribbonBar()->findChildren<QCheckBox *>()) {
            if (b->text() == QLatin1String("Animation bar"))
                box = b;
        }
        QVERIFY(box);
        QCOMPARE(box->checkState(), Qt::Unchecked);
        // Goes through the check box itself, so this covers its connection to the progress code,
        // which the tests above bypass by calling startProgressBar().
        box->setCheckState(Qt::Checked);
        QVERIFY(w.m_timer.isActive());
        box->setCheckState(Qt::Unchecked);
        QVERIFY(!w.m_timer.isActive());
        QCOMPARE(w.m_progressBar1->value(), 40);
    }

    void contextColorButtons()
    {
        MainWindow w;
        RibbonPage *context = w.m_contextPage;
        QVERIFY(context);
        // Read before any click, this is the colour that button 3, the one checked at the start,
        // must bring back later.
        const QColor red = context->contextColor();
        QVERIFY(red.isValid());
        QMap<int, QRadioButton *> radios;
        for (QRadioButton *r : w.ribbonBar()->findChildren<QRadioButton *>()) {
            // The colour buttons are known by a dynamic property. Other radio buttons return an
            // invalid QVariant for it and are skipped. QMap sorts its keys, so the list of 1 to 7
            // can be compared whatever the order of the children.
            if (r->property("ContextColor").isValid())
                radios.insert(r->property("ContextColor").toInt(), r);
        }
        QCOMPARE(radios.keys(), QList<int>({1, 2, 3, 4, 5, 6, 7}));
        QVERIFY(radios.value(3)->isChecked());
        QCOMPARE(radios.value(1)->text(), QStringLiteral("Green"));
        QCOMPARE(radios.value(7)->toolTip(), QStringLiteral("Color Orange"));
        radios.value(2)->click();
        QVERIFY(context->contextColor() != red);
        radios.value(3)->click();
        QCOMPARE(context->contextColor(), red);
        radios.value(3)->click(); // the checked one again sets it again
        QCOMPARE(context->contextColor(), red);

        // The application may take the page (and its buttons) away; a late click changes nothing.
        QRadioButton late;
        // The number 5 is one the real buttons use, so the click is an ordinary one and the
        // deleted page is the sole thing out of place. The call after it passes no button at all.
        late.setProperty("ContextColor", 5);
        delete context;
        QVERIFY(!w.m_contextPage);
        w.buttonColorClicked(&late);
        w.buttonColorClicked(nullptr);
    }

    void recentFiles()
    {
        MainWindow w;
        QSignalSpy updates(&w, SIGNAL(updateRecentFileActions(QStringList)));
        ModalDriver driver;
        QTemporaryDir dir;
        QStringList names;
        for (int i = 1; i <= 10; ++i) {
            // Prepending keeps the newest name first, the order in which the stored list is
            // expected.
            names.prepend(dir.filePath(QStringLiteral("file%1.txt").arg(i)));
            QFile file(names.first());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file to choose is handed to the driver before w.open() brings up the dialog.
            driver.acceptFile(names.first());
            w.open();
        }
        QCOMPARE(updates.size(), 10);
        const QStringList stored = QSettings().value(QStringLiteral("recentFileList")).toStringList();
        // Ten files were opened and nine are kept: file10 down to file2, with file1 dropped.
        QCOMPARE(stored, names.mid(0, 9)); // the tenth drops the oldest
        QCOMPARE(shownRecentFiles(w), stored);
        QCOMPARE(w.windowFilePath(), names.first());

        // Reopening moves to the front; case and slashes make different entries.
        const QString fifth = dir.filePath(QStringLiteral("file5.txt"));
        driver.acceptFile(fifth);
        w.open();
        QCOMPARE(QSettings().value(QStringLiteral("recentFileList")).toStringList().first(), fifth);
        // The size stays at nine because file5 was moved and not added a second time.
        QCOMPARE(QSettings().value(QStringLiteral("recentFileList")).toStringList().size(), 9);
        const QString upper = dir.filePath(QStringLiteral("FILE5.txt"));
        driver.acceptFile(upper);
        QVERIFY(w.save());
        // The differently cased name goes in front as an entry of its own, with the earlier file5
        // directly behind it. A save adds to the list just as an open does.
        QCOMPARE(QSettings().value(QStringLiteral("recentFileList")).toStringList().mid(0, 2),
                QStringList({upper, fifth}));
        QCOMPARE(driver.seen().last().title, QStringLiteral("Save As"));

        // A cancelled dialog makes save() return false, so callers can tell that nothing was
        // saved.
        driver.rejectDialog();
        QVERIFY(!w.save());
        QCOMPARE(driver.unexpected(), 0);
    }

    void storedRecentFilesShowAtStart()
    {
        const QStringList stored({"/data/a.txt", "/data/b & c.txt"});
        // Has to be written before the window is built, as the test checks what it shows right
        // from the start. The ampersand in the second name checks that paths come back unchanged.
        QSettings().setValue(QStringLiteral("recentFileList"), stored);
        MainWindow w;
        QCOMPARE(shownRecentFiles(w), stored);
    }

    void informationBoxes()
    {
        MainWindow w;
        ModalDriver driver;
        // Each answer is set just before the call that needs it, and seen() keeps the dialogs in
        // the order they appeared, so indexes 0 to 2 match the three calls.
        driver.pressButton(QMessageBox::Ok);
        w.openRecentFile(QStringLiteral("/data/x.txt"));
        driver.pressButton(QMessageBox::Ok);
        w.pressButton();
        driver.rejectDialog();
        w.print();
        QCOMPARE(driver.seen().size(), 3);
        QCOMPARE(driver.seen().at(0).informativeText, QStringLiteral("Open Recent File. /data/x.txt"));
        QCOMPARE(driver.seen().at(0).title, w.windowTitle());
        QCOMPARE(driver.seen().at(1).informativeText, QStringLiteral("Press button."));
        QCOMPARE(driver.seen().at(2).className, QStringLiteral("QPrintDialog"));
        QCOMPARE(driver.unexpected(), 0);
    }

    void screenshots_data() { addShippedStyleRows(); }

    void screenshots()
    {
        QFETCH(QString, style);
        MainWindow w;
        w.applyStyleByName(style);
        w.resize(1500, 560); // wide enough for every group at full size
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The tab of the coloured context page, the rightmost tab of the row.
        QWidget *contextTab = rightmostRibbonTab(w.ribbonBar());
        // The tab is looked up once and used for all pages, so its label is checked both while its
        // page is current and while another one is.
        QVERIFY(contextTab);
        for (int page = 0; page < w.ribbonBar()->pageCount(); ++page) {
            w.ribbonBar()->setCurrentPageIndex(page);
            QTest::qWait(250); // the page slides in when it changes
            const QImage shot = w.grab().toImage();
            QVERIFY(drawnShare(shot) > 0.01);
            // Its label reads on whatever the style fills the tab with, selected or not.
            QString why;
            QVERIFY2(tabLabelReads(shot, &w, contextTab, &why), qPrintable(why));
            // Style and page index are both part of the name, so the pictures of one run do not
            // overwrite each other; the first page ends in "-page0".
            QVERIFY(!SampleHarness::saveScreenshot(
                    shot, QStringLiteral("RibbonControlsSample-%1-page%2").arg(style).arg(page))
                             .isEmpty());
        }
        QApplication::setStyle(QStringLiteral("fusion"));
    }
};

QTEST_MAIN(tst_RibbonControlsSample)
#include "tst_ribboncontrolssample.moc"
