#include "ChartFillQueue_p.h"
#include "ChartDirectBlend_p.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

VORLIN_BEGIN_NAMESPACE

namespace {
thread_local ChartFillQueue *s_current = nullptr;
thread_local int s_lastBands = 0;
bool s_queues = true;
// Below this many rows of boxes in all, a second thread costs more than it saves.
constexpr qint64 kBandedRows = 16384;
// Images smaller than this draw nothing beside the queue.
constexpr qint64 kBesidePixels = 3000000;

// Where the last flush of a like load split, and how long each band took there: the rows of the boxes are a fair
// guess of the work, not a true one (a fill costs something in each band it reaches, whatever its rows). A repaint
// of the same picture moves the split towards the band that finished first.
struct BandSplit
{
    int height = 0;
    qint64 rows = 0;
    size_t fills = 0;
    int split = 0;
    double upperMs = 0, lowerMs = 0;

    bool likeLoad(int h, qint64 r, size_t f) const
    {
        return height == h && split > 0 && std::llabs(rows - r) * 50 <= r
                && size_t(std::llabs(qint64(fills) - qint64(f))) * 50 <= f;
    }
};
// A paint may flush several times (a wide slice the painter draws between held ones): a few loads are kept, the
// latest first.
constexpr int kKeptSplits = 4;
thread_local BandSplit s_splits[kKeptSplits];
thread_local int s_lastSplit = 0;
bool s_evenBands = true;

// The split that would have evened out the bands' times, were the work of each band spread evenly over its rows;
// halfway there, so that a band's chance delay is not followed all the way.
int evenedSplit(const BandSplit &last)
{
    const double s = last.split, h = last.height, upper = last.upperMs, lower = last.lowerMs;
    if (!(upper > 0) || !(lower > 0))
        return last.split;
    const double even = upper > lower ? s * (1 + lower / upper) / 2 : s + (h - s) * (1 - upper / lower) / 2;
    return int(std::lround(s + (even - s) / 2));
}

// The bands' threads are kept: each holds its fills' buffers from one paint to the next.
QThreadPool &bandThreads()
{
    static QThreadPool *const pool = vln_newKeptChartThread();
    return *pool;
}
} // namespace

void vln_setChartFillQueues(bool on)
{
    s_queues = on;
}

namespace {
bool s_drawingBeside = true;
thread_local int s_drawingsBeside = 0;
} // namespace

void vln_setChartDrawingBeside(bool on)
{
    s_drawingBeside = on;
}

int vln_chartDrawingsBeside()
{
    return s_drawingsBeside;
}

int vln_chartLastFillBands()
{
    return s_lastBands;
}

void vln_setChartEvenedBands(bool on)
{
    s_evenBands = on;
    for (BandSplit &kept : s_splits)
        kept = BandSplit();
    s_lastSplit = 0;
}

int vln_chartLastFillSplit()
{
    return s_lastBands == 2 ? s_lastSplit : 0;
}

QThreadPool *vln_newKeptChartThread()
{
    auto *threads = new QThreadPool;
    threads->setMaxThreadCount(1);
    threads->setExpiryTimeout(-1);
    return threads;
}

void vln_chartThreadYields()
{
#if defined(Q_OS_LINUX)
    static thread_local bool yielded = false;
    if (yielded)
        return;
    yielded = true;
    // Only this thread: the process's other threads keep theirs.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
#endif
}

void vln_chartFlushFills()
{
    if (s_current)
        s_current->flush();
}

ChartFillQueue::ChartFillQueue(QPainter *painter)
{
    // Inside another queue the fills go on into that one, in the order they come.
    if (!s_queues || s_current || !painter || !painter->isActive() || QThread::idealThreadCount() < 2)
        return;
    if (!ChartDirectTarget::ofDevice(painter, true).usable())
        return;
    m_open = true;
    m_height = ChartDirectTarget::plainImage(painter)->height();
    s_current = this;
}

ChartFillQueue::~ChartFillQueue()
{
    if (!m_open)
        return;
    flush();
    s_current = nullptr;
}

bool ChartFillQueue::drawBeside(QPainter *painter, std::function<void(QPainter *)> draw)
{
    if (!s_drawingBeside || !m_open || !m_fills.empty() || m_beside || !painter || painter->hasClipping())
        return false;
    QImage *image = ChartDirectTarget::plainImage(painter);
    if (!image || image->height() != m_height)
        return false;
    // On a smaller image the drawing takes a few milliseconds, about what this thread then loses reading the
    // pixels the other wrote.
    if (qint64(image->width()) * image->height() < kBesidePixels)
        return false;
    // The engine's own clip must be none or the whole image: the other painter has none.
    const QRegion system = painter->paintEngine()->systemClip();
    if (!system.isEmpty() && system != QRegion(image->rect()))
        return false;
    const QTransform matrix = painter->deviceTransform();
    // Last: bits() may detach the image, which the painter holds already.
    uchar *bits = image->bits();
    const int width = image->width(), height = image->height();
    const qsizetype bytesPerLine = image->bytesPerLine();
    const QImage::Format format = image->format();
    m_beside = std::make_unique<QSemaphore>();
    QSemaphore *done = m_beside.get();
    ++s_drawingsBeside;
    bandThreads().start([bits, width, height, bytesPerLine, format, matrix, draw = std::move(draw), done] {
        {
            QImage pixels(bits, width, height, bytesPerLine, format);
            QPainter other(&pixels);
            other.setTransform(matrix);
            draw(&other);
        }
        done->release();
    });
    return true;
}

void ChartFillQueue::waitBeside()
{
    if (!m_beside)
        return;
    m_beside->acquire();
    m_beside.reset();
}

ChartFillQueue *ChartFillQueue::current()
{
    return s_current;
}

void ChartFillQueue::addCoverage(const ChartHeldCoverage &fill)
{
    m_fills.push_back(Fill {true, int(m_coverage.size()), fill.box.top(), fill.box.bottom() + 1});
    m_coverage.push_back(fill);
    m_rows += fill.box.height();
}

void ChartFillQueue::addEngine(const ChartHeldEngine &fill)
{
    m_fills.push_back(Fill {false, int(m_engine.size()), fill.box.top(), fill.box.bottom() + 1});
    m_engine.push_back(fill);
    m_rows += fill.box.height();
}

int ChartFillQueue::heldTable(quint64 serial) const
{
    for (const auto &table : m_tables) {
        if (table.first == serial)
            return table.second;
    }
    return -1;
}

void ChartFillQueue::holdTable(quint64 serial, int first)
{
    m_tables.emplace_back(serial, first);
}

// A band's work: the held numbers only, read and never written, and the band's own rows of the image.
void ChartFillQueue::run(int top, int bottom) const
{
    for (const Fill &fill : m_fills) {
        if (fill.bottom <= top || fill.top >= bottom)
            continue;
        if (fill.coverage)
            vln_chartBlendHeldCoverage(m_coverage[size_t(fill.index)], m_points.data(), m_colours.data(), top, bottom);
        else
            vln_chartBlendHeldEngine(m_engine[size_t(fill.index)], m_fixed.data(), m_starts.data(), top, bottom);
    }
}

void ChartFillQueue::flush()
{
    waitBeside();
    if (!m_open || m_fills.empty())
        return;
    s_lastBands = 1;
    if (m_rows < kBandedRows || m_height < 2) {
        run(0, m_height);
    } else {
        // The rows split where the boxes' rows above and below are about even.
        std::vector<int> starting(size_t(m_height) + 1, 0);
        for (const Fill &fill : m_fills) {
            const int a = std::clamp(fill.top, 0, m_height), b = std::clamp(fill.bottom, 0, m_height);
            if (a < b) {
                ++starting[size_t(a)];
                --starting[size_t(b)];
            }
        }
        qint64 total = 0, open = 0;
        for (int y = 0; y < m_height; ++y) {
            open += starting[size_t(y)];
            total += open;
        }
        int split = m_height / 2;
        qint64 above = 0;
        open = 0;
        for (int y = 0; y < m_height; ++y) {
            open += starting[size_t(y)];
            above += open;
            if (2 * above >= total) {
                split = y + 1;
                break;
            }
        }
        // Kept within a tenth of the height of the rows' even split.
        int like = kKeptSplits - 1;
        for (int k = 0; k < kKeptSplits; ++k) {
            if (s_splits[k].likeLoad(m_height, m_rows, m_fills.size())) {
                like = k;
                break;
            }
        }
        if (s_evenBands && s_splits[like].likeLoad(m_height, m_rows, m_fills.size()))
            split = std::clamp(evenedSplit(s_splits[like]), split - m_height / 10, split + m_height / 10);
        split = std::clamp(split, 1, m_height - 1);
        s_lastBands = 2;
        QSemaphore done;
        const int height = m_height;
        double lowerMs = 0;
        bandThreads().start([this, split, height, &done, &lowerMs] {
            QElapsedTimer timer;
            timer.start();
            run(split, height);
            lowerMs = double(timer.nsecsElapsed()) / 1e6;
            done.release();
        });
        QElapsedTimer timer;
        timer.start();
        run(0, split);
        const double upperMs = double(timer.nsecsElapsed()) / 1e6;
        done.acquire();
        // This load goes first, in the place of the like one or of the oldest.
        for (int k = like; k > 0; --k)
            s_splits[k] = s_splits[k - 1];
        s_splits[0] = BandSplit {m_height, m_rows, m_fills.size(), split, upperMs, lowerMs};
        s_lastSplit = split;
    }
    m_fills.clear();
    m_coverage.clear();
    m_engine.clear();
    m_points.clear();
    m_colours.clear();
    m_fixed.clear();
    m_starts.clear();
    m_tables.clear();
    m_rows = 0;
}

VORLIN_END_NAMESPACE
