#include "GalleryItems.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>

namespace {

const QColor hotOuter(0xF2, 0x94, 0x36);
const QColor checkedOuter(0xEF, 0x48, 0x10);
const QColor highlightInner(0xFF, 0xE2, 0x94);
const QColor swatchEdge(0xC5, 0xC5, 0xC5);
const QColor cellEdge(0x00, 0x00, 0x00);
const QColor cellFill(0xFF, 0xFF, 0xFF);

// An outline through draw3dRect with both corners given, as the drawings name them.
void outline(QPainter *painter, const QColor &color, int left, int top, int right, int bottom)
{
    draw3dRect(painter, color, color, left, top, right - left, bottom - top);
}

// Hovered table size as rows and columns; both 0 without a hovered cell.
QSize hoveredTable(const RibbonGallery *gallery)
{
    if (!gallery->isItemSelected() || gallery->selectedItem() < 1)
        return QSize(0, 0);
    const int cols = tableColumns(gallery);
    const int s = gallery->selectedItem();
    return QSize((s - 1) % cols + 1, (s - 1) / cols + 1);
}

} // namespace

int tableColumns(const RibbonGallery *gallery)
{
    // A gallery without a column count reports -1 or 0; one column keeps the arithmetic defined.
    return qMax(1, gallery ? gallery->columnCount() : 1);
}

void draw3dRect(QPainter *painter, const QColor &topLeft, const QColor &bottomRight, int x, int y, int w, int h)
{
    const QPen pen = painter->pen();
    painter->setPen(topLeft);
    painter->drawLine(x, y, x + w, y);
    painter->drawLine(x, y, x, y + h);
    painter->setPen(bottomRight);
    painter->drawLine(x, y + h, x + w, y + h);
    painter->drawLine(x + w, y, x + w, y + h);
    painter->setPen(topLeft);
    painter->drawPoint(x + w, y);
    painter->drawPoint(x, y + h);
    painter->setPen(pen);
}

GalleryItemFontColor::GalleryItemFontColor(const QColor &color, const QString &caption, bool topEdge, bool bottomEdge)
    : m_color(color), m_topEdge(topEdge), m_bottomEdge(bottomEdge)
{
    setCaption(caption);
    setToolTip(caption);
}

void GalleryItemFontColor::draw(QPainter *painter, RibbonGallery *, QRect rect, bool, bool selected, bool, bool checked)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QRect r = rect.adjusted(2, 0, -2, 0);
    if (m_topEdge)
        r.setTop(r.top() + 2);
    if (m_bottomEdge)
        r.setBottom(r.bottom() - 2);
    painter->fillRect(r, m_color);
    if (selected || checked) {
        outline(painter, selected ? hotOuter : checkedOuter, r.left(), r.top(), r.right(), r.bottom());
        outline(painter, highlightInner, r.left() + 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    } else {
        if (m_topEdge)
            painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), swatchEdge);
        painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), swatchEdge);
        painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), swatchEdge);
        if (m_bottomEdge)
            painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), swatchEdge);
    }
    painter->restore();
}

void GalleryItemTable::draw(QPainter *painter, RibbonGallery *gallery, QRect rect, bool, bool, bool, bool)
{
    const int cols = tableColumns(gallery);
    const QSize table = hoveredTable(gallery);
    const int own = qMax(0, getIndex() - 1); // index 0 of the group is the caption row
    const int row = own / cols;
    const int column = own % cols;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    if (row < table.height() && column < table.width()) {
        outline(painter, checkedOuter, rect.left() + 1, rect.top() + 1, rect.right(), rect.bottom());
        outline(painter, highlightInner, rect.left() + 2, rect.top() + 2, rect.right() - 1, rect.bottom() - 1);
    } else {
        outline(painter, cellEdge, rect.left() + 2, rect.top() + 2, rect.right() - 1, rect.bottom() - 1);
    }
    painter->fillRect(
            QRect(QPoint(rect.left() + 3, rect.top() + 3), QPoint(rect.right() - 3, rect.bottom() - 3)), cellFill);
    painter->restore();
}

GalleryItemTableLabel::GalleryItemTableLabel()
{
    setSeparator(true);
}

void GalleryItemTableLabel::draw(
        QPainter *painter, RibbonGallery *gallery, QRect rect, bool enabled, bool selected, bool pressed, bool checked)
{
    const QSize table = hoveredTable(gallery);
    if (table.isEmpty())
        setCaption(QObject::tr("Insert Table"));
    else
        setCaption(QObject::tr("%1 x %2 Table").arg(table.height()).arg(table.width()));
    RibbonGalleryItem::draw(painter, gallery, rect, enabled, selected, pressed, checked);
}

GalleryItemUndo::GalleryItemUndo(const QString &caption)
{
    setCaption(caption);
}

void GalleryItemUndo::draw(
        QPainter *painter, RibbonGallery *gallery, QRect rect, bool enabled, bool, bool pressed, bool checked)
{
    RibbonGalleryItem::draw(painter, gallery, rect, enabled, gallery->selectedItem() >= getIndex(), pressed, checked);
    // The styles draw a picture item's caption only below it, as a label; an entry has no picture.
    gallery->style()->drawItemText(painter, rect.adjusted(6, 0, -6, 0),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, gallery->palette(), enabled, caption(),
            QPalette::WindowText);
}

WidgetGalleryUndo::WidgetGalleryUndo(QWidget *parent) : RibbonGallery(parent) { }

QLabel *WidgetGalleryUndo::findLabel() const
{
    if (!parentWidget())
        return nullptr;
    for (QObject *child : parentWidget()->children()) {
        if (QLabel *label = qobject_cast<QLabel *>(child))
            return label;
    }
    return nullptr;
}

void WidgetGalleryUndo::selectedItemChanged()
{
    QLabel *label = findLabel();
    if (!label)
        return;
    if (isItemSelected())
        label->setText(QObject::tr("Undo %1 Actions").arg(selectedItem() + 1));
    else
        label->setText(QObject::tr("Cancel"));
}

QSize WidgetGalleryUndo::sizeHint() const
{
    const QSize base = baseSize();
    return base.isEmpty() ? RibbonGallery::sizeHint() : base;
}
