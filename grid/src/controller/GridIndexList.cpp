/*
 * Encodes model indexes as bytes for drag and drop and finds them again in the same process. Each
 * entry holds row, column and internal id, and decoding accepts an entry only if the model's own
 * index at that place, or one kept from a recent encoding, matches all three. The mime functions
 * add a random mark of the process, so that data from another process is refused before its
 * entries are read.
 */
#include "controller/GridIndexList.h"

#include <QtCore/QDataStream>
#include <QtCore/QIODevice>
#include <QtCore/QMimeData>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSet>

VORLIN_BEGIN_NAMESPACE

static const QLatin1String kOriginFormat("application/vorlin-internalIndexList-origin");
// Two 32-bit numbers and one 64-bit number: 4 + 4 + 8 bytes. It must follow any change to what
// vln_indexListToData() streams.
static constexpr int kEntrySize = 16;
static constexpr int kKeptLists = 4;
static constexpr int kKeptPerList = 65536;

static const QByteArray &processMark()
{
    // Made once, on first use, and the same from then on; four 32-bit numbers fill the 16 bytes.
    static const QByteArray mark = [] {
        QByteArray bytes(16, Qt::Uninitialized);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), 4);
        return bytes;
    }();
    return mark;
}

// Indexes below the top level cannot be found again from row, column and internal id alone;
// the last few encoded lists keep them, so that a decoder can hand out the model's own index.
static QList<QList<QPersistentModelIndex>> &keptLists()
{
    static QList<QList<QPersistentModelIndex>> lists;
    return lists;
}

QByteArray vln_indexListToData(const QAbstractItemModel *, const QList<QModelIndex> &indexes)
{
    QByteArray data;
    if (indexes.isEmpty())
        return data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    QList<QPersistentModelIndex> kept;
    for (const QModelIndex &index : indexes) {
        stream << qint32(index.row()) << qint32(index.column()) << qint64(index.internalId());
        // Top-level indexes need no keeping, since resolve() can ask the model for them by row and
        // column. Beyond the limit a nested index is still encoded but not kept.
        if (index.parent().isValid() && kept.size() < kKeptPerList)
            kept.append(QPersistentModelIndex(index));
    }
    if (!kept.isEmpty()) {
        QList<QList<QPersistentModelIndex>> &lists = keptLists();
        lists.append(kept);
        // The oldest list goes first: encoding a fifth list with nested indexes drops the first,
        // whose nested entries can then no longer be resolved.
        while (lists.size() > kKeptLists)
            lists.removeFirst();
    }
    return data;
}

static QModelIndex resolve(const QAbstractItemModel *model, qint32 row, qint32 column, qint64 id)
{
    if (row < 0 || column < 0)
        return QModelIndex();
    if (model->hasIndex(row, column)) {
        const QModelIndex index = model->index(row, column);
        // The same place may by now hold another item, so the internal id has to match as well.
        if (qint64(index.internalId()) == id && model->checkIndex(index, QAbstractItemModel::CheckIndexOption::IndexIsValid))
            return index;
    }
    for (const QList<QPersistentModelIndex> &list : std::as_const(keptLists())) {
        for (const QPersistentModelIndex &p : list) {
            // A kept index follows its item. If the item has moved since the encoding, its row no
            // longer equals the encoded one and the entry is not found.
            if (p.isValid() && p.model() == model && p.row() == row && p.column() == column
                && qint64(p.internalId()) == id)
                return p;
        }
    }
    return QModelIndex();
}

QList<QModelIndex> vln_dataToIndexList(const QAbstractItemModel *model, const QByteArray &data)
{
    QList<QModelIndex> result;
    if (!model)
        return result;
    // Rounds down to whole entries: 40 bytes give 2, and the last 8 bytes are ignored.
    const int entries = int(data.size() / kEntrySize);
    QDataStream stream(data);
    for (int i = 0; i < entries; ++i) {
        qint32 row = 0;
        qint32 column = 0;
        qint64 id = 0;
        stream >> row >> column >> id;
        const QModelIndex index = resolve(model, row, column, id);
        // Entries that cannot be resolved are left out, so the result may be shorter than the
        // encoded list.
        if (index.isValid())
            result.append(index);
    }
    return result;
}

QList<QModelIndex> vln_getRowsFromIndexList(const QList<QModelIndex> &indexes)
{
    // In the order the rows are first met: the set's own order changes from run to run.
    QSet<QModelIndex> seen;
    QList<QModelIndex> rows;
    for (const QModelIndex &index : indexes) {
        // Column 0 stands for the whole row: cells at (2,1), (0,3) and (2,4) under one parent give
        // row 2 and then row 0.
        const QModelIndex first = index.siblingAtColumn(0);
        if (first.isValid() && !seen.contains(first)) {
            seen.insert(first);
            rows.append(first);
        }
    }
    return rows;
}

void vln_setIndexListMimeData(QMimeData *mimeData, const QByteArray &indexList)
{
    if (!mimeData)
        return;
    mimeData->setData(vorlinIndexListMimeType, indexList);
    mimeData->setData(kOriginFormat, processMark());
}

void vln_clearIndexListMimeData(QMimeData *mimeData)
{
    if (!mimeData)
        return;
    mimeData->removeFormat(vorlinIndexListMimeType);
    mimeData->removeFormat(kOriginFormat);
}

bool vln_isOwnIndexListMimeData(const QMimeData *mimeData)
{
    // The list's format alone is not enough; the mark beside it must equal this process's 16
    // bytes.
    return mimeData && mimeData->hasFormat(vorlinIndexListMimeType) && mimeData->data(kOriginFormat) == processMark();
}

QList<QModelIndex> vln_mimeDataToIndexList(const QAbstractItemModel *model, const QMimeData *mimeData)
{
    if (!vln_isOwnIndexListMimeData(mimeData))
        return QList<QModelIndex>();
    return vln_dataToIndexList(model, mimeData->data(vorlinIndexListMimeType));
}

VORLIN_END_NAMESPACE
