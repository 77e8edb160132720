/*
 * Paints a group row with its level shade, caption and focus frame, paints the button that expands
 * it, and turns mouse input into focus changes, click signals and expanding. Row and button share
 * one layout item, which supplies the group's state, while colours and fonts come from the view's
 * options. The button depends on its row when painting: it runs the row's paintEvent into an image
 * to learn what lies beneath its mark, and recolours a mark that is too faint. The table variant
 * shifts the painter by the scroll offset and then uses the common painting.
 */
#include "primitives/GridContrast_p.h"
#include "primitives/GridGroupRowPrimitive.h"

#include <QtCore/QHash>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QWidget>

#include <VorlinBase/DPIHelper.h>

#include "editors/GridEditorRepository.h"
#include "graphics/GraphicControl.h"
#include "primitives/GridRowsPrimitiveAbstract.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "primitives/GridSummaryCellPrimitive.h"
#include "views/GridColumn.h"
#include "views/GridEventArgs.h"
#include "views/GridRowLayoutItem.h"
#include "views/GridThemeManager.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

namespace {

// A mark drawn before with the same pixels: every group row of a page draws one of a few marks, and a
// printer keeps one copy of an image it is given again, where each new image is another copy in the file.
QImage vln_keptMark(const QImage &mark)
{
    // One store per thread, so no lock is needed. The image handed back shares its data and
    // cacheKey() with the kept one, which a fresh image with equal pixels does not.
    thread_local QHash<size_t, QImage> kept;
    const size_t key = qHashMulti(qHashBits(mark.constBits(), size_t(mark.sizeInBytes())), mark.width(),
            mark.height(), mark.devicePixelRatio());
    const auto found = kept.constFind(key);
    // Hashes can collide, so the pixels are compared as well; QImage's operator== leaves out the
    // device pixel ratio, which is why that is tested apart.
    if (found != kept.constEnd() && found->size() == mark.size() && found->devicePixelRatio() == mark.devicePixelRatio()
            && found->format() == mark.format() && *found == mark)
        return *found;
    // Bounds the store: the 65th different mark empties it and starts again with one entry.
    if (kept.size() >= 64)
        kept.clear();
    kept.insert(key, mark);
    return mark;
}

} // namespace

GridGroupRowPrimitive::GridGroupRowPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item)
    : GridRowPrimitiveAbstract(parent, item)
{
    setId(16);
    // The button works on the same item as the row, and the row's destructor deletes it.
    m_branch = new GridTableGroupBranchButton(this, item);
}

GridGroupRowPrimitive::~GridGroupRowPrimitive()
{
    delete m_branch;
}

// Empty when the row is invalid or its view or column is not found. Otherwise a column "City" with
// the value "Oslo" gives " City: Oslo", with a leading space.
QString GridGroupRowPrimitive::caption() const
{
    const GridRow &row = item() ? item()->gridRow() : GridRow::empty();
    GridViewBase *v = view();
    if (!row.isValid() || !v)
        return QString();
    GridColumn *column = v->columnByModelColumn(row.groupColumn());
    if (!column)
        return QString();
    // The value in the column's own text form, as its cells show it: a plain conversion leaves
    // dates outside years 0..9999 blank.
    const QVariant value = row.groupValue();
    GridEditorRepository *repository = column->editorRepository();
    // Both texts go in by one arg() call, so a caption that itself contains %2 is not filled in.
    return QStringLiteral(" %1: %2").arg(
            column->caption(), repository ? repository->valueToText(value) : value.toString());
}

// Paints from back to front: base row, band, caption, focus frame. The branch button calls this
// method to sample its background, so nothing here may paint the button, or the two would call
// each other without end.
void GridGroupRowPrimitive::paintEvent(QPainter &painter)
{
    GridRowPrimitiveAbstract::paintEvent(painter);
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    GridViewOptions *o = layout ? layout->options() : nullptr;
    GridRowLayoutItem *it = item();
    if (!o || !it)
        return;
    QStyleOptionViewItem option;
    it->initCellStyleOption(option, nullptr, -1, isMouseOverRecursive(), true, dataRect(false),
                            Qt::AlignLeft | Qt::AlignVCenter);
    const int depth = qMax(0, it->gridRow().depth());
    const QPalette group = o->groupPalette(depth);
    // Styles fill a row flagged Alternate with AlternateBase, so this puts the level's shade into
    // the band, for each colour group.
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        option.palette.setBrush(QPalette::ColorGroup(g), QPalette::AlternateBase, group.brush(QPalette::Dark));
    option.features |= QStyleOptionViewItem::Alternate;
    const bool selected = option.state & QStyle::State_Selected;
    QBrush text = selected ? group.brush(QPalette::HighlightedText) : QBrush(group.color(QPalette::BrightText));
    // The level shade darkens with depth: the caption keeps a colour that reads on it.
    const QColor shadeBack = group.color(QPalette::Dark);
    // A selected row does not stand on the level shade, so its text colour stays as the palette
    // gives it.
    if (!selected && vln_gridContrast(text.color(), shadeBack) < 4.5)
        text = QBrush(vln_gridBlackOrWhite(shadeBack));
    drawRowBackground(&painter, option);

    // Summary cells in the caption's place paint the caption when the layout gave it to one of them;
    // a card's summaries stand in a column of their own, so there the row names its group beside them.
    const bool inRow = int(o->groupSummaryPlace()) == 1;
    bool cellPaintsCaption = false;
    QRect cells;
    if (inRow) {
        if (GridSummaryLayoutEngine *engine = it->summaryLayoutEngine()) {
            for (const GridSummaryCellPrimitive *cell : engine->cells()) {
                if (!cell || !cell->visibility())
                    continue;
                cellPaintsCaption = cellPaintsCaption || cell->isGroupCaption();
                // Grows to the bounding rectangle of the visible cells and stays empty when there
                // are none.
                cells |= cell->rect();
            }
        }
    }
    const double zoom = o->zoomFactor() > 0 ? o->zoomFactor() : 1.0;
    const bool horizontal = layout->orientation() == 1;
    QWidget *grid = vln_gridWidget(view());
    const int margin = vln_roundHalfAway(zoom * vln_getPixelMetric(QStyle::PM_HeaderMargin, grid));
    QRect textRect = option.rect.adjusted(margin, margin, -margin, -margin);
    if (m_branch) {
        // right() is the last pixel inside, so the text starts one pixel clear of the button: a
        // button spanning 4 to 19 puts it at 21.
        if (horizontal)
            textRect.setLeft(m_branch->rect().right() + 1 + 1);
        else
            textRect.setTop(m_branch->rect().bottom() + 1 + 1);
    }
    // Beside summary cells the caption ends before the cells it runs into.
    if (!cells.isEmpty()) {
        // The caption gives way just where it shares lines with the cells. Cells starting at 200
        // with a margin of 4 end it at 195, which leaves 196 to 199 clear. In the vertical layout
        // the caption reads upwards, so its far end is the top, and that is moved instead.
        if (horizontal && cells.top() <= textRect.bottom() && cells.bottom() >= textRect.top())
            textRect.setRight(qMin(textRect.right(), cells.left() - 1 - margin));
        else if (!horizontal && cells.left() <= textRect.right() && cells.right() >= textRect.left())
            textRect.setTop(qMax(textRect.top(), cells.bottom() + 1 + margin));
    }
    // With summaries in the row the cells may leave no room at all; the caption is then dropped.
    if (!cellPaintsCaption && (!inRow || !textRect.isEmpty())) {
        QFont font = o->groupRowFont(depth);
        if (int(o->groupSummaryPlace()) == 2)
            font = vln_scaledFont(font, 0.75);
        painter.save();
        painter.setFont(vln_scaledFont(font, zoom));
        painter.setPen(text.color());
        const bool style1 = it->isRowStyle1();
        if (horizontal) {
            const QString elided = painter.fontMetrics().elidedText(caption(), Qt::ElideRight, textRect.width());
            vln_drawText(&painter, elided, textRect, Qt::AlignLeft | (style1 ? Qt::AlignBottom : Qt::AlignTop));
        } else {
            painter.rotate(-90);
            // After the turn by -90 degrees, x runs up the page: pixel row y becomes -y - 1, and
            // the old x becomes y. Rows 20 to 99 turn into -100 to -21, still 80 long, and the
            // text reads from bottom to top.
            const QRect r(QPoint(-textRect.bottom() - 1, textRect.left()), QPoint(-textRect.top() - 1, textRect.right()));
            const QString elided = painter.fontMetrics().elidedText(caption(), Qt::ElideRight, r.width());
            vln_drawText(&painter, elided, r, Qt::AlignTop | (style1 ? Qt::AlignRight : Qt::AlignLeft));
        }
        painter.restore();
    }
    GraphicControl *c = control();
    if (o->focusFrameEnabled() && it->isFocused() && c && c->hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(c);
        // Some styles leave the frame out unless State_KeyboardFocusChange is set.
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.rect = option.rect;
        focus.backgroundColor = text.color();
        c->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, c);
    }
}

// Lets the focus follow the pointer where the options ask for it. A row that has the focus is left
// alone, and the focus does not move while a new row is being edited.
void GridGroupRowPrimitive::mouseMoveEvent(const QPoint &, QMouseEvent *)
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    GridViewOptions *o = layout ? layout->options() : nullptr;
    if (!o || !item() || !o->isFocusFollowsMouse())
        return;
    if (item()->isFocused() || layout->isNewRowEditing())
        return;
    layout->setFocusedRowIndex(item()->rowIndex(), Qt::NoModifier, 0x2000);
}

// A release away from the row counts as no click. The double click is tested first, so the release
// that ends one emits rowDblClicked and not rowClicked.
void GridGroupRowPrimitive::mouseReleaseEvent(const QPoint &, QMouseEvent *)
{
    GridViewBase *v = view();
    if (!v || !item() || !isMouseOverRecursive())
        return;
    // Lives on the stack: a slot may use the pointer during the signal but must not keep it, and a
    // queued connection would receive it too late.
    RowClickEventArgs args(item()->gridRow());
    if (isDoubleClicked())
        Q_EMIT v->rowDblClicked(&args);
    else if (isPressed())
        Q_EMIT v->rowClicked(&args);
}

// Toggles the group on a left double click, unless the control is in drag state 2; without a
// control that test is passed over.
void GridGroupRowPrimitive::mouseDoubleClickEvent(const QPoint &, QMouseEvent *event)
{
    GraphicControl *c = control();
    if (event && event->button() == Qt::LeftButton && item() && (!c || c->dragDropState() != 2))
        item()->toggleGroupExpanded();
}

// The rows primitive builds the drag object, so the point goes through site coordinates into its
// own.
GridDragDropObject *GridGroupRowPrimitive::createDragDropObject(const QPoint &pos)
{
    GridRowsPrimitiveAbstract *rows = GridRowsPrimitiveAbstract::of(view());
    if (!rows)
        return nullptr;
    return rows->createDragDropObject(rows->mapFromSite(mapToSite(pos)));
}

// Shifts the common painting while fixedStartWidth is 0: a scrollX of 30 moves it 30 to the left.
// scrollX and scrollY answer for different orientations, so at most one of them is non-zero.
void GridTableGroupRowPrimitive::paintEvent(QPainter &painter)
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    if (layout && layout->fixedStartWidth() == 0)
        painter.translate(-scrollX(), -scrollY());
    GridGroupRowPrimitive::paintEvent(painter);
}

int GridTableGroupRowPrimitive::scrollX() const
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    return layout && layout->orientation() == 1 ? layout->scrollX() : 0;
}

int GridTableGroupRowPrimitive::scrollY() const
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    return layout && layout->orientation() == 2 ? layout->scrollY() : 0;
}

GridTableGroupBranchButton::GridTableGroupBranchButton(GraphicPrimitive *parent, GridRowLayoutItem *item)
    : GraphicPrimitive(parent), m_item(item)
{
    setId(16);
}

// Row style 1 gets an icon. Otherwise the style's branch indicator is painted into an image,
// measured against the row's own painting beneath it, recoloured if it is too faint, and then
// drawn. Without view options there is no group palette to judge by, and the indicator is drawn as
// it comes.
void GridTableGroupBranchButton::paintEvent(QPainter &painter)
{
    if (!m_item || !m_item->gridRow().isValid())
        return;
    const QRect l(0, 0, width(), height());
    const bool expanded = m_item->gridRow().isGroupExpanded();
    GridViewBase *v = m_item->view();
    QWidget *grid = vln_gridWidget(v);
    if (m_item->isRowStyle1()) {
        const QIcon icon = vln_gridIcon(expanded ? 28 : 27, l.size() - QSize(2, 2), v ? v->grid() : nullptr);
        // A 16 x 16 button gets a 14 x 14 icon, centred with one pixel free all round.
        icon.paint(&painter, QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, l.size() - QSize(2, 2), l),
                   Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        return;
    }
    QWidget *styleWidget = grid ? grid : static_cast<QWidget *>(control());
    if (!styleWidget)
        return;
    QStyleOptionViewItem option;
    option.initFrom(control());
    // initFrom takes rect and state from the whole control, so both are replaced. State_Children
    // makes styles draw the expand mark, and State_Open its expanded form.
    option.rect = l;
    option.state = QStyle::State_Item | QStyle::State_Children | QStyle::State_Enabled;
    if (expanded)
        option.state |= QStyle::State_Open;
    if (isMouseOver())
        option.state |= QStyle::State_MouseOver;
    vln_setNoAnimation(grid, true);
    GridRowsViewLayout *layout = GridRowsViewLayout::of(v);
    GridViewOptions *o = layout ? layout->options() : nullptr;
    if (!o) {
        styleWidget->style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, &painter, styleWidget);
        return;
    }
    // Styles draw their branch mark for a view's base; on the group's shaded band or its selection
    // it may all but vanish. Short of 3.5:1 (a margin over 3:1 for its soft edges) the mark takes
    // the caption's colour, or black or white where that does not read either.
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Sized in device pixels so that the mark stays sharp: 16 x 16 at a ratio of 1.5 becomes 24 x
    // 24. On the transparent ground, alpha is left by the mark's own pixels alone.
    QImage mark(l.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    mark.setDevicePixelRatio(dpr);
    mark.fill(Qt::transparent);
    {
        QPainter markPainter(&mark);
        styleWidget->style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, &markPainter, styleWidget);
    }
    // What lies under the button is what its row paints there: band, selection, focus frame.
    QImage under(mark.size(), QImage::Format_ARGB32_Premultiplied);
    under.setDevicePixelRatio(dpr);
    const QPalette group = o->groupPalette(qMax(0, m_item->gridRow().depth()));
    // The level shade serves as the ground when there is no parent row to paint.
    under.fill(group.color(QPalette::Dark));
    GraphicPrimitive *row = parentGP();
    if (row) {
        QPainter underPainter(&under);
        // Moves the row so that the button's corner falls on (0, 0): a row at (0, 40) and a button
        // at (20, 44) give (-20, -4).
        underPainter.translate(row->mapToSite(QPoint(0, 0)) - mapToSite(QPoint(0, 0)));
        row->paintEvent(underPainter);
    }
    QStyleOptionViewItem rowOption;
    // Filled to learn the selected state, which picks the same palette role as the row's caption.
    m_item->initCellStyleOption(rowOption, nullptr, -1, false, true, l, Qt::AlignLeft | Qt::AlignVCenter);
    const bool selected = rowOption.state & QStyle::State_Selected;
    const QColor back = under.pixelColor(under.width() / 2, under.height() / 2);
    const double strongest = vln_gridStrongestContrastOver(mark, under);
    if (strongest < 3.5) {
        const QColor ink
                = vln_gridReadableOn(group.color(selected ? QPalette::HighlightedText : QPalette::BrightText), back);
        for (int y = 0; y < mark.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(mark.scanLine(y));
            for (int x = 0; x < mark.width(); ++x) {
                // Alpha is kept, so soft edges survive. The format is premultiplied, so white at
                // alpha 128 is stored as 128 in each channel.
                const int a = qAlpha(line[x]);
                line[x] = a ? qPremultiply(qRgba(ink.red(), ink.green(), ink.blue(), a)) : 0;
            }
        }
    }
    painter.drawImage(QPointF(0, 0), vln_keptMark(mark));
}

// Toggles on the press, without waiting for the release.
void GridTableGroupBranchButton::mousePressEvent(const QPoint &, QMouseEvent *event)
{
    if (m_item && checkClickEvent(event, false, Qt::LeftButton))
        m_item->toggleGroupExpanded();
}

// Repaints the whole item and not just the button, since the row's painting depends on
// isMouseOverRecursive() and the mark on isMouseOver().
void GridTableGroupBranchButton::mouseOverEvent(const QPoint &)
{
    if (m_item)
        m_item->update();
}

// The row's hover look has to go along with the button's, so the whole item is repainted here too.
void GridTableGroupBranchButton::mouseOutEvent()
{
    if (m_item)
        m_item->update();
}

VORLIN_END_NAMESPACE
