/*
 * Drives a navigation bar and its tool buttons through the public calls and, where a result shows
 * only inside, through the private data behind them. Many cases share one pattern: add actions to
 * a bar, set a size, call updateLayout() to place the buttons at once, then compare the geometry
 * pixel by pixel. Expected lengths come from lengthFor(), which rebuilds the sizing rule from font
 * metrics, so they hold for whatever font is in use. The pixel constants assume a scale where 50
 * stays 50, and initTestCase() skips the run otherwise. Cases about placement in a window show a
 * real main window and wait until it is exposed.
 */
#include "NavigationTestSupport.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QVBoxLayout>
#include <VorlinBase/DPIHelper.h>
#include <VorlinPathweave/NavigationBar.h>
#include <VorlinPathweave/NavigationMainWindow.h>
#include <VorlinPathweave/NavigationSidePane.h>
#include <VorlinPathweave/NavigationToolButton.h>

#include "bar/NavigationBar_p.h"

using namespace NavigationTest;

namespace {
QIcon glyph()
{
    return SegoeMDL2Font::icon(SegoeMDL2Font::Home, QColor());
}

// The length of a button with the glyph icon (25 x 25 in a 50-pixel bar) and a text, by expanding mode.
int lengthFor(const QFont &font, const QString &text, int mode)
{
    // The text counts with its bounding width plus 2. With a text 98 wide this is 100, and the
    // modes 0 to 3 keep 100, 50, 33 and 0 of it; the integer division rounds down.
    const int along = QFontMetrics(font).boundingRect(text).width() + 2;
    const int content = mode == 0 ? along : mode == 1 ? along / 2 : mode == 2 ? along / 3 : 0;
    // 25 is the icon and 10 the gap before the text. Mode 3 drops icon, gap and text from the sum,
    // so only the minimum below decides its length.
    const int iconAndText = mode == 3 ? 0 : 25 + 10 + content;
    // 20 pixels of padding are added, and no button is shorter than the bar's thickness of 50. For
    // the 98-pixel text the modes give 155, 105, 88 and 50.
    return qMax(iconAndText + 20, 50);
}
} // namespace

// Qt Test runs the private slots in the order of declaration, initTestCase() first. A slot whose
// name ends in _data fills the table for the slot of the same name, which then runs once per row.
class tst_NavigationBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void mainWindowParts();
    void barArea();
    void mainWindowQt();
    void sizeHintAndOrientation();
    void systemAndHelpButtons();
    void adjust_data();
    void adjust();
    void overflowMenuMode();
    void setCurrentMenu();
    void toolTips_data();
    void toolTips();
    void popupModeSupported_data();
    void popupModeSupported();
    void buttonSizeHints();
    void widgetButton();
    void iconRecolouring_data();
    void iconRecolouring();
    void createIcons();
    void startAndEndGroups();
};

void tst_NavigationBar::initTestCase()
{
    QWidget probe;
    // A skip inside initTestCase() skips the whole class, so no size is compared at another scale.
    if (vln_DPIScaled(50, &probe) != 50)
        QSKIP("the sizes below are given at 96 DPI");
}

// Parts of the window come into being on first request: the layout reports none of them until the
// window's own getter is called, and a second call returns the same object.
void tst_NavigationBar::mainWindowParts()
{
    NavigationMainWindow window;
    QVERIFY(qobject_cast<NavigationMainWindowLayout *>(window.layout()));
    auto *layout = static_cast<CustomLayout *>(window.layout());
    QVERIFY(!window.centralWidget());
    // The layout is asked here, not the window, because the window's menuBar() and statusBar()
    // would create what is being checked for.
    QVERIFY(!layout->menuBar());
    QVERIFY(!layout->statusBar());
    QVERIFY(!layout->customBar());
    NavigationBar *bar = window.navigationBar();
    QVERIFY(bar);
    QCOMPARE(window.navigationBar(), bar);
    QCOMPARE(bar->parentWidget(), &window);
    // Value 3 is the top area, the same number as the "top" row of iconRecolouring_data().
    QCOMPARE(int(window.navigationBarArea()), 3);

    QStatusBar *status = window.statusBar();
    QVERIFY(qobject_cast<NavigationStatusBar *>(status));
    QVERIFY(status->autoFillBackground());
    QCOMPARE(window.statusBar(), status);
    // Null empties the layout's slot. The old status pointer is not used after this call.
    window.setStatusBar(nullptr);
    QVERIFY(!layout->statusBar());

    QMenuBar *menu = window.menuBar();
    QVERIFY(menu);
    QCOMPARE(window.menuWidget(), menu);
    auto *central = new QWidget;
    window.setCentralWidget(central);
    QCOMPARE(window.centralWidget(), central);
    QVERIFY(window.titleBar());
    QCOMPARE(window.titleBar(), window.titleBar());
}

// Moving the bar from the top to the left edge keeps the same object, turns its orientation and
// swaps the sides of its size hint.
void tst_NavigationBar::barArea()
{
    NavigationMainWindow window;
    window.resize(800, 600);
    NavigationBar *bar = window.navigationBar();
    window.setCentralWidget(new QWidget);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(bar->geometry(), QRect(0, 0, 800, 50));
    QCOMPARE(bar->orientation(), Qt::Horizontal);
    window.setNavigationBarArea(CustomLayout::LeftArea);
    // activate() applies the new area now; otherwise the layout would wait for a posted event and
    // the geometry below would still be the old one.
    window.layout()->activate();
    QCOMPARE(window.navigationBar(), bar);
    QCOMPARE(bar->orientation(), Qt::Vertical);
    QCOMPARE(bar->geometry(), QRect(0, 0, 50, 600));
    QCOMPARE(bar->sizeHint(), QSize(50, 250));
    // The central widget gets what the bar leaves: 800 - 50 = 750 wide, at the full height of 600.
    QCOMPARE(window.centralWidget()->geometry(), QRect(50, 0, 750, 600));
}

void tst_NavigationBar::mainWindowQt()
{
    NavigationMainWindowQt window;
    auto *plain = new QMenuBar;
    window.setMenuWidget(plain);
    NavigationBar *bar = window.navigationBar();
    QVERIFY(bar);
    // Asking for the navigation bar puts it in the place of the menu widget set before, so both
    // getters return one object.
    QCOMPARE(window.menuWidget(), bar);
    QCOMPARE(window.navigationBar(), bar);
}

void tst_NavigationBar::sizeHintAndOrientation()
{
    // A bar in a window whose layout is not a CustomLayout is horizontal.
    QWidget window;
    new QVBoxLayout(&window);
    NavigationBar bar(&window);
    QCOMPARE(bar.orientation(), Qt::Horizontal);
    QCOMPARE(bar.sizeHint(), QSize(250, 50));
    NavigationBar loose;
    QCOMPARE(loose.sizeHint(), QSize(250, 50));
}

// At most one system and one help button exist at a time. A repeated add returns the existing
// action and leaves its text and menu as they were; once the action is removed, the next add makes
// a fresh one.
void tst_NavigationBar::systemAndHelpButtons()
{
    NavigationBar bar;
    bar.resize(600, 50);
    QAction *system = bar.addSystemButton(QStringLiteral("A"));
    // "B" is ignored, as the next check shows: the text stays "A".
    QCOMPARE(bar.addSystemButton(QStringLiteral("B")), system);
    QCOMPARE(system->text(), QStringLiteral("A"));
    QCOMPARE(bar.buttonCount(), 1);
    bar.removeAction(system);
    QCOMPARE(bar.buttonCount(), 0);
    QAction *again = bar.addSystemButton(QStringLiteral("C"));
    QCOMPARE(again->text(), QStringLiteral("C"));
    QCOMPARE(bar.buttonCount(), 1);

    auto *pane = new NavigationSidePane(&bar);
    QAction *help = bar.addHelpButton(pane);
    QVERIFY(help->isCheckable());
    // The call without a pane must not take away the menu given first, which the following check
    // confirms.
    QCOMPARE(bar.addHelpButton(), help);
    QCOMPARE(bar.buttonByAction(help)->menu(), pane);
    bar.updateLayout();
    // The system button starts the bar, the help button ends it, each behind a separator.
    NavigationToolButton *systemButton = bar.buttonByAction(again);
    NavigationToolButton *helpButton = bar.buttonByAction(help);
    QCOMPARE(systemButton->x(), 0);
    // QRect::right() is the last column inside the rectangle, so a button that ends a 600-pixel
    // bar has 599.
    QCOMPARE(helpButton->geometry().right(), 599);
    NavigationBarPrivate *d = NavigationBarPrivate::get(&bar);
    // A separator is 3 pixels long (see buttonSizeHints()), and both positions match the middle
    // column of such a strip. Behind a system button 60 wide the strip covers 60 to 62, with its
    // middle at 61; before a help button at x = 540 it covers 537 to 539, with its middle at 538.
    QCOMPARE(d->systemSeparatorPos, systemButton->width() + 1);
    QCOMPARE(d->helpSeparatorPos, helpButton->x() - 2);
    bar.clear();
    QCOMPARE(bar.buttonCount(), 0);
}

// The widths are written as expressions because w0 to w3 depend on the font and are known only
// inside adjust(). The trailing "+2" fits one pixel between neighbours, two gaps for three
// buttons. The rows fix the order of shrinking: from the last button to the first, one step each,
// and a new step begins only when the three share the previous one.
void tst_NavigationBar::adjust_data()
{
    // Three buttons "Button number 1..3" in a 50-pixel bar; w0..w3 their lengths by mode.
    QTest::addColumn<QString>("available");
    QTest::addColumn<QList<int>>("modes");
    QTest::newRow("room for everything") << "3*w0+2+40" << QList<int>{0, 0, 0};
    QTest::newRow("exactly enough") << "3*w0+2" << QList<int>{0, 0, 0};
    QTest::newRow("one pixel short: the last button halves its text") << "3*w0+1" << QList<int>{0, 0, 1};
    QTest::newRow("two halve") << "w0+2*w1+2" << QList<int>{0, 1, 1};
    QTest::newRow("all halved") << "3*w1+2" << QList<int>{1, 1, 1};
    QTest::newRow("then thirds from the end") << "3*w1+1" << QList<int>{1, 1, 2};
    QTest::newRow("all thirds") << "3*w2+2" << QList<int>{2, 2, 2};
    QTest::newRow("collapsing from the end") << "3*w2+1" << QList<int>{2, 2, 3};
    QTest::newRow("everything collapsed") << "3*w3+2" << QList<int>{3, 3, 3};
    // 20 pixels cannot hold even one collapsed button of 50. Shrinking ends at mode 3, and
    // adjust() still expects the full 50 for each button.
    QTest::newRow("not even that fits") << "20" << QList<int>{3, 3, 3};
}

void tst_NavigationBar::adjust()
{
    QFETCH(QString, available);
    QFETCH(QList<int>, modes);
    NavigationBar bar;
    // Wide enough to start with; the width under test is set only after the lengths have been
    // measured.
    bar.resize(2000, 50);
    QList<NavigationToolButton *> buttons;
    for (int i = 1; i <= 3; ++i) {
        QAction *action = bar.addAction(glyph(), QStringLiteral("Button number %1").arg(i));
        buttons << bar.buttonByAction(action);
    }
    const QFont font = buttons.first()->font();
    // One set of lengths serves the three buttons, which requires that the digits 1, 2 and 3 are
    // equally wide in the font.
    const QString text = QStringLiteral("Button number 1");
    int w[4];
    for (int m = 0; m < 4; ++m)
        w[m] = lengthFor(font, text, m);
    // With a short text the minimum of 50 would make several modes equally long, and a width would
    // no longer tell which modes to expect.
    QVERIFY2(w[0] > w[1] && w[1] > w[2] && w[2] > w[3], "the text must be long enough for distinct steps");
    // Evaluate the small expression of the row.
    int width = 0;
    // "w0+2*w1+2" splits into "w0", "2*w1" and "2". The second has factor 2 and rest "w1", so the
    // sum is w0 + 2 * w1 + 2.
    for (const QString &term : available.split(QLatin1Char('+'))) {
        int factor = 1;
        QString rest = term;
        if (rest.contains(QLatin1Char('*'))) {
            factor = rest.section(QLatin1Char('*'), 0, 0).toInt();
            rest = rest.section(QLatin1Char('*'), 1);
        }
        // A rest that starts with "w" is an index into the measured lengths; anything else is a
        // plain number of pixels.
        width += factor * (rest.startsWith(QLatin1Char('w')) ? w[rest.mid(1).toInt()] : rest.toInt());
    }
    bar.resize(width, 50);
    // The bar is not shown, so its resize event is held back; the layout has to be asked for
    // directly.
    bar.updateLayout();
    QList<int> got;
    for (NavigationToolButton *button : buttons)
        got << int(button->getExpandingMode());
    QCOMPARE(got, modes);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(buttons.at(i)->width(), w[modes.at(i)]);
    // Widening again brings every button back to full text.
    bar.resize(3 * w[0] + 2, 50);
    bar.updateLayout();
    for (NavigationToolButton *button : buttons)
        QCOMPARE(button->getExpandingMode(), ExpandedMode);
}

// In menu mode, buttons that find no room move into a menu behind an overflow button at the end of
// the bar. They stay in the bar's own list but take no length there.
void tst_NavigationBar::overflowMenuMode()
{
    NavigationBar bar;
    bar.resize(600, 50);
    // Popup mode: no overflow button, the whole bar is available.
    QCOMPARE(bar.overflowButtonRect(), QRect(600, 0, 0, 50));
    QCOMPARE(bar.viewRect(), QRect(0, 0, 600, 50));
    QList<NavigationToolButton *> buttons;
    for (int i = 1; i <= 4; ++i)
        buttons << bar.buttonByAction(bar.addAction(glyph(), QStringLiteral("Button number %1").arg(i)));
    bar.setOverflowMode(NavigationBar::Menu);
    QCOMPARE(bar.overflowMode(), NavigationBar::Menu);
    NavigationBarPrivate *d = NavigationBarPrivate::get(&bar);
    // The button is created together with the mode, before anything overflows, and stays hidden
    // while there is room.
    QVERIFY(d->overflowButton);
    // Everything fits: no hidden buttons, no overflow button shown.
    QVERIFY(d->overflowButton->isHidden());
    // Four buttons collapsed to 50 pixels need at least 200, so 170 forces some of them out.
    bar.resize(170, 50);
    bar.updateLayout();
    QList<NavigationToolButton *> hidden;
    for (const auto &b : d->overflowButton->overflowMenu()->hiddenButtons)
        hidden << b;
    QVERIFY(!hidden.isEmpty());
    for (NavigationToolButton *button : hidden) {
        // The two modes differ on purpose: the bar counts the button as collapsed, while its
        // content is drawn in full inside the menu.
        QCOMPARE(button->getExpandingMode(), CollapsedMode);
        QCOMPARE(bar.calcSizeHint(button).width(), 0);
        // In the overflow a button shows its full content, horizontally.
        QCOMPARE(button->contentExpandingMode(), ExpandedMode);
        QVERIFY(!button->isPopupMode());
    }
    QVERIFY(!d->overflowButton->isHidden());
    // The overflow button takes the last 50 of the 170 pixels, which leaves 120 for the view.
    QCOMPARE(d->overflowButton->geometry(), QRect(120, 0, 50, 50));
    QCOMPARE(bar.viewRect(), QRect(0, 0, 120, 50));
    bar.setOverflowMode(NavigationBar::Popup);
    // Leaving menu mode clears the pointer in the private data, so it has to be tested again after
    // each change of mode.
    QVERIFY(!d->overflowButton);
    QCOMPARE(bar.overflowMode(), NavigationBar::Popup);
}

// A bar has one current menu. Setting it shows and places it, setting the same one again changes
// nothing, and null closes it and releases its button.
void tst_NavigationBar::setCurrentMenu()
{
    NavigationMainWindow window;
    window.resize(800, 600);
    NavigationBar *bar = window.navigationBar();
    window.setCentralWidget(new QWidget);
    auto *pane = new NavigationSidePane(bar);
    pane->setWidget(new QLabel(QStringLiteral("help")));
    QAction *help = bar->addHelpButton(pane);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The spy counts changes of visibility, which reveals a hide and reshow that isVisible() alone
    // would miss.
    QSignalSpy visible(pane, &NavigationPane::visibleChanged);
    bar->setCurrentMenu(pane);
    QCOMPARE(bar->currentMenu(), pane);
    QVERIFY(pane->isVisible());
    QCOMPARE(visible.count(), 1);
    // The side pane is a full-height strip at the right of the content area, as wide as its hint.
    QCOMPARE(pane->geometry(), QRect(800 - 250, 50, 250, 550));
    // The same menu again neither hides nor reshows it.
    bar->setCurrentMenu(pane);
    QCOMPARE(visible.count(), 1);
    // The window's resize keeps it in place.
    window.resize(900, 600);
    QCOMPARE(pane->geometry(), QRect(900 - 250, 50, 250, 550));
    // Null hides it; its checkable button follows.
    help->setChecked(true);
    // The button was checked by hand above; closing the menu must uncheck it, or it would look
    // pressed with no pane open.
    bar->setCurrentMenu(nullptr);
    QVERIFY(!pane->isVisible());
    QCOMPARE(visible.count(), 2);
    QVERIFY(!help->isChecked());
    // A plain widget is shown with an empty geometry.
    auto *plain = new QWidget(&window);
    bar->setCurrentMenu(plain);
    QVERIFY(plain->isVisible());
    // QRect() has no width and no height: unlike a side pane, a plain widget is given no place by
    // the bar.
    QCOMPARE(plain->geometry(), QRect());
}

// The bold and paragraph markup is used only when a heading and a description are both present. A
// single part is returned as it is, and the item's text replaces an empty title.
void tst_NavigationBar::toolTips_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("tip");
    QTest::newRow("title and description") << "T" << "x" << "D" << "<b>T</b><p>D</p>";
    QTest::newRow("text stands in for the title") << "" << "Text" << "D" << "<b>Text</b><p>D</p>";
    QTest::newRow("description alone") << "" << "" << "D" << "D";
    QTest::newRow("title alone") << "T" << "" << "" << "T";
    QTest::newRow("nothing") << "" << "" << "" << "";
}

void tst_NavigationBar::toolTips()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, description);
    NavigationItem item(nullptr, QIcon(), text);
    item.setDescription(title, description);
    // QTEST fetches the "tip" column itself, which is why that column has no QFETCH above.
    QTEST(item.toolTip(), "tip");
    QCOMPARE(item.description(), description);
}

// Collapsing to a popup needs both an icon and a text, unless the bar uses the overflow menu,
// which accepts any button.
void tst_NavigationBar::popupModeSupported_data()
{
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("overflow");
    QTest::addColumn<bool>("supported");
    QTest::newRow("icon and text") << true << "Mail" << false << true;
    QTest::newRow("icon only") << true << "" << false << false;
    QTest::newRow("text only") << false << "Mail" << false << false;
    QTest::newRow("nothing") << false << "" << false << false;
    QTest::newRow("icon only, overflow menu") << true << "" << true << true;
    QTest::newRow("nothing, overflow menu") << false << "" << true << true;
}

void tst_NavigationBar::popupModeSupported()
{
    QFETCH(bool, icon);
    QFETCH(QString, text);
    QFETCH(bool, overflow);
    QFETCH(bool, supported);
    NavigationBar bar;
    bar.resize(10, 50);
    // The mode is set before the button is added, so the button is created in a bar that already
    // has its overflow menu.
    if (overflow)
        bar.setOverflowMode(NavigationBar::Menu);
    NavigationToolButton *button = bar.buttonByAction(bar.addAction(icon ? glyph() : QIcon(), text));
    QCOMPARE(button->isPopupModeSupported(), supported);
    // Reducing stops at mode 2 without popup support, at 3 with it.
    for (int i = 0; i < 5; ++i)
        button->reduce();
    // Five calls are more than the three steps there are, so this also checks that reduce() stops
    // at its limit.
    QCOMPARE(int(button->getExpandingMode()), supported ? 3 : 2);
    QCOMPARE(button->canExpand(), true);
    // One call goes back one step: from 3 to 2, or from 2 to 1 without popup support.
    button->expand();
    QCOMPARE(int(button->getExpandingMode()), supported ? 2 : 1);
}

void tst_NavigationBar::buttonSizeHints()
{
    NavigationBar bar;
    bar.resize(800, 50);
    const QString text = QStringLiteral("Messages");
    NavigationToolButton *plain = bar.buttonByAction(bar.addAction(glyph(), text));
    auto *menu = new QWidget(&bar);
    NavigationToolButton *split = bar.buttonByAction(bar.addAction(glyph(), text, menu));
    const int w0 = lengthFor(plain->font(), text, 0);
    QCOMPARE(plain->sizeHint(), QSize(w0, 50));
    QCOMPARE(plain->calcSizeHint(ExpandedMode, Qt::Horizontal, false), QSize(w0, 50));
    QVERIFY(split->isSplitButton());
    // A button with a menu is 29 pixels longer: 26 for the arrow part and 3 between the two parts.
    // At a width of 129 the main part covers columns 0 to 99, and the arrow part starts at 103.
    QCOMPARE(split->sizeHint(), QSize(w0 + 29, 50));
    QCOMPARE(split->splitButtonRect(), QRect(split->width() - 26, 0, 26, 50));
    QCOMPARE(split->buttonRect(), QRect(0, 0, split->width() - 29, 50));
    // Vertically the icon sits above the text with a 10-pixel gap.
    const QRect b = QFontMetrics(plain->font()).boundingRect(text);
    // The height adds the text's width, not its height, because the text runs along the bar. A
    // text 58 wide gives 25 + 10 + 60 + 20 = 115.
    QCOMPARE(plain->calcSizeHint(ExpandedMode, Qt::Vertical, false),
            QSize(50, qMax(25 + 10 + b.width() + 2 + 20, 50)));
    QAction *separator = bar.addSeparator();
    // A separator is a tool button too, reached through its action, but 3 pixels long in either
    // direction and skipped by the keyboard focus.
    NavigationToolButton *sep = bar.buttonByAction(separator);
    QCOMPARE(sep->sizeHint(), QSize(3, 50));
    QCOMPARE(sep->calcSizeHint(ExpandedMode, Qt::Vertical, false), QSize(50, 3));
    QCOMPARE(sep->focusPolicy(), Qt::NoFocus);
    // A collapsed button is a square of the bar's thickness.
    plain->setExpandingMode(CollapsedMode);
    QVERIFY(plain->isPopupMode());
    QCOMPARE(plain->sizeHint(), QSize(50, 50));
    // Without a bar the thickness is 50.
    NavigationToolButton alone;
    QCOMPARE(alone.heightHint(), 50);
}

// The button takes over the widget put into the bar: it becomes the parent, moves the widget to
// its popup when collapsed, and deletes it when the widget is replaced by null.
void tst_NavigationBar::widgetButton()
{
    NavigationBar bar;
    bar.resize(800, 50);
    // The QPointer turns null when the widget is deleted, which is how the last check sees the
    // deletion.
    QPointer<NavigationSearchWidget> search = new NavigationSearchWidget;
    QAction *action = bar.addWidget(search, glyph());
    auto *button = qobject_cast<NavigationWidgetButton *>(bar.buttonByAction(action));
    QVERIFY(button);
    QCOMPARE(button->widget(), search.data());
    // There is no text here; the embedded widget with its icon is enough for popup support.
    QVERIFY(button->isPopupModeSupported());
    bar.updateLayout();
    QCOMPARE(search->parentWidget(), button);
    const QSize hint = search->sizeHint();
    // The rule of lengthFor() with the widget's hint in place of the text, without the 2 extra
    // pixels.
    QCOMPARE(button->sizeHint().width(), qMax(25 + 10 + hint.width() + 20, 50));
    // Collapsed, the widget moves into the popup and back.
    button->setExpandingMode(CollapsedMode);
    QCOMPARE(search->parentWidget(), button->buttonPopup());
    button->setExpandingMode(ExpandedMode);
    QCOMPARE(search->parentWidget(), button);
    button->setWidget(nullptr);
    QVERIFY(!search);
}

// The numbers are layout areas: 1 and 2 put the bar on a side, where the arrow is turned, 3 and 4
// at the top and bottom.
void tst_NavigationBar::iconRecolouring_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("turned");
    QTest::newRow("top") << 3 << false;
    QTest::newRow("left") << 1 << true;
    QTest::newRow("right") << 2 << true;
    QTest::newRow("bottom") << 4 << false;
}

void tst_NavigationBar::iconRecolouring()
{
    QFETCH(int, area);
    QFETCH(bool, turned);
    NavigationMainWindow window;
    window.resize(600, 400);
    NavigationBar *bar = window.navigationBar();
    window.setNavigationBarArea(CustomLayout::LayoutArea(area));
    QPalette pal = bar->palette();
    pal.setColor(QPalette::ButtonText, QColor(200, 30, 40));
    pal.setColor(QPalette::WindowText, QColor(200, 30, 40));
    // The menu makes this a split button; without it there would be no arrow to look at.
    auto *menu = new QWidget(&window);
    NavigationToolButton *button = bar->buttonByAction(bar->addAction(glyph(), QStringLiteral("Mail"), menu));
    button->setPalette(pal);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.layout()->activate();
    bar->updateLayout();
    // The arrow picture is 9 x 5 pixels, turned on a vertical bar.
    QImage image(button->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Empty flags leave out the window background and the children, so the image holds only what
    // the button paints itself.
    button->render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
    painter.end();
    const QRect a = button->splitButtonRect();
    const QSize arrow = turned ? QSize(5, 9) : QSize(9, 5);
    // The picture is expected in the centre of the arrow part. In a part of 26 x 50, a 9 x 5 arrow
    // starts 9 columns and 23 rows from the corner.
    const QRect arrowRect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, arrow, a);
    // Every pixel of the arrow has the foreground colour (opaque pixels of the picture).
    int coloured = 0;
    for (int y = arrowRect.top(); y <= arrowRect.bottom(); ++y) {
        for (int x = arrowRect.left(); x <= arrowRect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Half-transparent edge pixels hold a blended value and would not compare equal, so
            // only opaque ones are checked.
            if (c.alpha() == 255) {
                QCOMPARE(c, QColor(200, 30, 40));
                ++coloured;
            }
        }
    }
    // Guards against an empty result: with no opaque pixel in the area, the loop above would have
    // compared nothing and passed.
    QVERIFY(coloured >= 9);
    // Nothing white is left anywhere on the button.
    for (int y = 0; y < image.height(); ++y) {
        // qRgb() gives an opaque colour, so this finds fully opaque white only.
        for (int x = 0; x < image.width(); ++x)
            QVERIFY(image.pixel(x, y) != qRgb(255, 255, 255));
    }
}

void tst_NavigationBar::createIcons()
{
    // The loop relies on System being the first and Help the last of the consecutive enum values;
    // a value added between them is covered without a change here.
    for (int i = NavigationBar::System; i <= NavigationBar::Help; ++i)
        QVERIFY2(!NavigationBar::createIcon(NavigationBar::NavigationIcon(i)).isNull(), qPrintable(QString::number(i)));
    // A number outside the enum gives a null icon.
    QVERIFY(NavigationBar::createIcon(NavigationBar::NavigationIcon(42)).isNull());
    const QIcon remove = NavigationBar::createIcon(NavigationBar::Delete);
    // A fixed pixel ratio of 1.0 makes both images the same size, so a difference can come only
    // from the on and off pictures.
    const QImage off = remove.pixmap(QSize(16, 16), 1.0, QIcon::Normal, QIcon::Off).toImage();
    const QImage on = remove.pixmap(QSize(16, 16), 1.0, QIcon::Normal, QIcon::On).toImage();
    QVERIFY(off != on);
}

void tst_NavigationBar::startAndEndGroups()
{
    NavigationBar bar;
    bar.resize(800, 50);
    NavigationToolButton *a = bar.buttonByAction(bar.addAction(glyph(), QStringLiteral("A")));
    NavigationToolButton *b = bar.buttonByAction(bar.addAction(glyph(), QStringLiteral("B")));
    b->setAlignment(Qt::AlignRight);
    QAction *hiddenAction = bar.addAction(glyph(), QStringLiteral("C"));
    NavigationToolButton *c = bar.buttonByAction(hiddenAction);
    // Hiding the action hides its button but keeps it in the bar, so the count below is still 3.
    hiddenAction->setVisible(false);
    bar.updateLayout();
    QCOMPARE(a->x(), 0);
    QCOMPARE(b->geometry().right(), 799);
    QVERIFY(c->isHidden());
    // Indexes outside the list are ignored.
    bar.removeButtonByIndex(-1);
    bar.removeButtonByIndex(9);
    QCOMPARE(bar.buttonCount(), 3);
    QPointer<NavigationToolButton> guard = a;
    bar.removeButtonByIndex(0);
    // Removal by index deletes the button at once, not at the next run of the event loop.
    QVERIFY(!guard);
    QCOMPARE(bar.buttonCount(), 2);
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_NavigationBar)
#include "tst_navigationbar.moc"
