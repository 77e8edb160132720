#ifndef VORLIN_CHARTFILLQUEUE_P_H
#define VORLIN_CHARTFILLQUEUE_P_H

#include <QtCore/QRect>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QPainterPath>
#include <VorlinGlobal/VorlinGlobal.h>

#include "ChartDirectBlend_p.h"

#include <vector>

class QPainter;

VORLIN_BEGIN_NAMESPACE

enum class ChartCoverageTake;

// Holds the coverage and engine fills made on this thread while it lives, and runs them at flush() in the order
// they came, split into bands of device rows, a band per thread: each pixel takes the very blends it took one
// fill after another, in the same order. Only fills that write straight into the painter's image are held; any
// other drawing flushes first. Whoever opens one paints only through those fills and keeps the painter's
// transform, clip and blending as they are until it closes.
class VORLIN_CHART_EXPORT ChartFillQueue
{
public:
    // Opens on this thread where the painter paints straight into an image and more than one thread can run;
    // otherwise it holds nothing and every fill runs at once.
    explicit ChartFillQueue(QPainter *painter);
    ~ChartFillQueue();
    ChartFillQueue(const ChartFillQueue &) = delete;
    ChartFillQueue &operator=(const ChartFillQueue &) = delete;

    // The queue open on this thread, if any.
    static ChartFillQueue *current();
    // Runs what it holds; nothing is held after it.
    void flush();

    // Called by the fills.
    void addCoverage(const QPointF *points, int count, Qt::FillRule rule, const QBrush &brush, ChartCoverageTake take,
            const QRect &box);
    void addEngine(const QPainterPath &path, const QColor &color, const QRect &box);

private:
    struct Fill
    {
        QPainterPath path; // engine fills
        QColor color;
        int points = -1; // coverage fills: the first of their points in m_points
        int count = 0;
        Qt::FillRule rule = Qt::WindingFill;
        QBrush brush;
        ChartCoverageTake take {};
        int top = 0, bottom = 0; // the device rows the fill's box holds
    };
    void run(int top, int bottom, size_t from, size_t to, const ChartDirectTarget &target);

    QPainter *m_painter = nullptr;
    ChartFillQueue *m_outer = nullptr;
    std::vector<Fill> m_fills;
    std::vector<QPointF> m_points;
    int m_height = 0;
    qint64 m_rows = 0;
};

// The device rows [top, bottom) the fills on this thread blend into while a queue runs; none (0, 0) otherwise.
// The target is the painter's, worked out once before the threads start: the image is not looked at from them.
struct ChartRowBand
{
    int top = 0, bottom = 0;
    ChartDirectTarget target;
    bool active() const { return bottom > top; }
};
VORLIN_CHART_EXPORT const ChartRowBand &vln_chartRowBand();
// Runs what the queue open on this thread holds, before drawing some other way.
VORLIN_CHART_EXPORT void vln_chartFlushFills();

// Tests: whether queues open at all (on by default), and how many bands the last flush on this thread ran.
VORLIN_CHART_EXPORT void vln_setChartFillQueues(bool on);
VORLIN_CHART_EXPORT int vln_chartLastFillBands();

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTFILLQUEUE_P_H
