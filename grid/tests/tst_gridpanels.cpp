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

VORLIN_USE_NAMESPACE

namespace {

// A grid in table view over a small model: region text, quantity, price.
struct Fixture
{
    QStandardItemModel model;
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
    Fixture f({{"North", 4, 2.5}, {"South", 6, 3.5}, {"East", 10, 1.0}});
    GridColumn *quantity = f.column(1);
    QVERIFY(quantity);
    f.controller->summary()->setFooterSetting(quantity->dataBinding(), Qt::DisplayRole, GridSummary::Avg);
    f.controller->refresh();
    f.grid.setProperty("summaryItemTextColor", QColor(Qt::blue));
    f.grid.setProperty("summaryItemBackgroundColor", QColor(Qt::yellow));

    GridTableFooterSummaryPrimitive footer(f.view, nullptr);
    GridSummaryCellPrimitive *cell = footer.layoutEngine()->createCell(quantity);
    QCOMPARE(footer.layoutEngine()->createCell(quantity), cell);   // one cell per column

    QVariant handed;
    bool override = false;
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
    GridTableFooterSummaryPrimitive footer(f.view, nullptr);
    f.view->options()->setFooterSummaryVisible(true);
    QVERIFY(footer.sizeHint().height() > 0);
    QCOMPARE(footer.sizeHint().width(), 0);
    f.view->options()->setFooterSummaryVisible(false);
    QCOMPARE(footer.sizeHint(), QSize(0, 0));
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

QTEST_MAIN(tst_GridPanels)
#include "tst_gridpanels.moc"
