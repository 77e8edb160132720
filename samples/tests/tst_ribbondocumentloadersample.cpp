/*
 * Checks the loader window: its ribbon, a save run that steps the progress bar, and what happens
 * when the window is deleted during a load. The runs go on while the event loop turns, so the
 * tests trigger an action and then wait with QTRY or qWait instead of expecting a result at once.
 * They set the window's own members directly, the step time among them.
 */
#include <QtTest/QtTest>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>

#include "MainWindow.h"
#include "SampleHarness.h"
#include "sampleshots.h"

class tst_RibbonDocumentLoaderSample : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield")); }
    // Runs before every test and every data row. The folder is named after the test function, so
    // one function's settings don't reach the next.
    void init() { SampleHarness::isolateSettings(QString::fromLatin1(QTest::currentTestFunction())); }

    void window()
    {
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("VorlinRibbon Document Loader"));
        QCOMPARE(w.ribbonBar()->pageCount(), 1);
        QCOMPARE(w.ribbonBar()->page(0)->title(), QStringLiteral("&Document"));
        QCOMPARE(w.ribbonBar()->page(0)->group(0)->title(), QStringLiteral("Actions"));
        QCOMPARE(w.m_actionLoad->text(), QStringLiteral("Load Document"));
        QCOMPARE(w.m_actionSave->text(), QStringLiteral("Save Document"));
        QCOMPARE(w.ribbonBar()->progressBar()->minimum(), 0);
        QCOMPARE(w.ribbonBar()->progressBar()->maximum(), 100);
        QVERIFY(w.ribbonBar()->isFrameThemeEnabled());
    }

    void saveRunsTheBarInvertedThroughEveryTenth()
    {
        MainWindow w;
        w.show();
        RibbonProgressBar *bar = w.ribbonBar()->progressBar();
        QList<int> values;
        // Connected before the run is triggered, so the list holds the first 0 as well.
        // valueChanged fires only on a change, so a value reported twice in a row would not show,
        // but a skipped or reordered tenth would.
        connect(bar, &QProgressBar::valueChanged, this, [&values](int v) { values << v; });
        // Every tenth is what counts, not the pace: two seconds for the run rather than ten.
        w.m_stepMilliseconds = 20;
        w.m_actionSave->trigger();
        QVERIFY(!w.m_actionLoad->isEnabled());
        QVERIFY(!w.m_actionSave->isEnabled());
        QVERIFY(w.m_operation->isRunning());
        QTRY_VERIFY(bar->invertedAppearance());
        // A press while running changes nothing.
        w.pressLoad();
        QVERIFY(!w.m_actionLoad->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(w.m_actionLoad->isEnabled() && w.m_actionSave->isEnabled(), 20000);
        QCOMPARE(values, QList<int>({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
        QCOMPARE(bar->value(), 100);
        QVERIFY(bar->invertedAppearance());
        QVERIFY(!w.m_operation->isRunning());
    }

    void closingMidRunReturnsAtOnce()
    {
        auto *w = new MainWindow;
        w->show();
        RibbonProgressBar *bar = w->ribbonBar()->progressBar();
        w->m_actionLoad->trigger();
        // A fresh QProgressBar stands one below its minimum, at -1, so a value of 0 or more means
        // the run has begun to report.
        QTRY_VERIFY(bar->value() >= 0);
        QVERIFY(!bar->invertedAppearance()); // a load draws the bar the normal way
        QTest::qWait(300);
        QElapsedTimer timer;
        timer.start();
        // The load is still running here, at the window's own slower pace. The destructor has to
        // end the run within half a second and not sit it out.
        delete w;
        QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
        QTest::qWait(200); // nothing of the stopped run may reach the deleted window
    }

    void screenshots_data() { addShippedStyleRows(); }

    void screenshots()
    {
        QFETCH(QString, style);
        MainWindow w;
        w.applyStyleByName(style);
        w.resize(1000, 420);
        w.ribbonBar()->progressBar()->setValue(60); // as in the middle of a run
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(100);
        const QImage shot = w.grab().toImage();
        QVERIFY(drawnShare(shot) > 0.01);
        QVERIFY(!SampleHarness::saveScreenshot(shot, QStringLiteral("RibbonDocumentLoaderSample-") + style).isEmpty());
        QApplication::setStyle(QStringLiteral("fusion"));
    }
};

QTEST_MAIN(tst_RibbonDocumentLoaderSample)
#include "tst_ribbondocumentloadersample.moc"
