/*
 * Runs a row of tabs, each a widget of its own, with dragging, closing, shortcuts, optional
 * scrolling and extra widgets at both sides. The tabs get their mouse events first and hand them
 * on in bar coordinates to press(), move() and release(). currentIndex, pressedIndex and each
 * tab's previousIndex are positions in one list, so inserting, removing and swapping tabs shift
 * them. Changes of content or size lead to updateLayout(), where calcSizeHint() measures the
 * visible tabs before they are placed. During a drag a floating picture stands in for the pressed
 * tab, and paintEvent() moves it.
 */
#include "widgets/AbstractTabBar.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionTabBarBase>
#include <QtWidgets/QToolTip>

#include "fonts/SegoeMDL2Font.h"
#include "style/StyleHelper.h"
#include "style/StyleOption.h"
#include "widgets/AbstractTabBar_p.h"

VORLIN_BEGIN_NAMESPACE

// DragTabAnimation, MovableTabWidget, ScrollContainer

void DragTabAnimation::updateCurrentValue(const QVariant &value)
{
    // The index is looked up at each step, because swaps during a drag change the tab's place in
    // the bar while its animation runs.
    if (state() == Running)
        bar->moveTabOffset(tab->index(), value.toInt());
}

void DragTabAnimation::updateState(State newState, State oldState)
{
    QVariantAnimation::updateState(newState, oldState);
    // The bar is told after the state has changed, so moveTabStopped() no longer counts this
    // animation as running.
    if (newState == Stopped)
        bar->moveTabStopped(tab->index());
}

void MovableTabWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}

ScrollContainer::ScrollContainer(AbstractTabBar *bar) : AbstractScrollWidgetBar(bar, Qt::Horizontal), bar(bar)
{
    setFocusPolicy(Qt::NoFocus);
    setPageIndent(0);
    setItemIndent(0);
    setMargins(QMargins());
    setStepByColumn(true);
}

int ScrollContainer::getColumnCount() const
{
    // Each visible tab is one column, so column numbers are positions in the visible list, not tab
    // indexes: with tab 1 hidden, tab 2 is column 1.
    return int(AbstractTabBarPrivate::get(bar)->visible.size());
}

QSize ScrollContainer::getColumnSize(int column) const
{
    const QList<AbstractTab *> &visible = AbstractTabBarPrivate::get(bar)->visible;
    if (column < 0 || column >= visible.size())
        return QSize(-1, -1);
    return visible.at(column)->geometry().size();
}

void ScrollContainer::wheelEvent(QWheelEvent *event)
{
    // While the current tab can be seen the wheel changes tabs (the bar's job).
    if (AbstractTab *tab = bar->currentTab()) {
        // Mapped to the strip's parent, because geometry() is in those coordinates too. A tab that
        // is only partly inside doesn't count as seen, and the wheel then scrolls the strip.
        const QRect rect(tab->mapTo(parentWidget(), QPoint(0, 0)), tab->size());
        if (geometry().contains(rect)) {
            event->ignore();
            return;
        }
    }
    AbstractScrollWidgetBar::wheelEvent(event);
}

void ScrollContainer::keyPressEvent(QKeyEvent *event)
{
    // The bar itself walks the tabs with the arrow keys.
    event->ignore();
}

// AbstractTab

QPoint AbstractTabPrivate::toBar(const QPoint &pos) const
{
    const AbstractTab *q = vln_q_func();
    // tabRect() already includes the mirroring and the scroll offset, so the result fits the bar.
    // Dragging needs bar coordinates because the tab itself moves under the pointer.
    return bar->tabRect(q->index()).topLeft() + pos;
}

AbstractTab::AbstractTab(AbstractTabBar *bar, const QIcon &icon, const QString &text)
    : QWidget(nullptr), vln_d_ptr(new AbstractTabPrivate)
{
    VORLIN_D(AbstractTab);
    d->vln_q_ptr = this;
    d->bar = bar;
    d->icon = icon;
    d->text = text;
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_Hover);
    // The bar pointer must be set by now, since the shortcut is grabbed through it. The tab has no
    // parent yet; insertTab() gives it one.
    updateShortcut();
}

AbstractTab::~AbstractTab()
{
    VORLIN_D(AbstractTab);
    if (AbstractTabBar *bar = d->bar) {
        // When the bar deletes a tab it has cleared this pointer already, and the branch is
        // skipped. Otherwise the tab is being deleted from outside, and forgetTab() takes it out
        // of the list while its data still exists.
        d->bar = nullptr;
        AbstractTabBarPrivate::get(bar)->forgetTab(this);
    }
    if (d->animation) {
        DragTabAnimation *animation = d->animation;
        d->animation = nullptr;
        animation->blockSignals(true);
        delete animation;
    }
    delete vln_d_ptr;
}

AbstractTabBar *AbstractTab::tabBar() const
{
    return vln_d_func()->bar;
}

int AbstractTab::index() const
{
    const AbstractTabBar *bar = vln_d_func()->bar;
    return bar ? bar->tabIndex(this) : -1;
}

bool AbstractTab::isCurrent() const
{
    const AbstractTabBar *bar = vln_d_func()->bar;
    return bar && bar->currentTab() == this;
}

int AbstractTab::shortcutId() const
{
    return vln_d_func()->shortcutId;
}

void AbstractTab::updateShortcut()
{
    VORLIN_D(AbstractTab);
    if (!d->bar)
        return;
    // The bar holds the shortcut, so the old one is released before its id is lost. On Windows the
    // text &File gives Alt+F; a text without a mnemonic leaves the id at 0, which means none.
    if (d->shortcutId != 0)
        d->bar->releaseShortcut(d->shortcutId);
    d->shortcutId = 0;
    const QKeySequence sequence = QKeySequence::mnemonic(d->text);
    if (!sequence.isEmpty()) {
        d->shortcutId = d->bar->grabShortcut(sequence, Qt::WindowShortcut);
        d->bar->setShortcutEnabled(d->shortcutId, isEnabled());
    }
}

QString AbstractTab::text() const
{
    return vln_d_func()->text;
}

void AbstractTab::setText(const QString &text)
{
    VORLIN_D(AbstractTab);
    if (d->text == text)
        return;
    d->text = text;
    updateShortcut();
    if (d->bar)
        d->bar->updateLayout(true);
}

QString AbstractTab::toolTipText() const
{
    return vln_d_func()->toolTip;
}

void AbstractTab::setToolTipText(const QString &tip)
{
    vln_d_func()->toolTip = tip;
}

QIcon AbstractTab::icon() const
{
    return vln_d_func()->icon;
}

void AbstractTab::setIcon(const QIcon &icon)
{
    vln_d_func()->icon = icon;
    update();
}

QObject *AbstractTab::object() const
{
    return vln_d_func()->object;
}

void AbstractTab::setObject(QObject *object)
{
    vln_d_func()->object = object;
}

QColor AbstractTab::textColor() const
{
    return vln_d_func()->textColor;
}

void AbstractTab::setTextColor(const QColor &color)
{
    vln_d_func()->textColor = color;
    update();
}

int AbstractTab::previousIndex() const
{
    return vln_d_func()->previousIndex;
}

int AbstractTab::dragOffset() const
{
    return vln_d_func()->dragOffset;
}

bool AbstractTab::isCloseButtonHovered() const
{
    return vln_d_func()->closeHovered;
}

bool AbstractTab::isCloseButtonPressed() const
{
    return vln_d_func()->closePressed;
}

void AbstractTab::initBasicStyleOption(StyleOptionTab *option) const
{
    const AbstractTabPrivate *d = vln_d_func();
    const AbstractTabBar *bar = d->bar;
    const int index = this->index();
    // Without a bar or a place in it the option stays as the caller made it, since the rest
    // depends on the neighbours and the bar's settings.
    if (!bar || index < 0)
        return;
    const AbstractTabBarPrivate *bd = AbstractTabBarPrivate::get(const_cast<AbstractTabBar *>(bar));
    option->initFrom(this);
    // initFrom() takes the focus flag from the widget; it is dropped here and put back only for
    // the current tab.
    option->state &= ~QStyle::State_HasFocus;
    if (bd->pressedIndex == index)
        option->state |= QStyle::State_Sunken;
    if (bd->currentIndex == index) {
        option->state |= QStyle::State_Selected;
        if (hasFocus())
            option->state |= QStyle::State_HasFocus;
    }
    if (!isEnabled())
        option->state &= ~QStyle::State_Enabled;
    if (window()->isActiveWindow())
        option->state |= QStyle::State_Active;
    option->shape = QTabBar::RoundedNorth;
    option->row = 0;
    option->documentMode = false;
    option->text = d->text;
    option->icon = d->icon;
    option->iconSize = bar->iconSize();
    // An invalid colour means that none was set, and the palette stays. A set one goes into all
    // groups, so it also holds in an inactive window or on a disabled tab.
    if (d->textColor.isValid()) {
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            option->palette.setColor(QPalette::ColorGroup(group), foregroundRole(), d->textColor);
    }
    if (bd->tabsClosable) {
        int state = QStyle::State_Enabled;
        if (d->closeHovered)
            state |= QStyle::State_MouseOver;
        if (d->closePressed)
            state |= QStyle::State_Sunken;
        option->closeButtonState = state;
        option->rightButtonSize = QSize(style()->pixelMetric(QStyle::PM_TabCloseIndicatorWidth, option, this),
                style()->pixelMetric(QStyle::PM_TabCloseIndicatorHeight, option, this));
    } else {
        // sizeHint() takes this for no close button and adds neither its width nor its gap.
        option->rightButtonSize = QSize(-1, -1);
    }
    if (index > 0 && bd->currentIndex == index - 1)
        option->selectedPosition = QStyleOptionTab::PreviousIsSelected;
    else if (index + 1 < bd->tabs.size() && bd->currentIndex == index + 1)
        option->selectedPosition = QStyleOptionTab::NextIsSelected;
    else
        option->selectedPosition = QStyleOptionTab::NotAdjacent;
    // The slot of a dragged tab is a gap, and the tabs beside it look like the ends of a row. With
    // tab 2 of five pressed, tab 3 is a beginning and tab 1 an end; with tab 1 of three pressed,
    // tab 0 is both and becomes the only one.
    const bool dragging = bd->dragInProgress;
    const bool beginning = index == bd->firstVisible || (dragging && index == bd->pressedIndex + 1);
    const bool end = index == bd->lastVisible || (dragging && index == bd->pressedIndex - 1);
    if (beginning && end)
        option->position = QStyleOptionTab::OnlyOneTab;
    else if (beginning)
        option->position = QStyleOptionTab::Beginning;
    else if (end)
        option->position = QStyleOptionTab::End;
    else
        option->position = QStyleOptionTab::Middle;
    option->tabIndex = index;
}

void AbstractTab::initStyleOption(StyleOptionTab *option) const
{
    initBasicStyleOption(option);
}

void AbstractTab::paint(QPainter *painter, const StyleOptionTab *option)
{
    style()->drawControl(QStyle::CE_TabBarTab, option, painter, this);
    // The preview picture is optional: it needs a pixmap and a valid place, and
    // initBasicStyleOption() sets neither.
    if (option->pixmap.isNull() || !option->pixmapRect.isValid())
        return;
    const QRect rect = option->pixmapRect;
    painter->save();
    // Previews of tabs that aren't selected are dimmed to 30 percent. The save and restore around
    // this keep opacity, pen and clip from staying on the caller's painter.
    if (!(option->state & QStyle::State_Selected))
        painter->setOpacity(0.3);
    painter->fillRect(rect, option->palette.window());
    painter->drawPixmap(rect.adjusted(0, 3, 0, -3), option->pixmap);
    painter->setPen(option->palette.color(QPalette::Shadow));
    painter->setClipRect(rect);
    QRect outline = rect.adjusted(0, 0, 0, -1);
    if (option->position == QStyleOptionTab::End)
        outline.adjust(0, 0, -1, 0);
    vln_drawRect(painter, outline);
    painter->restore();
}

void AbstractTab::startAnimation(AbstractTabBar *bar, int duration)
{
    VORLIN_D(AbstractTab);
    if (!bar)
        return;
    // A style that asks for no animation gets the end state at once, through the same
    // moveTabStopped() call that an animation makes when it ends.
    if (bar->style()->styleHint(QStyle::SH_Widget_Animation_Duration, nullptr, bar) < 1) {
        bar->moveTabStopped(index());
        return;
    }
    if (!d->animation)
        d->animation = new DragTabAnimation(this, bar);
    d->animation->stop();
    // The tab slides from its present offset back to 0, its place in the layout.
    d->animation->setStartValue(d->dragOffset);
    d->animation->setEndValue(0);
    d->animation->setDuration(qMax(0, duration));
    d->animation->start();
}

QSize AbstractTab::sizeHint() const
{
    const AbstractTabPrivate *d = vln_d_func();
    StyleOptionTab option;
    initStyleOption(&option);
    const QWidget *bar = d->bar;
    const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, bar);
    const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, bar);
    const QSize icon = d->icon.isNull() ? QSize(0, 0) : option.iconSize;
    const QSize close = (option.rightButtonSize.width() > 0 && option.rightButtonSize.height() > 0)
            ? option.rightButtonSize
            : QSize(0, 0);
    const QSize text = option.fontMetrics.size(Qt::TextShowMnemonic, option.text);
    // With a text of 60, a frame of 24, and an icon and a close button of 16 each, this gives 116;
    // the two gaps of 4 make it 124 before the style works out the final size.
    int width = text.width() + hframe + icon.width() + close.width();
    if (!d->icon.isNull())
        width += 4;
    if (close.width() > 0)
        width += 4;
    const int height = vframe + qMax(text.height(), icon.height());
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, QSize(width, height), this);
}

QSize AbstractTab::minimumSizeHint() const
{
    AbstractTabPrivate *d = const_cast<AbstractTabPrivate *>(vln_d_func());
    const QString text = d->text;
    // A short text is measured in place of the real one. The field is set directly, since
    // setText() would change the shortcut and start a layout, and that layout asks for this size
    // again.
    d->text = QStringLiteral("XX...");
    const QSize size = sizeHint();
    d->text = text;
    return size;
}

void AbstractTab::clicked()
{
    VORLIN_D(AbstractTab);
    if (d->bar)
        d->bar->setCurrentIndex(index());
}

void AbstractTab::dblClicked() { }

void AbstractTab::paintEvent(QPaintEvent *)
{
    VORLIN_D(AbstractTab);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    StyleOptionTab option;
    initStyleOption(&option);
    // The moving tab stands in for the current tab during a drag.
    if (d->bar && AbstractTabBarPrivate::get(d->bar)->dragInProgress && isCurrent())
        return;
    paint(&painter, &option);
}

void AbstractTab::mousePressEvent(QMouseEvent *event)
{
    VORLIN_D(AbstractTab);
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (d->bar && d->bar->tabsClosable()) {
        // The press position decides, whether or not a move came first.
        StyleOptionTab option;
        initStyleOption(&option);
        const QRect closeRect = style()->subElementRect(QStyle::SE_TabBarTabRightButton, &option, this);
        d->closeHovered = closeRect.contains(event->position().toPoint());
    }
    // A press on the close button neither selects the tab nor starts a drag; what happens is
    // decided at the release.
    if (d->bar && d->bar->tabsClosable() && d->closeHovered) {
        d->closePressed = true;
    } else {
        // Selecting first means that the tab to be dragged is normally the current one, which
        // paintEvent() leaves out while its picture moves.
        clicked();
        if (d->bar && index() >= 0)
            AbstractTabBarPrivate::get(d->bar)->press(d->toBar(event->position().toPoint()));
    }
    event->accept();
    update();
}

void AbstractTab::mouseMoveEvent(QMouseEvent *event)
{
    VORLIN_D(AbstractTab);
    if (d->bar && d->bar->tabsClosable()) {
        StyleOptionTab option;
        initStyleOption(&option);
        const QRect closeRect = style()->subElementRect(QStyle::SE_TabBarTabRightButton, &option, this);
        const bool hovered = closeRect.contains(event->position().toPoint());
        if (hovered != d->closeHovered) {
            d->closeHovered = hovered;
            // Only the button is repainted, and only when the pointer crosses its edge.
            update(closeRect);
        }
        if (hovered)
            event->accept();
    }
    // The tab that took the press keeps getting the moves while the button is down, even with the
    // pointer over other tabs, so it passes them on for the whole drag.
    if (d->bar && index() >= 0 && AbstractTabBarPrivate::get(d->bar)->pressedIndex >= 0)
        AbstractTabBarPrivate::get(d->bar)->move(d->toBar(event->position().toPoint()), event->buttons());
    QWidget::mouseMoveEvent(event);
}

void AbstractTab::mouseReleaseEvent(QMouseEvent *event)
{
    VORLIN_D(AbstractTab);
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const bool wasPressed = d->closePressed;
    d->closePressed = false;
    if (wasPressed) {
        StyleOptionTab option;
        initStyleOption(&option);
        const QRect closeRect = style()->subElementRect(QStyle::SE_TabBarTabRightButton, &option, this);
        // The button counts as clicked only if the pointer is still on it at the release, so
        // sliding off it cancels the close.
        d->closeHovered = closeRect.contains(event->position().toPoint());
    }
    update();
    AbstractTabBar *bar = d->bar;
    const int index = this->index();
    if (bar)
        AbstractTabBarPrivate::get(bar)->release(Qt::LeftButton);
    if (bar && wasPressed && d->closeHovered) {
        // The request comes last: a receiver is likely to remove this tab, and nothing after it
        // touches the tab's own data.
        emit bar->tabCloseRequested(index);
        event->accept();
    }
}

void AbstractTab::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A left double click isn't treated as a second press, so it doesn't note a press for dragging
    // or for the close button.
    if (event->button() == Qt::LeftButton) {
        dblClicked();
        event->accept();
        return;
    }
    mousePressEvent(event);
}

void AbstractTab::enterEvent(QEnterEvent *event)
{
    update();
    QWidget::enterEvent(event);
}

void AbstractTab::leaveEvent(QEvent *event)
{
    vln_d_func()->closeHovered = false;
    update();
    QWidget::leaveEvent(event);
}

bool AbstractTab::event(QEvent *event)
{
    if (event->type() == QEvent::HoverMove)
        update();
    return QWidget::event(event);
}

// AbstractTabBar

int AbstractTabBarPrivate::leftCount() const
{
    // sideWidgets is one list with the left widgets before the right ones, so this count is also
    // the index where the right part begins.
    int n = 0;
    for (const SideWidget &side : sideWidgets)
        n += side.rightSide ? 0 : 1;
    return n;
}

bool AbstractTabBarPrivate::forgetSideWidget(const QObject *child)
{
    // Entries of deleted widgets go as well, so a null child cleans up only those. The child is
    // compared by its address alone, which works even while it is being destroyed.
    const qsizetype before = sideWidgets.size();
    sideWidgets.removeIf(
            [child](const SideWidget &side) { return side.widget.isNull() || side.widget.data() == child; });
    if (sideWidgets.size() == before)
        return false;
    // The old layout still holds an item of the widget; a fresh one holds only the living.
    vln_q_ptr->updateLayoutWidgets();
    return true;
}

void AbstractTabBarPrivate::press(const QPoint &pos)
{
    VORLIN_Q(AbstractTabBar);
    // A press left over from a lost release is settled before the new one is noted.
    if (movable)
        q->moveTabStopped(pressedIndex);
    const int index = q->indexAtPos(pos);
    if (!validIndex(index))
        return;
    pressedIndex = index;
    if (movable) {
        dragStartPosition = pos;
        dragStartIndex = index;
    }
}

bool AbstractTabBarPrivate::move(const QPoint &pos, Qt::MouseButtons buttons)
{
    VORLIN_Q(AbstractTabBar);
    if (!movable)
        return false;
    // A move with no button down means that the release never arrived, so the press is ended here.
    if (pressedIndex >= 0 && buttons == Qt::NoButton) {
        q->moveTabStopped(pressedIndex);
        return false;
    }
    // The pointer must go further than the platform's drag distance, so a shaky click stays a
    // click. A null start position means that no press has been noted.
    if (!dragInProgress && pressedIndex >= 0 && !dragStartPosition.isNull()
            && (pos - dragStartPosition).manhattanLength() > QApplication::startDragDistance()) {
        dragInProgress = true;
        q->createMovableTab();
    }
    if (!dragInProgress || !(buttons & Qt::LeftButton) || !validIndex(pressedIndex))
        return false;

    const int distance = pos.x() - dragStartPosition.x();
    q->moveTabOffset(pressedIndex, distance);
    // The edge that leads the movement decides which tab is reached: the left edge when moving
    // left, the right edge otherwise.
    const QRect moved = q->tabRect(pressedIndex).translated(distance, 0);
    const int target = q->indexAtPos(distance < 0 ? moved.topLeft() : moved.topRight());
    if (validIndex(target) && target != pressedIndex) {
        const bool ltr = q->layoutDirection() == Qt::LeftToRight;
        // In a right-to-left layout higher indexes lie further left, so a drag to the left goes up
        // in index.
        const int step = ((distance >= 0) == ltr) ? 1 : -1;
        const int targetWidth = q->tabRect(target).width();
        for (int i = pressedIndex; i != target && validIndex(i + step);) {
            i += step;
            // The order changes once the drag has passed half the target's width: at a width of
            // 100 a distance of 51 swaps and 40 doesn't. moveTabPosition() updates pressedIndex
            // and the start position with each swap.
            if (qAbs(distance) > targetWidth / 2)
                q->moveTabPosition(i, pressedIndex);
        }
    }
    q->update();
    return true;
}

bool AbstractTabBarPrivate::release(Qt::MouseButton button)
{
    VORLIN_Q(AbstractTabBar);
    if (button != Qt::LeftButton)
        return false;
    const int startIndex = dragStartIndex;
    // stopAnimation() answers true only if a drag was running, so a plain click emits nothing. The
    // swaps during a drag are silent; tabMoved gives the first and the last place together, such
    // as 1 and 4.
    if (q->stopAnimation() && startIndex != pressedIndex && validIndex(startIndex) && validIndex(pressedIndex))
        emit q->tabMoved(startIndex, pressedIndex);
    pressedIndex = -1;
    dragStartIndex = -1;
    return true;
}

AbstractTabBar::AbstractTabBar(QWidget *parent) : AbstractTabBar(*new AbstractTabBarPrivate, parent) { }

AbstractTabBar::AbstractTabBar(AbstractTabBarPrivate &d, QWidget *parent) : QWidget(parent), vln_d_ptr(&d)
{
    d.vln_q_ptr = this;
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    d.elideMode = Qt::TextElideMode(style()->styleHint(QStyle::SH_TabBar_ElideMode, nullptr, this));
    // This layout is installed on no widget: updateLayout() hands it its rectangle, and the bar
    // must delete it.
    d.sideLayout = new QHBoxLayout;
    d.sideLayout->setContentsMargins(0, 0, 0, 0);
}

void AbstractTabBarPrivate::forgetTab(AbstractTab *tab)
{
    const int index = int(tabs.indexOf(tab));
    if (index < 0)
        return;
    if (movingTab && dragInProgress)
        movingTab->hide();
    // Keeps removeTab() from deleting a tab whose destructor is already running.
    dyingTab = tab;
    vln_q_ptr->removeTab(index);
    dyingTab = nullptr;
}

AbstractTabBar::~AbstractTabBar()
{
    VORLIN_D(AbstractTabBar);
    // With these pointers cleared, the tabs' destructors don't call back into forgetTab() and
    // removeTab().
    for (AbstractTab *tab : std::as_const(d->tabs))
        tab->vln_d_func()->bar = nullptr;
    delete d->sideLayout;
    d->sideLayout = nullptr;
    // With no side widgets listed, a ChildRemoved event that arrives while the tabs are deleted
    // finds nothing and builds no new layout.
    d->sideWidgets.clear();
    // Tabs go first so that their animations never reach a half-destroyed bar.
    const QList<AbstractTab *> tabs = d->tabs;
    // Both lists are emptied before the deletion, so that an event handled during it can't find a
    // tab that is gone.
    d->tabs.clear();
    d->visible.clear();
    qDeleteAll(tabs);
    delete vln_d_ptr;
}

int AbstractTabBar::addTab(const QString &text, QObject *object)
{
    return insertTab(-1, QIcon(), text, object);
}

int AbstractTabBar::addTab(const QIcon &icon, const QString &text, QObject *object)
{
    return insertTab(-1, icon, text, object);
}

int AbstractTabBar::insertTab(int index, const QString &text, QObject *object)
{
    return insertTab(index, QIcon(), text, object);
}

int AbstractTabBar::insertTab(int index, const QIcon &icon, const QString &text, QObject *object)
{
    VORLIN_D(AbstractTabBar);
    QIcon tabIcon = icon;
    if (tabIcon.isNull()) {
        tabIcon.addPixmap(
                SegoeMDL2Font::pixmap(SegoeMDL2Font::PreviewLink, iconSize(), Qt::black), QIcon::Normal, QIcon::Off);
    }
    AbstractTab *tab = createTab(tabIcon, text, object);
    // Nothing in the bar has changed yet, so a missing tab can simply be reported with -1.
    if (!tab)
        return -1;
    tab->vln_d_func()->bar = this;
    tab->setObject(object);
    // setParent() hides a widget, so show() must follow; a hidden tab would be left out of the
    // layout.
    tab->setParent(scrollView());
    tab->show();
    // A negative index or one past the end appends, which is how addTab() asks with -1.
    if (index < 0 || index >= d->tabs.size())
        index = int(d->tabs.size());
    d->tabs.insert(index, tab);

    // An insertion at or before lastVisible pushes that tab one further: with lastVisible 4, a new
    // tab at 2 makes it 5. An insertion after it makes the new tab the last one.
    d->firstVisible = qMax(0, qMin(d->firstVisible, index));
    d->lastVisible = index <= d->lastVisible ? d->lastVisible + 1 : index;

    // The first tab becomes current by itself. Later the same tab stays current and only its
    // number moves, without a signal: current 2 and an insertion at 1 give 3.
    if (d->tabs.size() == 1)
        setCurrentIndex(index);
    else if (index <= d->currentIndex)
        ++d->currentIndex;

    // The remembered positions shift in the same way, or closing a tab would lead back to the
    // wrong one.
    for (AbstractTab *other : std::as_const(d->tabs)) {
        if (other->vln_d_func()->previousIndex >= index && other != tab)
            ++other->vln_d_func()->previousIndex;
    }
    refresh();
    return index;
}

void AbstractTabBar::removeTab(int index)
{
    VORLIN_D(AbstractTabBar);
    if (!d->validIndex(index))
        return;
    // A drag keeps positions of its own, so it is ended before the list changes.
    if (d->pressedIndex >= 0)
        moveTabStopped(d->pressedIndex);
    if (d->dragInProgress) {
        d->dragInProgress = false;
        d->pressedIndex = -1;
        d->dragStartIndex = -1;
        if (d->movingTab)
            d->movingTab->hide();
    }
    AbstractTab *tab = d->tabs.at(index);
    d->visible.removeAll(tab);
    if (tab->shortcutId() != 0)
        releaseShortcut(tab->shortcutId());
    // Read before the tab is deleted. It is still a position in the old list, which is why the
    // candidate below goes down by one when it lies after the removed tab: 3 becomes 2 when tab 1
    // goes.
    const int previous = tab->vln_d_func()->previousIndex;
    d->tabs.removeAt(index);
    if (tab != d->dyingTab) {
        // Keeps the destructor from calling forgetTab() for a tab that has already been taken out.
        tab->vln_d_func()->bar = nullptr;
        delete tab;
    }

    for (AbstractTab *other : std::as_const(d->tabs)) {
        int &prev = other->vln_d_func()->previousIndex;
        if (prev == index)
            prev = -1;
        else if (prev > index)
            --prev;
    }
    calcFirstLastVisible(index, false, true);

    if (index == d->currentIndex) {
        // Without this, setCurrentIndex() could take an equal number for no change: after tab 2 is
        // closed, its right neighbour is at 2 as well.
        d->currentIndex = -1;
        if (d->tabs.isEmpty()) {
            emit currentChanged(-1);
        } else {
            int chosen = -1;
            if (d->selectionBehavior == SelectPreviousTab) {
                const int candidate = previous > index ? previous - 1 : previous;
                if (d->validIndex(candidate) && !d->tabs.at(candidate)->isHidden())
                    chosen = candidate;
            }
            const int last = qMax(d->lastVisible, d->firstVisible);
            if (chosen < 0) {
                // After the removal, index names the tab that followed the removed one, and index
                // - 1 the one before it. The bounds keep the choice between the first and the last
                // visible tab.
                const int start = d->selectionBehavior == SelectLeftTab ? index - 1 : index;
                chosen = qBound(d->firstVisible, start, last);
            }
            chosen = qBound(0, chosen, int(d->tabs.size()) - 1);
            AbstractTab *next = d->tabs.at(chosen);
            // setCurrentIndex() writes the index just cleared, -1, as the tab's history. Putting
            // the old value back lets closing one tab after another go on through the tabs visited
            // before.
            const int keep = next->vln_d_func()->previousIndex;
            setCurrentIndex(chosen);
            next->vln_d_func()->previousIndex = keep;
        }
    } else if (index < d->currentIndex) {
        // The same tab stays current; only its position moved.
        --d->currentIndex;
    }
    refresh();
}

void AbstractTabBar::moveTab(int from, int to)
{
    VORLIN_D(AbstractTabBar);
    if (!d->validIndex(from) || !d->validIndex(to) || from == to)
        return;
    const int oldCurrent = d->currentIndex;
    d->tabs.move(from, to);
    d->currentIndex = calcPosition(from, to, d->currentIndex);
    update();
    emit tabMoved(from, to);
    // Sent although the same tab is still current, because its index is a new one.
    if (d->currentIndex != oldCurrent)
        emit currentChanged(d->currentIndex);
}

int AbstractTabBar::count() const
{
    return int(vln_d_func()->tabs.size());
}

AbstractTab *AbstractTabBar::tabAt(int index)
{
    return vln_d_func()->tabs.value(index);
}

const AbstractTab *AbstractTabBar::tabAt(int index) const
{
    return vln_d_func()->tabs.value(index);
}

AbstractTab *AbstractTabBar::tabAt(const QPoint &pos) const
{
    const AbstractTabBarPrivate *d = vln_d_func();
    // The current tab is asked first, so it wins where tabs overlap.
    if (d->validIndex(d->currentIndex) && tabRect(d->currentIndex).contains(pos))
        return d->tabs.at(d->currentIndex);
    for (int i = 0; i < d->tabs.size(); ++i) {
        if (tabRect(i).contains(pos))
            return d->tabs.at(i);
    }
    return nullptr;
}

int AbstractTabBar::indexAtPos(const QPoint &pos) const
{
    const AbstractTabBarPrivate *d = vln_d_func();
    if (d->validIndex(d->currentIndex) && !d->tabs.at(d->currentIndex)->isHidden()
            && tabRect(d->currentIndex).contains(pos))
        return d->currentIndex;
    for (int i = 0; i < d->tabs.size(); ++i) {
        if (!d->tabs.at(i)->isHidden() && tabRect(i).contains(pos))
            return i;
    }
    return -1;
}

int AbstractTabBar::tabIndex(const AbstractTab *tab) const
{
    return int(vln_d_func()->tabs.indexOf(const_cast<AbstractTab *>(tab)));
}

QRect AbstractTabBar::tabRect(int index) const
{
    const AbstractTabBarPrivate *d = vln_d_func();
    if (!d->validIndex(index) || d->tabs.at(index)->isHidden())
        return QRect(0, 0, -1, -1);
    const AbstractTab *tab = d->tabs.at(index);
    // Tabs are placed in left-to-right coordinates of their parent, so the rectangle is mirrored
    // within that parent if needed and then shifted by the scroll offset into bar coordinates. The
    // early return gives an invalid rectangle for a hidden tab or a bad index.
    const QRect bounds = tab->parentWidget() ? tab->parentWidget()->rect() : rect();
    QRect rect = QStyle::visualRect(layoutDirection(), bounds, tab->geometry());
    if (d->container)
        rect.translate(d->container->getViewOffset());
    return rect;
}

int AbstractTabBar::currentIndex() const
{
    const AbstractTabBarPrivate *d = vln_d_func();
    return d->validIndex(d->currentIndex) ? d->currentIndex : -1;
}

AbstractTab *AbstractTabBar::currentTab() const
{
    const AbstractTabBarPrivate *d = vln_d_func();
    // An index of -1 gives a null pointer here, so callers must check the result.
    return d->tabs.value(d->currentIndex);
}

QList<AbstractTab *> AbstractTabBar::visibleTabs() const
{
    return vln_d_func()->visible;
}

bool AbstractTabBar::isTabEnabled(int index) const
{
    const AbstractTabBarPrivate *d = vln_d_func();
    return d->validIndex(index) && d->tabs.at(index)->isEnabled();
}

void AbstractTabBar::setTabEnabled(int index, bool enabled)
{
    VORLIN_D(AbstractTabBar);
    if (!d->validIndex(index))
        return;
    AbstractTab *tab = d->tabs.at(index);
    tab->setEnabled(enabled);
    if (tab->shortcutId() != 0)
        setShortcutEnabled(tab->shortcutId(), enabled);
    // A current tab that gets disabled passes the selection on, looking to its right first. A tab
    // that gets enabled takes the selection only when there is no current tab or the current one
    // is hidden.
    if (!enabled && index == d->currentIndex)
        setCurrentIndex(selectNewCurrentIndexFrom(index + 1));
    else if (enabled && (!d->validIndex(d->currentIndex) || d->tabs.at(d->currentIndex)->isHidden()))
        setCurrentIndex(selectNewCurrentIndexFrom(index));
}

bool AbstractTabBar::isTabVisible(int index) const
{
    const AbstractTabBarPrivate *d = vln_d_func();
    return d->validIndex(index) && !d->tabs.at(index)->isHidden();
}

void AbstractTabBar::setTabVisible(int index, bool visible)
{
    VORLIN_D(AbstractTabBar);
    if (!d->validIndex(index))
        return;
    AbstractTab *tab = d->tabs.at(index);
    tab->setVisible(visible);
    if (tab->shortcutId() != 0)
        setShortcutEnabled(tab->shortcutId(), visible);
    // Must come after setVisible(), since the search for a new first or last tab reads isHidden().
    calcFirstLastVisible(index, visible, false);
    if (!visible && index == d->currentIndex)
        setCurrentIndex(selectNewCurrentIndexFrom(index + 1));
    refresh();
}

QString AbstractTabBar::tabToolTip(int index) const
{
    const AbstractTab *tab = tabAt(index);
    return tab ? tab->toolTipText() : QString();
}

void AbstractTabBar::setTabToolTip(int index, const QString &tip)
{
    if (AbstractTab *tab = tabAt(index))
        tab->setToolTipText(tip);
}

void AbstractTabBar::setCurrentNextEnabledIndex(int step)
{
    VORLIN_D(AbstractTabBar);
    // A zero step would look at the same unusable tab forever. The search below ends at either end
    // of the row and doesn't wrap around.
    if (step == 0)
        return;
    for (int i = d->currentIndex + step; d->validIndex(i); i += step) {
        AbstractTab *tab = d->tabs.at(i);
        if (!tab->isHidden() && tab->isEnabled()) {
            setCurrentIndex(i);
            return;
        }
    }
}

int AbstractTabBar::selectNewCurrentIndexFrom(int start) const
{
    const AbstractTabBarPrivate *d = vln_d_func();
    auto usable = [d](int i) { return !d->tabs.at(i)->isHidden() && d->tabs.at(i)->isEnabled(); };
    // Looks to the right from start, then to the left: with tabs 0 to 4, start 3 and tabs 2 to 4
    // unusable, the answer is 1. If no tab is both shown and enabled it is -1.
    for (int i = qMax(0, start); i < d->tabs.size(); ++i) {
        if (usable(i))
            return i;
    }
    for (int i = qMin(start, int(d->tabs.size())) - 1; i >= 0; --i) {
        if (usable(i))
            return i;
    }
    return -1;
}

void AbstractTabBar::setCurrentIndex(int index)
{
    VORLIN_D(AbstractTabBar);
    if (index == d->currentIndex)
        return;
    // The current tab can't change in the middle of a drag, because the floating picture stands in
    // for it.
    if (d->dragInProgress && d->pressedIndex >= 0)
        return;
    bool changed = true;
    // Receivers get the flag by reference and can refuse the switch by setting it to false.
    emit currentAboutToBeChanged(index, changed);
    if (!changed)
        return;
    update();
    if (d->validIndex(index)) {
        // Noted before currentIndex is overwritten; removeTab() uses it to go back to the tab used
        // before.
        d->tabs.at(index)->vln_d_func()->previousIndex = d->currentIndex;
        d->currentIndex = index;
        // A tab's look also depends on whether its neighbour is selected, so all of them are
        // repainted and not just two.
        for (AbstractTab *tab : std::as_const(d->tabs))
            tab->update();
        emit currentChanged(index);
    }
    if (d->container)
        d->container->ensureVisible(int(d->visible.indexOf(currentTab())));
}

void AbstractTabBar::moveTabOffset(int index, int offset)
{
    VORLIN_D(AbstractTabBar);
    if (!d->validIndex(index))
        return;
    // The offset is in pixels from the tab's place in the layout. The bar is repainted as well,
    // because its paintEvent() moves the floating picture.
    d->tabs.at(index)->vln_d_func()->dragOffset = offset;
    d->tabs.at(index)->update();
    update();
}

int AbstractTabBar::calcPosition(int from, int to, int index) const
{
    // For a move from 1 to 3, position 1 becomes 3, 2 becomes 1 and 3 becomes 2, while 0 and 4
    // stay.
    if (index == from)
        return to;
    if (from < to && index > from && index <= to)
        return index - 1;
    if (to < from && index >= to && index < from)
        return index + 1;
    return index;
}

void AbstractTabBar::moveTabPosition(int from, int to)
{
    VORLIN_D(AbstractTabBar);
    if (!d->validIndex(from) || !d->validIndex(to) || from == to)
        return;
    const bool ltr = layoutDirection() == Qt::LeftToRight;
    // The old positions are read before anything moves; they are needed below to correct the drag
    // start and the slide.
    const int oldX = tabRect(from).x();
    const bool pressed = d->validIndex(d->pressedIndex);
    const int pressedOldX = pressed ? tabRect(d->pressedIndex).x() : 0;
    // The tabs in between shift by the width of the moved tab, to the left when it goes up in
    // index, hence the minus. Take widths 100, 80 and 60 at x 0, 100 and 180: moving tab 0 to 2
    // puts these tabs at 140, 0 and 80.
    int width = tabRect(from).width();
    if (from < to)
        width = -width;
    for (int i = qMin(from, to); i <= qMax(from, to); ++i) {
        if (i == from)
            continue;
        AbstractTab *tab = d->tabs.at(i);
        tab->move(tab->x() + width, tab->y());
        int &offset = tab->vln_d_func()->dragOffset;
        // A tab that is still sliding has its offset changed by the opposite amount, so that it
        // doesn't jump on the screen.
        if (offset != 0)
            offset += ltr ? -width : width;
    }
    AbstractTab *moving = d->tabs.at(from);
    // Read after the shift above, so the moved tab lands right beside the target's new place.
    const QRect target = d->tabs.at(to)->geometry();
    if (from < to)
        moving->move(target.right() + 1, moving->y());
    else
        moving->move(target.left() - moving->width(), moving->y());
    d->tabs.move(from, to);
    for (AbstractTab *tab : std::as_const(d->tabs)) {
        int &prev = tab->vln_d_func()->previousIndex;
        // A value of -1 stands for no previous tab and must stay as it is.
        if (prev >= 0)
            prev = calcPosition(from, to, prev);
    }
    d->currentIndex = calcPosition(from, to, d->currentIndex);
    if (pressed) {
        d->pressedIndex = calcPosition(from, to, d->pressedIndex);
        // The start of the drag moves along with the slot. In a left-to-right layout, a slot that
        // goes 80 to the right turns a drag distance of 90 into 10, so the tab stays under the
        // pointer.
        const int delta = tabRect(d->pressedIndex).x() - pressedOldX;
        d->dragStartPosition.rx() += ltr ? delta : -delta;
    }
    AbstractTab *settled = d->tabs.at(to);
    // The offset makes up for the jump in the layout: the moved tab starts out at its old place
    // and slides to the new one.
    settled->vln_d_func()->dragOffset += oldX - tabRect(to).x();
    settled->startAnimation(this, 250);
}

void AbstractTabBar::createMovableTab()
{
    VORLIN_D(AbstractTabBar);
    if (!d->validIndex(d->pressedIndex))
        return;
    if (!d->movingTab)
        d->movingTab = new MovableTabWidget(this);
    AbstractTab *tab = d->tabs.at(d->pressedIndex);
    const QRect rect = tabRect(d->pressedIndex);
    // The pixmap is sized in real pixels: at a ratio of 1.5 a tab of 100 by 30 needs 150 by 45.
    // With the ratio set on it, the painter goes on in logical units.
    const qreal ratio = d->movingTab->devicePixelRatioF();
    QPixmap pixmap(qRound(rect.width() * ratio), qRound(rect.height() * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is handed over.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setFont(tab->font());
        StyleOptionTab option;
        tab->initStyleOption(&option);
        // The floating picture has no neighbours, whatever the tab's place in the row.
        option.position = QStyleOptionTab::OnlyOneTab;
        option.rect = QRect(QPoint(0, 0), rect.size());
        tab->paint(&painter, &option);
    }
    d->movingTab->setPixmap(pixmap);
    d->movingTab->setGeometry(rect);
    d->movingTab->raise();
    d->movingTab->show();
}

bool AbstractTabBar::stopAnimation()
{
    VORLIN_D(AbstractTabBar);
    if (!d->movable || !d->dragInProgress || !d->validIndex(d->pressedIndex))
        return false;
    AbstractTab *tab = d->tabs.at(d->pressedIndex);
    // The time follows the distance: half a width gives 125 ms, and a whole width or more the full
    // 250.
    const int width = tabRect(d->pressedIndex).width();
    // A tab of no width settles at once.
    const int duration = width > 0 ? qMin(250, qAbs(tab->dragOffset()) * 250 / width) : 0;
    tab->startAnimation(this, duration);
    d->dragInProgress = false;
    if (d->movingTab)
        d->movingTab->hide();
    // A null position keeps move() from starting another drag before the next press.
    d->dragStartPosition = QPoint();
    return true;
}

void AbstractTabBar::moveTabStopped(int index)
{
    VORLIN_D(AbstractTabBar);
    // The press is cleared only when the call is about the pressed tab or names no valid one. A
    // neighbour that finishes sliding in the middle of a drag loses just its own offset.
    const bool cleanup = d->pressedIndex == -1 || index == d->pressedIndex || !d->validIndex(index);
    bool running = false;
    for (AbstractTab *tab : std::as_const(d->tabs)) {
        DragTabAnimation *animation = tab->vln_d_func()->animation;
        if (animation && animation->state() == QAbstractAnimation::Running)
            running = true;
    }
    // As long as some tab still slides, the other offsets must stay; the last animation to stop
    // does the cleaning.
    if (running || !cleanup) {
        if (d->validIndex(index))
            d->tabs.at(index)->vln_d_func()->dragOffset = 0;
    } else {
        if (d->movingTab)
            d->movingTab->hide();
        for (AbstractTab *tab : std::as_const(d->tabs))
            tab->vln_d_func()->dragOffset = 0;
        if (d->pressedIndex >= 0 && d->movable) {
            d->pressedIndex = -1;
            d->dragInProgress = false;
            d->dragStartPosition = QPoint();
        }
    }
    for (AbstractTab *tab : std::as_const(d->tabs))
        tab->update();
    update();
}

void AbstractTabBar::closeButtonPressed(int index)
{
    if (index != -1)
        emit tabCloseRequested(index);
}

QSize AbstractTabBar::iconSize() const
{
    const AbstractTabBarPrivate *d = vln_d_func();
    // An invalid size means that none was set, and the style's metric is used.
    if (d->iconSize.isValid())
        return d->iconSize;
    const int side = style()->pixelMetric(QStyle::PM_TabBarIconSize, nullptr, this);
    return QSize(side, side);
}

void AbstractTabBar::setIconSize(const QSize &size)
{
    VORLIN_D(AbstractTabBar);
    if (d->iconSize == size)
        return;
    d->iconSize = size;
    updateLayout(true);
    update();
}

Qt::TextElideMode AbstractTabBar::elideMode() const
{
    return vln_d_func()->elideMode;
}

void AbstractTabBar::setElideMode(Qt::TextElideMode mode)
{
    VORLIN_D(AbstractTabBar);
    if (d->elideMode == mode)
        return;
    d->elideMode = mode;
    refresh();
}

bool AbstractTabBar::tabsClosable() const
{
    return vln_d_func()->tabsClosable;
}

void AbstractTabBar::setTabsClosable(bool closable)
{
    VORLIN_D(AbstractTabBar);
    if (d->tabsClosable == closable)
        return;
    d->tabsClosable = closable;
    updateLayout(true);
    update();
}

bool AbstractTabBar::isMovable() const
{
    return vln_d_func()->movable;
}

void AbstractTabBar::setMovable(bool movable)
{
    vln_d_func()->movable = movable;
}

bool AbstractTabBar::isScrollable() const
{
    return vln_d_func()->container != nullptr;
}

void AbstractTabBar::setScrollable(bool scrollable)
{
    VORLIN_D(AbstractTabBar);
    if (scrollable == (d->container != nullptr))
        return;
    // The new strip must be in place before the tabs change parents, since scrollView() answers
    // from container. The old one is deleted last, because it would take the tabs still inside it
    // along.
    ScrollContainer *old = d->container;
    d->container = scrollable ? new ScrollContainer(this) : nullptr;
    for (AbstractTab *tab : std::as_const(d->tabs)) {
        // setParent() hides the tab, so its own state is read first and put back afterwards.
        const bool hidden = tab->isHidden();
        tab->setParent(scrollView());
        tab->setVisible(!hidden);
    }
    delete old;
    if (d->container)
        d->container->show();
    refresh();
}

bool AbstractTabBar::scrollButtonsBeside() const
{
    const AbstractTabBarPrivate *d = vln_d_func();
    return d->container && d->container->scrollButtonsBeside();
}

void AbstractTabBar::setScrollButtonsBeside(bool beside)
{
    VORLIN_D(AbstractTabBar);
    if (d->container)
        d->container->setScrollButtonsBeside(beside);
}

AbstractTabBar::SelectionBehavior AbstractTabBar::selectionBehaviorOnRemove() const
{
    return vln_d_func()->selectionBehavior;
}

void AbstractTabBar::setSelectionBehaviorOnRemove(SelectionBehavior behavior)
{
    vln_d_func()->selectionBehavior = behavior;
}

void AbstractTabBar::setDirectionRightSide(QBoxLayout::Direction direction)
{
    VORLIN_D(AbstractTabBar);
    if (d->rightSideDirection == direction)
        return;
    d->rightSideDirection = direction;
    updateLayout(true);
}

bool AbstractTabBar::isAnimated() const
{
    return style()->styleHint(QStyle::SH_Widget_Animation_Duration, nullptr, this) > 0;
}

QWidget *AbstractTabBar::scrollView() const
{
    const AbstractTabBarPrivate *d = vln_d_func();
    return d->container ? d->container->viewWidget() : const_cast<AbstractTabBar *>(this);
}

int AbstractTabBar::pressedIndex() const
{
    return vln_d_func()->pressedIndex;
}

bool AbstractTabBar::isDragInProgress() const
{
    return vln_d_func()->dragInProgress;
}

// Side widgets

int AbstractTabBar::addWidgetToLeftSide(QWidget *widget, int stretch, Qt::Alignment alignment)
{
    // Index 0 puts the new widget at the far left, before those already there.
    return insertWidgetToLeftSide(0, widget, stretch, alignment);
}

int AbstractTabBar::insertWidgetToLeftSide(int index, QWidget *widget, int stretch, Qt::Alignment alignment)
{
    VORLIN_D(AbstractTabBar);
    if (!widget)
        return -1;
    const int left = d->leftCount();
    if (index < 0 || index > left) {
        qWarning("AbstractTabBar::insertWidgetToLeftSide: Index out of range (%d), appending widget", index);
        index = left;
    }
    // A layout that is installed on no widget doesn't give its widgets a parent, so that is done
    // here.
    widget->setParent(this);
    widget->show();
    d->sideWidgets.insert(index, SideWidget {stretch, widget, false, alignment});
    updateLayoutWidgets();
    return index;
}

int AbstractTabBar::addWidgetToRightSide(QWidget *widget, int stretch, Qt::Alignment alignment)
{
    // Right-side indexes count from the start of the common list: with two left widgets and one
    // right one, 2 and 3 are valid. The widget added here goes in front of the earlier right ones.
    return insertWidgetToRightSide(vln_d_func()->leftCount(), widget, stretch, alignment);
}

int AbstractTabBar::insertWidgetToRightSide(int index, QWidget *widget, int stretch, Qt::Alignment alignment)
{
    VORLIN_D(AbstractTabBar);
    if (!widget)
        return -1;
    const int left = d->leftCount();
    if (index < left || index > d->sideWidgets.size()) {
        qWarning("AbstractTabBar::insertWidgetToRightSide: Index out of range (%d), appending widget", index);
        index = left;
    }
    widget->setParent(this);
    widget->show();
    d->sideWidgets.insert(index, SideWidget {stretch, widget, true, alignment});
    updateLayoutWidgets();
    return index;
}

void AbstractTabBar::removeWidget(QWidget *widget)
{
    VORLIN_D(AbstractTabBar);
    for (int i = 0; i < d->sideWidgets.size(); ++i) {
        if (d->sideWidgets.at(i).widget == widget) {
            d->sideWidgets.removeAt(i);
            // The widget is only hidden; it stays a child of the bar and isn't deleted.
            widget->hide();
            updateLayoutWidgets();
            updateLayout(true);
            return;
        }
    }
}

int AbstractTabBar::indexToLastRightWidget() const
{
    const AbstractTabBarPrivate *d = vln_d_func();
    // Walks back over the right widgets at the end of the list. With two left widgets and one
    // right one the result is 1, the last left one; without left widgets it is -1.
    int i = int(d->sideWidgets.size()) - 1;
    while (i >= 0 && d->sideWidgets.at(i).rightSide)
        --i;
    return i;
}

void AbstractTabBar::updateLayoutWidgets()
{
    VORLIN_D(AbstractTabBar);
    d->layoutDirty = true;
    // Deleting a layout leaves its widgets alone, so it can be built anew from the list.
    delete d->sideLayout;
    d->sideLayout = new QHBoxLayout;
    d->sideLayout->setContentsMargins(0, 0, 0, 0);
    d->sideLayout->setSpacing(0);
    for (const SideWidget &side : std::as_const(d->sideWidgets)) {
        if (!side.widget.isNull() && !side.rightSide)
            d->sideLayout->addWidget(side.widget, side.stretch, side.alignment);
    }
    // The stretch between the two groups takes up the room that the tabs use.
    d->sideLayout->addStretch(1);
    for (const SideWidget &side : std::as_const(d->sideWidgets)) {
        if (!side.widget.isNull() && side.rightSide)
            d->sideLayout->addWidget(side.widget, side.stretch, side.alignment);
    }
}

// Size and layout

QSize AbstractTabBar::calcSizeHint()
{
    VORLIN_D(AbstractTabBar);
    // The visible list, the hints and the totals are all renewed here; updateLayout() relies on
    // them and calls this first.
    d->visible.clear();
    for (AbstractTab *tab : std::as_const(d->tabs)) {
        if (!tab->isHidden())
            d->visible.append(tab);
    }
    int width = 0;
    int height = 0;
    for (AbstractTab *tab : std::as_const(d->visible)) {
        AbstractTabPrivate *td = tab->vln_d_func();
        td->sizeHint = tab->sizeHint();
        // Without eliding a text can't be shortened, so the full size is also the minimum and the
        // tabs don't shrink.
        td->minimumSizeHint = d->elideMode == Qt::ElideNone ? td->sizeHint : tab->minimumSizeHint();
        width += td->sizeHint.width();
        height = qMax(height, td->sizeHint.height());
    }
    // Every visible tab gets the height of the tallest one, so that the row is even.
    for (AbstractTab *tab : std::as_const(d->visible)) {
        tab->vln_d_func()->sizeHint.setHeight(height);
        tab->vln_d_func()->minimumSizeHint.setHeight(height);
    }
    d->tabsWidth = width;
    d->tabsHeight = height;
    return QSize(width, height);
}

QSize AbstractTabBar::sizeHint() const
{
    // Measuring renews the cached hints and drops dead side widgets, hence the cast. Side widgets
    // count for the height only, not for the width.
    AbstractTabBar *self = const_cast<AbstractTabBar *>(this);
    const QSize tabs = self->calcSizeHint();
    AbstractTabBarPrivate *d = self->vln_d_func();
    d->forgetSideWidget(nullptr);
    if (d->sideWidgets.isEmpty())
        return tabs;
    return QSize(tabs.width(), qMax(tabs.height(), d->sideLayout->sizeHint().height()));
}

QRect AbstractTabBar::calcCenterRect() const
{
    const AbstractTabBarPrivate *d = vln_d_func();
    // In a bar 500 wide, a left widget that ends at 39 and a right one that starts at 460 leave 40
    // to 459, a width of 420. If the two sides meet or overlap, the width is 0 and not negative.
    int left = 0;
    int right = width() - 1;
    for (const SideWidget &side : d->sideWidgets) {
        if (side.widget.isNull() || side.widget->isHidden())
            continue;
        const QRect g = side.widget->geometry();
        if (side.rightSide)
            right = qMin(right, g.left() - 1);
        else
            left = qMax(left, g.right() + 1);
    }
    return QRect(QPoint(left, 0), QPoint(qMax(left - 1, right), height() - 1));
}

QSize AbstractTabBar::calcMinSize(QWidget *widget)
{
    if (!widget)
        return QSize(0, 0);
    const QSizePolicy policy = widget->sizePolicy();
    const QSize hint = widget->sizeHint();
    const QSize minHint = widget->minimumSizeHint();
    const QSize max = widget->maximumSize();
    auto pick = [](QSizePolicy::Policy p, int hint, int minHint, int max) {
        if (p == QSizePolicy::Ignored)
            return 0;
        // A hint of 80 with a minimum hint of 30 gives 30 for a policy that can shrink, such as
        // Preferred, and 80 for Fixed. A minimum size set on the widget itself overrides this
        // further down.
        const int value = (p & QSizePolicy::ShrinkFlag) ? minHint : qMax(hint, minHint);
        return qMax(0, qMin(value, max));
    };
    int w = pick(policy.horizontalPolicy(), hint.width(), minHint.width(), max.width());
    int h = pick(policy.verticalPolicy(), hint.height(), minHint.height(), max.height());
    if (widget->minimumWidth() > 0)
        w = widget->minimumWidth();
    if (widget->minimumHeight() > 0)
        h = widget->minimumHeight();
    return QSize(w, h);
}

void AbstractTabBar::calcFirstLastVisible(int index, bool visible, bool remove)
{
    VORLIN_D(AbstractTabBar);
    // A tab that is shown can only widen the range, while hiding an end or removing a tab needs a
    // new search. With no visible tab left the range is 0 to -1.
    if (visible) {
        d->firstVisible = qMin(index, d->firstVisible);
        d->lastVisible = qMax(index, d->lastVisible);
        return;
    }
    if (remove || index == d->firstVisible) {
        d->firstVisible = 0;
        for (int i = 0; i < d->tabs.size(); ++i) {
            if (!d->tabs.at(i)->isHidden()) {
                d->firstVisible = i;
                break;
            }
        }
    }
    if (remove || index == d->lastVisible) {
        d->lastVisible = -1;
        for (int i = int(d->tabs.size()) - 1; i >= 0; --i) {
            if (!d->tabs.at(i)->isHidden()) {
                d->lastVisible = i;
                break;
            }
        }
    }
}

void AbstractTabBar::updateLayout(bool force)
{
    VORLIN_D(AbstractTabBar);
    if (!force && !d->layoutDirty)
        return;
    d->layoutDirty = false;
    d->forgetSideWidget(nullptr);
    calcSizeHint();
    QRect work = rect();
    work.setHeight(work.height() - overlapping());

    if (!d->sideWidgets.isEmpty()) {
        // With LeftToRight the right widgets follow the tabs directly: side widgets of 100 and
        // tabs of 300 in a bar of 800 get a layout 400 wide. With RightToLeft the layout takes the
        // full width, and the right widgets sit at its far end.
        if (d->rightSideDirection == QBoxLayout::LeftToRight) {
            int sideWidth = 0;
            for (const SideWidget &side : std::as_const(d->sideWidgets)) {
                if (!side.widget.isNull() && !side.widget->isHidden())
                    sideWidth += side.widget->sizeHint().width();
            }
            QRect narrowed = work;
            if (sideWidth + d->tabsWidth < narrowed.width())
                narrowed.setWidth(sideWidth + d->tabsWidth);
            d->sideLayout->setGeometry(narrowed);
        } else if (d->rightSideDirection == QBoxLayout::RightToLeft) {
            d->sideLayout->setGeometry(work);
        }
    }

    // Must come after the side layout has its geometry, since it reads where the side widgets now
    // are.
    const QRect center = calcCenterRect();
    const int count = int(d->visible.size());
    int shrink = 0;
    // The missing width is shared equally, plus one pixel for rounding: 7 pixels over 5 tabs round
    // to 1 each, which is too little, while 2 each are enough. The minimum hint is the floor, so
    // in a narrow bar the tabs can still be wider than the centre.
    if (count > 0 && center.width() < d->tabsWidth)
        shrink = qRound(double(d->tabsWidth - center.width()) / count) + 1;
    // Without a scrolling strip the tabs start where the centre area starts.
    int x = d->container ? 0 : center.left();
    for (AbstractTab *tab : std::as_const(d->visible)) {
        const AbstractTabPrivate *td = tab->vln_d_func();
        const int w
                = shrink > 0 ? qMax(td->sizeHint.width() - shrink, td->minimumSizeHint.width()) : td->sizeHint.width();
        const int h = d->tabsHeight;
        // Tabs stand on the bottom edge; inside a scrolling strip y counts from the strip's own
        // top.
        const int y = d->container ? center.height() - h : center.top() + center.height() - h;
        tab->setGeometry(QRect(x, y, w, h));
        x += w;
    }
    if (d->container) {
        // An unchanged geometry sends no resize event, so the strip is told directly that its
        // columns may have changed.
        if (d->container->geometry() == center)
            d->container->updateLayout();
        else
            d->container->setGeometry(center);
    }
}

void AbstractTabBar::refresh()
{
    VORLIN_D(AbstractTabBar);
    // A press with no mouse button held is a leftover and is ended before the layout is renewed.
    if (d->pressedIndex >= 0 && d->movable && QApplication::mouseButtons() == Qt::NoButton) {
        moveTabStopped(d->pressedIndex);
        if (!d->validIndex(d->pressedIndex))
            d->pressedIndex = -1;
    }
    d->layoutDirty = true;
    if (isVisible()) {
        updateLayout(false);
        update();
    }
}

int AbstractTabBar::overlapping() const
{
    // updateLayout() takes this much off the height of the area for side widgets.
    return 0;
}

void AbstractTabBar::invalidateLayout()
{
    vln_d_func()->layoutDirty = true;
}

// Events

bool AbstractTabBar::event(QEvent *event)
{
    VORLIN_D(AbstractTabBar);
    if (event->type() == QEvent::Shortcut) {
        // The shortcuts are grabbed on the bar, so they arrive here and the id leads back to the
        // tab.
        const int id = static_cast<QShortcutEvent *>(event)->shortcutId();
        for (int i = 0; i < d->tabs.size(); ++i) {
            if (d->tabs.at(i)->shortcutId() == id) {
                setCurrentIndex(i);
                return true;
            }
        }
    } else if (event->type() == QEvent::ChildRemoved) {
        // The bar can also get this event for a tab or another child; forgetSideWidget() then
        // finds nothing, and no layout follows.
        if (d->forgetSideWidget(static_cast<QChildEvent *>(event)->child()))
            updateLayout(true);
    } else if (event->type() == QEvent::LayoutRequest) {
        // A side widget's size hint changed: the side layout is no widget's layout, so nothing else
        // tells it, and it would keep placing the widgets by their old hints.
        if (!d->sideWidgets.isEmpty()) {
            d->sideLayout->invalidate();
            updateLayout(true);
        }
    } else if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (AbstractTab *tab = tabAt(help->pos())) {
            if (!tab->toolTipText().isEmpty()) {
                QToolTip::showText(help->globalPos(), tab->toolTipText(), this);
                return true;
            }
        }
    }
    return QWidget::event(event);
}

void AbstractTabBar::paintEvent(QPaintEvent *)
{
    VORLIN_D(AbstractTabBar);
    QPainter painter(this);
    QStyleOptionTabBarBase option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.documentMode = false;
    // With a parent, the base is only a strip along the bottom edge, as high as the style's
    // overlap. Otherwise the option keeps the whole rectangle of the bar.
    if (parentWidget()) {
        QStyleOptionTab tabOption;
        tabOption.initFrom(this);
        const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &tabOption, this);
        if (overlap > 0)
            option.rect = QRect(0, height() - overlap, width(), overlap);
    }
    QRect all;
    for (int i = 0; i < d->tabs.size(); ++i)
        all |= tabRect(i);
    option.tabBarRect = all;
    const int selected = d->dragInProgress ? d->pressedIndex : d->currentIndex;
    option.selectedTabRect = tabRect(selected);
    paintTabBarBase(&painter, &option);
    if (d->validIndex(selected)) {
        const QRect r = tabRect(selected).translated(d->tabs.at(selected)->dragOffset(), 0);
        // The floating picture is placed here, so a drag step needs only to store the offset and
        // ask for a repaint.
        if (d->dragInProgress && d->movingTab) {
            const int overlap = style()->pixelMetric(QStyle::PM_TabBarTabOverlap, nullptr, this);
            d->movingTab->setGeometry(r.adjusted(-overlap, 0, overlap, 0));
        }
    }
}

void AbstractTabBar::resizeEvent(QResizeEvent *event)
{
    VORLIN_D(AbstractTabBar);
    QWidget::resizeEvent(event);
    // The tabs get their new places first, because the strip then scrolls to the current one.
    updateLayout(true);
    if (d->container)
        d->container->moveTo(int(d->visible.indexOf(currentTab())));
}

void AbstractTabBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // The layout caches the size hints of the side widgets; they are dropped first, or it
        // would go on using the old ones.
        vln_d_func()->sideLayout->invalidate();
        updateLayout(true);
        // The application's style reaches its widgets in no fixed order: side widgets told after us
        // still answered their old hints just now. Lay out again once every widget has the change.
        if (!vln_d_func()->sideWidgets.isEmpty())
            QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }
    QWidget::changeEvent(event);
}

void AbstractTabBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}

void AbstractTabBar::keyPressEvent(QKeyEvent *event)
{
    VORLIN_D(AbstractTabBar);
    // The arrow keys follow the screen and not the index order: in a right-to-left layout the left
    // arrow goes to the next higher index.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    switch (event->key()) {
    case Qt::Key_Left:
        event->accept();
        setCurrentNextEnabledIndex(rtl ? 1 : -1);
        break;
    case Qt::Key_Right:
        event->accept();
        setCurrentNextEnabledIndex(rtl ? -1 : 1);
        break;
    case Qt::Key_Escape:
        // Escape ends a running drag and clears the press, so the release that follows finds no
        // drag and emits no tabMoved. The event stays ignored, so a parent can still act on the
        // key.
        if (d->validIndex(d->pressedIndex) && stopAnimation()) {
            moveTabPosition(d->pressedIndex, d->dragStartIndex);
            d->pressedIndex = -1;
            d->dragStartIndex = -1;
        }
        event->ignore();
        break;
    default:
        event->ignore();
        break;
    }
}

void AbstractTabBar::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    // The axis with the larger movement decides. A value of -120 goes to the next usable tab and
    // +120 to the previous one, one tab for each event whatever its size.
    const int value = qAbs(delta.x()) > qAbs(delta.y()) ? delta.x() : delta.y();
    setCurrentNextEnabledIndex(value <= 0 ? 1 : -1);
    event->accept();
}

void AbstractTabBar::mousePressEvent(QMouseEvent *event)
{
    VORLIN_D(AbstractTabBar);
    // Ignored from the start, so a press that hits no tab goes on to the parent.
    event->ignore();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    // On a movable bar press() is called even beside the tabs, because it also settles a leftover
    // press.
    if (d->validIndex(indexAtPos(pos)) || d->movable) {
        d->press(pos);
        if (d->pressedIndex >= 0)
            event->accept();
    }
}

void AbstractTabBar::mouseMoveEvent(QMouseEvent *event)
{
    VORLIN_D(AbstractTabBar);
    if (!d->move(event->position().toPoint(), event->buttons()))
        event->ignore();
}

void AbstractTabBar::mouseReleaseEvent(QMouseEvent *event)
{
    VORLIN_D(AbstractTabBar);
    if (d->release(event->button()))
        event->accept();
    else
        event->ignore();
}

VORLIN_END_NAMESPACE
