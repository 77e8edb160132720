/*
 * Builds hand-over tables for four base widgets: a window with a title bar, a popup menu, a scroll
 * widget bar and a tab bar. A table pairs an owner, which knows how to create a filled widget and
 * lists named calls to run on it, with rows that fetch an object from that widget. Assembling a
 * table creates no widget; that happens when a create lambda runs. Calls and rows get the widget
 * as a plain QWidget pointer and turn it back into the type their own create lambda made, so they
 * must not be run on the widget of another table.
 */
#include <VorlinTestSupport/BaseTables.h>

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QVBoxLayout>
#include <VorlinBase/AbstractTabBar.h>
#include <VorlinBase/PopupMenu.h>
#include <VorlinBase/ScrollWidgetBar.h>
#include <VorlinBase/WindowTitleBar.h>

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

namespace {

// A bar that can be instantiated for the tab bar table: tabs are plain AbstractTab objects and the
// base is left to the style.
class GalleryTabBar : public AbstractTabBar
{
public:
    AbstractTab *createTab(const QIcon &icon, const QString &text, QObject *) override
    {
        // The object argument is unnamed and unused, so this override does not tie a tab to its
        // object.
        return new AbstractTab(this, icon, text);
    }
    void paintTabBarBase(QPainter *painter, QStyleOptionTabBarBase *option) override
    {
        // The option arrives filled in by the caller. Passing this as the widget lets the style
        // take the bar itself into account when it draws.
        style()->drawPrimitive(QStyle::PE_FrameTabBarBase, option, painter, this);
    }
};

// The widget under test here is the window, not the bar, so the lambdas look the bar up from the
// window whenever they run. No size is set, unlike in the other three tables.
HandOverTable titleBarTable()
{
    HandOverOwner owner;
    owner.name = QStringLiteral("WindowTitleBar");
    owner.create = []() -> QWidget * {
        auto *window = new QWidget;
        window->setWindowTitle(QStringLiteral("Window with a title bar"));
        // The layout makes the button a child of the window, which is what lets the "client child"
        // row find it.
        auto *layout = new QVBoxLayout(window);
        layout->addWidget(new QPushButton(QStringLiteral("Client button")));
        WindowTitleBar *bar = WindowTitleBar::get(window);
        bar->setWidget(new QLabel(QStringLiteral("Title widget")), WindowTitleBar::WidgetAlignLeft);
        bar->setSystemButtonVisible(WindowTitleBar::HelpButton, true);
        bar->show();
        return window;
    };
    // Captures nothing, so the copies held by the lambdas below stay valid after this function has
    // returned.
    auto bar = [](QWidget *w) { return WindowTitleBar::get(w); };
    // Getters are called with their result dropped, because the call itself is the step. "hide and
    // show" does both in one step, so the bar ends up shown again.
    owner.calls = {
            {QStringLiteral("setTitleHeight"), [bar](QWidget *w) { bar(w)->setTitleHeight(44); }},
            {QStringLiteral("setBorderThickness"), [bar](QWidget *w) { bar(w)->setBorderThickness(6); }},
            {QStringLiteral("setSystemButtonVisible"),
                    [bar](QWidget *w) { bar(w)->setSystemButtonVisible(WindowTitleBar::SettingsButton, true); }},
            {QStringLiteral("setDarkMode"), [bar](QWidget *w) { bar(w)->setDarkMode(true); }},
            {QStringLiteral("setBackgroundColor"), [bar](QWidget *w) { bar(w)->setBackgroundColor(QColor(0x20, 0x40, 0x80)); }},
            {QStringLiteral("setTextColor"), [bar](QWidget *w) { bar(w)->setTextColor(Qt::white); }},
            {QStringLiteral("setExtendViewIntoTitleBar"), [bar](QWidget *w) { bar(w)->setExtendViewIntoTitleBar(true); }},
            {QStringLiteral("widget()"), [bar](QWidget *w) { (void)bar(w)->widget(); }},
            {QStringLiteral("setWidget"),
                    [bar](QWidget *w) { bar(w)->setWidget(new QLabel(QStringLiteral("New title widget")), WindowTitleBar::WidgetAlignRight); }},
            {QStringLiteral("updateLayout"), [bar](QWidget *w) { bar(w)->updateLayout(); }},
            {QStringLiteral("setWindowTitle"), [](QWidget *w) { w->setWindowTitle(QStringLiteral("Renamed")); }},
            {QStringLiteral("hide and show"), [bar](QWidget *w) { bar(w)->hide(); bar(w)->show(); }},
    };
    HandOverTable table{owner, {}};
    // The rows share QObject pointers as their result, whatever the concrete class. findChild
    // searches by type alone and through nested children, so another QPushButton under the window
    // could be returned instead of the client button.
    table.rows = {
            {QStringLiteral("widget()"), [bar](QWidget *w) -> QObject * { return bar(w)->widget(); }, QString()},
            {QStringLiteral("the title bar itself"), [bar](QWidget *w) -> QObject * { return bar(w); }, QString()},
            {QStringLiteral("client child"), [](QWidget *w) -> QObject * { return w->findChild<QPushButton *>(); }, QString()},
    };
    return table;
}

// Uses a menu that holds more actions than its item limit, together with a preview widget.
HandOverTable popupMenuTable()
{
    HandOverOwner owner;
    owner.name = QStringLiteral("PopupMenu");
    owner.size = QSize(240, 200);
    owner.create = []() -> QWidget * {
        auto *menu = new PopupMenu;
        // Texts count from 1 and object names from 0: the action at index 2, which the last row
        // reads, is "Menu item 3" named "item2".
        for (int i = 0; i < 12; ++i)
            menu->addAction(QStringLiteral("Menu item %1").arg(i + 1))->setObjectName(QStringLiteral("item%1").arg(i));
        // Five is below the twelve actions just added. The calls later lower the limit to 3 and
        // also try 0.
        menu->setMaxItemCount(5);
        menu->setPreviewWidget(new QLabel(QStringLiteral("Preview")));
        return menu;
    };
    // The cast is unchecked and holds because the create lambda above returns a PopupMenu.
    auto menu = [](QWidget *w) { return static_cast<PopupMenu *>(w); };
    owner.calls = {
            {QStringLiteral("setMaxItemCount"), [menu](QWidget *w) { menu(w)->setMaxItemCount(3); }},
            {QStringLiteral("setMultiColumn"), [menu](QWidget *w) { menu(w)->setMultiColumn(true); }},
            {QStringLiteral("addAction"), [menu](QWidget *w) { menu(w)->addAction(QStringLiteral("Added")); }},
            {QStringLiteral("updateLayout"), [menu](QWidget *w) { menu(w)->updateLayout(); }},
            {QStringLiteral("previewWidget()"), [menu](QWidget *w) { (void)menu(w)->previewWidget(); }},
            {QStringLiteral("scrollBar()"), [menu](QWidget *w) { (void)menu(w)->scrollBar(); }},
            {QStringLiteral("setPreviewWidget"), [menu](QWidget *w) { menu(w)->setPreviewWidget(new QLabel(QStringLiteral("New"))); }},
            {QStringLiteral("setMaxItemCount(0)"), [menu](QWidget *w) { menu(w)->setMaxItemCount(0); }},
    };
    HandOverTable table{owner, {}};
    // value(2) gives null when there are fewer than three actions, where at(2) would assert or
    // read out of range.
    table.rows = {
            {QStringLiteral("previewWidget()"), [menu](QWidget *w) -> QObject * { return menu(w)->previewWidget(); }, QString()},
            {QStringLiteral("scrollBar()"), [menu](QWidget *w) -> QObject * { return menu(w)->scrollBar(); }, QString()},
            {QStringLiteral("an action"), [](QWidget *w) -> QObject * { return w->actions().value(2); }, QString()},
    };
    return table;
}

// Puts ten buttons into a bar 220 wide and 60 high, then reads back the bar's own parts and one of
// the added buttons.
HandOverTable scrollWidgetBarTable()
{
    HandOverOwner owner;
    owner.name = QStringLiteral("ScrollWidgetBar");
    owner.size = QSize(220, 60);
    owner.create = []() -> QWidget * {
        auto *bar = new ScrollWidgetBar;
        for (int i = 0; i < 10; ++i)
            bar->addWidget(new QPushButton(QStringLiteral("Item %1").arg(i + 1)));
        return bar;
    };
    auto bar = [](QWidget *w) { return static_cast<ScrollWidgetBar *>(w); };
    // The column for ensureVisible is worked out when the call runs, so it follows a widget added
    // by an earlier call.
    owner.calls = {
            {QStringLiteral("addWidget"), [bar](QWidget *w) { bar(w)->addWidget(new QPushButton(QStringLiteral("Added"))); }},
            {QStringLiteral("ensureVisible"), [bar](QWidget *w) { bar(w)->ensureVisible(bar(w)->getColumnCount() - 1); }},
            {QStringLiteral("setOrientation"), [bar](QWidget *w) { bar(w)->setOrientation(Qt::Vertical); }},
            {QStringLiteral("setScrollButtonsBeside"), [bar](QWidget *w) { bar(w)->setScrollButtonsBeside(true); }},
            {QStringLiteral("setMargins"), [bar](QWidget *w) { bar(w)->setMargins(QMargins(4, 4, 4, 4)); }},
            {QStringLiteral("setTogetherButtonsVisible"), [bar](QWidget *w) { bar(w)->setTogetherButtonsVisible(true, true, true); }},
            {QStringLiteral("updateLayout"), [bar](QWidget *w) { bar(w)->updateLayout(); }},
            {QStringLiteral("getWidget(0)"), [bar](QWidget *w) { (void)bar(w)->getWidget(0); }},
    };
    HandOverTable table{owner, {}};
    // getWidget counts from 0 here, so index 3 is meant for the fourth button, "Item 4".
    table.rows = {
            {QStringLiteral("prevButton()"), [bar](QWidget *w) -> QObject * { return bar(w)->prevButton(); }, QString()},
            {QStringLiteral("nextButton()"), [bar](QWidget *w) -> QObject * { return bar(w)->nextButton(); }, QString()},
            {QStringLiteral("viewWidget()"), [bar](QWidget *w) -> QObject * { return bar(w)->viewWidget(); }, QString()},
            {QStringLiteral("an added widget"), [bar](QWidget *w) -> QObject * { return bar(w)->getWidget(3); }, QString()},
    };
    return table;
}

// Fills a closable, scrollable bar with eight tabs that carry an object, so that both the tabs and
// their objects can be fetched.
HandOverTable tabBarTable()
{
    HandOverOwner owner;
    owner.name = QStringLiteral("AbstractTabBar");
    owner.size = QSize(260, 40);
    owner.create = []() -> QWidget * {
        auto *bar = new GalleryTabBar;
        bar->setTabsClosable(true);
        bar->setScrollable(true);
        // Index 3 yields "Tab 4" with "object3", the pair behind the row that reads
        // tabAt(3)->object().
        for (int i = 0; i < 8; ++i) {
            auto *object = new QObject;
            object->setObjectName(QStringLiteral("object%1").arg(i));
            bar->addTab(QStringLiteral("Tab %1").arg(i + 1), object);
            // The bar does not own what it is handed; the test's owner keeps it alive.
            object->setParent(bar);
        }
        // Comes after the loop because index 2, "Tab 3", has to exist before it can be made
        // current.
        bar->setCurrentIndex(2);
        return bar;
    };
    auto bar = [](QWidget *w) { return static_cast<AbstractTabBar *>(w); };
    // Last positions come from count() at run time: with eight tabs, moveTab goes from 0 to 7.
    // Removing tab 0 moves the others down by one, so fixed indexes then mean a different tab.
    owner.calls = {
            {QStringLiteral("setCurrentIndex"), [bar](QWidget *w) { bar(w)->setCurrentIndex(bar(w)->count() - 1); }},
            {QStringLiteral("addTab"), [bar](QWidget *w) { bar(w)->addTab(QStringLiteral("Added")); }},
            {QStringLiteral("removeTab(0)"), [bar](QWidget *w) { bar(w)->removeTab(0); }},
            {QStringLiteral("moveTab"), [bar](QWidget *w) { bar(w)->moveTab(0, bar(w)->count() - 1); }},
            {QStringLiteral("setTabEnabled"), [bar](QWidget *w) { bar(w)->setTabEnabled(1, false); }},
            {QStringLiteral("setElideMode"), [bar](QWidget *w) { bar(w)->setElideMode(Qt::ElideRight); }},
            {QStringLiteral("setMovable"), [bar](QWidget *w) { bar(w)->setMovable(true); }},
            {QStringLiteral("tabAt objects"), [bar](QWidget *w) {
                 // An index for which tabAt() gives null is skipped and the loop goes on.
                 for (int i = 0; i < bar(w)->count(); ++i) {
                     if (AbstractTab *t = bar(w)->tabAt(i))
                         (void)t->object();
                 }
             }},
    };
    HandOverTable table{owner, {}};
    // The object row dereferences tabAt(3) and so needs four tabs or more; the eight made above
    // still leave seven after removeTab(0).
    table.rows = {
            {QStringLiteral("tabAt(1)"), [bar](QWidget *w) -> QObject * { return bar(w)->tabAt(1); }, QString()},
            {QStringLiteral("current tab"), [bar](QWidget *w) -> QObject * { return bar(w)->currentTab(); }, QString()},
            {QStringLiteral("a tab's object"), [bar](QWidget *w) -> QObject * { return bar(w)->tabAt(3)->object(); }, QString()},
    };
    return table;
}

} // namespace

// Builds the tables anew on every call, so callers share no table between them.
QList<HandOverTable> baseHandOverTables()
{
    return {titleBarTable(), popupMenuTable(), scrollWidgetBarTable(), tabBarTable()};
}

} // namespace TestSupport
VORLIN_END_NAMESPACE
