/*
 * Implements the ribbon's floating windows and the small buttons that go with them. The two popups
 * copy font and palette from the group or bar they belong to, fit their rectangle to the screen
 * and leave the drawing to the style. The overflow path starts with a press on its button: the
 * menu is filled from the groups, shown, and emptied again. Controls that are not plain buttons or
 * tool bars are lent to the menu as live widgets, so they are reparented and never duplicated.
 */
#include "group/RibbonGroupPopup_p.h"

#include <QtCore/QMetaObject>
#include <QtGui/QActionEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyleOptionToolButton>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/SegoeMDL2Font.h>
#include <VorlinBase/StyleOption.h>

#include "controls/RibbonControl_p.h"
#include "controls/RibbonToolBarControl.h"
#include "controls/RibbonWidgetControl.h"
#include "group/RibbonGroup_p.h"
#include "page/RibbonPage.h"
#include "ribbonbar/RibbonBar_p.h"
#include "ribbonbar/RibbonTabBar_p.h"

VORLIN_BEGIN_NAMESPACE

using GS = RibbonControlSizeDefinition;

// Keeps a popup rectangle inside the available area vertically.
static QRect clampVertically(QRect rect, const QRect &available)
{
    // Bottom first, then top, so a rectangle taller than the area keeps its top edge visible. With
    // an area of 0 to 99 and a rectangle at 20 with height 150, the first step moves the top to
    // -50 and the second brings it to 0.
    if (rect.bottom() > available.bottom())
        rect.moveBottom(available.bottom());
    if (rect.top() < available.top())
        rect.moveTop(available.top());
    return rect;
}

// -- RibbonGroupPopup --------------------------------------------------------------------------------------

RibbonGroupPopup::RibbonGroupPopup(RibbonGroup *group)
    : QWidget(group, Qt::Popup), m_group(group)
{
    // Leaves the backdrop to paintEvent(): pixels the style does not draw stay see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

QSize RibbonGroupPopup::sizeHint() const
{
    return m_group->vln_d_func()->calculateSizeHint();
}

void RibbonGroupPopup::showAt(const QPoint &pos)
{
    // A top-level popup inherits the application font; marked resolved, the group's own one holds.
    QFont font = m_group->font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    setFont(font);
    QPalette palette = m_group->palette();
    // The mask is changed on a local copy before setPalette(), so the group's own palette keeps
    // its inheritance.
    palette.setResolveMask(0xFFFFFF);
    setPalette(palette);

    QRect rect(pos, sizeHint());
    const QRect available = vln_availableGeometry(this);
    const int frame = style()->pixelMetric(QStyle::PM_MenuDesktopFrameWidth, nullptr, m_group);
    rect = clampVertically(rect, available);
    // Right edge first, then left, so the left edge wins when the popup is too wide. With an area
    // of 0 to 999 and a frame of 1, a popup at 900 with width 200 ends at 1099 and is moved back
    // to start at 799.
    if (rect.right() > available.right() - frame)
        rect.moveRight(available.right() - frame);
    if (rect.left() < available.left() + frame)
        rect.moveLeft(available.left() + frame);
    setGeometry(rect);
    show();
}

void RibbonGroupPopup::paintEvent(QPaintEvent *)
{
    // Two layers, in this order: the bar frame over the whole popup, then the group frame on top
    // of it.
    QPainter painter(this);
    RibbonStyleOption barOption;
    barOption.initFrom(this);
    style()->drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_RibbonBarFrame), &barOption, &painter, this);

    RibbonGroupPrivate *gd = m_group->vln_d_func();
    RibbonGroupStyleOption option;
    gd->initStyleOption(&option);
    // Has to follow the group's initStyleOption(): it replaces rect, state, palette and font
    // metrics with those of the popup, while ribbon fields such as captionHeight keep the group's
    // values.
    option.initFrom(this);
    if (RibbonBar *bar = m_group->ribbonBar())
        option.rect = option.rect.marginsRemoved(bar->vln_d_func()->m_layoutMargins);
    style()->drawControl(QStyle::ControlElement(CommonStyle::CE_RibbonFrameGroup), &option, &painter, this);

    const QRect r = option.rect;
    // The caption strip is exactly captionHeight pixels high, because QRect counts both edges.
    // With a bottom of 99 and a caption height of 17 it runs from 81 to 97.
    QRect textRect(QPoint(r.left(), r.bottom() - option.captionHeight - 1), QPoint(r.right(), r.bottom() - 2));
    if (m_group->isOptionButtonVisible())
        textRect.setRight(r.right() - gd->m_optionButton->width());
    // Elides to four pixels less than the strip's width: edges at 0 and 99 give 96, not 100.
    const QString text = painter.fontMetrics().elidedText(m_group->title(), m_group->titleElideMode(),
                                                          textRect.right() - textRect.left() - 3);
    style()->drawItemText(&painter, textRect, int(option.textAlignment) | Qt::TextHideMnemonic, option.palette,
                          option.state & QStyle::State_Enabled, text, QPalette::WindowText);
}

// An open popup also receives presses outside itself, and those close it. When such a press lands
// on the group, replay is switched off first; otherwise Qt could deliver the same press to the
// group again after the popup has closed.
void RibbonGroupPopup::mousePressEvent(QMouseEvent *event)
{
    if (rect().contains(event->position().toPoint())) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    const QRect groupRect(m_group->mapToGlobal(QPoint(0, 0)), m_group->size());
    if (groupRect.contains(event->globalPosition().toPoint()))
        setAttribute(Qt::WA_NoMouseReplay);
    close();
}

void RibbonGroupPopup::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The group can miss enter and leave events while the popup holds the mouse, so its hover flag
    // is rebuilt from the real cursor position before the repaint.
    const QRect groupRect(m_group->mapToGlobal(QPoint(0, 0)), m_group->size());
    m_group->setAttribute(Qt::WA_UnderMouse, groupRect.contains(QCursor::pos()));
    m_group->update();
}

// -- RibbonPagePopup ---------------------------------------------------------------------------------------

RibbonPagePopup::RibbonPagePopup(RibbonBar *bar)
    : QWidget(bar, Qt::Popup), m_bar(bar)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void RibbonPagePopup::showAt(const QRect &rect)
{
    QFont font = m_bar->font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    setFont(font);
    QPalette palette = m_bar->palette();
    palette.setResolveMask(0xFFFFFF);
    setPalette(palette);
    // Only the vertical position is corrected; left edge and width stay as the caller gave them.
    setGeometry(clampVertically(rect, vln_availableGeometry(this)));
    show();
}

void RibbonPagePopup::paintEvent(QPaintEvent *)
{
    RibbonPage *page = m_bar->currentPage();
    // Without a current page nothing is drawn, and the translucent window shows no backdrop.
    if (!page)
        return;
    QPainter painter(this);
    RibbonStyleOption option;
    option.initFrom(this);
    option.contextColor = page->contextColor();
    style()->drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_RibbonBarFrame), &option, &painter, this);
}

bool RibbonPagePopup::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // With the bar minimized, a press on a tab would otherwise end at this popup. It is passed
        // on to the tab instead, and returning true keeps it from the default popup handling. A
        // press on anything else fails the cast and takes the normal route.
        if (m_bar->isMinimized()) {
            QMouseEvent *mouse = static_cast<QMouseEvent *>(event);
            const QPoint global = mouse->globalPosition().toPoint();
            if (RibbonTab *tab = qobject_cast<RibbonTab *>(QApplication::widgetAt(global))) {
                const char *slot = event->type() == QEvent::MouseButtonPress ? "clicked" : "dblClicked";
                // Queued, so the tab reacts after this handler has returned. The slot is found by
                // name at run time, so renaming it in RibbonTab would not cause a compile error
                // here.
                QMetaObject::invokeMethod(tab, slot, Qt::QueuedConnection);
                return true;
            }
        }
        break;
    case QEvent::Hide:
        m_bar->update();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// -- RibbonGroupOption -------------------------------------------------------------------------------------

RibbonGroupOption::RibbonGroupOption(QWidget *parent)
    : QToolButton(parent)
{
}

void RibbonGroupOption::initOption(QStyleOptionToolButton *option) const
{
    initStyleOption(option);
    // The icon size comes from the style, not from the button's iconSize property. Measuring and
    // painting both use this helper, which keeps them in step.
    const int extent = style()->pixelMetric(QStyle::PixelMetric(CommonStyle::PM_RibbonGroupOptionButtonSize), nullptr, this);
    option->iconSize = QSize(extent, extent);
}

QSize RibbonGroupOption::sizeHint() const
{
    QStyleOptionToolButton option;
    initOption(&option);
    return style()->sizeFromContents(QStyle::CT_ToolButton, &option, option.iconSize, this);
}

void RibbonGroupOption::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionToolButton option;
    initOption(&option);
    style()->drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_RibbonOptionButton), &option, &painter, this);
}

void RibbonGroupOption::actionEvent(QActionEvent *event)
{
    QToolButton::actionEvent(event);
    // Setting a menu on an action raises ActionChanged, so the mode also follows a menu attached
    // later. With no default action it falls back to DelayedPopup.
    if (event->type() == QEvent::ActionChanged || event->type() == QEvent::ActionAdded) {
        QAction *action = defaultAction();
        setPopupMode(action && action->menu<QMenu *>() ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
    }
}

// -- RibbonGroupScrollButton -------------------------------------------------------------------------------

RibbonGroupScrollButton::RibbonGroupScrollButton(QWidget *parent, int kind)
    : QToolButton(parent), m_kind(kind)
{
}

void RibbonGroupScrollButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Maps the kind onto Qt's arrow values by counting down: 0 gives RightArrow (4), 1 gives
    // LeftArrow (3). The kind must stay within 0 to 4 to yield a valid arrow.
    option.arrowType = Qt::ArrowType(4 - m_kind);
    style()->drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_RibbonGroupScrollButton), &option, &painter, this);
}

void RibbonGroupScrollButton::leaveEvent(QEvent *event)
{
    QToolButton::leaveEvent(event);
    // Lets a listener stop scrolling when the pointer slides off a button that is still held down.
    emit stopScrollTimer();
}

// -- overflow menu -----------------------------------------------------------------------------------------

RibbonOverflowMenu::RibbonOverflowMenu(QWidget *parent)
    : PopupMenu(parent)
{
}

void RibbonOverflowMenu::fillMenu()
{
    // Rebuilds from nothing, so repeated calls do not stack entries. QMenu deletes the actions it
    // owns, such as section titles and wrapper entries; those owned elsewhere are only taken out.
    clear();
    for (RibbonGroup *group : std::as_const(m_groups)) {
        QAction *section = addSection(group->title());
        // Counted after the section title is in. If the count is 5 here and still 5 after the
        // loop, the group offered nothing and its title is taken out again.
        const int before = actions().size();
        for (int i = 0; i < group->controlCount(); ++i) {
            RibbonControl *control = group->controlByIndex(i);
            if (!control->sizeDefinition(GS::GroupSimplifiedOverflow)->isVisible())
                continue;
            const int size = control->currentSize();
            RibbonToolBarControl *toolBar = qobject_cast<RibbonToolBarControl *>(control);
            // A control that is visible at its simplified size is already on the bar and is left
            // out. A tool bar of that size still passes, since it may have hidden items of its
            // own, which go into a submenu below.
            const bool offered = (toolBar && size == GS::GroupSimplified) || size == GS::GroupSimplifiedOverflow
                || !control->sizeDefinition(GS::GroupSimplified)->isVisible();
            if (!offered)
                continue;
            QAction *action = control->defaultAction();
            if (action && action->isSeparator()) {
                addSeparator();
            } else if (qobject_cast<RibbonButtonControl *>(control)) {
                if (action)
                    addAction(action);
            } else if (toolBar) {
                if (!toolBar->isOverflowMenuIsEmpty()) {
                    QMenu *menu = toolBar->overflowMenu();
                    // The submenu stays the tool bar's property, as QAction::setMenu() takes no
                    // ownership; clearing this menu drops just the entry.
                    QAction *entry = addAction(group->title());
                    entry->setMenu(menu);
                }
            } else {
                RibbonOverflowAction *entry = new RibbonOverflowAction(control, this);
                // Only the row's action is disabled. The control inside gets its own enabled state
                // from the overflow size definition, so the two can differ.
                entry->setEnabled(false);
                control->setEnabled(control->sizeDefinition(GS::GroupSimplifiedOverflow)->isEnabled());
                addAction(entry);
            }
        }
        if (actions().size() == before)
            removeAction(section);
    }
}

void RibbonOverflowMenu::updateLayout()
{
    // The base class places the rows first; the inset is applied to its result and would be
    // overwritten the other way round.
    PopupMenu::updateLayout();
    insetHostedControls();
}

bool RibbonOverflowMenu::event(QEvent *event)
{
    const bool result = PopupMenu::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::LayoutRequest:
    case QEvent::ActionAdded:
    case QEvent::ActionChanged:
        insetHostedControls();
        break;
    default:
        break;
    }
    return result;
}

void RibbonOverflowMenu::insetHostedControls()
{
    const int gap = vln_DPIScaled(4, this) + style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, this);
    const QList<QAction *> list = actions();
    for (QAction *action : list) {
        RibbonOverflowAction *entry = qobject_cast<RibbonOverflowAction *>(action);
        QWidget *control = entry ? entry->control() : nullptr;
        QWidget *host = control ? control->parentWidget() : nullptr;
        // Only controls inside an intermediate host are moved; one parented directly to the menu
        // keeps its geometry.
        if (!host || host == this || control->isWindow())
            continue;
        // The row the menu gave the control, at most as wide as the visible part of its host.
        const QRect given = control->geometry();
        // With a gap of 6, a row 200 wide at 0 in a host 180 wide gives 180 - 12 = 168, placed at
        // 6.
        const int width = qMin(given.width(), host->width() - given.left()) - 2 * gap;
        // The second test makes repeated calls harmless: once a control has been moved to the gap
        // it is skipped, so successive show, resize and layout events do not push it further in.
        if (width <= 0 || given.left() >= gap)
            continue;
        control->setGeometry(QRect(given.left() + gap, given.top(), width, given.height()));
    }
}

RibbonOverflowMenuButton::RibbonOverflowMenuButton(QWidget *parent)
    : RibbonButton(parent)
{
    // The menu opens on the press itself, which is why filling and clearing can both happen in
    // mousePressEvent().
    setPopupMode(QToolButton::InstantPopup);
}

void RibbonOverflowMenuButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    RibbonOverflowMenu *overflow = qobject_cast<RibbonOverflowMenu *>(menu());
    // Filling must come before the base handler, which opens the menu. Clearing afterwards relies
    // on that handler returning only once the menu is closed, as QToolButton::showMenu() does; it
    // also releases the borrowed controls through deleteWidget().
    if (overflow)
        overflow->fillMenu();
    RibbonButton::mousePressEvent(event);
    if (overflow)
        overflow->clear();
    event->accept();
}

void RibbonOverflowMenuButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The glyph follows the shorter side: a button of 40 by 24 gives 24 / 2.5 = 9.6, rounded to
    // 10. It is made anew at each paint, so it picks up palette changes.
    const int side = qRound(qMin(width(), height()) / 2.5);
    option.icon = QIcon(SegoeMDL2Font::pixmap(SegoeMDL2Font::More, QSize(side, side),
                                              palette().color(foregroundRole())));
    option.iconSize = QSize(side, side);
    style()->drawComplexControl(QStyle::ComplexControl(CommonStyle::CC_RibbonButton), &option, &painter, this);
}

RibbonOverflowAction::RibbonOverflowAction(QWidget *control, QObject *parent)
    : QWidgetAction(parent), m_control(control)
{
}

// Hands out the real control instead of a new widget, so it can sit in just one container at a
// time: a second request would move it there. Without a control, no widget is hosted.
QWidget *RibbonOverflowAction::createWidget(QWidget *parent)
{
    if (!m_control)
        return nullptr;
    m_control->setParent(parent);
    return m_control;
}

// Replaces the base behaviour, which would delete the widget. The control is only on loan, so it
// is detached, which also hides it, and it lives on. Other widgets are ignored.
void RibbonOverflowAction::deleteWidget(QWidget *widget)
{
    if (widget == m_control.data())
        widget->setParent(nullptr);
}

VORLIN_END_NAMESPACE
