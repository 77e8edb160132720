#ifndef VORLIN_GRIDROWLAYOUTITEM_H
#define VORLIN_GRIDROWLAYOUTITEM_H

#include <QtCore/QRect>
#include <QtWidgets/QStyleOptionViewItem>

#include <VorlinGrid/GridRow.h>

VORLIN_BEGIN_NAMESPACE

class GridColumnBase;
class GridDataRowPrimitive;
class GridGroupRowPrimitive;
class GridModelController;
class GridModelDataBinding;
class GridRowsLayoutEngine;
class GridSummaryLayoutEngine;
class GridSummaryRowPrimitive;
class GridTableRowHeaderPrimitive;
class GridViewBase;

// One pooled line of the rows layout: the row it shows, where, and the primitives that draw it.
// Not a QObject: the engine owns its items and rebinds them on every pass.
class VORLIN_GRID_EXPORT GridRowLayoutItem
{
public:
    enum Kind { Free = 0, NewRowEditor = 1, PinnedDataRow = 2, DataRow = 3, GroupRow = 4, GroupSummaryRow = 5 };

    explicit GridRowLayoutItem(GridRowsLayoutEngine *engine);
    virtual ~GridRowLayoutItem();

    virtual bool startsLine() const { return true; }
    virtual void createPrimitives();
    virtual void attachSummaryHost();
    virtual void columnCreated(GridColumnBase *column) = 0;
    virtual void columnDestroyed(GridColumnBase *column) = 0;
    virtual void setDataRowVisible(bool visible);
    virtual void setGroupRowVisible(bool visible);
    virtual void setSummaryRowVisible(bool visible);
    virtual void createDataRowPrimitive() = 0;
    virtual void createGroupRowPrimitive() = 0;
    virtual void createSummaryRowPrimitive() = 0;
    virtual bool hasGroupIndent() const { return false; }
    // The view scrolled sideways: items that place only the cells in sight place them again.
    virtual void columnWindowChanged() { }

    void setRow(int rowIndex, int kind);
    void setRect(const QRect &rect, bool force);
    void updateLayout();
    void refreshContent();
    // Clips the scrolling content of the row primitives: the rect is in row coordinates.
    void applyViewRect(const QRect &rect);

    GridRowsLayoutEngine *engine() const { return m_engine; }
    GridViewBase *view() const { return m_view; }
    int kind() const { return m_kind; }
    int rowIndex() const { return m_rowIndex; }
    const GridRow &gridRow() const { return m_row; }
    QRect rect() const { return m_rect; }
    QRect indentRect() const { return m_indentRect; }
    GridRowLayoutItem *next() const { return m_next; }
    void setNext(GridRowLayoutItem *next) { m_next = next; }
    bool isBound() const { return m_bound; }
    void setBound(bool bound);
    bool needsRefresh() const { return m_needsRefresh; }
    void setNeedsRefresh(bool on) { m_needsRefresh = on; }
    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);

    GridTableRowHeaderPrimitive *rowHeaderPrimitive() const { return m_rowHeader; }
    GridDataRowPrimitive *dataRowPrimitive() const { return m_dataRow; }
    GridGroupRowPrimitive *groupRowPrimitive() const { return m_groupRow; }
    GridSummaryRowPrimitive *summaryRowPrimitive() const { return m_summaryRow; }
    GridSummaryLayoutEngine *summaryLayoutEngine() const { return m_summaryEngine; }

    bool isDataItem() const { return m_kind >= NewRowEditor && m_kind <= DataRow; }
    bool isGroupItem() const { return m_kind == GroupRow; }
    bool isRowStyle1() const;
    bool isFocused() const;
    bool isSelected() const;
    bool isCellSelected(int column) const;
    // Fills a cell option; the option type is the style option the editors paint with.
    void initCellStyleOption(QStyleOptionViewItem &option, GridModelDataBinding *binding, int column,
                             bool mouseOver, bool enabled, const QRect &rect, Qt::Alignment alignment) const;
    void update();
    void toggleGroupExpanded();
    void updateCell(GridColumnBase *column);
    void updateCellButtons(GridColumnBase *column);

protected:
    void computeIndentRect();

    GridTableRowHeaderPrimitive *m_rowHeader = nullptr;
    GridDataRowPrimitive *m_dataRow = nullptr;
    GridGroupRowPrimitive *m_groupRow = nullptr;
    GridSummaryRowPrimitive *m_summaryRow = nullptr;
    GridSummaryLayoutEngine *m_summaryEngine = nullptr;

private:
    GridRowsLayoutEngine *m_engine;
    GridViewBase *m_view;
    int m_kind = Free;
    int m_rowIndex = -1;
    GridRow m_row;
    QRect m_rect;
    bool m_bound = false;
    bool m_needsRefresh = true;
    double m_opacity = 1.0;
    // The row's selection as found in one paint pass.
    mutable quint64 m_selectedPass = 0;
    mutable const GridModelController *m_selectedBy = nullptr;
    mutable bool m_selected = false;
    GridRowLayoutItem *m_next = nullptr;
    QRect m_indentRect;
    Q_DISABLE_COPY(GridRowLayoutItem)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDROWLAYOUTITEM_H
