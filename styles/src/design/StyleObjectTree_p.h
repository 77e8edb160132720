/*
 * Defines the interface through which objects reach their document tree, and the class that
 * implements it and owns the document. A caller asks the tree for objects, and the tree creates
 * them, attaches them and answers searches and copies. Changes are reported back through virtual
 * hooks, which a subclass overrides to follow the document. Two counters mark nested updates and
 * periods of lazy state copying, and their begin and end calls must be paired.
 */
#ifndef VORLIN_STYLEOBJECTTREE_P_H
#define VORLIN_STYLEOBJECTTREE_P_H

#include <QtCore/QSet>

#include "StyleObjectTheme_p.h"
#include "StyleObject_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

class IStyleLayoutEngine;
class IStyleAnimationEngine;

// Where a new object goes: a parent with a child container and an index (-1 appends).
struct StyleObjectPosition
{
    StyleObject *parent = nullptr;
    int index = -1;
    // The parent must be a container; the index is not checked here, so a valid position may still
    // carry an index outside the parent's range.
    bool isValid() const { return parent && asObjectContainer(parent); }
};

// Follows copyObject() through each object it copies. Calls nest in a deep copy: children are
// started and finished before copyFinished() arrives for their parent, so an observer can take
// something at the start and release it there.
class DC_EXPORT StyleObjectCopyObserver
{
public:
    virtual ~StyleObjectCopyObserver();
    virtual void propertiesCopied(const StyleObject *source, StyleObject *copy) = 0;
    // For an object that is not a link, this comes before the properties are assigned and
    // propertiesCopied() right after.
    virtual void aboutToCopyProperties(const StyleObject *source, StyleObject *copy) = 0;
    virtual void copyFinished(const StyleObject *source, StyleObject *copy) = 0;
};

// The operations of an object tree, as the reader and the objects reach it.
class DC_EXPORT IStyleObjectTree
{
public:
    virtual ~IStyleObjectTree() = default;

    virtual void reset() = 0;
    // No default position is declared here, so callers that hold the interface must pass one,
    // while callers of StyleObjectTree may leave it out.
    virtual StyleObject *createObject(const QUuid &uuid, const QUuid &classId, int type,
                                      const StyleObjectPosition &position) = 0;
    virtual void deleteObject(StyleObject *object) = 0;
    // Lets a tree hand out another object in place of the one it created. The create methods in
    // StyleObjectTree return the mapped object, while createObject() returns the unmapped one.
    virtual StyleObject *mapObject(StyleObject *object) const = 0;
    virtual StyleObject *findObject(const QUuid &id) const = 0;
    // The source may belong to another tree; the copy is made in this one. A null parent leaves
    // the copy unattached, and a null observer is allowed.
    virtual StyleObject *copyObject(const StyleObject *source, StyleObject *parent, int index, bool deep,
                                    StyleObjectCopyObserver *observer) = 0;
    virtual void copyThemeFrom(const IStyleObjectTree *other) = 0;
    virtual StyleObject *createArtboard(const QUuid &uuid) = 0;
    virtual StyleObject *createGroup(const QUuid &uuid, StyleObject *parent) = 0;
    virtual StyleObject *createCompound(const QUuid &uuid, StyleObject *parent) = 0;
    virtual StyleObject *createGrid(const QUuid &uuid, StyleObject *parent) = 0;
    virtual StyleObject *createComponent(const QUuid &uuid, StyleObject *parent, const QUuid &classId) = 0;
    virtual StyleObject *createObjectLink(const QUuid &uuid, StyleObject *parent) = 0;
    virtual StyleObject *createMask(const QUuid &uuid, StyleObject *parent) = 0;
    virtual StyleObject *createRect(const QUuid &uuid, StyleObject *parent) = 0;
    virtual StyleObject *createLine(const QUuid &uuid, StyleObject *parent) = 0;
    virtual StyleObject *createPolygon(const QUuid &uuid, StyleObject *parent) = 0;
    virtual StyleObject *createEllipse(const QUuid &uuid, StyleObject *parent) = 0;
    virtual StyleObject *createPath(const QUuid &uuid, StyleObject *parent) = 0;
    virtual StyleObject *createText(const QUuid &uuid, StyleObject *parent) = 0;
    virtual StyleObject *root() = 0;
    virtual StyleObject *components() = 0;
    virtual StyleObject *artboards() = 0;
    virtual StyleObjectTheme *theme() const = 0;
    // localPoint may be null. When something is hit it receives the point in the hit object's
    // coordinates; it should not be read when the result is null.
    virtual StyleObject *hitTest(const QPointF &point, QPointF *localPoint, StyleObject *start, int typeFilter) = 0;
    virtual bool usesAspectRatioFlags() const = 0;
    virtual int reservedQuery() const = 0;
    virtual void beginUpdate() = 0;
    virtual void endUpdate() = 0;
    virtual IStyleLayoutEngine *layoutEngine() = 0;
    virtual IStyleAnimationEngine *animationEngine() = 0;
    virtual void createLayoutEngine() = 0;
    virtual void createAnimationEngine() = 0;
    // Notification hooks.
    virtual void themeInserted(const QString &, int) = 0;
    virtual void themeAboutToBeRemoved(int) = 0;
    virtual void themeRemoved(int) = 0;
    virtual void currentThemeChanged(int, int) = 0;
    virtual void themeRenamed(const QString &, const QString &, int) = 0;
    virtual void colorResourceInserted(const QString &, const QUuid &, const QList<StyleColorValue> &, int) = 0;
    virtual void colorResourceAboutToBeRemoved(int) = 0;
    virtual void colorResourceAboutToBeMoved(int, int) = 0;
    virtual void colorResourceMoved(int, int) = 0;
    virtual void colorValueChanged(const StyleFill &, int, int) = 0;
    virtual void colorResourceRenamed(const QString &, const QString &, int) = 0;
    virtual void fontResourceInserted(const QString &, const QUuid &, const QList<StyleFontValue> &, int) = 0;
    virtual void fontResourceAboutToBeRemoved(int) = 0;
    virtual void fontResourceAboutToBeMoved(int, int) = 0;
    virtual void fontResourceMoved(int, int) = 0;
    virtual void fontValueChanged(const StyleFontValue &, int, int) = 0;
    virtual void fontResourceRenamed(const QString &, const QString &, int) = 0;
    virtual void imageResourceInserted(const StyleImageResource &, int) = 0;
    virtual void imageResourceAboutToBeRemoved(int) = 0;
    virtual void imageResourceAboutToBeMoved(int, int) = 0;
    virtual void imageResourceMoved(int, int) = 0;
    virtual void imageResourceChanged() = 0;
    virtual void imageResourceRenamed(const QString &, const QString &, int) = 0;
    virtual void objectCreated(StyleObject *) = 0;
    virtual void objectAboutToBeRemoved(StyleObject *) = 0;
    virtual void objectRemoved(StyleObject *, StyleObject *) = 0;
    virtual void objectAboutToBeMoved(StyleObject *, StyleObject *, int) = 0;
    virtual void objectMoved(StyleObject *, StyleObject *, StyleObject *, int) = 0;
    virtual void objectAboutToChange(StyleObject *object, quint64 mask) = 0;
    virtual void objectChanged(StyleObject *object, quint64 mask) = 0;
    // Called when the copy exists but still lacks the source's properties and children;
    // objectCopied() follows once both are in place. Copies made from a link's target go through
    // neither hook.
    virtual void objectCopyCreated(const StyleObject *, StyleObject *) = 0;
    virtual void objectCopied(const StyleObject *, StyleObject *) = 0;
    virtual bool requestRepaint(StyleShape *) = 0;
    virtual StyleObjectLayout *parentLayout(const StyleObject *object) = 0;
};

// The owner of one design document: the factory of its objects, its theme
// table, its engines, and the hooks through which a subclass watches it.
class DC_EXPORT StyleObjectTree : public IStyleObjectTree
{
public:
    StyleObjectTree();
    virtual ~StyleObjectTree();

    virtual void reset();
    virtual StyleObject *createObject(const QUuid &uuid, const QUuid &classId, int type,
                                      const StyleObjectPosition &position = StyleObjectPosition());
    virtual void deleteObject(StyleObject *object);
    // Returns its argument unchanged, so in this class created and mapped objects are the same.
    virtual StyleObject *mapObject(StyleObject *object) const { return object; }
    virtual StyleObject *findObject(const QUuid &id) const;
    virtual StyleObject *copyObject(const StyleObject *source, StyleObject *parent, int index, bool deep,
                                    StyleObjectCopyObserver *observer);
    virtual void copyThemeFrom(const IStyleObjectTree *other);
    // Makes this tree a deep copy of another tree's whole document (theme table
    // included) without reading it again; nothing is shared with the source.
    void copyDocumentFrom(const StyleObjectTree &source);
    virtual StyleObject *createArtboard(const QUuid &uuid);
    virtual StyleObject *createGroup(const QUuid &uuid, StyleObject *parent);
    virtual StyleObject *createCompound(const QUuid &uuid, StyleObject *parent);
    virtual StyleObject *createGrid(const QUuid &uuid, StyleObject *parent);
    virtual StyleObject *createComponent(const QUuid &uuid, StyleObject *parent, const QUuid &classId);
    virtual StyleObject *createObjectLink(const QUuid &uuid, StyleObject *parent);
    virtual StyleObject *createMask(const QUuid &uuid, StyleObject *parent);
    virtual StyleObject *createRect(const QUuid &uuid, StyleObject *parent);
    virtual StyleObject *createLine(const QUuid &uuid, StyleObject *parent);
    virtual StyleObject *createPolygon(const QUuid &uuid, StyleObject *parent);
    virtual StyleObject *createEllipse(const QUuid &uuid, StyleObject *parent);
    virtual StyleObject *createPath(const QUuid &uuid, StyleObject *parent);
    virtual StyleObject *createText(const QUuid &uuid, StyleObject *parent);
    virtual StyleObject *root();
    virtual StyleObject *components();
    virtual StyleObject *artboards();
    // The theme lives from the tree's constructor to its destructor, and copying a document
    // changes its content, not its address, so the pointer can be kept for the tree's lifetime.
    virtual StyleObjectTheme *theme() const { return m_theme; }
    virtual StyleObject *hitTest(const QPointF &point, QPointF *localPoint, StyleObject *start, int typeFilter);
    virtual bool usesAspectRatioFlags() const { return false; }
    virtual int reservedQuery() const { return -1; }
    // Updates nest: after two begins and one end the counter is 1 and isUpdating() is still true.
    // An end without a begin would take it to -1, and the next begin would then go unnoticed.
    virtual void beginUpdate() { ++m_updateCounter; }
    virtual void endUpdate() { --m_updateCounter; }
    // Creates the engine on first use, and the tree keeps ownership. An override of
    // createLayoutEngine() can't store its own engine in the private member, so it has to override
    // this getter as well.
    virtual IStyleLayoutEngine *layoutEngine();
    virtual IStyleAnimationEngine *animationEngine();
    virtual void createLayoutEngine();
    virtual void createAnimationEngine();

    // Notification hooks, empty here.
    virtual void themeInserted(const QString &, int) { }
    virtual void themeAboutToBeRemoved(int) { }
    virtual void themeRemoved(int) { }
    virtual void currentThemeChanged(int, int) { }
    virtual void themeRenamed(const QString &, const QString &, int) { }
    virtual void colorResourceInserted(const QString &, const QUuid &, const QList<StyleColorValue> &, int) { }
    virtual void colorResourceAboutToBeRemoved(int) { }
    virtual void colorResourceAboutToBeMoved(int, int) { }
    virtual void colorResourceMoved(int, int) { }
    virtual void colorValueChanged(const StyleFill &, int, int) { }
    virtual void colorResourceRenamed(const QString &, const QString &, int) { }
    virtual void fontResourceInserted(const QString &, const QUuid &, const QList<StyleFontValue> &, int) { }
    virtual void fontResourceAboutToBeRemoved(int) { }
    virtual void fontResourceAboutToBeMoved(int, int) { }
    virtual void fontResourceMoved(int, int) { }
    virtual void fontValueChanged(const StyleFontValue &, int, int) { }
    virtual void fontResourceRenamed(const QString &, const QString &, int) { }
    virtual void imageResourceInserted(const StyleImageResource &, int) { }
    virtual void imageResourceAboutToBeRemoved(int) { }
    virtual void imageResourceAboutToBeMoved(int, int) { }
    virtual void imageResourceMoved(int, int) { }
    virtual void imageResourceChanged() { }
    virtual void imageResourceRenamed(const QString &, const QString &, int) { }
    virtual void objectCreated(StyleObject *) { }
    virtual void objectAboutToBeRemoved(StyleObject *) { }
    virtual void objectRemoved(StyleObject *, StyleObject *) { }
    virtual void objectAboutToBeMoved(StyleObject *, StyleObject *, int) { }
    virtual void objectMoved(StyleObject *, StyleObject *, StyleObject *, int) { }
    // Adds the bits to the object's pending changes. An override that doesn't call this version
    // leaves those bits unrecorded, and objectChanged() then has nothing to clear. The object must
    // not be null.
    virtual void objectAboutToChange(StyleObject *object, quint64 mask);
    virtual void objectChanged(StyleObject *object, quint64 mask);
    virtual void objectCopyCreated(const StyleObject *, StyleObject *) { }
    virtual void objectCopied(const StyleObject *, StyleObject *) { }
    virtual bool requestRepaint(StyleShape *) { return false; }
    // Gives null for a null object and for one without a parent, such as the root, so callers have
    // to check the result.
    virtual StyleObjectLayout *parentLayout(const StyleObject *object);

    bool isUpdating() const { return m_updateCounter > 0; }

    // While on, copies of components take their states on demand (see
    // StyleComponent::copyStatesLazily); the source must stay in this tree.
    void beginLazyStateCopies() { ++m_lazyStateCopies; }
    // Pairs with beginLazyStateCopies() and counts the same way: lazy copying stays on until the
    // outermost pair has ended. Copies already made keep their pending states after that.
    void endLazyStateCopies() { --m_lazyStateCopies; }
    bool copiesStatesLazily() const { return m_lazyStateCopies > 0; }
    // The set holds plain pointers, so a copy has to unregister before it is destroyed;
    // releaseLazyCopiesOf() calls into each registered copy. Registering twice has no further
    // effect.
    void registerLazyCopy(StyleComponent *copy) { m_lazyCopies.insert(copy); }
    void unregisterLazyCopy(StyleComponent *copy) { m_lazyCopies.remove(copy); }
    // The lazy copies of `source` copy their pending states before it goes.
    void releaseLazyCopiesOf(const StyleComponent *source);
    // Tests without creating anything, whereas root() would run reset() on an empty tree and clear
    // its theme table.
    bool hasRoot() const { return m_root != nullptr; }
    // Lets a caller avoid starting the engine just to find out whether one exists, as
    // animationEngine() would create it.
    bool hasAnimationEngine() const { return m_animationEngine != nullptr; }

    static const QUuid &artboardsId();
    static const QUuid &componentsId();

private:
    // The tree deletes its root, theme and engines through plain pointers, so a member-wise copy
    // would delete them twice. Use copyDocumentFrom() to duplicate a document.
    Q_DISABLE_COPY(StyleObjectTree)
    StyleObject *hitTestObject(StyleObject *object, const QPointF &point, QPointF *localPoint, int typeFilter);

    // The one object pointer that the destructor deletes. m_artboards and m_components are
    // shortcuts to objects placed below the root, and deleteObject() clears whichever of the three
    // it is given.
    StyleObject *m_root = nullptr;
    StyleObject *m_artboards = nullptr;
    StyleObject *m_components = nullptr;
    // Declared before the engines and counters, and therefore initialised before them; the theme's
    // constructor runs at that moment with a tree that is only partly set up.
    StyleObjectTheme *m_theme = nullptr;
    IStyleLayoutEngine *m_layoutEngine = nullptr;
    IStyleAnimationEngine *m_animationEngine = nullptr;
    int m_updateCounter = 0;
    int m_lazyStateCopies = 0;
    // Copies whose source may still be needed for their pending states. Before a source component
    // goes, those that depend on it must be completed, or they would read from a deleted object.
    QSet<StyleComponent *> m_lazyCopies;
};

} // namespace dc
VORLIN_END_NAMESPACE

#endif
