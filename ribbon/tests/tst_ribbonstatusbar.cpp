/*
 * Checks how RibbonStatusBar and RibbonStatusBarGroup turn actions into child widgets, and how
 * those widgets are ordered, numbered, removed and drawn. Actions go in through the public calls,
 * and the outcome is read back from child widgets, layout items, dynamic properties and geometry.
 * Tests that compare positions show the bar and wait for exposure first, because the layout has to
 * place the widgets before their coordinates mean anything. Icon sizes are caught by a proxy style
 * that sits between the button and the real drawing.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QSizeGrip>
#include <QtWidgets/QStyleOption>

#include <VorlinRibbon/RibbonStatusBar.h>

VORLIN_USE_NAMESPACE

namespace {

// Records the icon size each tool button is drawn with.
class IconSizeStyle : public QProxyStyle
{
public:
    // Mutable because drawComplexControl() is const and still has to record what it saw.
    mutable QSize lastIconSize;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        // The cast is valid only for tool buttons; other complex controls pass other option types.
        if (control == CC_ToolButton)
            lastIconSize = static_cast<const QStyleOptionToolButton *>(option)->iconSize;
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
};

QList<int> groupIndexes(RibbonStatusBarGroup &group)
{
    // Children are listed in the order they were added to the group, which need not be the order
    // in the layout. A child without the property would count as 0.
    QList<int> result;
    for (QWidget *child : group.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        result << child->property("IndexGroup").toInt();
    return result;
}

QIcon iconOfSizes(const QList<int> &sides)
{
    // Each pixmap adds one available size to the icon, so the list decides what the button can
    // choose from.
    QIcon icon;
    for (int side : sides) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::darkCyan);
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

class tst_RibbonStatusBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void actionsBecomeButtons();
    void removingActionsRemovesWidgets();
    void groupNumbering();
    void iconSize_data();
    void iconSize();
    void permanentRect();
};

void tst_RibbonStatusBar::actionsBecomeButtons()
{
    RibbonStatusBar bar;
    QAction *first = bar.addAction(QStringLiteral("Page 1 of 3"));
    QAction *second = bar.addAction(QStringLiteral("Words: 120"));
    QAction *zoom = new QAction(QStringLiteral("100%"), &bar);
    bar.addPermanentAction(zoom);
    QAction *separator = bar.addSeparator();
    QVERIFY(separator->isSeparator());
    bar.resize(600, 30);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    const QList<RibbonStatusBarButton *> buttons = bar.findChildren<RibbonStatusBarButton *>();
    QCOMPARE(buttons.size(), 3);
    // Finds the button through its default action and gives null if there is none. The cast in the
    // last return keeps both return types the same, which the lambda's deduced type requires.
    auto buttonOf = [&](QAction *action) {
        for (RibbonStatusBarButton *button : buttons)
            if (button->defaultAction() == action)
                return button;
        return static_cast<RibbonStatusBarButton *>(nullptr);
    };
    for (RibbonStatusBarButton *button : buttons) {
        QVERIFY(button->autoRaise());
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    QVERIFY(buttonOf(first)->x() < buttonOf(second)->x());
    // The permanent button sits at the right, after the stretch.
    QVERIFY(buttonOf(zoom)->x() > bar.width() / 2);
    QVERIFY(buttonOf(second)->x() < bar.width() / 2);

    RibbonStatusBarSeparator *line = bar.findChild<RibbonStatusBarSeparator *>();
    QVERIFY(line);
    QStyleOption option;
    option.initFrom(line);
    // initFrom() does not set the orientation, so it is added by hand before the style is asked
    // for the separator's extent.
    option.state |= QStyle::State_Horizontal;
    QCOMPARE(line->sizeHint().width(), bar.style()->pixelMetric(QStyle::PM_ToolBarSeparatorExtent, &option, &bar));
}

void tst_RibbonStatusBar::removingActionsRemovesWidgets()
{
    RibbonStatusBar bar;
    QAction *text = bar.addAction(QStringLiteral("Ready"));
    QAction *separator = bar.addSeparator();
    bar.addAction(QStringLiteral("Caps"));
    bar.resize(400, 30);
    bar.show();

    bar.removeAction(separator);
    // No event loop runs between the removal and this check, so a separator merely scheduled with
    // deleteLater() would still be found.
    QVERIFY(!bar.findChild<RibbonStatusBarSeparator *>());
    bar.removeAction(text);
    QCOMPARE(bar.findChildren<RibbonStatusBarButton *>().size(), 1);
    // An action that was never added removes nothing.
    QAction stranger(QStringLiteral("x"));
    bar.removeAction(&stranger);
    QCOMPARE(bar.findChildren<RibbonStatusBarButton *>().size(), 1);
}

void tst_RibbonStatusBar::groupNumbering()
{
    RibbonStatusBarGroup group;
    QList<QAction *> actions;
    for (int i = 0; i < 5; ++i) {
        actions << new QAction(QStringLiteral("View %1").arg(i), &group);
        group.addAction(actions.last());
    }
    QCOMPARE(groupIndexes(group), QList<int>({0, 1, 2, 3, 4}));
    QCOMPARE(group.property("SwitchCount").toInt(), 5);

    group.removeAction(actions.at(2));
    // The buttons behind the removed one move down: 3 and 4 become 2 and 3, leaving no gap, and
    // SwitchCount follows.
    QCOMPARE(groupIndexes(group), QList<int>({0, 1, 2, 3}));
    QCOMPARE(group.property("SwitchCount").toInt(), 4);

    // Inserted before the second action, the button becomes second in the row.
    QAction *inserted = new QAction(QStringLiteral("Inserted"), &group);
    // The local list still holds the removed action at index 2, but index 1 is View 1 as before.
    // The row becomes View 0, Inserted, View 1, View 3, View 4.
    group.insertAction(actions.at(1), inserted);
    auto *second = qobject_cast<QToolButton *>(group.layout()->itemAt(1)->widget());
    QVERIFY(second);
    QCOMPARE(second->defaultAction(), inserted);
    QCOMPARE(group.property("SwitchCount").toInt(), 5);

    // In a group a separator action is a button like any other.
    QAction *separator = new QAction(&group);
    separator->setSeparator(true);
    group.addAction(separator);
    // Five buttons were present, and the separator action adds a sixth of the same class.
    QCOMPARE(group.findChildren<RibbonStatusBarButton *>(Qt::FindDirectChildrenOnly).size(), 6);

    group.clear();
    QCOMPARE(group.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 0);
    QCOMPARE(group.property("SwitchCount").toInt(), 0);
    QCOMPARE(group.layout()->count(), 0);
}

void tst_RibbonStatusBar::iconSize_data()
{
    QTest::addColumn<QList<int>>("sides");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("24 fits 28") << QList<int>{16, 24, 32} << QSize(24, 24);
    // An empty QSize is invalid, which iconSize() takes as the sign to expect the button's own
    // icon size.
    QTest::newRow("none smaller: unchanged") << QList<int>{32, 48} << QSize(); // filled in below
}

void tst_RibbonStatusBar::iconSize()
{
    QFETCH(QList<int>, sides);
    QFETCH(QSize, expected);
    // Declared before the button so that it is destroyed after it; setStyle() on a widget does not
    // take ownership.
    IconSizeStyle style;
    RibbonStatusBarButton button(new QAction(iconOfSizes(sides), QString(), qApp));
    button.setStyle(&style);
    button.setFixedSize(28, 28);
    if (!expected.isValid())
        expected = button.iconSize();
    // Rendering into a pixmap runs the paint code at once, so the style has its record without the
    // button being shown.
    button.grab();
    QCOMPARE(style.lastIconSize, expected);
}

void tst_RibbonStatusBar::permanentRect()
{
    RibbonStatusBar bar;
    QVERIFY(bar.childrenPermanentRect().isNull());
    bar.addAction(QStringLiteral("Ready"));
    bar.addAction(QStringLiteral("Caps"));
    bar.addPermanentAction(new QAction(QStringLiteral("100%"), &bar));
    bar.resize(500, 30);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // Gives the bar a further resize while it is visible, and the event pass after it lets the
    // layout settle before geometries are compared.
    bar.resize(520, 30);
    QCoreApplication::processEvents();

    // The row is walked from its end; widgets met before the second spacer count as permanent. This
    // Qt closes the row with a spacing, so that is the permanent area (the buttons after the stretch).
    QRect expected;
    // Uniting with a null rectangle yields the other one, so the first match sets the area. Only
    // the 100% button qualifies; Ready and Caps lie before the stretch.
    for (RibbonStatusBarButton *button : bar.findChildren<RibbonStatusBarButton *>())
        if (button->defaultAction()->text() == QLatin1String("100%"))
            expected |= button->geometry();
    QSizeGrip *grip = bar.findChild<QSizeGrip *>();
    // Whether a size grip is shown can depend on the platform and window state, so it is counted
    // only when visible.
    if (grip && grip->isVisible())
        expected |= grip->geometry();
    QCOMPARE(bar.childrenPermanentRect(), expected);

    // A row without widgets and a hidden grip report nothing.
    RibbonStatusBar empty;
    empty.setSizeGripEnabled(false);
    QAction *only = empty.addAction(QStringLiteral("x"));
    empty.resize(300, 30);
    empty.show();
    // Removing the sole action after the bar was shown leaves a row that once had a widget, a
    // different case from the new bar at the top.
    empty.removeAction(only);
    empty.resize(310, 30);
    QCoreApplication::processEvents();
    QVERIFY(empty.childrenPermanentRect().isNull());
}

QTEST_MAIN(tst_RibbonStatusBar)
#include "tst_ribbonstatusbar.moc"
