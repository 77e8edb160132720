/*
 * Draws the gallery entries for colour swatches, a table-size grid with its caption, and an undo
 * list, and keeps a label in step with the undo selection. The items hold no hover state of their
 * own: each draw asks the gallery which item is selected and works out from that index whether
 * this entry lights up. The grid and its caption share one calculation of the hovered size, so
 * they agree. Undo entries also sample the style's own fill to pick a readable text colour.
 */
#include "GalleryItems.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>

#include <cmath>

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
    // Index 0 is the caption row, so hovering it counts as no table.
    if (!gallery->isItemSelected() || gallery->selectedItem() < 1)
        return QSize(0, 0);
    const int cols = tableColumns(gallery);
    const int s = gallery->selectedItem();
    // Width holds columns and height holds rows. With 10 columns, item 13 gives (12 % 10 + 1, 12 /
    // 10 + 1), which is 3 columns by 2 rows.
    return QSize((s - 1) % cols + 1, (s - 1) / cols + 1);
}

// Relative luminance as the accessibility guidelines define it.
double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    // The order of the two colours doesn't matter. The result runs from 1 for equal luminance to
    // 21 for black on white, and the 0.05 keeps the divisor above zero for black.
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

} // namespace

QColor readableTextOn(const QColor &fill, const QPalette &palette)
{
    // The palette's own text colours first, in the order a highlighted row would take them.
    QColor best = palette.color(QPalette::WindowText);
    // The first role that reaches 4.5 wins, even if a later one contrasts more. If none does, the
    // strongest is returned; the comparison is strict, so a tie keeps the earlier role.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::HighlightedText, QPalette::Text,
                 QPalette::ButtonText, QPalette::BrightText}) {
        const QColor candidate = palette.color(role);
        if (contrast(candidate, fill) >= 4.5)
            return candidate;
        if (contrast(candidate, fill) > contrast(best, fill))
            best = candidate;
    }
    return best;
}

int tableColumns(const RibbonGallery *gallery)
{
    // A gallery without a column count reports -1 or 0; one column keeps the arithmetic defined.
    return qMax(1, gallery ? gallery->columnCount() : 1);
}

void draw3dRect(QPainter *painter, const QColor &topLeft, const QColor &bottomRight, int x, int y, int w, int h)
{
    // Only the pen is put back at the end; the other painter settings are neither changed nor
    // saved. The lines include x + w and y + h, so the frame covers w + 1 by h + 1 pixels with a
    // one-pixel pen.
    const QPen pen = painter->pen();
    painter->setPen(topLeft);
    painter->drawLine(x, y, x + w, y);
    painter->drawLine(x, y, x, y + h);
    painter->setPen(bottomRight);
    painter->drawLine(x, y + h, x + w, y + h);
    painter->drawLine(x + w, y, x + w, y + h);
    // The bottom and right lines have just painted over these two shared corners, so they are set
    // back to the top-left colour.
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
    // Without an edge flag the fill runs to the full height on that side and gets no grey line
    // there, so stacked swatches can join into one strip.
    if (m_topEdge)
        r.setTop(r.top() + 2);
    if (m_bottomEdge)
        r.setBottom(r.bottom() - 2);
    painter->fillRect(r, m_color);
    // Hover takes precedence over checked for the outer frame; the inner frame is the same for
    // both.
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
    // Lights the whole block from the top-left cell to the hovered one. With 10 columns and item
    // 13 hovered, item 12 is row 1, column 1 and lights up, while item 14 is column 3 and stays
    // plain. A 0 by 0 table lights nothing.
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
    // The caption is recomputed on each draw and must be set before the base class draws. Rows
    // come first: 3 columns by 2 rows reads "2 x 3 Table".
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
    // Ignores the selected flag passed in, because undoing an entry includes those before it: with
    // item 2 hovered, entries 0, 1 and 2 light up. The gallery must not be null here.
    const bool highlighted = gallery->selectedItem() >= getIndex();
    RibbonGalleryItem::draw(painter, gallery, rect, enabled, highlighted, pressed, checked);
    // The styles draw a picture item's caption only below it, as a label; an entry has no picture, so
    // its caption goes on the entry, in the text colour that reads best on what the style filled it with.
    QPalette palette = gallery->palette();
    if (highlighted || checked || pressed) {
        const QColor fill = filledColor(gallery, rect.size(), enabled, highlighted, pressed, checked);
        // Changes a local copy of the palette only. An invalid fill leaves the normal text colour
        // in place.
        if (fill.isValid())
            palette.setColor(QPalette::WindowText, readableTextOn(fill, palette));
    }
    gallery->style()->drawItemText(painter, rect.adjusted(6, 0, -6, 0),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, palette, enabled, caption(), QPalette::WindowText);
}

QColor GalleryItemUndo::filledColor(
        RibbonGallery *gallery, const QSize &size, bool enabled, bool selected, bool pressed, bool checked)
{
    // One scratch picture for every entry: the look of the state is drawn into it and read back.
    static QImage scratch;
    if (size.isEmpty())
        return QColor();
    // The picture is reallocated only when the size changes, so it must be cleared each time or
    // the previous entry's look would show through.
    if (scratch.size() != size)
        scratch = QImage(size, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixel is read. The call names the base class
        // because this class's own draw would come back here.
        QPainter p(&scratch);
        RibbonGalleryItem::draw(&p, gallery, QRect(QPoint(0, 0), size), enabled, selected, pressed, checked);
    }
    const QColor fill = QColor::fromRgba(scratch.pixel(size.width() / 2, size.height() / 2));
    // The centre pixel stands for the whole fill. Anything short of full opacity means the
    // background shows through, so no single colour can be given and the result is invalid.
    return fill.alpha() == 255 ? fill : QColor();
}

WidgetGalleryUndo::WidgetGalleryUndo(QWidget *parent) : RibbonGallery(parent) { }

QLabel *WidgetGalleryUndo::findLabel() const
{
    if (!parentWidget())
        return nullptr;
    // Takes the first QLabel among the parent's direct children, so another label placed ahead of
    // it would receive the text instead.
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
    // Item indexes start at 0, so hovering item 2 covers three actions and shows "Undo 3 Actions".
    if (isItemSelected())
        label->setText(QObject::tr("Undo %1 Actions").arg(selectedItem() + 1));
    else
        label->setText(QObject::tr("Cancel"));
}

QSize WidgetGalleryUndo::sizeHint() const
{
    const QSize base = baseSize();
    // A base size with either side at zero or below counts as empty and falls back to the
    // gallery's own hint.
    return base.isEmpty() ? RibbonGallery::sizeHint() : base;
}
