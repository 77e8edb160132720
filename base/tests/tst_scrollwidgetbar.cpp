/*
 * Drives a scrolling strip of columns through paging, keys, wheel, layout and focus, and checks
 * the results by number. Tests of the paging arithmetic use a bar whose columns are mere sizes in
 * a list; tests of layout, focus and widget lifetime use ScrollWidgetBar with real child widgets.
 * The usual path is to set indents and animation, resize the bar, call updateLayout(), start a
 * move, wait with finishAnimation() and then read firstColumn() and the view's position. The wait
 * matters because a move asked for during an animation is refused and the view is still on its
 * way.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <VorlinBase/ScrollWidgetBar.h>

VORLIN_USE_NAMESPACE

namespace {
// Columns of fixed sizes with no gaps between them, enough to check the paging arithmetic by numbers.
class FixedBar : public AbstractScrollWidgetBar
{
public:
    // With no gap between items, column n starts at pageIndent + n * width, so expected positions
    // can be worked out by hand: with a width of 100 and an indent of 20, column 2 starts at 220.
    FixedBar(Qt::Orientation orientation, int count, QSize size, int pageIndent)
        : AbstractScrollWidgetBar(nullptr, orientation), sizes(count, size)
    {
        setPageIndent(pageIndent);
        setItemIndent(0);
    }
    int getColumnCount() const override { return int(sizes.size()); }
    // QList::value() returns the fallback for an index outside the list, so an unknown column
    // yields an invalid size and no assertion. ScrollWidgetBar gives the same answer for column 9
    // in widgetBarLayout().
    QSize getColumnSize(int column) const override { return sizes.value(column, QSize(-1, -1)); }
    // The columns are no widgets, so there is nothing to place; what can be checked is the
    // geometry of the view that would hold them.
    void updateItemsLayout() override { }
    using AbstractScrollWidgetBar::setStepByColumn;

    // A test may change an entry directly. Nothing tells the bar about it, so
    // itemsGrowDuringScroll() calls updateLayout() after the change.
    QList<QSize> sizes;
};

class Column : public QWidget
{
public:
    // A plain QWidget has no focus policy, so Tab would pass these columns by; focusWalkScrolls()
    // depends on StrongFocus.
    explicit Column(QSize hint) : hint(hint) { setFocusPolicy(Qt::StrongFocus); }
    QSize sizeHint() const override { return hint; }
    QSize hint;
};

// Asks its bar while it is being destroyed, when it is still listed and still alive.
class AskingColumn : public Column
{
public:
    AskingColumn(QSize hint, ScrollWidgetBar *bar) : Column(hint), bar(bar) { }
    ~AskingColumn() override { countWhileDying = bar->getWidgetCount(); }
    // Not owned. The bar must outlive this column, because the destructor asks it for its count.
    ScrollWidgetBar *bar;
    // Static because it is read after the object is gone; -1 would mean that the destructor never
    // ran.
    static inline int countWhileDying = -1;
};

// Runs the event loop until the animation stops, for at most 2000 ms. Tests call it after
// setAmimationSettings(0, ...) as well, so they don't depend on a move being complete when
// moveNext() returns. A timeout marks the test as failed but returns from this helper alone.
void finishAnimation(AbstractScrollWidgetBar *bar)
{
    QTRY_VERIFY_WITH_TIMEOUT(!bar->isAnimationRunning(), 2000);
}
} // namespace

class tst_ScrollWidgetBar : public QObject
{
    Q_OBJECT
private slots:
    void pagingForward();
    void pagingBackward();
    void stepByColumn();
    void buttonsBeside();
    void buttonPlacement();
    void keys_data();
    void keys();
    void wheel_data();
    void wheel();
    void sizeHintCountsItems();
    void moveToAndEnsureVisible();
    void movesRefusedWhileAnimating();
    void itemsGrowDuringScroll();
    void widgetBarLayout();
    void removeUnknownWidget();
    void deletedWidget();
    void deathsInAnyOrder();
    void focusWalkScrolls();
};

void tst_ScrollWidgetBar::pagingForward()
{
    FixedBar bar(Qt::Horizontal, 10, QSize(100, 30), 20);
    bar.setAmimationSettings(0, QEasingCurve::Linear);
    bar.resize(300, 30);
    bar.updateLayout();
    // The indents leave 300 - 2 * 20 = 260 pixels, room for columns 0 and 1. Column 2 spans 220 to
    // 320 and is the first that is not wholly inside.
    QCOMPARE(bar.endColumn(), 2);
    QVERIFY(bar.prevButton()->isHidden());
    QVERIFY(!bar.nextButton()->isHidden());
    QCOMPARE(bar.viewWidget()->geometry(), QRect(20, 0, 1000, 30));
    bar.moveNext();
    finishAnimation(&bar);
    // The next page begins with the column that did not fit. Its offset is 20 - 2 * 100 = -180,
    // which puts column 2 at the indent, where column 0 was before.
    QCOMPARE(bar.firstColumn(), 2);
    QCOMPARE(bar.getViewOffset(), QPoint(-180, 0));
    QCOMPARE(bar.viewWidget()->pos(), QPoint(-180, 0));
    QVERIFY(!bar.prevButton()->isHidden());
}

void tst_ScrollWidgetBar::pagingBackward()
{
    FixedBar bar(Qt::Horizontal, 10, QSize(100, 30), 20);
    bar.resize(300, 30);
    // The 260 pixels between the indents hold two columns. Back from 5 gives 3, with 3 and 4 on
    // the page; back from 1 stops at 0; forward from 8 passes 8 and 9 and gives 10, the column
    // count, one past the last index.
    QCOMPARE(bar.nextPageColumn(5, true), 3);
    QCOMPARE(bar.nextPageColumn(1, true), 0);
    QCOMPARE(bar.nextPageColumn(8, false), 10);
    // No room at all: no step.
    bar.resize(30, 30);
    // Here 30 - 2 * 20 is negative, and the start column comes back in both directions.
    QCOMPARE(bar.nextPageColumn(4, false), 4);
    QCOMPARE(bar.nextPageColumn(4, true), 4);
}

void tst_ScrollWidgetBar::stepByColumn()
{
    FixedBar bar(Qt::Horizontal, 5, QSize(100, 30), 0);
    bar.setStepByColumn(true);
    bar.setAmimationSettings(0, QEasingCurve::Linear);
    bar.resize(250, 30);
    bar.updateLayout();
    // The strip is 500 long and the bar shows 250. With column 3 in front, columns 3 and 4 take
    // 200 and the end is in view, so three single steps are the whole way.
    for (int expected = 1; expected <= 3; ++expected) {
        bar.moveNext();
        finishAnimation(&bar);
        QCOMPARE(bar.firstColumn(), expected);
    }
    bar.movePrev();
    finishAnimation(&bar);
    QCOMPARE(bar.firstColumn(), 2);
    // At both ends nextColumn() returns the column it was given, not -1 or the count.
    QCOMPARE(bar.nextColumn(4, false), 4);
    QCOMPARE(bar.nextColumn(0, true), 0);
}

void tst_ScrollWidgetBar::buttonsBeside()
{
    FixedBar bar(Qt::Horizontal, 3, QSize(100, 30), 0);
    bar.resize(400, 30);
    bar.setScrollButtonsBeside(true);
    // Three columns take 300 of the 400 pixels. Nothing can scroll, so both buttons stay hidden in
    // this mode too.
    QVERIFY(bar.prevButton()->isHidden());
    QVERIFY(bar.nextButton()->isHidden());

    bar.resize(150, 30);
    bar.updateLayout();
    QVERIFY(!bar.prevButton()->isHidden());
    QVERIFY(!bar.nextButton()->isHidden());
    // With the buttons side by side, both appear as soon as something is cut off, and the one with
    // nowhere to go is disabled. In the default mode of pagingForward() that button is hidden
    // instead.
    QVERIFY(!bar.prevButton()->isEnabled());
    QVERIFY(bar.nextButton()->isEnabled());
}

void tst_ScrollWidgetBar::buttonPlacement()
{
    FixedBar bar(Qt::Vertical, 10, QSize(50, 20), 0);
    bar.resize(60, 100);
    bar.updateLayout();
    // Read from the button itself, so that the expected rectangles hold whatever size the current
    // style gives it.
    const int side = bar.nextButton()->sizeHint().height();
    QCOMPARE(bar.nextButton()->geometry(), QRect(0, 100 - side, 60, side));
    bar.setScrollButtonsBeside(true);
    QCOMPARE(bar.nextButton()->geometry(), QRect(0, 100 - side, 60, side));
    // Side by side means that prev moves to the end next to the other button: it sits right above
    // next, which keeps its place at the bottom.
    QCOMPARE(bar.prevButton()->geometry(), QRect(0, 100 - 2 * side, 60, side));
}

void tst_ScrollWidgetBar::keys_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("first");
    // Only arrows along the bar's own axis are taken. The columns and the bar are square, so both
    // orientations show two columns per page and a page forward ends at column 2.
    QTest::newRow("horizontal right") << int(Qt::Horizontal) << int(Qt::Key_Right) << true << 2;
    QTest::newRow("horizontal down") << int(Qt::Horizontal) << int(Qt::Key_Down) << false << 0;
    QTest::newRow("vertical left") << int(Qt::Vertical) << int(Qt::Key_Left) << false << 0;
    QTest::newRow("vertical down") << int(Qt::Vertical) << int(Qt::Key_Down) << true << 2;
    QTest::newRow("other") << int(Qt::Horizontal) << int(Qt::Key_A) << false << 0;
}

void tst_ScrollWidgetBar::keys()
{
    QFETCH(int, orientation);
    QFETCH(int, key);
    QFETCH(bool, accepted);
    QFETCH(int, first);
    FixedBar bar(Qt::Orientation(orientation), 10, QSize(100, 100), 20);
    bar.setAmimationSettings(0, QEasingCurve::Linear);
    bar.resize(300, 300);
    bar.updateLayout();
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&bar, &event);
    // A new event starts out accepted, so the rows with false pass only if the bar hands the key
    // on by ignoring it.
    QCOMPARE(event.isAccepted(), accepted);
    finishAnimation(&bar);
    QCOMPARE(bar.firstColumn(), first);
}

void tst_ScrollWidgetBar::wheel_data()
{
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("first");
    // A negative delta pages forward and a positive one back, so "up" has to start at 4 to reach
    // 2. A purely vertical delta moves this horizontal bar, but when both axes are set and the
    // vertical one is larger, the event is left to others.
    QTest::newRow("down") << QPoint(0, -120) << 0 << true << 2;
    QTest::newRow("up") << QPoint(0, 120) << 4 << true << 2;
    QTest::newRow("horizontal dominant left") << QPoint(-120, 10) << 0 << true << 2;
    QTest::newRow("both, vertical dominant") << QPoint(30, -120) << 0 << false << 0;
}

void tst_ScrollWidgetBar::wheel()
{
    QFETCH(QPoint, delta);
    QFETCH(int, start);
    QFETCH(bool, accepted);
    QFETCH(int, first);
    FixedBar bar(Qt::Horizontal, 10, QSize(100, 30), 20);
    bar.setAmimationSettings(0, QEasingCurve::Linear);
    bar.resize(300, 30);
    bar.updateLayout();
    bar.moveTo(start);
    finishAnimation(&bar);
    QCOMPARE(bar.firstColumn(), start);
    // The pixel delta is null, which leaves the angle delta as the bar's only source.
    QWheelEvent event(
            QPointF(10, 10), QPointF(10, 10), QPoint(), delta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&bar, &event);
    QCOMPARE(event.isAccepted(), accepted);
    finishAnimation(&bar);
    QCOMPARE(bar.firstColumn(), first);
}

void tst_ScrollWidgetBar::sizeHintCountsItems()
{
    FixedBar bar(Qt::Vertical, 10, QSize(50, 20), 0);
    bar.setMaxViewItemCount(3);
    QCOMPARE(bar.sizeHint(), QSize(50, 60));
    bar.setItemIndent(5);
    bar.setMargins(QMargins(1, 2, 3, 4));
    bar.sizes[1] = QSize(70, 20);
    // The width is the widest column plus the left and right margins, 70 + 1 + 3. The height is
    // three items of 20, the two gaps of 5 between them and the margins 2 + 4.
    QCOMPARE(bar.sizeHint(), QSize(70 + 4, 60 + 10 + 6));
    // Zero lifts the limit: ten items of 20, nine gaps of 5 and the margins make 200 + 45 + 6 =
    // 251.
    bar.setMaxViewItemCount(0);
    QCOMPARE(bar.sizeHint().height(), 200 + 45 + 6);
    bar.setPageIndent(-1); // the prev button's height at each end
    QCOMPARE(bar.sizeHint().height(), 200 + 45 + 6 + 2 * bar.prevButton()->sizeHint().height());
}

void tst_ScrollWidgetBar::moveToAndEnsureVisible()
{
    FixedBar bar(Qt::Horizontal, 10, QSize(100, 30), 20);
    bar.setAmimationSettings(0, QEasingCurve::Linear);
    bar.resize(300, 30);
    bar.updateLayout();
    bar.moveTo(7);
    finishAnimation(&bar);
    // Pages hold two columns, so column 7 comes into view on the page that starts at 6; moveTo()
    // does not put it in front.
    QCOMPARE(bar.firstColumn(), 6);
    bar.moveTo(42); // outside: ignored
    bar.moveTo(-1);
    QCOMPARE(bar.firstColumn(), 6);
    bar.ensureVisible(7); // visible already
    QCOMPARE(bar.firstColumn(), 6);
    bar.ensureVisible(1);
    finishAnimation(&bar);
    QCOMPARE(bar.firstColumn(), 0);
}

void tst_ScrollWidgetBar::movesRefusedWhileAnimating()
{
    FixedBar bar(Qt::Horizontal, 10, QSize(100, 30), 20);
    bar.resize(300, 30);
    bar.updateLayout();
    bar.moveNext();
    QVERIFY(bar.isAnimationRunning());
    bar.moveNext();
    // firstColumn() takes its new value when the move starts. The second call is dropped, not
    // queued; otherwise this would be 4.
    QCOMPARE(bar.firstColumn(), 2);
    // The geometry belongs to the animation until it ends.
    finishAnimation(&bar);
    QCOMPARE(bar.viewWidget()->pos(), QPoint(-180, 0));
}

void tst_ScrollWidgetBar::itemsGrowDuringScroll()
{
    FixedBar bar(Qt::Horizontal, 10, QSize(100, 30), 20);
    bar.resize(300, 30);
    bar.updateLayout();
    QCOMPARE(bar.viewWidget()->width(), 1000);
    bar.moveNext();
    QVERIFY(bar.isAnimationRunning());
    // The last column grows while the view moves: the view takes the new length at once and keeps it.
    bar.sizes[9] = QSize(150, 30);
    bar.updateLayout();
    // The growth lies behind the first shown column, so the length changes from 1000 to 1050 while
    // the target of -180 stays as it was.
    QCOMPARE(bar.viewWidget()->width(), 1050);
    finishAnimation(&bar);
    QCOMPARE(bar.viewWidget()->geometry(), QRect(-180, 0, 1050, 30));
}

void tst_ScrollWidgetBar::widgetBarLayout()
{
    ScrollWidgetBar bar(nullptr, Qt::Horizontal);
    bar.setItemIndent(4);
    bar.setMargins(QMargins(2, 3, 0, 0));
    auto *a = new Column(QSize(40, 20));
    auto *b = new Column(QSize(30, 25));
    auto *c = new Column(QSize(50, 20));
    bar.beginUpdate();
    bar.addWidget(a);
    bar.addWidget(b);
    bar.addWidget(c);
    QVERIFY(bar.isUpdating());
    // The geometries below are read right after this call, so closing the bracket must lay the
    // columns out: a at the margin 2, b at 2 + 40 + 4 = 46, c at 46 + 30 + 4 = 80.
    bar.endUpdate();
    QCOMPARE(a->parentWidget(), bar.viewWidget());
    QCOMPARE(a->geometry(), QRect(2, 3, 40, 20));
    QCOMPARE(b->geometry(), QRect(46, 3, 30, 25));
    QCOMPARE(c->geometry(), QRect(80, 3, 50, 20));
    b->hide();
    bar.updateItemsLayout();
    // A hidden column takes neither its width nor its gap, so c moves to where b began. It still
    // counts as a column and keeps its index and size.
    QCOMPARE(c->geometry(), QRect(46, 3, 50, 20));
    QCOMPARE(bar.getColumnCount(), 3);
    QCOMPARE(bar.getColumnIndex(c), 2);
    QCOMPARE(bar.getColumnSize(1), QSize(30, 25));
    QCOMPARE(bar.getColumnSize(9), QSize(-1, -1));
}

void tst_ScrollWidgetBar::deletedWidget()
{
    // The strip of widgetBarLayout: indent 4, margins (2, 3), columns 40, 30 and 50 wide.
    ScrollWidgetBar bar(nullptr, Qt::Horizontal);
    bar.setItemIndent(4);
    bar.setMargins(QMargins(2, 3, 0, 0));
    auto *b = new Column(QSize(30, 25));
    auto *c = new Column(QSize(50, 20));
    for (QWidget *column :
            {static_cast<QWidget *>(new Column(QSize(40, 20))), static_cast<QWidget *>(b), static_cast<QWidget *>(c)})
        bar.addWidget(column);
    bar.resize(100, 40);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // The bar must drop a dying child by itself: c moves from index 2 to 1 and from x = 80 to 2 +
    // 40 + 4 = 46.
    delete b;
    bar.updateItemsLayout();
    bar.updateLayout();
    QCOMPARE(c->geometry(), QRect(46, 3, 50, 20));
    QCOMPARE(bar.getWidgetCount(), 2);
    QCOMPARE(bar.getWidget(1), c);
    QCOMPARE(bar.getColumnIndex(c), 1);
    QCOMPARE(bar.getColumnSize(1), QSize(50, 20));
    bar.resize(60, 40);
    // Lets the resize and the pending layout and paint events run after the death, when a pointer
    // left in the list would be used.
    QCoreApplication::processEvents();
    QVERIFY(bar.sizeHint().isValid());
}

void tst_ScrollWidgetBar::deathsInAnyOrder()
{
    ScrollWidgetBar bar;
    auto *a = new Column(QSize(40, 20));
    auto *b = new Column(QSize(30, 20));
    auto *c = new Column(QSize(20, 20));
    for (QWidget *w : {static_cast<QWidget *>(a), static_cast<QWidget *>(b), static_cast<QWidget *>(c)})
        bar.addWidget(w);

    // Removed, then deleted: the list keeps the other two, and keeps answering for them.
    bar.removeWidget(a);
    delete a;
    QCOMPARE(bar.getWidgetCount(), 2);
    QCOMPARE(bar.getWidget(0), b);

    // A widget that asks the bar from its own destructor still counts, then is gone.
    auto *asking = new AskingColumn(QSize(10, 20), &bar);
    bar.addWidget(asking);
    QCOMPARE(bar.getWidgetCount(), 3);
    int whileDying = -1;
    QObject::connect(asking, &QObject::destroyed, &bar, [&] { whileDying = bar.getWidgetCount(); });
    delete asking;
    // The derived destructor runs before those of QWidget and QObject, so the entry must still be
    // there: b, c and the asking column.
    QCOMPARE(AskingColumn::countWhileDying, 3);
    // destroyed() is emitted from the QObject destructor. Whether the bar has dropped the entry by
    // then depends on the order of the handlers, so both counts are allowed.
    QVERIFY(whileDying == 2 || whileDying == 3);
    QCOMPARE(bar.getWidgetCount(), 2);
    QCOMPARE(bar.getWidget(1), c);
    QCOMPARE(bar.getWidget(2), nullptr);

    // Added twice, deleted once; a deletion with its signals blocked; moved out and deleted later.
    bar.addWidget(c);
    QCOMPARE(bar.getWidgetCount(), 3);
    // A blocked object emits no destroyed(), so the bar can't depend on that signal alone to learn
    // of a death.
    b->blockSignals(true);
    delete b;
    delete c;
    // Deleting c once removes both of its entries; with b gone too, nothing is left of b, c, c.
    QCOMPARE(bar.getWidgetCount(), 0);
    QCOMPARE(bar.getWidget(0), nullptr);

    QWidget elsewhere;
    auto *moved = new Column(QSize(10, 20));
    {
        ScrollWidgetBar shortLived;
        shortLived.addWidget(moved);
        // The new parent keeps the widget alive when the bar goes, and its later death must not
        // reach back to that bar.
        moved->setParent(&elsewhere);
    }
    delete moved; // the bar that listed it is gone
}

void tst_ScrollWidgetBar::removeUnknownWidget()
{
    ScrollWidgetBar bar;
    auto *a = new Column(QSize(40, 20));
    bar.addWidget(a);
    QWidget stranger;
    bar.removeWidget(&stranger);
    QCOMPARE(bar.getWidgetCount(), 1);
    bar.removeWidget(a);
    QCOMPARE(bar.getWidgetCount(), 0);
    QCOMPARE(a->parentWidget(), bar.viewWidget()); // not reparented, not deleted
    QCOMPARE(bar.getColumnIndex(a), -1);
}

void tst_ScrollWidgetBar::focusWalkScrolls()
{
    QWidget window;
    auto *bar = new ScrollWidgetBar(&window, Qt::Horizontal);
    bar->setPageIndent(0);
    bar->setItemIndent(0);
    bar->setAmimationSettings(0, QEasingCurve::Linear);
    QList<Column *> columns;
    for (int i = 0; i < 6; ++i) {
        columns.append(new Column(QSize(100, 30)));
        bar->addWidget(columns.last());
    }
    bar->setGeometry(0, 0, 250, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // In 250 pixels columns 0 and 1 are whole and column 2, from 200 to 300, is cut. Tab to column
    // 2 therefore has to scroll, and the page then starts at 2.
    columns.at(1)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), columns.at(1));
    QTest::keyClick(columns.at(1), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), columns.at(2));
    finishAnimation(bar);
    QCOMPARE(bar->firstColumn(), 2);
}

QTEST_MAIN(tst_ScrollWidgetBar)
#include "tst_scrollwidgetbar.moc"
