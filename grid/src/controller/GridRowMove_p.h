#ifndef VORLIN_GRIDROWMOVE_P_H
#define VORLIN_GRIDROWMOVE_P_H

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// Where a row of one parent ends up when rows first..last of that parent move before row
// dest of the same parent, in the model's own move arithmetic (dest in pre-move numbering).
inline int vln_rowAfterMove(int row, int first, int last, int dest)
{
    const int count = last - first + 1;
    if (row >= first && row <= last)
        return dest > last ? row - first + dest - count : row - first + dest;
    if (dest > last)
        return (row > last && row < dest) ? row - count : row;
    return (row >= dest && row < first) ? row + count : row;
}

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDROWMOVE_P_H
