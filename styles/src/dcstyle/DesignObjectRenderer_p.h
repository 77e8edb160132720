#ifndef VORLIN_DESIGNOBJECTRENDERER_P_H
#define VORLIN_DESIGNOBJECTRENDERER_P_H

// The design engine's object renderer. Until the engine provides its own, a small
// renderer of the same interface copies the object into a tree of its own.
#if __has_include("../design/StyleObjectRenderer_p.h")
#include "../design/StyleObjectRenderer_p.h"
#else
#define VORLIN_DC_OBJECT_RENDERER_STANDIN 1

#include <QtCore/QSizeF>
#include <QtGui/QRegion>

#include "DesignObjectPainter_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

class StyleObject;
class StyleObjectTree;

class DC_EXPORT StyleObjectRenderer
{
public:
    explicit StyleObjectRenderer(const StyleObject *source);
    virtual ~StyleObjectRenderer();

    virtual void render(QPainter *painter, const QRegion &region);
    virtual int stateCount() const;
    virtual QString stateName(int index) const;
    virtual int currentStateIndex() const;
    virtual void setCurrentStateIndex(int index);
    virtual QPointF position() const;
    virtual QSizeF size() const;
    virtual void resize(const QSizeF &size);
    virtual QSizeF canonicalSize() const;
    virtual StyleObjectPainter *createPainter();
    StyleObject *rootObject() const;

    double scale = 1.0;

private:
    StyleObject *target() const;

    StyleObjectPainter *m_painter = nullptr;
    StyleObjectTree *m_tree = nullptr;
    StyleObject *m_object = nullptr;
};

} // namespace dc
VORLIN_END_NAMESPACE
#endif

#endif
