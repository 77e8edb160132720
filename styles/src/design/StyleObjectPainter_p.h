#ifndef VORLIN_STYLEOBJECTPAINTER_P_H
#define VORLIN_STYLEOBJECTPAINTER_P_H

#include <QtCore/QList>
#include <QtGui/QRegion>

#include "DesignGlobal_p.h"

class QPainter;
class QImage;

VORLIN_BEGIN_NAMESPACE
namespace dc {

class IStyleShapeAppearance;
class StyleShapeShadow;

// Draws design objects: the walk over a subtree with opacity, composition,
// clipping, grid repetition, masks, state cross-fades and drop shadows.
class DC_EXPORT StyleObjectPainter
{
public:
    explicit StyleObjectPainter(StyleObjectTree *tree);
    virtual ~StyleObjectPainter();

    // The object's own coordinates map to the device; the region is in them too.
    virtual void paint(QPainter *painter, const StyleObject *object, const QRegion &region);
    // One object by its type, without effects.
    virtual void drawObject(QPainter *painter, const StyleObject *object, const QRegion &region);

    StyleObjectTree *tree() const { return m_tree; }

    void applyOpacityAndComposition(QPainter *painter, const IStyleShapeAppearance *appearance);
    // Children from the last to the first, so that the first ends on top; `from` skips leading ones.
    void drawChildren(QPainter *painter, const QList<StyleObject *> &children, const QRegion &region, int from = 0);
    bool drawEffects(QPainter *painter, const StyleObject *object, const QRegion &region);

    void drawLink(QPainter *painter, const StyleObject *object, const QRegion &region);
    void drawState(QPainter *painter, const StyleObject *object, const QRegion &region);
    void drawArtboard(QPainter *painter, const StyleObject *object, const QRegion &region);
    void drawGroup(QPainter *painter, const StyleObject *object, const QRegion &region);
    void drawGrid(QPainter *painter, const StyleObject *object, const QRegion &region);
    void drawMask(QPainter *painter, const StyleObject *object, const QRegion &region);
    void drawShape(QPainter *painter, const StyleObject *object, const QRegion &region);
    void drawComponent(QPainter *painter, const StyleObject *object, const QRegion &region);
    void drawObjectList(QPainter *painter, const StyleObject *container, const QRegion &region);

    QRectF effectBounds(const StyleObject *shape);
    void afterDrawText() { }

private:
    Q_DISABLE_COPY(StyleObjectPainter)
    // Frame clip and padding shift shared by groups, states, grids and masks; answers whether it saved.
    bool beginFrame(QPainter *painter, StyleObject *object, QRegion &region);
    bool buildShadow(QPainter *painter, StyleObject *object, const StyleShapeShadow &shadow, const QRegion &region);

    StyleObjectTree *m_tree;
};

// The largest side of a shadow's off-screen image; larger shadows are not drawn.
constexpr int MaxShadowImageSide = 5000;

// The running-sum box filter of one row or one column of 32-bit premultiplied pixels.
// Positions outside the line count as 0 and the sum is always divided by n.
DC_EXPORT void boxFilterRow(const quint32 *source, quint32 *target, int row, int width, int k, int n);
DC_EXPORT void boxFilterColumn(
        const quint32 *source, quint32 *target, int column, int height, int k, int n, int stride);
// boxFilterColumn for the columns first .. first + count - 1, walked row by row.
DC_EXPORT void boxFilterColumns(
        const quint32 *source, quint32 *target, int first, int count, int height, int k, int n, int stride);
// How many neighbouring columns one thread filters at a time.
constexpr int ColumnBand = 32;
// Three horizontal and vertical passes of radius k over the image, on the global thread pool.
DC_EXPORT void blurImage(QImage &image, int k);

} // namespace dc
VORLIN_END_NAMESPACE

#endif
