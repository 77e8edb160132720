#include "ChartGlyphTable_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <algorithm>
#include <cmath>

VORLIN_BEGIN_NAMESPACE

namespace {
bool s_enabled = true;
const char alphabet[] = "0123456789.,-+eE%";

// The text engine keeps positions in 1/64 pixel and cuts a coordinate towards zero when it takes one over.
double toFixed(double value)
{
    return std::trunc(value * 64) / 64;
}
} // namespace

ChartGlyphTable::ChartGlyphTable(const QFont &font) : m_font(font), m_metrics(font), m_raw(QRawFont::fromFont(font))
{
    static_assert(sizeof(alphabet) - 1 == Slots, "one slot per character");
    m_ascent = m_metrics.ascent();
    m_descent = m_metrics.descent();
    // Decorations and spacing are the text engine's business.
    m_usable = m_raw.isValid() && !font.underline() && !font.overline() && !font.strikeOut()
            && font.letterSpacing() == 0 && font.wordSpacing() == 0 && font.capitalization() == QFont::MixedCase;
    m_run.setRawFont(m_raw);
}

namespace {
// Most recently used first.
std::vector<std::shared_ptr<ChartGlyphTable>> *s_shared = nullptr;
const size_t kSharedFonts = 8;

void dropShared()
{
    delete s_shared;
    s_shared = nullptr;
}
} // namespace

std::shared_ptr<ChartGlyphTable> ChartGlyphTable::shared(const QFont &font)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return std::make_shared<ChartGlyphTable>(font);
    if (!s_shared) {
        s_shared = new std::vector<std::shared_ptr<ChartGlyphTable>>;
        // Gone with the application, before the fonts they hold; a font added or removed may change the glyphs.
        qAddPostRoutine(dropShared);
        if (auto *gui = qobject_cast<QGuiApplication *>(app))
            QObject::connect(gui, &QGuiApplication::fontDatabaseChanged, gui, [] {
                if (s_shared)
                    s_shared->clear();
            });
    }
    std::vector<std::shared_ptr<ChartGlyphTable>> &tables = *s_shared;
    for (size_t i = 0; i < tables.size(); ++i) {
        if (tables[i]->font() == font) {
            std::rotate(tables.begin(), tables.begin() + qsizetype(i), tables.begin() + qsizetype(i) + 1);
            return tables.front();
        }
    }
    if (tables.size() >= kSharedFonts)
        tables.pop_back();
    tables.insert(tables.begin(), std::make_shared<ChartGlyphTable>(font));
    return tables.front();
}

void ChartGlyphTable::setEnabled(bool on)
{
    s_enabled = on;
}

bool ChartGlyphTable::isEnabled()
{
    return s_enabled;
}

inline int ChartGlyphTable::slotOf(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    switch (u) {
    case '.':
        return 10;
    case ',':
        return 11;
    case '-':
        return 12;
    case '+':
        return 13;
    case 'e':
        return 14;
    case 'E':
        return 15;
    case '%':
        return 16;
    default:
        return -1;
    }
}

// The ink box the text engine reports for glyphs set one after the other: each glyph's ink box starts at its pen
// position and ends at the next whole pixel past it; the box is never lower than the line nor ends left of the
// start.
// ceil, done here for a glyph's small offsets: without the processor's rounding instructions the library's own
// is a call, twice per glyph of a million labels.
static inline double glyphCeil(double v)
{
    if (!(std::fabs(v) < 1e15))
        return std::ceil(v);
    const double t = double(qint64(v));
    return t < v ? t + 1 : t;
}

QRectF ChartGlyphTable::inkOf(const int *places, int count) const
{
    double pen = 0;
    double left = 1e9, top = -m_ascent, right = 0, bottom = 0;
    for (int i = 0; i < count; ++i) {
        const Glyph &g = m_glyphs[places[i]];
        const double x = pen + g.ink.x();
        left = qMin(left, x);
        top = qMin(top, g.ink.y());
        right = qMax(right, glyphCeil(x) + g.ink.width());
        bottom = qMax(bottom, glyphCeil(g.ink.y()) + g.ink.height());
        pen += g.advance;
    }
    const double height = qMax(m_ascent + m_descent, bottom - top);
    return QRectF(left, top, right - left, height);
}

// Whether the text engine lays the text out as the table would: one run of the table's font, the table's glyphs
// at the sums of their advances, the table's line metrics.
bool ChartGlyphTable::sameLine(const QString &text, const int *places, int count) const
{
    QTextLayout layout(text, m_font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid() || line.ascent() != m_ascent || line.descent() != m_descent)
        return false;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.first().rawFont() != m_raw)
        return false;
    const QList<quint32> indexes = runs.first().glyphIndexes();
    const QList<QPointF> positions = runs.first().positions();
    if (indexes.size() != count || positions.size() != count)
        return false;
    double pen = 0;
    for (int i = 0; i < count; ++i) {
        const Glyph &g = m_glyphs[places[i]];
        if (indexes.at(i) != g.index || positions.at(i) != QPointF(pen, m_ascent))
            return false;
        pen += g.advance;
    }
    return line.naturalTextWidth() == pen && m_metrics.horizontalAdvance(text) == pen;
}

bool ChartGlyphTable::learn(int slot)
{
    Glyph &g = m_glyphs[slot];
    if (g.state != Unknown)
        return g.state == Simple;
    g.state = Complex;
    const QChar c = QLatin1Char(alphabet[slot]);
    QTextLayout layout(QString(c), m_font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.first().glyphIndexes().size() != 1)
        return false;
    g.index = runs.first().glyphIndexes().first();
    g.advance = m_metrics.horizontalAdvance(QString(c));
    g.ink = m_metrics.boundingRect(c);
    if (!sameLine(QString(c), &slot, 1) || m_metrics.boundingRect(QString(c)) != inkOf(&slot, 1))
        return false;
    g.state = Simple;
    return true;
}

bool ChartGlyphTable::pairIsSimple(int first, int second)
{
    State &state = m_pairs[first][second];
    if (state == Unknown) {
        state = Complex;
        const int places[2] = {first, second};
        const QString text = QString(QLatin1Char(alphabet[first])) + QLatin1Char(alphabet[second]);
        if (sameLine(text, places, 2) && m_metrics.boundingRect(text) == inkOf(places, 2))
            state = Simple;
    }
    return state == Simple;
}

bool ChartGlyphTable::shape(const QString &text)
{
    if (!s_enabled || !m_usable || text.isEmpty())
        return false;
    const int n = int(text.size());
    m_slots.resize(n);
    const QChar *chars = text.constData();
    int previous = -1;
    for (int i = 0; i < n; ++i) {
        const int slot = slotOf(chars[i]);
        if (slot < 0 || !learn(slot) || (previous >= 0 && !pairIsSimple(previous, slot)))
            return false;
        m_slots[i] = slot;
        previous = slot;
    }
    return true;
}

QSizeF ChartGlyphTable::measure(const QString &text)
{
    if (!shape(text)) {
        const QRectF r = m_metrics.boundingRect(text);
        return QSizeF(r.width() + 2, r.height());
    }
    const QRectF r = inkOf(m_slots.constData(), int(m_slots.size()));
    return QSizeF(r.width() + 2, r.height());
}

void ChartGlyphTable::learnAll()
{
    if (!s_enabled || !m_usable)
        return;
    for (int first = 0; first < Slots; ++first) {
        if (!learn(first))
            continue;
        for (int second = 0; second < Slots; ++second) {
            if (learn(second))
                pairIsSimple(first, second);
        }
    }
}

bool ChartGlyphTable::measureLearnt(const char *text, int length, QSizeF *size) const
{
    if (!s_enabled || !m_usable || length <= 0)
        return false;
    // inkOf, worked out as the glyphs are looked up.
    double pen = 0;
    double left = 1e9, top = -m_ascent, right = 0, bottom = 0;
    int previous = -1;
    for (int i = 0; i < length; ++i) {
        const int slot = slotOf(QLatin1Char(text[i]));
        if (slot < 0 || m_glyphs[slot].state != Simple || (previous >= 0 && m_pairs[previous][slot] != Simple))
            return false;
        const Glyph &g = m_glyphs[slot];
        const double x = pen + g.ink.x();
        left = qMin(left, x);
        top = qMin(top, g.ink.y());
        right = qMax(right, glyphCeil(x) + g.ink.width());
        bottom = qMax(bottom, glyphCeil(g.ink.y()) + g.ink.height());
        pen += g.advance;
        previous = slot;
    }
    const QRectF r(left, top, right - left, qMax(m_ascent + m_descent, bottom - top));
    *size = QSizeF(r.width() + 2, r.height());
    return true;
}

QSizeF ChartGlyphTable::measure(const char *text, int length)
{
    if (!s_enabled || !m_usable || length <= 0)
        return measure(QString::fromLatin1(text, length));
    // A million labels go through here: most find their glyphs and pairs learnt already.
    QSizeF size;
    if (measureLearnt(text, length, &size))
        return size;
    int previous = -1;
    for (int i = 0; i < length; ++i) {
        const int slot = slotOf(QLatin1Char(text[i]));
        if (slot < 0 || !learn(slot) || (previous >= 0 && !pairIsSimple(previous, slot)))
            return measure(QString::fromLatin1(text, length));
        previous = slot;
    }
    measureLearnt(text, length, &size);
    return size;
}

bool ChartGlyphTable::drawsWith(const QPainter *painter) const
{
    // Other devices (printers, pictures, recorders) keep the texts as texts.
    // A glyph's place is cut to 1/64 pixel after the device's move is added; moves by whole pixels keep that cut
    // where the text engine makes it.
    const QPaintEngine *engine = painter->paintEngine();
    if (!m_usable || !s_enabled || !engine || engine->type() != QPaintEngine::Raster)
        return false;
    const QTransform device = painter->deviceTransform();
    if (device.type() > QTransform::TxTranslate || device.dx() != std::floor(device.dx())
            || device.dy() != std::floor(device.dy()))
        return false;
    return QRawFont::fromFont(painter->font()) == m_raw;
}

bool ChartGlyphTable::drawCentred(QPainter *painter, const QRectF &rect, const QString &text)
{
    if (!shape(text)) {
        // The text engine draws this one: what waits goes first.
        flush(painter);
        return false;
    }
    const int n = int(m_slots.size());
    double width = 0;
    for (int i = 0; i < n; ++i)
        width += m_glyphs[m_slots[i]].advance;
    // One line, centred in the rectangle and clipped to it when it reaches out, as drawText lays it out.
    const double height = m_ascent + m_descent;
    const double xoff = (rect.width() - width) / 2;
    const double yoff = (rect.height() - height) / 2;
    const bool clip = !rect.contains(QRectF(rect.x() + xoff, rect.y() + yoff, width, height));
    if (clip || !m_batching)
        flush(painter);
    // Glyphs go at the places drawGlyphRun would give them from the text's origin.
    const QPointF origin(toFixed(rect.x() + xoff), toFixed(rect.y() + yoff) + m_ascent);
    double pen = 0;
    for (int i = 0; i < n; ++i) {
        const Glyph &g = m_glyphs[m_slots[i]];
        m_indexes.append(g.index);
        m_positions.append(origin + QPointF(pen, 0));
        pen += g.advance;
    }
    if (clip) {
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
        flush(painter);
        painter->restore();
    } else if (!m_batching || m_indexes.size() >= 4096) {
        flush(painter);
    }
    return true;
}

void ChartGlyphTable::beginBatch()
{
    m_batching = true;
}

void ChartGlyphTable::endBatch(QPainter *painter)
{
    flush(painter);
    m_batching = false;
}

void ChartGlyphTable::flush(QPainter *painter)
{
    if (m_indexes.isEmpty())
        return;
    m_run.setRawData(m_indexes.constData(), m_positions.constData(), int(m_indexes.size()));
    painter->drawGlyphRun(QPointF(0, 0), m_run);
    m_indexes.clear();
    m_positions.clear();
}

VORLIN_END_NAMESPACE
