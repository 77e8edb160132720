/*
 * Checks the grid's column header layout, view root, input handling, rows layout engine and
 * drawing against fixed numbers. Qt Test runs the private slots as cases, and a slot ending in
 * _data fills the table of rows for the slot it is named after. Most header layout cases build a
 * GridColumnHeaderLayout of their own over Part columns, with an empty TableFixture lending the
 * view; the cases that read geometry from a live grid show it first and then ask for a layout. Two
 * pieces of state outlive a single function: the fake clock used by the footer case, and the
 * million-row grid, which is kept between the rows of its own case and dropped by init() before
 * other cases.
 */
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>

#include <memory>
#include <utility>
#include <vector>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinGrid/EmbedGraphicPrimitive.h>
#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridBandedTableColumn.h>
#include <VorlinGrid/GridBandedTableView.h>
#include <VorlinGrid/GridEditorRepository.h>
#include <VorlinGrid/GridEventArgs.h>
#include <VorlinGrid/GridCellPainting.h>
#include <VorlinGrid/GridColumnHeaderLayout.h>
#include <VorlinGrid/GridColumnEditor.h>
#include <VorlinGrid/GridContextMenu.h>
#include <VorlinGrid/GridTableColumn.h>
#include <VorlinGrid/GridTableView.h>
#include <VorlinGrid/GridTableViewOptions.h>
#include <VorlinGrid/GridTableViewPrimitive.h>
#include <VorlinGrid/GridTranslucentWindow.h>
#include <VorlinGrid/GridViewOptions.h>
#include <VorlinGrid/GridTreeViewOptions.h>
#include <VorlinGrid/GridViewport.h>
#include <VorlinGrid/TreeGrid.h>
#include <VorlinGrid/GridRowLayoutItem.h>
#include <VorlinGrid/GridRowsLayoutEngine.h>
#include <VorlinGrid/GridRowsPrimitiveAbstract.h>
#include <VorlinGrid/GridTableRowsLayoutEngine.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridSummary.h>
#include <VorlinTestSupport/GridTables.h>
#include <VorlinTestSupport/HostileNumbers.h>
#include <VorlinTestSupport/ShippedStyles.h>
#include <VorlinTestSupport/StyleGallery.h>

VORLIN_USE_NAMESPACE

namespace {

// A column or band of the header layout with nothing behind it but its geometry wishes.
class Part : public GridColumnBase
{
public:
    // Adds nothing to the base column, so widths and limits read through a Part are the base
    // class's own defaults. Tests declare Parts after the fixture, so stack Parts are destroyed
    // before the view they were given.
    Part(GridViewBase *view, const QString &caption) : GridColumnBase(view, caption) { }
};

// A table grid with a model of the given size, shown at a fixed size.
struct TableFixture
{
    // Fills the model completely before the view receives it, so the view starts from finished
    // data instead of a run of insert signals. Cell texts name their place: row 2, column 1 reads
    // "r2c1". With 0 rows and 0 columns the view stays empty, which suits tests that bring their
    // own columns. The model owns the items passed to setItem.
    explicit TableFixture(int rows = 10, int columns = 3, QSize size = QSize(400, 300))
    {
        model.setRowCount(rows);
        model.setColumnCount(columns);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("r%1c%2").arg(r).arg(c)));
        }
        grid.resize(size);
        // The view type has to be set before view() is used, since view() casts whatever root view
        // the grid holds at that moment.
        grid.setViewType(Grid::TableView);
        view()->setModel(&model);
    }
    // Gives null when the root view is not a table view. The tests use the result unchecked,
    // relying on the constructor having chosen the table type.
    GridTableView *view() const { return qobject_cast<GridTableView *>(grid.rootView()); }
    // Looked up on each call instead of being kept, so it follows the view's current layout root.
    GridTableViewPrimitive *root() const { return view()->tableLayout(); }
    void show()
    {
        // Needed by tests that read laid-out geometry, scroll ranges or painted pixels. QVERIFY
        // returns from this function alone, so the calling test goes on even if the window was not
        // exposed in time.
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Asked for after the window is exposed, so the geometry the tests read next belongs to
        // the grid at its shown size.
        view()->requestUpdateLayout(true);
    }
    // Declared before the grid on purpose of lifetime: members are destroyed in reverse order, so
    // the grid goes first while the model it shows still exists.
    QStandardItemModel model;
    Grid grid;
};

// Keeps the order of the given list, so the result can be compared with an expected list entry by
// entry. A column the layout does not know shows up as -1.
QList<int> widthsOf(GridColumnHeaderLayout &layout, const QList<Part *> &parts)
{
    QList<int> out;
    for (Part *p : parts)
        out << layout.columnWidth(p);
    return out;
}

// A style whose header margin and header button size can change while it stays the same object.
class ButtonRoomStyle : public QProxyStyle
{
public:
    // Read anew on each pixelMetric call, so changing a member changes the style's answer without
    // a new style object. With 3 and 16 one header button takes 19 pixels; the test later sets 7
    // and 30, which makes 37.
    int margin = 3;
    int button = 16;
    // Answers two metrics itself and passes the others to the proxied style, so icon sizes and the
    // like keep their usual values and just the button room changes.
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_HeaderMargin)
            return margin;
        // The grid's own metric is declared in another enum, so it is cast to PixelMetric before
        // being compared with the metric asked for.
        if (metric == PixelMetric(CommonStyle::PM_GridHeaderButtonSize))
            return button;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Lives at file scope because the clock is handed over as a plain function pointer, which cannot
// carry state. The footer test sets it to 0 before building its grid and then only moves it
// forward.
qint64 fakeNow = 0;
// Returns the same time until the test changes fakeNow, so how far a slide has come depends on the
// test's numbers and not on how fast the machine runs.
qint64 fakeClock()
{
    return fakeNow;
}

} // namespace

// Qt Test finds the cases through the meta object, so a new case must be declared under the
// private slots, and a data function must carry the exact name of its case plus _data.
class tst_GridLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Column header layout.
    void newItem();
    void zoomedWidth();
    void hugeZoomRowHeightBounded();
    void crossingLimits_data();
    void crossingLimits();
    void distribution_data();
    void distribution();
    void bandRowIndicesClose();
    void bandRowSpan();
    void endFixedPlacement_data();
    void endFixedPlacement();
    void treeMoves();
    void cloneIndependent();
    void itemsFoundAfterChanges();
    void verticalLineShared();
    void hostileWidths();

    // View root and metrics.
    void rowsScrollRangeFits();
    void itemScrollPosition();
    void pixelScrollBisection_data();
    void pixelScrollBisection();
    void sizeHintRows_data();
    void sizeHintRows();
    void footerAutoHide();
    void orientationTwo();
    void lineHeightClamp();
    void gridLineWidths_data();
    void gridLineWidths();
    void headerSizeFormula();
    void headerHeightFollowsFont();
    void captionSizesSharedByViews_data();
    void captionSizesSharedByViews();
    void headerButtonRoomFollowsStyle();
    void cellTextFits();

    // Input.
    void ctrlWheelZoom_data();
    void ctrlWheelZoom();
    void returnWhileEditing_data();
    void returnWhileEditing();
    void typedKey_data();
    void typedKey();
    void escapeUnhandled();
    void autoScrollZones_data();
    void autoScrollZones();
    void autoScrollMoveCarriesRealButtons();
    void dropPosition_data();
    void dropPosition();
    void arrowColour();

    // Rows layout engine under the table root.
    void poolSizes();
    void identityAcrossOneRowScroll();
    void focusedItemRebinding();

    // Table view.
    void fixedPositionMoves();
    void columnResizeRelayout();
    void samePositionNoBatch();
    void headerToolTips_data();
    void headerToolTips();
    void resizeRules();
    void verticalActionTexts();
    void contextMenuRemembersHit();
    void columnEditorUnderCaption();
    void headerAlikeAfterScroll_data();
    void headerAlikeAfterScroll();
    void bestFitHeaderOnly();
    void bestFitTreeIndentation();
    void firstUsableGrid();
    void hitTestCells();

    // Drawing.
    void millionGroupedRendered_data();
    void millionGroupedRendered();
    void shippedStylesGallery_data();
    void shippedStylesGallery();
    void hostileNumbers_data();
    void hostileNumbers();
    // A hook and not a case: Qt Test calls the slot of this name before each run of a test
    // function, which includes each data row.
    void init();

private:
    // Null until the grouped test has built its grid, and null again once init() has run for
    // another case. The struct is merely named here; it is completed further down, before the code
    // that resets or destroys the pointer and therefore needs the whole type.
    std::unique_ptr<struct MillionGrouped> m_million;
};

// ---------------------------------------------------------------------------------------------
// Column header layout

void tst_GridLayout::newItem()
{
    // The model has no columns, so the items of the separate layout below are just those the test
    // adds.
    TableFixture f(0, 0);
    GridColumnHeaderLayout layout(f.view());
    Part a(f.view(), "a");
    layout.addColumn(&a);
    GridColumnHeaderItem *item = layout.findItem(&a);
    QVERIFY(item);
    // The width is kept as a double and handed out rounded. These four defaults are the base for
    // other cases: the zoom test expects the minimum 20 to become 30 at 1.5, and the limits test
    // counts on a new item being 65 wide.
    QCOMPARE(item->widthValue(), 65.0);
    QCOMPARE(item->width(), 65);
    QCOMPARE(item->minimumWidth(), 20);
    QCOMPARE(item->maximumWidth(), 10000);
    // Neutral answers for a column without an item.
    Part stranger(f.view(), "x");
    QCOMPARE(layout.columnWidth(&stranger), -1);
    QCOMPARE(layout.indexInParent(&stranger), -1);
    QCOMPARE(layout.columnRowIndex(&stranger), -1);
    QVERIFY(!layout.setColumnWidth(&stranger, 10));
    QVERIFY(!layout.isShowingFirst(&stranger));
}

// The stored width stays unzoomed and the factor is applied when it is read. That is why 2.0 gives
// exactly 65 x 2 = 130; scaling on from the rounded 98 would give 98 / 1.5 x 2 = 130.67, that is
// 131.
void tst_GridLayout::zoomedWidth()
{
    TableFixture f(0, 0);
    // Zooming is enabled before the factor is set, and the factor is read back so that a refused
    // one fails here and not in the width checks below.
    f.view()->options()->setZoomEnabled(true);
    f.view()->options()->setZoomFactor(1.5);
    QCOMPARE(f.view()->options()->zoomFactor(), 1.5);
    GridColumnHeaderLayout layout(f.view());
    Part a(f.view(), "a");
    layout.addColumn(&a);
    // 65 x 1.5 = 97.5 rounds away from zero.
    QCOMPARE(layout.columnWidth(&a), 98);
    // The minimum is zoomed along with the width: 20 x 1.5 = 30. Otherwise a zoomed column could
    // be dragged narrower, in relation to its text, than an unzoomed one.
    QCOMPARE(layout.findItem(&a)->minimumWidth(), 30);
    // A layout of the items at one zoom leaves the next zoom to be read afresh.
    layout.layoutItems(QSize(500, 100));
    QCOMPARE(layout.findItem(&a)->geometry().width(), 98);
    f.view()->options()->setZoomFactor(2.0);
    QCOMPARE(layout.columnWidth(&a), 130);
    QCOMPARE(layout.findItem(&a)->minimumWidth(), 40);
    layout.layoutItems(QSize(500, 100));
    QCOMPARE(layout.findItem(&a)->geometry().width(), 130);
}

// A zoom has no upper clamp: at 1e308 the item height times the zoom is past any int, and the
// default row height stops at its bound instead of wrapping round.
void tst_GridLayout::hugeZoomRowHeightBounded()
{
    // The grid is shown at normal zoom first, so the huge factor meets a live layout with heights
    // already worked out and not a first layout.
    TableFixture f;
    f.show();
    f.view()->options()->setZoomEnabled(true);
    f.view()->options()->setZoomFactor(1e308);
    f.view()->requestUpdateLayout(true);
    // Lets layout work that was put off until the event loop run under the huge factor as well,
    // before the direct pass below.
    QCoreApplication::processEvents();
    f.root()->updateLayout();
    // 65535 is the same bound lineHeightClamp finds for a single measured row.
    QCOMPARE(f.root()->defaultRowHeight(), 0xFFFF);
}

// The "changed" column is the value setWidth returns. A new item is 65 wide, so a request counts
// as a change when the clamped result differs from that: asking for 10 with limits 40 to 200 gives
// 40 and true, while asking for 65 gives false.
void tst_GridLayout::crossingLimits_data()
{
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("changed");
    QTest::newRow("inside") << 20 << 200 << 120 << 120 << true;
    QTest::newRow("below minimum") << 40 << 200 << 10 << 40 << true;
    QTest::newRow("above maximum") << 20 << 90 << 500 << 90 << true;
    // A column never keeps a maximum below its minimum: the maximum is raised to it.
    QTest::newRow("maximum below minimum") << 100 << 50 << 70 << 100 << true;
    QTest::newRow("unchanged") << 20 << 200 << 65 << 65 << false;
}

void tst_GridLayout::crossingLimits()
{
    QFETCH(int, minWidth);
    QFETCH(int, maxWidth);
    QFETCH(int, request);
    QFETCH(int, expected);
    QFETCH(bool, changed);
    TableFixture f(0, 0);
    GridColumnHeaderLayout layout(f.view());
    Part a(f.view(), "a");
    // The limits go onto the column before addColumn makes its item, so the item has them from the
    // start and no later update is needed.
    a.setMinWidth(minWidth);
    a.setMaxWidth(maxWidth);
    layout.addColumn(&a);
    GridColumnHeaderItem *item = layout.findItem(&a);
    // The returned flag is checked together with the resulting width because a caller may use it
    // to decide whether a relayout is due.
    QCOMPARE(item->setWidth(request), changed);
    QCOMPARE(item->width(), expected);
}

// Natural widths 100, 100, 50 add up to 250. With 300 available each grows by 300 / 250 = 1.2.
// With 60 the plain shares would be 24, 24, 12; the third is raised to its minimum 20 and the
// other two split the remaining 40. With 301 the shares are 120.4, 120.4, 60.2, and rounding the
// running edges 120, 241, 301 gives 120, 121, 60, so no pixel is lost.
void tst_GridLayout::distribution_data()
{
    QTest::addColumn<int>("available");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("grow to 300") << 300 << QList<int> {100, 100, 50} << QList<int> {120, 120, 60};
    QTest::newRow("shrink to 125") << 125 << QList<int> {100, 100, 50} << QList<int> {50, 50, 25};
    QTest::newRow("minimums clamp at 60") << 60 << QList<int> {100, 100, 50} << QList<int> {20, 20, 20};
    QTest::newRow("uneven") << 301 << QList<int> {100, 100, 50} << QList<int> {120, 121, 60};
}

void tst_GridLayout::distribution()
{
    QFETCH(int, available);
    QFETCH(QList<int>, widths);
    QFETCH(QList<int>, expected);
    TableFixture f(0, 0);
    // Sharing out the available width happens with auto width on. Without it columns keep their
    // own widths, as endFixedPlacement shows with its three columns of 100.
    f.view()->tableOptions()->setColumnAutoWidth(true);
    GridColumnHeaderLayout layout(f.view());
    QList<Part *> parts;
    for (int w : widths) {
        Part *p = new Part(f.view(), "p");
        parts << p;
        layout.addColumn(p);
        // Sets the natural width, the value the shares are taken from, and must follow addColumn
        // because the item does not exist before.
        layout.findItem(p)->setWidthValue(w);
    }
    layout.layoutItems(QSize(available, 100));
    QCOMPARE(widthsOf(layout, parts), expected);
    // In each row the expected widths add up to the available width, so comparing the total also
    // proves that rounding and clamping leave neither a gap nor an overlap.
    int sum = 0;
    for (int w : expected)
        sum += w;
    QCOMPARE(layout.totalSize().width(), sum);
    qDeleteAll(parts);
}

void tst_GridLayout::bandRowIndicesClose()
{
    TableFixture f(0, 0);
    GridColumnHeaderLayout layout(f.view());
    Part band(f.view(), "band");
    Part a(f.view(), "a");
    Part b(f.view(), "b");
    layout.addBand(&band);
    layout.addColumn(&a);
    layout.addColumn(&b);
    layout.setParentColumn(&a, &band);
    layout.setParentColumn(&b, &band);
    layout.findItem(&b)->setRowIndex(2);
    layout.findItem(&band)->updateLimits();
    QCOMPARE(layout.columnRowIndex(&a), 0);
    QCOMPARE(layout.columnRowIndex(&b), 1);
    // findItem hands out the common item type, while lineCount belongs to the group item. The cast
    // holds because this column was added with addBand.
    QCOMPARE(static_cast<GridGroupColumnHeaderItem *>(layout.findItem(&band))->lineCount(), 2);
    // A row index far out is closed up without walking every empty line.
    layout.findItem(&b)->setRowIndex(std::numeric_limits<int>::max());
    layout.findItem(&band)->updateLimits();
    QCOMPARE(layout.columnRowIndex(&b), 1);
}

// Builds a chain of three bands, top over middle over deep, next to one band that stays alone at
// the root, so bands of different depth have to fill the same header height.
void tst_GridLayout::bandRowSpan()
{
    TableFixture f(0, 0);
    GridColumnHeaderLayout layout(f.view());
    Part top(f.view(), "top");
    Part middle(f.view(), "middle");
    Part deep(f.view(), "deep");
    Part lone(f.view(), "lone");
    Part column(f.view(), "column");
    for (Part *band : {&top, &middle, &deep, &lone})
        layout.addBand(band);
    layout.addColumn(&column);
    layout.setParentColumn(&middle, &top);
    layout.setParentColumn(&deep, &middle);
    // Comes after the nesting calls, so depth and spans are worked out for the finished tree.
    layout.invalidate(true);
    QCOMPARE(layout.maximumBandDepth(), 3);
    // A root bottom band spans the levels the deepest band takes; a band holding bands one.
    QCOMPARE(layout.findItem(&lone)->rowSpan(), 3);
    QCOMPARE(layout.findItem(&top)->rowSpan(), 1);
    // The deepest band already stands on the third of three levels, so one level is left for it,
    // while the lone root band has all three to fill.
    QCOMPARE(layout.findItem(&deep)->rowSpan(), 1);
}

// Three columns of 100 with the last one fixed at the end. In 400 everything fits and it follows
// at 200. In 250 it is pinned to the far edge at 250 - 100 = 150, over the scrolling column. In
// 120 the far edge would give 20, on top of the start-fixed first column, so it is pushed to 100
// instead.
void tst_GridLayout::endFixedPlacement_data()
{
    QTest::addColumn<int>("available");
    QTest::addColumn<bool>("startFixed");
    QTest::addColumn<int>("endLeft");
    QTest::newRow("room: directly after") << 400 << false << 200;
    QTest::newRow("overflow: at the far edge") << 250 << false << 150;
    QTest::newRow("never over start-fixed") << 120 << true << 100;
}

void tst_GridLayout::endFixedPlacement()
{
    QFETCH(int, available);
    QFETCH(bool, startFixed);
    QFETCH(int, endLeft);
    TableFixture f(0, 0);
    GridColumnHeaderLayout layout(f.view());
    Part a(f.view(), "a");
    Part b(f.view(), "b");
    Part c(f.view(), "c");
    for (Part *p : {&a, &b, &c}) {
        layout.addColumn(p);
        layout.findItem(p)->setWidthValue(100);
    }
    if (startFixed)
        a.GridColumnBase::setFixedPosition(ItemPositionStart);
    // The qualified name calls the base version directly and bypasses an override, and it has to
    // happen before layoutItems, which does the placing.
    c.GridColumnBase::setFixedPosition(ItemPositionEnd);
    layout.layoutItems(QSize(available, 50));
    QCOMPARE(layout.findItem(&c)->geometry().left(), endLeft);
    // The last column is fixed in each row, so the end extent is 100 throughout; the start extent
    // counts just when the first column is fixed too.
    QCOMPARE(layout.fixedEndExtent(), 100);
    QCOMPARE(layout.fixedStartExtent(), startFixed ? 100 : 0);
}

// Covers moves that cannot be taken literally and shows where the items land instead. Each block
// has its own layout, so a tree changed by one move does not reach the next.
void tst_GridLayout::treeMoves()
{
    TableFixture f(0, 0);
    // A band put into a root of columns takes the columns.
    {
        GridColumnHeaderLayout layout(f.view());
        Part a(f.view(), "a"), b(f.view(), "b"), band(f.view(), "band");
        layout.addColumn(&a);
        layout.addColumn(&b);
        layout.addBand(&band);
        // A null parent stands for the root.
        layout.setParentItem(layout.findItem(&band), nullptr);
        // Bands and columns do not stay side by side at the root: the band is the single root item
        // left, and the two columns are inside it in their old order, so b has index 1.
        QCOMPARE(layout.rootItems().size(), 1);
        QCOMPARE(layout.parentColumn(&a), &band);
        QCOMPARE(layout.parentColumn(&b), &band);
        QCOMPARE(layout.indexInParent(&b), 1);
    }
    // A band moved under its own descendant first lifts the child band on the way.
    {
        GridColumnHeaderLayout layout(f.view());
        Part outer(f.view(), "outer"), child(f.view(), "child"), grandchild(f.view(), "grandchild"),
                other(f.view(), "other");
        // "other" is added first to give the outer band index 1 and not 0; otherwise the later
        // check on the lifted child could pass by chance with a default of 0.
        for (Part *p : {&other, &outer, &child, &grandchild})
            layout.addBand(p);
        layout.setParentColumn(&child, &outer);
        layout.setParentColumn(&grandchild, &child);
        QCOMPARE(layout.indexInParent(&outer), 1);
        // Taken literally this would close a ring: outer over child over grandchild over outer.
        // The child is therefore lifted to the root first, and the result is child over grandchild
        // over outer.
        layout.setParentItem(
                layout.findItem(&outer), static_cast<GridGroupColumnHeaderItem *>(layout.findItem(&grandchild)));
        QCOMPARE(layout.parentColumn(&child), nullptr);
        // The lifted child takes the place the outer band had at the root, behind "other".
        QCOMPARE(layout.indexInParent(&child), 1);
        QCOMPARE(layout.parentColumn(&outer), &grandchild);
    }
    // A column moved to a root that begins with bands lands at the end of the first bottom band.
    {
        GridColumnHeaderLayout layout(f.view());
        Part top(f.view(), "top"), bottom(f.view(), "bottom"), x(f.view(), "x"), y(f.view(), "y");
        layout.addBand(&top);
        layout.addBand(&bottom);
        layout.addColumn(&x);
        layout.addColumn(&y);
        layout.setParentColumn(&bottom, &top);
        layout.setParentColumn(&x, &bottom);
        layout.setParentColumn(&y, &bottom);
        layout.setParentColumn(&y, nullptr); // already lands in the bottom band: no move at the root
        // The bottom band held x and then y. Moving x to the root takes it out and appends it to
        // the same band, so the order becomes y, x and x has index 1.
        layout.setParentItem(layout.findItem(&x), nullptr);
        QCOMPARE(layout.parentColumn(&x), &bottom);
        QCOMPARE(layout.indexInParent(&x), 1);
    }
}

// Guards lookups that remember where an item was found: after moves, removals and copies, findItem
// and indexInParent must still agree with the real list of root items.
void tst_GridLayout::itemsFoundAfterChanges()
{
    TableFixture f(0, 0);
    GridColumnHeaderLayout layout(f.view());
    // Held by pointer because the layout keeps the addresses of the columns; Parts stored directly
    // in the vector would move when it grows.
    std::vector<std::unique_ptr<Part>> parts;
    for (const char *name : {"a", "b", "c", "d", "e", "f"}) {
        parts.push_back(std::make_unique<Part>(f.view(), name));
        layout.addColumn(parts.back().get());
    }
    // Compares the index the layout reports with the position found by searching the root items.
    // It returns a bool because QVERIFY returns without a value and so cannot be used inside a
    // lambda that has a result.
    const auto checkPlaces = [&] {
        for (const auto &p : parts) {
            GridColumnHeaderItem *item = layout.findItem(p.get());
            if (!item)
                return false;
            if (layout.indexInParent(p.get()) != layout.rootItems().indexOf(item))
                return false;
        }
        return true;
    };
    QVERIFY(checkPlaces());
    // Moves shift the items between by one place, or farther after several moves.
    for (const auto &[from, to] : {std::pair {5, 0}, {0, 5}, {2, 4}, {4, 1}, {1, 3}}) {
        // Each pair acts on the order the previous one left, not on the letters' first order:
        // moving 5 to 0 turns a b c d e f into f a b c d e, and the next pair starts from there.
        layout.moveColumn(layout.rootItems().at(from)->column(), to);
        QVERIFY2(checkPlaces(), qPrintable(QStringLiteral("after %1 to %2").arg(from).arg(to)));
    }
    // Three moves without a lookup in between, so a place remembered from before can be off by
    // more than one when the check runs.
    for (int i = 0; i < 3; ++i)
        layout.moveColumn(layout.rootItems().at(0)->column(), 5);
    QVERIFY(checkPlaces());
    // A column taken away has no item any more, even just after it was looked up; put back, it has
    // its new one.
    Part *c = parts.at(2).get();
    QVERIFY(layout.findItem(c));
    layout.removeColumn(c);
    QCOMPARE(layout.findItem(c), nullptr);
    QCOMPARE(layout.indexInParent(c), -1);
    layout.addColumn(c);
    QVERIFY(layout.findItem(c));
    QCOMPARE(layout.findItem(c)->column(), c);
    // A column put back goes to the end, place 5 of six, and not to the place it had before.
    QCOMPARE(layout.indexInParent(c), 5);
    QVERIFY(checkPlaces());
    // A copy answers with its own items, whatever the original looked up last.
    QVERIFY(layout.findItem(parts.at(0).get()));
    // clone() returns a new object that the caller has to delete, hence the unique_ptr.
    std::unique_ptr<GridColumnHeaderLayout> copy(layout.clone());
    QVERIFY(copy->findItem(parts.at(0).get()) != layout.findItem(parts.at(0).get()));
    QCOMPARE(copy->findItem(parts.at(0).get())->column(), parts.at(0).get());
}

// A copy shares the columns with the original but has items of its own. Widths, order and nesting
// live in the items, so changing the copy must leave the original as it was.
void tst_GridLayout::cloneIndependent()
{
    TableFixture f(0, 0);
    GridColumnHeaderLayout layout(f.view());
    Part band(f.view(), "band"), a(f.view(), "a"), b(f.view(), "b");
    layout.addBand(&band);
    layout.addColumn(&a);
    layout.addColumn(&b);
    layout.setParentColumn(&a, &band);
    layout.setParentColumn(&b, &band);
    layout.layoutItems(QSize(500, 40));
    // Taken after a layout, so the comparison further down is with a settled width.
    const int before = layout.columnWidth(&a);
    std::unique_ptr<GridColumnHeaderLayout> copy(layout.clone());
    QVERIFY(copy->findItem(&a) != layout.findItem(&a));
    QCOMPARE(copy->parentColumn(&a), &band);
    // The parent links inside the copy must lead to the copy's own band item. A link back to the
    // original's band would let a change in the copy reach the original's tree.
    QCOMPARE(copy->findItem(&a)->parentItem(), copy->findItem(&band));
    copy->setColumnWidth(&a, 150);
    copy->layoutItems();
    QCOMPARE(copy->columnWidth(&a), 150);
    QCOMPARE(layout.columnWidth(&a), before);
    // Moves b in front of a within the copied band; in the original it stays second, at index 1.
    copy->moveColumn(&b, 0);
    QCOMPARE(layout.indexInParent(&b), 1);
}

// In a vertical layout the columns stand below each other in one strip and share its width, so
// setting 140 on the middle one changes all three.
void tst_GridLayout::verticalLineShared()
{
    TableFixture f(0, 0);
    GridColumnHeaderLayout layout(f.view());
    // Set before the columns are added, so their items are created in a layout that is already
    // vertical.
    layout.setVertical(true);
    Part a(f.view(), "a"), b(f.view(), "b"), c(f.view(), "c");
    for (Part *p : {&a, &b, &c})
        layout.addColumn(p);
    layout.setColumnWidth(&b, 140);
    QCOMPARE(layout.columnWidth(&a), 140);
    QCOMPARE(layout.columnWidth(&b), 140);
    QCOMPARE(layout.columnWidth(&c), 140);
}

// Feeds the layout values that no sane caller gives and asks for two things only: the stored width
// stays finite and not negative, and the total width does not drop below zero.
void tst_GridLayout::hostileWidths()
{
    TableFixture f(0, 0);
    GridColumnHeaderLayout layout(f.view());
    Part a(f.view(), "a");
    // The minimum now lies far above the default maximum of 10000, so the rule that raises the
    // maximum to the minimum is driven to the end of the int range. The extra width set next adds
    // the same amount again.
    a.setMinWidth(std::numeric_limits<int>::max());
    a.setExtraWidth(std::numeric_limits<int>::max());
    layout.addColumn(&a);
    GridColumnHeaderItem *item = layout.findItem(&a);
    // The values run through one item in sequence, so each one meets whatever the one before left
    // behind; a stored NaN would carry on into the later arithmetic.
    for (double v : {qQNaN(), qInf(), -qInf(), 1e300, -5.0})
        item->setWidthValue(v);
    QVERIFY(item->widthValue() >= 0.0 && std::isfinite(item->widthValue()));
    layout.layoutItems(QSize(std::numeric_limits<int>::max(), -1));
    layout.layoutItems(QSize(-100, 0));
    // Adding huge widths in plain int could run past the range and show up as a negative total.
    QVERIFY(layout.totalSize().width() >= 0);
}

// ---------------------------------------------------------------------------------------------
// View root

void tst_GridLayout::rowsScrollRangeFits()
{
    // Three rows fit easily into 400 pixels, which is the case without anything to scroll.
    TableFixture f(3, 2, QSize(400, 400));
    f.show();
    // Started at -1 so that the comparison below proves all four were written even though the call
    // returns false.
    int min = -1, max = -1, page = -1, step = -1;
    QVERIFY(!f.root()->rowsScrollRange(min, max, page, step));
    QCOMPARE(QList<int>({min, max, page, step}), QList<int>({0, 0, 0, 24}));
    // The range of the real scroll bar must agree with the computed one, or the user could scroll
    // into empty space.
    QCOMPARE(f.grid.verticalScrollBar()->maximum(), 0);
}

// With the default row style the scroll bar counts items and not pixels: 24 units stand for one
// row, so value 48 puts row 2 at the top with no offset, whatever the row height is.
void tst_GridLayout::itemScrollPosition()
{
    TableFixture f(200, 2, QSize(400, 300));
    f.show();
    // Makes sure 48 lies inside the range; QScrollBar would otherwise clamp the value and the row
    // check would test something else.
    QVERIFY(f.grid.verticalScrollBar()->maximum() > 48);
    f.grid.verticalScrollBar()->setValue(48);
    int offset = -1;
    QCOMPARE(f.root()->firstVisibleRow(offset), 2);
    QCOMPARE(offset, 0);
    // The range counts 24 units per row that does not fit.
    int min, max, page, step;
    QVERIFY(f.root()->rowsScrollRange(min, max, page, step));
    const int rowHeight = f.root()->rowExtent(f.view()->getRow(0), false);
    // Whole-number division drops a partly visible last row. If 10 rows fit, the maximum is (200 -
    // 10) x 24 = 4560, at which the last row is fully in view.
    const int fitting = f.root()->scrollableRowsRect().height() / rowHeight;
    QCOMPARE(max, (200 - fitting) * 24);
    QCOMPARE(step, 24);
}

// The offset is how far the position lies inside the row found. Position 75 is past row 2's start
// at 60, so it gives row 2 and 15; position 20 is exactly the start of row 1 and belongs to it,
// not to the end of row 0.
void tst_GridLayout::pixelScrollBisection_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("offset");
    // Heights 20, 40, 30, 50, ... repeating: offsets 0, 20, 60, 90, 140, 160 ...
    QTest::newRow("start") << 0 << 0 << 0;
    QTest::newRow("inside the first") << 19 << 0 << 19;
    QTest::newRow("on a boundary") << 20 << 1 << 0;
    QTest::newRow("inside a tall row") << 75 << 2 << 15;
    // One round of four rows is 140 high, so row 4 starts at 140 and row 5 at 160; position 165 is
    // 5 into row 5.
    QTest::newRow("second round") << 165 << 5 << 5;
}

// Uneven heights make it impossible to find the row by dividing the position by a row height, so
// the search over the summed heights has to be right.
void tst_GridLayout::pixelScrollBisection()
{
    QFETCH(int, position);
    QFETCH(int, row);
    QFETCH(int, offset);
    TableFixture f(40, 2, QSize(400, 300));
    f.view()->options()->setScrollRowStyle(ScrollByPixel);
    // Saved row heights are used together with row sizing, so it is switched on before any are
    // written.
    f.view()->tableOptions()->setRowSizingEnabled(true);
    f.show();
    const int heights[] = {20, 40, 30, 50};
    for (int i = 0; i < 40; ++i)
        f.root()->setSavedRowValue(f.view()->getRow(i), GridViewPrimitiveBase::UserRowHeightKey, heights[i % 4]);
    // Showing the grid has already worked out heights; they are dropped here so the saved ones are
    // read.
    f.root()->resetRowHeights();
    // Forty rows are ten rounds of 140, so 1400. Checking the sum first tells wrong heights apart
    // from a wrong search.
    QCOMPARE(f.root()->totalRowsExtent(), 10 * (20 + 40 + 30 + 50));
    f.root()->setScrollY(position);
    int got = -1;
    QCOMPARE(f.root()->firstVisibleRow(got), row);
    QCOMPARE(got, offset);
}

// The preferred height follows the number of rows up to fifteen. The rows at 4, exactly 15 and
// 5000 cover both sides of that limit and the limit itself, so a huge model does not ask for a
// huge window.
void tst_GridLayout::sizeHintRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("counted");
    QTest::newRow("few") << 4 << 4;
    QTest::newRow("exactly fifteen") << 15 << 15;
    QTest::newRow("many") << 5000 << 15;
}

void tst_GridLayout::sizeHintRows()
{
    QFETCH(int, rows);
    QFETCH(int, counted);
    TableFixture f(rows, 2, QSize(400, 300));
    f.show();
    GridTableViewPrimitive *root = f.root();
    // A default-constructed GridRow names no row of the model, so this is the height of an
    // ordinary row without any height of its own.
    const int defaultRow = root->rowExtent(GridRow(), false);
    QVERIFY(defaultRow > 0);
    const QSize hint = root->sizeHint();
    // The counted rows are not the whole hint: the header item, the room reserved for the footer
    // and the column captions are added. For example, 5000 rows of 20 pixels contribute 15 x 20 =
    // 300.
    QCOMPARE(hint.height(),
            defaultRow * counted + root->headerItem()->height() + root->footerReserved()
                    + root->columnsItem()->height());
}

namespace {
// Gives the footer something to show, so that it has a height to slide through.
class FooterChild : public GraphicPrimitive
{
public:
    using GraphicPrimitive::GraphicPrimitive;
    QSize sizeHint() const override { return QSize(0, 30); }
};
} // namespace

// Follows the auto-hiding footer through its states with a hand-driven clock: collapsed to a
// narrow strip, halfway up, fully up, waiting to go back, and called back during the wait. The
// steps depend on each other and on the clock values, so their order matters.
void tst_GridLayout::footerAutoHide()
{
    // The clock is set before the root stamps its first slide start.
    GridViewLayoutPrimitive::setClockForTesting(&fakeClock);
    // The base of all later times; the test adds to it and the root reads it through fakeClock.
    fakeNow = 0;
    TableFixture f(5, 2, QSize(400, 300));
    f.show();
    GridTableViewPrimitive *root = f.root();
    // Attached to the footer item through its constructor, so the footer has a child to measure at
    // the next layout.
    new FooterChild(root->footerItem());
    root->footerItem()->setVisibility(true);
    root->setFilterAutoHide(true);
    // Far beyond the 150 a slide takes, so the layout that follows finds the footer fully
    // collapsed and not on its way.
    fakeNow = 1000;
    root->updateLayout();
    // The strip that stays visible is five units scaled for the grid's resolution, so the expected
    // values hold on scaled screens too.
    const int five = vln_DPIScaled(5, &f.grid);
    // While the footer hides itself, only the strip is taken from the rows; the expanded footer
    // slides over them instead of pushing them up.
    QCOMPARE(root->footerReserved(), five);
    const int H = root->boundedRect().height();
    QCOMPARE(root->footerTop(), H - five);
    const int top = root->footerTop();
    const int footerHeight = root->footerItem()->height();
    QVERIFY(footerHeight >= 30);
    // The way the footer rises. With a height of 30 and a strip of 5 it is 25.
    const double distance = footerHeight - five;
    QCOMPARE(root->footerItem()->top(), top); // collapsed

    // Starts the slide by starting the timer with its interval of 10; the steps themselves are
    // called by hand below so that no real time is involved.
    root->beginFilterPanelHover();
    QVERIFY(root->footerTimer()->isActive());
    QCOMPARE(root->footerTimer()->interval(), 10);
    root->animateFooter(false); // the slide takes its first step now
    // 75 of 150 is half the slide, so the footer stands half the distance higher. With a distance
    // of 25 that is 12.5 above the start, and the cast to int matches the whole-pixel position.
    fakeNow += 75;
    root->animateFooter(false);
    QCOMPARE(root->footerItem()->top(), int(top - 75.0 / 150.0 * distance));
    // Brings the elapsed time to 175, past the end of the slide, so the position must stop at the
    // full distance and not overshoot.
    fakeNow += 100;
    root->animateFooter(false);
    QCOMPARE(root->footerItem()->top(), int(top - distance));
    // Sliding changes the position alone; a shrinking height would squeeze the footer's contents
    // on the way.
    QCOMPARE(root->footerItem()->height(), footerHeight);

    // Leaving waits half a second before sliding back.
    root->footerTimer()->stop();
    // The pointer has left: the timer is set again, this time with the wait of 500 in place of the
    // short step interval.
    root->endFilterPanelHover();
    QCOMPARE(root->footerTimer()->interval(), 500);
    // Coming back during the wait keeps it expanded.
    root->beginFilterPanelHover();
    QVERIFY(!root->footerTimer()->isActive());
    // The footer did not collapse in between, so coming back needs no new slide.
    QVERIFY(root->isFooterExpanded());
    // The clock is static and so shared by every root. Null takes the fake one out again; left in
    // place, it would hand a standing time to the grids of later tests.
    GridViewLayoutPrimitive::setClockForTesting(nullptr);
}

// In orientation 2 the table is turned: columns are stacked in a strip on the left and rows run to
// the right, so the parts that depend on the direction swap their axes.
void tst_GridLayout::orientationTwo()
{
    Grid grid;
    grid.resize(400, 300);
    grid.setViewType(Grid::TableViewVertical);
    QStandardItemModel model(30, 3);
    grid.rootView()->setModel(&model);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    GridViewPrimitiveBase *root = grid.rootView()->layout();
    QCOMPARE(root->orientation(), 2);
    grid.rootView()->requestUpdateLayout(true);
    // The columns form a strip at the left edge and the rows area lies to its right.
    QCOMPARE(root->columnsItem()->left(), 0);
    // The rows start after the column strip and after the rows kept at the top, which in this
    // orientation take up width and not height.
    QCOMPARE(root->centralRowsItem()->left(), root->columnsItem()->width() + root->topRowsItem()->width());
    QCOMPARE(root->centralRowsItem()->height(), root->columnsItem()->height());
    const QSize viewport = root->rowsViewportSize();
    // The rows get the width that the column strip leaves over.
    QCOMPARE(viewport.width(), root->boundedRect().width() - root->columnsItem()->width());
    // Rows run along x: the rows range drives the horizontal scroll bar.
    int min, max, page, step;
    const bool scrolls = root->rowsScrollRange(min, max, page, step);
    // When everything fits, the range call returns false and the bar must have nothing to scroll,
    // so the comparison works for both outcomes and does not depend on the platform's font sizes.
    QCOMPARE(grid.horizontalScrollBar()->maximum(), scrolls ? max : 0);
    // The row headers lie along the top edge here, so the columns begin below them.
    QCOMPARE(root->columnsSpanRect().top(), root->rowHeaderExtent());
}

namespace {
// A table root whose cells claim a line taller than 16 bits can hold.
class TallRoot : public GridTableViewPrimitive
{
public:
    using GridTableViewPrimitive::GridTableViewPrimitive;

protected:
    // Anything above 65535 would do; 70000 is easy to recognise because the part left over in 16
    // bits, 4464, looks like a believable height.
    int lineHeightOf(GridColumn *, const QVariant &, int) const override { return 70000; }
};

class TallView : public GridTableView
{
public:
    // Construction and set-up are two steps. A virtual call made from the base constructor would
    // not reach this class, so initialize() is called once the object is complete.
    static TallView *create(GridBase *grid)
    {
        TallView *view = new TallView(grid);
        view->initialize();
        return view;
    }

protected:
    // Protected, so a view outside this class is made through create() and cannot skip
    // initialize().
    explicit TallView(GridBase *grid) : GridTableView(grid) { }
    // Puts the root with the false line height in place of the normal one; the rest of the view
    // stays as shipped.
    GridViewPrimitiveBase *createLayout() override { return new TallRoot(grid()->viewportControl()); }
};
} // namespace

void tst_GridLayout::lineHeightClamp()
{
    Grid grid;
    grid.resize(300, 200);
    TallView *view = TallView::create(&grid);
    grid.setRootView(view);
    QStandardItemModel model(3, 2);
    model.setItem(0, 0, new QStandardItem("tall"));
    // Heights are measured from the cells' contents with this on; otherwise the oversized line
    // would not be asked for.
    view->options()->setRowAutoHeight(true);
    view->setModel(&model);
    // Throws away heights worked out so far, so row 0 is measured now, with the model in place.
    view->layout()->resetRowHeights();
    QCOMPARE(view->layout()->rowLineCount(), 1);
    // 70000 wraps to 4464 in 16 bits; the cache keeps the largest value instead.
    QCOMPARE(view->layout()->rowHeight(view->getRow(0)), 65535);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // The clamped row is far taller than the window; painting it once checks that the drawing code
    // copes with such a height as well.
    grid.viewport()->repaint();
}

// Line kinds come in pairs: 1 and 2 draw both directions, 3 and 4 horizontal lines, 5 and 6
// vertical ones. The even kinds may raise the flag, but 4 does so in orientation 1 and not in 2,
// and 6 in orientation 2 and not in 1. A drawn line is as wide as the 3 passed in, the other
// direction gets 0.
void tst_GridLayout::gridLineWidths_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<bool>("flag");
    QTest::newRow("none") << 0 << 1 << 0 << 0 << false;
    QTest::newRow("both") << 1 << 1 << 3 << 3 << false;
    QTest::newRow("both, flagged") << 2 << 1 << 3 << 3 << true;
    QTest::newRow("horizontal") << 3 << 1 << 0 << 3 << false;
    QTest::newRow("horizontal, flagged in 1") << 4 << 1 << 0 << 3 << true;
    QTest::newRow("horizontal, not flagged in 2") << 4 << 2 << 0 << 3 << false;
    QTest::newRow("vertical") << 5 << 1 << 3 << 0 << false;
    QTest::newRow("vertical, flagged in 2") << 6 << 2 << 3 << 0 << true;
    QTest::newRow("vertical, not flagged in 1") << 6 << 1 << 3 << 0 << false;
}

void tst_GridLayout::gridLineWidths()
{
    QFETCH(int, lines);
    QFETCH(int, orientation);
    QFETCH(int, vertical);
    QFETCH(int, horizontal);
    QFETCH(bool, flag);
    // The outputs start with values that cannot be right, -1 and the opposite of the expected
    // flag, so an output the function leaves untouched fails the check.
    int v = -1, h = -1;
    bool f = !flag;
    vln_gridLineWidths(lines, 3, orientation, v, h, f);
    QCOMPARE(v, vertical);
    QCOMPARE(h, horizontal);
    QCOMPARE(f, flag);
}

// Recomputes the header size from the font and the style's metrics instead of fixed pixels, so the
// test holds for whichever style and font are in use.
void tst_GridLayout::headerSizeFormula()
{
    TableFixture f(1, 1);
    QWidget *w = &f.grid;
    const QFont font = w->font();
    const QFontMetrics fm(font);
    // Read with the same widget the function under test gets, since a style may answer differently
    // for each widget.
    const int margin = vln_getPixelMetric(QStyle::PM_HeaderMargin, w);
    const int icon = vln_getPixelMetric(QStyle::PM_SmallIconSize, w);
    const QString text = QStringLiteral("Quantity");
    const QSize plain = vln_columnHeaderSizeHint(w, nullptr, font, 1.0, text);
    QCOMPARE(plain.width(), fm.size(Qt::TextSingleLine, text).width() + 2 * margin);
    // The taller of icon and text sets the height, with a margin above and below. With margin 4,
    // icon 16 and text 15 that is 16 + 8 = 24, although no icon is drawn.
    QCOMPARE(plain.height(), qMax(icon, fm.size(Qt::TextSingleLine, text).height()) + 2 * margin);
    // A sortable column leaves room for the sort indicator.
    GridColumnBase *column = f.view()->column(0);
    f.view()->options()->setSortEnabled(true);
    // The earlier call passed no column and so had no sorting to make room for. With a column in a
    // view that allows sorting, one icon and one margin are added to the width; the height stays
    // out of this check.
    const QSize sorted = vln_columnHeaderSizeHint(w, column, font, 1.0, text);
    QCOMPARE(sorted.width(), plain.width() + margin + icon);
    // The default row height is the header height of "Ag" in the cell font.
    QCOMPARE(vln_defaultRowHeight(w, f.view()->options(), false),
            vln_columnHeaderSizeHint(w, nullptr, f.view()->options()->cellFont(), 1.0, "Ag").height());
}

void tst_GridLayout::headerHeightFollowsFont()
{
    // Captions measured once are remembered: every font change, including one back to a font
    // used before, must still give the height the font's metrics give.
    TableFixture f(3, 2);
    f.show();
    QWidget *w = &f.grid;
    GridColumnHeaderLayout *l = f.root()->columnHeaderLayout();
    const int margin = vln_getPixelMetric(QStyle::PM_HeaderMargin, w);
    const int icon = vln_getPixelMetric(QStyle::PM_SmallIconSize, w);
    const QString caption = f.view()->column(0)->caption();
    QVERIFY(!caption.isEmpty());
    // Goes up, down and back to sizes already used, so a remembered measurement is right only if
    // it belongs to the font in force. At a small size such as 9 the icon can be the taller part,
    // which is why the expected height takes the larger of the two.
    for (const int pixels : {14, 40, 9, 40, 14}) {
        QFont font = w->font();
        font.setPixelSize(pixels);
        f.view()->options()->setColumnFont(font);
        const int text = QFontMetrics(font).size(Qt::TextSingleLine, caption).height();
        // Read directly after the font is set, without asking for a layout, so the setter itself
        // has to drop the old height.
        QCOMPARE(l->columnHeaderHeight(), qMax(icon, text) + 2 * margin);
        // The area the captions occupy must follow too; otherwise tall captions would be cut off
        // or a gap would remain.
        QCOMPARE(f.root()->columnsItem()->height(), l->columnHeaderHeight());
        // Texts measured without a view's table ("Ag" of the panels and buttons) follow too.
        const int ag = QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("Ag")).height();
        QCOMPARE(vln_columnHeaderSizeHint(w, nullptr, font, 1.0, QStringLiteral("Ag")).height(),
                qMax(icon, ag) + 2 * margin);
    }
}

void tst_GridLayout::headerButtonRoomFollowsStyle()
{
    // The room a header button takes is kept per style; a style that changes its metrics in place
    // and says so must be asked again.
    TableFixture f(3, 2);
    ButtonRoomStyle *style = new ButtonRoomStyle;
    // QWidget::setStyle does not take ownership, so the style gets the grid as parent and is
    // deleted with it.
    style->setParent(&f.grid);
    // Installed before the grid is shown, so the first layout already uses the changed metrics.
    f.grid.setStyle(style);
    f.show();
    f.view()->options()->setFilterEnabled(true);
    auto *column = qobject_cast<GridColumn *>(f.view()->column(0));
    QVERIFY(column);
    // Column 0 gets a second button and column 1 keeps the one that comes with filtering, so the
    // room is checked for two buttons and for one.
    column->setFilterButtonVisible(true);
    column->setMenuButtonVisible(true);
    // Two buttons, each a margin and a button wide.
    QCOMPARE(column->extraWidth(), 2 * (3 + 16));
    QCOMPARE(f.view()->column(1)->extraWidth(), 3 + 16);
    // The style object stays the same, so comparing style pointers would not notice the change;
    // the StyleChange event is the sole sign that the metrics have to be read again.
    style->margin = 7;
    style->button = 30;
    QEvent change(QEvent::StyleChange);
    // sendEvent delivers at once, so the new widths can be checked on the next line: 2 x (7 + 30)
    // = 74, and 37 for the single button.
    QApplication::sendEvent(&f.grid, &change);
    QCOMPARE(column->extraWidth(), 2 * (7 + 30));
    QCOMPARE(f.view()->column(1)->extraWidth(), 7 + 30);
}

// A secondDpi of 0 means the second font is left at the default resolution. Each row after the
// first changes one thing, so a lookup that ignores the font size, the resolution or the text
// fails in a row named after it.
void tst_GridLayout::captionSizesSharedByViews_data()
{
    QTest::addColumn<int>("firstPoints");
    QTest::addColumn<int>("secondPoints");
    QTest::addColumn<int>("secondDpi");
    QTest::addColumn<QString>("secondText");
    // A size one view measured serves another only for the same font, resolution and text.
    QTest::newRow("same") << 10 << 10 << 0 << QStringLiteral("Quarterly revenue");
    QTest::newRow("larger font") << 10 << 30 << 0 << QStringLiteral("Quarterly revenue");
    QTest::newRow("smaller font") << 30 << 7 << 0 << QStringLiteral("Quarterly revenue");
    QTest::newRow("other resolution") << 10 << 10 << 288 << QStringLiteral("Quarterly revenue");
    QTest::newRow("other text") << 10 << 10 << 0 << QStringLiteral("Quarterly revenue by region");
}

void tst_GridLayout::captionSizesSharedByViews()
{
    QFETCH(int, firstPoints);
    QFETCH(int, secondPoints);
    QFETCH(int, secondDpi);
    QFETCH(QString, secondText);
    const QString firstText = QStringLiteral("Quarterly revenue");
    QFont first = QApplication::font();
    first.setPointSize(firstPoints);
    QFont second = QApplication::font();
    second.setPointSize(secondPoints);
    // Nothing is painted on it; it exists to lend its resolution to the second font.
    QImage device(10, 10, QImage::Format_ARGB32);
    if (secondDpi) {
        // Qt takes the resolution in dots per metre and an inch is 0.0254 m, so 288 dots per inch
        // become 288 / 0.0254, rounded 11339.
        device.setDotsPerMeterX(qRound(secondDpi / 0.0254));
        device.setDotsPerMeterY(qRound(secondDpi / 0.0254));
        // Binds the font to the image, so its point size is turned into pixels at the image's
        // resolution and the same 10 points measure larger.
        second = QFont(second, &device);
    }
    // Both expected sizes are measured directly with QFontMetrics, without going through the code
    // under test.
    const QSize expectFirst = QFontMetrics(first).size(Qt::TextSingleLine, firstText);
    const QSize expectSecond = QFontMetrics(second).size(Qt::TextSingleLine, secondText);
    // Every row but the first asks for another size than the one measured before it.
    QCOMPARE(expectFirst == expectSecond, QByteArray(QTest::currentDataTag()) == "same");
    // Each view keeps its own sizes too: two fresh keepers stand for two fresh grids.
    GridHeaderTextSizes one;
    GridHeaderTextSizes other;
    // The first keeper measures before the second is asked, so the second can meet that size in
    // whatever the two share. It must still answer for its own font, resolution and text.
    QCOMPARE(one.size(first, firstText), expectFirst);
    QCOMPARE(other.size(second, secondText), expectSecond);
}

// Checks three results of the cell text drawing: whether the text fitted, how much room an icon
// takes, and whether each occurrence of a searched text is marked.
void tst_GridLayout::cellTextFits()
{
    QImage image(200, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QString text = QStringLiteral("Exactly");
    // The bounding width alone is not enough room: a rectangle exactly this wide is reported as
    // not fitting, one 10 pixels wider as fitting.
    const int exact = painter.fontMetrics().boundingRect(text).width();
    // Starts as true, so the first check proves that the call wrote false.
    bool fits = true;
    vln_drawCellText(&painter, Qt::LeftToRight, QPalette(), QRect(0, 0, exact, 20), QIcon(), QSize(), true,
            Qt::AlignLeft, text, Qt::AlignLeft, Qt::ElideRight, 0, &fits);
    QVERIFY(!fits);
    vln_drawCellText(&painter, Qt::LeftToRight, QPalette(), QRect(0, 0, exact + 10, 20), QIcon(), QSize(), true,
            Qt::AlignLeft, text, Qt::AlignLeft, Qt::ElideRight, 0, &fits);
    QVERIFY(fits);
    // An icon takes its width and the spacing from the text area.
    QPixmap pix(16, 16);
    pix.fill(Qt::red);
    const QRect area = vln_drawCellText(&painter, Qt::LeftToRight, QPalette(), QRect(0, 0, 150, 20), QIcon(pix),
            QSize(16, 16), true, Qt::AlignLeft | Qt::AlignVCenter, text, Qt::AlignLeft, Qt::ElideRight, 5);
    // The area starts behind the icon's 16 pixels and the spacing of 5.
    QCOMPARE(area.left(), 21);
    // Both occurrences of a find text are highlighted.
    QPalette palette;
    palette.setColor(QPalette::Highlight, QColor(0, 0, 255));
    // Wipes the earlier drawings, so the blue pixels counted below can come from the highlight
    // alone.
    image.fill(Qt::white);
    vln_drawCellText(&painter, Qt::LeftToRight, palette, QRect(0, 0, 200, 40), QIcon(), QSize(), true, Qt::AlignLeft,
            "ab ab", Qt::AlignLeft, Qt::ElideRight, 0, nullptr, "ab");
    const QFontMetrics fm = painter.fontMetrics();
    // Drawing has to be finished before the image is read. The font metrics were taken above
    // because the painter has no font to ask after this.
    painter.end();
    // Counts pixels of exactly the highlight colour in the columns from "from" up to but not
    // including "to", over the full height of the image.
    const auto highlighted = [&image](int from, int to) {
        int n = 0;
        for (int x = from; x < to; ++x) {
            for (int y = 0; y < image.height(); ++y)
                n += image.pixelColor(x, y) == QColor(0, 0, 255);
        }
        return n;
    };
    QVERIFY(highlighted(0, fm.horizontalAdvance("ab")) > 0);
    // The second "ab" begins after the width of "ab " with its space. Looking at this stretch by
    // itself catches a search that stops after the first hit.
    QVERIFY(highlighted(fm.horizontalAdvance("ab "), fm.horizontalAdvance("ab ab")) > 0);
}

// ---------------------------------------------------------------------------------------------
// Input

namespace {
// A table view whose editing is a probe: it opens an "editor" primitive that records keys.
class KeyProbe : public GraphicPrimitive
{
public:
    using GraphicPrimitive::GraphicPrimitive;
    // Appends instead of replacing, so a key delivered twice would show as "qq" and fail the
    // comparison. Accepting the event marks it as taken.
    void keyPressEvent(QKeyEvent *event) override
    {
        text += event->text();
        event->accept();
    }
    QString text;
};

// Replaces the view's editing calls with simple ones that keep a record, so the path of a typed
// key can be followed: the policy is asked, the editor opens with a reason, the probe gets the
// focus, and the key then arrives there or does not.
class EditingView : public GridTableView
{
public:
    static EditingView *create(GridBase *grid)
    {
        EditingView *view = new EditingView(grid);
        view->initialize();
        return view;
    }
    // All bits of the reason must be allowed. For reason 1152, which is 128 and 1024 together, a
    // policy of 128 says no, while it says yes to 128 alone.
    bool checkActivationEditorPolicy(int reason) const override { return (policy & reason) == reason; }
    // Notes each call's reason, so an editor opened twice shows up as two entries. The probe is
    // made once and reused, and it takes the focus because that is where a forwarded key goes.
    bool showEditor(int reason) override
    {
        reasons << reason;
        if (!probe)
            probe = new KeyProbe(layout());
        probe->setFocus();
        editing = true;
        return true;
    }
    bool isEditing() const override { return editing; }
    // Reports whether something was open to be closed. The Escape test depends on this: with
    // nothing open the key must stay unhandled.
    bool hideEditor() override
    {
        const bool was = editing;
        editing = false;
        return was;
    }
    // Allows both opening by typing and passing the typed key on; single tests narrow it.
    int policy = 128 | 1024;
    bool editing = false;
    QList<int> reasons;
    // Null until an editor has been opened, so tests look at it only in the rows where opening is
    // expected.
    KeyProbe *probe = nullptr;

protected:
    explicit EditingView(GridBase *grid) : GridTableView(grid) { }
};
} // namespace

// A full wheel notch of 120 changes the factor by 0.25. The axis with the larger movement decides
// the direction: (120, -30) zooms in although its vertical part alone would zoom out.
void tst_GridLayout::ctrlWheelZoom_data()
{
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<double>("expected");
    QTest::newRow("vertical up zooms in") << QPoint(0, 120) << 1.25;
    QTest::newRow("vertical down zooms out") << QPoint(0, -120) << 0.75;
    QTest::newRow("horizontal larger, positive") << QPoint(120, -30) << 1.25;
    QTest::newRow("horizontal larger, negative") << QPoint(-120, 30) << 0.75;
    QTest::newRow("zero does nothing") << QPoint(0, 0) << 1.0;
}

void tst_GridLayout::ctrlWheelZoom()
{
    QFETCH(QPoint, delta);
    QFETCH(double, expected);
    TableFixture f(5, 2);
    f.view()->options()->setZoomEnabled(true);
    // The movement goes in as the angle delta, with an empty pixel delta, and Ctrl is given as the
    // modifier because it is what turns scrolling into zooming.
    QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), delta, Qt::NoButton, Qt::ControlModifier,
            Qt::NoScrollPhase, false);
    // Qt events start out accepted, so this is cleared to let the check below show that the root
    // took the event.
    event.setAccepted(false);
    f.root()->wheelEvent(QPoint(10, 10), &event);
    // Holds for the zero movement too: a Ctrl wheel event is taken even when it changes nothing.
    QVERIFY(event.isAccepted());
    QCOMPARE(f.view()->options()->zoomFactor(), expected);
}

// "closed" and "accepted" differ in one row: with no check on Enter and closing refused, the
// editor stays open and the key still counts as taken.
void tst_GridLayout::returnWhileEditing_data()
{
    QTest::addColumn<bool>("validateOnEnter");
    QTest::addColumn<bool>("valueValid");
    QTest::addColumn<bool>("stopRefused");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("valid value closes") << true << true << false << true << true;
    QTest::newRow("invalid value stays, key goes on") << true << false << false << false << false;
    QTest::newRow("no check on Enter: closing is asked") << false << false << true << false << true;
    QTest::newRow("no check on Enter, closing allowed") << false << true << false << true << true;
}

// Return while an editor is open: a value that fails its check stays in the editor and the key is
// not taken; otherwise the editor is asked to close and the key is taken, refused or not.
void tst_GridLayout::returnWhileEditing()
{
    QFETCH(bool, validateOnEnter);
    QFETCH(bool, valueValid);
    QFETCH(bool, stopRefused);
    QFETCH(bool, closed);
    QFETCH(bool, accepted);
    TableFixture f(4, 2);
    f.show();
    GridTableView *view = f.view();
    auto *column = qobject_cast<GridColumn *>(view->column(1));
    column->editorRepository()->setValidateOnEnter(validateOnEnter);
    // Stands in for the application's own check. Marking the event as handled makes the verdict
    // given here the one that counts.
    QObject::connect(view, &GridViewBase::editorValidating, view, [valueValid](EditorValidationEventArgs *args) {
        args->setValueValid(valueValid);
        args->setHandled(true);
    });
    // Marking this event as handled is how an application refuses to let the editor close; in the
    // other rows the handler leaves the event alone.
    QObject::connect(view, &GridViewBase::editorStoping, view, [stopRefused](EditorEventArgs *args) {
        if (stopRefused)
            args->setHandled(true);
    });
    // The editor opens in the focused cell, so column 1, the one whose settings were changed
    // above, has to be focused first.
    QVERIFY(view->setCellFocus(1, 1, Qt::NoModifier, 0));
    QVERIFY(view->showEditor(GridEditor::EnterKey));
    QVERIFY(view->isEditing());
    // The user types into the editor first, so there is a new value to check.
    QWidget *edit = view->activeEditor() ? view->activeEditor()->getCellWidget() : nullptr;
    QVERIFY(edit);
    QTest::keyClicks(edit, QStringLiteral("x"));
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // Cleared because a new key event counts as accepted, and the test needs to see whether the
    // root takes it.
    event.setAccepted(false);
    // Goes straight to the root and not through the editor widget, so the test covers the root's
    // decision and not the widget's own handling of Return.
    f.root()->keyPressEvent(&event);
    QCOMPARE(!view->isEditing(), closed);
    QCOMPARE(event.isAccepted(), accepted);
    // Some rows leave the editor open, so it is asked to go before the fixture is torn down.
    view->hideEditor();
}

// The policy bits seen here are 128 for opening by typing and 1024 for passing the key on to the
// editor. Both together give the reason 1152. With 128 alone the editor opens but the typed letter
// does not arrive, and with 1024 alone nothing opens.
void tst_GridLayout::typedKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("policy");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("arrives");
    QTest::addColumn<int>("reason");
    QTest::newRow("letter forwarded") << "q" << (128 | 1024) << true << "q" << 1152;
    QTest::newRow("digit forwarded") << "7" << (128 | 1024) << true << "7" << 1152;
    QTest::newRow("letter, no forwarding") << "q" << 128 << true << "" << 128;
    // A letter outside the Latin range, so a test for a to z in the key handling would fail here.
    QTest::newRow("non-latin letter") << QString(QChar(0x0416)) << (128 | 1024) << true << QString(QChar(0x0416))
                                      << 1152;
    // Has a text but not a printable one; opening an editor for it would make Ctrl combinations
    // start an edit.
    QTest::newRow("control character") << QString(QChar(0x0001)) << (128 | 1024) << false << "" << 0;
    QTest::newRow("typing not allowed") << "q" << 1024 << false << "" << 0;
}

void tst_GridLayout::typedKey()
{
    QFETCH(QString, text);
    QFETCH(int, policy);
    QFETCH(bool, opens);
    QFETCH(QString, arrives);
    QFETCH(int, reason);
    Grid grid;
    grid.resize(300, 200);
    EditingView *view = EditingView::create(&grid);
    grid.setRootView(view);
    view->policy = policy;
    // The key code says nothing on purpose, so the decision has to rest on the event's text.
    QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    view->layout()->keyPressEvent(&event);
    // A key that opens no editor must stay unaccepted, so that others can still use it.
    QCOMPARE(event.isAccepted(), opens);
    QCOMPARE(view->editing, opens);
    if (opens) {
        // A list with exactly one entry: the editor was opened once and for the expected reason.
        QCOMPARE(view->reasons, QList<int> {reason});
        QCOMPARE(view->probe->text, arrives);
    }
}

// Escape is taken when it closes an editor and otherwise left alone. Qt passes an ignored key on
// to the parent widget, so a dialog around the grid can still close on Escape.
void tst_GridLayout::escapeUnhandled()
{
    Grid grid;
    EditingView *view = EditingView::create(&grid);
    grid.setRootView(view);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    view->layout()->keyPressEvent(&escape);
    QVERIFY(!escape.isAccepted());
    view->editing = true;
    // A second event object, since the first one has already been through the handler.
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    view->layout()->keyPressEvent(&again);
    QVERIFY(again.isAccepted());
    QVERIFY(!view->editing);
}

// Distances are counted from the nearer edge inwards, so 0 is the edge itself. The strip is 50
// wide: 149 is 49 in and still hits, 150 does not. "backward" is true at the left and top edges.
void tst_GridLayout::autoScrollZones_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("axis");
    QTest::addColumn<bool>("hit");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("step");
    // Rectangle (100, 100) 400 x 300: left strip x 100..149, right strip x 450..499.
    QTest::newRow("left edge") << QPoint(100, 200) << int(Qt::Horizontal) << true << true << 0 << 8;
    QTest::newRow("left, 49 in") << QPoint(149, 200) << int(Qt::Horizontal) << true << true << 49 << 1;
    QTest::newRow("left, 20 in") << QPoint(120, 200) << int(Qt::Horizontal) << true << true << 20 << 5;
    QTest::newRow("just outside the zone") << QPoint(150, 200) << int(Qt::Horizontal) << false << false << 0 << 0;
    QTest::newRow("right edge") << QPoint(499, 200) << int(Qt::Horizontal) << true << false << 0 << 8;
    QTest::newRow("top, 7 in") << QPoint(300, 107) << int(Qt::Vertical) << true << true << 7 << 7;
    // The rectangle ends at y = 399, so 364 is 35 in, and the step is (50 - 35) / 7 + 1 = 2 + 1 =
    // 3 in whole numbers. The edge itself gives 50 / 7 + 1 = 8, the fastest step.
    QTest::newRow("bottom, 35 in") << QPoint(300, 364) << int(Qt::Vertical) << true << false << 35 << 3;
    QTest::newRow("outside the rectangle") << QPoint(90, 200) << int(Qt::Horizontal) << false << false << 0 << 0;
}

void tst_GridLayout::autoScrollZones()
{
    QFETCH(QPoint, point);
    QFETCH(int, axis);
    QFETCH(bool, hit);
    QFETCH(bool, backward);
    QFETCH(int, distance);
    QFETCH(int, step);
    // Set to the opposite of the expected value, and the distance to -1, so outputs left unwritten
    // are noticed.
    bool back = !backward;
    int d = -1;
    QCOMPARE(GridViewPrimitiveBase::autoScrollZone(QRect(100, 100, 400, 300), point, Qt::Orientation(axis), &back, &d),
            hit);
    // Without a hit there is no edge, so direction and distance have no meaning to compare.
    if (!hit)
        return;
    QCOMPARE(back, backward);
    QCOMPARE(d, distance);
    // (50 - d) / 7 + 1 on the columns axis and for rows scrolled by item; 51 - d by pixel.
    QCOMPARE(GridViewPrimitiveBase::autoScrollStep(d, false, false), step);
    // By pixel the step falls evenly from 51 at the edge to 2 at 49 pixels in, in place of the
    // eight coarse steps used for items.
    QCOMPARE(GridViewPrimitiveBase::autoScrollStep(d, true, true), 51 - distance);
}

// While dragging near an edge the root sends the viewport a mouse move of its own. This checks
// that such a move reports the buttons and modifiers really held.
void tst_GridLayout::autoScrollMoveCarriesRealButtons()
{
    TableFixture f(100, 3);
    f.show();
    struct Catcher : QObject
    {
        // Notes the move and returns false, so the event still reaches the viewport and the normal
        // handling runs.
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::MouseMove) {
                const QMouseEvent *m = static_cast<QMouseEvent *>(e);
                seen = true;
                buttons = m->buttons();
                modifiers = m->modifiers();
            }
            return false;
        }
        bool seen = false;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
    } catcher;
    // Qt removes a filter by itself when the filter object is destroyed, and the catcher goes
    // before the fixture.
    f.grid.viewport()->installEventFilter(&catcher);
    // Called directly instead of waiting for the timer, so the move is sent before the next line.
    f.root()->autoScrollToCursorTimeout();
    QVERIFY(catcher.seen);
    // Nothing is held in the test: the move must say so, not claim every button and modifier.
    QCOMPARE(catcher.buttons, QGuiApplication::mouseButtons());
    QCOMPARE(catcher.modifiers, QGuiApplication::keyboardModifiers());
    // With no button held there is nothing being dragged, so the same call must also end the
    // scrolling and stop its timer.
    QVERIFY(!f.root()->isAutoScrolling());
    QVERIFY(!f.root()->autoScrollTimer()->isActive());
}

// The results are 1 before, 2 after, 3 above, 4 below and 0 for no place. Above and below exist
// only with nesting: y under 5 gives 3 and y over 20 gives 4, while 5 and 20 themselves still
// count by halves.
void tst_GridLayout::dropPosition_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("nesting");
    QTest::addColumn<int>("expected");
    // Header 100 x 25: h / 5 = 5, w / 2 = 50.
    QTest::newRow("left half") << QPoint(10, 12) << 1 << false << 1;
    QTest::newRow("middle belongs left") << QPoint(50, 12) << 1 << false << 1;
    QTest::newRow("right half") << QPoint(51, 12) << 1 << false << 2;
    QTest::newRow("right edge") << QPoint(100, 12) << 1 << false << 2;
    QTest::newRow("beyond") << QPoint(101, 12) << 1 << false << 0;
    QTest::newRow("nesting top strip") << QPoint(10, 4) << 1 << true << 3;
    QTest::newRow("nesting, below the strip") << QPoint(10, 5) << 1 << true << 1;
    QTest::newRow("nesting bottom strip") << QPoint(80, 21) << 1 << true << 4;
    QTest::newRow("nesting, bottom boundary") << QPoint(80, 20) << 1 << true << 2;
    // The header is turned here, 25 wide and 100 high, so the halves are counted along y: 60 is
    // past the middle at 50 and gives 2.
    QTest::newRow("orientation 2 along y") << QPoint(12, 60) << 2 << false << 2;
}

void tst_GridLayout::dropPosition()
{
    QFETCH(QPoint, point);
    QFETCH(int, orientation);
    QFETCH(bool, nesting);
    QFETCH(int, expected);
    // The data gives points for a header of this orientation, so width and height are exchanged to
    // match.
    const QSize size = orientation == 2 ? QSize(25, 100) : QSize(100, 25);
    const QPoint p = orientation == 2 ? point : point;
    QCOMPARE(vln_columnDropPosition(p, size, orientation, nesting), expected);
    // Nested: the upper half is above, the lower below, outside none.
    QCOMPARE(vln_nestedDropPosition(QRect(0, 0, 100, 25), QPoint(5, 11), 1, true), 3);
    // Half of 25 is 12 in whole numbers, so y = 11 is still the upper half and y = 12 already the
    // lower one; y = 30 lies outside the rectangle.
    QCOMPARE(vln_nestedDropPosition(QRect(0, 0, 100, 25), QPoint(5, 12), 1, true), 4);
    QCOMPARE(vln_nestedDropPosition(QRect(0, 0, 100, 25), QPoint(5, 30), 1, true), 0);
}

// The arrow picks its colour from the palette's window colour so that it stands out: dark red on
// white, bright red on a dark ground. The green passed to the constructor shows in neither case.
void tst_GridLayout::arrowColour()
{
    Grid grid;
    ColumnArrowWidget arrow(&grid, Qt::green, 1);
    QCOMPARE(arrow.sizeHint(), QSize(11, 11));
    QVERIFY(arrow.windowFlags() & Qt::ToolTip);
    QVERIFY(arrow.testAttribute(Qt::WA_TranslucentBackground));
    QPalette light;
    light.setColor(QPalette::Window, Qt::white);
    arrow.setPalette(light);
    QCOMPARE(arrow.paintColor(), QColor(Qt::darkRed));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    arrow.setPalette(dark);
    QCOMPARE(arrow.paintColor(), QColor(Qt::red));
    // No column is given, so the widget has to cope with null both here and when it is painted at
    // the end.
    DragColumnWidget drag(&grid, nullptr, QSize(80, 24));
    QCOMPARE(drag.size(), QSize(80, 24));
    // Compared with a tolerance because a window's opacity is kept in coarse steps and need not
    // read back as exactly 0.7.
    QVERIFY(qAbs(drag.windowOpacity() - 0.7) < 0.01);
    drag.repaint();
}

// ---------------------------------------------------------------------------------------------
// Rows layout engine

namespace {
// Null when the view has no rows primitive of this kind. The engine is not owned by the caller.
GridRowsLayoutEngine *engineOf(GridViewBase *view)
{
    GridRowsPrimitiveAbstract *rows = GridRowsPrimitiveAbstract::of(view);
    return rows ? rows->layoutEngine() : nullptr;
}

// Scrolls by whole rows and runs the coalesced rows pass at once.
void scrollRows(TableFixture &f, int rows)
{
    // The bar counts 24 units per row, so 20 rows are the value 480.
    f.grid.verticalScrollBar()->setValue(rows * 24);
    // A change of the bar only schedules the rows pass. Running it here means the rows read next
    // belong to the new position without waiting for a timer.
    f.root()->updateRowsScrollTimeout();
}
} // namespace

// Follows the pool of row items through growing and shrinking areas. Items are kept for reuse, so
// a smaller area later on does not give any back.
void tst_GridLayout::poolSizes()
{
    TableFixture f(100, 2);
    // A print engine starts with an empty pool: an area of 0 pixels still reserves 3 rows.
    GridTableRowsLayoutEngine engine(f.view(), nullptr);
    engine.createNewRowItem();
    // The item for the new row is kept outside the pool and so does not count.
    QCOMPARE(engine.itemCount(), 0);
    // Each beginLayout is closed by an endLayout, which ends the pass before the pool is counted.
    engine.beginLayout(300, 0, 0, false);
    engine.endLayout();
    QCOMPARE(engine.itemCount(), 4);
    // The pool only grows, and never beyond 700 whatever the area.
    engine.beginLayout(300, 200, 0, false);
    engine.endLayout();
    const int h = f.root()->layoutMetrics().itemSize.height();
    QVERIFY(h > 0);
    QVERIFY(engine.itemCount() >= 4);
    // Back to an area of 0 after a larger one: the pool must not fall below what the first pass
    // created.
    engine.beginLayout(300, 0, 0, false);
    engine.endLayout();
    const int grown = engine.itemCount();
    QVERIFY(grown >= 4);
    // The largest possible area would ask for millions of items; the fixed limit of 700 keeps the
    // memory bounded.
    engine.beginLayout(300, std::numeric_limits<int>::max(), 0, false);
    engine.endLayout();
    QCOMPARE(engine.itemCount(), 700);
    // A negative area, as a window smaller than its headers could produce, must count as no room
    // and leave the pool alone.
    engine.beginLayout(300, -50, 0, false);
    engine.endLayout();
    QCOMPARE(engine.itemCount(), 700);
}

// A scroll by one row should bind one item anew and no more. If rows 0 to 9 were laid out, rows 1
// to 9 keep their items and row 10 takes over the one row 0 had.
void tst_GridLayout::identityAcrossOneRowScroll()
{
    TableFixture f(200, 3, QSize(400, 300));
    f.show();
    GridRowsLayoutEngine *engine = engineOf(f.view());
    QVERIFY(engine);
    const int visible = f.root()->laidOutRows().size();
    QVERIFY(visible > 3);
    // The focus stays on a row that remains visible, so no item is held back for it.
    QVERIFY(f.view()->setCellFocus(2, 0, Qt::NoModifier, 128));
    // Settles the binding after the focus change, so the items noted next are not shifted by it
    // later.
    f.root()->layoutRows(false);
    QHash<int, GridRowLayoutItem *> before;
    for (int r = 0; r < visible; ++r)
        before.insert(r, engine->findItem(r));
    scrollRows(f, 1);
    // Confirms that the scroll took effect; without this the comparisons below could pass on an
    // unchanged layout.
    QCOMPARE(f.root()->laidOutRows().first().row.rowIndex(), 1);
    // Every row that stays keeps its item; the row that left is free.
    for (int r = 1; r < visible; ++r)
        QCOMPARE(engine->findItem(r), before.value(r));
    QVERIFY(!engine->findItem(0));
    const int entered = f.root()->laidOutRows().last().row.rowIndex();
    GridRowLayoutItem *newcomer = engine->findItem(entered);
    QVERIFY(newcomer);
    // The first pass bound rows in pool order, so the first untaken item is the one row 0 had.
    QCOMPARE(newcomer, before.value(0));
    QCOMPARE(engine->itemAt(0), before.value(0));
}

// The item of the focused row is treated differently from the others: when its row leaves the view
// it is kept aside, so the row gets the very same item when it returns.
void tst_GridLayout::focusedItemRebinding()
{
    TableFixture f(200, 3, QSize(400, 300));
    f.show();
    GridRowsLayoutEngine *engine = engineOf(f.view());
    QVERIFY(f.view()->setCellFocus(5, 0, Qt::NoModifier, 128));
    f.root()->layoutRows(false);
    GridRowLayoutItem *focused = engine->findItem(5);
    QVERIFY(focused);
    // Scrolled out of view: the focused item is freed and held back from the other rows.
    scrollRows(f, 20);
    // Kind 0 marks an item that no row uses.
    QCOMPARE(focused->kind(), 0);
    for (const GridLaidOutRow &laid : f.root()->laidOutRows())
        QVERIFY(engine->findItem(laid.row.rowIndex()) != focused);
    // Back in view the focused row takes that item again, though free items come first.
    scrollRows(f, 0);
    // By this time other items are free and come earlier in the pool, so getting this one again
    // shows that the focused row is looked after first.
    QCOMPARE(engine->findItem(5), focused);
}

// ---------------------------------------------------------------------------------------------
// Table view

void tst_GridLayout::fixedPositionMoves()
{
    // Places over the test, starting from 0 1 2 3 4: fixing column 1 at the end gives 0 2 3 4 1,
    // and fixing column 3 at the start gives 3 0 2 4 1. Unfixing column 1 leaves it at index 4,
    // because it was itself the first column fixed at the end.
    TableFixture f(3, 5);
    GridTableView *view = f.view();
    GridColumnHeaderLayout *l = f.root()->columnHeaderLayout();
    GridColumnBase *c1 = view->column(1);
    GridColumnBase *c3 = view->column(3);
    // Fixing at the end with none fixed there moves it to the last visible column's place.
    view->setColumnFixedPosition(c1, ItemPositionEnd);
    QCOMPARE(l->indexInParent(c1), 4);
    QCOMPARE(c1->fixedPosition(), ItemPositionEnd);
    // Fixing at the start with none fixed there moves it to 0.
    view->setColumnFixedPosition(c3, ItemPositionStart);
    QCOMPARE(l->indexInParent(c3), 0);
    // Unfixing the end column puts it at the first end-fixed column's place.
    view->setColumnFixedPosition(c1, ItemPositionNone);
    QCOMPARE(c1->fixedPosition(), ItemPositionNone);
    QCOMPARE(l->indexInParent(c1), 4);
    // The column's actions check the position.
    GridTableColumn *tc = qobject_cast<GridTableColumn *>(c3);
    // Brings the actions' check marks in line with the column's position before they are read.
    tc->updateActions();
    QVERIFY(tc->fixedLeftAction()->isChecked());
    QVERIFY(!tc->fixedRightAction()->isChecked());
    // Triggers the action as a menu would, which shows that it is connected and changes the
    // position without further help.
    tc->fixedRightAction()->trigger();
    QCOMPARE(c3->fixedPosition(), ItemPositionEnd);
}

void tst_GridLayout::columnResizeRelayout()
{
    // Wide enough to hold four columns of default width plus the added 40 without scrolling, so a
    // change of position comes from the new width alone.
    TableFixture f(30, 4, QSize(600, 300));
    f.show();
    GridColumnHeaderLayout *l = f.root()->columnHeaderLayout();
    GridColumnBase *first = f.view()->column(1);
    GridColumnBase *next = f.view()->column(2);
    const int width = first->width();
    const int nextLeft = l->findItem(next)->geometry().left();
    // No layout is asked for afterwards, so the setter has to bring about the new layout itself.
    first->setWidth(width + 40);
    QCOMPARE(first->width(), width + 40);
    // The relayout has run: the next caption moved by the same amount.
    QCOMPARE(l->findItem(next)->geometry().left(), nextLeft + 40);
    // The rectangle for the cells must move along with the caption, otherwise cells and captions
    // would no longer line up.
    QCOMPARE(l->findItem(next)->cellRect().left(), nextLeft + 40);
}

// Setting the position a column already has must not cost a layout. A real change both fixes and
// moves the column, yet reports once, so listeners do not work through a half-finished state.
void tst_GridLayout::samePositionNoBatch()
{
    TableFixture f(3, 3);
    int relayouts = 0;
    connect(f.view(), &GridViewBase::columnsUpdated, this, [&relayouts] { ++relayouts; });
    f.view()->setColumnFixedPosition(f.view()->column(0), ItemPositionNone);
    QCOMPARE(relayouts, 0);
    f.view()->setColumnFixedPosition(f.view()->column(0), ItemPositionStart);
    QCOMPARE(relayouts, 1);
}

// An invalid QVariant stands for a model without a tip. The column's own tip is set in each row,
// so the rows show the order of preference: the model's tip first, then the column's, and nothing
// when hints are off.
void tst_GridLayout::headerToolTips_data()
{
    QTest::addColumn<bool>("hints");
    QTest::addColumn<QVariant>("modelTip");
    QTest::addColumn<QString>("expected");
    QTest::newRow("from the model") << true << QVariant("Model tip") << "Model tip";
    QTest::newRow("own when the model has none") << true << QVariant() << "Own tip";
    QTest::newRow("none with hints off") << false << QVariant("Model tip") << "";
}

void tst_GridLayout::headerToolTips()
{
    QFETCH(bool, hints);
    QFETCH(QVariant, modelTip);
    QFETCH(QString, expected);
    TableFixture f(2, 2);
    if (modelTip.isValid())
        f.model.setHeaderData(1, Qt::Horizontal, modelTip, Qt::ToolTipRole);
    f.view()->options()->setColumnHeaderHints(hints);
    GridTableColumn *column = qobject_cast<GridTableColumn *>(f.view()->column(1));
    QVERIFY(column);
    column->setToolTip("Own tip");
    // Asks for the text directly, so no tool tip has to pop up and no hovering is needed.
    QCOMPARE(column->getToolTipText(), expected);
}

// Checks which column a drag on a header edge resizes. The right edge belongs to the column itself
// and the left edge to the column before it, with exceptions for auto width, fixed columns and the
// vertical view.
void tst_GridLayout::resizeRules()
{
    TableFixture f(2, 3);
    GridTableView *view = f.view();
    QCOMPARE(view->getNextResizeColumn(nullptr), nullptr);
    QCOMPARE(view->getNextResizeColumn(view->column(1)), view->column(1));
    QVERIFY(!view->isVerticalResizable(view->column(0)));
    QCOMPARE(view->getPreviousResizeColumn(view->column(1)), view->column(0));
    f.root()->columnHeaderLayout()->layoutItems();
    view->tableOptions()->setColumnAutoWidth(true);
    // With auto width the columns fill the view, so the last one has no neighbour on its right to
    // trade width with and cannot be sized; the one before it can.
    QVERIFY(!view->isHorizontalResizable(view->column(2)));
    QVERIFY(view->isHorizontalResizable(view->column(1)));
    // The left edge of the first end-fixed column does not size the scrolling column before it.
    view->setColumnFixedPosition(view->column(2), ItemPositionEnd);
    QCOMPARE(view->getPreviousResizeColumn(view->column(2)), nullptr);

    // The same rules in a vertical view: columns are stacked, so there is no previous column to
    // size from the left edge, and the last column stays resizable with auto width because the
    // whole strip shares one width.
    Grid vertical;
    vertical.setViewType(Grid::TableViewVertical);
    QStandardItemModel model(2, 3);
    vertical.rootView()->setModel(&model);
    GridTableView *v = qobject_cast<GridTableView *>(vertical.rootView());
    QCOMPARE(v->getPreviousResizeColumn(v->column(1)), nullptr);
    v->tableOptions()->setColumnAutoWidth(true);
    QVERIFY(v->isHorizontalResizable(v->column(2)));
}

// In a vertical view the start is the top and the end is the bottom, so the same two actions carry
// other texts.
void tst_GridLayout::verticalActionTexts()
{
    Grid grid;
    grid.setViewType(Grid::TableViewVertical);
    QStandardItemModel model(1, 1);
    grid.rootView()->setModel(&model);
    GridTableColumn *column = qobject_cast<GridTableColumn *>(grid.rootView()->column(0));
    QVERIFY(column);
    QCOMPARE(column->fixedLeftAction()->text(), QStringLiteral("Fixed At Top"));
    QCOMPARE(column->fixedRightAction()->text(), QStringLiteral("Fixed At Bottom"));
    // The application may delete an action; the column keeps working.
    delete column->fixedLeftAction();
    // Updating must notice the deleted action instead of using the old pointer.
    column->updateActions();
    // Of the two actions one has been deleted, so one is left to offer.
    QCOMPARE(column->actionGroup().size(), 1);
}

// The menu remembers which primitive it was opened on, so that its actions can act on it. Opening
// it with null must replace the earlier value, or an action would work on the previous target.
void tst_GridLayout::contextMenuRemembersHit()
{
    TableFixture f(5, 2);
    f.show();
    GridContextMenu menu(&f.grid);
    QVERIFY(!menu.hit());
    menu.addAction(QStringLiteral("Copy"));
    GraphicPrimitive *hit = f.root()->columnsItem();
    menu.show(40, 50, hit);
    QCOMPARE(menu.hit(), hit);
    QVERIFY(menu.isVisible());
    // Hidden between the two calls, so the second show is a real opening and the menu does not
    // stay on screen during later tests.
    menu.hide();
    menu.show(10, 20, nullptr);
    QCOMPARE(menu.hit(), nullptr);
    menu.hide();
}

namespace {
class LineEditor : public GridColumnEditor
{
public:
    // The 2 is the border that columnEditorUnderCaption counts on both sides of the widget.
    LineEditor() : GridColumnEditor(2) { }
    // The fixed height of 24 gives the caption height a known part, independent of style and font.
    QWidget *createWidget(GridColumnBase *) override
    {
        widget = new QWidget;
        widget->setFixedHeight(24);
        return widget;
    }
    // Turns null by itself when the widget is deleted, whichever side deletes it.
    QPointer<QWidget> widget;
};
} // namespace

void tst_GridLayout::columnEditorUnderCaption()
{
    TableFixture f(5, 2);
    f.show();
    GridColumnHeaderLayout *l = f.root()->columnHeaderLayout();
    // Measured before the editor is set; the test returns to this height at the end.
    const int plain = l->columnHeaderHeight();
    QVERIFY(plain > 0);
    LineEditor editor;
    f.view()->column(1)->setColumnEditor(&editor);
    QVERIFY(editor.widget);
    // The class above does not set this attribute, so finding it shows that the grid prepared the
    // widget when embedding it.
    QVERIFY(editor.widget->testAttribute(Qt::WA_NoSystemBackground));
    f.view()->requestUpdateLayout(true);
    // The captions grow by the widget and the editor's border on both sides.
    QCOMPARE(l->columnHeaderHeight(), plain + 24 + 2 * 2);
    // The extra 28 is the widget's 24 plus twice the border of 2.
    QCOMPARE(f.root()->columnsItem()->height(), plain + 28);
    // The application deletes the widget, then the editor object: the header keeps working.
    delete editor.widget.data();
    f.view()->requestUpdateLayout(true);
    f.grid.repaint();
    // Takes the editor off the column while the editor object still exists, and the next layout
    // gives the captions their old height again.
    f.view()->column(1)->setColumnEditor(nullptr);
    f.view()->requestUpdateLayout(true);
    QCOMPARE(l->columnHeaderHeight(), plain);
}

// Bands and fixed columns are each switched on and off, since both change which captions move with
// the scroll bar and which stay.
void tst_GridLayout::headerAlikeAfterScroll_data()
{
    QTest::addColumn<bool>("banded");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("table") << false << false;
    QTest::newRow("table, fixed columns") << false << true;
    QTest::newRow("banded") << true << false;
    QTest::newRow("banded, fixed columns") << true << true;
}

namespace {
// Everything a layout of the header gives its subtree: places, visibility, embedded widgets.
void describeHeader(const GraphicPrimitive *p, QStringList &out, int depth = 0)
{
    // The depth becomes leading spaces, so a primitive that moves to another parent changes the
    // text even when its rectangle stays the same. The type name is compared only within one run,
    // so its form does not matter.
    QString line = QStringLiteral("%1%2 %3,%4 %5x%6 %7")
                           .arg(QString(depth, QLatin1Char(' ')), QString::fromLatin1(typeid(*p).name()))
                           .arg(p->rect().x())
                           .arg(p->rect().y())
                           .arg(p->rect().width())
                           .arg(p->rect().height())
                           .arg(p->visibility());
    // Embedded widgets are placed apart from the primitive that holds them, so their geometry is
    // noted too. The mask width shows how much of a widget is cut off, for instance where a fixed
    // column covers it.
    if (auto *embed = dynamic_cast<const EmbedGraphicPrimitive *>(p)) {
        if (QWidget *w = embed->widget()) {
            const QRect g = w->geometry();
            line += QStringLiteral(" widget %1,%2 %3x%4 %5 mask %6")
                            .arg(g.x())
                            .arg(g.y())
                            .arg(g.width())
                            .arg(g.height())
                            .arg(w->isVisible())
                            .arg(w->mask().boundingRect().width());
        }
    }
    out << line;
    // Children are written in their stored order, so a changed order is noticed as well.
    for (const GraphicPrimitive *child : p->childrenGP())
        describeHeader(child, out, depth + 1);
}
} // namespace

void tst_GridLayout::headerAlikeAfterScroll()
{
    // A scroll does not lay the header out again: it must look and be placed as a fresh layout
    // of the header at that scroll would leave it, with embedded editors and fixed columns too.
    QFETCH(bool, banded);
    QFETCH(bool, fixed);
    QStandardItemModel model(6, 30);
    Grid grid;
    grid.resize(420, 260);
    grid.setViewType(banded ? Grid::BandedTableView : Grid::TableView);
    auto *view = qobject_cast<GridTableView *>(grid.rootView());
    view->setModel(&model);
    if (auto *b = qobject_cast<GridBandedTableView *>(view)) {
        // The view starts with one band, so these two make three. The loop spreads the thirty
        // columns by c % 3: columns 0, 3, 6 and so on go to the first band, ten to each.
        b->addBand(QStringLiteral("Second"));
        b->addBand(QStringLiteral("Third"));
        for (int c = 0; c < 30; ++c)
            qobject_cast<GridBandedTableColumn *>(view->column(c))->setBandIndex(c % 3);
    }
    LineEditor first;
    LineEditor far;
    // One editor sits near the start and one far to the right, so scrolling takes embedded widgets
    // both out of the view and into it.
    view->column(2)->setColumnEditor(&first);
    view->column(21)->setColumnEditor(&far);
    if (fixed) {
        // In the banded view column 0 belongs to the first band and column 29, as 29 % 3 = 2, to
        // the last, so the fixed columns come from the outer bands.
        view->column(banded ? 0 : 1)->setFixedPosition(ItemPositionStart);
        view->column(banded ? 29 : 28)->setFixedPosition(ItemPositionEnd);
    }
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    view->requestUpdateLayout(true);
    QScrollBar *bar = grid.horizontalScrollBar();
    // Guarantees that the positions 37 and 250 are real ones and differ from the maximum.
    QVERIFY(bar->maximum() > 300);
    auto *header = static_cast<GraphicPrimitive *>(view->tableLayout()->headerPanel());
    QVERIFY(header);
    // Pending events are handled first, so both captures are taken from a settled grid. The
    // picture starts out white in both, so that areas left unpainted compare as equal.
    const auto capture = [&](QStringList &described, QImage &picture) {
        QCoreApplication::processEvents();
        picture = QImage(grid.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        grid.render(&picture);
        described.clear();
        describeHeader(header, described);
    };
    // Small steps, long jumps, the far end and the way back, because an error that adds up or
    // depends on the direction would not show in a single scroll.
    for (const int value : {37, 250, bar->maximum(), 5, 0}) {
        bar->setValue(value);
        QStringList scrolled;
        QImage scrolledPicture;
        capture(scrolled, scrolledPicture);
        // Makes the reference. The scrolled state has to be captured before this line, since the
        // fresh layout overwrites it.
        header->updateLayout();
        QStringList laidOut;
        QImage laidOutPicture;
        capture(laidOut, laidOutPicture);
        // Both editors must appear in the description; otherwise two texts that lack them would
        // compare as equal and prove nothing.
        QCOMPARE(scrolled.join(QLatin1Char('\n')).count(QStringLiteral(" widget ")), 2);
        QCOMPARE(scrolled, laidOut);
        // Compares the pictures too, because a wrong clip or a forgotten repaint leaves the
        // rectangles unchanged.
        QVERIFY2(scrolledPicture == laidOutPicture, qPrintable(QStringLiteral("picture at %1").arg(value)));
    }
}

// The second argument chooses what is measured: 1 the header alone, 4 the header and all rows, and
// 0 nothing, which gives width 0.
void tst_GridLayout::bestFitHeaderOnly()
{
    TableFixture f(20, 2);
    GridTableViewPrimitive *root = f.root();
    GridColumnBase *column = f.view()->column(0);
    // The qualified call runs the base version, which serves as the reference for the table's own
    // answer in the same mode.
    const QSize header = root->GridViewPrimitiveBase::bestFitSize(column, 1);
    QCOMPARE(root->bestFitSize(column, 1), header);
    // All rows: the widest cell text plus the padding.
    f.model.setItem(7, 0, new QStandardItem("a much longer cell text than the header"));
    const QFontMetrics fm(f.view()->options()->cellFont());
    // The room of the header's buttons (the filter button) counts too.
    const int pad
            = vln_DPIScaled(4, &f.grid) + vln_getPixelMetric(QStyle::PM_SmallIconSize, &f.grid) + column->extraWidth();
    // The header still counts when rows are measured: a column is not made narrower than its
    // caption, whatever the cells hold.
    const int expected = qMax(header.width(), fm.horizontalAdvance("a much longer cell text than the header") + pad);
    QCOMPARE(root->bestFitSize(column, 4).width(), expected);
    QCOMPARE(root->bestFitSize(column, 0).width(), 0);
}

void tst_GridLayout::bestFitTreeIndentation()
{
    // The same text at depth 1 and at depth 3: the deeper row needs two indentation steps more.
    QStandardItemModel model;
    auto *top = new QStandardItem("abcdef");
    auto *middle = new QStandardItem("x");
    auto *deep = new QStandardItem("abcdef");
    // The items are linked from the inside out, and the model receives the top one with its whole
    // subtree and owns them.
    middle->appendRow(deep);
    top->appendRow(middle);
    model.appendRow(top);
    TreeGrid grid;
    grid.resize(400, 300);
    grid.setViewType(TreeGrid::TreeView);
    GridViewBase *view = grid.rootView();
    QVERIFY(view);
    view->setModel(&model);
    // Measuring covers the rows the view knows of, so the nested rows have to be open; the count
    // of 3 confirms that they are.
    view->modelController()->expandToLevel(5, QModelIndex());
    QCOMPARE(view->getRowCount(), 3);
    GridViewPrimitiveBase *root = view->layout();
    const int step = GridTreeViewOptions::get(view)->indentation();
    QVERIFY(step > 0);
    const QFontMetrics fm(view->options()->cellFont());
    const int pad = vln_DPIScaled(4, &grid) + vln_getPixelMetric(QStyle::PM_SmallIconSize, &grid)
            + view->column(0)->extraWidth();
    // The top row already carries one indentation step and the row at depth 3 carries three. The
    // texts are equal, so the deepest row decides the width.
    QCOMPARE(root->bestFitSize(view->column(0), 4).width(), fm.horizontalAdvance("abcdef") + pad + 3 * step);
    // Without a tree grid nothing is indented: the same rows in a table.
    Grid flat;
    flat.setViewType(Grid::TableView);
    flat.rootView()->setModel(&model);
    QCOMPARE(flat.rootView()->layout()->bestFitSize(flat.rootView()->column(0), 4).width(),
            fm.horizontalAdvance("abcdef") + pad);
}

// An end-to-end check of a plain grid: captions have a height, rows are laid out from row 0, cells
// and header are painted, and scrolling moves the first row.
void tst_GridLayout::firstUsableGrid()
{
    TableFixture f(1000000 / 1000, 4, QSize(500, 300));
    f.show();
    GridTableViewPrimitive *root = f.root();
    QVERIFY(root->columnHeaderLayout()->columnHeaderHeight() > 0);
    QCOMPARE(root->columnsItem()->height(), root->columnHeaderLayout()->columnHeaderHeight());
    QVERIFY(!root->laidOutRows().isEmpty());
    QCOMPARE(root->laidOutRows().first().row.rowIndex(), 0);
    // Rows layout work follows the visible rows: the pass placed only what fits (plus one).
    const int rowHeight = root->rowExtent(f.view()->getRow(0), false);
    // The quotient counts the rows that fit completely; the 2 leaves room for rows cut off at the
    // edges. The bound does not depend on the 1000 rows of the model, and that is the point.
    QVERIFY(root->laidOutRows().size() <= root->scrollableRowsRect().height() / rowHeight + 2);
    QImage image(f.grid.size(), QImage::Format_ARGB32_Premultiplied);
    // A colour no style is expected to use, so pixels that nobody painted can be recognised
    // afterwards.
    image.fill(Qt::magenta);
    f.grid.render(&image);
    // The picture is written to disk only when the environment variable is set; an ordinary run
    // leaves no files.
    if (!qEnvironmentVariableIsEmpty("VORLIN_GALLERY_DIR"))
        image.save(TestSupport::galleryOutputDir() + QStringLiteral("/grid-table-first.png"));
    // The picture covers the grid with its frame, while the layout counts from the viewport, so
    // rectangles are shifted by the viewport's corner before pixels are read.
    const QPoint origin = f.grid.viewport()->geometry().topLeft();
    // The header and the first cell's text are drawn: some pixel in each differs from its fill.
    const QRect headerRect(
            origin, QSize(root->columnHeaderLayout()->columnWidth(f.view()->column(0)), root->columnsItem()->height()));
    const QRect cellRect(origin + QPoint(0, root->columnsItem()->height()),
            QSize(root->columnHeaderLayout()->columnWidth(f.view()->column(0)), rowHeight));
    for (const QRect &r : {headerRect, cellRect}) {
        QSet<QRgb> colours;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x)
                colours.insert(image.pixel(x, y));
        }
        // A plain fill with a border line makes two colours; more than two means that text, with
        // its smoothed edges, was drawn as well.
        QVERIFY2(colours.size() > 2, qPrintable(QStringLiteral("flat area at %1,%2").arg(r.x()).arg(r.y())));
        QVERIFY(!colours.contains(QColor(Qt::magenta).rgba()));
    }
    // Scrolling one page moves the first row by the rows that fit.
    f.grid.verticalScrollBar()->setValue(24 * 10);
    // Here the delayed rows pass runs by itself through the event loop, unlike in scrollRows,
    // which calls it directly. The value 240 is 10 rows of 24 units.
    QTest::qWait(40);
    QCOMPARE(root->laidOutRows().first().row.rowIndex(), 10);
}

void tst_GridLayout::hitTestCells()
{
    TableFixture f(50, 3, QSize(500, 300));
    f.show();
    GridTableViewPrimitive *root = f.root();
    const int rowHeight = root->rowExtent(f.view()->getRow(0), false);
    // The group panel stands above the headers and the quick button before them.
    const int top = root->columnsItem()->top();
    // Positions are read from the layout instead of being written as numbers, so the points hit
    // their targets with any font or style.
    const int header = root->columnsItem()->height();
    const int start = root->rowHeaderExtent();
    const int w0 = root->columnHeaderLayout()->columnWidth(f.view()->column(0));
    // A point 5 pixels into column 1 and halfway down row 2, clear of the grid lines: with rows of
    // 20 it is 50 below the captions.
    const QPoint inCell(start + w0 + 5, top + header + rowHeight * 2 + rowHeight / 2);
    const GridHitInfo info = f.grid.hitInfo(inCell);
    QCOMPARE(int(info.info()), int(GridHitInfo::Cell));
    QCOMPARE(info.rowIndex(), 2);
    QCOMPARE(info.columnIndex(), 1);
    // A point at half the caption height over column 0 must be reported as a header and not as a
    // cell.
    QCOMPARE(int(f.grid.hitInfo(QPoint(start + 5, top + header / 2)).info()), int(GridHitInfo::ColumnHeader));
    // A click focuses that cell.
    QTest::mouseClick(f.grid.viewport(), Qt::LeftButton, Qt::NoModifier, inCell);
    // The click uses the same point as the hit test, so both ways of finding the cell have to
    // agree.
    QCOMPARE(f.view()->modelController()->focusedRowIndex(), 2);
    QCOMPARE(f.view()->modelController()->focusedColumnIndex(), 1);
    // Arrow keys move the focus.
    QTest::keyClick(f.grid.viewport(), Qt::Key_Down);
    QCOMPARE(f.view()->modelController()->focusedRowIndex(), 3);
    QTest::keyClick(f.grid.viewport(), Qt::Key_Right);
    QCOMPARE(f.view()->modelController()->focusedColumnIndex(), 2);
}

// ---------------------------------------------------------------------------------------------
// Drawing

void tst_GridLayout::millionGroupedRendered_data()
{
    // Picks at most two styles, the first shipped one and the first with "Office" in its name,
    // because building the big grid for each shipped style would take long.
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<double>("ratio");
    QStringList names;
    for (const TestSupport::ShippedStyle &style : TestSupport::shippedStyles())
        names << style.name();
    // An empty string when there are no styles; the loop below skips empty names, so no row is
    // made for them.
    const QString common = names.value(0);
    QString office;
    for (const QString &n : names) {
        if (n.contains(QLatin1String("Office"), Qt::CaseInsensitive)) {
            office = n;
            break;
        }
    }
    // Rows of one style follow each other, which lets the test build the grid at 1x and use it
    // again at 2x.
    for (const QString &n : {common, office}) {
        if (n.isEmpty())
            continue;
        QTest::newRow(qPrintable(n + QStringLiteral(" 1x"))) << n << 1.0;
        QTest::newRow(qPrintable(n + QStringLiteral(" 2x"))) << n << 2.0;
    }
}

namespace {
// A model that answers from arithmetic: a million rows cost no memory of their own.
class MillionModel : public QAbstractTableModel
{
    // Formatted once: grouping reads every row's region several times.
    QString regions[7];

public:
    // Prepares the seven region texts once. Returning a QString copies a shared pointer and not
    // the characters, which counts when a million rows are read several times.
    MillionModel()
    {
        for (int i = 0; i < 7; ++i)
            regions[i] = QStringLiteral("Region %1").arg(i);
    }
    // In a table model cells have no children, so a valid parent must give 0; otherwise a
    // tree-aware reader would find rows below each cell.
    int rowCount(const QModelIndex &p) const override { return p.isValid() ? 0 : 1000000; }
    int columnCount(const QModelIndex &p) const override { return p.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Other roles get an empty answer before any work is done, so fonts, colours and icons
        // fall back to the view's defaults.
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        switch (index.column()) {
        case 0:
            // Seven groups of nearly equal size: a million rows divided by 7 leave a remainder of
            // 1, so "Region 0" has 142858 rows and the others 142857.
            return regions[index.row() % 7];
        case 1:
            return index.row();
        default:
            // Varied but repeatable numbers below 1000: row 33 in column 2 gives (1023 + 2) % 1000
            // = 25. The largest product is about 31 million and stays inside int.
            return (index.row() * 31 + index.column()) % 1000;
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole)
            return QStringList({"Region", "Order", "Quantity", "Price"}).value(section);
        return QAbstractTableModel::headerData(section, o, role);
    }
};

} // namespace

// A grouped grid over a million rows: built once for a style and drawn at each ratio.
struct MillionGrouped
{
    // Stands before the grid so that it is destroyed after it; the grid refers to the model until
    // its end.
    MillionModel model;
    Grid grid;
    // Written last when a grid is built, so an empty or different name means that no finished grid
    // for the style is at hand.
    QString styleName;
};

// Frees the big grid as soon as another test starts, so its memory and its window do not weigh on
// the rest. Between the rows of its own test it is kept.
void tst_GridLayout::init()
{
    if (QLatin1String(QTest::currentTestFunction()) != QLatin1String("millionGroupedRendered"))
        m_million.reset();
}

void tst_GridLayout::millionGroupedRendered()
{
    QFETCH(QString, styleName);
    QFETCH(double, ratio);
    // Installed for each row, also when the grid is reused, because the end of this test sets
    // another style.
    for (const TestSupport::ShippedStyle &style : TestSupport::shippedStyles()) {
        if (style.name() == styleName)
            TestSupport::installStyle(style);
    }
    // Building and grouping a million rows is the slow part, so it is done again only when the
    // style differs from that of the kept grid.
    if (!m_million || m_million->styleName != styleName) {
        // Frees the old grid first. The assignment alone would build the new one while the old one
        // still exists.
        m_million.reset();
        m_million = std::make_unique<MillionGrouped>();
        Grid &grid = m_million->grid;
        grid.resize(640, 400);
        grid.setViewType(Grid::TableView);
        GridViewBase *view = grid.rootView();
        view->setModel(&m_million->model);
        GridModelController *c = view->modelController();
        QCOMPARE(c->getRecordCount(), 1000000);
        // Groups by the region column, which yields the seven groups whose header rows the checks
        // below look for.
        c->setGroupOrder(c->getDataBinding(0), 0, SortAscending);
        c->summary()->setFooterSetting(c->getDataBinding(2), Qt::DisplayRole, GridSummary::SummaryType(1));
        // The footer sum runs over all rows. The quantities (row x 31 + 2) % 1000 go through each
        // value from 0 to 999 once per thousand rows, so the sum is 1000 x 499500 = 499500000,
        // nine digits to fit into the column.
        view->options()->setFooterSummaryVisible(true);
        // Room for the whole sum of a million quantities.
        view->column(2)->setWidth(160);
        view->expandAll();
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Set after the checks above, each of which leaves the function when it fails, so a
        // half-built grid is not taken for a finished one by the next row.
        m_million->styleName = styleName;
    }
    Grid &grid = m_million->grid;
    GridViewBase *view = grid.rootView();
    QCOMPARE(view->modelController()->getRecordCount(), 1000000);
    QVERIFY(view->modelController()->hasGrouping());
    // A kept grid was laid out under the style of the previous end of test, so it is laid out
    // again before anything is read.
    view->requestUpdateLayout(true);
    GridViewPrimitiveBase *root = view->layout();
    QVERIFY(!root->laidOutRows().isEmpty());
    QCOMPARE(root->laidOutRows().first().kind, 4); // a group row leads
    // At ratio 2 the image has 1280 x 800 pixels for a grid of 640 x 400. Setting the ratio on the
    // image lets the painting go on in the grid's own coordinates.
    QImage image(grid.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    grid.render(&image);
    // Nothing left unpainted inside the frame.
    const QPoint inside = grid.viewport()->geometry().center() * ratio;
    // Pixels are addressed in the image's real size, which is why the centre was multiplied by the
    // ratio.
    QVERIFY(image.pixelColor(inside) != QColor(Qt::magenta));
    const QString out = TestSupport::galleryOutputDir();
    if (!out.isEmpty()) {
        QString name = styleName;
        // Style names may contain spaces, which are replaced to keep the file name simple.
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        image.save(QStringLiteral("%1/grid-million-grouped-%2-%3x.png").arg(out, name).arg(ratio));
    }
    // The application style is global, so it is put back for the tests that follow.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void tst_GridLayout::shippedStylesGallery_data()
{
    // The rows come from the shared test support, which supplies the "index" that the test
    // fetches.
    TestSupport::addShippedStyleRows();
}

void tst_GridLayout::shippedStylesGallery()
{
    QFETCH(int, index);
    QList<TestSupport::GalleryCase> cases;
    // The shared list covers several widgets; this test takes the entries for the plain grid.
    for (const TestSupport::GalleryCase &c : TestSupport::gridGalleryCases()) {
        if (c.widget == QLatin1String("Grid"))
            cases << c;
    }
    // With an empty list nothing would be drawn and the test would pass without having checked
    // anything.
    QVERIFY(!cases.isEmpty());
    static const QList<TestSupport::GalleryException> openFaults = {
    };
    TestSupport::verifyShippedStyleGallery(index, QStringLiteral("GridTable"), cases, {}, openFaults);
}

namespace {
// Describes grids and the setters to be fed with extreme numbers. The list is built anew on each
// call, and the tests address it by index, so it must come out with the same content in the same
// order each time.
QList<TestSupport::HostileTable> hostileTables()
{
    using namespace TestSupport;
    HostileTable table;
    table.name = QStringLiteral("table view");
    // Makes a fresh grid for each use. The model is a child of the grid, so whoever deletes the
    // widget deletes the model with it.
    const auto gridOf = [](Grid::GridViewType type) {
        auto *grid = new Grid;
        grid->setViewType(type);
        auto *model = new QStandardItemModel(40, 3, grid);
        for (int r = 0; r < 40; ++r)
            for (int c = 0; c < 3; ++c)
                model->setData(model->index(r, c), r * 3 + c);
        grid->rootView()->setModel(model);
        return static_cast<QWidget *>(grid);
    };
    table.target.create = [gridOf] { return gridOf(Grid::TableView); };
    // Looks the view up from the widget at each call, since the setters are written once and run
    // on grids created later.
    const auto view = [](QWidget *w) { return qobject_cast<GridTableView *>(static_cast<Grid *>(w)->rootView()); };
    const auto column = [view](QWidget *w) { return view(w)->column(1); };
    const auto asInt = [](double v) { return int(v); };
    // The closing true stands on exactly those setters that turn the number into an int; setters
    // that hand the double on leave it out. Keep to this when adding one.
    table.setters = {
            {QStringLiteral("column width"), [=](QWidget *w, double v) { column(w)->setWidth(asInt(v)); }, true},
            {QStringLiteral("column minimum"), [=](QWidget *w, double v) { column(w)->setMinWidth(asInt(v)); }, true},
            {QStringLiteral("column maximum"), [=](QWidget *w, double v) { column(w)->setMaxWidth(asInt(v)); }, true},
            {QStringLiteral("column extra width"), [=](QWidget *w, double v) { column(w)->setExtraWidth(asInt(v)); },
                    true},
            {QStringLiteral("visual index"), [=](QWidget *w, double v) { column(w)->setVisualIndex(asInt(v)); }, true},
            {QStringLiteral("rows scroll"),
                    [](QWidget *w, double v) { static_cast<Grid *>(w)->verticalScrollBar()->setValue(int(v)); }, true},
            {QStringLiteral("user row height"),
                    [=](QWidget *w, double v) {
                        // Row sizing comes first, because heights given to single rows belong to
                        // that option.
                        view(w)->tableOptions()->setRowSizingEnabled(true);
                        view(w)->layout()->setUserRowHeight(view(w)->getRow(2), asInt(v));
                    },
                    true},
            {QStringLiteral("saved row height"),
                    [=](QWidget *w, double v) {
                        view(w)->tableOptions()->setRowSizingEnabled(true);
                        view(w)->layout()->setSavedRowValue(
                                view(w)->getRow(3), GridViewPrimitiveBase::UserRowHeightKey, v);
                        // Writing the saved value does not by itself bring a layout, so one is
                        // asked for to have the value read.
                        view(w)->requestUpdateLayout(false);
                    }},
            {QStringLiteral("grid line width"),
                    [=](QWidget *w, double v) { view(w)->options()->setGridLineWidth(asInt(v)); }, true},
            {QStringLiteral("cell height"), [=](QWidget *w, double v) { view(w)->options()->setCellHeight(asInt(v)); },
                    true},
            {QStringLiteral("preview row height"),
                    [=](QWidget *w, double v) {
                        // The preview row is switched on first; its height would otherwise have
                        // nothing to act on.
                        view(w)->options()->setPreviewRowEnabled(true);
                        view(w)->options()->setPreviewRowHeight(asInt(v));
                    },
                    true},
            {QStringLiteral("group row height"),
                    [=](QWidget *w, double v) {
                        // Grouping by the first column creates the group rows that the height is
                        // meant for.
                        if (auto *c = qobject_cast<GridColumn *>(view(w)->column(0)))
                            c->setGroupIndex(0);
                        view(w)->options()->setGroupRowHeight(asInt(v));
                    },
                    true},
            {QStringLiteral("zoom factor"), [=](QWidget *w, double v) { static_cast<Grid *>(w)->setScaleFactor(v); }},
            // A zoomed header fills the view; without it the zoomed rows are drawn.
            {QStringLiteral("zoom factor, rows without header"),
                    [=](QWidget *w, double v) {
                        view(w)->tableOptions()->setColumnsHeader(false);
                        static_cast<Grid *>(w)->setScaleFactor(v);
                    }},
            // The parts of zoomed rows: new row, focused row indicator, cell and filter buttons,
            // preview, footer.
            {QStringLiteral("zoom factor, row parts without header"),
                    [=](QWidget *w, double v) {
                        // All the parts are switched on before the zoom is set, so the factor
                        // meets each of them in one layout and one drawing.
                        GridTableView *t = view(w);
                        t->options()->setSelectionPolicy(GridViewOptions::MultiRowSelection);
                        t->options()->setNewRowPlace(ItemPositionStart);
                        t->options()->setPreviewRowEnabled(true);
                        t->options()->setFooterSummaryVisible(true);
                        t->tableOptions()->setRowFrozenButtonVisible(true);
                        t->tableOptions()->setColumnsHeader(false);
                        if (auto *c = qobject_cast<GridColumn *>(column(w))) {
                            c->addButton(GridColumn::EllipsisButtonIcon);
                            c->setFilterButtonVisible(true);
                        }
                        t->setFocusedRowIndex(1, Qt::NoModifier, 0);
                        static_cast<Grid *>(w)->setScaleFactor(v);
                    }},
            {QStringLiteral("selected decoration opacity"),
                    [=](QWidget *w, double v) {
                        // The opacity applies to selected cells, so everything is selected to make
                        // it show.
                        view(w)->options()->setSelectedDecorationOpacity(v);
                        view(w)->selectAll();
                    }},
    };
    // Cells sit in the rows; the rows area is where they must still be drawn.
    table.target.dataArea = [](QWidget *w) {
        auto *g = static_cast<Grid *>(w);
        GridViewPrimitiveBase *root = g->rootView()->layout();
        const QRect r = root->centralRowsItem()->rect();
        // The rectangle is in viewport coordinates, while the picture is taken of the whole
        // widget, hence the shift by the viewport's corner.
        return r.translated(g->viewport()->geometry().topLeft());
    };
    QList<HostileTable> tables {table};
    // The other views draw their zoomed headers through other paths (bands, sections standing upright).
    const QList<QPair<QString, Grid::GridViewType>> others {
            {QStringLiteral("vertical table view"), Grid::TableViewVertical},
            {QStringLiteral("banded table view"), Grid::BandedTableView},
            {QStringLiteral("vertical banded table view"), Grid::BandedTableViewVertical}};
    // The other views are run with the zoom alone; the number setters are covered by the plain
    // table above.
    for (const auto &other : others) {
        HostileTable zoomed;
        zoomed.name = other.first;
        // Copies the target for its data area and then replaces just the function that creates the
        // grid.
        zoomed.target = table.target;
        // The type is captured by value because the function runs long after the loop variable is
        // gone.
        zoomed.target.create = [gridOf, type = other.second] { return gridOf(type); };
        zoomed.setters = {{QStringLiteral("zoom factor"),
                [](QWidget *w, double v) { static_cast<Grid *>(w)->setScaleFactor(v); }}};
        tables.append(zoomed);
    }
    return tables;
}
} // namespace

void tst_GridLayout::hostileNumbers_data()
{
    // Makes the rows from the same list the test uses, so the table and setter numbers in a row
    // fit the list built there.
    TestSupport::addHostileRows(hostileTables());
}

void tst_GridLayout::hostileNumbers()
{
    QFETCH(int, table);
    QFETCH(int, setter);
    QFETCH(double, value);
    // Builds the list once more and picks the entry by the row's index, since functions cannot
    // conveniently travel through the data table.
    TestSupport::runHostile(hostileTables().at(table), setter, value);
}

// Creates the application object that widgets need and runs the slots. The moc file is included
// after it because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_GridLayout)
#include "tst_gridlayout.moc"
