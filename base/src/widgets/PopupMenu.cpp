/*
 * Scrolls the items of a QMenu through a bar of its own. QMenu still computes the item rectangles
 * and handles mouse and keys, while a view inside the bar paints the items and passes mouse events
 * back. The scroll position reaches QMenu as content margins: the bar's updateLayout works out
 * viewOffset, then updateActionRects turns it into margins and has QMenu lay out again. Painting
 * and hit tests use the rectangles shifted that way, so a new offset counts once updateActionRects
 * has run.
 */
#include "widgets/PopupMenu.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPointingDevice>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionMenuItem>
#include <QtWidgets/QWidgetAction>
#include <QtWidgets/private/qmenu_p.h>
#include <QtWidgets/private/qwidget_p.h>

#include "dpi/DPIHelper.h"
#include "style/CommonStyle_p.h"
#include "style/StyleOption.h"
#include "widgets/PopupMenu_p.h"

VORLIN_BEGIN_NAMESPACE

// The tool tip QAction makes up from its text when none was set.
static QString actionTextAsToolTip(QString text)
{
    text.remove(QStringLiteral("..."));
    // After a removal the loop steps past the character that slid into place, so a doubled
    // ampersand leaves one: "Save && E&xit..." becomes "Save & Exit". The result must match
    // QAction's default, or paintEvent would show that default as a tool tip.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&'))
            text.remove(i, 1);
    }
    return text.trimmed();
}

namespace {
const char *const ignorePaintProperty = "PopupMenuIgnorePaint";
const char *const splitProperty = "SplitActionPopup_";

// The widgets a widget action made for its containers.
struct WidgetActionAccess : QWidgetAction
{
    using QWidgetAction::createdWidgets;
};

// The method is protected in QWidgetAction. The using declaration gives access to its name, yet
// the pointer taken through it is still a QWidgetAction member, so it works on an action that is
// no WidgetActionAccess.
QList<QWidget *> createdWidgets(QWidgetAction *action)
{
    const auto get = &WidgetActionAccess::createdWidgets;
    return (action->*get)();
}
} // namespace

// PopupMenuView

PopupMenuView::PopupMenuView(QWidget *parent, PopupMenu *menu) : QWidget(parent), menu(menu)
{
    setAttribute(Qt::WA_MouseTracking);
}

void PopupMenuView::paintEvent(QPaintEvent *event)
{
    PopupMenuPrivate *d = PopupMenuPrivate::get(menu);
    PopupMenuBar *bar = d->bar();
    QPainter painter(this);
    // The view is as long as its items together, so painting is cut to the bar's rectangle, less
    // the scroll buttons on show.
    QRegion clip(QRect(mapFrom(menu, bar->pos()), bar->size()));
    for (QWidget *button : {static_cast<QWidget *>(bar->prevButton()), static_cast<QWidget *>(bar->nextButton())}) {
        if (!button->isHidden())
            clip -= QRect(mapFrom(bar, button->pos()), button->size());
    }
    painter.setClipRegion(clip);
    const bool multiColumn = menu->isMultiColumn();
    const QPoint cursor = mapFromGlobal(vln_cursor(this));
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->property(ignorePaintProperty).toBool())
            continue;
        QRect rect = menu->actionGeometry(action);
        if (rect.isEmpty())
            continue;
        // The rectangle holds the final offset while the view may still be moving there. mapFrom
        // takes off the view's present position; the translation puts it back and removes
        // viewOffset, so an item keeps one place in the view. With the bar at 0, viewOffset -60
        // and the view at -20, an item at 40 maps to 60, then gains -20 + 60 and lands at 100.
        rect.moveTopLeft(mapFrom(menu, rect.topLeft()));
        if (multiColumn)
            rect.translate(x() - bar->viewOffset, 0);
        else
            rect.translate(0, y() - bar->viewOffset);
        if (!rect.intersects(event->rect()))
            continue;
        StyleOptionMenuScrollItem option;
        menu->initStyleOption(&option, action);
        option.rect = rect;
        // QAction answers its text when no tool tip was set; only a tool tip of its own describes the item.
        const QString tip = action->toolTip();
        option.toolTip = tip == actionTextAsToolTip(action->text()) ? QString() : tip;
        if (action->property(splitProperty).toBool()) {
            // The property name in front of the text marks the item for the style. The check type
            // is replaced while the cursor is left of the last 20 pixels: in an item 200 wide from
            // x 0, up to x 179.
            option.text = QLatin1String(splitProperty) + option.text;
            if (rect.adjusted(0, 0, -20, 0).contains(cursor))
                option.checkType = QStyleOptionMenuItem::CheckType(1);
        }
        // A glyph icon without a colour of its own follows the pen when painted, but turns black
        // when the style asks it for a pixmap: on the highlight it takes the highlighted text colour.
        QPixmap highlighted;
        if ((option.state & QStyle::State_Selected) && (option.state & QStyle::State_Enabled) && !option.icon.isNull()
                && option.icon.availableSizes().isEmpty()) {
            const int side = menu->style()->pixelMetric(QStyle::PM_SmallIconSize, &option, menu);
            const qreal ratio = devicePixelRatioF();
            highlighted = QPixmap(QSize(side, side) * ratio);
            highlighted.setDevicePixelRatio(ratio);
            highlighted.fill(Qt::transparent);
            QPainter iconPainter(&highlighted);
            iconPainter.setPen(option.palette.color(QPalette::HighlightedText));
            option.icon.paint(&iconPainter, QRect(0, 0, side, side), Qt::AlignCenter, QIcon::Active,
                    action->isChecked() ? QIcon::On : QIcon::Off);
            iconPainter.end();
            option.icon = QIcon(highlighted);
        }
        menu->paintMenuItem(&painter, &option);
    }
}

// The menu's handlers get a copy of the event in menu coordinates, matching the rectangles
// updateActionRects set. The accepted flag is carried back, so Qt treats the original as the menu
// answered it.
void PopupMenuView::forward(QMouseEvent *event)
{
    const QPointF pos = mapTo(menu, event->position());
    QMouseEvent mapped(event->type(), pos, event->globalPosition(), event->button(), event->buttons(),
            event->modifiers(), QPointingDevice::primaryPointingDevice());
    // Scrolled columns sit beyond the menu's contents rectangle; widen its geometry
    // for the time of the hit test (the menu does not move on screen).
    QRect &geometry = QWidgetPrivate::get(menu)->data.crect;
    const QRect saved = geometry;
    if (menu->isMultiColumn())
        geometry.setRight(geometry.right() - PopupMenuPrivate::get(menu)->bar()->viewOffset);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        menu->mousePressEvent(&mapped);
        break;
    case QEvent::MouseButtonRelease:
        menu->mouseReleaseEvent(&mapped);
        break;
    default:
        menu->mouseMoveEvent(&mapped);
        break;
    }
    geometry = saved;
    event->setAccepted(mapped.isAccepted());
}

void PopupMenuView::mousePressEvent(QMouseEvent *event)
{
    forward(event);
}

void PopupMenuView::mouseReleaseEvent(QMouseEvent *event)
{
    forward(event);
}

void PopupMenuView::mouseMoveEvent(QMouseEvent *event)
{
    forward(event);
    // The split test in paintEvent depends on the cursor's place within an item, which changes
    // even while the active action stays the same.
    update();
}

void PopupMenuView::enterEvent(QEnterEvent *event)
{
    menu->enterEvent(event);
}

void PopupMenuView::leaveEvent(QEvent *event)
{
    menu->leaveEvent(event);
}

// PopupMenuBar

PopupMenuBar::PopupMenuBar(PopupMenu *menu) : AbstractScrollWidgetBar(menu, Qt::Vertical), menu(menu)
{
    setPageIndent(0);
    setItemIndent(0);
    setMargins(QMargins());
    setAmimationSettings(300, QEasingCurve::OutCubic);
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(menu);
}

// Vertically an action is a column, hidden ones included with length 0. Horizontally the columns
// are those updateActionRects last found.
int PopupMenuBar::getColumnCount() const
{
    if (orientation() == Qt::Horizontal)
        return int(PopupMenuPrivate::get(menu)->columnSizes.size());
    return int(menu->actions().size());
}

QSize PopupMenuBar::getColumnSize(int column) const
{
    if (column < 0 || column >= getColumnCount())
        return QSize(-1, -1);
    if (orientation() == Qt::Horizontal)
        return PopupMenuPrivate::get(menu)->columnSizes.at(column);
    return menu->actionGeometry(menu->actions().at(column)).size();
}

int PopupMenuBar::buttonRoom() const
{
    const QSize button = prevButton()->sizeHint();
    return orientation() == Qt::Horizontal ? button.width() : button.height();
}

// The page indent is set before the base adds it twice. For 10 actions of height 20, a limit of 5
// and a button 10 high, the hint is 5 * 20 + 2 * 10 = 120.
QSize PopupMenuBar::sizeHint() const
{
    const bool scrolls = maxViewItemCount() > 0 && getColumnCount() > maxViewItemCount();
    const_cast<PopupMenuBar *>(this)->setPageIndent(scrolls ? buttonRoom() : 0);
    return AbstractScrollWidgetBar::sizeHint();
}

// The indent comes first because page length and view offset depend on it. It follows the actual
// length, not the item limit: 300 of items in a bar of 200 with buttons of 15 leave a page of 170.
// updateActionRects goes last, as it reads the new viewOffset.
void PopupMenuBar::updateLayout()
{
    const int count = getColumnCount();
    const int total = calcColumnsLength(0, count - 1) + itemIndent() * qMax(0, count - 1);
    const int length = orientation() == Qt::Horizontal ? width() : height();
    setPageIndent(total > length ? buttonRoom() : 0);
    AbstractScrollWidgetBar::updateLayout();
    const QPoint offset = getViewOffset();
    viewOffset = orientation() == Qt::Horizontal ? offset.x() : offset.y();
    PopupMenuPrivate::get(menu)->updateActionRects();
}

QWidget *PopupMenuBar::createViewWidget()
{
    return new PopupMenuView(this, menu);
}

void PopupMenuBar::keyPressEvent(QKeyEvent *event)
{
    // Keys belong to the menu, which scrolls through ensureActiveVisible.
    event->ignore();
}

void PopupMenuBar::ensureActiveVisible()
{
    if (QAction *active = menu->activeAction()) {
        const int index = int(menu->actions().indexOf(active));
        if (orientation() == Qt::Horizontal) {
            // In columns, scroll to the menu column that holds the action.
            const QRect rect = menu->actionGeometry(active);
            const QList<QSize> &columns = PopupMenuPrivate::get(menu)->columnSizes;
            // Widths are added up until the action's left edge falls inside a column. With widths
            // 100 and 120 from 0, an action at 100 is not below 100 but is below 220, so column 1
            // is shown.
            int left = menu->actionGeometry(menu->actions().value(0)).left();
            for (int c = 0; c < columns.size(); ++c) {
                if (rect.left() < left + columns.at(c).width()) {
                    ensureVisible(c);
                    break;
                }
                left += columns.at(c).width();
            }
        } else {
            ensureVisible(index);
        }
    }
}

// PopupMenuPrivate

PopupMenuPrivate::PopupMenuPrivate() = default;
PopupMenuPrivate::~PopupMenuPrivate() = default;

QMargins PopupMenuPrivate::styleFrameMargins() const
{
    return CommonStylePrivate::menuFrameMargins(vln_q_func());
}

void PopupMenuPrivate::updateMargins()
{
    margins = styleFrameMargins();
}

void PopupMenuPrivate::styleChanged()
{
    updateMargins();
    vln_q_func()->updateLayout();
}

QMargins PopupMenuPrivate::frameMargins() const
{
    return margins;
}

// Stored without a layout, so updateLayout has to follow. A style change overwrites the value
// through updateMargins.
void PopupMenuPrivate::setFrameMargins(const QMargins &value)
{
    margins = value;
}

// A child created while its parent is on screen stays hidden until shown, hence show().
// updateLayout calls bar() again, which returns at once because barWidget is set by then.
PopupMenuBar *PopupMenuPrivate::bar() const
{
    if (!barWidget) {
        barWidget = new PopupMenuBar(vln_q_ptr);
        barWidget->viewWidget();
        if (vln_q_ptr->isVisible()) {
            barWidget->show();
            vln_q_ptr->updateLayout();
        }
    }
    return barWidget.data();
}

void PopupMenuPrivate::updateActionRects()
{
    VORLIN_Q(PopupMenu);
    if (!vln_q_ptr)
        return;
    PopupMenuBar *bar = this->bar();
    const QMargins s = styleFrameMargins();
    const QMargins m = margins;
    const int o = bar->viewOffset;
    // QMenu adds the style's frame itself, so just the difference goes in. A margin of 8 against a
    // frame of 5, scrolled by -40, gives a top of 8 - 5 - 40 = -37.
    int left = m.left() - s.left();
    int top = m.top() - s.top();
    int right;
    int bottom;
    const bool multiColumn = bar->orientation() == Qt::Horizontal;
    if (!multiColumn) {
        top += o;
        right = m.right() - s.right();
        bottom = -32767; // one column, however many items
    } else {
        left += o;
        // This balances the offset on the left, so the contents move without changing width: an
        // offset of -100 shifts both edges 100 to the left.
        right = -o;
        bottom = m.bottom() - s.bottom();
    }
    // The menu scrolls through its own bar; QMenu's scroller (made for styles that answer
    // SH_Menu_Scrollable) would keep QMenu from laying out its columns and move items on its own.
    QMenuPrivate *menuPrivate = static_cast<QMenuPrivate *>(QObjectPrivate::get(q));
    if (menuPrivate->scroll) {
        delete menuPrivate->scroll;
        menuPrivate->scroll = nullptr;
    }
    // On this Qt the menu reads its margins when it lays out, so they go first.
    inLayout = true;
    q->setContentsMargins(left, top, right, bottom);
    // The made-up resize event has QMenu recompute its rectangles with the new margins, though the
    // size is unchanged. It also arrives in resizeEvent, where inLayout keeps it from starting
    // another layout.
    QResizeEvent relayout {QSize(), QSize()};
    q->event(&relayout);
    inLayout = false;

    if (multiColumn) {
        columnSizes.clear();
        // Columns are recovered from the new rectangles: a left edge beyond the last one starts a
        // column, otherwise the height is added. Items of 100 by 20 at lefts 0, 0 and 102 with a
        // horizontal margin of 2 give 102 by 40 and 102 by 20.
        int columnLeft = 0;
        const QList<QAction *> actions = q->actions();
        const int hmargin = q->style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, q);
        for (QAction *action : actions) {
            const QRect rect = q->actionGeometry(action);
            if (rect.isEmpty())
                continue;
            if (columnSizes.isEmpty() || rect.left() > columnLeft) {
                columnSizes.append(QSize(rect.width() + hmargin, 0));
                columnLeft = rect.left();
            }
            columnSizes.last().rheight() += rect.height();
        }
    }

    const QList<QAction *> actions = q->actions();
    for (QAction *action : actions) {
        auto *widgetAction = qobject_cast<QWidgetAction *>(action);
        if (!widgetAction)
            continue;
        // A default widget is handed out as it is, others are made per container.
        QList<QWidget *> widgets = createdWidgets(widgetAction);
        if (widgetAction->defaultWidget())
            widgets.prepend(widgetAction->defaultWidget());
        for (QWidget *widget : std::as_const(widgets)) {
            // A widget left in the menu would not move along with the view, so it is handed over
            // once; on later passes its parent is no longer the menu. setParent hides it, hence
            // show(), and the property makes paintEvent skip the action.
            if (widget->parentWidget() != q)
                continue;
            widget->setParent(bar->viewWidget());
            widget->show();
            action->setProperty(ignorePaintProperty, true);
            break;
        }
    }
}

// PopupMenu

PopupMenu::PopupMenu(QWidget *parent) : PopupMenu(*new PopupMenuPrivate, parent) { }

// Takes ownership of d. vln_q_ptr is set before bar(), which creates the bar as a child of that
// menu.
PopupMenu::PopupMenu(PopupMenuPrivate &d, QWidget *parent) : QMenu(parent), vln_d_ptr(&d)
{
    d.vln_q_ptr = this;
    d.bar();
    d.styleChanged();
}

// The private part goes before QWidget deletes the bar and its view, so their destructors must not
// reach for it.
PopupMenu::~PopupMenu()
{
    delete vln_d_ptr;
}

QWidget *PopupMenu::previewWidget() const
{
    return vln_d_func()->previewWidget;
}

void PopupMenu::setPreviewWidget(QWidget *widget)
{
    VORLIN_D(PopupMenu);
    if (d->previewWidget == widget)
        return;
    // Null means no preview; the widget given before is hidden and stays the menu's child.
    if (d->previewWidget)
        d->previewWidget->hide();
    d->previewWidget = widget;
    if (widget) {
        widget->setParent(this);
        widget->setFont(font());
        widget->show();
    }
}

int PopupMenu::maxItemCount() const
{
    return vln_d_func()->bar()->maxViewItemCount();
}

// The limit enters the size hint; a taller menu still shows more items. Zero or less means no
// limit.
void PopupMenu::setMaxItemCount(int count)
{
    vln_d_func()->bar()->setMaxViewItemCount(count);
}

bool PopupMenu::isMultiColumn() const
{
    return vln_d_func()->bar()->orientation() == Qt::Horizontal;
}

void PopupMenu::setMultiColumn(bool multiColumn)
{
    vln_d_func()->bar()->setOrientation(multiColumn ? Qt::Horizontal : Qt::Vertical);
}

QRect PopupMenu::scrollMenuRect() const
{
    return vln_d_func()->bar()->geometry();
}

QWidget *PopupMenu::scrollBar() const
{
    return vln_d_func()->bar();
}

void PopupMenu::updateLayout()
{
    VORLIN_D(PopupMenu);
    const QMargins m = d->margins;
    const int h = height() - m.top() - m.bottom();
    int w = width() - m.left() - m.right();
    if (d->previewWidget)
        w = d->bar()->sizeHint().width();
    const QRect barRect(m.left(), m.top(), w, h);
    // An unchanged geometry sends no resize event, so the bar is laid out directly. A new size
    // reaches its updateLayout through resizeEvent.
    if (d->bar()->geometry() == barRect)
        d->bar()->updateLayout();
    else
        d->bar()->setGeometry(barRect);
    if (d->previewWidget) {
        const QSize hint = d->previewWidget->sizeHint();
        d->previewWidget->setGeometry(m.left() + w, m.top(), hint.width(), qMin(hint.height(), h));
    }
}

void PopupMenu::paintMenuItem(QPainter *painter, QStyleOptionMenuItem *option)
{
    style()->drawControl(QStyle::CE_MenuItem, option, painter, this);
}

QSize PopupMenu::sizeHint() const
{
    const PopupMenuPrivate *d = vln_d_func();
    // The rectangles are refreshed first, since the bar sums its hint from them or, in columns,
    // from columnSizes.
    const_cast<PopupMenuPrivate *>(d)->updateActionRects();
    const QSize bar = d->bar()->sizeHint();
    const QMargins m = d->margins;
    int width = bar.width() + m.left() + m.right();
    if (d->previewWidget)
        width += d->previewWidget->sizeHint().width();
    const QSize contents(width, bar.height() + m.top() + m.bottom());
    QStyleOption option;
    option.initFrom(this);
    QSize size = style()->sizeFromContents(QStyle::CT_Menu, &option, contents, this);
    // In columns a minimum width caps the hint: 500 needed with a minimum of 300 gives 300, and
    // the rest is scrolled to.
    if (isMultiColumn() && minimumWidth() > 0)
        size.setWidth(qMin(size.width(), minimumWidth()));
    return size;
}

bool PopupMenu::event(QEvent *event)
{
    return QMenu::event(event);
}

void PopupMenu::keyPressEvent(QKeyEvent *event)
{
    VORLIN_D(PopupMenu);
    QMenu::keyPressEvent(event);
    // QMenu has moved the active action by now, or closed the menu on the same key, in which case
    // there is nothing to scroll.
    if (isVisible())
        d->bar()->ensureActiveVisible();
}

// Draws the background and panel. QMenu::paintEvent is not called, because it would draw the items
// that the view paints.
void PopupMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionMenuItem option;
    option.initFrom(this);
    option.state = QStyle::State_None;
    option.checkType = QStyleOptionMenuItem::NotCheckable;
    option.rect = rect();
    option.menuRect = rect();
    option.menuItemType = QStyleOptionMenuItem::EmptyArea;
    style()->drawControl(QStyle::CE_MenuEmptyArea, &option, &painter, this);
    option.menuItemType = QStyleOptionMenuItem::Normal;
    style()->drawPrimitive(QStyle::PE_PanelMenu, &option, &painter, this);
}

void PopupMenu::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // updateActionRects sends a resize event itself; a layout from there would lead through the
    // bar back into updateActionRects without end.
    if (!vln_d_func()->inLayout)
        updateLayout();
}

void PopupMenu::changeEvent(QEvent *event)
{
    QMenu::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        vln_d_func()->styleChanged();
}

VORLIN_END_NAMESPACE
