#include "style/drawing/StyleDrawingHelpers_p.h"

#include "style/CommonStyle_p.h"
#include "style/drawing/StyleShapedText_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QThread>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QGlyphRun>
#include <QtGui/QRawFont>
#include <QtGui/QPainterPath>
#include <QtGui/QTextLayout>
#include <QtGui/private/qfontengine_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qpaintengine_raster_p.h>
#include <QtGui/private/qpainter_p.h>
#include <QtGui/private/qpdf_p.h>
#include <QtGui/private/qstatictext_p.h>
#include <QtGui/private/qtextengine_p.h>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleHelper.h>

#include <atomic>
#include <cmath>
#include <cstddef>
#include <typeinfo>
#include <memory>
#include <vector>

VORLIN_BEGIN_NAMESPACE

namespace StyleDrawing {

bool selfOrAncestorCastsTo(const QWidget *widget, const char *className)
{
    for (const QWidget *w = widget; w != nullptr; w = w->parentWidget()) {
        if (w->inherits(className))
            return true;
    }
    return false;
}

bool holdsRibbonBar(const QObject *object)
{
    if (object == nullptr)
        return false;
    const QObjectList &children = object->children();
    for (const QObject *child : children) {
        if (child->inherits(VLN_CLASS("RibbonBar")))
            return child->isWidgetType();
    }
    for (const QObject *child : children) {
        if (holdsRibbonBar(child))
            return true;
    }
    return false;
}

int s(int value, const QWidget *widget)
{
    return vln_DPIScaled(value, widget);
}

int mnemonicFlags(const QStyle *style, const QStyleOption *option, const QWidget *widget)
{
    int flags = Qt::TextShowMnemonic;
    if (style->styleHint(QStyle::SH_UnderlineShortcut, option, widget) == 0)
        flags |= Qt::TextHideMnemonic;
    return flags;
}

QPen bevelPen(const QColor &color, qreal width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void drawHighlightRect(const CommonStylePrivate *d, QPainter *painter, const QRect &rect, const QPalette &palette,
        bool down, const QWidget *widget)
{
    const QColor fill = d->buttonHighlightColor(palette, down, false, widget);
    if (!fill.isValid())
        return;
    const QColor border = d->buttonHighlightColor(palette, down, true, widget);
    PenBrushSaver saver(painter);
    painter->setBrush(fill);
    painter->setPen(border.isValid() ? bevelPen(border) : QPen(Qt::NoPen));
    vln_drawRect(painter, rect);
}

void drawHighlightOutline(const CommonStylePrivate *d, QPainter *painter, const QRect &rect, const QPalette &palette,
        bool down, const QWidget *widget)
{
    const QColor border = d->buttonHighlightColor(palette, down, true, widget);
    if (!border.isValid())
        return;
    PenBrushSaver saver(painter);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(bevelPen(border));
    vln_drawRect(painter, rect);
}

void drawToolButtonArrow(const QStyle *style, const QStyleOptionToolButton *option, const QRect &rect,
        QPainter *painter, const QWidget *widget)
{
    QStyle::PrimitiveElement pe;
    switch (option->arrowType) {
    case Qt::UpArrow:
        pe = QStyle::PE_IndicatorArrowUp;
        break;
    case Qt::DownArrow:
        pe = QStyle::PE_IndicatorArrowDown;
        break;
    case Qt::LeftArrow:
        pe = QStyle::PE_IndicatorArrowLeft;
        break;
    case Qt::RightArrow:
        pe = QStyle::PE_IndicatorArrowRight;
        break;
    default:
        return;
    }
    QStyleOptionToolButton arrowOpt;
    arrowOpt.rect = rect;
    arrowOpt.palette = option->palette;
    arrowOpt.state = option->state;
    style->drawPrimitive(pe, &arrowOpt, painter, widget);
}

QIcon::Mode buttonIconMode(QStyle::State state)
{
    if (!(state & QStyle::State_Enabled))
        return QIcon::Disabled;
    if ((state & QStyle::State_AutoRaise) && (state & QStyle::State_MouseOver))
        return QIcon::Active;
    return QIcon::Normal;
}

QStyleOptionTitleBar titleBarOptionCopy(const QStyleOptionTitleBar *source)
{
    QStyleOptionTitleBar copy;
    copy.QStyleOption::operator=(*source);
    copy.version = 1;
    copy.type = QStyleOption::SO_TitleBar;
    copy.subControls = source->subControls;
    copy.activeSubControls = source->activeSubControls;
    copy.text = source->text;
    copy.icon = source->icon;
    copy.titleBarState = source->titleBarState;
    copy.titleBarFlags = source->titleBarFlags;
    return copy;
}

ScopedPen::ScopedPen(QPainter *painter, const QColor &color, int width) : m_painter(painter), m_saved(painter->pen())
{
    painter->setPen(QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

ScopedPen::~ScopedPen()
{
    m_painter->setPen(m_saved);
}

} // namespace StyleDrawing

// Text drawn from kept layouts: the steps of Qt's own rectangle text drawing for one line, with
// the layout (itemizing and shaping) done once per text rather than on every call.
namespace {

struct ShapedTextKey
{
    QFont font;
    int dpiX;
    int dpiY;
    int direction;
    QString text;
    bool operator==(const ShapedTextKey &o) const
    {
        return dpiY == o.dpiY && dpiX == o.dpiX && direction == o.direction && text == o.text && font == o.font;
    }
};

// The font is left to the comparison: a page draws in a few fonts, and hashing one reads all of its
// families for every text.
size_t qHash(const ShapedTextKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.dpiX, k.dpiY, k.direction, k.text);
}

struct ShapedTextEntry
{
    std::shared_ptr<QTextLayout> layout;
    qreal width = 0;
    qreal height = 0;
    // The glyphs' own boxes, from the layout's origin; worked out when a clip is owed.
    QRectF ink;
    bool inkKnown = false;
    // The one line's glyph runs, made when it is first gathered: the same texts are gathered again
    // and again on a page.
    QList<QGlyphRun> runs;
    bool runsKnown = false;
};

struct ShapedTextTable
{
    QHash<ShapedTextKey, ShapedTextEntry> entries;
    qsizetype characters = 0;
    int generation = 0;
    void clear()
    {
        entries.clear();
        characters = 0;
    }
};

// A few pages of a grid; past that the table starts again rather than growing without bound.
constexpr qsizetype kShapedEntries = 2048;
constexpr qsizetype kShapedCharacters = 64 * 1024;
// Longer texts are laid out each time: they would hold the memory.
constexpr qsizetype kShapedLongest = 256;

// Raised when the application's fonts change: kept glyphs may come from fonts now replaced.
std::atomic<int> shapedFontGeneration{0};

// Only the application's own thread keeps layouts: they hold font engines, which must go while
// the thread's fonts still live (a post routine empties the table before the application goes).
ShapedTextTable *shapedTable()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread())
        return nullptr;
    static ShapedTextTable table;
    static const bool watching = [app] {
        if (auto *gui = qobject_cast<QGuiApplication *>(app))
            QObject::connect(gui, &QGuiApplication::fontDatabaseChanged, gui,
                    [] { shapedFontGeneration.fetch_add(1, std::memory_order_relaxed); }, Qt::DirectConnection);
        qAddPostRoutine([] { table.clear(); });
        return true;
    }();
    Q_UNUSED(watching);
    const int now = shapedFontGeneration.load(std::memory_order_relaxed);
    if (table.generation != now) {
        table.clear();
        table.generation = now;
    }
    return &table;
}

// The characters Qt's rectangle text drawing rewrites or breaks lines at.
bool shapedTextPlain(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n' || u == u'\t' || u == u'\x9c' || u == QChar::LineSeparator)
            return false;
    }
    return true;
}

// As Qt lays out a rectangle's text: left aligned in the direction given, one line as wide as it
// needs, its top on a whole pixel.
ShapedTextEntry shapedTextEntry(const QFont &font, Qt::LayoutDirection direction, const QString &text)
{
    ShapedTextEntry entry;
    entry.layout = std::make_shared<QTextLayout>(text, font);
    QTextEngine *eng = entry.layout->engine();
    eng->option.setTextDirection(direction);
    eng->option.setAlignment(Qt::AlignLeft);
    entry.layout->setCacheEnabled(true);
    const QFontMetricsF fm(font);
    const qreal leading = fm.leading();
    qreal height = -leading;
    qreal width = 0;
    entry.layout->beginLayout();
    while (true) {
        QTextLine line = entry.layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(0x01000000);
        height += leading;
        height = qCeil(height);
        line.setPosition(QPointF(0., height));
        height += eng->lines[line.lineNumber()].height().toReal();
        width = qMax(width, line.naturalTextWidth());
    }
    entry.layout->endLayout();
    entry.width = width;
    entry.height = height;
    return entry;
}

QHash<ShapedTextKey, ShapedTextEntry>::iterator keepShapedText(
        ShapedTextTable *table, ShapedTextKey &&key, ShapedTextEntry &&entry)
{
    if (table->entries.size() >= kShapedEntries || table->characters >= kShapedCharacters)
        table->clear();
    table->characters += key.text.size();
    return table->entries.insert(std::move(key), std::move(entry));
}

// Engines that draw a kept layout as they draw the text itself: the screen's and the printer's. A printed
// page draws the same texts again and again (captions, repeated values); eliding one then shapes it once.
bool shapedEngine(const QPaintEngine *engine)
{
    return engine->type() == QPaintEngine::Raster || engine->type() == QPaintEngine::Pdf;
}

// Whether the kept layouts can take the text: the plain single-line case on a raster painter of
// the application's thread.
ShapedTextTable *shapedTableFor(const QPainter *painter, const QString &text)
{
    const QPaintEngine *engine = painter->paintEngine();
    if (engine == nullptr || !shapedEngine(engine) || painter->device() == nullptr
            || text.size() > kShapedLongest || !shapedTextPlain(text))
        return nullptr;
    return shapedTable();
}

thread_local VlnOwedClip owedClip;

// The font's average advance, only to guess whether a text is cut: asked of the font engine, it reads
// the font's tables each time, and a page asks it for every cell in the same few fonts. Kept on the
// application's thread only, and let go with its fonts.
qint64 keptAverageCharWidth(const QPainter *painter, const QFontMetrics &fm)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread())
        return fm.averageCharWidth();
    struct Kept
    {
        QFont font;
        int dpi = 0;
        int average = 0;
        bool known = false;
    };
    static Kept kept;
    static const bool watching = [] {
        qAddPostRoutine([] { kept = Kept(); });
        return true;
    }();
    Q_UNUSED(watching);
    const QFont &font = painter->font();
    const int dpi = vln_deviceMetrics(painter->device()).dpiY;
    if (!kept.known || kept.dpi != dpi || !(kept.font == font)) {
        kept.font = font;
        kept.dpi = dpi;
        kept.average = fm.averageCharWidth();
        kept.known = true;
    }
    return kept.average;
}

// Texts kept for writing together: glyphs on the device, per font and colour.
struct GatheredText
{
    QPainter *painter = nullptr;
    void (*flushAll)(QPainter *) = nullptr;
    struct Run
    {
        QRawFont font;
        QColor color;
        QList<quint32> glyphs;
        QList<QPointF> positions;
        qreal opacity = 1.0;
    };
    std::vector<Run> runs;
    // Guarded: other drawing writes the kept texts first only where it comes near one of them.
    bool guarded = false;
    // Each kept text's ink on the device, widened by a pixel and a half of the painter's own, filed
    // under the bands of device rows it spans (a page's hundreds of texts, asked for every drawing).
    static constexpr int BandHeight = 32;
    static constexpr int Bands = 1024;
    std::vector<std::vector<QRectF>> bands;
    std::vector<QRectF> elsewhere; // past the bands
    std::vector<int> filled;
    static bool overlap(const QRectF &a, const QRectF &b)
    {
        return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
    }
    static int bandOf(qreal y) { return int(std::floor(y / BandHeight)); }
    void keep(const QRectF &ink)
    {
        const int first = bandOf(ink.top());
        const int last = bandOf(ink.bottom());
        if (!(qIsFinite(ink.left()) && qIsFinite(ink.right()) && ink.top() >= 0
                    && ink.bottom() < qreal(BandHeight) * Bands)) {
            // Not placed on the device's rows (or nowhere at all): near anything.
            elsewhere.push_back(qIsFinite(ink.left()) && qIsFinite(ink.right()) && qIsFinite(ink.top())
                            && qIsFinite(ink.bottom())
                    ? ink
                    : QRectF(-1e300, -1e300, 2e300, 2e300));
            return;
        }
        if (bands.empty())
            bands.resize(Bands);
        for (int b = first; b <= last; ++b) {
            if (bands[size_t(b)].empty())
                filled.push_back(b);
            bands[size_t(b)].push_back(ink);
        }
    }
    bool near(const QRectF &device) const
    {
        for (const QRectF &ink : elsewhere) {
            if (overlap(ink, device))
                return true;
        }
        if (bands.empty() || filled.empty())
            return false;
        const int first = qMax(0, bandOf(qMax<qreal>(device.top(), 0)));
        const int last = qMin(Bands - 1, bandOf(qMin<qreal>(device.bottom(), qreal(BandHeight) * Bands - 1)));
        for (int b = first; b <= last; ++b) {
            for (const QRectF &ink : bands[size_t(b)]) {
                if (overlap(ink, device))
                    return true;
            }
        }
        return false;
    }
    void forget()
    {
        for (int b : filled)
            bands[size_t(b)].clear();
        filled.clear();
        elsewhere.clear();
    }
    // The painter is opaque here, and is left so.
    void drawRuns()
    {
        for (const Run &run : runs) {
            if (painter->opacity() != run.opacity)
                painter->setOpacity(run.opacity);
            painter->setPen(run.color);
            QGlyphRun glyphs;
            glyphs.setRawFont(run.font);
            glyphs.setGlyphIndexes(run.glyphs);
            glyphs.setPositions(run.positions);
            painter->drawGlyphRun(QPointF(0, 0), glyphs);
        }
        if (painter->opacity() != 1.0)
            painter->setOpacity(1.0);
    }
    void flush()
    {
        forget();
        if (runs.empty())
            return;
        if (painter && painter->isActive()) {
            painter->save();
            painter->setClipping(false);
            painter->setOpacity(1.0);
            painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter->setViewTransformEnabled(false);
            painter->setWorldTransform(QTransform());
            drawRuns();
            painter->restore();
        }
        runs.clear();
    }
    // The owner has the painter on the device already, unclipped, opaque, source over.
    void writeHere()
    {
        forget();
        if (!runs.empty() && painter && painter->isActive())
            drawRuns();
        runs.clear();
    }
};

thread_local GatheredText *gatheredText = nullptr;

// Texts of one screen paint kept as glyphs on the device, per font engine, pen and hints, and
// blitted together: each text drawn alone costs a layout walk, a text item and a glyph cache round.
// Only texts wholly inside a leaf node that keeps inside are kept, clear of its edges; a later node
// over any of them, or any other drawing of the node, has them drawn first.
struct ScreenText
{
    QPainter *painter = nullptr;
    QRasterPaintEngine *engine = nullptr;
    qreal m11 = 1; // the device scale the texts were laid out at
    qreal m22 = 1;
    struct Run
    {
        QExplicitlySharedDataPointer<QFontEngine> font;
        QPen pen;
        QPainter::RenderHints hints;
        std::vector<glyph_t> glyphs;
        std::vector<QFixedPoint> positions;
    };
    std::vector<Run> runs;
    size_t used = 0;
    // Where kept things lie on the device: the bounds of each band of rows (things that overlap
    // vertically share a band), and of the current leaf's texts.
    QRect keptBounds;
    QVarLengthArray<QRect, 64> bands;
    bool bandsOrdered = true;
    QRect leafText;
    QRect leafClip;   // the clip the leaf is drawn in, on the device (its rectangle, when owed)
    QRect leafRect;   // the leaf's whole rectangle there
    QRectF room;      // where its texts may be kept, on the device
    bool roomSet = false;
    bool leafSet = false;
    // The leaf owes its clip: it draws inside its rectangle, or sets the clip first. The clip it
    // found (none, or the pass's holding it whole) is in leafClipData while it does not.
    bool leafOwed = false;
    const QClipData *leafClipData = nullptr;

    void flush()
    {
        if (used == 0)
            return;
        if (painter->isActive() && painter->paintEngine() == engine) {
            painter->save();
            painter->setClipping(false);
            painter->setOpacity(1.0);
            painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
            const QTransform &dt = painter->deviceTransform();
            if (dt.m11() != m11 || dt.m22() != m22 || dt.m12() != 0 || dt.m21() != 0) {
                painter->setViewTransformEnabled(false);
                painter->setWorldTransform(QTransform());
            }
            for (size_t i = 0; i < used; ++i) {
                Run &run = runs[i];
                painter->setPen(run.pen);
                if (painter->renderHints() != run.hints) {
                    painter->setRenderHints(~run.hints, false);
                    painter->setRenderHints(run.hints, true);
                }
                QStaticTextItem item;
                item.setFontEngine(run.font.data());
                item.glyphs = run.glyphs.data();
                item.glyphPositions = run.positions.data();
                item.numGlyphs = int(run.glyphs.size());
                item.color = run.pen.color();
                item.usesRawFont = true;
                engine->drawStaticTextItem(&item);
                run.glyphs.clear();
                run.positions.clear();
                run.font.reset();
            }
            painter->restore();
        }
        for (size_t i = 0; i < used; ++i) {
            runs[i].glyphs.clear();
            runs[i].positions.clear();
            runs[i].font.reset();
        }
        used = 0;
        keptBounds = QRect();
        bands.clear();
        bandsOrdered = true;
        leafText = QRect();
    }

    static bool meets(const QRect &a, const QRect &b)
    {
        return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
    }
    static void unite(QRect &into, const QRect &r)
    {
        if (into.isNull()) {
            into = r;
            return;
        }
        into.setCoords(qMin(into.left(), r.left()), qMin(into.top(), r.top()), qMax(into.right(), r.right()),
                qMax(into.bottom(), r.bottom()));
    }

    bool keptMeets(const QRect &r) const
    {
        if (keptBounds.isNull() || !meets(keptBounds, r))
            return false;
        // Bands in order down the device: those wholly above r end the look.
        for (qsizetype i = bands.size() - 1; i >= 0; --i) {
            const QRect &band = bands[i];
            if (meets(band, r))
                return true;
            if (bandsOrdered && band.bottom() < r.top())
                return false;
        }
        return false;
    }

    void keep(const QRect &r)
    {
        unite(keptBounds, r);
        if (!bands.isEmpty()) {
            QRect &last = bands.last();
            if (last.top() <= r.bottom() && r.top() <= last.bottom()) {
                unite(last, r);
                if (bands.size() > 1 && last.top() <= bands[bands.size() - 2].bottom())
                    bandsOrdered = false;
                return;
            }
            if (r.top() <= last.bottom())
                bandsOrdered = false;
        }
        if (bands.size() >= 64) {
            // Bounded: past this many bands, they are one.
            const QRect all = keptBounds;
            bands.clear();
            bands.append(all);
            return;
        }
        bands.append(r);
    }
};

// A rectangle's pixels on the device; whole moves and scales by integers, without reals.
QRect deviceRectOf(const QTransform &dt, const QRect &r)
{
    const qreal dx = dt.dx();
    const qreal dy = dt.dy();
    if (dt.type() <= QTransform::TxScale && dx == std::floor(dx) && dy == std::floor(dy) && std::abs(dx) < 1e8
            && std::abs(dy) < 1e8 && dt.m11() == 1 && dt.m22() == 1)
        return r.translated(int(dx), int(dy));
    return dt.mapRect(QRectF(r)).toAlignedRect();
}

thread_local ScreenText *screenText = nullptr;
thread_local VlnScreenTextCounts screenTextCounts;

// Other drawing comes on the painter: kept screen texts go first, and the leaf keeps no more.
void flushScreenText(QPainter *painter)
{
    ScreenText *s = screenText;
    if (s == nullptr || s->painter != painter)
        return;
    s->roomSet = false;
    // Inside a leaf, drawing in its clip or its rectangle only meets the leaf's own kept texts:
    // what other leaves kept lies elsewhere, or this leaf's start had it drawn.
    // A leaf that owes its clip draws within its rectangle, paid or not.
    if (s->leafSet && s->leafOwed && !s->keptMeets(s->leafClip) && !s->keptMeets(s->leafRect))
        return;
    const QClipData *clip = s->leafSet && !s->leafOwed && painter->hasClipping() ? s->engine->clipData() : nullptr;
    if (clip && clip->enabled && clip->hasRectClip && !s->keptMeets(clip->clipRect) && !s->keptMeets(s->leafRect))
        return;
    s->flush();
}

void flushAllGathered(QPainter *painter)
{
    flushScreenText(painter);
    GatheredText *g = gatheredText;
    if (g == nullptr || g->painter != painter)
        return;
    if (g->flushAll)
        g->flushAll(painter);
    else
        g->flush();
}

// Writes what is kept before a drawing over device (on the painter's device): everything in
// the plain way; only when the drawing comes near a kept text in the guarded one.
void flushGatheredNear(QPainter *painter, const QRectF &device)
{
    GatheredText *g = gatheredText;
    if (g == nullptr || g->painter != painter)
        return;
    if (!g->guarded)
        flushAllGathered(painter);
    else if (!(device.width() >= 0 && device.height() >= 0 && qIsFinite(device.left()) && qIsFinite(device.top())
                     && qIsFinite(device.right()) && qIsFinite(device.bottom()))
            || g->near(device))
        g->flush();
}

// Keeps a one-line text drawn at pos (painter coordinates) when the painter gathers and nothing of
// the line needs more than its glyphs; false when it must be drawn now. ink is the line's ink there.
bool gatherLine(QPainter *painter, ShapedTextEntry &entry, const QPointF &pos, const QRectF &ink)
{
    GatheredText *g = gatheredText;
    // Each glyph is laid on the page by itself: a part opacity is kept with the glyphs.
    const qreal opacity = painter->opacity();
    if (g == nullptr || g->painter != painter || !vln_gatheredTextEnabled || painter->hasClipping()
            || !(opacity > 0 && opacity <= 1.0) || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QPaintEngine *engine = painter->paintEngine();
    const QTransform t = painter->combinedTransform();
    const QPen &pen = painter->pen();
    if (engine == nullptr || engine->type() != QPaintEngine::Pdf || engine->isExtended()
            || t.type() > QTransform::TxTranslate || pen.brush().style() != Qt::SolidPattern
            || !pen.brush().transform().isIdentity() || pen.color().alpha() != 255)
        return false;
    if (!entry.runsKnown) {
        entry.runs = entry.layout->lineAt(0).glyphRuns();
        entry.runsKnown = true;
    }
    const QList<QGlyphRun> &runs = entry.runs;
    for (const QGlyphRun &run : runs) {
        if (run.flags() != QGlyphRun::GlyphRunFlags() || !run.rawFont().isValid())
            return false;
    }
    const QPointF shift = pos + QPointF(t.dx(), t.dy());
    const QColor color = pen.color();
    if (g->guarded) {
        // Kept clear of any pixel a drawing that does not come near shares with it at 64 dots per inch or more.
        g->keep(t.mapRect(ink.adjusted(-1.5, -1.5, 1.5, 1.5)));
    }
    for (const QGlyphRun &run : runs) {
        const QRawFont font = run.rawFont();
        GatheredText::Run *into = nullptr;
        for (GatheredText::Run &kept : g->runs) {
            if (kept.color == color && kept.opacity == opacity && kept.font == font) {
                into = &kept;
                break;
            }
        }
        if (into == nullptr) {
            g->runs.push_back({font, color, {}, {}, opacity});
            into = &g->runs.back();
        }
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        into->glyphs += glyphs;
        for (const QPointF &at : positions)
            into->positions.append(at + shift);
    }
    return true;
}

QRectF shapedInk(struct ShapedTextEntry &entry);

// Keeps a plain one-line text drawn at origin (painter coordinates) for the screen, placed as
// QTextLine::draw and the raster engine place it; false when it must be drawn now.
bool gatherScreenLine(QPainter *painter, ShapedTextEntry &entry, const QPointF &origin, qreal lineX)
{
    ScreenText *s = screenText;
    if (s == nullptr || s->painter != painter || !s->roomSet || !vln_gatheredTextEnabled)
        return false;
    if (painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver
            || painter->backgroundMode() != Qt::TransparentMode)
        return false;
    const QPen &pen = painter->pen();
    if (pen.brush().style() != Qt::SolidPattern)
        return false;
    const QFont &font = painter->font();
    if (font.underline() || font.overline() || font.strikeOut())
        return false;
    const QTransform &dt = painter->deviceTransform();
    if (dt.type() > QTransform::TxScale || dt.m11() != s->m11 || dt.m22() != s->m22)
        return false;
    // Drawn in the clip the leaf was given, nothing narrower; while owed, under no clip at all.
    if (s->leafOwed) {
        if (!vln_clipOwed(painter) || (painter->hasClipping() ? s->engine->clipData() : nullptr) != s->leafClipData)
            return false;
    } else {
        const QClipData *clip = s->engine->clipData();
        if (!painter->hasClipping() || clip == nullptr || !clip->enabled || !clip->hasRectClip
                || clip->clipRect != s->leafClip)
            return false;
    }
    QTextLayout *layout = entry.layout.get();
    QTextEngine *eng = layout->engine();
    if (layout->lineCount() != 1 || eng->layoutData == nullptr || eng->layoutData->items.size() != 1
            || eng->lines.size() != 1)
        return false;
    const QScriptLine &sl = eng->lines[0];
    QScriptItem &si = eng->layoutData->items[0];
    const QString &str = eng->layoutData->string;
    if (si.analysis.flags >= QScriptAnalysis::TabOrObject || si.analysis.bidiLevel % 2 != 0 || si.num_glyphs <= 0
            || si.position != 0 || sl.from != 0 || sl.trailingSpaces != 0 || sl.length != str.size()
            || str.isEmpty() || str.at(str.size() - 1) == QChar::SoftHyphen || sl.justified)
        return false;
    // The glyphs' boxes, a pixel wider than the hinted outlines, out to whole device pixels.
    const QRectF box = shapedInk(entry);
    if (box.isEmpty())
        return false;
    const QRect inkRect = dt.mapRect(box.translated(origin.x() + lineX, origin.y()).adjusted(-0.5, -0.5, 0.5, 0.5))
                                  .toAlignedRect();
    if (!s->room.contains(QRectF(inkRect)))
        return false;
    QGlyphLayout glyphs = eng->shapedGlyphs(&si);
    QFontEngine *fe = eng->fontEngine(si);
    int which = -1;
    if (fe->type() == QFontEngine::Multi) {
        which = int(glyphs.glyphs[0] >> 24);
        for (int g = 1; g < glyphs.numGlyphs; ++g) {
            if (int(glyphs.glyphs[g] >> 24) != which)
                return false;
        }
        auto *multi = static_cast<QFontEngineMulti *>(fe);
        multi->ensureEngineAt(which);
        fe = multi->engine(which);
        if (fe == nullptr)
            return false;
    }
    if (!s->engine->shouldDrawCachedGlyphs(fe, dt))
        return false;
    // Kept texts never overlap: their order among themselves is free.
    // Other leaves' kept things lie outside this leaf's clip; its own texts may overlap.
    if (s->leafText.intersects(inkRect))
        s->flush();
    // The text item's place as QTextLine::draw gives it, and the device places as the engine works them out.
    const QFixed x = QFixed::fromReal(origin.x()) + sl.x + eng->alignLine(sl);
    const QFixed y = QFixed::fromReal(origin.y()) + sl.y + sl.base();
    QTransform matrix = dt;
    matrix.translate(x.toReal(), y.toReal());
    QVarLengthArray<QFixedPoint> positions;
    QVarLengthArray<glyph_t> ids;
    fe->getGlyphPositions(glyphs, matrix, QTextItem::RenderFlags(), ids, positions);
    // Text at a scale is drawn smoothed, as QPainter draws it.
    QPainter::RenderHints hints = painter->renderHints();
    if (!(hints & QPainter::Antialiasing) && dt.type() >= QTransform::TxScale)
        hints |= QPainter::Antialiasing;
    ScreenText::Run *into = nullptr;
    for (size_t i = 0; i < s->used; ++i) {
        ScreenText::Run &run = s->runs[i];
        if (run.font.data() == fe && run.hints == hints && run.pen == pen) {
            into = &run;
            break;
        }
    }
    if (into == nullptr) {
        if (s->used == s->runs.size())
            s->runs.emplace_back();
        into = &s->runs[s->used++];
        into->font = QExplicitlySharedDataPointer<QFontEngine>(fe);
        into->pen = pen;
        into->hints = hints;
    }
    for (qsizetype g = 0; g < ids.size(); ++g)
        into->glyphs.push_back(which >= 0 ? (ids[g] & 0xffffff) : ids[g]);
    into->positions.insert(into->positions.end(), positions.begin(), positions.end());
    s->keep(inkRect);
    s->leafText |= inkRect;
    ++screenTextCounts.texts;
    return true;
}

// The union of the glyphs' boxes, widened by half a pixel: the boxes are those of the hinted
// outlines rounded out to whole pixels; paper draws the font's own outlines, and hinting moves
// them by less than half a pixel.
QRectF shapedInk(ShapedTextEntry &entry)
{
    if (!entry.inkKnown) {
        QRectF ink;
        QTextEngine *eng = entry.layout->engine();
        if (entry.layout->lineCount() == 1 && eng->layoutData && eng->layoutData->items.size() == 1) {
            // One left-to-right item: each glyph's box from the font engine at its pen position, as the
            // glyph runs give it, without building them.
            QScriptItem &si = eng->layoutData->items[0];
            if (si.analysis.flags < QScriptAnalysis::TabOrObject && si.analysis.bidiLevel % 2 == 0 && si.num_glyphs > 0) {
                const QGlyphLayout glyphs = eng->shapedGlyphs(&si);
                QFontEngine *fe = eng->fontEngine(si);
                const QTextLine line = entry.layout->lineAt(0);
                const qreal baseline = line.y() + line.ascent();
                QFixed x = QFixed::fromReal(line.x());
                for (int g = 0; g < glyphs.numGlyphs; ++g) {
                    if (glyphs.attributes[g].dontPrint)
                        continue;
                    const glyph_metrics_t m = fe->boundingBox(glyphs.glyphs[g]);
                    if (m.width > 0 && m.height > 0)
                        ink |= QRectF((x + glyphs.offsets[g].x + m.x).toReal(), baseline + (glyphs.offsets[g].y + m.y).toReal(),
                                m.width.toReal(), m.height.toReal());
                    x += glyphs.effectiveAdvance(g);
                }
                entry.ink = ink.isNull() ? ink : ink.adjusted(-0.5, -0.5, 0.5, 0.5);
                entry.inkKnown = true;
                return entry.ink;
            }
        }
        for (int i = 0; i < entry.layout->lineCount(); ++i) {
            // A run's own rectangle is the line's; the glyphs' boxes come from the font.
            const QList<QGlyphRun> runs = entry.layout->lineAt(i).glyphRuns();
            for (const QGlyphRun &run : runs) {
                const QRawFont font = run.rawFont();
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> at = run.positions();
                for (qsizetype g = 0; g < glyphs.size() && g < at.size(); ++g) {
                    const QRectF box = font.boundingRect(glyphs.at(g));
                    if (!box.isEmpty())
                        ink |= box.translated(at.at(g));
                }
            }
        }
        entry.ink = ink.isNull() ? ink : ink.adjusted(-0.5, -0.5, 0.5, 0.5);
        entry.inkKnown = true;
    }
    return entry.ink;
}

} // namespace

bool vln_gatheredTextEnabled = true;

void *vln_openGatheredText(QPainter *painter, void (*flushAll)(QPainter *))
{
    GatheredText *previous = gatheredText;
    auto *g = new GatheredText;
    g->painter = painter;
    g->flushAll = flushAll;
    gatheredText = g;
    return previous;
}

void vln_flushGathered(QPainter *painter)
{
    flushAllGathered(painter);
}

void *vln_openGuardedText(QPainter *painter)
{
    void *previous = vln_openGatheredText(painter, nullptr);
    gatheredText->guarded = true;
    return previous;
}

void vln_flushGatheredNear(QPainter *painter, const QRectF &rect)
{
    // On screen the kept texts go first, as before any other drawing.
    flushScreenText(painter);
    if (gatheredText == nullptr || gatheredText->painter != painter)
        return;
    flushGatheredNear(painter, painter->combinedTransform().mapRect(rect));
}

bool vln_gatheringGuarded(const QPainter *painter)
{
    return gatheredText != nullptr && gatheredText->painter == painter && gatheredText->guarded;
}

void vln_flushGatheredNearDevice(QPainter *painter, const QRectF &device)
{
    flushScreenText(painter);
    flushGatheredNear(painter, device);
}

void vln_flushGatheredText(QPainter *painter)
{
    if (gatheredText && gatheredText->painter == painter)
        gatheredText->flush();
}

bool vln_gatheredTextPending(const QPainter *painter)
{
    return gatheredText && gatheredText->painter == painter && !gatheredText->runs.empty();
}

void vln_writeGatheredTextHere(QPainter *painter)
{
    if (gatheredText && gatheredText->painter == painter)
        gatheredText->writeHere();
}

void vln_endGatheredText(void *previous)
{
    GatheredText *g = gatheredText;
    gatheredText = static_cast<GatheredText *>(previous);
    if (g) {
        g->flush();
        delete g;
    }
}

void *vln_openScreenText(QPainter *painter)
{
    ScreenText *previous = screenText;
    if (previous && previous->painter == painter)
        previous->flush();
    QPaintEngine *engine = painter ? painter->paintEngine() : nullptr;
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || !engine->isExtended()) {
        // Nothing is kept on this painter, and nothing an outer pass keeps waits on it.
        screenText = nullptr;
        return previous;
    }
    auto *s = new ScreenText;
    s->painter = painter;
    s->engine = static_cast<QRasterPaintEngine *>(engine);
    const QTransform &dt = painter->deviceTransform();
    s->m11 = dt.m11();
    s->m22 = dt.m22();
    s->runs.reserve(4);
    screenText = s;
    return previous;
}

void vln_endScreenText(void *previous)
{
    ScreenText *s = screenText;
    screenText = static_cast<ScreenText *>(previous);
    if (s) {
        s->flush();
        delete s;
    }
}

bool vln_screenTextOpen(const QPainter *painter)
{
    return painter != nullptr && screenText != nullptr && screenText->painter == painter;
}

void vln_flushScreenText(QPainter *painter)
{
    flushScreenText(painter);
}

void vln_beginScreenTextLeaf(QPainter *painter, const QRect &whole, const QRectF &room)
{
    ScreenText *s = screenText;
    if (s == nullptr || s->painter != painter)
        return;
    s->roomSet = false;
    s->leafSet = false;
    s->leafOwed = false;
    QRect leafClip;
    const QTransform &dt = painter->deviceTransform();
    if (owedClip.painter == painter && dt.type() <= QTransform::TxScale && !painter->viewTransformEnabled()
            && owedClip.transform == painter->worldTransform()) {
        // The clip is owed: the leaf's drawing stays in its rectangle, which the kept texts are blitted
        // in, cut by the system clip alone either way. Whoever owes it checked that a clip set on the
        // painter holds the rectangle whole.
        leafClip = deviceRectOf(dt, owedClip.clip);
        s->leafOwed = true;
        s->leafClipData = painter->hasClipping() ? s->engine->clipData() : nullptr;
    } else {
        const QClipData *clip = s->engine->clipData();
        if (!painter->hasClipping() || clip == nullptr || !clip->enabled || !clip->hasRectClip) {
            s->flush();
            return;
        }
        leafClip = clip->clipRect;
    }
    // What this node draws anywhere in its clip comes after the kept texts under it.
    if (s->keptMeets(leafClip))
        s->flush();
    s->leafText = QRect();
    s->leafSet = true;
    s->leafClip = leafClip;
    s->leafRect = s->leafOwed && whole == owedClip.clip ? leafClip : deviceRectOf(dt, whole);
    if (room.isEmpty() || dt.type() > QTransform::TxScale)
        return;
    s->room = dt.mapRect(room) & QRectF(leafClip);
    s->roomSet = !s->room.isEmpty();
}

void vln_endScreenTextLeaf(QPainter *painter, bool done)
{
    if (screenText && screenText->painter == painter) {
        screenText->roomSet = false;
        if (done)
            screenText->leafSet = false;
    }
}

bool vln_screenClipHolds(const QPainter *painter, const QRect &rect)
{
    ScreenText *s = screenText;
    if (s == nullptr || s->painter != painter)
        return false;
    if (!painter->hasClipping())
        return true;
    const QClipData *clip = s->engine->clipData();
    if (clip == nullptr || !clip->enabled)
        return true;
    const QTransform &dt = painter->deviceTransform();
    return clip->hasRectClip && dt.type() <= QTransform::TxScale && clip->clipRect.contains(deviceRectOf(dt, rect));
}

VlnScreenTextCounts vln_screenTextCounts()
{
    return screenTextCounts;
}

namespace {
// The painter's transform of the kind the owed clip's was taken as.
QTransform owedTransformNow(const QPainter *painter)
{
    if (owedClip.world && !painter->viewTransformEnabled())
        return painter->worldTransform();
    return painter->combinedTransform();
}
} // namespace

VlnOwedClip vln_exchangeOwedClip(const VlnOwedClip &next)
{
    VlnOwedClip previous = owedClip;
    owedClip = next;
    return previous;
}

bool vln_clipOwed(const QPainter *painter)
{
    return painter != nullptr && owedClip.painter == painter;
}

bool vln_owedClipHolds(const QPainter *painter, const QRectF &rect)
{
    if (!vln_clipOwed(painter))
        return true;
    // Turned, the rectangles' bounds say nothing of the shapes.
    const QTransform now = owedTransformNow(painter);
    if (now.type() > QTransform::TxScale || owedClip.transform.type() > QTransform::TxScale)
        return false;
    return owedClip.device.contains(now.mapRect(rect));
}

void vln_payOwedClip(QPainter *painter, bool settle)
{
    // The node draws more than its kept texts.
    flushScreenText(painter);
    if (!vln_clipOwed(painter))
        return;
    // What the node draws next is not kept: what was kept comes first (near it, when guarded).
    flushGatheredNear(painter, owedClip.device);
    if (owedClip.saveOnPay && !owedClip.saved && (settle || owedClip.saveEachPay)) {
        painter->save();
        owedClip.saved = true;
    }
    const QTransform now = owedTransformNow(painter);
    if (now == owedClip.transform) {
        painter->setClipRect(owedClip.clip, Qt::ReplaceClip);
    } else {
        QPainterPath clip;
        clip.addRect(QRectF(owedClip.clip));
        painter->setClipPath(now.inverted().map(owedClip.transform.map(clip)), Qt::ReplaceClip);
    }
    if (settle)
        owedClip.painter = nullptr;
}

namespace {
// The pen put aside for one clipped colour picture.
struct OneDrawingPen
{
    const QPainter *painter = nullptr;
    QPen pen;
};
thread_local OneDrawingPen oneDrawingPen;
} // namespace

bool vln_paperPicturesUnclipped = true;

bool vln_clipOwedForOneDrawing(QPainter *painter, bool colourPicture, const QRectF *drawn)
{
    if (!vln_clipOwed(painter))
        return false;
    flushGatheredNear(painter, owedClip.device);
    const QTransform now = owedTransformNow(painter);
    if (now != owedClip.transform || painter->hasClipping()) {
        vln_payOwedClip(painter, true);
        return false;
    }
    // A clip is a state block of its own in the file, and its ending another; a picture it holds
    // whole loses nothing without it. Only moved or scaled (a turned picture's bounds say nothing).
    const QPaintEngine *engine = painter->paintEngine();
    if (drawn != nullptr && vln_paperPicturesUnclipped && engine != nullptr && engine->type() == QPaintEngine::Pdf
            && now.type() <= QTransform::TxScale && drawn->isValid() && owedClip.device.contains(now.mapRect(*drawn)))
        return false;
    // A paper engine writes its whole state again with every clip, the pen and the move with it;
    // a picture without a mask is laid the same with no pen.
    if (colourPicture && painter->pen().style() != Qt::NoPen) {
        oneDrawingPen.painter = painter;
        oneDrawingPen.pen = painter->pen();
        // Without a brush too: an engine that lays a known picture as a mask fills it with the pen's.
        painter->setPen(QPen(QBrush(), 1, Qt::NoPen));
    }
    painter->setClipRect(owedClip.clip, Qt::ReplaceClip);
    return true;
}

bool vln_paperPicturesUnmoved = true;

namespace {
// What the painter has still to hand its engine (its own, kept out of reach of others).
struct PendingState : QPaintEngineState
{
    static QPaintEngine::DirtyFlags &of(QPaintEngineState *state)
    {
        constexpr QPaintEngine::DirtyFlags QPaintEngineState::*flags = &PendingState::dirtyFlags;
        return state->*flags;
    }
};

// Qt's own paper engine behind a paint engine, or null. Asked for every cell of a print: the cast is
// worked out once per kind of engine, whose place within the object does not change.
QPdfEngine *qtPaperEngine(QPaintEngine *engine)
{
    struct Cast
    {
        const std::type_info *type = nullptr;
        std::ptrdiff_t offset = 0;
        bool paper = false;
    };
    thread_local Cast last;
    const std::type_info &type = typeid(*engine);
    if (last.type != &type) {
        QPdfEngine *pdf = dynamic_cast<QPdfEngine *>(engine);
        last.type = &type;
        last.paper = pdf != nullptr;
        last.offset = pdf ? reinterpret_cast<char *>(pdf) - reinterpret_cast<char *>(engine) : 0;
    }
    return last.paper ? reinterpret_cast<QPdfEngine *>(reinterpret_cast<char *>(engine) + last.offset) : nullptr;
}

// The move a paper engine wrote last, when only whole moves are about; null when not a paper engine.
const QTransform *writtenMove(QPainter *painter)
{
    QPaintEngine *engine = painter ? painter->paintEngine() : nullptr;
    if (!vln_paperPicturesUnmoved || engine == nullptr || engine->type() != QPaintEngine::Pdf
            || !painter->isActive())
        return nullptr;
    // Only Qt's own engine holds its move where it is read here; others may call themselves so.
    QPdfEngine *pdf = qtPaperEngine(engine);
    if (pdf == nullptr)
        return nullptr;
    QPainterPrivate *p = QPainterPrivate::get(painter);
    if (p == nullptr || p->extended != nullptr || p->state == nullptr)
        return nullptr;
    const QTransform &written = static_cast<QPdfEnginePrivate *>(QPaintEnginePrivate::get(pdf))->stroker.matrix;
    if (written.type() > QTransform::TxTranslate || p->state->matrix.type() > QTransform::TxTranslate)
        return nullptr;
    return &written;
}
} // namespace

bool vln_paperPictureUnmoved(QPainter *painter, const QPointF &topLeft, const QPixmap &picture)
{
    const QTransform *written = writtenMove(painter);
    if (written == nullptr || picture.isNull() || picture.depth() == 1)
        return false;
    QPainterPrivate *p = QPainterPrivate::get(painter);
    // Pen, brush, font and hints do not show on a colour picture; anything else pending goes as usual.
    constexpr QPaintEngine::DirtyFlags unseen = QPaintEngine::DirtyTransform | QPaintEngine::DirtyPen
            | QPaintEngine::DirtyBrush | QPaintEngine::DirtyFont | QPaintEngine::DirtyHints;
    if ((PendingState::of(p->state.get()) & ~unseen) != 0 || p->state->emulationSpecifier != 0 || !(p->state->opacity > 0))
        return false;
    const QTransform &now = p->state->matrix;
    const QPointF moved(now.dx() - written->dx(), now.dy() - written->dy());
    if (moved.x() != std::round(moved.x()) || moved.y() != std::round(moved.y()) || qAbs(moved.x()) > (1 << 24)
            || qAbs(moved.y()) > (1 << 24) || !qIsFinite(topLeft.x()) || !qIsFinite(topLeft.y()))
        return false;
    const qreal ratio = picture.devicePixelRatio();
    painter->paintEngine()->drawPixmap(
            QRectF(topLeft + moved, QSizeF(picture.width() / ratio, picture.height() / ratio)), picture,
            QRectF(0, 0, picture.width(), picture.height()));
    return true;
}

void vln_paperMoveAsWritten(QPainter *painter)
{
    const QTransform *written = writtenMove(painter);
    if (written == nullptr)
        return;
    QPainterPrivate *p = QPainterPrivate::get(painter);
    QPaintEngine::DirtyFlags &pending = PendingState::of(p->state.get());
    if ((pending & QPaintEngine::DirtyTransform) && p->state->matrix == *written)
        pending &= ~QPaintEngine::DirtyTransform;
}

void vln_endOneDrawingClip(QPainter *painter)
{
    // Dropped, not only turned off: a clip kept off in the painter's state is written again by
    // every restore under it that follows a clip of its own.
    painter->setClipRect(QRect(), Qt::NoClip);
}

void vln_givePenBack(QPainter *painter)
{
    if (painter == nullptr || oneDrawingPen.painter != painter)
        return;
    // Written only when drawn next, with whatever else changes by then.
    painter->setPen(oneDrawingPen.pen);
    oneDrawingPen.painter = nullptr;
    oneDrawingPen.pen = QPen();
}

namespace {
std::atomic<quint64> metricsPasses{0};
thread_local quint64 metricsPass = 0;
struct KeptDeviceMetrics
{
    quint64 pass = 0;
    const QPaintDevice *device = nullptr;
    VlnDeviceMetrics metrics;
};
thread_local KeptDeviceMetrics keptMetrics;
} // namespace

quint64 vln_openMetricsPass()
{
    const quint64 outer = metricsPass;
    metricsPass = metricsPasses.fetch_add(1, std::memory_order_relaxed) + 1;
    return outer;
}

void vln_closeMetricsPass(quint64 outer)
{
    metricsPass = outer;
}

quint64 vln_metricsPass()
{
    return metricsPass;
}

VlnDeviceMetrics vln_deviceMetrics(const QPaintDevice *device)
{
    if (device == nullptr)
        return VlnDeviceMetrics();
    const quint64 pass = metricsPass;
    if (pass != 0 && keptMetrics.pass == pass && keptMetrics.device == device)
        return keptMetrics.metrics;
    VlnDeviceMetrics m;
    m.dpiX = device->logicalDpiX();
    m.dpiY = device->logicalDpiY();
    m.ratio = device->devicePixelRatioF();
    // Images and pixmaps are cheap to ask and may be made anew at the same address within a pass. A
    // printer asks its engine for each answer, and a printed page's pass holds one printer, set up
    // before the pass.
    if (pass != 0 && (device->devType() == QInternal::Widget || device->devType() == QInternal::Printer))
        keptMetrics = KeptDeviceMetrics{pass, device, m};
    return m;
}

namespace {
// Letters shaped by looking only a few letters ahead, in one direction: Latin, Greek, Cyrillic and
// their punctuation, digits and symbols, without combining marks, controls, format characters
// (joiners, bidi controls, soft hyphens) or line and paragraph separators.
bool shapedNearby(char16_t c)
{
    if (c < 0x20)
        return false;
    if (c < 0x7f)
        return true;
    const bool ranged = (c >= 0xa0 && c < 0x250) || (c >= 0x370 && c < 0x530) || (c >= 0x1e00 && c < 0x2000)
            || (c >= 0x2010 && c <= 0x2027) || (c >= 0x2030 && c <= 0x205e) || (c >= 0x20a0 && c <= 0x20bf);
    if (!ranged)
        return false;
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return false;
    default:
        return true;
    }
}

// Letters past the last one whose advance decides the cut: kerning looks one ahead, ligatures of
// three letters two, contextual forms of these scripts a few.
constexpr qsizetype kElideLookahead = 4;
// A prefix must spare at least this many letters to be worth its own pass.
constexpr qsizetype kElideSpared = 2;
thread_local quint64 cutByPrefix = 0;

bool narrowLetter(char16_t c)
{
    switch (c) {
    case u' ': case u'!': case u'"': case u'\'': case u'(': case u')': case u',': case u'-': case u'.':
    case u'/': case u':': case u';': case u'I': case u'[': case u'\\': case u']': case u'`': case u'f':
    case u'i': case u'j': case u'l': case u'r': case u't': case u'{': case u'|': case u'}':
        return true;
    default:
        return false;
    }
}
} // namespace

namespace {
QString cutElidedText(const QPainter *painter, const QFontMetrics &fm, qint64 average, const QString &text,
        Qt::TextElideMode mode, int width)
{
    // Cut at the right, the answer hangs only on the advances of the letters up to the cut and on
    // the text not fitting. When the letters are of a kind shaped from a few neighbours, a prefix
    // that is wider than the room well before its end gives both as the whole text would: the
    // advances before its last few letters are those of the whole, and the whole is wider still.
    const QFont &font = painter->font();
    const qsizetype length = text.size();
    if (mode != Qt::ElideRight || width <= 0 || average <= 0 || length < kElideLookahead + kElideSpared + 2
            || font.capitalization() != QFont::MixedCase || font.letterSpacing() != 0 || font.wordSpacing() != 0)
        return fm.elidedText(text, mode, width);
    // Letters to be wider than the room by an eighth, narrow ones counted at half the average: a
    // prefix too short is found below, and the whole text measured after all.
    const qint64 need = 2 * (qint64(width) + width / 8 + 1);
    qint64 sum = 0;
    qsizetype wide = 0;
    while (wide < length && sum <= need)
        sum += narrowLetter(text.at(wide++).unicode()) ? average : 2 * average;
    const qsizetype prefix = wide + kElideLookahead;
    if (sum <= need || prefix + kElideSpared > length)
        return fm.elidedText(text, mode, width);
    // The whole text is checked: a letter past the prefix can still turn the paragraph's direction,
    // and common letters (digits, punctuation) before the first of a script are shaped as its.
    bool scripted = false;
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = text.at(i).unicode();
        if (!shapedNearby(c))
            return fm.elidedText(text, mode, width);
        if (!scripted && QChar::script(c) > QChar::Script_Common) {
            if (i >= prefix)
                return fm.elidedText(text, mode, width);
            scripted = true;
        }
    }
    QStackTextEngine engine(text.left(prefix), font);
    const QString shown = engine.elidedText(mode, QFixed(width));
    if (engine.width(0, int(prefix - kElideLookahead)) > QFixed(width)) {
        ++cutByPrefix;
        return shown;
    }
    return fm.elidedText(text, mode, width);
}
} // namespace

quint64 vln_cutElisionsByPrefix()
{
    return cutByPrefix;
}

QString vln_cutElidedText(const QPainter *painter, const QString &text, Qt::TextElideMode mode, int width)
{
    if (painter == nullptr)
        return text;
    const QFontMetrics fm = painter->fontMetrics();
    return cutElidedText(painter, fm, keptAverageCharWidth(painter, fm), text, mode, width);
}

QString vln_shapedElidedText(const QPainter *painter, const QString &text, Qt::TextElideMode mode, int width)
{
    if (painter == nullptr)
        return text;
    // A text about twice as long as its room is cut: laying it out for a drawing that will not
    // come is wasted, and so is looking for it among the kept ones; Qt's own measuring is cheaper.
    const QFontMetrics fm = painter->fontMetrics();
    const qint64 average = keptAverageCharWidth(painter, fm);
    if (qint64(text.size()) * average > 2 * qint64(width))
        return cutElidedText(painter, fm, average, text, mode, width);
    ShapedTextTable *table = text.isEmpty() ? nullptr : shapedTableFor(painter, text);
    // Qt measures the text for eliding with the direction its own letters give. A kept layout in
    // the painter's direction is itemized, and so shaped, the same exactly when that direction is
    // the letters' own; otherwise Qt measures it.
    const Qt::LayoutDirection direction = painter->layoutDirection();
    if (table == nullptr || text.isRightToLeft() != (direction == Qt::RightToLeft))
        return fm.elidedText(text, mode, width);
    const VlnDeviceMetrics dm = vln_deviceMetrics(painter->device());
    ShapedTextKey key{painter->font(), dm.dpiX, dm.dpiY, int(direction), text};
    const auto found = table->entries.constFind(key);
    if (found != table->entries.constEnd())
        return found->layout->engine()->elidedText(mode, QFixed(width));
    if (qint64(text.size()) * average > qint64(width)) {
        // Likely cut (a page of distinct values in narrow columns): Qt's own measuring shapes it once
        // without a layout; only a text that fits after all is laid out, for the drawing that follows.
        const QString shown = cutElidedText(painter, fm, average, text, mode, width);
        if (shown == text) {
            ShapedTextEntry entry = shapedTextEntry(key.font, direction, text);
            keepShapedText(table, std::move(key), std::move(entry));
        }
        return shown;
    }
    ShapedTextEntry entry = shapedTextEntry(key.font, direction, text);
    const QString shown = entry.layout->engine()->elidedText(mode, QFixed(width));
    // A text that fits is drawn next as it is: its layout is kept for that. A cut one is not drawn.
    if (shown == text)
        keepShapedText(table, std::move(key), std::move(entry));
    return shown;
}

void vln_clearShapedTexts()
{
    if (ShapedTextTable *table = shapedTable())
        table->clear();
}

void vln_drawShapedText(QPainter *painter, const QRect &rect, int flags, const QString &text)
{
    // Qt draws a whole-pixel rectangle's text as that of the same real rectangle.
    vln_drawShapedText(painter, QRectF(rect), flags, text);
}

void vln_drawShapedText(QPainter *painter, const QRectF &rect, int flags, const QString &text)
{
    if (painter == nullptr || text.isEmpty())
        return;
    // Flags beyond alignment, one line and no clipping change the layout itself (wrapping,
    // justification, mnemonics, tabs, length variants): those go through Qt.
    constexpr int plainFlags = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignAbsolute | Qt::AlignTop
            | Qt::AlignBottom | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip
            | Qt::TextForceLeftToRight | Qt::TextForceRightToLeft;
    QPaintEngine *engine = painter->paintEngine();
    const QPaintDevice *device = painter->device();
    ShapedTextTable *table = nullptr;
    if ((flags & ~plainFlags) != 0 || engine == nullptr || !shapedEngine(engine)
            || device == nullptr || text.size() > kShapedLongest || !shapedTextPlain(text)
            || (table = shapedTable()) == nullptr) {
        vln_payOwedClip(painter);
        flushAllGathered(painter);
        painter->drawText(rect, flags, text);
        return;
    }
    if (painter->pen().style() == Qt::NoPen)
        return;

    Qt::LayoutDirection direction = painter->layoutDirection();
    if (flags & Qt::TextForceLeftToRight)
        direction = Qt::LeftToRight;
    else if (flags & Qt::TextForceRightToLeft)
        direction = Qt::RightToLeft;
    const int tf = int(QGuiApplicationPrivate::visualAlignment(direction, Qt::Alignment(flags)));

    const VlnDeviceMetrics dm = vln_deviceMetrics(device);
    ShapedTextKey key{painter->font(), dm.dpiX, dm.dpiY, int(direction), text};
    auto found = table->entries.find(key);
    if (found == table->entries.end()) {
        ShapedTextEntry entry = shapedTextEntry(key.font, direction, text);
        found = keepShapedText(table, std::move(key), std::move(entry));
    }
    ShapedTextEntry &entry = *found;

    const QRectF &r = rect;
    qreal yoff = 0;
    qreal xoff = 0;
    if (tf & Qt::AlignBottom)
        yoff = r.height() - entry.height;
    else if (tf & Qt::AlignVCenter)
        yoff = (r.height() - entry.height) / 2;
    if (tf & Qt::AlignRight)
        xoff = r.width() - entry.width;
    else if (tf & Qt::AlignHCenter)
        xoff = (r.width() - entry.width) / 2;
    const QRectF bounds(r.x() + xoff, r.y() + yoff, entry.width, entry.height);

    bool restore = false;
    const bool clips = !(tf & Qt::TextDontClip) && !r.contains(bounds);
    const bool screen = screenText != nullptr && screenText->painter == painter;
    // On screen the keeping below checks the ink itself, and a text not kept pays.
    if (!screen && vln_clipOwed(painter)) {
        // One line, no decorations, glyphs inside the owed clip: drawn as it is.
        const QFont &font = painter->font();
        const bool inside = !clips && entry.layout->lineCount() == 1 && !font.underline() && !font.overline()
                && !font.strikeOut();
        qreal lineX = 0;
        if (inside) {
            const QTextLine line = entry.layout->lineAt(0);
            if (tf & Qt::AlignRight)
                lineX = r.width() - line.horizontalAdvance()
                        - entry.layout->engine()->leadingSpaceWidth(entry.layout->engine()->lines[0]).toReal();
            else if (tf & Qt::AlignHCenter)
                lineX = (r.width() - line.horizontalAdvance()) / 2;
        }
        const QRectF ink = inside ? shapedInk(entry).translated(r.x() + lineX, r.y() + yoff) : QRectF();
        if (!inside || !vln_owedClipHolds(painter, ink)) {
            vln_payOwedClip(painter);
        } else if (vln_owedClipHolds(painter, ink.adjusted(-1.5, -1.5, 1.5, 1.5))
                && gatherLine(painter, entry, QPointF(r.x() + lineX, r.y() + yoff), ink)) {
            // Clear of the node's edges by more than a pixel of a page shown at 64 dots per inch
            // or more: no pixel of the text is also a neighbour's.
            return;
        }
    }
    if (!clips && screen) {
        const qreal lineX = (tf & Qt::AlignRight)
                ? r.width() - entry.layout->lineAt(0).horizontalAdvance()
                        - entry.layout->engine()->leadingSpaceWidth(entry.layout->engine()->lines[0]).toReal()
                : (tf & Qt::AlignHCenter) ? (r.width() - entry.layout->lineAt(0).horizontalAdvance()) / 2
                                          : 0;
        if (gatherScreenLine(painter, entry, QPointF(r.x() + lineX, r.y() + yoff), 0))
            return;
    }
    // On screen a text not kept is drawn under the clip, whatever its ink.
    if (screen)
        vln_payOwedClip(painter);
    flushScreenText(painter);
    if (gatheredText != nullptr && gatheredText->painter == painter) {
        // Glyphs may reach past their lines' boxes by a part of a line's height (overhangs); a clip holds them.
        const qreal over = qMax<qreal>(entry.height, 1);
        QRectF area = (clips ? r : bounds).adjusted(-over, -over, over, over);
        if (painter->hasClipping())
            area &= painter->clipBoundingRect();
        vln_flushGatheredNear(painter, area);
    }
    if (clips) {
        restore = true;
        painter->save();
        painter->setClipRect(r, Qt::IntersectClip);
    }
    QTextEngine *eng = entry.layout->engine();
    for (int i = 0; i < entry.layout->lineCount(); ++i) {
        const QTextLine line = entry.layout->lineAt(i);
        eng->enableDelayDecorations();
        const qreal advance = line.horizontalAdvance();
        xoff = 0;
        if (tf & Qt::AlignRight)
            xoff = r.width() - advance - eng->leadingSpaceWidth(eng->lines[line.lineNumber()]).toReal();
        else if (tf & Qt::AlignHCenter)
            xoff = (r.width() - advance) / 2;
        line.draw(painter, QPointF(r.x() + xoff, r.y() + yoff));
        eng->drawDecorations(painter);
    }
    if (restore)
        painter->restore();
}

QPixmap vln_keptPixmap(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return pixmap;
    // Pixmaps go before the application does.
    static QHash<size_t, QPixmap> kept;
    static const bool emptied = [] {
        qAddPostRoutine([] { kept.clear(); });
        return true;
    }();
    Q_UNUSED(emptied);
    const QImage pixels = pixmap.toImage();
    const size_t key = qHashMulti(qHashBits(pixels.constBits(), size_t(pixels.sizeInBytes())), pixels.width(),
            pixels.height(), int(pixels.format()), pixmap.devicePixelRatio());
    const auto found = kept.constFind(key);
    if (found != kept.constEnd() && found->size() == pixmap.size()
            && found->devicePixelRatio() == pixmap.devicePixelRatio() && found->toImage() == pixels)
        return *found;
    if (kept.size() >= 64)
        kept.clear();
    kept.insert(key, pixmap);
    return pixmap;
}

VORLIN_END_NAMESPACE
