/*
 * Builds sample docking windows and tool bars, brings them into states such as hovered, floating,
 * auto-hidden or mid-drag, and checks how they are painted in the shipped styles. The case list
 * holds factories and callbacks rather than widgets, so windows are made only when a case runs,
 * and the callbacks find panels and bars again by caption or object name. Those names therefore
 * tie the window builders to the checks. A second test keeps one window alive across its rows,
 * changes the style under it and compares the texts that its edge tabs draw with their captions.
 */
#include <memory>

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeWidget>

#include <VorlinDocking/DockDocumentPanel.h>
#include <VorlinDocking/DockMainWindow.h>
#include <VorlinDocking/DockPanelManager.h>
#include <VorlinDocking/DockAutoHideLayoutPanel.h>
#include <VorlinDocking/DockAutoHideWindow.h>
#include <VorlinDocking/DockBarManager.h>
#include <VorlinDocking/DockBarWindow.h>
#include <VorlinDocking/DockTitleBar.h>
#include <VorlinDocking/DockToolBar.h>
#include <VorlinDocking/DockToolBarLayout.h>
#include <VorlinDocking/DockWindow.h>

#include "manager/DockDragGuides_p.h"
#include "manager/DockLayoutEngine_p.h"
#include "manager/DockPanelManager_p.h"
#include "manager/DockWidgetDragDrop_p.h"
#include "toolbars/DockBarManager_p.h"
#include "toolbars/DockToolBar_p.h"
#include <VorlinTestSupport/PixelChecks.h>
#include <VorlinTestSupport/ShippedStyles.h>
#include <VorlinTestSupport/StyleGallery.h>

// Both namespaces are opened because the docking classes and the gallery helpers are used
// unqualified below. Local names can still hide a helper, as the hover case does.
VORLIN_USE_NAMESPACE
using namespace Vorlin::TestSupport;

namespace {

// The callbacks receive a plain QWidget, so the cast comes first: a null widget or one of another
// class gives nullptr. The caption must match exactly, case included, and the first match in list
// order wins, so captions in the sample window have to stay distinct.
DockWidgetPanel *panelNamed(QWidget *w, const char *caption)
{
    auto *window = qobject_cast<DockMainWindow *>(w);
    if (!window)
        return nullptr;
    for (DockWidgetPanel *p : window->dockPanelManager()->widgetPanelList()) {
        if (p->caption() == QLatin1String(caption))
            return p;
    }
    return nullptr;
}

// Gives the child's rectangle in w's coordinates: a child at (10, 30) in a panel at (200, 0) comes
// out at (210, 30). A null child gives an empty rectangle, and so does one that is hidden or has a
// hidden ancestor, such as a panel behind another tab. mapTo() needs w to be an ancestor of the
// child, so a panel floated into its own window cannot be measured against the main window this
// way.
QRect rectOf(QWidget *w, QWidget *child)
{
    return child && child->isVisible() ? QRect(child->mapTo(w, QPoint()), child->size()) : QRect();
}

// Panels side by side and stacked, a tab group, documents and a central area.
QWidget *makeWindow()
{
    // The window has no parent, so it belongs to the caller. The captions given below are the keys
    // that panelNamed() looks up; after a change to one, the lookups return nullptr and the
    // checked rectangles come out empty.
    auto *window = new DockMainWindow;
    window->menuBar()->addMenu(QStringLiteral("File"));
    window->menuBar()->addMenu(QStringLiteral("View"));
    window->statusBar()->showMessage(QStringLiteral("Ready"));
    DockPanelManager *m = window->dockPanelManager();
    // This panel has to exist before Class View and Properties, which are both placed relative to
    // it.
    DockWidgetPanel *solution = m->addDockPanel(QStringLiteral("Solution Explorer"), QSize(210, 200),
            LeftDockPanelArea);
    auto *tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    auto *item = new QTreeWidgetItem(tree, {QStringLiteral("Project")});
    new QTreeWidgetItem(item, {QStringLiteral("main.cpp")});
    tree->expandAll();
    solution->setWidget(tree);
    // Placing it inside Solution Explorer turns the two panels into one tab group, which the tab
    // checks and the edge test depend on.
    DockWidgetPanel *classes = m->addDockPanel(QStringLiteral("Class View"), InsideDockPanelArea, solution);
    classes->setWidget(new QLabel(QStringLiteral("Classes")));
    DockWidgetPanel *props = m->addDockPanel(QStringLiteral("Properties"), QSize(210, 160), BottomDockPanelArea,
            solution);
    props->setWidget(new QLabel(QStringLiteral("Name: value")));
    DockWidgetPanel *output = m->addDockPanel(QStringLiteral("Output"), QSize(200, 110), BottomDockPanelArea);
    output->setWidget(new QTextEdit(QStringLiteral("Build succeeded.")));
    // Gets no widget on purpose: the "unconfigured panel" check needs a panel that still paints
    // its own placeholder.
    m->addDockPanel(QStringLiteral("Empty"), QSize(150, 200), RightDockPanelArea);
    DockDocumentPanel *doc = m->addDocumentPanel(QStringLiteral("main.cpp"));
    doc->setWidget(new QTextEdit(QStringLiteral("int main() { return 0; }")));
    m->addDocumentPanel(QStringLiteral("readme.txt"))->setWidget(new QTextEdit(QStringLiteral("Read me")));
    return window;
}

// The title doubles as the object name, which is what barNamed() searches for. Titles are read as
// Latin-1, so they have to stay within that character set.
DockToolBar *addBar(DockMainWindow *window, const char *title, DockBarArea area, QStringList texts)
{
    DockToolBar *bar = window->addToolBar(QString::fromLatin1(title), area);
    bar->setObjectName(QString::fromLatin1(title));
    bar->setWindowTitle(QString::fromLatin1(title));
    // The actions carry no icons, so the buttons are set to show their text.
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const QString &text : texts)
        bar->addAction(text);
    return bar;
}

// Tool bars on every side: two in the top line, a vertical one on the left, one on the right and one below.
QWidget *makeBarWindow()
{
    auto *window = new DockMainWindow;
    window->menuBar()->addMenu(QStringLiteral("File"));
    window->statusBar()->showMessage(QStringLiteral("Ready"));
    window->setCentralWidget(new QTextEdit(QStringLiteral("Document")));
    addBar(window, "Standard", DockBarTop, {QStringLiteral("New"), QStringLiteral("Open"), QStringLiteral("Save")});
    DockToolBar *edit = addBar(window, "Edit", DockBarTop, {QStringLiteral("Cut"), QStringLiteral("Copy")});
    // The actions are Cut and Copy, so index 1 is Copy and the separator lands between the two.
    // This has to follow addBar(), which adds the actions.
    edit->insertSeparator(edit->actions().at(1));
    DockBarManager *m = window->dockBarManager();
    DockBarManagerPrivate *md = DockBarManagerPrivate::get(m);
    // The docking call below takes a rectangle in global coordinates, hence mapToGlobal(): the bar
    // is dropped 220 pixels from the site's left edge, level with its top. Standard is already in
    // the site by then, so there is a bar to sit beside.
    DockBarSite *top = md->siteForArea(DockBarTop);
    // Beside Standard in the first line.
    md->dockBarToSite(edit, QRect(top->mapToGlobal(QPoint(220, 0)), QSize(100, 20)), top);
    addBar(window, "Draw", DockBarLeft, {QStringLiteral("Line"), QStringLiteral("Box")});
    addBar(window, "Format", DockBarRight, {QStringLiteral("Bold"), QStringLiteral("Italic")});
    addBar(window, "Debug", DockBarBottom, {QStringLiteral("Run"), QStringLiteral("Step")});
    return window;
}

// Searches by object name, not by window title. It asks the bar manager instead of searching w's
// children, so a bar can still be looked up after it has moved to another window.
DockToolBar *barNamed(QWidget *w, const char *title)
{
    auto *window = qobject_cast<DockMainWindow *>(w);
    if (!window)
        return nullptr;
    for (DockToolBar *bar : window->dockBarManager()->toolBars()) {
        if (bar->objectName() == QLatin1String(title))
            return bar;
    }
    return nullptr;
}

// The lambdas run long after this function has returned, so they capture each other by value; a
// reference to a local would dangle.
QList<GalleryCase> dockingCases()
{
    QList<GalleryCase> list;
    const QSize size(900, 560);
    // Captures the bare pointer, which is fine for string literals because they live as long as
    // the program. A caption from a temporary string would not.
    auto titleOf = [](const char *caption) {
        return [caption](QWidget *w) {
            DockWidgetPanel *p = panelNamed(w, caption);
            return rectOf(w, p ? p->titleBar() : nullptr);
        };
    };
    // Each part is drawn by its own widget (a title bar under its buttons, a tab bar, a panel's
    // placeholder): measured against what the window paints under that widget.
    auto titleBarOf = [](const char *caption) {
        return [caption](QWidget *w) -> QWidget * {
            DockWidgetPanel *p = panelNamed(w, caption);
            return p ? p->titleBar() : nullptr;
        };
    };
    // Solution Explorer's parent is a tabbed layout only because Class View was placed inside it.
    // If the panel sat elsewhere, the cast would give nullptr and there would be no tab bar to
    // check.
    auto groupTabBar = [](QWidget *w) -> QWidget * {
        DockWidgetPanel *p = panelNamed(w, "Solution Explorer");
        auto *group = p ? qobject_cast<DockTabbedLayoutPanel *>(p->parentPanel()) : nullptr;
        return group ? group->tabBar() : nullptr;
    };
    // The title bar's close button paints its glyph itself, over the bar: a mark to read there.
    auto closeOf = [](const char *caption) {
        return [caption](QWidget *w) -> QWidget * {
            DockWidgetPanel *p = panelNamed(w, caption);
            // The last item widget is taken for the close button, so these checks depend on the
            // order of the items in the title bar. The isEmpty() test keeps last() from being
            // called on an empty list.
            auto *bar = p ? qobject_cast<DockTitleBar *>(p->titleBar()) : nullptr;
            return bar && !bar->itemWidgets().isEmpty() ? bar->itemWidgets().last() : nullptr;
        };
    };
    // The plain main window. The active, hover, floating, edge and drag cases start as copies of
    // it and inherit its factory and size, so a change here reaches them too.
    GalleryCase c;
    c.widget = QStringLiteral("DockMainWindow");
    c.state = QStringLiteral("normal");
    c.create = makeWindow;
    c.size = size;
    c.ink = {GalleryInk{QStringLiteral("panel title bar"), titleOf("Output"), false, 0, titleBarOf("Output")},
        GalleryInk{QStringLiteral("title bar close button"), [closeOf](QWidget *w) { return rectOf(w, closeOf("Output")(w)); },
                false, 3.0, closeOf("Output")},
        GalleryInk{QStringLiteral("tab group tabs"), [groupTabBar](QWidget *w) { return rectOf(w, groupTabBar(w)); },
                false, 0, groupTabBar},
        GalleryInk{QStringLiteral("unconfigured panel"),
                [](QWidget *w) {
                    // Cuts off the top 30 pixels so that the check looks at the panel's body: a
                    // 150x200 panel at (700, 20) gives a 150x170 rectangle at (700, 50).
                    DockWidgetPanel *p = panelNamed(w, "Empty");
                    return p && p->isVisible() ? QRect(p->mapTo(w, QPoint()), p->size()).adjusted(0, 30, 0, 0)
                                               : QRect();
                },
                false, 0, [](QWidget *w) -> QWidget * { return panelNamed(w, "Empty"); }}};
    list << c;

    // A copy, so clearing its ink leaves the case already in the list untouched. The ink is
    // dropped because this state is judged by its difference from the normal one.
    GalleryCase active = c;
    active.state = QStringLiteral("active panel");
    active.ink.clear();
    // The title is also set active directly, so the state does not rest on the focus change alone
    // reaching the title bar.
    active.enter = [](QWidget *w) {
        if (DockWidgetPanel *p = panelNamed(w, "Output")) {
            giveKeyboardFocus(p->widget());
            if (auto *bar = qobject_cast<DockTitleBar *>(p->titleBar()))
                bar->setTitleActive(true);
        }
    };
    // "normal" has to equal the state string of the base case, and the widget name is inherited
    // from it as well.
    active.differs = {GalleryDiff{QStringLiteral("normal"), QStringLiteral("active title bar"), titleOf("Output")}};
    list << active;

    GalleryCase hover = c;
    hover.state = QStringLiteral("hover");
    hover.ink.clear();
    hover.enter = [](QWidget *w) {
        DockWidgetPanel *p = panelNamed(w, "Output");
        auto *bar = p ? qobject_cast<DockTitleBar *>(p->titleBar()) : nullptr;
        // The qualification is needed: the local variable named hover hides the helper function of
        // the same name.
        if (bar && !bar->itemWidgets().isEmpty())
            TestSupport::hover(bar->itemWidgets().last());
    };
    // Picks the same button that enter hovers over, under the same conditions, so the compared
    // area and the hovered widget stay in step.
    hover.differs = {GalleryDiff{QStringLiteral("normal"), QStringLiteral("hovered close button"),
            [](QWidget *w) {
                DockWidgetPanel *p = panelNamed(w, "Output");
                auto *bar = p ? qobject_cast<DockTitleBar *>(p->titleBar()) : nullptr;
                return bar && !bar->itemWidgets().isEmpty() ? rectOf(w, bar->itemWidgets().last()) : QRect();
            }}};
    list << hover;

    // A panel floated into its own window, and a second group docked beside it so the window's title shows.
    GalleryCase floating = c;
    floating.widget = QStringLiteral("DockWindow");
    floating.state = QStringLiteral("two groups");
    floating.ink.clear();
    floating.enter = [](QWidget *w) {
        // The cast is not tested for null because the factory inherited from the base case creates
        // a DockMainWindow.
        DockPanelManager *m = qobject_cast<DockMainWindow *>(w)->dockPanelManager();
        DockWidgetPanel *output = panelNamed(w, "Output");
        m->setDockPanelFloat(output, true);
        // Asked only after floating, since the panel's top window changes with it. If that window
        // is not a DockWindow, the setup stops here and target returns nullptr too.
        auto *window = qobject_cast<DockWindow *>(output->topDockWindow());
        if (!window)
            return;
        m->insertDockPanel(panelNamed(w, "Properties"), RightDockPanelArea, window->layoutPanel());
        // Keeps the window where it is and changes only its size, leaving room for two groups side
        // by side.
        window->setGeometry(QRect(window->geometry().topLeft(), QSize(460, 260)));
        QCoreApplication::processEvents();
    };
    // The floated window is a top-level window of its own, so it is handed over in place of the
    // main window w.
    floating.target = [](QWidget *w) -> QWidget * {
        DockWidgetPanel *output = panelNamed(w, "Output");
        return output ? qobject_cast<DockWindow *>(output->topDockWindow()) : nullptr;
    };
    list << floating;

    // A group pinned to the left edge and slid out over the main area.
    GalleryCase edge = c;
    edge.widget = QStringLiteral("DockAutoHideWindow");
    edge.state = QStringLiteral("slid out");
    edge.ink.clear();
    edge.enter = [](QWidget *w) {
        DockPanelManager *m = qobject_cast<DockMainWindow *>(w)->dockPanelManager();
        // Without animation the panel does not travel to its place over time, so the picture does
        // not depend on when it is taken.
        m->options()->setAutoHideAnimationEnabled(false);
        DockWidgetPanel *solution = panelNamed(w, "Solution Explorer");
        // Pinning one panel takes its whole tab group to the edge.
        m->setDockPanelAutoHide(solution, true);
        // Lets pending layout work finish before the panel slides out; the second call below does
        // the same for the slid out panel.
        QCoreApplication::processEvents();
        if (auto *node = DockPanelManagerPrivate::get(m)->m_engine->autoHidePanel(1))
            node->slideOutPanel(solution, false);
        QCoreApplication::processEvents();
    };
    // Uses the same index, 1, as enter above. The two have to agree, or the tabs checked would
    // belong to another edge than the one that was slid out.
    auto edgeNode = [](QWidget *w) -> DockAutoHideLayoutPanel * {
        auto *window = qobject_cast<DockMainWindow *>(w);
        return window ? DockPanelManagerPrivate::get(window->dockPanelManager())->m_engine->autoHidePanel(1) : nullptr;
    };
    auto edgeTabBar = [edgeNode](QWidget *w) -> QWidget * {
        DockAutoHideLayoutPanel *node = edgeNode(w);
        return node ? node->tabBar() : nullptr;
    };
    // Both rectangles are measured in the main window's coordinates, because the edge tabs and the
    // title bar are looked up from w.
    edge.ink = {GalleryInk{QStringLiteral("edge tabs"), [edgeTabBar](QWidget *w) { return rectOf(w, edgeTabBar(w)); },
                        false, 0, edgeTabBar},
        GalleryInk{QStringLiteral("slid out panel title bar"), titleOf("Solution Explorer"), false, 0,
                titleBarOf("Solution Explorer")}};
    list << edge;

    // The guides and the drop preview of a drag over the Output panel, each its own small window.
    auto startDrag = [](QWidget *w) {
        DockPanelManager *m = qobject_cast<DockMainWindow *>(w)->dockPanelManager();
        m->setDockPanelFullContentsWhileDraggingShown(false);
        DockWidgetDragDrop *drag = DockPanelManagerPrivate::get(m)->m_dragDrop;
        DockPanelBase *group = panelNamed(w, "Empty")->parentPanel();
        // The drag works in global coordinates. The grab point lies 10 pixels right of and 5 below
        // the group's corner, so a group at (700, 80) is grabbed at (710, 85).
        const QRect rect(group->mapToGlobal(QPoint(0, 0)), group->size());
        drag->beginDrag(group);
        drag->createPreview(group, rect.topLeft() + QPoint(10, 5), rect);
        // The move goes to the centre of the group that holds Output, which makes that group the
        // one under the drag.
        QWidget *output = panelNamed(w, "Output")->parentPanel();
        drag->dragMove(output->mapToGlobal(output->rect().center()));
    };
    auto dragOf = [](QWidget *w) {
        return DockPanelManagerPrivate::get(qobject_cast<DockMainWindow *>(w)->dockPanelManager())->m_dragDrop;
    };
    GalleryCase guide = c;
    guide.widget = QStringLiteral("DockGuideDiamond");
    guide.state = QStringLiteral("panel diamond");
    guide.ink.clear();
    guide.enter = startDrag;
    // Takes the first visible guide whose flags include the bit 0x20: flags of 0x30 match, while
    // 0x1F gives 0 and is passed over. With no match the result is nullptr.
    guide.target = [dragOf](QWidget *w) -> QWidget * {
        for (DockGuideDiamond *g : dragOf(w)->visibleGuides()) {
            if (g->markerFlags() & 0x20)
                return g;
        }
        return nullptr;
    };
    list << guide;

    // Copied from guide and not from the base case, so it repeats the same drag; only the widget
    // looked at differs.
    GalleryCase preview = guide;
    preview.widget = QStringLiteral("DockWidgetPhantomWidget");
    preview.state = QStringLiteral("drop place");
    // The preview is fetched when target is called, since it does not exist until enter has
    // started the drag.
    preview.target = [dragOf](QWidget *w) -> QWidget * { return dragOf(w)->preview(); };
    list << preview;

    // A tool bar too short for its buttons: the rest waits behind the extension button.
    GalleryCase bar;
    // Starts from an empty case, as a bare tool bar shares nothing with the main window. No size
    // is set here: the factory fixes the width and leaves the height to the bar.
    bar.widget = QStringLiteral("DockToolBar");
    bar.state = QStringLiteral("overflowing");
    bar.create = []() -> QWidget * {
        auto *toolBar = new DockToolBar(QStringLiteral("Standard"));
        toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        for (const char *text : {"New", "Open", "Save", "Cut", "Copy", "Paste", "Undo", "Redo"})
            toolBar->addAction(QString::fromLatin1(text));
        // Index 3 is Cut, so the bar reads New, Open, Save, separator, Cut and onwards. The index
        // counts the actions added just above and has to follow changes to that list.
        toolBar->insertSeparator(toolBar->actions().at(3));
        // Short along the bar, as tall as the bar asks.
        toolBar->setFixedWidth(260);
        return toolBar;
    };
    // The extension button's chevron is a mark to read, on the bar under it.
    auto extensionButton = [](QWidget *w) -> QWidget * {
        auto *toolBar = qobject_cast<DockToolBar *>(w);
        return toolBar ? toolBar->toolBarLayout()->extensionButton() : nullptr;
    };
    // geometry() is relative to the button's parent, so it fits w only while the button is a
    // direct child of the bar. If all buttons fitted, the extension button would be hidden and the
    // rectangle empty, which is why the bar must stay narrower than its contents.
    bar.ink = {GalleryInk{QStringLiteral("extension button"), [extensionButton](QWidget *w) {
        QWidget *button = extensionButton(w);
        return button && button->isVisible() ? button->geometry() : QRect();
    }, false, 3.0, extensionButton}};
    list << bar;

    GalleryCase sites;
    sites.widget = QStringLiteral("DockBarSite");
    sites.state = QStringLiteral("bars on every side");
    sites.create = makeBarWindow;
    sites.size = QSize(640, 420);
    auto barRect = [](const char *title) {
        return [title](QWidget *w) { return rectOf(w, barNamed(w, title)); };
    };
    // Each bar draws over its site: measured against the site's painting.
    auto barOf = [](const char *title) {
        return [title](QWidget *w) -> QWidget * { return barNamed(w, title); };
    };
    // The titles repeat those passed to addBar() in makeBarWindow(). A title that matches no bar
    // gives a null widget and an empty rectangle.
    sites.ink = {GalleryInk{QStringLiteral("top bar"), barRect("Standard"), false, 0, barOf("Standard")},
        GalleryInk{QStringLiteral("second bar of the top line"), barRect("Edit"), false, 0, barOf("Edit")},
        GalleryInk{QStringLiteral("vertical bar"), barRect("Draw"), false, 0, barOf("Draw")},
        GalleryInk{QStringLiteral("right bar"), barRect("Format"), false, 0, barOf("Format")},
        GalleryInk{QStringLiteral("bottom bar"), barRect("Debug"), false, 0, barOf("Debug")}};
    list << sites;

    // The Edit bar floated into its own small window.
    GalleryCase floatingBar;
    floatingBar.widget = QStringLiteral("DockBarWindow");
    floatingBar.state = QStringLiteral("floating");
    floatingBar.create = makeBarWindow;
    floatingBar.size = QSize(640, 420);
    floatingBar.enter = [](QWidget *w) {
        DockToolBar *edit = barNamed(w, "Edit");
        if (!edit)
            return;
        // The static cast holds because edit is a DockToolBar, whose private part is a
        // DockToolBarPrivate; the base getter returns only the base type.
        auto *d = static_cast<DockToolBarPrivate *>(DockBarBasePrivate::get(edit));
        if (DockBarWindow *window = d->floatingWindow()) {
            // The bar goes into the window before it is shown, so the window does not appear
            // empty. It is then placed 200 pixels right of and 150 below the main window's corner.
            window->setBar(edit);
            window->show();
            window->move(w->mapToGlobal(QPoint(200, 150)));
        }
        QCoreApplication::processEvents();
    };
    // window() gives the top-level window the bar is in now. That is the small window once enter
    // has moved the bar, but the main window if no floating window was available.
    floatingBar.target = [](QWidget *w) -> QWidget * {
        DockToolBar *edit = barNamed(w, "Edit");
        return edit ? edit->window() : nullptr;
    };
    list << floatingBar;
    return list;
}

// Looks that are meant to be so.
const QList<GalleryException> exceptions = {
    {"docking-VisualStudio2019-Blue-dpr[12]\\|(DockMainWindow|DockWindow|DockAutoHideWindow)\\|[a-z ]+\\|contrast\\|"
     "(Name: value|The panel is.*)",
        "Visual Studio 2019 Blue: dark window text #292929 on the blue window #5D6B99 (2.75:1) is the theme's "
        "own palette"},
    {"docking-VisualStudio2019-Blue-dpr[12]\\|(DockToolBar|DockBarWindow)\\|[a-z ]+\\|contrast\\|.*",
        "Visual Studio 2019 Blue: dark window text #292929 on the blue window #5D6B99 (2.75:1) is the theme's "
        "own palette"},
};
// Faults of the styles being mended in the styles library; each is expected to show.
const QList<GalleryException> openFaults = {
};

} // namespace

// The docking widgets under every shipped style, theme and accent.
class tst_DockingGallery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs each test with the function of the same name ending in _data and runs the test
    // once per row it adds.
    void styles_data();
    void styles();
    void edgeTabsShowWholeCaptions_data();
    void edgeTabsShowWholeCaptions();
    void cleanupTestCase();

private:
    // Created by the first row of the edge test, reused by the later ones and released in
    // cleanupTestCase(). Its panels stay pinned between rows.
    std::unique_ptr<QWidget> m_edgeWindow;
};

void tst_DockingGallery::styles_data()
{
    addShippedStyleRows();
}

void tst_DockingGallery::styles()
{
    QFETCH(int, index);
    // The case list is built anew for each row. "docking" is also the word that the exception
    // patterns above begin with, so the two have to change together.
    verifyShippedStyleGallery(index, QStringLiteral("docking"), dockingCases(), exceptions, openFaults);
}

void tst_DockingGallery::edgeTabsShowWholeCaptions_data()
{
    addShippedStyleRows();
}

// The tabs of auto-hidden panels stand upright along the window's edge, each as long as its caption: the
// caption drawn is the whole one, at ratio 1 and 2, in every style, theme and accent.
void tst_DockingGallery::edgeTabsShowWholeCaptions()
{
    QFETCH(int, index);
    // Installed before the window is created, so even the first row builds its window under the
    // style being tested.
    installStyle(shippedStyles().at(index));
    // One window for every style: the style changes under it, as in a program that switches styles.
    if (!m_edgeWindow) {
        m_edgeWindow.reset(makeWindow());
        m_edgeWindow->resize(900, 600);
        m_edgeWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_edgeWindow.get()));
        DockPanelManager *m = qobject_cast<DockMainWindow *>(m_edgeWindow.get())->dockPanelManager();
        // Has to come before the panels are pinned, so that they go to their edges without
        // animation.
        m->options()->setAutoHideAnimationEnabled(false);
        // The left group (two panels) and the lone panel on the right go to their edges.
        m->setDockPanelAutoHide(panelNamed(m_edgeWindow.get(), "Solution Explorer"), true);
        m->setDockPanelAutoHide(panelNamed(m_edgeWindow.get(), "Empty"), true);
    }
    // Lets the bars settle after the style change, and in the first row after the pinning, before
    // their tabs are read.
    QCoreApplication::processEvents();
    QWidget *window = m_edgeWindow.get();
    QStringList seen;
    // Bars that are not visible are skipped, as they draw no tabs to compare.
    for (auto *bar : window->findChildren<TabWidgetAutoHideBar *>()) {
        if (!bar->isVisible())
            continue;
        for (const qreal ratio : {1.0, 2.0}) {
            // Collected afresh for each ratio, so a caption drawn whole at ratio 1 cannot cover
            // for one cut short at ratio 2.
            QStringList drawn;
            for (const TextRun &run : recordTexts(bar, ratio))
                drawn << run.text;
            for (int i = 0; i < bar->count(); ++i) {
                // contains() on a string list compares whole entries, so a shortened "Solution
                // Ex…" does not count as "Solution Explorer". The last two values go in through
                // one arg() call, so a percent sign in a drawn text is not taken for a
                // placeholder.
                QVERIFY2(drawn.contains(bar->tabText(i)),
                        qPrintable(QStringLiteral("ratio %1, tab %2x%3 drew %4 for \"%5\"")
                                           .arg(ratio)
                                           .arg(bar->tabRect(i).width())
                                           .arg(bar->tabRect(i).height())
                                           .arg(drawn.join(QLatin1String(", ")), bar->tabText(i))));
                seen << bar->tabText(i);
            }
        }
    }
    // Each caption was added once per ratio, so three tabs leave six entries, reduced here to
    // three. Sorting makes the result independent of the order in which the bars were found.
    seen.removeDuplicates();
    seen.sort();
    // Without this the test would pass when no bar was visible, since the loops would check
    // nothing. Class View is expected although it was not pinned itself: it follows Solution
    // Explorer as part of its group. Properties and Output stay docked and must not appear.
    QCOMPARE(seen, QStringList({QStringLiteral("Class View"), QStringLiteral("Empty"), QStringLiteral("Solution Explorer")}));
    // Replaces the row's style with a stock Qt one, so the window kept for the next row does not
    // go on using it.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void tst_DockingGallery::cleanupTestCase()
{
    // Deletes the shared window while the application object still exists. If the edge test did
    // not run, the pointer is null and reset() does nothing.
    m_edgeWindow.reset();
}

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_DockingGallery)
#include "tst_dockinggallery.moc"
