#ifndef VORLIN_DESIGNOBJECTPAINTER_P_H
#define VORLIN_DESIGNOBJECTPAINTER_P_H

// The design engine's object painter. Until the engine provides its own, a small
// painter of the same interface draws states, groups and leaf shapes.
#if __has_include("../design/StyleObjectPainter_p.h")
#include "../design/StyleObjectPainter_p.h"
#else
#define VORLIN_DC_OBJECT_PAINTER_STANDIN 1

#include <QtCore/QList>
#include <QtGui/QRegion>

#include "../design/DesignGlobal_p.h"

class QPainter;

VORLIN_BEGIN_NAMESPACE
namespace dc {

class StyleObject;
class StyleObjectTree;
class IStyleShapeAppearance;

class DC_EXPORT StyleObjectPainter
{
public:
    explicit StyleObjectPainter(StyleObjectTree *tree);
    virtual ~StyleObjectPainter();
    virtual void paint(QPainter *painter, StyleObject *object, const QRegion &region);
    virtual void drawObject(QPainter *painter, StyleObject *object, const QRegion &region);

    void applyOpacityAndComposition(QPainter *painter, const IStyleShapeAppearance *appearance);
    void drawChildren(QPainter *painter, StyleObject *container, const QRegion &region);
    void afterDrawText() { }

    StyleObjectTree *tree;
};

} // namespace dc
VORLIN_END_NAMESPACE
#endif

#endif
