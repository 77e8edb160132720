#include "ChartFillQueue_p.h"
#include "ChartDirectBlend_p.h"

#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtGui/QPainter>

#include <algorithm>

VORLIN_BEGIN_NAMESPACE

namespace {
thread_local ChartFillQueue *s_current = nullptr;
thread_local int s_lastBands = 0;
bool s_queues = true;
// Below this many rows of boxes in all, a second thread costs more than it saves.
constexpr qint64 kBandedRows = 16384;

// The bands' threads are kept: each holds its fills' buffers from one paint to the next.
QThreadPool &bandThreads()
{
    static QThreadPool *const pool = [] {
        auto *threads = new QThreadPool;
        threads->setMaxThreadCount(1);
        threads->setExpiryTimeout(-1);
        return threads;
    }();
    return *pool;
}
} // namespace

void vln_setChartFillQueues(bool on)
{
    s_queues = on;
}

int vln_chartLastFillBands()
{
    return s_lastBands;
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
        split = std::clamp(split, 1, m_height - 1);
        s_lastBands = 2;
        QSemaphore done;
        const int height = m_height;
        bandThreads().start([this, split, height, &done] {
            run(split, height);
            done.release();
        });
        run(0, split);
        done.acquire();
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
