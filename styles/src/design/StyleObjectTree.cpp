/*
 * Builds, copies, searches and destroys the objects of one design document. Creation funnels
 * through createObject(), which picks the class from a type number, attaches the object to its
 * parent and then calls constructed(). Copying walks the source recursively and creates each copy
 * by the same route, with an observer told of the stages. The root, its two special containers and
 * both engines are made on first request, so a plain getter can change the tree. Hit testing
 * descends from a start object and converts the point into the coordinates of each child it
 * visits.
 */
#include "StyleObjectTree_p.h"

#include "StyleAnimationEngine_p.h"
#include "StyleComponent_p.h"
#include "StyleLayout_p.h"
#include "StylePaintInfo_p.h"
#include "StyleShapes_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

StyleObjectCopyObserver::~StyleObjectCopyObserver() = default;

// The theme receives this pointer while the tree is still under construction: members declared
// after m_theme are not yet initialised and no subclass part exists, so its constructor must not
// call back into the tree.
StyleObjectTree::StyleObjectTree() : m_theme(new StyleObjectTheme(this)) { }

StyleObjectTree::~StyleObjectTree()
{
    // The objects go first, while the theme and engines still exist for their dispose() to reach.
    // In a destructor virtual calls stop at this class, so a subclass that wants its own
    // deleteObject() or hooks to run must delete the root in its own destructor.
    deleteObject(m_root);
    delete m_theme;
    m_theme = nullptr;
    delete m_layoutEngine;
    m_layoutEngine = nullptr;
    if (m_animationEngine)
        delete m_animationEngine;
    m_animationEngine = nullptr;
}

const QUuid &StyleObjectTree::artboardsId()
{
    static const QUuid id(QStringLiteral("FF000000-0000-0000-0000-000000000001"));
    return id;
}

const QUuid &StyleObjectTree::componentsId()
{
    static const QUuid id(QStringLiteral("FF000000-0000-0000-0000-000000000002"));
    return id;
}

void StyleObjectTree::reset()
{
    // The old objects go before the theme table is emptied. With m_root cleared, createObject()
    // below then builds a new root instead of returning the old one.
    deleteObject(m_root);
    m_theme->clear();
    m_theme->insertTheme(QString(), -1);
    createObject(QUuid(), QUuid(), 1, StyleObjectPosition());
}

// Type numbers select the class; 5 has no class and, like other unlisted numbers, gives null. The
// returned object has not been passed through mapObject(), which is why the callers in this file
// that use the result map it themselves.
StyleObject *StyleObjectTree::createObject(const QUuid &, const QUuid &, int type, const StyleObjectPosition &position)
{
    StyleObject *object = nullptr;
    switch (type) {
    // Types 1 to 3 exist once per tree. A second request returns the existing object, but still
    // moves it to a valid position and calls constructed() on it again.
    case 1:
        object = m_root ? m_root : (m_root = new StyleRoot(this));
        break;
    case 2:
        object = m_components ? m_components : (m_components = new StyleComponents(this));
        break;
    case 3:
        object = m_artboards ? m_artboards : (m_artboards = new StyleArtboards(this));
        break;
    case 4:
        object = new StyleObjectLink(this);
        break;
    case 6:
        object = new StyleComponentState(this);
        break;
    case 7:
        object = new StyleComponent(this);
        break;
    case 8:
        object = new StyleArtboard(this);
        break;
    case 9:
        object = new StyleRect(this);
        break;
    case 10:
        object = new StyleLine(this);
        break;
    case 11:
        object = new StyleEllipse(this);
        break;
    case 12:
        object = new StylePolygon(this);
        break;
    case 13:
        object = new StylePath(this);
        break;
    case 14:
        object = new StyleText(this);
        break;
    case 15:
        object = new StyleGroup(this);
        break;
    case 16:
        object = new StyleCompound(this);
        break;
    case 17:
        object = new StyleGrid(this);
        break;
    case 18:
        object = new StyleMask(this);
        break;
    default:
        return nullptr;
    }
    // The parent is set before constructed() runs, so that call can already see it. Without a
    // valid position the object is returned with no parent, and the caller has to place or delete
    // it.
    if (position.isValid()) {
        if (StyleObject *mapped = mapObject(object))
            mapped->setParent(position.parent, position.index);
    }
    object->constructed();
    return object;
}

void StyleObjectTree::deleteObject(StyleObject *object)
{
    if (!object)
        return;
    object->dispose();
    // The cached pointers are cleared before the delete, so that the next components(),
    // artboards() or root() makes a new object instead of returning a dead one.
    if (object == m_components)
        m_components = nullptr;
    else if (object == m_artboards)
        m_artboards = nullptr;
    else if (object == m_root)
        m_root = nullptr;
    delete object;
}

StyleObject *StyleObjectTree::findObject(const QUuid &) const { return nullptr; }

void StyleObjectTree::releaseLazyCopiesOf(const StyleComponent *source)
{
    // The matches are gathered first because ensureAllStates() may lead a copy to unregister
    // itself, which would change m_lazyCopies in the middle of a loop over it.
    QList<StyleComponent *> copies;
    for (StyleComponent *copy : std::as_const(m_lazyCopies)) {
        if (copy->lazySource() == source)
            copies.append(copy);
    }
    for (StyleComponent *copy : std::as_const(copies))
        copy->ensureAllStates();
}

// Creates the copy, fills its properties, then copies the children if deep is set. It returns null
// when there is no source or the copy can't be created, and in those cases the observer hears
// nothing. A child that can't be copied is skipped and the rest go on.
StyleObject *StyleObjectTree::copyObject(const StyleObject *source, StyleObject *parent, int index, bool deep,
                                         StyleObjectCopyObserver *observer)
{
    if (!source)
        return nullptr;
    StyleObjectPosition position;
    position.parent = parent;
    position.index = index;

    // A link is resolved, not duplicated: the copy takes the type and properties of the link's
    // target. For a link to a rectangle the new object has type 9, not 4. A link without a target
    // yields no copy.
    if (source->type() == 4) {
        auto *link = static_cast<StyleObjectLink *>(const_cast<StyleObject *>(source));
        StyleShape *target = link->target();
        if (!target)
            return nullptr;
        const QUuid id = source->tree() == this ? QUuid::createUuid() : target->uuid();
        StyleObject *copy = mapObject(createObject(id, QUuid(), target->type(), position));
        if (!copy)
            return nullptr;
        copy->assignFrom(target, ChangeAllProperties);
        if (observer) {
            observer->propertiesCopied(target, copy);
            observer->aboutToCopyProperties(target, copy);
        }
        if (deep && asObjectContainer(copy)) {
            if (const IStyleObjectContainer *from = asObjectContainer(target)) {
                for (int i = 0; i < from->childCount(); ++i)
                    copyObject(from->childAt(i), copy, -1, true, observer);
            }
        }
        if (observer)
            observer->copyFinished(target, copy);
        return copy;
    }

    // Within one tree the copy needs an id of its own, since the source keeps its id. Across trees
    // the source's id is passed on, so references by id can stay the same.
    const QUuid id = source->tree() == this ? QUuid::createUuid() : source->uuid();
    QUuid classId;
    if (const StyleComponent *component = asStyleComponent(const_cast<StyleObject *>(source)))
        classId = component->classId();
    else if (const StyleComponentState *state = asStyleComponentState(const_cast<StyleObject *>(source)))
        classId = state->stateId();
    StyleObject *copy = mapObject(createObject(id, classId, source->type(), position));
    if (!copy)
        return nullptr;
    objectCopyCreated(source, copy);

    // The active state is held back because the copy has no states at this point; the component
    // case below selects it once they have been copied.
    const quint64 mask = ChangeAllProperties & ~quint64(ChangeActiveState);
    if (observer)
        observer->aboutToCopyProperties(source, copy);
    copy->assignFrom(source, mask);
    if (observer)
        observer->propertiesCopied(source, copy);

    if (deep) {
        switch (source->type()) {
        case 2:
        case 1:
        case 3:
        case 6:
        case 8:
        case 15:
        case 16:
        case 17:
        case 18: {
            const IStyleObjectContainer *from = asObjectContainer(source);
            for (int i = 0; from && i < from->childCount(); ++i)
                copyObject(from->childAt(i), copy, -1, true, observer);
            break;
        }
        case 7: {
            const auto *from = static_cast<const StyleComponent *>(source);
            auto *to = static_cast<StyleComponent *>(copy);
            // States are deferred only if lazy copying is on, the copy wants more than its current
            // state, and the source lives in this tree. Otherwise either all states or just the
            // current one are copied right now.
            if (copiesStatesLazily() && !to->copiesCurrentStateOnly() && from->tree() == this) {
                to->copyStatesLazily(from);
            } else if (!to->copiesCurrentStateOnly()) {
                for (int i = 0; i < from->stateCount(); ++i)
                    copyObject(from->stateAt(i), to, -1, true, observer);
                // The state is matched by position, as the copies are different objects. The check
                // against the copy's own count covers states that could not be copied. The layout
                // lock is held while the state is switched.
                if (from->currentStateIndex() >= 0 && from->currentStateIndex() < to->stateCount()) {
                    to->lockLayout();
                    to->setCurrentStateObject(to->stateAt(from->currentStateIndex()));
                    to->unlockLayout();
                }
            } else if (StyleComponentState *current = from->currentState()) {
                copyObject(current, to, -1, true, observer);
            }
            break;
        }
        default:
            break;
        }
    }
    if (observer)
        observer->copyFinished(source, copy);
    objectCopied(source, copy);
    return copy;
}

void StyleObjectTree::copyThemeFrom(const IStyleObjectTree *other)
{
    if (other && other->theme())
        m_theme->copyUsedResources(*other->theme());
}

namespace {

// Each copied object is filled, and its children made, under its layout lock,
// as the reader does: the stored geometry is taken as it is, not laid out again.
class DocumentCopyObserver : public StyleObjectCopyObserver
{
public:
    void propertiesCopied(const StyleObject *, StyleObject *) override { }
    void aboutToCopyProperties(const StyleObject *, StyleObject *copy) override { copy->lockLayout(); }
    void copyFinished(const StyleObject *, StyleObject *copy) override { copy->unlockLayout(); }
};

} // namespace

void StyleObjectTree::copyDocumentFrom(const StyleObjectTree &source)
{
    // Copying a tree onto itself would delete the root before it could be read.
    if (&source == this)
        return;
    beginUpdate();
    // The old root must be gone first, or createObject() would hand it back as the copy's root
    // with its children still in it. The theme table is then replaced before any object is copied,
    // so links by id can find their resources.
    deleteObject(m_root);
    *m_theme = *source.m_theme;
    if (source.m_root) {
        DocumentCopyObserver observer;
        copyObject(source.m_root, nullptr, -1, true, &observer);
    }
    // An empty source still leaves this tree with a root. It is created directly because root()
    // would call reset() and clear the theme table that was just copied.
    if (!m_root)
        createObject(QUuid(), QUuid(), 1, StyleObjectPosition());
    endUpdate();
}

StyleObject *StyleObjectTree::createArtboard(const QUuid &uuid)
{
    StyleObjectPosition position;
    position.parent = artboards();
    return mapObject(createObject(uuid, QUuid(), 8, position));
}

// Generates a creator that appends to the given parent, as the index stays at -1. A null parent,
// or one that is no container, gives an object without a parent.
#define DC_CREATOR(function, typeId)                                                                                  \
    StyleObject *StyleObjectTree::function(const QUuid &uuid, StyleObject *parent)                                   \
    {                                                                                                                 \
        StyleObjectPosition position;                                                                                 \
        position.parent = parent;                                                                                     \
        return mapObject(createObject(uuid, QUuid(), typeId, position));                                             \
    }

DC_CREATOR(createGroup, 15)
DC_CREATOR(createCompound, 16)
DC_CREATOR(createGrid, 17)
DC_CREATOR(createObjectLink, 4)
DC_CREATOR(createMask, 18)
DC_CREATOR(createRect, 9)
DC_CREATOR(createLine, 10)
DC_CREATOR(createPolygon, 12)
DC_CREATOR(createEllipse, 11)
DC_CREATOR(createPath, 13)
DC_CREATOR(createText, 14)
#undef DC_CREATOR

StyleObject *StyleObjectTree::createComponent(const QUuid &uuid, StyleObject *parent, const QUuid &classId)
{
    StyleObjectPosition position;
    position.parent = parent;
    return mapObject(createObject(uuid, classId, 7, position));
}

StyleObject *StyleObjectTree::root()
{
    // The first call on a tree without a root also clears the theme table through reset(), so fill
    // the table only after the root exists.
    if (!m_root)
        reset();
    return m_root;
}

StyleObject *StyleObjectTree::components()
{
    if (!m_components) {
        StyleObjectPosition position;
        position.parent = root();
        m_components = mapObject(createObject(componentsId(), QUuid(), 2, position));
    }
    return m_components;
}

StyleObject *StyleObjectTree::artboards()
{
    if (!m_artboards) {
        StyleObjectPosition position;
        position.parent = root();
        m_artboards = mapObject(createObject(artboardsId(), QUuid(), 3, position));
    }
    return m_artboards;
}

IStyleLayoutEngine *StyleObjectTree::layoutEngine()
{
    createLayoutEngine();
    return m_layoutEngine;
}

IStyleAnimationEngine *StyleObjectTree::animationEngine()
{
    createAnimationEngine();
    return m_animationEngine;
}

void StyleObjectTree::createLayoutEngine()
{
    if (!m_layoutEngine)
        m_layoutEngine = new StyleLayoutEngine(this);
}

void StyleObjectTree::createAnimationEngine()
{
    if (!m_animationEngine)
        m_animationEngine = new StyleAnimationEngine(this);
}

void StyleObjectTree::objectAboutToChange(StyleObject *object, quint64 mask)
{
    object->setPendingChanges(object->pendingChanges() | mask);
}

void StyleObjectTree::objectChanged(StyleObject *object, quint64 mask)
{
    // Clears the finished bits but never ChangePending directly. That flag drops only when no
    // property bit is left: with two properties pending, finishing the first keeps it set and
    // finishing the second clears it.
    quint64 pending = object->pendingChanges() & ~(mask & ~quint64(ChangePending));
    if (!(pending & ChangeAllProperties))
        pending &= ~quint64(ChangePending);
    object->setPendingChanges(pending);
}

StyleObjectLayout *StyleObjectTree::parentLayout(const StyleObject *object)
{
    if (!object || !object->parent())
        return nullptr;
    return layoutOf(object->parent(), true);
}

StyleObject *StyleObjectTree::hitTest(const QPointF &point, QPointF *localPoint, StyleObject *start, int typeFilter)
{
    // The point is taken in the coordinates of the start object, whose own transform is not
    // applied.
    if (!start)
        start = root();
    if (!start)
        return nullptr;
    return hitTestObject(start, point, localPoint, typeFilter);
}

StyleObject *StyleObjectTree::hitTestObject(StyleObject *object, const QPointF &point, QPointF *localPoint,
                                            int typeFilter)
{
    const int type = object->type();
    // Types from 7 up are cast to StyleShape without a check, so a new type in that range must
    // derive from it. A hidden shape, or a child that serves as its mask's clip, is skipped with
    // everything below it.
    if (type >= 7) {
        StyleShape *shape = static_cast<StyleShape *>(object);
        if (!shape->isVisible())
            return nullptr;
        if (StyleMask *mask = asStyleMask(object->parent())) {
            if (mask->isClipChild(object))
                return nullptr;
        }
    }
    const bool structural = type == 1 || type == 3;
    StyleArtboard *artboard = asStyleArtboard(object);
    const bool workspace = artboard && artboard->isWorkspace();

    // The container that holds the children searched below this object.
    IStyleObjectContainer *container = asObjectContainer(object);
    if (type == 7)
        container = static_cast<StyleComponent *>(object)->currentState();

    bool tested = false;
    // A filter of 0 accepts objects that are not containers, 5 accepts any container, and other
    // values must equal the type. An object that fails the filter is still searched for children,
    // without a bounds check.
    if (typeFilter == type)
        tested = true;
    else if (typeFilter == 0)
        tested = !asObjectContainer(object);
    else if (typeFilter == 5)
        tested = asObjectContainer(object) != nullptr;

    StyleObject *candidate = nullptr;
    if (tested) {
        if (workspace || structural) {
            candidate = object;
        } else {
            const QRectF frame = StyleShape::frameRectOf(object);
            // Inside the frame the object becomes a candidate. Outside the frame but inside the
            // bounding rectangle it can't be hit itself, yet its children are still tried, as they
            // may reach beyond the frame. Outside both, the whole branch is dropped.
            if (frame.contains(point)) {
                candidate = object;
            } else if (!StyleShape::boundingRectOf(object).contains(point)) {
                return nullptr;
            }
        }
    }
    if (localPoint)
        *localPoint = point;
    if (!container)
        return candidate;

    QPointF p = point;
    // Children are placed inside the paddings: with 8 left and 4 top, the point (20, 10) becomes
    // (12, 6) for them.
    if (const IStyleFrame *frame = asFrame(object)) {
        const QMarginsF paddings = frame->paddings();
        p -= QPointF(paddings.left(), paddings.top());
    }
    StyleObject *workspaceHit = nullptr;
    QPointF workspacePoint;
    StyleObject *structuralHit = nullptr;
    bool ranToEnd = true;
    for (int i = 0; i < container->childCount(); ++i) {
        StyleObject *child = container->childAt(i);
        if (!child || child->type() == 2)
            continue;
        QPointF childPoint = p;
        if (StyleShape *shape = asStyleShape(child)) {
            const QTransform t = shape->localTransform(true);
            // A transform that can't be inverted, such as a scale of zero, only has its offset
            // removed: with an offset of (10, 20), the point (15, 25) becomes (5, 5).
            if (t.isInvertible())
                childPoint = t.inverted().map(p);
            else
                childPoint = p - t.map(QPointF(0, 0));
        }
        QPointF hitPoint;
        StyleObject *hit = hitTestObject(child, childPoint, &hitPoint, typeFilter);
        if (!hit)
            continue;
        StyleArtboard *hitArtboard = asStyleArtboard(hit);
        // A workspace artboard matches any point, so its hit is only remembered while later
        // siblings get their chance. If several match, the last one is kept.
        if (hitArtboard && hitArtboard->isWorkspace()) {
            workspaceHit = hit;
            workspacePoint = hitPoint;
            continue;
        }
        if (localPoint)
            *localPoint = hitPoint;
        if (hit->type() == 1 || hit->type() == 3) {
            structuralHit = hit;
            ranToEnd = false;
            break;
        }
        // The first ordinary hit ends the search, so among overlapping siblings the one with the
        // lowest index wins.
        return hit;
    }
    // With no ordinary hit below, the object itself comes before a remembered workspace.
    // localPoint still holds this object's own point, because the loop has not overwritten it.
    if (ranToEnd && candidate && !structural)
        return candidate;
    if (workspaceHit) {
        if (localPoint)
            *localPoint = workspacePoint;
        return workspaceHit;
    }
    return structuralHit ? structuralHit : candidate;
}

} // namespace dc
VORLIN_END_NAMESPACE
