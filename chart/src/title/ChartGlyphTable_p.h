#ifndef VORLIN_CHARTGLYPHTABLE_P_H
#define VORLIN_CHARTGLYPHTABLE_P_H

#include <QtCore/QRectF>
#include <QtCore/QVarLengthArray>
#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGlyphRun>
#include <QtGui/QRawFont>
#include <memory>
#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;

VORLIN_BEGIN_NAMESPACE

// Measures and draws the short numeric texts that crowd a chart (category numbers, value labels) from glyphs
// learnt once per font, instead of running the text engine for each of many thousand texts. A character is
// learnt from the text engine itself, and each pair of characters is checked against it before texts with that
// pair take the short way: a font that kerns, joins or replaces glyphs there keeps the text engine, and so does
// any text with another character. Results equal ChartTextPainterBase::measure and QPainter::drawText with
// Qt::AlignCenter to the last bit.
class VORLIN_CHART_EXPORT ChartGlyphTable
{
public:
    explicit ChartGlyphTable(const QFont &font);
    Q_DISABLE_COPY_MOVE(ChartGlyphTable)

    // The table of a font, kept between rebuilds of the items: learning a font's glyphs and pairs runs the text
    // engine, which at every update of a small chart cost more than all else it does. Tables are kept for a few
    // fonts on the application's thread and dropped when the fonts change; other threads get a table of their own.
    static std::shared_ptr<ChartGlyphTable> shared(const QFont &font);

    const QFont &font() const { return m_font; }
    const QFontMetricsF &metrics() const { return m_metrics; }

    // The size ChartTextPainterBase::measure gives for the text with this font.
    QSizeF measure(const QString &text);
    // The same for a text of `length` Latin-1 characters, without making a string where the table knows them.
    QSizeF measure(const char *text, int length);
    // Learns every character the table takes and every pair of them.
    void learnAll();
    // measure(text, length) from what is learnt already, changing nothing: false where that is not enough. Another
    // thread may measure so while this one measures texts.
    bool measureLearnt(const char *text, int length, QSizeF *size) const;
    // Whether the text is measured and drawn from the table rather than by the text engine.
    bool takesShortWay(const QString &text) { return shape(text); }
    // Whether a painter draws pixels with the glyphs of this table: a raster device moved by whole pixels, the
    // same font for it.
    bool drawsWith(const QPainter *painter) const;
    // Draws as painter->drawText(rect, Qt::AlignCenter, text) with the painter's font and pen; false, having drawn
    // nothing, when the text needs the text engine. The painter must pass drawsWith().
    bool drawCentred(QPainter *painter, const QRectF &rect, const QString &text);
    // Between these, texts that need no clip wait and go to the painter together, in their order, with the same
    // pixels; nothing else may draw on the painter meanwhile except through drawCentred.
    void beginBatch();
    void endBatch(QPainter *painter);

    // Tests switch the short way off to compare pictures and sizes.
    static void setEnabled(bool on);
    static bool isEnabled();

private:
    enum State : signed char { Unknown = 0, Simple = 1, Complex = -1 };
    static constexpr int Slots = 17;
    struct Glyph
    {
        quint32 index = 0;
        double advance = 0;
        QRectF ink;
        State state = Unknown;
    };

    static int slotOf(QChar c);
    bool learn(int slot);
    bool pairIsSimple(int first, int second);
    // Looks the text up glyph by glyph into m_slots; false when it needs the text engine.
    bool shape(const QString &text);
    QRectF inkOf(const int *places, int count) const;
    bool sameLine(const QString &text, const int *places, int count) const;
    void flush(QPainter *painter);

    QFont m_font;
    QFontMetricsF m_metrics;
    QRawFont m_raw;
    bool m_usable = false;
    double m_ascent = 0;
    double m_descent = 0;
    Glyph m_glyphs[Slots];
    State m_pairs[Slots][Slots] = {};
    QVarLengthArray<int, 32> m_slots;
    QVarLengthArray<quint32, 32> m_indexes;
    QVarLengthArray<QPointF, 32> m_positions;
    QGlyphRun m_run;
    bool m_batching = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTGLYPHTABLE_P_H
