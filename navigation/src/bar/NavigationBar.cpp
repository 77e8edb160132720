/*
 * Keeps a row or column of tool buttons in step with the widget's QAction list and fits them to
 * the space at hand. An added action reaches actionEvent(), which pairs it with a button, and
 * nearly every change ends in updateLayout(). That pass lets adjust() grow or shrink buttons one
 * mode at a time, then places them from both ends and records separator positions and pane widths
 * for painting and for the open menu. In Menu mode the fully collapsed buttons are lent to an
 * overflow menu while it is open and come back in the next layout pass. Buttons are held through
 * QPointer, so entries can turn null and are purged or skipped.
 */
#include "bar/NavigationBar_p.h"

#include <QtGui/QActionEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionMenuItem>
#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/SegoeMDL2Font.h>
#include <VorlinBase/StyleHelper.h>

#include "common/NavigationHelpers_p.h"
#include "panes/NavigationMainMenu.h"
#include "panes/NavigationSidePane.h"

VORLIN_BEGIN_NAMESPACE

using namespace NavigationHelpers;

// -- overflow ---------------------------------------------------------------------------------------------------

NavigationOverflowAction::NavigationOverflowAction(NavigationToolButton *button, QObject *parent)
    : QWidgetAction(parent), m_button(button)
{
}

// Hands out the bar's existing button instead of building a new widget. Reparenting moves it, so
// it can sit in either the bar or the menu, not in both.
QWidget *NavigationOverflowAction::createWidget(QWidget *parent)
{
    if (!m_button)
        return nullptr;
    m_button->setParent(parent);
    return m_button;
}

void NavigationOverflowAction::deleteWidget(QWidget *widget)
{
    // The button is lent to the menu: give it back without a parent, never delete it.
    if (widget && widget == m_button)
        m_button->setParent(nullptr);
}

NavigationBarOverflowMenu::NavigationBarOverflowMenu(NavigationBar *bar) : PopupMenu(bar), m_bar(bar) { }

// Rebuilds the menu from hiddenButtons, which the last updateLayout() pass filled, so it has to
// run just before the menu opens.
void NavigationBarOverflowMenu::fill()
{
    if (m_bar)
        setPalette(m_bar->palette());
    // Clearing deletes the actions this menu owns from an earlier filling, and through
    // deleteWidget() lets go of the buttons they held.
    QMenu::clear();
    for (const QPointer<NavigationToolButton> &button : std::as_const(hiddenButtons)) {
        if (!button)
            continue;
        if (button->isSeparator()) {
            addSeparator();
            continue;
        }
        auto *action = new NavigationOverflowAction(button, this);
        // The button itself takes the clicks.
        action->setEnabled(false);
        button->setEnabled(true);
        addAction(action);
    }
}

void NavigationBarOverflowMenu::paintMenuItem(QPainter *painter, QStyleOptionMenuItem *option)
{
    style()->drawControl(QStyle::ControlElement(CommonStyle::CE_RibbonSysMenuItem), option, painter, this);
}

void NavigationBarOverflowMenu::paintEvent(QPaintEvent *event)
{
    {
        // The inner scope ends this painter before PopupMenu::paintEvent() starts, since a widget
        // can have just one active painter at a time.
        QPainter painter(this);
        const QPalette pal = m_bar ? m_bar->palette() : palette();
        painter.fillRect(rect(), pal.brush(pal.currentColorGroup(), QPalette::Base));
    }
    PopupMenu::paintEvent(event);
}

// Swallows change events, so base class reactions to palette, font or style changes do not run.
// The bar's palette is taken over in fill() instead.
void NavigationBarOverflowMenu::changeEvent(QEvent *) { }

NavigationBarOverflowMenuButton::NavigationBarOverflowMenuButton(NavigationBar *bar)
    : NavigationButton(bar), m_bar(bar), m_menu(new NavigationBarOverflowMenu(bar))
{
    connect(this, &QAbstractButton::clicked, this, &NavigationBarOverflowMenuButton::overflowClicked);
}

NavigationBarOverflowMenuButton::~NavigationBarOverflowMenuButton()
{
    if (m_menu) {
        // Hand the lent buttons back before the menu goes.
        m_menu->QMenu::clear();
        delete m_menu.data();
    }
}

void NavigationBarOverflowMenuButton::overflowClicked(bool)
{
    if (!m_menu)
        return;
    // The menu opens at the button's lower left corner, overlapping its last pixel row: for a
    // button 50 high the offset is 49.
    const QPoint point = mapToGlobal(QPoint(0, height() - 1));
    m_menu->fill();
    // exec() runs a nested event loop until the menu closes, and anything may happen in it, so the
    // menu and bar pointers are tested again afterwards.
    m_menu->exec(point);
    if (m_menu)
        m_menu->QMenu::clear();
    // Lent buttons come back parentless; the next layout pass puts them back where they belong.
    if (m_bar)
        m_bar->updateLayout();
}

void NavigationBarOverflowMenuButton::changeEvent(QEvent *) { }

void NavigationBarOverflowMenuButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintLight(&painter, true, rect());
    QFont f = font();
    f.setPointSize(12);
    SegoeMDL2Font glyphs(f);
    // The glyph takes a square of the shorter side divided by 2.5, centred in the button: 50 by 50
    // gives a box of 20 by 20. While the button is pressed the box moves by 2 pixels.
    const int side = qRound(qMin(width(), height()) / 2.5);
    QRect box = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, QSize(side, side), rect());
    if (isDown())
        box.translate(2, 2);
    glyphs.paint(&painter, SegoeMDL2Font::code(SegoeMDL2Font::More), box,
            palette().color(palette().currentColorGroup(), foregroundRole()));
    paintFocus(&painter);
}

// -- NavigationBarPrivate ---------------------------------------------------------------------------------------

void NavigationBarPrivate::dropDeadButtons()
{
    // A QPointer turns null when its button is destroyed elsewhere, and then equals a default
    // constructed one, so this removes just the dead entries.
    buttons.removeAll(QPointer<NavigationToolButton>());
}

void NavigationBarPrivate::moveFilterTo(QWidget *parent)
{
    VORLIN_Q(NavigationBar);
    // One widget at most carries the bar's filter: the old parent loses it before the new one gets
    // it. The filter matters because eventFilter() moves the open menu when the parent is resized.
    if (watchedParent == parent)
        return;
    if (watchedParent)
        watchedParent->removeEventFilter(q);
    watchedParent = parent;
    if (parent)
        parent->installEventFilter(q);
}

int NavigationBarPrivate::lengthOf(const QSize &size) const
{
    return extentAlong(vln_q_func()->orientation(), size);
}

// Sets a button's position along the bar, with 0 across it. The size comes from calcSizeHint(),
// the same source the length sums use, so placing and measuring agree.
void NavigationBarPrivate::place(int pos, NavigationToolButton *button)
{
    VORLIN_Q(NavigationBar);
    const QSize size = q->calcSizeHint(button);
    if (q->orientation() == Qt::Horizontal)
        button->setGeometry(QRect(pos, 0, size.width(), size.height()));
    else
        button->setGeometry(QRect(0, pos, size.width(), size.height()));
}

// Raises a running maximum for the pane's side, so panes on one side share the width of the widest
// one measured: hints of 200 and 320 give 320. updateLayout() resets both widths before it
// measures again.
void NavigationBarPrivate::measurePane(NavigationToolButton *button)
{
    if (auto *pane = qobject_cast<NavigationSidePane *>(button->menu())) {
        const int w = pane->sizeHint().width();
        if (pane->alignment() == Qt::AlignLeft)
            leftPaneWidth = qMax(leftPaneWidth, w);
        else
            rightPaneWidth = qMax(rightPaneWidth, w);
    }
}

// -- NavigationBar ----------------------------------------------------------------------------------------------

NavigationBar::NavigationBar(QWidget *parent) : QWidget(parent), vln_d_ptr(new NavigationBarPrivate)
{
    VORLIN_D(NavigationBar);
    // The back pointer has to be set before moveFilterTo(), which reaches the bar through it.
    d->vln_q_ptr = this;
    ensureResources();
    d->moveFilterTo(parentWidget());
}

NavigationBar::~NavigationBar()
{
    VORLIN_D(NavigationBar);
    if (d->watchedParent)
        d->watchedParent->removeEventFilter(this);
    delete d->overflowButton.data();
    delete d;
}

Qt::Orientation NavigationBar::orientation() const
{
    // Derived from the parent's layout area on each call and not stored, so docking the bar
    // elsewhere changes the result at once. Areas other than left and right count as horizontal.
    const int area = layoutAreaOf(parentWidget());
    return area == CustomLayout::LeftArea || area == CustomLayout::RightArea ? Qt::Vertical : Qt::Horizontal;
}

QSize NavigationBar::sizeHint() const
{
    const int s = vln_DPIScaled(50, this);
    return orientation() == Qt::Vertical ? QSize(s, 5 * s) : QSize(5 * s, s);
}

NavigationBar::OverflowMode NavigationBar::overflowMode() const
{
    // There is no separate mode field: the existence of the overflow button is the mode.
    return vln_d_func()->overflowButton ? Menu : Popup;
}

void NavigationBar::setOverflowMode(OverflowMode mode)
{
    VORLIN_D(NavigationBar);
    if (mode != Popup && mode != Menu) {
        qWarning("NavigationBar::setOverflowMode: %d is not an overflow mode", int(mode));
        return;
    }
    // Also keeps a second overflow button from being created over the first.
    if (mode == overflowMode())
        return;
    if (mode == Menu) {
        d->overflowButton = new NavigationBarOverflowMenuButton(this);
    } else {
        delete d->overflowButton.data();
        d->overflowButton = nullptr;
    }
    // Buttons that the deleted menu gave back without a parent are put into the bar again by this
    // pass.
    updateLayout();
}

// While the overflow button shows, this is a square at the far end: a horizontal bar of 400 by 50
// gives x from 350 to 399. Otherwise it is an empty rectangle at the far edge, so its left or top
// still marks where the view ends.
QRect NavigationBar::overflowButtonRect() const
{
    const NavigationBarPrivate *d = vln_d_func();
    if (d->overflowButton && !d->overflowButton->isHidden()) {
        if (orientation() == Qt::Horizontal)
            return QRect(QPoint(width() - height(), 0), QPoint(width() - 1, height() - 1));
        return QRect(QPoint(0, height() - width()), QPoint(width() - 1, height() - 1));
    }
    if (orientation() == Qt::Horizontal)
        return QRect(width(), 0, 0, height());
    return QRect(0, height(), width(), 0);
}

// The space left for ordinary buttons, ending where the overflow rectangle begins: 350 of 400 with
// the button shown, 400 without. The lower limit of 0 covers a bar shorter than it is thick, such
// as 30 by 50, where the square would start at -20.
QRect NavigationBar::viewRect() const
{
    const QRect overflow = overflowButtonRect();
    if (orientation() == Qt::Horizontal)
        return QRect(0, 0, qMax(0, overflow.left()), height());
    return QRect(0, 0, width(), qMax(0, overflow.top()));
}

QAction *NavigationBar::addAction(const QIcon &icon, const QString &text, QWidget *menu)
{
    auto *action = new QAction(icon, text, this);
    QWidget::addAction(action);
    // QWidget::addAction() sends its event synchronously, so actionEvent() has already created the
    // button by the time it is looked up here.
    if (NavigationToolButton *button = buttonByAction(action)) {
        button->setMenu(menu);
        button->actionChanged();
    }
    return action;
}

QAction *NavigationBar::addAction(NavigationIcon icon, const QString &text, QWidget *menu)
{
    auto *action = new QAction(createIcon(icon), text, this);
    auto *button = new NavigationToolButton(this);
    if (menu)
        button->setMenu(menu);
    button->setDefaultAction(action);
    button->actionChanged();
    // The button is registered before the action is added. actionEvent() then finds it and just
    // lays out; in the reverse order it would create a second button for the same action.
    addButton(button);
    QWidget::addAction(action);
    return action;
}

QAction *NavigationBar::addAction(QAction *action, Qt::ToolButtonStyle style, QWidget *menu)
{
    if (!action)
        return nullptr;
    QWidget::addAction(action);
    if (NavigationToolButton *button = buttonByAction(action)) {
        button->setButtonStyle(style);
        // A null menu leaves whatever menu the button already has untouched.
        if (menu) {
            button->setMenu(menu);
            button->actionChanged();
        }
    }
    return action;
}

QAction *NavigationBar::addWidget(QWidget *widget, const QIcon &icon)
{
    auto *action = new QAction(icon, QString(), this);
    auto *button = new NavigationWidgetButton(this);
    button->setWidget(widget);
    button->setDefaultAction(action);
    button->actionChanged();
    // Registered ahead of the action for the same reason as in the icon overload: actionEvent()
    // must find this host and not make a plain tool button.
    addButton(button);
    QWidget::addAction(action);
    return action;
}

QAction *NavigationBar::addSeparator()
{
    auto *action = new QAction(this);
    // Set before the action is added, because actionEvent() creates and initialises the button
    // during that call.
    action->setSeparator(true);
    QWidget::addAction(action);
    return action;
}

QAction *NavigationBar::addLogoButton(const QIcon &icon)
{
    auto *action = new QAction(icon, QString(), this);
    QWidget::addAction(action);
    return action;
}

QAction *NavigationBar::addSystemButton(const QString &text)
{
    VORLIN_D(NavigationBar);
    if (!d->systemAction) {
        auto *action = new QAction(createIcon(System), text, this);
        // Stored before the action is added, since the layout pass run by that call compares
        // actions with systemAction to put this button first. A repeated call returns the existing
        // action and ignores its text.
        d->systemAction = action;
        QWidget::addAction(action);
    }
    return d->systemAction;
}

QAction *NavigationBar::addHelpButton(NavigationSidePane *pane)
{
    VORLIN_D(NavigationBar);
    if (!d->helpAction) {
        QAction *action = addAction(Help, QString(), pane);
        if (pane)
            action->setCheckable(true);
        // addAction() has already laid the button out as an ordinary one, because helpAction was
        // not yet known. The extra pass moves it to the far end behind its separator.
        d->helpAction = action;
        updateLayout();
    }
    return d->helpAction;
}

QAction *NavigationBar::addMainMenuButton(NavigationMainMenu *menu)
{
    QAction *action = addAction(Shelf, QString(), menu);
    action->setCheckable(true);
    return action;
}

void NavigationBar::addButton(NavigationToolButton *button)
{
    VORLIN_D(NavigationBar);
    // Null and duplicate buttons are ignored. No layout happens here; that is left to the callers
    // and the action event that follows.
    if (!button || d->buttons.contains(button))
        return;
    button->setNavigationBar(this);
    if (button->parentWidget() != this)
        button->setParent(this);
    d->buttons.append(button);
}

// Takes the button out of the list and detaches it, but does not delete it. It ends up hidden and
// without a parent, and its further fate is up to the caller.
void NavigationBar::removeButton(NavigationToolButton *button)
{
    VORLIN_D(NavigationBar);
    if (!button)
        return;
    d->buttons.removeAll(button);
    button->setNavigationBar(nullptr);
    button->setParent(nullptr);
}

void NavigationBar::removeButtonByIndex(int index)
{
    VORLIN_D(NavigationBar);
    // Purging first makes the index count live buttons, matching buttonCount() and
    // buttonByIndex().
    d->dropDeadButtons();
    if (index < 0 || index >= d->buttons.size())
        return;
    NavigationToolButton *button = d->buttons.at(index);
    removeButton(button);
    delete button;
}

void NavigationBar::clear()
{
    // Works on a copy because each removal changes the action list. Every removeAction() also
    // sends an event through which actionEvent() drops the matching button; the QAction objects
    // themselves are not deleted here.
    const QList<QAction *> list = actions();
    for (QAction *action : list)
        removeAction(action);
}

int NavigationBar::buttonCount() const
{
    // The const_cast allows dead entries to be purged lazily from a const getter; the set of live
    // buttons does not change.
    const_cast<NavigationBarPrivate *>(vln_d_func())->dropDeadButtons();
    return int(vln_d_func()->buttons.size());
}

NavigationToolButton *NavigationBar::buttonByIndex(int index) const
{
    const_cast<NavigationBarPrivate *>(vln_d_func())->dropDeadButtons();
    const NavigationBarPrivate *d = vln_d_func();
    if (index < 0 || index >= d->buttons.size())
        return nullptr;
    return d->buttons.at(index);
}

NavigationToolButton *NavigationBar::buttonByAction(QAction *action) const
{
    if (!action)
        return nullptr;
    for (const QPointer<NavigationToolButton> &button : vln_d_func()->buttons) {
        if (button && button->defaultAction() == action)
            return button;
    }
    return nullptr;
}

QIcon NavigationBar::createIcon(NavigationIcon icon)
{
    switch (icon) {
    case System:
        return SegoeMDL2Font::icon(SegoeMDL2Font::AllApps, QColor());
    case Shelf:
        return SegoeMDL2Font::icon(SegoeMDL2Font::GlobalNavigationButton, QColor());
    case Home:
        return SegoeMDL2Font::icon(SegoeMDL2Font::HomeSolid, QColor());
    case MRU:
        return SegoeMDL2Font::icon(SegoeMDL2Font::Stopwatch, QColor());
    case New:
        return SegoeMDL2Font::icon(SegoeMDL2Font::AddFriend, QColor());
    case Delete: {
        // This icon comes from resource files, so ensureResources() runs before their paths are
        // used. The separate Off and On pictures let it follow the checked state.
        ensureResources();
        QIcon result;
        result.addFile(QStringLiteral(":/res/NavigationBar/nav_button_delete_off.png"), QSize(), QIcon::Normal,
                QIcon::Off);
        result.addFile(QStringLiteral(":/res/NavigationBar/nav_button_delete_on.png"), QSize(), QIcon::Normal,
                QIcon::On);
        return result;
    }
    case Settings:
        return SegoeMDL2Font::icon(SegoeMDL2Font::Settings, QColor());
    case Question:
        return SegoeMDL2Font::icon(SegoeMDL2Font::Help, QColor());
    case Help:
        return SegoeMDL2Font::icon(SegoeMDL2Font::Unknown, QColor());
    }
    return QIcon();
}

QWidget *NavigationBar::currentMenu() const
{
    return vln_d_func()->currentMenu;
}

// Makes one menu current and hides the one before it; null just closes the old one. Panes go
// through hidePanel() and showPanel(), other widgets through plain visibility.
void NavigationBar::setCurrentMenu(QWidget *menu)
{
    VORLIN_D(NavigationBar);
    if (d->currentMenu == menu)
        return;
    QPointer<QWidget> old = d->currentMenu;
    // Assigned before anything is hidden or shown: calcMenuRect() works from this field, and code
    // reacting to the hiding already sees the new value.
    d->currentMenu = menu;
    if (old && old->isVisible()) {
        if (auto *pane = qobject_cast<NavigationPane *>(old))
            pane->hidePanel();
        else
            old->setVisible(false);
    }
    // Hiding the old menu may have cleared or replaced the current one through its signals.
    if (d->currentMenu != menu)
        return;
    if (menu) {
        if (auto *pane = qobject_cast<NavigationPane *>(menu)) {
            // The orientation has to be set first, since calcMenuRect() then asks the menu for its
            // size hint.
            if (auto *navigationMenu = qobject_cast<NavigationMenu *>(pane))
                navigationMenu->setOrientation(orientation());
            pane->setGeometry(calcMenuRect());
            pane->showPanel();
        } else {
            menu->setGeometry(calcMenuRect());
            menu->setVisible(true);
            menu->raise();
        }
    }
    update();
}

QRect NavigationBar::calcMenuRect() const
{
    const NavigationBarPrivate *d = vln_d_func();
    QWidget *menu = d->currentMenu;
    if (!menu)
        return QRect();
    // A navigation menu opens beside the bar, based on the bar's area and geometry.
    if (auto *navigationMenu = qobject_cast<NavigationMenu *>(menu))
        return paneRectBeside(layoutAreaOf(parentWidget()), geometry(), navigationMenu->sizeHint());
    // A side pane fills the height of its parent's client area at the common width for its side.
    // In an area of 1000 by 600 with a width of 320, a left pane starts at x 0 and a right one at
    // 680. The fixed LeftToRight keeps the sides from being mirrored in right-to-left layouts.
    if (auto *pane = qobject_cast<NavigationSidePane *>(menu)) {
        const QRect r = clientRectOf(pane->parentWidget());
        const bool left = pane->alignment() == Qt::AlignLeft;
        const QSize size(left ? d->leftPaneWidth : d->rightPaneWidth, r.height());
        return QStyle::alignedRect(Qt::LeftToRight, left ? Qt::AlignLeft : Qt::AlignRight, size, r);
    }
    return QRect();
}

void NavigationBar::updateMenuGeometry()
{
    VORLIN_D(NavigationBar);
    if (d->currentMenu)
        d->currentMenu->setGeometry(calcMenuRect());
}

QSize NavigationBar::calcSizeHint(NavigationToolButton *button) const
{
    QSize size = button->sizeHint();
    // In Menu mode a collapsed button counts as zero length, because it moves to the overflow
    // menu. Its last collapse step therefore frees all the space it still held.
    if (overflowMode() == Menu && button->getExpandingMode() == CollapsedMode) {
        if (orientation() == Qt::Horizontal)
            size.setWidth(0);
        else
            size.setHeight(0);
    }
    return size;
}

int NavigationBar::calculateButtonsLength() const
{
    const NavigationBarPrivate *d = vln_d_func();
    int length = 0;
    for (const QPointer<NavigationToolButton> &button : d->buttons) {
        if (button && button->isActionVisible())
            length += d->lengthOf(calcSizeHint(button));
    }
    return length;
}

// Modes are ordered from ExpandedMode, the lowest, up to CollapsedMode, so the minimum belongs to
// the most expanded button. With no visible button the result is CollapsedMode.
ExpandingMode NavigationBar::getMinButtonSize() const
{
    int mode = CollapsedMode;
    for (const QPointer<NavigationToolButton> &button : vln_d_func()->buttons) {
        if (!button || !button->isActionVisible())
            continue;
        mode = qMin(mode, int(button->getExpandingMode()));
        if (mode == ExpandedMode)
            break;
    }
    return ExpandingMode(mode);
}

ExpandingMode NavigationBar::getMaxButtonSize() const
{
    // The counterpart for the most collapsed button; with no visible button the result is
    // ExpandedMode.
    int mode = ExpandedMode;
    for (const QPointer<NavigationToolButton> &button : vln_d_func()->buttons) {
        if (button && button->isActionVisible())
            mode = qMax(mode, int(button->getExpandingMode()));
    }
    return ExpandingMode(mode);
}

bool NavigationBar::canReduce() const
{
    for (const QPointer<NavigationToolButton> &button : vln_d_func()->buttons) {
        if (button && button->isActionVisible() && button->canReduce())
            return true;
    }
    return false;
}

// Grows, from first to last, each visible button whose mode is at least the given one, by one
// step. It stops after the step that exceeds the available space, so length can overshoot;
// adjust() shrinks again afterwards. The result tells whether any length changed.
bool NavigationBar::expandButtons(int &length, int available, ExpandingMode mode)
{
    VORLIN_D(NavigationBar);
    bool changed = false;
    // Iterating over a copy keeps the loop valid should the button list change while buttons are
    // resized.
    const QList<QPointer<NavigationToolButton>> list = d->buttons;
    for (const QPointer<NavigationToolButton> &button : list) {
        if (!button || !button->isActionVisible())
            continue;
        const ExpandingMode current = button->getExpandingMode();
        if (current < mode || current == ExpandedMode)
            continue;
        const int before = d->lengthOf(calcSizeHint(button));
        button->expand();
        const int after = d->lengthOf(calcSizeHint(button));
        if (after != before) {
            // The sum is carried along by the difference instead of being recomputed: a button
            // going from 50 to 120 turns 400 into 470.
            length += after - before;
            changed = true;
        }
        if (length > available)
            break;
    }
    return changed;
}

bool NavigationBar::collapseButtons(int &length, int available, ExpandingMode mode)
{
    VORLIN_D(NavigationBar);
    if (available >= length)
        return false;
    bool changed = false;
    const QList<QPointer<NavigationToolButton>> list = d->buttons;
    // Runs backwards, so the buttons at the end of the list give way first and the early ones stay
    // wide longest.
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        NavigationToolButton *button = *it;
        if (!button || !button->isActionVisible())
            continue;
        // Buttons already more collapsed than this pass's mode are left alone, so the widest ones
        // shrink before the others.
        if (button->getExpandingMode() > mode || !button->canReduce())
            continue;
        const int before = d->lengthOf(calcSizeHint(button));
        button->reduce();
        const int after = d->lengthOf(calcSizeHint(button));
        if (after != before) {
            length += after - before;
            changed = true;
        }
        if (available >= length)
            break;
    }
    return changed;
}

// Chooses modes without placing anything. It first grows buttons, the most collapsed ones leading,
// while there is room, then shrinks from the most expanded ones if the sum is too long.
void NavigationBar::adjust()
{
    VORLIN_D(NavigationBar);
    const int available = d->lengthOf(viewRect().size());
    int length = calculateButtonsLength();
    // Two spare pixels are added when there is anything to show, so buttons begin to shrink
    // slightly before the view is completely full.
    if (length > 0)
        length += 2;
    // Every pass changes at least one mode by one step, so both loops end within 4 passes per button.
    for (int m = getMaxButtonSize(); m > 0 && length < available; --m) {
        if (!expandButtons(length, available, ExpandingMode(m)))
            break;
    }
    if (available >= length)
        return;
    // With 300 available and three buttons of 120, length starts at 362. If the last one drops to
    // 50 in its step, length becomes 292 and the loop stops with the first two unchanged. A pass
    // that changes no length also ends it.
    for (int m = getMinButtonSize(); canReduce() && available < length && m <= CollapsedMode; ++m) {
        if (!collapseButtons(length, available, ExpandingMode(m)))
            break;
    }
}

void NavigationBar::updateLayout()
{
    VORLIN_D(NavigationBar);
    d->dropDeadButtons();
    // Has to come before the placing below, because the modes chosen here decide every size and
    // which buttons go to the overflow menu.
    adjust();
    // Zero means no separator to paintEvent(), and the pane widths are running maxima, so all four
    // start afresh in each pass.
    d->systemSeparatorPos = 0;
    d->helpSeparatorPos = 0;
    d->leftPaneWidth = 0;
    d->rightPaneWidth = 0;
    NavigationBarOverflowMenu *overflow = d->overflowButton ? d->overflowButton->overflowMenu() : nullptr;
    if (overflow)
        overflow->hiddenButtons.clear();

    int pos = 0;
    int startLength = 0;
    int endLength = 0;
    QList<NavigationToolButton *> startGroup;
    QList<NavigationToolButton *> endGroup;
    NavigationToolButton *helpButton = nullptr;
    const bool overflowOn = d->overflowOn();
    for (const QPointer<NavigationToolButton> &pointer : std::as_const(d->buttons)) {
        NavigationToolButton *button = pointer;
        if (!button)
            continue;
        if (!button->isActionVisible()) {
            button->hide();
            continue;
        }
        // Buttons meant for the overflow menu are just listed here. They still go through the
        // groups below, at zero length, so they do not shift their neighbours.
        if (overflowOn && button->getExpandingMode() == CollapsedMode) {
            if (overflow)
                overflow->hiddenButtons.append(button);
        } else {
            // A button that was lent out comes back without a parent. Setting one hides the
            // widget, hence show() afterwards.
            if (button->parentWidget() != this)
                button->setParent(this);
            button->show();
        }
        const int length = d->lengthOf(calcSizeHint(button));
        QAction *action = button->defaultAction();
        if (action && action == d->systemAction) {
            // The system button goes to the start wherever it stands in the list. With a length of
            // 60 its separator is at 61 and the next button begins at 63.
            d->place(0, button);
            button->updateLayout();
            d->systemSeparatorPos = length + 1;
            pos = length + 3;
            startLength += length + 3;
        } else if (action && action == d->helpAction) {
            // Placed after everything else; its 3 extra pixels reserve the gap and separator in
            // front of it.
            helpButton = button;
            endLength += length + 3;
        } else if (button->alignment() == Qt::AlignLeft) {
            startGroup.append(button);
            startLength += length;
        } else {
            endGroup.append(button);
            endLength += length;
        }
    }
    // Placing waits until the whole list has been read, since the system button, which sets pos,
    // may come late in it.
    for (NavigationToolButton *button : std::as_const(startGroup)) {
        d->place(pos, button);
        button->updateLayout();
        pos += d->lengthOf(calcSizeHint(button));
    }
    // The end group is pushed to the far edge but never over the start group. With a view of 400,
    // endLength 110 and startLength 200 it begins at 290; with a view of 250 it begins at 200 and
    // runs past the view.
    int e = qMax(d->lengthOf(viewRect().size()) - endLength, startLength);
    for (NavigationToolButton *button : std::as_const(endGroup)) {
        d->place(e, button);
        button->updateLayout();
        e += d->lengthOf(calcSizeHint(button));
        d->measurePane(button);
    }
    if (helpButton) {
        // Continuing that example, an end group of 60 leaves e at 350, so the separator is at 351
        // and a help button of 47 spans 353 to 400.
        d->helpSeparatorPos = e + 1;
        d->place(e + 3, helpButton);
        helpButton->updateLayout();
        d->measurePane(helpButton);
    }
    if (d->overflowButton) {
        const bool wasShown = !d->overflowButton->isHidden();
        const bool show = overflow && !overflow->hiddenButtons.isEmpty();
        d->overflowButton->setGeometry(overflowButtonRect());
        d->overflowButton->setVisible(show);
        d->overflowButton->raise();
        // The button's place depends on whether it shows; when that just changed, the pass is run once
        // more so that it does not stay at zero size (or the buttons overlap it) until the next resize.
        if (wasShown != show && !d->relayout) {
            // The flag limits the nesting to one extra pass, even if that pass toggles the button
            // again. The outer pass then returns, as the inner one has already moved the menu and
            // requested the repaint.
            d->relayout = true;
            updateLayout();
            d->relayout = false;
            return;
        }
    }
    if (d->currentMenu)
        d->currentMenu->setGeometry(calcMenuRect());
    update();
}

bool NavigationBar::eventFilter(QObject *watched, QEvent *event)
{
    VORLIN_D(NavigationBar);
    // Side panes are sized from their parent's client area, so the open menu has to follow a
    // parent resize even when the bar itself keeps its size. The event is passed on, not consumed.
    if (watched == d->watchedParent && event->type() == QEvent::Resize && d->currentMenu)
        d->currentMenu->setGeometry(calcMenuRect());
    return QWidget::eventFilter(watched, event);
}

void NavigationBar::changeEvent(QEvent *event)
{
    VORLIN_D(NavigationBar);
    switch (event->type()) {
    case QEvent::ParentChange:
        d->moveFilterTo(parentWidget());
        break;
    case QEvent::ApplicationFontChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        updateLayout();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void NavigationBar::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The open menu's place can depend on the bar's geometry, so a mere move also needs the pass,
    // which repositions it.
    updateLayout();
}

void NavigationBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateGeometry();
    updateLayout();
}

void NavigationBar::showEvent(QShowEvent *) { }

void NavigationBar::actionEvent(QActionEvent *event)
{
    VORLIN_D(NavigationBar);
    QAction *action = event->action();
    // A known action leads to an update, a removal or, when its button was registered beforehand,
    // just a layout. Unknown actions matter only when added, and get their button further down.
    if (NavigationToolButton *button = buttonByAction(action)) {
        if (event->type() == QEvent::ActionChanged) {
            button->actionChanged();
            updateLayout();
        } else if (event->type() == QEvent::ActionRemoved) {
            removeButton(button);
            auto *widgetAction = qobject_cast<QWidgetAction *>(action);
            if (widgetAction)
                widgetAction->releaseWidget(button);
            else
                button->hide();
            // A QWidgetAction owns its default widget, so in that case the button is left to the
            // action; otherwise the bar deletes it.
            if (!widgetAction || !widgetAction->defaultWidget())
                delete button;
            if (action == d->systemAction)
                d->systemAction = nullptr;
            if (action == d->helpAction)
                d->helpAction = nullptr;
            updateLayout();
        } else if (event->type() == QEvent::ActionAdded) {
            updateLayout();
        }
        return;
    }
    if (event->type() != QEvent::ActionAdded)
        return;
    NavigationToolButton *button = nullptr;
    if (auto *widgetAction = qobject_cast<QWidgetAction *>(action)) {
        QWidget *widget = widgetAction->requestWidget(this);
        // requestWidget() can return null, for instance when the action's default widget is
        // already in use elsewhere. The action then gets no button.
        if (!widget)
            return;
        // A widget that already is a tool button is used directly; any other is wrapped in a host
        // so that the layout can treat it like the rest.
        button = qobject_cast<NavigationToolButton *>(widget);
        if (!button) {
            auto *host = new NavigationWidgetButton(this);
            host->setWidget(widget);
            host->setDefaultAction(action);
            host->actionChanged();
            widgetAction->setDefaultWidget(host);
            button = host;
        }
    } else {
        button = new NavigationToolButton(this);
    }
    button->setDefaultAction(action);
    button->actionChanged();
    // From here on buttonByAction() finds the button, so later change and removal events take the
    // branch at the top.
    addButton(button);
    updateLayout();
}

void NavigationBar::paintEvent(QPaintEvent *)
{
    VORLIN_D(NavigationBar);
    QPainter painter(this);
    painter.fillRect(rect(), palette().brush(palette().currentColorGroup(), QPalette::Base));
    if (d->systemSeparatorPos <= 0 && d->helpSeparatorPos <= 0)
        return;
    // The picture is white for recolouring; here it takes the bar's text colour so that it shows on any theme.
    static QImage separator;
    // The tinted picture is shared by all bars and is rebuilt when the text colour differs from
    // the one it was last made for.
    static QRgb separatorColor = 0;
    const QColor text = palette().color(palette().currentColorGroup(), QPalette::Text);
    if (separator.isNull() || separatorColor != text.rgba()) {
        separator = picture("nav_separator.png").convertToFormat(QImage::Format_ARGB32);
        vln_set_shadecolor(separator, text, QColor(Qt::white));
        separatorColor = text.rgba();
    }
    // Applies to the separators alone, as the background has been filled already.
    painter.setOpacity(0.3);
    for (int pos : {d->systemSeparatorPos, d->helpSeparatorPos}) {
        if (pos > 0)
            painter.drawImage(QRect(pos, 0, separator.width(), height()), separator);
    }
}

VORLIN_END_NAMESPACE
