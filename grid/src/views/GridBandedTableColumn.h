#ifndef VORLIN_GRIDBANDEDTABLECOLUMN_H
#define VORLIN_GRIDBANDEDTABLECOLUMN_H

#include <VorlinGrid/GridTableColumn.h>

VORLIN_BEGIN_NAMESPACE

class GridBandedTableView;
class GridTableBand;

// A column of a banded view: it sits on a line of its band and may span several cell rows.
class VORLIN_GRID_EXPORT GridBandedTableColumn : public GridTableColumn
{
    Q_OBJECT
public:
    GridBandedTableColumn(GridBandedTableView *view, int modelColumn, const QString &caption);
    ~GridBandedTableColumn() override;

    GridBandedTableView *bandedView() const;
    GridTableBand *parentBand() const;
    bool isDescendant(GridTableBand *band) const;
    int bandIndex() const;
    void setBandIndex(int index);
    int rowIndex() const;
    void setRowIndex(int row);
    int rowSpan() const;
    void setRowSpan(int span);
    bool isVerSizingEnabled() const { return m_verSizingEnabled; }
    void setVerSizingEnabled(bool on) { m_verSizingEnabled = on; }

private:
    bool m_verSizingEnabled = true;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDBANDEDTABLECOLUMN_H
