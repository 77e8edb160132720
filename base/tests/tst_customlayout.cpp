/*
 * Checks how CustomLayout divides a window between a status bar at the bottom, a custom bar on one
 * of four sides and a central widget in what is left. The widgets report fixed size hints, so an
 * expected rectangle is plain arithmetic on the window's size. Most cases call the layout directly
 * on a window that is not shown; the case with deleted bars shows its window, so that Qt's own
 * layout events run as well. Deletions that the layout puts off are forced by sending the
 * DeferredDelete events by hand.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStatusBar>

#include <VorlinBase/CustomLayout.h>

VORLIN_USE_NAMESPACE

namespace {
// The hint is a public field that a test may change while the widget sits in a layout. Writing it
// tells no one: the layout goes on with what it has read until updateGeometry() is called on the
// widget. The minimum is set through setMinimumSize, so it holds whatever the hint says.
class Sized : public QWidget
{
public:
    Sized(QSize hint, QSize min = QSize(0, 0)) : hint(hint) { setMinimumSize(min); }
    QSize sizeHint() const override { return hint; }
    QSize hint;
};

// Both hints give a height of 22, so the strip at the bottom does not depend on the font or the
// style of the platform. The minimum width of 10 is smaller than the other widgets' minimums and
// so does not decide a width.
class FixedStatusBar : public QStatusBar
{
public:
    QSize sizeHint() const override { return QSize(100, 22); }
    QSize minimumSizeHint() const override { return QSize(10, 22); }
};
// A window with the three parts every case uses: a status bar of height 22, a bar of
// (200, 30) and a central widget.
struct Window
{
    // The members below are initialised in the order of their declaration before this body runs.
    // The window has to come before the layout, which is built on its address. The three widgets
    // start without a parent and are handed to the layout here.
    explicit Window(CustomLayout::LayoutArea area)
    {
        layout->setStatusBar(status);
        layout->setCustomBar(custom, area);
        layout->setCentralWidget(center);
    }
    QWidget window;
    CustomLayout *layout = new CustomLayout(&window);
    FixedStatusBar *status = new FixedStatusBar;
    Sized *custom = new Sized(QSize(200, 30));
    Sized *center = new Sized(QSize(300, 300));
};
} // namespace

class tst_CustomLayout : public QObject
{
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void barAreaOutOfRange();
    void addItemRefused();
    void replaceCentralWidget();
    void replaceCustomBarKeepsWidget();
    void sizeHintAddsBars_data();
    void sizeHintAddsBars();
    void sizeHintCached();
    void itemAccess();
    void calcItemHeight();
    void deletedBars_data();
    void deletedBars();
};

void tst_CustomLayout::geometry_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QRect>("bar");
    QTest::addColumn<QRect>("central");
    // Of the 800 x 600 area the status bar takes the bottom 22 rows and leaves 578. A bar at the
    // side uses the width of its hint, 200, and is stretched to the whole 578; the centre gets 800
    // - 200 = 600 columns.
    QTest::newRow("left") << int(CustomLayout::LeftArea) << QRect(0, 0, 200, 578) << QRect(200, 0, 600, 578);
    QTest::newRow("right") << int(CustomLayout::RightArea) << QRect(600, 0, 200, 578) << QRect(0, 0, 600, 578);
    // Above or below the centre the bar uses the height of its hint, 30, and is stretched to the
    // full width, which leaves 578 - 30 = 548 rows for the centre.
    QTest::newRow("top") << int(CustomLayout::TopArea) << QRect(0, 0, 800, 30) << QRect(0, 30, 800, 548);
    QTest::newRow("bottom") << int(CustomLayout::BottomArea) << QRect(0, 548, 800, 30) << QRect(0, 0, 800, 548);
}

void tst_CustomLayout::geometry()
{
    QFETCH(int, area);
    QFETCH(QRect, bar);
    QFETCH(QRect, central);
    Window w {CustomLayout::LayoutArea(area)};
    auto *layout = w.layout;
    auto *status = w.status;
    auto *custom = w.custom;
    auto *center = w.center;
    layout->setGeometry(QRect(0, 0, 800, 600));
    QCOMPARE(status->geometry(), QRect(0, 578, 800, 22));
    QCOMPARE(custom->geometry(), bar);
    QCOMPARE(center->geometry(), central);
    // The layout's own answer for the free area must agree with where the central widget was
    // really put.
    QCOMPARE(layout->centralRect(), central);
    QCOMPARE(layout->statusBar(), status);
    QCOMPARE(layout->customBar(), custom);
    QCOMPARE(layout->centralWidget(), center);
}

void tst_CustomLayout::barAreaOutOfRange()
{
    QWidget window;
    auto *layout = new CustomLayout(&window);
    auto *custom = new Sized(QSize(200, 30));
    // 7 names none of the four areas. The layout must take such a value as TopArea, which the
    // geometry confirms: the bar is as wide as the window and 30 high.
    layout->setCustomBar(custom, CustomLayout::LayoutArea(7));
    QCOMPARE(layout->customBarArea(), CustomLayout::TopArea);
    layout->setGeometry(QRect(0, 0, 400, 300));
    QCOMPARE(custom->geometry(), QRect(0, 0, 400, 30));
    // A null bar takes the bar away; the area asked for afterwards must still read as TopArea.
    layout->setCustomBar(nullptr, CustomLayout::LayoutArea(0));
    QCOMPARE(layout->customBarArea(), CustomLayout::TopArea);
    QCOMPARE(layout->customBar(), nullptr);
}

void tst_CustomLayout::addItemRefused()
{
    QWidget window;
    auto *layout = new CustomLayout(&window);
    auto *center = new Sized(QSize(300, 300));
    layout->setCentralWidget(center);
    // The expected warning has to be announced before the call, and its text must match exactly.
    // If the warning does not come, QtTest fails the case.
    QTest::ignoreMessage(QtWarningMsg, "CustomLayout::addItem: Please do not use this function");
    auto *item = new QWidgetItem(new Sized(QSize(10, 10), QSize()));
    layout->addItem(item);
    QCOMPARE(layout->centralWidget(), center);
    QCOMPARE(layout->count(), 0);
    // The refused item still belongs to the caller. Its widget goes first, because it is reached
    // through the item, and a QWidgetItem does not delete the widget it holds.
    delete item->widget();
    delete item;
}

void tst_CustomLayout::replaceCentralWidget()
{
    QWidget window;
    auto *layout = new CustomLayout(&window);
    // A QPointer turns null by itself when its widget is destroyed, which lets the test tell a
    // deleted widget from a living one.
    QPointer<QWidget> first = new Sized(QSize(10, 10));
    layout->setCentralWidget(first);
    layout->setCentralWidget(first); // already installed: nothing is deleted
    // Outside an event loop a deleteLater() does not take effect by itself. Sending the
    // DeferredDelete events here would destroy the widget if installing it again had scheduled it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first);
    QCOMPARE(layout->centralWidget(), first.data());

    auto *second = new Sized(QSize(20, 20));
    layout->setCentralWidget(second);
    // The old widget disappears from view at once, but it is destroyed only when the deferred
    // deletion is delivered two steps further on.
    QVERIFY(first->isHidden());
    QCOMPARE(layout->centralWidget(), second);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);

    layout->setCentralWidget(nullptr);
    QCOMPARE(layout->centralWidget(), nullptr);
    QCOMPARE(layout->itemAt(0), nullptr);
}

void tst_CustomLayout::replaceCustomBarKeepsWidget()
{
    QWidget window;
    auto *layout = new CustomLayout(&window);
    QPointer<QWidget> first = new Sized(QSize(10, 10));
    layout->setCustomBar(first, CustomLayout::LeftArea);
    // A replaced custom bar is treated differently from a replaced central widget: it stays alive,
    // and stays a child of the window, so whoever made it can use it again.
    layout->setCustomBar(new Sized(QSize(20, 10)), CustomLayout::RightArea);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first);
    QCOMPARE(first->parentWidget(), &window);
    QCOMPARE(layout->customBarArea(), CustomLayout::RightArea);
}

void tst_CustomLayout::sizeHintAddsBars_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QSize>("hint");
    // A side bar adds its width of 200 to the centre's 300 and the status bar adds its 22 rows. A
    // bar above or below adds height instead, while the width remains the larger of 300 and 200.
    QTest::newRow("left") << int(CustomLayout::LeftArea) << QSize(300 + 200, 300 + 22);
    QTest::newRow("right") << int(CustomLayout::RightArea) << QSize(300 + 200, 300 + 22);
    QTest::newRow("top") << int(CustomLayout::TopArea) << QSize(300, 300 + 30 + 22);
    QTest::newRow("bottom") << int(CustomLayout::BottomArea) << QSize(300, 300 + 30 + 22);
}

void tst_CustomLayout::sizeHintAddsBars()
{
    QFETCH(int, area);
    QFETCH(QSize, hint);
    QWidget window;
    auto *layout = new CustomLayout(&window);
    layout->setStatusBar(new FixedStatusBar);
    layout->setCustomBar(new Sized(QSize(200, 30), QSize(50, 10)), CustomLayout::LayoutArea(area));
    layout->setCentralWidget(new Sized(QSize(300, 300), QSize(40, 40)));
    QCOMPARE(layout->sizeHint(), hint);
    const bool side = area == CustomLayout::LeftArea || area == CustomLayout::RightArea;
    // For a side bar the minimum widths add up, 50 + 40 = 90, and the taller of 40 and 10 counts
    // for the height. For the other two areas the wider of 50 and 40 counts, and the heights add
    // up to 40 + 10 + 22 = 72.
    QCOMPARE(layout->minimumSize(), side ? QSize(90, 40 + 22) : QSize(50, 40 + 10 + 22));
}

void tst_CustomLayout::sizeHintCached()
{
    QWidget window;
    auto *layout = new CustomLayout(&window);
    auto *center = new Sized(QSize(300, 300));
    layout->setCentralWidget(center);
    QCOMPARE(layout->sizeHint(), QSize(300, 300));
    center->hint = QSize(100, 100);
    QCOMPARE(layout->sizeHint(), QSize(300, 300));
    center->updateGeometry(); // invalidates the layout
    QCOMPARE(layout->sizeHint(), QSize(100, 100));
}

void tst_CustomLayout::itemAccess()
{
    QWidget window;
    auto *layout = new CustomLayout(&window);
    auto *center = new Sized(QSize(300, 300));
    layout->setCentralWidget(center);
    // The central widget is not counted, yet index 0 reaches it. Code that loops up to count()
    // therefore does not see it.
    QCOMPARE(layout->count(), 0);
    QVERIFY(layout->itemAt(0));
    QCOMPARE(layout->itemAt(0)->widget(), center);
    QCOMPARE(layout->itemAt(1), nullptr);
    QCOMPARE(layout->takeAt(1), nullptr);
    // Taking the item passes it to the caller, who deletes it, and leaves the layout without a
    // central widget.
    QLayoutItem *item = layout->takeAt(0);
    QCOMPARE(item->widget(), center);
    QCOMPARE(layout->centralWidget(), nullptr);
    delete item;
    layout->setCentralWidget(new Sized(QSize(1, 1)));
    layout->deleteCentralWidgetItem();
    QCOMPARE(layout->centralWidget(), nullptr);
}

void tst_CustomLayout::calcItemHeight()
{
    QWidget widget;
    QFont font = widget.font();
    font.setPixelSize(6);
    widget.setFont(font);
    // A font of 6 pixels asks for less than the lower bound, so 20 must come out at least.
    QVERIFY(CustomLayout::calcItemHeight(&widget) >= 20);
    font.setPixelSize(40);
    widget.setFont(font);
    const QFontMetrics metrics(font);
    // With an ascent of 37, a descent of 10 and a height of 47, for example, the bound is 47 + 47
    // / 3 + 3 = 65, the division being one of whole numbers. The test asks for no less, so a
    // result may be larger.
    QVERIFY(CustomLayout::calcItemHeight(&widget) >= metrics.height() + (metrics.ascent() + metrics.descent()) / 3 + 3);
    QVERIFY(CustomLayout::calcItemHeight(nullptr) >= 20);
}

void tst_CustomLayout::deletedBars_data()
{
    QTest::addColumn<bool>("deleteStatus");
    QTest::addColumn<bool>("deleteBar");
    QTest::addColumn<QRect>("central");
    // Without the status bar the centre gains its 22 rows; without the custom bar it gains its 200
    // columns.
    QTest::newRow("status bar") << true << false << QRect(200, 0, 600, 600);
    QTest::newRow("custom bar") << false << true << QRect(0, 0, 800, 578);
    QTest::newRow("both") << true << true << QRect(0, 0, 800, 600);
}

void tst_CustomLayout::deletedBars()
{
    QFETCH(bool, deleteStatus);
    QFETCH(bool, deleteBar);
    QFETCH(QRect, central);
    Window w(CustomLayout::LeftArea);
    QWidget &window = w.window;
    auto *layout = w.layout;
    auto *center = w.center;
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The bars are destroyed behind the layout's back. It must notice this before the calls below
    // read their hints or place them.
    if (deleteStatus)
        delete w.status;
    if (deleteBar)
        delete w.custom;
    // Lay out again, directly and through Qt's own machinery.
    layout->invalidate();
    QVERIFY(layout->sizeHint().isValid());
    QVERIFY(layout->minimumSize().isValid());
    layout->setGeometry(QRect(0, 0, 800, 600));
    QCOMPARE(center->geometry(), central);
    // A resize of the shown window lets Qt run the layout itself, once the events have been
    // processed.
    window.resize(700, 500);
    QCoreApplication::processEvents();
    QCOMPARE(layout->statusBar() == nullptr, deleteStatus);
    QCOMPARE(layout->customBar() == nullptr, deleteBar);
    // A new bar after the old one is gone is taken as usual.
    auto *again = new Sized(QSize(100, 30));
    // In the row where only the status bar was deleted this replaces a living bar; in the others
    // it fills an empty place.
    layout->setCustomBar(again, CustomLayout::LeftArea);
    QCoreApplication::processEvents(); // the layout shows a child added to a visible window later
    layout->setGeometry(QRect(0, 0, 800, 600));
    QCOMPARE(again->geometry().width(), 100);
}

// The macro builds the QApplication that the widgets need. The moc output is included after it
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(tst_CustomLayout)
#include "tst_customlayout.moc"
