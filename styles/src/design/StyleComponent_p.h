/*
 * Gives the style tree components with switchable states, as well as artboards and links to other
 * shapes. States and components offer the same rounded shape, frame and client interfaces, so a
 * caller can treat a component as its current state, to which it forwards. A component keeps its
 * states in a list of its own, whose entries may be null until they are copied from another
 * component. Accessors that return a state fill such an entry first, while those that return only
 * counts or names leave it pending.
 */
#ifndef VORLIN_STYLECOMPONENT_P_H
#define VORLIN_STYLECOMPONENT_P_H

#include "StyleShape_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

// One state of a component, object type 6: a container for the content shown in that state,
// together with its appearance, corner radii, borders and frame data. Its parent is expected to be
// a component, which decides whether it is current.
class DC_EXPORT StyleComponentState : public StyleObjectContainer,
                                      public IStyleShapeAppearance,
                                      public IStyleRoundedShape,
                                      public IStyleFrame,
                                      public IStyleClient
{
public:
    explicit StyleComponentState(StyleObjectTree *tree);
    ~StyleComponentState() override;

    QUuid stateId() const { return QUuid(); }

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

    StyleRadii radii() const override { return m_radii; }
    void setRadii(const StyleRadii &radii) override;
    QMarginsF borders() const override { return m_borders; }
    void setBorders(const QMarginsF &borders) override;

    // Bit 2 of the frame flags is clipping and bit 1, read below, is the fixed size.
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

    // Creates the layout if there is none yet. Code that only wants to look should use hasLayout
    // or existingLayout, which never create one.
    StyleObjectLayout *layout();
    bool hasLayout() const { return m_layout != nullptr; }
    StyleObjectLayout *existingLayout() const { return m_layout; }
    void deleteLayout();
    bool isCurrent() const;
    QSizeF adjustedSize(const QSizeF &offered);

    void applyFrameRect(const QRectF &rect, uint flags) override;
    QRectF calculateRects(QRectF &boundingRect) override;
    bool usesColorLinks() const override;
    QList<QUuid> colorLinks() const override;
    void colorResourceChanged(const QUuid &id) override;
    void dispose() override;
    void copyProperties(const StyleObject *source, quint64 mask) override;
    bool isEqual(const StyleObject *other) const override;

private:
    // Owned by the state and null until layout() is first called with a tree present.
    StyleObjectLayout *m_layout = nullptr;
    StyleAppearanceData m_appearance;
    StyleRadii m_radii;
    QMarginsF m_borders;
    StyleFrameData m_frame;
};

// A component, object type 7, whose children are its states and nothing else: objects of another
// type are refused by the child methods. It is a shape and not an object container by inheritance,
// so it implements the container interface over m_states itself.
class DC_EXPORT StyleComponent : public StyleShape,
                                 public IStyleObjectContainer,
                                 public IStyleRoundedShape,
                                 public IStyleFrame,
                                 public IStyleClient
{
public:
    explicit StyleComponent(StyleObjectTree *tree);
    ~StyleComponent() override;

    virtual QUuid classId() const { return QUuid(); }
    virtual int kind() const { return 0; }
    virtual void setKind(int) { }
    // Counts pending states too, so the number does not change when they are copied.
    virtual int stateCount() const { return m_states.size(); }
    virtual QString stateName(int index) const;
    // May copy the state from the source, and may return null if that fails. The index has to be
    // within stateCount, as the list is read unchecked.
    virtual StyleComponentState *stateAt(int index) const { return ensureState(index); }
    virtual int indexOfState(const StyleComponentState *state) const;
    virtual bool isDefaultState(const StyleComponentState *state) const;
    virtual StyleComponentState *defaultState() const;

    // Walking the children this way copies each pending state in turn, which undoes the saving of
    // a lazy copy. Use stateName where the name is enough.
    StyleObject *childAt(int index) const override { return ensureState(index); }
    int childCount() const override { return m_states.size(); }
    int indexOfChild(const StyleObject *object) const override;
    int appendChild(StyleObject *object) override;
    bool removeChild(StyleObject *object) override;
    int insertChild(int index, StyleObject *object) override;
    int moveChild(int from, int to) override;

    int composition() const override;
    void setComposition(int composition) override;
    double opacity() const override;
    void setOpacity(double opacity) override;
    const StyleFill &fill() const override;
    void setFill(const StyleFill &fill) override;
    const StyleStroke &stroke() const override;
    void setStroke(const StyleStroke &stroke) override;
    const StyleEffects &effects() const override;
    void setEffects(const StyleEffects &effects) override;
    StyleRadii radii() const override;
    void setRadii(const StyleRadii &radii) override;
    QMarginsF borders() const override;
    void setBorders(const QMarginsF &borders) override;
    bool clipping() const override;
    void setClipping(bool clip) override;
    bool hasFixedSize() const override;
    void setFixedSize(bool fixed) override;
    QSizeF size() const override;
    void setSize(const QSizeF &size) override;
    QMarginsF paddings() const override;
    void setPaddings(double left, double top, double right, double bottom) override;
    bool aspectRatio() const override;
    void setAspectRatio(bool on) override;
    int contentAlignment() const override;
    void setContentAlignment(int alignment) override;
    QRectF clientRect() const override;
    void placeClientItem(const QRectF &rect, int flags) override;
    virtual bool copiesCurrentStateOnly() const { return false; }

    // Fills the pending entries first, so that callers do not meet them as nulls. The reference is
    // to the live list, which changes when states are added or removed during a loop.
    const QList<StyleComponentState *> &states() const
    {
        ensureAllStates();
        return m_states;
    }
    StyleObjectLayout *layout();
    bool hasLayout() const;
    StyleComponentState *currentState() const;
    int currentStateIndex() const;
    // The full switch by index, with parent layout and fade. setCurrentStateObject below only
    // changes the current state and sends the notices.
    void setCurrentState(int index);
    void setCurrentStateObject(StyleComponentState *state);
    // The component flags are bit 1 for published, bit 2 for animated and bit 4 for disposing. The
    // last is set by dispose and not cleared again.
    bool isPublished() const { return m_componentFlags & 1; }
    void setPublished(bool on);
    bool isAnimated() const { return m_componentFlags & 2; }
    void setAnimated(bool on);
    bool isDisposing() const { return m_componentFlags & 4; }
    int styleState() const { return m_styleState; }
    void setStyleState(int flags) { m_styleState = flags; }
    int indexOfStateByName(const QString &name) const;
    StyleComponentState *createState(const QUuid &id, int index = -1);
    void removeStateAt(int index);

    QSizeF adjustedSize(const QSizeF &offered) override;
    void applyFrameRect(const QRectF &rect, uint flags) override;
    QRectF calculateRects(QRectF &boundingRect) override;
    void dispose() override;
    void copyProperties(const StyleObject *source, quint64 mask) override;
    bool isEqual(const StyleObject *other) const override;

    // A copy that takes its states from `source` when each is first needed; the
    // current state is copied at once. Copies of a design's components are mostly
    // drawn in one or two of their states.
    void copyStatesLazily(const StyleComponent *source);
    // True from copyStatesLazily until the last state is copied or the component is disposed.
    bool hasPendingStates() const { return m_lazySource != nullptr; }
    const StyleComponent *lazySource() const { return m_lazySource; }
    // Copies every state still pending and forgets the source.
    void ensureAllStates() const;
    // The source of lazy copies is going away: they copy what they still need.
    void releaseLazyCopies();

private:
    void setComponentFlag(quint8 bit, bool on, quint64 change);
    StyleComponentState *ensureState(int index) const;

    // Null entries are states not yet copied from m_lazySource.
    mutable QList<StyleComponentState *> m_states;
    // Not owned. It must outlive its use here, which is why the source calls releaseLazyCopies
    // before it is disposed. Mutable, like the list, because const accessors fill entries and then
    // clear it.
    mutable const StyleComponent *m_lazySource = nullptr;
    // Some lazy copy still reads from this component.
    mutable bool m_lent = false;
    // An index into m_states, -1 for none. It can point past the list after copyProperties, so
    // read it through currentState().
    int m_currentState = -1;
    int m_styleState = -1;
    // Starts with only the published bit: a new component is published and switches without a
    // fade.
    quint8 m_componentFlags = 1;
};

// An artboard, object type 8, is a shape container that has a fixed size from the start, unless it
// is marked as a workspace.
class DC_EXPORT StyleArtboard : public StyleShapeContainer
{
public:
    explicit StyleArtboard(StyleObjectTree *tree);
    ~StyleArtboard() override;
    bool isWorkspace() const { return m_workspace; }
    // Only stores the flag: no change notice is sent, although the answer of hasFixedSize may
    // change with it.
    void setWorkspace(bool on) { m_workspace = on; }
    bool hasFixedSize() const override;
    void setFixedSize(bool fixed) override;
    void copyProperties(const StyleObject *source, quint64 mask) override;
    bool isEqual(const StyleObject *other) const override;

private:
    bool m_workspace = false;
};

// A link, object type 4, stands in for another shape of the same tree. It stores the id and finds
// the shape when it is first needed, so it can be created before its target.
class DC_EXPORT StyleObjectLink : public StyleShapeContainer
{
public:
    explicit StyleObjectLink(StyleObjectTree *tree);
    ~StyleObjectLink() override;
    QUuid targetId() const { return m_targetId; }
    void setTargetId(const QUuid &id);
    bool resolveTarget();
    // Resolves the link if needed; null when there is no tree or no shape with that id.
    StyleShape *target();

    void applyFrameRect(const QRectF &rect, uint flags) override;
    QRectF calculateRects(QRectF &boundingRect) override;
    void copyProperties(const StyleObject *source, quint64 mask) override;
    bool isEqual(const StyleObject *other) const override;

private:
    QUuid m_targetId;
    // Cached by resolveTarget and not owned; null while unresolved, and reset by setTargetId.
    StyleShape *m_target = nullptr;
};

} // namespace dc
VORLIN_END_NAMESPACE

#endif
