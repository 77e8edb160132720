// Design objects: identity, casts, change masks, membership, disposal, components and the object tree.
#include <QtTest/QtTest>

#include "design/StyleAnimationEngine_p.h"
#include "design/StyleComponent_p.h"
#include "design/StyleObjectTree_p.h"
#include "design/StylePaintInfo_p.h"
#include "design/StyleShapes_p.h"

// Checks the design object tree through its public calls: each test builds its own tree, drives it
// with factory calls, setters, moves, copies or deletions, then compares what the tree reports.
// Where the order or number of notifications matters, a tree subclass logs the virtual hooks, and
// the test empties the logs right before the step it measures. Objects made under a parent go with
// the tree, while those made or copied without a parent must be handed to deleteObject() by the
// test. Tests with several cases take their rows from a data function, so a new case is normally a
// new row.
VORLIN_USE_NAMESPACE
using namespace dc;

namespace {

// Records the object hooks and the identities handed to the factory.
class RecordingTree : public StyleObjectTree
{
public:
    ~RecordingTree() override { recording = false; }
    // Gates the logs only: with it off, createObject() and objectAboutToChange() still forward to
    // the base class.
    bool recording = true;
    QStringList calls;
    // Keeps raw pointers that may outlive their objects, so entries are for comparing, not for
    // dereferencing.
    QList<QPair<StyleObject *, quint64>> changes;
    // Holds the ids as requested, null ones included. An id is logged before the base class
    // decides, so a refused request appears here too.
    QList<QUuid> createdIds;
    // The answer to every findObject() call, whatever id is asked for. Left null, no link resolves
    // through this tree; a test sets it before calling resolveTarget().
    StyleObject *found = nullptr;

    StyleObject *createObject(const QUuid &uuid, const QUuid &classId, int type,
                              const StyleObjectPosition &position) override
    {
        if (recording)
            createdIds << uuid;
        // Forwarding is required, as the base class makes the object; the override only listens.
        return StyleObjectTree::createObject(uuid, classId, type, position);
    }
    StyleObject *findObject(const QUuid &) const override { return found; }
    void objectCreated(StyleObject *o) override { record(QStringLiteral("created"), o); }
    void objectAboutToBeRemoved(StyleObject *o) override { record(QStringLiteral("removing"), o); }
    void objectRemoved(StyleObject *o, StyleObject *) override { record(QStringLiteral("removed"), o); }
    void objectAboutToBeMoved(StyleObject *o, StyleObject *, int) override { record(QStringLiteral("moving"), o); }
    void objectMoved(StyleObject *o, StyleObject *, StyleObject *, int) override { record(QStringLiteral("moved"), o); }
    void objectAboutToChange(StyleObject *o, quint64 mask) override
    {
        if (recording)
            changes << qMakePair(o, mask);
        // The base class does the bookkeeping of pending changes here, so a log that did not
        // forward would change the behaviour under test.
        StyleObjectTree::objectAboutToChange(o, mask);
    }
    // Builds entries such as "moved R". The name is read when the hook fires, so an object named
    // only after its creation does not show that name in its "created" entry.
    void record(const QString &what, StyleObject *o)
    {
        if (recording)
            calls << what + QLatin1Char(' ') + o->name();
    }
    // Empties the three logs but leaves recording and found as they are, so a test can clear in
    // the middle without losing its setup.
    void clear()
    {
        calls.clear();
        changes.clear();
        createdIds.clear();
    }
};

// Returns its argument so that a create call can be wrapped in place. The renaming is itself a
// change the tree hears about, hence the clear() calls that follow such setup.
StyleObject *named(StyleObject *o, const char *name)
{
    o->setName(QLatin1String(name));
    return o;
}

// Puts the component into the tree's components list, so it needs no deleteObject(). States are
// named by position, S0, S1 and so on, and the first one becomes current by itself. A count of 0
// gives a component without any state.
StyleComponent *componentWithStates(StyleObjectTree &tree, int count)
{
    auto *c = asStyleComponent(tree.createComponent(QUuid(), tree.components(), QUuid()));
    for (int i = 0; i < count; ++i)
        c->createState(QUuid())->setName(QStringLiteral("S%1").arg(i));
    return c;
}

} // namespace

// Qt Test runs the private slots in declaration order and pairs a slot with the one of the same
// name plus _data, running it once per row. There is no shared fixture, so no test depends on what
// an earlier one left behind.
class tst_DesignObjects : public QObject
{
    Q_OBJECT
private slots:
    void castTable_data();
    void castTable();
    void factoryRefusesUnknownIds();
    void rootAndLists();
    void fixedListIds();
    void uuidIsNull();
    void setterNotifications();
    void frameRectMask_data();
    void frameRectMask();
    void pendingMask();
    void setParentMoves_data();
    void setParentMoves();
    void setParentWithoutParent();
    void containerResults();
    void disposeBottomUp();
    void structuralDisposeOrder();

    void componentStateSwitch();
    void componentStateInsertRemove();
    void componentWithoutStates();
    void componentCopyProperties();
    void workspaceArtboard();
    void unresolvedLink();

    void copyObject();
    void copyMaterialisesLink();
    void lazyCopyTakesStatesWhenShown();
    void lazyCopyOutlivesItsSource();
    void hitTestFilters_data();
    void hitTestFilters();
    void hitTestSkipsHidden();
    void animationEngineDeletedWithTree();
};

void tst_DesignObjects::castTable_data()
{
    QTest::addColumn<int>("type");
    // The letters must stand in the order in which castTable() asks for the casts, because the two
    // strings are compared whole. A rect gives "SOrRa", and "SORra" would fail.
    QTest::addColumn<QString>("casts");
    // o object container, s shape container, S shape, O shape object, r rounded object,
    // c child container, R rounded shape, f frame, l client, a appearance
    QTest::newRow("root") << 1 << "oc";
    QTest::newRow("components") << 2 << "oc";
    QTest::newRow("artboards") << 3 << "oc";
    // A link answers the container, frame and client casts without being a shape. Id 5 is missing
    // after it because the factory makes nothing for that number.
    QTest::newRow("link") << 4 << "scfl";
    // A state is a rounded object container but no shape, while the component in the next row is a
    // shape and no object container. Code that handles both has to go through the casts they
    // share, such as asObjectContainer().
    QTest::newRow("state") << 6 << "orcRfla";
    QTest::newRow("component") << 7 << "ScRfla";
    QTest::newRow("artboard") << 8 << "sSOrcRfla";
    QTest::newRow("rect") << 9 << "SOrRa";
    QTest::newRow("line") << 10 << "SOa";
    QTest::newRow("ellipse") << 11 << "SOa";
    QTest::newRow("polygon") << 12 << "SOa";
    QTest::newRow("path") << 13 << "SOa";
    QTest::newRow("text") << 14 << "SOa";
    QTest::newRow("group") << 15 << "sSOrcRfla";
    QTest::newRow("compound") << 16 << "sSOrcRfla";
    QTest::newRow("grid") << 17 << "sSOrcRfla";
    QTest::newRow("mask") << 18 << "sSOrcRfla";
}

void tst_DesignObjects::castTable()
{
    QFETCH(int, type);
    QFETCH(QString, casts);
    StyleObjectTree tree;
    // No position is given, so the object has no parent. For type 1 the call hands back the tree's
    // own root, not a second one.
    StyleObject *o = tree.createObject(QUuid(), QUuid(), type);
    QVERIFY(o);
    QCOMPARE(o->type(), type);
    QString got;
    if (asStyleObjectContainer(o))
        got += QLatin1Char('o');
    if (asStyleShapeContainer(o))
        got += QLatin1Char('s');
    if (asStyleShape(o))
        got += QLatin1Char('S');
    if (asStyleShapeObject(o))
        got += QLatin1Char('O');
    if (asRoundedObject(o))
        got += QLatin1Char('r');
    if (asObjectContainer(o))
        got += QLatin1Char('c');
    if (asRoundedShape(o))
        got += QLatin1Char('R');
    if (asFrame(o))
        got += QLatin1Char('f');
    if (asClient(o))
        got += QLatin1Char('l');
    if (asAppearance(o))
        got += QLatin1Char('a');
    QCOMPARE(got, casts);

    // Exactly one typed cast answers, and it answers the object itself.
    using Cast = StyleObject *(*)(StyleObject *);
    // Indexed by type id minus one, so the order is fixed: a rect, type 9, must be answered by
    // entry 8. The entry for id 5 is a stub returning null, which keeps the later ones in step.
    const Cast typed[] = {
            [](StyleObject *x) -> StyleObject * { return asStyleRoot(x); },
            [](StyleObject *x) -> StyleObject * { return asStyleComponents(x); },
            [](StyleObject *x) -> StyleObject * { return asStyleArtboards(x); },
            [](StyleObject *x) -> StyleObject * { return asStyleObjectLink(x); },
            [](StyleObject *) -> StyleObject * { return nullptr; },
            [](StyleObject *x) -> StyleObject * { return asStyleComponentState(x); },
            [](StyleObject *x) -> StyleObject * { return asStyleComponent(x); },
            [](StyleObject *x) -> StyleObject * { return asStyleArtboard(x); },
            [](StyleObject *x) -> StyleObject * { return asStyleRect(x); },
            [](StyleObject *x) -> StyleObject * { return asStyleLine(x); },
            [](StyleObject *x) -> StyleObject * { return asStyleEllipse(x); },
            [](StyleObject *x) -> StyleObject * { return asStylePolygon(x); },
            [](StyleObject *x) -> StyleObject * { return asStylePath(x); },
            [](StyleObject *x) -> StyleObject * { return asStyleText(x); },
            [](StyleObject *x) -> StyleObject * { return asStyleGroup(x); },
            [](StyleObject *x) -> StyleObject * { return asStyleCompound(x); },
            [](StyleObject *x) -> StyleObject * { return asStyleGrid(x); },
            [](StyleObject *x) -> StyleObject * { return asStyleMask(x); },
    };
    // The bound is the number of table entries. A new type needs a new entry and a higher bound,
    // otherwise its cast goes unchecked.
    for (int i = 0; i < 18; ++i)
        QCOMPARE(typed[i](o), i + 1 == type ? o : nullptr);
    QCOMPARE(typeOf(o), type);
    // The shape test follows the numbering: ids from 7 up are shapes, so a state, 6, and a link,
    // 4, are not, though both are containers.
    QCOMPARE(isShapePointer(o), type >= 7);
    QCOMPARE(isContainerPointer(o), casts.contains(QLatin1Char('c')));
    QCOMPARE(hasFramePointer(o), casts.contains(QLatin1Char('f')));
    // Made without a parent, so not reached by the tree's teardown; only a root is the tree's own.
    if (type > 1)
        tree.deleteObject(o);
}

void tst_DesignObjects::factoryRefusesUnknownIds()
{
    RecordingTree tree;
    // One id below the range, the gap inside it, one past the last type and a negative one. Each
    // gives null, and no created hook fires.
    for (int type : {0, 5, 19, -1})
        QCOMPARE(tree.createObject(QUuid(), QUuid(), type, {}), nullptr);
    QVERIFY(tree.calls.isEmpty());
    StyleObject *null = nullptr;
    // The helpers accept null: the type reads as 0, which is no valid id, and the predicates
    // answer false, so callers may test a pointer without checking it first.
    QCOMPARE(typeOf(null), 0);
    QVERIFY(!isShapePointer(null) && !isContainerPointer(null) && !hasFramePointer(null));
    QCOMPARE(asStyleShape(nullptr), nullptr);
}

void tst_DesignObjects::rootAndLists()
{
    StyleObjectTree tree;
    StyleObject *root = tree.root();
    QVERIFY(root);
    QCOMPARE(tree.root(), root);
    // Asking the factory for a root again returns the existing one, so a tree never gets a second
    // root this way.
    QCOMPARE(tree.createObject(QUuid(), QUuid(), 1), root);
    StyleObject *artboards = tree.artboards();
    StyleObject *components = tree.components();
    QCOMPARE(artboards->parent(), root);
    QCOMPARE(components->parent(), root);
    // The lists are made on first use and then kept, so repeated calls give the same object.
    QCOMPARE(tree.artboards(), artboards);
    tree.createRect(QUuid(), tree.createArtboard(QUuid()));
    // This removes the whole tree, so root, artboards and components dangle from here on and
    // everything is fetched again.
    tree.reset();
    QVERIFY(tree.root());
    // The new root starts without children; the two lists come back only when they are asked for.
    QCOMPARE(asObjectContainer(tree.root())->childCount(), 0);
    StyleObject *fresh = tree.artboards();
    QCOMPARE(fresh->parent(), tree.root());
    QCOMPARE(asObjectContainer(fresh)->childCount(), 0);
    QCOMPARE(tree.theme()->themeCount(), 1);
}

void tst_DesignObjects::fixedListIds()
{
    RecordingTree tree;
    tree.root();
    // The root is made and its id dropped from the log first, since asking for a list would
    // otherwise create the root and add an entry.
    tree.clear();
    tree.artboards();
    tree.components();
    // Each list passes its own constant id to the factory, and the order of the log is simply the
    // order of the two calls above.
    QCOMPARE(tree.createdIds,
             (QList<QUuid>{QUuid(QStringLiteral("FF000000-0000-0000-0000-000000000001")),
                           QUuid(QStringLiteral("FF000000-0000-0000-0000-000000000002"))}));
}

void tst_DesignObjects::uuidIsNull()
{
    StyleObjectTree tree;
    StyleObject *rect = tree.createObject(QUuid::createUuid(), QUuid::createUuid(), 9,
                                          {tree.artboards(), -1});
    // The object was given a random id, yet uuid() reads null. In this class the id can be
    // observed only on its way into createObject(), which is why the recording tree logs it there.
    QVERIFY(rect->uuid().isNull());
    QVERIFY(tree.artboards()->uuid().isNull());
}

void tst_DesignObjects::setterNotifications()
{
    RecordingTree tree;
    auto *rect = asStyleRect(tree.createRect(QUuid(), tree.artboards()));
    tree.clear();
    rect->setName(QStringLiteral("R"));
    rect->setName(QStringLiteral("R"));
    rect->setOpacity(0.5);
    rect->setRotation(0);
    rect->setScaleAlgorithmX(1);
    // Five calls give three entries: repeating the name and setting the rotation to the 0 it
    // already has are silent. A setter compares first and announces only a real difference.
    QCOMPARE(tree.changes.size(), 3);
    QCOMPARE(tree.changes.at(0).second, quint64(ChangeName));
    QCOMPARE(tree.changes.at(1).second, quint64(ChangeOpacity));
    QCOMPARE(tree.changes.at(2).second, quint64(ChangeScaleAlgorithmX));

    // Constraints announce exactly the bits that differ.
    tree.clear();
    StyleConstraints c;
    c.top = c.right = true;
    rect->setConstraints(c);
    QCOMPARE(tree.changes.size(), 1);
    // 0x6000 is 0x2000 plus 0x4000, one bit for each of the two constraints that changed, sent in
    // a single notification.
    QCOMPARE(tree.changes.at(0).second, quint64(0x6000));

    // Under construction a setter stores but the tree hears nothing.
    StyleRect loose(&tree);
    QVERIFY(loose.isUnderConstruction());
    tree.clear();
    loose.setOpacity(0.25);
    QCOMPARE(loose.opacity(), 0.25);
    QVERIFY(tree.changes.isEmpty());
}

void tst_DesignObjects::frameRectMask_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<quint64>("mask");
    // Bit 40 is in every mask that is expected here. Bit 61 is added when the rectangle differs
    // from the current one, and bit 62 when the flags contain 4.
    const quint64 content = quint64(1) << 40;
    QTest::newRow("equal, not forced") << QRectF(0, 0, 10, 10) << 0u << quint64(0);
    // The shift binds tighter than the bitwise or, so this is bit 40 together with bit 62, even
    // though the rectangle is unchanged.
    QTest::newRow("equal, forced") << QRectF(0, 0, 10, 10) << 4u << (content | quint64(1) << 62);
    QTest::newRow("differs") << QRectF(0, 0, 12, 10) << 0u << (content | quint64(1) << 61);
    // Both reasons apply: 3 shifted by 61 sets bits 61 and 62 at once.
    QTest::newRow("differs, forced") << QRectF(1, 0, 10, 10) << 4u << (content | quint64(3) << 61);
}

void tst_DesignObjects::frameRectMask()
{
    QFETCH(QRectF, rect);
    QFETCH(uint, flags);
    QFETCH(quint64, mask);
    RecordingTree tree;
    auto *r = asStyleRect(tree.createRect(QUuid(), nullptr));
    // The starting rectangle for all rows. Its own notifications are dropped by the clear() below,
    // so only setFrameRect() is measured.
    r->setRect(QRectF(0, 0, 10, 10));
    r->lockLayout();
    tree.clear();
    r->setFrameRect(rect, flags);
    QList<quint64> masks;
    for (const auto &c : qAsConst(tree.changes)) {
        // Notifications for other objects, or without bit 40, are allowed and skipped; the test
        // pins down only the geometry announcement.
        if (c.first == r && (c.second & (quint64(1) << 40)))
            masks << c.second;
    }
    // A mask of 0 in the row means that no such notification may come at all, not that one arrives
    // with an empty mask.
    QCOMPARE(masks, mask ? QList<quint64>{mask} : QList<quint64>{});
    QCOMPARE(r->frameRect(), rect);
    tree.deleteObject(r);
}

void tst_DesignObjects::pendingMask()
{
    StyleObjectTree tree;
    auto *r = tree.createRect(QUuid(), nullptr);
    // The marker has to be set first: it puts the object in the state in which announced bits are
    // collected.
    r->setPendingChanges(ChangePending);
    tree.objectAboutToChange(r, ChangeFill | ChangeStroke);
    tree.objectChanged(r, ChangeFill);
    // Fill and stroke were announced and fill was confirmed, so the marker and stroke remain.
    QCOMPARE(r->pendingChanges(), quint64(ChangePending | ChangeStroke));
    tree.objectChanged(r, ChangeStroke);
    // Confirming the last announced bit also clears the marker, leaving 0 and not ChangePending
    // alone.
    QCOMPARE(r->pendingChanges(), quint64(0));
    tree.deleteObject(r);
}

void tst_DesignObjects::setParentMoves_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("order");
    QTest::addColumn<bool>("hooks");
    // Moving to the index the object already has succeeds without firing any hook.
    QTest::newRow("same index") << 1 << 1 << "ABCD" << false;
    // The target index counts positions before the object is taken out. A goes in front of D,
    // which is at 3, and ends up at 2, giving BCAD; it takes 4 to reach the end.
    QTest::newRow("0 to 3") << 0 << 3 << "BCAD" << true;
    QTest::newRow("0 to 4") << 0 << 4 << "BCDA" << true;
    // An index beyond the last child is treated as the end, so B is appended instead of the move
    // being refused.
    QTest::newRow("past the end") << 1 << 9 << "ACDB" << true;
    QTest::newRow("3 to 0") << 3 << 0 << "DABC" << true;
}

void tst_DesignObjects::setParentMoves()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, order);
    QFETCH(bool, hooks);
    // Groups and component states are separate container implementations whose direct calls return
    // different values, as containerResults() shows. Moving through setParent() must look the same
    // for both.
    for (int family = 0; family < 2; ++family) {
        RecordingTree tree;
        StyleObject *parent = family == 0 ? tree.createGroup(QUuid(), tree.artboards())
                                          : componentWithStates(tree, 1)->stateAt(0);
        for (const char *n : {"A", "B", "C", "D"})
            named(tree.createRect(QUuid(), parent), n);
        IStyleObjectContainer *c = asObjectContainer(parent);
        StyleObject *moving = c->childAt(from);
        tree.clear();
        // The result is true in the row where nothing moves as well, so it does not tell whether
        // the order changed.
        QVERIFY(moving->setParent(parent, to));
        QString got;
        for (int i = 0; i < c->childCount(); ++i)
            got += c->childAt(i)->name();
        QCOMPARE(got, order);
        QCOMPARE(tree.calls.isEmpty(), !hooks);
        QCOMPARE(moving->parent(), parent);
    }
}

void tst_DesignObjects::setParentWithoutParent()
{
    RecordingTree tree;
    StyleObject *rect = named(tree.createRect(QUuid(), nullptr), "R");
    tree.clear();
    // With no parent before or after there is no index to compare, so this counts as a move and
    // both hooks fire, unlike a move to the same index inside a parent.
    QVERIFY(rect->setParent(nullptr));
    QCOMPARE(tree.calls, (QStringList{QStringLiteral("moving R"), QStringLiteral("moved R")}));

    // Into a group and out to another.
    StyleObject *a = tree.createGroup(QUuid(), tree.artboards());
    StyleObject *b = tree.createGroup(QUuid(), tree.artboards());
    QVERIFY(rect->setParent(a));
    // The old parent lets go of the object as part of the call, so it is never a child of both
    // groups. From here on it is deleted along with its new parent.
    QVERIFY(rect->setParent(b, 0));
    QCOMPARE(asObjectContainer(a)->childCount(), 0);
    QCOMPARE(asObjectContainer(b)->indexOfChild(rect), 0);
    QCOMPARE(rect->parent(), b);
}

void tst_DesignObjects::containerResults()
{
    StyleObjectTree tree;
    StyleComponent *component = componentWithStates(tree, 1);
    StyleObject *state = component->stateAt(0);
    // Made before the artboards, so the group is child 0 of the list and the first artboard is
    // child 1. The checks on the list below count from that.
    StyleObject *group = tree.createGroup(QUuid(), tree.artboards());
    StyleObject *board = tree.createArtboard(QUuid());
    tree.createArtboard(QUuid());
    tree.createArtboard(QUuid());
    for (StyleObject *parent : {state, group}) {
        for (int i = 0; i < 3; ++i)
            tree.createRect(QUuid(), parent);
    }
    StyleRect extra1(&tree), extra2(&tree);
    // For the same insertion at 2, a state returns 3 and a group returns 2, although the child
    // sits at 2 in both. Use indexOfChild() when the position matters.
    QCOMPARE(asObjectContainer(state)->insertChild(2, &extra1), 3);
    QCOMPARE(asObjectContainer(group)->insertChild(2, &extra2), 2);
    QCOMPARE(asObjectContainer(state)->indexOfChild(&extra1), 2);
    QCOMPARE(asObjectContainer(group)->indexOfChild(&extra2), 2);
    // The rects live on the stack, so they must leave their containers before the function ends
    // and the tree deletes its children.
    asObjectContainer(state)->removeChild(&extra1);
    asObjectContainer(group)->removeChild(&extra2);

    IStyleObjectContainer *list = asObjectContainer(tree.artboards());
    StyleObject *firstBoard = list->childAt(0);
    QCOMPARE(list->indexOfChild(board), 1);
    // The list returns 0 for a successful move where the group below returns the new index 2. Here
    // the target is the final position, unlike in setParent(): moving 0 to 2 really ends at 2.
    QCOMPARE(list->moveChild(0, 2), 0);
    QCOMPARE(list->indexOfChild(firstBoard), 2);
    QCOMPARE(list->indexOfChild(board), 0);
    StyleObject *first = asObjectContainer(group)->childAt(0);
    QCOMPARE(asObjectContainer(group)->moveChild(0, 2), 2);
    QCOMPARE(asObjectContainer(group)->indexOfChild(first), 2);
    // The list has four children, so 7 is out of range; the move is refused with -1 and not
    // limited to the end.
    QCOMPARE(list->moveChild(0, 7), -1);

    // appendChild answers the new index in both families; removeChild removes every copy.
    StyleRect extra3(&tree);
    QCOMPARE(asObjectContainer(group)->appendChild(&extra3), 3);
    // Containers do not reject a duplicate: the same child is stored twice, at 3 and 4. One
    // removeChild() then takes the count from 5 back to 3, and the next finds nothing.
    QCOMPARE(asObjectContainer(group)->appendChild(&extra3), 4);
    QVERIFY(asObjectContainer(group)->removeChild(&extra3));
    QCOMPARE(asObjectContainer(group)->childCount(), 3);
    QVERIFY(!asObjectContainer(group)->removeChild(&extra3));

    // A shape answers -1 for children when it is no container.
    StyleShape *rect = asStyleShape(asObjectContainer(group)->childAt(0));
    QCOMPARE(rect->childCount(), -1);
    QCOMPARE(rect->indexOfChild(group), -1);
}

void tst_DesignObjects::disposeBottomUp()
{
    RecordingTree tree;
    StyleObject *outer = named(tree.createGroup(QUuid(), tree.artboards()), "outer");
    StyleObject *inner = named(tree.createGroup(QUuid(), outer), "inner");
    named(tree.createRect(QUuid(), inner), "r1");
    named(tree.createRect(QUuid(), inner), "r2");
    named(tree.createEllipse(QUuid(), outer), "e");
    StyleObject *mask = named(tree.createMask(QUuid(), outer), "mask");
    named(tree.createRect(QUuid(), mask), "clip");
    // Turns the first child into a clipping shape. The deletion must still visit it like any other
    // child.
    asStyleMask(mask)->setClipCount(1);
    tree.clear();
    tree.deleteObject(outer);
    QStringList removing;
    for (const QString &c : qAsConst(tree.calls)) {
        // Keeps the names of the "removing" entries only; the prefix is nine characters long.
        if (c.startsWith(QLatin1String("removing ")))
            removing << c.mid(9);
    }
    // Children go before their parent and siblings in child order, so while a parent is being
    // removed its whole subtree has already been announced.
    QCOMPARE(removing, (QStringList{"r1", "r2", "inner", "e", "clip", "mask", "outer"}));
    QCOMPARE(tree.calls.count(QStringLiteral("removed inner")), 1);
    QCOMPARE(asObjectContainer(tree.artboards())->childCount(), 0);
}

void tst_DesignObjects::structuralDisposeOrder()
{
    RecordingTree tree;
    named(tree.root(), "root");
    named(tree.components(), "components");
    named(tree.artboards(), "artboards");
    StyleComponent *c = componentWithStates(tree, 2);
    c->setName(QStringLiteral("c"));
    named(tree.createRect(QUuid(), c->stateAt(0)), "part");
    tree.clear();
    // Uses reset() because virtual calls made from the base class destructor no longer reach the
    // overrides of a derived class, so a plain teardown would leave the log empty.
    tree.reset();
    QStringList removing;
    for (const QString &call : qAsConst(tree.calls)) {
        if (call.startsWith(QLatin1String("removing ")))
            removing << call.mid(9);
    }
    // The components list goes after the artboards list although it was made later.
    QCOMPARE(removing, (QStringList{"artboards", "part", "S0", "S1", "c", "components", "root"}));
}

void tst_DesignObjects::componentStateSwitch()
{
    RecordingTree tree;
    StyleComponent *c = componentWithStates(tree, 3);
    QCOMPARE(c->currentStateIndex(), 0);
    tree.clear();
    // Choosing the state that is already current returns early: no notification, and no animation
    // engine is created for it.
    c->setCurrentState(0);
    QVERIFY(tree.changes.isEmpty());
    QVERIFY(!tree.hasAnimationEngine());
    c->setCurrentState(2);
    QCOMPARE(c->currentStateIndex(), 2);
    QCOMPARE(c->currentState(), c->stateAt(2));
    QVERIFY(c->stateAt(2)->isCurrent());
    bool announced = false;
    // Asks for the exact mask on the component itself, while other notifications may occur around
    // it.
    for (const auto &change : qAsConst(tree.changes))
        announced |= change.first == c && change.second == ChangeActiveState;
    QVERIFY(announced);

    // Indices that name no state do nothing, with or without states.
    c->setCurrentState(7);
    c->setCurrentState(-3);
    QCOMPARE(c->currentStateIndex(), 2);
    StyleComponent *empty = componentWithStates(tree, 0);
    empty->setCurrentState(0);
    empty->setCurrentState(-1);
    QCOMPARE(empty->currentState(), nullptr);
    QCOMPARE(empty->currentStateIndex(), -1);
}

void tst_DesignObjects::componentStateInsertRemove()
{
    RecordingTree tree;
    StyleComponent *c = componentWithStates(tree, 2);
    c->setCurrentState(1);
    StyleComponentState *current = c->currentState();

    // Inserting at 1 keeps the current state under its new index, announcing the index change.
    tree.clear();
    // The states were S0 and S1 with S1 current. The new one takes index 1, so the current object
    // stays the same and its index moves from 1 to 2.
    c->createState(QUuid(), 1);
    QCOMPARE(c->currentState(), current);
    QCOMPARE(c->currentStateIndex(), 2);
    // The cast makes the pair's type match the logged pairs, which hold StyleObject pointers;
    // qMakePair() deduces its types from the arguments.
    QCOMPARE(tree.changes.count(qMakePair(static_cast<StyleObject *>(c), quint64(ChangeActiveState))), 1);

    // Inserting at 0 makes the new state current.
    StyleComponentState *front = c->createState(QUuid(), 0);
    QCOMPARE(c->currentState(), front);

    // Removing the current state makes the first remaining one current.
    c->removeStateAt(0);
    // The index is still 0 but names another state, so a pointer to the former current state must
    // not be kept across a removal.
    QCOMPARE(c->currentStateIndex(), 0);
    QCOMPARE(c->stateCount(), 3);
    // Removing from the back keeps index 0 current until the last state goes, and then the
    // component falls back to -1 and null.
    while (c->stateCount() > 0)
        c->removeStateAt(c->stateCount() - 1);
    QCOMPARE(c->currentStateIndex(), -1);
    QCOMPARE(c->currentState(), nullptr);

    // Only states are accepted, and they cannot be moved.
    StyleComponent *d = componentWithStates(tree, 2);
    StyleRect rect(&tree);
    // The child calls inherited from the container interface answer -1 or false for anything that
    // is not a state and leave the component untouched.
    QCOMPARE(d->appendChild(&rect), -1);
    QCOMPARE(d->insertChild(0, &rect), -1);
    QVERIFY(!d->removeChild(&rect));
    StyleObject *first = d->stateAt(0);
    QCOMPARE(d->moveChild(0, 1), -1);
    QCOMPARE(d->stateAt(0), first);
    QVERIFY(d->isDefaultState(d->stateAt(0)));
    QCOMPARE(d->defaultState(), d->stateAt(0));
    QCOMPARE(d->indexOfStateByName(QStringLiteral("S1")), 1);
}

void tst_DesignObjects::componentWithoutStates()
{
    StyleObjectTree tree;
    StyleComponent *c = componentWithStates(tree, 0);
    // Without a state there is nothing to forward to, so the getters return neutral values. A size
    // of (-1, -1) means that there is none.
    QCOMPARE(c->adjustedSize(QSizeF(10, 10)), QSizeF(-1, -1));
    QCOMPARE(c->size(), QSizeF(-1, -1));
    QCOMPARE(c->opacity(), 1.0);
    QVERIFY(c->fill().isDefault());
    QVERIFY(c->effects().isEmpty());
    QCOMPARE(c->contentAlignment(), 0);
    // Starts non-empty on purpose: calculateRects() takes it by reference and must reset it, not
    // leave the old value standing.
    QRectF bounding(1, 1, 1, 1);
    QCOMPARE(c->calculateRects(bounding), QRectF());
    QCOMPARE(bounding, QRectF());
    // Setters without a state are dropped, not remembered, so the opacity still reads 1.0
    // afterwards.
    c->setOpacity(0.5);
    c->setFixedSize(true);
    c->setPaddings(1, 1, 1, 1);
    QCOMPARE(c->opacity(), 1.0);
    QVERIFY(!c->hasFixedSize());
    QCOMPARE(c->layout(), nullptr);

    // With a state the component forwards to it.
    StyleComponentState *s = c->createState(QUuid());
    c->setOpacity(0.5);
    QCOMPARE(s->opacity(), 0.5);
    c->setFixedSize(true);
    QVERIFY(s->hasFixedSize());
    c->setFixedSize(false);
    // With the fixed size switched off again the state has no size of its own and reports the same
    // (-1, -1) as a component without states.
    QCOMPARE(s->size(), QSizeF(-1, -1));
}

void tst_DesignObjects::componentCopyProperties()
{
    RecordingTree tree;
    StyleComponent *a = componentWithStates(tree, 3);
    a->setCurrentState(2);
    a->setAnimated(true);
    StyleComponent *b = componentWithStates(tree, 3);
    tree.clear();
    // Only properties named in the mask are taken over, and the active state is carried as an
    // index: b shows its own state 2, not one of a. The copy bypasses the notifications a setter
    // would send.
    b->copyProperties(a, ChangeActiveState | ChangeAnimation);
    QCOMPARE(b->currentStateIndex(), 2);
    QVERIFY(b->isAnimated());
    QVERIFY(tree.changes.isEmpty());
    QVERIFY(b->isEqual(a));
    // An empty mask copies nothing, so the inequality checked below comes from the published flag
    // alone.
    b->copyProperties(a, 0);
    b->setPublished(false);
    QVERIFY(!b->isEqual(a));
}

void tst_DesignObjects::workspaceArtboard()
{
    StyleObjectTree tree;
    auto *board = asStyleArtboard(tree.createArtboard(QUuid()));
    QVERIFY(board->hasFixedSize());
    board->setWorkspace(true);
    // Being a workspace overrides the fixed size an artboard normally has, and asking for it again
    // has no effect while the flag is set.
    QVERIFY(!board->hasFixedSize());
    board->setFixedSize(true);
    QVERIFY(!board->hasFixedSize());
    QCOMPARE(board->layout(), nullptr);
    auto *rect = asStyleRect(tree.createRect(QUuid(), board));
    rect->setRect(QRectF(5, 5, 10, 10));
    rect->setTranslation(QPointF(100, 0));
    QCOMPARE(rect->translation(), QPointF(100, 0));
    // The artboards list covers the workspace's children, not the artboard.
    QCOMPARE(StyleShape::frameRectOf(tree.artboards()), QRectF(105, 5, 10, 10));
}

void tst_DesignObjects::unresolvedLink()
{
    StyleObjectTree tree;
    auto *link = asStyleObjectLink(tree.createObjectLink(QUuid(), tree.createArtboard(QUuid())));
    link->setName(QStringLiteral("as read"));
    link->setVisible(false);
    link->setTargetId(QUuid::createUuid());
    // The plain tree knows no object with this new id, so the link stays without target and keeps
    // serving the name and visibility stored in itself.
    QVERIFY(!link->resolveTarget());
    QCOMPARE(link->target(), nullptr);
    QCOMPARE(link->name(), QStringLiteral("as read"));
    QVERIFY(!link->isVisible());
    QCOMPARE(link->frameRect(), QRectF());
    // A link is copied as its target, so without one there is nothing to copy and the result is
    // null, which callers have to expect.
    QCOMPARE(tree.copyObject(link, nullptr, -1, true, nullptr), nullptr);
}

void tst_DesignObjects::copyObject()
{
    RecordingTree tree;
    StyleComponent *c = componentWithStates(tree, 3);
    c->setName(QStringLiteral("Button"));
    tree.createRect(QUuid(), c->stateAt(1))->setName(QStringLiteral("[:text]"));
    c->stateAt(1)->setOpacity(0.5);
    c->setCurrentState(1);

    tree.clear();
    auto *shallow = asStyleComponent(tree.copyObject(c, nullptr, -1, false, nullptr));
    QCOMPARE(tree.createdIds.size(), 1);
    // Within the same tree a copy gets a fresh id, as it must not share one with its source.
    QVERIFY(!tree.createdIds.first().isNull());
    QCOMPARE(shallow->name(), QStringLiteral("Button"));
    // The active state is never part of the property copy.
    QCOMPARE(shallow->stateCount(), 0);
    QCOMPARE(shallow->currentStateIndex(), -1);

    auto *deep = asStyleComponent(tree.copyObject(c, nullptr, -1, true, nullptr));
    QCOMPARE(deep->stateCount(), 3);
    // The deep copy has its states, so it can show the same position as its source. The shallow
    // one has none and stays at -1.
    QCOMPARE(deep->currentStateIndex(), 1);
    QCOMPARE(deep->currentState()->opacity(), 0.5);
    QVERIFY(deep->currentState() != c->currentState());
    QCOMPARE(deep->findChild(QStringLiteral("[:text]")) != nullptr, true);
    QVERIFY(deep->findChild(QStringLiteral("[:text]")) != c->findChild(QStringLiteral("[:text]")));

    // Into another tree the copy takes the source's identity (null here).
    RecordingTree other;
    other.clear();
    StyleObject *foreign = other.copyObject(c, other.components(), -1, true, nullptr);
    QVERIFY(foreign);
    QCOMPARE(foreign->tree(), &other);
    QVERIFY(other.createdIds.first().isNull());
    QCOMPARE(tree.copyObject(nullptr, nullptr, -1, true, nullptr), nullptr);
    // Both copies were made without a parent and need deleting by hand, while foreign belongs to
    // the other tree's components list.
    tree.deleteObject(shallow);
    tree.deleteObject(deep);
}

// A component of three states, each with a "[:text]" rect of its own opacity; the
// last state holds a nested two-state component.
static StyleComponent *layeredComponent(StyleObjectTree &tree)
{
    StyleComponent *c = componentWithStates(tree, 3);
    c->setName(QStringLiteral("Button"));
    for (int i = 0; i < 3; ++i) {
        StyleObject *text = tree.createRect(QUuid(), c->stateAt(i));
        text->setName(QStringLiteral("[:text]"));
        // Gives 0.25, 0.5 and 0.75, so a text's opacity tells which state it was copied from.
        asStyleRect(text)->setOpacity(0.25 * (i + 1));
    }
    // Added after the text, so it is child 1 of the last state; lazyCopyOutlivesItsSource() relies
    // on that position.
    auto *inner = asStyleComponent(tree.createComponent(QUuid(), c->stateAt(2), QUuid()));
    inner->setName(QStringLiteral("[Icon]"));
    inner->createState(QUuid())->setName(QStringLiteral("Normal"));
    inner->createState(QUuid())->setName(QStringLiteral("Hover"));
    tree.createRect(QUuid(), inner->stateAt(1))->setName(QStringLiteral("glyph"));
    // The middle state is current, which leaves one state on either side for a lazy copy to
    // postpone.
    c->setCurrentState(1);
    return c;
}

static StyleComponent *lazyCopy(StyleObjectTree &tree, const StyleComponent *source)
{
    // Copies made between begin and end postpone the states that are not current. The end call
    // must follow, or later copies in the same tree would be lazy too.
    tree.beginLazyStateCopies();
    auto *copy = asStyleComponent(tree.copyObject(source, nullptr, -1, true, nullptr));
    tree.endLazyStateCopies();
    return copy;
}

static const StyleObject *textOf(const StyleComponentState *state)
{
    // Looks at direct children only, so a text inside a nested component is not found.
    for (int i = 0; i < state->childCount(); ++i) {
        if (state->childAt(i)->name() == QLatin1String("[:text]"))
            return state->childAt(i);
    }
    return nullptr;
}

void tst_DesignObjects::lazyCopyTakesStatesWhenShown()
{
    RecordingTree tree;
    StyleComponent *c = layeredComponent(tree);

    tree.clear();
    StyleComponent *copy = lazyCopy(tree, c);
    // The component, its current state and that state's text: nothing of the other two states.
    QCOMPARE(tree.createdIds.size(), 3);
    QVERIFY(copy->hasPendingStates());
    QCOMPARE(copy->stateCount(), 3);
    QCOMPARE(copy->stateName(0), QStringLiteral("S0"));
    QCOMPARE(copy->stateName(2), QStringLiteral("S2"));
    QCOMPARE(copy->indexOfStateByName(QStringLiteral("S2")), 2);
    // The count, the names and the lookup by name were answered without creating anything: the
    // number of ids is still 3.
    QCOMPARE(tree.createdIds.size(), 3);
    QCOMPARE(copy->currentStateIndex(), 1);
    QCOMPARE(asStyleRect(const_cast<StyleObject *>(textOf(copy->currentState())))->opacity(), 0.5);

    // Showing a postponed state copies it at this moment, long after endLazyStateCopies(), so the
    // source is still needed here.
    copy->setCurrentState(2);
    QCOMPARE(copy->currentStateIndex(), 2);
    const StyleObject *text = textOf(copy->currentState());
    QVERIFY(text && text != textOf(c->stateAt(2)));
    // 0.25 times 3, so this is the text of the last state, and the check above shows that it is
    // the copy's own object.
    QCOMPARE(asStyleRect(const_cast<StyleObject *>(text))->opacity(), 0.75);
    QCOMPARE(copy->currentState()->parent(), copy);
    // The nested component came along lazily as well, and shows its own states on demand.
    auto *inner = asStyleComponent(copy->findChild(QStringLiteral("[Icon]")));
    QVERIFY(inner && inner != c->findChild(QStringLiteral("[Icon]")));
    QCOMPARE(inner->stateCount(), 2);
    QCOMPARE(inner->stateName(1), QStringLiteral("Hover"));
    inner->setCurrentState(1);
    QCOMPARE(inner->currentState()->childCount(), 1);
    QCOMPARE(inner->currentState()->childAt(0)->name(), QStringLiteral("glyph"));

    // Reading every state, as a walk over the children does, completes the copy.
    QCOMPARE(copy->childAt(0)->name(), QStringLiteral("S0"));
    QVERIFY(!copy->hasPendingStates());
    QCOMPARE(asStyleRect(const_cast<StyleObject *>(textOf(copy->stateAt(0))))->opacity(), 0.25);
    QVERIFY(copy->isDefaultState(copy->stateAt(0)));
    QVERIFY(!copy->isDefaultState(nullptr));

    // Outside a lazy copy every state is copied at once.
    tree.clear();
    auto *full = asStyleComponent(tree.copyObject(c, nullptr, -1, true, nullptr));
    QVERIFY(!full->hasPendingStates());
    QVERIFY(tree.createdIds.size() > 3);
    tree.deleteObject(full);
    tree.deleteObject(copy);
    tree.deleteObject(c);
}

void tst_DesignObjects::lazyCopyOutlivesItsSource()
{
    RecordingTree tree;
    StyleComponent *c = layeredComponent(tree);
    StyleComponent *copy = lazyCopy(tree, c);
    StyleComponent *second = lazyCopy(tree, c);
    // A copy that goes first leaves nothing behind that its source would reach.
    tree.deleteObject(second);
    // The source goes while the copy still waits for two states: it takes them first.
    tree.deleteObject(c);
    // Deleting the source filled in states 0 and 2, so nothing in the copy refers to it any more.
    QVERIFY(!copy->hasPendingStates());
    QCOMPARE(copy->stateCount(), 3);
    QCOMPARE(copy->stateName(2), QStringLiteral("S2"));
    QCOMPARE(asStyleRect(const_cast<StyleObject *>(textOf(copy->stateAt(2))))->opacity(), 0.75);
    auto *inner = asStyleComponent(copy->stateAt(2)->childAt(1));
    QVERIFY(inner);
    // The nested component had been waiting on the one inside the deleted source, so it has to be
    // completed in the same step.
    QVERIFY(!inner->hasPendingStates());
    QCOMPARE(inner->stateAt(1)->childAt(0)->name(), QStringLiteral("glyph"));
    copy->setCurrentState(0);
    QCOMPARE(copy->currentStateIndex(), 0);
    tree.deleteObject(copy);
}

void tst_DesignObjects::copyMaterialisesLink()
{
    RecordingTree tree;
    auto *target = asStyleRect(tree.createRect(QUuid(), tree.createArtboard(QUuid())));
    target->setName(QStringLiteral("target"));
    target->setOpacity(0.3);
    target->setRect(QRectF(1, 2, 30, 40));
    // Must be set before resolveTarget(), which would otherwise find nothing; the random id given
    // to the link does not matter.
    tree.found = target;
    auto *link = asStyleObjectLink(tree.createObjectLink(QUuid(), tree.createArtboard(QUuid())));
    link->setTargetId(QUuid::createUuid());
    QVERIFY(link->resolveTarget());
    // Once resolved, the link answers with its target's name in place of its own.
    QCOMPARE(link->name(), QStringLiteral("target"));
    StyleObject *copy = tree.copyObject(link, nullptr, -1, true, nullptr);
    QVERIFY(copy);
    // The copy is a rect, type 9, and not a link, type 4, with the opacity and rectangle read
    // through from the target.
    QCOMPARE(copy->type(), 9);
    QCOMPARE(asStyleRect(copy)->opacity(), 0.3);
    QCOMPARE(asStyleRect(copy)->rect(), QRectF(1, 2, 30, 40));
    tree.deleteObject(copy);
}

void tst_DesignObjects::hitTestFilters_data()
{
    QTest::addColumn<QPointF>("point");
    // 0 asks for the innermost leaf and 5, which is no object type, for the innermost container.
    // The other values are type ids that the hit must match.
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("hit");
    QTest::addColumn<QPointF>("local");
    // Artboard 100 x 100; group translated by (10, 10) holding a rect at (0, 0, 20, 20).
    QTest::newRow("leaf") << QPointF(15, 15) << 0 << "rect" << QPointF(5, 5);
    QTest::newRow("container") << QPointF(15, 15) << 5 << "group" << QPointF(5, 5);
    QTest::newRow("by type") << QPointF(15, 15) << 9 << "rect" << QPointF(5, 5);
    QTest::newRow("group by type") << QPointF(15, 15) << 15 << "group" << QPointF(5, 5);
    // Inside the artboard but off the rect: a search for leaves returns nothing and does not fall
    // back to the artboard.
    QTest::newRow("leaf miss") << QPointF(60, 60) << 0 << "" << QPointF();
    QTest::newRow("container on artboard") << QPointF(60, 60) << 5 << "board" << QPointF(60, 60);
    // Past the artboard's edge at 100, the container search falls back to the artboards list
    // itself, with the point unchanged.
    QTest::newRow("container outside") << QPointF(160, 60) << 5 << "artboards" << QPointF(160, 60);
}

void tst_DesignObjects::hitTestFilters()
{
    QFETCH(QPointF, point);
    QFETCH(int, filter);
    QFETCH(QString, hit);
    QFETCH(QPointF, local);
    StyleObjectTree tree;
    tree.artboards()->setName(QStringLiteral("artboards"));
    auto *board = asStyleArtboard(tree.createArtboard(QUuid()));
    board->setName(QStringLiteral("board"));
    board->setSize(QSizeF(100, 100));
    auto *group = asStyleGroup(tree.createGroup(QUuid(), board));
    group->setName(QStringLiteral("group"));
    auto *rect = asStyleRect(tree.createRect(QUuid(), group));
    rect->setName(QStringLiteral("rect"));
    rect->setRect(QRectF(0, 0, 20, 20));
    group->lockLayout();
    group->setTranslation(QPointF(10, 10));
    group->unlockLayout();
    QPointF localPoint;
    StyleObject *found = tree.hitTest(point, &localPoint, nullptr, filter);
    // A miss gives a null string, which compares equal to the empty one in the row.
    QCOMPARE(found ? found->name() : QString(), hit);
    if (found)
        QCOMPARE(localPoint, local);
}

void tst_DesignObjects::hitTestSkipsHidden()
{
    StyleObjectTree tree;
    auto *board = asStyleArtboard(tree.createArtboard(QUuid()));
    board->setSize(QSizeF(100, 100));
    auto *rect = asStyleRect(tree.createRect(QUuid(), board));
    rect->setRect(QRectF(0, 0, 20, 20));
    QCOMPARE(tree.hitTest(QPointF(5, 5), nullptr, nullptr, 0), rect);
    rect->setVisible(false);
    // A hidden shape is skipped, and the artboard behind it does not count as a leaf, so nothing
    // is hit.
    QCOMPARE(tree.hitTest(QPointF(5, 5), nullptr, nullptr, 0), nullptr);

    // The clipping shapes of a mask are never hit, its content is.
    auto *mask = asStyleMask(tree.createMask(QUuid(), board));
    // The order of creation matters: the clip count covers children from the front, so with a
    // count of 1 this rect clips and the next one is content.
    auto *clip = asStyleRect(tree.createRect(QUuid(), mask));
    clip->setRect(QRectF(0, 0, 50, 50));
    auto *content = asStyleRect(tree.createRect(QUuid(), mask));
    content->setRect(QRectF(0, 0, 50, 50));
    mask->setClipCount(1);
    QCOMPARE(tree.hitTest(QPointF(30, 30), nullptr, nullptr, 0), content);
    // Both rects are type 9 and cover the point, so filtering by type must leave out clipping
    // shapes as well.
    QCOMPARE(tree.hitTest(QPointF(30, 30), nullptr, nullptr, 9), content);
}

void tst_DesignObjects::animationEngineDeletedWithTree()
{
    // A QPointer turns null by itself when its object is destroyed, so it can be read after the
    // tree is gone. It is declared outside the block to outlive it.
    QPointer<QObject> engine;
    {
        StyleObjectTree tree;
        StyleComponent *c = componentWithStates(tree, 2);
        c->setAnimated(true);
        // Switching the state of an animated component is what brings the engine into being; here
        // it goes from S0 to S1.
        c->setCurrentState(1);
        QVERIFY(tree.hasAnimationEngine());
        // Casts across from the engine interface to QObject, giving null if the engine were none.
        // The check below matters, because a null here would let the final check pass for no
        // reason.
        engine = dynamic_cast<QObject *>(tree.animationEngine());
        QVERIFY(engine);
    }
    QVERIFY(engine.isNull());
}

// Supplies main() and runs the slots above. The test class is declared in a source file, so the
// generated moc file has to be included below for its Q_OBJECT code to be built.
QTEST_MAIN(tst_DesignObjects)
#include "tst_design_objects.moc"
