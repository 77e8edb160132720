#ifndef VORLIN_GRIDTABLEVIEWPRIMITIVE_H
#define VORLIN_GRIDTABLEVIEWPRIMITIVE_H

#include <VorlinGrid/GridViewPrimitiveBase.h>

VORLIN_BEGIN_NAMESPACE

class GridColumn;
class GridColumnEditorPrimitive;
class GridGroupPanelPrimitive;
class GridTableHeaderPanelPrimitive;
class GridTableViewFixedSeparatorPrimitive;
class GridTableRowsArea;

// The root primitive of table views: column headers, rows and footer summary of one table.
class VORLIN_GRID_EXPORT GridTableViewPrimitive : public GridViewPrimitiveBase
{
    Q_OBJECT
public:
    explicit GridTableViewPrimitive(GraphicControl *control);
    ~GridTableViewPrimitive() override;

    void updateLayout() override;
    void initialize(GridViewBase *view) override;
    void columnCreated(GridColumnBase *column) override;
    void columnDestroying(GridColumnBase *column) override;
    GridColumnBase *headerColumnOf(GraphicPrimitive *primitive) const override;
    void updateColumnCaption(GridColumnBase *column) override;
    void columnCaptionChanged(GridColumnBase *column) override;
    void updateColumnEditor(GridColumnBase *column, bool create) override;
    int contentWidth() const override;
    int contentHeight() const override;
    int rowHeaderExtent() const override;
    bool isColumnBefore(const GridColumnBase *a, const GridColumnBase *b) const override;
    void computeRowLineHeights(const GridRow &row, quint16 *heights) override;
    int cellRowCount() const override;
    int rowExtent(const GridRow &row, bool withGroupFooters) override;
    int groupSummaryExtent(const GridRow &row) override;
    int newRowExtent() override;
    void setHeaderClipRect(const QRect &rect) override;
    QRect headerScreenRect() const override;
    QRect rowsScreenRect() const override;
    QSize bestFitSize(GridColumnBase *column, int flags) override;
    GraphicPrimitive *createRowsPrimitive(GraphicPrimitive *parent) override;
    GridFooterSummaryPrimitive *createFooterSummaryPrimitive(GraphicPrimitive *parent) override;
    bool columnsScrollRange(int &min, int &max, int &page, int &step) override;
    void updateScrollBars() override;
    void updateMetrics() override;
    void scrollXEvent(int value) override;
    void scrollYEvent(int value) override;
    bool printHeader(QPainter &painter, int &remaining, int &startColumn) override;

    // The header panel's row extent of one record: its cell lines, or the cached automatic heights.
    int defaultRowHeight() const;
    int dataRowHeight(const GridRow &row);
    int groupRowHeight(const GridRow &row) const;
    GraphicPrimitive *headerPanel() const;
    GraphicPrimitive *footerPanel() const;
    GridGroupPanelPrimitive *groupPanel() const override { return m_groupPanel; }
    // Left edge, in rows-area coordinates, of a column's cells (scrolled unless fixed).
    int columnOffset(const GridColumnBase *column) const;

protected:
    // The height a cell value needs in its column; the editors' measurement plugs in here.
    virtual int lineHeightOf(GridColumn *column, const QVariant &value, int minimum) const;
    // The column headers with their quick button; a banded root makes the banded panel.
    virtual GridTableHeaderPanelPrimitive *createHeaderPanel(GraphicPrimitive *parent);

private:
    GridTableHeaderPanelPrimitive *m_headerPanel = nullptr;
    GridGroupPanelPrimitive *m_groupPanel = nullptr;
    GridTableViewFixedSeparatorPrimitive *m_fixedSeparator = nullptr;
    // The header's layout for the scroll range, kept for the rest of one layout pass.
    bool m_inLayoutPass = false;
    bool m_rangeLaidOut = false;
    QSize m_rangeSize;
    int m_rangeGeneration = -1;
    // What else the header's last layout for the scroll range read, to keep it for later passes.
    quint32 m_rangeInputs = 0;
    double m_rangeZoom = 0;
    bool m_rangeVertical = false;
    bool m_rangeColumnsHeader = true;
    bool m_rangePlacesAlike = false;
    Q_DISABLE_COPY(GridTableViewPrimitive)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLEVIEWPRIMITIVE_H
