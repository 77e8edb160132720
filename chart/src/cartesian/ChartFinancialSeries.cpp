/*
 * Draws price bars and candlesticks for the financial series and answers mouse hits on them. A
 * series' private object creates the matching series item, which supplies the point items. The
 * series item paints all points in one pass through FinancialPass; when that cannot begin, the
 * point items paint themselves. Both ways compute the same geometry in separate code, so a change
 * to one belongs in the other too, and hit testing relies on the point items' extent() whichever
 * way was painted. Colour compares a close with the previous point's close, while a candle's
 * hollow body depends on its own open and close.
 */
#include "ChartFinancialSeries.h"
#include "ChartFinancialSeries_p.h"
#include "ChartAxisItem_p.h"
#include "chart/Chart.h"
#include "chart/ChartView.h"
#include "data/ChartDataPoint.h"
#include "data/ChartDataTable_p.h"
#include "painter/ChartAliasedRects_p.h"
#include "painter/ChartPainter.h"
#include "series/ChartSeriesLabel.h"
#include "theme/ChartTheme_p.h"

#include <QtGui/QPainter>
#include <climits>
#include <cmath>

VORLIN_BEGIN_NAMESPACE

ChartHighLowSeriesItem::ChartHighLowSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
    : Chart2DViewSeriesItem(table, viewItem, false)
{ }

ChartSeriesPointItem *ChartHighLowSeriesItem::createPointItem(ChartDataPoint *point, GraphicsItem *parent)
{
    return new ChartHighLowSeriesPointItem(point, parent);
}

void ChartHighLowSeriesItem::drawLegendMarker(QPainter *painter, const QRect &r)
{
    auto *series = qobject_cast<ChartOpenHighLowCloseSeries *>(this->series());
    if (!series)
        return;
    ChartPainter *p = ChartPainter::painter();
    const int x0 = (r.right() - 1 + r.left() + 1) / 2;
    // The second bar stands 3 pixels lower than the first and the height leaves room for that: in
    // a 20 by 20 rect at the origin h is 15, so the bars run from 1 to 16 and from 4 to 19, which
    // is r.bottom().
    const double h = r.bottom() - r.top() - 4;
    auto bar = [&](double x, double top, const QColor &color) {
        p->drawLine(painter, QPointF(x, top), QPointF(x, top + h), color, 2.0);
        p->drawLine(painter, QPointF(x - 3, top + h / 3), QPointF(x, top + h / 3), color, 2.0);
        p->drawLine(painter, QPointF(x, top + 2 * h / 3), QPointF(x + 3, top + 2 * h / 3), color, 2.0);
    };
    bar(x0 - 4, r.top() + 1, series->upColor());
    bar(x0 + 4, r.top() + 4, series->downColor());
}

ChartCandleStickSeriesItem::ChartCandleStickSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
    : Chart2DViewSeriesItem(table, viewItem, false)
{ }

ChartSeriesPointItem *ChartCandleStickSeriesItem::createPointItem(ChartDataPoint *point, GraphicsItem *parent)
{
    return new ChartCandleStickSeriesPointItem(point, parent);
}

void ChartCandleStickSeriesItem::drawLegendMarker(QPainter *painter, const QRect &r)
{
    auto *series = qobject_cast<ChartOpenHighLowCloseSeries *>(this->series());
    if (!series)
        return;
    ChartPainter *p = ChartPainter::painter();
    const int x0 = (r.right() - 1 + r.left() + 1) / 2;
    const int g = r.bottom() - r.top() - 4;
    // The candle is split in thirds of whole pixels: with g = 15, a is 5 and c is 10, giving a
    // wick, a body and a wick of 5 pixels each.
    const int a = g / 3, c = 2 * g / 3;
    auto candle = [&](double x, double y0, const QColor &color) {
        p->drawRectFrame(painter, QRectF(x - 3, y0 + a, 6.0, c - a), color, 2, 0, 0);
        p->drawLine(painter, QPointF(x, y0), QPointF(x, y0 + a), color, 2);
        p->drawLine(painter, QPointF(x, y0 + g), QPointF(x, y0 + c), color, 2);
    };
    candle(x0 - 4, r.top() + 1, series->upColor());
    candle(x0 + 4, r.top() + 4, series->downColor());
}

namespace {
// One switch for bars and candles alike: it is set through ChartHighLowSeriesItem, but
// FinancialPass reads it for both kinds of item. It holds for the whole process, not for one
// chart.
bool s_financialTogether = true;

// What every point of a financial series item paints with, taken once.
struct FinancialPass
{
    ChartOpenHighLowCloseSeries *series = nullptr;
    ChartDataTablePrivate *table = nullptr;
    Chart2DPixelMaps maps;
    QColor up;
    QColor down;
    int thickness = 0;
    int unitWidth = 0;

    // Returns false before anything is painted, so the caller can still let the point items paint
    // themselves. The fields after the check are filled only on success; pointOf() and colour()
    // rely on them.
    bool begin(Chart2DViewSeriesItem *item)
    {
        series = qobject_cast<ChartOpenHighLowCloseSeries *>(item->series());
        if (!s_financialTogether || !series || !item->axisItemX() || !item->axisItemY() || !item->pointsItem())
            return false;
        table = series->data();
        maps = item->pixelMaps();
        up = series->upColor();
        down = series->downColor();
        thickness = series->lineThickness();
        unitWidth = ChartFinancialPointItem::unitWidthOf(item);
        return true;
    }
    // The point of a point item whose series is this one; null for one that paints nothing.
    const ChartDataPoint *pointOf(const GraphicsItem *child) const
    {
        // The container holds this item's financial point items only.
        const ChartDataPoint *point = static_cast<const ChartFinancialPointItem *>(child)->point();
        // Comparing with the pass's series keeps out points that are detached or belong elsewhere,
        // for which the colours and table taken here would not apply.
        return point && point->series() == series ? point : nullptr;
    }
    // Must choose as ChartFinancialPointItem::rising() does. Closes of 10, 12, 12, 11 give up, up,
    // up, down: a point without a predecessor and an unchanged close both count as up. The
    // reference points into this pass and lives no longer than it.
    const QColor &colour(const ChartDataPoint *point) const
    {
        const ChartDataPoint *previous = table->at(point->index() - 1);
        return previous && previous->valueY3() > point->valueY3() ? down : up;
    }
};
} // namespace

bool ChartHighLowSeriesItem::paintsTogether()
{
    return s_financialTogether;
}

void ChartHighLowSeriesItem::setPaintsTogether(bool together)
{
    s_financialTogether = together;
}

// The points container is painted as a whole by paintTogether(); the other children, and the
// container itself when that returns false, paint in the usual way. The order of the children is
// kept, so what lies above the bars stays above them.
void ChartHighLowSeriesItem::paint(QPainter *painter)
{
    for (GraphicsItem *child : childItems()) {
        if (child != m_pointsItem || !paintTogether(painter))
            child->paint(painter);
    }
}

// Collects up to three lines per point, stem, open tick and close tick, and hands them over
// whenever the colour changes. Points are not regrouped by colour, because overlapping bars would
// then cover each other in another order.
bool ChartHighLowSeriesItem::paintTogether(QPainter *painter)
{
    FinancialPass pass;
    if (!pass.begin(this))
        return false;
    const double t = pass.thickness;
    // Widened to 64 bits before multiplying, since three times a large thickness would overflow an
    // int. With thickness 2 and a unit width of 14, g is 20 and each tick is 10 pixels long.
    const qint64 g = 3 * qint64(pass.thickness) + pass.unitWidth;
    ChartPainter *p = ChartPainter::painter();
    QColor pending;
    // Clearing keeps the vector's capacity, so later paints can reuse the memory.
    m_lines.clear();
    auto flush = [&]() {
        p->drawLines(painter, m_lines.data(), int(m_lines.size()), pending, t);
        m_lines.clear();
    };
    for (GraphicsItem *child : m_pointsItem->childItems()) {
        const ChartDataPoint *point = pass.pointOf(child);
        if (!point)
            continue;
        const double x = static_cast<ChartFinancialPointItem *>(child)->value();
        const QPointF o = pass.maps(x, point->valueY2()), c = pass.maps(x, point->valueY3());
        const QPointF l = pass.maps(x, point->valueY()), h = pass.maps(x, point->valueY1());
        const QColor &colour = pass.colour(point);
        // This has to run before pending is replaced, as flush() paints the collected lines in the
        // old colour. On the first point pending is still an invalid colour and the list is empty.
        if (colour != pending)
            flush();
        pending = colour;
        if (finitePoint(h) && finitePoint(l))
            m_lines.emplace_back(h, l);
        if (finitePoint(o))
            m_lines.emplace_back(o, QPointF(o.x() - g / 2, o.y()));
        if (finitePoint(c))
            m_lines.emplace_back(c, QPointF(c.x() + g / 2, c.y()));
    }
    // The last run of one colour has no colour change after it, so it is painted here.
    flush();
    return true;
}

void ChartCandleStickSeriesItem::paint(QPainter *painter)
{
    for (GraphicsItem *child : childItems()) {
        if (child != m_pointsItem || !paintTogether(painter))
            child->paint(painter);
    }
}

// Works candle by candle, body first and wicks after, so a later candle covers an earlier one
// where they overlap. A point whose open or close has no finite pixel is left out altogether,
// wicks included.
bool ChartCandleStickSeriesItem::paintTogether(QPainter *painter)
{
    FinancialPass pass;
    if (!pass.begin(this))
        return false;
    const double t = pass.thickness;
    const double b = double(pass.thickness) + pass.unitWidth;
    ChartPainter *p = ChartPainter::painter();
    for (GraphicsItem *child : m_pointsItem->childItems()) {
        const ChartDataPoint *point = pass.pointOf(child);
        if (!point)
            continue;
        const double x = static_cast<ChartFinancialPointItem *>(child)->value();
        const QPointF o = pass.maps(x, point->valueY2()), c = pass.maps(x, point->valueY3());
        // The body as ChartCandleStickSeriesPointItem::body gives it.
        if (!finitePoint(o) || !finitePoint(c))
            continue;
        // Pixel rows grow downwards, so on an upright axis that is not reversed this means the
        // close is above the open. It is independent of the colour: open 10 and close 12 after a
        // previous close of 13 is a hollow body in the down colour.
        const bool hollow = o.y() > c.y();
        const double top = hollow ? c.y() : o.y();
        const double bottom = hollow ? o.y() : c.y();
        QRectF r(o.x() - b * 0.5, top, b, bottom - top);
        // A body thinner than the line would nearly vanish when open and close are equal. With t =
        // 2 and both at row 100 it becomes a strip from 99 to 102; top and bottom stay at 100 for
        // the wicks.
        if (r.height() < t)
            r = QRectF(o.x() - b * 0.5, top - t * 0.5, b, t * 1.5);
        if (r.isNull())
            continue;
        const QColor &colour = pass.colour(point);
        // The general frame call is made only when vln_chartRoundFrame() returns false.
        if (hollow) {
            if (!vln_chartRoundFrame(painter, r, colour, t))
                p->drawRectFrame(painter, r, colour, t, 0, 0);
        } else {
            p->fillRoundedRect(painter, r, colour, 0, 0);
        }
        const QPointF h = pass.maps(x, point->valueY1()), l = pass.maps(x, point->valueY());
        QLineF wicks[2];
        int n = 0;
        if (finitePoint(h))
            wicks[n++] = QLineF(h, QPointF(h.x(), top));
        if (finitePoint(l))
            wicks[n++] = QLineF(l, QPointF(h.x(), bottom));
        p->drawLines(painter, wicks, n, colour, t);
    }
    return true;
}

ChartSeriesItem *ChartOpenHighLowCloseSeriesPrivate::createSeriesItem(
        ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    return new ChartHighLowSeriesItem(table, viewItem);
}

ChartSeriesItem *ChartCandleStickSeriesPrivate::createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    return new ChartCandleStickSeriesItem(table, viewItem);
}

ChartOpenHighLowCloseSeries::ChartOpenHighLowCloseSeries()
    : ChartOpenHighLowCloseSeries(*new ChartOpenHighLowCloseSeriesPrivate, nullptr)
{ }

// Subclasses pass their own private object here; its createSeriesItem() override then decides
// whether bars or candles are drawn.
ChartOpenHighLowCloseSeries::ChartOpenHighLowCloseSeries(ChartOpenHighLowCloseSeriesPrivate &d, QObject *parent)
    : ChartSeries2D(d, parent)
{
    // Price bars carry no point labels, but the label object is there like on every series.
    d.setLabel(new ChartSeriesLabel);
}

ChartOpenHighLowCloseSeries::~ChartOpenHighLowCloseSeries() = default;

// The cast holds because the constructors accept only a ChartOpenHighLowCloseSeriesPrivate or a
// class derived from it.
static ChartOpenHighLowCloseSeriesPrivate *financialPrivate(const ChartOpenHighLowCloseSeries *series)
{
    return static_cast<ChartOpenHighLowCloseSeriesPrivate *>(series->seriesPrivate());
}

int ChartOpenHighLowCloseSeries::lineThickness() const
{
    return financialPrivate(this)->lineThickness;
}

void ChartOpenHighLowCloseSeries::setLineThickness(int thickness)
{
    if (financialPrivate(this)->lineThickness == thickness)
        return;
    financialPrivate(this)->lineThickness = thickness;
    internalUpdate(ChartObject::UpdateView);
}

QColor ChartOpenHighLowCloseSeries::customUpColor() const
{
    return financialPrivate(this)->customUpColor;
}

QColor ChartOpenHighLowCloseSeries::customDownColor() const
{
    return financialPrivate(this)->customDownColor;
}

// Looked up anew on each call: a valid custom colour wins, then the first light colour of the
// theme's palette, then a fixed green when there is no theme.
QColor ChartOpenHighLowCloseSeries::upColor() const
{
    if (financialPrivate(this)->customUpColor.isValid())
        return financialPrivate(this)->customUpColor;
    ChartTheme *theme = ChartTheme::themeOf(this);
    return theme ? theme->palette()->lightColor(0) : QColor(Qt::darkGreen);
}

QColor ChartOpenHighLowCloseSeries::downColor() const
{
    if (financialPrivate(this)->customDownColor.isValid())
        return financialPrivate(this)->customDownColor;
    ChartTheme *theme = ChartTheme::themeOf(this);
    return theme ? theme->palette()->lightColor(1) : QColor(Qt::darkRed);
}

ChartCandleStickSeries::ChartCandleStickSeries()
    : ChartOpenHighLowCloseSeries(*new ChartCandleStickSeriesPrivate, nullptr)
{ }

// The position along the X axis is the point's index, not an argument value, so neighbouring
// points are exactly 1 apart. unitWidthOf() builds on that.
ChartFinancialPointItem::ChartFinancialPointItem(ChartDataPoint *point, GraphicsItem *parent)
    : ChartSeriesPointItem(point, parent)
{
    m_value = point ? double(point->index()) : 0.0;
}

ChartOpenHighLowCloseSeries *ChartFinancialPointItem::financialSeries() const
{
    return m_point ? qobject_cast<ChartOpenHighLowCloseSeries *>(m_point->series()) : nullptr;
}

Chart2DViewSeriesItem *ChartFinancialPointItem::series2DItem() const
{
    return qobject_cast<Chart2DViewSeriesItem *>(seriesItem());
}

// Without a series item the result is NaN in both coordinates, which finitePoint() rejects, so
// callers need only that one check for a missing item and for an unmappable value.
QPointF ChartFinancialPointItem::pixel(double value) const
{
    Chart2DViewSeriesItem *item = series2DItem();
    return item ? item->pixelOf(m_value, value) : QPointF(qQNaN(), qQNaN());
}

bool ChartFinancialPointItem::rising() const
{
    ChartOpenHighLowCloseSeries *series = financialSeries();
    if (!series || !m_point)
        return true;
    const ChartDataPoint *previous = series->data()->at(m_point->index() - 1);
    return !(previous && previous->valueY3() > m_point->valueY3());
}

QColor ChartFinancialPointItem::barColor() const
{
    ChartOpenHighLowCloseSeries *series = financialSeries();
    if (!series)
        return QColor();
    return rising() ? series->upColor() : series->downColor();
}

int ChartFinancialPointItem::unitWidth() const
{
    return unitWidthOf(series2DItem());
}

// Half the pixel length of one index step, so that neighbours keep a gap, made even so that it
// halves exactly. A step of 30 pixels gives 15 and then 14; a step of 6 gives 3, raised to 5 and
// then cut to 4, the smallest width returned.
int ChartFinancialPointItem::unitWidthOf(const Chart2DViewSeriesItem *item)
{
    const double u = item && item->axisItemX() ? item->axisItemX()->lengthOfValue(1) : 0;
    // Converting a NaN or a value beyond int's range to int is undefined, hence the finite check
    // and the bound before the cast.
    int w = std::isfinite(u) ? int(qBound(0.0, 0.5 * u, double(INT_MAX / 4))) : 0;
    if (w < 5)
        w = 5;
    return w & ~1;
}

// The whole rectangle of extent() answers, including the empty space beside a wick or a bar's
// stem. An empty rectangle, as extent() returns without a series or a finite position, is not
// valid and never matches.
bool ChartFinancialPointItem::hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask)
{
    if (!(mask & ChartHitInfo::HitDataPoint) || !m_point)
        return false;
    const QRectF r = extent();
    if (!r.isValid() || !r.contains(QPointF(point)))
        return false;
    return reportDataPointHit(m_point, info);
}

// Stem and ticks are checked separately, so a bar with an unmappable open still shows its stem and
// its close tick.
void ChartHighLowSeriesPointItem::paint(QPainter *painter)
{
    ChartOpenHighLowCloseSeries *series = financialSeries();
    if (!series || !m_point)
        return;
    const QPointF o = pixel(m_point->valueY2()), c = pixel(m_point->valueY3());
    const QPointF l = pixel(m_point->valueY()), h = pixel(m_point->valueY1());
    const double t = series->lineThickness();
    const qint64 g = 3 * qint64(series->lineThickness()) + unitWidth();
    const QColor color = barColor();
    ChartPainter *p = ChartPainter::painter();
    if (finitePoint(h) && finitePoint(l))
        p->drawLine(painter, h, l, color, t);
    if (finitePoint(o))
        p->drawLine(painter, o, QPointF(o.x() - g / 2, o.y()), color, t);
    if (finitePoint(c))
        p->drawLine(painter, c, QPointF(c.x() + g / 2, c.y()), color, t);
}

QRectF ChartHighLowSeriesPointItem::extent() const
{
    ChartOpenHighLowCloseSeries *series = financialSeries();
    if (!series || !m_point)
        return QRectF();
    const QPointF l = pixel(m_point->valueY()), h = pixel(m_point->valueY1());
    if (!finitePoint(l) || !finitePoint(h))
        return QRectF();
    // Half the width matches the tick length in paint(), so the ticks lie inside the hit area.
    const qint64 half = (3 * qint64(series->lineThickness()) + unitWidth()) / 2;
    return QRectF(QPointF(h.x() - half, qMin(h.y(), l.y())), QPointF(h.x() + half, qMax(h.y(), l.y())));
}

// Returns a null rectangle when there is no candle to draw, and then leaves *hollow untouched, so
// callers set it beforehand. Passing nullptr is allowed when only the rectangle is wanted.
QRectF ChartCandleStickSeriesPointItem::body(bool *hollow) const
{
    ChartOpenHighLowCloseSeries *series = financialSeries();
    if (!series || !m_point)
        return QRectF();
    const QPointF o = pixel(m_point->valueY2()), c = pixel(m_point->valueY3());
    if (!finitePoint(o) || !finitePoint(c))
        return QRectF();
    const double t = series->lineThickness();
    const double b = double(series->lineThickness()) + unitWidth();
    const bool isHollow = o.y() > c.y();
    const double top = isHollow ? c.y() : o.y();
    const double bottom = isHollow ? o.y() : c.y();
    if (hollow)
        *hollow = isHollow;
    QRectF r(o.x() - b * 0.5, top, b, bottom - top);
    if (r.height() < t)
        r = QRectF(o.x() - b * 0.5, top - t * 0.5, b, t * 1.5);
    return r;
}

void ChartCandleStickSeriesPointItem::paint(QPainter *painter)
{
    ChartOpenHighLowCloseSeries *series = financialSeries();
    if (!series || !m_point)
        return;
    bool hollow = false;
    const QRectF r = body(&hollow);
    if (r.isNull())
        return;
    const int t = series->lineThickness();
    const QColor color = barColor();
    ChartPainter *p = ChartPainter::painter();
    if (hollow)
        p->drawRectFrame(painter, r, color, t, 0, 0);
    else
        p->fillRoundedRect(painter, r, color, 0, 0);
    const QPointF h = pixel(m_point->valueY1()), l = pixel(m_point->valueY());
    const QPointF o = pixel(m_point->valueY2()), c = pixel(m_point->valueY3());
    // Taken from open and close again rather than from r, which body() may have thickened: the
    // wicks end at the prices themselves.
    const double top = hollow ? c.y() : o.y();
    const double bottom = hollow ? o.y() : c.y();
    if (finitePoint(h))
        p->drawLine(painter, h, QPointF(h.x(), top), color, t);
    if (finitePoint(l))
        p->drawLine(painter, l, QPointF(h.x(), bottom), color, t);
}

// Covers the body's width from the highest to the lowest point. Uniting with the body keeps it in
// the area even when high and low do not enclose open and close; if either wick end is not finite,
// the body alone answers.
QRectF ChartCandleStickSeriesPointItem::extent() const
{
    const QRectF b = body(nullptr);
    if (!m_point || b.isNull())
        return QRectF();
    const QPointF l = pixel(m_point->valueY()), h = pixel(m_point->valueY1());
    if (!finitePoint(l) || !finitePoint(h))
        return b;
    return b.united(QRectF(QPointF(b.left(), qMin(h.y(), l.y())), QPointF(b.right(), qMax(h.y(), l.y()))));
}

VORLIN_END_NAMESPACE
