/*
 * Keeps the last few condition trees of a filter, with an index on the current one, so that the
 * filter can step back and forth. New entries go behind the current one and replace whatever
 * followed it. The history owns its entries and hands only clones to the filter. An index of -1
 * means that no entry is current.
 */
#include "filter/GridFilterHistory.h"

#include "filter/GridFilter.h"
#include "filter/GridFilterGroupCondition.h"
#include "filter/GridFilterXml_p.h"

VORLIN_BEGIN_NAMESPACE

static const int kHistoryCapacity = 5;

GridFilterHistory::GridFilterHistory(GridFilter *filter) : QObject(nullptr), m_filter(filter) { }
GridFilterHistory::~GridFilterHistory() { clear(); }

GridFilter *GridFilterHistory::filter() const { return m_filter; }
int GridFilterHistory::count() const { return int(m_conditions.size()); }
int GridFilterHistory::currentIndex() const { return m_currentIndex; }

GridFilterGroupCondition *GridFilterHistory::getCondition(int i) const
{
    return i >= 0 && i < m_conditions.size() ? m_conditions.at(i) : nullptr;
}

// Takes ownership of the condition, which becomes the current entry.
void GridFilterHistory::addCondition(GridFilterGroupCondition *condition)
{
    if (!condition)
        return;
    // Entries after the current one are dropped: with four entries and index 1, two go, and the
    // new one becomes index 2.
    while (m_conditions.size() - 1 > m_currentIndex)
        delete m_conditions.takeLast();
    m_conditions.append(condition);
    if (m_conditions.size() > kHistoryCapacity)
        delete m_conditions.takeFirst();
    m_currentIndex = int(m_conditions.size()) - 1;
    Q_EMIT changed();
}

void GridFilterHistory::setCurrentIndex(int i)
{
    if (i < 0 || i >= m_conditions.size())
        return;
    m_currentIndex = i;
    if (m_filter) {
        // The filter gets a clone, so later changes to its condition leave the entry intact.
        // Passing false for addToHistory keeps a step through the history from being recorded as a
        // new entry.
        m_filter->setCondition(static_cast<GridFilterGroupCondition *>(m_conditions.at(i)->clone()), false);
        m_filter->setActive(true);
    }
}

void GridFilterHistory::clear()
{
    const QList<GridFilterGroupCondition *> entries = std::exchange(m_conditions, {});
    qDeleteAll(entries);
    // A cleared history has no current entry.
    m_currentIndex = -1;
    Q_EMIT changed();
}

// Moves the entries over instead of copying them; the other history's list is left empty, so each
// entry still has one owner. They are then pointed at this history's filter.
void GridFilterHistory::adopt(GridFilterHistory *other)
{
    const QList<GridFilterGroupCondition *> old = std::exchange(m_conditions, std::exchange(other->m_conditions, {}));
    qDeleteAll(old);
    m_currentIndex = other->m_currentIndex;
    for (GridFilterGroupCondition *entry : std::as_const(m_conditions))
        entry->setFilter(m_filter);
    Q_EMIT changed();
}

bool GridFilterHistory::saveToXML(IXmlStreamWriter *writer)
{
    if (!writer)
        return false;
    writer->writeStartElement(QStringLiteral("Vorlin:FilterHistory"));
    // No attribute stands for no current entry; loading turns its absence back into -1.
    if (m_currentIndex >= 0)
        writer->writeAttribute(QStringLiteral("currentIndex"), QString::number(m_currentIndex));
    for (GridFilterGroupCondition *entry : std::as_const(m_conditions))
        entry->saveToXML(writer);
    writer->writeEndElement();
    return true;
}

// Entries are gathered in a local list and taken over only when the whole element was read, so a
// failed load leaves the history empty.
bool GridFilterHistory::loadFromXML(IXmlStreamReader *reader)
{
    clear();
    if (!reader || !vln_gridAtStart(reader, QLatin1String("Vorlin:FilterHistory")))
        return false;
    const QString index = vln_gridAttribute(reader, QStringLiteral("currentIndex"));
    int current = index.isEmpty() ? -1 : vln_gridToInt(index);
    QList<GridFilterGroupCondition *> entries;
    bool ok = true;
    while (ok && reader->readNextStartElement()) {
        if (!vln_gridNameIs(reader->qualifiedName(), QLatin1String("Vorlin:GroupCondition"))) {
            ok = false;
            break;
        }
        auto *group = new GridFilterGroupCondition(m_filter);
        if (!group->loadFromXML(reader)) {
            delete group;
            ok = false;
            break;
        }
        entries.append(group);
    }
    if (ok && reader->tokenType() != QXmlStreamReader::EndElement)
        ok = false;
    if (!ok) {
        qDeleteAll(entries);
        return false;
    }
    // Only the newest entries fit; the index read must name one of them or none.
    while (entries.size() > kHistoryCapacity) {
        delete entries.takeFirst();
        // The index moves along with the dropped front: of seven entries with index 6, two go and
        // the index becomes 4.
        --current;
    }
    m_conditions = entries;
    // An index whose entry was dropped ends at -1, one beyond the end at the last entry; with no
    // entries both bounds are -1.
    m_currentIndex = qBound(-1, current, int(m_conditions.size()) - 1);
    Q_EMIT changed();
    return true;
}

VORLIN_END_NAMESPACE
