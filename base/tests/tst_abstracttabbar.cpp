/*
 * Checks AbstractTabBar: which tab is current after inserting, removing or hiding, which signals
 * are sent, and how tabs are sized, painted, dragged, scrolled and placed between side widgets. An
 * application-wide style returns plain numbers for metrics, and TestBar creates tabs whose width
 * follows from their text, so expected geometry can be worked out by hand. Helpers fill a bar with
 * tabs named a, b, c and so on, and order() reads the first letters back. Layout tests show or
 * resize the bar and call updateLayout before reading rectangles. Drag tests press on a tab but
 * send the moves and the release to the bar.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOptionTabBarBase>

#include <VorlinBase/AbstractTabBar.h>
#include <VorlinBase/StyleOption.h>

#include "widgets/AbstractTabBar_p.h"

VORLIN_USE_NAMESPACE

namespace {
// Tab sizes come from the style; this one makes them plain numbers.
class NumberStyle : public QProxyStyle
{
public:
    // Wrapping a named style keeps whatever is not overridden below independent of the desktop the
    // tests run on.
    NumberStyle() : QProxyStyle(QStringLiteral("Fusion")) { }
    int styleHint(
            StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *data) const override
    {
        // Read from a member, so that a test can switch animation off with 0 while the style is
        // installed.
        if (hint == SH_Widget_Animation_Duration)
            return animationDuration;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
    QSize sizeFromContents(
            ContentsType type, const QStyleOption *option, const QSize &size, const QWidget *widget) const override
    {
        // Passing the size through unchanged means that a tab's hint is exactly the sum the tab
        // computed, with nothing added by Fusion.
        if (type == CT_TabBarTab)
            return size;
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (metric) {
        case PM_TabBarTabHSpace:
            return 20;
        case PM_TabBarTabVSpace:
            return 10;
        case PM_TabBarIconSize:
            return 16;
        case PM_TabCloseIndicatorWidth:
        case PM_TabCloseIndicatorHeight:
            return 12;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
    int animationDuration = 200;
};

// The application owns the style after setStyle; this pointer remains so that tests can change the
// duration.
NumberStyle *numberStyle = nullptr;

// Tabs of fixed widths: 10 pixels per character, never narrower than 40.
class FixedTab : public AbstractTab
{
public:
    using AbstractTab::AbstractTab;
    // The eight letters that fill() uses by default give tabs 80 pixels wide, the width behind the
    // drag distances below.
    QSize sizeHint() const override { return QSize(10 * int(text().size()), 20); }
    QSize minimumSizeHint() const override { return QSize(40, 20); }
};

// A side widget whose hint the test changes, as a button's does when its text or style changes.
class HintWidget : public QWidget
{
public:
    // With a fixed policy the hint is the only acceptable width, so the widget's position in the
    // bar shows which hint the bar used.
    HintWidget() { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }
    QSize sizeHint() const override { return QSize(hintWidth, 20); }
    // Assigning this tells nobody; the parent hears of a new hint only after updateGeometry().
    int hintWidth = 30;
};

class TestBar : public AbstractTabBar
{
public:
    explicit TestBar(bool fixed = true) : fixed(fixed) { }
    // The bar calls this for the tabs it adds. Plain AbstractTab objects are needed where the real
    // size hint, painting or close button is under test, FixedTab where just the widths matter.
    AbstractTab *createTab(const QIcon &icon, const QString &text, QObject *) override
    {
        if (fixed)
            return new FixedTab(this, icon, text);
        return new AbstractTab(this, icon, text);
    }
    void paintTabBarBase(QPainter *, QStyleOptionTabBarBase *option) override
    {
        // Records the call and its rectangle instead of drawing.
        ++basePaints;
        lastBase = option->tabBarRect;
    }
    bool fixed;
    int basePaints = 0;
    QRect lastBase;
};

// Tab i gets the letter 'a' + i repeated chars times, so its first letter identifies it after any
// reordering.
void fill(TestBar &bar, int count, int chars = 8)
{
    for (int i = 0; i < count; ++i)
        bar.addTab(QString(chars, QChar(QLatin1Char('a' + i))));
}

QStringList order(const AbstractTabBar &bar)
{
    QStringList texts;
    for (int i = 0; i < bar.count(); ++i)
        texts.append(bar.tabAt(i)->text().left(1));
    return texts;
}

void showBar(TestBar &bar, int width = 600)
{
    bar.resize(width, 30);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
}

// Three movable tabs, shown and laid out, ready to be dragged.
void showMovableBar(TestBar &bar)
{
    fill(bar, 3);
    bar.setMovable(true);
    showBar(bar);
    // Brings the rectangles up to date before a test reads them: the three tabs then start at x 0,
    // 80 and 160.
    bar.updateLayout(true);
}

// Presses the first tab at its centre; returns that centre in bar coordinates.
QPoint pressFirstTab(TestBar &bar)
{
    // Read before the press and kept fixed: moves are given as start plus a distance, which stays
    // valid while the tab itself travels.
    const QPoint start = bar.tabRect(0).center();
    QTest::mousePress(bar.tabAt(0), Qt::LeftButton, {}, bar.tabAt(0)->rect().center());
    return start;
}
} // namespace

class tst_AbstractTabBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void firstTabBecomesCurrent();
    void insertBeforeCurrentIsSilent();
    void defaultIcon();
    void removal_data();
    void removal();
    void removeLastTab();
    void removeBeforeCurrentIsSilent();
    void hideCurrentTab_data();
    void hideCurrentTab();
    void keysAndWheelSkip();
    void vetoChange();
    void shrinkLayout_data();
    void shrinkLayout();
    void tabSizeHint();
    void tabPixmapOverlay_data();
    void tabPixmapOverlay();
    void closeButtons();
    void dragMovesTab_data();
    void dragMovesTab();
    void dragBackEmitsNothing();
    void escapeRestoresOrder();
    void settleDuration();
    void settleWithoutAnimation();
    void settleZeroWidthTab();
    void setCurrentIgnoredDuringDrag();
    void moveTabSignals();
    void mnemonic();
    void sideWidgets();
    void deletedSideWidget_data();
    void deletedSideWidget();
    void sideWidgetHintChange_data();
    void sideWidgetHintChange();
    void scrollable();
};

void tst_AbstractTabBar::initTestCase()
{
    numberStyle = new NumberStyle;
    // Installed once, before any bar exists, so that every bar in these tests is measured with the
    // plain numbers.
    QApplication::setStyle(numberStyle);
}

void tst_AbstractTabBar::init()
{
    // Runs before every test function and data row, so a test that sets the duration to 0 does not
    // affect the next one.
    numberStyle->animationDuration = 200;
}

void tst_AbstractTabBar::firstTabBecomesCurrent()
{
    TestBar bar;
    QList<QString> events;
    connect(&bar, &AbstractTabBar::currentAboutToBeChanged, this,
            [&](int index, bool &) { events.append(QStringLiteral("about %1").arg(index)); });
    connect(&bar, &AbstractTabBar::currentChanged, this,
            [&](int index) { events.append(QStringLiteral("changed %1").arg(index)); });
    QCOMPARE(bar.currentIndex(), -1);
    QCOMPARE(bar.addTab(QStringLiteral("One")), 0);
    // The announcement comes before the change, and the first tab is selected without a call to
    // setCurrentIndex.
    QCOMPARE(events, QList<QString>({QStringLiteral("about 0"), QStringLiteral("changed 0")}));
    QCOMPARE(bar.currentIndex(), 0);
    QVERIFY(bar.tabAt(0)->isCurrent());
}

void tst_AbstractTabBar::insertBeforeCurrentIsSilent()
{
    TestBar bar;
    fill(bar, 3);
    bar.setCurrentIndex(1);
    // The spies are created after setCurrentIndex(1), so that this change is not counted.
    QSignalSpy changed(&bar, &AbstractTabBar::currentChanged);
    QSignalSpy about(&bar, &AbstractTabBar::currentAboutToBeChanged);
    AbstractTab *current = bar.currentTab();
    QCOMPARE(bar.insertTab(0, QStringLiteral("new")), 0);
    // The current tab is the same object, moved from index 1 to 2 by the insertion. Since no other
    // tab was selected, neither signal is sent.
    QCOMPARE(bar.currentIndex(), 2);
    QCOMPARE(bar.currentTab(), current);
    // An index past the end is clamped: with four tabs present, 99 becomes 4.
    QCOMPARE(bar.insertTab(99, QStringLiteral("end")), 4);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(about.count(), 0);
}

void tst_AbstractTabBar::defaultIcon()
{
    TestBar bar;
    bar.addTab(QStringLiteral("Plain"));
    const QIcon icon = bar.tabAt(0)->icon();
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(bar.iconSize()).toImage();
    QCOMPARE(image.size(), QSize(16, 16));
    // The default icon is recognised by its dark pixels: those more than half opaque and with
    // little red are counted, and a few are enough, so details of the drawing may vary.
    int black = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            black += qAlpha(image.pixel(x, y)) > 128 && qRed(image.pixel(x, y)) < 60;
    QVERIFY(black > 3);
    QPixmap red(8, 8);
    red.fill(Qt::red);
    bar.addTab(QIcon(red), QStringLiteral("Red"));
    QCOMPARE(bar.tabAt(1)->icon().pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::red));
}

void tst_AbstractTabBar::removal_data()
{
    QTest::addColumn<int>("behavior");
    QTest::addColumn<int>("expected"); // first letter of the tab that becomes current
    QTest::newRow("right") << int(AbstractTabBar::SelectRightTab) << int('d');
    QTest::newRow("left") << int(AbstractTabBar::SelectLeftTab) << int('b');
    QTest::newRow("previous") << int(AbstractTabBar::SelectPreviousTab) << int('e');
}

void tst_AbstractTabBar::removal()
{
    QFETCH(int, behavior);
    QFETCH(int, expected);
    TestBar bar;
    fill(bar, 5);
    bar.setSelectionBehaviorOnRemove(AbstractTabBar::SelectionBehavior(behavior));
    bar.setCurrentIndex(4);
    // Going by way of 4 makes 'e' the previously current tab, so the three behaviours lead to
    // three different tabs.
    bar.setCurrentIndex(2); // 'c', previous 'e'
    QSignalSpy changed(&bar, &AbstractTabBar::currentChanged);
    bar.removeTab(2);
    QCOMPARE(bar.count(), 4);
    QCOMPARE(bar.currentTab()->text().at(0), QChar(expected));
    QCOMPARE(changed.count(), 1);
    // The reported index is the one after the removal: 'd' has moved from 3 to 2, 'e' from 4 to 3,
    // and 'b' stays at 1.
    QCOMPARE(changed.at(0).at(0).toInt(), bar.currentIndex());
    // Indexes outside the bar are ignored; the count stays at 4.
    bar.removeTab(-1);
    bar.removeTab(10);
    QCOMPARE(bar.count(), 4);
}

void tst_AbstractTabBar::removeLastTab()
{
    TestBar bar;
    fill(bar, 2);
    bar.setCurrentIndex(1);
    bar.removeTab(1); // the last one: right clamps to the last visible
    QCOMPARE(bar.currentIndex(), 0);
    QSignalSpy changed(&bar, &AbstractTabBar::currentChanged);
    bar.removeTab(0);
    // Emptying the bar is a change as well and is reported with index -1.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), -1);
    QCOMPARE(bar.currentIndex(), -1);
    QCOMPARE(bar.currentTab(), nullptr);
}

void tst_AbstractTabBar::removeBeforeCurrentIsSilent()
{
    TestBar bar;
    fill(bar, 4);
    bar.setCurrentIndex(2);
    AbstractTab *current = bar.currentTab();
    QSignalSpy changed(&bar, &AbstractTabBar::currentChanged);
    QSignalSpy about(&bar, &AbstractTabBar::currentAboutToBeChanged);
    bar.removeTab(0);
    // 'c' slides from index 2 to 1 but remains the current tab, so listeners are told nothing.
    QCOMPARE(bar.currentIndex(), 1);
    QCOMPARE(bar.currentTab(), current);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(about.count(), 0);
}

void tst_AbstractTabBar::hideCurrentTab_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expected");
    QTest::newRow("middle") << 1 << 3; // tab 2 is disabled
    // Nothing lies to the right of tab 3, so the search turns left, passes over the disabled tab 2
    // and stops at 1.
    QTest::newRow("end") << 3 << 1;
}

void tst_AbstractTabBar::hideCurrentTab()
{
    QFETCH(int, current);
    QFETCH(int, expected);
    TestBar bar;
    fill(bar, 4);
    bar.setCurrentIndex(current);
    // Disabled only after the current tab is set; the search for a successor then has to skip it.
    bar.setTabEnabled(2, false);
    bar.setTabVisible(current, false);
    QVERIFY(!bar.isTabVisible(current));
    QCOMPARE(bar.currentIndex(), expected);
    QCOMPARE(bar.tabRect(current), QRect(0, 0, -1, -1));
}

void tst_AbstractTabBar::keysAndWheelSkip()
{
    TestBar bar;
    fill(bar, 5);
    // Tabs 0, 3 and 4 remain selectable, so keys and wheel move along the sequence 0, 3, 4.
    bar.setTabVisible(1, false);
    bar.setTabEnabled(2, false);
    showBar(bar);
    QTest::keyClick(&bar, Qt::Key_Right);
    QCOMPARE(bar.currentIndex(), 3);
    QTest::keyClick(&bar, Qt::Key_Right);
    QTest::keyClick(&bar, Qt::Key_Right); // no wrap
    QCOMPARE(bar.currentIndex(), 4);
    // Two steps back, from 4 to 3 and from 3 to 0, again passing over tabs 1 and 2.
    QTest::keyClick(&bar, Qt::Key_Left);
    QTest::keyClick(&bar, Qt::Key_Left);
    QCOMPARE(bar.currentIndex(), 0);
    QWheelEvent down(QPointF(5, 5), bar.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&bar, &down);
    QVERIFY(down.isAccepted());
    // One notch down selects the next tab that can be selected, from 0 to 3.
    QCOMPARE(bar.currentIndex(), 3);
    QWheelEvent up(QPointF(5, 5), bar.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&bar, &up);
    // The second notch up finds nothing before tab 0 and must not wrap round to the end.
    QApplication::sendEvent(&bar, &up);
    QCOMPARE(bar.currentIndex(), 0);
    // Arrow keys pressed on a tab reach the bar too.
    bar.tabAt(0)->setFocus();
    QTest::keyClick(bar.tabAt(0), Qt::Key_Right);
    QCOMPARE(bar.currentIndex(), 3);
}

void tst_AbstractTabBar::vetoChange()
{
    TestBar bar;
    fill(bar, 3);
    // The flag is passed by reference, so a directly connected slot can refuse the change before
    // it happens; here index 2 is refused.
    connect(&bar, &AbstractTabBar::currentAboutToBeChanged, this, [](int index, bool &changed) {
        if (index == 2)
            changed = false;
    });
    QSignalSpy changed(&bar, &AbstractTabBar::currentChanged);
    bar.setCurrentIndex(2);
    QCOMPARE(bar.currentIndex(), 0);
    bar.setCurrentIndex(1);
    QCOMPARE(bar.currentIndex(), 1);
    // The refused change sends no currentChanged, so the one signal is that of index 1.
    QCOMPARE(changed.count(), 1);
    bar.setCurrentIndex(7); // announced, but nothing changes
    QCOMPARE(bar.currentIndex(), 1);
}

void tst_AbstractTabBar::shrinkLayout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("elide");
    QTest::addColumn<QList<int>>("widths");
    // Three tabs of 100, 80 and 50 (minimum 40 each).
    QTest::newRow("room") << 300 << int(Qt::ElideRight) << QList<int>({100, 80, 50});
    // The tabs need 230 pixels and have 200. The last one can give up only 10 before it reaches
    // its minimum of 40; the others give 11 each, and the sum of 198 fits.
    QTest::newRow("tight") << 200 << int(Qt::ElideRight) << QList<int>({89, 69, 40});
    // Without eliding no text may be cut, so the tabs keep their full widths and the last one runs
    // past the edge of the bar.
    QTest::newRow("elide none") << 200 << int(Qt::ElideNone) << QList<int>({100, 80, 50});
}

void tst_AbstractTabBar::shrinkLayout()
{
    QFETCH(int, width);
    QFETCH(int, elide);
    QFETCH(QList<int>, widths);
    TestBar bar;
    bar.setElideMode(Qt::TextElideMode(elide));
    bar.addTab(QString(10, QLatin1Char('a')));
    bar.addTab(QString(8, QLatin1Char('b')));
    bar.addTab(QString(5, QLatin1Char('c')));
    showBar(bar, width);
    bar.updateLayout(true);
    int x = 0;
    for (int i = 0; i < 3; ++i) {
        // The bar is 30 high and the tabs 20, so y 10 means that they stand on the bottom edge;
        // each tab starts where the one before it ends.
        QCOMPARE(bar.tabRect(i), QRect(x, 10, widths.at(i), 20));
        x += widths.at(i);
    }
    // The hint is the room the tabs would like, 100 + 80 + 50, whatever width the bar has at the
    // moment.
    QCOMPARE(bar.sizeHint(), QSize(230, 20));
    QCOMPARE(bar.visibleTabs().size(), 3);
}

void tst_AbstractTabBar::tabSizeHint()
{
    TestBar bar(false);
    bar.addTab(QStringLiteral("&Files"));
    AbstractTab *tab = bar.tabAt(0);
    StyleOptionTab option;
    tab->initStyleOption(&option);
    // Measured with TextShowMnemonic because the ampersand marks the shortcut and takes up no
    // width of its own.
    const QSize text = option.fontMetrics.size(Qt::TextShowMnemonic, QStringLiteral("&Files"));
    // Text + hframe 20 + icon 16 + 4; height vframe 10 + the taller of text and icon.
    QCOMPARE(tab->sizeHint(), QSize(text.width() + 20 + 16 + 4, 10 + qMax(text.height(), 16)));
    bar.setTabsClosable(true);
    // The close button adds its 12 pixels and a gap of 4.
    QCOMPARE(tab->sizeHint().width(), text.width() + 20 + 16 + 4 + 12 + 4);
    const QSize xx = option.fontMetrics.size(Qt::TextShowMnemonic, QStringLiteral("XX..."));
    // The minimum keeps frame, icon and close button, and replaces only the text by the width of
    // "XX...".
    QCOMPARE(tab->minimumSizeHint().width(), xx.width() + 20 + 16 + 4 + 12 + 4);
    QCOMPARE(tab->text(), QStringLiteral("&Files"));
}

void tst_AbstractTabBar::tabPixmapOverlay_data()
{
    QTest::addColumn<bool>("selected");
    QTest::newRow("selected") << true;
    QTest::newRow("not selected") << false;
}

void tst_AbstractTabBar::tabPixmapOverlay()
{
    QFETCH(bool, selected);
    TestBar bar(false);
    fill(bar, 2);
    AbstractTab *tab = bar.tabAt(1);
    StyleOptionTab option;
    tab->initStyleOption(&option);
    // The option is completed by hand, so the tab can be painted into an image without being
    // shown. The pixmap's rectangle covers x 10 to 49 and y 5 to 24.
    option.rect = QRect(0, 0, 60, 30);
    option.position = QStyleOptionTab::Middle;
    option.state.setFlag(QStyle::State_Selected, selected);
    QPixmap red(10, 10);
    red.fill(Qt::red);
    option.pixmap = red;
    option.pixmapRect = QRect(10, 5, 40, 20);
    option.palette.setColor(QPalette::Window, Qt::white);
    option.palette.setColor(QPalette::Shadow, Qt::blue);
    QImage image(60, 30, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    tab->paint(&painter, &option);
    // Painting has to be finished before the pixels are read.
    painter.end();
    // The pixmap fills the rectangle less 3 pixels at top and bottom; the outline is the shadow colour.
    const QColor centre = image.pixelColor(30, 15);
    // x 10 is the left border of the pixmap's rectangle, where the outline runs.
    const QColor edge = image.pixelColor(10, 15);
    if (selected) {
        QCOMPARE(centre, QColor(Qt::red));
        QCOMPARE(edge, QColor(Qt::blue));
        QCOMPARE(image.pixelColor(30, 6), QColor(Qt::white)); // window fill above the pixmap
    } else {
        // At 0.3 opacity the tab's own drawing shows through: tinted, not pure.
        QVERIFY(centre != QColor(Qt::red));
        // Red at 0.3 over a grey g gives 76 + 0.7 g in red and 0.7 g in green, a difference of
        // about 76. Green above 60 shows that the tab's light drawing lies beneath and not the
        // black canvas.
        QVERIFY(centre.red() > centre.green() + 40 && centre.green() > 60);
        QVERIFY(edge != QColor(Qt::blue));
        QVERIFY2(edge.blue() > edge.red() && edge.blue() > edge.green() + 40, qPrintable(edge.name()));
    }
}

void tst_AbstractTabBar::closeButtons()
{
    TestBar bar(false);
    fill(bar, 3);
    bar.setTabsClosable(true);
    showBar(bar);
    bar.updateLayout(true);
    AbstractTab *tab = bar.tabAt(1);
    StyleOptionTab option;
    tab->initStyleOption(&option);
    QCOMPARE(option.rightButtonSize, QSize(12, 12));
    // The button's place is asked of the style with the tab's own option, so the test follows the
    // style instead of fixing coordinates.
    const QRect close = tab->style()->subElementRect(QStyle::SE_TabBarTabRightButton, &option, tab);
    QVERIFY(close.isValid());
    QSignalSpy requested(&bar, &AbstractTabBar::tabCloseRequested);
    QTest::mouseMove(tab, close.center());
    QVERIFY(tab->isCloseButtonHovered());
    // The option is a snapshot; it has to be filled again to show the hover state.
    tab->initStyleOption(&option);
    QVERIFY(option.closeButtonState & QStyle::State_MouseOver);
    QTest::mousePress(tab, Qt::LeftButton, {}, close.center());
    QVERIFY(tab->isCloseButtonPressed());
    QCOMPARE(bar.currentIndex(), 0); // the close button does not select
    QTest::mouseRelease(tab, Qt::LeftButton, {}, close.center());
    // The request is sent on release over the button. The bar only asks: the tab is still there
    // and can be clicked below.
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).toInt(), 1);
    // A click beside the close button selects the tab.
    QTest::mouseClick(tab, Qt::LeftButton, {}, QPoint(3, tab->height() / 2));
    QCOMPARE(bar.currentIndex(), 1);
    QCOMPARE(requested.count(), 1);
    // An invalid index sends nothing, while index 2 sends a request, so the total rises from 1 to
    // 2.
    bar.closeButtonPressed(-1);
    bar.closeButtonPressed(2);
    QCOMPARE(requested.count(), 2);
}

void tst_AbstractTabBar::dragMovesTab_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("to");
    // Tabs 80 pixels wide: a neighbour moves only past half its width.
    QTest::newRow("less than half") << 35 << QStringList({"a", "b", "c"}) << -1;
    QTest::newRow("one") << 60 << QStringList({"b", "a", "c"}) << 1;
    // 150 is past the middle of both neighbours: 'b' gives way after 40 pixels and 'c' after 80 +
    // 40 = 120.
    QTest::newRow("two") << 150 << QStringList({"b", "c", "a"}) << 2;
}

void tst_AbstractTabBar::dragMovesTab()
{
    QFETCH(int, distance);
    QFETCH(QStringList, after);
    QFETCH(int, to);
    TestBar bar;
    showMovableBar(bar);
    QSignalSpy moved(&bar, &AbstractTabBar::tabMoved);
    const QPoint start = pressFirstTab(bar);
    QCOMPARE(bar.pressedIndex(), 0);
    // Moving in steps of 10 lets the drag start and pass the neighbours one at a time; the extra
    // move below reaches distances such as 35 that are not multiples of 10.
    for (int step = 10; step <= distance; step += 10)
        QTest::mouseMove(&bar, start + QPoint(step, 0));
    QTest::mouseMove(&bar, start + QPoint(distance, 0));
    QVERIFY(bar.isDragInProgress());
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, start + QPoint(distance, 0));
    QCOMPARE(order(bar), after);
    if (to < 0) {
        QCOMPARE(moved.count(), 0);
    } else {
        // Even when two neighbours were passed, a single signal reports the whole way from the
        // first index to the last.
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(0).toInt(), 0);
        QCOMPARE(moved.at(0).at(1).toInt(), to);
        QCOMPARE(bar.currentIndex(), to); // the pressed tab stays current
    }
    QVERIFY(!bar.isDragInProgress());
    QCOMPARE(bar.pressedIndex(), -1);
    // The slides settle every offset back to 0.
    QTRY_VERIFY(bar.tabAt(0)->dragOffset() == 0 && bar.tabAt(1)->dragOffset() == 0 && bar.tabAt(2)->dragOffset() == 0);
}

void tst_AbstractTabBar::dragBackEmitsNothing()
{
    TestBar bar;
    showMovableBar(bar);
    QSignalSpy moved(&bar, &AbstractTabBar::tabMoved);
    const QPoint start = pressFirstTab(bar);
    for (int step = 10; step <= 60; step += 10)
        QTest::mouseMove(&bar, start + QPoint(step, 0));
    // Going back over the same points undoes the exchange with 'b'. The tab ends at the index
    // where it was pressed, so there is no move to report.
    for (int step = 60; step >= 0; step -= 10)
        QTest::mouseMove(&bar, start + QPoint(step, 0));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, start);
    QCOMPARE(order(bar), QStringList({"a", "b", "c"}));
    QCOMPARE(moved.count(), 0);
}

void tst_AbstractTabBar::escapeRestoresOrder()
{
    TestBar bar;
    showMovableBar(bar);
    QSignalSpy moved(&bar, &AbstractTabBar::tabMoved);
    const QPoint start = pressFirstTab(bar);
    for (int step = 10; step <= 150; step += 10)
        QTest::mouseMove(&bar, start + QPoint(step, 0));
    // The order already changes during the drag, before the button is released; this is what
    // Escape has to undo.
    QCOMPARE(order(bar), QStringList({"b", "c", "a"}));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent as an event object of its own, so that its accepted flag can be read afterwards. The
    // bar leaves it unaccepted, and the key can still serve others.
    QApplication::sendEvent(&bar, &escape);
    QVERIFY(!escape.isAccepted());
    QCOMPARE(order(bar), QStringList({"a", "b", "c"}));
    // The release after a cancelled drag must not report a move either.
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, start + QPoint(150, 0));
    QCOMPARE(moved.count(), 0);
}

void tst_AbstractTabBar::settleDuration()
{
    TestBar bar;
    showMovableBar(bar);
    const QPoint start = pressFirstTab(bar);
    QTest::mouseMove(&bar, start + QPoint(10, 0));
    QTest::mouseMove(&bar, start + QPoint(20, 0)); // a quarter of 80
    // The offset counts from the point of the press, so the 10 pixels of the first move are
    // included.
    QCOMPARE(bar.tabAt(0)->dragOffset(), 20);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, start + QPoint(20, 0));
    DragTabAnimation *slide = AbstractTabPrivate::get(bar.tabAt(0))->animation;
    QVERIFY(slide);
    // The time shrinks with the distance left: 20 of 80 pixels give 62 ms. A quarter of the
    // style's 200 ms would be 50, so the style's value is not what gets scaled.
    QCOMPARE(slide->duration(), 62);
    QCOMPARE(slide->state(), QAbstractAnimation::Running);
    QTRY_COMPARE(bar.tabAt(0)->dragOffset(), 0);
}

void tst_AbstractTabBar::settleWithoutAnimation()
{
    // Set before the bar is made, so the bar knows no other duration.
    numberStyle->animationDuration = 0;
    TestBar bar;
    showMovableBar(bar);
    QVERIFY(!bar.isAnimated());
    const QPoint start = pressFirstTab(bar);
    for (int step = 10; step <= 60; step += 10)
        QTest::mouseMove(&bar, start + QPoint(step, 0));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, start + QPoint(60, 0));
    // Checked without waiting: when animation is off, the release itself must bring all offsets to
    // 0.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(bar.tabAt(i)->dragOffset(), 0);
    QCOMPARE(order(bar), QStringList({"b", "a", "c"}));
}

void tst_AbstractTabBar::settleZeroWidthTab()
{
    TestBar bar;
    showMovableBar(bar);
    const QPoint start = pressFirstTab(bar);
    QTest::mouseMove(&bar, start + QPoint(15, 0));
    QVERIFY(bar.isDragInProgress());
    bar.tabAt(0)->resize(0, 20); // a tab squeezed to nothing settles at once
    // The duration depends on the offset relative to the tab's width, so a width of 0 cannot be
    // used as a divisor; such a tab gets a slide of 0 ms.
    QVERIFY(bar.stopAnimation());
    QCOMPARE(AbstractTabPrivate::get(bar.tabAt(0))->animation->duration(), 0);
    QTRY_COMPARE(bar.tabAt(0)->dragOffset(), 0);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, start);
}

void tst_AbstractTabBar::setCurrentIgnoredDuringDrag()
{
    TestBar bar;
    showMovableBar(bar);
    const QPoint start = pressFirstTab(bar);
    QTest::mouseMove(&bar, start + QPoint(15, 0));
    QVERIFY(bar.isDragInProgress());
    // The pressed tab has to remain current while it is dragged, so the request is dropped, not
    // postponed.
    bar.setCurrentIndex(2);
    QCOMPARE(bar.currentIndex(), 0);
    // Removing a tab ends the drag first.
    bar.removeTab(2);
    QVERIFY(!bar.isDragInProgress());
    bar.setCurrentIndex(1);
    QCOMPARE(bar.currentIndex(), 1);
    // Ends the simulated press, so that the left button is not still down when the next test
    // starts.
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, start);
}

void tst_AbstractTabBar::moveTabSignals()
{
    TestBar bar;
    fill(bar, 3);
    QSignalSpy moved(&bar, &AbstractTabBar::tabMoved);
    QSignalSpy changed(&bar, &AbstractTabBar::currentChanged);
    bar.moveTab(0, 2);
    QCOMPARE(order(bar), QStringList({"b", "c", "a"}));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0), QList<QVariant>({0, 2}));
    QCOMPARE(changed.count(), 1);
    // The same tab stays current but its index goes from 0 to 2, and here the signal is sent,
    // unlike when tabs are inserted or removed before the current one.
    QCOMPARE(changed.at(0).at(0).toInt(), 2);
    // Moving a tab onto itself or to an index that does not exist changes nothing and sends
    // nothing.
    bar.moveTab(1, 1);
    bar.moveTab(0, 9);
    QCOMPARE(moved.count(), 1);
    // The arguments are from, to and an index. The result is where the tab at that index ends up:
    // moving 0 to 2 shifts tab 1 to 0, moving 2 to 0 shifts it to 2, and the moved tab itself
    // lands on 0.
    QCOMPARE(bar.calcPosition(0, 2, 1), 0);
    QCOMPARE(bar.calcPosition(2, 0, 1), 2);
    QCOMPARE(bar.calcPosition(2, 0, 2), 0);
}

void tst_AbstractTabBar::mnemonic()
{
    TestBar bar;
    bar.addTab(QStringLiteral("&Home"));
    bar.addTab(QStringLiteral("&View"));
    AbstractTab *view = bar.tabAt(1);
    QVERIFY(view->shortcutId() != 0);
    // The event goes to the bar, which finds the tab by the shortcut's id. Sending it directly
    // avoids any need for an active window.
    QShortcutEvent event(QKeySequence(QStringLiteral("Alt+V")), view->shortcutId());
    QApplication::sendEvent(&bar, &event);
    QCOMPARE(bar.currentIndex(), 1);
    const int old = view->shortcutId();
    view->setText(QStringLiteral("&Insert"));
    // A new text means a new key, so the old shortcut gives way to one with a different id.
    QVERIFY(view->shortcutId() != old);
}

void tst_AbstractTabBar::sideWidgets()
{
    TestBar bar;
    fill(bar, 2);
    auto *left = new QLabel(QStringLiteral("L"));
    auto *right1 = new QLabel(QStringLiteral("R1"));
    auto *right2 = new QLabel(QStringLiteral("R2"));
    left->setFixedWidth(30);
    right1->setFixedWidth(20);
    right2->setFixedWidth(25);
    QCOMPARE(bar.addWidgetToLeftSide(left), 0);
    // Both sides share one list of indexes, left widgets first, so the first right widget follows
    // the left one at index 1.
    QCOMPARE(bar.addWidgetToRightSide(right1), 1);
    QCOMPARE(bar.addWidgetToRightSide(right2), 1); // left of the one added before
    // The value is the index just before the right group: 0 with one left widget, and -1 in
    // deletedSideWidget, where no left widget remains.
    QCOMPARE(bar.indexToLastRightWidget(), 0);
    QCOMPARE(bar.addWidgetToRightSide(nullptr), -1);
    // Has to come before the call that warns; the test fails if the expected message does not
    // appear.
    QTest::ignoreMessage(
            QtWarningMsg, "AbstractTabBar::insertWidgetToRightSide: Index out of range (0), appending widget");
    auto *right3 = new QLabel(QStringLiteral("R3"));
    right3->setFixedWidth(10);
    // Index 0 belongs to the left group. The widget is therefore added as addWidgetToRightSide
    // would do it, at index 1, to the left of the other right widgets.
    QCOMPARE(bar.insertWidgetToRightSide(0, right3), 1);
    QTest::ignoreMessage(
            QtWarningMsg, "AbstractTabBar::insertWidgetToLeftSide: Index out of range (9), appending widget");
    auto *left2 = new QLabel(QStringLiteral("L2"));
    left2->setFixedWidth(15);
    QCOMPARE(bar.insertWidgetToLeftSide(9, left2), 1);
    QCOMPARE(left2->parentWidget(), &bar);
    showBar(bar, 500);
    bar.updateLayout(true);
    // Left group 30 + 15, then the tabs; right group against the right edge.
    const QRect center = bar.calcCenterRect();
    QCOMPARE(center.left(), 45);
    // Widths 10, 25 and 20 are taken off on the right; the last 1 is there because QRect::right()
    // is the last column inside, here 444.
    QCOMPARE(center.right(), 500 - 10 - 25 - 20 - 1);
    QCOMPARE(bar.tabRect(0).left(), 45);
    bar.removeWidget(right3);
    // Removing hides the widget but leaves the bar as its parent, so it is still deleted with the
    // bar unless the caller takes it over.
    QVERIFY(right3->isHidden());
    QCOMPARE(right3->parentWidget(), &bar);
    bar.updateLayout(true);
    QCOMPARE(bar.calcCenterRect().right(), 500 - 25 - 20 - 1);
}

void tst_AbstractTabBar::sideWidgetHintChange_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("styleFirst");
    // A shown bar hears of the new hint from the widget itself.
    QTest::newRow("shown") << true << false;
    // The application's style can reach the bar before its side widget: the bar lays out while the widget
    // still answers its old hint, and a hidden bar is not told when the widget learns the new one.
    QTest::newRow("hidden, style reaches the bar first") << false << true;
    QTest::newRow("shown, style reaches the bar first") << true << true;
}

void tst_AbstractTabBar::sideWidgetHintChange()
{
    QFETCH(bool, shown);
    QFETCH(bool, styleFirst);
    TestBar bar;
    fill(bar, 2);
    auto *edge = new QLabel(QStringLiteral("E"));
    edge->setFixedWidth(20);
    auto *growing = new HintWidget;
    bar.addWidgetToRightSide(edge);
    bar.addWidgetToRightSide(growing);
    if (shown) {
        showBar(bar, 500);
    } else {
        bar.resize(500, 30);
        // A hidden bar runs no event loop here, so whatever was posted while filling it is
        // delivered by hand.
        QApplication::sendPostedEvents();
    }
    bar.updateLayout(true);
    // The widget added last stands left of the edge widget: 500 - 20 - 30 = 450, and 440 once its
    // hint is 40.
    QCOMPARE(growing->geometry().left(), 500 - 20 - 30);

    growing->hintWidth = 40;
    if (styleFirst) {
        QEvent change(QEvent::StyleChange);
        QApplication::sendEvent(&bar, &change);
    }
    growing->updateGeometry();
    // No updateLayout call precedes the checks: the posted events alone have to bring the bar to
    // the new hint.
    QApplication::sendPostedEvents();
    // Laid out by the new hint, against the edge widget, as a bar made with it would be.
    QCOMPARE(growing->geometry().left(), 500 - 20 - 40);
    QCOMPARE(growing->width(), 40);
    QCOMPARE(edge->geometry().left(), 500 - 20);
    QCOMPARE(bar.calcCenterRect().right(), 500 - 20 - 40 - 1);
}

void tst_AbstractTabBar::deletedSideWidget_data()
{
    QTest::addColumn<bool>("rightSide");
    QTest::newRow("left") << false;
    QTest::newRow("right") << true;
}

void tst_AbstractTabBar::deletedSideWidget()
{
    QFETCH(bool, rightSide);
    TestBar bar;
    fill(bar, 2);
    auto *keep = new QLabel(QStringLiteral("K"));
    keep->setFixedWidth(20);
    auto *gone = new QLabel(QStringLiteral("G"));
    gone->setFixedWidth(30);
    bar.addWidgetToRightSide(keep);
    if (rightSide)
        bar.addWidgetToRightSide(gone);
    else
        bar.addWidgetToLeftSide(gone);
    showBar(bar, 500);
    bar.updateLayout(true);
    // Deleted directly, without removeWidget, so the bar has to notice the loss by itself.
    delete gone;
    // The next layout, size hint and hover must not reach the deleted widget.
    bar.resize(480, bar.height());
    bar.updateLayout(true);
    QVERIFY(bar.sizeHint().isValid());
    const QRect center = bar.calcCenterRect();
    QCOMPARE(center.left(), 0);
    // The same in both rows: 20 pixels remain for the kept widget, and the deleted one's 30 are
    // free again on whichever side it stood.
    QCOMPARE(center.right(), 480 - 20 - 1);
    QCOMPARE(bar.indexToLastRightWidget(), -1);
    // Hover and painting go through the side widgets too, so both are run after the deletion.
    QTest::mouseMove(&bar, QPoint(5, 5));
    bar.repaint();
    // A side widget handed to another parent is no longer laid out by the bar.
    QWidget elsewhere;
    keep->setParent(&elsewhere);
    bar.updateLayout(true);
    QCOMPARE(bar.calcCenterRect().right(), 479);
}

void tst_AbstractTabBar::scrollable()
{
    TestBar bar;
    fill(bar, 10);
    bar.setScrollable(true);
    QVERIFY(bar.isScrollable());
    QVERIFY(bar.scrollView() != &bar);
    // Scrolling moves the existing tabs into an inner widget, so their parent is no longer the
    // bar.
    QCOMPARE(bar.tabAt(0)->parentWidget(), bar.scrollView());
    showBar(bar, 250);
    bar.updateLayout(true);
    // Ten tabs take 800 pixels and the bar shows fewer than 250 of them. Tab 8 starts at 640, so
    // the strip has to scroll.
    bar.setCurrentIndex(8);
    // The strip steps column by column until the current tab can be seen.
    QTRY_VERIFY(bar.tabRect(8).right() < 250 && bar.tabRect(8).left() >= 0);
    // tabRect and indexAtPos both use bar coordinates, so they must agree after scrolling as well.
    QCOMPARE(bar.indexAtPos(bar.tabRect(8).center()), 8);
    bar.setScrollable(false);
    // Switching scrolling off hands the tabs back to the bar.
    QCOMPARE(bar.tabAt(0)->parentWidget(), &bar);
    QVERIFY(!bar.scrollButtonsBeside());
}

// Supplies main() with a QApplication. The moc file is included below because the test class is
// declared in a source file and not in a header.
QTEST_MAIN(tst_AbstractTabBar)
#include "tst_abstracttabbar.moc"
