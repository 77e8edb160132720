#ifndef VORLIN_GRIDFILTERXML_P_H
#define VORLIN_GRIDFILTERXML_P_H

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringView>

#include <VorlinFastInfoset/IXmlStreamReader.h>
#include <VorlinFastInfoset/IXmlStreamWriter.h>

#include "views/GridLayoutReplayReader_p.h"

VORLIN_BEGIN_NAMESPACE

class GridFilterCondition;

// The namespace of the grid's state documents.
inline QString vln_gridNamespace() { return QStringLiteral("urn:vorlin:grid:state"); }

// Every user text of the grid is translated in one context.
inline QString vln_gridTr(const char *text) { return QCoreApplication::translate("Vorlin::GridBase", text); }

// Element names are short ASCII words, compared thousands of times in one load: two ASCII texts
// are compared here, letter case folded as Qt folds it; a text with any other character is left
// to Qt, whose folding also takes some of those to ASCII letters. Texts of different lengths
// never compare equal in either.
template<typename Text>
inline bool vln_gridEqualsIgnoreCase(QStringView name, const Text &expected)
{
    if (name.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char16_t a = name[i].unicode();
        char16_t b = QChar(expected[i]).unicode();
        if (a >= 0x80 || b >= 0x80)
            return name.compare(expected, Qt::CaseInsensitive) == 0;
        if (a != b) {
            if (a >= u'A' && a <= u'Z')
                a += u'a' - u'A';
            if (b >= u'A' && b <= u'Z')
                b += u'a' - u'A';
            if (a != b)
                return false;
        }
    }
    return true;
}

inline bool vln_gridNameIs(QStringView name, QLatin1String expected)
{
    return vln_gridEqualsIgnoreCase(name, expected);
}

// "Vorlin:" and a condition's element name in any letter case, with no text put together.
inline bool vln_gridConditionNameIs(QStringView name, const QString &xmlName)
{
    const QLatin1String prefix("Vorlin:");
    return name.size() == prefix.size() + xmlName.size()
            && vln_gridEqualsIgnoreCase(name.first(prefix.size()), prefix)
            && vln_gridEqualsIgnoreCase(name.sliced(prefix.size()), QStringView(xmlName));
}

inline bool vln_gridAtStart(IXmlStreamReader *reader, QLatin1String name)
{
    return reader->tokenType() == QXmlStreamReader::StartElement && vln_gridNameIs(reader->qualifiedName(), name);
}

// Empty counts as absent.
inline QString vln_gridAttribute(IXmlStreamReader *reader, const QString &name)
{
    if (const GridLayoutReplayReader *replay = GridLayoutReplayReader::active(reader)) {
        const GridLayoutReplayReader::Attribute *found = replay->find(name);
        return found ? replay->valueOf(*found).toString() : QString();
    }
    return reader->attributes().value(name).toString();
}

// The attributes of the element at hand, read in place while a layout replay holds them: a
// filter may hold thousands of conditions. Views last until the reader moves on.
class GridFilterAttributes
{
public:
    explicit GridFilterAttributes(IXmlStreamReader *reader) : m_replay(GridLayoutReplayReader::active(reader))
    {
        if (!m_replay)
            m_copy = reader->attributes();
    }
    // Empty counts as absent.
    QStringView value(const QString &name) const
    {
        if (m_replay) {
            const GridLayoutReplayReader::Attribute *found = m_replay->find(name);
            return found ? m_replay->valueOf(*found) : QStringView();
        }
        return m_copy.value(name);
    }

private:
    const GridLayoutReplayReader *m_replay;
    QXmlStreamAttributes m_copy;
};

// Integer text as the documents read it: anything that is not an int gives 0.
inline int vln_gridToInt(QStringView text, bool *ok = nullptr)
{
    bool valid = false;
    const int value = text.toInt(&valid);
    if (ok)
        *ok = valid;
    return valid ? value : 0;
}
inline int vln_gridToInt(const QString &text, bool *ok = nullptr)
{
    bool valid = false;
    const int value = text.toInt(&valid);
    if (ok)
        *ok = valid;
    return valid ? value : 0;
}

bool vln_gridStringToBool(const QString &text);

// Value text of a filter document: Base64 of the value's stream form.
QString vln_gridEncodeValue(const QVariant &value);
bool vln_gridDecodeValue(QStringView text, QVariant &value, QString *error);

// Creates the condition registered under an element's local name (null when none).
GridFilterCondition *vln_gridCreateCondition(QStringView name);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDFILTERXML_P_H
