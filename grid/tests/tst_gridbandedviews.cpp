// Banded table views and tree views: bands and their indexes, the first band, and the tree
// cells' indentation and expand buttons under real mouse input.

#include <QtCore/QPointer>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QScrollBar>
#include "primitives/GridColumnPrimitive.h"
#include "primitives/GridColumnQuickButtonPrimitive.h"

#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridBandedTableColumn.h>
#include <VorlinGrid/GridBandedTableView.h>
#include <VorlinGrid/GridBandedTableViewOptions.h>
#include <VorlinGrid/GridTableViewOptions.h>
#include <VorlinGrid/GridViewOptions.h>
#include <VorlinGrid/GridBandedTreeView.h>
#include <VorlinGrid/GridColumnHeaderLayout.h>
#include <VorlinGrid/GridEventArgs.h>
#include <VorlinGrid/GridBandedTableViewPrimitive.h>
#include <VorlinGrid/GridCellPainting.h>
#include <VorlinGrid/GridColumnDragObjects.h>
#include <VorlinGrid/GridTableBand.h>
#include <VorlinGrid/GridTableHeaderPanelPrimitive.h>
#include <VorlinGrid/GridTableViewPrimitive.h>
#include <QtGui/QPainter>
#include <memory>
#include <VorlinGrid/GridTableCellPrimitive.h>
#include <VorlinGrid/GridTreeView.h>
#include <VorlinGrid/GridViewPrimitiveBase.h>
#include <VorlinGrid/GridViewport.h>
#include <VorlinGrid/TreeGrid.h>

VORLIN_USE_NAMESPACE

namespace {

struct Banded
{
    // Declared before the grid, so it is destroyed after it and the view never outlives its model.
    QStandardItemModel model {3, 3};
    Grid grid;
    GridBandedTableView *view = nullptr;
    Banded()
    {
        model.setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        grid.setViewType(Grid::BandedTableView);
        view = qobject_cast<GridBandedTableView *>(grid.rootView());
        view->setModel(&model);
    }
    // Null when the view has no such column or the column is not a banded one.
    GridBandedTableColumn *column(int i) const { return qobject_cast<GridBandedTableColumn *>(view->column(i)); }
};

// Two top-level nodes; the first has two children, the second none.
struct Tree
{
    // Declared ahead of the grid for the same reason as in Banded: members are destroyed in
    // reverse order.
    QStandardItemModel model;
    TreeGrid grid;
    Tree(TreeGrid::GridViewType type = TreeGrid::TreeView)
    {
        model.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size")});
        auto *parent = new QStandardItem(QStringLiteral("docs"));
        parent->appendRow({new QStandardItem(QStringLiteral("a.txt")), new QStandardItem(QStringLiteral("1"))});
        parent->appendRow({new QStandardItem(QStringLiteral("b.txt")), new QStandardItem(QStringLiteral("2"))});
        // The children hang under the item in column 0; the second item only fills the "Size"
        // column of that row.
        model.appendRow({parent, new QStandardItem(QStringLiteral("3"))});
        model.appendRow({new QStandardItem(QStringLiteral("readme")), new QStandardItem(QStringLiteral("4"))});
        grid.setViewType(type);
        grid.rootView()->setModel(&model);
        grid.resize(400, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Lets pending layout and paint events run, so that cells() finds primitives to walk.
        QApplication::processEvents();
    }
    // Walks the primitive tree from the root with an explicit stack and keeps the visible tree
    // cells. Null entries are skipped, so a grid without a root gives an empty list. The order is
    // that of the walk, not the order on screen.
    QList<GridTreeCellPrimitive *> cells() const
    {
        QList<GridTreeCellPrimitive *> found;
        QList<GraphicPrimitive *> todo = {grid.viewportControl()->rootPrimitive()};
        while (!todo.isEmpty()) {
            GraphicPrimitive *p = todo.takeLast();
            if (!p)
                continue;
            if (auto *cell = dynamic_cast<GridTreeCellPrimitive *>(p); cell && cell->visibility())
                found.append(cell);
            todo.append(p->childrenGP());
        }
        return found;
    }
    // The cell showing `text` in the given model column.
    GridTreeCellPrimitive *cell(const QString &text, int modelColumn) const
    {
        // The text is read from the model through the cell's row, and the column is compared as
        // well, so equal text in another column does not match. Tests look a cell up again after a
        // change, since a layout may give its primitive to another row.
        for (GridTreeCellPrimitive *c : cells()) {
            const QModelIndex index = c->row().modelIndex(modelColumn);
            if (index.isValid() && index.data().toString() == text
                    && c->column() == grid.rootView()->column(modelColumn))
                return c;
        }
        return nullptr;
    }
    // Adds the button's centre, given in the cell's coordinates, to the cell's top left corner on
    // the viewport. A cell at (40, 30) with a button centre of (10, 8) gives (50, 38).
    QPoint buttonCentre(GridTreeCellPrimitive *cell) const
    {
        return cell->translateToSiteRect(cell->rect()).topLeft() + cell->expandButtonRect().center();
    }
    // Also false when no visible cell shows the text, so a true answer means the row is both shown
    // and expanded.
    bool expanded(const QString &text) const
    {
        GridTreeCellPrimitive *c = cell(text, 0);
        return c && grid.rootView()->modelController()->isRowExpanded(c->row());
    }
    // Counts the rows the grid shows: two while "docs" is collapsed, four once its two children
    // are in.
    int rows() const { return grid.rootView()->modelController()->getGridRowCount(); }
};

} // namespace

// Each test builds its own grid, so none depends on what another left behind. Where a slot has a
// partner ending in _data, Qt Test runs it once for each row that partner adds.
class tst_GridBandedViews : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstBandHoldsLooseColumns();
    void bandIndexOutsideMeansRoot_data();
    void bandIndexOutsideMeansRoot();
    void bandIndexCacheAfterRemoval();
    void bandsAndColumnsOfBands();
    void bandedRootOfItsOwn_data();
    void bandedRootOfItsOwn();
    void printedHeaderStrips();
    void deletedBandIsForgotten();
    void quickButtonHeightsFollowTheirFonts_data();
    void quickButtonHeightsFollowTheirFonts();
    void bandRulesFollowBandOptions();
    void lastVisibleRootBandStays();
    void columnsFollowTheirBands();
    void autoWidthSizingFollowsTheBand();
    void newBandFitsItsCaption_data();
    void newBandFitsItsCaption();
    void treeIndentsFirstColumn_data();
    void treeIndentsFirstColumn();
    void buttonTogglesNode();
    void doubleClickOnButtonOpensNoEditor();
    void clickBesideButtonOfLeafIsCellClick();
    void drawnWithInk();
    void addedBandsLayTheirCaptionsOut_data();
    void addedBandsLayTheirCaptionsOut();
};

// No band is added by hand here: setting the model on a fresh banded view is enough to get one
// band that holds all the columns.
void tst_GridBandedViews::firstBandHoldsLooseColumns()
{
    Banded b;
    QCOMPARE(b.view->bandCount(), 1);
    GridTableBand *band = b.view->getBand(0);
    QCOMPARE(band->caption(), QStringLiteral("Band 1"));
    QCOMPARE(band->columns().size(), 3);
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(b.column(c)->parentBand(), band);
        QCOMPARE(b.column(c)->bandIndex(), 0);
        QCOMPARE(b.column(c)->rowIndex(), 0);
    }
    QVERIFY(band->isRootBand());
    QVERIFY(band->isBottomBand());
    QCOMPARE(b.view->rootBands(), QList<GridTableBand *> {band});
    // The cast gives both sides of QCOMPARE the same type, as getRootBand() answers with a column
    // base pointer.
    QCOMPARE(b.view->getRootBand(b.column(1)), static_cast<GridColumnBase *>(band));
}

void tst_GridBandedViews::bandIndexOutsideMeansRoot_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    // Two bands exist when the index is used, so 0 and 1 are valid and 2 is the first one past the
    // end.
    QTest::newRow("count") << 2;
    QTest::newRow("huge") << INT_MAX;
}

void tst_GridBandedViews::bandIndexOutsideMeansRoot()
{
    QFETCH(int, index);
    Banded b;
    GridTableBand *second = b.view->addBand(QStringLiteral("Second"));
    // The band is nested first; were it still a root band, setting an index outside the list would
    // change nothing that the checks could see.
    second->setBandIndex(0);
    QCOMPARE(second->parentBand(), b.view->getBand(0));
    QCOMPARE(second->depth(), 1);
    QCOMPARE(second->bandIndex(), 0);
    second->setBandIndex(index);
    QVERIFY(second->isRootBand());
    // Whatever outside number was set, a root band reports -1, so 2 and INT_MAX both read back as
    // -1.
    QCOMPARE(second->bandIndex(), -1);
    QCOMPARE(second->depth(), 0);
    QVERIFY(!b.view->getBand(-1));
    QVERIFY(!b.view->getBand(b.view->bandCount()));
    // Removing outside the range must do nothing, which the unchanged count of two confirms.
    b.view->removeBand(b.view->bandCount());
    b.view->removeBand(-1);
    QCOMPARE(b.view->bandCount(), 2);
}

void tst_GridBandedViews::bandIndexCacheAfterRemoval()
{
    Banded b;
    GridTableBand *second = b.view->addBand(QStringLiteral("Second"));
    GridTableBand *third = b.view->addBand(QStringLiteral("Third"));
    // Asked before the removal as well as after it, so a position remembered from these calls
    // would show up as wrong below.
    QCOMPARE(b.view->getBandIndex(second), 1);
    QCOMPARE(b.view->getBandIndex(third), 2);
    b.view->removeBand(0);
    // With the first band gone each later one moves down by one: "Second" goes from 1 to 0 and
    // "Third" from 2 to 1.
    QCOMPARE(b.view->getBandIndex(second), 0);
    QCOMPARE(b.view->getBandIndex(third), 1);
    QCOMPARE(b.view->getBand(1), third);
    // The removed band's columns join the first band among the roots, and still draw.
    QCOMPARE(b.column(0)->parentBand(), second);
    QCOMPARE(b.column(0)->bandIndex(), 0);
    b.grid.resize(300, 200);
    // Rendering walks the layout after the removal, so a leftover use of the removed band would
    // have a chance to surface here.
    b.grid.grab();
}

void tst_GridBandedViews::bandedRootOfItsOwn_data()
{
    QTest::addColumn<int>("treeType");
    QTest::addColumn<int>("gridType");
    QTest::addColumn<bool>("banded");
    // A tree type of 0 sends the test down the Grid branch; in the tree rows the 0 for the grid
    // type is never read.
    QTest::newRow("table") << 0 << int(Grid::TableView) << false;
    QTest::newRow("vertical table") << 0 << int(Grid::TableViewVertical) << false;
    QTest::newRow("banded") << 0 << int(Grid::BandedTableView) << true;
    QTest::newRow("vertical banded") << 0 << int(Grid::BandedTableViewVertical) << true;
    QTest::newRow("tree") << int(TreeGrid::TreeView) << 0 << false;
    QTest::newRow("banded tree") << int(TreeGrid::BandedTreeView) << 0 << true;
}

// Banded views get a root of their own: banded header panel, banded column drags, and a class
// name that stays the table root's.
void tst_GridBandedViews::bandedRootOfItsOwn()
{
    QFETCH(int, treeType);
    QFETCH(int, gridType);
    QFETCH(bool, banded);
    QStandardItemModel model(2, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("B")});
    // Declared after the model, so the grid goes first when the test ends.
    std::unique_ptr<GridBase> grid;
    if (treeType) {
        auto *tree = new TreeGrid;
        tree->setViewType(TreeGrid::GridViewType(treeType));
        grid.reset(tree);
    } else {
        auto *table = new Grid;
        table->setViewType(Grid::GridViewType(gridType));
        grid.reset(table);
    }
    GridViewBase *view = grid->rootView();
    view->setModel(&model);
    auto *root = qobject_cast<GridTableViewPrimitive *>(view->layout());
    QVERIFY(root);
    // The check needs dynamic_cast: the banded root reports the table root's meta object, as the
    // next check shows, so qobject_cast could not tell the two apart.
    QCOMPARE(dynamic_cast<GridBandedTableViewPrimitive *>(root) != nullptr, banded);
    QCOMPARE(root->metaObject(), &GridTableViewPrimitive::staticMetaObject);
    QCOMPARE(dynamic_cast<GridBandedTableHeaderPanelPrimitive *>(root->headerPanel()) != nullptr, banded);
    // The caller owns the created drag object, and the smart pointer frees it even when a check
    // below leaves the test early.
    std::unique_ptr<GridTableDragColumnObject> drag(
            GridTableDragColumnObject::create(QPoint(2, 2), view->column(0), root->headerPanel()));
    QVERIFY(drag);
    // The factory is called on the table class in every case; the kind of object it returns has to
    // follow from the column and header panel passed in.
    QCOMPARE(dynamic_cast<GridBandedTableDragColumnObject *>(drag.get()) != nullptr, banded);
    drag.reset();
    grid->resize(300, 200);
    grid->grab();
}

// The printed header of one strip: the bands above their columns in a banded view, and the cut
// where the next strip begins.
void tst_GridBandedViews::printedHeaderStrips()
{
    Banded b;
    GridColumnHeaderLayout *header = b.view->layout()->columnHeaderLayout();
    // A band 300 pixels wide leaves its three columns broad enough for the half-column strips
    // further down.
    header->findItem(b.view->getBand(0))->setWidthValue(300);
    b.grid.resize(500, 300);
    b.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.grid));
    QApplication::processEvents();
    auto *root = dynamic_cast<GridBandedTableViewPrimitive *>(b.view->layout());
    QVERIFY(root);
    // The row header's width takes part in the first strip only: the later strips below are sized
    // without it.
    const int leading = root->rowHeaderExtent();
    const QRect band = header->findItem(b.view->getBand(0))->geometry();
    QList<int> widths;
    for (int i = 0; i < 3; ++i) {
        const QRect column = header->findItem(b.column(i))->geometry();
        // QRect::bottom() is the last row inside: a band at 0 with height 20 has bottom 19, and a
        // column directly below starts at 20.
        QVERIFY(column.top() >= band.bottom());
        widths.append(column.width());
    }
    QVERIFY(band.height() > 4 && widths.at(1) > 20);
    const int total = leading + widths.at(0) + widths.at(1) + widths.at(2);
    // The line through the middle of the band, counted from the band's top because the strip is
    // painted from the image's top.
    const int bandY = band.center().y() - band.top();
    const int height = header->totalSize().height();

    // Ink across the band's row: the banded root prints the band, the table root does not.
    auto bandInk = [&](bool withBands) {
        QImage image(total, height, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Exactly the full width is offered, so one strip must take everything: nothing remains
        // and start keeps the value -1.
        int remaining = image.width();
        int start = -1;
        // The qualified call skips the virtual override, so the same object can print as a plain
        // table root for comparison.
        const bool done = withBands ? root->printHeader(painter, remaining, start)
                                    : root->GridTableViewPrimitive::printHeader(painter, remaining, start);
        painter.end();
        // A lambda result of -1 stands for a failed print, which neither expected ink count can
        // equal.
        if (!done || start != -1 || remaining != 0)
            return -1;
        int ink = 0;
        // Five pixels are left out at each end, so a fully covered line counts the total less the
        // row header and 10.
        for (int x = leading + 5; x < total - 5; ++x)
            ink += qAlpha(image.pixel(x, bandY)) > 0;
        return ink;
    };
    QCOMPARE(bandInk(true), total - leading - 10);
    QCOMPARE(bandInk(false), 0);

    // A strip that holds one and a half columns ends before the second, which begins the next.
    QImage image(total, height, QImage::Format_ARGB32);
    QPainter painter(&image);
    const int half = widths.at(1) / 2;
    // With columns 100 wide and a row header of 20 this offers 170: the header and the first
    // column use 120, and the 50 left over are too few for the second.
    int remaining = leading + widths.at(0) + half;
    int start = -1;
    QVERIFY(!root->printHeader(painter, remaining, start));
    QCOMPARE(start, 1);
    QCOMPARE(remaining, half);
    // start still holds 1 from the call before, so printing resumes at the second column. With
    // widths of 100, 150 are offered and 50 are left.
    remaining = widths.at(1) + half;
    QVERIFY(!root->printHeader(painter, remaining, start));
    QCOMPARE(start, 2);
    QCOMPARE(remaining, half);
    remaining = widths.at(2) + half;
    // The last column fits, so the print reports that it is done while the unused half stays in
    // remaining.
    QVERIFY(root->printHeader(painter, remaining, start));
    QCOMPARE(remaining, half);
    // A column wider than the strip is printed cut and not repeated.
    remaining = half;
    start = 1;
    // The column is cut at the strip's end and start still advances to 2. Were it to stay at 1, a
    // caller looping over narrow strips would never get past this column.
    QVERIFY(!root->printHeader(painter, remaining, start));
    QCOMPARE(start, 2);
    QCOMPARE(remaining, 0);
}

void tst_GridBandedViews::bandsAndColumnsOfBands()
{
    Banded b;
    GridTableBand *top = b.view->getBand(0);
    GridTableBand *inner = b.view->addBand(QStringLiteral("Inner"));
    // Band indexes are places in the view's flat list, so 0 names the top band as the new parent.
    inner->setBandIndex(0);
    // A band that holds a band hands its columns down: only bottom bands hold columns.
    QCOMPARE(top->bands(), QList<GridTableBand *> {inner});
    QVERIFY(top->columns().isEmpty());
    QVERIFY(!top->isBottomBand());
    QVERIFY(inner->isBottomBand());
    QVERIFY(inner->bands().isEmpty());
    QCOMPARE(inner->columns().size(), 3);
    QVERIFY(inner->isDescendant(top));
    QVERIFY(!top->isDescendant(inner));
    // The search for the root band climbs through the inner band, although the column is not held
    // by the top band directly.
    QCOMPARE(b.view->getRootBand(b.column(0)), static_cast<GridColumnBase *>(top));
    // Under its own descendant: the descendant is lifted into the band's place first.
    top->setBandIndex(1);
    // The two have changed places: the inner band is now the root, and the top band, once more a
    // bottom band, holds the three columns again.
    QVERIFY(inner->isRootBand());
    QCOMPARE(top->parentBand(), inner);
    QCOMPARE(top->columns().size(), 3);
    // Index 0 is the band's own place in the list. A band cannot be its own parent, so the request
    // leaves it where it is.
    top->setBandIndex(0);
    QCOMPARE(top->parentBand(), inner);
}

void tst_GridBandedViews::quickButtonHeightsFollowTheirFonts_data()
{
    // The growths are points added to the grid's own font size; zero for both means the same font
    // for bands and columns.
    QTest::addColumn<int>("bandGrowth");
    QTest::addColumn<int>("columnGrowth");
    QTest::addColumn<double>("zoom");
    QTest::newRow("one font") << 0 << 0 << 1.0;
    QTest::newRow("larger band font") << 10 << 0 << 1.0;
    QTest::newRow("larger column font") << 0 << 10 << 1.0;
    QTest::newRow("zoomed") << 0 << 0 << 1.5;
    QTest::newRow("zoomed, larger band font") << 10 << 0 << 2.0;
}

// Both quick buttons measure a header line in their own font at the view's zoom, whatever the
// column headers measured last with the sizes and metrics they keep.
void tst_GridBandedViews::quickButtonHeightsFollowTheirFonts()
{
    QFETCH(int, bandGrowth);
    QFETCH(int, columnGrowth);
    QFETCH(double, zoom);
    Banded b;
    b.grid.resize(420, 260);
    GridBandedTableViewOptions *bo = GridBandedTableViewOptions::get(b.view);
    QVERIFY(bo);
    // Without this option the header panel would not be sure to have a bands button to measure.
    bo->setBandsQuickCustomization(true);
    QFont bandFont = b.grid.font();
    bandFont.setPointSizeF(bandFont.pointSizeF() + bandGrowth);
    bo->setBandFont(bandFont);
    QFont columnFont = b.grid.font();
    columnFont.setPointSizeF(columnFont.pointSizeF() + columnGrowth);
    b.view->options()->setColumnFont(columnFont);
    b.view->options()->setZoomFactor(zoom);
    GridViewPrimitiveBase *root = b.view->layout();
    auto *panel
            = static_cast<GridTableHeaderPanelPrimitive *>(static_cast<GridTableViewPrimitive *>(root)->headerPanel());
    QVERIFY(panel && panel->bandsQuickButton());
    const auto check = [&] {
        // The layout is brought up to date first, so the buttons answer for the fonts and zoom set
        // just before.
        root->updateLayout();
        const double z = b.view->options()->zoomFactor();
        const QFont cf = b.view->options()->columnFont();
        // Measured without a column, so the result depends on font, zoom and text alone; "Ag" has
        // both a tall letter and one that reaches below the line.
        const int columnLine = vln_columnHeaderSizeHint(&b.grid, nullptr, cf, z, QStringLiteral("Ag")).height();
        const int bandLine
                = vln_columnHeaderSizeHint(&b.grid, nullptr, bo->bandFont(), z, QStringLiteral("Ag")).height();
        QCOMPARE(panel->columnsQuickButton()->sizeHint().height(), columnLine);
        QCOMPARE(panel->bandsQuickButton()->sizeHint().height(), bandLine);
        // The headers measured with the same kept metrics answer as if measured alone.
        GridColumnBase *column = b.view->column(1);
        // Calls the base class's measurement by name, past any override in the table or banded
        // root, to compare it with a fresh one.
        QCOMPARE(root->GridViewPrimitiveBase::bestFitSize(column, 1),
                vln_columnHeaderSizeHint(&b.grid, column, cf, z, column->caption()));
    };
    check();
    // A new column font or zoom after a layout: nothing kept from the old one answers.
    QFont larger = columnFont;
    // Only the column font grows here, so the bands button must keep its height while the columns
    // button follows.
    larger.setPointSizeF(columnFont.pointSizeF() + 6);
    b.view->options()->setColumnFont(larger);
    check();
    // Multiplied rather than set, so the zoom differs from the row's own in each case: 1.0 becomes
    // 1.25 and 2.0 becomes 2.5.
    b.view->options()->setZoomFactor(zoom * 1.25);
    check();
}

void tst_GridBandedViews::deletedBandIsForgotten()
{
    Banded b;
    QPointer<GridTableBand> second = b.view->addBand(QStringLiteral("Second"));
    GridTableBand *third = b.view->addBand(QStringLiteral("Third"));
    // Puts column C in the band that is about to be deleted, so the test also covers what becomes
    // of its columns.
    b.column(2)->setBandIndex(1);
    b.grid.resize(300, 200);
    b.grid.show();
    // The band is laid out and drawn before it goes, so anything the grid keeps about it already
    // exists by then.
    b.grid.grab();
    // Deleted directly and not through removeBand(), so the view has to learn of it from the
    // band's destruction.
    delete second.data();
    QCOMPARE(b.view->bandCount(), 2);
    QCOMPARE(b.view->getBandIndex(third), 1);
    // The orphaned column falls back to the first band, so it still has a place in the header.
    QCOMPARE(b.column(2)->parentBand(), b.view->getBand(0));
    b.grid.grab();
    b.view->removeBands();
    // Removing all bands really leaves none: the automatic first band does not return, and the
    // grid must still paint.
    QCOMPARE(b.view->bandCount(), 0);
    b.grid.grab();
}

void tst_GridBandedViews::bandRulesFollowBandOptions()
{
    Banded b;
    GridTableBand *band = b.view->getBand(0);
    GridBandedTableViewOptions *o = b.view->bandedOptions();
    // Hiding, moving and sizing a band read the banded options and the band's own flags.
    b.view->addBand(QStringLiteral("Other"));
    QVERIFY(b.view->checkRemove(band));
    // The second band is needed here: with a single root band checkMove() refuses whatever the
    // moving option says, as lastVisibleRootBandStays() checks.
    QVERIFY(b.view->checkMove(band));
    QVERIFY(b.view->checkHorSizing(band));
    o->setBandHidingEnabled(false);
    o->setBandMovingEnabled(false);
    o->setBandHorSizingEnabled(false);
    QVERIFY(!b.view->checkRemove(band));
    QVERIFY(!b.view->checkMove(band));
    QVERIFY(!b.view->checkHorSizing(band));
    // The columns keep the view's own rules.
    QVERIFY(b.view->checkRemove(b.column(0)));
    QVERIFY(b.view->checkHorSizing(b.column(0)));
    // Switched back on, so the refusal below can come only from the band's own flag.
    o->setBandHidingEnabled(true);
    band->setHidingEnabled(false);
    QVERIFY(!b.view->checkRemove(band));
    // Vertical sizing: never a band; a column by the option and its own flag.
    QVERIFY(!b.view->isVerticalResizable(band));
    QVERIFY(b.view->isVerticalResizable(b.column(0)));
    b.column(0)->setVerSizingEnabled(false);
    QVERIFY(!b.view->isVerticalResizable(b.column(0)));
    o->setColumnVerSizingEnabled(false);
    // Column 1 has kept its own flag untouched, so here the view-wide option alone is what
    // refuses.
    QVERIFY(!b.view->checkVerSizing(b.column(1)));
    // A band's pen and height are the banded options'.
    o->setBandHeight(37);
    // A band takes its height from the banded options, where 37 was set, and not from the rule for
    // columns.
    QCOMPARE(b.view->getColumnHeight(band), 37);
    QCOMPARE(b.view->getColumnPen(band), o->bandPen());
    QFont bold;
    bold.setBold(true);
    bold.setPointSize(17);
    o->setBandFont(bold);
    // An unusual size, so that a match shows the band font was used and not the grid's own font.
    QCOMPARE(b.view->getColumnFont(band).pointSize(), 17);
}

void tst_GridBandedViews::lastVisibleRootBandStays()
{
    Banded b;
    GridTableBand *only = b.view->getBand(0);
    // The only visible root band cannot move while last-column moving is off.
    QVERIFY(!b.view->options()->isLastColumnMovingEnabled());
    // One band that is both first and last: with the option off, moving it is refused.
    QVERIFY(!b.view->checkMove(only));
    GridTableBand *other = b.view->addBand(QStringLiteral("Other"));
    QVERIFY(b.view->checkMove(only));
    // A hidden band does not count, so the first is again the only visible root band and is
    // refused as before.
    other->setVisible(false);
    QVERIFY(!b.view->checkMove(only));
    b.view->options()->setLastColumnMovingEnabled(true);
    QVERIFY(b.view->checkMove(only));
}

void tst_GridBandedViews::columnsFollowTheirBands()
{
    Banded b;
    GridTableBand *top = b.view->getBand(0);
    GridTableBand *inner = b.view->addBand(QStringLiteral("Inner"));
    inner->setBandIndex(0);
    b.grid.resize(400, 200);
    b.grid.show();
    // A column shows only while every band above it shows.
    QVERIFY(b.view->hasVisibleParent(b.column(0)));
    top->setVisible(false);
    QVERIFY(!b.view->hasVisibleParent(b.column(0)));
    QVERIFY(!b.view->hasVisibleParent(inner));
    // Only the bands above an item count, so the top band's own hidden state does not matter to
    // its own answer.
    QVERIFY(b.view->hasVisibleParent(top));
    top->setVisible(true);
    QVERIFY(b.view->hasVisibleParent(b.column(0)));
    // Only root bands are fixed; columns and inner bands answer with their root band's place.
    b.view->setColumnFixedPosition(b.column(1), ItemPositionStart);
    // The position was set on a column but is stored on its root band, which is why column C and
    // the inner band answer with it too.
    QCOMPARE(top->fixedPosition(), ItemPositionStart);
    QCOMPARE(b.view->getColumnFixedPosition(b.column(2)), ItemPositionStart);
    QCOMPARE(b.view->getColumnFixedPosition(inner), ItemPositionStart);
    b.grid.grab();
    // Clearing it works the same way from any level: the call on the inner band resets the root
    // band.
    b.view->setColumnFixedPosition(inner, ItemPositionNone);
    QCOMPARE(top->fixedPosition(), ItemPositionNone);
    // Without bands a column has no fixed place and shows nowhere.
    b.view->removeBands();
    QCOMPARE(b.view->getColumnFixedPosition(b.column(0)), ItemPositionNone);
    b.view->setColumnFixedPosition(b.column(0), ItemPositionEnd);
    // With no root band to carry the position, the request is dropped rather than kept on the
    // column.
    QCOMPARE(b.column(0)->fixedPosition(), ItemPositionNone);
    QVERIFY(!b.view->hasVisibleParent(b.column(0)));
    b.grid.grab();
}

void tst_GridBandedViews::autoWidthSizingFollowsTheBand()
{
    // Two root bands: A and B in the first, C in the second.
    Banded b;
    GridTableBand *first = b.view->getBand(0);
    GridTableBand *second = b.view->addBand(QStringLiteral("Second"));
    // Moves C to the second band, so that each band has a last column: B in the first and C in the
    // second.
    b.column(2)->setBandIndex(1);
    b.grid.resize(400, 200);
    b.grid.show();
    b.view->tableOptions()->setColumnAutoWidth(true);
    // Automatic widths take effect in the layout, so it is requested, run and painted before the
    // sizing rules are asked.
    b.view->requestUpdateLayout(true);
    QCoreApplication::processEvents();
    b.grid.grab();
    // With automatic widths the last column of a band's line sizes exactly when its band does.
    QVERIFY(b.view->isHorizontalResizable(first));
    QVERIFY(b.view->isHorizontalResizable(b.column(1)));
    // A is not the last column of its band, so it sizes on its own, and still does after band
    // sizing is switched off below.
    QVERIFY(b.view->isHorizontalResizable(b.column(0)));
    // The second band ends the line and cannot be sized under automatic widths; C, the last column
    // in it, refuses for the same reason.
    QVERIFY(!b.view->isHorizontalResizable(second));
    QVERIFY(!b.view->isHorizontalResizable(b.column(2)));
    b.view->bandedOptions()->setBandHorSizingEnabled(false);
    QVERIFY(!b.view->isHorizontalResizable(first));
    QVERIFY(!b.view->isHorizontalResizable(b.column(1)));
    QVERIFY(b.view->isHorizontalResizable(b.column(0)));
    // Without automatic widths a column sizes by its own rule.
    b.view->tableOptions()->setColumnAutoWidth(false);
    QVERIFY(b.view->isHorizontalResizable(b.column(1)));
    // C was refused only because of the automatic widths, even with band sizing still off.
    QVERIFY(b.view->isHorizontalResizable(b.column(2)));
}

void tst_GridBandedViews::newBandFitsItsCaption_data()
{
    QTest::addColumn<QString>("caption");
    // An item starts 65 pixels wide; a new band is fitted to its caption at once.
    QTest::newRow("short") << QStringLiteral("B");
    QTest::newRow("long") << QStringLiteral("A band caption far wider than sixty-five pixels");
}

void tst_GridBandedViews::newBandFitsItsCaption()
{
    QFETCH(QString, caption);
    Banded b;
    b.view->beginUpdate();
    GridTableBand *band = b.view->addBand(caption);
    b.view->endUpdate();
    GridViewPrimitiveBase *root = b.view->layout();
    GridColumnHeaderLayout *header = root->columnHeaderLayout();
    GridColumnHeaderItem *item = header->findItem(band);
    const int fit = root->bestFitSize(band, 1).width();
    // The fitted width is held within the item's limits: a fit of 12 with a minimum of 20 gives
    // 20.
    QCOMPARE(header->columnWidth(band), qBound(item->minimumWidth(), fit, item->maximumWidth()));
    // Rules out that the band merely kept its starting width, which a match with the limits alone
    // would not show.
    QVERIFY(header->columnWidth(band) != 65);
    // A column moved in later widens it to the column's minimum, and no further.
    b.column(0)->setBandIndex(b.view->getBandIndex(band));
    b.grid.resize(600, 200);
    b.grid.show();
    QCoreApplication::processEvents();
    b.grid.grab();
    // The largest of the three wins: a fit of 30 with a column minimum of 40 gives 40, while a fit
    // of 250 stays 250.
    QCOMPARE(header->columnWidth(band), qMax(qMax(fit, 20), header->findItem(b.column(0))->minimumWidth()));
}

void tst_GridBandedViews::treeIndentsFirstColumn_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("tree") << int(TreeGrid::TreeView);
    QTest::newRow("banded tree") << int(TreeGrid::BandedTreeView);
}

void tst_GridBandedViews::treeIndentsFirstColumn()
{
    QFETCH(int, type);
    Tree t {TreeGrid::GridViewType(type)};
    // The step comes from the grid's style, so the expected indents hold on any platform.
    const int w = t.grid.style()->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, &t.grid);
    QVERIFY(w > 0);
    GridTreeCellPrimitive *name = t.cell(QStringLiteral("docs"), 0);
    GridTreeCellPrimitive *size = t.cell(QStringLiteral("3"), 1);
    QVERIFY(name && size);
    // A top-level row counts as depth 1 in the tree column, which leaves one step of room for the
    // button; other columns report 0 and are not indented.
    QCOMPARE(name->treeDepth(), 1);
    QCOMPARE(name->contentIndent(), w);
    QCOMPARE(size->treeDepth(), 0);
    QCOMPARE(size->contentIndent(), 0);
    // The button sits on the node's own (first) level; a leaf has none.
    const QRect button = name->expandButtonRect();
    QVERIFY(!button.isEmpty());
    // The button must lie inside the first step: QRect::right() is the last pixel inside, so it
    // has to stay below left + w.
    QVERIFY(button.left() >= name->boundedRect().left() && button.right() < name->boundedRect().left() + w);
    QVERIFY(t.cell(QStringLiteral("readme"), 0)->expandButtonRect().isEmpty());
    // Children sit one level deeper once shown.
    const QModelIndex docs = t.model.index(0, 0);
    // The two tree views are reached through their own classes, so expand() is called after a cast
    // that fits the type under test.
    if (auto *tree = qobject_cast<GridTreeView *>(t.grid.rootView()))
        tree->expand(docs);
    else
        qobject_cast<GridBandedTreeView *>(t.grid.rootView())->expand(docs);
    QApplication::processEvents();
    t.grid.grab();
    GridTreeCellPrimitive *child = t.cell(QStringLiteral("b.txt"), 0);
    QVERIFY(child);
    // One step for the button's level and one for the parent: with a step of 20 the text starts at
    // 40, or at 30 in a cell only 30 wide.
    QCOMPARE(child->treeDepth(), 2);
    // Two levels, as far as the cell reaches.
    QCOMPARE(child->contentIndent(), qMin(2 * w, child->boundedRect().width()));
}

void tst_GridBandedViews::buttonTogglesNode()
{
    Tree t;
    QCOMPARE(t.rows(), 2);
    QVERIFY(!t.expanded(QStringLiteral("docs")));
    QWidget *viewport = t.grid.viewport();
    // The cell is looked up at the moment of the click, because expanding lays the rows out again
    // and the earlier primitive may no longer show "docs".
    QTest::mouseClick(viewport, Qt::LeftButton, {}, t.buttonCentre(t.cell(QStringLiteral("docs"), 0)));
    QApplication::processEvents();
    QVERIFY(t.expanded(QStringLiteral("docs")));
    // The two children join the two top-level rows.
    QCOMPARE(t.rows(), 4);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, t.buttonCentre(t.cell(QStringLiteral("docs"), 0)));
    QApplication::processEvents();
    QVERIFY(!t.expanded(QStringLiteral("docs")));
    QCOMPARE(t.rows(), 2);
}

void tst_GridBandedViews::doubleClickOnButtonOpensNoEditor()
{
    Tree t;
    int started = 0;
    // Counts attempts to open an editor, so one that opens and closes again at once would be
    // noticed as well.
    connect(t.grid.rootView(), &GridViewBase::editorStarting, this, [&](EditorEventArgs *) { ++started; });
    // Through the window, so that the press, release, press and double click come as from a real mouse.
    QWidget *viewport = t.grid.viewport();
    // The button's point is in viewport coordinates and is mapped to the window, which is what
    // receives the events here.
    const QPoint at = viewport->mapTo(t.grid.window(), t.buttonCentre(t.cell(QStringLiteral("docs"), 0)));
    QTest::mouseDClick(t.grid.window()->windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    // The node must toggle once for the whole double click; a second toggle would have left it
    // collapsed again.
    QVERIFY(t.expanded(QStringLiteral("docs")));
    QCOMPARE(started, 0);
    QVERIFY(!t.grid.rootView()->isEditing());
}

void tst_GridBandedViews::clickBesideButtonOfLeafIsCellClick()
{
    Tree t;
    GridTreeCellPrimitive *leaf = t.cell(QStringLiteral("readme"), 0);
    GridTreeCellPrimitive *node = t.cell(QStringLiteral("docs"), 0);
    // Where a button would be on a leaf, the click focuses the row.
    const QPoint where = leaf->translateToSiteRect(leaf->rect()).topLeft() + node->expandButtonRect().center();
    QTest::mouseClick(t.grid.viewport(), Qt::LeftButton, {}, where);
    QApplication::processEvents();
    // "readme" is the second top-level row, hence row 1, and the unchanged count of two shows that
    // nothing expanded.
    QCOMPARE(t.grid.rootView()->modelController()->focusedRowIndex(), 1);
    QCOMPARE(t.rows(), 2);
}

void tst_GridBandedViews::drawnWithInk()
{
    // Nested bands over the columns, and an expanded tree: both draw text in their header and rows.
    Banded b;
    GridTableBand *inner = b.view->addBand(QStringLiteral("Inner band"));
    inner->setBandIndex(0);
    // Gives the otherwise empty model one text to draw in its rows.
    b.model.setData(b.model.index(0, 0), QStringLiteral("Alpha"));
    b.grid.resize(360, 200);
    b.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.grid));
    Tree t;
    qobject_cast<GridTreeView *>(t.grid.rootView())->expand(t.model.index(0, 0));
    QApplication::processEvents();
    // Leaves time for events that are still on their way after the expansion before the pictures
    // are taken.
    QTest::qWait(50);
    t.grid.grab();
    // Expanded children show their own values, not those of the rows they replaced.
    QVERIFY(t.cell(QStringLiteral("a.txt"), 0));
    QVERIFY(t.cell(QStringLiteral("1"), 1));
    QVERIFY(t.cell(QStringLiteral("readme"), 0));
    // When this variable names a directory, the grabbed pictures are also saved there; unset, it
    // gives an empty string and nothing is written.
    const QString dir = qEnvironmentVariable("VORLIN_SHOT_DIR");
    for (QWidget *w : {static_cast<QWidget *>(&b.grid), static_cast<QWidget *>(&t.grid)}) {
        const QImage image = w->grab().toImage();
        QVERIFY(!image.isNull());
        // The top rows hold the header: more than one colour there means captions were drawn.
        QSet<QRgb> colours;
        // Samples up to 38 lines and every third pixel across, leaving out two pixels at the edge
        // so a frame does not add colours.
        for (int y = 2; y < qMin(image.height(), 40); ++y) {
            for (int x = 2; x < image.width() - 2; x += 3)
                colours.insert(image.pixel(x, y));
        }
        QVERIFY(colours.size() > 3);
        // The name carries the view and the rounded pixel ratio: directory "shots" at ratio 2
        // gives "shots/banded-2.png" and "shots/tree-2.png".
        if (!dir.isEmpty())
            image.save(QStringLiteral("%1/%2-%3.png")
                               .arg(dir, w == &b.grid ? QStringLiteral("banded") : QStringLiteral("tree"))
                               .arg(qRound(w->devicePixelRatioF())));
    }
}

void tst_GridBandedViews::addedBandsLayTheirCaptionsOut_data()
{
    QTest::addColumn<bool>("widthsInsideUpdate");
    // Both rows must give the same picture, since the order of setting widths and ending the batch
    // must not matter.
    QTest::newRow("band widths after the batch") << false;
    QTest::newRow("band widths inside the batch") << true;
}

void tst_GridBandedViews::addedBandsLayTheirCaptionsOut()
{
    // Four root bands built in code: columns 0-1, 2-17, 18-19 and 20-23, every column 60 wide.
    QFETCH(bool, widthsInsideUpdate);
    const int columns = 24;
    // The first column of each band, with the column count as an end mark, so band b covers
    // firsts[b] up to firsts[b + 1] - 1: band 1 runs from 2 to 17.
    const int firsts[] = {0, 2, 18, 20, columns};
    // Each is the sum of its columns at 60 pixels: 2 columns make 120, 16 make 960 and 2 make 120.
    // The last band is given no width.
    const int bandWidths[] = {120, 960, 120};
    QStandardItemModel model(20, columns);
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < columns; ++c)
            model.setItem(r, c, new QStandardItem(QStringLiteral("r%1c%2").arg(r).arg(c)));
    }
    for (int c = 0; c < columns; ++c)
        model.setHeaderData(c, Qt::Horizontal, QStringLiteral("Col %1").arg(c));
    Grid grid;
    grid.setViewType(Grid::BandedTableView);
    grid.resize(560, 260);
    auto *view = qobject_cast<GridBandedTableView *>(grid.rootView());
    view->setModel(&model);
    view->beginUpdate();
    // Starts at 1 because the view already has its first band after setModel().
    for (int b = 1; b < 4; ++b)
        view->addBand(QStringLiteral("B%1").arg(b));
    for (int b = 0; b < 4; ++b) {
        for (int c = firsts[b]; c < firsts[b + 1]; ++c)
            qobject_cast<GridBandedTableColumn *>(view->column(c))->setBandIndex(b);
    }
    // Widths are set after the columns have been moved, so they apply in the final bands.
    for (int c = 0; c < columns; ++c)
        view->column(c)->setWidth(60);
    const auto setBandWidths = [&] {
        for (int b = 0; b < 3; ++b)
            view->getBand(b)->setWidth(bandWidths[b]);
    };
    // Inside the batch the widths arrive before any layout of the new bands; after it, the header
    // has already been told of them.
    if (widthsInsideUpdate)
        setBandWidths();
    view->endUpdate();
    if (!widthsInsideUpdate)
        setBandWidths();
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QApplication::processEvents();

    GridColumnHeaderLayout *header = view->layout()->columnHeaderLayout();
    // A band keeps the width it is given, whatever columns it held before.
    for (int b = 0; b < 3; ++b)
        QCOMPARE(header->columnWidth(view->getBand(b)), bandWidths[b]);
    auto *panel = static_cast<GridTableHeaderPanelPrimitive *>(
            static_cast<GridTableViewPrimitive *>(view->layout())->headerPanel());
    // Maps a primitive's own rectangle to the viewport, so that header and cell rectangles can be
    // compared directly.
    const auto siteRect = [](const GraphicPrimitive *p) { return p->translateToSiteRect(p->rect()); };
    // Finds the visible cell of the first model row in a column by the same stack walk as
    // Tree::cells(), or null when there is none.
    const auto cellOf = [&](GridColumnBase *column) -> GraphicPrimitive * {
        QList<GraphicPrimitive *> todo = {grid.viewportControl()->rootPrimitive()};
        while (!todo.isEmpty()) {
            GraphicPrimitive *p = todo.takeLast();
            auto *cell = dynamic_cast<GridTableCellPrimitive *>(p);
            if (cell && cell->visibility() && cell->column() == column && cell->row().modelIndex(0).row() == 0)
                return cell;
            todo.append(p->childrenGP());
        }
        return nullptr;
    };
    // The columns take 24 times 60, or 1440 pixels, in a grid 560 wide, so all three positions can
    // be reached: the start, a small shift and one deep in the wide band.
    for (int scroll : {0, 150, 700}) {
        grid.horizontalScrollBar()->setValue(scroll);
        QApplication::processEvents();
        grid.grab();
        // The panel scrolls with the columns; in sight is its place on screen right of the quick button.
        const int button = panel->columnsQuickButton()->width();
        // Adding the scroll offset back undoes the panel's movement, and the left edge then moves
        // past the quick button. What is left is the part of the screen where captions may appear.
        const QRect strip = siteRect(panel).translated(panel->scrollX(), 0).adjusted(button, 0, 0, 0);
        QVERIFY(!strip.isEmpty());
        // Both rectangles start out null and grow by union; a null rectangle adds nothing to a
        // union.
        QRect bandsRow;
        QRect columnsRow;
        for (int b = 0; b < 4; ++b) {
            GridTableBand *band = view->getBand(b);
            const QRect bandRect = siteRect(panel->columnPrimitive(band));
            QVERIFY(!bandRect.isEmpty());
            bandsRow |= bandRect;
            // Bands follow one another; the first column of each starts where its band starts.
            if (b > 0)
                QCOMPARE(bandRect.left(), siteRect(panel->columnPrimitive(view->getBand(b - 1))).right() + 1);
            for (int c = firsts[b]; c < firsts[b + 1]; ++c) {
                GridColumnBase *column = view->column(c);
                const QRect r = siteRect(panel->columnPrimitive(column));
                QVERIFY2(!r.isEmpty(), qPrintable(column->caption()));
                columnsRow |= r;
                QCOMPARE(r.top(), bandRect.bottom() + 1);
                // The very first column has no left neighbour to compare with. Each later one
                // starts at its band's left edge or one pixel after the column before it.
                if (b > 0 || c > 0)
                    QCOMPARE(r.left(), c == firsts[b] ? bandRect.left() : siteRect(panel->columnPrimitive(view->column(c - 1))).right() + 1);
                QVERIFY(r.right() <= bandRect.right());
                const QRect seen = r & strip;
                // A column scrolled out of sight needs no cell, so only its place in the header is
                // checked.
                if (seen.isEmpty())
                    continue;
                // A caption in sight lies in the header, over the cells of its column.
                QVERIFY2(strip.contains(QRect(seen.left(), r.top(), seen.width(), r.height())),
                        qPrintable(column->caption()));
                GraphicPrimitive *cell = cellOf(column);
                QVERIFY2(cell, qPrintable(column->caption()));
                const QRect cellRect = siteRect(cell);
                QCOMPARE(cellRect.left(), r.left());
                // Left and right edges are both compared, so a cell with the right start but
                // another width fails too.
                QCOMPARE(cellRect.right(), r.right());
                QVERIFY(cellRect.top() > r.bottom());
            }
        }
        // A strip one pixel wide from the top of the bands to the bottom of the columns must fit
        // the panel's height. The 1 is added because bottom() is inclusive: rows 0 to 39 make a
        // height of 40.
        QVERIFY(strip.contains(QRect(strip.left(), bandsRow.top(), 1, columnsRow.bottom() - bandsRow.top() + 1)));
    }
}

QTEST_MAIN(tst_GridBandedViews)
#include "tst_gridbandedviews.moc"
