/*
 * Declares the renderer interface and its implementation, which owns a tree and a painter and
 * draws one object from that tree. A caller sets scale, may pick a state by index, and then calls
 * render.
 */
#ifndef VORLIN_STYLEOBJECTRENDERER_P_H
#define VORLIN_STYLEOBJECTRENDERER_P_H

#include <QtCore/QString>
#include <QtGui/QRegion>

#include "DesignGlobal_p.h"

class QPainter;

VORLIN_BEGIN_NAMESPACE
namespace dc {

// A forward declaration is enough for the pointers here, but deleting the painter needs the full
// class, so the destructor's body belongs in the source file.
class StyleObjectPainter;

class DC_EXPORT IStyleObjectRenderer
{
public:
    virtual ~IStyleObjectRenderer();
    virtual void render(QPainter *painter, const QRegion &region) = 0;
    virtual int stateCount() const = 0;
    virtual QString stateName(int index) const = 0;
    virtual int currentStateIndex() = 0;
    virtual void setCurrentStateIndex(int index) = 0;
    virtual QPointF position() const = 0;
    virtual QSizeF size() const = 0;
    virtual void resize(const QSizeF &size) = 0;
    virtual QSizeF canonicalSize() const = 0;
    // Returns a new object that the caller owns; render keeps the one it asks for until the
    // renderer is destroyed.
    virtual StyleObjectPainter *createPainter() = 0;
};

// Draws a private copy of one object (with the source's theme resources) at a scale,
// independent of the document it was copied from.
class DC_EXPORT StyleObjectRenderer : public IStyleObjectRenderer
{
public:
    explicit StyleObjectRenderer(const StyleObject *source);
    ~StyleObjectRenderer() override;

    // Written by the caller before render.
    double scale = 1.0;

    void render(QPainter *painter, const QRegion &region) override;
    int stateCount() const override;
    QString stateName(int index) const override;
    int currentStateIndex() override;
    void setCurrentStateIndex(int index) override;
    QPointF position() const override;
    QSizeF size() const override;
    void resize(const QSizeF &size) override;
    QSizeF canonicalSize() const override;
    StyleObjectPainter *createPainter() override;

    StyleObject *rootObject() const;
    // The object is neither copied nor owned and must stay alive while the renderer uses it. Null
    // selects the tree's root.
    void setObject(StyleObject *object) { m_object = object; }
    StyleObjectTree *tree() const { return m_tree; }

private:
    // Two copies would delete the same painter and tree.
    Q_DISABLE_COPY(StyleObjectRenderer)
    StyleObject *resolved() const;

    // Null until the first render.
    StyleObjectPainter *m_painter = nullptr;
    StyleObjectTree *m_tree;
    StyleObject *m_object = nullptr;
    StyleObject *m_selected = nullptr;
};

} // namespace dc
VORLIN_END_NAMESPACE

#endif
