/*
 * Implements a menu whose items stand in columns, one for each group name, with a header widget on
 * top. An action added to the menu becomes an item, and giving that item a group name makes the
 * bar rebuild its headers. The bar then places headers and items by hand from their size hints and
 * stores each column's size on its header, where the size queries read it back. Headers hold
 * guarded pointers to the items, so a destroyed item leaves a null entry that the loops skip.
 */
#include "panes/NavigationPane_p.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <VorlinBase/StyleHelper.h>

#include "common/NavigationHelpers_p.h"

VORLIN_BEGIN_NAMESPACE

using namespace NavigationHelpers;

// -- NavigationBackstageMenuItemGroup ---------------------------------------------------------------------------

NavigationBackstageMenuItemGroup::NavigationBackstageMenuItemGroup(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

// The header stores no name of its own but asks the first item still alive. This works because
// regroup puts only items of equal name under one header; with no live item the name is empty.
QString NavigationBackstageMenuItemGroup::name() const
{
    for (const QPointer<NavigationBackstageMenuItem> &item : groupItems) {
        if (item)
            return item->groupName();
    }
    return QString();
}

QSize NavigationBackstageMenuItemGroup::headerSize() const
{
    const QString n = name();
    // An unnamed column is measured with a substitute text, so its header keeps the height of a
    // normal line instead of collapsing.
    const QRect b = QFontMetrics(font()).boundingRect(n.isEmpty() ? QStringLiteral("Ag") : n);
    return QSize(b.width() + 2, b.height() + 2);
}

QSize NavigationBackstageMenuItemGroup::sizeHint() const
{
    const QSize header = headerSize();
    int w = header.width();
    for (const QPointer<NavigationBackstageMenuItem> &item : groupItems) {
        if (item)
            w = qMax(w, item->sizeHint().width());
    }
    // The width takes the items into account, but the height covers the header alone, because the
    // bar places the items below this widget and not inside it.
    return QSize(w, header.height());
}

void NavigationBackstageMenuItemGroup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette::ColorGroup group = palette().currentColorGroup();
    // The column sits on the menu's background.
    const QWidget *menu = window() ? parentWidget() : nullptr;
    // This colour stays in force only if no ancestor is a NavigationMenu. The loop has to climb,
    // since the header's direct parent is the bar's view widget.
    QColor background = palette().color(group, QPalette::Window);
    for (const QWidget *w = menu; w; w = w->parentWidget()) {
        if (qobject_cast<const NavigationMenu *>(w)) {
            background = w->palette().color(group, w->backgroundRole());
            break;
        }
    }
    painter.setPen(brightTextOn(palette(), group, background));
    const QRect r(0, 0, width() - 1, height());
    painter.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, name());
    if (hasFocus() && keyFocus)
        vln_paint_keyboard_focus(&painter, r, palette().color(group, foregroundRole()));
}

void NavigationBackstageMenuItemGroup::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason r = event->reason();
    // Returning to the window keeps the earlier answer: a header reached by Tab shows its focus
    // rectangle again after a switch to another window and back.
    if (r != Qt::ActiveWindowFocusReason)
        keyFocus = r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason;
    QWidget::focusInEvent(event);
    update();
}

void NavigationBackstageMenuItemGroup::focusOutEvent(QFocusEvent *event)
{
    // Counterpart of the rule in focusInEvent: if leaving the window cleared the flag, there would
    // be nothing left to restore on return.
    if (event->reason() != Qt::ActiveWindowFocusReason)
        keyFocus = false;
    QWidget::focusOutEvent(event);
    update();
}

// -- NavigationBackstageMenuBar ---------------------------------------------------------------------------------

NavigationBackstageMenuBar::NavigationBackstageMenuBar(QWidget *parent) : NavigationMenuBar(parent, Qt::Horizontal) { }

NavigationBackstageMenuBar::~NavigationBackstageMenuBar() = default;

// A QPointer whose widget was destroyed equals a null one, so this removes dead headers. The const
// queries call it first and may then dereference the remaining entries without a check, which is
// why it is const and casts that away.
void NavigationBackstageMenuBar::dropDeadGroups() const
{
    auto *self = const_cast<NavigationBackstageMenuBar *>(this);
    self->groups.removeAll(QPointer<NavigationBackstageMenuItemGroup>());
}

// Builds the headers anew from the items in the bar, in the order in which each name first occurs.
// Items of equal name share a column even when they are not neighbours: the names A, B, A give two
// columns, the first holding items one and three.
void NavigationBackstageMenuBar::regroup()
{
    // A header destroyed in the meantime reads as null here, and deleting null does nothing.
    for (const QPointer<NavigationBackstageMenuItemGroup> &group : std::as_const(groups))
        delete group.data();
    groups.clear();
    for (int i = 0; i < getWidgetCount(); ++i) {
        auto *item = qobject_cast<NavigationBackstageMenuItem *>(getWidget(i));
        if (!item)
            continue;
        NavigationBackstageMenuItemGroup *target = nullptr;
        for (const QPointer<NavigationBackstageMenuItemGroup> &group : std::as_const(groups)) {
            if (!group->groupItems.isEmpty() && group->groupItems.first()
                    && group->groupItems.first()->groupName() == item->groupName()) {
                target = group;
                break;
            }
        }
        if (!target) {
            target = new NavigationBackstageMenuItemGroup(viewWidget());
            QFont f = item->font();
            f.setPointSize(13);
            f.setWeight(QFont::Bold);
            target->setFont(f);
            // Qt leaves a child hidden when it is created under a parent that is already visible,
            // so the header has to be shown explicitly.
            target->show();
            groups.append(target);
        }
        target->groupItems.append(item);
    }
    updateLayout();
}

int NavigationBackstageMenuBar::getColumnCount() const
{
    dropDeadGroups();
    return int(groups.size());
}

// An index out of range gives (-1, -1). A column without a valid size is laid out on demand, but
// while updates are blocked updateItemsLayout returns early and the size may still be invalid.
QSize NavigationBackstageMenuBar::getColumnSize(int column) const
{
    dropDeadGroups();
    if (column < 0 || column >= groups.size())
        return QSize(-1, -1);
    const NavigationBackstageMenuItemGroup *group = groups.at(column);
    if (!group->columnSize.isValid())
        const_cast<NavigationBackstageMenuBar *>(this)->updateItemsLayout();
    return group->columnSize;
}

// Names the farther base class explicitly, so an override in a class between the two would be
// passed over.
void NavigationBackstageMenuBar::updateLayout()
{
    AbstractScrollWidgetBar::updateLayout();
}

// Places each header with its items below it and records the column's size. Take a header 60 by 18
// and two items hinting widths of 100 and 140: the column becomes 140 wide, the header starts at y
// 13, the items at 13 + 18 + 13 = 44 and at 94, and the last row is 143. The stored size is then
// 140 by 131. Nothing moves while an update is open.
void NavigationBackstageMenuBar::updateItemsLayout()
{
    if (isUpdating())
        return;
    dropDeadGroups();
    if (getWidgetCount() == 0)
        return;
    setMargins(QMargins(25, 13, 25, 13));
    int x = 25;
    int y = 13;
    for (const QPointer<NavigationBackstageMenuItemGroup> &group : std::as_const(groups)) {
        const QSize header = group->headerSize();
        int w = header.width();
        for (const QPointer<NavigationBackstageMenuItem> &item : std::as_const(group->groupItems)) {
            if (item)
                w = qMax(w, item->sizeHint().width());
        }
        group->setGeometry(QRect(x, y, w, header.height()));
        int itemY = y + header.height() + 13;
        // A column without live items ends at its header, and its stored size is then the header's
        // own.
        int bottom = y + header.height() - 1;
        for (const QPointer<NavigationBackstageMenuItem> &item : std::as_const(group->groupItems)) {
            if (!item)
                continue;
            const int h = item->sizeHint().height();
            item->setGeometry(QRect(x, itemY, w, h));
            bottom = itemY + h - 1;
            itemY += h;
        }
        group->columnSize = QSize(w, bottom + 1 - y);
        if (orientation() == Qt::Vertical)
            y += group->columnSize.height() + itemIndent();
        else
            x += w + itemIndent();
    }
}

// Accepts either a header or one of the items below it; a widget that belongs to no column gives
// -1.
int NavigationBackstageMenuBar::getColumnIndex(QWidget *widget) const
{
    dropDeadGroups();
    for (int i = 0; i < groups.size(); ++i) {
        if (groups.at(i) == widget)
            return i;
        for (const QPointer<NavigationBackstageMenuItem> &item : groups.at(i)->groupItems) {
            if (item && item == widget)
                return i;
        }
    }
    return -1;
}

QSize NavigationBackstageMenuBar::sizeHint() const
{
    dropDeadGroups();
    // Across the columns 150 is a minimum, but along them it is added to the sum. Two columns 140
    // and 100 wide in a horizontal bar give 150 + 240 = 390 before the margins.
    int w = 150;
    int h = 150;
    for (const QPointer<NavigationBackstageMenuItemGroup> &group : groups) {
        // A column not laid out yet counts as zero, since an invalid size would subtract from the
        // sum.
        const QSize c = group->columnSize.isValid() ? group->columnSize : QSize(0, 0);
        if (orientation() == Qt::Horizontal) {
            w += c.width();
            h = qMax(h, c.height());
        } else {
            h += c.height();
            w = qMax(w, c.width());
        }
    }
    const QMargins m = margins();
    return QSize(w + m.left() + m.right(), h + m.top() + m.bottom());
}

// -- NavigationBackstageMenu ------------------------------------------------------------------------------------

NavigationBackstageMenu::NavigationBackstageMenu(NavigationBar *bar)
    : NavigationMenu(*new NavigationBackstageMenuPrivate, bar)
{
    VORLIN_D(NavigationBackstageMenu);
    // The bar must exist before an action is added, because the lookup and insertion in
    // NavigationMenu do nothing without it. NavigationMenu's destructor deletes it.
    d->itemBar = new NavigationBackstageMenuBar(this);
    d->itemBar->setAmimationSettings(300, QEasingCurve::InBack);
    d->flyoutWidth = 6;
}

NavigationBackstageMenu::~NavigationBackstageMenu() = default;

NavigationBackstageMenuItem *NavigationBackstageMenu::addItem(
        const QString &groupName, const QIcon &icon, const QString &text, const QColor &color)
{
    auto *action = new QAction(icon, text, this);
    // QWidget::addAction delivers its ActionAdded event at once, and the handler in NavigationMenu
    // creates the item and puts it into the bar. That is why the lookup on the next line can
    // already find it.
    QWidget::addAction(action);
    auto *item = qobject_cast<NavigationBackstageMenuItem *>(itemByAction(action));
    if (item) {
        item->setColor(color);
        item->setGroupName(groupName);
    }
    return item;
}

QAction *NavigationBackstageMenu::addAction(
        const QString &groupName, const QIcon &icon, const QString &text, const QColor &color)
{
    NavigationBackstageMenuItem *item = addItem(groupName, icon, text, color);
    return item ? item->defaultAction() : nullptr;
}

// Called from the action handling in NavigationMenu for an action that has no item yet. The colour
// is only a start value, which addItem replaces with the caller's.
NavigationMenuItem *NavigationBackstageMenu::createItem(const QIcon &icon, const QString &text)
{
    return new NavigationBackstageMenuItem(this, icon, text, QColor(0, 0, 0));
}

// Adds the flyout strip to what the bar needs: to the width for a vertical bar, to the height for
// a horizontal one. The layout takes the same strip away again.
QSize NavigationBackstageMenu::sizeHint() const
{
    const NavigationBackstageMenuPrivate *d = vln_d_func();
    if (!d->itemBar)
        return QSize();
    QSize size = d->itemBar->sizeHint();
    if (d->itemBar->orientation() == Qt::Vertical)
        size.rwidth() += d->flyoutWidth;
    else
        size.rheight() += d->flyoutWidth;
    return size;
}

// -- NavigationBackstageMenuItem --------------------------------------------------------------------------------

NavigationBackstageMenuItem::NavigationBackstageMenuItem(
        NavigationBackstageMenu *menu, const QIcon &icon, const QString &text, const QColor &color)
    : NavigationMenuItem(*new NavigationBackstageMenuItemPrivate, menu, icon, text, color)
{
}

NavigationBackstageMenuItem::~NavigationBackstageMenuItem() = default;

// The cast holds because the constructor accepts no other kind of menu as owner.
NavigationBackstageMenu *NavigationBackstageMenuItem::parentMenu() const
{
    return static_cast<NavigationBackstageMenu *>(ownerMenu());
}

QString NavigationBackstageMenuItem::groupName() const
{
    return vln_d_func()->groupName;
}

void NavigationBackstageMenuItem::setGroupName(const QString &name)
{
    VORLIN_D(NavigationBackstageMenuItem);
    // An empty name goes on even if nothing changed: a new item is constructed without a name and
    // must still be put into a column.
    if (!name.isEmpty() && name == d->groupName)
        return;
    d->groupName = name;
    NavigationMenu *menu = ownerMenu();
    if (auto *bar = menu ? qobject_cast<NavigationBackstageMenuBar *>(menu->itemBar()) : nullptr)
        bar->regroup();
}

// Lets the base handle the click first and closes the menu only afterwards, if it is set to close
// itself.
void NavigationBackstageMenuItem::acceptClick()
{
    NavigationItem::acceptClick();
    NavigationMenu *menu = ownerMenu();
    if (menu && menu->autoClose())
        menu->hidePanel();
}

QSize NavigationBackstageMenuItem::sizeHint() const
{
    const QRect b = QFontMetrics(font()).boundingRect(text());
    // The fixed height of 50 holds the 40-pixel square with 5 pixels above and below; most of the
    // extra width is the 50 pixels kept free for that square.
    return QSize(b.width() + 52, 50);
}

// Nothing to arrange: paintEvent derives its positions from the current rectangle each time.
void NavigationBackstageMenuItem::updateLayout() { }

void NavigationBackstageMenuItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect r = rect();
    paintSelectionRect(&painter, r, underMouse(), isDown());
    paintLight(&painter, true, r);
    QRect q(5, 5, 40, 40);
    // While pressed, the square, icon and text move by 2 pixels, whereas the selection frame and
    // light painted above stay in place.
    if (isDown()) {
        r.translate(2, 2);
        q.translate(2, 2);
    }
    painter.fillRect(q, color());
    const QIcon ownIcon = icon();
    if (!ownIcon.isNull()) {
        QPixmap pixmap = ownIcon.pixmap(q.size(), devicePixelRatioF(), QIcon::Normal, QIcon::Off);
        QSize size = pixmap.deviceIndependentSize().toSize();
        // Only a pixmap that is too tall is scaled, keeping its proportions: 60 by 80 in the
        // 40-pixel square becomes 30 by 40.
        if (size.height() > q.height())
            size.scale(size.width(), q.height(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, q), pixmap);
    }
    const QString ownText = text();
    if (!ownText.isEmpty()) {
        const QRect area = r.adjusted(50, 5, -5, -5);
        // The text sits on the menu's background, whose colour the style chooses apart from the text's.
        const QPalette::ColorGroup group = palette().currentColorGroup();
        NavigationMenu *menu = ownerMenu();
        const QColor background = menu ? menu->palette().color(group, menu->backgroundRole())
                                       : palette().color(group, backgroundRole());
        painter.setPen(readableOn(palette().color(group, foregroundRole()), background));
        // A default QTextOption wraps at word boundaries, so a box narrower than the text would
        // break the title; the 2 extra pixels leave some slack.
        const QRect b = fontMetrics().boundingRect(ownText);
        const QSize box(b.width() + 2, b.height() + 2);
        painter.drawText(QRectF(QStyle::alignedRect(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, box, area)),
                ownText, QTextOption());
    }
    paintFocus(&painter);
}

VORLIN_END_NAMESPACE
