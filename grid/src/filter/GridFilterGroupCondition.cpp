/*
 * Evaluates, describes, copies, saves and loads a group of conditions by passing each call down to
 * its children. Groups may hold groups, so these calls recurse through a tree whose leaves decide
 * about single rows. A group owns its children and deletes them when they are removed, cleared or
 * loaded over. Loading rebuilds the tree from the nested elements that saving writes.
 */
#include "filter/GridFilterGroupCondition.h"

#include "filter/GridFilter.h"
#include "filter/GridFilterValueCondition.h"
#include "filter/GridFilterXml_p.h"

#include <atomic>

VORLIN_BEGIN_NAMESPACE

const QString GridFilterGroupCondition::xml_name = QStringLiteral("GroupCondition");

GridFilterGroupCondition::GridFilterGroupCondition(GridFilter *filter) : GridFilterCondition(filter)
{
    // A filter makes hundreds of conditions per load; the name is looked up until it is known.
    static std::atomic<int> known {0};
    int id = known.load(std::memory_order_relaxed);
    if (!id) {
        id = QMetaType::fromName("GroupCondition").id();
        // Relaxed order is enough: no other data depends on the number, and threads that race here
        // merely repeat the lookup.
        known.store(id, std::memory_order_relaxed);
    }
    setTypeId(id);
}

GridFilterGroupCondition::~GridFilterGroupCondition() { clear(); }

GridFilterCondition::GroupOperator GridFilterGroupCondition::groupOperator() const { return m_operator; }
void GridFilterGroupCondition::setGroupOperator(GroupOperator op) { m_operator = op; }
int GridFilterGroupCondition::count() const { return int(m_children.size()); }

GridFilterCondition *GridFilterGroupCondition::getCondition(int i) const
{
    return i >= 0 && i < m_children.size() ? m_children.at(i) : nullptr;
}

// An accepted condition belongs to the group from here on and is deleted with it; a refused one
// stays with the caller. A repeated pointer would be deleted twice. The condition keeps the filter
// it came with.
void GridFilterGroupCondition::addCondition(GridFilterCondition *condition)
{
    if (!condition || condition == this || m_children.contains(condition)) {
        qWarning("GridFilterGroupCondition::addCondition: refused a null, repeated or self condition");
        return;
    }
    m_children.append(condition);
}

void GridFilterGroupCondition::addValue(GridFilterValueCondition *condition) { addCondition(condition); }

// The returned condition stays owned by the group; the caller may adjust it but must not delete
// it.
GridFilterValueCondition *GridFilterGroupCondition::addValue(int column, Qt::ItemDataRole role, const QVariant &value,
                                                             ValueOperator op)
{
    auto *condition = new GridFilterValueCondition(filter());
    condition->setModelColumn(column);
    condition->setModelRole(role);
    condition->addValue(value);
    condition->setValueOperator(op);
    m_children.append(condition);
    return condition;
}

GridFilterGroupCondition *GridFilterGroupCondition::addGroup(GroupOperator op)
{
    auto *group = new GridFilterGroupCondition(filter());
    group->setGroupOperator(op);
    m_children.append(group);
    return group;
}

void GridFilterGroupCondition::removeCondition(int i)
{
    if (i < 0 || i >= m_children.size())
        return;
    delete m_children.takeAt(i);
}

bool GridFilterGroupCondition::removeColumnConditions(int modelColumn)
{
    bool removed = false;
    // Runs backwards because removeCondition shifts the later entries down, which would make a
    // forward loop skip one.
    for (int i = int(m_children.size()) - 1; i >= 0; --i) {
        GridFilterCondition *child = m_children.at(i);
        if (auto *value = dynamic_cast<GridFilterValueCondition *>(child)) {
            if (value->modelColumn() == modelColumn) {
                removeCondition(i);
                removed = true;
            }
        } else if (auto *group = dynamic_cast<GridFilterGroupCondition *>(child)) {
            // The recursive call stands first: with removed on the left, the short circuit would
            // skip the remaining groups after the first hit.
            removed = group->removeColumnConditions(modelColumn) || removed;
        }
    }
    return removed;
}

void GridFilterGroupCondition::clear()
{
    // The list is emptied before the children are deleted, so m_children never holds a dangling
    // pointer.
    const QList<GridFilterCondition *> children = std::exchange(m_children, {});
    qDeleteAll(children);
}

void GridFilterGroupCondition::setFilter(GridFilter *filter)
{
    GridFilterCondition::setFilter(filter);
    for (GridFilterCondition *child : std::as_const(m_children))
        child->setFilter(filter);
}

// Folds the children from left to right; a group without children accepts every row, whatever its
// operator. An operator number outside the enum rejects every row once there is a child.
bool GridFilterGroupCondition::isTrue(const QModelIndex &index)
{
    if (m_children.isEmpty())
        return true;
    if (m_operator != Or && m_operator != And && m_operator != AndNot)
        return false;
    // Every child is evaluated: conditions of the application may count what they see.
    bool result = m_children.first()->isTrue(index);
    for (int i = 1; i < m_children.size(); ++i) {
        const bool child = m_children.at(i)->isTrue(index);
        switch (m_operator) {
        case Or:
            result = result || child;
            break;
        case And:
            result = result && child;
            break;
        case AndNot:
            // The first child is taken as it is and only the later ones are negated: A, B, C give
            // A and not B and not C.
            result = result && !child;
            break;
        }
    }
    return result;
}

// Deep copy: the children are cloned too, so the copy can outlive or differ from this group. It
// points to the same filter and belongs to the caller.
GridFilterCondition *GridFilterGroupCondition::clone() const
{
    auto *copy = new GridFilterGroupCondition(filter());
    copy->m_operator = m_operator;
    for (const GridFilterCondition *child : m_children)
        copy->m_children.append(child->clone());
    return copy;
}

// Builds the text through the filter, which tells whether this group is the one being presented;
// that one goes without parentheses. A presented And group of A and an Or group of B and C reads
// "A AND (B OR C)". Without a filter the text is empty.
QString GridFilterGroupCondition::createPresentation() const
{
    GridFilter *f = filter();
    if (!f)
        return QString();
    const bool top = f->isPresenting(this);
    QString text = top ? QString() : QStringLiteral("(");
    for (int i = 0; i < m_children.size(); ++i) {
        GridFilterCondition *child = m_children.at(i);
        if (i > 0) {
            const char *word = m_operator == Or ? "OR" : m_operator == And ? "AND" : m_operator == AndNot ? "NOT" : nullptr;
            if (!word)
                return QString();
            text += QStringLiteral(" %1 ").arg(vln_gridTr(word));
        }
        // An only child of the presented group counts as presented itself while its text is built,
        // so a nested group there drops its parentheses as well. The mark is taken back right
        // after.
        const bool single = top && m_children.size() == 1;
        if (single)
            f->setPresenting(child, true);
        text += child->createPresentation();
        if (single)
            f->setPresenting(child, false);
        // Long texts stop after the child that takes them past 1023 characters, without the
        // closing parenthesis.
        if (text.size() > 1023)
            return text;
    }
    if (!top)
        text += QLatin1Char(')');
    return text;
}

// Counts through the children alone: a group adds nothing for itself, so an empty one gives 0.
int GridFilterGroupCondition::conditionCount() const
{
    int n = 0;
    for (const GridFilterCondition *child : m_children)
        n += child->conditionCount();
    return n;
}

bool GridFilterGroupCondition::saveToXML(IXmlStreamWriter *writer)
{
    if (!writer)
        return false;
    writer->writeStartElement(QStringLiteral("Vorlin:%1").arg(xml_name));
    writer->writeAttribute(QStringLiteral("operator"), QString::number(int(m_operator)));
    // Each child gets an item element of its own around whatever it writes; loadFromXML expects
    // exactly this nesting.
    for (GridFilterCondition *child : std::as_const(m_children)) {
        writer->writeStartElement(QStringLiteral("Vorlin:Item"));
        child->saveToXML(writer);
        writer->writeEndElement();
    }
    writer->writeEndElement();
    return true;
}

// Hostile documents nest groups without end; real filters stay far below this.
static const int kMaxDepth = 128;
static int loadDepth = 0;

// Expects the reader on the group's start element and leaves it on the matching end element. The
// old children go first, so after a failure the group holds only those read before it.
bool GridFilterGroupCondition::loadFromXML(IXmlStreamReader *reader)
{
    clear();
    if (loadDepth >= kMaxDepth)
        return false;
    // Counts this call until it returns by any path. Nested groups come back here through the
    // child's loadFromXML: 128 levels load, the next is refused, and that failure travels up
    // through all of them.
    struct DepthGuard
    {
        DepthGuard() { ++loadDepth; }
        ~DepthGuard() { --loadDepth; }
    } guard;
    if (!reader || reader->tokenType() != QXmlStreamReader::StartElement
        || !vln_gridConditionNameIs(reader->qualifiedName(), xml_name))
        return false;
    const QString op = vln_gridAttribute(reader, QStringLiteral("operator"));
    // A missing operator means And. Other numbers are kept as read, and isTrue then handles the
    // unknown ones.
    m_operator = op.isEmpty() ? And : GroupOperator(vln_gridToInt(op));
    while (reader->readNextStartElement()) {
        if (!vln_gridNameIs(reader->qualifiedName(), QLatin1String("Vorlin:Item")))
            return false;
        if (!reader->readNextStartElement())
            return false;
        GridFilterCondition *child = vln_gridCreateCondition(reader->name());
        if (!child)
            return false;
        // Set before loading, since nested groups pass filter() on to the children they create.
        child->setFilter(filter());
        if (!child->loadFromXML(reader)) {
            delete child;
            return false;
        }
        m_children.append(child);
        // Past the rest of the item.
        reader->skipCurrentElement();
    }
    // The loop also ends when the reader fails or the document breaks off; only an end element
    // shows that the group was read completely.
    return reader->tokenType() == QXmlStreamReader::EndElement;
}

VORLIN_END_NAMESPACE
