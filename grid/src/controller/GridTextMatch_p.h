#ifndef VORLIN_GRIDTEXTMATCH_P_H
#define VORLIN_GRIDTEXTMATCH_P_H

#include <QtCore/QString>
#include <QtCore/QVarLengthArray>
#include <QtCore/QVariant>

#include <cstring>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// The string a variant holds, or null for any other type: asked of millions of cells, the type is
// compared without a call into the library.
inline const QString *vln_variantString(const QVariant &value)
{
    return value.data_ptr().typeInterface() == QMetaType::fromType<QString>().iface()
            ? static_cast<const QString *>(value.constData())
            : nullptr;
}

// Whether a text contains a needle, with exactly QStringView::contains's answer. Searching millions of
// cells, the case-insensitive test folds neither string: an ASCII needle is compared char by char
// against ASCII text, and the first char outside ASCII (which may fold onto an ASCII letter, as the
// Kelvin sign does) hands the text to Qt.
class GridTextMatcher
{
public:
    GridTextMatcher() = default;
    GridTextMatcher(const QString &needle, Qt::CaseSensitivity cs) : m_needle(needle), m_cs(cs)
    {
        m_fast = cs == Qt::CaseInsensitive && !needle.isEmpty();
        for (const QChar ch : needle) {
            const char16_t u = ch.unicode();
            if (u >= 0x80) {
                m_fast = false;
                break;
            }
            m_lower.append(lower(u));
            // A letter of the needle matches both cases of it, which differ only in bit 0x20.
            m_fold.append(((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) ? char16_t(0x20) : char16_t(0));
        }
    }

    const QString &needle() const { return m_needle; }

    bool matches(QStringView text) const
    {
        if (!m_fast)
            return text.contains(m_needle, m_cs);
        const qsizetype n = m_lower.size();
        const qsizetype len = text.size();
        // Folding keeps the length in UTF-16 units, so a shorter text cannot match; but a char
        // outside ASCII anywhere before the last start may still be a match's first char.
        const qsizetype last = len - n;
        const char16_t *p = text.utf16();
        qsizetype i = 0;
        // Four starts at a time: only a group holding a char outside ASCII or a char equal to the
        // needle's first (in either case) is looked at char by char.
        const quint64 ones = 0x0001000100010001ULL;
        const quint64 first4 = ones * m_lower[0];
        const quint64 fold4 = ones * m_fold[0];
        for (; i + 3 <= last; i += 4) {
            quint64 w;
            std::memcpy(&w, p + i, sizeof w);
            const quint64 x = (w | fold4) ^ first4;
            if (!(w & 0xFF80FF80FF80FF80ULL) && !((x - ones) & ~x & 0x8000800080008000ULL))
                continue;
            for (qsizetype j = i; j < i + 4; ++j)
                if (const int answer = at(p, j, text); answer >= 0)
                    return answer;
        }
        for (; i <= last; ++i)
            if (const int answer = at(p, i, text); answer >= 0)
                return answer;
        return false;
    }

private:
    static char16_t lower(char16_t u) { return (u >= 'A' && u <= 'Z') ? char16_t(u + 32) : u; }

    // The answer decided at start i: 1 a match, 0 none (Qt's answer for text outside ASCII), -1 go on.
    int at(const char16_t *p, qsizetype i, QStringView text) const
    {
        const char16_t ch = p[i];
        if (ch >= 0x80)
            return text.contains(m_needle, m_cs) ? 1 : 0;
        if (char16_t(ch | m_fold[0]) != m_lower[0])
            return -1;
        const qsizetype n = m_lower.size();
        for (qsizetype k = 1; k < n; ++k) {
            const char16_t c = p[i + k];
            if (c >= 0x80)
                return text.contains(m_needle, m_cs) ? 1 : 0;
            if (char16_t(c | m_fold[k]) != m_lower[k])
                return -1;
        }
        return 1;
    }

    QString m_needle;
    Qt::CaseSensitivity m_cs = Qt::CaseSensitive;
    bool m_fast = false;
    QVarLengthArray<char16_t, 32> m_lower;
    QVarLengthArray<char16_t, 32> m_fold;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTEXTMATCH_P_H
