/*
 * Hosts one bar under a small title bar while it floats outside the docking sites. setBar takes
 * the bar in as a child and gives up the previous one, keeping the area of both in step. During a
 * drag, moveTo positions the window from the press point stored in the tool bar's private data,
 * while a press on the window itself is handed to the bar's dragStart. The fixed-size layout makes
 * the window follow the size of its content.
 */
#include "toolbars/DockBarWindow.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>

#include <VorlinBase/WindowTitleBar.h>

#include "titlebar/DockTitleBar.h"
#include "toolbars/DockBarManager_p.h"
#include "toolbars/DockToolBar_p.h"

VORLIN_BEGIN_NAMESPACE

DockBarWindow::DockBarWindow(DockBarManager *manager)
    : QWidget(manager ? manager->managedWidget() : nullptr), m_manager(manager)
{
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint);
    m_layout = new QVBoxLayout;
    auto *titleBar = new DockTitleBar(this);
    m_titleBar = titleBar;
    // Closing only hides the window, so the bar stays hosted and can be shown again.
    connect(titleBar, &DockTitleBar::closeClicked, this, &QWidget::hide);
    m_closeAction = new QAction(QCoreApplication::translate("QObject", "Close"), this);
    m_closeAction->setProperty("Type_Button", 0);
    titleBar->addAction(m_closeAction);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // Holds the window at the layout's size hint, so it grows and shrinks with the bar and cannot
    // be stretched.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(m_layout);
    m_layout->addWidget(titleBar);
    titleBar->setFocusPolicy(Qt::NoFocus);
    titleBar->setCloseButtonVisible(true);
    WindowTitleBar *frame = WindowTitleBar::get(this);
    frame->setResizible(false);
    frame->setVisible(true);
}

DockBarWindow::~DockBarWindow() = default;

DockBarBase *DockBarWindow::bar() const
{
    return m_bar;
}

DockTitleBar *DockBarWindow::titleBar() const
{
    return m_titleBar;
}

void DockBarWindow::setBar(DockBarBase *bar)
{
    if (m_bar == bar)
        return;
    if (DockBarBase *old = m_bar) {
        disconnect(old, nullptr, this, nullptr);
        old->setDockBarArea(DockBarNone);
        m_layout->removeWidget(old);
        // A bar that has already moved to another parent keeps it; only one still inside this
        // window is detached.
        if (old->parentWidget() == this)
            old->setParent(nullptr);
    }
    m_bar = bar;
    if (!bar)
        return;
    bar->setParent(this);
    setFont(bar->font());
    bar->setDockBarArea(DockBarFloat);
    // The window has nothing to show once the application deletes its bar.
    connect(bar, &QObject::destroyed, this, &QWidget::hide);
    if (m_titleBar)
        m_titleBar->setCaption(bar->windowTitle().isEmpty() ? bar->caption() : bar->windowTitle());
    m_layout->addWidget(bar);
    bar->show();
}

void DockBarWindow::moveTo(const QPoint &pointer)
{
    // Far beyond every screen is as far as anyone can drag.
    const int limit = 1 << 24;
    // Clamping first keeps the subtractions below from overflowing on extreme coordinates.
    const QPoint global(qBound(-limit, pointer.x(), limit), qBound(-limit, pointer.y(), limit));
    DockBarBase *b = m_bar;
    if (!b)
        return;
    auto *d = static_cast<DockToolBarPrivate *>(DockBarBasePrivate::get(b));
    const QPoint pressed = qobject_cast<DockToolBar *>(b) ? d->m_pressPos : QPoint();
    // Example: pointer (500, 300), pressed point (10, 5) and the bar at (0, 20) in the window give
    // (10, 25) here. The client area must then start at (490, 275); a frame offset of (1, 1) makes
    // the call move(489, 274).
    const QPoint inWindow = b->mapTo(this, pressed);
    // move() places the frame; the pressed point is in the client area.
    move(global - inWindow - (geometry().topLeft() - frameGeometry().topLeft()));
    DockBarBasePrivate::get(b)->m_floatRect = geometry();
}

bool DockBarWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        resize(sizeHint());
        break;
    case QEvent::WindowActivate:
        if (auto *tb = qobject_cast<DockToolBar *>(m_bar.data())) {
            auto *d = static_cast<DockToolBarPrivate *>(DockBarBasePrivate::get(tb));
            // Activation in mid-drag is passed back to the managed widget by refreshTitle.
            if (d->m_moving)
                d->refreshTitle();
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void DockBarWindow::mousePressEvent(QMouseEvent *event)
{
    auto *tb = qobject_cast<DockToolBar *>(m_bar.data());
    if (event->button() != Qt::LeftButton || !tb) {
        event->ignore();
        return;
    }
    auto *d = static_cast<DockToolBarPrivate *>(DockBarBasePrivate::get(tb));
    // The point is in bar coordinates, so a press above the bar has a negative y. Passing true
    // starts the move without waiting for the drag distance.
    d->dragStart(tb->mapFrom(this, event->position().toPoint()), true);
}

void DockBarWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().brush(QPalette::Window));
}

void DockBarWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange)
        adjustSize();
    QWidget::changeEvent(event);
}

VORLIN_END_NAMESPACE
