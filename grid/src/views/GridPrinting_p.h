#ifndef VORLIN_GRIDPRINTING_P_H
#define VORLIN_GRIDPRINTING_P_H

#include <QtCore/QList>
#include <QtCore/QRect>

#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;
class QPaintDevice;

VORLIN_BEGIN_NAMESPACE

// Which rows and which column strip go on each printed page. Pure numbers, so that the page
// pass can be checked without a printer.
struct GridPrintPage
{
    int firstRow = 0;
    int rowCount = 0; // 0 on a page that holds only the footer
    int strip = 0; // index of the column strip, 0 for the first
    int stripOffset = 0; // where the strip starts along the columns axis
    bool header = false;
    bool footer = false;
    bool rowsClipped = false;
};

struct GridPrintInput
{
    QList<int> rowExtents; // along the rows axis, one per grid row
    QList<int> columnStarts; // start of each column along the columns axis, in printing order
    QList<int> columnExtents; // extent of each column, same order
    int leadingExtent = 0; // row header, quick button and group indent before the first column
    int headerExtent = 0; // column header band, on the first page of rows only
    int footerExtent = -1; // footer summary; -1 when it is hidden
    int pageExtent = 0; // page size along the rows axis
    int pageWidth = 0; // page size along the columns axis
};

VORLIN_GRID_EXPORT QList<GridPrintPage> vln_planGridPrint(const GridPrintInput &input);

class GridBase;
class GridColumn;
class GridColumnBase;
class GridColumnHeaderItem;
class GridColumnHeaderLayout;

// A visible leaf column of the laid-out header, as printed.
struct GridPrintLeaf
{
    GridColumn *column = nullptr;
    QRect rect;
    int line = 0;
    int span = 1;
};

struct GridPrintHeaderItems
{
    QList<GridPrintLeaf> leaves; // by start along the columns axis, then by line
    QList<GridColumnHeaderItem *> bands;
    int lines = 1;
    int top = 0; // the highest header edge, where the printed header begins
};

GridPrintHeaderItems vln_gridPrintHeaderItems(GridColumnHeaderLayout *header);
// One printed header section, drawn by the grid's style.
void vln_gridPrintHeaderSection(QPainter &painter, GridBase *grid, GridColumnBase *column, const QRect &rect);

// When set, the page pass paints on this device instead of the printer: lets a recording device
// see every paint call of a printed page.
VORLIN_GRID_EXPORT extern QPaintDevice *vln_gridPrintCanvas;
// The pages painted on that device.
VORLIN_GRID_EXPORT extern int vln_gridPrintCanvasPages;

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDPRINTING_P_H
