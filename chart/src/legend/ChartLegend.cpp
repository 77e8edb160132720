/*
 * Keeps a legend's settings and, in a separate item, measures, places, paints and hit-tests its
 * entries. Setters store a value in the private object and request a view update, while the colour
 * and rounding getters fall back to the theme when nothing was set. The item works in a fixed
 * order: entries are added, layout() takes the legend's room out of the chart area and stores the
 * rectangle, then painting and hit-testing read it. Measuring and painting walk the same grid of
 * entries column by column, so their size arithmetic has to stay in step.
 */
#include "ChartLegend.h"
#include "ChartLegend_p.h"
#include "chart/Chart.h"
#include "chart/Chart_p.h"
#include "chart/ChartBorder.h"
#include "painter/ChartFillDrawHelper.h"
#include "painter/ChartPainter.h"
#include "theme/ChartTheme_p.h"
#include "title/ChartTextPainter_p.h"

#include <cmath>

VORLIN_BEGIN_NAMESPACE

GraphicsItem *ChartLegendPrivate::createItem(QObject *parent)
{
    // A hidden legend yields null instead of an item, so the caller has to check the result.
    if (!visible)
        return nullptr;
    return new ChartLegendItem(vln_q_ptr, parent);
}

ChartLegend::ChartLegend(QObject *parent) : ChartObject(parent), vln_d_ptr(new ChartLegendPrivate)
{
    VORLIN_D(ChartLegend);
    d->vln_q_ptr = this;
    d->border = new ChartBorder(this);
    d->backgroundFill = new ChartFillDrawHelper(parent);
}

ChartLegend::~ChartLegend()
{
    // The chart is told first, while the private object still exists.
    if (ChartPrivate *cd = ChartPrivate::of(this))
        cd->forgetLegend(this);
    delete vln_d_ptr;
}

bool ChartLegend::isVisible() const
{
    return vln_d_func()->visible;
}

void ChartLegend::setVisible(bool visible)
{
    VORLIN_D(ChartLegend);
    // An unchanged value ends here, so a slot that writes the value back cannot start an endless
    // round of signals.
    if (d->visible == visible)
        return;
    d->visible = visible;
    Q_EMIT visibleChanged(visible);
    chartUpdate(UpdateView);
}

QFont ChartLegend::font() const
{
    return vln_d_func()->font;
}

void ChartLegend::setFont(const QFont &font)
{
    VORLIN_D(ChartLegend);
    if (d->font == font)
        return;
    d->font = font;
    Q_EMIT fontChanged(font);
    chartUpdate(UpdateView);
}

QSize ChartLegend::markerSize() const
{
    return vln_d_func()->markerSize;
}

void ChartLegend::setMarkerSize(const QSize &size)
{
    // There is no comparison with the old size, so setting the same one again still requests an
    // update.
    vln_d_func()->markerSize = size;
    chartUpdate(UpdateView);
}

bool ChartLegend::isMarkerVisible() const
{
    return vln_d_func()->markerVisible;
}

void ChartLegend::setMarkerVisible(bool visible)
{
    vln_d_func()->markerVisible = visible;
    chartUpdate(UpdateView);
}

bool ChartLegend::antialiasing() const
{
    return vln_d_func()->antialiasing;
}

void ChartLegend::setAntialiasing(bool antialiasing)
{
    vln_d_func()->antialiasing = antialiasing;
    chartUpdate(UpdateView);
}

ChartLegend::LegendAlignment ChartLegend::horizontalAlignment() const
{
    return LegendAlignment(vln_d_func()->horizontalAlignment);
}

void ChartLegend::setHorizontalAlignment(LegendAlignment alignment)
{
    vln_d_func()->horizontalAlignment = alignment;
    chartUpdate(UpdateView);
}

ChartLegend::LegendAlignment ChartLegend::verticalAlignment() const
{
    return LegendAlignment(vln_d_func()->verticalAlignment);
}

void ChartLegend::setVerticalAlignment(LegendAlignment alignment)
{
    vln_d_func()->verticalAlignment = alignment;
    chartUpdate(UpdateView);
}

ChartLegend::LegendDirection ChartLegend::direction() const
{
    return LegendDirection(vln_d_func()->direction);
}

void ChartLegend::setDirection(LegendDirection direction)
{
    vln_d_func()->direction = direction;
    chartUpdate(UpdateView);
}

int ChartLegend::columnCount() const
{
    return vln_d_func()->columnCount;
}

void ChartLegend::setColumnCount(int count)
{
    vln_d_func()->columnCount = count;
    chartUpdate(UpdateView);
}

QColor ChartLegend::textColor() const
{
    const ChartLegendPrivate *d = vln_d_func();
    // An invalid colour means "not set": the theme decides then, and setting QColor() goes back to
    // it.
    if (d->textColor.isValid())
        return d->textColor;
    ChartTheme *theme = ChartTheme::themeOf(this);
    return theme ? theme->frameTheme()->legendTheme()->textColor() : QColor();
}

void ChartLegend::setTextColor(const QColor &color)
{
    vln_d_func()->textColor = color;
    chartUpdate(UpdateView);
}

QColor ChartLegend::borderColor() const
{
    const ChartLegendPrivate *d = vln_d_func();
    // The colour lives in the border object that border() hands out, so one set there counts here
    // too.
    if (d->border->color().isValid())
        return d->border->color();
    ChartTheme *theme = ChartTheme::themeOf(this);
    return theme ? theme->frameTheme()->legendTheme()->borderColor() : QColor();
}

void ChartLegend::setBorderColor(const QColor &color)
{
    VORLIN_D(ChartLegend);
    if (d->border->color() == color)
        return;
    d->border->setColor(color);
    chartUpdate(UpdateView);
}

int ChartLegend::borderRounded() const
{
    const ChartLegendPrivate *d = vln_d_func();
    // -1 marks an unset rounding; 0 is a real value that asks for square corners and keeps the
    // theme out.
    if (d->border->rounded() != -1)
        return d->border->rounded();
    ChartTheme *theme = ChartTheme::themeOf(this);
    return theme ? theme->frameTheme()->legendTheme()->borderRounded() : 0;
}

ChartBorder *ChartLegend::border() const
{
    return vln_d_func()->border;
}

ChartFillDrawHelper *ChartLegend::backgroundFill() const
{
    return vln_d_func()->backgroundFill;
}

ChartLegendItem::ChartLegendItem(ChartLegend *legend, QObject *parent) : GraphicsItem(parent), m_legend(legend) { }

// Null entries are dropped, so the other methods can use each stored pointer unchecked. The item
// does not own the entries; they have to outlive it.
void ChartLegendItem::addEntry(ChartLegendInterface *entry)
{
    if (entry)
        m_entries.append(entry);
}

ChartLegendItem::Grid ChartLegendItem::grid() const
{
    const ChartLegendPrivate *d = m_legend->vln_d_func();
    Grid g;
    const int n = int(m_entries.size());
    // The padding keeps entries 2 pixels clear of the border: a visible border of 3 gives 5, a
    // hidden one gives 2.
    g.pad = d->border->isVisible() ? d->border->thickness() + 2 : 2;
    // A column count of 0 means automatic: one column when running top to bottom, otherwise one
    // column per entry. A set count is capped at the number of entries, so 5 columns for 3 entries
    // become 3.
    if (d->columnCount != 0)
        g.columns = qMin(d->columnCount, n);
    else
        g.columns = d->direction != ChartLegend::LegendTopToBottom ? n : 1;
    // No entries or a negative column count give an empty grid; this also keeps the division below
    // from dividing by zero.
    if (g.columns <= 0) {
        g.columns = 0;
        g.rows = 0;
    } else {
        // Rounds up so that a last, partly filled row counts: 7 entries in 3 columns need (7 + 2)
        // / 3 = 3 rows.
        g.rows = (n + g.columns - 1) / g.columns;
    }
    return g;
}

// Maps a grid place to an index in m_entries, or -1 for a place to skip. With 7 entries in 3
// columns and 3 rows, column 1, row 0 is entry 1 * 3 + 0 = 3 when filling top to bottom, but entry
// 0 * 3 + 1 = 1 when filling left to right.
int ChartLegendItem::entryAt(const Grid &g, int column, int row) const
{
    const ChartLegendPrivate *d = m_legend->vln_d_func();
    const int index = d->direction == ChartLegend::LegendTopToBottom ? column * g.rows + row : row * g.columns + column;
    if (index < 0 || index >= m_entries.size())
        return -1;
    // An entry without text keeps its index in the grid but is neither measured nor painted.
    if (m_entries.at(index)->legendText().isEmpty())
        return -1;
    return index;
}

// Marker and text stand side by side, so widths add up with a gap of 2 while the taller one sets
// the height: a 40 x 12 text with a 20 x 16 marker gives 62 x 16. Either output pointer may be
// null.
QSizeF ChartLegendItem::entrySize(int entry, double *rowHeight, QSizeF *textSize) const
{
    const ChartLegendPrivate *d = m_legend->vln_d_func();
    const ChartTextPainter painter(m_entries.at(entry)->legendText(), d->font, d->antialiasing);
    const QSizeF text = painter.size();
    double h = text.height();
    double w = text.width();
    if (d->markerVisible) {
        h = qMax(h, double(d->markerSize.height()));
        w += d->markerSize.width() + 2;
    }
    if (rowHeight)
        *rowHeight = h;
    if (textSize)
        *textSize = text;
    return QSizeF(w, h);
}

QSize ChartLegendItem::measure() const
{
    if (m_entries.isEmpty())
        return QSize(0, 0);
    const Grid g = grid();
    int totalWidth = 0;
    int maxHeight = 0;
    for (int j = 0; j < g.columns; ++j) {
        int width = 0;
        int height = 0;
        for (int i = 0; i < g.rows; ++i) {
            const int entry = entryAt(g, j, i);
            if (entry < 0)
                continue;
            double h = 0;
            const QSizeF size = entrySize(entry, &h, nullptr);
            // The width is cut to whole pixels before the 2 are added, exactly as in cells();
            // otherwise the painted columns would drift from the measured size.
            width = qMax(width, int(size.width()) + 2);
            // The gap of 2 stands between rows: three rows of 16 take 16 + 18 + 18 = 52.
            height += int(h) + (i != 0 ? 2 : 0);
        }
        totalWidth += width;
        maxHeight = qMax(maxHeight, height);
    }
    return QSize(totalWidth + 2 * g.pad, maxHeight + 2 * g.pad);
}

// Where the legend starts along one direction of the area, between `low` and `high`. Outside alignments
// take the legend's room from the area; near and far ones keep a margin unless the other direction is outside.
static int legendPosition(int alignment, bool otherOutside, int extent, int &low, int &high)
{
    int position = 0;
    switch (alignment) {
    case 0:
        // The area gives up the legend's extent plus a gap of 10: with low 0 and extent 80 the
        // legend starts at 0 and the area at 90.
        position = low;
        low = position + extent + 10;
        break;
    case 4:
        // Mirrors case 0 at the far end: high 400 and extent 80 put the legend at 320 and end the
        // area at 310.
        position = high - extent;
        high = position - 10;
        break;
    case 1:
        position = otherOutside ? low : low + 10;
        break;
    case 2:
        // Centred in the range without taking room from it: 0 to 400 with extent 80 gives 160.
        position = (low + high - extent) / 2;
        break;
    default:
        position = otherOutside ? high - extent : high - extent - 10;
        break;
    }
    return position;
}

// `area` is both input and output: it comes in as the free rectangle and leaves reduced by an
// outside legend. Near, centre and far alignments leave it as it was, so the legend then lies over
// the area.
void ChartLegendItem::layout(QRect &area)
{
    const ChartLegendPrivate *d = m_legend->vln_d_func();
    const QSize size = measure();
    const int w = size.width();
    const int h = size.height();
    const int H = d->horizontalAlignment;
    const int V = d->verticalAlignment;
    const bool hOutside = H == 0 || H == 4;
    const bool vOutside = V == 0 || V == 4;
    int left = area.left(), right = area.right(), top = area.top(), bottom = area.bottom();
    // Each direction is told whether the other one is outside, because the margin of 10 is dropped
    // in that case.
    const int x = legendPosition(H, vOutside, w, left, right);
    const int y = legendPosition(V, hOutside, h, top, bottom);
    area.setCoords(left, top, right, bottom);
    // QRect's corner points are inclusive, hence the -1: x 320 and width 80 end at 399.
    m_rect = QRect(QPoint(x, y), QPoint(x + w - 1, y + h - 1));
}

// Repeats the walk of measure(), this time with positions that start inside the padding of m_rect,
// so layout() has to come first.
QList<ChartLegendItem::Cell> ChartLegendItem::cells() const
{
    QList<Cell> result;
    if (m_entries.isEmpty())
        return result;
    const ChartLegendPrivate *d = m_legend->vln_d_func();
    const Grid g = grid();
    int x = m_rect.left() + g.pad;
    for (int j = 0; j < g.columns; ++j) {
        int y = m_rect.top() + g.pad;
        int columnWidth = 0;
        for (int i = 0; i < g.rows; ++i) {
            const int entry = entryAt(g, j, i);
            if (entry < 0)
                continue;
            double h = 0;
            QSizeF text;
            const QSizeF size = entrySize(entry, &h, &text);
            columnWidth = qMax(columnWidth, int(size.width()) + 2);
            Cell cell;
            cell.entry = entry;
            const int yd = y;
            double textLeft = x;
            if (d->markerVisible) {
                // Centres the marker on the row: a row 20 high at y 10 with a marker 16 high gives
                // 10 + 10 - 8 = 12.
                const int top = int(std::round(h) * 0.5 + yd - d->markerSize.height() * 0.5);
                cell.marker = QRect(QPoint(x, top), d->markerSize);
                textLeft = x + d->markerSize.width() + 2;
            }
            cell.text = QRectF(QPointF(textLeft, h * 0.5 + yd - text.height() * 0.5), text);
            result.append(cell);
            // Advances by the truncated height plus the gap, as measure() counts it.
            y += int(h) + 2;
        }
        x += columnWidth;
    }
    return result;
}

void ChartLegendItem::paint(QPainter *painter)
{
    if (m_entries.isEmpty())
        return;
    const ChartLegendPrivate *d = m_legend->vln_d_func();
    const int radius = m_legend->borderRounded();
    const QRectF area(m_rect.left(), m_rect.top(), m_rect.width(), m_rect.height());
    Chart *chart = m_legend->chart();
    // A transparent chart background suppresses the legend's fill too, but its border and entries
    // are still painted.
    if (!chart || !chart->transparentBackground()) {
        ChartFillDrawHelper *fill = d->backgroundFill;
        // A fill without a brush counts as unset and is replaced by the theme's; with no theme the
        // legend's own fill stays in use.
        if (fill->fillStyle() == Qt::NoBrush) {
            if (ChartTheme *theme = ChartTheme::themeOf(m_legend))
                fill = theme->frameTheme()->legendTheme()->background();
        }
        fill->fillBackground(painter, area, radius, radius);
    }
    if (d->border->isVisible() && d->border->thickness() > 0)
        ChartPainter::painter()->drawBorder(
                painter, area, m_legend->borderColor(), d->border->thickness(), radius, radius);
    const QColor textColor = m_legend->textColor();
    // The cells are computed anew from the current texts and font, while m_rect still dates from
    // the last layout().
    for (const Cell &cell : cells()) {
        ChartLegendInterface *entry = m_entries.at(cell.entry);
        if (d->markerVisible)
            entry->drawLegendMarker(painter, cell.marker);
        ChartTextPainter text(entry->legendText(), d->font, d->antialiasing);
        text.setLocation(cell.text.topLeft());
        text.drawText(painter, textColor);
    }
}

bool ChartLegendItem::hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask)
{
    // The caller's mask has to ask for legends. `info` is written on a hit, so it must not be null
    // then.
    if (!m_legend->isVisible() || !m_rect.contains(point) || !(mask & ChartHitInfo::HitLegend))
        return false;
    info->kind = ChartHitInfo::HitLegend;
    return true;
}

VORLIN_END_NAMESPACE
