/*
 * Covers a window with a backstage: a column of commands on the left and one page to its right,
 * with scroll bars when they do not fit. The view's action list is the model; an action that
 * carries a widget is a page, the rest are plain commands or separators. Action changes mark the
 * column dirty, and its rows are laid out on the next query or paint. relayout places column, view
 * and page and then sets the scroll bars, whose positions feed back through applyScroll. The
 * parent's resize reaches the view through an event filter.
 */
#include "backstage/RibbonBackstageView.h"
#include "backstage/RibbonBackstageView_p.h"
#include "systemmenu/MenuItemText_p.h"
#include "ribbonbar/RibbonBar.h"
#include "ribbonbar/RibbonBar_p.h"
#include "systemmenu/RibbonSystemButton.h"

#include <QtGui/QActionEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QWidgetAction>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleOption.h>

VORLIN_BEGIN_NAMESPACE

namespace {

// Both corners are inside the rectangle, so (0, 0, 9, 4) is 10 wide and 5 high. The layout code
// below counts on that.
QRect fromCorners(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); }

} // namespace

// RibbonBackstageCloseButton

RibbonBackstageCloseButton::RibbonBackstageCloseButton(QWidget *parent) : QToolButton(parent) { }

// The default action's icon goes before the button's own. Its first available size is scaled for
// the screen; an icon without listed sizes gives 35 x 35 before scaling.
QSize RibbonBackstageCloseButton::sizeHint() const
{
    const QIcon icon = defaultAction() != nullptr ? defaultAction()->icon() : this->icon();
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    return vln_DPIScaled(sizes.isEmpty() ? QSize(35, 35) : sizes.first(), this);
}

void RibbonBackstageCloseButton::mousePressEvent(QMouseEvent *event)
{
    // Presses that arrive while the pointer is not over the button are dropped, so they do not
    // emit pressed and close the view.
    if (testAttribute(Qt::WA_UnderMouse))
        QToolButton::mousePressEvent(event);
}

void RibbonBackstageCloseButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.iconSize = sizeHint();
    style()->drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_RibbonBackstageCloseButton), &option, &painter, this);
}

// RibbonBackstageViewMenu

RibbonBackstageViewMenu::RibbonBackstageViewMenu(RibbonBackstageView *view) : QWidget(view), view(view)
{
    // Without tracking, moves arrive only with a button held and the row under the pointer would
    // not light up.
    setMouseTracking(true);
}

QSize RibbonBackstageViewMenu::sizeHint() const
{
    const_cast<RibbonBackstageViewMenu *>(this)->ensureLayout();
    return QSize(columnWidth, contentHeight);
}

void RibbonBackstageViewMenu::markDirty()
{
    layoutDirty = true;
    update();
}

void RibbonBackstageViewMenu::ensureLayout()
{
    if (layoutDirty)
        layoutRows();
}

// Serves both the measuring in layoutRows and the painting. It copies maxIconWidth as it stands,
// so layoutRows settles that value first. option.rect is left as the whole column; the painter
// narrows it to the row.
void RibbonBackstageViewMenu::initRowOption(QStyleOptionMenuItem *option, QAction *action) const
{
    const RibbonBackstageViewPrivate *vd = RibbonBackstageViewPrivate::get(view);
    option->initFrom(this);
    option->palette = palette();
    option->state = QStyle::State_None;
    if (view->window()->isActiveWindow())
        option->state |= QStyle::State_Active;
    const bool disabled = !view->isEnabled() || !action->isEnabled()
            || (action->menu() != nullptr && !action->menu()->isEnabled());
    if (disabled) {
        option->palette.setCurrentColorGroup(QPalette::Disabled);
    } else {
        option->state |= QStyle::State_Enabled;
        option->palette.setCurrentColorGroup(view->window()->isActiveWindow() ? QPalette::Active : QPalette::Inactive);
    }
    option->font = action->font().resolve(font());
    option->fontMetrics = QFontMetrics(option->font);
    const RibbonBackstageViewPrivate::CommandKind kind = RibbonBackstageViewPrivate::kindOf(action);
    // The hovered row is drawn selected; a separator never is, though actionAt can return one.
    if (action == vd->currentAction && kind != RibbonBackstageViewPrivate::SeparatorCommand) {
        option->state |= QStyle::State_Selected;
        if (pressed)
            option->state |= QStyle::State_Sunken;
    }
    if (kind == RibbonBackstageViewPrivate::PageCommand) {
        option->menuItemType = QStyleOptionMenuItem::SubMenu;
        if (RibbonBackstageViewPrivate::pageOf(action) == vd->activePage)
            option->state |= QStyle::State_HasFocus;
    } else if (kind == RibbonBackstageViewPrivate::SeparatorCommand) {
        option->menuItemType = QStyleOptionMenuItem::Separator;
    } else {
        option->menuItemType = QStyleOptionMenuItem::Normal;
    }
    if (action->isIconVisibleInMenu())
        option->icon = action->icon();
    option->text = vln_menuItemText(action);
    option->maxIconWidth = maxIconWidth;
    option->menuRect = rect();
}

void RibbonBackstageViewMenu::layoutRows()
{
    // Cleared before the work, because setActivePage further down can come back here through
    // updateRow and ensureLayout; with the flag still set that would start pass after pass.
    layoutDirty = false;
    const QList<QAction *> actions = view->actions();
    // One rectangle per action, at the action's index. Hidden actions keep a null one, which no
    // point hits and the painting skips.
    rowRects.fill(QRect(), actions.size());
    contentHeight = 0;
    maxIconWidth = 0;

    const int s = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const QFontMetrics fm = fontMetrics();
    const int pageRowHeight = qMax(fm.height() + 10, 37);
    for (QAction *action : actions) {
        if (action->isVisible() && !action->isSeparator() && !action->icon().isNull()) {
            maxIconWidth = s + 4;
            break;
        }
    }
    int rh = 26;
    QStyleOptionMenuItem option;
    for (QAction *action : actions) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        initRowOption(&option, action);
        const bool hasIcon = !action->icon().isNull();
        // With tw = 100 and an icon column of 20, a row with its own icon asks for 100 + 58 + 20 =
        // 178 and one without for 148. The widest request sets the column, which starts from its
        // present width.
        const int tw = option.fontMetrics.boundingRect(action->text()).width() - 1;
        const int rowWidth = tw + (hasIcon ? 58 : 28);
        columnWidth = qMax(columnWidth, rowWidth + maxIconWidth);
        rh = qMax(rh, fm.height() + 2 * fm.descent());
        rh = qMax(rh, option.fontMetrics.height() + 2 * option.fontMetrics.descent());
        if (hasIcon)
            rh = qMax(rh, s);
    }
    const int spacing = style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, nullptr);
    // Rows start below the close button if there is one. The scroll offset is subtracted here and
    // added back to contentHeight at the end: rows ending at 600 with an offset of 200 leave y at
    // 400 and the height still 600.
    int y = closeButton != nullptr ? spacing + closeButton->geometry().bottom() : spacing / 2;
    y -= scrollOffset;
    for (int i = 0; i < actions.size(); ++i) {
        QAction *action = actions.at(i);
        if (!action->isVisible())
            continue;
        switch (RibbonBackstageViewPrivate::kindOf(action)) {
        case RibbonBackstageViewPrivate::PageCommand:
            // The rectangle includes its bottom line, so y = 10 and a height of 37 cover 10 to 47;
            // the next row starts at 49, which leaves one free line.
            rowRects[i] = fromCorners(0, y, columnWidth, y + pageRowHeight);
            y += pageRowHeight + 2;
            break;
        case RibbonBackstageViewPrivate::SeparatorCommand:
            // With rh = 26 and y = 100 this covers 100 to 123, and the next row starts at 123 too.
            // On that shared line actionAt finds the separator first.
            rowRects[i] = fromCorners(-6, y, columnWidth - 12, y + rh - 3);
            y = y + rh - 3;
            break;
        case RibbonBackstageViewPrivate::PlainCommand:
            rowRects[i] = fromCorners(6, y, columnWidth - 6, y + rh);
            y += rh + 2;
            break;
        }
    }
    // With no page chosen yet, the first enabled one is shown, or else the first one.
    // setActivePage stores the page before it lays out again, so the nested pass does not enter
    // this branch. It refuses a page whose command is hidden, which is why the result is tested
    // before the second try.
    if (view->activePage() == nullptr) {
        QWidget *first = nullptr;
        QWidget *firstEnabled = nullptr;
        for (QAction *action : actions) {
            QWidget *page = RibbonBackstageViewPrivate::pageOf(action);
            if (page == nullptr)
                continue;
            if (first == nullptr)
                first = page;
            if (firstEnabled == nullptr && action->isEnabled())
                firstEnabled = page;
        }
        if (firstEnabled != nullptr)
            view->setActivePage(firstEnabled);
        if (view->activePage() == nullptr && first != nullptr)
            view->setActivePage(first);
    }
    contentHeight = y + scrollOffset;
}

QRect RibbonBackstageViewMenu::rowRect(const QAction *action)
{
    ensureLayout();
    const int index = int(view->actions().indexOf(const_cast<QAction *>(action)));
    return index < 0 ? QRect() : rowRects.value(index);
}

QAction *RibbonBackstageViewMenu::actionAt(const QPoint &pos)
{
    ensureLayout();
    const QList<QAction *> actions = view->actions();
    for (int i = 0; i < rowRects.size() && i < actions.size(); ++i) {
        if (rowRects.at(i).contains(pos))
            return actions.at(i);
    }
    return nullptr;
}

void RibbonBackstageViewMenu::updateRow(const QAction *action)
{
    if (action != nullptr)
        update(rowRect(action));
}

void RibbonBackstageViewMenu::updateCloseButton()
{
    // The button exists only while the style hides the ribbon tabs, and is created or deleted when
    // that answer changes.
    const bool hideTabs = RibbonBackstageViewPrivate::get(view)->hidesTabs();
    if (!hideTabs && closeButton != nullptr) {
        delete closeButton;
        closeButton = nullptr;
    } else if (hideTabs && closeButton == nullptr) {
        closeButton = new RibbonBackstageCloseButton(this);
        QAction *action = new QAction(this);
        action->setIcon(QIcon(QStringLiteral(":/res/ribbonbackstageback_icon.png")));
        closeButton->setDefaultAction(action);
        const QSize size = closeButton->sizeHint();
        // At 35 x 35 the button lies at (17, 35) and its bottom line is 69, from which layoutRows
        // starts the rows.
        closeButton->setGeometry(size.width() / 2, size.height(), size.width(), size.height());
        closeButton->show();
        QObject::connect(closeButton, SIGNAL(pressed()), view, SLOT(close()));
    }
    markDirty();
}

void RibbonBackstageViewMenu::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    QAction *action = actionAt(event->position().toPoint());
    if (action == nullptr || !action->isEnabled())
        return;
    if (QWidget *page = RibbonBackstageViewPrivate::pageOf(action))
        view->setActivePage(page);
}

void RibbonBackstageViewMenu::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    RibbonBackstageViewPrivate *vd = RibbonBackstageViewPrivate::get(view);
    QAction *action = actionAt(event->position().toPoint());
    // The release must fall on the row last hovered, still enabled, and on a plain command: pages
    // were handled on the press and separators do nothing.
    if (action == nullptr || !action->isEnabled() || action != vd->currentAction
            || RibbonBackstageViewPrivate::kindOf(action) != RibbonBackstageViewPrivate::PlainCommand)
        return;
    // Closing comes first, so that the command runs with the backstage already out of the way
    // unless closing is prevented.
    if (!vd->closePrevented)
        view->close();
    action->activate(QAction::Trigger);
}

void RibbonBackstageViewMenu::mouseMoveEvent(QMouseEvent *event)
{
    RibbonBackstageViewPrivate::get(view)->setCurrentAction(actionAt(event->position().toPoint()));
    setFocus(Qt::OtherFocusReason);
}

void RibbonBackstageViewMenu::keyPressEvent(QKeyEvent *event) { QWidget::keyPressEvent(event); }

void RibbonBackstageViewMenu::leaveEvent(QEvent *event)
{
    Q_UNUSED(event);
    RibbonBackstageViewPrivate::get(view)->setCurrentAction(nullptr);
}

void RibbonBackstageViewMenu::paintEvent(QPaintEvent *event)
{
    ensureLayout();
    QPainter painter(this);
    RibbonBackstageStyleOption frame;
    if (closeButton != nullptr) {
        frame.initFrom(this);
        frame.rect.adjust(0, 0, -1, -1);
    } else {
        frame.initFrom(view);
    }
    frame.menuWidth = columnWidth;
    style()->drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_RibbonBackstageFrame), &frame, &painter, view);

    const QList<QAction *> actions = view->actions();
    QStyleOptionMenuItem option;
    for (int i = 0; i < rowRects.size() && i < actions.size(); ++i) {
        const QRect &r = rowRects.at(i);
        if (r.isNull() || !r.intersects(event->rect()))
            continue;
        initRowOption(&option, actions.at(i));
        // initRowOption left the whole column here and the menu form of the text; the row needs
        // its own rectangle and the action's text as set.
        option.rect = r;
        option.text = actions.at(i)->text();
        style()->drawControl(QStyle::ControlElement(CommonStyle::CE_RibbonBackstageMenuItem), &option, &painter, view);
    }
}

void RibbonBackstageViewMenu::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (closeButton != nullptr)
        closeButton->show();
}

void RibbonBackstageViewMenu::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (closeButton != nullptr)
        closeButton->hide();
}

// RibbonBackstageViewPrivate

RibbonBackstageViewPrivate::CommandKind RibbonBackstageViewPrivate::kindOf(const QAction *action)
{
    // Tested first: a widget action with a default widget is a page whatever its separator flag;
    // one without falls through to the other kinds.
    if (pageOf(action) != nullptr)
        return PageCommand;
    return action->isSeparator() ? SeparatorCommand : PlainCommand;
}

QWidget *RibbonBackstageViewPrivate::pageOf(const QAction *action)
{
    const QWidgetAction *widgetAction = qobject_cast<const QWidgetAction *>(action);
    return widgetAction != nullptr ? widgetAction->defaultWidget() : nullptr;
}

void RibbonBackstageViewPrivate::init()
{
    VORLIN_Q(RibbonBackstageView);
    q->setAttribute(Qt::WA_NoMousePropagation);
    // The view covers the window while open: saying so keeps Qt from painting the
    // ribbon, the central widget and the status bar beneath it.
    q->setAttribute(Qt::WA_OpaquePaintEvent);
    if (q->parentWidget() != nullptr)
        q->parentWidget()->installEventFilter(q);
    menu = new RibbonBackstageViewMenu(q);
    menu->setAttribute(Qt::WA_NoMousePropagation);
    verticalBar = new QScrollBar(Qt::Vertical, q);
    verticalBar->setGeometry(QRect());
    horizontalBar = new QScrollBar(Qt::Horizontal, q);
    horizontalBar->setGeometry(QRect());
    connect(verticalBar, SIGNAL(actionTriggered(int)), this, SLOT(scrollVertTriggered(int)));
    connect(horizontalBar, SIGNAL(actionTriggered(int)), this, SLOT(scrollHorzTriggered(int)));
    // An explicit hide, so that showing the parent window does not open the backstage with it.
    q->setVisible(false);
}

bool RibbonBackstageViewPrivate::hidesTabs() const
{
    return vln_q_func()->style()->styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonBackstageHideTabs), nullptr, nullptr);
}

RibbonBar *RibbonBackstageViewPrivate::owningBar() const
{
    // Finds the bar only if the parent is a main window, its menu widget is a RibbonBar and that
    // bar's system button holds this very view. In any other setting the result is null and the
    // bar's height counts as 0.
    const QMainWindow *window = qobject_cast<const QMainWindow *>(vln_q_func()->parentWidget());
    RibbonBar *bar = window != nullptr ? qobject_cast<RibbonBar *>(window->menuWidget()) : nullptr;
    if (bar == nullptr)
        return nullptr;
    RibbonSystemButton *button = bar->systemButton();
    return button != nullptr && button->backstage() == vln_q_func() ? bar : nullptr;
}

int RibbonBackstageViewPrivate::barTabAreaHeight() const
{
    RibbonBar *bar = owningBar();
    return bar != nullptr && bar->isVisible() ? bar->vln_d_func()->tabBarAreaHeight() : 0;
}

// Where the bar's tab row ends, in the view's parent: below it the view leaves the tabs in sight. The row sits
// under the title strip when the bar draws one (contextual tab titles, a title bar drawn in the bar), whose
// height follows the frame metric and so differs with the pixel ratio; the tab row's height alone would
// let the view cover the tabs, wholly or in part.
int RibbonBackstageViewPrivate::barTabRowBottom() const
{
    RibbonBar *bar = owningBar();
    if (bar == nullptr || !bar->isVisible())
        return 0;
    const QRect row = bar->vln_d_func()->m_rcTabBar;
    QWidget *parent = vln_q_func()->parentWidget();
    // mapTo needs the parent to be an ancestor of the bar; without that, or while the tab row is
    // not valid, the plain height stands in.
    if (!row.isValid() || parent == nullptr || !parent->isAncestorOf(bar))
        return barTabAreaHeight();
    // bottom() is the last line inside the row: a row from 30 to 54 ends at 55.
    return bar->mapTo(parent, QPoint(0, row.bottom() + 1)).y();
}

void RibbonBackstageViewPrivate::setBarBackstageActive(bool active)
{
    if (RibbonBar *bar = owningBar())
        bar->vln_d_func()->setBackstageActive(active);
}

void RibbonBackstageViewPrivate::relayout()
{
    // The order matters: the page takes its place from the column's width, and the scroll bars
    // work from the sizes found on the way.
    menu->markDirty();
    updateViewGeometry();
    updateScrollBars();
}

void RibbonBackstageViewPrivate::updateViewGeometry()
{
    VORLIN_Q(RibbonBackstageView);
    menu->updateCloseButton();
    menu->ensureLayout();
    QWidget *parent = q->parentWidget();
    QRect r = parent != nullptr ? QRect(0, 0, parent->width(), parent->height()) : q->rect();
    // One pixel wider than columnWidth, because the page rows include the pixel at that position.
    // The height is the parent's, taken before the tab offset is cut off below.
    menu->setGeometry(-horizontalPosition, 0, menu->columnWidth + 1, r.height());
    menu->raise();
    if (menu->closeButton != nullptr)
        menu->closeButton->raise();
    const int offset = hidesTabs() ? 0 : barTabRowBottom();
    // setTop keeps the bottom edge: in a parent 800 high an offset of 55 leaves a view 745 high,
    // and the tabs stay in sight above it.
    r.setTop(r.top() + offset);
    r.setLeft(r.left() - horizontalPosition);
    if (parent != nullptr)
        q->setGeometry(r);
    layoutPage();
    contentHeight = qMax(contentHeight, menu->contentHeight);
}

void RibbonBackstageViewPrivate::layoutPage()
{
    VORLIN_Q(RibbonBackstageView);
    QWidget *page = activePage;
    if (page == nullptr)
        return;
    contentHeight = 0;
    const QSize m = page->minimumSize();
    const int top = (hidesTabs() ? barTabAreaHeight() : 2) - verticalPosition;
    const int columnWidth = menu->columnWidth;
    // The page fills the rest of the view but does not shrink below its minimum size: with a
    // column of 150 in a view 1000 wide, a minimum width of 400 ends at x = 999 and one of 900 at
    // 1050.
    page->setGeometry(fromCorners(columnWidth, top, qMax(columnWidth + m.width(), q->width() - 1),
            qMax(top + m.height(), q->height() - 1)));
    auto it = pageSizes.find(page);
    if (it == pageSizes.end())
        it = pageSizes.insert(page, QSize(-1, -1));
    activePageSize = it.value();
}

void RibbonBackstageViewPrivate::updateScrollBars()
{
    VORLIN_Q(RibbonBackstageView);
    const int e = q->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, q);
    const int w = q->width();
    const int h = q->height();
    const int cw = menu->columnWidth + activePageSize.width();
    const int vh = qMax(contentHeight, activePageSize.height());
    const int oldVertical = verticalPosition;
    const int oldHorizontal = horizontalPosition;
    // Bar position for w = 1000, h = 700 and e = 17: x from 982 to 998, down to 699, or to 682
    // when the horizontal bar takes the lines from 683.
    if (vh > h) {
        verticalBar->setGeometry(fromCorners(w - 1 - e, 0, w - 2, cw > w ? h - e - 1 : h - 1));
        verticalBar->show();
        verticalBar->raise();
        // With content 1000 high in a view of 700 the position runs from 0 to 300. A view that
        // grew may leave the old position past that, so it is cut back.
        verticalBar->setRange(0, vh - h);
        verticalBar->setPageStep(h);
        verticalPosition = qMin(verticalPosition, vh - h);
    } else {
        verticalBar->hide();
        verticalPosition = 0;
    }
    if (cw > w) {
        // isVisibleTo gives the right answer even while the view itself is hidden; the vertical
        // bar must be settled by now.
        horizontalBar->setGeometry(QRect(0, h - e, verticalBar->isVisibleTo(q) ? w - e : w, e));
        horizontalBar->show();
        horizontalBar->raise();
        horizontalBar->setRange(0, cw - w);
        horizontalBar->setPageStep(w);
        horizontalPosition = qMin(horizontalPosition, cw - w);
    } else {
        horizontalBar->hide();
        horizontalPosition = 0;
    }
    // applyScroll does not come back to this method, so a corrected position causes one more
    // placement and no loop.
    if (oldVertical != verticalPosition || oldHorizontal != horizontalPosition)
        applyScroll();
}

void RibbonBackstageViewPrivate::applyScroll()
{
    // Only the vertical position moves the rows inside the column; the horizontal one moves the
    // column as a whole in updateViewGeometry.
    if (verticalPosition != menu->scrollOffset) {
        menu->scrollOffset = verticalPosition;
        menu->markDirty();
        menu->ensureLayout();
    }
    updateViewGeometry();
    // updateViewGeometry raised the column, so the bars are put back on top.
    verticalBar->raise();
    horizontalBar->raise();
}

void RibbonBackstageViewPrivate::setCurrentAction(QAction *action)
{
    if (action == currentAction)
        return;
    menu->updateRow(currentAction);
    currentAction = action;
    menu->updateRow(currentAction);
}

// One scroll-bar action: a single step moves a whole page; the result stays in 0 .. max.
void RibbonBackstageViewPrivate::scrollTriggered(QScrollBar *bar, int &position, int max, int action)
{
    if (max < 2)
        return;
    const int p = bar->pageStep();
    int pos = position;
    if (action == QAbstractSlider::SliderSingleStepSub)
        pos -= p;
    else if (action == QAbstractSlider::SliderSingleStepAdd)
        pos += p;
    else if (action == QAbstractSlider::SliderMove)
        pos = bar->sliderPosition();
    // With a page step of 700 and a maximum of 300, a step from 0 goes to 700 and is cut to 300.
    pos = qBound(0, pos, max);
    if (pos == position)
        return;
    position = pos;
    applyScroll();
    // Qt emits actionTriggered before it takes over the slider position as the value, so writing
    // it here replaces Qt's own step with ours.
    bar->setSliderPosition(pos);
}

void RibbonBackstageViewPrivate::scrollVertTriggered(int action)
{
    const int max = qMax(activePageSize.height(), contentHeight) - verticalBar->pageStep();
    scrollTriggered(verticalBar, verticalPosition, max, action);
}

void RibbonBackstageViewPrivate::scrollHorzTriggered(int action)
{
    const int max = activePageSize.width() + menu->columnWidth - horizontalBar->pageStep();
    scrollTriggered(horizontalBar, horizontalPosition, max, action);
}

// RibbonBackstageView

RibbonBackstageView::RibbonBackstageView(QWidget *parent)
    : QWidget(parent), vln_d_ptr(new RibbonBackstageViewPrivate(this))
{
    vln_d_func()->init();
}

RibbonBackstageView::~RibbonBackstageView()
{
    if (parentWidget() != nullptr)
        parentWidget()->removeEventFilter(this);
    delete vln_d_ptr;
    // The base class deletes the child pages after this; their destroyed handlers test for null
    // and stop.
    vln_d_ptr = nullptr;
}

QAction *RibbonBackstageView::addAction(const QIcon &icon, const QString &text)
{
    QAction *action = new QAction(icon, text, this);
    QWidget::addAction(action);
    return action;
}

QAction *RibbonBackstageView::addSeparator()
{
    QAction *action = new QAction(this);
    action->setSeparator(true);
    QWidget::addAction(action);
    return action;
}

// The widget must not be null. Its window title becomes the command's text once, at this point,
// and its size hint is recorded for the scroll bars before the action is added.
QWidgetAction *RibbonBackstageView::addPage(QWidget *widget)
{
    VORLIN_D(RibbonBackstageView);
    QWidgetAction *action = new QWidgetAction(this);
    action->setDefaultWidget(widget);
    widget->setFont(font());
    action->setText(widget->windowTitle());
    d->pageSizes.insert(widget, widget->sizeHint());
    QWidget::addAction(action);
    // A page the application deletes takes its command along; when it was the shown one, the next page
    // that can be shown takes its place.
    QPointer<QWidgetAction> command(action);
    QWidget *key = widget; // only a key from here on
    connect(widget, &QObject::destroyed, this, [this, command, key]() {
        // The view's own teardown deletes its pages too; then there is nothing left to tidy.
        if (!vln_d_ptr)
            return;
        VORLIN_D(RibbonBackstageView);
        d->pageSizes.remove(key);
        if (command) {
            // The dying page is still the action's default widget: the action is taken off the column now
            // and deleted later, when the page is gone and nothing is released or deleted twice.
            d->pageWidgets.remove(command.data());
            removeAction(command.data());
            command->deleteLater();
        }
        // The guard still names the page while it is being destroyed.
        if (d->activePage && d->activePage.data() != key)
            return;
        d->activePage = nullptr;
        const QList<QAction *> list = actions();
        for (QAction *other : list) {
            QWidget *page = RibbonBackstageViewPrivate::pageOf(other);
            if (page != nullptr && other->isVisible() && other->isEnabled()) {
                setActivePage(page);
                break;
            }
        }
        d->relayout();
        update();
    });
    return action;
}

QWidget *RibbonBackstageView::activePage() const { return vln_d_func()->activePage; }

void RibbonBackstageView::setActivePage(QWidget *widget)
{
    VORLIN_D(RibbonBackstageView);
    if (widget == nullptr)
        return;
    QAction *command = nullptr;
    const QList<QAction *> list = actions();
    for (QAction *action : list) {
        if (RibbonBackstageViewPrivate::pageOf(action) == widget) {
            command = action;
            break;
        }
    }
    // A page whose command is hidden or not in the view is refused and the shown page stays; a
    // disabled command is no obstacle.
    if (command == nullptr || !command->isVisible())
        return;
    for (QAction *action : list) {
        if (RibbonBackstageViewPrivate::pageOf(action) == d->activePage)
            d->menu->updateRow(action);
    }
    for (QAction *action : list) {
        QWidget *page = RibbonBackstageViewPrivate::pageOf(action);
        if (page != nullptr && page != widget)
            page->hide();
    }
    // Set before relayout, which places the active page; the page is shown only after that, so it
    // appears at its final position.
    d->activePage = widget;
    d->relayout();
    widget->show();
    d->menu->updateRow(command);
}

bool RibbonBackstageView::isClosePrevented() const { return vln_d_func()->closePrevented; }
void RibbonBackstageView::setClosePrevented(bool prevent) { vln_d_func()->closePrevented = prevent; }

QRect RibbonBackstageView::menuGeometry() const { return vln_d_func()->menu->geometry(); }

QRect RibbonBackstageView::actionGeometry(QAction *action) const
{
    // The rectangle is in the column's coordinates, not the view's. The cast is needed as the
    // query may lay out the rows.
    return const_cast<RibbonBackstageViewMenu *>(vln_d_func()->menu)->rowRect(action);
}

void RibbonBackstageView::open()
{
    ensurePolished();
    setVisible(true);
}

bool RibbonBackstageView::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        // Qt sends ParentAboutToChange with the old parent still set and this event with the new
        // one, so the filter moves along.
        if (parentWidget() != nullptr)
            parentWidget()->installEventFilter(this);
        break;
    case QEvent::ParentAboutToChange:
        if (parentWidget() != nullptr)
            parentWidget()->removeEventFilter(this);
        break;
    case QEvent::KeyPress:
        // Escape closes the view even when closePrevented is set, which only holds it open for
        // plain commands.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool RibbonBackstageView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        vln_d_func()->relayout();
    return QWidget::eventFilter(watched, event);
}

void RibbonBackstageView::wheelEvent(QWheelEvent *event)
{
    VORLIN_D(RibbonBackstageView);
    if (d->verticalBar->isHidden() || QApplication::activePopupWidget() != nullptr)
        return;
    const QPoint delta = event->angleDelta();
    // The larger axis wins. 120 units make one notch, so -240 steps down twice, each by a full
    // page.
    const int component = qAbs(delta.x()) > qAbs(delta.y()) ? delta.x() : delta.y();
    const int notches = qAbs(component) / 120;
    for (int i = 0; i < notches; ++i)
        d->scrollVertTriggered(component < 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
}

void RibbonBackstageView::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    RibbonBackstageStyleOption option;
    option.initFrom(this);
    option.menuWidth = -1;
    // Opaque paint: a translucent frame colour must not leave old pixels behind.
    QColor ground = option.palette.color(QPalette::Window);
    ground.setAlpha(255);
    painter.fillRect(rect(), ground);
    style()->drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_RibbonBackstageFrame), &option, &painter, this);
}

void RibbonBackstageView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // With a parent, updateViewGeometry sets the size itself, and a relayout from here would call
    // itself again.
    if (parentWidget() == nullptr)
        vln_d_func()->relayout();
}

void RibbonBackstageView::actionEvent(QActionEvent *event)
{
    VORLIN_D(RibbonBackstageView);
    QWidget::actionEvent(event);
    QWidgetAction *widgetAction = qobject_cast<QWidgetAction *>(event->action());
    switch (event->type()) {
    case QEvent::ActionAdded:
        if (widgetAction != nullptr) {
            // requestWidget moves the page into the view. The map remembers it for the removal.
            if (QWidget *widget = widgetAction->requestWidget(this))
                d->pageWidgets.insert(widgetAction, widget);
        }
        break;
    case QEvent::ActionRemoved:
        if (widgetAction != nullptr) {
            QWidget *widget = d->pageWidgets.take(widgetAction);
            if (widget != nullptr)
                widgetAction->releaseWidget(widget);
            if (widget != nullptr && widget == d->activePage)
                d->activePage = nullptr;
        }
        if (d->currentAction == event->action())
            d->currentAction = nullptr;
        break;
    case QEvent::ActionChanged:
        if (widgetAction != nullptr && !widgetAction->isVisible() && widgetAction->defaultWidget() != nullptr) {
            QWidget *page = widgetAction->defaultWidget();
            // A page whose command was hidden must go too; if it was the shown one, the first page
            // with a visible command replaces it.
            page->hide();
            if (page == d->activePage) {
                const QList<QAction *> list = actions();
                for (QAction *action : list) {
                    QWidget *other = RibbonBackstageViewPrivate::pageOf(action);
                    if (other != nullptr && action->isVisible()) {
                        setActivePage(other);
                        break;
                    }
                }
            }
        }
        break;
    default:
        break;
    }
    d->menu->markDirty();
}

void RibbonBackstageView::showEvent(QShowEvent *event)
{
    VORLIN_D(RibbonBackstageView);
    QWidget::showEvent(event);
    d->setBarBackstageActive(true);
    d->relayout();
    raise();
    setFocus(Qt::OtherFocusReason);
    // Sent last, when the view is placed, raised and focused, so a handler sees the final layout.
    Q_EMIT aboutToShow();
}

void RibbonBackstageView::hideEvent(QHideEvent *event)
{
    VORLIN_D(RibbonBackstageView);
    QWidget::hideEvent(event);
    d->setBarBackstageActive(false);
    Q_EMIT aboutToHide();
}

VORLIN_END_NAMESPACE
