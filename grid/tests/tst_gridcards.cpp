// The card layout's arithmetic (cards per line, the cards of a line, flowing and aligning), and
// the card view built on it: geometry, flow, titles, the remove button, keys and the caches.

#include <memory>

#include <QtTest/QtTest>
#include <QtGui/QPixmapCache>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyleFactory>
#include <QtPrintSupport/QPrinter>

#include <VorlinBase/DPIHelper.h>
#include <VorlinTestSupport/HandOver.h>

#include "controller/GridModelController.h"
#include "editors/GridEditor.h"
#include "editors/GridEditorBase.h"
#include "graphics/GraphicControl.h"
#include "primitives/GridTableCellPrimitive.h"
#include "style/drawing/StyleShapedText_p.h"
#include "views/GridViewport.h"
#include "editors/GridCheckBox.h"
#include "primitives/GridCardColumnTabPrimitive.h"
#include "primitives/GridCardRows_p.h"
#include "filter/GridSummary.h"
#include "primitives/GridGroupRowPrimitive.h"
#include "primitives/GridSummaryCellPrimitive.h"
#include "primitives/GridCheckBoxPrimitive.h"
#include "primitives/GridColumnDragObjects.h"
#include "primitives/GridColumnPrimitive.h"
#include "primitives/GridFieldChooserPrimitive.h"
#include "primitives/GridFieldChooserProvider.h"
#include "views/CardGrid.h"
#include "views/GridCardColumn.h"
#include "views/GridCardView.h"
#include "views/GridCardViewOptions.h"
#include "views/GridCardViewPrimitive.h"
#include "views/GridCardLayout_p.h"
#include "views/GridColumn.h"
#include "views/GridColumnHeaderLayout.h"
#include "views/GridThemeManager.h"
#include "views/GridViewOptions.h"

VORLIN_USE_NAMESPACE
using namespace GridCardLayout;

namespace {

QList<Entry> cards(const QList<int> &across, int along = 100)
{
    QList<Entry> list;
    for (int h : across) {
        Entry e;
        e.along = along;
        e.across = h;
        list.append(e);
    }
    return list;
}

// A card grid over rows x 3 text columns, shown at a size.
struct CardFixture
{
    explicit CardFixture(int rows, const QSize &size = QSize(700, 500), int type = CardGrid::CardView)
    {
        grid.setViewType(CardGrid::GridViewType(type));
        model = new QStandardItemModel(rows, 3, &grid);
        model->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("City"), QStringLiteral("Age")});
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 3; ++c)
                model->setData(model->index(r, c), QStringLiteral("v%1-%2").arg(r).arg(c));
        view()->setModel(model);
        view()->options()->setGroupsHeader(false);
        grid.resize(size);
        grid.show();
        settle();
    }
    GridCardView *view() const { return qobject_cast<GridCardView *>(grid.rootView()); }
    GridCardViewPrimitive *root() const { return view()->cardLayout(); }
    GridCardViewOptions *cards() const { return view()->cardOptions(); }
    void settle()
    {
        view()->requestUpdateLayout(true);
        QCoreApplication::processEvents();
        root()->updateLayout();
    }
    GridCardRowLayoutItem *item(int row) const
    {
        auto *rows = static_cast<GridCardRowsPrimitive *>(root()->rowsPrimitive());
        return static_cast<GridCardRowLayoutItem *>(rows->layoutEngine()->findItem(row));
    }
    // The laid-out rectangle of a row, -1 rectangle when not laid out.
    QRect rowRect(int row) const
    {
        for (const GridLaidOutRow &r : root()->laidOutRows())
            if (r.row.rowIndex() == row && r.kind != 5)
                return r.rect;
        return QRect();
    }
    // A card line: a cell with its grid line, at least as high as a caption's header section.
    int lineHeight() const
    {
        const GridLayoutMetrics &m = root()->layoutMetrics();
        const int cell = int(m.itemSize.height() * m.zoomFactor) + m.horizontalLineWidth;
        int caption = 0;
        for (int i = 0; i < view()->columnCount(); ++i) {
            GridColumnBase *c = view()->column(i);
            if (c->isVisible())
                caption = qMax(caption,
                        vln_columnHeaderSizeHint(&grid, c, view()->options()->columnFont(),
                                view()->options()->zoomFactor(), c->caption())
                                .height());
        }
        return qMax(cell, caption);
    }

    CardGrid grid;
    QStandardItemModel *model = nullptr;
};

} // namespace

class tst_GridCards : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void poolFitsCardsInSight_data();
    void poolFitsCardsInSight();
    void perLine_data();
    void perLine();
    void recordStarts_data();
    void recordStarts();
    void alignment_data();
    void alignment();
    void autoHeight();
    void groupRowsTakeWholeLines();
    void verticalOrientation();
    void hostileSizes();

    // The view.
    void cardGeometry_data();
    void cardGeometry();
    void cardsFlowInLines();
    void minimumCountScrolls();
    void recordStartOfTheView();
    void groupRowOpensALine();
    void groupSummariesBesideTheCaption_data();
    void groupSummariesBesideTheCaption();
    void titleAndRemoveButton();
    void arrowKeys_data();
    void arrowKeys();
    void hiddenColumnLeavesEveryCard();
    void captionsFitTheWidest_data();
    void captionsFitTheWidest();
    void fieldChooserListsLineOrder();
    void chooserTabsShowAndHideLines();
    void chooserTabButtons();
    void chooserTabDragMovesLine_data();
    void valueFollowsColumnAlignment_data();
    void valueFollowsColumnAlignment();
    void chooserTabDragMovesLine();
    void paletteClearsBackgrounds();
    void partialPaintsMatchTheWholePage_data();
    void partialPaintsMatchTheWholePage();
    void measuredTextsFollowChanges_data();
    void measuredTextsFollowChanges();
    void keptPicturesFollowChanges_data();
    void keptPicturesFollowChanges();
    void newRowExtent();
    void printsThroughTheView();
    void hostileOptions();
    void handOver_data();
    void handOver();
};

void tst_GridCards::perLine_data()
{
    QTest::addColumn<int>("viewport");
    QTest::addColumn<int>("indent");
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expected");
    QTest::newRow("fits three") << 350 << 0 << 100 << 1 << 10 << 3;
    QTest::newRow("narrower than a card") << 60 << 0 << 100 << 1 << 10 << 1;
    QTest::newRow("minimum 3 even when they do not fit") << 150 << 0 << 100 << 3 << 10 << 3;
    QTest::newRow("maximum lowers") << 2000 << 0 << 100 << 1 << 10 << 10;
    QTest::newRow("maximum -1 is no limit") << 2000 << 0 << 100 << 1 << -1 << 20;
    QTest::newRow("maximum 0 is no limit") << 2000 << 0 << 100 << 1 << 0 << 20;
    QTest::newRow("grouping indent") << 330 << 30 << 100 << 1 << 10 << 3;
    QTest::newRow("two levels of indent") << 330 << 45 << 100 << 1 << 10 << 2;
    QTest::newRow("minimum 0 and nothing fits") << 50 << 0 << 100 << 0 << 10 << 1;
    QTest::newRow("zero card extent") << 500 << 0 << 0 << 1 << 10 << 1;
    QTest::newRow("huge viewport") << INT_MAX << -5 << 1 << 1 << -1 << INT_MAX;
}

void tst_GridCards::poolFitsCardsInSight_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("grouped");
    QTest::newRow("cards") << int(CardGrid::CardView) << false;
    QTest::newRow("vertical cards") << int(CardGrid::CardViewVertical) << false;
    QTest::newRow("grouped cards") << int(CardGrid::CardView) << true;
}

// Every card in sight gets an item, and without groups the pool holds no more than the lines of
// cards that can be in sight: a line is never shorter than a card's frame and title (2 x 5
// padding + 2 x 10 margin + 30 title), or than a card's width for vertical cards.
void tst_GridCards::poolFitsCardsInSight()
{
    QFETCH(int, type);
    QFETCH(bool, grouped);
    CardFixture f(2000, QSize(700, 500), type);
    if (grouped) {
        GridModelController *c = f.view()->modelController();
        c->setGroupOrder(c->getDataBinding(0), 0, SortAscending);
        f.view()->expandAll();
        f.settle();
    }
    auto *rows = static_cast<GridCardRowsPrimitive *>(f.root()->rowsPrimitive());
    GridRowsLayoutEngine *engine = rows->layoutEngine();
    const QList<GridLaidOutRow> laidOut = f.root()->laidOutRows();
    QVERIFY(!laidOut.isEmpty());
    for (const GridLaidOutRow &r : laidOut)
        QVERIFY(engine->findItem(r.row.rowIndex(), r.kind == 5));
    const bool vertical = type == int(CardGrid::CardViewVertical);
    const QRect area = f.root()->scrollableRowsRect();
    const int extent = vertical ? area.width() : area.height();
    const int shortest = vertical ? f.root()->cardWidth() : 2 * 5 + 2 * 10 + 30;
    const int perLine = qMax(1, f.root()->cardsPerLineCache());
    const int bound = (extent / shortest + 3) * perLine + 1;
    // Group rows are lines of their own, as short as a table row: the pool keeps room for them.
    if (!grouped)
        QVERIFY2(engine->itemCount() <= bound,
                 qPrintable(QStringLiteral("%1 items, bound %2").arg(engine->itemCount()).arg(bound)));
}

void tst_GridCards::perLine()
{
    QFETCH(int, viewport);
    QFETCH(int, indent);
    QFETCH(int, extent);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, expected);
    QCOMPARE(cardsPerLine(viewport, indent, extent, minimum, maximum), expected);
}

void tst_GridCards::recordStarts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("data");
    QTest::addColumn<int>("groupRow");
    QTest::addColumn<int>("groupEnd");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    // The 8th card (row 7), ungrouped, 3 per line: its line starts at 6 with 3 cards, fewer on the last line.
    QTest::newRow("eighth card") << 7 << true << -1 << 0 << 20 << 6 << 3;
    QTest::newRow("eighth card on the last line") << 7 << true << -1 << 0 << 8 << 6 << 2;
    QTest::newRow("first card") << 0 << true << -1 << 0 << 20 << 0 << 3;
    // Grouped: positions count from the row after the group row; the group's end bounds the line.
    QTest::newRow("in a group") << 9 << true << 4 << 11 << 30 << 8 << 3;
    QTest::newRow("last line of a group") << 10 << true << 4 << 11 << 30 << 8 << 3;
    QTest::newRow("short group") << 6 << true << 4 << 7 << 30 << 5 << 2;
    QTest::newRow("group row itself") << 4 << false << -1 << 0 << 30 << 4 << 1;
    QTest::newRow("invalid row") << -1 << true << -1 << 0 << 30 << -1 << 1;
}

void tst_GridCards::recordStarts()
{
    QFETCH(int, row);
    QFETCH(bool, data);
    QFETCH(int, groupRow);
    QFETCH(int, groupEnd);
    QFETCH(int, rows);
    QFETCH(int, start);
    QFETCH(int, count);
    int n = -7;
    QCOMPARE(recordStart(row, data, groupRow, groupEnd, rows, 3, &n), start);
    QCOMPARE(n, count);
}

void tst_GridCards::alignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<QList<int>>("rights");
    QTest::addColumn<int>("cardOffset");
    // Three cards of 100 on a line of 340 leave 40 free pixels.
    QTest::newRow("left") << int(Qt::AlignLeft) << QList<int> {0, 100, 200} << QList<int> {99, 199, 299} << 0;
    // Centred: gaps of 10 before each card and 10 after the last; the first card moves inside its entry.
    QTest::newRow("centre") << int(Qt::AlignHCenter) << QList<int> {0, 120, 230} << QList<int> {109, 219, 329} << 10;
    // Far: all three move by 40.
    QTest::newRow("right") << int(Qt::AlignRight) << QList<int> {0, 140, 240} << QList<int> {139, 239, 339} << 40;
}

void tst_GridCards::alignment()
{
    QFETCH(int, alignment);
    QFETCH(QList<int>, lefts);
    QFETCH(QList<int>, rights);
    QFETCH(int, cardOffset);
    QList<Entry> entries = cards({120, 120, 120, 120});
    flow(entries, 340, Qt::Alignment(alignment), false, 1);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(entries.at(i).rect.left(), lefts.at(i));
        QCOMPARE(entries.at(i).rect.right(), rights.at(i));
        QCOMPARE(entries.at(i).rect.top(), 0);
    }
    QCOMPARE(entries.at(0).cardOffset, cardOffset);
    // The fourth card opens the second line; alone on it, it aligns the same way.
    QCOMPARE(entries.at(3).rect.top(), 120);
    QCOMPARE(entries.at(3).rect.left(), 0);
    const int alone = alignment == Qt::AlignHCenter ? 120 : alignment == Qt::AlignRight ? 240 : 0;
    QCOMPARE(entries.at(3).cardOffset, alone);
}

void tst_GridCards::autoHeight()
{
    QList<Entry> entries = cards({120, 150, 130, 90});
    flow(entries, 340, Qt::AlignLeft, true, 1);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(entries.at(i).rect.height(), 150);
    QCOMPARE(entries.at(3).rect.top(), 150);
    QCOMPARE(entries.at(3).rect.height(), 90);
    // Without auto height every card keeps its own.
    entries = cards({120, 150, 130});
    flow(entries, 340, Qt::AlignLeft, false, 1);
    QCOMPARE(entries.at(0).rect.height(), 120);
    QCOMPARE(entries.at(2).rect.height(), 130);
}

void tst_GridCards::groupRowsTakeWholeLines()
{
    QList<Entry> entries = cards({100, 100});
    Entry group;
    group.kind = GroupEntry;
    group.across = 24;
    entries.insert(1, group);
    entries[2].indent = 15;
    flow(entries, 340, Qt::AlignLeft, false, 1);
    // A group row in the middle of a line starts a new line, and the next card starts another.
    QCOMPARE(entries.at(0).rect, QRect(0, 0, 100, 100));
    QCOMPARE(entries.at(1).rect, QRect(0, 100, 340, 24));
    // A card that begins a line also carries the group indent.
    QCOMPARE(entries.at(2).rect, QRect(0, 124, 115, 100));
}

void tst_GridCards::verticalOrientation()
{
    QList<Entry> entries = cards({120, 120, 120});
    flow(entries, 250, Qt::AlignBottom, false, 2);
    // Cards run down the line and lines stack to the right.
    QCOMPARE(entries.at(0).rect, QRect(0, 0, 120, 150));
    QCOMPARE(entries.at(1).rect, QRect(0, 150, 120, 100));
    QCOMPARE(entries.at(2).rect, QRect(120, 0, 120, 250));
}

void tst_GridCards::hostileSizes()
{
    QList<Entry> entries = cards({-5, INT_MAX / 2, 0}, INT_MAX / 4);
    flow(entries, 100, Qt::AlignHCenter | Qt::AlignRight, true, 1);
    for (const Entry &e : entries)
        QVERIFY(e.rect.width() >= 0 && e.rect.height() >= 0);
    QList<Entry> none;
    flow(none, 0, Qt::AlignHCenter, true, 1);
    QVERIFY(none.isEmpty());
}

void tst_GridCards::cardGeometry_data()
{
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("base");
    // The value part is at least 80 pixels (DPI-scaled), times the zoom, truncated.
    QTest::newRow("narrow cells get 80") << 40 << 1.0 << 80;
    QTest::newRow("wide cells") << 150 << 1.0 << 150;
    QTest::newRow("zoomed") << 150 << 1.5 << 150;
    QTest::newRow("zoomed floor") << 10 << 1.25 << 80;
}

void tst_GridCards::cardGeometry()
{
    QFETCH(int, cellWidth);
    QFETCH(double, zoom);
    QFETCH(int, base);
    CardFixture f(5);
    f.view()->options()->setCellWidth(cellWidth);
    f.view()->options()->setZoomFactor(zoom);
    f.settle();
    GridCardViewPrimitive *root = f.root();
    const int scaled = int(vln_DPIScaled(base, f.grid.viewportControl()) * zoom);
    QCOMPARE(root->layoutMetrics().zoomFactor, zoom);
    QCOMPARE(root->cardContentWidth(), scaled);
    // Caption column + value + 2 x padding (5) + 2 x margin (10).
    const int captions = root->columnHeaderLayout()->columnsAreaSize().width();
    QVERIFY(captions > 0);
    QCOMPARE(root->cardWidth(), captions + scaled + 10 + 20);
    // Three lines + 2 x padding + 2 x margin + the title height (30) zoomed.
    QCOMPARE(root->cardHeight(GridRow()), int(3 * f.lineHeight() + 10 + 20 + 30 * zoom));
    QCOMPARE(root->cardExtent(GridRow()), root->cardWidth());
    QCOMPARE(root->cellRowCount(), 3);
    QCOMPARE(root->rowExtent(f.view()->getRow(0), false), root->cardHeight(f.view()->getRow(0)));
}

void tst_GridCards::cardsFlowInLines()
{
    CardFixture f(12);
    GridCardViewPrimitive *root = f.root();
    const int w = root->cardWidth();
    const int h = root->cardHeight(GridRow());
    const int across = root->rowsViewportSize().width();
    const int n = root->cardsPerLine();
    QCOMPARE(n, qBound(1, across / w, 10));
    QVERIFY2(n >= 2, "the fixture is wide enough for two cards a line");
    QCOMPARE(root->cardsPerLineCache(), n);
    const int top = root->scrollableRowsRect().top();
    // Line after line, card after card.
    for (int row = 0; row < qMin(12, 2 * n); ++row) {
        const QRect r = f.rowRect(row);
        QCOMPARE(r, QRect((row % n) * w, top + (row / n) * h, w, h));
    }
    // Orientation 2: cards run down, lines stack to the right.
    CardFixture v(12, QSize(500, 700), CardGrid::CardViewVertical);
    GridCardViewPrimitive *vr = v.root();
    QCOMPARE(vr->orientation(), 2);
    const int vw = vr->cardWidth();
    const int vh = vr->cardHeight(GridRow());
    const int vn = vr->cardsPerLine();
    QCOMPARE(vn, qBound(1, vr->rowsViewportSize().height() / vh, 10));
    QCOMPARE(v.rowRect(0).topLeft(), QPoint(vr->scrollableRowsRect().left(), 0));
    QCOMPARE(v.rowRect(vn > 1 ? 1 : vn).topLeft(),
            vn > 1 ? QPoint(vr->scrollableRowsRect().left(), vh) : QPoint(vr->scrollableRowsRect().left() + vw, 0));
}

void tst_GridCards::minimumCountScrolls()
{
    // A viewport narrower than one card still shows one card a line.
    CardFixture narrow(4, QSize(120, 400));
    QCOMPARE(narrow.root()->cardsPerLine(), 1);
    // Three a line even when they do not fit: the content grows past the viewport and scrolls.
    CardFixture f(9, QSize(400, 400));
    f.cards()->setMinimumItemCount(3);
    f.settle();
    GridCardViewPrimitive *root = f.root();
    QCOMPARE(root->cardsPerLine(), 3);
    QCOMPARE(root->contentWidth(), 3 * root->cardWidth());
    QVERIFY(root->contentWidth() > root->rowsViewportSize().width());
    int min = -1, max = -1, page = -1, step = -1;
    QVERIFY(root->columnsScrollRange(min, max, page, step));
    QCOMPARE(min, 0);
    QCOMPARE(page, root->columnHeaderLayout()->availableSize().width());
    QCOMPARE(max, root->contentWidth() - page);
    QCOMPARE(step, page / 3);
    // The third card of the first line sits past the viewport.
    QCOMPARE(f.rowRect(2).left(), 2 * root->cardWidth());
    QCOMPARE(f.rowRect(3).left(), 0);
    // The maximum lowers, and -1 lifts the limit.
    f.cards()->setMinimumItemCount(1);
    f.cards()->setMaximumItemCount(-1);
    f.grid.resize(4000, 400);
    f.settle();
    QCOMPARE(root->cardsPerLine(), root->rowsViewportSize().width() / root->cardWidth());
    QVERIFY(root->cardsPerLine() > 10);
}

void tst_GridCards::recordStartOfTheView()
{
    CardFixture f(8, QSize(400, 400));
    f.cards()->setMinimumItemCount(3);
    f.cards()->setMaximumItemCount(3);
    f.settle();
    int count = 0;
    // The 8th card (row 7), 3 a line: its line starts at 6 and holds the last two cards.
    QCOMPARE(f.root()->recordStart(7, &count), 6);
    QCOMPARE(count, 2);
    QCOMPARE(f.root()->recordStart(4, &count), 3);
    QCOMPARE(count, 3);
    QCOMPARE(f.root()->recordStart(-1, &count), -1);
    QCOMPARE(count, 1);
}

void tst_GridCards::groupRowOpensALine()
{
    // Two groups of two records: "A" rows 0-1, "B" rows 2-3.
    CardFixture f(4, QSize(1400, 700));
    for (int r = 0; r < 4; ++r)
        f.model->setData(f.model->index(r, 0), r < 2 ? QStringLiteral("A") : QStringLiteral("B"));
    GridModelController *c = f.view()->modelController();
    f.view()->beginUpdate();
    c->setGroupOrder(c->getDataBinding(0), 0, SortAscending);
    f.view()->endUpdate();
    f.view()->expandAll();
    f.settle();
    GridCardViewPrimitive *root = f.root();
    QVERIFY(root->cardsPerLine() >= 3);
    // Grid rows: group A (0), cards 1-2, group B (3), cards 4-5.
    QCOMPARE(f.view()->getRow(0).type(), GridRow::GroupRow);
    QCOMPARE(f.view()->getRow(3).type(), GridRow::GroupRow);
    const QRect groupA = f.rowRect(0);
    const QRect card1 = f.rowRect(1);
    const QRect card2 = f.rowRect(2);
    const QRect groupB = f.rowRect(3);
    const QRect card4 = f.rowRect(4);
    // A group row takes a whole line; the first card of a line carries the group indent (15 a level).
    QCOMPARE(groupA.left(), 0);
    QCOMPARE(groupA.width(), root->contentWidth());
    QCOMPARE(card1.top(), groupA.bottom() + 1);
    QCOMPARE(card1.width(), root->cardWidth() + root->rowIndent(f.view()->getRow(1)));
    QCOMPARE(card2.left(), card1.right() + 1);
    QCOMPARE(card2.top(), card1.top());
    // Group B breaks the line although room is left, and its first card opens another.
    QCOMPARE(groupB.left(), 0);
    QCOMPARE(groupB.top(), card1.bottom() + 1);
    QCOMPARE(card4.left(), 0);
    QCOMPARE(card4.top(), groupB.bottom() + 1);
    // Group rows of cards are the card view's own kind.
    GridCardRowLayoutItem *group = f.item(0);
    QVERIFY(group && group->groupRowPrimitive());
    QVERIFY(dynamic_cast<GridCardGroupRowPrimitive *>(group->groupRowPrimitive()));
    // Within a group the line starts at the first record after the group row.
    int count = 0;
    QCOMPARE(root->recordStart(5, &count), 4);
    QCOMPARE(count, 2);
}

void tst_GridCards::groupSummariesBesideTheCaption_data()
{
    QTest::addColumn<int>("place");
    QTest::newRow("in the group row") << 1;
    QTest::newRow("under the caption") << 2;
}

// Summaries in a card's group row stand in a column at its right, one under another in the order of
// the card's lines; the row still names its group beside them.
void tst_GridCards::groupSummariesBesideTheCaption()
{
    QFETCH(int, place);
    CardFixture f(4, QSize(700, 600));
    for (int r = 0; r < 4; ++r)
        f.model->setData(f.model->index(r, 0), r < 2 ? QStringLiteral("A") : QStringLiteral("B"));
    GridModelController *c = f.view()->modelController();
    GridSummary *summary = c->summary();
    for (int i = 0; i < 3; ++i) {
        auto *column = qobject_cast<GridColumn *>(f.view()->column(i));
        QVERIFY(column);
        summary->setDefaultGroupSetting(column->dataBinding(), Qt::DisplayRole, GridSummary::Count);
    }
    // Age's line comes first.
    f.view()->column(2)->setVisualIndex(0);
    f.view()->options()->setGroupSummaryPlace(GridViewOptions::GroupSummaryPlace(place));
    f.view()->beginUpdate();
    c->setGroupOrder(c->getDataBinding(0), 0, SortAscending);
    f.view()->endUpdate();
    f.view()->expandAll();
    f.settle();
    QCOMPARE(f.view()->getRow(0).type(), GridRow::GroupRow);
    QCOMPARE(f.view()->getRow(3).type(), GridRow::GroupRow);
    const QImage image = f.root()->control()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    QImage captions[2];
    for (int k = 0; k < 2; ++k) {
        GridCardRowLayoutItem *item = f.item(k == 0 ? 0 : 3);
        QVERIFY(item && item->groupRowPrimitive() && item->summaryLayoutEngine());
        GridSummaryLayoutEngine *engine = item->summaryLayoutEngine();
        QList<int> tops;
        for (int column : {2, 0, 1}) {
            GridSummaryCellPrimitive *cell = engine->cell(f.view()->column(column));
            QVERIFY(cell && cell->visibility());
            tops.append(cell->GraphicPrimitive::rect().top());
        }
        QVERIFY2(tops.at(0) < tops.at(1) && tops.at(1) < tops.at(2),
                qPrintable(QStringLiteral("summary tops %1 %2 %3").arg(tops.at(0)).arg(tops.at(1)).arg(tops.at(2))));
        GridGroupRowPrimitive *row = item->groupRowPrimitive();
        const int from = row->branchButton()->GraphicPrimitive::rect().right() + 2;
        const int to = engine->cell(f.view()->column(2))->GraphicPrimitive::rect().left() - 1;
        QVERIFY(to - from > 40);
        const QPoint at = row->mapToSite(QPoint(from, 0));
        captions[k] = image.copy(QRect(QPointF(at.x() * ratio, at.y() * ratio).toPoint(),
                QSizeF((to - from) * ratio, row->height() * ratio).toSize()));
    }
    // Rows of groups A and B differ beside the summaries only by what names them.
    QVERIFY(!captions[0].isNull() && captions[0].size() == captions[1].size());
    QVERIFY2(captions[0] != captions[1], "no caption beside the summaries");
}

void tst_GridCards::titleAndRemoveButton()
{
    CardFixture f(6);
    GridCardRowLayoutItem *item = f.item(4);
    QVERIFY(item);
    // The default title text; untranslated, row 4 is titled "Record 4".
    QCOMPARE(item->cardRow()->titleText(), QStringLiteral("Record 4"));
    f.cards()->setItemTitleText(QStringLiteral("Card"));
    QCOMPARE(item->cardRow()->titleText(), QStringLiteral("Card 4"));
    // The title bar: inside the card by the padding, 30 pixels high.
    const QRect d = item->cardRow()->dataRect(true);
    QCOMPARE(item->cardRow()->cardTitleRect(),
            QRect(QPoint(d.left() + 5, d.top() + 5), QPoint(d.right() - 5, d.top() + 34)));
    // The card is the row rectangle less the margin of 10.
    QCOMPARE(d, QRect(QPoint(0, 0), item->rect().size()).adjusted(10, 10, -10, -10));

    f.view()->options()->setRowRemoveEnabled(false);
    f.settle();
    GridCardRowRemoveButtonPrimitive *button = f.item(4)->cardRow()->removeButton();
    QVERIFY(!button->visibility());
    f.view()->options()->setRowRemoveEnabled(true);
    f.settle();
    item = f.item(4);
    button = item->cardRow()->removeButton();
    QVERIFY(button->visibility());
    QVERIFY(item->cardRow()->cardTitleRect().contains(button->rect()));
    QSignalSpy clicked(button, &GridShadeButtonPrimitive::clicked);
    const QString kept = f.model->index(5, 0).data().toString();
    button->click(nullptr);
    QCOMPARE(f.model->rowCount(), 5);
    QCOMPARE(f.model->index(4, 0).data().toString(), kept);
    QCOMPARE(clicked.count(), 0);
}

void tst_GridCards::arrowKeys_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("cards left to right") << int(CardGrid::CardView);
    QTest::newRow("cards top to bottom") << int(CardGrid::CardViewVertical);
}

void tst_GridCards::arrowKeys()
{
    QFETCH(int, type);
    CardFixture f(6, QSize(700, 700), type);
    GridModelController *c = f.view()->modelController();
    QVERIFY(f.view()->setCellFocus(1, 1, Qt::NoModifier, 0));
    const auto press = [&f](Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        f.root()->keyPressEvent(&event);
    };
    // Up and down walk the lines of a card, left and right go from card to card, in both orientations.
    press(Qt::Key_Down);
    QCOMPARE(c->focusedRowIndex(), 1);
    QCOMPARE(c->focusedColumnIndex(), 2);
    press(Qt::Key_Up);
    QCOMPARE(c->focusedColumnIndex(), 1);
    press(Qt::Key_Right);
    QCOMPARE(c->focusedRowIndex(), 2);
    QCOMPARE(c->focusedColumnIndex(), 1);
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    QCOMPARE(c->focusedRowIndex(), 0);
}

void tst_GridCards::hiddenColumnLeavesEveryCard()
{
    CardFixture f(4);
    const int h = f.root()->cardHeight(GridRow());
    f.view()->column(1)->setVisible(false);
    f.settle();
    QCOMPARE(f.root()->cellRowCount(), 2);
    QCOMPARE(f.root()->cardHeight(GridRow()), h - f.lineHeight());
    for (int row = 0; row < 4; ++row) {
        GridCardRowLayoutItem *item = f.item(row);
        QVERIFY(item);
        GridColumnBase *hidden = f.view()->column(1);
        QVERIFY(!item->cardRow()->columnPrimitive(hidden)->visibility());
        QVERIFY(!item->cardRow()->cell(hidden)->visibility());
        // The lines close up: the third column's caption follows the first's.
        auto *first = item->cardRow()->columnPrimitive(f.view()->column(0));
        auto *third = item->cardRow()->columnPrimitive(f.view()->column(2));
        QCOMPARE(third->rect().top(), first->rect().bottom() + 1);
    }
}

void tst_GridCards::captionsFitTheWidest_data()
{
    QTest::addColumn<int>("fields");
    QTest::addColumn<QString>("added"); // caption of a column added afterwards, empty for none
    QTest::addColumn<bool>("hideAdded"); // then hidden, and a line of the card fitted again
    // "Field 10" and up are wider than the first caption, "Field 0".
    const QString wide = QStringLiteral("A much wider caption than the rest");
    QTest::newRow("12 fields") << 12 << QString() << false;
    QTest::newRow("200 fields") << 200 << QString() << false;
    QTest::newRow("a wider column added") << 12 << wide << false;
    QTest::newRow("the wider column hidden") << 12 << wide << true;
}

void tst_GridCards::captionsFitTheWidest()
{
    QFETCH(int, fields);
    QFETCH(QString, added);
    QFETCH(bool, hideAdded);
    CardGrid grid;
    grid.setViewType(CardGrid::CardView);
    QStandardItemModel model(3, fields + 1);
    QStringList names;
    for (int c = 0; c < fields; ++c)
        names << QStringLiteral("Field %1").arg(c);
    names << QStringLiteral("Extra");
    model.setHorizontalHeaderLabels(names);
    auto *view = qobject_cast<GridCardView *>(grid.rootView());
    view->setModel(&model);
    if (!added.isEmpty()) {
        view->beginUpdate();
        view->addColumn(fields, added);
        view->endUpdate();
    }
    if (hideAdded) {
        view->column(view->columnCount() - 1)->setVisible(false);
        // Fitting any line of the card fits the caption column.
        qobject_cast<GridCardColumn *>(view->column(1))->bestFit();
    }
    grid.resize(900, 600);
    grid.show();
    QCoreApplication::processEvents();
    GridColumnHeaderLayout *layout = view->cardLayout()->columnHeaderLayout();
    int widest = 0;
    for (int i = 0; i < view->columnCount(); ++i) {
        GridColumnBase *c = view->column(i);
        if (c->isVisible())
            widest = qMax(widest,
                    vln_columnHeaderSizeHint(&grid, c, view->options()->columnFont(), view->options()->zoomFactor(),
                            c->caption())
                            .width());
    }
    QVERIFY(widest > 0);
    // Every line of a card shares the caption column's width, the widest caption's.
    for (int i = 0; i < view->columnCount(); ++i) {
        if (view->column(i)->isVisible())
            QCOMPARE(layout->columnWidth(view->column(i)), widest);
    }
}

void tst_GridCards::fieldChooserListsLineOrder()
{
    CardFixture f(2);
    GridFieldChooserProvider *provider = vln_fieldChooserProviders(f.view()).value(0);
    QVERIFY(provider);
    const QList<GridColumnBase *> before {f.view()->column(0), f.view()->column(1), f.view()->column(2)};
    QCOMPARE(provider->items(), before);
    // Moving a field changes the order of the cards' lines, and the chooser follows it.
    f.root()->columnHeaderLayout()->moveColumn(f.view()->column(2), 0);
    const QList<GridColumnBase *> after {f.view()->column(2), f.view()->column(0), f.view()->column(1)};
    QCOMPARE(provider->items(), after);
    f.settle();
    GridCardRowLayoutItem *item = f.item(0);
    QVERIFY(item->cardRow()->columnPrimitive(f.view()->column(2))->rect().top()
            < item->cardRow()->columnPrimitive(f.view()->column(0))->rect().top());
}

void tst_GridCards::chooserTabsShowAndHideLines()
{
    CardFixture f(4);
    GridFieldChooserPrimitive *chooser = f.root()->fieldChooser();
    QVERIFY(chooser);
    QVERIFY(chooser->isCardMode());
    f.view()->column(1)->setVisible(false);
    f.view()->showFieldChooser();
    f.settle();
    chooser->sizeHint();
    // Every field is listed, hidden or not, with its visibility in the check box.
    const QList<GridTabColumnPrimitiveBase *> tabs = chooser->firstPanel()->tabs();
    QCOMPARE(tabs.size(), 3);
    QList<GridCardColumnTabPrimitive *> cardTabs;
    for (int i = 0; i < tabs.size(); ++i) {
        auto *tab = dynamic_cast<GridCardColumnTabPrimitive *>(tabs.at(i));
        QVERIFY2(tab, qPrintable(QStringLiteral("tab %1 is not a card tab").arg(i)));
        QVERIFY(tab->visibility());
        QCOMPARE(tab->column(), f.view()->column(i));
        QCOMPARE(tab->checkBox()->isChecked(), i != 1);
        cardTabs << tab;
    }
    // Unchecking a field hides its line on every card; checking it brings the line back.
    GridColumnBase *name = f.view()->column(0);
    cardTabs.at(0)->checkBox()->checkBox()->click();
    f.settle();
    QVERIFY(!name->isVisible());
    for (int row = 0; row < 4; ++row)
        QVERIFY(!f.item(row)->cardRow()->columnPrimitive(name)->visibility());
    chooser->sizeHint();
    QVERIFY(!cardTabs.at(0)->checkBox()->isChecked());
    cardTabs.at(1)->checkBox()->checkBox()->click();
    f.settle();
    QVERIFY(f.view()->column(1)->isVisible());
    for (int row = 0; row < 4; ++row)
        QVERIFY(f.item(row)->cardRow()->columnPrimitive(f.view()->column(1))->visibility());
}

void tst_GridCards::chooserTabButtons()
{
    CardFixture f(2);
    GridFieldChooserPrimitive *chooser = f.root()->fieldChooser();
    f.view()->showFieldChooser();
    f.settle();
    chooser->sizeHint();
    auto *tab = dynamic_cast<GridCardColumnTabPrimitive *>(chooser->firstPanel()->tabs().value(0));
    QVERIFY(tab);
    const int s = 4;
    const QSize box = tab->checkBox()->sizeHint();
    QVERIFY(box.width() > 0);
    // Filter buttons are on by default: the tab carries one at its start.
    QSize buttons = tab->buttonsSize(s);
    QVERIFY(tab->filterButton());
    const int fw = tab->filterButton()->sizeHint().width();
    QCOMPARE(buttons, QSize(box.width() + s + s + fw, box.height()));
    tab->setRect(QRect(0, 0, 200, 30));
    tab->updateLayout();
    QCOMPARE(tab->leftIndent(s), s + fw);
    QCOMPARE(tab->rightIndent(s), s + box.width());
    // The check box 5 pixels from the right edge, the filter button 5 from the left, both centred
    // as the style's aligned rectangles centre (half the height less half the size).
    QCOMPARE(tab->checkBox()->rect(), QRect(QPoint(200 - 5 - box.width(), 30 / 2 - box.height() / 2), box));
    QCOMPARE(tab->filterButton()->rect(), QRect(QPoint(5, 30 / 2 - fw / 2), QSize(fw, fw)));
    // Switched off, the button goes at the next measurement and leaves no inset.
    qobject_cast<GridColumn *>(f.view()->column(0))->setFilterButtonVisible(false);
    buttons = tab->buttonsSize(s);
    QVERIFY(!tab->filterButton());
    QCOMPARE(tab->leftIndent(s), 0);
    QCOMPARE(buttons, QSize(box.width() + s, box.height()));
    // Filtering off for the whole view does the same for every field.
    auto *other = dynamic_cast<GridCardColumnTabPrimitive *>(chooser->firstPanel()->tabs().value(1));
    QVERIFY(other);
    other->buttonsSize(s);
    QVERIFY(other->filterButton());
    f.view()->options()->setFilterEnabled(false);
    other->buttonsSize(s);
    QVERIFY(!other->filterButton());
    // A tab whose check box widget the application deleted still measures and lays out.
    delete other->checkBox()->checkBox();
    other->buttonsSize(s);
    other->updateLayout();
    chooser->sizeHint();
    f.grid.grab();
}

void tst_GridCards::chooserTabDragMovesLine_data()
{
    QTest::addColumn<int>("dragged");
    QTest::addColumn<int>("over");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("lines");
    // Fields Name 0, City 1, Age 2, in that order; the index is lowered by one past the dragged field.
    QTest::newRow("last field before the first") << 2 << 0 << true << 0 << QList<int> {2, 0, 1};
    QTest::newRow("first field after the last") << 0 << 2 << false << 2 << QList<int> {1, 2, 0};
    QTest::newRow("first field before the last") << 0 << 2 << true << 1 << QList<int> {1, 0, 2};
    QTest::newRow("middle field after the first") << 1 << 0 << false << 1 << QList<int> {0, 1, 2};
}

void tst_GridCards::chooserTabDragMovesLine()
{
    QFETCH(int, dragged);
    QFETCH(int, over);
    QFETCH(bool, upper);
    QFETCH(int, index);
    QFETCH(QList<int>, lines);
    CardFixture f(3);
    GridFieldChooserPrimitive *chooser = f.root()->fieldChooser();
    f.view()->showFieldChooser();
    f.settle();
    chooser->sizeHint();
    GridFieldChooserPanel *panel = chooser->firstPanel();
    GridColumnBase *moving = f.view()->column(dragged);
    GridTabColumnPrimitiveBase *source = panel->tabOf(moving);
    GridTabColumnPrimitiveBase *target = panel->tabOf(f.view()->column(over));
    QVERIFY(source && target);
    std::unique_ptr<GridTableDragColumnObject> drag(GridTableDragColumnObject::create(QPoint(5, 5), moving, source));
    QVERIFY(qobject_cast<GridCardColumnDragObject *>(drag.get()));
    const QPoint point(target->left() + 5, upper ? target->top() + 1 : target->top() + target->height() - 1);
    QCOMPARE(panel->checkDragDropEvent(point, drag.get()), 2);
    QCOMPARE(drag->columnDropIndex(), index);
    // Below the last tab there is nothing to drop on.
    QVERIFY(!drag->checkCardDrop(QPoint(5, panel->tabs().last()->top() + 3 * target->height()), panel, moving));
    QVERIFY(drag->checkCardDrop(point, panel, moving));
    drag->acceptEvent();
    f.settle();
    QList<int> order;
    for (GridColumnBase *c : panel->provider()->items())
        order << c->index();
    QCOMPARE(order, lines);
    // Reordering in the chooser leaves every field shown.
    for (int i = 0; i < 3; ++i)
        QVERIFY(f.view()->column(i)->isVisible());
}

void tst_GridCards::valueFollowsColumnAlignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::newRow("right, centred in the line") << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("left, centred in the line") << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("centred both ways") << int(Qt::AlignCenter);
}

// The value of a card line is drawn where its column's text alignment puts it, with the cell
// margin of 4 pixels at the side it is aligned to.
void tst_GridCards::valueFollowsColumnAlignment()
{
    QFETCH(int, alignment);
    CardFixture f(2);
    f.view()->column(1)->setTextAlignment(Qt::Alignment(alignment));
    f.settle();
    // The second card: the first holds the focus and shows the selection colours.
    GridTableCellPrimitive *cell = f.item(1)->cardRow()->cell(f.view()->column(1));
    QVERIFY(cell);
    const QImage image = f.root()->control()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    const QRect r(cell->mapToSite(QPoint(0, 0)), cell->GraphicPrimitive::rect().size());
    const QRect px(QPoint(qRound(r.left() * ratio), qRound(r.top() * ratio)),
            QSize(qRound(r.width() * ratio), qRound(r.height() * ratio)));
    // The ink: pixels near the text colour, inside the cell.
    const QColor text = f.grid.palette().color(QPalette::Text);
    QRect ink;
    for (int y = px.top() + 1; y < px.bottom(); ++y) {
        for (int x = px.left() + 1; x < px.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - text.red()) + qAbs(c.green() - text.green()) + qAbs(c.blue() - text.blue()) < 200)
                ink |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(!ink.isEmpty(),
            qPrintable(QStringLiteral("no text drawn in the cell %1,%2 %3x%4")
                               .arg(px.x())
                               .arg(px.y())
                               .arg(px.width())
                               .arg(px.height())));
    const qreal margin = 4 * ratio;
    // Vertically the ink is centred within what the font's ascent and descent allow.
    const qreal slack = 4 * ratio;
    QVERIFY2(qAbs((ink.top() + ink.bottom()) / 2.0 - (px.top() + px.bottom()) / 2.0) <= slack,
            qPrintable(QStringLiteral("ink %1..%2 in cell %3..%4")
                               .arg(ink.top())
                               .arg(ink.bottom())
                               .arg(px.top())
                               .arg(px.bottom())));
    if (alignment & Qt::AlignRight) {
        QVERIFY(ink.right() <= px.right() - margin + ratio);
        QVERIFY(ink.right() >= px.right() - margin - 3 * ratio);
    } else if (alignment & Qt::AlignLeft) {
        QVERIFY(ink.left() >= px.left() + margin - ratio);
        QVERIFY(ink.left() <= px.left() + margin + 3 * ratio);
    } else {
        QVERIFY(qAbs((ink.left() + ink.right()) / 2.0 - (px.left() + px.right()) / 2.0) <= 3 * ratio);
    }
}

void tst_GridCards::paletteClearsBackgrounds()
{
    CardFixture f(2);
    f.grid.grab();
    GridCardRowLayoutItem *item = f.item(0);
    const QRect card = item->cardRow()->dataRect(true);
    const int m = f.cards()->itemMargin();
    const QSize outer = card.size() + QSize(2 * m, 2 * m);
    const QBrush brush = f.grid.palette().brush(QPalette::AlternateBase);
    const double ratio = f.grid.devicePixelRatioF();
    const QString key = GridThemeManager::cardBackgroundKey(outer, m, brush, ratio);
    QPixmap cached;
    QVERIFY(QPixmapCache::find(key, &cached));
    // Equal cards share one picture.
    QCOMPARE(f.item(1)->cardRow()->dataRect(true).size(), card.size());
    // A style or font change keeps the cached card bodies, a palette change drops them.
    f.view()->updateOptions(GridViewOptionsAbstract::FontChanged);
    QVERIFY(QPixmapCache::find(key, &cached));
    f.view()->updateOptions(GridViewOptionsAbstract::StyleChanged);
    QVERIFY(QPixmapCache::find(key, &cached));
    f.view()->updateOptions(GridViewOptionsAbstract::PaletteChanged);
    QVERIFY(!QPixmapCache::find(key, &cached));
    // A selected card paints its selection over a copy: the cached picture stays as it was.
    f.grid.grab();
    QVERIFY(QPixmapCache::find(key, &cached));
    const QImage before = cached.toImage();
    f.view()->setCellFocus(0, 0, Qt::NoModifier, 0);
    f.view()->selectAll();
    f.grid.grab();
    QPixmap after;
    QVERIFY(QPixmapCache::find(key, &after));
    QCOMPARE(after.toImage(), before);
}

void tst_GridCards::measuredTextsFollowChanges_data()
{
    // What changes between two scrolls; whether the first card's value fits before and after.
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("firstPointSize");
    QTest::addColumn<bool>("fitsAfter");
    QTest::newRow("smaller font") << "font 4" << 14 << true;
    QTest::newRow("larger font") << "font 14" << 4 << false;
    QTest::newRow("wider value part") << "width 900" << 14 << true;
    QTest::newRow("shorter text") << "text" << 14 << true;
}

// Texts measured once are kept for later paints: a change of font, width or text between two
// scrolls must be measured anew, or the value is shown elided to what it was before.
void tst_GridCards::measuredTextsFollowChanges()
{
    QFETCH(QString, change);
    QFETCH(int, firstPointSize);
    QFETCH(bool, fitsAfter);
    CardFixture f(300, QSize(700, 400));
    GridViewOptions *o = f.view()->options();
    QFont font = o->cellFont();
    font.setPointSize(firstPointSize);
    o->setCellFont(font);
    o->setCellWidth(100);
    for (int r = 0; r < 300; ++r)
        f.model->setData(f.model->index(r, 0), QStringLiteral("Order %1 north-east").arg(r));
    f.settle();
    GridColumnBase *column = f.view()->column(0);
    QScrollBar *bar = f.grid.verticalScrollBar();
    const auto firstValueElided = [&] {
        f.grid.viewport()->grab();
        GridCardRowLayoutItem *item = f.item(0);
        GridTableCellPrimitive *cell = item && item->cardRow() ? item->cardRow()->cell(column) : nullptr;
        auto *editor = cell ? dynamic_cast<GridEditorBase *>(cell->editor()) : nullptr;
        return editor ? int(editor->isTextElided()) : -1;
    };
    // Painted twice, so that the second paint is served from what the first measured.
    QCOMPARE(firstValueElided(), int(firstPointSize > 4));
    QCOMPARE(firstValueElided(), int(firstPointSize > 4));
    const QImage before = f.grid.viewport()->grab().toImage();
    bar->setValue(bar->maximum() / 2);
    f.root()->updateRowsScrollTimeout();
    f.grid.viewport()->grab();
    if (change.startsWith(QLatin1String("font "))) {
        font.setPointSize(change.mid(5).toInt());
        o->setCellFont(font);
    } else if (change.startsWith(QLatin1String("width "))) {
        o->setCellWidth(change.mid(6).toInt());
    } else {
        for (int r = 0; r < 300; ++r)
            f.model->setData(f.model->index(r, 0), QStringLiteral("O%1").arg(r));
    }
    bar->setValue(0);
    f.settle();
    f.root()->updateRowsScrollTimeout();
    QCOMPARE(firstValueElided(), int(!fitsAfter));
    QVERIFY(f.grid.viewport()->grab().toImage() != before);
}

void tst_GridCards::keptPicturesFollowChanges_data()
{
    // The editor of the first column and what changes between two scrolls.
    QTest::addColumn<int>("editor");
    QTest::addColumn<QString>("change");
    QTest::newRow("memo, text") << int(GridEditor::Memo) << "text";
    QTest::newRow("memo, texts too long to keep") << int(GridEditor::Memo) << "long text";
    QTest::newRow("memo, larger font") << int(GridEditor::Memo) << "font";
    QTest::newRow("memo, bold font") << int(GridEditor::Memo) << "bold";
    QTest::newRow("memo, records' own font") << int(GridEditor::Memo) << "font role";
    QTest::newRow("memo, zoom") << int(GridEditor::Memo) << "zoom";
    QTest::newRow("memo, wider value part") << int(GridEditor::Memo) << "width";
    QTest::newRow("check box, value") << int(GridEditor::CheckBox) << "text";
    QTest::newRow("check box, palette") << int(GridEditor::CheckBox) << "palette";
    QTest::newRow("check box, style") << int(GridEditor::CheckBox) << "style";
    QTest::newRow("text, text") << int(GridEditor::String) << "text";
    QTest::newRow("text, larger font") << int(GridEditor::String) << "font";
    QTest::newRow("text, bold font") << int(GridEditor::String) << "bold";
    QTest::newRow("text, caption font") << int(GridEditor::String) << "caption font";
    QTest::newRow("text, zoom") << int(GridEditor::String) << "zoom";
    QTest::newRow("text, right to left") << int(GridEditor::String) << "direction";
    // Captions drawn from kept pictures, cells whose style drawing was found to leave them as they
    // were, and a viewport painted without its background under the view.
    QTest::newRow("text, palette") << int(GridEditor::String) << "palette";
    QTest::newRow("text, caption text") << int(GridEditor::String) << "caption text";
    QTest::newRow("text, selection") << int(GridEditor::String) << "selection";
    QTest::newRow("text, background colour") << int(GridEditor::String) << "background";
    QTest::newRow("text, transparent background") << int(GridEditor::String) << "transparent";
    QTest::newRow("text, disabled") << int(GridEditor::String) << "disabled";
    QTest::newRow("text, record background") << int(GridEditor::String) << "record background";
}

// Laid-out memo documents, drawn check boxes and shaped texts are kept for later paints. After a
// change made while other records were shown, the first page must look as it does in a grid that
// never showed it before the change, drawn with nothing kept.
void tst_GridCards::keptPicturesFollowChanges()
{
    QFETCH(int, editor);
    QFETCH(QString, change);
    const bool memo = editor == int(GridEditor::Memo);
    std::unique_ptr<QStyle> otherStyle(QStyleFactory::create(QStringLiteral("Windows")));
    if (change == QLatin1String("style") && !otherStyle)
        QSKIP("no second style to change to");
    const auto fill = [&](CardFixture &f, bool changed) {
        for (int r = 0; r < 300; ++r) {
            const QModelIndex index = f.model->index(r, 0);
            if (memo)
                f.model->setData(index, QStringLiteral("%1 %2\nline two of %2").arg(QLatin1String(changed ? "Nose" : "Note")).arg(r));
            else if (editor == int(GridEditor::String))
                f.model->setData(index, QStringLiteral("%1 %2").arg(QLatin1String(changed ? "Valve" : "Value")).arg(r));
            else
                f.model->setData(index, QVariant(bool((r % 2 == 0) != changed)));
        }
    };
    // The first values go in as one update: the shown grid lays out once for them, not once per value.
    const auto setUp = [&](CardFixture &f) {
        f.view()->beginUpdate();
        fill(f, false);
        f.view()->endUpdate();
        f.view()->options()->setCellWidth(100);
        if (change == QLatin1String("record background")) {
            f.view()->options()->setModelDecoration(true);
            f.view()->beginUpdate();
            for (int r = 0; r < 300; ++r)
                f.model->setData(f.model->index(r, 1), QColor(200, 220, 250, 0), Qt::BackgroundRole);
            f.view()->endUpdate();
        }
        if (auto *column = qobject_cast<GridColumn *>(f.view()->column(0)))
            column->setEditorType(GridEditor::Type(editor));
        f.settle();
    };
    const auto apply = [&](CardFixture &f) {
        GridViewOptions *o = f.view()->options();
        QFont font = o->cellFont();
        if (change == QLatin1String("text")) {
            fill(f, true);
        } else if (change == QLatin1String("long text")) {
            for (int r = 0; r < 300; ++r)
                f.model->setData(f.model->index(r, 0), QStringLiteral("Long %1 ").arg(r) + QString(6000, QLatin1Char('w')));
        } else if (change == QLatin1String("font")) {
            font.setPointSize(font.pointSize() + 4);
            o->setCellFont(font);
        } else if (change == QLatin1String("font role")) {
            font.setPointSize(font.pointSize() + 3);
            for (int r = 0; r < 300; ++r)
                f.model->setData(f.model->index(r, 0), font, Qt::FontRole);
        } else if (change == QLatin1String("bold")) {
            font.setBold(true);
            o->setCellFont(font);
        } else if (change == QLatin1String("caption font")) {
            QFont caption = o->columnFont();
            caption.setPointSize(caption.pointSize() + 3);
            o->setColumnFont(caption);
        } else if (change == QLatin1String("direction")) {
            f.grid.setLayoutDirection(Qt::RightToLeft);
        } else if (change == QLatin1String("zoom")) {
            // Without the fading zoom figure, which would show at another opacity in each grid.
            o->setZoomIndicatorActive(false);
            o->setZoomFactor(1.5);
        } else if (change == QLatin1String("width")) {
            o->setCellWidth(180);
        } else if (change == QLatin1String("palette")) {
            QPalette palette = f.grid.palette();
            for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window, QPalette::Text})
                palette.setColor(role, palette.color(role).value() > 128 ? QColor(20, 40, 90) : QColor(250, 240, 200));
            f.grid.setPalette(palette);
        } else if (change == QLatin1String("caption text")) {
            f.model->setHeaderData(1, Qt::Horizontal, QStringLiteral("Town"));
        } else if (change == QLatin1String("selection")) {
            f.view()->selectAll();
        } else if (change == QLatin1String("background")) {
            o->setBackgroundColor(QColor(200, 230, 210));
        } else if (change == QLatin1String("transparent")) {
            QPalette palette = f.grid.palette();
            palette.setColor(QPalette::Window, QColor(90, 20, 40));
            f.grid.setPalette(palette);
            o->setTransparentBackground(true);
        } else if (change == QLatin1String("record background")) {
            for (int r = 0; r < 300; ++r)
                f.model->setData(f.model->index(r, 1), QColor(250, 220, 120), Qt::BackgroundRole);
        } else if (change == QLatin1String("disabled")) {
            f.grid.setEnabled(false);
        } else if (change == QLatin1String("style")) {
            // The hidden box every check box cell is drawn from takes another style.
            if (QWidget *source = f.grid.findChild<QWidget *>(QStringLiteral("_vln_row_check_source")))
                source->setStyle(otherStyle.get());
        }
    };
    const auto page = [](CardFixture &f) {
        f.root()->updateRowsScrollTimeout();
        f.grid.viewport()->grab();
        return f.grid.viewport()->grab().toImage();
    };
    CardFixture f(300, QSize(700, 400));
    setUp(f);
    const QImage before = page(f);
    QScrollBar *bar = f.grid.verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    page(f);
    apply(f);
    bar->setValue(0);
    f.settle();
    const QImage after = page(f);

    CardFixture fresh(300, QSize(700, 400));
    setUp(fresh);
    apply(fresh);
    fresh.settle();
    vln_clearShapedTexts();
    const QImage expected = page(fresh);
    QVERIFY(after != before);
    // The focused first card is drawn by focus, not by what was kept; it is left out.
    const QRect focused(0, 0, fresh.root()->cardWidth(), fresh.root()->cardHeight(GridRow()));
    const auto unfocused = [&](QImage image) {
        QPainter(&image).fillRect(focused, Qt::magenta);
        return image;
    };
    QCOMPARE(unfocused(after), unfocused(expected));
}

void tst_GridCards::partialPaintsMatchTheWholePage_data()
{
    // Parts of the viewport repainted alone: the view's root leaves the cards' places to them.
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<bool>("selected");
    QTest::newRow("through the middle of cards") << QList<QRect>{QRect(37, 61, 301, 97)} << false;
    QTest::newRow("a card's shadow and the gap beside it") << QList<QRect>{QRect(0, 0, 30, 400)} << false;
    QTest::newRow("two apart") << QList<QRect>{QRect(5, 5, 40, 40), QRect(250, 150, 200, 120)} << false;
    QTest::newRow("selected cards") << QList<QRect>{QRect(37, 61, 301, 97)} << true;
    QTest::newRow("everything") << QList<QRect>{QRect(0, 0, 700, 400)} << false;
}

void tst_GridCards::partialPaintsMatchTheWholePage()
{
    QFETCH(QList<QRect>, areas);
    QFETCH(bool, selected);
    CardFixture f(300, QSize(700, 400));
    f.view()->options()->setCellWidth(100);
    if (selected)
        f.view()->selectAll();
    f.settle();
    f.root()->updateRowsScrollTimeout();
    QWidget *viewport = f.grid.viewport();
    viewport->grab();
    const QImage whole = viewport->grab().toImage();
    QRegion region;
    for (const QRect &r : areas)
        region += r & viewport->rect();
    // Whatever nothing paints stays magenta.
    QImage part(whole.size(), QImage::Format_ARGB32_Premultiplied);
    part.setDevicePixelRatio(whole.devicePixelRatio());
    part.fill(Qt::magenta);
    // The region's top left is drawn at the given point.
    viewport->render(&part, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
    const QImage expected = whole.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const QRect &r : region) {
        const QRect device(r.topLeft() * whole.devicePixelRatio(), r.size() * whole.devicePixelRatio());
        QCOMPARE(part.copy(device), expected.copy(device));
    }
}

void tst_GridCards::newRowExtent()
{
    CardFixture f(3);
    QCOMPARE(f.root()->newRowExtent(), 50);
    f.view()->options()->setNewRowPlace(ItemPositionStart);
    f.settle();
    QVERIFY(f.view()->showNewRowEditor());
    QCOMPARE(f.root()->newRowExtent(), f.root()->cardHeight(GridRow()));
}

void tst_GridCards::printsThroughTheView()
{
    CardFixture f(300);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("cards.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    QVERIFY(f.view()->print(&printer));
    QFile pdf(dir.filePath(QStringLiteral("cards.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.size() > 0);
    // The screen lays its cards out again afterwards.
    f.settle();
    QCOMPARE(f.rowRect(1).left(), f.root()->cardWidth());
}

void tst_GridCards::hostileOptions()
{
    CardFixture f(30);
    const double values[] = {qQNaN(), qInf(), -qInf(), 1e300, -1.0, 0.0};
    for (double v : values) {
        f.view()->options()->setZoomFactor(v);
        f.cards()->setItemMargin(int(qBound(-1e9, v, 1e9)));
        f.cards()->setItemTitleHeight(INT_MAX);
        f.cards()->setMinimumItemCount(INT_MAX);
        f.view()->options()->setCellWidth(INT_MAX);
        f.settle();
        f.grid.grab();
        QVERIFY(f.root()->cardsPerLine() >= 1);
        QVERIFY(f.root()->cardWidth() >= 0);
        QVERIFY(f.root()->cardHeight(GridRow()) >= 0);
    }
}

void tst_GridCards::handOver_data()
{
    using namespace TestSupport;
    HandOverOwner owner;
    owner.name = QStringLiteral("Card view");
    owner.create = [] {
        auto *grid = new CardGrid;
        grid->setViewType(CardGrid::CardView);
        auto *model = new QStandardItemModel(6, 3, grid);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 3; ++c)
                model->setData(model->index(r, c), QStringLiteral("%1-%2").arg(r).arg(c));
        grid->rootView()->setModel(model);
        grid->rootView()->options()->setRowRemoveEnabled(true);
        return grid;
    };
    owner.size = QSize(600, 400);
    const auto view = [](QWidget *w) { return static_cast<CardGrid *>(w)->rootView(); };
    owner.calls = {
            {QStringLiteral("navigate and edit"),
                    [view](QWidget *w) {
                        view(w)->setCellFocus(1, 1, Qt::NoModifier, 0);
                        view(w)->navigateRight(Qt::NoModifier);
                        view(w)->navigateDown(Qt::NoModifier);
                        view(w)->showEditor(GridEditor::EnterKey);
                        view(w)->closeEditor();
                    }},
            {QStringLiteral("options"),
                    [view](QWidget *w) {
                        auto *card = qobject_cast<GridCardView *>(view(w));
                        if (card->cardOptions())
                            card->cardOptions()->setItemAlignment(Qt::AlignHCenter);
                        view(w)->options()->setRowAutoHeight(true);
                        view(w)->updateOptions(GridViewOptionsAbstract::PaletteChanged);
                    }},
    };
    HandOverTable table {owner, {}};
    table.rows.append({QStringLiteral("cardOptions()"),
            [view](QWidget *w) -> QObject * { return qobject_cast<GridCardView *>(view(w))->cardOptions(); }, {}});
    table.rows.append(
            {QStringLiteral("column(1)"), [view](QWidget *w) -> QObject * { return view(w)->column(1); }, {}});
    table.rows.append({QStringLiteral("column(0) while edited"),
            [view](QWidget *w) -> QObject * {
                view(w)->setCellFocus(1, 0, Qt::NoModifier, 0);
                view(w)->showEditor(GridEditor::EnterKey);
                return view(w)->column(0);
            },
            {}});
    table.rows.append({QStringLiteral("model"), [view](QWidget *w) -> QObject * { return view(w)->model(); }, {}});
    // The chooser open: a field's tab and the check box widget it embeds.
    const auto chooserTab = [view](QWidget *w) -> GridCardColumnTabPrimitive * {
        view(w)->showFieldChooser();
        GridFieldChooserPrimitive *chooser = view(w)->layout()->fieldChooser();
        chooser->sizeHint();
        return dynamic_cast<GridCardColumnTabPrimitive *>(chooser->firstPanel()->tabs().value(1));
    };
    table.rows.append({QStringLiteral("the chooser tab's check box"),
            [chooserTab](QWidget *w) -> QObject * { return chooserTab(w)->checkBox()->checkBox(); }, {}});
    table.rows.append({QStringLiteral("column(1) listed in the open chooser"),
            [view, chooserTab](QWidget *w) -> QObject * {
                chooserTab(w);
                return view(w)->column(1);
            },
            {}});
    owner.calls.append({QStringLiteral("chooser shown again"), [view](QWidget *w) {
                            view(w)->showFieldChooser();
                            view(w)->layout()->fieldChooser()->updateColumnLists();
                            view(w)->layout()->fieldChooser()->sizeHint();
                            view(w)->hideFieldChooser();
                        }});
    table.owner = owner;
    addHandOverRows({table});
}

void tst_GridCards::handOver()
{
    QFETCH(TestSupport::HandOverOwner, owner);
    QFETCH(TestSupport::HandOverRow, row);
    TestSupport::runHandOver(owner, row);
}

QTEST_MAIN(tst_GridCards)
#include "tst_gridcards.moc"
