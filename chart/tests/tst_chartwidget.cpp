/*
 * Builds small charts, paints them and compares the resulting item tree, mouse reports, recorded
 * paint operations, pixels and exported files with expected values. A typical test sets up a
 * Chart, calls paintNow so that pending work runs, then reads the items below the private
 * rootItem. A rebuild replaces that tree, so item pointers have to be fetched again after one. The
 * value updateState ties many tests together: 0 means nothing is pending, 1 a rebuild and 2 a
 * relayout of the existing tree. Sizes that depend on text are calculated from font metrics
 * instead of being written down as numbers.
 */
#include "ChartTestSupport.h"
#include "chart/Chart_p.h"
#include "legend/ChartLegend_p.h"
#include "theme/ChartTheme_p.h"
#include "title/ChartTextPainter_p.h"
#include "title/ChartTitle_p.h"

#include <QtTest/QtTest>
#include <VorlinChart/ChartBorder.h>
#include <VorlinChart/ChartLegend.h>
#include <VorlinChart/ChartTitle.h>

// The data table of viewSlots has a column of this type, and QtTest handles column values through
// Qt's meta-type system.
Q_DECLARE_METATYPE(Qt::Orientation)

namespace {
// Opens the chart's internals to the tests, chiefly updateState and rootItem. The ChartPrivate
// pointer may be kept for the chart's lifetime, as updateStates does, but rootItem has to be read
// again after a rebuild.
ChartPrivate *priv(Chart &chart)
{
    return ChartPrivate::of(&chart);
}

// Grabbing renders the widget synchronously even while it is hidden, so most tests need neither a
// window nor the event loop. The image is thrown away; what counts is that painting carries out
// the pending rebuild or relayout and leaves updateState at 0.
void paintNow(Chart &chart)
{
    (void)chart.grab();
}

// Delivers one mouse event straight to the chart. The position is in widget coordinates and may be
// fractional, which mouseSignals uses to check rounding.
void sendMouse(Chart &chart, QEvent::Type type, const QPointF &pos, Qt::MouseButton button = Qt::NoButton)
{
    // A move carries no held buttons, whatever the caller passes as button, so it acts as plain
    // hovering and not as a drag.
    QMouseEvent event(type, pos, chart.mapToGlobal(pos), button, type == QEvent::MouseMove ? Qt::NoButton : button,
            Qt::NoModifier);
    // sendEvent returns only after the event has been handled, so the event can live on the stack
    // and callers can check signals on their next line.
    QCoreApplication::sendEvent(&chart, &event);
}

void sendLeave(Chart &chart)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&chart, &leave);
}

// Returns a copy of the newest reported record. The signal's argument is a pointer and the spy
// keeps just that pointer, so the record is read here, right after the event. The spy must hold at
// least one signal, because last() has no answer for an empty list.
ChartHitInfo lastHit(const QSignalSpy &spy)
{
    return *spy.last().at(0).value<ChartHitInfo *>();
}

// Size of a text as the chart measures it.
QSizeF textSize(const QString &text, const QFont &font)
{
    const QRectF r = QFontMetricsF(font).boundingRect(text);
    // Two pixels are added to the width but none to the height. Every expected width in this file,
    // for titles and legend cells alike, rests on this allowance.
    return QSizeF(r.width() + 2, r.height());
}

// Height in whole pixels that a title takes from the chart, rounded up so that no text row is cut:
// a height of 17.2 gives 18. An indent comes on top of it, as titleLayout shows for the bottom
// title.
int titleBand(const QString &text, const QFont &font)
{
    return int(std::ceil(textSize(text, font).height()));
}

// Appends a title with default docking and alignment, which titleLayout shows to be centred at the
// top.
ChartTitle *addTitle(Chart &chart, const QString &text)
{
    auto *title = new ChartTitle;
    title->setText(text);
    chart.appendTitle(title);
    return title;
}

// Fills and names the series before appending it. The append also finds or makes a view, so
// series->view() can be used afterwards; a further series joins the view that is already there,
// which seriesColoursAndLegend relies on when it reads both series from one view item.
TestSeries *addSeries(Chart &chart, const QList<double> &values, const QString &name = QString())
{
    auto *series = new TestSeries;
    for (double v : values)
        series->add(v);
    if (!name.isEmpty())
        series->data()->setName(name);
    chart.appendSeries(series);
    return series;
}
} // namespace

// QtTest runs the private slots in the order of their declaration and calls a slot once per row
// when a slot of the same name ending in _data exists. Each test creates its own charts, so no
// state passes from one to the next and tests can be run singly.
class tst_ChartWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void version();
    void viewSlots_data();
    void viewSlots();
    void stackedViewsShareAxisExtent();
    void titleLayout();
    void titleAlignments_data();
    void titleAlignments();
    void titleHitMask();
    void legendGrid_data();
    void legendGrid();
    void legendPlacement_data();
    void legendPlacement();
    void legendMarkers();
    void legendVisibleSignal();
    void hitKinds();
    void mouseSignals();
    void hitRecordOutsideAndEdge();
    void updateStates();
    void relayoutDeferredDuringMove();
    void pendingRebuildLeavesTreeAlone();
    void contentsChangesInvalidateTree();
    void removedSeriesIsReleased();
    void paintHasNoSideEffects();
    void paletteIndices();
    void seriesColoursAndLegend();
    void borderSettings();
    void backgroundAndPaintOrder();
    void pixels();
    void exportToFile_data();
    void exportToFile();
    void exportFailure();
};

// The version is spelled out here, so this test has to change together with the library's version
// number.
void tst_ChartWidget::version()
{
    QCOMPARE(QByteArray(getChartVersion()), QByteArray("8.0.0"));
}

void tst_ChartWidget::viewSlots_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("views");
    QTest::addColumn<QSize>("size");
    // For the first row the inner width is 642 - 22 = 620; two gaps of 10 leave 600, so a slot is
    // 200 wide and starts lie 210 apart at 11, 221 and 431. A view reaches one pixel past its slot
    // along the direction of the split, hence 11 to 211. Across the split there is no extra pixel:
    // 300 - 22 = 278 rows run from 11 to 288.
    QTest::addColumn<QList<QRect>>("rects");
    // Border 1 and margin 10 leave an inner area 22 pixels smaller.
    QTest::newRow("three side by side") << Qt::Horizontal << 3 << QSize(642, 300)
                                        << QList<QRect> {QRect(QPoint(11, 11), QPoint(211, 288)),
                                                   QRect(QPoint(221, 11), QPoint(421, 288)),
                                                   QRect(QPoint(431, 11), QPoint(631, 288))};
    QTest::newRow("two side by side") << Qt::Horizontal << 2 << QSize(432, 300)
                                      << QList<QRect> {QRect(QPoint(11, 11), QPoint(211, 288)),
                                                 QRect(QPoint(221, 11), QPoint(421, 288))};
    QTest::newRow("two stacked") << Qt::Vertical << 2 << QSize(300, 432)
                                 << QList<QRect> {QRect(QPoint(11, 11), QPoint(288, 211)),
                                            QRect(QPoint(11, 221), QPoint(288, 421))};
}

void tst_ChartWidget::viewSlots()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, views);
    QFETCH(QSize, size);
    QFETCH(QList<QRect>, rects);
    Chart chart;
    chart.resize(size);
    chart.setAreasOrientation(orientation);
    QList<TestView *> list;
    for (int i = 0; i < views; ++i) {
        list.append(new TestView);
        chart.appendView(list.last());
    }
    paintNow(chart);
    for (int i = 0; i < views; ++i) {
        QCOMPARE(list.at(i)->item()->boundingRect(), rects.at(i));
        // One layout pass with -1, meaning no preset axis extent, is enough here. A second pass
        // would show that the views were made to agree on an extent, as happens in
        // stackedViewsShareAxisExtent.
        QCOMPARE(list.at(i)->item()->layouts.size(), 1);
        QCOMPARE(list.at(i)->item()->layouts.first().second, -1);
        QCOMPARE(list.at(i)->item()->rangePasses, 1);
    }
    // The chart's view rectangle spans from the first view to the last and so includes the gaps
    // between them.
    QCOMPARE(chart.viewRect(), rects.first().united(rects.last()));
}

// Stacked views need equally wide axes for their plots to line up. The first pass lets each view
// find its own extent, 40 and 55 here, and the second lays both out again with the larger one.
void tst_ChartWidget::stackedViewsShareAxisExtent()
{
    Chart chart;
    chart.resize(300, 432);
    chart.setAreasOrientation(Qt::Vertical);
    auto *a = new TestView;
    auto *b = new TestView;
    a->testPrivate()->axisExtent = 40;
    b->testPrivate()->axisExtent = 55;
    chart.appendView(a);
    chart.appendView(b);
    paintNow(chart);
    for (TestView *view : {a, b}) {
        QCOMPARE(view->item()->layouts.size(), 2);
        QCOMPARE(view->item()->layouts.at(0).second, -1);
        QCOMPARE(view->item()->layouts.at(1).second, 55);
        // The second pass changes only the extent; the rectangle given to the view stays the same.
        QCOMPARE(view->item()->layouts.at(1).first, view->item()->layouts.at(0).first);
    }

    // A view without an item takes no share of the area.
    Chart other;
    other.resize(432, 300);
    auto *empty = new TestView;
    empty->testPrivate()->noItem = true;
    auto *shown = new TestView;
    other.appendView(empty);
    other.appendView(shown);
    paintNow(other);
    // The shown view gets the whole inner width: 432 - 22 = 410 pixels from 11, plus the one extra
    // pixel, ends at 421. Had the empty view counted, its slot and a gap would have been taken off
    // first.
    QCOMPARE(shown->item()->boundingRect(), QRect(QPoint(11, 11), QPoint(421, 288)));
}

void tst_ChartWidget::titleLayout()
{
    Chart chart;
    chart.resize(400, 300);
    chart.setBorderVisible(false);
    auto *view = new TestView;
    chart.appendView(view);
    auto *first = new ChartTitle;
    first->setText(QStringLiteral("Sales"));
    auto *second = new ChartTitle;
    second->setText(QStringLiteral("by quarter"));
    chart.appendTitle(first);
    chart.appendTitle(second);
    paintNow(chart);

    const int h1 = titleBand(first->text(), first->font());
    const int h2 = titleBand(second->text(), second->font());
    auto *root = priv(chart)->rootItem;
    auto *item1 = qobject_cast<ChartTitleItem *>(root->titlesItem()->at(0));
    auto *item2 = qobject_cast<ChartTitleItem *>(root->titlesItem()->at(1));
    // x is the middle of the 400-pixel width, and 5 is the distance of the text from the chart's
    // edge.
    QCOMPARE(item1->anchor(), QPoint(200, 5));
    // Titles at the same edge stack in the order they were appended, each starting where the band
    // of the one before ends.
    QCOMPARE(item2->anchor(), QPoint(200, 5 + h1));
    QCOMPARE(item1->textRect().top(), 5);
    const int w1 = int(std::ceil(textSize(first->text(), first->font()).width()));
    // The integer halving matters for odd widths: a width of 41 puts the left edge at 200 - 20 =
    // 180.
    QCOMPARE(item1->textRect().left(), 200 - w1 / 2);
    // The bands are followed by the margin of 10. The 5-pixel offset of the text is not added:
    // bands of 18 and 18 put the view at 46, not 51.
    QCOMPARE(view->item()->boundingRect().top(), h1 + h2 + 10);

    // A bottom title with indent 8 takes a band of its height plus 8.
    auto *bottom = new ChartTitle;
    bottom->setText(QStringLiteral("Source"));
    bottom->setDockPosition(ChartTitle::DockBottom);
    bottom->setIndent(8);
    chart.appendTitle(bottom);
    chart.updateView();
    paintNow(chart);
    const int hb = titleBand(bottom->text(), bottom->font());
    // 299 is the last pixel row. With a text height of 18 the band is 26, so the view ends at 299
    // - 26 - 10 = 263.
    QCOMPARE(view->item()->boundingRect().bottom(), 299 - (hb + 8) - 10);

    QCOMPARE(bottom->textAngle(), 0);
    bottom->setDockPosition(ChartTitle::DockLeft);
    // The angle follows from the dock side alone: 270 lets the text read upwards on the left and
    // 90 downwards on the right.
    QCOMPARE(bottom->textAngle(), 270);
    bottom->setDockPosition(ChartTitle::DockRight);
    QCOMPARE(bottom->textAngle(), 90);

    // A hidden title has no item and takes no room.
    first->setVisible(false);
    second->setVisible(false);
    bottom->setVisible(false);
    // There is no updateView call here, so hiding a title has to request the rebuild by itself;
    // otherwise the old items would still be counted below.
    paintNow(chart);
    QCOMPARE(priv(chart)->rootItem->titlesItem()->count(), 0);
    QCOMPARE(view->item()->boundingRect().top(), 10);
}

// Rows pair a dock side with an alignment and name the edge the text must touch. Only AlignLeft
// picks the start of the text's run; the other alignments listed go to the far end, even
// AlignHCenter. The centred placement in titleLayout belongs to titles whose alignment was never
// set.
void tst_ChartWidget::titleAlignments_data()
{
    QTest::addColumn<int>("dock");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("edge"); // which side of the text lies 5 pixels from the area's edge
    QTest::newRow("top left") << int(ChartTitle::DockTop) << int(Qt::AlignLeft) << "left";
    QTest::newRow("top hcenter goes right") << int(ChartTitle::DockTop) << int(Qt::AlignHCenter) << "right";
    QTest::newRow("top right") << int(ChartTitle::DockTop) << int(Qt::AlignRight) << "right";
    QTest::newRow("left reads upwards from the bottom") << int(ChartTitle::DockLeft) << int(Qt::AlignLeft) << "bottom";
    QTest::newRow("left other") << int(ChartTitle::DockLeft) << int(Qt::AlignRight) << "top";
    QTest::newRow("right left") << int(ChartTitle::DockRight) << int(Qt::AlignLeft) << "top";
}

void tst_ChartWidget::titleAlignments()
{
    QFETCH(int, dock);
    QFETCH(int, alignment);
    QFETCH(QString, edge);
    Chart chart;
    chart.resize(400, 300);
    chart.setBorderVisible(false);
    auto *title = new ChartTitle;
    title->setText(QStringLiteral("Quarterly revenue"));
    title->setDockPosition(ChartTitle::DockPosition(dock));
    title->setAlignment(Qt::Alignment(alignment));
    chart.appendTitle(title);
    paintNow(chart);
    auto *item = qobject_cast<ChartTitleItem *>(priv(chart)->rootItem->titlesItem()->at(0));
    const QRect box = item->textRect();
    // Truncations in the rotated box allow one pixel.
    auto near = [](int a, int b) { return qAbs(a - b) <= 1; };
    // The far edges are the last pixels, 399 and 299, less the 5-pixel offset, giving 394 and 294.
    if (edge == QLatin1String("left"))
        QVERIFY2(near(box.left(), 5), qPrintable(QString::number(box.left())));
    else if (edge == QLatin1String("right"))
        QVERIFY2(near(box.right(), 399 - 5), qPrintable(QString::number(box.right())));
    else if (edge == QLatin1String("bottom"))
        QVERIFY2(near(box.bottom(), 299 - 5), qPrintable(QString::number(box.bottom())));
    else
        QVERIFY2(near(box.top(), 5), qPrintable(QString::number(box.top())));
    // Alignment moves a side title only along its edge, so its distance from that edge stays 5 in
    // every row.
    if (dock == ChartTitle::DockLeft)
        QVERIFY(near(box.left(), 5));
    if (dock == ChartTitle::DockRight)
        QVERIFY(near(box.right(), 394));
}

// The mask selects what a hit test may report. Clearing the bit 0x40 hides titles from it, and the
// same point then falls through to the chart area behind.
void tst_ChartWidget::titleHitMask()
{
    Chart chart;
    chart.resize(400, 300);
    addTitle(chart, QStringLiteral("Title"));
    paintNow(chart);
    // A point in the middle of the width and 12 pixels down lies on the text, which starts 5
    // pixels below the edge.
    const QPoint onTitle(200, 12);
    ChartHitInfo info;
    priv(chart)->rootItem->hitTest(onTitle, &info, 0x3D6);
    QCOMPARE(info.kind, int(ChartHitInfo::HitTitle));
    priv(chart)->rootItem->hitTest(onTitle, &info, 0x3D6 & ~0x40u);
    QCOMPARE(info.kind, int(ChartHitInfo::HitChartArea));

    // A title outside any chart updates nothing.
    ChartTitle loose;
    loose.setText(QStringLiteral("x"));
    QVERIFY(!loose.chart());
}

// Direction 0 fills downwards and 1 across, while a column count of 0 leaves a single column or a
// single row. With five entries and two columns, filling down needs three rows, so entry 3 opens
// the second column at (1, 0); filling across puts entry 2 at (0, 1).
void tst_ChartWidget::legendGrid_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QList<QPoint>>("cells"); // (column, row) of entries 0..4
    QTest::newRow("one column") << 0 << 0
                                << QList<QPoint> {QPoint(0, 0), QPoint(0, 1), QPoint(0, 2), QPoint(0, 3), QPoint(0, 4)};
    QTest::newRow("one row") << 1 << 0
                             << QList<QPoint> {QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(3, 0), QPoint(4, 0)};
    QTest::newRow("two columns down") << 0 << 2
                                      << QList<QPoint> {
                                                 QPoint(0, 0), QPoint(0, 1), QPoint(0, 2), QPoint(1, 0), QPoint(1, 1)};
    QTest::newRow("two columns across") << 1 << 2
                                        << QList<QPoint> {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1),
                                                   QPoint(0, 2)};
}

// Rebuilds the expected grid from the text sizes and compares it with the painted cells and the
// measured size of the legend. The names differ in length on purpose, so a mix-up of columns shows
// in the positions.
void tst_ChartWidget::legendGrid()
{
    QFETCH(int, direction);
    QFETCH(int, columns);
    QFETCH(QList<QPoint>, cells);
    Chart chart;
    chart.resize(600, 400);
    chart.legend()->setVisible(true);
    chart.legend()->setDirection(ChartLegend::LegendDirection(direction));
    chart.legend()->setColumnCount(columns);
    const QStringList names = {QStringLiteral("North"), QStringLiteral("East"), QStringLiteral("South"),
            QStringLiteral("West"), QStringLiteral("Centre")};
    for (const QString &name : names)
        addSeries(chart, {10, 20}, name);
    paintNow(chart);
    ChartLegendItem *legend = priv(chart)->rootItem->legendItem();
    QVERIFY(legend);
    QCOMPARE(legend->entries().size(), 5);

    const QFont font = chart.legend()->font();
    const int pad = 3; // border thickness 1 + 2
    double rowHeight = 0;
    QList<int> widths;
    for (const QString &name : names) {
        const QSizeF t = textSize(name, font);
        rowHeight = qMax(t.height(), 16.0);
        // A cell is the 20-pixel marker, a gap of 2, the text and 2 more pixels. The fraction is
        // cut before the last 2 are added: a text width of 30.6 gives int(52.6) + 2 = 54.
        widths.append(int(t.width() + 22) + 2);
    }
    const QList<ChartLegendItem::Cell> painted = legend->cells();
    QCOMPARE(painted.size(), 5);
    int columnCount = 0, rowCount = 0;
    // The number of columns and rows in use is the highest index plus one.
    for (const QPoint &c : cells) {
        columnCount = qMax(columnCount, c.x() + 1);
        rowCount = qMax(rowCount, c.y() + 1);
    }
    QList<int> columnWidths(columnCount, 0);
    // A column is as wide as its widest entry, so one long name shifts all columns to its right.
    for (int i = 0; i < 5; ++i)
        columnWidths[cells.at(i).x()] = qMax(columnWidths[cells.at(i).x()], widths.at(i));
    for (const ChartLegendItem::Cell &cell : painted) {
        // Looks up the place by the entry number stored in the cell, so the check doesn't depend
        // on the order in which the cells are listed.
        const QPoint c = cells.at(cell.entry);
        int x = legend->rect().left() + pad;
        for (int j = 0; j < c.x(); ++j)
            x += columnWidths.at(j);
        QCOMPARE(cell.marker.left(), x);
        QCOMPARE(cell.marker.size(), QSize(20, 16));
        // Rows are spaced by the whole-pixel row height plus 2, so with a height of 17.6 the
        // second row starts 19 pixels below the first.
        const int rowTop = legend->rect().top() + pad + c.y() * (int(rowHeight) + 2);
        // Centres the marker in its row, 8 being half its height of 16. The row height is rounded
        // here but cut in rowTop: 17.6 counts as 18 when centring and as 17 when stepping down.
        QCOMPARE(cell.marker.top(), int(std::round(rowHeight) * 0.5 + rowTop - 8));
        QCOMPARE(cell.text.left(), double(x + 22));
    }
    int totalWidth = 0;
    for (int w : columnWidths)
        totalWidth += w;
    const QSize size = legend->measure();
    QCOMPARE(size.width(), totalWidth + 2 * pad);
    // The gap of 2 lies only between rows. Three rows of 16 give 48 + 4 + 6 = 58, where 6 is the
    // padding above and below.
    QCOMPARE(size.height(), rowCount * int(rowHeight) + (rowCount - 1) * 2 + 2 * pad);
}

// The numbers run along an axis from one side to the other: 0 outside near, 1 near, 2 centre, 3
// far and 4 outside far. An outside value takes a band away from the views, while the others lay
// the legend over them.
void tst_ChartWidget::legendPlacement_data()
{
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<QString>("expect");
    QTest::newRow("far outside, near (default)") << 4 << 1 << "right-top-band";
    QTest::newRow("far outside, centre") << 4 << 2 << "right-middle-band";
    QTest::newRow("near, near") << 1 << 1 << "inset-top-left";
    QTest::newRow("near outside, far outside") << 0 << 4 << "left-bottom-both-bands";
    QTest::newRow("centre, far") << 2 << 3 << "centre-bottom-inset";
}

// Compares the legend's corner and the room left for the view with positions worked out from the
// measured size. The size itself is not checked here, as legendGrid does that.
void tst_ChartWidget::legendPlacement()
{
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(QString, expect);
    Chart chart;
    chart.resize(600, 400);
    chart.setBorderVisible(false);
    chart.legend()->setVisible(true);
    chart.legend()->setHorizontalAlignment(ChartLegend::LegendAlignment(horizontal));
    chart.legend()->setVerticalAlignment(ChartLegend::LegendAlignment(vertical));
    auto *series = addSeries(chart, {1, 2}, QStringLiteral("Series"));
    auto *view = qobject_cast<TestView *>(series->view());
    paintNow(chart);
    const QRect area(QPoint(10, 10), QPoint(589, 389)); // after the 10-pixel margin
    ChartLegendItem *legend = priv(chart)->rootItem->legendItem();
    const QSize size = legend->measure();
    const QRect r = legend->rect();
    QCOMPARE(r.size(), size);
    const QRect viewRect = view->item()->boundingRect();
    if (expect == QLatin1String("right-top-band")) {
        // Subtracting the width from right(), which is the last pixel inside, leaves one column
        // free: a width of 60 puts the legend at 529 to 588 in an area that ends at 589.
        QCOMPARE(r.topLeft(), QPoint(area.right() - size.width(), area.top()));
        // The legend's band includes a gap of 10 next to the view. With the legend at 529 the view
        // ends at 529 - 10 + 1 = 520.
        QCOMPARE(viewRect.right(), r.left() - 10 + 1); // a single view is one pixel wider than its slot
        QCOMPARE(viewRect.top(), area.top());
    } else if (expect == QLatin1String("right-middle-band")) {
        // The near row's counterpart in the middle: a height of 22 gives (10 + 389 - 22) / 2 =
        // 188.
        QCOMPARE(r.topLeft(), QPoint(area.right() - size.width(), (area.top() + area.bottom() - size.height()) / 2));
        QCOMPARE(viewRect.right(), r.left() - 10 + 1);
    } else if (expect == QLatin1String("inset-top-left")) {
        // An inset legend keeps 10 pixels from the area's edges and takes no room, so the view
        // covers the full area plus its one extra pixel.
        QCOMPARE(r.topLeft(), QPoint(area.left() + 10, area.top() + 10));
        QCOMPARE(viewRect, area.adjusted(0, 0, 1, 0));
    } else if (expect == QLatin1String("left-bottom-both-bands")) {
        // Both alignments lie outside here, so the view loses a band on the left and another at
        // the bottom.
        QCOMPARE(r.topLeft(), QPoint(area.left(), area.bottom() - size.height()));
        QCOMPARE(viewRect.left(), area.left() + size.width() + 10);
        QCOMPARE(viewRect.bottom(), r.top() - 10);
    } else {
        // Only the far axis has the inset of 10; the centred one simply halves what is left beside
        // the legend.
        QCOMPARE(r.topLeft(),
                QPoint((area.left() + area.right() - size.width()) / 2, area.bottom() - size.height() - 10));
        QCOMPARE(viewRect, area.adjusted(0, 0, 1, 0));
    }
}

void tst_ChartWidget::legendMarkers()
{
    Chart chart;
    chart.resize(600, 400);
    chart.legend()->setVisible(true);
    chart.legend()->setMarkerSize(QSize(30, 10));
    addSeries(chart, {1}, QStringLiteral("Alpha"));
    paintNow(chart);
    const QSizeF t = textSize(QStringLiteral("Alpha"), chart.legend()->font());
    ChartLegendItem *legend = priv(chart)->rootItem->legendItem();
    ChartLegendItem::Cell cell = legend->cells().first();
    // The row is as high as the larger of text and marker, so with a low marker of 10 the text
    // normally decides.
    const double h = qMax(t.height(), 10.0);
    QCOMPARE(cell.text.left(), double(cell.marker.left() + 32));
    // 3 is the legend's padding and 5 half the marker's height.
    QCOMPARE(cell.marker.top(), int(std::round(h) * 0.5 + legend->rect().top() + 3 - 5));
    QCOMPARE(cell.text.top(), h * 0.5 + legend->rect().top() + 3 - t.height() * 0.5);

    chart.legend()->setMarkerVisible(false);
    paintNow(chart);
    // Hiding the markers led to a rebuild, so the legend item has to be fetched again; the earlier
    // cell was a copy and is replaced too.
    legend = priv(chart)->rootItem->legendItem();
    cell = legend->cells().first();
    QVERIFY(cell.marker.isNull());
    QCOMPARE(cell.text.left(), double(legend->rect().left() + 3));
    // Without markers the row height is that of the text alone, and the marker size no longer sets
    // a lower limit.
    QCOMPARE(legend->measure().height(), int(t.height()) + 6);

    // A visible legend without entries measures nothing but still takes its band.
    Chart empty;
    empty.resize(400, 300);
    empty.setBorderVisible(false);
    empty.legend()->setVisible(true);
    auto *view = new TestView;
    empty.appendView(view);
    paintNow(empty);
    QCOMPARE(priv(empty)->rootItem->legendItem()->measure(), QSize(0, 0));
    // The legend has no width, yet the gap of 10 before it remains, so the view ends at 380
    // instead of 390.
    QCOMPARE(view->item()->boundingRect().right(), 389 - 10 + 1);
}

// Switching the legend on emits one signal and requests a rebuild, since a hidden legend has no
// item in the tree. Setting a value it already has emits nothing.
void tst_ChartWidget::legendVisibleSignal()
{
    Chart chart;
    QVERIFY(!chart.legend()->isVisible());
    paintNow(chart);
    QVERIFY(!priv(chart)->rootItem->legendItem());
    QSignalSpy spy(chart.legend(), &ChartLegend::visibleChanged);
    chart.legend()->setVisible(true);
    chart.legend()->setVisible(true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(priv(chart)->updateState, 1);
    QSignalSpy fontSpy(chart.legend(), &ChartLegend::fontChanged);
    chart.legend()->setFont(chart.legend()->font());
    QCOMPARE(fontSpy.count(), 0);
}

// Shows how the mask steers a hit test where items overlap the chart area. With 0x3D6 the data
// point wins, with 0x10 just the legend can be found, and with 0x200 not even that. A point whose
// item is masked out is reported as the chart area, not as nothing.
void tst_ChartWidget::hitKinds()
{
    Chart chart;
    chart.resize(400, 300);
    chart.legend()->setVisible(true);
    auto *a = addSeries(chart, {50, 80}, QStringLiteral("A"));
    auto *b = new TestSeries;
    b->add(90);
    b->add(40);
    b->data()->setName(QStringLiteral("B"));
    // Appended through the view, so both series share it and the second gets series index 1.
    a->view()->appendSeries(b);
    paintNow(chart);
    auto *root = priv(chart)->rootItem;
    auto *bItem = static_cast<TestSeriesItem *>(a->view()->property("dummy").isValid() ? nullptr : nullptr);
    Q_UNUSED(bItem);
    // The second series' first bar.
    auto *viewItem = qobject_cast<TestView *>(a->view())->item();
    auto *seriesB = qobject_cast<TestSeriesItem *>(viewItem->seriesItem()->at(1));
    // Point 1 of series 1 is the bar for the value 40, which is why both indices are expected to
    // be 1.
    const QPoint onBar = static_cast<TestPointItem *>(seriesB->pointsItem()->at(1))->rect.center();
    const QPoint onLegend = root->legendItem()->rect().center();

    ChartHitInfo info;
    root->hitTest(onBar, &info, 0x3D6);
    QCOMPARE(info.kind, int(ChartHitInfo::HitDataPoint));
    QCOMPARE(info.index1, 1);
    QCOMPARE(info.index2, 1);
    // Starts from a fresh record so that the kind and indices of the previous hit can't be
    // mistaken for the new result.
    info = ChartHitInfo();
    root->hitTest(onBar, &info, 0x10);
    QCOMPARE(info.kind, int(ChartHitInfo::HitChartArea));
    root->hitTest(onLegend, &info, 0x10);
    QCOMPARE(info.kind, int(ChartHitInfo::HitLegend));
    root->hitTest(onLegend, &info, 0x200);
    QCOMPARE(info.kind, int(ChartHitInfo::HitChartArea));
}

// Follows moves, a press, a release and a leave through to the two mouse signals. Tracking is off
// until enableMouseTrackingMode sets a mask, moves and leaves go to chartMouseTrack, and releases
// go to chartMouseUp.
void tst_ChartWidget::mouseSignals()
{
    Chart chart;
    chart.resize(400, 300);
    auto *a = addSeries(chart, {50, 80});
    auto *b = new TestSeries;
    b->add(90);
    b->add(40);
    a->view()->appendSeries(b);
    paintNow(chart);
    QSignalSpy track(&chart, &Chart::chartMouseTrack);
    QSignalSpy up(&chart, &Chart::chartMouseUp);

    // Mask 0: nothing is reported.
    sendMouse(chart, QEvent::MouseMove, QPointF(100, 100));
    sendMouse(chart, QEvent::MouseButtonRelease, QPointF(100, 100), Qt::LeftButton);
    sendLeave(chart);
    QCOMPARE(track.count(), 0);
    QCOMPARE(up.count(), 0);

    chart.enableMouseTrackingMode(0x3D6);
    auto *viewItem = qobject_cast<TestView *>(a->view())->item();
    auto *seriesB = qobject_cast<TestSeriesItem *>(viewItem->seriesItem()->at(1));
    const QPointF onBar
            = QPointF(static_cast<TestPointItem *>(seriesB->pointsItem()->at(0))->rect.center()) + QPointF(0.4, -0.4);
    // The offset of 0.4 checks that the position is rounded to the nearest pixel: (120.4, 79.6)
    // has to be reported as (120, 80).
    sendMouse(chart, QEvent::MouseMove, onBar);
    QCOMPARE(track.count(), 1);
    ChartHitInfo hit = lastHit(track);
    QCOMPARE(hit.kind, int(ChartHitInfo::HitDataPoint));
    QCOMPARE(hit.index1, 1);
    QCOMPARE(hit.index2, 0);
    QCOMPARE(hit.point, onBar.toPoint());
    QCOMPARE(hit.button, Qt::NoButton);

    sendMouse(chart, QEvent::MouseButtonPress, onBar, Qt::RightButton);
    // A press reports nothing on either signal; only the release does.
    QCOMPARE(track.count(), 1);
    QCOMPARE(up.count(), 0);
    sendMouse(chart, QEvent::MouseButtonRelease, onBar, Qt::RightButton);
    QCOMPARE(up.count(), 1);
    hit = lastHit(up);
    QCOMPARE(hit.kind, int(ChartHitInfo::HitDataPoint));
    QCOMPARE(hit.index1, 1);
    QCOMPARE(hit.button, Qt::RightButton);

    sendMouse(chart, QEvent::MouseMove, QPointF(3, 3));
    QCOMPARE(lastHit(track).kind, int(ChartHitInfo::HitChartArea));
    // Away from a data point the index is reset to -1, so the 1 from the bar hit doesn't linger.
    QCOMPARE(lastHit(track).index1, -1);

    sendLeave(chart);
    // The three are the move onto the bar, the move to (3, 3) and the leave. The release went to
    // the other signal.
    QCOMPARE(track.count(), 3);
    hit = lastHit(track);
    QCOMPARE(hit.kind, int(ChartHitInfo::HitNone));
    // A leave has no useful position, so the record goes back to its empty values, with (-1, -1)
    // as the point.
    QCOMPARE(hit.point, QPoint(-1, -1));
    QCOMPARE(hit.index1, -1);
    QCOMPARE(hit.index2, -1);
    QCOMPARE(hit.button, Qt::NoButton);
}

void tst_ChartWidget::hitRecordOutsideAndEdge()
{
    Chart chart;
    chart.resize(400, 300);
    addTitle(chart, QStringLiteral("Only a title"));
    paintNow(chart);
    ChartHitInfo info;
    auto *root = priv(chart)->rootItem;
    // Pixels run from 0 to 399, so x = 400 is the first one outside. The test still returns true
    // there and marks the miss by HitNone; the return value alone does not mean that something was
    // hit.
    QVERIFY(root->hitTest(QPoint(400, 150), &info, 0x3D6));
    QCOMPARE(info.kind, int(ChartHitInfo::HitNone));
    // The last row, 299, still belongs to the chart.
    root->hitTest(QPoint(200, 299), &info, 0x3D6);
    QCOMPARE(info.kind, int(ChartHitInfo::HitChartArea));
    root->hitTest(QPoint(0, 0), &info, 0x3D6);
    QCOMPARE(info.kind, int(ChartHitInfo::HitChartArea));

    // Without a tree the chart reports HitNone.
    Chart fresh;
    fresh.resize(100, 100);
    fresh.enableMouseTrackingMode(0x3D6);
    QSignalSpy track(&fresh, &Chart::chartMouseTrack);
    sendMouse(fresh, QEvent::MouseMove, QPointF(50, 50));
    QCOMPARE(lastHit(track).kind, int(ChartHitInfo::HitNone));
}

// Walks updateState through its values. A rebuild (1) outranks a relayout (2) although its number
// is smaller, so the states can't be compared by size.
void tst_ChartWidget::updateStates()
{
    Chart chart;
    chart.resize(300, 200);
    addSeries(chart, {10});
    paintNow(chart);
    ChartPrivate *d = priv(chart);
    QCOMPARE(d->updateState, 0);

    chart.setTransparentBackground(false);
    QCOMPARE(d->updateState, 0);
    chart.setAreasSpacing(10);
    QCOMPARE(d->updateState, 1);
    paintNow(chart);
    QCOMPARE(d->updateState, 0);

    Chart2DItem *root = d->rootItem;
    chart.updateLayout();
    QCOMPARE(d->updateState, 2);
    QCOMPARE(d->rootItem, root);
    paintNow(chart);
    QCOMPARE(d->rootItem, root); // a relayout reuses the tree
    QCOMPARE(d->updateState, 0);

    // The guarded pointer becomes null when its object is destroyed. Comparing addresses would
    // prove less, as a new root could be placed where the old one was.
    QPointer<Chart2DItem> oldRoot = root;
    chart.updateView();
    chart.updateLayout(); // never lowers a pending rebuild
    QCOMPARE(d->updateState, 1);
    paintNow(chart);
    QVERIFY(oldRoot.isNull());

    // A plain redraw needs neither a rebuild nor a relayout, so the state stays 0.
    chart.internalUpdate(ChartObject::UpdateRedraw);
    QCOMPARE(d->updateState, 0);

    // Resizing lays the same tree out again.
    chart.show();
    // Qt holds back the resize event of a hidden widget, so the window has to be shown for the
    // resize below to take effect at once.
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    paintNow(chart);
    root = d->rootItem;
    auto *view = qobject_cast<TestView *>(chart.views().first());
    chart.resize(500, 200);
    QCOMPARE(d->updateState, 2);
    QCOMPARE(d->rootItem, root);
    // The view already has its new width of 479 before any paint: the resize lays the tree out
    // directly, though the state stays 2 until the next paint.
    QCOMPARE(view->item()->boundingRect().width(), 500 - 22 + 1);
}

// A relayout asked for from inside an item's mouse handler must wait until the event has left the
// tree, since moving items under a running traversal would upset it. The probe records the number
// of layouts right after its request, and the test compares that with the number once the event is
// done.
void tst_ChartWidget::relayoutDeferredDuringMove()
{
    // An item that asks for a relayout while the move travels through the tree.
    class RelayoutItem : public GraphicsItem
    {
    public:
        RelayoutItem(Chart *chart, QObject *parent) : GraphicsItem(parent), m_chart(chart) { }
        void mouseMoveEvent(QMouseEvent *) override
        {
            m_chart->updateLayout();
            layoutsDuringMove = view->item()->layouts.size();
        }
        Chart *m_chart;
        TestView *view = nullptr;
        // Starts at -1, so the comparison below also fails if the move never reaches the probe.
        qsizetype layoutsDuringMove = -1;
    };
    Chart chart;
    chart.resize(300, 200);
    chart.enableMouseTrackingMode(0x3D6);
    auto *series = addSeries(chart, {10});
    auto *view = qobject_cast<TestView *>(series->view());
    paintNow(chart);
    // Being a child of the view's item puts the probe on the path the move takes through the tree.
    auto *probe = new RelayoutItem(&chart, view->item());
    probe->view = view;
    const qsizetype before = view->item()->layouts.size();
    sendMouse(chart, QEvent::MouseMove, QPointF(20, 20));
    QCOMPARE(probe->layoutsDuringMove, before);
    // The postponed layout has run by the time the event returns, without a paint in between.
    QCOMPARE(view->item()->layouts.size(), before + 1);
}

// While a rebuild is pending the items may refer to data that has changed or gone. Mouse events
// then report HitNone without consulting the tree, and updateLayout doesn't touch it either; the
// next paint builds a new one.
void tst_ChartWidget::pendingRebuildLeavesTreeAlone()
{
    Chart chart;
    chart.resize(300, 200);
    chart.enableMouseTrackingMode(0x3D6);
    auto *series = addSeries(chart, {50});
    paintNow(chart);
    auto *view = qobject_cast<TestView *>(series->view());
    const qsizetype layouts = view->item()->layouts.size();
    chart.updateView();
    QSignalSpy track(&chart, &Chart::chartMouseTrack);
    sendMouse(chart, QEvent::MouseMove, QPointF(100, 150));
    QCOMPARE(lastHit(track).kind, int(ChartHitInfo::HitNone));
    chart.updateLayout();
    QCOMPARE(view->item()->layouts.size(), layouts);
}

// Changes the data and deletes shown objects, and sends a mouse event before the next paint in
// most steps. Those events would reach items that refer to moved or deleted data if the change
// hadn't marked the tree for a rebuild.
void tst_ChartWidget::contentsChangesInvalidateTree()
{
    Chart chart;
    chart.resize(300, 200);
    chart.enableMouseTrackingMode(0x3D6);
    chart.legend()->setVisible(true);
    auto *series = addSeries(chart, {50, 60});
    auto *title = addTitle(chart, QStringLiteral("T"));
    paintNow(chart);
    ChartPrivate *d = priv(chart);
    QSignalSpy track(&chart, &Chart::chartMouseTrack);

    // Adding points may move the storage the point items refer to.
    for (int i = 0; i < 100; ++i)
        series->add(i);
    QCOMPARE(d->updateState, 1);
    sendMouse(chart, QEvent::MouseMove, QPointF(150, 150));
    QCOMPARE(lastHit(track).kind, int(ChartHitInfo::HitNone));
    paintNow(chart);
    QCOMPARE(d->updateState, 0);
    auto *viewItem = qobject_cast<TestView *>(series->view())->item();
    // The two first points and the hundred added ones.
    QCOMPARE(qobject_cast<ChartSeriesItem *>(viewItem->seriesItem()->at(0))->pointsItem()->count(), 102);

    series->data()->remove(0);
    QCOMPARE(d->updateState, 1);
    paintNow(chart);

    // Deleting a shown title, series or view takes it out of the chart.
    delete title;
    QVERIFY(chart.titles().isEmpty());
    QCOMPARE(d->updateState, 1);
    sendMouse(chart, QEvent::MouseMove, QPointF(150, 10));
    paintNow(chart);
    QCOMPARE(d->rootItem->titlesItem()->count(), 0);

    // The view has to be taken from the series before the series is deleted. It outlives the
    // series and stays in the chart until it is deleted itself.
    ChartView *view = series->view();
    delete series;
    QVERIFY(chart.series().isEmpty());
    QCOMPARE(d->updateState, 1);
    sendMouse(chart, QEvent::MouseMove, QPointF(150, 150));
    paintNow(chart);
    QCOMPARE(d->rootItem->legendItem()->entries().size(), 0);

    delete view;
    QVERIFY(chart.views().isEmpty());
    sendLeave(chart);
    paintNow(chart);
    QCOMPARE(d->rootItem->viewsItem()->count(), 0);
}

// Removing a series detaches it from chart, view and parent, so the caller then holds it and can
// give it to another chart. Asking to remove a series the chart doesn't hold, or null, returns
// false and does nothing more.
void tst_ChartWidget::removedSeriesIsReleased()
{
    Chart chart;
    chart.resize(300, 200);
    auto *series = addSeries(chart, {1, 2});
    ChartView *view = series->view();
    paintNow(chart);
    QVERIFY(chart.removeSeries(series));
    QCOMPARE(priv(chart)->updateState, 1);
    QVERIFY(!series->view());
    QVERIFY(!series->parent());
    QVERIFY(!view->series().contains(series));
    QVERIFY(!chart.removeSeries(series));
    QVERIFY(!chart.removeSeries(nullptr));
    paintNow(chart);

    // The series survives the view and the chart, and can be shown again.
    Chart other;
    other.resize(300, 200);
    other.appendSeries(series);
    QCOMPARE(other.series(), QList<ChartSeries *> {series});
    QVERIFY(!chart.removeSeries(series));
    paintNow(other);

    // A series that no view takes and that makes no view stays out.
    auto *orphan = new TestSeries;
    orphan->testPrivate()->noView = true;
    Chart third;
    third.appendSeries(orphan);
    QVERIFY(third.series().isEmpty());
    // The third chart never took the orphan, so the test has to delete it.
    delete orphan;

    // clearSeries removes the views too.
    chart.clearSeries();
    QVERIFY(chart.views().isEmpty());
    // The tree is gone at once and not just marked for a rebuild, so code that runs after
    // clearSeries can find rootItem null.
    QVERIFY(!priv(chart)->rootItem);
}

// A paint that changed a property would request another paint, and an idle chart would keep
// redrawing. The test lets all due paints finish, then counts those that arrive while nothing is
// changed.
void tst_ChartWidget::paintHasNoSideEffects()
{
    Chart chart;
    chart.resize(300, 200);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    auto *series = addSeries(chart, {5, 15, 25});
    series->label()->setVisible(true);
    chart.legend()->setVisible(true);
    addTitle(chart, QStringLiteral("T"));
    chart.updateView();
    chart.repaint();
    QCoreApplication::processEvents();
    // Installed only after the repaint and the event processing, so that paints caused by showing
    // and filling the chart are not counted.
    PaintCounter counter(&chart);
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
    QCOMPARE(counter.count, 0);
    // The painted data must be untouched as well. A point added with just a value gets its index
    // as x, so the third has 2.
    QCOMPARE(series->data()->count(), 3);
    QCOMPARE(series->data()->at(2)->valueY(), 25.0);
    QCOMPARE(series->data()->at(2)->valueX(), 2.0);
}

// Colours are handed out in series order. A series takes one index, or one per point with
// alternate colours, and a hidden series takes none: a gets 0, the four points of b get 1 to 4,
// and c gets 5.
void tst_ChartWidget::paletteIndices()
{
    Chart chart;
    auto *a = addSeries(chart, {1, 2});
    auto *hidden = addSeries(chart, {1});
    hidden->setVisible(false);
    auto *b = addSeries(chart, {1, 2, 3, 4});
    b->setAlternateColor(true);
    auto *c = addSeries(chart, {1});
    paintNow(chart);
    QCOMPARE(a->data()->paletteIndex(), 0);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(b->data()->at(i)->paletteIndex(), 1 + i);
    QCOMPARE(c->data()->paletteIndex(), 5);
}

void tst_ChartWidget::seriesColoursAndLegend()
{
    Chart chart;
    chart.resize(500, 300);
    chart.legend()->setVisible(true);
    auto *a = addSeries(chart, {1, 2}, QStringLiteral("name"));
    auto *b = addSeries(chart, {1, 2, 3, 4, 5});
    b->setAlternateColor(true);
    for (int i = 0; i < 5; ++i)
        b->data()->at(i)->setLegendText(QStringLiteral("p%1").arg(i));
    b->data()->at(2)->setColor(Qt::red);
    paintNow(chart);
    ChartPalette *palette = ChartTheme::themeOf(&chart)->palette();

    QVERIFY(a->isVisible());
    QVERIFY(!a->isShadow());
    QCOMPARE(a->shadowAngle(), 315);
    QCOMPARE(a->shadowTransparency(), 140);
    QCOMPARE(a->color(), palette->darkColor(0));

    ChartLegendItem *legend = priv(chart)->rootItem->legendItem();
    // A plain series gives one entry and one with alternate colours an entry per point, so 1 + 5.
    // Entry 3 is therefore point 2 of the second series.
    QCOMPARE(legend->entries().size(), 6);
    QCOMPARE(legend->entries().at(0)->legendText(), QStringLiteral("name"));
    QCOMPARE(legend->entries().at(3)->legendText(), QStringLiteral("p2"));

    auto *viewItem = qobject_cast<TestView *>(b->view())->item();
    auto *itemA = qobject_cast<ChartSeriesItem *>(viewItem->seriesItem()->at(0));
    auto *itemB = qobject_cast<ChartSeriesItem *>(viewItem->seriesItem()->at(1));
    QCOMPARE(itemA->baseColor(), palette->lightColor(0));
    QCOMPARE(itemA->secondColor(), palette->darkColor(0));
    auto *p1 = qobject_cast<ChartSeriesPointItem *>(itemB->pointsItem()->at(1));
    auto *p2 = qobject_cast<ChartSeriesPointItem *>(itemB->pointsItem()->at(2));
    // The second series starts at palette index 1, so its point 1 has index 2.
    QCOMPARE(p1->baseColor(), palette->lightColor(2));
    QCOMPARE(p1->secondColor(), palette->darkColor(2));
    QCOMPARE(p2->baseColor(), QColor(Qt::red));
    // With an own colour the pair no longer comes from the palette. Pure red is already at full
    // brightness, so lighter(150) lowers its saturation instead and the two colours still differ.
    QCOMPARE(p2->secondColor(), QColor(Qt::red).lighter(150));

    // An own colour: base is it, second is it lighter(150); setting it again requests nothing.
    a->setColor(Qt::blue);
    paintNow(chart);
    a->setColor(Qt::blue);
    QCOMPARE(priv(chart)->updateState, 0);
    // Unlike setColor, this requests a rebuild even though the series is visible already.
    a->setVisible(true);
    QCOMPARE(priv(chart)->updateState, 1);
    paintNow(chart);
    itemA = qobject_cast<ChartSeriesItem *>(qobject_cast<TestView *>(a->view())->item()->seriesItem()->at(0));
    QCOMPARE(itemA->baseColor(), QColor(Qt::blue));
    QCOMPARE(itemA->secondColor(), QColor(Qt::blue).lighter(150));

    // Labels: items only while the label is visible.
    auto *labels = qobject_cast<TestView *>(a->view())->item()->labelsItem();
    QCOMPARE(labels->count(), 0);
    a->label()->setVisible(true);
    paintNow(chart);
    // One label for each point of the first series; the labels of the second are still off.
    QCOMPARE(qobject_cast<TestView *>(a->view())->item()->labelsItem()->count(), 2);
}

// A value set on the chart wins over the theme, and a special value gives control back to it: an
// invalid QColor for the colour and -1 for the rounding. That is also how a new ChartBorder starts
// out, so its unset values differ from what the chart reports.
void tst_ChartWidget::borderSettings()
{
    Chart chart;
    const QColor themeColor = chart.borderColor();
    QCOMPARE(themeColor, QColor(0x80, 0x80, 0x80));
    chart.setBorderColor(Qt::red);
    QCOMPARE(chart.borderColor(), QColor(Qt::red));
    chart.setBorderColor(QColor());
    QCOMPARE(chart.borderColor(), themeColor);

    QCOMPARE(chart.borderRounded(), 0);
    chart.setBorderRounded(7);
    QCOMPARE(chart.borderRounded(), 7);
    chart.setTheme(Chart::AzureOffice);
    // Changing the theme leaves the rounding set by hand alone. Only -1 makes the new theme's
    // value of 5 show.
    QCOMPARE(chart.borderRounded(), 7);
    chart.setBorderRounded(-1);
    QCOMPARE(chart.borderRounded(), 5);

    QCOMPARE(chart.backgroundBrush().style(), Qt::NoBrush);
    chart.setBackgroundBrush(QBrush(Qt::green));
    QCOMPARE(chart.backgroundBrush().color(), QColor(Qt::green));
    chart.setBackgroundBrush(QBrush());
    QCOMPARE(chart.backgroundBrush().style(), Qt::NoBrush);

    ChartBorder border;
    QVERIFY(border.isVisible());
    QCOMPARE(border.thickness(), 1);
    QCOMPARE(border.rounded(), -1);
    QVERIFY(!border.color().isValid());
}

// Paints the tree into a recording device, which keeps a list of operations instead of pixels, so
// both the geometry and the order of painting can be checked.
void tst_ChartWidget::backgroundAndPaintOrder()
{
    Chart chart;
    chart.resize(400, 300);
    chart.legend()->setVisible(true);
    auto *series = addSeries(chart, {50}, QStringLiteral("S"));
    auto *title = addTitle(chart, QStringLiteral("Over everything"));
    paintNow(chart);

    RecordingDevice device(QSize(400, 300));
    {
        QPainter painter(&device);
        // Painted in a block of its own so that the painter has ended before the operations are
        // read.
        priv(chart)->rootItem->paint(&painter);
    }
    const QList<RecordingEngine::Op> &ops = device.engine().ops;
    QVERIFY(ops.size() >= 4);
    auto *viewItem = qobject_cast<ChartViewItem *>(priv(chart)->rootItem->viewsItem()->at(0));
    QVERIFY(viewItem);
    auto *seriesItem = qobject_cast<ChartSeriesItem *>(viewItem->seriesItem()->at(0));
    QVERIFY(seriesItem);
    QCOMPARE(seriesItem->series(), series);
    auto *bar = static_cast<TestPointItem *>(seriesItem->pointsItem()->at(0));
    // Guards the search below, which finds the bar by its rectangle and would mean nothing with an
    // empty one.
    QVERIFY(!bar->rect.isEmpty());
    // Background: the theme's flat gradient fill over the whole rectangle.
    QCOMPARE(ops.at(0).kind, QStringLiteral("rect"));
    QCOMPARE(ops.at(0).rect, QRectF(0, 0, 400, 300));
    QCOMPARE(ops.at(0).brush.style(), Qt::LinearGradientPattern);
    QCOMPARE(ops.at(0).brush.gradient()->stops().first().second, QColor(Qt::white));
    // Border: one pixel inside on the right and bottom.
    QCOMPARE(ops.at(1).kind, QStringLiteral("rect"));
    // A one-pixel outline of a rectangle 399 wide touches the columns 0 to 399, so this smaller
    // size just fills the 400-pixel chart.
    QCOMPARE(ops.at(1).rect, QRectF(0, 0, 399, 299));
    QCOMPARE(ops.at(1).pen.color(), QColor(0x80, 0x80, 0x80));
    QCOMPARE(ops.at(1).pen.width(), 1);
    // Views first, then the legend, the title text last.
    qsizetype barAt = -1, legendTextAt = -1, titleAt = -1;
    for (qsizetype i = 0; i < ops.size(); ++i) {
        if (ops.at(i).kind == QLatin1String("text") && ops.at(i).text == QLatin1String("S"))
            legendTextAt = i;
        if (ops.at(i).kind == QLatin1String("text") && ops.at(i).text == title->text())
            titleAt = i;
        if (barAt < 0 && ops.at(i).kind == QLatin1String("rect") && ops.at(i).rect == QRectF(bar->rect))
            barAt = i;
    }
    // Positions 0 and 1 are the background and the border, so the bar has to come later.
    QVERIFY(barAt > 1);
    QCOMPARE(ops.at(barAt).brush.color(), bar->baseColor());
    QVERIFY(legendTextAt > barAt);
    QVERIFY(titleAt > legendTextAt);

    // A transparent chart paints neither background nor border.
    chart.setTransparentBackground(true);
    paintNow(chart);
    RecordingDevice clear(QSize(400, 300));
    {
        QPainter painter(&clear);
        priv(chart)->rootItem->paint(&painter);
    }
    for (const RecordingEngine::Op &op : clear.engine().ops)
        QVERIFY(op.rect != QRectF(0, 0, 400, 300) && op.rect != QRectF(0, 0, 399, 299));

    // A rounded border is drawn antialiased over the full rectangle.
    chart.setTransparentBackground(false);
    chart.setBorderRounded(6);
    paintNow(chart);
    RecordingDevice rounded(QSize(400, 300));
    {
        QPainter painter(&rounded);
        priv(chart)->rootItem->paint(&painter);
        // The hint is needed for the border alone and must be switched off again, or the items
        // painted after it would be smoothed too.
        QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));
    }
    const RecordingEngine::Op border = rounded.engine().ops.at(1);
    QCOMPARE(border.kind, QStringLiteral("path"));
    QCOMPARE(border.rect, QRectF(0, 0, 400, 300));
    QVERIFY(border.hints.testFlag(QPainter::Antialiasing));
}

// Checks the real rendered image at a few points whose colour is known: two corners of the border,
// the margin, a bar, a legend marker and the title.
void tst_ChartWidget::pixels()
{
    Chart chart;
    chart.resize(320, 240);
    chart.setBackgroundBrush(QBrush(QColor(250, 250, 250)));
    auto *series = addSeries(chart, {100}, QStringLiteral("Red"));
    series->setColor(QColor(200, 40, 40));
    auto *title = new ChartTitle;
    title->setText(QStringLiteral("Pixel check"));
    title->setTextColor(QColor(0, 0, 255));
    chart.appendTitle(title);
    chart.legend()->setVisible(true);
    const QImage image = chart.grab().toImage();
    // Setting this variable to a file path saves the picture for a look by eye; it has no effect
    // on the result.
    if (qEnvironmentVariableIsSet("VORLIN_CHART_SNAPSHOT"))
        image.save(qEnvironmentVariable("VORLIN_CHART_SNAPSHOT"));
    QCOMPARE(image.pixelColor(0, 0), QColor(0x80, 0x80, 0x80));
    QCOMPARE(image.pixelColor(319, 239), QColor(0x80, 0x80, 0x80));
    // Three pixels in lies between the border and the views, so the plain background shows.
    QCOMPARE(image.pixelColor(3, 120), QColor(250, 250, 250));
    auto *viewItem = qobject_cast<TestView *>(series->view())->item();
    auto *point = static_cast<TestPointItem *>(
            qobject_cast<ChartSeriesItem *>(viewItem->seriesItem()->at(0))->pointsItem()->at(0));
    QCOMPARE(image.pixelColor(point->rect.center()), QColor(200, 40, 40));
    // The legend marker of the series sits at the computed cell.
    ChartLegendItem *legend = priv(chart)->rootItem->legendItem();
    QCOMPARE(image.pixelColor(legend->cells().first().marker.center()), QColor(200, 40, 40));
    // Some title pixel is blue, inside the title's box.
    auto *titleItem = qobject_cast<ChartTitleItem *>(priv(chart)->rootItem->titlesItem()->at(0));
    // Smoothed text has no pixel whose exact colour can be relied on, so any strongly blue one
    // will do. The limit on red is needed because the background, at 250 in each channel, is just
    // as high in blue.
    bool blue = false;
    const QRect box = titleItem->textRect();
    for (int y = box.top(); y <= box.bottom() && !blue; ++y)
        for (int x = box.left(); x <= box.right() && !blue; ++x)
            blue = image.pixelColor(x, y).blue() > 200 && image.pixelColor(x, y).red() < 100;
    QVERIFY(blue);
}

// The expected bytes are the start of a PNG or JPEG file. The last two rows show that an unknown
// or missing suffix falls back to PNG.
void tst_ChartWidget::exportToFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("png") << "chart.png" << QByteArray("\x89PNG");
    QTest::newRow("jpg") << "chart.jpg" << QByteArray("\xff\xd8");
    QTest::newRow("unknown suffix") << "chart.xyz" << QByteArray("\x89PNG");
    QTest::newRow("no suffix") << "chart" << QByteArray("\x89PNG");
}

void tst_ChartWidget::exportToFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, magic);
    QTemporaryDir dir;
    Chart chart;
    chart.resize(300, 200);
    addSeries(chart, {30, 60});
    const QString path = dir.filePath(name);
    QVERIFY(chart.exportToFile(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(magic.size()) == magic);
    file.close();
    // The format is named because the suffix of some rows doesn't tell it.
    const QImage image(path, magic.startsWith('\x89') ? "PNG" : "JPG");
    const double ratio = chart.devicePixelRatioF();
    // Makes sure that a run meant for doubled scaling really has it; with a ratio of 1 the size
    // check would pass without testing anything more.
    if (qgetenv("QT_SCALE_FACTOR") == "2")
        QCOMPARE(ratio, 2.0);
    // The file holds device pixels: at a ratio of 2 the 300 by 200 chart gives 600 by 400.
    QCOMPARE(image.size(), QSize(qRound(300 * ratio), qRound(200 * ratio)));
}

void tst_ChartWidget::exportFailure()
{
    Chart chart;
    chart.resize(50, 50);
    // Has to come before the export. It keeps the expected warning out of the log and also fails
    // the test if no such warning arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Chart::exportToFile: ")));
    QVERIFY(!chart.exportToFile(QStringLiteral("/nonexistent-folder/chart.png")));
}

// Supplies main() with an application object, which widgets need. The include after it brings in
// the meta-object code of the class declared in this source file.
QTEST_MAIN(tst_ChartWidget)
#include "tst_chartwidget.moc"
