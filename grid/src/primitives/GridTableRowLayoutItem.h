#ifndef VORLIN_GRIDTABLEROWLAYOUTITEM_H
#define VORLIN_GRIDTABLEROWLAYOUTITEM_H

#include <VorlinGrid/GridRowLayoutItem.h>

VORLIN_BEGIN_NAMESPACE

class GraphicPrimitive;

// The row item of table views: row header beside the row, cells, preview, group and summary rows.
class VORLIN_GRID_EXPORT GridTableRowLayoutItem : public GridRowLayoutItem
{
public:
    explicit GridTableRowLayoutItem(GridRowsLayoutEngine *engine);

    bool hasGroupIndent() const override { return true; }
    void attachSummaryEngine() { attachSummaryHost(); }
    void columnAdded(GridColumnBase *column);
    void columnRemoved(GridColumnBase *column);
    void columnCreated(GridColumnBase *column) override { columnAdded(column); }
    void columnDestroyed(GridColumnBase *column) override { columnRemoved(column); }
    void setDataRowVisible(bool visible) override;
    void setGroupRowVisible(bool visible) override;
    void setSummaryRowVisible(bool visible) override;
    void createDataRow();
    void createGroupRow();
    void createSummaryRow();
    void createDataRowPrimitive() override { createDataRow(); }
    void createGroupRowPrimitive() override { createGroupRow(); }
    void createSummaryRowPrimitive() override { createSummaryRow(); }
    void applyMask(GraphicPrimitive *primitive);
    void columnWindowChanged() override;

private:
    // The range of cell positions along the row that can be in sight; everything when the row
    // is not on a screen (printing) or its rows run the other way.
    bool cellWindow(int *from, int *to) const;
    // windowOnly: only the window moved; cells that stay in it are left as they are.
    void placeDataRow(bool windowOnly = false);
    void placeGroupRow();
    void placeSummaryRow();

    int m_windowFrom = 0;
    int m_windowTo = -1;
    // The columns whose cells the last placement showed.
    QList<GridColumnBase *> m_shown;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLEROWLAYOUTITEM_H
