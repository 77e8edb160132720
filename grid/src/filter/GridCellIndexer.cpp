#include "filter/GridCellIndexer_p.h"

#include <cstdint>
#include <cstring>

VORLIN_BEGIN_NAMESPACE

namespace {

// Models that keep the base class's index(); they are only looked at, never filled.
class GridPlainTableProbe final : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex &) const override { return 0; }
    int columnCount(const QModelIndex &) const override { return 0; }
    QVariant data(const QModelIndex &, int) const override { return QVariant(); }
};

class GridPlainListProbe final : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex &) const override { return 0; }
    QVariant data(const QModelIndex &, int) const override { return QVariant(); }
};

} // namespace

GridCellIndexer::GridCellIndexer(const QAbstractItemModel *model, const QModelIndex &parent)
    : m_model(model), m_parent(parent)
{
    m_plain = model && hasPlainIndex(model);
    if (m_plain) {
        m_rows = model->rowCount(parent);
        m_columns = model->columnCount(parent);
    }
}

bool GridCellIndexer::hasPlainIndex(const QAbstractItemModel *model)
{
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__)) && !defined(_MSC_VER)
    // In this ABI a pointer to a virtual member function holds one plus the byte offset of its
    // slot in the class's table of virtual functions; the slot of a model that overrides index()
    // holds its own function (or a thunk to it), never the base class's.
    using IndexFunction = QModelIndex (QAbstractItemModel::*)(int, int, const QModelIndex &) const;
    const IndexFunction function = &QAbstractItemModel::index;
    struct Representation
    {
        std::uintptr_t pointer;
        std::ptrdiff_t adjust;
    };
    static_assert(sizeof(IndexFunction) == sizeof(Representation));
    Representation representation;
    std::memcpy(&representation, &function, sizeof representation);
    if (!model || !(representation.pointer & 1))
        return false;
    const std::size_t offset = representation.pointer - 1;
    auto slot = [offset](const QAbstractItemModel *object) {
        const char *table;
        std::memcpy(&table, static_cast<const void *>(object), sizeof table);
        const void *entry;
        std::memcpy(&entry, table + offset, sizeof entry);
        return entry;
    };
    static const void *const tableIndex = [&slot] {
        const GridPlainTableProbe probe;
        return slot(&probe);
    }();
    static const void *const listIndex = [&slot] {
        const GridPlainListProbe probe;
        return slot(&probe);
    }();
    const void *entry = slot(model);
    return entry == tableIndex || entry == listIndex;
#else
    Q_UNUSED(model);
    return false;
#endif
}

VORLIN_END_NAMESPACE
