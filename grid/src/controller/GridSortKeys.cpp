/*
 * Keeps the sort values of the top-level rows in typed lists, so that ordering rows need not go
 * back to the model. A build reads each rule's column from row 0 on, lets the first value with a
 * type pick integers, doubles or texts, and falls back to raw variants when a later value does not
 * fit. With a single rule, each row can also be packed into a 64-bit key whose unsigned order
 * follows the order of the values. A single changed row can be read again in place, but if it no
 * longer fits, all keys are dropped and must be built anew.
 */
#include "controller/GridSortKeys_p.h"

#include "controller/GridModelDataBinding.h"

#include <cmath>
#include <cstring>

VORLIN_BEGIN_NAMESPACE

static constexpr qint64 kExactDouble = qint64(1) << 53;

void GridSortKeys::clear()
{
    m_columns.clear();
    m_common.clear();
    m_prefixes = false;
    m_narrow = false;
    m_rows = 0;
    m_valid = false;
    m_model = nullptr;
}

// The rules must agree in number, position and every setting that compare() uses. The binding's
// current column and sort role are checked against those noted at build time, so a binding that
// has since been pointed at another column makes the keys stale. A rule without a binding never
// matches.
bool GridSortKeys::matches(const QList<GridSortColumnRule> &rules) const
{
    if (!m_valid || rules.size() != m_columns.size())
        return false;
    for (int i = 0; i < rules.size(); ++i) {
        const GridSortColumnRule &r = rules.at(i);
        const Column &c = m_columns.at(i);
        if (r.binding != c.binding || r.order != c.order || r.localeAware != c.localeAware
            || (r.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) != c.cs)
            return false;
        if (!r.binding || r.binding->column() != c.modelColumn || int(r.binding->sortRole()) != c.role)
            return false;
    }
    return true;
}

void GridSortKeys::build(const QList<GridSortColumnRule> &rules, QAbstractItemModel *model, const QModelIndex &root)
{
    // Must come first, since it resets the model and the row count that are set next; fill() sizes
    // its lists by m_rows and read() needs m_model and m_root.
    clear();
    m_model = model;
    m_root = root;
    m_rows = model ? model->rowCount(root) : 0;
    m_columns.reserve(rules.size());
    for (const GridSortColumnRule &r : rules) {
        Column c;
        c.order = r.order;
        c.cs = r.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
        c.localeAware = r.localeAware;
        c.binding = r.binding;
        c.modelColumn = r.binding ? r.binding->column() : -1;
        c.role = r.binding ? int(r.binding->sortRole()) : 0;
        fill(c);
        m_columns.append(std::move(c));
    }
    // The first characters order texts only when they compare as plain code units: not by locale,
    // and without case only while they are ASCII (where folding is a shift of the capitals).
    m_prefixes = false;
    // Only for a single rule, because pack() and comparePacked() look at the first column alone.
    if (m_columns.size() == 1 && m_columns.first().kind == String && !m_columns.first().localeAware) {
        const Column &c = m_columns.first();
        // The part every text shares decides nothing: the packed characters start after it.
        m_common.clear();
        bool first = true;
        for (int r = 0; r < m_rows; ++r) {
            if (c.rank[r] != GridKindString)
                continue;
            const QString &text = c.strings[r];
            if (first) {
                // Kept folded, so that the loop below can compare it with folded characters of the
                // other texts. "Item 10" followed by "Item 9" without case gives "item 10", then
                // cut to "item ".
                m_common = c.cs == Qt::CaseInsensitive ? text.toLower() : text;
                first = false;
                continue;
            }
            qsizetype l = 0;
            const qsizetype n = qMin(m_common.size(), text.size());
            while (l < n && foldUnit(c, text.at(l).unicode()) == m_common.at(l).unicode())
                ++l;
            if (l < m_common.size())
                m_common.truncate(l);
        }
        m_prefixes = true;
        for (int r = 0; r < m_rows && m_prefixes; ++r)
            m_prefixes = prefixFits(c, r);
        // narrowFits() looks only past the shared part, so it counts only once prefixFits() has
        // accepted the rows.
        m_narrow = m_prefixes;
        for (int r = 0; r < m_rows && m_narrow; ++r)
            m_narrow = narrowFits(c, r);
    }
    m_valid = true;
}

// Gives an invalid variant, without asking the binding, when there is no binding, no column or no
// model. Such rows get the invalid kind and tie with each other.
QVariant GridSortKeys::read(const Column &c, int row) const
{
    QVariant v;
    if (!c.binding || c.modelColumn < 0 || !m_model)
        return v;
    c.binding->getValue(m_model->index(row, c.modelColumn, m_root), Qt::ItemDataRole(c.role), v);
    return v;
}

// Keeps one value in the column's typed form; false when the value does not fit that form.
bool GridSortKeys::store(Column &c, int row, const QVariant &v)
{
    const GridValueKind kind = vln_valueKind(v);
    if (c.kind == Variant) {
        c.variants[row] = v;
        return true;
    }
    const int type = v.typeId();
    // A sized list is the sign that the form is decided. Until then Int is just the starting kind,
    // and leading rows without a value leave nothing but their rank.
    const bool typed = !c.ints.isEmpty() || !c.doubles.isEmpty() || !c.strings.isEmpty();
    if (!typed && kind != GridKindInvalid) {
        // The first value with a type decides the form of the column.
        if (kind == GridKindString) {
            c.kind = String;
            c.strings.resize(m_rows);
        } else if (kind == GridKindNaN || type == QMetaType::Double || type == QMetaType::Float) {
            c.kind = Double;
            c.doubles.resize(m_rows);
        } else if (kind == GridKindNumber && (vln_isSigned(type) || v.toULongLong() <= quint64(LLONG_MAX))) {
            c.kind = Int;
            c.ints.resize(m_rows);
        } else {
            return false;
        }
    }
    // Written before the value is known to fit. That does no harm because both callers throw the
    // rank away on false: fill() empties it and update() clears everything.
    c.rank[row] = quint8(kind);
    // No slot is written: comparisons look at the rank first and never read the value of such a
    // row.
    if (kind == GridKindInvalid)
        return true;
    switch (c.kind) {
    case Int:
        // The common cell value is read in place, without the variant's conversion machinery.
        if (type == QMetaType::Int && kind == GridKindNumber) {
            c.ints[row] = *static_cast<const int *>(v.constData());
            return true;
        }
        if (kind == GridKindNumber && vln_isIntegral(type)
            && (vln_isSigned(type) || v.toULongLong() <= quint64(LLONG_MAX))) {
            c.ints[row] = v.toLongLong();
            return true;
        }
        if (kind == GridKindNaN || kind == GridKindNumber) {
            // A floating value among integers: the whole column goes over to doubles when exact.
            for (qint64 x : std::as_const(c.ints))
                if (x > kExactDouble || x < -kExactDouble)
                    return false;
            c.doubles.resize(m_rows);
            for (int i = 0; i < m_rows; ++i)
                c.doubles[i] = double(c.ints[i]);
            c.ints = QList<qint64>();
            c.kind = Double;
            return store(c, row, v);
        }
        return false;
    case Double:
        // The rank alone carries NaN, so no NaN ever reaches a < between doubles, where it would
        // break the ordering.
        if (kind == GridKindNaN)
            return true;
        if (kind != GridKindNumber)
            return false;
        if (type == QMetaType::Double || type == QMetaType::Float) {
            c.doubles[row] = v.toDouble();
            return true;
        }
        if (vln_isSigned(type)) {
            const qint64 x = v.toLongLong();
            if (x > kExactDouble || x < -kExactDouble)
                return false;
            c.doubles[row] = double(x);
            return true;
        }
        if (v.toULongLong() > quint64(kExactDouble))
            return false;
        c.doubles[row] = double(v.toULongLong());
        return true;
    case String:
        if (kind != GridKindString)
            return false;
        c.strings[row] = *static_cast<const QString *>(v.constData());
        return true;
    case Variant:
        break;
    }
    return false;
}

// Stores row by row until a value is refused, for example a text after a number. From then on the
// column uses neither rank nor typed lists.
void GridSortKeys::fill(Column &c)
{
    c.kind = Int;
    c.rank.resize(m_rows);
    for (int r = 0; r < m_rows; ++r) {
        if (!store(c, r, read(c, r))) {
            // Mixed kinds: the column keeps the values themselves.
            c.rank = QList<quint8>();
            c.ints = QList<qint64>();
            c.doubles = QList<double>();
            c.strings = QList<QString>();
            c.kind = Variant;
            c.variants.resize(m_rows);
            // Read from the model again from row 0, as the earlier rows survive only in converted
            // form.
            for (int i = 0; i < m_rows; ++i)
                c.variants[i] = read(c, i);
            return;
        }
    }
}

// Needs isPackable(): a Variant column has an empty rank list. Keys compare meaningfully only
// among values packed from the same state of the column, since the layout depends on its kind,
// m_common and the two flags.
GridSortKeys::Packed GridSortKeys::pack(int row) const
{
    const Column &c = m_columns.first();
    Packed p{0, row, c.rank[row]};
    // Values of other kinds are ordered by rank alone, so their key stays 0.
    if (p.rank != GridKindNumber && p.rank != GridKindString)
        return p;
    switch (c.kind) {
    case Int:
        // Flipping the sign bit makes unsigned order equal signed order: -1 becomes
        // 0x7FFFFFFFFFFFFFFF and 0 becomes 0x8000000000000000.
        p.key = quint64(c.ints[row]) ^ (quint64(1) << 63);
        break;
    case Double: {
        double v = c.doubles[row];
        if (v == 0)
            v = 0;   // -0 and 0 are one value
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        // Negative doubles grow in bits as they fall in value, so all their bits are inverted; the
        // others only get the top bit, which puts them above. -2.0 gives 0x3FFFFFFFFFFFFFFF, -1.0
        // gives 0x400FFFFFFFFFFFFF and 1.0 gives 0xBFF0000000000000.
        p.key = (bits >> 63) ? ~bits : bits | (quint64(1) << 63);
        break;
    }
    case String:
        if (m_narrow) {
            // Eight characters of one byte each: texts that share a long start, such as numbered
            // names, are told apart by the key alone.
            const QString &text = c.strings[row];
            const bool fold = c.cs == Qt::CaseInsensitive;
            const int from = int(m_common.size());
            bool exact = text.size() <= from + 8;
            for (int i = from; i < from + 8; ++i) {
                // Short texts are padded with 0, which sorts them before longer ones with the same
                // start. After the shared "item ", "Item 10" packs as 0x3130000000000000 and "Item
                // 9" as 0x3900000000000000, so "Item 10" comes first.
                quint16 unit = i < text.size() ? text.at(i).unicode() : 0;
                // A real NUL looks like the padding, so equal keys must not pass for equal texts
                // here.
                if (unit == 0 && i < text.size())
                    exact = false;
                if (fold && unit >= 'A' && unit <= 'Z')
                    unit += 'a' - 'A';
                p.key = (p.key << 8) | (unit & 0xff);
            }
            if (exact)
                p.rank |= kExactText;
        } else if (m_prefixes) {
            const QString &text = c.strings[row];
            const bool fold = c.cs == Qt::CaseInsensitive;
            const int from = int(m_common.size());
            // Equal keys of two texts that fit wholly (no NUL to mistake for the padding) are equal texts.
            bool exact = text.size() <= from + 4;
            for (int i = from; i < from + 4; ++i) {
                quint16 unit = i < text.size() ? text.at(i).unicode() : 0;
                if (unit == 0 && i < text.size())
                    exact = false;
                if (fold && unit >= 'A' && unit <= 'Z')
                    unit += 'a' - 'A';
                p.key = (p.key << 16) | unit;
            }
            if (exact)
                p.rank |= kExactText;
        }
        break;
    case Variant:
        break;
    }
    return p;
}

// Has to fold exactly as pack() does inline, or the shared part and the packed characters would
// follow different orders.
ushort GridSortKeys::foldUnit(const Column &c, ushort unit)
{
    return c.cs == Qt::CaseInsensitive && unit >= 'A' && unit <= 'Z' ? ushort(unit + ('a' - 'A')) : unit;
}

// Whether a row's text starts with the shared part and its next four characters can be ordered by
// code unit. Rows without a text pass, as they are never compared by key.
bool GridSortKeys::prefixFits(const Column &c, int row) const
{
    if (c.rank[row] != GridKindString)
        return true;
    const QString &text = c.strings[row];
    const qsizetype from = m_common.size();
    // Can happen after update(): m_common is not shortened there, so a text that no longer begins
    // with it switches the prefixes off.
    if (text.size() < from)
        return false;
    for (qsizetype i = 0; i < from + 4 && i < text.size(); ++i) {
        const ushort unit = text.at(i).unicode();
        if (QChar::isSurrogate(unit) || (c.cs == Qt::CaseInsensitive && unit >= 0x80))
            return false;
        if (i < from && foldUnit(c, unit) != m_common.at(i).unicode())
            return false;
    }
    return true;
}

bool GridSortKeys::narrowFits(const Column &c, int row) const
{
    if (c.rank[row] != GridKindString)
        return true;
    const QString &text = c.strings[row];
    const qsizetype from = m_common.size();
    // Without case only ASCII, as for the four characters; with case any unit of one byte.
    const ushort limit = c.cs == Qt::CaseInsensitive ? 0x80 : 0x100;
    for (qsizetype i = from; i < from + 8 && i < text.size(); ++i)
        if (text.at(i).unicode() >= limit)
            return false;
    return true;
}

// A row out of range returns false and leaves the keys alone, while a value that does not fit
// drops them all.
bool GridSortKeys::update(int row)
{
    if (!m_valid || row < 0 || row >= m_rows)
        return false;
    for (Column &c : m_columns) {
        if (!store(c, row, read(c, row))) {
            clear();
            return false;
        }
    }
    // The flags are only switched off here; build() alone switches them on. Rows packed before
    // such a change have another key layout and must be packed again.
    if (m_prefixes && !prefixFits(m_columns.first(), row))
        m_prefixes = false;
    if (m_narrow && (!m_prefixes || !narrowFits(m_columns.first(), row)))
        m_narrow = false;
    return true;
}

VORLIN_END_NAMESPACE
