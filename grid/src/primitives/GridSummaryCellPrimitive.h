#ifndef VORLIN_GRIDSUMMARYCELLPRIMITIVE_H
#define VORLIN_GRIDSUMMARYCELLPRIMITIVE_H

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QPen>

#include <VorlinGrid/GraphicPrimitive.h>
#include <VorlinGrid/GridColumnBase.h>
#include <VorlinGrid/GridSummary.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/ScrollableGraphicPrimitive.h>

QT_BEGIN_NAMESPACE
class QPalette;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridColumnBase;
class GridEditorRepository;
class GridRowLayoutItem;
class GridSummaryCellPrimitive;
class GridViewBase;

// The text a summary cell shows for one calculated value: the translated label, "=" and the
// number in the repository's locale and decimals; a count is the bare number.
VORLIN_GRID_EXPORT QString vln_summaryValueText(const GridSummary::SummaryValue &value, GridEditorRepository *repository);

// The height a summary cell needs for one line of its text inside its frame.
VORLIN_GRID_EXPORT int vln_summaryCellTextRoom(GridViewBase *view);

// The summary cells of one footer or group summary row, one per column.
class VORLIN_GRID_EXPORT GridSummaryLayoutEngine
{
public:
    virtual ~GridSummaryLayoutEngine();
    virtual void layoutCells() = 0;

    void setParentPrimitive(GraphicPrimitive *parent);
    GridSummaryCellPrimitive *createCell(GridColumnBase *column);
    void removeCell(GridColumnBase *column);
    GridSummaryCellPrimitive *cell(GridColumnBase *column) const { return m_cells.value(column); }
    const QHash<GridColumnBase *, GridSummaryCellPrimitive *> &cells() const { return m_cells; }
    // Marks every cell to compose its text afresh: one count, not a pass over the cells, since a
    // row item is rebound on every layout and holds a cell per column.
    void invalidateCells() { ++m_generation; }
    quint64 generation() const { return m_generation; }
    void drawBackground(QPainter &painter, const QPalette &palette, const QRect &rect);
    int captionHeight() const;

    GridViewBase *view() const { return m_view; }
    GridRowLayoutItem *rowLayoutItem() const { return m_item; }
    GraphicPrimitive *parentPrimitive() const { return m_parent; }
    bool isGroupSummary() const { return m_item != nullptr; }

protected:
    GridSummaryLayoutEngine(GridViewBase *view, GridRowLayoutItem *item);

    QHash<GridColumnBase *, GridSummaryCellPrimitive *> m_cells;
    QPointer<GridViewBase> m_view;
    GridRowLayoutItem *m_item;
    GraphicPrimitive *m_parent = nullptr;
    quint64 m_generation = 0;
};

class VORLIN_GRID_EXPORT GridTableSummaryLayoutEngine : public GridSummaryLayoutEngine
{
public:
    GridTableSummaryLayoutEngine(GridViewBase *view, GridRowLayoutItem *item);
    void layoutCells() override;
    int rowIndent() const;
};

class VORLIN_GRID_EXPORT GridCardSummaryLayoutEngine : public GridSummaryLayoutEngine
{
public:
    GridCardSummaryLayoutEngine(GridViewBase *view, GridRowLayoutItem *item);
    void layoutCells() override;
    // The height of one summary line: the style sheet's, else a header line of "Ag".
    int itemHeight() const;
};

// One summary: composes its text from the controller's summary, paints and forwards input.
class VORLIN_GRID_EXPORT GridSummaryCellPrimitive : public GraphicPrimitive
{
public:
    GridSummaryCellPrimitive(GridSummaryLayoutEngine *engine, GridColumnBase *column);
    ~GridSummaryCellPrimitive() override;

    GridColumnBase *column() const { return m_column; }
    GridSummaryLayoutEngine *engine() const { return m_engine; }
    // What the cell shows, composed afresh first when something it is made of changed.
    GridSummary::SummaryType summaryType() const { return composed().m_value.type; }
    const GridSummary::SummaryValue &summaryValue() const { return composed().m_value; }
    QString text() const { return composed().m_text; }
    QColor textColor() const { return composed().m_textColor; }
    QColor backgroundColor() const { return composed().m_backgroundColor; }
    Qt::Alignment textAlignment() const { return composed().m_alignment; }
    // Whether the text must be composed again: marked, its row rebound, the summary's values or
    // the controller's rows changed, or the column's binding or repository replaced.
    bool isRefreshing() const;
    void setRefresh() { m_refresh = true; }
    // How many times the cell composed its text; for tests.
    int composeCount() const { return m_composeCount; }
    bool isGroupCaption() const { return m_groupCaption; }
    void setGroupCaption(bool on) { m_groupCaption = on; }

    // Style-sheet colours apply only where the cell (or a text handler) set none.
    QColor effectiveTextColor() const;
    QColor effectiveBackgroundColor() const;
    QPen effectiveBorderPen(bool *isDefault = nullptr) const;

    void paintEvent(QPainter &painter) override;
    void mouseMoveEvent(const QPoint &pos, QMouseEvent *event) override;
    void mousePressEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseReleaseEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseDoubleClickEvent(const QPoint &pos, QMouseEvent *event) override;
    void showContextMenuEvent(const QPoint &pos, QContextMenuEvent *event) override;
    GridDragDropObject *createDragDropObject(const QPoint &pos) override;

    virtual void setSummaryType(GridSummary::SummaryType type) = 0;
    virtual void updateText() = 0;

protected:
    // What the text is made of besides the summary's value: read before composing, kept with the text.
    struct Inputs
    {
        quint64 generation = 0;
        quint64 stamp = 0;
        const void *binding = nullptr;
        const void *repository = nullptr;
        int modelColumn = -1;
        bool operator==(const Inputs &o) const
        {
            return generation == o.generation && stamp == o.stamp && binding == o.binding
                    && repository == o.repository && modelColumn == o.modelColumn;
        }
    };
    Inputs inputs() const;
    void takeText(const Inputs &inputs, GridSummary::SummaryValue value, const QString &text,
                  const QColor &textColor, const QColor &backgroundColor, Qt::Alignment alignment);
    QVariant handedValue(const GridSummary::SummaryValue &value) const;
    bool isInsideGroupRow() const;
    // Composes the text when it is stale; a text handler asking the cell meanwhile reads the old one.
    const GridSummaryCellPrimitive &composed() const;

    GridSummary::SummaryValue m_value;
    QString m_text;
    QColor m_textColor = QColor(Qt::transparent);
    QColor m_backgroundColor = QColor(Qt::transparent);
    Qt::Alignment m_alignment;
    GridSummaryLayoutEngine *m_engine;
    QPointer<GridColumnBase> m_column;
    bool m_refresh = true;
    bool m_groupCaption = false;
    Inputs m_seen;
    int m_composeCount = 0;
    bool m_composing = false;
};

class VORLIN_GRID_EXPORT GridTableFooterSummaryCellGraphic : public GridSummaryCellPrimitive
{
public:
    GridTableFooterSummaryCellGraphic(GridSummaryLayoutEngine *engine, GridColumnBase *column);
    void setSummaryType(GridSummary::SummaryType type) override;
    void updateText() override;
};

class VORLIN_GRID_EXPORT GridTableGroupSummaryCellPrimitive : public GridSummaryCellPrimitive
{
public:
    GridTableGroupSummaryCellPrimitive(GridSummaryLayoutEngine *engine, GridColumnBase *column);
    void mouseOverEvent(const QPoint &pos) override;
    void mouseOutEvent() override;
    void setSummaryType(GridSummary::SummaryType type) override;
    void updateText() override;
};

// The footer strip under the rows; owns its layout engine.
class VORLIN_GRID_EXPORT GridFooterSummaryPrimitive : public ScrollableGraphicPrimitive
{
public:
    ~GridFooterSummaryPrimitive() override;
    GridSummaryLayoutEngine *layoutEngine() const { return m_engine; }

    void updateLayout() override;
    QSize sizeHint() const override;
    void paintEvent(QPainter &painter) override;
    void resizeEvent(const QRect &rect) override;
    int scrollX() const override;
    int scrollY() const override;

protected:
    GridFooterSummaryPrimitive(GraphicPrimitive *parent, GridSummaryLayoutEngine *engine);
    GridSummaryLayoutEngine *m_engine;

private:
    bool m_emptying = false;
};

class VORLIN_GRID_EXPORT GridTableFooterSummaryPrimitive : public GridFooterSummaryPrimitive
{
public:
    GridTableFooterSummaryPrimitive(GridViewBase *view, GraphicPrimitive *parent);
};

class VORLIN_GRID_EXPORT GridCardFooterSummaryPrimitive : public GridFooterSummaryPrimitive
{
public:
    GridCardFooterSummaryPrimitive(GridViewBase *view, GraphicPrimitive *parent);
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDSUMMARYCELLPRIMITIVE_H
