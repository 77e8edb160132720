/*
 * Drives the grid's filter, summary and grouping code through a GridModelController over small
 * in-memory models, with a recording view in place of a visible one. A test typically builds a
 * Grid or FlatGrid, sets conditions or summary settings, changes the model, and then reads back
 * records, groups or summary values. Data slots supply rows to the test slot of the same name, so
 * the types streamed there must match the columns declared and fetched. Filter trees are compared
 * as text through describe(), and documents pass through memory by way of saveXml(), loadXml() and
 * filterDocument(). Condition factories are static and outlast a test, so tests that register one
 * remove it again.
 */
#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>
#include <VorlinFastInfoset/XmlStreamReader.h>
#include <VorlinFastInfoset/XmlStreamWriter.h>
#include <VorlinGrid/GridFilter.h>
#include <VorlinGrid/GridFilterGroupCondition.h>
#include <VorlinGrid/GridFilterHistory.h>
#include <VorlinGrid/GridFilterValueCondition.h>
#include <VorlinGrid/GridSummary.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>

#include "GridTestSupport.h"

using namespace Vorlin;

namespace {

// NaN is unequal even to itself, so a plain == cannot confirm it as a result; summaryTotals goes
// through sameNumber() for that reason. As a cell it also shows how the filter and the summaries
// treat a number that has no place in the usual order.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A view that also counts apply passes and names its columns.
class CaptionView : public RecordingView
{
public:
    // Presentations quote this caption, so expected texts such as 'Col0' Equal 'Open' depend on
    // its exact form. The number is the model column, which keeps the texts independent of the
    // header names that Grid gives its model.
    QString getColumnCaption(int modelColumn) const override { return QStringLiteral("Col%1").arg(modelColumn); }
};

// Members are destroyed in reverse order of declaration, so the controller goes before the model
// it is attached to. Keep model above controller. The struct hands view to the controller and does
// not delete it itself.
struct Grid
{
    TreeModel model;
    CaptionView *view = new CaptionView;
    GridModelController controller {view};

    // Headers and rows are filled in before setModel(), so the controller meets a complete model
    // and the view records no row insertions from the setup. With the default two columns the
    // headers are h0 and h1; a test with wider rows has to pass its column count.
    explicit Grid(const QList<QList<QVariant>> &rows, int columns = 2) : model(columns)
    {
        for (int c = 0; c < columns; ++c)
            model.headers << QStringLiteral("h%1").arg(c);
        for (const QList<QVariant> &r : rows)
            model.appendRow(r);
        controller.setModel(&model);
    }
    // The view notes "changing" once for an apply pass, and this counts those notes. Building the
    // grid may already have caused some, so tests take the count before and after an action and
    // compare the difference. Clearing view->calls sets this count back to zero too.
    int passes() const { return int(view->calls.count(QStringLiteral("changing"))); }
    GridFilter *filter() { return controller.filter(); }
    // Reads through the controller's record indexes, so the values come in record order after
    // filtering, sorting and pinning, not in model order. If the filter lets nothing through, the
    // list is empty. Values are read under the display role, the default of QModelIndex::data().
    QList<QVariant> shown(int column = 0)
    {
        QList<QVariant> values;
        for (int r = 0; r < controller.getRecordCount(); ++r)
            values << controller.recordModelIndex(r, column).data();
        return values;
    }
};

// Flat models as applications write them: on Qt's table base with its index(), and with an index() of their own.
class PlainTable : public QAbstractTableModel
{
public:
    PlainTable(const QList<QList<QVariant>> &rows, int columns) : rows(rows), columns(columns) { }
    // A valid parent has no rows, which is what keeps the table flat: a caller that asks for the
    // children of a cell gets 0 instead of the whole table again.
    int rowCount(const QModelIndex &p = QModelIndex()) const override { return p.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex &p = QModelIndex()) const override { return p.isValid() ? 0 : columns; }
    // Display and edit role give the same value, other roles an invalid one. A row may be shorter
    // than the table: with two columns and a row of one value, column 1 reads as an empty cell
    // instead of running past the end of the list.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid())
            return QVariant();
        const QList<QVariant> &row = rows.at(index.row());
        return index.column() < row.size() ? row.at(index.column()) : QVariant();
    }
    // The list changes between the begin and end calls, as the Qt model contract requires:
    // listeners must still see the old row count at the first and the new one at the second.
    // Inserting at row 0 moves the existing rows down by one.
    void insertAt(int row, const QList<QVariant> &values)
    {
        beginInsertRows(QModelIndex(), row, row);
        rows.insert(row, values);
        endInsertRows();
    }
    void removeAt(int row)
    {
        beginRemoveRows(QModelIndex(), row, row);
        rows.removeAt(row);
        endRemoveRows();
    }
    // The number of rows may change here but the column count stays as constructed, so new rows
    // should have the same width as the old ones. A reset tells listeners to forget what they
    // knew, including persistent indexes.
    void resetTo(const QList<QList<QVariant>> &values)
    {
        beginResetModel();
        rows = values;
        endResetModel();
    }
    // Public so that tests can write a cell without a signal. They then emit dataChanged
    // themselves, or call refresh() on the controller to play a model that changes silently. The
    // member functions above are for changes that come with the proper signals.
    QList<QList<QVariant>> rows;
    int columns;
};

// A table whose own index() keeps the column in the internal id, where its data() looks: a value
// read through an index the model did not make comes out as a poison text.
class OwnIndexTable : public PlainTable
{
public:
    using PlainTable::PlainTable;
    // The id is column + 1, so a valid index of this model never carries 0, the id an index made
    // by Qt's own table base has. Column 0 gets 1 and column 1 gets 2. Without the offset, a
    // foreign index for column 0 could not be told from a real one.
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override
    {
        return hasIndex(row, column, parent) ? createIndex(row, column, quintptr(column + 1)) : QModelIndex();
    }
    // Code that reads cells with an index it built by itself, or one taken from another column,
    // gets the text instead of the cell. A filter or summary then gives a wrong answer and the
    // test fails, where PlainTable would still have answered correctly.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (index.isValid() && index.internalId() != quintptr(index.column() + 1))
            return QStringLiteral("not my index");
        return PlainTable::data(index, role);
    }
};

// The rows filtered and summarised through a flat model of each kind, as the grid shows them.
struct FlatGrid
{
    // Declared before the controller so that it is destroyed after it. The pointer has the base
    // type because either table may be behind it; tests that change cells cast it to PlainTable,
    // which works for both since OwnIndexTable derives from it.
    std::unique_ptr<QAbstractItemModel> model;
    CaptionView *view = new CaptionView;
    GridModelController controller {view};
    FlatGrid(bool ownIndex, const QList<QList<QVariant>> &rows, int columns)
    {
        if (ownIndex)
            model.reset(new OwnIndexTable(rows, columns));
        else
            model.reset(new PlainTable(rows, columns));
        controller.setModel(model.get());
    }
};

// A condition with a fixed answer that counts how often it is asked.
class FixedCondition : public GridFilterCondition
{
public:
    // The counters belong to the caller and either may be null. Clones receive the same pointers,
    // so the counted variables must outlive the copies a filter, its history or the factory table
    // makes, not just this object.
    explicit FixedCondition(bool answer, int *asked = nullptr, int *destroyed = nullptr)
        : GridFilterCondition(nullptr), m_answer(answer), m_asked(asked), m_destroyed(destroyed)
    { }
    // Counting destructions shows who owns a condition: nameAndFactory uses it to see that the
    // factory table deletes a prototype when it is replaced or removed.
    ~FixedCondition() override
    {
        if (m_destroyed)
            ++*m_destroyed;
    }
    bool isTrue(const QModelIndex &) override
    {
        if (m_asked)
            ++*m_asked;
        return m_answer;
    }
    // Answer and counters are both passed on, so a clone is indistinguishable from its original in
    // what it answers and in what it counts. A count therefore covers the original and its copies
    // together.
    GridFilterCondition *clone() const override { return new FixedCondition(m_answer, m_asked, m_destroyed); }
    QString createPresentation() const override { return m_answer ? QStringLiteral("T") : QStringLiteral("F"); }
    int conditionCount() const override { return 1; }
    // The element name after the prefix has to be the name under which the prototype is registered
    // with addFactory(), here Fixed, because the loader finds the condition type by it.
    bool saveToXML(IXmlStreamWriter *writer) override
    {
        writer->writeStartElement(QStringLiteral("Vorlin:Fixed"));
        writer->writeAttribute(QStringLiteral("answer"), m_answer ? QStringLiteral("1") : QStringLiteral("0"));
        writer->writeEndElement();
        return true;
    }
    // The attribute is read first, because skipping the element moves the reader on and its
    // attributes are gone. Skipping to the end is part of the job: it leaves the reader where the
    // caller can go on with the next element. A missing attribute loads as false.
    bool loadFromXML(IXmlStreamReader *reader) override
    {
        m_answer = reader->attributes().value(QStringLiteral("answer")) == QLatin1String("1");
        reader->skipCurrentElement();
        return true;
    }
    bool answer() const { return m_answer; }

private:
    bool m_answer;
    int *m_asked;
    int *m_destroyed;
};

// The tree as text, for deep comparisons.
QString describe(const GridFilterCondition *c)
{
    if (!c)
        return QStringLiteral("-");
    // Type names are written along with the values, so an int 2 and a text 2 give different
    // descriptions. V(0,0,0,[int:2]) reads as column 0, display role, operator 0 (Equal) and one
    // int value. Operators are printed as numbers, which lets values outside the enum show up as
    // well. An invalid value has no type name and appears as "null:".
    if (auto *v = dynamic_cast<const GridFilterValueCondition *>(c)) {
        QStringList values;
        for (const QVariant &x : v->values())
            values << QStringLiteral("%1:%2").arg(
                    QString::fromLatin1(x.typeName() ? x.typeName() : "null"), x.toString());
        return QStringLiteral("V(%1,%2,%3,[%4])")
                .arg(v->modelColumn())
                .arg(int(v->modelRole()))
                .arg(int(v->valueOperator()))
                .arg(values.join(QLatin1Char(' ')));
    }
    // Children are described recursively and in order, so two trees give the same text when shape,
    // operators and child order agree. An And group with one child comes out as G1{...}, an empty
    // one as G1{}.
    if (auto *g = dynamic_cast<const GridFilterGroupCondition *>(c)) {
        QStringList children;
        for (int i = 0; i < g->count(); ++i)
            children << describe(g->getCondition(i));
        return QStringLiteral("G%1{%2}").arg(int(g->groupOperator())).arg(children.join(QLatin1Char(',')));
    }
    if (auto *f = dynamic_cast<const FixedCondition *>(c))
        return f->answer() ? QStringLiteral("T") : QStringLiteral("F");
    return QStringLiteral("?");
}

// The whole comparable state of a filter in one text: root, active flag, history entries and the
// current history index. An inactive filter with no root and an empty history gives "-
// history[]@-1"; one that has no history object leaves that part out. The name and the last error
// are not included.
QString describe(GridFilter *f)
{
    QString text = describe(f->condition()) + (f->isActive() ? QStringLiteral(" active") : QString());
    if (GridFilterHistory *h = f->history()) {
        QStringList entries;
        for (int i = 0; i < h->count(); ++i)
            entries << describe(h->getCondition(i));
        text += QStringLiteral(" history[%1]@%2").arg(entries.join(QLatin1Char(';'))).arg(h->currentIndex());
    }
    return text;
}

// Made to cover what a document has to carry: nesting, several operators, both roles, values of
// different types with an invalid one among them, wildcards, and a value condition without values.
// The first child is described as V(0,0,4,[int:3 QString:text null: double:2.5]). The caller owns
// the tree until it passes it to setCondition().
GridFilterGroupCondition *sampleTree()
{
    auto *root = new GridFilterGroupCondition;
    root->setGroupOperator(GridFilterCondition::Or);
    GridFilterValueCondition *v = root->addValue(0, Qt::DisplayRole, 3, GridFilterCondition::Greater);
    v->addValue(QStringLiteral("text"));
    v->addValue(QVariant());
    v->addValue(2.5);
    GridFilterGroupCondition *inner = root->addGroup(GridFilterCondition::AndNot);
    inner->addValue(1, Qt::EditRole, QStringLiteral("a*b?"), GridFilterCondition::Like);
    inner->addValue(1, Qt::DisplayRole, QDate(2024, 2, 29), GridFilterCondition::NotEqual);
    // A condition with no values is easily lost when saving or loading. Its role and operator are
    // left as constructed, so the round trip also covers defaults that were not set by hand.
    auto *empty = new GridFilterValueCondition;
    empty->setModelColumn(1);
    inner->addCondition(empty);
    return root;
}

// A failed save yields an empty array, so a caller that goes on to look for text in the result
// fails there. The buffer writes straight into bytes, which is why the array can be returned
// without closing the buffer first.
QByteArray saveXml(GridFilter *f)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return f->saveToDevice(&buffer) ? bytes : QByteArray();
}

// Returns the filter's own verdict. After a failure the reason stays in the filter's
// errorString(), which the callers check or print.
bool loadXml(GridFilter *f, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return f->loadFromDevice(&buffer);
}

// The elements use the Vorlin prefix, so the root has to declare it. Passing other root attributes
// replaces the default ones, version included; a caller that only wants to add active must write
// the version again. The two-argument arg() fills both places in one pass, so a percent sign in
// the first text is not taken for a place marker.
QByteArray filterDocument(const QString &body, const QString &rootAttributes = QStringLiteral("version=\"1.0\""))
{
    return QStringLiteral("<?xml version=\"1.0\"?><Vorlin:Filter xmlns:Vorlin=\"urn:x\" %1>%2</Vorlin:Filter>")
            .arg(rootAttributes, body)
            .toUtf8();
}

} // namespace

// Qt Test runs these private slots in the order of declaration on one object and calls a data slot
// just before the test it belongs to. The class has no fields, so the tests share nothing through
// it; what can carry over from one to the next is the static factory table of GridFilter.
class tst_GridFilter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void groupEvaluation_data();
    void groupEvaluation();
    void valueEvaluation_data();
    void valueEvaluation();
    void valueSetsPastTheScanLimit();
    void filterDecidesRecords();
    void filterFollowsModelChanges_data();
    void filterFollowsModelChanges();
    void filterPassesRowsAmongLongRuns_data();
    void filterPassesRowsAmongLongRuns();
    void presentation_data();
    void presentation();
    void presentationCut();
    void history();
    void historyBranching();
    void activationRefreshes();
    void nameAndFactory();
    void cloneOutlivesController();
    void removedColumnDropsItsConditions();
    void fileRoundTrip_data();
    void fileRoundTrip();
    void valueBase64_data();
    void valueBase64();
    void documentEdges();
    void fixtureDocument();
    void hostileDocuments_data();
    void hostileDocuments();
    void attributesAtTheirLimitsLoad();
    void saveFailureKeepsOldFile();
    void summaries_data();
    void summaries();
    void summaryTotals_data();
    void summaryTotals();
    void summaryTiesFollowRecordOrder_data();
    void summaryTiesFollowRecordOrder();
    void summaryFollowsCellsThatChangeType();
    void groupSummaries();
    void summariesFollowModelChanges_data();
    void summariesFollowModelChanges();
    void summaryProgressAndCancel();
    void emptyCellsAdvanceSummaryProgress();
    void footerFollowsRecordOrder_data();
    void footerFollowsRecordOrder();
    void summarySettings();
    void summaryLayoutRoundTrip();
    void summarySettingNamesItsColumn_data();
    void footerColumnsReadTogether_data();
    void footerColumnsReadTogether();
    void summarySettingNamesItsColumn();
    void groupingLayout();
    void layoutWritersReportFailure_data();
    void layoutWritersReportFailure();
    void groupingLayoutHostile_data();
    void groupingLayoutHostile();
    void modelDeletedUnderFilterAndSummary();
    void handedOutObjectsDeleted_data();
    void handedOutObjectsDeleted();
};

// The first column is the raw group operator: 0 is Or, 1 is And, 2 is AndNot, and 5 is none of
// them. The last column is how many times children were asked in total, which pins down the
// evaluation as well as its result.
void tst_GridFilter::groupEvaluation_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QList<bool>>("children");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<int>("asked");
    // A group without children passes every record, and the next row shows that this holds for an
    // unknown operator too. The check for emptiness therefore has to come before the one for the
    // operator.
    QTest::newRow("empty And") << 1 << QList<bool> {} << true << 0;
    QTest::newRow("empty, operator 5") << 5 << QList<bool> {} << true << 0;
    // Once there are children, an unknown operator turns the record away without asking any of
    // them, hence the 0 although the one child would have said true.
    QTest::newRow("operator 5 with children") << 5 << QList<bool> {true} << false << 0;
    QTest::newRow("Or F,T") << 0 << QList<bool> {false, true} << true << 2;
    QTest::newRow("Or F,F") << 0 << QList<bool> {false, false} << false << 2;
    QTest::newRow("And T,F asks both") << 1 << QList<bool> {true, false} << false << 2;
    // The first child already settles the result, yet both are asked. No Or row begins with a true
    // child, so the table does not fix whether Or would stop there.
    QTest::newRow("And F,T no short cut") << 1 << QList<bool> {false, true} << false << 2;
    // AndNot wants the first child true and the ones after it false: T,F,F passes, T,F,T does not.
    // A single child has nothing to exclude and simply gives its own answer, as the two rows below
    // show.
    QTest::newRow("AndNot T,F,F") << 2 << QList<bool> {true, false, false} << true << 3;
    QTest::newRow("AndNot T,F,T") << 2 << QList<bool> {true, false, true} << false << 3;
    QTest::newRow("AndNot one child T") << 2 << QList<bool> {true} << true << 1;
    QTest::newRow("AndNot one child F") << 2 << QList<bool> {false} << false << 1;
}

void tst_GridFilter::groupEvaluation()
{
    QFETCH(int, op);
    QFETCH(QList<bool>, children);
    QFETCH(bool, expected);
    QFETCH(int, asked);
    int count = 0;
    // The children ignore the index they are given, so an invalid one is enough below and the
    // group can be tested without a filter, model or controller.
    GridFilterGroupCondition group;
    group.setGroupOperator(GridFilterCondition::GroupOperator(op));
    for (bool c : children)
        group.addCondition(new FixedCondition(c, &count));
    QCOMPARE(group.isTrue(QModelIndex()), expected);
    QCOMPARE(count, asked);
}

// Operators are given as raw numbers: 0 Equal, 1 NotEqual, 2 Less, 3 LessOrEqual, 4 Greater, 5
// GreaterOrEqual, 6 Like, 7 NotLike. The expected list has one entry per cell and must be as long
// as the cell list. With several values, Equal and Like need one match, while the other operators
// have to hold against each value.
void tst_GridFilter::valueEvaluation_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QVariantList>("cells");
    QTest::addColumn<QList<bool>>("expected");
    const QVariantList none;
    QTest::newRow("Equal member") << 0 << QVariantList {1, 3} << QVariantList {1, 2, 3}
                                  << QList<bool> {true, false, true};
    QTest::newRow("NotEqual member") << 1 << QVariantList {1, 3} << QVariantList {1, 2, 3}
                                     << QList<bool> {false, true, false};
    // With no values there is nothing to be equal to, so Equal turns all three cells away. The
    // rows below show NotEqual, Less and NotLike letting their cells through for the same empty
    // set, since there is no value they could fail against.
    QTest::newRow("Equal empty set") << 0 << none << QVariantList {1, QString(), QVariant()}
                                     << QList<bool> {false, false, false};
    QTest::newRow("NotEqual empty set") << 1 << none << QVariantList {1, QString(), QVariant()}
                                        << QList<bool> {true, true, true};
    QTest::newRow("Less empty set") << 2 << none << QVariantList {1, QString()} << QList<bool> {true, true};
    QTest::newRow("NotLike empty set") << 7 << none << QVariantList {1, QString()} << QList<bool> {true, true};
    // An invalid value stands for blank. It matches an empty text and an invalid cell, but not the
    // number 0, so blanks must not be compared by converting them to a number.
    QTest::newRow("Equal blank") << 0 << QVariantList {QVariant()} << QVariantList {QString(""), QVariant(), 0}
                                 << QList<bool> {true, true, false};
    QTest::newRow("NotEqual blank") << 1 << QVariantList {QVariant()} << QVariantList {QString(""), QVariant(), 0}
                                    << QList<bool> {false, false, true};
    // A cell has to beat both values: 25 does, 15 fails against 20, and 20 is not greater than
    // itself. Under GreaterOrEqual in the next row the cell 20 passes as well.
    QTest::newRow("Greater 10 and 20") << 4 << QVariantList {10, 20} << QVariantList {25, 15, 20}
                                       << QList<bool> {true, false, false};
    QTest::newRow("GreaterOrEqual 10 and 20")
            << 5 << QVariantList {10, 20} << QVariantList {25, 15, 20} << QList<bool> {true, false, true};
    QTest::newRow("Less 10") << 2 << QVariantList {10} << QVariantList {9, 10, 11} << QList<bool> {true, false, false};
    QTest::newRow("LessOrEqual 10") << 3 << QVariantList {10} << QVariantList {9, 10, 11}
                                    << QList<bool> {true, true, false};
    // Ordering ignores case: A comes before b, while B ties with b and so is not less. Equality
    // differs from this, as the rows on texts that keep case show.
    QTest::newRow("Less text ignores case")
            << 2 << QVariantList {QStringLiteral("b")} << QVariantList {QStringLiteral("A"), QStringLiteral("B")}
            << QList<bool> {true, false};
    // Like looks for the text anywhere in the cell and ignores case, so Arc and BAR match ar. The
    // order of the letters still counts, which is why ra does not.
    QTest::newRow("Like ar") << 6 << QVariantList {QStringLiteral("ar")}
                             << QVariantList {QStringLiteral("car"), QStringLiteral("Arc"), QStringLiteral("BAR"),
                                        QStringLiteral("a"), QStringLiteral("ra")}
                             << QList<bool> {true, true, true, false, false};
    QTest::newRow("NotLike ar") << 7 << QVariantList {QStringLiteral("ar")}
                                << QVariantList {QStringLiteral("car"), QStringLiteral("ra")}
                                << QList<bool> {false, true};
    // Wildcards in the value are kept and the pattern may still match inside a longer text:
    // xabbbcx contains an a followed later by a c. In ca the two come in the wrong order.
    QTest::newRow("Like star keeps wildcard")
            << 6 << QVariantList {QStringLiteral("a*c")}
            << QVariantList {QStringLiteral("xabbbcx"), QStringLiteral("ca")} << QList<bool> {true, false};
    QTest::newRow("Like question mark is one character")
            << 6 << QVariantList {QStringLiteral("a?c")}
            << QVariantList {QStringLiteral("abc"), QStringLiteral("ac"), QStringLiteral("aXXc")}
            << QList<bool> {true, false, false};
    QTest::newRow("Like character class")
            << 6 << QVariantList {QStringLiteral("[xy]1")} << QVariantList {QStringLiteral("ay1"), QStringLiteral("a1")}
            << QList<bool> {true, false};
    // The wildcard conversion never lets a star cross a slash.
    QTest::newRow("Like and slashes") << 6 << QVariantList {QStringLiteral("b")}
                                      << QVariantList {QStringLiteral("a/b"), QStringLiteral("b"),
                                                 QStringLiteral("/b/")}
                                      << QList<bool> {false, true, false};
    // Like works on the text of a cell whatever its type, so the int 123 contains 2 and 45 does
    // not.
    QTest::newRow("Like a number cell") << 6 << QVariantList {QStringLiteral("2")} << QVariantList {123, 45}
                                        << QList<bool> {true, false};
    QTest::newRow("Like any of several values")
            << 6 << QVariantList {QStringLiteral("zz"), QStringLiteral("ar")}
            << QVariantList {QStringLiteral("car"), QStringLiteral("zzz"), QStringLiteral("q")}
            << QList<bool> {true, true, false};
    QTest::newRow("NotLike none of several values")
            << 7 << QVariantList {QStringLiteral("zz"), QStringLiteral("ar")}
            << QVariantList {QStringLiteral("car"), QStringLiteral("zzz"), QStringLiteral("q")}
            << QList<bool> {false, false, true};
    // An operator outside the known range turns a record away even where the cell equals the
    // value. Such operators can come from a document, where they load without an error.
    QTest::newRow("operator 9") << 9 << QVariantList {1} << QVariantList {1} << QList<bool> {false};
    QTest::newRow("operator -1") << -1 << QVariantList {1} << QVariantList {1} << QList<bool> {false};
    // The NaN cell is not greater than 0. Read together with the next row, where NaN counts as
    // less than infinity, this places NaN at the low end for ordering. Equality is another matter:
    // NaN does not even match a NaN value.
    QTest::newRow("Greater with NaN cell")
            << 4 << QVariantList {0.0} << QVariantList {kNaN, kInf, -kInf} << QList<bool> {false, true, false};
    QTest::newRow("Less than infinity") << 2 << QVariantList {kInf} << QVariantList {1e308, kInf, kNaN}
                                        << QList<bool> {true, false, true};
    QTest::newRow("Equal NaN never matches")
            << 0 << QVariantList {kNaN} << QVariantList {kNaN, 0.0} << QList<bool> {false, false};
    QTest::newRow("Equal infinity") << 0 << QVariantList {kInf} << QVariantList {kInf, -kInf}
                                    << QList<bool> {true, false};
    // Twelve values are meant to take the set past the size at which it is simply scanned, so a
    // different lookup answers here. It has to agree with the scan across types: the double 1.0
    // still finds the int 1.
    QTest::newRow("Equal large set") << 0 << QVariantList {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}
                                     << QVariantList {12, 13, 1.0} << QList<bool> {true, false, true};
    // A blank cell is not a member of the set, so NotEqual lets it through, and so it does with -1
    // and 13. Only the cell 12 is turned away.
    QTest::newRow("NotEqual large set") << 1 << QVariantList {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}
                                        << QVariantList {12, 13, QVariant(), -1}
                                        << QList<bool> {false, true, true, true};
    // Unlike the ordering operators, Equal keeps case: oslo is not Oslo. An int and a blank among
    // text cells do not match either and must not disturb the cells after them.
    QTest::newRow("Equal texts keep case")
            << 0 << QVariantList {QStringLiteral("Oslo"), QStringLiteral("Bergen")}
            << QVariantList {QStringLiteral("Oslo"), QStringLiteral("oslo"), QStringLiteral("Bergen"), 5, QVariant()}
            << QList<bool> {true, false, true, false, false};
    QTest::newRow("NotEqual texts keep case")
            << 1 << QVariantList {QStringLiteral("Oslo"), QStringLiteral("Bergen")}
            << QVariantList {QStringLiteral("Oslo"), QStringLiteral("oslo"), QStringLiteral("Bergen"), QVariant()}
            << QList<bool> {false, true, false, true};
    // The near misses share a long beginning or the same length with a member: Trondheim-13
    // differs in its last character, Trondheim-1 is a prefix, StavangeR differs in case at the
    // end. A comparison that stops early or looks at the length alone would let one of them
    // through.
    QTest::newRow("Equal texts that differ late")
            << 0 << QVariantList {QStringLiteral("Trondheim-12"), QStringLiteral("Stavanger")}
            << QVariantList {QStringLiteral("Trondheim-12"), QStringLiteral("Trondheim-13"),
                       QStringLiteral("Trondheim-1"), QStringLiteral("StavangeR"), QStringLiteral("Stavanger")}
            << QList<bool> {true, false, false, false, true};
    // Ten texts make a larger set. The cell t10 begins with the member t1 and T3 differs from t3
    // only in case; neither may be found.
    QTest::newRow("Equal among many texts")
            << 0
            << QVariantList {QStringLiteral("t0"), QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("t3"),
                       QStringLiteral("t4"), QStringLiteral("t5"), QStringLiteral("t6"), QStringLiteral("t7"),
                       QStringLiteral("t8"), QStringLiteral("t9")}
            << QVariantList {QStringLiteral("t3"), QStringLiteral("t10"), QStringLiteral("T3"), QStringLiteral("t9")}
            << QList<bool> {true, false, false, true};
    // A null text in a cell counts as equal to the empty text in the set, although the set also
    // holds an ordinary text.
    QTest::newRow("Equal empty text") << 0 << QVariantList {QStringLiteral(""), QStringLiteral("x")}
                                      << QVariantList {QString(), QStringLiteral("x"), QStringLiteral("y")}
                                      << QList<bool> {true, true, false};
    // A set of mixed types cannot be handled as texts alone: the int 7 has to be found beside
    // Oslo, and the int 8 has to be refused.
    QTest::newRow("Equal an int among texts")
            << 0 << QVariantList {QStringLiteral("Oslo"), 7} << QVariantList {7, QStringLiteral("Oslo"), 8}
            << QList<bool> {true, true, false};
}

// The same condition is judged in several ways that have to agree: asked directly, through the
// controller over a TreeModel, and through the controller over both flat tables, alone and beside
// another condition. The controller may take different paths to the cells in these cases, so a
// difference points to one of them.
void tst_GridFilter::valueEvaluation()
{
    QFETCH(int, op);
    QFETCH(QVariantList, values);
    QFETCH(QVariantList, cells);
    QFETCH(QList<bool>, expected);
    QList<QList<QVariant>> rows;
    for (const QVariant &c : cells)
        rows.append({c});
    Grid g(rows, 1);
    // This condition stays the test's own. The groups below receive clones of it, which is why it
    // can be cloned again in the loops and must be deleted at the end.
    auto *v = new GridFilterValueCondition(g.filter());
    v->setModelColumn(0);
    v->setValueOperator(GridFilterCondition::ValueOperator(op));
    for (const QVariant &x : values)
        v->addValue(x);
    QList<bool> results;
    for (int r = 0; r < cells.size(); ++r)
        results << v->isTrue(g.model.index(r, 0));
    QCOMPARE(results, expected);
    // The controller's sweep over all rows gives the same answers.
    auto *root = new GridFilterGroupCondition(g.filter());
    root->addValue(static_cast<GridFilterValueCondition *>(v->clone()));
    // Given without a history entry and while the filter is still inactive, so the records are not
    // filtered until setActive(true) on the next line.
    g.filter()->setCondition(root, false);
    g.filter()->setActive(true);
    // Rows start as turned away and the records that are left mark their model row as passed. With
    // cells 1, 2, 3 and Equal to 1 or 3, the two records are rows 0 and 2, which gives true,
    // false, true in the form of the expected list.
    QList<bool> passed(cells.size(), false);
    for (int r = 0; r < g.controller.getRecordCount(); ++r)
        passed[g.controller.recordModelIndex(r, 0).row()] = true;
    QCOMPARE(passed, expected);
    // Through flat table models, with the one condition alone and beside a condition the sweep
    // cannot read itself.
    for (const bool ownIndex : {false, true}) {
        for (const bool alone : {true, false}) {
            FlatGrid flat(ownIndex, rows, 1);
            auto *top = new GridFilterGroupCondition;
            // Or with a condition that is constantly false leaves the answer as it was, so the
            // same expected list serves both rounds. Under And the added child would turn every
            // record away.
            top->setGroupOperator(GridFilterCondition::Or);
            top->addValue(static_cast<GridFilterValueCondition *>(v->clone()));
            if (!alone)
                top->addCondition(new FixedCondition(false));
            flat.controller.filter()->setCondition(top, false);
            flat.controller.filter()->setActive(true);
            QList<bool> flatPassed(cells.size(), false);
            for (int r = 0; r < flat.controller.getRecordCount(); ++r)
                flatPassed[flat.controller.recordModelIndex(r, 0).row()] = true;
            QVERIFY2(flatPassed == expected, ownIndex ? "own index()" : "plain table");
        }
    }
    delete v;
}

// The passing column lists model rows in the order in which the controller shows them, so a pinned
// row stands first instead of at its place in the model. The op column uses the value operator
// numbers of valueEvaluation: 0 is Equal and 1 is NotEqual.
void tst_GridFilter::filterPassesRowsAmongLongRuns_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("pinned"); // a row pinned at the start, -1 none
    QTest::addColumn<QList<int>>("passing");
    // Cells hold row % 10: long runs of turned-away rows between the passing ones.
    QTest::newRow("every tenth row") << 37 << 0 << 3 << -1 << QList<int> {3, 13, 23, 33};
    QTest::newRow("the last row passes") << 37 << 0 << 6 << -1 << QList<int> {6, 16, 26, 36};
    QTest::newRow("the first row passes") << 25 << 0 << 0 << -1 << QList<int> {0, 10, 20};
    // The cells run from 0 to 9, so 11 occurs nowhere. The whole model is then one run of rows
    // turned away, with no passing row to end it.
    QTest::newRow("none passes") << 64 << 0 << 11 << -1 << QList<int> {};
    QTest::newRow("a short model") << 7 << 0 << 6 << -1 << QList<int> {6};
    QTest::newRow("nine rows in ten pass") << 23 << 1 << 3 << -1
                                           << QList<int> {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18,
                                                      19, 20, 21, 22};
    // Row 13 holds 3 and passes. It must appear once, at the start, and be left out of its
    // ordinary place between 3 and 23.
    QTest::newRow("a passing row pinned at the start") << 37 << 0 << 3 << 13 << QList<int> {13, 3, 23, 33};
    // Pinning does not exempt a row from the filter: row 5 holds 5, is turned away, and leaves no
    // gap or extra record at the start.
    QTest::newRow("a turned-away row pinned") << 37 << 0 << 3 << 5 << QList<int> {3, 13, 23, 33};
    QTest::newRow("the last passing row pinned") << 23 << 1 << 3 << 22
                                                 << QList<int> {22, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16,
                                                            17, 18, 19, 20, 21};
}

void tst_GridFilter::filterPassesRowsAmongLongRuns()
{
    QFETCH(int, rows);
    QFETCH(int, op);
    QFETCH(int, value);
    QFETCH(int, pinned);
    QFETCH(QList<int>, passing);
    QList<QList<QVariant>> cells;
    for (int r = 0; r < rows; ++r)
        cells.append(QList<QVariant> {r % 10});
    Grid g(cells, 1);
    // Pinned before the filter exists, so the filter pass has to deal with a row that already has
    // its special place.
    if (pinned >= 0)
        g.controller.setIndexPinnedPosition(g.model.index(pinned, 0), ItemPositionStart);
    auto *root = new GridFilterGroupCondition;
    root->addValue(0, Qt::DisplayRole, value, GridFilterCondition::ValueOperator(op));
    g.filter()->setCondition(root, true);
    g.filter()->setActive(true);
    QList<int> shown;
    for (int r = 0; r < g.controller.getRecordCount(); ++r)
        shown << g.controller.recordModelIndex(r, 0).row();
    QCOMPARE(shown, passing);
    // Switching the filter off must bring back the rows that were turned away, without losing or
    // doubling the pinned one. The count equals the model's rows again.
    g.filter()->setActive(false);
    QCOMPARE(g.controller.getRecordCount(), rows);
}

// Rows of (row, number, text) where the text stands for the number: 1 a, 2 b, 3 c.
static QList<QVariant> numberRow(int row, int number)
{
    // The text is wrapped in a QString so that the cell holds a text and not a character. Number 2
    // gives 'a' + 1, which is b. Since number and text say the same thing, the int and the text
    // runs can share one list of expected rows.
    return {row, number, QString(QLatin1Char(char('a' + number - 1)))};
}

void tst_GridFilter::filterFollowsModelChanges_data()
{
    // The model starts as 1 a, 2 b, 1 a, 3 c; the filter sweeps once, the model changes, and the
    // filter sweeps again: it must see the cells as they are now.
    QTest::addColumn<int>("column");
    // change is an index into both arrays below and also the case number in the test's switch, so
    // a new change has to be added at the same position in all three, and the loop bound with
    // them.
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("change");
    QTest::addColumn<QList<int>>("expected");
    const char *const changes[] = {"nothing", "a cell changed and told", "first row removed", "a row inserted first",
            "a silent change, then refresh", "model reset", "every cell changed in one signal", "another model"};
    // Rows equal to 1 after each change. One cell changed gives 1, 1, 1, 3, so rows 0 to 2.
    // Removing the first row leaves 2, 1, 3, so row 1. Inserting a 1 in front gives 1, 1, 2, 1, 3,
    // so rows 0, 1 and 3. The reset leaves 3, 1, 3, 1, so rows 1 and 3.
    const QList<int> equal[] = {{0, 2}, {0, 1, 2}, {1}, {0, 1, 3}, {0, 1, 2}, {1, 3}, {1, 3}, {0, 1, 2}};
    for (const int column : {1, 2}) {
        for (int change = 0; change < 8; ++change)
            QTest::addRow("%s, Equal, %s", column == 1 ? "ints" : "texts", changes[change])
                    << column << int(GridFilterCondition::Equal) << change << equal[change];
        // The same states seen through NotEqual: after the changed cell only row 3 differs from 1,
        // and after the reset it is rows 0 and 2. Values kept from before the change would give
        // other rows.
        QTest::addRow("%s, NotEqual, %s", column == 1 ? "ints" : "texts", changes[1])
                << column << int(GridFilterCondition::NotEqual) << 1 << QList<int> {3};
        QTest::addRow("%s, NotEqual, %s", column == 1 ? "ints" : "texts", changes[5])
                << column << int(GridFilterCondition::NotEqual) << 5 << QList<int> {0, 2};
    }
}

void tst_GridFilter::filterFollowsModelChanges()
{
    QFETCH(int, column);
    QFETCH(int, op);
    QFETCH(int, change);
    QFETCH(QList<int>, expected);
    const QVariant value = column == 1 ? QVariant(1) : QVariant(QStringLiteral("a"));
    for (const bool ownIndex : {false, true}) {
        FlatGrid flat(ownIndex, {numberRow(0, 1), numberRow(1, 2), numberRow(2, 1), numberRow(3, 3)}, 3);
        auto *model = static_cast<PlainTable *>(flat.model.get());
        // The model for the switch in case 7. Its numbers are 1, 1, 1, 2, so a correct sweep finds
        // rows 0 to 2, where the first model would give 0 and 2.
        PlainTable other({numberRow(0, 1), numberRow(1, 1), numberRow(2, 1), numberRow(3, 2)}, 3);
        GridFilter *filter = flat.controller.filter();
        // Builds a new root each time, because setCondition() hands the tree to the filter. While
        // the filter is inactive this only stores the condition; once it is active, a new
        // condition also filters the records again.
        const auto sweep = [&]() {
            auto *root = new GridFilterGroupCondition;
            root->addValue(column, Qt::DisplayRole, value, GridFilterCondition::ValueOperator(op));
            filter->setCondition(root, false);
        };
        sweep();
        filter->setActive(true);
        switch (change) {
        case 1:
            // The cells are written first and told afterwards, with a range that covers number and
            // text but not the row number in column 0, which has not changed.
            model->rows[1] = numberRow(1, 1);
            Q_EMIT model->dataChanged(model->index(1, 1), model->index(1, 2));
            break;
        case 2:
            model->removeAt(0);
            break;
        case 3:
            model->insertAt(0, numberRow(9, 1));
            break;
        case 4:
            // No signal goes out for this write. Only refresh() tells the controller that anything
            // it kept of the cells may be out of date.
            model->rows[1] = numberRow(1, 1);
            flat.controller.refresh();
            break;
        case 5:
            model->resetTo({numberRow(0, 3), numberRow(1, 1), numberRow(2, 3), numberRow(3, 1)});
            break;
        case 6:
            for (int r = 0; r < 4; ++r)
                model->rows[r] = numberRow(r, r % 2 ? 1 : 3);
            Q_EMIT model->dataChanged(model->index(0, 0), model->index(3, 2));
            break;
        case 7:
            // A new model empties the filters, so the filter is fetched and activated anew. It has
            // no condition at this point; the second sweep() supplies one and filters the new
            // model.
            flat.controller.setModel(&other);
            filter = flat.controller.filter();
            filter->setActive(true);
            break;
        default:
            break;
        }
        // The same condition again, as when the user picks the value anew.
        sweep();
        QList<int> shown;
        for (int r = 0; r < flat.controller.getRecordCount(); ++r)
            shown << flat.controller.recordModelIndex(r, 0).row();
        QVERIFY2(shown == expected, ownIndex ? "own index()" : "plain table");
        // other is declared after flat and so is destroyed before it. Detaching here keeps the
        // controller from holding a model that goes away first at the end of the round.
        flat.controller.setModel(nullptr);
    }
}

// Follows one filter from stored to active to replaced. A condition set on an inactive filter
// leaves all three records in place; activating it leaves car and cart, since Like finds the text
// inside a longer one, and deactivating it brings bus back.
void tst_GridFilter::filterDecidesRecords()
{
    Grid g({{1, QStringLiteral("car")}, {2, QStringLiteral("bus")}, {3, QStringLiteral("cart")}});
    auto *root = new GridFilterGroupCondition;
    root->addValue(1, Qt::DisplayRole, QStringLiteral("car"), GridFilterCondition::Like);
    g.filter()->setCondition(root, true);
    QCOMPARE(g.controller.getRecordCount(), 3);
    g.filter()->setActive(true);
    QCOMPARE(g.shown(), (QList<QVariant> {1, 3}));
    QCOMPARE(g.filter()->conditionCount(), 1);
    g.filter()->setActive(false);
    QCOMPARE(g.controller.getRecordCount(), 3);
    QVERIFY(g.view->calls.contains(QStringLiteral("filterActivated")));
    QVERIFY(g.view->calls.contains(QStringLiteral("filterDeactivated")));
    // A column without a binding lets every record pass.
    auto *other = new GridFilterGroupCondition;
    other->addValue(7, Qt::DisplayRole, 1, GridFilterCondition::Equal);
    g.filter()->setCondition(other, false);
    g.filter()->setActive(true);
    QCOMPARE(g.controller.getRecordCount(), 3);
}

// shape is the case number in the test's switch, and what gets presented is either the root or one
// child of it. Texts quote the caption and the value, joined by the operator's name.
void tst_GridFilter::presentation_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one value at top level") << 0 << QStringLiteral("'Col0' Equal 'Open'");
    // Several values of one condition are written out as separate comparisons joined with OR. At
    // the top level they have no parentheses; the next row shows them appear once the condition is
    // part of a group, where OR would otherwise run into the AND.
    QTest::newRow("two values at top level") << 1 << QStringLiteral("'Col0' Equal 'Open' OR 'Col0' Equal 'Closed'");
    QTest::newRow("two values inside a group")
            << 2 << QStringLiteral("('Col0' Equal 'Open' OR 'Col0' Equal 'Closed') AND 'Col1' Greater '5'");
    QTest::newRow("blank") << 3 << QStringLiteral("'Col0' is Blank'' OR 'Col0' is not Blank''");
    QTest::newRow("operator -1") << 4 << QString();
    // A nested group gets parentheses and the outermost one does not. AndNot is written as NOT
    // between its children, so the first child stands without it.
    QTest::newRow("group with two children, nested") << 5
                                                     << QStringLiteral("'Col1' Less '1' OR ('Col1' Like 'x' NOT "
                                                                       "'Col1' Not Like 'y')");
    // An empty nested group still leaves its parentheses behind, while an empty root in the next
    // row gives no text at all.
    QTest::newRow("empty nested group") << 6 << QStringLiteral("'Col1' Less '1' AND ()");
    QTest::newRow("empty root") << 7 << QString();
    // An unknown group operator has no word to join with, and the whole text comes out empty,
    // although the first child alone could be written.
    QTest::newRow("second child under operator 9") << 8 << QString();
    QTest::newRow("no root") << 9 << QStringLiteral("<Filter is Empty>");
}

void tst_GridFilter::presentation()
{
    QFETCH(int, shape);
    QFETCH(QString, expected);
    Grid g({{1, 2}});
    GridFilter *f = g.filter();
    auto *root = new GridFilterGroupCondition(f);
    // The root is presented unless a case picks something else. Children stay owned by the root,
    // so pointing at one of them needs no cleanup.
    GridFilterCondition *subject = root;
    switch (shape) {
    case 0:
        subject = root->addValue(0, Qt::DisplayRole, QStringLiteral("Open"), GridFilterCondition::Equal);
        break;
    case 1: {
        GridFilterValueCondition *v
                = root->addValue(0, Qt::DisplayRole, QStringLiteral("Open"), GridFilterCondition::Equal);
        v->addValue(QStringLiteral("Closed"));
        subject = v;
        break;
    }
    case 2: {
        GridFilterValueCondition *v
                = root->addValue(0, Qt::DisplayRole, QStringLiteral("Open"), GridFilterCondition::Equal);
        v->addValue(QStringLiteral("Closed"));
        root->addValue(1, Qt::DisplayRole, 5, GridFilterCondition::Greater);
        break;
    }
    case 3: {
        root->setGroupOperator(GridFilterCondition::Or);
        root->addValue(0, Qt::DisplayRole, QVariant(), GridFilterCondition::Equal);
        root->addValue(0, Qt::DisplayRole, QVariant(), GridFilterCondition::NotEqual);
        break;
    }
    case 4: {
        GridFilterValueCondition *v = root->addValue(0, Qt::DisplayRole, 1, GridFilterCondition::Equal);
        // The operator is put out of range after the condition was made with a valid one. There is
        // no name for it, so nothing can be presented.
        v->setValueOperator(GridFilterCondition::ValueOperator(-1));
        subject = v;
        break;
    }
    case 5: {
        root->setGroupOperator(GridFilterCondition::Or);
        root->addValue(1, Qt::DisplayRole, 1, GridFilterCondition::Less);
        GridFilterGroupCondition *inner = root->addGroup(GridFilterCondition::AndNot);
        inner->addValue(1, Qt::DisplayRole, QStringLiteral("x"), GridFilterCondition::Like);
        inner->addValue(1, Qt::DisplayRole, QStringLiteral("y"), GridFilterCondition::NotLike);
        break;
    }
    case 6:
        root->addValue(1, Qt::DisplayRole, 1, GridFilterCondition::Less);
        root->addGroup(GridFilterCondition::Or);
        break;
    case 7:
        break;
    case 8:
        root->setGroupOperator(GridFilterCondition::GroupOperator(9));
        root->addValue(1, Qt::DisplayRole, 1, GridFilterCondition::Less);
        root->addValue(1, Qt::DisplayRole, 2, GridFilterCondition::Less);
        break;
    case 9:
        // A null condition is presented with the placeholder for an empty filter, even though this
        // filter does get a root below.
        subject = nullptr;
        break;
    }
    // The filter takes the root before the text is asked for. It owns the tree from here on, so
    // subject remains valid for the comparison as long as the filter keeps this root.
    f->setCondition(root, false);
    QCOMPARE(f->getPresentation(subject), expected);
}

void tst_GridFilter::presentationCut()
{
    Grid g({{1, 2}});
    auto *root = new GridFilterGroupCondition(g.filter());
    const QString long_ = QString(300, QLatin1Char('x'));
    GridFilterValueCondition *v
            = root->addValue(0, Qt::DisplayRole, long_ + QLatin1Char('1'), GridFilterCondition::Equal);
    // Six values are offered but the text is expected to end with the fourth, since values 5 and 6
    // would come after the limit has been crossed.
    for (int i = 2; i <= 6; ++i)
        v->addValue(long_ + QString::number(i));
    // This second condition would follow the values in the text. The final check, that the text
    // ends with the fourth value, shows that it is dropped as well.
    root->addValue(1, Qt::DisplayRole, 1, GridFilterCondition::Less);
    g.filter()->setCondition(root, false);
    // Each value adds 'Col0' Equal '<301 characters>' = 316 characters, " OR " between:
    // 317, 637, 957, 1277 with the opening parenthesis -> the value crossing 1023 is the last,
    // without the closing parenthesis.
    const QString text = g.filter()->getPresentation(root);
    QCOMPARE(text.size(), 1 + 316 * 4 + 4 * 3);
    QVERIFY(text.startsWith(QLatin1Char('(')));
    QVERIFY(text.endsWith(long_ + QLatin1String("4'")));
}

// The history holds at most five entries. After six conditions the one for value 1 has gone, so
// entry 0 is the one for 2 and the newest stands at index 4. Each of the six additions emits
// changed once, including the one that pushed out an old entry.
void tst_GridFilter::history()
{
    Grid g({{1, 2}});
    GridFilterHistory *h = g.filter()->history();
    QVERIFY(h);
    // The relation filter comes without a history, so code that works on filters in general has to
    // expect a null pointer here.
    QVERIFY(!g.controller.relationFilter()->history());
    QSignalSpy changed(h, &GridFilterHistory::changed);
    for (int i = 1; i <= 6; ++i) {
        auto *root = new GridFilterGroupCondition;
        root->addValue(0, Qt::DisplayRole, i, GridFilterCondition::Equal);
        g.filter()->setCondition(root, true);
    }
    QCOMPARE(h->count(), 5);
    QCOMPARE(h->currentIndex(), 4);
    QCOMPARE(changed.count(), 6);
    QCOMPARE(describe(h->getCondition(0)), QStringLiteral("G1{V(0,0,0,[int:2])}"));
    // An index past the end or below zero gives null instead of an entry. Index 5 is the first one
    // past the five entries.
    QVERIFY(!h->getCondition(5));
    QVERIFY(!h->getCondition(-1));
    // The history keeps clones: the filter's root is another object.
    QVERIFY(h->getCondition(4) != g.filter()->condition());
    h->clear();
    QCOMPARE(h->count(), 0);
    QCOMPARE(h->currentIndex(), -1);
    // On an empty history there is no entry to go to, and the index stays at -1. The next
    // condition set with history then becomes entry 0 and the current one.
    h->setCurrentIndex(0);
    QCOMPARE(h->currentIndex(), -1);
    g.filter()->setCondition(new GridFilterGroupCondition, true);
    QCOMPARE(h->currentIndex(), 0);
}

// Going back in the history and then setting a new condition cuts off the entries that lay ahead,
// as in an undo list. The four conditions are stored while the filter is inactive, with entry 3 as
// the current one.
void tst_GridFilter::historyBranching()
{
    Grid g({{1, 2}, {2, 3}, {3, 4}, {4, 5}});
    GridFilter *f = g.filter();
    for (int i = 1; i <= 4; ++i) {
        auto *root = new GridFilterGroupCondition;
        root->addValue(0, Qt::DisplayRole, i, GridFilterCondition::Equal);
        f->setCondition(root, true);
    }
    QVERIFY(!f->isActive());
    const int before = g.passes();
    // Choosing an entry does three things: it installs a clone as the root, activates the filter
    // and refreshes the records. The tests below expect a single pass for all of it, and the four
    // entries stay as they are.
    f->history()->setCurrentIndex(1);
    // Activated with the entry's clone as root, refreshed once.
    QVERIFY(f->isActive());
    QCOMPARE(g.passes() - before, 1);
    QCOMPARE(g.shown(), (QList<QVariant> {2}));
    QCOMPARE(f->history()->count(), 4);
    auto *e = new GridFilterGroupCondition;
    e->addValue(0, Qt::DisplayRole, 4, GridFilterCondition::Equal);
    f->setCondition(e, true);
    // Entries for 1, 2, 3 and 4 stood with index 1 as the current one. The new condition drops 3
    // and the old 4 and is added behind 2, which leaves three entries with the last one current.
    QCOMPARE(describe(f),
            QStringLiteral("G1{V(0,0,0,[int:4])} active history[G1{V(0,0,0,[int:1])};"
                           "G1{V(0,0,0,[int:2])};G1{V(0,0,0,[int:4])}]@2"));
    const int again = g.passes();
    f->history()->setCurrentIndex(0);
    QCOMPARE(g.passes() - again, 1);
    // An index without an entry is ignored: the current one stays 0 and is not moved to the
    // nearest entry. A document is treated differently, where too high an index is set to the last
    // entry.
    f->history()->setCurrentIndex(7);
    QCOMPARE(f->history()->currentIndex(), 0);
}

// Fixes when the filter causes an apply pass. Setting a condition on an inactive filter causes
// none, activating it causes one, activating it again adds none, and replacing the root of an
// active filter causes one.
void tst_GridFilter::activationRefreshes()
{
    Grid g({{1, 2}, {2, 3}});
    GridFilter *f = g.filter();
    int before = g.passes();
    f->setCondition(new GridFilterGroupCondition, false);
    QCOMPARE(g.passes(), before);
    f->setActive(true);
    f->setActive(true);
    QCOMPARE(g.passes() - before, 1);
    before = g.passes();
    f->setCondition(new GridFilterGroupCondition, false);
    QCOMPARE(g.passes() - before, 1);
    // Setting the root it already has keeps it.
    GridFilterGroupCondition *root = f->condition();
    // The filter must not delete its old root before it has noticed that the new one is the same
    // object, or it would be left with a freed pointer.
    f->setCondition(root, false);
    QCOMPARE(f->condition(), root);
    // clearFilters does not tell the view.
    g.view->calls.clear();
    g.controller.clearFilters();
    QVERIFY(!f->isActive());
    QVERIFY(!f->condition());
    QVERIFY(!g.view->calls.contains(QStringLiteral("filterDeactivated")));
}

// A set small enough to be scanned and one that has grown past that keep each value once and
// find every one of them, the first ones added included, in the set and in its copy.
void tst_GridFilter::valueSetsPastTheScanLimit()
{
    Grid g(QList<QList<QVariant>> {{0}}, 1);
    GridFilterValueCondition v(g.filter());
    // The second round offers only values that are already in the set, so it must change nothing,
    // neither the values nor their order.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 12; ++i) {
            v.addValue(i);
            // i / 2 is already present: for i = 7 it is 3, added four steps before. Each step
            // therefore offers one new value and one duplicate, before and after the set outgrows
            // scanning.
            v.addValue(i / 2);
            // The checks begin at four additions and run up to twelve, so they cover the step at
            // which the lookup changes, wherever in that range it lies. The value 0 was added
            // first and is the one most easily lost then.
            if (i >= 4) {
                QVERIFY2(v.containsValue(0) && v.containsValue(i), qPrintable(QString::number(i)));
                // Only in the first round is i + 1 still missing. In the second the values up to
                // 11 are present, so the check is skipped.
                QVERIFY(round > 0 || !v.containsValue(i + 1));
            }
        }
    }
    QVariantList expected;
    for (int i = 0; i < 12; ++i)
        expected << i;
    QCOMPARE(v.values(), expected);
    std::unique_ptr<GridFilterCondition> copy(v.clone());
    auto *kept = static_cast<GridFilterValueCondition *>(copy.get());
    for (int i = 0; i < 12; ++i)
        QVERIFY(kept->containsValue(i));
    QVERIFY(!kept->containsValue(12));
    // The copy must find duplicates by itself: 0 is already there and is ignored, 12 is new, which
    // makes 13 values.
    kept->addValue(0);
    kept->addValue(12);
    QCOMPARE(kept->values().size(), 13);
    // Clearing has to empty the lookup along with the list. If it did not, 0 would still be found,
    // or the 5 added next would be taken for a duplicate and left out.
    v.clearValues();
    QVERIFY(!v.containsValue(0));
    v.addValue(5);
    QCOMPARE(v.values(), QVariantList {5});
}

void tst_GridFilter::nameAndFactory()
{
    Grid g({{1, 2}});
    GridFilter *f = g.filter();
    QCOMPARE(f->getName(), QStringLiteral("<Filter is Empty>"));
    auto *root = new GridFilterGroupCondition;
    root->addValue(0, Qt::DisplayRole, 1, GridFilterCondition::Equal);
    f->setCondition(root, false);
    // The name does not follow the condition. It stays at the placeholder until setName() is
    // called with an empty text, after which getName() gives the presentation of the condition
    // instead.
    QCOMPARE(f->getName(), QStringLiteral("<Filter is Empty>"));
    f->setName(QString());
    QCOMPARE(f->getName(), QStringLiteral("'Col0' Equal '1'"));

    int destroyed = 0;
    // The factory table owns its prototypes. Registering the same name again deletes the first
    // one, which makes the count 1, and registering null removes the entry and deletes the second,
    // which makes it 2. Removing it also leaves the static table as it was for the tests after
    // this one.
    GridFilter::addFactory(QStringLiteral("Fixed"), new FixedCondition(true, nullptr, &destroyed));
    GridFilter::addFactory(QStringLiteral("Fixed"), new FixedCondition(false, nullptr, &destroyed));
    QCOMPARE(destroyed, 1);
    GridFilter::addFactory(QStringLiteral("Fixed"), nullptr);
    QCOMPARE(destroyed, 2);
}

// A clone belongs to its caller and may live longer than the grid. The inner block destroys the
// controller with its filter while the clone is kept.
void tst_GridFilter::cloneOutlivesController()
{
    GridFilterCondition *clone = nullptr;
    {
        Grid g({{1, 2}});
        auto *root = new GridFilterGroupCondition;
        root->addValue(0, Qt::DisplayRole, 1, GridFilterCondition::Equal);
        g.filter()->setCondition(root, false);
        clone = root->clone();
        QCOMPARE(clone->filter(), g.filter());
    }
    // The clone's link to the filter clears itself when the filter goes. Without a filter there is
    // no binding to read through, so the condition lets everything pass and has no caption to
    // present.
    QVERIFY(!clone->filter());
    QVERIFY(clone->isTrue(QModelIndex()));
    QCOMPARE(clone->createPresentation(), QString());
    delete clone;
}

void tst_GridFilter::removedColumnDropsItsConditions()
{
    Grid g({{1, QStringLiteral("a")}, {2, QStringLiteral("b")}});
    auto *root = new GridFilterGroupCondition;
    root->addValue(0, Qt::DisplayRole, 1, GridFilterCondition::Equal);
    root->addGroup(GridFilterCondition::Or)
            ->addValue(1, Qt::DisplayRole, QStringLiteral("b"), GridFilterCondition::Equal);
    g.filter()->setCondition(root, false);
    g.filter()->setActive(true);
    // The root is an And of column 0 equal to 1 and a group asking for b in column 1. The first
    // row has 1 with a, the second 2 with b, so neither satisfies both.
    QCOMPARE(g.controller.getRecordCount(), 0);
    // Destroying the binding removes the conditions on its column from the tree and filters again.
    // The nested group stays, now the only child, and lets the second row through. The root was
    // set without history, so the tree that is checked here is the only copy involved.
    g.controller.destroyDataBinding(g.controller.getDataBinding(0));
    QCOMPARE(describe(g.filter()->condition()), QStringLiteral("G1{G0{V(1,0,0,[QString:b])}}"));
    QCOMPARE(g.controller.getRecordCount(), 1);
}

void tst_GridFilter::fileRoundTrip_data()
{
    QTest::addColumn<bool>("fastInfoset");
    QTest::newRow("XML text") << false;
    QTest::newRow("Fast Infoset") << true;
}

// Saves a filter with nesting, history and a condition type of its own, loads it into another grid
// and compares the two descriptions. The two formats take different ways to the writer but have to
// end in the same state.
void tst_GridFilter::fileRoundTrip()
{
    QFETCH(bool, fastInfoset);
    // The loader creates conditions it does not know by cloning the registered prototype. This one
    // answers true while the saved one answers false, so a matching description shows that the
    // clone read its attribute and did not just keep the prototype's answer.
    GridFilter::addFactory(QStringLiteral("Fixed"), new FixedCondition(true));
    Grid a({{1, 2}});
    GridFilter *f = a.filter();
    f->setCondition(sampleTree(), true);
    auto *second = sampleTree();
    second->addCondition(new FixedCondition(false));
    f->setCondition(second, true);
    // Going back to entry 0 makes the first tree the root again. The second, with the custom
    // condition, now exists only in the history, so both places are covered by one document.
    f->history()->setCurrentIndex(0);
    f->setActive(true);
    QCOMPARE(f->condition()->typeId(), QMetaType::fromName("GroupCondition").id());
    QVERIFY(QMetaType::fromName("GroupCondition").id() != QMetaType::fromName("ValueCondition").id());

    QByteArray bytes;
    if (fastInfoset) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        FastInfosetStreamWriter writer(&buffer);
        QVERIFY(f->saveToXML(&writer));
    } else {
        // The directory and its file are removed at the end of this block, so the bytes are read
        // out and the file is loaded into its own grid while it still exists.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("filter.xml"));
        QVERIFY(f->saveToFile(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
        QVERIFY(bytes.contains("version=\"1.0\""));
        QVERIFY(bytes.contains("<Vorlin:FilterHistory currentIndex=\"0\">"));
        QVERIFY(bytes.contains("<Vorlin:Fixed answer=\"0\"/>"));
        Grid fromFile({{1, 2}});
        QVERIFY(fromFile.filter()->loadFromFile(path));
        QCOMPARE(describe(fromFile.filter()), describe(f));
    }
    Grid b({{1, 2}});
    if (fastInfoset) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader reader(&buffer);
        QVERIFY2(b.filter()->loadFromXML(&reader), qPrintable(b.filter()->errorString()));
    } else {
        QVERIFY2(loadXml(b.filter(), bytes), qPrintable(b.filter()->errorString()));
    }
    QCOMPARE(describe(b.filter()), describe(f));
    // Loaded conditions must belong to the filter that loaded them. A link to the filter they were
    // saved from would survive the comparison of descriptions but break once that grid is gone.
    QCOMPARE(b.filter()->condition()->filter(), b.filter());
    QVERIFY(b.view->calls.contains(QStringLiteral("filterActivated")));
    // Factories are static, so the prototype is taken out again; otherwise a later test would find
    // Fixed as a known condition name.
    GridFilter::addFactory(QStringLiteral("Fixed"), nullptr);
}

void tst_GridFilter::valueBase64_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("base64");
    // Type id, null flag, data, big-endian: int 2 | 00 | 00000005; QString 10 | 00 | byte length 4 | "ab" in UTF-16.
    QTest::newRow("int 5") << QVariant(5) << QStringLiteral("AAAAAgAAAAAF");
    QTest::newRow("QString ab") << QVariant(QStringLiteral("ab")) << QStringLiteral("AAAACgAAAAAEAGEAYg==");
    QTest::newRow("invalid") << QVariant() << QStringLiteral("AAAAAAE=");
    // int 2 | 00 | fffffff9; double 6 | 00 | 3ff8000000000000; QString é€ 10 | 00 | 4 | 00e9 20ac;
    // the empty text 10 | 00 | 0, the null text 10 | 00 | ffffffff.
    QTest::newRow("int -7") << QVariant(-7) << QStringLiteral("AAAAAgD////5");
    QTest::newRow("double 1.5") << QVariant(1.5) << QStringLiteral("AAAABgA/+AAAAAAAAA==");
    QTest::newRow("QString beyond Latin-1") << QVariant(QStringLiteral("\u00e9\u20ac"))
                                            << QStringLiteral("AAAACgAAAAAEAOkgrA==");
    QTest::newRow("empty QString") << QVariant(QStringLiteral("")) << QStringLiteral("AAAACgAAAAAA");
    QTest::newRow("null QString") << QVariant(QString()) << QStringLiteral("AAAACgD/////");
}

// Writing and reading are checked apart: the saved document has to contain exactly the given text,
// and a second filter loads a document put together by hand. A mistake made the same way in both
// directions would get through a plain round trip.
void tst_GridFilter::valueBase64()
{
    QFETCH(QVariant, value);
    QFETCH(QString, base64);
    Grid g({{1, 2}});
    auto *root = new GridFilterGroupCondition;
    GridFilterValueCondition *v = root->addValue(0, Qt::DisplayRole, value, GridFilterCondition::Equal);
    Q_UNUSED(v);
    g.filter()->setCondition(root, false);
    const QByteArray bytes = saveXml(g.filter());
    QVERIFY2(bytes.contains(QStringLiteral("<Vorlin:Value>%1</Vorlin:Value>").arg(base64).toUtf8()), bytes);
    Grid h({{1, 2}});
    QVERIFY(loadXml(h.filter(),
            filterDocument(QStringLiteral(
                    "<Vorlin:GroupCondition><Vorlin:Item><Vorlin:ValueCondition column=\"0\" role=\"0\" operator=\"0\">"
                    "<Vorlin:Value>%1</Vorlin:Value></Vorlin:ValueCondition></Vorlin:Item></Vorlin:GroupCondition>")
                                   .arg(base64))));
    auto *loaded = static_cast<GridFilterValueCondition *>(h.filter()->condition()->getCondition(0));
    // Equal variants are not enough here, since an int and a double of the same size compare
    // equal, and so do a null and an empty text. That is why the type id and the null state are
    // compared separately below.
    QCOMPARE(loaded->values(), QList<QVariant> {value});
    QCOMPARE(loaded->values().first().typeId(), value.typeId());
    // An empty text and a null one are told apart.
    QCOMPARE(loaded->values().first().toString().isNull(), value.toString().isNull());
}

// One filter loads a series of unusual but acceptable documents. Each load replaces the state left
// by the one before it, so the checks after a load depend on that document and not on the order.
void tst_GridFilter::documentEdges()
{
    Grid g({{1, 2}});
    GridFilter *f = g.filter();
    // Inactive, no root: the element with its version only; loading it makes the filter inactive
    // and, as a document without a root, empty.
    QByteArray bytes = saveXml(f);
    QVERIFY(bytes.contains("version=\"1.0\">"));
    QVERIFY(!bytes.contains("active"));
    QVERIFY(bytes.contains("<Vorlin:FilterHistory/>"));
    // The filter is filled and activated first, so that the load of the empty document has
    // something to remove. Otherwise the checks that follow would hold without any load.
    f->setCondition(sampleTree(), false);
    f->setActive(true);
    QVERIFY(loadXml(f, bytes));
    QVERIFY(!f->isActive());
    QVERIFY(!f->condition());
    // Names in another letter case; operator, currentIndex and values as written.
    QVERIFY(loadXml(f,
            filterDocument(QStringLiteral("<VORLIN:groupcondition><vorlin:ITEM><Vorlin:ValueCondition column=\"2\" "
                                          "role=\"2\" operator=\"-1\"/>"
                                          "</vorlin:ITEM></VORLIN:groupcondition><vorlin:filterhistory/>"),
                    QStringLiteral("version=\"1.0\" active=\"TRUE\" xmlns:VORLIN=\"urn:y\" xmlns:vorlin=\"urn:z\""))));
    // The group has no operator attribute and becomes And. The operator -1 is kept as written, the
    // condition keeps its column although the grid has only two, and the empty history element
    // gives no entries and index -1.
    QCOMPARE(describe(f), QStringLiteral("G1{V(2,2,-1,[])} active history[]@-1"));
    // An operator attribute that is missing means And; text that is not a number means 0.
    QVERIFY(loadXml(f, filterDocument(QStringLiteral("<Vorlin:GroupCondition operator=\"x\"/>"))));
    // Text that is not a number reads as 0, which is Or, while the missing attribute in the next
    // document falls back to And. The two cases need separate handling in the loader.
    QCOMPARE(describe(f->condition()), QStringLiteral("G0{}"));
    QVERIFY(loadXml(f, filterDocument(QStringLiteral("<Vorlin:GroupCondition/>"))));
    QCOMPARE(describe(f->condition()), QStringLiteral("G1{}"));
    // A current index beyond the entries is clamped to the last one.
    QVERIFY(loadXml(f,
            filterDocument(QStringLiteral("<Vorlin:FilterHistory currentIndex=\"9\">"
                                          "<Vorlin:GroupCondition/><Vorlin:GroupCondition/>"
                                          "</Vorlin:FilterHistory>"))));
    QCOMPARE(f->history()->currentIndex(), 1);
    // Unknown elements are skipped.
    QVERIFY(loadXml(f, filterDocument(QStringLiteral("<Vorlin:Other><x/></Vorlin:Other>"))));
    // A history element for a filter without history is skipped.
    GridFilter *find = g.controller.findFilter();
    // The content would be refused as a history entry if it were read. Since this filter has no
    // history, the whole element is passed over and the load succeeds.
    QVERIFY(loadXml(find, filterDocument(QStringLiteral("<Vorlin:FilterHistory><bad/></Vorlin:FilterHistory>"))));
    // A value written by the library's own stream version loads as well.
    QByteArray raw;
    {
        QDataStream s(&raw, QIODevice::WriteOnly);
        QVariant(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC)).save(s);
    }
    QVERIFY(loadXml(f,
            filterDocument(QStringLiteral(
                    "<Vorlin:GroupCondition><Vorlin:Item><Vorlin:ValueCondition column=\"0\" role=\"0\" operator=\"0\">"
                    "<Vorlin:Value>%1</Vorlin:Value></Vorlin:ValueCondition></Vorlin:Item></Vorlin:GroupCondition>")
                                   .arg(QString::fromLatin1(raw.toBase64())))));
    auto *v = static_cast<GridFilterValueCondition *>(f->condition()->getCondition(0));
    QCOMPARE(v->values().first().toDateTime(), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC));
}

void tst_GridFilter::fixtureDocument()
{
    // The document the fuzz programs start from.
    const QString path = QStringLiteral(VORLIN_TEST_DATA "/gridfilter.xml");
    QVERIFY(QFileInfo::exists(path));
    Grid g({{5, QStringLiteral("ab")}, {6, QStringLiteral("xab")}, {4, QString()}});
    QVERIFY2(g.filter()->loadFromFile(path), qPrintable(g.filter()->errorString()));
    // The fixture has an Or root with a value condition and a nested AndNot group, is active, and
    // keeps two history entries of which the second is current. The roles differ on purpose: one
    // condition reads the edit role, shown as 2.
    QCOMPARE(describe(g.filter()),
            QStringLiteral("G0{V(0,0,4,[int:5 null:]),G2{V(1,2,6,[QString:ab]),V(1,0,-1,[])}} active "
                           "history[G1{};G0{V(0,0,0,[int:5])}]@1"));
    // Greater than 5 and than blank: only 6. The nested group is false for every row: its second
    // child has no values, so it is true, and AND NOT makes the group false.
    QCOMPARE(g.shown(), (QList<QVariant> {6}));
}

// Every document here has to be refused as a whole. The rows cover broken XML, a wrong root or
// version, unknown or misplaced elements, values that do not decode, and attributes out of range.
void tst_GridFilter::hostileDocuments_data()
{
    QTest::addColumn<QByteArray>("document");
    // These two templates nest: a value element goes into value, and the result into item, which
    // wraps it in a group. The rows can then concentrate on the one part that is wrong, inside an
    // otherwise proper document.
    const QString item = QStringLiteral("<Vorlin:GroupCondition><Vorlin:Item>%1</Vorlin:Item></Vorlin:GroupCondition>");
    const QString value = QStringLiteral("<Vorlin:ValueCondition column=\"0\" role=\"0\" operator=\"0\">%1"
                                         "</Vorlin:ValueCondition>");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not XML") << QByteArray("\x01\x02garbage");
    QTest::newRow("version 1.1") << filterDocument(QString(), QStringLiteral("version=\"1.1\""));
    QTest::newRow("no version") << filterDocument(QString(), QString());
    QTest::newRow("wrong root") << QByteArray("<?xml version=\"1.0\"?><Vorlin:Filters version=\"1.0\"/>");
    QTest::newRow("truncated") << filterDocument(item.arg(value.arg(QStringLiteral("<Vorlin:Value>AAAAAgAAAAAF"
                                                                                   "</Vorlin:Value>"))))
                                          .left(180);
    QTest::newRow("unknown condition name") << filterDocument(item.arg(QStringLiteral("<Vorlin:Nothing/>")));
    QTest::newRow("meta type name that is no condition")
            << filterDocument(item.arg(QStringLiteral("<Vorlin:QString/>")));
    // Names of conditions inside an item have to match in case, unlike the group, item and history
    // elements, whose case does not matter in documentEdges.
    QTest::newRow("built-in name in other case") << filterDocument(item.arg(QStringLiteral("<Vorlin:valuecondition "
                                                                                           "column=\"0\" role=\"0\" "
                                                                                           "operator=\"0\"/>")));
    QTest::newRow("empty item") << filterDocument(item.arg(QString()));
    // A group takes only items as children, so a value placed directly in it is an error, although
    // unknown elements directly below the root are skipped.
    QTest::newRow("not an item") << filterDocument(QStringLiteral("<Vorlin:GroupCondition><Vorlin:Value/>"
                                                                  "</Vorlin:GroupCondition>"));
    QTest::newRow("value without text") << filterDocument(item.arg(value.arg(QStringLiteral("<Vorlin:Value/>"))));
    QTest::newRow("value not Base64") << filterDocument(item.arg(value.arg(QStringLiteral("<Vorlin:Value>@@@@"
                                                                                          "</Vorlin:Value>"))));
    QTest::newRow("value truncated stream")
            << filterDocument(item.arg(value.arg(QStringLiteral("<Vorlin:Value>AAAAAgAAAA==</Vorlin:Value>"))));
    QTest::newRow("value with trailing bytes")
            << filterDocument(item.arg(value.arg(QStringLiteral("<Vorlin:Value>AAAAAgAAAAAFAA==</Vorlin:Value>"))));
    QTest::newRow("text of an odd byte length")
            << filterDocument(item.arg(value.arg(QStringLiteral("<Vorlin:Value>AAAACgAAAAADAOkg</Vorlin:Value>"))));
    QTest::newRow("double cut short")
            << filterDocument(item.arg(value.arg(QStringLiteral("<Vorlin:Value>AAAABgA/+AAAAAAA</Vorlin:Value>"))));
    QTest::newRow("value of a list type")
            << filterDocument(item.arg(value.arg(QStringLiteral("<Vorlin:Value>AAAACQAAAAAA</Vorlin:Value>"))));
    QTest::newRow("value of a user type")
            << filterDocument(item.arg(value.arg(QStringLiteral("<Vorlin:Value>AAEAAAAAAAAEZm9vAA==</Vorlin:Value>"))));
    QTest::newRow("string claiming 2 GB")
            << filterDocument(item.arg(value.arg(QStringLiteral("<Vorlin:Value>AAAACgB/////AGE=</Vorlin:Value>"))));
    QTest::newRow("huge Base64") << filterDocument(item.arg(value.arg(
            QStringLiteral("<Vorlin:Value>AAAACg%1</Vorlin:Value>").arg(QString(4 * 1024 * 1024, QLatin1Char('A'))))));
    QTest::newRow("missing column") << filterDocument(item.arg(QStringLiteral("<Vorlin:ValueCondition role=\"0\" "
                                                                              "operator=\"0\"/>")));
    const QString condition = QStringLiteral("<Vorlin:ValueCondition column=\"%1\" role=\"%2\" operator=\"%3\"/>");
    QTest::newRow("negative role") << filterDocument(item.arg(condition.arg(0).arg(-2).arg(0)));
    // 512 is the first role that is refused; attributesAtTheirLimitsLoad shows 511 loading. The
    // two tests have to be changed together if the limit moves.
    QTest::newRow("role past what a role holds") << filterDocument(item.arg(condition.arg(0).arg(512).arg(0)));
    QTest::newRow("bad history entry") << filterDocument(QStringLiteral("<Vorlin:FilterHistory><Vorlin:Other/>"
                                                                        "</Vorlin:FilterHistory>"));
    QString deep;
    // 5000 groups are opened and not closed, so the document is also cut short. The point of the
    // row is that the load comes back with an error instead of using up the stack on the way down.
    for (int i = 0; i < 5000; ++i)
        deep += QStringLiteral("<Vorlin:GroupCondition><Vorlin:Item>");
    QTest::newRow("deep nesting") << filterDocument(deep);
    // The first root is valid and the second is not. Nothing of the first may be taken over, so
    // the loader has to hold its results back until the whole document has been read.
    QTest::newRow("two roots, second bad") << filterDocument(
            QStringLiteral("<Vorlin:GroupCondition/>") + item.arg(QStringLiteral("<Vorlin:Nothing/>")));
}

void tst_GridFilter::hostileDocuments()
{
    QFETCH(QByteArray, document);
    Grid g({{1, 2}});
    GridFilter *f = g.filter();
    // The filter is given a tree, a history entry and the active flag beforehand, so that there is
    // state which a failed load could damage.
    f->setCondition(sampleTree(), true);
    f->setActive(true);
    const QString before = describe(f);
    const int passes = g.passes();
    QVERIFY(!loadXml(f, document));
    QVERIFY(!f->errorString().isEmpty());
    // A refused document must leave root, active flag, history and current index as they were, and
    // the next check adds that it must not refresh the records either.
    QCOMPARE(describe(f), before);
    QCOMPARE(g.passes(), passes);
}

void tst_GridFilter::attributesAtTheirLimitsLoad()
{
    // The last role the role type holds loads; so do operators outside the known ones,
    // which have rules of their own.
    Grid g({{1, 2}});
    // A column the grid has, the highest role that loads, and operators that have no meaning to
    // the evaluation. They have to come back unchanged instead of being corrected to a known
    // operator.
    QVERIFY2(loadXml(g.filter(), filterDocument(QStringLiteral(
                     "<Vorlin:GroupCondition operator=\"5\"><Vorlin:Item><Vorlin:ValueCondition column=\"1\" "
                     "role=\"511\" operator=\"9\"/></Vorlin:Item></Vorlin:GroupCondition>"))),
             qPrintable(g.filter()->errorString()));
    auto *group = dynamic_cast<GridFilterGroupCondition *>(g.filter()->condition());
    QVERIFY(group);
    QCOMPARE(int(group->groupOperator()), 5);
    auto *value = dynamic_cast<GridFilterValueCondition *>(group->getCondition(0));
    QVERIFY(value);
    QCOMPARE(value->modelColumn(), 1);
    QCOMPARE(int(value->modelRole()), 511);
    QCOMPARE(int(value->valueOperator()), 9);
}

void tst_GridFilter::saveFailureKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("filter.xml"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    Grid g({{1, 2}});
    // A root condition that refuses to write fails the save; the old file stays.
    auto *root = new GridFilterGroupCondition;
    g.filter()->setCondition(root, false);
    // Stands in for a root that cannot be written. It reports failure and writes nothing itself,
    // so the save has to take notice of the return value and not only of errors from the device.
    class Mute : public GridFilterGroupCondition
    {
    public:
        bool saveToXML(IXmlStreamWriter *) override { return false; }
    };
    g.filter()->setCondition(new Mute, false);
    QVERIFY(!g.filter()->saveToFile(path));
    // The file still holds its old content after the failed save. The target must not be emptied
    // before the new document is known to be complete.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old"));
    // A directory that does not exist makes the save fail, and a missing file makes the load fail.
    // Both are reported by the return value.
    QVERIFY(!g.filter()->saveToFile(dir.filePath(QStringLiteral("missing/filter.xml"))));
    QVERIFY(!g.filter()->loadFromFile(dir.filePath(QStringLiteral("missing.xml"))));
}

// Summary types are given by number: 1 Sum, 2 Min, 4 Max, 8 Count, 16 Avg. The expected variant
// fixes the type of the result as well as its value, and the last column is the number of cells
// taken in, which may be smaller than the number of cells.
void tst_GridFilter::summaries_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariantList>("cells");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<int>("count");
    const QVariantList mixed {3, QVariant(), 5, QStringLiteral("x")};
    QTest::newRow("Sum") << 1 << QVariantList {1, 2.5, 3} << QVariant(6.5) << 3;
    // Of 3, blank, 5 and x the two numbers are added to 8.0 and counted. The total is a double
    // even though the cells are ints.
    QTest::newRow("Sum skips empty and text") << 1 << mixed << QVariant(8.0) << 2;
    QTest::newRow("Sum of text only is 0")
            << 1 << QVariantList {QStringLiteral("a"), QStringLiteral("b")} << QVariant(0.0) << 0;
    // For Avg the stored value is the total, 8.0, not the average. The division by the count of 2
    // is left to GridSummary::average(), which the test then expects to give 4.0.
    QTest::newRow("Avg counts numbers only") << 16 << mixed << QVariant(8.0) << 2;
    // Count takes in blank cells, which the other types leave out, so three blanks count as 3. Its
    // value is a double like that of Sum.
    QTest::newRow("Count counts every readable cell")
            << 8 << QVariantList {QVariant(), QVariant(), QVariant()} << QVariant(3.0) << 3;
    QTest::newRow("Min skips empty") << 2 << QVariantList {3, QVariant(), 5} << QVariant(3) << 2;
    QTest::newRow("Max skips empty") << 4 << QVariantList {QVariant(), 3, 5, QVariant()} << QVariant(5) << 2;
    QTest::newRow("Min keeps the type") << 2 << QVariantList {2.5, 7} << QVariant(2.5) << 2;
    QTest::newRow("Min over texts ignores case")
            << 2 << QVariantList {QStringLiteral("b"), QStringLiteral("A")} << QVariant(QStringLiteral("A")) << 2;
    // Across types a text ranks above a number, so the text a is the maximum of 9 and a.
    QTest::newRow("Max numbers before texts")
            << 4 << QVariantList {9, QStringLiteral("a")} << QVariant(QStringLiteral("a")) << 2;
    // NaN is skipped and not counted. Taken in, it would turn the total into NaN, and as a first
    // value it could spoil the comparisons of Min and Max. Infinities are ordinary values and are
    // counted.
    QTest::newRow("Sum skips NaN") << 1 << QVariantList {1.0, kNaN, 2.0} << QVariant(3.0) << 2;
    QTest::newRow("Min skips NaN") << 2 << QVariantList {kNaN, 4.0, 2.0} << QVariant(2.0) << 2;
    QTest::newRow("Max of infinity") << 4 << QVariantList {1.0, kInf, -kInf} << QVariant(kInf) << 3;
    QTest::newRow("Min of minus infinity") << 2 << QVariantList {1.0, kInf, -kInf} << QVariant(-kInf) << 3;
    QTest::newRow("Sum to infinity") << 1 << QVariantList {1e308, 1e308} << QVariant(kInf) << 2;
    // Partial sums beyond the largest double, totals within it.
    QTest::newRow("Sum back from past the largest")
            << 1 << QVariantList {0x1p1023, 0x1p1023, -0x1p1023} << QVariant(0x1p1023) << 3;
    // The running total passes below the lowest double and comes back. The added 1.0 is far too
    // small to show beside it, so the rounded result is the lowest double again and all four cells
    // are counted.
    QTest::newRow("Sum back from past the lowest")
            << 1 << QVariantList {-DBL_MAX, -DBL_MAX, 1.0, DBL_MAX} << QVariant(-DBL_MAX) << 4;
    QTest::newRow("Sum of text numbers past the largest")
            << 1 << QVariantList {QStringLiteral("1e308"), 1e308, -1e308} << QVariant(1e308) << 3;
    // An infinite cell is not the same as a total that has run past the largest double: the later
    // finite cells may bring the latter back into range, but not the former.
    QTest::newRow("Sum with infinity stays infinite") << 1 << QVariantList {kInf, 1e308, -1e308} << QVariant(kInf) << 3;
    // Empty dates and times (database NULLs) are empty cells, not the earliest values.
    QTest::newRow("Min skips empty dates") << 2 << QVariantList {QDate(2024, 3, 1), QDate(), QDate(2023, 5, 2)}
                                           << QVariant(QDate(2023, 5, 2)) << 2;
    QTest::newRow("Min skips empty times")
            << 2 << QVariantList {QTime(), QTime(9, 30), QTime(10, 0)} << QVariant(QTime(9, 30)) << 2;
    QTest::newRow("Min skips empty date-times")
            << 2 << QVariantList {QDateTime(QDate(2020, 1, 1), QTime(6, 0), Qt::UTC), QDateTime()}
            << QVariant(QDateTime(QDate(2020, 1, 1), QTime(6, 0), Qt::UTC)) << 1;
    QTest::newRow("Max counts no empty date") << 4 << QVariantList {QDate(), QDate(1999, 12, 31)}
                                              << QVariant(QDate(1999, 12, 31)) << 1;
    QTest::newRow("Sum of no records") << 1 << QVariantList {} << QVariant(0.0) << 0;
    QTest::newRow("Min of no records") << 2 << QVariantList {} << QVariant() << 0;
    // 64-bit values beyond 2^53 do not survive a double: the exact value, in its type.
    const qint64 big = (qint64(1) << 53) + 1;
    // The two values are 9007199254740993 and 9007199254740992. As doubles both become the second
    // one, so a comparison by way of double could not tell which is larger.
    QTest::newRow("Max of 64-bit values") << 4 << QVariantList {big, big - 1} << QVariant(big) << 2;
    QTest::newRow("Min of 64-bit values") << 2 << QVariantList {big, big - 1, QVariant()} << QVariant(big - 1) << 2;
    QTest::newRow("Min keeps float") << 2 << QVariantList {2.5f, 0.25f} << QVariant(0.25f) << 2;
    QTest::newRow("Max keeps unsigned") << 4 << QVariantList {7u, 4000000000u} << QVariant(4000000000u) << 2;
    QTest::newRow("Max of ints and a text")
            << 4 << QVariantList {9, 3, QStringLiteral("a"), 4} << QVariant(QStringLiteral("a")) << 4;
    QTest::newRow("Sum of text numbers") << 1 << QVariantList {QStringLiteral("1.5"), 2} << QVariant(3.5) << 2;
    // Texts that read as numbers are added, others skipped, however often they repeat: 1.5 + 1.5 +
    // 2 + 1.50 + 1 is 7.5 from five cells. 1.5 and 1.50 are different texts for the same number.
    QTest::newRow("Sum of repeated texts, numbers and not")
            << 1
            << QVariantList {QStringLiteral("1.5"), QStringLiteral("1.5"), QStringLiteral("x"), QStringLiteral("x"),
                       QStringLiteral("2"), QStringLiteral("1.50"), 1}
            << QVariant(7.5) << 5;
    // 2 - 0 - 5 gives -3 from three cells. The negative zero counts as a number, while the text
    // and the blank between them do not.
    QTest::newRow("Sum of whole doubles among texts")
            << 1 << QVariantList {2.0, QStringLiteral("x"), -0.0, QVariant(), -5.0} << QVariant(-3.0) << 3;
}

void tst_GridFilter::summaries()
{
    QFETCH(int, type);
    QFETCH(QVariantList, cells);
    QFETCH(QVariant, expected);
    QFETCH(int, count);
    QList<QList<QVariant>> rows;
    // Column 0 is filled with a constant and column 1 carries the cells. That leaves a binding
    // without a setting, which is used below to read the default summary value.
    for (const QVariant &c : cells)
        rows.append({0, c});
    Grid g(rows);
    GridModelDataBinding *b = g.controller.getDataBinding(1);
    g.controller.summary()->setFooterSetting(b, Qt::DisplayRole, GridSummary::SummaryType(type));
    const GridSummary::SummaryValue &v = g.controller.summary()->getFooterSummaryValue(b);
    QCOMPARE(int(v.type), type);
    QCOMPARE(v.count, count);
    // The minimum of no records has no value at all, while their sum is 0.0. Validity is compared
    // first, and type and value only where there is something to compare.
    QCOMPARE(v.value.isValid(), expected.isValid());
    if (expected.isValid()) {
        // The type is compared before the value because variants of different numeric types can be
        // equal: an int 3 and a double 3.0 would pass the value check alone.
        QCOMPARE(v.value.typeId(), expected.typeId());
        QCOMPARE(v.value, expected);
    }
    // The two Avg cases hold a total of 8 over 2 numbers, so the one constant serves for them. A
    // new Avg row with another average would need a column of its own.
    if (type == GridSummary::Avg)
        QCOMPARE(GridSummary::average(v), QVariant(4.0));
    // Other columns and other bindings read the shared default.
    QCOMPARE(int(g.controller.summary()->getFooterSummaryValue(g.controller.getDataBinding(0)).type), 0);
    QCOMPARE(int(g.controller.summary()->getFooterSummaryValue(nullptr).type), 0);
    // The same through flat table models, whose cells the summary reads in one sweep.
    for (const bool ownIndex : {false, true}) {
        FlatGrid flat(ownIndex, rows, 2);
        GridModelDataBinding *column = flat.controller.getDataBinding(1);
        flat.controller.summary()->setFooterSetting(column, Qt::DisplayRole, GridSummary::SummaryType(type));
        const GridSummary::SummaryValue &w = flat.controller.summary()->getFooterSummaryValue(column);
        QCOMPARE(w.count, count);
        QCOMPARE(w.value.typeId(), expected.typeId());
        if (expected.isValid())
            QCOMPARE(w.value, expected);
    }
}

void tst_GridFilter::summaryTotals_data()
{
    // Totals and averages of numbers at the edges of a double and of 64-bit integers.
    QTest::addColumn<QVariantList>("cells");
    QTest::addColumn<double>("sum");
    QTest::addColumn<double>("average");
    const qint64 p53 = qint64(1) << 53;
    const qint64 top = std::numeric_limits<qint64>::max();
    const quint64 utop = std::numeric_limits<quint64>::max();
    // The total is infinite as a double while the average is finite. The average therefore cannot
    // be worked out from the rounded total; the summary has to keep more than that.
    QTest::newRow("two huge") << QVariantList {1e308, 1e308} << kInf << 1e308;
    QTest::newRow("the largest, thrice") << QVariantList {DBL_MAX, DBL_MAX, DBL_MAX} << kInf << DBL_MAX;
    QTest::newRow("below the lowest") << QVariantList {-1e308, -1e308, -1e308, -1e308} << -kInf << -1e308;
    // Four numbers count, the text and the blank do not. They add up to 2e308, which is past the
    // largest double, and a quarter of that is 5e307.
    QTest::newRow("past the largest among others")
            << QVariantList {1e308, 1e308, QStringLiteral("x"), QVariant(), 1e308, -1e308} << kInf << 5e307;
    QTest::newRow("back in range") << QVariantList {1e308, 1e308, -1e308} << 1e308 << 1e308 / 3;
    QTest::newRow("with infinity") << QVariantList {kInf, 1e308, 1e308} << kInf << kInf;
    // Adding both infinities gives NaN, for the total and for the average alike.
    QTest::newRow("opposite infinities") << QVariantList {kInf, -kInf} << kNaN << kNaN;
    QTest::newRow("plain") << QVariantList {1, 2} << 3.0 << 1.5;
    // Whole numbers add up to their true total, rounded once.
    QTest::newRow("64-bit past 2^53") << QVariantList {p53, qint64(1), qint64(1)} << 9007199254740994.0
                                      << 9007199254740994.0 / 3;
    // 2^53 + 1 is not a double, so converting each cell first would lose the 1 and give a total of
    // 0. The blank is not counted, which makes the average 1 / 2.
    QTest::newRow("64-bit beyond a double")
            << QVariantList {p53 + 1, -p53, QVariant()} << 1.0 << 0.5;
    // top + 1 no longer fits into 64 signed bits, although the final total is 1. The running total
    // has to be wider than its cells.
    QTest::newRow("64-bit extremes") << QVariantList {top, qint64(1), -top} << 1.0 << 1.0 / 3;
    // The largest unsigned value is 2^64 - 1 and twice the largest signed one is 2^64 - 2, so 1 is
    // left. Reading the first cell as signed would give a different total.
    QTest::newRow("unsigned 64-bit extreme")
            << QVariantList {utop, -top, -top} << 1.0 << 1.0 / 3;
    // Whole doubles are added exactly together with ints. Adding 1 twice to 2^53 in plain doubles
    // would leave it unchanged, as each step rounds back.
    QTest::newRow("whole doubles and ints past 2^53")
            << QVariantList {9007199254740992.0, 1, 1} << 9007199254740994.0 << 9007199254740994.0 / 3;
}

static bool sameNumber(double a, double b)
{
    // Two NaN count as the same, everything else has to be exactly equal. There is no tolerance,
    // because these tests are about the last bit of a total.
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

void tst_GridFilter::summaryTotals()
{
    QFETCH(QVariantList, cells);
    QFETCH(double, sum);
    QFETCH(double, average);
    // Column 0 groups the cells under "a", with one more record under "b", so the group's records
    // are a part of the model's.
    QList<QList<QVariant>> rows;
    for (const QVariant &c : cells)
        rows.append({QStringLiteral("a"), c});
    // The blank cell of group b adds nothing to the footer, so footer and group a have the same
    // total although they cover different records.
    rows.append({QStringLiteral("b"), QVariant()});
    auto check = [&](GridModelController &controller, const char *where) {
        GridSummary *s = controller.summary();
        GridModelDataBinding *b = controller.getDataBinding(1);
        // average() works on the value of either type, since Sum and Avg keep the same total and
        // count. Both types therefore have to give the same two numbers.
        for (const GridSummary::SummaryType type : {GridSummary::Sum, GridSummary::Avg}) {
            s->setFooterSetting(b, Qt::DisplayRole, type);
            const GridSummary::SummaryValue &v = s->getFooterSummaryValue(b);
            QVERIFY2(sameNumber(v.value.toDouble(), sum),
                    qPrintable(QStringLiteral("%1: sum %2").arg(where).arg(v.value.toDouble(), 0, 'g', 17)));
            QVERIFY2(sameNumber(GridSummary::average(v).toDouble(), average),
                    qPrintable(QStringLiteral("%1: average %2").arg(where).arg(GridSummary::average(v).toDouble(), 0, 'g', 17)));
        }
    };
    {
        Grid g(rows);
        check(g.controller, "footer");
        GridSummary *s = g.controller.summary();
        GridModelDataBinding *b = g.controller.getDataBinding(1);
        // The footer setting is removed before grouping, so what is read afterwards comes from the
        // default group setting alone.
        s->setFooterSetting(b, Qt::DisplayRole, GridSummary::None);
        s->setDefaultGroupSetting(b, Qt::DisplayRole, GridSummary::Avg);
        // Ascending order puts group a in front of b, which is why groups.first() is the group
        // that holds the cells under test.
        g.controller.setGroupOrder(g.controller.getDataBinding(0), 0, SortAscending);
        const QList<GridModelGroup> groups = g.controller.groups();
        QCOMPARE(groups.size(), 2);
        const GridSummary::SummaryValue &v = s->getGroupSummaryValue(&groups.first(), b);
        QVERIFY2(sameNumber(v.value.toDouble(), sum), qPrintable(QString::number(v.value.toDouble(), 'g', 17)));
        QVERIFY(sameNumber(GridSummary::average(v).toDouble(), average));
    }
    for (const bool ownIndex : {false, true}) {
        FlatGrid flat(ownIndex, rows, 2);
        check(flat.controller, ownIndex ? "own index" : "table");
    }
    {
        // A tree's records are read cell by cell.
        Grid tree(rows);
        auto *view = new CaptionView;
        // Has to be set before the controller receives the model. This local controller is a
        // second one on the same model and is destroyed before the Grid, since it is declared
        // after it.
        view->tree = true;
        GridModelController controller(view);
        // The child makes the model a real tree, and its blank number leaves the totals as they
        // were, so the expected values of the flat runs apply here too.
        tree.model.appendRow({QStringLiteral("c"), QVariant()}, tree.model.index(0, 0));
        controller.setModel(&tree.model);
        check(controller, "tree");
    }
}

void tst_GridFilter::summaryTiesFollowRecordOrder_data()
{
    // Column 0 sorts the records; column 1 is summarised. Of values that compare equal, Min keeps
    // the earlier record's and Max the later record's, in the records' order, not the model's.
    QTest::addColumn<QVariantList>("keys");
    QTest::addColumn<QVariantList>("cells");
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<int>("count");
    // Keys 2 and 1 reverse the two model rows: the second row is the first record. In the next
    // four rows the expected value is thus the opposite of what model order would give.
    const QVariantList twoOne {2, 1};
    const QVariantList numbers {3, 3.0};
    const QVariantList texts {QStringLiteral("A"), QStringLiteral("a")};
    QTest::newRow("Max of equal numbers takes the later type") << twoOne << numbers << 4 << QVariant(3) << 2;
    QTest::newRow("Min of equal numbers keeps the earlier type") << twoOne << numbers << 2 << QVariant(3.0) << 2;
    QTest::newRow("Max of texts equal but for case") << twoOne << texts << 4 << QVariant(QStringLiteral("A")) << 2;
    QTest::newRow("Min of texts equal but for case") << twoOne << texts << 2 << QVariant(QStringLiteral("a")) << 2;
    // The keys put the records in the order qint64, unsigned, float. All three hold 2, and Min
    // keeps the first record's, so the result is a qint64.
    QTest::newRow("Min of equal numbers of three types")
            << QVariantList {3, 1, 2} << QVariantList {2.0f, qint64(2), 2u} << 2 << QVariant(qint64(2)) << 3;
    // Among texts and empty cells the tie is neither the model's first nor its last equal value.
    const QString na = QStringLiteral("n/a");
    // Sorted by key the records are 7, n/a, the int 3, the double 3.0 and the qint64 3. The int
    // comes first of the equal ones. The text takes part in the count of 5 but ranks above the
    // numbers.
    QTest::newRow("Min among texts: the earliest record of three equal numbers")
            << QVariantList {4, 2, 3, 5, 1} << QVariantList {3.0, na, 3, qint64(3), 7} << 2 << QVariant(3) << 5;
    // The record order is n/a, 4, blank, N/a, N/A. The three texts tie when case is ignored, so
    // the last one wins; the blank is not counted.
    QTest::newRow("Max among numbers: the latest record of three texts equal but for case")
            << QVariantList {1, 2, 5, 3, 4} << QVariantList {na, 4, QStringLiteral("N/A"), QVariant(), QStringLiteral("N/a")}
            << 4 << QVariant(QStringLiteral("N/A")) << 4;
    // Points have no order of their own and all compare equal: the records' order alone decides.
    QTest::newRow("Max of points among numbers: the latest record")
            << QVariantList {1, 4, 2, 3} << QVariantList {QPoint(1, 2), QPoint(2, 1), QPoint(3, 3), 5} << 4
            << QVariant(QPoint(2, 1)) << 4;
    // The two zeros compare equal, and the records begin with -0.0, so Min has to keep its sign.
    // The text comes last and only adds to the count.
    QTest::newRow("Min among texts: zeros of both signs") << QVariantList {2, 1, 3} << QVariantList {0.0, -0.0, na} << 2
                                                          << QVariant(-0.0) << 3;
}

void tst_GridFilter::summaryTiesFollowRecordOrder()
{
    QFETCH(QVariantList, keys);
    QFETCH(QVariantList, cells);
    QFETCH(int, type);
    QFETCH(QVariant, expected);
    QFETCH(int, count);
    QList<QList<QVariant>> rows;
    for (int i = 0; i < keys.size(); ++i)
        rows.append({keys.at(i), cells.at(i)});
    for (const bool ownIndex : {false, true}) {
        FlatGrid flat(ownIndex, rows, 2);
        GridModelController &c = flat.controller;
        c.beginUpdate();
        c.setSortOrder(c.getDataBinding(0), 0, SortAscending);
        c.endUpdate();
        // Key 1 in the first record confirms that the sort has taken effect. Without that, the tie
        // rules would be tested on model order.
        QCOMPARE(c.recordModelIndex(0, 0).data(), QVariant(1));
        GridModelDataBinding *column = c.getDataBinding(1);
        c.summary()->setFooterSetting(column, Qt::DisplayRole, GridSummary::SummaryType(type));
        const GridSummary::SummaryValue &v = c.summary()->getFooterSummaryValue(column);
        QCOMPARE(v.count, count);
        QCOMPARE(v.value.typeId(), expected.typeId());
        QCOMPARE(v.value, expected);
        // 0.0 and -0.0 are equal to the comparison above, so the sign is compared by itself to see
        // which of the two records was kept.
        if (expected.typeId() == QMetaType::Double)
            QCOMPARE(std::signbit(v.value.toDouble()), std::signbit(expected.toDouble()));
    }
}

void tst_GridFilter::summaryFollowsCellsThatChangeType()
{
    // A column of doubles whose cells the model changes to other types, and back, one at a time:
    // each Max must see the cells as they are now.
    for (const bool ownIndex : {false, true}) {
        FlatGrid flat(ownIndex, {{0, 1.5}, {1, 2.5}, {2, 4.0}}, 2);
        auto *model = static_cast<PlainTable *>(flat.model.get());
        GridModelController &c = flat.controller;
        GridModelDataBinding *column = c.getDataBinding(1);
        GridSummary *s = c.summary();
        s->setFooterSetting(column, Qt::DisplayRole, GridSummary::Max);
        // Writes one cell, tells of exactly that cell, and returns the footer value recalculated
        // from it. The value is returned as a copy, so it stays as it was when the next change
        // comes.
        const auto change = [&](int row, const QVariant &value) {
            model->rows[row][1] = value;
            Q_EMIT model->dataChanged(model->index(row, 1), model->index(row, 1));
            return s->getFooterSummaryValue(column).value;
        };
        QCOMPARE(s->getFooterSummaryValue(column).value, QVariant(4.0));
        // The cells are now 7, 2.5 and 4.0. The int wins and must keep its type, though the column
        // held nothing but doubles until then.
        const QVariant seven = change(0, 7);
        QCOMPARE(seven.typeId(), QMetaType::Int);
        QCOMPARE(seven, QVariant(7));
        // Back to 0.5, 2.5 and 4.0. The former maximum is gone, so it is not enough to compare the
        // new cell with the old result.
        const QVariant four = change(0, 0.5);
        QCOMPARE(four.typeId(), QMetaType::Double);
        QCOMPARE(four, QVariant(4.0));
        // 0.5, 9 and 4.0: the largest is now a 64-bit integer in another row, and again the result
        // carries the type of its cell.
        const QVariant nine = change(1, qint64(9));
        QCOMPARE(nine.typeId(), QMetaType::LongLong);
        QCOMPARE(nine, QVariant(qint64(9)));
        // Min now reads the same kept cells: 0.5, 9 and 4.0.
        s->setFooterSetting(column, Qt::DisplayRole, GridSummary::Min);
        QCOMPARE(s->getFooterSummaryValue(column).value, QVariant(0.5));
        // The whole column turns to texts in one change.
        const QStringList texts {QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("a")};
        for (int row = 0; row < 3; ++row)
            model->rows[row][1] = texts.at(row);
        Q_EMIT model->dataChanged(model->index(0, 1), model->index(2, 1));
        // A and a tie when case is ignored and A stands in the earlier record, so Min gives A. b
        // is greater than both, which the Max below shows.
        QCOMPARE(s->getFooterSummaryValue(column).value, QVariant(QStringLiteral("A")));
        QCOMPARE(s->getFooterSummaryValue(column).count, 3);
        s->setFooterSetting(column, Qt::DisplayRole, GridSummary::Max);
        QCOMPARE(s->getFooterSummaryValue(column).value, QVariant(QStringLiteral("b")));
    }
}

// Shows how the settings for a group are put together: the defaults, replaced for a summarised
// column where the grouping column has a setting of its own, and hidden where that setting is
// None.
void tst_GridFilter::groupSummaries()
{
    // Column 0 groups a, a, b; column 1 groups x, y, y; column 2 holds numbers.
    Grid g({{QStringLiteral("a"), QStringLiteral("x"), 1}, {QStringLiteral("a"), QStringLiteral("y"), 2},
                   {QStringLiteral("b"), QStringLiteral("y"), 4}},
            3);
    GridSummary *s = g.controller.summary();
    GridModelDataBinding *a = g.controller.getDataBinding(0);
    GridModelDataBinding *b = g.controller.getDataBinding(1);
    GridModelDataBinding *n = g.controller.getDataBinding(2);
    s->setDefaultGroupSetting(n, Qt::DisplayRole, GridSummary::Sum);
    // A None under a grouping column is a real setting. It hides the default Sum of n for the
    // groups of a, while the groups of b still show it.
    s->setGroupSetting(a, n, Qt::DisplayRole, GridSummary::None);
    // A null grouping column stands for the default. This Count applies to the groups of a, while
    // the groups of b use the Max of the next line instead.
    s->setGroupSetting(nullptr, a, Qt::DisplayRole, GridSummary::Count);
    s->setGroupSetting(b, a, Qt::DisplayRole, GridSummary::Max);
    g.controller.setGroupOrder(a, 0, SortAscending);
    g.controller.setGroupOrder(b, 1, SortAscending);
    QList<const GridSummary::GroupSetting *> settings;
    s->getGroupSummarySettings(a, settings);
    // The default Sum of n is hidden by None, so what remains for the groups of a is the default
    // Count of a. For b the list has two: its own Max and the default Sum.
    QCOMPARE(settings.size(), 1);
    QCOMPARE(settings.first()->dataBinding.data(), a);
    QCOMPARE(int(settings.first()->type), int(GridSummary::Count));
    settings.clear();
    s->getGroupSummarySettings(b, settings);
    QCOMPARE(settings.size(), 2);
    QCOMPARE(int(settings.at(0)->type), int(GridSummary::Max));
    QCOMPARE(int(settings.at(1)->type), int(GridSummary::Sum));

    QStringList seen;
    for (const GridModelGroup &group : g.controller.groups()) {
        // A group without the setting returns the default summary value, whose invalid variant
        // turns into an empty text. That is the n= without a number in the expected lines.
        const QString sum = s->getGroupSummaryValue(&group, n).value.toString();
        const QString first = s->getGroupSummaryValue(&group, a).value.toString();
        seen << QStringLiteral("%1:%2 n=%3 a=%4").arg(group.depth).arg(group.value.toString(), sum, first);
    }
    // Groups of column 0 hide the default Sum; groups of column 1 show it and the Max of column 0.
    QCOMPARE(seen,
            (QStringList {QStringLiteral("0:a n= a=2"), QStringLiteral("1:x n=1 a=a"), QStringLiteral("1:y n=2 a=a"),
                    QStringLiteral("0:b n= a=1"), QStringLiteral("1:y n=4 a=b")}));
    // A binding that goes takes its settings along.
    s->clearForDataBinding(a);
    // The settings of a go in both roles: those stored under a as the grouping column, and those
    // that summarise a under b or by default. What stays is the default Sum of n.
    QCOMPARE(s->groupSettingsCount(a), 0);
    QCOMPARE(s->groupSettingsCount(b), 0);
    QCOMPARE(s->defaultGroupSettingsCount(), 1);
}

void tst_GridFilter::summariesFollowModelChanges_data()
{
    // Rows (group, number): a 1, b 2, a 4, b 8. Groups of column 0 sum column 1; the footer
    // shows the minimum of column 1. Each change must be seen by the next pass, whatever the
    // summary kept of the values before it.
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("expected");
    // The starting point: a is 1 + 4, b is 2 + 8 and the least number is 1. The other rows differ
    // from it only by what their change brings, for example 16 in place of 1, which makes a 20 and
    // the minimum 2.
    QTest::newRow("nothing") << 0 << QStringLiteral("a=5 b=10 min=1");
    QTest::newRow("a number changed") << 1 << QStringLiteral("a=20 b=10 min=2");
    QTest::newRow("a group value changed") << 2 << QStringLiteral("a=4 b=11 min=1");
    QTest::newRow("row inserted") << 3 << QStringLiteral("a=37 b=10 min=1");
    QTest::newRow("first row removed") << 4 << QStringLiteral("a=4 b=10 min=2");
    QTest::newRow("first row moved to the end") << 5 << QStringLiteral("a=5 b=10 min=1");
    QTest::newRow("rows reordered by a layout change") << 6 << QStringLiteral("a=5 b=10 min=1");
    // After the reset there is a third group c with the number 1. The test does not list it, but
    // the footer covers it, which is where min=1 comes from.
    QTest::newRow("model reset") << 7 << QStringLiteral("a=64 b=3 min=1");
    QTest::newRow("filter leaves out 4") << 8 << QStringLiteral("a=1 b=10 min=1");
    QTest::newRow("all cells changed at once") << 9 << QStringLiteral("a=10 b=20 min=2");
    // The first number becomes 100 without a signal, so a is 104 and the minimum moves to 2.
    // Values kept from before would still say 5 and 1.
    QTest::newRow("silent change, then refresh") << 10 << QStringLiteral("a=104 b=10 min=2");
    QTest::newRow("a later number changed to the least") << 11 << QStringLiteral("a=1 b=10 min=0");
    // The settings cleared and set again, as a layout load does, with the model changed between.
    QTest::newRow("cleared, a number changed, set again") << 12 << QStringLiteral("a=20 b=10 min=2");
    QTest::newRow("cleared, row inserted, set again") << 13 << QStringLiteral("a=37 b=10 min=1");
    QTest::newRow("cleared, model reset to the same size, set again") << 14 << QStringLiteral("a=64 b=3 min=3");
}

void tst_GridFilter::summariesFollowModelChanges()
{
    QFETCH(int, change);
    QFETCH(QString, expected);
    Grid g({{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("a"), 4}, {QStringLiteral("b"), 8}});
    GridSummary *s = g.controller.summary();
    GridModelDataBinding *group = g.controller.getDataBinding(0);
    GridModelDataBinding *number = g.controller.getDataBinding(1);
    s->setDefaultGroupSetting(number, Qt::DisplayRole, GridSummary::Sum);
    s->setFooterSetting(number, Qt::DisplayRole, GridSummary::Min);
    g.controller.setGroupOrder(group, 0, SortAscending);
    const QModelIndex root;
    if (change >= 12) {
        // Read once, so that the cells are kept before the settings go.
        QCOMPARE(s->getFooterSummaryValue(number).value.toInt(), 1);
        // Drops the settings while the values read before may still be kept. The model then
        // changes with no setting in place, and those values must not be taken for current ones
        // when the settings return.
        s->clear();
    }
    switch (change) {
    case 1:
    case 12:
        g.model.setData(g.model.index(0, 1), 16);
        break;
    case 2:
        g.model.setData(g.model.index(0, 0), QStringLiteral("b"));
        break;
    case 3:
    case 13:
        g.model.appendRow({QStringLiteral("a"), 32});
        break;
    case 4:
        g.model.removeRows(0, 1);
        break;
    case 5:
        // The destination 4 means behind the last of four rows, following Qt's rule for moves
        // within one parent. The moved row keeps its group, so the sums do not change, only the
        // order they are added in.
        QVERIFY(g.model.moveRows(root, 0, 1, root, 4));
        break;
    case 6:
        g.model.sortTopDescending();
        break;
    case 7:
        g.model.resetTo({{QStringLiteral("b"), 3}, {QStringLiteral("a"), 64}, {QStringLiteral("b"), QVariant()},
                                {QStringLiteral("c"), 1}},
                {QStringLiteral("h0"), QStringLiteral("h1")});
        break;
    case 14:
        g.model.resetTo({{QStringLiteral("b"), 3}, {QStringLiteral("a"), 64}, {QStringLiteral("b"), QVariant()},
                                {QStringLiteral("c"), 5}},
                {QStringLiteral("h0"), QStringLiteral("h1")});
        break;
    case 8: {
        auto *condition = new GridFilterGroupCondition;
        condition->addValue(1, Qt::DisplayRole, 4, GridFilterCondition::NotEqual);
        g.filter()->setCondition(condition, true);
        g.filter()->setActive(true);
        break;
    }
    case 9: {
        // The model writes every cell and tells of them in one signal.
        for (int r = 0; r < 4; ++r)
            g.model.node(g.model.index(r, 0))->values[1] = g.model.index(r, 1).data().toInt() * 2;
        // One signal covers the whole table, though only column 1 was written. Each number is
        // doubled, which gives a = 10, b = 20 and a minimum of 2.
        Q_EMIT g.model.dataChanged(g.model.index(0, 0), g.model.index(3, 1));
        break;
    }
    case 11:
        g.model.setData(g.model.index(2, 1), 0);
        break;
    case 10:
        // A model that writes without telling; the application asks for everything afresh.
        g.model.node(g.model.index(0, 0))->values[1] = 100;
        g.controller.refresh();
        break;
    default:
        break;
    }
    // A reset brings new bindings; the settings went with the old ones.
    if (change == 7 || change == 14) {
        // The old pointer belongs to a binding that the reset replaced, so it has to be fetched
        // again before any setting is made with it.
        number = g.controller.getDataBinding(1);
        s->setDefaultGroupSetting(number, Qt::DisplayRole, GridSummary::Sum);
        s->setFooterSetting(number, Qt::DisplayRole, GridSummary::Min);
    } else if (change >= 12) {
        // The model was not reset in these cases, so the binding is still the same one and just
        // the settings have to be made again.
        s->setDefaultGroupSetting(number, Qt::DisplayRole, GridSummary::Sum);
        s->setFooterSetting(number, Qt::DisplayRole, GridSummary::Min);
    }
    QStringList seen;
    for (const GridModelGroup &gr : g.controller.groups()) {
        // Leaves out group c of the reset cases, so that the expected texts have the same form for
        // every change. Ascending group order puts a before b.
        if (gr.value.toString() == QLatin1String("a") || gr.value.toString() == QLatin1String("b"))
            seen << QStringLiteral("%1=%2").arg(
                    gr.value.toString(), s->getGroupSummaryValue(&gr, number).value.toString());
    }
    seen << QStringLiteral("min=%1").arg(s->getFooterSummaryValue(number).value.toString());
    QCOMPARE(seen.join(QLatin1Char(' ')), expected);
}

// Follows the signals around a calculation: the announcement, which a listener can use to cancel,
// then the progress in percent, then the completion.
void tst_GridFilter::summaryProgressAndCancel()
{
    QList<QList<QVariant>> rows;
    for (int i = 0; i < 10; ++i)
        rows.append({i, i});
    Grid g(rows);
    GridSummary *s = g.controller.summary();
    QStringList events;
    bool cancel = false;
    // The signal passes its argument by reference, and writing true to it calls the calculation
    // off. The lambda reads the cancel variable at the time of the call, so the test can switch it
    // between steps.
    connect(&g.controller, &GridModelController::aboutToBeSummaryCalculated, this, [&](bool &c) {
        events << QStringLiteral("about");
        c = cancel;
    });
    connect(&g.controller, &GridModelController::summaryProgress, this, [&](int p) { events << QString::number(p); });
    connect(&g.controller, &GridModelController::summaryCompleted, this, [&] { events << QStringLiteral("done"); });
    // Without settings an apply pass emits nothing.
    g.controller.refresh();
    QVERIFY(events.isEmpty());
    // Two footers over 10 records: total 20, each record read adds 5 percent.
    s->setFooterSetting(g.controller.getDataBinding(0), Qt::DisplayRole, GridSummary::Sum);
    // Drops the events of the calculation with one footer, so that the list below covers the one
    // with two footers only.
    events.clear();
    s->setFooterSetting(g.controller.getDataBinding(1), Qt::DisplayRole, GridSummary::Max);
    QStringList expected {QStringLiteral("about")};
    for (int p = 5; p <= 100; p += 5)
        expected << QString::number(p);
    expected << QStringLiteral("done");
    QCOMPARE(events, expected);
    // Records that cannot be read (a lookup column without its lookup model) do not advance:
    // the progress stops at 50 and 100 follows the completion.
    GridModelDataBinding *lookup = g.controller.getDataBinding(1);
    // The binding is turned into a lookup without anything to look up in, so the ten records
    // cannot be read for the second footer. Ten of the twenty steps remain, which is the 50
    // percent.
    lookup->setRelationMode(GridModelDataBinding::ModelRelation);
    lookup->setRoleMapping(Qt::DisplayRole, 0, Qt::DisplayRole);
    events.clear();
    g.controller.refresh();
    expected = QStringList {QStringLiteral("about")};
    for (int p = 5; p <= 50; p += 5)
        expected << QString::number(p);
    expected << QStringLiteral("done") << QStringLiteral("100");
    QCOMPARE(events, expected);
    // The binding is made readable again, since the rest of the test needs values from this
    // column.
    lookup->setRelationMode(GridModelDataBinding::NoRelation);
    // Cancelled: defaults stay, no completion, until the next change.
    cancel = true;
    events.clear();
    s->setFooterSetting(g.controller.getDataBinding(1), Qt::DisplayRole, GridSummary::Min);
    QCOMPARE(events, QStringList {QStringLiteral("about")});
    // The column had a Max before, yet the type is 0 now. A cancelled calculation leaves default
    // values behind, not the earlier ones.
    QCOMPARE(int(s->getFooterSummaryValue(g.controller.getDataBinding(1)).type), 0);
    events.clear();
    // An update without a change must not start the cancelled calculation again, or a listener
    // that keeps cancelling would be asked on every update.
    g.controller.beginUpdate();
    g.controller.endUpdate();
    QVERIFY(events.isEmpty());
    cancel = false;
    // A real change in the column makes the calculation run again. The 0 in the first row is
    // replaced by 100, so the least of the numbers is 1.
    g.model.setData(g.model.index(0, 1), 100);
    QCOMPARE(s->getFooterSummaryValue(g.controller.getDataBinding(1)).value, QVariant(1));
}

void tst_GridFilter::emptyCellsAdvanceSummaryProgress()
{
    // Empty cells are read (they are not taken in): each of the four records adds 25 percent,
    // so 100 comes before the completion.
    Grid g({{0, 1}, {0, QVariant()}, {0, QVariant()}, {0, 2}});
    QStringList events;
    connect(&g.controller, &GridModelController::summaryProgress, this, [&](int p) { events << QString::number(p); });
    connect(&g.controller, &GridModelController::summaryCompleted, this, [&] { events << QStringLiteral("done"); });
    GridModelDataBinding *b = g.controller.getDataBinding(1);
    g.controller.summary()->setFooterSetting(b, Qt::DisplayRole, GridSummary::Max);
    // The 100 stands before done and is not repeated after it, in contrast to the unreadable
    // lookup cells in summaryProgressAndCancel.
    QCOMPARE(events, (QStringList {"25", "50", "75", "100", "done"}));
    QCOMPARE(g.controller.summary()->getFooterSummaryValue(b).value, QVariant(2));
    QCOMPARE(g.controller.summary()->getFooterSummaryValue(b).count, 2);
}

void tst_GridFilter::footerFollowsRecordOrder_data()
{
    // Model rows (key, a, b, c, d); sorted by the key the records are rows 1, 2, 0 (ascending) or
    // 0, 2, 1 (descending). Sums of doubles round by the order they are added in, and -0 and +0
    // are told apart by which comes first: the footer takes the records' order.
    QTest::addColumn<bool>("descending");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("negative");
    // In record order 0.2 + 0.3 + 0.1 gives exactly 0.6. In model order 0.1 + 0.2 + 0.3 gives
    // 0.6000000000000001, so the wrong order shows up in an exact comparison.
    QTest::newRow("Sum of doubles") << false << 1 << int(GridSummary::Sum) << 0.6 << false;
    // The records hold -0.0, 3.0 and 0.0 in this order. Min keeps the first of the equal zeros,
    // hence the negative sign.
    QTest::newRow("Min keeps the first zero") << false << 2 << int(GridSummary::Min) << 0.0 << true;
    QTest::newRow("Max of doubles") << false << 2 << int(GridSummary::Max) << 3.0 << false;
    // Descending, the records hold -0.0, -0.0 and 0.0. Max takes the last of the equal values,
    // which is the positive zero.
    QTest::newRow("Max takes the last zero") << true << 4 << int(GridSummary::Max) << 0.0 << false;
    QTest::newRow("Sum of ints") << false << 3 << int(GridSummary::Sum) << 10.0 << false;
    QTest::newRow("Min of ints") << true << 3 << int(GridSummary::Min) << -2.0 << true;
    QTest::newRow("Max of ints") << false << 3 << int(GridSummary::Max) << 7.0 << false;
    // As in summaries_data, Avg is expected to hold the total, 5 + 7 - 2 = 10, and not the
    // average.
    QTest::newRow("Avg of ints") << true << 3 << int(GridSummary::Avg) << 10.0 << false;
}

void tst_GridFilter::footerFollowsRecordOrder()
{
    QFETCH(bool, descending);
    QFETCH(int, column);
    QFETCH(int, type);
    QFETCH(double, expected);
    QFETCH(bool, negative);
    const QList<QList<QVariant>> rows {
            {2, 0.1, 0.0, 5, -0.0},
            {0, 0.2, -0.0, 7, 0.0},
            {1, 0.3, 3.0, -2, -0.0},
    };
    for (const bool ownIndex : {false, true}) {
        FlatGrid flat(ownIndex, rows, 5);
        flat.controller.beginUpdate();
        flat.controller.setSortOrder(flat.controller.getDataBinding(0), 0, descending ? SortDescending : SortAscending);
        flat.controller.endUpdate();
        // Ascending order starts with model row 1, which has key 0, and descending with row 0,
        // which has key 2. This makes sure that the records really are out of model order.
        QCOMPARE(flat.controller.recordModelIndex(0, 0).row(), descending ? 0 : 1);
        GridModelDataBinding *b = flat.controller.getDataBinding(column);
        GridSummary *s = flat.controller.summary();
        s->setFooterSetting(b, Qt::DisplayRole, GridSummary::SummaryType(type));
        // Once read from the model, once from the values kept since.
        for (int pass = 0; pass < 2; ++pass) {
            const GridSummary::SummaryValue &v = s->getFooterSummaryValue(b);
            QCOMPARE(v.count, 3);
            const double result = v.value.toDouble();
            // The comparison is exact, and the message prints 17 digits so that a difference in
            // the last bit can be seen.
            QVERIFY2(result == expected, qPrintable(QString::number(result, 'g', 17)));
            QCOMPARE(std::signbit(result), negative);
            // Min and Max of ints keep the int type. Sum and Avg are left out because their totals
            // are doubles.
            if (column == 3 && type != GridSummary::Sum && type != GridSummary::Avg)
                QCOMPARE(v.value.typeId(), int(QMetaType::Int));
            // Marks the summary as changed although no cell has, so that calculate() works the
            // footer out again. The second round then has to give the same result and the same
            // sign from what was kept.
            s->markChanged();
            s->calculate();
        }
    }
}

void tst_GridFilter::summarySettings()
{
    Grid g({{1, 2}});
    GridSummary *s = g.controller.summary();
    GridModelDataBinding *b = g.controller.getDataBinding(1);
    // Inside an update the calculation waits, so isChanged() can be looked at after single calls.
    // endUpdate() calculates and clears the mark, as the check after it shows.
    g.controller.beginUpdate();
    // Removing a setting that does not exist changes nothing and must not mark the summary, or the
    // footer would be calculated for no reason.
    s->setFooterSetting(b, Qt::DisplayRole, GridSummary::None);
    QVERIFY(!s->isChanged());
    s->setGroupSetting(nullptr, b, Qt::DisplayRole, GridSummary::None);
    QVERIFY(!s->isChanged());
    s->setFooterSetting(b, Qt::DisplayRole, GridSummary::Sum);
    QVERIFY(s->isChanged());
    QCOMPARE(s->footerSettingsCount(), 1);
    QVERIFY(s->footerSettingsExists(b));
    // One footer setting exists at index 0, so index 1 gives null, and so does asking for a group
    // setting under a column that has none.
    QVERIFY(!s->footerSetting(1));
    QVERIFY(!s->groupSetting(b, 0));
    g.controller.endUpdate();
    QVERIFY(!s->isChanged());
    // A change in another column does not mark the summaries.
    s->markChanged(0);
    QVERIFY(!s->isChanged());
    // Column 1 carries the footer Sum, so a change there does matter, unlike the one in column 0
    // just before.
    s->markChanged(1);
    QVERIFY(s->isChanged());
    // A None setting under a grouping column stays stored; a default None removes.
    s->setGroupSetting(g.controller.getDataBinding(0), b, Qt::DisplayRole, GridSummary::None);
    QCOMPARE(s->groupSettingsCount(g.controller.getDataBinding(0)), 1);
    QVERIFY(s->groupSettingsExists(b));
    s->setDefaultGroupSetting(b, Qt::DisplayRole, GridSummary::Avg);
    QCOMPARE(s->defaultGroupSettingsCount(), 1);
    s->setDefaultGroupSetting(b, Qt::DisplayRole, GridSummary::None);
    QCOMPARE(s->defaultGroupSettingsCount(), 0);
}

// The three naming attributes may appear together. The rows show that columnName goes before
// column, that groupColumn goes before column, and that an empty name is treated as not given.
void tst_GridFilter::summarySettingNamesItsColumn_data()
{
    QTest::addColumn<QByteArray>("names");
    QTest::addColumn<int>("column"); // -1: no setting is made
    QTest::newRow("by name") << QByteArray("columnName=\"B\"") << 1;
    QTest::newRow("by number") << QByteArray("column=\"2\"") << 2;
    QTest::newRow("by group column") << QByteArray("groupColumn=\"1\"") << 1;
    QTest::newRow("group column before column") << QByteArray("column=\"2\" groupColumn=\"1\"") << 1;
    QTest::newRow("name before number") << QByteArray("column=\"2\" columnName=\"A\"") << 0;
    QTest::newRow("empty name counts as none") << QByteArray("columnName=\"\" column=\"2\"") << 2;
    // Text that is not a number reads as 0 and so names the first column. A number of -1 or an
    // unknown name gives no column, and the setting is dropped.
    QTest::newRow("not a number: the first") << QByteArray("column=\"x\"") << 0;
    QTest::newRow("minus one: none") << QByteArray("column=\"-1\"") << -1;
    QTest::newRow("unknown name: none") << QByteArray("columnName=\"Z\"") << -1;
    QTest::newRow("nothing named") << QByteArray() << -1;
}

// A footer setting and a group setting find their column by the first naming attribute there is.
void tst_GridFilter::summarySettingNamesItsColumn()
{
    QFETCH(QByteArray, names);
    QFETCH(int, column);
    Grid g({{1, 2, 3}}, 3);
    // Replaces the header names after the controller has taken the model and without a signal, so
    // the columnName attributes have to be matched with the names the model has at the time of the
    // load.
    g.model.headers = QStringList {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // The same attributes go into a footer setting and into a group setting, so one row tests both
    // readers. The group item itself is always found by the name A.
    const QByteArray bytes = "<Vorlin:Summary xmlns:Vorlin=\"urn:x\"><Vorlin:FooterSetting type=\"1\" " + names
            + "/><Vorlin:GroupSettingItem columnName=\"A\"><Vorlin:GroupSetting type=\"2\" " + names
            + "/></Vorlin:GroupSettingItem></Vorlin:Summary>";
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    XmlStreamReader reader(&buffer);
    // The loader expects the reader to stand on the summary element already, so the test moves it
    // there first.
    reader.readNextStartElement();
    GridSummary *s = g.controller.summary();
    QVERIFY(s->loadFromXML(&reader));
    GridModelDataBinding *a = g.controller.getDataBinding(0);
    // A setting whose column cannot be found is left out without making the load fail, which was
    // checked above.
    if (column < 0) {
        QCOMPARE(s->footerSettingsCount(), 0);
        QCOMPARE(s->groupSettingsCount(a), 0);
        return;
    }
    GridModelDataBinding *expected = g.controller.getDataBinding(column);
    QCOMPARE(s->footerSettingsCount(), 1);
    QCOMPARE(s->footerSetting(0)->dataBinding.data(), expected);
    QCOMPARE(int(s->footerSetting(0)->type), int(GridSummary::Sum));
    QCOMPARE(s->groupSettingsCount(a), 1);
    QCOMPARE(s->groupSetting(a, 0)->dataBinding.data(), expected);
    QCOMPARE(int(s->groupSetting(a, 0)->type), int(GridSummary::Min));
}

void tst_GridFilter::footerColumnsReadTogether_data()
{
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<bool>("sorted");
    QTest::newRow("every record in model order") << false << false;
    QTest::newRow("sorted records") << false << true;
    QTest::newRow("some records, sorted") << true << true;
    QTest::newRow("some records") << true << false;
}

// A wide footer answers as each of its settings does alone: numbers, texts, mixed types and wide
// integers, over records in and out of the model's order, and again after the model changes.
void tst_GridFilter::footerColumnsReadTogether()
{
    QFETCH(bool, filtered);
    QFETCH(bool, sorted);
    const auto makeRows = [](int n, int shift) {
        QList<QList<QVariant>> rows;
        for (int r = 0; r < n; ++r) {
            // 7 has no common divisor with 13 or 3, so k takes each value from 0 to n - 1 once.
            // With 13 rows it starts 0, 7, 1, 8, which keeps the model well out of sorted order.
            // The shift gives a different arrangement of the same values.
            const int k = (r * 7 + shift) % n;
            QVariant mixed;
            switch (r % 4) {
            case 0:
                mixed = k;
                break;
            case 1:
                mixed = k + 0.5;
                break;
            case 2:
                mixed = QString::number(k);
                break;
            default:
                mixed = QStringLiteral("x%1").arg(k);
                break;
            }
            // Six columns of different kinds: ints, doubles, texts with a blank in every fifth
            // row, mixed types, 64-bit integers too large for a double to hold exactly, and k % 3
            // for the filter. Their number has to match the list of types below.
            rows.append({k, k * 0.25 - 1.0, r % 5 == 0 ? QVariant() : QVariant(QString::number(k * 3)), mixed,
                    QVariant(qint64(1) << 60 | qint64(k)), k % 3});
        }
        return rows;
    };
    const GridSummary::SummaryType types[] = {
            GridSummary::Sum, GridSummary::Avg, GridSummary::Sum, GridSummary::Max, GridSummary::Sum, GridSummary::Min};
    // Derived from the list, so that each column gets one summary type. The order of the types is
    // tied to the columns: Max goes to the mixed column and Sum to the wide integers.
    const int columns = int(std::size(types));
    const auto arrange = [&](GridModelController &c) {
        // Column 1 grows with k and k does not repeat, so the descending order is unique and both
        // grids are bound to sort their records alike.
        if (sorted)
            c.setSortOrder(c.getDataBinding(1), 0, SortDescending);
        if (filtered) {
            auto *root = new GridFilterGroupCondition;
            // Turns away the rows where k % 3 is 1. With three rows that leaves two of them, with
            // thirteen rows nine.
            root->addValue(5, Qt::DisplayRole, 1, GridFilterCondition::NotEqual);
            c.filter()->setCondition(root, true);
            c.filter()->setActive(true);
        }
    };
    // Runs once with a handful of rows and once with more, so that the footer is checked both on a
    // short model and on one where each kind of mixed cell occurs several times.
    for (const int n : {13, 3}) {
        FlatGrid all(false, makeRows(n, 0), columns);
        arrange(all.controller);
        GridSummary *s = all.controller.summary();
        for (int c = 0; c < columns; ++c)
            s->setFooterSetting(all.controller.getDataBinding(c), Qt::DisplayRole, types[c]);
        for (const int shift : {0, 5}) {
            if (shift) {
                // The model changes under the kept values; the footer is worked out anew.
                static_cast<PlainTable *>(all.model.get())->resetTo(makeRows(n, shift));
                s->calculate();
            }
            for (int c = 0; c < columns; ++c) {
                // The reference is a fresh grid with the same rows and a single setting, so
                // nothing in it comes from reading several columns together or from an earlier
                // state of the model.
                FlatGrid alone(false, makeRows(n, shift), columns);
                arrange(alone.controller);
                GridModelDataBinding *b = alone.controller.getDataBinding(c);
                alone.controller.summary()->setFooterSetting(b, Qt::DisplayRole, types[c]);
                const GridSummary::SummaryValue expected = alone.controller.summary()->getFooterSummaryValue(b);
                const GridSummary::SummaryValue got = s->getFooterSummaryValue(all.controller.getDataBinding(c));
                const QByteArray where = QByteArray::number(n) + " rows, shift " + QByteArray::number(shift)
                        + ", column " + QByteArray::number(c);
                QVERIFY2(got.count == expected.count, where.constData());
                // The type is compared beside the value, since a Max or Min that returned an equal
                // number in another type would otherwise go unnoticed.
                QVERIFY2(got.value == expected.value && got.value.typeId() == expected.value.typeId(),
                        (where + ": " + got.value.toString().toUtf8() + " against "
                                + expected.value.toString().toUtf8())
                                .constData());
            }
        }
    }
}

// Saves settings from one grid and loads them into another whose columns stand in another order,
// to show that settings follow the column names and not the positions.
void tst_GridFilter::summaryLayoutRoundTrip()
{
    Grid g({{1, 2, 3}}, 3);
    g.model.headers = QStringList {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    GridSummary *s = g.controller.summary();
    GridModelDataBinding *a = g.controller.getDataBinding(0);
    GridModelDataBinding *b = g.controller.getDataBinding(1);
    GridModelDataBinding *c = g.controller.getDataBinding(2);
    s->setFooterSetting(a, Qt::DisplayRole, GridSummary::Sum);
    s->setFooterSetting(c, Qt::DisplayRole, GridSummary::Max);
    s->setDefaultGroupSetting(b, Qt::DisplayRole, GridSummary::Count);
    s->setGroupSetting(a, c, Qt::DisplayRole, GridSummary::Avg);
    s->setGroupSetting(a, b, Qt::DisplayRole, GridSummary::None);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        XmlStreamWriter writer(&buffer);
        writer.writeStartDocument();
        // The summary writes its elements with the Vorlin prefix but is only a part of a document,
        // so the caller has to declare the namespace before.
        writer.writeNamespace(QStringLiteral("urn:x"), QStringLiteral("Vorlin"));
        QVERIFY(s->saveToXML(&writer));
        writer.writeEndDocument();
    }
    QVERIFY(bytes.contains("<Vorlin:FooterSetting type=\"1\" columnName=\"A\"/>"));
    QVERIFY(bytes.contains("<Vorlin:GroupSettingItem columnName=\"A\">"));
    // None under a grouping column is written out with type 0, because it hides a default there. A
    // default None has nothing to hide and is not stored in the first place.
    QVERIFY(bytes.contains("<Vorlin:GroupSetting type=\"0\" columnName=\"B\"/>"));
    // The item without a columnName holds the default settings, the ones that apply under any
    // grouping column.
    QVERIFY(bytes.contains("<Vorlin:GroupSettingItem><Vorlin:GroupSetting type=\"8\" columnName=\"B\"/>"));

    // Read into a grid whose columns come in another order and one extra item of a missing column.
    bytes.replace("</Vorlin:Summary>",
            "<Vorlin:FooterSetting columnName=\"B\"/><Vorlin:FooterSetting type=\"0\" "
            "columnName=\"B\"/><Vorlin:GroupSettingItem columnName=\"Z\"><Vorlin:"
            "GroupSetting type=\"2\" column=\"1\"/></Vorlin:GroupSettingItem><Vorlin:"
            "Unknown/></Vorlin:Summary>");
    Grid h({{3, 2, 1}}, 3);
    h.model.headers = QStringList {QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")};
    GridSummary *t = h.controller.summary();
    // A setting made before the load. It must be gone afterwards, as the count of two footers
    // further down shows: loading replaces the settings and does not add to them.
    t->setFooterSetting(h.controller.getDataBinding(1), Qt::DisplayRole, GridSummary::Min);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    XmlStreamReader reader(&buffer);
    reader.readNextStartElement();
    QVERIFY(t->loadFromXML(&reader));
    GridModelDataBinding *ha = h.controller.getDataBinding(2);
    GridModelDataBinding *hb = h.controller.getDataBinding(1);
    GridModelDataBinding *hc = h.controller.getDataBinding(0);
    // The saved ones for A and C are left. The two added footer elements for B, one without a type
    // and one with type 0, make no setting.
    QCOMPARE(t->footerSettingsCount(), 2);
    QCOMPARE(t->footerSetting(0)->dataBinding.data(), ha);
    QCOMPARE(int(t->footerSetting(0)->type), int(GridSummary::Sum));
    QCOMPARE(t->footerSetting(1)->dataBinding.data(), hc);
    // The Avg of C remains under A. The None of B was written to the document but is not among the
    // settings after the load.
    QCOMPARE(t->groupSettingsCount(ha), 1);
    QCOMPARE(t->groupSetting(ha, 0)->dataBinding.data(), hc);
    QCOMPARE(int(t->groupSetting(ha, 0)->type), int(GridSummary::Avg));
    // The default item, then the settings of the unknown grouping column as defaults.
    QCOMPARE(t->defaultGroupSettingsCount(), 1);
    // Two items end up as defaults for B: first the saved Count, then the Min from the item whose
    // grouping column Z does not exist. The later one replaces the earlier, so one setting with
    // Min is left.
    QCOMPARE(t->defaultGroupSetting(0)->dataBinding.data(), hb);
    QCOMPARE(int(t->defaultGroupSetting(0)->type), int(GridSummary::Min));
    QCOMPARE(t->footerSetting(0)->role, ha->summaryRole());
    // The footer values were calculated after the load.
    QCOMPARE(t->getFooterSummaryValue(ha).value, QVariant(1.0));
    // The wrong element is refused.
    XmlStreamReader wrong(&buffer);
    QVERIFY(!t->loadFromXML(&wrong));
}

void tst_GridFilter::layoutWritersReportFailure_data()
{
    QTest::addColumn<int>("part");
    QTest::newRow("summary part") << 0;
    QTest::newRow("groups part") << 1;
    QTest::newRow("filter element") << 2;
}

// Each part is written twice, to a device that refuses the data and to one that takes it. The
// second run shows that the part has something to write and that the first failure was due to the
// device.
void tst_GridFilter::layoutWritersReportFailure()
{
    QFETCH(int, part);
    Grid g({{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}});
    g.controller.summary()->setFooterSetting(g.controller.getDataBinding(1), Qt::DisplayRole, GridSummary::Sum);
    // Grouping and expanding give the groups part content to write, as the footer setting does for
    // the summary part.
    g.controller.setGroupOrder(g.controller.getDataBinding(0), 0, SortAscending);
    g.controller.expandAllGroup();
    // The three parts share a signature, so the switch reduces them to one call that is used with
    // both writers. Whatever is neither 0 nor 1 goes to the filter.
    auto save = [&](IXmlStreamWriter *writer) {
        switch (part) {
        case 0:
            return g.controller.summary()->saveToXML(writer);
        case 1:
            return g.controller.saveToXML(writer);
        default:
            return g.filter()->saveToXML(writer);
        }
    };
    // A device that takes nothing: the writer fails and the part says so.
    QBuffer closed;
    XmlStreamWriter failing(&closed);
    QVERIFY(!save(&failing));
    QByteArray bytes;
    QBuffer open(&bytes);
    open.open(QIODevice::WriteOnly);
    XmlStreamWriter writer(&open);
    QVERIFY(save(&writer));
    QVERIFY(!bytes.isEmpty());
}

void tst_GridFilter::groupingLayout()
{
    Grid g({{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}, {QStringLiteral("A"), 3}, {QString(""), 4}});
    GridModelDataBinding *a = g.controller.getDataBinding(0);
    GridModelDataBinding *n = g.controller.getDataBinding(1);
    // Grouping by the number first makes four outer groups with one text group in each. The text A
    // then occurs in two places, which the numbering of the values relies on.
    g.controller.setGroupOrder(n, 0, SortAscending);
    g.controller.setGroupOrder(a, 1, SortAscending);
    g.controller.expandAllGroup();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        XmlStreamWriter writer(&buffer);
        writer.writeStartDocument();
        writer.writeNamespace(QStringLiteral("urn:x"), QStringLiteral("Vorlin"));
        QVERIFY(g.controller.saveToXML(&writer));
        writer.writeEndDocument();
    }
    // Groups 1, A, 2, B, 3, A, 4, "" depth-first; texts numbered as they first appear.
    const QByteArray expected = "<Vorlin:Groups>"
                                "<Vorlin:Group valueType=\"2\" column=\"1\" depth=\"0\" index=\"0\" value=\"1\"/>"
                                "<Vorlin:Group valueType=\"10\" column=\"0\" depth=\"1\" index=\"1\" value=\"A\"/>"
                                "<Vorlin:Group valueType=\"2\" column=\"1\" depth=\"0\" index=\"2\" value=\"2\"/>"
                                "<Vorlin:Group valueType=\"10\" column=\"0\" depth=\"1\" index=\"3\" value=\"B\"/>"
                                "<Vorlin:Group valueType=\"2\" column=\"1\" depth=\"0\" index=\"4\" value=\"3\"/>"
                                "<Vorlin:Group valueType=\"10\" column=\"0\" depth=\"1\" index=\"1\"/>"
                                "<Vorlin:Group valueType=\"2\" column=\"1\" depth=\"0\" index=\"5\" value=\"4\"/>"
                                "<Vorlin:Group valueType=\"10\" column=\"0\" depth=\"1\" index=\"6\" value=\"\"/>"
                                "</Vorlin:Groups>";
    // The index counts distinct values of any type in order of appearance: 1 is 0, A is 1, 2 is 2,
    // B is 3, 3 is 4, 4 is 5 and the empty text is 6. When A comes up again it refers to index 1
    // and has no value attribute, whereas the empty text does have one, so the two can be told
    // apart.
    QVERIFY2(bytes.contains(expected), bytes);

    // Read back into a fresh grid: every group expanded again, including the one of the empty text.
    Grid h({{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}, {QStringLiteral("A"), 3}, {QString(""), 4}});
    h.controller.setGroupOrder(h.controller.getDataBinding(1), 0, SortAscending);
    h.controller.setGroupOrder(h.controller.getDataBinding(0), 1, SortAscending);
    // The groups start out collapsed, so those found expanded at the end were expanded by the
    // load.
    h.controller.collapseAllGroup();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    XmlStreamReader reader(&buffer);
    reader.readNextStartElement();
    const int passes = h.passes();
    QVERIFY(h.controller.loadFromXML(&reader));
    // Eight groups change state but the records are applied once, so the load has to gather its
    // changes into a single update.
    QCOMPARE(h.passes() - passes, 1);
    QStringList expanded;
    // The last entry is a lone plus sign: the group of the empty text, expanded like the others.
    for (const GridModelGroup &group : h.controller.groups())
        expanded << QStringLiteral("%1%2").arg(group.value.toString()).arg(group.expanded ? '+' : '-');
    QCOMPARE(expanded,
            (QStringList {QStringLiteral("1+"), QStringLiteral("A+"), QStringLiteral("2+"), QStringLiteral("B+"),
                    QStringLiteral("3+"), QStringLiteral("A+"), QStringLiteral("4+"), QStringLiteral("+")}));
}

void tst_GridFilter::groupingLayoutHostile_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("expanded");
    // head ends with the opening tag of the outer element and tail closes it again, so a row can
    // leave out the groups element or put another one in its place.
    const QByteArray head = "<?xml version=\"1.0\"?><Vorlin:GridRows xmlns:Vorlin=\"urn:x\">";
    const QByteArray tail = "</Vorlin:GridRows>";
    auto doc = [&](const char *groups) { return head + "<Vorlin:Groups>" + groups + "</Vorlin:Groups>" + tail; };
    // The grid: groups of column 0 with values a and b, both collapsed before the load.
    QTest::newRow("A,B,A by index") << doc("<Vorlin:Group valueType=\"10\" column=\"0\" index=\"0\" value=\"a\"/>"
                                           "<Vorlin:Group valueType=\"10\" column=\"0\" index=\"1\" value=\"x\"/>"
                                           "<Vorlin:Group valueType=\"10\" column=\"0\" index=\"0\"/>")
                                    << true << QStringList {QStringLiteral("a+"), QStringLiteral("b-")};
    // A group entry that cannot be used is passed over and the load still succeeds. The test
    // expands a before loading, so a- means that the load has collapsed it: groups that the
    // document does not list are closed.
    QTest::newRow("user type 65536") << doc("<Vorlin:Group valueType=\"65536\" column=\"0\" value=\"a\"/>") << true
                                     << QStringList {QStringLiteral("a-"), QStringLiteral("b-")};
    // The three entries with an unusable index are passed over without spoiling the one after
    // them, which gives its value directly and expands b.
    QTest::newRow("index out of range") << doc("<Vorlin:Group valueType=\"10\" column=\"0\" index=\"5\"/>"
                                               "<Vorlin:Group valueType=\"10\" column=\"0\" index=\"-1\"/>"
                                               "<Vorlin:Group valueType=\"10\" column=\"0\" index=\"99999999999\"/>"
                                               "<Vorlin:Group valueType=\"10\" column=\"0\" value=\"b\"/>")
                                        << true << QStringList {QStringLiteral("a-"), QStringLiteral("b+")};
    QTest::newRow("missing valueType and column") << doc("<Vorlin:Group column=\"0\" value=\"a\"/>"
                                                         "<Vorlin:Group valueType=\"10\" value=\"b\"/>"
                                                         "<Vorlin:Group valueType=\"10\" column=\"-1\" value=\"b\"/>")
                                                  << true << QStringList {QStringLiteral("a-"), QStringLiteral("b-")};
    QTest::newRow("hostile numbers") << doc("<Vorlin:Group valueType=\"-5\" column=\"0\" value=\"a\"/>"
                                            "<Vorlin:Group valueType=\"2\" column=\"0\" value=\"1e999\"/>"
                                            "<Vorlin:Group valueType=\"6\" column=\"nan\" value=\"nan\"/>")
                                     << true << QStringList {QStringLiteral("a-"), QStringLiteral("b-")};
    // Without a groups element the state stays as it was, with a expanded. An element with nothing
    // usable in it does collapse the groups, so the two cases differ.
    QTest::newRow("no groups element") << head + "<Vorlin:Other/>" + tail << true
                                       << QStringList {QStringLiteral("a+"), QStringLiteral("b-")};
    // The wrong outer element is the one case here that returns false, and it leaves the groups
    // alone.
    QTest::newRow("wrong element") << QByteArray("<?xml version=\"1.0\"?><Vorlin:Rows/>") << false
                                   << QStringList {QStringLiteral("a+"), QStringLiteral("b-")};
    // The cut falls inside the tag of the group entry, after the groups element has begun. The
    // load reports success and ends with both groups collapsed, since no complete entry was read.
    QTest::newRow("truncated") << doc("<Vorlin:Group valueType=\"10\" column=\"0\" value=\"b\"/>").left(110) << true
                               << QStringList {QStringLiteral("a-"), QStringLiteral("b-")};
}

void tst_GridFilter::groupingLayoutHostile()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, result);
    QFETCH(QStringList, expanded);
    Grid g({{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}});
    g.controller.setGroupOrder(g.controller.getDataBinding(0), 0, SortAscending);
    g.controller.collapseAllGroup();
    // Expands a, the first group, while b stays collapsed. Having one of each makes it visible
    // whether a load changed the state or left it alone.
    g.controller.expandGroup(g.controller.modelGroup(0));
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    XmlStreamReader reader(&buffer);
    reader.readNextStartElement();
    QCOMPARE(g.controller.loadFromXML(&reader), result);
    QStringList seen;
    for (const GridModelGroup &group : g.controller.groups())
        seen << QStringLiteral("%1%2").arg(group.value.toString()).arg(group.expanded ? '+' : '-');
    QCOMPARE(seen, expanded);
    // Whatever the document was, the controller must not be left inside an update, or it would not
    // apply any later change.
    QVERIFY(!g.controller.isDataUpdating());
}

void tst_GridFilter::modelDeletedUnderFilterAndSummary()
{
    // Built by hand, because Grid keeps its model as a member and could not delete it before the
    // controller.
    auto *view = new CaptionView;
    GridModelController controller(view);
    auto *model = new TreeModel(2);
    model->appendRow({1, 2});
    model->appendRow({3, 4});
    controller.setModel(model);
    auto *root = new GridFilterGroupCondition;
    root->addValue(0, Qt::DisplayRole, 1, GridFilterCondition::Equal);
    controller.filter()->setCondition(root, true);
    controller.filter()->setActive(true);
    controller.summary()->setFooterSetting(controller.getDataBinding(1), Qt::DisplayRole, GridSummary::Sum);
    QCOMPARE(controller.getRecordCount(), 1);
    // The controller still points at the model, with an active filter and a footer on it. It has
    // to notice the deletion by itself, so that the refresh that follows finds no model instead of
    // a freed one.
    delete model;
    controller.refresh();
    QCOMPARE(controller.getRecordCount(), 0);
    // Losing the model empties the filters as a new model would.
    QVERIFY(!controller.filter()->condition());
    QVERIFY(!controller.filter()->isActive());
    // A filter without a condition accepts any index, an invalid one included, and does not need a
    // model for it.
    QVERIFY(controller.filter()->validateIndex(QModelIndex()));
    QCOMPARE(int(controller.summary()->getFooterSummaryValue(controller.getDataBinding(1)).type), 0);
    QVERIFY(controller.filter()->history()->count() <= 5);
}

void tst_GridFilter::handedOutObjectsDeleted_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("summary") << 0;
    QTest::newRow("active filter") << 1;
    QTest::newRow("find filter") << 2;
    QTest::newRow("relation filter") << 3;
    QTest::newRow("filter history") << 4;
}

void tst_GridFilter::handedOutObjectsDeleted()
{
    // The application deletes what the controller handed out; the grid goes on with a fresh one
    // (or, for the history, without one) and shows every record again.
    QFETCH(int, which);
    Grid g({{1, 10}, {2, 20}, {3, 30}});
    GridModelDataBinding *b = g.controller.getDataBinding(1);
    g.controller.summary()->setFooterSetting(b, Qt::DisplayRole, GridSummary::Sum);
    // The order matters: the numbers 1 to 3 of the test rows, less one, are positions in this
    // array.
    GridFilter *filters[] = {g.controller.filter(), g.controller.findFilter(), g.controller.relationFilter()};
    for (GridFilter *f : filters) {
        auto *root = new GridFilterGroupCondition;
        root->addValue(0, Qt::DisplayRole, 2, GridFilterCondition::NotEqual);
        f->setCondition(root, true);
    }
    // All three filters have a condition that turns away the row with 2, but this one alone is
    // activated. The other two hold theirs without any effect on the records.
    g.filter()->setActive(true);
    QCOMPARE(g.controller.getRecordCount(), 2);
    // Becomes null when the object is deleted, so it cannot be left pointing at freed memory. The
    // check before the deletion makes sure that the controller did hand something out.
    QPointer<QObject> gone;
    switch (which) {
    case 0:
        gone = g.controller.summary();
        break;
    case 1:
    case 2:
    case 3:
        gone = filters[which - 1];
        break;
    default:
        gone = g.filter()->history();
        break;
    }
    QVERIFY(gone);
    delete gone.data();
    // Asking again must give a usable object in each case, a new one in place of the one deleted
    // and the old ones for the rest.
    QVERIFY(g.controller.summary());
    QVERIFY(g.controller.filter());
    QVERIFY(g.controller.findFilter());
    QVERIFY(g.controller.relationFilter());
    // Needed where the active filter was not the object deleted, since it still turns a row away
    // there. On a fresh filter the call has nothing to do.
    g.filter()->setActive(false);
    g.controller.summary()->setFooterSetting(b, Qt::DisplayRole, GridSummary::Max);
    QCOMPARE(g.controller.getRecordCount(), 3);
    // The binding was fetched before the deletion and must still be valid. The Max of 10, 20 and
    // 30 also shows that the summary covers the row that had been filtered out.
    QCOMPARE(g.controller.summary()->getFooterSummaryValue(b).value, QVariant(30));
    // The filters still work: a new condition with history, saved.
    auto *root = new GridFilterGroupCondition;
    root->addValue(0, Qt::DisplayRole, 1, GridFilterCondition::Equal);
    g.filter()->setCondition(root, true);
    g.filter()->setActive(true);
    QCOMPARE(g.controller.getRecordCount(), 1);
    // Only the deleted history stays away. A filter that was itself replaced comes with a new
    // history, so case 1 expects one.
    QCOMPARE(g.filter()->history() != nullptr, which != 4);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(g.filter()->saveToDevice(&buffer));
}

// Supplies main() with an application object and runs the test class. The class is declared in a
// source file, so its moc output has to be included here, after the declaration.
QTEST_MAIN(tst_GridFilter)
#include "tst_gridfilter.moc"
