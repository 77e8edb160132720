/*
 * Caches what is needed to draw a design object and rebuilds only the parts named in a bit mask.
 * An update runs from rectangles to fill path, then brush and pen, and last the stroke outline,
 * since later steps read the results of earlier ones. Painting uses the cached values alone and
 * does not look at the object again, so an update has to come first.
 */
#include "StylePaintInfo_p.h"

#include <QtGui/QPainter>
#include <QtGui/QTextDocument>

#include "StyleAnimationEngine_p.h"
#include "StyleComponent_p.h"
#include "StyleObjectTree_p.h"
#include "StyleOutlines_p.h"
#include "StyleShapes_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

StyleObjectPaintInfo::StyleObjectPaintInfo() = default;

StyleObjectPaintInfo::~StyleObjectPaintInfo() = default;

void StyleObjectPaintInfo::paint(QPainter *, const QRegion &) { }

void StyleObjectPaintInfo::update(StyleObject *object, int parts)
{
    if (parts & PaintGeometry)
        frameRect = object->calculateRects(boundingRect);
}

// A partial invalidation drops only brush and pen; rectangles and paths stay valid and are not
// computed again.
void StyleObjectPaintInfo::invalidate(bool all)
{
    if (all)
        validParts = 0;
    else
        validParts &= ~PaintBrushAndPen;
}

// The caller owns the result and must handle null, which types without paint information return.
StyleObjectPaintInfo *StyleObjectPaintInfo::create(int type)
{
    switch (type) {
    case 1:
    case 3:
        return new StyleObjectPaintInfo;
    case 7:
        return new StyleComponentPaintInfo;
    case 8:
        return new StyleArtboardPaintInfo;
    case 14:
        return new StyleTextPaintInfo;
    case 4:
    case 6:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 15:
    case 16:
    case 17:
    case 18:
        return new StyleAppearancePaintInfo;
    default:
        return nullptr;
    }
}

// The running cross-fade belongs to the paint information while attached.
StyleComponentPaintInfo::~StyleComponentPaintInfo() { delete animation; }

void StyleComponentPaintInfo::update(StyleObject *object, int parts) { StyleObjectPaintInfo::update(object, parts); }

void StyleAppearancePaintInfo::dropShadow()
{
    if (!shadowImage.isNull()) {
        shadowRect = QRectF();
        shadowImage = QImage();
    }
}

void StyleAppearancePaintInfo::updateAppearance(StyleObject *object, int parts, bool outlineGeometry)
{
    if (parts & PaintGeometry)
        frameRect = object->calculateRects(boundingRect);
    IStyleShapeAppearance *appearance = asAppearance(object);
    if (!appearance)
        return;
    if (parts & (PaintGeometry | PaintBrushAndPen | PaintPaths))
        dropShadow();
    // For outlined types the path itself defines the frame, which replaces the result of
    // calculateRects(); the stroke then widens the bounding rectangle only.
    const auto outlineRects = [&] {
        boundingRect = frameRect = fillPath.boundingRect();
        appearance->stroke().adjustRect(boundingRect);
    };
    if (parts & PaintPaths) {
        fillPath = buildShapePath(object);
        if (outlineGeometry && (parts & PaintGeometry))
            outlineRects();
    } else if (outlineGeometry && (parts & PaintGeometry)) {
        // Only geometry was requested, but the rectangles depend on the path. A valid one is
        // reused; a new one is marked here because the requested parts do not include it.
        if (!(validParts & PaintPaths) || fillPath.isEmpty()) {
            fillPath = buildShapePath(object);
            validParts |= PaintPaths;
        }
        outlineRects();
    }
    if (!(parts & (PaintPaths | PaintBrushAndPen)))
        return;
    if (parts & PaintBrushAndPen) {
        brush = createBrush(appearance->fill(), frameRect.size(), object->tree());
        pen = createPen(appearance->stroke(), object->tree());
    }
    // Must come after the pen is made, because the outline depends on its width.
    strokePath = buildStrokePath(object, appearance->stroke(), fillPath, pen);
}

void StyleAppearancePaintInfo::update(StyleObject *object, int parts)
{
    const bool outlined = object->type() == 13 || object->type() == 16;
    updateAppearance(object, parts, outlined);
}

void StyleAppearancePaintInfo::paint(QPainter *painter, const QRegion &)
{
    if (brush.style() != Qt::NoBrush) {
        if (brush.style() == Qt::TexturePattern) {
            painter->save();
            // A texture is laid out from the brush origin, so this ties the image to the shape.
            // Saving and restoring keeps the shift from reaching later drawing.
            painter->setBrushOrigin(boundingRect.topLeft());
            painter->fillPath(fillPath, brush);
            painter->restore();
        } else {
            painter->fillPath(fillPath, brush);
        }
    }
    // The stroke is already an outline, so it is filled; stroking it would apply the pen width
    // twice.
    if (pen.style() != Qt::NoPen)
        painter->fillPath(strokePath, pen.brush());
}

void StyleArtboardPaintInfo::update(StyleObject *object, int parts)
{
    if (parts & PaintGeometry)
        frameRect = object->calculateRects(boundingRect);
    auto *artboard = asStyleArtboard(object);
    // A workspace artboard gets its rectangles only, with no brush, pen or paths.
    if (!artboard || artboard->isWorkspace())
        return;
    const QSizeF size(artboard->width(), artboard->height());
    if (parts & PaintBrushAndPen) {
        brush = createBrush(artboard->fill(), size, object->tree());
        pen = createPen(artboard->stroke(), object->tree());
    }
    if (parts & PaintPaths) {
        fillPath = QPainterPath();
        fillPath.addRect(QRectF(QPointF(0, 0), size));
        strokePath = buildStrokePath(object, artboard->stroke(), fillPath, pen);
    }
}

// The document exists for the whole life of this object, so clearDocument() can empty it without a
// null test.
StyleTextPaintInfo::StyleTextPaintInfo() : document(new QTextDocument) { }

StyleTextPaintInfo::~StyleTextPaintInfo() { delete document; }

void StyleTextPaintInfo::clearDocument() { document->clear(); }

} // namespace dc
VORLIN_END_NAMESPACE
