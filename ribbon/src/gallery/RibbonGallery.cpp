/*
 * Lays out the items of a group in wrapping rows and handles painting, scrolling, hit tests,
 * selection and dragging for them. layoutItems() makes one entry per item, with the same index as
 * in the group and a rectangle in unscrolled coordinates; drawing and hit tests shift it by the
 * scroll offset. A resize or font change runs relayout(), because the scroll range and button
 * states depend on the content height. Galleries that share a group mirror each other's hot and
 * checked item. The user scrolls with either a scroll bar or a set of buttons that includes one
 * for a popup menu.
 */
#include "gallery/RibbonGallery.h"
#include "gallery/RibbonGallery_p.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyleOption>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinRibbon/OfficePopupMenu.h>

#include "controls/RibbonWidgetControl.h"

VORLIN_BEGIN_NAMESPACE

// Width or height of count cells plus extra; column and row counts come from the application unchecked,
// so the product is taken wide and kept within what a widget can be.
static int vln_cellsExtent(int count, int cell, int extra = 0)
{
    // A negative count, such as the -1 of an unset column count, adds no cells: with an extra of
    // 10 it gives 10. Three cells of 64 with the same extra give 202.
    const qint64 extent = qint64(qMax(count, 0)) * cell + extra;
    return int(qBound(qint64(0), extent, qint64(QWIDGETSIZE_MAX)));
}

RibbonGalleryButton::RibbonGalleryButton(QWidget *parent)
    : QToolButton(parent)
{
}

void RibbonGalleryButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    style()->drawComplexControl(static_cast<QStyle::ComplexControl>(CommonStyle::CC_RibbonGalleryButton), &option,
                                &painter, this);
}

RibbonGalleryPrivate::RibbonGalleryPrivate(RibbonGallery *gallery)
    : q(gallery)
{
    animation.setDuration(500);
    animation.setEasingCurve(QEasingCurve::OutExpo);
    connect(&animation, &QVariantAnimation::valueChanged, this, &RibbonGalleryPrivate::scrollValueChanged);
}

int RibbonGalleryPrivate::offset() const { return int(std::ceil(q->verticalOffset())); }

// Measured once from a sample text, so all labels share one height, and kept until layoutItems()
// sets the cache back to -1.
int RibbonGalleryPrivate::labelHeight() const
{
    if (!labelsVisible)
        return 0;
    if (labelHeightCache < 0)
        labelHeightCache = QFontMetrics(q->font()).boundingRect(QStringLiteral("XX")).height();
    return labelHeightCache;
}

// Item sizes come from the application; no cell is larger than this, so that sums of cells stay in range.
static const int vln_maxItemExtent = 0xFFFF;

// Stops at the int limits instead of overflowing: INT_MAX plus 1 stays INT_MAX.
static int vln_saturatedAdd(int a, int b)
{
    return int(qBound(qint64(INT_MIN), qint64(a) + b, qint64(INT_MAX)));
}

// Bounded before scaling and again after it, as the DPI factor can push a size near the limit past
// it. Negative sizes count as 0.
QSize RibbonGalleryPrivate::scaledItemSize() const
{
    const QSize bounded(qBound(0, itemSize.width(), vln_maxItemExtent), qBound(0, itemSize.height(), vln_maxItemExtent));
    const QSize scaled = vln_DPIScaled(bounded, q);
    return QSize(qBound(0, scaled.width(), vln_maxItemExtent), qBound(0, scaled.height(), vln_maxItemExtent));
}

int RibbonGalleryPrivate::rowHeight() const { return scaledItemSize().height() + labelHeight(); }

// Places the items from left to right and opens a new row when the next cell would pass rowRight.
// y is the top of the open row, rowMax its height, and atRowStart tells that nothing stands in it
// yet. Starting from 0 with cells 40 high, a row of two items and then a separator of height 20
// put the separator at 40 and the next row at 60; one more item makes contentHeight 100.
void RibbonGalleryPrivate::layoutItems()
{
    labelHeightCache = -1;
    const QRect itemsRect = q->getItemsRect();
    const int x0 = itemsRect.left();
    const int y0 = itemsRect.top();
    int rowRight = itemsRect.right();
    const QMargins m = q->margins();
    const QSize size = scaledItemSize();

    if (autoWidth) {
        if (!group) {
            layout.clear();
            contentHeight = 0;
            return;
        }
        // A set column count fixes the row width instead of the gallery's own width. Three columns
        // of 50 with no margins, starting at 0, give a rowRight of 149; a fourth cell would end at
        // 200, past 150, and wraps.
        if (group->itemCount() > 0 && columns != -1)
            rowRight = x0 + vln_cellsExtent(columns, size.width(), m.left() + m.right()) - 1;
    }
    layout.clear();
    if (!group || group->itemCount() == 0) {
        contentHeight = 0;
        return;
    }
    const int count = group->itemCount();
    layout.resize(count);

    int x = x0;
    int y = y0;
    int rowMax = 0;
    bool atRowStart = true;
    const int fullWidth = rowRight - x0 + 1;
    const int rowH = rowHeight();
    QFont captionFont = q->font();
    if (qobject_cast<OfficePopupMenu *>(q->parentWidget()))
        captionFont.setWeight(QFont::Bold);
    const QFontMetrics captionMetrics(captionFont);
    const int focusMargin = q->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, nullptr);

    for (int i = 0; i < count; ++i) {
        RibbonGalleryItem *item = group->item(i);
        Entry &entry = layout[i];
        entry.item = item;
        entry.rowStart = false;
        entry.rect = QRect();
        // A hidden item keeps its entry with a null rectangle, so that entry i stays item i of the
        // group.
        if (!item->isVisible())
            continue;
        if (!item->isSeparator()) {
            // An item width of 0 gives one item per row, as wide as the row.
            const int w = size.width() == 0 ? fullWidth : size.width();
            // The first cell of a row gets no width test, so a cell wider than the row does not
            // leave an empty row above it.
            if (atRowStart) {
                entry.rowStart = true;
            } else if (qint64(x) + w > qint64(rowRight) + 1) {
                y = vln_saturatedAdd(y, rowMax);
                rowMax = 0;
                entry.rowStart = true;
                x = x0;
            }
            entry.rect = QRect(x, y, w, rowH);
            x = vln_saturatedAdd(x, w);
            atRowStart = false;
            rowMax = qMax(rowMax, rowH);
        } else {
            const QString caption = item->caption();
            const QString text = caption.isEmpty() ? QStringLiteral("XX") : caption;
            const int sepH = 2 * focusMargin + captionMetrics.boundingRect(text).height();
            // A separator first closes the row still open above it; at the top or right after
            // another separator there is none.
            const int top = atRowStart ? y : vln_saturatedAdd(y, rowMax);
            entry.rect = QRect(QPoint(x0, top), QPoint(rowRight, vln_saturatedAdd(top, sepH)));
            y = vln_saturatedAdd(top, sepH);
            entry.rowStart = true;
            x = x0;
            // y already lies below the separator, so the next item must not add a row height
            // again.
            atRowStart = true;
            rowMax = 0;
        }
    }
    // The height of the last row is not yet part of y, unless a separator came last and left no
    // row open.
    contentHeight = qBound(0, vln_saturatedAdd(y, atRowStart ? 0 : rowMax) - y0, int(QWIDGETSIZE_MAX));
}

// Stacks the three buttons along the right edge. The rectangles include both corner points: at a
// height of 60, t is 20 and the buttons cover 0 to 20, 21 to 40 and 41 to 59, the last one
// absorbing the rounding.
void RibbonGalleryPrivate::layoutScrollButtons()
{
    q->updateScrollBars();
    if (!buttonScrollUp || !buttonScrollDown || !buttonPopup)
        return;
    const int w = q->width();
    const int h = q->height();
    const int e = q->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, q);
    const int t = int(std::lround(h / 3.0));
    buttonScrollUp->setGeometry(QRect(QPoint(w - 1 - e, 0), QPoint(w - 1, t)));
    buttonScrollDown->setGeometry(QRect(QPoint(w - 1 - e, t + 1), QPoint(w - 1, 2 * t)));
    buttonPopup->setGeometry(QRect(QPoint(w - 1 - e, 2 * t + 1), QPoint(w - 1, h - 1)));
}

void RibbonGalleryPrivate::updateScrollButtons()
{
    if (!buttonPopup || !buttonScrollUp || !buttonScrollDown)
        return;
    buttonScrollUp->setEnabled(canScroll(true));
    buttonScrollDown->setEnabled(canScroll(false));
}

// Compares with the scroll bar's maximum, which serves as the range even while the bar itself is
// hidden. A disabled gallery does not scroll.
bool RibbonGalleryPrivate::canScroll(bool up) const
{
    if (!q->isEnabled())
        return false;
    return up ? offset() > 0 : offset() < q->verticalScrollBar()->maximum();
}

// The order matters: the layout gives the content height, the second step updates the scroll bars,
// and the button states compare the offset with the resulting maximum.
void RibbonGalleryPrivate::relayout()
{
    layoutItems();
    layoutScrollButtons();
    updateScrollButtons();
}

void RibbonGalleryPrivate::repaint() { q->invalidate(QRect()); }

void RibbonGalleryPrivate::resetState()
{
    hotItem = -1;
    checkedItem = nullptr;
}

// Clamps any request to the scroll range, so callers may pass positions beyond either end. A
// request that changes nothing returns before the repaint.
void RibbonGalleryPrivate::setScrollPos(int nScrollPos)
{
    const int pos = qBound(0, nScrollPos, qMax(0, q->verticalScrollBar()->maximum()));
    if (pos == offset())
        return;
    q->setVerticalOffset(pos);
    updateScrollButtons();
    repaint();
}

// The end value is clamped too, since an animation toward a position out of reach would run on
// with nothing moving. A new animation starts at the offset reached so far.
void RibbonGalleryPrivate::animateScrollTo(int pos)
{
    pos = qBound(0, pos, qMax(0, q->verticalScrollBar()->maximum()));
    animation.stop();
    animation.setStartValue(offset());
    animation.setEndValue(pos);
    animation.start();
}

// Codes 1 and 2 move one row down or up and are the only ones that can animate; 3 and 4 move down
// or up by the height of the items area, 5 and 6 go to the start and the end. Any other code only
// clamps the present offset to the range.
void RibbonGalleryPrivate::actionTriggered(int action)
{
    const int o = offset();
    const QRect r = q->getItemsRect();
    switch (action) {
    case 1:
    case 2: {
        const int pos = action == 1 ? o + rowHeight() : o - rowHeight();
        if (scrollAnimated)
            animateScrollTo(pos);
        else
            setScrollPos(pos);
        return;
    }
    case 3:
        setScrollPos(o + r.height());
        return;
    case 4:
        setScrollPos(o - r.height());
        return;
    case 5:
        setScrollPos(0);
        return;
    case 6:
        setScrollPos(q->viewportSizeHint().height());
        return;
    default:
        setScrollPos(o);
        return;
    }
}

void RibbonGalleryPrivate::pressedScrollUp() { actionTriggered(2); }
void RibbonGalleryPrivate::pressedScrollDown() { actionTriggered(1); }
void RibbonGalleryPrivate::scrollValueChanged(const QVariant &value) { setScrollPos(value.toInt()); }

// The pointers must be null afterwards, as margins() and the button layout take a set pointer for
// a live button. The menu only loses the event filter and is not deleted.
void RibbonGalleryPrivate::removeScrollButtons()
{
    delete buttonScrollUp;
    delete buttonScrollDown;
    delete buttonPopup;
    buttonScrollUp = buttonScrollDown = buttonPopup = nullptr;
    if (popupMenu)
        popupMenu->removeEventFilter(this);
    popupMenu = nullptr;
}

// Acts only in a gallery placed directly in a popup menu. Another popup can still be active after
// the close and is hidden as well.
void RibbonGalleryPrivate::closePopupMenu()
{
    OfficePopupMenu *menu = qobject_cast<OfficePopupMenu *>(q->parentWidget());
    if (!menu)
        return;
    menu->close();
    if (QMenu *active = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
        active->hide();
}

bool RibbonGalleryPrivate::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (OfficePopupMenu *menu = qobject_cast<OfficePopupMenu *>(watched)) {
            // The popup opens over the gallery rather than below the button.
            menu->setGeometry(QRect(q->mapToGlobal(QPoint(0, 0)), menu->sizeHint()));
        }
    }
    return QObject::eventFilter(watched, event);
}

RibbonGallery::RibbonGallery(QWidget *parent)
    : RibbonScrollArea(parent)
    , vln_gd_ptr(new RibbonGalleryPrivate(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setScrollBarsTransparent(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setFrameShape(QFrame::NoFrame);
    setScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

RibbonGallery::~RibbonGallery()
{
    RibbonGalleryPrivate *d = vln_gd_ptr;
    d->animation.stop();
    // The group keeps a list of its galleries and would otherwise pass selection changes to a dead
    // one.
    if (d->group)
        d->group->vln_d_ptr->galleries.removeAll(this);
    d->removeScrollButtons();
    delete d;
    vln_gd_ptr = nullptr;
}

// Leaves the old group and joins the new one, which may be null. The layout is cleared before the
// group is let go, because its entries point to the old group's items.
void RibbonGallery::setGalleryGroup(RibbonGalleryGroup *group)
{
    RibbonGalleryPrivate *d = vln_gd_ptr;
    if (d->group == group)
        return;
    if (d->group) {
        d->layout.clear();
        d->group->vln_d_ptr->galleries.removeAll(this);
        d->group = nullptr;
        if (!group)
            d->layoutItems();
    }
    if (group) {
        d->group = group;
        group->vln_d_ptr->galleries.append(this);
        // setItemSize() returns early for an unchanged size, so the layout has to be run here in
        // that case.
        if (group->size() == d->itemSize)
            d->layoutItems();
        else
            setItemSize(group->size());
    }
    d->resetState();
    d->layoutScrollButtons();
    d->updateScrollButtons();
    d->repaint();
}

RibbonGalleryGroup *RibbonGallery::galleryGroup() const { return vln_gd_ptr->group; }
int RibbonGallery::itemCount() const { return vln_gd_ptr->group ? vln_gd_ptr->group->itemCount() : 0; }
RibbonGalleryItem *RibbonGallery::item(int index) const
{
    return vln_gd_ptr->group ? vln_gd_ptr->group->item(index) : nullptr;
}

void RibbonGallery::setItemSize(const QSize &size)
{
    RibbonGalleryPrivate *d = vln_gd_ptr;
    if (d->itemSize == size)
        return;
    d->itemSize = size;
    // The margin is 5 percent of the longer side, rounded up: 48 by 30 gives 2.4 and so 3. It
    // replaces margins set earlier through setItemMargins().
    const int m = int(std::ceil(0.05 * qBound(0, qMax(size.width(), size.height()), vln_maxItemExtent)));
    d->itemMargins = QMargins(m, m, m, m);
    d->layoutItems();
    d->repaint();
}

QSize RibbonGallery::itemSize() const { return vln_gd_ptr->itemSize; }
void RibbonGallery::setItemMargins(const QMargins &margins)
{
    const auto bound = [](int v) { return qBound(-vln_maxItemExtent, v, vln_maxItemExtent); };
    vln_gd_ptr->itemMargins = QMargins(bound(margins.left()), bound(margins.top()), bound(margins.right()),
                                       bound(margins.bottom()));
}
QMargins RibbonGallery::itemMargins() const { return vln_gd_ptr->itemMargins; }

QSize RibbonGallery::itemSizeHint() const
{
    const QSize size = vln_gd_ptr->scaledItemSize();
    return QSize(size.width(), size.height() + vln_gd_ptr->labelHeight());
}

// The right margin also holds the scroll bar, or the scroll buttons when the bar is off. A border
// of 5 and a bar 16 wide give 5 on three sides and 21 on the right.
QMargins RibbonGallery::margins() const
{
    const RibbonGalleryPrivate *d = vln_gd_ptr;
    const int b = d->borderVisible ? vln_DPIScaled(5, this) : 0;
    int scrollWidth = 0;
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        scrollWidth = d->buttonScrollUp ? d->buttonScrollUp->width() : 0;
    else
        scrollWidth = verticalScrollBar()->sizeHint().width();
    return QMargins(b, b, b + scrollWidth, b);
}

// With a column limit set, the width follows the columns and not the gallery, so the result can be
// narrower or wider than the widget.
QRect RibbonGallery::getItemsRect() const
{
    const RibbonGalleryPrivate *d = vln_gd_ptr;
    const QMargins m = margins();
    QRect rect = QRect(0, 0, width(), height()).marginsRemoved(m);
    if (d->group && d->group->itemCount() > 0 && (d->minColumns != -1 || d->maxColumns != -1))
        rect.setRight(rect.left() + vln_cellsExtent(d->columns, d->scaledItemSize().width(), m.left() + m.right()) - 1);
    if (rect.isNull()) {
        // A gallery no larger than its margins still lays its items out in one row.
        rect.setWidth(32000);
        rect.setHeight(32000);
    }
    return rect;
}

QRect RibbonGallery::getDrawItemRect(int index)
{
    const RibbonGalleryPrivate *d = vln_gd_ptr;
    if (index < 0 || index >= d->layout.size())
        return QRect();
    return d->layout.at(index).rect.translated(0, -d->offset()) & getItemsRect();
}

// Finds the enabled item under pos. A hit on a separator fills rect but still returns -1.
int RibbonGallery::hitTestItem(QPoint pos, QRect *rect) const
{
    const RibbonGalleryPrivate *d = vln_gd_ptr;
    if (!isEnabled())
        return -1;
    const int bottom = getItemsRect().bottom();
    const int off = d->offset();
    for (int i = 0; i < d->layout.size(); ++i) {
        const RibbonGalleryPrivate::Entry &entry = d->layout.at(i);
        if (!entry.item->isEnabled())
            continue;
        const QRect r = entry.rect.translated(0, -off);
        // Entries run from top to bottom, so one that starts at or below the lower edge ends the
        // search.
        if (r.top() >= bottom)
            return -1;
        if (r.contains(pos)) {
            if (rect)
                *rect = r;
            return entry.item->isSeparator() ? -1 : i;
        }
    }
    return -1;
}

void RibbonGallery::updateLayout() { vln_gd_ptr->relayout(); }

// Counts the whole cells that fit: 210 free pixels and cells of 50 give 4. A cell with no width,
// or one not narrower than the space, gives -1, which setColumnCount() may still raise to the
// minimum.
void RibbonGallery::bestFit()
{
    RibbonGalleryPrivate *d = vln_gd_ptr;
    if (!d->group || d->group->itemCount() == 0)
        return;
    const int w = d->scaledItemSize().width();
    const QMargins m = margins();
    const int available = width() - m.left() - m.right();
    setColumnCount(w > 0 && w < available ? available / w : -1);
}

// Keeps the count within the limits, where -1 means no limit. With limits 3 and 6, a count of 8
// becomes 6, while 2 and -1 both become 3.
void RibbonGallery::setColumnCount(int count)
{
    RibbonGalleryPrivate *d = vln_gd_ptr;
    if (d->maxColumns != -1 && d->maxColumns < count)
        d->columns = d->maxColumns;
    else if (d->minColumns != -1 && d->minColumns >= count)
        d->columns = d->minColumns;
    else
        d->columns = count;
    if (d->autoWidth)
        d->relayout();
}

int RibbonGallery::columnCount() const { return vln_gd_ptr->columns; }

void RibbonGallery::setMinimumColumnCount(int count)
{
    RibbonGalleryPrivate *d = vln_gd_ptr;
    if (d->minColumns == count)
        return;
    d->minColumns = count;
    if (d->columns < count)
        d->columns = count;
    d->relayout();
}

int RibbonGallery::minimumColumnCount() const { return vln_gd_ptr->minColumns; }

// An unset column count takes the new maximum. Passing -1 lifts the limit and, being below any
// real count, sets the column count back to -1 as well.
void RibbonGallery::setMaximumColumnCount(int count)
{
    RibbonGalleryPrivate *d = vln_gd_ptr;
    if (d->maxColumns == count)
        return;
    d->maxColumns = count;
    if (count < d->columns || d->columns == -1)
        d->columns = count;
    d->relayout();
}

int RibbonGallery::maximumColumnCount() const { return vln_gd_ptr->maxColumns; }

void RibbonGallery::setRowCount(int count)
{
    if (count > 0)
        vln_gd_ptr->rows = count;
}

int RibbonGallery::rowCount() const { return vln_gd_ptr->rows; }
void RibbonGallery::setAutoWidth(bool on) { vln_gd_ptr->autoWidth = on; }
bool RibbonGallery::autoWidth() const { return vln_gd_ptr->autoWidth; }
bool RibbonGallery::isBorderVisible() const { return vln_gd_ptr->borderVisible; }

void RibbonGallery::setBorderVisible(bool visible)
{
    if (vln_gd_ptr->borderVisible == visible)
        return;
    vln_gd_ptr->borderVisible = visible;
    vln_gd_ptr->repaint();
}

bool RibbonGallery::isTransparent() const { return vln_gd_ptr->transparent; }

void RibbonGallery::setTransparent(bool transparent)
{
    if (vln_gd_ptr->transparent == transparent)
        return;
    vln_gd_ptr->transparent = transparent;
    vln_gd_ptr->repaint();
}

bool RibbonGallery::isLabelsVisible() const { return vln_gd_ptr->labelsVisible; }

void RibbonGallery::setLabelsVisible(bool visible)
{
    if (vln_gd_ptr->labelsVisible == visible)
        return;
    vln_gd_ptr->labelsVisible = visible;
    vln_gd_ptr->relayout();
}

// Makes an item the hot one, or none with -1, and passes it on to the group's other galleries.
// Disabled updates mark a call made by such a sibling, which stops here so that the galleries do
// not call each other in turn. Even a call with an unchanged index ends a press.
void RibbonGallery::setSelectedItem(int index)
{
    RibbonGalleryPrivate *d = vln_gd_ptr;
    d->pressed = false;
    if (index == d->hotItem)
        return;
    d->hotItem = index;
    emit selectionChanged(index);
    if (!updatesEnabled())
        return;
    selectedItemChanged();
    d->repaint();
}

int RibbonGallery::selectedItem() const { return vln_gd_ptr->hotItem; }
bool RibbonGallery::isItemSelected() const { return vln_gd_ptr->hotItem != -1; }
void RibbonGallery::hideSelection() { setSelectedItem(-1); }

// Passes the checked index on to the group's other galleries. checkedItem is stored before that:
// the others call back with the same index, and the tests at the top end the round.
void RibbonGallery::setCheckedIndex(int index)
{
    RibbonGalleryPrivate *d = vln_gd_ptr;
    RibbonGalleryItem *previous = nullptr;
    if (d->checkedItem) {
        const int old = d->checkedItem->getIndex();
        if (index == old)
            return;
        previous = d->group ? d->group->item(old) : nullptr;
    } else if (index == -1) {
        return;
    }
    d->checkedItem = d->group ? d->group->item(index) : nullptr;
    emit currentItemChanged(d->checkedItem, previous);
    if (!updatesEnabled())
        return;
    ensureVisible(index);
    checkedItemChanged();
    d->repaint();
}

int RibbonGallery::checkedIndex() const
{
    return vln_gd_ptr->checkedItem ? vln_gd_ptr->checkedItem->getIndex() : -1;
}

void RibbonGallery::setCheckedItem(const RibbonGalleryItem *item)
{
    // No item means no checked item.
    if (!item) {
        setCheckedIndex(-1);
        return;
    }
    // An item that reports -1 is ignored, since passing that on would clear the checked item.
    if (item->getIndex() != -1)
        setCheckedIndex(item->getIndex());
}

RibbonGalleryItem *RibbonGallery::checkedItem() const { return vln_gd_ptr->checkedItem; }

void RibbonGallery::ensureVisible(int index)
{
    RibbonGalleryPrivate *d = vln_gd_ptr;
    if (!d->group || d->group->itemCount() == 0 || index < 0 || index >= d->group->itemCount()
        || index >= d->layout.size())
        return;
    const QRect r = getItemsRect();
    // Before the gallery has its size there is no view to scroll the item into; an offset taken now
    // would leave the first rows hidden once it has one.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const QRect item = d->layout.at(index).rect;
    const QRect v = item.translated(0, -d->offset());
    // An item that is partly in view already counts as visible.
    if (r.intersects(v))
        return;
    if (v.top() < r.top()) {
        // Going up, a separator above the item is brought in as well if both fit. In a view from 0
        // to 99, an item at 200 to 239 leaves a reach of 60; a separator at 180 is 20 away, so the
        // view scrolls to 180.
        const int reach = (r.bottom() - r.top()) - (item.bottom() - item.top());
        for (int i = index - 1; i >= 0; --i) {
            const RibbonGalleryPrivate::Entry &entry = d->layout.at(i);
            if (entry.rect.isEmpty())
                continue;
            if (item.top() - entry.rect.top() > reach)
                break;
            if (entry.item->isSeparator()) {
                d->setScrollPos(entry.rect.top() - r.top());
                return;
            }
        }
        d->setScrollPos(item.top() - r.top());
    } else if (v.bottom() > r.bottom()) {
        // The lower edges meet: an item ending at 239 in a view ending at 99 gives an offset of
        // 140.
        d->setScrollPos(item.bottom() - r.bottom());
    }
}

void RibbonGallery::setScrollBarPolicy(Qt::ScrollBarPolicy policy)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(policy);
    if (policy == Qt::ScrollBarAlwaysOn)
        vln_gd_ptr->removeScrollButtons();
}

Qt::ScrollBarPolicy RibbonGallery::scrollBarPolicy() const { return verticalScrollBarPolicy(); }
void RibbonGallery::setScrollAnimated(bool animated) { vln_gd_ptr->scrollAnimated = animated; }
bool RibbonGallery::isScrollAnimated() const { return vln_gd_ptr->scrollAnimated; }

bool RibbonGallery::isResizable() const
{
    const QSizePolicy::Policy policy = sizePolicy().horizontalPolicy();
    return policy == QSizePolicy::Expanding || policy == QSizePolicy::MinimumExpanding;
}

// Swaps the scroll bar for up, down and popup buttons. The returned action is a child of the
// gallery and is set as the menu's default action; without a menu the result is null.
QAction *RibbonGallery::setPopupMenu(OfficePopupMenu *menu)
{
    RibbonGalleryPrivate *d = vln_gd_ptr;
    // A second call replaces the buttons of the first; no menu means none.
    d->removeScrollButtons();
    if (!menu) {
        d->relayout();
        return nullptr;
    }
    QAction *action = new QAction(this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d->popupMenu = menu;
    menu->installEventFilter(d);
    d->buttonScrollUp = new RibbonGalleryButton(this);
    d->buttonScrollUp->setProperty("ScrollUpButtonGallery", true);
    d->buttonScrollDown = new RibbonGalleryButton(this);
    d->buttonScrollDown->setProperty("ScrollDownButtonGallery", true);
    d->buttonPopup = new RibbonGalleryButton(this);
    d->buttonPopup->setProperty("PopupButtonGallery", true);
    d->layoutScrollButtons();
    d->buttonPopup->setPopupMode(QToolButton::InstantPopup);
    d->buttonPopup->setMenu(menu);
    menu->setWidgetBar(this);
    menu->setDefaultAction(action);
    connect(d->buttonScrollUp, &QToolButton::pressed, d, &RibbonGalleryPrivate::pressedScrollUp);
    connect(d->buttonScrollDown, &QToolButton::pressed, d, &RibbonGalleryPrivate::pressedScrollDown);
    // Children created after their parent is shown stay hidden until show() is called on them.
    for (RibbonGalleryButton *button : {d->buttonScrollUp, d->buttonScrollDown, d->buttonPopup})
        button->show();
    d->updateScrollButtons();
    return action;
}

OfficePopupMenu *RibbonGallery::popupMenu() const { return vln_gd_ptr->popupMenu; }

// Without a column count the hint is based on one cell in width and, outside a popup, one row in
// height. With one it spans the columns and either the whole content or the set rows. A
// draggedHeight of 0 or more overrides the height in both cases.
QSize RibbonGallery::sizeHint() const
{
    const RibbonGalleryPrivate *d = vln_gd_ptr;
    const QMargins m = margins();
    const QSize item = d->scaledItemSize();
    const int rowH = d->rowHeight();
    if (d->columns == -1) {
        const int w = qMax(m.left() + item.width() + m.right(), isResizable() ? minimumSizeHint().width() : 0);
        int h = m.top() + rowH + m.bottom();
        // In a popup the gallery is the list the user picks from: it opens with the rows it holds, in
        // the height the application gave it (at most half the screen; the rest scrolls), not one
        // row high. Never more than its present height, so the popup's layout cannot feed on it.
        if (qobject_cast<OfficePopupMenu *>(parentWidget()) && d->contentHeight > rowH) {
            const QScreen *screen = this->screen();
            const int most = screen ? screen->availableGeometry().height() / 2 : h;
            // If the content needs 400, the present height is 300 and half the screen is 500, the
            // smallest wins and the hint is 300.
            h = qMax(h, std::min({m.top() + d->contentHeight + m.bottom(), height(), most}));
        }
        return QSize(w, d->draggedHeight >= 0 ? d->draggedHeight : h);
    }
    const int w = vln_cellsExtent(d->columns, item.width(), m.left() + m.right());
    const int h = d->rows == -1 ? m.top() + d->contentHeight + m.bottom() : minimumSizeHint().height();
    return QSize(w, d->draggedHeight >= 0 ? d->draggedHeight : h);
}

// The floors of 16 for a cell's width, used without a minimum column count, and 32 for the height
// keep a gallery with tiny items from shrinking away.
QSize RibbonGallery::minimumSizeHint() const
{
    const RibbonGalleryPrivate *d = vln_gd_ptr;
    const QMargins m = margins();
    const QSize item = d->scaledItemSize();
    const int rowH = d->rowHeight();
    const int w = d->minColumns == -1 ? m.left() + qMax(item.width(), 16) + m.right()
                                      : vln_cellsExtent(d->minColumns, item.width());
    const int h = d->rows == -1 ? qMax(m.top() + rowH + m.bottom(), 32)
                                : qMax(vln_cellsExtent(d->rows, rowH, m.top() + m.bottom()), 32);
    return QSize(w, h);
}

QSize RibbonGallery::viewportSizeHint() const
{
    const QMargins m = margins();
    return QSize(0, m.top() + vln_gd_ptr->contentHeight + m.bottom());
}

// Turning updates off makes setSelectedItem() in the other gallery stop before it would pass the
// index on; turning them on again makes that gallery repaint.
void RibbonGallery::selectedItemChanged()
{
    RibbonGalleryPrivate *d = vln_gd_ptr;
    if (!d->group)
        return;
    const QList<RibbonGallery *> galleries = d->group->vln_d_ptr->galleries;
    for (RibbonGallery *other : galleries) {
        if (other == this)
            continue;
        other->setUpdatesEnabled(false);
        other->setSelectedItem(d->hotItem);
        other->setUpdatesEnabled(true);
    }
}

// Needs no such guard: a gallery that already has the checked index returns at once, so the mutual
// calls end.
void RibbonGallery::checkedItemChanged()
{
    RibbonGalleryPrivate *d = vln_gd_ptr;
    if (!d->group)
        return;
    const QList<RibbonGallery *> galleries = d->group->vln_d_ptr->galleries;
    for (RibbonGallery *other : galleries) {
        if (other != this)
            other->setCheckedIndex(checkedIndex());
    }
}

// Runs a drag if mimeData() yields data; the version here yields none, so dragging takes a
// subclass. True means that a drag was run, not that it was dropped anywhere.
bool RibbonGallery::dragItem(RibbonGalleryItem *item)
{
    QMimeData *data = mimeData(item);
    if (!data)
        return false;
    vln_gd_ptr->closePopupMenu();
    QPixmap pixmap(100, 100);
    pixmap.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixmap is handed to the drag.
        QPainter painter(&pixmap);
        item->draw(&painter, this, QRect(0, 0, 100, 100), true, false, false, false);
    }
    QDrag *drag = new QDrag(this);
    drag->setPixmap(pixmap);
    drag->setHotSpot(QPoint(pixmap.width() / 2, pixmap.height()));
    data->setImageData(pixmap);
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
    return true;
}

QMimeData *RibbonGallery::mimeData(RibbonGalleryItem *) { return nullptr; }

bool RibbonGallery::event(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        vln_gd_ptr->relayout();
    return RibbonScrollArea::event(event);
}

void RibbonGallery::mousePressEvent(QMouseEvent *event)
{
    RibbonGalleryPrivate *d = vln_gd_ptr;
    if (d->hotItem == -1) {
        RibbonScrollArea::mousePressEvent(event);
        return;
    }
    d->pressed = true;
    d->pressPos = event->position().toPoint();
    const int index = hitTestItem(d->pressPos);
    if (index != -1 && d->group)
        emit itemPressed(d->group->item(index));
    d->repaint();
}

// Moving onto another item ends the press through setSelectedItem(), so a drag starts only if the
// start distance is covered within the pressed item.
void RibbonGallery::mouseMoveEvent(QMouseEvent *event)
{
    RibbonGalleryPrivate *d = vln_gd_ptr;
    RibbonScrollArea::mouseMoveEvent(event);
    const QPoint pos = event->position().toPoint();
    const int index = hitTestItem(pos);
    if (index == -1) {
        setSelectedItem(-1);
        return;
    }
    if (index != d->hotItem) {
        setSelectedItem(index);
        d->repaint();
    }
    if (d->pressed && d->pressPos != QPoint(0, 0) && d->hotItem != -1) {
        if ((d->pressPos - pos).manhattanLength() >= QApplication::startDragDistance()) {
            if (d->group && dragItem(d->group->item(d->hotItem)))
                setSelectedItem(-1);
            // Zero marks the press as used up, so that one press tries a drag only once.
            d->pressPos = QPoint(0, 0);
        }
    }
}

// Checks the item under the mouse, which need not be the one pressed. itemClicking comes before
// the menu closes; a slot that sets handled keeps the menu open and suppresses itemClicked.
void RibbonGallery::mouseReleaseEvent(QMouseEvent *event)
{
    RibbonGalleryPrivate *d = vln_gd_ptr;
    if (!d->pressed && d->hotItem == -1)
        return;
    d->pressed = false;
    const int index = hitTestItem(event->position().toPoint());
    if (index == -1 || !d->group)
        return;
    d->repaint();
    RibbonGalleryItem *item = d->group->item(index);
    if (item->getIndex() != -1)
        setCheckedIndex(item->getIndex());
    bool handled = false;
    emit itemClicking(item, handled);
    if (handled)
        return;
    // Hiding the menu runs the application's handlers, which may delete items, the group or us.
    const QPointer<RibbonGallery> self(this);
    const QPointer<RibbonGalleryGroup> group(d->group);
    // item is a plain pointer, so itemClicked is sent only if the gallery, the group and this
    // number are all unchanged. self is tested first, because d dies with the gallery.
    const quint64 generation = d->group->vln_d_ptr->generation;
    d->closePopupMenu();
    if (!self || !group || d->group != group || group->vln_d_ptr->generation != generation)
        return;
    emit itemClicked(item);
}

// Scrolls one row per wheel event, however large the delta, and follows the axis with the larger
// movement.
void RibbonGallery::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    const int value = qAbs(delta.x()) > qAbs(delta.y()) ? delta.x() : delta.y();
    if (delta.x() == 0 && delta.y() == 0)
        return;
    vln_gd_ptr->actionTriggered(value > 0 ? 2 : 1);
    event->accept();
}

void RibbonGallery::keyPressEvent(QKeyEvent *event)
{
    RibbonGalleryPrivate *d = vln_gd_ptr;
    event->ignore();
    switch (event->key()) {
    case Qt::Key_Enter:
        if (d->hotItem != -1)
            setCheckedIndex(d->hotItem);
        event->accept();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int hot = d->hotItem;
        // The ends stop rather than wrap. With no hot item, either arrow selects item 0 of a
        // filled group; with five items and item 4 hot, Right gives min(5, 4) = 4, and the
        // unchanged key press goes to the base class.
        const int next = event->key() == Qt::Key_Left ? qMax(hot - 1, 0)
                                                       : qMin(hot + 1, d->group ? itemCount() - 1 : -1);
        const bool changed = next != hot;
        setSelectedItem(next);
        if (changed)
            event->accept();
        else
            QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        d->actionTriggered(2);
        event->accept();
        return;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        d->actionTriggered(1);
        event->accept();
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
}

void RibbonGallery::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (vln_gd_ptr->hotItem != -1)
        setSelectedItem(-1);
}

void RibbonGallery::paintEvent(QPaintEvent *event)
{
    RibbonGalleryPrivate *d = vln_gd_ptr;
    QPainter painter(viewport());
    const QRegion region = event->region();
    painter.setClipRegion(region);

    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = d->borderVisible ? vln_DPIScaled(5) : 0;
    if (!d->transparent)
        frame.features |= QStyleOptionFrame::Flat;
    style()->drawPrimitive(static_cast<QStyle::PrimitiveElement>(CommonStyle::PE_RibbonFrameGallery), &frame,
                           &painter, this);

    if (!d->group || !region.intersects(getItemsRect()))
        return;
    const int off = d->offset();
    const bool enabled = isEnabled();
    // A gallery in the ribbon scrolls by whole rows; a row its height cuts off is not shown in part.
    const QRect items = getItemsRect();
    const bool inRibbon = d->popupMenu || qobject_cast<RibbonGalleryControl *>(parentWidget());
    // With items from 0 to 59 and rows of 40, the row at 40 to 79 is left out. A row starting at
    // or above the top edge is drawn even if it does not fit.
    const int lastBottom = inRibbon ? items.bottom() : INT_MAX;
    for (int i = 0; i < d->layout.size(); ++i) {
        const RibbonGalleryPrivate::Entry &entry = d->layout.at(i);
        if (entry.rect.isEmpty())
            continue;
        const QRect r = entry.rect.translated(0, -off);
        if (!region.intersects(r) || (r.bottom() > lastBottom && r.top() > items.top()))
            continue;
        const QRegion part = region & r;
        // Saved and restored around each item, so its clip and pen do not carry over to the next
        // one.
        painter.save();
        painter.setClipRegion(part, Qt::IntersectClip);
        const bool selected = i == d->hotItem;
        entry.item->draw(&painter, this, r, entry.item->isEnabled() && enabled, selected, selected && d->pressed,
                         entry.item == d->checkedItem);
        painter.restore();
    }
}

void RibbonGallery::resizeEvent(QResizeEvent *event)
{
    RibbonScrollArea::resizeEvent(event);
    // The column count is chosen first, since relayout() places the items by it.
    if (vln_gd_ptr->autoWidth)
        bestFit();
    vln_gd_ptr->relayout();
}

void RibbonGallery::focusOutEvent(QFocusEvent *event) { QWidget::focusOutEvent(event); }

VORLIN_END_NAMESPACE
