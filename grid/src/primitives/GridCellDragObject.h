#ifndef VORLIN_GRIDCELLDRAGOBJECT_H
#define VORLIN_GRIDCELLDRAGOBJECT_H

#include <QtCore/QByteArray>
#include <QtCore/QModelIndex>
#include <QtCore/QPointer>
#include <QtGui/QPixmap>

#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/GridDragDropObject.h>
#include <VorlinGrid/GridRow.h>
#include <VorlinGrid/GridTranslucentWindow.h>

QT_BEGIN_NAMESPACE
class QMimeData;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridViewBase;

// Drags the selected rows or cells of a view as data, and takes data dragged into the grid.
class VORLIN_GRID_EXPORT GridCellDragObject : public GridNativeDragObject
{
    Q_OBJECT
public:
    enum Arrow { EndArrow = 0, StartArrow = 1, BelowArrow = 2, AboveArrow = 3 };

    GridCellDragObject(GridViewBase *view, GraphicPrimitive *source, const QPoint &startPoint);
    ~GridCellDragObject() override;

    GridViewBase *view() const { return m_view; }
    QModelIndex parentIndex() const { return m_dropParent; }
    void setParentIndex(const QModelIndex &index) { m_dropParent = index; }
    int dropRow() const { return m_dropRow; }
    void setDropRow(int row) { m_dropRow = row; }
    int dropColumn() const { return m_dropColumn; }
    void setDropColumn(int column) { m_dropColumn = column; }
    bool isNative() const { return m_native; }
    const QList<QModelIndex> &draggedIndexes() const { return m_indexes; }
    QMimeData *preparedMimeData() const { return m_mimeData; }
    ColumnArrowWidget *arrow(Arrow which) const { return m_arrows[which]; }

    bool initialize() override;
    void beginEvent() override;
    void moveEvent(const QPoint &pos) override;
    void acceptEvent() override;
    void endEvent() override;

    // Builds the drag data from the view's selection; false when there is nothing to drag.
    bool prepare();
    // The drop checks of the rows area (no row), a data row (zones 3 and 4) and a table cell.
    bool checkRowDrop(int zone, const GridRow &row, const QRect &globalRowRect = QRect());
    bool checkCellDrop(int zone, const GridRow &row, int modelColumn, const QRect &globalCellRect = QRect());
    bool checkDrop();
    // Data given by a drag from elsewhere (used while the drag is over the grid).
    void setExternalMimeData(QMimeData *data);

    // "1 Cell", "N Cells".
    static QString cellsText(int count);
    QPixmap cellsImage() const;
    QPixmap rowsImage() const;

    // Moves the rows of the dragged indexes before the drop row in the drop parent with moveRows;
    // answers how many rows moved. Runs of neighbouring rows move in one call.
    int moveDraggedRows();

private:
    bool sameGrid() const;
    void hideArrows();
    void placeArrow(Arrow which, const QPoint &centre);
    void showLineArrows(const QRect &globalRect, int zone);
    QPixmap dragPixmap() const;

    QPointer<GridViewBase> m_view;
    QPointer<ColumnArrowWidget> m_arrows[4];
    QModelIndex m_dropParent;
    int m_dropRow = -1;
    int m_dropColumn = -1;
    QModelIndex m_sourceIndex;
    bool m_native = false;
    QPoint m_startPoint;
    QMimeData *m_mimeData = nullptr;
    bool m_ownsMimeData = false;
    QList<QModelIndex> m_indexes;
    QByteArray m_internalData;
    QPixmap m_pixmap;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCELLDRAGOBJECT_H
