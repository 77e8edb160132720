#ifndef VORLIN_GRIDVIEWPRIMITIVEBASE_H
#define VORLIN_GRIDVIEWPRIMITIVEBASE_H

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtGui/QCursor>

#include <VorlinGrid/GridCellPainting.h>
#include <VorlinGrid/GridRow.h>
#include <VorlinGrid/GridViewLayoutPrimitive.h>

QT_BEGIN_NAMESPACE
class QPrinter;
class QStyle;
class QTimer;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GraphicControl;
class GridColumnBase;
class GridColumnHeaderLayout;
class GridDragDropObject;
class GridFieldChooserPrimitive;
class GridFilterPanelPrimitive;
class GridFindPanelPrimitive;
class GridFooterSummaryPrimitive;
class GridGroupPanelPrimitive;
class GridPersistentRow;
class GridTableDragColumnObject;
class GridViewBase;

// One row placed by the last rows layout pass, in rows-area coordinates.
struct GridLaidOutRow
{
    GridRow row;
    QRect rect;
    int kind = 0; // 2 pinned data row, 3 data row, 4 group row, 5 group summary row
};

// The root primitive of a view, hosted by the grid's viewport: builds the view's areas, holds
// the row height cache and the saved per-row values, computes the scroll ranges and runs the
// rows layout pass.
class VORLIN_GRID_EXPORT GridViewPrimitiveBase : public GridViewLayoutPrimitive
{
    Q_OBJECT
public:
    enum { ScrollUnitsPerRow = 24, GroupIndent = 15, FixedRowsGap = 5, AutoScrollZone = 50 };
    enum SavedRowKey { PreviewExpandedKey = 1, UserRowHeightKey = 2 };

    explicit GridViewPrimitiveBase(GraphicControl *control);
    ~GridViewPrimitiveBase() override;

    GridViewBase *view() const { return m_view; }
    GridColumnHeaderLayout *columnHeaderLayout() const { return m_columnHeaderLayout; }
    const GridLayoutMetrics &layoutMetrics() const { return m_layoutMetrics; }
    GraphicPrimitive *rowsPrimitive() const { return m_rowsPrimitive; }
    int rowLineCount() const { return m_rowLineCount; }
    const QList<quint16> &rowHeightCache() const { return m_rowLineHeights; }
    bool isAutoScrolling() const { return m_autoScrolling; }
    QTimer *rowsScrollTimer() const { return m_rowsScrollTimer; }
    QTimer *autoScrollTimer() const { return m_autoScrollTimer; }
    const QList<GridLaidOutRow> &laidOutRows() const { return m_laidOutRows; }
    // The panels of the view; each may be gone when the application deleted it.
    GridFindPanelPrimitive *findPanel() const;
    GridFilterPanelPrimitive *filterPanel() const;
    GridFooterSummaryPrimitive *footerSummary() const;
    virtual GridGroupPanelPrimitive *groupPanel() const { return nullptr; }
    GridFieldChooserPrimitive *fieldChooser() const;
    // Deletes every column's filter popup (after the running slot).
    void deleteColumnFilterPopups();

    void updateLayout() override;
    QSize sizeHint() const override;
    void paintEvent(QPainter &painter) override;
    void paintBorder(QPainter &painter) override;
    void updateScrollBars() override;
    void scrollXEvent(int value) override;
    void scrollYEvent(int value) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(const QPoint &pos, QWheelEvent *event) override;
    void showContextMenuEvent(const QPoint &pos, QContextMenuEvent *event) override;
    void paintPanelBackground(QPainter &painter, const QRect &rect) override;

    virtual void initialize(GridViewBase *view);
    virtual void columnCreated(GridColumnBase *column);
    virtual void columnDestroying(GridColumnBase *column);
    virtual void updateColumnCaption(GridColumnBase *column);
    virtual void columnCaptionChanged(GridColumnBase *column);
    virtual void updateColumnEditor(GridColumnBase *column, bool create);
    virtual void columnVisibilityChanged(GridColumnBase *column, bool visible);
    int getVisualIndex(const GridColumnBase *column) const;
    void setVisualIndex(GridColumnBase *column, int index);
    virtual int contentWidth() const;
    virtual int contentHeight() const;
    virtual int rowHeaderExtent() const;
    virtual int fixedLeadingExtent() const;
    virtual int fixedTrailingExtent() const;
    // The column whose header a primitive (or one of its ancestors) draws; null for other parts.
    virtual GridColumnBase *headerColumnOf(GraphicPrimitive *primitive) const;
    virtual bool isColumnBefore(const GridColumnBase *a, const GridColumnBase *b) const;
    virtual void computeRowLineHeights(const GridRow &row, quint16 *heights);
    virtual int cellRowCount() const;
    virtual int rowExtent(const GridRow &row, bool withGroupFooters);
    virtual int groupSummaryExtent(const GridRow &row);
    virtual int newRowExtent();
    virtual void setHeaderClipRect(const QRect &rect);
    virtual QRect headerScreenRect() const;
    virtual QRect rowsScreenRect() const;
    virtual QSize bestFitSize(GridColumnBase *column, int flags);
    // vln_columnHeaderSizeHint on the grid widget; in the column font at the view's zoom, with the
    // caption sizes and metrics the column headers keep, so that a text is measured once a view.
    QSize headerSizeHint(const GridColumnBase *column, const QFont &font, double zoom, const QString &text);
    // The style's header margin plus its header button size: the room a column's menu button
    // takes, asked of the style once while the style stays, not once per column.
    int headerButtonRoom() const;
    // The object that drags a column's header; each kind of view drags in its own way.
    virtual GridTableDragColumnObject *createColumnDragObject(
            const QPoint &point, GridColumnBase *column, GraphicPrimitive *source);
    // Prints the column headers of one page strip from startColumn (-1 for the first strip):
    // remaining shrinks by the extent used, startColumn becomes the column the next strip begins
    // with; true when no column is left. The painter then stands below the header.
    virtual bool printHeader(QPainter &painter, int &remaining, int &startColumn);
    // Prints the view on the printer, page by page and strip by strip; false when it cannot.
    bool printArea(QPrinter *printer);
    virtual int recordStart(int row, int *count) const;
    virtual bool isAlternateRow(const GridRow &row) const;
    virtual GraphicPrimitive *createRowsPrimitive(GraphicPrimitive *parent);
    virtual GridFooterSummaryPrimitive *createFooterSummaryPrimitive(GraphicPrimitive *parent);
    virtual bool columnsScrollRange(int &min, int &max, int &page, int &step);
    virtual bool rowsScrollRange(int &min, int &max, int &page, int &step);
    virtual int firstVisibleRow(int &offset);

    // Rows geometry.
    int rowIndent(const GridRow &row) const;
    int rowHeight(const GridRow &row);
    int rowSizingGripSize() const;
    QSize rowsViewportSize() const;
    QRect scrollableRowsRect() const;
    bool stepRow(int row, bool backward, int &next, int &extent, int &count);
    int pageRow(int row, bool backward, int *remaining);
    int totalRowsExtent();
    int rowOffset(int row) const;
    virtual void resetRowHeights();
    QRect columnsSpanRect() const;
    void updateMasks();
    int topFixedHeight() const;
    int bottomFixedHeight() const;

    // Passes.
    bool layoutRows(bool force);
    virtual void layoutRows();
    // Row passes asked for between the two are taken once at the outermost release, forced when
    // any of them or a release asks it; so is a sideways scroll's new cell window.
    void holdRows();
    void releaseRows(bool force);
    void rowsScrolled();
    void checkAutoScroll(const QPoint &globalPos);
    virtual void updateMetrics();
    virtual void zoomFactorChanged();
    // The row laid out at a point of the rows area, -1 when none; columnIndex gets the column.
    int rowAt(const QPoint &rowsAreaPos, int *columnIndex = nullptr) const;

    // Hooks of the view's apply pass.
    virtual void resetRowItems();
    virtual void updateRows();
    virtual void invalidateColumnHeaderLayout(bool columnsChanged);
    virtual void updateFocusedGP();

    // Saved row values.
    QVariant savedRowValue(const GridRow &row, int key) const;
    void setSavedRowValue(const GridRow &row, int key, const QVariant &value);
    int userRowHeight(const GridRow &row) const;
    bool isPreviewExpanded(const GridRow &row) const;
    void setUserRowHeight(const GridRow &row, int height);
    void setPreviewExpanded(const GridRow &row, bool expanded);
    virtual void pruneSavedRowValues(bool destroying);

    // Edge zones of drag auto-scrolling: whether the point lies in the 50-pixel strip at either
    // end of the rectangle along the axis; backward for the left or top strip.
    static bool autoScrollZone(
            const QRect &rect, const QPoint &point, Qt::Orientation axis, bool *backward, int *distance);
    // The scroll step of an auto-scroll tick at distance d from the edge.
    static int autoScrollStep(int distance, bool rowsAxis, bool pixelRows);

public Q_SLOTS:
    void updateRowsScrollTimeout();
    void autoScrollToCursorTimeout();
    void fieldChooserButtonClicked();
    void filterButtonClicked();
    void findButtonClicked();

protected:
    virtual void typedKey(QKeyEvent *event);
    // One strip of the printed header: the columns' sections and, when asked, the bands' above them.
    bool printHeaderStrip(QPainter &painter, int &remaining, int &startColumn, bool withBands);
    void setLaidOutRows(const QList<GridLaidOutRow> &rows) { m_laidOutRows = rows; }
    int scrollPos() const;

    GridViewBase *m_view = nullptr;
    GraphicPrimitive *m_rowsPrimitive = nullptr;
    QPointer<GridFindPanelPrimitive> m_findPanel;
    QPointer<GridFilterPanelPrimitive> m_filterPanel;
    // Not an object: found again among the bottom rows item's children before each use.
    GridFooterSummaryPrimitive *m_footerSummary = nullptr;
    GridColumnHeaderLayout *m_columnHeaderLayout = nullptr;
    QTimer *m_rowsScrollTimer = nullptr;
    QTimer *m_autoScrollTimer = nullptr;
    QCursor m_autoScrollCursor;
    bool m_autoScrolling = false;
    int m_totalRowsExtent = -1;
    int m_rowLineCount = 0;
    QList<quint16> m_rowLineHeights;
    QList<int> m_rowOffsets;
    QHash<QPersistentModelIndex, GridPersistentRow *> m_savedRowValues;
    GridLayoutMetrics m_layoutMetrics;
    QList<GridLaidOutRow> m_laidOutRows;
    QRect m_rowsViewRect;
    GridHeaderTextSizes m_headerTextSizes;

private:
    int m_rowsHeld = 0;
    bool m_heldRowsPass = false;
    bool m_heldRowsForce = false;
    bool m_heldRowsWindow = false;
    mutable const QStyle *m_buttonRoomStyle = nullptr;
    mutable int m_buttonRoom = 0;
    int blockExtent(int row, int *count);
    void applyRowsViewRect();
    bool autoScrollHit(bool columnDrag, Qt::Orientation *axis, bool *backward, int *distance) const;
    void endAutoScroll(GridDragDropObject *object);
    Q_DISABLE_COPY(GridViewPrimitiveBase)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDVIEWPRIMITIVEBASE_H
