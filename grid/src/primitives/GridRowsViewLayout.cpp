/*
 * Works out the sizes and positions of a view's rows and keeps their state: dragged sizes and
 * expanded previews. One layout belongs to each view; of() finds or makes it, install() replaces
 * it, and it dies with the view. metrics() turns options and style into line widths and cell
 * sizes, rowHeight() and rowWidth() build on that for the two orientations, and rowExtent() adds
 * stored sizes and group footers. layoutRows() feeds the rows to the engine of the rows area.
 * Several methods here answer with constants: no editor, no fixed columns, one line per row,
 * columns 100 wide.
 */
#include "primitives/GridRowsViewLayout_p.h"

#include <QtCore/QPointer>

#include <cmath>
#include <limits>

#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

#include <VorlinBase/DPIHelper.h>

#include "controller/GridCellSelectionRange.h"
#include "controller/GridModelController.h"
#include "primitives/CellMouseClickHandler.h"
#include "controller/GridModelGroup.h"
#include "primitives/GridRowsPrimitiveAbstract.h"
#include "views/GridBase.h"
#include "views/GridCellPainting.h"
#include "views/GridColumnBase.h"
#include "views/GridRowsLayoutEngine.h"
#include "views/GridTableView.h"
#include "views/GridTableViewOptions.h"
#include "views/GridThemeManager.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"
#include "views/GridViewPrimitiveBase.h"
#include "views/GridViewport.h"

VORLIN_BEGIN_NAMESPACE

namespace {

constexpr int kPreviewExpandedKey = 1;
// The same 15 as the band width in the row painting; if only one of them changes, indents and
// painted bands drift apart.
constexpr int kGroupIndent = 15;

QHash<GridViewBase *, GridRowsViewLayout *> &rowsViewLayouts()
{
    // Never destroyed: a view still alive at exit, or taken down after the static objects, would
    // otherwise look its layout up in a table that is gone (and the layouts would be orphaned).
    static auto *all = new QHash<GridViewBase *, GridRowsViewLayout *>;
    return *all;
}

// The last answer of GridRowsViewLayout::of: cells of one view ask a few times each per paint.
struct LastRowsViewLayout
{
    GridViewBase *view = nullptr;
    GridRowsViewLayout *layout = nullptr;
};
// The empty entry has a null view, which of() turns away before it looks here, so it cannot be
// taken for an answer.
LastRowsViewLayout lastRowsViewLayout;

// Has to run before a view's layout is deleted, or of() would go on handing out the dead pointer,
// even to a new view at the same address.
void forgetRowsViewLayout(GridViewBase *view)
{
    if (lastRowsViewLayout.view == view)
        lastRowsViewLayout = LastRowsViewLayout();
}

// Converting a double outside the int range is undefined in C++, so such values stop at the limits
// and NaN becomes 0.
int clampToInt(double value)
{
    if (!(value == value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

// Sums that saturate: row heights come from options and models the application controls.


double safeZoom(double zoom)
{
    // Zero, negative, infinite and NaN zooms count as 1, which also keeps the divisor in
    // setRowSize() usable.
    return (zoom > 0.0 && std::isfinite(zoom)) ? zoom : 1.0;
}

// Row state is stored under the model index of column 0. An invalid row gives an invalid index.
QModelIndex rowKey(const GridRow &row)
{
    return row.isValid() ? row.modelIndex(0) : QModelIndex();
}

} // namespace

// Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
int vln_roundHalfAway(double value)
{
    return clampToInt(value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5));
}

// Scales the size in the unit the font was set in and returns the font unchanged for a factor that
// is not positive and finite. A font of 10 pixels at 1.25 comes to 12.5 and is rounded to 13.
QFont vln_scaledFont(const QFont &font, double factor)
{
    QFont scaled(font);
    if (!std::isfinite(factor) || factor <= 0.0)
        return scaled;
    // QFont reports a pixel size of -1 when its size was set in points.
    if (font.pixelSize() == -1) {
        const double points = font.pointSizeF() * factor;
        if (points > 0.0 && std::isfinite(points))
            scaled.setPointSizeF(qMin(points, 4096.0));
    } else {
        scaled.setPixelSize(qBound(1, vln_roundHalfAway(font.pixelSize() * factor), 4096));
    }
    return scaled;
}

bool vln_isLastRowOfGroup(const GridRow &row)
{
    if (!row.isValid())
        return false;
    if (row.type() == GridRow::DataRow)
        return row.last();
    // A collapsed group shows no rows beneath it, so its own row stands as the last one and the
    // footers follow it.
    return !row.isGroupExpanded();
}

QIcon vln_gridIcon(int kind, const QSize &size, GridBase *grid)
{
    // Size and grid play no part: the theme picks the icon by kind alone, and without a theme the
    // icon is null.
    Q_UNUSED(size);
    Q_UNUSED(grid);
    GridThemeManager *theme = GridBase::themeManager();
    return theme ? theme->getIcon(GridThemeManager::IconKind(kind)) : QIcon();
}

QWidget *vln_gridWidget(GridViewBase *view)
{
    return view ? static_cast<QWidget *>(view->grid()) : nullptr;
}

void vln_setNoAnimation(QWidget *grid, bool on)
{
    // Every cell paint sets the marker on the same widget: a dynamic property is set by name
    // through the whole meta-object chain, so a repeat of a recent setting is left out. A row's
    // pieces alternate between the grid and its style widget, hence two remembered.
    static QPointer<QWidget> last[2];
    static bool lastOn[2] = {false, false};
    if (!grid)
        return;
    for (int i = 0; i < 2; ++i) {
        // A QPointer turns null when its widget is deleted, so a new widget at the same address is
        // not mistaken for the old one. The property must be changed only through this function,
        // or the remembered value no longer matches it.
        if (last[i] == grid && lastOn[i] == on)
            return;
    }
    grid->setProperty("_vln_no_animation", on);
    // The same widget with a new value needs only its flag changed; shifting would put it in both
    // places.
    if (last[0] == grid) {
        lastOn[0] = on;
        return;
    }
    // The newest goes first; a widget in the second place is overwritten by the shift.
    last[1] = last[0];
    lastOn[1] = lastOn[0];
    last[0] = grid;
    lastOn[0] = on;
}

GridRowsViewLayout::GridRowsViewLayout(GridViewBase *view) : m_view(view) { }

GridRowsViewLayout::~GridRowsViewLayout()
{
    delete m_clickHandler;
}

// Takes ownership of the handler. Setting the present one again returns early, since the delete
// would otherwise leave the member pointing at a dead object.
void GridRowsViewLayout::setClickHandler(CellMouseClickHandler *handler)
{
    if (handler == m_clickHandler)
        return;
    delete m_clickHandler;
    m_clickHandler = handler;
}

bool GridRowsViewLayout::setCellFocus(int row, int column, Qt::KeyboardModifiers modifiers, int policy)
{
    Q_UNUSED(modifiers);
    Q_UNUSED(policy);
    GridModelController *controller = m_view ? m_view->modelController() : nullptr;
    if (!controller)
        return false;
    GridViewOptions *o = options();
    const GridRow target = row >= 0 ? controller->getGridRow(row) : GridRow();
    // An invalid target means clearing the focus, which is refused while the options ask to keep a
    // focused row. Without options it is allowed.
    if (!target.isValid() && o && o->keepFocusedRow())
        return false;
    // The focus change is wrapped in an update block, during which layoutRows() returns early if
    // the view reports that it is updating.
    m_view->beginUpdate();
    controller->setFocusCell(target, column);
    m_view->endUpdate();
    m_editorMark = false;
    return true;
}

bool GridRowsViewLayout::setFocusedRowIndex(int row, Qt::KeyboardModifiers modifiers, int policy)
{
    GridModelController *controller = m_view ? m_view->modelController() : nullptr;
    // The column is taken from the current focus. The -1 used without a controller has no effect,
    // for setCellFocus() then returns false.
    return setCellFocus(row, controller ? controller->focusedColumnIndex() : -1, modifiers, policy);
}

bool GridRowsViewLayout::setFocusedColumnIndex(int column, Qt::KeyboardModifiers modifiers, int policy)
{
    GridModelController *controller = m_view ? m_view->modelController() : nullptr;
    return setCellFocus(controller ? controller->focusedRowIndex() : -1, column, modifiers, policy);
}

bool GridRowsViewLayout::isEditing() const
{
    return false;
}

bool GridRowsViewLayout::isModified() const
{
    return false;
}

bool GridRowsViewLayout::isNewRowEditing() const
{
    return false;
}

// No editor exists at this level, so there is nothing that could refuse to close.
bool GridRowsViewLayout::closeEditor()
{
    return true;
}

bool GridRowsViewLayout::showNewRowEditor()
{
    // The old click handler is deleted although no editor opens.
    setClickHandler(nullptr);
    return false;
}

bool GridRowsViewLayout::checkActivationEditorPolicy(int) const
{
    return false;
}

// The two rows may come in either order. Without columns the block runs from the first to the last
// column; otherwise each column gets a range of its own, so columns that are not neighbours can be
// selected together.
void GridRowsViewLayout::selectColumnRange(const GridRow &from, const GridRow &to,
                                           const QList<GridColumnBase *> &columns, int flags)
{
    GridModelController *controller = m_view ? m_view->modelController() : nullptr;
    if (!controller || !from.isValid() || !to.isValid())
        return;
    QList<GridCellSelectionRange> ranges;
    const int top = qMin(from.rowIndex(), to.rowIndex());
    const int bottom = qMax(from.rowIndex(), to.rowIndex());
    if (columns.isEmpty()) {
        // The lower bound keeps the column index at 0 in a view without columns.
        ranges.append(GridCellSelectionRange(controller, controller->getGridRow(top).cell(0),
                                             controller->getGridRow(bottom).cell(qMax(0, m_view->columnCount() - 1))));
    } else {
        for (GridColumnBase *column : columns) {
            if (column)
                ranges.append(GridCellSelectionRange(controller, controller->getGridRow(top).cell(column->index()),
                                                     controller->getGridRow(bottom).cell(column->index())));
        }
    }
    controller->selectRanges(ranges, SelectionOperators(flags));
    if (GridRowsPrimitiveAbstract *rows = rowsPrimitive())
        rows->update();
}

// Answers null only for a null view; otherwise a layout is made at the first request and stays in
// the table. The single remembered answer saves the hash lookup on repeated calls.
GridRowsViewLayout *GridRowsViewLayout::of(GridViewBase *view)
{
    if (!view)
        return nullptr;
    if (lastRowsViewLayout.view == view)
        return lastRowsViewLayout.layout;
    auto &all = rowsViewLayouts();
    auto it = all.find(view);
    if (it != all.end()) {
        lastRowsViewLayout = LastRowsViewLayout { view, it.value() };
        return it.value();
    }
    GridRowsViewLayout *layout = new GridRowsViewLayout(view);
    all.insert(view, layout);
    // The view serves only as a key here. When destroyed is emitted its derived parts are already
    // gone, so it must not be called from this function.
    QObject::connect(view, &QObject::destroyed, [view]() {
        forgetRowsViewLayout(view);
        delete rowsViewLayouts().take(view);
    });
    lastRowsViewLayout = LastRowsViewLayout { view, layout };
    return layout;
}

// Takes ownership of the layout. A null one just removes the old, and the next of() makes a
// default layout again.
void GridRowsViewLayout::install(GridViewBase *view, GridRowsViewLayout *layout)
{
    if (!view)
        return;
    forgetRowsViewLayout(view);
    auto &all = rowsViewLayouts();
    const bool known = all.contains(view);
    // Pointers obtained earlier from of() end here, so callers should not keep them across an
    // install.
    delete all.take(view);
    if (layout)
        all.insert(view, layout);
    // A view that had an entry was connected when the entry was made, so only a new one needs the
    // connection.
    if (!known)
        QObject::connect(view, &QObject::destroyed, [view]() {
            forgetRowsViewLayout(view);
            delete rowsViewLayouts().take(view);
        });
}

GridViewOptions *GridRowsViewLayout::options() const
{
    return m_view ? m_view->options() : nullptr;
}

int GridRowsViewLayout::orientation() const
{
    GridViewPrimitiveBase *root = m_view ? m_view->layout() : nullptr;
    // Rows count as horizontal until the view has a root primitive.
    return root ? root->orientation() : 1;
}

// Computed anew at each call, with a style query and a text measurement, so callers fetch it once
// and keep the copy. Without options it is returned as constructed.
GridRowsMetrics GridRowsViewLayout::metrics() const
{
    GridRowsMetrics m;
    GridViewOptions *o = options();
    if (!o)
        return m;
    m.zoom = safeZoom(o->zoomFactor());
    const int lines = int(o->gridLines());
    const int width = qBound(0, o->gridLineWidth(), 1000);
    m.verticalLineWidth = (lines == 1 || lines == 2 || lines == 5 || lines == 6) ? width : 0;
    m.horizontalLineWidth = (lines >= 1 && lines <= 4) ? width : 0;
    const int orient = orientation();
    // Which settings ask for a separator depends on the direction of the rows: with 4, which has
    // only horizontal lines, it appears in orientation 1 and not in orientation 2.
    m.rowSeparator = lines == 2 || (lines == 4 && orient == 1) || (lines == 6 && orient == 2);

    QWidget *grid = vln_gridWidget(m_view);
    QStyle *style = grid ? grid->style() : QApplication::style();
    QStyleOptionViewItem item;
    if (grid)
        item.initFrom(grid);
    item.font = o->cellFont();
    item.fontMetrics = QFontMetrics(item.font);
    item.text = QStringLiteral("Hg");
    item.features = QStyleOptionViewItem::HasDisplay;
    const QSize hint = style->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), grid);
    // An option of -1 leaves the size to the style's hint for the sample text. Cell sizes stay
    // unscaled and the users multiply them by zoom, whereas the footer and group heights below
    // already contain it and must not be scaled again.
    m.cellWidth = o->cellWidth() != -1 ? o->cellWidth() : hint.width();
    m.cellHeight = o->cellHeight() != -1 ? o->cellHeight() : hint.height();
    // The summary items are as tall as a header cell of "Ag" in the cell font.
    const int a = vln_roundHalfAway(m.zoom * vln_getPixelMetric(QStyle::PM_HeaderMargin, grid));
    const int b = vln_roundHalfAway(m.zoom * vln_getPixelMetric(QStyle::PM_SmallIconSize, grid));
    const int th = vln_measuredTextSize(vln_scaledFont(o->cellFont(), m.zoom), Qt::TextSingleLine, QStringLiteral("Ag")).height();
    // The taller of icon and text, with a margin on both sides: an icon of 16, text of 14 and a
    // margin of 4 give 24.
    m.footerHeight = m.groupHeight = qMax(b, th) + 2 * a;
    m.footerWidth = m.groupWidth = 80;
    return m;
}

int GridRowsViewLayout::lineCount(int) const
{
    return 1;
}

int GridRowsViewLayout::defaultColumnWidth() const
{
    return 100;
}

// The rows area decides when there is one, then the root primitive; with neither the size is
// invalid.
QSize GridRowsViewLayout::viewSize() const
{
    if (GridRowsPrimitiveAbstract *rows = rowsPrimitive())
        return rows->rect().size();
    GridViewPrimitiveBase *root = m_view ? m_view->layout() : nullptr;
    return root ? root->rect().size() : QSize();
}

int GridRowsViewLayout::rowHeaderExtent() const
{
    return 0;
}

// With 0 at both ends, correctedSize() and dataRect() leave the scroll offset out of account.
int GridRowsViewLayout::fixedStartWidth() const
{
    return 0;
}

int GridRowsViewLayout::fixedEndWidth() const
{
    return 0;
}

int GridRowsViewLayout::rowSizingGripSize() const
{
    auto *table = qobject_cast<GridTableView *>(m_view);
    // Only a table view whose options allow row sizing has a grip; elsewhere the separator keeps
    // its own width.
    if (table && table->tableOptions() && table->tableOptions()->rowSizingEnabled())
        return vln_DPIScaled(4, vln_gridWidget(m_view));
    return 0;
}

int GridRowsViewLayout::rowLineCount() const
{
    // With 0 lines rowHeight() ignores lineHeight() and uses the common cell height.
    return 0;
}

int GridRowsViewLayout::lineHeight(const GridRow &, int) const
{
    return 0;
}

// A set height wins and is only zoomed. Otherwise the height comes from the zoomed font, but is
// never less than the small icon, plus two header margins.
int GridRowsViewLayout::groupRowTextHeight(int level) const
{
    GridViewOptions *o = options();
    if (!o)
        return 0;
    const double zoom = safeZoom(o->zoomFactor());
    if (o->groupRowHeight() > 0)
        return clampToInt(o->groupRowHeight() * zoom);
    QFont font = o->groupRowFont(level);
    if (o->groupSummaryPlace() == GridViewOptions::GroupSummaryPlace(2))
        font = vln_scaledFont(font, 0.75);
    QWidget *grid = vln_gridWidget(m_view);
    const QStyle *style = grid ? grid->style() : nullptr;
    // The style is asked again unless values are being held and were read for the same grid and
    // the same style object.
    if (!m_holdMetrics || !m_heldMetrics.valid || !style || m_heldMetrics.grid != grid
            || m_heldMetrics.style != style) {
        // The values are marked valid only while holding, so outside a hold each call reads them
        // afresh.
        m_heldMetrics = {grid, style, vln_getPixelMetric(QStyle::PM_HeaderMargin, grid),
                vln_getPixelMetric(QStyle::PM_SmallIconSize, grid), m_holdMetrics && style};
    }
    const int a = vln_roundHalfAway(zoom * m_heldMetrics.margin);
    const int b = vln_roundHalfAway(zoom * m_heldMetrics.iconSize);
    const int th = vln_measuredTextSize(vln_scaledFont(font, zoom), Qt::TextSingleLine, QStringLiteral("Ag")).height();
    return clampToInt(double(qMax(b, th)) + 2.0 * a);
}

// Meant to be set around a run of height queries. Both switching on and switching off drop the old
// values, so a new hold starts with a fresh reading.
void GridRowsViewLayout::holdStyleMetrics(bool hold)
{
    m_holdMetrics = hold;
    m_heldMetrics = HeldMetrics();
}

int GridRowsViewLayout::scrollX() const
{
    QScrollBar *bar = m_view ? m_view->horizontalScrollBar() : nullptr;
    // In orientation 2 the horizontal bar steps through rows, as layoutRows() uses it, and is no
    // pixel offset for the columns.
    return (bar && orientation() == 1) ? bar->value() : 0;
}

int GridRowsViewLayout::scrollY() const
{
    QScrollBar *bar = m_view ? m_view->verticalScrollBar() : nullptr;
    return (bar && orientation() == 2) ? bar->value() : 0;
}

// Places columns one after another at equal width: index 3 starts at 300. A cell height of 20 at
// zoom 1.5 with a line of 1 gives 31. A null column or a negative index returns the placement as
// constructed.
GridCellPlacement GridRowsViewLayout::cellPlacement(GridColumnBase *column) const
{
    GridCellPlacement p;
    if (!column || !m_view)
        return p;
    const int index = column->index();
    if (index < 0)
        return p;
    const GridRowsMetrics m = metrics();
    const int w = defaultColumnWidth();
    const int h = vln_addSat(clampToInt(m.cellHeight * m.zoom), m.horizontalLineWidth);
    p.visible = true;
    p.first = index == 0;
    p.lastLine = true;
    if (orientation() == 1)
        p.cellRect = QRect(vln_mulSat(index, w), 0, w, h);
    else
        p.cellRect = QRect(0, vln_mulSat(index, w), h, w);
    return p;
}

GridRowsPrimitiveAbstract *GridRowsViewLayout::rowsPrimitive() const
{
    return GridRowsPrimitiveAbstract::of(m_view);
}

// Feeds the engine in a fixed order: start of layout, rows pinned at the beginning, rows pinned at
// the end, scrolling rows, end of layout. Nothing happens without model, rows area or engine, or
// while the view is updating.
void GridRowsViewLayout::layoutRows(bool force)
{
    GridModelController *controller = m_view ? m_view->modelController() : nullptr;
    GridRowsPrimitiveAbstract *rows = rowsPrimitive();
    if (!controller || !controller->model() || !rows || m_view->isUpdating())
        return;
    GridRowsLayoutEngine *engine = rows->layoutEngine();
    if (!engine)
        return;
    const QRect area = scrollableRowsRect();
    const bool horizontal = orientation() == 1;
    const QSize size = viewSize();
    // Scrolling rows never draw over the fixed strips; their cells never over fixed columns.
    rows->mask().setRect(area);
    const int cross = horizontal ? size.width() : size.height();
    const int lead = fixedStartWidth();
    // What the fixed columns leave free across the rows: 800 with 100 and 50 fixed leaves 650, and
    // never less than 0.
    const int open = qMax(0, vln_addSat(vln_addSat(cross, -lead), -fixedEndWidth()));
    // Only the direction across is limited. Along the rows the rectangle reaches 2^29 to either
    // side of 0, which still fits an int.
    engine->setViewRect(horizontal ? QRect(lead, -(1 << 29), open, 1 << 30) : QRect(-(1 << 29), lead, 1 << 30, open));
    engine->beginLayout(horizontal ? size.width() : size.height(), horizontal ? area.height() : area.width(), 0,
                        force);
    const int count = controller->getGridRowCount();
    const int atStart = controller->getPinnedGridRowAtBeginningCount();
    const int atEnd = controller->getPinnedGridRowAtEndCount();
    // Pinned rows hold the first and last indexes. Of 100 rows with 2 and 3 pinned, 0 and 1 go to
    // the start, 97 to 99 to the end, and 2 to 96 scroll.
    for (int i = 0; i < atStart; ++i) {
        if (!engine->addPinnedRow(controller->getGridRow(i), true))
            break;
    }
    for (int i = count - atEnd; i < count; ++i) {
        // The index is negative when more rows are reported as pinned at the end than exist.
        if (i >= 0 && !engine->addPinnedRow(controller->getGridRow(i), false))
            break;
    }
    QScrollBar *bar = horizontal ? m_view->verticalScrollBar() : m_view->horizontalScrollBar();
    // The bar counts rows, not pixels: with 2 rows pinned at the start and a value of 10, the
    // first scrolling row is 12.
    const int first = qMax(atStart, atStart + (bar ? bar->value() : 0));
    for (int i = first; i < count - atEnd; ++i) {
        // The engine ends the run by returning false, so rows after that point are not visited.
        if (!engine->addRow(controller->getGridRow(i)))
            break;
    }
    engine->endLayout();
}

// The order matters: the fixed heights define the scrolling rectangle that the layout reads, and
// the repaint shows the result.
void GridRowsViewLayout::relayout()
{
    if (GridRowsPrimitiveAbstract *rows = rowsPrimitive()) {
        rows->updateFixedRowsHeight();
        rows->updateLayout();
        rows->update();
    }
}

bool GridRowsViewLayout::hasGroupingIndent(const GridColumnBase *) const
{
    return false;
}

int GridRowsViewLayout::rowIndent(const GridRow &row) const
{
    GridModelController *controller = m_view ? m_view->modelController() : nullptr;
    // An invalid row gets the indent of the full grouping depth.
    if (!row.isValid())
        return controller ? vln_mulSat(controller->groupingDepth(), kGroupIndent) : 0;
    const int depth = row.depth();
    if (row.type() == GridRow::GroupRow)
        return vln_mulSat(qMax(0, depth), kGroupIndent);
    GridViewOptions *o = options();
    const bool style1 = o && o->rowStyle() == GridViewOptions::OfficeRowStyle;
    // A data row stands one step further in than a group row of the same depth: at depth 1 the
    // group row gets 15 and the data row 30, or 15 in the office style.
    return vln_mulSat(qMax(0, style1 ? depth : depth + 1), kGroupIndent);
}

// What remains between the fixed strips: a height of 400 with 45 at the top and 30 at the bottom
// gives a rectangle from 45, 325 high. Strips larger than the view leave an empty rectangle, not a
// negative one. In orientation 2 the top height is taken from the left.
QRect GridRowsViewLayout::scrollableRowsRect() const
{
    const QSize size = viewSize();
    GridRowsPrimitiveAbstract *rows = rowsPrimitive();
    const int topFixed = rows ? rows->topFixedHeight() : 0;
    const int bottomFixed = rows ? rows->bottomFixedHeight() : 0;
    if (orientation() == 1) {
        const int top = qMin(topFixed, size.height());
        return QRect(0, top, size.width(), qMax(0, vln_addSat(vln_addSat(size.height(), -top), -bottomFixed)));
    }
    const int left = qMin(topFixed, size.width());
    return QRect(left, 0, qMax(0, vln_addSat(vln_addSat(size.width(), -left), -bottomFixed)), size.height());
}

bool GridRowsViewLayout::isPreviewExpanded(const GridRow &row) const
{
    GridViewOptions *o = options();
    if (!o || o->previewRowExpandStyle() == GridViewOptions::PreviewKeepExpanded)
        return true;
    // A row without an entry counts as collapsed.
    return m_previewExpanded.value(QPersistentModelIndex(rowKey(row)), false);
}

void GridRowsViewLayout::setPreviewExpanded(const GridRow &row, bool expanded)
{
    const QPersistentModelIndex key(rowKey(row));
    if (!key.isValid())
        return;
    m_previewExpanded.insert(key, expanded);
    // A stored size was set for the expanded row and would keep the collapsed one just as tall.
    if (!expanded)
        m_sizes.remove(key);
    if (m_view)
        m_view->requestUpdateLayout(false);
    relayout();
}

void GridRowsViewLayout::setRowSize(const GridRow &row, int size)
{
    GridViewOptions *o = options();
    const QPersistentModelIndex key(rowKey(row));
    if (!o || !key.isValid())
        return;
    // With previews enabled, a collapsed row does not take a size of its own; the layout below
    // still runs.
    if (!o->isPreviewRowEnabled() || isPreviewExpanded(row)) {
        const int own = orientation() == 1 ? rowHeight(row, rowLineCount() >= 1) : rowWidth(row);
        // Never less than the row's natural size, and stored without zoom: 60 at zoom 1.5 is kept
        // as 40 and read back as 80 at zoom 2.
        m_sizes.insert(key, double(qMax(size, own)) / safeZoom(o->zoomFactor()));
    }
    layoutRows(true);
    if (GridRowsPrimitiveAbstract *rows = rowsPrimitive())
        rows->update();
}

// On false the caller's value is left untouched; a null pointer may be passed to ask only whether
// a size exists.
bool GridRowsViewLayout::storedRowSize(const GridRow &row, int *size) const
{
    auto it = m_sizes.constFind(QPersistentModelIndex(rowKey(row)));
    if (it == m_sizes.constEnd())
        return false;
    GridViewOptions *o = options();
    if (size)
        *size = vln_roundHalfAway(it.value() * safeZoom(o ? o->zoomFactor() : 1.0));
    return true;
}

// The size of a row without preview, also used for the new row's strip. A cell of 20 with a line
// of 1 gives 21, and 23 with a separator.
int GridRowsViewLayout::defaultRowHeight() const
{
    const GridRowsMetrics m = metrics();
    if (orientation() == 1) {
        int h = vln_mulSat(vln_addSat(m.horizontalLineWidth, clampToInt(m.cellHeight * m.zoom)), qMax(1, lineCount(1)));
        if (m.rowSeparator)
            h = vln_addSat(h, vln_addSat(m.horizontalLineWidth, 1));
        return h;
    }
    const int n2 = qMax(1, lineCount(2));
    const int w = clampToInt(m.cellWidth * m.zoom);
    const int base = w == -1 ? defaultColumnWidth() : vln_mulSat(w, n2);
    return vln_addSat(base, vln_mulSat(m.verticalLineWidth, n2));
}

int GridRowsViewLayout::previewExtent(const GridRow &row, int lineWidth) const
{
    GridViewOptions *o = options();
    if (!o)
        return 0;
    const bool expanded = isPreviewExpanded(row);
    // The text button stands at the preview's end and is 16 high: a shorter expanded preview would
    // cut it, so it takes at least the button's room, as a collapsed one does.
    const int height = qMax(0, o->previewRowHeight());
    int h = 0;
    if (o->previewRowExpandStyle() == GridViewOptions::PreviewTextButton)
        h = expanded ? (height > 0 ? qMax(height, 16) : 0) : 16;
    else
        h = expanded ? height : 0;
    // Without a preview its line is left out too.
    if (h == 0)
        return 0;
    // Only the height is zoomed, not the line: 20 at zoom 1.5 with a line of 1 gives 31, and a
    // collapsed text button gives 25.
    return vln_addSat(lineWidth, vln_roundHalfAway(safeZoom(o->zoomFactor()) * h));
}

// Answers with a height in orientation 1 and a width in orientation 2. An invalid row selects the
// footer sizes instead of the group ones.
int GridRowsViewLayout::groupSummaryHeight(const GridRow &row) const
{
    const GridRowsMetrics m = metrics();
    const int n1 = qMax(1, lineCount(1));
    const int n2 = qMax(1, lineCount(2));
    const int d = defaultColumnWidth();
    GridViewOptions *o = options();
    const int place = o ? int(o->groupSummaryPlace()) : 0;
    if (orientation() == 1) {
        if (!row.isValid())
            return vln_addSat(vln_mulSat(vln_addSat(m.footerHeight, 4), n1), vln_addSat(m.horizontalLineWidth, 4));
        if (place == 1)
            return vln_mulSat(vln_addSat(m.horizontalLineWidth, m.groupHeight), n1);
        // Each line gets 4 extra pixels and the whole another 4: a group height of 24 with a line
        // of 1 gives 33, against 25 for place 1 above.
        return vln_addSat(vln_mulSat(vln_addSat(m.groupHeight, 4), n1), vln_addSat(m.horizontalLineWidth, 4));
    }
    if (row.isValid() && place == 1)
        return vln_addSat(d, vln_mulSat(m.verticalLineWidth, n2));
    const int width = row.isValid() ? m.groupWidth : m.footerWidth;
    if (width == -1)
        return vln_addSat(vln_addSat(d, vln_mulSat(4, n2)), 4);
    return vln_addSat(vln_mulSat(vln_addSat(width, 4), n2), vln_addSat(m.verticalLineWidth, 4));
}

// Group rows are built from their text height and, depending on the summary place, the summary.
// Data rows add up the lines or one cell height, then the preview, then the separator.
int GridRowsViewLayout::rowHeight(const GridRow &row, bool useLineHeights) const
{
    const GridRowsMetrics m = metrics();
    GridViewOptions *o = options();
    const int place = o ? int(o->groupSummaryPlace()) : 0;
    const int bh = m.horizontalLineWidth;
    if (row.isValid() && row.type() != GridRow::DataRow) {
        int g = 0;
        if (place != 1) {
            g = groupRowTextHeight(row.depth());
            if (o && o->rowStyle() == GridViewOptions::OfficeRowStyle)
                g = vln_addSat(g, 13);
        }
        if (place == 1)
            return groupSummaryHeight(row);
        if (place == 2)
            return vln_addSat(vln_addSat(g, groupSummaryHeight(row)), bh);
        return vln_addSat(g, bh);
    }
    int h = 0;
    const int lines = rowLineCount();
    if (row.isValid() && useLineHeights && lines >= 1) {
        h = vln_mulSat(bh, lines);
        for (int i = 0; i < lines; ++i)
            h = vln_addSat(h, lineHeight(row, i));
    } else {
        h = vln_mulSat(vln_addSat(bh, clampToInt(m.cellHeight * m.zoom)), qMax(1, lineCount(1)));
    }
    if (row.isValid() && o && o->isPreviewRowEnabled())
        h = vln_addSat(h, previewExtent(row, bh));
    // Separator and sizing grip share the same room, so the larger one counts: a line of 1 and a
    // grip of 4 add 4, not 6.
    if (m.rowSeparator)
        h = vln_addSat(h, qMax(vln_addSat(bh, 1), rowSizingGripSize()));
    return h;
}

// The counterpart of rowHeight() for orientation 2, where the row's extent is a width and vertical
// lines divide the rows.
int GridRowsViewLayout::rowWidth(const GridRow &row) const
{
    const GridRowsMetrics m = metrics();
    GridViewOptions *o = options();
    const int place = o ? int(o->groupSummaryPlace()) : 0;
    const int bv = m.verticalLineWidth;
    const int n2 = qMax(1, lineCount(2));
    if (row.isValid() && row.type() != GridRow::DataRow) {
        int g = 0;
        if (place != 1) {
            g = groupRowTextHeight(row.depth());
            if (o && o->rowStyle() == GridViewOptions::OfficeRowStyle)
                g = vln_addSat(g, 13);
        }
        if (place == 1)
            return vln_addSat(groupSummaryHeight(row), bv);
        if (place == 2)
            return vln_addSat(vln_addSat(g, groupSummaryHeight(row)), vln_mulSat(2, bv));
        return vln_addSat(g, bv);
    }
    const int w = clampToInt(m.cellWidth * m.zoom);
    int extent = vln_addSat(w == -1 ? defaultColumnWidth() : vln_mulSat(w, n2), vln_mulSat(bv, n2));
    if (row.isValid() && o && o->isPreviewRowEnabled())
        extent = vln_addSat(extent, previewExtent(row, bv));
    if (m.rowSeparator)
        extent = vln_addSat(extent, qMax(vln_addSat(bv, 1), rowSizingGripSize()));
    return extent;
}

int GridRowsViewLayout::rowExtent(const GridRow &row, bool withFooters) const
{
    int extent = 0;
    // Only data rows use a stored size; other rows are always computed.
    if (!(row.isValid() && row.type() == GridRow::DataRow && storedRowSize(row, &extent)))
        extent = orientation() == 1 ? rowHeight(row, rowLineCount() >= 1) : rowWidth(row);
    GridViewOptions *o = options();
    if (withFooters && o && int(o->groupSummaryPlace()) == 3 && vln_isLastRowOfGroup(row)) {
        GridRow current = row;
        // Adds one summary for the row at hand, then climbs to the parent group row as long as the
        // current row has a group and is the last in it. A row that closes several nested groups
        // so makes room for all their footers.
        while (current.isValid()) {
            extent = vln_addSat(extent, groupSummaryExtent(current));
            GridModelGroup *group = current.modelGroup();
            if (!group || !current.last())
                break;
            current = current.parentGroupRow();
        }
    }
    return extent;
}

int GridRowsViewLayout::groupSummaryExtent(const GridRow &row) const
{
    // No case for the orientation is needed, since groupSummaryHeight() already makes it.
    return groupSummaryHeight(row);
}

VORLIN_END_NAMESPACE
