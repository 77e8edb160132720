/*
 * Stores gallery items and their groups, and pushes changes in a group out to the galleries
 * attached to it. An item keeps its caption, icon and tips as role and value pairs, and its flags,
 * index and group pointer in its private object. Additions all end in insertItem(), which takes
 * ownership, while remove(), takeItem() and clear() take items out. These paths fix the list first
 * and refresh the galleries afterwards, so a gallery never lays out a stale list. For painting, an
 * item fills a style option, hands the cell to the style and draws the label itself.
 */
#include "gallery/RibbonGalleryGroup.h"
#include "gallery/RibbonGallery_p.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinRibbon/RibbonBar.h>

VORLIN_BEGIN_NAMESPACE

namespace {
// The edit role shares its value with the display role.
int storedRole(int role) { return role == Qt::EditRole ? Qt::DisplayRole : role; }
} // namespace

RibbonGalleryItem::RibbonGalleryItem()
    : vln_d_ptr(new RibbonGalleryItemPrivate(this))
{
}

RibbonGalleryItem::~RibbonGalleryItem() { delete vln_d_ptr; }

// A linear search that returns an invalid QVariant for a role that was never set. The typed
// getters build on this, so an unset caption reads as an empty string.
QVariant RibbonGalleryItem::data(int role) const
{
    role = storedRole(role);
    for (const auto &pair : vln_d_ptr->values) {
        if (pair.first == role)
            return pair.second;
    }
    return QVariant();
}

// Replaces the value if the role is already stored, so a role has at most one entry. Setting
// Qt::EditRole therefore also changes what caption() returns. This stores data only: unlike
// setEnabled() and setVisible(), it does not refresh the galleries.
void RibbonGalleryItem::setData(int role, const QVariant &value)
{
    role = storedRole(role);
    for (auto &pair : vln_d_ptr->values) {
        if (pair.first == role) {
            if (pair.second != value)
                pair.second = value;
            return;
        }
    }
    vln_d_ptr->values.append(qMakePair(role, value));
}

QString RibbonGalleryItem::caption() const { return data(Qt::DisplayRole).toString(); }
void RibbonGalleryItem::setCaption(const QString &caption) { setData(Qt::DisplayRole, caption); }

// Accepts a QIcon or a QPixmap under the decoration role, and tries a QVariant conversion for
// other types. A missing or unconvertible value gives a null icon.
QIcon RibbonGalleryItem::icon() const
{
    const QVariant value = data(Qt::DecorationRole);
    if (!value.isValid())
        return QIcon();
    if (value.typeId() == QMetaType::QIcon)
        return value.value<QIcon>();
    if (value.typeId() == QMetaType::QPixmap)
        return QIcon(value.value<QPixmap>());
    // convert() changes the variant in place, so it works on a copy and the stored value keeps its
    // type.
    QVariant converted = value;
    return converted.convert(QMetaType::fromType<QIcon>()) ? converted.value<QIcon>() : QIcon();
}

void RibbonGalleryItem::setIcon(const QIcon &icon) { setData(Qt::DecorationRole, icon); }
QString RibbonGalleryItem::toolTip() const { return data(Qt::ToolTipRole).toString(); }
void RibbonGalleryItem::setToolTip(const QString &toolTip) { setData(Qt::ToolTipRole, toolTip); }
QString RibbonGalleryItem::statusTip() const { return data(Qt::StatusTipRole).toString(); }
void RibbonGalleryItem::setStatusTip(const QString &statusTip) { setData(Qt::StatusTipRole, statusTip); }

int RibbonGalleryItem::getIndex() const { return vln_d_ptr->index; }
bool RibbonGalleryItem::isSeparator() const { return vln_d_ptr->separator; }
void RibbonGalleryItem::setSeparator(bool separator) { vln_d_ptr->separator = separator; }
bool RibbonGalleryItem::isEnabled() const { return vln_d_ptr->enabled; }

// An item outside a group just records the flag. Inside one, a real change lays out every attached
// gallery again, and the early return spares that work when nothing changes.
void RibbonGalleryItem::setEnabled(bool enabled)
{
    if (vln_d_ptr->enabled == enabled)
        return;
    vln_d_ptr->enabled = enabled;
    if (vln_d_ptr->group)
        vln_d_ptr->group->vln_d_ptr->updateGalleries();
}

bool RibbonGalleryItem::isVisible() const { return vln_d_ptr->visible; }

void RibbonGalleryItem::setVisible(bool visible)
{
    if (vln_d_ptr->visible == visible)
        return;
    vln_d_ptr->visible = visible;
    if (vln_d_ptr->group)
        vln_d_ptr->group->vln_d_ptr->updateGalleries();
}

// Translates the flags into style state and splits the cell into an icon part and a label strip
// below it. With a rect 60 high and a label height of 14, option.rect keeps the top 46 pixels. A
// separator keeps the whole rect and gets no label strip.
void RibbonGalleryItem::initItemStyleOption(RibbonGalleryItemStyleOption &option, RibbonGallery *gallery,
                                            const QRect &rect, bool enabled, bool selected, bool pressed,
                                            bool checked)
{
    option.initFrom(gallery);
    QStyle::State state = QStyle::State_None;
    if (enabled)
        state |= QStyle::State_Enabled;
    if (selected)
        state |= QStyle::State_MouseOver;
    if (pressed)
        state |= QStyle::State_Sunken;
    state |= checked ? QStyle::State_On : QStyle::State_Off;
    // Replaces the state that initFrom() took from the gallery widget, so that the widget's own
    // hover or focus does not show on each cell.
    option.state = state;
    option.icon = icon();
    option.separator = isSeparator();
    if (option.separator) {
        option.textHeight = 0;
        option.rect = rect;
        option.margins = QMargins();
    } else {
        option.textHeight = RibbonGalleryPrivate::get(gallery)->labelHeight();
        option.rect = rect.adjusted(0, 0, 0, -option.textHeight);
        option.margins = gallery->itemMargins();
    }
    option.caption = caption();
    // The fallback text exists only in the option; caption() still returns an empty string. The
    // number is the zero-based index in the group.
    if (!option.separator && option.caption.isEmpty())
        option.caption = RibbonBar::tr_compatible("Item %1").arg(getIndex());
}

void RibbonGalleryItem::draw(QPainter *painter, RibbonGallery *gallery, QRect rect, bool enabled, bool selected,
                             bool pressed, bool checked)
{
    RibbonGalleryItemStyleOption option;
    initItemStyleOption(option, gallery, rect, enabled, selected, pressed, checked);
    QStyle *style = gallery->style();
    style->drawControl(static_cast<QStyle::ControlElement>(CommonStyle::CE_RibbonGalleryItem), &option, painter,
                       gallery);
    if (option.textHeight > 0 && !option.separator) {
        // QRect::bottom() is the last row inside the rect, hence the + 1. For a cell at y 0 with
        // height 60 and a label of 14, the icon part ends at row 45 and the text covers rows 46 to
        // 59.
        const QRect textRect(option.rect.left(), option.rect.bottom() + 1, option.rect.width(), option.textHeight);
        style->drawItemText(painter, textRect, Qt::AlignCenter, gallery->palette(), enabled, option.caption,
                            QPalette::WindowText);
    }
}

// Rewrites the cached indexes from the given position to the end; earlier items have not moved.
// After removing index 2 of five items, the former 3 and 4 become 2 and 3. It must follow each
// insertion or removal, because getIndex() returns the cached number.
void RibbonGalleryGroupPrivate::renumber(int from)
{
    for (int i = qMax(0, from); i < items.size(); ++i)
        items.at(i)->vln_d_ptr->index = i;
}

// Brings each attached gallery in line with the current list. Callers must have finished changing
// the list and its indexes, since the layout runs right here. State is reset before the layout,
// and the repaint comes last.
void RibbonGalleryGroupPrivate::updateGalleries()
{
    for (RibbonGallery *gallery : qAsConst(galleries)) {
        RibbonGalleryPrivate *gd = RibbonGalleryPrivate::get(gallery);
        gd->resetState();
        gd->layoutItems();
        gd->layoutScrollButtons();
        gd->updateScrollButtons();
        gd->repaint();
    }
}

RibbonGalleryGroup::RibbonGalleryGroup(QObject *parent)
    : QObject(parent)
    , vln_d_ptr(new RibbonGalleryGroupPrivate(this))
{
    setObjectName(QStringLiteral("RibbonGalleryGroup"));
}

// Items go first and the list is emptied, so the refresh finds an empty group and no dangling
// pointers. The private object is deleted last because the galleries may still ask this group for
// data while they detach.
RibbonGalleryGroup::~RibbonGalleryGroup()
{
    qDeleteAll(vln_d_ptr->items);
    vln_d_ptr->items.clear();
    vln_d_ptr->updateGalleries();
    // Iterates over a copy, so the loop stays valid if detaching a gallery changes the group's own
    // list.
    const QList<RibbonGallery *> galleries = vln_d_ptr->galleries;
    for (RibbonGallery *gallery : galleries)
        gallery->setGalleryGroup(nullptr);
    delete vln_d_ptr;
}

int RibbonGalleryGroup::itemCount() const { return vln_d_ptr->items.size(); }

RibbonGalleryItem *RibbonGalleryGroup::item(int index) const
{
    return index >= 0 && index < vln_d_ptr->items.size() ? vln_d_ptr->items.at(index) : nullptr;
}

QSize RibbonGalleryGroup::size() const { return vln_d_ptr->size; }
// Only stores the size; attached galleries are not laid out again.
void RibbonGalleryGroup::setSize(const QSize &size) { vln_d_ptr->size = size; }

// The content is set before the item joins the group, so the refresh triggered by appendItem()
// already sees it. A non-empty caption also serves as the tool tip. The group owns the returned
// item.
RibbonGalleryItem *RibbonGalleryGroup::addItem(const QString &caption, const QIcon &icon)
{
    RibbonGalleryItem *item = new RibbonGalleryItem;
    item->setIcon(icon);
    if (!caption.isEmpty()) {
        item->setCaption(caption);
        item->setToolTip(caption);
    }
    appendItem(item);
    return item;
}

RibbonGalleryItem *RibbonGalleryGroup::addItem(const QString &caption, const QPixmap &pixmap,
                                               const QColor &transparentColor)
{
    if (pixmap.isNull())
        return addItem(caption, QIcon());
    QImage image = pixmap.toImage();
    if (transparentColor.isValid()) {
        // This format guarantees one 32-bit QRgb per pixel, which the scan line cast below depends
        // on, and it has an alpha channel to clear.
        image = image.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = transparentColor.rgb() & RGB_MASK;
        for (int y = 0; y < image.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Alpha is masked out on both sides, so with the key 0xFF00FF a half-transparent
                // pixel 0x80FF00FF matches too. Writing 0 makes it fully transparent.
                if ((line[x] & RGB_MASK) == key)
                    line[x] = 0;
            }
        }
    }
    return addItem(caption, QIcon(QPixmap::fromImage(image)));
}

// Cuts one image from a horizontal strip of equal cells: index 3 with a 16 by 16 size copies the
// area starting at x 48, y 0. If the copy is null, nothing is added and nullptr is returned.
RibbonGalleryItem *RibbonGalleryGroup::addItemFromMap(const QString &caption, int mapIndex, const QPixmap &map,
                                                      const QSize &size, const QColor &transparentColor)
{
    const QPixmap copy = map.copy(QRect(mapIndex * size.width(), 0, size.width(), size.height()));
    if (copy.isNull())
        return nullptr;
    return addItem(caption, copy, transparentColor);
}

RibbonGalleryItem *RibbonGalleryGroup::addSeparator(const QString &caption)
{
    RibbonGalleryItem *item = new RibbonGalleryItem;
    item->setCaption(caption);
    item->setSeparator(true);
    appendItem(item);
    return item;
}

// Takes ownership of the item. An index below zero or past the end appends, and a null item is
// ignored. The group pointer and indexes are set before the refresh, because the galleries may
// read them during layout.
void RibbonGalleryGroup::insertItem(int index, RibbonGalleryItem *item)
{
    if (!item)
        return;
    QList<RibbonGalleryItem *> &items = vln_d_ptr->items;
    if (index < 0 || index > items.size())
        index = items.size();
    items.insert(index, item);
    item->vln_d_ptr->group = this;
    vln_d_ptr->renumber(index);
    vln_d_ptr->updateGalleries();
}

void RibbonGalleryGroup::appendItem(RibbonGalleryItem *item) { insertItem(itemCount(), item); }

// Destroys the item, so pointers to it held elsewhere become invalid. It leaves the list before it
// is deleted, and the galleries are refreshed only after that. An index out of range does nothing.
void RibbonGalleryGroup::remove(int index)
{
    RibbonGalleryItem *item = this->item(index);
    if (!item)
        return;
    vln_d_ptr->items.removeAt(index);
    // The counter goes up when remove(), takeItem() or clear() runs; insertions leave it alone.
    ++vln_d_ptr->generation;
    delete item;
    vln_d_ptr->renumber(index);
    vln_d_ptr->updateGalleries();
}

// Removes the item without deleting it and hands ownership to the caller, or returns nullptr for
// an index out of range.
RibbonGalleryItem *RibbonGalleryGroup::takeItem(int index)
{
    if (index < 0 || index >= itemCount())
        return nullptr;
    RibbonGalleryItem *item = vln_d_ptr->items.takeAt(index);
    ++vln_d_ptr->generation;
    vln_d_ptr->renumber(index);
    vln_d_ptr->updateGalleries();
    if (item) {
        // The caller owns it now; it no longer answers for this group.
        item->vln_d_ptr->group = nullptr;
        // Marks the item as having no position; insertItem() assigns a real index if it is added
        // again.
        item->vln_d_ptr->index = -1;
    }
    return item;
}

void RibbonGalleryGroup::clear()
{
    ++vln_d_ptr->generation;
    qDeleteAll(vln_d_ptr->items);
    vln_d_ptr->items.clear();
    vln_d_ptr->updateGalleries();
}

VORLIN_END_NAMESPACE
