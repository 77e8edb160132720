#include "ChartPolarSeries2D.h"
#include "ChartPolarSeries2D_p.h"
#include "ChartPolarView2D.h"
#include "ChartPolarView2D_p.h"
#include "chart/Chart.h"
#include "chart/ChartBorder.h"
#include "data/ChartDataPoint.h"
#include "painter/ChartFillDrawHelper.h"
#include "painter/ChartLineDrawHelper.h"
#include "painter/ChartPainter.h"
#include "title/ChartTextPainter_p.h"

#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <cmath>
#include <vector>

VORLIN_BEGIN_NAMESPACE

namespace {
int s_fastPaths = ChartPolarViewSeriesItem::AllFastPaths;

// Marker images are made for this many places within a pixel along each axis. A copy then sits at most 1/128 of
// a pixel off, which moves an antialiased edge pixel by a step or two of 255.
const int kSubPixelSteps = 64;
// Larger markers are few to a plot and are drawn one by one.
const int kLargestImageSide = 32;

// Copies are placed exactly only on a raster device whose painter shifts by whole pixels at most. Without
// antialiasing an edge jumps by a whole pixel for the least shift: each marker is drawn where it is. A copy
// blends fill and outline in one step, which only plain blending at full opacity leaves unchanged.
bool copiesLandOnPixels(QPainter *painter)
{
    if (!painter->testRenderHint(QPainter::Antialiasing) || painter->opacity() != 1.0
            || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    if (!painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster)
        return false;
    if (painter->device() && painter->device()->devicePixelRatioF() != 1.0)
        return false;
    const QTransform t = painter->deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}
} // namespace

// Series privates

ChartView *ChartPolarSeriesPrivate::createView(QObject *chart)
{
    return new ChartPolarView2D(chart);
}

bool ChartPolarSeriesPrivate::isCompatibleView(ChartView *view)
{
    return qobject_cast<ChartPolarView2D *>(view) != nullptr;
}

ChartSeriesItem *ChartPolarPointSeries2DPrivate::createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    return new ChartPolarPointSeriesItem(table, viewItem);
}

ChartSeriesItem *ChartPolarLineSeries2DPrivate::createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    return new ChartPolarLineSeriesItem(table, viewItem);
}

ChartSeriesItem *ChartPolarSplineSeries2DPrivate::createSeriesItem(
        ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    return new ChartPolarSplineSeriesItem(table, viewItem);
}

ChartSeriesItem *ChartPolarAreaSeries2DPrivate::createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    return new ChartPolarViewLineSeriesItem(table, viewItem);
}

ChartSeriesItem *ChartPolarSplineAreaSeries2DPrivate::createSeriesItem(
        ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    return new ChartPolarSplineAreaSeriesItem(table, viewItem);
}

ChartSeriesLabelItem *ChartPolarPointSeriesLabelPrivate::createLabelItem(
        ChartSeriesPointItem *pointItem, GraphicsItem *parent)
{
    return new ChartPolarPointSeriesLabelItem(vln_q_ptr, pointItem, parent);
}

// Series

ChartPolarPointSeriesLabel::ChartPolarPointSeriesLabel(QObject *parent)
    : ChartPointSeriesLabel(*new ChartPolarPointSeriesLabelPrivate, parent)
{ }

static ChartPolarPointSeries2DPrivate *pointPrivate(const ChartPolarPointSeries2D *series)
{
    return static_cast<ChartPolarPointSeries2DPrivate *>(series->seriesPrivate());
}

ChartPolarPointSeries2D::ChartPolarPointSeries2D() : ChartSeries2D(*new ChartPolarPointSeries2DPrivate, nullptr)
{
    init();
}

ChartPolarPointSeries2D::ChartPolarPointSeries2D(ChartPolarPointSeries2DPrivate &d) : ChartSeries2D(d, nullptr)
{
    init();
}

void ChartPolarPointSeries2D::init()
{
    ChartPolarPointSeries2DPrivate *d = pointPrivate(this);
    d->marker = new ChartMarker(this);
    d->setLabel(new ChartPolarPointSeriesLabel);
}

ChartPolarPointSeries2D::~ChartPolarPointSeries2D() = default;

ChartPolarPointSeriesLabel *ChartPolarPointSeries2D::label() const
{
    return qobject_cast<ChartPolarPointSeriesLabel *>(ChartSeries::label());
}

ChartMarker *ChartPolarPointSeries2D::marker() const
{
    return pointPrivate(this)->marker;
}

int ChartPolarPointSeries2D::markerSize() const
{
    return marker()->size();
}

void ChartPolarPointSeries2D::setMarkerSize(int size)
{
    marker()->setSize(size);
}

bool ChartPolarPointSeries2D::markerBorderVisible() const
{
    return marker()->borderVisible();
}

void ChartPolarPointSeries2D::setMarkerBorderVisible(bool visible)
{
    marker()->setBorderVisible(visible);
}

ChartMarker::Type ChartPolarPointSeries2D::markerType() const
{
    return ChartMarker::Type(marker()->type());
}

void ChartPolarPointSeries2D::setMarkerType(ChartMarker::Type type)
{
    marker()->setType(type);
}

bool ChartPolarPointSeries2D::isMarkerVisible() const
{
    return marker()->isVisible();
}

void ChartPolarPointSeries2D::setMarkerVisible(bool visible)
{
    marker()->setVisible(visible);
}

static void createLineHelper(ChartPolarLineSeries2D *series, ChartPolarLineSeries2DPrivate *d)
{
    d->lineHelper = new ChartLineDrawHelper(series);
    d->lineHelper->setThickness(2);
}

ChartPolarLineSeries2D::ChartPolarLineSeries2D() : ChartPolarPointSeries2D(*new ChartPolarLineSeries2DPrivate)
{
    createLineHelper(this, static_cast<ChartPolarLineSeries2DPrivate *>(seriesPrivate()));
}

ChartPolarLineSeries2D::ChartPolarLineSeries2D(ChartPolarLineSeries2DPrivate &d) : ChartPolarPointSeries2D(d)
{
    createLineHelper(this, &d);
}

ChartLineDrawHelper *ChartPolarLineSeries2D::lineHelper() const
{
    return static_cast<ChartPolarLineSeries2DPrivate *>(seriesPrivate())->lineHelper;
}

ChartPolarSplineSeries2D::ChartPolarSplineSeries2D() : ChartPolarLineSeries2D(*new ChartPolarSplineSeries2DPrivate) { }

static ChartPolarAreaSeries2DPrivate *areaPrivateOf(const ChartPolarAreaSeries2D *series)
{
    return static_cast<ChartPolarAreaSeries2DPrivate *>(series->seriesPrivate());
}

static void createAreaParts(ChartPolarAreaSeries2D *series, ChartPolarAreaSeries2DPrivate *d)
{
    d->border = new ChartBorder(series);
    d->fill = new ChartFillDrawHelper(series);
    d->fill->setFillStyle(Qt::LinearGradientPattern);
}

ChartPolarAreaSeries2D::ChartPolarAreaSeries2D() : ChartPolarPointSeries2D(*new ChartPolarAreaSeries2DPrivate)
{
    createAreaParts(this, areaPrivateOf(this));
}

ChartPolarAreaSeries2D::ChartPolarAreaSeries2D(ChartPolarAreaSeries2DPrivate &d) : ChartPolarPointSeries2D(d)
{
    createAreaParts(this, &d);
}

int ChartPolarAreaSeries2D::transparency() const
{
    return areaPrivateOf(this)->transparency;
}

void ChartPolarAreaSeries2D::setTransparency(int transparency)
{
    // Outside 0..255 the fill colours would be invalid and the area would vanish.
    const int bounded = qBound(0, transparency, 255);
    ChartPolarAreaSeries2DPrivate *d = areaPrivateOf(this);
    if (d->transparency == bounded)
        return;
    d->transparency = bounded;
    internalUpdate(ChartObject::UpdateView);
}

ChartBorder *ChartPolarAreaSeries2D::border() const
{
    return areaPrivateOf(this)->border;
}

ChartFillDrawHelper *ChartPolarAreaSeries2D::fillHelper() const
{
    return areaPrivateOf(this)->fill;
}

ChartPolarSplineAreaSeries2D::ChartPolarSplineAreaSeries2D()
    : ChartPolarAreaSeries2D(*new ChartPolarSplineAreaSeries2DPrivate)
{ }

// Series items

ChartPolarViewSeriesItem::ChartPolarViewSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
    : Chart2DViewSeriesItem(table, viewItem, false)
{ }

ChartPolarViewItem *ChartPolarViewSeriesItem::polarViewItem() const
{
    // Polar series only ever join polar views.
    return static_cast<ChartPolarViewItem *>(m_viewItem);
}

ChartPolarPointSeries2D *ChartPolarViewSeriesItem::polarSeries() const
{
    ChartSeries *s = series();
    return s ? static_cast<ChartPolarPointSeries2D *>(s) : nullptr;
}

ChartMarker *ChartPolarViewSeriesItem::marker() const
{
    ChartPolarPointSeries2D *s = polarSeries();
    return s ? s->marker() : nullptr;
}

QPointF ChartPolarViewSeriesItem::positionOf(const ChartSeriesPointItem *pointItem) const
{
    const double value = pointItem->value();
    ChartPolarViewItem *view = polarViewItem();
    if (!std::isfinite(value) || !view)
        return QPointF(qQNaN(), qQNaN());
    return view->pointOf(argumentOf(pointItem->point()), value);
}

const QList<QPointF> &ChartPolarViewSeriesItem::collectPositions()
{
    m_positions.clear();
    const int n = pointItemCount();
    m_positions.reserve(n + 1);
    for (int i = 0; i < n; ++i) {
        const QPointF p = positionOf(pointItemAt(i));
        if (finitePoint(p))
            m_positions.append(p);
    }
    return m_positions;
}

int ChartPolarViewSeriesItem::fastPaths()
{
    return s_fastPaths;
}

void ChartPolarViewSeriesItem::setFastPaths(int paths)
{
    s_fastPaths = paths;
}

void ChartPolarViewSeriesItem::paint(QPainter *painter)
{
    paintPoints(painter);
}

void ChartPolarViewSeriesItem::paintPoints(QPainter *painter)
{
    ChartMarker *m = marker();
    ChartSeries *s = series();
    const int side = m ? int(qMin<qint64>(2 * (qint64(m->size()) / 2 + 3) + 1, INT_MAX)) : 0;
    // Alternating colours give each point its own; a shadow draws the marker twice, offset.
    const bool copies = (s_fastPaths & MarkerImages) && m && m->isVisible() && m->size() > 0
            && side <= kLargestImageSide && s && !s->isShadow() && !s->isAlternateColor()
            && copiesLandOnPixels(painter);
    for (GraphicsItem *child : childItems()) {
        if (child != m_pointsItem || !copies) {
            // Point items paint their marker and nothing else: hidden markers need no visit.
            const bool hidden = child == m_pointsItem && (s_fastPaths & MarkerImages) && !(m && m->isVisible());
            if (!hidden)
                child->paint(painter);
            continue;
        }
        // One atlas of the marker at each place within a pixel, each drawn the first time a point needs it.
        const int half = side / 2;
        const QColor start = baseColor(), final = secondColor(), border = start.darker(200);
        QImage atlas;
        QPainter atlasPainter;
        bool made[kSubPixelSteps * kSubPixelSteps] = {};
        const int n = pointItemCount();
        for (int i = 0; i < n; ++i) {
            ChartSeriesPointItem *item = pointItemAt(i);
            if (!std::isfinite(item->value()))
                continue;
            if (item->point() && item->point()->color().isValid()) {
                item->paint(painter); // a point of its own colour
                continue;
            }
            const QPointF c = positionOf(item);
            if (!finitePoint(c))
                continue;
            const double fx = std::floor(c.x()), fy = std::floor(c.y());
            int qx = int(std::lround((c.x() - fx) * kSubPixelSteps));
            int qy = int(std::lround((c.y() - fy) * kSubPixelSteps));
            int px = int(fx), py = int(fy);
            if (qx == kSubPixelSteps) {
                qx = 0;
                ++px;
            }
            if (qy == kSubPixelSteps) {
                qy = 0;
                ++py;
            }
            if (!made[qy * kSubPixelSteps + qx]) {
                if (atlas.isNull()) {
                    atlas = QImage(side * kSubPixelSteps, side * kSubPixelSteps, QImage::Format_ARGB32_Premultiplied);
                    atlas.fill(Qt::transparent);
                    atlasPainter.begin(&atlas);
                    atlasPainter.setRenderHints(painter->renderHints());
                }
                const QPointF centre(qx * side + half + double(qx) / kSubPixelSteps,
                        qy * side + half + double(qy) / kSubPixelSteps);
                m->paint(&atlasPainter, centre, start, final, border);
                made[qy * kSubPixelSteps + qx] = true;
            }
            painter->drawImage(QPoint(px - half, py - half), atlas, QRect(qx * side, qy * side, side, side));
        }
    }
}

ChartSeriesPointItem *ChartPolarViewSeriesItem::createPointItem(ChartDataPoint *point, GraphicsItem *parent)
{
    return new ChartPolarPointSeriesPointItem(point, parent);
}

static QPointF legendCenter(const QRect &r)
{
    return QPointF((r.left() + 1 + r.right() - 2) / 2, (r.top() + 1 + r.bottom() - 2) / 2);
}

void ChartPolarViewSeriesItem::drawMarkerGlyph(QPainter *painter, const QPointF &center, int size)
{
    if (ChartMarker *m = marker()) {
        const QColor base = baseColor();
        m->paint(painter, center, size, base, secondColor(), base.darker(200));
    }
}

void ChartPolarViewSeriesItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    drawMarkerGlyph(painter, legendCenter(rect), qMin(rect.bottom() - rect.top() - 2, rect.right() - rect.left() - 2));
}

ChartLineDrawHelper *ChartPolarLineSeriesItem::lineHelper() const
{
    ChartSeries *s = series();
    return s ? static_cast<ChartPolarLineSeries2D *>(s)->lineHelper() : nullptr;
}

void ChartPolarLineSeriesItem::paint(QPainter *painter)
{
    ChartPainter *chartPainter = ChartPainter::painter();
    chartPainter->beginAntialiasing(painter);
    ChartLineDrawHelper *helper = lineHelper();
    const int n = pointItemCount();
    if (helper && helper->dashStyle() != Qt::NoPen && n > 1) {
        // One pen for all segments, as the line helper would set it for each.
        const QPen saved = painter->pen();
        painter->setPen(chartPainter->linePen(baseColor(), helper->thickness(), Qt::PenStyle(helper->dashStyle())));
        QPointF previous;
        bool hasPrevious = false;
        for (int i = 0; i < n; ++i) {
            const QPointF p = positionOf(pointItemAt(i));
            if (!finitePoint(p)) {
                hasPrevious = false; // the line breaks
                continue;
            }
            if (hasPrevious)
                painter->drawLine(previous, p);
            previous = p;
            hasPrevious = true;
        }
        painter->setPen(saved);
    }
    paintPoints(painter);
    chartPainter->endAntialiasing(painter);
}

void ChartPolarLineSeriesItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    const QPointF c = legendCenter(rect);
    ChartPainter::painter()->drawLine(
            painter, QPointF(rect.left() + 1, c.y()), QPointF(rect.right() - 2, c.y()), baseColor(), 1.0);
    drawMarkerGlyph(painter, c, 10);
}

void ChartPolarSplineSeriesItem::paint(QPainter *painter)
{
    ChartPainter *chartPainter = ChartPainter::painter();
    chartPainter->beginAntialiasing(painter);
    ChartLineDrawHelper *helper = lineHelper();
    const int n = pointItemCount();
    if (helper) {
        const QColor color = baseColor();
        m_positions.clear();
        m_positions.reserve(n);
        auto flush = [&]() {
            if (m_positions.size() > 1)
                helper->drawSpline(painter, m_positions, color);
            m_positions.clear();
        };
        for (int i = 0; i < n; ++i) {
            const QPointF p = positionOf(pointItemAt(i));
            if (finitePoint(p))
                m_positions.append(p);
            else
                flush(); // a NaN value ends the run
        }
        flush();
    }
    paintPoints(painter);
    chartPainter->endAntialiasing(painter);
}

ChartPolarAreaSeries2DPrivate *ChartPolarViewLineSeriesItem::areaPrivate() const
{
    ChartSeries *s = series();
    return s ? areaPrivateOf(static_cast<ChartPolarAreaSeries2D *>(s)) : nullptr;
}

void ChartPolarViewLineSeriesItem::fillColors(QColor *c1, QColor *c2) const
{
    const int alpha = areaPrivate() ? areaPrivate()->transparency : 255;
    const QColor base = baseColor(), second = secondColor();
    *c1 = QColor(base.red(), base.green(), base.blue(), alpha);
    *c2 = QColor(second.red(), second.green(), second.blue(), alpha);
}

QColor ChartPolarViewLineSeriesItem::borderColor() const
{
    ChartPolarAreaSeries2DPrivate *d = areaPrivate();
    if (d && d->border->color().isValid())
        return d->border->color();
    return baseColor().darker(200);
}

void ChartPolarViewLineSeriesItem::paint(QPainter *painter)
{
    ChartPainter *chartPainter = ChartPainter::painter();
    chartPainter->beginAntialiasing(painter);
    ChartPolarAreaSeries2DPrivate *d = areaPrivate();
    if (d && pointItemCount() > 1) {
        collectPositions();
        if (m_positions.size() > 1) {
            m_positions.append(m_positions.first()); // closed back to the first point, not through the centre
            paintArea(painter, d, m_positions);
        }
    }
    paintPoints(painter);
    chartPainter->endAntialiasing(painter);
}

void ChartPolarViewLineSeriesItem::paintArea(
        QPainter *painter, ChartPolarAreaSeries2DPrivate *d, const QList<QPointF> &closed)
{
    QColor c1, c2;
    fillColors(&c1, &c2);
    d->fill->fillPolygon(painter, closed, c1, c2);
    if (d->border->isVisible())
        ChartPainter::painter()->drawPolyline(painter, closed, borderColor(), d->border->thickness());
}

void ChartPolarViewLineSeriesItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    ChartPolarAreaSeries2DPrivate *d = areaPrivate();
    if (!d)
        return;
    const QList<QPointF> corners = {QPointF(rect.left() + 1, rect.top() + 3), QPointF(rect.right() - 1, rect.top() + 3),
            QPointF(rect.right() - 1, rect.bottom() - 1), QPointF(rect.left() + 1, rect.bottom() - 1),
            QPointF(rect.left() + 1, rect.top() + 3)};
    QColor c1, c2;
    fillColors(&c1, &c2);
    d->fill->fillPolygon(painter, corners, c1, c2);
    // The outline shows even when the area's border is hidden.
    ChartPainter::painter()->drawPolyline(painter, corners, borderColor(), d->border->thickness());
    for (int i = 0; i < 4; ++i)
        drawMarkerGlyph(painter, corners.at(i), 5);
}

void ChartPolarSplineAreaSeriesItem::paintArea(
        QPainter *painter, ChartPolarAreaSeries2DPrivate *d, const QList<QPointF> &closed)
{
    // The spline area is filled in the first colour only.
    QColor c1, c2;
    fillColors(&c1, &c2);
    ChartPainter *chartPainter = ChartPainter::painter();
    chartPainter->fillSplineArea(painter, closed, c1, 2);
    if (d->border->isVisible())
        chartPainter->drawSpline(painter, closed, borderColor(), d->border->thickness());
}

// Point items

ChartPolarViewSeriesItem *ChartPolarPointSeriesPointItem::polarSeriesItem() const
{
    // point item -> points container -> series item
    QObject *container = parent();
    return container ? static_cast<ChartPolarViewSeriesItem *>(container->parent()) : nullptr;
}

QPointF ChartPolarPointSeriesPointItem::position() const
{
    ChartPolarViewSeriesItem *item = polarSeriesItem();
    return item ? item->positionOf(this) : QPointF(qQNaN(), qQNaN());
}

void ChartPolarPointSeriesPointItem::paint(QPainter *painter)
{
    if (!std::isfinite(m_value))
        return;
    ChartPolarViewSeriesItem *item = polarSeriesItem();
    ChartMarker *marker = item ? item->marker() : nullptr;
    const QPointF c = position();
    if (!marker || !finitePoint(c))
        return;
    const QColor base = baseColor();
    marker->paint(painter, c, base, secondColor(), base.darker(200));
}

bool ChartPolarPointSeriesPointItem::hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask)
{
    if (!(mask & ChartHitInfo::HitDataPoint) || !m_point || !std::isfinite(m_value))
        return false;
    ChartPolarViewSeriesItem *item = polarSeriesItem();
    ChartMarker *marker = item ? item->marker() : nullptr;
    const QPointF c = position();
    if (!marker || !finitePoint(c))
        return false;
    const double size = marker->size();
    if (!QRectF(c.x() - size / 2, c.y() - size / 2, size, size).contains(QPointF(point)))
        return false;
    return reportDataPointHit(m_point, info);
}

void ChartPolarPointSeriesPointItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    ChartPolarViewSeriesItem *item = polarSeriesItem();
    ChartMarker *marker = item ? item->marker() : nullptr;
    if (!marker)
        return;
    const QColor base = baseColor();
    marker->paint(painter, legendCenter(rect), qMin(rect.bottom() - rect.top() - 2, rect.right() - rect.left() - 2),
            base, secondColor(), base.darker(200));
}

// Label items

ChartPolarViewSeriesItem *ChartPolarPointSeriesLabelItem::polarSeriesItem() const
{
    auto *point = static_cast<ChartPolarPointSeriesPointItem *>(m_pointItem);
    return point ? point->polarSeriesItem() : nullptr;
}

QPointF ChartPolarPointSeriesLabelItem::anchorPoint() const
{
    ChartPolarViewSeriesItem *item = polarSeriesItem();
    return item && m_pointItem ? item->positionOf(m_pointItem) : QPointF(qQNaN(), qQNaN());
}

double ChartPolarPointSeriesLabelItem::labelAngle() const
{
    // Polar labels are only made by the polar point label.
    return m_label ? static_cast<ChartPointSeriesLabel *>(m_label)->angle() : 45;
}

QSizeF ChartPolarPointSeriesLabelItem::textSize() const
{
    if (!m_label || !m_pointItem)
        return QSizeF();
    const ChartTextPainter text(
            m_label->pointLabel(m_pointItem->point(), -1), m_label->font(), m_label->antialiasing());
    return text.size();
}

void ChartPolarPointSeriesLabelItem::layout()
{
    ChartPolarViewSeriesItem *item = polarSeriesItem();
    if (!m_pointItem || !m_pointItem->point() || !m_label || !item)
        return;
    m_record = ChartLabelPlacement();
    const QPointF anchor = anchorPoint();
    if (finitePoint(anchor))
        m_record.anchor = QPoint(int(std::round(anchor.x())), int(std::round(anchor.y())));
    const QSizeF text = textSize();
    m_record.textSize = QSize(int(std::round(text.width())), int(std::round(text.height())));
    m_record.angle = labelAngle();
    m_record.lineLength = m_label->lineLength();
    m_record.paintedBorder = m_label->border()->thickness();
    if (ChartPolarPointSeries2D *series = item->polarSeries())
        m_record.markerSize = QSize(series->markerSize(), series->markerSize());
    ChartPolarViewItem *view = item->polarViewItem();
    QRectF labelRect;
    if (view && labelGeometry(view->boundingRect(), &labelRect, nullptr, nullptr))
        view->reportLabelRect(labelRect.x(), labelRect.y(), labelRect.width(), labelRect.height());
}

bool ChartPolarPointSeriesLabelItem::labelGeometry(
        const QRect &bounds, QRectF *labelRect, QRectF *textRect, QPointF *end) const
{
    const QPointF anchorF = anchorPoint();
    if (!m_label || !finitePoint(anchorF) || !bounds.contains(QPoint(int(anchorF.x()), int(anchorF.y()))))
        return false;
    const QPoint anchor = m_record.anchor;
    const double angle = m_record.angleOverride != -1 ? m_record.angleOverride : m_record.angle;
    const double length = m_record.lineLengthOverride != DBL_MAX ? m_record.lineLengthOverride : m_label->lineLength();
    const double a = angle * M_PI / 180.0;
    const QPointF e(
            std::floor(anchor.x() + std::cos(a) * length + 0.5), std::floor(anchor.y() - std::sin(a) * length + 0.5));
    labelRectAtAngle(e, a, QSizeF(m_record.textSize), m_label->border()->thickness(), labelRect, textRect);
    if (end)
        *end = e;
    return true;
}

void ChartPolarPointSeriesLabelItem::paint(QPainter *painter)
{
    if (!m_record.visible || !m_label || !m_pointItem)
        return;
    const QString text = m_label->pointLabel(m_pointItem->point(), -1);
    if (text.isEmpty() || text == QObject::tr(" "))
        return;
    ChartPolarViewSeriesItem *item = polarSeriesItem();
    ChartPolarViewItem *view = item ? item->polarViewItem() : nullptr;
    QRectF labelRect, textRect;
    QPointF end;
    if (!view || !labelGeometry(view->boundingRect().adjusted(-1, -1, 1, 1), &labelRect, &textRect, &end))
        return;
    const QColor background = m_label->backgroundColor();
    m_label->fill()->fillRect(painter, labelRect, background, background, 0, 0);
    ChartTextPainter textPainter(text, m_label->font(), m_label->antialiasing());
    textPainter.setLocation(textRect.topLeft());
    textPainter.drawText(painter, textColor());
    if (m_label->showLines())
        drawConnector(connector(QPointF(m_record.anchor), end, 0, labelRect), painter, m_label, lineColor());
    if (m_label->border()->thickness() != 0)
        m_label->border()->draw(painter, labelRect, borderColor());
}

VORLIN_END_NAMESPACE
