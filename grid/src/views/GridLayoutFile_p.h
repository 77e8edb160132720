#ifndef VORLIN_GRIDLAYOUTFILE_P_H
#define VORLIN_GRIDLAYOUTFILE_P_H

#include <QtCore/QString>

#include <VorlinFastInfoset/IXmlStreamReader.h>
#include <VorlinFastInfoset/IXmlStreamWriter.h>

#include "GridColumnBase.h"

VORLIN_BEGIN_NAMESPACE

// Reading and writing helpers shared by the views' parts of the layout document.
namespace GridLayoutFile {

inline QString real(double value)
{
    return QString::number(value, 'g', 6);
}

inline QString attribute(IXmlStreamReader *reader, const QString &name)
{
    return reader->attributes().value(name).toString();
}

inline bool has(IXmlStreamReader *reader, const QString &name)
{
    return reader->attributes().hasAttribute(name);
}

// Decimal int; anything else, or a number outside the int range, reads as 0.
inline int integer(IXmlStreamReader *reader, const QString &name)
{
    bool ok = false;
    const int value = attribute(reader, name).toInt(&ok, 10);
    return ok ? value : 0;
}

// The attributes of the element the reader stands on, taken once: a wide grid has thousands of
// lookups, and none of them needs a copy of the list or of the text.
class Attributes
{
public:
    explicit Attributes(IXmlStreamReader *reader) : m_list(reader->attributes()) { }
    const QXmlStreamAttribute *find(QLatin1String name) const
    {
        for (const QXmlStreamAttribute &attribute : m_list) {
            if (attribute.qualifiedName() == name)
                return &attribute;
        }
        return nullptr;
    }
    bool has(QLatin1String name) const { return find(name) != nullptr; }
    QStringView text(QLatin1String name) const
    {
        const QXmlStreamAttribute *attribute = find(name);
        return attribute ? attribute->value() : QStringView();
    }
    // Decimal int; anything else, or a number outside the int range, reads as 0.
    int integer(QLatin1String name) const
    {
        bool ok = false;
        const int value = text(name).toInt(&ok, 10);
        return ok ? value : 0;
    }
    double real(QLatin1String name, bool *ok) const { return text(name).toDouble(ok); }

private:
    QXmlStreamAttributes m_list;
};

// Columns, bands and their children compare their local names exactly, whatever the prefix.
inline bool isElement(IXmlStreamReader *reader, QLatin1String localName)
{
    return reader->tokenType() == QXmlStreamReader::StartElement && reader->name() == localName;
}

// A stored width from a file: inside the item's limits, at zoom 1; not-a-number gives the minimum.
inline double boundedWidth(const GridColumnBase *column, double width)
{
    const double low = qMax(0, column->minWidth());
    const double high = qMax(low, double(column->maxWidth()));
    return width == width ? qBound(low, width, high) : low;
}

} // namespace GridLayoutFile

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDLAYOUTFILE_P_H
