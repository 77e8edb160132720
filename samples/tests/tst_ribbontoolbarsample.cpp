/*
 * Checks the tool-bar sample's MainWindow: the content of its three groups, the label rules of the
 * last group's buttons, the starting size and position, and its look in each style row.
 * toolBarOf() finds the tool-bar control of a group and itemsOf() flattens it into a list of
 * strings, so that a whole tool bar is compared in one step. The tests share no window; each
 * builds its own after init() has isolated the settings.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFontComboBox>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonControl.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonToolBarControl.h>

#include "MainWindow.h"
#include "SampleHarness.h"
#include "sampleshots.h"

using GS = RibbonControlSizeDefinition;

class tst_RibbonToolBarSample : public QObject
{
    Q_OBJECT
private:
    // Returns the first control of the group that casts to RibbonToolBarControl, or null when the
    // group has none.
    static RibbonToolBarControl *toolBarOf(RibbonGroup *group)
    {
        for (int i = 0; i < group->controlCount(); ++i) {
            if (auto *toolBar = qobject_cast<RibbonToolBarControl *>(group->controlByIndex(i)))
                return toolBar;
        }
        return nullptr;
    }
    // The texts of a tool-bar control's actions, "|" for a separator, a widget's class otherwise.
    static QStringList itemsOf(RibbonToolBarControl *toolBar)
    {
        QStringList items;
        for (QAction *a : toolBar->actions()) {
            // A widget action has no telling text, so the class name of its default widget stands
            // for it, such as "QComboBox". Plain actions are what remains.
            if (a->isSeparator())
                items << QStringLiteral("|");
            else if (auto *wa = qobject_cast<QWidgetAction *>(a))
                items << QString::fromLatin1(wa->defaultWidget()->metaObject()->className());
            else
                items << a->text();
        }
        return items;
    }

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield")); }
    void init() { SampleHarness::isolateSettings(QString::fromLatin1(QTest::currentTestFunction())); }

    void groupsAndItems()
    {
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("VorlinRibbon ToolBarControl"));
        QVERIFY(w.ribbonBar()->isFrameThemeEnabled());
        QCOMPARE(w.ribbonBar()->pageCount(), 1);
        RibbonPage *page = w.ribbonBar()->page(0);
        QCOMPARE(page->title(), QStringLiteral("&Home"));
        QCOMPARE(page->groupCount(), 3);
        QCOMPARE(page->group(0)->title(), QStringLiteral("Large Buttons"));
        QCOMPARE(page->group(1)->title(), QStringLiteral("Small Buttons"));
        QCOMPARE(page->group(2)->title(), QStringLiteral("Large+Small Buttons"));

        // Both small-button groups contain this run of 11 items, which starts with a separator.
        // The second group puts two combo boxes before it, giving 13 items; the third puts two
        // buttons before it and a closing separator after it, giving 14.
        const QStringList smallRuns
                = {"|", "New", "Open", "Print", "|", "Redo", "Undo", "Replace", "|", "Shrink", "Grow"};
        QCOMPARE(itemsOf(toolBarOf(page->group(0))), QStringList({"New", "Open", "Print", "|", "Zoom", "Watermark"}));
        QCOMPARE(itemsOf(toolBarOf(page->group(1))), QStringList({"QFontComboBox", "QComboBox"}) + smallRuns);
        QCOMPARE(itemsOf(toolBarOf(page->group(2))), QStringList({"Zoom", "Watermark"}) + smallRuns + QStringList("|"));

        // The size box lists the standard sizes, the first one current, and can be typed into.
        QComboBox *sizes = nullptr;
        // QFontComboBox derives from QComboBox, so the search returns the font box as well; the
        // cast filters it out and leaves the size box.
        for (QComboBox *box : toolBarOf(page->group(1))->findChildren<QComboBox *>()) {
            if (!qobject_cast<QFontComboBox *>(box))
                sizes = box;
        }
        QVERIFY(sizes);
        QVERIFY(sizes->isEditable());
        const QList<int> standard = QFontDatabase::standardSizes();
        // Only the count and the first entry are compared with the font database, not each size.
        QCOMPARE(sizes->count(), standard.size());
        QCOMPARE(sizes->itemText(0), QString::number(standard.first()));
        QCOMPARE(sizes->currentIndex(), 0);
    }

    // The group-level buttons of the last group lose their labels only in the first simplified size.
    void groupButtonsLabels()
    {
        MainWindow w;
        RibbonGroup *mixed = w.ribbonBar()->page(0)->group(2);
        QStringList texts;
        // Tool-bar controls, controls without an action and separators are passed over. The action
        // is tested for null before it is asked whether it is a separator.
        for (int i = 0; i < mixed->controlCount(); ++i) {
            RibbonControl *control = mixed->controlByIndex(i);
            if (qobject_cast<RibbonToolBarControl *>(control) || !control->defaultAction()
                    || control->defaultAction()->isSeparator())
                continue;
            texts << control->defaultAction()->text();
            QVERIFY(!control->sizeDefinition(GS::GroupSimplified)->isLabelVisible());
            for (auto size : {GS::GroupLarge, GS::GroupMedium, GS::GroupPopup})
                QVERIFY2(control->sizeDefinition(size)->isLabelVisible(), qPrintable(texts.last()));
        }
        // Shows that the loop really checked three buttons; with none found, the label checks
        // would pass unnoticed.
        QCOMPARE(texts, QStringList({"New", "Open", "Print"}));
    }

    // Two fifths by two fifteenths of the available area, centred without the area's corner.
    void startGeometry()
    {
        MainWindow w;
        const QRect available = w.screen()->availableGeometry();
        // Multiplying before the integer division keeps the rounding as expected: for a height of
        // 728, 2 * 728 / 15 gives 97, while 2 * (728 / 15) would give 96.
        const QSize expected(2 * available.width() / 5, 2 * available.height() / 15);
        // expandedTo() takes the larger value in each direction, so a minimum height of 200 would
        // turn 546 x 97 into 546 x 200.
        QCOMPARE(w.size(), expected.expandedTo(w.minimumSize()));
        // Centring uses the window's actual size, after any minimum has applied. For an area of
        // 1366 x 728 and a window of 546 x 200 that is (410, 264), even if the area itself starts
        // at (0, 40).
        QCOMPARE(w.pos(), QPoint((available.width() - w.width()) / 2, (available.height() - w.height()) / 2));
    }

    // One row per style; screenshots() reads the name from the "style" column.
    void screenshots_data() { addShippedStyleRows(); }
    void screenshots()
    {
        QFETCH(QString, style);
        MainWindow w;
        w.applyStyleByName(style);
        w.resize(1100, 200);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(50);
        // Grabbed after the wait above, which lets pending paint events run first.
        const QImage shot = w.grab().toImage();
        QVERIFY(drawnShare(shot) > 0.01);
        QVERIFY(!SampleHarness::saveScreenshot(shot, QStringLiteral("RibbonToolBarSample-%1").arg(style)).isEmpty());
        // Sets the application-wide style again, so that the next row starts from fusion.
        QApplication::setStyle(QStringLiteral("fusion"));
    }
};

QTEST_MAIN(tst_RibbonToolBarSample)
#include "tst_ribbontoolbarsample.moc"
