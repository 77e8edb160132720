/*
 * Keeps a tree of conditions, tests model rows against it and stores it as an XML document.
 * filterRows flattens the tree into a plan for one sweep and evaluates it row by row, but a lone
 * Equal or NotEqual on a plain column can run through a cell store that outlives the sweep. That
 * store is right only while the forget functions are called for changed cells. Loading builds the
 * new tree aside and swaps it in at the end. Values travel as Base64 of a QVariant stream, checked
 * for size and type before they are decoded.
 */
#include "filter/GridFilter.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>

#include <algorithm>
#include <cstring>
#include <memory>
#include <typeinfo>
#include <vector>

#include <VorlinFastInfoset/XmlStreamReader.h>
#include <VorlinFastInfoset/XmlStreamWriter.h>

#include "controller/GridModelController.h"
#include "controller/GridModelController_p.h"
#include "controller/GridModelDataBinding.h"
#include "controller/GridViewInterface.h"
#include "filter/GridFilterGroupCondition.h"
#include "filter/GridFilterHistory.h"
#include "filter/GridFilterValueCondition.h"
#include "filter/GridFilterXml_p.h"
#include "filter/GridFilter_p.h"

VORLIN_BEGIN_NAMESPACE

// ---- the process-wide factory of condition classes

class GridFilterConditionFactory : public QObject
{
public:
    explicit GridFilterConditionFactory(QObject *parent) : QObject(parent) { }
    // The factory owns the prototypes and frees them when its parent, the application object, is
    // destroyed.
    ~GridFilterConditionFactory() override { qDeleteAll(prototypes); }
    QHash<QString, GridFilterCondition *> prototypes;
};

static QPointer<GridFilterConditionFactory> factoryInstance;

// With create false this is a pure lookup that may give null. The guarded pointer turns null when
// the application object takes the factory down with it, so a stale factory is not returned
// afterwards.
static GridFilterConditionFactory *factory(bool create)
{
    if (!factoryInstance && create && QCoreApplication::instance())
        factoryInstance = new GridFilterConditionFactory(QCoreApplication::instance());
    return factoryInstance.data();
}

// The caller owns the result, which is null for an unknown name. A registered prototype is cloned
// and itself stays in the table. The built-in names are tested first, so a prototype registered
// under one of them is not reached from here.
GridFilterCondition *vln_gridCreateCondition(QStringView name)
{
    // Only the two built-in classes and the registered prototypes, each by its exact name.
    if (name == GridFilterGroupCondition::xml_name)
        return new GridFilterGroupCondition;
    if (name == GridFilterValueCondition::xml_name)
        return new GridFilterValueCondition;
    GridFilterConditionFactory *f = factory(false);
    GridFilterCondition *prototype = f ? f->prototypes.value(name.toString()) : nullptr;
    return prototype ? prototype->clone() : nullptr;
}

static void registerConditionTypes()
{
    // Ids by which code walking a tree tells the built-in classes apart.
    static const bool done = [] {
        qRegisterMetaType<GridFilterGroupCondition *>("GroupCondition");
        qRegisterMetaType<GridFilterValueCondition *>("ValueCondition");
        return true;
    }();
    Q_UNUSED(done);
}

// ---- value text

// Values are small scalars; anything above this is not a filter value.
static const int kMaxValueBytes = 64 * 1024;

// UnknownType is on the list so that an invalid QVariant, a blank value, can be read back. A type
// added here becomes loadable from documents through vln_gridDecodeValue.
static bool scalarType(int id)
{
    switch (id) {
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
    case QMetaType::QUuid:
    case QMetaType::QUrl:
        return true;
    default:
        return false;
    }
}

// The int 5 gives nine bytes, 00 00 00 02 for the type id, 00 for the null flag and 00 00 00 05
// for the value, and so twelve Base64 characters.
QString vln_gridEncodeValue(const QVariant &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // One fixed version, so that files do not change with the Qt library that writes them.
    stream.setVersion(QDataStream::Qt_6_0);
    value.save(stream);
    return QString::fromLatin1(bytes.toBase64());
}

// The stream form of a non-null int, double or text, as the writer makes it: the type id, a zero
// null flag and the big-endian value. A large filter holds hundreds; a stream and a variant loader
// for each would cost many times what they hold. Anything else goes to the stream.
static bool decodePlain(const QByteArray &bytes, quint32 typeId, QVariant &value)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype size = bytes.size();
    // Four bytes of type id and one null flag come first. A set flag marks a null value, which is
    // left to the stream.
    if (size < 5 || data[4] != 0)
        return false;
    // The lambda does not check bounds, so the cases below test the size before they call it.
    const auto word = [data](qsizetype at) {
        return (quint32(data[at]) << 24) | (quint32(data[at + 1]) << 16) | (quint32(data[at + 2]) << 8)
                | quint32(data[at + 3]);
    };
    switch (typeId) {
    case QMetaType::Int:
        // Five bytes of header and four of value make 9; a double has eight bytes of value and
        // makes 13.
        if (size != 9)
            return false;
        value = QVariant(int(word(5)));
        return true;
    case QMetaType::Double: {
        if (size != 13)
            return false;
        const quint64 bits = (quint64(word(5)) << 32) | word(9);
        double number;
        // Copying the bits keeps the number exact and avoids reading an integer through a double
        // pointer, which the language does not allow.
        std::memcpy(&number, &bits, sizeof number);
        value = QVariant(number);
        return true;
    }
    case QMetaType::QString: {
        // A null text (length 0xffffffff) and odd lengths are the stream's to judge.
        if (size < 9)
            return false;
        // The length counts bytes, two for each UTF-16 unit: "ab" has length 4 and a total size of
        // 13.
        const quint32 length = word(5);
        if (length % 2 != 0 || qsizetype(length) != size - 9)
            return false;
        QString text(qsizetype(length / 2), Qt::Uninitialized);
        QChar *out = text.data();
        for (qsizetype i = 0; i < text.size(); ++i)
            out[i] = QChar(char16_t((data[9 + 2 * i] << 8) | data[10 + 2 * i]));
        value = QVariant(text);
        return true;
    }
    default:
        return false;
    }
}

// The output is assigned only when the stream read without error and used up the whole buffer. A
// failed attempt therefore leaves it as it was, and the caller can try another version.
static bool decodeWith(const QByteArray &bytes, QDataStream::Version version, QVariant &value)
{
    QDataStream stream(bytes);
    stream.setVersion(version);
    QVariant v;
    v.load(stream);
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return false;
    value = v;
    return true;
}

// Checks the text length, the Base64 form and the type id before anything is built from the bytes.
// On failure the value is unchanged, and error, which may be null, receives the reason.
bool vln_gridDecodeValue(QStringView text, QVariant &value, QString *error)
{
    auto fail = [error](const char *why) {
        if (error)
            *error = QString::fromLatin1(why);
        return false;
    };
    // Base64 turns three bytes into four characters, so 65536 bytes need 21846 groups or 87384
    // characters; 64 more are let through. Testing the length first spares decoding a huge text
    // just to refuse it.
    if (text.size() > (kMaxValueBytes / 3 + 1) * 4 + 64)
        return fail("value too long");
    const QByteArray::FromBase64Result decoded
            = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return fail("value is not Base64");
    const QByteArray &bytes = decoded.decoded;
    if (bytes.size() < 4)
        return fail("value truncated");
    const quint32 typeId = (quint32(uchar(bytes[0])) << 24) | (quint32(uchar(bytes[1])) << 16)
            | (quint32(uchar(bytes[2])) << 8) | quint32(uchar(bytes[3]));
    // The id is compared while still unsigned, since one above the int range would turn negative
    // in the cast. The type has to be refused here, before the stream would construct a value of
    // it.
    if (typeId > quint32(QMetaType::User) || !scalarType(int(typeId)))
        return fail("value of a type a filter does not hold");
    // Written with Qt 6.0's stream version; files written with the library's own version
    // store these scalar types alike, and that version is tried second.
    if (decodePlain(bytes, typeId, value))
        return true;
    if (!decodeWith(bytes, QDataStream::Qt_6_0, value)
            && !decodeWith(bytes, QDataStream::Version(QDataStream::Qt_DefaultCompiledVersion), value))
        return fail("value cannot be read");
    return true;
}

// Empty text, "0" and "false" in any case are false, and other text is true: "FALSE" gives false,
// "no" gives true. A missing attribute that arrives as empty text therefore counts as false.
bool vln_gridStringToBool(const QString &text)
{
    return !(text.isEmpty() || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
            || text == QLatin1String("0"));
}

// ---- the filter

struct GridFilterPlanNode
{
    // Group nodes combine their children, and Value nodes with direct set read the cell
    // themselves. Other nodes, and Value nodes without direct, are answered by the condition's own
    // isTrue.
    enum Kind { Group, Value, Other };
    Kind kind = Other;
    int op = 0;
    int firstChild = 0; // into the child list
    int childCount = 0;
    GridFilterCondition *condition = nullptr;
    int column = -1;
    Qt::ItemDataRole role = Qt::DisplayRole;
    bool direct = false; // a plain column: read the model itself
};

// What the sweeps read of one column at the top of the model, by row, kept until the model changes
// those cells: filtering the same column again reads from the model only the cells whose kept
// form cannot decide (other types, and texts whose hash matches one of the values).
struct GridFilterKeptColumn
{
    // Unread means that the row's key must not be used. Int and Text make the key usable, while
    // Other records a cell that has to be read from the model in each sweep that reaches it.
    enum Kind : quint8 { Unread, Int, Text, Other };
    QPointer<QAbstractItemModel> model; // of its rows at the top
    int column = -1;
    int role = -1;
    // The stores outlive a clear: a sweep after a refresh writes into pages it has already.
    std::vector<quint8> kinds;
    std::vector<quint32> keys; // the int's bits, or the text's hash; unset while Unread
    int rows = 0;
    // Nulling the model is what invalidates the store: sweepKept compares it with the swept model
    // and, when they differ, marks the rows Unread again.
    void clear()
    {
        model = nullptr;
        column = -1;
        rows = 0;
    }
};

// A cheap hash of a text's code units, eight bytes at a time: it only has to tell most texts apart,
// since a match is read again from the model.
static inline quint32 textKey(const QString &text)
{
    const char *bytes = reinterpret_cast<const char *>(text.constData());
    const size_t size = size_t(text.size()) * sizeof(QChar);
    // The byte size seeds the hash, so that texts with equal leading units but different lengths
    // start apart. An empty text skips both steps below and gives key 0.
    quint64 h = size * 0x9e3779b97f4a7c15ULL;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * 0xff51afd7ed558ccdULL;
        h ^= h >> 32;
    }
    // The last units are read in fixed widths: a copy of a variable size is a library call per cell.
    if (i < size) {
        quint64 word = 0;
        // From eight bytes up, the last eight are read again, overlapping the loop: five units are
        // ten bytes, so the loop takes bytes 0 to 7 and this step 2 to 9. That stays inside the
        // text without a variable-sized copy.
        if (size >= 8) {
            std::memcpy(&word, bytes + size - 8, 8);
        } else {
            // Two, four or six bytes.
            if (size & 4) {
                quint32 low;
                std::memcpy(&low, bytes, 4);
                word = low;
            }
            if (size & 2) {
                quint16 high;
                // The offset is 4 for six bytes and 0 for two, so three units put their third in
                // the upper half, and a single unit is read from the start.
                std::memcpy(&high, bytes + (size & 4), 2);
                word |= quint64(high) << 32;
            }
        }
        h = (h ^ word) * 0xff51afd7ed558ccdULL;
        h ^= h >> 32;
    }
    return quint32(h ^ (h >> 29));
}

class GridFilterPrivate
{
public:
    static GridFilterPrivate *get(GridFilter *filter) { return filter ? filter->vln_d_func() : nullptr; }
    GridFilterKeptColumn kept;
    QList<GridFilterPlanNode> plan;
    QList<int> planChildren;
    // Not owned, and set anew at the start of filterRows. evaluate relies on it and on plan, so it
    // may run only within a sweep.
    QAbstractItemModel *planModel = nullptr;
    int addPlan(GridFilterCondition *c);
    bool evaluate(int node, const QModelIndex &parent, int row) const;

    QPointer<GridModelController> controller;
    // Owned by the filter. Code that replaces it must delete the old tree, as setCondition, clear
    // and loading do.
    GridFilterGroupCondition *condition = nullptr;
    QString name;
    bool active = false;
    QSet<const GridFilterCondition *> presenting;
    QPointer<GridFilterHistory> history; // the application may delete it: then there is none
    QString error;
};

GridFilter::GridFilter(GridModelController *controller) : QObject(nullptr), vln_d_ptr(new GridFilterPrivate)
{
    registerConditionTypes();
    vln_d_ptr->controller = controller;
}

GridFilter::~GridFilter()
{
    VORLIN_D(GridFilter);
    // The controller is dropped first, so that code run by the deletions below finds none through
    // this filter. The private data goes last because the tree and the history are still reached
    // through it.
    d->controller = nullptr;
    delete std::exchange(d->condition, nullptr);
    delete d->history.data();
    delete d;
}

GridModelController *GridFilter::controller() const
{
    return vln_d_func()->controller.data();
}
GridFilterGroupCondition *GridFilter::condition() const
{
    return vln_d_func()->condition;
}
GridFilterHistory *GridFilter::history() const
{
    return vln_d_func()->history;
}
bool GridFilter::isActive() const
{
    return vln_d_func()->active;
}
QString GridFilter::errorString() const
{
    return vln_d_func()->error;
}
void GridFilter::setError(const QString &text)
{
    vln_d_func()->error = text;
}

// Setting the present state again does nothing. On a change the flag is stored before the records
// are refreshed, since the refresh may ask for it, and the view is told last, when the rows
// already follow the new state.
void GridFilter::setActive(bool active)
{
    VORLIN_D(GridFilter);
    if (d->active == active)
        return;
    d->active = active;
    GridModelController *controller = d->controller.data();
    if (!controller)
        return;
    GridModelControllerPrivate::refreshRecords(controller);
    if (GridViewInterface *view = controller->viewInterface()) {
        if (active)
            view->filterActivated();
        else
            view->filterDeactivated();
    }
}

// Changes the flag alone: neither are the records refreshed nor is the view told.
void GridFilter::setActiveQuietly(bool active)
{
    vln_d_func()->active = active;
}

// Takes ownership of the tree and deletes the previous one, unless the same pointer is passed
// back, as after editing it in place. Null leaves the filter empty. The records are refreshed only
// while the filter is active.
void GridFilter::setCondition(GridFilterGroupCondition *condition, bool addToHistory)
{
    VORLIN_D(GridFilter);
    if (d->condition != condition)
        delete d->condition;
    d->condition = condition;
    if (condition)
        condition->setFilter(this);
    // The history gets a clone, because the filter keeps the original and deletes it at the next
    // replacement.
    if (addToHistory && d->history && condition)
        d->history->addCondition(static_cast<GridFilterGroupCondition *>(condition->clone()));
    if (d->active && d->controller)
        GridModelControllerPrivate::refreshRecords(d->controller);
}

// An absent tree accepts rows in validateIndex and filterRows. The records are not refreshed here.
void GridFilter::clear()
{
    delete std::exchange(vln_d_func()->condition, nullptr);
}

// Asks the live tree about a single index, without the plan or the kept cells and whether or not
// the filter is active.
bool GridFilter::validateIndex(const QModelIndex &index) const
{
    GridFilterGroupCondition *root = vln_d_func()->condition;
    return root ? root->isTrue(index) : true;
}

// Appends the condition and its subtree to the plan and returns its position. For a root holding A
// and a group of B and C, the plan is root, A, group, B, C at 0 to 4. The inner group finishes
// first, so planChildren becomes 3, 4, 1, 2 and the root's firstChild is 2.
int GridFilterPrivate::addPlan(GridFilterCondition *c)
{
    const int at = int(plan.size());
    plan.append(GridFilterPlanNode());
    GridFilterPlanNode node;
    node.condition = c;
    if (auto *group = dynamic_cast<GridFilterGroupCondition *>(c)) {
        node.kind = GridFilterPlanNode::Group;
        node.op = group->groupOperator();
        QList<int> children;
        for (int i = 0; i < group->count(); ++i)
            children.append(addPlan(group->getCondition(i)));
        // Recorded only after the recursion: the children append their own lists to planChildren,
        // and this group's entries have to lie side by side.
        node.firstChild = int(planChildren.size());
        node.childCount = int(children.size());
        planChildren.append(children);
    } else if (auto *value = dynamic_cast<GridFilterValueCondition *>(c)) {
        node.kind = GridFilterPlanNode::Value;
        node.column = value->modelColumn();
        node.role = value->modelRole();
        GridModelController *controller = this->controller.data();
        GridModelDataBinding *binding = controller ? controller->getDataBinding(node.column) : nullptr;
        // Lookup columns read through their binding.
        node.direct = binding && binding->relationMode() != GridModelDataBinding::ModelRelation;
        // Without a binding there is no column to read directly, so the condition answers for
        // itself.
        if (!binding)
            node.kind = GridFilterPlanNode::Other;
    }
    // The node is filled in a local and stored by position, since the recursion appends to plan
    // and may move its elements.
    plan[at] = node;
    return at;
}

// Gives the verdict for one row below parent, starting from the plan node at this position. A
// group without children accepts the row, and one with an operator other than the three below
// refuses it.
bool GridFilterPrivate::evaluate(int at, const QModelIndex &parent, int row) const
{
    const GridFilterPlanNode &node = plan.at(at);
    switch (node.kind) {
    case GridFilterPlanNode::Group: {
        if (node.childCount == 0)
            return true;
        if (node.op != GridFilterCondition::Or && node.op != GridFilterCondition::And
                && node.op != GridFilterCondition::AndNot)
            return false;
        // The first child is the starting value and the rest are folded in from the left: with
        // AndNot, children A, B and C give A && !B && !C. So the first child is not negated, and
        // the order of children matters.
        bool result = evaluate(planChildren.at(node.firstChild), parent, row);
        for (int i = 1; i < node.childCount; ++i) {
            const bool child = evaluate(planChildren.at(node.firstChild + i), parent, row);
            result = node.op == GridFilterCondition::Or   ? (result || child)
                    : node.op == GridFilterCondition::And ? (result && child)
                                                          : (result && !child);
        }
        return result;
    }
    case GridFilterPlanNode::Value:
        if (node.direct) {
            const QModelIndex cell = planModel->index(row, node.column, parent);
            // A cell the model has no index for is tested as an invalid QVariant, so the condition
            // still decides about the row.
            return static_cast<const GridFilterValueCondition *>(node.condition)
                    ->isValueTrue(cell.isValid() ? planModel->data(cell, node.role) : QVariant());
        }
        Q_FALLTHROUGH();
    default:
        // Here the condition gets the row's index in column 0, not the cell of its own column.
        return node.condition->isTrue(planModel->index(row, 0, parent));
    }
}

namespace {

// Equal and NotEqual against values of one plain type (all ints, or all strings), for cells of that
// type: the answer isValueTrue gives, without its per-value type dispatch. Any other cell, or any
// other condition, is left to isValueTrue (-1).
// Equal texts are equal code units, as QString's own comparison has it; compared four at a time
// in place, without a call.
inline bool sameUnits(const QChar *a, const QChar *b, qsizetype size)
{
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        quint64 x;
        quint64 y;
        std::memcpy(&x, a + i, sizeof x);
        std::memcpy(&y, b + i, sizeof y);
        if (x != y)
            return false;
    }
    for (; i < size; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

class GridFilterEqualTest
{
public:
    // Prepares the fast test, or leaves m_type null when the condition does not suit: another
    // operator, no values, or values that are not all int or all QString. test then answers -1
    // throughout, and both ints() and texts() are false.
    explicit GridFilterEqualTest(const GridFilterValueCondition *condition)
    {
        const GridFilterCondition::ValueOperator op = condition->valueOperator();
        if (op != GridFilterCondition::Equal && op != GridFilterCondition::NotEqual)
            return;
        m_negate = op == GridFilterCondition::NotEqual;
        const QList<QVariant> &values = condition->values();
        if (values.isEmpty())
            return;
        const auto *intType = QMetaType::fromType<int>().iface();
        const auto *stringType = QMetaType::fromType<QString>().iface();
        const auto *first = values.constFirst().data_ptr().typeInterface();
        if (first != intType && first != stringType)
            return;
        for (const QVariant &v : values)
            if (v.data_ptr().typeInterface() != first)
                return;
        // No invalid value is among them, so blank cells need no test of their own.
        if (first == intType) {
            for (const QVariant &v : values)
                m_ints.push_back(*static_cast<const int *>(v.constData()));
            // Sorted for the binary searches in testInt and test, which would miss values in an
            // unordered list. The text keys below need it for the same reason.
            std::sort(m_ints.begin(), m_ints.end());
            m_type = intType;
        } else {
            for (const QVariant &v : values)
                m_strings.insert(*static_cast<const QString *>(v.constData()));
            // A few texts are compared one by one: most cells differ in length or in their first
            // characters, which costs less than hashing the cell.
            if (m_strings.size() <= 8)
                m_fewStrings.assign(m_strings.cbegin(), m_strings.cend());
            for (const QString &text : std::as_const(m_strings))
                m_textKeys.push_back(textKey(text));
            std::sort(m_textKeys.begin(), m_textKeys.end());
            m_type = stringType;
        }
    }
    bool ints() const { return !m_ints.empty(); }
    // m_type is needed here as well: a condition that was turned down also has no ints.
    bool texts() const { return m_type && m_ints.empty(); }
    // The verdict for an int cell, or whether a text cell of that hash may be one of the values.
    int testInt(int x) const
    {
        bool in = false;
        if (m_ints.size() <= 8) {
            // A few values: compared in place, without a call.
            for (const int v : m_ints)
                in |= v == x;
        } else {
            in = std::binary_search(m_ints.begin(), m_ints.end(), x);
        }
        // With NotEqual and the values 3 and 7, cell 7 is found and gives 0, while cell 4 is not
        // found and gives 1.
        return in != m_negate ? 1 : 0;
    }
    // False is certain, since equal texts have equal keys. True says only that a key matches, as
    // different texts can share one, so the text itself must then be compared.
    bool mayHoldText(quint32 key) const
    {
        if (m_textKeys.size() == 1)
            return m_textKeys.front() == key;
        return std::binary_search(m_textKeys.begin(), m_textKeys.end(), key);
    }
    // The verdict for a text known not to be among the values: Equal refuses it and NotEqual
    // accepts it.
    int textMissing() const { return m_negate ? 1 : 0; }
    // Gives 1 or 0 as the verdict, or -1 for a cell of another type. Callers must test for -1
    // before they narrow the result to a char.
    int test(const QVariant &value) const
    {
        if (!m_type || value.data_ptr().typeInterface() != m_type)
            return -1;
        bool in;
        if (!m_ints.empty()) {
            const int x = *static_cast<const int *>(value.constData());
            in = m_ints.size() <= 8 ? std::find(m_ints.begin(), m_ints.end(), x) != m_ints.end()
                                    : std::binary_search(m_ints.begin(), m_ints.end(), x);
        } else {
            const QString &text = *static_cast<const QString *>(value.constData());
            if (!m_fewStrings.empty()) {
                in = false;
                const qsizetype size = text.size();
                for (const QString &s : m_fewStrings)
                    in = in || (s.size() == size && sameUnits(s.constData(), text.constData(), size));
            } else {
                in = m_strings.contains(text);
            }
        }
        return in != m_negate ? 1 : 0;
    }

private:
    const QtPrivate::QMetaTypeInterface *m_type = nullptr;
    std::vector<int> m_ints;
    QSet<QString> m_strings;
    std::vector<QString> m_fewStrings;
    std::vector<quint32> m_textKeys;
    bool m_negate = false;
};

} // namespace

// Equal or NotEqual on a plain column, through the cells kept from the sweeps before.
static void sweepKept(GridFilterPrivate *d, const GridFilterEqualTest &equal, const GridFilterValueCondition *condition,
        const QModelIndex &parent, int count, int column, Qt::ItemDataRole role, std::vector<char> &accepted)
{
    QAbstractItemModel *model = d->planModel;
    GridFilterKeptColumn &kept = d->kept;
    // The store fits only the same model, column, role and row count. Changed data or reordered
    // rows of equal number do not show in these, so the forget functions have to be called for
    // them. A destroyed model reads as null and does not match a new one at the same address.
    if (kept.model != model || kept.column != column || kept.role != int(role) || kept.rows != count) {
        kept.clear();
        kept.model = model;
        kept.column = column;
        kept.role = int(role);
        kept.rows = count;
        // Only the kinds are reset. Old keys may remain, because a key is read only after its row
        // has been marked Int or Text.
        kept.kinds.assign(size_t(count), GridFilterKeptColumn::Unread);
        if (kept.keys.size() < size_t(count))
            kept.keys.resize(size_t(count));
    }
    quint8 *kinds = kept.kinds.data();
    quint32 *keys = kept.keys.data();
    const bool ints = equal.ints();
    const auto *intType = QMetaType::fromType<int>().iface();
    const auto *stringType = QMetaType::fromType<QString>().iface();
    for (int r = 0; r < count; ++r) {
        // Rows already refused stay refused and are not read, so their cells may remain Unread
        // until a later sweep needs them.
        if (!accepted[size_t(r)])
            continue;
        const quint8 kind = kinds[r];
        // The int went into the key bit for bit, so the cast gives back its exact value, negative
        // ones included, and the model is not asked.
        if (kind == GridFilterKeptColumn::Int && ints) {
            accepted[size_t(r)] = char(equal.testInt(int(keys[r])));
            continue;
        }
        // Only a key that is not among the values settles the row here. A matching key falls
        // through to a fresh read and a real comparison.
        if (kind == GridFilterKeptColumn::Text && !ints && !equal.mayHoldText(keys[r])) {
            accepted[size_t(r)] = char(equal.textMissing());
            continue;
        }
        const QModelIndex cell = model->index(r, column, parent);
        const QVariant value = cell.isValid() ? model->data(cell, role) : QVariant();
        const auto *type = value.data_ptr().typeInterface();
        int verdict;
        if (type == intType) {
            const int x = *static_cast<const int *>(value.constData());
            // The cell is recorded even if the condition is of the other type, so a later
            // condition on the same column can use it.
            kinds[r] = GridFilterKeptColumn::Int;
            keys[r] = quint32(x);
            verdict = ints ? equal.testInt(x) : -1;
        } else if (type == stringType) {
            const quint32 key = textKey(*static_cast<const QString *>(value.constData()));
            kinds[r] = GridFilterKeptColumn::Text;
            keys[r] = key;
            // The hash turns most texts away without comparing them.
            verdict = ints ? -1 : (equal.mayHoldText(key) ? equal.test(value) : equal.textMissing());
        } else {
            kinds[r] = GridFilterKeptColumn::Other;
            verdict = -1;
        }
        // A verdict of -1 leaves the cell to the full test, for example a text cell under int
        // values.
        accepted[size_t(r)] = verdict >= 0 ? char(verdict) : char(condition->isValueTrue(value));
    }
}

// Marks the changed cells Unread so that the next sweep reads them again. Both corners are taken
// as inclusive.
void vln_gridFilterForgetCells(GridFilter *filter, const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    GridFilterPrivate *d = GridFilterPrivate::get(filter);
    if (!d || d->kept.kinds.empty())
        return;
    GridFilterKeptColumn &kept = d->kept;
    if (!kept.model)
        return;
    // An invalid topLeft has a null model and so also ends here, dropping the whole store.
    if (topLeft.model() != kept.model.data()) {
        kept.clear();
        return;
    }
    // Cells below the top were never kept here.
    if (topLeft.parent().isValid())
        return;
    if (kept.column < topLeft.column() || kept.column > bottomRight.column())
        return;
    // The range is cut to the kept rows: with 100 rows kept, a change of rows 98 to 150 resets 98
    // and 99.
    const int top = qMax(0, topLeft.row());
    const int bottom = qMin(bottomRight.row(), kept.rows - 1);
    if (top <= bottom)
        std::fill(kept.kinds.begin() + top, kept.kinds.begin() + bottom + 1, quint8(GridFilterKeptColumn::Unread));
}

// For changes that cannot be given as a range of cells. The vectors keep their memory, and a null
// filter is ignored.
void vln_gridFilterForgetAll(GridFilter *filter)
{
    if (GridFilterPrivate *d = GridFilterPrivate::get(filter))
        d->kept.clear();
}

// Appends the condition and its descendants in preorder, parent before children. A group's child
// count is stored with it, which lets same find the tree's shape again in the flat list. False
// means that the tree holds something this copy cannot represent.
bool GridFilterTreeCopy::add(const GridFilterCondition *condition)
{
    // Exactly these two kinds: a subclass may test otherwise.
    Node &node = m_nodes.emplace_back();
    node.typeId = condition->typeId();
    if (typeid(*condition) == typeid(GridFilterGroupCondition)) {
        const auto *group = static_cast<const GridFilterGroupCondition *>(condition);
        node.group = true;
        node.op = int(group->groupOperator());
        // These fields are set before the recursion, which appends further nodes; the reference is
        // not used after it.
        node.children = group->count();
        for (int i = 0; i < group->count(); ++i) {
            const GridFilterCondition *child = group->getCondition(i);
            if (!child || !add(child))
                return false;
        }
        return true;
    }
    if (typeid(*condition) != typeid(GridFilterValueCondition))
        return false;
    const auto *value = static_cast<const GridFilterValueCondition *>(condition);
    node.op = int(value->valueOperator());
    node.column = value->modelColumn();
    node.role = int(value->modelRole());
    node.values = value->values();
    return true;
}

// A null root is a valid copy with no nodes. A tree that cannot be copied leaves m_taken false, so
// that sameAs answers false and not that an empty tree matches.
bool GridFilterTreeCopy::take(const GridFilterCondition *root)
{
    m_nodes.clear();
    m_taken = !root || add(root);
    if (!m_taken)
        m_nodes.clear();
    return m_taken;
}

// Walks the live tree in the preorder used by add, and at moves forward by one node for each
// condition visited. It is shared across the recursion, so after a subtree it points to the next
// sibling's node.
bool GridFilterTreeCopy::same(const GridFilterCondition *condition, size_t &at) const
{
    if (!condition || at >= m_nodes.size())
        return false;
    const Node &node = m_nodes[at++];
    if (condition->typeId() != node.typeId)
        return false;
    if (node.group) {
        if (typeid(*condition) != typeid(GridFilterGroupCondition))
            return false;
        const auto *group = static_cast<const GridFilterGroupCondition *>(condition);
        if (int(group->groupOperator()) != node.op || group->count() != node.children)
            return false;
        for (int i = 0; i < group->count(); ++i) {
            if (!same(group->getCondition(i), at))
                return false;
        }
        return true;
    }
    if (typeid(*condition) != typeid(GridFilterValueCondition))
        return false;
    const auto *value = static_cast<const GridFilterValueCondition *>(condition);
    if (int(value->valueOperator()) != node.op || value->modelColumn() != node.column
            || int(value->modelRole()) != node.role)
        return false;
    const QList<QVariant> &values = value->values();
    if (values.size() != node.values.size())
        return false;
    // Of one type as well: a number and its text compare equal yet may test otherwise.
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (values.at(i).metaType() != node.values.at(i).metaType() || values.at(i) != node.values.at(i))
            return false;
    }
    return true;
}

bool GridFilterTreeCopy::sameAs(const GridFilterCondition *root) const
{
    if (!m_taken)
        return false;
    if (!root)
        return m_nodes.empty();
    size_t at = 0;
    // Matching alone is not enough: the walk must also have used up the stored nodes.
    return same(root, at) && at == m_nodes.size();
}

// Clears the entries of refused rows. Entries that are already 0 stay so, which lets earlier tests
// narrow the rows first. The vector must hold at least count entries. Without a condition or a
// model it is left as it is.
void GridFilter::filterRows(const QModelIndex &parent, int count, std::vector<char> &accepted)
{
    VORLIN_D(GridFilter);
    d->plan.clear();
    d->planChildren.clear();
    d->planModel = d->controller ? d->controller->model() : nullptr;
    if (!d->condition || !d->planModel)
        return;
    d->addPlan(d->condition);
    // addPlan appends a node before it visits the children, so the root is at position 0.
    const GridFilterPlanNode &root = d->plan.first();
    // One condition on a plain column under the root: a tight loop over that column.
    if (root.kind == GridFilterPlanNode::Group && root.childCount == 1) {
        const GridFilterPlanNode &only = d->plan.at(d->planChildren.at(root.firstChild));
        if (only.kind == GridFilterPlanNode::Value && only.direct) {
            const auto *condition = static_cast<const GridFilterValueCondition *>(only.condition);
            QAbstractItemModel *model = d->planModel;
            const GridFilterEqualTest equal(condition);
            // Only rows at the top are kept: a tree's many small parents would only churn the store.
            if ((equal.ints() || equal.texts()) && !parent.isValid()) {
                sweepKept(d, equal, condition, parent, count, only.column, only.role, accepted);
                d->plan.clear();
                return;
            }
            for (int r = 0; r < count; ++r) {
                if (!accepted[size_t(r)])
                    continue;
                const QModelIndex cell = model->index(r, only.column, parent);
                const QVariant value = cell.isValid() ? model->data(cell, only.role) : QVariant();
                // If the condition did not suit the fast test this is -1, and isValueTrue decides;
                // the direct loop over the column still spares walking the plan.
                const int verdict = equal.test(value);
                accepted[size_t(r)] = verdict >= 0 ? char(verdict) : char(condition->isValueTrue(value));
            }
            d->plan.clear();
            return;
        }
    }
    for (int r = 0; r < count; ++r)
        if (accepted[size_t(r)])
            accepted[size_t(r)] = d->evaluate(0, parent, r);
    // The plan points into the tree, which may change before the next sweep.
    d->plan.clear();
    d->planChildren.clear();
}

int GridFilter::conditionCount() const
{
    const GridFilterGroupCondition *root = vln_d_func()->condition;
    return root ? root->conditionCount() : 0;
}

void GridFilter::setName(const QString &name)
{
    vln_d_func()->name = name;
}

// An empty name is filled with the presentation of the current tree and then kept, so later
// changes to the tree do not alter it. Setting an empty name makes the next call build it afresh.
QString GridFilter::getName()
{
    VORLIN_D(GridFilter);
    if (d->name.isEmpty())
        d->name = getPresentation(d->condition);
    return d->name;
}

// The condition is marked as presenting while it builds its text and unmarked afterwards, so that
// code run from createPresentation can ask isPresenting whether this condition is already under
// way.
QString GridFilter::getPresentation(GridFilterCondition *condition)
{
    VORLIN_D(GridFilter);
    if (!condition)
        return QLatin1Char('<') + vln_gridTr("Filter is Empty") + QLatin1Char('>');
    d->presenting.insert(condition);
    const QString text = condition->createPresentation();
    d->presenting.remove(condition);
    return text;
}

bool GridFilter::isPresenting(const GridFilterCondition *condition) const
{
    return vln_d_func()->presenting.contains(condition);
}

void GridFilter::setPresenting(const GridFilterCondition *condition, bool presenting)
{
    if (presenting)
        vln_d_func()->presenting.insert(condition);
    else
        vln_d_func()->presenting.remove(condition);
}

// Enabling an existing history keeps it with its entries, while disabling deletes it. The guarded
// pointer turns null with the deletion, which is what isHistoryEnabled looks at.
void GridFilter::setHistoryEnabled(bool enabled)
{
    VORLIN_D(GridFilter);
    if (enabled && !d->history)
        d->history = new GridFilterHistory(this);
    else if (!enabled && d->history)
        delete d->history.data();
}

bool GridFilter::isHistoryEnabled() const
{
    return vln_d_func()->history != nullptr;
}

// Removes the conditions on the binding's column from the tree. The records are refreshed only if
// something was removed and the filter is active, since otherwise the visible rows cannot have
// changed.
void GridFilter::clearForDataBinding(GridModelDataBinding *binding)
{
    VORLIN_D(GridFilter);
    if (!binding || !d->condition)
        return;
    if (d->condition->removeColumnConditions(binding->column()) && d->active && d->controller)
        GridModelControllerPrivate::refreshRecords(d->controller);
}

// Takes ownership of the prototype in every case: without an application object to hold the
// factory it is deleted at once.
void GridFilter::addFactory(const QString &name, GridFilterCondition *prototype)
{
    GridFilterConditionFactory *f = factory(true);
    if (!f) {
        qWarning("GridFilter::addFactory: needs an application object");
        delete prototype;
        return;
    }
    // take gives null for an unknown name, and deleting null does nothing. A null prototype
    // therefore just removes the registration.
    delete f->prototypes.take(name);
    if (prototype)
        f->prototypes.insert(name, prototype);
}

// ---- the filter document

bool GridFilter::saveToFile(const QString &fileName)
{
    // The old file stays until the new one is complete.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("GridFilter::saveToFile: cannot open %s: %s", qPrintable(fileName), qPrintable(file.errorString()));
        return false;
    }
    if (!saveToDevice(&file)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qWarning("GridFilter::saveToFile: cannot write %s: %s", qPrintable(fileName), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

bool GridFilter::loadFromFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(QStringLiteral("cannot open %1: %2").arg(fileName, file.errorString()));
        return false;
    }
    return loadFromDevice(&file);
}

// The device must already be open for writing, and it is neither opened nor closed here. A write
// error noted by the writer makes the result false even if the tree was handed over completely.
bool GridFilter::saveToDevice(QIODevice *device)
{
    if (!device || !device->isWritable())
        return false;
    XmlStreamWriter writer(device);
    writer.setAutoFormatting(true);
    return saveToXML(&writer) && !writer.hasError();
}

bool GridFilter::loadFromDevice(QIODevice *device)
{
    if (!device || !device->isReadable()) {
        setError(QStringLiteral("device not readable"));
        return false;
    }
    XmlStreamReader reader(device);
    return loadFromXML(&reader);
}

bool GridFilter::saveToXML(IXmlStreamWriter *writer)
{
    if (!writer)
        return false;
    writer->writeStartDocument();
    writer->writeNamespace(vln_gridNamespace(), QStringLiteral("Vorlin"));
    if (!saveDataToXML(writer, true))
        return false;
    writer->writeEndDocument();
    return !writer->hasError();
}

// Reads a whole document: the reader must stand before its start, and the root element must be the
// filter. loadDataFromXML does the rest and can also be called alone for a filter element nested
// in another document.
bool GridFilter::loadFromXML(IXmlStreamReader *reader)
{
    if (!reader)
        return false;
    if (reader->readNext() != QXmlStreamReader::StartDocument || !reader->readNextStartElement()
            || !vln_gridNameIs(reader->qualifiedName(), QLatin1String("Vorlin:Filter"))) {
        setError(QStringLiteral("not a filter document"));
        return false;
    }
    if (!loadDataFromXML(reader))
        return false;
    // Steps past the filter's end element, on which loadDataFromXML stops.
    reader->readNext();
    return true;
}

// Writes the filter element alone, without document start or end, so that it can be nested in a
// larger document.
bool GridFilter::saveDataToXML(IXmlStreamWriter *writer, bool withHistory)
{
    VORLIN_D(GridFilter);
    if (!writer)
        return false;
    writer->writeStartElement(QStringLiteral("Vorlin:Filter"));
    writer->writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    // Written only when true; loading takes an absent attribute as inactive.
    if (d->active)
        writer->writeAttribute(QStringLiteral("active"), QStringLiteral("true"));
    if (d->condition && !d->condition->saveToXML(writer))
        return false;
    if (withHistory && d->history)
        d->history->saveToXML(writer);
    writer->writeEndElement();
    return true;
}

// The reader must stand on the filter's start element and, on success, is left on its end element.
// A failure returns through fail, which sets the error text and leaves the tree, the history and
// the active flag as they were.
bool GridFilter::loadDataFromXML(IXmlStreamReader *reader)
{
    VORLIN_D(GridFilter);
    auto fail = [this](const QString &why) {
        setError(why);
        return false;
    };
    if (!reader || !vln_gridAtStart(reader, QLatin1String("Vorlin:Filter")))
        return fail(QStringLiteral("not a filter element"));
    const QString version = vln_gridAttribute(reader, QStringLiteral("version"));
    if (version != QLatin1String("1.0"))
        return fail(QStringLiteral("unsupported filter version \"%1\"").arg(version));
    const bool active = vln_gridStringToBool(vln_gridAttribute(reader, QStringLiteral("active")));

    // Everything is read aside first, so that a refused document changes nothing.
    std::unique_ptr<GridFilterGroupCondition> root;
    std::unique_ptr<GridFilterHistory> history;
    while (reader->readNextStartElement()) {
        if (vln_gridNameIs(reader->qualifiedName(), QLatin1String("Vorlin:GroupCondition"))) {
            auto group = std::make_unique<GridFilterGroupCondition>(this);
            if (!group->loadFromXML(reader))
                return fail(QStringLiteral("bad condition near line %1").arg(reader->lineNumber()));
            // A later group element replaces an earlier one, which the unique_ptr frees.
            root = std::move(group);
        } else if (vln_gridNameIs(reader->qualifiedName(), QLatin1String("Vorlin:FilterHistory")) && d->history) {
            auto h = std::make_unique<GridFilterHistory>(this);
            if (!h->loadFromXML(reader))
                return fail(QStringLiteral("bad filter history near line %1").arg(reader->lineNumber()));
            history = std::move(h);
        } else {
            // Unknown elements are passed over with their content, so they do not make a document
            // fail. A stored history is skipped likewise when this filter has none.
            reader->skipCurrentElement();
        }
    }
    // readNextStartElement gives false both at the end of the parent element and on a read error.
    // The token type tells them apart, so a document that is cut short is refused here before
    // anything is swapped in.
    if (reader->tokenType() != QXmlStreamReader::EndElement)
        return fail(reader->errorString().isEmpty() ? QStringLiteral("document ends early") : reader->errorString());

    d->error.clear();
    // The filter's own history object stays in place, so pointers to it remain valid; the
    // temporary one is freed on return.
    if (history)
        d->history->adopt(history.get());
    // A document without a root condition stands for an empty filter.
    delete std::exchange(d->condition, root.release());
    if (d->condition)
        d->condition->setFilter(this);
    // With an unchanged flag setActive would return at once, and the rows would still follow the
    // old tree, so an active filter is refreshed directly. When the flag changes, setActive does
    // the refresh and also tells the view.
    if (d->active == active) {
        if (d->active && d->controller)
            GridModelControllerPrivate::refreshRecordsFor(d->controller, this);
    } else {
        setActive(active);
    }
    return true;
}

VORLIN_END_NAMESPACE
