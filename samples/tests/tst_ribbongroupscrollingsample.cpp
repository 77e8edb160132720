/*
 * Drives the sample's real MainWindow through Qt Test and checks its ribbon structure, group
 * sizing, logo placement, quick access bar, status bar slider and rendering. Each test that needs
 * a window builds its own on the stack, so no widget state passes from one test to the next; what
 * they share is process-wide, namely the organization name, the settings prepared in init() and
 * the application style. Tests that measure geometry or grab pixels show the window and wait for
 * exposure first, while the others inspect the objects without showing it.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QMenu>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonControl.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonQuickAccessBar.h>
#include <VorlinRibbon/RibbonSliderPane.h>

#include "MainWindow.h"
#include "SampleHarness.h"
#include "sampleshots.h"

using GS = RibbonControlSizeDefinition;

// Qt Test runs private slots as tests, so logoSide() sits in the plain private section to stay a
// helper.
class tst_RibbonGroupScrollingSample : public QObject
{
    Q_OBJECT
private:
    // Where the ribbon shows its logo: the centre of the banner, relative to the bar's middle.
    static int logoSide(MainWindow &w)
    {
        // Delivers pending layout events first, so the geometry read below reflects the action
        // just triggered.
        QCoreApplication::processEvents();
        for (QWidget *child : w.ribbonBar()->findChildren<QWidget *>()) {
            // Matching by class name through the meta-object needs no header for the banner type,
            // but the string must follow any rename of that class.
            if (child->inherits("Vorlin::RibbonBarBanner") && child->isVisible()) {
                // With a bar 1000 wide, a centre at x = 120 gives -1, while exactly 500 gives 1.
                const int x = child->mapTo(w.ribbonBar(), child->rect().center()).x();
                return x < w.ribbonBar()->width() / 2 ? -1 : 1;
            }
        }
        // No visible banner yields 0, which equals neither side, so callers comparing with 1 or -1
        // fail.
        return 0;
    }

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield")); }
    // Runs before every test function, keying the settings by its name; all rows of a data-driven
    // test therefore use the same key.
    void init() { SampleHarness::isolateSettings(QString::fromLatin1(QTest::currentTestFunction())); }

    // Two pages of eight groups of eight large buttons; one group of each page never shrinks.
    void structure()
    {
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("VorlinRibbon Group Scrolling"));
        QVERIFY(w.ribbonBar()->isFrameThemeEnabled());
        QCOMPARE(w.ribbonBar()->pageCount(), 2);
        QCOMPARE(w.ribbonBar()->page(0)->title(), QStringLiteral("&Buttons"));
        QCOMPARE(w.ribbonBar()->page(1)->title(), QStringLiteral("&Buttons 2"));
        for (int p = 0; p < 2; ++p) {
            RibbonPage *page = w.ribbonBar()->page(p);
            QCOMPARE(page->groupCount(), 8);
            for (int g = 0; g < 8; ++g) {
                RibbonGroup *group = page->group(g);
                QCOMPARE(group->title(), QStringLiteral("Buttons number%1").arg(g + 1));
                QVERIFY(!group->icon().isNull());
                QCOMPARE(group->contentAlignment(), Qt::Alignment(Qt::AlignVCenter));
                QCOMPARE(group->controlCount(), 8);
                for (int b = 0; b < 8; ++b)
                    QCOMPARE(
                            group->controlByIndex(b)->defaultAction()->text(), QStringLiteral("&Button %1").arg(b + 1));
                // Group 0 is the fixed one on the first page and group 1 on the second. The
                // comparison below works both ways: the other groups must have a different size
                // definition.
                const bool fixed = (p == 0 && g == 0) || (p == 1 && g == 1);
                QCOMPARE(group->sizeDefinition() == GS::GroupSizes(GS::GroupLarge | GS::GroupSimplified), fixed);
            }
        }
    }

    // At half the screen's width the page cannot show all eight groups: it scrolls, and the fixed
    // group keeps its full size.
    void pageScrollsAndFixedGroupKeepsItsSize()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        RibbonPage *page = w.ribbonBar()->page(0);
        QTRY_VERIFY(page->group(0)->isVisible());
        int widthSum = 0;
        for (int g = 0; g < page->groupCount(); ++g)
            widthSum += page->group(g)->width();
        // Establishes the precondition for the checks below: only when the groups overflow the
        // page does an unreduced group show that it resists shrinking.
        QVERIFY2(widthSum > page->width(), qPrintable(QStringLiteral("%1 <= %2").arg(widthSum).arg(page->width())));
        RibbonGroup *fixed = page->group(0);
        QVERIFY(!fixed->isReduced());
        for (int b = 0; b < fixed->controlCount(); ++b)
            QCOMPARE(fixed->controlByIndex(b)->currentSize(), GS::GroupLarge);
    }

    // The two logo buttons act as a radio pair, and the logo follows.
    void logoButtons()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.m_logoRightAction->text(), QStringLiteral("Logo Right"));
        QCOMPARE(w.m_logoLeftAction->text(), QStringLiteral("Logo Left"));
        QVERIFY(w.m_logoRightAction->isCheckable() && w.m_logoLeftAction->isCheckable());
        // Neither side is preselected, so the pair starts with nothing checked.
        QVERIFY(!w.m_logoRightAction->isChecked() && !w.m_logoLeftAction->isChecked());

        w.m_logoRightAction->trigger();
        QVERIFY(w.m_logoRightAction->isChecked());
        QVERIFY(!w.m_logoLeftAction->isChecked());
        QCOMPARE(logoSide(w), 1);
        QVERIFY(!w.ribbonBar()->logoPixmap().isNull());
        // Pressing it again keeps it checked.
        w.m_logoRightAction->trigger();
        QVERIFY(w.m_logoRightAction->isChecked());
        QVERIFY(!w.m_logoLeftAction->isChecked());

        w.m_logoLeftAction->trigger();
        QVERIFY(!w.m_logoRightAction->isChecked());
        QVERIFY(w.m_logoLeftAction->isChecked());
        QCOMPARE(logoSide(w), -1);
    }

    void quickAccessBarAndStatusBar()
    {
        MainWindow w;
        RibbonQuickAccessBar *bar = w.ribbonBar()->quickAccessBar();
        // The window is not shown here, so isVisible() can be false; isHidden() tells whether the
        // bar itself was explicitly hidden.
        QVERIFY(bar->isVisible() || !bar->isHidden());
        // The bar's customize menu offers every entry, checked when it shows on the bar.
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(bar->actionCustomizeButton()));
        // A failed cast leaves a null menu, which the next check reports instead of dereferencing
        // it.
        QMenu *menu = button ? button->menu() : nullptr;
        QVERIFY(menu);
        // Emits the signal without opening a popup, so handlers that update the menu run before
        // its actions are read.
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QStringList offered, shown;
        for (QAction *a : menu->actions()) {
            if (!a->isCheckable())
                continue;
            offered << a->text();
            if (a->isChecked())
                shown << a->text();
        }
        QCOMPARE(offered, QStringList({"&AutoSave (new)", "New", "Open", "Save", "&Undo", "&Redo"}));
        // New and Open are offered but start unchecked.
        QCOMPARE(shown, QStringList({"&AutoSave (new)", "Save", "&Undo", "&Redo"}));
        for (QAction *a : bar->actions()) {
            if (a->text() == QLatin1String("&Undo") || a->text() == QLatin1String("&Redo"))
                QVERIFY(!a->isEnabled());
        }

        RibbonSliderPane *slider = w.statusBar()->findChild<RibbonSliderPane *>();
        QVERIFY(slider);
        QCOMPARE(slider->sliderPosition(), 50);
        QCOMPARE(slider->singleStep(), 10);
        QCOMPARE(slider->maximumWidth(), 130);
    }

    // Supplies the rows; screenshots() runs once for each and reads its "style" column.
    void screenshots_data() { addShippedStyleRows(); }
    void screenshots()
    {
        QFETCH(QString, style);
        MainWindow w;
        w.applyStyleByName(style);
        w.resize(1100, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.m_logoRightAction->trigger();
        // Keeps the event loop running briefly so the logo change is laid out and painted before
        // the grab.
        QTest::qWait(50);
        const QImage shot = w.grab().toImage();
        // An almost empty image, with a share of 0.01 or less, fails here and is not saved.
        QVERIFY(drawnShare(shot) > 0.01);
        QVERIFY(!SampleHarness::saveScreenshot(shot, QStringLiteral("RibbonGroupScrollingSample-%1").arg(style))
                         .isEmpty());
        // The application style outlives the window, so it is set back before the next row starts.
        QApplication::setStyle(QStringLiteral("fusion"));
    }
};

QTEST_MAIN(tst_RibbonGroupScrollingSample)
#include "tst_ribbongroupscrollingsample.moc"
