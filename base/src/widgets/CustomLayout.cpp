/*
 * Arranges a status bar along the bottom, a custom bar at one of four sides and a central widget
 * in the space left over. The setters wrap each widget in a layout item and call invalidate(),
 * which clears the cached sizes; sizeHint() and minimumSize() refill them through calcSize().
 * setGeometry() then hands out rectangles in the order status bar, custom bar, centre, each taking
 * its share from the rest. Code that uses a bar's item first calls dropDeadItems(), since a bar
 * may be destroyed while its item remains.
 */
#include "widgets/CustomLayout.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QLayoutItem>

#include "widgets/CustomLayout_p.h"

VORLIN_BEGIN_NAMESPACE

void CustomLayoutPrivate::dropDeadItems() const
{
    // An item beside a null customBar means the widget is gone. The cached sizes still include
    // that bar, so they are reset with it.
    if (customBarItem && customBar.isNull()) {
        delete customBarItem;
        customBarItem = nullptr;
        sizeHint = minimumSize = QSize(-1, -1);
    }
    // The status bar sits in a plain QWidgetItem, which is not told when its widget dies; asking
    // it for a size afterwards would touch freed memory.
    if (statusBarItem && statusBar.isNull()) {
        delete statusBarItem;
        statusBarItem = nullptr;
        sizeHint = minimumSize = QSize(-1, -1);
    }
}

// With a centre of 300x200, a left bar of 50x250 and a status bar of 280x20, the size grows to
// 350x250 and then 350x270. The same bar on top would give 300x450 before the status bar. Margins
// and spacing are not counted, just as setGeometry() ignores them.
QSize CustomLayoutPrivate::calcSize(bool minimum) const
{
    dropDeadItems();
    auto sizeOf = [minimum](QLayoutItem *item) { return minimum ? item->minimumSize() : item->sizeHint(); };
    QSize size(0, 0);
    if (centralItem && centralItem->widget())
        size = sizeOf(centralItem);
    // A bar at a side adds its width, a bar above or below adds its height.
    if (customBarItem) {
        const QSize bar = sizeOf(customBarItem);
        if (area == CustomLayout::LeftArea || area == CustomLayout::RightArea)
            size = QSize(size.width() + bar.width(), qMax(size.height(), bar.height()));
        else
            size = QSize(qMax(size.width(), bar.width()), size.height() + bar.height());
    }
    if (statusBarItem) {
        const QSize status = sizeOf(statusBarItem);
        size = QSize(qMax(size.width(), status.width()), size.height() + status.height());
    }
    return size;
}

CustomLayout::CustomLayout(QWidget *parent) : QLayout(parent), vln_d_ptr(new CustomLayoutPrivate)
{
    vln_d_ptr->vln_q_ptr = this;
}

CustomLayout::~CustomLayout()
{
    VORLIN_D(CustomLayout);
    // QLayout does not delete items for its subclasses, so they go here; deleting an item leaves
    // its widget alone.
    delete d->customBarItem;
    delete d->centralItem;
    delete d->statusBarItem;
    delete vln_d_ptr;
}

QWidget *CustomLayout::centralWidget() const
{
    const CustomLayoutPrivate *d = vln_d_func();
    return d->centralItem ? d->centralItem->widget() : nullptr;
}

void CustomLayout::setCentralWidget(QWidget *widget)
{
    VORLIN_D(CustomLayout);
    QWidget *old = centralWidget();
    // Setting the same widget again must stop here, or the code below would schedule it for
    // deletion while it is still in use.
    if (old && old == widget)
        return;
    if (old) {
        old->hide();
        // removeWidget() finds the item through itemAt(0), takes it with takeAt(0) and deletes it,
        // so centralItem is already null afterwards.
        removeWidget(old);
        old->deleteLater();
    }
    // Still needed when the item outlived its widget: centralWidget() then returned null and the
    // block above was skipped.
    delete d->centralItem;
    d->centralItem = nullptr;
    if (widget) {
        addChildWidget(widget);
        d->centralItem = new QWidgetItemV2(widget);
    }
    invalidate();
}

QWidget *CustomLayout::customBar() const
{
    const CustomLayoutPrivate *d = vln_d_func();
    d->dropDeadItems();
    return d->customBarItem ? d->customBarItem->widget() : nullptr;
}

void CustomLayout::setCustomBar(QWidget *widget, LayoutArea area)
{
    VORLIN_D(CustomLayout);
    d->dropDeadItems();
    // Only the item is deleted. The old bar is neither hidden nor destroyed, unlike a replaced
    // central widget, so it stays the caller's concern.
    if (d->customBarItem) {
        removeItem(d->customBarItem);
        delete d->customBarItem;
        d->customBarItem = nullptr;
    }
    d->customBar = widget;
    if (widget) {
        addChildWidget(widget);
        d->customBarItem = new QWidgetItemV2(widget);
    }
    // A value outside the four areas falls back to TopArea.
    d->area = (area >= LeftArea && area <= BottomArea) ? area : TopArea;
    invalidate();
}

CustomLayout::LayoutArea CustomLayout::customBarArea() const
{
    return vln_d_func()->area;
}

void CustomLayout::setCustomBarArea(LayoutArea area)
{
    VORLIN_D(CustomLayout);
    if (d->area == area)
        return;
    d->area = area;
    invalidate();
}

QStatusBar *CustomLayout::statusBar() const
{
    const CustomLayoutPrivate *d = vln_d_func();
    d->dropDeadItems();
    return d->statusBarItem ? qobject_cast<QStatusBar *>(d->statusBarItem->widget()) : nullptr;
}

void CustomLayout::setStatusBar(QStatusBar *statusBar)
{
    VORLIN_D(CustomLayout);
    delete d->statusBarItem;
    d->statusBarItem = nullptr;
    d->statusBar = statusBar;
    if (statusBar) {
        addChildWidget(statusBar);
        d->statusBarItem = new QWidgetItem(statusBar);
    }
    invalidate();
}

// Drops the item but keeps the widget, where setCentralWidget(nullptr) would also hide the widget
// and delete it later.
void CustomLayout::deleteCentralWidgetItem()
{
    VORLIN_D(CustomLayout);
    delete d->centralItem;
    d->centralItem = nullptr;
}

QRect CustomLayout::centralRect() const
{
    return vln_d_func()->centralRect;
}

void CustomLayout::invalidate()
{
    VORLIN_D(CustomLayout);
    QLayout::invalidate();
    // A negative size marks the cache as empty; 0x0 cannot serve, being the valid result for a
    // layout without items.
    d->sizeHint = QSize(-1, -1);
    d->minimumSize = QSize(-1, -1);
}

void CustomLayout::addItem(QLayoutItem *)
{
    qWarning("CustomLayout::addItem: Please do not use this function");
}

QSize CustomLayout::sizeHint() const
{
    const CustomLayoutPrivate *d = vln_d_func();
    if (d->sizeHint.width() < 0 || d->sizeHint.height() < 0)
        d->sizeHint = d->calcSize(false);
    return d->sizeHint;
}

QSize CustomLayout::minimumSize() const
{
    const CustomLayoutPrivate *d = vln_d_func();
    if (d->minimumSize.width() < 0 || d->minimumSize.height() < 0)
        d->minimumSize = d->calcSize(true);
    return d->minimumSize;
}

void CustomLayout::setGeometry(const QRect &r)
{
    VORLIN_D(CustomLayout);
    QLayout::setGeometry(r);
    d->dropDeadItems();
    QRect rest = r;
    // The status bar goes first so that it spans the full width and a bar at the side ends above
    // it.
    if (d->statusBarItem) {
        const QSize min = d->statusBarItem->minimumSize();
        // heightForWidth() gives -1 when the height does not depend on the width, and the minimum
        // height then wins.
        const int h = qMax(d->statusBarItem->heightForWidth(r.width()), min.height());
        const int w = qMax(r.width(), min.width());
        // QRect::bottom() is inclusive, hence the + 1. For a top of 0 and a height of 100, bottom
        // is 99; a bar 20 high starts at 80, and the rest ends at 79.
        d->statusBarItem->setGeometry(QRect(r.left(), r.bottom() - h + 1, w, h));
        rest.setBottom(rest.bottom() - h);
    }
    if (d->customBarItem) {
        QLayoutItem *bar = d->customBarItem;
        const QSize min = bar->minimumSize();
        const QSize hint = bar->sizeHint();
        switch (d->area) {
        case LeftArea:
        case RightArea: {
            const int w = qMax(hint.width(), min.width());
            const int h = qMax(rest.height(), min.height());
            if (d->area == LeftArea) {
                bar->setGeometry(QRect(rest.left(), rest.top(), w, h));
                rest.setLeft(rest.left() + w);
            } else {
                bar->setGeometry(QRect(rest.right() - w + 1, rest.top(), w, h));
                rest.setRight(rest.right() - w);
            }
            break;
        }
        case TopArea:
        case BottomArea: {
            const int w = qMax(rest.width(), min.width());
            // The width is settled first because a bar that wraps its contents derives its height
            // from it.
            const int h = qMax(bar->hasHeightForWidth() ? bar->heightForWidth(w) : hint.height(), min.height());
            if (d->area == TopArea) {
                bar->setGeometry(QRect(rest.left(), rest.top(), w, h));
                rest.setTop(rest.top() + h);
            } else {
                bar->setGeometry(QRect(rest.left(), rest.bottom() - h + 1, w, h));
                rest.setBottom(rest.bottom() - h);
            }
            break;
        }
        }
    }
    // Stored even without a central widget, so centralRect() still tells where the free space is.
    d->centralRect = rest;
    if (d->centralItem && d->centralItem->widget())
        d->centralItem->setGeometry(rest);
}

// Index 0 answers although count() is 0, because QLayout::removeWidget() walks itemAt() until it
// returns null.
QLayoutItem *CustomLayout::itemAt(int index) const
{
    return index == 0 ? vln_d_func()->centralItem : nullptr;
}

// Ownership passes to the caller, who must delete the item; clearing the pointer keeps the
// destructor from deleting it again.
QLayoutItem *CustomLayout::takeAt(int index)
{
    VORLIN_D(CustomLayout);
    if (index != 0)
        return nullptr;
    QLayoutItem *item = d->centralItem;
    d->centralItem = nullptr;
    return item;
}

int CustomLayout::count() const
{
    // The items are kept apart from QLayout's list on purpose.
    return 0;
}

int CustomLayout::calcItemHeight(const QWidget *widget)
{
    const QFont font = widget ? widget->font() : QApplication::font();
    const QFontMetrics metrics(font);
    // With ascent 12, descent 4 and height 16 this gives 16 + 16 / 3 = 21 in integer division,
    // above the floor of 17, and 24 with the extra 3.
    int height = qMax(metrics.height() + (metrics.ascent() + metrics.descent()) / 3, 17) + 3;

    QLineEdit lineEdit;
    QComboBox comboBox;
    QComboBox editableComboBox;
    editableComboBox.setEditable(true);
    QSpinBox spinBox;
    // The probes are never shown; they only report how tall the current style makes each editor in
    // this font, and the tallest wins.
    for (QWidget *probe : {static_cast<QWidget *>(&lineEdit), static_cast<QWidget *>(&comboBox),
                 static_cast<QWidget *>(&editableComboBox), static_cast<QWidget *>(&spinBox)}) {
        probe->setAttribute(Qt::WA_MacSmallSize);
        probe->setFont(font);
        height = qMax(height, probe->sizeHint().height());
    }
    return height;
}

VORLIN_END_NAMESPACE
