/*
 * Builds, places and paints the ribbon's drop-down menu, the pages that open over its right part
 * and the buttons along its bottom. The private classes reserve frame margins: a top strip and a
 * bottom strip on the menu, a caption strip on a page. updateLayout then places the item column,
 * the buttons and the preview widget by those margins, and a page moves itself over the preview
 * area when it is shown. Pages and bar buttons are held through guarded pointers, so the loops
 * over them test for null.
 */
#include "systemmenu/RibbonSystemMenu.h"
#include "systemmenu/RibbonSystemMenu_p.h"
#include "systemmenu/RibbonPageSystemRecentFileList.h"
#include "systemmenu/RibbonSystemButton.h"
#include "ribbonbar/RibbonBar.h"
#include "ribbonbar/RibbonBar_p.h"
#include "ribbonbar/RibbonTabBar_p.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPointingDevice>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QStylePainter>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/ScrollWidgetBar.h>
#include <VorlinBase/StyleOption.h>

VORLIN_BEGIN_NAMESPACE

namespace {

// Callers still have to test the result, since a menu without a ribbon bar gives null.
RibbonSystemButton *applicationButton(const RibbonBar *bar) { return bar != nullptr ? bar->systemButton() : nullptr; }

} // namespace

// RibbonSystemMenuPrivate

// The margins are first taken while the base class is still being built:
// only the base part of the menu is used here.
void RibbonSystemMenuPrivate::updateMargins()
{
    const PopupMenu *q = vln_q_ptr;
    const RibbonBar *bar = qobject_cast<const RibbonBar *>(q->parentWidget());
    // The top strip is as high as a control row: the application button sits there.
    const int h = bar != nullptr ? bar->rowItemHeight() : 0;
    const int one = vln_DPIScaled(1, q);
    // The bottom strip of 29 makes room for the button row that updateLayout places. With a row
    // height of 22 and no scaling, the style's margins grow by 1 on the left and right, 24 at the
    // top and 29 at the bottom.
    setFrameMargins(styleFrameMargins() + QMargins(one, h + 2, one, vln_DPIScaled(29, q)));
}

// RibbonPageSystemPopupPrivate

QSize RibbonPageSystemPopupPrivate::captionSize() const
{
    const PopupMenu *q = vln_q_ptr;
    QStyleOptionMenuItem option;
    option.initFrom(q);
    QStyle *style = q->style();
    const QRect c = style->subElementRect(QStyle::SubElement(CommonStyle::SE_RibbonPopupCaption), &option, q);
    const int m = style->pixelMetric(QStyle::PixelMetric(CommonStyle::PM_RibbonPopupCaptionMargin), &option, q);
    QFont bold = q->font();
    bold.setWeight(QFont::Bold);
    const QRect text = QFontMetrics(bold).boundingRect(caption);
    // The caption needs its bold text plus a margin on both sides, but never less than the widest
    // item. A text of 80 with margins of 5 needs 90; an item 140 wide raises that to 140.
    int width = text.width() + 2 * m;
    const QList<QAction *> actions = q->actions();
    for (QAction *action : actions)
        width = qMax(width, q->actionGeometry(action).width());
    return QSize(width, qMax(c.height(), text.height()));
}

void RibbonPageSystemPopupPrivate::updateMargins()
{
    const PopupMenu *q = vln_q_ptr;
    const int two = vln_DPIScaled(2, q);
    // Only the caption's height matters here; its width goes into the page's sizeHint.
    setFrameMargins(styleFrameMargins() + QMargins(two, captionSize().height(), two, two));
}

void RibbonPageSystemPopupPrivate::updateActionRects()
{
    // The items span the whole page, not just their own widest text.
    PopupMenu *q = vln_q_ptr;
    // The minimum width is raised to the current width just for the base class's calculation.
    // Without putting it back, the page could not become narrower later.
    const int saved = q->minimumWidth();
    q->setMinimumWidth(q->width());
    PopupMenuPrivate::updateActionRects();
    q->setMinimumWidth(saved);
}

// RibbonSystemMenu

RibbonSystemMenu::RibbonSystemMenu(RibbonBar *bar) : PopupMenu(*new RibbonSystemMenuPrivate, bar) { }

RibbonSystemMenu::~RibbonSystemMenu() = default;

RibbonBar *RibbonSystemMenu::ribbonBar() const { return qobject_cast<RibbonBar *>(parentWidget()); }

RibbonPageSystemRecentFileList *RibbonSystemMenu::addPageRecentFile(const QString &caption)
{
    VORLIN_D(RibbonSystemMenu);
    // The list is created once. Later calls return the same one and ignore their caption, unless
    // the list has been deleted in the meantime.
    if (d->recentFileList == nullptr) {
        d->recentFileList = new RibbonPageSystemRecentFileList(caption);
        setPreviewWidget(d->recentFileList);
    }
    return d->recentFileList;
}

void RibbonSystemMenu::addPopupBarAction(QAction *action, Qt::ToolButtonStyle style)
{
    VORLIN_D(RibbonSystemMenu);
    // Text under the icon is not supported in the bottom bar; such a call, like one with a null
    // action, adds nothing.
    if (style == Qt::ToolButtonTextUnderIcon || action == nullptr)
        return;
    RibbonSystemMenuButton *button = new RibbonSystemMenuButton(this);
    button->setAutoRaise(true);
    button->setToolButtonStyle(style);
    d->bottomBarButtons.append(button);
    button->setText(action->text());
    button->setDefaultAction(action);
    // A child created while its parent is already visible stays hidden until it is shown
    // explicitly.
    button->show();
}

QAction *RibbonSystemMenu::addPopupBarAction(const QString &text)
{
    VORLIN_D(RibbonSystemMenu);
    RibbonSystemMenuButton *button = new RibbonSystemMenuButton(this);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    d->bottomBarButtons.append(button);
    button->setText(text);
    // The button is the action's parent, so the returned action dies with the button. In the other
    // overload the action keeps the owner it had.
    QAction *action = new QAction(text, button);
    button->setDefaultAction(action);
    button->show();
    return action;
}

RibbonPageSystemPopup *RibbonSystemMenu::addPageSystemPopup(const QString &caption, QAction *defaultAction, bool splitAction)
{
    VORLIN_D(RibbonSystemMenu);
    RibbonPageSystemPopup *page = new RibbonPageSystemPopup(caption, this);
    // A missing action is only warned about. The page is still registered and returned, but no
    // menu item leads to it.
    if (defaultAction == nullptr) {
        qWarning("RibbonSystemMenu::addPageSystemPopup: no action given for the page \"%s\"", qPrintable(caption));
    } else {
        page->setDefaultAction(defaultAction);
        // mouseReleaseEvent reads this property to tell an item that is both a command and a page
        // opener from one that just opens its page.
        if (splitAction)
            defaultAction->setProperty("SplitActionPopup_", true);
        defaultAction->setMenu(page);
    }
    d->systemPages.append(page);
    return page;
}

void RibbonSystemMenu::initFrameMenuStyleOption(RibbonSystemMenuStyleOption *option) const
{
    const RibbonSystemMenuPrivate *d = vln_d_func();
    option->initFrom(this);
    bool pages = false;
    // Deleted pages leave null entries behind, so the list being non-empty would not prove that a
    // page exists.
    for (const QPointer<RibbonPageSystemPopup> &page : d->systemPages)
        pages = pages || page != nullptr;
    option->previewVisible = pages || previewWidget() != nullptr;
    option->itemsWidth = scrollMenuRect().width();
    option->menuHeight = PopupMenu::sizeHint().height();
    option->frameMargins = d->frameMargins();
}

void RibbonSystemMenu::setVisible(bool visible)
{
    RibbonBar *bar = ribbonBar();
    if (visible && bar != nullptr && bar->vln_d_func()->m_tabBar != nullptr) {
        const QMargins s = vln_d_func()->styleFrameMargins();
        // Shifting by the style's own margins puts the inside of the frame, not its outer edge, on
        // the tab bar's corner. A tab bar at (100, 200) with margins of 3 gives (97, 197).
        QPoint pos = bar->vln_d_func()->m_tabBar->mapToGlobal(QPoint(0, 0)) - QPoint(s.left(), s.top());
        const QRect area = vln_availableGeometry(this);
        const int h = sizeHint().height();
        QWidget *window = bar->parentWidget();
        // QRect::bottom() is the last row inside, hence the + 1. In an area of rows 0 to 1079, a
        // menu 300 high at 800 would end at 1100, past 1080, and has to move.
        if (pos.y() + h > area.bottom() + 1 && window != nullptr) {
            if (pos.y() - area.top() >= h) {
                const QRect g = window->geometry();
                // This rests the menu on top of the window's frame. With the client area at 780,
                // the frame at 750 and a height of 300, the menu starts at 780 - 30 - 300 = 450.
                pos.setY(g.top() - qAbs(window->frameGeometry().top() - g.top()) - h);
            } else {
                // With too little room above as well, the menu starts at the top of the screen
                // area.
                pos.setY(area.top());
            }
        }
        move(pos);
    }
    PopupMenu::setVisible(visible);
}

QSize RibbonSystemMenu::sizeHint() const
{
    const RibbonSystemMenuPrivate *d = vln_d_func();
    QSize size = PopupMenu::sizeHint();
    const int preview = previewWidget() != nullptr ? previewWidget()->sizeHint().width() : 0;
    int widest = 0;
    for (const QPointer<RibbonPageSystemPopup> &page : d->systemPages) {
        if (page != nullptr)
            widest = qMax(widest, page->sizeHint().width());
    }
    // Only the part of the widest page that exceeds the preview is added. A preview of 200 and a
    // page of 260 add 60; a page of 150 adds nothing.
    if (widest > preview)
        size.rwidth() += widest - preview;
    return size;
}

void RibbonSystemMenu::updateLayout()
{
    VORLIN_D(RibbonSystemMenu);
    const QMargins m = d->frameMargins();
    const int w = width();
    const int h = height();
    // Through the exported base class: the column's own class is the base library's secret.
    AbstractScrollWidgetBar *bar = static_cast<AbstractScrollWidgetBar *>(scrollBar());
    const QRect column(m.left(), m.top(), bar->sizeHint().width(), h - m.top() - m.bottom());
    // Setting an unchanged geometry sends no resize event, so the column would not lay out its
    // items again; it is told to directly.
    if (bar->geometry() == column)
        bar->updateLayout();
    else
        bar->setGeometry(column);

    // The bottom bar runs right to left: the first button added is the rightmost.
    int x = w - m.right();
    for (RibbonSystemMenuButton *button : std::as_const(d->bottomBarButtons)) {
        if (button == nullptr)
            continue;
        const QSize hint = button->sizeHint();
        // With a right edge at 396, a first button 80 wide starts at 316. After the gap of 6, a
        // second one 60 wide starts at 250. The row lies inside the bottom margin.
        x -= hint.width();
        button->setGeometry(QRect(QPoint(x, h - m.bottom() + 2), hint));
        x -= 6;
    }

    int pageWidth = 0;
    for (RibbonPageSystemPopup *page : std::as_const(d->systemPages)) {
        if (page != nullptr)
            pageWidth = qMax(pageWidth, page->sizeHint().width());
    }
    // The preview takes the width of the widest page even if it needs less itself, in line with
    // the extra width that sizeHint asks for.
    if (QWidget *preview = previewWidget()) {
        pageWidth = qMax(pageWidth, preview->sizeHint().width());
        preview->setGeometry(m.left() + column.width(), m.top(), pageWidth, column.height());
    }
}

void RibbonSystemMenu::paintMenuItem(QPainter *painter, QStyleOptionMenuItem *option)
{
    style()->drawControl(QStyle::ControlElement(CommonStyle::CE_RibbonSysMenuItem), option, painter, this);
}

void RibbonSystemMenu::mousePressEvent(QMouseEvent *event)
{
    RibbonSystemButton *button = applicationButton(ribbonBar());
    if (button != nullptr && !button->geometry().isEmpty()) {
        // The button and the menu belong to different windows, so they are compared in screen
        // coordinates.
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (onScreen.contains(event->globalPosition().toPoint())) {
            // A press outside: the menu closes and is not replayed to the button,
            // so it does not open again.
            QMouseEvent outside(QEvent::MouseButtonPress, QPointF(-1, -1), QPointF(QCursor::pos()), event->button(),
                    event->buttons(), event->modifiers(), QPointingDevice::primaryPointingDevice());
            QMenu::mousePressEvent(&outside);
            return;
        }
    }
    QMenu::mousePressEvent(event);
}

void RibbonSystemMenu::mouseReleaseEvent(QMouseEvent *event)
{
    VORLIN_D(RibbonSystemMenu);
    const QPoint pos = event->position().toPoint();
    QAction *action = actionAt(pos);
    // QMenu does not trigger an item that has a sub-menu, so split items are handled below and the
    // rest go to the base class.
    if (action == nullptr || !action->property("SplitActionPopup_").toBool()) {
        QMenu::mouseReleaseEvent(event);
        return;
    }
    QRect command = actionGeometry(action);
    // The last 20 pixels belong to the arrow. In an item covering x 0 to 179, a release at 0 to
    // 159 runs the command and one at 160 to 179 does not.
    command.setRight(command.right() - 20);
    if (!command.contains(pos))
        return; // the arrow part: the page opens on hover
    // Tested before anything is hidden, so a click on a disabled command leaves the menu open.
    if (!action->isEnabled())
        return;
    // Close the whole chain first, so that the command runs with no menu left open.
    for (RibbonPageSystemPopup *page : std::as_const(d->systemPages)) {
        if (page != nullptr && page->isVisible())
            page->hide();
    }
    hide();
    action->activate(QAction::Trigger);
}

void RibbonSystemMenu::keyPressEvent(QKeyEvent *event) { PopupMenu::keyPressEvent(event); }

void RibbonSystemMenu::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    RibbonSystemMenuStyleOption option;
    initFrameMenuStyleOption(&option);
    style()->drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_RibbonSystemMenu), &option, &painter, this);

    RibbonSystemButton *button = applicationButton(ribbonBar());
    if (button != nullptr && button->geometry().top() != geometry().top()) {
        RibbonSystemButtonStyleOption buttonOption;
        button->initButtonStyleOption(&buttonOption);
        // The button is painted a second time, on the menu, at the spot where it lies on the
        // screen. Its rectangle is therefore mapped into the menu's coordinates.
        buttonOption.rect = QRect(mapFromGlobal(button->mapToGlobal(QPoint(0, 0))), button->size());
        style()->drawComplexControl(
                QStyle::ComplexControl(CommonStyle::CC_RibbonSystemButton), &buttonOption, &painter, button);
    }
}

void RibbonSystemMenu::changeEvent(QEvent *event) { PopupMenu::changeEvent(event); }

// RibbonPageSystemPopup

RibbonPageSystemPopup::RibbonPageSystemPopup(const QString &caption, QWidget *parent)
    : PopupMenu(*new RibbonPageSystemPopupPrivate, parent)
{
    VORLIN_D(RibbonPageSystemPopup);
    d->caption = caption;
    // The base measured the margins before the caption was known.
    d->updateMargins();
}

RibbonPageSystemPopup::~RibbonPageSystemPopup() = default;

QSize RibbonPageSystemPopup::sizeHint() const
{
    QSize size = PopupMenu::sizeHint();
    // The base class knows nothing of the caption, so a long caption over short items would be cut
    // off without this.
    size.setWidth(qMax(size.width(), vln_d_func()->captionSize().width()));
    return size;
}

void RibbonPageSystemPopup::paintMenuItem(QPainter *painter, QStyleOptionMenuItem *option)
{
    style()->drawControl(QStyle::ControlElement(CommonStyle::CE_RibbonSysMenuItem), option, painter, this);
}

bool RibbonPageSystemPopup::event(QEvent *event)
{
    if (event->type() == QEvent::Show) {
        // A page with another kind of parent keeps the position it was given.
        if (RibbonSystemMenu *menu = qobject_cast<RibbonSystemMenu *>(parentWidget())) {
            const QMargins mm = PopupMenuPrivate::get(menu)->frameMargins();
            const QRect s = menu->scrollMenuRect();
            const QPoint g = menu->mapToGlobal(QPoint(s.right() + 1, s.top()));
            const QMargins own = vln_d_func()->styleFrameMargins();
            // The page takes what the item column and the menu's margins leave. For a menu 500
            // wide, a column of 200 and margins of 4 on both sides, that is 292.
            QRect r(g, QSize(menu->width() - s.width() - mm.left() - mm.right(), s.height()));
            // The page's own frame is added around that area, so its content, not its border,
            // lines up with it. Style margins of 3 turn 292 into 298.
            setGeometry(r.adjusted(-own.left(), -own.top(), own.right(), own.bottom()));
        }
    }
    return PopupMenu::event(event);
}

void RibbonPageSystemPopup::paintEvent(QPaintEvent *event)
{
    VORLIN_D(RibbonPageSystemPopup);
    // The base class paints first, and the page's frame and caption go on top.
    PopupMenu::paintEvent(event);
    QPainter painter(this);
    RibbonSystemPageOption option;
    option.initFrom(this);
    option.text = d->caption;
    const QMargins s = d->styleFrameMargins();
    option.rect = rect().marginsRemoved(s);
    // The same height went into the top margin in updateMargins, so the caption and the first item
    // do not overlap.
    option.captionRect = QRect(option.rect.topLeft(), QSize(option.rect.width(), d->captionSize().height()));
    style()->drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_RibbonSysFramePagePopup), &option, &painter, this);
}

// RibbonSystemMenuButton

RibbonSystemMenuButton::RibbonSystemMenuButton(QWidget *parent) : QToolButton(parent) { }
RibbonSystemMenuButton::~RibbonSystemMenuButton() = default;

bool RibbonSystemMenuButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip)
        event->setAccepted(false);
    return QToolButton::event(event);
}

void RibbonSystemMenuButton::paintEvent(QPaintEvent *event)
{
    {
        // This painter lives in its own block because it must end before another one opens on the
        // same widget below.
        QPainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        // Asking for the largest possible size yields the biggest picture the icon really has, not
        // the button's set icon size.
        option.iconSize = icon().actualSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), QIcon::Normal, QIcon::Off);
        style()->drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_RibbonPopupBarButton), &option, &painter, this);
    }
    // A menu palette that gives buttons no disabled colour of their own (the Photoshop Gray menu's)
    // would draw an unavailable command like an available one: it takes the menu's disabled text.
    const QPalette &pal = palette();
    const QColor caption = pal.color(QPalette::Active, QPalette::ButtonText);
    if (!isEnabled() && pal.color(QPalette::Disabled, QPalette::ButtonText) == caption) {
        QColor dim = pal.color(QPalette::Disabled, QPalette::Text);
        // If the disabled text colour does not differ either, the caption is mixed half and half
        // with the background. A channel of 1.0 over 0.2 becomes 0.6.
        if (dim == caption) {
            const QColor back = pal.color(QPalette::Disabled, QPalette::Window);
            dim = QColor::fromRgbF((caption.redF() + back.redF()) / 2, (caption.greenF() + back.greenF()) / 2,
                    (caption.blueF() + back.blueF()) / 2);
        }
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        // The change is made in the option's copy of the palette. The widget's own palette stays
        // as it is, so the next paint makes the same test again.
        option.palette.setColor(QPalette::Disabled, QPalette::ButtonText, dim);
        option.palette.setColor(QPalette::Disabled, QPalette::WindowText, dim);
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
        return;
    }
    QToolButton::paintEvent(event);
}

VORLIN_END_NAMESPACE
