/*
 * Lays out, composes and paints the cells that show column summaries, in the view's footer and in
 * its group rows. A layout engine owns one cell per column and places them: the table engine
 * follows the column headers, the card engine stacks them at the right edge of the parent. Text is
 * composed on demand: painting calls composed(), which runs updateText() when the cell's inputs
 * have changed; that reads the value, lets a signal of the view alter text and colours, and stores
 * the result through takeText(). The footer primitive owns its engine and has it lay out the cells
 * again on each resize, except while updateLayout() empties the rectangle.
 */
#include "primitives/GridSummaryCellPrimitive.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QtCore/QVarLengthArray>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>
#include <QtWidgets/QStyleOptionMenuItem>
#include <QtWidgets/QWidget>

#include <VorlinBase/DPIHelper.h>

#include "controller/GridModelGroup.h"
#include "filter/GridSummary_p.h"
#include "views/GridPrefetch_p.h"
#include "graphics/GraphicControl.h"
#include "editors/GridEditorRepository.h"
#include "editors/GridNumericEditor.h"
#include "primitives/GridContrast_p.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "views/GridBase.h"
#include "views/GridCellPainting.h"
#include "views/GridColumn.h"
#include "views/GridColumnHeaderLayout.h"
#include "views/GridEventArgs.h"
#include "views/GridRowLayoutItem.h"
#include "views/GridThemeManager.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"
#include "views/GridViewPrimitiveBase.h"
#include "views/GridFixedColumns_p.h"

VORLIN_BEGIN_NAMESPACE

namespace {

// Pen styles by their style-sheet number; anything else keeps the default solid line.
Qt::PenStyle summaryPenStyle(int style)
{
    // The accepted range runs from Qt::NoPen (0) to Qt::DashDotDotLine (5): 2 gives a dashed line,
    // while 9 gives a solid one. Qt::CustomDashLine lies outside it, since it means nothing
    // without a dash pattern.
    return (style >= int(Qt::NoPen) && style <= int(Qt::DashDotDotLine)) ? Qt::PenStyle(style) : Qt::SolidLine;
}

// Looks up a dynamic or declared property of the grid widget, under one name for footer cells and
// another for group cells. Without a view or a widget the result is an invalid QVariant, which
// holdsColour() and holdsInt() both treat as unset.
QVariant summaryProperty(const GridViewBase *view, bool group, const char *footerName, const char *groupName)
{
    const QWidget *grid = view ? vln_gridWidget(const_cast<GridViewBase *>(view)) : nullptr;
    if (!grid)
        return QVariant();
    return grid->property(group ? groupName : footerName);
}

bool holdsColour(const QVariant &v)
{
    if (!v.isValid())
        return false;
    // A valid variant is not enough: one holding something that does not convert to a colour
    // yields an invalid QColor, and that must count as unset too.
    const QColor c = v.value<QColor>();
    return c.isValid();
}

// Style-sheet integers unset read as -1 or 0 here; only a set value counts.
bool holdsInt(const QVariant &v)
{
    // Zero passes this test, so a border style of 0 (Qt::NoPen) is taken as set and removes the
    // line. A caller for which zero makes no sense tests for it itself, as effectiveBorderPen()
    // does for the size.
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok && n >= 0 && v.isValid() && !v.isNull() && n != -1;
}

QString localeNumber(const QLocale &locale, double value, int decimals)
{
    // As the cells write huge values: fixed notation would spell out hundreds of digits. Infinity
    // and NaN read as the locale writes them in the column's cells too.
    if (std::isfinite(value) && std::fabs(value) >= 1e21)
        return locale.toString(value, 'g', QLocale::FloatingPointShortest);
    // The decimals are held within 0 to 30. In an English locale 1234.5 with 2 decimals becomes
    // 1,234.50. Infinity and NaN also arrive here, because the exponent branch accepts finite
    // values only.
    return locale.toString(value, 'f', qBound(0, decimals, 30));
}

// The average of a summary value; NaN when no value was taken in.
double averageOf(const GridSummary::SummaryValue &value)
{
    const QVariant mean = GridSummary::average(value);
    return mean.isValid() ? mean.toDouble() : std::nan("");
}

// The plain text of a minimum or maximum; a value with no plain text (a date before year 0 or
// after 9999) in the column's own form rather than blank.
QString extremeText(const QVariant &value, GridEditorRepository *repository)
{
    // QVariant converts a date outside the years 0 to 9999 to an empty string, so an empty result
    // from a value that is present sends it to the repository. The repository must not be null
    // here; vln_summaryValueText() has checked it before.
    QString text = value.toString();
    if (text.isEmpty() && value.isValid() && !value.isNull())
        text = repository->valueToText(value);
    return text;
}

} // namespace

// Builds the label and number of one summary: a sum of 12.5 in a column with 2 decimals reads
// SUM=12.50 in an English locale. A null repository or a type without a case gives an empty text.
QString vln_summaryValueText(const GridSummary::SummaryValue &value, GridEditorRepository *repository)
{
    if (!repository)
        return QString();
    int decimals = 0;
    // The number of decimals is known only to a numeric repository. With any other one it stays 0,
    // so an average of 2.75 is shown as 3.
    if (auto *numeric = qobject_cast<GridNumericEditorRepository *>(repository))
        decimals = numeric->decimals();
    const QLocale locale = repository->locale();
    // The placeholder is appended after translation, so a translated label cannot lose it.
    auto label = [](const char *text) { return GridBase::tr_compatible(text) + QStringLiteral("=%1"); };
    switch (value.type) {
    case GridSummary::Sum:
        return label("SUM").arg(localeNumber(locale, value.value.toDouble(), decimals));
    case GridSummary::Min:
        return label("MIN").arg(extremeText(value.value, repository));
    case GridSummary::Max:
        return label("MAX").arg(extremeText(value.value, repository));
    case GridSummary::Count:
        // A count carries no label and is formatted by QString rather than by the locale, so 12345
        // shows without group separators.
        return QStringLiteral("%1").arg(value.value.toLongLong());
    case GridSummary::Avg:
        return label("AVG").arg(localeNumber(locale, averageOf(value), decimals));
    default:
        return QString();
    }
}

// ---------------------------------------------------------------------------------------------

GridSummaryLayoutEngine::GridSummaryLayoutEngine(GridViewBase *view, GridRowLayoutItem *item)
    : m_view(view), m_item(item)
{ }

GridSummaryLayoutEngine::~GridSummaryLayoutEngine()
{
    qDeleteAll(m_cells);
    m_cells.clear();
}

// Cells that already exist are moved to the new parent; those created later take it from the
// engine in their constructor. The order of createCell() and this call therefore does not matter
// for parentage.
void GridSummaryLayoutEngine::setParentPrimitive(GraphicPrimitive *parent)
{
    m_parent = parent;
    for (GridSummaryCellPrimitive *cell : std::as_const(m_cells))
        cell->setParentGP(parent);
}

// Returns the column's cell, creating it on the first call only, so repeated calls are harmless.
// The engine keeps ownership: a caller must not delete the cell but go through removeCell(). A
// null column gives a null result.
GridSummaryCellPrimitive *GridSummaryLayoutEngine::createCell(GridColumnBase *column)
{
    if (!column)
        return nullptr;
    if (GridSummaryCellPrimitive *old = m_cells.value(column))
        return old;
    // The conditional operator needs one common type for its two branches, hence the casts to the
    // base class.
    GridSummaryCellPrimitive *cell = isGroupSummary()
            ? static_cast<GridSummaryCellPrimitive *>(new GridTableGroupSummaryCellPrimitive(this, column))
            : static_cast<GridSummaryCellPrimitive *>(new GridTableFooterSummaryCellGraphic(this, column));
    m_cells.insert(column, cell);
    return cell;
}

void GridSummaryLayoutEngine::removeCell(GridColumnBase *column)
{
    // The entry leaves the hash before the cell is deleted, so the hash does not hold a dangling
    // pointer. For an unknown column take() returns null, and deleting null does nothing.
    GridSummaryCellPrimitive *cell = m_cells.take(column);
    delete cell;
}

namespace {

// The footer strip as the style paints it: a menu bar panel and its empty area.
void paintSummaryStrip(QPainter &painter, QWidget *grid, const QPalette &palette, const QRect &rect)
{
    QStyleOptionFrame frame;
    // initFrom() fills in the widget's own rectangle and palette, so the caller's values have to
    // be assigned after it, here and for the menu item below.
    frame.initFrom(grid);
    frame.rect = rect;
    frame.palette = palette;
    frame.lineWidth = vln_getPixelMetric(QStyle::PM_MenuBarPanelWidth, grid);
    frame.midLineWidth = 0;
    vln_setNoAnimation(grid, true);
    // The panel goes first, because the empty area is painted over the same rectangle.
    grid->style()->drawPrimitive(QStyle::PE_PanelMenuBar, &frame, &painter, grid);
    QStyleOptionMenuItem item;
    item.initFrom(grid);
    item.palette = palette;
    item.rect = rect;
    item.menuItemType = QStyleOptionMenuItem::EmptyArea;
    vln_setNoAnimation(grid, true);
    grid->style()->drawControl(QStyle::CE_MenuBarEmptyArea, &item, &painter, grid);
}

} // namespace

void GridSummaryLayoutEngine::drawBackground(QPainter &painter, const QPalette &palette, const QRect &rect)
{
    QWidget *grid = m_view ? vln_gridWidget(m_view) : nullptr;
    if (!grid)
        return;
    paintSummaryStrip(painter, grid, palette, rect);
}

// The colour in the middle of the footer strip: styles paint it in shades of their own, which
// the palette's button colour need not match, or erase it with the painter's background.
// Painted once per style, palette, background and height.
static QColor summaryStripColor(QWidget *grid, const QPalette &palette, int height, const QBrush &background)
{
    // With no widget or style to ask, the palette's button colour stands for the strip.
    if (!grid || !grid->style())
        return palette.color(QPalette::Button);
    // Limits the size of the trial image. Heights above 256 share one result, and so do those
    // below 8.
    height = qBound(8, height, 256);
    struct Seen
    {
        const QStyle *style = nullptr;
        qint64 palette = 0;
        int height = 0;
        QRgb background = 0;
        QColor colour;
    };
    // A single entry is kept for the whole process, so calls that alternate between two palettes
    // or heights paint the strip anew each time. Everything the trial painting depends on through
    // the arguments has to be part of the comparison below.
    static Seen seen;
    // Only a solid brush can be reduced to one colour. Other brushes count as 0, which also leaves
    // the trial painter with its default background further down.
    const QRgb erase = background.style() == Qt::SolidPattern ? background.color().rgba() : 0;
    if (seen.style == grid->style() && seen.palette == palette.cacheKey() && seen.height == height
            && seen.background == erase)
        return seen.colour;
    QImage image(32, height, QImage::Format_ARGB32_Premultiplied);
    // Where a style leaves the strip alone, the button colour the footer was always read against.
    image.fill(palette.color(QPalette::Button));
    {
        // The painter lives in a scope of its own, so that painting on the image has ended before
        // a pixel is read from it.
        QPainter p(&image);
        if (erase)
            p.setBackground(background);
        paintSummaryStrip(p, grid, palette, image.rect());
    }
    QColor colour = image.pixelColor(image.width() / 2, image.height() / 2);
    // paintEvent() mixes a cell's wash over this colour as over an opaque base, so any
    // transparency the style left is dropped.
    colour.setAlpha(255);
    seen = {grid->style(), palette.cacheKey(), height, erase, colour};
    return colour;
}

// Space kept free above the cells for the group's caption. It is nonzero only when the summaries
// stand under the caption in the same row (SummaryGroupRowPlus); a footer's engine has no row item
// and gets 0.
int GridSummaryLayoutEngine::captionHeight() const
{
    if (!m_item || !m_view || !m_view->options()
            || m_view->options()->groupSummaryPlace() != GridViewOptions::SummaryGroupRowPlus)
        return 0;
    return vln_groupRowHeight(m_item->gridRow().depth(), vln_gridWidget(m_view), m_view->options());
}

// ---------------------------------------------------------------------------------------------

GridTableSummaryLayoutEngine::GridTableSummaryLayoutEngine(GridViewBase *view, GridRowLayoutItem *item)
    : GridSummaryLayoutEngine(view, item)
{ }

// The indent at which a group's line of cells begins. Footers, and summaries in or under the group
// row, use the indent the layout gives for a default GridRow; other placements use that of the row
// itself. layoutCells() subtracts this value and adds it back, so it moves only the outer edge of
// the first cell.
int GridTableSummaryLayoutEngine::rowIndent() const
{
    GridViewPrimitiveBase *layout = m_view ? m_view->layout() : nullptr;
    if (!layout || !m_view->options())
        return 0;
    const auto place = m_view->options()->groupSummaryPlace();
    if (!m_item || place == GridViewOptions::SummaryGroupRow || place == GridViewOptions::SummaryGroupRowPlus)
        return layout->rowIndent(GridRow());
    return layout->rowIndent(m_item->gridRow());
}

// Places each cell along its column's header. Cells whose column has no visible header item are
// hidden and keep their old rectangle. Without a header layout or options nothing is touched at
// all.
void GridTableSummaryLayoutEngine::layoutCells()
{
    GridViewPrimitiveBase *layout = m_view ? m_view->layout() : nullptr;
    GridColumnHeaderLayout *header = layout ? layout->columnHeaderLayout() : nullptr;
    // The application may have deleted the options it was handed.
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    if (!header || !o)
        return;
    // With orientation 2 the columns run downwards: the distance along the columns is then a y
    // value and the one across them an x value. In the other orientations it is the reverse.
    const int orientation = layout->orientation();
    const int corner = layout->rowHeaderExtent();
    int indent = layout->rowIndent(GridRow());
    int along = corner;
    if (isGroupSummary()) {
        // Example with an indent of 40 for a default row, 20 for this row and no Office style:
        // indent becomes 20 and along 20, so a column at 100 starts at 140, in line with its
        // header. The first visible column alone is stretched back to 20.
        indent -= rowIndent();
        along = o->rowStyle() == GridViewOptions::OfficeRowStyle ? rowIndent() + corner : rowIndent();
    }
    const int across = captionHeight();
    const QPen pen = o->gridLinePen();
    const bool group = isGroupSummary();
    const bool inRow = group && o->groupSummaryPlace() == GridViewOptions::SummaryGroupRow;
    const GridLayoutMetrics metrics = layout->layoutMetrics();
    const int top = inRow ? qMax(0, metrics.verticalLineWidth) : 0;
    const int bottom = inRow ? qMax(0, metrics.horizontalLineWidth) : 0;
    // The parent's size across the columns limits the cells. Without a parent it is 0, and every
    // visible cell gets an empty extent in that direction.
    const int extent = m_parent ? (orientation == 2 ? m_parent->width() : m_parent->height()) : 0;
    // The last line of group cells takes what the row leaves after it, as a footer cell does:
    // the row's margin under the lines is room for the cell's own insets.
    int lastLineStart = 0;
    if (group) {
        for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
            GridColumnHeaderItem *item = header->findItem(it.key());
            if (item && item->isVisible()) {
                const QRect line = item->dataRect();
                // Finds where the last of the stacked header lines starts, looking at visible
                // columns only. Cells on that line are given the rest of the row instead of the
                // line's own height.
                lastLineStart = qMax(lastLineStart, orientation == 2 ? line.left() : line.top());
            }
        }
    }
    // Asked of the memory together, as the header's primitives are.
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it)
        vln_gridPrefetch(it.value(), sizeof(GridSummaryCellPrimitive));
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        GridSummaryCellPrimitive *cell = it.value();
        GridColumnHeaderItem *item = header->findItem(it.key());
        const bool visible = item && item->isVisible();
        cell->setVisibility(visible);
        if (!visible)
            continue;
        const QRect g = item->geometry();
        const bool leftmost = item->isFirstVisible();
        // A hostile zoom puts columns near the end of the int range: the offsets saturate and the
        // extent is cut so that the far edge stays representable.
        const auto span = [](int start, int length) { return qMax(0, qMin(length, INT_MAX - qMax(0, start))); };
        // A group cell takes its line of the summary rows (banded views stack several); it never
        // reaches past the row that hosts it. The footer's cells span the footer across.
        const QRect line = group ? item->dataRect() : QRect();
        const int lineOffset = orientation == 2 ? line.left() : line.top();
        const int lineStart = group ? vln_addSat(across, lineOffset) : across;
        // Example: a group row 50 high without a caption, with lines starting at 0 and 22, the
        // first 22 high. Cells of the first line get 22, those of the second the remaining 28. If
        // the caption already fills the row, room is 0 rather than negative.
        const int room = qMax(0, extent - lineStart);
        const int lineExtent = group && lineOffset < lastLineStart
                ? qMin(room, qMax(0, orientation == 2 ? line.width() : line.height()))
                : room;
        QRect r;
        if (orientation == 2) {
            // The additions saturate instead of overflowing, and span() then cuts the length: from
            // a start of INT_MAX - 10, a length of 100 shrinks to 10.
            const int start = vln_addSat(vln_addSat(g.top(), indent), along);
            r = QRect(lineStart, start, span(lineStart, lineExtent), span(start, g.height()));
            if (leftmost)
                r.setTop(along);
        } else {
            const int start = vln_addSat(vln_addSat(g.left(), along), indent);
            r = QRect(start, lineStart, span(start, g.width()), span(lineStart, lineExtent));
            // setLeft() moves the left edge only, so the first visible cell grows over the indent
            // while its right edge stays in line with the column. setTop() above does the same for
            // orientation 2.
            if (leftmost)
                r.setLeft(along);
        }
        cell->setRect(r);
        // No column before this one: it is the first column the view shows.
        cell->setGroupCaption(inRow && leftmost && it.key() == m_view->column(m_view->getFirstColumn()));
        cell->setBorder(0, 0, top, bottom);
        cell->setBorderPen(pen);
        // A held column does not scroll with the others, so its cell is fixed along the columns as
        // well. Across the columns every cell is fixed, whichever orientation is in use.
        const bool fixed = vln_heldPosition(item) != ItemPositionNone;
        if (orientation == 2) {
            ScrollableGraphicPrimitive::setFixedGPX(cell, true);
            ScrollableGraphicPrimitive::setFixedGPY(cell, fixed);
        } else {
            ScrollableGraphicPrimitive::setFixedGPX(cell, fixed);
            ScrollableGraphicPrimitive::setFixedGPY(cell, true);
        }
        // Scrolled cells stay inside the footer; the footer itself clips them to its own rectangle.
        // In a row, a scrolled cell must stay clear of the fixed columns, as the data cells do.
        cell->setMasked(group && !fixed);
    }
}

// ---------------------------------------------------------------------------------------------

GridCardSummaryLayoutEngine::GridCardSummaryLayoutEngine(GridViewBase *view, GridRowLayoutItem *item)
    : GridSummaryLayoutEngine(view, item)
{ }

// A positive property on the grid widget wins and is used as it stands, without zoom. Otherwise
// the height follows the cell font and the zoom factor. Without options the result is 0, which
// layoutCells() raises to 1.
int GridCardSummaryLayoutEngine::itemHeight() const
{
    const QVariant set = summaryProperty(m_view, isGroupSummary(), "summaryItemHeight", "summaryGroupItemHeight");
    bool ok = false;
    const int h = set.toInt(&ok);
    if (ok && h > 0)
        return h;
    if (!m_view || !m_view->options())
        return 0;
    // A header line can be lower than a cell's text with the cell's insets around it.
    return qMax(vln_columnHeaderSizeHint(vln_gridWidget(m_view), nullptr, m_view->options()->cellFont(),
                        m_view->options()->zoomFactor(), QStringLiteral("Ag"))
                        .height(),
            vln_summaryCellTextRoom(m_view));
}

// The height a framed summary cell needs for one line of text: a font 15 px high needs 27. The
// font is scaled exactly as in GridSummaryCellPrimitive::paintEvent(), and the constant has to
// follow the insets used there.
int vln_summaryCellTextRoom(GridViewBase *view)
{
    GridViewOptions *o = view ? view->options() : nullptr;
    if (!o)
        return 0;
    // The frame's 4 px and the text's 2 px on either side (painting, above).
    return QFontMetrics(vln_scaledFont(o->cellFont(), o->zoomFactor())).height() + 12;
}

void GridCardSummaryLayoutEngine::layoutCells()
{
    if (!m_view || !m_parent)
        return;
    GridSummary *summary = m_view->modelController() ? m_view->modelController()->summary() : nullptr;
    const int h = qMax(1, itemHeight());
    const int width = m_parent->width();
    // The running position is 64 bits wide so that many tall cells cannot overflow it; each top is
    // limited when it is turned into an int below. Without a caption and with cells 27 high, the
    // tops are 4, 35 and 66.
    qint64 y = captionHeight() + 4;
    // Stacked in the order of the card's lines: the hash's own order changes from run to run.
    struct Shown
    {
        int visualIndex;
        int index;
        GridSummaryCellPrimitive *cell;
    };
    QVarLengthArray<Shown, 16> shown;
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        GridSummaryCellPrimitive *cell = it.value();
        GridColumn *column = qobject_cast<GridColumn *>(it.key());
        GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
        // Only columns with a summary setting of the matching kind, group or footer, get a cell.
        // Without a model controller there is no summary and all the cells are hidden.
        const bool visible = summary && binding
                && (isGroupSummary() ? summary->groupSettingsExists(binding) : summary->footerSettingsExists(binding));
        cell->setVisibility(visible);
        if (visible)
            shown.append({column->visualIndex(), column->index(), cell});
    }
    // Columns that share a visual index are ordered by their own index, so the result does not
    // depend on the hash.
    std::sort(shown.begin(), shown.end(), [](const Shown &a, const Shown &b) {
        return a.visualIndex != b.visualIndex ? a.visualIndex < b.visualIndex : a.index < b.index;
    });
    for (const Shown &entry : shown) {
        GridSummaryCellPrimitive *cell = entry.cell;
        const int top = int(qMin<qint64>(y, INT_MAX / 2));
        // A QRect made from two points includes both corners, so the cell is 170 px wide and h
        // high. In a parent 300 wide it covers x from 126 to 295, which leaves 4 px free on the
        // right.
        cell->setRect(QRect(QPoint(width - 174, top), QPoint(width - 5, top + h - 1)));
        cell->setGroupCaption(false);
        y += h + 4;
    }
}

// ---------------------------------------------------------------------------------------------

GridSummaryCellPrimitive::GridSummaryCellPrimitive(GridSummaryLayoutEngine *engine, GridColumnBase *column)
    : GraphicPrimitive(engine->view() && engine->view()->layout() ? engine->view()->layout()->control() : nullptr,
            engine->parentPrimitive()),
      m_engine(engine), m_column(column)
{ }

GridSummaryCellPrimitive::~GridSummaryCellPrimitive() = default;

// Qt::transparent stands for "not set". A colour left by the text signal's handler comes first,
// then the grid widget's property; if neither is there, transparent is returned and paintEvent()
// chooses a colour. Only that exact value counts as unset: white with an alpha of 0 would be taken
// as a set colour.
QColor GridSummaryCellPrimitive::effectiveTextColor() const
{
    if (m_textColor != QColor(Qt::transparent))
        return m_textColor;
    const QVariant v = summaryProperty(
            m_engine->view(), m_engine->isGroupSummary(), "summaryItemTextColor", "summaryGroupItemTextColor");
    return holdsColour(v) ? v.value<QColor>() : m_textColor;
}

// Follows the same order as effectiveTextColor(). A transparent result makes paintEvent() use a
// light wash, or no fill at all inside a group row.
QColor GridSummaryCellPrimitive::effectiveBackgroundColor() const
{
    if (m_backgroundColor != QColor(Qt::transparent))
        return m_backgroundColor;
    const QVariant v = summaryProperty(m_engine->view(), m_engine->isGroupSummary(), "summaryItemBackgroundColor",
            "summaryGroupItemBackgroundColor");
    return holdsColour(v) ? v.value<QColor>() : m_backgroundColor;
}

QPen GridSummaryCellPrimitive::effectiveBorderPen(bool *isDefault) const
{
    QPen pen;
    bool dflt = true;
    const bool group = m_engine->isGroupSummary();
    const QVariant style
            = summaryProperty(m_engine->view(), group, "summaryItemBorderStyle", "summaryGroupItemBorderStyle");
    const QVariant colour
            = summaryProperty(m_engine->view(), group, "summaryItemBorderColor", "summaryGroupItemBorderColor");
    const QVariant size
            = summaryProperty(m_engine->view(), group, "summaryItemBorderSize", "summaryGroupItemBorderSize");
    if (holdsInt(style)) {
        pen.setStyle(summaryPenStyle(style.toInt()));
        dflt = false;
    }
    if (holdsColour(colour)) {
        pen.setColor(colour.value<QColor>());
        dflt = false;
    }
    if (holdsInt(size) && size.toInt() > 0) {
        // The width is capped at 64, so a property of 200 cannot swallow the cell. Zero is skipped
        // above and leaves the pen's width alone.
        pen.setWidth(qMin(size.toInt(), 64));
        dflt = false;
    }
    if (isDefault)
        *isDefault = dflt;
    return pen;
}

// Gathers what the composed text depends on, so that a stale text is noticed by comparison,
// without each change having to be reported to the cell. Anything new that updateText() relies on
// belongs in here as well, or the cell goes on showing the old text.
GridSummaryCellPrimitive::Inputs GridSummaryCellPrimitive::inputs() const
{
    Inputs in;
    in.generation = m_engine->generation();
    GridViewBase *view = m_engine->view();
    GridModelController *controller = view ? view->modelController() : nullptr;
    in.stamp = controller ? vln_gridSummaryTextStamp(controller->summary()) : 0;
    if (const auto *column = qobject_cast<const GridColumn *>(m_column.data())) {
        const GridModelDataBinding *binding = column->dataBinding();
        in.binding = binding;
        in.modelColumn = binding ? binding->column() : -1;
        in.repository = column->currentEditorRepository();
    }
    return in;
}

bool GridSummaryCellPrimitive::isRefreshing() const
{
    return m_refresh || !(m_seen == inputs());
}

// Brings the text up to date before it is read. updateText() emits a signal, and a handler that
// reads this cell would come back here: m_composing then hands out the previous state instead of
// recursing. The const_cast lets const readers trigger the composing.
const GridSummaryCellPrimitive &GridSummaryCellPrimitive::composed() const
{
    if (!m_composing && isRefreshing()) {
        auto *self = const_cast<GridSummaryCellPrimitive *>(this);
        self->m_composing = true;
        // When updateText() returns early, takeText() is not reached and the old inputs remain, so
        // the next read tries again.
        self->updateText();
        self->m_composing = false;
    }
    return *this;
}

void GridSummaryCellPrimitive::takeText(const Inputs &inputs, GridSummary::SummaryValue value, const QString &text,
        const QColor &textColor, const QColor &backgroundColor, Qt::Alignment alignment)
{
    // These are the inputs taken before the value was read and the signal sent. If a handler
    // changes the model meanwhile, they differ from the current ones and the text is composed
    // again on the next read.
    m_seen = inputs;
    // The repository a column makes on first use while composing is the one the text used.
    if (const auto *column = qobject_cast<const GridColumn *>(m_column.data()))
        m_seen.repository = column->currentEditorRepository();
    m_refresh = false;
    ++m_composeCount;
    m_value = value;
    m_text = text;
    m_textColor = textColor;
    m_backgroundColor = backgroundColor;
    m_alignment = alignment;
}

// The value passed to the handlers of the text signals. For an average that is the computed mean,
// NaN if there were no values, rather than the raw content of the summary value.
QVariant GridSummaryCellPrimitive::handedValue(const GridSummary::SummaryValue &value) const
{
    if (value.type == GridSummary::Avg)
        return QVariant(averageOf(value));
    return value.value;
}

// True only when the summaries share the group row with its caption (SummaryGroupRow). Cells under
// the caption or in a group footer are painted as framed boxes like those of the footer.
bool GridSummaryCellPrimitive::isInsideGroupRow() const
{
    GridViewBase *view = m_engine->view();
    return m_engine->isGroupSummary() && view && view->options()
            && view->options()->groupSummaryPlace() == GridViewOptions::SummaryGroupRow;
}

void GridSummaryCellPrimitive::paintEvent(QPainter &painter)
{
    // Has to come first: the text, colours and alignment read below are those stored by the last
    // composing.
    composed();
    GridViewBase *view = m_engine->view();
    GridViewOptions *o = view ? view->options() : nullptr;
    if (!o)
        return;
    const QColor textColour = effectiveTextColor();
    const bool textSet = textColour != QColor(Qt::transparent);
    const QColor backColour = effectiveBackgroundColor();
    const bool backSet = backColour != QColor(Qt::transparent);
    QRect rect = boundedRect();
    if (isInsideGroupRow()) {
        GridRowLayoutItem *item = m_engine->rowLayoutItem();
        const GridRow row = item ? item->gridRow() : GridRow();
        // Without a selection object the row counts as not selected, and isRowSelected() is not
        // asked.
        const bool selected = row.isValid() && view->modelController() && view->modelController()->selection()
                && view->modelController()->isRowSelected(row);
        // qMax() keeps a negative depth away from the palette lookup.
        const QPalette palette = o->groupPalette(qMax(0, row.depth()));
        QColor pen = textSet
                ? textColour
                : palette.color(QPalette::Current, selected ? QPalette::HighlightedText : QPalette::BrightText);
        // The level's band darkens with depth: an unset colour falls back to one that reads on it,
        // as the group row's own caption does.
        if (!textSet && !selected && vln_gridContrast(pen, palette.color(QPalette::Dark)) < 4.5)
            pen = vln_gridBlackOrWhite(palette.color(QPalette::Dark));
        painter.setFont(vln_scaledFont(o->groupRowFont(), o->zoomFactor()));
        if (backSet) {
            QColor fill = backColour;
            // On a selected row the fill is thinned so that the selection shows through: an opaque
            // colour with a decoration opacity of 0.4 is painted at 0.4. The bounds keep the
            // factor within what setAlphaF() accepts.
            if (selected)
                fill.setAlphaF(float(fill.alphaF() * qBound(0.0, o->selectedDecorationOpacity(), 1.0)));
            painter.fillRect(rect, fill);
        }
        rect.adjust(1, 1, -5, -1);
        QRect textRect = rect;
        if (m_groupCaption) {
            // The group's caption and the summary share one cell, and the summary has priority. In
            // a rectangle 200 wide with a text of 60, the caption is elided into the first 140 and
            // the text takes the last 60. If the text fills the cell, the caption is left out.
            const int w = painter.fontMetrics().boundingRect(rect, int(m_alignment), m_text).width();
            if (w < rect.width()) {
                QString caption;
                if (GridColumn *column = row.isValid() ? view->columnByModelColumn(row.groupColumn()) : nullptr) {
                    const QVariant value = row.groupValue();
                    GridEditorRepository *repository = column->editorRepository();
                    // Both values go into one arg() call, which replaces the placeholders in a
                    // single pass. A caption that itself contains %2 is therefore left as it is.
                    caption = QStringLiteral(" %1: %2").arg(
                            column->caption(), repository ? repository->valueToText(value) : value.toString());
                }
                const QRect capRect = rect.adjusted(0, 0, -w, 0);
                painter.setPen(pen);
                painter.drawText(capRect, int(Qt::AlignLeft | Qt::AlignVCenter),
                        painter.fontMetrics().elidedText(caption, Qt::ElideRight, capRect.width()));
                textRect = QRect(capRect.right() + 1, rect.top(), w, rect.height());
            }
        }
        painter.setPen(pen);
        painter.drawText(textRect, int(m_alignment),
                painter.fontMetrics().elidedText(m_text, Qt::ElideRight, qMax(0, textRect.width())));
        return;
    }
    // Without text there is no box either, so a column without a summary leaves the background
    // bare.
    if (m_text.isEmpty())
        return;
    const QPalette shade = GridBase::themeManager() ? GridBase::themeManager()->shadePalette() : QPalette();
    painter.setFont(vln_scaledFont(o->cellFont(), o->zoomFactor()));
    const QColor pen = textSet
            ? textColour
            : shade.color(QPalette::Current, m_engine->isGroupSummary() ? QPalette::WindowText : QPalette::Dark);
    const int orientation = view->layout() ? view->layout()->orientation() : 1;
    // Two cells side by side need only one gap between them. Along the columns the far edge
    // therefore gets no inset, as the next cell brings its own 4 px; the other sides are inset by
    // 4.
    rect.adjust(4, 4, orientation == 2 ? -4 : 0, orientation == 2 ? 0 : -4);
    QColor back = backSet ? backColour : shade.color(QPalette::Current, QPalette::WindowText);
    if (!backSet)
        back.setAlpha(25);
    painter.fillRect(rect, back);
    // An unset text colour must still read on what lies under it: the control's button colour under
    // the cell's light wash, with the margin small text needs.
    if (!textSet && control()) {
        // A footer cell lies on the style's strip; a group summary under the caption on its level's
        // band, in a group footer on the same strip in the cell palette.
        QColor base;
        if (!m_engine->isGroupSummary()) {
            base = summaryStripColor(
                    vln_gridWidget(view), control()->palette(), boundedRect().height() + 8, painter.background());
        } else if (o->groupSummaryPlace() == GridViewOptions::SummaryGroupRowPlus) {
            GridRowLayoutItem *item = m_engine->rowLayoutItem();
            base = o->groupPalette(qMax(0, item ? item->gridRow().depth() : 0)).color(QPalette::Dark);
        } else {
            base = summaryStripColor(
                    vln_gridWidget(view), o->cellPalette(), boundedRect().height() + 8, painter.background());
        }
        // The usual source-over mix, channel by channel. A black wash with an alpha of 0.098 over
        // a white base gives about 0.902 in each channel; an opaque background colour hides the
        // base entirely.
        const qreal a = back.alphaF();
        const QColor under = QColor::fromRgbF(back.redF() * a + base.redF() * (1 - a),
                back.greenF() * a + base.greenF() * (1 - a), back.blueF() * a + base.blueF() * (1 - a));
        if (vln_gridContrast(pen, under) < 4.5) {
            const QColor text = control()->palette().color(QPalette::ButtonText);
            const_cast<QColor &>(pen) = vln_gridContrast(text, under) >= 4.5
                    ? text
                    : (vln_gridLuminance(under) > 0.4 ? QColor(Qt::black) : QColor(Qt::white));
        }
    }
    bool dflt = true;
    QPen border = effectiveBorderPen(&dflt);
    int w = 1;
    QRect textRect;
    if (dflt) {
        textRect = rect.adjusted(4, 2, -4, -2);
        border = QPen(pen, 1);
    } else {
        w = qMax(1, border.width());
        // The text moves inwards with the width of the frame: a frame of 3 gives insets of 6 and
        // 4. With a width of 1 they are 4 and 2, the same as for the default frame.
        textRect = rect.adjusted(w + 3, w + 1, -(w + 3), -(w + 1));
    }
    painter.setPen(pen);
    // A number cut at the cell's edge reads as another number: a text that does not fit ends in an ellipsis.
    const QString shown = painter.fontMetrics().horizontalAdvance(m_text) > textRect.width()
            ? painter.fontMetrics().elidedText(m_text, Qt::ElideRight, qMax(0, textRect.width()))
            : m_text;
    painter.drawText(textRect, int(m_alignment), shown);
    painter.setPen(border);
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on the outline, so the rectangle is shrunk to keep a thick frame inside the
    // cell. With a width of 3, the left and top edges move in by 1 and the right and bottom ones
    // by 2; with a width of 1, by 0 and 1.
    painter.drawRect(rect.adjusted(w / 2, w / 2, -((w + 1) / 2), -((w + 1) / 2)));
}

// The cell does nothing with the mouse buttons or moves itself. The parent's handler gets them, so
// that a click on a summary acts as a click on the primitive that hosts it.
void GridSummaryCellPrimitive::mouseMoveEvent(const QPoint &pos, QMouseEvent *event)
{
    if (GraphicPrimitive *p = parentGP())
        p->mouseMoveEvent(pos, event);
}

void GridSummaryCellPrimitive::mousePressEvent(const QPoint &pos, QMouseEvent *event)
{
    if (GraphicPrimitive *p = parentGP())
        p->mousePressEvent(pos, event);
}

void GridSummaryCellPrimitive::mouseReleaseEvent(const QPoint &pos, QMouseEvent *event)
{
    if (GraphicPrimitive *p = parentGP())
        p->mouseReleaseEvent(pos, event);
}

void GridSummaryCellPrimitive::mouseDoubleClickEvent(const QPoint &pos, QMouseEvent *event)
{
    if (GraphicPrimitive *p = parentGP())
        p->mouseDoubleClickEvent(pos, event);
}

void GridSummaryCellPrimitive::showContextMenuEvent(const QPoint &pos, QContextMenuEvent *)
{
    // The view is given the position in site coordinates, not in those of the cell.
    if (GridViewBase *view = m_engine->view())
        view->showSummaryContextMenu(mapToSite(pos));
}

// A drag that starts on a summary is left to the primitive of the rows. The position goes from the
// cell to the site and from there into the rows' coordinates; without a rows primitive there is
// nothing to drag.
GridDragDropObject *GridSummaryCellPrimitive::createDragDropObject(const QPoint &pos)
{
    GridViewBase *view = m_engine->view();
    GraphicPrimitive *rows = view && view->layout() ? view->layout()->rowsPrimitive() : nullptr;
    if (!rows)
        return nullptr;
    return rows->createDragDropObject(rows->mapFromSite(mapToSite(pos)));
}

// ---------------------------------------------------------------------------------------------

GridTableFooterSummaryCellGraphic::GridTableFooterSummaryCellGraphic(
        GridSummaryLayoutEngine *engine, GridColumnBase *column)
    : GridSummaryCellPrimitive(engine, column)
{
    setId(14);
    ScrollableGraphicPrimitive::setFixedGPY(this, true);
}

// Stores the setting for the column's binding and its summary role, and does nothing if the column
// has no binding. The cell's text is not touched here; it is composed again once inputs() reports
// a difference.
void GridTableFooterSummaryCellGraphic::setSummaryType(GridSummary::SummaryType type)
{
    GridViewBase *view = m_engine->view();
    GridColumn *column = qobject_cast<GridColumn *>(m_column.data());
    GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
    if (!view || !binding || !view->modelController())
        return;
    view->modelController()->summary()->setFooterSetting(binding, binding->summaryRole(), type);
}

// When the view, the binding or the controller is missing, the previous text stays in place.
// Otherwise even an empty summary is passed to the signal, so a handler can supply a text where
// the column has none.
void GridTableFooterSummaryCellGraphic::updateText()
{
    // Taken before anything else, so that a change made while composing is not mistaken for one
    // already shown.
    const Inputs in = inputs();
    GridViewBase *view = m_engine->view();
    GridColumn *column = qobject_cast<GridColumn *>(m_column.data());
    GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
    if (!view || !binding || !view->modelController())
        return;
    const GridSummary::SummaryValue value = view->modelController()->summary()->getFooterSummaryValue(binding);
    const QString text
            = value.type == GridSummary::None ? QString() : vln_summaryValueText(value, column->editorRepository());
    // The arguments live on the stack and are read back right after the signal. Handlers therefore
    // have to run during the emit, through a direct connection, and must not keep the pointer.
    SummaryTextEventArgs args(binding, value.type, handedValue(value), text);
    emit view->summaryFooterTextChanging(&args);
    takeText(in, value, args.text(), args.textColor(), args.backgroundColor(), args.textAlignment());
}

// ---------------------------------------------------------------------------------------------

GridTableGroupSummaryCellPrimitive::GridTableGroupSummaryCellPrimitive(
        GridSummaryLayoutEngine *engine, GridColumnBase *column)
    : GridSummaryCellPrimitive(engine, column)
{
    setId(13);
    ScrollableGraphicPrimitive::setFixedGPY(this, true);
}

// Inside a group row, hovering over the cell repaints the parent of its parent, not the cell
// alone. In the other placements hovering leaves the painting as it is. mouseOutEvent() does the
// same when the pointer leaves.
void GridTableGroupSummaryCellPrimitive::mouseOverEvent(const QPoint &)
{
    if (isInsideGroupRow() && parentGP() && parentGP()->parentGP())
        parentGP()->parentGP()->update();
}

void GridTableGroupSummaryCellPrimitive::mouseOutEvent()
{
    if (isInsideGroupRow() && parentGP() && parentGP()->parentGP())
        parentGP()->parentGP()->update();
}

void GridTableGroupSummaryCellPrimitive::setSummaryType(GridSummary::SummaryType type)
{
    GridViewBase *view = m_engine->view();
    GridRowLayoutItem *item = m_engine->rowLayoutItem();
    GridColumn *column = qobject_cast<GridColumn *>(m_column.data());
    GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
    if (!view || !view->modelController() || !binding)
        return;
    // A group footer row is bound to the record that closes its group: that record's group is the
    // one the cell summarises, as for its text.
    const GridRow row = view->modelController()->getGridRow(item ? item->rowIndex() : -1);
    if (!row.isValid() || !row.modelGroup())
        return;
    // The setting is stored under the binding of the grouping column, not under this one group.
    // Choosing a type in one group row thus applies to the other groups of the same column as
    // well.
    view->modelController()->summary()->setGroupSetting(
            row.modelGroup()->binding, binding, binding->summaryRole(), type);
}

void GridTableGroupSummaryCellPrimitive::updateText()
{
    const Inputs in = inputs();
    GridViewBase *view = m_engine->view();
    GridRowLayoutItem *item = m_engine->rowLayoutItem();
    GridColumn *column = qobject_cast<GridColumn *>(m_column.data());
    GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
    if (!view || !view->modelController())
        return;
    // The group is looked up from the row's index at each composing instead of being remembered,
    // because the groups behind an index can change.
    const GridRow row = view->modelController()->getGridRow(item ? item->rowIndex() : -1);
    if (!row.isValid() || !binding || !row.modelGroup())
        return;
    const GridModelGroup *group = row.modelGroup();
    const GridSummary::SummaryValue value = view->modelController()->summary()->getGroupSummaryValue(group, binding);
    const QString text
            = value.type == GridSummary::None ? QString() : vln_summaryValueText(value, column->editorRepository());
    // Handlers receive the model column the rows are grouped by, or -1 when the group has no
    // binding.
    const int groupColumn = group->binding ? group->binding->column() : -1;
    SummaryGroupTextEventArgs args(binding, value.type, handedValue(value), groupColumn, text);
    emit view->summaryGroupTextChanging(&args);
    takeText(in, value, args.text(), args.textColor(), args.backgroundColor(), args.textAlignment());
}

// ---------------------------------------------------------------------------------------------

GridFooterSummaryPrimitive::GridFooterSummaryPrimitive(GraphicPrimitive *parent, GridSummaryLayoutEngine *engine)
    : ScrollableGraphicPrimitive(parent), m_engine(engine)
{
    // This primitive takes over the engine and deletes it in its destructor. Setting the parent
    // here, before any cell is made, lets the cells be created as its children.
    m_engine->setParentPrimitive(this);
}

// A destructor's body runs before that of the base class, so the cells go while the primitive they
// are children of still has its base part.
GridFooterSummaryPrimitive::~GridFooterSummaryPrimitive()
{
    // The cells are children of this primitive; the engine deletes them first.
    delete m_engine;
}

// Leaves the primitive with an empty rectangle, so it has to be placed again afterwards before the
// footer can be seen.
void GridFooterSummaryPrimitive::updateLayout()
{
    // Emptied so that the next placement lays the cells out even at the rectangle it had; they
    // are laid out there, not also into the empty one on the way.
    m_emptying = true;
    setRect(QRect());
    m_emptying = false;
}

// Only the size across the columns is given; the one along them is 0. The 8 px added are the two 4
// px insets of a cell's box: with rows 20 high the footer is 28 high and leaves the box 20. A
// hidden footer asks for no room at all.
QSize GridFooterSummaryPrimitive::sizeHint() const
{
    GridViewBase *view = m_engine->view();
    if (!view || !view->options() || !view->options()->isFooterSummaryVisible())
        return QSize(0, 0);
    GridViewPrimitiveBase *layout = view->layout();
    const int h = layout ? qMax(1, layout->layoutMetrics().rowSize.height()) + 8 : 0;
    return (layout && layout->orientation() == 2) ? QSize(h, 0) : QSize(0, h);
}

void GridFooterSummaryPrimitive::paintEvent(QPainter &painter)
{
    if (GraphicControl *c = control())
        m_engine->drawBackground(painter, c->palette(), boundedRect());
}

// Laying out the cells depends on this primitive's size, so it happens whenever a real rectangle
// is set. The empty one from updateLayout() is skipped.
void GridFooterSummaryPrimitive::resizeEvent(const QRect &)
{
    if (!m_emptying)
        m_engine->layoutCells();
}

// The footer follows the view's scrolling only in the direction in which the columns run, so that
// its cells stay under their columns; scrollY() is the counterpart for orientation 2. Scrolling
// through the rows does not move it.
int GridFooterSummaryPrimitive::scrollX() const
{
    GridViewBase *view = m_engine->view();
    GridViewPrimitiveBase *layout = view ? view->layout() : nullptr;
    return layout && layout->orientation() != 2 ? layout->scrollX() : 0;
}

int GridFooterSummaryPrimitive::scrollY() const
{
    GridViewBase *view = m_engine->view();
    GridViewPrimitiveBase *layout = view ? view->layout() : nullptr;
    return layout && layout->orientation() == 2 ? layout->scrollY() : 0;
}

// The engine gets no row item, as a footer belongs to no row: captionHeight() is then 0 and
// rowIndent() falls back to the indent of a default row. The base class takes over the new engine.
GridTableFooterSummaryPrimitive::GridTableFooterSummaryPrimitive(GridViewBase *view, GraphicPrimitive *parent)
    : GridFooterSummaryPrimitive(parent, new GridTableSummaryLayoutEngine(view, nullptr))
{ }

GridCardFooterSummaryPrimitive::GridCardFooterSummaryPrimitive(GridViewBase *view, GraphicPrimitive *parent)
    : GridFooterSummaryPrimitive(parent, new GridCardSummaryLayoutEngine(view, nullptr))
{ }

VORLIN_END_NAMESPACE
