/*
 * Implements a menu whose rows can be widgets and which the user can resize by a grip at its lower
 * right corner. Adding a gallery decides whether the grip is on; setResizable() then keeps room
 * for it in the bottom margin. A press in the corner starts a drag, each move turns the pointer
 * position into a new menu size and a height change for the galleries, and the release ends it.
 * The resize event gives the hosted widgets their new sizes, and the show event works out how
 * small the menu may become.
 */
#include "popup/OfficePopupMenu.h"
#include "popup/OfficePopupMenu_p.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QWidgetAction>

#include <VorlinBase/CommonStyle.h>

#include "gallery/RibbonGallery.h"
#include "gallery/RibbonGallery_p.h"

VORLIN_BEGIN_NAMESPACE

int OfficePopupMenuPrivate::gripHeight() const
{
    const OfficePopupMenu *q = vln_q_func();
    return q->style()->pixelMetric(QStyle::PixelMetric(CommonStyle::PM_OfficePopupSizeGripHeight), nullptr, q);
}

QRect OfficePopupMenuPrivate::gripStrip() const
{
    const OfficePopupMenu *q = vln_q_func();
    const int g = gripHeight();
    // A QRect built from two points includes both, so the strip is one row taller than the metric:
    // with a height of 200 and a grip of 10 it covers rows 189 to 199.
    return QRect(QPoint(0, q->height() - 1 - g), QPoint(q->width() - 1, q->height() - 1));
}

QRect OfficePopupMenuPrivate::gripCorner() const
{
    const OfficePopupMenu *q = vln_q_func();
    const int g = gripHeight();
    return QRect(QPoint(q->width() - 2 - g, q->height() - 1 - g), QPoint(q->width() - 1, q->height() - 1));
}

void OfficePopupMenuPrivate::setResizable(bool on)
{
    VORLIN_Q(OfficePopupMenu);
    resizable = on;
    q->setContentsMargins(1, 1, 1, on ? gripHeight() + 2 : 1);
}

void OfficePopupMenuPrivate::setChildrenTransparent(bool on)
{
    // While a drag runs the children let mouse events through, so that the menu gets them and not
    // a gallery under the pointer. Separate windows and children hidden on purpose are left alone.
    VORLIN_Q(OfficePopupMenu);
    const QList<QWidget *> children = q->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isWindow() || (child->testAttribute(Qt::WA_WState_ExplicitShowHide) && child->isHidden()))
            continue;
        child->setAttribute(Qt::WA_TransparentForMouseEvents, on);
    }
}

void OfficePopupMenuPrivate::pushCursor()
{
    // Override cursors form a stack for the whole application. The flag allows one push at a time,
    // so repeated moves over the corner still need a single pop.
    if (cursorOverridden)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::SizeFDiagCursor));
    cursorOverridden = true;
}

void OfficePopupMenuPrivate::popCursor()
{
    if (!cursorOverridden)
        return;
    QGuiApplication::restoreOverrideCursor();
    cursorOverridden = false;
}

OfficePopupMenu::OfficePopupMenu(QWidget *parent) : QMenu(parent), vln_d_ptr(new OfficePopupMenuPrivate(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
    setContentsMargins(1, 1, 1, 1);
}

OfficePopupMenu::~OfficePopupMenu()
{
    // A menu destroyed in the middle of a drag gets no hide event: leave the
    // cursor stack as it was found.
    vln_d_func()->popCursor();
    delete vln_d_ptr;
}

OfficePopupMenu *OfficePopupMenu::createPopupMenu(QWidget *parent) { return new OfficePopupMenu(parent); }

QWidgetAction *OfficePopupMenu::addWidget(QWidget *widget)
{
    VORLIN_D(OfficePopupMenu);
    // The menu is the action's parent, and the action in turn owns the widget once it is set as
    // its default widget.
    QWidgetAction *action = new QWidgetAction(this);
    action->setDefaultWidget(widget);
    addAction(action);
    // Galleries decide whether the popup can be resized; other widgets keep it as it is.
    if (const RibbonGallery *gallery = qobject_cast<RibbonGallery *>(widget))
        d->setResizable(gallery->isResizable());
    else
        d->setResizable(d->resizable);
    return action;
}

void OfficePopupMenu::setGripVisible(bool visible) { vln_d_func()->gripVisible = visible; }
bool OfficePopupMenu::isGripVisible() const { return vln_d_func()->gripVisible; }
void OfficePopupMenu::setWidgetBar(QWidget *bar) { vln_d_func()->widgetBar = bar; }

bool OfficePopupMenu::event(QEvent *event)
{
    VORLIN_D(OfficePopupMenu);
    // The minimum height is only lowered here: a minimum of 120 with a hint of 90 becomes 90,
    // while a hint of 150 changes nothing.
    if (event->type() == QEvent::ChildAdded && d->resizable) {
        const QSize hint = sizeHint();
        if (hint.width() >= 0 && hint.height() >= 0 && hint.height() < minimumHeight())
            setMinimumHeight(hint.height());
    }
    const bool result = QMenu::event(event);
    if (event->type() == QEvent::Resize) {
        const QList<QAction *> list = actions();
        for (QAction *action : list) {
            QWidgetAction *widgetAction = qobject_cast<QWidgetAction *>(action);
            if (widgetAction == nullptr || widgetAction->defaultWidget() == nullptr)
                continue;
            QWidget *widget = widgetAction->defaultWidget();
            // A gallery the grip has sized keeps the height the drag gave it.
            RibbonGallery *gallery = qobject_cast<RibbonGallery *>(widget);
            const int dragged = gallery && gallery->isResizable() ? RibbonGalleryPrivate::get(gallery)->draggedHeight : -1;
            // As wide as the menu less three pixels, but never past the menu's right frame: a style
            // with a wider left inset (the item margins of a design style) would push it over.
            const int room = width() - 3 - qMax(0, 2 * widget->x() - 4);
            // With a menu 200 wide, a widget at x 2 gets 197 pixels and one at x 5 gets 191.
            widget->resize(room, dragged >= 0 ? dragged : actionGeometry(action).height());
        }
    }
    return result;
}

void OfficePopupMenu::mousePressEvent(QMouseEvent *event)
{
    VORLIN_D(OfficePopupMenu);
    if (d->resizable && event->buttons() == Qt::LeftButton) {
        const QPoint pos = event->position().toPoint();
        if (d->gripCorner().contains(pos)) {
            d->setChildrenTransparent(true);
            d->resizing = true;
            d->heightDelta = 0;
            return;
        }
        // The rest of the strip belongs to no row: the press is swallowed before QMenu can act on
        // it.
        if (d->gripStrip().contains(pos))
            return;
    }
    QMenu::mousePressEvent(event);
}

void OfficePopupMenu::mouseReleaseEvent(QMouseEvent *event)
{
    VORLIN_D(OfficePopupMenu);
    d->resizing = false;
    d->heightDelta = 0;
    d->setChildrenTransparent(false);
    QMenu::mouseReleaseEvent(event);
}

void OfficePopupMenu::mouseMoveEvent(QMouseEvent *event)
{
    VORLIN_D(OfficePopupMenu);
    if (!d->resizable) {
        if (!d->resizing)
            QMenu::mouseMoveEvent(event);
        return;
    }
    if (!d->resizing) {
        if (d->gripCorner().contains(event->position().toPoint()))
            d->pushCursor();
        else
            d->popCursor();
        QMenu::mouseMoveEvent(event);
        return;
    }
    d->pushCursor();
    const QPoint global = event->globalPosition().toPoint();
    const int gx = global.x();
    int gy = global.y();
    const QRect g = geometry();
    const int x = g.x();
    const int y = g.y();
    // Both ends count, hence the added 1: a menu at x 100 with the pointer at 299 becomes 200
    // wide.
    const int newWidth = gx - x > minimumWidth() ? gx - x + 1 : minimumWidth();
    int newHeight;
    if (gy - y > minimumHeight()) {
        newHeight = gy - y + 1;
    } else {
        newHeight = minimumHeight();
        // The pointer is treated as if it had stopped at the minimum, so the galleries shrink no
        // further than the menu does.
        gy = y + minimumHeight() - 1;
    }
    // Positive when the menu shrinks. It is measured from the present geometry, so each move adds
    // only its own part: top 50, height 200 and the pointer at 269 give 249 - 269 = -20, and a
    // gallery of 100 grows to 120 while the menu becomes 220 high.
    d->heightDelta = (y + g.height() - 1) - gy;
    // The galleries take the height change; the menu's row layout then follows their size hints.
    const QList<RibbonGallery *> galleries = findChildren<RibbonGallery *>();
    for (RibbonGallery *gallery : galleries) {
        if (!gallery->isResizable())
            continue;
        const int height = qMax(0, gallery->height() - d->heightDelta);
        RibbonGalleryPrivate::get(gallery)->draggedHeight = height;
        gallery->resize(gallery->width(), height);
        gallery->updateLayout();
    }
    // Comes after the galleries: the resize event reads draggedHeight, which must already hold the
    // new value.
    resize(newWidth, newHeight);
    d->lastWidth = newWidth;
}

void OfficePopupMenu::paintEvent(QPaintEvent *event)
{
    VORLIN_D(OfficePopupMenu);
    QMenu::paintEvent(event);
    if (windowOpacity() == 0.0)
        setWindowOpacity(0.99);
    if (!d->resizable)
        return;
    QPainter painter(this);
    QStyleOptionSizeGrip option;
    option.initFrom(this);
    const int g = d->gripHeight();
    option.rect = QRect(QPoint(1, height() - 2 - g), QPoint(width() - 2, height() - 2));
    style()->drawControl(QStyle::ControlElement(CommonStyle::CE_OfficePopupSizeGrip), &option, &painter, this);
}

void OfficePopupMenu::moveEvent(QMoveEvent *event)
{
    VORLIN_D(OfficePopupMenu);
    if (d->resizing)
        setCursor(Qt::SizeFDiagCursor);
    QMenu::moveEvent(event);
}

void OfficePopupMenu::showEvent(QShowEvent *event)
{
    VORLIN_D(OfficePopupMenu);
    QMenu::showEvent(event);
    d->heightDelta = 0;
    if (d->widgetBar == nullptr)
        return;
    if (d->resizable) {
        d->minimumWidthCache = d->widgetBar->width() + 4;
        // The least height is the grip plus every row at its smallest. A widget without a minimum
        // hint reports -1 and counts with its size hint instead: a grip of 10, a gallery of 60 and
        // a plain row of 22 give 92.
        int height = d->gripHeight();
        const QList<QAction *> list = actions();
        for (QAction *action : list) {
            QWidgetAction *widgetAction = qobject_cast<QWidgetAction *>(action);
            if (widgetAction != nullptr && widgetAction->defaultWidget() != nullptr) {
                QWidget *w = widgetAction->defaultWidget();
                const int h = w->minimumSizeHint().height();
                height += h == -1 ? w->sizeHint().height() : h;
            } else {
                height += actionGeometry(action).height();
            }
        }
        d->minimumHeightCache = height;
    }
    setMinimumHeight(d->minimumHeightCache == -1 ? 0 : d->minimumHeightCache);
    setMinimumWidth(d->minimumWidthCache == -1 ? 0 : d->minimumWidthCache);
}

void OfficePopupMenu::hideEvent(QHideEvent *event)
{
    // The override is application wide and would stay after the menu has gone.
    vln_d_func()->popCursor();
    QMenu::hideEvent(event);
}

VORLIN_END_NAMESPACE
