/*
 * Implements a tool bar that turns its actions into layout items and can be dragged between
 * docking sites and a floating window. Adding or removing an action goes through QWidget, whose
 * action events reach actionEvent and change the layout there. Mouse events in event() drive the
 * drag in order: dragStart stores the press point, dragMove docks or floats the bar, and dragEnd
 * clears the state and drops a window that is no longer needed. The layout pointer is null during
 * destruction, so event handlers test it first. The buttons, separators and customize menu used
 * with such bars follow at the end.
 */
#include "toolbars/DockToolBar_p.h"

#include <QtGui/QActionEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOptionToolBar>
#include <QtWidgets/QStylePainter>
#include <QtWidgets/QWidgetAction>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>

#include "toolbars/DockBarManager_p.h"
#include "toolbars/DockBarWindow.h"
#include "toolbars/DockToolBarLayout.h"
#include "titlebar/DockTitleBar.h"

VORLIN_BEGIN_NAMESPACE

namespace {

bool isSite(const QWidget *w)
{
    // Compares the class name with its namespace prefix through the meta-object, so subclasses of
    // the site match too; null gives false.
    return w && w->inherits(VORLIN_NAMESPACE_STR "DockBarSite");
}

} // namespace

// -- private --------------------------------------------------------------------------------------------------

void DockToolBarPrivate::init()
{
    VORLIN_Q(DockToolBar);
    q->setAttribute(Qt::WA_Hover);
    q->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    q->setBackgroundRole(QPalette::Button);
    // The layout must exist before updateStyle runs, which uses it without a test.
    m_layout = new DockToolBarLayout(q);
    m_layout->setSpacing(2);
    updateStyle();
}

void DockToolBarPrivate::updateStyle()
{
    VORLIN_Q(DockToolBar);
    m_layout->invalidate();
    // A size set explicitly survives a style change; otherwise the invalid size makes setIconSize
    // ask the new style for its metric.
    if (!m_explicitIconSize) {
        q->setIconSize(QSize(-1, -1));
        m_explicitIconSize = false;
    }
    m_layout->updateMetrics();
    m_movable = q->style()->styleHint(QStyle::SH_ToolBar_Movable, nullptr, q) != 0;
}

// Tells whether an open popup was opened from this bar, directly or through other menus. For a
// submenu, the search goes from its menu action to the parent menu, and from that menu's action to
// the tool button inside the bar, which ends it with true. Each widget on the way must be visible,
// or that branch yields false.
bool DockToolBarPrivate::popupBelongsToBar(QWidget *popup) const
{
    VORLIN_Q(const DockToolBar);
    if (!popup || !popup->isVisible())
        return false;
    if (q->isAncestorOf(popup))
        return true;
    if (auto *menu = qobject_cast<QMenu *>(popup)) {
        for (QObject *o : menu->menuAction()->associatedObjects()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && (w == q || q->isAncestorOf(w) || popupBelongsToBar(w)))
                return true;
        }
    }
    return false;
}

// Creates the window on first use and then keeps returning it. The result is null when there is no
// manager or it has no managed widget, so callers must test it.
DockBarWindow *DockToolBarPrivate::floatingWindow()
{
    if (!m_floatingWindow) {
        auto *manager = qobject_cast<DockBarManager *>(m_manager.data());
        if (!manager || !manager->managedWidget())
            return nullptr;
        m_floatingWindow = new DockBarWindow(manager);
    }
    return m_floatingWindow;
}

void DockToolBarPrivate::refreshTitle()
{
    VORLIN_Q(DockToolBar);
    auto *manager = qobject_cast<DockBarManager *>(m_manager.data());
    // Activating the managed widget keeps a floating bar from holding the active window.
    if (m_area == DockBarFloat && manager && manager->managedWidget())
        manager->managedWidget()->activateWindow();
    if (m_floatingWindow && m_floatingWindow->titleBar())
        m_floatingWindow->titleBar()->setCaption(q->caption());
}

// Begins a drag from pos in bar coordinates. With moving false, dragMove waits until the pointer
// has travelled the drag distance; with true, the first mouse move already moves the bar. A call
// while the bar is moving is ignored, so the first press point stays in force.
void DockToolBarPrivate::dragStart(const QPoint &pos, bool moving)
{
    VORLIN_Q(DockToolBar);
    if (m_moving)
        return;
    refreshTitle();
    // The grab keeps moves and the release coming to this bar after the pointer has left it.
    q->grabMouse(Qt::SizeAllCursor);
    m_moving = moving;
    m_pressPos = pos;
    if (q->isRightToLeft())
        m_pressPos.setX(q->width() - m_pressPos.x());
}

bool DockToolBarPrivate::dragMove(QMouseEvent *event)
{
    VORLIN_Q(DockToolBar);
    // dragEnd sets this value to mark that no press is active, so ordinary mouse moves go on to
    // the base class.
    if (m_pressPos == QPoint(-100, -100))
        return false;
    if (!m_moving) {
        // With a drag distance of 10, a move of 6 across and 4 down still waits, while 6 and 5
        // starts the drag. Once m_moving is set the distance is not tested again, so going back to
        // the start does not stop the drag.
        if ((event->position().toPoint() - m_pressPos).manhattanLength() <= QApplication::startDragDistance())
            return false;
        m_moving = true;
    }
    DockBarManagerPrivate *md = DockBarManagerPrivate::get(m_manager.data());
    if (!md)
        return false;
    const QPoint global = event->globalPosition().toPoint();
    // Where the bar would lie with the pressed point under the pointer: pointer (500, 300) and
    // press (10, 5) put its corner at (490, 295).
    const QRect target(global - m_pressPos, q->size());
    auto *previous = qobject_cast<DockBarSite *>(m_site.data());
    bool reparented = false;
    // A site under the pointer takes precedence; the bar floats only when siteAt finds none.
    if (DockBarSite *site = md->siteAt(global, previous)) {
        if (m_area == DockBarFloat && m_floatingWindow) {
            reparented = true;
            if (m_floatingWindow->bar() == q) {
                // The window lets go of the bar before the site takes it.
                m_floatingWindow->layout()->removeWidget(q);
                // With the parent cleared here, setBar(nullptr) leaves the parent alone, but still
                // cuts the connections and sets the area to DockBarNone.
                q->setParent(nullptr);
                m_floatingWindow->setBar(nullptr);
            }
        }
        md->dockBarToSite(q, target, site);
        if (site != previous && m_layout)
            m_layout->activate();
        // A change of parent hides a widget, so the bar has to be shown again.
        q->show();
    } else if (DockBarWindow *window = floatingWindow()) {
        // Later moves outside a site find the bar already in the window and only reposition it.
        if (window->bar() != q) {
            window->setBar(q);
            reparented = true;
        }
        window->show();
        window->moveTo(global);
    }
    // Only a visible widget can hold the grab, and the change of parent hid the bar. Grabbing
    // again after it is shown keeps the rest of the drag coming here.
    if (reparented)
        q->grabMouse(Qt::SizeAllCursor);
    return true;
}

// Runs on every left release the bar receives, even when no drag was started, so each step must
// also work on a bar at rest.
void DockToolBarPrivate::dragEnd()
{
    VORLIN_Q(DockToolBar);
    m_pressPos = QPoint(-100, -100);
    m_moving = false;
    if (QWidget::mouseGrabber() == q)
        q->releaseMouse();
    // A floating bar keeps its window. A docked one discards it, and the next drag out of a site
    // creates a new one through floatingWindow().
    if (m_area == DockBarFloat) {
        refreshTitle();
    } else if (m_floatingWindow) {
        DockBarWindow *window = m_floatingWindow;
        // Cleared first, so code reached from the calls below does not find a window that is about
        // to go.
        m_floatingWindow = nullptr;
        // A bar still inside would be deleted with the window as its child.
        if (window->bar() == q)
            window->setBar(nullptr);
        delete window;
    }
}

// -- DockToolBar ----------------------------------------------------------------------------------------------

DockToolBar::DockToolBar(QWidget *parent) : DockBarBase(*new DockToolBarPrivate, parent, {})
{
    vln_d_func()->init();
}

DockToolBar::DockToolBar(const QString &title, QWidget *parent) : DockToolBar(parent)
{
    setCaption(title);
}

DockToolBar::~DockToolBar()
{
    // The layout hands widgets back to their actions while the bar is still whole.
    VORLIN_D(DockToolBar);
    DockToolBarLayout *layout = d->m_layout;
    // Cleared before the delete because removing items can send events back to the bar; event,
    // changeEvent and actionEvent then see null and leave the layout alone.
    d->m_layout = nullptr;
    delete layout;
}

void DockToolBar::clear()
{
    // Works on a copy of the list, since each removal changes the widget's own. The actions are
    // only detached: those created by this bar remain its children and live until it is destroyed.
    const QList<QAction *> list = actions();
    for (QAction *a : list)
        QWidget::removeAction(a);
}

QAction *DockToolBar::addAction(const QString &text)
{
    auto *action = new QAction(text, this);
    // Sends ActionAdded, and actionEvent then puts the action into the layout; nothing is inserted
    // here directly.
    QWidget::addAction(action);
    return action;
}

QAction *DockToolBar::addAction(const QIcon &icon, const QString &text)
{
    auto *action = new QAction(icon, text, this);
    QWidget::addAction(action);
    return action;
}

QAction *DockToolBar::addSeparator()
{
    auto *action = new QAction(this);
    action->setSeparator(true);
    QWidget::addAction(action);
    return action;
}

QAction *DockToolBar::insertSeparator(QAction *before)
{
    auto *action = new QAction(this);
    action->setSeparator(true);
    // A null before appends the separator, as actionEvent then uses the item count as index.
    QWidget::insertAction(before, action);
    return action;
}

QAction *DockToolBar::addWidget(QWidget *widget)
{
    auto *action = new QWidgetAction(this);
    // The action takes ownership of the widget, and the action itself belongs to the bar.
    action->setDefaultWidget(widget);
    QWidget::addAction(action);
    return action;
}

QAction *DockToolBar::insertWidget(QAction *before, QWidget *widget)
{
    auto *action = new QWidgetAction(this);
    action->setDefaultWidget(widget);
    QWidget::insertAction(before, action);
    return action;
}

QRect DockToolBar::actionGeometry(QAction *action) const
{
    QWidget *w = widgetForAction(action);
    return w ? w->geometry() : QRect();
}

QAction *DockToolBar::actionAt(const QPoint &p) const
{
    VORLIN_D(const DockToolBar);
    QWidget *child = d->m_layout ? childAt(p) : nullptr;
    for (int i = 0; child && i < d->m_layout->count(); ++i) {
        auto *item = static_cast<DockToolBarItem *>(d->m_layout->itemAt(i));
        if (item->widget() == child)
            return item->action;
    }
    return nullptr;
}

QWidget *DockToolBar::widgetForAction(QAction *action) const
{
    VORLIN_D(const DockToolBar);
    // Both a missing layout and an unknown action end as -1 and give a null widget, which
    // actionGeometry turns into an empty rectangle.
    const int index = d->m_layout ? d->m_layout->indexOf(action) : -1;
    QLayoutItem *item = index >= 0 ? d->m_layout->itemAt(index) : nullptr;
    return item ? item->widget() : nullptr;
}

QSize DockToolBar::iconSize() const
{
    return vln_d_func()->m_iconSize;
}

void DockToolBar::setIconSize(const QSize &iconSize)
{
    VORLIN_D(DockToolBar);
    QSize size = iconSize;
    // One negative side is enough to select the style's size: (-1, 32) with a metric of 24 becomes
    // 24 by 24, not 24 by 32.
    if (size.width() < 0 || size.height() < 0) {
        const int metric = style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, this);
        size = QSize(metric, metric);
    }
    if (size != d->m_iconSize) {
        d->m_iconSize = size;
        // Drops the old minimum, which could otherwise keep the bar too large for smaller icons.
        setMinimumSize(0, 0);
        emit iconSizeChanged(size);
    }
    // Judged by the argument, not by the size worked out from it, so a size taken from the style
    // is replaced at the next style change. (0, 0) counts as explicit.
    d->m_explicitIconSize = iconSize.width() >= 0 && iconSize.height() >= 0;
    if (d->m_layout)
        d->m_layout->invalidate();
}

Qt::ToolButtonStyle DockToolBar::toolButtonStyle() const
{
    return vln_d_func()->m_buttonStyle;
}

void DockToolBar::setToolButtonStyle(Qt::ToolButtonStyle toolButtonStyle)
{
    VORLIN_D(DockToolBar);
    // Set before the early return, so choosing the style already in use also counts as an explicit
    // choice.
    d->m_explicitButtonStyle = true;
    if (d->m_buttonStyle == toolButtonStyle)
        return;
    d->m_buttonStyle = toolButtonStyle;
    setMinimumSize(0, 0);
    emit toolButtonStyleChanged(toolButtonStyle);
}

DockToolBarLayout *DockToolBar::toolBarLayout() const
{
    return vln_d_func()->m_layout;
}

void DockToolBar::setVisible(bool visible)
{
    VORLIN_D(DockToolBar);
    QWidget::setVisible(visible);
    // While the bar floats, its window follows, so hiding the bar leaves no empty frame behind.
    if (d->m_floatingWindow && d->m_area == DockBarFloat)
        d->m_floatingWindow->setVisible(visible);
}

void DockToolBar::initStyleOption(QStyleOptionToolBar *option) const
{
    VORLIN_D(const DockToolBar);
    if (!option)
        return;
    option->initFrom(this);
    if (orientation() == Qt::Horizontal)
        option->state |= QStyle::State_Horizontal;
    option->lineWidth = style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, this);
    option->toolBarArea = Qt::NoToolBarArea;
    const bool floating = dockBarArea() == DockBarFloat;
    // Movable is reported only for a docked bar in a site whose style allows moving. handleRect
    // and paintEvent use this option, so the handle's place and its drawing agree.
    option->features = !floating && isSite(parentWidget()) && d->m_movable ? QStyleOptionToolBar::Movable
                                                                            : QStyleOptionToolBar::None;
}

QRect DockToolBar::handleRect() const
{
    if (dockBarArea() == DockBarFloat)
        return QRect();
    QStyleOptionToolBar option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_ToolBarHandle, &option, this);
}

bool DockToolBar::event(QEvent *event)
{
    VORLIN_D(DockToolBar);
    if (!d->m_layout)
        return DockBarBase::event(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        // Moving a bar between lines and sites belongs to the bar manager; a bar outside one only takes the press.
        if (me->button() != Qt::LeftButton || !d->m_movable || !isSite(parentWidget()))
            return true;
        // Only the handle starts a drag, and with false, so a plain click does not move the bar. A
        // press elsewhere goes on to the base class.
        if (handleRect().contains(me->position().toPoint())) {
            d->dragStart(me->position().toPoint(), false);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            d->dragEnd();
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (d->dragMove(static_cast<QMouseEvent *>(event)))
            return true;
        break;
    case QEvent::Show:
    case QEvent::Hide:
        // Showing or hiding a bar changes the room the others have, so the managed widget's layout
        // is told to update.
        if (auto *manager = dockBarManager()) {
            if (QWidget *managed = manager->managedWidget(); managed && managed->layout())
                managed->layout()->update();
        }
        break;
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        return true;
    case QEvent::HoverMove: {
        auto *he = static_cast<QHoverEvent *>(event);
        if (handleRect().contains(he->position().toPoint()))
            setCursor(Qt::SizeAllCursor);
        else
            unsetCursor();
        break;
    }
    case QEvent::Leave:
        // An expanded bar collapses when the pointer leaves, unless one of its own popups is open.
        // In that case the timer checks every 500 ms until the popup has gone.
        if (d->m_layout->isExpanded()) {
            if (d->popupBelongsToBar(QApplication::activePopupWidget())) {
                d->m_popupTimer.start(500, Qt::CoarseTimer, this);
            } else {
                d->m_popupTimer.stop();
                d->m_layout->setExpanded(false);
            }
        }
        break;
    case QEvent::Timer:
        if (static_cast<QTimerEvent *>(event)->timerId() == d->m_popupTimer.timerId()
                && !d->popupBelongsToBar(QApplication::activePopupWidget())) {
            d->m_popupTimer.stop();
            // The popup has closed, but the pointer may be back over the bar; it then stays
            // expanded until the next Leave.
            if (!testAttribute(Qt::WA_UnderMouse))
                d->m_layout->setExpanded(false);
        }
        break;
    case QEvent::ParentChange:
        // A site and a floating window are different parents, so the layout's metrics and its use
        // of a popup menu are worked out again.
        d->m_layout->updateMetrics();
        d->m_layout->checkUsePopupMenu();
        break;
    default:
        break;
    }
    return DockBarBase::event(event);
}

void DockToolBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionToolBar option;
    initStyleOption(&option);
    style()->drawControl(QStyle::CE_ToolBar, &option, &p, this);
    const QRect handle = handleRect();
    if (handle.isValid()) {
        // The option is reused for the handle, so its rectangle must be narrowed from the whole
        // bar first.
        option.rect = handle;
        style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &option, &p, this);
    }
}

void DockToolBar::actionEvent(QActionEvent *event)
{
    VORLIN_D(DockToolBar);
    if (!d->m_layout)
        return;
    QAction *action = event->action();
    switch (event->type()) {
    case QEvent::ActionAdded: {
        if (auto *wa = qobject_cast<QWidgetAction *>(action)) {
            // Taking over the parent ties the widget action's lifetime to this bar.
            if (wa->parent() != this)
                wa->setParent(this);
        }
        int index = d->m_layout->count();
        if (event->before())
            index = d->m_layout->indexOf(event->before());
        d->m_layout->insertAction(index, action);
        break;
    }
    case QEvent::ActionRemoved: {
        const int index = d->m_layout->indexOf(action);
        // takeAt hands the item to the caller, which must delete it. An action without an item is
        // passed over.
        if (index != -1)
            delete d->m_layout->takeAt(index);
        break;
    }
    case QEvent::ActionChanged:
        d->m_layout->invalidate();
        break;
    default:
        break;
    }
}

void DockToolBar::changeEvent(QEvent *event)
{
    VORLIN_D(DockToolBar);
    if (!d->m_layout)
        return DockBarBase::changeEvent(event);
    // The style is applied before the base class sees the event, so it already meets the new icon
    // size and metrics.
    if (event->type() == QEvent::StyleChange)
        d->updateStyle();
    else if (event->type() == QEvent::LayoutDirectionChange)
        d->m_layout->invalidate();
    DockBarBase::changeEvent(event);
}

// -- buttons --------------------------------------------------------------------------------------------------

ToolButton::ToolButton(QWidget *parent) : QToolButton(parent) { }

// Adds up icon and text, then lets the style add its margins. With a 24 by 24 icon, text of 40 by
// 16 and a space 4 wide, the text counts as 48 wide. Under the icon this gives 48 by 44, beside it
// 76 by 24.
QSize ToolButton::sizeHint() const
{
    ensurePolished();
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QFontMetrics fm(font());
    int w = 0, h = 0;
    if (toolButtonStyle() != Qt::ToolButtonTextOnly) {
        w = option.iconSize.width();
        h = option.iconSize.height();
    }
    if (toolButtonStyle() != Qt::ToolButtonIconOnly) {
        QSize text = fm.size(Qt::TextShowMnemonic, this->text());
        text.rwidth() += 2 * vln_horizontalAdvanceFont(fm, QLatin1Char(' '));
        if (toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
            w = qMax(w, text.width());
            h += text.height() + 4;
        } else if (toolButtonStyle() == Qt::ToolButtonTextBesideIcon) {
            w += text.width() + 4;
            h = qMax(h, text.height());
        } else {
            // The remaining styles use the text alone and overwrite the icon's size.
            w = text.width();
            h = text.height();
        }
    }
    option.rect.setSize(QSize(w, h));
    if (popupMode() == QToolButton::MenuButtonPopup)
        w += style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, this);
    return style()->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(w, h), this);
}

void ToolButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    p.drawComplexControl(QStyle::CC_ToolButton, option);
}

DockToolBarSeparator::DockToolBarSeparator(DockToolBar *parent) : QWidget(parent)
{
    // Without a bar the separator starts out horizontal.
    m_orientation = parent ? parent->orientation() : Qt::Horizontal;
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

void DockToolBarSeparator::setOrientation(Qt::Orientation orientation)
{
    m_orientation = orientation;
    update();
}

QSize DockToolBarSeparator::sizeHint() const
{
    QStyleOption option;
    option.initFrom(this);
    if (m_orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    const int extent = style()->pixelMetric(QStyle::PM_ToolBarSeparatorExtent, &option, parentWidget());
    // Both sides get the extent, so the hint is square and fits bars of either orientation.
    return QSize(extent, extent);
}

void DockToolBarSeparator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOption option;
    option.initFrom(this);
    if (m_orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &option, &p, parentWidget());
}

DockToolBarExtentButton::DockToolBarExtentButton(QWidget *parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setOrientation(Qt::Horizontal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setCheckable(true);
}

void DockToolBarExtentButton::setOrientation(Qt::Orientation orientation)
{
    QStyleOption option;
    option.initFrom(this);
    // Only the icon depends on the orientation; no value is stored, so a caller must set it again
    // when the bar turns.
    setIcon(style()->standardIcon(orientation == Qt::Horizontal ? QStyle::SP_ToolBarHorizontalExtensionButton
                                                                : QStyle::SP_ToolBarVerticalExtensionButton,
            &option, this));
}

QSize DockToolBarExtentButton::sizeHint() const
{
    const int e = style()->pixelMetric(QStyle::PM_ToolBarExtensionExtent, nullptr, nullptr);
    return QSize(e, e);
}

void DockToolBarExtentButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Without this flag the style draws no menu arrow over the extension icon.
    option.features &= ~QStyleOptionToolButton::HasMenu;
    style()->drawComplexControl(QStyle::CC_ToolButton, &option, &p, this);
}

DockToolBarCustomizeButton::DockToolBarCustomizeButton(QWidget *parent) : QToolButton(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setCheckable(true);
}

QSize DockToolBarCustomizeButton::sizeHint() const
{
    const int e = style()->pixelMetric(QStyle::PM_ToolBarExtensionExtent, nullptr, nullptr);
    return QSize(e, e);
}

void DockToolBarCustomizeButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The element belongs to CommonStyle and not to Qt's enumeration, hence the cast; the active
    // style has to know it.
    style()->drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_ToolCustomizeButton), &option, &p, this);
}

VORLIN_END_NAMESPACE

// -- CustomizeMenu --------------------------------------------------------------------------------------------

void CustomizeMenu::mouseReleaseEvent(QMouseEvent *event)
{
    // Acts only when the release is on the active action; any other release is dropped without
    // reaching QMenu.
    QAction *action = actionAt(event->position().toPoint());
    if (!action || action != activeAction())
        return;
    auto *outer = dynamic_cast<CustomizeMenu *>(parentWidget());
    // QMenu closes menus when an action is triggered. The flag makes closeEvent refuse that for
    // this menu and for the customize menu that directly contains it, so several entries can be
    // switched in a row. Both flags are cleared afterwards, so later closing works as usual.
    if (outer)
        outer->m_keepOpen = true;
    m_keepOpen = true;
    QMenu::mouseReleaseEvent(event);
    m_keepOpen = false;
    if (outer)
        outer->m_keepOpen = false;
}

void CustomizeMenu::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Must come after the base call, which may accept the event; the last word decides whether the
    // menu closes.
    if (m_keepOpen)
        event->ignore();
}
