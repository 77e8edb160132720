/*
 * Paints a row in layers: a background fill where the widget's brush differs from the option
 * colour, then the right and bottom grid lines, then one band for each group level. The line
 * widths come from the view's GridRowsViewLayout: updateBorders() copies them into the primitive's
 * borders, and the painting and dataRect() read them from there. Orientation 1 has rows stacked
 * downwards; the other orientation uses the same sums with the two axes swapped. While printing, a
 * clip may still be owed, and the drawing steps either cut themselves to it or pay it first.
 */
#include "primitives/GridRowPrimitiveAbstract.h"

#include <cmath>

#include <QtGui/QMouseEvent>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QWidget>

#include "graphics/GraphicControl.h"
#include "graphics/GraphicsHelpers_p.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "views/GridBase.h"
#include "views/GridCellPainting.h"
#include "views/GridRowLayoutItem.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

namespace {
constexpr int kBand = 15;
}

GridRowPrimitiveAbstract::GridRowPrimitiveAbstract(GraphicPrimitive *parent, GridRowLayoutItem *item)
    : ScrollableGraphicPrimitive(parent), m_item(item)
{
    // A row starts hidden and has to be made visible once it is placed.
    setVisibility(false);
}

// Null without an item. GridRowsViewLayout::of() answers that null with null, so the layout checks
// in the methods below cover a missing item's view as well.
GridViewBase *GridRowPrimitiveAbstract::view() const
{
    return m_item ? m_item->view() : nullptr;
}

// A width of 0 switches a line off: paintEvent() tests borderRight() and borderBottom() before
// drawing, and dataRect() tests them before it cuts the separator away.
void GridRowPrimitiveAbstract::updateBorders()
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    if (!layout)
        return;
    const GridRowsMetrics m = layout->metrics();
    setBorderRight(m.verticalLineWidth);
    setBorderBottom(m.horizontalLineWidth);
    if (GridViewOptions *o = layout->options())
        setBorderPen(o->gridLinePen());
}

// With columns fixed at the start the scroll offset is taken off the size, with columns fixed only
// at the end it is added. For a row 500 wide and scrollX() 40 that gives 460 or 540. boundedRect()
// is called on the base class by name, so an override in a row type does not change the result.
QSize GridRowPrimitiveAbstract::correctedSize() const
{
    QRect b = ScrollableGraphicPrimitive::boundedRect();
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    if (layout) {
        if (layout->fixedStartWidth() > 0)
            b.adjust(0, 0, -scrollX(), -scrollY());
        else if (layout->fixedEndWidth() > 0)
            b.adjust(0, 0, scrollX(), scrollY());
    }
    return b.size();
}

// Starts from the whole row, takes off the group indent at its start, corrects for fixed columns
// and, on request, leaves out the separator at the far side.
QRect GridRowPrimitiveAbstract::dataRect(bool excludeSeparator) const
{
    QRect r = ScrollableGraphicPrimitive::boundedRect();
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    if (!layout || !m_item)
        return r;
    const bool horizontal = layout->orientation() == 1;
    const QRect indent = m_item->indentRect();
    if (indent.isValid()) {
        // QRect::right() is the last pixel inside, hence the 1: an indent covering 0 to 29 moves
        // the left edge by 30.
        if (horizontal)
            r.setLeft(r.left() + indent.right() + 1);
        else
            r.setTop(r.top() + indent.bottom() + 1);
    }
    if (layout->fixedStartWidth() > 0)
        r.adjust(0, 0, -scrollX(), -scrollY());
    else if (layout->fixedEndWidth() > 0)
        r.adjust(0, 0, scrollX(), scrollY());
    const GridRowsMetrics m = layout->metrics();
    if (excludeSeparator && m.rowSeparator) {
        // In orientation 1 this is the same amount that rowHeight() adds for the separator. A line
        // of 1 with no sizing grip cuts 2 pixels, with a grip of 4 it cuts 4.
        const int cut = qMax(layout->rowSizingGripSize(), vln_addSat(m.horizontalLineWidth, 1));
        if (horizontal && borderBottom() > 0)
            r.setBottom(r.bottom() - cut);
        else if (!horizontal && borderRight() > 0)
            r.setRight(r.right() - cut);
    }
    return r;
}

void GridRowPrimitiveAbstract::paintEvent(QPainter &painter)
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    GridViewOptions *o = layout ? layout->options() : nullptr;
    if (!o || !m_item)
        return;
    // On paper the clip may be owed: each drawing is cut to it, or pays it.
    QRect owed;
    bool cut = vln_gridOwedClipHere(&painter, &owed);
    QWidget *grid = vln_gridWidget(view());
    if (!o->isTransparentBackground() && grid) {
        const QBrush brush = grid->palette().brush(grid->backgroundRole());
        // Nothing is filled here when the widget's brush equals the background option.
        if (brush != QBrush(o->backgroundColor())) {
            // A pattern lies where its origin puts it, cut or not; a gradient may not.
            if (cut && brush.gradient()) {
                vln_gridPayOwedClipHere(&painter);
                cut = false;
            }
            const QRect fill = ScrollableGraphicPrimitive::boundedRect();
            if (!cut)
                painter.fillRect(fill, brush);
            else if (!(fill & owed).isEmpty())
                painter.fillRect(fill & owed, brush);
        }
    }
    const bool horizontal = layout->orientation() == 1;
    const QPen pen = borderPen();
    // A pen of width 0 is Qt's cosmetic pen, drawn one pixel wide, so it counts as 1.
    const double w = pen.widthF() > 0 ? pen.widthF() : 1.0;
    const QSize size = correctedSize();
    const double W = size.width();
    const double H = size.height();
    GridRowLayoutItem *next = m_item->next();
    QPainterPath path;
    QLineF lines[2];
    int lineCount = 0;
    if (borderRight() > 0) {
        double o0 = 0;
        if (!horizontal && next) {
            o0 = next->indentRect().isValid() ? next->indentRect().height() : 0;
            if (borderBottom() > 0)
                o0 -= borderBottom();
        }
        // Half a pen width in from the edge keeps the whole stroke inside the row: at width 100
        // and pen 1 the line's centre lies at 99.5.
        path.moveTo(W - w / 2, o0 + w / 2);
        path.lineTo(W - w / 2, H - w / 2);
        lines[lineCount++] = QLineF(W - w / 2, o0 + w / 2, W - w / 2, H - w / 2);
    }
    if (borderBottom() > 0) {
        double u = 0;
        // The line under this row starts only after the next row's indent, so that it does not
        // cross bands that run on into that row. With an indent of 30 and a right border of 1 it
        // reaches back to 29. The right line does the same in the other orientation.
        if (horizontal && next) {
            u = next->indentRect().isValid() ? next->indentRect().width() : 0;
            if (borderRight() > 0)
                u -= borderRight();
        }
        const QPointF start(W - w / 2, H - w / 2);
        const QPointF end = path.elementCount() ? path.currentPosition() : QPointF();
        // After a right line the path already ends at this corner. Going on without a moveTo gives
        // the corner a pen join instead of two separate caps; the tolerance is relative, so
        // rounding does not break the join in very large rows.
        const bool joined = path.elementCount()
                && std::abs(end.x() - start.x()) <= 1e-12 * qMax(1.0, std::abs(start.x()))
                && std::abs(end.y() - start.y()) <= 1e-12 * qMax(1.0, std::abs(start.y()));
        if (!joined)
            path.moveTo(start);
        path.lineTo(u + w / 2, H - w / 2);
        lines[lineCount++] = QLineF(start, QPointF(u + w / 2, H - w / 2));
    }
    // The lines run the row's whole width, most of it out of sight in a wide grid: filled when
    // that covers the same pixels, for a stroke walks all of it.
    if (!path.isEmpty() && !vln_fillThinLines(painter, pen, lines, lineCount, cut ? &owed : nullptr)) {
        // The stroke is not cut to the owed clip as the fill above is, so the clip has to be in
        // force before the path is drawn.
        vln_gridPayOwedClipHere(&painter);
        painter.save();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen);
        painter.drawPath(path);
        painter.restore();
    }
    if (m_item->hasGroupIndent())
        paintIndentBands(painter);
}

// When false, bands on paper go through the same fillRect, save and restore calls as on screen.
bool vln_gridPaperBandsByHand = true;

// Walks the levels from 0 to the row's depth and gives each a strip of kBand pixels: the fill in
// the level's palette colour, then its line. The sums are made along the indent (from, to) and
// across it, and turned only when drawing.
void GridRowPrimitiveAbstract::paintIndentBands(QPainter &painter)
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    GridViewOptions *o = layout ? layout->options() : nullptr;
    const GridRow &row = m_item->gridRow();
    const int kind = m_item->kind();
    if (!o || kind == GridRowLayoutItem::NewRowEditor || kind == GridRowLayoutItem::PinnedDataRow || !row.isValid())
        return;
    const int depth = row.depth();
    if (depth < 0)
        return;
    const bool horizontal = layout->orientation() == 1;
    const GridRowsMetrics m = layout->metrics();
    const bool style1 = m_item->isRowStyle1();
    const int lines = int(o->gridLines());
    // These are the settings for which metrics() gives the line in question a width: vertical
    // lines in orientation 1, horizontal lines in the other.
    const bool bandLines
            = horizontal ? (lines == 1 || lines == 2 || lines == 5 || lines == 6) : (lines >= 1 && lines <= 4);
    const QSize size = correctedSize();
    const int across = horizontal ? size.height() : size.width();
    const int lead = horizontal ? borderLeft() : borderTop();
    const int farBorder = horizontal ? borderBottom() : borderRight();
    const int bandLineWidth = horizontal ? m.verticalLineWidth : m.horizontalLineWidth;
    GridRowLayoutItem *next = m_item->next();
    const int nextIndent = next && next->indentRect().isValid()
            ? (horizontal ? next->indentRect().width() : next->indentRect().height())
            : 0;
    const double lw = qMax(1, o->gridLineWidth());
    // On paper a fill or a saved line writes the state again around itself, twice a band on every
    // row: the pen and brush are set and put back by hand, each band still a fill with no pen and
    // each line a stroke of the line pen, as drawn below.
    const QPaintEngine *engine = painter.paintEngine();
    const bool paper = vln_gridPaperBandsByHand && &painter == vln_gridPaperPainter && engine
            && engine->type() == QPaintEngine::Pdf;
    const QPen oldPen = paper ? painter.pen() : QPen();
    const QBrush oldBrush = paper ? painter.brush() : QBrush();
    // A strip of columns further right prints the row moved left: its bands lie out of the clip and
    // show nothing. Under a clip still owed they are cut to it, or pay it.
    QRect owed;
    bool cut = vln_gridOwedClipHere(&painter, &owed);
    const QRectF shown = paper && painter.hasClipping() ? painter.clipBoundingRect() : QRectF(owed);
    // On screen with no clip owed this answers false, and nothing is skipped.
    const auto hidden = [&](const QRectF &r) {
        return (paper && painter.hasClipping() && !shown.intersects(r)) || (cut && !shown.intersects(r));
    };
    // The fixed limit bounds the loop whatever depth the row reports.
    for (int i = 0; i <= depth && i < 4096; ++i) {
        const int from = lead + kBand * i;
        // Room is left for the band's line. With no lead and a line of 1, level 0 fills 0 to 13
        // and its line takes pixel 14; level 1 fills 15 to 28.
        const int to = from + kBand - 1 - bandLineWidth;
        int bottom = across - 1;
        // A band runs over the row's far border only if the next row is indented at least as far,
        // so the two bands join without a gap. With a next indent of 15, band 0 runs on (15 < 15
        // fails) and band 1 stops before the border (15 < 30).
        if (nextIndent < kBand * (i + 1))
            bottom -= farBorder;
        // In this style data and group summary rows get no band for their own level: at depth 2
        // only bands 0 and 1 are drawn.
        if (style1 && i == depth && (kind == GridRowLayoutItem::DataRow || kind == GridRowLayoutItem::GroupSummaryRow))
            break;
        QRect band;
        band.setCoords(from, 0, to, bottom);
        // Turning swaps x with y and width with height.
        const QRect fill = horizontal ? band : QRect(band.top(), band.left(), band.height(), band.width());
        if (!hidden(QRectF(fill))) {
            const QColor color = o->groupPalette(i).color(QPalette::Dark);
            const QRect part = cut ? fill & owed : fill;
            if (paper) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(color);
                painter.drawRect(part);
                painter.setBrush(oldBrush);
            } else {
                painter.fillRect(part, color);
            }
        }
        // A group row fills the band of its own level but draws no line after it.
        if (row.type() == GridRow::GroupRow && i == depth)
            break;
        // The centre of the line that closes the band, so that its outer edge falls on the band's
        // end: 14.5 for level 0 with no lead and a line of 1.
        const double x = lead + kBand * (i + 1) - lw / 2;
        // The line's stroke with its caps reaches its width past its ends and half of it to its sides.
        const QRectF stroke = horizontal ? QRectF(x - lw, 0, 2 * lw, across) : QRectF(0, x - lw, across, 2 * lw);
        if (bandLines && !hidden(stroke.adjusted(-lw, -lw, lw, lw))) {
            // A line keeps its caps: one the owed clip does not hold whole is drawn under it.
            if (cut && !QRectF(owed).contains(stroke)) {
                vln_gridPayOwedClipHere(&painter);
                cut = false;
            }
            if (!paper)
                painter.save();
            painter.setPen(o->gridLinePen());
            if (horizontal)
                painter.drawLine(QPointF(x, lw / 2), QPointF(x, across - lw / 2));
            else
                painter.drawLine(QPointF(lw / 2, x), QPointF(across - lw / 2, x));
            if (!paper)
                painter.restore();
        }
    }
    // The brush was put back after each fill, so only the pen is left to restore.
    if (paper)
        painter.setPen(oldPen);
}

// Lets the style draw the row panel, then lays the view's own selection fill over it for ordinary
// rows, or draws the complete view item for a group row. Without a painter, options, item or style
// widget nothing is drawn.
void GridRowPrimitiveAbstract::drawRowBackground(QPainter *painter, const QStyleOptionViewItem &option)
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    GridViewOptions *o = layout ? layout->options() : nullptr;
    if (!painter || !o || !m_item)
        return;
    const int policy = int(o->selectionPolicy());
    const bool group = m_item->kind() == GridRowLayoutItem::GroupRow;
    // The template widget is chosen by whether selection works on whole rows, for a style may draw
    // the panel by the view's selection behaviour.
    const bool wholeRow = !group && (policy == 1 || policy == 3);
    QStyleOptionViewItem opt(option);
    // The panel of an expanded group starts after its own band, 14 pixels further in when the
    // border is 1. Only the copy is moved: the item drawn at the end still uses the caller's
    // option.
    if (group && m_item->gridRow().isValid() && m_item->gridRow().isGroupExpanded()) {
        if (layout->orientation() == 1)
            opt.rect.setLeft(opt.rect.left() + kBand - borderRight());
        else
            opt.rect.setTop(opt.rect.top() + kBand - borderBottom());
    }
    GridBase *gridBase = view() ? view()->grid() : nullptr;
    QWidget *styleWidget = gridBase
            ? gridBase->styleTemplateWidget(wholeRow ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems)
            : nullptr;
    QWidget *grid = vln_gridWidget(view());
    if (!styleWidget)
        styleWidget = grid ? grid : control();
    if (!styleWidget)
        return;
    vln_setNoAnimation(styleWidget, true);
    QStyle *style = styleWidget->style();
    // Under a clip still owed (on paper) the panel is drawn cut to it when the style draws nothing, or
    // one colour over the panel's rectangle at the whole size and at the cut one; else the clip is paid.
    QRect owed;
    const bool cut = !group && vln_gridOwedClipHere(painter, &owed);
    if (cut) {
        QRgb fill = 0;
        const int look = vln_gridRowPanelLook(style, opt, styleWidget, painter, &fill);
        const QRect part = opt.rect & owed;
        bool drawn = look == 0 || part.isEmpty();
        // The owed clip holds the whole panel and would cut nothing, so the panel is drawn in full
        // and the clip stays owed.
        if (!drawn && (look == 1 || look == 2) && part == opt.rect) {
            style->drawPrimitive(QStyle::PE_PanelItemViewRow, &opt, painter, styleWidget);
            drawn = true;
        } else if (!drawn && look == 1) {
            QStyleOptionViewItem cutOpt(opt);
            cutOpt.rect = part;
            QRgb cutFill = 0;
            if (vln_gridRowPanelLook(style, cutOpt, styleWidget, painter, &cutFill) == 1 && cutFill == fill) {
                style->drawPrimitive(QStyle::PE_PanelItemViewRow, &cutOpt, painter, styleWidget);
                drawn = true;
            }
        }
        if (!drawn) {
            vln_gridPayOwedClipHere(painter);
            style->drawPrimitive(QStyle::PE_PanelItemViewRow, &opt, painter, styleWidget);
        }
    } else {
        style->drawPrimitive(QStyle::PE_PanelItemViewRow, &opt, painter, styleWidget);
    }
    if (!group) {
        const QColor own = vln_gridOwnSelectionFill(view(), opt);
        QRect ownOwed;
        // Asked afresh, because drawing the panel may have paid the clip in the meantime.
        if (own.isValid() && vln_gridOwedClipHere(painter, &ownOwed)) {
            if (!(opt.rect & ownOwed).isEmpty())
                painter->fillRect(opt.rect & ownOwed, own);
        } else if (own.isValid()) {
            painter->fillRect(opt.rect, own);
        }
    }
    if (group) {
        vln_setNoAnimation(styleWidget, true);
        styleWidget->style()->drawControl(QStyle::CE_ItemViewItem, &option, painter, styleWidget);
    }
}

// The base setFocusedRowIndex() keeps the focused column and changes only the row. The press is
// accepted even when no layout is there to take the focus.
void GridRowPrimitiveAbstract::mousePressEvent(const QPoint &, QMouseEvent *event)
{
    if (!checkClickEvent(event, false, Qt::LeftButton) || !m_item)
        return;
    if (GridRowsViewLayout *layout = GridRowsViewLayout::of(view()))
        layout->setFocusedRowIndex(m_item->rowIndex(), event->modifiers(), 0);
    event->accept();
}

// Only a repaint is asked for; no hover state is kept here.
void GridRowPrimitiveAbstract::mouseOverEvent(const QPoint &)
{
    update();
}

void GridRowPrimitiveAbstract::mouseOutEvent()
{
    update();
}

// Empty because paintEvent() draws the grid lines itself; drawing borders here too would stroke
// them twice.
void GridRowPrimitiveAbstract::paintBorder(QPainter &) { }

VORLIN_END_NAMESPACE
