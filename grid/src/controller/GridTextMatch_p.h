#ifndef VORLIN_GRIDTEXTMATCH_P_H
#define VORLIN_GRIDTEXTMATCH_P_H

#include <QtCore/QString>
#include <QtCore/QVarLengthArray>
#include <QtCore/QVariant>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
// cells, neither string is folded or copied: the text is scanned for the needle's first char (both
// cases of a letter), eight chars at a time where SSE2 is at hand, and only those starts are compared.
// Case-insensitive, a needle outside ASCII goes to Qt, and so does a text at the first char outside
// ASCII met where a match could be (it may fold onto an ASCII letter, as the Kelvin sign does).
class GridTextMatcher
{
public:
    GridTextMatcher() = default;
    GridTextMatcher(const QString &needle, Qt::CaseSensitivity cs) : m_needle(needle), m_cs(cs)
    {
        m_folding = cs == Qt::CaseInsensitive;
        m_fast = !needle.isEmpty();
        for (const QChar ch : needle) {
            const char16_t u = ch.unicode();
            if (m_folding && u >= 0x80) {
                m_fast = false;
                break;
            }
            // A letter matches both of its cases, which differ only in bit 0x20; nothing else folds.
            const bool letter = m_folding && ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'));
            m_lower.append(letter ? char16_t(u | 0x20) : u);
            m_fold.append(letter ? char16_t(0x20) : char16_t(0));
        }
        if (!m_fast)
            return;
        m_length = m_lower.size();
#if defined(__SSE2__)
        m_first8 = _mm_set1_epi16(short(m_lower[0]));
        m_fold8 = _mm_set1_epi16(short(m_fold[0]));
        m_high8 = _mm_set1_epi16(m_folding ? short(0xFF80) : short(0));
#endif
    }

    const QString &needle() const
    {
        return m_needle;
    }
    Qt::CaseSensitivity caseSensitivity() const
    {
        return m_cs;
    }

    bool matches(QStringView text) const
    {
        if (!m_fast)
            return text.contains(m_needle, m_cs);
        // Simple case folding keeps the length in UTF-16 units, so a shorter text cannot match.
        const qsizetype len = text.size();
        const qsizetype last = len - m_length;
        if (last < 0)
            return false;
        const char16_t *p = text.utf16();
        qsizetype i = 0;
#if defined(__SSE2__)
        for (; i <= last && i + 8 <= len; i += 8)
            if (const unsigned bits = starts(p + i))
                if (const int answer = visit(p, i, bits, last, text); answer >= 0)
                    return answer;
        // The starts left over are looked at in the last eight chars, those before them masked off.
        if (i <= last && len >= 8) {
            const qsizetype base = len - 8;
            return visit(p, base, starts(p + base) & (0xFFFFu << (2 * (i - base))), last, text) > 0;
        }
#else
        // Four starts at a time: only a group holding a char outside ASCII or a char equal to the
        // needle's first (in either case) is looked at char by char.
        const quint64 ones = 0x0001000100010001ULL;
        const quint64 first4 = ones * m_lower[0];
        const quint64 fold4 = ones * m_fold[0];
        const quint64 high4 = m_folding ? 0xFF80FF80FF80FF80ULL : 0;
        for (; i + 3 <= last; i += 4) {
            quint64 w;
            std::memcpy(&w, p + i, sizeof w);
            const quint64 x = (w | fold4) ^ first4;
            if (!(w & high4) && !((x - ones) & ~x & 0x8000800080008000ULL))
                continue;
            for (qsizetype j = i; j < i + 4; ++j)
                if (const int answer = at(p, j, text); answer >= 0)
                    return answer;
        }
#endif
        for (; i <= last; ++i)
            if (const int answer = at(p, i, text); answer >= 0)
                return answer;
        return false;
    }

private:
#if defined(__SSE2__)
    // One bit pair per char of the eight at p that may start a match or is outside ASCII.
    unsigned starts(const char16_t *p) const
    {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i same = _mm_cmpeq_epi16(_mm_or_si128(w, m_fold8), m_first8);
        const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(w, m_high8), _mm_setzero_si128());
        return unsigned(_mm_movemask_epi8(same) | (~_mm_movemask_epi8(ascii) & 0xFFFF)) & 0x5555u;
    }

    // The starts of one group of eight in order, up to the last start a match fits behind.
    int visit(const char16_t *p, qsizetype base, unsigned bits, qsizetype last, QStringView text) const
    {
        for (; bits; bits &= bits - 1) {
            const qsizetype j = base + (qCountTrailingZeroBits(bits) >> 1);
            if (j > last)
                break;
            if (const int answer = at(p, j, text); answer >= 0)
                return answer;
        }
        return -1;
    }
#endif

    // The answer decided at start i: 1 a match, 0 none (Qt's answer for text outside ASCII), -1 go on.
    int at(const char16_t *p, qsizetype i, QStringView text) const
    {
        const char16_t *lower = m_lower.constData();
        const char16_t *fold = m_fold.constData();
        for (qsizetype k = 0; k < m_length; ++k) {
            const char16_t c = p[i + k];
            if (m_folding && c >= 0x80)
                return text.contains(m_needle, m_cs) ? 1 : 0;
            if (char16_t(c | fold[k]) != lower[k])
                return -1;
        }
        return 1;
    }

#if defined(__SSE2__)
    __m128i m_first8 = _mm_setzero_si128();
    __m128i m_fold8 = _mm_setzero_si128();
    __m128i m_high8 = _mm_setzero_si128();
#endif
    QString m_needle;
    Qt::CaseSensitivity m_cs = Qt::CaseSensitive;
    bool m_fast = false;
    bool m_folding = false;
    qsizetype m_length = 0;
    QVarLengthArray<char16_t, 32> m_lower;
    QVarLengthArray<char16_t, 32> m_fold;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTEXTMATCH_P_H
