#ifndef VORLIN_STYLELAYOUT_P_H
#define VORLIN_STYLELAYOUT_P_H

#include <QtCore/QHash>
#include <QtCore/QMarginsF>
#include <QtCore/QSet>
#include <QtCore/QList>

#include "DesignValues_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

class DCLayout;
class StyleShapeContainer;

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

class DCLayoutItem;

// The rectangles one request asks of a layout's items: a few entries, filled and emptied on every
// request. Two short lists keep their room when emptied, where a hash gave its table back each time.
class DCRequestedGeometry
{
public:
    bool isEmpty() const { return m_keys.isEmpty(); }
    void clear()
    {
        m_keys.clear();
        m_rects.clear();
    }
    void insert(const DCLayoutItem *key, const QRectF &rect)
    {
        const qsizetype i = m_keys.indexOf(key);
        if (i >= 0) {
            m_rects[i] = rect;
            return;
        }
        m_keys.append(key);
        m_rects.append(rect);
    }
    const QRectF *constFind(const DCLayoutItem *key) const
    {
        const qsizetype i = m_keys.indexOf(key);
        return i >= 0 ? m_rects.constData() + i : constEnd();
    }
    const QRectF *constEnd() const { return m_rects.constData() + m_rects.size(); }
    QRectF *begin() { return m_rects.data(); }
    QRectF *end() { return m_rects.data() + m_rects.size(); }

private:
    QList<const DCLayoutItem *> m_keys;
    QList<QRectF> m_rects;
};

// Flags of a placement: compute only, share from the preferred sizes, apply even when unchanged.
enum LayoutFlag { LayoutMeasure = 1, LayoutFromPreferred = 2, LayoutForce = 4 };

// Everything a layout arranges: one shape, or a layout of items.
class DC_EXPORT DCLayoutItem
{
public:
    enum ItemFlag { DependentSize = 1, Dirty = 2 };

    DCLayoutItem() = default;
    virtual ~DCLayoutItem();

    virtual QRectF setGeometry(const QRectF &rect, int flags) = 0;
    virtual bool isEmpty() const = 0;
    virtual bool isFiller() const { return false; }
    virtual bool isLayout() const { return false; }
    virtual DCLayoutItem *parentItem() const;
    virtual QSizeF sizeFor(const QSizeF &size);
    virtual bool isObjectLayout() const { return false; }
    virtual bool isExcluded() const { return false; }
    virtual void invalidate();
    virtual void resetGeometry();
    virtual void update(bool preferredOnly, bool force) = 0;
    virtual QSizeF contentSize(bool force) = 0;
    virtual void updateLimits() = 0;
    virtual QRectF containerGeometryFor(DCLayoutItem *child, const QRectF &rect, int flags) = 0;
    virtual QRectF currentGeometry(double &spacing, double &autoGap) = 0;
    virtual QRectF fitRect(const QRectF &rect);
    virtual void clear() { }

    QSizeF minimumSize() const { return minimum; }
    QSizeF maximumSize() const { return maximum; }
    QRectF place(const QRectF &rect, int flags);
    bool isDependentSize() const { return flags & DependentSize; }
    void setParent(DCLayout *layout) { parent = layout; }

    QSizeF cachedRequest = QSizeF(-1, -1);
    QSizeF cachedAnswer = QSizeF(-1, -1);
    DCRequestedGeometry requestedGeometry;
    QRectF requestOuterRect;
    QSizeF minimum = QSizeF(-1, -1);
    QSizeF maximum = QSizeF(-1, -1);
    quint8 flags = Dirty;
    DCLayout *parent = nullptr;
    QRectF geometry;
    double spacingAfter = 0;
    double autoGap = 0;
    QSizeF preferredSize = QSizeF(-1, -1);

private:
    Q_DISABLE_COPY(DCLayoutItem)
};

class DC_EXPORT DCStyleShapeLayoutItem : public DCLayoutItem
{
public:
    explicit DCStyleShapeLayoutItem(StyleShape *shape) : shape(shape) { }

    QRectF setGeometry(const QRectF &rect, int flags) override;
    bool isEmpty() const override;
    bool isExcluded() const override;
    void update(bool preferredOnly, bool force) override;
    QSizeF contentSize(bool force) override;
    void updateLimits() override;
    QRectF containerGeometryFor(DCLayoutItem *child, const QRectF &rect, int flags) override;
    QRectF currentGeometry(double &spacing, double &autoGap) override;

    // The limits a placement keeps to: a fixed width or height is pinned to its reference.
    void applyLimits(QSizeF &lo, QSizeF &hi) const;

    StyleShape *shape;
    bool noHorizontalSpacing = false;
    bool noVerticalSpacing = false;
    // The shape has had its first layout (or needs none): placements no longer ask.
    bool firstLayoutDone = false;
};

class DC_EXPORT DCLayout : public DCLayoutItem
{
public:
    ~DCLayout() override;
    bool isLayout() const override { return true; }
    void invalidate() override;
    void clear() override;
    void addItem(DCLayoutItem *item);
    int indexOf(const DCLayoutItem *item) const;
    const QList<DCLayoutItem *> &itemList() const { return items; }
    // Items first (the filler last), then the layout's own preferred size or geometry.
    void update(bool preferredOnly, bool force) override;

protected:
    // A row or area stretches by the design's proportions unless requests pin it.
    bool stretchesProportionally() const;
    // Items that are not fillers first, then the filler, then the layout itself.
    void updateItems(bool preferredOnly, bool force);
    QList<DCLayoutItem *> items;
};

struct DCRowSlot
{
    double main = 0;
    double cross = 0;
    bool frozen = false;
    double gapAfter = 0;
};

class DC_EXPORT DCRowLayout : public DCLayout
{
public:
    explicit DCRowLayout(int orientation) : orientation(orientation) { }

    QRectF setGeometry(const QRectF &rect, int flags) override;
    bool isEmpty() const override { return items.isEmpty(); }
    QSizeF contentSize(bool force) override;
    void updateLimits() override;
    QRectF containerGeometryFor(DCLayoutItem *child, const QRectF &rect, int flags) override;
    QRectF currentGeometry(double &spacing, double &autoGap) override;
    QSizeF measure(const QSizeF &available, int flags);

    int orientation;
    QList<DCRowSlot> rowSlots;

protected:
    QRectF arrange(const QRectF &rect, int flags);
    double mainOf(const QSizeF &s) const { return orientation == Qt::Horizontal ? s.width() : s.height(); }
    double crossOf(const QSizeF &s) const { return orientation == Qt::Horizontal ? s.height() : s.width(); }
    double mainStart(const QRectF &r) const { return orientation == Qt::Horizontal ? r.x() : r.y(); }
    double crossStart(const QRectF &r) const { return orientation == Qt::Horizontal ? r.y() : r.x(); }
    QSizeF sizeOf(double main, double cross) const
    {
        return orientation == Qt::Horizontal ? QSizeF(main, cross) : QSizeF(cross, main);
    }
    QRectF rectOf(double mainPos, double crossPos, double main, double cross) const
    {
        return orientation == Qt::Horizontal ? QRectF(mainPos, crossPos, main, cross)
                                             : QRectF(crossPos, mainPos, cross, main);
    }

    double m_fixedSpacing = 0;
};

class DC_EXPORT DCHorizontalLayout : public DCRowLayout
{
public:
    DCHorizontalLayout() : DCRowLayout(Qt::Horizontal) { }
};

class DC_EXPORT DCVerticalLayout : public DCRowLayout
{
public:
    DCVerticalLayout() : DCRowLayout(Qt::Vertical) { }
};

class DC_EXPORT DCMiddleLayout : public DCHorizontalLayout
{
public:
    bool isFiller() const override { return true; }
};

class DC_EXPORT DCCentralLayout : public DCLayout
{
public:
    QRectF setGeometry(const QRectF &rect, int flags) override;
    bool isEmpty() const override { return false; }
    bool isFiller() const override { return true; }
    QSizeF contentSize(bool force) override;
    void updateLimits() override;
    QRectF containerGeometryFor(DCLayoutItem *child, const QRectF &rect, int flags) override;
    QRectF currentGeometry(double &spacing, double &autoGap) override;

    bool measuring = false;

private:
    QRectF childRectFromConstraints(DCStyleShapeLayoutItem *item, const QRectF &rect, int flags) const;
};

// The layout of one container, component state or component.
class DC_EXPORT StyleObjectLayout : public DCRowLayout
{
public:
    enum State { GeometryDirty = 1, StructureDirty = 2, PreferredDirty = 4, ProportionalOff = 8 };

    StyleObjectLayout(StyleObjectTree *tree, StyleObject *object);
    ~StyleObjectLayout() override;

    StyleObjectTree *tree() const { return m_tree; }
    StyleObject *object() const { return m_object; }
    int state() const { return m_state; }

    QRectF setGeometry(const QRectF &rect, int flags) override;
    bool isObjectLayout() const override { return true; }
    DCLayoutItem *parentItem() const override;
    QSizeF sizeFor(const QSizeF &size) override;
    void update(bool preferredOnly, bool force) override;
    QRectF containerGeometryFor(DCLayoutItem *child, const QRectF &rect, int flags) override;
    void clear() override;

    DCLayout *sublayoutFor(StyleShape *child);
    DCStyleShapeLayoutItem *findItem(const StyleShape *child) const;
    void addShape(StyleShape *child);
    void rebuild();
    void rebuildIfNeeded();
    void activate(bool upward);
    void activateFor(StyleShape *child);
    QRectF applyFrame(const QRectF &rect);

    void markGeometryDirty() { m_state |= GeometryDirty; }
    void markStructureDirty()
    {
        flags |= Dirty;
        m_state |= GeometryDirty | StructureDirty;
    }
    void requestPreferredUpdate() { m_state |= PreferredDirty; }
    void setProportionalOff(bool off);
    bool isProportionalOff() const { return m_state & ProportionalOff; }
    void lockLayout() { ++m_lockCount; }
    void unlockLayout() { --m_lockCount; }
    bool isLayoutLocked() const { return m_lockCount > 0; }
    QRectF contentRect() const { return m_contentRect; }
    // Whether a frame was ever applied: until then the children sit where the document put them, which need not
    // be where this layout puts them at the same size.
    bool hasApplied() const { return m_applied; }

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

    // The object's frame: a state's frame belongs to its component.
    StyleShape *frameShape() const;
    bool objectHasFixedSize() const;
    int objectContentAlignment() const;
    bool objectAspectRatio() const;
    QMarginsF objectPaddings() const;
    DCCentralLayout *centralLayout() const { return m_central; }
    DCLayout *top() const { return m_top; }
    DCLayout *bottom() const { return m_bottom; }
    DCLayout *left() const { return m_left; }
    DCLayout *right() const { return m_right; }

private:
    friend class DCCentralLayout;
    StyleObjectTree *m_tree;
    StyleObject *m_object;
    DCVerticalLayout *m_top = nullptr;
    DCVerticalLayout *m_bottom = nullptr;
    DCHorizontalLayout *m_left = nullptr;
    DCHorizontalLayout *m_right = nullptr;
    DCCentralLayout *m_central = nullptr;
    QRectF m_contentRect;
    quint8 m_state = GeometryDirty | StructureDirty;
    int m_lockCount = 0;
    bool m_applied = false;
};

DC_EXPORT StyleObjectLayout *layoutOf(StyleObject *object, bool create);
DC_EXPORT StyleObjectLayout *nearestObjectLayout(const DCLayoutItem *item);
// Whether a shape that lays out children of its own never did: they still sit where the document put them, which
// need not be where its layout puts them at the same size, so its first placement must lay it out even then.
DC_EXPORT bool needsFirstLayout(StyleShape *shape);
DC_EXPORT StyleConstraints effectiveConstraints(const DCStyleShapeLayoutItem *item);

// Six shares of a size change: width, height, left, right, top, bottom.
struct ConstraintShares
{
    double width = 0, height = 0, left = 0, right = 0, top = 0, bottom = 0;
};
DC_EXPORT ConstraintShares distributeConstraintDelta(const StyleCanonicalGeometry &reference,
                                                     const StyleConstraints &constraints, double dx, double dy);

DC_EXPORT QRectF alignedRect(Qt::LayoutDirection direction, Qt::Alignment alignment, const QSizeF &size,
                             const QRectF &rect);
DC_EXPORT QRectF marginBoxInParent(const StyleShape *shape, const QRectF &rect, bool withMargins);
DC_EXPORT QRectF childrenBounds(const QList<StyleObject *> &children, QRectF &paintBounds);
DC_EXPORT void normalizeCanonicalMargins(StyleObject *object);
DC_EXPORT QRectF fitRectProportionally(const QRectF &rect, const QRectF &reference, const QSizeF &size);

} // namespace dc
VORLIN_END_NAMESPACE

#endif
