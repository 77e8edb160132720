// Element descriptions: the state the design sees, families, variants, items, turns and shown parts.
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTreeView>
#include <QtGui/QStandardItemModel>

#include "dcstyle/DCStyleDrawRequest_p.h"

VORLIN_USE_NAMESPACE

// Stand-ins with the class names the descriptions look for.
class QTipLabel : public QLabel
{
    Q_OBJECT
};

// Q_OBJECT is what makes the meta-object report "CloseButton"; without it the class name would
// read as QAbstractButton. The class stays at global scope because a namespace would become part
// of the reported name.
class CloseButton : public QAbstractButton
{
    Q_OBJECT
protected:
    // Pure virtual in QAbstractButton, so an empty body is needed before the class can be
    // instantiated.
    void paintEvent(QPaintEvent *) override { }
};

namespace {

// Kept as an int so that E | flag is an int too and fits the int columns of the test tables
// without a cast.
const int E = QStyle::State_Enabled;

using dcstyle::BitUp;
using dcstyle::BitDown;
using dcstyle::BitGroove;
using dcstyle::BitSlider;
using dcstyle::BitClose;
using dcstyle::BitIcon;
using dcstyle::BitText;
using dcstyle::BitMenuArrow;

} // namespace

// QTest runs each private slot as a test. A slot ending in _data fills a table first, and the test
// of the same name then runs once per row, fetching the columns by name.
class tst_DCStyleDescribe : public QObject
{
    Q_OBJECT

private slots:
    void optionState_data();
    void optionState();
    void scrollBarsAndSliders_data();
    void scrollBarsAndSliders();
    void toolButtonIcon_data();
    void toolButtonIcon();
    void frameKinds();
    void viewItemColumn();
    void tabCloseButton_data();
    void tabCloseButton();
    void childButtonSearch();
};

void tst_DCStyleDescribe::optionState_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("extra"); // checked / sort indicator / check state, by type
    QTest::addColumn<int>("expected");

    const int hover = QStyle::State_MouseOver;
    // Selection in a menu is reported as hover: State_Selected goes in, and only State_MouseOver
    // comes out beside the enabled bit.
    QTest::newRow("menu item selected is hovered")
            << int(QStyleOption::SO_MenuItem) << (E | QStyle::State_Selected) << 0 << (E | hover);
    QTest::newRow("checked menu item") << int(QStyleOption::SO_MenuItem) << E << 1 << (E | QStyle::State_On);
    // Without State_Enabled the pressed and hover bits are dropped but the checked bit stays:
    // Sunken, MouseOver and On go in, On alone comes out.
    QTest::newRow("disabled button not pressed")
            << int(QStyleOption::SO_Button) << int(QStyle::State_Sunken | QStyle::State_MouseOver | QStyle::State_On)
            << 0 << int(QStyle::State_On);
    QTest::newRow("enabled button pressed")
            << int(QStyleOption::SO_Button) << (E | QStyle::State_Sunken) << 0 << (E | QStyle::State_Sunken);
    QTest::newRow("header sorted up") << int(QStyleOption::SO_Header) << E << int(QStyleOptionHeader::SortUp)
                                      << (E | QStyle::State_UpArrow);
    QTest::newRow("header sorted down") << int(QStyleOption::SO_Header) << E << int(QStyleOptionHeader::SortDown)
                                        << (E | QStyle::State_DownArrow);
    // The same extra value means different things by type: Qt::PartiallyChecked is 1 and gives
    // State_NoChange here, while 1 in the checked menu item row gives State_On.
    QTest::newRow("view item partly checked")
            << int(QStyleOption::SO_ViewItem) << E << int(Qt::PartiallyChecked) << (E | QStyle::State_NoChange);
    QTest::newRow("view item checked") << int(QStyleOption::SO_ViewItem) << E << int(Qt::Checked)
                                       << (E | QStyle::State_On);
}

// Each option's constructor records its own type, which is how a function given a plain
// QStyleOption pointer can find the fields of the derived class. The switch fills the one field
// that matters for the type and leaves option pointing at that object.
void tst_DCStyleDescribe::optionState()
{
    QFETCH(int, type);
    QFETCH(int, state);
    QFETCH(int, extra);
    QFETCH(int, expected);
    QStyleOptionMenuItem menu;
    QStyleOptionButton button;
    QStyleOptionHeader header;
    QStyleOptionViewItem item;
    QStyleOption *option = nullptr;
    switch (type) {
    case QStyleOption::SO_MenuItem:
        menu.checked = extra != 0;
        option = &menu;
        break;
    case QStyleOption::SO_Header:
        header.sortIndicator = QStyleOptionHeader::SortIndicator(extra);
        option = &header;
        break;
    case QStyleOption::SO_ViewItem:
        item.checkState = Qt::CheckState(extra);
        option = &item;
        break;
    // The SO_Button rows land here. Their extra value is 0 and is not used, since a button carries
    // its checked state in the state flags.
    default:
        option = &button;
        break;
    }
    // Written through the base pointer, so one line serves all four types; the type-specific field
    // set above is left alone.
    option->state = QStyle::State(state);
    QCOMPARE(dcstyle::optionState(option), expected);
}

// The turn depends on the element as well as the orientation: vertical gives 0 for a scroll bar
// but 1 for a slider, and horizontal gives 2 and 0. A rule based on orientation alone would fail
// two of the rows.
void tst_DCStyleDescribe::scrollBarsAndSliders_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("turn");
    QTest::newRow("horizontal scroll bar") << int(QStyle::CC_ScrollBar) << int(Qt::Horizontal) << 2;
    QTest::newRow("vertical scroll bar") << int(QStyle::CC_ScrollBar) << int(Qt::Vertical) << 0;
    QTest::newRow("vertical slider") << int(QStyle::CC_Slider) << int(Qt::Vertical) << 1;
    QTest::newRow("horizontal slider") << int(QStyle::CC_Slider) << int(Qt::Horizontal) << 0;
}

void tst_DCStyleDescribe::scrollBarsAndSliders()
{
    QFETCH(int, element);
    QFETCH(int, orientation);
    QFETCH(int, turn);
    QStyleOptionSlider option;
    option.state = QStyle::State_Enabled | QStyle::State_MouseOver;
    option.orientation = Qt::Orientation(orientation);
    option.subControls = QStyle::SC_None;
    // Names the one part under the mouse. The hover bit in option.state covers the whole control,
    // so the checks below prove that it reaches this part and not the groove.
    option.activeSubControls = element == QStyle::CC_ScrollBar ? QStyle::SC_ScrollBarSlider : QStyle::SC_SliderHandle;
    // There is no widget, so the description has to come from the option alone.
    QObject *object = nullptr;
    DCStyleDrawRequest r;
    r.describeComplexControl(object, element, &option);
    QCOMPARE(r.orientation, turn);
    QVERIFY(r.animated);
    // Only the part under the mouse is hovered.
    QCOMPARE(r.subControlState(BitSlider), E | int(QStyle::State_MouseOver));
    QCOMPARE(r.subControlState(BitGroove), E);
    if (element == QStyle::CC_ScrollBar) {
        // A mask of 0 counts as every part present.
        QCOMPARE(r.activeSubControls, BitUp | BitDown | BitGroove | BitSlider);
    } else {
        // A slider has no end buttons, so its full set is two parts where the scroll bar has four.
        QCOMPARE(r.activeSubControls, BitGroove | BitSlider);
    }
}

void tst_DCStyleDescribe::toolButtonIcon_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<bool>("hasIcon");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("text");
    // With the icon-only style a null icon still counts as shown, whereas beside text, two rows
    // down, a null icon is hidden.
    QTest::newRow("icon only, null icon") << int(Qt::ToolButtonIconOnly) << int(Qt::NoArrow) << false << true << false;
    // An arrow takes the place of the icon: the option has a real icon here and the icon part is
    // still hidden.
    QTest::newRow("icon only with arrow") << int(Qt::ToolButtonIconOnly) << int(Qt::DownArrow) << true << false << false;
    QTest::newRow("beside, null icon") << int(Qt::ToolButtonTextBesideIcon) << int(Qt::NoArrow) << false << false
                                       << true;
    QTest::newRow("under, icon") << int(Qt::ToolButtonTextUnderIcon) << int(Qt::NoArrow) << true << true << true;
    QTest::newRow("text only") << int(Qt::ToolButtonTextOnly) << int(Qt::NoArrow) << true << false << true;
    // Neither part is shown, although this row has an icon and the test sets a text.
    QTest::newRow("follow style") << int(Qt::ToolButtonFollowStyle) << int(Qt::NoArrow) << true << false << false;
}

void tst_DCStyleDescribe::toolButtonIcon()
{
    QFETCH(int, style);
    QFETCH(int, arrow);
    QFETCH(bool, hasIcon);
    QFETCH(bool, icon);
    QFETCH(bool, text);
    QStyleOptionToolButton option;
    option.state = QStyle::State_Enabled;
    option.toolButtonStyle = Qt::ToolButtonStyle(style);
    option.arrowType = Qt::ArrowType(arrow);
    option.text = QStringLiteral("Go");
    option.subControls = QStyle::SC_ToolButton;
    // The menu arrow must follow from this feature flag, because subControls names only
    // SC_ToolButton and not SC_ToolButtonMenu.
    option.features = QStyleOptionToolButton::HasMenu;
    if (hasIcon) {
        QPixmap pm(8, 8);
        pm.fill(Qt::red);
        option.icon = QIcon(pm);
    }
    QObject *object = nullptr;
    DCStyleDrawRequest r;
    r.describeComplexControl(object, QStyle::CC_ToolButton, &option);
    QCOMPARE(r.isSubControlActive(BitIcon), icon);
    QCOMPARE(r.isSubControlActive(BitText), text);
    QVERIFY(r.subControls & BitIcon); // present in the key even when hidden
    QVERIFY(r.isSubControlActive(BitMenuArrow));
    QCOMPARE(r.variant, style == Qt::ToolButtonTextUnderIcon ? 8 : 0);
}

// A null option is passed, so the kind must come from the object's class. QTipLabel is also a
// QLabel, so getting 7 and not 6 shows that the more derived class wins.
void tst_DCStyleDescribe::frameKinds()
{
    QTipLabel tip;
    QLabel label;
    QTreeView tree;
    QScrollArea area;
    QFrame plain;
    plain.setFrameShape(QFrame::NoFrame);
    const QList<QPair<QObject *, int>> cases { { &tip, 7 }, { &label, 6 }, { &tree, 12 }, { &area, 11 }, { &plain, 8 } };
    for (const auto &c : cases) {
        QObject *object = c.first;
        // A fresh request for each case, so that a kind left over from the previous object cannot
        // satisfy the check.
        DCStyleDrawRequest r;
        r.describeControl(object, QStyle::CE_ShapedFrame, nullptr);
        QCOMPARE(r.kind, c.second);
    }
    QObject *object = &plain;
    DCStyleDrawRequest r;
    r.describeControl(object, QStyle::CE_ShapedFrame, nullptr);
    QCOMPARE(r.variant, 4);
}

void tst_DCStyleDescribe::viewItemColumn()
{
    // 41 columns make column 40 the last valid one; beyond it index() would return an invalid
    // index.
    QStandardItemModel model(1, 41);
    QStyleOptionViewItem option;
    option.state = QStyle::State_Enabled;
    option.index = model.index(0, 40);
    // This and the position below differ from the option's defaults, which are Left and Invalid.
    option.decorationPosition = QStyleOptionViewItem::Top;
    option.viewItemPosition = QStyleOptionViewItem::End;
    // Only the display flag is set and option.text stays empty, so the shown text part follows
    // from the flag and not from the text. With no decoration flag the icon part is hidden.
    option.features = QStyleOptionViewItem::HasDisplay;
    QObject *object = nullptr;
    DCStyleDrawRequest r;
    r.describeControl(object, QStyle::CE_ItemViewItem, &option);
    // The index is not the raw column: column 40 is reported as 25.
    QCOMPARE(r.index, 25);
    QCOMPARE(r.kind, 1);
    QCOMPARE(r.variant, 128);
    QVERIFY(r.isSubControlActive(BitText));
    QVERIFY(!r.isSubControlActive(BitIcon));
}

// Both sides expect the same results, so the button has to be found on whichever side it sits.
void tst_DCStyleDescribe::tabCloseButton_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("left") << int(QTabBar::LeftSide);
    QTest::newRow("right") << int(QTabBar::RightSide);
}

void tst_DCStyleDescribe::tabCloseButton()
{
    QFETCH(int, side);
    QTabBar bar;
    bar.addTab(QStringLiteral("One"));
    bar.addTab(QStringLiteral("Two"));
    auto *button = new CloseButton;
    // Makes the button a child of the bar, which then deletes it; that is why it is created with
    // new and never deleted here.
    bar.setTabButton(0, QTabBar::ButtonPosition(side), button);
    bar.resize(300, 30);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    button->resize(12, 12);
    // Presses the button without a mouse event. The sunken bit checked below has to come from this
    // live widget, since the option is filled from the bar.
    button->setDown(true);

    QStyleOptionTab option;
    option.initFrom(&bar);
    option.tabIndex = 0;
    // The bar keeps its default north shape, so the expected turn of 2 can come only from the
    // option.
    option.shape = QTabBar::TriangularWest;
    QObject *object = &bar;
    DCStyleDrawRequest r;
    r.describeControl(object, QStyle::CE_TabBarTab, &option);
    QCOMPARE(r.index, 0);
    QCOMPARE(r.orientation, 2);
    QVERIFY(r.isSubControlActive(BitClose));
    QVERIFY(r.subControlState(BitClose) & QStyle::State_Sunken);

    // The second tab has no close button: the part is present but hidden.
    option.tabIndex = 1;
    // The request is reused on purpose of the check: the close part was active after the first
    // call, and this call must clear it.
    r.describeControl(object, QStyle::CE_TabBarTab, &option);
    QVERIFY(r.subControls & BitClose);
    QVERIFY(!r.isSubControlActive(BitClose));
}

void tst_DCStyleDescribe::childButtonSearch()
{
    QWidget parent;
    auto *left = new CloseButton;
    // Done before parent.show(), which then shows the child as well; a child added to a visible
    // parent stays hidden until its own show().
    left->setParent(&parent);
    left->setObjectName(QStringLiteral("ScrollLeftButton"));
    left->setGeometry(0, 0, 10, 10);
    // Starts as true, so the first check proves that a failed search writes false as well as
    // returning 0.
    bool visible = true;
    QCOMPARE(dcstyle::childButtonState(&parent, QStringLiteral("ScrollRightButton"), visible), 0);
    QVERIFY(!visible);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QVERIFY(dcstyle::childButtonState(&parent, QStringLiteral("ScrollLeftButton"), visible) & QStyle::State_Enabled);
    QVERIFY(visible);
    left->hide();
    dcstyle::childButtonState(&parent, QStringLiteral("ScrollLeftButton"), visible);
    QVERIFY(!visible);
    left->show();
    // The button is shown again but has no width, so here the false result comes from its size and
    // not from hide().
    left->resize(0, 10);
    dcstyle::childButtonState(&parent, QStringLiteral("ScrollLeftButton"), visible);
    QVERIFY(!visible);
}

// Supplies main() with the QApplication that the widgets in these tests need. The .moc file
// included after it holds the meta-object code of the three Q_OBJECT classes above.
QTEST_MAIN(tst_DCStyleDescribe)
#include "tst_dcstyle_describe.moc"
