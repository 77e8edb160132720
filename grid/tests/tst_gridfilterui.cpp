// The column filter popup, the filter editor, the custom filter dialog and the value container.
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtTest/QtTest>

#include <limits>
#include <QtWidgets/QLineEdit>

#include <VorlinGrid/GridStringEditor.h>

#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridEditor.h>
#include <VorlinGrid/GridCheckBoxEditor.h>
#include <VorlinGrid/GridEditorButton.h>
#include <VorlinGrid/GridEventArgs.h>
#include <VorlinGrid/GridFilter.h>
#include <VorlinGrid/GridFilterGroupCondition.h>
#include <VorlinGrid/GridFilterHistory.h>
#include <VorlinGrid/GridFilterValueCondition.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridModelDataBinding.h>
#include <VorlinGrid/GridTableView.h>
#include <VorlinGrid/GridTableViewOptions.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/GridViewOptions.h>

#include <VorlinTestSupport/HandOver.h>

#include "filter/FilterDialog.h"
#include "filter/FilterEditor.h"
#include "filter/GridColumnFilterPopup.h"
#include "filter/GridFilterWindow.h"
#include "filter/GridEditorWidgetContainer.h"

VORLIN_USE_NAMESPACE

namespace {

// City, quantity: a blank city in the fourth row.
struct Fixture
{
    // Members are destroyed in reverse order, so with the model declared first the grid and its
    // view go while the model they read still exists. Swapping the two would leave the view on a
    // dead model during teardown.
    QStandardItemModel model;
    Grid grid;
    // Both pointers are borrowed from the grid and end with it. filterWindowHoldsTheViewsFilter()
    // deletes a whole fixture and from then on asks only the window, not these.
    GridViewBase *view = nullptr;
    GridModelController *controller = nullptr;

    // The default rows carry the numbers the tests count with: quantity 4 belongs to Oslo and
    // Alta, 6 to Bergen, 10 to the second Oslo and 12 to the blank city. Changing a row here
    // shifts the expected record counts in most tests below.
    explicit Fixture(const QList<QList<QVariant>> &rows
            = {{"Oslo", 4}, {"Bergen", 6}, {"Oslo", 10}, {QVariant(), 12}, {"Alta", 4}})
    {
        // The columns are set up apart from the rows, so a fixture given an empty list still has a
        // column(0) on which a popup can be opened.
        model.setColumnCount(2);
        model.setHorizontalHeaderLabels({QStringLiteral("City"), QStringLiteral("Quantity")});
        for (const auto &r : rows) {
            QList<QStandardItem *> items;
            for (const QVariant &v : r) {
                auto *item = new QStandardItem;
                // An invalid variant leaves the item without display data, so the model answers
                // with an invalid QVariant for that cell. That is what the lists show as the null
                // entry, as opposed to an empty text.
                if (v.isValid())
                    item->setData(v, Qt::DisplayRole);
                items << item;
            }
            model.appendRow(items);
        }
        grid.resize(500, 300);
        grid.setViewType(Grid::TableView);
        // The view is fetched after setViewType(), since the root view asked for is the one of the
        // chosen type. The controller in turn is read once the view has its model.
        view = grid.rootView();
        view->setModel(&model);
        controller = view->modelController();
    }
    // Gives null when the view's column is not a GridColumn, and the callers use the result
    // unchecked.
    GridColumn *column(int i) const { return qobject_cast<GridColumn *>(view->column(i)); }
    GridFilter *filter() const { return view->filter(); }
};

// Reads the popup's list in display order. Row r of the model is not items[r]: visibleRows maps it
// to an index in items, which also holds values hidden at the moment. A null value becomes
// "<null>" so that it can be told from an empty text.
QStringList listed(const FilterValueModel *model)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r) {
        const QVariant v = model->items[model->visibleRows[r]].value;
        out << (v.isValid() ? v.toString() : QStringLiteral("<null>"));
    }
    return out;
}

// Sets the check of the rows whose text matches, through setData() as an editor would. Hidden
// values are not reached, and a text that is not listed changes nothing and raises no failure. A
// failing QVERIFY records the failure but returns from this helper alone, so the calling test goes
// on.
void check(FilterValueModel *model, const QString &text, bool on)
{
    for (int r = 0; r < model->rowCount(); ++r) {
        const QVariant v = model->items[model->visibleRows[r]].value;
        // Comparing texts lets the same helper serve numbers: "4" finds the quantity 4. The loop
        // does not stop at the first match, so two values with one text would both be set.
        if ((v.isValid() ? v.toString() : QStringLiteral("<null>")) == text)
            QVERIFY(model->setData(model->index(r, 0), on, Qt::EditRole));
    }
}

// Structure of a condition tree as text: AND(...), OR(...), c<column><op>[values].
QString shape(GridFilterCondition *condition)
{
    // Recurses depth first and keeps the order of the children, so a test string fixes structure
    // and order together. A root holding quantity not equal 4 and then city equal Oslo reads
    // AND(c1op1[4],c0op0[Oslo]). A null condition fails both casts and comes out as "?".
    if (auto *group = dynamic_cast<GridFilterGroupCondition *>(condition)) {
        // Indexed by the group operator's number, so the order matters: 0 is OR, 1 is AND and 2 is
        // AND NOT, the same numbers as the joiner column of the dialog test.
        static const char *ops[] = {"OR", "AND", "ANDNOT"};
        QStringList parts;
        for (int i = 0; i < group->count(); ++i)
            parts << shape(group->getCondition(i));
        // The clamp keeps an operator number outside 0 to 2 from reading past the array; such a
        // number prints as the nearest name.
        return QStringLiteral("%1(%2)").arg(
                QLatin1String(ops[qBound(0, int(group->groupOperator()), 2)]), parts.join(QLatin1Char(',')));
    }
    if (auto *value = dynamic_cast<GridFilterValueCondition *>(condition)) {
        QStringList values;
        for (const QVariant &v : value->values())
            values << (v.isValid() ? v.toString() : QStringLiteral("<null>"));
        // The operator appears as its number: op0 is Equal, op1 Not Equal and op4 Greater, as
        // operatorList() pins down for the combo box.
        return QStringLiteral("c%1op%2[%3]")
                .arg(value->modelColumn())
                .arg(int(value->valueOperator()))
                .arg(values.join(QLatin1Char('|')));
    }
    return QStringLiteral("?");
}

// A missing button counts as disabled, so a test can ask at any time without checking the pointer
// first.
bool okEnabled(GridColumnFilterPopup *popup)
{
    return popup->okButton() && popup->okButton()->isEnabled();
}

} // namespace

// Qt Test runs the private slots one after the other, and a slot with a _data partner runs once
// for each row that partner adds. The class has no members, so nothing carries over: each test
// builds the grid, popup or dialog it needs. A popup's first updateAndShow() after construction
// passes true and later ones pass false.
class tst_GridFilterUi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void popupListsDistinctSortedValues();
    void popupListsNumbersInOrder_data();
    void popupListsNumbersInOrder();
    void popupMasksPasswordValues_data();
    void popupMasksPasswordValues();
    void popupValueKeysAgreeHashedOrNot_data();
    void popupValueKeysAgreeHashedOrNot();
    void popupOkEnableRule();
    void popupApplyBuildsAndGroupWithHistory();
    void popupCancelRestoresOpeningState();
    void popupOkKeepsOtherConditions();
    void popupOtherColumnFilterHidesValues();
    void popupSaysWhenListIsCut();
    void popupCustomLinkSurvivesDialog();
    void popupBlanksLinks_data();
    void popupBlanksLinks();
    void popupSurvivesDeletions();
    void filterWindowHoldsTheViewsFilter();
    void handOver_data();
    void handOver();
    void operatorList();
    void containerValueAndLookup();
    void dialogOneAndTwoRows_data();
    void dialogOneAndTwoRows();
    void dialogSearchInResultsAndReset();
    void editorRoundTrip();
    void editorModifiedRules();
    void editorEmptyApplyDeactivates();
};

void tst_GridFilterUi::popupMasksPasswordValues_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("shown");
    QTest::newRow("password") << int(QLineEdit::Password) << true;
    QTest::newRow("echo on edit") << int(QLineEdit::PasswordEchoOnEdit) << true;
    // NoEcho differs from the two rows above in what is expected: the text must be empty, not
    // masked.
    QTest::newRow("no echo") << int(QLineEdit::NoEcho) << false;
}

void tst_GridFilterUi::popupMasksPasswordValues()
{
    QFETCH(int, mode);
    QFETCH(bool, shown);
    Fixture f;
    // The editor type comes first, because the echo mode belongs to the string editor's repository
    // and the cast below fails for another kind.
    f.column(0)->setEditorType(GridEditor::String);
    auto *r = qobject_cast<GridStringEditorRepository *>(f.column(0)->editorRepository());
    QVERIFY(r);
    r->setEchoMode(QLineEdit::EchoMode(mode));
    GridColumnFilterPopup popup(&f.grid, f.column(0));
    // The echo mode is already set when the list is filled, so the texts are checked as a user
    // would first see them.
    popup.updateAndShow(true);
    FilterValueModel *model = popup.valueModel();
    int texts = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        // The items keep the clear value, since the filter condition needs it; the mask concerns
        // the display text of column 1 alone. Both are compared here row by row.
        const QVariant value = model->items[model->visibleRows[row]].value;
        // The blank city has no text that could be masked.
        if (!value.isValid())
            continue;
        ++texts;
        const QString clear = value.toString();
        const QString listed = model->data(model->index(row, 1), Qt::DisplayRole).toString();
        // The list reads as the cells do: one mask character per character, or nothing at all.
        QCOMPARE(listed.size(), shown ? clear.size() : 0);
        for (QChar ch : listed)
            QVERIFY(!clear.contains(ch));
    }
    // Oslo, Bergen and Alta are the three texts. Without this count an empty list would pass, as
    // the loop would have checked nothing.
    QCOMPARE(texts, 3);
}

// NaN is one value of the list, and numbers of every type sort by value among the other kinds.
void tst_GridFilterUi::popupListsNumbersInOrder_data()
{
    // NaN compares unequal to itself, so a list built with plain == would show one entry per NaN
    // cell, and a sort with plain < would have no consistent order. The rows below expect a single
    // entry placed ahead of the numbers.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<QVariantList>("cells");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("NaN cells")
            << QVariantList {nan, 2.5, nan, -1.0, nan} << QStringList {"nan", "-1", "2.5"};
    // Six cells give four entries: the sign of a NaN makes no second value, and the double 1.5
    // sorts between the integers by value, not by type.
    QTest::newRow("NaN of either sign among integers")
            << QVariantList {3, nan, 1.5, 2, -nan, nan} << QStringList {"nan", "1.5", "2", "3"};
    // Float, integer and text are mixed: numbers are ordered among themselves, 1, 2.5, 3, and the
    // text follows them.
    QTest::newRow("floats, integers and a text")
            << QVariantList {2.5f, 3, QStringLiteral("a"), 1} << QStringList {"1", "2.5", "3", "a"};
    QVariantList many;
    QStringList numbers {"nan"};
    // Builds 80 cells, a NaN before each number from 39 down to 0. The expected list has 41
    // entries, "nan" and then 0 to 39 ascending, so the numbers arrive in exactly the reverse of
    // the order wanted.
    for (int i = 0; i < 40; ++i) {
        many << nan << double(39 - i);
        numbers << QString::number(i);
    }
    QTest::newRow("many NaN cells") << many << numbers;
}

void tst_GridFilterUi::popupListsNumbersInOrder()
{
    QFETCH(QVariantList, cells);
    QFETCH(QStringList, listed);
    QList<QList<QVariant>> rows;
    for (const QVariant &c : cells)
        rows.append({c, 1});
    Fixture f(rows);
    GridColumnFilterPopup popup(&f.grid, f.column(0));
    popup.updateAndShow(true);
    // The fetched variable hides the helper of the same name, so the call needs the leading "::".
    QCOMPARE(::listed(popup.valueModel()), listed);
}

void tst_GridFilterUi::popupListsDistinctSortedValues()
{
    Fixture f;
    GridColumnFilterPopup popup(&f.grid, f.column(0));
    popup.updateAndShow(true);
    const QStringList values = listed(popup.valueModel());
    // Each distinct value once, the blank as one null entry; the text values in ascending order.
    QCOMPARE(values.size(), 4);
    // Where the null entry stands is left open: it is counted here and taken out before the order
    // of the texts is compared.
    QCOMPARE(values.count(QStringLiteral("<null>")), 1);
    QStringList texts = values;
    texts.removeAll(QStringLiteral("<null>"));
    QCOMPARE(texts, QStringList({"Alta", "Bergen", "Oslo"}));
    QCOMPARE(popup.valueModel()->columnCount(), 2);
    // These header texts are not what the user reads: the list shows no column header, and the
    // value column's wording comes from the caption checked at the end.
    QCOMPARE(popup.valueModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Boolean"));
    QCOMPARE(popup.valueModel()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Integer"));
    QVERIFY(!popup.valueModel()->headerData(2, Qt::Horizontal).isValid());
    // Column 0 holds the check and can be edited; column 1 holds the value and is merely enabled.
    // Neither carries the selectable flag.
    QCOMPARE(popup.valueModel()->flags(popup.valueModel()->index(0, 0)), Qt::ItemIsEnabled | Qt::ItemIsEditable);
    QCOMPARE(popup.valueModel()->flags(popup.valueModel()->index(0, 1)), Qt::ItemIsEnabled);
    // setData() has to refuse the value column, and in the check column a role other than
    // EditRole. It says so by returning false, which is why check() verifies its result.
    QVERIFY(!popup.valueModel()->setData(popup.valueModel()->index(0, 1), true, Qt::EditRole));
    QVERIFY(!popup.valueModel()->setData(popup.valueModel()->index(0, 0), true, Qt::DisplayRole));
    QCOMPARE(popup.popupWidget()->valueGrid()->objectName(), QStringLiteral("vln_filtervaluegrid"));
    QCOMPARE(popup.popupWidget()->valueGrid()->rootView()->columnCount(), 2);
    // isHidden() asks for the label's own state, so the test does not depend on whether the popup
    // around it is on screen. With four values nothing was cut.
    QVERIFY(popup.popupWidget()->cutLabel()->isHidden());
    // The list is a plain list: no column header, grouping, filtering, hiding or row selection of its own.
    auto *list = qobject_cast<GridTableView *>(popup.popupWidget()->valueGrid()->rootView());
    QVERIFY(list);
    QVERIFY(!list->tableOptions()->columnsHeader());
    QVERIFY(list->tableOptions()->columnAutoWidth());
    QVERIFY(!list->tableOptions()->columnsQuickCustomization());
    GridViewOptions *o = list->options();
    QVERIFY(!o->isGroupingEnabled());
    QVERIFY(!o->isColumnHidingEnabled());
    QVERIFY(!o->isFilterEnabled());
    // Enum values are compared as int, which also gives readable numbers when the comparison
    // fails.
    QCOMPARE(int(o->selectionPolicy()), int(GridViewOptions::NoSelection));
    // A centred check box that posts at once, beside the value text centred in its line.
    auto *checks = qobject_cast<GridColumn *>(list->column(0));
    auto *box = qobject_cast<GridCheckBoxEditorRepository *>(checks->editorRepository());
    QVERIFY(box);
    QVERIFY(box->immediatePost());
    QCOMPARE(box->alignment(), Qt::Alignment(Qt::AlignCenter));
    // Equal minimum and maximum pin the check column at a width of 30, whatever the automatic
    // column width does.
    QCOMPARE(checks->minWidth(), 30);
    QCOMPARE(checks->maxWidth(), 30);
    auto *valueColumn = qobject_cast<GridColumn *>(list->column(1));
    QCOMPARE(valueColumn->caption(), QStringLiteral("Set Filter by Value"));
    QCOMPARE(valueColumn->editorRepository()->alignment(), Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
}

void tst_GridFilterUi::popupValueKeysAgreeHashedOrNot_data()
{
    QTest::addColumn<QVariant>("a");
    QTest::addColumn<QVariant>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same text") << QVariant(QStringLiteral("Oslo")) << QVariant(QStringLiteral("Oslo")) << true;
    // Both texts have four characters, so a comparison that stops at the length would wrongly call
    // them equal.
    QTest::newRow("same length, other text")
            << QVariant(QStringLiteral("Oslo")) << QVariant(QStringLiteral("Alta")) << false;
    QTest::newRow("prefix") << QVariant(QStringLiteral("Oslo")) << QVariant(QStringLiteral("Osl")) << false;
    // Keys are case sensitive: two spellings in the data are two entries in the list.
    QTest::newRow("case differs") << QVariant(QStringLiteral("oslo")) << QVariant(QStringLiteral("Oslo")) << false;
    // A null QString and an empty one are one key, as they are equal for QString itself. Both
    // variants hold a string here; the invalid variant of a blank cell is another matter and not
    // covered by this row.
    QTest::newRow("empty and null text") << QVariant(QString(QLatin1String(""))) << QVariant(QString()) << true;
    QTest::newRow("numbers") << QVariant(12) << QVariant(12) << true;
    QTest::newRow("other numbers") << QVariant(12) << QVariant(21) << false;
}

void tst_GridFilterUi::popupValueKeysAgreeHashedOrNot()
{
    QFETCH(QVariant, a);
    QFETCH(QVariant, b);
    QFETCH(bool, equal);
    // QSet hashes its keys with the process-wide seed, so keys prepared with this seed are the
    // ones whose stored hash is of use in the set below.
    const size_t seed = QHashSeed::globalSeed();
    // The value list hashes its keys once; lookups with keys made elsewhere must still find them.
    FilterValueKey plainA {a};
    FilterValueKey plainB {b};
    FilterValueKey hashedA {a};
    FilterValueKey hashedB {b};
    hashedA.computeHash(seed);
    hashedB.computeHash(seed);
    // The four comparisons cover plain against hashed in both directions, hashed against hashed
    // and plain against plain. Equality must not depend on whether a hash has been computed, or a
    // lookup would miss values that are there.
    QCOMPARE(plainA == hashedB, equal);
    QCOMPARE(hashedB == plainA, equal);
    QCOMPARE(hashedA == hashedB, equal);
    QCOMPARE(plainA == plainB, equal);
    QCOMPARE(qHash(hashedA, seed), qHash(plainA, seed));
    // A stored hash belongs to the seed it was computed with. Asked with another seed, the key has
    // to hash afresh; returning the stored number would differ from what a plain key gives.
    QCOMPARE(qHash(hashedA, seed + 1), qHash(plainA, seed + 1));
    // Equal keys must hash alike. Nothing is asserted for unequal ones, since two different values
    // may share a hash by chance.
    if (equal)
        QCOMPARE(qHash(plainA, seed), qHash(hashedB, seed));
    // The set holds the hashed key of b and is asked with both forms of a, which exercises hash
    // and equality together as the value list does.
    QSet<FilterValueKey> set {hashedB};
    QCOMPARE(set.contains(plainA), equal);
    QCOMPARE(set.contains(hashedA), equal);
}

void tst_GridFilterUi::popupOkEnableRule()
{
    // The list type is spelled out so that an empty list of rows is passed; without an argument
    // the five default rows would be used.
    Fixture empty(QList<QList<QVariant>> {});
    GridColumnFilterPopup none(&empty.grid, empty.column(0));
    none.updateAndShow(true);
    QCOMPARE(none.valueModel()->rowCount(), 0);
    QVERIFY(!okEnabled(&none));

    Fixture f;
    GridColumnFilterPopup popup(&f.grid, f.column(0));
    popup.updateAndShow(true);
    // Nothing is checked and the column has no condition yet, so OK would have nothing to do.
    QVERIFY(!okEnabled(&popup));
    check(popup.valueModel(), QStringLiteral("Oslo"), true);
    QVERIFY(okEnabled(&popup));
    // Unchecking the one checked value returns to the starting state, so the button must follow
    // changes in both directions and not just switch on.
    check(popup.valueModel(), QStringLiteral("Oslo"), false);
    QVERIFY(!okEnabled(&popup));
    // Once the column has its own condition, OK stays on to let the user remove it.
    check(popup.valueModel(), QStringLiteral("Oslo"), true);
    // Applying gives the column its own condition. From here an empty choice means something,
    // namely removing that condition, and the last check expects OK to stay enabled.
    popup.okClick();
    popup.updateAndShow(false);
    check(popup.valueModel(), QStringLiteral("Oslo"), false);
    QVERIFY(okEnabled(&popup));
}

void tst_GridFilterUi::popupApplyBuildsAndGroupWithHistory()
{
    Fixture f;
    GridColumnFilterPopup popup(&f.grid, f.column(0));
    popup.updateAndShow(true);
    // Oslo is checked before Alta, but the condition below reads Alta|Oslo: its values follow the
    // sorted list and not the order of the clicks.
    check(popup.valueModel(), QStringLiteral("Oslo"), true);
    check(popup.valueModel(), QStringLiteral("Alta"), true);
    // Taken before OK, so the test demands exactly one new entry in the history, whatever was
    // there already and however many values were checked.
    const int history = f.filter()->history()->count();
    popup.okClick();
    QCOMPARE(shape(f.filter()->condition()), QStringLiteral("AND(c0op0[Alta|Oslo])"));
    QVERIFY(f.filter()->isActive());
    QCOMPARE(f.filter()->history()->count(), history + 1);
    // Two Oslo rows and one Alta row pass.
    QCOMPARE(f.controller->getRecordCount(), 3);
    QVERIFY(GridColumnFilterPopup::ownCondition(f.column(0)));
}

void tst_GridFilterUi::popupCancelRestoresOpeningState()
{
    Fixture f;
    GridColumnFilterPopup popup(&f.grid, f.column(0));
    popup.updateAndShow(true);
    check(popup.valueModel(), QStringLiteral("Oslo"), true);
    popup.okClick();
    // The applied state is kept as text. The condition tree may be rebuilt in between, so
    // comparing pointers would prove nothing.
    const QString before = shape(f.filter()->condition());
    // Reopened, the user changes the checks and cancels: the filter set before the opening stays.
    popup.updateAndShow(false);
    check(popup.valueModel(), QStringLiteral("Oslo"), false);
    check(popup.valueModel(), QStringLiteral("Bergen"), true);
    // Cancel has to throw away two changes, the removed Oslo and the added Bergen, neither of
    // which was applied.
    popup.cancelClick();
    QCOMPARE(shape(f.filter()->condition()), before);
    QVERIFY(f.filter()->isActive());
    QCOMPARE(f.controller->getRecordCount(), 2);
    QCOMPARE(shape(GridColumnFilterPopup::ownCondition(f.column(0))), QStringLiteral("c0op0[Oslo]"));
    // A further opening shows whether the list itself was reset too: its checks must follow the
    // restored filter, Oslo alone, and not the choice that was cancelled.
    popup.updateAndShow(false);
    QStringList checked;
    for (const auto &item : popup.valueModel()->items)
        if (item.checked)
            checked << item.value.toString();
    QCOMPARE(checked, QStringList({"Oslo"}));
}

void tst_GridFilterUi::popupOkKeepsOtherConditions()
{
    Fixture f;
    // A condition built in the editor or the dialog, on another column.
    auto *root = new GridFilterGroupCondition(f.filter());
    root->addValue(1, Qt::DisplayRole, 4, GridFilterCondition::NotEqual);
    // The condition and the active flag change inside one update block, so the view can treat them
    // as a single change.
    f.view->beginUpdate();
    f.filter()->setCondition(root, true);
    f.filter()->setActive(true);
    f.view->endUpdate();

    // Lives on the heap because the popup gets deleted by way of a posted event; an object on the
    // stack would be destroyed a second time at the end of the test. The guard tells when it has
    // gone.
    auto *popup = new GridColumnFilterPopup(&f.grid, f.column(0));
    QPointer<GridColumnFilterPopup> guard(popup);
    popup->updateAndShow(true);
    check(popup->valueModel(), QStringLiteral("Oslo"), true);
    popup->okClick();
    // The new condition is appended to the existing root group, behind the quantity condition,
    // which stays untouched.
    QCOMPARE(shape(f.filter()->condition()), QStringLiteral("AND(c1op1[4],c0op0[Oslo])"));
    // Not equal 4 leaves the quantities 6, 10 and 12, and among those Oslo has the 10.
    QCOMPARE(f.controller->getRecordCount(), 1);

    // Unchecking everything removes only this column's condition and deletes the popup later.
    popup->updateAndShow(false);
    for (int r = 0; r < popup->valueModel()->rowCount(); ++r)
        popup->valueModel()->setData(popup->valueModel()->index(r, 0), false, Qt::EditRole);
    popup->okClick();
    QCOMPARE(shape(f.filter()->condition()), QStringLiteral("AND(c1op1[4])"));
    // The filter stays on because the quantity condition is still in the root group.
    QVERIFY(f.filter()->isActive());
    QVERIFY(!GridColumnFilterPopup::ownCondition(f.column(0)));
    // The deletion is deferred, so okClick() can finish on a living object. After the next line
    // the raw pointer dangles and just the guard may be read.
    QVERIFY(guard);
    // No event loop runs inside a test function, so the pending deletion has to be delivered by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
}

void tst_GridFilterUi::popupOtherColumnFilterHidesValues()
{
    Fixture f;
    GridColumnFilterPopup quantity(&f.grid, f.column(1));
    quantity.updateAndShow(true);
    check(quantity.valueModel(), QStringLiteral("4"), true);
    quantity.okClick(); // Oslo and Alta pass

    GridColumnFilterPopup city(&f.grid, f.column(0));
    city.updateAndShow(true);
    // Values of the excluded rows are gone; excluded rows count as blank, so the null entry shows.
    QCOMPARE(listed(city.valueModel()).count(QStringLiteral("<null>")), 1);
    // Bergen has quantity 6 and is shut out by the quantity filter of 4, so the city list drops
    // it.
    QVERIFY(!listed(city.valueModel()).contains(QStringLiteral("Bergen")));
    QVERIFY(listed(city.valueModel()).contains(QStringLiteral("Alta")));
    // A checked value stays listed although no passing row holds it any more.
    check(city.valueModel(), QStringLiteral("Oslo"), true);
    city.okClick();
    // The quantity popup lists 10 although its own filter says 4: a column's list is narrowed by
    // the filters of other columns, not by its own. Otherwise the user could not widen a choice
    // once made.
    quantity.updateAndShow(false);
    QCOMPARE(listed(quantity.valueModel()), QStringList({"4", "10"})); // the Oslo rows' quantities
    quantity.popupWidget()->selectClicked(); // also checks the hidden 6 and 12
    // All four quantities are checked at this point. Taking off the two visible ones leaves the
    // hidden 6 and 12, which shows that selecting all reaches items outside the visible rows.
    check(quantity.valueModel(), QStringLiteral("4"), false);
    check(quantity.valueModel(), QStringLiteral("10"), false);
    quantity.okClick(); // quantity 6 or 12, and Oslo: no row passes
    QCOMPARE(f.controller->getRecordCount(), 0);
    city.updateAndShow(false);
    // With quantity 6 or 12 the rows of Bergen and of the blank city pass, and Oslo is listed
    // because it is still checked. The texts are sorted here since the place of the null entry is
    // not part of the test; "<" sorts before the letters.
    QStringList cities = listed(city.valueModel());
    std::sort(cities.begin(), cities.end());
    QCOMPARE(cities, QStringList({"<null>", "Bergen", "Oslo"}));
}

void tst_GridFilterUi::popupSaysWhenListIsCut()
{
    // One distinct value more than the list takes, the smallest case in which something must be
    // left out.
    const int n = GridColumnFilterPopup::MaxValues + 1;
    QList<QList<QVariant>> rows;
    rows.reserve(n);
    // The values run downwards, from n in the first row to 1 in the last. Cutting by row order
    // therefore loses the 1, while cutting after sorting would lose the largest value; the first
    // and last items below tell the two apart.
    for (int i = 0; i < n; ++i)
        rows.append({QVariant(n - i), QVariant(1)});
    Fixture f(rows);
    GridColumnFilterPopup popup(&f.grid, f.column(0));
    popup.updateAndShow(true);
    QCOMPARE(popup.valueModel()->items.size(), qsizetype(GridColumnFilterPopup::MaxValues));
    QVERIFY(popup.valueModel()->cut);
    QVERIFY(!popup.popupWidget()->cutLabel()->isHidden());
    // The number is written the way the locale groups digits, so the expected text is made with
    // QLocale too and the test does not depend on the machine's language.
    QVERIFY(popup.popupWidget()->cutLabel()->text().contains(QLocale().toString(100000)));
    // The first 100000 found in row order: the last row's value (1) is not among them, sorted ascending.
    QCOMPARE(popup.valueModel()->items.first().value.toInt(), 2);
    QCOMPARE(popup.valueModel()->items.last().value.toInt(), n);
}

void tst_GridFilterUi::popupCustomLinkSurvivesDialog()
{
    Fixture f;
    f.column(0)->showFilterPopup(QPoint(10, 10));
    GridColumnFilterPopup *popup = GridColumnFilterPopup::popupOf(f.column(0));
    QVERIFY(popup);
    // The column created this popup, so the test watches it and does not own it.
    QPointer<GridColumnFilterPopup> guard(popup);
    // The dialog opens modally; this answers it and, like the old fault's caller, asks for the popup's deletion.
    QTimer::singleShot(0, [&]() {
        // Runs inside the dialog's own event loop. The timer must be started before
        // customClicked(), which does not return until the dialog is closed; for the same reason
        // the captured references are still valid here.
        auto *dialog = qobject_cast<FilterDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // The dialog opens on the column whose popup it came from.
        QCOMPARE(dialog->column1()->currentData().toInt(), 0);
        f.column(0)->deleteFilterPopup();
        // Rejecting ends the modal loop and returns to customClicked(), whose popup has been
        // marked for deletion in the meantime.
        dialog->reject();
    });
    popup->popupWidget()->customClicked();
    QVERIFY(guard); // still there while its slot runs
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
}

void tst_GridFilterUi::popupBlanksLinks_data()
{
    QTest::addColumn<bool>("blanks");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("records");
    // One city is blank, so "blanks" keeps 1 of 5 rows and "no blanks" the other 4. Both
    // conditions carry the null value and differ in the operator, 0 for Equal and 1 for Not Equal.
    QTest::newRow("blanks") << true << "AND(c0op0[<null>])" << 1;
    QTest::newRow("no blanks") << false << "AND(c0op1[<null>])" << 4;
}

void tst_GridFilterUi::popupBlanksLinks()
{
    QFETCH(bool, blanks);
    QFETCH(QString, shape);
    QFETCH(int, records);
    Fixture f;
    GridColumnFilterPopup popup(&f.grid, f.column(0));
    popup.updateAndShow(true);
    // A checked Bergen makes the test sharper: the links must build their condition from the null
    // value alone and ignore what is checked. They also apply at once, as okClick() is not called.
    check(popup.valueModel(), QStringLiteral("Bergen"), true);
    if (blanks)
        popup.popupWidget()->selectBlanksClicked();
    else
        popup.popupWidget()->selectNoBlanksClicked();
    QCOMPARE(::shape(f.filter()->condition()), shape);
    QVERIFY(f.filter()->isActive());
    QCOMPARE(f.controller->getRecordCount(), records);
    // The list's checks are left as they were.
    int checked = 0;
    // The checked flag counts as 0 or 1, so the sum is the number of checked items, hidden ones
    // included.
    for (const auto &item : popup.valueModel()->items)
        checked += item.checked;
    QCOMPARE(checked, 1);
}

void tst_GridFilterUi::popupSurvivesDeletions()
{
    Fixture f;
    f.column(0)->showFilterPopup(QPoint(0, 0));
    // A QPointer, since the column owns the popup's lifetime and the end of the test expects it to
    // be gone.
    QPointer<GridColumnFilterPopup> popup = GridColumnFilterPopup::popupOf(f.column(0));
    QVERIFY(popup);
    check(popup->valueModel(), QStringLiteral("Oslo"), true);
    // The application deletes what the popup handed out: its buttons, links, the cut label.
    delete popup->okButton();
    delete popup->popupWidget()->link(0);
    delete popup->popupWidget()->cutLabel();
    // Showing the popup again has to cope with the missing button, link and label. The check on
    // Oslo was set before and not yet applied, and it has to outlive this call, as the condition
    // below shows.
    popup->updateAndShow(false);
    popup->okClick();
    QCOMPARE(shape(f.filter()->condition()), QStringLiteral("AND(c0op0[Oslo])"));
    // Cancelling after OK, still without the deleted parts, just has to pass without a crash; no
    // result is compared.
    popup->cancelClick();
    // The column goes while its popup is open: the popup follows once control is back in the loop.
    f.view->removeColumn(0);
    // Removing the column leaves the deletion of its popup pending, so it takes this delivery
    // before the pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!popup);
}

void tst_GridFilterUi::filterWindowHoldsTheViewsFilter()
{
    // Made with new so that it can be deleted before the window, which is on the stack and lives
    // to the end of the test.
    auto *f = new Fixture;
    GridFilterWindow window(nullptr, f->view);
    QVERIFY(window.area());
    // The cast brings both sides to the same pointer type, which QCOMPARE requires.
    QCOMPARE(window.rootPrimitive(), static_cast<GraphicPrimitive *>(window.area()));
    QCOMPARE(window.area()->filter(), f->filter());
    QCOMPARE(window.view(), f->view);
    window.resize(200, 100);
    // grab() renders the window into a pixmap, so its paint code runs without the window being
    // shown. The second call does the same once view and filter are null.
    window.grab();
    // The grid goes first: the window forgets its view and filter and still paints.
    delete f;
    QVERIFY(!window.view());
    QVERIFY(!window.area()->filter());
    window.grab();
}

void tst_GridFilterUi::handOver_data()
{
    using namespace TestSupport;
    HandOverOwner owner;
    owner.name = QStringLiteral("Grid with a column filter popup");
    owner.size = QSize(500, 300);
    // Makes a new grid on each call. The model is a child of the grid, so one deletion of the grid
    // clears up both.
    owner.create = []() -> QWidget * {
        auto *grid = new Grid;
        grid->setViewType(Grid::TableView);
        auto *model = new QStandardItemModel(grid);
        // The blank city is a null string put into an item, where Fixture leaves the item without
        // data. The first call below expects one blank entry for it all the same: Oslo, Bergen,
        // blank and Alta.
        const QStringList cities = {"Oslo", "Bergen", "Oslo", QString(), "Alta"};
        for (int i = 0; i < cities.size(); ++i)
            model->appendRow({new QStandardItem(cities.at(i)), new QStandardItem(QString::number(i))});
        grid->rootView()->setModel(model);
        return grid;
    };
    // The static_cast relies on owner.create returning a Grid.
    const auto columnOf
            = [](QWidget *w) { return qobject_cast<GridColumn *>(static_cast<Grid *>(w)->rootView()->column(0)); };
    // Opens the popup anew and looks it up again whenever it is called. The lambdas below go
    // through it and keep no pointer, because the object used the time before may have been
    // deleted.
    const auto opened = [columnOf](QWidget *w) {
        GridColumn *column = columnOf(w);
        column->showFilterPopup(w->mapToGlobal(QPoint(10, 30)));
        return GridColumnFilterPopup::popupOf(column);
    };
    owner.calls = {
            {QStringLiteral("open again, check a value and press OK"),
                    [opened](QWidget *w) {
                        GridColumnFilterPopup *popup = opened(w);
                        QVERIFY(popup);
                        // Oslo, Bergen, the blank and Alta, also when the list's model had to be made again.
                        QCOMPARE(popup->valueModel()->rowCount(), 4);
                        check(popup->valueModel(), QStringLiteral("Oslo"), true);
                        popup->okClick();
                    }},
            {QStringLiteral("open again and cancel"),
                    [opened](QWidget *w) {
                        // Without a popup there is nothing to cancel, so this call lets a null
                        // pass, while the one before insists on a popup.
                        if (GridColumnFilterPopup *popup = opened(w))
                            popup->cancelClick();
                    }},
            {QStringLiteral("the links"),
                    [opened](QWidget *w) {
                        GridColumnFilterPopup *popup = opened(w);
                        if (!popup)
                            return;
                        popup->popupWidget()->selectClicked();
                        popup->popupWidget()->unselectClicked();
                        // The last link applies a filter at once, unlike the two before it, which
                        // change the checks in the list.
                        popup->popupWidget()->selectNoBlanksClicked();
                    }},
            {QStringLiteral("clear the filter"),
                    [](QWidget *w) { static_cast<Grid *>(w)->rootView()->filter()->clear(); }},
    };
    HandOverTable table {owner, {}};
    // Each row names one object that can be reached from the popup and gives the way to it.
    // Opening first makes sure that there is something to hand out.
    table.rows = {
            {QStringLiteral("the column's filter popup"), [opened](QWidget *w) -> QObject * { return opened(w); },
                    QString()},
            {QStringLiteral("popupWidget()->valueGrid()"),
                    [opened](QWidget *w) -> QObject * { return opened(w)->popupWidget()->valueGrid(); }, QString()},
            {QStringLiteral("okButton()"), [opened](QWidget *w) -> QObject * { return opened(w)->okButton(); },
                    QString()},
            {QStringLiteral("cancelButton()"), [opened](QWidget *w) -> QObject * { return opened(w)->cancelButton(); },
                    QString()},
            {QStringLiteral("popupWidget()->link(2)"),
                    [opened](QWidget *w) -> QObject * { return opened(w)->popupWidget()->link(2); }, QString()},
            {QStringLiteral("valueModel()"), [opened](QWidget *w) -> QObject * { return opened(w)->valueModel(); },
                    QString()},
    };
    // Supplies the rows whose "owner" and "row" values handOver() fetches; the names there must
    // match.
    addHandOverRows({table});
}

void tst_GridFilterUi::handOver()
{
    QFETCH(TestSupport::HandOverOwner, owner);
    QFETCH(TestSupport::HandOverRow, row);
    TestSupport::runHandOver(owner, row);
}

void tst_GridFilterUi::operatorList()
{
    QComboBox box;
    vln_addFilterOperators(&box);
    const QStringList texts
            = {"Equal", "Not Equal", "Like", "Not Like", "Less", "Less or Equal", "Greater", "Greater or Equal"};
    // The combo box order is not the numeric order: Like and Not Like, 6 and 7, stand before Less,
    // 2. Index and operator are thus easily mixed up; index 4 is Less, while operator 4, Greater,
    // is at index 6.
    const QList<int> ops = {0, 1, 6, 7, 2, 3, 4, 5};
    QCOMPARE(box.count(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(box.itemText(i), texts[i]);
        QCOMPARE(box.itemData(i).toInt(), ops[i]);
    }
    Fixture f;
    QComboBox columns;
    vln_addFilterColumns(f.view, &columns);
    QCOMPARE(columns.count(), 2);
    QCOMPARE(columns.itemText(1), QStringLiteral("Quantity"));
    // The entry carries the column's index as data, which is what the dialog and the editor read
    // back.
    QCOMPARE(columns.itemData(1).toInt(), 1);
}

void tst_GridFilterUi::containerValueAndLookup()
{
    // No column: empty, and reading leaves the value alone.
    GridEditorWidgetContainer empty;
    QVERIFY(!empty.editor());
    QVariant untouched;
    QVERIFY(empty.value(untouched));
    QVERIFY(untouched.isNull());
    // The same call with a value already in place: true is returned and the 7 stays.
    untouched = 7;
    QVERIFY(empty.value(untouched));
    QCOMPARE(untouched.toInt(), 7);
    // Without an editor the container still asks for the size of a line edit, so a row in a dialog
    // keeps its height while no column is chosen.
    QCOMPARE(empty.sizeHint(), QLineEdit().sizeHint());

    Fixture f;
    GridEditorWidgetContainer container;
    container.setColumn(f.column(0));
    QVERIFY(container.editor());
    QVERIFY(container.editorWidget());
    QCOMPARE(container.editorWidget()->parentWidget(), &container);
    // Puts the text into the editor without any typing; value() then reads it back from there.
    container.editor()->updateContext(QStringLiteral("Oslo"));
    QVariant value;
    QVERIFY(container.value(value));
    QCOMPARE(value.toString(), QStringLiteral("Oslo"));

    // A lookup column gives the related model's value for the text, or null when the text is unknown.
    QStandardItemModel cities(0, 2);
    const QList<QPair<QString, int>> rows = {{"Oslo", 1}, {"Bergen", 2}};
    for (const auto &r : rows)
        cities.appendRow({new QStandardItem(r.first), new QStandardItem(QString::number(r.second))});
    GridModelDataBinding *binding = f.column(0)->dataBinding();
    binding->setRelationModel(&cities);
    binding->setRelationMode(GridModelDataBinding::ModelRelation);
    // The related model's column 0 is matched against the text entered, and the mapping takes the
    // result from column 1. Bergen is found in the second row and yields "2", a text because the
    // items were filled through QString::number().
    binding->setForeignKey(0, Qt::DisplayRole);
    binding->setRoleMapping(Qt::DisplayRole, 1, Qt::DisplayRole);
    // Set again although the column is the same, because the binding changed after the container
    // had taken its editor.
    container.setColumn(f.column(0));
    container.editor()->updateContext(QStringLiteral("Bergen"));
    QVERIFY(container.value(value));
    QCOMPARE(value.toString(), QStringLiteral("2"));
    // An unknown text is no error: value() still returns true, but it overwrites the earlier "2"
    // with null.
    container.editor()->updateContext(QStringLiteral("Narvik"));
    QVERIFY(container.value(value));
    QVERIFY(value.isNull());

    // The application deletes the hosted editor's widget: the container stays usable.
    container.setColumn(f.column(1));
    delete container.editorWidget();
    container.resize(120, 30);
    // value() must still succeed with the widget gone, and so must the resize before it, which
    // would normally reach the hosted widget.
    QVERIFY(container.value(value));
    // Letting go of a column whose editor widget no longer exists is a path of its own.
    container.setColumn(nullptr);
}

void tst_GridFilterUi::dialogOneAndTwoRows_data()
{
    QTest::addColumn<int>("joiner"); // -1 none, 0 OR, 1 AND, 2 AND NOT
    QTest::addColumn<QString>("shape");
    // A single row is wrapped in a group as well, an AND with one child. The other rows have the
    // same two children and differ in the operator of the group.
    QTest::newRow("one row") << -1 << "AND(c0op0[Oslo])";
    QTest::newRow("or") << 0 << "OR(c0op0[Oslo],c1op4[5])";
    QTest::newRow("and") << 1 << "AND(c0op0[Oslo],c1op4[5])";
    QTest::newRow("and not") << 2 << "ANDNOT(c0op0[Oslo],c1op4[5])";
}

void tst_GridFilterUi::dialogOneAndTwoRows()
{
    QFETCH(int, joiner);
    QFETCH(QString, shape);
    Fixture f;
    // An existing condition: without "Search in results" OK replaces it.
    auto *old = new GridFilterGroupCondition(f.filter());
    old->addValue(0, Qt::DisplayRole, QStringLiteral("Alta"), GridFilterCondition::Equal);
    f.filter()->setCondition(old, false);
    FilterDialog dialog(f.view, f.filter()->condition());
    // The second row stays disabled until one of the three joiner buttons is chosen.
    QVERIFY(!dialog.column2()->isEnabled());
    QCOMPARE(dialog.column1()->count(), 2);
    dialog.value1()->editor()->updateContext(QStringLiteral("Oslo"));
    if (joiner >= 0) {
        QRadioButton *radio = joiner == 0 ? dialog.orButton()
                : joiner == 1             ? dialog.andButton()
                                          : dialog.andNotButton();
        radio->click();
        QVERIFY(dialog.column2()->isEnabled());
        dialog.setCurrentColumn(1); // both rows move to Quantity; put row one back on City
        dialog.column1()->setCurrentIndex(0);
        // Entered once more because the container takes its editor from the column, and the column
        // of row one has changed twice since the first time.
        dialog.value1()->editor()->updateContext(QStringLiteral("Oslo"));
        // Looked up by operator number, since index and number differ in this list: 4 is Greater
        // and stands at index 6.
        dialog.operator2()->setCurrentIndex(dialog.operator2()->findData(4));
        dialog.value2()->editor()->updateContext(5);
    }
    // Calls the slot directly and no exec(), so the dialog never blocks the test; result() is set
    // all the same.
    dialog.dialogOk();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The old condition on Alta must not appear in any of the expected texts.
    QCOMPARE(::shape(dialog.condition()), shape);
}

void tst_GridFilterUi::dialogSearchInResultsAndReset()
{
    Fixture f;
    FilterDialog dialog(f.view, nullptr);
    // With this option on, a new condition joins the previous result under AND. The two OK calls
    // therefore give two children, although no row could be both Oslo and Alta.
    dialog.searchInResults()->setChecked(true);
    dialog.value1()->editor()->updateContext(QStringLiteral("Oslo"));
    dialog.dialogOk();
    dialog.value1()->editor()->updateContext(QStringLiteral("Alta"));
    dialog.dialogOk();
    QCOMPARE(::shape(dialog.condition()), QStringLiteral("AND(c0op0[Oslo],c0op0[Alta])"));

    // The click enables the second row, so the reset has something to undo.
    dialog.andNotButton()->click();
    dialog.column2()->setCurrentIndex(1);
    dialog.operator2()->setCurrentIndex(3);
    dialog.buttons()->button(QDialogButtonBox::RestoreDefaults)->click();
    QVERIFY(!dialog.column2()->isEnabled());
    QVERIFY(!dialog.operator2()->isEnabled());
    // Qt does not let the checked button of an exclusive group be unchecked, so the reset has to
    // lift that rule to clear all three. The clicks at the end check that it is in force again.
    QVERIFY(!dialog.orButton()->isChecked() && !dialog.andButton()->isChecked() && !dialog.andNotButton()->isChecked());
    // Reset leaves the choices in place.
    QCOMPARE(dialog.column2()->currentIndex(), 1);
    QCOMPARE(dialog.operator2()->currentIndex(), 3);
    // The radios stay exclusive after the reset.
    dialog.orButton()->click();
    dialog.andButton()->click();
    QVERIFY(!dialog.orButton()->isChecked());
}

void tst_GridFilterUi::editorRoundTrip()
{
    Fixture f;
    auto *root = new GridFilterGroupCondition(f.filter());
    auto *cities = root->addValue(0, Qt::DisplayRole, QStringLiteral("Oslo"), GridFilterCondition::Equal);
    // One condition with two values, c0op0[Oslo|Bergen]. The editor has no row for several values,
    // so it shows them as an OR group with a row for each.
    cities->addValue(QStringLiteral("Bergen"));
    root->addValue(1, Qt::DisplayRole, 5, GridFilterCondition::Greater);
    f.filter()->setCondition(root, false);
    f.filter()->setActive(true);

    FilterEditorDialog dialog(f.view);
    dialog.editor()->setCondition(f.filter()->condition());
    // Loading a condition is no change by the user, and Ok and Apply stay disabled until there is
    // one.
    QVERIFY(!dialog.editor()->isModified());
    QVERIFY(!dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(!dialog.buttons()->button(QDialogButtonBox::Apply)->isEnabled());
    FilterEditorGroupWidget *top = dialog.editor()->root();
    QCOMPARE(top->childWidgets().size(), 2);
    auto *orGroup = qobject_cast<FilterEditorGroupWidget *>(top->childWidgets()[0]);
    QVERIFY(orGroup);
    QCOMPARE(orGroup->groupOperator(), 0);
    QCOMPARE(orGroup->operatorLink()->text(), QStringLiteral("OR"));
    QCOMPARE(orGroup->childWidgets().size(), 2);
    auto *quantity = qobject_cast<FilterEditorValueWidget *>(top->childWidgets()[1]);
    QVERIFY(quantity);
    QCOMPARE(quantity->operatorCombo()->currentData().toInt(), 4);
    QCOMPARE(quantity->columnCombo()->currentData().toInt(), 1);

    const int history = f.filter()->history()->count();
    // Called directly, since the Apply button is disabled while nothing has been modified.
    dialog.applyFilter();
    // The written condition has the editor's structure, with the two cities as an OR group, and
    // not the one that was loaded. The meaning is the same: Bergen with 6 and Oslo with 10 pass,
    // the Oslo row with 4 does not.
    QCOMPARE(shape(f.filter()->condition()), QStringLiteral("AND(OR(c0op0[Oslo],c0op0[Bergen]),c1op4[5])"));
    QCOMPARE(f.filter()->history()->count(), history + 1);
    QVERIFY(f.filter()->isActive());
    QCOMPARE(f.controller->getRecordCount(), 2);
}

void tst_GridFilterUi::editorModifiedRules()
{
    Fixture f;
    FilterEditorDialog dialog(f.view);
    FilterEditor *editor = dialog.editor();
    FilterEditorGroupWidget *top = editor->root();
    QVERIFY(!editor->isModified());
    // Choosing the group operator alone is no change.
    top->applyMenuChoice(1);
    // Menu choice 1 stands for OR, operator 0, so menu numbers are not operator numbers. The group
    // began as AND, which makes this a real switch and not a repeat.
    QCOMPARE(top->groupOperator(), 0);
    QVERIFY(!editor->isModified());
    top->addClicked();
    QVERIFY(editor->isModified());
    QVERIFY(dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    // Column and operator choices alone do not mark it; a typed value does.
    editor->setModified(false);
    auto *row = qobject_cast<FilterEditorValueWidget *>(top->childWidgets()[0]);
    row->columnCombo()->setCurrentIndex(1);
    row->operatorCombo()->setCurrentIndex(2);
    // Quantity and Like were chosen, but the row holds no value yet.
    QVERIFY(!editor->isModified());
    QVERIFY(!dialog.buttons()->button(QDialogButtonBox::Apply)->isEnabled());
    // Removing and clearing do.
    top->addClicked();
    // Cleared again so that the next step alone can set the flag; adding the second row has just
    // set it.
    editor->setModified(false);
    top->removeWidget(top->childWidgets()[1]);
    QVERIFY(editor->isModified());
    QCOMPARE(top->childWidgets().size(), 1);
    editor->setModified(false);
    top->applyMenuChoice(5);
    QVERIFY(editor->isModified());
    QVERIFY(top->childWidgets().isEmpty());
    // Layout: the head band, then the children below it.
    top->applyMenuChoice(4);
    // Choices 4 and 3 each add a child to the group that choice 5 has emptied, which gives the
    // layout two children to place.
    top->applyMenuChoice(3);
    // Asked for explicitly, as the positions are read straight away and no event loop runs in
    // between to do it.
    editor->relayout();
    // The head band is the taller of the operator link and the add button plus 8, and the same
    // measure serves as the indent. With a taller hint of 22, h is 30: the first child sits at
    // (30, 30), and if it is 25 high the second is at (30, 55).
    const int h = qMax(top->operatorLink()->sizeHint().height(), top->addButton()->sizeHint().height()) + 8;
    QCOMPARE(top->childWidgets()[0]->pos(), QPoint(h, h));
    QCOMPARE(top->childWidgets()[1]->pos(), QPoint(h, h + top->childWidgets()[0]->height()));
    QCOMPARE(top->height(), h + top->childWidgets()[0]->height() + top->childWidgets()[1]->height());
    // Deletions still pending are carried out here, while the dialog and its editor are alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_GridFilterUi::editorEmptyApplyDeactivates()
{
    Fixture f;
    auto *root = new GridFilterGroupCondition(f.filter());
    root->addValue(0, Qt::DisplayRole, QStringLiteral("Oslo"), GridFilterCondition::Equal);
    f.filter()->setCondition(root, false);
    f.filter()->setActive(true);
    FilterEditorDialog dialog(f.view);
    QVERIFY(dialog.editor()->root()->childWidgets().isEmpty()); // opened without loading: an empty AND group
    QCOMPARE(dialog.editor()->root()->operatorLink()->text(), QStringLiteral("AND"));
    // The filter has a condition on Oslo, yet the editor's tree is empty, and the empty tree
    // counts: applying it switches the filter off.
    dialog.applyFilter();
    QVERIFY(!f.filter()->isActive());
    // All five rows are back; with the Oslo condition still at work there would be two.
    QCOMPARE(f.controller->getRecordCount(), 5);
}

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// after it because a Q_OBJECT class defined in a source file needs its generated code in the same
// unit, behind the class.
QTEST_MAIN(tst_GridFilterUi)
#include "tst_gridfilterui.moc"
