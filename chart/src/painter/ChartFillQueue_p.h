#ifndef VORLIN_CHARTFILLQUEUE_P_H
#define VORLIN_CHARTFILLQUEUE_P_H

#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <VorlinGlobal/VorlinGlobal.h>

#include "ChartDirectBlend_p.h"

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QSemaphore;
class QThreadPool;

VORLIN_BEGIN_NAMESPACE

// Where a radial gradient round its own centre sits over a fill's box: box pixels to the gradient's coordinates
// (a scale and a shift), its centre and radius there, and how the painter steps its colours under a scale.
struct ChartRadialPlacing
{
    double sx = 1, sy = 1, dx = 0, dy = 0, cx = 0, cy = 0, radius = 1;
    bool stepped = false;
    // What the step of the squared distance grows by from pixel to pixel, the same in every row.
    double deltaDeltaDet = 0;
};

// A coverage fill blended straight into an image, in plain numbers: the image's rows, the outline placed in box
// pixels (a run of the holder's points) and where its colours come from (a run of the holder's colours).
struct ChartHeldCoverage
{
    enum Colours { Plain, Radial, Row, Column, Box };
    uchar *bits = nullptr;
    qsizetype bytesPerLine = 0;
    QRect box;
    int points = 0, count = 0;
    bool evenOdd = false;
    // Each row swept only where the outline reaches.
    bool reaches = false;
    Colours colours = Plain;
    // A plain colour, premultiplied; the others' first entry (a radial gradient's table of 1024).
    quint32 color = 0;
    int firstColour = 0;
    ChartRadialPlacing radial;
};
// Blends rows [top, bottom) of the device of a held coverage fill; `points` and `colours` are the holder's.
VORLIN_CHART_EXPORT void vln_chartBlendHeldCoverage(
        const ChartHeldCoverage &fill, const QPointF *points, const quint32 *colours, int top, int bottom);

// An engine fill in plain numbers: the outline's subpaths on the device in 64ths (x, y pairs from `points`, each
// subpath starting at one of `starts` .. the next), its box, the part of it the clip leaves, its colour.
struct ChartHeldEngine
{
    uchar *bits = nullptr;
    qsizetype bytesPerLine = 0;
    QRect box, drawn;
    int starts = 0, subpaths = 0;
    quint32 color = 0; // premultiplied
};
// Blends rows [top, bottom) of the device of a held engine fill; `points` and `starts` are the holder's.
VORLIN_CHART_EXPORT void vln_chartBlendHeldEngine(
        const ChartHeldEngine &fill, const int *points, const int *starts, int top, int bottom);

// Holds the coverage and engine fills made on this thread while it lives, and runs them at flush() in the order
// they came, split into bands of device rows, a band per thread: each pixel takes the very blends it took one
// fill after another, in the same order. Only fills that write straight into the painter's image are held, each
// as plain numbers worked out when it came: a band's thread reads nothing of the painter, its image or its
// brushes, only the held numbers, and writes its own rows of the image's pixels. Any other drawing through the
// chart painter flushes first; whoever opens one draws nothing past it by the painter itself until it closes.
class VORLIN_CHART_EXPORT ChartFillQueue
{
public:
    // Opens on this thread where the painter paints straight into an image, more than one thread can run and no
    // other queue is open on it; otherwise it holds nothing and every fill runs at once (or goes to that queue).
    explicit ChartFillQueue(QPainter *painter);
    ~ChartFillQueue();
    ChartFillQueue(const ChartFillQueue &) = delete;
    ChartFillQueue &operator=(const ChartFillQueue &) = delete;

    // The queue open on this thread, if any.
    static ChartFillQueue *current();
    // Starts `draw` on the band thread, to draw through a painter of its own what comes before every fill the
    // queue goes on to hold: a painter on the same pixels (another image over them), set up as the given painter
    // is but for its state, which `draw` sets. flush() waits for it first. `draw` reads nothing but what it was
    // given and draws nothing but plain fills. False, starting nothing, where its pixels could come out otherwise
    // than through the given painter itself (the queue not open or holding fills already, a clip) or on an image
    // too small to gain by it.
    bool drawBeside(QPainter *painter, std::function<void(QPainter *)> draw);
    // Runs what it holds; nothing is held after it.
    void flush();

    // Called by the fills, on the queue's thread. A coverage fill's points and colours are appended to the
    // vectors handed out, then the fill itself.
    std::vector<QPointF> &heldPoints() { return m_points; }
    std::vector<quint32> &heldColours() { return m_colours; }
    void addCoverage(const ChartHeldCoverage &fill);
    std::vector<int> &heldFixed() { return m_fixed; }
    std::vector<int> &heldStarts() { return m_starts; }
    void addEngine(const ChartHeldEngine &fill);
    // A gradient's colour table held already, by the serial number its maker gave it; -1 for none.
    int heldTable(quint64 serial) const;
    void holdTable(quint64 serial, int first);

private:
    struct Fill
    {
        bool coverage = false;
        int index = 0;
        int top = 0, bottom = 0; // the device rows the fill's box holds
    };
    void run(int top, int bottom) const;
    void waitBeside();

    bool m_open = false;
    std::vector<Fill> m_fills;
    std::vector<ChartHeldCoverage> m_coverage;
    std::vector<ChartHeldEngine> m_engine;
    std::vector<QPointF> m_points;
    std::vector<quint32> m_colours;
    std::vector<int> m_fixed;
    std::vector<int> m_starts;
    std::vector<std::pair<quint64, int>> m_tables;
    int m_height = 0;
    qint64 m_rows = 0;
    std::unique_ptr<QSemaphore> m_beside;
};

// A pool of one thread that stays from one paint to the next; each user keeps its own, so that their work may
// run side by side.
QThreadPool *vln_newKeptChartThread();
// Lowers the calling thread (once: later calls on it do nothing) for work beside a paint that the paint's own
// thread takes up when it comes to it, so that it runs on what the paint's threads leave. Work the paint only
// waits for must not use it: a busy process would starve it while the paint waits.
void vln_chartThreadYields();

// Tests: whether queues open at all (on by default), and how many bands the last flush on this thread ran.
VORLIN_CHART_EXPORT void vln_setChartFillQueues(bool on);
VORLIN_CHART_EXPORT int vln_chartLastFillBands();
// Tests: whether a flush like the last moves its split towards the band that finished first (on by default), and
// the row the last flush of two bands on this thread split at.
VORLIN_CHART_EXPORT void vln_setChartEvenedBands(bool on);
VORLIN_CHART_EXPORT int vln_chartLastFillSplit();
// Tests: whether drawBeside() starts anything (on by default), and how many drawings it has started on this thread.
VORLIN_CHART_EXPORT void vln_setChartDrawingBeside(bool on);
VORLIN_CHART_EXPORT int vln_chartDrawingsBeside();

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTFILLQUEUE_P_H
