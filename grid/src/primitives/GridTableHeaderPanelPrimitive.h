#ifndef VORLIN_GRIDTABLEHEADERPANELPRIMITIVE_H
#define VORLIN_GRIDTABLEHEADERPANELPRIMITIVE_H

#include <QtCore/QHash>
#include <QtCore/QPointer>

#include <VorlinGrid/ScrollableGraphicPrimitive.h>

VORLIN_BEGIN_NAMESPACE

class GridColumnBase;
class GridColumnQuickButtonPrimitive;
class GridTableColumnPrimitive;
class GridViewBase;
class GridViewPrimitiveBase;

// The strip of column (and band) headers of a table or banded view, with its quick buttons.
class VORLIN_GRID_EXPORT GridTableHeaderPanelPrimitive : public ScrollableGraphicPrimitive
{
public:
    GridTableHeaderPanelPrimitive(GridViewBase *view, GraphicPrimitive *parent);
    ~GridTableHeaderPanelPrimitive() override;

    GridViewBase *view() const;
    GridViewPrimitiveBase *viewLayout() const;
    GridColumnQuickButtonPrimitive *columnsQuickButton() const { return m_columnsQuickButton; }
    virtual GridColumnQuickButtonPrimitive *bandsQuickButton() const { return nullptr; }
    int headerRowCount() const;
    int headerColumnCount() const;
    // The header primitive of a column or band, null when it has none.
    GridTableColumnPrimitive *columnPrimitive(const GridColumnBase *column) const;
    const QHash<const GridColumnBase *, GridTableColumnPrimitive *> &columnPrimitives() const { return m_primitives; }

    void updateLayout() override;
    // The panel's size as a layout pass would give it, without placing the column headers.
    void measure();
    QSize sizeHint() const override { return m_panelSize; }
    void paintEvent(QPainter &) override { }
    int checkDragDropEvent(const QPoint &pos, GridDragDropObject *object) override;
    int scrollX() const override;
    int scrollY() const override;

    virtual void addColumnPrimitive(GridColumnBase *column);
    virtual void removeColumnPrimitive(GridColumnBase *column);
    virtual QSize layoutHeader();
    virtual void updateQuickButtonSizes();
    virtual void setQuickButtonsFixed(bool horizontal, bool fixed);
    // The last layout pass counted, and whether it was made at the place, scroll and header
    // geometry there are now (a second pass then changes nothing).
    int layoutCount() const { return m_layoutCount; }
    bool isLaidOutAsNow() const;
    // After a scroll: lays the header out only when it is not laid out as things are now. Its
    // children sit in its own coordinates, and the scroll applies when they are mapped and
    // painted, so a scroll alone moves nothing in the layout.
    void followScroll();

protected:
    void layoutColumnPrimitives(int quickExtent);
    GridColumnQuickButtonPrimitive *m_columnsQuickButton = nullptr;
    QSize m_panelSize {-1, -1};
    QPointer<GridViewBase> m_view;
    QHash<const GridColumnBase *, GridTableColumnPrimitive *> m_primitives;

private:
    bool m_measuring = false;
    int m_layoutCount = 0;
    QRect m_laidOutRect;
    QPoint m_laidOutScroll;
    int m_laidOutGeneration = -1;
};

// The header panel of a banded view: a second quick button and one header per band.
class VORLIN_GRID_EXPORT GridBandedTableHeaderPanelPrimitive : public GridTableHeaderPanelPrimitive
{
public:
    GridBandedTableHeaderPanelPrimitive(GridViewBase *view, GraphicPrimitive *parent);
    ~GridBandedTableHeaderPanelPrimitive() override;

    GridColumnQuickButtonPrimitive *bandsQuickButton() const override { return m_bandsQuickButton; }
    void addColumnPrimitive(GridColumnBase *column) override;
    void removeColumnPrimitive(GridColumnBase *column) override;
    QSize layoutHeader() override;
    void updateQuickButtonSizes() override;
    void setQuickButtonsFixed(bool horizontal, bool fixed) override;

private:
    GridColumnQuickButtonPrimitive *m_bandsQuickButton = nullptr;
};

// The lines between the fixed columns and the scrolling ones, across the whole view.
class VORLIN_GRID_EXPORT GridTableViewFixedSeparatorPrimitive : public GraphicPrimitive
{
public:
    GridTableViewFixedSeparatorPrimitive(GridViewBase *view, GraphicPrimitive *parent);
    void paintEvent(QPainter &painter) override;
    // The separator lines in this primitive's coordinates: start line first; a missing line is null.
    void separatorLines(QLine *start, QLine *end) const;

private:
    QPointer<GridViewBase> m_view;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLEHEADERPANELPRIMITIVE_H
