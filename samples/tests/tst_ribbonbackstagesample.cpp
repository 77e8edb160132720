/*
 * Runs the sample's real MainWindow under Qt Test and checks what a user would meet: the backstage
 * that covers the window at start, its pages, the ribbon behind it and the saved settings. Every
 * test builds its own window, and init passes the test's name to the settings isolation first, so
 * tests do not lean on each other's order. The helpers find the backstage and its pages in the
 * window's child tree; the tests then work through the members of those pages. The last test runs
 * once per style row and saves pictures.
 */
#include <QtTest/QtTest>

#include <VorlinRibbon/RibbonBackstagePage.h>
#include <VorlinRibbon/RibbonBackstageView.h>
#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonQuickAccessBar.h>

#include "BackstagePageInfo.h"
#include "BackstagePageSave.h"
#include "MainWindow.h"
#include "SampleHarness.h"
#include "sampleshots.h"

VORLIN_USE_NAMESPACE

class tst_RibbonBackstageSample : public QObject
{
    Q_OBJECT
private:
    static RibbonBackstageView *view(MainWindow &w) { return w.findChild<RibbonBackstageView *>(); }
    // The pages have no meta-object of their own, so qobject_cast cannot tell them apart.
    template<class T>
    static T *page(MainWindow &w)
    {
        // The base class is what findChildren can match, and dynamic_cast then picks the concrete
        // page. The first match wins, so this relies on one page per class; null means there is
        // none.
        for (RibbonBackstagePage *p : w.findChildren<RibbonBackstagePage *>()) {
            if (T *t = dynamic_cast<T *>(p))
                return t;
        }
        return nullptr;
    }
    // Labels hold rich text, so their words are compared without markup. Line breaks come out as
    // "\n", which the version check in infoAndAboutPages relies on.
    static QString plainText(const QString &richText)
    {
        QTextDocument doc;
        doc.setHtml(richText);
        return doc.toPlainText();
    }

private Q_SLOTS:
    // A default-constructed QSettings, as used in backstageCommands and savedStyleWins, takes its
    // location from the organization name, so this must be set before any test runs.
    void initTestCase() { QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield")); }
    // Called before every data row too; all rows of screenshots() pass the same function name.
    void init() { SampleHarness::isolateSettings(QString::fromLatin1(QTest::currentTestFunction())); }
    // The style belongs to the application, not to a window, so one set by a test would otherwise
    // last into the next. This also runs after a failed test.
    void cleanup() { QApplication::setStyle(QStringLiteral("fusion")); }

    void opensOnTheBackstage()
    {
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("VorlinRibbon BackstageView"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        RibbonBackstageView *backstage = view(w);
        QVERIFY(backstage);
        // Polled, because the backstage may become visible only once the event loop has run.
        QTRY_VERIFY(backstage->isVisible());
        QVERIFY(!w.ribbonBar()->quickAccessBar()->isEnabled());
        QVERIFY(!w.m_minimizeAction->isEnabled());
        QVERIFY(!w.m_optionsMenu->isEnabled());

        QStringList column;
        // Separators are written as "--", so one comparison covers texts, order and divisions.
        // backstageCommands picks its actions by index from this same order.
        for (QAction *a : backstage->actions())
            column << (a->isSeparator() ? QStringLiteral("--") : a->text());
        QCOMPARE(column,
                QStringList({"&Save", "Save &As", "&Open", "Info", "Save & Send", "About", "Options", "--", "Exit"}));

        backstage->hide();
        // Checked without waiting: the three must be enabled again by the time hide() returns.
        // Opening the backstage once more must disable them as at the start.
        QVERIFY(w.ribbonBar()->quickAccessBar()->isEnabled());
        QVERIFY(w.m_minimizeAction->isEnabled());
        QVERIFY(w.m_optionsMenu->isEnabled());
        backstage->open();
        QTRY_VERIFY(backstage->isVisible());
        QVERIFY(!w.ribbonBar()->quickAccessBar()->isEnabled());
    }

    void ribbonAndStatusBar()
    {
        MainWindow w;
        // With no style saved, this is the default; savedStyleWins covers the other case.
        QCOMPARE(w.m_styleName, QStringLiteral("Office2016Colorful"));
        QStringList pages;
        for (RibbonPage *p : w.ribbonBar()->pages())
            pages << p->title();
        QCOMPARE(pages, QStringList({"&Buttons", "&Window", "&Context Tab"}));
        RibbonGroup *clipboard = w.ribbonBar()->page(0)->group(0);
        QCOMPARE(clipboard->title(), QStringLiteral("Clipboard"));
        QVERIFY(!clipboard->isEnabled());
        QCheckBox *box = w.ribbonBar()->page(0)->group(1)->findChild<QCheckBox *>();
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Status Bar"));
        // The window must be shown first, since a child of a hidden window reports itself as not
        // visible whatever its own setting.
        w.show();
        QVERIFY(w.statusBar()->isVisible());
        box->setCheckState(Qt::Unchecked);
        QVERIFY(!w.statusBar()->isVisible());
        box->setCheckState(Qt::Checked);
        QVERIFY(w.statusBar()->isVisible());
    }

    void saveAndSendTabs()
    {
        MainWindow w;
        w.show();
        BackstagePageSave *save = page<BackstagePageSave>(w);
        QVERIFY(save);
        QCOMPARE(save->windowTitle(), QStringLiteral("Save & Send"));
        view(w)->setActivePage(save);
        QTRY_VERIFY(save->isVisible());
        const QList<QToolButton *> tabs = {save->sendEmailButton, save->saveWebButton, save->sharePointButton,
                save->blogPostButton, save->fileTypeButton, save->createDocButton};
        // One round with the size the page already has, one with 900 by 700, so the tabs prove to
        // keep their size when the page changes. processEvents lets the layout settle before
        // measuring.
        for (QSize pageSize : {save->size(), QSize(900, 700)}) {
            save->resize(pageSize);
            QCoreApplication::processEvents();
            for (QToolButton *tab : tabs) {
                QCOMPARE(tab->size(), QSize(282, 47));
                QVERIFY(tab->property("tabStyle").toBool());
            }
            // The three-pixel line runs the page's height along the tab column's right edge.
            const int r = save->verticalLayoutTabs->geometry().right();
            // QRect::right() is the last column inside the rectangle. With r = 300 the line covers
            // columns 299, 300 and 301, one on each side of the edge column.
            QCOMPARE(save->m_separator->geometry(), QRect(r - 1, 0, 3, save->height()));
            QCOMPARE(save->m_pageEmail->geometry(), QRect(QPoint(0, 0), save->pageWrapper->size()));
        }
        QVERIFY(save->sendEmailButton->isChecked());
        QVERIFY(save->m_pageEmail->isVisible());
        QVERIFY(!save->m_pageWeb->isVisible());
        QCOMPARE(save->pageWrapper->text(), QString());

        save->saveWebButton->click();
        QVERIFY(save->m_pageWeb->isVisible());
        QVERIFY(!save->m_pageEmail->isVisible());
        QCOMPARE(plainText(save->m_pageWeb->label_2->text()), QStringLiteral("Send to Web"));
        QCOMPARE(save->m_pageWeb->backstageButton->text(), QStringLiteral("Send In"));
        // These four tabs show neither the e-mail nor the web page, so both must be hidden after
        // each click.
        for (QToolButton *other :
                {save->sharePointButton, save->blogPostButton, save->fileTypeButton, save->createDocButton}) {
            other->click();
            QVERIFY(other->isChecked());
            QVERIFY(!save->m_pageWeb->isVisible());
            QVERIFY(!save->m_pageEmail->isVisible());
        }
        save->sendEmailButton->click();
        QVERIFY(save->m_pageEmail->isVisible());
        QCOMPARE(save->m_pageEmail->backstageButton->text(), QStringLiteral("Send as \n Attachment"));
        // A checked tab adds 1, so a sum of 1 proves that the tabs exclude each other.
        int checked = 0;
        for (QToolButton *tab : tabs)
            checked += tab->isChecked();
        QCOMPARE(checked, 1);
    }

    void infoAndAboutPages()
    {
        MainWindow w;
        BackstagePageInfo *info = page<BackstagePageInfo>(w);
        BackstagePageAbout *about = page<BackstagePageAbout>(w);
        QVERIFY(info && about);
        QCOMPARE(info->windowTitle(), QStringLiteral("Info"));
        QCOMPARE(about->windowTitle(), QStringLiteral("About"));

        int widest = 0;
        const QList<QToolButton *> buttons = {info->protectDocumentBut, info->checkIssuesBut, info->mngVersionsBut};
        for (QToolButton *b : buttons) {
            // Equal minimum and maximum mean a fixed width. The first loop finds the widest
            // button, the second requires it of all: 80, 96 and 88 would fail at the first button.
            QCOMPARE(b->minimumWidth(), b->maximumWidth());
            widest = qMax(widest, b->minimumWidth());
        }
        for (QToolButton *b : buttons)
            QCOMPARE(b->minimumWidth(), widest);
        QStringList protect, issues;
        for (QAction *a : info->protectDocumentBut->menu()->actions())
            protect << a->text();
        for (QAction *a : info->checkIssuesBut->menu()->actions())
            issues << a->text();
        QCOMPARE(protect, QStringList({"Mark as &Final", "Encrypt with Password"}));
        QCOMPARE(issues, QStringList({"&Inspect Document", "Check Accessibility"}));
        QVERIFY(!info->mngVersionsBut->menu());
        QVERIFY(!info->protectDocumentBut->menu()->actions().at(1)->icon().isNull());
        // The set drops duplicates, so four entries from two menus of two actions mean that no two
        // share a status tip.
        QSet<QString> tips;
        for (QAction *a : info->protectDocumentBut->menu()->actions() + info->checkIssuesBut->menu()->actions())
            tips.insert(a->statusTip());
        QCOMPARE(tips.size(), 4);

        QVERIFY2(plainText(about->labelVersion->text()).startsWith(QStringLiteral("Version: 8.0.0\n")),
                qPrintable(plainText(about->labelVersion->text())));
        QVERIFY(!about->labelLogo->pixmap().isNull());
    }

    void backstageCommands()
    {
        MainWindow w;
        QTemporaryDir dir;
        SampleHarness::ModalDriver driver;
        QSignalSpy updates(&w, SIGNAL(updateRecentFileActions(QStringList)));
        const QString name = dir.filePath(QStringLiteral("saved.txt"));
        QAction *save = view(w)->actions().at(0);
        QAction *saveAs = view(w)->actions().at(1);
        // The answer is queued before the trigger, because a modal dialog holds trigger() until it
        // is closed. The first answer serves Save, the next one Save As.
        driver.acceptFile(name);
        save->trigger();
        driver.rejectDialog();
        saveAs->trigger();
        QCOMPARE(driver.seen().size(), 2);
        QCOMPARE(driver.seen().at(1).title, QStringLiteral("Save As"));
        // Two commands but one update: the rejected Save As must leave the recent files alone.
        QCOMPARE(updates.size(), 1);
        QCOMPARE(QSettings().value(QStringLiteral("recentFileList")).toStringList(), QStringList({name}));
        driver.pressButton(QMessageBox::Ok);
        view(w)->actions().at(6)->trigger(); // Options
        QCOMPARE(driver.seen().last().informativeText, QStringLiteral("Press button."));
        QCOMPARE(driver.unexpected(), 0);
    }

    void savedStyleWins()
    {
        {
            // Written before the window is built, as the style name is checked right after
            // construction. The block ends the settings object, whose destructor writes out
            // pending changes.
            QSettings settings;
            settings.setValue(QStringLiteral("autosave"), true);
            settings.setValue(QStringLiteral("style"), QStringLiteral("VisualStudioDark"));
        }
        MainWindow w;
        QCOMPARE(w.m_styleName, QStringLiteral("VisualStudioDark"));
    }

    void screenshots_data() { addShippedStyleRows(); }

    void screenshots()
    {
        QFETCH(QString, style);
        MainWindow w;
        w.applyStyleByName(style);
        w.resize(1200, 640);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        RibbonBackstageView *backstage = view(w);
        // The position in this list goes into the picture's name: page0 is Info, page1 Save & Send
        // and page2 About.
        const QList<QWidget *> shown
                = {page<BackstagePageInfo>(w), page<BackstagePageSave>(w), page<BackstagePageAbout>(w)};
        for (int i = 0; i < shown.size(); ++i) {
            backstage->setActivePage(shown.at(i));
            QTest::qWait(100);
            const QImage shot = w.grab().toImage();
            QVERIFY(drawnShare(shot) > 0.01);
            QVERIFY(!SampleHarness::saveScreenshot(
                    shot, QStringLiteral("RibbonBackstageSample-%1-page%2").arg(style).arg(i))
                             .isEmpty());
        }
        // With the backstage gone, the last picture and the label check see the ribbon itself.
        backstage->hide();
        QTest::qWait(100);
        QVERIFY(!SampleHarness::saveScreenshot(&w, QStringLiteral("RibbonBackstageSample-%1-ribbon").arg(style))
                         .isEmpty());
        // The green context tab's label reads on the tab's fill.
        QWidget *contextTab = rightmostRibbonTab(w.ribbonBar());
        QVERIFY(contextTab);
        QString why;
        QVERIFY2(tabLabelReads(w.grab().toImage(), &w, contextTab, &why), qPrintable(why));
    }
};

// Creates the application object and runs the private slots. The moc include below is needed
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_RibbonBackstageSample)
#include "tst_ribbonbackstagesample.moc"
