#ifndef VORLIN_GRIDCELLINDEXER_P_H
#define VORLIN_GRIDCELLINDEXER_P_H

#include <QtCore/QAbstractItemModel>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// The indexes of the cells under one parent, for passes that read a whole column. Where the
// model keeps Qt's own index() of a table or list model, which only checks the row and column
// against rowCount() and columnCount() of the parent and makes a plain index, the counts are
// asked once per pass and the same indexes are made here, without three calls into the model
// per cell. Any other model is asked for every index. The model must not change during a pass.
class VORLIN_GRID_EXPORT GridCellIndexer
{
public:
    GridCellIndexer(const QAbstractItemModel *model, const QModelIndex &parent);

    QModelIndex index(int row, int column) const
    {
        if (!m_plain)
            return m_model->index(row, column, m_parent);
        if (uint(row) < uint(m_rows) && uint(column) < uint(m_columns))
            return (m_model->*make())(row, column, nullptr);
        return QModelIndex();
    }
    bool isPlain() const { return m_plain; }

    // Whether the model's index() is Qt's own table or list implementation.
    static bool hasPlainIndex(const QAbstractItemModel *model);

private:
    using MakeIndex = QModelIndex (QAbstractItemModel::*)(int, int, const void *) const;
    struct Maker : QAbstractItemModel
    {
        static constexpr MakeIndex make = &Maker::createIndex;
    };
    static constexpr MakeIndex make() { return Maker::make; }

    const QAbstractItemModel *m_model;
    QModelIndex m_parent;
    int m_rows = 0;
    int m_columns = 0;
    bool m_plain = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCELLINDEXER_P_H
