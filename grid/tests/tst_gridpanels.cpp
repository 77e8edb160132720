// Summary cells, the zoom indicator, the find and filter panels of a view.
#include <cmath>

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>

#include <VorlinGrid/Effects.h>
#include <VorlinGrid/GraphicControl.h>
#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridColumn.h>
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
#include <QtWidgets/QLineEdit>

#include "filter/FilterHistoryPopupPrimitive_p.h"
#include "primitives/GridCheckBoxPrimitive.h"
#include "primitives/GridFilterPanelPrimitive.h"
#include "primitives/GridFindPanelPrimitive.h"
#include "primitives/GridShadeButtonPrimitive.h"

VORLIN_USE_NAMESPACE

namespace {

// Counts the display reads a search makes.
class CountingModel : public QStandardItemModel
{
public:
    mutable int reads = 0;
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole) {
            ++reads;
        }
        return QStandardItemModel::data(index, role);
    }
};

QTime fakeNow;
QTime fakeClock()
{
    return fakeNow;
}

// A grid in table view over a small model: region text, quantity, price.
struct Fixture
{
    CountingModel model;
    Grid grid;
    GridViewBase *view = nullptr;
    GridModelController *controller = nullptr;

    explicit Fixture(const QList<QList<QVariant>> &rows = {})
    {
        model.setColumnCount(3);
        model.setHorizontalHeaderLabels({QStringLiteral("Region"), QStringLiteral("Quantity"), QStringLiteral("Price")});
        for (const auto &r : rows) {
            QList<QStandardItem *> items;
            for (const QVariant &v : r) {
                auto *item = new QStandardItem;
                item->setData(v, Qt::DisplayRole);
                items << item;
            }
            model.appendRow(items);
        }
        grid.resize(640, 400);
        grid.setViewType(Grid::TableView);
        view = grid.rootView();
        view->setModel(&model);
        controller = view->modelController();
    }
    GridColumn *column(int i) const { return qobject_cast<GridColumn *>(view->column(i)); }
};

// A bare primitive to host cells at a chosen width.
class Host : public GraphicPrimitive
{
public:
    using GraphicPrimitive::GraphicPrimitive;
};

} // namespace

class tst_GridPanels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void summaryValueText_data();
    void summaryValueText();
    void footerTextTakesHandlerOverrides();
    void groupLessEngineCardRects();
    void footerHiddenSizeHint();
    void removingCells();
    void zoomTexts_data();
    void zoomTexts();
    void zoomFontClamp_data();
    void zoomFontClamp();
    void zoomFadeEndsAndRestarts();
    void zoomIndicatorFollowsOption();
    void findOrderAndWrap_data();
    void findOrderAndWrap();
    void findStopsAfterOneCycle_data();
    void findStopsAfterOneCycle();
    void findColumnListExcludes();
    void findTextAndCaseReachCellOption();
    void findFilterKeepsMatches();
    void findFilterKeepsTreeParents();
    void findSlideHeights();
    void findHideClearsEverything();
    void findPanelOfValueGridHasNoBoxes();
    void filterPanelSizeHint();
    void filterPanelStatusAndButtons();
    void filterPanelHistoryClamp_data();
    void filterPanelHistoryClamp();
    void historyPopupItems();
};

void tst_GridPanels::summaryValueText_data()
{
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("sum, German decimals") << true << 2 << "de_DE" << 1 << 3 << QVariant(1234.5) << "SUM=1.234,50";
    QTest::newRow("sum, English") << true << 1 << "en_US" << 1 << 3 << QVariant(1234.56) << "SUM=1,234.6";
    QTest::newRow("sum, text column has no decimals") << false << 0 << "en_US" << 1 << 2 << QVariant(2.6) << "SUM=3";
    QTest::newRow("min") << true << 2 << "en_US" << 2 << 5 << QVariant(3) << "MIN=3";
    QTest::newRow("max") << true << 2 << "en_US" << 4 << 5 << QVariant(QStringLiteral("Zug")) << "MAX=Zug";
    QTest::newRow("count is bare") << true << 2 << "de_DE" << 8 << 7 << QVariant(7) << "7";
    QTest::newRow("avg divides by count") << true << 1 << "en_US" << 16 << 4 << QVariant(10.0) << "AVG=2.5";
    QTest::newRow("none") << true << 2 << "en_US" << 0 << 0 << QVariant(5) << "";
    QTest::newRow("unknown type") << true << 2 << "en_US" << 3 << 0 << QVariant(5) << "";
    QTest::newRow("nan sum") << true << 2 << "en_US" << 1 << 1 << QVariant(std::nan("")) << "SUM=NaN";
    QTest::newRow("infinite sum") << true << 2 << "en_US" << 1 << 1 << QVariant(HUGE_VAL) << "SUM=\u221E";
    QTest::newRow("avg of nothing") << true << 2 << "en_US" << 16 << 0 << QVariant(0.0) << "AVG=NaN";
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
    GridEditorRepository *repository = numeric ? static_cast<GridEditorRepository *>(&number) : &string;
    number.setDecimals(decimals);
    repository->setLocale(QLocale(locale));
    GridSummary::SummaryValue v;
    v.type = GridSummary::SummaryType(type);
    v.count = count;
    v.value = value;
    QCOMPARE(vln_summaryValueText(v, repository), text);
    QCOMPARE(vln_summaryValueText(v, nullptr), QString());
}

void tst_GridPanels::footerTextTakesHandlerOverrides()
{
    // Declared before the grid: its teardown may still ask the handler for texts.
    QVariant handed;
    bool override = false;
    Fixture f({{"North", 4, 2.5}, {"South", 6, 3.5}, {"East", 10, 1.0}});
    GridColumn *quantity = f.column(1);
    QVERIFY(quantity);
    f.controller->summary()->setFooterSetting(quantity->dataBinding(), Qt::DisplayRole, GridSummary::Avg);
    f.controller->refresh();
    f.grid.setProperty("summaryItemTextColor", QColor(Qt::blue));
    f.grid.setProperty("summaryItemBackgroundColor", QColor(Qt::yellow));

    auto *footer = new GridTableFooterSummaryPrimitive(f.view, f.view->layout());   // the tree deletes it
    GridSummaryCellPrimitive *cell = footer->layoutEngine()->createCell(quantity);
    QCOMPARE(footer->layoutEngine()->createCell(quantity), cell);   // one cell per column

    QObject::connect(f.view, &GridViewBase::summaryFooterTextChanging, f.view, [&](SummaryTextEventArgs *args) {
        handed = args->value();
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
    QCOMPARE(cell->effectiveTextColor(), QColor(Qt::blue));
    QCOMPARE(cell->effectiveBackgroundColor(), QColor(Qt::yellow));

    override = true;
    cell->updateText();
    QVERIFY(cell->text().startsWith(QStringLiteral("mean AVG=")));
    QCOMPARE(cell->effectiveTextColor(), QColor(Qt::red));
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
    image.fill(Qt::white);
    QPainter p(&image);
    cell->paintEvent(p);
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
    f.grid.setProperty("summaryItemHeight", 20);

    Host host(f.view->layout()->control(), nullptr);
    host.setRect(QRect(0, 0, 400, 200));
    GridCardSummaryLayoutEngine engine(f.view, nullptr);
    engine.setParentPrimitive(&host);
    QCOMPARE(engine.itemHeight(), 20);
    QCOMPARE(engine.captionHeight(), 0);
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
    std::sort(rects.begin(), rects.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    QCOMPARE(rects.value(0), QRect(QPoint(226, 4), QPoint(395, 23)));
    QCOMPARE(rects.value(1), QRect(QPoint(226, 28), QPoint(395, 47)));
}

void tst_GridPanels::footerHiddenSizeHint()
{
    Fixture f({{"North", 4, 2.5}});
    auto *footer = new GridTableFooterSummaryPrimitive(f.view, f.view->layout());
    f.view->options()->setFooterSummaryVisible(true);
    QVERIFY(footer->sizeHint().height() > 0);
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
    engine.removeCell(f.column(2));   // has none: nothing happens
    QCOMPARE(engine.cells().size(), 2);
    engine.removeCell(f.column(0));
    QCOMPARE(engine.cells().size(), 1);
    QVERIFY(!engine.cell(f.column(0)));
    // The application removes the column the remaining cell shows: painting stays quiet.
    GridSummaryCellPrimitive *cell = engine.cell(f.column(1));
    f.view->removeColumn(1);
    cell->setRefresh();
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
    QTest::newRow("half rounds away") << 1.125 << "113%";
    QTest::newRow("nan refused") << double(std::nan("")) << "100%";
    QTest::newRow("infinity refused") << double(HUGE_VAL) << "100%";
    QTest::newRow("huge") << 1e300 << "1000000000%";
}

void tst_GridPanels::zoomTexts()
{
    QFETCH(double, zoom);
    QFETCH(QString, text);
    Fixture f;
    GridZoomIndicatorPrimitive indicator(f.view->layout(), f.view);
    if (!std::isfinite(zoom))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("setZoomFactor"));
    f.view->options()->setZoomFactor(zoom);
    QCOMPARE(indicator.text(), text);
}

void tst_GridPanels::zoomFontClamp_data()
{
    QTest::addColumn<QSize>("parent");
    QTest::addColumn<int>("pixelSize");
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
    const QRect text = QFontMetrics(indicator.indicatorFont()).boundingRect(QStringLiteral("000%"));
    const int x = parent.width() / 2 - text.width() / 2;
    const int y = parent.height() / 2 - text.height() / 2;
    QCOMPARE(indicator.rect().topLeft(), QPoint(qMax(0, x), qMax(0, y)));
    QCOMPARE(indicator.rect().bottomRight(), QPoint(x + text.width() - 1, y + text.height() - 1));
    QVERIFY(indicator.visibility());
    QVERIFY(indicator.isRestarting());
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
    QVERIFY(!indicator.isRestarting());
    Effects *effects = f.view->layout()->control()->effects();
    QVERIFY(effects->findSmoothEffect(&indicator));
    // Dark gray ink of "150%" shows at the start of the fade.
    bool ink = false;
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
    QTRY_VERIFY_WITH_TIMEOUT(!effects->findSmoothEffect(&indicator), 2000);
    {
        QPainter p(&image);
        indicator.paintEvent(p);
    }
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
    auto indicatorOf = [](GridViewBase *view) -> GridZoomIndicatorPrimitive * {
        for (GraphicPrimitive *child : view->layout()->childrenGP())
            if (auto *z = dynamic_cast<GridZoomIndicatorPrimitive *>(child))
                return z;
        return nullptr;
    };
    Fixture f;
    f.view->options()->setZoomIndicatorActive(false);
    f.view->options()->setZoomFactor(1.5);
    QVERIFY(!indicatorOf(f.view));
    f.view->options()->setZoomIndicatorActive(true);
    f.view->options()->setZoomFactor(0.75);
    GridZoomIndicatorPrimitive *indicator = indicatorOf(f.view);
    QVERIFY(indicator);
    QCOMPARE(indicator->text(), QStringLiteral("75%"));
    f.view->options()->setZoomFactor(1.0);
    QCOMPARE(indicatorOf(f.view), indicator);   // one indicator, moved on every change
    QVERIFY(indicator->isRestarting());
}

namespace {

QList<QList<QVariant>> findRows()
{
    return {{"North", "4", "alpha"}, {"South", "6", "beta north"}, {"East", "10", "Gamma"}, {"West", "12", "north pole"}};
}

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
    QTest::newRow("typing restarts at row 0") << QStringList{"t:north", "t:nort"}
                                              << QList<QPoint>{{0, 0}, {0, 0}};
    QTest::newRow("forward walks cells, then rows, and wraps")
            << QStringList{"t:north", ">", ">", ">"} << QList<QPoint>{{0, 0}, {2, 1}, {2, 3}, {0, 0}};
    QTest::newRow("back wraps from row 0 to the last row")
            << QStringList{"t:north", "<", "<", "<"} << QList<QPoint>{{0, 0}, {2, 3}, {2, 1}, {0, 0}};
    QTest::newRow("numbers match as text") << QStringList{"t:1", ">"} << QList<QPoint>{{1, 2}, {1, 3}};
}

void tst_GridPanels::findOrderAndWrap()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<QPoint>, focus);
    Fixture f(findRows());
    GridFindPanelPrimitive panel(f.view->layout(), f.view);
    for (int i = 0; i < steps.size(); ++i) {
        const QString &step = steps[i];
        if (step.startsWith(QLatin1String("t:")))
            panel.findWidget()->editor()->setText(step.mid(2));
        else if (step == QLatin1String(">"))
            panel.forwardClicked();
        else
            panel.backClicked();
        QCOMPARE(focusOf(f), focus[i]);
    }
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
    QVERIFY(f.view->setCellFocus(2, 1, Qt::NoModifier, 0));
    if (continuing) {
        // The stored text equals the typed one, so the search goes on from the focused cell.
        panel.find(QStringLiteral("10"), Qt::CaseInsensitive, false);
        QCOMPARE(focusOf(f), QPoint(1, 2));
        if (text != QLatin1String("10")) {
            panel.findWidget()->editor()->setText(text);   // restarts and finds nothing
            QCOMPARE(focusOf(f), QPoint(1, 2));
        }
    } else {
        panel.findWidget()->editor()->setText(QStringLiteral("warm"));   // the columns' editors read a sample first
    }
    f.model.reads = 0;
    if (continuing)
        panel.forwardClicked();
    else
        panel.findWidget()->editor()->setText(text);
    QCOMPARE(f.model.reads, reads);
    QCOMPARE(focusOf(f), focus);
}

void tst_GridPanels::findColumnListExcludes()
{
    Fixture f(findRows());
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
    auto *panel = new GridFindPanelPrimitive(f.view->layout(), f.view);
    panel->find(QStringLiteral("north"), Qt::CaseSensitive, false);
    const GridRow row = f.view->modelController()->getGridRow(1);
    auto optionOf = [&](int column) {
        GridEditorStyleOption option;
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
    f.view->initCellStyleOption(plain, f.column(2)->dataBinding(), row, 2, false, false, true, false,
            QRect(0, 0, 80, 20), Qt::AlignLeft);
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
    panel.findWidget()->filterBox()->setChecked(false);
    QVERIFY(!f.controller->findFilter()->isActive());
    QCOMPARE(f.controller->getRecordCount(), 4);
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
    QVERIFY(c->expandRow(c->getGridRow(0)));
    QVERIFY(c->isExpanded(europe));
    GridFindPanelPrimitive panel(view->layout(), view);
    panel.find(QStringLiteral("Nor"), Qt::CaseInsensitive, true);
    FindFilterCondition condition(c->findFilter(), &panel);
    QVERIFY(!condition.isTrue(model.index(1, 0)));            // Asia: no match, no children
    QVERIFY(condition.isTrue(model.index(0, 0, europe)));     // Norway matches itself
    QVERIFY(condition.isTrue(europe));                        // kept for its matching child
    QCOMPARE(c->getGridRowCount(), 2);                        // Europe and Norway stay
    QVERIFY(c->collapseRow(c->getGridRow(0)));
    QVERIFY(!condition.isTrue(europe));
    // The condition outlives its panel quietly and is never stored.
    FindFilterCondition *clone = static_cast<FindFilterCondition *>(condition.clone());
    QCOMPARE(clone->createPresentation(), QStringLiteral("find filter: row in ()"));
    QVERIFY(!clone->saveToXML(nullptr));
    delete clone;
}

void tst_GridPanels::findSlideHeights()
{
    Fixture f(findRows());
    GridFindPanelPrimitive panel(f.view->layout(), f.view);
    GridFindPanelPrimitive::setClock(fakeClock);
    const int full = panel.findWidget()->sizeHint().height() + 6;
    fakeNow = QTime(10, 0);
    panel.setPanelVisible(true);
    QVERIFY(panel.isPanelVisible());
    QVERIFY(panel.animationTimer()->isActive());
    panel.updateLayoutTimeout();   // the first step fixes the start
    QCOMPARE(panel.currentHeight(), 0);
    QVERIFY(!panel.visibility());
    fakeNow = fakeNow.addMSecs(75);
    panel.updateLayoutTimeout();
    QCOMPARE(panel.currentHeight(), int(full * 0.5));
    QCOMPARE(panel.opacity(), 0.35);
    QVERIFY(panel.visibility());
    QCOMPARE(panel.sizeHint(), QSize(0, int(full * 0.5)));
    fakeNow = fakeNow.addMSecs(100);
    panel.updateLayoutTimeout();
    QCOMPARE(panel.currentHeight(), full);
    QCOMPARE(panel.opacity(), 1.0);
    panel.animationTimer()->stop();   // the last step does not restart it; real time has not passed here

    panel.setPanelVisible(false);
    panel.updateLayoutTimeout();
    QCOMPARE(panel.currentHeight(), full);
    fakeNow = fakeNow.addMSecs(120);
    panel.updateLayoutTimeout();
    QCOMPARE(panel.currentHeight(), int(full - full * 0.8));
    fakeNow = fakeNow.addMSecs(40);
    panel.updateLayoutTimeout();
    QCOMPARE(panel.currentHeight(), 0);
    QCOMPARE(panel.opacity(), 0.0);
    QVERIFY(!panel.visibility());
    GridFindPanelPrimitive::setClock(nullptr);

    // With find disabled in the options the panel does not open.
    f.view->options()->setFindEnabled(false);
    panel.setPanelVisible(true);
    QVERIFY(!panel.isPanelVisible());
}

void tst_GridPanels::findHideClearsEverything()
{
    Fixture f(findRows());
    GridFindPanelPrimitive panel(f.view->layout(), f.view);
    panel.setPanelVisible(true);
    panel.find(QStringLiteral("North"), Qt::CaseSensitive, true);
    QVERIFY(f.controller->findFilter()->isActive());
    QCOMPARE(f.controller->getRecordCount(), 1);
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
    delete panel.findWidget();
    panel.find(QStringLiteral("north"), Qt::CaseInsensitive, false);
    panel.setPanelVisible(true);
    panel.updateLayoutTimeout();
    panel.resizeEvent(QRect(0, 0, 300, 30));
}

void tst_GridPanels::findPanelOfValueGridHasNoBoxes()
{
    Fixture f(findRows());
    f.grid.setObjectName(QStringLiteral("vln_filtervaluegrid"));
    GridFindPanelPrimitive panel(f.view->layout(), f.view);
    QVERIFY(panel.findWidget()->caseBox()->isHidden());
    QVERIFY(panel.findWidget()->filterBox()->isHidden());
    QCOMPARE(panel.findWidget()->layout()->indexOf(panel.findWidget()->caseBox()), -1);
}

void tst_GridPanels::filterPanelSizeHint()
{
    Fixture f(findRows());
    GridFilterPanelPrimitive panel(f.view->layout(), f.view);
    f.view->options()->setFilterPanelHeight(40);
    QCOMPARE(panel.sizeHint(), QSize(0, 40));
    f.view->options()->setFilterPanelHeight(0);
    const QFont font = f.view->layout()->control()->font();
    const int text = vln_columnHeaderSizeHint(&f.grid, nullptr, font, 0.9, QStringLiteral("Ag")).height();
    QCOMPARE(panel.sizeHint(), QSize(0, panel.filterTextButton()->sizeHint().height() + text + 9));
    f.view->options()->setFilterPanelHeight(-5);
    QCOMPARE(panel.sizeHint().height(), panel.filterTextButton()->sizeHint().height() + text + 9);
}

void tst_GridPanels::filterPanelStatusAndButtons()
{
    Fixture f(findRows());
    GridFilterPanelPrimitive panel(f.view->layout(), f.view);
    GridFilter *filter = f.view->filter();
    auto *group = new GridFilterGroupCondition(filter);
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
    QVERIFY(panel.closeButton()->rect().right() <= 497);
    QVERIFY(panel.editButton()->rect().right() < panel.closeButton()->rect().left());

    // Unchecking the box deactivates the filter and keeps its condition.
    panel.activeBox()->checkBox()->click();
    QVERIFY(!filter->isActive());
    QCOMPARE(filter->conditionCount(), 1);
    QCOMPARE(f.controller->getRecordCount(), 4);

    // Without the editor there is no button, and a long condition gets the room.
    group = new GridFilterGroupCondition(filter);
    for (int i = 0; i < 30; ++i)
        group->addValue(0, Qt::DisplayRole, QStringLiteral("value %1").arg(i), GridFilterCondition::NotEqual);
    filter->setCondition(group, false);
    panel.resizeEvent(panel.rect());
    const int longWithEdit = panel.filterTextButton()->rect().width();
    f.view->options()->setAllowFilterEditor(false);
    panel.resizeEvent(panel.rect());
    QVERIFY(!panel.editButton()->visibility());
    QVERIFY(panel.filterTextButton()->rect().width() > longWithEdit);
    Q_UNUSED(withEdit);

    // Close clears the filter and hides the panel.
    panel.showPanel();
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
    f.view->layout()->setRect(QRect(0, 0, panelWidth + 20, 600));
    GridFilterPanelPrimitive panel(f.view->layout(), f.view);
    GridFilter *filter = f.view->filter();
    auto *group = new GridFilterGroupCondition(filter);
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
    const QRect r = popup->GraphicPrimitive::rect();
    const int expected = limit == QLatin1String("own") ? hint.width()
                       : limit == QLatin1String("900") ? 900 : panelWidth - 2 * a;
    QCOMPARE(r.width(), expected);
    QCOMPARE(r.left(), f.view->layout()->rect().left() + a);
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
    QCOMPARE(T, 2 * m + QFontMetrics(bold).height());
    QCOMPARE(popup.sizeHint(), QSize(2 * m, 2 * T));   // empty history: title and close button only
    for (const char *value : {"North", "South"}) {
        auto *group = new GridFilterGroupCondition(filter);
        group->addValue(0, Qt::DisplayRole, QString::fromLatin1(value), GridFilterCondition::Equal);
        filter->setCondition(group, true);
    }
    QCOMPARE(popup.items().size(), 2);   // rebuilt on the history's change
    QCOMPARE(popup.items()[1]->text(), filter->getPresentation(filter->history()->getCondition(1)));
    popup.setRect(QRect(0, 0, 300, popup.sizeHint().height()));
    popup.updateLayout();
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
    emit popup.items()[0]->clicked();
    QCOMPARE(filter->history()->currentIndex(), 0);
    QVERIFY(filter->isActive());
    QVERIFY(!popup.visibility());
    QCOMPARE(f.controller->getRecordCount(), 1);
}

QTEST_MAIN(tst_GridPanels)
#include "tst_gridpanels.moc"
