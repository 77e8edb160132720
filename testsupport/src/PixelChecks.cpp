/*
 * Renders widgets into pictures, compares such pictures pixel by pixel, and records the texts a
 * widget paints. renderWidget draws into memory from a shared pool, and the comparisons take two
 * pictures with a rectangle in their device pixels. recordTexts renders into a device that has no
 * pixels: its engine turns each non-blank text item into a TextRun, while an event filter notes
 * which widget is about to paint. That note has to come before the widget's texts, since the
 * engine credits a text to the last noted widget that is still painting.
 */
#include <VorlinTestSupport/PixelChecks.h>

#include "Elisions_p.h"

#include <QtCore/QEvent>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextItem>
#include <QtWidgets/QWidget>

#include <cmath>
#include <cstdlib>
#include <mutex>
#include <vector>

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

// Turns an sRGB channel of 0 to 255 into linear light of 0 to 1. Dark values take the straight
// part of the curve: 10 gives 0.0392 and then about 0.003; 128 takes the power and gives about
// 0.216.
static double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white 1. Alpha is ignored.
double relativeLuminance(const QColor &color)
{
    const QColor c = color.toRgb();
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The lighter colour goes on top, so the order of the arguments does not matter. The result runs
// from 1 for equal luminance to 1.05 / 0.05 = 21 for black and white.
double contrastRatio(const QColor &a, const QColor &b)
{
    double la = relativeLuminance(a);
    double lb = relativeLuminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

QRect differingBox(const QImage &a, const QImage &b, const QRect &rect)
{
    // Pictures of different sizes count as different everywhere: the rectangle comes back as
    // given, not cut to either picture.
    if (a.size() != b.size())
        return rect;
    // One common format makes the pixel words comparable. Premultiplied, fully transparent pixels
    // are all 0, so a colour hidden under zero alpha is no difference.
    const QImage ia = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage ib = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect r = rect.intersected(ia.rect());
    // The box starts inside out, so the first differing pixel sets all four edges. With columns 0
    // to 9, left starts at 10 and right at -1, and a difference at 3 makes both 3. Without a
    // difference left stays greater than right, which gives the empty rectangle at the end.
    int left = r.right() + 1, right = r.left() - 1, top = r.bottom() + 1, bottom = r.top() - 1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb *la = reinterpret_cast<const QRgb *>(ia.constScanLine(y));
        const QRgb *lb = reinterpret_cast<const QRgb *>(ib.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            if (la[x] == lb[x])
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    return left <= right ? QRect(QPoint(left, top), QPoint(right, bottom)) : QRect();
}

int differingPixels(const QImage &a, const QImage &b, const QRect &rect)
{
    // As in differingBox, a size mismatch counts the whole rectangle, including what lies outside
    // the pictures.
    if (a.size() != b.size())
        return rect.width() * rect.height();
    const QImage ia = a.format() == QImage::Format_ARGB32_Premultiplied
            ? a
            : a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage ib = b.format() == QImage::Format_ARGB32_Premultiplied
            ? b
            : b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect r = rect.intersected(ia.rect());
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb *la = reinterpret_cast<const QRgb *>(ia.constScanLine(y));
        const QRgb *lb = reinterpret_cast<const QRgb *>(ib.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            count += la[x] != lb[x];
    }
    return count;
}

double strongestContrast(const QImage &a, const QImage &b, const QRect &rect)
{
    // Here a size mismatch gives 1.0, the value for no contrast at all, unlike the two functions
    // above, which report the whole rectangle as different.
    if (a.size() != b.size())
        return 1.0;
    // Only the compared part is converted: a window's picture is much larger than one part of it.
    const QRect area = rect.intersected(a.rect());
    if (area.isEmpty())
        return 1.0;
    const auto part = [&area](const QImage &image) {
        // An ARGB32 picture is returned whole, any other as a copy of the area that starts at 0,0.
        // The row and column offsets below must follow the same choice.
        return image.format() == QImage::Format_ARGB32 ? image : image.copy(area).convertToFormat(QImage::Format_ARGB32);
    };
    const QImage ia = part(a);
    const QImage ib = part(b);
    // Each picture has its own origin, as their formats may differ. For an area at 40,10, an
    // ARGB32 picture is read from 40,10 and a converted one from 0,0.
    const QRect r = a.format() == QImage::Format_ARGB32 ? area : QRect(QPoint(0, 0), area.size());
    const QRect rb = b.format() == QImage::Format_ARGB32 ? area : QRect(QPoint(0, 0), area.size());
    double best = 1.0;
    // Ratios by colour pair: the same pair tends to recur over many pixels, and each new ratio
    // costs several calls of pow.
    QHash<quint64, double> seen;
    for (int y = 0; y < r.height(); ++y) {
        const QRgb *la = reinterpret_cast<const QRgb *>(ia.constScanLine(r.top() + y)) + r.left();
        const QRgb *lb = reinterpret_cast<const QRgb *>(ib.constScanLine(rb.top() + y)) + rb.left();
        for (int x = 0; x < r.width(); ++x) {
            if (la[x] == lb[x])
                continue;
            // Both 32-bit pixels fit side by side in the key, so two different pairs cannot share
            // an entry. Pixels that differ in alpha alone do get one, but with a ratio of 1.
            const quint64 pair = (quint64(la[x]) << 32) | lb[x];
            auto it = seen.constFind(pair);
            if (it == seen.cend())
                it = seen.insert(pair, contrastRatio(QColor::fromRgba(la[x]), QColor::fromRgba(lb[x])));
            best = qMax(best, it.value());
        }
    }
    return best;
}

// Keeps the upper four bits of each channel, so 0x1A2B3C falls into class 0x123. Close shades
// mostly share a class, though neighbours such as 0x1F and 0x20 are split.
static int colorClass(QRgb rgb)
{
    return ((qRed(rgb) >> 4) << 8) | ((qGreen(rgb) >> 4) << 4) | (qBlue(rgb) >> 4);
}

// Takes the most frequent colour class in the area other than the text's own and returns the
// average of its pixels. Smoothed glyph edges spread over several classes, so a plain background
// normally outnumbers each of them.
QColor backgroundBehindText(const QImage &image, const QRegion &area, const QColor &textColor)
{
    // The loop below reads 32-bit pixels with plain colour channels. RGB32 and ARGB32 both serve,
    // while premultiplied pixels would look darker wherever they are translucent.
    const QImage img = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
            ? image
            : image.convertToFormat(QImage::Format_ARGB32);
    const int textClass = colorClass(textColor.rgb());
    struct Sum
    {
        qint64 r = 0, g = 0, b = 0, n = 0;
    };
    QHash<int, Sum> classes;
    for (const QRect &part : area) {
        const QRect r = part.intersected(img.rect());
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb p = line[x];
                const int k = colorClass(p);
                // A background in the same class as the text is left out along with it.
                if (k == textClass)
                    continue;
                Sum &s = classes[k];
                s.r += qRed(p);
                s.g += qGreen(p);
                s.b += qBlue(p);
                ++s.n;
            }
        }
    }
    Sum best;
    for (const Sum &s : std::as_const(classes)) {
        if (s.n > best.n)
            best = s;
    }
    // With no pixel outside the text's class, the text colour itself is returned, so a contrast
    // computed from the two comes out as about 1.
    if (best.n == 0)
        return textColor;
    // The average restores shades the class has dropped: 100 pixels with red 32 and 300 with red
    // 36 give 14000 / 400 = 35.
    return QColor(int(best.r / best.n), int(best.g / best.n), int(best.b / best.n));
}

QString colorName(const QColor &color)
{
    return color.name(QColor::HexRgb).toUpper();
}

// -- text recorder ------------------------------------------------------------------------------------------

namespace {

// Paint engine that draws nothing and keeps only texts. It claims all features so that QPainter
// hands over text and state as they are instead of emulating something the engine lacks.
class TextRecorderEngine : public QPaintEngine
{
public:
    TextRecorderEngine() : QPaintEngine(QPaintEngine::AllFeatures) { }

    bool begin(QPaintDevice *) override
    {
        // Only transform and clip start afresh. The recorded runs and the list of painting widgets
        // survive, so a further begin loses nothing.
        m_transform = QTransform();
        m_clip = QRegion();
        m_clipEnabled = false;
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override
    {
        const DirtyFlags flags = state.state();
        // Only changed parts are flagged, the rest keeps its last value. The transform has to be
        // taken over first, because the clip below is mapped through it.
        if (flags & DirtyTransform)
            m_transform = state.transform();
        if (flags & DirtyPen)
            m_pen = state.pen();
        if (flags & DirtyFont)
            m_font = state.font();
        if (flags & (DirtyClipRegion | DirtyClipPath)) {
            // Clips come in the coordinates of the transform in effect: map them to the device.
            QRegion region = (flags & DirtyClipRegion)
                    ? m_transform.map(state.clipRegion())
                    : QRegion(m_transform.map(state.clipPath()).toFillPolygon().toPolygon());
            switch (state.clipOperation()) {
            case Qt::NoClip:
                m_clipEnabled = false;
                m_clip = QRegion();
                break;
            case Qt::ReplaceClip:
                m_clip = region;
                m_clipEnabled = true;
                break;
            case Qt::IntersectClip:
                // Without an enabled clip, m_clip may hold a leftover region, so the new one is
                // taken alone.
                m_clip = m_clipEnabled ? m_clip.intersected(region) : region;
                m_clipEnabled = true;
                break;
            }
        }
        // NoClip arrives with the enabled flag still set: the operation decides.
        const bool noClip = (flags & (DirtyClipRegion | DirtyClipPath)) && state.clipOperation() == Qt::NoClip;
        if ((flags & DirtyClipEnabled) && !noClip)
            m_clipEnabled = state.isClipEnabled();
    }

    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    void drawPath(const QPainterPath &) override { }
    void drawRects(const QRectF *, int) override { }
    void drawLines(const QLineF *, int) override { }
    void drawEllipse(const QRectF &) override { }
    void drawPoints(const QPointF *, int) override { }
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override { }
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override { }

    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        TextRun run;
        run.text = item.text();
        if (run.text.trimmed().isEmpty())
            return;
        // The point is the left end of the baseline. With the baseline at 20, ascent 12 and
        // descent 4, the box runs from 8 over a height of 16.
        const QRectF logical(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        // On restore, QPainter replays the saved clips to engines like this one
        // with the redirection offset of a child widget applied twice, and leaves
        // that transform behind: the painter's own state is the true one.
        const QPainter *painter = this->painter();
        const QTransform transform = painter ? painter->deviceTransform() : m_transform;
        // In device pixels; for rotated text this is the upright box around it.
        run.box = transform.mapRect(logical);
        QRegion clip;
        bool clipped = false;
        if (painter ? painter->hasClipping() : m_clipEnabled) {
            clip = painter ? transform.map(painter->clipRegion()) : m_clip;
            clipped = true;
        }
        const QRegion system = systemClip();
        // The system clip is the limit set from outside the painter's own state, already in device
        // pixels. An empty one means that none is set, not that everything is hidden.
        if (!system.isEmpty()) {
            clip = clipped ? clip.intersected(system) : system;
            clipped = true;
        }
        run.clip = clip;
        // Tells an unclipped text from one whose clip is empty: both have an empty region, but the
        // second is not visible at all.
        run.clipped = clipped;
        run.color = m_pen.color();
        // Text drawn without a pen leaves no mark, whatever colour the pen still carries.
        if (m_pen.style() == Qt::NoPen)
            run.color = Qt::transparent;
        run.font = item.font();
        // A widget drawn into an image inside another's paint (an embedded editor) has finished
        // painting by now: the text belongs to the innermost widget still in its paint event.
        while (!painting.isEmpty()
                && (!painting.constLast().widget
                        || !painting.constLast().widget->testAttribute(Qt::WA_WState_InPaintEvent)))
            painting.removeLast();
        if (!painting.isEmpty()) {
            const Painting &current = painting.constLast();
            run.widget = QString::fromLatin1(current.widget->metaObject()->className());
            run.widgetRect = current.rect;
            run.widgetVisible = current.visible;
        }
        const Elision elision = elisionOf(run.text);
        run.elidedFrom = elision.text;
        run.elisionShortfall = elision.shortfall;
        runs.append(run);
    }

    QList<TextRun> runs;
    struct Painting
    {
        // Turns null if the widget is deleted during the recording, and drawTextItem then drops
        // the entry.
        QPointer<QWidget> widget;
        QRect rect;
        QRegion visible;
    };
    // Used as a stack with the innermost widget last. PaintTracker adds entries, and finished ones
    // stay until the next text is recorded.
    QList<Painting> painting;

private:
    QTransform m_transform;
    QRegion m_clip;
    bool m_clipEnabled = false;
    QPen m_pen;
    QFont m_font;
};

// Paint device without pixels that reports the size and resolution of a raster image, so that a
// widget lays out its text as it would for a picture.
class TextRecorderDevice : public QPaintDevice
{
public:
    TextRecorderDevice(const QSize &logicalSize, qreal dpr) : m_size(logicalSize), m_dpr(dpr)
    {
        // Fonts in points are scaled by the device's resolution: take a raster image's.
        const QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
        m_dpiX = probe.logicalDpiX();
        m_dpiY = probe.logicalDpiY();
    }
    QPaintEngine *paintEngine() const override { return &m_engine; }

    QList<TextRun> runs() const { return m_engine.runs; }
    TextRecorderEngine *engine() const { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return qRound(m_size.width() * m_dpr);
        case PdmHeight:
            return qRound(m_size.height() * m_dpr);
        case PdmWidthMM:
            // A width of 200 at a ratio of 1.5 is 300 pixels, which at 96 dpi makes 79 mm.
            return qRound(m_size.width() * m_dpr * 25.4 / m_dpiX);
        case PdmHeightMM:
            return qRound(m_size.height() * m_dpr * 25.4 / m_dpiY);
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_dpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_dpiY;
        case PdmDevicePixelRatio:
            // The plain metric holds whole numbers only, so 1.5 becomes 1 here. The scaled one
            // below carries the fraction.
            return int(m_dpr);
        case PdmDevicePixelRatioScaled:
            return int(m_dpr * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    qreal m_dpr;
    int m_dpiX = 96;
    int m_dpiY = 96;
    // Mutable because paintEngine is const in the base class but has to return an engine that can
    // be changed.
    mutable TextRecorderEngine m_engine;
};

} // namespace

namespace {

// Tells the engine which widget is painting: paint events reach it in order.
class PaintTracker : public QObject
{
public:
    PaintTracker(QWidget *root, qreal dpr, TextRecorderEngine *engine) : m_root(root), m_dpr(dpr), m_engine(engine) { }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // An event filter runs before the widget's own paint handler, so the entry is in place
        // when the first text arrives.
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            const QPoint offset = w == m_root ? QPoint() : w->mapTo(m_root, QPoint());
            // Points are moved first and scaled afterwards: at a ratio of 2, a child at 10,20
            // starts at 20,40. That puts the rectangles in the same device pixels as the text
            // boxes.
            QTransform t;
            t.scale(m_dpr, m_dpr);
            t.translate(offset.x(), offset.y());
            m_engine->painting.append({w, t.mapRect(w->rect()), t.map(w->visibleRegion())});
        }
        // The event must go on to the widget, or it would not paint and there would be no text to
        // record.
        return false;
    }

private:
    QWidget *m_root;
    qreal m_dpr;
    TextRecorderEngine *m_engine;
};

// QWidget::render puts the top-left of what it paints at the target offset; for a masked widget
// that is the mask's corner, not the widget's. Offsetting by it keeps pictures and recorded texts
// in the widget's own coordinates, where its children's geometry is measured.
QPoint renderOffset(const QWidget *widget)
{
    const QRegion mask = widget->mask();
    if (mask.isEmpty())
        return QPoint();
    // A mask may reach beyond the widget, where nothing is painted, so only its part inside
    // decides the corner.
    const QRegion painted = mask.intersected(widget->rect());
    return painted.isEmpty() ? QPoint() : painted.boundingRect().topLeft();
}

} // namespace

QList<TextRun> recordTexts(QWidget *widget, qreal devicePixelRatio)
{
    TextRecorderDevice device(widget->size(), devicePixelRatio);
    PaintTracker tracker(widget, devicePixelRatio, device.engine());
    QList<QWidget *> watched = widget->findChildren<QWidget *>();
    // findChildren returns descendants of every depth but not the widget itself. The list is taken
    // before rendering, so a child created while painting is not tracked.
    watched.prepend(widget);
    for (QWidget *w : std::as_const(watched))
        w->installEventFilter(&tracker);
    widget->render(&device, renderOffset(widget), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    for (QWidget *w : std::as_const(watched)) {
        if (w)
            w->removeEventFilter(&tracker);
    }
    return device.runs();
}

namespace {

// The checks render pictures of the same few sizes over and over and let most of them go soon. Their
// memory is kept for the next: a fresh picture of a megabyte or more is fresh memory from the system,
// every page of it faulted in and given back, which under the sanitizers costs more than the drawing.
struct PixelPool
{
    struct Pixels
    {
        uchar *data;
        size_t bytes;
    };
    // Guards the free list, as pictures may be made and let go on different threads.
    std::mutex mutex;
    std::vector<Pixels> free;
    enum { kept = 6 };
    // Limit in bytes for one picture: 64 MiB, which a picture of 4096x4096 just meets. With six
    // kept, the pool holds at most 384 MiB.
    static constexpr size_t largest = size_t(64) << 20;

    static PixelPool &instance()
    {
        // Never destroyed: a picture may be let go after the pool's statics are gone.
        static PixelPool *pool = new PixelPool;
        return *pool;
    }
    // QImage calls this when the last image sharing the buffer goes away. The memory passes to the
    // pool and only the small record is deleted.
    static void giveBack(void *info)
    {
        auto *pixels = static_cast<Pixels *>(info);
        PixelPool &pool = instance();
        {
            std::lock_guard<std::mutex> lock(pool.mutex);
            // A full pool frees its oldest buffer, at the front, before the new one is added at
            // the back.
            if (pool.free.size() >= kept) {
                std::free(pool.free.front().data);
                pool.free.erase(pool.free.begin());
            }
            pool.free.push_back(*pixels);
        }
        delete pixels;
    }
};

// An ARGB32 premultiplied picture of the size, its pixels left as they were.
QImage pooledPicture(const QSize &size)
{
    // Negative sides count as 0, as they would otherwise wrap to huge unsigned numbers. 300x200
    // needs 240000 bytes.
    const size_t bytes = size_t(qMax(0, size.width())) * 4 * size_t(qMax(0, size.height()));
    // Empty and outsized pictures go to QImage, which refuses what it cannot hold.
    if (size.isEmpty() || bytes > PixelPool::largest)
        return QImage(size, QImage::Format_ARGB32_Premultiplied);
    PixelPool &pool = PixelPool::instance();
    uchar *data = nullptr;
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        // Searches from the newest buffer back. Only the byte count has to match, so memory from a
        // 300x200 picture also serves one of 200x300.
        for (size_t i = pool.free.size(); i-- > 0;) {
            if (pool.free[i].bytes == bytes) {
                data = pool.free[i].data;
                // Taken off the list under the lock, so no second picture can get the same memory.
                pool.free.erase(pool.free.begin() + qsizetype(i));
                break;
            }
        }
    }
    if (!data)
        data = static_cast<uchar *>(std::malloc(bytes));
    if (!data)
        return QImage(size, QImage::Format_ARGB32_Premultiplied);
    // The image draws straight into the buffer and does not own it: the record passed along tells
    // giveBack what to return. Rows are packed at four bytes a pixel, which meets QImage's
    // alignment.
    return QImage(data, size.width(), size.height(), qsizetype(size.width()) * 4, QImage::Format_ARGB32_Premultiplied,
            PixelPool::giveBack, new PixelPool::Pixels{data, bytes});
}

} // namespace

QImage renderWidget(QWidget *widget, qreal devicePixelRatio)
{
    // The size is in device pixels, rounded: 101x50 at 1.5 gives 152x75.
    QImage image = pooledPicture(widget->size() * devicePixelRatio);
    // Has to be set before rendering, so that the painter scales the widget's logical coordinates
    // up to the picture.
    image.setDevicePixelRatio(devicePixelRatio);
    // Pooled memory still shows an earlier picture. Without the fill, its pixels would remain
    // wherever the widget paints nothing and would spoil comparisons.
    image.fill(Qt::transparent);
    widget->render(&image, renderOffset(widget), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

} // namespace TestSupport
VORLIN_END_NAMESPACE
