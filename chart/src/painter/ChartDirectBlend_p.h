#ifndef VORLIN_CHARTDIRECTBLEND_P_H
#define VORLIN_CHARTDIRECTBLEND_P_H

#include <VorlinGlobal/VorlinGlobal.h>

#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtGui/QRegion>
#include <cmath>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The engine's own measure of a transform's scale, as its pens take it.
Q_GUI_EXPORT extern bool qt_scaleForTransform(const QTransform &transform, qreal *scale);

VORLIN_BEGIN_NAMESPACE

// Runs what the fill queue open on this thread holds (see ChartFillQueue_p.h), before drawing some other way.
VORLIN_CHART_EXPORT void vln_chartFlushFills();

#if defined(__SSE2__)
// Per channel of four pixels, v * a / 255 rounded as the engine rounds it: (t + (t >> 8) + 0x80) >> 8 with
// t = v * a < 2^16, on the channels spread to 16 bits.
inline __m128i vln_chartByteMulWide(__m128i v, __m128i a)
{
    const __m128i t = _mm_mullo_epi16(v, a);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), _mm_set1_epi16(0x80)), 8);
}

// Four premultiplied pixels s blended over d as the engine blends them: s + d * (255 - alpha of s) / 255 per
// channel, which leaves d under s = 0 and gives s for an opaque s.
inline __m128i vln_chartSourceOverFour(__m128i s, __m128i d)
{
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i sLow = _mm_unpacklo_epi8(s, zero), sHigh = _mm_unpackhi_epi8(s, zero);
    const __m128i keepLow = _mm_sub_epi16(
            full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(sLow, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3)));
    const __m128i keepHigh = _mm_sub_epi16(
            full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(sHigh, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3)));
    const __m128i kept = _mm_packus_epi16(vln_chartByteMulWide(_mm_unpacklo_epi8(d, zero), keepLow),
            vln_chartByteMulWide(_mm_unpackhi_epi8(d, zero), keepHigh));
    return _mm_add_epi32(s, kept);
}

// Four premultiplied pixels times one coverage a, 0..255, each channel rounded as the engine rounds it.
inline __m128i vln_chartCoverFour(__m128i v, uint a)
{
    const __m128i zero = _mm_setzero_si128(), wide = _mm_set1_epi16(short(a));
    return _mm_packus_epi16(vln_chartByteMulWide(_mm_unpacklo_epi8(v, zero), wide),
            vln_chartByteMulWide(_mm_unpackhi_epi8(v, zero), wide));
}
#endif

// Where marker copies can be blended straight into the painter's image: a premultiplied image painted at full
// opacity in plain blending, shifted by whole pixels, clipped to one rectangle at most. The rectangle is in
// device pixels; `shift` takes logical pixels there.
struct ChartDirectTarget
{
    uchar *bits = nullptr;
    qsizetype bytesPerLine = 0;
    QRect clip;
    QPoint shift;

    static ChartDirectTarget of(QPainter *painter)
    {
        ChartDirectTarget t;
        QImage *image = plainImage(painter);
        if (!image || image->devicePixelRatio() != 1.0)
            return t;
        const QTransform m = painter->deviceTransform();
        if (m.type() > QTransform::TxTranslate || m.dx() != std::floor(m.dx()) || m.dy() != std::floor(m.dy()))
            return t;
        t.shift = QPoint(int(m.dx()), int(m.dy()));
        t.clip = image->rect();
        if (painter->hasClipping()) {
            const QRegion region = painter->clipRegion();
            if (region.rectCount() > 1 || !wholeClip(painter, region))
                return t;
            t.clip &= region.boundingRect().translated(t.shift);
        }
        return onImage(t, painter, image);
    }

    // The same for writers that place their pixels in device pixels themselves (a fill's box): the painter may
    // also scale, as it does on a screen of ratio 2, and the image have any ratio. `shift` is not set.
    // `holding`: the taker is a fill the queue may hold, to write later.
    static ChartDirectTarget ofDevice(QPainter *painter, bool holding = false)
    {
        ChartDirectTarget t;
        QImage *image = plainImage(painter);
        const QTransform m = painter->deviceTransform();
        if (!image || m.type() > QTransform::TxScale)
            return t;
        t.clip = image->rect();
        if (painter->hasClipping()) {
            const QRegion region = painter->clipRegion();
            if (region.rectCount() > 1 || !wholeClip(painter, region))
                return t;
            // Only a clip on whole device pixels is one the engine applies as a plain rectangle.
            const QRectF mapped = m.mapRect(QRectF(region.boundingRect()));
            const QRect whole(QPoint(int(std::floor(mapped.left())), int(std::floor(mapped.top()))),
                    QSize(int(std::floor(mapped.width())), int(std::floor(mapped.height()))));
            if (QRectF(whole) != mapped)
                return t;
            t.clip &= whole;
        }
        return onImage(t, painter, image, holding);
    }

    // Whether the painter's clip is the rectangle its region gives: the region rounds a clip of fractional
    // pixels, which the engine smooths at its edges, to whole ones.
    static bool wholeClip(QPainter *painter, const QRegion &region)
    {
        return QRectF(region.boundingRect()) == painter->clipBoundingRect();
    }

    // The image a painter paints on, where it is one of premultiplied pixels painted at full opacity in plain
    // blending. A widget rendered into an image paints on the widget, redirected: the engine knows the image.
    static QImage *plainImage(QPainter *painter)
    {
        QPaintEngine *engine = painter->paintEngine();
        QPaintDevice *device = engine && engine->type() == QPaintEngine::Raster ? engine->paintDevice() : nullptr;
        if (!device || device->devType() != QInternal::Image || painter->opacity() != 1.0
                || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
            return nullptr;
        auto *image = static_cast<QImage *>(device);
        return image->format() == QImage::Format_ARGB32_Premultiplied ? image : nullptr;
    }

    // The target on the image's pixels within the engine's own clip, or none where that clip is more than one
    // rectangle.
    static ChartDirectTarget onImage(ChartDirectTarget t, QPainter *painter, QImage *image, bool holding = false)
    {
        const QRegion system = painter->paintEngine()->systemClip();
        if (!system.isEmpty()) {
            if (system.rectCount() > 1)
                return ChartDirectTarget();
            t.clip &= system.boundingRect();
        }
        t.bits = image->bits();
        t.bytesPerLine = image->bytesPerLine();
        // Whoever takes the target writes the pixels now: what a queue holds goes first.
        if (!holding)
            vln_chartFlushFills();
        return t;
    }

    bool usable() const { return bits != nullptr; }

    // The raster engine's blend of a premultiplied source over a premultiplied pixel.
    static inline uint byteMul(uint x, uint a)
    {
        uint t = (x & 0xff00ff) * a;
        t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
        t &= 0xff00ff;
        x = ((x >> 8) & 0xff00ff) * a;
        x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
        x &= 0xff00ff00;
        return x | t;
    }

    // Per row of a source image: where its pixels start and end, and the first run of opaque ones, which is
    // copied rather than blended.
    struct Row
    {
        int begin, opaqueBegin, opaqueEnd, end;
    };
    struct Shape
    {
        qint64 key;
        std::vector<Row> rows;
    };
    mutable std::vector<Shape> shapes;

    const std::vector<Row> &rowsOf(const QImage &source) const
    {
        for (const Shape &known : shapes) {
            if (known.key == source.cacheKey())
                return known.rows;
        }
        Shape shape {source.cacheKey(), {}};
        const int w = source.width();
        for (int y = 0; y < source.height(); ++y) {
            const uint *s = reinterpret_cast<const uint *>(source.constScanLine(y));
            shape.rows.push_back(rowOf(s, w));
        }
        shapes.push_back(std::move(shape));
        return shapes.back().rows;
    }

    // Where a row of w pixels starts and ends to show, and its opaque run within that.
    static inline Row rowOf(const uint *s, int w)
    {
        int begin = 0, end = w;
        while (begin < w && s[begin] == 0)
            ++begin;
        while (end > begin && s[end - 1] == 0)
            --end;
        int opaqueBegin = begin;
        while (opaqueBegin < end && s[opaqueBegin] < 0xff000000u)
            ++opaqueBegin;
        int opaqueEnd = opaqueBegin;
        while (opaqueEnd < end && s[opaqueEnd] >= 0xff000000u)
            ++opaqueEnd;
        return {begin, opaqueBegin, opaqueEnd, end};
    }

    static inline void blendSpan(uint *d, const uint *s, int from, int to)
    {
        int x = from;
#if defined(__SSE2__)
        // Four at a time: s + d * (255 - alpha of s) / 255 leaves d under a clear pixel and gives an opaque one
        // as it is, so the one sum stands for all three cases below, to the bit.
        // Four opaque ones, as inside a marker most are, are only stored: what lies under them is not read.
        const __m128i ones = _mm_set1_epi32(-1);
        for (; x + 4 <= to; x += 4) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + x));
            __m128i *at = reinterpret_cast<__m128i *>(d + x);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srai_epi32(p, 24), ones)) == 0xffff)
                _mm_storeu_si128(at, p);
            else
                _mm_storeu_si128(at, vln_chartSourceOverFour(p, _mm_loadu_si128(at)));
        }
#endif
        for (; x < to; ++x) {
            const uint p = s[x];
            if (p >= 0xff000000u)
                d[x] = p;
            else if (p != 0)
                d[x] = p + byteMul(d[x], 255 - (p >> 24));
        }
    }

    // The rows of a part of a source image, as rowsOf gives them for a whole one.
    static void rowsOfRect(const QImage &source, const QRect &part, Row *rows)
    {
        const int w = part.width();
        for (int y = 0; y < part.height(); ++y) {
            const uint *s = reinterpret_cast<const uint *>(source.constScanLine(part.top() + y)) + part.left();
            rows[y] = rowOf(s, w);
        }
    }

    // Blends `source` with its top left at the logical pixel `at`, as drawImage would at a whole position.
    void blend(const QImage &source, const QPoint &at) const
    {
        blendPart(source, source.rect(), rowsOf(source).data(), at);
    }

    // Blends the part of `source` whose rows are `rows` (from rowsOfRect) with its top left at `at`.
    void blendPart(const QImage &source, const QRect &part, const Row *rows, const QPoint &at) const
    {
        const qsizetype sourceLine = source.bytesPerLine();
        const uchar *sourceBits = source.constBits() + part.top() * sourceLine + part.left() * qsizetype(sizeof(uint));
        blendPixels(reinterpret_cast<const uint *>(sourceBits), sourceLine / qsizetype(sizeof(uint)), part.size(), rows,
                at);
    }

    // Asks for the image's pixels under a copy of `size` at `at` before it is blended: copies of a crowded series
    // land far apart, and each row of one is a fresh line of a large image.
    void prefetchArea(const QSize &size, const QPoint &at) const
    {
        const QPoint origin = at + shift;
        if (origin.x() < clip.left() || origin.y() < clip.top() || origin.x() + size.width() - 1 > clip.right()
                || origin.y() + size.height() - 1 > clip.bottom())
            return;
        const uchar *line
                = bits + qsizetype(origin.y()) * bytesPerLine + qsizetype(origin.x()) * qsizetype(sizeof(uint));
        const qsizetype last = qsizetype(size.width() - 1) * qsizetype(sizeof(uint));
        for (int sy = 0; sy < size.height(); ++sy, line += bytesPerLine) {
            for (qsizetype at = 0; at < last; at += 64)
                __builtin_prefetch(line + at, 1);
            __builtin_prefetch(line + last, 1);
        }
    }

    // Blends premultiplied pixels of `size`, rows `stride` pixels apart, with their top left at `at`.
    void blendPixels(const uint *pixels, qsizetype stride, const QSize &size, const Row *rows, const QPoint &at) const
    {
        const QPoint origin = at + shift;
        if (origin.x() >= clip.left() && origin.y() >= clip.top() && origin.x() + size.width() - 1 <= clip.right()
                && origin.y() + size.height() - 1 <= clip.bottom()) {
            // Inside the clip, as most copies are: each row as its record has it.
            uint *d = reinterpret_cast<uint *>(bits + origin.y() * bytesPerLine) + origin.x();
            for (int sy = 0; sy < size.height();
                    ++sy, d = reinterpret_cast<uint *>(reinterpret_cast<uchar *>(d) + bytesPerLine)) {
                const uint *src = pixels + sy * stride;
                const Row &row = rows[sy];
#if defined(__SSE2__)
                // The four-pixel blend gives opaque pixels as they are: a row is one span, not three.
                blendSpan(d, src, row.begin, row.end);
#else
                blendSpan(d, src, row.begin, row.opaqueBegin);
                for (int x = row.opaqueBegin; x < row.opaqueEnd; ++x)
                    d[x] = src[x];
                blendSpan(d, src, row.opaqueEnd, row.end);
#endif
            }
            return;
        }
        const QRect r = QRect(origin, size) & clip;
        if (r.isEmpty())
            return;
        // The clip in the source's columns.
        const int left = r.left() - origin.x(), right = r.right() + 1 - origin.x();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const int sy = y - origin.y();
            const uint *s = pixels + sy * stride;
            uint *d = reinterpret_cast<uint *>(bits + y * bytesPerLine) + origin.x();
            const Row &row = rows[sy];
            const int begin = qMax(row.begin, left), end = qMin(row.end, right);
            const int opaqueBegin = qBound(begin, row.opaqueBegin, end),
                      opaqueEnd = qBound(opaqueBegin, row.opaqueEnd, end);
            blendSpan(d, s, begin, opaqueBegin);
            if (opaqueEnd > opaqueBegin)
                std::memcpy(d + opaqueBegin, s + opaqueBegin, size_t(opaqueEnd - opaqueBegin) * sizeof(uint));
            blendSpan(d, s, opaqueEnd, end);
        }
    }
};

// Where a wide solid pen can be laid straight into the painter's image, as the engine would stroke it: an
// antialiased painter at full opacity in plain blending on a 32-bit image, scaled alike on both axes without
// turning, clipped to one whole-pixel rectangle at most; an opaque solid pen with square or flat caps, wider
// than a device pixel (thinner pens take the engine's one-pixel path). `width` and `clip` are in device pixels.
struct ChartWidePenTarget
{
    QImage *image = nullptr;
    QPaintEngine *engine = nullptr;
    QTransform matrix;
    double width = 0;
    QRect clip;

    // `smoothed`: as if the painter's antialiasing were on, for a line drawn between turning it on and back.
    static ChartWidePenTarget of(QPainter *painter, const QPen &pen, bool smoothed = false)
    {
        ChartWidePenTarget t;
        if (!painter || !painter->isActive() || (!smoothed && !painter->testRenderHint(QPainter::Antialiasing))
                || painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
            return t;
        QPaintEngine *engine = painter->paintEngine();
        QPaintDevice *device = engine && engine->type() == QPaintEngine::Raster ? engine->paintDevice() : nullptr;
        if (!device || device->devType() != QInternal::Image)
            return t;
        auto *image = static_cast<QImage *>(device);
        // Both blend an opaque colour the same way, straight over the pixel.
        if (image->format() != QImage::Format_ARGB32_Premultiplied && image->format() != QImage::Format_RGB32)
            return t;
        const QColor color = pen.color();
        if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern || color.alpha() != 255
                || color.spec() == QColor::ExtendedRgb
                || (pen.capStyle() != Qt::SquareCap && pen.capStyle() != Qt::FlatCap))
            return t;
        const QTransform matrix = painter->deviceTransform();
        qreal scale = 1;
        if (matrix.type() > QTransform::TxScale || !qt_scaleForTransform(matrix, &scale) || !(matrix.m11() > 0)
                || matrix.m11() != matrix.m22())
            return t;
        const double penWidth = pen.widthF();
        const double width = pen.isCosmetic() ? penWidth : penWidth * scale;
        // Pens wider than any device go to the engine: the writers' fixed point holds device-sized numbers.
        if (!(width > 1) || !(width < 65536))
            return t;
        QRect clip = image->rect();
        if (painter->hasClipping()) {
            const QRegion region = painter->clipRegion();
            if (region.rectCount() > 1)
                return t;
            const QRectF bounds = matrix.mapRect(painter->clipBoundingRect());
            if (bounds.left() != std::floor(bounds.left()) || bounds.top() != std::floor(bounds.top())
                    || bounds.right() != std::floor(bounds.right()) || bounds.bottom() != std::floor(bounds.bottom()))
                return t;
            clip &= bounds.toRect();
        }
        const QRegion system = engine->systemClip();
        if (!system.isEmpty()) {
            if (system.rectCount() > 1)
                return t;
            clip &= system.boundingRect();
        }
        t.image = image;
        t.engine = engine;
        t.matrix = matrix;
        t.width = width;
        t.clip = clip;
        return t;
    }

    bool usable() const { return image != nullptr; }
};


VORLIN_END_NAMESPACE

#endif
