#ifndef VORLIN_GRIDTEXTMATCH_P_H
#define VORLIN_GRIDTEXTMATCH_P_H

#include <QtCore/QString>
#include <QtCore/QVarLengthArray>
#include <QtCore/QVariant>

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
        const char16_t *p = text.utf16();
        const char16_t first = m_lower[0];
        const char16_t firstFold = m_fold[0];
        const char16_t *needle = m_lower.constData();
        const char16_t *fold = m_fold.constData();
        // Folding keeps the length in UTF-16 units, so a shorter text cannot match; but a char
        // outside ASCII anywhere before the last start may still be a match's first char.
        for (qsizetype i = 0; i + n <= len; ++i) {
            const char16_t ch = p[i];
            if (ch >= 0x80)
                return text.contains(m_needle, m_cs);
            if (char16_t(ch | firstFold) != first)
                continue;
            qsizetype k = 1;
            for (; k < n; ++k) {
                const char16_t c = p[i + k];
                if (c >= 0x80)
                    return text.contains(m_needle, m_cs);
                if (char16_t(c | fold[k]) != needle[k])
                    break;
            }
            if (k == n)
                return true;
        }
        return false;
    }

private:
    static char16_t lower(char16_t u) { return (u >= 'A' && u <= 'Z') ? char16_t(u + 32) : u; }

    QString m_needle;
    Qt::CaseSensitivity m_cs = Qt::CaseSensitive;
    bool m_fast = false;
    QVarLengthArray<char16_t, 32> m_lower;
    QVarLengthArray<char16_t, 32> m_fold;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTEXTMATCH_P_H
