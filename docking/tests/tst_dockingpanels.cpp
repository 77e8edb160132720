/*
 * Exercises single docking panels: their features and allowed areas, the title bar and its
 * buttons, the menu actions, the frame and placeholder, document tabs, and the rules for where a
 * dragged group may dock. Apart from titleBarWithoutParent, a test builds its own DockMainWindow,
 * adds panels through that window's DockPanelManager and reads the outcome back from the panel,
 * its title bar or its parent tab group. Clicks are imitated by emitting the button's signal or
 * triggering the action, so many tests never show the window. Those that depend on laid-out
 * geometry or keyboard focus show it and wait before they measure.
 */
#include "DockingTestSupport.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QStyleOptionFrame>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinDocking/DockTitleBar.h>

#include "panels/DockWidgetPanel_p.h"

using namespace DockingTest;

using Feature = DockWidgetPanel::DockPanelFeature;
using Features = DockWidgetPanel::DockPanelFeatures;

// Qt Test runs the private slots as tests, and a slot named like a test plus "_data" fills the
// table whose rows that test then runs through, one call per row. The names must match exactly, or
// QFETCH finds no data. Windows and panels are locals of each test, so nothing carries over from
// one row to the next.
class tst_DockingPanels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultFeatures();
    void featuresMasked();
    void noCaptionRecreatesTitleBar();
    void allowedAreas_data();
    void allowedAreas();
    void updateActions_data();
    void updateActions();
    void visibleActionFollowsPanel();
    void frameStyle_data();
    void frameStyle();
    void placeholderPainted();
    void titleBarButtons();
    void titleBarPacking_data();
    void titleBarPacking();
    void titleBarWithoutParent();
    void titleStaysActiveOverCloseButton();
    void pinnedIcon_data();
    void pinnedIcon();
    void closeButtonClosesGroup_data();
    void closeButtonClosesGroup();
    void documentGroup();
    void documentCloseButton();
    void documentLayoutDockCheck_data();
    void documentLayoutDockCheck();
    void documentGroupDockCheck_data();
    void documentGroupDockCheck();
    void tabGroupDockCheck_data();
    void tabGroupDockCheck();
    void idFollowsObjectName();
};

// Features reported by a panel are its own joined with the manager's defaults. A new panel starts
// at 0xb7; with DockPanelHoverShow (0x400) added on the manager it answers 0x4b7, though nothing
// was set on the panel itself.
void tst_DockingPanels::defaultFeatures()
{
    DockMainWindow window;
    DockPanelManager *m = window.dockPanelManager();
    DockWidgetPanel *a = m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    QCOMPARE(int(a->features()), 0xb7);
    m->setDefaultPaneFeatures(Features(DockWidgetPanel::DockPanelHoverShow));
    QCOMPARE(int(a->features()), 0xb7 | 0x400);
    // The title bar follows the panel's own features only.
    auto *bar = qobject_cast<DockTitleBar *>(a->titleBar());
    QVERIFY(bar);
    QVERIFY(bar->isCloseButtonVisible());
    QVERIFY(bar->isMenuButtonVisible());
    QVERIFY(bar->isGripShown());
    // A panel built on a null manager has no defaults to join and reports 0. Showing and closing
    // it must simply return, as there is no manager to pass the request to; no result is compared,
    // the calls only have to come back.
    DockWidgetPanel loose(nullptr);
    QCOMPARE(int(loose.features()), 0);
    loose.showPanel();
    loose.closePanel();
}

// Unknown bits are dropped before the new value is compared with the old one. 0xb7 | 0x1000
// becomes 0xb7 again, which is no change and so sends no signal. 0xfff7 loses its top four bits,
// becomes 0xff7 and sends exactly one.
void tst_DockingPanels::featuresMasked()
{
    DockMainWindow window;
    DockWidgetPanel *a = window.dockPanelManager()->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    QSignalSpy spy(a, &DockWidgetPanel::featuresChanged);
    a->setFeatures(Features(0xb7 | 0x1000));
    QCOMPARE(spy.count(), 0);
    a->setFeatures(Features(0xfff7));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(int(a->features()), 0xff7);
}

void tst_DockingPanels::noCaptionRecreatesTitleBar()
{
    DockMainWindow window;
    DockWidgetPanel *a = window.dockPanelManager()->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    QIcon icon(QStringLiteral(":/res/vorlinlogo32x32.png"));
    a->setIcon(icon);
    // QPointer turns null when its object is destroyed. Finding it null right after setFeatures,
    // with no event processing between, shows that the bar is deleted at once and not by a
    // deferred delete.
    QPointer<QWidget> old = a->titleBar();
    QVERIFY(old);
    a->setFeatures(a->features() | DockWidgetPanel::DockPanelNoCaption);
    QVERIFY(!old);
    QVERIFY(!a->titleBar());
    // The caption changes while no bar exists, so the new bar can only get it from the panel. A
    // bar that merely kept its old text would fail here.
    a->setCaption(QStringLiteral("renamed"));
    a->setFeatures(a->features() & ~Features(DockWidgetPanel::DockPanelNoCaption));
    auto *bar = qobject_cast<DockTitleBar *>(a->titleBar());
    QVERIFY(bar);
    QCOMPARE(bar->caption(), QStringLiteral("renamed"));
    // QIcon has no equality operator; equal cache keys show that both share the same icon data.
    QCOMPARE(bar->icon().cacheKey(), icon.cacheKey());
    // The new bar is wired to its group again: its close button closes the panel.
    emit bar->closeClicked();
    QVERIFY(a->isClosed());
}

// Bits outside the valid areas are cut off when they are set: 0x1ff loses bit 8 and reads back as
// 0xff. A document panel is narrower still, and 0xff leaves it with 0x10.
void tst_DockingPanels::allowedAreas_data()
{
    QTest::addColumn<bool>("document");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("expected");
    QTest::newRow("widget 0x1ff") << false << 0x1ff << 0xff;
    QTest::newRow("widget left only") << false << 0x1 << 0x1;
    QTest::newRow("document 0xff") << true << 0xff << 0x10;
}

void tst_DockingPanels::allowedAreas()
{
    QFETCH(bool, document);
    QFETCH(int, set);
    QFETCH(int, expected);
    DockMainWindow window;
    DockPanelManager *m = window.dockPanelManager();
    DockWidgetPanel *p = document ? static_cast<DockWidgetPanel *>(m->addDocumentPanel(QStringLiteral("d")))
                                  : m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    p->setAllowedAreas(DockPanelAreas(set));
    QCOMPARE(int(p->allowedAreas()), expected);
}

// Visibility follows the features, while enabling follows the panel's state. With no features only
// "Doc&k" stays visible, and a closed panel shows its entries but has them all disabled. In the
// last row the panel itself has no features and the manager lends it 0x1, which is enough to bring
// "&Hide" back.
void tst_DockingPanels::updateActions_data()
{
    QTest::addColumn<int>("own");
    QTest::addColumn<int>("managerFeatures");
    QTest::addColumn<bool>("closed");
    // enabled and visible of "&Float", "Doc&k", "&Auto Hide", "&Hide"
    QTest::addColumn<QList<bool>>("enabled");
    QTest::addColumn<QList<bool>>("visible");
    QTest::newRow("docked, defaults") << 0xb7 << 0 << false << QList<bool>{true, false, true, true}
                                      << QList<bool>{true, true, true, true};
    QTest::newRow("closed") << 0xb7 << 0 << true << QList<bool>{false, false, false, false}
                            << QList<bool>{true, true, true, true};
    QTest::newRow("no features") << 0 << 0 << false << QList<bool>{true, false, true, true}
                                 << QList<bool>{false, true, false, false};
    QTest::newRow("closable from manager") << 0 << 0x1 << false << QList<bool>{true, false, true, true}
                                           << QList<bool>{false, true, false, true};
}

void tst_DockingPanels::updateActions()
{
    QFETCH(int, own);
    QFETCH(int, managerFeatures);
    QFETCH(bool, closed);
    QFETCH(QList<bool>, enabled);
    QFETCH(QList<bool>, visible);
    DockMainWindow window;
    DockPanelManager *m = window.dockPanelManager();
    DockWidgetPanel *a = m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    a->setFeatures(Features(own));
    m->setDefaultPaneFeatures(Features(managerFeatures));
    if (closed)
        m->closeDockPanel(a);
    // Despite its name, menuButton() returns the menu itself. Emitting aboutToShow runs the
    // refresh that opening the menu would run, without a popup that would wait for input. The
    // order and texts of the four entries are fixed, because the rows of the table refer to them
    // by position.
    QMenu *menu = a->menuButton();
    QVERIFY(menu);
    emit menu->aboutToShow();
    const QList<QAction *> entries = menu->actions();
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries.at(0)->text(), QStringLiteral("&Float"));
    QCOMPARE(entries.at(1)->text(), QStringLiteral("Doc&k"));
    QCOMPARE(entries.at(2)->text(), QStringLiteral("&Auto Hide"));
    QCOMPARE(entries.at(3)->text(), QStringLiteral("&Hide"));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(entries.at(i)->isVisible(), visible.at(i));
        // Qt reports a hidden action as disabled whatever it was set to.
        if (visible.at(i))
            QCOMPARE(entries.at(i)->isEnabled(), enabled.at(i));
    }
    // "&Hide" closes through the manager.
    if (!closed) {
        entries.at(3)->trigger();
        QVERIFY(a->isClosed());
    }
}

// The action and the panel must agree in both directions: triggering the checkable action flips
// its check mark and opens or closes the panel, and isClosed() has to match the mark after each
// step.
void tst_DockingPanels::visibleActionFollowsPanel()
{
    DockMainWindow window;
    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DockPanelManager *m = window.dockPanelManager();
    DockWidgetPanel *a = m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    QCoreApplication::processEvents();
    QAction *visible = a->visibleAction();
    QVERIFY(visible->isCheckable());
    QVERIFY(visible->isChecked());
    visible->trigger(); // unchecks: closes
    QVERIFY(a->isClosed());
    QVERIFY(!visible->isChecked());
    visible->trigger(); // checks: shows again
    QVERIFY(!a->isClosed());
    QVERIFY(visible->isChecked());
}

// The panel draws a frame of its own unless its content already has one, so that two borders never
// lie side by side. QTextEdit comes with a frame and gives NoFrame. A plain QFrame has the shape
// NoFrame by default, so it counts as unframed content and the panel keeps StyledPanel.
void tst_DockingPanels::frameStyle_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("shape");
    QTest::newRow("plain widget") << "widget" << int(QFrame::StyledPanel);
    QTest::newRow("frame with a frame") << "textedit" << int(QFrame::NoFrame);
    QTest::newRow("frame without a frame") << "bareframe" << int(QFrame::StyledPanel);
}

void tst_DockingPanels::frameStyle()
{
    QFETCH(QString, kind);
    QFETCH(int, shape);
    DockMainWindow window;
    DockWidgetPanel *a = window.dockPanelManager()->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    QWidget *w = nullptr;
    if (kind == QLatin1String("widget"))
        w = new QWidget;
    else if (kind == QLatin1String("textedit"))
        w = new QTextEdit;
    else
        w = new QFrame;
    a->setWidget(w);
    QCOMPARE(a->widget(), w);
    // The content is the panel's focus proxy, so giving focus to the panel hands it on to the
    // content.
    QCOMPARE(a->focusProxy(), w);
    QStyleOptionFrame opt;
    a->initStyleOption(&opt);
    QCOMPARE(int(opt.frameShape), shape);
    // A null option must be accepted and ignored.
    a->initStyleOption(nullptr);
}

// A panel without content paints a logo and a text in its middle. The test repeats the layout
// arithmetic to find a point inside the logo and checks its colour, so a change to the paddings in
// the painting code has to be made here too.
void tst_DockingPanels::placeholderPainted()
{
    DockMainWindow window;
    // A closed panel: nothing lays it out but the test.
    auto *a = new DockWidgetPanel(QStringLiteral("a"), window.dockPanelManager());
    a->resize(400, 120);
    QImage img(a->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    a->render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    const QImage logo = QImage(QStringLiteral(":/res/vorlinlogo32x32.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(logo.size(), QSize(32, 32));
    // The painter's font resolves against the panel's.
    const QFont font = QFont(QStringLiteral("Arial")).resolve(a->font());
    const QFontMetrics fm(font, a);
    const QString text = QStringLiteral("The panel is not configured.");
    const int tw = fm.boundingRect(text).width();
    // Precondition for the arithmetic below: the text must fit beside the logo on one line. That
    // leaves 400 - 1 - 32 - 14 = 353 pixels for the text and its 5 pixels of padding; a wider font
    // would make the expected block wrong.
    QVERIFY(400 - 1 - 32 - 14 >= tw + 5);
    const int blockWidth = 32 + tw + 20;
    const int blockHeight = qMax(32, fm.height());
    // Worked example: a text 170 pixels wide gives a block of 32 + 170 + 20 = 222, centred in 400
    // at x = 89, so the sample is taken at x = 98. With a font no taller than 32 pixels the block
    // runs from y = 44 and the sample is at y = 60.
    const QRect block = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(blockWidth, blockHeight), a->rect());
    // The logo's middle column, where its background gradient shows.
    const QPoint inLogo(block.left() + 5 + 4, block.top() + blockHeight / 2);
    const QColor painted = img.pixelColor(inLogo);
    // Comparing blue with red tells paint from the white fill: on white both are 255, and 255 is
    // not above 295, so an image with nothing painted fails.
    QVERIFY2(painted.blue() > painted.red() + 40, qPrintable(painted.name()));
}

// The bar creates its three buttons in the order 2, 1, 0. Other tests here look buttons up by
// these numbers: 1 is the button that shows the pin and 0 the one that closes. An ordinary action
// gets a plain QToolButton, which goes away together with the action.
void tst_DockingPanels::titleBarButtons()
{
    DockMainWindow window;
    DockWidgetPanel *a = window.dockPanelManager()->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    auto *bar = qobject_cast<DockTitleBar *>(a->titleBar());
    const QList<QWidget *> items = bar->itemWidgets();
    QCOMPARE(items.size(), 3);
    QList<int> types;
    for (QWidget *w : items) {
        auto *button = qobject_cast<DockWidgetTitleButton *>(w);
        QVERIFY(button);
        types << button->buttonType();
    }
    QCOMPARE(types, (QList<int>{2, 1, 0}));
    auto *plain = new QAction(QStringLiteral("Extra"), bar);
    bar->addAction(plain);
    QWidget *made = bar->widgetForAction(plain);
    QVERIFY(qobject_cast<QToolButton *>(made));
    QVERIFY(!qobject_cast<DockWidgetTitleButton *>(made));
    QPointer<QWidget> guard = made;
    bar->removeAction(plain);
    // The guard is checked without running the event loop, so removeAction must delete the widget
    // it made directly.
    QVERIFY(!guard);
}

// Bit 0x1 is the close button: 0xb7 without it is 0xb6 and leaves two buttons, while 0x1 alone
// leaves just that one.
void tst_DockingPanels::titleBarPacking_data()
{
    QTest::addColumn<int>("features");
    QTest::addColumn<int>("visibleButtons");
    QTest::newRow("all three") << 0xb7 << 3;
    QTest::newRow("no close") << (0xb7 & ~0x1) << 2;
    QTest::newRow("close only") << 0x1 << 1;
}

// Shown buttons stand edge to edge from the left of the rectangle the style reserves for them,
// each at its own hint width, and a hidden button takes no room. The features are set before the
// window is shown so that the layout measured is already the final one.
void tst_DockingPanels::titleBarPacking()
{
    QFETCH(int, features);
    QFETCH(int, visibleButtons);
    DockMainWindow window;
    window.resize(600, 400);
    DockWidgetPanel *a = window.dockPanelManager()->addDockPanel(QStringLiteral("a"), QSize(300, 200),
            LeftDockPanelArea);
    a->setFeatures(Features(features));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *bar = qobject_cast<DockTitleBar *>(a->titleBar());
    QList<QWidget *> shown;
    for (QWidget *w : bar->itemWidgets()) {
        // isHidden() asks whether the button itself was hidden, whatever the state of the window
        // around it.
        if (!w->isHidden())
            shown << w;
    }
    QCOMPARE(shown.size(), visibleButtons);
    DockTitleBarStyleOption opt;
    bar->initStyleOption(&opt);
    const QRect area = bar->style()->subElementRect(QStyle::SubElement(CommonStyle::SE_DockTitleBarWidgets), &opt, bar);
    int x = area.left();
    for (QWidget *w : shown) {
        QCOMPARE(w->x(), x);
        QCOMPARE(w->width(), w->sizeHint().width());
        x += w->width();
    }
    // After the loop x is the right end of the last button, so x - area.left() is the sum of the
    // shown widths. The bar's minimum width must be that sum, with nothing added for the caption.
    QCOMPARE(bar->minimumSizeHint().width(), x - area.left());
    // The bar sits on top of the panel, the content fills the rest.
    QCOMPARE(bar->parentWidget()->geometry().top(), 0);
}

// With no parent to belong to, the bar asks for no space at all instead of reading a parent that
// is null.
void tst_DockingPanels::titleBarWithoutParent()
{
    DockTitleBar bar(nullptr);
    QCOMPARE(bar.minimumSizeHint(), QSize(0, 0));
    QCOMPARE(bar.sizeHint(), QSize(0, 0));
}

// Clicking the close button moves the focus onto it, which would make the title look inactive just
// before the panel closes. The bar therefore ignores setTitleActive(false) while its close button
// holds the focus.
void tst_DockingPanels::titleStaysActiveOverCloseButton()
{
    DockMainWindow window;
    window.resize(600, 400);
    DockWidgetPanel *a = window.dockPanelManager()->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    window.show();
    // Keyboard focus goes to widgets of the active window, so being exposed is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *bar = qobject_cast<DockTitleBar *>(a->titleBar());
    bar->setTitleActive(true);
    QWidget *close = nullptr;
    for (QWidget *w : bar->itemWidgets()) {
        // The static cast relies on the bar holding nothing but title buttons, which is true until
        // an extra action is added to it.
        if (static_cast<DockWidgetTitleButton *>(w)->buttonType() == 0)
            close = w;
    }
    QVERIFY(close);
    close->setFocus(Qt::OtherFocusReason);
    QCOMPARE(bar->focusWidget(), close);
    bar->setTitleActive(false);
    QVERIFY(bar->isTitleActive());
    // Moves the focus to the bar and then away from it, and lets pending events run. Nothing is
    // compared; the focus handlers only have to get through the sequence.
    bar->setFocus(Qt::OtherFocusReason);
    bar->clearFocus();
    QCoreApplication::processEvents();
}

// The pixmap names run against the state: a pinned button shows SP_DockAutoHidePin, an unpinned
// one SP_DockAutoHidePinned. Keep the pairs as they are.
void tst_DockingPanels::pinnedIcon_data()
{
    QTest::addColumn<bool>("pinned");
    QTest::addColumn<int>("pixmap");
    QTest::newRow("pinned") << true << int(CommonStyle::SP_DockAutoHidePin);
    QTest::newRow("unpinned") << false << int(CommonStyle::SP_DockAutoHidePinned);
}

void tst_DockingPanels::pinnedIcon()
{
    QFETCH(bool, pinned);
    QFETCH(int, pixmap);
    DockMainWindow window;
    DockWidgetPanel *a = window.dockPanelManager()->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    auto *bar = qobject_cast<DockTitleBar *>(a->titleBar());
    DockWidgetTitleButton *pin = nullptr;
    for (QWidget *w : bar->itemWidgets()) {
        if (static_cast<DockWidgetTitleButton *>(w)->buttonType() == 1)
            pin = static_cast<DockWidgetTitleButton *>(w);
    }
    QVERIFY(pin);
    bar->setAutoHideButtonState(pinned);
    QCOMPARE(pin->isPinned(), pinned);
    QStyleOptionToolButton opt;
    pin->initStyleOption(&opt);
    const QImage expected = pin->style()->standardPixmap(QStyle::StandardPixmap(pixmap), &opt, pin).toImage();
    const QImage other = pin->style()
                                 ->standardPixmap(QStyle::StandardPixmap(pinned ? CommonStyle::SP_DockAutoHidePinned
                                                                                : CommonStyle::SP_DockAutoHidePin),
                                         &opt, pin)
                                 .toImage();
    QVERIFY(!expected.isNull());
    // The two pixmaps must differ, or the final comparison would pass whichever one the button
    // showed.
    QVERIFY(expected != other);
    const QList<QSize> sizes = opt.icon.availableSizes();
    QVERIFY(!sizes.isEmpty());
    // The icon is asked for a size it really has, which avoids scaling, and is converted to the
    // other image's format, because QImage treats images of different formats as unequal.
    const QImage shown = opt.icon.pixmap(sizes.first()).toImage().convertToFormat(expected.format());
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(shown, expected);
}

void tst_DockingPanels::closeButtonClosesGroup_data()
{
    QTest::addColumn<bool>("wholeGroup");
    QTest::newRow("whole group") << true;
    QTest::newRow("current panel only") << false;
}

// The manager's m_wholeGroup decides what a click on the close button covers: all panels of the
// tab group, or just the current one. Panel b is made current first, so it closes in both rows,
// and a tells the two settings apart.
void tst_DockingPanels::closeButtonClosesGroup()
{
    QFETCH(bool, wholeGroup);
    DockMainWindow window;
    DockPanelManager *m = window.dockPanelManager();
    DockPanelManagerPrivate::get(m)->m_wholeGroup = wholeGroup;
    DockWidgetPanel *a = m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    DockWidgetPanel *b = m->addDockPanel(QStringLiteral("b"), InsideDockPanelArea, a);
    auto *group = qobject_cast<DockTabbedLayoutPanel *>(a->parentPanel());
    group->setCurrentPanel(b, false, true);
    emit qobject_cast<DockTitleBar *>(b->titleBar())->closeClicked();
    QVERIFY(b->isClosed());
    QCOMPARE(a->isClosed(), wholeGroup);
}

// Documents live in a tab group of their own kind. They have no title bar, their tabs sit at the
// top and the page starts right below them. A second document joins the group of the first, and
// the manager lists documents apart from ordinary panels.
void tst_DockingPanels::documentGroup()
{
    DockMainWindow window;
    window.resize(800, 600);
    DockPanelManager *m = window.dockPanelManager();
    DockDocumentPanel *d1 = m->addDocumentPanel(QStringLiteral("one"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *group = qobject_cast<DockDocumentTabbedLayoutPanel *>(d1->parentPanel());
    QVERIFY(group);
    QVERIFY(!d1->titleBar());
    QCOMPARE(group->tabBar()->shape(), QTabBar::RoundedNorth);
    QVERIFY(group->tabBar()->tabsClosable());
    QVERIFY(group->tabBar()->isVisible());
    QCOMPARE(group->tabBar()->geometry().top(), 0);
    QCOMPARE(d1->geometry().top(), group->tabBar()->height());
    DockDocumentPanel *d2 = m->addDocumentPanel(QStringLiteral("two"));
    QCOMPARE(d2->parentPanel(), group);
    // treeOf writes the layout as text using captions: H is a horizontal split, D the document
    // layout and DT a document tab group with its tabs in order.
    QCOMPARE(treeOf(m), QStringLiteral("H[D[DT(one,two)]]"));
    group->setCurrentPanel(d1, false, true);
    QVERIFY(d1->isVisible());
    QVERIFY(d2->isHidden());
    QCOMPARE(m->documentPanelList(), (QList<DockDocumentPanel *>{d1, d2}));
    QVERIFY(m->widgetPanelList().isEmpty());
}

void tst_DockingPanels::documentCloseButton()
{
    DockMainWindow window;
    DockPanelManager *m = window.dockPanelManager();
    DockDocumentPanel *d1 = m->addDocumentPanel(QStringLiteral("one"));
    DockDocumentPanel *d2 = m->addDocumentPanel(QStringLiteral("two"));
    DockDocumentPanel *d3 = m->addDocumentPanel(QStringLiteral("three"));
    auto *group = qobject_cast<DockDocumentTabbedLayoutPanel *>(d1->parentPanel());
    // Tab indexes count from 0, so 1 closes "two". The later request for 7 is beyond the two tabs
    // that remain and must change nothing.
    emit group->tabBar()->tabCloseRequested(1);
    QVERIFY(!d1->isClosed());
    QVERIFY(d2->isClosed());
    QVERIFY(!d3->isClosed());
    emit group->tabBar()->tabCloseRequested(7);
    QCOMPARE(group->tabBar()->count(), 2);
}

// A document may only join the layout from inside, never at its left side, while an ordinary panel
// may do both.
void tst_DockingPanels::documentLayoutDockCheck_data()
{
    QTest::addColumn<bool>("draggedDocument");
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("expected");
    QTest::newRow("document inside") << true << int(InsideDockPanelArea) << true;
    QTest::newRow("document left") << true << int(LeftDockPanelArea) << false;
    QTest::newRow("panel left") << false << int(LeftDockPanelArea) << true;
    QTest::newRow("panel inside") << false << int(InsideDockPanelArea) << true;
}

void tst_DockingPanels::documentLayoutDockCheck()
{
    QFETCH(bool, draggedDocument);
    QFETCH(int, area);
    QFETCH(bool, expected);
    DockMainWindow window;
    DockPanelManager *m = window.dockPanelManager();
    DockDocumentLayoutPanel *layout = m->createDocumentLayout();
    DockWidgetPanel *dragged = draggedDocument ? static_cast<DockWidgetPanel *>(m->addDocumentPanel("d"))
                                               : m->addDockPanel(QStringLiteral("p"), LeftDockPanelArea);
    // What is dragged is a whole group, so the check gets the panel's parent and not the panel.
    QCOMPARE(layout->canDockPanel(DockPanelArea(area), dragged->parentPanel(), false), expected);
}

// A tool panel may go above the first group or below the last, but not between two document
// groups: the top of the middle group is also the bottom of the first. Left and inside do not
// separate the stack, so the middle group accepts them.
void tst_DockingPanels::documentGroupDockCheck_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("expected");
    // Three document groups one above the other.
    QTest::newRow("first top") << 0 << int(TopDockPanelArea) << true;
    QTest::newRow("middle top") << 1 << int(TopDockPanelArea) << false;
    QTest::newRow("last top") << 2 << int(TopDockPanelArea) << false;
    QTest::newRow("first bottom") << 0 << int(BottomDockPanelArea) << false;
    QTest::newRow("last bottom") << 2 << int(BottomDockPanelArea) << true;
    QTest::newRow("middle left") << 1 << int(LeftDockPanelArea) << true;
    QTest::newRow("middle inside") << 1 << int(InsideDockPanelArea) << true;
}

void tst_DockingPanels::documentGroupDockCheck()
{
    QFETCH(int, group);
    QFETCH(int, area);
    QFETCH(bool, expected);
    DockMainWindow window;
    DockPanelManager *m = window.dockPanelManager();
    DockDocumentLayoutPanel *layout = m->createDocumentLayout();
    DockLayoutEngine *engine = engineOf(m);
    QList<DockDocumentTabbedLayoutPanel *> groups;
    // Builds the stack by hand: each document goes into its own group and each group into the
    // layout, so index 0 is the topmost once the layout is made vertical.
    for (int i = 0; i < 3; ++i) {
        auto *g = new DockDocumentTabbedLayoutPanel(engine);
        auto *doc = new DockDocumentPanel(m);
        doc->setCaption(QString::number(i));
        doc->setParentPanel(g);
        g->setParentPanel(layout);
        groups << g;
    }
    layout->setHorizontal(false);
    DockWidgetPanel *dragged = m->addDockPanel(QStringLiteral("dragged"), LeftDockPanelArea);
    QCOMPARE(groups.at(group)->canDockPanel(DockPanelArea(area), dragged->parentPanel(), false), expected);
}

// The areas allowed to the dragged panel decide, not those of the target. With 0x1 allowed,
// docking left passes and docking right is refused.
void tst_DockingPanels::tabGroupDockCheck_data()
{
    QTest::addColumn<int>("allowed");
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("expected");
    QTest::newRow("all, left") << 0xff << int(LeftDockPanelArea) << true;
    QTest::newRow("all, inside") << 0xff << int(InsideDockPanelArea) << true;
    QTest::newRow("left only, right") << 0x1 << int(RightDockPanelArea) << false;
    QTest::newRow("left only, left") << 0x1 << int(LeftDockPanelArea) << true;
    // Bits above the five areas are never cleared, so "no area" never matches.
    QTest::newRow("none, no area") << 0 << 0 << false;
    QTest::newRow("all, no area") << 0xff << 0 << false;
}

void tst_DockingPanels::tabGroupDockCheck()
{
    QFETCH(int, allowed);
    QFETCH(int, area);
    QFETCH(bool, expected);
    DockMainWindow window;
    DockPanelManager *m = window.dockPanelManager();
    DockWidgetPanel *target = m->addDockPanel(QStringLiteral("t"), LeftDockPanelArea);
    DockWidgetPanel *dragged = m->addDockPanel(QStringLiteral("d"), RightDockPanelArea);
    dragged->setAllowedAreas(DockPanelAreas(allowed));
    auto *group = qobject_cast<DockTabbedLayoutPanel *>(target->parentPanel());
    QCOMPARE(group->canDockPanel(DockPanelArea(area), dragged->parentPanel(), false), expected);
    // A group holding a document never docks into a tool panel's group.
    DockDocumentPanel *doc = m->addDocumentPanel(QStringLiteral("doc"));
    QVERIFY(!group->canDockPanel(InsideDockPanelArea, doc->parentPanel(), false));
}

// The object name sets the id, and ids stay unique within a manager: when b asks for "tools",
// already held by a, it keeps "panel_b". Renaming a while it is closed must not lose its place, or
// restoreDockPanel could not find where to put it back.
void tst_DockingPanels::idFollowsObjectName()
{
    DockMainWindow window;
    DockPanelManager *m = window.dockPanelManager();
    DockWidgetPanel *a = m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    DockWidgetPanel *b = m->addDockPanel(QStringLiteral("b"), LeftDockPanelArea);
    a->setObjectName(QStringLiteral("tools"));
    QCOMPARE(a->id(), QStringLiteral("tools"));
    // Taken by another panel: refused.
    b->setId(QStringLiteral("tools"));
    QCOMPARE(b->id(), QStringLiteral("panel_b"));
    // The place record moves with the id.
    m->closeDockPanel(a);
    a->setId(QStringLiteral("renamed"));
    QVERIFY(m->restoreDockPanel(a));
    QVERIFY(!a->isClosed());
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_DockingPanels)
#include "tst_dockingpanels.moc"
