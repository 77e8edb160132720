#ifndef VORLIN_GRIDROWSLAYOUTENGINE_H
#define VORLIN_GRIDROWSLAYOUTENGINE_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QRect>

#include <VorlinGrid/GridRow.h>

VORLIN_BEGIN_NAMESPACE

class GraphicPrimitive;
class GridColumnBase;
class GridRowLayoutItem;
class GridViewBase;

// One requested row of a layout pass.
struct GridRowLayoutEntry
{
    QRect rect;
    int kind = 0;
    GridRow row;
    bool focused = false;
    GridRowLayoutItem *item = nullptr;
};

// Binds a pool of row items to the rows on screen; subclasses supply the geometry.
class VORLIN_GRID_EXPORT GridRowsLayoutEngine : public QObject
{
    Q_OBJECT
public:
    GridRowsLayoutEngine(GridViewBase *view, GraphicPrimitive *rowsPrimitive);
    ~GridRowsLayoutEngine() override;

    GridViewBase *view() const { return m_view; }
    GraphicPrimitive *rowsPrimitive() const { return m_host; }
    bool ownsRowsPrimitive() const { return m_ownsHost; }
    void createNewRowItem();
    GridRowLayoutItem *newRowItem() const { return m_newRowItem; }

    virtual int beginLayout(int crossSize, int extent, int firstRowOffset, bool force);
    virtual void endLayout();
    virtual void updateCell(GridColumnBase *column) = 0;
    virtual void updateCellButtons(GridColumnBase *column) = 0;
    virtual GridRowLayoutItem *createItem() = 0;
    virtual bool placeEntry(const GridRow &row, bool isSummary, int pinnedPlace, QRect *rect) = 0;

    bool addRow(const GridRow &row);
    bool addPinnedRow(const GridRow &row, bool atStart);

    GridRowLayoutItem *findItem(int rowIndex, bool summary = false) const;
    int itemCount() const { return int(m_items.size()); }
    GridRowLayoutItem *itemAt(int index) const { return m_items.value(index); }
    QList<GridRowLayoutItem *> layoutItems() const;
    int lastScrollableRowIndex() const;
    bool isFastScrollEffectActive() const;
    void resetItems();
    void attachSummaryHosts();
    void columnCreated(GridColumnBase *column);
    void columnDestroyed(GridColumnBase *column);
    // Every item laid out in the last pass, and the new-row item, follow a sideways scroll.
    virtual void columnWindowChanged();
    void setSize(int width, int height);
    void setViewRect(const QRect &rect) { m_viewRect = rect; }
    // Makes room for at least count entries in one pass (within the pool's bound).
    void reserveEntries(int count);
    QRect viewRect() const { return m_viewRect; }

protected:
    int remainingExtent() const { return m_remainingExtent; }
    void setRemainingExtent(int extent) { m_remainingExtent = extent; }
    int firstRowOffset() const { return m_firstRowOffset; }
    int crossSize() const { return m_crossSize; }
    void reservePool(int extent);
    // How many entries a pass over the extent may place; flowing views put several on a line.
    virtual int poolCapacity(int extent) const;
    int entryCount() const { return m_entryCount; }
    // Moves an entry placed earlier in this pass (a line aligned after its last entry came).
    void setEntryRect(int index, const QRect &rect)
    {
        if (index >= 0 && index < m_entryCount)
            m_entries[index].rect = rect;
    }

private:
    bool addEntry(const GridRow &row, bool isSummary, int pinnedPlace);
    GridViewBase *m_view;
    GraphicPrimitive *m_host;
    GridRowLayoutItem *m_newRowItem = nullptr;
    GridRowLayoutItem *m_focusedItem = nullptr;
    QList<GridRowLayoutItem *> m_items;
    QList<GridRowLayoutEntry> m_entries;
    QRect m_viewRect;
    int m_entryCount = 0;
    int m_crossSize = 0;
    int m_remainingExtent = 0;
    int m_firstRowOffset = 0;
    int m_focusedRowIndex = -1;
    bool m_force = false;
    bool m_ownsHost = false;
    Q_DISABLE_COPY(GridRowsLayoutEngine)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDROWSLAYOUTENGINE_H
