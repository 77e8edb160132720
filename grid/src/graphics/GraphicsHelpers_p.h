#ifndef VORLIN_GRAPHICSHELPERS_P_H
#define VORLIN_GRAPHICSHELPERS_P_H

#include <QtCore/QTime>
#include <QtGui/QImage>

#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QLineF;
class QPainter;
class QPen;
class QRect;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GraphicPrimitive;

// The painter of the print pass under way (null otherwise). On it, nodes marked KeepsInside leave
// their clip owed while what they draw stays inside it; tests turn that off to compare pictures.
VORLIN_GRID_EXPORT extern QPainter *vln_gridPaperPainter;
VORLIN_GRID_EXPORT extern bool vln_gridPaperOwedClips;
// A leaf cut by the page's edge may owe the part of it in sight (tests compare with it off).
VORLIN_GRID_EXPORT extern bool vln_gridPaperOwedCuts;
// On paper, all the primitive draws is held to an owed clip (paid where it cannot tell), not only to
// its rectangle: a part of it in sight may owe its clip as well. Only the plain table and tree cells.
bool vln_gridKeepsToOwedClip(const GraphicPrimitive *primitive);
// On screen a whole leaf in sight that keeps inside owes its clip as well (tests compare with it off).
VORLIN_GRID_EXPORT extern bool vln_gridScreenOwedClips;
// On paper a data row owes the part of it in sight as well: it cuts its lines, bands and panel to
// that part, or pays (tests compare with it off).
VORLIN_GRID_EXPORT extern bool vln_gridPaperOwedRows;
// Only the plain data row of the row views: what it draws cuts itself to the owed clip or pays it.
bool vln_gridRowCutsToOwedClip(const GraphicPrimitive *primitive);
// The clip owed on the painter, in the painter's coordinates now, when the painter is moved from
// where the clip was owed by whole pixels alone; false when no clip is owed or it cannot be told.
VORLIN_GRID_EXPORT bool vln_gridOwedClipHere(const QPainter *painter, QRect *clip);
// Sets the clip owed on the painter for the rest of the node's drawing (nothing when none is owed).
VORLIN_GRID_EXPORT void vln_gridPayOwedClipHere(QPainter *painter);

// Sets the print pass's painter for its lifetime.
class VlnPaperPainterScope
{
public:
    explicit VlnPaperPainterScope(QPainter *painter) : m_previous(vln_gridPaperPainter)
    {
        vln_gridPaperPainter = painter;
    }
    ~VlnPaperPainterScope() { vln_gridPaperPainter = m_previous; }
    VlnPaperPainterScope(const VlnPaperPainterScope &) = delete;
    VlnPaperPainterScope &operator=(const VlnPaperPainterScope &) = delete;

private:
    QPainter *m_previous;
};

// While open on the print pass's painter, the border lines of leaf nodes drawn without a clip are
// gathered and written together when it closes (or before lines that cannot wait): on paper each
// line drawn in its node's place writes the node's place and fill again. Nodes on one page of rows
// do not overlap, and a leaf draws nothing after its border, so the lines cover what they covered.
// The texts that cells draw inside their owed clips are gathered too, and written before the lines.
// Tests turn gathering off to compare pictures.
VORLIN_GRID_EXPORT extern bool vln_gridPaperGatheredLines;
class VORLIN_GRID_EXPORT VlnPaperLinesScope
{
public:
    explicit VlnPaperLinesScope(QPainter *painter);
    ~VlnPaperLinesScope();
    VlnPaperLinesScope(const VlnPaperLinesScope &) = delete;
    VlnPaperLinesScope &operator=(const VlnPaperLinesScope &) = delete;

private:
    void *m_previous;
    void *m_previousText;
};

// Called by a node owing its clip on the print pass's painter, while it paints: its border is to be
// drawn as under that clip, and is then gathered cut to the clip.
VORLIN_GRID_EXPORT void vln_gridPaperBorderUnderOwedClip(QPainter *painter);
// Tests turn it off: the node pays its clip as it did before.
VORLIN_GRID_EXPORT extern bool vln_gridPaperClippedBorders;

// On the print engine the bands of grouped rows' indents are filled and lined under a pen and brush
// set by hand, not each under a save and restore; tests turn it off to compare pages.
VORLIN_GRID_EXPORT extern bool vln_gridPaperBandsByHand;

// On the print engine a node's move is made before its clip, so that both are written in one state
// block (see vln_clipAndMove); tests turn it off to compare pages.
VORLIN_GRID_EXPORT extern bool vln_gridPaperMovesFirst;
// On the print engine a clipped node under no other clip puts the painter's state back by hand
// instead of saving and restoring it; tests turn it off to compare pages.
VORLIN_GRID_EXPORT extern bool vln_gridPaperPutsBack;
// The same for the writing of a page's kept texts and lines, under one state for both.
VORLIN_GRID_EXPORT extern bool vln_gridPaperFlushesPutBack;
// On the print engine a node's lines, moved by whole pixels, are drawn unmoved on the page; tests
// turn it off to tell lines drawn in their node's place from gathered ones.
VORLIN_GRID_EXPORT extern bool vln_gridPaperLinesUnmoved;
// A check box printed as one drawn before gives that one's picture, and a scaled picture drawn
// again takes the one kept for it; tests turn them off to compare pages with each drawn anew.
VORLIN_GRID_EXPORT extern bool vln_gridPrintedBoxesKept;
VORLIN_GRID_EXPORT extern bool vln_gridScaledPicturesKept;
// On the print engine a row's lines are filled under one state set for them; tests turn it off to
// fill each by itself.
VORLIN_GRID_EXPORT extern bool vln_gridPaperRowLinesTogether;

// Blurs source into target (same size). Uses Qt's own image blur when it is available, else a public-API box blur.
VORLIN_GRID_EXPORT void vln_blurImage(const QImage &source, QImage &target, double radius, bool quality,
                                      bool alphaOnly);
// The public-API blur: three box passes, alpha only or all channels.
VORLIN_GRID_EXPORT void vln_boxBlurImage(QImage &image, double radius, bool alphaOnly);

// Draws lines that run along pixel centres, across or down, as the painter strokes them with the pen,
// by filling the pixels they cover: a pen one pixel wide, solid, opaque and square capped, not smoothed,
// on whole device pixels. Stroking walks a line's whole length however little of it is in sight (a
// row of a wide grid is thousands of pixels long). Returns false, drawing nothing, for any other case.
// With cut (painter coordinates), each line is cut to it: the line as that clip shows it.
VORLIN_GRID_EXPORT bool vln_fillThinLines(
        QPainter &painter, const QPen &pen, const QLineF *lines, int count, const QRect *cut = nullptr);

// Time of day read by the effects; tests may set a fixed time (an invalid time returns to the real clock).
VORLIN_GRID_EXPORT QTime vln_effectsClock();
VORLIN_GRID_EXPORT void vln_setEffectsClock(const QTime &time);

// The serial of the screen paint pass running on this thread, 0 outside one. What cannot change
// while a control paints (a style's metrics) may be kept for the pass.
VORLIN_GRID_EXPORT quint64 vln_graphicPaintPass();

// Opens a screen paint pass for its lifetime; passes may nest (a control painting another).
class VORLIN_GRID_EXPORT GraphicPaintPass
{
public:
    GraphicPaintPass();
    ~GraphicPaintPass();
    GraphicPaintPass(const GraphicPaintPass &) = delete;
    GraphicPaintPass &operator=(const GraphicPaintPass &) = delete;

private:
    quint64 m_outer;
    quint64 m_outerMetrics;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRAPHICSHELPERS_P_H
