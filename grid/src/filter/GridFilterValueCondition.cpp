/*
 * Tests one model cell against a set of distinct values, and shows, copies, saves and loads that
 * test. Values enter through addValue, which also keeps the blank flag, the hash index of larger
 * sets and the stale mark on the wildcard matchers in step. isTrue reads the cell through the
 * filter's controller and hands it to isValueTrue, where the operator decides how the set is used.
 * Equal and NotEqual look the cell up, the ordering operators compare it with the values in turn,
 * and Like and NotLike run matchers built at the first such test. Loading goes through the same
 * setters and addValue, so a loaded condition gets the same derived state as one built by hand.
 */
#include "filter/GridFilterValueCondition_p.h"

#include "controller/GridCompare.h"
#include "controller/GridModelController.h"
#include "controller/GridModelDataBinding.h"
#include "controller/GridTextMatch_p.h"
#include "controller/GridViewInterface.h"
#include "filter/GridFilter.h"
#include "filter/GridFilterXml_p.h"

#include <atomic>

VORLIN_BEGIN_NAMESPACE

const QString GridFilterValueCondition::xml_name = QStringLiteral("ValueCondition");

// Small sets are scanned; larger ones go through the text hash.
static const int kScanLimit = 8;

// ASCII letters are folded by arithmetic, 'A' (65) becoming 'a' (97), and the rest by Qt. The
// pattern and the text must both go through this function, or equal letters would stop matching.
static inline QChar fold(QChar c)
{
    const ushort u = c.unicode();
    if (u < 0x80)
        return QChar(u >= 'A' && u <= 'Z' ? u + 32 : u);
    return c.toCaseFolded();
}

// Splits the value at its stars into folded pieces that must occur in that order. "ab*C?" gives
// "ab" and "c?". An empty value, or one of stars alone, gives no pieces and so matches every text
// without a slash on the plain path.
GridWildcardMatcher::GridWildcardMatcher(const QString &value)
{
    // Kept for plain patterns too, because a text with a slash sends even those through the
    // regular expression.
    m_pattern = QStringLiteral("*%1*").arg(value);
    // Brackets open character classes and a slash is never crossed by a wildcard: those
    // patterns keep the full conversion.
    if (value.contains(QLatin1Char('[')) || value.contains(QLatin1Char('/'))) {
        m_plain = false;
        return;
    }
    QString folded;
    folded.reserve(value.size());
    for (QChar c : value)
        folded.append(fold(c));
    for (const QString &piece : folded.split(QLatin1Char('*'), Qt::SkipEmptyParts))
        m_segments.append(piece);
}

// Places each piece at the leftmost spot after the previous one. That leaves the most text for
// later pieces, so no earlier choice needs trying again. With "ab" and "c?", the text "xABcd"
// matches at 1 and then at 3, while "xABc" fails because "c?" needs one more character.
bool GridWildcardMatcher::matchesPlain(const QString &text) const
{
    const QChar *t = text.constData();
    const qsizetype n = text.size();
    qsizetype pos = 0;
    for (const QString &segment : m_segments) {
        const QChar *s = segment.constData();
        const qsizetype m = segment.size();
        bool found = false;
        for (; pos + m <= n; ++pos) {
            qsizetype k = 0;
            while (k < m && (s[k] == QLatin1Char('?') || fold(t[pos + k]) == s[k]))
                ++k;
            if (k == m) {
                found = true;
                // Moves past the piece just found, so that two pieces cannot share characters.
                pos += m;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

bool GridWildcardMatcher::matches(const QString &text) const
{
    // A wildcard never spans a slash, so texts with one take the exact conversion.
    if (m_plain && !text.contains(QLatin1Char('/')))
        return matchesPlain(text);
    // An empty pattern means not compiled yet. The converted text is not empty, since m_pattern
    // holds at least its two stars, so the conversion runs once per matcher.
    if (m_expression.pattern().isEmpty())
        m_expression = QRegularExpression(
                QRegularExpression::wildcardToRegularExpression(m_pattern), QRegularExpression::CaseInsensitiveOption);
    return m_expression.match(text).hasMatch();
}

// The seed is fixed so that a value hashes alike when it is stored and when it is looked up.
static inline size_t valueHash(const QVariant &v)
{
    return qHash(v.toString(), 0);
}

// Same-typed values are equal by ==; values of other types also need the same text, as
// the set's hash by text would have it.
static inline bool sameMember(const QVariant &a, const QVariant &b)
{
    if (a.metaType() == b.metaType()) {
        // The common cells, compared without the meta-type dispatch.
        switch (a.typeId()) {
        case QMetaType::Int:
            return *static_cast<const int *>(a.constData()) == *static_cast<const int *>(b.constData());
        case QMetaType::QString:
            return *static_cast<const QString *>(a.constData()) == *static_cast<const QString *>(b.constData());
        default:
            return a == b;
        }
    }
    return a == b && a.toString() == b.toString();
}

// Up to 8 values are compared one by one; from 9 on, only those with the same text hash are.
// Different values can share a hash, so sameMember still decides on each candidate.
bool GridFilterValueConditionPrivate::contains(const QVariant &value) const
{
    if (values.size() <= kScanLimit) {
        for (const QVariant &v : values)
            if (sameMember(v, value))
                return true;
        return false;
    }
    const size_t h = valueHash(value);
    for (auto it = index.constFind(h); it != index.cend() && it.key() == h; ++it)
        if (sameMember(values.at(it.value()), value))
            return true;
    return false;
}

GridFilterValueCondition::GridFilterValueCondition(GridFilter *filter)
    : GridFilterCondition(filter), vln_d_ptr(new GridFilterValueConditionPrivate)
{
    // A filter makes hundreds of conditions per load; the name is looked up until it is known.
    static std::atomic<int> known {0};
    int id = known.load(std::memory_order_relaxed);
    if (!id) {
        // An unregistered name gives 0, which is also the mark for not known, so the lookup is
        // repeated by later conditions until the type is registered.
        id = QMetaType::fromName("ValueCondition").id();
        known.store(id, std::memory_order_relaxed);
    }
    setTypeId(id);
}

GridFilterValueCondition::~GridFilterValueCondition()
{
    delete vln_d_ptr;
}

int GridFilterValueCondition::modelColumn() const
{
    return vln_d_func()->modelColumn;
}
void GridFilterValueCondition::setModelColumn(int column)
{
    vln_d_func()->modelColumn = column;
}
Qt::ItemDataRole GridFilterValueCondition::modelRole() const
{
    return vln_d_func()->modelRole;
}
void GridFilterValueCondition::setModelRole(Qt::ItemDataRole role)
{
    vln_d_func()->modelRole = role;
}
GridFilterCondition::ValueOperator GridFilterValueCondition::valueOperator() const
{
    return vln_d_func()->valueOperator;
}
void GridFilterValueCondition::setValueOperator(ValueOperator op)
{
    vln_d_func()->valueOperator = op;
}
const QList<QVariant> &GridFilterValueCondition::values() const
{
    return vln_d_func()->values;
}
bool GridFilterValueCondition::containsValue(const QVariant &value) const
{
    return vln_d_func()->contains(value);
}

// Does nothing for a value already in the set, which keeps values() distinct and in order of first
// adding.
void GridFilterValueCondition::addValue(const QVariant &value)
{
    VORLIN_D(GridFilterValueCondition);
    if (d->contains(value))
        return;
    d->values.append(value);
    // Only sets past the scan limit are looked up by hash: the index is made when a set first
    // grows past it, so the many small sets of a filter never make one.
    if (d->values.size() > kScanLimit) {
        // The ninth value finds the index empty, so all nine are entered, the new one included
        // because it was appended first. Later values add only their own position. Positions stay
        // right because values are only appended, or cleared together with the index.
        if (d->index.isEmpty()) {
            for (qsizetype i = 0; i < d->values.size(); ++i)
                d->index.insert(valueHash(d->values.at(i)), int(i));
        } else {
            d->index.insert(valueHash(value), int(d->values.size() - 1));
        }
    }
    // Only an invalid variant marks the set as holding a blank; an empty string is an ordinary
    // value.
    if (!value.isValid())
        d->hasBlank = true;
    // The matchers mirror the value list, so the next Like or NotLike test has to build them
    // again.
    d->matchersReady = false;
}

void GridFilterValueCondition::clearValues()
{
    VORLIN_D(GridFilterValueCondition);
    d->values.clear();
    d->index.clear();
    d->hasBlank = false;
    d->matchers.clear();
    d->matchersReady = false;
}

bool GridFilterValueCondition::isTrue(const QModelIndex &index)
{
    GridFilter *f = filter();
    GridModelController *controller = f ? f->controller() : nullptr;
    // Outside a filter there is nothing to read from: the record passes.
    if (!controller)
        return true;
    GridModelDataBinding *binding = controller->getDataBinding(vln_d_func()->modelColumn);
    if (!binding)
        return true;
    QVariant value;
    binding->getValue(index, vln_d_func()->modelRole, value);
    return isValueTrue(value);
}

// With no values, Equal passes nothing and NotEqual passes everything, as both are settled before
// the empty check; the other operators then pass every record. An operator outside the known ones
// passes nothing once there are values.
bool GridFilterValueCondition::isValueTrue(const QVariant &value) const
{
    const GridFilterValueConditionPrivate *d = vln_d_func();
    switch (d->valueOperator) {
    case Equal:
        if (d->contains(value))
            return true;
        // A blank in the set also stands for cells whose text is empty, such as an empty string,
        // which contains() would not find equal to an invalid variant.
        return d->hasBlank && value.toString().isEmpty();
    case NotEqual:
        if (d->contains(value))
            return false;
        return !d->hasBlank || !value.toString().isEmpty();
    default:
        break;
    }
    if (d->values.isEmpty())
        return true;
    switch (d->valueOperator) {
    case Less:
    case LessOrEqual:
    case Greater:
    case GreaterOrEqual:
        // The cell must pass against every value, so Less with 5 and 10 means below 5: a cell of 7
        // fails at the 5.
        for (const QVariant &v : d->values) {
            const int c = vln_compareVariant(value, v, Qt::CaseInsensitive, false);
            const bool pass = d->valueOperator == Less ? c < 0
                    : d->valueOperator == LessOrEqual  ? c <= 0
                    : d->valueOperator == Greater      ? c > 0
                                                       : c >= 0;
            if (!pass)
                return false;
        }
        return true;
    case Like:
    case NotLike: {
        if (!d->matchersReady) {
            d->matchers.clear();
            for (const QVariant &v : d->values)
                d->matchers.append(GridWildcardMatcher(v.toString()));
            d->matchersReady = true;
        }
        // A string cell is looked at inside its variant; anything else as its text.
        const QString *direct = vln_variantString(value);
        // Holds the converted text for as long as the reference below uses it; a string cell is
        // not copied.
        const QString converted = direct ? QString() : value.toString();
        const QString &text = direct ? *direct : converted;
        bool any = false;
        for (const GridWildcardMatcher &m : d->matchers) {
            if (m.matches(text)) {
                any = true;
                break;
            }
        }
        // Like: any value matches; NotLike: none does.
        return d->valueOperator == Like ? any : !any;
    }
    default:
        return false;
    }
}

// The matchers are not copied: the new condition starts with matchersReady false and builds its
// own when first needed.
GridFilterCondition *GridFilterValueCondition::clone() const
{
    const GridFilterValueConditionPrivate *d = vln_d_func();
    auto *copy = new GridFilterValueCondition(filter());
    GridFilterValueConditionPrivate *c = copy->vln_d_func();
    c->modelColumn = d->modelColumn;
    c->modelRole = d->modelRole;
    c->valueOperator = d->valueOperator;
    c->values = d->values;
    c->index = d->index;
    c->hasBlank = d->hasBlank;
    return copy;
}

// Gives the untranslated text, which also serves as the translation key. Null is for operators out
// of range, which createPresentation turns away before calling.
static const char *operatorText(int op, bool blank)
{
    switch (op) {
    case GridFilterCondition::Equal:
        return blank ? "is Blank" : "Equal";
    case GridFilterCondition::NotEqual:
        return blank ? "is not Blank" : "Not Equal";
    case GridFilterCondition::Less:
        return "Less";
    case GridFilterCondition::LessOrEqual:
        return "Less or Equal";
    case GridFilterCondition::Greater:
        return "Greater";
    case GridFilterCondition::GreaterOrEqual:
        return "Greater or Equal";
    case GridFilterCondition::Like:
        return "Like";
    case GridFilterCondition::NotLike:
        return "Not Like";
    default:
        return nullptr;
    }
}

// Joins one comparison per value, for example ('City' Equal 'Rome' OR 'City' Equal 'Oslo'). The
// result is empty without a controller, a model or a known operator, and the operator starts at
// -1.
QString GridFilterValueCondition::createPresentation() const
{
    const GridFilterValueConditionPrivate *d = vln_d_func();
    GridFilter *f = filter();
    GridModelController *controller = f ? f->controller() : nullptr;
    if (!controller || !controller->model())
        return QString();
    if (d->valueOperator < Equal || d->valueOperator > NotLike)
        return QString();
    // Parentheses matter only when several values stand inside a larger expression, so they are
    // left out while the filter is presenting this very condition.
    const bool parentheses = d->values.size() >= 2 && !f->isPresenting(this);
    GridViewInterface *view = controller->viewInterface();
    const QString caption = view ? view->getColumnCaption(d->modelColumn) : QString();
    QString text;
    if (parentheses)
        text = QStringLiteral("(");
    bool first = true;
    for (const QVariant &v : d->values) {
        if (!first)
            text += QStringLiteral(" %1 ").arg(vln_gridTr("OR"));
        first = false;
        const bool blank = !v.isValid() && (d->valueOperator == Equal || d->valueOperator == NotEqual);
        const QString op = vln_gridTr(operatorText(d->valueOperator, blank));
        text += QLatin1Char('\'') + caption + QLatin1Char('\'');
        text += blank ? QStringLiteral(" %1").arg(op) : QStringLiteral(" %1 ").arg(op);
        text += QLatin1Char('\'') + (view ? view->getColumnText(d->modelColumn, v) : v.toString()) + QLatin1Char('\'');
        if (text.size() > 1023)
            return text;
    }
    if (parentheses)
        text += QLatin1Char(')');
    return text;
}

// Each value counts as one condition, so an empty set counts as none.
int GridFilterValueCondition::conditionCount() const
{
    return int(vln_d_func()->values.size());
}

// Writes the three attributes that loadFromXML requires, then one element per value in set order.
bool GridFilterValueCondition::saveToXML(IXmlStreamWriter *writer)
{
    const GridFilterValueConditionPrivate *d = vln_d_func();
    if (!writer)
        return false;
    writer->writeStartElement(QStringLiteral("Vorlin:%1").arg(xml_name));
    writer->writeAttribute(QStringLiteral("column"), QString::number(d->modelColumn));
    writer->writeAttribute(QStringLiteral("role"), QString::number(int(d->modelRole)));
    writer->writeAttribute(QStringLiteral("operator"), QString::number(int(d->valueOperator)));
    for (const QVariant &v : d->values) {
        writer->writeStartElement(QStringLiteral("Vorlin:Value"));
        writer->writeCharacters(vln_gridEncodeValue(v));
        writer->writeEndElement();
    }
    writer->writeEndElement();
    return true;
}

bool GridFilterValueCondition::loadFromXML(IXmlStreamReader *reader)
{
    if (!reader || reader->tokenType() != QXmlStreamReader::StartElement
            || !vln_gridConditionNameIs(reader->qualifiedName(), xml_name))
        return false;
    // The attribute views last only until the reader moves, so all three are converted before the
    // first value element is read.
    const GridFilterAttributes attributes(reader);
    const QStringView column = attributes.value(QStringLiteral("column"));
    const QStringView role = attributes.value(QStringLiteral("role"));
    const QStringView op = attributes.value(QStringLiteral("operator"));
    if (column.isEmpty() || role.isEmpty() || op.isEmpty())
        return false;
    // A role outside what the role type holds is no value of it at all.
    const int roleValue = vln_gridToInt(role);
    // Qt::UserRole is 256, so roles 0 to 511 are accepted. Text that is not an integer reads as 0,
    // the display role.
    if (roleValue < 0 || roleValue >= 2 * Qt::UserRole)
        return false;
    // The old state is overwritten from here on, so a false return further down leaves the
    // condition partly loaded.
    setModelColumn(vln_gridToInt(column));
    setModelRole(Qt::ItemDataRole(roleValue));
    setValueOperator(ValueOperator(vln_gridToInt(op)));
    clearValues();
    while (reader->readNextStartElement()) {
        if (!vln_gridNameIs(reader->qualifiedName(), QLatin1String("Vorlin:Value")))
            return false;
        // A value element must begin with text; an empty one fails the load.
        if (reader->readNext() != QXmlStreamReader::Characters)
            return false;
        QVariant value;
        if (!vln_gridDecodeValue(reader->text(), value, nullptr))
            return false;
        addValue(value);
        // Moves from the text to the end of the value element, where the loop can look for the
        // next sibling.
        reader->skipCurrentElement();
    }
    // The loop also stops on a read error; only the condition's own end tag counts as success.
    return reader->tokenType() == QXmlStreamReader::EndElement;
}

VORLIN_END_NAMESPACE
