/*
 * Paints a design tree through QPainter. paint() refreshes an object's paint information, then
 * dispatches on its type; most types first try drawEffects() and fall back to drawObject().
 * Containers return to paint() through drawChildren(), which culls each child and converts the
 * region into the child's coordinates. A shadow is made by drawing the object offscreen, tinting
 * its alpha and blurring it, and is then cached in the paint information. The blur runs box
 * filters over rows and column bands on the global thread pool. Opacity, composition and clip
 * changes stay on the painter, so whoever draws an object has to save and restore around it.
 */
#include "StyleObjectPainter_p.h"

#include <QtConcurrent/QtConcurrentMap>
#include <QtCore/QThreadPool>
#include <QtGui/QPainter>

#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "StyleAnimationEngine_p.h"
#include "StyleComponent_p.h"
#include "StyleObjectTree_p.h"
#include "StylePaintInfo_p.h"
#include "StyleShapes_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

namespace {

StyleObject *mutableObject(const StyleObject *object)
{
    return const_cast<StyleObject *>(object);
}

// The paint information classes that carry fill, stroke and the shadow cache.
StyleAppearancePaintInfo *appearanceInfo(StyleObjectPaintInfo *info, int type)
{
    if (!info)
        return nullptr;
    // The type must be that of the object owning the information, as the cast is unchecked.
    // Components (7) are left out; drawComponent() casts theirs to a class of its own.
    switch (type) {
    case 4:
    case 6:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
        return static_cast<StyleAppearancePaintInfo *>(info);
    default:
        return nullptr;
    }
}

QPainter::CompositionMode compositionMode(int c)
{
    switch (c) {
    case 2:
        return QPainter::CompositionMode_Plus;
    case 3:
        return QPainter::CompositionMode_Multiply;
    case 4:
        return QPainter::CompositionMode_Screen;
    case 5:
        return QPainter::CompositionMode_Overlay;
    case 6:
        return QPainter::CompositionMode_Darken;
    case 7:
        return QPainter::CompositionMode_Lighten;
    case 8:
        return QPainter::CompositionMode_ColorDodge;
    case 9:
        return QPainter::CompositionMode_ColorBurn;
    case 10:
        return QPainter::CompositionMode_HardLight;
    case 11:
        return QPainter::CompositionMode_SoftLight;
    case 12:
        return QPainter::CompositionMode_Difference;
    case 13:
        return QPainter::CompositionMode_Exclusion;
    case 14:
    case 15:
    case 16:
    case 17:
        return QPainter::CompositionMode_Plus;
    default:
        // Any number without a case, 1 included, paints as ordinary source-over.
        return QPainter::CompositionMode_SourceOver;
    }
}

const QList<StyleObject *> *childListOf(StyleObject *object)
{
    // Hands out the address of the live list, not a copy, so it must not be kept across changes to
    // the children. Components give null here; drawComponent() picks their states itself.
    if (StyleShapeContainer *c = asStyleShapeContainer(object))
        return &c->children();
    if (StyleObjectContainer *c = asStyleObjectContainer(object))
        return &c->children();
    return nullptr;
}

inline void sumPixel(quint32 p, int sign, int &a, int &r, int &g, int &b)
{
    // A sign of 1 lets a pixel enter the window and -1 lets it leave, so one function serves both
    // edges.
    b += sign * int(p & 0xff);
    g += sign * int((p >> 8) & 0xff);
    r += sign * int((p >> 16) & 0xff);
    a += sign * int((p >> 24) & 0xff);
}

inline quint32 channel(int sum, int n, int shift)
{
    // Integer division drops the fraction: a sum of 700 over 3 pixels gives 233.
    const int q = sum / n;
    return q < 0 ? 0u : (quint32(q) & 0xffu) << shift;
}

// One line of the filter; `step` is the distance of two neighbouring pixels of the line.
void boxFilterLine(const quint32 *source, quint32 *target, int length, int k, int n, int step)
{
    int a = 0, r = 0, g = 0, b = 0;
    // Pixels outside the line add nothing while the divisor stays n, so the picture fades towards
    // transparent at its edges.
    for (int i = -k; i <= k; ++i) {
        if (i >= 0 && i < length)
            sumPixel(source[i * step], 1, a, r, g, b);
    }
    // The sum slides along, so the cost per pixel does not grow with k. For the values 30, 60, 90
    // with k = 1 and n = 3 the sums are 90, 180, 150 and the results 30, 60, 50. Source and target
    // must be different buffers: a leaving pixel is read after its place in the target was
    // written.
    for (int i = 0; i < length; ++i) {
        target[i * step] = channel(b, n, 0) | channel(g, n, 8) | channel(r, n, 16) | channel(a, n, 24);
        const int enter = i + k + 1;
        const int leave = i - k;
        if (enter < length)
            sumPixel(source[enter * step], 1, a, r, g, b);
        if (leave >= 0)
            sumPixel(source[leave * step], -1, a, r, g, b);
    }
}

// A blur value that is safe to round and truncate: not a number becomes 0,
// anything beyond the image cap is held at the cap (the shadow is then skipped).
double boundedShadowValue(double v, double low)
{
    // Minus infinity lands on low, which is 0 for a radius and one past the cap on the negative
    // side for an offset. Plus infinity lands one past the cap.
    if (!std::isfinite(v))
        return v > 0 ? MaxShadowImageSide + 1.0 : (std::isnan(v) ? 0.0 : low);
    return qBound(low, v, MaxShadowImageSide + 1.0);
}

} // namespace

void boxFilterRow(const quint32 *source, quint32 *target, int row, int width, int k, int n)
{
    // Widened before multiplying, so the offset of a late row in a large image does not overflow
    // int.
    const qsizetype offset = qsizetype(row) * width;
    boxFilterLine(source + offset, target + offset, width, k, n, 1);
}

void boxFilterColumn(const quint32 *source, quint32 *target, int column, int height, int k, int n, int stride)
{
    // Neighbours in a column lie one stride apart, which is all that distinguishes this from a
    // row.
    boxFilterLine(source + column, target + column, height, k, n, stride);
}

void boxFilterColumns(const quint32 *source, quint32 *target, int first, int count, int height, int k, int n, int stride)
{
    // The sums of boxFilterColumn for each column of the band, kept side by side and moved on row by row.
    std::vector<int> sums(size_t(count) * 4, 0);
    const auto add = [&](int row, int sign) {
        const quint32 *line = source + qsizetype(row) * stride + first;
        for (int c = 0; c < count; ++c) {
            int *sum = &sums[size_t(c) * 4];
            sumPixel(line[c], sign, sum[0], sum[1], sum[2], sum[3]);
        }
    };
    // Rows above the first do not exist, so the first window holds just rows 0 to k.
    for (int i = 0; i <= k && i < height; ++i)
        add(i, 1);
    for (int i = 0; i < height; ++i) {
        quint32 *line = target + qsizetype(i) * stride + first;
        for (int c = 0; c < count; ++c) {
            const int *sum = &sums[size_t(c) * 4];
            // The sums are stored as alpha, red, green, blue, the reverse of the bit order, hence
            // index 3 for the lowest byte.
            line[c] = channel(sum[3], n, 0) | channel(sum[2], n, 8) | channel(sum[1], n, 16) | channel(sum[0], n, 24);
        }
        const int enter = i + k + 1;
        const int leave = i - k;
        if (enter < height)
            add(enter, 1);
        if (leave >= 0)
            add(leave, -1);
    }
}

namespace {

// The widest window whose channel sums fit 16-bit lanes, one pixel more counted while the window moves on.
constexpr int MaxLaneWindow = 255;

// The four premultiplied channels in 16-bit lanes of one sum: a window adds up without carrying into the
// next channel, and a table of quotients stands in for the four divisions of each pixel.
Q_ALWAYS_INLINE quint64 lanes(quint32 p)
{
    // Spreads the bytes out: 0x80402010 becomes 0x0080004000200010.
    const quint64 v = p;
    return (v & 0xffu) | ((v & 0xff00u) << 8) | ((v & 0xff0000u) << 16) | ((v & 0xff000000u) << 24);
}

Q_ALWAYS_INLINE quint32 averaged(quint64 sum, const quint8 *quotient)
{
    // Every lane must hold at most 255 * n, the last index of the table. The top lane needs no
    // mask because the shift leaves nothing above it.
    return quint32(quotient[sum & 0xffffu]) | (quint32(quotient[(sum >> 16) & 0xffffu]) << 8)
            | (quint32(quotient[(sum >> 32) & 0xffffu]) << 16) | (quint32(quotient[sum >> 48]) << 24);
}

// boxFilterLine with the channels in lanes.
void laneFilterLine(const quint32 *source, quint32 *target, int length, int k, int step, const quint8 *quotient)
{
    quint64 sum = 0;
    for (int i = 0; i <= k && i < length; ++i)
        sum += lanes(source[i * step]);
    for (int i = 0; i < length; ++i) {
        target[i * step] = averaged(sum, quotient);
        const int enter = i + k + 1;
        const int leave = i - k;
        if (enter < length)
            sum += lanes(source[enter * step]);
        // Taking a pixel out cannot borrow from the next lane, since each lane still contains the
        // value that is subtracted.
        if (leave >= 0)
            sum -= lanes(source[leave * step]);
    }
}

// boxFilterColumns with the channels in lanes.
void laneFilterColumns(
        const quint32 *source, quint32 *target, int first, int count, int height, int k, int stride, const quint8 *quotient)
{
    // A fixed array on the stack, so count must not exceed ColumnBand; blurImage() ensures this by
    // cutting the width into bands.
    std::array<quint64, ColumnBand> store{};
    quint64 *sums = store.data();
    for (int i = 0; i <= k && i < height; ++i) {
        const quint32 *line = source + qsizetype(i) * stride + first;
        for (int c = 0; c < count; ++c)
            sums[c] += lanes(line[c]);
    }
    // Each row is written from sums that still include the leaving row; only afterwards does the
    // window move on. Working across the band row by row keeps the memory reads sequential.
    for (int i = 0; i < height; ++i) {
        quint32 *line = target + qsizetype(i) * stride + first;
        for (int c = 0; c < count; ++c)
            line[c] = averaged(sums[c], quotient);
        const int enter = i + k + 1;
        const int leave = i - k;
        if (enter < height) {
            const quint32 *coming = source + qsizetype(enter) * stride + first;
            for (int c = 0; c < count; ++c)
                sums[c] += lanes(coming[c]);
        }
        if (leave >= 0) {
            const quint32 *gone = source + qsizetype(leave) * stride + first;
            for (int c = 0; c < count; ++c)
                sums[c] -= lanes(gone[c]);
        }
    }
}

} // namespace

// Blurs in place with a window of 2k + 1 pixels. A null image or a k below 1 is left as it is, and
// another format is converted first, because averaging is only right on premultiplied colours:
// otherwise the hidden colour of transparent pixels would bleed into their neighbours.
void blurImage(QImage &image, int k)
{
    if (image.isNull() || k < 1)
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    const int n = 2 * k + 1;
    std::vector<quint32> scratch(size_t(width) * size_t(height), 0u);
    std::vector<int> rows(static_cast<size_t>(height));
    std::iota(rows.begin(), rows.end(), 0);
    // Columns go in bands, each band to one thread: neighbouring columns share cache lines, and a
    // column apiece had the threads write into each other's lines at every pixel.
    std::vector<int> bands(static_cast<size_t>((width + ColumnBand - 1) / ColumnBand));
    // The band count is rounded up, so the last band may be narrower than the others; the qMin()
    // in the calls below gives its real width.
    std::iota(bands.begin(), bands.end(), 0);
    // Rows of a QImage are 4-byte aligned, so a 32-bit image has no padding.
    quint32 *pixels = reinterpret_cast<quint32 *>(image.bits());
    // Plain pointers are taken once, before any thread starts. QImage::bits() may detach the
    // image, so it must not be called from inside the jobs.
    quint32 *buffer = scratch.data();
    QThreadPool *pool = QThreadPool::globalInstance();
    // A window of 255 opaque pixels sums to 65025, and with the entering pixel added before the
    // leaving one is taken out to 65280, still below 65536. That covers k up to 127; wider windows
    // use the int sums further down.
    if (n <= MaxLaneWindow) {
        // Every sum a window gives, divided by n once for all pixels.
        std::vector<quint8> quotients(size_t(255 * n + 1));
        // For n = 3 the table has 766 entries, and the last, 765, gives 255. It truncates just as
        // the division in channel() does, so both paths give the same pixels.
        for (size_t sum = 0; sum < quotients.size(); ++sum)
            quotients[sum] = quint8(sum / size_t(n));
        const quint8 *quotient = quotients.data();
        // Three box passes come close to a Gaussian. Each one filters rows from the image into the
        // scratch buffer and columns back again, so the result ends up in the image. blockingMap()
        // waits for all rows before the columns start, which they need because a column reads
        // across many rows.
        for (int pass = 0; pass < 3; ++pass) {
            QtConcurrent::blockingMap(pool, rows, [=](int row) {
                const qsizetype offset = qsizetype(row) * width;
                laneFilterLine(pixels + offset, buffer + offset, width, k, 1, quotient);
            });
            QtConcurrent::blockingMap(pool, bands, [=](int band) {
                const int first = band * ColumnBand;
                laneFilterColumns(buffer, pixels, first, qMin(ColumnBand, width - first), height, k, width, quotient);
            });
        }
        return;
    }
    for (int pass = 0; pass < 3; ++pass) {
        QtConcurrent::blockingMap(pool, rows, [=](int row) { boxFilterRow(pixels, buffer, row, width, k, n); });
        QtConcurrent::blockingMap(pool, bands, [=](int band) {
            const int first = band * ColumnBand;
            boxFilterColumns(buffer, pixels, first, qMin(ColumnBand, width - first), height, k, n, width);
        });
    }
}

StyleObjectPainter::StyleObjectPainter(StyleObjectTree *tree) : m_tree(tree) { }

StyleObjectPainter::~StyleObjectPainter() { }

// The region is in the object's own coordinates. The object's transform is not applied here;
// drawChildren() does that before calling.
void StyleObjectPainter::paint(QPainter *painter, const StyleObject *object, const QRegion &region)
{
    if (!painter || !object)
        return;
    // Must come before the dispatch, since the drawing methods read the paint information without
    // refreshing it.
    StyleShape::updatePaintInfo(object, PaintGeometry | PaintBrushAndPen | PaintPaths);
    switch (object->type()) {
    case 1:
        // The root paints the artboards list held by the tree; without a tree nothing is drawn.
        if (m_tree) {
            if (const QList<StyleObject *> *list = childListOf(m_tree->artboards()))
                drawChildren(painter, *list, region);
        }
        break;
    case 3:
        if (const QList<StyleObject *> *list = childListOf(mutableObject(object)))
            drawChildren(painter, *list, region);
        break;
    case 7:
        drawComponent(painter, object, region);
        break;
    default:
        // A true result means the object was already drawn on top of its shadow, so drawing it
        // again would double it.
        if (!drawEffects(painter, object, region))
            drawObject(painter, object, region);
        break;
    }
}

// Draws the object without its effects. buildShadow() depends on that: going through paint() there
// would ask for the shadow again while it is being built.
void StyleObjectPainter::drawObject(QPainter *painter, const StyleObject *object, const QRegion &region)
{
    switch (object->type()) {
    case 4:
        drawLink(painter, object, region);
        break;
    case 6:
        drawState(painter, object, region);
        break;
    case 8:
        drawArtboard(painter, object, region);
        break;
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 16:
        drawShape(painter, object, region);
        break;
    case 15:
        drawGroup(painter, object, region);
        break;
    case 17:
        drawGrid(painter, object, region);
        break;
    case 18:
        drawMask(painter, object, region);
        break;
    default:
        break;
    }
}

void StyleObjectPainter::applyOpacityAndComposition(QPainter *painter, const IStyleShapeAppearance *appearance)
{
    if (!appearance)
        return;
    // Multiplies with what the parents have set, so a child at 0.5 in a group at 0.5 ends at 0.25.
    // A composition of 0 keeps the current mode, whereas any other number replaces it.
    painter->setOpacity(painter->opacity() * appearance->opacity());
    const int c = appearance->composition();
    if (c != 0)
        painter->setCompositionMode(compositionMode(c));
}

void StyleObjectPainter::drawChildren(
        QPainter *painter, const QList<StyleObject *> &children, const QRegion &region, int from)
{
    // Runs from the last child to the first, so index 0 is painted over the others. Entries before
    // from are not painted.
    for (qsizetype i = children.size() - 1; i >= qMax(from, 0); --i) {
        StyleObject *child = children.at(i);
        // The components list holds definitions, which appear only through whatever refers to
        // them.
        if (!child || child->type() == 2)
            continue;
        StyleShape *shape = asStyleShape(child);
        if (shape && !shape->isVisible())
            continue;
        // Content may reach beyond the frame and the frame beyond the content, so both count when
        // deciding whether the child is in view.
        const QRectF area = StyleShape::boundingRectOf(child).united(StyleShape::frameRectOf(child));
        const QTransform transform = shape ? shape->localTransform(true) : QTransform();
        // Child area and region are compared in the parent's coordinates; a child that misses the
        // region is skipped before any painter state is saved.
        QRegion local = region.intersected(deviceAlignedRect(transform.mapRect(area)));
        if (local.isEmpty())
            continue;
        bool invertible = false;
        const QTransform inverse = transform.inverted(&invertible);
        if (invertible)
            local = inverse.map(local);
        else
            local.translate(-int(transform.dx()), -int(transform.dy()));
        if (local.isEmpty())
            continue;
        // Keeps the child's transform, opacity, composition and clip away from the next sibling.
        painter->save();
        painter->setTransform(transform, true);
        paint(painter, child, local);
        painter->restore();
    }
}

// Returns true only if it saved the painter, and the caller must then restore it once. The padding
// shift without clipping stays until an outer restore.
bool StyleObjectPainter::beginFrame(QPainter *painter, StyleObject *object, QRegion &region)
{
    const IStyleFrame *frame = asFrame(object);
    if (!frame)
        return false;
    const bool clipped = frame->clipping();
    if (clipped) {
        painter->save();
        // Set before the padding shift, so the clip follows the frame and not the padded content.
        painter->setClipRect(StyleShape::frameRectOf(object), Qt::IntersectClip);
    }
    const QMarginsF p = frame->paddings();
    if (p.left() != 0 || p.top() != 0 || p.right() != 0 || p.bottom() != 0) {
        painter->translate(p.left(), p.top());
        // The region moves against the painter: with a left padding of 10, x = 15 in the frame is
        // x = 5 for the children.
        region.translate(-int(p.left()), -int(p.top()));
    }
    return clipped;
}

void StyleObjectPainter::drawState(QPainter *painter, const StyleObject *object, const QRegion &region)
{
    drawGroup(painter, object, region);
}

void StyleObjectPainter::drawGroup(QPainter *painter, const StyleObject *object, const QRegion &region)
{
    StyleObject *o = mutableObject(object);
    applyOpacityAndComposition(painter, asAppearance(o));
    // The object's own fill comes first and uses the unshifted region; the children follow on top
    // with the padded one.
    if (StyleObjectPaintInfo *info = o->paintInfo())
        info->paint(painter, region);
    QRegion inner = region;
    const bool clipped = beginFrame(painter, o, inner);
    if (const QList<StyleObject *> *list = childListOf(o))
        drawChildren(painter, *list, inner);
    if (clipped)
        painter->restore();
}

void StyleObjectPainter::drawArtboard(QPainter *painter, const StyleObject *object, const QRegion &region)
{
    StyleObject *o = mutableObject(object);
    if (StyleObjectPaintInfo *info = o->paintInfo())
        info->paint(painter, region);
    if (const QList<StyleObject *> *list = childListOf(o))
        drawChildren(painter, *list, region);
}

void StyleObjectPainter::drawGrid(QPainter *painter, const StyleObject *object, const QRegion &region)
{
    StyleObject *o = mutableObject(object);
    StyleGrid *grid = asStyleGrid(o);
    if (!grid)
        return;
    applyOpacityAndComposition(painter, grid);
    if (StyleObjectPaintInfo *info = o->paintInfo())
        info->paint(painter, region);
    QRegion inner = region;
    const bool clipped = beginFrame(painter, o, inner);
    const QRectF cell = grid->cell();
    const int rows = grid->rows();
    const int columns = grid->columns();
    // Only the cells that meet the region: a grid may repeat far beyond what is shown.
    const QRect bounds = inner.boundingRect();
    const auto visible = [](int count, double step, double first, double size, int from, int to, int *lo, int *hi) {
        *lo = 0;
        *hi = -1;
        // Leaves the empty range 0 to -1, so the loops below do nothing. Written as a negated
        // comparison, the test also rejects a step that is not a number.
        if (count <= 0 || !(step > 0) || from > to)
            return;
        // Worked in double and clamped before the conversion, so huge distances cannot overflow
        // int. With step 10, first 0, size 8 and a region from 25 to 44 this gives 1 to 5, one
        // cell too many at each end; the region test in the loop drops those.
        const double a = std::floor((from - (first + size)) / step);
        const double b = std::ceil((to + 1 - first) / step);
        *lo = int(qBound(0.0, a, double(count - 1)));
        *hi = int(qBound(-1.0, b, double(count - 1)));
    };
    int r0, r1, c0, c1;
    visible(rows, cell.height() + grid->paddingY(), cell.top(), cell.height(), bounds.top(), bounds.bottom(), &r0, &r1);
    visible(columns, cell.width() + grid->paddingX(), cell.left(), cell.width(), bounds.left(), bounds.right(), &c0,
            &c1);
    // Cells far below a pixel could still be countless within the region: a bounded number is drawn.
    constexpr int maximumPaintedCells = 1 << 18;
    // At most 4096 columns are kept, and at that width 262144 / 4096 = 64 rows. The qMax() avoids
    // dividing by zero when the column range is empty.
    c1 = qMin(c1, c0 + 4095);
    r1 = qMin(r1, r0 + maximumPaintedCells / qMax(1, c1 - c0 + 1) - 1);
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const QPointF offset((cell.width() + grid->paddingX()) * c, (cell.height() + grid->paddingY()) * r);
            // The same children are drawn for each cell, so the part of the region inside the cell
            // is shifted back to where the first cell's coordinates expect it.
            QRegion cellRegion = inner.intersected(deviceRect(cell.translated(offset)));
            cellRegion.translate(-offset.toPoint());
            if (cellRegion.isEmpty())
                continue;
            painter->save();
            painter->translate(offset);
            drawChildren(painter, grid->children(), cellRegion);
            painter->restore();
        }
    }
    if (clipped)
        painter->restore();
}

void StyleObjectPainter::drawMask(QPainter *painter, const StyleObject *object, const QRegion &region)
{
    StyleObject *o = mutableObject(object);
    StyleMask *mask = asStyleMask(o);
    if (!mask)
        return;
    applyOpacityAndComposition(painter, mask);
    QRegion inner = region;
    // The mask's own clip always needs a saved state, clipping frame or not.
    painter->save();
    const bool clipped = beginFrame(painter, o, inner);
    if (auto *info = appearanceInfo(o->paintInfo(), o->type()))
        painter->setClipPath(info->fillPath, Qt::IntersectClip);
    // The first clipCount() children are not painted. The bounds keep a count outside the list
    // from going past either end; a count equal to the size paints nothing.
    drawChildren(painter, mask->children(), inner, qBound(0, mask->clipCount(), int(mask->children().size())));
    // Undoes the state saved in beginFrame(); the one after it undoes the state saved in this
    // method. Both are needed when the frame clips.
    if (clipped)
        painter->restore();
    painter->restore();
}

void StyleObjectPainter::drawLink(QPainter *painter, const StyleObject *object, const QRegion &region)
{
    StyleObjectLink *link = asStyleObjectLink(mutableObject(object));
    if (!link)
        return;
    applyOpacityAndComposition(painter, link);
    StyleShape *target = link->target();
    if (!target)
        return;
    // For a container target the link paints children of its own. Any other target is painted
    // directly, at the link's position, because paint() does not apply the target's transform.
    if (asObjectContainer(target))
        drawChildren(painter, link->children(), region);
    else
        paint(painter, target, region);
}

void StyleObjectPainter::drawShape(QPainter *painter, const StyleObject *object, const QRegion &region)
{
    StyleObject *o = mutableObject(object);
    applyOpacityAndComposition(painter, asAppearance(o));
    if (StyleObjectPaintInfo *info = o->paintInfo())
        info->paint(painter, region);
}

void StyleObjectPainter::drawComponent(QPainter *painter, const StyleObject *object, const QRegion &region)
{
    StyleComponent *component = asStyleComponent(mutableObject(object));
    if (!component)
        return;
    // Null if no paint information can be had; nothing is drawn then.
    auto *info = static_cast<StyleComponentPaintInfo *>(StyleShape::ensurePaintInfo(component));
    if (!info)
        return;
    info->paint(painter, region);
    StyleComponentState *current = component->currentState();
    if (const StateAnimation *animation = info->animation) {
        const double p = animation->progress();
        // The index may no longer match a state, so it is checked before use.
        const int q = animation->previousState;
        painter->save();
        if (q >= 0 && q < component->stateCount()) {
            // The old state fades slowly at first while the new one rises evenly: at p = 0.5 they
            // stand at 0.75 and 0.5.
            painter->setOpacity(1.0 - p * p);
            paint(painter, component->stateAt(q), region);
        }
        if (current) {
            painter->setOpacity(p);
            paint(painter, current, region);
        }
        painter->restore();
    } else if (current) {
        paint(painter, current, region);
    }
    info->paintedState = component->currentStateIndex();
}

void StyleObjectPainter::drawObjectList(QPainter *painter, const StyleObject *container, const QRegion &region)
{
    if (const QList<StyleObject *> *list = childListOf(mutableObject(container)))
        drawChildren(painter, *list, region);
}

// Only the first effect is used. True means that the object has been drawn too, false that the
// caller still has to draw it.
bool StyleObjectPainter::drawEffects(QPainter *painter, const StyleObject *object, const QRegion &region)
{
    StyleObject *o = mutableObject(object);
    const IStyleShapeAppearance *appearance = asAppearance(o);
    if (!appearance || appearance->effects().isEmpty())
        return false;
    const StyleShapeEffect *effect = appearance->effects().first();
    StyleAppearancePaintInfo *info = appearanceInfo(o->paintInfo(), o->type());
    if (!effect || !info)
        return false;
    const auto &shadow = static_cast<const StyleShapeShadow &>(*effect);
    // The shadow is built once and reused until the cached image is emptied. A refusal is not
    // remembered, so it is checked again at the next painting.
    if (info->shadowImage.isNull() && !buildShadow(painter, o, shadow, region)) {
        // Too large to blur: the object alone.
        painter->save();
        drawObject(painter, object, region);
        painter->restore();
        return true;
    }
    painter->save();
    // The target rectangle may have fractional edges, so the image is drawn with smooth scaling.
    // The hint is undone before the object itself is painted.
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(info->shadowRect, info->shadowImage);
    painter->restore();
    painter->save();
    drawObject(painter, object, region);
    painter->restore();
    return true;
}

// Fills the shadow cache of the object's paint information. Returns false, with the cache
// untouched, only when the image would exceed the cap.
bool StyleObjectPainter::buildShadow(
        QPainter *painter, StyleObject *object, const StyleShapeShadow &shadow, const QRegion &region)
{
    auto *info = appearanceInfo(object->paintInfo(), object->type());
    StyleShape *shape = asStyleShape(object);
    const QRectF rect = shape ? shape->paintRect() : StyleShape::frameRectOf(object);

    const int B = qMax(qRound(boundedShadowValue(shadow.blurRadius, 0.0)), 0);
    const int P = B >= 1 ? B : 0;
    const int ox = int(boundedShadowValue(shadow.offsetX, -MaxShadowImageSide - 1.0));
    const int oy = int(boundedShadowValue(shadow.offsetY, -MaxShadowImageSide - 1.0));
    // Room around the object for blur and offset. With a blur of 10 and an offset of 4 the left
    // side gets 6 and the right 14; the object then starts at 4 + 6 = 10, with 10 pixels free on
    // either side.
    const int left = qMax(P - ox, 0);
    const int top = qMax(P - oy, 0);
    const int right = qMax(P + ox, 0);
    const int bottom = qMax(P + oy, 0);
    const double w = std::isfinite(rect.width()) ? rect.width() : 0.0;
    const double h = std::isfinite(rect.height()) ? rect.height() : 0.0;
    // Tested before any image is allocated, and in double, so a huge object cannot overflow int.
    if (w + left + right > MaxShadowImageSide || h + top + bottom > MaxShadowImageSide)
        return false;

    QImage offscreen(qRound(w), qRound(h), QImage::Format_ARGB32_Premultiplied);
    // A size that rounds to 0 gives a null image; both images then stay null and the shadow is
    // empty.
    if (!offscreen.isNull()) {
        offscreen.setDevicePixelRatio(1);
        offscreen.fill(Qt::transparent);
        QPainter p(&offscreen);
        p.setRenderHints(painter->renderHints());
        // Brings the top left corner of the object to pixel 0, 0 of the image.
        p.translate(-rect.topLeft());
        drawObject(&p, object, region);
    }

    QImage image;
    if (!offscreen.isNull()) {
        image = QImage(offscreen.width() + left + right, offscreen.height() + top + bottom,
                QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents, and the loop below skips transparent pixels, so the
        // ground must be cleared.
        image.fill(0);
    }
    // Without blur and offset the image stays transparent, but it is not null and is therefore
    // still cached.
    if (!image.isNull() && (ox != 0 || oy != 0 || B != 0)) {
        const QColor color = createBrush(shadow.fill, rect.size(), m_tree).color();
        const int ca = color.alpha(), cr = color.red(), cg = color.green(), cb = color.blue();
        for (int y = 0; y < offscreen.height(); ++y) {
            const int ty = y + oy + top;
            if (ty < 0 || ty >= image.height())
                continue;
            const auto *src = reinterpret_cast<const quint32 *>(offscreen.constScanLine(y));
            auto *dst = reinterpret_cast<quint32 *>(image.scanLine(ty));
            for (int x = 0; x < offscreen.width(); ++x) {
                // Only the coverage of the object matters; its colours are replaced by the
                // shadow's.
                const int a = int(src[x] >> 24);
                const int tx = x + ox + left;
                if (a <= 0 || tx < 0 || tx >= image.width())
                    continue;
                // Coverage 200 with a shadow alpha of 128 gives 100. The colours are scaled by the
                // same number, so none exceeds the alpha, as the premultiplied format requires.
                const int A = a * ca / 255;
                dst[tx] = (quint32(A) << 24) | (quint32(cr * A / 255) << 16) | (quint32(cg * A / 255) << 8)
                        | quint32(cb * A / 255);
            }
        }
        // A radius of 10 gives k = 4. The lower limit of 1 means that a shadow with only an offset
        // is softened slightly as well.
        blurImage(image, qMax(int(B * 0.42), 1));
    }
    info->shadowImage = image;
    info->shadowRect = shadow.adjustRect(rect);
    return true;
}

// Gives the area an object covers with its first effect, in the coordinates of its parent. A state
// is measured through its component, and objects that are not shapes give an empty rectangle.
QRectF StyleObjectPainter::effectBounds(const StyleObject *shape)
{
    StyleObject *o = mutableObject(shape);
    if (StyleComponentState *state = asStyleComponentState(o))
        o = state->parent();
    StyleShape *s = asStyleShape(o);
    if (!s)
        return QRectF();
    if (StyleComponent *component = asStyleComponent(o)) {
        // Without a current state a component paints no state, so it reports no area.
        if (!component->currentState())
            return QRectF();
    }
    QRectF rect = s->paintRect();
    if (!s->effects().isEmpty() && s->effects().first())
        rect = s->effects().first()->adjustRect(rect);
    // Mapped last, because the effect extends the rectangle in the shape's own coordinates.
    return s->transformTo(s->parent()).mapRect(rect);
}

} // namespace dc
VORLIN_END_NAMESPACE
