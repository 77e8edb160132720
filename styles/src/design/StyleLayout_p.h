#ifndef VORLIN_STYLELAYOUT_P_H
#define VORLIN_STYLELAYOUT_P_H

#include <QtCore/QMarginsF>

#include "DesignValues_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

class DC_EXPORT IStyleLayoutEngine
{
public:
    virtual ~IStyleLayoutEngine();
    virtual StyleObjectLayout *createLayout(StyleObject *object) = 0;
};

class DC_EXPORT StyleLayoutEngine : public IStyleLayoutEngine
{
public:
    explicit StyleLayoutEngine(StyleObjectTree *tree) : m_tree(tree) { }
    StyleObjectLayout *createLayout(StyleObject *object) override;
    StyleObjectTree *tree() const { return m_tree; }

private:
    StyleObjectTree *m_tree;
};

// The layout of one container, component state or component. It receives
// the geometry changes that the objects route through it; this version
// places every child exactly where it is asked to go.
class DC_EXPORT StyleObjectLayout
{
public:
    enum State { GeometryDirty = 1, StructureDirty = 2, PreferredDirty = 4, ProportionalOff = 8 };

    StyleObjectLayout(StyleObjectTree *tree, StyleObject *object);
    virtual ~StyleObjectLayout();

    StyleObjectTree *tree() const { return m_tree; }
    StyleObject *object() const { return m_object; }
    int state() const { return m_state; }

    void markGeometryDirty() { m_state |= GeometryDirty; }
    void markStructureDirty() { m_state |= GeometryDirty | StructureDirty; }
    void requestPreferredUpdate() { m_state |= PreferredDirty; }
    void invalidate() { m_state |= GeometryDirty; }
    void activate(bool upward);
    void activateFor(StyleShape *child);
    void lockLayout() { ++m_lockCount; }
    void unlockLayout() { --m_lockCount; }
    bool isLayoutLocked() const { return m_lockCount > 0; }

    QRectF applyFrame(const QRectF &rect);
    QSizeF sizeFor(const QSizeF &size);
    QSizeF minimumSize() const;
    QSizeF maximumSize() const;
    QRectF contentRect() const { return m_contentRect; }

    // Routed property changes of a child, and of the object itself.
    void setChildState(StyleComponent *child, int index);
    void setChildTranslation(StyleShape *child, const QPointF &point);
    void setChildVisible(StyleShape *child, bool visible);
    void setChildMargins(StyleShape *child, const QMarginsF &margins);
    void setChildConstraints(StyleShape *child, const StyleConstraints &constraints);
    void setFixedSize(bool on);
    void setContentAlignment(int alignment);

    // Geometry requests.
    QRectF keepChildGeometry(StyleShape *child, const QRectF &rect, int flags);
    QRectF childGeometryFor(StyleShape *child, const QSizeF &size, StyleObject *stopAt);
    QRectF centralRect();
    QRectF placeInCentral(const QRectF &rect, int flags);

private:
    StyleObjectTree *m_tree;
    StyleObject *m_object;
    QRectF m_contentRect;
    int m_state = GeometryDirty | StructureDirty;
    int m_lockCount = 0;
};

DC_EXPORT StyleObjectLayout *layoutOf(StyleObject *object, bool create);
DC_EXPORT QRectF alignedRect(Qt::LayoutDirection direction, Qt::Alignment alignment, const QSizeF &size,
                             const QRectF &rect);
DC_EXPORT QRectF marginBoxInParent(const StyleShape *shape, const QRectF &rect, bool withMargins);
DC_EXPORT QRectF childrenBounds(const QList<StyleObject *> &children, QRectF &paintBounds);
DC_EXPORT QRectF fitRectProportionally(const QRectF &rect, const QRectF &reference, const QSizeF &size);

} // namespace dc
VORLIN_END_NAMESPACE

#endif
