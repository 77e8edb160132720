#ifndef VORLIN_GRIDCOLUMNHEADERLAYOUT_H
#define VORLIN_GRIDCOLUMNHEADERLAYOUT_H

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QSize>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class GridColumnBase;
class GridColumnHeaderLayout;
class GridGroupColumnHeaderItem;
class GridViewBase;
struct GridLayoutMetrics;

// Geometry of one column (or, as the band subclass, one band) of a header.
class VORLIN_GRID_EXPORT GridColumnHeaderItem
{
public:
    GridColumnHeaderItem(GridColumnHeaderLayout *layout, GridColumnBase *column);
    virtual ~GridColumnHeaderItem();

    virtual bool isGroup() const { return false; }
    virtual void setGeometry(const QRect &rect);
    virtual int rowSpan() const;
    virtual GridColumnHeaderItem *clone(GridColumnHeaderLayout *layout) const;
    virtual QSize size() const;
    virtual bool isBottom() const;
    virtual void updateLimits();

    GridColumnHeaderLayout *layout() const { return m_layout; }
    GridColumnBase *column() const { return m_column; }
    GridGroupColumnHeaderItem *parentItem() const { return m_parent; }
    const QRect &geometry() const { return m_geometry; }
    double widthValue() const { return m_width; }
    void setWidthValue(double width);
    int rowIndex() const { return m_rowIndex; }
    void setRowIndex(int index);
    void setRowSpan(int span);
    int line() const { return m_line; }
    int cellRow() const { return m_cellRow; }
    bool isDirty() const { return m_dirty; }
    void setDirty();

    const QList<GridColumnHeaderItem *> &siblings() const;
    int depth() const;
    int indexInParent() const;
    void moveTo(int index);
    void update();
    bool isVisible();
    bool isFirstVisible();
    GridColumnHeaderItem *firstSibling(bool visibleOnly) const;
    GridColumnHeaderItem *lastSibling(bool visibleOnly) const;

    int width() const;
    int maximumWidth();
    int minimumWidth();
    bool setWidth(int width);
    QRect cellRect();
    QRect headerRect() const;
    QRect dataRect() const;
    bool isWidthFixed() const;

protected:
    friend class GridColumnHeaderLayout;
    friend class GridGroupColumnHeaderItem;
    void copyFieldsTo(GridColumnHeaderItem *other) const;
    QRect summaryRect(const QSize &summary) const;

    GridColumnHeaderLayout *m_layout;
    GridColumnBase *m_column;
    GridGroupColumnHeaderItem *m_parent = nullptr;
    QRect m_geometry;
    QRect m_cellRect;
    double m_width = 65.0;
    double m_savedWidth = -1.0;
    int m_maxWidth = 10000;
    int m_minWidth = 20;
    int m_workWidth = -1;
    int m_rowSpan = 1;
    int m_rowIndex = 0;
    int m_line = -1;
    int m_cellRow = -1;
    bool m_dirty = true;
    bool m_firstVisible = false;
    bool m_visible = true;
    bool m_cellRectValid = false;
    // Where the item stood among its siblings when last asked: checked before it is used.
    mutable int m_indexHint = -1;
};

// A band: holds lines of columns or of other bands, never both.
class VORLIN_GRID_EXPORT GridGroupColumnHeaderItem : public GridColumnHeaderItem
{
public:
    GridGroupColumnHeaderItem(GridColumnHeaderLayout *layout, GridColumnBase *band);
    ~GridGroupColumnHeaderItem() override;

    bool isGroup() const override { return true; }
    void setGeometry(const QRect &rect) override;
    int rowSpan() const override;
    GridColumnHeaderItem *clone(GridColumnHeaderLayout *layout) const override;
    QSize size() const override;
    bool isBottom() const override;
    void updateLimits() override;

    const QList<GridColumnHeaderItem *> &children() const { return m_children; }
    GridColumnHeaderItem *findChild(GridColumnBase *column) const;
    bool removeChild(GridColumnBase *column);
    int lineCount() const { return m_lineCount; }
    int distributeWidth(int width);
    void layoutChildren();
    void releaseChildren(GridColumnHeaderItem *newParent);

private:
    friend class GridColumnHeaderLayout;
    friend class GridColumnHeaderItem;
    QList<GridColumnHeaderItem *> m_children;
    int m_lineCount = 0;
};

VORLIN_GRID_EXPORT bool isDescendantItem(const GridColumnHeaderItem *item, const GridColumnHeaderItem *ancestor);

// The one holder of column and band geometry of a view's header.
class VORLIN_GRID_EXPORT GridColumnHeaderLayout
{
public:
    explicit GridColumnHeaderLayout(GridViewBase *view);
    ~GridColumnHeaderLayout();

    GridViewBase *view() const { return m_view; }
    void addColumn(GridColumnBase *column);
    void addBand(GridColumnBase *band);
    void removeColumn(GridColumnBase *column);
    void setParentColumn(GridColumnBase *item, GridColumnBase *band);
    void setParentItem(GridColumnHeaderItem *item, GridGroupColumnHeaderItem *target);
    void moveColumn(GridColumnBase *column, int index);
    GridColumnHeaderItem *findItem(const GridColumnBase *column) const;
    const QHash<const GridColumnBase *, GridColumnHeaderItem *> &items() const { return m_items; }
    const QList<GridColumnHeaderItem *> &rootItems() const { return m_rootItems; }
    const QList<GridColumnHeaderItem *> &orderedItems() const { return m_orderedItems; }
    GridColumnBase *parentColumn(const GridColumnBase *column) const;
    int indexInParent(const GridColumnBase *column) const;
    int columnRowIndex(const GridColumnBase *column) const;
    void setColumnRowIndex(GridColumnBase *column, int index);
    GridColumnHeaderItem *findItemAt(bool byDepth, int key, bool visibleOnly) const;
    GridColumnHeaderItem *rowLeader(GridColumnHeaderItem *item) const;
    bool isShowingFirst(const GridColumnBase *column) const;
    bool isShowingLast(const GridColumnBase *column) const;
    GridColumnBase *firstVisibleColumn(const GridColumnBase *column) const;
    GridColumnBase *lastVisibleColumn(const GridColumnBase *column) const;
    GridColumnHeaderItem *previousVisibleSibling(const GridColumnBase *column) const;
    GridColumnHeaderItem *nextVisibleSibling(const GridColumnBase *column) const;
    GridColumnBase *previousVisibleColumn(const GridColumnBase *column) const;
    GridColumnBase *nextVisibleColumn(const GridColumnBase *column) const;
    void findFixedBoundaries(GridColumnHeaderItem *&lastStart, GridColumnHeaderItem *&firstEnd) const;
    int columnWidth(const GridColumnBase *column) const;
    bool setColumnWidth(GridColumnBase *column, int width);
    int applyAutoWidth(int availableWidth);
    void bestFit(GridColumnBase *column, int mode);
    int bestFitAll(int mode);
    void saveWidths();
    void restoreWidths();
    void setSizingItem(GridColumnHeaderItem *item)
    {
        if (m_sizingItem != item)
            ++m_inputSerial;
        m_sizingItem = item;
    }
    GridColumnHeaderItem *sizingItem() const { return m_sizingItem; }
    void invalidate(bool columnsChanged);
    void measureHeaderHeights() const;
    // Invalidated and not laid out since: sizes read from it are the previous pass's.
    bool isLayoutPending() const { return m_layoutPending; }
    // Counts the layout passes: geometry read after a pass is current while this stays.
    int layoutGeneration() const { return m_layoutGeneration; }
    // Counts the changes to what a layout pass reads of the items and of its columns (widths,
    // spans, lines, places, parents, fixed positions, auto width) made without an invalidation:
    // while it stays, with the same room, zoom and orientation, a pass would place everything
    // where the last one did.
    quint32 inputSerial() const { return m_inputSerial; }
    void noteInputChanged() { ++m_inputSerial; }
    void layoutItems();
    void layoutItems(const QSize &available);
    GridColumnHeaderLayout *clone() const;

    QSize totalSize() const { return m_totalSize; }
    QSize bandsAreaSize() const { return m_bandsAreaSize; }
    QSize columnsAreaSize() const { return m_columnsAreaSize; }
    QSize availableSize() const { return m_availableSize; }
    // The room without a layout pass, for a caller that knows the pass would place nothing anew.
    void setAvailableSize(const QSize &available) { m_availableSize = available; }
    // Nothing of a pass depends on the room: no width is spread over it, and no item is held at
    // its end.
    bool placesAlikeInAnyRoom() const;
    int fixedStartExtent() const { return m_fixedStartExtent; }
    int fixedEndExtent() const { return m_fixedEndExtent; }
    int maximumBandDepth() const { return m_maxBandDepth; }
    int rowCount() const { return qMax(1, m_lineCount); }
    int columnCount() const { return qMax(1, m_cellRowCount); }
    bool isBandsHeaderVisible() const;
    bool isColumnsHeaderVisible() const;
    int bandHeaderHeight() const;
    int columnHeaderHeight() const;
    bool ignoreRowSpanForCells() const;
    bool isVertical() const { return m_vertical; }
    void setVertical(bool vertical);
    double zoomFactor() const;
    void markColumnsChanged();

    // Metrics forwarded from the view's root primitive.
    QSize zoomedCellSize() const;
    QSize rowSize() const;
    QSize groupRowSize() const;
    int verticalLineWidth() const;
    int horizontalLineWidth() const;

    // Header heights as measured by the last invalidate; a test seam sets them directly.
    void setMeasuredHeaderHeights(int columnHeight, int bandHeight);
    // Whether the view shares the free width among its columns (a table view's columnAutoWidth).
    bool isAutoWidthView() const;
    // Zoomed width, rounded half away from zero and kept inside the int range.
    static int zoomed(double value, double factor);

private:
    friend class GridColumnHeaderItem;
    friend class GridGroupColumnHeaderItem;
    int distributeWidth(
            const QList<GridColumnHeaderItem *> &list, int available, int current, int line, bool onlyClamp);
    int lineWidthSum(const QList<GridColumnHeaderItem *> &list, int line);
    int fitItem(GridColumnHeaderItem *item, int mode);
    int fitLines(const QList<GridColumnHeaderItem *> &list, int mode);
    int measure(GridColumnHeaderItem *item, int mode) const;
    const GridLayoutMetrics *metrics() const;
    bool isUpdatingView() const;

    GridViewBase *m_view;
    QHash<const GridColumnBase *, GridColumnHeaderItem *> m_items;
    // The last item found: one column's settings ask for its item many times in a row. Forgotten
    // whenever an item is added or taken away.
    mutable const GridColumnBase *m_lastFound = nullptr;
    mutable GridColumnHeaderItem *m_lastFoundItem = nullptr;
    QList<GridColumnHeaderItem *> m_rootItems;
    QList<GridColumnHeaderItem *> m_orderedItems;
    QSize m_totalSize {-1, -1};
    QSize m_bandsAreaSize {-1, -1};
    QSize m_columnsAreaSize {-1, -1};
    QSize m_availableSize {-1, -1};
    GridColumnHeaderItem *m_sizingItem = nullptr;
    int m_maxBandDepth = 0;
    int m_lineCount = 0;
    int m_cellRowCount = 0;
    int m_fixedStartExtent = 0;
    int m_fixedEndExtent = 0;
    mutable int m_bandHeaderHeight = -1;
    mutable int m_columnHeaderHeight = -1;
    mutable bool m_heightsPending = false;
    bool m_layoutPending = false;
    // The zoom factor while items are laid out, 0 otherwise: every width asks for it, and it
    // cannot change within one layout of the items.
    double m_passZoom = 0;
    int m_layoutGeneration = 0;
    quint32 m_inputSerial = 0;
    bool m_vertical = false;
    bool m_rebuildOrder = true;
    Q_DISABLE_COPY(GridColumnHeaderLayout)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCOLUMNHEADERLAYOUT_H
