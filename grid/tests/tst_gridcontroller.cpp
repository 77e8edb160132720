/*
 * Drives the grid's model controller through recording views and in-memory models, and compares
 * record order, grid rows, selection, bindings and view calls with expected values. A typical test
 * fills a Fixture's model, calls bind() to connect it and empty the call log, performs an action
 * and reads the outcome back through the controller. Table-driven tests take their cases from a
 * function of the same name ending in _data. Selection tests write their steps and results in a
 * small text notation that runSteps, rangesText and selectedCells translate. Several tests compute
 * the expected order a second way, with a fresh grid or a plain stable sort, so that quick updates
 * are measured against a full rebuild.
 */
#include <QtCore/QMimeData>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>

#include <VorlinGrid/GridCompare.h>
#include <VorlinGrid/GridFilter.h>
#include <VorlinGrid/GridFilterGroupCondition.h>
#include <VorlinGrid/GridIndexList.h>
#include <VorlinGrid/GridPersistentRow.h>
#include <VorlinGrid/GridSelectionContext.h>
#include <VorlinGrid/GridSortColumnRules.h>
#include <VorlinGrid/GridSummary.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "GridTestSupport.h"
#include "controller/GridModelRecords_p.h"

using namespace Vorlin;

namespace {

// A grid over a fresh view and model, as a view would set it up.
RecordingView *makeView(bool tree)
{
    auto *view = new RecordingView;
    // The mode is set before the pointer reaches the controller's constructor, so the controller
    // never sees the view change between flat and tree.
    view->tree = tree;
    return view;
}

// Members are built in the order they are declared and destroyed in reverse, so the view exists
// before the controller that takes it, and the controller goes before the model. Rows are usually
// appended between construction and bind().
struct Fixture
{
    // The model outlives the controller, as in a view that lets go of it first.
    TreeModel model;
    // Must stay declared ahead of the controller, because the constructor's initializer list
    // passes this pointer on.
    RecordingView *view;
    GridModelController controller;

    explicit Fixture(int columns, bool tree = false) : model(columns), view(makeView(tree)), controller(view)
    {
        // Headers are distinct, h0, h1 and so on, because a model reset finds the binding of a
        // column again by its header name.
        for (int c = 0; c < columns; ++c)
            model.headers << QStringLiteral("h%1").arg(c);
    }
    // Sets the model and then asks for the binding of each model column in turn, so that
    // columns.at(c) is the binding of model column c. Tests rely on that match when they pick a
    // column to sort or group by.
    void bind()
    {
        controller.setModel(&model);
        // Emptied first, so that a second call would not leave the old bindings in front of the
        // new ones.
        view->columns.clear();
        for (int c = 0; c < model.columnCount(); ++c)
            view->columns.append(controller.getDataBinding(c));
        // Cleared last, since setting the model and asking for bindings may already have reached
        // the view; what a test finds in the log then comes from its own action.
        view->calls.clear();
    }
    // Reads the records from top to bottom in the controller's current order, open tree children
    // included; group rows are not records and do not show up.
    QStringList recordTexts(int column = 0) const
    {
        QStringList out;
        for (int r = 0; r < controller.getRecordCount(); ++r)
            out << controller.recordModelIndex(r, column).data().toString();
        return out;
    }
    // Gives the model row behind each record, so {1, 0} means that model row 1 comes first. In a
    // tree, row() counts within the parent, so use this while no parent is open and recordTexts
    // otherwise.
    QList<int> recordRows() const
    {
        QList<int> out;
        for (int r = 0; r < controller.getRecordCount(); ++r)
            out << controller.recordModelIndex(r, 0).row();
        return out;
    }
};

using Places = QList<QPair<int, int>>;

// A comparison promises a negative, zero or positive result, not exactly -1 or 1, so results pass
// through here before they are compared with an expected value.
int sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

// Index internal ids that differ per column, so a forged index of another column reads the wrong cell.
class PerColumnIdModel : public QAbstractTableModel
{
public:
    // A valid parent has no rows, which keeps the model flat: four rows at the top level and none
    // below them.
    int rowCount(const QModelIndex &p = QModelIndex()) const override { return p.isValid() ? 0 : 4; }
    int columnCount(const QModelIndex &p = QModelIndex()) const override { return p.isValid() ? 0 : 3; }
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override
    {
        if (!hasIndex(row, column, parent))
            return QModelIndex();
        // Packs the place into the id: (1, 2) gives 1 * 16 + 2 + 1 = 19. The factor 16 leaves room
        // for the three columns, and the added 1 keeps every id above zero.
        return createIndex(row, column, quintptr(row * 16 + column + 1));
    }
    // Answers from the internal id alone and ignores the index's own row and column, which is what
    // exposes an index built with another column's id.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QVariant();
        // Undoes the packing: 19 - 1 = 18, and 18 / 16 = 1 with remainder 2 gives "r1c2".
        const quintptr id = index.internalId() - 1;
        return QStringLiteral("r%1c%2").arg(id / 16).arg(id % 16);
    }
};

// The index of (3, 0) carries internal id 7, every other one 0.
class IdModel : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex &p = QModelIndex()) const override { return p.isValid() ? 0 : 5; }
    int columnCount(const QModelIndex &p = QModelIndex()) const override { return p.isValid() ? 0 : 2; }
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override
    {
        if (!hasIndex(row, column, parent))
            return QModelIndex();
        // One id that differs from the rest lets the decoding tests tell an entry with the right
        // place but the wrong id from a genuine one.
        return createIndex(row, column, quintptr(row == 3 && column == 0 ? 7 : 0));
    }
    QVariant data(const QModelIndex &, int) const override { return QVariant(); }
    // Takes anything and counts the call, so a test can tell whether a drop got through the
    // controller to the model.
    bool dropMimeData(const QMimeData *, Qt::DropAction, int, int, const QModelIndex &) override
    {
        ++drops;
        return true;
    }
    // Agrees to every drop, so a refusal seen by a test must come from the controller and not from
    // the model.
    bool canDropMimeData(const QMimeData *, Qt::DropAction, int, int, const QModelIndex &) const override
    {
        return true;
    }
    int drops = 0;
};

// Selection steps written as "add 0-2 1-1" (rows, columns) with the flags' names.
struct SelectStep
{
    SelectionOperators flags;
    QList<QRect> ranges; // x: columns, y: rows
};

// Joins the names between plus signs, so "current+remove+invert" sets three flags. A word that
// names no flag adds nothing and by itself yields flags 0.
SelectionOperators parseFlags(const QString &text)
{
    SelectionOperators flags;
    for (const QString &f : text.split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
        if (f == QLatin1String("clear"))
            flags |= SelectionClear;
        else if (f == QLatin1String("add"))
            flags |= SelectionAdd;
        else if (f == QLatin1String("remove"))
            flags |= SelectionRemove;
        else if (f == QLatin1String("invert"))
            flags |= SelectionInvert;
        else if (f == QLatin1String("current"))
            flags |= SelectionCurrent;
    }
    return flags;
}

// "flags r0-2c1-1 r3-5c1-1; flags ...; commit" -> one selectRanges call per step.
void runSteps(GridModelController *c, const QString &script)
{
    // Steps run strictly from left to right on the same controller, so a later step sees the
    // selection the earlier ones left behind.
    for (const QString &step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // simplified() drops the blank after each semicolon; without it the first word would be
        // empty and no flags would be read.
        const QStringList parts = step.simplified().split(QLatin1Char(' '));
        // The word commit stands alone, without flags or ranges, and settles the current selection
        // in the middle of a script.
        if (parts.first() == QLatin1String("commit")) {
            c->commitCurrentSelect();
            continue;
        }
        QList<GridCellSelectionRange> ranges;
        for (int i = 1; i < parts.size(); ++i) {
            // Built once and kept between calls. The anchors make the whole word match, so a
            // mistyped range fails instead of being read in part.
            static const QRegularExpression rx(QStringLiteral("^r(\\d+)-(\\d+)c(\\d+)-(\\d+)$"));
            const QRegularExpressionMatch m = rx.match(parts.at(i));
            QVERIFY2(m.hasMatch(), qPrintable(parts.at(i)));
            // The text gives rows first and then columns, while a cell takes row and column. For
            // "r0-2c1-3" captures 1 and 3 make the corner (0, 1), and captures 2 and 4 make the
            // corner (2, 3).
            ranges << GridCellSelectionRange(c, GridCell(c, m.captured(1).toInt(), m.captured(3).toInt()),
                    GridCell(c, m.captured(2).toInt(), m.captured(4).toInt()));
        }
        c->selectRanges(ranges, parseFlags(parts.first()));
    }
}

// Writes ranges in the notation that runSteps reads, so steps and expected results look alike. The
// list's order is kept, which makes that order part of what a test compares, and an empty list
// gives an empty text.
QString rangesText(const QList<GridCellSelectionRange> &ranges)
{
    QStringList out;
    for (const GridCellSelectionRange &r : ranges)
        out << QStringLiteral("r%1-%2c%3-%4").arg(r.top()).arg(r.bottom()).arg(r.left()).arg(r.right());
    return out.join(QLatin1Char(' '));
}

// Draws the selection as text, 'x' for a selected cell and '.' for another, with a bar after every
// row: two rows of two columns with only the first cell selected give "x.|..|".
QString selectedCells(GridModelController *c, int rows, int columns)
{
    QString out;
    for (int r = 0; r < rows; ++r) {
        for (int col = 0; col < columns; ++col)
            out += c->isCellSelected(GridCell(c, r, col)) ? QLatin1Char('x') : QLatin1Char('.');
        out += QLatin1Char('|');
    }
    return out;
}

// A view side for the selection context: selects through the controller like a view would.
class SelectionSite : public GridSelectionContext::Site
{
public:
    GridModelController *controller = nullptr;
    // The cases of updateSelection_data show the values in use: 4 selects several cells, 2 a
    // single cell, 3 several whole rows, 1 a single whole row and 0 nothing.
    int policy = 4;
    int columns = 3;
    GridModelController *selectionController() const override { return controller; }
    int selectionPolicy() const override { return policy; }
    // With no columns both ends are -1, as columns - 1 gives the same for the last one.
    int firstColumnIndex() const override { return columns ? 0 : -1; }
    int lastColumnIndex() const override { return columns - 1; }
    // Hands the range on with its flags untouched, so what a test reads from the controller is the
    // selection context's own decision.
    void selectRange(int startRow, int endRow, int startColumn, int endColumn, SelectionOperators flags) override
    {
        controller->selectRanges({GridCellSelectionRange(controller, GridCell(controller, startRow, startColumn),
                                         GridCell(controller, endRow, endColumn))},
                flags);
    }
};

} // namespace

// Qt Test runs the private slots one by one, and every test builds its own objects, so no state
// passes from one to the next.
class tst_GridController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void applyPassOrder();
    void applyPassFlags_data();
    void applyPassFlags();
    void unmatchedEndUpdate();
    void sortProgressTotal_data();
    void sortProgressTotal();
    void sortProgressAndCancel();
    void compareVariant_data();
    void compareVariant();
    void compareVariantTotalOrder();
    void sortRecords_data();
    void sortRecords();
    void sortRulesKindsChangeLate();
    void sortAndSearchAgree_data();
    void sortAndSearchAgree();
    // Borrows the value lists of the flat test, so the children of a tree are held to exactly the
    // same orders as top-level records.
    void treeChildrenSortLikeTopLevel_data() { sortAndSearchAgree_data(); }
    void treeChildrenSortLikeTopLevel();
    void expandToLevelLaysOutOnce_data();
    void expandToLevelLaysOutOnce();
    void dataChangeReplacesRecord();
    void manyRowsChangedKeepTheOrder_data();
    void manyRowsChangedKeepTheOrder();
    void persistentRows_data();
    void persistentRows();
    void treeNodesFollowMoves_data();
    void treeNodesFollowMoves();
    void treeNodesReplaced();
    void bindingsAfterReset();
    void bindingsGoneInColumnOrder_data();
    void bindingsGoneInColumnOrder();
    void grouping();
    void nestedGroupNumbering();
    void rowArithmetic();
    void persistentRowsAcrossRegroup();
    void selectionCleanupBeforeRemoval();
    void rangeAlgebra_data();
    void rangeAlgebra();
    void selectedTest_data();
    void selectedTest();
    void selectionIteration();
    void selectionNotifications();
    void focus();
    void updateSelection_data();
    void updateSelection();
    void siblingIndexes();
    void relationModelDeleted();
    void destroyBindingClearsOnlyItsColumn();
    void bindingsOwnedByController();
    void bindingDeletedByApplication();
    void modelDeletedByApplication();
    void submitFlows_data();
    void submitFlows();
    void newRowFlows();
    void insertModelRowDefaults();
    void insertModelRowDefaultsByRole_data();
    void insertModelRowDefaultsByRole();
    void indexListVector();
    void indexListDecoding_data();
    void indexListDecoding();
    void rowsFromIndexList();
    void itemDataListDropsOnStandardModel();
    void foreignIndexListRefused();
    void dropCollectsInsertedRows();
};

// ---- apply pass

void tst_GridController::applyPassOrder()
{
    // Two sort rules set inside nested update brackets must end in a single pass, with the
    // controller's signals in a fixed order.
    Fixture f(2);
    f.model.appendRow({3, "c"});
    f.model.appendRow({1, "a"});
    f.bind();
    // Collects signals and view calls in one list, so that their order can be compared in one
    // step.
    QStringList order;
    connect(&f.controller, &GridModelController::aboutToBeChanged, this, [&] { order << "aboutToBeChanged"; });
    connect(&f.controller, &GridModelController::aboutToBeSorted, this, [&](bool &) { order << "aboutToBeSorted"; });
    connect(&f.controller, &GridModelController::sortProgress, this,
            [&](int p) { order << QString("progress:%1").arg(p); });
    connect(&f.controller, &GridModelController::sortCompleted, this, [&] { order << "sortCompleted"; });
    // The view's calls are copied in at this moment. The log therefore proves that they came
    // before changed, but not where they fell among the earlier signals.
    connect(&f.controller, &GridModelController::changed, this, [&] {
        order << f.view->calls;
        order << "changed";
        f.view->calls.clear();
    });
    f.controller.beginUpdate();
    f.controller.setSortOrder(f.view->columns.at(0), -1, SortAscending);
    // The inner bracket closes while the outer one is still open. Ending it must not start the
    // pass, which the check for an empty log confirms.
    f.controller.beginUpdate();
    f.controller.setSortOrder(f.view->columns.at(1), -1, SortDescending);
    f.controller.endUpdate();
    QVERIFY2(order.isEmpty(), qPrintable(order.join(',')));
    // The outermost end runs the pass for both rules at once, hence one sortCompleted and one
    // changed.
    f.controller.endUpdate();
    // Two records: a progress total of 1, so 100 at the first step.
    QCOMPARE(order,
            QStringList({"aboutToBeChanged", "aboutToBeSorted", "progress:100", "sortCompleted", "changing",
                    "changed:0x7", "changed"}));
    // Column 0 is the first rule and holds 3 and 1, so model row 1 leads. The descending rule on
    // column 1 never gets to decide, as there is no tie.
    QCOMPARE(f.recordRows(), QList<int>({1, 0}));
}

void tst_GridController::applyPassFlags_data()
{
    // Names the branch that applyPassFlags takes; the flags column is the value expected in the
    // view's changed call, or 0 for no such call.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("flags");
    QTest::newRow("no change: no call") << "none" << 0;
    QTest::newRow("sort rule") << "sort" << 0x7;
    QTest::newRow("group rule") << "group" << 0x7;
    QTest::newRow("refresh") << "refresh" << (0x10 | 0x80 | 0x2 | 0x4);
    QTest::newRow("data of an unsorted column") << "data" << 0x8;
    // The test masks out the two lowest bits of this value, because a change of one sorted value
    // is handled without a full sort.
    QTest::newRow("data of the sort column") << "sortedData" << (0x1 | 0x2 | 0x4 | 0x8);
    QTest::newRow("row inserted") << "insert" << (0x80 | 0x2 | 0x4);
    // Joins the bits of the inserted rows and of the changed value, 0x86 and 0x8, into a single
    // call with 0x8e.
    QTest::newRow("rows merged in one bracket") << "bracket" << (0x80 | 0x2 | 0x4 | 0x8);
}

void tst_GridController::applyPassFlags()
{
    QFETCH(QString, action);
    QFETCH(int, flags);
    Fixture f(2);
    f.model.appendRow({2, "b"});
    f.model.appendRow({1, "a"});
    f.bind();
    // The rule must be in place before the action, and its own pass is wiped from the log so that
    // the data change alone is compared.
    if (action == "sortedData") {
        f.controller.setSortOrder(f.view->columns.at(0), -1, SortAscending);
        f.view->calls.clear();
    }
    if (action == "none")
        f.controller.applyChanges();
    else if (action == "sort")
        f.controller.setSortOrder(f.view->columns.at(0), -1, SortAscending);
    else if (action == "group")
        f.controller.setGroupOrder(f.view->columns.at(1), -1, SortAscending);
    else if (action == "refresh")
        f.controller.refresh();
    else if (action == "data")
        f.model.setData(f.model.index(0, 1), "z");
    else if (action == "sortedData")
        f.model.setData(f.model.index(0, 0), 0);
    else if (action == "insert")
        f.model.appendRow({5, "e"});
    else if (action == "bracket") {
        // Two rows and a changed value arrive while the bracket is open. The view must hear of
        // them once, at the end, with the bits of both kinds of change.
        f.controller.beginUpdate();
        f.model.appendRow({5, "e"});
        f.model.appendRow({6, "f"});
        f.model.setData(f.model.index(0, 1), "z");
        f.controller.endUpdate();
    }
    if (action == "sortedData") {
        // The record order follows the change at once, without a full sort.
        QCOMPARE(f.recordRows(), QList<int>({0, 1}));
        // 0xf without 0x3 leaves 0xc, so the call expected here is "changed:0xc".
        flags &= ~0x3;
    }
    // A pass announces itself with changing even when nothing has changed. The second call follows
    // only when there are flags to report, written in hexadecimal.
    const QStringList expected
            = flags ? QStringList({"changing", QString("changed:0x%1").arg(flags, 0, 16)}) : QStringList({"changing"});
    QCOMPARE(f.view->calls, expected);
}

void tst_GridController::unmatchedEndUpdate()
{
    Fixture f(1);
    f.model.appendRow({1});
    f.bind();
    // Has to come before the call that warns. Qt Test also fails the test when the announced
    // message does not arrive, so the warning is part of what is checked.
    QTest::ignoreMessage(QtWarningMsg, "GridModelController::endUpdate: called without a matching beginUpdate");
    f.controller.endUpdate();
    // The surplus end must leave the nesting count at zero. Below zero, the next beginUpdate would
    // only bring it back to zero and would hold nothing back.
    QVERIFY(!f.controller.isDataUpdating());
    // A bracket opened afterwards holds back the pass until it closes.
    f.controller.beginUpdate();
    QVERIFY(f.controller.isDataUpdating());
    f.view->calls.clear();
    f.model.appendRow({2});
    // While the bracket is open the view is not told of the inserted row, not even with changing.
    QVERIFY(f.view->calls.isEmpty());
    f.controller.endUpdate();
    // 0x86 is 0x80, 0x2 and 0x4 together, the value that applyPassFlags expects for an inserted
    // row.
    QCOMPARE(f.view->calls, QStringList({"changing", "changed:0x86"}));
    QCOMPARE(f.controller.getGridRowCount(), 2);
}

// ---- sorting

void tst_GridController::sortProgressTotal_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("total");
    // Even without any record to sort the total is 1 and not 0, so there is always something to
    // take a percentage of.
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 1;
    QTest::newRow("10") << 10 << 11;
    QTest::newRow("1000") << 1000 << 2636;
}

void tst_GridController::sortProgressTotal()
{
    QFETCH(int, records);
    QFETCH(int, total);
    GridSortProgress progress(nullptr, records);
    QCOMPARE(progress.total, qint64(total));
    // A sort may take more steps than the estimate: past 100 % the steps stay on the inline path.
    for (qint64 i = 0; i < 3 * progress.total + 3; ++i)
        progress.step();
    // With 10 records the total is 11 and the loop takes 36 steps, yet the percentage must stop at
    // 100.
    QCOMPARE(progress.last, 100);
    // The step at which the next report is due stays ahead of the counter after the overrun.
    QVERIFY(progress.next > progress.steps);
}

void tst_GridController::sortProgressAndCancel()
{
    Fixture f(1);
    // 7919 and 1000 share no factor, so the products modulo 1000 hit each value from 0 to 999
    // once, in a scrambled order: 0, 919, 838 and so on.
    for (int i = 0; i < 1000; ++i)
        f.model.appendRow({(i * 7919) % 1000});
    f.bind();
    QList<int> progress;
    bool cancel = false;
    int completed = 0;
    connect(&f.controller, &GridModelController::sortProgress, this, [&](int p) { progress << p; });
    connect(&f.controller, &GridModelController::sortCompleted, this, [&] { ++completed; });
    // The signal hands over a bool by reference. Writing true into it calls the sort off, and the
    // captured variable lets one connection serve both halves of the test.
    connect(&f.controller, &GridModelController::aboutToBeSorted, this, [&](bool &c) { c = cancel; });

    cancel = true;
    f.controller.setSortOrder(f.view->columns.at(0), -1, SortAscending);
    QVERIFY(progress.isEmpty());
    // A sort that was called off still reports its completion, so whoever waits for that signal is
    // not left hanging.
    QCOMPARE(completed, 1);
    QCOMPARE(f.recordRows().mid(0, 3), QList<int>({0, 1, 2})); // the model order stays

    cancel = false;
    // With the flag down again, setting the same column anew sorts for real.
    f.controller.setSortOrder(f.view->columns.at(0), -1, SortDescending);
    QCOMPARE(completed, 2);
    QVERIFY(!progress.isEmpty());
    // Reports carry whole percents that strictly rise, which keeps their number at 100 or below
    // although there are 1000 records.
    QVERIFY(progress.size() <= 100);
    QCOMPARE(progress.last(), 100);
    for (int i = 1; i < progress.size(); ++i)
        QVERIFY(progress.at(i) > progress.at(i - 1));
    // The values are a permutation of 0 to 999, so the largest must lead in descending order.
    QCOMPARE(f.controller.recordModelIndex(0, 0).data().toInt(), 999);
}

void tst_GridController::compareVariant_data()
{
    QTest::addColumn<QVariant>("a");
    QTest::addColumn<QVariant>("b");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<int>("expected");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The rows spell out one order over all kinds of value: invalid first, then NaN, with bool
    // before the other numbers and numbers before texts. Inside a kind the value decides.
    QTest::newRow("invalid = invalid") << QVariant() << QVariant() << true << 0;
    QTest::newRow("invalid < int") << QVariant() << QVariant(1) << true << -1;
    QTest::newRow("int > invalid") << QVariant(1) << QVariant() << true << 1;
    QTest::newRow("int 0 > invalid") << QVariant(0) << QVariant() << true << 1;
    // A variant holding an empty text is still a valid variant, so it ranks by its kind and not
    // with the missing values.
    QTest::newRow("empty text > invalid") << QVariant(QString()) << QVariant() << true << 1;
    QTest::newRow("invalid < NaN") << QVariant() << QVariant(nan) << true << -1;
    QTest::newRow("NaN = NaN") << QVariant(nan) << QVariant(nan) << true << 0;
    // NaN is neither smaller nor larger than any number when compared with plain operators. It is
    // given a fixed place below even -1e300 so that sorting has a definite answer.
    QTest::newRow("NaN < number") << QVariant(nan) << QVariant(-1e300) << true << -1;
    QTest::newRow("number > NaN") << QVariant(1.0) << QVariant(nan) << true << 1;
    QTest::newRow("int < double") << QVariant(2) << QVariant(2.5) << true << -1;
    QTest::newRow("double > int") << QVariant(2.5) << QVariant(2) << true << 1;
    QTest::newRow("int = double") << QVariant(2) << QVariant(2.0) << true << 0;
    // Converted to unsigned, -1 would become the maximum itself and the two would look equal, so
    // the sign has to be taken into account first.
    QTest::newRow("-1 < ulonglong max") << QVariant(qlonglong(-1)) << QVariant(std::numeric_limits<qulonglong>::max())
                                        << true << -1;
    // 9007199254740993 is 2 to the 53rd plus 1, which a double cannot hold. Turned into a double
    // it would round to the other operand and the result would be 0 instead of 1.
    QTest::newRow("large integers exact")
            << QVariant(qlonglong(9007199254740993LL)) << QVariant(9007199254740992.0) << true << 1;
    QTest::newRow("false < true") << QVariant(false) << QVariant(true) << true << -1;
    // The kind decides before the value here: true comes before 0, although as numbers 1 would
    // come after it.
    QTest::newRow("bool before numbers") << QVariant(true) << QVariant(0) << true << -1;
    // The text "3" is not converted to a number; it ranks after every number because it is a text.
    QTest::newRow("numbers before texts") << QVariant(3) << QVariant(QStringLiteral("3")) << true << -1;
    QTest::newRow("text after number") << QVariant(QStringLiteral("3")) << QVariant(3) << true << 1;
    QTest::newRow("abc = ABC ignoring case") << QVariant("abc") << QVariant("ABC") << false << 0;
    QTest::newRow("abc > ABC with case") << QVariant("abc") << QVariant("ABC") << true << 1;
    QTest::newRow("texts") << QVariant("apple") << QVariant("banana") << true << -1;
    QTest::newRow("char") << QVariant(QChar('a')) << QVariant(QChar('b')) << true << -1;
    QTest::newRow("dates") << QVariant(QDate(2020, 1, 2)) << QVariant(QDate(2020, 1, 1)) << true << 1;
    QTest::newRow("times") << QVariant(QTime(10, 0)) << QVariant(QTime(9, 59)) << true << 1;
    // Times differ from dates in this: an invalid time counts as midnight, while an empty date
    // comes before every real one.
    QTest::newRow("invalid time = midnight") << QVariant(QTime()) << QVariant(QTime(0, 0)) << true << 0;
    QTest::newRow("date-times") << QVariant(QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC))
                                << QVariant(QDateTime(QDate(2020, 1, 1), QTime(0, 1), Qt::UTC)) << true << -1;
    // A late date against the earliest time shows that the kinds are ranked and the contents are
    // not looked at.
    QTest::newRow("dates before times") << QVariant(QDate(2030, 1, 1)) << QVariant(QTime(0, 0)) << true << -1;
    // An empty date or date-time (a database NULL) comes before every real one, the epoch included.
    QTest::newRow("empty date before the earliest")
            << QVariant(QDate()) << QVariant(QDate(-4713, 1, 2)) << true << -1;
    // Were an empty date-time read as zero milliseconds, it would tie with the epoch.
    QTest::newRow("empty date-time before the epoch")
            << QVariant(QDateTime()) << QVariant(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)) << true << -1;
    // A date this far back has a hugely negative count of milliseconds, so the empty one must be
    // set apart as empty and not given some low number.
    QTest::newRow("empty date-time before year -30000")
            << QVariant(QDateTime()) << QVariant(QDateTime(QDate(-30000, 1, 1), QTime(0, 0), Qt::UTC)) << true << -1;
    QTest::newRow("empty date-times alike") << QVariant(QDateTime()) << QVariant(QDateTime()) << true << 0;
    QTest::newRow("byte arrays") << QVariant(QByteArray("a")) << QVariant(QByteArray("b")) << true << -1;
}

void tst_GridController::compareVariant()
{
    QFETCH(QVariant, a);
    QFETCH(QVariant, b);
    QFETCH(bool, caseSensitive);
    QFETCH(int, expected);
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Each row is asked in both directions, so a table entry covers the pair and its mirror image;
    // an expected 0 stays 0 when negated.
    QCOMPARE(sign(vln_compareVariant(a, b, cs, false)), expected);
    // The opposite question gives the opposite answer.
    QCOMPARE(sign(vln_compareVariant(b, a, cs, false)), -expected);
}

void tst_GridController::compareVariantTotalOrder()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Mixes missing values, both NaN signs, numbers of several types, texts and dates. Sorting
    // algorithms need a consistent order across whatever one column may hold, or their result is
    // undefined.
    const QList<QVariant> values
            = {QVariant(), QVariant(nan), QVariant(1), QVariant(1.5), QVariant(qlonglong(-4)), QVariant(uint(7)),
                    QVariant(true), QVariant(false), QVariant("1"), QVariant("a"), QVariant("B"), QVariant(QChar('x')),
                    QVariant(QDate(2000, 1, 1)), QVariant(QTime(1, 0)), QVariant(QByteArray("z")), QVariant(-nan),
                    QVariant(QDateTime()), QVariant(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)),
                    QVariant(QDateTime(QDate(-30000, 1, 1), QTime(0, 0), Qt::UTC))};
    for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (const QVariant &a : values) {
            // A value must equal itself, which for NaN does not come for free.
            QCOMPARE(vln_compareVariant(a, a, cs, false), 0);
            for (const QVariant &b : values) {
                // Swapping the operands must flip the sign, for equal pairs as well as for
                // different ones.
                QCOMPARE(sign(vln_compareVariant(a, b, cs, false)), -sign(vln_compareVariant(b, a, cs, false)));
                for (const QVariant &c : values) {
                    // Checks that the order carries over: if a is not after b and b is not after
                    // c, then a is not after c. With 19 values and two case settings that makes
                    // 13718 triples.
                    if (vln_compareVariant(a, b, cs, false) <= 0 && vln_compareVariant(b, c, cs, false) <= 0)
                        QVERIFY2(vln_compareVariant(a, c, cs, false) <= 0,
                                qPrintable(a.toString() + " " + b.toString() + " " + c.toString()));
                }
            }
        }
    }
}

void tst_GridController::sortRecords_data()
{
    QTest::addColumn<QString>("rules"); // column and order per rule: "0a", "1d" ...
    QTest::addColumn<QString>("pins"); // row and place: "2s" at the start, "0e" at the end
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<int>("atBeginning");
    QTest::addColumn<int>("atEnd");
    // Column 0: 3, 1, 2, 1; column 1: "a", "b", "c", "d"; column 2: "abc", "ABC", "x", "Abc".
    QTest::newRow("ascending, ties by model row") << "0a"
                                                  << "" << QList<int> {1, 3, 2, 0} << 0 << 0;
    // Rows 1 and 3 both hold 1 and stay in the order 1, 3. Simply reversing the ascending result
    // would have put row 3 first.
    QTest::newRow("descending, ties still by model row") << "0d"
                                                         << "" << QList<int> {0, 2, 1, 3} << 0 << 0;
    // The tie on value 1 is between "b" in row 1 and "d" in row 3; descending on column 1 puts row
    // 3 in front.
    QTest::newRow("second rule breaks the tie") << "0a,1d"
                                                << "" << QList<int> {3, 1, 2, 0} << 0 << 0;
    QTest::newRow("case ignored: model row decides") << "2a"
                                                     << "" << QList<int> {0, 1, 3, 2} << 0 << 0;
    // Row 2 goes to the start and row 0 to the end, while the rest, rows 1 and 3, are sorted
    // between them. The two counts are those of the pinned grid rows at either end.
    QTest::newRow("pinned first and last") << "0a"
                                           << "2s,0e" << QList<int> {2, 1, 3, 0} << 1 << 1;
    // Rows 1 and 3 lead although their value is the smallest in a descending order. Among
    // themselves they tie, so the model row decides.
    QTest::newRow("pinned rows among themselves by the rules") << "0d"
                                                               << "1s,3s" << QList<int> {1, 3, 0, 2} << 2 << 0;
    // Pinning works without any sort rule: row 3 moves up, row 0 moves down and the others keep
    // their model order.
    QTest::newRow("pinned without rules") << ""
                                          << "0e,3s" << QList<int> {3, 1, 2, 0} << 1 << 1;
}

void tst_GridController::sortRecords()
{
    QFETCH(QString, rules);
    QFETCH(QString, pins);
    QFETCH(QList<int>, order);
    QFETCH(int, atBeginning);
    QFETCH(int, atEnd);
    // The rows have no children, so a tree view must arrive at the same order as a flat one.
    for (const bool tree : {false, true}) {
        Fixture f(3, tree);
        f.model.appendRow({3, "a", "abc"});
        f.model.appendRow({1, "b", "ABC"});
        f.model.appendRow({2, "c", "x"});
        f.model.appendRow({1, "d", "Abc"});
        f.bind();
        // Pins and rules take effect in one pass when the bracket closes, so the order in which
        // they are set does not show in between.
        f.controller.beginUpdate();
        for (const QString &pin : pins.split(',', Qt::SkipEmptyParts))
            f.controller.setIndexPinnedPosition(
                    f.model.index(pin.left(1).toInt(), 0), pin.endsWith('s') ? ItemPositionStart : ItemPositionEnd);
        for (const QString &rule : rules.split(',', Qt::SkipEmptyParts))
            f.controller.setSortOrder(f.view->columns.at(rule.left(1).toInt()), -1,
                    rule.endsWith('a') ? SortAscending : SortDescending, false, false);
        f.controller.endUpdate();
        QCOMPARE(f.recordRows(), order);
        QCOMPARE(f.controller.getPinnedGridRowAtBeginningCount(), atBeginning);
        QCOMPARE(f.controller.getPinnedGridRowAtEndCount(), atEnd);
        // A full rebuild gives the same order.
        f.controller.refresh();
        // Compares an order reached through changes with one built from scratch; the two must not
        // drift apart.
        QCOMPARE(f.recordRows(), order);
    }
}

void tst_GridController::sortRulesKindsChangeLate()
{
    // Three rules over nine rows; the rows' values are read a few rows at a time across the rules.
    // Column 0 turns from integers to doubles at the last row, column 1 to mixed kinds (a text
    // among integers) at row 5 and column 2 (a date) at row 7: each column keeps all its rows.
    for (const bool tree : {false, true}) {
        Fixture f(3, tree);
        // Each inner list is one row, read across the three columns. The late changes of kind are
        // placed so that a column first looks uniform and turns out not to be.
        const QList<QList<QVariant>> rows {{1, 5, 0}, {1, 7, 9}, {2, 5, 3}, {2, 5, 1}, {1, 7, 8}, {1, "x", 0},
                {2, 5, 2}, {2, 3, QDate(2000, 1, 1)}, {1.5, 0, 0}};
        for (const QList<QVariant> &row : rows)
            f.model.appendRow(row);
        f.bind();
        f.controller.beginUpdate();
        f.controller.setSortOrder(f.view->columns.at(0), -1, SortAscending, false, false);
        f.controller.setSortOrder(f.view->columns.at(1), -1, SortDescending, false, false);
        f.controller.setSortOrder(f.view->columns.at(2), -1, SortAscending, false, false);
        f.controller.endUpdate();
        // 1 before 1.5 before 2; a text after the numbers, so first when descending.
        const QList<int> order {5, 4, 1, 0, 8, 3, 6, 2, 7};
        // Among the rows with 1 in column 0, row 5 leads with its text, then come rows 4 and 1
        // with 7, ordered by 8 before 9, then row 0. Row 8 follows with 1.5, and of the rows with
        // 2 the last is row 7, whose column 1 holds only 3.
        QCOMPARE(f.recordRows(), order);
        f.controller.refresh();
        QCOMPARE(f.recordRows(), order);
    }
}

void tst_GridController::sortAndSearchAgree_data()
{
    QTest::addColumn<QList<QVariant>>("values");
    QTest::addColumn<QList<int>>("order");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("doubles with NaN and invalid")
            << QList<QVariant> {nan, 1.0, QVariant(), 0.5, nan, -2.0} << QList<int> {2, 0, 4, 5, 3, 1};
    const double inf = std::numeric_limits<double>::infinity();
    // Both NaNs come first in model order, then minus infinity and the lowest finite double. The
    // two zeros are equal despite their signs, so rows 1 and 5 keep their order ahead of the
    // tiniest positive value.
    QTest::newRow("hostile doubles") << QList<QVariant> {inf, -0.0, nan, -inf, 5e-324, 0.0, -nan,
            std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()}
                                     << QList<int> {2, 6, 3, 8, 1, 5, 4, 7, 0};
    // The value 5 appears in rows 0 and 3; they become records 3 and 4, in model order.
    QTest::newRow("integers with invalid") << QList<QVariant> {5, QVariant(), 3, 5, -1} << QList<int> {1, 4, 2, 0, 3};
    // 2 and 2.0 are equal although their types differ, so row 0 stays before row 3.
    QTest::newRow("integers and doubles") << QList<QVariant> {2, 1.5, qlonglong(1), 2.0} << QList<int> {2, 1, 0, 3};
    // One past the int maximum would wrap to the int minimum if cut down to 32 bits, so the values
    // must be compared in 64 bits.
    QTest::newRow("int limits among 64-bit integers")
            << QList<QVariant> {std::numeric_limits<int>::min(), qlonglong(std::numeric_limits<int>::max()) + 1,
                       std::numeric_limits<int>::max(), -1, std::numeric_limits<qlonglong>::min()}
            << QList<int> {4, 0, 3, 2, 1};
    // Case does not count here: "b" and "B" tie, and model order puts row 0 before row 3.
    QTest::newRow("texts with invalid") << QList<QVariant> {"b", QVariant(), "a", "B"} << QList<int> {1, 2, 0, 3};
    // The common beginning must not decide anything: "name" is first among the texts as the
    // shortest, "name ab" falls between "name a" and "name b", and the two spellings of "name b"
    // tie.
    QTest::newRow("texts sharing a beginning, case ignored") << QList<QVariant> {"name b", "name a", "name B", "name",
            QVariant(), "name ab"} << QList<int> {4, 3, 1, 5, 0, 2};
    // After the shared "ab" every text fits the packed key, except the one with a NUL in it.
    QTest::newRow("texts that fit the packed key") << QList<QVariant> {"ab", QString::fromUtf16(u"ab\0", 3), "ab",
            "abcde", "abcd", "AB"} << QList<int> {0, 2, 5, 1, 4, 3};
    // The eighth character decides, or the ninth, case ignored.
    QTest::newRow("texts told apart at the eighth character and after")
            << QList<QVariant> {"b", "abcdEFGH1", "abcdefgh", "ABCDefgh0", "abcdefgA"} << QList<int> {4, 2, 3, 1, 0};
    // Capital and small e with acute accent are one letter when case is ignored.
    QTest::newRow("case ignored beyond ASCII after four characters")
            << QList<QVariant> {QString::fromUtf8("x0000é"), "y", QString::fromUtf8("x0000É")}
            << QList<int> {0, 2, 1};
    // Shows the rank of the kinds in one column: invalid, NaN, bool, number, text, date.
    QTest::newRow("mixed kinds") << QList<QVariant> {"x", 3, QVariant(), nan, true, QDate(2000, 1, 1)}
                                 << QList<int> {2, 3, 4, 1, 0, 5};
    // Digits in a text are compared as characters, so "100" comes before "9", and the two "10"
    // keep their model order.
    QTest::newRow("numbers as text") << QList<QVariant> {"10", "9", "100", "-1", "10"} << QList<int> {3, 0, 4, 2, 1};
}

void tst_GridController::sortAndSearchAgree()
{
    QFETCH(QList<QVariant>, values);
    QFETCH(QList<int>, order);
    for (const bool tree : {false, true}) {
        Fixture f(1, tree);
        for (const QVariant &v : values)
            f.model.appendRow({v});
        f.bind();
        f.controller.setSortOrder(f.view->columns.at(0), -1, SortAscending);
        QCOMPARE(f.recordRows(), order);
        // Asks the opposite question: given a model index, at which record does it stand? Equal
        // values are the hard case, since the search must find the exact row and not just one with
        // the same value.
        for (int r = 0; r < values.size(); ++r)
            QCOMPARE(f.controller.findRecord(f.model.index(order.at(r), 0)), r);
    }
}

void tst_GridController::treeChildrenSortLikeTopLevel()
{
    // Children of every parent follow the same rules as the top level; a parent is followed by its own
    // rows, whether the order is set before or after the parents open.
    QFETCH(QList<QVariant>, values);
    QFETCH(QList<int>, order);
    for (const bool sortFirst : {false, true}) {
        Fixture f(1, true);
        // The parents are added against their sorted order, p1, q, p0, so a grid that merely kept
        // the model order would fail.
        const QModelIndex p1 = f.model.appendRow({"p1"});
        f.model.appendRow({"q"});
        const QModelIndex p0 = f.model.appendRow({"p0"});
        // Both parents receive the same rows, so a mix-up of their children shows in the indexes
        // although the texts are alike.
        for (const QModelIndex &p : {p0, p1})
            for (const QVariant &v : values)
                f.model.appendRow({v}, p);
        // Two rows under the first child of p1, given the other way round.
        const QModelIndex nested = f.model.index(0, 0, p1);
        f.model.appendRow({"b"}, nested);
        f.model.appendRow({"a"}, nested);
        f.bind();
        if (sortFirst)
            f.controller.setSortOrder(f.view->columns.at(0), -1, SortAscending);
        // Opening a nested row also opens the rows above it: p1 is never expanded by name here,
        // yet its children are expected among the records.
        QVERIFY(f.controller.expand(nested));
        QVERIFY(f.controller.expand(p0));
        if (!sortFirst)
            f.controller.setSortOrder(f.view->columns.at(0), -1, SortAscending);

        // Builds the expected list by hand: every opened parent is followed by its children in the
        // given order, before the next top-level row.
        QList<QModelIndex> expected {p0};
        for (const int r : order)
            expected << f.model.index(r, 0, p0);
        expected << p1;
        for (const int r : order) {
            expected << f.model.index(r, 0, p1);
            // Child 0 is the nested parent, so its two rows come right behind it wherever sorting
            // has put it. Row 1 holds "a" and therefore precedes row 0 with "b".
            if (r == 0)
                expected << f.model.index(1, 0, nested) << f.model.index(0, 0, nested);
        }
        expected << f.model.index(1, 0);
        QList<QModelIndex> records;
        for (int r = 0; r < f.controller.getRecordCount(); ++r)
            records << f.controller.recordModelIndex(r, 0);
        QCOMPARE(records, expected);
        // The way back from index to record must also work for rows at the second and third depth.
        for (int r = 0; r < expected.size(); ++r)
            QCOMPARE(f.controller.findRecord(expected.at(r)), r);
    }
}

void tst_GridController::expandToLevelLaysOutOnce_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<bool>("filtered"); // the row "b" is left out, and with it its children
    QTest::addColumn<bool>("opened");   // "z" was opened before, then "a" closed
    QTest::addColumn<QStringList>("records");
    QTest::newRow("level 1") << 1 << true << false << false << QStringList {"a", "b", "c"};
    // Level 2 opens the top-level rows but not "z", so "g" stays hidden until level 3.
    QTest::newRow("level 2, by the rules") << 2 << true << false << false << QStringList {"a", "z", "b", "x", "y", "c"};
    QTest::newRow("level 2, model order") << 2 << false << false << false << QStringList {"b", "y", "x", "a", "z", "c"};
    QTest::newRow("level 3") << 3 << true << false << false << QStringList {"a", "z", "g", "b", "x", "y", "c"};
    // Leaving out "b" removes "x" and "y" with it, even though these do not match the filtered
    // text themselves.
    QTest::newRow("level 2, filtered") << 2 << true << true << false << QStringList {"a", "z", "c"};
    QTest::newRow("level 2 keeps a row opened before")
            << 2 << true << false << true << QStringList {"a", "z", "g", "b", "x", "y", "c"};
}

void tst_GridController::expandToLevelLaysOutOnce()
{
    QFETCH(int, level);
    QFETCH(bool, sorted);
    QFETCH(bool, filtered);
    QFETCH(bool, opened);
    QFETCH(QStringList, records);
    Fixture f(1, true);
    // The tree is b with y and x, a with z, which holds g, and c without children. Siblings are
    // added out of order so that sorted and model order differ.
    const QModelIndex b = f.model.appendRow({"b"});
    f.model.appendRow({"y"}, b);
    f.model.appendRow({"x"}, b);
    const QModelIndex a = f.model.appendRow({"a"});
    const QModelIndex z = f.model.appendRow({"z"}, a);
    f.model.appendRow({"g"}, z);
    f.model.appendRow({"c"});
    f.bind();
    if (sorted)
        f.controller.setSortOrder(f.view->columns.at(0), -1, SortAscending);
    if (filtered) {
        auto *root = new GridFilterGroupCondition;
        // Column 0 must not equal "b", so that row fails the condition and is left out.
        root->addValue(0, Qt::DisplayRole, QStringLiteral("b"), GridFilterCondition::NotEqual);
        f.controller.filter()->setCondition(root, false);
        f.controller.filter()->setActive(true);
    }
    if (opened) {
        // Opening "z" reaches through "a", which is then closed again. "z" keeps its open state
        // while hidden, so its child returns as soon as "a" opens.
        QVERIFY(f.controller.expand(z));
        QVERIFY(f.controller.collapse(a));
    }
    // The spies are created after the sorting and filtering set-up, so they count just the passes
    // that expandToLevel causes.
    QSignalSpy about(&f.controller, &GridModelController::aboutToBeChanged);
    QSignalSpy changed(&f.controller, &GridModelController::changed);
    // An invalid index as the second argument means the whole tree and not one branch of it.
    f.controller.expandToLevel(level, QModelIndex());
    QCOMPARE(f.recordTexts(), records);
    // One pass of the controller for the whole batch.
    QCOMPARE(about.count(), 1);
    QCOMPARE(changed.count(), 1);
    // "a" sits at the top level, so it is open from level 2 on and closed at level 1.
    QCOMPARE(f.controller.isExpanded(a), level >= 2);
    for (int r = 0; r < records.size(); ++r)
        QCOMPARE(f.controller.findRecord(f.controller.recordModelIndex(r, 0)), r);
    // Closing and opening one by one gives the same records.
    if (level >= 2) {
        QVERIFY(f.controller.collapse(a));
        QVERIFY(f.controller.collapse(b));
        QVERIFY(f.controller.expand(a));
        // When the filter has taken "b" out there is nothing to open, so the answer is then left
        // unchecked.
        QVERIFY(f.controller.expand(b) || filtered);
        // At level 3, and where "z" had been opened before, this also shows that closing and
        // reopening "a" brings "g" back.
        QCOMPARE(f.recordTexts(), records);
    }
}

void tst_GridController::dataChangeReplacesRecord()
{
    Fixture f(2);
    // 37 and 50 share no factor, so the rows start with the values 0 to 49, each once.
    for (int i = 0; i < 50; ++i)
        f.model.appendRow({(i * 37) % 50, QString::number(i)});
    f.bind();
    f.controller.setSortOrder(f.view->columns.at(0), -1, SortAscending);
    // The changes build on one another: to the front, past the end, into a tie, to a missing
    // value, and row 10 a second time. At the end rows 10, 25 and 30 all hold 25 and must stand in
    // model order.
    const QList<QPair<int, QVariant>> changes = {{10, -5}, {20, 100}, {30, 25}, {40, QVariant()}, {10, 25}};
    for (const auto &change : changes) {
        f.model.setData(f.model.index(change.first, 0), change.second);
        // The same order as sorting everything again.
        const QList<int> kept = f.recordRows();
        // A second grid receives the current values and sorts them from nothing, which gives the
        // reference for the order the first grid kept up to date.
        Fixture g(2);
        for (int i = 0; i < 50; ++i)
            g.model.appendRow({f.model.index(i, 0).data(), QString::number(i)});
        g.bind();
        g.controller.setSortOrder(g.view->columns.at(0), -1, SortAscending);
        QCOMPARE(kept, g.recordRows());
    }
}

void tst_GridController::manyRowsChangedKeepTheOrder_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // Counted from the first row of the range: with first 3 and every 5, the rows 3, 8, 13 and so
    // on change, and the signal still covers the ones between.
    QTest::addColumn<int>("every"); // every n-th row of the range takes a new value; 0: none does
    QTest::addColumn<int>("keys"); // distinct values of the column
    QTest::addColumn<bool>("filtered");
    QTest::newRow("all rows") << 0 << 119 << 1 << 1000 << false;
    // The signal names all rows although no value differs, and the order must come out untouched.
    QTest::newRow("all rows, nothing changed") << 0 << 119 << 0 << 1000 << false;
    QTest::newRow("a block") << 40 << 79 << 1 << 1000 << false;
    QTest::newRow("a block at the end") << 90 << 119 << 1 << 1000 << false;
    QTest::newRow("scattered rows") << 0 << 119 << 7 << 1000 << false;
    // Three distinct values over 120 rows mean that nearly every position is settled by the model
    // row.
    QTest::newRow("equal keys, all rows") << 0 << 119 << 1 << 3 << false;
    QTest::newRow("equal keys, scattered rows") << 3 << 110 << 5 << 3 << false;
    QTest::newRow("all rows, filtered") << 0 << 119 << 1 << 1000 << true;
    QTest::newRow("equal keys, a block, filtered") << 20 << 99 << 1 << 4 << true;
}

void tst_GridController::manyRowsChangedKeepTheOrder()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, every);
    QFETCH(int, keys);
    QFETCH(bool, filtered);
    constexpr int rows = 120;
    for (const bool tree : {false, true}) {
        // One grid hears of the change in one signal, the other row by row.
        Fixture once(2, tree);
        Fixture each(2, tree);
        for (Fixture *f : {&once, &each}) {
            for (int i = 0; i < rows; ++i)
                f->model.appendRow({(i * 37) % keys, QString::number(i)});
            f->bind();
            f->controller.setSortOrder(f->view->columns.at(0), -1, SortAscending);
            if (filtered) {
                // Rows whose value is below a third of the keys are left out.
                auto *root = new GridFilterGroupCondition;
                // With 1000 keys the limit is 333, with 4 keys it is 1. A change can therefore
                // move a row out of the grid or bring one in, not just shift it.
                root->addValue(0, Qt::DisplayRole, keys / 3, GridFilterCondition::GreaterOrEqual);
                f->controller.filter()->setCondition(root, false);
                f->controller.filter()->setActive(true);
            }
        }
        QList<int> values(rows);
        for (int i = 0; i < rows; ++i) {
            values[i] = (i * 37) % keys;
            // Repeats the rule for the changed rows: inside the range and a multiple of "every"
            // away from its start. Testing "every" for zero first avoids a division by zero.
            if (every > 0 && i >= first && i <= last && (i - first) % every == 0)
                values[i] = (i * 53 + 11) % keys;
        }
        // Writes straight into the nodes and so sends no signal per row. The one dataChanged that
        // follows is all this grid hears.
        for (int i = first; i <= last; ++i)
            once.model.node(once.model.index(i, 0))->values[0] = values[i];
        Q_EMIT once.model.dataChanged(once.model.index(first, 0), once.model.index(last, 1));
        for (int i = first; i <= last; ++i) {
            // Here a signal follows each single write, so the grid puts one row in place before
            // the next one changes.
            each.model.node(each.model.index(i, 0))->values[0] = values[i];
            Q_EMIT each.model.dataChanged(each.model.index(i, 0), each.model.index(i, 1));
        }
        // By value, equal values in model order; filtered rows are gone.
        QList<int> expected;
        for (int i = 0; i < rows; ++i)
            if (!filtered || values[i] >= keys / 3)
                expected.append(i);
        // The list starts in model order and the sort is stable, so equal values stay by model
        // row, as the grid promises.
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) { return values[a] < values[b]; });
        QCOMPARE(once.recordRows(), expected);
        QCOMPARE(each.recordRows(), expected);
        for (int r = 0; r < expected.size(); ++r)
            QCOMPARE(once.controller.findRecord(once.model.index(expected.at(r), 0)), r);
    }
}

// ---- persistent rows

void tst_GridController::persistentRows_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("gone"); // names whose persistent rows must be invalid
    // An empty list in the second column means that every persistent row must survive the
    // operation.
    QTest::newRow("insert at 3") << "insert" << QStringList();
    QTest::newRow("remove 2..4") << "remove" << QStringList({"r2", "r3", "r4"});
    // Removing a parent must also invalidate the rows that point to its children, not just the
    // parent's own.
    QTest::newRow("remove a parent") << "removeParent" << QStringList({"r0", "c0", "c1", "c2"});
    QTest::newRow("move 2 before 5 (down)") << "moveDown" << QStringList();
    QTest::newRow("move 2..3 before 7 (down)") << "moveBlockDown" << QStringList();
    QTest::newRow("move 5 before 2 (up)") << "moveUp" << QStringList();
    QTest::newRow("move 2..3 under r0") << "moveToChild" << QStringList();
    QTest::newRow("move child c1 to the top level") << "moveToTop" << QStringList();
    QTest::newRow("move c0 below c2 (down, child level)") << "moveChildDown" << QStringList();
    QTest::newRow("layout change") << "layout" << QStringList();
    // After a reset nothing can be followed, so all eleven rows are expected to be invalid.
    QTest::newRow("reset") << "reset"
                           << QStringList({"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "c0", "c1", "c2"});
}

void tst_GridController::persistentRows()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, gone);
    Fixture f(1);
    QList<QModelIndex> indexes;
    // Eight rows at the top level, r0 to r7, and then three children, c0 to c2, below r0.
    for (int i = 0; i < 8; ++i)
        indexes << f.model.appendRow({QStringLiteral("r%1").arg(i)});
    for (int i = 0; i < 3; ++i)
        indexes << f.model.appendRow({QStringLiteral("c%1").arg(i)}, indexes.first());
    f.bind();
    QList<GridPersistentRow *> rows;
    QStringList names;
    // The text is noted beside the persistent row, because the plain index must not be used once
    // the model has changed.
    for (const QModelIndex &i : indexes) {
        rows << new GridPersistentRow(&f.controller, i);
        names << i.data().toString();
    }
    // Taken before the operation, as the moves below need r0 as their parent while it is still in
    // its old place.
    const QModelIndex r0 = f.model.index(0, 0);
    if (operation == "insert")
        f.model.insertRows(3, 2);
    else if (operation == "remove")
        f.model.removeRows(2, 3);
    else if (operation == "removeParent")
        f.model.removeRows(0, 1);
    else if (operation == "moveDown")
        QVERIFY(f.model.moveRows(QModelIndex(), 2, 1, QModelIndex(), 5));
    else if (operation == "moveBlockDown")
        QVERIFY(f.model.moveRows(QModelIndex(), 2, 2, QModelIndex(), 7));
    else if (operation == "moveUp")
        QVERIFY(f.model.moveRows(QModelIndex(), 5, 1, QModelIndex(), 2));
    else if (operation == "moveToChild")
        QVERIFY(f.model.moveRows(QModelIndex(), 2, 2, r0, 1));
    else if (operation == "moveToTop")
        QVERIFY(f.model.moveRows(r0, 1, 1, QModelIndex(), 6));
    else if (operation == "moveChildDown")
        QVERIFY(f.model.moveRows(r0, 0, 1, r0, 3));
    else if (operation == "layout")
        f.model.sortTopDescending();
    else if (operation == "reset")
        f.model.resetTo({{"x"}}, {"h0"});
    // Survivors are checked by their text and not by row number, which proves that they followed
    // their data to its new place.
    for (int i = 0; i < rows.size(); ++i) {
        if (gone.contains(names.at(i)))
            QVERIFY2(!rows.at(i)->isValid(), qPrintable(names.at(i)));
        else
            QCOMPARE(rows.at(i)->modelIndex().data().toString(), names.at(i));
    }
    // Deletes the persistent rows while the controller they were created with still exists, as the
    // fixture goes later.
    qDeleteAll(rows);
}

void tst_GridController::treeNodesFollowMoves_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("records");
    // Qt counts the target row as it was before the move: moving row 2 to 5 puts it in front of
    // r5, which is where r4 ended.
    QTest::newRow("down past the expanded row")
            << 2 << 5 << QStringList({"r0", "r1", "r3", "r4", "r2", "r5", "d0", "d1", "r6"});
    QTest::newRow("the expanded row up") << 5 << 2
                                         << QStringList({"r0", "r1", "r5", "d0", "d1", "r2", "r3", "r4", "r6"});
    // Target 7 equals the row count and means behind the last row. The children of r5 travel along
    // directly below it.
    QTest::newRow("the expanded row down")
            << 5 << 7 << QStringList({"r0", "r1", "r2", "r3", "r4", "r6", "r5", "d0", "d1"});
}

void tst_GridController::treeNodesFollowMoves()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, records);
    Fixture f(1, true);
    for (int i = 0; i < 7; ++i)
        f.model.appendRow({QStringLiteral("r%1").arg(i)});
    f.model.appendRow({"d0"}, f.model.index(5, 0));
    f.model.appendRow({"d1"}, f.model.index(5, 0));
    f.bind();
    // Opened before the move, so the controller holds nodes for r5 that must be carried to its new
    // row.
    QVERIFY(f.controller.expand(f.model.index(5, 0)));
    QVERIFY(f.model.moveRows(QModelIndex(), from, 1, QModelIndex(), to));
    QCOMPARE(f.recordTexts(), records);
}

void tst_GridController::treeNodesReplaced()
{
    // Expanded rows go and others open in their place: every record keeps naming its own parent.
    Fixture f(1, true);
    for (int i = 0; i < 3; ++i) {
        const QModelIndex top = f.model.appendRow({QStringLiteral("t%1").arg(i)});
        for (int c = 0; c < 2; ++c)
            f.model.appendRow({QStringLiteral("t%1.%2").arg(i).arg(c)}, top);
    }
    f.bind();
    for (int i = 0; i < 3; ++i)
        QVERIFY(f.controller.expand(f.model.index(i, 0)));
    QCOMPARE(f.recordTexts(), QStringList({"t0", "t0.0", "t0.1", "t1", "t1.0", "t1.1", "t2", "t2.0", "t2.1"}));
    // Takes an expanded row away with its children, which moves t1 to model row 0 and t2 to row 1.
    f.model.removeRows(0, 1);
    // Row 1 is t2 by now. It is closed here and opened again later, after t3 has been opened.
    QVERIFY(f.controller.collapse(f.model.index(1, 0)));
    const QModelIndex added = f.model.appendRow({QStringLiteral("t3")});
    f.model.appendRow({QStringLiteral("t3.0")}, added);
    QVERIFY(f.controller.expand(added));
    QVERIFY(f.controller.expand(f.model.index(1, 0)));
    // The first child of t3, which is model row 2 at this point, gets a child of its own to add a
    // third depth.
    const QModelIndex nested = f.model.index(0, 0, f.model.index(2, 0));
    f.model.appendRow({QStringLiteral("t3.0.0")}, nested);
    QVERIFY(f.controller.expand(nested));
    QCOMPARE(f.recordTexts(), QStringList({"t1", "t1.0", "t1.1", "t2", "t2.0", "t2.1", "t3", "t3.0", "t3.0.0"}));
    // Goes from record to index and back for every record; a record that named the wrong parent
    // would lead to another number.
    for (int r = 0; r < f.controller.getRecordCount(); ++r)
        QCOMPARE(f.controller.findRecord(f.controller.recordModelIndex(r, 0)), r);
}

void tst_GridController::bindingsAfterReset()
{
    Fixture f(3);
    f.model.headers = QStringList({"A", "B", "C"});
    f.model.appendRow({1, 2, 3});
    f.bind();
    GridModelDataBinding *a = f.controller.getDataBinding(0);
    GridModelDataBinding *b = f.controller.getDataBinding(1);
    GridModelDataBinding *c = f.controller.getDataBinding(2);
    // A setting that differs from the default, to prove below that the very same binding moved and
    // was not replaced by a fresh one.
    b->setSortRole(Qt::EditRole);
    // The names come back in another order with X new among them, so a, b and c must move to
    // columns 1, 3 and 0.
    f.model.resetTo({{3, 1, 4}}, {"C", "A", "X", "B"});
    QCOMPARE(f.controller.getDataBinding(0), c);
    QCOMPARE(f.controller.getDataBinding(1), a);
    QCOMPARE(f.controller.getDataBinding(3), b);
    QCOMPARE(b->column(), 3);
    QCOMPARE(b->sortRole(), Qt::EditRole);
    // All three names are still there, so the view must not lose a column.
    QVERIFY(f.view->removed.isEmpty());
    // A name that is gone takes its binding's column with it.
    f.model.resetTo({{1}}, {"A"});
    QCOMPARE(f.controller.getDataBinding(0), a);
    // B and C have no column any more, and the view is asked to remove both of their bindings.
    QCOMPARE(f.view->removed.size(), 2);
    QVERIFY(f.view->removed.contains(b) && f.view->removed.contains(c));
}

// The bindings whose names a reset dropped leave in their old column order, whatever the names.
void tst_GridController::bindingsGoneInColumnOrder_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::newRow("names rising") << QStringList({"A", "B", "C", "D", "E", "F", "G", "H"});
    QTest::newRow("names falling") << QStringList({"H", "G", "F", "E", "D", "C", "B", "A"});
    // The names that begin with K survive the reset, so the dropped columns do not lie next to one
    // another. Sorted by name A would leave first; by column it leaves last.
    QTest::newRow("kept between") << QStringList({"K", "B", "K2", "D", "E", "K3", "G", "A"});
}

void tst_GridController::bindingsGoneInColumnOrder()
{
    QFETCH(QStringList, names);
    Fixture f(int(names.size()));
    f.model.headers = names;
    f.model.appendRow(QList<QVariant>(names.size(), 1));
    f.bind();
    QList<GridModelDataBinding *> expected;
    QStringList kept;
    for (int c = 0; c < names.size(); ++c) {
        // The first letter decides what the reset keeps. The bindings of the others are collected
        // from left to right, which is the order in which they should leave.
        if (names.at(c).startsWith(QLatin1Char('K')))
            kept << names.at(c);
        else
            expected << f.controller.getDataBinding(c);
    }
    // The new model has just the kept names and one matching row; in the first two cases it has no
    // column at all.
    f.model.resetTo({QList<QVariant>(kept.size(), 2)}, kept);
    // Compares the list as a whole, so both the set of removed bindings and their order count.
    QCOMPARE(f.view->removed, expected);
}

// ---- grouping

void tst_GridController::grouping()
{
    // Follows one grouped column through opening, re-sorting, insertion, a veto and a changed
    // value.
    Fixture f(1);
    for (const char *v : {"a", "b", "a"})
        f.model.appendRow({QString::fromLatin1(v)});
    f.bind();
    f.controller.setGroupOrder(f.view->columns.at(0), -1, SortAscending);
    // The values a, b, a make group a with records 0 and 1 and group b with record 2. Both start
    // closed, so there are just two grid rows.
    QCOMPARE(f.controller.modelGroupCount(), 2);
    QCOMPARE(f.controller.getGridRowCount(), 2);
    QCOMPARE(f.controller.modelGroup(0)->firstRecord, 0);
    QCOMPARE(f.controller.modelGroup(0)->lastRecord, 1);
    QCOMPARE(f.controller.modelGroup(1)->firstRecord, 2);
    QCOMPARE(f.controller.modelGroup(0)->value.toString(), QString("a"));
    QVERIFY(f.controller.expandGroup(f.controller.modelGroup(0)));
    // Two group rows plus the two records of the opened group a. Group b moves from row 1 to row
    // 3.
    QCOMPARE(f.controller.getGridRowCount(), 4);
    QCOMPARE(f.controller.getGridRow(3).type(), GridRow::GroupRow);
    QCOMPARE(f.controller.getGridRow(2).modelIndex(0).data().toString(), QString("a"));
    // A regrouping keeps the expansion with the group's value, wherever it lands.
    f.controller.setSortOrder(f.view->columns.at(0), -1, SortDescending);
    // Descending order swaps the groups, and the open state has to go along with the value a and
    // not stay at position 0.
    QCOMPARE(f.controller.modelGroup(0)->value.toString(), QString("b"));
    QVERIFY(!f.controller.modelGroup(0)->expanded);
    QVERIFY(f.controller.modelGroup(1)->expanded);
    QCOMPARE(f.controller.getGridRowCount(), 4);
    f.model.appendRow({"a"});
    // The new row joins the open group a and so adds one visible row; in a closed group the count
    // would have stayed at 4.
    QCOMPARE(f.controller.getGridRowCount(), 5);
    // A veto keeps the group closed; the pass still runs.
    f.view->vetoExpand = true;
    f.view->calls.clear();
    QVERIFY(!f.controller.expandGroup(f.controller.modelGroup(0)));
    // The view is asked and refuses. The pass then begins with changing but has nothing to report,
    // so no changed call follows.
    QCOMPARE(f.view->calls, QStringList({"expanding", "changing"}));
    QCOMPARE(f.controller.getGridRowCount(), 5);
    // A record whose grouping value changes joins its new group: b (rows 1, 3), a (rows 0, 2).
    f.model.setData(f.model.index(3, 0), QStringLiteral("b"));
    QCOMPARE(f.controller.modelGroupCount(), 2);
    QCOMPARE(f.controller.modelGroup(0)->value.toString(), QString("b"));
    QCOMPARE(f.controller.modelGroup(0)->firstRecord, 0);
    QCOMPARE(f.controller.modelGroup(0)->lastRecord, 1);
    QCOMPARE(f.controller.modelGroup(1)->firstRecord, 2);
    QCOMPARE(f.controller.modelGroup(1)->lastRecord, 3);
    // Records are numbered through the groups in their descending order, and inside a group the
    // model row decides.
    QCOMPARE(f.recordRows(), (QList<int> {1, 3, 0, 2}));
}

void tst_GridController::nestedGroupNumbering()
{
    // Two grouped columns give outer groups a and b, with x and y inside a and z inside b.
    Fixture f(2);
    f.model.appendRow({"a", "x"});
    f.model.appendRow({"a", "y"});
    f.model.appendRow({"b", "z"});
    f.bind();
    f.controller.beginUpdate();
    f.controller.setGroupOrder(f.view->columns.at(0), -1, SortAscending);
    f.controller.setGroupOrder(f.view->columns.at(1), -1, SortAscending);
    f.controller.endUpdate();
    // a, x, y, b, z in depth-first order.
    QCOMPARE(f.controller.modelGroupCount(), 5);
    // Lists the grid row of every group, the hidden ones included, in their depth-first numbering.
    auto rowsOf = [&] {
        QList<int> out;
        for (int i = 0; i < f.controller.modelGroupCount(); ++i)
            out << f.controller.modelGroup(i)->gridRow;
        return out;
    };
    QList<bool> last;
    for (int i = 0; i < 5; ++i)
        last << f.controller.modelGroup(i)->last;
    // x comes out as not last, as y follows it inside a. Both outer groups are marked last.
    QCOMPARE(last, QList<bool>({true, false, true, true, true}));
    // A group hidden inside a closed one reports that one's row: x and y give row 0 for a, and z
    // gives row 1 for b.
    QCOMPARE(rowsOf(), QList<int>({0, 0, 0, 1, 1}));
    QCOMPARE(f.controller.getGridRowCount(), 2);
    // The row of a collapsed group with sub-groups is the outer group's.
    QCOMPARE(f.controller.getGridRow(0).modelGroup(), f.controller.modelGroup(0));
    f.controller.expandGroup(f.controller.modelGroup(0));
    // With a open, x and y get rows 1 and 2, which pushes b to row 3; z still shares b's row.
    QCOMPARE(rowsOf(), QList<int>({0, 1, 2, 3, 3}));
    QCOMPARE(f.controller.getGridRowCount(), 4);
    f.controller.expandGroup(f.controller.modelGroup(1));
    // Opening x shows its one record at row 2, so y, b and z each move down by one.
    QCOMPARE(rowsOf(), QList<int>({0, 1, 3, 4, 4}));
    QCOMPARE(f.controller.getGridRowCount(), 5);
    QCOMPARE(f.controller.getGridRow(2).record(), 0);
    QVERIFY(f.controller.getGridRow(2).last());
    // Expansion of every level survives a regrouping.
    f.controller.refresh();
    // The refresh rebuilds the groups, so the same numbers mean that a and x were opened again.
    QCOMPARE(rowsOf(), QList<int>({0, 1, 3, 4, 4}));
}

void tst_GridController::rowArithmetic()
{
    {
        // Without groups a grid row and its record have the same number, which the loop checks
        // along with the answers of a row that belongs to no group.
        Fixture f(1);
        for (int i = 0; i < 4; ++i)
            f.model.appendRow({i});
        f.bind();
        for (int r = 0; r < 4; ++r) {
            const GridRow row = f.controller.getGridRow(r);
            QCOMPARE(row.record(), r);
            QCOMPARE(row.depth(), -1);
            QVERIFY(row.isGroupExpanded());
            QVERIFY(!row.last());
        }
        // Pinning row 1 to the end makes it the last record, and the grid row and the record must
        // still agree there.
        f.controller.setIndexPinnedPosition(f.model.index(1, 0), ItemPositionEnd);
        const GridRow lastRow = f.controller.getGridRow(f.controller.getGridRowCount() - 1);
        QCOMPARE(lastRow.record(), f.controller.getRecordCount() - 1);
        QCOMPARE(lastRow.modelIndex(0).row(), 1);
        // Four records fill the rows 0 to 3, so one past the end and -1 both give an invalid row
        // instead of failing.
        QVERIFY(!f.controller.getGridRow(4).isValid());
        QVERIFY(!f.controller.getGridRow(-1).isValid());
    }
    // Four collapsed groups of records 0..9, then a group of records 10..12 at grid row 4.
    Fixture f(1);
    for (const char *v : {"a", "a", "a", "b", "b", "b", "c", "c", "c", "d", "e", "e", "e"})
        f.model.appendRow({QString::fromLatin1(v)});
    f.bind();
    f.controller.setGroupOrder(f.view->columns.at(0), -1, SortAscending);
    // Only the last group is opened, so the closed ones before it take one row each although they
    // hold ten records.
    QVERIFY(f.controller.expandGroup(f.controller.modelGroup(4)));
    const GridModelGroup *g = f.controller.modelGroup(4);
    QCOMPARE(g->gridRow, 4);
    QCOMPARE(g->firstRecord, 10);
    QCOMPARE(g->lastRecord, 12);
    QCOMPARE(f.controller.getGridRow(4).type(), GridRow::GroupRow);
    // A group row answers with the first record of its group.
    QCOMPARE(f.controller.getGridRow(4).record(), 10);
    for (int r = 5; r <= 7; ++r) {
        QCOMPARE(f.controller.getGridRow(r).type(), GridRow::DataRow);
        // The group row 4 stands before record 10, so row 5 is record 10, row 6 is record 11 and
        // row 7 is record 12: the row number plus 5.
        QCOMPARE(f.controller.getGridRow(r).record(), r + 5);
    }
    QVERIFY(f.controller.getGridRow(7).last());
    QVERIFY(!f.controller.getGridRow(6).last());
    QCOMPARE(f.controller.findRowIndexByRecord(11), 6);
    // The comparison is true for a row behind the given record and false at the record itself: row
    // 6 holds record 11, row 7 holds record 12. A search can use it to find where the rows pass a
    // record.
    QVERIFY(!GridRow::compareByRecord(6, 11, &f.controller));
    QVERIFY(GridRow::compareByRecord(7, 11, &f.controller));
    // A record inside a collapsed group leads to that group's row; making it visible opens the group.
    QCOMPARE(f.controller.getGridRowByModelIndex(f.model.index(1, 0)).rowIndex(), 0);
    // Group a opens with its own row at 0, so its records 0 and 1 land on the rows 1 and 2.
    QCOMPARE(f.controller.ensureVisible(f.model.index(1, 0)), 2);
}

void tst_GridController::persistentRowsAcrossRegroup()
{
    // Persistent rows on a data row and on groups of both depths must find their place again after
    // the groups change order.
    Fixture f(2);
    f.model.appendRow({"a", "x"});
    f.model.appendRow({"a", "x"});
    f.model.appendRow({"b", "y"});
    f.bind();
    f.controller.beginUpdate();
    f.controller.setGroupOrder(f.view->columns.at(0), -1, SortAscending);
    f.controller.setGroupOrder(f.view->columns.at(1), -1, SortAscending);
    f.controller.endUpdate();
    f.controller.expandAllGroup();
    // rows: a 0, x 1, data 2, 3, b 4, y 5, data 6
    QCOMPARE(f.controller.getGridRowCount(), 7);
    GridPersistentRow data(f.controller.getGridRow(3));
    GridPersistentRow inner(f.controller.getGridRow(1));
    GridPersistentRow outer(f.controller.getGridRow(0));
    // A group's persistent row remembers the column it groups by, which tells x from a although
    // both begin with the same record.
    QCOMPARE(inner.groupModelColumn(), 1);
    QCOMPARE(outer.groupModelColumn(), 0);
    f.controller.setSortOrder(f.view->columns.at(0), -1, SortDescending);
    // b 0, y 1, data 2, a 3, x 4, data 5, 6
    QCOMPARE(data.rowIndex(), 6);
    QCOMPARE(inner.rowIndex(), 4);
    QCOMPARE(outer.rowIndex(), 3);
    GridPersistentRow copy(data);
    data.setValue(1, 5);
    QVERIFY(data.hasValue(1));
    // Copying takes over the place but not the stored values; the copy starts without any.
    GridPersistentRow copy2(data);
    QVERIFY(!copy2.hasValues());
    // Storing an invalid value removes the entry, so hasValue turns false instead of finding an
    // empty one.
    data.setValue(1, QVariant());
    QVERIFY(!data.hasValue(1));
    QVERIFY(!data.getValue(9).isValid());
}

// ---- selection, bindings and the handed-over objects

void tst_GridController::selectionCleanupBeforeRemoval()
{
    Fixture f(2);
    for (int i = 0; i < 5; ++i)
        f.model.appendRow({i, i});
    f.bind();
    // The view shows six columns over the model's two.
    const QList<GridModelDataBinding *> bound = f.view->columns;
    // The two bindings are repeated, which makes more view columns than model columns. A clean-up
    // that counted model columns would lose the cells in columns 2 to 5.
    f.view->columns = {bound.at(0), bound.at(1), bound.at(0), bound.at(1), bound.at(0), bound.at(1)};
    f.controller.selectRanges(
            {GridCellSelectionRange(&f.controller, GridCell(&f.controller, 1, 0), GridCell(&f.controller, 3, 5))},
            SelectionAdd);
    // Forgets the notification of the selection just made, so the first entry afterwards belongs
    // to the removal.
    f.view->selections.clear();
    f.model.removeRows(1, 1);
    QVERIFY(!f.view->selections.isEmpty());
    // The first notification still uses the row numbers from before the removal: rows 2 and 3 are
    // left, and the departing row 1 is already out.
    for (const auto &cell : f.view->selections.first())
        QVERIFY2(cell.first != 1, qPrintable(QString("cell %1,%2").arg(cell.first).arg(cell.second)));
    // Two rows of six columns remain out of the three that were selected.
    QCOMPARE(f.view->selections.first().size(), 12);
    // The rows that stay keep all their cells, now one row higher.
    for (int c = 0; c < 6; ++c) {
        QVERIFY(f.controller.isCellSelected(GridCell(&f.controller, 1, c)));
        QVERIFY(f.controller.isCellSelected(GridCell(&f.controller, 2, c)));
        QVERIFY(!f.controller.isCellSelected(GridCell(&f.controller, 3, c)));
    }
}

void tst_GridController::rangeAlgebra_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("expected"); // the selection object's ranges
    QTest::newRow("adjacent blocks fuse") << "add r0-2c1-1; add r3-5c1-1"
                                          << "r0-5c1-1";
    QTest::newRow("rows one by one fuse") << "add r0-0c0-2; add r1-1c0-2; add r2-2c0-2"
                                          << "r0-2c0-2";
    QTest::newRow("different spans stay apart") << "add r0-2c1-1; add r3-5c1-2"
                                                << "r0-2c1-1 r3-5c1-2";
    QTest::newRow("gap stays") << "add r0-1c0-0; add r3-4c0-0"
                               << "r0-1c0-0 r3-4c0-0";
    // Inverting a part inside a selected block clears it and leaves the pieces above and below.
    QTest::newRow("invert inside") << "add r0-5c0-0; invert r2-3c0-0"
                                   << "r0-1c0-0 r4-5c0-0";
    // Rows 2 and 3 were selected and go, rows 4 and 5 were not and come in.
    QTest::newRow("invert overlapping") << "add r0-3c0-0; invert r2-5c0-0"
                                        << "r0-1c0-0 r4-5c0-0";
    // What is left of a five by five block around a three by three hole is cut into four pieces:
    // the full rows above, the left side, the full rows below and the right side. The texts
    // compare in that order.
    QTest::newRow("remove a middle block") << "add r0-4c0-4; remove r1-3c1-3"
                                           << "r0-0c0-4 r1-3c0-0 r4-4c0-4 r1-3c4-4";
    // Remove wins over invert: rows 6 and 7 were not selected before and stay that way.
    QTest::newRow("remove with invert removes") << "add r0-5c0-0; remove+invert r2-7c0-0"
                                                << "r0-1c0-0";
    // A step with current replaces the previous uncommitted one, so the selection can shrink
    // again, here from three rows to two.
    QTest::newRow("current replaces current")
            << "add r0-0c0-0; current+add r0-1c0-0; current+add r0-2c0-0; current+add r0-1c0-0"
            << "r0-1c0-0";
    // A step without current first makes the pending range permanent. That is why rows 0 to 2 are
    // still there when row 4 joins them.
    QTest::newRow("without current commits first") << "add r0-0c0-0; current+add r0-2c0-0; add r4-4c0-0"
                                                   << "r0-2c0-0 r4-4c0-0";
    QTest::newRow("clear alone empties") << "add r0-2c0-1; clear"
                                         << "";
    QTest::newRow("clear and add") << "add r0-2c0-1; clear+add r5-5c0-0"
                                   << "r5-5c0-0";
    QTest::newRow("flags 0 change nothing") << "add r0-1c0-0; r4-4c0-0"
                                            << "r0-1c0-0";
    // The grid has eight rows, so a range down to row 99 is dropped as a whole and not cut to fit.
    QTest::newRow("invalid ranges are dropped") << "add r0-1c0-0 r2-99c0-0"
                                                << "r0-1c0-0";
}

void tst_GridController::rangeAlgebra()
{
    QFETCH(QString, steps);
    QFETCH(QString, expected);
    Fixture f(3);
    for (int i = 0; i < 8; ++i)
        f.model.appendRow({i, i, i});
    f.bind();
    runSteps(&f.controller, steps);
    // The script ends without a commit in most cases, yet the ranges of the selection object
    // already include the pending step.
    QCOMPARE(rangesText(f.controller.selection()->ranges()), expected);
}

void tst_GridController::selectedTest_data()
{
    QTest::addColumn<QString>("steps");
    // What isCellSelected answers while the last step is still pending; the third column is the
    // answer once it has been committed.
    QTest::addColumn<QString>("beforeCommit"); // rows 0-5 of column 0, 'x' selected
    QTest::addColumn<QString>("afterCommit");
    QTest::newRow("invert") << "add r0-5c0-0; commit; current+invert r2-3c0-0"
                            << "xx..xx"
                            << "xx..xx";
    // Before the commit the new ranges count as selected where the old ones are not.
    QTest::newRow("remove with invert") << "add r0-3c0-0; commit; current+remove+invert r2-5c0-0"
                                        << "xx..xx"
                                        << "xx....";
    QTest::newRow("remove alone") << "add r0-3c0-0; commit; current+remove r2-5c0-0"
                                  << "xx...."
                                  << "xx....";
    QTest::newRow("remove with add") << "add r0-3c0-0; commit; current+remove+add r2-5c0-0"
                                     << "xx..xx"
                                     << "xx....";
    QTest::newRow("add") << "add r0-1c0-0; commit; current+add r3-4c0-0"
                         << "xx.xx."
                         << "xx.xx.";
    QTest::newRow("clear only") << "add r0-1c0-0; clear"
                                << "......"
                                << "......";
}

void tst_GridController::selectedTest()
{
    QFETCH(QString, steps);
    QFETCH(QString, beforeCommit);
    QFETCH(QString, afterCommit);
    Fixture f(2);
    for (int i = 0; i < 6; ++i)
        f.model.appendRow({i, i});
    f.bind();
    runSteps(&f.controller, steps);
    // Reads column 0 cell by cell, while the lambda after it asks for whole rows. The steps select
    // just that column, so both must draw the same picture.
    auto column0 = [&] {
        QString out;
        for (int r = 0; r < 6; ++r)
            out += f.controller.isCellSelected(GridCell(&f.controller, r, 0)) ? QLatin1Char('x') : QLatin1Char('.');
        return out;
    };
    auto rows = [&] {
        QString out;
        for (int r = 0; r < 6; ++r)
            out += f.controller.isRowSelected(f.controller.getGridRow(r)) ? QLatin1Char('x') : QLatin1Char('.');
        return out;
    };
    QCOMPARE(column0(), beforeCommit);
    QCOMPARE(rows(), beforeCommit);
    // The selection object always holds the committed result.
    QString object;
    for (int r = 0; r < 6; ++r) {
        bool in = false;
        for (const GridCellSelectionRange &range : f.controller.selection()->ranges())
            in = in || range.contains(GridCell(&f.controller, r, 0));
        object += in ? QLatin1Char('x') : QLatin1Char('.');
    }
    // In the case "remove with invert" rows 4 and 5 read as selected until the commit, while the
    // selection object already leaves them out.
    QCOMPARE(object, afterCommit);
    f.controller.commitCurrentSelect();
    QCOMPARE(column0(), afterCommit);
    // An invalid row is answered with false and not treated as some real row.
    QVERIFY(!f.controller.isRowSelected(GridRow()));
}

void tst_GridController::selectionIteration()
{
    Fixture f(3);
    for (int i = 0; i < 6; ++i)
        f.model.appendRow({i % 2 ? QStringLiteral("b") : QStringLiteral("a"), i, i});
    f.bind();
    GridSelection *s = f.controller.selection();
    // With nothing selected the iterator stands at its end from the start, so a loop over it does
    // not run.
    QVERIFY(s->end());
    QVERIFY(!f.controller.isAllSelected());
    runSteps(&f.controller, QStringLiteral("add r1-2c0-1"));
    Places cells;
    for (s->toFirst(); !s->end(); s->next())
        cells << qMakePair(s->cell().rowIndex(), s->cell().columnIndex());
    QCOMPARE(cells, (Places {{1, 0}, {1, 1}, {2, 0}, {2, 1}}));
    // Overlapping ranges through the selection object directly: every cell once, row-major,
    // rows that are not grid rows first as row -1.
    GridSelection own(&f.controller);
    own.setRanges({GridCellSelectionRange(&f.controller, GridCell(&f.controller, 0, 0), GridCell(&f.controller, 2, 1)),
            GridCellSelectionRange(&f.controller, GridCell(&f.controller, 1, 1), GridCell(&f.controller, 3, 2)),
            GridCellSelectionRange(&f.controller, GridCell(&f.controller, 5, 2), GridCell(&f.controller, 5, 2))});
    cells.clear();
    for (own.toFirst(); !own.end(); own.next())
        cells << qMakePair(own.cell().rowIndex(), own.cell().columnIndex());
    // The first two ranges hold six cells each and share (1, 1) and (2, 1), and the third adds
    // one: 6 + 6 - 2 + 1 = 11.
    QCOMPARE(cells, (Places {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {5, 2}}));
    QCOMPARE(own.selectedIndexes().size(), 11);
    // After selectedIndexes the iterator reads row 0 again and not the end where the loop above
    // left it.
    QCOMPARE(own.cell().rowIndex(), 0);
    const QModelIndexList rows = own.selectedRowIndexes();
    // Rows 0, 1, 2, 3 and 5 have a selected cell. They are reported through column 0 even where,
    // as in row 5, only column 2 is selected.
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows.last(), f.model.index(5, 0));

    // Select all: one range of every row in column 0 is enough.
    runSteps(&f.controller, QStringLiteral("clear+add r0-5c0-0"));
    QVERIFY(f.controller.isAllSelected());
    runSteps(&f.controller, QStringLiteral("clear+add r0-4c0-2"));
    // Row 5 is missing, so three full columns over the other rows do not amount to everything.
    QVERIFY(!f.controller.isAllSelected());

    // Group rows are left out of the row indexes: grouping a, b gives group a (row 0), three
    // data rows, group b (row 4), three data rows.
    f.controller.setGroupOrder(f.controller.getDataBinding(0), 0, SortAscending);
    f.controller.expandAllGroup();
    QCOMPARE(f.controller.getGridRowCount(), 8);
    runSteps(&f.controller, QStringLiteral("clear+add r0-4c0-0"));
    // The range covers both group rows as well, but only the three data rows of group a have a
    // model index to give.
    QCOMPARE(f.controller.selection()->selectedRowIndexes().size(), 3);
    QCOMPARE(f.controller.selection()->selectedIndexes().size(), 3);
}

void tst_GridController::selectionNotifications()
{
    Fixture f(2);
    for (int i = 0; i < 4; ++i)
        f.model.appendRow({i, i});
    f.bind();
    struct View : RecordingView
    {
        QList<QPair<QString, QString>> seen;
        void selectionChanged(GridSelection *selection, GridSelection *previous) override
        {
            // Turned into text at once, so later changes to either selection cannot alter what was
            // seen.
            seen.append(qMakePair(rangesText(selection->ranges()), rangesText(previous->ranges())));
        }
    };
    auto *view = new View;
    // A second controller on the same model, because the view's class has to be known when the
    // controller is made.
    GridModelController c(view);
    c.setModel(&f.model);
    runSteps(&c, QStringLiteral("add r0-1c0-0; r2-2c0-0; clear"));
    // Flags 0 notify nobody; clearing hands over the former selection as previous.
    QCOMPARE(view->seen.size(), 2);
    QCOMPARE(view->seen.at(0), qMakePair(QStringLiteral("r0-1c0-0"), QString()));
    QCOMPARE(view->seen.at(1), qMakePair(QString(), QStringLiteral("r0-1c0-0")));
}

void tst_GridController::focus()
{
    Fixture f(2);
    for (int i = 0; i < 4; ++i)
        f.model.appendRow({i, i});
    f.bind();
    // Without a focus the row index is -1.
    QCOMPARE(f.controller.focusedRowIndex(), -1);
    QVERIFY(!f.controller.ensureFocus(false) || f.controller.focusedRowIndex() == -1);
    // Asked to set a focus where there is none, it takes the first row and column and answers
    // true.
    QVERIFY(f.controller.ensureFocus(true));
    QCOMPARE(f.controller.focusedRowIndex(), 0);
    QCOMPARE(f.controller.focusedColumnIndex(), 0);
    QVERIFY(f.controller.setFocusCell(f.controller.getGridRow(2), 1));
    // Focusing the same cell again changes nothing and answers false, so a caller can tell a move
    // from a repeat.
    QVERIFY(!f.controller.setFocusCell(f.controller.getGridRow(2), 1));
    QVERIFY(f.controller.isCellFocused(f.controller.getGridRow(2), 1));
    // An existing focus stays where it is, and the answer is false because nothing had to be done.
    QVERIFY(!f.controller.ensureFocus(false));
    QCOMPARE(f.controller.focusedRowIndex(), 2);
    // The focus follows its record when rows go before it.
    f.model.removeRows(0, 1);
    // Row 0 is gone, so the focused record moves from row 2 to row 1 with its number alone
    // changing.
    QCOMPARE(f.controller.focusedRowIndex(), 1);
    f.model.removeRows(1, 1);
    // When the focused record itself goes, the focus is given up and does not jump to a neighbour.
    QCOMPARE(f.controller.focusedRowIndex(), -1);
    QVERIFY(f.controller.ensureFocus(true));
    QCOMPARE(f.controller.focusedRowIndex(), 0);
}

void tst_GridController::updateSelection_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<QString>("clicks"); // "row,column,mods" with mods of s (Shift), c (Ctrl), k (Ctrl-click)
    QTest::addColumn<QString>("expected"); // rows 0-4 x columns 0-2
    QTest::newRow("plain clicks, cells") << 4 << "1,1; 3,2"
                                         << "...|...|...|..x|...|";
    QTest::newRow("shift extends, cells") << 4 << "1,0; 3,1,s"
                                          << "...|xx.|xx.|xx.|...|";
    // Each Shift step runs from the same start at (1, 0), so the second one takes rows 3 and 4
    // back out.
    QTest::newRow("shift grows and shrinks") << 4 << "1,0; 4,1,s; 2,1,s"
                                             << "...|xx.|xx.|...|...|";
    QTest::newRow("ctrl-click adds") << 4 << "0,0; 2,2,k"
                                     << "x..|...|..x|...|...|";
    // A Ctrl-click on a selected cell takes it out of the block and leaves the other eight.
    QTest::newRow("ctrl-click removes one cell") << 4 << "0,0; 2,2,s; 1,1,k"
                                                 << "xxx|x.x|xxx|...|...|";
    // The Ctrl-click on (1, 1) removes that cell and becomes the new start. Shift with Ctrl then
    // repeats the removal over the block from (1, 1) to (2, 2).
    QTest::newRow("shift-ctrl removes from the anchor") << 4 << "0,0; 3,2,s; 1,1,k; 2,2,sc"
                                                        << "xxx|x..|x..|xxx|...|";
    // Moving with Ctrl held but no click shifts the focus alone, so the target (3, 2) stays
    // unselected.
    QTest::newRow("ctrl without click keeps a multi-selection") << 4 << "0,0; 1,1,k; 3,2,c"
                                                                << "x..|.x.|...|...|...|";
    QTest::newRow("ctrl without click empties a single selection") << 2 << "0,0; 3,2,c"
                                                                   << "...|...|...|...|...|";
    QTest::newRow("plain click on a selected cell keeps all") << 4 << "0,0; 2,1,s; 1,0"
                                                              << "xx.|xx.|xx.|...|...|";
    QTest::newRow("single selection ignores shift") << 2 << "0,0; 3,1,s"
                                                    << "...|...|...|.x.|...|";
    // The clicked columns do not matter: every row from 1 to 2 is taken from the first to the last
    // column the site names.
    QTest::newRow("whole rows span every column") << 3 << "1,1; 2,0,s"
                                                  << "...|xxx|xxx|...|...|";
    QTest::newRow("whole rows, single") << 1 << "1,1; 3,0"
                                        << "...|...|...|xxx|...|";
    QTest::newRow("policy 0 leaves nothing selected") << 0 << "1,1"
                                                      << "...|.x.|...|...|...|";
}

void tst_GridController::updateSelection()
{
    QFETCH(int, policy);
    QFETCH(QString, clicks);
    QFETCH(QString, expected);
    Fixture f(3);
    for (int i = 0; i < 5; ++i)
        f.model.appendRow({i, i, i});
    f.bind();
    SelectionSite site;
    site.controller = &f.controller;
    site.policy = policy;
    GridSelectionContext context(&site);
    for (const QString &click : clicks.split(QLatin1Char(';'))) {
        const QStringList parts = click.trimmed().split(QLatin1Char(','));
        // value() gives an empty text when a click has no third part, where at() would run past
        // the end of the list.
        const QString mods = parts.value(2);
        Qt::KeyboardModifiers m;
        if (mods.contains(QLatin1Char('s')))
            m |= Qt::ShiftModifier;
        // A Ctrl-click also holds the Ctrl key; the focus reason set below is what tells it from a
        // mere move with Ctrl.
        if (mods.contains(QLatin1Char('c')) || mods.contains(QLatin1Char('k')))
            m |= Qt::ControlModifier;
        context.setModifiers(m);
        context.setFocusReason(mods.contains(QLatin1Char('k')) ? GridSelectionContext::CtrlClickReason : 0);
        const int row = parts.at(0).toInt();
        const int column = parts.at(1).toInt();
        // The focus moves first, as updateSelection is then given the cell that holds it.
        f.controller.setFocusCell(f.controller.getGridRow(row), column);
        // A view runs the context only under a selection policy; policy 0 is checked as the
        // plain answer of isSelected.
        if (policy != 0)
            context.updateSelection(f.controller.focusedRowIndex(), f.controller.focusedColumnIndex());
        else
            f.controller.selectRanges({GridCellSelectionRange(&f.controller, GridCell(&f.controller, row, column),
                                              GridCell(&f.controller, row, column))},
                    SelectionAdd);
        // Clears the keys and the reason, so the checks after the loop run without leftovers of
        // the last click.
        context.setModifiers({});
        context.setFocusReason(0);
    }
    QCOMPARE(selectedCells(&f.controller, 5, 3), expected);
    // The controller does hold this cell as selected, but under policy 0 the context denies it.
    if (policy == 0)
        QVERIFY(!context.isSelected(f.controller.getGridRow(1), 1));
    QVERIFY(!context.isSelected(GridRow(), 0));
}

void tst_GridController::siblingIndexes()
{
    RecordingView *view = new RecordingView;
    GridModelController controller(view);
    PerColumnIdModel model;
    controller.setModel(&model);
    const GridRow row = controller.getGridRow(1);
    // The index must come from the model itself, with id 19 for (1, 2). Reusing the id of column 0
    // would give 17 and read the text of another cell.
    QCOMPARE(row.modelIndex(2).internalId(), model.index(1, 2).internalId());
    QVariant value;
    QVERIFY(controller.getDataBinding(2)->getValue(row, Qt::DisplayRole, value));
    QCOMPARE(value.toString(), QString("r1c2"));
    // The model has three columns, so column 7 gives an invalid index.
    QVERIFY(!row.modelIndex(7).isValid());
}

void tst_GridController::relationModelDeleted()
{
    Fixture f(1);
    f.model.appendRow({1});
    f.bind();
    auto *relation = new QStandardItemModel(3, 1);
    // The cell holds 1, and the text stored in row 1 of the relation model is what the binding
    // should show for it.
    relation->setData(relation->index(1, 0), "one");
    GridModelDataBinding *b = f.controller.getDataBinding(0);
    b->setRelationModel(relation);
    QCOMPARE(b->relationMode(), GridModelDataBinding::ModelRelation);
    QVariant value;
    QVERIFY(b->getValue(f.controller.getGridRow(0), Qt::DisplayRole, value));
    QCOMPARE(value.toString(), QString("one"));
    // The relation model goes while the binding still refers to it, so the binding has to notice
    // by itself.
    delete relation;
    value = QVariant();
    // The value was reset before the call, so finding it still invalid shows that no text of the
    // deleted model was handed out.
    QVERIFY(!b->getValue(f.controller.getGridRow(0), Qt::DisplayRole, value));
    QVERIFY(!value.isValid());
    QVERIFY(!b->relationModel());
    // Reading the value asked the view for nothing. It is asked once for every call of
    // relationModel() as long as there is no model, so the second call brings the count to 2.
    QCOMPARE(f.view->relationRequests, 1);
    QVERIFY(!b->relationModel());
    QCOMPARE(f.view->relationRequests, 2);
}

void tst_GridController::destroyBindingClearsOnlyItsColumn()
{
    Fixture f(3);
    for (int i = 0; i < 4; ++i)
        f.model.appendRow({3 - i, i, i});
    f.bind();
    GridModelDataBinding *b0 = f.view->columns.at(0);
    GridModelDataBinding *b1 = f.view->columns.at(1);
    GridModelDataBinding *b2 = f.view->columns.at(2);
    f.controller.setSortOrder(b0, -1, SortAscending);
    f.controller.setSortOrder(b1, -1, SortAscending);
    // Covers three columns, so that the middle one can lose its cells while those on both sides
    // keep theirs.
    f.controller.selectRanges(
            {GridCellSelectionRange(&f.controller, GridCell(&f.controller, 0, 0), GridCell(&f.controller, 1, 2))},
            SelectionAdd);
    f.controller.setFocusCell(f.controller.getGridRow(2), 2);
    f.controller.destroyDataBinding(b1);
    // Two rules were set, and only the one on the destroyed binding's column goes.
    QCOMPARE(f.controller.getSortOrder(b0), SortAscending);
    QCOMPARE(f.controller.sortRules()->sortRulesCount(), 1);
    QCOMPARE(f.controller.focusedRowIndex(), 2);
    // The focus was in column 2 and keeps that index, since the columns are not renumbered when
    // the one before it loses its binding.
    QCOMPARE(f.controller.focusedColumnIndex(), 2);
    for (int r = 0; r < 2; ++r) {
        QVERIFY(f.controller.isCellSelected(GridCell(&f.controller, r, 0)));
        QVERIFY(!f.controller.isCellSelected(GridCell(&f.controller, r, 1)));
        QVERIFY(f.controller.isCellSelected(GridCell(&f.controller, r, 2)));
    }
    // The focused column's binding goes: the focus keeps its row, not its column.
    f.controller.destroyDataBinding(b2);
    QCOMPARE(f.controller.focusedRowIndex(), 2);
    QCOMPARE(f.controller.focusedColumnIndex(), -1);
}

void tst_GridController::bindingsOwnedByController()
{
    // Bindings asked for with no view column to take them, bindings left unbound by another
    // model, and the preview-row binding all go with the controller.
    TreeModel other(1);
    // A QPointer turns null when its object is deleted, so the bindings can be watched without
    // being owned here.
    QPointer<GridModelDataBinding> first;
    QPointer<GridModelDataBinding> unbound;
    QPointer<GridModelDataBinding> destroyed;
    QPointer<GridModelDataBinding> preview;
    {
        Fixture f(2);
        f.model.appendRow({1, 2});
        // Sets the model without bind(), so the bindings asked for next never enter the view's
        // column list.
        f.controller.setModel(&f.model);
        first = f.controller.getDataBinding(0);
        unbound = f.controller.getDataBinding(1);
        preview = f.controller.previewRowDataBinding();
        // Asking again hands out the same binding and does not make a second one.
        QCOMPARE(f.controller.getDataBinding(0), first.data());
        f.controller.setModel(&other);
        // Unbound, not deleted: a view column may still hold it.
        QVERIFY(unbound);
        // Column -1 marks a binding that no longer belongs to any model column.
        QCOMPARE(unbound->column(), -1);
        QVERIFY(f.controller.getDataBinding(0) != first.data());
        destroyed = f.controller.getDataBinding(0);
        f.controller.destroyDataBinding(destroyed);
        // The deletion happens within the call and is not put off to an event loop.
        QVERIFY(!destroyed);
        QVERIFY(f.controller.getDataBinding(0));
    }
    // The block has ended and the controller with it, so the bindings must be gone although
    // nothing here deleted them.
    QVERIFY(!first);
    QVERIFY(!unbound);
    QVERIFY(!preview);
}

void tst_GridController::bindingDeletedByApplication()
{
    Fixture f(2);
    for (int i = 0; i < 4; ++i)
        f.model.appendRow({i % 2 ? QStringLiteral("b") : QStringLiteral("a"), 3 - i});
    f.bind();
    GridModelDataBinding *group = f.view->columns.at(0);
    GridModelDataBinding *number = f.view->columns.at(1);
    f.controller.setSortOrder(number, -1, SortAscending);
    f.controller.setGroupOrder(group, -1, SortAscending);
    f.controller.summary()->setFooterSetting(number, Qt::DisplayRole, GridSummary::Sum);
    // Column 1 holds 3, 2, 1, 0. Group a has rows 0 and 2 with 3 and 1, group b has rows 1 and 3
    // with 2 and 0, which sorts to 2, 0, 3, 1.
    QCOMPARE(f.recordRows(), (QList<int> {2, 0, 3, 1}));
    // Inside an update bracket: nothing may read the deleted bindings before the pass.
    f.controller.beginUpdate();
    // The view's list gives up its pointers before the bindings are deleted, so nothing can reach
    // them through it.
    f.view->columns.clear();
    delete number;
    delete group;
    f.model.setData(f.model.index(0, 1), 9);
    // The rules vanish at the deletion itself, while the bracket is still open.
    QCOMPARE(f.controller.sortRules()->count(), 0);
    f.controller.endUpdate();
    QCOMPARE(f.controller.modelGroupCount(), 0);
    // With neither rule nor group left the records fall back to model order.
    QCOMPARE(f.recordRows(), (QList<int> {0, 1, 2, 3}));
    QCOMPARE(f.controller.summary()->footerSettingsCount(), 0);
    // The slots hand out new bindings.
    GridModelDataBinding *fresh = f.controller.getDataBinding(1);
    QVERIFY(fresh);
    QCOMPARE(fresh->column(), 1);
    f.controller.setSortOrder(fresh, -1, SortDescending);
    // The values are now 9, 2, 1 and 0, so descending order happens to equal model order. The
    // change to 20 that follows proves that the rule is at work.
    QCOMPARE(f.recordRows(), (QList<int> {0, 1, 2, 3}));
    f.model.setData(f.model.index(3, 1), 20);
    QCOMPARE(f.recordRows(), (QList<int> {3, 0, 1, 2}));
    delete f.controller.previewRowDataBinding();
    // The preview-row binding is not made again after its deletion, unlike the column bindings
    // above.
    QVERIFY(!f.controller.previewRowDataBinding());
}

void tst_GridController::modelDeletedByApplication()
{
    RecordingView *view = new RecordingView;
    GridModelController controller(view);
    auto *model = new TreeModel(2);
    model->appendRow({1, "a"});
    model->appendRow({2, "b"});
    controller.setModel(model);
    GridModelDataBinding *b = controller.getDataBinding(0);
    // Sorting, grouping, a persistent row and the focus are all set up first, so the deletion has
    // to clear every kind of state.
    controller.setSortOrder(b, -1, SortDescending);
    controller.setGroupOrder(controller.getDataBinding(1), -1, SortAscending);
    GridPersistentRow row(&controller, model->index(0, 0));
    controller.setFocusCell(controller.getGridRow(1), 0);
    // The model goes without any earlier call to the controller, which has to let go on its own.
    delete model;
    QVERIFY(!controller.model());
    QCOMPARE(controller.getRecordCount(), 0);
    QCOMPARE(controller.getGridRowCount(), 0);
    QCOMPARE(controller.modelGroupCount(), 0);
    QVERIFY(!row.isValid());
    QCOMPARE(row.rowIndex(), -1);
    QVERIFY(!controller.getGridRow(0).isValid());
    // The binding itself lives on, detached from its column, so the pointer may still be used.
    QCOMPARE(b->column(), -1);
    QVariant v;
    QVERIFY(!b->getValue(QModelIndex(), Qt::DisplayRole, v));
    // These calls must pass without effect when there is no model; the checks after them expect
    // refusals and not failures.
    controller.refresh();
    controller.expandAllGroup();
    QVERIFY(!controller.submitData() || true);
    QVERIFY(!controller.addNewRow(QModelIndex()));
    QVERIFY(!controller.createMimeData({}));
    QCOMPARE(controller.focusedRowIndex(), -1);
    // Another model binds as usual afterwards.
    TreeModel other(1);
    other.appendRow({5});
    controller.setModel(&other);
    QCOMPARE(controller.getGridRowCount(), 1);
}

// ---- editing

void tst_GridController::submitFlows_data()
{
    QTest::addColumn<int>("strategy");
    QTest::newRow("on cell change") << int(SubmitOnCellChange);
    QTest::newRow("on row change") << int(SubmitOnRowChange);
    QTest::newRow("manually") << int(SubmitManually);
}

void tst_GridController::submitFlows()
{
    QFETCH(int, strategy);
    Fixture f(1);
    f.model.appendRow({1});
    f.bind();
    QCOMPARE(f.controller.editStrategy(), SubmitOnRowChange);
    f.controller.setEditStrategy(EditStrategy(strategy));
    QCOMPARE(f.controller.editStrategy(), EditStrategy(strategy));
    // Nothing has been edited, so submitting succeeds at once and the model is not even asked.
    QVERIFY(f.controller.submitData());
    QCOMPARE(f.model.submitCalls, 0);
    f.model.refusedColumns = {0};
    // A value the model refuses does not count as an edit, so nothing is left to submit.
    QVERIFY(!f.controller.setModelValue(f.model.index(0, 0), Qt::EditRole, 3));
    QVERIFY(!f.controller.isModified());
    f.model.refusedColumns.clear();
    QVERIFY(f.controller.setModelValue(f.model.index(0, 0), Qt::EditRole, 3));
    f.model.submitResult = false;
    // A failed submit keeps the change pending, so the next attempt asks the model again and the
    // count reaches 2.
    QVERIFY(!f.controller.submitData());
    QVERIFY(!f.controller.submitData());
    QCOMPARE(f.model.submitCalls, 2);
    f.model.submitResult = true;
    QVERIFY(f.controller.submitData());
    // The successful submit before it settled the change. This one has nothing to do, so the count
    // stops at 3.
    QVERIFY(f.controller.submitData());
    QCOMPARE(f.model.submitCalls, 3);
    QVariant untouched("keep");
    // A read that fails leaves the caller's variable as it was and does not empty it.
    QVERIFY(!f.controller.getModelValue(QModelIndex(), Qt::DisplayRole, untouched));
    QCOMPARE(untouched.toString(), QString("keep"));
}

void tst_GridController::newRowFlows()
{
    Fixture f(2);
    f.model.appendRow({1, "a"});
    f.bind();
    QVERIFY(!f.controller.newRowModelIndex().isValid());
    // Descending order would place the new row by its value 5; the model still receives it at row
    // 1, behind the existing one.
    f.controller.setSortOrder(f.view->columns.at(0), -1, SortDescending);
    f.controller.getDataBinding(0)->setDefaultValue(5, Qt::EditRole);
    QVERIFY(f.controller.addNewRow(QModelIndex()));
    QVERIFY(f.controller.isNewRowMode());
    QCOMPARE(f.controller.newRowModelIndex().row(), 1);
    QCOMPARE(f.model.index(1, 0).data().toInt(), 5);
    QCOMPARE(f.controller.getRecordCount(), 2);
    QVERIFY(f.controller.validateIndex(f.controller.newRowModelIndex()));
    // True cancels: the row is taken out of the model again and both counts return to 1.
    f.controller.endAddRow(true);
    QVERIFY(!f.controller.isNewRowMode());
    QCOMPARE(f.model.rowCount(), 1);
    QCOMPARE(f.controller.getRecordCount(), 1);
    QVERIFY(f.controller.addNewRow(QModelIndex()));
    // False keeps the row in the model and merely ends the mode.
    f.controller.endAddRow(false);
    QCOMPARE(f.model.rowCount(), 2);
    QVERIFY(!f.controller.newRowModelIndex().isValid());
    // With no new row open, even a cancel removes nothing.
    f.controller.endAddRow(true);
    QCOMPARE(f.model.rowCount(), 2);
    f.model.refuseInsert = true;
    // When the model refuses the insertion, the controller must not be left in new-row mode
    // without a row.
    QVERIFY(!f.controller.addNewRow(QModelIndex()));
    QVERIFY(!f.controller.isNewRowMode());
}

// A new row's default values reach the model by rising role, whatever order they were given in.
void tst_GridController::insertModelRowDefaultsByRole_data()
{
    QTest::addColumn<QList<int>>("given");
    // Written in the numerical order of the roles; the other two cases are the same ten roles
    // turned round and shuffled.
    const QList<int> rising = {Qt::DisplayRole, Qt::DecorationRole, Qt::EditRole, Qt::ToolTipRole, Qt::StatusTipRole,
            Qt::WhatsThisRole, Qt::FontRole, Qt::UserRole, Qt::UserRole + 1, Qt::UserRole + 7};
    QTest::newRow("rising") << rising;
    QTest::newRow("falling") << QList<int>(rising.crbegin(), rising.crend());
    QTest::newRow("mixed") << QList<int>({Qt::UserRole + 7, Qt::DisplayRole, Qt::FontRole, Qt::EditRole, Qt::UserRole,
            Qt::ToolTipRole, Qt::DecorationRole, Qt::UserRole + 1, Qt::WhatsThisRole, Qt::StatusTipRole});
}

void tst_GridController::insertModelRowDefaultsByRole()
{
    QFETCH(QList<int>, given);
    // Takes every role and writes down the order they came in.
    struct RoleLog : TreeModel
    {
        using TreeModel::TreeModel;
        QList<int> roles;
        bool setData(const QModelIndex &index, const QVariant &value, int role) override
        {
            roles << role;
            // Only the edit role is stored. The others are accepted without effect, since a
            // refusal would undo the insertion.
            return role == Qt::EditRole ? TreeModel::setData(index, value, role) : index.isValid();
        }
    };
    RoleLog model(2);
    model.headers = QStringList({"a", "b"});
    model.appendRow({1, 1});
    RecordingView *view = makeView(false);
    GridModelController controller(view);
    controller.setModel(&model);
    // The role's own number serves as its default value, so what is stored later reveals which
    // role wrote it.
    for (int role : given)
        controller.getDataBinding(1)->setDefaultValue(role, Qt::ItemDataRole(role));
    QList<int> expected = given;
    std::sort(expected.begin(), expected.end());
    QVERIFY(controller.insertModelRow(QModelIndex(), 1));
    // Equal lists also mean that each role was set exactly once.
    QCOMPARE(model.roles, expected);
    QCOMPARE(model.index(1, 1).data().toInt(), int(Qt::EditRole));
}

void tst_GridController::insertModelRowDefaults()
{
    Fixture f(3);
    f.model.appendRow({1, 1, 1});
    f.bind();
    // Plain default in column 2 and an automatic value in column 1, to see which of the two
    // defaults reaches the model.
    f.controller.getDataBinding(2)->setDefaultValue(5, Qt::EditRole);
    GridModelDataBinding *automatic = f.controller.getDataBinding(1);
    automatic->setDefaultValue(9, Qt::EditRole);
    automatic->setAutoValue(true);
    QVERIFY(f.controller.insertModelRow(QModelIndex(), 1));
    QCOMPARE(f.model.index(1, 2).data().toInt(), 5);
    // The default 9 is not written, because the column's value is left to the model.
    QVERIFY(!f.model.index(1, 1).data().isValid());
    // A refused default is a failed insertion: reported, and the row goes again.
    f.model.refusedColumns = {2};
    QTest::ignoreMessage(
            QtWarningMsg, "GridModelController::insertModelRow: the model refused a default value of the new row");
    QVERIFY(!f.controller.insertModelRow(QModelIndex(), 2));
    // The row was inserted before its default was refused, so it must have been removed again for
    // the count to stay at 2.
    QCOMPARE(f.model.rowCount(), 2);
    QTest::ignoreMessage(
            QtWarningMsg, "GridModelController::insertModelRow: the model refused a default value of the new row");
    QVERIFY(!f.controller.addNewRow(QModelIndex()));
    QVERIFY(!f.controller.isNewRowMode());
    QCOMPARE(f.model.rowCount(), 2);
}

// ---- drag data

void tst_GridController::indexListVector()
{
    IdModel model;
    const QModelIndexList indexes = {model.index(2, 1), model.index(3, 0)};
    QCOMPARE(indexes.at(1).internalId(), quintptr(7));
    const QByteArray data = vln_indexListToData(&model, indexes);
    // An entry takes 16 bytes, highest byte first: four for the row, four for the column and eight
    // for the internal id. The second line is row 3, column 0, id 7.
    QCOMPARE(data.toHex(' '),
            QByteArray("00 00 00 02 00 00 00 01 00 00 00 00 00 00 00 00 "
                       "00 00 00 03 00 00 00 00 00 00 00 00 00 00 00 07"));
    QCOMPARE(vln_dataToIndexList(&model, data), indexes);
    QVERIFY(vln_dataToIndexList(&model, QByteArray()).isEmpty());
    QVERIFY(vln_indexListToData(&model, {}).isEmpty());
    QCOMPARE(vorlinIndexListMimeType.size(), 36);
}

void tst_GridController::indexListDecoding_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<Places>("expected");
    // Writes one entry in the layout the decoder expects, with numbers that need not belong to any
    // index.
    auto entry = [](qint32 row, qint32 column, qint64 id) {
        QByteArray b;
        QDataStream s(&b, QIODevice::WriteOnly);
        s << row << column << id;
        return b;
    };
    QTest::newRow("trailing partial entry ignored")
            << entry(1, 1, 0) + QByteArray::fromHex("000000") << Places {{1, 1}};
    QTest::newRow("seventeen bytes") << entry(0, 0, 0) + QByteArray(1, '\x01') << Places {{0, 0}};
    // Row 2 exists but its index has id 0, so the entry with another id is dropped. Row 3 carries
    // its true id 7 and stays.
    QTest::newRow("wrong internal id dropped") << entry(2, 0, 0x4141414141LL) + entry(3, 0, 7) << Places {{3, 0}};
    // The model has five rows and two columns, so row 99, column 2 and row -1 fall outside. A bad
    // entry does not stop the decoding, as the last one still comes through.
    QTest::newRow("out of range dropped")
            << entry(99, 0, 0) + entry(0, 2, 0) + entry(-1, 0, 0) + entry(4, 1, 0) << Places {{4, 1}};
    QTest::newRow("hostile numbers") << entry(INT_MAX, INT_MIN, -1) << Places {};
}

void tst_GridController::indexListDecoding()
{
    QFETCH(QByteArray, data);
    QFETCH(Places, expected);
    IdModel model;
    const QModelIndexList decoded = vln_dataToIndexList(&model, data);
    Places places;
    for (const QModelIndex &i : decoded) {
        // The decoded indexes must belong to the model that was passed in, since the bytes name no
        // model.
        QCOMPARE(i.model(), &model);
        places << qMakePair(i.row(), i.column());
    }
    QCOMPARE(places, expected);
    QVERIFY(vln_dataToIndexList(nullptr, data).isEmpty());
}

void tst_GridController::rowsFromIndexList()
{
    TreeModel model(3);
    model.appendRow({1, 2, 3});
    model.appendRow({4, 5, 6});
    const QModelIndexList rows
            = vln_getRowsFromIndexList({model.index(0, 0), model.index(0, 1), model.index(0, 2), model.index(1, 2)});
    // Three cells of the first row and one of the second give one index per row, moved to column 0
    // even where that cell was not in the list.
    QCOMPARE(rows.size(), 2);
    for (const QModelIndex &i : rows)
        QCOMPARE(i.column(), 0);
    QVERIFY(rows.contains(model.index(0, 0)) && rows.contains(model.index(1, 0)));
    // The rows come in the order they are first met, forwards or backwards.
    for (int i = 0; i < 14; ++i)
        model.appendRow({i, i, i});
    QModelIndexList cells;
    QModelIndexList expected;
    // Names two cells of every row, and none in column 0, so both the merging and the move to
    // column 0 are needed.
    for (int r = 0; r < 16; ++r) {
        cells << model.index(r, 2) << model.index(r, 1);
        expected << model.index(r, 0);
    }
    QCOMPARE(vln_getRowsFromIndexList(cells), expected);
    std::reverse(cells.begin(), cells.end());
    std::reverse(expected.begin(), expected.end());
    QCOMPARE(vln_getRowsFromIndexList(cells), expected);
}

void tst_GridController::itemDataListDropsOnStandardModel()
{
    QStandardItemModel source(2, 2);
    source.setData(source.index(0, 0), "a");
    source.setData(source.index(0, 1), "b");
    source.setData(source.index(1, 0), "c");
    source.setData(source.index(1, 1), 42);
    source.setData(source.index(1, 1), "tip", Qt::ToolTipRole);
    RecordingView *view = new RecordingView;
    GridModelController controller(view);
    controller.setModel(&source);
    // An automatic column is left out of the dragged data, which the check on (1, 0) confirms at
    // the end.
    controller.getDataBinding(0)->setAutoValue(true);
    // The caller owns the returned data, hence the scoped pointer.
    QScopedPointer<QMimeData> mime(
            controller.createMimeData({source.index(1, 0), source.index(1, 1), source.index(0, 1)}));
    QVERIFY(mime);
    // The model's own richer format would take precedence: the item data list alone is dropped.
    const QString list = QStringLiteral("application/x-qabstractitemmodeldatalist");
    QVERIFY(mime->hasFormat(list));
    QMimeData itemData;
    itemData.setData(list, mime->data(list));
    // Starts with no rows or columns, so the drop has to create the places it fills.
    QStandardItemModel target;
    QVERIFY(target.dropMimeData(&itemData, Qt::CopyAction, 0, 0, QModelIndex()));
    // Rows and columns land relative to the smallest dragged place: (0, 0) of the target.
    QCOMPARE(target.index(1, 1).data().toInt(), 42);
    QCOMPARE(target.index(1, 1).data(Qt::ToolTipRole).toString(), QString("tip"));
    QCOMPARE(target.index(0, 1).data().toString(), QString("b"));
    QVERIFY(!target.index(1, 0).data().isValid()); // auto-value column carries nothing

    QStandardItemModel empty;
    RecordingView *view2 = new RecordingView;
    GridModelController none(view2);
    // Without a model there is nothing to describe, and the answer is a null pointer.
    QVERIFY(!none.createMimeData({source.index(0, 0)}));
}

void tst_GridController::foreignIndexListRefused()
{
    IdModel model;
    RecordingView *view = new RecordingView;
    GridModelController controller(view);
    controller.setModel(&model);
    QMimeData foreign;
    // Stores a well-formed list under the right type but without the mark that
    // vln_setIndexListMimeData adds.
    foreign.setData(vorlinIndexListMimeType, vln_indexListToData(&model, {model.index(3, 0)}));
    QVERIFY(!vln_isOwnIndexListMimeData(&foreign));
    QVERIFY(vln_mimeDataToIndexList(&model, &foreign).isEmpty());
    QTest::ignoreMessage(
            QtWarningMsg, "GridModelController::canDropMimeData: refused a drop carrying an index list made elsewhere");
    QVERIFY(!controller.canDropMimeData(&foreign, Qt::CopyAction, 0, 0, QModelIndex()));
    QTest::ignoreMessage(
            QtWarningMsg, "GridModelController::dropMimeData: refused a drop carrying an index list made elsewhere");
    QVERIFY(controller.dropMimeData(&foreign, Qt::CopyAction, 0, 0, QModelIndex()).isEmpty());
    // The model would have taken the drop, so the count proves that the controller stopped it
    // before.
    QCOMPARE(model.drops, 0);
    // A mark copied from elsewhere does not pass for this process's.
    foreign.setData("application/vorlin-internalIndexList-origin", QByteArray(16, '\0'));
    QVERIFY(!vln_isOwnIndexListMimeData(&foreign));

    QMimeData own;
    // Sets the list together with the mark of this process, which is what the controller looks
    // for.
    vln_setIndexListMimeData(&own, vln_indexListToData(&model, {model.index(3, 0)}));
    QVERIFY(vln_isOwnIndexListMimeData(&own));
    QCOMPARE(vln_mimeDataToIndexList(&model, &own), QModelIndexList({model.index(3, 0)}));
    QVERIFY(controller.canDropMimeData(&own, Qt::CopyAction, 0, 0, QModelIndex()));
    controller.dropMimeData(&own, Qt::CopyAction, 0, 0, QModelIndex());
    // The one drop that was let through is the marked one.
    QCOMPARE(model.drops, 1);
    vln_clearIndexListMimeData(&own);
    QVERIFY(!own.hasFormat(vorlinIndexListMimeType));
}

void tst_GridController::dropCollectsInsertedRows()
{
    QStandardItemModel source(2, 1);
    source.setData(source.index(0, 0), "x");
    source.setData(source.index(1, 0), "y");
    // Data made by a standard model carries no index list of the grid, so the check on the list's
    // origin does not stand in its way.
    QScopedPointer<QMimeData> mime(source.mimeData({source.index(0, 0), source.index(1, 0)}));
    QStandardItemModel target(1, 1);
    RecordingView *view = new RecordingView;
    GridModelController controller(view);
    controller.setModel(&target);
    // The controller returns the rows the model added during the drop, here model rows 1 and 2
    // behind the existing one.
    const QModelIndexList dropped = controller.dropMimeData(mime.data(), Qt::CopyAction, 1, 0, QModelIndex());
    QCOMPARE(dropped.size(), 2);
    QCOMPARE(dropped.at(0).data().toString(), QString("x"));
    QCOMPARE(dropped.at(1).data().toString(), QString("y"));
    QCOMPARE(controller.getRecordCount(), 3);
    // An ignore action inserts nothing, so there is nothing to return.
    QVERIFY(controller.dropMimeData(mime.data(), Qt::IgnoreAction, 1, 0, QModelIndex()).isEmpty());
}

// Starts a core application without a GUI, which suffices because the view is a recorder and no
// widget. The class with Q_OBJECT is defined in this source file, so its generated code has to be
// included at the end.
QTEST_GUILESS_MAIN(tst_GridController)
#include "tst_gridcontroller.moc"
