/*
 * Checks the ribbon's search box: which commands a text finds, in what order, and how the result
 * popup opens, follows typing and closes. Most tests build a SearchFixture, a window with two
 * ribbon pages of known commands, give the box the focus, then call showPopup() or send keys. The
 * popup's entries, section titles included, are compared as one list of texts. Focus matters to
 * several tests, so they first wait for the window to become active. The last test steps the width
 * animation of the compact box by hand instead of waiting for it.
 */
#include <QtCore/QVariantAnimation>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonSearchBar.h>

VORLIN_USE_NAMESPACE

namespace {

// The action gets no parent, so the caller has to see to its deletion. Without a tool tip given,
// QAction derives one from the text.
QAction *command(const QString &text, const QString &toolTip = QString())
{
    QAction *action = new QAction(text);
    if (!toolTip.isEmpty())
        action->setToolTip(toolTip);
    return action;
}

// The result list: a menu the search box makes on first use.
QMenu *popupOf(const RibbonSearchBar *search)
{
    // Null until the popup has been made, which entries() and popupShown() allow for.
    return search->findChild<QMenu *>();
}

QStringList entries(const QWidget *popup)
{
    // Separators are kept, so section titles such as "Actions" appear among the texts. No popup
    // gives an empty list, the same as an empty popup.
    QStringList texts;
    if (!popup)
        return texts;
    const QList<QAction *> actions = popup->actions();
    for (const QAction *action : actions)
        texts << action->text();
    return texts;
}

// A shown window holding a ribbon, its search box and one more field to take the focus.
struct SearchFixture
{
    QWidget window;
    RibbonBar *bar;
    RibbonSearchBar *search;
    QLineEdit *next;
    QList<QAction *> owned;

    SearchFixture()
    {
        bar = new RibbonBar(&window);
        // Built with the ribbon it searches, then moved to the window so that it can sit in a row
        // below the ribbon.
        search = new RibbonSearchBar(bar);
        search->setParent(&window);
        next = new QLineEdit(&window);
        QVBoxLayout *layout = new QVBoxLayout(&window);
        layout->addWidget(bar);
        QHBoxLayout *row = new QHBoxLayout;
        row->addWidget(search);
        row->addWidget(next);
        row->addStretch(1);
        layout->addLayout(row);

        RibbonGroup *clipboard = bar->addPage(QStringLiteral("Home"))->addGroup(QStringLiteral("Clipboard"));
        // Text and tool tip differ by the ampersand alone, so a search for "cop" meets this
        // command twice.
        add(clipboard, command(QStringLiteral("&Copy"), QStringLiteral("Copy")));
        add(clipboard, command(QStringLiteral("Paste")));
        add(clipboard, command(QStringLiteral("Paste Special")));
        // "selection" occurs in no other text or tool tip, which makes it a search by tool tip
        // alone.
        add(clipboard, command(QStringLiteral("Cut"), QStringLiteral("Remove the selection")));
        QAction *hidden = command(QStringLiteral("Copy Hidden"));
        // Its text would match "hidden" and "cop"; the property must keep it out of the results.
        hidden->setProperty("__vln_Action_Invisible", true);
        add(clipboard, hidden);
        RibbonGroup *tables = bar->addPage(QStringLiteral("Insert"))->addGroup(QStringLiteral("Tables"));
        add(tables, command(QStringLiteral("Table"), QStringLiteral("Insert a table")));
        window.resize(700, 300);
    }
    // Runs before the members are destroyed, so the actions go while the window, the ribbon and
    // the search box still exist and can drop them.
    ~SearchFixture() { qDeleteAll(owned); }

    void add(RibbonGroup *group, QAction *action)
    {
        // Recorded for the destructor, since the action has no parent to delete it.
        owned << action;
        group->addAction(action, Qt::ToolButtonTextBesideIcon);
    }

    QAction *suggest(const QString &text)
    {
        QAction *action = command(text);
        owned << action;
        search->addSuggestedAction(action);
        return action;
    }

    bool showAndFocus()
    {
        window.show();
        window.activateWindow();
        // A widget gets the keyboard focus only in an active window. On a system that never
        // activates the window this gives false, and the callers stop there.
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        search->setFocus();
        return search->hasFocus();
    }

    // Null if the box has no animation, so a caller must check it before use.
    QVariantAnimation *widthAnimation() const { return search->findChild<QVariantAnimation *>(); }
    bool popupShown() const { return popupOf(search) && popupOf(search)->isVisible(); }
};

// Title of the section that holds the help entry; it follows the results wherever help is enabled.
const QString helpSeparator = QStringLiteral("Help");

} // namespace

class tst_RibbonSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaults();
    void searchEntries_data();
    void searchEntries();
    void searchLimit_data();
    void searchLimit();
    void helpEntry();
    void noMatchWithoutHelp_data();
    void noMatchWithoutHelp();
    void suggestedActions();
    void popupPlacement();
    void typingInPopup();
    void closingKeysEmptyBox_data();
    void closingKeysEmptyBox();
    void compactClickAndEscape();
};

void tst_RibbonSearch::defaults()
{
    RibbonBar bar;
    RibbonSearchBar search(&bar);
    QCOMPARE(search.placeholderText(), QStringLiteral("Search..."));
    QVERIFY(search.isHelpEnabled());
    QCOMPARE(search.maxSearchItemCount(), 40);
    QVERIFY(!search.isCompact());
    QVERIFY(search.suggestedActions().isEmpty());
    QVERIFY(!search.icon().isNull());
    QVERIFY(search.testAttribute(Qt::WA_NoSystemBackground));
    // Compared with a plain line edit under the same style, so no pixel number has to be written
    // down.
    QCOMPARE(search.minimumSizeHint().width(), QLineEdit().minimumSizeHint().width() * 2);

    // Suggested actions are kept once, and a deleted one leaves the list.
    QAction *first = new QAction(QStringLiteral("First"));
    QAction second(QStringLiteral("Second"));
    // Adding first a second time changes neither the count nor the order. It lives on the heap so
    // that it can be deleted while still listed.
    search.addSuggestedAction(first);
    search.addSuggestedAction(&second);
    search.addSuggestedAction(first);
    QCOMPARE(search.suggestedActions(), (QList<QAction *>{first, &second}));
    delete first;
    QCOMPARE(search.suggestedActions(), QList<QAction *>{&second});
    search.removeSuggestedAction(&second);
    QVERIFY(search.suggestedActions().isEmpty());
}

void tst_RibbonSearch::searchEntries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");

    // Text and tool tip of the same action both match: it is listed once.
    QTest::newRow("ampersand and tool tip") << "cop" << QStringList{QStringLiteral("&Copy")};
    QTest::newRow("case-insensitive") << "PASTE" << QStringList{QStringLiteral("Paste"), QStringLiteral("Paste Special")};
    // The typed asterisk keeps its wildcard meaning.
    QTest::newRow("typed wildcard") << "Paste*l" << QStringList{QStringLiteral("Paste Special")};
    QTest::newRow("typed question mark") << "T?ble" << QStringList{QStringLiteral("Table")};
    QTest::newRow("tool tip only") << "selection" << QStringList{QStringLiteral("Cut")};
    // Keys in order: "Insert a table" brings Table before the "Paste" keys.
    QTest::newRow("key order") << "a" << QStringList{QStringLiteral("Table"), QStringLiteral("Paste"),
                                                      QStringLiteral("Paste Special")};
    // Nothing is found, yet the popup still opens, because the help entry is there to show.
    QTest::newRow("invisible action skipped") << "hidden" << QStringList{};
}

void tst_RibbonSearch::searchEntries()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    SearchFixture fixture;
    QVERIFY(fixture.showAndFocus());
    fixture.search->showPopup(text);
    QVERIFY(fixture.popupShown());
    // The order is fixed: the "Actions" title, the results, the help title, then the help entry
    // quoting the text exactly as typed.
    const QStringList expected = QStringList{QStringLiteral("Actions")} + found
        + QStringList{helpSeparator, QStringLiteral("Get help with \"%1\"").arg(text)};
    QCOMPARE(entries(popupOf(fixture.search)), expected);
}

void tst_RibbonSearch::searchLimit_data()
{
    QTest::addColumn<int>("limit");
    // Each row searches 60 matching commands. A limit of -1 lists them all, and 40 is also the
    // default that defaults() checks.
    QTest::addColumn<int>("expected");
    QTest::newRow("default 40") << 40 << 40;
    QTest::newRow("no limit") << -1 << 60;
    QTest::newRow("five") << 5 << 5;
}

void tst_RibbonSearch::searchLimit()
{
    QFETCH(int, limit);
    QFETCH(int, expected);
    RibbonBar bar;
    RibbonGroup *group = bar.addPage(QStringLiteral("Many"))->addGroup(QStringLiteral("Items"));
    // Added in reverse, so that the key order and the adding order differ.
    for (int i = 59; i >= 0; --i)
        group->addAction(new QAction(QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')), group),
                         Qt::ToolButtonTextOnly);
    RibbonSearchBar search(&bar);
    search.setMaxSearchItemCount(limit);
    // Without help the popup holds the title and the results alone, so its length shows the limit
    // directly.
    search.setHelpEnabled(false);
    search.showPopup(QStringLiteral("item"));
    QStringList want{QStringLiteral("Actions")};
    // Numbers are padded to two digits so that text order equals number order; unpadded, "Item 10"
    // would sort before "Item 2". A limit of 5 must therefore give "Item 00" to "Item 04",
    // although these were added last.
    for (int i = 0; i < expected; ++i)
        want << QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0'));
    QCOMPARE(entries(popupOf(&search)), want);
    search.closePopup();
}

void tst_RibbonSearch::helpEntry()
{
    SearchFixture fixture;
    QVERIFY(fixture.showAndFocus());
    QSignalSpy help(fixture.search, &RibbonSearchBar::showHelp);
    fixture.search->showPopup(QStringLiteral("zebra"));
    QVERIFY(fixture.popupShown());
    // No command matches, so the help entry is what keeps the popup open.
    QCOMPARE(entries(popupOf(fixture.search)),
             (QStringList{QStringLiteral("Actions"), helpSeparator, QStringLiteral("Get help with \"zebra\"")}));

    // A longer text keeps the help entries at the end and brings new results in before them.
    fixture.search->showPopup(QStringLiteral("c"));
    // The match is not tied to the start of a word: "Paste Special" is found by the c inside it.
    QCOMPARE(entries(popupOf(fixture.search)),
             (QStringList{QStringLiteral("Actions"), QStringLiteral("&Copy"), QStringLiteral("Cut"),
                          QStringLiteral("Paste Special"), helpSeparator, QStringLiteral("Get help with \"c\"")}));
    // The help entry comes last. Triggering it must emit showHelp with the text of the present
    // search, here "c".
    popupOf(fixture.search)->actions().last()->trigger();
    QCOMPARE(help.size(), 1);
    QCOMPARE(help.at(0).at(0).toString(), QStringLiteral("c"));

    // Without a help text the help slot says nothing.
    fixture.search->closePopup();
    fixture.search->setHelpEnabled(false);
    fixture.search->showPopup(QStringLiteral("cut"));
    // Called directly, as no entry leads here once help is off. The count stays at 1, so no signal
    // was sent.
    fixture.search->helpClicked();
    QCOMPARE(help.size(), 1);
    QCOMPARE(entries(popupOf(fixture.search)), (QStringList{QStringLiteral("Actions"), QStringLiteral("Cut")}));
}

void tst_RibbonSearch::noMatchWithoutHelp_data()
{
    QTest::addColumn<bool>("withSuggestions");
    QTest::addColumn<bool>("shown");
    QTest::newRow("no suggestions: hidden") << false << false;
    QTest::newRow("suggestions: kept shown") << true << true;
}

void tst_RibbonSearch::noMatchWithoutHelp()
{
    QFETCH(bool, withSuggestions);
    QFETCH(bool, shown);
    SearchFixture fixture;
    QVERIFY(fixture.showAndFocus());
    fixture.search->setHelpEnabled(false);
    if (withSuggestions)
        fixture.suggest(QStringLiteral("Open"));
    // Opens the popup with a match first, so the next search has to close or keep an open popup
    // rather than just not open one.
    fixture.search->showPopup(QStringLiteral("cut"));
    QVERIFY(fixture.popupShown());
    fixture.search->showPopup(QStringLiteral("zebra"));
    QCOMPARE(fixture.popupShown(), shown);
    // The suggestion keeps the popup open but is not listed itself, because a typed text replaces
    // the suggestions. The title is left alone.
    if (shown)
        QCOMPARE(entries(popupOf(fixture.search)), QStringList{QStringLiteral("Actions")});
}

void tst_RibbonSearch::suggestedActions()
{
    SearchFixture fixture;
    QVERIFY(fixture.showAndFocus());
    // With an empty text and no suggestions there is nothing to list, and not even the help entry
    // opens the popup.
    fixture.search->showPopup(QString());
    QVERIFY(!fixture.popupShown());

    fixture.suggest(QStringLiteral("Open"));
    fixture.suggest(QStringLiteral("Save"));
    fixture.search->showPopup(QString());
    QVERIFY(fixture.popupShown());
    // Suggestions have a title of their own below "Actions" and keep the order they were added in.
    const QStringList suggestions{QStringLiteral("Actions"), QStringLiteral("Suggested Actions"), QStringLiteral("Open"),
                                  QStringLiteral("Save")};
    QCOMPARE(entries(popupOf(fixture.search)), suggestions);

    // A text replaces the suggestions by results, an empty text brings them back.
    fixture.search->showPopup(QStringLiteral("cut"));
    QCOMPARE(entries(popupOf(fixture.search)),
             (QStringList{QStringLiteral("Actions"), QStringLiteral("Cut"), helpSeparator,
                          QStringLiteral("Get help with \"cut\"")}));
    fixture.search->showPopup(QString());
    QCOMPARE(entries(popupOf(fixture.search)), suggestions);
}

void tst_RibbonSearch::popupPlacement()
{
    SearchFixture fixture;
    QVERIFY(fixture.showAndFocus());
    fixture.search->showPopup(QStringLiteral("paste"));
    QWidget *popup = popupOf(fixture.search);
    QVERIFY(popup->isVisible());
    // The popup is a window of its own, so its position is in screen coordinates and the box has
    // to be mapped to them.
    const QPoint origin = fixture.search->mapToGlobal(QPoint(0, 0));
    QCOMPARE(popup->x(), origin.x());
    // The popup's top edge meets the bottom edge of the box, and its left edge lines up with it.
    QCOMPARE(popup->y(), origin.y() + fixture.search->height());
    QVERIFY(popup->width() >= fixture.search->width());
    // The width of the box is a lower limit; long entries may make the popup wider.
    QCOMPARE(popup->minimumWidth(), fixture.search->width());
    QVERIFY(popup->geometry().bottom() <= fixture.search->screen()->geometry().bottom());
    // The popup must not take the focus, or typing would no longer reach the box.
    QVERIFY(fixture.search->hasFocus());
}

void tst_RibbonSearch::typingInPopup()
{
    SearchFixture fixture;
    QVERIFY(fixture.showAndFocus());
    QTest::keyClicks(fixture.search, QStringLiteral("pa"));
    // Unlike a direct showPopup(), typing may open the popup a little later, so the event loop
    // gets time to run.
    QTRY_VERIFY(fixture.popupShown());
    QWidget *popup = popupOf(fixture.search);
    // Keys reaching the open popup go on in the box and narrow the list.
    QTest::keyClicks(popup, QStringLiteral("ste s"));
    QCOMPARE(fixture.search->text(), QStringLiteral("paste s"));
    QVERIFY(popup->isVisible());
    QCOMPARE(entries(popup), (QStringList{QStringLiteral("Actions"), QStringLiteral("Paste Special"), helpSeparator,
                                          QStringLiteral("Get help with \"paste s\"")}));
    // Up and Down are swallowed: the box keeps its text and the popup stays.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Up);
    QVERIFY(popup->isVisible());
    QCOMPARE(fixture.search->text(), QStringLiteral("paste s"));
}

void tst_RibbonSearch::closingKeysEmptyBox_data()
{
    // Stored as int, which QtTest handles without registering a type, and cast back to Qt::Key in
    // the test.
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void tst_RibbonSearch::closingKeysEmptyBox()
{
    QFETCH(int, key);
    SearchFixture fixture;
    QVERIFY(fixture.showAndFocus());
    QTest::keyClicks(fixture.search, QStringLiteral("cut"));
    QTRY_VERIFY(fixture.popupShown());
    // The key goes to the popup, where the user's keys arrive while it is open. Closing it this
    // way also discards the typed text.
    QTest::keyClick(popupOf(fixture.search), Qt::Key(key));
    QVERIFY(!fixture.popupShown());
    QCOMPARE(fixture.search->text(), QString());
}

void tst_RibbonSearch::compactClickAndEscape()
{
    SearchFixture fixture;
    fixture.suggest(QStringLiteral("Open"));
    QVERIFY(fixture.showAndFocus());
    // showAndFocus() left the focus in the search box. It has to be elsewhere, so that the box
    // collapses and the click below is what brings the focus in.
    fixture.next->setFocus();
    QVERIFY(fixture.next->hasFocus());

    fixture.search->setCompact(true);
    const int h = fixture.search->sizeHint().height();
    // With h = 21 the collapsed width is int(31.5) = 31, the expanded one 7 * 21 = 147 and the
    // normal one 20 * 21 = 420.
    QCOMPARE(fixture.search->maximumWidth(), int(1.5 * h));
    // Collapsed, the box has no room for typing; it accepts text again once it is fully open.
    QVERIFY(fixture.search->isReadOnly());
    // The box takes the width it can get, so its maximum width is what limits it, and that is the
    // value the animation changes.
    QCOMPARE(fixture.search->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(fixture.search->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    // A click into the collapsed box widens it over 250 ms; the suggestions wait for the end.
    QTest::mouseClick(fixture.search, Qt::LeftButton, {}, QPoint(4, 4));
    QVariantAnimation *animation = fixture.widthAnimation();
    QVERIFY(animation);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    QCOMPARE(animation->duration(), 250);
    QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutExpo);
    // The animated value is a rectangle, of which the test reads the width.
    QCOMPARE(animation->startValue().toRect().width(), int(1.5 * h));
    QCOMPARE(animation->endValue().toRect().width(), 7 * h);
    // Gives a popup that did not wait for the animation the chance to open, which would fail the
    // next check.
    QCoreApplication::processEvents();
    QVERIFY(!fixture.popupShown());
    // Halfway in time, moved there by hand. OutExpo has covered about 97 % of the way by then, so
    // with h = 21 the width is near 143, still below 147.
    animation->setCurrentTime(125);
    QVERIFY(fixture.search->maximumWidth() > int(1.5 * h));
    QVERIFY(fixture.search->maximumWidth() < 7 * h);
    // Reaching the full duration ends the animation, and its end makes the box writable and lets
    // the suggestions open.
    animation->setCurrentTime(250);
    QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
    QCOMPARE(fixture.search->maximumWidth(), 7 * h);
    QVERIFY(!fixture.search->isReadOnly());
    QTRY_VERIFY(fixture.popupShown());
    QCOMPARE(entries(popupOf(fixture.search)),
             (QStringList{QStringLiteral("Actions"), QStringLiteral("Suggested Actions"), QStringLiteral("Open")}));

    // Escape first closes only the popup, then moves the focus on and the box collapses.
    QTest::keyClick(popupOf(fixture.search), Qt::Key_Escape);
    QVERIFY(!fixture.popupShown());
    QVERIFY(fixture.search->hasFocus());
    // This one goes to the box itself, as the popup is closed. Losing the focus to the next field
    // starts the collapse.
    QTest::keyClick(fixture.search, Qt::Key_Escape);
    QTRY_VERIFY(fixture.next->hasFocus());
    // The object found earlier serves the way back too, now with the InExpo curve.
    QCOMPARE(animation->easingCurve().type(), QEasingCurve::InExpo);
    animation->setCurrentTime(250);
    QCOMPARE(fixture.search->maximumWidth(), int(1.5 * h));
    QVERIFY(fixture.search->isReadOnly());

    // Back to normal: twenty times the height, at once.
    fixture.search->setCompact(false);
    // No animation step is needed before this check; the maximum width must already have its new
    // value when setCompact() returns.
    QCOMPARE(fixture.search->maximumWidth(), 20 * h);
    QVERIFY(!fixture.search->isReadOnly());
}

QTEST_MAIN(tst_RibbonSearch)
#include "tst_ribbonsearch.moc"
