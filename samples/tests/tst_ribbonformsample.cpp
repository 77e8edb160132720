/*
 * Checks the ribbon form sample's main window from three sides: the tree of objects it builds, the
 * size and place it starts with, and a picture of it in each shipped style. Each test makes its
 * own window on the stack, so the only thing that can pass from one to the next is the
 * application's style, which the screenshot test sets before building its window and puts back at
 * the end.
 */
#include <QtTest/QtTest>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonStatusBar.h>
#include <VorlinRibbon/RibbonWorkspace.h>

#include "DemoRibbonWindow.h"
#include "MainWindow.h"
#include "SampleHarness.h"
#include "sampleshots.h"

VORLIN_USE_NAMESPACE

namespace {
// The form and dialog samples have no options menu; the demo window installs the style for them.
struct Styler : DemoRibbonWindow
{
    using DemoRibbonWindow::applyStyleByName;
};
} // namespace

class tst_RibbonFormSample : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests, so a QSettings made without arguments in any of their windows is
    // filed under this organization.
    void initTestCase() { QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield")); }

    // The form's objects with their names, parents, places and texts.
    void formObjects()
    {
        MainWindow w;
        QCOMPARE(w.objectName(), QStringLiteral("RibbonMainWindow"));
        QCOMPARE(w.windowTitle(), QStringLiteral("RibbonMainWindow Title"));

        // The cast gives null for a widget of another class, so the check after it has to come
        // before any use of the pointer.
        auto *workspace = qobject_cast<RibbonWorkspace *>(w.centralWidget());
        QVERIFY(workspace);
        QCOMPARE(workspace->objectName(), QStringLiteral("centralWidget"));

        RibbonBar *bar = w.ribbonBar();
        QVERIFY(bar);
        QCOMPARE(bar->objectName(), QStringLiteral("ribbonBar"));
        QCOMPARE(w.menuWidget(), bar);
        QVERIFY(bar->isFrameThemeEnabled());

        QCOMPARE(bar->pageCount(), 1);
        RibbonPage *page = bar->page(0);
        QCOMPARE(page->objectName(), QStringLiteral("ribbonPage"));
        // The form gives the page no title: it keeps the ribbon's default.
        QCOMPARE(page->title(), QStringLiteral("Untitled"));
        QCOMPARE(page->groupCount(), 2);
        const struct
        {
            const char *name;
            const char *title;
        } groups[] = {{"ribbonGroup", "Group 0"}, {"ribbonGroup_2", "Group 1"}};
        for (int i = 0; i < 2; ++i) {
            RibbonGroup *group = page->group(i);
            QCOMPARE(group->objectName(), QLatin1String(groups[i].name));
            QCOMPARE(group->title(), QLatin1String(groups[i].title));
            QCOMPARE(group->controlCount(), 0);
        }

        auto *status = qobject_cast<RibbonStatusBar *>(w.statusBar());
        QVERIFY(status);
        QCOMPARE(status->objectName(), QStringLiteral("statusBar"));
    }

    // Two thirds of the available size, centred without the area's corner, whatever the form says.
    void startGeometry()
    {
        MainWindow w;
        const QRect available = w.screen()->availableGeometry();
        // An available area of 1920 x 1040 gives 1280 x 693, as the division drops the fraction; a
        // larger minimum size wins. The position is then (320, 173).
        const QSize expected = QSize(2 * available.width() / 3, 2 * available.height() / 3).expandedTo(w.minimumSize());
        QCOMPARE(w.size(), expected);
        QCOMPARE(w.pos(), QPoint((available.width() - w.width()) / 2, (available.height() - w.height()) / 2));
    }

    void screenshots_data() { addShippedStyleRows(); }
    void screenshots()
    {
        QFETCH(QString, style);
        Styler styler;
        // The style goes to the whole application, so it is in place before the window under test
        // is built; the styler itself is never shown.
        styler.applyStyleByName(style);
        MainWindow w;
        w.resize(800, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(50);
        const QImage shot = w.grab().toImage();
        QVERIFY(drawnShare(shot) > 0.01);
        QVERIFY(!SampleHarness::saveScreenshot(shot, QStringLiteral("RibbonFormSample-%1").arg(style)).isEmpty());
        QApplication::setStyle(QStringLiteral("fusion"));
    }
};

QTEST_MAIN(tst_RibbonFormSample)
#include "tst_ribbonformsample.moc"
