/*
 * Describes, for the shared hand-over check, the objects the navigation widgets give out or take
 * in. Three factories build a filled main window, view and edge view and name their parts. For
 * each there is a list of calls that exercises the widget and a table of rows, each with a label
 * and a function that finds one object. handOver_data() joins them into tables, and handOver()
 * passes one owner and one row at a time to runHandOver(). The object names tie it all together,
 * so a name changed in a factory must be changed in the calls and rows as well.
 */
#include "NavigationTestSupport.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QTextEdit>
#include <VorlinBase/WindowTitleBar.h>
#include <VorlinPathweave/NavigationBackstageMenu.h>
#include <VorlinPathweave/NavigationBar.h>
#include <VorlinPathweave/NavigationMainMenu.h>
#include <VorlinPathweave/NavigationMainWindow.h>
#include <VorlinPathweave/NavigationSidePane.h>
#include <VorlinPathweave/NavigationToolButton.h>
#include <VorlinTestSupport/HandOver.h>

using namespace NavigationTest;
using namespace Vorlin::TestSupport;

namespace {

// Finds a descendant by object name and type. A null owner, an unknown name or an object of
// another type all give null, so callers test the result before using it.
template<class T = QObject>
T *named(QWidget *owner, const char *name)
{
    return owner ? owner->findChild<T *>(QString::fromLatin1(name)) : nullptr;
}

// Gives null for any other kind of widget. The calls and rows below use the result unchecked, so
// they may only be paired with widgets from createWindow().
NavigationMainWindow *windowOf(QWidget *w)
{
    return qobject_cast<NavigationMainWindow *>(w);
}

// A window whose bar holds every kind of button and opens every kind of pane.
QWidget *createWindow()
{
    auto *window = new NavigationMainWindow;
    window->menuBar()->addMenu(QStringLiteral("File"));
    window->statusBar()->showMessage(QStringLiteral("ready"));
    auto *central = new QTextEdit;
    central->setObjectName(QStringLiteral("central"));
    window->setCentralWidget(central);
    NavigationBar *bar = window->navigationBar();
    bar->setObjectName(QStringLiteral("bar"));
    // What gets the name here is the action returned for the button, not the button itself. The
    // home entry below names both, since action and button are separate objects with a row each.
    bar->addSystemButton(QStringLiteral("App"))->setObjectName(QStringLiteral("systemAction"));

    auto *mainMenu = new NavigationMainMenu(bar);
    mainMenu->setObjectName(QStringLiteral("mainMenu"));
    auto *backstage = new NavigationBackstageMenu(bar);
    backstage->setObjectName(QStringLiteral("backstage"));
    NavigationBackstageMenuItem *print
            = backstage->addItem(QStringLiteral("Files"), QIcon(), QStringLiteral("Print"), Qt::darkCyan);
    print->setObjectName(QStringLiteral("backstageItem"));
    // The backstage is passed to the tile as its submenu, so clicking "tile" opens it. The second
    // tile has no submenu and is there for its default action, which gets a row of its own.
    NavigationMainMenuItem *tile = mainMenu->addItem(QIcon(), QStringLiteral("More"), Qt::darkRed, backstage);
    tile->setObjectName(QStringLiteral("tile"));
    mainMenu->addItem(QIcon(), QStringLiteral("Act"), Qt::darkBlue)->defaultAction()->setObjectName(
            QStringLiteral("tileAction"));
    bar->addMainMenuButton(mainMenu)->setObjectName(QStringLiteral("mainMenuAction"));

    QAction *home = bar->addAction(NavigationBar::Home, QStringLiteral("Home"));
    home->setObjectName(QStringLiteral("homeAction"));
    bar->buttonByAction(home)->setObjectName(QStringLiteral("homeButton"));
    // An ordinary label serves as a menu, which covers the case of a menu that is none of the
    // library's pane classes. It is a child of the window, so findChild() reaches it before it has
    // ever been opened.
    auto *plainMenu = new QLabel(QStringLiteral("plain menu"), window);
    plainMenu->setObjectName(QStringLiteral("plainMenu"));
    QAction *split = bar->addAction(NavigationBar::MRU, QStringLiteral("Recent"), plainMenu);
    bar->buttonByAction(split)->setObjectName(QStringLiteral("splitButton"));
    auto *search = new NavigationSearchWidget;
    search->setObjectName(QStringLiteral("search"));
    bar->addWidget(search, NavigationBar::createIcon(NavigationBar::Question));
    bar->addSeparator();

    auto *pane = new NavigationSidePane(bar);
    pane->setObjectName(QStringLiteral("sidePane"));
    // Created without a parent and handed over through setWidget(), like the search widget passed
    // to addWidget() above. Rows for both look at what becomes of a widget given away in this
    // manner.
    auto *hosted = new QTextEdit(QStringLiteral("help text"));
    hosted->setObjectName(QStringLiteral("paneWidget"));
    pane->setWidget(hosted);
    bar->addHelpButton(pane)->setObjectName(QStringLiteral("helpAction"));
    return window;
}

QList<HandOverCall> windowCalls()
{
    // Makes a call that opens the menu of the given name. The inner lambda keeps only the pointer,
    // so the name has to be a string literal, which lives as long as the program. A window without
    // a bar is left alone.
    auto current = [](const char *name) {
        return [name](QWidget *w) {
            if (NavigationBar *bar = windowOf(w)->navigationBar())
                bar->setCurrentMenu(named<QWidget>(w, name));
        };
    };
    // Calls that need a bar or a tile look it up when they run and do nothing if it is null, so
    // the list can also be run on a window that has lost one of these parts. Nothing found in one
    // call is kept for the next.
    return {
        {QStringLiteral("open the main menu"), current("mainMenu")},
        {QStringLiteral("open its submenu"),
                [](QWidget *w) {
                    if (auto *tile = named<NavigationMainMenuItem>(w, "tile"))
                        tile->click();
                }},
        {QStringLiteral("open the side pane"), current("sidePane")},
        {QStringLiteral("open the plain menu"), current("plainMenu")},
        {QStringLiteral("close menus"), current("none")},
        {QStringLiteral("click every bar button"),
                [](QWidget *w) {
                    NavigationBar *bar = windowOf(w)->navigationBar();
                    // The count is read again on every pass and each button is checked for null,
                    // because a click may change what the bar holds. Once the loop is done,
                    // clearing the current menu closes whatever the clicks left open.
                    for (int i = 0; bar && i < bar->buttonCount(); ++i) {
                        if (NavigationToolButton *b = bar->buttonByIndex(i))
                            b->click();
                    }
                    if (bar)
                        bar->setCurrentMenu(nullptr);
                }},
        {QStringLiteral("overflow menu mode, narrow"),
                [](QWidget *w) {
                    // At a width of 260 the buttons no longer fit, which brings the overflow menu
                    // into use. Events are processed at once so that the posted layout work is
                    // done before anything else happens to the window.
                    if (NavigationBar *bar = windowOf(w)->navigationBar())
                        bar->setOverflowMode(NavigationBar::Menu);
                    w->resize(260, 400);
                    QCoreApplication::processEvents();
                }},
        {QStringLiteral("bar to the left"),
                [](QWidget *w) {
                    // The window is made 800 by 500 here, which also undoes the narrow size set by
                    // the overflow call.
                    windowOf(w)->setNavigationBarArea(CustomLayout::LeftArea);
                    w->resize(800, 500);
                }},
        {QStringLiteral("bar to the bottom"),
                [](QWidget *w) { windowOf(w)->setNavigationBarArea(CustomLayout::BottomArea); }},
        {QStringLiteral("add and remove a button"),
                [](QWidget *w) {
                    if (NavigationBar *bar = windowOf(w)->navigationBar()) {
                        QAction *a = bar->addAction(QIcon(), QStringLiteral("late"));
                        bar->removeAction(a);
                        // Removing an action from a widget does not delete it, so it is deleted
                        // here by hand. This also covers an action that goes away after the bar
                        // has already let go of it.
                        delete a;
                    }
                }},
        {QStringLiteral("clear the bar"),
                [](QWidget *w) {
                    // Listed last, since the calls above need the buttons that this one takes
                    // away.
                    if (NavigationBar *bar = windowOf(w)->navigationBar())
                        bar->clear();
                }},
    };
}

// A navigation view with page, widget, header and action rows, a settings item and a loose page shown.
QWidget *createView()
{
    auto *view = new NavigationView;
    // Pages and items are numbered alike: page1 belongs to item1. The rows use the numbers to tell
    // apart a page that was visited from one that was not.
    for (int i = 0; i < 3; ++i) {
        auto *page = new QLabel(QStringLiteral("page %1").arg(i));
        page->setObjectName(QStringLiteral("page%1").arg(i));
        view->addPageItem(SegoeMDL2Font::Page, QStringLiteral("Page %1").arg(i), page)
                ->setObjectName(QStringLiteral("item%1").arg(i));
    }
    view->addHeader(QStringLiteral("Section"))->setObjectName(QStringLiteral("header"));
    auto *edit = new QTextEdit;
    edit->setObjectName(QStringLiteral("itemWidget"));
    view->addWidgetItem(SegoeMDL2Font::Search, edit)->setObjectName(QStringLiteral("widgetItem"));
    // The label has the view as its parent and is also given to addAction() as a menu, so its row
    // covers a widget known to the view in both ways.
    auto *menu = new QLabel(QStringLiteral("menu"), view);
    menu->setObjectName(QStringLiteral("itemMenu"));
    view->addAction(QIcon(), QStringLiteral("Mail"), menu)->setObjectName(QStringLiteral("mailAction"));
    view->addSeparator();
    view->settingsItem()->setObjectName(QStringLiteral("settings"));
    // The clicks build up a history: item1, then item2, then the loose page below. That puts page1
    // into the past, while item0 is never clicked. Several rows are labelled by these roles, so
    // the order of the steps matters.
    view->findChild<NavigationViewPageItem *>(QStringLiteral("item1"))->click();
    view->findChild<NavigationViewPageItem *>(QStringLiteral("item2"))->click();
    auto *loose = new QLabel(QStringLiteral("loose"));
    loose->setObjectName(QStringLiteral("loosePage"));
    // This page has no item in the pane and is known to the frame alone. It comes last and with a
    // transition, and no wait follows, so the view is returned with the slide just begun.
    view->frame()->navigateTo(loose, SlideUpTransition);
    return view;
}

QList<HandOverCall> viewCalls()
{
    return {
        {QStringLiteral("resize through every mode"),
                [](QWidget *w) {
                    // Goes from wide to narrow and back, so the view has to leave each layout as
                    // well as enter it, and it ends at the width it had at the start.
                    for (int width : {1200, 800, 600, 1200})
                        w->resize(width, 500);
                }},
        {QStringLiteral("back and forward"),
                [](QWidget *w) {
                    NavigationFrame *frame = static_cast<NavigationView *>(w)->frame();
                    if (!frame)
                        return;
                    // The factory shows three pages, so two steps back reach the first one and the
                    // others ask for more history than there is. The step forward then starts from
                    // that end.
                    for (int i = 0; i < 4; ++i)
                        frame->back();
                    frame->forward();
                }},
        {QStringLiteral("click every item"),
                [](QWidget *w) {
                    // The list is collected before the first click, so it holds the items that
                    // existed at that moment, including those without a page such as the settings
                    // item.
                    for (auto *item : w->findChildren<NavigationViewItem *>())
                        item->click();
                }},
        {QStringLiteral("toggle the pane"),
                [](QWidget *w) {
                    auto *view = static_cast<NavigationView *>(w);
                    // Switched twice, so the pane goes through both changes and ends as it was,
                    // whichever state it started in.
                    view->setPaneOpen(!view->isPaneOpen());
                    view->setPaneOpen(!view->isPaneOpen());
                }},
        {QStringLiteral("clear"), [](QWidget *w) { static_cast<NavigationView *>(w)->clear(); }},
    };
}

// An edge view: tabs for every page shown.
QWidget *createEdgeView()
{
    auto *view = new NavigationEdgeView;
    for (int i = 0; i < 3; ++i) {
        auto *page = new QLabel(QStringLiteral("tab page %1").arg(i));
        page->setObjectName(QStringLiteral("tabPage%1").arg(i));
        // Clicking each item opens its page, so all three pages are shown one after the other and
        // none stays merely registered.
        view->addPageItem(SegoeMDL2Font::Page, QStringLiteral("Tab %1").arg(i), page)->click();
    }
    auto *loose = new QLabel(QStringLiteral("loose"));
    loose->setObjectName(QStringLiteral("looseTabPage"));
    // Shown with an empty title and no icon, and without a transition. It becomes the current page
    // although no item stands behind it, which is the case its row asks for.
    view->frame()->navigateTo(loose, QString(), QIcon(), NoTransition);
    return view;
}

QList<HandOverCall> edgeCalls()
{
    return {
        {QStringLiteral("select and close tabs"),
                [](QWidget *w) {
                    NavigationEdgeFrame *frame = static_cast<NavigationEdgeView *>(w)->frame();
                    if (!frame)
                        return;
                    frame->setCurrentPage(0);
                    frame->setExpanded(!frame->isExpanded());
                    // The higher index is closed first, so that closing it does not move the page
                    // at index 0. In the other order, the second call would hit a page that had
                    // moved up into index 1.
                    frame->closePage(1);
                    frame->closePage(0);
                }},
        {QStringLiteral("resize"), [](QWidget *w) { w->resize(700, 450); }},
    };
}

} // namespace

class tst_NavigationHandOver : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void handOver_data();
    void handOver();
};

void tst_NavigationHandOver::handOver_data()
{
    // Returns a finder and not an object: the lookup happens anew each time the row is used, on
    // the widget it is given, and gives null if the name is no longer there. The return type is
    // spelt out so that it matches the other finders.
    auto byName = [](const char *name) { return [name](QWidget *w) -> QObject * { return named(w, name); }; };
    // The first part describes the owner: its name, its factory, the calls to run and its size.
    // The rows start out empty and are filled in just below.
    HandOverTable window{{QStringLiteral("NavigationMainWindow"), createWindow, windowCalls(), QSize(900, 600)}, {}};
    window.rows = {
        {QStringLiteral("navigationBar()"), [](QWidget *w) -> QObject * { return windowOf(w)->navigationBar(); }, QString()},
        {QStringLiteral("statusBar()"), [](QWidget *w) -> QObject * { return windowOf(w)->statusBar(); }, QString()},
        {QStringLiteral("menuBar()"), [](QWidget *w) -> QObject * { return windowOf(w)->menuBar(); }, QString()},
        {QStringLiteral("centralWidget()"), byName("central"), QString()},
        {QStringLiteral("buttonByAction() of a plain button"), byName("homeButton"), QString()},
        {QStringLiteral("buttonByAction() of a split button"), byName("splitButton"), QString()},
        {QStringLiteral("action of a button"), byName("homeAction"), QString()},
        {QStringLiteral("addSystemButton() action"), byName("systemAction"), QString()},
        {QStringLiteral("addHelpButton() action"), byName("helpAction"), QString()},
        {QStringLiteral("addMainMenuButton() action"), byName("mainMenuAction"), QString()},
        {QStringLiteral("main menu"), byName("mainMenu"), QString()},
        {QStringLiteral("main menu tile"), byName("tile"), QString()},
        {QStringLiteral("main menu tile's action"), byName("tileAction"), QString()},
        {QStringLiteral("backstage submenu"), byName("backstage"), QString()},
        {QStringLiteral("backstage item"), byName("backstageItem"), QString()},
        {QStringLiteral("side pane"), byName("sidePane"), QString()},
        {QStringLiteral("side pane widget"), byName("paneWidget"), QString()},
        {QStringLiteral("side pane closeButton()"),
                [](QWidget *w) -> QObject * {
                    auto *pane = named<NavigationSidePane>(w, "sidePane");
                    // The button is found through its pane and not by a name of its own. If the
                    // pane is gone the result is null and no member is called on it, and the item
                    // bar rows work the same way.
                    return pane ? pane->closeButton() : nullptr;
                },
                QString()},
        {QStringLiteral("main menu itemBar()"),
                [](QWidget *w) -> QObject * {
                    auto *menu = named<NavigationMainMenu>(w, "mainMenu");
                    return menu ? menu->itemBar() : nullptr;
                },
                QString()},
        {QStringLiteral("titleBar()"), [](QWidget *w) -> QObject * { return windowOf(w)->titleBar(); }, QString()},
        {QStringLiteral("widget of a widget button"), byName("search"), QString()},
        {QStringLiteral("plain widget used as a menu"), byName("plainMenu"), QString()},
    };
    HandOverTable view{{QStringLiteral("NavigationView"), createView, viewCalls(), QSize(1200, 500)}, {}};
    // The casts in these finders are not checked at run time. They hold because the table pairs
    // them with createView(), which makes a NavigationView.
    view.rows = {
        {QStringLiteral("frame()"), [](QWidget *w) -> QObject * { return static_cast<NavigationView *>(w)->frame(); },
                QString()},
        {QStringLiteral("header()"), [](QWidget *w) -> QObject * { return static_cast<NavigationView *>(w)->header(); },
                QString()},
        {QStringLiteral("viewMenuItems()"),
                [](QWidget *w) -> QObject * { return static_cast<NavigationView *>(w)->viewMenuItems(); }, QString()},
        {QStringLiteral("viewMenuItems()->itemBar()"),
                [](QWidget *w) -> QObject * {
                    NavigationViewMenuItems *items = static_cast<NavigationView *>(w)->viewMenuItems();
                    return items ? items->itemBar() : nullptr;
                },
                QString()},
        {QStringLiteral("current page item"), byName("item2"), QString()},
        {QStringLiteral("page item in the history"), byName("item1"), QString()},
        {QStringLiteral("page of an item, in the history"), byName("page1"), QString()},
        {QStringLiteral("page of an item, never shown"), byName("page0"), QString()},
        {QStringLiteral("page shown without an item"), byName("loosePage"), QString()},
        {QStringLiteral("addHeader() row"), byName("header"), QString()},
        {QStringLiteral("addWidgetItem() row"), byName("widgetItem"), QString()},
        {QStringLiteral("widget of a widget row"), byName("itemWidget"), QString()},
        {QStringLiteral("addAction() action"), byName("mailAction"), QString()},
        {QStringLiteral("menu handed to addAction()"), byName("itemMenu"), QString()},
        {QStringLiteral("settingsItem()"), byName("settings"), QString()},
    };
    HandOverTable edge{{QStringLiteral("NavigationEdgeView"), createEdgeView, edgeCalls(), QSize(1000, 500)}, {}};
    edge.rows = {
        {QStringLiteral("page with a tab"), byName("tabPage1"), QString()},
        {QStringLiteral("current page, no item"), byName("looseTabPage"), QString()},
        {QStringLiteral("frame()"),
                [](QWidget *w) -> QObject * { return static_cast<NavigationEdgeView *>(w)->frame(); }, QString()},
    };
    // Adds the rows of all three tables to the one test, so a new widget needs only its factory,
    // its calls and a table added to this list.
    addHandOverRows({window, view, edge});
}

void tst_NavigationHandOver::handOver()
{
    // The names have to match the columns set up by addHandOverRows(), as QFETCH looks the data up
    // by variable name and type.
    QFETCH(HandOverOwner, owner);
    QFETCH(HandOverRow, row);
    runHandOver(owner, row);
}

QTEST_MAIN(tst_NavigationHandOver)
#include "tst_navigationhandover.moc"
