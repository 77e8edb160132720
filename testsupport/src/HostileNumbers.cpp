#include <VorlinTestSupport/HostileNumbers.h>
#include <VorlinTestSupport/PixelChecks.h>

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <thread>

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

QList<HostileValue> hostileDoubles()
{
    using L = std::numeric_limits<double>;
    return {
            {QStringLiteral("NaN"), L::quiet_NaN()},
            {QStringLiteral("-NaN"), -L::quiet_NaN()},
            {QStringLiteral("+inf"), L::infinity()},
            {QStringLiteral("-inf"), -L::infinity()},
            {QStringLiteral("+0"), 0.0},
            {QStringLiteral("-0"), -0.0},
            {QStringLiteral("denormal"), L::denorm_min()},
            {QStringLiteral("-denormal"), -L::denorm_min()},
            {QStringLiteral("smallest normal"), L::min()},
            {QStringLiteral("1e308"), 1e308},   // two of them overflow a sum
            {QStringLiteral("-1e308"), -1e308},
            {QStringLiteral("max"), L::max()},
            {QStringLiteral("lowest"), L::lowest()},
            {QStringLiteral("INT_MAX"), double(INT_MAX)},
            {QStringLiteral("INT_MIN"), double(INT_MIN)},
            {QStringLiteral("-1"), -1.0},
            {QStringLiteral("-1e9"), -1e9},
            {QStringLiteral("3e9"), 3e9},       // past int after a cast
    };
}

QList<HostileValue> hostileIntegers()
{
    return {
            {QStringLiteral("INT_MAX"), double(INT_MAX)},
            {QStringLiteral("INT_MIN"), double(INT_MIN)},
            {QStringLiteral("INT_MAX-1"), double(INT_MAX - 1)},
            {QStringLiteral("INT_MIN+1"), double(INT_MIN + 1)},
            {QStringLiteral("-1"), -1.0},
            {QStringLiteral("-1000000"), -1000000.0},
            {QStringLiteral("0"), 0.0},
            {QStringLiteral("1000000000"), 1e9},
    };
}

void addHostileRows(const QList<HostileTable> &tables)
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("setter");
    QTest::addColumn<double>("value");
    for (int t = 0; t < tables.size(); ++t) {
        const HostileTable &table = tables.at(t);
        for (int i = 0; i < table.setters.size(); ++i) {
            const NumericSetter &s = table.setters.at(i);
            for (const HostileValue &v : s.integer ? hostileIntegers() : hostileDoubles())
                QTest::newRow(qPrintable(table.name + QLatin1Char('/') + s.name + QLatin1Char('/') + v.name)) << t << i << v.value;
        }
    }
}

namespace {

// One thread watches every guarded step: a thread of its own per step costs more than many a step
// under the sanitizers, and a test guards thousands.
struct WatchdogThread
{
    struct Guarded
    {
        std::chrono::steady_clock::time_point deadline;
        QByteArray what;
        int milliseconds;
    };
    std::mutex mutex;
    std::condition_variable cv;
    std::map<quint64, Guarded> guarded;
    quint64 next = 0;

    static WatchdogThread &instance()
    {
        // Never destroyed: the thread may still wait on it while the program exits.
        static WatchdogThread *watcher = [] {
            auto *w = new WatchdogThread;
            std::thread([w] { w->watch(); }).detach();
            return w;
        }();
        return *watcher;
    }

    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            if (guarded.empty()) {
                cv.wait(lock);
                continue;
            }
            auto first = guarded.begin();
            for (auto it = guarded.begin(); it != guarded.end(); ++it) {
                if (it->second.deadline < first->second.deadline)
                    first = it;
            }
            if (std::chrono::steady_clock::now() >= first->second.deadline) {
                std::fprintf(stderr, "FAIL! hang: %s did not finish within %d ms\n", first->second.what.constData(),
                        first->second.milliseconds);
                std::fflush(stderr);
                std::abort();
            }
            // A copy: the step may end, and its entry go, while this waits.
            const auto deadline = first->second.deadline;
            cv.wait_until(lock, deadline);
        }
    }
};

} // namespace

struct Watchdog::Private
{
    quint64 id;
};

Watchdog::Watchdog(const QString &what, int milliseconds) : d(new Private)
{
    WatchdogThread &watcher = WatchdogThread::instance();
    {
        std::lock_guard<std::mutex> lock(watcher.mutex);
        d->id = watcher.next++;
        watcher.guarded.emplace(d->id,
                WatchdogThread::Guarded{std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds),
                        what.toUtf8(), milliseconds});
    }
    watcher.cv.notify_all();
}

Watchdog::~Watchdog()
{
    WatchdogThread &watcher = WatchdogThread::instance();
    {
        std::lock_guard<std::mutex> lock(watcher.mutex);
        watcher.guarded.erase(d->id);
    }
    // Nothing to wake for: a step that ends never brings a deadline nearer.
    delete d;
}

namespace {

QImage renderFed(const HostileTable &table, const NumericSetter &setter, double value, bool hide, QRect *area)
{
    // Sanitized builds are several times slower; the limit is for hangs only.
    const int limit = 60000;
    QWidget *object = table.target.create();
    if (!object)
        return QImage();
    QPointer<QWidget> guard(object);
    object->resize(table.target.size);
    {
        Watchdog dog(QStringLiteral("%1 %2(%3)").arg(table.name, setter.name).arg(value), limit);
        setter.set(object, value);
        if (hide && table.target.hideData)
            table.target.hideData(object);
        QCoreApplication::processEvents();
    }
    if (!guard)
        return QImage();
    QImage image;
    {
        Watchdog dog(QStringLiteral("painting %1 after %2(%3)").arg(table.name, setter.name).arg(value), limit);
        object->resize(table.target.size / 2);
        (void)renderWidget(object, object->devicePixelRatioF());
        object->resize(table.target.size);
        QCoreApplication::processEvents();
        image = renderWidget(object, object->devicePixelRatioF());
    }
    if (area) {
        const qreal dpr = image.devicePixelRatio();
        const QRect r = table.target.dataArea ? table.target.dataArea(object) : object->rect();
        *area = QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr).toAlignedRect();
    }
    delete object;
    QCoreApplication::processEvents();
    return image;
}

} // namespace

void runHostile(const HostileTable &table, int setterIndex, double value)
{
    if (!table.openFault.isEmpty()) {
        bool on = false;
        for (const QString &entry : qEnvironmentVariable("VORLIN_HOSTILE_OPEN").split(QLatin1Char(','), Qt::SkipEmptyParts))
            on = on || entry.trimmed() == QLatin1String("all") || entry.trimmed() == table.name;
        if (!on)
            QSKIP(qPrintable(QStringLiteral("open fault, switch on with VORLIN_HOSTILE_OPEN=\"%1\": %2").arg(table.name, table.openFault)));
    }
    const NumericSetter &setter = table.setters.at(setterIndex);
    QRect area;
    const QImage image = renderFed(table, setter, value, false, &area);
    QVERIFY2(!image.isNull(), "the object was not made or deleted itself");
    if (!setter.dataBeside || !table.target.hideData)
        return;
    const QImage blank = renderFed(table, setter, value, true, nullptr);
    QVERIFY2(differingPixels(image, blank, area) > 0,
            qPrintable(QStringLiteral("%1 %2(%3): the finite data beside the value is not drawn (same pixels as with the data hidden)")
                               .arg(table.name, setter.name)
                               .arg(value)));
}

} // namespace TestSupport
VORLIN_END_NAMESPACE
