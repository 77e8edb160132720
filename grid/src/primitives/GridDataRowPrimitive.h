#ifndef VORLIN_GRIDDATAROWPRIMITIVE_H
#define VORLIN_GRIDDATAROWPRIMITIVE_H

#include <QtCore/QHash>

#include <VorlinGrid/GridRowPrimitiveAbstract.h>

VORLIN_BEGIN_NAMESPACE

class GridColumnBase;
class GridTableCellPrimitive;
class GridTablePreviewRowPrimitive;

// A data row: one cell per column and the preview strip under them.
class VORLIN_GRID_EXPORT GridDataRowPrimitive : public GridRowPrimitiveAbstract
{
public:
    GridDataRowPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item);
    ~GridDataRowPrimitive() override;

    void paintEvent(QPainter &painter) override;
    void mouseMoveEvent(const QPoint &pos, QMouseEvent *event) override;
    void mousePressEvent(const QPoint &pos, QMouseEvent *event) override;
    int checkDragDropEvent(const QPoint &pos, GridDragDropObject *object) override;
    GridDragDropObject *createDragDropObject(const QPoint &pos) override;

    const QHash<GridColumnBase *, GridTableCellPrimitive *> &cells() const { return m_cells; }
    GridTableCellPrimitive *cell(GridColumnBase *column) const { return m_cells.value(column); }
    GridTablePreviewRowPrimitive *previewRowPrimitive() const { return m_preview; }
    void createCell(GridColumnBase *column);
    void removeCell(GridColumnBase *column);
    void updateCell(GridColumnBase *column);
    void updateCellButtons(GridColumnBase *column);
    void resetCellsEditorState();
    // The count of resets of every cell, and the fade they allow: a cell takes the last one when
    // it is next painted or asked (a wide row holds hundreds of cells, most of them out of sight,
    // and every scroll refreshes every row).
    quint64 cellsResetSerial() const { return m_cellsReset; }
    bool cellsResetFadeAllowed() const { return m_cellsResetFade; }
    // The strip at the row's end that sizes the row (empty without the row separator).
    QRect sizingZone() const;

private:
    QHash<GridColumnBase *, GridTableCellPrimitive *> m_cells;
    GridTablePreviewRowPrimitive *m_preview = nullptr;
    quint64 m_cellsReset = 0;
    bool m_cellsResetFade = false;
};

// The table flavour: scrolls sideways with the view unless columns are fixed at the start.
class VORLIN_GRID_EXPORT GridTableDataRowPrimitive : public GridDataRowPrimitive
{
public:
    using GridDataRowPrimitive::GridDataRowPrimitive;
    void paintEvent(QPainter &painter) override;
    int scrollX() const override;
    int scrollY() const override;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDDATAROWPRIMITIVE_H
