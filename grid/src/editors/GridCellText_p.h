#ifndef VORLIN_GRIDCELLTEXT_P_H
#define VORLIN_GRIDCELLTEXT_P_H

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QPalette>

#include <VorlinGlobal/VorlinGlobal.h>

#include <memory>

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// The text a cell showed last, elided to its room: a cell repaints its own value again and again,
// so it keeps the answer rather than looking it up among every cell's.
struct GridElidedTextMemo
{
    QFont font;
    int dpi = -1;
    int mode = -1;
    int width = -1;
    QString text;
    QString shown;
};

// Icon and elided text of an editor cell in one rectangle; occurrences of findText are
// backed by the palette's highlight. Returns whether the text fitted without eliding.
bool vln_editorDrawCellText(QPainter *painter, Qt::LayoutDirection direction, const QPalette &palette,
        const QRect &rect, const QIcon &icon, const QSize &iconSize, bool enabled, Qt::Alignment iconAlignment,
        const QString &text, Qt::Alignment textAlignment, Qt::TextElideMode elideMode, int spacing,
        const QString &findText = QString(), Qt::CaseSensitivity findCase = Qt::CaseInsensitive,
        GridElidedTextMemo *memo = nullptr);

// QFontMetrics::elidedText of the painter's font, kept for the texts painted last: a scroll paints
// the same captions, titles and values again, and measuring them was most of a card's painting.
// The answer is keyed by everything it depends on (font, resolution, mode, width and text).
VORLIN_GRID_EXPORT QString vln_paintedElidedText(const QPainter *painter, const QString &text, Qt::TextElideMode mode, int width,
        GridElidedTextMemo *memo = nullptr);

// Elided texts worked out ahead of the paint on worker threads: the print thread hands over the
// texts a page of cells will draw, with their font and room, and goes on painting the page before.
// The workers see only copies (texts, and fonts of their own: Qt's font caches are per thread).
// While a scope is open on the painting thread, vln_paintedElidedText takes a ready answer keyed
// exactly as its own; an answer missing or not ready yet is worked out as before, so a page never
// depends on what was handed over in time, or at all.
class GridElideAhead
{
public:
    // Workers for the painting thread's lookups: none when the machine has one core.
    GridElideAhead();
    ~GridElideAhead();
    GridElideAhead(const GridElideAhead &) = delete;
    GridElideAhead &operator=(const GridElideAhead &) = delete;
    bool active() const { return m_workers > 0; }
    // Texts of one sheet, handed over in parts, one a worker.
    void beginSheet(const QFont &font, int dpi, Qt::TextElideMode mode);
    void add(const QString &text, int width);
    void endSheet();
    // The oldest sheet is painted: its answers go (a worker still busy on them drops them itself).
    void dropOldest();
    // The room the cells' texts were measured for, most often, since the last call (0: none).
    int takeCommonWidth();
    // For tests: waits until the handed-over answers are ready.
    void waitReady();

    struct Sheet;
    struct Part;

private:
    friend QString vln_paintedElidedText(
            const QPainter *, const QString &, Qt::TextElideMode, int, GridElidedTextMemo *);
    const QString *find(const QFont &font, int dpi, int mode, int width, const QString &text);
    void observe(int width);

    int m_workers = 0;
    QList<std::shared_ptr<Sheet>> m_sheets;
    std::shared_ptr<Sheet> m_open;
    struct Seen
    {
        int width;
        int count;
    };
    Seen m_seen[8] = {};
    GridElideAhead *m_previous = nullptr;
    class QThreadPool *m_pool = nullptr;
};

// Workers for elided texts ahead of a print: -1 as many as the machine allows (at most two), 0 none.
VORLIN_GRID_EXPORT extern int vln_gridElideAheadWorkers;
// For tests: added to every width handed over (a gather that gets the room wrong), and the print
// thread waits for each sheet's answers before painting it (so that they are all used).
VORLIN_GRID_EXPORT extern int vln_gridElideAheadWidthSkew;
VORLIN_GRID_EXPORT extern bool vln_gridElideAheadWait;
// Answers taken from the workers and answers looked for in vain while they were on, over every
// print (for tests).
VORLIN_GRID_EXPORT extern quint64 vln_gridElideAheadTaken;
VORLIN_GRID_EXPORT extern quint64 vln_gridElideAheadMissed;

// While open, the plain text an editor draws on painter leaves the painter's pen and font as it
// set them: the cell's caller puts the painter back, and nothing of the cell comes after the text.
class GridCellTextLastScope
{
public:
    explicit GridCellTextLastScope(const QPainter *painter);
    ~GridCellTextLastScope();
    GridCellTextLastScope(const GridCellTextLastScope &) = delete;
    GridCellTextLastScope &operator=(const GridCellTextLastScope &) = delete;
    static bool holds(const QPainter *painter);

private:
    const QPainter *m_previous;
};

// The colour an editor button's glass shows in its middle when tinted with color.
VORLIN_GRID_EXPORT QColor vln_editorButtonFill(const QColor &color);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCELLTEXT_P_H
