#ifndef INFOSETCOMPARE_H
#define INFOSETCOMPARE_H

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <algorithm>

// The infoset without prefixes (and without namespace declarations unless asked):
// writers may pick different prefixes for the same namespace, and both are right.
inline QStringList expanded(const QStringList &dump, bool declarations = false)
{
    static const QRegularExpression prefix(QStringLiteral("^(SE|EE|A) \\{([^}]+)\\}[^:=]*:"));
    QStringList out;
    for (const QString &line : dump) {
        if (!declarations && line.startsWith(QLatin1String("NS ")))
            continue;
        QString l = line;
        l.replace(prefix, QStringLiteral("\\1 {\\2}"));
        out << l;
    }
    // Attributes were sorted by their prefixed names; sort each element's again.
    for (qsizetype i = 0; i < out.size();) {
        qsizetype j = i;
        while (j < out.size() && out.at(j).startsWith(QLatin1String("A ")))
            ++j;
        std::sort(out.begin() + i, out.begin() + j);
        i = qMax(j, i + 1);
    }
    return out;
}

// A dump (escaped as TokenDump writes it) with the line ends an XML reader gives in comments and
// instructions, where XML text cannot carry a CR: CR LF and a lone CR become LF.
inline QStringList xmlLineEnds(const QStringList &dump)
{
    QStringList out;
    for (const QString &line : dump) {
        if (!line.startsWith(QLatin1String("C ")) && !line.startsWith(QLatin1String("PI "))) {
            out << line;
            continue;
        }
        QString l;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            if (c != QLatin1Char('\\') || i + 1 == line.size()) {
                l += c;
            } else if (line.at(i + 1) == QLatin1Char('r')) {
                l += QLatin1String("\\n");
                if (QStringView(line).mid(i + 2, 2) == QLatin1String("\\n"))
                    i += 2;
                ++i;
            } else {
                l += c;
                l += line.at(++i);
            }
        }
        out << l;
    }
    return out;
}


#endif // INFOSETCOMPARE_H
