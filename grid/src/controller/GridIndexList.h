#ifndef VORLIN_GRIDINDEXLIST_H
#define VORLIN_GRIDINDEXLIST_H

#include <QtCore/QAbstractItemModel>
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QMimeData;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// The in-process list of dragged model indexes: 16 bytes per index (row, column, internal id).
inline constexpr QLatin1String vorlinIndexListMimeType("application/vorlin-internalIndexList");

VORLIN_GRID_EXPORT QByteArray vln_indexListToData(const QAbstractItemModel *model, const QList<QModelIndex> &indexes);
// Only indexes that model itself gives for the encoded place come back; whole entries only.
VORLIN_GRID_EXPORT QList<QModelIndex> vln_dataToIndexList(const QAbstractItemModel *model, const QByteArray &data);
VORLIN_GRID_EXPORT QList<QModelIndex> vln_getRowsFromIndexList(const QList<QModelIndex> &indexes);

// Puts an index list into mime data together with the mark of this process, and takes it out again.
VORLIN_GRID_EXPORT void vln_setIndexListMimeData(QMimeData *mimeData, const QByteArray &indexList);
VORLIN_GRID_EXPORT void vln_clearIndexListMimeData(QMimeData *mimeData);
// Whether mime data carrying the index list was made by this process.
VORLIN_GRID_EXPORT bool vln_isOwnIndexListMimeData(const QMimeData *mimeData);
// The index list of mime data made by this process; empty for any other.
VORLIN_GRID_EXPORT QList<QModelIndex> vln_mimeDataToIndexList(const QAbstractItemModel *model,
                                                              const QMimeData *mimeData);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDINDEXLIST_H
