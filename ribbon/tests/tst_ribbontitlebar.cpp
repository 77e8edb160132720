/*
 * Checks how a RibbonBar arranges its title row, the strip that carries the window title, search
 * box, title buttons, contextual headers and simplified-mode switch, both inside the bar and when
 * hosted in the window's WindowTitleBar. Tests build a small main window around a bar, change one
 * setting through the public interface, then compare geometry, parents and visibility, partly read
 * from the bar's private data. Where exact numbers matter, a proxy style fixes the title height
 * and frame hints, so the expected values do not depend on the desktop. Checks on visibility or on
 * painted content need the window shown and exposed first.
 */
#include <VorlinRibbon/RibbonQuickAccessBar.h>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QVBoxLayout>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/MaterialWidget.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinBase/ToggleSwitch.h>
#include <VorlinBase/WindowTitleBar.h>
#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonProgressBar.h>
#include <VorlinRibbon/RibbonSearchBar.h>

#include "ribbonbar/RibbonBar_p.h"
#include "ribbonbar/RibbonTabBar_p.h"
#include "ribbonbar/RibbonTitleBarWidget_p.h"

VORLIN_USE_NAMESPACE

namespace {

// A title bar 30 pixels high, and the frame hints the test asks for.
class FrameStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of the base style it is given, so the CommonStyle made here is
    // freed with this object. In the initialiser list the name in parentheses is the parameter,
    // which hides the member of the same name.
    explicit FrameStyle(int styledFrame)
        : QProxyStyle(new CommonStyle(QStyleFactory::create(QStringLiteral("Fusion")))), styledFrame(styledFrame)
    {
    }
    int styledFrame;
    // Public so that a test can change it, which must happen before the fixture is built if the
    // first layout is to read the new height.
    int titleHeight = 30;

    // Just the title height is replaced; other metrics come from the wrapped style, so a tab's or
    // button's own size still follows that style and must be measured by a test rather than
    // assumed.
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TitleBarHeight)
            return titleHeight;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // The hint arrives typed as QStyle's enum while the constant comes from CommonStyle, so
        // both are compared as plain ints. The answer is the constructor's number: 1 asks for a
        // styled frame, 0 for a plain one.
        if (int(hint) == int(CommonStyle::SH_RibbonStyledFrame))
            return styledFrame;
        // Fixed at 0 whatever the frame setting; styledFrameHint() expects to find it again as a
        // title bar without a visible system menu button.
        if (int(hint) == int(CommonStyle::SH_RibbonsSysMenuButtonVisible))
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Goes through the private pointer because the row does not stay a child of the bar: with the
// frame theme on, its parent is null and a findChild() from the bar would miss it.
RibbonTitleBarWidget *titleArea(RibbonBar *bar)
{
    return bar->vln_d_func()->m_titleBarWidget;
}

// A main window whose menu widget is the ribbon.
struct MainWindowFixture
{
    // The window is the bar's parent and deletes it, so the bar is held as a raw pointer. A test
    // may delete the bar earlier, since a destroyed QObject takes itself off its parent's child
    // list, but must not use the pointer afterwards.
    QMainWindow window;
    RibbonBar *bar;

    // setStyle() does not take ownership. A caller that passes a style has to keep it alive longer
    // than the fixture, which the tests do by declaring its QScopedPointer first: locals are
    // destroyed in reverse order.
    explicit MainWindowFixture(QStyle *style = nullptr)
    {
        // The window takes the style first, so the bar's own layout passes already see it.
        if (style)
            window.setStyle(style);
        bar = new RibbonBar(&window);
        // QWidget::setStyle() does not hand a style on to child widgets, so the bar has to be
        // given it separately.
        if (style)
            bar->setStyle(style);
        window.setMenuWidget(bar);
        window.setCentralWidget(new QWidget);
        // "Home" takes page index 0, so pages added by a test come after it. It has no context
        // title and therefore adds no contextual header to the counts.
        bar->addPage(QStringLiteral("Home"))->addGroup(QStringLiteral("Clipboard"));
        window.resize(800, 400);
    }
};

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data fills the table for the
// slot of the same name, which then runs once per row. Each test builds its own widgets on the
// stack, so no state passes from one to the next.
class tst_RibbonTitleBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void frameThemeNeedsMenuWidget();
    void frameThemeMovesTitleArea();
    void destroyedWithFrameTheme();
    void styledFrameHint_data();
    void styledFrameHint();
    void acrylic();
    void searchBarAppearance_data();
    void searchBarAppearance();
    void titleButtons();
    void titleAreaWithoutFrameTheme();
    void titleStripHoldsTheSwitch_data();
    void titleStripHoldsTheSwitch();
    void quickAccessBarPlacement();
    void contextualHeaders();
    void contextualTitleFitsItsTabs_data();
    void contextualTitleFitsItsTabs();
    void contextualTitleColour_data();
    void contextualTitleColour();
    void findRibbonBar();
    void windowTitle();
    void titleChangeRepaintsWhatMoved_data();
    void titleChangeRepaintsWhatMoved();
    void progressBarBelowPages();
};

// The bar sits in a plain widget's layout instead of being a main window's menu widget, so
// switching the theme on is refused. One signal still goes out, and it carries the resulting
// state, false, not the requested true. A listener therefore has to read the argument rather than
// treat the signal as success.
void tst_RibbonTitleBar::frameThemeNeedsMenuWidget()
{
    QWidget window;
    QVBoxLayout *layout = new QVBoxLayout(&window);
    RibbonBar *bar = new RibbonBar(&window);
    layout->addWidget(bar);
    QSignalSpy changed(bar, &RibbonBar::frameThemeChanged);
    bar->setFrameThemeEnabled(true);
    QVERIFY(!bar->isFrameThemeEnabled());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), false);
    QVERIFY(!WindowTitleBar::find(&window));
    // The same value again does nothing.
    bar->setFrameThemeEnabled(false);
    QCOMPARE(changed.size(), 1);
}

// Follows one title row object out of the bar and back. The pointer taken at the start must stay
// valid throughout: the row is moved, not made anew.
void tst_RibbonTitleBar::frameThemeMovesTitleArea()
{
    MainWindowFixture fixture;
    RibbonTitleBarWidget *title = titleArea(fixture.bar);
    QCOMPARE(title->parentWidget(), fixture.bar->vln_d_func()->m_barView);
    QSignalSpy changed(fixture.bar, &RibbonBar::frameThemeChanged);

    fixture.bar->setFrameThemeEnabled(true);
    QVERIFY(fixture.bar->isFrameThemeEnabled());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    WindowTitleBar *titleBar = WindowTitleBar::find(&fixture.window);
    QVERIFY(titleBar);
    QCOMPARE(titleBar->widget(), title);
    // Hosted by the title bar, the row has no parent widget, so walking up the parents from the
    // search box can't reach the ribbon. findRibbonBar() on the next line must still find it.
    QCOMPARE(title->parentWidget(), nullptr);
    QCOMPARE(RibbonTitleBarWidget::findRibbonBar(fixture.bar->searchBar()), fixture.bar);

    fixture.bar->setFrameThemeEnabled(false);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(1).at(0).toBool(), false);
    QVERIFY(!WindowTitleBar::find(&fixture.window));
    QCOMPARE(title->parentWidget(), fixture.bar->vln_d_func()->m_barView);
    // Qt hides a widget when it is given a new parent, so the move back has to show the row again.
    // isHidden() is tested because this window is never shown and isVisible() would be false in
    // either case.
    QVERIFY(!title->isHidden());
}

// Deletes the bar while its title row lives outside its own widget tree, the case where ordinary
// parent ownership would not clean the row up. The search box, a child of that row, serves as the
// witness: its QPointer turns null once it is destroyed.
void tst_RibbonTitleBar::destroyedWithFrameTheme()
{
    MainWindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    fixture.bar->setSearchBarAppearance(RibbonBar::SearchBarCentral);
    fixture.bar->setFrameThemeEnabled(true);
    QPointer<RibbonSearchBar> search(fixture.bar->searchBar());
    QVERIFY(WindowTitleBar::find(&fixture.window));
    // The bar takes its row out of the window's title bar and removes that title bar.
    delete fixture.bar;
    // Objects handed to deleteLater() wait for an event loop, and none runs between these
    // statements. Sending the deferred deletions by hand makes the checks below see the final
    // state.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!WindowTitleBar::find(&fixture.window));
    QVERIFY(search.isNull());

    // Acrylic on a bar without a window touches no title bar.
    RibbonBar alone;
    alone.setAcrylicEnabled(true);
    QVERIFY(alone.isAcrylicEnabled());
    alone.setAcrylicEnabled(false);
    QVERIFY(!alone.isAcrylicEnabled());
}

void tst_RibbonTitleBar::styledFrameHint_data()
{
    QTest::addColumn<int>("styled");
    QTest::addColumn<bool>("contextualTabs");
    QTest::addColumn<int>("tabRowTop");
    // Extended into the title bar: the tab row starts one title height down either way.
    QTest::newRow("styled, contextual tabs") << 1 << true << 30;
    QTest::newRow("styled, no contextual tabs") << 1 << false << 30;
    // Not extended: the window's own title bar is above the bar, the tab row starts at 0.
    QTest::newRow("plain frame") << 0 << true << 0;
}

// Turns the style's frame hint into a title bar setting and then a tab row position. With hint 1
// the view extends into the title bar and the tab row starts at FrameStyle's 30 pixels; with hint
// 0 the bar begins below the window's title bar, so the row starts at 0.
void tst_RibbonTitleBar::styledFrameHint()
{
    QFETCH(int, styled);
    QFETCH(bool, contextualTabs);
    QFETCH(int, tabRowTop);
    QScopedPointer<QStyle> style(new FrameStyle(styled));
    MainWindowFixture fixture(style.data());
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    fixture.bar->setContextualTabsVisible(contextualTabs);
    fixture.bar->setFrameThemeEnabled(true);
    WindowTitleBar *titleBar = WindowTitleBar::find(&fixture.window);
    QVERIFY(titleBar);
    QCOMPARE(titleBar->extendViewIntoTitleBar(), styled != 0);
    // A frame may also be styled by the window system's composition, so only the styled case is certain.
    if (styled)
        QVERIFY(titleBar->styledFrame());
    QVERIFY(!titleBar->isSysMenuButtonVisible());
    QVERIFY(titleBar->isVisible());
    // Runs a layout pass at once, so that the rectangle read next belongs to the settings made
    // above and not to an earlier pass.
    fixture.bar->updateLayout();
    QCOMPARE(fixture.bar->vln_d_func()->m_rcTabBar.top(), tabRowTop);
}

// One switch has to show in three places: the bar's flag, the blend type of its inner view and the
// backdrop effect of the window's title bar. That title bar exists here although the test never
// enables the frame theme itself.
void tst_RibbonTitleBar::acrylic()
{
    MainWindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    QVERIFY(!fixture.bar->isAcrylicEnabled());
    fixture.bar->setAcrylicEnabled(true);
    QVERIFY(fixture.bar->isAcrylicEnabled());
    QCOMPARE(fixture.bar->vln_d_func()->m_barView->blendType(), MaterialWidget::BackgroundBlend);
    WindowTitleBar *titleBar = WindowTitleBar::find(&fixture.window);
    QVERIFY(titleBar);
    QCOMPARE(titleBar->backdropWindowEffect(), BackdropAcrylic);
    QVERIFY(titleBar->isVisible());
    // The property carries the setter's name.
    QCOMPARE(fixture.bar->property("setAcrylicEnabled").toBool(), true);

    fixture.bar->setAcrylicEnabled(false);
    QVERIFY(!fixture.bar->isAcrylicEnabled());
    QCOMPARE(fixture.bar->vln_d_func()->m_barView->blendType(), MaterialWidget::DisabledBlend);
    // Uses the pointer fetched before switching off, so the title bar object has to outlive the
    // acrylic effect; just its backdrop is reset.
    QCOMPARE(titleBar->backdropWindowEffect(), BackdropNone);
}

void tst_RibbonTitleBar::searchBarAppearance_data()
{
    // The enum travels as an int, so the column needs no metatype of its own; the test casts it
    // back when calling the setter.
    QTest::addColumn<int>("appearance");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("compact");
    QTest::newRow("central") << int(RibbonBar::SearchBarCentral) << true << false;
    QTest::newRow("compact") << int(RibbonBar::SearchBarCompact) << true << true;
    QTest::newRow("hidden") << int(RibbonBar::SearchBarHidden) << false << false;
}

// The search box exists from the start as a child of the title row and is merely hidden, so
// changing the appearance shows and limits the same widget.
void tst_RibbonTitleBar::searchBarAppearance()
{
    QFETCH(int, appearance);
    QFETCH(bool, visible);
    QFETCH(bool, compact);
    MainWindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    RibbonSearchBar *search = fixture.bar->searchBar();
    QVERIFY(search);
    QCOMPARE(search->parentWidget(), titleArea(fixture.bar));
    QCOMPARE(fixture.bar->searchBarAppearance(), RibbonBar::SearchBarHidden);
    QVERIFY(!search->isVisible());

    fixture.bar->setSearchBarAppearance(RibbonBar::SearchBarAppearance(appearance));
    QCOMPARE(int(fixture.bar->searchBarAppearance()), appearance);
    QCOMPARE(fixture.bar->property("searchBarAppearance").toInt(), appearance);
    QCOMPARE(search->isVisible(), visible);
    if (visible) {
        QCOMPARE(search->isCompact(), compact);
        const int h = search->sizeHint().height();
        // Both width limits grow with the box's own height. At a height of 25 the compact form
        // gets int(37.5) = 37 pixels, the fraction being cut off, and the central form gets 500.
        QCOMPARE(search->maximumWidth(), compact ? int(1.5 * h) : 20 * h);
    }
}

// Covers a title button from creation to removal. The action returned is the caller's handle: its
// text resizes the button, and passing it back removes the button.
void tst_RibbonTitleBar::titleButtons()
{
    MainWindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    RibbonTitleBarWidget *title = titleArea(fixture.bar);
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkGreen);
    QAction *action = fixture.bar->addTitleButton(QIcon(pixmap), QStringLiteral("Share"));
    QVERIFY(action);
    // Without a parent nobody else frees the action, so the caller owns it and deletes it at the
    // end of the test.
    QCOMPARE(action->parent(), nullptr);
    QCOMPARE(action->toolTip(), QStringLiteral("Share"));
    QVERIFY(!action->icon().isNull());

    const QList<RibbonTitleBarButton *> buttons = title->findChildren<RibbonTitleBarButton *>();
    QCOMPARE(buttons.size(), 1);
    RibbonTitleBarButton *button = buttons.first();
    QCOMPARE(button->defaultAction(), action);
    QCOMPARE(button->focusPolicy(), Qt::WheelFocus);
    QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    // The rightmost item of the row, after the simplified-mode switch.
    QLayout *row = title->layout();
    QCOMPARE(row->itemAt(row->count() - 1)->widget(), button);
    // Outside a window title bar: square at the button's own height, wider by a text.
    const int h = button->height();
    QCOMPARE(button->sizeHint(), QSize(h, h));
    action->setText(QStringLiteral("Share"));
    // A text adds a gap of a quarter of the height plus its own width. With a height of 24 and a
    // text 40 pixels wide the hint is 24 + 6 + 40 = 70.
    QCOMPARE(button->sizeHint().width(), h + h / 4 + button->fontMetrics().boundingRect(QStringLiteral("Share")).width());
    QCOMPARE(button->minimumSizeHint(), button->sizeHint());

    // An action of no title button changes nothing; the button's own action removes it.
    QAction foreign;
    fixture.bar->removeTitleButton(&foreign);
    fixture.bar->removeTitleButton(nullptr);
    QCOMPARE(title->findChildren<RibbonTitleBarButton *>().size(), 1);
    QPointer<RibbonTitleBarButton> guard(button);
    fixture.bar->removeTitleButton(action);
    // The button is gone as soon as the call returns, with no event loop in between, so a pointer
    // to it must not be kept across removeTitleButton(). The action survives, as the next check
    // shows.
    QVERIFY(guard.isNull());
    QCOMPARE(action->toolTip(), QStringLiteral("Share"));
    delete action;
}

// Here the bar keeps its title row to itself, so the row exists just as long as contextual tabs
// are allowed. Nothing calls updateLayout() after the setter: it must lay the bar out again
// itself, moving the tab row from 30 up to 0.
void tst_RibbonTitleBar::titleAreaWithoutFrameTheme()
{
    QScopedPointer<QStyle> style(new FrameStyle(1));
    MainWindowFixture fixture(style.data());
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    RibbonTitleBarWidget *title = titleArea(fixture.bar);
    // Contextual tabs visible: the row fills the strip above the tabs.
    QVERIFY(title->isVisible());
    QCOMPARE(title->geometry(), QRect(0, 0, fixture.bar->width(), 30));
    QCOMPARE(fixture.bar->vln_d_func()->m_rcTabBar.top(), 30);

    fixture.bar->setContextualTabsVisible(false);
    QVERIFY(!title->isVisible());
    QCOMPARE(fixture.bar->vln_d_func()->m_rcTabBar.top(), 0);
}

void tst_RibbonTitleBar::titleStripHoldsTheSwitch_data()
{
    QTest::addColumn<int>("metric");
    QTest::newRow("frame metric taller than the switch") << 30;
    // What the frame metric gives at ratio 2 when the application asks for 96 DPI.
    QTest::newRow("frame metric lower than the switch") << 8;
}

// The strip is as tall as the larger of the style's title height and the switch's hint. If the
// switch needs 22 pixels, a metric of 30 gives a strip of 30 and a metric of 8 gives 22, so the
// switch isn't clipped.
void tst_RibbonTitleBar::titleStripHoldsTheSwitch()
{
    QFETCH(int, metric);
    QScopedPointer<FrameStyle> style(new FrameStyle(1));
    style->titleHeight = metric;
    MainWindowFixture fixture(style.data());
    fixture.bar->setSimplifiedModeEnabled(true);
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    RibbonTitleBarWidget *title = titleArea(fixture.bar);
    QWidget *toggle = fixture.bar->vln_d_func()->m_simplifiedSwitch.data();
    QVERIFY(toggle && toggle->isVisible());
    const int needed = toggle->sizeHint().height();
    // Keeps both rows meaningful: the switch must be taller than the low metric and lower than the
    // high one, or the two rows would check the same side of the maximum.
    QVERIFY(needed > 8 && needed < 30);
    const int strip = qMax(metric, needed);
    QCOMPARE(title->geometry(), QRect(0, 0, fixture.bar->width(), strip));
    QCOMPARE(fixture.bar->vln_d_func()->m_rcTabBar.top(), strip);
    // Whole inside the strip, and 6 pixels off the window's right edge.
    QVERIFY(title->rect().contains(toggle->geometry()));
    QCOMPARE(toggle->height(), needed);
    // QRect::right() is the last column inside the rectangle, left + width - 1. In a row 800
    // pixels wide the switch ends at column 793, leaving the six columns 794 to 799 free.
    QCOMPARE(toggle->geometry().right(), title->width() - 1 - 6);
}

// The quick access bar lives in the title row just while it is at the top and that row is in use;
// otherwise its parent is the bar's inner view. The test moves it through each of these cases and
// checks that it stays visible after the position changes to the bottom.
void tst_RibbonTitleBar::quickAccessBarPlacement()
{
    MainWindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    // Any widget under the quick access bar's name is placed like it.
    fixture.bar->quickAccessBar()->setObjectName(QString());
    QWidget *quickAccess = new QWidget(fixture.bar);
    quickAccess->setObjectName(QStringLiteral("vln_Ribbon_Quick_Access_Bar"));
    quickAccess->setFixedSize(40, 20);
    fixture.bar->updateLayout();
    RibbonTitleBarWidget *title = titleArea(fixture.bar);
    QCOMPARE(quickAccess->parentWidget(), title);
    QCOMPARE(title->layout()->itemAt(0)->widget(), quickAccess);
    QVERIFY(quickAccess->isVisible());

    fixture.bar->setQuickAccessBarPosition(RibbonBar::BottomPosition);
    QCOMPARE(quickAccess->parentWidget(), fixture.bar->vln_d_func()->m_barView);
    QCOMPARE(title->layout()->indexOf(quickAccess), -1);
    QVERIFY(quickAccess->isVisible());

    fixture.bar->setQuickAccessBarPosition(RibbonBar::TopPosition);
    QCOMPARE(quickAccess->parentWidget(), title);
    // The position is still the top one, but without contextual tabs there is no title strip to
    // hold the widget, so it goes back to the inner view.
    fixture.bar->setContextualTabsVisible(false);
    QCOMPARE(quickAccess->parentWidget(), fixture.bar->vln_d_func()->m_barView);
}

// Follows context titles from the pages to the headers drawn in the title row, and clicks on those
// headers back to the current page.
void tst_RibbonTitleBar::contextualHeaders()
{
    MainWindowFixture fixture;
    // Two neighbouring pages of one group share a header; a third page of its own gets another.
    RibbonPage *design = fixture.bar->addPage(QStringLiteral("Design"));
    design->setContextTitle(QStringLiteral("Table Tools"));
    design->setContextGroupName(QStringLiteral("table"));
    RibbonPage *layout = fixture.bar->addPage(QStringLiteral("Layout"));
    layout->setContextTitle(QStringLiteral("Table Tools"));
    layout->setContextGroupName(QStringLiteral("table"));
    RibbonPage *format = fixture.bar->addPage(QStringLiteral("Format"));
    format->setContextTitle(QStringLiteral("Picture Tools"));
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    fixture.bar->updateLayout();

    RibbonTitleBarWidget *title = titleArea(fixture.bar);
    // Four pages give two headers: "Home" has no context title, "Design" and "Layout" share the
    // group "table", and "Format" stands alone.
    QCOMPARE(title->contextualTabs().size(), 2);
    const QRect table = title->contextualTabs().at(0)->rect(title);
    const QRect picture = title->contextualTabs().at(1)->rect(title);
    QVERIFY(table.right() < picture.left());
    // The area runs from the first header to the spacer's end, which reaches the last header's right edge.
    const QRect area = title->contextualAreaRect();
    QCOMPARE(area.left(), table.left());
    QCOMPARE(area.right(), picture.right());
    // The window title starts where the last header ends.
    QCOMPARE(title->titleRect().left(), picture.right());

    // A press on a header opens its first page; elsewhere nothing changes.
    QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(table.center().x(), title->height() / 2));
    QCOMPARE(fixture.bar->currentPage(), design);
    QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(picture.center().x(), title->height() / 2));
    QCOMPARE(fixture.bar->currentPage(), format);
    // Two pixels from the right end lies beyond the last header, so this press must leave "Format"
    // current.
    QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(title->width() - 2, title->height() / 2));
    QCOMPARE(fixture.bar->currentPage(), format);

    // Without contextual tabs there are no headers and no area.
    fixture.bar->setContextualTabsVisible(false);
    QVERIFY(title->contextualTabs().isEmpty());
    QVERIFY(title->contextualAreaRect().isNull());
}

// A style that upper-cases ribbon items, or not, over the title-bar metrics above.
class UpperCaseStyle : public FrameStyle
{
public:
    explicit UpperCaseStyle(bool upper) : FrameStyle(1), upper(upper) { }
    bool upper;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (int(hint) == int(CommonStyle::SH_RibbonItemUpperCase))
            return upper ? 1 : 0;
        // Falls back to FrameStyle rather than QProxyStyle, so the two frame hints answered there
        // stay in force.
        return FrameStyle::styleHint(hint, option, widget, returnData);
    }
};

void tst_RibbonTitleBar::contextualTitleFitsItsTabs_data()
{
    QTest::addColumn<bool>("upper");
    QTest::newRow("as written") << false;
    QTest::newRow("upper-cased by the style") << true;
}

// A tab has to be wide enough for the context title drawn above it, in the form in which it is
// drawn. Here the page's own name is far shorter than its title, so the title decides the width.
void tst_RibbonTitleBar::contextualTitleFitsItsTabs()
{
    QFETCH(bool, upper);
    QScopedPointer<UpperCaseStyle> style(new UpperCaseStyle(upper));
    MainWindowFixture fixture(style.data());
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    // The header is the title-area widget's drawing.
    titleArea(fixture.bar)->setStyle(style.data());
    // A short tab under a long title, made current after the window is shown: the row scrolls to it.
    RibbonPage *design = fixture.bar->addPage(QStringLiteral("Do"));
    const QString caption = QStringLiteral("Table Tools And More");
    design->setContextTitle(caption);
    fixture.bar->setCurrentPageIndex(fixture.bar->pageIndex(design));
    fixture.bar->updateLayout();

    RibbonTitleBarWidget *title = titleArea(fixture.bar);
    QCOMPARE(title->contextualTabs().size(), 1);
    // Capitals are usually wider than the text as written, so measuring the unchanged caption
    // would give too small a width in the upper-cased row.
    const QString drawn = upper ? caption.toUpper() : caption;
    QWidget *tab = fixture.bar->vln_d_func()->m_tabBar->ribbonTab(fixture.bar->pageIndex(design));
    // Text width plus the style's tab spacing on both sides plus one pixel. A caption of 130
    // pixels with a spacing of 8 needs at least 130 + 16 + 1 = 147.
    const int needed = QFontMetrics(title->font()).horizontalAdvance(drawn)
        + 2 * tab->style()->pixelMetric(QStyle::PM_TabBarTabVSpace, nullptr, fixture.bar->vln_d_func()->m_tabBar) + 1;
    QVERIFY(tab->sizeHint().width() >= needed);
    // Laid out with that width in this very pass, and wholly inside the strip that holds the tabs.
    QCOMPARE(tab->width(), tab->sizeHint().width());
    QVERIFY(tab->geometry().right() < tab->parentWidget()->width());
    // The header covers this one tab, so the two widths must agree.
    QCOMPARE(title->contextualTabs().at(0)->rect(title).width(), tab->width());
}

void tst_RibbonTitleBar::contextualTitleColour_data()
{
    QTest::addColumn<QColor>("context");
    // A default-constructed QColor is invalid and means that the page sets no text colour of its
    // own.
    QTest::addColumn<QColor>("own");
    QTest::addColumn<QColor>("expected");
    // The lightest and the darkest context colours of the style's table, and a dark one of the application's.
    QTest::newRow("green") << QColor(113, 190, 89) << QColor() << QColor(Qt::black);
    QTest::newRow("yellow") << QColor(253, 229, 27) << QColor() << QColor(Qt::black);
    QTest::newRow("navy") << QColor(0, 0, 128) << QColor() << QColor(Qt::white);
    QTest::newRow("page's own colour kept") << QColor(113, 190, 89) << QColor(Qt::darkRed) << QColor(Qt::darkRed);
}

// Without a colour of its own the title's text is chosen against the context colour: black on the
// light green and yellow, white on navy. A colour set on the page wins over that choice.
void tst_RibbonTitleBar::contextualTitleColour()
{
    QFETCH(QColor, context);
    QFETCH(QColor, own);
    QFETCH(QColor, expected);
    MainWindowFixture fixture;
    RibbonPage *design = fixture.bar->addPage(QStringLiteral("Design"));
    design->setContextTitle(QStringLiteral("Table Tools"));
    design->setContextColor(context);
    // The setter is skipped for an invalid colour, so those rows test a page on which no text
    // colour was ever set.
    if (own.isValid())
        design->setContextTextColor(own);
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    fixture.bar->updateLayout();
    RibbonTitleBarWidget *title = titleArea(fixture.bar);
    QCOMPARE(title->contextualTabs().size(), 1);
    RibbonContextualTabOption option;
    title->contextualTabs().at(0)->initStyleOption(&option, title);
    QCOMPARE(option.color, context);
    QCOMPARE(option.textColor, expected);
}

void tst_RibbonTitleBar::findRibbonBar()
{
    MainWindowFixture fixture;
    // Stack widgets with a parent have to be declared after it. They are then destroyed first and
    // leave the parent's child list; in the other order the parent would try to delete objects
    // that are not on the heap.
    QWidget inTitle(titleArea(fixture.bar));
    QWidget inBar(fixture.bar);
    QWidget alone;
    QCOMPARE(RibbonTitleBarWidget::findRibbonBar(&inTitle), fixture.bar);
    QCOMPARE(RibbonTitleBarWidget::findRibbonBar(&inBar), fixture.bar);
    QCOMPARE(RibbonTitleBarWidget::findRibbonBar(&alone), nullptr);
    QCOMPARE(RibbonTitleBarWidget::findRibbonBar(nullptr), nullptr);
}

// The title row follows the window's title and resolves Qt's [*] placeholder itself: it vanishes
// while the window is unmodified and becomes a star once it is modified.
void tst_RibbonTitleBar::windowTitle()
{
    MainWindowFixture fixture;
    RibbonTitleBarWidget *title = titleArea(fixture.bar);
    fixture.window.setWindowTitle(QStringLiteral("Report[*] - Writer"));
    QCOMPARE(title->titleText(), QStringLiteral("Report - Writer"));
    fixture.window.setWindowModified(true);
    QCOMPARE(title->titleText(), QStringLiteral("Report* - Writer"));
    QFont font = fixture.window.font();
    font.setPointSize(font.pointSize() + 3);
    fixture.window.setFont(font);
    // The search box uses the font the application holds for the class name QMdiSubWindowTitleBar,
    // so enlarging the window's font by three points must not reach it.
    QCOMPARE(fixture.bar->searchBar()->font(), QApplication::font("QMdiSubWindowTitleBar"));
}

void tst_RibbonTitleBar::titleChangeRepaintsWhatMoved_data()
{
    QTest::addColumn<bool>("frameTheme");
    QTest::addColumn<int>("appearance");
    QTest::addColumn<QString>("title");
    // Tells whether the star's extra width pushes the search box aside. That takes a visible box
    // and a title long enough to press against it; beside a short title the box keeps its place.
    QTest::addColumn<bool>("searchMoves");
    const QString longTitle = QStringLiteral("A quarterly report on the northern region's sales[*] - Writer");
    QTest::newRow("no search box") << false << int(RibbonBar::SearchBarHidden) << longTitle << false;
    QTest::newRow("search box beside a short title") << false << int(RibbonBar::SearchBarCentral)
                                                     << QStringLiteral("Report[*] - Writer") << false;
    QTest::newRow("search box moved by a long title") << false << int(RibbonBar::SearchBarCentral) << longTitle << true;
    QTest::newRow("in the window's title bar") << true << int(RibbonBar::SearchBarCentral)
                                               << QStringLiteral("A quarterly report on sales[*] - Writer") << true;
    QTest::newRow("in the window's title bar, short title") << true << int(RibbonBar::SearchBarCentral)
                                               << QStringLiteral("Report[*] - Writer") << false;
}

// The modified mark moves only the title and what the title pushes aside, and repaints only those: a
// title button at the row's end is left alone. The window shows what a full paint shows, and the row is
// where a full layout pass puts it.
void tst_RibbonTitleBar::titleChangeRepaintsWhatMoved()
{
    QFETCH(bool, frameTheme);
    QFETCH(int, appearance);
    QFETCH(QString, title);
    QFETCH(bool, searchMoves);
    QScopedPointer<QStyle> style(new FrameStyle(1));
    MainWindowFixture fixture(style.data());
    fixture.window.resize(900, 300);
    fixture.window.setWindowTitle(title);
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkGreen);
    QScopedPointer<QAction> share(fixture.bar->addTitleButton(QIcon(pixmap), QStringLiteral("Share")));
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    fixture.bar->setSearchBarAppearance(RibbonBar::SearchBarAppearance(appearance));
    fixture.bar->setFrameThemeEnabled(frameTheme);
    RibbonTitleBarWidget *area = titleArea(fixture.bar);
    RibbonSearchBar *search = fixture.bar->searchBar();
    const QList<RibbonTitleBarButton *> buttons = area->findChildren<RibbonTitleBarButton *>();
    QCOMPARE(buttons.size(), 1);
    struct PaintCounter : QObject
    {
        int paints = 0;
        // Adds 1 for a paint event and 0 for others, since the comparison converts to an int.
        // Returning false lets the button go on to handle the event, so counting does not change
        // what is drawn.
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    buttons.first()->installEventFilter(&counter);
    QWidget &window = fixture.window;
    // Reads the pixels now on screen, made up of whatever was repainted so far. Comparing them
    // with a fresh rendering exposes an area that moved without being painted again. Both images
    // are converted to one format, because QImage treats different formats as unequal.
    const auto shown = [&window] {
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    // QWidget::grab() renders the window and its children anew. It sends paint events to them, the
    // counted button included.
    const auto fresh = [&window] { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // Retries until the screen has caught up with the changes above, so the loop starts from a
    // settled picture.
    QTRY_COMPARE(shown(), fresh());

    // Setting and clearing the mark are both tried, since the title grows in one case and shrinks
    // in the other.
    for (const bool modified : {true, false}) {
        QTest::qWait(50); // the title bar's hosted row reports a grab's paint late
        const QRect place = search->geometry();
        // Taken after the wait, so late paints from the previous grab are already in the count and
        // are not blamed on the title change.
        const int paints = counter.paints;
        window.setWindowModified(modified);
        QTest::qWait(50);
        QCOMPARE(area->titleText().contains(QLatin1Char('*')), modified);
        QCOMPARE(search->geometry() != place, searchMoves);
        // In the window's title bar the row is drawn whole whatever changed in it (its scene reports the
        // whole row).
        if (!frameTheme)
            QCOMPARE(counter.paints, paints);
        // Has to come after the paint count is compared, because fresh() itself makes the button
        // paint.
        QCOMPARE(shown(), fresh());
        const QRect kept = search->geometry();
        // A title change may take a shorter path than a full layout, and both must agree. If this
        // pass moved the search box, the place it was given before was wrong.
        area->updateLayout();
        QCOMPARE(search->geometry(), kept);
    }
}

// The progress bar adds its height to the bar just while it is shown. The heights before it are
// measured ahead of the first progressBar() call, as from that call on it takes up space.
void tst_RibbonTitleBar::progressBarBelowPages()
{
    MainWindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    RibbonBarPrivate *d = fixture.bar->vln_d_func();
    const int before = fixture.bar->sizeHint().height();
    // QRect::bottom() is the last row inside the rectangle, so one more gives the first row below
    // the pages, where the progress bar must start.
    const int pageBottom = d->m_rcPageArea.bottom() + 1;

    RibbonProgressBar *progress = fixture.bar->progressBar();
    QVERIFY(progress);
    QCOMPARE(fixture.bar->progressBar(), progress);
    QCOMPARE(progress->parentWidget(), d->m_barView);
    QVERIFY(progress->isVisible());
    const int h = progress->sizeHint().height();
    // Integer division: a font height of 17 gives a bar 5 pixels high.
    QCOMPARE(h, progress->fontMetrics().height() / 3);
    QCOMPARE(fixture.bar->sizeHint().height(), before + h);
    QCOMPARE(progress->geometry(), QRect(0, pageBottom, fixture.bar->width(), h));

    // Hidden, it gives its rows back.
    progress->hide();
    QCOMPARE(fixture.bar->sizeHint().height(), before);
    progress->show();
    QCOMPARE(fixture.bar->sizeHint().height(), before + h);
}

QTEST_MAIN(tst_RibbonTitleBar)
#include "tst_ribbontitlebar.moc"
