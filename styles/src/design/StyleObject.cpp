/*
 * Implements the nodes of a design tree: naming, parenting, disposal, child lists and the casts
 * between node types. A property change is bracketed by two notices to the tree, and the cached
 * paint information of the node and its parents is dropped before the second. Re-parenting edits
 * the container's list first and m_parent after it, so the two must stay in step. Containers have
 * their children deleted through the tree before they dispose of themselves. The casts at the end
 * rest on the integer type handed to the constructor, so that number has to match the class that
 * was really built.
 */
#include "StyleObject_p.h"

#include "StyleComponent_p.h"
#include "StyleLayout_p.h"
#include "StyleObjectTree_p.h"
#include "StylePaintInfo_p.h"
#include "StyleShapes_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

IStyleShape::~IStyleShape() = default;
IStyleShapeAppearance::~IStyleShapeAppearance() = default;
IStyleRoundedShape::~IStyleRoundedShape() = default;
IStyleObjectContainer::~IStyleObjectContainer() = default;
IStyleFrame::~IStyleFrame() = default;
IStyleClient::~IStyleClient() = default;

StyleObject::StyleObject(StyleObjectTree *tree, int type) : m_tree(tree), m_type(type) { }

// The paint information belongs to the object and goes with it.
StyleObject::~StyleObject() { deletePaintInfo(); }

QUuid StyleObject::uuid() const { return QUuid(); }

void StyleObject::copyProperties(const StyleObject *source, quint64 mask)
{
    if (!source)
        return;
    // The name is the one property handled at this level, and only when the mask asks for it. The
    // paint information is dropped whatever the mask says.
    if (mask & ChangeName)
        m_name = source->m_name;
    invalidatePaintInfos();
}

bool StyleObject::isEqual(const StyleObject *other) const
{
    if (!other || other->m_type != m_type || other->m_name != m_name)
        return false;
    // When this object's tree uses aspect ratio flags, the other object must sit in a tree that
    // uses them too; one without a tree then counts as different.
    if (m_tree && m_tree->usesAspectRatioFlags())
        return other->m_tree && other->m_tree->usesAspectRatioFlags();
    return true;
}

void StyleObject::constructed()
{
    // The bit is cleared before the tree hears of the object, so the callback already meets it as
    // finished. dispose() sets the same bit again.
    m_objectFlags &= ~1;
    if (m_tree)
        m_tree->objectCreated(this);
}

// Detaches the object from theme, parent and tree but does not free it. The order matters: the
// tree is told while the object still has its parent, and told again once it is out of the list.
void StyleObject::dispose()
{
    if (!m_tree) {
        m_objectFlags |= 1;
        return;
    }
    if (m_tree->theme())
        m_tree->theme()->unregisterObject(this);
    // An object that was never finished leaves its parent without the two removal notices.
    if (isUnderConstruction()) {
        m_objectFlags |= 1;
        setParent(nullptr, -1);
        return;
    }
    m_tree->objectAboutToBeRemoved(this);
    // Kept because setParent() clears m_parent, while objectRemoved() still has to name the parent
    // the object came from.
    StyleObject *oldParent = m_parent;
    m_objectFlags |= 1;
    setParent(nullptr, -1);
    m_tree->objectRemoved(this, oldParent);
}

bool StyleObject::usesColorLinks() const { return false; }

void StyleObject::colorResourceChanged(const QUuid &) { }

QList<QUuid> StyleObject::colorLinks() const { return {}; }

void StyleObject::setName(const QString &name)
{
    // An unchanged name returns before any notice, so listeners see no empty change.
    if (name == m_name)
        return;
    notifyAboutToChange(ChangeName);
    m_name = name;
    notifyChanged(ChangeName, true);
}

// Moves the object within its parent, to another parent, or out of the tree when parent is null.
// For a new parent, index -1 appends. Asking for the place the object already has returns true
// without any notice.
bool StyleObject::setParent(StyleObject *parent, int index)
{
    StyleObject *old = m_parent;
    IStyleObjectContainer *oldContainer = old ? asObjectContainer(old) : nullptr;
    if (parent == old && old) {
        if (oldContainer && oldContainer->indexOfChild(this) == index)
            return true;
    }
    if (!isUnderConstruction() && m_tree)
        m_tree->objectAboutToBeMoved(this, parent, index);

    bool result = true;
    bool insert = true;
    if (old && oldContainer) {
        if (parent == old) {
            insert = false;
            const int from = oldContainer->indexOfChild(this);
            // The index counts positions before the object is taken out, so a move towards the end
            // loses one. With children A B C D, moving B (1) to index 3 gives target 2 and the
            // order A C B D.
            int target = from < index ? index - 1 : index;
            if (target < 0)
                target = 0;
            if (target >= oldContainer->childCount())
                target = oldContainer->childCount() - 1;
            result = oldContainer->moveChild(from, target) >= 0;
        } else {
            if (!oldContainer->removeChild(this)) {
                result = false;
                insert = false;
            } else {
                // Must run before the insertion below, while m_parent still names the old parent,
                // so that its layout and paint information are the ones invalidated.
                assignParent(nullptr);
            }
        }
    }
    if (insert && parent) {
        // The tree may put another object in place of the requested parent. The child then joins
        // the list of that object, and m_parent points to it, while the notices carry the parent
        // as requested.
        StyleObject *mapped = m_tree ? m_tree->mapObject(parent) : parent;
        if (IStyleObjectContainer *container = mapped ? asObjectContainer(mapped) : nullptr) {
            const int at = index == -1 ? container->appendChild(this) : container->insertChild(index, this);
            // Only the sign counts here: containers report a refused insertion as a negative
            // number, and m_parent then stays as it is.
            if (at >= 0)
                assignParent(mapped);
        }
    }
    if (!isUnderConstruction() && m_tree)
        m_tree->objectMoved(this, old, parent, index);
    return result;
}

void StyleObject::assignParent(StyleObject *parent)
{
    if (parent == m_parent)
        return;
    // Both calls still see the old parent. After the switch the layout call is repeated for the
    // new one.
    invalidatePaintInfos();
    invalidateParentLayout(true);
    m_parent = parent;
    invalidateParentLayout(true);
    // Has to start at the new parent: this object's own parts were cleared above, so a walk
    // starting here would stop at once and leave the new ancestors with stale caches.
    if (parent)
        parent->invalidatePaintInfos();
}

void StyleObject::notifyAboutToChange(quint64 mask)
{
    if (!isUnderConstruction() && m_tree)
        m_tree->objectAboutToChange(this, mask);
}

// Counterpart of notifyAboutToChange(), to be called with the same mask once the change is made.
// Caches are dropped first, so a listener that asks for paint information gets it computed from
// the new values.
void StyleObject::notifyChanged(quint64 mask, bool invalidate)
{
    if (invalidate)
        invalidatePaintInfos();
    if (!isUnderConstruction() && m_tree)
        m_tree->objectChanged(this, mask);
}

void StyleObject::invalidatePaintInfos()
{
    for (StyleObject *object = this; object; object = object->m_parent) {
        StyleObjectPaintInfo *info = object->m_paintInfo;
        // The walk ends at the first object with nothing valid, on the rule that its ancestors are
        // then invalid already. Code that validates a parent must therefore validate the children
        // it depends on too, or later changes below will not reach that parent.
        if (!info || info->validParts == 0)
            break;
        info->validParts = 0;
    }
}

void StyleObject::invalidateParentLayout(bool full)
{
    if (!m_parent)
        return;
    // A full invalidation reports a change in the set or order of children, a partial one only a
    // change of geometry. A parent without a layout needs neither.
    if (StyleObjectLayout *layout = layoutOf(m_parent, false)) {
        if (full)
            layout->markStructureDirty();
        else
            layout->markGeometryDirty();
    }
}

void StyleObject::sendToBack()
{
    IStyleObjectContainer *container = m_parent ? asObjectContainer(m_parent) : nullptr;
    if (!container || container->childCount() < 2)
        return;
    const int index = container->indexOfChild(this);
    if (index > 0)
        container->moveChild(index, 0);
}

void StyleObject::bringToFront()
{
    IStyleObjectContainer *container = m_parent ? asObjectContainer(m_parent) : nullptr;
    if (!container || container->childCount() < 2)
        return;
    const int index = container->indexOfChild(this);
    if (index >= 0 && index != container->childCount() - 1)
        container->moveChild(index, container->childCount() - 1);
}

void StyleObject::deletePaintInfo()
{
    delete m_paintInfo;
    m_paintInfo = nullptr;
}

bool StyleObject::assignFrom(const StyleObject *source, quint64 mask)
{
    // The comparison comes first, so assigning an equal object sends no notices and returns false.
    if (isEqual(source))
        return false;
    notifyAboutToChange(mask);
    copyProperties(source, mask);
    notifyChanged(mask, true);
    return true;
}

// Child lists

namespace childlist {

int indexOf(const QList<StyleObject *> &list, const StyleObject *object)
{
    // The list holds non-const pointers; the cast serves the comparison only, and the object is
    // not touched.
    return list.indexOf(const_cast<StyleObject *>(object));
}

// Removes every occurrence of the pointer, and reports false if there was none.
bool remove(QList<StyleObject *> &list, StyleObject *object) { return list.removeAll(object) > 0; }

bool move(QList<StyleObject *> &list, int from, int to)
{
    // QList::move() requires both positions to exist, so bad ones are turned away here.
    if (from < 0 || from >= list.size() || to < 0 || to >= list.size())
        return false;
    list.move(from, to);
    return true;
}

int insert(QList<StyleObject *> &list, int index, StyleObject *object)
{
    // Out of range positions are clamped: with three children, -5 inserts at 0 and 99 appends at
    // 3.
    index = qBound(0, index, int(list.size()));
    list.insert(index, object);
    return index;
}

} // namespace childlist

StyleObjectContainer::StyleObjectContainer(StyleObjectTree *tree, int type) : StyleObject(tree, type) { }

StyleObjectContainer::~StyleObjectContainer() = default;

int StyleObjectContainer::indexOfChild(const StyleObject *object) const { return childlist::indexOf(m_children, object); }

int StyleObjectContainer::appendChild(StyleObject *object)
{
    m_children.append(object);
    return m_children.size() - 1;
}

bool StyleObjectContainer::removeChild(StyleObject *object) { return childlist::remove(m_children, object); }

int StyleObjectContainer::insertChild(int index, StyleObject *object)
{
    return childlist::insert(m_children, index, object) + 1;
}

// Success is reported as the position the child came from, which is never negative; -1 means the
// move was refused.
int StyleObjectContainer::moveChild(int from, int to) { return childlist::move(m_children, from, to) ? from : -1; }

void StyleObjectContainer::dispose()
{
    if (m_tree) {
        // The components list goes last: instances elsewhere may still point into it.
        StyleObject *componentsList = nullptr;
        // Goes backwards and checks the size again, because deleting one child may take others
        // with it. If five children shrink to three after the step at 4, the step at 3 is skipped
        // instead of reading past the end.
        for (int i = m_children.size() - 1; i >= 0; --i) {
            if (i >= m_children.size())
                continue;
            StyleObject *child = m_children.at(i);
            if (child && child->type() == 2 && !componentsList) {
                componentsList = child;
                continue;
            }
            m_tree->deleteObject(child);
        }
        if (componentsList)
            m_tree->deleteObject(componentsList);
        // Whatever the hooks added while tearing down.
        while (!m_children.isEmpty())
            m_tree->deleteObject(m_children.last());
    }
    // The container leaves its own parent last, so its children are torn down while it is still
    // attached.
    StyleObject::dispose();
}

void StyleObjectContainer::applyFrameRect(const QRectF &, uint) { }

// The frame rectangle is the return value and the bounding rectangle comes back through the
// parameter. A plain container has neither.
QRectF StyleObjectContainer::calculateRects(QRectF &boundingRect)
{
    boundingRect = QRectF();
    return QRectF();
}

StyleRoot::StyleRoot(StyleObjectTree *tree) : StyleObjectContainer(tree, 1) { }
StyleRoot::~StyleRoot() = default;

QRectF StyleRoot::calculateRects(QRectF &boundingRect)
{
    for (int i = m_children.size() - 1; i >= 0; --i) {
        StyleObject *child = m_children.at(i);
        if (child && child->type() == 3) {
            // Geometry has to be brought up to date first, since the next two lines read the paint
            // information directly. The root takes over both rectangles of its artboards list.
            StyleShape::updatePaintInfo(child, PaintGeometry);
            boundingRect = child->paintInfo()->boundingRect;
            return child->paintInfo()->frameRect;
        }
    }
    boundingRect = QRectF();
    return QRectF();
}

StyleComponents::StyleComponents(StyleObjectTree *tree) : StyleObjectContainer(tree, 2) { }
StyleComponents::~StyleComponents() = default;

StyleArtboards::StyleArtboards(StyleObjectTree *tree) : StyleObjectContainer(tree, 3) { }
StyleArtboards::~StyleArtboards() = default;

QRectF StyleArtboards::calculateRects(QRectF &boundingRect)
{
    QList<StyleObject *> collected;
    for (StyleObject *child : qAsConst(m_children)) {
        StyleArtboard *artboard = asStyleArtboard(child);
        if (!artboard)
            continue;
        // A workspace artboard is replaced by its children, so its own frame does not widen the
        // bounds.
        if (artboard->isWorkspace())
            collected.append(artboard->children());
        else
            collected.append(artboard);
    }
    boundingRect = QRectF();
    return childrenBounds(collected, boundingRect);
}

// Casts

namespace {
inline bool inList(int type, std::initializer_list<int> ids)
{
    for (int id : ids) {
        if (id == type)
            return true;
    }
    return false;
}
} // namespace

// The number is the only check: static_cast verifies nothing at run time. A new container type
// must be added to the matching list, or it will be treated as having no children.
StyleObjectContainer *asStyleObjectContainer(StyleObject *o)
{
    return o && inList(o->type(), {1, 2, 3, 6}) ? static_cast<StyleObjectContainer *>(o) : nullptr;
}

StyleShapeContainer *asStyleShapeContainer(StyleObject *o)
{
    return o && inList(o->type(), {4, 8, 15, 16, 17, 18}) ? static_cast<StyleShapeContainer *>(o) : nullptr;
}

// Relies on the numbering: shapes start at 7 and shape objects at 8, so a component (7) passes
// here but not in asStyleShapeObject().
StyleShape *asStyleShape(StyleObject *o) { return o && o->type() >= 7 ? static_cast<StyleShape *>(o) : nullptr; }

StyleShapeObject *asStyleShapeObject(StyleObject *o)
{
    return o && o->type() >= 8 ? static_cast<StyleShapeObject *>(o) : nullptr;
}

StyleObject *asRoundedObject(StyleObject *o)
{
    return o && inList(o->type(), {6, 8, 9, 15, 16, 17, 18}) ? o : nullptr;
}

IStyleObjectContainer *asObjectContainer(StyleObject *o)
{
    if (!o)
        return nullptr;
    if (StyleObjectContainer *c = asStyleObjectContainer(o))
        return c;
    if (StyleShapeContainer *c = asStyleShapeContainer(o))
        return c;
    // A component is in neither list above and has to be cast on its own to reach the interface.
    if (o->type() == 7)
        return static_cast<StyleComponent *>(o);
    return nullptr;
}

IStyleShapeAppearance *asAppearance(StyleObject *o)
{
    // Links (4) are turned away as well, so drawEffects(), which starts from this cast, gives them
    // no shadow.
    if (!o || o->type() < 6)
        return nullptr;
    if (o->type() == 6)
        return static_cast<StyleComponentState *>(o);
    return static_cast<StyleShape *>(o);
}

// Each case casts to the concrete class first; the conversion to the interface on return then
// adjusts the pointer. Components (7) are accepted here, though asRoundedObject() leaves them out.
IStyleRoundedShape *asRoundedShape(StyleObject *o)
{
    if (!o)
        return nullptr;
    switch (o->type()) {
    case 6:
        return static_cast<StyleComponentState *>(o);
    case 7:
        return static_cast<StyleComponent *>(o);
    case 8:
    case 9:
    case 15:
    case 16:
    case 17:
    case 18:
        return static_cast<StyleShapeRoundedObject *>(o);
    default:
        return nullptr;
    }
}

namespace {
// States, components and shape containers carry both the frame and the client interface.
template <typename Interface>
Interface *frameInterface(StyleObject *o)
{
    if (!o)
        return nullptr;
    switch (o->type()) {
    case 6:
        return static_cast<StyleComponentState *>(o);
    case 7:
        return static_cast<StyleComponent *>(o);
    case 4:
    case 8:
    case 15:
    case 16:
    case 17:
    case 18:
        return static_cast<StyleShapeContainer *>(o);
    default:
        return nullptr;
    }
}
} // namespace

IStyleFrame *asFrame(StyleObject *o) { return frameInterface<IStyleFrame>(o); }

IStyleClient *asClient(StyleObject *o) { return frameInterface<IStyleClient>(o); }

// Exact match on one number, null for null or anything else. The numbers also appear in the lists
// and switches above and in the painter, so renumbering a type means changing all of them
// together.
#define DC_TYPED_CAST(Class, id)                                                                                      \
    Class *as##Class(StyleObject *o) { return o && o->type() == id ? static_cast<Class *>(o) : nullptr; }

DC_TYPED_CAST(StyleRoot, 1)
DC_TYPED_CAST(StyleComponents, 2)
DC_TYPED_CAST(StyleArtboards, 3)
DC_TYPED_CAST(StyleObjectLink, 4)
DC_TYPED_CAST(StyleComponentState, 6)
DC_TYPED_CAST(StyleComponent, 7)
DC_TYPED_CAST(StyleArtboard, 8)
DC_TYPED_CAST(StyleRect, 9)
DC_TYPED_CAST(StyleLine, 10)
DC_TYPED_CAST(StyleEllipse, 11)
DC_TYPED_CAST(StylePolygon, 12)
DC_TYPED_CAST(StylePath, 13)
DC_TYPED_CAST(StyleText, 14)
DC_TYPED_CAST(StyleGroup, 15)
DC_TYPED_CAST(StyleCompound, 16)
DC_TYPED_CAST(StyleGrid, 17)
DC_TYPED_CAST(StyleMask, 18)
#undef DC_TYPED_CAST

int typeOf(StyleObject *const &object) { return object ? object->type() : 0; }
bool isShapePointer(StyleObject *const &object) { return object && object->type() >= 7; }
bool isContainerPointer(StyleObject *const &object) { return asObjectContainer(object) != nullptr; }
bool hasFramePointer(StyleObject *const &object) { return asFrame(object) != nullptr; }

} // namespace dc
VORLIN_END_NAMESPACE
