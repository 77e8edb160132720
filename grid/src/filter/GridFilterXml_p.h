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

inline bool vln_gridNameIs(QStringView name, QLatin1String expected)
{
    return name.compare(expected, Qt::CaseInsensitive) == 0;
}

// "Vorlin:" and a condition's element name in any letter case, with no text put together.
inline bool vln_gridConditionNameIs(QStringView name, const QString &xmlName)
{
    const QLatin1String prefix("Vorlin:");
    return name.size() == prefix.size() + xmlName.size()
            && name.first(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0
            && name.sliced(prefix.size()).compare(xmlName, Qt::CaseInsensitive) == 0;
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

// Integer text as the documents read it: anything that is not an int gives 0.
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
