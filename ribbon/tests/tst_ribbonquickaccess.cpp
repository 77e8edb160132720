/*
 * Checks how a tool bar and its ActionGroupCustomization keep a list of registered commands, of
 * which some are hidden, in step with the bar and with a customize menu. The first half uses a
 * small tool bar that forwards its action events to the group, the second half the real
 * RibbonQuickAccessBar with its customize button. Adding an action to the bar registers it; hiding
 * takes it off the bar but leaves it registered, so it can return to its place. The menu is filled
 * on aboutToShow and emptied on aboutToHide, and the tests emit these signals by hand instead of
 * opening it. Expected states are written as short strings such as "A|C".
 */
#include <QtGui/QActionEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <VorlinRibbon/ActionGroupCustomization.h>
#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonQuickAccessBar.h>

VORLIN_USE_NAMESPACE

namespace {

// Fusion with one answer replaced: whether menus show section titles. This makes the content of
// the customize menu independent of the platform's style.
class SectionStyle : public QProxyStyle
{
public:
    explicit SectionStyle(int sections) : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), m_sections(sections) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        if (hint == SH_Menu_SupportsSections)
            return m_sections;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    int m_sections;
};

// A plain tool bar that hands its action events to a group, as the quick access bar does.
class GroupToolBar : public QToolBar
{
public:
    GroupToolBar()
    {
        // No menu sections unless a test asks for them, so the menu holds only command entries.
        static SectionStyle plain(0);
        // QWidget::setStyle() does not take ownership, so the style has to outlive each bar; a
        // static one shared by all of them does.
        setStyle(&plain);
        // Must exist before the first action is added, because actionEvent() uses it without a
        // check.
        group = new ActionGroupCustomization(this);
    }
    ActionGroupCustomization *group;

protected:
    void actionEvent(QActionEvent *event) override
    {
        // The tool bar handles the event first, so the group is told about a change the bar has
        // already taken in.
        QToolBar::actionEvent(event);
        if (event->type() == QEvent::ActionAdded)
            group->actionAdded(event->action());
        else if (event->type() == QEvent::ActionRemoved)
            group->actionRemoved(event->action());
    }
};

// The tool bar's shown actions as text: commands by their text, separators as "|".
QString shown(QWidget *bar, QAction *skip = nullptr)
{
    // Reads what the bar really holds, so hidden commands are missing here. skip leaves out one
    // action, such as the customize button.
    QString text;
    for (QAction *action : bar->actions()) {
        if (action == skip)
            continue;
        text += action->isSeparator() ? QStringLiteral("|") : action->text();
    }
    return text;
}

// The registered list as text, separators as "|".
QString registered(const ActionGroupCustomization *group)
{
    // Unlike shown(), this includes hidden commands. A separator is a null entry in the group's
    // list.
    QString text;
    for (QAction *action : group->actionList())
        text += action ? action->text() : QStringLiteral("|");
    return text;
}

// Makes one action per character, owned by parent, and a null entry for "|". So "A|B" gives A,
// null, B, the form that setActions() takes.
QList<QAction *> commands(QObject *parent, const QString &names)
{
    QList<QAction *> list;
    for (QChar c : names)
        list.append(c == QLatin1Char('|') ? nullptr : new QAction(QString(c), parent));
    return list;
}

// Finds the entry by the command it stands for. The cast skips entries of another kind, such as a
// section title. It sees the menu as it is now, so aboutToShow must have been emitted first; the
// result is null for a command without an entry.
ActionGroupCustomization::MenuAction *menuEntry(ActionGroupCustomization *group, QAction *action)
{
    const QList<QAction *> entries = group->customizeMenu()->actions();
    for (QAction *entry : entries) {
        auto *menuAction = dynamic_cast<ActionGroupCustomization::MenuAction *>(entry);
        if (menuAction && menuAction->action() == action)
            return menuAction;
    }
    return nullptr;
}

} // namespace

class tst_RibbonQuickAccess : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void menuUncheckHidesAndCheckRestoresPlace();
    void separators_data();
    void separators();
    void setActionsKeepsStateWithoutHiddenList();
    void removalFromOutsideUnregisters();
    void destroyedHiddenActionUnregisters();
    void menuSectionFollowsStyle_data();
    void menuSectionFollowsStyle();
    void foreignSenderIsIgnored();
    void removeAllKeepsApplicationSeparators();

    // From here on the tests use the real RibbonQuickAccessBar and RibbonBar instead of
    // GroupToolBar.
    void visibleCount_data();
    void visibleCount();
    void customizeButtonStaysLast();
    void hiddenActionReturnsToItsPlace();
    void customizeButtonIsHalfWidth();
    void customizeMenuIsRelayed();
    void ribbonBarOwnsNamedBar();
};

void tst_RibbonQuickAccess::menuUncheckHidesAndCheckRestoresPlace()
{
    GroupToolBar bar;
    const QList<QAction *> list = commands(&bar, QStringLiteral("ABC"));
    bar.addActions(list);
    QCOMPARE(registered(bar.group), QStringLiteral("ABC"));

    QMenu *menu = bar.group->customizeMenu();
    // Fills the menu without opening it, which would need a window and user input.
    emit menu->aboutToShow();
    QCOMPARE(menu->actions().size(), 3);
    ActionGroupCustomization::MenuAction *entryB = menuEntry(bar.group, list.at(1));
    QVERIFY(entryB);
    QVERIFY(entryB->isChecked());

    // Triggering flips the check mark. B leaves the bar but stays in the registered list, which is
    // what keeps its place between A and C.
    entryB->trigger(); // unchecks
    QCOMPARE(shown(&bar), QStringLiteral("AC"));
    QCOMPARE(registered(bar.group), QStringLiteral("ABC"));
    QVERIFY(!bar.group->isActionVisible(list.at(1)));

    // Hiding empties the menu, so entryB must not be used after this; the entry is looked up anew
    // after each filling.
    emit menu->aboutToHide();
    QVERIFY(menu->actions().isEmpty());
    emit menu->aboutToShow();
    QVERIFY(!menuEntry(bar.group, list.at(1))->isChecked());

    menuEntry(bar.group, list.at(1))->trigger(); // checks again
    QCOMPARE(shown(&bar), QStringLiteral("ABC"));
}

void tst_RibbonQuickAccess::separators_data()
{
    // list holds the registered commands, hidden those to hide, and expected what the bar shows.
    // Hiding must leave no separator at either end and no two side by side.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all shown") << "A|B|C" << "" << "A|B|C";
    // Without B, both separators would stand between A and C; one remains.
    QTest::newRow("commands between separators hidden") << "A|B|C" << "B" << "A|C";
    QTest::newRow("first command hidden") << "A|B|C" << "A" << "B|C";
    QTest::newRow("last command hidden") << "A|B|C" << "C" << "A|B";
    QTest::newRow("leading separator") << "|AB" << "" << "AB";
    QTest::newRow("trailing separator") << "AB|" << "" << "AB";
    QTest::newRow("double separator") << "A||B" << "" << "A|B";
    // Without A and C, B would have a separator on each side with nothing beyond it, so both go.
    QTest::newRow("only the middle shown") << "A|B|C" << "AC" << "B";
}

void tst_RibbonQuickAccess::separators()
{
    QFETCH(QString, list);
    QFETCH(QString, hidden);
    QFETCH(QString, expected);

    GroupToolBar bar;
    const QList<QAction *> actions = commands(&bar, list);
    QList<QAction *> hide;
    for (QAction *action : actions) {
        if (action && hidden.contains(action->text()))
            hide.append(action);
    }
    // Hidden through setActions ...
    bar.group->setActions(actions, hide.isEmpty() ? QList<QAction *>() : hide);
    QCOMPARE(shown(&bar), expected);
    QCOMPARE(registered(bar.group), list);

    // ... and the same state reached by the menu, one command at a time, from all shown.
    GroupToolBar other;
    const QList<QAction *> fresh = commands(&other, list);
    other.group->setActions(fresh, {});
    // The menu is filled once and stays filled while the entries are triggered in turn. The
    // separators are worked out again after each step, and the last state must equal the one
    // setActions() reached in a single call.
    emit other.group->customizeMenu()->aboutToShow();
    for (QAction *action : fresh) {
        if (action && hidden.contains(action->text()))
            menuEntry(other.group, action)->trigger();
    }
    QCOMPARE(shown(&other), expected);
}

void tst_RibbonQuickAccess::setActionsKeepsStateWithoutHiddenList()
{
    GroupToolBar bar;
    const QList<QAction *> list = commands(&bar, QStringLiteral("ABC"));
    bar.addAction(list.at(0));
    bar.addAction(list.at(1));
    // Hidden but still registered, so the group has a state for B to carry over into the next
    // setActions().
    bar.group->setActionVisible(list.at(1), false);
    QCOMPARE(shown(&bar), QStringLiteral("A"));

    // B keeps its hidden state, the new C is shown.
    bar.group->setActions(list, {});
    QCOMPARE(shown(&bar), QStringLiteral("AC"));
    QCOMPARE(registered(bar.group), QStringLiteral("ABC"));

    // A hidden list replaces the present state.
    bar.group->setActions(list, {list.at(0)});
    QCOMPARE(shown(&bar), QStringLiteral("BC"));
}

void tst_RibbonQuickAccess::removalFromOutsideUnregisters()
{
    GroupToolBar bar;
    const QList<QAction *> list = commands(&bar, QStringLiteral("ABC"));
    bar.addActions(list);
    // Both removals reach the group through the same ActionRemoved event. It has to tell them
    // apart: B, which it hid itself, stays registered, while A is dropped from the list and the
    // menu.
    bar.group->setActionVisible(list.at(1), false); // the group's own removal
    bar.removeAction(list.at(0));                   // the application's
    QCOMPARE(registered(bar.group), QStringLiteral("BC"));
    emit bar.group->customizeMenu()->aboutToShow();
    QVERIFY(!menuEntry(bar.group, list.at(0)));
    QVERIFY(menuEntry(bar.group, list.at(1)));

    // The menu keeps the text an action had when it was registered.
    list.at(2)->setText(QStringLiteral("Z"));
    QCOMPARE(menuEntry(bar.group, list.at(2))->text(), QStringLiteral("C"));
}

void tst_RibbonQuickAccess::destroyedHiddenActionUnregisters()
{
    GroupToolBar bar;
    const QList<QAction *> list = commands(&bar, QStringLiteral("AB"));
    bar.addActions(list);
    bar.group->setActionVisible(list.at(0), false);
    // A is off the bar by now, so the bar sends no ActionRemoved event for its deletion. The group
    // has to learn of it from the action itself, or its list would keep a dangling pointer.
    delete list.at(0);
    QCOMPARE(registered(bar.group), QStringLiteral("B"));
    emit bar.group->customizeMenu()->aboutToShow();
    QCOMPARE(bar.group->customizeMenu()->actions().size(), 1);
    // Feeding the group its own list back would touch the deleted action if it were still
    // registered.
    bar.group->setActions(bar.group->actionList(), {});
    QCOMPARE(shown(&bar), QStringLiteral("B"));
}

void tst_RibbonQuickAccess::menuSectionFollowsStyle_data()
{
    QTest::addColumn<int>("sections");
    QTest::newRow("sections") << 1;
    QTest::newRow("no sections") << 0;
}

void tst_RibbonQuickAccess::menuSectionFollowsStyle()
{
    QFETCH(int, sections);
    // Declared before the bar so that it is destroyed after it; the bar does not own the style.
    SectionStyle style(sections);
    GroupToolBar bar;
    bar.setStyle(&style);
    bar.addAction(QStringLiteral("A"));
    bar.addSeparator();
    bar.addAction(QStringLiteral("B"));

    QMenu *received = nullptr;
    // The signal lets an application add to the menu before it opens. It must carry the very menu
    // the group hands out.
    connect(bar.group, &ActionGroupCustomization::showCustomizeMenu, this, [&](QMenu *menu) { received = menu; });
    emit bar.group->customizeMenu()->aboutToShow();
    QCOMPARE(received, bar.group->customizeMenu());

    QList<QAction *> entries = received->actions();
    if (sections) {
        QVERIFY(entries.first()->isSeparator());
        // A section is a separator with a text. QMenu hides separators at the top while they are
        // collapsible, so that setting must be off for the title to be seen.
        QCOMPARE(entries.first()->text(), QStringLiteral("Customize Quick Access Toolbar"));
        QVERIFY(!received->separatorsCollapsible());
        entries.removeFirst();
    }
    // Separators have no menu entry.
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0)->text(), QStringLiteral("A"));
    QCOMPARE(entries.at(1)->text(), QStringLiteral("B"));
}

void tst_RibbonQuickAccess::foreignSenderIsIgnored()
{
    GroupToolBar bar;
    bar.addActions(commands(&bar, QStringLiteral("AB")));
    QAction stranger(QStringLiteral("stranger"));
    stranger.setCheckable(true);
    // Connects an action that is no menu entry to the slot that serves the entries.
    connect(&stranger, &QAction::triggered, bar.group, &ActionGroupCustomization::actionTriggered);
    stranger.trigger();
    stranger.trigger(); // unchecked: would hide the command if taken as a menu entry
    QCOMPARE(shown(&bar), QStringLiteral("AB"));
    QVERIFY(!bar.actions().contains(&stranger));
    // Called with no signal behind it, the slot has no sender at all and must cope with that too.
    QMetaObject::invokeMethod(bar.group, "actionTriggered");
    QCOMPARE(shown(&bar), QStringLiteral("AB"));
}

void tst_RibbonQuickAccess::removeAllKeepsApplicationSeparators()
{
    GroupToolBar bar;
    bar.addAction(QStringLiteral("A"));
    // A QPointer turns null when its object is deleted, which is how the test tells a separator
    // that was deleted from one that was merely taken off the bar.
    QPointer<QAction> applicationSeparator = bar.addSeparator();
    bar.addAction(QStringLiteral("B"));
    QCOMPARE(registered(bar.group), QStringLiteral("A|B"));

    // Rebuild the list: the null entry becomes a separator of the group's own.
    QList<QAction *> list = bar.group->actionList();
    list.insert(1, nullptr);
    list.removeAt(2);
    // The null at index 1 asks for a separator, and the group makes a new one for it. The
    // application's separator leaves the bar but is not deleted, since the group did not create
    // it.
    bar.group->setActions(list, {});
    QVERIFY2(applicationSeparator, "the application's separator must survive");
    QCOMPARE(shown(&bar), QStringLiteral("A|B"));
    QPointer<QAction> ownSeparator = bar.actions().at(1);
    QVERIFY(ownSeparator != applicationSeparator);

    bar.group->removeAllActions();
    // Gone at once, without a turn of the event loop: the group deletes the separator it made,
    // while the application's lives on off the bar.
    QVERIFY(!ownSeparator);
    QVERIFY(applicationSeparator);
    QVERIFY(bar.actions().isEmpty());
    QVERIFY(bar.group->actionList().isEmpty());
}

void tst_RibbonQuickAccess::visibleCount_data()
{
    // The customize button does not count, so a bar with nothing else gives 0. Five added commands
    // give 1, like a single one, on a bar that is never shown or resized here.
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("expected");
    QTest::newRow("only the button") << 0 << 0;
    QTest::newRow("one more") << 1 << 1;
    QTest::newRow("five more") << 5 << 1;
}

void tst_RibbonQuickAccess::visibleCount()
{
    QFETCH(int, added);
    QFETCH(int, expected);
    RibbonQuickAccessBar bar;
    for (int i = 0; i < added; ++i)
        bar.addAction(QString::number(i));
    QCOMPARE(bar.visibleCount(), expected);
}

void tst_RibbonQuickAccess::customizeButtonStaysLast()
{
    RibbonQuickAccessBar bar;
    QAction *customize = bar.actionCustomizeButton();
    QVERIFY(customize);
    // The same property makes the ribbon's search box skip an action in its results.
    QCOMPARE(customize->property("__vln_Action_Invisible").toBool(), true);
    QCOMPARE(customize->toolTip(), QStringLiteral("Customize Quick Access Toolbar..."));
    QCOMPARE(bar.actions(), QList<QAction *>() << customize);

    QAction *a = bar.addAction(QStringLiteral("A"));
    QAction *b = bar.addAction(QStringLiteral("B"));
    // Plain addAction() appends, yet the customize button has to stay at the end, so each added
    // action must be put in front of it.
    QCOMPARE(bar.actions(), QList<QAction *>() << a << b << customize);

    auto *group = bar.findChild<ActionGroupCustomization *>();
    QVERIFY(group);
    // The customize action is never registered.
    QCOMPARE(group->actionList(), QList<QAction *>() << a << b);
    // The tool bar makes a widget for the action; this is the button the user clicks, and it opens
    // the group's menu directly.
    auto *button = qobject_cast<QToolButton *>(bar.widgetForAction(customize));
    QVERIFY(button);
    QCOMPARE(button->objectName(), QStringLiteral("VlnRibbonQuickAccessButton"));
    QCOMPARE(button->menu(), group->customizeMenu());
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
}

void tst_RibbonQuickAccess::hiddenActionReturnsToItsPlace()
{
    RibbonQuickAccessBar bar;
    QAction *a = bar.addAction(QStringLiteral("A"));
    QAction *b = bar.addAction(QStringLiteral("B"));
    QAction *c = bar.addAction(QStringLiteral("C"));
    bar.setActionVisible(b, false);
    QVERIFY(!bar.isActionVisible(b));
    // The customize button is skipped, as it is part of actions() and would add its own text.
    QCOMPARE(shown(&bar, bar.actionCustomizeButton()), QStringLiteral("AC"));
    bar.setActionVisible(b, true);
    QVERIFY(bar.isActionVisible(b));
    // B returns between A and C rather than at the end, because its place comes from the
    // registered order.
    QCOMPARE(bar.actions(), QList<QAction *>() << a << b << c << bar.actionCustomizeButton());

    // Shown again when the last one: still before the customize button.
    bar.setActionVisible(c, false);
    bar.setActionVisible(c, true);
    QCOMPARE(bar.actions(), QList<QAction *>() << a << b << c << bar.actionCustomizeButton());
}

void tst_RibbonQuickAccess::customizeButtonIsHalfWidth()
{
    RibbonQuickAccessBar bar;
    bar.addAction(QStringLiteral("A"));
    auto *button = qobject_cast<QToolButton *>(bar.widgetForAction(bar.actionCustomizeButton()));
    QVERIFY(button);
    // A plain button given the same menu, icon size, style and auto-raise, so that the two size
    // hints can differ through the halving and nothing else.
    QToolButton ordinary(&bar);
    ordinary.setPopupMode(QToolButton::InstantPopup);
    ordinary.setMenu(button->menu());
    ordinary.setIconSize(button->iconSize());
    ordinary.setToolButtonStyle(button->toolButtonStyle());
    ordinary.setAutoRaise(button->autoRaise());
    // Integer division: an ordinary width of 25 would give 12.
    QCOMPARE(button->sizeHint().width(), ordinary.sizeHint().width() / 2);
    QCOMPARE(button->sizeHint().height(), ordinary.sizeHint().height());
}

void tst_RibbonQuickAccess::customizeMenuIsRelayed()
{
    RibbonQuickAccessBar bar;
    bar.addAction(QStringLiteral("A"));
    QSignalSpy spy(&bar, &RibbonQuickAccessBar::showCustomizeMenu);
    auto *group = bar.findChild<ActionGroupCustomization *>();
    // The signal starts at the group's menu, passes through the group and must leave the bar once,
    // still carrying that menu.
    emit group->customizeMenu()->aboutToShow();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QMenu *>(), group->customizeMenu());
}

void tst_RibbonQuickAccess::ribbonBarOwnsNamedBar()
{
    RibbonBar ribbon;
    // The ribbon creates this bar itself and remains its owner; the test just watches it.
    QPointer<RibbonQuickAccessBar> bar = ribbon.quickAccessBar();
    QVERIFY(bar);
    QCOMPARE(bar->objectName(), QStringLiteral("vln_Ribbon_Quick_Access_Bar"));
    QAction *a = bar->addAction(QStringLiteral("A"));
    QCOMPARE(bar->actions().last(), bar->actionCustomizeButton());
    // Deleting an action also takes it off the bar, leaving the customize button alone.
    delete a;
    QCOMPARE(bar->actions(), QList<QAction *>() << bar->actionCustomizeButton());
}

QTEST_MAIN(tst_RibbonQuickAccess)
#include "tst_ribbonquickaccess.moc"
