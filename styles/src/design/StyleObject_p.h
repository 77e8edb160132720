/*
 * Declares the tree of design objects and the interfaces through which other code handles them
 * without knowing the concrete class. StyleObject holds the parent, layout lock, pending changes
 * and cached paint information; StyleObjectContainer adds the ordered child list of the structural
 * nodes. Abilities such as a frame, rounded corners or a fill and stroke are separate interfaces,
 * reached through the cast functions. Changes travel as StyleChangeFlag masks, which name the
 * properties to copy, to announce or to keep pending.
 */
#ifndef VORLIN_STYLEOBJECT_P_H
#define VORLIN_STYLEOBJECT_P_H

#include <QtCore/QList>
#include <QtCore/QMarginsF>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include "DesignValues_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

// Each property has one bit, so a change of several is one mask built with OR: name and opacity
// together give 0x1 | 0x8 = 0x9. The 64-bit base type is required, because from
// ChangeFrameContentAlignment (bit 32) on the values no longer fit in 32 bits, and a mask kept in
// an int or uint would silently lose them.
enum StyleChangeFlag : quint64 {
    ChangeName = 0x1,
    ChangeVisible = 0x2,
    ChangeComposition = 0x4,
    ChangeOpacity = 0x8,
    ChangeRotation = 0x10,
    ChangeCenterRatioX = 0x20,
    ChangeCenterRatioY = 0x40,
    ChangeTranslate = 0x80,
    ChangeMargins = 0x100,
    ChangeConstraintAlign = 0x200,
    ChangeConstraintFixedWidth = 0x400,
    ChangeConstraintFixedHeight = 0x800,
    ChangeConstraintAnchorLeft = 0x1000,
    ChangeConstraintAnchorRight = 0x2000,
    ChangeConstraintAnchorTop = 0x4000,
    ChangeConstraintAnchorBottom = 0x8000,
    ChangeConstraintVerticalSpacing = 0x10000,
    ChangeConstraintHorizontalSpacing = 0x20000,
    ChangeCanonicalMargins = 0x40000,
    ChangeCanonicalSize = 0x80000,
    ChangeScaleAlgorithmX = 0x100000,
    ChangeScaleAlgorithmY = 0x200000,
    ChangeFill = 0x400000,
    ChangeStroke = 0x800000,
    ChangeMinimumSize = 0x1000000,
    ChangeMaximumSize = 0x2000000,
    ChangeTextFrame = 0x4000000,
    ChangeFrameClipping = 0x8000000,
    ChangeFrame = 0x10000000,
    ChangeFrameRect = 0x20000000,
    ChangeFramePaddings = 0x40000000,
    ChangeFrameAspectRatio = 0x80000000,
    ChangeFrameContentAlignment = 0x100000000,
    ChangeRadiusCorners = 0x200000000,
    ChangeBorderStrokeWeights = 0x400000000,
    ChangeActiveState = 0x800000000,
    ChangePublished = 0x1000000000,
    RectGeometry = 0x2000000000,
    PathParts = 0x4000000000,
    Proportional = 0x8000000000,
    ChangeContentSize = 0x10000000000,
    ChangeEffects = 0x20000000000,
    ChangeAnimation = 0x40000000000,
    // Bits 0 to 42, that is ChangeName up to ChangeAnimation. A further property flag would take
    // 0x80000000000, and this mask would have to grow to 0xFFFFFFFFFFF, otherwise work on all
    // properties would pass the new one by.
    ChangeAllProperties = 0x7FFFFFFFFFF,
    // The last three flags sit at bits 61 to 63, outside ChangeAllProperties, so an AND with that
    // mask strips them.
    ChangeFrameRectDiffers = 0x2000000000000000,
    ChangeFrameRectForced = 0x4000000000000000,
    ChangePending = 0x8000000000000000,
};

class DC_EXPORT IStyleShape
{
public:
    virtual ~IStyleShape();
    virtual bool isVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual double rotation() const = 0;
    virtual void setRotation(double rotation) = 0;
    virtual double originX() const = 0;
    virtual void setOriginX(double x) = 0;
    virtual double originY() const = 0;
    virtual void setOriginY(double y) = 0;
    virtual QPointF transformOrigin() const = 0;
    virtual void setTransformOrigin(const QPointF &point) = 0;
    virtual QPointF translation() const = 0;
    virtual void setTranslation(const QPointF &point) = 0;
    virtual QMarginsF margins() const = 0;
    // Same order as the QMarginsF constructor. Four plain doubles give the compiler no way to
    // notice swapped arguments.
    virtual void setMargins(double left, double top, double right, double bottom) = 0;
    virtual int scaleAlgorithmX() const = 0;
    virtual void setScaleAlgorithmX(int value) = 0;
    virtual int scaleAlgorithmY() const = 0;
    virtual void setScaleAlgorithmY(int value) = 0;
    virtual const StyleConstraints &constraints() const = 0;
    virtual void setConstraints(const StyleConstraints &constraints) = 0;
    virtual QSizeF minimumSize() const = 0;
    virtual void setMinimumSize(const QSizeF &size) = 0;
    virtual QSizeF maximumSize() const = 0;
    virtual void setMaximumSize(const QSizeF &size) = 0;
    virtual QRectF geometry() const = 0;
    virtual void setGeometry(const QRectF &rect, uint flags) = 0;
};

class DC_EXPORT IStyleShapeAppearance
{
public:
    virtual ~IStyleShapeAppearance();
    virtual int composition() const = 0;
    virtual void setComposition(int composition) = 0;
    virtual double opacity() const = 0;
    virtual void setOpacity(double opacity) = 0;
    virtual const StyleFill &fill() const = 0;
    virtual void setFill(const StyleFill &fill) = 0;
    virtual const StyleStroke &stroke() const = 0;
    virtual void setStroke(const StyleStroke &stroke) = 0;
    virtual const StyleEffects &effects() const = 0;
    virtual void setEffects(const StyleEffects &effects) = 0;
};

// Borders are per side. buildStrokePath() takes four values of about zero to mean that the stroke
// width applies to every side; as soon as one differs, only sides above zero are drawn. With
// square corners, borders of 2, 0, 0, 0 leave a stroke on the left side alone.
class DC_EXPORT IStyleRoundedShape
{
public:
    virtual ~IStyleRoundedShape();
    virtual StyleRadii radii() const = 0;
    virtual void setRadii(const StyleRadii &radii) = 0;
    virtual QMarginsF borders() const = 0;
    virtual void setBorders(const QMarginsF &borders) = 0;
};

class DC_EXPORT IStyleObjectContainer
{
public:
    virtual ~IStyleObjectContainer();
    virtual StyleObject *childAt(int index) const = 0;
    virtual int childCount() const = 0;
    virtual int indexOfChild(const StyleObject *object) const = 0;
    virtual int appendChild(StyleObject *object) = 0;
    virtual bool removeChild(StyleObject *object) = 0;
    virtual int insertChild(int index, StyleObject *object) = 0;
    virtual int moveChild(int from, int to) = 0;
};

class DC_EXPORT IStyleFrame
{
public:
    virtual ~IStyleFrame();
    virtual bool clipping() const = 0;
    virtual void setClipping(bool clip) = 0;
    virtual bool hasFixedSize() const = 0;
    virtual void setFixedSize(bool fixed) = 0;
    virtual QSizeF size() const = 0;
    virtual void setSize(const QSizeF &size) = 0;
    virtual QMarginsF paddings() const = 0;
    virtual void setPaddings(double left, double top, double right, double bottom) = 0;
    virtual bool aspectRatio() const = 0;
    virtual void setAspectRatio(bool on) = 0;
    virtual int contentAlignment() const = 0;
    virtual void setContentAlignment(int alignment) = 0;
};

class DC_EXPORT IStyleClient
{
public:
    virtual ~IStyleClient();
    virtual QRectF clientRect() const = 0;
    virtual void placeClientItem(const QRectF &rect, int flags) = 0;
};

// The base of every design object. Objects belong to one tree, which makes,
// deletes and watches them; they emit no signals but report to the tree.
class DC_EXPORT StyleObject
{
public:
    StyleObject(StyleObjectTree *tree, int type);
    // Pure, which keeps the class abstract, yet it still needs a body because the destructors of
    // subclasses call it.
    virtual ~StyleObject() = 0;

    virtual QUuid uuid() const;
    virtual void copyProperties(const StyleObject *source, quint64 mask);
    virtual bool isEqual(const StyleObject *other) const;
    virtual void applyFrameRect(const QRectF &rect, uint flags) = 0;
    // Returns the frame rectangle and writes the bounding rectangle through the argument;
    // StyleObjectPaintInfo::update() stores both from one call.
    virtual QRectF calculateRects(QRectF &boundingRect) = 0;
    virtual void constructed();
    virtual void dispose();
    virtual bool usesColorLinks() const;
    virtual void colorResourceChanged(const QUuid &id);
    virtual QList<QUuid> colorLinks() const;

    int type() const { return m_type; }
    StyleObjectTree *tree() const { return m_tree; }
    StyleObject *parent() const { return m_parent; }
    const QString &name() const { return m_name; }
    void setName(const QString &name);

    bool setParent(StyleObject *parent, int index = -1);
    void assignParent(StyleObject *parent);

    // Tests bit 0 of m_objectFlags, which starts as 1, so a new object counts as under
    // construction until that bit is cleared.
    bool isUnderConstruction() const { return m_objectFlags & 1; }
    // A counter instead of a bool lets locks nest: after two locks and one unlock the count is 1
    // and the layout stays locked. Each unlock must follow its own lock, since a surplus one takes
    // the count to -1 and the next lock would only bring it back to 0, which reads as unlocked.
    void lockLayout() { ++m_layoutLock; }
    void unlockLayout() { --m_layoutLock; }
    bool isLayoutLocked() const { return m_layoutLock > 0; }

    void notifyAboutToChange(quint64 mask);
    void notifyChanged(quint64 mask, bool invalidate);
    void invalidatePaintInfos();
    void invalidateParentLayout(bool full);
    void sendToBack();
    void bringToFront();

    // Starts as null, so test the result before use.
    StyleObjectPaintInfo *paintInfo() const { return m_paintInfo; }
    void deletePaintInfo();

    quint64 pendingChanges() const { return m_pendingChanges; }
    // Replaces the whole mask. To add flags to those already waiting, pass pendingChanges() |
    // mask.
    void setPendingChanges(quint64 mask) { m_pendingChanges = mask; }

    // Copies the properties of the mask and tells the tree (used by copies).
    bool assignFrom(const StyleObject *source, quint64 mask);

protected:
    // The child list of a container, created on demand by the subclasses.
    friend class StyleShape;
    friend class StyleComponent;
    StyleObjectTree *m_tree;
    // Has no default, so the constructor must set it. It must match the real class:
    // buildShapePath() picks a static_cast by this number, and a wrong one would read the object
    // as another class.
    int m_type;
    QString m_name;
    StyleObject *m_parent = nullptr;
    quint8 m_objectFlags = 1;
    int m_layoutLock = 0;
    quint64 m_pendingChanges = 0;
    StyleObjectPaintInfo *m_paintInfo = nullptr;
};

// The structural containers: root, the two lists and component states.
class DC_EXPORT StyleObjectContainer : public StyleObject, public IStyleObjectContainer
{
public:
    StyleObjectContainer(StyleObjectTree *tree, int type);
    ~StyleObjectContainer() override;

    // The index must lie in 0 to childCount() - 1; QList::at() checks the range only by an
    // assertion in debug builds.
    StyleObject *childAt(int index) const override { return m_children.at(index); }
    int childCount() const override { return m_children.size(); }
    int indexOfChild(const StyleObject *object) const override;
    int appendChild(StyleObject *object) override;
    bool removeChild(StyleObject *object) override;
    int insertChild(int index, StyleObject *object) override;
    int moveChild(int from, int to) override;
    // Hands out the live list, not a copy. A loop that adds, removes or moves children should run
    // over a copy, because such changes can invalidate its iterators.
    const QList<StyleObject *> &children() const { return m_children; }

    void dispose() override;
    void applyFrameRect(const QRectF &rect, uint flags) override;
    QRectF calculateRects(QRectF &boundingRect) override;

protected:
    // Plain pointers: taking an entry out of the list does not delete the object.
    QList<StyleObject *> m_children;
};

class DC_EXPORT StyleRoot : public StyleObjectContainer
{
public:
    explicit StyleRoot(StyleObjectTree *tree);
    ~StyleRoot() override;
    QRectF calculateRects(QRectF &boundingRect) override;
};

class DC_EXPORT StyleComponents : public StyleObjectContainer
{
public:
    explicit StyleComponents(StyleObjectTree *tree);
    ~StyleComponents() override;
};

class DC_EXPORT StyleArtboards : public StyleObjectContainer
{
public:
    explicit StyleArtboards(StyleObjectTree *tree);
    ~StyleArtboards() override;
    QRectF calculateRects(QRectF &boundingRect) override;
};

// Names are enough here because the casts only pass pointers. Code that calls a member on a
// result, or converts it to StyleObject *, must include the header that defines the class.
class StyleComponentState;
class StyleShapeObject;
class StyleShapeContainer;
class StyleObjectLink;
class StyleArtboard;
class StyleRect;
class StyleLine;
class StyleEllipse;
class StylePolygon;
class StylePath;
class StyleText;
class StyleGroup;
class StyleCompound;
class StyleGrid;
class StyleMask;

// Casts by type id; none of them uses run-time type information.
DC_EXPORT StyleObjectContainer *asStyleObjectContainer(StyleObject *object);
DC_EXPORT StyleShapeContainer *asStyleShapeContainer(StyleObject *object);
DC_EXPORT StyleShape *asStyleShape(StyleObject *object);
DC_EXPORT StyleShapeObject *asStyleShapeObject(StyleObject *object);
DC_EXPORT StyleObject *asRoundedObject(StyleObject *object);
// This and the next four casts return an interface, which is a base of its own beside StyleObject.
// Its address can therefore differ from that of the object: compare identity through StyleObject
// pointers, and do not replace these calls with a reinterpret_cast.
DC_EXPORT IStyleObjectContainer *asObjectContainer(StyleObject *object);
DC_EXPORT IStyleRoundedShape *asRoundedShape(StyleObject *object);
DC_EXPORT IStyleFrame *asFrame(StyleObject *object);
DC_EXPORT IStyleClient *asClient(StyleObject *object);
DC_EXPORT IStyleShapeAppearance *asAppearance(StyleObject *object);
DC_EXPORT StyleRoot *asStyleRoot(StyleObject *object);
DC_EXPORT StyleComponents *asStyleComponents(StyleObject *object);
DC_EXPORT StyleArtboards *asStyleArtboards(StyleObject *object);
DC_EXPORT StyleObjectLink *asStyleObjectLink(StyleObject *object);
DC_EXPORT StyleComponentState *asStyleComponentState(StyleObject *object);
DC_EXPORT StyleComponent *asStyleComponent(StyleObject *object);
DC_EXPORT StyleArtboard *asStyleArtboard(StyleObject *object);
DC_EXPORT StyleRect *asStyleRect(StyleObject *object);
DC_EXPORT StyleLine *asStyleLine(StyleObject *object);
DC_EXPORT StyleEllipse *asStyleEllipse(StyleObject *object);
DC_EXPORT StylePolygon *asStylePolygon(StyleObject *object);
DC_EXPORT StylePath *asStylePath(StyleObject *object);
DC_EXPORT StyleText *asStyleText(StyleObject *object);
DC_EXPORT StyleGroup *asStyleGroup(StyleObject *object);
DC_EXPORT StyleCompound *asStyleCompound(StyleObject *object);
DC_EXPORT StyleGrid *asStyleGrid(StyleObject *object);
DC_EXPORT StyleMask *asStyleMask(StyleObject *object);

// The const_cast lets one implementation serve both forms. The result is const again, so a caller
// with a const object still gets read access only.
inline const IStyleObjectContainer *asObjectContainer(const StyleObject *object)
{
    return asObjectContainer(const_cast<StyleObject *>(object));
}
inline const IStyleFrame *asFrame(const StyleObject *object) { return asFrame(const_cast<StyleObject *>(object)); }

DC_EXPORT int typeOf(StyleObject *const &object);
DC_EXPORT bool isShapePointer(StyleObject *const &object);
DC_EXPORT bool isContainerPointer(StyleObject *const &object);
DC_EXPORT bool hasFramePointer(StyleObject *const &object);

} // namespace dc
VORLIN_END_NAMESPACE

#endif
