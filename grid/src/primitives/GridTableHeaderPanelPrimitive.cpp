/*
 * Lays out the header of table views: one primitive for each column or band, the quick buttons
 * before them, and the separator lines of the fixed columns. The column header layout owns the
 * geometry; the panel shifts it past the row indent and the quick button and adds up the total
 * size. A layout pass sizes the buttons first, because the columns start after them, then places
 * the columns, and last notes what it was made for, so that plain scrolling can skip the work. The
 * banded panel replaces single steps of this pass. Orientation 1 runs the columns horizontally,
 * the other one vertically.
 */
#include "GridTableHeaderPanelPrimitive.h"

#include <algorithm>
#include <limits>

#include <QtGui/QPainter>

#include <VorlinGrid/GraphicControl.h>

#include "primitives/GridColumnDragObjects.h"
#include "primitives/GridColumnPrimitive.h"
#include "primitives/GridColumnQuickButtonPrimitive.h"
#include "primitives/GridFieldChooserProvider.h"
#include "views/GridBandedTableViewOptions.h"
#include "views/GridColumn.h"
#include "views/GridColumnHeaderLayout.h"
#include "views/GridTableViewOptions.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"
#include "views/GridPrefetch_p.h"
#include "views/GridViewPrimitiveBase.h"
#include "views/GridFixedColumns_p.h"

VORLIN_BEGIN_NAMESPACE

namespace {
// Header extents near the integer limits (a hostile zoom) add up without overflow.
int saturatedSum(qint64 a, qint64 b, qint64 c)
{
    // The sum is made in 64 bits and cut at the largest int: 2147483000 + 1000 + 0 gives
    // 2147483647 and not a negative size. There is no lower limit, so the parts must not be far
    // below zero.
    return int(std::min<qint64>(a + b + c, std::numeric_limits<int>::max()));
}
} // namespace

namespace {
// Whatever is not a GridColumn counts as a band; null does not, and so takes the path of plain
// columns.
bool isBand(const GridColumnBase *column)
{
    return column && !qobject_cast<const GridColumn *>(column);
}
} // namespace

GridTableHeaderPanelPrimitive::GridTableHeaderPanelPrimitive(GridViewBase *view, GraphicPrimitive *parent)
    : ScrollableGraphicPrimitive(parent), m_view(view)
{
    setOverflow(ScrollOverflowHidden);
    m_columnsQuickButton = new GridColumnQuickButtonPrimitive(this, vln_fieldChooserProviders(view).value(0), 0);
    if (GridTableViewOptions *t = GridTableViewOptions::get(view))
        m_columnsQuickButton->setMaxDropDownCount(t->columnsQuickCustomizationMaxDropDownCount());
}

// The panel owns the primitives in its map and deletes them here, on removal and on replacement;
// nobody else may delete them while they are listed.
GridTableHeaderPanelPrimitive::~GridTableHeaderPanelPrimitive()
{
    qDeleteAll(m_primitives);
    m_primitives.clear();
    delete m_columnsQuickButton;
}

GridViewBase *GridTableHeaderPanelPrimitive::view() const
{
    return m_view;
}

GridViewPrimitiveBase *GridTableHeaderPanelPrimitive::viewLayout() const
{
    return m_view ? m_view->layout() : nullptr;
}

// Without a layout the header counts as one row, and below as one column, so callers do not get 0.
int GridTableHeaderPanelPrimitive::headerRowCount() const
{
    GridViewPrimitiveBase *root = viewLayout();
    return root && root->columnHeaderLayout() ? root->columnHeaderLayout()->rowCount() : 1;
}

int GridTableHeaderPanelPrimitive::headerColumnCount() const
{
    GridViewPrimitiveBase *root = viewLayout();
    return root && root->columnHeaderLayout() ? root->columnHeaderLayout()->columnCount() : 1;
}

GridTableColumnPrimitive *GridTableHeaderPanelPrimitive::columnPrimitive(const GridColumnBase *column) const
{
    return m_primitives.value(column);
}

// Adding a column a second time replaces its primitive. The check box is added just when the
// button's popup exists.
void GridTableHeaderPanelPrimitive::addColumnPrimitive(GridColumnBase *column)
{
    if (!column)
        return;
    if (m_columnsQuickButton->popup())
        m_columnsQuickButton->popup()->addColumnCheckBox(column);
    auto *primitive = new GridTableColumnPrimitive(this, column);
    primitive->createColumnEditor();
    // take() gives null for a column that is not listed, and deleting null does nothing, so new
    // and known columns need no separate paths.
    delete m_primitives.take(column);
    m_primitives.insert(column, primitive);
}

void GridTableHeaderPanelPrimitive::removeColumnPrimitive(GridColumnBase *column)
{
    if (m_columnsQuickButton->popup())
        m_columnsQuickButton->popup()->removeColumnCheckBox(column);
    delete m_primitives.take(column);
}

// The header scrolls along its columns alone: orientation 1 has a horizontal offset, orientation 2
// a vertical one, and the other axis reports 0.
int GridTableHeaderPanelPrimitive::scrollX() const
{
    GridViewPrimitiveBase *root = viewLayout();
    return root && root->orientation() == 1 ? root->scrollX() : 0;
}

int GridTableHeaderPanelPrimitive::scrollY() const
{
    GridViewPrimitiveBase *root = viewLayout();
    return root && root->orientation() == 2 ? root->scrollY() : 0;
}

// Runs the layout for its sizes alone. The flag makes updateLayout() stop early and
// layoutColumnPrimitives() do nothing, so no column moves and the record of the last real layout
// stays valid.
void GridTableHeaderPanelPrimitive::measure()
{
    m_measuring = true;
    updateLayout();
    m_measuring = false;
}

void GridTableHeaderPanelPrimitive::updateLayout()
{
    // Must come before layoutHeader(), which reads the button's extent as the start of the
    // columns.
    updateQuickButtonSizes();
    const QSize S = layoutHeader();
    setViewSize(S);
    GridViewPrimitiveBase *root = viewLayout();
    const bool o1 = !root || root->orientation() == 1;
    // The panel asks for room across its columns alone and reports 0 along them, where it scrolls:
    // a header of 1200 by 24 in orientation 1 gives 0 by 24.
    m_panelSize = o1 ? QSize(0, S.height()) : QSize(S.width(), 0);
    if (m_measuring)
        return;
    ScrollableGraphicPrimitive::updateLayout();
    ++m_layoutCount;
    // The rectangle, the scroll offset and the generation of the column layout are what
    // isLaidOutAsNow() and followScroll() compare with later. They are noted last, after the pass
    // is complete.
    m_laidOutRect = rect();
    m_laidOutScroll = QPoint(scrollX(), scrollY());
    GridColumnHeaderLayout *l = root ? root->columnHeaderLayout() : nullptr;
    m_laidOutGeneration = l ? l->layoutGeneration() : -1;
}

// Tells whether a layout made for this generation and rectangle still holds. A pending column
// layout means that it does not, even with equal generations. Scrolling is left to the callers, as
// one of them has to ignore it.
static bool headerLaidOutAsNow(const GridTableHeaderPanelPrimitive *panel, GridViewPrimitiveBase *root,
        int generation, const QRect &rect)
{
    GridColumnHeaderLayout *l = root ? root->columnHeaderLayout() : nullptr;
    return l && generation == l->layoutGeneration() && !l->isLayoutPending() && rect == panel->rect();
}

bool GridTableHeaderPanelPrimitive::isLaidOutAsNow() const
{
    return headerLaidOutAsNow(this, viewLayout(), m_laidOutGeneration, m_laidOutRect)
            && m_laidOutScroll == QPoint(scrollX(), scrollY());
}

// The rectangles of the columns do not contain the scroll offset, so when nothing but the offset
// changed it is enough to note the new one. Anything else needs a full layout.
void GridTableHeaderPanelPrimitive::followScroll()
{
    if (!m_measuring && headerLaidOutAsNow(this, viewLayout(), m_laidOutGeneration, m_laidOutRect)) {
        m_laidOutScroll = QPoint(scrollX(), scrollY());
        return;
    }
    updateLayout();
}

// Places each primitive from its item's geometry; q is the extent of the quick button along the
// columns. The button has to have its size by then.
void GridTableHeaderPanelPrimitive::layoutColumnPrimitives(int q)
{
    if (m_measuring)
        return;
    GridViewPrimitiveBase *root = viewLayout();
    GridColumnHeaderLayout *l = root ? root->columnHeaderLayout() : nullptr;
    if (!l)
        return;
    const bool o1 = root->orientation() == 1;
    const int I = root->rowIndent(GridRow());
    // The item's geometry starts at 0, the columns after the button and the row indent.
    const int shift = I + q;
    // Asked of the memory together: a wide grid's header primitives lie apart, and a fresh one's
    // were last touched when they were made.
    for (auto it = m_primitives.cbegin(); it != m_primitives.cend(); ++it)
        vln_gridPrefetch(it.value(), sizeof(GridTableColumnPrimitive));
    for (auto it = m_primitives.cbegin(); it != m_primitives.cend(); ++it) {
        GridTableColumnPrimitive *p = it.value();
        // A column without an item or with a hidden one is just hidden; its primitive keeps the
        // old rectangle, which must not be relied on until it shows again.
        GridColumnHeaderItem *item = l->findItem(it.key());
        const bool visible = item && item->isVisible();
        p->setVisibility(visible);
        if (!visible)
            continue;
        // A hostile zoom leaves geometry near the integer limits: move it saturating.
        const QRect g = item->geometry();
        const qint64 dx = o1 ? shift : 0;
        const qint64 dy = o1 ? 0 : shift;
        // The sums are made in 64 bits, and each edge is then held to half the int range, which
        // leaves headroom for later sums on that edge.
        const auto sat = [](qint64 v) {
            const qint64 low = std::numeric_limits<int>::min() / 2;
            const qint64 high = std::numeric_limits<int>::max() / 2;
            return int(std::clamp(v, low, high));
        };
        QRect r(QPoint(sat(g.left() + dx), sat(g.top() + dy)), QPoint(sat(g.right() + dx), sat(g.bottom() + dy)));
        // First along the whole strip, not only in its band: a later band's first column keeps its left edge.
        const bool first = item->isFirstVisible();
        // The first visible column also covers the row indent. With a button of 16 and an indent
        // of 10, geometry from 0 to 99 moves to 26 to 125, and the left edge then goes back to 16,
        // so the column is 110 wide.
        if (o1) {
            if (first)
                r.setLeft(q);
        } else {
            if (first)
                r.setTop(q);
        }
        p->setRect(r);
        const bool fixed = vln_heldPosition(item) != ItemPositionNone;
        // Across the columns nothing scrolls, so that axis is fixed for all of them; along them
        // just the held columns are fixed.
        setFixedGPX(p, o1 ? fixed : true);
        setFixedGPY(p, o1 ? true : fixed);
        p->setMasked(!fixed);
        // Comes after the rectangle and the fixed flags, so that the primitive arranges its
        // content with its final place.
        p->updateLayout();
    }
}

// Places the columns and the quick button and returns the size of the whole header, which
// updateLayout() makes the scrollable view size. Without a view layout or column layout the size
// is empty.
QSize GridTableHeaderPanelPrimitive::layoutHeader()
{
    GridViewPrimitiveBase *root = viewLayout();
    GridColumnHeaderLayout *l = root ? root->columnHeaderLayout() : nullptr;
    if (!root || !l)
        return QSize(0, 0);
    const bool o1 = root->orientation() == 1;
    const int q = o1 ? m_columnsQuickButton->width() : m_columnsQuickButton->height();
    layoutColumnPrimitives(q);
    GridViewOptions *o = m_view->options();
    // The button scrolls away just with the office row style and no columns fixed at the start. As
    // soon as there are such columns it stays, since they begin right after it.
    const bool fixed = !(o && o->rowStyle() == GridViewOptions::OfficeRowStyle) || l->fixedStartExtent() > 0;
    setQuickButtonsFixed(o1, fixed);
    const int I = root->rowIndent(GridRow());
    // A negative width or height counts as 0 before it goes into the sums.
    const QSize total = l->totalSize().expandedTo(QSize(0, 0));
    GridTableViewOptions *t = GridTableViewOptions::get(m_view);
    const bool headerVisible = !t || t->columnsHeader();
    const QSize button = m_columnsQuickButton->rect().size();
    if (o1) {
        // A header that is switched off has no height. One that is on but has no columns to give
        // it a height takes the button's, so the button stays within reach.
        int H = headerVisible ? total.height() : 0;
        if (H == 0 && headerVisible)
            H = button.height();
        // The button keeps its width and is stretched over the header's full height. The size
        // returned then adds up as button 16, indent 10 and columns 300 to 326.
        m_columnsQuickButton->setRect(QRect(0, 0, button.width(), H));
        return QSize(saturatedSum(q, I, total.width()), H);
    }
    int W = headerVisible ? total.width() : 0;
    if (W == 0 && headerVisible)
        W = button.width();
    m_columnsQuickButton->setRect(QRect(0, 0, W, button.height()));
    return QSize(W, saturatedSum(q, I, total.height()));
}

// Takes the hinted size at the present position. A hint without width hides the button; in
// orientation 1 the columns then also start without a gap, as its extent is 0.
void GridTableHeaderPanelPrimitive::updateQuickButtonSizes()
{
    const QSize hint = m_columnsQuickButton->sizeHint();
    m_columnsQuickButton->setRect(QRect(m_columnsQuickButton->rect().topLeft(), hint));
    m_columnsQuickButton->setVisibility(hint.width() != 0);
}

void GridTableHeaderPanelPrimitive::setQuickButtonsFixed(bool horizontal, bool fixed)
{
    // The bands button is null in a panel without one and is skipped. Both buttons get the same
    // flags, so they scroll or stay together.
    for (GridColumnQuickButtonPrimitive *b : {m_columnsQuickButton, bandsQuickButton()}) {
        if (!b)
            continue;
        setFixedGPX(b, horizontal ? fixed : true);
        setFixedGPY(b, horizontal ? true : fixed);
        b->setMasked(!fixed);
    }
}

// Answers 0 for an object that is not a dragged column, 1 for a column that cannot be dropped here
// and 2 for one that can.
int GridTableHeaderPanelPrimitive::checkDragDropEvent(const QPoint &pos, GridDragDropObject *object)
{
    GridTableDragColumnObject *drag = qobject_cast<GridTableDragColumnObject *>(object);
    if (!drag)
        return 0;
    GridColumnPrimitive *target = drag->lastTarget();
    // With a last target the drop is tested at its far edge and half its height, in its own
    // coordinates, not at the pointer: a target of 80 by 24 is asked at 79, 12.
    if (target)
        return drag->checkDrop(QPoint(target->width() - 1, target->height() / 2), target) ? 2 : 1;
    return drag->checkDrop(pos, nullptr) ? 2 : 1;
}

// ---------------------------------------------------------------------------------------------

GridBandedTableHeaderPanelPrimitive::GridBandedTableHeaderPanelPrimitive(GridViewBase *view, GraphicPrimitive *parent)
    : GridTableHeaderPanelPrimitive(view, parent)
{
    // The base constructor has already made the columns button; this one takes the second field
    // chooser provider.
    m_bandsQuickButton = new GridColumnQuickButtonPrimitive(this, vln_fieldChooserProviders(view).value(1), 1);
    if (GridBandedTableViewOptions *b = GridBandedTableViewOptions::get(view))
        m_bandsQuickButton->setMaxDropDownCount(b->bandsQuickCustomizationMaxDropDownCount());
}

// Deletes the bands button alone; the base destructor, which runs next, deletes the primitives,
// bands included, and the columns button.
GridBandedTableHeaderPanelPrimitive::~GridBandedTableHeaderPanelPrimitive()
{
    delete m_bandsQuickButton;
}

// Bands go to the popup of their own button and get a band primitive; plain columns are left to
// the base. Both kinds share one map, so a lookup by column finds either.
void GridBandedTableHeaderPanelPrimitive::addColumnPrimitive(GridColumnBase *column)
{
    if (!isBand(column)) {
        GridTableHeaderPanelPrimitive::addColumnPrimitive(column);
        return;
    }
    if (m_bandsQuickButton->popup())
        m_bandsQuickButton->popup()->addColumnCheckBox(column);
    auto *primitive = new GridTableBandPrimitive(this, column);
    primitive->createColumnEditor();
    delete m_primitives.take(column);
    m_primitives.insert(column, primitive);
}

// The same split as on adding, so that the check box is taken from the popup it was put in.
void GridBandedTableHeaderPanelPrimitive::removeColumnPrimitive(GridColumnBase *column)
{
    if (!isBand(column)) {
        GridTableHeaderPanelPrimitive::removeColumnPrimitive(column);
        return;
    }
    if (m_bandsQuickButton->popup())
        m_bandsQuickButton->popup()->removeColumnCheckBox(column);
    delete m_primitives.take(column);
}

// As in the base, but with two areas, bands and columns, each with its own button. In orientation
// 1 the bands lie above the columns, otherwise before them.
QSize GridBandedTableHeaderPanelPrimitive::layoutHeader()
{
    GridViewPrimitiveBase *root = viewLayout();
    GridColumnHeaderLayout *l = root ? root->columnHeaderLayout() : nullptr;
    if (!root || !l)
        return QSize(0, 0);
    const bool o1 = root->orientation() == 1;
    // One button is enough to measure, because updateQuickButtonSizes() has given both the same
    // extent along the columns.
    const int q = o1 ? m_columnsQuickButton->width() : m_columnsQuickButton->height();
    layoutColumnPrimitives(q);
    GridViewOptions *o = m_view->options();
    const bool fixed = !(o && o->rowStyle() == GridViewOptions::OfficeRowStyle) || l->fixedStartExtent() > 0;
    setQuickButtonsFixed(o1, fixed);
    const int I = root->rowIndent(GridRow());
    const QSize bands = l->bandsAreaSize().expandedTo(QSize(0, 0));
    const QSize columns = l->columnsAreaSize().expandedTo(QSize(0, 0));
    const QSize bb = m_bandsQuickButton->rect().size();
    const QSize cb = m_columnsQuickButton->rect().size();
    if (o1) {
        // With bands 24 high and columns 30 high, the bands button takes 0 to 24, the columns
        // button starts at 24 and is 30 high, and the header is 54 high. The wider of the two
        // areas sets the width. An area that is visible but empty takes the height of its button.
        int Hb = bands.height();
        int Hc = columns.height();
        if (Hb == 0 && l->isBandsHeaderVisible())
            Hb = bb.height();
        if (Hc == 0 && l->isColumnsHeaderVisible())
            Hc = cb.height();
        m_bandsQuickButton->setRect(QRect(0, 0, bb.width(), Hb));
        m_columnsQuickButton->setRect(QRect(0, m_bandsQuickButton->height(), cb.width(), Hc));
        return QSize(q + I + qMax(bands.width(), columns.width()), Hb + Hc);
    }
    // The same with the axes exchanged: the widths of the areas add up, and the taller one sets
    // the height.
    int Wb = bands.width();
    int Wc = columns.width();
    if (Wb == 0 && l->isBandsHeaderVisible())
        Wb = bb.width();
    if (Wc == 0 && l->isColumnsHeaderVisible())
        Wc = cb.width();
    m_bandsQuickButton->setRect(QRect(0, 0, Wb, bb.height()));
    m_columnsQuickButton->setRect(QRect(m_bandsQuickButton->width(), 0, Wc, cb.height()));
    return QSize(Wb + Wc, q + I + qMax(bands.height(), columns.height()));
}

void GridBandedTableHeaderPanelPrimitive::updateQuickButtonSizes()
{
    const QSize b = m_bandsQuickButton->sizeHint();
    const QSize c = m_columnsQuickButton->sizeHint();
    GridViewPrimitiveBase *root = viewLayout();
    const bool o1 = !root || root->orientation() == 1;
    QSize bs, cs;
    if (o1) {
        // Both buttons get the larger extent, so the columns have one common start: hints of 16
        // and 20 make both 20 wide.
        const int w = qMax(b.width(), c.width());
        bs = QSize(w, b.height());
        cs = QSize(w, c.height());
    } else {
        const int h = qMax(b.height(), c.height());
        bs = QSize(b.width(), h);
        cs = QSize(c.width(), h);
    }
    m_bandsQuickButton->setRect(QRect(m_bandsQuickButton->rect().topLeft(), bs));
    m_columnsQuickButton->setRect(QRect(m_columnsQuickButton->rect().topLeft(), cs));
    // Tested after the widths are evened out: in orientation 1 the buttons are therefore shown or
    // hidden together, in the other each by its own hint.
    m_bandsQuickButton->setVisibility(bs.width() != 0);
    m_columnsQuickButton->setVisibility(cs.width() != 0);
}

void GridBandedTableHeaderPanelPrimitive::setQuickButtonsFixed(bool horizontal, bool fixed)
{
    GridTableHeaderPanelPrimitive::setQuickButtonsFixed(horizontal, fixed);
}

// ---------------------------------------------------------------------------------------------

GridTableViewFixedSeparatorPrimitive::GridTableViewFixedSeparatorPrimitive(GridViewBase *view, GraphicPrimitive *parent)
    : GraphicPrimitive(parent), m_view(view)
{
    setTransparent(true);
}

// Works out the lines that part the fixed columns from the scrolling ones. A line that is not
// needed is left as a null line, which the caller tests for; without a column layout or a header
// panel both are.
void GridTableViewFixedSeparatorPrimitive::separatorLines(QLine *start, QLine *end) const
{
    *start = QLine();
    *end = QLine();
    GridViewPrimitiveBase *root = m_view ? m_view->layout() : nullptr;
    GridColumnHeaderLayout *l = root ? root->columnHeaderLayout() : nullptr;
    GridTableHeaderPanelPrimitive *panel = nullptr;
    if (root) {
        // The panel is found among the children of the columns item. If none matches, the last
        // failed cast leaves the pointer null.
        for (GraphicPrimitive *child : root->columnsItem()->childrenGP()) {
            if ((panel = dynamic_cast<GridTableHeaderPanelPrimitive *>(child)))
                break;
        }
    }
    if (!l || !panel)
        return;
    const bool o1 = root->orientation() == 1;
    const qint64 I = root->rowIndent(GridRow());
    const GraphicPrimitive *button = panel->columnsQuickButton();
    // A hidden button takes no room, whatever size it still has.
    const qint64 Q = button && button->visibility() ? (o1 ? button->width() : button->height()) : 0;
    const qint64 L = l->fixedStartExtent();
    const qint64 R = l->fixedEndExtent();
    const QRect A = root->columnsItem()->rect();
    // The line lies just inside the end of the fixed columns: an indent of 10, a button of 16 and
    // 200 of fixed columns end at 226, so it is drawn at 224.
    const qint64 startPos = I + Q + L - 2;
    // Positions are added in 64 bits and then held within 2 to the power of 24 either way, so that
    // huge extents do not overflow when they become int.
    const auto clampInt = [](qint64 v) { return int(qBound<qint64>(-(qint64(1) << 24), v, qint64(1) << 24)); };
    if (o1) {
        const int top = A.top();
        // The line starts at the top of the columns area and runs for the height of the whole
        // view, so it passes through the rows too.
        const int bottom = clampInt(qint64(A.top()) + root->height());
        if (L > 0)
            *start = QLine(clampInt(startPos), top, clampInt(startPos), bottom);
        if (R != 0) {
            // Counted back from the end of the header or of the area, whichever comes first, so
            // the line follows columns that do not fill the view. With an area of 600 at 0, a
            // header of 900 and 100 fixed at the end it is at 501.
            const qint64 x = A.left() + qMin<qint64>(panel->viewSize().width(), A.width()) - R + 1;
            // In a narrow view the fixed parts can meet. The start line then wins, and the end
            // line is dropped rather than drawn on or before it.
            if (!(L > 0 && startPos >= x))
                *end = QLine(clampInt(x), top, clampInt(x), bottom);
        }
    } else {
        // The other orientation mirrors this: the lines are horizontal, placed by height and drawn
        // across the view's width.
        const int left = A.left();
        const int right = clampInt(qint64(A.left()) + root->width());
        if (L > 0)
            *start = QLine(left, clampInt(startPos), right, clampInt(startPos));
        if (R != 0) {
            const qint64 y = A.top() + qMin<qint64>(panel->viewSize().height(), A.height()) - R + 1;
            if (!(L > 0 && startPos >= y))
                *end = QLine(left, clampInt(y), right, clampInt(y));
        }
    }
}

// Computes the lines afresh on each paint, so no copy can go stale after scrolling or resizing.
// Views without table options draw none.
void GridTableViewFixedSeparatorPrimitive::paintEvent(QPainter &painter)
{
    GridTableViewOptions *t = GridTableViewOptions::get(m_view);
    if (!t)
        return;
    QLine start, end;
    separatorLines(&start, &end);
    painter.setPen(t->fixedSeparatorPen());
    // A line is null when both its ends are the same point, so one of no length is skipped along
    // with one that was not set.
    if (!start.isNull())
        painter.drawLine(start);
    if (!end.isNull())
        painter.drawLine(end);
}

VORLIN_END_NAMESPACE
