#ifndef VORLIN_STYLESHAPEDTEXT_P_H
#define VORLIN_STYLESHAPEDTEXT_P_H

#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QTransform>
#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QPaintDevice;
class QPainter;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// A paint device's logical resolution and pixel ratio. A widget answers them through its screen, and a
// grid's screen paint asks for every text and item it draws; while a metrics pass is open on this
// thread, a widget's are read once for the pass (they cannot change while it paints).
struct VlnDeviceMetrics
{
    int dpiX = 0;
    int dpiY = 0;
    qreal ratio = 1.0;
};
VORLIN_BASE_EXPORT VlnDeviceMetrics vln_deviceMetrics(const QPaintDevice *device);
// Opens a pass (returning the one open before, to give back when it closes); passes may nest.
VORLIN_BASE_EXPORT quint64 vln_openMetricsPass();
VORLIN_BASE_EXPORT void vln_closeMetricsPass(quint64 outer);
// The pass open now (0 when none is).
VORLIN_BASE_EXPORT quint64 vln_metricsPass();

// On paper every clip is a state block in the file, written again at each restore. A node whose
// drawing stays inside its clip leaves it unset: the clip is owed. Drawing that cannot show it
// stays inside sets it first (pays), as the node would have set it.
struct VlnOwedClip
{
    QPainter *painter = nullptr;
    QRect clip;          // in the node's own coordinates
    QTransform transform; // the painter's combined transform when the clip was owed
    QRectF device;        // the clip on the device (its bounds, when turned)
    bool saveOnPay = false; // settling saves the painter first; the owner restores it
    bool saved = false;     // set when that save was made
    bool saveEachPay = false; // any pay saves first (once), so that the clip found comes back at the restore
    bool world = false;       // transform is the world transform alone (no view transform, on screen)
};

// Makes next the owed clip of this thread and returns the one it replaces (for nesting).
VORLIN_BASE_EXPORT VlnOwedClip vln_exchangeOwedClip(const VlnOwedClip &next);
// Whether a clip is owed on the painter.
VORLIN_BASE_EXPORT bool vln_clipOwed(const QPainter *painter);
// Whether ink within rect (painter coordinates) stays inside the owed clip; true when none is owed.
VORLIN_BASE_EXPORT bool vln_owedClipHolds(const QPainter *painter, const QRectF &rect);
// Sets the owed clip on the painter, if one is owed. With settle, it is no longer owed: only for
// the node's own level, where the clip then stays until the node's state is restored (or, with
// saveOnPay, until the owner restores the save made here).
VORLIN_BASE_EXPORT void vln_payOwedClip(QPainter *painter, bool settle = false);
// While screen text is open on the painter: whether its clip, if any, is one rectangle holding rect
// (painter coordinates) whole, so that drawing inside rect shows the same with the clip turned off.
VORLIN_BASE_EXPORT bool vln_screenClipHolds(const QPainter *painter, const QRect &rect);

// QPainter::drawText(rect, flags, text), drawn the same way Qt draws it, but from a laid-out and
// shaped text kept for the texts drawn last: grids paint the same captions and values on every
// card and every scroll, and shaping them again was most of their text cost. Kept per font,
// resolution, direction and text; texts, flags or devices outside the plain single-line case
// go to QPainter::drawText itself.
VORLIN_BASE_EXPORT void vln_drawShapedText(QPainter *painter, const QRect &rect, int flags, const QString &text);
VORLIN_BASE_EXPORT void vln_drawShapedText(QPainter *painter, const QRectF &rect, int flags, const QString &text);

// QFontMetrics::elidedText of the painter's font (no flags), measured on the kept layout of the
// text when its direction allows, so a text that fits is shaped once for the measuring and the
// drawing that follows; the answer is Qt's own.
VORLIN_BASE_EXPORT QString vln_shapedElidedText(
        const QPainter *painter, const QString &text, Qt::TextElideMode mode, int width);
// QFontMetrics::elidedText of the painter's font (no flags); a long text cut at the right is
// measured from a prefix of it when its letters allow, the answer still Qt's own.
VORLIN_BASE_EXPORT QString vln_cutElidedText(
        const QPainter *painter, const QString &text, Qt::TextElideMode mode, int width);
// How many of this thread's elisions were answered from a prefix (for tests).
VORLIN_BASE_EXPORT quint64 vln_cutElisionsByPrefix();

// While gathering is open on a painter of a plain engine (paper), one-line texts drawn well inside
// an owed clip are kept as glyphs on the device and written together, one text item per font and
// colour: each text item costs the file a state block and a text object of its own. Kept texts keep
// clear of their nodes' edges, so no pixel of theirs is another node's. Any other drawing on the
// painter first writes everything kept (flushAll: the owner's, which writes the texts too), so
// only kept things change places among themselves. Open and end nest.
VORLIN_BASE_EXPORT void *vln_openGatheredText(QPainter *painter, void (*flushAll)(QPainter *));
VORLIN_BASE_EXPORT void vln_endGatheredText(void *previous);
// Writes the kept texts alone (for the owner's flushAll).
VORLIN_BASE_EXPORT void vln_flushGatheredText(QPainter *painter);
// Whether texts are kept, and writing them with the painter as the owner set it: on the device
// (no view or world transform), unclipped, opaque, source over. The owner writes its own things
// under the same state, and saves or puts back the painter once for both.
VORLIN_BASE_EXPORT bool vln_gatheredTextPending(const QPainter *painter);
VORLIN_BASE_EXPORT void vln_writeGatheredTextHere(QPainter *painter);
// Writes everything kept on the painter, before drawing of another kind.
VORLIN_BASE_EXPORT void vln_flushGathered(QPainter *painter);
// Guarded gathering (the painter's owner flushes nothing itself): the kept texts are written when
// a drawing comes within a pixel and a half of one of them, or when it ends. Drawing code that does
// not go through the text helpers tells where it draws (painter or device coordinates).
VORLIN_BASE_EXPORT void *vln_openGuardedText(QPainter *painter);
VORLIN_BASE_EXPORT void vln_flushGatheredNear(QPainter *painter, const QRectF &rect);
VORLIN_BASE_EXPORT void vln_flushGatheredNearDevice(QPainter *painter, const QRectF &device);
VORLIN_BASE_EXPORT bool vln_gatheringGuarded(const QPainter *painter);
// A drawing that must be cut at the owed clip's edges (a picture laid on the node's rectangle,
// whose edges a renderer puts on whole pixels of its own) is clipped for itself alone: the clip
// stays owed for what follows. Answers whether the clip was set for it, to be ended after it.
// A drawing that is a colour picture (no mask) needs no pen: without one, the clip and its ending
// are written without the pen and the move that a pen brings. The pen is put aside until
// vln_givePenBack, which the caller calls once the drawing that follows sets pens of its own.
// A picture laid at drawn (painter coordinates) that the owed clip holds whole is, on paper, laid
// with no clip at all: the clip would cut nothing of it but the antialiased edge a renderer gives a
// clip, within a device pixel of it. drawn null, or anywhere else, sets the clip as above.
VORLIN_BASE_EXPORT bool vln_clipOwedForOneDrawing(
        QPainter *painter, bool colourPicture = false, const QRectF *drawn = nullptr);
VORLIN_BASE_EXPORT void vln_endOneDrawingClip(QPainter *painter);
VORLIN_BASE_EXPORT void vln_givePenBack(QPainter *painter);
// Tests turn gathering off to compare pictures.
VORLIN_BASE_EXPORT extern bool vln_gatheredTextEnabled;
// Tests turn the unclipped pictures of paper off to compare pages.
VORLIN_BASE_EXPORT extern bool vln_paperPicturesUnclipped;

// On a paper engine a move is a state block of its own in the file, the pen and the brush written
// again in it. A picture laid under a move still pending is laid, when nothing else is pending
// that it shows, under the move the engine holds, at the same place on the page (whole moves
// only); false when it must be drawn as usual.
VORLIN_BASE_EXPORT bool vln_paperPictureUnmoved(QPainter *painter, const QPointF &topLeft, const QPixmap &picture);
// A move set back to the one the engine holds is not written again (whole moves only).
VORLIN_BASE_EXPORT void vln_paperMoveAsWritten(QPainter *painter);
// Tests turn both off to compare pages.
VORLIN_BASE_EXPORT extern bool vln_paperPicturesUnmoved;

// While screen text is open on a raster painter, the one-line texts a leaf node draws wholly inside
// its room (set for the node's own drawing) are kept as glyphs on the device and blitted together:
// per text, the line walk, the text item and the glyph cache round cost more than the blit.
// The glyphs land where Qt's own drawing of each text puts them. Kept texts are drawn first when a
// later leaf's clip reaches them, when a node or the leaf draws anything else through the helpers
// above (paying a clip, flushing), and when the pass ends. Open and end nest.
VORLIN_BASE_EXPORT void *vln_openScreenText(QPainter *painter);
VORLIN_BASE_EXPORT void vln_endScreenText(void *previous);
VORLIN_BASE_EXPORT bool vln_screenTextOpen(const QPainter *painter);
VORLIN_BASE_EXPORT void vln_flushScreenText(QPainter *painter);
// A leaf of rectangle whole is about to draw in the painter's clip (set already); its texts may be
// kept inside room (painter coordinates; empty for none) until the leaf ends or draws anything else.
VORLIN_BASE_EXPORT void vln_beginScreenTextLeaf(QPainter *painter, const QRect &whole, const QRectF &room);
// Its texts end (its border follows), or, done, the leaf itself ends.
VORLIN_BASE_EXPORT void vln_endScreenTextLeaf(QPainter *painter, bool done);
// What screen paints kept on this thread (texts taken), for tests.
struct VlnScreenTextCounts
{
    qint64 texts = 0;
};
VORLIN_BASE_EXPORT VlnScreenTextCounts vln_screenTextCounts();

// Drops the kept texts (tests compare against a fresh layout).
VORLIN_BASE_EXPORT void vln_clearShapedTexts();

VORLIN_END_NAMESPACE

#endif // VORLIN_STYLESHAPEDTEXT_P_H
