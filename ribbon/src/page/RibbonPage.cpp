/*
 * Lays out the groups of one ribbon page in a row, changes their sizes to fit the width and
 * scrolls the row when it is still too wide. RibbonPage is the public widget; its private object
 * holds the group list, the scroll state and the links to bar and tab. updateLayout measures the
 * visible groups, lets fitGroups step their sizes, limits the scroll offset and then places each
 * group, in that order. Once a tab is set, page visibility goes through the tab bar, and an event
 * filter on the groups passes their action changes on to the tab.
 */
#include "page/RibbonPage_p.h"

#include <QtGui/QActionEvent>
#include <QtWidgets/QApplication>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>

#include "group/RibbonGroupPopup_p.h"
#include "group/RibbonGroup_p.h"
#include "ribbonbar/RibbonBar_p.h"
#include "ribbonbar/RibbonTabBar_p.h"
#include "ribbonbar/RibbonTitleBarWidget_p.h"

VORLIN_BEGIN_NAMESPACE

using GS = RibbonControlSizeDefinition;

// Has no QObject parent; the page's destructor deletes it.
RibbonPagePrivate::RibbonPagePrivate(RibbonPage *page)
    : QObject(nullptr), vln_q_ptr(page)
{
}

RibbonPagePrivate::~RibbonPagePrivate()
{
    m_scrollTimer.stop();
    delete m_overflowMenu;
}

void RibbonPagePrivate::setRibbonBar(RibbonBar *bar)
{
    m_bar = bar;
}

// Rebuilds the action list from the groups and adds each action to the new tab. A null tab only
// clears the link and leaves the list as it was.
void RibbonPagePrivate::setTab(RibbonTab *tab)
{
    m_tab = tab;
    if (!tab)
        return;
    m_groupActions.clear();
    for (RibbonGroup *group : std::as_const(m_groups)) {
        const QList<QAction *> list = group->actions();
        for (QAction *action : list) {
            m_groupActions.append(action);
            tab->addAction(action);
        }
    }
}

// While the guard is above zero, RibbonPage::setVisible acts on the widget alone and leaves the
// tab untouched. It is a counter, so nested calls keep the guard up until the outermost one
// returns.
void RibbonPagePrivate::setPageVisibleGuarded(bool visible)
{
    ++m_visibilityGuard;
    vln_q_func()->setVisible(visible);
    --m_visibilityGuard;
}

// Deletes the group, or hands it back hidden and without a parent, in which case the caller owns
// it. An index out of range is ignored, which also covers the -1 that groupIndex returns for an
// unknown group.
void RibbonPagePrivate::removeGroupAt(int index, bool deleteGroup)
{
    VORLIN_Q(RibbonPage);
    if (index < 0 || index >= m_groups.size())
        return;
    // Taken off the list first, so the ChildRemoved event that follows finds nothing to remove and
    // starts no second layout through the bar.
    RibbonGroup *group = m_groups.takeAt(index);
    group->removeEventFilter(this);
    QObject::disconnect(group, nullptr, q, nullptr);
    const QList<QAction *> list = group->actions();
    for (QAction *action : list)
        m_groupActions.removeAll(action);
    if (deleteGroup) {
        delete group;
    } else {
        group->hide();
        group->setParent(nullptr);
    }
    q->updateLayout();
}

// -- fitting -----------------------------------------------------------------------------------------------

static int smallerInChain(int size)
{
    // There are two separate chains: large, medium, small, popup, and simplified, simplified
    // overflow. A return of 0 marks the end of a chain.
    switch (size) {
    case GS::GroupLarge: return GS::GroupMedium;
    case GS::GroupMedium: return GS::GroupSmall;
    case GS::GroupSmall: return GS::GroupPopup;
    case GS::GroupSimplified: return GS::GroupSimplifiedOverflow;
    default: return 0;
    }
}

static int largerInChain(int size)
{
    switch (size) {
    case GS::GroupMedium: return GS::GroupLarge;
    case GS::GroupSmall: return GS::GroupMedium;
    case GS::GroupPopup: return GS::GroupSmall;
    case GS::GroupSimplifiedOverflow: return GS::GroupSimplified;
    default: return 0;
    }
}

// One pass over the groups at a level: partial steps (controls) or whole steps (group sizes).
// Growing returns true at once when the total passes the limit, shrinking when it comes within.
bool RibbonPagePrivate::stepPass(int level, bool partial, bool grow, int &total, int available)
{
    // Growing starts at the last group unless the bar is right-to-left. Shrinking starts at the
    // last group when there is no bar or its expand direction is right-to-left.
    const bool backwards = grow ? (m_bar && m_bar->layoutDirection() != Qt::RightToLeft)
                                : (!m_bar || m_bar->expandDirection() == Qt::RightToLeft);
    const QList<RibbonGroup *> groups = m_groups;
    bool changed = false;
    const int count = groups.size();
    for (int n = 0; n < count; ++n) {
        RibbonGroup *group = groups.at(backwards ? count - 1 - n : n);
        if (group->isHidden())
            continue;
        RibbonGroupPrivate *gd = group->vln_d_func();
        // Only groups exactly at this level take part. Partial steps repeat while a control
        // changes and the group stays at the level; a whole step leaves stepped false, so a group
        // takes at most one per pass.
        while (gd->currentSize() == level && (partial || (grow ? gd->canExpand() : gd->canReduce()))) {
            // The width measured last is still current: nothing changed since.
            const int w0 = gd->m_lastWidth >= 0 ? gd->m_lastWidth : group->sizeHint().width();
            bool stepped = false;
            if (partial)
                stepped = gd->adjustControlsSize(grow);
            else if (grow)
                gd->expand();
            else
                gd->reduce();
            // A partial step that changed no control leaves the width as it was.
            const int w1 = partial && !stepped ? w0 : group->sizeHint().width();
            // Keeping the total by differences avoids measuring the other groups again. With a
            // total of 520 and a limit of 500, a group shrinking from 120 to 90 gives 490 and ends
            // the pass.
            total += w1 - w0;
            if (w1 != w0)
                changed = true;
            if (grow ? total > available : total <= available)
                return true;
            if (!stepped)
                break;
        }
    }
    return changed;
}

// Grows while there is room, then shrinks if the row is too wide, and returns the resulting total.
// Growing may overshoot by one step, and the second half takes that back: with 500 available, 480
// can become 510 and is then reduced again. The result can still exceed the limit when no group
// can shrink further; scrolling covers that case.
int RibbonPagePrivate::fitGroups(int total, int available)
{
    if (total < available) {
        int level = 0;
        for (RibbonGroup *group : std::as_const(m_groups)) {
            if (!group->isHidden())
                level = qMax(level, int(group->vln_d_func()->currentSize()));
        }
        // Zero means that no visible group supplied a size, so the walk starts at the end of a
        // chain and stops there.
        if (level == 0)
            level = GS::GroupLarge;
        while (total < available) {
            // Control steps are tried before whole group steps, since the second call runs only if
            // the first changed nothing. The level moves on once neither changes a width, which
            // also keeps the loop finite.
            if (stepPass(level, true, true, total, available) || stepPass(level, false, true, total, available))
                continue;
            if (level == GS::GroupLarge || level == GS::GroupSimplified)
                break;
            level = largerInChain(level);
            if (level == 0)
                break;
        }
    }
    if (total > available) {
        int level = 0;
        for (RibbonGroup *group : std::as_const(m_groups)) {
            if (group->isHidden())
                continue;
            const int size = group->vln_d_func()->currentSize();
            level = level == 0 ? size : qMin(level, size);
        }
        if (level == 0)
            level = GS::GroupSimplifiedOverflow;
        while (total > available) {
            if (stepPass(level, true, false, total, available) || stepPass(level, false, false, total, available))
                continue;
            if (level == GS::GroupPopup || level == GS::GroupSimplifiedOverflow)
                break;
            level = smallerInChain(level);
            if (level == 0)
                break;
        }
    }
    return total;
}

// -- layout ------------------------------------------------------------------------------------------------

void RibbonPagePrivate::updateLayout(bool updateScroll_)
{
    VORLIN_Q(RibbonPage);
    QMargins layout;
    // The margins are read only after measureMetrics has run; without a bar they stay zero.
    if (m_bar) {
        RibbonBarPrivate *bd = m_bar->vln_d_func();
        bd->measureMetrics();
        layout = bd->m_layoutMargins;
    }

    const int available = q->width() - layout.left() - layout.right();
    int total = 0;
    for (RibbonGroup *group : std::as_const(m_groups)) {
        if (!group->isHidden())
            total += group->sizeHint().width();
    }
    m_groupsWidth = fitGroups(total, available);
    // Must run before placement, because it limits the scroll offset that the positions below
    // subtract. The scroll animation passes false to keep its intermediate offset and the buttons
    // as they are.
    if (updateScroll_)
        updateScroll(false);

    // The overflow menu is filled anew on each layout with the groups that report overflow in
    // their present size.
    m_overflowMenu->clearGroups();
    int x = layout.left();
    for (RibbonGroup *group : std::as_const(m_groups)) {
        if (group->isHidden())
            continue;
        RibbonGroupPrivate *gd = group->vln_d_func();
        QWidget *host = gd->controlsHost();
        // Every group was measured by the fitting above, in the size it has now.
        const QSize hint = gd->m_lastHint.isValid() ? gd->m_lastHint : group->sizeHint();
        // Positions are worked out left to right and mirrored by visualRect for right-to-left.
        // Corners are inclusive: a group at x 4 with width 100 covers 4 to 103, and the next one
        // starts at 104.
        QRect rect(QPoint(x - m_scrollOffset, layout.top()), QPoint(x - m_scrollOffset + hint.width() - 1,
                                                                     q->height() - 1 - layout.bottom()));
        group->setGeometry(QStyle::visualRect(q->layoutDirection(), q->rect(), rect));
        x += hint.width();

        // Controls may sit on the group itself or on a separate host. A separate host that is not
        // visible gets no placement; the controls are parked instead.
        if (host == group)
            gd->placeControls(host, hint);
        else if (host->isVisible())
            gd->placeControls(host, host->sizeHint()); // an open popup follows at once
        else
            gd->parkControls();
        if (gd->hasOverflow())
            m_overflowMenu->addGroup(group);
    }
}

void RibbonPagePrivate::showScrollButtons(bool left, bool right)
{
    VORLIN_Q(RibbonPage);
    // Both buttons are created together the first time either is needed, so testing the left one
    // is enough everywhere below.
    if ((left || right) && !m_buttonScrollLeft) {
        m_buttonScrollLeft = new RibbonGroupScrollButton(q, RibbonGroupScrollButton::LeftArrow);
        m_buttonScrollRight = new RibbonGroupScrollButton(q, RibbonGroupScrollButton::RightArrow);
        connect(m_buttonScrollLeft, &QToolButton::pressed, this, &RibbonPagePrivate::pressLeftScrollButton);
        connect(m_buttonScrollRight, &QToolButton::pressed, this, &RibbonPagePrivate::pressRightScrollButton);
        connect(m_buttonScrollLeft, &RibbonGroupScrollButton::stopScrollTimer, this,
                &RibbonPagePrivate::forcedStopScrollTimer);
        connect(m_buttonScrollRight, &RibbonGroupScrollButton::stopScrollTimer, this,
                &RibbonPagePrivate::forcedStopScrollTimer);
    }
    if (!m_buttonScrollLeft)
        return;
    const int width = qMax(q->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, q),
                           vln_DPIScaled(11, q));
    const int extra = m_bar && m_bar->isMinimized() ? 2 : 0;
    const int height = q->height() + extra;
    m_buttonScrollLeft->setGeometry(0, 0, width, height);
    m_buttonScrollRight->setGeometry(q->width() - width, 0, width, height);
    // A shown button is raised above the groups it overlaps; a hidden one is released so that it
    // does not come back pressed.
    for (auto pair : {qMakePair(m_buttonScrollLeft, left), qMakePair(m_buttonScrollRight, right)}) {
        pair.first->setVisible(pair.second);
        if (pair.second)
            pair.first->raise();
        else
            pair.first->setDown(false);
    }
    // With nothing left to scroll, the next press starts again from the first step.
    if (!left && !right)
        m_scrollIndex = 0;
}

// Limits the offset to the part that does not fit: groups of 1000 on a page of 400 allow 0 to 600.
// The left button shows above 0 and the right one below 600. With keepButtons the offset is
// limited but the buttons stay untouched.
void RibbonPagePrivate::updateScroll(bool keepButtons)
{
    VORLIN_Q(RibbonPage);
    if (m_groupsWidth == 0 && !keepButtons) {
        showScrollButtons(false, false);
        return;
    }
    const int page = q->width();
    const int groups = m_groupsWidth;
    if (groups <= page)
        m_scrollOffset = 0;
    else
        m_scrollOffset = qBound(0, m_scrollOffset, groups - page);
    if (!keepButtons)
        showScrollButtons(m_scrollOffset > 0, m_scrollOffset < groups - page);
}

// Splits the row into page-wide steps plus the rest: 1000 on a page of 400 gives 400, 400, 200. A
// page without width gives an empty list, which the callers treat as nothing to do.
QList<int> RibbonPagePrivate::scrollSteps() const
{
    const int page = vln_q_func()->width();
    QList<int> steps;
    int rest = m_groupsWidth;
    if (page <= 0)
        return steps;
    while (rest > page) {
        steps.append(page);
        rest -= page;
    }
    steps.append(rest);
    return steps;
}

// With steps 400, 400, 200 the offset goes from 0 to 400 and then to 800, which updateScroll
// limits to 600. The index moves on after each press but stays within the list.
void RibbonPagePrivate::pressRightScrollButton()
{
    const QList<int> steps = scrollSteps();
    if (steps.isEmpty())
        return;
    const int from = m_scrollOffset;
    m_scrollOffset += steps.at(qBound(0, m_scrollIndex, steps.size() - 1));
    // Limits the target while leaving the buttons alone; they are refreshed when the animation
    // ends.
    updateScroll(true);
    if (m_scrollIndex < steps.size() - 1)
        ++m_scrollIndex;
    const int to = m_scrollOffset;
    startScroll(from, to);
}

void RibbonPagePrivate::pressLeftScrollButton()
{
    const QList<int> steps = scrollSteps();
    if (steps.isEmpty())
        return;
    const int from = m_scrollOffset;
    // The index goes back before the step is read, so this press undoes the step taken by the last
    // move to the right.
    if (m_scrollIndex > 0)
        --m_scrollIndex;
    m_scrollOffset -= steps.at(qBound(0, m_scrollIndex, steps.size() - 1));
    updateScroll(true);
    const int to = m_scrollOffset;
    startScroll(from, to);
}

// Puts the offset back to its starting point and moves it towards the target in timer ticks. With
// a double-click interval of 400 ms the product is 1600, so the distance is split by 8: 400 pixels
// move 50 at a time.
void RibbonPagePrivate::startScroll(int from, int to)
{
    m_scrolling = true;
    m_scrollOffset = from;
    m_scrollTarget = to;
    const double divisor = 4 * QApplication::doubleClickInterval() > 1004 ? 8.0 : 3.0;
    m_scrollStep = (to - from) / divisor;
    // At least one pixel per tick, because the offset is truncated to an integer and a smaller
    // step could stand still.
    if (qAbs(m_scrollStep) < 1.0)
        m_scrollStep = m_scrollStep < 0 ? -1.0 : 1.0;
    // The page receives the timer events, and its event method passes them to scrollTick. The
    // first tick runs directly, without waiting 40 ms.
    m_scrollTimer.start(40, Qt::CoarseTimer, vln_q_func());
    scrollTick();
}

void RibbonPagePrivate::scrollTick()
{
    // The last stretch, no longer than one step, jumps to the exact target, so rounding never
    // overshoots. From 0 to 400 in steps of 50, the eighth tick does this.
    if (qAbs(m_scrollOffset - m_scrollTarget) > qAbs(m_scrollStep)) {
        m_scrollOffset = int(m_scrollOffset + m_scrollStep);
    } else {
        m_scrollOffset = m_scrollTarget;
        m_scrolling = false;
        m_scrollTimer.stop();
        updateScroll(false);
    }
    updateLayout(false);
}

// Stops the animation at the offset reached so far, not at its target, and refreshes the buttons
// for that position.
void RibbonPagePrivate::forcedStopScrollTimer()
{
    m_scrollTimer.stop();
    m_scrolling = false;
    updateScroll(false);
}

// Keeps the page's action list and the tab in step with actions added to or removed from a group.
// The event is only observed and goes on to the group.
bool RibbonPagePrivate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved) {
        if (qobject_cast<RibbonGroup *>(object)) {
            QAction *action = static_cast<QActionEvent *>(event)->action();
            if (event->type() == QEvent::ActionAdded) {
                m_groupActions.append(action);
                if (m_tab)
                    m_tab->addAction(action);
            } else {
                if (m_tab)
                    m_tab->removeAction(action);
                m_groupActions.removeAll(action);
            }
        }
    }
    return QObject::eventFilter(object, event);
}

// -- RibbonPage --------------------------------------------------------------------------------------------

RibbonPage::RibbonPage(QWidget *parent)
    : QWidget(parent), vln_d_ptr(new RibbonPagePrivate(this))
{
    VORLIN_D(RibbonPage);
    d->m_title = RibbonBar::tr_compatible("Untitled");
    d->m_overflowMenu = new RibbonOverflowMenu(this);
    hide();
}

RibbonPage::~RibbonPage()
{
    VORLIN_D(RibbonPage);
    // The bar lets go of the page while its private data still exists.
    if (d->m_bar)
        d->m_bar->detachPage(this);
    // Groups die with the page; drop them from the list first so nothing walks it meanwhile.
    const QList<RibbonGroup *> groups = d->m_groups;
    d->m_groups.clear();
    for (RibbonGroup *group : groups)
        group->removeEventFilter(d);
    delete vln_d_ptr;
    // Deleting the groups below sends ChildRemoved events to this page. The cleared pointer makes
    // the checks in event() skip them.
    vln_d_ptr = nullptr;
    qDeleteAll(groups);
}

RibbonBar *RibbonPage::ribbonBar() const
{
    return vln_d_ptr ? vln_d_func()->m_bar : nullptr;
}

// With a tab, this tells whether the tab is visible, so a page behind another tab still counts as
// visible. QWidget::isVisible is not virtual, so a call through a QWidget pointer gives the plain
// widget state.
bool RibbonPage::isVisible() const
{
    const RibbonPagePrivate *d = vln_d_func();
    if (d->m_tab && d->m_tab->tabBar())
        return d->m_tab->tabBar()->isTabVisible(d->m_tab->index());
    return QWidget::isVisible();
}

void RibbonPage::setVisible(bool visible)
{
    VORLIN_D(RibbonPage);
    // Without a tab, or under the guard, this is an ordinary widget call; the constructor's hide()
    // takes this path.
    if (!d || !d->m_tab || d->m_visibilityGuard > 0) {
        QWidget::setVisible(visible);
        return;
    }
    d->m_tab->update();
    AbstractTabBar *tabBar = d->m_tab->tabBar();
    const int index = d->m_tab->index();
    if (tabBar->isTabVisible(index) != visible) {
        if (d->m_bar)
            d->m_bar->beginUpdate();
        tabBar->setTabVisible(index, visible);
        if (d->m_bar)
            d->m_bar->endUpdate();
    }
    // A visible tab is not enough to show the widget: only the current tab's page appears.
    if (visible)
        QWidget::setVisible(d->m_tab->isCurrent());
    else
        QWidget::setVisible(false);
}

QAction *RibbonPage::defaultAction() const
{
    const RibbonPagePrivate *d = vln_d_func();
    return d->m_tab ? d->m_tab->defaultAction() : nullptr;
}

const QString &RibbonPage::title() const
{
    return vln_d_func()->m_title;
}

// Setting an equal title does nothing and emits nothing. Otherwise the tab text is changed before
// the signal goes out.
void RibbonPage::setTitle(const QString &title)
{
    VORLIN_D(RibbonPage);
    if (d->m_title == title)
        return;
    d->m_title = title;
    if (d->m_tab)
        d->m_tab->setText(title);
    emit titleChanged(title);
}

const QString &RibbonPage::contextTitle() const
{
    return vln_d_func()->m_contextTitle;
}

void RibbonPage::setContextTitle(const QString &title)
{
    vln_d_func()->m_contextTitle = title;
}

const QString &RibbonPage::contextGroupName() const
{
    return vln_d_func()->m_contextGroupName;
}

void RibbonPage::setContextGroupName(const QString &groupName)
{
    vln_d_func()->m_contextGroupName = groupName;
}

void RibbonPage::setContextColor(ContextColor color)
{
    setContextColor(CommonStyle::contextColorToColor(color));
}

// Context colours concern both the tab and the title bar, so both are repainted. Without a bar or
// tab nothing happens.
static void repaintContext(RibbonPagePrivate *d)
{
    if (!d->m_bar || !d->m_tab)
        return;
    d->m_tab->update();
    if (RibbonTitleBarWidget *title = d->m_bar->vln_d_func()->m_titleBarWidget)
        title->update();
}

void RibbonPage::setContextColor(const QColor &color)
{
    VORLIN_D(RibbonPage);
    if (d->m_contextColor == color)
        return;
    d->m_contextColor = color;
    repaintContext(d);
}

QColor RibbonPage::contextColor() const
{
    return vln_d_func()->m_contextColor;
}

void RibbonPage::setContextTextColor(const QColor &color)
{
    VORLIN_D(RibbonPage);
    if (d->m_contextTextColor == color)
        return;
    d->m_contextTextColor = color;
    repaintContext(d);
}

QColor RibbonPage::contextTextColor() const
{
    return vln_d_func()->m_contextTextColor;
}

int RibbonPage::groupCount() const
{
    return vln_d_func()->m_groups.size();
}

RibbonGroup *RibbonPage::group(int index) const
{
    const RibbonPagePrivate *d = vln_d_func();
    return index >= 0 && index < d->m_groups.size() ? d->m_groups.at(index) : nullptr;
}

int RibbonPage::groupIndex(RibbonGroup *group) const
{
    return group ? vln_d_func()->m_groups.indexOf(group) : -1;
}

const QList<RibbonGroup *> &RibbonPage::groups() const
{
    return vln_d_func()->m_groups;
}

void RibbonPage::addGroup(RibbonGroup *group)
{
    insertGroup(-1, group);
}

RibbonGroup *RibbonPage::addGroup(const QString &title)
{
    return insertGroup(-1, title);
}

RibbonGroup *RibbonPage::addGroup(const QIcon &icon, const QString &title)
{
    return insertGroup(-1, icon, title);
}

// Takes the group into the page. A null or already listed group is ignored, and an index that is
// negative or not below the count appends.
void RibbonPage::insertGroup(int index, RibbonGroup *group)
{
    VORLIN_D(RibbonPage);
    if (!group || d->m_groups.contains(group))
        return;
    if (d->m_bar)
        d->m_bar->beginUpdate();
    group->setParent(this);
    if (index < 0 || index >= d->m_groups.size())
        d->m_groups.append(group);
    else
        d->m_groups.insert(index, group);
    // Queued, so the slot, which may close the popup holding this page, runs only after the
    // group's signal has returned.
    connect(group, &RibbonGroup::actionTriggered, this, &RibbonPage::actionTriggered, Qt::QueuedConnection);
    connect(group, &RibbonGroup::released, this, &RibbonPage::released);
    // The ChildAdded event may already have installed this filter. Qt keeps a filter once per
    // object, so actions are not reported twice.
    group->installEventFilter(d);
    // Needed because QWidget::setParent hides the widget.
    group->show();
    if (d->m_bar)
        d->m_bar->vln_d_func()->endContentUpdate();
}

RibbonGroup *RibbonPage::insertGroup(int index, const QString &title)
{
    RibbonGroup *group = new RibbonGroup(nullptr, title);
    insertGroup(index, group);
    return group;
}

RibbonGroup *RibbonPage::insertGroup(int index, const QIcon &icon, const QString &title)
{
    VORLIN_D(RibbonPage);
    // Opens an outer update around the insertion, so that setting the icon falls within it as
    // well.
    if (d->m_bar)
        d->m_bar->beginUpdate();
    RibbonGroup *group = insertGroup(index, title);
    group->setIcon(icon);
    if (d->m_bar)
        d->m_bar->vln_d_func()->endContentUpdate();
    return group;
}

void RibbonPage::removeGroup(RibbonGroup *group)
{
    removeGroupByIndex(groupIndex(group));
}

void RibbonPage::removeGroupByIndex(int index)
{
    vln_d_func()->removeGroupAt(index, true);
}

void RibbonPage::detachGroup(RibbonGroup *group)
{
    detachGroupByIndex(groupIndex(group));
}

void RibbonPage::detachGroupByIndex(int index)
{
    vln_d_func()->removeGroupAt(index, false);
}

void RibbonPage::clearGroups()
{
    VORLIN_D(RibbonPage);
    // Goes from the back so the remaining indexes stay valid. Each removal deletes the group and
    // runs a layout.
    for (int i = d->m_groups.size() - 1; i >= 0; --i)
        removeGroupByIndex(i);
}

void RibbonPage::updateLayout()
{
    vln_d_func()->updateLayout(true);
}

// The height is that of the tallest group, hidden ones included, less 2 on a minimized bar.
QSize RibbonPage::sizeHint() const
{
    const RibbonPagePrivate *d = vln_d_func();
    int height = 0;
    for (RibbonGroup *group : d->m_groups)
        height = qMax(height, group->sizeHint().height());
    if (d->m_bar && d->m_bar->isMinimized())
        height -= 2;
    return QSize(QWidget::sizeHint().width(), height);
}

void RibbonPage::released()
{
    VORLIN_D(RibbonPage);
    if (d->m_bar && d->m_bar->isMinimized() && isVisible() && QApplication::activePopupWidget() == parentWidget())
        hide();
}

// Closes the popup of a minimized bar after an action. Actions listed as the groups' own do not
// close it, nor do actions that open a menu.
void RibbonPage::actionTriggered(QAction *action)
{
    VORLIN_D(RibbonPage);
    if (!d->m_bar || d->m_groupActions.contains(action))
        return;
    if (d->m_bar->isMinimized() && isVisible() && !action->menu<QMenu *>()) {
        if (RibbonPagePopup *popup = qobject_cast<RibbonPagePopup *>(parentWidget()))
            popup->close();
    }
}

bool RibbonPage::event(QEvent *event)
{
    VORLIN_D(RibbonPage);
    switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved: {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (d && child->isWidgetType()) {
            if (event->type() == QEvent::ChildAdded) {
                if (qobject_cast<RibbonGroup *>(child))
                    child->installEventFilter(d);
            } else {
                // The child may already be in its destructor, where qobject_cast no longer
                // recognises a group. The static cast serves only to compare pointers.
                child->removeEventFilter(d);
                // A group deleted or re-parented behind the page's back must not stay listed.
                if (d->m_groups.removeAll(static_cast<RibbonGroup *>(child)) > 0 && d->m_bar)
                    d->m_bar->vln_d_func()->updateBarLayout(false);
            }
        }
        break;
    }
    case QEvent::Timer:
        // Only the scroll timer is handled here; other timers go on to QWidget.
        if (d && static_cast<QTimerEvent *>(event)->timerId() == d->m_scrollTimer.timerId()) {
            d->scrollTick();
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void RibbonPage::paintEvent(QPaintEvent *)
{
}

// A resize does not place the groups here; updateLayout has to be called for a new width to take
// effect.
void RibbonPage::resizeEvent(QResizeEvent *)
{
}

VORLIN_END_NAMESPACE
