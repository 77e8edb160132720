/*
 * Builds five tables, each pairing a window or tool bar with getters for the objects it hands out,
 * and runs one table row per test pass. An owner couples a factory, a list of calls that disturb
 * the widget, and a size; the data function fills the rows and gives them to addHandOverRows, and
 * the test body passes one owner and one row to runHandOver. Getters keep no pointers: they find
 * their object again from the widget by caption, id or position, so those must match what the
 * factory set. A separate test deletes a panel's content and paints the panel afterwards.
 */
#include "DockingTestSupport.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTextEdit>

#include <QtCore/QBuffer>

#include <VorlinDocking/DockAutoHideLayoutPanel.h>
#include <VorlinDocking/DockAutoHideWindow.h>
#include <VorlinDocking/DockBarManager.h>
#include <VorlinDocking/DockBarWindow.h>
#include <VorlinDocking/DockToolBar.h>
#include <VorlinDocking/DockToolBarLayout.h>
#include <VorlinDocking/DockWindow.h>
#include <VorlinTestSupport/HandOver.h>

#include "titlebar/DockTitleBar.h"
#include "toolbars/DockBarManager_p.h"
#include "toolbars/DockToolBar_p.h"

using namespace DockingTest;
using namespace Vorlin::TestSupport;

namespace {

// The cast gives null for a widget of another class, and the callers here use the result directly,
// so it suits only owners whose factory makes a DockMainWindow. The bare tool bar owner goes
// through barOf instead.
DockMainWindow *windowOf(QWidget *w)
{
    return qobject_cast<DockMainWindow *>(w);
}

// Looks through the widget panels first and the document panels after them, and returns the first
// match, so a caption used twice would hide the later panel. The result is null when nothing
// matches; callers that can run without the panel have to check it.
DockWidgetPanel *panelNamed(QWidget *w, const QString &caption)
{
    // With no manager the answer is simply that there is no such panel, and the loops below never
    // touch a null pointer.
    if (!windowOf(w)->dockPanelManager())
        return nullptr;
    for (DockWidgetPanel *p : windowOf(w)->dockPanelManager()->widgetPanelList()) {
        if (p->caption() == caption)
            return p;
    }
    // Documents are reported in a list of their own, so "doc" and "doc2" are looked for here too.
    for (DockDocumentPanel *p : windowOf(w)->dockPanelManager()->documentPanelList()) {
        if (p->caption() == caption)
            return p;
    }
    return nullptr;
}

// A window with panels side by side, a tab group, documents, a central widget and handed-over parts.
QWidget *createOwner()
{
    // Made without a parent, so whoever calls the factory has to delete the window.
    auto *window = new DockMainWindow;
    window->menuBar()->addMenu(QStringLiteral("File"));
    window->statusBar()->showMessage(QStringLiteral("ready"));
    DockPanelManager *m = window->dockPanelManager();
    DockWidgetPanel *a = m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    a->setWidget(new QTextEdit(QStringLiteral("a")));
    // Placing b inside a, rather than beside it, is what makes the tab group that the rows about
    // "b" rely on.
    DockWidgetPanel *b = m->addDockPanel(QStringLiteral("b"), InsideDockPanelArea, a);
    b->setWidget(new QLabel(QStringLiteral("b")));
    // The menu has no parent at this point; the "menu handed to setMenuButton" row reads it back
    // through menuButton().
    b->setMenuButton(new QMenu);
    // Unlike its neighbours this panel is constructed by the caller and then inserted, which
    // covers the second way a panel can reach the manager.
    auto *given = new DockWidgetPanel(QStringLiteral("given"), m);
    given->setWidget(new QTextEdit);
    m->insertDockPanel(given, BottomDockPanelArea, a);
    // This panel gets a custom title widget but no content, so titleBar() on it stands for a
    // widget supplied from outside, while titleBar() on "a" stands for one supplied by the
    // library.
    DockWidgetPanel *titled = m->addDockPanel(QStringLiteral("titled"), RightDockPanelArea);
    titled->setTitleBar(new QLabel(QStringLiteral("custom title")));
    DockDocumentPanel *doc = m->addDocumentPanel(QStringLiteral("doc"));
    doc->setWidget(new QTextEdit);
    // A second document, left without content, gives the first one a neighbour in the centre.
    m->addDocumentPanel(QStringLiteral("doc2"));
    return window;
}

// Three owners share this list although their panels differ, so a call may rely on a
// DockMainWindow but not on a particular caption or on a manager being there. Each entry is a
// label and a function that receives the owner widget.
QList<HandOverCall> ownerCalls()
{
    return {
        {QStringLiteral("addDockPanel"),
                [](QWidget *w) {
                    // The owner with the floating and pinned panels has no panel called "a"; there
                    // the lookup gives null and the new panel is added with no neighbour named.
                    windowOf(w)->addDockPanel(QStringLiteral("late"), TopDockPanelArea, panelNamed(w, "a"));
                }},
        {QStringLiteral("addDocumentPanel"), [](QWidget *w) { windowOf(w)->addDocumentPanel(QStringLiteral("late doc")); }},
        {QStringLiteral("close and show every panel"),
                [](QWidget *w) {
                    DockPanelManager *m = windowOf(w)->dockPanelManager();
                    if (!m)
                        return;
                    for (DockWidgetPanel *p : m->widgetPanelList())
                        m->closeDockPanel(p);
                    // The list is asked for again instead of being kept from the closing pass, so
                    // showing works on the panels the manager reports after they were closed.
                    for (DockWidgetPanel *p : m->widgetPanelList())
                        m->showDockPanel(p, true);
                }},
        {QStringLiteral("setCentralWidget"),
                [](QWidget *w) {
                    // The window lets go of a replaced central widget without deleting it, and keeps none
                    // while documents fill the centre: the caller owns both.
                    QPointer<QWidget> old = windowOf(w)->centralWidget();
                    // The new editor is a child of the window from the start, so it is deleted
                    // with the window even when documents fill the centre and it isn't kept as the
                    // central widget.
                    windowOf(w)->setCentralWidget(new QTextEdit(w));
                    // Three things must hold before the old widget is deleted: it is still alive,
                    // which QPointer tells by turning null otherwise; it is not the central widget
                    // still; and it has no parent that would delete it as well. Dropping one of
                    // them risks a double delete or the loss of a widget in use.
                    if (old && old != windowOf(w)->centralWidget() && !old->parent())
                        delete old.data();
                }},
        {QStringLiteral("bestFit"),
                [](QWidget *w) {
                    if (DockPanelManager *m = windowOf(w)->dockPanelManager())
                        m->bestFit();
                }},
        {QStringLiteral("float, pin to an edge and dock back every panel"),
                [](QWidget *w) {
                    DockPanelManager *m = windowOf(w)->dockPanelManager();
                    if (!m)
                        return;
                    // Switched off before the pinning passes, so that they don't go through timed
                    // slides. The setting stays off for the calls that follow on the same window.
                    m->options()->setAutoHideAnimationEnabled(false);
                    // A named copy keeps this loop independent of changes that floating makes to
                    // the manager's own list. The three later passes query the manager anew, so
                    // each starts from the state the pass before it left.
                    const QList<DockWidgetPanel *> panels = m->widgetPanelList();
                    for (DockWidgetPanel *p : panels)
                        m->setDockPanelFloat(p, true);
                    for (DockWidgetPanel *p : m->widgetPanelList())
                        m->setDockPanelFloat(p, false);
                    for (DockWidgetPanel *p : m->widgetPanelList())
                        m->setDockPanelAutoHide(p, true);
                    for (DockWidgetPanel *p : m->widgetPanelList())
                        m->setDockPanelAutoHide(p, false);
                }},
        {QStringLiteral("save and load the layout"),
                [](QWidget *w) {
                    QByteArray bytes;
                    QBuffer buffer(&bytes);
                    buffer.open(QIODevice::WriteOnly);
                    // The second device carries the panel layout here and the first is null; the
                    // tool-bar owner's save call passes them the other way round. When saving
                    // reports failure, nothing is loaded from the half-filled buffer.
                    if (!windowOf(w)->saveStateToDevice(nullptr, &buffer))
                        return;
                    // A device opened for writing can't be read, and its position stands at the
                    // end of the data. Closing and opening it again changes the mode and puts the
                    // position back to zero, so loading starts at the first byte.
                    buffer.close();
                    buffer.open(QIODevice::ReadOnly);
                    windowOf(w)->loadStateFromDevice(nullptr, &buffer);
                }},
        {QStringLiteral("clearDockPanels"), [](QWidget *w) { windowOf(w)->clearDockPanels(); }},
    };
}

} // namespace

// QTest calls the private slots by itself. It pairs handOver with handOver_data through the
// "_data" suffix and then runs handOver once for each row, so renaming one slot means renaming the
// other.
class tst_DockingHandOver : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void handOver_data();
    void handOver();
    void contentDeletedThenPainted();
};

void tst_DockingHandOver::handOver_data()
{
    // The factory is passed as a function, not called, so a row can ask for a fresh window
    // whenever it is run.
    HandOverOwner owner{QStringLiteral("DockMainWindow"), createOwner, ownerCalls(), QSize(900, 600)};
    // Returns a getter for the panel with the given caption. The inner function stores the bare
    // character pointer and runs long after this one has returned, so pass string literals only; a
    // pointer into a temporary string would dangle by then.
    auto panel = [](const char *caption) {
        return [caption](QWidget *w) -> QObject * { return panelNamed(w, QString::fromLatin1(caption)); };
    };
    HandOverTable table{owner, {}};
    // The captions used below are those set in createOwner. Several getters call straight into the
    // panel they find, so removing or renaming a panel there means changing its rows here as well.
    table.rows = {
        {QStringLiteral("widget() of a panel"),
                [](QWidget *w) -> QObject * { return panelNamed(w, "a")->widget(); }, QString()},
        {QStringLiteral("panel from addDockPanel"), panel("a"), QString()},
        {QStringLiteral("panel of a tab group, not current"), panel("b"), QString()},
        {QStringLiteral("panel handed to insertDockPanel"), panel("given"), QString()},
        {QStringLiteral("document panel"), panel("doc"), QString()},
        {QStringLiteral("widget() of a document"),
                [](QWidget *w) -> QObject * { return panelNamed(w, "doc")->widget(); }, QString()},
        {QStringLiteral("menu handed to setMenuButton"),
                [](QWidget *w) -> QObject * { return panelNamed(w, "b")->menuButton(); }, QString()},
        {QStringLiteral("title widget handed to setTitleBar"),
                [](QWidget *w) -> QObject * { return panelNamed(w, "titled")->titleBar(); }, QString()},
        {QStringLiteral("titleBar() of a panel"),
                [](QWidget *w) -> QObject * { return panelNamed(w, "a")->titleBar(); }, QString()},
        {QStringLiteral("visibleAction()"),
                [](QWidget *w) -> QObject * { return panelNamed(w, "a")->visibleAction(); }, QString()},
        {QStringLiteral("parentPanel() of a panel"),
                [](QWidget *w) -> QObject * { return panelNamed(w, "a")->parentPanel(); }, QString()},
        {QStringLiteral("menuBar()"), [](QWidget *w) -> QObject * { return windowOf(w)->menuBar(); }, QString()},
        {QStringLiteral("statusBar()"), [](QWidget *w) -> QObject * { return windowOf(w)->statusBar(); }, QString()},
        {QStringLiteral("dockPanelManager()"),
                [](QWidget *w) -> QObject * { return windowOf(w)->dockPanelManager(); }, QString()},
    };
    // Without documents the central widget sits in the tree's central node.
    HandOverOwner plain{QStringLiteral("DockMainWindow with a central widget"),
            []() -> QWidget * {
                // No document is added, which keeps the central widget in place. The caption "a"
                // is used again so that the shared call that adds "late" finds its neighbour here
                // too.
                auto *window = new DockMainWindow;
                window->setCentralWidget(new QTextEdit);
                DockWidgetPanel *a = window->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
                a->setWidget(new QTextEdit);
                window->addDockPanel(QStringLiteral("b"), BottomDockPanelArea);
                return window;
            },
            ownerCalls(), QSize(700, 500)};
    HandOverTable central{plain, {}};
    central.rows = {
        {QStringLiteral("centralWidget()"), [](QWidget *w) -> QObject * { return windowOf(w)->centralWidget(); }, QString()},
        {QStringLiteral("layoutPanel()"),
                [](QWidget *w) -> QObject * { return windowOf(w)->dockPanelManager()->layoutPanel(); }, QString()},
    };
    // Floating and edge windows handed out through the panels that live in them.
    HandOverOwner moved{QStringLiteral("DockMainWindow with floating and auto-hidden panels"),
            []() -> QWidget * {
                // Panels are first docked and given their content, and only then moved out, so the
                // window passes through the same states as when a user floats or pins a filled
                // panel.
                auto *window = new DockMainWindow;
                window->setCentralWidget(new QTextEdit);
                DockPanelManager *m = window->dockPanelManager();
                // Set before the panel is pinned further down, so pinning doesn't start an
                // animation that could still be running when the factory returns.
                m->options()->setAutoHideAnimationEnabled(false);
                DockWidgetPanel *floating = m->addDockPanel(QStringLiteral("floating"), LeftDockPanelArea);
                floating->setWidget(new QTextEdit);
                DockWidgetPanel *pinned = m->addDockPanel(QStringLiteral("pinned"), RightDockPanelArea);
                pinned->setWidget(new QTextEdit);
                // Stays docked, so the window also holds a panel in its ordinary place beside the
                // two that leave it.
                m->addDockPanel(QStringLiteral("docked"), BottomDockPanelArea);
                m->setDockPanelFloat(floating, true);
                m->setDockPanelAutoHide(pinned, true);
                return window;
            },
            ownerCalls(), QSize(800, 560)};
    HandOverTable windows{moved, {}};
    windows.rows = {
        {QStringLiteral("floating window of a panel"),
                [](QWidget *w) -> QObject * { return panelNamed(w, "floating")->topDockWindow(); }, QString()},
        {QStringLiteral("layoutPanel() of a floating window"),
                [](QWidget *w) -> QObject * {
                    // When the panel is docked again its top window is of another kind, the cast
                    // gives null, and the getter reports null instead of calling layoutPanel() on
                    // it.
                    auto *window = qobject_cast<DockWindow *>(panelNamed(w, "floating")->topDockWindow());
                    return window ? window->layoutPanel() : nullptr;
                },
                QString()},
        {QStringLiteral("panel in a floating window"), panel("floating"), QString()},
        {QStringLiteral("auto-hidden panel"), panel("pinned"), QString()},
        {QStringLiteral("edge window of an auto-hidden panel"),
                [](QWidget *w) -> QObject * {
                    DockWidgetPanel *p = panelNamed(w, "pinned");
                    // The edge node sits two levels up: the panel's parent is its tab group and
                    // the group's parent is the auto-hide node. Each level is checked, because a
                    // panel that is missing or docked elsewhere lacks this chain.
                    auto *node = qobject_cast<DockAutoHideLayoutPanel *>(
                            p && p->parentPanel() ? p->parentPanel()->parentPanel() : nullptr);
                    if (!node)
                        return nullptr;
                    // Slid out first, because existingWindow() only reports an edge window and the
                    // panel may so far have been just a tab at the edge.
                    node->slideOutPanel(p, true);
                    return node->existingWindow();
                },
                QString()},
        {QStringLiteral("tab group of an auto-hidden panel"),
                [](QWidget *w) -> QObject * { return panelNamed(w, "pinned")->parentPanel(); }, QString()},
    };
    // A tool bar and what its layout makes for it.
    auto barOf = [](QWidget *w) { return static_cast<DockToolBar *>(w); };
    // Here the owner widget is the tool bar itself with no main window around it, which is why
    // barOf may use an unchecked static_cast. It must not be used on the widgets of the other
    // owners.
    HandOverOwner toolBar{QStringLiteral("DockToolBar"),
            []() -> QWidget * {
                auto *bar = new DockToolBar(QStringLiteral("Standard"));
                // Gives "Action 0" to "Action 5". The getters count from zero, so value(1) is
                // "Action 1" and value(2) is "Action 2", as long as nothing is put in front of
                // them.
                for (int i = 0; i < 6; ++i)
                    bar->addAction(QStringLiteral("Action %1").arg(i));
                bar->addSeparator();
                // Added last on purpose: the "widget handed to addWidget" getter takes
                // actions().last(), and an action appended after this line would make it pick that
                // one instead.
                bar->addWidget(new QTextEdit);
                return bar;
            },
            {{QStringLiteral("addAction and addWidget"),
                     [barOf](QWidget *w) {
                         barOf(w)->addAction(QStringLiteral("late"));
                         barOf(w)->addWidget(new QLabel(QStringLiteral("late widget")));
                     }},
                    {QStringLiteral("overflow and expand"),
                            [barOf](QWidget *w) {
                                DockToolBarLayout *layout = barOf(w)->toolBarLayout();
                                // Narrows the bar from its initial 300 pixels to 120, less than
                                // its eight entries are likely to need. The layout is then given
                                // the rectangle directly, so it arranges the items at once rather
                                // than at the next layout event.
                                w->resize(120, w->height());
                                layout->setGeometry(w->rect());
                                // The popup menu is turned off before expanding, so the extra
                                // items are laid out within the bar by the second setGeometry
                                // instead of in a menu.
                                layout->setUsePopupMenu(false);
                                layout->setExpanded(true);
                                layout->setGeometry(w->rect());
                                // Both switches go back in reverse order, so a later call meets
                                // the bar in its usual mode, though still at the narrow width.
                                layout->setExpanded(false);
                                layout->setUsePopupMenu(true);
                            }},
                    {QStringLiteral("tick every customize entry"),
                            [barOf](QWidget *w) {
                                if (QMenu *menu = barOf(w)->toolBarLayout()->customizeSubmenu()) {
                                    // actions() returns its own list, so the loop isn't upset when
                                    // triggering an entry changes the menu's list of actions.
                                    for (QAction *a : menu->actions())
                                        a->trigger();
                                }
                            }},
                    {QStringLiteral("clear"), [barOf](QWidget *w) { barOf(w)->clear(); }}},
            QSize(300, 40)};
    HandOverTable bars{toolBar, {}};
    bars.rows = {
        {QStringLiteral("button of an action"),
                [barOf](QWidget *w) -> QObject * {
                    // value() yields null for an index past the end, so a bar with fewer than two
                    // actions leads to a lookup of a null action and not to an out-of-range read.
                    return barOf(w)->widgetForAction(barOf(w)->actions().value(1));
                },
                QString()},
        {QStringLiteral("widget handed to addWidget"),
                [barOf](QWidget *w) -> QObject * { return barOf(w)->widgetForAction(barOf(w)->actions().last()); },
                QString()},
        {QStringLiteral("an action of the bar"),
                [barOf](QWidget *w) -> QObject * { return barOf(w)->actions().value(2); }, QString()},
        {QStringLiteral("extension button"),
                [barOf](QWidget *w) -> QObject * { return barOf(w)->toolBarLayout()->extensionButton(); }, QString()},
        {QStringLiteral("customize button"),
                [barOf](QWidget *w) -> QObject * { return barOf(w)->toolBarLayout()->customizeButton(); }, QString()},
        {QStringLiteral("customize submenu"),
                [barOf](QWidget *w) -> QObject * { return barOf(w)->toolBarLayout()->customizeSubmenu(); }, QString()},
    };
    // Tool bars in the sites of a window, one handed over by the application and one floating.
    auto barNamed = [](QWidget *w, const char *id) -> DockToolBar * {
        // Bars are told apart by id, not by title, so each bar made in the factory below sets an
        // id for its getter. Without a manager the loop runs over an empty list and the result is
        // null.
        DockBarManager *m = windowOf(w)->dockBarManager();
        for (DockToolBar *b : m ? m->toolBars() : QList<DockToolBar *>()) {
            if (b->id() == QLatin1String(id))
                return b;
        }
        return nullptr;
    };
    // Moves a bar into its floating window and returns that window, or null for a null bar. It
    // goes through the private class, so no mouse drag has to be simulated. The window isn't shown
    // here.
    auto floatBar = [](DockToolBar *bar) -> DockBarWindow * {
        if (!bar)
            return nullptr;
        // The downcast holds because the parameter is a DockToolBar, whose private part is a
        // DockToolBarPrivate; a bar of another class couldn't be passed in.
        auto *d = static_cast<DockToolBarPrivate *>(DockBarBasePrivate::get(bar));
        DockBarWindow *window = d->floatingWindow();
        // A bar that already sits in its window is left alone, so calling this twice doesn't
        // insert it a second time.
        if (window && window->bar() != bar)
            window->setBar(bar);
        return window;
    };
    HandOverOwner withBars{QStringLiteral("DockMainWindow with tool bars"),
            [floatBar]() -> QWidget * {
                auto *window = new DockMainWindow;
                window->setCentralWidget(new QTextEdit);
                // One bar comes from the window itself, one is built by the caller and inserted,
                // and one is floated, so the rows cover three ways for a bar to belong to the
                // window.
                DockToolBar *standard = window->addToolBar(QStringLiteral("Standard"), DockBarTop);
                standard->setId(QStringLiteral("standard"));
                for (int i = 0; i < 4; ++i)
                    standard->addAction(QStringLiteral("Action %1").arg(i));
                // Made without a parent and handed over by insertDockBar, the counterpart of the
                // "given" panel in createOwner.
                auto *given = new DockToolBar(QStringLiteral("Given"));
                given->setId(QStringLiteral("given"));
                given->addAction(QStringLiteral("Given action"));
                window->insertDockBar(given, DockBarLeft);
                DockToolBar *floating = window->addToolBar(QStringLiteral("Floating"), DockBarBottom);
                floating->setId(QStringLiteral("floating"));
                floating->addAction(QStringLiteral("Float"));
                // Floated after it has been docked, filled and given its id, so the floating
                // window receives a bar that the manager already knows.
                floatBar(floating);
                return window;
            },
            {{QStringLiteral("addToolBar"),
                     [](QWidget *w) {
                         if (DockToolBar *b = windowOf(w)->addToolBar(QStringLiteral("Late"), DockBarRight))
                             b->addAction(QStringLiteral("late"));
                     }},
                    {QStringLiteral("move every bar to every side and float it"),
                            [floatBar](QWidget *w) {
                                DockBarManager *m = windowOf(w)->dockBarManager();
                                if (!m)
                                    return;
                                for (DockToolBar *b : m->toolBars()) {
                                    // The sides are walked as integers since an enum has no
                                    // increment. This relies on DockBarLeft being the lowest side,
                                    // DockBarBottom the highest and the values between them having
                                    // no gaps.
                                    for (int side = DockBarLeft; side <= DockBarBottom; ++side)
                                        b->setDockBarArea(DockBarArea(side));
                                }
                                const QList<DockToolBar *> bars = m->toolBars();
                                // With a single bar, first() and last() would be the same and the
                                // bar would be moved next to itself; with none, both would read
                                // from an empty list.
                                if (bars.size() > 1)
                                    m->moveDockBar(bars.first(), bars.last());
                                if (!bars.isEmpty())
                                    floatBar(bars.first());
                            }},
                    {QStringLiteral("save and load the tool-bar layout"),
                            [](QWidget *w) {
                                QByteArray bytes;
                                QBuffer buffer(&bytes);
                                buffer.open(QIODevice::WriteOnly);
                                if (!windowOf(w)->saveStateToDevice(&buffer, nullptr))
                                    return;
                                // A second buffer over the same array starts reading at position
                                // zero. QBuffer writes straight into its array, so the bytes are
                                // complete even though the first buffer is still open.
                                QBuffer in(&bytes);
                                in.open(QIODevice::ReadOnly);
                                windowOf(w)->loadStateFromDevice(&in, nullptr);
                            }},
                    {QStringLiteral("tool-bar context menu"),
                            [](QWidget *w) {
                                auto *layout = qobject_cast<DockMainWindowLayout *>(w->layout());
                                // The created menu belongs to the caller, and the scoped pointer
                                // deletes it after its entries have been triggered. If the layout
                                // is of another class there is no menu and the call does nothing.
                                QScopedPointer<QMenu> menu(layout ? layout->createToolBarsContextMenu() : nullptr);
                                if (menu) {
                                    for (QAction *a : menu->actions())
                                        a->trigger();
                                }
                            }},
                    {QStringLiteral("clearDockBars"), [](QWidget *w) { windowOf(w)->clearDockBars(); }}},
            QSize(640, 420)};
    HandOverTable toolBars{withBars, {}};
    toolBars.rows = {
        {QStringLiteral("bar from addToolBar"),
                [barNamed](QWidget *w) -> QObject * { return barNamed(w, "standard"); }, QString()},
        {QStringLiteral("bar handed to insertDockBar"),
                [barNamed](QWidget *w) -> QObject * { return barNamed(w, "given"); }, QString()},
        {QStringLiteral("floating bar"), [barNamed](QWidget *w) -> QObject * { return barNamed(w, "floating"); },
                QString()},
        {QStringLiteral("floating bar window"),
                [barNamed](QWidget *w) -> QObject * { return barNamed(w, "floating")->window(); }, QString()},
        {QStringLiteral("title bar of the floating bar window"),
                [barNamed](QWidget *w) -> QObject * {
                    // window() gives the topmost ancestor. For a floating bar that is the
                    // DockBarWindow, but for a docked one it is the main window, where the cast
                    // gives null and so does the getter.
                    auto *window = qobject_cast<DockBarWindow *>(barNamed(w, "floating")->window());
                    return window ? window->titleBar() : nullptr;
                },
                QString()},
        {QStringLiteral("bar site"),
                [](QWidget *w) -> QObject * {
                    // Sites aren't reached through the public manager here, so the getter asks its
                    // private part for the one at the top, where the "Standard" bar was added.
                    return DockBarManagerPrivate::get(windowOf(w)->dockBarManager())->siteForArea(DockBarTop);
                },
                QString()},
        {QStringLiteral("dockBarManager()"),
                [](QWidget *w) -> QObject * { return windowOf(w)->dockBarManager(); }, QString()},
    };
    // The tables are copied into this list, so their rows have to be filled in before this line;
    // changes made afterwards would not reach the test.
    addHandOverRows({table, central, windows, bars, toolBars});
}

void tst_DockingHandOver::handOver()
{
    // QFETCH looks up a column by the variable's name and type, so both names here must agree with
    // the columns that addHandOverRows creates.
    QFETCH(HandOverOwner, owner);
    QFETCH(HandOverRow, row);
    runHandOver(owner, row);
}

// Covers an application that deletes a panel's content itself, with no word to the panel. The
// panel has to notice, report that it has no content, and still take part in layout and painting.
void tst_DockingHandOver::contentDeletedThenPainted()
{
    DockMainWindow window;
    window.resize(700, 500);
    DockPanelManager *m = window.dockPanelManager();
    DockWidgetPanel *a = m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    a->setWidget(new QTextEdit);
    window.show();
    // Waits until the window is really on screen, so the panel has been laid out with its content
    // before that content goes away.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    delete a->widget();
    // A null result shows that the panel dropped its pointer; a stale one would be used by the
    // layout and paint steps below.
    QVERIFY(!a->widget());
    QVERIFY(!a->isValid());
    // Laid out and painted again: the placeholder shows where the widget was.
    window.resize(720, 520);
    // Delivers the queued resize and layout events now, so the panel has its new size before the
    // image is made to match it.
    QCoreApplication::processEvents();
    QImage img(a->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    // render() paints into the image at once, so the painting code runs without its widget even if
    // the platform puts off repainting the window.
    a->render(&img);
    // The panel must keep its room in the window and not shrink to nothing along with its content.
    QVERIFY(a->height() > 0);
}

// Creates the application object that widgets need and runs the slots. The include after it is
// required because a class with Q_OBJECT is defined in this source file and its generated code
// must be compiled along with it.
QTEST_MAIN(tst_DockingHandOver)
#include "tst_dockinghandover.moc"
