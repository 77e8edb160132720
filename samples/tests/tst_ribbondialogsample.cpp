/*
 * Checks a ribbon hosted in a dialog: its single page and tight layout, its first size and place,
 * its modal result and its picture under each shipped style. Every test builds its own MainDialog
 * on the stack, so no dialog state passes between them. The application style does pass between
 * them, which is why the tests that change it end by putting fusion back.
 */
#include <QtTest/QtTest>

#include <VorlinBase/WindowTitleBar.h>
#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinStyle/Office2016Style.h>

#include "DemoRibbonWindow.h"
#include "MainDialog.h"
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

class tst_RibbonDialogSample : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield")); }

    void dialog()
    {
        // QApplication::setStyle takes ownership and deletes the style it replaces. The pointer
        // kept here is therefore good only until fusion goes in at the end, and the two checks
        // that read it have to come before that.
        auto *style = new Office2016Style;
        style->setTheme(Office2016Style::Black);
        QApplication::setStyle(style);
        MainDialog d;
        RibbonBar *bar = d.ribbonBar();
        QVERIFY(bar);
        QCOMPARE(bar->parentWidget(), &d);
        QCOMPARE(bar->pageCount(), 1);
        QCOMPARE(bar->page(0)->title(), QStringLiteral("Home"));
        QCOMPARE(bar->page(0)->groupCount(), 0);
        QVERIFY(d.layout());
        QCOMPARE(d.layout()->count(), 1);
        QCOMPARE(d.layout()->spacing(), 0);
        QCOMPARE(d.layout()->contentsMargins(), QMargins());
        QCOMPARE(d.layout()->itemAt(0)->alignment(), Qt::Alignment(Qt::AlignTop));

        const QRect available = d.screen()->availableGeometry();
        // Half the available area each way, unless the minimum size is larger: an available area
        // of 1920 by 1040 gives 960 by 520, centred at 480,260.
        QCOMPARE(d.size(), QSize(available.width() / 2, available.height() / 2).expandedTo(d.minimumSize()));
        QCOMPARE(d.pos(), QPoint((available.width() - d.width()) / 2, (available.height() - d.height()) / 2));

        // The ribbon sits at the top of the dialog's client area (under the suite's title bar), under the
        // Office 2016 Black theme.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(WindowTitleBar::get(&d)->isVisible());
        QCOMPARE(bar->geometry().top(), d.contentsRect().top());
        QCOMPARE(qobject_cast<Office2016Style *>(QApplication::style()), style);
        QCOMPARE(style->theme(), Office2016Style::Black);
        d.hide();
        QApplication::setStyle(QStringLiteral("fusion"));
    }

    // Run modally, the dialog ends with 0 when it is closed.
    void execReturnsZeroOnClose()
    {
        MainDialog d;
        // exec() blocks, so the closing call is queued first and runs inside the dialog's own
        // event loop. The dialog is also the timer's context, so the call is dropped if the dialog
        // goes first.
        QTimer::singleShot(200, &d, [&d]() { d.close(); });
        QCOMPARE(d.exec(), 0);
        MainDialog e;
        QTimer::singleShot(200, &e, [&e]() { e.reject(); });
        QCOMPARE(e.exec(), 0);
    }

    void screenshots_data() { addShippedStyleRows(); }
    void screenshots()
    {
        QFETCH(QString, style);
        Styler styler;
        styler.applyStyleByName(style);
        MainDialog d;
        d.resize(700, 300);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::qWait(50);
        const QImage shot = d.grab().toImage();
        QVERIFY(drawnShare(shot) > 0.01);
        QVERIFY(!SampleHarness::saveScreenshot(shot, QStringLiteral("RibbonDialogSample-%1").arg(style)).isEmpty());
        QApplication::setStyle(QStringLiteral("fusion"));
    }
};

QTEST_MAIN(tst_RibbonDialogSample)
#include "tst_ribbondialogsample.moc"
