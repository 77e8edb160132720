// Component states chosen from style flags, and the parts a drawing request shows.
#include <QtTest/QtTest>
#include <QtWidgets/QStyle>

#include "dcstyle/DCStyleDrawRequest_p.h"
#include "dcstyle/StyleObjectTreeEx_p.h"
#include "design/StyleComponent_p.h"
#include "design/StyleShapes_p.h"

// Checks how a component's state is picked from QStyle::State flags, and how a DCStyleDrawRequest
// hands flags and part visibility on to the components of a design. The tests that need a design
// build their own small StyleObjectTree in memory, so no design file is read and nothing carries
// over from one test to the next. A request is used in one order: init() with element and flags,
// setInstance(), addSubControl() for the parts, then applyStates(). After that the components
// themselves are asked for their index, style state and visibility.
VORLIN_USE_NAMESPACE
using namespace dc;

namespace {

// States are created in list order, so a name's position in the list is the state index the tests
// expect. The parent may be the tree's component list, a state or a group, which is how parts get
// nested. An empty list gives a component without states.
StyleComponent *component(StyleObjectTree &tree, StyleObject *parent, const QString &name, const QStringList &states)
{
    auto *c = asStyleComponent(tree.createComponent(QUuid(), parent, QUuid()));
    c->setName(name);
    for (const QString &s : states)
        c->createState(QUuid())->setName(s);
    c->setCurrentState(0);
    return c;
}

// Returns its argument so that a shape can be created and named in one expression.
StyleObject *named(StyleObject *o, const QString &name)
{
    o->setName(name);
    return o;
}

// An int rather than a StateFlag, because QTest checks the exact type of a value against its
// column, and the flags column is declared as int.
const int E = QStyle::State_Enabled;

} // namespace

class tst_DCStyleStates : public QObject
{
    Q_OBJECT

private slots:
    void stateChoice_data();
    void stateChoice();
    void partNames_data();
    void partNames();
    void requestFields();
    void subControls();
    void measuringChangesNoState();
    void wrappedComponentGetsState();
    void paintOffsetReachesRoot();
};

void tst_DCStyleStates::stateChoice_data()
{
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("expected");

    const QStringList eq { "State=Default", "State=Hover", "State=Pressed", "State=Disabled" };
    // Hover and Pressed both match, and no state carries both words. The result is index 2, so
    // hover is the flag that is dropped.
    QTest::newRow("hover gives way to pressed") << eq << (E | QStyle::State_MouseOver | QStyle::State_Sunken) << 2;
    // Leaving out State_Enabled asks for the disabled state, index 3, even under the mouse. The
    // cast gives the bare enumerator the column's type.
    QTest::newRow("disabled over hover") << eq << int(QStyle::State_MouseOver) << 3;
    QTest::newRow("plain enabled") << eq << E << 0;

    const QStringList checked { "Default", "Hover", "Checked", "Checked / Hover" };
    QTest::newRow("checked hover") << checked << (E | QStyle::State_On | QStyle::State_MouseOver) << 3;
    // mid(0, 3) cuts off "Checked / Hover". With no state for both flags the check is kept and the
    // hover dropped: index 2, not 1.
    QTest::newRow("checked, no checked hover")
            << checked.mid(0, 3) << (E | QStyle::State_On | QStyle::State_MouseOver) << 2;

    QTest::newRow("no keyword: fallback to 0") << QStringList { "Normal", "Hover" } << E << 0;
    QTest::newRow("no keyword: hover") << QStringList { "Normal", "Hover" } << (E | QStyle::State_MouseOver) << 1;
    QTest::newRow("default state beats index 0") << QStringList { "Hover", "Normal", "Default" } << E << 2;
    // "Default Hover" contains both words. It is chosen although no hover flag is set, where the
    // plain fallback would have given 0.
    QTest::newRow("default wins over its keywords") << QStringList { "Hover", "Default Hover" } << E << 1;

    QTest::newRow("keyword anywhere") << QStringList { "", "Disabled_" } << 0 << 1;
    QTest::newRow("nameless is default") << QStringList { "", "Disabled_" } << E << 0;
    // "Hover" and "Hover 2" count as the same key, and the later one, index 2, is taken.
    QTest::newRow("later of equal keys")
            << QStringList { "Default", "Hover", "Hover 2" } << (E | QStyle::State_MouseOver) << 2;

    const QStringList tri { "Default", "Checked", "PartiallyChecked" };
    QTest::newRow("on wins over no-change") << tri << (E | QStyle::State_On | QStyle::State_NoChange) << 1;
    QTest::newRow("no-change alone") << tri << (E | QStyle::State_NoChange) << 2;

    const QStringList branch { "Default", "Collapsed", "Expanded" };
    // Children and Open count as a branch only together with State_Item. Item and Children give
    // Collapsed, and adding Open gives Expanded.
    QTest::newRow("children without item") << branch << (E | QStyle::State_Children | QStyle::State_Open) << 0;
    QTest::newRow("collapsed") << branch << (E | QStyle::State_Item | QStyle::State_Children) << 1;
    QTest::newRow("expanded")
            << branch << (E | QStyle::State_Item | QStyle::State_Children | QStyle::State_Open) << 2;

    const QStringList arrows { "Default", "UpArrow", "DownArrow" };
    QTest::newRow("up wins over down") << arrows << (E | QStyle::State_UpArrow | QStyle::State_DownArrow) << 1;
    QTest::newRow("down") << arrows << (E | QStyle::State_DownArrow) << 2;

    // No state is named for both flags. Focus is dropped first, so Selected at index 1 is chosen
    // over Focused at index 2.
    QTest::newRow("focus gives way before selection")
            << QStringList { "Default", "Selected", "Focused" }
            << (E | QStyle::State_Selected | QStyle::State_HasFocus) << 1;
    // There is no valid index here, yet the answer is 0, so a result of 0 does not prove that a
    // state exists.
    QTest::newRow("no states") << QStringList() << (E | QStyle::State_MouseOver) << 0;
}

void tst_DCStyleStates::stateChoice()
{
    QFETCH(QStringList, states);
    QFETCH(int, flags);
    QFETCH(int, expected);
    StyleObjectTree tree;
    StyleComponent *c = component(tree, tree.components(), QStringLiteral("C"), states);
    QCOMPARE(stateIndexForStyleState(c, flags), expected);
}

void tst_DCStyleStates::partNames_data()
{
    // The column needs 64 bits: the last name in the table belongs to 0x400000000, which is bit
    // 34.
    QTest::addColumn<quint64>("bit");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << quint64(0x1) << QStringLiteral("[Base]");
    QTest::newRow("close") << quint64(0x8) << QStringLiteral("[Close]");
    QTest::newRow("slider") << quint64(0x8000) << QStringLiteral("[Slider]");
    QTest::newRow("check") << quint64(0x8000000) << QStringLiteral("[CheckIndicator]");
    // Bit 31 is the sign bit of a 32-bit int. A value that passed through one would be
    // sign-extended when widened and match no single bit.
    QTest::newRow("dark mode") << quint64(0x80000000) << QStringLiteral("[DarkMode]");
    QTest::newRow("last") << quint64(0x400000000) << QStringLiteral("[TitleBar]");
    QTest::newRow("past the table") << quint64(0x800000000) << QString();
    QTest::newRow("two bits") << quint64(0x3) << QString();
    QTest::newRow("zero") << quint64(0) << QString();
}

void tst_DCStyleStates::partNames()
{
    QFETCH(quint64, bit);
    QFETCH(QString, name);
    const QString actual = subControlPartName(bit);
    QCOMPARE(actual, name);
    // QString treats null and empty as equal, so the null result needs a check of its own.
    QCOMPARE(actual.isNull(), name.isNull());
}

void tst_DCStyleStates::requestFields()
{
    StyleObjectTree tree;
    StyleComponent *c = component(tree, tree.components(), QStringLiteral("Qt / CheckBox"), { "Default" });

    DCStyleDrawRequest r;
    // The first round fills the fields with other values. On a fresh request the checks below
    // would pass even if init() reset nothing.
    r.init(3, E);
    r.index = 4;
    r.kind = 2;
    r.addSubControl(0x8, true, 0);
    r.setInstance(c);
    // A second init starts from scratch, apart from element and state.
    r.init(7, E | QStyle::State_MouseOver);
    QCOMPARE(r.element, 7);
    QCOMPARE(r.state, E | int(QStyle::State_MouseOver));
    QCOMPARE(r.index, -1);
    QCOMPARE(r.kind, 0);
    QCOMPARE(r.subControls, quint64(0));
    QVERIFY(r.subControlStates.isEmpty());
    QVERIFY(r.isNull());
    QCOMPARE(r.instanceName(), QString());
    QCOMPARE(r.instanceRect(), QRectF());

    // Only components become instances.
    r.setInstance(c->currentState());
    QVERIFY(!r.hasInstance());
    r.setInstance(c);
    QVERIFY(r.hasInstance());
    QCOMPARE(r.instanceName(), QStringLiteral("Qt / CheckBox"));

    // Added as inactive, 0x400 counts in subControls but not in activeSubControls, and its Sunken
    // flag is not kept. The totals are therefore 0xC08 and 0x808.
    r.addSubControl(0x400, false, QStyle::State_Sunken);
    r.addSubControl(0x800, true, 0);
    r.addSubControl(0x8, true, QStyle::State_Sunken);
    QCOMPARE(r.subControls, quint64(0x808 | 0x400));
    QCOMPARE(r.activeSubControls, quint64(0x808));
    QVERIFY(!r.isSubControlActive(0x400));
    QCOMPARE(r.subControlState(0x400), 0); // inactive: nothing recorded
    QCOMPARE(r.subControlState(0x800), E | int(QStyle::State_MouseOver)); // 0 means the request's own
    // A non-zero state is taken as given: the request's Enabled and MouseOver are not merged into
    // it.
    QCOMPARE(r.subControlState(0x8), int(QStyle::State_Sunken));

    // The key tells instances apart by everything but the state.
    DCStyleDrawRequest other = r;
    other.state = 0;
    QCOMPARE(other.key(), r.key());
    other.index = 1;
    QVERIFY(other.key() != r.key());
    // Starts again from r, so that the changed index of the previous check cannot be what makes
    // the keys differ.
    other = r;
    other.subControls = 0x8;
    QVERIFY(other.key() != r.key());
}

void tst_DCStyleStates::subControls()
{
    StyleObjectTree tree;
    StyleComponent *bar = component(tree, tree.components(), QStringLiteral("Qt / ScrollBar"), { "Default" });
    StyleComponentState *s = bar->currentState();
    const QStringList buttonStates { "Default", "Hover", "Pressed" };
    StyleComponent *up = component(tree, s, QStringLiteral("[up]"), buttonStates);
    StyleComponent *down = component(tree, s, QStringLiteral("[Down]"), buttonStates);
    // A part that is a group holding the component of the same name.
    StyleObject *group = named(tree.createGroup(QUuid(), s), QStringLiteral("[Groove]"));
    StyleComponent *groove = component(tree, group, QStringLiteral("[GROOVE]"), buttonStates);
    StyleObject *slider = named(tree.createRect(QUuid(), s), QStringLiteral("[Slider]"));
    // Hover instead of the initial 0, so that resetting the hidden part to its default would be
    // noticed.
    down->setCurrentState(1);

    DCStyleDrawRequest r;
    r.init(QStyle::CC_ScrollBar, E);
    r.setInstance(bar);
    r.addSubControl(0x400, true, E | QStyle::State_Sunken); // [Up], matched without regard to case
    r.addSubControl(0x800, false, 0);                       // [Down] hidden
    r.addSubControl(0x4000, true, E | QStyle::State_MouseOver);
    r.addSubControl(0x8000, true, 0);
    r.addSubControl(0x1000, true, 0); // [Left]: not in the design
    r.applyStates(true);

    QVERIFY(up->isVisible());
    QCOMPARE(up->currentStateIndex(), 2);
    QCOMPARE(up->styleState(), E | int(QStyle::State_Sunken));
    QVERIFY(!down->isVisible());
    QCOMPARE(down->currentStateIndex(), 1); // untouched
    // The outer group takes the visibility, while the component inside it takes the state: hover,
    // index 1.
    QVERIFY(asStyleShape(group)->isVisible());
    QCOMPARE(groove->currentStateIndex(), 1);
    QVERIFY(asStyleShape(slider)->isVisible());
    QCOMPARE(bar->styleState(), E);

    // Showing a hidden part again.
    r.activeSubControls |= 0x800;
    // The part's own flags are plain E, so it moves from Hover at index 1 to Default at 0. Its bit
    // is already in subControls from the first addSubControl().
    r.subControlStates.insert(0x800, E);
    r.applyStates(true);
    QVERIFY(down->isVisible());
    QCOMPARE(down->currentStateIndex(), 0);
}

void tst_DCStyleStates::measuringChangesNoState()
{
    StyleObjectTree tree;
    StyleComponent *box = component(tree, tree.components(), QStringLiteral("Qt / CheckBox"), { "Default", "Hover" });
    StyleComponent *mark =
            component(tree, box->currentState(), QStringLiteral("[CheckIndicator]"), { "Default", "Checked" });
    // A marker that no real flags produce here: if applyStates(false) wrote the style state, -1
    // would be gone.
    box->setStyleState(-1);

    DCStyleDrawRequest r;
    r.init(QStyle::CE_CheckBox, E | QStyle::State_MouseOver | QStyle::State_On);
    r.setInstance(box);
    r.addSubControl(0x8000000, false, 0);
    // With false, visibility is still applied but states are not. The flags ask for Hover, index
    // 1, yet the box keeps index 0 and its marker while the mark is hidden.
    r.applyStates(false);
    QCOMPARE(box->currentStateIndex(), 0);
    QCOMPARE(box->styleState(), -1);
    QVERIFY(!mark->isVisible());

    r.activeSubControls = 0x8000000;
    r.subControlStates.insert(0x8000000, r.state);
    r.applyStates(false);
    QVERIFY(mark->isVisible());
    // State_On would select Checked, index 1, if states were applied.
    QCOMPARE(mark->currentStateIndex(), 0);

    // Without an instance nothing happens.
    DCStyleDrawRequest empty;
    empty.init(QStyle::CE_CheckBox, E);
    empty.applyStates(true);
}

void tst_DCStyleStates::wrappedComponentGetsState()
{
    StyleObjectTree tree;
    StyleComponent *accent =
            component(tree, tree.components(), QStringLiteral("Qt / PushButton[:accent]"), { "Default", "Hover" });
    StyleComponent *plain =
            component(tree, accent->currentState(), QStringLiteral("qt / pushbutton"), { "Default", "Hover" });

    DCStyleDrawRequest r;
    r.init(QStyle::CE_PushButton, E | QStyle::State_MouseOver);
    r.animated = true;
    r.setInstance(accent);
    // The state goes to the nested component whose name equals the instance's name without the
    // "[:accent]" suffix, compared without regard to case. That component takes index, flags and
    // animation, and the outer one stays at 0.
    r.applyStates(true);
    QCOMPARE(plain->currentStateIndex(), 1);
    QCOMPARE(plain->styleState(), E | int(QStyle::State_MouseOver));
    QVERIFY(plain->isAnimated());
    QCOMPARE(accent->currentStateIndex(), 0);

    // A name starting with "[" is kept whole, so a part of the same name is the target.
    StyleComponent *odd = component(tree, tree.components(), QStringLiteral("[Odd]"), { "Default", "Hover" });
    StyleComponent *inner = component(tree, odd->currentState(), QStringLiteral("[odd]"), { "Default", "Hover" });
    r.setInstance(odd);
    // The request still holds the hover flags from above, which is why the inner component goes to
    // index 1.
    r.applyStates(true);
    QCOMPARE(inner->currentStateIndex(), 1);
    QCOMPARE(odd->currentStateIndex(), 0);
}

void tst_DCStyleStates::paintOffsetReachesRoot()
{
    StyleObjectTreeEx tree(nullptr);
    StyleComponent *source = component(tree, tree.components(), QStringLiteral("C"), { "Default" });
    // The copy of a component comes back as a StyleComponentRoot, the type that holds paintOffset.
    // It is handed back to the tree with deleteObject() at the end.
    StyleObject *copy = tree.copyObject(source, nullptr, -1, true, nullptr);
    auto *root = dynamic_cast<StyleComponentRoot *>(copy);
    QVERIFY(root);
    DCStyleDrawRequest r;
    r.init(0, E);
    r.setInstance(root);
    r.setPaintOffset(QPointF(3, 4));
    QCOMPARE(root->paintOffset, QPointF(3, 4));
    tree.deleteObject(copy);
}

QTEST_MAIN(tst_DCStyleStates)
#include "tst_dcstyle_states.moc"
