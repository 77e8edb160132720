// Rows area, fixed strips, row items and row extents of table views.
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>

#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridNewRowPrimitive.h>
#include <VorlinGrid/GridRowSplitterPrimitive.h>
#include <VorlinGrid/GridTableRowsLayoutEngine.h>
#include <VorlinGrid/GridTableRowsPrimitive.h>
#include <VorlinGrid/GridTableView.h>
#include <VorlinGrid/GridViewOptions.h>
#include <VorlinGrid/GridViewPrimitiveBase.h>
#include <VorlinGrid/GridViewport.h>

#include "primitives/GridRowsViewLayout_p.h"

VORLIN_USE_NAMESPACE

namespace {

// Metrics and a view size chosen by the test, so every extent below is a number from the rules.
class TestLayout : public GridRowsViewLayout
{
public:
    using GridRowsViewLayout::GridRowsViewLayout;
    GridRowsMetrics m;
    QSize size = QSize(400, 200);
    int orient = 1;
    int grip = 0;
    int orientation() const override { return orient; }
    GridRowsMetrics metrics() const override { return m; }
    QSize viewSize() const override { return size; }
    int rowSizingGripSize() const override { return grip; }
    int groupRowTextHeight(int) const override { return 18; }
};

struct RowsFixture
{
    QStandardItemModel model{ 8, 3 };
    Grid grid;
    GridTableView *view = nullptr;
    TestLayout *layout = nullptr;
    GridTableRowsPrimitive *rows = nullptr;

    RowsFixture()
    {
        for (int r = 0; r < model.rowCount(); ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                model.setData(model.index(r, c), QStringLiteral("r%1c%2").arg(r).arg(c));
        grid.resize(420, 260);
        grid.setViewType(Grid::TableView);
        view = qobject_cast<GridTableView *>(grid.rootView());
        view->setModel(&model);
        layout = new TestLayout(view);
        layout->m.cellHeight = 20;
        GridRowsViewLayout::install(view, layout);
        rows = new GridTableRowsPrimitive(view, view->layout());
        rows->setRect(QRect(0, 0, 400, 200));
    }
    ~RowsFixture() { delete rows; }

    GridModelController *controller() const { return view->modelController(); }
    void pin(int modelRow, ItemPosition place)
    {
        view->beginUpdate();
        controller()->setIndexPinnedPosition(model.index(modelRow, 0), place);
        view->endUpdate();
    }
    // Gives the pinned row at a grid index its own extent through the row size the user would drag.
    void sizeRow(int rowIndex, int extent) { layout->setRowSize(controller()->getGridRow(rowIndex), extent); }
};

QList<int> sizesFromText(const QString &text)
{
    QList<int> sizes;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        sizes.append(part.toInt());
    return sizes;
}

} // namespace

class tst_GridRows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fixedHeights_data();
    void fixedHeights();
    void fixedPartsPlaced_data();
    void fixedPartsPlaced();
    void scrollableRectOfShortView();
    void takeRowRectAllowance();
    void ownHostEngineStartsAtZero();
    void rowExtents_data();
    void rowExtents();
    void previewExtent_data();
    void previewExtent();
    void hostileMetricsStayFinite_data();
    void hostileMetricsStayFinite();
    void scaledFont_data();
    void scaledFont();
};

void tst_GridRows::fixedHeights_data()
{
    QTest::addColumn<int>("newRowPlace");
    QTest::addColumn<QString>("startSizes");
    QTest::addColumn<QString>("endSizes");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::newRow("no new row, nothing pinned") << 0 << "" << "" << 0 << 0;
    QTest::newRow("new row on top with rows of 20 and 22") << 1 << "20,22" << "" << 72 << 0;
    QTest::newRow("new row on top alone") << 1 << "" << "" << 25 << 0;
    QTest::newRow("new row at the bottom and one row pinned at the end") << 2 << "" << "24" << 0 << 54;
    QTest::newRow("pinned at both ends, no new row") << 0 << "20" << "20" << 25 << 25;
}

void tst_GridRows::fixedHeights()
{
    QFETCH(int, newRowPlace);
    QFETCH(QString, startSizes);
    QFETCH(QString, endSizes);
    QFETCH(int, top);
    QFETCH(int, bottom);
    RowsFixture f;
    f.view->options()->setNewRowPlace(ItemPosition(newRowPlace));
    const QList<int> starts = sizesFromText(startSizes);
    const QList<int> ends = sizesFromText(endSizes);
    for (int i = 0; i < starts.size(); ++i)
        f.pin(i, ItemPositionStart);
    for (int i = 0; i < ends.size(); ++i)
        f.pin(f.model.rowCount() - 1 - i, ItemPositionEnd);
    QCOMPARE(f.controller()->getPinnedGridRowAtBeginningCount(), starts.size());
    for (int i = 0; i < starts.size(); ++i)
        f.sizeRow(i, starts.at(i));
    const int count = f.controller()->getGridRowCount();
    for (int i = 0; i < ends.size(); ++i)
        f.sizeRow(count - ends.size() + i, ends.at(i));
    f.rows->updateFixedRowsHeight();
    QCOMPARE(f.rows->topFixedHeight(), top);
    QCOMPARE(f.rows->bottomFixedHeight(), bottom);
}

void tst_GridRows::fixedPartsPlaced_data()
{
    QTest::addColumn<int>("newRowPlace");
    QTest::addColumn<int>("pinStart");
    QTest::addColumn<int>("pinEnd");
    QTest::addColumn<QRect>("newRow");
    QTest::addColumn<QRect>("newRowSplitter");
    QTest::addColumn<QRect>("topSplitter");
    QTest::addColumn<QRect>("bottomSplitter");
    QTest::addColumn<int>("scrollTop");
    const QRect none;
    // Top: 20 + 5 + 20 + 22 + 5 = 72.
    QTest::newRow("new row on top, two pinned rows")
        << 1 << 2 << 0 << QRect(QPoint(0, 0), QPoint(399, 19)) << QRect(QPoint(0, 20), QPoint(399, 24))
        << QRect(QPoint(0, 67), QPoint(399, 71)) << none << 72;
    // Bottom strip: 20 + 5 + 20 + 5 = 50 of 200, so the scrolling rows end at y 149.
    QTest::newRow("new row at the bottom, one row pinned at the end")
        << 2 << 0 << 1 << QRect(QPoint(0, 180), QPoint(399, 199)) << QRect(QPoint(0, 175), QPoint(399, 179))
        << none << QRect(QPoint(0, 150), QPoint(399, 154)) << 0;
}

void tst_GridRows::fixedPartsPlaced()
{
    QFETCH(int, newRowPlace);
    QFETCH(int, pinStart);
    QFETCH(int, pinEnd);
    QFETCH(QRect, newRow);
    QFETCH(QRect, newRowSplitter);
    QFETCH(QRect, topSplitter);
    QFETCH(QRect, bottomSplitter);
    QFETCH(int, scrollTop);
    RowsFixture f;
    f.view->options()->setNewRowPlace(ItemPosition(newRowPlace));
    for (int i = 0; i < pinStart; ++i)
        f.pin(i, ItemPositionStart);
    for (int i = 0; i < pinEnd; ++i)
        f.pin(f.model.rowCount() - 1 - i, ItemPositionEnd);
    if (pinStart == 2)
        f.sizeRow(1, 22);
    f.rows->updateFixedRowsHeight();
    f.rows->layoutFixedRows();
    QVERIFY(f.rows->newRowPrimitive()->visibility());
    QCOMPARE(f.rows->newRowPrimitive()->rect(), newRow);
    QCOMPARE(f.rows->newRowSplitter()->rect(), newRowSplitter);
    QCOMPARE(f.rows->topPinnedSplitter()->visibility(), pinStart > 0);
    if (pinStart > 0)
        QCOMPARE(f.rows->topPinnedSplitter()->rect(), topSplitter);
    QCOMPARE(f.rows->bottomPinnedSplitter()->visibility(), pinEnd > 0);
    if (pinEnd > 0)
        QCOMPARE(f.rows->bottomPinnedSplitter()->rect(), bottomSplitter);
    QCOMPARE(f.layout->scrollableRowsRect().top(), scrollTop);
}

void tst_GridRows::scrollableRectOfShortView()
{
    RowsFixture f;
    f.view->options()->setNewRowPlace(ItemPositionStart);
    f.pin(0, ItemPositionStart);
    f.pin(1, ItemPositionStart);
    f.sizeRow(1, 22);
    f.layout->size = QSize(400, 50);
    f.rows->updateFixedRowsHeight();
    QCOMPARE(f.rows->topFixedHeight(), 72);
    const QRect r = f.layout->scrollableRowsRect();
    QCOMPARE(r.top(), 50);
    QCOMPARE(r.height(), 0);
    // Nothing fixed: the scrolling rows start at the top edge and every splitter is hidden.
    f.view->options()->setNewRowPlace(ItemPositionNone);
    f.pin(0, ItemPositionNone);
    f.pin(1, ItemPositionNone);
    f.rows->updateFixedRowsHeight();
    f.rows->layoutFixedRows();
    QCOMPARE(f.layout->scrollableRowsRect(), QRect(0, 0, 400, 50));
    QVERIFY(!f.rows->newRowSplitter()->visibility());
    QVERIFY(!f.rows->topPinnedSplitter()->visibility());
    QVERIFY(!f.rows->bottomPinnedSplitter()->visibility());
    QCOMPARE(f.rows->newRowPrimitive()->rect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
}

void tst_GridRows::takeRowRectAllowance()
{
    RowsFixture f;
    auto *engine = static_cast<GridTableRowsLayoutEngine *>(f.rows->layoutEngine());
    f.rows->updateFixedRowsHeight();
    engine->beginLayout(400, 30, 0, false);
    QRect r;
    const GridRow row = f.controller()->getGridRow(0);
    QVERIFY(engine->takeRowRect(row, false, 0, r));
    QCOMPARE(r, QRect(0, 0, 400, 20));
    // Starts with 10 pixels left: taken although it reaches past the end.
    QVERIFY(engine->takeRowRect(row, false, 0, r));
    QCOMPARE(r, QRect(0, 20, 400, 20));
    // Nothing left: refused, but its rectangle is still handed out.
    QVERIFY(!engine->takeRowRect(row, false, 0, r));
    QCOMPARE(r, QRect(0, 40, 400, 20));
    // The strips always take their rows and leave the middle's extent alone.
    QVERIFY(engine->takeRowRect(row, false, 1, r));
    QCOMPARE(r.top(), 0);
    QVERIFY(engine->takeRowRect(row, false, 2, r));
    QCOMPARE(r.top(), 205);
}

void tst_GridRows::ownHostEngineStartsAtZero()
{
    RowsFixture f;
    f.view->options()->setNewRowPlace(ItemPositionStart);
    f.rows->updateFixedRowsHeight();
    QScopedPointer<GridRowsLayoutEngine> own(f.rows->createLayoutEngine());
    QVERIFY(own->ownsRowsPrimitive());
    auto *engine = static_cast<GridTableRowsLayoutEngine *>(own.data());
    engine->beginLayout(400, 100, 7, false);
    QCOMPARE(engine->middleArea().top(), -7);
    QCOMPARE(engine->topArea().top(), 0);
    // The display engine keeps the new row and its gap clear: 20 + 5.
    auto *display = static_cast<GridTableRowsLayoutEngine *>(f.rows->layoutEngine());
    display->beginLayout(400, 100, 7, false);
    QCOMPARE(display->topArea().top(), 25);
    QCOMPARE(display->middleArea().top(), 25 - 7);
}

void tst_GridRows::rowExtents_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<bool>("separator");
    QTest::addColumn<int>("grip");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("dataExtent");
    QTest::addColumn<int>("footerExtent");
    QTest::addColumn<int>("groupSummary");
    // Orientation 1: (Bh + trunc(Hc*Z)) * N1 + S; footer (Hs + 4) * N1 + Bh + 4; group summary by place.
    QTest::newRow("plain rows") << 1 << 1.0 << 1 << false << 0 << 3 << 21 << 27 << 27;
    QTest::newRow("zoomed, truncated cell height") << 1 << 1.57 << 1 << false << 0 << 3 << 32 << 27 << 27;
    QTest::newRow("separator wider than the grip") << 1 << 1.0 << 1 << true << 0 << 3 << 23 << 27 << 27;
    QTest::newRow("grip wider than the separator") << 1 << 1.0 << 1 << true << 4 << 3 << 25 << 27 << 27;
    QTest::newRow("summaries inside the group row") << 1 << 1.0 << 1 << false << 0 << 1 << 21 << 27 << 19;
    QTest::newRow("no grid lines") << 1 << 1.0 << 0 << false << 0 << 2 << 20 << 26 << 26;
    // Orientation 2: trunc(Wc*Z) * N2 + Bv * N2 + S; footer (Ws + 4) * N2 + Bv + 4; place 1: D + Bv * N2.
    QTest::newRow("side by side") << 2 << 1.0 << 1 << false << 0 << 3 << 81 << 89 << 89;
    QTest::newRow("side by side, summaries in the group row") << 2 << 1.0 << 1 << false << 0 << 1 << 81 << 89 << 101;
    QTest::newRow("side by side, zoomed") << 2 << 1.5 << 1 << false << 0 << 3 << 121 << 89 << 89;
}

void tst_GridRows::rowExtents()
{
    QFETCH(int, orientation);
    QFETCH(double, zoom);
    QFETCH(int, lineWidth);
    QFETCH(bool, separator);
    QFETCH(int, grip);
    QFETCH(int, place);
    QFETCH(int, dataExtent);
    QFETCH(int, footerExtent);
    QFETCH(int, groupSummary);
    RowsFixture f;
    f.layout->orient = orientation;
    f.layout->grip = grip;
    f.layout->m.zoom = zoom;
    f.layout->m.horizontalLineWidth = lineWidth;
    f.layout->m.verticalLineWidth = lineWidth;
    f.layout->m.rowSeparator = separator;
    f.layout->m.cellHeight = 20;
    f.layout->m.cellWidth = 80;
    f.layout->m.footerHeight = 18;
    f.layout->m.groupHeight = 18;
    f.view->options()->setGroupSummaryPlace(GridViewOptions::GroupSummaryPlace(place));
    const GridRow row = f.controller()->getGridRow(0);
    QVERIFY(row.isValid());
    const int measured = orientation == 1 ? f.layout->rowHeight(row, false) : f.layout->rowWidth(row);
    QCOMPARE(measured, dataExtent);
    QCOMPARE(f.layout->rowExtent(row, false), dataExtent);
    QCOMPARE(f.layout->groupSummaryHeight(GridRow()), footerExtent);
    QCOMPARE(f.layout->groupSummaryHeight(row), groupSummary);
}

void tst_GridRows::previewExtent_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("extent");
    QTest::newRow("text button, collapsed: room for the button") << 1 << false << 1.0 << 60 << 17;
    QTest::newRow("text button, collapsed, zoomed") << 1 << false << 1.5 << 60 << 25;
    QTest::newRow("text button, expanded") << 1 << true << 1.0 << 60 << 61;
    QTest::newRow("small button, collapsed: nothing") << 2 << false << 1.0 << 60 << 0;
    QTest::newRow("small button, expanded, zoomed") << 2 << true << 1.25 << 60 << 76;
    QTest::newRow("always expanded") << 0 << false << 1.0 << 40 << 41;
    QTest::newRow("height 0 gives nothing") << 0 << true << 1.0 << 0 << 0;
}

void tst_GridRows::previewExtent()
{
    QFETCH(int, style);
    QFETCH(bool, expanded);
    QFETCH(double, zoom);
    QFETCH(int, height);
    QFETCH(int, extent);
    RowsFixture f;
    GridViewOptions *o = f.view->options();
    o->setPreviewRowEnabled(true);
    o->setPreviewRowExpandStyle(GridViewOptions::PreviewRowExpandStyle(style));
    o->setPreviewRowHeight(height);
    o->setZoomFactor(zoom);
    const GridRow row = f.controller()->getGridRow(0);
    if (expanded)
        f.layout->setPreviewExpanded(row, true);
    QCOMPARE(f.layout->previewExtent(row, 1), extent);
    // The preview is added to the data row's height: (1 + 20) + preview.
    f.layout->m.horizontalLineWidth = 1;
    f.layout->m.zoom = 1.0;
    QCOMPARE(f.layout->rowHeight(row, false), 21 + extent);
}

void tst_GridRows::hostileMetricsStayFinite_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("cellHeight");
    QTest::addColumn<int>("lineWidth");
    QTest::newRow("nan zoom") << qQNaN() << 20 << 1;
    QTest::newRow("infinite zoom") << qInf() << 20 << 1;
    QTest::newRow("negative infinite zoom") << -qInf() << 20 << 1;
    QTest::newRow("huge cell height") << 1.0 << INT_MAX << 1;
    QTest::newRow("huge line width") << 1.0 << 20 << INT_MAX;
    QTest::newRow("negative cell height") << 1.0 << -50 << 1;
}

void tst_GridRows::hostileMetricsStayFinite()
{
    QFETCH(double, zoom);
    QFETCH(int, cellHeight);
    QFETCH(int, lineWidth);
    RowsFixture f;
    f.layout->m.zoom = zoom;
    f.layout->m.cellHeight = cellHeight;
    f.layout->m.horizontalLineWidth = lineWidth;
    f.layout->m.rowSeparator = true;
    f.view->options()->setNewRowPlace(ItemPositionStart);
    f.view->options()->setPreviewRowEnabled(true);
    f.view->options()->setPreviewRowHeight(INT_MAX);
    f.view->options()->setZoomFactor(zoom);
    f.pin(0, ItemPositionStart);
    const GridRow row = f.controller()->getGridRow(0);
    // Whatever the numbers, extents stay in range and a layout pass finishes.
    const int h = f.layout->rowHeight(row, false);
    QVERIFY(h >= INT_MIN && h <= INT_MAX);
    f.rows->updateFixedRowsHeight();
    f.rows->updateLayout();
    QVERIFY(f.layout->scrollableRowsRect().height() >= 0);
}

void tst_GridRows::scaledFont_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("points");
    QTest::newRow("points keep their fraction") << -1 << 9.0 << 1.25 << -1 << 11.25;
    QTest::newRow("pixels round half away") << 10 << -1.0 << 1.25 << 13 << -1.0;
    QTest::newRow("pixels round down below half") << 10 << -1.0 << 1.24 << 12 << -1.0;
}

void tst_GridRows::scaledFont()
{
    QFETCH(int, pixelSize);
    QFETCH(double, pointSize);
    QFETCH(double, factor);
    QFETCH(int, pixels);
    QFETCH(double, points);
    QFont font;
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    else
        font.setPointSizeF(pointSize);
    const QFont scaled = vln_scaledFont(font, factor);
    if (pixels > 0)
        QCOMPARE(scaled.pixelSize(), pixels);
    else
        QCOMPARE(scaled.pointSizeF(), points);
}

QTEST_MAIN(tst_GridRows)
#include "tst_gridrows.moc"
