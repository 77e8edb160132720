/*
 * Builds the graphics items of a series and settles their colours, legend entries and a hit test
 * by painting. createPointItems() makes one container below the series item, fills it through the
 * createPointItem() override and adds a label item for each point while the series shows labels.
 * Points later find their series item by climbing through that container, and ask it for their
 * colour. The series item's defaults for layout, mouse events and legend markers do nothing, so
 * derived items override what they need.
 */
#include "ChartSeriesItem_p.h"
#include "ChartSeries.h"
#include "ChartSeries_p.h"
#include "ChartSeriesLabel.h"
#include "ChartSeriesLabel_p.h"
#include "data/ChartDataPoint.h"
#include "data/ChartDataTable_p.h"
#include "theme/ChartTheme_p.h"
#include "painter/ChartPainter.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

VORLIN_BEGIN_NAMESPACE

static GraphicsItem *seriesContainerOf(ChartViewItem *viewItem)
{
    // Prefers the view's series container and falls back to the view item itself; without a view
    // the series item gets no parent.
    if (!viewItem)
        return nullptr;
    return viewItem->seriesItem() ? viewItem->seriesItem() : viewItem;
}

ChartSeriesItem::ChartSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
    : GraphicsItem(seriesContainerOf(viewItem)), m_table(table), m_viewItem(viewItem)
{ }

ChartSeriesItem::~ChartSeriesItem() = default;

ChartSeries *ChartSeriesItem::series() const
{
    return m_table ? m_table->series() : nullptr;
}

ChartPalette *ChartSeriesItem::palette() const
{
    ChartTheme *theme = ChartTheme::themeOf(this);
    return theme ? theme->palette() : nullptr;
}

void ChartSeriesItem::createPointItems()
{
    // A point's seriesItem() counts on exactly these levels: point, container, series item.
    m_pointsItem = new GraphicsItem(this);
    m_labelsItem = m_viewItem ? m_viewItem->labelsItem() : nullptr;
    if (!m_table)
        return;
    ChartSeries *s = series();
    ChartSeriesLabel *label = s ? s->label() : nullptr;
    for (int i = 0; i < m_table->count(); ++i) {
        ChartSeriesPointItem *pointItem = createPointItem(m_table->at(i), m_pointsItem);
        if (!pointItem)
            continue;
        // Labels hang under the view's label container rather than under their point, so a view
        // without one gets none.
        if (label && label->isVisible() && m_labelsItem)
            createLabelItem(label, pointItem);
    }
}

ChartSeriesLabelItem *ChartSeriesItem::createLabelItem(ChartSeriesLabel *label, ChartSeriesPointItem *pointItem)
{
    return label->vln_d_func()->createLabelItem(pointItem, m_labelsItem);
}

void ChartSeriesItem::layoutPoints() { }

void ChartSeriesItem::updateStacks() { }

void ChartSeriesItem::addLegendEntries(ChartLegendItem *legend)
{
    if (!legend)
        return;
    ChartSeries *s = series();
    // Five points in alternating colours give five entries; otherwise, or with no series, one
    // entry stands for the whole series.
    if (!s || !s->isAlternateColor()) {
        legend->addEntry(this);
        return;
    }
    if (!m_pointsItem)
        return;
    for (int i = 0; i < m_pointsItem->count(); ++i) {
        if (auto *point = qobject_cast<ChartSeriesPointItem *>(m_pointsItem->at(i)))
            legend->addEntry(point);
    }
}

void ChartSeriesItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    Q_UNUSED(painter);
    Q_UNUSED(rect);
}

ChartSeriesPointItem *ChartSeriesItem::createPointItem(ChartDataPoint *point, GraphicsItem *parent)
{
    Q_UNUSED(point);
    Q_UNUSED(parent);
    return nullptr;
}

void ChartSeriesItem::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
}

void ChartSeriesItem::mouseMoveEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
}

void ChartSeriesItem::wheelEvent(QWheelEvent *event)
{
    Q_UNUSED(event);
}

QString ChartSeriesItem::legendText()
{
    if (!m_table)
        return QString();
    return m_table->legendText().isEmpty() ? m_table->name() : m_table->legendText();
}

// The base colour of a series or point, or with `second` the colour that goes with it: an own colour
// is lightened for the second, a palette gives its light and dark entry.
static QColor ownColor(const QColor &color, bool second)
{
    // 150 makes the colour half as bright again: a grey of 100 becomes 150, while black stays
    // black.
    return second ? color.lighter(150) : color;
}

static QColor paletteColor(ChartPalette *palette, int index, bool second)
{
    if (!palette)
        return second ? QColor(Qt::black) : QColor(Qt::white);
    return second ? palette->darkColor(index) : palette->lightColor(index);
}

QColor ChartSeriesItem::itemColor(bool second) const
{
    ChartSeries *s = series();
    // The stored colour is read instead of calling color(), which falls back to the dark palette
    // entry; here that entry is the second colour, not the base one.
    if (s && s->vln_d_func()->color.isValid())
        return ownColor(s->vln_d_func()->color, second);
    return paletteColor(palette(), m_table ? m_table->paletteIndex() : 0, second);
}

QColor ChartSeriesItem::baseColor() const
{
    return itemColor(false);
}

QColor ChartSeriesItem::secondColor() const
{
    return itemColor(true);
}

ChartSeriesPointItem::ChartSeriesPointItem(ChartDataPoint *point, GraphicsItem *parent)
    : GraphicsItem(parent), m_value(point ? point->valueY() : 0.0), m_point(point)
{ }

ChartSeriesPointItem::~ChartSeriesPointItem() = default;

ChartSeriesItem *ChartSeriesPointItem::seriesItem() const
{
    GraphicsItem *container = parentItem();
    return container ? qobject_cast<ChartSeriesItem *>(container->parentItem()) : nullptr;
}

QString ChartSeriesPointItem::legendText()
{
    return m_point ? m_point->legendText() : QString();
}

void ChartSeriesPointItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    if (ChartSeriesItem *item = seriesItem())
        item->drawLegendMarker(painter, rect);
}

void ChartSeriesPointItem::extendValueRange(double &minimum, double &maximum)
{
    Q_UNUSED(minimum);
    Q_UNUSED(maximum);
}

QColor ChartSeriesItem::pointColor(const ChartDataPoint *point, bool second) const
{
    // The point's own colour wins, then with alternating colours the palette entry of the point,
    // and last the colour of the series. So alternating colours set aside an own colour of the
    // series.
    if (point && point->color().isValid())
        return ownColor(point->color(), second);
    ChartSeries *s = series();
    if (s && s->isAlternateColor())
        return paletteColor(palette(), point ? point->paletteIndex() : 0, second);
    return itemColor(second);
}

QColor ChartSeriesPointItem::itemColor(bool second) const
{
    if (ChartSeriesItem *item = seriesItem())
        return item->pointColor(m_point, second);
    return m_point && m_point->color().isValid() ? ownColor(m_point->color(), second) : QColor();
}

QColor ChartSeriesPointItem::baseColor() const
{
    return itemColor(false);
}

QColor ChartSeriesPointItem::secondColor() const
{
    return itemColor(true);
}

bool vln_chartPaintCovers(GraphicsItem *item, const QPoint &point)
{
    if (!item)
        return false;
    // One pixel, transparent until the item paints over it. Hit tests come by the thousand as the mouse moves:
    // the pixel, and with it its paint engine, is kept rather than made for each.
    thread_local QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    // The kept pixel still holds the last test's result, so it is cleared first.
    pixel.fill(Qt::transparent);
    {
        // The block ends the painter before the pixel is read.
        QPainter painter(&pixel);
        // Moves the tested point onto the single pixel: for (40, 25) the item is shifted by (-40,
        // -25).
        painter.translate(-point.x(), -point.y());
        ChartPainter *chartPainter = ChartPainter::painter();
        chartPainter->beginAntialiasing(&painter);
        item->paint(&painter);
        chartPainter->endAntialiasing(&painter);
    }
    // A third of full opacity counts as a hit: an opaque edge covering half the pixel gives about
    // 128 and hits, a lone fill with alpha 60 does not.
    return qAlpha(pixel.pixel(0, 0)) >= 85;
}

VORLIN_END_NAMESPACE
