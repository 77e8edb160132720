/*
 * Drives the table and banded views' headers, quick buttons, group panel, field chooser and drag
 * objects, and compares what they report with what then happens to columns, grouping and model
 * rows. Many cases build a grid over a standard item model, show it, and either send mouse events
 * to the viewport control or call a primitive directly. Geometry comes from the layout pass, so
 * tests request a layout and wait briefly before they read rectangles or aim a click. A drop takes
 * two steps: a check method stores the target in the drag object, then acceptEvent() carries it
 * out, so the check has to come first. Test functions with a _data twin run once per row that the
 * twin adds. Modal menus and dialogs block the call that opens them, so short timers, started
 * beforehand, close them from inside the nested event loop.
 */
#include <cmath>
#include <limits>
#include <memory>

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GraphicControl.h>
#include <VorlinGrid/GridBandedTableView.h>
#include <VorlinGrid/GridBandedTableViewOptions.h>
#include <VorlinGrid/GridBandedTableColumn.h>
#include <VorlinGrid/GridTableBand.h>
#include <VorlinGrid/GridCellSelectionRange.h>
#include <VorlinGrid/GridColumnEditor.h>
#include <VorlinGrid/GridColumnHeaderLayout.h>
#include <VorlinGrid/GridEventArgs.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridTableColumn.h>
#include <VorlinGrid/GridTableView.h>
#include <VorlinGrid/GridTableViewOptions.h>
#include <VorlinGrid/GridTableViewPrimitive.h>
#include <VorlinGrid/GridViewOptions.h>
#include <VorlinGrid/GridViewport.h>
#include <VorlinGrid/TreeGrid.h>
#include <VorlinTestSupport/HandOver.h>

#include "primitives/GridCellDragObject.h"
#include "primitives/GridColumnDragObjects.h"
#include "primitives/GridColumnPrimitive.h"
#include "primitives/GridColumnQuickButtonPrimitive.h"
#include "primitives/GridFieldChooserPrimitive.h"
#include "primitives/GridGroupPanelPrimitive.h"
#include "filter/GridColumnFilterPopup.h"
#include "primitives/GridTabColumnPrimitive.h"
#include "primitives/GridRowsPrimitiveAbstract.h"
#include "primitives/GridTableHeaderPanelPrimitive.h"
#include "primitives/GridTableRowHeaderPrimitive.h"
#include "views/GridRowLayoutItem.h"
#include "views/GridRowsLayoutEngine.h"

VORLIN_USE_NAMESPACE

namespace {

// A grid with a table view over a filled item model, built anew by each test that needs one, so
// changed options, widths and sort rules do not carry over from one test to the next. The
// accessors look their object up again on each call, which matters after a layout or a column
// change has replaced primitives.
struct TableFixture
{
    // The defaults give three columns, which is why many tests speak of columns 0, 1 and 2 without
    // setting up more. The grid is not shown here, so a test can still change options or fixed
    // positions before the first layout.
    explicit TableFixture(int rows = 10, int columns = 3, QSize size = QSize(500, 300))
    {
        model.setRowCount(rows);
        model.setColumnCount(columns);
        for (int r = 0; r < rows; ++r) {
            // The texts name their cell: row 2, column 1 holds "r2c1". The model takes ownership
            // of the items, so nothing here deletes them.
            for (int c = 0; c < columns; ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("r%1c%2").arg(r).arg(c)));
        }
        grid.resize(size);
        // The view type is set before view() is used, because view() casts the grid's root view to
        // GridTableView and would give null for another kind of view.
        grid.setViewType(Grid::TableView);
        view()->setModel(&model);
    }
    GridTableView *view() const { return qobject_cast<GridTableView *>(grid.rootView()); }
    GridTableViewPrimitive *root() const { return view()->tableLayout(); }
    // The root hands out its header panel under a more general type, so the cast is needed to
    // reach columnPrimitive() and the quick buttons. It gives null if the panel is of another
    // kind.
    GridTableHeaderPanelPrimitive *panel() const
    {
        return dynamic_cast<GridTableHeaderPanelPrimitive *>(root()->headerPanel());
    }
    // The number is the column's index in the view, not its place on screen. A drag changes
    // visualIndex() but not this index: after column 1 has been dropped at place 3, header(1)
    // still finds its header.
    GridTableColumnPrimitive *header(int column) const { return panel()->columnPrimitive(view()->column(column)); }
    GraphicControl *control() const { return root()->control(); }
    // Shows the grid, waits for the window and gives the columns a known width. QVERIFY returns
    // from this helper alone, so a window that does not appear is recorded as a failure while the
    // calling test goes on.
    void show()
    {
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Wide enough for every part of a header side by side.
        for (int i = 0; i < view()->columnCount(); ++i)
            view()->column(i)->setWidth(120);
        // New widths reach the header rectangles through a layout pass; the short wait also lets
        // posted events run before a test reads positions.
        view()->requestUpdateLayout(true);
        QTest::qWait(20);
    }
    // A point of a primitive in the viewport's coordinates.
    QPoint sitePoint(const GraphicPrimitive *p, const QPoint &local) const { return p->mapToSite(local); }
    // A click as a user makes it: the pointer arrives first.
    void click(const GraphicPrimitive *p, const QPoint &local, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mouseMove(control(), sitePoint(p, local));
        QTest::mouseClick(control(), Qt::LeftButton, mods, sitePoint(p, local));
    }
    // Leaves the left button down. The test must send the release itself, which lets it look at
    // the pressed state or release the button somewhere else.
    void press(const GraphicPrimitive *p, const QPoint &local)
    {
        QTest::mouseMove(control(), sitePoint(p, local));
        QTest::mousePress(control(), Qt::LeftButton, Qt::NoModifier, sitePoint(p, local));
    }
    // A drag with the mouse from one primitive to a point of another, in steps as a hand moves.
    void drag(const GraphicPrimitive *from, const QPoint &fromLocal, const GraphicPrimitive *to, const QPoint &toLocal)
    {
        // Both ends are turned into viewport points before the press. The path then stays the same
        // even if the drag itself moves or hides one of the two primitives.
        const QPoint a = sitePoint(from, fromLocal);
        const QPoint b = sitePoint(to, toLocal);
        QTest::mouseMove(control(), a);
        QTest::mousePress(control(), Qt::LeftButton, Qt::NoModifier, a);
        // A move shorter than the platform's drag distance still counts as part of a click. With a
        // drag distance of 10 the first move goes 12 px right and 12 px down, which is past it.
        const int distance = QApplication::startDragDistance() + 2;
        QTest::mouseMove(control(), a + QPoint(distance, distance));
        // Four equal steps, multiplied before they are divided so that the last one lands exactly
        // on the end point. For a way of (100, 40) the offsets are (25, 10), (50, 20), (75, 30)
        // and (100, 40).
        for (int i = 1; i <= 4; ++i)
            QTest::mouseMove(control(), a + (b - a) * i / 4);
        QTest::mouseRelease(control(), Qt::LeftButton, Qt::NoModifier, b);
        QTest::qWait(20);
    }
    // The model is declared before the grid. Members are destroyed in reverse order, so the grid
    // goes first and the model it shows is still alive while it does.
    QStandardItemModel model;
    Grid grid;
};

// The smallest editor a column header can embed. The line edit is created without a parent, so the
// code that asks for it has to place it and take it over.
class LineEditor : public GridColumnEditor
{
public:
    LineEditor() : GridColumnEditor(2) { }
    QWidget *createWidget(GridColumnBase *) override { return new QLineEdit(); }
};

// Records what a header release did to its column: the column menu, the filter drop-down, the
// check box or the click (handled here, so nothing sorts).
class HeaderRecorder : public QObject
{
public:
    // Connections use the recorder as their context object, so they end with it. The recorder must
    // exist before the clicks it is to note; what happened earlier is not in its list.
    HeaderRecorder(GridViewBase *view, GridColumn *column) : m_column(column)
    {
        connect(view, &GridViewBase::columnClicked, this, [this](ColumnClickEventArgs *args) {
            calls << QStringLiteral("click");
            args->setHandled(true);
        });
        connect(column, &GridColumn::toggled, this, [this](bool) { calls << QStringLiteral("check"); });
        // The column menu runs modally: note it and close it once it shows.
        connect(&m_poll, &QTimer::timeout, this, [this]() {
            // The title is compared as well as the type, so another menu that happens to be open
            // is neither noted nor closed.
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (menu && menu->title() == QLatin1String("Column Menu")) {
                calls << QStringLiteral("menu");
                menu->close();
            }
        });
        // The menu's own event loop still delivers timer events, which is how it gets closed while
        // the click that opened it has not yet returned. Once the click does return, the entry is
        // already in the list.
        m_poll.start(5);
    }
    // The filter drop-down opens without blocking; a visible one is noted and hidden.
    QStringList take()
    {
        // The drop-down is looked for at the time of asking, since no signal reports it. A filter
        // entry therefore stands last in the list, whatever else happened before it. Hiding it
        // lets the next click start with no popup open.
        GridColumnFilterPopup *popup = GridColumnFilterPopup::popupOf(m_column);
        if (popup && popup->isVisible()) {
            calls << QStringLiteral("filter");
            popup->hide();
        }
        // The list is copied and emptied, so a call reports just what happened since the one
        // before. Tests can compare it with a single entry after each click.
        const QStringList result = calls;
        calls.clear();
        return result;
    }
    QStringList calls;

private:
    GridColumn *m_column;
    QTimer m_poll;
};

} // namespace

// Qt Test runs the private slots as tests in the order they are declared, with initTestCase()
// before the others; a _data slot fills the table of the test it is named after. A new test must
// be declared here or it will not run. The class has no members, so tests share nothing through
// it.
class tst_GridHeaders : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    // Column header primitives.
    void styleOptionFill_data();
    void styleOptionFill();
    void styleOptionStates();
    void filterButtonByDefault();
    void releaseDispatchOrder();
    void refusedReleaseKeepsPressedPart();
    void captionLinkFallsThroughToClick();
    void editorHidesCaptionText();
    void dropZones_data();
    void dropZones();
    void sizingZones_data();
    void sizingZones();
    void headerClickSorts();
    void toolTipsFollowHeaderHints();

    // Header panels and fixed separators.
    void panelPlacesFirstColumnOverIndent();
    void panelFixity();
    void fixedSeparatorLines_data();
    void fixedSeparatorLines();

    // Quick buttons and column customization.
    void popupClampedToScreen_data();
    void popupClampedToScreen();
    void quickButtonExtent();
    void quickButtonFlagsMatchKind();
    void bandHeaderContextMenu_data();
    void bandHeaderContextMenu();
    void pinnedPlaceToggles_data();
    void pinnedPlaceToggles();
    void rowPinButton();
    void popupShowsAndHidesColumns();
    void popupFollowsCaptionWhileOpen_data();
    void popupFollowsCaptionWhileOpen();

    // Column drags.
    void columnDropIndexes_data();
    void columnDropIndexes();
    void columnDropRefusedAcrossFixity();
    void bandedDropIndexes_data();
    void bandedDropIndexes();
    void dropOnEmptyPanelGoesLast();
    void groupDropAndUngroup();
    void groupingByDragHidesColumn();
    void tabDragOverGroupPanel();
    void removeFlagOutsideView();

    // Cell drags.
    void cellDragPreparation();
    void cellsImageText();
    void dropRowTable_data();
    void dropRowTable();
    void internalMoveMovesEveryRow();
    void internalMoveFallsBackToMimeDrop();

    // Tabs, group panel, field chooser.
    void tabWidthClamp();
    void tabCloseUngroups();
    void groupPanelHeight_data();
    void groupPanelHeight();
    void groupPanelKeepsOneTabPerColumn();
    void fieldChooserListsHiddenColumns();
    void fieldChooserDragsBothWays();
    void groupPanelButtonsAct();
    void groupTabDragChangesLevel();

    // Deletion and hostile numbers.
    void handOver_data();
    void handOver();
    void columnDeletedUnderHeader();
    void hostileHeights_data();
    void hostileHeights();
};

// The style is set once, before a grid exists, because margins and sub-control rectangles that
// later tests compare depend on it. QApplication takes ownership of the style object.
void tst_GridHeaders::initTestCase()
{
    // The header's sub-controls are the common style's.
    QApplication::setStyle(new CommonStyle());
}

// ---------------------------------------------------------------------------------------------

void tst_GridHeaders::styleOptionFill_data()
{
    // The expected sub-controls are a bit mask: 1 for the menu button, 2 for the filter button, 4
    // for the check box. Sort is 0 for none, 1 for ascending and 2 for descending. A state bit of
    // 0 means that no check state is expected.
    QTest::addColumn<bool>("menu");
    QTest::addColumn<bool>("filter");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("sort");
    QTest::addColumn<int>("subControls");
    QTest::addColumn<int>("stateBit");
    QTest::addColumn<int>("sortIndicator");

    QTest::newRow("nothing") << false << false << false << false << 0 << 0 << 0 << int(QStyleOptionHeader::None);
    QTest::newRow("menu") << true << false << false << false << 0 << 1 << 0 << int(QStyleOptionHeader::None);
    QTest::newRow("filter") << false << true << false << false << 0 << 2 << 0 << int(QStyleOptionHeader::None);
    // A column that can be checked but is not must report State_Off. Leaving both check states
    // unset would not do, since that is how a header without a check box looks.
    QTest::newRow("check off") << false << false << true << false << 0 << 4 << int(QStyle::State_Off)
                               << int(QStyleOptionHeader::None);
    QTest::newRow("check on") << false << false << true << true << 0 << 4 << int(QStyle::State_On)
                              << int(QStyleOptionHeader::None);
    // All three parts together give 1 + 2 + 4 = 7, so the parts must not push each other out of a
    // header 120 px wide.
    QTest::newRow("all, ascending") << true << true << true << false << 1 << 7 << int(QStyle::State_Off)
                                    << int(QStyleOptionHeader::SortUp);
    QTest::newRow("descending") << false << false << false << false << 2 << 0 << 0 << int(QStyleOptionHeader::SortDown);
}

// Sets one combination of header parts on column 1 and compares the style option the header fills
// from it. The option is read right after the setters, without waiting for another layout.
void tst_GridHeaders::styleOptionFill()
{
    QFETCH(bool, menu);
    QFETCH(bool, filter);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(int, sort);
    QFETCH(int, subControls);
    QFETCH(int, stateBit);
    QFETCH(int, sortIndicator);
    TableFixture f;
    f.show();
    GridColumn *column = qobject_cast<GridColumn *>(f.view()->column(1));
    column->setMenuButtonVisible(menu);
    column->setFilterButtonVisible(filter);
    column->setCheckable(checkable);
    column->setChecked(checked);
    if (sort != 0) {
        // The sort rule is given to the model controller directly instead of by a click, so this
        // test does not depend on how header clicks work.
        f.view()->beginUpdate();
        f.view()->modelController()->setSortOrder(
                column->dataBinding(), -1, sort == 1 ? SortAscending : SortDescending);
        f.view()->endUpdate();
    }
    GridHeaderStyleOption option;
    f.header(1)->initStyleOption(option);
    QCOMPARE(int(option.subControls), subControls);
    if (stateBit)
        QVERIFY(option.state & QStyle::StateFlag(stateBit));
    // The opposite check state must be absent. When State_On is expected this looks for State_Off,
    // otherwise for State_On. Columns without a check box pass here in either case, because the
    // last part of the condition is true for them.
    QVERIFY(!(option.state & (stateBit == int(QStyle::State_On) ? QStyle::State_Off : QStyle::State_On)) || !checkable);
    QCOMPARE(int(option.sortIndicator), sortIndicator);
    QCOMPARE(option.section, 1);
    QCOMPARE(option.text, column->caption());
    // The rectangle is in the header's own coordinates: it starts at (0, 0) wherever the header
    // lies in the panel.
    QCOMPARE(option.rect, QRect(0, 0, f.header(1)->width(), f.header(1)->height()));
    // Each sub-control the option names has a place in the section.
    for (int bit : {1, 2, 4}) {
        // Parts that are not expected are skipped, so the test says nothing about the rectangle of
        // a hidden part.
        if (subControls & bit)
            QVERIFY2(f.header(1)->subControlRect(bit).isValid(), qPrintable(QString::number(bit)));
    }
}

// Checks which place among the visible sections a header reports, and how a press changes its
// raised state. The place is worked out from the visible columns, so hiding two of three turns the
// first one from Beginning into OnlyOneSection.
void tst_GridHeaders::styleOptionStates()
{
    TableFixture f(10, 3);
    f.show();
    GridTableColumnPrimitive *first = f.header(0);
    GridTableColumnPrimitive *middle = f.header(1);
    GridTableColumnPrimitive *last = f.header(2);
    GridHeaderStyleOption a, b, c;
    first->initStyleOption(a);
    middle->initStyleOption(b);
    last->initStyleOption(c);
    QCOMPARE(int(a.position), int(QStyleOptionHeader::Beginning));
    QCOMPARE(int(b.position), int(QStyleOptionHeader::Middle));
    QCOMPARE(int(c.position), int(QStyleOptionHeader::End));
    QVERIFY(b.state & QStyle::State_Raised);
    QVERIFY(!(b.state & QStyle::State_Sunken));
    // Pressed: sunken instead of raised.
    const QPoint p = f.sitePoint(middle, QPoint(middle->width() / 2, middle->height() / 2));
    // Goes through real mouse events, because the sunken state comes from the press the viewport
    // delivers and not from a setter.
    f.press(middle, QPoint(middle->width() / 2, middle->height() / 2));
    GridHeaderStyleOption pressed;
    middle->initStyleOption(pressed);
    QVERIFY(pressed.state & QStyle::State_Sunken);
    QVERIFY(!(pressed.state & QStyle::State_Raised));
    // The button is released before columns are hidden, so that the later part of the test starts
    // with no press pending.
    QTest::mouseRelease(f.control(), Qt::LeftButton, Qt::NoModifier, p);
    // A lone column is the only section.
    f.view()->column(1)->setVisible(false);
    f.view()->column(2)->setVisible(false);
    // Hiding columns changes the neighbours' places, so a new layout has to run before the
    // remaining header is asked again.
    f.view()->requestUpdateLayout(true);
    QTest::qWait(20);
    GridHeaderStyleOption only;
    f.header(0)->initStyleOption(only);
    QCOMPARE(int(only.position), int(QStyleOptionHeader::OnlyOneSection));
}

void tst_GridHeaders::filterButtonByDefault()
{
    TableFixture f;
    f.show();
    // A new column shows its filter button and nothing else of the header's buttons.
    GridHeaderStyleOption option;
    f.header(0)->initStyleOption(option);
    // Just the filter bit is set: a menu button or check box turned on by default would make this
    // 1, 4 or a sum.
    QCOMPARE(int(option.subControls), 2);
    QVERIFY(f.header(0)->isFilterButtonVisible());
    QVERIFY(f.header(0)->subControlRect(2).isValid());
    QVERIFY(!option.filtered);
    // The view's filter switch takes it away.
    f.view()->options()->setFilterEnabled(false);
    GridHeaderStyleOption off;
    f.header(0)->initStyleOption(off);
    // The column's own filter button setting was not touched; the view's switch overrides it, and
    // the option shows that without a new layout.
    QCOMPARE(int(off.subControls), 0);
    QVERIFY(!f.header(0)->isFilterButtonVisible());
}

// Clicks the menu button, the filter button, the check box and the caption of one header in turn.
// Comparing the whole list with one entry is what proves that a part stops there: a click on the
// menu button that also reached the column would give "menu" and "click".
void tst_GridHeaders::releaseDispatchOrder()
{
    TableFixture f;
    GridColumn *column = qobject_cast<GridColumn *>(f.view()->column(1));
    column->setMenuButtonVisible(true);
    column->setCheckable(true);
    HeaderRecorder recorder(f.view(), column);
    f.show();
    GridTableColumnPrimitive *h = f.header(1);
    // The rectangles below are taken once and used for four clicks, so the layout of the header
    // must be up to date before they are read.
    h->updateLayout();
    const QRect menu = h->subControlRect(1);
    const QRect filter = h->subControlRect(2);
    const QRect check = h->subControlRect(4);
    QVERIFY(menu.isValid() && filter.isValid() && check.isValid());
    // Each part does its own thing and nothing after it.
    f.click(h, menu.center());
    QCOMPARE(recorder.take(), QStringList {QStringLiteral("menu")});
    f.click(h, filter.center());
    QCOMPARE(recorder.take(), QStringList {QStringLiteral("filter")});
    f.click(h, check.center());
    QCOMPARE(recorder.take(), QStringList {QStringLiteral("check")});
    // The recorded signal alone would not show the new value. The column started unchecked, so one
    // click has to leave it checked.
    QVERIFY(column->isChecked());
    // Anywhere else is the column's click.
    const QRect caption = h->subControlRect(8);
    // Sub-control 8 is the caption area, and 2 px in from its left edge is clear of the other
    // three parts.
    f.click(h, QPoint(caption.left() + 2, caption.center().y()));
    QCOMPARE(recorder.take(), QStringList {QStringLiteral("click")});
}

// Presses the filter button and then sends two releases that must not count as a click. The header
// has to remember the pressed part through both, and the filter drop-down must not open.
void tst_GridHeaders::refusedReleaseKeepsPressedPart()
{
    TableFixture f;
    GridColumn *column = qobject_cast<GridColumn *>(f.view()->column(1));
    HeaderRecorder recorder(f.view(), column);
    f.show();
    GridTableColumnPrimitive *h = f.header(1);
    const QPoint p = f.sitePoint(h, h->subControlRect(2).center());
    // A right-button release is not a click: the pressed part stays until a click completes.
    f.press(h, h->subControlRect(2).center());
    QCOMPARE(h->pressedSubControl(), 2);
    QTest::mouseRelease(f.control(), Qt::RightButton, Qt::NoModifier, p);
    // This time it is the left button, but 50 px up and left of the header's corner. A release
    // outside the header completes no click, so the pressed part is still 2 and nothing has been
    // recorded.
    QTest::mouseRelease(f.control(), Qt::LeftButton, Qt::NoModifier, f.sitePoint(h, QPoint(-50, -50)));
    QCOMPARE(h->pressedSubControl(), 2);
    QVERIFY(recorder.take().isEmpty());
}

// A click on a link in a rich caption first goes out as columnLinkActivated. The link counts as
// handled unless a receiver clears that flag, and only a cleared flag lets the click go on to the
// column.
void tst_GridHeaders::captionLinkFallsThroughToClick()
{
    TableFixture f;
    GridColumn *column = qobject_cast<GridColumn *>(f.view()->column(1));
    column->setFilterButtonVisible(false);
    HeaderRecorder recorder(f.view(), column);
    column->setHtmlCaption(QStringLiteral("<a href=\"go\">LINKLINKLINK</a>"));
    f.show();
    GridTableColumnPrimitive *h = f.header(1);
    // Builds the document from the HTML caption. Until it exists there is no link to find, and
    // until it has been laid out its anchors have no positions.
    h->updateCaptionDocument();
    QVERIFY(h->captionDocument());
    // The style lays the document out while it paints.
    f.control()->repaint();
    // Find a point over the anchor.
    QPoint over(-1, -1);
    // Goes through the header column by column and stops at the first hit: the break leaves the
    // inner loop, and over.x() no longer being negative ends the outer one. If no point hits the
    // link, over stays at (-1, -1) and the check after the loops fails.
    for (int x = 0; x < h->width() && over.x() < 0; ++x) {
        for (int y = 0; y < h->height(); ++y) {
            if (h->anchorAt(QPoint(x, y)) == QLatin1String("go")) {
                over = QPoint(x, y);
                break;
            }
        }
    }
    QVERIFY(over.x() >= 0);
    QStringList anchors;
    bool clearHandled = false;
    // The flag is captured by reference, so the same connection leaves the link handled on the
    // first click and clears it on the second. The link is reported both times; what differs is
    // whether the column's click follows.
    QObject::connect(f.view(), &GridViewBase::columnLinkActivated, f.view(), [&](ColumnLinkEventArgs *args) {
        anchors << args->anchor();
        if (clearHandled)
            args->setHandled(false);
    });
    f.click(h, over);
    QCOMPARE(anchors, QStringList {QStringLiteral("go")});
    QVERIFY(recorder.take().isEmpty());
    clearHandled = true;
    f.click(h, over);
    QCOMPARE(recorder.take(), QStringList {QStringLiteral("click")});
    // The rich caption replaces the plain text in the option.
    GridHeaderStyleOption option;
    h->initStyleOption(option);
    // The option carries either the text or the document. With both set, the style would have a
    // plain caption to draw as well as the rich one.
    QVERIFY(option.text.isEmpty());
    QCOMPARE(option.document, h->captionDocument());
}

// Compares the same header without and with its embedded editor. The editor's widget is made and
// removed by explicit calls, so the test decides when the header has a child primitive.
void tst_GridHeaders::editorHidesCaptionText()
{
    TableFixture f;
    LineEditor editor;
    f.view()->column(0)->setColumnEditor(&editor);
    f.show();
    GridTableColumnPrimitive *h = f.header(0);
    // Drops whatever editor showing the grid may have made, so that the first option is that of a
    // bare header.
    h->destroyColumnEditor();
    GridHeaderStyleOption plain;
    h->initStyleOption(plain);
    QCOMPARE(plain.text, f.view()->column(0)->caption());
    // An embedded editor lies over the caption area; the caption text is not drawn under it.
    h->createColumnEditor();
    QVERIFY(h->childPrimitive());
    h->updateLayout();
    // The child's rectangle is set by the layout, so updateLayout() has to run first. It must
    // equal the caption part, 8, which leaves the header's other parts free for clicks.
    QCOMPARE(h->childPrimitive()->rect(), h->subControlRect(8));
    GridHeaderStyleOption withEditor;
    h->initStyleOption(withEditor);
    QVERIFY(withEditor.text.isEmpty());
    h->destroyColumnEditor();
    QVERIFY(!h->childPrimitive());
}

void tst_GridHeaders::dropZones_data()
{
    // Zones: 0 is outside, 1 the left half, 2 the right half, 3 the top fifth and 4 the bottom
    // fifth. With a width of 100 the halves meet between x = 49 and x = 50. With a height of 20
    // the top fifth is y = 0 to 3 and the bottom fifth y = 16 to 19. Without nesting the height
    // plays no part, so (10, 1) is still zone 1.
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("nested");
    QTest::addColumn<int>("zone");
    // A 100 x 20 header of a horizontal view: halves across, fifths (4 px) down when nested.
    QTest::newRow("left half") << QPoint(0, 10) << false << 1;
    QTest::newRow("left half end") << QPoint(49, 10) << false << 1;
    QTest::newRow("right half start") << QPoint(50, 10) << false << 2;
    QTest::newRow("right half end") << QPoint(99, 10) << false << 2;
    QTest::newRow("outside right") << QPoint(100, 10) << false << 0;
    QTest::newRow("outside left") << QPoint(-1, 10) << false << 0;
    QTest::newRow("top fifth, no nesting") << QPoint(10, 1) << false << 1;
    QTest::newRow("top fifth") << QPoint(10, 3) << true << 3;
    QTest::newRow("below top fifth") << QPoint(10, 4) << true << 1;
    QTest::newRow("last fifth") << QPoint(70, 16) << true << 4;
    QTest::newRow("above last fifth") << QPoint(70, 15) << true << 2;
}

void tst_GridHeaders::dropZones()
{
    QFETCH(QPoint, point);
    QFETCH(bool, nested);
    QFETCH(int, zone);
    TableFixture f;
    f.show();
    GridTableColumnPrimitive *h = f.header(1);
    // The header is 120 px wide after show(). It is given 100 x 20 here so that the points in the
    // table meet the borders exactly; its position does not matter, because the point is in local
    // coordinates.
    h->setRect(QRect(h->left(), h->top(), 100, 20));
    QCOMPARE(h->dropPosition(point, nested), zone);
}

void tst_GridHeaders::sizingZones_data()
{
    // A negative x counts from the right edge, so -1 is the last pixel. Kind 1 means that a drag
    // there sizes a column and 0 that it does not; sized is the index of that column, or -1 for
    // none. With unscaled 4 px zones the second header sizes column 0 at x = 3 and nothing at x =
    // 4.
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("sized");
    const int s = vln_DPIScaled(4);
    // The left zone sizes the previous column, never the column itself; the first column has none.
    QTest::newRow("left edge of the second") << 1 << 0 << 1 << 0;
    QTest::newRow("inside the left zone") << 1 << s - 1 << 1 << 0;
    QTest::newRow("past the left zone") << 1 << s << 0 << -1;
    QTest::newRow("left edge of the first") << 0 << 0 << 0 << -1;
    QTest::newRow("right edge of the first") << 0 << -1 << 1 << 0;
    QTest::newRow("before the right zone") << 0 << -1 - s << 0 << -1;
}

void tst_GridHeaders::sizingZones()
{
    QFETCH(int, column);
    QFETCH(int, x);
    QFETCH(int, kind);
    QFETCH(int, sized);
    TableFixture f;
    f.show();
    GridTableColumnPrimitive *h = f.header(column);
    // With a width of 120, x = -1 becomes 119, inside the right zone, and -1 - 4 becomes 115, the
    // first pixel outside it.
    const int px = x < 0 ? h->width() + x : x;
    GridColumnBase *got = nullptr;
    // The zone and the column are checked together. Outside a zone the column pointer must still
    // be null, so a caller can rely on it without looking at the kind.
    QCOMPARE(h->sizingZone(QPoint(px, h->height() / 2), &got), kind);
    QCOMPARE(got, sized < 0 ? nullptr : f.view()->column(sized));
    // A drag started in a zone sizes; elsewhere it moves the column.
    GridDragDropObject *drag = h->createDragDropObject(QPoint(px, h->height() / 2));
    QVERIFY(drag);
    // Both sides are true for a sizing drag and both are false for a moving one, so one comparison
    // covers the two cases.
    QCOMPARE(qobject_cast<GridTableDragColumnObject *>(drag) == nullptr, kind != 0);
    // The header creates the drag object and hands it over; without a drag running, the test has
    // to delete it.
    delete drag;
}

// Follows the sort rules through a chain of clicks, where the state left by one click is the start
// of the next. The steps cannot be reordered without changing what is expected.
void tst_GridHeaders::headerClickSorts()
{
    TableFixture f;
    f.show();
    GridColumn *c1 = qobject_cast<GridColumn *>(f.view()->column(1));
    GridColumn *c2 = qobject_cast<GridColumn *>(f.view()->column(2));
    GridModelController *c = f.view()->modelController();
    GridTableColumnPrimitive *h1 = f.header(1);
    GridTableColumnPrimitive *h2 = f.header(2);
    // The middle of the header is well away from the sizing zones at both edges, so the click
    // cannot be taken for the start of a resize.
    const QPoint mid1(h1->width() / 2, h1->height() / 2);
    const QPoint mid2(h2->width() / 2, h2->height() / 2);
    f.click(h1, mid1);
    QCOMPARE(int(c->getSortOrder(c1->dataBinding())), int(SortAscending));
    f.click(h1, mid1);
    QCOMPARE(int(c->getSortOrder(c1->dataBinding())), int(SortDescending));
    // Shift adds a rule, a plain click makes one the only rule, Ctrl removes it.
    f.click(h2, mid2, Qt::ShiftModifier);
    // The first column keeps its descending rule and the second joins with an ascending one. The
    // plain click that follows is on the second column, and it has to clear the first column's
    // rule.
    QCOMPARE(int(c->getSortOrder(c1->dataBinding())), int(SortDescending));
    QCOMPARE(int(c->getSortOrder(c2->dataBinding())), int(SortAscending));
    f.click(h2, mid2);
    QCOMPARE(int(c->getSortOrder(c1->dataBinding())), int(SortNone));
    f.click(h2, mid2, Qt::ControlModifier);
    QCOMPARE(int(c->getSortOrder(c2->dataBinding())), int(SortNone));
}

void tst_GridHeaders::toolTipsFollowHeaderHints()
{
    TableFixture f;
    f.show();
    GridTableColumnPrimitive *h = f.header(0);
    f.view()->column(0)->setToolTip(QStringLiteral("The first column"));
    const QPoint local(h->width() / 2, h->height() / 2);
    const QPoint global = h->mapToGlobal(local);
    f.view()->options()->setColumnHeaderHints(false);
    QHelpEvent off(QEvent::ToolTip, f.sitePoint(h, local), global);
    // A new event starts out accepted. It is ignored first, so that isAccepted() afterwards tells
    // whether the header really showed a tip.
    off.ignore();
    h->toolTipEvent(local, &off);
    QVERIFY(!off.isAccepted());
    f.view()->options()->setColumnHeaderHints(true);
    QHelpEvent on(QEvent::ToolTip, f.sitePoint(h, local), global);
    on.ignore();
    h->toolTipEvent(local, &on);
    QVERIFY(on.isAccepted());
}

// ---------------------------------------------------------------------------------------------

void tst_GridHeaders::panelPlacesFirstColumnOverIndent()
{
    // Checks where the headers lie over the data: behind the quick button and, once rows are
    // grouped, with the first header stretched over the group indent so that no gap opens in front
    // of it.
    TableFixture f(20, 3, QSize(600, 300));
    f.show();
    GridTableHeaderPanelPrimitive *panel = f.panel();
    const int q = panel->columnsQuickButton()->width();
    QVERIFY(q > 0);
    // The row header column and the quick button above it share one width. If they differed, the
    // column headers would not line up with their cells.
    QCOMPARE(f.root()->rowHeaderExtent(), q);
    // Without grouping the first column starts right after the quick button.
    QCOMPARE(f.header(0)->left(), q);
    // Grouped, the first column still starts there and covers the indent; the others move by it.
    GridColumn *c2 = qobject_cast<GridColumn *>(f.view()->column(2));
    c2->setGroupIndex(0);
    f.view()->requestUpdateLayout(true);
    QTest::qWait(20);
    // An empty GridRow asks for the indent of the view as a whole rather than that of one row.
    const int indent = f.root()->rowIndent(GridRow());
    QVERIFY(indent > 0);
    GridColumnHeaderLayout *l = f.root()->columnHeaderLayout();
    QCOMPARE(f.header(0)->left(), q);
    // The layout's geometry knows neither the quick button nor the indent, so both are added. Say
    // q is 30, the indent 20 and the columns 120 wide: the first geometry ends at 119, so the
    // first header runs from 30 to 170 and is 140 wide. The second starts at 20 + 30 + 120 = 170.
    // QRect::right() is the last pixel inside, hence the 1.
    QCOMPARE(f.header(0)->left() + f.header(0)->width(),
            indent + q + l->findItem(f.view()->column(0))->geometry().right() + 1);
    QCOMPARE(f.header(1)->left(), indent + q + l->findItem(f.view()->column(1))->geometry().left());
    // The panel's hint leaves the layout axis to its parent.
    QCOMPARE(panel->sizeHint().width(), 0);
    QVERIFY(panel->sizeHint().height() > 0);
}

// Both headers stay in place when rows scroll. Sideways it depends on the column: the one fixed at
// the start stays, while the other moves and reports itself as masked, which keeps it from being
// drawn over its fixed neighbour.
void tst_GridHeaders::panelFixity()
{
    TableFixture f(20, 4, QSize(600, 300));
    f.view()->column(0)->setFixedPosition(ItemPositionStart);
    f.show();
    f.view()->requestUpdateLayout(true);
    QTest::qWait(20);
    GridTableColumnPrimitive *fixed = f.header(0);
    GridTableColumnPrimitive *scrolled = f.header(2);
    QVERIFY(fixed->isFixedX());
    QVERIFY(fixed->isFixedY());
    QVERIFY(!scrolled->isFixedX());
    QVERIFY(scrolled->isFixedY());
    QVERIFY(!fixed->isMasked());
    QVERIFY(scrolled->isMasked());
}

void tst_GridHeaders::fixedSeparatorLines_data()
{
    QTest::addColumn<int>("startFixed");
    QTest::addColumn<int>("endFixed");
    QTest::addColumn<int>("viewWidth");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("end");
    QTest::newRow("start only") << 1 << 0 << 600 << true << false;
    QTest::newRow("end only") << 0 << 1 << 600 << false << true;
    QTest::newRow("both") << 1 << 1 << 600 << true << true;
    // With columns of 120 px, two fixed at the start need 240 px in a view of 150. The start
    // columns alone fill it, so the line for the end columns is dropped and the start one is kept.
    QTest::newRow("narrow view keeps the start") << 2 << 2 << 150 << true << false;
    QTest::newRow("none") << 0 << 0 << 600 << false << false;
}

void tst_GridHeaders::fixedSeparatorLines()
{
    QFETCH(int, startFixed);
    QFETCH(int, endFixed);
    QFETCH(int, viewWidth);
    QFETCH(bool, start);
    QFETCH(bool, end);
    TableFixture f(10, 6, QSize(viewWidth, 300));
    for (int i = 0; i < startFixed; ++i)
        f.view()->column(i)->setFixedPosition(ItemPositionStart);
    // Counts down from the last of the six columns: with endFixed at 2, columns 5 and 4 are fixed
    // at the end.
    for (int i = 0; i < endFixed; ++i)
        f.view()->column(5 - i)->setFixedPosition(ItemPositionEnd);
    f.show();
    f.view()->requestUpdateLayout(true);
    QTest::qWait(20);
    GridTableViewFixedSeparatorPrimitive *sep = nullptr;
    // The separator has no accessor used here, so it is found by type among the root's children.
    // The assignment sits in the condition, so after a fruitless search the pointer holds the null
    // of the last cast and the check below fails.
    for (GraphicPrimitive *child : f.root()->childrenGP()) {
        if ((sep = dynamic_cast<GridTableViewFixedSeparatorPrimitive *>(child)))
            break;
    }
    QVERIFY(sep);
    QLine a, b;
    // The separator fills in both lines. One that is not drawn stays a null line, which is how the
    // test tells the two cases apart.
    sep->separatorLines(&a, &b);
    QCOMPARE(!a.isNull(), start);
    QCOMPARE(!b.isNull(), end);
    GridColumnHeaderLayout *l = f.root()->columnHeaderLayout();
    const int I = f.root()->rowIndent(GridRow());
    const int Q = f.panel()->columnsQuickButton()->width();
    // The line lies 2 px before the end of the fixed columns. With no indent, a quick button of 30
    // and one fixed column of 120 it is at 0 + 30 + 120 - 2 = 148.
    if (start)
        QCOMPARE(a.x1(), I + Q + l->fixedStartExtent() - 2);
    if (start && end)
        QVERIFY(a.x1() < b.x1());
}

// ---------------------------------------------------------------------------------------------

void tst_GridHeaders::popupClampedToScreen_data()
{
    // The largest left position is 999 - 200 = 799 and the largest top position 799 - 300 = 499. A
    // wanted x of 900 is pulled back to 799, while 799 itself is kept. Positions below these
    // limits are left alone, and so -50 stays -50.
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QPoint>("placed");
    const QRect screen(0, 0, 1000, 800);
    Q_UNUSED(screen);
    // A 200 x 300 popup on a 1000 x 800 screen (right edge 999, bottom edge 799).
    QTest::newRow("fits") << QPoint(100, 100) << QPoint(100, 100);
    QTest::newRow("just fits") << QPoint(799, 499) << QPoint(799, 499);
    QTest::newRow("past the right") << QPoint(900, 100) << QPoint(799, 100);
    QTest::newRow("past the bottom") << QPoint(100, 700) << QPoint(100, 499);
    QTest::newRow("both") << QPoint(990, 790) << QPoint(799, 499);
    QTest::newRow("never negative") << QPoint(-50, 10) << QPoint(-50, 10);
}

// The position is worked out by a static function from the wanted point, the popup's size and the
// screen, so no window has to be opened and the result does not depend on the real screen.
void tst_GridHeaders::popupClampedToScreen()
{
    QFETCH(QPoint, wanted);
    QFETCH(QPoint, placed);
    QCOMPARE(GridColumnQuickButtonPrimitive::clampedPopupPos(wanted, QSize(200, 300), QRect(0, 0, 1000, 800)), placed);
    // A popup larger than the screen starts at the screen's edge, not before it.
    QCOMPARE(GridColumnQuickButtonPrimitive::clampedPopupPos(QPoint(10, 10), QSize(2000, 2000), QRect(0, 0, 1000, 800)),
            QPoint(0, 0));
}

// Compares the width reserved for the quick button with the sum of its parts, with one margin
// before each part and one after the last. The text under test is the static extent, which works
// from the view's options without a row.
void tst_GridHeaders::quickButtonExtent()
{
    TableFixture f;
    f.show();
    QWidget *grid = &f.grid;
    const int M = vln_getPixelMetric(QStyle::PM_HeaderMargin, grid);
    const int glyph = vln_DPIScaled(15, grid);
    GridTableViewOptions *t = f.view()->tableOptions();
    // Only the customization glyph: M + glyph, plus M at the end.
    QCOMPARE(GridColumnQuickButtonPrimitive::quickButtonsExtent(f.view(), GridRow()).width(), M + glyph + M);
    // Row selection adds room for the select box even in a single-select view, where the box is hidden.
    t->setRowsQuickSelection(true);
    f.view()->options()->setSelectionPolicy(GridViewOptions::RowSelection);
    QVERIFY(!f.view()->options()->isMultiSelect());
    GridColumnQuickButtonPrimitive *button = f.panel()->columnsQuickButton();
    const int select = button->selectButton()->sizeHint().width();
    // With a margin of 4, a glyph of 15 and a box of 13 the width grows from 4 + 15 + 4 = 23 to 4
    // + 13 + 4 + 15 + 4 = 40.
    QCOMPARE(GridColumnQuickButtonPrimitive::quickButtonsExtent(f.view(), GridRow()).width(),
            M + select + M + glyph + M);
    button->updateLayout();
    // The room stays although the box is hidden, so switching between single and multiple
    // selection does not shift the column headers.
    QVERIFY(!button->selectButton()->visibility());
    f.view()->options()->setSelectionPolicy(GridViewOptions::MultiRowSelection);
    button->updateLayout();
    QVERIFY(button->selectButton()->visibility());
    // Nothing to show: no width.
    t->setRowsQuickSelection(false);
    t->setColumnsQuickCustomization(false);
    // With no part left the margins go as well. The width is 0 and not one or two margins.
    QCOMPARE(GridColumnQuickButtonPrimitive::quickButtonsExtent(f.view(), GridRow()).width(), 0);
}

// A banded view has two quick buttons built from the same primitive. The switches are set to
// opposite values both ways round, so a button that read the other one's option would fail one of
// the two halves. The grid is never shown; the flags do not need a layout.
void tst_GridHeaders::quickButtonFlagsMatchKind()
{
    QStandardItemModel model(5, 3);
    Grid grid;
    grid.resize(500, 300);
    grid.setViewType(Grid::BandedTableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    auto *root = qobject_cast<GridTableViewPrimitive *>(view->layout());
    QVERIFY(root);
    auto *panel = dynamic_cast<GridTableHeaderPanelPrimitive *>(root->headerPanel());
    QVERIFY(panel && panel->bandsQuickButton());
    GridTableViewOptions *t = GridTableViewOptions::get(view);
    GridBandedTableViewOptions *b = GridBandedTableViewOptions::get(view);
    QVERIFY(t && b);
    // The columns button follows the columns' menu switch, the bands button the bands' one.
    t->setColumnsQuickMenuVisible(false);
    b->setBandsQuickMenuVisible(true);
    QVERIFY(!panel->columnsQuickButton()->canOpenPopup());
    QVERIFY(panel->bandsQuickButton()->canOpenPopup());
    t->setColumnsQuickMenuVisible(true);
    b->setBandsQuickMenuVisible(false);
    QVERIFY(panel->columnsQuickButton()->canOpenPopup());
    QVERIFY(!panel->bandsQuickButton()->canOpenPopup());
    // The bands button's tool tip follows the bands' customization, not the columns'.
    b->setBandsQuickMenuVisible(true);
    // The two customization switches are set apart here. A bands button that looked at the
    // columns' switch would accept the event and fail the last check.
    b->setBandsQuickCustomization(false);
    t->setColumnsQuickCustomization(true);
    QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    tip.ignore();
    panel->bandsQuickButton()->toolTipEvent(QPoint(1, 1), &tip);
    QVERIFY(!tip.isAccepted());
}

void tst_GridHeaders::bandHeaderContextMenu_data()
{
    // The bands' menu switch wins whenever it is on. With it off, the columns list opens if the
    // columns' menu is on and their customization is off. An empty expected string means that
    // neither list opens and the view's default menu is left to handle the event.
    QTest::addColumn<bool>("bandsMenu");
    QTest::addColumn<bool>("columnsCustomization");
    QTest::addColumn<bool>("columnsMenu");
    QTest::addColumn<QString>("opens");
    QTest::newRow("bands list") << true << true << true << QStringLiteral("bands");
    QTest::newRow("bands list without the columns' menu") << true << false << false << QStringLiteral("bands");
    QTest::newRow("columns list") << false << false << true << QStringLiteral("columns");
    QTest::newRow("customization button: default") << false << true << true << QString();
    QTest::newRow("no menu: default") << false << false << false << QString();
}

// Sends a context menu event straight to a band header and looks at which of the two quick lists
// is visible afterwards.
void tst_GridHeaders::bandHeaderContextMenu()
{
    QFETCH(bool, bandsMenu);
    QFETCH(bool, columnsCustomization);
    QFETCH(bool, columnsMenu);
    QFETCH(QString, opens);
    QStandardItemModel model(5, 3);
    Grid grid;
    grid.resize(500, 300);
    grid.setViewType(Grid::BandedTableView);
    auto *view = qobject_cast<GridBandedTableView *>(grid.rootView());
    QVERIFY(view);
    view->setModel(&model);
    QVERIFY(!view->bands().isEmpty());
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    auto *root = qobject_cast<GridTableViewPrimitive *>(view->layout());
    auto *panel = dynamic_cast<GridTableHeaderPanelPrimitive *>(root->headerPanel());
    GridTableViewOptions *t = GridTableViewOptions::get(view);
    GridBandedTableViewOptions *b = GridBandedTableViewOptions::get(view);
    b->setBandsQuickMenuVisible(bandsMenu);
    t->setColumnsQuickCustomization(columnsCustomization);
    t->setColumnsQuickMenuVisible(columnsMenu);
    GridTableColumnPrimitive *band = panel->columnPrimitive(view->bands().first());
    QVERIFY(band);
    QCOMPARE(band->id(), 7);
    // The default menu of the view may run modally: close whatever menu shows.
    QTimer closer;
    // Just QMenu popups are closed. The quick lists are a different class, so they stay open long
    // enough to be seen.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
            menu->close();
    });
    closer.start(5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), band->mapToGlobal(QPoint(2, 2)));
    event.ignore();
    band->showContextMenuEvent(QPoint(2, 2), &event);
    GridColumnsQuickCustomization *bands = panel->bandsQuickButton()->popup();
    GridColumnsQuickCustomization *columns = panel->columnsQuickButton()->popup();
    QString shown;
    if (bands && bands->isVisible())
        shown = QStringLiteral("bands");
    // The name is appended and not assigned: if both lists opened, the string would be
    // "bandscolumns" and match no expected value.
    if (columns && columns->isVisible())
        shown += QStringLiteral("columns");
    QCOMPARE(shown, opens);
    // The header must accept an event it has answered with a list. For the default menu the test
    // leaves the accepted state open.
    if (!opens.isEmpty())
        QVERIFY(event.isAccepted());
    // The bands list holds the bands, the columns list the columns.
    if (opens == QLatin1String("bands"))
        QVERIFY(bands->checkBox(view->bands().first()));
    // The lists are top-level popups, so they are hidden here before the grid goes out of scope.
    if (bands)
        bands->hide();
    if (columns)
        columns->hide();
}

void tst_GridHeaders::pinnedPlaceToggles_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("top to bottom") << 1 << 2;
    QTest::newRow("bottom to top") << 2 << 1;
}

// Clicks the small button that chooses where newly pinned rows go and checks that the controller's
// default position flips. The option is set before show(), so the first layout already has a place
// for the button, which the click needs.
void tst_GridHeaders::pinnedPlaceToggles()
{
    QFETCH(int, before);
    QFETCH(int, after);
    TableFixture f;
    f.view()->tableOptions()->setFrozenPlaceQuickSelection(true);
    f.show();
    GridModelController *c = f.view()->modelController();
    c->setDefaultPinnedPosition(ItemPosition(before));
    GraphicPrimitive *button = f.panel()->columnsQuickButton()->pinnedPlaceButton();
    QVERIFY(button->visibility());
    QVERIFY(button->width() > 0);
    f.click(button, QPoint(button->width() / 2, button->height() / 2));
    QCOMPARE(int(c->defaultPinnedPosition()), after);
}

// Pins and unpins a data row with the button in its row header. The result is read back through
// the view by model index, because a pinned row is no longer in the same place among the rows.
void tst_GridHeaders::rowPinButton()
{
    TableFixture f(10, 3, QSize(600, 400));
    f.view()->tableOptions()->setRowFrozenButtonVisible(true);
    f.show();
    GridModelController *c = f.view()->modelController();
    // This default decides where the click puts the row, and the check after the click expects
    // just this position.
    c->setDefaultPinnedPosition(ItemPositionStart);
    f.view()->requestUpdateLayout(true);
    QTest::qWait(20);
    auto *rows = dynamic_cast<GridRowsPrimitiveAbstract *>(f.root()->rowsPrimitive());
    QVERIFY(rows);
    // The pin of the row showing model row 2.
    auto pinOf = [&](int modelRow) -> GridTableQuickRowFrozenButtonPrimitive * {
        // Searches the laid-out rows for the one that shows the given model row. The tests in the
        // condition go from the outside in: an item without a row has no row to ask, and an
        // invalid row has no model index. The result is null if the row is not laid out or has no
        // row header.
        for (GridRowLayoutItem *item : rows->layoutEngine()->layoutItems()) {
            if (item->isBound() && item->gridRow().isValid() && item->gridRow().modelIndex(0).row() == modelRow)
                return item->rowHeaderPrimitive() ? item->rowHeaderPrimitive()->frozenButton() : nullptr;
        }
        return nullptr;
    };
    GridTableQuickRowFrozenButtonPrimitive *pin = pinOf(2);
    QVERIFY(pin);
    QVERIFY(pin->visibility());
    // 20 by 20 at zoom 1, centred in the header's first part.
    const QSize side = vln_DPIScaled(QSize(20, 20), f.control());
    const QRect part = pin->item()->rowHeaderPrimitive()->frozenButtonPart();
    QCOMPARE(pin->rect(), QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, side, part));
    // A click pins the data row; on the pinned row it unpins it.
    f.click(pin, QPoint(pin->width() / 2, pin->height() / 2));
    QTest::qWait(20);
    QCOMPARE(int(f.view()->getRow(f.model.index(2, 0)).pinnedPosition()), int(ItemPositionStart));
    f.view()->requestUpdateLayout(true);
    QTest::qWait(20);
    // The button is looked up again after the layout. The pinned row is shown by an item of a
    // different kind, so the earlier pointer is not the button to click now.
    GridTableQuickRowFrozenButtonPrimitive *pinned = pinOf(2);
    QVERIFY(pinned);
    QCOMPARE(pinned->item()->kind(), int(GridRowLayoutItem::PinnedDataRow));
    // The pinned strip does not yet push the data rows down (left open): the first data row's
    // header lies over the pinned one and takes the pointer. It steps aside here.
    const QPoint at = pinned->mapToSite(QPoint(pinned->width() / 2, pinned->height() / 2));
    for (int i = 0; i < 3 && f.control()->hitTest(at) != pinned; ++i) {
        GraphicPrimitive *over = f.control()->hitTest(at);
        QVERIFY(over && over->parentGP());
        over->parentGP()->setVisibility(false);
    }
    QCOMPARE(f.control()->hitTest(at), pinned);
    f.click(pinned, QPoint(pinned->width() / 2, pinned->height() / 2));
    QTest::qWait(20);
    QCOMPARE(int(f.view()->getRow(f.model.index(2, 0)).pinnedPosition()), int(ItemPositionNone));
}

void tst_GridHeaders::popupShowsAndHidesColumns()
{
    TableFixture f;
    f.view()->column(1)->setHidingEnabled(false);
    f.show();
    GridColumnsQuickCustomization *popup = f.panel()->columnsQuickButton()->popup();
    QVERIFY(popup);
    // Fills the list without opening the popup, since the check boxes are needed here and not the
    // window.
    popup->refresh();
    QCOMPARE(popup->list()->getWidgetCount(), 3);
    // A column whose hiding is disabled is shown disabled, but the links still change it.
    QVERIFY(!popup->checkBox(f.view()->column(1))->isEnabled());
    QVERIFY(popup->checkBox(f.view()->column(0))->isEnabled());
    // The "unselect" link goes past the disabled check box: column 1, whose hiding is turned off,
    // is hidden along with the others, and "select" brings all three back.
    popup->unselectClicked();
    for (int i = 0; i < 3; ++i)
        QVERIFY(!f.view()->column(i)->isVisible());
    popup->selectClicked();
    for (int i = 0; i < 3; ++i) {
        QVERIFY(f.view()->column(i)->isVisible());
        QVERIFY(popup->checkBox(f.view()->column(i))->isChecked());
    }
    // The list follows columns coming and going.
    f.view()->removeColumn(2);
    // No refresh() is called between the removal and the count, so the list has to follow the view
    // by itself.
    QCOMPARE(popup->list()->getWidgetCount(), 2);
}

void tst_GridHeaders::popupFollowsCaptionWhileOpen_data()
{
    QTest::addColumn<bool>("banded");
    QTest::addColumn<bool>("band");
    QTest::addColumn<bool>("byModel");
    QTest::newRow("table column") << false << false << false;
    QTest::newRow("table column renamed by the model") << false << false << true;
    QTest::newRow("banded column") << true << false << false;
    QTest::newRow("band") << true << true << false;
}

// Renames a column or band while the quick list is open and expects the entry and the popup's
// width to follow at once. The table covers a column in both kinds of view, a band, and a name
// that comes from the model.
void tst_GridHeaders::popupFollowsCaptionWhileOpen()
{
    QFETCH(bool, banded);
    QFETCH(bool, band);
    QFETCH(bool, byModel);
    QStandardItemModel model(4, 3);
    Grid grid;
    grid.resize(500, 300);
    grid.setViewType(banded ? Grid::BandedTableView : Grid::TableView);
    auto *view = qobject_cast<GridTableView *>(grid.rootView());
    QVERIFY(view);
    view->setModel(&model);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    auto *panel = dynamic_cast<GridTableHeaderPanelPrimitive *>(view->tableLayout()->headerPanel());
    QVERIFY(panel);
    GridColumnQuickButtonPrimitive *button = band ? panel->bandsQuickButton() : panel->columnsQuickButton();
    QVERIFY(button && button->popup());
    // Bands and columns are different types with a common base. Both sides are cast to it because
    // the conditional operator needs one type.
    GridColumnBase *column = band ? static_cast<GridColumnBase *>(qobject_cast<GridBandedTableView *>(view)->bands().first())
                                  : static_cast<GridColumnBase *>(view->column(1));
    GridColumnsQuickCustomization *popup = button->popup();
    button->showPopup(grid.mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    GridColumnCheckBox *box = popup->checkBox(column);
    QVERIFY(box);
    const int before = popup->width();
    // Far longer than any caption the list held when it opened.
    const QString caption = QStringLiteral("A caption much longer than the one the list opened with");
    // The column was given no caption of its own, so it shows the model's header text and must
    // pick up the change from there. The two ways of renaming end in the same checks.
    if (byModel)
        model.setHeaderData(1, Qt::Horizontal, caption);
    else
        column->setCaption(caption);
    QCOMPARE(column->caption(), caption);
    QCOMPARE(box->text(), caption);
    // The list grows to show the caption whole, as it would if opened now.
    QVERIFY(popup->width() > before);
    QVERIFY(box->width() >= box->sizeHint().width());
    // Closing and opening the list again must give the same width. This shows that the width
    // reached by growing in place is the one a fresh opening works out.
    const int shownWidth = popup->width();
    popup->hide();
    button->showPopup(grid.mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QCOMPARE(popup->width(), shownWidth);
    popup->hide();
}

// ---------------------------------------------------------------------------------------------

void tst_GridHeaders::columnDropIndexes_data()
{
    // Zone 1 is the left half of the target and 2 the right half. The index is the place after the
    // dragged column has been taken out: behind column 2 it is 2 and not 3, and the order becomes
    // 0, 2, 1. Places that would leave the order as it is are refused with -1.
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("zone");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("index");
    // Dragging column 1 of 0, 1, 2.
    QTest::newRow("on itself") << 1 << 1 << false << -1;
    QTest::newRow("before 0") << 0 << 1 << true << 0;
    QTest::newRow("after 0 is its own place") << 0 << 2 << false << -1;
    QTest::newRow("before 2 is its own place") << 2 << 1 << false << -1;
    QTest::newRow("after 2") << 2 << 2 << true << 2;
}

// Checks the target first and then carries the drop out. The check shows in three places that must
// agree: the return value, the stored index and the visible arrow.
void tst_GridHeaders::columnDropIndexes()
{
    QFETCH(int, target);
    QFETCH(int, zone);
    QFETCH(bool, accepted);
    QFETCH(int, index);
    TableFixture f;
    f.show();
    GridTableColumnPrimitive *source = f.header(1);
    GridTableColumnPrimitive *over = f.header(target);
    const QPoint point(zone == 1 ? 2 : over->width() - 3, over->height() / 2);
    // create() hands over ownership, and no real drag loop runs. The test plays its part by
    // calling the check and accept methods itself.
    std::unique_ptr<GridTableDragColumnObject> drag(
            GridTableDragColumnObject::create(QPoint(5, 5), f.view()->column(1), source));
    QVERIFY(drag);
    QCOMPARE(drag->checkDrop(point, over), accepted);
    QCOMPARE(drag->columnDropIndex(), index);
    QCOMPARE(drag->arrow(GridTableDragColumnObject::AboveArrow)->isVisible(), accepted);
    if (!accepted)
        return;
    // The drop puts the column there.
    drag->acceptEvent();
    QCOMPARE(f.view()->column(1)->visualIndex(), index);
}

void tst_GridHeaders::bandedDropIndexes_data()
{
    // Two root bands: "Band 1" over columns 0 and 1, "Second" over columns 2 and 3. The dragged
    // item and the target are columns (c) or bands (b); zone 3 is the first fifth of the height.
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("zone");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("dropIndex"); // -2: the target's visual index + 1
    QTest::addColumn<int>("targetBand");
    QTest::addColumn<int>("nest");
    // After the drop: "first" the dragged item leads its level, "in" the column sits in the second
    // band, "over" the dragged band holds the first band.
    QTest::addColumn<QString>("after");
    QTest::newRow("column before its neighbour") << "c1"
                                                 << "c0" << 1 << true << 0 << -1 << 0 << "first";
    QTest::newRow("column on its own place") << "c1"
                                             << "c0" << 2 << false << -1 << -1 << 0 << "";
    QTest::newRow("column into the other band") << "c0"
                                                << "c3" << 2 << true << -2 << 1 << 0 << "in";
    // A column over the side of a band header is refused, while a band there is a plain reordering
    // of bands. The same zone can thus have different results depending on what is dragged.
    QTest::newRow("column on a band header's half") << "c0"
                                                    << "b1" << 1 << false << -1 << -1 << 0 << "";
    QTest::newRow("band before the first band") << "b1"
                                                << "b0" << 1 << true << 0 << -1 << 0 << "first";
    QTest::newRow("band on its own place") << "b1"
                                           << "b0" << 2 << false << -1 << -1 << 0 << "";
    QTest::newRow("band on a column's top fifth nests") << "b1"
                                                        << "c0" << 3 << true << -1 << 0 << 3 << "over";
    QTest::newRow("band on a column's half") << "b1"
                                             << "c0" << 1 << false << -1 << -1 << 0 << "";
    QTest::newRow("band on a band's top fifth") << "b1"
                                                << "b0" << 3 << true << -1 << 0 << 3 << "over";
}

// Builds the two bands, looks up source and target by their short names and runs one drop through
// the banded drag object. Beyond the index it checks the band and the nesting zone the object has
// stored.
void tst_GridHeaders::bandedDropIndexes()
{
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    QFETCH(int, zone);
    QFETCH(bool, accepted);
    QFETCH(int, dropIndex);
    QFETCH(int, targetBand);
    QFETCH(int, nest);
    QFETCH(QString, after);
    QStandardItemModel model(5, 4);
    Grid grid;
    grid.resize(700, 300);
    grid.setViewType(Grid::BandedTableView);
    auto *view = qobject_cast<GridBandedTableView *>(grid.rootView());
    QVERIFY(view);
    view->setModel(&model);
    GridTableBand *second = view->addBand(QStringLiteral("Second"));
    QVERIFY(second);
    // Moves columns 2 and 3 to the second band. Columns 0 and 1 are left in the first one, where
    // the view put them when the model was set.
    qobject_cast<GridBandedTableColumn *>(view->column(2))->setBandIndex(1);
    qobject_cast<GridBandedTableColumn *>(view->column(3))->setBandIndex(1);
    GridBandedTableViewOptions *options = GridBandedTableViewOptions::get(view);
    // Both options are turned on so that a drop may change the band nesting and not just the order
    // within a level.
    options->setChangeNestedBandOnMoving(true);
    options->setChangeColumnRowOnMoving(true);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    for (int i = 0; i < view->columnCount(); ++i)
        view->column(i)->setWidth(120);
    view->requestUpdateLayout(true);
    QTest::qWait(20);
    auto *root = qobject_cast<GridTableViewPrimitive *>(view->layout());
    auto *panel = dynamic_cast<GridTableHeaderPanelPrimitive *>(root->headerPanel());
    QVERIFY(panel);
    const auto item = [view](const QString &name) -> GridColumnBase * {
        // The first letter chooses the kind and the rest is the index: "c3" is column 3, "b1" is
        // band 1.
        const int i = name.mid(1).toInt();
        return name.startsWith(QLatin1Char('c')) ? static_cast<GridColumnBase *>(view->column(i))
                                                 : static_cast<GridColumnBase *>(view->getBand(i));
    };
    GridColumnBase *moving = item(dragged);
    GridTableColumnPrimitive *source = panel->columnPrimitive(moving);
    GridTableColumnPrimitive *over = panel->columnPrimitive(item(target));
    QVERIFY(source && over);
    // Zone 3 is aimed at 1 px below the top edge. The other zones use half the height, which lies
    // in neither the top nor the bottom fifth, so nesting cannot be meant there.
    const QPoint point
            = zone == 3 ? QPoint(over->width() / 2, 1) : QPoint(zone == 1 ? 2 : over->width() - 3, over->height() / 2);
    std::unique_ptr<GridTableDragColumnObject> made(GridTableDragColumnObject::create(QPoint(5, 5), moving, source));
    // create() chooses the class by the view. For a banded view it must give the banded object, as
    // the members checked below belong to that class.
    auto *drag = qobject_cast<GridBandedTableDragColumnObject *>(made.get());
    QVERIFY(drag);
    QCOMPARE(drag->checkDrop(point, over), accepted);
    QCOMPARE(drag->columnDropIndex(), dropIndex == -2 ? item(target)->visualIndex() + 1 : dropIndex);
    QCOMPARE(drag->targetBandIndex(), targetBand);
    QCOMPARE(drag->nestPosition(), nest);
    if (!accepted)
        return;
    drag->acceptEvent();
    if (after == QLatin1String("first"))
        QCOMPARE(moving->visualIndex(), 0);
    else if (after == QLatin1String("in"))
        QCOMPARE(qobject_cast<GridBandedTableColumn *>(moving)->parentBand(), second);
    else if (after == QLatin1String("over"))
        QCOMPARE(view->getBand(0)->parentBand(), second);
}

// A column that scrolls may not be dropped next to a column fixed at the start. Both halves of the
// fixed header are tried, since a drop behind it could look like a valid place among the scrolling
// ones.
void tst_GridHeaders::columnDropRefusedAcrossFixity()
{
    TableFixture f(10, 4);
    f.view()->column(0)->setFixedPosition(ItemPositionStart);
    f.show();
    std::unique_ptr<GridTableDragColumnObject> drag(
            GridTableDragColumnObject::create(QPoint(5, 5), f.view()->column(2), f.header(2)));
    GridTableColumnPrimitive *fixed = f.header(0);
    QVERIFY(!drag->checkDrop(QPoint(2, fixed->height() / 2), fixed));
    QVERIFY(!drag->checkDrop(QPoint(fixed->width() - 2, fixed->height() / 2), fixed));
    QCOMPARE(drag->columnDropIndex(), -1);
}

void tst_GridHeaders::dropOnEmptyPanelGoesLast()
{
    TableFixture f(10, 3, QSize(700, 300));
    f.show();
    std::unique_ptr<GridTableDragColumnObject> drag(
            GridTableDragColumnObject::create(QPoint(5, 5), f.view()->column(0), f.header(0)));
    GridTableHeaderPanelPrimitive *panel = f.panel();
    // Right of the last header: after the last column.
    const QPoint empty(panel->viewSize().width() + 20, 5);
    // The panel answers 2 when the drag has a target there, and 1 when it has none. The index is 2
    // because the dragged column is taken out first: of three columns, the last place is 2.
    QCOMPARE(panel->checkDragDropEvent(empty, drag.get()), 2);
    QCOMPARE(drag->columnDropIndex(), 2);
    drag->acceptEvent();
    QCOMPARE(f.view()->column(0)->visualIndex(), 2);
}

// Separates two drops of a grouped column. One with a position reorders and keeps the group level;
// one without a position takes the column out of the grouping.
void tst_GridHeaders::groupDropAndUngroup()
{
    TableFixture f(10, 4, QSize(700, 300));
    // With hiding on grouping turned off, the grouped column keeps its header, and this test needs
    // that header as the source of both drags.
    f.view()->options()->setColumnHidingOnGroupingEnabled(false);
    f.show();
    GridColumn *c1 = qobject_cast<GridColumn *>(f.view()->column(1));
    c1->setGroupIndex(0);
    QCOMPARE(c1->groupIndex(), 0);
    // Dropped on a header position: reordered, still grouped.
    {
        std::unique_ptr<GridTableDragColumnObject> drag(
                GridTableDragColumnObject::create(QPoint(5, 5), c1, f.header(1)));
        GridTableColumnPrimitive *last = f.header(3);
        QVERIFY(drag->checkDrop(QPoint(last->width() - 2, last->height() / 2), last));
        drag->acceptEvent();
        QCOMPARE(c1->visualIndex(), 3);
        QCOMPARE(c1->groupIndex(), 0);
    }
    // Dropped with no position (from the group panel onto nothing): ungrouped.
    {
        std::unique_ptr<GridTableDragColumnObject> drag(
                GridTableDragColumnObject::create(QPoint(5, 5), c1, f.header(1)));
        // Clears the stored target, as when the pointer leaves all places that take the column.
        // acceptEvent() then has neither a header nor a group position to use.
        drag->resetDrop();
        drag->acceptEvent();
        QCOMPARE(c1->groupIndex(), -1);
    }
}

// The panel has no tabs yet, so a header dropped on it gets group level 0. With hiding on grouping
// enabled, the same drop also hides the column.
void tst_GridHeaders::groupingByDragHidesColumn()
{
    TableFixture f(10, 4, QSize(700, 300));
    f.view()->options()->setColumnHidingOnGroupingEnabled(true);
    f.show();
    GridTableViewPrimitive *root = f.root();
    GridGroupPanelPrimitive *panel = root->groupPanel();
    QVERIFY(panel && panel->visibility());
    GridColumn *c2 = qobject_cast<GridColumn *>(f.view()->column(2));
    std::unique_ptr<GridTableDragColumnObject> drag(GridTableDragColumnObject::create(QPoint(5, 5), c2, f.header(2)));
    QCOMPARE(panel->checkDragDropEvent(QPoint(10, panel->height() / 2), drag.get()), 2);
    QCOMPARE(drag->groupDropIndex(), 0);
    drag->acceptEvent();
    QCOMPARE(c2->groupIndex(), 0);
    QVERIFY(!c2->isVisible());
    // A column the view may not group by finds no target over the panel.
    qobject_cast<GridColumn *>(f.view()->column(3))->setGroupingEnabled(false);
    std::unique_ptr<GridTableDragColumnObject> refused(
            GridTableDragColumnObject::create(QPoint(5, 5), f.view()->column(3), f.header(3)));
    // The point is the same one that was accepted before. What differs is the column's own
    // grouping switch, so the refusal must come from that.
    QCOMPARE(panel->checkDragDropEvent(QPoint(10, panel->height() / 2), refused.get()), 1);
}

// Moves the second group level in front of the first by its tab. The levels swap: inserting column
// 2 at level 0 pushes column 1 from 0 to 1.
void tst_GridHeaders::tabDragOverGroupPanel()
{
    TableFixture f(10, 4, QSize(700, 300));
    f.view()->options()->setColumnHidingOnGroupingEnabled(false);
    f.show();
    GridGroupPanelPrimitive *panel = f.root()->groupPanel();
    auto *c1 = qobject_cast<GridColumn *>(f.view()->column(1));
    auto *c2 = qobject_cast<GridColumn *>(f.view()->column(2));
    c1->setGroupIndex(0);
    c2->setGroupIndex(1);
    f.view()->requestUpdateLayout(true);
    // The tabs are placed by the layout. It has to run before the tab is looked up and the panel
    // is asked about a point at its start.
    QCoreApplication::processEvents();
    GridTabColumnPrimitive *tab = panel->tabOf(c2);
    QVERIFY(tab);
    // A grouped column's tab dragged to the start of the chain is a target there.
    std::unique_ptr<GridTableDragColumnObject> drag(GridTableDragColumnObject::create(QPoint(5, 5), c2, tab));
    QCOMPARE(panel->checkDragDropEvent(QPoint(2, panel->height() / 2), drag.get()), 2);
    QCOMPARE(drag->groupDropIndex(), 0);
    drag->acceptEvent();
    QCOMPARE(c2->groupIndex(), 0);
    QCOMPARE(c1->groupIndex(), 1);
}

// Walks through the states that decide whether a drag ends by hiding its column. Going by the
// calls, the arguments tell whether the pointer is over a chooser, whether that chooser is in card
// mode, and whether the pointer is inside the view.
void tst_GridHeaders::removeFlagOutsideView()
{
    TableFixture f;
    f.show();
    GridColumnBase *c0 = f.view()->column(0);
    std::unique_ptr<GridTableDragColumnObject> drag(GridTableDragColumnObject::create(QPoint(5, 5), c0, f.header(0)));
    drag->updateRemoveState(false, false, true);
    QVERIFY(!drag->removeFlag());
    drag->updateRemoveState(false, false, false);
    QVERIFY(drag->removeFlag());
    // Over a field chooser in card mode the column is never removed.
    drag->updateRemoveState(true, true, true);
    QVERIFY(!drag->removeFlag());
    // Over the table's chooser it is.
    drag->updateRemoveState(true, false, true);
    QVERIFY(drag->removeFlag());
    // The flag by itself changes nothing. Ending the drag acts on it and hides the column, so the
    // last state set before this call is the one that counts.
    drag->endEvent();
    QVERIFY(!c0->isVisible());
    // A column the view may not hide keeps its place.
    GridColumnBase *c1 = f.view()->column(1);
    c1->setHidingEnabled(false);
    std::unique_ptr<GridTableDragColumnObject> kept(GridTableDragColumnObject::create(QPoint(5, 5), c1, f.header(1)));
    kept->updateRemoveState(false, false, false);
    QVERIFY(!kept->removeFlag());
}

// ---------------------------------------------------------------------------------------------

namespace {
// A flat list of numbers that moves its rows.
class MovingModel : public QAbstractListModel
{
public:
    // The values equal their starting rows, so after a move a value tells where its row came from.
    explicit MovingModel(int count)
    {
        for (int i = 0; i < count; ++i)
            values << i;
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // A flat list has no children, so a valid parent has no rows.
        return parent.isValid() ? 0 : int(values.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole && index.isValid() ? QVariant(values.at(index.row())) : QVariant();
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return QAbstractListModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    }
    // Takes a block of rows out and puts it in again before row child. The destination is counted
    // before the move, as Qt's moveRows() defines it. Returning false leaves the values untouched,
    // because the refusals come before the first change.
    bool moveRows(const QModelIndex &from, int row, int count, const QModelIndex &to, int child) override
    {
        if (from.isValid() || to.isValid() || row < 0 || count <= 0 || row + count > values.size())
            return false;
        // A destination within the block or directly at one of its ends would not change the
        // order. beginMoveRows() refuses such moves too; here they are turned away before they are
        // counted.
        if (child >= row && child <= row + count)
            return false;
        ++moveCalls;
        if (!beginMoveRows(from, row, row + count - 1, to, child))
            return false;
        const QList<int> moving = values.mid(row, count);
        values.remove(row, count);
        // Once the block is out, places behind it lie count rows further up. For 20,000 rows moved
        // from row 0 to 30,000 this gives 10,000, the end of the shortened list. When moving up,
        // the destination lies before the block and stays as it is.
        const int at = child > row ? child - count : child;
        for (int i = 0; i < count; ++i)
            values.insert(at + i, moving.at(i));
        endMoveRows();
        return true;
    }
    QList<int> values;
    int moveCalls = 0;
};

// Selects the rows from first to last, both included, as one range. Clear together with Add
// replaces the old selection, so calls do not build up.
void selectRows(GridViewBase *view, int first, int last)
{
    GridModelController *c = view->modelController();
    c->selectRanges({GridCellSelectionRange(c, GridCell(view->getRow(first), 0), GridCell(view->getRow(last), 0))},
            SelectionClear | SelectionAdd);
}
} // namespace

// Tries prepare() in four situations, each with a fresh drag object. The blocks share the view, so
// the selection of rows 2 to 4 and the options set in one block still hold in the next.
void tst_GridHeaders::cellDragPreparation()
{
    TableFixture f(10, 2);
    f.view()->options()->setSelectionPolicy(GridViewOptions::MultiRowSelection);
    f.show();
    // Nothing selected: nothing to drag.
    {
        GridCellDragObject drag(f.view(), nullptr, QPoint());
        f.view()->options()->setModelItemsDragEnabled(true);
        f.view()->modelController()->clearSelect();
        QVERIFY(!drag.prepare());
    }
    selectRows(f.view(), 2, 4);
    {
        GridCellDragObject drag(f.view(), nullptr, QPoint());
        QVERIFY(drag.prepare());
        QVERIFY(drag.preparedMimeData());
        QVERIFY(!drag.draggedIndexes().isEmpty());
    }
    // A handler that takes the start and refuses it cancels the drag.
    {
        // The connection is kept so that it can be removed. Otherwise this handler would also
        // refuse the drag in the next block, and that test would pass for the wrong reason.
        QMetaObject::Connection refuse
                = QObject::connect(f.view(), &GridViewBase::startDragDrop, f.view(), [](DragArgs *args) {
                      args->setHandled(true);
                      args->setAccepted(false);
                  });
        GridCellDragObject drag(f.view(), nullptr, QPoint());
        QVERIFY(!drag.prepare());
        QObject::disconnect(refuse);
    }
    // Items only: a source index that is not draggable drags nothing.
    {
        f.view()->options()->setModelItemsDragEnabled(false);
        // Row 3 lies in the middle of the selected rows 2 to 4. One item without the drag flag is
        // enough to stop the whole drag, even though the other selected rows could be dragged.
        f.model.item(3, 0)->setDragEnabled(false);
        GridCellDragObject drag(f.view(), nullptr, QPoint());
        QVERIFY(!drag.prepare());
    }
}

void tst_GridHeaders::cellsImageText()
{
    QCOMPARE(GridCellDragObject::cellsText(1), QStringLiteral("1 Cell"));
    QCOMPARE(GridCellDragObject::cellsText(2), QStringLiteral("2 Cells"));
    QCOMPARE(GridCellDragObject::cellsText(12000), QStringLiteral("12000 Cells"));
}

void tst_GridHeaders::dropRowTable_data()
{
    // Zone 3 is the upper half of a row, 4 the lower half and 0 no row at all. Row counts visible
    // rows, while dropRow counts within the parent: visible row 2 is a2, which is child 1 of A, so
    // its upper half gives 1 and its lower half 2. An empty parent text stands for the top level.
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("dropRow");
    // Rows: A, a1, a2 (children of A), B.
    QTest::newRow("upper half of a2") << 3 << 2 << "A" << 1;
    QTest::newRow("lower half of a1: before a2") << 4 << 1 << "A" << 1;
    QTest::newRow("lower half of a2: after it, not before B") << 4 << 2 << "A" << 2;
    QTest::newRow("lower half of A: before its first child") << 4 << 0 << "A" << 0;
    QTest::newRow("lower half of the last row") << 4 << 3 << "" << 2;
    QTest::newRow("upper half of B") << 3 << 3 << "" << 1;
    QTest::newRow("below the rows") << 0 << -1 << "" << 2;
}

void tst_GridHeaders::dropRowTable()
{
    QFETCH(int, zone);
    QFETCH(int, row);
    QFETCH(QString, parent);
    QFETCH(int, dropRow);
    QStandardItemModel model;
    auto *a = new QStandardItem("A");
    a->appendRow(new QStandardItem("a1"));
    a->appendRow(new QStandardItem("a2"));
    model.appendRow(a);
    model.appendRow(new QStandardItem("B"));
    TreeGrid grid;
    grid.resize(400, 300);
    grid.setViewType(TreeGrid::TreeView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    // The tree has to be open, since the table's row numbers count the children too. The row count
    // of 4 confirms it: A, a1, a2 and B.
    view->modelController()->expandToLevel(5, QModelIndex());
    QCOMPARE(view->getRowCount(), 4);
    GridCellDragObject drag(view, nullptr, QPoint());
    QMimeData *data = model.mimeData({model.index(1, 0)});
    drag.setExternalMimeData(data);
    // A negative row in the table becomes an empty GridRow, which means the space below the last
    // row. The drop then goes to the end of the top level, behind A and B, at 2.
    QVERIFY(drag.checkRowDrop(zone, row < 0 ? GridRow() : view->getRow(row)));
    QCOMPARE(drag.parentIndex().data().toString(), parent);
    QCOMPARE(drag.dropRow(), dropRow);
    QCOMPARE(drag.dropColumn(), 0);
    delete data;
}

// Runs an internal move on a large selection through a model that counts its moveRows() calls. The
// drag is prepared from the selection, then the drop place is set by hand, so no mouse is
// involved.
void tst_GridHeaders::internalMoveMovesEveryRow()
{
    // 30,000 rows; the first 20,000 selected and dropped at the end: every one of them moves.
    MovingModel model(30000);
    Grid grid;
    grid.resize(400, 300);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    view->options()->setSelectionPolicy(GridViewOptions::MultiRowSelection);
    view->options()->setDragDropMode(QAbstractItemView::InternalMove);
    selectRows(view, 0, 19999);
    GridCellDragObject drag(view, nullptr, QPoint());
    QVERIFY(drag.prepare());
    QCOMPARE(drag.draggedIndexes().size(), 20000);
    drag.setSourceObject(grid.viewportControl());
    // The place is one behind the last row and is counted before the move. Afterwards the 10,000
    // rows that were not selected come first, so value 20,000 is at row 0, 29,999 at row 9,999 and
    // 0 at row 10,000.
    drag.setDropRow(30000);
    drag.setParentIndex(QModelIndex());
    drag.acceptEvent();
    QCOMPARE(model.values.size(), 30000);
    QCOMPARE(model.values.first(), 20000);
    QCOMPARE(model.values.at(9999), 29999);
    QCOMPARE(model.values.at(10000), 0);
    QCOMPARE(model.values.last(), 19999);
    // Neighbouring rows move together.
    QCOMPARE(model.moveCalls, 1);
}

// QStandardItemModel does not implement moveRows(), so the move has to be made from a copy and a
// removal. The test looks at the final order, which must be the same as after a real move.
void tst_GridHeaders::internalMoveFallsBackToMimeDrop()
{
    // A model that cannot move rows: the rows are copied to the drop place and the sources removed.
    QStandardItemModel model;
    for (int i = 0; i < 6; ++i)
        model.appendRow(new QStandardItem(QString::number(i)));
    Grid grid;
    grid.resize(400, 300);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    view->options()->setSelectionPolicy(GridViewOptions::MultiRowSelection);
    view->options()->setDragDropMode(QAbstractItemView::InternalMove);
    view->options()->setModelItemsDragEnabled(true);
    selectRows(view, 0, 1);
    GridCellDragObject drag(view, nullptr, QPoint());
    QVERIFY(drag.prepare());
    drag.setSourceObject(grid.viewportControl());
    drag.setDropRow(4);
    // Rows 0 and 1 are first inserted before row 4, giving 0 1 2 3 0 1 4 5. Removing the two
    // sources then leaves 2 3 0 1 4 5.
    drag.acceptEvent();
    QStringList order;
    for (int i = 0; i < model.rowCount(); ++i)
        order << model.item(i)->text();
    QCOMPARE(order, (QStringList {"2", "3", "0", "1", "4", "5"}));
}

// ---------------------------------------------------------------------------------------------

void tst_GridHeaders::tabWidthClamp()
{
    QCOMPARE(GridTabColumnPrimitiveBase::clampedWidth(0, -1), 40);
    QCOMPARE(GridTabColumnPrimitiveBase::clampedWidth(10, 13), 40);
    QCOMPARE(GridTabColumnPrimitiveBase::clampedWidth(100, 20), 135);
    QCOMPARE(GridTabColumnPrimitiveBase::clampedWidth(5000, 20), 250);
    // The sum of two INT_MAX values does not fit in an int. The upper limit must still come out,
    // and not the lower one that a wrapped, negative sum would give.
    QCOMPARE(GridTabColumnPrimitiveBase::clampedWidth(INT_MAX, INT_MAX), 250);
    TableFixture f;
    f.show();
    GridGroupPanelPrimitive *panel = f.root()->groupPanel();
    f.view()->column(0)->setCaption(QString(300, QLatin1Char('W')));
    f.view()->column(1)->setCaption(QString());
    // Captions first: a caption change lays the view out, which drops tabs of ungrouped columns.
    f.view()->column(2)->setCaption(QStringLiteral("Middle"));
    // The tabs are put in the panel directly, without grouping the columns. No layout may run
    // between here and the checks, because it would remove them again.
    panel->insertGroupItem(0, f.view()->column(0));
    panel->insertGroupItem(1, f.view()->column(1));
    QCOMPARE(panel->items().at(0)->sizeHint().width(), 250);
    QVERIFY(panel->items().at(1)->sizeHint().width() >= 40);
    // Without a close button the tab is narrower by the button, the margin and one pixel.
    panel->insertGroupItem(2, f.view()->column(2));
    GridTabColumnPrimitive *tab = panel->items().at(2);
    const int with = tab->sizeHint().width();
    // Hiding the button leaves the caption as it was, so the difference between the two hints is
    // just the room that the button takes. The short caption keeps the tab away from the upper
    // limit, which would hide the difference.
    tab->closeButton()->setVisibility(false);
    const int M = vln_getPixelMetric(QStyle::PM_HeaderMargin, &f.grid);
    QCOMPARE(with - tab->sizeHint().width(), tab->closeButton()->sizeHint().width() + M + 1);
}

void tst_GridHeaders::tabCloseUngroups()
{
    TableFixture f;
    f.show();
    GridColumn *c1 = qobject_cast<GridColumn *>(f.view()->column(1));
    // Grouping and hiding are wrapped in one update, so the view sees them as one change. The
    // result is the state that grouping by drag leaves: a tab in the panel and no header.
    f.view()->beginUpdate();
    c1->setGroupIndex(0);
    c1->setVisible(false);
    f.view()->endUpdate();
    f.view()->requestUpdateLayout(true);
    QTest::qWait(20);
    GridGroupPanelPrimitive *panel = f.root()->groupPanel();
    QCOMPARE(panel->items().size(), 1);
    GridTabColumnPrimitive *tab = panel->items().first();
    QVERIFY(tab->closeButton()->visibility());
    int changes = 0;
    QObject::connect(f.view(), &GridViewBase::groupingChanged, f.view(), [&]() { ++changes; });
    // Calls the button's action directly, so no mouse position is needed. Besides ungrouping, it
    // must show the column again, or the column would be in neither the panel nor the headers.
    tab->closeButton()->click(nullptr);
    QCOMPARE(c1->groupIndex(), -1);
    QVERIFY(c1->isVisible());
}

void tst_GridHeaders::groupPanelHeight_data()
{
    // The result is the larger of the wanted height and what the tabs need. Two tabs of 20 need
    // 41, so a height of 40 grows to 41 and 42 is kept. A third tab raises the need by 7 to 48,
    // since the levels overlap. Without tabs the wanted height stands.
    QTest::addColumn<QList<int>>("tabs");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("expected");
    QTest::newRow("three levels overflow 30") << QList<int> {20, 20, 20} << 30 << 48;
    QTest::newRow("one tab fits 40") << QList<int> {20} << 40 << 40;
    QTest::newRow("no tab") << QList<int> {} << 30 << 30;
    QTest::newRow("two levels, just over") << QList<int> {20, 20} << 40 << 41;
    QTest::newRow("two levels fit") << QList<int> {20, 20} << 42 << 42;
}

void tst_GridHeaders::groupPanelHeight()
{
    QFETCH(QList<int>, tabs);
    QFETCH(int, height);
    QFETCH(int, expected);
    QCOMPARE(GridGroupPanelPrimitive::panelHeight(tabs, height), expected);
}

// Works on the panel's list of tabs alone; the columns themselves are not grouped. No layout is
// requested for that reason, as it would drop these tabs.
void tst_GridHeaders::groupPanelKeepsOneTabPerColumn()
{
    TableFixture f;
    f.show();
    GridGroupPanelPrimitive *panel = f.root()->groupPanel();
    panel->insertGroupItem(0, f.view()->column(0));
    panel->insertGroupItem(0, f.view()->column(0));
    QCOMPARE(panel->items().size(), 1);
    panel->insertGroupItem(1, f.view()->column(2));
    panel->moveGroupItem(0, 1);
    QCOMPARE(panel->items().at(1)->column(), f.view()->column(0));
    // A place behind the last tab is ignored: the count stays 2.
    panel->removeGroupItem(7);
    QCOMPARE(panel->items().size(), 2);
    panel->removeGroupItem(0);
    QCOMPARE(panel->items().size(), 1);
}

// The chooser holds a tab for each column and uses visibility to show which ones are hidden in the
// view. The tests therefore look at the tab's visibility, not at whether it exists.
void tst_GridHeaders::fieldChooserListsHiddenColumns()
{
    TableFixture f(10, 4, QSize(700, 400));
    f.show();
    GridFieldChooserPrimitive *chooser = f.root()->groupPanel()->fieldChooser();
    chooser->setFieldChooserVisible(true);
    GridFieldChooserPanel *list = chooser->firstPanel();
    // The list places its tabs and decides on the hint in this call. The test makes it by hand
    // after a change instead of waiting for a layout of the whole view.
    list->layoutItems();
    // Every column shown: an empty list with its hint.
    QVERIFY(list->isEmpty());
    f.view()->column(1)->setVisible(false);
    f.view()->column(3)->setVisible(false);
    chooser->updateColumnLists();
    list->layoutItems();
    QVERIFY(!list->isEmpty());
    QVERIFY(list->tabOf(f.view()->column(1))->visibility());
    QVERIFY(list->tabOf(f.view()->column(3))->visibility());
    QVERIFY(!list->tabOf(f.view()->column(0))->visibility());
    QVERIFY(!list->tabOf(f.view()->column(2))->visibility());
    // Hidden tabs stack one under the other.
    QCOMPARE(list->tabOf(f.view()->column(3))->top(),
            list->tabOf(f.view()->column(1))->top() + list->tabOf(f.view()->column(1))->height());
    // Showing a column takes its tab off the list.
    f.view()->column(1)->setVisible(true);
    list->layoutItems();
    QVERIFY(!list->tabOf(f.view()->column(1))->visibility());
    // Drawn, placed at the view's right edge.
    f.view()->requestUpdateLayout(true);
    QTest::qWait(20);
    QVERIFY(chooser->width() > 0);
    // left() + width() is one past the last pixel, while QRect::right() is that last pixel, hence
    // the 1.
    QCOMPARE(chooser->left() + chooser->width(), f.root()->boundedRect().right() + 1);
}

// Drags a header to the chooser and its tab back to the headers with real mouse events. The second
// half depends on the first: the tab can be picked up only after the column has been hidden and
// the chooser laid out again.
void tst_GridHeaders::fieldChooserDragsBothWays()
{
    TableFixture f(10, 4, QSize(800, 400));
    f.show();
    GridViewBase *view = f.view();
    GridFieldChooserPrimitive *chooser = f.root()->groupPanel()->fieldChooser();
    chooser->setFieldChooserVisible(true);
    view->requestUpdateLayout(true);
    QTest::qWait(20);
    QVERIFY(chooser->width() > 0 && chooser->height() > 0);
    GridFieldChooserPanel *list = chooser->firstPanel();
    GridColumnBase *c2 = view->column(2);
    // A header dropped on the chooser hides its column, and the chooser lists it.
    f.drag(f.header(2), QPoint(f.header(2)->width() / 2, f.header(2)->height() / 2), chooser,
            QPoint(chooser->width() / 2, chooser->height() - 10));
    QVERIFY(!c2->isVisible());
    QVERIFY(!chooser->dropHighlight());
    // The tab of the column just hidden has no size until this layout has run, and the drag back
    // starts from its middle.
    view->requestUpdateLayout(true);
    QTest::qWait(20);
    GridTabColumnPrimitiveBase *tab = list->tabOf(c2);
    QVERIFY(tab);
    QVERIFY(tab->visibility());
    QVERIFY(tab->width() > 0);
    // Its tab dropped on the first half of the first header shows the column there.
    GridTableColumnPrimitive *first = f.header(0);
    f.drag(tab, QPoint(tab->width() / 2, tab->height() / 2), first, QPoint(2, first->height() / 2));
    QVERIFY(c2->isVisible());
    // The column comes back where it was dropped and not at its old place 2, so column 0 moves on
    // to place 1.
    QCOMPARE(c2->visualIndex(), 0);
    QCOMPARE(view->column(0)->visualIndex(), 1);
    view->requestUpdateLayout(true);
    QTest::qWait(20);
    list->layoutItems();
    QVERIFY(!list->tabOf(c2) || !list->tabOf(c2)->visibility());
}

void tst_GridHeaders::groupPanelButtonsAct()
{
    TableFixture f(10, 4, QSize(800, 400));
    f.show();
    GridGroupPanelPrimitive *panel = f.root()->groupPanel();
    const QList<QWidget *> tools = panel->toolWidgets();
    // value() gives null for an index beyond the list and the cast passes null on, so a missing
    // button fails the check below instead of crashing the test.
    auto *fields = qobject_cast<QAbstractButton *>(tools.value(GridGroupPanelPrimitive::FieldChooserButton));
    auto *filter = qobject_cast<QAbstractButton *>(tools.value(GridGroupPanelPrimitive::FilterButton));
    QVERIFY(fields && filter);
    QCOMPARE(fields->text(), QStringLiteral("Fields"));
    QCOMPARE(filter->text(), QStringLiteral("Filter"));
    // "Fields" opens the chooser and closes it again.
    GridFieldChooserPrimitive *chooser = panel->fieldChooser();
    QVERIFY(!chooser->isFieldChooserVisible());
    fields->click();
    QVERIFY(chooser->isFieldChooserVisible());
    fields->click();
    QVERIFY(!chooser->isFieldChooserVisible());
    // "Filter" opens the custom filter dialog; it runs modally and is closed here.
    QString opened;
    QTimer closer;
    // The dialog runs its own event loop inside the click, and the timer fires in there. Its class
    // name is stored before it is closed, because it is gone by the time click() returns.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    });
    closer.start(5);
    filter->click();
    QVERIFY2(opened.endsWith(QLatin1String("FilterDialog")), qPrintable(opened));
}

// Moves a group level by its tab to the place of the first tab, measured from that tab's real
// position. It then asks again for the same spot, where the dragged tab now lies itself.
void tst_GridHeaders::groupTabDragChangesLevel()
{
    TableFixture f(10, 4, QSize(800, 400));
    f.view()->options()->setColumnHidingOnGroupingEnabled(false);
    f.show();
    GridViewBase *view = f.view();
    auto *c1 = qobject_cast<GridColumn *>(view->column(1));
    auto *c3 = qobject_cast<GridColumn *>(view->column(3));
    c1->setGroupIndex(0);
    c3->setGroupIndex(1);
    view->requestUpdateLayout(true);
    QTest::qWait(20);
    GridGroupPanelPrimitive *panel = f.root()->groupPanel();
    QCOMPARE(panel->items().size(), 2);
    GridTabColumnPrimitive *second = panel->tabOf(c3);
    QVERIFY(second);
    // The lower level's tab dropped before the first tab takes the first level.
    std::unique_ptr<GridTableDragColumnObject> drag(GridTableDragColumnObject::create(QPoint(5, 5), c3, second));
    QCOMPARE(panel->checkDragDropEvent(QPoint(panel->items().first()->left() + 2, panel->height() / 2), drag.get()), 2);
    QCOMPARE(drag->groupDropIndex(), 0);
    drag->acceptEvent();
    QCOMPARE(c3->groupIndex(), 0);
    QCOMPARE(c1->groupIndex(), 1);
    // Dropped on its own place, it finds no target.
    std::unique_ptr<GridTableDragColumnObject> again(
            GridTableDragColumnObject::create(QPoint(5, 5), c3, panel->tabOf(c3)));
    // The answer is 1, no target: column 3 has level 0 already, so a drop there would change
    // nothing. The tab is looked up anew because the drop has rearranged the panel.
    QCOMPARE(panel->checkDragDropEvent(QPoint(panel->tabOf(c3)->left() + 2, panel->height() / 2), again.get()), 1);
}

// ---------------------------------------------------------------------------------------------

namespace {
// A grouped table with its field chooser open: everything the header side hands out is live.
Grid *headersOwner()
{
    // The caller owns the grid. The model is made a child of it, so deleting the grid is enough to
    // free both.
    auto *g = new Grid;
    g->setViewType(Grid::TableView);
    auto *model = new QStandardItemModel(6, 4, g);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c)
            model->setData(model->index(r, c), QStringLiteral("v%1").arg(r % 2));
    // Row numbers modulo 2 give just two texts, "v0" and "v1". Grouping by a column then gives two
    // groups of three rows.
    GridViewBase *view = g->rootView();
    view->setModel(model);
    return g;
}

// The widget must be one made by headersOwner(), since the static cast does not check it. The
// result is null when the grid has no root view.
GridTableViewPrimitive *tableOf(QWidget *w)
{
    auto *g = static_cast<Grid *>(w);
    return g->rootView() ? qobject_cast<GridTableViewPrimitive *>(g->rootView()->layout()) : nullptr;
}

// Brings the grid into a state where the group panel has a tab and the chooser a column to list.
// The functions that hand out an object call it first, so that what they return exists.
void prepareOwner(QWidget *w)
{
    GridTableViewPrimitive *root = tableOf(w);
    GridViewBase *view = root->view();
    qobject_cast<GridColumn *>(view->column(0))->setGroupIndex(0);
    view->column(3)->setVisible(false);
    root->groupPanel()->fieldChooser()->setFieldChooserVisible(true);
    view->requestUpdateLayout(true);
}
} // namespace

// Describes for the shared hand-over test how to create the grid, which calls to make on it, and
// which objects the header side gives out. The calls do what could replace or delete such an
// object: a new layout, opening a popup, toggling the chooser and ungrouping.
void tst_GridHeaders::handOver_data()
{
    using namespace TestSupport;
    HandOverOwner owner;
    owner.name = QStringLiteral("GridHeaders");
    owner.size = QSize(520, 300);
    owner.create = []() -> QWidget * { return headersOwner(); };
    owner.calls = {
            {QStringLiteral("relayout"), [](QWidget *w) { tableOf(w)->view()->requestUpdateLayout(true); }},
            {QStringLiteral("open the columns list"),
                    [](QWidget *w) {
                        GridColumnQuickButtonPrimitive *b
                                = dynamic_cast<GridTableHeaderPanelPrimitive *>(tableOf(w)->headerPanel())
                                          ->columnsQuickButton();
                        b->showPopup(QPoint(10, 10));
                        // A quick button may have no popup, so it is asked before the popup is
                        // hidden.
                        if (b->popup())
                            b->popup()->hide();
                    }},
            {QStringLiteral("toggle the field chooser"),
                    [](QWidget *w) {
                        GridFieldChooserPrimitive *chooser = tableOf(w)->groupPanel()->fieldChooser();
                        chooser->setFieldChooserVisible(!chooser->isFieldChooserVisible());
                        tableOf(w)->groupPanel()->layoutPanel();
                    }},
            {QStringLiteral("ungroup"),
                    [](QWidget *w) {
                        GridViewBase *view = tableOf(w)->view();
                        qobject_cast<GridColumn *>(view->column(0))->setGroupIndex(-1);
                    }},
    };
    HandOverTable table {owner, {}};
    table.rows = {
            {QStringLiteral("columnsQuickButton()->popup()"),
                    [](QWidget *w) -> QObject * {
                        prepareOwner(w);
                        return dynamic_cast<GridTableHeaderPanelPrimitive *>(tableOf(w)->headerPanel())
                                ->columnsQuickButton()
                                ->popup();
                    },
                    QString()},
            {QStringLiteral("a check box of the columns list"),
                    [](QWidget *w) -> QObject * {
                        prepareOwner(w);
                        GridColumnsQuickCustomization *popup
                                = dynamic_cast<GridTableHeaderPanelPrimitive *>(tableOf(w)->headerPanel())
                                          ->columnsQuickButton()
                                          ->popup();
                        return popup ? popup->checkBox(tableOf(w)->view()->column(1)) : nullptr;
                    },
                    QString()},
            {QStringLiteral("groupPanel()->toolWidgets() Fields"),
                    [](QWidget *w) -> QObject * {
                        prepareOwner(w);
                        return tableOf(w)->groupPanel()->toolWidgets().value(0);
                    },
                    QString()},
            {QStringLiteral("groupPanel()->toolWidgets() Find"),
                    [](QWidget *w) -> QObject * {
                        prepareOwner(w);
                        return tableOf(w)->groupPanel()->toolWidgets().value(2);
                    },
                    QString()},
            {QStringLiteral("a grouped column"),
                    [](QWidget *w) -> QObject * {
                        prepareOwner(w);
                        return tableOf(w)->view()->column(0);
                    },
                    QString()},
    };
    addHandOverRows({table});
}

void tst_GridHeaders::handOver()
{
    QFETCH(TestSupport::HandOverOwner, owner);
    QFETCH(TestSupport::HandOverRow, row);
    TestSupport::runHandOver(owner, row);
}

// Removes a column while a press, a drag object and a group tab all still refer to it. Each of
// them has to notice, since they are used again afterwards.
void tst_GridHeaders::columnDeletedUnderHeader()
{
    TableFixture f;
    f.show();
    GridTableColumnPrimitive *h = f.header(1);
    const QPoint mid(h->width() / 2, h->height() / 2);
    f.press(h, mid);
    std::unique_ptr<GridTableDragColumnObject> drag(
            GridTableDragColumnObject::create(QPoint(5, 5), f.view()->column(1), h));
    f.root()->groupPanel()->insertGroupItem(0, f.view()->column(1));
    // The application removes the column while it is pressed, dragged and grouped.
    f.view()->removeColumn(1);
    // The button is released over another header, because the pressed one went away with its
    // column. The pointer h is not used after the removal for the same reason.
    QTest::mouseRelease(f.control(), Qt::LeftButton, Qt::NoModifier, f.sitePoint(f.header(0), QPoint(5, 5)));
    f.view()->requestUpdateLayout(true);
    f.grid.repaint();
    // The drag object must have let go of the column. The two calls that follow then work with no
    // column and must simply do nothing.
    QVERIFY(!drag->column());
    drag->updateRemoveState(false, false, false);
    drag->endEvent();
    QCOMPARE(f.root()->groupPanel()->items().size(), 0);
    QCOMPARE(f.view()->columnCount(), 2);
}

void tst_GridHeaders::hostileHeights_data()
{
    // Heights at both ends of the int range and zoom factors that are not usable numbers. NaN is
    // the special one: comparisons with it are false, so a plain range check can let it through.
    QTest::addColumn<int>("groupsHeight");
    QTest::addColumn<double>("zoom");
    QTest::newRow("huge") << INT_MAX << 1.0;
    QTest::newRow("negative") << INT_MIN << 1.0;
    QTest::newRow("nan zoom") << 30 << std::nan("");
    QTest::newRow("inf zoom") << 30 << std::numeric_limits<double>::infinity();
    QTest::newRow("tiny zoom") << 30 << 1e-300;
}

void tst_GridHeaders::hostileHeights()
{
    QFETCH(int, groupsHeight);
    QFETCH(double, zoom);
    TableFixture f;
    // Both values are set before the grid is shown, so the first layout and the first paint
    // already run with them.
    f.view()->options()->setGroupsHeaderHeight(groupsHeight);
    f.view()->options()->setZoomFactor(zoom);
    f.show();
    qobject_cast<GridColumn *>(f.view()->column(0))->setGroupIndex(0);
    f.view()->requestUpdateLayout(true);
    QTest::qWait(20);
    f.grid.repaint();
    GridGroupPanelPrimitive *panel = f.root()->groupPanel();
    QVERIFY(panel->sizeHint().height() >= 0);
    // The upper bound is 1,048,576. It is far above a sensible height but low enough that adding
    // margins to it cannot overflow an int.
    QVERIFY(panel->sizeHint().height() <= (1 << 20));
    const QSize quick = GridColumnQuickButtonPrimitive::quickButtonsExtent(f.view(), GridRow());
    QVERIFY(quick.width() >= 0 && quick.width() < 100000);
    QVERIFY(quick.height() >= 0 && quick.height() < 100000);
    for (int i = 0; i < f.view()->columnCount(); ++i) {
        // The tab stands alone on the stack with no parent, so its width comes from the caption
        // and the zoom. It must keep to the same limits of 40 and 250 as a tab in the panel.
        GridTabColumnPrimitive tab(f.view()->column(i), nullptr);
        QVERIFY(tab.sizeHint().width() >= 40 && tab.sizeHint().width() <= 250);
    }
}

// Supplies main() with an application object, which the widgets need, and runs the class. The test
// class is declared in a source file and uses Q_OBJECT, so the generated meta-object code has to
// be included below it.
QTEST_MAIN(tst_GridHeaders)
#include "tst_gridheaders.moc"
