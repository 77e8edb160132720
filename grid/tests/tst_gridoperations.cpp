// What a user does to a view: columns and header clicks, focus, navigation and selection,
// editing, grouping and sorting, row removal, clipboard, context menus and actions.
#include <QtCore/QMimeData>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtTest/QtTest>

#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridDataRowPrimitive.h>
#include <VorlinGrid/GridEditor.h>
#include <VorlinGrid/GridEditorRepository.h>
#include <VorlinGrid/GridEventArgs.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridRowLayoutItem.h>
#include <VorlinGrid/GridCellSelectionRange.h>
#include <VorlinGrid/GridSelection.h>
#include <VorlinGrid/GridStringEditor.h>
#include <VorlinGrid/GridSummary.h>
#include <VorlinGrid/GridSummaryCellPrimitive.h>
#include <VorlinGrid/GridTableCellPrimitive.h>
#include <VorlinGrid/GridTableView.h>
#include <VorlinGrid/GridTableViewPrimitive.h>
#include <VorlinGrid/GridViewOptions.h>
#include <VorlinGrid/GridViewport.h>
#include <VorlinGrid/GraphicControl.h>
#include <VorlinGrid/TreeGrid.h>

#include <VorlinTestSupport/HandOver.h>

#include "primitives/GridRowsPrimitiveAbstract.h"
#include "views/GridRowsLayoutEngine.h"

// Drives a table view the way a user would and checks what comes out: view state, emitted signals,
// clipboard contents and what the model was asked to do. Apart from the closing handOver pair, a
// test builds its own Fixture, which joins a grid, a recording model and a list of reported
// errors, acts through the view, a column, an action or simulated input, and then compares. Tests
// that need row rectangles, painted cells or editor widgets call Fixture::show first; the others
// work on a grid that was not shown. Data-driven tests read their cases from the _data function of
// the same name.
VORLIN_USE_NAMESPACE

namespace {

// A model that can refuse writes, row insertion and removal, and records what it was asked.
class Model : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    QList<QPair<int, int>> removals; // (row, count) in call order
    QList<int> refuseRemovalAt; // first rows whose removal fails
    // Can be switched in the middle of a test. While true, setData returns false before reaching
    // the item, so the text stays and no dataChanged is sent. Cells filled with setItem do not
    // pass through here.
    bool refuseSetData = false;
    bool refuseInsert = false;
    // The answer submit() gives. The call is counted in either case, so a test can tell a refused
    // submit from one that was not asked for.
    bool submitResult = true;
    // Tests set this to 0 right before the step they measure, because earlier focus moves and
    // writes may already have submitted.
    int submits = 0;
    int reverts = 0;
    // Model columns whose items lose the editable flag. The column's editor repository knows
    // nothing of this set.
    QSet<int> readOnlyColumns;

    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override
    {
        // Recorded before the refusal is decided, so a refused call is in the list too. The base
        // class's removeRow() ends up here as well, as a call with count 1.
        removals.append({row, count});
        // Looks at the first row of the call and not at the whole range: with 2 in the list,
        // removeRows(2, 3) fails while removeRows(1, 3) goes through.
        if (refuseRemovalAt.contains(row))
            return false;
        return QStandardItemModel::removeRows(row, count, parent);
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override
    {
        if (refuseSetData)
            return false;
        return QStandardItemModel::setData(index, value, role);
    }
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override
    {
        if (refuseInsert)
            return false;
        return QStandardItemModel::insertRows(row, count, parent);
    }
    bool submit() override
    {
        ++submits;
        return submitResult;
    }
    // Counts the call and restores nothing: rows taken out before the revert stay out, and written
    // values stay written.
    void revert() override { ++reverts; }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = QStandardItemModel::flags(index);
        // Takes away the one flag and leaves the rest, so a cell of a read-only column can still
        // be enabled, selected and focused.
        if (readOnlyColumns.contains(index.column()))
            f &= ~Qt::ItemIsEditable;
        return f;
    }
    // Drops are declined so that paste parses the text.
    bool canDropMimeData(const QMimeData *, Qt::DropAction, int, int, const QModelIndex &) const override
    {
        return false;
    }
};

struct Fixture
{
    explicit Fixture(int rows = 5, int columns = 3, QSize size = QSize(400, 300))
    {
        model.setRowCount(rows);
        model.setColumnCount(columns);
        // The text of a cell names its model position, for example r3c1 for row 3, column 1. After
        // a sort, a removal or a paste the text still tells where the cell came from.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("r%1c%2").arg(r).arg(c)));
        grid.resize(size);
        // The view type comes first because view() hands out whatever root view the grid has at
        // the moment, and the model and the error handler are attached to that one.
        grid.setViewType(Grid::TableView);
        view()->setModel(&model);
        // Collects the description of each error and marks it handled, so that tests can compare
        // the exact texts. The connection belongs to the present view: once a test switches the
        // view type and that view is deleted, errors of its successor are not recorded.
        QObject::connect(view(), &GridViewBase::error, view(), [this](ErrorEventArgs *args) {
            errors << args->description();
            args->setHandled(true);
        });
    }
    // Asks the grid anew at each call instead of keeping a pointer, so it stays right after a view
    // switch. It gives null when the root view is of a class that is not a GridTableView.
    GridTableView *view() const { return qobject_cast<GridTableView *>(grid.rootView()); }
    GridViewOptions *options() const { return view()->options(); }
    GridModelController *controller() const { return view()->modelController(); }
    GridColumn *column(int i) const { return qobject_cast<GridColumn *>(view()->column(i)); }
    int focusedRow() const { return view()->focusedRowIndex(); }
    int focusedColumn() const { return view()->focusedColumnIndex(); }
    void show()
    {
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // The layout is asked for once the window is exposed, since callers read row heights and
        // rectangles, and aim mouse events at them, right after this returns.
        view()->requestUpdateLayout(true);
    }
    QList<int> selectedRows() const
    {
        // Walks the grid rows from top to bottom, not the model rows, so the result is in rising
        // order whatever order the rows were selected in. Expected lists must be written the same
        // way.
        QList<int> rows;
        for (int r = 0; r < view()->getRowCount(); ++r) {
            if (controller()->isRowSelected(view()->getRow(r)))
                rows << r;
        }
        return rows;
    }
    // Declared before the grid on purpose of lifetime: members go in reverse order, so the grid
    // and its view are destroyed while the model they show and the error list their handler writes
    // to still exist.
    QStringList errors;
    Model model;
    Grid grid;
};

// Makes a left-button release for handing straight to a column's click(). Qt::NoButton is the set
// of buttons still held, which is empty once the button has come up. The position plays no part in
// finding the column, as the event is not sent through a window.
QMouseEvent click(Qt::KeyboardModifiers modifiers)
{
    return QMouseEvent(
            QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton, modifiers);
}

} // namespace

// The slots run in the order declared here, a _data function before its test. Grids and models are
// made anew by the tests, but the clipboard belongs to the whole process, so a clipboard test has
// to put its own contents there before it reads.
class tst_GridOperations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Columns.
    void columnDefaults();
    void minMaxInterplay();
    void headerClickSorting_data();
    void headerClickSorting();
    void addColumnNaming();
    void removeColumnReindexes();
    void hidingFocusedColumn();
    void setEditorType();
    void memoLinesRaiseRowHeight();

    // Focus, navigation, selection.
    void keepFocusedRowRefusesInvalid();
    void submitsPerEditStrategy_data();
    void submitsPerEditStrategy();
    void tabWraps();
    void keysMoveFocus();
    void downOnLastRowOpensNewRow();
    void selectionScenarios_data();
    void selectionScenarios();
    void selectRowRangeSinglePolicy();
    void pressFocusesRow();

    // Editing.
    void editSignalSequence();
    void rejectingModelKeepsEditorOpen();
    void unchangedCloseWritesNothing();
    void discardedEdit();
    void handledStartingOpensNothing();
    void readOnlyColumnNeverOpens();
    void newRowAddCommitDiscard();

    // Grouping and sorting operations.
    void groupingMoves();
    void handledGroupingCancels();
    void groupingSortsAscending();
    void sortOrderUnchangedSendsNothing();

    // Row removal.
    void removalRunOrder();
    void removalFailureReverts();
    void removalHandledKeepsRows();
    void removalRanges();
    void removeRowAction_data();
    void removeRowAction();

    // Clipboard.
    void copyBlock_data();
    void copyBlock();
    void copyPasswordColumn();
    void copyKeepsWhatWasCopied();
    void copySeveralRangesOfASortedView();
    void copyEmptySelection();
    void paste_data();
    void paste();
    void pasteFailures();

    // Menus and actions.
    void actionTable();
    void actionsGoByKind();
    void contextMenuStates_data();
    void contextMenuStates();
    void contextMenuHandledAndExtended();
    void menuCommandDeletesView_data();
    void menuCommandDeletesView();
    void zoomSteps_data();
    void zoomSteps();
    void alignmentAction();
    void footerToggles();
    void summaryMenu_data();
    void summaryMenu();
    void summaryOperations();

    void handOver_data();
    void handOver();
};

// --- Columns ------------------------------------------------------------------------------

void tst_GridOperations::columnDefaults()
{
    Fixture f(2, 1);
    GridColumn *c = f.column(0);
    QVERIFY(c);
    QCOMPARE(int(c->textAlignment()), int(Qt::AlignRight | Qt::AlignVCenter));
    QVERIFY(c->isVisible());
    QVERIFY(c->isSortEnabled());
    QVERIFY(c->isGroupingEnabled());
    QVERIFY(c->isMovingEnabled());
    QVERIFY(c->isHorSizingEnabled());
    QCOMPARE(c->minWidth(), 20);
    QCOMPARE(c->maxWidth(), 10000);
    QVERIFY(!c->isMenuButtonVisible());
    QCOMPARE(c->sortIndex(), -1);
    // The column is not sorted, so it has no place in the sort order: asking for index 3 is
    // ignored and -1 stays.
    c->setSortIndex(3);
    QCOMPARE(c->sortIndex(), -1);
    // A column without a tool tip shows its caption.
    c->setCaption(QStringLiteral("Name"));
    QCOMPARE(c->toolTip(), QStringLiteral("Name"));
    // The background is the decoration colour made translucent: opaque red comes back with its
    // alpha at 85, a third of 255, and its colour parts unchanged.
    c->setDecorationColor(Qt::red);
    QCOMPARE(c->backgroundColor(), QColor(255, 0, 0, 85));

    // The default alignment depends on the kind of view: the table column above is right aligned,
    // the first column of a tree view left aligned.
    TreeGrid tree;
    tree.setViewType(TreeGrid::TreeView);
    QStandardItemModel model(1, 1);
    tree.rootView()->setModel(&model);
    QVERIFY(tree.rootView()->column(0));
    QCOMPARE(int(tree.rootView()->column(0)->textAlignment()), int(Qt::AlignLeft | Qt::AlignVCenter));
}

void tst_GridOperations::minMaxInterplay()
{
    Fixture f(1, 1);
    GridColumn *c = f.column(0);
    c->setMaxWidth(200);
    // The limit set last wins and pulls the other along. The maximum is 200 when the minimum
    // becomes 300, so the maximum rises to 300 too.
    c->setMinWidth(300);
    QCOMPARE(c->minWidth(), 300);
    QCOMPARE(c->maxWidth(), 300);
    GridColumn *d = f.view()->addColumn(0);
    // In this direction the minimum holds: the new column starts at the default minimum of 20, so
    // a maximum of 10 is lifted to 20 instead of dragging the minimum down.
    d->setMaxWidth(10);
    QCOMPARE(d->minWidth(), 20);
    QCOMPARE(d->maxWidth(), 20);
}

void tst_GridOperations::headerClickSorting_data()
{
    QTest::addColumn<int>("before0"); // sort order of column 0 before the click
    QTest::addColumn<int>("before1"); // of column 1
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("viewSortEnabled");
    QTest::addColumn<int>("after0");
    QTest::addColumn<int>("after1");
    QTest::addColumn<int>("sortingSignals");
    // Sort orders are 0 for none, 1 for ascending and 2 for descending. A plain click sends
    // sortingChanged twice whether or not the other column was sorted, as the next two cases show;
    // a click with Shift or Ctrl sends it once.
    QTest::newRow("plain sorts ascending, clears others") << 0 << 2 << 0 << true << 1 << 0 << 2;
    QTest::newRow("repeat turns descending") << 1 << 0 << 0 << true << 2 << 0 << 2;
    QTest::newRow("descending back to ascending") << 2 << 0 << 0 << true << 1 << 0 << 2;
    QTest::newRow("shift adds to the sort") << 0 << 2 << int(Qt::ShiftModifier) << true << 1 << 2 << 1;
    QTest::newRow("ctrl removes the column's sort") << 1 << 2 << int(Qt::ControlModifier) << true << 0 << 2 << 1;
    QTest::newRow("disabled: nothing cleared, nothing sent") << 0 << 2 << 0 << false << 0 << 2 << 0;
}

void tst_GridOperations::headerClickSorting()
{
    QFETCH(int, before0);
    QFETCH(int, before1);
    QFETCH(int, modifiers);
    QFETCH(bool, viewSortEnabled);
    QFETCH(int, after0);
    QFETCH(int, after1);
    QFETCH(int, sortingSignals);
    Fixture f(4, 2);
    GridColumn *a = f.column(0);
    GridColumn *b = f.column(1);
    a->setSortOrder(SortOrder(before0));
    b->setSortOrder(SortOrder(before1));
    f.options()->setSortEnabled(viewSortEnabled);
    // Turning sorting off may clear it: set the state again under the option.
    f.controller()->clearSorting();
    // An order of 0 is skipped because the sorting was cleared just above, which already leaves
    // the column unsorted.
    if (before0)
        f.controller()->setSortOrder(a->dataBinding(), -1, SortOrder(before0));
    if (before1)
        f.controller()->setSortOrder(b->dataBinding(), -1, SortOrder(before1));
    // The spies start after the sort state is in place, so the signals of the preparation are not
    // counted with those of the click.
    QSignalSpy sorting(f.view(), &GridViewBase::sortingChanged);
    QSignalSpy clicked(f.view(), &GridViewBase::columnClicked);
    QMouseEvent event = click(Qt::KeyboardModifiers(modifiers));
    a->click(&event);
    // The click itself is reported in all cases, also in the one where sorting is disabled and
    // nothing else happens.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(int(a->sortOrder()), after0);
    QCOMPARE(int(b->sortOrder()), after1);
    QCOMPARE(sorting.count(), sortingSignals);
}

void tst_GridOperations::addColumnNaming()
{
    Fixture f(1, 6);
    // Takes away the columns made when the model was set, so the count at the end covers this
    // test's own additions alone.
    f.view()->removeColumns();
    f.model.setHorizontalHeaderItem(5, new QStandardItem(QString()));
    f.model.setHeaderData(5, Qt::Horizontal, QVariant(), Qt::DisplayRole);
    f.model.setHeaderData(2, Qt::Horizontal, QStringLiteral("Price"), Qt::DisplayRole);
    GridColumn *c = f.view()->addColumn(5);
    QVERIFY(c);
    // Model column 5 has no header text, so the caption falls back to a name with the zero-based
    // model column in it.
    QCOMPARE(c->caption(), QStringLiteral("Column 5"));
    QCOMPARE(f.view()->addColumn(2)->caption(), QStringLiteral("Price"));
    QCOMPARE(f.view()->addColumn(2, QStringLiteral("Own"))->caption(), QStringLiteral("Own"));
    // The model has columns 0 to 5. One below and one above that range give null and add nothing.
    QVERIFY(!f.view()->addColumn(-1));
    QVERIFY(!f.view()->addColumn(6));
    // This overload looks the model column up by its header text and finds Price at model column
    // 2, although two view columns show it already. The comparison is case sensitive, so the
    // lower-case spelling below finds nothing.
    GridColumn *byName = f.view()->addColumn(QStringLiteral("Price"), QString());
    QVERIFY(byName);
    QCOMPARE(byName->modelColumn(), 2);
    QVERIFY(!f.view()->addColumn(QStringLiteral("price"), QString()));
    // Four additions succeeded: column 5, column 2 twice by number and once by name. The three
    // refused ones left no trace.
    QCOMPARE(f.view()->columnCount(), 4);
}

void tst_GridOperations::removeColumnReindexes()
{
    Fixture f(2, 3);
    GridColumnBase *second = f.view()->column(1);
    QCOMPARE(second->index(), 1);
    // The removed column was in front, so the pointer still held to the second column now reports
    // index 0 instead of 1.
    QVERIFY(f.view()->removeColumn(0));
    QCOMPARE(second->index(), 0);
    // Two columns are left, at 0 and 1. Both -1 and 2, the first index past the end, are refused
    // with false.
    QVERIFY(!f.view()->removeColumn(-1));
    QVERIFY(!f.view()->removeColumn(2));
    QCOMPARE(f.view()->columnCount(), 2);
}

void tst_GridOperations::hidingFocusedColumn()
{
    Fixture f(3, 3);
    QVERIFY(f.view()->setCellFocus(1, 2, Qt::NoModifier, 0));
    // The row keeps the focus and the column goes to the first one, 0, not to the nearest
    // neighbour, 1.
    f.column(2)->setVisible(false);
    QCOMPARE(f.focusedRow(), 1);
    QVERIFY(f.focusedColumn() != 2);
    QCOMPARE(f.focusedColumn(), 0);
    // Showing a column while none is focused focuses it.
    f.column(0)->setVisible(false);
    // With this the last visible column is gone, and the focused column becomes -1.
    f.column(1)->setVisible(false);
    QCOMPARE(f.focusedColumn(), -1);
    f.column(1)->setVisible(true);
    QCOMPARE(f.focusedColumn(), 1);
}

void tst_GridOperations::setEditorType()
{
    Fixture f(2, 1);
    GridColumn *c = f.column(0);
    // Attached before the type is set, because the repository is created inside setEditorType and
    // the signal would otherwise be missed.
    QSignalSpy created(f.view(), &GridViewBase::editorRepositoryCreated);
    c->setEditorType(GridEditor::CheckBox);
    QCOMPARE(created.count(), 1);
    QVERIFY(c->editorRepository());
    // Compares the part after the last pair of colons, so the test holds whether or not the
    // library is built inside a namespace.
    QCOMPARE(QString::fromLatin1(c->editorRepository()->metaObject()->className()).section(QLatin1String("::"), -1),
            QStringLiteral("GridCheckBoxEditorRepository"));
    QCOMPARE(c->editorType(), int(GridEditor::CheckBox));
    // The repository takes the column's alignment.
    QCOMPARE(int(c->editorRepository()->alignment()), int(c->textAlignment()));
}

void tst_GridOperations::memoLinesRaiseRowHeight()
{
    Fixture f(3, 1);
    f.options()->setRowAutoHeight(true);
    // Row 1 gets three lines while row 0 keeps its one-line text and serves as the measure. The
    // option and the Memo editor are both set before the grid is shown, so the first layout
    // already takes them into account.
    f.model.setData(f.model.index(1, 0), QStringLiteral("one\ntwo\nthree"));
    f.column(0)->setEditorType(GridEditor::Memo);
    f.show();
    GridViewPrimitiveBase *root = f.view()->layout();
    const int plain = root->rowHeight(f.view()->getRow(0));
    const int memo = root->rowHeight(f.view()->getRow(1));
    const QFontMetrics fm(f.options()->cellFont());
    // Three lines of text need at least three line spacings.
    QVERIFY2(memo >= 3 * fm.lineSpacing(), qPrintable(QStringLiteral("%1 vs %2").arg(memo).arg(plain)));
    QVERIFY(memo > plain);
}

// --- Focus, navigation, selection -----------------------------------------------------------

void tst_GridOperations::keepFocusedRowRefusesInvalid()
{
    Fixture f(3, 2);
    f.options()->setKeepFocusedRow(true);
    QVERIFY(f.view()->setCellFocus(1, 1, Qt::NoModifier, 0));
    QSignalSpy rows(f.view(), &GridViewBase::focusRowChanged);
    // Row -1 would take the focus off the rows. With the option on, the call answers false, both
    // row and column stay, and focusRowChanged is not sent.
    QVERIFY(!f.view()->setCellFocus(-1, 0, Qt::NoModifier, 0));
    QCOMPARE(f.focusedRow(), 1);
    QCOMPARE(f.focusedColumn(), 1);
    QCOMPARE(rows.count(), 0);
}

void tst_GridOperations::submitsPerEditStrategy_data()
{
    // The number is cast to EditStrategy. The two other values are the submits expected from a
    // single focus move: first to another column of the same row, then to another row.
    QTest::addColumn<int>("strategy");
    QTest::addColumn<int>("withinRow");
    QTest::addColumn<int>("toOtherRow");
    QTest::newRow("on field change") << 0 << 1 << 1;
    QTest::newRow("on row change") << 1 << 0 << 1;
    QTest::newRow("manual") << 2 << 0 << 0;
}

void tst_GridOperations::submitsPerEditStrategy()
{
    QFETCH(int, strategy);
    QFETCH(int, withinRow);
    QFETCH(int, toOtherRow);
    Fixture f(3, 2);
    f.controller()->setEditStrategy(EditStrategy(strategy));
    QVERIFY(f.view()->setCellFocus(0, 0, Qt::NoModifier, 0));
    // Something pending, so that a submit reaches the model.
    GridColumn *c = f.column(0);
    // Writes to column 0 of row 0 through the column's binding, wherever the focus is at that
    // time. The third use below therefore leaves a change pending in row 0 while row 1 has the
    // focus.
    auto pend = [&] { c->dataBinding()->setValue(f.view()->getRow(0), Qt::EditRole, QStringLiteral("x")); };
    pend();
    // Reset after the write and before the move, so that a submit caused by the write itself is
    // not taken for one caused by the move.
    f.model.submits = 0;
    QVERIFY(f.view()->setCellFocus(0, 1, Qt::NoModifier, 0));
    QCOMPARE(f.model.submits, withinRow);
    pend();
    f.model.submits = 0;
    QVERIFY(f.view()->setCellFocus(1, 1, Qt::NoModifier, 0));
    QCOMPARE(f.model.submits, toOtherRow);
    // With the manual strategy leaving a row submits nothing, so there is no failing submit to
    // look at.
    if (toOtherRow == 0)
        return;
    // A failed submit keeps the focus and says why.
    pend();
    // The focus is on row 1 by now. Moving to row 2 needs a submit, the model refuses it, and the
    // move is called off with the focus still on row 1.
    f.model.submitResult = false;
    QVERIFY(!f.view()->setCellFocus(2, 1, Qt::NoModifier, 0));
    QCOMPARE(f.focusedRow(), 1);
    QCOMPARE(f.errors, QStringList {QStringLiteral("Can't submit row data to model.")});
}

void tst_GridOperations::tabWraps()
{
    Fixture f(3, 3);
    QVERIFY(f.view()->setCellFocus(2, 2, Qt::NoModifier, 0));
    // From the last cell of a 3 by 3 grid Tab goes round to the first one: (2, 2) to (0, 0), then
    // on to (0, 1) within the row.
    f.view()->navigateTab(Qt::NoModifier);
    QCOMPARE(f.focusedRow(), 0);
    QCOMPARE(f.focusedColumn(), 0);
    f.view()->navigateTab(Qt::NoModifier);
    QCOMPARE(f.focusedRow(), 0);
    QCOMPARE(f.focusedColumn(), 1);
    QVERIFY(f.view()->setCellFocus(0, 0, Qt::NoModifier, 0));
    // The same ring backwards: (0, 0) to (2, 2), then to (2, 1).
    f.view()->navigateBacktab(Qt::NoModifier);
    QCOMPARE(f.focusedRow(), 2);
    QCOMPARE(f.focusedColumn(), 2);
    f.view()->navigateBacktab(Qt::NoModifier);
    QCOMPARE(f.focusedColumn(), 1);
}

void tst_GridOperations::keysMoveFocus()
{
    // Far more rows than fit into the window, so that Page Down has somewhere to go.
    Fixture f(200, 2);
    f.show();
    QVERIFY(f.view()->setCellFocus(0, 0, Qt::NoModifier, 0));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(f.grid.viewport(), Qt::Key_Down);
    QCOMPARE(f.focusedRow(), 3);
    QTest::keyClick(f.grid.viewport(), Qt::Key_Tab);
    QCOMPARE(f.focusedColumn(), 1);
    QTest::keyClick(f.grid.viewport(), Qt::Key_PageDown);
    // How many rows make a page depends on fonts and style, so the test asks only for more than a
    // single step from row 3, and for the column to stay.
    QVERIFY(f.focusedRow() > 4);
    QCOMPARE(f.focusedColumn(), 1);
}

void tst_GridOperations::downOnLastRowOpensNewRow()
{
    Fixture f(3, 2);
    f.options()->setNewRowPlace(ItemPositionEnd);
    QVERIFY(f.view()->setCellFocus(2, 1, Qt::NoModifier, 0));
    // Shift with Down on the last row is meant for selecting and opens nothing: the model keeps
    // its three rows.
    f.view()->navigateDown(Qt::ShiftModifier);
    QVERIFY(!f.view()->isNewRowEditing());
    QCOMPARE(f.model.rowCount(), 3);
    // Without a modifier the key inserts a row into the model at once, 3 becoming 4, and the focus
    // starts at column 0 of the new row although it was in column 1.
    f.view()->navigateDown(Qt::NoModifier);
    QVERIFY(f.view()->isNewRowEditing());
    QCOMPARE(f.model.rowCount(), 4);
    QCOMPARE(f.focusedColumn(), 0);
    // Up from the new row at the end closes it; nothing was posted, so the row goes.
    f.view()->navigateUp(Qt::NoModifier);
    QVERIFY(!f.view()->isNewRowEditing());
    QCOMPARE(f.model.rowCount(), 3);
}

void tst_GridOperations::selectionScenarios_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<QList<int>>("steps"); // row, modifiers, reason; repeated
    QTest::addColumn<QList<int>>("selected");
    const int shift = int(Qt::ShiftModifier);
    const int ctrl = int(Qt::ControlModifier);
    // Reasons handed to setCellFocus as the last number of a step. They matter beside the
    // modifiers: Ctrl with toggle flips the row's selection, Ctrl with key moves the focus and
    // leaves a multi-row selection alone.
    const int press = 0x4;
    const int toggle = 0x1000;
    const int key = 0x40;
    QTest::newRow("multi: click 2, shift-click 5")
            << int(GridViewOptions::MultiRowSelection) << QList<int> {2, 0, press, 5, shift, press}
            << QList<int> {2, 3, 4, 5};
    // The range from 2 to 5 is selected first; flipping row 3 takes it out of the middle and
    // leaves 2, 4 and 5.
    QTest::newRow("multi: then ctrl-click 3 drops it")
            << int(GridViewOptions::MultiRowSelection) << QList<int> {2, 0, press, 5, shift, press, 3, ctrl, toggle}
            << QList<int> {2, 4, 5};
    QTest::newRow("multi: ctrl+down keeps the selection")
            << int(GridViewOptions::MultiRowSelection) << QList<int> {2, 0, press, 3, ctrl, key} << QList<int> {2};
    // A range reaches from the row pressed first to the new one in either direction, both ends
    // included: from 4 up to 1 selects 1, 2, 3 and 4.
    QTest::newRow("multi: shift extends back up") << int(GridViewOptions::MultiRowSelection)
                                                  << QList<int> {4, 0, press, 1, shift, key} << QList<int> {1, 2, 3, 4};
    QTest::newRow("single: shift is ignored")
            << int(GridViewOptions::RowSelection) << QList<int> {2, 0, press, 5, shift, press} << QList<int> {5};
    // The focus goes to row 3 without selecting it, and as a single selection does not stay behind
    // on row 2, nothing is selected.
    QTest::newRow("single: ctrl+key empties")
            << int(GridViewOptions::RowSelection) << QList<int> {2, 0, press, 3, ctrl, key} << QList<int> {};
    QTest::newRow("single: ctrl-click selects only it")
            << int(GridViewOptions::RowSelection) << QList<int> {2, 0, press, 4, ctrl, toggle} << QList<int> {4};
}

void tst_GridOperations::selectionScenarios()
{
    QFETCH(int, policy);
    QFETCH(QList<int>, steps);
    QFETCH(QList<int>, selected);
    Fixture f(8, 2);
    f.options()->setSelectionPolicy(GridViewOptions::SelectionPolicy(policy));
    // Takes the list three numbers at a time. The bound i + 2 keeps the last access inside the
    // list, and an incomplete triple at the end would be left out.
    for (int i = 0; i + 2 < steps.size(); i += 3)
        QVERIFY(f.view()->setCellFocus(steps.at(i), 0, Qt::KeyboardModifiers(steps.at(i + 1)), steps.at(i + 2)));
    QCOMPARE(f.selectedRows(), selected);
}

void tst_GridOperations::selectRowRangeSinglePolicy()
{
    Fixture f(8, 2);
    f.options()->setSelectionPolicy(GridViewOptions::RowSelection);
    f.view()->deselectAll();
    // With the single-row policy a range shrinks to its first row: 2 to 6 selects row 2. The
    // selection is emptied beforehand so that no earlier row is mixed in.
    f.view()->selectRowRange(2, 6, SelectionAdd);
    QCOMPARE(f.selectedRows(), QList<int> {2});
    f.options()->setSelectionPolicy(GridViewOptions::MultiRowSelection);
    // Now both ends count, so rows 2 to 6 are selected. SelectionClear drops what the single
    // policy left before the range is added.
    f.view()->selectRowRange(2, 6, SelectionOperators(SelectionClear | SelectionAdd));
    QCOMPARE(f.selectedRows(), (QList<int> {2, 3, 4, 5, 6}));
}

// A press beside the cells focuses the row in the column the model's first show focused.
void tst_GridOperations::pressFocusesRow()
{
    Fixture f(3, 3, QSize(240, 140));
    f.show();
    GridViewPrimitiveBase *root = f.view()->layout();
    const QRect r = root->laidOutRows().at(1).rect;
    // Row rectangles are in the coordinates of the rows primitive. mapToSite turns the point into
    // viewport coordinates, which the mouse events need.
    const QPoint at = root->rowsPrimitive()->mapToSite(r.center());
    QTest::mouseMove(f.grid.viewport(), at);
    QTest::mousePress(f.grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(f.focusedRow(), 1);
    QCOMPARE(f.focusedColumn(), 0);
    QCOMPARE(f.selectedRows(), QList<int> {1});
}

// --- Editing --------------------------------------------------------------------------------

namespace {
// Opens the editor of a cell of a shown grid and types into its widget.
QLineEdit *openEditor(Fixture &f, int row, int column)
{
    // Returns null when the focus move is refused, when the editor does not open, or when its
    // widget is not a line edit. In the last case the editor is open all the same, so null alone
    // does not prove that nothing is being edited.
    if (!f.view()->setCellFocus(row, column, Qt::NoModifier, 0))
        return nullptr;
    if (!f.view()->showEditor(GridEditor::EnterKey))
        return nullptr;
    GridEditor *editor = f.view()->activeEditor();
    return editor ? qobject_cast<QLineEdit *>(editor->getCellWidget()) : nullptr;
}

// Writes down the names of the editor signals in the order they arrive. Recording begins with
// construction, so where a test creates the log decides which part of the edit it sees.
struct SignalLog
{
    explicit SignalLog(GridViewBase *v)
    {
        QObject::connect(v, &GridViewBase::editorStarting, v, [this](EditorEventArgs *) { log << "starting"; });
        QObject::connect(v, &GridViewBase::editorCreated, v, [this](GridEditor *) { log << "created"; });
        QObject::connect(v, &GridViewBase::editorEditModeChanged, v, [this](GridEditor *) { log << "editMode"; });
        QObject::connect(v, &GridViewBase::editorStarted, v, [this](EditorEventArgs *) { log << "started"; });
        QObject::connect(v, &GridViewBase::editorStoping, v, [this](EditorEventArgs *) { log << "stoping"; });
        QObject::connect(
                v, &GridViewBase::editorValidating, v, [this](EditorValidationEventArgs *) { log << "validating"; });
        QObject::connect(v, &GridViewBase::editorPosting, v, [this](EditorEventArgs *) { log << "posting"; });
        QObject::connect(v, &GridViewBase::editorPosted, v, [this](EditorEventArgs *) { log << "posted"; });
        QObject::connect(v, &GridViewBase::editorStoped, v, [this](EditorEventArgs *) { log << "stoped"; });
    }
    QStringList log;
};
} // namespace

void tst_GridOperations::editSignalSequence()
{
    Fixture f(3, 2);
    f.show();
    SignalLog s(f.view());
    QLineEdit *edit = openEditor(f, 1, 1);
    QVERIFY(edit);
    // The cell made its editor when it was first painted.
    QCOMPARE(s.log, (QStringList {"starting", "editMode", "started"}));
    QVERIFY(f.view()->isEditing());
    s.log.clear();
    // The editor starts with the cell's present text. Selecting it all makes the typed letters
    // replace it; otherwise they would be joined to r1c1 and the final comparison would fail.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("new"));
    QVERIFY(f.view()->isModified());
    QVERIFY(f.view()->closeEditor());
    // Validation comes before the value is posted, and edit mode ends after the posting. An editor
    // that leaves edit mode first could no longer be kept open when the model refuses the value.
    QCOMPARE(s.log, (QStringList {"stoping", "validating", "posting", "posted", "editMode", "stoped"}));
    QVERIFY(!f.view()->isEditing());
    QCOMPARE(f.model.data(f.model.index(1, 1)).toString(), QStringLiteral("new"));
}

void tst_GridOperations::rejectingModelKeepsEditorOpen()
{
    Fixture f(3, 2);
    f.show();
    QLineEdit *edit = openEditor(f, 1, 0);
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("x"));
    // Switched on after typing, so the refusal meets the write made by closeEditor and nothing
    // earlier.
    f.model.refuseSetData = true;
    QVERIFY(!f.view()->closeEditor());
    QVERIFY(f.view()->isEditing());
    // The focus cannot leave a cell whose value the model refused.
    QVERIFY(!f.view()->setCellFocus(2, 0, Qt::NoModifier, 0));
    QCOMPARE(f.focusedRow(), 1);
    QVERIFY(f.view()->isEditing());
    f.model.refuseSetData = false;
    // With the refusal lifted, moving the focus is enough: the typed text is still in the editor
    // and gets committed on the way out, without another closeEditor call.
    QVERIFY(f.view()->setCellFocus(2, 0, Qt::NoModifier, 0));
    QCOMPARE(f.model.data(f.model.index(1, 0)).toString(), QStringLiteral("x"));
}

void tst_GridOperations::unchangedCloseWritesNothing()
{
    Fixture f(3, 2);
    f.show();
    QVERIFY(openEditor(f, 0, 0));
    // Both spies start after the editor has opened, so anything sent while opening does not count.
    // Closing with the text untouched must reach neither the posting nor the model.
    QSignalSpy posting(f.view(), &GridViewBase::editorPosting);
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
    QVERIFY(f.view()->closeEditor());
    QCOMPARE(posting.count(), 0);
    QCOMPARE(changed.count(), 0);
}

void tst_GridOperations::discardedEdit()
{
    Fixture f(3, 2);
    f.show();
    SignalLog none(f.view());
    // With no editor open there is nothing to hide: the answer is false and no signal is sent.
    QVERIFY(!f.view()->hideEditor());
    QVERIFY(none.log.isEmpty());
    QLineEdit *edit = openEditor(f, 0, 1);
    QVERIFY(edit);
    QTest::keyClicks(edit, QStringLiteral("zz"));
    // A second log, started once the editor is open, holds the signals of the hiding alone.
    SignalLog s(f.view());
    QVERIFY(f.view()->hideEditor());
    // Hiding goes round stoping, validating and the two posting signals, which is why the typed
    // text is lost and the model keeps r0c1.
    QCOMPARE(s.log, (QStringList {"editMode", "stoped"}));
    QCOMPARE(f.model.data(f.model.index(0, 1)).toString(), QStringLiteral("r0c1"));
}

void tst_GridOperations::handledStartingOpensNothing()
{
    Fixture f(3, 2);
    f.show();
    // Marking the starting event as handled is a veto: the focus still moves to the cell, but
    // showEditor answers false and no editor opens.
    QObject::connect(
            f.view(), &GridViewBase::editorStarting, f.view(), [](EditorEventArgs *a) { a->setHandled(true); });
    QVERIFY(f.view()->setCellFocus(0, 0, Qt::NoModifier, 0));
    QVERIFY(!f.view()->showEditor(GridEditor::EnterKey));
    QVERIFY(!f.view()->isEditing());
}

void tst_GridOperations::readOnlyColumnNeverOpens()
{
    Fixture f(3, 2);
    f.model.readOnlyColumns.insert(1);
    f.show();
    // The repository itself allows editing, so the refusal below can come only from the missing
    // flag on the model's item.
    QVERIFY(f.column(1)->editorRepository()->isEditable());
    QVERIFY(!openEditor(f, 0, 1));
    QVERIFY(!f.view()->isEditing());
    // The default policy: Enter opens, a press on a cell that is not focused only moves there.
    QVERIFY(f.view()->checkActivationEditorPolicy(GridEditor::EnterKey));
    QVERIFY(!f.view()->checkActivationEditorPolicy(GridEditor::MousePress));
    QVERIFY(f.view()->checkActivationEditorPolicy(GridEditor::FocusedMousePress));
    // A reason of 0 matches no way of opening, so a focus move made with it, as in most calls
    // here, does not count as a request for the editor.
    QVERIFY(!f.view()->checkActivationEditorPolicy(0));
}

void tst_GridOperations::newRowAddCommitDiscard()
{
    Fixture f(3, 2);
    f.options()->setNewRowPlace(ItemPositionEnd);
    f.show();
    // Nothing posted: closing removes the row.
    QVERIFY(f.view()->showNewRowEditor());
    // The row is inserted into the model as soon as its editing starts, not when it is committed.
    // That is why closing it untouched has to remove it again.
    QCOMPARE(f.model.rowCount(), 4);
    QVERIFY(f.view()->closeNewRowEditor());
    QCOMPARE(f.model.rowCount(), 3);
    // Typed but hidden: removed whatever was typed.
    QVERIFY(f.view()->showNewRowEditor());
    QVERIFY(f.view()->showEditor(GridEditor::EnterKey));
    QTest::keyClicks(qobject_cast<QLineEdit *>(f.view()->activeEditor()->getCellWidget()), QStringLiteral("gone"));
    // Hiding is the discarding way out: the open editor with its text goes without posting, and
    // then the inserted row is removed.
    QVERIFY(f.view()->hideNewRowEditor());
    QCOMPARE(f.model.rowCount(), 3);
    QVERIFY(!f.view()->isNewRowEditing());
    // Posted: closing submits and keeps the row.
    QVERIFY(f.view()->showNewRowEditor());
    QVERIFY(f.view()->showEditor(GridEditor::EnterKey));
    QTest::keyClicks(qobject_cast<QLineEdit *>(f.view()->activeEditor()->getCellWidget()), QStringLiteral("kept"));
    // Reset here so that the submit looked for below belongs to closing the row.
    f.model.submits = 0;
    QVERIFY(f.view()->closeNewRowEditor());
    QCOMPARE(f.model.rowCount(), 4);
    // One submit is required and more are allowed: posting the cell and closing the row may both
    // cause one.
    QVERIFY(f.model.submits >= 1);
    QCOMPARE(f.model.data(f.model.index(3, 0)).toString(), QStringLiteral("kept"));
    QVERIFY(!f.view()->isNewRowEditing());
    // No new row is open any more, so there is nothing to hide and the answer is false.
    QVERIFY(!f.view()->hideNewRowEditor());
}

// --- Grouping and sorting ------------------------------------------------------------------

void tst_GridOperations::groupingMoves()
{
    Fixture f(4, 3);
    GridColumn *a = f.column(0);
    GridColumn *b = f.column(1);
    GridColumn *c = f.column(2);
    a->setGroupIndex(0);
    b->setGroupIndex(1);
    QSignalSpy starting(f.view(), &GridViewBase::startGrouping);
    QSignalSpy changed(f.view(), &GridViewBase::groupingChanged);
    // The level is cut to the first free one: two columns are grouped at 0 and 1, so a request for
    // 10 ends at 2.
    f.view()->setColumnGroupIndex(c, 10, false, false);
    QCOMPARE(c->groupIndex(), 2);
    // Moving c to the front pushes the others down by one, keeping their order: a from 0 to 1, b
    // from 1 to 2.
    f.view()->setColumnGroupIndex(c, 0, false, false);
    QCOMPARE(c->groupIndex(), 0);
    QCOMPARE(a->groupIndex(), 1);
    QCOMPARE(b->groupIndex(), 2);
    // A level of -1 ends the grouping of the column, and the columns behind it move up, so a is at
    // 0 and b at 1 again.
    f.view()->setColumnGroupIndex(c, -1, false, false);
    QCOMPARE(c->groupIndex(), -1);
    QCOMPARE(f.view()->groupColumnCount(), 2);
    // The three requests above sent one signal of each kind apiece. Grouping a and b happened
    // before the spies and is not in the count.
    QCOMPARE(starting.count(), 3);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(f.controller()->groupingDepth(), 2);
    // The same level again is no request at all.
    f.view()->setColumnGroupIndex(a, 0, false, false);
    // Column a got level 0 back when c left the grouping, so asking for 0 changes nothing and not
    // even startGrouping is sent.
    QCOMPARE(starting.count(), 3);
    f.view()->clearGrouping();
    QCOMPARE(f.view()->groupColumnCount(), 0);
    QVERIFY(!f.controller()->hasGrouping());
}

void tst_GridOperations::handledGroupingCancels()
{
    Fixture f(4, 2);
    // Handling startGrouping cancels the request as a whole: the column keeps -1, the controller
    // has no grouping, and groupingChanged stays silent.
    QObject::connect(f.view(), &GridViewBase::startGrouping, f.view(), [](ColumnGroupArgs *a) { a->setHandled(true); });
    QSignalSpy changed(f.view(), &GridViewBase::groupingChanged);
    f.column(0)->setGroupIndex(0);
    QCOMPARE(f.column(0)->groupIndex(), -1);
    QVERIFY(!f.controller()->hasGrouping());
    QCOMPARE(changed.count(), 0);
}

void tst_GridOperations::groupingSortsAscending()
{
    Fixture f(4, 2);
    f.column(0)->setGroupIndex(0);
    QCOMPARE(int(f.column(0)->sortOrder()), int(SortAscending));
    // Sorted before it is grouped, to show that grouping adds an ascending order only where a
    // column has none.
    f.column(1)->setSortOrder(SortDescending);
    f.column(1)->setGroupIndex(1);
    QCOMPARE(int(f.column(1)->sortOrder()), int(SortDescending));
}

void tst_GridOperations::sortOrderUnchangedSendsNothing()
{
    Fixture f(4, 2);
    f.column(0)->setSortOrder(SortAscending);
    QSignalSpy sorting(f.view(), &GridViewBase::sortingChanged);
    f.view()->setColumnSortOrder(f.column(0), SortAscending, false, false);
    QCOMPARE(sorting.count(), 0);
}

// --- Row removal ---------------------------------------------------------------------------

void tst_GridOperations::removalRunOrder()
{
    Fixture f(10, 1);
    // The list is unsorted and names row 3 twice. Sorted and without the repeat it is 2, 3, 4, 7,
    // which makes two runs: 2 to 4 and 7 alone.
    const QList<QModelIndex> indexes
            = {f.model.index(3, 0), f.model.index(7, 0), f.model.index(2, 0), f.model.index(4, 0), f.model.index(3, 0)};
    QVERIFY(f.view()->removeModelIndexes(indexes));
    // Runs go from the bottom up, because taking out 2 to 4 first would move row 7 to 4.
    // Afterwards rows 0, 1, 5, 6, 8 and 9 are left, so row 2 shows r5c0.
    QCOMPARE(f.model.removals, (QList<QPair<int, int>> {{7, 1}, {2, 3}}));
    QCOMPARE(f.model.rowCount(), 6);
    QCOMPARE(f.model.data(f.model.index(2, 0)).toString(), QStringLiteral("r5c0"));
}

void tst_GridOperations::removalFailureReverts()
{
    Fixture f(10, 1);
    f.model.refuseRemovalAt = {2};
    QList<int> rows = {7, 2, 3, 4};
    // The list is passed by reference and comes back sorted, which the next comparison relies on.
    // Row 7 is removed, then the run at 2 is refused; that ends the work with one revert, one
    // error and the answer false.
    QVERIFY(!f.view()->removeModelRows(QModelIndex(), rows));
    QCOMPARE(rows, (QList<int> {2, 3, 4, 7}));
    QCOMPARE(f.model.removals, (QList<QPair<int, int>> {{7, 1}, {2, 3}}));
    QCOMPARE(f.model.reverts, 1);
    QCOMPARE(f.errors, QStringList {QStringLiteral("Can't remove row.")});
}

void tst_GridOperations::removalHandledKeepsRows()
{
    Fixture f(5, 1);
    // Handling rowRemoving stops the removal before the model is asked, which the empty removal
    // list proves beyond the unchanged row count.
    QObject::connect(
            f.view(), &GridViewBase::rowRemoving, f.view(), [](RowRemovingEventArgs *a) { a->setHandled(true); });
    QVERIFY(!f.view()->removeRowByIndex(1));
    QCOMPARE(f.model.rowCount(), 5);
    QVERIFY(f.model.removals.isEmpty());
}

void tst_GridOperations::removalRanges()
{
    Fixture f(5, 1);
    // Ten rows from row 3 are asked for and only 3 and 4 exist, so the count is cut to 2. The
    // model sees one call for both rows, not two.
    QVERIFY(f.view()->removeRowsByIndex(3, 10));
    QCOMPARE(f.model.rowCount(), 3);
    QCOMPARE(f.model.removals, (QList<QPair<int, int>> {{3, 2}}));
    // A removal also submits. When the model refuses that, the call answers false and reports the
    // submit error, not the removal error.
    f.model.submitResult = false;
    QVERIFY(!f.view()->removeRowByIndex(0));
    QCOMPARE(f.errors, QStringList {QStringLiteral("Can't submit row data to model.")});
    f.model.submitResult = true;
    f.options()->setNewRowPlace(ItemPositionEnd);
    f.show();
    QVERIFY(f.view()->showNewRowEditor());
    // While a new row is being edited no other row may be removed, so the call is refused although
    // row 0 exists.
    QVERIFY(!f.view()->removeRow(f.view()->getRow(0)));
}

void tst_GridOperations::removeRowAction_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<int>("remaining");
    // Rows 1 to 3 are selected by the press and the Shift press, so three of six remain. In the
    // single-row case Shift is ignored and row 3 alone goes, which leaves five.
    QTest::newRow("multi-row: the selected rows") << int(GridViewOptions::MultiRowSelection) << 3;
    QTest::newRow("single row: the focused row") << int(GridViewOptions::RowSelection) << 5;
}

void tst_GridOperations::removeRowAction()
{
    QFETCH(int, policy);
    QFETCH(int, remaining);
    Fixture f(6, 1);
    f.options()->setSelectionPolicy(GridViewOptions::SelectionPolicy(policy));
    QVERIFY(f.view()->setCellFocus(1, 0, Qt::NoModifier, GridEditor::MousePress));
    QVERIFY(f.view()->setCellFocus(3, 0, Qt::ShiftModifier, GridEditor::MousePress));
    // The Delete key's command, with no menu open.
    f.view()->actions().value(GridViewBase::RemoveRowAction)->trigger();
    QCOMPARE(f.model.rowCount(), remaining);
    // Hostile counts neither wrap nor reach rows outside the grid.
    QVERIFY(f.view()->removeRowsByIndex(1, std::numeric_limits<int>::max()));
    // From row 1 on everything is removed and row 0 stays. The sum of first row and count would
    // not fit into an int here, so the count has to be limited before it is added.
    QCOMPARE(f.model.rowCount(), 1);
    QVERIFY(!f.view()->removeRowsByIndex(std::numeric_limits<int>::min(), 3));
    QCOMPARE(f.model.rowCount(), 1);
}

// --- Clipboard -----------------------------------------------------------------------------

void tst_GridOperations::copyBlock_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<QStringList>("cells"); // a1 b1 a2 b2
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    // Common start of the expected HTML. The style rule tells spreadsheet programs to keep a line
    // break inside its cell instead of starting a new one.
    const QString head = QStringLiteral("<html><style>br{mso-data-placement:same-cell;}</style><table><tr><td>");
    QTest::newRow("horizontal") << int(Grid::TableView) << QStringList {"a1", "b1", "a2", "b2"}
                                << QStringLiteral("a1\tb1\na2\tb2")
                                << head + QStringLiteral("a1</td><td>b1</td></tr><tr><td>a2</td><td>b2</td></tr>");
    // The vertical view shows model rows as columns, and the copy follows the view: the same four
    // cells come out as a1, a2 and below them b1, b2.
    QTest::newRow("vertical") << int(Grid::TableViewVertical) << QStringList {"a1", "b1", "a2", "b2"}
                              << QStringLiteral("a1\ta2\nb1\tb2")
                              << head + QStringLiteral("a1</td><td>a2</td></tr><tr><td>b1</td><td>b2</td></tr>");
    // Plain text takes the cells as they are, even where a break or tab inside a cell looks like a
    // separator. HTML escapes the markup characters, turns the line feed into a br tag and leaves
    // the tab alone.
    QTest::newRow("markup, breaks and tabs")
            << int(Grid::TableView) << QStringList {"x<y", "a&b", "one\ntwo", "t\tab"}
            << QStringLiteral("x<y\ta&b\none\ntwo\tt\tab")
            << head + QStringLiteral("x&lt;y</td><td>a&amp;b</td></tr><tr><td>one<br>two</td><td>t\tab</td></tr>");
    // An empty cell keeps its place: the text ends with the tab before it and the HTML has an
    // empty td.
    QTest::newRow("letters beyond ASCII, quotes, an empty cell")
            << int(Grid::TableView)
            << QStringList {QString::fromUtf8("Z\u00FCrich"), "\"q\" > p", QString::fromUtf8("\u65E5\u672C\U0001F600"),
                       ""}
            << QString::fromUtf8("Z\u00FCrich\t\"q\" > p\n\u65E5\u672C\U0001F600\t")
            << head
                    + QString::fromUtf8("Z\u00FCrich</td><td>&quot;q&quot; &gt; "
                                        "p</td></tr><tr><td>\u65E5\u672C\U0001F600</td><td></td></tr>");
    // The cell that holds the four characters of a br tag comes out escaped, so it can be told
    // from a real line break, which becomes a tag.
    QTest::newRow("breaks only") << int(Grid::TableView) << QStringList {"\n", "\n\n", "", "<br>"}
                                 << QStringLiteral("\n\t\n\n\n\t<br>")
                                 << head
                    + QStringLiteral("<br></td><td><br><br></td></tr><tr><td></td><td>&lt;br&gt;</td></tr>");
}

void tst_GridOperations::copyBlock()
{
    QFETCH(int, viewType);
    QFETCH(QStringList, cells);
    QFETCH(QString, text);
    QFETCH(QString, html);
    Fixture f(2, 2);
    // Switching the type can put a new view in place of the one the fixture prepared. The model is
    // therefore set again, and the selection policy further down goes to the view in use.
    f.grid.setViewType(Grid::GridViewType(viewType));
    f.view()->setModel(&f.model);
    f.model.setData(f.model.index(0, 0), cells.at(0));
    f.model.setData(f.model.index(0, 1), cells.at(1));
    f.model.setData(f.model.index(1, 0), cells.at(2));
    f.model.setData(f.model.index(1, 1), cells.at(3));
    f.options()->setSelectionPolicy(GridViewOptions::MultiCellSelection);
    f.view()->selectAll();
    // Emptied first, so that contents left by an earlier test cannot make a failing copy look
    // right.
    QApplication::clipboard()->clear();
    f.view()->copy();
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime);
    QCOMPARE(mime->text(), text);
    QCOMPARE(mime->html(), html);
    QVERIFY(mime->hasText());
    QVERIFY(mime->hasHtml());
    QVERIFY(mime->formats().contains(QStringLiteral("text/html")));
    // Other programs read the formats as bytes: UTF-8 of the same texts.
    QCOMPARE(QString::fromUtf8(mime->data(QStringLiteral("text/plain"))), text);
    QCOMPARE(QString::fromUtf8(mime->data(QStringLiteral("text/html"))), html);
    // A drag puts the same texts on its own mime data.
    QMimeData dragged;
    f.view()->addTextToMimeData(&dragged, f.controller()->selection()->selectedIndexes());
    QCOMPARE(dragged.text(), text);
    QCOMPARE(dragged.html(), html);
}

void tst_GridOperations::copySeveralRangesOfASortedView()
{
    Fixture f(5, 3);
    f.options()->setSelectionPolicy(GridViewOptions::MultiCellSelection);
    // Sorted descending by the first column, grid rows 0..4 show model rows 4..0.
    f.controller()->setSortOrder(f.controller()->getDataBinding(0), -1, SortDescending, false, false);
    GridModelController *c = f.controller();
    // Two separate pieces in grid rows: a block of rows 1 and 2 with columns 0 and 1, and the
    // single cell in row 4, column 2.
    c->selectRanges({GridCellSelectionRange(c, GridCell(c, 1, 0), GridCell(c, 2, 1)),
                            GridCellSelectionRange(c, GridCell(c, 4, 2), GridCell(c, 4, 2))},
            SelectionClear | SelectionAdd);
    QApplication::clipboard()->clear();
    f.view()->copy();
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime);
    // Grid rows 1, 2 and 4 show model rows 3, 2 and 0, and the lines come in grid order. Row 3 has
    // nothing selected and gives no line; the last line holds its one cell without tabs for the
    // columns left out.
    QCOMPARE(mime->text(), QStringLiteral("r3c0\tr3c1\nr2c0\tr2c1\nr0c2"));
    QCOMPARE(mime->html(),
            QStringLiteral("<html><style>br{mso-data-placement:same-cell;}</style><table><tr><td>r3c0"
                           "</td><td>r3c1</td></tr><tr><td>r2c0</td><td>r2c1</td></tr><tr><td>r0c2"
                           "</td></tr>"));
    // The model's own format, made when asked for, holds the same cells as the controller's drag data.
    const QString format = f.model.mimeTypes().constFirst();
    QVERIFY(mime->hasFormat(format));
    QScopedPointer<QMimeData> expected(c->createMimeData(c->selection()->selectedIndexes()));
    QVERIFY(expected);
    QCOMPARE(mime->data(format), expected->data(format));
}

void tst_GridOperations::copyKeepsWhatWasCopied()
{
    Fixture f(2, 2);
    f.options()->setSelectionPolicy(GridViewOptions::MultiCellSelection);
    f.view()->selectAll();
    f.view()->copy();
    // The model changes before anything reads the clipboard: both formats keep the copied cells.
    f.model.setData(f.model.index(0, 0), QStringLiteral("changed"));
    // Row 1 is gone before the clipboard is read, so the copy cannot depend on looking its cells
    // up in the model later: the values must have been taken when copy() ran.
    f.model.removeRow(1);
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime);
    const QString html = QStringLiteral("<html><style>br{mso-data-placement:same-cell;}</style><table><tr><td>r0c0"
                                        "</td><td>r0c1</td></tr><tr><td>r1c0</td><td>r1c1</td></tr>");
    QCOMPARE(mime->html(), html);
    QCOMPARE(mime->text(), QStringLiteral("r0c0\tr0c1\nr1c0\tr1c1"));
    // Read again, the same.
    QCOMPARE(mime->html(), html);
    QCOMPARE(mime->text(), QStringLiteral("r0c0\tr0c1\nr1c0\tr1c1"));
}

void tst_GridOperations::copyPasswordColumn()
{
    Fixture f(1, 2);
    f.model.setData(f.model.index(0, 1), QStringLiteral("secret"));
    // Setting the String type gives the column a repository of its own class, the one that has an
    // echo mode.
    f.column(1)->setEditorType(GridEditor::String);
    auto *r = qobject_cast<GridStringEditorRepository *>(f.column(1)->editorRepository());
    QVERIFY(r);
    r->setEchoMode(QLineEdit::Password);
    f.view()->selectAll();
    f.view()->copy();
    const QString text = QApplication::clipboard()->mimeData()->text();
    QVERIFY(!text.contains(QStringLiteral("secret")));
    // Takes the part behind the tab, the password cell. It has six characters for the six letters
    // stored, so the text is masked letter by letter and not dropped.
    QCOMPARE(text.section(QLatin1Char('\t'), 1).size(), 6);
    QVERIFY(!QApplication::clipboard()->mimeData()->html().contains(QStringLiteral("secret")));
}

void tst_GridOperations::copyEmptySelection()
{
    Fixture f(2, 2);
    f.view()->deselectAll();
    // The clipboard takes ownership of this object in setMimeData, so the test must not delete it.
    auto *mine = new QMimeData;
    mine->setText(QStringLiteral("untouched"));
    QApplication::clipboard()->setMimeData(mine);
    f.view()->copy();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("untouched"));
}

void tst_GridOperations::paste_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("focusRow"); // -1: none
    QTest::addColumn<QStringList>("column0"); // model column 0 after the paste
    // The pasted lines become new rows directly below the focused one: p and r land between r0c0
    // and r1c0, and no existing cell is overwritten.
    QTest::newRow("two lines after row 0")
            << QStringLiteral("p\tq\nr\ts") << 0 << QStringList {"r0c0", "p", "r", "r1c0"};
    // Must give the same rows as the case above: the carriage return belongs to the line break,
    // and the break at the end does not open a third, empty row.
    QTest::newRow("crlf and a final break")
            << QStringLiteral("p\tq\r\nr\ts\r\n") << 0 << QStringList {"r0c0", "p", "r", "r1c0"};
    QTest::newRow("no focused row: at the top") << QStringLiteral("p\tq") << -1 << QStringList {"p", "r0c0", "r1c0"};
}

void tst_GridOperations::paste()
{
    QFETCH(QString, clipboard);
    QFETCH(int, focusRow);
    QFETCH(QStringList, column0);
    Fixture f(2, 2);
    // The case without a focused row takes the focus off through the controller, giving an empty
    // row and column -1, so it does not depend on what setting the model has focused.
    if (focusRow >= 0)
        QVERIFY(f.view()->setCellFocus(focusRow, 0, Qt::NoModifier, 0));
    else
        f.controller()->setFocusCell(GridRow(), -1);
    QApplication::clipboard()->setText(clipboard);
    f.view()->paste();
    QStringList got;
    for (int r = 0; r < f.model.rowCount(); ++r)
        got << f.model.data(f.model.index(r, 0)).toString();
    QCOMPARE(got, column0);
    // No carriage return is left in any cell.
    for (int r = 0; r < f.model.rowCount(); ++r)
        QVERIFY(!f.model.data(f.model.index(r, 1)).toString().contains(QLatin1Char('\r')));
    QVERIFY(f.errors.isEmpty());
}

void tst_GridOperations::pasteFailures()
{
    Fixture f(2, 2);
    f.view()->setCellFocus(0, 0, Qt::NoModifier, 0);
    QApplication::clipboard()->setText(QStringLiteral("p\tq"));
    f.model.refuseInsert = true;
    // The model refuses to insert, so no cell is written, the row count stays at 2 and the failure
    // is reported once.
    f.view()->paste();
    QCOMPARE(f.model.rowCount(), 2);
    QCOMPARE(f.errors.size(), 1);
    f.errors.clear();
    f.model.refuseInsert = false;
    // Now the row can be inserted but its cells cannot be written, which leads to a different
    // error text.
    f.model.refuseSetData = true;
    f.view()->paste();
    QCOMPARE(f.errors, QStringList {QStringLiteral("Can't set value to model.")});
    // Auto-value columns are left to the model.
    f.errors.clear();
    f.model.refuseSetData = false;
    // The field meant for column 0 is passed over, not moved along: p is dropped, the cell stays
    // empty, and q still goes to column 1.
    f.column(0)->dataBinding()->setAutoValue(true);
    f.view()->paste();
    QCOMPARE(f.model.data(f.model.index(1, 0)).toString(), QString());
    QCOMPARE(f.model.data(f.model.index(1, 1)).toString(), QStringLiteral("q"));
}

// --- Menus and actions ---------------------------------------------------------------------

// A view that goes deletes its actions by rising kind, whatever the table's order.
void tst_GridOperations::actionsGoByKind()
{
    Fixture f(2, 2);
    // A copy of the table and not a reference, because the table goes with the view while its
    // entries are still being compared.
    const QHash<int, QAction *> actions = f.view()->actions();
    QList<int> kinds = actions.keys();
    // A hash has no order of its own, so the keys are sorted to give the sequence expected of the
    // deletions.
    std::sort(kinds.begin(), kinds.end());
    QVERIFY(kinds.size() > 20);
    QList<int> gone;
    for (int kind : std::as_const(kinds))
        QObject::connect(actions.value(kind), &QObject::destroyed, [&gone, kind]() { gone << kind; });
    // Replacing the view deletes the old one inside this call, so all the destroyed signals have
    // arrived, and the list they write to still exists, when the comparison runs.
    f.grid.setViewType(Grid::BandedTableView);
    QCOMPARE(gone, kinds);
}

void tst_GridOperations::actionTable()
{
    Fixture f(2, 2);
    const QHash<int, QAction *> &a = f.view()->actions();
    // Matches the number of entries in the table below, so an action added to the view without an
    // entry there is noticed.
    QCOMPARE(a.size(), 26);
    struct Row
    {
        int kind;
        const char *text;
        QKeySequence key;
    };
    // Entries are looked up by kind, since texts are not unique: the find panel and both find
    // steps carry the same one. Standard keys are given by meaning and not by letters, because
    // they differ between platforms.
    const Row rows[] = {{GridViewBase::ExpandAllAction, "Expand All", {}},
            {GridViewBase::CollapseAllAction, "Collapse All", {}},
            {GridViewBase::ClearSortingAction, "Clear Sorting", {}},
            {GridViewBase::SortAscendingAction, "Sort Ascending", {}},
            {GridViewBase::SortDescendingAction, "Sort Descending", {}},
            {GridViewBase::HideColumnAction, "Hide This Column", {}},
            {GridViewBase::GroupByColumnAction, "Group By This Column", {}},
            {GridViewBase::GroupByBoxAction, "Group By Box", {}},
            {GridViewBase::FieldChooserAction, "Field Chooser", {}}, {GridViewBase::FooterAction, "Footer", {}},
            {GridViewBase::GroupFootersAction, "Group Footers", {}}, {GridViewBase::AlignmentAction, "Alignment", {}},
            {GridViewBase::AlignLeftAction, "Left", {}}, {GridViewBase::AlignRightAction, "Right", {}},
            {GridViewBase::AlignCenterAction, "Center", {}},
            {GridViewBase::FilterAction, "Filter", QKeySequence(QStringLiteral("Ctrl+Shift+F"))},
            {GridViewBase::FilterEditorAction, "Filter Editor...", QKeySequence(QStringLiteral("Ctrl+Shift+E"))},
            {GridViewBase::FindPanelAction, "Show Find Panel", QKeySequence(QKeySequence::Find)},
            {GridViewBase::FindNextAction, "Show Find Panel", QKeySequence(QKeySequence::FindNext)},
            {GridViewBase::FindPreviousAction, "Show Find Panel", QKeySequence(QKeySequence::FindPrevious)},
            {GridViewBase::ZoomInAction, "Zoom In", QKeySequence(QKeySequence::ZoomIn)},
            {GridViewBase::ZoomOutAction, "Zoom Out", QKeySequence(QKeySequence::ZoomOut)},
            {GridViewBase::RemoveRowAction, "Remove Row", QKeySequence(QKeySequence::Delete)},
            {GridViewBase::BestFitAction, "Best Fit", QKeySequence(QKeySequence::Refresh)},
            {GridViewBase::CopyCellsAction, "Copy", QKeySequence(QKeySequence::Copy)},
            {GridViewBase::PasteCellsAction, "Paste", QKeySequence(QKeySequence::Paste)}};
    for (const Row &r : rows) {
        QAction *action = a.value(r.kind);
        QVERIFY2(action, r.text);
        QCOMPARE(action->text(), QString::fromLatin1(r.text));
        QCOMPARE(action->shortcut(), r.key);
        // An action with a key must work while the focus is in the grid or in a child widget such
        // as an open editor, but not elsewhere in the window. Actions without a key have no
        // context to check.
        if (!r.key.isEmpty())
            QCOMPARE(action->shortcutContext(), Qt::WidgetWithChildrenShortcut);
        // The alignment entry is the submenu's own action, so it is left out of the checks for the
        // grid as parent and for the grid's action list.
        if (r.kind != GridViewBase::AlignmentAction) {
            QCOMPARE(action->parent(), &f.grid);
            QVERIFY(f.grid.actions().contains(action));
        }
    }
    QVERIFY(a.value(GridViewBase::AlignmentAction)->menu());
    QCOMPARE(a.value(GridViewBase::AlignmentAction)->menu()->actions(),
            (QList<QAction *> {a.value(GridViewBase::AlignLeftAction), a.value(GridViewBase::AlignRightAction),
                    a.value(GridViewBase::AlignCenterAction)}));
    QVERIFY(a.value(GridViewBase::SortAscendingAction)->icon().isNull() == false);
    QVERIFY(a.value(GridViewBase::ClearSortingAction)->icon().isNull());
}

void tst_GridOperations::contextMenuStates_data()
{
    QTest::addColumn<bool>("onHeader");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("zoomEnabled");
    QTest::addColumn<QList<int>>("enabled");
    QTest::addColumn<QList<int>>("disabled");
    QTest::addColumn<QList<int>>("hidden");
    using V = GridViewBase;
    // Over a cell the commands that act on a header's column are disabled, while alignment still
    // works on the column under the pointer. Expand and collapse are disabled because nothing is
    // grouped.
    QTest::newRow("cell") << false << 1.0 << true
                          << QList<int> {V::AlignmentAction, V::ZoomInAction, V::ZoomOutAction, V::RemoveRowAction,
                                     V::BestFitAction, V::GroupByBoxAction, V::FooterAction, V::GroupFootersAction}
                          << QList<int> {V::SortAscendingAction, V::SortDescendingAction, V::ClearSortingAction,
                                     V::HideColumnAction, V::GroupByColumnAction, V::ExpandAllAction,
                                     V::CollapseAllAction}
                          << QList<int> {};
    // A factor of 3 is the upper end of the zoom, so zooming in is disabled and zooming out is
    // not. Removing a row makes no sense on a header and is disabled as well.
    QTest::newRow("header at zoom 3") << true << 3.0 << true
                                      << QList<int> {V::SortAscendingAction, V::SortDescendingAction,
                                                 V::ClearSortingAction, V::HideColumnAction, V::GroupByColumnAction,
                                                 V::AlignmentAction, V::ZoomOutAction}
                                      << QList<int> {V::ZoomInAction, V::RemoveRowAction} << QList<int> {};
    QTest::newRow("zoom 0.25") << true << 0.25 << true << QList<int> {V::ZoomInAction} << QList<int> {V::ZoomOutAction}
                               << QList<int> {};
    // Switching zoom off hides both commands; reaching an end of the range merely disables one of
    // them.
    QTest::newRow("zoom off") << true << 1.0 << false << QList<int> {} << QList<int> {}
                              << QList<int> {V::ZoomInAction, V::ZoomOutAction};
}

void tst_GridOperations::contextMenuStates()
{
    QFETCH(bool, onHeader);
    QFETCH(double, zoom);
    QFETCH(bool, zoomEnabled);
    QFETCH(QList<int>, enabled);
    QFETCH(QList<int>, disabled);
    QFETCH(QList<int>, hidden);
    Fixture f(3, 2);
    // Zoom is on while the factor is set and gets the state of the case last, so the factor is not
    // set on a view whose zoom is switched off.
    f.options()->setZoomEnabled(true);
    f.options()->setZoomFactor(zoom);
    f.options()->setZoomEnabled(zoomEnabled);
    f.options()->setRowRemoveEnabled(true);
    f.show();
    GridViewPrimitiveBase *root = f.view()->layout();
    QPoint at;
    if (onHeader) {
        // Past the quick button at the header's start.
        at = root->columnsItem()->mapToSite(QPoint(root->rowHeaderExtent() + 5, root->columnsItem()->height() / 2));
    } else {
        // A point inside the first data cell of the second row: 5 pixels past the row header, at
        // half the row's height. It lies over column 0, whose alignment is set below and then
        // looked for in the menu's check marks.
        const QRect r = root->laidOutRows().at(1).rect;
        at = root->rowsPrimitive()->mapToSite(QPoint(r.left() + root->rowHeaderExtent() + 5, r.center().y()));
    }
    // Set before the menu is prepared, as the check marks are taken over from the column at that
    // moment.
    f.column(0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QMenu *menu = f.view()->prepareContextMenu(at);
    QVERIFY(menu);
    const QHash<int, QAction *> &a = f.view()->actions();
    for (int k : enabled) {
        QVERIFY2(a.value(k)->isEnabled(), qPrintable(a.value(k)->text()));
        QVERIFY2(a.value(k)->isVisible(), qPrintable(a.value(k)->text()));
    }
    for (int k : disabled)
        QVERIFY2(!a.value(k)->isEnabled(), qPrintable(a.value(k)->text()));
    for (int k : hidden)
        QVERIFY2(!a.value(k)->isVisible(), qPrintable(a.value(k)->text()));
    if (!onHeader) {
        QVERIFY(a.value(GridViewBase::AlignRightAction)->isChecked());
        QVERIFY(!a.value(GridViewBase::AlignLeftAction)->isChecked());
    }
    // Copy, paste and the find steps act through their keys only.
    for (int k : {GridViewBase::CopyCellsAction, GridViewBase::PasteCellsAction, GridViewBase::FindNextAction,
                 GridViewBase::FindPreviousAction})
        QVERIFY(!menu->actions().contains(a.value(k)));
    // The menu belongs to the caller. After deleting it the view has to be told, so that it no
    // longer keeps the column and place the menu was opened for. The actions stay, as the menu
    // merely lists them.
    delete menu;
    f.view()->forgetContextMenu();
}

void tst_GridOperations::contextMenuHandledAndExtended()
{
    Fixture f(3, 2);
    f.show();
    // Turns null by itself when the menu is deleted, which is how the test sees that a handled
    // menu has gone. The entry added below goes with the menu too, so its plain pointer is
    // compared with null and not followed.
    QPointer<QMenu> seen;
    QAction *extra = nullptr;
    QObject::connect(f.view(), &GridViewBase::contextMenu, f.view(), [&](ContextMenuEventArgs *args) {
        seen = args->contextMenu();
        extra = args->contextMenu()->addAction(QStringLiteral("Mine"));
        args->setHandled(true);
    });
    f.view()->showContextMenu(QPoint(5, 5));
    // Handled: the menu went without being shown, and the handler saw its own entry in it.
    QVERIFY(extra);
    QVERIFY(!seen);
}

void tst_GridOperations::menuCommandDeletesView_data()
{
    QTest::addColumn<bool>("summaryMenu");
    QTest::newRow("column menu") << false;
    QTest::newRow("summary menu") << true;
}

// An entry the application added switches the grid's view type while the menu runs: the old view
// is deleted under the menu, and the call returns without touching it.
void tst_GridOperations::menuCommandDeletesView()
{
    QFETCH(bool, summaryMenu);
    Fixture f(3, 2);
    f.show();
    // A QPointer, because the view is deleted while the menu runs. The call through it further
    // down starts while the view still exists.
    QPointer<GridViewBase> view = f.view();
    QPoint at(5, 5);
    if (summaryMenu) {
        GridColumn *column = f.column(1);
        f.controller()->summary()->setFooterSetting(column->dataBinding(), Qt::DisplayRole, GridSummary::Sum);
        // Builds a footer with one cell by hand and gives both a rectangle, so that there is a
        // summary cell at a known point to open the menu on.
        auto *footer = new GridTableFooterSummaryPrimitive(f.view(), f.view()->layout());
        GridSummaryCellPrimitive *cell = footer->layoutEngine()->createCell(column);
        footer->setRect(QRect(0, 200, 300, 24));
        cell->setRect(QRect(100, 0, 100, 24));
        at = cell->mapToSite(QPoint(10, 10));
        // Makes sure that the point hits the cell. Off a summary cell no menu is shown, and the
        // test would fail further down for a reason harder to see.
        QVERIFY(f.view()->summaryCellAt(at));
    }
    Grid *grid = &f.grid;
    // Does not mark the event as handled, so the menu is really shown with the extra entry at its
    // end.
    QObject::connect(view, &GridViewBase::contextMenu, view, [grid](ContextMenuEventArgs *args) {
        QAction *mine = args->contextMenu()->addAction(QStringLiteral("Cards"));
        // The grid is the receiver, not the view: the slot deletes the view, so it must not hang
        // on it or reach through it.
        QObject::connect(mine, &QAction::triggered, grid, [grid] { grid->setViewType(Grid::BandedTableView); });
    });
    bool chosen = false;
    // Showing the menu blocks in its own event loop. The timer is started beforehand and fires
    // inside that loop, where it finds the open popup and chooses the entry.
    QTimer::singleShot(0, [&chosen] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Works on a copy of the list. The chosen entry was added last, so after it has deleted
        // the view no further action is read.
        for (QAction *a : menu->actions()) {
            if (a->text() == QLatin1String("Cards")) {
                chosen = true;
                a->activate(QAction::Trigger);
            }
        }
        // Closes whatever popup is still open, also when the entry was not found, since the
        // blocked call would otherwise not return and the test would hang instead of failing.
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
    });
    if (summaryMenu)
        view->showSummaryContextMenu(at);
    else
        view->showContextMenu(at);
    QVERIFY(chosen);
    // Null because the old view was really deleted during the call and not just put aside.
    QVERIFY(!view);
    QVERIFY(f.grid.rootView());
    // Paints the grid with its new view, which would show up anything in the grid that still
    // refers to the deleted one.
    f.grid.grab();
}

void tst_GridOperations::zoomSteps_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("in");
    QTest::addColumn<double>("expected");
    QTest::newRow("in from 1") << 1.0 << true << true << 1.25;
    QTest::newRow("out from 1") << 1.0 << true << false << 0.75;
    // A step is 0.25 and the range goes from 0.25 to 3. From 2.9 a full step would give 3.15,
    // which is cut to 3; below, 0.3 less a step would be 0.05 and is raised to 0.25.
    QTest::newRow("in from 2.9 stops at 3") << 2.9 << true << true << 3.0;
    QTest::newRow("in at 3 stays") << 3.0 << true << true << 3.0;
    QTest::newRow("out from 0.3 stops at 0.25") << 0.3 << true << false << 0.25;
    QTest::newRow("out at 0.25 stays") << 0.25 << true << false << 0.25;
    QTest::newRow("in while disabled") << 1.0 << false << true << 1.0;
    QTest::newRow("out while disabled") << 1.0 << false << false << 1.0;
}

// The zoom commands, called as slots and through their actions.
void tst_GridOperations::zoomSteps()
{
    QFETCH(double, start);
    QFETCH(bool, enabled);
    QFETCH(bool, in);
    QFETCH(double, expected);
    // Runs both ways in one case, with a new fixture for the second so that it starts from the
    // same factor.
    for (bool throughAction : {false, true}) {
        Fixture f(2, 2);
        f.options()->setZoomEnabled(true);
        f.options()->setZoomFactor(start);
        f.options()->setZoomEnabled(enabled);
        if (throughAction)
            f.view()->actions().value(in ? GridViewBase::ZoomInAction : GridViewBase::ZoomOutAction)->trigger();
        else if (in)
            f.view()->zoomIn();
        else
            f.view()->zoomOut();
        QCOMPARE(f.options()->zoomFactor(), expected);
    }
}

void tst_GridOperations::alignmentAction()
{
    Fixture f(3, 2);
    f.show();
    GridViewPrimitiveBase *root = f.view()->layout();
    const QRect r = root->laidOutRows().at(0).rect;
    // The alignment slots act on the column the menu was prepared for, so a menu is made over the
    // first cell although it is not shown.
    QMenu *menu = f.view()->prepareContextMenu(
            root->rowsPrimitive()->mapToSite(QPoint(r.left() + root->rowHeaderExtent() + 5, r.center().y())));
    QVERIFY(menu);
    // Starts from right alignment, so that the left command has something to change. The editor
    // repository must follow the column, or an open editor would be aligned differently from its
    // cell.
    f.column(0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f.view()->actions().value(GridViewBase::AlignLeftAction)->trigger();
    QCOMPARE(int(f.column(0)->textAlignment()), int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(int(f.column(0)->editorRepository()->alignment()), int(Qt::AlignLeft | Qt::AlignVCenter));
    f.view()->actions().value(GridViewBase::AlignCenterAction)->trigger();
    QCOMPARE(int(f.column(0)->textAlignment()), int(Qt::AlignHCenter | Qt::AlignVCenter));
    delete menu;
    f.view()->forgetContextMenu();
    // Without a menu open the slots find no column.
    f.view()->actions().value(GridViewBase::AlignRightAction)->trigger();
    QCOMPARE(int(f.column(0)->textAlignment()), int(Qt::AlignHCenter | Qt::AlignVCenter));
}

void tst_GridOperations::footerToggles()
{
    Fixture f(3, 2);
    // The command switches between hidden and the group footer. Starting from the group row, the
    // first trigger hides the summaries and the second shows them in the footer, not back in the
    // row.
    f.options()->setGroupSummaryPlace(GridViewOptions::SummaryGroupRow);
    QAction *groupFooters = f.view()->actions().value(GridViewBase::GroupFootersAction);
    groupFooters->trigger();
    QCOMPARE(f.options()->groupSummaryPlace(), GridViewOptions::SummaryHide);
    groupFooters->trigger();
    QCOMPARE(f.options()->groupSummaryPlace(), GridViewOptions::SummaryGroupFooter);
    // Read first, so the test does not depend on whether the footer is visible by default.
    const bool footer = f.options()->isFooterSummaryVisible();
    f.view()->actions().value(GridViewBase::FooterAction)->trigger();
    QCOMPARE(f.options()->isFooterSummaryVisible(), !footer);
}

namespace {
// The summary type the footer keeps for a binding, -1 when it keeps none.
int footerType(GridModelController *c, GridModelDataBinding *binding)
{
    // Compares the binding by pointer and returns the type of the first setting found. The answer
    // -1 means no setting at all, which is different from a setting whose type is 0.
    for (int i = 0; i < c->summary()->footerSettingsCount(); ++i)
        if (c->summary()->footerSetting(i)->dataBinding == binding)
            return c->summary()->footerSetting(i)->type;
    return -1;
}
} // namespace

void tst_GridOperations::summaryMenu_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("supported");
    // Summary types are single bits: Sum 1, Min 2, Max 4, Count 8 and Average 16, with 0 for None.
    // The supported value joins them, so 0x09 is 1 and 8, Sum and Count, and 0x1F is all five.
    QTest::addColumn<QList<int>>("enabled");
    // None is enabled whatever the binding supports.
    QTest::newRow("all supported, Max chosen") << 4 << 0x1F << QList<int> {1, 2, 4, 8, 16, 0};
    QTest::newRow("sum and count only") << 0 << 0x09 << QList<int> {1, 8, 0};
    // The chosen type stays checked although the binding does not support it and its entry is
    // disabled: being current and being offered are separate.
    QTest::newRow("nothing supported, Avg chosen") << 16 << 0 << QList<int> {0};
}

void tst_GridOperations::summaryMenu()
{
    QFETCH(int, current);
    QFETCH(int, supported);
    QFETCH(QList<int>, enabled);
    Fixture f(3, 2);
    f.show();
    GridColumn *column = f.column(1);
    column->dataBinding()->setSupportedSummaryTypes(supported);
    f.controller()->summary()->setFooterSetting(
            column->dataBinding(), Qt::DisplayRole, GridSummary::SummaryType(current));
    // Brings the summaries up to date with the new setting before the cell is created and reads
    // its text and type.
    f.controller()->refresh();
    auto *footer = new GridTableFooterSummaryPrimitive(f.view(), f.view()->layout());
    GridSummaryCellPrimitive *cell = footer->layoutEngine()->createCell(column);
    cell->updateText();
    QCOMPARE(int(cell->summaryType()), current);

    QHash<int, QAction *> actions;
    // Besides returning the menu, the call fills the hash with its actions under their type
    // values, which is how they are looked up below.
    QMenu *menu = f.view()->prepareSummaryContextMenu(cell, actions);
    QVERIFY(menu);
    QStringList texts;
    for (QAction *a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
    QCOMPARE(texts, QStringList({"Sum", "Min", "Max", "Count", "Average", "|", "None"}));
    const QList<int> types {1, 2, 4, 8, 16, 0};
    for (int type : types) {
        QAction *a = actions.value(type);
        QVERIFY(a);
        QVERIFY(a->isCheckable());
        QCOMPARE(a->isChecked(), type == current);
        QCOMPARE(a->isEnabled(), enabled.contains(type));
    }
    delete menu;

    // Without a cell there is no menu to prepare, and the result is null.
    QVERIFY(!f.view()->prepareSummaryContextMenu(nullptr, actions));

    // Through a point: the handler of contextMenu sees the same menu and may suppress it.
    footer->setRect(QRect(0, 200, 300, 24));
    cell->setRect(QRect(100, 0, 100, 24));
    const QPoint at = cell->mapToSite(QPoint(10, 10));
    QCOMPARE(f.view()->summaryCellAt(at), cell);
    QStringList seen;
    QObject::connect(f.view(), &GridViewBase::contextMenu, f.view(), [&](ContextMenuEventArgs *args) {
        // Collects the checked entries, so the list ends up with the current type alone, and then
        // suppresses the menu, as a shown one would block the test.
        for (QAction *a : args->contextMenu()->actions())
            if (a->isChecked())
                seen << a->text();
        args->setHandled(true);
    });
    f.view()->showSummaryContextMenu(at);
    // Indexed by the type value, with null in the gaps between the bits: 4 gives Max. The array
    // ends at 8, which is why type 16 is dealt with before the index is used.
    const char *names[] = {"None", "Sum", "Min", nullptr, "Max", nullptr, nullptr, nullptr, "Count"};
    QCOMPARE(seen, QStringList(current == 16 ? "Average" : names[current]));
    // Off a summary cell nothing is shown and the handler is not asked.
    seen.clear();
    // The centre of a data row has no summary cell. The list was emptied before, so it would fill
    // again if the handler were asked.
    const QRect row = f.view()->layout()->laidOutRows().at(0).rect;
    const QPoint onRow = f.view()->layout()->rowsPrimitive()->mapToSite(row.center());
    QVERIFY(!f.view()->summaryCellAt(onRow));
    f.view()->showSummaryContextMenu(onRow);
    QVERIFY(seen.isEmpty());
}

void tst_GridOperations::summaryOperations()
{
    Fixture f(3, 2);
    // Chosen so that the results all differ: sum 18, minimum 2, maximum 11, count 3, average 6. A
    // mix-up between two operations cannot pass unnoticed.
    const int values[] = {2, 11, 5};
    for (int r = 0; r < 3; ++r)
        f.model.setData(f.model.index(r, 1), values[r]);
    GridColumn *column = f.column(1);
    GridModelDataBinding *binding = column->dataBinding();
    auto *footer = new GridTableFooterSummaryPrimitive(f.view(), f.view()->layout());
    GridSummaryCellPrimitive *cell = footer->layoutEngine()->createCell(column);
    using Op = void (GridViewBase::*)(GridSummaryCellPrimitive *);
    const struct
    {
        // The slots are called through member pointers with a cell, without a menu. The last one,
        // summaryNone, leaves no setting for the binding, so the type looked for is -1 and there
        // is no value to compare.
        Op op;
        int type;
        QVariant value;
    } steps[] = {{&GridViewBase::summarySum, 1, 18.0}, {&GridViewBase::summaryMin, 2, 2},
            {&GridViewBase::summaryMax, 4, 11}, {&GridViewBase::summaryCount, 8, 3.0},
            {&GridViewBase::summaryAvg, 16, 6.0}, {&GridViewBase::summaryNone, -1, QVariant()}};
    for (const auto &step : steps) {
        (f.view()->*step.op)(cell);
        QCOMPARE(footerType(f.controller(), binding), step.type);
        // The update bracket has the summary worked out again.
        const GridSummary::SummaryValue value = f.controller()->summary()->getFooterSummaryValue(binding);
        // An average is not stored ready to use: it is worked out from the summary value by
        // GridSummary::average, here 18 over 3. The other types carry their result directly.
        if (step.type == GridSummary::Avg)
            QCOMPARE(GridSummary::average(value).toDouble(), step.value.toDouble());
        else if (step.value.isValid())
            QCOMPARE(value.value.toDouble(), step.value.toDouble());
    }
    // A null cell changes nothing.
    f.view()->summaryCount(cell);
    // The count set just before must still be in place, which the type 8 shows.
    f.view()->summarySum(nullptr);
    QCOMPARE(footerType(f.controller(), binding), 8);
}

void tst_GridOperations::handOver_data()
{
    using namespace TestSupport;
    HandOverOwner owner;
    owner.name = QStringLiteral("Grid operations");
    // Makes a new grid at each call. The model is a child of the grid and goes with it, so whoever
    // receives the grid has one object to delete.
    owner.create = [] {
        auto *grid = new Grid;
        grid->setViewType(Grid::TableView);
        auto *model = new QStandardItemModel(6, 3, grid);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 3; ++c)
                model->setData(model->index(r, c), QStringLiteral("%1-%2").arg(r).arg(c));
        grid->rootView()->setModel(model);
        return grid;
    };
    owner.size = QSize(320, 200);
    // Asks for the root view at the time of the call, so nothing here holds on to a view. The cast
    // relies on the widget being the Grid made by create.
    const auto view = [](QWidget *w) { return static_cast<Grid *>(w)->rootView(); };
    owner.calls = {
            {QStringLiteral("menu"),
                    [view](QWidget *w) {
                        // Deleting the menu and making the view forget it belong together, as in
                        // the tests above.
                        delete view(w)->prepareContextMenu(QPoint(20, 40));
                        view(w)->forgetContextMenu();
                    }},
            {QStringLiteral("actions"),
                    [view](QWidget *w) {
                        // The filter dialogs run modally; their commands are tested where they open.
                        const QStringList skipped = {QStringLiteral("Remove Row"), QStringLiteral("Paste"),
                                QStringLiteral("Filter"), QStringLiteral("Filter Editor...")};
                        // Triggers the commands with no menu open, so those that need a column
                        // under the menu find none. Remove Row and Paste are among the skipped
                        // ones, as they would change the rows the other calls work on.
                        for (QAction *a : view(w)->actions())
                            if (a && !skipped.contains(a->text()))
                                a->trigger();
                    }},
            {QStringLiteral("edit"),
                    [view](QWidget *w) {
                        view(w)->setCellFocus(1, 1, Qt::NoModifier, 0);
                        view(w)->showEditor(GridEditor::EnterKey);
                        view(w)->closeEditor();
                        // Comes after closeEditor so that no editor is left open if the close was
                        // refused; with nothing open it just answers false.
                        view(w)->hideEditor();
                    }},
            {QStringLiteral("navigate and copy"),
                    [view](QWidget *w) {
                        view(w)->navigateTab(Qt::NoModifier);
                        view(w)->navigateDown(Qt::NoModifier);
                        view(w)->selectAll();
                        view(w)->copy();
                    }},
            {QStringLiteral("group and sort"),
                    [view](QWidget *w) {
                        if (auto *c = qobject_cast<GridColumn *>(view(w)->column(0))) {
                            c->setGroupIndex(0);
                            c->setSortOrder(SortDescending);
                        }
                        // Leaves the view ungrouped again, so that later calls meet plain data
                        // rows at the positions they use.
                        view(w)->clearGrouping();
                    }},
    };
    HandOverTable table {owner, {}};
    // Every action of the table, the alignment submenu's own action (11) included.
    for (int kind = GridViewBase::ExpandAllAction; kind <= GridViewBase::PasteCellsAction; ++kind) {
        // The kind is captured by value because the getter runs later, when the loop variable is
        // gone. Kinds are taken as consecutive numbers between the two ends of the loop.
        table.rows.append({QStringLiteral("actions()[%1]").arg(kind),
                [view, kind](QWidget *w) -> QObject * { return view(w)->actions().value(kind); }, {}});
    }
    table.rows.append({QStringLiteral("alignment menu"),
            [view](QWidget *w) -> QObject * {
                QAction *a = view(w)->actions().value(GridViewBase::AlignmentAction);
                return a ? a->menu() : nullptr;
            },
            {}});
    table.rows.append({QStringLiteral("column(1) while edited"),
            [view](QWidget *w) -> QObject * {
                // The editor is opened inside the getter, so the column is handed out while one of
                // its cells is being edited.
                view(w)->setCellFocus(1, 1, Qt::NoModifier, 0);
                view(w)->showEditor(GridEditor::EnterKey);
                return view(w)->column(1);
            },
            {}});
    table.rows.append({QStringLiteral("activeEditor()"),
            [view](QWidget *w) -> QObject * {
                view(w)->setCellFocus(1, 1, Qt::NoModifier, 0);
                view(w)->showEditor(GridEditor::EnterKey);
                return view(w)->activeEditor();
            },
            {}});
    table.rows.append({QStringLiteral("editorRepository() after setEditorType"),
            [view](QWidget *w) -> QObject * {
                auto *c = qobject_cast<GridColumn *>(view(w)->column(2));
                // Sets the type first, so the repository handed out is the one just created and
                // not the one the column had before.
                c->setEditorType(GridEditor::CheckBox);
                return c->editorRepository();
            },
            {}});
    // Turns the owner and its rows into test data under the names that handOver fetches.
    addHandOverRows({table});
}

void tst_GridOperations::handOver()
{
    QFETCH(TestSupport::HandOverOwner, owner);
    QFETCH(TestSupport::HandOverRow, row);
    TestSupport::runHandOver(owner, row);
}

// Creates the application object and runs the slots. The moc file has to be included below because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_GridOperations)
#include "tst_gridoperations.moc"
