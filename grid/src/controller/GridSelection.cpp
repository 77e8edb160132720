#include "controller/GridSelection.h"

#include <QtCore/QSet>

#include <algorithm>

#include "controller/GridModelController.h"

VORLIN_BEGIN_NAMESPACE

GridSelection::GridSelection(GridModelController *controller) : m_controller(controller) { }

void GridSelection::clear()
{
    m_ranges.clear();
    m_cells.clear();
    m_dirty = true;
    m_current = 0;
}

void GridSelection::setRanges(const QList<GridCellSelectionRange> &ranges)
{
    m_ranges = ranges;
    m_dirty = true;
}

void GridSelection::reset()
{
    m_cells.clear();
    QSet<QPair<int, int>> seen;
    for (const GridCellSelectionRange &range : std::as_const(m_ranges)) {
        if (!range.isValid())
            continue;
        for (int i = range.top(); i <= range.bottom(); ++i) {
            const GridRow row = m_controller ? m_controller->getGridRow(i) : GridRow();
            for (int c = range.left(); c <= range.right(); ++c) {
                const int r = row.isValid() ? i : -1;
                if (seen.contains(qMakePair(r, c)))
                    continue;
                seen.insert(qMakePair(r, c));
                m_cells.append(GridCell(row.isValid() ? m_controller : nullptr, r, c));
            }
        }
    }
    std::sort(m_cells.begin(), m_cells.end(), [](const GridCell &a, const GridCell &b) {
        return a.rowIndex() != b.rowIndex() ? a.rowIndex() < b.rowIndex() : a.columnIndex() < b.columnIndex();
    });
    m_dirty = false;
    m_current = 0;
}

void GridSelection::ensureCells()
{
    if (m_dirty)
        reset();
}

void GridSelection::toFirst()
{
    ensureCells();
    m_current = 0;
}

bool GridSelection::end() const
{
    return m_dirty ? m_ranges.isEmpty() : m_current >= m_cells.size();
}

bool GridSelection::next()
{
    ensureCells();
    if (m_current < m_cells.size())
        ++m_current;
    return m_current < m_cells.size();
}

const GridCell &GridSelection::cell() const
{
    static const GridCell none;
    return m_current < m_cells.size() ? m_cells.at(m_current) : none;
}

GridRow GridSelection::row() const
{
    return m_controller ? m_controller->getGridRow(cell().rowIndex()) : GridRow();
}

QModelIndexList GridSelection::selectedRowIndexes()
{
    QModelIndexList result;
    toFirst();
    int lastRow = -2;
    for (; !end(); next()) {
        const GridCell &c = cell();
        if (c.rowIndex() == lastRow)
            continue;
        lastRow = c.rowIndex();
        const GridRow r = row();
        if (r.isValid() && r.type() == GridRow::DataRow)
            result.append(r.modelIndex(0));
    }
    toFirst();
    return result;
}

QModelIndexList GridSelection::selectedIndexes()
{
    QModelIndexList result;
    toFirst();
    for (; !end(); next()) {
        const GridRow r = row();
        if (r.isValid() && r.type() == GridRow::GroupRow)
            continue;
        result.append(cell().modelIndex());
    }
    toFirst();
    return result;
}

VORLIN_END_NAMESPACE
