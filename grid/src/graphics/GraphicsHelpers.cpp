/*
 * Supplies drawing helpers: a replaceable clock for effects, numbered paint passes, image blur,
 * and shortcuts for thin lines and for a clip that is owed rather than already set. The line and
 * clip shortcuts apply only where the result lands on whole pixels under a plain translation;
 * otherwise they return false or fall back to vln_payOwedClip. The pass number is per thread and
 * nests with the lifetime of GraphicPaintPass objects, while the clock and the paper switches are
 * plain globals. An owed clip is read and changed only by swapping it out through
 * vln_exchangeOwedClip and putting a record back.
 */
#include <atomic>
#include "graphics/GraphicsHelpers_p.h"
#include "style/drawing/StyleShapedText_p.h"

#include <QtCore/QLineF>
#include <QtCore/QRect>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>

#include <cmath>
#include <vector>

#ifndef VORLIN_NO_QT_PRIVATE
// Exported by QtWidgets but not declared in a public header.
QT_BEGIN_NAMESPACE
extern Q_WIDGETS_EXPORT void qt_blurImage(QPainter *p, QImage &blurImage, qreal radius, bool quality, bool alphaOnly,
                                          int transposed = 0);
QT_END_NAMESPACE
#endif

VORLIN_BEGIN_NAMESPACE

static QTime g_clock;

QTime vln_effectsClock() { return g_clock.isValid() ? g_clock : QTime::currentTime(); }

// A default QTime is invalid, so passing QTime() returns vln_effectsClock to the real time of day.
void vln_setEffectsClock(const QTime &time) { g_clock = time; }

namespace {
// Shared by all threads so that no two passes get the same number; relaxed order is enough because
// only uniqueness matters.
std::atomic<quint64> g_paintPasses{0};
thread_local quint64 t_paintPass = 0;
}

quint64 vln_graphicPaintPass() { return t_paintPass; }

// Remembers the enclosing pass, so a paint started inside another one gets its own number and the
// outer number comes back afterwards. Numbers start at 1, which leaves 0 to mean that this thread
// is in no pass.
GraphicPaintPass::GraphicPaintPass() : m_outer(t_paintPass), m_outerMetrics(vln_openMetricsPass())
{
    t_paintPass = g_paintPasses.fetch_add(1, std::memory_order_relaxed) + 1;
}

GraphicPaintPass::~GraphicPaintPass()
{
    t_paintPass = m_outer;
    vln_closeMetricsPass(m_outerMetrics);
}

// Running mean over 2r+1 samples, with the end samples repeated past the edges. With r = 1,
// {0,0,9,0,0} becomes {0,3,3,3,0}. The sum is updated by one sample in and one out, so the cost
// does not grow with r. Both vectors must have the same non-zero size; the result ends up in line.
static void boxPass(std::vector<int> &line, std::vector<int> &tmp, int r)
{
    const int n = int(line.size());
    const int window = 2 * r + 1;
    long long sum = 0;
    for (int i = -r; i <= r; ++i)
        sum += line[size_t(qBound(0, i, n - 1))];
    for (int i = 0; i < n; ++i) {
        tmp[size_t(i)] = int(sum / window);
        sum += line[size_t(qMin(i + r + 1, n - 1))] - line[size_t(qMax(i - r, 0))];
    }
    line.swap(tmp);
}

void vln_boxBlurImage(QImage &image, double radius, bool alphaOnly)
{
    // The negated comparison also rejects NaN; a radius of zero or less leaves the image
    // untouched, format included.
    if (image.isNull() || !(radius > 0) || !std::isfinite(radius))
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    // Three box passes of a third of the radius approximate a gaussian of that radius.
    const int r = qBound(1, int(std::lround(radius / 3.0)), qMax(1, qMax(w, h)));
    // Alpha-only mode filters just the top byte and keeps the colour bytes as they were.
    const int channels = alphaOnly ? 1 : 4;
    std::vector<int> line;
    std::vector<int> tmp;
    for (int c = 0; c < channels; ++c) {
        const int shift = alphaOnly ? 24 : c * 8;
        line.resize(size_t(w));
        tmp.resize(size_t(w));
        for (int y = 0; y < h; ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < w; ++x)
                line[size_t(x)] = int((row[x] >> shift) & 0xff);
            for (int pass = 0; pass < 3; ++pass)
                boxPass(line, tmp, r);
            for (int x = 0; x < w; ++x)
                row[x] = (row[x] & ~(0xffu << shift)) | (QRgb(line[size_t(x)]) << shift);
        }
        // The columns read what the row passes wrote, which makes the two one-dimensional blurs a
        // two-dimensional one.
        line.resize(size_t(h));
        tmp.resize(size_t(h));
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y)
                line[size_t(y)] = int((reinterpret_cast<const QRgb *>(image.constScanLine(y))[x] >> shift) & 0xff);
            for (int pass = 0; pass < 3; ++pass)
                boxPass(line, tmp, r);
            for (int y = 0; y < h; ++y) {
                QRgb &px = reinterpret_cast<QRgb *>(image.scanLine(y))[x];
                px = (px & ~(0xffu << shift)) | (QRgb(line[size_t(y)]) << shift);
            }
        }
    }
}

// When false, one or two lines on a PDF engine are filled one by one, as on any other device.
bool vln_gridPaperRowLinesTogether = true;

// Draws one-pixel horizontal or vertical lines as filled rectangles, cut to an optional rectangle.
// True means the lines are dealt with, even if the cut left nothing; false means nothing was drawn
// and the caller still has to draw them.
bool vln_fillThinLines(QPainter &painter, const QPen &pen, const QLineF *lines, int count, const QRect *cut)
{
    if (count <= 0 || !lines)
        return count == 0;
    const QBrush &brush = pen.brush();
    const QTransform device = painter.deviceTransform();
    const auto whole = [](qreal v) { return std::isfinite(v) && v == std::floor(v); };
    // Only under these conditions does a line cover exactly whole pixels in one opaque colour. A
    // scale, a fractional offset or antialiasing would spread it over partial pixels, and those
    // cases are refused.
    if (pen.style() != Qt::SolidLine || pen.capStyle() != Qt::SquareCap || pen.widthF() != 1.0
            || brush.style() != Qt::SolidPattern || brush.color().alpha() != 255 || !brush.transform().isIdentity()
            || painter.testRenderHint(QPainter::Antialiasing) || device.type() > QTransform::TxTranslate
            || !whole(device.dx()) || !whole(device.dy())
            || painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0)
        return false;
    // A pixel-centre coordinate, as a whole number of pixels, and the pixel it names.
    const auto centre = [&](qreal v) { return whole(v - 0.5) && std::abs(v) < (1 << 24); };
    // Every line is checked before the first is drawn, so a refusal never leaves a row half
    // painted.
    for (int i = 0; i < count; ++i) {
        const QLineF &l = lines[i];
        if (!centre(l.x1()) || !centre(l.y1()) || !centre(l.x2()) || !centre(l.y2()))
            return false;
        if ((l.x1() == l.x2()) == (l.y1() == l.y2()))
            return false; // a point, or a slanted line
    }
    QRect rects[2];
    const bool few = count <= 2;
    for (int i = 0; i < count; ++i) {
        const QLineF &l = lines[i];
        // A square cap reaches half a pixel past each end: the line covers its end pixels whole.
        const int x = int(std::floor(qMin(l.x1(), l.x2())));
        // From (2.5, 7.5) to (5.5, 7.5) this gives x 2, y 7, width 4, height 1: pixels 2 to 5 of
        // row 7.
        const int y = int(std::floor(qMin(l.y1(), l.y2())));
        const int w = int(std::abs(l.x2() - l.x1())) + 1;
        const int h = int(std::abs(l.y2() - l.y1())) + 1;
        const QRect line = cut ? QRect(x, y, w, h) & *cut : QRect(x, y, w, h);
        // The array has room for two, so longer runs are filled at once and only one or two lines
        // reach the code below.
        if (few)
            rects[i] = line;
        else if (!line.isEmpty())
            painter.fillRect(line, brush);
    }
    if (!few)
        return true;
    // On paper each fill sets the brush, draws and puts the brush back, and the engine writes the
    // state again for every one: a row's lines are laid under one state instead, each still a fill
    // of its own with no pen, as fillRect draws it. Moved by whole pixels they are laid unmoved,
    // the same rectangles on the page without a move block.
    const QPaintEngine *engine = painter.paintEngine();
    if (!vln_gridPaperRowLinesTogether || !engine || engine->isExtended() || engine->type() != QPaintEngine::Pdf) {
        for (int i = 0; i < count; ++i) {
            if (!rects[i].isEmpty())
                painter.fillRect(rects[i], brush);
        }
        return true;
    }
    // Cut away whole, nothing is drawn and nothing set.
    if (cut && rects[0].isEmpty() && (count < 2 || rects[1].isEmpty()))
        return true;
    const QPen oldPen = painter.pen();
    const QBrush oldBrush = painter.brush();
    const QTransform world = painter.worldTransform();
    // The shift may move into the rectangles only if it is the whole transform and is made of
    // whole numbers. With a world offset of (100, 40), a rectangle at (2, 7) is drawn at (102, 47)
    // under the identity.
    const bool unmoved = vln_gridPaperLinesUnmoved && world.type() == QTransform::TxTranslate
            && painter.combinedTransform() == world && whole(world.dx()) && whole(world.dy())
            && std::abs(world.dx()) < (1 << 24) && std::abs(world.dy()) < (1 << 24);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(brush.color()));
    if (unmoved)
        painter.setWorldTransform(QTransform());
    for (int i = 0; i < count; ++i) {
        if (!rects[i].isEmpty())
            painter.drawRect(unmoved ? rects[i].translated(int(world.dx()), int(world.dy())) : rects[i]);
    }
    if (unmoved)
        painter.setWorldTransform(world);
    painter.setBrush(oldBrush);
    painter.setPen(oldPen);
    return true;
}

bool vln_gridPaperOwedRows = true;

// Gives the owed clip in the painter's current coordinates, without paying it. False means that
// none is owed or that it cannot be expressed exactly as a whole-pixel rectangle here; clip is
// then left unwritten. A null clip makes this a plain test.
bool vln_gridOwedClipHere(const QPainter *painter, QRect *clip)
{
    if (!vln_clipOwed(painter))
        return false;
    // Read without taking it: the owed clip is this thread's.
    const VlnOwedClip owed = vln_exchangeOwedClip(VlnOwedClip());
    vln_exchangeOwedClip(owed);
    const QTransform now = painter->combinedTransform();
    const auto whole = [](qreal v) { return std::isfinite(v) && v == std::floor(v) && std::abs(v) < (1 << 24); };
    if (owed.world || now.type() > QTransform::TxTranslate || owed.transform.type() > QTransform::TxTranslate
            || !whole(now.dx()) || !whole(now.dy()))
        return false;
    // toAlignedRect grows outward to whole pixels, so equality with the original proves that the
    // edges were already whole.
    const QRect device = owed.device.toAlignedRect();
    if (QRectF(device) != owed.device)
        return false;
    // Undoes the painter's offset: a device rectangle at (110, 60) under a shift of (100, 50)
    // becomes one at (10, 10).
    if (clip)
        *clip = device.translated(-int(now.dx()), -int(now.dy()));
    return true;
}

void vln_gridPayOwedClipHere(QPainter *painter)
{
    if (!vln_clipOwed(painter))
        return;
    VlnOwedClip settled = vln_exchangeOwedClip(VlnOwedClip());
    vln_exchangeOwedClip(settled);
    QRect here;
    // A record that asks for a save, or a clip with no exact rectangle here, takes the general
    // route.
    if (settled.saveOnPay || !vln_gridOwedClipHere(painter, &here)) {
        vln_payOwedClip(painter, true);
        return;
    }
    // The same place on the page as the clip the node would have set, as a rectangle.
    vln_exchangeOwedClip(VlnOwedClip());
    // Runs while no clip is recorded as owed and before the new clip is set, so whatever it draws
    // still falls under the clip in force until now.
    vln_flushGatheredNearDevice(painter, settled.device);
    // The record goes back without its painter but with its other fields kept.
    settled.painter = nullptr;
    vln_exchangeOwedClip(settled);
    painter->setClipRect(here, Qt::ReplaceClip);
}

void vln_blurImage(const QImage &source, QImage &target, double radius, bool quality, bool alphaOnly)
{
    // NaN, infinite and negative radii all count as no blur; the fallback branch then draws the
    // source unblurred.
    if (!std::isfinite(radius) || radius < 0)
        radius = 0;
#ifndef VORLIN_NO_QT_PRIVATE
    // The blur takes a non-const image, so it gets a copy and the caller's source keeps its
    // pixels.
    QImage copy = source;
    QPainter painter(&target);
    qt_blurImage(&painter, copy, radius, quality, alphaOnly);
#else
    // Box blurring has a single quality level. The result is painted over what target already
    // holds, so the caller has to prepare its size and background.
    Q_UNUSED(quality);
    QImage copy = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    vln_boxBlurImage(copy, radius, alphaOnly);
    QPainter painter(&target);
    painter.drawImage(0, 0, copy);
#endif
}

VORLIN_END_NAMESPACE
