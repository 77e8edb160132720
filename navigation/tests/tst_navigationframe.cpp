/*
 * Checks how a frame moves between pages: what its history holds, which signals come when, who
 * owns the pages, and where page and picture stand during a transition. A request passes
 * aboutToBeNavigated, where a receiver can cancel it, then navigated, and only then changes the
 * history. Animated cases set the time of the animation by hand and compare exact positions, so
 * they do not depend on the clock. Pages is declared before the frame in these tests, so the frame
 * is destroyed first and gives its pages back before they are deleted. The last cases cover the
 * tabbed frame, whose tabs and history must follow each other.
 */
#include "NavigationTestSupport.h"

using namespace NavigationTest;

// Each test builds its own frame, so no history is carried from one to the next, and the order of
// the slots does not matter.
class tst_NavigationFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void history_data();
    void history();
    void historySizeBelowOneKeepsOneEntry_data();
    void historySizeBelowOneKeepsOneEntry();
    void reuseOfFirstEntry();
    void viewItemGivesTitleAndTransition();
    void refusals_data();
    void refusals();
    void navigatedBeforeHistoryChanges();
    void removeAndDestroyPages();
    void destroyedPageIsNeverCast();
    void emptyFrame();
    void slideSideGeometries_data();
    void slideSideGeometries();
    void slideUpGeometryAndOpacity();
    void slideFollowsResize();
    void destructionLeavesPagesAlive();
    void edgeFrameTabs();
    void edgeFrameAddAndExpandButtons();
    void edgeFrameCloseTabs();
    void edgeFrameDestroyedPage();
};

// Steps: a letter navigates to that page, "<" is back, ">" is forward.
void tst_NavigationFrame::history_data()
{
    // The columns hold the history limit, the steps to play, the history in the notation of
    // historyOf(), and whether each direction is open at the end.
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("canBack");
    QTest::addColumn<bool>("canForward");
    QTest::newRow("six pages keep the last five") << 5 << "abcdef" << "b c d e [f]" << true << false;
    // The limit of 5 has already dropped "a", so four steps back from "f" end at "b", now the
    // first entry.
    QTest::newRow("back four times reaches the second page") << 5 << "abcdef<<<<" << "[b] c d e f" << false << true;
    QTest::newRow("back at the first entry does nothing") << 5 << "abcdef<<<<<<" << "[b] c d e f" << false << true;
    // Two steps back from "a b c [d]" give "a [b] c d". Visiting "e" cuts "c" and "d" and appends
    // itself.
    QTest::newRow("new page drops the forward entries") << 5 << "abcd<<e" << "a b [e]" << true << false;
    QTest::newRow("forward after back") << 5 << "abc<<>" << "a [b] c" << true << true;
    QTest::newRow("forward at the last entry does nothing") << 5 << "abc>" << "a b [c]" << true << false;
    // The shown page is refused as a target, so there is no second entry; in the next row "a" is
    // no longer shown and gets one.
    QTest::newRow("same page again adds nothing") << 5 << "abb" << "a [b]" << true << false;
    QTest::newRow("a page visited twice has two entries") << 5 << "aba" << "a b [a]" << true << false;
    QTest::newRow("size two") << 2 << "abcd" << "c [d]" << true << false;
    // With one entry each visit replaces the last, so neither direction is ever open.
    QTest::newRow("size one") << 1 << "abc" << "[c]" << false << false;
}

void tst_NavigationFrame::history()
{
    QFETCH(int, size);
    QFETCH(QString, steps);
    Pages pages;
    NavigationFrame frame;
    frame.resize(400, 300);
    frame.setHistorySize(size);
    // One widget per letter: a repeated letter must reach the same page, or "aba" would make three
    // pages instead of visiting one twice.
    QHash<QChar, QWidget *> byName;
    for (const QChar step : steps) {
        if (step == QLatin1Char('<')) {
            frame.back();
        } else if (step == QLatin1Char('>')) {
            frame.forward();
        } else {
            if (!byName.contains(step))
                byName.insert(step, pages.make(QString(step)));
            // Without a transition the page has its final geometry on return, which the checks
            // after the loop need.
            frame.navigateTo(byName.value(step), QString(step), QIcon(), NoTransition);
        }
    }
    QTEST(historyOf(&frame), "expected");
    QTEST(frame.canBack(), "canBack");
    QTEST(frame.canForward(), "canForward");
    // The shown page is the current entry's, visible and filling the frame.
    QWidget *shown = frame.page();
    QVERIFY(shown);
    // The frame itself is not shown, so isVisible() would be false; isVisibleTo() asks whether the
    // page would appear along with the frame.
    QVERIFY(shown->isVisibleTo(&frame));
    QCOMPARE(shown->geometry(), QRect(0, 0, 400, 300));
    QCOMPARE(shown->parentWidget(), &frame);
    QCOMPARE(frame.title(), shown->objectName());
}

void tst_NavigationFrame::historySizeBelowOneKeepsOneEntry_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -3;
    // The smallest int cannot be negated, so arithmetic on the size before it is limited would
    // overflow here.
    QTest::newRow("most negative") << std::numeric_limits<int>::min();
}

void tst_NavigationFrame::historySizeBelowOneKeepsOneEntry()
{
    QFETCH(int, size);
    Pages pages;
    NavigationFrame frame;
    // Has to stand before the call that warns. The test also fails if the announced warning does
    // not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^NavigationFrame::setHistorySize: "));
    frame.setHistorySize(size);
    // The value is raised to 1, so the second visit below pushes the first page out.
    QCOMPARE(frame.historySize(), 1);
    frame.navigateTo(pages.make("a"), QString(), QIcon(), NoTransition);
    frame.navigateTo(pages.make("b"), QString(), QIcon(), NoTransition);
    QCOMPARE(historyOf(&frame), QStringLiteral("[b]"));
}

// Going back to a page with the short form of navigateTo() takes what its first entry stored, so
// callers need not repeat title and icon.
void tst_NavigationFrame::reuseOfFirstEntry()
{
    Pages pages;
    NavigationFrame frame;
    frame.resize(200, 100);
    QWidget *a = pages.make("a");
    QWidget *b = pages.make("b");
    // Any icon that is not null will do here; the style provides one without a file.
    const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    frame.navigateTo(a, QStringLiteral("Alpha"), icon, SlideUpTransition);
    frame.navigateTo(b, QStringLiteral("Beta"), QIcon(), NoTransition);
    // The two-argument form takes the first visit's title, icon and transition, whatever mode is given.
    frame.navigateTo(a, NoTransition);
    QCOMPARE(historyOf(&frame), QStringLiteral("a b [a]"));
    QCOMPARE(frame.title(), QStringLiteral("Alpha"));
    QVERIFY(!frame.icon().isNull());
    QCOMPARE(frame.pageTransition(), SlideUpTransition);
    // "a" has entries 0 and 2; the lookup returns the first, not the current one.
    QCOMPARE(frame.getHistoryIndex(a), 0);
    QCOMPARE(frame.getHistoryIndex(b), 1);
    // A page never shown: empty title, null icon, the given mode.
    QWidget *c = pages.make("c");
    frame.navigateTo(c, SlideSideTransition);
    QCOMPARE(frame.title(), QString());
    QVERIFY(frame.icon().isNull());
    QCOMPARE(frame.pageTransition(), SlideSideTransition);
}

// Inside a navigation view, the item that belongs to a page supplies the title and transition,
// ahead of the mode given in the call.
void tst_NavigationFrame::viewItemGivesTitleAndTransition()
{
    NavigationView view;
    view.resize(1200, 600);
    // Not made through Pages, since it is handed to the view together with its item.
    auto *page = new QWidget;
    NavigationViewPageItem *item = view.addPageItem(QIcon(), QStringLiteral("Photos"), page);
    item->setTransition(SlideUpTransition);
    view.frame()->navigateTo(page, SlideSideTransition);
    QCOMPARE(view.frame()->page(), page);
    QCOMPARE(view.frame()->title(), QStringLiteral("Photos"));
    // The item's transition wins over the side slide passed in the call.
    QCOMPARE(view.frame()->pageTransition(), SlideUpTransition);
    // The rising transition runs: the picture of the new page is below the page rectangle at the start.
    NavigationFramePrivate *d = frameData(view.frame());
    QCOMPARE(d->moveAnimation->state(), QAbstractAnimation::Running);
    // Rising takes 250 ms; the side slide in slideSideGeometries() takes 350.
    QCOMPARE(d->moveAnimation->duration(), 250);
    QCOMPARE(d->opacityAnimation->state(), QAbstractAnimation::Running);
}

// The name of a request selects the branch in refusals(); each of them has to leave history, page
// and title as they were.
void tst_NavigationFrame::refusals_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("null page") << "null";
    QTest::newRow("page already shown") << "same";
    QTest::newRow("cancelled by a receiver") << "cancel";
    QTest::newRow("remove a page without entries") << "removeUnknown";
    QTest::newRow("remove null") << "removeNull";
}

void tst_NavigationFrame::refusals()
{
    QFETCH(QString, request);
    Pages pages;
    NavigationFrame frame;
    QWidget *a = pages.make("a");
    QWidget *b = pages.make("b");
    frame.navigateTo(a, QStringLiteral("A"), QIcon(), NoTransition);
    // Created after the first visit, so only signals caused by the request are counted.
    QSignalSpy navigated(&frame, &NavigationFrame::navigated);
    int about = 0;
    connect(&frame, &NavigationFrame::aboutToBeNavigated, this, [&about](QWidget *, bool &) { ++about; });
    if (request == QLatin1String("null")) {
        frame.navigateTo(nullptr, QString(), QIcon(), NoTransition);
    } else if (request == QLatin1String("same")) {
        // The new title must not replace the old one either: the last check still expects "A".
        frame.navigateTo(a, QStringLiteral("other"), QIcon(), SlideSideTransition);
    } else if (request == QLatin1String("cancel")) {
        // The flag is passed by reference, so the frame can read the answer once the signal
        // returns. That works because the connection is direct, with both objects in one thread.
        connect(&frame, &NavigationFrame::aboutToBeNavigated, this, [](QWidget *, bool &cancel) { cancel = true; });
        frame.navigateTo(b, QStringLiteral("B"), QIcon(), SlideSideTransition);
        QCOMPARE(about, 1);
    } else if (request == QLatin1String("removeUnknown")) {
        frame.removePage(b);
    } else {
        frame.removePage(nullptr);
    }
    QCOMPARE(navigated.count(), 0);
    // The other requests are turned down before the frame asks its receivers, so the counter stays
    // at 0.
    if (request != QLatin1String("cancel"))
        QCOMPARE(about, 0);
    QCOMPARE(historyOf(&frame), QStringLiteral("[a]"));
    QCOMPARE(frame.page(), a);
    QVERIFY(a->isVisibleTo(&frame));
    QVERIFY(!b->isVisibleTo(&frame));
    QCOMPARE(frame.title(), QStringLiteral("A"));
}

// Receivers of navigated get the new page as the argument, while the frame still reports the old
// page, title and history. Code that compares the two inside the slot depends on this order.
void tst_NavigationFrame::navigatedBeforeHistoryChanges()
{
    Pages pages;
    NavigationFrame frame;
    QWidget *a = pages.make("a");
    QWidget *b = pages.make("b");
    frame.navigateTo(a, QStringLiteral("A"), QIcon(), NoTransition);
    QWidget *pageSeen = nullptr;
    QString titleSeen;
    QString historySeen;
    connect(&frame, &NavigationFrame::navigated, this, [&](QWidget *page) {
        pageSeen = frame.page();
        titleSeen = frame.title();
        historySeen = historyOf(&frame);
        // A failure here marks the test as failed but leaves only the lambda; navigateTo() carries
        // on.
        QCOMPARE(page, b);
    });
    frame.navigateTo(b, QStringLiteral("B"), QIcon(), NoTransition);
    // Also proves that the slot ran, since the pointer started as null.
    QCOMPARE(pageSeen, a);
    QCOMPARE(titleSeen, QStringLiteral("A"));
    QCOMPARE(historySeen, QStringLiteral("[a]"));
    QCOMPARE(historyOf(&frame), QStringLiteral("a [b]"));
}

void tst_NavigationFrame::removeAndDestroyPages()
{
    Pages pages;
    NavigationFrame frame;
    frame.resize(300, 200);
    // A visible frame receives its resize events at once, which the layout check further down
    // relies on.
    frame.show();
    QWidget *a = pages.make("a");
    QWidget *b = pages.make("b");
    QWidget *c = pages.make("c");
    for (QWidget *page : {a, b, a, c})
        frame.navigateTo(page, page->objectName(), QIcon(), NoTransition);
    QCOMPARE(historyOf(&frame), QStringLiteral("a b a [c]"));

    // Removing a page drops every entry of it; the page leaves the frame, not deleted.
    frame.removePage(a);
    // Two entries before the current one are gone, so the current index falls from 3 to 1 and
    // still points to "c".
    QCOMPARE(historyOf(&frame), QStringLiteral("b [c]"));
    QVERIFY(!a->parent());
    QVERIFY(a->isHidden());

    // Removing the current page makes the one before it current.
    frame.removePage(c);
    QCOMPARE(historyOf(&frame), QStringLiteral("[b]"));
    QCOMPARE(frame.page(), b);
    QVERIFY(!c->parent());

    // A destroyed page loses its entries through its destroyed signal.
    frame.navigateTo(c, QStringLiteral("c"), QIcon(), NoTransition);
    QCOMPARE(historyOf(&frame), QStringLiteral("b [c]"));
    // The list in Pages holds QPointers, so its entry turns null and the page is not deleted a
    // second time at the end.
    delete c;
    QCOMPARE(historyOf(&frame), QStringLiteral("[b]"));
    // It is shown again at the next layout pass.
    frame.resize(320, 200);
    QCOMPARE(b->geometry(), QRect(0, 0, 320, 200));
    QVERIFY(b->isVisibleTo(&frame));

    frame.clear();
    QCOMPARE(historyOf(&frame), QString());
    QVERIFY(!frame.page());
    // clear() hands the pages back just as removePage() does: without a parent, and alive.
    QVERIFY(!b->parent());
}

void tst_NavigationFrame::destroyedPageIsNeverCast()
{
    // A page of a class that derives from QWidget, destroyed while current and while in a running
    // transition: the frame matches it by address (the sanitizer build checks no cast of it happens).
    struct DerivedPage : QWidget
    {
        QString payload = QStringLiteral("x");
    };
    Pages pages;
    NavigationFrame frame;
    frame.resize(200, 100);
    QWidget *a = pages.make("a");
    // Kept out of Pages because the test deletes it itself.
    auto *d = new DerivedPage;
    frame.navigateTo(a, QStringLiteral("a"), QIcon(), NoTransition);
    frame.navigateTo(d, QStringLiteral("d"), QIcon(), SlideSideTransition);
    // The destroyed signal comes from the QObject destructor, when the DerivedPage and QWidget
    // parts are already gone. Only the address may be used then, and here the page is also the one
    // in motion.
    delete d;
    QCOMPARE(historyOf(&frame), QStringLiteral("[a]"));
    // Runs the slide to its end after its page has gone. The step must find nothing to move, and
    // "a" must fill the frame again.
    frameData(&frame)->moveAnimation->setCurrentTime(350);
    QCOMPARE(a->geometry(), QRect(0, 0, 200, 100));
}

// The values of a frame without pages; the calls in between have to be harmless with nothing to
// act on.
void tst_NavigationFrame::emptyFrame()
{
    NavigationFrame frame;
    QCOMPARE(frame.pageTransition(), NoTransition);
    // Pins the number behind NoTransition, so reordering the enum is noticed.
    QCOMPARE(int(frame.pageTransition()), 2);
    QCOMPARE(frame.title(), QString());
    QVERIFY(frame.icon().isNull());
    QVERIFY(!frame.page());
    QVERIFY(!frame.canBack());
    QVERIFY(!frame.canForward());
    QCOMPARE(frame.historySize(), 5);
    frame.back();
    frame.forward();
    frame.resize(100, 100);
    QImage image(100, 100, QImage::Format_ARGB32);
    // Painting must cope with a frame that has no current page.
    frame.render(&image);
}

void tst_NavigationFrame::slideSideGeometries_data()
{
    QTest::addColumn<bool>("backward");
    QTest::addColumn<QRect>("pageAtHalf");
    QTest::addColumn<QPoint>("snapshotAtHalf");
    // 400 x 300 frame, 350 ms OutCubic: at 175 ms the progress is 1 - 0.5^3 = 0.875.
    // Forward: the page comes from x = -400 to 0, so it is at -50; the old picture's left edge
    // sits on the page's last column (349). Back: the page comes from x = 400, so at 50; the
    // picture is one page width left of it (-350).
    QTest::newRow("forward from the left") << false << QRect(-50, 0, 400, 300) << QPoint(349, 0);
    QTest::newRow("back from the right") << true << QRect(50, 0, 400, 300) << QPoint(-350, 0);
}

// Both rows use the same two pages. The forward row watches "b" come in, the backward row finishes
// that slide first and then watches "a" return.
void tst_NavigationFrame::slideSideGeometries()
{
    QFETCH(bool, backward);
    Pages pages;
    NavigationFrame frame;
    frame.resize(400, 300);
    QWidget *a = pages.make("a");
    QWidget *b = pages.make("b");
    frame.navigateTo(a, QStringLiteral("a"), QIcon(), SlideSideTransition);
    NavigationFramePrivate *d = frameData(&frame);
    // Ends the first page's own slide, so the next one starts from a page at rest.
    d->moveAnimation->setCurrentTime(350);
    frame.navigateTo(b, QStringLiteral("b"), QIcon(), SlideSideTransition);
    if (backward) {
        d->moveAnimation->setCurrentTime(350);
        frame.back();
    }
    QWidget *moving = backward ? a : b;
    QCOMPARE(d->moveAnimation->duration(), 350);
    // The start rectangle lies one frame width beside the frame, and its side tells the direction:
    // left for a new page, right for a step back.
    QCOMPARE(d->moveAnimation->startValue().toRect(),
            backward ? QRect(400, 0, 400, 300) : QRect(-400, 0, 400, 300));
    QCOMPARE(d->moveAnimation->endValue().toRect(), QRect(0, 0, 400, 300));
    QVERIFY(d->snapshot->isVisible() || d->snapshot->isVisibleTo(&frame));
    // Setting the time applies the value immediately. No event loop runs in this test, so the
    // animation does not advance by itself between the checks.
    d->moveAnimation->setCurrentTime(175);
    QTEST(moving->geometry(), "pageAtHalf");
    QTEST(d->snapshot->pos(), "snapshotAtHalf");
    d->moveAnimation->setCurrentTime(350);
    QCOMPARE(moving->geometry(), QRect(0, 0, 400, 300));
    // At the end of the slide the picture of the old page is hidden, and only the live page
    // remains.
    QVERIFY(d->snapshot->isHidden());
}

// A page chosen before its window is laid out slides in at the frame's final size, not at a child's first one.
void tst_NavigationFrame::slideFollowsResize()
{
    Pages pages;
    QWidget window;
    auto *frame = new NavigationFrame(&window);
    // The window is resized but has no layout, so the frame keeps its small initial size and the
    // slide starts with that.
    window.resize(400, 300);
    QWidget *a = pages.make("a");
    frame->navigateTo(a, QStringLiteral("a"), QIcon(), SlideSideTransition);
    NavigationFramePrivate *d = frameData(frame);
    QCOMPARE(d->moveAnimation->state(), QAbstractAnimation::Running);
    // Held where it is while the window shows, however long that takes.
    d->moveAnimation->pause();
    window.show();
    // Waiting runs the event loop, which would drive an animation that is not paused towards its
    // end.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The size changes in the middle of the slide. Its start and end have to be worked out again
    // for 400 pixels, or the position below would still belong to the small frame.
    frame->setGeometry(0, 0, 400, 300);
    // 350 ms OutCubic: at 175 ms the page coming from x = -400 is at -50.
    d->moveAnimation->setCurrentTime(175);
    // Covered so far: 0.875 * 400 = 350, so the page stands at -400 + 350 = -50.
    QCOMPARE(a->geometry(), QRect(-50, 0, 400, 300));
    d->moveAnimation->setCurrentTime(350);
    QCOMPARE(a->geometry(), QRect(0, 0, 400, 300));
}

// In the rising transition a picture of the new page moves up and fades in, and the page itself is
// in place at the end. In the side slide the picture shows the old page instead.
void tst_NavigationFrame::slideUpGeometryAndOpacity()
{
    Pages pages;
    NavigationFrame frame;
    frame.resize(400, 300);
    QWidget *a = pages.make("a");
    frame.navigateTo(a, QStringLiteral("a"), QIcon(), SlideUpTransition);
    NavigationFramePrivate *d = frameData(&frame);
    // The picture starts one frame height down, just below the visible area.
    QCOMPARE(d->moveAnimation->startValue().toRect(), QRect(0, 300, 400, 300));
    QCOMPARE(d->moveAnimation->easingCurve().type(), QEasingCurve::OutCubic);
    QCOMPARE(d->opacityAnimation->easingCurve().type(), QEasingCurve::InCubic);
    QVERIFY(d->snapshot->isVisibleTo(&frame));
    // 125 of 250 ms: OutCubic 0.875 moves the picture to 300 - 262.5, InCubic gives 0.125 opacity.
    d->opacityAnimation->setCurrentTime(125);
    d->moveAnimation->setCurrentTime(125);
    // 37.5 becomes 37 because QRect holds whole numbers.
    QCOMPARE(d->snapshot->geometry(), QRect(0, 37, 400, 300));
    // Half of the time to the third power is 0.5 * 0.5 * 0.5 = 0.125, which a double holds
    // exactly.
    QCOMPARE(d->snapshot->opacity(), 0.125);
    d->opacityAnimation->setCurrentTime(250);
    d->moveAnimation->setCurrentTime(250);
    QVERIFY(d->snapshot->isHidden());
    QCOMPARE(a->geometry(), QRect(0, 0, 400, 300));
}

// A frame is the parent of the page it shows, and Qt deletes children with their parent. The frame
// therefore has to release its pages before its own destruction reaches them.
void tst_NavigationFrame::destructionLeavesPagesAlive()
{
    Pages pages;
    QWidget *a = pages.make("a");
    QWidget *b = pages.make("b");
    {
        // The inner block ends the frame's life while the pages are still in scope.
        NavigationFrame frame;
        frame.navigateTo(a, QString(), QIcon(), NoTransition);
        frame.navigateTo(b, QString(), QIcon(), NoTransition);
        QCOMPARE(b->parentWidget(), &frame);
    }
    // The QPointers are checked first; using "a" and "b" below is valid only if both pages
    // survived.
    QVERIFY(pages.list.at(0));
    QVERIFY(pages.list.at(1));
    QVERIFY(!a->parent());
    QVERIFY(!b->parent());
    QVERIFY(a->isHidden());
    QVERIFY(b->isHidden());
}

// Tabs and history work in both directions: a visit adds or selects a tab, and selecting a tab is
// a visit.
void tst_NavigationFrame::edgeFrameTabs()
{
    Pages pages;
    NavigationEdgeFrame frame;
    frame.resize(600, 400);
    frame.show();
    auto *d = NavigationEdgeFramePrivate::get(&frame);
    // There is nothing to expand without a tab, so the button does not exist yet.
    QVERIFY(!d->tabBar->expandButton());
    QWidget *a = pages.make("a");
    QWidget *b = pages.make("b");
    frame.navigateTo(a, QStringLiteral("Alpha"), QIcon(), NoTransition);
    frame.navigateTo(b, QString(), QIcon(), NoTransition);
    QCOMPARE(d->tabBar->count(), 2);
    QCOMPARE(d->tabBar->tabAt(0)->text(), QStringLiteral("Alpha"));
    // An empty title still gets a readable tab.
    QCOMPARE(d->tabBar->tabAt(1)->text(), QStringLiteral("Untitled Page"));
    QCOMPARE(d->tabBar->currentIndex(), 1);
    // The first tab created the expand button.
    QVERIFY(frame.isExpandButtonVisible());
    // Going back to a page with a tab selects it and adds none.
    frame.back();
    QCOMPARE(d->tabBar->count(), 2);
    QCOMPARE(d->tabBar->currentIndex(), 0);
    QCOMPARE(frame.page(), a);
    // Clicking the other tab navigates to its page.
    d->tabBar->setCurrentIndex(1);
    QCOMPARE(frame.page(), b);
    // The history was "[a] b" before the click. It must list "b" once, not end as "a b [b]".
    QCOMPARE(historyOf(&frame), QStringLiteral("a [b]"));
    // Pages fill the area below the tabs.
    frame.resize(600, 420);
    // With a tab bar 40 high the page gets 420 - 40 = 380 rows, starting at 40.
    QCOMPARE(b->geometry(), QRect(0, d->tabBar->height(), 600, 420 - d->tabBar->height()));
}

void tst_NavigationFrame::edgeFrameAddAndExpandButtons()
{
    Pages pages;
    NavigationEdgeFrame frame;
    frame.resize(600, 400);
    auto *d = NavigationEdgeFramePrivate::get(&frame);
    QVERIFY(frame.isAddPageButtonVisible());
    QSignalSpy requested(&frame, &NavigationEdgeFrame::pageRequested);
    // The click only asks for a page through the signal. Creating one and navigating to it is left
    // to the receiver, so there is still no tab.
    d->tabBar->addPageButton()->click();
    QCOMPARE(requested.count(), 1);
    QCOMPARE(d->tabBar->count(), 0);

    // Setting the state before the expand button exists only changes the flag.
    QSignalSpy expanded(d->tabBar.data(), &NavigationTabBar::expanded);
    frame.setExpanded(false);
    // The signal is sent even though there is no button yet to reflect the state.
    QCOMPARE(expanded.count(), 1);
    QVERIFY(!frame.isExpanded());
    // Back to expanded, so the first tab below is measured in that state.
    frame.setExpanded(true);

    frame.navigateTo(pages.make("a"), QStringLiteral("A"), QIcon(), NoTransition);
    NavigationEdgeButton *expand = d->tabBar->expandButton();
    QVERIFY(expand);
    // The button's kind follows the state: 3 while expanded, 2 after the click.
    QCOMPARE(expand->kind(), 3);
    auto *tab = static_cast<NavigationTab *>(d->tabBar->tabAt(0));
    // The qualified call goes past the override and gives the size of a plain tab, the unit for
    // the expected values.
    const int plain = tab->AbstractTab::sizeHint().height();
    // An expanded tab is six plain heights tall: 180 where a plain one has 30.
    QCOMPARE(tab->sizeHint().height(), 6 * plain);
    expand->click();
    QVERIFY(!frame.isExpanded());
    QCOMPARE(expand->kind(), 2);
    QCOMPARE(tab->sizeHint().height(), plain);
    // Collapsed, the height is the plain one again, but the width is at least six of those
    // heights: 180 for a height of 30, more if the text needs it.
    QCOMPARE(tab->sizeHint().width(), qMax(tab->AbstractTab::sizeHint().width(), 6 * plain));
}

// Closing a tab also removes its page from the history, but the page stays alive and without a
// parent.
void tst_NavigationFrame::edgeFrameCloseTabs()
{
    Pages pages;
    NavigationEdgeFrame frame;
    frame.resize(600, 400);
    auto *d = NavigationEdgeFramePrivate::get(&frame);
    QWidget *a = pages.make("a");
    QWidget *b = pages.make("b");
    frame.navigateTo(a, QStringLiteral("A"), QIcon(), NoTransition);
    frame.navigateTo(b, QStringLiteral("B"), QIcon(), NoTransition);
    // Closing the current tab: the bar picks another tab, which navigates; the closed page survives detached.
    frame.closePage(1);
    QCOMPARE(d->tabBar->count(), 1);
    QCOMPARE(frame.page(), a);
    QVERIFY(pages.list.at(1));
    QVERIFY(!b->parent());
    // -1 means that the page has no entry.
    QCOMPARE(frame.getHistoryIndex(b), -1);
    // Positions outside the tabs are ignored, as the unchanged count shows.
    frame.closePage(-1);
    frame.closePage(7);
    QCOMPARE(d->tabBar->count(), 1);
    // Closing the last tab leaves no shown page and hides the expand button.
    frame.closePage(0);
    QCOMPARE(d->tabBar->count(), 0);
    // With no other tab to choose, the frame ends with an empty history and no page, as it began.
    QVERIFY(!frame.page());
    QVERIFY(!frame.isExpandButtonVisible());
}

// A page deleted from outside has to take its tab with it, even if it is not the shown one.
void tst_NavigationFrame::edgeFrameDestroyedPage()
{
    Pages pages;
    NavigationEdgeFrame frame;
    frame.resize(600, 400);
    auto *d = NavigationEdgeFramePrivate::get(&frame);
    QWidget *a = pages.make("a");
    frame.navigateTo(a, QStringLiteral("A"), QIcon(), NoTransition);
    frame.navigateTo(pages.make("b"), QStringLiteral("B"), QIcon(), NoTransition);
    // "a" is in the history but not current, and its tab comes first, so the tab of "b" moves to
    // position 0.
    delete a;
    QCOMPARE(d->tabBar->count(), 1);
    QCOMPARE(d->tabBar->tabAt(0)->text(), QStringLiteral("B"));
}

QTEST_MAIN(tst_NavigationFrame)
#include "tst_navigationframe.moc"
