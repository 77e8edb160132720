// Summary cells, the zoom indicator, the find and filter panels of a view.
#include <cmath>

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>

#include <VorlinGrid/Effects.h>
#include <VorlinGrid/GraphicControl.h>
#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridDateTimeEditor.h>
#include <VorlinGrid/GridEventArgs.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridNumericEditor.h>
#include <VorlinGrid/GridStringEditor.h>
#include <VorlinGrid/GridSummary.h>
#include <VorlinGrid/GridSummaryCellPrimitive.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/GridViewOptions.h>
#include <VorlinGrid/GridViewPrimitiveBase.h>
#include <VorlinGrid/GridZoomIndicatorPrimitive.h>
#include <VorlinGrid/TreeGrid.h>
#include <VorlinGrid/GridCellPainting.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinGrid/GridCheckBox.h>
#include <VorlinGrid/GridFilter.h>
#include <VorlinGrid/GridFilterGroupCondition.h>
#include <VorlinGrid/GridFilterHistory.h>
#include <VorlinGrid/GridFilterValueCondition.h>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmapCache>

#include <VorlinGrid/GridEditorRepository.h>
#include <VorlinTestSupport/HandOver.h>

#include "controller/GridTextMatch_p.h"
#include "filter/FilterDialog.h"
#include "filter/FilterEditor.h"
#include "primitives/GridContrast_p.h"
#include "filter/FilterHistoryPopupPrimitive_p.h"
#include "primitives/GridFieldChooserPrimitive.h"
#include "primitives/GridGroupPanelPrimitive.h"
#include "primitives/GridCheckBoxPrimitive.h"
#include "primitives/GridFilterPanelPrimitive.h"
#include "primitives/GridFindPanelPrimitive.h"
#include "primitives/GridShadeButtonPrimitive.h"

// Checks the panels around a grid view: summary cells, zoom indicator, find panel, filter panel
// with its history popup, group panel, field chooser and filter dialogs. Many tests build a
// Fixture, which fills a small model and hands it to a table view, then act on a panel, an option
// or a key and read back focus, record counts, rectangles or pixels. Functions ending in _data
// feed rows to the test of the same name. Slides are stepped on hand-set clocks; these are static
// in the panel and layout classes, so a test that installs one puts null back when it is done. The
// last tests check that panels, dialogs and layout cope when an object they work with is deleted
// under them.
VORLIN_USE_NAMESPACE

namespace {

// Counts the display reads a search makes.
class CountingModel : public QStandardItemModel
{
public:
    // Mutable because data() is const. findStopsAfterOneCycle sets it to 0 after its preparations,
    // so that it counts the reads of a single search step.
    mutable int reads = 0;
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Reads of other roles, such as fonts, colours or alignment, are not counted; they say
        // nothing about how many cells a search looked at.
        if (role == Qt::DisplayRole) {
            ++reads;
        }
        return QStandardItemModel::data(index, role);
    }
};

// The time fakeClock() hands to the find panel's slide. It stands still until a test moves it, so
// a height can be checked at an exact moment of the slide, whatever the speed of the machine.
QTime fakeNow;
QTime fakeClock()
{
    return fakeNow;
}

// A grid in table view over a small model: region text, quantity, price.
struct Fixture
{
    // Declared before the grid, since members are destroyed in reverse order: the grid and its
    // views go first, while the model they read is still there. Swapping the two would leave the
    // view with a dead model during its teardown.
    CountingModel model;
    Grid grid;
    // Neither this pointer nor the controller is deleted by the fixture. Both come from the grid
    // and are of no use once the grid is gone or has switched to another view.
    GridViewBase *view = nullptr;
    GridModelController *controller = nullptr;

    // Without rows the model still has its three columns, which is enough for the zoom tests. A
    // row may hold fewer than three values; its remaining cells are then empty.
    explicit Fixture(const QList<QList<QVariant>> &rows = {})
    {
        model.setColumnCount(3);
        model.setHorizontalHeaderLabels(
                {QStringLiteral("Region"), QStringLiteral("Quantity"), QStringLiteral("Price")});
        for (const auto &r : rows) {
            QList<QStandardItem *> items;
            for (const QVariant &v : r) {
                auto *item = new QStandardItem;
                // Stored as the variant itself instead of through the item's text constructor, so
                // a number stays a number. The summaries need that: 4, 6 and 10 are to be added
                // up, not joined or skipped as texts.
                item->setData(v, Qt::DisplayRole);
                items << item;
            }
            // The model takes over the items, so nothing here deletes them.
            model.appendRow(items);
        }
        grid.resize(640, 400);
        // The type is set before rootView() is asked. Switching the type replaces the root view,
        // as dialogOutlivesItsOwner shows, and a pointer taken earlier would then dangle.
        grid.setViewType(Grid::TableView);
        view = grid.rootView();
        view->setModel(&model);
        controller = view->modelController();
    }
    // Takes the column's index in the view and gives null when there is no GridColumn there. After
    // a column has been removed the later ones move down, so an index must not be kept across a
    // removal.
    GridColumn *column(int i) const { return qobject_cast<GridColumn *>(view->column(i)); }
};

// A bare primitive to host cells at a chosen width.
class Host : public GraphicPrimitive
{
public:
    using GraphicPrimitive::GraphicPrimitive;
};

} // namespace

// Qt Test runs these private slots one by one and finds the data for a test by name, so the place
// of a _data slot in the list does not matter. A new test has to be declared here to be run at
// all. The object is shared by the whole run, but each test builds its own grid; what they do
// share are static clocks and Qt's pixmap cache.
class tst_GridPanels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void summaryValueText_data();
    void summaryValueText();
    void summaryTextOfFarDates_data();
    void summaryTextOfFarDates();
    void footerWritesNumbersAsCells_data();
    void footerWritesNumbersAsCells();
    void footerTextTakesHandlerOverrides();
    void groupLessEngineCardRects();
    void footerHiddenSizeHint();
    void removingCells();
    void zoomTexts_data();
    void zoomTexts();
    void zoomFontClamp_data();
    void zoomFontClamp();
    void zoomFadeEndsAndRestarts();
    void zoomTextInsideItsRect_data();
    void zoomTextInsideItsRect();
    void zoomIndicatorFollowsOption();
    void findOrderAndWrap_data();
    void findOrderAndWrap();
    void findStopsAfterOneCycle_data();
    void findStopsAfterOneCycle();
    void findWalksGroupRows_data();
    void findWalksGroupRows();
    void findWhileTypingRunsInSlices();
    void findTextMatching_data();
    void findTextMatching();
    void findMatcherAgreesWithQt();
    void findSkipsMaskedText_data();
    void findSkipsMaskedText();
    void findColumnListExcludes();
    void findTextAndCaseReachCellOption();
    void findFilterKeepsMatches();
    void findFilterFollowsRemovedColumns();
    void findFilterKeepsTreeParents();
    void findSlideHeights();
    void textureFillFollowsPixels();
    void groupsHeaderNoiseShared();
    void findHideClearsEverything();
    void findPanelOfValueGridHasNoBoxes();
    void filterPanelSizeHint();
    void filterPanelStatusAndButtons();
    void filterPanelHistoryClamp_data();
    void filterPanelHistoryClamp();
    void historyPopupItems();
    void layoutStacksPanels_data();
    void layoutStacksPanels();
    void commandsReachPanels();
    void groupPanelToolsStayOnTop();
    void dialogCommands_data();
    void dialogOutlivesItsOwner_data();
    void dialogOutlivesItsOwner();
    void dialogCommands();
    void keysWithFindPanel();
    void escapeClosesInOrder();
    void handOver_data();
    void handOver();
    void footerSummaryDeleted();
};

// The type is an int so that a row can hold a value that is no summary type. By the expected texts
// 1 gives SUM, 2 MIN, 4 MAX, 8 the bare count and 16 AVG, while 0 and 3 give nothing: 3 is not
// read as a sum and a minimum together.
void tst_GridPanels::summaryValueText_data()
{
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    // German groups with a dot and writes a decimal comma, and the two decimals are filled up:
    // 1234.5 becomes 1.234,50.
    QTest::newRow("sum, German decimals") << true << 2 << "de_DE" << 1 << 3 << QVariant(1234.5) << "SUM=1.234,50";
    QTest::newRow("sum, English") << true << 1 << "en_US" << 1 << 3 << QVariant(1234.56) << "SUM=1,234.6";
    // This row uses the string repository, which has no decimals to set, so the sum is rounded to
    // a whole number: 2.6 becomes 3.
    QTest::newRow("sum, text column has no decimals") << false << 0 << "en_US" << 1 << 2 << QVariant(2.6) << "SUM=3";
    // A minimum keeps the text of the value itself. The two decimals of the column do not turn the
    // integer 3 into 3.00, and a maximum may just as well be a word, as in the next row.
    QTest::newRow("min") << true << 2 << "en_US" << 2 << 5 << QVariant(3) << "MIN=3";
    QTest::newRow("max") << true << 2 << "en_US" << 4 << 5 << QVariant(QStringLiteral("Zug")) << "MAX=Zug";
    QTest::newRow("count is bare") << true << 2 << "de_DE" << 8 << 7 << QVariant(7) << "7";
    // For an average the stored value is the sum, and the division happens while the text is made:
    // 10.0 over a count of 4 gives 2.5. A caller that stored the finished average would see it
    // divided a second time.
    QTest::newRow("avg divides by count") << true << 1 << "en_US" << 16 << 4 << QVariant(10.0) << "AVG=2.5";
    QTest::newRow("none") << true << 2 << "en_US" << 0 << 0 << QVariant(5) << "";
    QTest::newRow("unknown type") << true << 2 << "en_US" << 3 << 0 << QVariant(5) << "";
    // Not-a-number and infinity as the locale writes them, as the column's cells show them.
    QTest::newRow("nan sum") << true << 2 << "en_US" << 1 << 1 << QVariant(std::nan("")) << "SUM=nan";
    QTest::newRow("infinite sum") << true << 2 << "en_US" << 1 << 1 << QVariant(HUGE_VAL) << "SUM=inf";
    QTest::newRow("minus infinite sum") << true << 0 << "de_DE" << 1 << 1 << QVariant(-HUGE_VAL) << "SUM=-inf";
    // A sum of 0.0 divided by a count of 0 is not a number, and the footer says so instead of
    // showing a blank or a zero.
    QTest::newRow("avg of nothing") << true << 2 << "en_US" << 16 << 0 << QVariant(0.0) << "AVG=nan";
    // Huge sums in the shortest text that reads back, not hundreds of fixed digits.
    QTest::newRow("huge sum") << true << 2 << "en_US" << 1 << 2 << QVariant(1e308) << "SUM=1E+308";
    // Divided first and shortened afterwards: -3e300 over 2 is -1.5E+300.
    QTest::newRow("huge avg") << true << 2 << "en_US" << 16 << 2 << QVariant(-3e300) << "AVG=-1.5E+300";
    // Still below the limit in the row's name, so all 21 digits are written out with their group
    // separators. Together with the huge sum above it fences in where the short form takes over.
    QTest::newRow("sum below 1e21") << true << 0 << "en_US" << 1 << 2 << QVariant(1e20)
                                    << "SUM=100,000,000,000,000,000,000";
}

void tst_GridPanels::summaryValueText()
{
    QFETCH(bool, numeric);
    QFETCH(int, decimals);
    QFETCH(QString, locale);
    QFETCH(int, type);
    QFETCH(int, count);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    GridNumericEditorRepository number;
    GridStringEditorRepository string;
    // The two branches point to sibling classes, which have no common type for the conditional
    // operator. Casting one of them to the base lets the other convert to it.
    GridEditorRepository *repository = numeric ? static_cast<GridEditorRepository *>(&number) : &string;
    // Set on the numeric repository also in the rows that use the string one, where it has no
    // effect on the result.
    number.setDecimals(decimals);
    repository->setLocale(QLocale(locale));
    GridSummary::SummaryValue v;
    v.type = GridSummary::SummaryType(type);
    v.count = count;
    v.value = value;
    QCOMPARE(vln_summaryValueText(v, repository), text);
    // Without a repository there is no locale and no column to write for, so the text is empty for
    // every row, also for those that have a type and a value.
    QCOMPARE(vln_summaryValueText(v, nullptr), QString());
}

// A minimum or maximum with no plain text form is shown in the column's own, not as a blank.
void tst_GridPanels::summaryTextOfFarDates_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    // The plain text of a date is its ISO form, and that is used as long as it exists, although
    // the column's own format is dd.MM.
    QTest::newRow("plain date as text") << 2 << QVariant(QDate(2024, 2, 29)) << "MIN=2024-02-29";
    // ISO text in Qt covers the years 0 to 9999, so 12345 has none and the column's format steps
    // in: day 7, month 6 gives 07.06. The year -44 in the next row falls out at the other end.
    QTest::newRow("min after year 9999") << 2 << QVariant(QDate(12345, 6, 7)) << "MIN=07.06";
    QTest::newRow("max before year 0") << 4 << QVariant(QDate(-44, 3, 15)) << "MAX=15.03";
    // An invalid date has no text in either form. What is left is the prefix alone, which shows
    // that the fallback invents nothing.
    QTest::newRow("empty date stays blank") << 2 << QVariant(QDate()) << "MIN=";
}

void tst_GridPanels::summaryTextOfFarDates()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    GridDateEditorRepository repository;
    // A format without a year differs visibly from ISO text, so the result tells which of the two
    // ways the value took.
    repository.setDisplayFormat(QStringLiteral("dd.MM"));
    GridSummary::SummaryValue v;
    v.type = GridSummary::SummaryType(type);
    v.count = 1;
    v.value = value;
    QCOMPARE(vln_summaryValueText(v, &repository), text);
}

// The footer of a column writes infinity, NaN and huge numbers as that column's cells do.
void tst_GridPanels::footerWritesNumbersAsCells_data()
{
    // The cells fill the Price column from the top. The expected cell text belongs to the first of
    // them, the expected footer text to all of them together.
    QTest::addColumn<QVariantList>("cells");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("footer");
    QTest::addColumn<QString>("cell");
    const double inf = HUGE_VAL;
    QTest::newRow("sum to infinity") << QVariantList {inf, 1.0} << 1 << "SUM=inf" << "inf";
    // Infinity plus minus infinity is not a number by floating-point rules, so the footer shows
    // nan although neither of the cells does.
    QTest::newRow("sum of opposite infinities") << QVariantList {inf, -inf} << 1 << "SUM=nan" << "inf";
    QTest::newRow("max of minus infinity") << QVariantList {-inf} << 4 << "MAX=-inf" << "-inf";
    // The plain sum 2e308 is more than a double can hold (about 1.8e308) and would become
    // infinity, and so would its half. The expected 1E+308 therefore demands an average that is
    // not spoilt by an overflowing sum.
    QTest::newRow("average of two huge") << QVariantList {1e308, 1e308} << 16 << "AVG=1E+308" << "1E+308";
    // The NaN is left out of the sum and of the count: 3.0 over 1 gives 3.00. Were it counted but
    // not added, the footer would say 1.50; were it added, nan.
    QTest::newRow("average of a NaN") << QVariantList {std::nan(""), 3.0} << 16 << "AVG=3.00" << "nan";
    // An invalid variant is no value at all. Nothing is added and nothing counted, so the average
    // is nan while the cell itself stays empty.
    QTest::newRow("average of nothing") << QVariantList {QVariant()} << 16 << "AVG=nan" << "";
}

void tst_GridPanels::footerWritesNumbersAsCells()
{
    QFETCH(QVariantList, cells);
    QFETCH(int, type);
    QFETCH(QString, footer);
    QFETCH(QString, cell);
    QList<QList<QVariant>> rows;
    for (const QVariant &c : cells)
        rows.append({QStringLiteral("r"), 1, c});
    Fixture f(rows);
    GridColumn *price = f.column(2);
    QVERIFY(price);
    // The editor type decides which repository the column has, so it is set first; the cast on the
    // next line would otherwise have no numeric repository to find.
    price->setEditorType(GridEditor::Numeric);
    auto *repository = qobject_cast<GridNumericEditorRepository *>(price->editorRepository());
    QVERIFY(repository);
    repository->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    repository->setDecimals(2);
    f.controller->summary()->setFooterSetting(price->dataBinding(), Qt::DisplayRole, GridSummary::SummaryType(type));
    f.controller->refresh();
    auto *strip = new GridTableFooterSummaryPrimitive(f.view, f.view->layout()); // the tree deletes it
    GridSummaryCellPrimitive *summary = strip->layoutEngine()->createCell(price);
    // Called by hand, so that the text can be checked without showing or painting the grid.
    summary->updateText();
    QCOMPARE(summary->text(), footer);
    // The same raw value goes through the column's own repository. Comparing both texts in one
    // test keeps the footer and the cells from drifting apart in locale or decimals.
    QCOMPARE(repository->valueToText(f.model.index(0, 2).data()), cell);
}

void tst_GridPanels::footerTextTakesHandlerOverrides()
{
    // Declared before the grid: its teardown may still ask the handler for texts.
    QVariant handed;
    // Read by the handler through its reference capture. Flipping it between two calls of
    // updateText() gives a run that leaves the arguments alone and one that changes them, with a
    // single connection.
    bool override = false;
    Fixture f({{"North", 4, 2.5}, {"South", 6, 3.5}, {"East", 10, 1.0}});
    GridColumn *quantity = f.column(1);
    QVERIFY(quantity);
    f.controller->summary()->setFooterSetting(quantity->dataBinding(), Qt::DisplayRole, GridSummary::Avg);
    f.controller->refresh();
    // The colours arrive as properties of the grid, which is how a style sheet sets them. They are
    // the fallback for a handler that chooses no colour of its own.
    f.grid.setProperty("summaryItemTextColor", QColor(Qt::blue));
    f.grid.setProperty("summaryItemBackgroundColor", QColor(Qt::yellow));

    auto *footer = new GridTableFooterSummaryPrimitive(f.view, f.view->layout()); // the tree deletes it
    GridSummaryCellPrimitive *cell = footer->layoutEngine()->createCell(quantity);
    QCOMPARE(footer->layoutEngine()->createCell(quantity), cell); // one cell per column

    // The view is also the context object, so the connection ends with it. A comparison that fails
    // in here leaves the lambda and not the test function; the failure is recorded and the test
    // runs on.
    QObject::connect(f.view, &GridViewBase::summaryFooterTextChanging, f.view, [&](SummaryTextEventArgs *args) {
        handed = args->value();
        // Transparent is what the handler finds when no colour has been chosen yet. Left as it is,
        // the cell falls back on the grid's property, which is why the effective colour further
        // down is blue.
        QCOMPARE(args->textColor(), QColor(Qt::transparent));
        QCOMPARE(int(args->textAlignment()), 0x82);
        if (override) {
            args->setText(QStringLiteral("mean ") + args->text());
            args->setTextColor(Qt::red);
            args->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    });
    cell->updateText();
    // The handler gets the average itself, not the sum; the style sheet colours apply.
    QCOMPARE(handed.toDouble(), 20.0 / 3.0);
    QVERIFY(cell->text().startsWith(QStringLiteral("AVG=")));
    // The handler has left the colours alone this time, so both come from the grid's properties.
    QCOMPARE(cell->effectiveTextColor(), QColor(Qt::blue));
    QCOMPARE(cell->effectiveBackgroundColor(), QColor(Qt::yellow));

    override = true;
    cell->updateText();
    QVERIFY(cell->text().startsWith(QStringLiteral("mean AVG=")));
    QCOMPARE(cell->effectiveTextColor(), QColor(Qt::red));
    // The handler chose red for the text and nothing for the background. Each colour falls back on
    // its own, so yellow stays.
    QCOMPARE(cell->effectiveBackgroundColor(), QColor(Qt::yellow));
    QCOMPARE(cell->textAlignment(), Qt::AlignLeft | Qt::AlignTop);

    // Type none gives no text and the footer cell paints nothing at all.
    f.controller->summary()->setFooterSetting(quantity->dataBinding(), Qt::DisplayRole, GridSummary::None);
    f.controller->refresh();
    override = false;
    cell->updateText();
    QVERIFY(cell->text().isEmpty());
    cell->setRect(QRect(0, 0, 120, 24));
    QImage image(120, 24, QImage::Format_ARGB32);
    // A known ground for the check below: a single pixel drawn by the cell, even a background or
    // border, would differ from white. The yellow background property is still set, so it too must
    // be left undrawn.
    image.fill(Qt::white);
    QPainter p(&image);
    cell->paintEvent(p);
    // Ends the drawing before the pixels are read, since the painter would otherwise stay active
    // on the image to the end of the function.
    p.end();
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 120; ++x)
            QCOMPARE(image.pixel(x, y), QColor(Qt::white).rgb());
}

void tst_GridPanels::groupLessEngineCardRects()
{
    Fixture f({{"North", 4, 2.5}});
    GridSummary *summary = f.controller->summary();
    summary->setFooterSetting(f.column(1)->dataBinding(), Qt::DisplayRole, GridSummary::Sum);
    summary->setFooterSetting(f.column(2)->dataBinding(), Qt::DisplayRole, GridSummary::Max);
    // Sets the row height that the rectangles below are built from; itemHeight() has to report it
    // back.
    f.grid.setProperty("summaryItemHeight", 20);

    // Stands in the place of a card: the engine lays its cells out inside the rectangle of its
    // parent primitive, here 400 by 200.
    Host host(f.view->layout()->control(), nullptr);
    host.setRect(QRect(0, 0, 400, 200));
    GridCardSummaryLayoutEngine engine(f.view, nullptr);
    engine.setParentPrimitive(&host);
    QCOMPARE(engine.itemHeight(), 20);
    // No group is involved here, so no caption takes room above the cells and the first of them
    // starts at the 4 pixel margin.
    QCOMPARE(engine.captionHeight(), 0);
    // Cells are made for all three columns, also for Region. Whether a cell is shown is settled by
    // layoutCells(), from the footer settings.
    for (int i = 0; i < 3; ++i)
        engine.createCell(f.column(i));
    engine.layoutCells();
    // Region has no footer setting; the other two stack 170 px wide, 4 px from the right edge.
    QVERIFY(!engine.cell(f.column(0))->visibility());
    QList<QRect> rects;
    for (int i = 1; i < 3; ++i) {
        QVERIFY(engine.cell(f.column(i))->visibility());
        rects << engine.cell(f.column(i))->rect();
    }
    // Which of the two cells comes first is left open. Sorted by their top edges, the rectangles
    // can be compared without relying on the order of the columns.
    std::sort(rects.begin(), rects.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    // The host ends at x = 399, and 4 pixels less is 395; 170 pixels of width then start at 226.
    // The first cell covers y = 4 to 23, and after a gap of 4 pixels the second covers 28 to 47.
    QCOMPARE(rects.value(0), QRect(QPoint(226, 4), QPoint(395, 23)));
    QCOMPARE(rects.value(1), QRect(QPoint(226, 28), QPoint(395, 47)));
}

void tst_GridPanels::footerHiddenSizeHint()
{
    Fixture f({{"North", 4, 2.5}});
    auto *footer = new GridTableFooterSummaryPrimitive(f.view, f.view->layout());
    f.view->options()->setFooterSummaryVisible(true);
    QVERIFY(footer->sizeHint().height() > 0);
    // A width of 0 means that the strip asks for none; the layout gives it the full width, as
    // layoutStacksPanels checks. Hidden by the option, the height is 0 as well, so the strip takes
    // no room.
    QCOMPARE(footer->sizeHint().width(), 0);
    f.view->options()->setFooterSummaryVisible(false);
    QCOMPARE(footer->sizeHint(), QSize(0, 0));
}

void tst_GridPanels::removingCells()
{
    Fixture f({{"North", 4, 2.5}});
    GridTableSummaryLayoutEngine engine(f.view, nullptr);
    engine.createCell(f.column(0));
    engine.createCell(f.column(1));
    engine.removeCell(f.column(2)); // has none: nothing happens
    // Removing a column without a cell has to leave the other cells alone, so the count is checked
    // before a real removal brings it down to 1.
    QCOMPARE(engine.cells().size(), 2);
    engine.removeCell(f.column(0));
    QCOMPARE(engine.cells().size(), 1);
    QVERIFY(!engine.cell(f.column(0)));
    // The application removes the column the remaining cell shows: painting stays quiet.
    GridSummaryCellPrimitive *cell = engine.cell(f.column(1));
    f.view->removeColumn(1);
    cell->setRefresh();
    // The pixels are not looked at. It is enough that setRefresh() and paintEvent() come back
    // although the column of the cell is gone.
    QImage image(50, 20, QImage::Format_ARGB32);
    QPainter p(&image);
    cell->paintEvent(p);
}

void tst_GridPanels::zoomTexts_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("text");
    QTest::newRow("75") << 0.75 << "75%";
    QTest::newRow("100") << 1.0 << "100%";
    QTest::newRow("150") << 1.5 << "150%";
    // 1.125 is exact in binary, so the percentage is exactly 112.5 and the row really tests a
    // half: it goes up to 113, not to the even 112.
    QTest::newRow("half rounds away") << 1.125 << "113%";
    // A factor that is not finite is turned down with a warning, and the view stays at the 100% it
    // started with.
    QTest::newRow("nan refused") << double(std::nan("")) << "100%";
    QTest::newRow("infinity refused") << double(HUGE_VAL) << "100%";
    // The text stops at a thousand million percent instead of writing some 300 digits; that number
    // still fits into a 32-bit int.
    QTest::newRow("huge") << 1e300 << "1000000000%";
}

void tst_GridPanels::zoomTexts()
{
    QFETCH(double, zoom);
    QFETCH(QString, text);
    Fixture f;
    // Made on the stack after the fixture and so destroyed before it, while the layout it hangs in
    // and the view it reads still exist. The find panels of the later tests follow the same order.
    GridZoomIndicatorPrimitive indicator(f.view->layout(), f.view);
    // The expected warning has to be announced before the call that causes it. Qt Test also fails
    // a test whose announced message does not come, so this is done for the refused factors alone.
    if (!std::isfinite(zoom))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("setZoomFactor"));
    f.view->options()->setZoomFactor(zoom);
    QCOMPARE(indicator.text(), text);
}

void tst_GridPanels::zoomFontClamp_data()
{
    QTest::addColumn<QSize>("parent");
    QTest::addColumn<int>("pixelSize");
    // The font is a quarter of the parent's smaller side, kept between 10 and 100 pixels. 30 / 4
    // is 7 and is raised to 10, 200 / 4 is 50 whichever side it is, and 1000 / 4 is 250 and is cut
    // to 100. An empty parent gives 10, never a font of size 0.
    QTest::newRow("tiny") << QSize(30, 30) << 10;
    QTest::newRow("wide uses height") << QSize(300, 200) << 50;
    QTest::newRow("tall uses width") << QSize(200, 300) << 50;
    QTest::newRow("huge") << QSize(1000, 2000) << 100;
    QTest::newRow("empty") << QSize(0, 0) << 10;
}

void tst_GridPanels::zoomFontClamp()
{
    QFETCH(QSize, parent);
    QFETCH(int, pixelSize);
    Fixture f;
    Host host(f.view->layout()->control(), nullptr);
    host.setRect(QRect(QPoint(0, 0), parent));
    GridZoomIndicatorPrimitive indicator(&host, f.view);
    QCOMPARE(indicator.indicatorFont().pixelSize(), pixelSize);
    QCOMPARE(indicator.indicatorFont().weight(), QFont::Bold);
    indicator.updateGeometry();
    // Measured on a fixed pattern and not on the current text, so the indicator keeps its place
    // and size while the percentage changes between the usual values.
    const QRect text = QFontMetrics(indicator.indicatorFont()).boundingRect(QStringLiteral("000%"));
    const int x = parent.width() / 2 - text.width() / 2;
    const int y = parent.height() / 2 - text.height() / 2;
    // Each half is rounded down by itself, as in the code under test; dividing the difference
    // instead could be off by one pixel. In a parent smaller than the text x or y is negative, and
    // the rectangle starts at 0.
    QCOMPARE(indicator.rect().topLeft(), QPoint(qMax(0, x), qMax(0, y)));
    // The far corner is counted from the x and y before they are raised to 0. A text 40 wide in an
    // empty parent gives x = -20, so the rectangle runs from 0 to 19: the part before the origin
    // is cut off, not shifted.
    QCOMPARE(indicator.rect().bottomRight(), QPoint(x + text.width() - 1, y + text.height() - 1));
    QVERIFY(indicator.visibility());
    // updateGeometry() has shown the indicator, but its fade begins with the next paint; until
    // then it counts as restarting.
    QVERIFY(indicator.isRestarting());
}

void tst_GridPanels::zoomTextInsideItsRect_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100%") << 1.0;
    QTest::newRow("150%") << 1.5;
    QTest::newRow("75%") << 0.75;
    // More digits than "000%": the indicator widens instead of cutting them.
    QTest::newRow("2500%") << 25.0;
    QTest::newRow("10000%") << 100.0;
}

// The indicator is sized to the ink of "000%" or of a wider percentage: none of it is cut at the far edge.
void tst_GridPanels::zoomTextInsideItsRect()
{
    QFETCH(double, zoom);
    Fixture f;
    f.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    Host host(f.view->layout()->control(), nullptr);
    host.setRect(QRect(0, 0, 548, 330));
    GridZoomIndicatorPrimitive indicator(&host, f.view);
    f.view->options()->setZoomFactor(zoom);
    indicator.updateGeometry();
    // The rectangle seen from the indicator's own origin, so an image of the same size catches
    // what it draws from the corner (0, 0) on.
    const QRect r = indicator.boundedRect();
    QImage image(r.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        indicator.paintEvent(p);
    }
    // Stays -1 if no ink is found. Without the check for that below, an indicator that drew
    // nothing would pass as one that is not cut.
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 220)
                right = qMax(right, x);
    QVERIFY(right >= 0);
    // The last column of pixels has to stay free. Ink that touches it could go on beyond the edge,
    // and the image would not show whether it does.
    QVERIFY2(right < image.width() - 1,
            qPrintable(QStringLiteral("ink reaches column %1 of %2").arg(right).arg(image.width())));
}

void tst_GridPanels::zoomFadeEndsAndRestarts()
{
    Fixture f;
    f.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    Host host(f.view->layout()->control(), nullptr);
    host.setRect(QRect(0, 0, 400, 300));
    GridZoomIndicatorPrimitive indicator(&host, f.view);
    f.view->options()->setZoomFactor(1.5);
    indicator.updateGeometry();
    const QRect r = indicator.boundedRect();
    QImage image(r.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        indicator.paintEvent(p);
    }
    // The first paint is what starts the fade: it takes back the restart mark and registers an
    // effect for the indicator with the control.
    QVERIFY(!indicator.isRestarting());
    Effects *effects = f.view->layout()->control()->effects();
    QVERIFY(effects->findSmoothEffect(&indicator));
    // Dark gray ink of "150%" shows at the start of the fade.
    bool ink = false;
    // Both loops end at the first pixel that is dark enough. Where the ink sits is the matter of
    // zoomTextInsideItsRect; here it is enough that there is some.
    for (int y = 0; y < image.height() && !ink; ++y)
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 220;
    QVERIFY(ink);
    // The paint after the 300 ms ends the effect, the engine drops it and the next paint hides the indicator.
    QTest::qWait(350);
    {
        QPainter p(&image);
        indicator.paintEvent(p);
    }
    // The effect is dropped while events are handled and not inside the paint, so the check is
    // repeated for up to two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!effects->findSmoothEffect(&indicator), 2000);
    {
        QPainter p(&image);
        indicator.paintEvent(p);
    }
    // The indicator hides in a paint that finds no effect left. A restart mark, in contrast, makes
    // the paint begin a new fade, and so a finished indicator and a fresh one are told apart.
    QVERIFY(!indicator.visibility());
    // A later change starts the fade over.
    f.view->options()->setZoomFactor(0.75);
    indicator.updateGeometry();
    QVERIFY(indicator.visibility());
    QVERIFY(indicator.isRestarting());
    QCOMPARE(indicator.text(), QStringLiteral("75%"));
}

void tst_GridPanels::zoomIndicatorFollowsOption()
{
    // Looks through the direct children of the layout and gives null if the view has made no
    // indicator yet.
    auto indicatorOf = [](GridViewBase *view) -> GridZoomIndicatorPrimitive * {
        for (GraphicPrimitive *child : view->layout()->childrenGP())
            if (auto *z = dynamic_cast<GridZoomIndicatorPrimitive *>(child))
                return z;
        return nullptr;
    };
    Fixture f;
    f.view->options()->setZoomIndicatorActive(false);
    f.view->options()->setZoomFactor(1.5);
    // With the option off a change of the zoom makes no indicator at all, rather than a hidden
    // one.
    QVERIFY(!indicatorOf(f.view));
    f.view->options()->setZoomIndicatorActive(true);
    f.view->options()->setZoomFactor(0.75);
    GridZoomIndicatorPrimitive *indicator = indicatorOf(f.view);
    QVERIFY(indicator);
    QCOMPARE(indicator->text(), QStringLiteral("75%"));
    f.view->options()->setZoomFactor(1.0);
    QCOMPARE(indicatorOf(f.view), indicator); // one indicator, moved on every change
    QVERIFY(indicator->isRestarting());
}

namespace {

// Many expected values below depend on these texts. "north" in any case is found at (column, row)
// (0, 0), (2, 1) and (2, 3), which leaves three of the four rows in a filter; in lower case alone
// it is in two rows, and "North" is in one. The quantities are texts here. With three columns
// there are 12 cells for a search to read.
QList<QList<QVariant>> findRows()
{
    return {{"North", "4", "alpha"}, {"South", "6", "beta north"}, {"East", "10", "Gamma"},
            {"West", "12", "north pole"}};
}

// The column is x and the row is y. setCellFocus() takes the row first, so setCellFocus(2, 1, ...)
// shows up here as QPoint(1, 2).
QPoint focusOf(const Fixture &f)
{
    return QPoint(f.controller->focusedColumnIndex(), f.controller->focusedRowIndex());
}

} // namespace

void tst_GridPanels::findOrderAndWrap_data()
{
    // Steps: "t:<text>" types (restart), ">" forward, "<" back; expected focus (column, row) after each.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<QPoint>>("focus");
    QTest::newRow("typing restarts at row 0") << QStringList {"t:north", "t:nort"} << QList<QPoint> {{0, 0}, {0, 0}};
    // The order is by rows and, within a row, by columns: Region of row 0, Price of row 1, Price
    // of row 3, and from there round to the start again.
    QTest::newRow("forward walks cells, then rows, and wraps")
            << QStringList {"t:north", ">", ">", ">"} << QList<QPoint> {{0, 0}, {2, 1}, {2, 3}, {0, 0}};
    QTest::newRow("back wraps from row 0 to the last row")
            << QStringList {"t:north", "<", "<", "<"} << QList<QPoint> {{0, 0}, {2, 3}, {2, 1}, {0, 0}};
    // The text "1" is part of "10" in row 2 and of "12" in row 3, both in the Quantity column.
    QTest::newRow("numbers match as text") << QStringList {"t:1", ">"} << QList<QPoint> {{1, 2}, {1, 3}};
}

void tst_GridPanels::findOrderAndWrap()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<QPoint>, focus);
    Fixture f(findRows());
    // A panel of the test's own on the view's layout, driven directly instead of through the
    // view's commands. It does not have to be opened for the search to work.
    GridFindPanelPrimitive panel(f.view->layout(), f.view);
    for (int i = 0; i < steps.size(); ++i) {
        const QString &step = steps[i];
        if (step.startsWith(QLatin1String("t:")))
            panel.findWidget()->editor()->setText(step.mid(2));
        else if (step == QLatin1String(">"))
            panel.forwardClicked();
        else
            panel.backClicked();
        // Compared right after the step without waiting: a search over 12 quick cells is finished
        // inside the call. findWhileTypingRunsInSlices has one that is not.
        QCOMPARE(focusOf(f), focus[i]);
    }
}

void tst_GridPanels::findTextMatching_data()
{
    QTest::addColumn<QVariant>("cell");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("found");
    QTest::newRow("at the end, other case") << QVariant("hay NEEDLE") << "needle" << false << true;
    QTest::newRow("match case refuses other case") << QVariant("hay NEEDLE") << "needle" << true << false;
    QTest::newRow("match case, same case") << QVariant("hay needle") << "needle" << true << true;
    QTest::newRow("after a partial match") << QVariant("neeneedle") << "NEEDLE" << false << true;
    QTest::newRow("text longer than the cell") << QVariant("nee") << "needle" << false << false;
    // Only letters have cases: '[' and '{' differ by the same bit as 'A' and 'a'.
    QTest::newRow("brackets are not letters") << QVariant("[x]") << "{X}" << false << false;
    QTest::newRow("brackets are not letters, other way") << QVariant("{x}") << "[X]" << false << false;
    QTest::newRow("at sign is no grave accent") << QVariant("a`b") << "A@B" << false << false;
    // The start at '[' fails, and the one right after it matches as '{' and 'q'. A matcher that
    // gave up on the cell after the bracket would miss it.
    QTest::newRow("letter after a mismatched bracket") << QVariant("[{q") << "{Q" << false << true;
    QTest::newRow("punctuation kept") << QVariant("a-b") << "A-B" << false << true;
    // Case folding maps the Kelvin sign onto k and the long s onto s.
    QTest::newRow("Kelvin sign folds to k") << QVariant(QString::fromUtf8("\u212Aelvin")) << "kelvin" << false << true;
    QTest::newRow("Kelvin sign, match case") << QVariant(QString::fromUtf8("\u212Aelvin")) << "kelvin" << true << false;
    QTest::newRow("long s folds to s") << QVariant(QString::fromUtf8("\u017Fun")) << "SUN" << false << true;
    QTest::newRow("accented needle") << QVariant(QString::fromUtf8("\u00C9COLE")) << QString::fromUtf8("\u00E9cole")
                                     << false << true;
    QTest::newRow("accent before the match")
            << QVariant(QString::fromUtf8("\u00E9 needle")) << "NEEDLE" << false << true;
    // The cell holds an integer. It is searched in its written form 4217, whose middle is 21.
    QTest::newRow("a number as its text") << QVariant(4217) << "21" << false << true;
    // Long cells, where the text is looked at four chars at a time.
    QTest::newRow("match after two groups") << QVariant("abcdefghNeedle") << "needle" << false << true;
    QTest::newRow("match at the very end") << QVariant("xxxxxxxxxxxxxxxNEEDLE") << "needle" << false << true;
    // Each n is a possible start, and the last of them gets as far as "needl" before the cell
    // ends. Comparing on past the end of the cell would show up here.
    QTest::newRow("first chars everywhere, no match") << QVariant("nnnnnnnnnnnneedl") << "needle" << false << false;
    // A start that fails after two letters must not skip the letters it has already seen: the
    // match begins inside the previous attempt.
    QTest::newRow("overlapping starts") << QVariant("aaaaaaaaaaaaaaab") << "AAB" << false << true;
    QTest::newRow("Kelvin sign in a later group")
            << QVariant(QString::fromUtf8("abcdefgh\u212Aelvin")) << "kelvin" << false << true;
    QTest::newRow("accent in a later group, no match")
            << QVariant(QString::fromUtf8("abcdefgh\u00E9xyz")) << "needle" << false << false;
    // Cells of 8 to 16 chars: the starts left after whole groups of eight are looked at in the last eight.
    QTest::newRow("eight chars, match at the end") << QVariant("xxNEEDLE") << "needle" << false << true;
    // The cell has 15 chars. After one whole group of eight, the last eight begin at index 7 and
    // so look at one char again; the match starts at index 9.
    QTest::newRow("match in the last eight, overlapping") << QVariant("abcdefghiNEEDLE") << "needle" << false << true;
    // The N is at index 15 of 16 chars, while a needle of six has to start at index 10 or earlier.
    // The char matches, but there is no room for the rest.
    QTest::newRow("first char where no match fits") << QVariant("abcdefghijklmnoN") << "needle" << false << false;
    QTest::newRow("Kelvin sign in the last eight")
            << QVariant(QString::fromUtf8("abcdefghi\u212Aelvin")) << "kelvin" << false << true;
    QTest::newRow("match case, long cell") << QVariant("xxxxxxxxxxNeedle") << "Needle" << true << true;
    QTest::newRow("match case, long cell, other case") << QVariant("xxxxxxxxxxNeedle") << "needle" << true << false;
    QTest::newRow("match case, needle outside ASCII")
            << QVariant(QString::fromUtf8("Hauptstra\u00DFe 1")) << QString::fromUtf8("stra\u00DFe") << true << true;
    QTest::newRow("match case, sharp s is no ss")
            << QVariant(QString::fromUtf8("Hauptstrasse 1")) << QString::fromUtf8("stra\u00DFe") << true << false;
}

void tst_GridPanels::findTextMatching()
{
    QFETCH(QVariant, cell);
    QFETCH(QString, text);
    QFETCH(bool, matchCase);
    QFETCH(bool, found);
    // The cell under test is in the middle with an x in all the others, away from the cell at (0,
    // 0), so a focus at (1, 1) can be taken as the sign of a match.
    Fixture f({{"x", "x", "x"}, {"x", cell, "x"}});
    GridFindPanelPrimitive panel(f.view->layout(), f.view);
    // Set before the text, since setting the text starts the search and the case has to be in
    // force by then.
    panel.setCaseSensitivity(matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
    panel.setFindText(text);
    QCOMPARE(focusOf(f) == QPoint(1, 1), found);
}

void tst_GridPanels::findMatcherAgreesWithQt()
{
    // Texts of letters in both cases, chars that differ from them by the case bit, chars outside ASCII that
    // fold onto ASCII letters or have cases of their own, and surrogate pairs: the search's matcher must
    // give QStringView::contains's answer for every one, at every length around its groups of chars.
    const char16_t alphabet[] = {u'a', u'A', u'k', u'K', u's', u'S', u'[', u'{', u'@', u'`', u' ', u'1', 0x212A, 0x017F,
            0x00E9, 0x00C9, 0x00DF, 0xD801, 0xDC00, 0xDC28};
    // A fixed seed gives the same 20000 pairs on each run, so a failure can be repeated.
    QRandomGenerator random(42);
    // bounded() leaves out its upper end, so the length is 0 to longest inclusive, and empty texts
    // take part too. The chars are drawn one at a time, which also produces lone and swapped
    // halves of surrogate pairs.
    auto text = [&](int longest) {
        QString s;
        for (int i = random.bounded(longest + 1); i > 0; --i)
            s.append(QChar(alphabet[random.bounded(int(std::size(alphabet)))]));
        return s;
    };
    for (int i = 0; i < 20000; ++i) {
        QString hay = text(40);
        // Two rounds in three use needles of up to 3 chars, the third one up to 6. Short ones
        // match by chance, the longer ones need the insertion below.
        const QString needle = text(i % 3 ? 3 : 6);
        // In about half the rounds the needle is put into the text, at any place from the very
        // start to the very end, so that matches are not left to luck. In upper case it has to be
        // found by folding, and a sharp s even becomes two letters.
        if (random.bounded(2) && !needle.isEmpty())
            hay.insert(random.bounded(int(hay.size()) + 1), random.bounded(2) ? needle.toUpper() : needle);
        for (const Qt::CaseSensitivity cs : {Qt::CaseInsensitive, Qt::CaseSensitive}) {
            if (GridTextMatcher(needle, cs).matches(hay) != QStringView(hay).contains(needle, cs))
                QFAIL(qPrintable(QStringLiteral("\"%1\" in \"%2\", case %3").arg(needle, hay).arg(int(cs))));
        }
    }
}

void tst_GridPanels::findSkipsMaskedText_data()
{
    QTest::addColumn<int>("echo");
    QTest::addColumn<bool>("found");
    QTest::newRow("normal") << int(QLineEdit::Normal) << true;
    QTest::newRow("password") << int(QLineEdit::Password) << false;
    QTest::newRow("no echo") << int(QLineEdit::NoEcho) << false;
    QTest::newRow("password echo on edit") << int(QLineEdit::PasswordEchoOnEdit) << false;
}

void tst_GridPanels::findSkipsMaskedText()
{
    QFETCH(int, echo);
    QFETCH(bool, found);
    Fixture f({{"x", "x", "x"}, {"x", "secret", "x"}});
    auto *column = qobject_cast<GridColumn *>(f.view->column(1));
    QVERIFY(column);
    // A string editor is set first, because the echo mode belongs to the string repository that
    // comes with it.
    column->setEditorType(GridEditor::String);
    auto *repository = qobject_cast<GridStringEditorRepository *>(column->editorRepository());
    QVERIFY(repository);
    repository->setEchoMode(QLineEdit::EchoMode(echo));
    GridFindPanelPrimitive panel(f.view->layout(), f.view);
    // A masked column is neither searched nor kept by filtering on the matches.
    panel.setFindText(QStringLiteral("secret"));
    QCOMPARE(focusOf(f) == QPoint(1, 1), found);
    // The panel uses this answer for highlighting and for the find filter as well, so a masked
    // text is not given away by the marked cell or by the rows that stay.
    QCOMPARE(panel.isSearchColumn(column->dataBinding()), found);
}

void tst_GridPanels::findStopsAfterOneCycle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("continuing");
    QTest::addColumn<int>("reads");
    QTest::addColumn<QPoint>("focus");
    // Restarting reads every one of the 12 cells once; continuing all but the start cell.
    QTest::newRow("restart, no match") << "zzz" << false << 12 << QPoint(1, 2);
    QTest::newRow("continue, no match") << "zzz" << true << 11 << QPoint(1, 2);
    // Only the start cell matches: a continued search comes back to it and stops there.
    QTest::newRow("continue, only the start matches") << "10" << true << 11 << QPoint(1, 2);
}

void tst_GridPanels::findStopsAfterOneCycle()
{
    QFETCH(QString, text);
    QFETCH(bool, continuing);
    QFETCH(int, reads);
    QFETCH(QPoint, focus);
    Fixture f(findRows());
    GridFindPanelPrimitive panel(f.view->layout(), f.view);
    // Row 2, column 1: the quantity "10" of East. The search starts in the middle of the grid, so
    // a full cycle has to wrap past the last row.
    QVERIFY(f.view->setCellFocus(2, 1, Qt::NoModifier, 0));
    if (continuing) {
        // The stored text equals the typed one, so the search goes on from the focused cell.
        panel.find(QStringLiteral("10"), Qt::CaseInsensitive, false);
        QCOMPARE(focusOf(f), QPoint(1, 2));
        if (text != QLatin1String("10")) {
            // For "zzz" the stored text is replaced by typing it. The focus does not move when
            // nothing is found, so the continued search still starts at the same cell.
            panel.findWidget()->editor()->setText(text); // restarts and finds nothing
            QCOMPARE(focusOf(f), QPoint(1, 2));
        }
    } else {
        // The text occurs in no cell, so the focus stays as it is, and the sample reads of the
        // editors are over before the counting starts.
        panel.findWidget()->editor()->setText(QStringLiteral("warm")); // the columns' editors read a sample first
    }
    // Reset at the last moment, so that the number covers the one step below and none of the
    // preparation.
    f.model.reads = 0;
    if (continuing)
        panel.forwardClicked();
    else
        panel.findWidget()->editor()->setText(text);
    // Compared for equality and not as an upper bound: fewer reads would mean cells left out, more
    // would mean cells read twice or a second round.
    QCOMPARE(f.model.reads, reads);
    QCOMPARE(focusOf(f), focus);
}

void tst_GridPanels::findWalksGroupRows_data()
{
    // Grouped by region and expanded, the grid rows are: 0 group East, 1 its row, 2 group North, 3 its row,
    // 4 group South, 5 its row, 6 group West, 7 its row. A group row has one position, its group value.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<QPoint>>("focus");
    // The group row North holds the text as its value, then its own data row follows. Rows 5 and 7
    // match in the Price column, and after them the search comes round to the group row 2 again.
    QTest::newRow("forward through group rows and data rows, wrapping")
            << QStringList {"t:north", ">", ">", ">", ">"} << QList<QPoint> {{0, 2}, {0, 3}, {2, 5}, {2, 7}, {0, 2}};
    QTest::newRow("back from a group row wraps to the last row")
            << QStringList {"t:north", "<", "<"} << QList<QPoint> {{0, 2}, {2, 7}, {2, 5}};
    QTest::newRow("back from a data row reaches its group row")
            << QStringList {"t:north", ">", "<"} << QList<QPoint> {{0, 2}, {0, 3}, {0, 2}};
}

void tst_GridPanels::findWalksGroupRows()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<QPoint>, focus);
    Fixture f(findRows());
    // Region would otherwise be hidden once the grid is grouped by it, and the expected stop at
    // (0, 3), the region cell below its group row, would not exist.
    f.view->options()->setColumnHidingOnGroupingEnabled(false);
    f.column(0)->setGroupIndex(0);
    f.view->expandAll();
    // Four different regions give four group rows with one data row each. The rows of the data
    // function are numbered on this basis.
    QCOMPARE(f.controller->getGridRowCount(), 8);
    QCOMPARE(f.controller->getGridRow(2).type(), GridRow::GroupRow);
    GridFindPanelPrimitive panel(f.view->layout(), f.view);
    for (int i = 0; i < steps.size(); ++i) {
        const QString &step = steps[i];
        if (step.startsWith(QLatin1String("t:")))
            panel.findWidget()->editor()->setText(step.mid(2));
        else if (step == QLatin1String(">"))
            panel.forwardClicked();
        else
            panel.backClicked();
        // The search may run on in later slices of the event loop, so the focus is compared once
        // it has come to rest.
        QTRY_VERIFY(!panel.isSearching());
        QCOMPARE(focusOf(f), focus[i]);
    }
}

namespace {

// A list of texts whose every display read takes a while, so that a search outlasts its slice.
class SlowModel : public QAbstractTableModel
{
public:
    explicit SlowModel(int rows)
    {
        for (int i = 0; i < rows; ++i)
            texts.append(QStringLiteral("row %1").arg(i));
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(texts.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Besides the other roles this turns away rows past the end, so a reader with an index
        // from before removeTail() gets an empty value.
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= texts.size())
            return QVariant();
        if (slow) {
            QElapsedTimer spin;
            spin.start();
            // A busy wait, because a sleep as short as 40 microseconds may last much longer,
            // depending on the system.
            while (spin.nsecsElapsed() < 40000) { }
        }
        return texts.at(index.row());
    }
    void removeTail(int from)
    {
        // Removes the rows from the given one to the last, so it must be below the present count.
        // The views have to hear of it before the list shrinks and again afterwards; resizing
        // outside this pair would leave them with rows that are gone.
        beginRemoveRows(QModelIndex(), from, int(texts.size()) - 1);
        texts.resize(from);
        endRemoveRows();
    }
    // Written to directly by the test, without a change signal. That works because it happens
    // before a view has the model.
    QList<QString> texts;
    // Off at first, so that setting up the view is quick; the delay is switched on for the search
    // itself.
    bool slow = false;
};

} // namespace

void tst_GridPanels::findWhileTypingRunsInSlices()
{
    // 600 reads of 40 us each outlast one slice of typing several times over; the keystroke returns
    // with the search still going.
    SlowModel model(600);
    // The match is in the very last row, so the search has to go through all 600 rows, some 24 ms
    // of reading, before it can end.
    model.texts.last() = QStringLiteral("needle");
    Grid grid;
    grid.resize(640, 400);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    GridFindPanelPrimitive panel(view->layout(), view);
    model.slow = true;
    panel.findWidget()->editor()->setText(QStringLiteral("needle"));
    QVERIFY(panel.isSearching());
    // The rest of the search needs the event loop, and this wait runs it.
    QTRY_VERIFY(!panel.isSearching());
    QCOMPARE(view->modelController()->focusedRowIndex(), 599);

    // Rows removed between two slices: the rest of the search meets the rows that are left.
    QVERIFY(view->setCellFocus(0, 0, Qt::NoModifier, 0));
    // "needl" is found in the last row alone, and the search has to be under way still when that
    // row disappears.
    panel.findWidget()->editor()->setText(QStringLiteral("needl"));
    QVERIFY(panel.isSearching());
    model.slow = false;
    // Rows 200 to 599 go, and the match with them. The search has to end within the 200 rows left,
    // without finding anything, and the focus stays at row 0.
    model.removeTail(200);
    QTRY_VERIFY(!panel.isSearching());
    QCOMPARE(view->modelController()->getGridRowCount(), 200);
    QCOMPARE(view->modelController()->focusedRowIndex(), 0);
}

void tst_GridPanels::findColumnListExcludes()
{
    Fixture f(findRows());
    // The names are those in the column headers. Columns that are not in the list are left out of
    // the search, of the highlighting and of a search that goes on.
    f.view->options()->setFindColumnList({QStringLiteral("Price")});
    GridFindPanelPrimitive panel(f.view->layout(), f.view);
    panel.findWidget()->editor()->setText(QStringLiteral("north"));
    // "North" in Region is skipped: the first match is in Price.
    QCOMPARE(focusOf(f), QPoint(2, 1));
    QVERIFY(panel.isSearchColumn(f.column(2)->dataBinding()));
    QVERIFY(!panel.isSearchColumn(f.column(0)->dataBinding()));
    panel.forwardClicked();
    QCOMPARE(focusOf(f), QPoint(2, 3));
    // An empty text highlights nothing.
    panel.findWidget()->editor()->setText(QString());
    QVERIFY(!panel.isSearchColumn(f.column(2)->dataBinding()));
}

void tst_GridPanels::findTextAndCaseReachCellOption()
{
    Fixture f(findRows());
    f.view->options()->setFindColumnList({QStringLiteral("Price")});
    // On the heap because it is deleted halfway through, to see what the view does without it.
    auto *panel = new GridFindPanelPrimitive(f.view->layout(), f.view);
    panel->find(QStringLiteral("north"), Qt::CaseSensitive, false);
    const GridRow row = f.view->modelController()->getGridRow(1);
    auto optionOf = [&](int column) {
        GridEditorStyleOption option;
        // A leftover from an earlier cell. An option is often used again from cell to cell, so a
        // column that is not searched has to clear the text and not just leave it alone.
        option.highlightText = QStringLiteral("stale");
        f.view->initCellStyleOption(option, f.column(column)->dataBinding(), row, column, false, false, true, false,
                QRect(0, 0, 80, 20), Qt::AlignLeft);
        return option;
    };
    // The searched column carries the text; every cell carries the panel's case.
    GridEditorStyleOption searched = optionOf(2);
    QCOMPARE(searched.highlightText, QStringLiteral("north"));
    QCOMPARE(searched.highlightCaseSensitivity, Qt::CaseSensitive);
    GridEditorStyleOption other = optionOf(0);
    QVERIFY(other.highlightText.isEmpty());
    QCOMPARE(other.highlightCaseSensitivity, Qt::CaseSensitive);
    panel->find(QStringLiteral("north"), Qt::CaseInsensitive, false);
    QCOMPARE(optionOf(2).highlightCaseSensitivity, Qt::CaseInsensitive);
    // A plain item option has no find fields and is left as it is.
    QStyleOptionViewItem plain;
    f.view->initCellStyleOption(
            plain, f.column(2)->dataBinding(), row, 2, false, false, true, false, QRect(0, 0, 80, 20), Qt::AlignLeft);
    QCOMPARE(plain.version, QStyleOptionViewItem().version);
    // Once the panel is gone nothing is highlighted.
    panel->setPanelVisible(false);
    delete panel;
    searched = optionOf(2);
    QVERIFY(searched.highlightText.isEmpty());
    QCOMPARE(searched.highlightCaseSensitivity, Qt::CaseInsensitive);
}

void tst_GridPanels::findFilterKeepsMatches()
{
    Fixture f(findRows());
    GridFindPanelPrimitive panel(f.view->layout(), f.view);
    // The last argument turns on filtering by matches. Rows 0, 1 and 3 hold the text, so three
    // records stay.
    panel.find(QStringLiteral("north"), Qt::CaseInsensitive, true);
    QVERIFY(panel.isFilterByMatches());
    QVERIFY(panel.findWidget()->filterBox()->isChecked());
    QVERIFY(f.controller->findFilter()->isActive());
    QCOMPARE(f.controller->getRecordCount(), 3);
    QCOMPARE(f.controller->findFilter()->getPresentation(f.controller->findFilter()->condition()).isEmpty(), false);
    // Case sensitive: only "North" itself.
    panel.findWidget()->caseBox()->setChecked(true);
    QCOMPARE(panel.caseSensitivity(), Qt::CaseSensitive);
    QCOMPARE(f.controller->getRecordCount(), 2);
    panel.findWidget()->editor()->setText(QStringLiteral("North"));
    QCOMPARE(f.controller->getRecordCount(), 1);
    // An empty text lets every row pass while the filter stays on.
    panel.findWidget()->editor()->setText(QString());
    QVERIFY(f.controller->findFilter()->isActive());
    QCOMPARE(f.controller->getRecordCount(), 4);
    // Unchecking "Filter" removes the find filter.
    panel.findWidget()->editor()->setText(QStringLiteral("north"));
    // Unchecking takes the find filter away altogether, in contrast to an empty text, which leaves
    // it active and lets all rows through.
    panel.findWidget()->filterBox()->setChecked(false);
    QVERIFY(!f.controller->findFilter()->isActive());
    QCOMPARE(f.controller->getRecordCount(), 4);
}

void tst_GridPanels::findFilterFollowsRemovedColumns()
{
    Fixture f(findRows());
    GridFindPanelPrimitive panel(f.view->layout(), f.view);
    panel.find(QStringLiteral("north"), Qt::CaseInsensitive, true);
    QCOMPARE(f.controller->getRecordCount(), 3);
    // Without the Price column only the region "North" holds the text; the filter meets the columns left.
    QVERIFY(f.model.removeColumn(2));
    f.controller->refresh();
    QCOMPARE(f.controller->getRecordCount(), 1);
    QCOMPARE(f.controller->getGridRow(0).modelIndex(0).data().toString(), QStringLiteral("North"));
}

void tst_GridPanels::findFilterKeepsTreeParents()
{
    QStandardItemModel model;
    model.setColumnCount(1);
    auto *parent = new QStandardItem(QStringLiteral("Europe"));
    parent->appendRow(new QStandardItem(QStringLiteral("Norway")));
    parent->appendRow(new QStandardItem(QStringLiteral("Spain")));
    model.appendRow(parent);
    model.appendRow(new QStandardItem(QStringLiteral("Asia")));
    TreeGrid grid;
    grid.setViewType(TreeGrid::TreeView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    GridModelController *c = view->modelController();
    const QModelIndex europe = model.index(0, 0);
    // The order matters for the filter: Europe is kept for its child because it is expanded, as
    // the end of this test shows.
    QVERIFY(c->expandRow(c->getGridRow(0)));
    QVERIFY(c->isExpanded(europe));
    GridFindPanelPrimitive panel(view->layout(), view);
    panel.find(QStringLiteral("Nor"), Qt::CaseInsensitive, true);
    // A second condition on the same filter and panel. With it isTrue() can be asked about single
    // rows, apart from what the controller makes of the answers.
    FindFilterCondition condition(c->findFilter(), &panel);
    QVERIFY(!condition.isTrue(model.index(1, 0))); // Asia: no match, no children
    QVERIFY(condition.isTrue(model.index(0, 0, europe))); // Norway matches itself
    QVERIFY(condition.isTrue(europe)); // kept for its matching child
    // Spain and Asia are gone. Norway matches, and Europe stays so that Norway has a parent to
    // hang under.
    QCOMPARE(c->getGridRowCount(), 2); // Europe and Norway stay
    QVERIFY(c->collapseRow(c->getGridRow(0)));
    // Collapsed, Europe is judged by its own text, which does not contain "Nor". Nothing of its
    // children would be visible to justify the row.
    QVERIFY(!condition.isTrue(europe));
    // The condition outlives its panel quietly and is never stored.
    FindFilterCondition *clone = static_cast<FindFilterCondition *>(condition.clone());
    // The clone writes its columns as an empty pair of brackets. It belongs to the caller, who
    // deletes it below.
    QCOMPARE(clone->createPresentation(), QStringLiteral("find filter: row in ()"));
    QVERIFY(!clone->saveToXML(nullptr));
    delete clone;
}

void tst_GridPanels::findSlideHeights()
{
    Fixture f(findRows());
    GridFindPanelPrimitive panel(f.view->layout(), f.view);
    GridFindPanelPrimitive::setClock(fakeClock);
    // The open height is the widget's own plus 6 pixels of room around it; layoutStacksPanels
    // counts with the same sum.
    const int full = panel.findWidget()->sizeHint().height() + 6;
    fakeNow = QTime(10, 0);
    panel.setPanelVisible(true);
    QVERIFY(panel.isPanelVisible());
    QVERIFY(panel.animationTimer()->isActive());
    panel.updateLayoutTimeout(); // the first step fixes the start
    QCOMPARE(panel.currentHeight(), 0);
    QVERIFY(!panel.visibility());
    fakeNow = fakeNow.addMSecs(75);
    panel.updateLayoutTimeout();
    // 75 ms is half of the 150 ms the slide takes, and the product is cut to whole pixels. The
    // opacity is behind the height, at 0.35.
    QCOMPARE(panel.currentHeight(), int(full * 0.5));
    QCOMPARE(panel.opacity(), 0.35);
    QVERIFY(panel.visibility());
    QCOMPARE(panel.sizeHint(), QSize(0, int(full * 0.5)));
    // 175 ms after the start, past the end. Height and opacity have to stop at their full values
    // instead of running on.
    fakeNow = fakeNow.addMSecs(100);
    panel.updateLayoutTimeout();
    QCOMPARE(panel.currentHeight(), full);
    QCOMPARE(panel.opacity(), 1.0);
    panel.animationTimer()->stop(); // the last step does not restart it; real time has not passed here

    panel.setPanelVisible(false);
    // The first step after each change of direction fixes the start time anew, so closing begins
    // at the full height even though the clock reads more than 150 ms since the opening.
    panel.updateLayoutTimeout();
    QCOMPARE(panel.currentHeight(), full);
    fakeNow = fakeNow.addMSecs(120);
    panel.updateLayoutTimeout();
    // 120 of 150 ms is 0.8 of the way, so a fifth of the height is left. The formula is written as
    // in the panel, to be cut to the same pixel.
    QCOMPARE(panel.currentHeight(), int(full - full * 0.8));
    fakeNow = fakeNow.addMSecs(40);
    panel.updateLayoutTimeout();
    QCOMPARE(panel.currentHeight(), 0);
    QCOMPARE(panel.opacity(), 0.0);
    QVERIFY(!panel.visibility());
    // The clock is static and would go on standing still for the panels of all later tests.
    GridFindPanelPrimitive::setClock(nullptr);

    // With find disabled in the options the panel does not open.
    f.view->options()->setFindEnabled(false);
    panel.setPanelVisible(true);
    QVERIFY(!panel.isPanelVisible());
}

// The fill a text reads over a texture is the picture's mean, worked out once per picture: a texture whose
// pixels change, or another picture of the same size, gives its own mean, never the one kept for the first.
void tst_GridPanels::textureFillFollowsPixels()
{
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(QColor(200, 0, 0));
    QCOMPARE(vln_gridBrushFill(QBrush(picture)), QColor(200, 0, 0));
    QCOMPARE(vln_gridBrushFill(QBrush(picture)), QColor(200, 0, 0)); // asked again
    // Half the rows repainted in place: the mean moves to the middle.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            picture.setPixelColor(x, y, QColor(0, 0, 100));
    // Two rows of (200, 0, 0) and two of (0, 0, 100) average to (100, 0, 50). A mean that had been
    // kept for the picture from before the change would still be plain red.
    QCOMPARE(vln_gridBrushFill(QBrush(picture)), QColor(100, 0, 50));
    // The same size and format as the first picture, so the mean cannot be looked up by these
    // alone.
    QImage other(4, 4, QImage::Format_ARGB32);
    other.fill(QColor(0, 120, 0));
    QCOMPARE(vln_gridBrushFill(QBrush(other)), QColor(0, 120, 0));
    QPixmap pixmap(4, 4);
    pixmap.fill(QColor(0, 0, 80));
    QCOMPARE(vln_gridBrushFill(QBrush(pixmap)), QColor(0, 0, 80));
}

// Every view starts with the same faint noise behind its group panel, also when Qt's pixmap cache has let
// the shared copy go.
void tst_GridPanels::groupsHeaderNoiseShared()
{
    Fixture first;
    const QBrush kept = first.view->options()->groupsHeaderBrush();
    QCOMPARE(kept.style(), Qt::TexturePattern);
    QVERIFY(!kept.texture().isNull());
    Fixture second;
    // Equal cache keys mean that both views hold the very same pixmap and not two alike.
    QCOMPARE(second.view->options()->groupsHeaderBrush().texture().cacheKey(), kept.texture().cacheKey());
    // The brush kept from the first view holds on to its texture, so that one stays valid for the
    // comparison after the cache is empty.
    QPixmapCache::clear();
    Fixture third;
    const QBrush made = third.view->options()->groupsHeaderBrush();
    QCOMPARE(made.style(), Qt::TexturePattern);
    // Compared by pixels, since a pixmap made anew may have another key. The noise has to come out
    // the same each time it is made.
    QCOMPARE(made.texture().toImage(), kept.texture().toImage());
}

void tst_GridPanels::findHideClearsEverything()
{
    Fixture f(findRows());
    GridFindPanelPrimitive panel(f.view->layout(), f.view);
    panel.setPanelVisible(true);
    panel.find(QStringLiteral("North"), Qt::CaseSensitive, true);
    QVERIFY(f.controller->findFilter()->isActive());
    QCOMPARE(f.controller->getRecordCount(), 1);
    // Closing puts back four things: text, case, filtering and the two boxes. The record count
    // then shows that the controller has followed and all four rows are there again.
    panel.setPanelVisible(false);
    QVERIFY(panel.findText().isEmpty());
    QVERIFY(panel.findWidget()->editor()->text().isEmpty());
    QCOMPARE(panel.caseSensitivity(), Qt::CaseInsensitive);
    QVERIFY(!panel.findWidget()->caseBox()->isChecked());
    QVERIFY(!panel.isFilterByMatches());
    QVERIFY(!f.controller->findFilter()->isActive());
    QCOMPARE(f.controller->getRecordCount(), 4);
    // The application may delete the widgets the panel handed out; the panel keeps working.
    delete panel.findWidget()->caseBox();
    delete panel.findWidget()->filterBox();
    panel.find(QStringLiteral("north"), Qt::CaseSensitive, true);
    panel.clearText();
    // The boxes are gone already, and now the widget around them goes too. The calls after this
    // take the panel through searching, a slide step and a resize, each of which would otherwise
    // reach for it.
    delete panel.findWidget();
    panel.find(QStringLiteral("north"), Qt::CaseInsensitive, false);
    panel.setPanelVisible(true);
    panel.updateLayoutTimeout();
    panel.resizeEvent(QRect(0, 0, 300, 30));
}

void tst_GridPanels::findPanelOfValueGridHasNoBoxes()
{
    Fixture f(findRows());
    // The panel knows such a grid by its object name. The name is set before the panel is made, so
    // it is there when the panel arranges its boxes.
    f.grid.setObjectName(QStringLiteral("vln_filtervaluegrid"));
    GridFindPanelPrimitive panel(f.view->layout(), f.view);
    QVERIFY(panel.findWidget()->caseBox()->isHidden());
    QVERIFY(panel.findWidget()->filterBox()->isHidden());
    // Hiding alone would leave the box in the layout; -1 says that it was not put in.
    QCOMPARE(panel.findWidget()->layout()->indexOf(panel.findWidget()->caseBox()), -1);
}

void tst_GridPanels::filterPanelSizeHint()
{
    Fixture f(findRows());
    // The layout's own panel, which goes away with the view, hence a reference and no object on
    // the stack.
    GridFilterPanelPrimitive &panel = *f.view->layout()->filterPanel();
    f.view->options()->setFilterPanelHeight(40);
    QCOMPARE(panel.sizeHint(), QSize(0, 40));
    f.view->options()->setFilterPanelHeight(0);
    const QFont font = f.view->layout()->control()->font();
    const int text = vln_columnHeaderSizeHint(&f.grid, nullptr, font, 0.9, QStringLiteral("Ag")).height();
    // With the option at 0 the height follows the contents: the text link, one line in the
    // control's font at a factor of 0.9, and 9 pixels of margins.
    QCOMPARE(panel.sizeHint(), QSize(0, panel.filterTextButton()->sizeHint().height() + text + 9));
    f.view->options()->setFilterPanelHeight(-5);
    // A negative height counts as 0 and does not reach the layout.
    QCOMPARE(panel.sizeHint().height(), panel.filterTextButton()->sizeHint().height() + text + 9);
}

void tst_GridPanels::filterPanelStatusAndButtons()
{
    Fixture f(findRows());
    GridFilterPanelPrimitive &panel = *f.view->layout()->filterPanel();
    GridFilter *filter = f.view->filter();
    auto *group = new GridFilterGroupCondition(filter);
    // Keeps the rows whose region is not North, three of the four. These are the numbers in the
    // status text below.
    group->addValue(0, Qt::DisplayRole, QStringLiteral("North"), GridFilterCondition::NotEqual);
    f.view->beginUpdate();
    filter->setCondition(group, true);
    f.view->endUpdate();
    panel.showPanel();
    QVERIFY(filter->isActive());
    panel.setRect(QRect(0, 0, 500, 50));
    panel.resizeEvent(panel.rect());
    // Two spaces, then three and three: the spaces are part of the text.
    QCOMPARE(panel.statusText(), QStringLiteral("Quantity 4  <b>Filtered 3</b>   Conditions 1   "));
    QVERIFY(panel.activeBox()->isChecked());
    QCOMPARE(panel.filterTextButton()->text(), filter->getPresentation(filter->condition()));
    QVERIFY(panel.editButton()->visibility());
    const int withEdit = panel.filterTextButton()->rect().width();
    // The panel is 500 pixels wide and ends at x = 499, so at least 2 pixels stay free to the
    // right of the close button.
    QVERIFY(panel.closeButton()->rect().right() <= 497);
    QVERIFY(panel.editButton()->rect().right() < panel.closeButton()->rect().left());

    // Unchecking the box deactivates the filter and keeps its condition.
    panel.activeBox()->checkBox()->click();
    QVERIFY(!filter->isActive());
    // The condition is still there while all four records show again, so checking the box can
    // bring the same filter back.
    QCOMPARE(filter->conditionCount(), 1);
    QCOMPARE(f.controller->getRecordCount(), 4);

    // Without the editor there is no button, and a long condition gets the room.
    group = new GridFilterGroupCondition(filter);
    for (int i = 0; i < 30; ++i)
        group->addValue(0, Qt::DisplayRole, QStringLiteral("value %1").arg(i), GridFilterCondition::NotEqual);
    // Stored without being made active; the panel shows its text all the same. Thirty values are
    // far too long for the line, so the width of the link is set by the room and not by the text.
    filter->setCondition(group, false);
    panel.resizeEvent(panel.rect());
    const int longWithEdit = panel.filterTextButton()->rect().width();
    f.view->options()->setAllowFilterEditor(false);
    panel.resizeEvent(panel.rect());
    QVERIFY(!panel.editButton()->visibility());
    // The room of the edit button goes to the link. The width is compared with that of the same
    // long text, as a short one would not have filled the space either time.
    QVERIFY(panel.filterTextButton()->rect().width() > longWithEdit);
    Q_UNUSED(withEdit);

    // Close clears the filter and hides the panel.
    panel.showPanel();
    // Close goes further than the check box: the condition is removed as well, not just switched
    // off.
    panel.closeButton()->click(nullptr);
    QVERIFY(!panel.visibility());
    QVERIFY(!filter->isActive());
    QCOMPARE(filter->conditionCount(), 0);
}

void tst_GridPanels::filterPanelHistoryClamp_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("panelWidth");
    QTest::addColumn<QString>("limit");
    QTest::newRow("narrow popup keeps its width") << 1 << 1400 << "own";
    QTest::newRow("never wider than 900") << 30 << 3000 << "900";
    QTest::newRow("never wider than the panel") << 30 << 300 << "panel";
}

void tst_GridPanels::filterPanelHistoryClamp()
{
    QFETCH(int, entries);
    QFETCH(int, panelWidth);
    QFETCH(QString, limit);
    Fixture f(findRows());
    // The layout is 20 pixels wider than the panel, so a popup measured against the wrong one of
    // the two gives another width.
    f.view->layout()->setRect(QRect(0, 0, panelWidth + 20, 600));
    GridFilterPanelPrimitive &panel = *f.view->layout()->filterPanel();
    GridFilter *filter = f.view->filter();
    auto *group = new GridFilterGroupCondition(filter);
    // All values go into one condition and so into one entry of the history. With 30 of them that
    // entry is wider than any limit checked here.
    for (int i = 0; i < entries; ++i)
        group->addValue(0, Qt::DisplayRole, QStringLiteral("a rather long region name %1").arg(i),
                GridFilterCondition::NotEqual);
    filter->setCondition(group, true);
    panel.showPanel();
    panel.setHistoryVisible(true);
    panel.setRect(QRect(0, 550, panelWidth, 50));
    panel.resizeEvent(panel.rect());
    FilterHistoryPopupPrimitive *popup = panel.historyPopup();
    QVERIFY(popup->visibility());
    const int a = vln_DPIScaled(7, &f.grid);
    const QSize hint = popup->sizeHint();
    // Calls the base class version by name, to get the plain rectangle whatever the derived class
    // declares under the same name.
    const QRect r = popup->GraphicPrimitive::rect();
    // The wanted width, limited to 900 and to the panel less a margin at both sides. With a margin
    // of 7 a panel of 300 leaves 286.
    const int expected = limit == QLatin1String("own") ? hint.width()
            : limit == QLatin1String("900")            ? 900
                                                       : panelWidth - 2 * a;
    QCOMPARE(r.width(), expected);
    QCOMPARE(r.left(), f.view->layout()->rect().left() + a);
    // Measured from the bottom of the layout upwards: 50 for the panel, the popup's height and two
    // margins. In a layout of 600 with a margin of 7 the top is at 536 less the height of the
    // popup.
    QCOMPARE(r.top(), f.view->layout()->rect().bottom() + 1 - 50 - hint.height() - 2 * a);
    QCOMPARE(r.height(), hint.height());
    // The text link toggles it.
    panel.filterTextClicked();
    QVERIFY(!popup->visibility());
}

void tst_GridPanels::historyPopupItems()
{
    Fixture f(findRows());
    GridFilter *filter = f.view->filter();
    FilterHistoryPopupPrimitive popup(f.view->layout(), filter->history(), f.view);
    const int m = vln_DPIScaled(10, &f.grid);
    const int T = popup.titleHeight();
    QFont bold = f.view->layout()->control()->font();
    bold.setWeight(QFont::Bold);
    // The title is bold, so its height has to be measured with the bold font, with a margin above
    // and below.
    QCOMPARE(T, 2 * m + QFontMetrics(bold).height());
    // No entry gives any width, so just the two side margins are left.
    QCOMPARE(popup.sizeHint(), QSize(2 * m, 2 * T)); // empty history: title and close button only
    // Each new condition adds an entry to the history. The popup listens to it and has both
    // entries ready without being shown.
    for (const char *value : {"North", "South"}) {
        auto *group = new GridFilterGroupCondition(filter);
        group->addValue(0, Qt::DisplayRole, QString::fromLatin1(value), GridFilterCondition::Equal);
        filter->setCondition(group, true);
    }
    QCOMPARE(popup.items().size(), 2); // rebuilt on the history's change
    QCOMPARE(popup.items()[1]->text(), filter->getPresentation(filter->history()->getCondition(1)));
    popup.setRect(QRect(0, 0, 300, popup.sizeHint().height()));
    popup.updateLayout();
    // The entries start under the title and use the width between the two margins: 280 of 300 for
    // a margin of 10. The next one follows 3 pixels below.
    QCOMPARE(popup.items()[0]->GraphicPrimitive::rect(),
            QRect(m, T, 300 - 2 * m, popup.items()[0]->sizeHint().height()));
    QCOMPARE(popup.items()[1]->GraphicPrimitive::rect().top(), T + popup.items()[0]->sizeHint().height() + 3);
    QCOMPARE(popup.closeButton()->GraphicPrimitive::rect().topLeft(),
            QPoint(300 - popup.closeButton()->sizeHint().width() - m, m));
    // The close button hides the popup and leaves the filter alone.
    popup.setShown(true);
    static_cast<GridShadeButtonPrimitive *>(popup.closeButton())->click(nullptr);
    QVERIFY(!popup.visibility());
    QCOMPARE(filter->history()->count(), 2);
    // Choosing an entry makes it current and turns the filter on.
    popup.setShown(true);
    // Sends the signal an entry gives on a click, without needing a place for the mouse.
    emit popup.items()[0]->clicked();
    QCOMPARE(filter->history()->currentIndex(), 0);
    QVERIFY(filter->isActive());
    QVERIFY(!popup.visibility());
    // Both entries ask for one single region, so one row passes.
    QCOMPARE(f.controller->getRecordCount(), 1);
}

namespace {

// Milliseconds for the slide of the layout. It is a clock of its own because the layout counts in
// plain numbers and the find panel in times of day, and each is moved by itself.
qint64 layoutNow = 0;
qint64 layoutClock()
{
    return layoutNow;
}

// Sends a key to the view's root as the graphic control does; answers whether it was taken.
bool pressKey(GridViewBase *view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A key event starts out as accepted, so false from this function means that the view
    // explicitly ignored the key and left it to others.
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    view->layout()->keyPressEvent(&event);
    return event.isAccepted();
}

// Runs the find panel's slide to its end on the fake clock.
void finishFindSlide(GridFindPanelPrimitive *find)
{
    GridFindPanelPrimitive::setClock(fakeClock);
    // The first step fixes the start and the second, 200 ms later, lies past the 150 ms of the
    // slide, so the panel ends fully open or fully closed. Afterwards the timer is stopped and the
    // real clock put back.
    fakeNow = QTime(10, 0);
    find->updateLayoutTimeout();
    fakeNow = fakeNow.addMSecs(200);
    find->updateLayoutTimeout();
    find->animationTimer()->stop();
    GridFindPanelPrimitive::setClock(nullptr);
}

void filterOutNorth(GridViewBase *view)
{
    // Leaves three of the four rows of findRows(). The update bracket holds the view's own
    // reactions back until the condition is in place.
    auto *group = new GridFilterGroupCondition(view->filter());
    group->addValue(0, Qt::DisplayRole, QStringLiteral("North"), GridFilterCondition::NotEqual);
    view->beginUpdate();
    view->filter()->setCondition(group, true);
    view->endUpdate();
}

} // namespace

void tst_GridPanels::layoutStacksPanels_data()
{
    QTest::addColumn<bool>("findShown");
    QTest::addColumn<bool>("autoHide");
    QTest::newRow("find panel shown") << true << false;
    QTest::newRow("find panel closed") << false << false;
    QTest::newRow("filter panel hiding itself") << true << true;
}

void tst_GridPanels::layoutStacksPanels()
{
    QFETCH(bool, findShown);
    QFETCH(bool, autoHide);
    // The clock is set before the root stamps its first slide start.
    GridViewLayoutPrimitive::setClockForTesting(&layoutClock);
    layoutNow = 0;
    {
        // The fixture lives in an inner block so that the grid is gone before the static clock is
        // taken away at the end.
        Fixture f(findRows());
        layoutNow = 500; // the slide stamped when the root was made is long over
        GridViewOptions *o = f.view->options();
        o->setGroupsHeaderHeight(40);
        o->setFilterPanelHeight(44);
        o->setFooterSummaryVisible(true);
        o->setFilterAutoHide(autoHide);
        f.controller->summary()->setFooterSetting(f.controller->getDataBinding(1), Qt::DisplayRole, GridSummary::Sum);
        f.grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
        GridViewPrimitiveBase *root = f.view->layout();
        GridFindPanelPrimitive *find = root->findPanel();
        QVERIFY(find && root->filterPanel() && root->footerSummary() && root->groupPanel());
        if (findShown) {
            f.view->showFindPanel();
            QVERIFY(f.view->isFindPanelVisible());
            finishFindSlide(find);
        }
        filterOutNorth(f.view);
        layoutNow = 1000; // the footer slide starts now and has not moved yet
        f.view->showFilterPanel();
        QVERIFY(f.view->isFilterPanelVisible());
        root->updateLayout();

        const int W = root->boundedRect().width();
        const int H = root->boundedRect().height();
        // Header: the group panel (its option height, nothing grouped), then the find panel at its full height.
        const int slid = findShown ? find->findWidget()->sizeHint().height() + 6 : 0;
        QCOMPARE(root->groupPanel()->GraphicPrimitive::rect(), QRect(0, 0, W, 40));
        QCOMPARE(find->visibility(), findShown);
        if (findShown)
            QCOMPARE(find->GraphicPrimitive::rect(), QRect(0, 40, W, slid));
        // The header grows with the panel in it: 40 for the group panel plus the slid height. The
        // columns begin right below.
        QCOMPARE(root->headerItem()->GraphicPrimitive::rect(), QRect(0, 0, W, 40 + slid));
        QCOMPARE(root->columnsItem()->top(), 40 + slid);

        // Footer: the filter panel at its option height plus the footer's borders (the grid line
        // on top), under the footer summary.
        const int fh = 44 + root->footerItem()->borderTop() + root->footerItem()->borderBottom();
        // A panel that hides itself reserves a strip of 5 scaled pixels for itself, otherwise its
        // full height.
        const int reserved = autoHide ? vln_DPIScaled(5, &f.grid) : fh;
        QCOMPARE(root->footerReserved(), reserved);
        QCOMPARE(root->footerTop(), H - reserved);
        // The footer keeps its full height even when little of it is reserved. It then begins at H
        // - reserved and runs past the lower edge, from where the slide lifts it.
        QCOMPARE(root->footerItem()->GraphicPrimitive::rect(), QRect(0, H - reserved, W, fh));
        // Given relative to the footer item, therefore at (0, 0) and not at the place in the view.
        QCOMPARE(root->filterPanel()->GraphicPrimitive::rect(), QRect(0, 0, W, 44));
        const int summary = root->footerSummary()->sizeHint().height();
        QVERIFY(summary > 0);
        QCOMPARE(root->bottomRowsItem()->GraphicPrimitive::rect(), QRect(0, H - reserved - summary, W, summary));
        QCOMPARE(root->footerSummary()->GraphicPrimitive::rect(), QRect(0, 0, W, summary));
        const int rowsTop = 40 + slid + root->columnsItem()->height();
        // The rows get what the other parts leave: from below the columns down to the summary
        // strip. Nothing overlaps as long as the footer has not slid up.
        QCOMPARE(root->centralRowsItem()->GraphicPrimitive::rect(),
                QRect(0, rowsTop, W, H - reserved - summary - rowsTop));

        if (autoHide) {
            // The show counts as the pointer coming: the slide ends the footer's height less the
            // 5-pixel strip higher, the whole panel in view.
            layoutNow += 200;
            root->updateLayout();
            QCOMPARE(root->footerItem()->GraphicPrimitive::rect(), QRect(0, H - fh, W, fh));
            // The reserved strip stays the same while the panel comes up. It covers the lowest
            // rows for that time, so the rows do not jump with each move of the pointer.
            QCOMPARE(root->footerTop(), H - reserved);
        }

        // Closing the panels gives their room back.
        f.view->hideFilterPanel();
        f.view->hideFindPanel();
        QVERIFY(!f.view->filter()->isActive());
        // Closing is a slide as well, and the header does not give back the height before it has
        // ended.
        if (findShown)
            finishFindSlide(find);
        root->updateLayout();
        QCOMPARE(root->footerReserved(), 0);
        QCOMPARE(root->headerItem()->height(), 40);
        QCOMPARE(root->bottomRowsItem()->GraphicPrimitive::rect().bottom(), H - 1);
        // Stopped while the fixture is still there, so that no step of the footer's slide is
        // waiting when the grid is torn down.
        root->footerTimer()->stop();
    }
    GridViewLayoutPrimitive::setClockForTesting(nullptr);
}

// The group panel's shown tool buttons end above every sibling widget, in their own order, after
// each layout of the panel: one raised over them, a button shown again, a grid shown late.
void tst_GridPanels::groupPanelToolsStayOnTop()
{
    Fixture f(findRows());
    GridViewPrimitiveBase *root = f.view->layout();
    GridGroupPanelPrimitive *panel = root->groupPanel();
    QVERIFY(panel);
    // Collected as plain objects, to be compared with a parent's list of children directly.
    // isHidden() tells whether a button was hidden on purpose, so it also works while the grid
    // itself is not on screen yet.
    const auto shownTools = [&] {
        QList<QObject *> shown;
        for (QWidget *w : panel->toolWidgets()) {
            if (w && !w->isHidden())
                shown.append(w);
        }
        return shown;
    };
    const auto checkOnTop = [&](const char *when) {
        const QList<QObject *> shown = shownTools();
        QVERIFY2(!shown.isEmpty(), when);
        // The children of a widget are listed from the lowest to the topmost, and raise() moves
        // one to the end. The last entries therefore are the widgets on top.
        const QObjectList siblings = static_cast<QWidget *>(shown.first())->parentWidget()->children();
        QVERIFY2(siblings.size() >= shown.size(), when);
        // Compares the end of the list with the shown buttons, order included: a foreign widget
        // between them fails just like one above them.
        QCOMPARE(siblings.mid(siblings.size() - shown.size()), shown);
        // Once the parent has been created as a real window, each of its shown buttons has to be
        // as well; before that there is nothing to ask of them.
        for (QObject *w : shown)
            QVERIFY2(static_cast<QWidget *>(w)->testAttribute(Qt::WA_WState_Created)
                            || !static_cast<QWidget *>(w)->parentWidget()->testAttribute(Qt::WA_WState_Created),
                    when);
    };
    root->updateLayout();
    panel->layoutPanel();
    checkOnTop("before the grid is shown");
    f.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    panel->layoutPanel();
    checkOnTop("shown");
    QWidget *parent = static_cast<QWidget *>(shownTools().first())->parentWidget();
    QVERIFY(parent);
    auto *cover = new QWidget(parent);
    cover->setGeometry(0, 0, 50, 20);
    cover->show();
    cover->raise();
    // Makes sure that the cover really is on top first. Without this the next check could pass
    // with nothing to put right.
    QCOMPARE(parent->children().constLast(), cover);
    panel->layoutPanel();
    checkOnTop("after another widget was raised");
    panel->layoutPanel();
    checkOnTop("laid out again");
    // Slipped in between the buttons, under the last one.
    cover->stackUnder(static_cast<QWidget *>(shownTools().constLast()));
    panel->layoutPanel();
    checkOnTop("after another widget went in between");
    // Find off hides its button; back on, it is shown and raised again above the cover.
    f.view->options()->setFindEnabled(false);
    panel->layoutPanel();
    QVERIFY(panel->toolWidgets().value(GridGroupPanelPrimitive::FindButton)->isHidden());
    checkOnTop("one button hidden");
    // Raised while the button is hidden: when the button comes back, it and the others have to get
    // above the cover once more.
    cover->raise();
    f.view->options()->setFindEnabled(true);
    panel->layoutPanel();
    QVERIFY(!panel->toolWidgets().value(GridGroupPanelPrimitive::FindButton)->isHidden());
    checkOnTop("the button shown again");
    delete cover;
    panel->layoutPanel();
    checkOnTop("the other widget deleted");
}

void tst_GridPanels::commandsReachPanels()
{
    Fixture f(findRows());
    f.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    const auto &actions = f.view->actions();
    GridViewPrimitiveBase *root = f.view->layout();

    actions.value(GridViewBase::FindPanelAction)->trigger();
    QVERIFY(f.view->isFindPanelVisible());
    f.view->find(QStringLiteral("north"));
    QCOMPARE(focusOf(f), QPoint(0, 0));
    actions.value(GridViewBase::FindNextAction)->trigger();
    QCOMPARE(focusOf(f), QPoint(2, 1));
    actions.value(GridViewBase::FindPreviousAction)->trigger();
    QCOMPARE(focusOf(f), QPoint(0, 0));
    f.view->findClear();
    QCOMPARE(root->findPanel()->findText(), QString());

    // The group panel's buttons go through the layout: find and field chooser toggle.
    const QList<QWidget *> tools = root->groupPanel()->toolWidgets();
    static_cast<QAbstractButton *>(tools.value(GridGroupPanelPrimitive::FindButton))->click();
    QVERIFY(!f.view->isFindPanelVisible());
    static_cast<QAbstractButton *>(tools.value(GridGroupPanelPrimitive::FindButton))->click();
    QVERIFY(f.view->isFindPanelVisible());
    actions.value(GridViewBase::FieldChooserAction)->trigger();
    QVERIFY(f.view->isFieldChooserVisible());
    static_cast<QAbstractButton *>(tools.value(GridGroupPanelPrimitive::FieldChooserButton))->click();
    QVERIFY(!f.view->isFieldChooserVisible());
    static_cast<QAbstractButton *>(tools.value(GridGroupPanelPrimitive::FieldChooserButton))->click();
    QVERIFY(f.view->isFieldChooserVisible());

    // Find disabled: the find commands go from the menu and the panel closes.
    f.view->options()->setFindEnabled(false);
    // Switching the option off closes an open panel at once, without waiting for the next command.
    QVERIFY(!f.view->isFindPanelVisible());
    for (int kind : {GridViewBase::FindPanelAction, GridViewBase::FindNextAction, GridViewBase::FindPreviousAction})
        QVERIFY(!actions.value(kind)->isVisible());
    // Refused as a whole while finding is disabled: neither the panel nor the filter asked for
    // with it comes up.
    f.view->showFindPanel(true);
    QVERIFY(!f.view->isFindPanelVisible());
    QVERIFY(!f.controller->findFilter()->isActive());
    f.view->options()->setFindEnabled(true);
    QVERIFY(actions.value(GridViewBase::FindPanelAction)->isVisible());
    // Opened with filtering, the panel filters by matches at once.
    f.view->showFindPanel(true);
    QVERIFY(root->findPanel()->isFilterByMatches());

    // The filter panel shows the filter and switches it; hiding deactivates it and closes the history.
    filterOutNorth(f.view);
    f.view->showFilterPanel();
    QVERIFY(f.view->isFilterPanelVisible());
    QVERIFY(f.view->filter()->isActive());
    // Opened before the panel is hidden, because the popup is a separate part that would otherwise
    // stay behind over the grid.
    root->filterPanel()->setHistoryVisible(true);
    f.view->hideFilterPanel();
    QVERIFY(!f.view->isFilterPanelVisible());
    QVERIFY(!root->filterPanel()->historyPopup()->visibility());
    QVERIFY(!f.view->filter()->isActive());
    QCOMPARE(f.view->filter()->conditionCount(), 1);
}

void tst_GridPanels::dialogOutlivesItsOwner_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<bool>("deleteGrid");
    QTest::newRow("filter dialog, view switched") << false << false;
    QTest::newRow("filter dialog, grid deleted") << false << true;
    QTest::newRow("filter editor, view switched") << true << false;
    QTest::newRow("filter editor, grid deleted") << true << true;
}

// While a filter dialog runs modally, the application switches the grid's view (deleting the
// view that opened it) or deletes the grid (the dialog's parent): the call returns cleanly.
void tst_GridPanels::dialogOutlivesItsOwner()
{
    QFETCH(bool, editor);
    QFETCH(bool, deleteGrid);
    // Declared before the grid's pointer and kept on the stack, so the grid can be deleted in the
    // middle of the test without taking the model along.
    QStandardItemModel model(3, 2);
    QPointer<Grid> grid = new Grid;
    grid->setViewType(Grid::TableView);
    grid->rootView()->setModel(&model);
    grid->resize(400, 300);
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid));
    // Becomes null as soon as the view is deleted, which is how the test can tell later that this
    // has happened.
    QPointer<GridViewBase> view = grid->rootView();
    // A filter stays active, so a cancelled filter dialog would be kept for the next call.
    view->showFilterPanel();
    QVERIFY(view->filter()->isActive());
    bool ran = false;
    // Queued before the dialog is opened, because the call below does not return until the dialog
    // closes. It runs inside the dialog's own event loop, while the locals it refers to are still
    // there.
    QTimer::singleShot(0, [&] {
        QPointer<QDialog> dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        ran = true;
        if (deleteGrid)
            delete grid.data();
        else
            grid->setViewType(Grid::BandedTableView);
        // Asked again through the guarded pointer: the dialog is a child of the grid and may have
        // been deleted with it a moment ago.
        if (dialog)
            dialog->reject();
    });
    if (editor)
        view->showFilterEditor();
    else
        view->showFilterDialog(0);
    // Without a dialog the timer returns early and leaves this false, so a call that opened
    // nothing cannot pass as one that returned cleanly.
    QVERIFY(ran);
    QVERIFY(!view);
    // Carries out deletions that were put off to the event loop, so that whatever they would touch
    // is touched here and not after the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (grid) {
        // The new view opens a dialog of its own.
        QVERIFY(grid->rootView());
        // The second dialog is cancelled in the same way, or the call below would wait without
        // end.
        QTimer::singleShot(0, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                static_cast<QDialog *>(modal)->reject();
        });
        grid->rootView()->showFilterDialog(0);
        delete grid.data();
    }
}

void tst_GridPanels::dialogCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialogClass");
    QTest::newRow("Filter action") << "filter action"
                                   << "FilterDialog";
    QTest::newRow("group panel Filter button") << "filter button"
                                               << "FilterDialog";
    QTest::newRow("Filter Editor action") << "editor action"
                                          << "FilterEditorDialog";
    QTest::newRow("filter panel Edit Filter") << "edit button"
                                              << "FilterEditorDialog";
}

void tst_GridPanels::dialogCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, dialogClass);
    Fixture f(findRows());
    f.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    GridViewPrimitiveBase *root = f.view->layout();
    QString seen;
    QPoint at;
    QSize hint;
    // The dialogs run modally: note which one came up, and where, and cancel it.
    QTimer::singleShot(0, [&seen, &at, &hint]() {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            seen = QString::fromLatin1(dialog->metaObject()->className());
            at = dialog->pos();
            hint = dialog->sizeHint();
            dialog->reject();
        }
    });
    if (command == QLatin1String("filter action"))
        f.view->actions().value(GridViewBase::FilterAction)->trigger();
    else if (command == QLatin1String("filter button"))
        static_cast<QAbstractButton *>(root->groupPanel()->toolWidgets().value(GridGroupPanelPrimitive::FilterButton))
                ->click();
    else if (command == QLatin1String("editor action"))
        f.view->actions().value(GridViewBase::FilterEditorAction)->trigger();
    else
        root->filterPanel()->editFilterClicked();
    // The part after the last "::" is compared, so the namespace the class is in does not matter.
    QCOMPARE(seen.section(QStringLiteral("::"), -1), dialogClass);
    // Centred over the view's layout: its top-left plus half of what the dialog leaves free. The
    // filter dialog's value fields settle their width once shown, which moves its hint a little.
    const QSize free = root->rect().size() - hint;
    const QPoint expected = root->mapToGlobal(QPoint(0, 0)) + QPoint(free.width() / 2, free.height() / 2);
    QCOMPARE(at.y(), expected.y());
    QVERIFY2(qAbs(at.x() - expected.x()) <= 16,
            qPrintable(QStringLiteral("placed at %1, centred would be %2").arg(at.x()).arg(expected.x())));
    // A cancelled filter dialog without an active filter is not kept.
    f.view->destroyFilterDialog();
    QVERIFY(!f.view->filter()->isActive());
}

void tst_GridPanels::keysWithFindPanel()
{
    Fixture f(findRows());
    f.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    // F2 may open this column's editor.
    f.column(0)->editorRepository()->setEditorActivationPolicy(GridEditor::ActivationPolicy(0x0138 | 0x0200));
    f.view->showFindPanel();
    f.view->find(QStringLiteral("north"));
    QCOMPARE(focusOf(f), QPoint(0, 0));
    // Return searches on while the panel is open.
    QVERIFY(pressKey(f.view, Qt::Key_Return));
    QCOMPARE(focusOf(f), QPoint(2, 1));
    QVERIFY(pressKey(f.view, Qt::Key_Enter));
    QCOMPARE(focusOf(f), QPoint(2, 3));
    QVERIFY(!f.view->isEditing());
    // No editor opens while the panel is open.
    f.view->setCellFocus(0, 0, Qt::NoModifier, 0);
    // The key counts as taken although no editor opens, so it does not go on to anybody else.
    QVERIFY(pressKey(f.view, Qt::Key_F2));
    QVERIFY(!f.view->isEditing());
    // Shift+Return closes the panel and keeps the found cell.
    QVERIFY(pressKey(f.view, Qt::Key_Return, Qt::ShiftModifier));
    QVERIFY(!f.view->isFindPanelVisible());
    QCOMPARE(focusOf(f), QPoint(0, 0));
    // Closed, F2 opens the editor and Return no longer searches.
    QVERIFY(pressKey(f.view, Qt::Key_F2));
    QVERIFY(f.view->isEditing());
    // Now Return belongs to the editor: it ends the editing and leaves the focus where it is, with
    // no search going on to the next match.
    QVERIFY(pressKey(f.view, Qt::Key_Return));
    QVERIFY(!f.view->isEditing());
    QCOMPARE(focusOf(f), QPoint(0, 0));
}

void tst_GridPanels::escapeClosesInOrder()
{
    Fixture f(findRows());
    f.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    f.column(0)->editorRepository()->setEditorActivationPolicy(GridEditor::ActivationPolicy(0x0138 | 0x0200));
    QVERIFY(!pressKey(f.view, Qt::Key_Escape)); // nothing open: the key goes on
    f.view->showFindPanel();
    f.view->showFieldChooser();
    // The field chooser goes first and the find panel stays; each press closes one thing. The next
    // press takes the panel.
    QVERIFY(pressKey(f.view, Qt::Key_Escape));
    QVERIFY(!f.view->isFieldChooserVisible());
    QVERIFY(f.view->isFindPanelVisible());
    QVERIFY(pressKey(f.view, Qt::Key_Escape));
    QVERIFY(!f.view->isFindPanelVisible());
    f.view->setCellFocus(1, 0, Qt::NoModifier, 0);
    QVERIFY(f.view->showEditor(0x0200));
    f.view->showFieldChooser();
    // Editing ranks before the field chooser: the editor closes and the chooser stays open.
    // Together with the steps above the order is editor, field chooser, find panel.
    QVERIFY(pressKey(f.view, Qt::Key_Escape));
    QVERIFY(!f.view->isEditing());
    QVERIFY(f.view->isFieldChooserVisible());
}

void tst_GridPanels::handOver_data()
{
    using namespace TestSupport;
    // Describes how to build the grid, what to call on it and which of its objects to hand out.
    // These are stored functions that run later, after this one has returned, so they capture what
    // they need by value.
    HandOverOwner owner;
    owner.name = QStringLiteral("GridPanels");
    owner.size = QSize(560, 360);
    owner.create = []() -> QWidget * {
        auto *grid = new Grid;
        grid->setViewType(Grid::TableView);
        // The grid is the parent of the model, so whoever deletes the grid needs to know nothing
        // about the model.
        auto *model = new QStandardItemModel(grid);
        for (const auto &r : findRows()) {
            QList<QStandardItem *> items;
            for (const QVariant &v : r)
                items << new QStandardItem(v.toString());
            model->appendRow(items);
        }
        grid->rootView()->setModel(model);
        grid->rootView()->options()->setFooterSummaryVisible(true);
        return grid;
    };
    const auto viewOf = [](QWidget *w) { return static_cast<Grid *>(w)->rootView(); };
    owner.calls = {
            {QStringLiteral("show and search the find panel"),
                    [viewOf](QWidget *w) {
                        viewOf(w)->showFindPanel(true);
                        viewOf(w)->find(QStringLiteral("north"));
                        viewOf(w)->findNext();
                        viewOf(w)->findPrevious();
                        pressKey(viewOf(w), Qt::Key_Return);
                        viewOf(w)->findClear();
                    }},
            {QStringLiteral("show and hide the filter panel"),
                    [viewOf](QWidget *w) {
                        filterOutNorth(viewOf(w));
                        viewOf(w)->showFilterPanel();
                        viewOf(w)->options()->setFilterAutoHide(true);
                        viewOf(w)->layout()->updateLayout();
                        viewOf(w)->hideFilterPanel();
                    }},
            {QStringLiteral("field chooser and Escape"),
                    [viewOf](QWidget *w) {
                        viewOf(w)->showFieldChooser();
                        pressKey(viewOf(w), Qt::Key_Escape);
                        pressKey(viewOf(w), Qt::Key_Escape);
                        viewOf(w)->hideFindPanel(true);
                    }},
            {QStringLiteral("relayout"), [viewOf](QWidget *w) { viewOf(w)->requestUpdateLayout(true); }},
    };
    // Brings both panels up and lets the find panel finish its slide in real time, since no fake
    // clock is set here. 200 ms is more than the 150 the slide needs.
    const auto shown = [viewOf](QWidget *w) {
        filterOutNorth(viewOf(w));
        viewOf(w)->showFilterPanel();
        viewOf(w)->showFindPanel();
        QTest::qWait(200); // the find panel's slide
        viewOf(w)->layout()->updateLayout();
    };
    HandOverTable table {owner, {}};
    table.rows = {
            {QStringLiteral("layout()->findPanel()"),
                    [viewOf, shown](QWidget *w) -> QObject * {
                        shown(w);
                        return viewOf(w)->layout()->findPanel();
                    },
                    QString()},
            {QStringLiteral("findPanel()->findWidget()"),
                    [viewOf, shown](QWidget *w) -> QObject * {
                        shown(w);
                        return viewOf(w)->layout()->findPanel()->findWidget();
                    },
                    QString()},
            {QStringLiteral("layout()->filterPanel() with its history open"),
                    [viewOf, shown](QWidget *w) -> QObject * {
                        shown(w);
                        viewOf(w)->layout()->filterPanel()->setHistoryVisible(true);
                        return viewOf(w)->layout()->filterPanel();
                    },
                    QString()},
            {QStringLiteral("filterPanel()->activeBox()->checkBox()"),
                    [viewOf, shown](QWidget *w) -> QObject * {
                        shown(w);
                        viewOf(w)->showFilterPanel();
                        GridCheckBoxPrimitive *box = viewOf(w)->layout()->filterPanel()->activeBox();
                        // The check box is made by its primitive, so the primitive is checked
                        // first and null handed on if it is missing.
                        return box ? box->checkBox() : nullptr;
                    },
                    QString()},
            {QStringLiteral("the Find Panel action"),
                    [viewOf, shown](QWidget *w) -> QObject * {
                        shown(w);
                        return viewOf(w)->actions().value(GridViewBase::FindPanelAction);
                    },
                    QString()},
    };
    addHandOverRows({table});
}

void tst_GridPanels::handOver()
{
    QFETCH(TestSupport::HandOverOwner, owner);
    QFETCH(TestSupport::HandOverRow, row);
    TestSupport::runHandOver(owner, row);
}

void tst_GridPanels::footerSummaryDeleted()
{
    // Not an object, so not in the hand-over table: the root finds out that it is gone by itself.
    Fixture f(findRows());
    f.view->options()->setFooterSummaryVisible(true);
    f.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    GridViewPrimitiveBase *root = f.view->layout();
    // Deleted directly while the grid is shown, as an application could do with the pointer it was
    // given. The accessor has to answer null from then on.
    delete root->footerSummary();
    QVERIFY(!root->footerSummary());
    // Adding and removing a column both concern the cells of a footer strip that no longer exists,
    // so these steps would run into a pointer left behind.
    GridColumn *added = f.view->addColumn(1, QStringLiteral("Again"));
    QVERIFY(added);
    QVERIFY(f.view->removeColumn(0));
    root->updateLayout();
    // The option still asks for a footer, but with the strip gone no height is kept free for it.
    QCOMPARE(root->bottomRowsItem()->height(), 0);
    // Paints at once instead of with the next event, so that the painting takes place before the
    // test ends.
    f.grid.repaint();
}

// Supplies main() with an application object, which widgets and pixmaps need. The include that
// follows brings in the generated code for the class, since it is declared in a source file and
// not in a header.
QTEST_MAIN(tst_GridPanels)
#include "tst_gridpanels.moc"
