/*
 * Builds the two kinds of main window that carry a navigation bar. NavigationMainWindow is a plain
 * widget whose parts are all stored in a NavigationMainWindowLayout, so its accessors forward to
 * that layout. NavigationMainWindowQt keeps the bar in the menu-bar slot of QMainWindow's layout.
 * Several getters create the missing part on first use, which is why they cast away const.
 */
#include "bar/NavigationMainWindow.h"

#include <QtGui/QPainter>
#include <QtWidgets/QMenuBar>
#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/WindowTitleBar.h>

#include "bar/NavigationBar.h"
#include "bar/NavigationToolButton.h"
#include "common/NavigationHelpers_p.h"

VORLIN_BEGIN_NAMESPACE

NavigationMainWindowLayout::NavigationMainWindowLayout(QWidget *parent) : CustomLayout(parent)
{
    setSpacing(0);
    setContentsMargins(0, 0, 0, 0);
}

NavigationStatusBar::NavigationStatusBar(QWidget *parent) : QStatusBar(parent)
{
    setAutoFillBackground(true);
}

NavigationMainWindow::NavigationMainWindow(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    NavigationHelpers::ensureResources();
    CommonStyle::ensureStyle();
    setLayout(new NavigationMainWindowLayout);
}

NavigationMainWindow::~NavigationMainWindow() = default;

NavigationMainWindowLayout *NavigationMainWindow::windowLayout() const
{
    // Null if the window's layout is of another type; the callers test for that and then do
    // nothing or return a default.
    return qobject_cast<NavigationMainWindowLayout *>(layout());
}

WindowTitleBar *NavigationMainWindow::titleBar() const
{
    return WindowTitleBar::get(const_cast<NavigationMainWindow *>(this));
}

// Creates a bar at the top on the first call. If the slot holds a widget that is not a
// NavigationBar, the cast gives null and that widget stays in place.
NavigationBar *NavigationMainWindow::navigationBar() const
{
    NavigationMainWindowLayout *l = windowLayout();
    if (!l)
        return nullptr;
    QWidget *bar = l->customBar();
    if (!bar) {
        auto *created = new NavigationBar(const_cast<NavigationMainWindow *>(this));
        l->setCustomBar(created, CustomLayout::TopArea);
        return created;
    }
    return qobject_cast<NavigationBar *>(bar);
}

void NavigationMainWindow::setNavigationBar(NavigationBar *bar)
{
    if (NavigationMainWindowLayout *l = windowLayout())
        l->setCustomBar(bar, CustomLayout::TopArea);
}

CustomLayout::LayoutArea NavigationMainWindow::navigationBarArea() const
{
    NavigationMainWindowLayout *l = windowLayout();
    return l ? l->customBarArea() : CustomLayout::TopArea;
}

void NavigationMainWindow::setNavigationBarArea(CustomLayout::LayoutArea area)
{
    NavigationMainWindowLayout *l = windowLayout();
    // An unchanged area returns early and spares the relayout and the rebuilding of images.
    if (!l || l->customBarArea() == area)
        return;
    l->setCustomBarArea(area);
    // The bar turns with its area: its buttons and its open menu follow.
    if (auto *bar = qobject_cast<NavigationBar *>(l->customBar())) {
        bar->updateGeometry();
        bar->updateLayout();
        // Buttons cache their arrow and separator images already rotated, for example by 90
        // degrees for the right area. They are rebuilt here, after the new area has been stored,
        // because updateIcon() looks the area up again.
        for (int i = 0; i < bar->buttonCount(); ++i)
            bar->buttonByIndex(i)->updateIcon();
    }
}

// Creates a QMenuBar when the slot is empty. A widget of another type set by setMenuWidget() is
// kept, and the result is then null; menuWidget() returns it and creates nothing.
QMenuBar *NavigationMainWindow::menuBar() const
{
    NavigationMainWindowLayout *l = windowLayout();
    if (!l)
        return nullptr;
    if (!l->menuBar())
        l->setMenuBar(new QMenuBar(const_cast<NavigationMainWindow *>(this)));
    return qobject_cast<QMenuBar *>(l->menuBar());
}

void NavigationMainWindow::setMenuBar(QMenuBar *menuBar)
{
    if (NavigationMainWindowLayout *l = windowLayout())
        l->setMenuBar(menuBar);
}

QWidget *NavigationMainWindow::menuWidget() const
{
    NavigationMainWindowLayout *l = windowLayout();
    return l ? l->menuBar() : nullptr;
}

void NavigationMainWindow::setMenuWidget(QWidget *widget)
{
    if (NavigationMainWindowLayout *l = windowLayout())
        l->setMenuBar(widget);
}

// Asking for the status bar is enough to create one, so this is no test for whether the window has
// one.
QStatusBar *NavigationMainWindow::statusBar() const
{
    NavigationMainWindowLayout *l = windowLayout();
    if (!l)
        return nullptr;
    if (!l->statusBar())
        l->setStatusBar(new NavigationStatusBar(const_cast<NavigationMainWindow *>(this)));
    return l->statusBar();
}

void NavigationMainWindow::setStatusBar(QStatusBar *statusBar)
{
    if (NavigationMainWindowLayout *l = windowLayout())
        l->setStatusBar(statusBar);
}

QWidget *NavigationMainWindow::centralWidget() const
{
    NavigationMainWindowLayout *l = windowLayout();
    return l ? l->centralWidget() : nullptr;
}

void NavigationMainWindow::setCentralWidget(QWidget *widget)
{
    if (NavigationMainWindowLayout *l = windowLayout())
        l->setCentralWidget(widget);
}

bool NavigationMainWindow::event(QEvent *event)
{
    return QWidget::event(event);
}

void NavigationMainWindow::paintEvent(QPaintEvent *) { }

NavigationMainWindowQt::NavigationMainWindowQt(QWidget *parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    NavigationHelpers::ensureResources();
    CommonStyle::ensureStyle();
}

NavigationMainWindowQt::~NavigationMainWindowQt() = default;

WindowTitleBar *NavigationMainWindowQt::titleBar() const
{
    return WindowTitleBar::get(const_cast<NavigationMainWindowQt *>(this));
}

// Anything in the menu slot that is not a NavigationBar, such as an ordinary QMenuBar, fails the
// cast, and a new bar takes the slot.
NavigationBar *NavigationMainWindowQt::navigationBar() const
{
    auto *self = const_cast<NavigationMainWindowQt *>(this);
    if (auto *bar = qobject_cast<NavigationBar *>(self->layout()->menuBar()))
        return bar;
    auto *bar = new NavigationBar(self);
    self->layout()->setMenuBar(bar);
    return bar;
}

void NavigationMainWindowQt::setNavigationBar(NavigationBar *bar)
{
    // Goes to the layout directly, because QMainWindow::setMenuWidget() would also hide the
    // previous widget and schedule it for deletion.
    layout()->setMenuBar(bar);
}

VORLIN_END_NAMESPACE
