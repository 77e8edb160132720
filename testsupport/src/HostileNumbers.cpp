#include <VorlinTestSupport/HostileNumbers.h>
#include <VorlinTestSupport/PixelChecks.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <chrono>
#include <cmath>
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

namespace {

// The row the current call of the test function's data function is for, or an empty string for all rows.
// A program run in parts is handed its rows on the command line ("function:row"), and Qt Test calls the data
// function once for each of them, in their order: adding every row each time made a part's cost grow with the
// square of its rows. Should a call ever not match its row, Qt Test fails it as a row not found.
QString rowOfThisCall()
{
    struct Named
    {
        QStringList rows; // in command line order; an empty one for the function named without a row
        int calls = 0;
    };
    static QHash<QByteArray, Named> byFunction;
    const QByteArray function = QTest::currentTestFunction();
    if (function.isEmpty())
        return QString();
    auto found = byFunction.find(function);
    if (found == byFunction.end()) {
        Named named;
        const QString name = QString::fromLatin1(function);
        const QStringList arguments = QCoreApplication::arguments();
        for (int i = 1; i < arguments.size(); ++i) {
            const QString &argument = arguments.at(i);
            if (argument == name)
                named.rows.append(QString());
            else if (argument.startsWith(name + QLatin1Char(':')))
                named.rows.append(argument.mid(name.size() + 1));
        }
        found = byFunction.insert(function, named);
    }
    const int call = found->calls++;
    return call < found->rows.size() ? found->rows.at(call) : QString();
}

} // namespace

void addHostileRows(const QList<HostileTable> &tables)
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("setter");
    QTest::addColumn<double>("value");
    const QString only = rowOfThisCall();
    const QList<HostileValue> doubles = hostileDoubles();
    const QList<HostileValue> integers = hostileIntegers();
    for (int t = 0; t < tables.size(); ++t) {
        const HostileTable &table = tables.at(t);
        const QString tablePrefix = table.name + QLatin1Char('/');
        if (!only.isEmpty() && !only.startsWith(tablePrefix))
            continue;
        for (int i = 0; i < table.setters.size(); ++i) {
            const NumericSetter &s = table.setters.at(i);
            const QString setterPrefix = tablePrefix + s.name + QLatin1Char('/');
            if (!only.isEmpty() && !only.startsWith(setterPrefix))
                continue;
            for (const HostileValue &v : s.integer ? integers : doubles) {
                const QString tag = setterPrefix + v.name;
                if (only.isEmpty() || only == tag)
                    QTest::newRow(qPrintable(tag)) << t << i << v.value;
            }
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

// Feeds the value, applies the change (hiding or marking a part, may be empty) and renders.
QImage renderFed(const HostileTable &table, const NumericSetter &setter, double value,
        const std::function<void(QWidget *)> &change, QRect *area)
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
        if (change)
            change(object);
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

QString boxText(const QRect &r)
{
    return r.isEmpty() ? QStringLiteral("nothing")
                       : QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A huge value against an ordinary large one of its sign: the data drawn in the same place, and the parts that
// must stay (the value axis' labels ...) drawn. Overflowing range arithmetic shows as a blank plot, every point
// at one spot, or an axis without labels, any of which the plain "something is drawn" check lets through.
void checkKeptPlace(const HostileTable &table, const NumericSetter &setter, double value, const QImage &image,
        const QRect &area)
{
    const double ordinary = std::copysign(1e6, value);
    const QString what = QStringLiteral("%1 %2(%3)").arg(table.name, setter.name).arg(value);
    const QImage marked = renderFed(table, setter, value, table.target.markData, nullptr);
    // The pictures with 1e6 in the value's place are the same for every huge value of its sign: rows of one
    // setter come one after another, so the last setter's pair of each sign is kept.
    struct Usual
    {
        const HostileTable *table = nullptr;
        QString tableName;
        QString setterName;
        double ordinary = 0;
        QImage plain;
        QImage marked;
    };
    static Usual kept[2];
    Usual &usualPair = kept[ordinary < 0 ? 1 : 0];
    if (usualPair.table != &table || usualPair.tableName != table.name || usualPair.setterName != setter.name
            || usualPair.ordinary != ordinary || usualPair.plain.isNull()) {
        usualPair = Usual {&table, table.name, setter.name, ordinary, renderFed(table, setter, ordinary, {}, nullptr),
                renderFed(table, setter, ordinary, table.target.markData, nullptr)};
    }
    const QImage usual = usualPair.plain;
    const QImage usualMarked = usualPair.marked;
    const QRect hugeBox = differingBox(image, marked, area);
    const QRect usualBox = differingBox(usual, usualMarked, area);
    QVERIFY2(!usualBox.isEmpty(), qPrintable(what + QStringLiteral(": marking the data changes nothing even with %1").arg(ordinary)));
    QVERIFY2(!hugeBox.isEmpty(), qPrintable(what + QStringLiteral(": the data is not drawn")));
    const int tolerance = int(0.15 * qMax(area.width(), area.height()));
    const bool alike = std::abs(hugeBox.left() - usualBox.left()) <= tolerance
            && std::abs(hugeBox.right() - usualBox.right()) <= tolerance
            && std::abs(hugeBox.top() - usualBox.top()) <= tolerance
            && std::abs(hugeBox.bottom() - usualBox.bottom()) <= tolerance;
    QVERIFY2(alike, qPrintable(what + QStringLiteral(": the data is drawn over %1, with %2 in its place over %3")
                                              .arg(boxText(hugeBox))
                                              .arg(ordinary)
                                              .arg(boxText(usualBox))));
    for (const HostileKeptPart &part : table.target.keptParts) {
        const QImage without = renderFed(table, setter, value, part.hide, nullptr);
        QVERIFY2(differingPixels(image, without, area) > 0,
                qPrintable(what + QStringLiteral(": the %1 are not drawn").arg(part.name)));
    }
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
    const QImage image = renderFed(table, setter, value, {}, &area);
    QVERIFY2(!image.isNull(), "the object was not made or deleted itself");
    if (setter.dataBeside && table.target.hideData) {
        const QImage blank = renderFed(table, setter, value, table.target.hideData, nullptr);
        QVERIFY2(differingPixels(image, blank, area) > 0,
                qPrintable(QStringLiteral("%1 %2(%3): the finite data beside the value is not drawn (same pixels as with the data hidden)")
                                   .arg(table.name, setter.name)
                                   .arg(value)));
    }
    if (setter.keepsPlace && table.target.markData && std::isfinite(value) && std::fabs(value) > 1e6)
        checkKeptPlace(table, setter, value, image, area);
}

} // namespace TestSupport
VORLIN_END_NAMESPACE
