#ifndef VORLIN_GRIDPRINTING_P_H
#define VORLIN_GRIDPRINTING_P_H

#include <QtCore/QList>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// Which rows and which column strip go on each printed page. Pure numbers, so that the page
// pass can be checked without a printer.
struct GridPrintPage
{
    int firstRow = 0;
    int rowCount = 0;       // 0 on a page that holds only the footer
    int strip = 0;          // index of the column strip, 0 for the first
    int stripOffset = 0;    // where the strip starts along the columns axis
    bool header = false;
    bool footer = false;
    bool rowsClipped = false;
};

struct GridPrintInput
{
    QList<int> rowExtents;      // along the rows axis, one per grid row
    QList<int> columnStarts;    // start of each column along the columns axis, in printing order
    QList<int> columnExtents;   // extent of each column, same order
    int leadingExtent = 0;      // row header and quick button before the first column
    int headerExtent = 0;       // column header band, on the first page of rows only
    int footerExtent = -1;      // footer summary; -1 when it is hidden
    int pageExtent = 0;         // page size along the rows axis
    int pageWidth = 0;          // page size along the columns axis
};

VORLIN_GRID_EXPORT QList<GridPrintPage> vln_planGridPrint(const GridPrintInput &input);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDPRINTING_P_H
