#include "controls/RibbonToolBarControl_p.h"

#include <QtGui/QActionEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QWidgetAction>

#include <VorlinBase/StyleOption.h>

#include "controls/RibbonButton.h"
#include "group/RibbonGroupPopup_p.h"
#include "group/RibbonGroup_p.h"
#include "ribbonbar/RibbonBar.h"

VORLIN_BEGIN_NAMESPACE

using GS = RibbonControlSizeDefinition;

// -- RibbonToolBarSeparator --------------------------------------------------------------------------------

RibbonToolBarSeparator::RibbonToolBarSeparator(RibbonToolBarControl *parent)
    : QWidget(parent), m_control(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

QSize RibbonToolBarSeparator::sizeHint() const
{
    QStyleOption option;
    option.initFrom(this);
    option.state |= QStyle::State_Horizontal;
    return QSize(style()->pixelMetric(QStyle::PM_ToolBarSeparatorExtent, &option, m_control), -1);
}

void RibbonToolBarSeparator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    option.state |= QStyle::State_Horizontal;
    style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &option, &painter, m_control);
}

// -- RibbonToolBarOverflowMenu -----------------------------------------------------------------------------

RibbonToolBarOverflowMenu::RibbonToolBarOverflowMenu(RibbonToolBarControl *control)
    : PopupMenu(control), m_control(control)
{
}

void RibbonToolBarOverflowMenu::showEvent(QShowEvent *event)
{
    m_control->vln_d_func()->fillOverflowMenu(this);
    PopupMenu::showEvent(event);
}

void RibbonToolBarOverflowMenu::hideEvent(QHideEvent *event)
{
    PopupMenu::hideEvent(event);
    clear();
    m_control->vln_d_func()->returnLentWidgets();
}

// -- measuring and placing ---------------------------------------------------------------------------------

bool RibbonToolBarControlPrivate::groupHidden() const
{
    return parentGroup && parentGroup->isHidden();
}

int RibbonToolBarControlPrivate::rowHeight() const
{
    RibbonBar *bar = ribbonBar();
    return bar ? bar->rowItemHeight() : 0;
}

void RibbonToolBarControlPrivate::measureGroup(ItemGroup &group) const
{
    if (groupHidden()) {
        group.size = QSize(-1, -1);
        return;
    }
    const int row = rowHeight();
    int width = 0;
    int height = 0;
    for (const Item &item : std::as_const(group.items)) {
        if (!item.action || !item.action->isVisible() || item.isSeparator() || !item.widget)
            continue;
        const QSize hint = RibbonControl::getBoundedSizeHint(item.widget);
        width += hint.width();
        height = qMax(height, qMax(hint.height(), row));
    }
    group.size = QSize(width, qMax(height, row));
}

int RibbonToolBarControlPrivate::place(const QRect &rect, bool apply)
{
    int limit = rect.width();
    if (apply) {
        auto it = widthLimits.constFind(limit);
        if (it != widthLimits.constEnd())
            limit = it.value();
    }
    const int left = rect.left();
    const int top = rect.top();
    const int height = rect.height();
    const int row = rowHeight();
    const int gap = separatorExtent + margin;

    int x = left;
    for (ItemGroup &group : groups) {
        if (group.size.height() > row) {
            group.row = FullHeightRow;
            group.rect = QRect(x, top, group.size.width(), height);
            x += group.size.width() + gap;
        } else {
            group.row = -1;
        }
    }

    const int rowStart = x;
    rowWidths.clear();
    rowTops.clear();
    int rowIndex = 0;
    int rowX = rowStart;
    int rowY = top;
    int rowH = 0;
    bool rowEmpty = true;
    bool stopped = false;
    for (ItemGroup &group : groups) {
        if (group.row == FullHeightRow)
            continue;
        const int w = group.size.width();
        const int h = group.size.height();
        if (rowX - left + w > limit) {
            if (rowEmpty) {
                stopped = true;
                break;
            }
            rowWidths.append(rowX - rowStart);
            rowTops.append(rowY);
            rowY += rowH;
            rowH = qMax(rowH, h);
            ++rowIndex;
            rowX = rowStart;
            rowEmpty = true;
            if (height - (rowY - top) < rowH) {
                stopped = true;
                break;
            }
        } else if ((rowY - top) + h > height) {
            stopped = true;
            break;
        }
        if (!rowEmpty)
            rowX += gap;
        group.row = rowIndex;
        group.rect = QRect(rowX, rowY, w, qMax(rowH, h));
        rowH = qMax(rowH, h);
        rowX += w;
        rowEmpty = false;
    }

    if (stopped) {
        if (!groupHidden())
            rowsUsed = 0;
    } else {
        // The last row is closed even when empty: a control of full-height item groups alone (large
        // buttons only) lies in one row, not in none, or no width is ever found for it.
        if (!rowEmpty || rowWidths.isEmpty()) {
            rowWidths.append(rowX - rowStart);
            rowTops.append(rowY);
        }
        rowsUsed = rowWidths.size();
        if (rowsUsed >= 2) {
            // Balance: the widest row gives its narrowest item group to a later row while that one stays narrower.
            for (;;) {
                int widest = 0;
                for (int r = 1; r < rowWidths.size(); ++r) {
                    if (rowWidths.at(r) > rowWidths.at(widest))
                        widest = r;
                }
                ItemGroup *narrow = nullptr;
                for (ItemGroup &group : groups) {
                    if (group.row == widest && group.size.width() < 9999
                        && (!narrow || group.size.width() < narrow->size.width()))
                        narrow = &group;
                }
                if (!narrow)
                    break;
                int target = -1;
                for (int r = widest + 1; r < rowWidths.size(); ++r) {
                    if (rowWidths.at(r) + narrow->size.width() < rowWidths.at(widest)) {
                        target = r;
                        break;
                    }
                }
                if (target < 0)
                    break;
                const int shift = narrow->size.width() + gap;
                for (ItemGroup &group : groups) {
                    if (group.row == widest && group.rect.left() > narrow->rect.left())
                        group.rect.translate(-shift, 0);
                }
                int lastRight = rowStart - gap;
                for (const ItemGroup &group : std::as_const(groups)) {
                    if (group.row == target)
                        lastRight = qMax(lastRight, group.rect.left() + group.rect.width());
                }
                narrow->rect.moveTopLeft(QPoint(lastRight + gap, rowTops.at(target)));
                narrow->row = target;
                rowWidths[widest] -= shift;
                rowWidths[target] += shift;
            }
            // Spread the spare height between the rows.
            const int rows = rowWidths.size();
            const int spare = (height - rowH * rows) / (rows + 1);
            if (spare > 0) {
                for (ItemGroup &group : groups) {
                    if (group.row < 0 || group.row == FullHeightRow)
                        continue;
                    const int move = (group.row + 1) * spare - group.row;
                    group.rect.setBottom(group.rect.bottom() + move);
                    group.rect.setTop(group.rect.top() + move - 1);
                }
            }
        }
    }

    int width = 0;
    for (const ItemGroup &group : std::as_const(groups)) {
        if (group.row >= 0)
            width = qMax(width, group.rect.right() + 1 - left);
    }
    layoutWidth = width;

    if (apply) {
        for (ItemGroup &group : groups) {
            int itemX = group.rect.left();
            QWidget *previous = nullptr;
            for (int i = 0; i < group.items.size(); ++i) {
                Item &item = group.items[i];
                if (!item.widget)
                    continue;
                if (!item.action || !item.action->isVisible()) {
                    item.widget->hide();
                    continue;
                }
                const QSize hint = RibbonControl::getBoundedSizeHint(item.widget);
                int h = qMax(row, hint.height());
                if (item.isSeparator() && previous)
                    h = previous->sizeHint().height();
                item.widget->setGeometry(itemX, group.rect.top(), hint.width(), h);
                item.widget->show();
                itemX += hint.width();
                previous = item.widget;
            }
        }
        // A separator ending a row, or the control, is not drawn.
        for (int g = 0; g < groups.size(); ++g) {
            ItemGroup &group = groups[g];
            if (group.items.isEmpty())
                continue;
            Item &last = group.items.last();
            if (!last.isSeparator() || !last.widget)
                continue;
            const bool endsControl = g == groups.size() - 1;
            const int nextRow = endsControl ? group.row : groups.at(g + 1).row;
            if (endsControl || (nextRow != group.row && nextRow != FullHeightRow))
                last.widget->hide();
        }
    }
    return layoutWidth;
}

void RibbonToolBarControlPrivate::measure(int height)
{
    VORLIN_Q(RibbonToolBarControl);
    candidateWidths.clear();
    widthLimits.clear();
    overflowStep = 0;
    if (!parentGroup || groupHidden() || !ribbonBar())
        return;
    RibbonGroupStyleOption option;
    parentGroup->vln_d_func()->initStyleOption(&option);
    separatorExtent = q->style()->pixelMetric(QStyle::PM_ToolBarSeparatorExtent, &option, q);
    const int gap = separatorExtent + margin;

    int total = 0;
    for (int i = 0; i < groups.size(); ++i) {
        measureGroup(groups[i]);
        total += groups.at(i).size.width();
        if (i > 0)
            total += gap;
    }

    if (currentSize == GS::GroupSimplified) {
        int limit = total + 16;
        int width = place(QRect(0, 0, limit, height), false);
        while (width > 0) {
            candidateWidths.append(width);
            widthLimits.insert(width + margin, limit);
            int next = 0;
            for (int candidate = width - 15;; candidate -= 16) {
                limit = qMax(candidate, 1);
                next = place(QRect(0, 0, limit, height), false);
                if (next < width || limit == 1)
                    break;
            }
            if (next >= width)
                break;
            width = next;
        }
    } else {
        for (int rows = 1; rows <= 3; ++rows) {
            for (int limit = 0; limit < total + 16; limit += 16) {
                const int width = place(QRect(0, 0, limit, height), false);
                if (!candidateWidths.isEmpty() && width > candidateWidths.last())
                    break;
                if (rowsUsed == rows && width > 0) {
                    if (rows == 2)
                        candidateWidths.clear();
                    candidateWidths.append(width);
                    widthLimits.insert(width + margin, limit);
                    break;
                }
            }
        }
    }
    if (candidateWidths.isEmpty())
        candidateWidths.append(0);
    if (candidateWidths.size() == 1)
        candidateWidths.append(candidateWidths.first());
    candidateWidths.append(0);
}

void RibbonToolBarControlPrivate::applyGroupProperties()
{
    for (ItemGroup &group : groups) {
        QWidget *first = nullptr;
        QWidget *last = nullptr;
        for (Item &item : group.items) {
            if (!item.widget || item.isSeparator() || !item.action || !item.action->isVisible())
                continue;
            if (!first)
                first = item.widget;
            last = item.widget;
        }
        for (Item &item : group.items) {
            if (!item.widget || item.isSeparator() || !item.action || !item.action->isVisible())
                continue;
            item.widget->setProperty("BeginToolBarGroup", item.widget == first);
            item.widget->setProperty("ToolBarGroup", true);
            item.widget->setProperty("EndToolBarGroup", item.widget == last);
        }
    }
}

void RibbonToolBarControlPrivate::fillOverflowMenu(QMenu *menu)
{
    for (ItemGroup &group : groups) {
        if (group.row != -1)
            continue;
        for (Item &item : group.items) {
            if (!item.action || !item.action->isVisible())
                continue;
            if (item.isSeparator() || qobject_cast<QToolButton *>(item.widget)) {
                menu->addAction(item.action);
            } else if (item.widget) {
                item.savedRect = item.widget->geometry();
                menu->addAction(new RibbonOverflowAction(item.widget, menu));
            }
        }
    }
}

void RibbonToolBarControlPrivate::returnLentWidgets()
{
    VORLIN_Q(RibbonToolBarControl);
    for (ItemGroup &group : groups) {
        for (Item &item : group.items) {
            if (item.widget && !item.widget->parentWidget()) {
                item.widget->setParent(q);
                item.widget->setGeometry(item.savedRect);
                item.widget->show();
            }
        }
    }
}

// -- RibbonToolBarControl ----------------------------------------------------------------------------------

RibbonToolBarControl::RibbonToolBarControl(RibbonGroup *parent)
    : RibbonControl(*new RibbonToolBarControlPrivate, parent)
{
    VORLIN_D(RibbonToolBarControl);
    d->kind = RibbonControlPrivate::ToolBarKind;
    d->overflowMenu = new RibbonToolBarOverflowMenu(this);
}

RibbonToolBarControl::~RibbonToolBarControl()
{
}

QAction *RibbonToolBarControl::addAction(const QString &text)
{
    QAction *action = new QAction(text, this);
    QWidget::addAction(action);
    return action;
}

QAction *RibbonToolBarControl::addAction(const QIcon &icon, const QString &text)
{
    QAction *action = new QAction(icon, text, this);
    QWidget::addAction(action);
    return action;
}


QAction *RibbonToolBarControl::addAction(QAction *action, Qt::ToolButtonStyle style, QMenu *menu,
                                         QToolButton::ToolButtonPopupMode mode)
{
    QWidget::addAction(action);
    vln_applyButtonLook(qobject_cast<RibbonButton *>(widgetByAction(action)), action, style, menu, mode);
    return action;
}

QAction *RibbonToolBarControl::addAction(const QIcon &icon, const QString &text, Qt::ToolButtonStyle style,
                                         QMenu *menu, QToolButton::ToolButtonPopupMode mode)
{
    QAction *action = nullptr;
    if (mode == QToolButton::InstantPopup && menu) {
        action = menu->menuAction();
        action->setIcon(icon);
        menu->setTitle(text);
    } else {
        action = new QAction(icon, text, this);
    }
    QWidget::addAction(action);
    if (RibbonButton *button = qobject_cast<RibbonButton *>(widgetByAction(action))) {
        button->setToolButtonStyle(style);
        button->setLargeIcon(style == Qt::ToolButtonTextUnderIcon);
    }
    return action;
}

QAction *RibbonToolBarControl::insertAction(QAction *before, QAction *action, Qt::ToolButtonStyle style, QMenu *menu,
                                            QToolButton::ToolButtonPopupMode mode)
{
    QWidget::insertAction(before, action);
    vln_applyButtonLook(qobject_cast<RibbonButton *>(widgetByAction(action)), action, style, menu, mode);
    return action;
}

QAction *RibbonToolBarControl::addMenu(const QIcon &icon, const QString &text, QMenu *menu,
                                       QToolButton::ToolButtonPopupMode mode)
{
    if (mode == QToolButton::DelayedPopup || !menu)
        return nullptr;
    QAction *action = menu->menuAction();
    action->setIcon(icon);
    menu->setTitle(text);
    QWidget::addAction(action);
    if (RibbonButton *button = qobject_cast<RibbonButton *>(widgetByAction(action))) {
        button->setPopupMode(mode);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    return action;
}

QAction *RibbonToolBarControl::addWidget(QWidget *widget)
{
    return addWidget(QIcon(), QString(), widget);
}

QAction *RibbonToolBarControl::addWidget(const QIcon &icon, const QString &text, QWidget *widget)
{
    QWidgetAction *action = new QWidgetAction(this);
    action->setIcon(icon);
    action->setText(text);
    action->setDefaultWidget(widget);
    QWidget::addAction(action);
    return action;
}

QAction *RibbonToolBarControl::addSeparator()
{
    QAction *action = new QAction(this);
    action->setSeparator(true);
    QWidget::addAction(action);
    return action;
}

void RibbonToolBarControl::clear()
{
    const QList<QAction *> list = actions();
    for (QAction *action : list)
        removeAction(action);
}

QWidget *RibbonToolBarControl::widgetByAction(QAction *action) const
{
    for (const auto &group : vln_d_func()->groups) {
        for (const auto &item : group.items) {
            if (item.action == action)
                return item.widget;
        }
    }
    return nullptr;
}

QMenu *RibbonToolBarControl::overflowMenu() const
{
    return vln_d_func()->overflowMenu;
}

bool RibbonToolBarControl::isOverflowMenuIsEmpty() const
{
    for (const auto &group : vln_d_func()->groups) {
        if (group.row == -1)
            return false;
    }
    return true;
}

int RibbonToolBarControl::rowsCount() const
{
    return vln_d_func()->rowsCount;
}

void RibbonToolBarControl::setRowsCount(int count)
{
    vln_d_func()->rowsCount = count;
}

int RibbonToolBarControl::margin() const
{
    return vln_d_func()->margin;
}

void RibbonToolBarControl::setMargin(int margin)
{
    vln_d_func()->margin = margin;
}

bool RibbonToolBarControl::adjustCurrentSize(bool expand)
{
    VORLIN_D(RibbonToolBarControl);
    if (currentSize() == GS::GroupSimplified) {
        const int next = d->overflowStep + (expand ? -1 : 1);
        if (next >= 0 && next < d->candidateWidths.size()) {
            d->overflowStep = next;
            return true;
        }
    }
    return RibbonControl::adjustCurrentSize(expand);
}

void RibbonToolBarControl::sizeChanged(RibbonControlSizeDefinition::GroupSize size)
{
    VORLIN_D(RibbonToolBarControl);
    RibbonControl::sizeChanged(size);
    if (d->candidateWidths.isEmpty())
        return;
    switch (size) {
    case GS::GroupLarge:
    case GS::GroupMedium:
    case GS::GroupPopup:
        d->rowsCount = 2;
        break;
    case GS::GroupSmall:
        d->rowsCount = 3;
        break;
    case GS::GroupSimplified:
        d->rowsCount = 1;
        break;
    default:
        break;
    }
    const bool simplified = size == GS::GroupSimplified || size == GS::GroupSimplifiedOverflow;
    for (auto &group : d->groups) {
        for (auto &item : group.items) {
            if (RibbonButton *button = qobject_cast<RibbonButton *>(item.widget))
                button->setSimplifiedMode(simplified);
        }
    }
}

void RibbonToolBarControl::updateLayout()
{
    VORLIN_D(RibbonToolBarControl);
    RibbonBar *bar = d->ribbonBar();
    if (!d->parentGroup || !bar)
        return;
    const int height = bar->rowItemHeight() * bar->rowItemCount();
    if (d->dirty) {
        d->dirty = false;
        d->measure(height);
        d->applyGroupProperties();
    }
    if (d->candidateWidths.isEmpty())
        return;
    int index = 0;
    if (currentSize() == GS::GroupSimplified)
        index = d->overflowStep;
    else
        index = d->rowsCount == 2 ? 0 : 1;
    index = qBound(0, index, d->candidateWidths.size() - 1);
    const int width = d->candidateWidths.at(index);
    d->place(QRect(d->margin, 0, width, height), true);
    d->sizeHint = QSize(width + 2 * d->margin, height);
}

void RibbonToolBarControl::setDirty()
{
    VORLIN_D(RibbonToolBarControl);
    d->dirty = true;
    for (auto &group : d->groups) {
        for (auto &item : group.items) {
            if (RibbonButton *button = qobject_cast<RibbonButton *>(item.widget))
                button->changed();
        }
    }
}

QSize RibbonToolBarControl::sizeHint() const
{
    return vln_d_func()->sizeHint;
}

void RibbonToolBarControl::actionEvent(QActionEvent *event)
{
    VORLIN_D(RibbonToolBarControl);
    QAction *action = event->action();
    using Item = RibbonToolBarControlPrivate::Item;
    using ItemGroup = RibbonToolBarControlPrivate::ItemGroup;
    switch (event->type()) {
    case QEvent::ActionAdded: {
        QWidget *widget = nullptr;
        if (action->isSeparator()) {
            widget = new RibbonToolBarSeparator(this);
        } else {
            if (QWidgetAction *widgetAction = qobject_cast<QWidgetAction *>(action))
                widget = widgetAction->requestWidget(this);
            if (!widget) {
                RibbonButton *button = new RibbonButton(this);
                button->setAutoRaise(true);
                button->setFocusPolicy(Qt::NoFocus);
                button->setDefaultAction(action);
                button->setToolButtonStyle(Qt::ToolButtonIconOnly);
                widget = button;
            }
        }
        if (widget->parentWidget() != this)
            widget->setParent(this);
        widget->hide();
        widget->setFont(QFont());
        if (d->groups.isEmpty() || (!d->groups.last().items.isEmpty() && d->groups.last().items.last().isSeparator()))
            d->groups.append(ItemGroup());
        Item item;
        item.action = action;
        item.widget = widget;
        d->groups.last().items.append(item);
        break;
    }
    case QEvent::ActionRemoved: {
        for (int g = 0; g < d->groups.size(); ++g) {
            ItemGroup &group = d->groups[g];
            for (int i = 0; i < group.items.size(); ++i) {
                if (group.items.at(i).action != action)
                    continue;
                QWidget *widget = group.items.at(i).widget;
                group.items.removeAt(i);
                if (QWidgetAction *widgetAction = qobject_cast<QWidgetAction *>(action))
                    widgetAction->releaseWidget(widget);
                else
                    delete widget;
                if (group.items.isEmpty()) {
                    d->groups.removeAt(g);
                } else if (action->isSeparator() && g + 1 < d->groups.size()) {
                    // The item groups on both sides of a removed separator become one.
                    group.items.append(d->groups.at(g + 1).items);
                    d->groups.removeAt(g + 1);
                }
                g = d->groups.size();
                break;
            }
        }
        break;
    }
    default:
        break;
    }
    setDirty();
    RibbonControl::actionEvent(event);
}

void RibbonToolBarControl::changeEvent(QEvent *event)
{
    RibbonControl::changeEvent(event);
    VORLIN_D(RibbonToolBarControl);
    if (event->type() == QEvent::FontChange) {
        setDirty();
    } else if (event->type() == QEvent::StyleChange) {
        for (auto &group : d->groups) {
            for (auto &item : group.items) {
                if (item.widget)
                    item.widget->setFont(QFont());
            }
        }
        setDirty();
    }
}

VORLIN_END_NAMESPACE
