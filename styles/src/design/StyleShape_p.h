/*
 * Lays down the layers that concrete design shapes are built on: StyleShape holds placement and
 * size limits, StyleShapeObject adds composition, opacity, fill, stroke and effects,
 * StyleShapeRoundedObject adds radii and borders, and StyleShapeContainer adds children, a frame
 * and a layout. Geometry travels in two directions: applyFrameRect() turns a rectangle into a
 * shape's own data, and calculateRects() turns that data back into a frame and a bounding
 * rectangle. Appearance and frame values live in plain structs that free functions receive by
 * reference together with the owning object, so holders outside this class chain can use the same
 * code.
 */
#ifndef VORLIN_STYLESHAPE_P_H
#define VORLIN_STYLESHAPE_P_H

#include <QtGui/QTransform>

#include "StyleObject_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

// Flags of setFrameRect and setGeometry.
enum StyleGeometryFlag : uint { GeometryMeasure = 1, GeometryFromPreferred = 2, GeometryForce = 4 };

// A concrete shape maps between rectangles and its own fields, so a change to its applyFrameRect()
// normally needs a matching look at its calculateRects(). StylePolygon, for instance, takes only
// the size from the rectangle and then reports a frame at the origin.
class DC_EXPORT StyleShape : public StyleObject, public IStyleShape, public IStyleShapeAppearance
{
public:
    StyleShape(StyleObjectTree *tree, int type);
    ~StyleShape() override;

    bool isVisible() const override { return m_shapeFlags & 1; }
    void setVisible(bool visible) override;
    double rotation() const override { return m_rotation; }
    void setRotation(double rotation) override;
    double originX() const override { return m_originX; }
    void setOriginX(double x) override;
    double originY() const override { return m_originY; }
    void setOriginY(double y) override;
    QPointF transformOrigin() const override;
    void setTransformOrigin(const QPointF &point) override;
    QPointF translation() const override { return m_translation; }
    void setTranslation(const QPointF &point) override;
    QMarginsF margins() const override { return m_margins; }
    void setMargins(double left, double top, double right, double bottom) override;
    const StyleConstraints &constraints() const override { return m_constraints; }
    void setConstraints(const StyleConstraints &constraints) override;
    int scaleAlgorithmX() const override { return m_scaleAlgorithmX; }
    void setScaleAlgorithmX(int value) override;
    int scaleAlgorithmY() const override { return m_scaleAlgorithmY; }
    void setScaleAlgorithmY(int value) override;
    QSizeF minimumSize() const override { return m_minimumSize; }
    void setMinimumSize(const QSizeF &size) override;
    QSizeF maximumSize() const override { return m_maximumSize; }
    void setMaximumSize(const QSizeF &size) override;
    // Takes the size on offer and returns the size the shape would take. StyleText, for example,
    // replaces the automatic axis with a measured one, and StyleGrid refuses to go below its
    // paddings.
    virtual QSizeF adjustedSize(const QSizeF &offered);
    QRectF geometry() const override;
    // The flags are StyleGeometryFlag bits and can be combined, so measuring and forcing together
    // is 1 | 4 = 5.
    void setGeometry(const QRectF &rect, uint flags) override;
    virtual bool hasDependentSize() const { return false; }
    virtual QSizeF effectiveMinimumSize() const;
    virtual QSizeF effectiveMaximumSize() const;

    // Both shortcuts rebuild the whole point and go through the virtual setTranslation(), so a
    // change of one axis takes the same route as a change of both. With a translation of (3, 7),
    // setTx(10) sets (10, 7).
    void setTx(double x) { setTranslation(QPointF(x, m_translation.y())); }
    void setTy(double y) { setTranslation(QPointF(m_translation.x(), y)); }
    double tx() const { return m_translation.x(); }
    double ty() const { return m_translation.y(); }

    // Overrides call the base version first and then copy their own fields. A field added to a
    // subclass has to be added here and in isEqual(), or copies lose it and comparisons miss it.
    void copyProperties(const StyleObject *source, quint64 mask) override;
    bool isEqual(const StyleObject *other) const override;
    void applyFrameRect(const QRectF &rect, uint flags) override;

    // Geometry
    QRectF frameRect() const { return frameRectOf(this); }
    // Forwards to the static helper, which accepts any StyleObject, so code that holds only the
    // base type gets the same answer.
    QRectF boundingRect() const { return boundingRectOf(this); }
    QRectF paintRect() const;
    void setFrameRect(const QRectF &rect, uint flags = 0);
    QTransform localTransform(bool withRotation) const;
    QTransform transformTo(const StyleObject *ancestor) const;
    StyleObject *frameOwner() const;
    static QRectF geometryInParent(StyleShape *shape, const QSizeF &size);
    const StyleCanonicalGeometry &canonicalGeometry() const { return m_canonical; }
    void setCanonicalGeometry(double width, double height, double left, double right, double top, double bottom);
    QSizeF canonicalSize() const;
    // A value of -1 marks an axis without a canonical size, and one known axis is enough. A width
    // of 120 with a height of -1 still returns true, so callers must be ready for one axis to be
    // -1.
    bool hasCanonicalSize() const { return m_canonical.width != -1 || m_canonical.height != -1; }
    void applyCanonicalSize();

    // Children through the object-container interface; -1 when not a container.
    int childCount() const;
    StyleObject *childAt(int index) const;
    int indexOfChild(const StyleObject *object) const;
    StyleObject *findChild(const QString &name, Qt::CaseSensitivity cs = Qt::CaseSensitive,
                           bool recursive = true) const;
    QList<StyleObject *> findChildren(const QString &name, Qt::CaseSensitivity cs = Qt::CaseSensitive,
                                      bool recursive = true) const;

    // Paint information of any object (Part of every drawable object's life).
    static StyleObjectPaintInfo *ensurePaintInfo(const StyleObject *object);
    static StyleObjectPaintInfo *updatePaintInfo(const StyleObject *object, int parts);
    static StyleObjectPaintInfo *statePaintInfo(const StyleObject *object);
    static QRectF frameRectOf(const StyleObject *object);
    static QRectF boundingRectOf(const StyleObject *object);
    static IStyleShapeAppearance *appearance(StyleObject *object) { return asAppearance(object); }

protected:
    // The canonical initialisation that starts every applyFrameRect.
    void initCanonicalGeometry(const QRectF &rect);
    StyleObjectLayout *managingLayout();

    // Bit 0 is visibility, and the initial 1 makes a new shape visible. Code that changes this bit
    // must leave the other bits as they are.
    quint8 m_shapeFlags = 1;
    double m_rotation = 0;
    double m_originX = 0.5;
    double m_originY = 0.5;
    QPointF m_translation;
    StyleConstraints m_constraints;
    StyleCanonicalGeometry m_canonical;
    int m_scaleAlgorithmX = 0;
    int m_scaleAlgorithmY = 0;
    // The lower limit is small but above zero, like the 0.001 floor that line frames and path
    // resizing use.
    QSizeF m_minimumSize = QSizeF(0.001, 0.001);
    // A large finite number stands for practically unlimited, which keeps arithmetic on the limits
    // finite.
    QSizeF m_maximumSize = QSizeF(1000000, 1000000);
    QMarginsF m_margins;
};

// Appearance shared by shape objects and component states.
struct StyleAppearanceData
{
    int composition = 0;
    // Opacity starts at 1.0, so a new holder is fully opaque.
    double opacity = 1.0;
    StyleFill fill;
    StyleStroke stroke;
    StyleEffects effects;
};

// One implementation of the appearance setters for every holder of appearance data.
namespace appearance {
// The holder passes itself as the object and its own struct as the data. That is why a component
// state, which keeps a StyleAppearanceData without being a StyleShapeObject, can call the same
// functions.
DC_EXPORT void setComposition(StyleObject *object, StyleAppearanceData &data, int composition);
DC_EXPORT void setOpacity(StyleObject *object, StyleAppearanceData &data, double opacity);
DC_EXPORT void setFill(StyleObject *object, StyleAppearanceData &data, const StyleFill &fill);
DC_EXPORT void setStroke(StyleObject *object, StyleAppearanceData &data, const StyleStroke &stroke);
DC_EXPORT void setEffects(StyleObject *object, StyleAppearanceData &data, const StyleEffects &effects);
DC_EXPORT void copy(StyleObject *object, StyleAppearanceData &data, const StyleAppearanceData &source,
                    quint64 mask);
DC_EXPORT bool equal(const StyleAppearanceData &a, const StyleAppearanceData &b);
DC_EXPORT QList<QUuid> colorLinks(const StyleAppearanceData &data);
// Drops the links to a released resource; IStyleShapeAppearance setters are used so hooks run.
DC_EXPORT void colorResourceChanged(StyleObject *object, IStyleShapeAppearance *target, const QUuid &id);
} // namespace appearance

// fill(), stroke() and effects() return references into m_appearance. They must not outlive the
// shape, and their content can change with the next setter call, so take a copy when the old value
// is still needed afterwards.
class DC_EXPORT StyleShapeObject : public StyleShape
{
public:
    StyleShapeObject(StyleObjectTree *tree, int type);
    ~StyleShapeObject() override;

    int composition() const override { return m_appearance.composition; }
    void setComposition(int composition) override;
    double opacity() const override { return m_appearance.opacity; }
    void setOpacity(double opacity) override;
    const StyleFill &fill() const override { return m_appearance.fill; }
    void setFill(const StyleFill &fill) override;
    const StyleStroke &stroke() const override { return m_appearance.stroke; }
    void setStroke(const StyleStroke &stroke) override;
    const StyleEffects &effects() const override { return m_appearance.effects; }
    void setEffects(const StyleEffects &effects) override;

    // The three link methods belong together. A subclass with links of its own extends each of
    // them, as StyleText does for its font: otherwise its links are not reported or not updated
    // when a resource changes.
    bool usesColorLinks() const override;
    QList<QUuid> colorLinks() const override;
    void colorResourceChanged(const QUuid &id) override;
    void copyProperties(const StyleObject *source, quint64 mask) override;
    bool isEqual(const StyleObject *other) const override;

protected:
    // Protected because the concrete shapes read the stroke directly when they grow their bounding
    // rectangle.
    StyleAppearanceData m_appearance;
};

class DC_EXPORT StyleShapeRoundedObject : public StyleShapeObject, public IStyleRoundedShape
{
public:
    StyleShapeRoundedObject(StyleObjectTree *tree, int type);
    ~StyleShapeRoundedObject() override;

    StyleRadii radii() const override { return m_radii; }
    void setRadii(const StyleRadii &radii) override;
    QMarginsF borders() const override { return m_borders; }
    void setBorders(const QMarginsF &borders) override;

    void copyProperties(const StyleObject *source, quint64 mask) override;
    bool isEqual(const StyleObject *other) const override;

protected:
    StyleRadii m_radii;
    QMarginsF m_borders;
};

// Frame data shared by shape containers and component states.
struct StyleFrameData
{
    QMarginsF paddings;
    // Starts at -1 by -1, which no real size can have, until a size is stored.
    QSizeF size = QSizeF(-1, -1);
    // The bits are independent: a value of 5 means a fixed size with an aspect ratio and without
    // clipping.
    quint8 flags = 0; // bit 0 fixed size, bit 1 clipping, bit 2 aspect ratio
    int contentAlignment = 0x84;
};

class DC_EXPORT StyleShapeContainer : public StyleShapeRoundedObject,
                                      public IStyleObjectContainer,
                                      public IStyleFrame,
                                      public IStyleClient
{
public:
    StyleShapeContainer(StyleObjectTree *tree, int type);
    ~StyleShapeContainer() override;

    // The index goes straight to QList::at(), so it must lie between 0 and childCount() - 1. There
    // is no null result for a bad index.
    StyleObject *childAt(int index) const override { return m_children.at(index); }
    int childCount() const override { return m_children.size(); }
    // Callers such as StyleMask::isClipChild() count on a negative result for an object that is
    // not a child.
    int indexOfChild(const StyleObject *object) const override;
    int appendChild(StyleObject *object) override;
    bool removeChild(StyleObject *object) override;
    int insertChild(int index, StyleObject *object) override;
    int moveChild(int from, int to) override;
    // This is the live list. Do not add or remove children while iterating over it: iterate over a
    // copy instead, which is cheap because QList shares its data implicitly.
    const QList<StyleObject *> &children() const { return m_children; }

    bool clipping() const override { return m_frame.flags & 2; }
    void setClipping(bool clip) override;
    bool hasFixedSize() const override { return m_frame.flags & 1; }
    void setFixedSize(bool fixed) override;
    QSizeF size() const override { return m_frame.size; }
    void setSize(const QSizeF &size) override;
    QMarginsF paddings() const override { return m_frame.paddings; }
    void setPaddings(double left, double top, double right, double bottom) override;
    bool aspectRatio() const override;
    void setAspectRatio(bool on) override;
    int contentAlignment() const override { return m_frame.contentAlignment; }
    void setContentAlignment(int alignment) override;
    QRectF clientRect() const override;
    void placeClientItem(const QRectF &rect, int flags) override;

    // Keeps the stored height, even when that is still the initial -1. On a new container
    // setWidth(50) therefore asks for 50 by -1.
    void setWidth(double w) { setSize(QSizeF(w, m_frame.size.height())); }
    void setHeight(double h) { setSize(QSizeF(m_frame.size.width(), h)); }
    double width() const { return m_frame.size.width(); }
    double height() const { return m_frame.size.height(); }

    StyleObjectLayout *layout();
    bool hasLayout() const { return m_layout != nullptr; }
    // Returns the pointer as it stands, so the result is null while the container has no layout.
    // Check it, or ask hasLayout() first.
    StyleObjectLayout *existingLayout() const { return m_layout; }
    void deleteLayout();

    QSizeF adjustedSize(const QSizeF &offered) override;
    void applyFrameRect(const QRectF &rect, uint flags) override;
    QRectF calculateRects(QRectF &boundingRect) override;
    // An override resets its own state and then calls the base version, as StyleMask does with its
    // clip count.
    void dispose() override;
    void copyProperties(const StyleObject *source, quint64 mask) override;
    bool isEqual(const StyleObject *other) const override;

    // Reads stored bit 2 alone, whereas frame::aspectRatio() is also given the object to decide
    // on.
    bool storedAspectRatio() const { return m_frame.flags & 4; }

protected:
    // The container bounds over a list of children.
    QRectF containerBounds(const QList<StyleObject *> &children, QRectF &boundingRect);
    // The layout's answer for a content rectangle, and the fixed size kept in step with it.
    void applyContentRect(const QRectF &content);

    // The order carries meaning: StyleMask uses the first entries as clip shapes, so moving a
    // child can change its role.
    QList<StyleObject *> m_children;
    StyleObjectLayout *m_layout = nullptr;
    StyleFrameData m_frame;
};

namespace frame {
// One implementation of the frame setters shared by shape containers and states.
DC_EXPORT void setClipping(StyleObject *object, StyleFrameData &data, bool clip);
DC_EXPORT void setSize(StyleObject *object, StyleFrameData &data, const QSizeF &size);
DC_EXPORT void storeFixedSize(StyleObject *object, StyleFrameData &data, bool fixed);
DC_EXPORT void storePaddings(StyleObject *object, StyleFrameData &data, const QMarginsF &paddings);
DC_EXPORT void setAspectRatio(StyleObject *object, StyleFrameData &data, bool on);
DC_EXPORT void storeContentAlignment(StyleObject *object, StyleFrameData &data, int alignment);
DC_EXPORT void copy(StyleObject *object, StyleFrameData &data, const StyleFrameData &source, quint64 mask);
DC_EXPORT bool equal(const StyleFrameData &a, const StyleFrameData &b);
// Gives two results: the frame is returned and the bounding rectangle is written to the reference
// argument, the same convention as calculateRects().
DC_EXPORT QRectF bounds(const StyleFrameData &data, const StyleStroke &stroke, const QList<StyleObject *> &children,
                        QRectF &boundingRect);
DC_EXPORT QSizeF adjustedSize(const StyleFrameData &data, StyleObjectLayout *layout, const QSizeF &offered);
DC_EXPORT bool aspectRatio(const StyleObject *object, const StyleFrameData &data);
} // namespace frame

namespace rounded {
DC_EXPORT void setRadii(StyleObject *object, StyleRadii &stored, const StyleRadii &radii);
DC_EXPORT void setBorders(StyleObject *object, QMarginsF &stored, const QMarginsF &borders);
} // namespace rounded

// Setters compare with this family of overloads, so a difference within the tolerance counts as no
// change.
DC_EXPORT bool fuzzyEqual(const QMarginsF &a, const QMarginsF &b);

// Object-container list operations of the two families share one code.
namespace childlist {
DC_EXPORT int indexOf(const QList<StyleObject *> &list, const StyleObject *object);
DC_EXPORT bool remove(QList<StyleObject *> &list, StyleObject *object);
DC_EXPORT bool move(QList<StyleObject *> &list, int from, int to);
DC_EXPORT int insert(QList<StyleObject *> &list, int index, StyleObject *object);
} // namespace childlist

} // namespace dc
VORLIN_END_NAMESPACE

#endif
