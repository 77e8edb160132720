/*
 * Drives RibbonProgressOperation and RibbonProgressBar through real worker threads and checks what
 * reaches the main thread. The work is a lambda connected to the execute signal with a direct
 * connection, so it runs in the thread that emits the signal. Semaphores hold that work at a known
 * point, which lets the running, refused and stopping states be checked without guessing at
 * timing. The completed signal and bar values arrive through the event loop, hence the QTRY macros
 * after each start that is left to finish. The last test needs no worker and looks at the size and
 * painting of a thin bar.
 */
#include <QtCore/QThread>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <VorlinRibbon/RibbonProgressBar.h>

VORLIN_USE_NAMESPACE

namespace {

// The id tells the runs apart: completed hands back a RibbonProgressData pointer, which the tests
// cast down to Payload to see which start it belongs to.
struct Payload : RibbonProgressData
{
    explicit Payload(int id) : id(id) {}
    int id;
};

} // namespace

class tst_RibbonProgress : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void valueFromAnyThread();
    void oneRunAtATime();
    void stopEndsTheWorker_data();
    void stopEndsTheWorker();
    void thinBar();
};

void tst_RibbonProgress::valueFromAnyThread()
{
    RibbonProgressBar bar;
    bar.setRange(0, 100);
    // Called from the bar's own thread, the value must be there on the next line, with no event
    // loop in between.
    bar.setValueSafe(50);
    QCOMPARE(bar.value(), 50);

    RibbonProgressOperation operation;
    // The operation object lives in the main thread, so a queued connection would run this loop
    // there and prove nothing about other threads.
    connect(&operation, &RibbonProgressOperation::execute, &operation,
            [](RibbonProgressData *, RibbonProgressBar *progress) {
                for (int i = 1; i <= 100; ++i)
                    progress->setValueSafe(i);
            },
            Qt::DirectConnection);
    QList<int> seen;
    // Connected after the 50 was set, so seen begins with the first value of the worker, 1, and
    // must end up as exactly 1 to 100.
    connect(&bar, &QProgressBar::valueChanged, &bar, [&](int value) { seen << value; });
    QSignalSpy completed(&operation, &RibbonProgressOperation::completed);
    Payload payload(1);
    QVERIFY(operation.start(&payload, &bar));
    QTRY_COMPARE(completed.count(), 1);
    QTRY_COMPARE(bar.value(), 100);
    // Every value arrives, in the order it was set.
    QList<int> expected;
    for (int i = 1; i <= 100; ++i)
        expected << i;
    QCOMPARE(seen, expected);
}

void tst_RibbonProgress::oneRunAtATime()
{
    RibbonProgressOperation operation;
    // Starts with no permits, so the work blocks in acquire() and the operation stays running
    // until the test releases it.
    QSemaphore release;
    QThread *workerThread = nullptr;
    connect(&operation, &RibbonProgressOperation::execute, &operation,
            [&](RibbonProgressData *, RibbonProgressBar *) {
                workerThread = QThread::currentThread();
                release.acquire();
            },
            Qt::DirectConnection);
    QSignalSpy completed(&operation, &RibbonProgressOperation::completed);
    operation.stop(); // idle: nothing happens
    QVERIFY(!operation.isRunning());

    Payload first(1);
    Payload second(2);
    QVERIFY(operation.start(&first, nullptr));
    QVERIFY(operation.isRunning());
    // A start during a run is refused. That the first completed signal carries id 1 shows the
    // refused payload did not replace the running one.
    QVERIFY(!operation.start(&second, nullptr));
    release.release();
    QTRY_COMPARE(completed.count(), 1);
    QCOMPARE(static_cast<Payload *>(completed.at(0).at(0).value<RibbonProgressData *>())->id, 1);
    QVERIFY(workerThread && workerThread != QThread::currentThread());

    // Once completed has arrived the same object accepts a new start, and the second signal
    // carries id 2.
    QVERIFY(operation.start(&second, nullptr));
    release.release();
    QTRY_COMPARE(completed.count(), 2);
    QCOMPARE(static_cast<Payload *>(completed.at(1).at(0).value<RibbonProgressData *>())->id, 2);
}

void tst_RibbonProgress::stopEndsTheWorker_data()
{
    // grace goes to setStopTimeout() and lateMs is how long the work lingers after it sees the
    // request. A warning is expected where a grace above 0 runs out, as with 100 against 400; with
    // grace 0 even 300 ms late passes silently.
    QTest::addColumn<int>("grace");
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<bool>("byDelete");
    QTest::addColumn<bool>("warns");
    QTest::newRow("stop, no grace") << 0 << 0 << false << false;
    QTest::newRow("stop, slow to return, no grace") << 0 << 300 << false << false;
    QTest::newRow("stop, slow past the grace") << 100 << 400 << false << true;
    QTest::newRow("stop, back within the grace") << 10000 << 50 << false << false;
    QTest::newRow("deleted, no grace") << 0 << 0 << true << false;
    QTest::newRow("deleted, slow to return") << 0 << 300 << true << false;
}

// Stopping asks the work to return and waits for it: it is never killed while it holds a lock.
void tst_RibbonProgress::stopEndsTheWorker()
{
    QFETCH(int, grace);
    QFETCH(int, lateMs);
    QFETCH(bool, byDelete);
    QFETCH(bool, warns);

    std::atomic<bool> returned{false};
    QMutex held;
    auto *operation = new RibbonProgressOperation;
    QCOMPARE(operation->stopTimeout(), 0);
    operation->setStopTimeout(grace);
    QSemaphore started;
    connect(operation, &RibbonProgressOperation::execute, operation,
            [&, operation](RibbonProgressData *, RibbonProgressBar *) {
                // Held until the lambda returns. A thread ended by force would leave the mutex
                // locked, and the tryLock() calls below would fail.
                QMutexLocker locker(&held);
                started.release();
                while (!operation->isInterruptionRequested())
                    QThread::msleep(1);
                // Some work takes a while to reach a point where it can stop.
                QThread::msleep(lateMs);
                returned = true;
            },
            Qt::DirectConnection);
    Payload payload(1);
    QVERIFY(operation->start(&payload, nullptr));
    // Waits until the work holds the mutex, so that the stop or delete below meets a run that is
    // really under way.
    started.acquire();
    // Has to be registered before the stop. QtTest also fails the test if the announced message
    // never comes, so this checks that the warning appears.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^RibbonProgressOperation::stop: ")));

    if (byDelete) {
        delete operation;
        // Not a moment later, and the work ran to its own end, letting go of its lock.
        QVERIFY(returned.load());
        QVERIFY(held.tryLock());
        held.unlock();
        return;
    }
    operation->stop();
    QVERIFY(!operation->isRunning());
    QVERIFY(returned.load());
    QVERIFY(held.tryLock());
    // The second run takes this mutex again; left locked here, the work would never release
    // started and the test would hang.
    held.unlock();
    // The operation can run again after a stop.
    returned = false;
    QVERIFY(operation->start(&payload, nullptr));
    started.acquire();
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^RibbonProgressOperation::stop: ")));
    // The second run ends by deletion in every row that gets here, so the destructor must wait for
    // the work too, and warn again where stop() did.
    delete operation;
    QVERIFY(returned.load());
}

void tst_RibbonProgress::thinBar()
{
    RibbonProgressBar bar;
    // Font metrics differ between machines, so sizes 4 to 39 are tried until one gives a 15 pixel
    // line, for which the expected bar height is 5.
    QFont font = bar.font();
    int pixelSize = 4;
    for (; pixelSize < 40; ++pixelSize) {
        font.setPixelSize(pixelSize);
        if (QFontMetrics(font).height() == 15)
            break;
    }
    if (pixelSize == 40)
        QSKIP("no font size gives a 15 pixel line here");
    bar.setFont(font);
    QCOMPARE(bar.sizeHint().height(), 5);
    QCOMPARE(bar.minimumSizeHint(), bar.sizeHint());

    // No percentage text: a bar at 0 % is as plain as a bar with the text turned off.
    bar.resize(120, 12);
    bar.setRange(0, 100);
    // At 0 there is no filled part, so a percentage text would be the difference between the two
    // pictures.
    bar.setValue(0);
    const QImage shown = bar.grab().toImage();
    QProgressBar plain;
    plain.setFont(font);
    plain.resize(120, 12);
    plain.setRange(0, 100);
    plain.setValue(0);
    plain.setTextVisible(false);
    QCOMPARE(shown, plain.grab().toImage());
}

QTEST_MAIN(tst_RibbonProgress)
#include "tst_ribbonprogress.moc"
