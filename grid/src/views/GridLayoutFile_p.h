#ifndef VORLIN_GRIDLAYOUTFILE_P_H
#define VORLIN_GRIDLAYOUTFILE_P_H

#include <QtCore/QString>

#include <algorithm>

#include <VorlinFastInfoset/IXmlStreamReader.h>
#include <VorlinFastInfoset/IXmlStreamWriter.h>

#include "GridColumnBase.h"
#include "GridLayoutReplayReader_p.h"

VORLIN_BEGIN_NAMESPACE

// Reading and writing helpers shared by the views' parts of the layout document.
namespace GridLayoutFile {

// A saved layout holds a few thousand small numbers. Those in the plain form the writer makes
// ("-12", "87.5") are read here without the locale machinery, with the very result Qt's readers
// give: a decimal int in range, and a double from digits and a power of ten that are both exact,
// so one division rounds it correctly. Any other text goes to Qt's readers.
inline bool plainDigits(QStringView text, qsizetype &i, quint64 &value, int &count)
{
    const qsizetype start = i;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c - u'0');
        if (++count > 15)
            return false;
    }
    return i > start;
}

inline int toInt(QStringView text, bool *ok)
{
    const bool negative = !text.isEmpty() && text[0] == u'-';
    qsizetype i = negative ? 1 : 0;
    quint64 value = 0;
    int count = 0;
    // A leading zero before more digits, or more than nine digits, is left to Qt.
    if (plainDigits(text, i, value, count) && i == text.size() && count <= 9
            && !(count > 1 && text[negative ? 1 : 0] == u'0')) {
        *ok = true;
        return negative ? -int(value) : int(value);
    }
    return text.toInt(ok, 10);
}

inline double toReal(QStringView text, bool *ok)
{
    static const double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13,
            1e14, 1e15};
    const bool negative = !text.isEmpty() && text[0] == u'-';
    qsizetype i = negative ? 1 : 0;
    quint64 value = 0;
    int count = 0;
    if (plainDigits(text, i, value, count) && !(count > 1 && text[negative ? 1 : 0] == u'0')) {
        int fraction = 0;
        bool plain = i == text.size();
        if (!plain && text[i] == u'.') {
            ++i;
            const int before = count;
            plain = plainDigits(text, i, value, count) && i == text.size();
            fraction = count - before;
        }
        // A negative zero is left to Qt as well.
        if (plain && !(negative && value == 0)) {
            const double magnitude = double(value) / powers[fraction];
            if (ok)
                *ok = true;
            return negative ? -magnitude : magnitude;
        }
    }
    return text.toDouble(ok);
}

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
    explicit Attributes(IXmlStreamReader *reader) : m_replay(GridLayoutReplayReader::active(reader))
    {
        // The replay's own record is looked at in place; any other reader's list is copied once.
        if (!m_replay)
            m_copy = reader->attributes();
    }
    Attributes(const Attributes &) = delete;
    Attributes &operator=(const Attributes &) = delete;
    // The first attribute of that name: true, with its value.
    bool find(QLatin1String name, QStringView *value) const
    {
        // The loaders ask whether a name is there and then for its value: the second look is
        // answered from the first.
        if (name.data() == m_lastName.data() && name.size() == m_lastName.size()) {
            *value = m_lastValue;
            return m_lastFound;
        }
        m_lastName = name;
        m_lastFound = findFirst(name, &m_lastValue);
        *value = m_lastValue;
        return m_lastFound;
    }
    bool has(QLatin1String name) const
    {
        QStringView value;
        return find(name, &value);
    }
    QStringView text(QLatin1String name) const
    {
        QStringView value;
        return find(name, &value) ? value : QStringView();
    }
    // Decimal int; anything else, or a number outside the int range, reads as 0.
    int integer(QLatin1String name) const
    {
        bool ok = false;
        const int value = toInt(text(name), &ok);
        return ok ? value : 0;
    }
    double real(QLatin1String name, bool *ok) const { return toReal(text(name), ok); }

private:
    bool findFirst(QLatin1String name, QStringView *value) const
    {
        if (m_replay) {
            const GridLayoutReplayReader::Attribute *found = m_replay->find(name);
            if (found)
                *value = m_replay->valueOf(*found);
            return found;
        }
        for (const QXmlStreamAttribute &attribute : m_copy) {
            if (attribute.qualifiedName() == name) {
                *value = attribute.value();
                return true;
            }
        }
        return false;
    }
    const GridLayoutReplayReader *m_replay;
    QXmlStreamAttributes m_copy;
    mutable QLatin1String m_lastName;
    mutable QStringView m_lastValue;
    mutable bool m_lastFound = false;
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
