// What a user does to a view: columns and header clicks, focus, navigation and selection,
// editing, grouping and sorting, row removal, clipboard, context menus and actions.
#include <QtCore/QMimeData>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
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
#include <VorlinGrid/GridSelection.h>
#include <VorlinGrid/GridStringEditor.h>
#include <VorlinGrid/GridTableCellPrimitive.h>
#include <VorlinGrid/GridTableView.h>
#include <VorlinGrid/GridTableViewPrimitive.h>
#include <VorlinGrid/GridViewOptions.h>
#include <VorlinGrid/GridViewport.h>
#include <VorlinGrid/GraphicControl.h>
#include <VorlinGrid/TreeGrid.h>

#include "primitives/GridRowsPrimitiveAbstract.h"
#include "views/GridRowsLayoutEngine.h"

VORLIN_USE_NAMESPACE

namespace {

// A model that can refuse writes, row insertion and removal, and records what it was asked.
class Model : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    QList<QPair<int, int>> removals; // (row, count) in call order
    QList<int> refuseRemovalAt;      // first rows whose removal fails
    bool refuseSetData = false;
    bool refuseInsert = false;
    bool submitResult = true;
    int submits = 0;
    int reverts = 0;
    QSet<int> readOnlyColumns;

    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override
    {
        removals.append({row, count});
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
    void revert() override { ++reverts; }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = QStandardItemModel::flags(index);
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
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("r%1c%2").arg(r).arg(c)));
        grid.resize(size);
        grid.setViewType(Grid::TableView);
        view()->setModel(&model);
        QObject::connect(view(), &GridViewBase::error, view(), [this](ErrorEventArgs *args) {
            errors << args->description();
            args->setHandled(true);
        });
    }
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
        view()->requestUpdateLayout(true);
    }
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (int r = 0; r < view()->getRowCount(); ++r) {
            if (controller()->isRowSelected(view()->getRow(r)))
                rows << r;
        }
        return rows;
    }
    QStringList errors;
    Model model;
    Grid grid;
};

QMouseEvent click(Qt::KeyboardModifiers modifiers)
{
    return QMouseEvent(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                       modifiers);
}

} // namespace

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

    // Focus, navigation, selection.
    void keepFocusedRowRefusesInvalid();
    void submitsPerEditStrategy_data();
    void submitsPerEditStrategy();
    void tabWraps();
    void downOnLastRowOpensNewRow();
    void selectionScenarios_data();
    void selectionScenarios();
    void selectRowRangeSinglePolicy();
    void pressFocusesRow();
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
    c->setSortIndex(3);
    QCOMPARE(c->sortIndex(), -1);
    // A column without a tool tip shows its caption.
    c->setCaption(QStringLiteral("Name"));
    QCOMPARE(c->toolTip(), QStringLiteral("Name"));
    c->setDecorationColor(Qt::red);
    QCOMPARE(c->backgroundColor(), QColor(255, 0, 0, 85));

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
    c->setMinWidth(300);
    QCOMPARE(c->minWidth(), 300);
    QCOMPARE(c->maxWidth(), 300);
    GridColumn *d = f.view()->addColumn(0);
    d->setMaxWidth(10);
    QCOMPARE(d->minWidth(), 20);
    QCOMPARE(d->maxWidth(), 20);
}

void tst_GridOperations::headerClickSorting_data()
{
    QTest::addColumn<int>("before0");   // sort order of column 0 before the click
    QTest::addColumn<int>("before1");   // of column 1
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("viewSortEnabled");
    QTest::addColumn<int>("after0");
    QTest::addColumn<int>("after1");
    QTest::addColumn<int>("sortingSignals");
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
    if (before0)
        f.controller()->setSortOrder(a->dataBinding(), -1, SortOrder(before0));
    if (before1)
        f.controller()->setSortOrder(b->dataBinding(), -1, SortOrder(before1));
    QSignalSpy sorting(f.view(), &GridViewBase::sortingChanged);
    QSignalSpy clicked(f.view(), &GridViewBase::columnClicked);
    QMouseEvent event = click(Qt::KeyboardModifiers(modifiers));
    a->click(&event);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(int(a->sortOrder()), after0);
    QCOMPARE(int(b->sortOrder()), after1);
    QCOMPARE(sorting.count(), sortingSignals);
}

void tst_GridOperations::addColumnNaming()
{
    Fixture f(1, 6);
    f.view()->removeColumns();
    f.model.setHorizontalHeaderItem(5, new QStandardItem(QString()));
    f.model.setHeaderData(5, Qt::Horizontal, QVariant(), Qt::DisplayRole);
    f.model.setHeaderData(2, Qt::Horizontal, QStringLiteral("Price"), Qt::DisplayRole);
    GridColumn *c = f.view()->addColumn(5);
    QVERIFY(c);
    QCOMPARE(c->caption(), QStringLiteral("Column 5"));
    QCOMPARE(f.view()->addColumn(2)->caption(), QStringLiteral("Price"));
    QCOMPARE(f.view()->addColumn(2, QStringLiteral("Own"))->caption(), QStringLiteral("Own"));
    QVERIFY(!f.view()->addColumn(-1));
    QVERIFY(!f.view()->addColumn(6));
    GridColumn *byName = f.view()->addColumn(QStringLiteral("Price"), QString());
    QVERIFY(byName);
    QCOMPARE(byName->modelColumn(), 2);
    QVERIFY(!f.view()->addColumn(QStringLiteral("price"), QString()));
    QCOMPARE(f.view()->columnCount(), 4);
}

void tst_GridOperations::removeColumnReindexes()
{
    Fixture f(2, 3);
    GridColumnBase *second = f.view()->column(1);
    QCOMPARE(second->index(), 1);
    QVERIFY(f.view()->removeColumn(0));
    QCOMPARE(second->index(), 0);
    QVERIFY(!f.view()->removeColumn(-1));
    QVERIFY(!f.view()->removeColumn(2));
    QCOMPARE(f.view()->columnCount(), 2);
}

void tst_GridOperations::hidingFocusedColumn()
{
    Fixture f(3, 3);
    QVERIFY(f.view()->setCellFocus(1, 2, Qt::NoModifier, 0));
    f.column(2)->setVisible(false);
    QCOMPARE(f.focusedRow(), 1);
    QVERIFY(f.focusedColumn() != 2);
    QCOMPARE(f.focusedColumn(), 0);
    // Showing a column while none is focused focuses it.
    f.column(0)->setVisible(false);
    f.column(1)->setVisible(false);
    QCOMPARE(f.focusedColumn(), -1);
    f.column(1)->setVisible(true);
    QCOMPARE(f.focusedColumn(), 1);
}

void tst_GridOperations::setEditorType()
{
    Fixture f(2, 1);
    GridColumn *c = f.column(0);
    QSignalSpy created(f.view(), &GridViewBase::editorRepositoryCreated);
    c->setEditorType(GridEditor::CheckBox);
    QCOMPARE(created.count(), 1);
    QVERIFY(c->editorRepository());
    QCOMPARE(QString::fromLatin1(c->editorRepository()->metaObject()->className()).section(QLatin1String("::"), -1),
             QStringLiteral("GridCheckBoxEditorRepository"));
    QCOMPARE(c->editorType(), int(GridEditor::CheckBox));
    // The repository takes the column's alignment.
    QCOMPARE(int(c->editorRepository()->alignment()), int(c->textAlignment()));
}

// --- Focus, navigation, selection -----------------------------------------------------------

void tst_GridOperations::keepFocusedRowRefusesInvalid()
{
    Fixture f(3, 2);
    f.options()->setKeepFocusedRow(true);
    QVERIFY(f.view()->setCellFocus(1, 1, Qt::NoModifier, 0));
    QSignalSpy rows(f.view(), &GridViewBase::focusRowChanged);
    QVERIFY(!f.view()->setCellFocus(-1, 0, Qt::NoModifier, 0));
    QCOMPARE(f.focusedRow(), 1);
    QCOMPARE(f.focusedColumn(), 1);
    QCOMPARE(rows.count(), 0);
}

void tst_GridOperations::submitsPerEditStrategy_data()
{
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
    auto pend = [&] { c->dataBinding()->setValue(f.view()->getRow(0), Qt::EditRole, QStringLiteral("x")); };
    pend();
    f.model.submits = 0;
    QVERIFY(f.view()->setCellFocus(0, 1, Qt::NoModifier, 0));
    QCOMPARE(f.model.submits, withinRow);
    pend();
    f.model.submits = 0;
    QVERIFY(f.view()->setCellFocus(1, 1, Qt::NoModifier, 0));
    QCOMPARE(f.model.submits, toOtherRow);
    if (toOtherRow == 0)
        return;
    // A failed submit keeps the focus and says why.
    pend();
    f.model.submitResult = false;
    QVERIFY(!f.view()->setCellFocus(2, 1, Qt::NoModifier, 0));
    QCOMPARE(f.focusedRow(), 1);
    QCOMPARE(f.errors, QStringList {QStringLiteral("Can't submit row data to model.")});
}

void tst_GridOperations::tabWraps()
{
    Fixture f(3, 3);
    QVERIFY(f.view()->setCellFocus(2, 2, Qt::NoModifier, 0));
    f.view()->navigateTab(Qt::NoModifier);
    QCOMPARE(f.focusedRow(), 0);
    QCOMPARE(f.focusedColumn(), 0);
    f.view()->navigateTab(Qt::NoModifier);
    QCOMPARE(f.focusedRow(), 0);
    QCOMPARE(f.focusedColumn(), 1);
    QVERIFY(f.view()->setCellFocus(0, 0, Qt::NoModifier, 0));
    f.view()->navigateBacktab(Qt::NoModifier);
    QCOMPARE(f.focusedRow(), 2);
    QCOMPARE(f.focusedColumn(), 2);
    f.view()->navigateBacktab(Qt::NoModifier);
    QCOMPARE(f.focusedColumn(), 1);
}

void tst_GridOperations::downOnLastRowOpensNewRow()
{
    Fixture f(3, 2);
    f.options()->setNewRowPlace(ItemPositionEnd);
    QVERIFY(f.view()->setCellFocus(2, 1, Qt::NoModifier, 0));
    f.view()->navigateDown(Qt::ShiftModifier);
    QVERIFY(!f.view()->isNewRowEditing());
    QCOMPARE(f.model.rowCount(), 3);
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
    const int press = 0x4;
    const int toggle = 0x1000;
    const int key = 0x40;
    QTest::newRow("multi: click 2, shift-click 5") << int(GridViewOptions::MultiRowSelection)
            << QList<int> {2, 0, press, 5, shift, press} << QList<int> {2, 3, 4, 5};
    QTest::newRow("multi: then ctrl-click 3 drops it") << int(GridViewOptions::MultiRowSelection)
            << QList<int> {2, 0, press, 5, shift, press, 3, ctrl, toggle} << QList<int> {2, 4, 5};
    QTest::newRow("multi: ctrl+down keeps the selection") << int(GridViewOptions::MultiRowSelection)
            << QList<int> {2, 0, press, 3, ctrl, key} << QList<int> {2};
    QTest::newRow("multi: shift extends back up") << int(GridViewOptions::MultiRowSelection)
            << QList<int> {4, 0, press, 1, shift, key} << QList<int> {1, 2, 3, 4};
    QTest::newRow("single: shift is ignored") << int(GridViewOptions::RowSelection)
            << QList<int> {2, 0, press, 5, shift, press} << QList<int> {5};
    QTest::newRow("single: ctrl+key empties") << int(GridViewOptions::RowSelection)
            << QList<int> {2, 0, press, 3, ctrl, key} << QList<int> {};
    QTest::newRow("single: ctrl-click selects only it") << int(GridViewOptions::RowSelection)
            << QList<int> {2, 0, press, 4, ctrl, toggle} << QList<int> {4};
}

void tst_GridOperations::selectionScenarios()
{
    QFETCH(int, policy);
    QFETCH(QList<int>, steps);
    QFETCH(QList<int>, selected);
    Fixture f(8, 2);
    f.options()->setSelectionPolicy(GridViewOptions::SelectionPolicy(policy));
    for (int i = 0; i + 2 < steps.size(); i += 3)
        QVERIFY(f.view()->setCellFocus(steps.at(i), 0, Qt::KeyboardModifiers(steps.at(i + 1)), steps.at(i + 2)));
    QCOMPARE(f.selectedRows(), selected);
}

void tst_GridOperations::selectRowRangeSinglePolicy()
{
    Fixture f(8, 2);
    f.options()->setSelectionPolicy(GridViewOptions::RowSelection);
    f.view()->deselectAll();
    f.view()->selectRowRange(2, 6, SelectionAdd);
    QCOMPARE(f.selectedRows(), QList<int> {2});
    f.options()->setSelectionPolicy(GridViewOptions::MultiRowSelection);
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
    const QPoint at = root->rowsPrimitive()->mapToSite(r.center());
    QTest::mouseMove(f.grid.viewport(), at);
    QTest::mousePress(f.grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(f.focusedRow(), 1);
    QCOMPARE(f.focusedColumn(), 0);
    QCOMPARE(f.selectedRows(), QList<int> {1});
}

QTEST_MAIN(tst_GridOperations)
#include "tst_gridoperations.moc"
