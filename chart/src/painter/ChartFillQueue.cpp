#include "ChartFillQueue_p.h"
#include "ChartCoverageFill_p.h"
#include "ChartDirectBlend_p.h"
#include "ChartEngineFill_p.h"

#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtGui/QPainter>

#include <algorithm>

VORLIN_BEGIN_NAMESPACE

namespace {
thread_local ChartFillQueue *s_current = nullptr;
thread_local ChartRowBand s_band;
thread_local int s_lastBands = 0;
bool s_queues = true;
// Below this many rows of boxes in all, a second thread costs more than it saves.
constexpr qint64 kBandedRows = 16384;

// The bands' threads are kept: each holds its fills' buffers and colour tables from one paint to the next.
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

const ChartRowBand &vln_chartRowBand()
{
    return s_band;
}

void vln_chartFlushFills()
{
    if (s_current)
        s_current->flush();
}

ChartFillQueue::ChartFillQueue(QPainter *painter)
{
    if (!s_queues || !painter || !painter->isActive() || s_band.active() || QThread::idealThreadCount() < 2)
        return;
    if (!ChartDirectTarget::ofDevice(painter).usable())
        return;
    m_painter = painter;
    m_height = ChartDirectTarget::plainImage(painter)->height();
    m_outer = s_current;
    s_current = this;
}

ChartFillQueue::~ChartFillQueue()
{
    if (!m_painter)
        return;
    flush();
    s_current = m_outer;
}

ChartFillQueue *ChartFillQueue::current()
{
    return s_current;
}

void ChartFillQueue::addCoverage(const QPointF *points, int count, Qt::FillRule rule, const QBrush &brush,
        ChartCoverageTake take, const QRect &box)
{
    Fill fill;
    fill.points = int(m_points.size());
    fill.count = count;
    fill.rule = rule;
    fill.brush = brush;
    fill.take = take;
    fill.top = box.top();
    fill.bottom = box.bottom() + 1;
    m_points.insert(m_points.end(), points, points + count);
    m_fills.push_back(std::move(fill));
    m_rows += box.height();
}

void ChartFillQueue::addEngine(const QPainterPath &path, const QColor &color, const QRect &box)
{
    Fill fill;
    fill.path = path;
    fill.color = color;
    fill.top = box.top();
    fill.bottom = box.bottom() + 1;
    m_fills.push_back(std::move(fill));
    m_rows += box.height();
}

void ChartFillQueue::run(int top, int bottom, size_t from, size_t to, const ChartDirectTarget &target)
{
    s_band = ChartRowBand {top, bottom, target};
    for (size_t k = from; k < to; ++k) {
        const Fill &fill = m_fills[k];
        if (fill.bottom <= top || fill.top >= bottom)
            continue;
        if (fill.points >= 0)
            vln_chartFillCoverage(
                    m_painter, m_points.data() + fill.points, fill.count, fill.rule, fill.brush, fill.take);
        else
            vln_chartEngineFill(m_painter, fill.path, fill.color);
    }
    s_band = ChartRowBand();
}

void ChartFillQueue::flush()
{
    if (!m_painter || m_fills.empty())
        return;
    // The fills run as they would have run when they came, none of them held again.
    ChartFillQueue *const held = s_current;
    s_current = nullptr;
    QPainter *p = m_painter;
    // The fills look at the painter from both threads: whatever it works out on a first look is worked out here.
    const QPen pen = p->pen();
    p->setPen(Qt::NoPen);
    if (p->hasClipping()) {
        p->clipBoundingRect();
        p->clipRegion();
    }
    const ChartDirectTarget target = ChartDirectTarget::ofDevice(p);
    const size_t n = m_fills.size();
    s_lastBands = 1;
    if (m_rows < kBandedRows || m_height < 2) {
        run(0, m_height, 0, n, target);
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
        bandThreads().start([this, split, n, &target, &done] {
            run(split, m_height, 0, n, target);
            done.release();
        });
        run(0, split, 0, n, target);
        done.acquire();
    }
    p->setPen(pen);
    m_fills.clear();
    m_points.clear();
    m_rows = 0;
    s_current = held;
}

VORLIN_END_NAMESPACE
