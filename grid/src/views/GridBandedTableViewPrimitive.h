#ifndef VORLIN_GRIDBANDEDTABLEVIEWPRIMITIVE_H
#define VORLIN_GRIDBANDEDTABLEVIEWPRIMITIVE_H

#include <VorlinGrid/GridTableViewPrimitive.h>

VORLIN_BEGIN_NAMESPACE

// The root primitive of banded table views: the table root with band headers above the columns,
// and columns dragged between bands. Its class name stays the table root's.
class VORLIN_GRID_EXPORT GridBandedTableViewPrimitive : public GridTableViewPrimitive
{
public:
    explicit GridBandedTableViewPrimitive(GraphicControl *control);
    ~GridBandedTableViewPrimitive() override;

    GridTableDragColumnObject *createColumnDragObject(
            const QPoint &point, GridColumnBase *column, GraphicPrimitive *source) override;
    bool printHeader(QPainter &painter, int &remaining, int &startColumn) override;

protected:
    GridTableHeaderPanelPrimitive *createHeaderPanel(GraphicPrimitive *parent) override;

private:
    Q_DISABLE_COPY(GridBandedTableViewPrimitive)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDBANDEDTABLEVIEWPRIMITIVE_H
