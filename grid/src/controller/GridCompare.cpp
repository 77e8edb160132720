/*
 * Orders any two variants by first sorting them into kinds and then comparing inside the kind.
 * Different kinds are settled by the numeric value of GridValueKind alone, so the order of that
 * enum is part of the result. Integers are compared without loss across signed and unsigned types,
 * and types without a kind of their own fall back to Qt's comparison and finally to their text.
 */
#include "controller/GridCompare_p.h"

#include <QtCore/QDateTime>

#include <cmath>

VORLIN_BEGIN_NAMESPACE

bool vln_isIntegral(int typeId)
{
    switch (typeId) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool vln_isSigned(int typeId)
{
    // Listing the unsigned types makes everything else signed, including types that are not
    // integers, so the answer has a meaning only after vln_isIntegral() said yes.
    switch (typeId) {
    case QMetaType::UInt: case QMetaType::ULongLong: case QMetaType::ULong: case QMetaType::UShort:
    case QMetaType::UChar:
        return false;
    default:
        return true;
    }
}

GridValueKind vln_valueKind(const QVariant &v)
{
    const int type = v.typeId();
    switch (type) {
    case QMetaType::UnknownType:
        return GridKindInvalid;
    case QMetaType::Double:
        // NaN needs a kind of its own: it is neither below nor above any number, so sign3() would
        // call it equal to all of them and sorting would lose its order.
        return std::isnan(v.toDouble()) ? GridKindNaN : GridKindNumber;
    case QMetaType::Float:
        return std::isnan(v.toFloat()) ? GridKindNaN : GridKindNumber;
    case QMetaType::Bool:
        return GridKindBool;
    case QMetaType::QChar:
        return GridKindChar;
    case QMetaType::QString:
        return GridKindString;
    case QMetaType::QDate:
        return GridKindDate;
    case QMetaType::QTime:
        return GridKindTime;
    case QMetaType::QDateTime:
        return GridKindDateTime;
    default:
        return vln_isIntegral(type) ? GridKindNumber : GridKindOther;
    }
}

template <typename T>
static inline int sign3(T a, T b)
{
    // Comparing instead of subtracting keeps large values from overflowing, and it needs only the
    // < operator of T.
    return a < b ? -1 : (b < a ? 1 : 0);
}

static int compareNumbers(const QVariant &a, const QVariant &b)
{
    const int ta = a.typeId();
    const int tb = b.typeId();
    // Two integers stay integers, so neighbours near the 64-bit limits are still told apart.
    if (vln_isIntegral(ta) && vln_isIntegral(tb)) {
        const bool sa = vln_isSigned(ta);
        const bool sb = vln_isSigned(tb);
        if (sa && sb)
            return sign3(a.toLongLong(), b.toLongLong());
        if (!sa && !sb)
            return sign3(a.toULongLong(), b.toULongLong());
        // One signed, one unsigned: a negative value is below every unsigned one.
        if (sa) {
            const qlonglong x = a.toLongLong();
            // The sign is tested before the cast: -1 cast to unsigned would be
            // 18446744073709551615 and would land above every smaller value instead of below.
            return x < 0 ? -1 : sign3(qulonglong(x), b.toULongLong());
        }
        const qlonglong y = b.toLongLong();
        // The mirror case: a negative right side makes the left one greater.
        return y < 0 ? 1 : sign3(a.toULongLong(), qulonglong(y));
    }
    // A floating value on either side: extended precision holds every 64-bit integer exactly.
    auto wide = [](const QVariant &v, int t) -> long double {
        if (t == QMetaType::Double || t == QMetaType::Float)
            return v.toDouble();
        return vln_isSigned(t) ? static_cast<long double>(v.toLongLong()) : static_cast<long double>(v.toULongLong());
    };
    return sign3(wide(a, ta), wide(b, tb));
}

int vln_compareVariant(const QVariant &a, const QVariant &b, Qt::CaseSensitivity cs, bool localeAware)
{
    const GridValueKind ka = vln_valueKind(a);
    const GridValueKind kb = vln_valueKind(b);
    // A text "5" and the number 5 are not converted to each other; the number comes first because
    // its kind is 3 and that of a text is 5.
    if (ka != kb)
        return ka < kb ? -1 : 1;
    switch (ka) {
    case GridKindInvalid:
    case GridKindNaN:
        return 0;
    case GridKindBool:
        return int(a.toBool()) - int(b.toBool());
    case GridKindNumber:
        return compareNumbers(a, b);
    case GridKindChar:
        return int(a.toChar().unicode()) - int(b.toChar().unicode());
    case GridKindString: {
        // The kind is given only to variants that hold a QString, so the stored string can be read
        // in place without making a copy for each comparison.
        const QString &sa = *static_cast<const QString *>(a.constData());
        const QString &sb = *static_cast<const QString *>(b.constData());
        // With localeAware the locale's collation decides and cs is not used.
        return localeAware ? QString::localeAwareCompare(sa, sb) : QString::compare(sa, sb, cs);
    }
    case GridKindDate:
        return sign3(a.toDate().toJulianDay(), b.toDate().toJulianDay());
    case GridKindTime: {
        const QTime x = a.toTime();
        const QTime y = b.toTime();
        return sign3(x.isValid() ? x.msecsSinceStartOfDay() : 0, y.isValid() ? y.msecsSinceStartOfDay() : 0);
    }
    case GridKindDateTime: {
        // An empty date-time (a database NULL) has no time since the epoch: it comes before every
        // real one, as an empty date does, instead of among the values of 1970.
        const QDateTime x = a.toDateTime();
        const QDateTime y = b.toDateTime();
        // An invalid left side with a valid right side gives 0 - 1 = -1, the reverse gives 1, and
        // two invalid ones are equal.
        if (!x.isValid() || !y.isValid())
            return int(x.isValid()) - int(y.isValid());
        return sign3(x.toMSecsSinceEpoch(), y.toMSecsSinceEpoch());
    }
    case GridKindOther:
        break;
    }
    // Values of different unlisted types are ordered by type id, so they are grouped by type and
    // Qt's comparison sees two values of one type.
    if (a.typeId() != b.typeId())
        return a.typeId() < b.typeId() ? -1 : 1;
    const QPartialOrdering order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    // An unordered result can still belong to equal values, so equality is asked before the texts
    // are compared.
    if (order == QPartialOrdering::Equivalent || a == b)
        return 0;
    // Values without an order of their own: their text decides, so the order stays total.
    return QString::compare(a.toString(), b.toString(), Qt::CaseSensitive);
}

VORLIN_END_NAMESPACE
