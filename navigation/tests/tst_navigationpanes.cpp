/*
 * Drives the panes that open from a navigation bar through showing, hiding, layout and painting,
 * and checks the fading picture widget and the translated texts as well. The pane tests build a
 * Window, create a menu or side pane on its bar, open it directly, through setCurrentMenu() or by
 * a button click, and compare signals, geometry and the bar's current menu. Animations are reached
 * through NavigationPanePrivate and moved with setCurrentTime(), so no test waits for them to
 * play. Fixed pixel values rest on the 800 x 600 window and a bar 50 thick, while sizes that
 * depend on a font are computed from its metrics.
 */
#include "NavigationTestSupport.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QTranslator>
#include <QtWidgets/QLabel>
#include <VorlinBase/WindowsColor.h>
#include <VorlinPathweave/NavigationBackstageMenu.h>
#include <VorlinPathweave/NavigationBar.h>
#include <VorlinPathweave/NavigationMainMenu.h>
#include <VorlinPathweave/NavigationMainWindow.h>
#include <VorlinPathweave/NavigationSidePane.h>
#include <VorlinPathweave/NavigationToolButton.h>

#include "panes/NavigationPane_p.h"

using namespace NavigationTest;

namespace {
// Reports whatever size hint it is given, so a test can choose the exact width a pane has to work
// from.
class Sized : public QWidget
{
public:
    explicit Sized(QSize hint) : m_hint(hint) { }
    QSize sizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

// A shown window with a top bar, 800 x 600.
struct Window
{
    // The window has to be really shown, because isVisible() on a pane is true only while its
    // ancestors are visible too. A window that is not exposed in time gives a warning, and the
    // test goes on.
    NavigationMainWindow window;
    NavigationBar *bar;
    Window()
    {
        window.resize(800, 600);
        bar = window.navigationBar();
        window.setCentralWidget(new QWidget);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the test window was not exposed");
    }
};
} // namespace

class tst_NavigationPanes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void showAndHideAreIdempotent();
    void menuUnrollsFromTheBar_data();
    void menuUnrollsFromTheBar();
    void hideFadesAPicture();
    void autoClose_data();
    void autoClose();
    void sameActionTwice();
    void itemColour();
    void mainMenuSizeAndSubmenus();
    void mainMenuButtonOpensMenu();
    void backstageGroups();
    void backstageSizes();
    void sidePaneHints_data();
    void sidePaneHints();
    void sidePaneLayout_data();
    void sidePaneLayout();
    void sidePaneCloseButton();
    void translations_data();
    void translations();
    void opacityWidget();
};

// Only a real change of state may emit visibleChanged: hiding a menu that was never shown emits
// nothing, and a second show or hide in a row leaves the count as it was. The geometry is set by
// hand because showPanel() is called here without the bar, which otherwise works out the
// rectangle.
void tst_NavigationPanes::showAndHideAreIdempotent()
{
    Window w;
    auto *menu = new NavigationMainMenu(w.bar);
    menu->addItem(QIcon(), QStringLiteral("One"), Qt::red);
    QSignalSpy spy(menu, &NavigationPane::visibleChanged);
    menu->hidePanel();
    QCOMPARE(spy.count(), 0);
    menu->setGeometry(0, 50, 800, 120);
    menu->showPanel();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().first().toBool(), true);
    menu->showPanel();
    QCOMPARE(spy.count(), 1);
    menu->hidePanel();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().first().toBool(), false);
    menu->hidePanel();
    QCOMPARE(spy.count(), 2);
}

void tst_NavigationPanes::menuUnrollsFromTheBar_data()
{
    // The numbers 3 and 1 are cast to CustomLayout::LayoutArea in the test. QRect counts its
    // corner points as inside, so from y 50 to y 49 the height is 49 - 50 + 1 = 0, while the width
    // from 0 to 799 is 800. The left bar has the same with the axes swapped.
    QTest::addColumn<int>("area");
    QTest::addColumn<QRect>("start");
    // The main menu is attached to the inner side of the bar; it starts as a zero-extent rectangle on that side.
    QTest::newRow("top bar") << 3 << QRect(QPoint(0, 50), QPoint(799, 49));
    QTest::newRow("left bar") << 1 << QRect(QPoint(50, 0), QPoint(49, 599));
}

void tst_NavigationPanes::menuUnrollsFromTheBar()
{
    QFETCH(int, area);
    QFETCH(QRect, start);
    Window w;
    w.window.setNavigationBarArea(CustomLayout::LayoutArea(area));
    // Applies the new bar position at once; otherwise the menu rectangle could still be computed
    // from the bar's old place at the top.
    w.window.layout()->activate();
    auto *menu = new NavigationMainMenu(w.bar);
    menu->addItem(QIcon(), QStringLiteral("One"), Qt::red);
    menu->addItem(QIcon(), QStringLiteral("Two"), Qt::blue);
    w.bar->addMainMenuButton(menu);
    w.bar->setCurrentMenu(menu);
    auto *d = NavigationPanePrivate::get(menu);
    // Checked straight after setCurrentMenu(), while the 150 ms animation is still under way.
    QCOMPARE(d->geometryAnimation->state(), QAbstractAnimation::Running);
    QCOMPARE(d->geometryAnimation->duration(), 150);
    QCOMPARE(d->geometryAnimation->startValue().toRect(), start);
    // The menu fills the window along the bar and takes its own size hint across it. A top bar
    // gives 800 wide from y 50, a left bar 600 high from x 50.
    const QRect full = w.bar->calcMenuRect();
    QCOMPARE(d->geometryAnimation->endValue().toRect(), full);
    if (area == 3)
        QCOMPARE(full, QRect(0, 50, 800, menu->sizeHint().height()));
    else
        QCOMPARE(full, QRect(50, 0, menu->sizeHint().width(), 600));
    // Jumping to the full duration puts the end value into the menu's geometry without waiting.
    d->geometryAnimation->setCurrentTime(150);
    QCOMPARE(menu->geometry(), full);
    // The items run along the bar.
    QCOMPARE(menu->orientation(), area == 3 ? Qt::Horizontal : Qt::Vertical);
}

// Closing hides the menu itself at once, and a separate widget showing its picture fades out in
// its place. The fade is linear over 200 ms, so at 100 ms the opacity is 1 - 100 / 200 = 0.5, and
// at the end the picture hides too.
void tst_NavigationPanes::hideFadesAPicture()
{
    Window w;
    auto *menu = new NavigationMainMenu(w.bar);
    menu->addItem(QIcon(), QStringLiteral("One"), Qt::red);
    w.bar->setCurrentMenu(menu);
    // Read just before closing, with the unrolling not driven to its end: the picture has to stand
    // where the menu was at that moment.
    const QRect g = menu->geometry();
    w.bar->setCurrentMenu(nullptr);
    QVERIFY(menu->isHidden());
    auto *d = NavigationPanePrivate::get(menu);
    QVERIFY(d->fadeWidget->isVisible());
    QCOMPARE(d->fadeWidget->geometry(), g);
    QCOMPARE(d->fadeAnimation->duration(), 200);
    QCOMPARE(d->fadeAnimation->targetObject(), d->fadeWidget.data());
    d->fadeAnimation->setCurrentTime(100);
    QCOMPARE(d->fadeWidget->opacity(), 0.5);
    d->fadeAnimation->setCurrentTime(200);
    QVERIFY(d->fadeWidget->isHidden());
}

void tst_NavigationPanes::autoClose_data()
{
    QTest::addColumn<bool>("autoClose");
    QTest::newRow("stays open") << false;
    QTest::newRow("closes") << true;
}

// The click triggers the action exactly once in both rows; only what happens to the menu
// afterwards differs. When it closes, the bar has to forget it as its current menu too, or the two
// would disagree on what is open.
void tst_NavigationPanes::autoClose()
{
    QFETCH(bool, autoClose);
    Window w;
    auto *menu = new NavigationBackstageMenu(w.bar);
    menu->setAutoClose(autoClose);
    NavigationBackstageMenuItem *item = menu->addItem(QStringLiteral("A"), QIcon(), QStringLiteral("Open"), Qt::red);
    QSignalSpy triggered(item->defaultAction(), &QAction::triggered);
    // Opened from a bar button, which clears the bar's menu when the menu hides itself.
    w.bar->addAction(QIcon(), QStringLiteral("Backstage"), menu);
    w.bar->setCurrentMenu(menu);
    QVERIFY(menu->isVisible());
    item->click();
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(menu->isVisible(), !autoClose);
    QCOMPARE(w.bar->currentMenu() == menu, !autoClose);
}

void tst_NavigationPanes::sameActionTwice()
{
    Window w;
    auto *menu = new NavigationMainMenu(w.bar);
    auto *action = new QAction(QStringLiteral("Once"), menu);
    // QWidget takes an action it already holds out and puts it in again, so the menu is told of a
    // removal and a second addition. It must still end with one item for the action.
    menu->QWidget::addAction(action);
    menu->QWidget::addAction(action);
    auto *bar = static_cast<ScrollWidgetBar *>(menu->itemBar());
    QCOMPARE(bar->getWidgetCount(), 1);
    NavigationMenuItem *item = menu->itemByAction(action);
    QVERIFY(item);
    QCOMPARE(item->ownerMenu(), menu);
    // The guard is null right after removeAction(), so the item is deleted during that call and
    // not later from the event loop. A pointer to an item must not be kept across the removal of
    // its action.
    QPointer<NavigationMenuItem> guard = item;
    menu->removeAction(action);
    QVERIFY(!guard);
    QCOMPARE(bar->getWidgetCount(), 0);
}

void tst_NavigationPanes::itemColour()
{
    Window w;
    auto *menu = new NavigationMainMenu(w.bar);
    // A colour given as a WindowsColor ends up in the item's palette, under its background role,
    // and color() must agree with what the palette holds there. A plain QColor comes back
    // unchanged.
    NavigationMainMenuItem *item = menu->addItem(QIcon(), QStringLiteral("Tile"), WindowsColor(WindowsColor::GlobalColor(0)));
    QCOMPARE(item->color(), item->palette().color(item->palette().currentColorGroup(), item->backgroundRole()));
    item->setColor(QColor(10, 20, 30));
    QCOMPARE(item->color(), QColor(10, 20, 30));
    // A tile made by a plain action is black.
    auto *action = new QAction(QStringLiteral("Plain"), menu);
    menu->QWidget::addAction(action);
    QCOMPARE(static_cast<NavigationMenuItem *>(menu->itemByAction(action))->color(), QColor(0, 0, 0));
}

// Follows the geometry from tile to submenu: a 78-pixel tile with 20 above and below makes the
// menu 118 high, and from the bar's lower edge at 50 the submenu therefore starts at 50 + 118 =
// 168.
void tst_NavigationPanes::mainMenuSizeAndSubmenus()
{
    Window w;
    auto *menu = new NavigationMainMenu(w.bar);
    auto *sub = new NavigationBackstageMenu(w.bar);
    sub->addItem(QStringLiteral("G"), QIcon(), QStringLiteral("Inside"), Qt::green);
    NavigationMainMenuItem *withSub = menu->addItem(QIcon(), QStringLiteral("More"), Qt::red, sub);
    NavigationMainMenuItem *plain = menu->addItem(QIcon(), QStringLiteral("Act"), Qt::blue);
    QCOMPARE(withSub->sizeHint(), QSize(180, 78));
    w.bar->setCurrentMenu(menu);
    // Ends the unrolling so that the menu has its full rectangle before geometry() is compared.
    NavigationPanePrivate::get(menu)->geometryAnimation->setCurrentTime(150);
    QCOMPARE(menu->sizeHint(), static_cast<ScrollWidgetBar *>(menu->itemBar())->sizeHint());
    // Horizontal items: margins 20 above and below the 78-pixel tiles.
    QCOMPARE(menu->sizeHint().height(), 78 + 40);
    QCOMPARE(menu->geometry(), QRect(0, 50, 800, 118));

    // The tile opens its submenu beyond the main menu; a second click closes it.
    withSub->click();
    QCOMPARE(menu->currentMenu(), sub);
    QVERIFY(sub->isVisible());
    QVERIFY(withSub->isMenuVisible());
    QCOMPARE(menu->calcMenuRect(), QRect(0, 168, 800, sub->sizeHint().height()));
    // The tile of the open submenu paints 8 pixels taller than the others.
    QImage image(withSub->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Empty render flags leave out the window background and the children, so the image holds only
    // what the tile paints itself. What it leaves unpainted stays transparent.
    withSub->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    // Row 75 lies in the extra strip at the foot of the tile, so it is red only while the submenu
    // is open. Row 60, checked below, lies above that strip and stays red when the submenu is
    // closed.
    QCOMPARE(image.pixelColor(5, 75), QColor(Qt::red));
    withSub->click();
    QVERIFY(!menu->currentMenu());
    QVERIFY(!sub->isVisible());
    // The image is wiped first, as the red of the earlier, taller tile would otherwise still be in
    // row 75.
    image.fill(Qt::transparent);
    withSub->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(image.pixelColor(5, 75).alpha(), 0);
    QCOMPARE(image.pixelColor(5, 60), QColor(Qt::red));

    // An action tile closes the open submenu.
    withSub->click();
    QVERIFY(sub->isVisible());
    plain->click();
    QVERIFY(!menu->currentMenu());
    QVERIFY(!sub->isVisible());
    // Hiding the main menu closes its submenu.
    withSub->click();
    // Closing from the bar has to reach down two levels: the main menu goes, and it clears its own
    // current menu on the way.
    w.bar->setCurrentMenu(nullptr);
    QVERIFY(!sub->isVisible());
    QVERIFY(!menu->currentMenu());
}

// Button, action and bar have to agree in both directions. A click checks the action and makes the
// menu current; when the menu hides on its own, without the button being touched, the action is
// unchecked and the bar holds no menu.
void tst_NavigationPanes::mainMenuButtonOpensMenu()
{
    Window w;
    auto *menu = new NavigationMainMenu(w.bar);
    menu->addItem(QIcon(), QStringLiteral("One"), Qt::red);
    QAction *action = w.bar->addMainMenuButton(menu);
    QVERIFY(action->isCheckable());
    NavigationToolButton *button = w.bar->buttonByAction(action);
    button->click();
    QVERIFY(action->isChecked());
    QCOMPARE(w.bar->currentMenu(), menu);
    QVERIFY(menu->isVisible());
    // The menu hiding itself unchecks the button and clears the bar's menu.
    menu->hidePanel();
    QVERIFY(!action->isChecked());
    QVERIFY(!w.bar->currentMenu());
}

// Items with the same group name share a column, in the order in which the names first appear, so
// A, B, A gives two columns with "one" and "three" in the first. The menu is never shown here, so
// the geometry compared below has to be in place without a show.
void tst_NavigationPanes::backstageGroups()
{
    Window w;
    auto *menu = new NavigationBackstageMenu(w.bar);
    NavigationBackstageMenuItem *one = menu->addItem(QStringLiteral("A"), QIcon(), QStringLiteral("one"), Qt::red);
    NavigationBackstageMenuItem *two = menu->addItem(QStringLiteral("B"), QIcon(), QStringLiteral("two"), Qt::green);
    NavigationBackstageMenuItem *three = menu->addItem(QStringLiteral("A"), QIcon(), QStringLiteral("three"), Qt::blue);
    auto *bar = static_cast<NavigationBackstageMenuBar *>(menu->itemBar());
    QCOMPARE(bar->groups.size(), 2);
    QCOMPARE(bar->groups.at(0)->groupItems, (QList<QPointer<NavigationBackstageMenuItem>>{one, three}));
    QCOMPARE(bar->groups.at(1)->groupItems, (QList<QPointer<NavigationBackstageMenuItem>>{two}));
    QCOMPARE(bar->getColumnIndex(three), 0);
    QCOMPARE(bar->getColumnIndex(two), 1);
    QCOMPARE(bar->getColumnIndex(bar->groups.at(1)), 1);
    // A widget that is neither an item nor a group of this bar has no column and gives -1.
    QCOMPARE(bar->getColumnIndex(menu), -1);
    QCOMPARE(bar->margins(), QMargins(25, 13, 25, 13));
    // Column A: header at (25, 13), its items 13 pixels below the header, one under the other.
    NavigationBackstageMenuItemGroup *a = bar->groups.at(0);
    const QSize header = a->headerSize();
    const QFont headerFont = a->font();
    QCOMPARE(headerFont.pointSize(), 13);
    QCOMPARE(headerFont.weight(), QFont::Bold);
    const QRect b = QFontMetrics(headerFont).boundingRect(QStringLiteral("A"));
    QCOMPARE(header, QSize(b.width() + 2, b.height() + 2));
    // The column is as wide as its widest part, header or item, and all its parts get that width.
    const int width = qMax(header.width(), qMax(one->sizeHint().width(), three->sizeHint().width()));
    QCOMPARE(a->geometry(), QRect(25, 13, width, header.height()));
    QCOMPARE(one->geometry(), QRect(25, 13 + header.height() + 13, width, 50));
    QCOMPARE(three->geometry(), QRect(25, 13 + header.height() + 13 + 50, width, 50));
    // The height adds up to the header, the gap of 13 and two items of 50.
    QCOMPARE(a->columnSize, QSize(width, header.height() + 13 + 100));
    // Column B follows after the item indent.
    QCOMPARE(bar->groups.at(1)->x(), 25 + width + bar->itemIndent());

    // An empty name always regroups, even when it was empty already.
    QPointer<NavigationBackstageMenuItemGroup> before = bar->groups.at(0);
    two->setGroupName(QString());
    QVERIFY(!before);
    QPointer<NavigationBackstageMenuItemGroup> again = bar->groups.at(0);
    two->setGroupName(QString());
    QVERIFY(!again);
    // The same non-empty name does nothing.
    QPointer<NavigationBackstageMenuItemGroup> kept = bar->groups.at(0);
    one->setGroupName(QStringLiteral("A"));
    QVERIFY(kept);
}

void tst_NavigationPanes::backstageSizes()
{
    Window w;
    auto *menu = new NavigationBackstageMenu(w.bar);
    NavigationBackstageMenuItem *item = menu->addItem(QStringLiteral("G"), QIcon(), QStringLiteral("Print"), Qt::red);
    // Only the width depends on the font: the text's bounding width plus 52. The height is 50
    // whatever the text.
    const QRect b = QFontMetrics(item->font()).boundingRect(QStringLiteral("Print"));
    QCOMPARE(item->sizeHint(), QSize(b.width() + 52, 50));
    auto *bar = static_cast<NavigationBackstageMenuBar *>(menu->itemBar());
    // One group whose column is 100 x 300 in a horizontal bar: (150 + 100 + 50, max(150, 300) + 26).
    bar->groups.first()->columnSize = QSize(100, 300);
    QCOMPARE(bar->sizeHint(), QSize(300, 326));
    // The menu adds its 6-pixel flyout strip across the bar.
    QCOMPARE(menu->sizeHint(), QSize(300, 332));
    QCOMPARE(menu->flyoutWidth(), 6);
    // Turned vertical, the bar stacks along its height: 150 + 300 + 26 = 476. The column of 100 is
    // narrower than 150, so the width is 150 + 50 = 200. The flyout strip moves with the
    // orientation and now adds its 6 to the width, giving 206.
    bar->setOrientation(Qt::Vertical);
    QCOMPARE(bar->sizeHint(), QSize(150 + 50, 150 + 300 + 26));
    QCOMPARE(menu->sizeHint(), QSize(206, 476));
}

void tst_NavigationPanes::sidePaneHints_data()
{
    QTest::addColumn<int>("widgetWidth");
    QTest::addColumn<QSize>("hint");
    // A width of -1 stands for a pane without a widget. Otherwise the hint is the widget's width
    // plus 55, but at least 250: 300 gives 355, 100 gives 155 and is raised to 250, and 195 lands
    // on 250 exactly. The largest int must not overflow when 55 is added; the hint stops at 1 <<
    // 24.
    QTest::newRow("no widget") << -1 << QSize(250, 1);
    QTest::newRow("300 wide") << 300 << QSize(355, 1);
    QTest::newRow("100 wide") << 100 << QSize(250, 1);
    QTest::newRow("195 wide, just the minimum") << 195 << QSize(250, 1);
    QTest::newRow("huge") << std::numeric_limits<int>::max() << QSize(1 << 24, 1);
}

void tst_NavigationPanes::sidePaneHints()
{
    QFETCH(int, widgetWidth);
    Window w;
    // Declared after the window, the pane on the stack is destroyed before the window and the bar
    // it was built on.
    NavigationSidePane pane(w.bar);
    if (widgetWidth >= 0)
        pane.setWidget(new Sized(QSize(widgetWidth, 40)));
    QTEST(pane.sizeHint(), "hint");
    // Without a widget the layout pass places nothing.
    if (widgetWidth < 0) {
        // The pane is resized first, so a layout pass that did its work would have to move the
        // button; an unchanged geometry shows that it returned early.
        const QRect before = pane.closeButton()->geometry();
        pane.resize(300, 400);
        pane.updateLayout();
        QCOMPARE(pane.closeButton()->geometry(), before);
    }
}

void tst_NavigationPanes::sidePaneLayout_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QRect>("container");
    QTest::addColumn<int>("flyoutX");
    // A 300 x 400 pane with the 6-pixel strip on its inner edge.
    QTest::newRow("left pane: strip on the right") << int(Qt::AlignLeft) << QRect(QPoint(25, 25), QPoint(268, 374)) << 297;
    QTest::newRow("right pane: strip on the left") << int(Qt::AlignRight) << QRect(QPoint(31, 25), QPoint(274, 374)) << 2;
}

void tst_NavigationPanes::sidePaneLayout()
{
    QFETCH(int, alignment);
    QFETCH(QRect, container);
    QFETCH(int, flyoutX);
    Window w;
    NavigationSidePane pane(w.bar);
    pane.setAlignment(Qt::Alignment(alignment));
    auto *hosted = new QLabel(QStringLiteral("content"));
    pane.setWidget(hosted);
    pane.resize(300, 400);
    pane.updateLayout();
    QTEST(pane.getContainerRect(), "container");
    // The button's place is the same for both alignments: x is 300 - 6 - 23 = 271, even when the
    // strip is on the other side.
    QCOMPARE(pane.closeButton()->geometry(), QRect(300 - 6 - 23, 20, 24, 24));
    // The hosted widget is placed in the container's own coordinates, not the pane's. It starts 64
    // down and fills the rest, here 244 x 286.
    QCOMPARE(hosted->geometry(), QRect(QPoint(0, 64), QPoint(container.width() - 1, container.height() - 1)));
    // The flyout strip is darker than the filled background.
    QImage image(pane.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Painting goes straight into the image, so the side of the strip comes from the area passed
    // here and has to match the alignment.
    pane.paintBackground(&painter,
            alignment == int(Qt::AlignLeft) ? CustomLayout::LeftArea : CustomLayout::RightArea);
    painter.end();
    const QColor background = pane.backgroundColor();
    QCOMPARE(image.pixelColor(150, 200), background);
    QVERIFY(image.pixelColor(flyoutX, 200) != background);
}

// Takes a side pane through its whole life on the bar, from a help button that opens it to its own
// close button, which has to uncheck the help action and clear the bar's menu.
void tst_NavigationPanes::sidePaneCloseButton()
{
    Window w;
    auto *pane = new NavigationSidePane(w.bar);
    pane->setWidget(new QLabel(QStringLiteral("help")));
    QAction *help = w.bar->addHelpButton(pane);
    NavigationToolButton *button = w.bar->buttonByAction(help);
    button->setDescription(QStringLiteral("Help"), QStringLiteral("Shows help"));
    // The pane takes its caption from the title of the button's description, even though that is
    // set after the two were connected.
    QCOMPARE(pane->caption(), QStringLiteral("Help"));
    button->click();
    QVERIFY(help->isChecked());
    QVERIFY(pane->isVisible());
    // The show animation slides a picture of the container in from the window edge.
    auto *d = NavigationPanePrivate::get(pane);
    QCOMPARE(d->geometryAnimation->duration(), 450);
    QCOMPARE(d->geometryAnimation->easingCurve().type(), QEasingCurve::OutExpo);
    QCOMPARE(d->geometryAnimation->endValue().toRect(), pane->getContainerRect());
    // The picture starts one full pane width to the right of its final place, so it comes in from
    // the right.
    QCOMPARE(d->geometryAnimation->startValue().toRect(), pane->getContainerRect().translated(pane->width(), 0));
    // Both animations are taken to their end, so that closing starts from a settled pane.
    d->geometryAnimation->setCurrentTime(450);
    d->fadeAnimation->setCurrentTime(450);
    static_cast<QAbstractButton *>(pane->closeButton())->click();
    QVERIFY(!pane->isVisible());
    QVERIFY(!help->isChecked());
    QVERIFY(!w.bar->currentMenu());
}

// The order matters, as each check starts from the value the one before left. A new picture resets
// the opacity from 0.25 to 1, NaN leaves it at 1, and the infinities are clamped to 0 and 1.
void tst_NavigationPanes::opacityWidget()
{
    NavigationOpacityWidget widget(nullptr);
    QCOMPARE(widget.opacity(), 1.0);
    widget.setOpacity(0.25);
    QCOMPARE(widget.opacity(), 0.25);
    QPixmap picture(4, 4);
    picture.fill(Qt::red);
    widget.setPixmap(picture);
    QCOMPARE(widget.opacity(), 1.0);
    widget.setOpacity(qQNaN());
    QCOMPARE(widget.opacity(), 1.0);
    widget.setOpacity(-qInf());
    // QCOMPARE() compares floating-point numbers relative to their size, which does not work
    // against zero, so both sides are raised by 1.
    QCOMPARE(widget.opacity() + 1.0, 1.0);
    widget.setOpacity(qInf());
    QCOMPARE(widget.opacity(), 1.0);
}

void tst_NavigationPanes::translations_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("untitledPage");
    QTest::addColumn<QString>("untitled");
    // The expected texts hold characters outside ASCII, so the compiler has to read this source as
    // UTF-8.
    QTest::newRow("pl_PL") << "pl_PL" << QStringLiteral("Strona bez tytułu") << QStringLiteral("Bez tytułu");
    QTest::newRow("fr_FR") << "fr_FR" << QStringLiteral("Page sans titre") << QStringLiteral("Sans titre");
    QTest::newRow("it_IT") << "it_IT" << QStringLiteral("Pagina senza titolo") << QStringLiteral("Senza titolo");
    QTest::newRow("de_DE") << "de_DE" << QStringLiteral("Unbenannte Seite") << QStringLiteral("Unbenannt");
    QTest::newRow("ru_RU") << "ru_RU" << QStringLiteral("Страница без названия") << QStringLiteral("Без названия");
    QTest::newRow("zh_CN") << "zh_CN" << QStringLiteral("无标题页") << QStringLiteral("无标题");
    // A locale the library carries no file for loads nothing and leaves the English texts.
    QTest::newRow("xx_YY") << "xx_YY" << QStringLiteral("Untitled Page") << QStringLiteral("Untitled");
}

// The library's texts come translated from the files compiled into it, once an application
// installs a translator for its locale.
void tst_NavigationPanes::translations()
{
    QFETCH(QString, locale);
    QFETCH(QString, untitledPage);
    QFETCH(QString, untitled);
    QTranslator translator;
    // Loading must fail for the one locale without a file; the result is compared in both
    // directions, so a file missing for any of the other locales fails the test as well.
    const bool carried = locale != QLatin1String("xx_YY");
    QCOMPARE(translator.load(locale, QStringLiteral(":/translations/navigation")), carried);
    if (carried)
        QVERIFY(QCoreApplication::installTranslator(&translator));
    // Also runs when a later check fails and returns early, so one row's language does not leak
    // into the next. As it is declared after the translator and before the widgets, it runs when
    // the widgets are gone but the translator still exists.
    const auto restore = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

    // The widgets are built only once the translator is installed, so texts they fetch while being
    // constructed are translated too.
    Pages pages;
    NavigationEdgeFrame frame;
    // An empty title makes the tab fall back to the library's text for an untitled page.
    frame.navigateTo(pages.make("a"), QString(), QIcon(), NoTransition);
    QCOMPARE(NavigationEdgeFramePrivate::get(&frame)->tabBar->tabAt(0)->text(), untitledPage);

    Window w;
    NavigationSidePane pane(w.bar);
    // With no button description to take a caption from, the pane falls back to the library's own
    // text.
    QCOMPARE(pane.caption(), untitled);
}

QTEST_MAIN(tst_NavigationPanes)
#include "tst_navigationpanes.moc"
