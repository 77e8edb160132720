#ifndef CHARTTESTSUPPORT_H
#define CHARTTESTSUPPORT_H

// Small concrete view, series and label kinds, and a paint device that records what is drawn.

#include "chart/ChartView_p.h"
#include "data/ChartDataTable_p.h"
#include "items/GraphicsItem_p.h"
#include "series/ChartSeriesItem_p.h"
#include "series/ChartSeriesLabel_p.h"
#include "series/ChartSeries_p.h"

#include <QtCore/QEvent>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtWidgets/QWidget>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <VorlinChart/Chart.h>
#include <VorlinChart/ChartSeries.h>
#include <VorlinChart/ChartSeriesLabel.h>
#include <VorlinChart/ChartView.h>

#include <climits>
#include <utility>
#include <vector>

VORLIN_USE_NAMESPACE

// Records the primitives a painter hands to its engine, with the pen and brush in effect.
class RecordingEngine : public QPaintEngine
{
public:
    struct Op
    {
        QString kind;
        QPainterPath path;
        QRectF rect;
        QList<QPointF> points;
        QString text;
        QPen pen;
        QBrush brush;
        QTransform transform;
        QPainter::RenderHints hints;
    };

    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) { }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            pen = state.pen();
        if (state.state() & DirtyBrush)
            brush = state.brush();
        if (state.state() & DirtyTransform)
            transform = state.transform();
        if (state.state() & DirtyHints)
            hints = state.renderHints();
    }
    Op make(const QString &kind) const
    {
        Op op;
        op.kind = kind;
        op.pen = pen;
        op.brush = brush;
        op.transform = transform;
        op.hints = hints;
        return op;
    }
    void drawPath(const QPainterPath &path) override
    {
        Op op = make(QStringLiteral("path"));
        op.path = path;
        op.rect = path.boundingRect();
        ops.append(op);
    }
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            Op op = make(QStringLiteral("rect"));
            op.rect = rects[i];
            ops.append(op);
        }
    }
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF rect(rects[i]);
            drawRects(&rect, 1);
        }
    }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            Op op = make(QStringLiteral("line"));
            op.points = {lines[i].p1(), lines[i].p2()};
            ops.append(op);
        }
    }
    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLineF line(lines[i]);
            drawLines(&line, 1);
        }
    }
    void drawEllipse(const QRectF &rect) override
    {
        Op op = make(QStringLiteral("ellipse"));
        op.rect = rect;
        ops.append(op);
    }
    void drawEllipse(const QRect &rect) override { drawEllipse(QRectF(rect)); }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        Op op = make(mode == PolylineMode ? QStringLiteral("polyline") : QStringLiteral("polygon"));
        for (int i = 0; i < count; ++i)
            op.points.append(points[i]);
        ops.append(op);
    }
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override
    {
        QList<QPointF> f;
        for (int i = 0; i < count; ++i)
            f.append(QPointF(points[i]));
        drawPolygon(f.constData(), count, mode);
    }
    // Images come here too, through the engine's default drawImage.
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override
    {
        Op op = make(QStringLiteral("pixmap"));
        op.rect = r;
        ops.append(op);
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        Op op = make(QStringLiteral("text"));
        op.text = item.text();
        op.points = {p};
        ops.append(op);
    }

    QList<Op> ofKind(const QString &kind) const
    {
        QList<Op> result;
        for (const Op &op : ops) {
            if (op.kind == kind)
                result.append(op);
        }
        return result;
    }

    QPen pen;
    QBrush brush;
    QTransform transform;
    QPainter::RenderHints hints;
    QList<Op> ops;
};

class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(const QSize &size = QSize(400, 300)) : m_size(size) { }
    ~RecordingDevice() override = default;
    QPaintEngine *paintEngine() const override { return &m_engine; }
    RecordingEngine &engine() { return m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize m_size;
    mutable RecordingEngine m_engine;
};

class TestView;

// A view item that lays its series' points out as equal bars across its rectangle.
class TestViewItem : public ChartViewItem
{
    Q_OBJECT
public:
    TestViewItem(ChartView *view, QObject *parent, int axisExtent) : ChartViewItem(view, parent), m_extent(axisExtent)
    {
        m_seriesItem = new GraphicsItem(this);
        m_labelsItem = new GraphicsItem(this);
    }
    int maxAxisExtent() override { return m_extent; }
    void layout(const QRect &rect, int axisExtent) override
    {
        layouts.append(qMakePair(rect, axisExtent));
        ChartViewItem::layout(rect, axisExtent);
        resolveLabelOverlaps();
    }
    void updateRanges() override { ++rangePasses; }

    QList<QPair<QRect, int>> layouts;
    int rangePasses = 0;

private:
    int m_extent;
};

class TestViewPrivate : public ChartViewPrivate
{
public:
    ChartViewItem *createViewItem(GraphicsItem *parent) override
    {
        if (noItem)
            return nullptr;
        lastItem = new TestViewItem(vln_q_ptr, parent, axisExtent);
        return lastItem;
    }
    QRect viewRect() const override { return lastItem ? lastItem->boundingRect() : QRect(); }
    int axisExtent = -1;
    bool noItem = false;
    TestViewItem *lastItem = nullptr;
};

class TestView : public ChartView
{
    Q_OBJECT
public:
    explicit TestView(QObject *parent = nullptr) : ChartView(*new TestViewPrivate, parent) { }
    TestViewPrivate *testPrivate() const { return static_cast<TestViewPrivate *>(vln_d_ptr); }
    TestViewItem *item() const { return testPrivate()->lastItem; }
};

class TestPointItem : public ChartSeriesPointItem
{
    Q_OBJECT
public:
    using ChartSeriesPointItem::ChartSeriesPointItem;
    void paint(QPainter *painter) override { painter->fillRect(rect, baseColor()); }
    bool hitTest(const QPoint &p, ChartHitInfo *info, unsigned mask) override
    {
        if (!(mask & ChartHitInfo::HitDataPoint) || !rect.contains(p))
            return false;
        info->kind = ChartHitInfo::HitDataPoint;
        ChartSeries *series = point()->series();
        Chart *chart = series && series->view() ? series->view()->chart() : nullptr;
        info->index1 = chart ? int(chart->series().indexOf(series)) : -1;
        info->index2 = point()->index();
        return true;
    }
    void drawLegendMarker(QPainter *painter, const QRect &r) override { painter->fillRect(r, baseColor()); }
    QRect rect;
};

class TestSeriesItem : public ChartSeriesItem
{
    Q_OBJECT
public:
    using ChartSeriesItem::ChartSeriesItem;
    ChartSeriesPointItem *createPointItem(ChartDataPoint *point, GraphicsItem *parent) override
    {
        return new TestPointItem(point, parent);
    }
    void layoutPoints() override
    {
        // Bars share the view: point i of series k of ns takes slot i * ns + k.
        const QRect area = viewItem()->boundingRect();
        const QList<GraphicsItem *> &all = viewItem()->seriesItem()->childItems();
        const int ns = qMax(1, int(all.size()));
        const int k = qMax(0, int(all.indexOf(this)));
        const int n = qMax(1, int(pointsItem()->count()));
        const int w = qMax(5, area.width() / (n * ns));
        for (int i = 0; i < pointsItem()->count(); ++i) {
            auto *item = static_cast<TestPointItem *>(pointsItem()->at(i));
            const int h = int(qBound(0.0, item->value(), 100.0) * area.height() / 100.0);
            item->rect = QRect(area.left() + (i * ns + k) * w + 2, area.bottom() - h + 1, w - 4, h);
        }
    }
    void drawLegendMarker(QPainter *painter, const QRect &r) override { painter->fillRect(r, baseColor()); }
    QString legendText() override { return ChartSeriesItem::legendText(); }
};

class TestLabelItem : public ChartSeriesLabelItem
{
    Q_OBJECT
public:
    using ChartSeriesLabelItem::ChartSeriesLabelItem;
    ChartLabelPlacement *placement() override { return &record; }
    ChartLabelPlacement record;
};

class TestLabelPrivate : public ChartSeriesLabelPrivate
{
public:
    ChartSeriesLabelItem *createLabelItem(ChartSeriesPointItem *pointItem, GraphicsItem *parent) override
    {
        return new TestLabelItem(vln_q_ptr, pointItem, parent);
    }
};

class TestLabel : public ChartSeriesLabel
{
    Q_OBJECT
public:
    explicit TestLabel(QObject *parent = nullptr) : ChartSeriesLabel(*new TestLabelPrivate, parent) { }
};

class TestSeriesPrivate : public ChartSeriesPrivate
{
public:
    TestSeriesPrivate() { table = new ChartDataTablePrivate; }
    ~TestSeriesPrivate() override { delete table; }
    ChartView *createView(QObject *chart) override { return noView ? nullptr : new TestView(chart); }
    bool isCompatibleView(ChartView *view) override { return qobject_cast<TestView *>(view) != nullptr; }
    ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *t, ChartViewItem *viewItem) override
    {
        return new TestSeriesItem(t, viewItem);
    }
    int labelValueIndex() override { return valueIndex; }
    ChartDataTablePrivate *table;
    bool noView = false;
    int valueIndex = 0;
};

class TestSeries : public ChartSeries
{
    Q_OBJECT
public:
    explicit TestSeries(QObject *parent = nullptr) : ChartSeries(*new TestSeriesPrivate, parent)
    {
        testPrivate()->table->setSeries(this);
        testPrivate()->setLabel(new TestLabel);
        label()->setVisible(false);
    }
    ChartDataTablePrivate *data() const override { return testPrivate()->table; }
    TestSeriesPrivate *testPrivate() const { return static_cast<TestSeriesPrivate *>(vln_d_ptr); }
    ChartDataPoint *add(double y, const QString &legend = QString())
    {
        ChartDataPoint *p = data()->addXY(data()->count(), y);
        if (!legend.isEmpty())
            p->setLegendText(legend);
        return p;
    }
};

// The largest difference of one colour channel over all pixels, and how many pixels differ at all.
inline int largestDifference(const QImage &a, const QImage &b, int *differing = nullptr)
{
    if (a.size() != b.size() || a.format() != b.format())
        return 256;
    // The walk below reads four bytes a pixel.
    if (a.depth() != 32)
        return largestDifference(a.convertToFormat(QImage::Format_ARGB32), b.convertToFormat(QImage::Format_ARGB32),
                                 differing);
    int largest = 0, count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (pa[x] == pb[x])
                continue;
            ++count;
            largest = qMax(largest, qAbs(qRed(pa[x]) - qRed(pb[x])));
            largest = qMax(largest, qAbs(qGreen(pa[x]) - qGreen(pb[x])));
            largest = qMax(largest, qAbs(qBlue(pa[x]) - qBlue(pb[x])));
            largest = qMax(largest, qAbs(qAlpha(pa[x]) - qAlpha(pb[x])));
        }
    }
    if (differing)
        *differing = count;
    return largest;
}

// How two pictures differ, in words; empty when they are the same pixel for pixel.
inline QString pictureDifference(const QImage &a, const QImage &b)
{
    int differing = 0;
    const int largest = largestDifference(a, b, &differing);
    return largest == 0 ? QString() : QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest);
}

// Compares the chart's data-point hit test with what is painted, at every step-th pixel of the chart. The points
// are given colours of distinct hues (hues[i] for point i) on a white background; a pixel whose colour is within 15
// degrees of one hue and clearly coloured was painted by that point (its faces, shading and outline keep the hue),
// so the hit there must report it; a pure white pixel shows nothing, so no point may be hit there. Mixed pixels at
// edges are skipped.
struct HitProbeResult
{
    int checked = 0;
    int wrong = 0;
    QStringList faults; // the first few

    QString report() const
    {
        return QStringLiteral("%1 of %2: ").arg(wrong).arg(checked) + faults.join(u' ');
    }
};

// The colour a probed point is painted in: clearly coloured, of the given hue.
inline QColor probeColor(int hue)
{
    return QColor::fromHsv(hue, 230, 230);
}

// Whether a pixel keeps a hue, within `tolerance` degrees round the circle (faces, shading and outlines do).
inline bool nearHue(const QColor &color, int hue, int tolerance = 15)
{
    const int d = qAbs(color.hsvHue() - hue) % 360;
    return qMin(d, 360 - d) <= tolerance;
}

inline HitProbeResult probeHitsAgainstPaint(Chart &chart, GraphicsItem *root, const QList<int> &hues, int step = 2)
{
    HitProbeResult result;
    const QImage image = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); y += step) {
        for (int x = 0; x < image.width(); x += step) {
            const QColor color = image.pixelColor(x, y);
            int painted = -2; // not decided
            if (color == QColor(Qt::white)) {
                painted = -1;
            } else if (color.hsvSaturationF() > 0.45 && color.valueF() > 0.2) {
                for (int i = 0; i < hues.size(); ++i) {
                    if (nearHue(color, hues.at(i)))
                        painted = i;
                }
            }
            if (painted == -2)
                continue;
            ChartHitInfo info;
            root->hitTest(QPoint(x, y), &info, 0x200);
            const int hit = info.kind == ChartHitInfo::HitDataPoint ? info.index2 : -1;
            ++result.checked;
            if (hit == painted)
                continue;
            ++result.wrong;
            if (result.faults.size() < 10)
                result.faults << QStringLiteral("(%1,%2) painted %3 hit %4").arg(x).arg(y).arg(painted).arg(hit);
        }
    }
    return result;
}

// The numbers 0..count-1 in a shuffled order, the same for a seed in every run.
inline std::vector<int> seededOrder(int count, quint64 seed)
{
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        order[size_t(i)] = i;
    quint64 state = seed;
    for (int i = count - 1; i > 0; --i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        std::swap(order[size_t(i)], order[size_t((state >> 33) % quint64(i + 1))]);
    }
    return order;
}

// Counts paint events of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

// A crowded curve against the painter's own: how a series drawn in (30, 90, 200) over white inks its pixels.
// How much of the colour (30, 90, 200) a pixel over white shows, 0 to 1: grey axes and grid lines show none.
inline double seriesInk(QRgb pixel)
{
    return qBound(0, qBlue(pixel) - qRed(pixel), 170) / 170.0;
}

// Pixels at least half inked in `a` with no pixel of `b` within `reach` (rows and columns) inked at all.
inline int strayInk(const QImage &a, const QImage &b, int reach)
{
    int stray = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (seriesInk(a.pixel(x, y)) < 0.5)
                continue;
            bool near = false;
            for (int v = qMax(0, y - reach); v <= qMin(b.height() - 1, y + reach) && !near; ++v) {
                for (int u = qMax(0, x - reach); u <= qMin(b.width() - 1, x + reach) && !near; ++u)
                    near = seriesInk(b.pixel(u, v)) >= 0.15;
            }
            stray += near ? 0 : 1;
        }
    }
    return stray;
}

// The first and last place at least half inked along each pixel column (row when `rotated`); -1 for none.
inline QList<QPair<int, int>> inkExtents(const QImage &image, bool rotated)
{
    const int lines = rotated ? image.height() : image.width(), length = rotated ? image.width() : image.height();
    QList<QPair<int, int>> extents(lines, qMakePair(-1, -1));
    for (int line = 0; line < lines; ++line) {
        for (int k = 0; k < length; ++k) {
            if (seriesInk(image.pixel(rotated ? QPoint(k, line) : QPoint(line, k))) < 0.5)
                continue;
            extents[line].first = extents[line].first < 0 ? k : extents[line].first;
            extents[line].second = k;
        }
    }
    return extents;
}

// How far, at most, a column's inked extent in `a` reaches past the extents of the same and the two neighbouring
// columns in `b`: a shift of up to a pixel along the argument axis moves ink to the next column.
inline int largestExtentOverreach(const QImage &a, const QImage &b, bool rotated = false)
{
    const QList<QPair<int, int>> ea = inkExtents(a, rotated), eb = inkExtents(b, rotated);
    const int length = rotated ? a.width() : a.height();
    int largest = 0;
    for (int line = 0; line < ea.size(); ++line) {
        if (ea[line].first < 0)
            continue;
        int low = INT_MAX, high = -1;
        for (int near = qMax(0, line - 1); near <= qMin(int(eb.size()) - 1, line + 1); ++near) {
            if (eb[near].first < 0)
                continue;
            low = qMin(low, eb[near].first);
            high = qMax(high, eb[near].second);
        }
        if (high < 0) {
            largest = length;
            continue;
        }
        largest = qMax(largest, qMax(low - ea[line].first, ea[line].second - high));
    }
    return largest;
}

#endif // CHARTTESTSUPPORT_H
