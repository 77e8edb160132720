#include "ChartPainter.h"
#include "ChartPainter_p.h"
#include "ChartAliasedRects_p.h"
#include "ChartCoverageFill_p.h"
#include "ChartCrowdedCurve_p.h"
#include "ChartCurveStroke_p.h"
#include "ChartEngineFill_p.h"
#include "ChartFillQueue_p.h"
#include "ChartThinStroke_p.h"
#include "ChartWideLine_p.h"
#include "geometry/ChartGeometry.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QRadialGradient>
#include <climits>
#include <cmath>

VORLIN_BEGIN_NAMESPACE

const QStringList &vln_chartGradientDirectionNames()
{
    static const QStringList names = {QStringLiteral("TopToBottom"), QStringLiteral("BottomToTop"),
            QStringLiteral("LeftToRight"), QStringLiteral("RightToLeft"), QStringLiteral("TopLeftToBottomRight"),
            QStringLiteral("BottomRightToTopLeft"), QStringLiteral("TopRightToBottomLeft"),
            QStringLiteral("BottomLeftToTopRight"), QStringLiteral("ToCenterHorizontal"),
            QStringLiteral("FromCenterHorizontal"), QStringLiteral("ToCenterVertical"),
            QStringLiteral("FromCenterVertical")};
    return names;
}

bool vln_chartGradientKind(int direction, int *kind, bool *swapped)
{
    static const int kinds[12] = {1, 1, 0, 0, 2, 2, 3, 3, 4, 4, 5, 5};
    static const bool swaps[12] = {false, true, false, true, false, true, true, false, false, true, false, true};
    if (direction < 0 || direction > 11)
        return false;
    *kind = kinds[direction];
    *swapped = swaps[direction];
    return true;
}

bool vln_chartGradientOrder(int direction, int *kind, QColor *first, QColor *second)
{
    bool swapped = false;
    if (!vln_chartGradientKind(direction, kind, &swapped))
        return false;
    if (swapped)
        std::swap(*first, *second);
    return true;
}

void vln_chartGradientLine(int kind, const QRectF &r, QPointF *start, QPointF *final)
{
    switch (kind) {
    case 0:
        *start = r.topLeft();
        *final = QPointF(r.x() + r.width(), r.y());
        break;
    case 1:
        *start = r.topLeft();
        *final = QPointF(r.x(), r.y() + r.height());
        break;
    case 2:
        *start = r.topLeft();
        *final = QPointF(r.x() + r.width(), r.y() + r.height());
        break;
    case 3:
        *start = QPointF(r.x() + r.width(), r.y());
        *final = QPointF(r.x(), r.y() + r.height());
        break;
    case 4: // towards the vertical centre line: across the width
        *start = r.topLeft();
        *final = QPointF(r.x() + r.width(), r.y());
        break;
    default: // towards the horizontal centre line: across the height
        *start = r.topLeft();
        *final = QPointF(r.x(), r.y() + r.height());
        break;
    }
}

// A linear gradient brush of the kind; the centre kinds mirror colour 2 about the middle.
// A gradient line of no length falls back to a flat colour 1.
static QBrush gradientBrushOf(int kind, const QRectF &rect, const QColor &c1, const QColor &c2)
{
    QPointF start, final;
    vln_chartGradientLine(kind, rect, &start, &final);
    if (start == final || !std::isfinite(start.x()) || !std::isfinite(final.y()))
        return QBrush(c1);
    QLinearGradient gradient(start, final);
    if (kind == 4 || kind == 5) {
        gradient.setColorAt(0, c1);
        gradient.setColorAt(0.5, c2);
        gradient.setColorAt(1, c1);
    } else {
        gradient.setColorAt(0, c1);
        gradient.setColorAt(1, c2);
    }
    return QBrush(gradient);
}

static QPen chartPen(const QBrush &brush, double width, Qt::PenStyle style = Qt::SolidLine,
        Qt::PenCapStyle cap = Qt::SquareCap, Qt::PenJoinStyle join = Qt::BevelJoin)
{
    return QPen(brush, width, style, cap, join);
}

static QPen chartPen(const QColor &color, double width, Qt::PenStyle style = Qt::SolidLine,
        Qt::PenCapStyle cap = Qt::SquareCap, Qt::PenJoinStyle join = Qt::BevelJoin)
{
    return QPen(QBrush(color, Qt::SolidPattern), width, style, cap, join);
}

namespace {
struct PenBrushGuard
{
    explicit PenBrushGuard(QPainter *p) : painter(p), pen(p->pen()), brush(p->brush()) { }
    // Fills with the brush and no visible outline until the guard goes.
    PenBrushGuard(QPainter *p, const QBrush &fill) : PenBrushGuard(p)
    {
        p->setPen(QColor(Qt::transparent));
        p->setBrush(fill);
    }
    ~PenBrushGuard()
    {
        painter->setPen(pen);
        painter->setBrush(brush);
    }
    QPainter *painter;
    QPen pen;
    QBrush brush;
};
} // namespace

// A tall fill is handed to the raster engine in bands cut at whole device rows: each band's pixels are the ones
// the whole fill gives them (the brush stays anchored to the whole rectangle), and a band is small enough to be
// filled on this thread instead of being split over worker threads, which costs more than it saves for the many
// narrow bars of a large series.
static int s_fillBandRows = 48;

int vln_chartFillBandRows()
{
    return s_fillBandRows;
}

void vln_setChartFillBandRows(int rows)
{
    s_fillBandRows = qMax(0, rows);
}

// The same on a painter that scales by a power of two, as on a screen of ratio 2, shifted by whole device rows:
// the cuts are whole device rows, and every place the engine works out from a band is the whole fill's exactly.
// A shift of part of a row moves the engine's rows of a band apart from the whole fill's.
static void fillScaledInBands(QPainter *p, const QRectF &r, const QTransform &t, int band)
{
    const double scale = t.m22(), dy = t.dy();
    const double bottom = r.y() + r.height();
    int exponent = 0;
    if (!(scale > 1) || std::frexp(scale, &exponent) != 0.5 || dy != std::floor(dy) || !(r.height() * scale > band)
            || !std::isfinite(r.y()) || !std::isfinite(bottom) || !(std::fabs(r.y() * scale + dy) < 1e7)
            || !(std::fabs(bottom * scale + dy) < 1e7)) {
        p->drawRect(r);
        return;
    }
    double top = r.y();
    for (double row = std::floor(top * scale + dy) + band; top < bottom; row += band) {
        const double cut = (row - dy) / scale;
        const double end = cut * scale + dy == row && cut > top ? qMin(cut, bottom) : bottom;
        p->drawRect(QRectF(r.x(), top, r.width(), end - top));
        top = end;
    }
}

static void fillInBands(QPainter *p, const QRectF &r)
{
    const QTransform t = p->deviceTransform();
    const int band = s_fillBandRows;
    const bool raster = p->paintEngine() && p->paintEngine()->type() == QPaintEngine::Raster;
    if (band == 0 || r.height() <= band || !raster || t.type() > QTransform::TxScale) {
        p->drawRect(r);
        return;
    }
    if (t.type() == QTransform::TxScale) {
        fillScaledInBands(p, r, t, band);
        return;
    }
    if (t.dy() != std::floor(t.dy())) {
        p->drawRect(r);
        return;
    }
    const double bottom = r.y() + r.height();
    double top = r.y();
    for (double cut = std::floor(top) + band; top < bottom; cut += band) {
        const double end = qMin(cut, bottom);
        p->drawRect(QRectF(r.x(), top, r.width(), end - top));
        top = end;
    }
}

static QRectF ellipseRect(const QPointF &center, double rx, double ry)
{
    return QRectF(center - QPointF(rx, ry), QSizeF(2 * rx, 2 * ry));
}

// An outline pen in the colour, or in the shadow brush while shadows are drawn.
static QPen outlinePen(const ChartPainterPrivate *d, const QColor &color, double width,
        Qt::PenStyle style = Qt::SolidLine, Qt::PenCapStyle cap = Qt::SquareCap, Qt::PenJoinStyle join = Qt::BevelJoin)
{
    return d->shadowMode ? chartPen(d->shadowBrush, width, style, cap, join) : chartPen(color, width, style, cap, join);
}

static void strokeRect(QPainter *p, const QRectF &rect, const QPen &pen, int xRadius, int yRadius)
{
    const QPen saved = p->pen();
    p->setPen(pen);
    if (xRadius > 0 && yRadius > 0)
        p->drawRoundedRect(rect, xRadius, yRadius, Qt::AbsoluteSize);
    else
        p->drawRects(&rect, 1);
    p->setPen(saved);
}

void ChartPainterPrivate::pushHints(QList<QPainter::RenderHints> &stack, QPainter *p, QPainter::RenderHint hint)
{
    stack.append(p->renderHints());
    p->setRenderHints(p->renderHints(), false);
    p->setRenderHint(hint, true);
}

void ChartPainterPrivate::popHints(QList<QPainter::RenderHints> &stack, QPainter *p)
{
    if (stack.isEmpty())
        return;
    p->setRenderHints(p->renderHints(), false);
    p->setRenderHints(stack.takeLast(), true);
}

void ChartPainterPrivate::popTransform(QList<QTransform> &stack, QPainter *p)
{
    if (!stack.isEmpty())
        p->setWorldTransform(stack.takeLast());
}

QList<QPointF> ChartPainterPrivate::offset(const QList<QPointF> &points) const
{
    if (!shadowMode)
        return points;
    QList<QPointF> moved = points;
    for (QPointF &point : moved)
        point += shadowOffset;
    return moved;
}

ChartPainter::ChartPainter(QObject *parent) : QObject(parent), vln_d_ptr(new ChartPainterPrivate)
{
    vln_d_ptr->vln_q_ptr = this;
    vln_d_ptr->shadowBrush = QBrush(QColor(), Qt::NoBrush);
}

ChartPainter::~ChartPainter()
{
    delete vln_d_ptr;
}

ChartPainter *ChartPainter::painter()
{
    static ChartPainter *instance = nullptr;
    if (!instance)
        instance = new ChartPainter(nullptr);
    return instance;
}

void ChartPainter::beginShadow(bool on, const QPointF &offset)
{
    painter()->setShadowMode(on, offset);
}

void ChartPainter::applyShadow(bool on, const QColor &color, int alpha, int angle, int distance)
{
    painter()->setShadow(on, color, alpha, angle, distance);
}

void ChartPainter::setShadowMode(bool on, const QPointF &offset)
{
    VORLIN_D(ChartPainter);
    d->shadowMode = on;
    if (!on)
        return;
    d->shadowOffset = offset;
    if (!d->shadowBrush.color().isValid()) {
        QColor grey(169, 169, 169);
        grey.setAlphaF(0.3f);
        d->shadowBrush = QBrush(grey, Qt::SolidPattern);
    }
}

void ChartPainter::setShadow(bool on, const QColor &color, int alpha, int angle, int distance)
{
    VORLIN_D(ChartPainter);
    d->shadowMode = on;
    if (!on)
        return;
    QColor c = color;
    c.setAlpha(qBound(0, alpha, 255));
    const QBrush brush(c, Qt::SolidPattern);
    if (d->shadowBrush != brush)
        d->shadowBrush = brush;
    const double a = angle * M_PI / 180.0;
    d->shadowOffset = QPointF(std::cos(a) * distance, -std::sin(a) * distance);
}

bool ChartPainter::isShadowMode() const
{
    return vln_d_func()->shadowMode;
}

QPointF ChartPainter::shadowOffset() const
{
    return vln_d_func()->shadowOffset;
}

QBrush ChartPainter::shadowBrush() const
{
    return vln_d_func()->shadowBrush;
}

// The hints saved are the painter's own, and a painter is used on one thread: each thread keeps its stacks, so
// that markers may be drawn into images on a second thread through the one chart painter.
namespace {
thread_local QList<QPainter::RenderHints> s_antialiasingStack;
thread_local QList<QPainter::RenderHints> s_textAntialiasingStack;
} // namespace

void ChartPainter::beginAntialiasing(QPainter *p)
{
    ChartPainterPrivate::pushHints(s_antialiasingStack, p, QPainter::Antialiasing);
}

void ChartPainter::endAntialiasing(QPainter *p)
{
    ChartPainterPrivate::popHints(s_antialiasingStack, p);
}

void ChartPainter::beginTextAntialiasing(QPainter *p)
{
    ChartPainterPrivate::pushHints(s_textAntialiasingStack, p, QPainter::TextAntialiasing);
}

void ChartPainter::endTextAntialiasing(QPainter *p)
{
    ChartPainterPrivate::popHints(s_textAntialiasingStack, p);
}

void ChartPainter::pushTranslation(QPainter *p, double dx, double dy)
{
    VORLIN_D(ChartPainter);
    d->translationStack.append(p->worldTransform());
    p->translate(dx, dy);
}

void ChartPainter::popTranslation(QPainter *p)
{
    VORLIN_D(ChartPainter);
    d->popTransform(d->translationStack, p);
}

void ChartPainter::pushRotation(QPainter *p, double angle)
{
    VORLIN_D(ChartPainter);
    d->rotationStack.append(p->worldTransform());
    p->rotate(angle);
}

void ChartPainter::popRotation(QPainter *p)
{
    VORLIN_D(ChartPainter);
    d->popTransform(d->rotationStack, p);
}

void ChartPainter::fillRoundedRect(QPainter *p, const QRectF &rect, const QColor &color, int xRadius, int yRadius)
{
    if (xRadius < 1 || yRadius < 1) {
        p->fillRect(rect, color);
        return;
    }
    PenBrushGuard guard(p, QBrush(color, Qt::SolidPattern));
    p->drawRoundedRect(rect, xRadius, yRadius, Qt::AbsoluteSize);
}

void ChartPainter::drawRectFrame(
        QPainter *p, const QRectF &rect, const QColor &color, int width, int xRadius, int yRadius)
{
    strokeRect(p, rect, chartPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin), xRadius, yRadius);
}

void ChartPainter::drawBorder(QPainter *p, const QRectF &rect, const QColor &color, int width, int xRadius, int yRadius)
{
    // A square one is the batch of one: it takes the batch's straight-on outlines (labels draw thousands).
    if (xRadius <= 0 || yRadius <= 0) {
        drawBorders(p, &rect, 1, color, width);
        return;
    }
    strokeRect(p, rect, chartPen(color, width), xRadius, yRadius);
}

void ChartPainter::drawBorders(QPainter *p, const QRectF *rects, int count, const QColor &color, int width)
{
    if (count <= 0)
        return;
    const QPen saved = p->pen();
    p->setPen(chartPen(color, width));
    if (!vln_chartAliasedRectOutlines(p, rects, count) && !vln_chartAliasedWideRectOutlines(p, rects, count))
        p->drawRects(rects, count);
    p->setPen(saved);
}

void ChartPainter::fillGradientRect(
        QPainter *p, const QRectF &rect, const QColor &color1, const QColor &color2, int kind, int xRadius, int yRadius)
{
    VORLIN_D(ChartPainter);
    QRectF r = rect;
    if (d->shadowMode)
        r.translate(d->shadowOffset);
    PenBrushGuard guard(p, gradientBrushOf(kind, r, d->paintColor(color1), d->paintColor(color2)));
    if (xRadius > 0 || yRadius > 0) {
        p->drawRoundedRect(r, xRadius, yRadius, Qt::AbsoluteSize);
        return;
    }
    fillInBands(p, r);
}

bool vln_chartFillGradientRows(QPainter *p, int direction, const QRectF &rect, int fromRow, int toRow,
        const QColor &color1, const QColor &color2)
{
    const QTransform t = p->deviceTransform();
    const double scale = t.m22(), dy = t.dy();
    int exponent = 0;
    if (ChartPainter::painter()->isShadowMode() || t.type() > QTransform::TxScale || dy != std::floor(dy) || !(scale > 0)
            || std::frexp(scale, &exponent) != 0.5 || !std::isfinite(rect.y()) || !std::isfinite(rect.height())
            || rect.height() < 0)
        return false;
    int kind = 0;
    QColor first = color1, second = color2;
    if (!vln_chartGradientOrder(direction, &kind, &first, &second))
        return false;
    // Whole device rows in logical units: exact for a scale by a power of two.
    const double top = fromRow == INT_MIN ? rect.top() : qMax(rect.top(), (fromRow - dy) / scale);
    const double bottom = toRow == INT_MAX ? rect.bottom() : qMin(rect.bottom(), (toRow - dy) / scale);
    if (!(bottom > top))
        return true;
    PenBrushGuard guard(p, gradientBrushOf(kind, rect, first, second));
    fillInBands(p, QRectF(rect.x(), top, rect.width(), bottom - top));
    return true;
}

void ChartPainter::fillGradientRectInDirection(int direction, QPainter *p, const QRectF &rect, const QColor &color1,
        const QColor &color2, int xRadius, int yRadius)
{
    int kind = 0;
    QColor first = color1, second = color2;
    if (!vln_chartGradientOrder(direction, &kind, &first, &second))
        return;
    painter()->fillGradientRect(p, rect, first, second, kind, xRadius, yRadius);
}

void ChartPainter::fillRectWithBrush(QPainter *p, const QRectF &rect, const QBrush &brush, int xRadius, int yRadius)
{
    QBrush fill;
    if (!brush.gradient()) {
        fill = brush;
        const QPixmap pixmap = brush.texture();
        if (!pixmap.isNull() && pixmap.width() > 0 && pixmap.height() > 0) {
            QTransform transform = fill.transform();
            transform.scale(rect.width() / pixmap.width(), rect.height() / pixmap.height());
            fill.setTransform(transform);
        }
    } else if (brush.gradient()->type() == QGradient::LinearGradient) {
        QLinearGradient gradient(rect.topLeft(), QPointF(rect.x(), rect.y() + rect.height()));
        gradient.setStops(brush.gradient()->stops());
        fill = QBrush(gradient);
    }
    PenBrushGuard guard(p, fill);
    p->drawRoundedRect(rect, xRadius, yRadius, Qt::AbsoluteSize);
}

namespace {
// Writers of wide lines kept from one line to the next while the painter, its image, transform and clip stay, one
// for each of the last few pens: setting one up reads the painter's clip and works out the pen's blends, and
// thousands of label connectors take turns in their slices' few shades.
struct KeptWideLines
{
    static const int kPens = 8;
    ChartWideLine lines[kPens];
    QPen pens[kPens];
    bool usable[kPens] = {};
    int count = 0, next = 0;
    QPainter *painter = nullptr;
    QPaintEngine *engine = nullptr;
    const uchar *bits = nullptr;
    QImage::Format format = QImage::Format_Invalid;
    QSize size;
    qsizetype bytesPerLine = 0;
    QTransform matrix;
    QRegion systemClip;
    bool smoothed = false;
};

// Draws the line as the painter would with the pen (and antialiasing, when `smoothed`) and true, or nothing and
// false where the painter must draw it.
bool drawnAsWideLine(QPainter *p, const QPen &pen, bool smoothed, const QPointF &p1, const QPointF &p2)
{
    if (!ChartWideLine::enabled() || !p || !p->isActive())
        return false;
    thread_local KeptWideLines kept;
    QPaintEngine *engine = p->paintEngine();
    if ((!smoothed && !p->testRenderHint(QPainter::Antialiasing)) || !engine || engine->type() != QPaintEngine::Raster
            || p->hasClipping() || p->opacity() != 1.0
            || p->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    QPaintDevice *device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    const QImage *image = static_cast<const QImage *>(device);
    const QTransform matrix = p->deviceTransform();
    // The engine's own thin pen, as at a ratio of 1, is not written here.
    if ((pen.isCosmetic() ? pen.widthF() : pen.widthF() * std::fabs(matrix.m11())) <= 1)
        return false;
    const QRegion systemClip = engine->systemClip();
    // Another image may come at the same place: its size is checked too, which the writers' clips hold.
    if (kept.painter != p || kept.engine != engine || kept.bits != image->constBits()
            || kept.format != image->format() || kept.size != image->size()
            || kept.bytesPerLine != image->bytesPerLine() || kept.matrix != matrix || kept.systemClip != systemClip
            || kept.smoothed != smoothed) {
        kept.count = kept.next = 0;
        kept.painter = p;
        kept.engine = engine;
        kept.bits = image->constBits();
        kept.format = image->format();
        kept.size = image->size();
        kept.bytesPerLine = image->bytesPerLine();
        kept.matrix = matrix;
        kept.systemClip = systemClip;
        kept.smoothed = smoothed;
    }
    int k = 0;
    while (k < kept.count && kept.pens[k] != pen)
        ++k;
    if (k == kept.count) {
        k = kept.next;
        kept.next = (kept.next + 1) % KeptWideLines::kPens;
        kept.count = qMax(kept.count, k + 1);
        kept.pens[k] = pen;
        kept.usable[k] = kept.lines[k].begin(p, pen, smoothed);
    }
    if (!kept.usable[k])
        return false;
    vln_chartFlushFills();
    kept.lines[k].drawLine(p1, p2);
    return true;
}

thread_local int s_smoothLinesWritten = 0;
} // namespace

int vln_chartSmoothLinesWritten()
{
    return s_smoothLinesWritten;
}

void ChartPainterPrivate::drawSmoothLine(
        QPainter *p, const QPointF &p1, const QPointF &p2, const QColor &color, double width)
{
    ChartPainter *q = ChartPainter::painter();
    const ChartPainterPrivate *d = q->vln_d_func();
    if (drawnAsWideLine(p, outlinePen(d, color, width), true, d->offset(p1), d->offset(p2))) {
        ++s_smoothLinesWritten;
        return;
    }
    q->beginAntialiasing(p);
    q->drawLine(p, p1, p2, color, width);
    q->endAntialiasing(p);
}

void ChartPainter::drawLine(QPainter *p, const QPointF &p1, const QPointF &p2, const QColor &color, double width)
{
    VORLIN_D(ChartPainter);
    const QPen saved = p->pen();
    p->setPen(outlinePen(d, color, width));
    p->drawLine(d->offset(p1), d->offset(p2));
    p->setPen(saved);
}

void ChartPainter::drawLines(QPainter *p, const QLineF *lines, int count, const QColor &color, double width)
{
    if (count <= 0)
        return;
    VORLIN_D(ChartPainter);
    const QPen saved = p->pen();
    p->setPen(outlinePen(d, color, width));
    for (int i = 0; i < count; ++i)
        p->drawLine(d->offset(lines[i].p1()), d->offset(lines[i].p2()));
    p->setPen(saved);
}

QPen ChartPainter::linePen(const QColor &color, double width, Qt::PenStyle style) const
{
    const ChartPainterPrivate *d = vln_d_func();
    if (style == Qt::SolidLine)
        return outlinePen(d, color, width);
    return outlinePen(d, color, width, style, Qt::RoundCap, Qt::RoundJoin);
}

void ChartPainter::drawStyledLine(
        QPainter *p, const QPointF &p1, const QPointF &p2, const QColor &color, int width, Qt::PenStyle style)
{
    VORLIN_D(ChartPainter);
    const QPen saved = p->pen();
    p->setPen(outlinePen(d, color, width, style, Qt::RoundCap, Qt::RoundJoin));
    p->drawLine(d->offset(p1), d->offset(p2));
    p->setPen(saved);
}

void ChartPainter::drawLinePairs(
        QPainter *p, const QList<QPointF> &points, const QColor &color, int width, Qt::PenStyle style)
{
    const int pairs = int(points.size()) / 2;
    if (pairs == 0)
        return;
    const QPen saved = p->pen();
    p->setPen(chartPen(color, width, style));
    p->drawLines(points.constData(), pairs);
    p->setPen(saved);
}

QPen ChartPainter::polylinePen(const QColor &color, int width, Qt::PenStyle style)
{
    return chartPen(color, width, style);
}

void ChartPainter::drawPolyline(
        QPainter *p, const QList<QPointF> &points, const QColor &color, int width, Qt::PenStyle style)
{
    const QPen saved = p->pen();
    p->setPen(polylinePen(color, width, style));
    if (!vln_chartThinPolyline(p, points.constData(), int(points.size())))
        p->drawPolyline(points.constData(), int(points.size()));
    p->setPen(saved);
}

static void appendSplineSegments(QPainterPath &path, const QList<QPointF> &bezier)
{
    for (int i = 1; i + 2 < bezier.size(); i += 3)
        path.cubicTo(bezier.at(i), bezier.at(i + 1), bezier.at(i + 2));
}

// The painter's thin pen takes a cubic as its chord where both control points lie within a quarter pixel or so of
// the chord's line, even where they reach past its ends and the curve goes past them: a curve doubling back along
// one line, as through values crowded on one spoke, lost its tips. Such a cubic is split where it turns along the
// chord, each part then reaching no farther than its own ends. Others are left as they are. `scale` maps to
// device pixels.
static void appendThinSplineSegments(QPainterPath &path, const QList<QPointF> &bezier, double scale)
{
    for (int i = 1; i + 2 < bezier.size(); i += 3) {
        const QPointF &p0 = bezier.at(i - 1), &c1 = bezier.at(i), &c2 = bezier.at(i + 1), &p3 = bezier.at(i + 2);
        const double dx = (p3.x() - p0.x()) * scale, dy = (p3.y() - p0.y()) * scale;
        const double flat = 0.25 * (std::fabs(dx) + std::fabs(dy));
        auto off = [&](const QPointF &c) {
            return std::fabs(dx * (p0.y() - c.y()) * scale - dy * (p0.x() - c.x()) * scale);
        };
        double roots[2] = {-1, -1};
        const double chord = dx * dx + dy * dy;
        if (off(c1) < flat && off(c2) < flat && chord > 0 && std::isfinite(chord)) {
            // Along the chord, in device pixels times its length.
            auto along = [&](const QPointF &c) { return (c.x() - p0.x()) * scale * dx + (c.y() - p0.y()) * scale * dy; };
            const double a1 = along(c1), a2 = along(c2);
            // Past the ends by more than a sixteenth of a pixel: the control values reach at least as far.
            const double past = std::sqrt(chord) / 16;
            if (qMin(a1, a2) < -past || qMax(a1, a2) > chord + past)
                vln_cubicTurns(0, a1, a2, chord, roots);
        }
        QPointF from = p0, q1 = c1, q2 = c2;
        double done = 0;
        for (double t : roots) {
            if (!(t > done && t < 1))
                continue;
            // Split at t of the whole, which is (t - done) / (1 - done) of what is left (de Casteljau).
            const double u = (t - done) / (1 - done);
            const QPointF a = from + (q1 - from) * u, b = q1 + (q2 - q1) * u, c = q2 + (p3 - q2) * u;
            const QPointF ab = a + (b - a) * u, bc = b + (c - b) * u, at = ab + (bc - ab) * u;
            path.cubicTo(a, ab, at);
            from = at;
            q1 = bc;
            q2 = c;
            done = t;
        }
        path.cubicTo(q1, q2, p3);
    }
}

void ChartPainter::drawSpline(
        QPainter *p, const QList<QPointF> &points, const QColor &color, int width, Qt::PenStyle style)
{
    VORLIN_D(ChartPainter);
    const QList<QPointF> moved = d->offset(points);
    ChartSplineBuilder builder;
    builder.build(moved);
    if (builder.bezierPoints.isEmpty())
        return;
    const QPen saved = p->pen();
    const QPen pen = outlinePen(d, color, width, style);
    p->setPen(pen);
    QPainterPath path(builder.bezierPoints.first() + QPointF(0.5, 0.5));
    // As the painter tells a thin pen: no wider than a device pixel.
    const QTransform t = p->deviceTransform();
    const double scale = std::sqrt(std::fabs(t.determinant()));
    const bool thin = pen.isCosmetic() ? pen.widthF() <= 1 : pen.widthF() * scale <= 1;
    if (thin && t.type() <= QTransform::TxScale && std::isfinite(scale) && scale > 0)
        appendThinSplineSegments(path, builder.bezierPoints, scale);
    else
        appendSplineSegments(path, builder.bezierPoints);
    p->drawPath(path);
    p->setPen(saved);
}

void ChartPainter::drawEllipseOutline(
        QPainter *p, const QPointF &center, double rx, double ry, const QColor &color, int width)
{
    const QPen pen = chartPen(color, width);
    const QRectF rect = ellipseRect(center, rx, ry);
    // The painter fills with its brush before it strokes: the fill is left to it, the thin pen taken where it can.
    if (p->brush().style() == Qt::NoBrush && vln_chartThinEllipse(p, rect, pen))
        return;
    const QPen saved = p->pen();
    vln_chartFlushFills();
    p->setPen(pen);
    p->drawEllipse(rect);
    p->setPen(saved);
}

void ChartPainter::drawCircle(QPainter *p, const QPointF &center, double radius, const QColor &color, int width)
{
    drawEllipseOutline(p, center, radius, radius, color, width);
}

void ChartPainter::fillRadialEllipse(
        QPainter *p, const QPointF &center, double rx, double ry, const QColor &color1, const QColor &color2, int kind)
{
    Q_UNUSED(kind);
    VORLIN_D(ChartPainter);
    // A zero or negative radius has no area and would give a degenerate gradient.
    if (!(rx > 0) || !(ry > 0))
        return;
    QRadialGradient gradient(center, rx);
    gradient.setColorAt(0, d->paintColor(color1));
    gradient.setColorAt(1, d->paintColor(color2));
    PenBrushGuard guard(p, gradient);
    p->drawEllipse(ellipseRect(d->offset(center), rx, ry));
}

void ChartPainter::fillRadialCircle(
        QPainter *p, const QPointF &center, double radius, const QColor &color1, const QColor &color2, int kind)
{
    fillRadialEllipse(p, center, radius, radius, color1, color2, kind);
}

void ChartPainter::fillEllipse(QPainter *p, const QPointF &center, double rx, double ry, const QBrush &brush)
{
    PenBrushGuard guard(p, brush);
    p->drawEllipse(ellipseRect(center, rx, ry));
}

// Outlines of at least this many device rows are stroked by the suite's fill of the engine's outline.
constexpr double kEngineStrokeRows = 32;

// The polygon as the painter strokes it: closed on its first point.
static QPainterPath closedPolygonPath(const QList<QPointF> &points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// The polygon's outline in the painter's pen, by the suite's fill of the engine's stroked outline where no brush
// fills it too. The engine's own stroke costs about its height in rows, whatever its area: a short one, as a part
// of a crowded pyramid, is left to it.
static bool engineOutline(QPainter *p, const QList<QPointF> &points)
{
    // Only on a painter that scales up: the path is not made for nothing at a ratio of 1.
    const QTransform t = p->deviceTransform();
    if (p->brush().style() != Qt::NoBrush || points.size() < 3 || t.type() > QTransform::TxScale
            || !(qMax(std::fabs(t.m11()), std::fabs(t.m22())) > 1))
        return false;
    const QPainterPath path = closedPolygonPath(points);
    return p->deviceTransform().mapRect(path.controlPointRect()).height() >= kEngineStrokeRows
            && vln_chartEngineStroke(p, path, p->pen());
}

void ChartPainter::drawPolygonOutline(QPainter *p, const QList<QPointF> &points, const QColor &color, int width)
{
    const QPen saved = p->pen();
    p->setPen(chartPen(color, width));
    if (!vln_chartThinPolygonOutline(p, points.constData(), int(points.size())) && !engineOutline(p, points)) {
        vln_chartFlushFills();
        p->drawPolygon(points.constData(), int(points.size()), Qt::OddEvenFill);
    }
    p->setPen(saved);
}

void ChartPainter::fillPolygon(QPainter *p, const QList<QPointF> &points, const QColor &color)
{
    fillPolygon(p, points, QBrush(color, Qt::SolidPattern));
}

void ChartPainter::fillPolygon(QPainter *p, const QList<QPointF> &points, const QBrush &brush)
{
    PenBrushGuard guard(p);
    p->setPen(Qt::NoPen);
    p->setBrush(brush);
    if (!vln_chartFillCoverage(
                p, points.constData(), int(points.size()), Qt::OddEvenFill, brush, ChartCoverageTake::CrowdedOrThin))
        p->drawPolygon(points.constData(), int(points.size()), Qt::OddEvenFill);
}

void ChartPainter::fillGradientPolygon(
        QPainter *p, const QList<QPointF> &points, const QColor &color1, const QColor &color2, int kind)
{
    VORLIN_D(ChartPainter);
    if (points.isEmpty())
        return;
    double minX = points.first().x(), maxX = minX, minY = points.first().y(), maxY = minY;
    for (const QPointF &point : points) {
        minX = qMin(minX, point.x());
        maxX = qMax(maxX, point.x());
        minY = qMin(minY, point.y());
        maxY = qMax(maxY, point.y());
    }
    // Every linear kind runs across the width; only the centre kinds differ.
    const QRectF bounds(minX, minY, maxX - minX, maxY - minY);
    PenBrushGuard guard(p,
            gradientBrushOf(kind == 5 ? 5 : (kind == 4 ? 4 : 0), bounds, d->paintColor(color1), d->paintColor(color2)));
    const QList<QPointF> moved = d->offset(points);
    if (!vln_chartFillCoverage(p, moved.constData(), int(moved.size()), Qt::OddEvenFill, p->brush()))
        p->drawPolygon(moved.constData(), int(moved.size()), Qt::OddEvenFill);
}

void ChartPainter::fillSplineArea(QPainter *p, const QList<QPointF> &points, const QColor &color, int mode)
{
    const int n = int(points.size());
    QPainterPath path;
    ChartSplineBuilder builder;
    if (mode == 0) {
        if (n < 3)
            return;
        const QList<QPointF> inner = points.mid(1, n - 2);
        builder.build(inner);
        path.moveTo(points.first());
        path.lineTo(inner.first());
        appendSplineSegments(path, builder.bezierPoints);
        path.lineTo(points.last());
    } else if (mode == 2) {
        builder.build(points);
        if (builder.bezierPoints.isEmpty())
            return;
        path.moveTo(builder.bezierPoints.first() + QPointF(0.5, 0.5));
        appendSplineSegments(path, builder.bezierPoints);
    } else {
        if (n <= 5)
            return;
        const int h = n / 2;
        builder.build(points.mid(0, h));
        path.moveTo(points.first() + QPointF(0.5, 0.5));
        appendSplineSegments(path, builder.bezierPoints);
        // The lower curve starts at its own first point; a detour over its second point would fold the band.
        path.lineTo(points.at(h));
        builder.build(points.mid(h));
        appendSplineSegments(path, builder.bezierPoints);
        path.lineTo(points.at(n - 1));
        path.lineTo(points.at(0));
    }
    path.closeSubpath();
    path.setFillRule(Qt::OddEvenFill);
    p->fillPath(path, QBrush(color, Qt::SolidPattern));
}

void ChartPainter::drawText(
        QPainter *p, const QString &text, const QFont &font, const QColor &color, const QRectF &rect)
{
    const QPen savedPen = p->pen();
    const QFont savedFont = p->font();
    p->setFont(font);
    p->setPen(color);
    p->drawText(rect, Qt::AlignCenter, text);
    p->setFont(savedFont);
    p->setPen(savedPen);
}

QPainterPath vln_chartSlicePath(const QPointF &center, double rx, double ry, double hole, double start, double sweep)
{
    QPainterPath path;
    if (!std::isfinite(rx) || !std::isfinite(ry) || !std::isfinite(start) || !std::isfinite(sweep))
        return path;
    // A slice with no radius or no sweep has no area: nothing to outline.
    if (rx <= 0 || ry <= 0 || std::fabs(sweep) < 1e-9)
        return path;
    const QRectF outer = QRectF(center.x() - rx, center.y() - ry, 2 * rx, 2 * ry).normalized();
    const double irx = rx * hole;
    const double iry = ry * hole;
    const QRectF inner = QRectF(center.x() - irx, center.y() - iry, 2 * irx, 2 * iry).normalized();
    // Either way round: a single slice comes as a sweep of -360.
    const bool fullTurn = std::fabs(std::fabs(sweep) - 360.0) <= 1e-5;
    auto cut = [&](double a, double erx, double ery) {
        const double t = a * M_PI / 180.0;
        const double c = std::cos(t), s = std::sin(t);
        const double r = erx * ery / std::sqrt((ery * c) * (ery * c) + (erx * s) * (erx * s));
        return QPointF(center.x() + r * c, center.y() - r * s);
    };
    if (irx >= 1 && iry >= 1) {
        if (!fullTurn) {
            const QPointF q1 = cut(start, irx, iry);
            const QPointF p1 = cut(start, rx, ry);
            const QPointF p2 = cut(start + sweep, rx, ry);
            const QPointF q2 = cut(start + sweep, irx, iry);
            path.moveTo(q1);
            path.lineTo(p1);
            path.arcTo(outer, start, sweep);
            path.arcTo(inner, start + sweep, -sweep);
            path.moveTo(p2);
            path.lineTo(q2);
            path.closeSubpath();
        } else {
            // Two closed rings, so that no cut joins them where the turn starts.
            path.addEllipse(outer);
            path.addEllipse(inner);
        }
    } else if (fullTurn) {
        path.addEllipse(outer);
    } else {
        path.moveTo(center);
        path.arcTo(outer, start, sweep);
        path.closeSubpath();
    }
    return path;
}

QPolygonF vln_chartFinePolygon(const QPainterPath &path, const QTransform &device)
{
    // Every subpath closed on its start and all in one outline: the steps from one subpath to the next and back
    // from the last cancel, under either fill rule.
    QPolygonF outline;
    const double scale = qMax(std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22()));
    qsizetype start = -1;
    auto close = [&] {
        if (start >= 0 && outline.size() > start && outline.at(start) != outline.last())
            outline.append(outline.at(start));
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() || start < 0) {
            close();
            start = outline.size();
        }
        if (e.isMoveTo() || e.isLineTo()) {
            outline.append(QPointF(e));
        } else if (e.isCurveTo() && i + 2 < path.elementCount() && outline.size() > start) {
            const QPointF p0 = outline.last(), p1 = QPointF(e), p2 = QPointF(path.elementAt(i + 1)),
                          p3 = QPointF(path.elementAt(i + 2));
            i += 2;
            // Pieces of about two device pixels along the curve: the chord then lies within a hundredth of a
            // pixel of an arc of the pie's sizes, far below what an edge pixel's coverage rounds to.
            const double length = (QLineF(p0, p1).length() + QLineF(p1, p2).length() + QLineF(p2, p3).length()) * scale;
            // Bounded before it is made a whole number: a far or broken point gives a huge or undefined length.
            const double want = std::ceil(length / 2);
            const int pieces = want >= 4096 ? 4096 : want >= 1 ? int(want) : 1;
            for (int k = 1; k <= pieces; ++k) {
                const double t = double(k) / pieces, u = 1 - t;
                outline.append(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3);
            }
        }
    }
    close();
    return outline;
}

void ChartBoundedPieDrawHelper::draw(QPainter *p)
{
    const QPainterPath path
            = vln_chartSlicePath(slice.center, slice.rx, slice.ry, slice.hole, slice.start, slice.sweep);
    const QPen pen(QBrush(color, Qt::SolidPattern), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    if (vln_chartThinPath(p, path, pen))
        return;
    // A whole turn's outline reaches across every row of the pie: there the painter's stroke is the faster.
    const bool fullTurn = std::fabs(std::fabs(slice.sweep) - 360.0) <= 1e-5;
    if (!fullTurn && vln_chartEngineStroke(p, path, pen))
        return;
    // An empty outline, as a slice of no sweep has, strokes to nothing.
    if (!path.isEmpty())
        vln_chartFlushFills();
    const QPen saved = p->pen();
    p->strokePath(path, pen);
    p->setPen(saved);
}

// Slices of at most this sweep (degrees) are filled from their pixels' coverage.
constexpr double kNarrowSlice = 30;

void ChartGradientPieDrawHelper::draw(QPainter *p)
{
    const QPainterPath path
            = vln_chartSlicePath(slice.center, slice.rx, slice.ry, slice.hole, slice.start, slice.sweep);
    const double radius = qMax(rect.width(), rect.height());
    if (path.isEmpty() || !(radius > 0))
        return;
    QRadialGradient gradient(slice.center, radius, slice.center);
    gradient.setColorAt(0, color1);
    gradient.setColorAt(1, color2);
    // A narrow slice runs long and thin: the painter's own fill of it costs as if it filled its whole box. Its
    // outline cut fine and filled from each pixel's coverage gives the same pixels up to a step at the rim.
    // A wide slice's box is about its area: the painter's fill is kept there, curves and all.
    PenBrushGuard guard(p);
    p->setPen(Qt::NoPen);
    bool filled = false;
    if (std::fabs(slice.sweep) <= kNarrowSlice) {
        const QPolygonF outline = vln_chartFinePolygon(path, p->deviceTransform());
        filled = vln_chartFillCoverage(
                p, outline.constData(), int(outline.size()), path.fillRule(), gradient, ChartCoverageTake::Always);
    }
    if (!filled) {
        vln_chartFlushFills();
        p->fillPath(path, gradient);
    }
}

static ChartPieDrawHelper sliceOf(
        const QPointF &center, double rx, double ry, double start, double sweep, double depth, int holePercent)
{
    ChartPieDrawHelper slice;
    slice.center = center;
    slice.rx = rx;
    slice.ry = ry;
    slice.start = start;
    slice.sweep = sweep;
    slice.depth = depth;
    slice.hole = holePercent / 100.0;
    return slice;
}

void ChartPainter::drawBoundedPie(QPainter *p, const QPointF &center, double rx, double ry, double start, double sweep,
        double depth, int holePercent, const QColor &color, int width)
{
    ChartBoundedPieDrawHelper helper;
    helper.slice = sliceOf(center, rx, ry, start, sweep, depth, holePercent);
    helper.color = color;
    helper.width = width;
    helper.draw(p);
}

template<typename Helper>
static void fillGradientSlice(
        QPainter *p, const ChartPieDrawHelper &slice, const QRectF &rect, const QColor &color1, const QColor &color2)
{
    Helper helper;
    helper.slice = slice;
    helper.rect = rect;
    helper.color1 = color1;
    helper.color2 = color2;
    helper.draw(p);
}

void ChartPainter::fillGradientPie(QPainter *p, const QPointF &center, double rx, double ry, double start, double sweep,
        double depth, int holePercent, const QRectF &rect, const QColor &color1, const QColor &color2)
{
    fillGradientSlice<ChartGradientPieDrawHelper>(
            p, sliceOf(center, rx, ry, start, sweep, depth, holePercent), rect, color1, color2);
}

void ChartPainter::fillGradientTorus(QPainter *p, const QPointF &center, double rx, double ry, double start,
        double sweep, double depth, int holePercent, const QRectF &rect, const QColor &color1, const QColor &color2)
{
    fillGradientSlice<ChartGradientTorusDrawHelper>(
            p, sliceOf(center, rx, ry, start, sweep, depth, holePercent), rect, color1, color2);
}

void ChartPainter::appendContourToPath(QPainterPath &path, ChartGeometry *geometry)
{
    auto *contour = dynamic_cast<ChartContour *>(geometry);
    if (!contour)
        return;
    path.moveTo(contour->startPoint);
    for (ChartGeometry *segment : std::as_const(contour->segments)) {
        if (auto *line = dynamic_cast<ChartLineSegment *>(segment)) {
            path.lineTo(line->endPoint);
        } else if (auto *arc = dynamic_cast<ChartArcSegment *>(segment)) {
            const QPointF current = path.currentPosition();
            vln_chartPathArcTo(path, arc->rx, arc->ry, arc->rotation, arc->largeArc, arc->sweep, arc->endPoint.x(),
                    arc->endPoint.y(), current.x(), current.y());
        }
    }
    if (contour->closed)
        path.closeSubpath();
}

void ChartPainter::strokeContour(QPainter *p, ChartGeometry *geometry, const QColor &color, double width)
{
    QPainterPath path;
    appendContourToPath(path, geometry);
    vln_chartStrokeContourPath(p, path, color, width);
}

void vln_chartStrokeContourPath(QPainter *p, const QPainterPath &path, const QColor &color, double width)
{
    const QPen pen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    if (p->brush().style() == Qt::NoBrush && (vln_chartThinPath(p, path, pen) || vln_chartEngineStroke(p, path, pen)))
        return;
    vln_chartFlushFills();
    const QPen saved = p->pen();
    p->setPen(pen);
    p->drawPath(path);
    p->setPen(saved);
}

void ChartPainter::fillContour(QPainter *p, ChartGeometry *geometry, const QBrush &brush)
{
    QPainterPath path;
    appendContourToPath(path, geometry);
    vln_chartFillContourPath(p, path, brush);
}

// A long thin outline, as a face of a narrow 3D slice, filled from its pixels' coverage (see fillGradientPie);
// any other by the painter.
static void fillContourOutline(QPainter *p, const QPainterPath &path, const QBrush &brush, bool anySize)
{
    const QRectF box = p->deviceTransform().mapRect(path.controlPointRect());
    if (anySize || box.width() * box.height() >= 2048) {
        const QPolygonF outline = vln_chartFinePolygon(path, p->deviceTransform());
        PenBrushGuard guard(p);
        p->setPen(Qt::NoPen);
        if (vln_chartFillCoverage(p, outline.constData(), int(outline.size()), path.fillRule(), brush,
                    anySize ? ChartCoverageTake::Always : ChartCoverageTake::Thin))
            return;
    }
    vln_chartFlushFills();
    p->fillPath(path, brush);
}

void vln_chartFillContourPath(QPainter *p, const QPainterPath &path, const QBrush &brush, bool anySize)
{
    if (brush.style() == Qt::LinearGradientPattern && brush.gradient()) {
        const QRectF r = path.controlPointRect();
        QLinearGradient gradient(QPointF(r.x(), r.y() + r.height()), QPointF(r.x() + r.width(), r.y() + r.height()));
        gradient.setStops(brush.gradient()->stops());
        if (r.width() > 0)
            fillContourOutline(p, path, gradient, anySize);
        else
            fillContourOutline(p, path, brush.gradient()->stops().value(0).second, anySize);
        return;
    }
    fillContourOutline(p, path, brush, anySize);
}

void ChartPainter::drawArc(QPainter *p, const QPointF &start, const QPointF &end, double rx, double ry, bool sweep,
        bool largeArc, const QBrush &brush, double width)
{
    QPainterPath path(start);
    vln_chartPathArcTo(path, rx, ry, 0, largeArc, sweep, end.x(), end.y(), start.x(), start.y());
    const QPen pen(brush, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    if (vln_chartThinPath(p, path, pen))
        return;
    vln_chartFlushFills();
    PenBrushGuard guard(p);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    p->drawPath(path);
}

VORLIN_END_NAMESPACE
