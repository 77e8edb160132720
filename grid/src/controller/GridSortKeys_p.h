#ifndef VORLIN_GRIDSORTKEYS_P_H
#define VORLIN_GRIDSORTKEYS_P_H

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include "controller/GridCompare_p.h"
#include "controller/GridSortColumnRules.h"

VORLIN_BEGIN_NAMESPACE

class GridModelDataBinding;

// The rule values of the top-level rows, read once per rule in a typed form, so that sorting and
// searching compare plain numbers or texts instead of asking the model for variants each time.
// Indexed by model row; it stands only while no rows are inserted, removed or moved.
class GridSortKeys
{
public:
    enum Kind { Int, Double, String, Variant };

    struct Column
    {
        Kind kind = Int;
        SortOrder order = SortAscending;
        Qt::CaseSensitivity cs = Qt::CaseSensitive;
        bool localeAware = false;
        GridModelDataBinding *binding = nullptr;
        int modelColumn = -1;
        int role = 0;
        QList<quint8> rank;
        QList<qint64> ints;
        QList<double> doubles;
        QList<QString> strings;
        QList<QVariant> variants;
    };

    bool isValid() const { return m_valid; }
    void clear();
    // Reads the rule values of rows 0 .. rowCount - 1 under root through each rule's binding.
    void build(const QList<GridSortColumnRule> &rules, QAbstractItemModel *model, const QModelIndex &root);
    // Reads the values of one row again; false (and the keys dropped) when they no longer fit.
    bool update(int row);
    bool matches(const QList<GridSortColumnRule> &rules) const;
    int rowCount() const { return m_rows; }

    // The order of two top-level rows by the rules, the model row deciding ties.
    inline int compare(int a, int b) const
    {
        for (const Column &c : m_columns) {
            int d = compareIn(c, a, b);
            if (d != 0)
                return c.order == SortAscending ? d : -d;
        }
        return a - b;
    }

    // A rule value packed beside its row, so that a sort by one rule reads sequential memory:
    // the value's kind, then an order-keeping 64-bit form (the first four or eight characters of a text),
    // the text itself only when those are equal.
    struct Packed
    {
        quint64 key;
        qint32 row;
        quint32 rank;   // the value's kind, and kExactText when the key holds the whole text
    };
    static constexpr quint32 kExactText = 0x80000000u;
    bool isPackable() const { return m_columns.size() == 1 && m_columns.first().kind != Variant; }
    Packed pack(int row) const;
    inline int comparePacked(const Packed &a, const Packed &b) const
    {
        const Column &c = m_columns.first();
        int d = 0;
        const quint32 ra = a.rank & ~kExactText;
        const quint32 rb = b.rank & ~kExactText;
        if (ra != rb) {
            d = ra < rb ? -1 : 1;
        } else if (ra == GridKindNumber || ra == GridKindString) {
            if (a.key != b.key)
                d = a.key < b.key ? -1 : 1;
            else if (c.kind == String && !(a.rank & b.rank & kExactText))
                d = c.localeAware ? QString::localeAwareCompare(c.strings[a.row], c.strings[b.row])
                                  : QString::compare(c.strings[a.row], c.strings[b.row], c.cs);
        }
        if (d != 0)
            return c.order == SortAscending ? d : -d;
        return a.row - b.row;
    }
    // Compares two top-level rows by the rule at one position only (no order, no tie-break).
    int compareRule(int rule, int a, int b) const { return compareIn(m_columns.at(rule), a, b); }
    int ruleCount() const { return int(m_columns.size()); }

private:
    static inline int compareIn(const Column &c, int a, int b)
    {
        switch (c.kind) {
        case Int: {
            const quint8 ra = c.rank[a], rb = c.rank[b];
            if (ra != rb)
                return ra < rb ? -1 : 1;
            if (ra != GridKindNumber)
                return 0;
            const qint64 x = c.ints[a], y = c.ints[b];
            return x < y ? -1 : (y < x ? 1 : 0);
        }
        case Double: {
            const quint8 ra = c.rank[a], rb = c.rank[b];
            if (ra != rb)
                return ra < rb ? -1 : 1;
            if (ra != GridKindNumber)
                return 0;
            const double x = c.doubles[a], y = c.doubles[b];
            return x < y ? -1 : (y < x ? 1 : 0);
        }
        case String: {
            const quint8 ra = c.rank[a], rb = c.rank[b];
            if (ra != rb)
                return ra < rb ? -1 : 1;
            if (ra != GridKindString)
                return 0;
            return c.localeAware ? QString::localeAwareCompare(c.strings[a], c.strings[b])
                                 : QString::compare(c.strings[a], c.strings[b], c.cs);
        }
        case Variant:
            break;
        }
        return vln_compareVariant(c.variants[a], c.variants[b], c.cs, c.localeAware);
    }

    QVariant read(const Column &c, int row) const;
    bool prefixFits(const Column &c, int row) const;
    bool narrowFits(const Column &c, int row) const;
    static ushort foldUnit(const Column &c, ushort unit);
    bool store(Column &c, int row, const QVariant &v);
    void fill(Column &c);

    QList<Column> m_columns;
    bool m_prefixes = false;   // text keys carry four characters after the part all texts share
    bool m_narrow = false;     // ... or eight, when those all fit in one byte
    QString m_common;          // that shared part (folded when the rule ignores case)
    QAbstractItemModel *m_model = nullptr;
    QModelIndex m_root;
    int m_rows = 0;
    bool m_valid = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDSORTKEYS_P_H
