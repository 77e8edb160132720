/*
 * Implements component states, the components that switch between them, artboards and object
 * links. A state holds its own appearance, frame data and a layout made on demand, while a
 * component forwards most of its look and geometry to the current state. A component may also
 * borrow its states from a source component: null entries in m_states are filled one by one by
 * ensureState, and a source has to release its borrowers before its own states go. Switching runs
 * from setCurrentState, which may hand over to a parent layout or start a fade, to
 * setCurrentStateObject, which changes the index and sends the notices.
 */
#include "StyleComponent_p.h"

#include "StyleAnimationEngine_p.h"
#include "StyleLayout_p.h"
#include "StyleObjectTree_p.h"
#include "StylePaintInfo_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

namespace {

// The component's getters return references, so the fallback for a component without a current
// state has to outlive the call. One default object, built at first use, serves all components;
// the stroke and effects below work alike.
const StyleFill &sharedFill()
{
    static const StyleFill fill;
    return fill;
}

const StyleStroke &sharedStroke()
{
    static const StyleStroke stroke;
    return stroke;
}

const StyleEffects &sharedEffects()
{
    static const StyleEffects effects;
    return effects;
}

} // namespace

// States

StyleComponentState::StyleComponentState(StyleObjectTree *tree) : StyleObjectContainer(tree, 6) { }

StyleComponentState::~StyleComponentState()
{
    // The state owns its layout. Deleting null does nothing, so a state that never made one, or
    // lost it in dispose, needs no check.
    delete m_layout;
    deleteEffects(m_appearance.effects);
}

void StyleComponentState::setComposition(int c) { appearance::setComposition(this, m_appearance, c); }
void StyleComponentState::setOpacity(double o) { appearance::setOpacity(this, m_appearance, o); }
void StyleComponentState::setFill(const StyleFill &f) { appearance::setFill(this, m_appearance, f); }
void StyleComponentState::setStroke(const StyleStroke &s) { appearance::setStroke(this, m_appearance, s); }
void StyleComponentState::setEffects(const StyleEffects &e) { appearance::setEffects(this, m_appearance, e); }
void StyleComponentState::setRadii(const StyleRadii &r) { rounded::setRadii(this, m_radii, r); }
void StyleComponentState::setBorders(const QMarginsF &b) { rounded::setBorders(this, m_borders, b); }
void StyleComponentState::setClipping(bool clip) { frame::setClipping(this, m_frame, clip); }
void StyleComponentState::setFixedSize(bool fixed) { frame::storeFixedSize(this, m_frame, fixed); }
void StyleComponentState::setSize(const QSizeF &size) { frame::setSize(this, m_frame, size); }

void StyleComponentState::setPaddings(double left, double top, double right, double bottom)
{
    // Compared side by side because the equality operator of QMarginsF is fuzzy; this way even a
    // tiny change is stored, and only an identical call is dropped.
    const QMarginsF p(left, top, right, bottom);
    if (p.left() == m_frame.paddings.left() && p.top() == m_frame.paddings.top()
        && p.right() == m_frame.paddings.right() && p.bottom() == m_frame.paddings.bottom())
        return;
    frame::storePaddings(this, m_frame, p);
}

bool StyleComponentState::aspectRatio() const { return frame::aspectRatio(this, m_frame); }
void StyleComponentState::setAspectRatio(bool on) { frame::setAspectRatio(this, m_frame, on); }
void StyleComponentState::setContentAlignment(int a) { frame::storeContentAlignment(this, m_frame, a); }

// The layout works in coordinates that start inside the paddings, so its central rectangle is
// moved by the left and top padding on the way out. A central rectangle at (0, 0) with paddings of
// 10 left and 5 top is reported at (10, 5). placeClientItem applies the opposite shift.
QRectF StyleComponentState::clientRect() const
{
    // Asking for the layout may create it, which a const method can do only through the cast.
    StyleObjectLayout *l = const_cast<StyleComponentState *>(this)->layout();
    if (!l)
        return QRectF();
    const QRectF central = l->centralRect();
    return central.isNull() ? QRectF() : central.translated(m_frame.paddings.left(), m_frame.paddings.top());
}

void StyleComponentState::placeClientItem(const QRectF &rect, int flags)
{
    if (StyleObjectLayout *l = layout())
        l->placeInCentral(rect.translated(-m_frame.paddings.left(), -m_frame.paddings.top()), flags);
}

// Makes the layout at the first request and keeps it. A state without a tree has no layout engine
// to ask and returns null, so callers have to test the result.
StyleObjectLayout *StyleComponentState::layout()
{
    if (!m_layout && m_tree)
        m_layout = m_tree->layoutEngine()->createLayout(this);
    return m_layout;
}

void StyleComponentState::deleteLayout()
{
    delete m_layout;
    // Cleared so that the destructor does not delete it again and a later layout() builds a new
    // one.
    m_layout = nullptr;
}

bool StyleComponentState::isCurrent() const
{
    StyleComponent *component = asStyleComponent(m_parent);
    return component && component->currentState() == this;
}

QSizeF StyleComponentState::adjustedSize(const QSizeF &offered)
{
    return frame::adjustedSize(m_frame, layout(), offered);
}

void StyleComponentState::applyFrameRect(const QRectF &rect, uint)
{
    const QMarginsF &p = m_frame.paddings;
    // Only the size shrinks by the paddings; the origin stays where the frame begins, since
    // clientRect adds the offset itself. A 100 x 40 frame with paddings of 8 at the sides and 6
    // above and below leaves 84 x 28. Paddings larger than the frame give zero, not a negative
    // size.
    const QRectF content(rect.topLeft(), QSizeF(qMax(0.0, rect.width() - p.left() - p.right()),
                                                qMax(0.0, rect.height() - p.top() - p.bottom())));
    StyleObjectLayout *l = layout();
    const QRectF answered = l ? l->applyFrame(content) : content;
    // The layout may answer with another size than the one offered, and a state of fixed size
    // stores what was answered. The stored size therefore excludes the paddings. The fuzzy test
    // avoids a store for mere rounding differences.
    if (hasFixedSize() && !fuzzyEqual(answered.size(), m_frame.size))
        frame::setSize(this, m_frame, answered.size());
}

QRectF StyleComponentState::calculateRects(QRectF &boundingRect)
{
    return frame::bounds(m_frame, m_appearance.stroke, m_children, boundingRect);
}

bool StyleComponentState::usesColorLinks() const
{
    return !m_appearance.stroke.resourceIds().isEmpty() || !m_appearance.fill.resourceIds().isEmpty();
}

QList<QUuid> StyleComponentState::colorLinks() const { return appearance::colorLinks(m_appearance); }

void StyleComponentState::colorResourceChanged(const QUuid &id) { appearance::colorResourceChanged(this, this, id); }

void StyleComponentState::dispose()
{
    deleteLayout();
    StyleObjectContainer::dispose();
}

void StyleComponentState::copyProperties(const StyleObject *source, quint64 mask)
{
    StyleObjectContainer::copyProperties(source, mask);
    // The type number guards the static_cast below: a source of another type gives only the base
    // properties.
    if (!source || source->type() != 6)
        return;
    const auto *s = static_cast<const StyleComponentState *>(source);
    appearance::copy(this, m_appearance, s->m_appearance, mask);
    if (mask & ChangeRadiusCorners)
        m_radii = s->m_radii;
    if (mask & ChangeBorderStrokeWeights)
        m_borders = s->m_borders;
    frame::copy(this, m_frame, s->m_frame, mask);
}

bool StyleComponentState::isEqual(const StyleObject *other) const
{
    // This test has to come first, because the static_cast below relies on the other object being
    // a state too.
    if (!StyleObjectContainer::isEqual(other))
        return false;
    const auto *s = static_cast<const StyleComponentState *>(other);
    return appearance::equal(m_appearance, s->m_appearance) && m_radii == s->m_radii
            && fuzzyEqual(m_borders, s->m_borders) && frame::equal(m_frame, s->m_frame);
}

// Components

StyleComponent::StyleComponent(StyleObjectTree *tree) : StyleShape(tree, 7) { }

StyleComponent::~StyleComponent() = default;

// Reads a name without forcing the copy, which lets indexOfStateByName search all states and leave
// the pending ones pending. The index must lie inside the list.
QString StyleComponent::stateName(int index) const
{
    const StyleComponentState *state = m_states.at(index);
    // A pending state's name is its source's: copies keep names.
    return state ? state->name() : m_lazySource->stateName(index);
}

int StyleComponent::indexOfState(const StyleComponentState *state) const
{
    // Null is refused before the search, since a pending entry is null as well and would be found
    // as a match.
    return state ? m_states.indexOf(const_cast<StyleComponentState *>(state)) : -1;
}

bool StyleComponent::isDefaultState(const StyleComponentState *state) const
{
    return state && !m_states.isEmpty() && m_states.first() == state;
}

StyleComponentState *StyleComponent::defaultState() const
{
    return m_states.isEmpty() ? nullptr : ensureState(0);
}

// Returns the state at an index and copies it from the source first if it is still pending. The
// result is null when the entry is empty and there is no source or tree, or when the copy fails.
// The index must be in range; callers check it. It is const because reading a child may trigger
// the copy, hence the mutable members.
StyleComponentState *StyleComponent::ensureState(int index) const
{
    StyleComponentState *state = m_states.at(index);
    if (state || !m_lazySource || !m_tree)
        return state;
    // Nested components of the new state copy lazily too; the source is in this tree.
    m_tree->beginLazyStateCopies();
    // stateAt on the source runs this same method there, so a source that is itself a lazy copy
    // first fills its own entry from its own source.
    StyleObject *copy = m_tree->copyObject(m_lazySource->stateAt(index), nullptr, -1, true, nullptr);
    m_tree->endLazyStateCopies();
    state = asStyleComponentState(copy);
    if (!state) {
        // The entry stays null after a failed copy, so the component still counts as pending and
        // the next request tries again.
        m_tree->deleteObject(copy);
        return nullptr;
    }
    // Placed without the invalidations of a move: the state was part of this copy all along.
    state->m_parent = const_cast<StyleComponent *>(this);
    m_states[index] = state;
    // With the last entry filled nothing is read from the source any more, so the link and its
    // registration in the tree are dropped together.
    if (!m_states.contains(nullptr)) {
        m_lazySource = nullptr;
        m_tree->unregisterLazyCopy(const_cast<StyleComponent *>(this));
    }
    return state;
}

void StyleComponent::ensureAllStates() const
{
    // The source is tested in each round because ensureState clears it as soon as the last pending
    // entry is filled.
    for (int i = 0; m_lazySource && i < m_states.size(); ++i)
        ensureState(i);
}

void StyleComponent::copyStatesLazily(const StyleComponent *source)
{
    const int count = source ? source->stateCount() : 0;
    // Works only on a component that has a tree and no states yet; in other cases, or with an
    // empty source, the call does nothing.
    if (!m_tree || count == 0 || !m_states.isEmpty())
        return;
    // The list gets its full length at once, so counts and indexes agree with the source from the
    // start. Entry i stands for the source's state i until it is copied.
    m_states = QList<StyleComponentState *>(count, nullptr);
    m_lazySource = source;
    // Marks the source so that it knows, when it goes away, that it has borrowers to serve. The
    // tree keeps the register through which they are found.
    source->m_lent = true;
    m_tree->registerLazyCopy(this);
    // As a full copy: the first state becomes current, then the source's current one.
    int current = source->currentStateIndex();
    // A source without a usable current state lends its first one.
    if (current < 0 || current >= count)
        current = 0;
    StyleComponentState *state = ensureState(current);
    lockLayout();
    setCurrentStateObject(state);
    unlockLayout();
}

void StyleComponent::releaseLazyCopies()
{
    // The flag spares the tree a search for components that never lent a state.
    if (m_lent && m_tree)
        m_tree->releaseLazyCopiesOf(this);
    m_lent = false;
}

int StyleComponent::indexOfChild(const StyleObject *object) const
{
    return object && object->type() == 6 ? indexOfState(static_cast<const StyleComponentState *>(object)) : -1;
}

int StyleComponent::appendChild(StyleObject *object)
{
    if (!object || object->type() != 6)
        return -1;
    // Pending entries are matched to the source by index, so they are filled before the list
    // changes length or order. Removal and insertion do the same.
    ensureAllStates();
    StyleComponentState *current = currentState();
    m_states.append(static_cast<StyleComponentState *>(object));
    // With no current state before the call, null is passed and the first state becomes current;
    // this is how the first state added to an empty component is chosen.
    setCurrentStateObject(current);
    return m_states.size() - 1;
}

bool StyleComponent::removeChild(StyleObject *object)
{
    if (!object || object->type() != 6)
        return false;
    ensureAllStates();
    // Kept as a pointer because the index may shift. With three states and the last one current,
    // removing the first turns the current index from 2 into 1 while the state stays the same.
    StyleComponentState *current = currentState();
    if (!m_states.removeOne(static_cast<StyleComponentState *>(object)))
        return false;
    // When the current state itself is removed, null makes the first remaining state current, or
    // leaves none if the list is now empty.
    setCurrentStateObject(current == object ? nullptr : current);
    return true;
}

int StyleComponent::insertChild(int index, StyleObject *object)
{
    if (!object || object->type() != 6)
        return -1;
    ensureAllStates();
    StyleComponentState *current = currentState();
    // Out of range positions are clamped: -1 inserts at the front and a value past the end
    // appends. The clamped index is returned.
    index = qBound(0, index, int(m_states.size()));
    m_states.insert(index, static_cast<StyleComponentState *>(object));
    // A state inserted at the front becomes current, since null selects the first entry. Elsewhere
    // the old current state is kept and only its index follows.
    setCurrentStateObject(index == 0 ? nullptr : current);
    return index;
}

// States keep their order: a move is refused with -1.
int StyleComponent::moveChild(int, int) { return -1; }

// Forwards a getter to the current state, with a fixed fallback when there is none. References
// returned this way point into that state, so they must not be kept beyond it.
#define DC_STATE_GET(expr, fallback)                                                                                  \
    StyleComponentState *state = currentState();                                                                      \
    return state ? state->expr : fallback;

int StyleComponent::composition() const { DC_STATE_GET(composition(), 0) }
double StyleComponent::opacity() const { DC_STATE_GET(opacity(), 1.0) }
const StyleFill &StyleComponent::fill() const { DC_STATE_GET(fill(), sharedFill()) }
const StyleStroke &StyleComponent::stroke() const { DC_STATE_GET(stroke(), sharedStroke()) }
const StyleEffects &StyleComponent::effects() const { DC_STATE_GET(effects(), sharedEffects()) }
StyleRadii StyleComponent::radii() const { DC_STATE_GET(radii(), StyleRadii()) }
QMarginsF StyleComponent::borders() const { DC_STATE_GET(borders(), QMarginsF()) }
bool StyleComponent::clipping() const { DC_STATE_GET(clipping(), false) }
bool StyleComponent::hasFixedSize() const { DC_STATE_GET(hasFixedSize(), false) }
QSizeF StyleComponent::size() const { DC_STATE_GET(size(), QSizeF(-1, -1)) }
QMarginsF StyleComponent::paddings() const { DC_STATE_GET(paddings(), QMarginsF()) }
bool StyleComponent::aspectRatio() const { DC_STATE_GET(aspectRatio(), false) }
int StyleComponent::contentAlignment() const { DC_STATE_GET(contentAlignment(), 0) }
QRectF StyleComponent::clientRect() const { DC_STATE_GET(clientRect(), QRectF()) }
#undef DC_STATE_GET

// Forwards a setter to the current state; without one the value is dropped silently.
#define DC_STATE_SET(call)                                                                                            \
    if (StyleComponentState *state = currentState())                                                                  \
        state->call;

void StyleComponent::setComposition(int c) { DC_STATE_SET(setComposition(c)) }
void StyleComponent::setOpacity(double o) { DC_STATE_SET(setOpacity(o)) }
void StyleComponent::setFill(const StyleFill &f) { DC_STATE_SET(setFill(f)) }
void StyleComponent::setStroke(const StyleStroke &s) { DC_STATE_SET(setStroke(s)) }
void StyleComponent::setEffects(const StyleEffects &e) { DC_STATE_SET(setEffects(e)) }
void StyleComponent::setRadii(const StyleRadii &r) { DC_STATE_SET(setRadii(r)) }
void StyleComponent::setBorders(const QMarginsF &b) { DC_STATE_SET(setBorders(b)) }
void StyleComponent::setClipping(bool c) { DC_STATE_SET(setClipping(c)) }
void StyleComponent::setSize(const QSizeF &s) { DC_STATE_SET(setSize(s)) }
void StyleComponent::setAspectRatio(bool on) { DC_STATE_SET(setAspectRatio(on)) }
void StyleComponent::placeClientItem(const QRectF &rect, int flags) { DC_STATE_SET(placeClientItem(rect, flags)) }
#undef DC_STATE_SET

// While the component is not locked, the change goes to the state's layout, which is made if need
// be, and this method writes nothing itself. Only a locked component, or a state without a layout,
// stores the flag directly. setContentAlignment follows the same path.
void StyleComponent::setFixedSize(bool fixed)
{
    StyleComponentState *state = currentState();
    if (!state || state->hasFixedSize() == fixed)
        return;
    if (!isLayoutLocked()) {
        if (StyleObjectLayout *l = state->layout()) {
            l->setFixedSize(fixed);
            return;
        }
    }
    state->setFixedSize(fixed);
}

void StyleComponent::setContentAlignment(int alignment)
{
    StyleComponentState *state = currentState();
    if (!state || state->contentAlignment() == alignment)
        return;
    if (!isLayoutLocked()) {
        if (StyleObjectLayout *l = state->layout()) {
            l->setContentAlignment(alignment);
            return;
        }
    }
    state->setContentAlignment(alignment);
}

void StyleComponent::setPaddings(double left, double top, double right, double bottom)
{
    StyleComponentState *state = currentState();
    if (!state)
        return;
    const QMarginsF old = state->paddings();
    if (old.left() == left && old.top() == top && old.right() == right && old.bottom() == bottom)
        return;
    const bool locked = isLayoutLocked();
    // Measured with the old paddings, before the state takes the new ones. With a content width of
    // 80 and new side paddings of 20 and 10, the frame becomes 110 wide: the content keeps its
    // size and the frame grows. A locked component changes only its paddings.
    const QRectF content = locked ? QRectF() : frameRect().marginsRemoved(old);
    notifyAboutToChange(ChangeFramePaddings);
    state->setPaddings(left, top, right, bottom);
    notifyChanged(ChangeFramePaddings, true);
    if (!locked)
        setFrameRect(QRectF(content.topLeft(), QSizeF(content.width() + left + right, content.height() + top + bottom)),
                     0);
}

StyleObjectLayout *StyleComponent::layout()
{
    StyleComponentState *state = currentState();
    return state ? state->layout() : nullptr;
}

bool StyleComponent::hasLayout() const
{
    StyleComponentState *state = currentState();
    return state && state->hasLayout();
}

// Does not copy anything: an index outside the list gives null, and so does an entry that is still
// pending.
StyleComponentState *StyleComponent::currentState() const
{
    return m_currentState >= 0 && m_currentState < m_states.size() ? m_states.at(m_currentState) : nullptr;
}

// May differ from m_currentState, as it reports -1 while the stored index is out of range or its
// state is pending.
int StyleComponent::currentStateIndex() const
{
    StyleComponentState *state = currentState();
    return state ? m_states.indexOf(state) : -1;
}

void StyleComponent::setCurrentState(int index)
{
    if (index == currentStateIndex())
        return;
    // A state that does not exist cannot become current.
    if (index < 0 || index >= m_states.size() || !ensureState(index))
        return;
    // A parent layout takes over the whole switch, so neither the fade nor the index change below
    // happens in this call. Under a lock the component switches by itself.
    if (!isLayoutLocked() && m_tree) {
        if (StyleObjectLayout *layout = m_tree->parentLayout(this)) {
            layout->setChildState(this, index);
            return;
        }
    }
    // Started before the index changes, so that code reacting to the change notice finds the
    // fade's record already in the paint information. Components under construction switch without
    // a fade.
    if (isAnimated() && !isUnderConstruction() && m_tree)
        m_tree->animationEngine()->animateStateChange(this);
    setCurrentStateObject(m_states.at(index));
}

// Makes a state current by its pointer, without asking a layout or starting a fade. Null stands
// for the first state, if there is one. A pointer that is not in the list leaves the component
// with no current state.
void StyleComponent::setCurrentStateObject(StyleComponentState *state)
{
    // While dispose empties the list, a removal must not make the next state current, which could
    // also copy it from a source.
    if (isDisposing())
        return;
    if (!state && !m_states.isEmpty())
        state = ensureState(0);
    const int index = state ? m_states.indexOf(state) : -1;
    if (index == m_currentState)
        return;
    notifyAboutToChange(ChangeActiveState);
    m_currentState = index;
    notifyChanged(ChangeActiveState, true);
}

// Changes one flag between the two notices and sends neither if the value stays the same. The
// disposing bit does not come through here; dispose sets it directly.
void StyleComponent::setComponentFlag(quint8 bit, bool on, quint64 change)
{
    if (on == bool(m_componentFlags & bit))
        return;
    notifyAboutToChange(change);
    m_componentFlags = on ? (m_componentFlags | bit) : (m_componentFlags & ~bit);
    notifyChanged(change, true);
}

void StyleComponent::setPublished(bool on) { setComponentFlag(1, on, ChangePublished); }

void StyleComponent::setAnimated(bool on) { setComponentFlag(2, on, ChangeAnimation); }

int StyleComponent::indexOfStateByName(const QString &name) const
{
    for (int i = 0; i < m_states.size(); ++i) {
        if (stateName(i) == name)
            return i;
    }
    return -1;
}

StyleComponentState *StyleComponent::createState(const QUuid &id, int index)
{
    if (!m_tree)
        return nullptr;
    StyleObjectPosition position;
    position.parent = this;
    position.index = index;
    StyleObject *object = m_tree->mapObject(m_tree->createObject(id, QUuid(), 6, position));
    return asStyleComponentState(object);
}

void StyleComponent::removeStateAt(int index)
{
    // A pending state is copied first, because the tree deletes an object and a null entry stands
    // for none.
    if (index >= 0 && index < m_states.size() && m_tree)
        m_tree->deleteObject(ensureState(index));
}

QSizeF StyleComponent::adjustedSize(const QSizeF &offered)
{
    StyleComponentState *state = currentState();
    return state ? state->adjustedSize(offered) : QSizeF(-1, -1);
}

void StyleComponent::applyFrameRect(const QRectF &rect, uint flags)
{
    initCanonicalGeometry(rect);
    if (StyleComponentState *state = currentState()) {
        state->notifyAboutToChange(ChangeContentSize);
        state->applyFrameRect(rect, flags);
        state->notifyChanged(ChangeContentSize, true);
    }
    // The state fading out is drawn in this frame too: laid out at the old size it would show
    // a picture the component no longer has.
    auto *info = static_cast<StyleComponentPaintInfo *>(paintInfo());
    // The recorded index may be older than the present list, so its range is tested. If it equals
    // the current index, that state has just been laid out above.
    const int q = info && info->animation ? info->animation->previousState : -1;
    if (q >= 0 && q < m_states.size() && q != m_currentState) {
        if (StyleComponentState *previous = ensureState(q)) {
            previous->notifyAboutToChange(ChangeContentSize);
            previous->applyFrameRect(rect, flags);
            previous->notifyChanged(ChangeContentSize, true);
        }
    }
}

QRectF StyleComponent::calculateRects(QRectF &boundingRect)
{
    StyleComponentState *state = currentState();
    if (!state) {
        boundingRect = QRectF();
        return QRectF();
    }
    // The component has no geometry of its own: it brings the state's geometry up to date and
    // reports the state's frame and bounding rectangles.
    StyleObjectPaintInfo *info = StyleShape::updatePaintInfo(state, PaintGeometry);
    boundingRect = info->boundingRect;
    return info->frameRect;
}

void StyleComponent::dispose()
{
    // A tree that never animated has no engine and no cross-fade to stop.
    if (m_tree && m_tree->hasAnimationEngine())
        m_tree->animationEngine()->stopAnimation(this);
    // Copies that still read from this component take what they need first.
    releaseLazyCopies();
    if (m_lazySource && m_tree)
        m_tree->unregisterLazyCopy(this);
    // From here on ensureState can copy nothing more, so pending states are dropped below instead
    // of being created just to be deleted.
    m_lazySource = nullptr;
    // Set before the first state is deleted, so that setCurrentStateObject ignores the removals
    // that follow.
    m_componentFlags |= 4;
    if (m_tree) {
        while (!m_states.isEmpty()) {
            StyleComponentState *state = m_states.first();
            if (state)
                m_tree->deleteObject(state);
            // A null entry removes all pending ones in one go. For a real state this also ensures
            // that the loop gets shorter whether or not deleting it already took it off the list.
            m_states.removeAll(state);
        }
    }
    StyleShape::dispose();
}

void StyleComponent::copyProperties(const StyleObject *source, quint64 mask)
{
    StyleShape::copyProperties(source, mask);
    if (!source || source->type() != 7)
        return;
    const auto *s = static_cast<const StyleComponent *>(source);
    if (mask & ChangeActiveState) {
        // The index is copied as it is and may lie beyond the present list when the states have
        // not been added yet; currentState copes with that.
        m_currentState = s->m_currentState;
        if (m_currentState >= 0 && m_currentState < m_states.size())
            ensureState(m_currentState);
    }
    if (mask & ChangePublished)
        m_componentFlags = (m_componentFlags & ~1) | (s->m_componentFlags & 1);
    // Each flag is copied alone, so the disposing bit of this component stays untouched. With
    // flags 5 here and 2 in the source, copying both properties gives 4 and then 6.
    if (mask & ChangeAnimation)
        m_componentFlags = (m_componentFlags & ~2) | (s->m_componentFlags & 2);
}

bool StyleComponent::isEqual(const StyleObject *other) const
{
    if (!StyleShape::isEqual(other))
        return false;
    const auto *s = static_cast<const StyleComponent *>(other);
    // Only the current index and the two flags are compared here; the states themselves are not
    // visited and pending ones stay pending.
    return currentStateIndex() == s->currentStateIndex() && isPublished() == s->isPublished()
            && isAnimated() == s->isAnimated();
}

// Artboards

StyleArtboard::StyleArtboard(StyleObjectTree *tree) : StyleShapeContainer(tree, 8) { m_frame.flags |= 1; }

StyleArtboard::~StyleArtboard() = default;

// A workspace reports no fixed size whatever the frame's flag says, and setFixedSize is ignored
// for it. The stored flag is thus kept and counts again once the artboard stops being a workspace.
bool StyleArtboard::hasFixedSize() const { return !m_workspace && StyleShapeContainer::hasFixedSize(); }

void StyleArtboard::setFixedSize(bool fixed)
{
    if (!m_workspace)
        StyleShapeContainer::setFixedSize(fixed);
}

void StyleArtboard::copyProperties(const StyleObject *source, quint64 mask)
{
    StyleShapeContainer::copyProperties(source, mask);
    // The workspace flag is copied whatever the mask holds.
    if (source && source->type() == 8)
        m_workspace = static_cast<const StyleArtboard *>(source)->m_workspace;
}

bool StyleArtboard::isEqual(const StyleObject *other) const
{
    return StyleShapeContainer::isEqual(other) && m_workspace == static_cast<const StyleArtboard *>(other)->m_workspace;
}

// Object links

StyleObjectLink::StyleObjectLink(StyleObjectTree *tree) : StyleShapeContainer(tree, 4) { }

StyleObjectLink::~StyleObjectLink() = default;

void StyleObjectLink::setTargetId(const QUuid &id)
{
    m_targetId = id;
    // The cached shape belonged to the old id; the next target() looks the new one up.
    m_target = nullptr;
}

// Looks the id up once and keeps the shape. A failed search is not remembered, so a target that
// appears in the tree later is still found by the next call.
bool StyleObjectLink::resolveTarget()
{
    if (m_target)
        return true;
    if (!m_tree)
        return false;
    StyleObject *found = m_tree->findObject(m_targetId);
    if (!found)
        return false;
    StyleShape *shape = asStyleShape(m_tree->mapObject(found));
    // A link to itself is refused, as target() would return the link and applyFrameRect would call
    // itself without end.
    if (!shape || shape == this)
        return false;
    m_target = shape;
    // Name and visibility are taken over at the moment of resolving; later calls return early and
    // do not refresh them.
    setName(shape->name());
    setVisible(shape->isVisible());
    return true;
}

StyleShape *StyleObjectLink::target()
{
    if (!m_tree || !resolveTarget())
        return nullptr;
    return asStyleShape(m_tree->mapObject(m_target));
}

void StyleObjectLink::applyFrameRect(const QRectF &rect, uint flags)
{
    initCanonicalGeometry(rect);
    if (StyleShape *t = target())
        t->applyFrameRect(rect, flags);
}

QRectF StyleObjectLink::calculateRects(QRectF &boundingRect)
{
    StyleShape *t = target();
    if (!t) {
        boundingRect = QRectF();
        return QRectF();
    }
    // If the target is a container, the bounds come from the link's own children, not from the
    // target's. For other shapes the target's frame serves as both frame and bounding rectangle.
    if (asObjectContainer(t))
        return containerBounds(m_children, boundingRect);
    boundingRect = t->frameRect();
    return boundingRect;
}

void StyleObjectLink::copyProperties(const StyleObject *source, quint64 mask)
{
    StyleShapeContainer::copyProperties(source, mask);
    // Going through setTargetId drops the cached shape, so a link copied into another tree looks
    // the id up in its own tree.
    if (source && source->type() == 4)
        setTargetId(static_cast<const StyleObjectLink *>(source)->m_targetId);
}

bool StyleObjectLink::isEqual(const StyleObject *other) const
{
    if (!StyleShapeContainer::isEqual(other))
        return false;
    const auto *s = static_cast<const StyleObjectLink *>(other);
    // The tree is compared too, because an id is looked up in the link's own tree and may lead to
    // another object elsewhere.
    return m_tree == s->m_tree && m_targetId == s->m_targetId;
}

} // namespace dc
VORLIN_END_NAMESPACE
