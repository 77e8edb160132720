/*
 * Turns a list of possibly overlapping cell ranges into bands of rows that share the same disjoint
 * column spans, then walks those bands with a cursor. Changing the ranges only marks the bands
 * dirty; toFirst(), end(), next() and nextRow() rebuild them when needed. The cursor is the band,
 * row, span and column together, and m_cell mirrors it. The functions that collect indexes loop
 * over the bands directly and leave the cursor on the first cell, so they disturb an iteration in
 * progress.
 */
#include "controller/GridSelection.h"
#include "controller/GridSelection_p.h"

#include <algorithm>

#include <QtCore/QVarLengthArray>

#include "controller/GridModelController.h"
#include "controller/GridModelDataBinding.h"
#include "controller/GridViewInterface.h"

VORLIN_BEGIN_NAMESPACE

GridSelection::GridSelection(GridModelController *controller) : m_controller(controller) { }

void GridSelection::clear()
{
    m_ranges.clear();
    m_bands.clear();
    m_dirty = true;
    m_band = 0;
    m_cell = GridCell();
}

void GridSelection::setRanges(const QList<GridCellSelectionRange> &ranges)
{
    m_ranges = ranges;
    // The bands are rebuilt by the next call that goes through ensureCells(), so several changes
    // in a row cost one rebuild.
    m_dirty = true;
}

// Sorts the spans and fuses those that overlap or touch: 1..3, 4..6 and 9..9 become 1..6 and 9..9.
// The comparison is done in 64 bits so that adding 1 to the largest int cannot overflow.
static void mergeSpans(QList<QPair<int, int>> &spans)
{
    std::sort(spans.begin(), spans.end());
    QList<QPair<int, int>> out;
    for (const QPair<int, int> &s : std::as_const(spans)) {
        if (!out.isEmpty() && qint64(s.first) <= qint64(out.last().second) + 1)
            out.last().second = qMax(out.last().second, s.second);
        else
            out.append(s);
    }
    spans = out;
}

void GridSelection::rebuild() const
{
    m_bands.clear();
    // Without a controller there are no grid rows, so the valid ranges end up in the row -1 band.
    const int rowCount = m_controller ? m_controller->getGridRowCount() : 0;
    struct Rect
    {
        int top, bottom, left, right;
    };
    QList<Rect> rects;
    QList<QPair<int, int>> outside; // columns of rows that are not grid rows: they all become row -1
    for (const GridCellSelectionRange &range : m_ranges) {
        if (!range.isValid())
            continue;
        const int top = range.top();
        const int bottom = range.bottom();
        const int left = range.left();
        const int right = range.right();
        // A range that is partly outside counts on both sides. With 10 rows, a range over rows 8
        // to 12 adds its columns here and also a rectangle over rows 8 to 9.
        if (top < 0 || bottom >= rowCount)
            outside.append(qMakePair(left, right));
        const int t = qMax(top, 0);
        const int b = qMin(bottom, rowCount - 1);
        if (t <= b)
            rects.append(Rect {t, b, left, right});
    }
    if (!outside.isEmpty()) {
        mergeSpans(outside);
        // Added first, so the walk visits row -1 before row 0.
        m_bands.append(Band {-1, -1, outside});
    }
    // Elementary row intervals between every top and every bottom + 1; each gets the union of
    // the column spans of the ranges over it, and neighbours with equal spans are fused.
    QList<int> cuts;
    cuts.reserve(rects.size() * 2);
    for (const Rect &r : std::as_const(rects)) {
        cuts.append(r.top);
        cuts.append(r.bottom + 1);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    // Rows 0..4 with columns 1..2 and rows 3..6 with columns 2..5 give the cuts 0, 3, 5, 7. The
    // bands are then rows 0..2 with columns 1..2, rows 3..4 with 1..5, and rows 5..6 with 2..5.
    for (int i = 0; i + 1 < cuts.size(); ++i) {
        const int top = cuts.at(i);
        const int bottom = cuts.at(i + 1) - 1;
        QList<QPair<int, int>> spans;
        for (const Rect &r : std::as_const(rects))
            if (r.top <= top && r.bottom >= bottom)
                spans.append(qMakePair(r.left, r.right));
        // A gap between ranges makes no band. This keeps every band's span list non-empty, which
        // place() and next() rely on when they take the first span.
        if (spans.isEmpty())
            continue;
        mergeSpans(spans);
        // The test for top >= 0 is needed because the row -1 band ends right before row 0 and
        // would otherwise be fused with a band that starts there.
        if (!m_bands.isEmpty() && m_bands.last().top >= 0 && m_bands.last().bottom + 1 == top
                && m_bands.last().spans == spans)
            m_bands.last().bottom = bottom;
        else
            m_bands.append(Band {top, bottom, spans});
    }
    m_dirty = false;
    m_band = 0;
    place();
}

// Puts the cursor on the first cell of the current band.
void GridSelection::place() const
{
    if (m_band >= m_bands.size()) {
        m_cell = GridCell();
        return;
    }
    const Band &b = m_bands.at(m_band);
    m_row = b.top;
    m_span = 0;
    m_column = b.spans.first().first;
    // A cell on row -1 gets no controller, as it belongs to no grid row.
    m_cell = GridCell(m_row >= 0 ? m_controller : nullptr, m_row, m_column);
}

void GridSelection::reset()
{
    // Rebuilds even when the ranges are unchanged: the bands were clipped to the row count at the
    // time they were built, and that count may have changed since.
    rebuild();
}

void GridSelection::ensureCells() const
{
    if (m_dirty)
        rebuild();
}

void GridSelection::toFirst()
{
    ensureCells();
    m_band = 0;
    place();
}

bool GridSelection::end() const
{
    ensureCells();
    return m_band >= m_bands.size();
}

bool GridSelection::next()
{
    ensureCells();
    if (m_band >= m_bands.size())
        return false;
    const Band &b = m_bands.at(m_band);
    // Advances through the span, then to the next span of the row, then to the next row of the
    // band, and last to the next band.
    if (m_column < b.spans.at(m_span).second) {
        ++m_column;
    } else if (m_span + 1 < b.spans.size()) {
        ++m_span;
        m_column = b.spans.at(m_span).first;
    } else if (m_row < b.bottom) {
        ++m_row;
        m_span = 0;
        m_column = b.spans.first().first;
    } else {
        ++m_band;
        place();
        return m_band < m_bands.size();
    }
    m_cell = GridCell(m_row >= 0 ? m_controller : nullptr, m_row, m_column);
    return true;
}

bool GridSelection::nextRow()
{
    ensureCells();
    if (m_band >= m_bands.size())
        return false;
    const Band &b = m_bands.at(m_band);
    // Leaves out whatever columns and spans remain in the current row.
    if (m_row < b.bottom) {
        ++m_row;
        m_span = 0;
        m_column = b.spans.first().first;
        m_cell = GridCell(m_row >= 0 ? m_controller : nullptr, m_row, m_column);
        return true;
    }
    ++m_band;
    place();
    return m_band < m_bands.size();
}

const GridCell &GridSelection::cell() const
{
    // Returns the cursor as it stands, without a rebuild; after a change of ranges, call toFirst()
    // or end() first.
    return m_cell;
}

GridRow GridSelection::row() const
{
    return m_controller ? m_controller->getGridRow(m_cell.rowIndex()) : GridRow();
}

QModelIndexList GridSelection::selectedRowIndexes()
{
    QModelIndexList result;
    toFirst();
    // Stepping by rows lists a row once even when several of its column spans are selected.
    while (!end()) {
        const GridRow r = row();
        if (r.isValid() && r.type() == GridRow::DataRow)
            result.append(r.modelIndex(0));
        nextRow();
    }
    toFirst();
    return result;
}

QModelIndexList GridSelection::selectedIndexes()
{
    QModelIndexList result;
    // Also brings m_bands up to date, which the direct loops below depend on.
    toFirst();
    // Large selections (select all) would otherwise grow the list many times.
    qint64 cells = 0;
    for (const Band &b : std::as_const(m_bands)) {
        if (b.top < 0)
            continue;
        qint64 width = 0;
        for (const QPair<int, int> &span : b.spans)
            width += span.second - span.first + 1;
        cells += qint64(b.bottom - b.top + 1) * width;
    }
    // The reservation stops short of 2^28 cells; a larger result grows as it is filled.
    if (cells > 0 && cells < (qint64(1) << 28))
        result.reserve(qsizetype(cells));
    // The cells in the order next() walks them, each row and each column's binding looked up once:
    // per cell only the model's index of the column is made.
    GridViewInterface *view = m_controller ? m_controller->viewInterface() : nullptr;
    QVarLengthArray<GridModelDataBinding *, 32> bindings;
    for (const Band &b : std::as_const(m_bands)) {
        bindings.clear();
        for (const QPair<int, int> &span : b.spans)
            for (int column = span.first; column <= span.second; ++column)
                bindings.append(view ? view->getColumnDataBinding(column) : nullptr);
        for (int rowIndex = b.top; rowIndex <= b.bottom; ++rowIndex) {
            const GridRow r = rowIndex >= 0 && m_controller ? m_controller->getGridRow(rowIndex) : GridRow();
            // A group row adds nothing, while an invalid row such as row -1 still adds one invalid
            // index per column.
            if (r.isValid() && r.type() == GridRow::GroupRow)
                continue;
            for (GridModelDataBinding *binding : std::as_const(bindings))
                result.append(r.isValid() && binding ? r.modelIndex(binding->column()) : QModelIndex());
        }
    }
    toFirst();
    return result;
}

void vln_gridSelectionBlocks(GridSelection *selection, std::vector<GridSelectionBlock> &blocks)
{
    blocks.clear();
    if (!selection)
        return;
    // The walk of selectedIndexes(), keeping per row only its index at column 0.
    selection->toFirst();
    GridModelController *controller = selection->m_controller;
    GridViewInterface *view = controller ? controller->viewInterface() : nullptr;
    for (const GridSelection::Band &b : std::as_const(selection->m_bands)) {
        GridSelectionBlock block;
        for (const QPair<int, int> &span : b.spans) {
            for (int column = span.first; column <= span.second; ++column) {
                GridModelDataBinding *binding = view ? view->getColumnDataBinding(column) : nullptr;
                // The -1 holds the column's place, so that positions in the block match the
                // selected view columns.
                block.columns.append(binding ? binding->column() : -1);
            }
        }
        if (b.bottom >= b.top)
            block.rows.reserve(size_t(b.bottom - b.top + 1));
        for (int rowIndex = b.top; rowIndex <= b.bottom; ++rowIndex) {
            const GridRow r = rowIndex >= 0 && controller ? controller->getGridRow(rowIndex) : GridRow();
            if (r.isValid() && r.type() == GridRow::GroupRow)
                continue;
            block.rows.push_back(r.isValid() ? r.modelIndex(0) : QModelIndex());
        }
        // A band made only of group rows still yields a block, with columns but no rows.
        blocks.push_back(std::move(block));
    }
    selection->toFirst();
}

VORLIN_END_NAMESPACE
