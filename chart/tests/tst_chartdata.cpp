#include "ChartTestSupport.h"
#include "chart/Chart_p.h"
#include "series/ChartSeriesLabel_p.h"
#include "theme/ChartTheme_p.h"

#include <QtTest/QtTest>
#include <VorlinChart/ChartBorder.h>
#include <VorlinChart/ChartDataFormula.h>
#include <VorlinChart/ChartDataPoint.h>
#include <VorlinChart/ChartFillDrawHelper.h>
#include <clocale>
#include <cstring>

namespace {
class CountingFormula : public ChartDataFormula
{
public:
    explicit CountingFormula(bool *deleted = nullptr) : m_deleted(deleted) { }
    ~CountingFormula() override
    {
        if (m_deleted)
            *m_deleted = true;
    }
    void buildPoints() override
    {
        for (int i = 0; i < 3; ++i)
            parentSeries()->data()->addXY(i, i * i);
    }
    QString formulaToString() const override { return QString(); }
    bool calcYValue(double, QVariant &) override { return false; }
    bool *m_deleted;
};

// Two classes named as the diagram layer names its bar and pie series.
class ChartBarSeries2D : public TestSeries
{
    Q_OBJECT
};
class ChartPieSeries2D : public TestSeries
{
    Q_OBJECT
};

ChartPrivate *priv(Chart &chart)
{
    return ChartPrivate::of(&chart);
}

QList<TestLabelItem *> labelItems(TestView *view)
{
    QList<TestLabelItem *> result;
    for (GraphicsItem *child : view->item()->labelsItem()->childItems())
        result.append(qobject_cast<TestLabelItem *>(child));
    return result;
}
} // namespace

class tst_ChartData : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pointDefaults();
    void pointArguments_data();
    void pointArguments();
    void axisLabelOfMaking_data();
    void axisLabelOfMaking();
    void argumentsIgnoreLocale();
    void valueCounts();
    void pointSideFields();
    void tableStorage_data();
    void tableStorage();
    void storageChangesRebuild_data();
    void storageChangesRebuild();
    void tableIndices();
    void argumentOrder();
    void tableListAdds();
    void tableGuards();
    void pointUpdates();
    void dataFormula();
    void labelDefaults();
    void pointLabel_data();
    void pointLabel();
    void numberTexts_data();
    void numberTexts();
    void numberDigitsMatchStringConversion();
    void labelFormatChecks_data();
    void labelFormatChecks();
    void labelColours();
    void labelRectAtAngle_data();
    void labelRectAtAngle();
    void connector();
    void overlapSingle();
    void overlapCrowded();
    void overlapHidden();
    void overlapSkippedViews();
    void overlapMatchesPlainScan_data();
    void overlapMatchesPlainScan();
    void placedNeighbourEdges_data();
    void placedNeighbourEdges();
    void labelsStayInArea_data();
    void labelsStayInArea();
    void straightLabelEdges_data();
    void straightLabelEdges();
};

void tst_ChartData::pointDefaults()
{
    ChartDataPoint point;
    QCOMPARE(point.valueX(), 0.0);
    QCOMPARE(point.valueY(), 0.0);
    QCOMPARE(point.axisLabelX(), QStringLiteral("0"));
    QVERIFY(!point.color().isValid());
    QVERIFY(!point.series());
    QCOMPARE(point.index(), -1);
    QCOMPARE(point.valueCount(), 1);

    ChartDataPoint coloured(1.5, 2, QStringLiteral("a"), Qt::red);
    QCOMPARE(coloured.color(), QColor(Qt::red));
    QCOMPARE(coloured.label(), QStringLiteral("a"));
    QCOMPARE(coloured.axisLabelX(), QStringLiteral("1.5"));
    QCOMPARE(ChartDataPoint(1234567, 0).axisLabelX(), QStringLiteral("1.23457e+06"));

    // Setters on an unattached point request nothing and do not crash.
    coloured.setLegendText(QStringLiteral("l"));
    coloured.setAxisLabelY(QStringLiteral("y"));
    QVERIFY(coloured.axisLabelY().isEmpty());
}

void tst_ChartData::pointArguments_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<double>("x");
    QTest::newRow("date") << "2020-01-01" << 2020.0;
    QTest::newRow("quarter") << "2021.5 Q3" << 2021.5;
    QTest::newRow("day name") << "Mon" << 0.0;
    QTest::newRow("spaces and sign") << "  -12.25e1x" << -122.5;
    QTest::newRow("dangling exponent") << "3e" << 3.0;
    QTest::newRow("comma is no decimal point") << "1,5" << 1.0;
    QTest::newRow("dot only") << "." << 0.0;
    QTest::newRow("leading dot") << ".5" << 0.5;
    QTest::newRow("not a number word") << "nan" << 0.0;
    QTest::newRow("infinity word") << "inf" << 0.0;
}

void tst_ChartData::pointArguments()
{
    QFETCH(QString, argument);
    QFETCH(double, x);
    ChartDataPoint point(argument, 1, 2, 3, 4);
    QCOMPARE(point.valueX(), x);
    QCOMPARE(point.axisLabelX(), argument);
    QCOMPARE(point.valueY2(), 3.0);
    QCOMPARE(point.valueY3(), 4.0);
}

void tst_ChartData::axisLabelOfMaking_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("label");
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("fraction") << 12.5 << "12.5";
    QTest::newRow("six digits") << 1234567.0 << "1.23457e+06";
    QTest::newRow("whole") << 42.0 << "42";
    QTest::newRow("negative whole") << -99999.0 << "-99999";
    QTest::newRow("largest whole in six digits") << 999999.0 << "999999";
    QTest::newRow("a million") << 1e6 << "1e+06";
    QTest::newRow("negative million") << -1e6 << "-1e+06";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("rounded to six digits") << 123456.7 << "123457";
    QTest::newRow("negative fraction") << -0.25 << "-0.25";
}

void tst_ChartData::axisLabelOfMaking()
{
    QFETCH(double, x);
    QFETCH(QString, label);
    ChartDataTablePrivate table;
    ChartDataPoint *point = table.addXY(x, 1);
    QCOMPARE(point->axisLabelX(), label);
    // The label keeps the X of the point's making; a copy keeps it too.
    point->setValueX(7);
    QCOMPARE(point->axisLabelX(), label);
    QCOMPARE(ChartDataPoint(*point).axisLabelX(), label);
    // A label set by hand stays, also an empty one.
    point->setAxisLabelX(QString());
    QCOMPARE(point->axisLabelX(), QString());
    QCOMPARE(point->valueX(), 7.0);
}

void tst_ChartData::argumentsIgnoreLocale()
{
    // A process locale with a decimal comma must not change how arguments read.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const char *old = std::setlocale(LC_NUMERIC, nullptr);
    const QByteArray oldName = old ? QByteArray(old) : QByteArray("C");
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    QCOMPARE(ChartDataPoint(QStringLiteral("2021.5 Q3"), 1, 2, 3, 4).valueX(), 2021.5);
    QCOMPARE(ChartDataPoint(QStringLiteral("1,5"), 1, 2, 3, 4).valueX(), 1.0);
    std::setlocale(LC_NUMERIC, oldName.constData());
    QLocale::setDefault(saved);
    if (!german)
        qInfo("no German C locale installed; checked with the Qt default locale only");
}

void tst_ChartData::valueCounts()
{
    ChartDataPoint one(1, 2);
    one.setValueY2(7);
    one.setValueY3(8);
    QCOMPARE(one.valueY2(), 0.0);
    QCOMPARE(one.valueY3(), 0.0);
    one.setValueY(5);
    one.setValueY1(6);
    QCOMPARE(one.valueY(), 5.0);
    QCOMPARE(one.valueY1(), 6.0);

    ChartDataPoint bubble(1, 2, 3);
    QCOMPARE(bubble.valueCount(), 2);
    QCOMPARE(bubble.valueY1(), 3.0);
    bubble.setValueY(9);
    QCOMPARE(bubble.valueY(), 2.0);

    ChartDataPoint four(QStringLiteral("a"), 1, 2, 3, 4);
    four.setValueY3(40);
    four.setValueY(10);
    QCOMPARE(four.valueY3(), 40.0);
    QCOMPARE(four.valueY(), 1.0);

    // A copy owns its values: changing one leaves the other as it was.
    ChartDataPoint copy = four;
    copy.setValueY3(41);
    QCOMPARE(four.valueY3(), 40.0);
    QCOMPARE(copy.valueY3(), 41.0);
    QCOMPARE(copy.valueY2(), 3.0);
}

void tst_ChartData::pointSideFields()
{
    // What most points lack is still there on the points that have it, each constructor's value count included.
    QCOMPARE(ChartDataPoint(1, 2, 0.0).valueCount(), 2);
    QCOMPARE(ChartDataPoint(1, 2, 0.0).valueY1(), 0.0);
    QCOMPARE(ChartDataPoint(QStringLiteral("Mon"), 0, 0, 0, 0).valueCount(), 4);
    QCOMPARE(ChartDataPoint(1, 2, 3.0, QStringLiteral("b"), Qt::green).color(), QColor(Qt::green));
    QCOMPARE(ChartDataPoint(QStringLiteral("Mon"), 1, 2, 3, 4, QStringLiteral("f"), Qt::blue).label(),
            QStringLiteral("f"));

    ChartDataPoint red(1, 2, QString(), Qt::red);
    ChartDataPoint copy = red;
    copy.setColor(Qt::blue);
    QCOMPARE(red.color(), QColor(Qt::red));
    QCOMPARE(copy.color(), QColor(Qt::blue));
    copy.setColor(QColor());
    QVERIFY(!copy.color().isValid());
    QCOMPARE(red.color(), QColor(Qt::red));

    ChartDataTablePrivate table;
    ChartDataPoint *slice = table.addY(5.0, true);
    QVERIFY(slice->isExploded());
    QVERIFY(!table.addY(6.0, false)->isExploded());
    ChartDataPoint kept = *table.at(0);
    kept.setExploded(false);
    QVERIFY(table.at(0)->isExploded());
    // init() makes the point new again: out of any table and not exploded, X and its label in step.
    ChartDataPoint again = *table.at(0);
    again.init();
    QVERIFY(!again.isExploded());
    QCOMPARE(again.index(), -1);
    QVERIFY(!again.series());
    QCOMPARE(again.axisLabelX(), QStringLiteral("0"));
}

void tst_ChartData::tableStorage_data()
{
    QTest::addColumn<bool>("reserved");
    QTest::newRow("reserved") << true;
    QTest::newRow("growing") << false;
}

void tst_ChartData::tableStorage()
{
    QFETCH(bool, reserved);
    TestSeries series;
    ChartDataTablePrivate *table = series.data();
    const int n = 3000;
    if (reserved)
        table->reserve(n);
    const ChartDataPoint *first = nullptr;
    for (int i = 0; i < n; ++i) {
        ChartDataPoint *point
                = i % 3 == 0 ? table->addXY(i, -i, QString::number(i), QColor(i % 256, 0, 0)) : table->addXY(i, -i);
        // The pointer handed out is the point in the table; with room reserved, earlier points stay put.
        QCOMPARE(point, table->at(i));
        if (i == 0)
            first = point;
        if (reserved)
            QCOMPARE(table->at(0), first);
    }
    // One block, in order, every point knowing its place; texts and colours come through every move.
    for (int i = 0; i < n; ++i) {
        const ChartDataPoint *point = table->at(i);
        QCOMPARE(point, table->at(0) + i);
        QCOMPARE(point->index(), i);
        QCOMPARE(point->series(), &series);
        QCOMPARE(point->valueX(), double(i));
        QCOMPARE(point->valueY(), double(-i));
        QCOMPARE(point->axisLabelX(), QString::number(i));
        QCOMPARE(point->label(), i % 3 == 0 ? QString::number(i) : QString());
        QCOMPARE(point->color(), i % 3 == 0 ? QColor(i % 256, 0, 0) : QColor());
    }
}

void tst_ChartData::storageChangesRebuild_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("updateState");
    QTest::newRow("reserve more room") << 0 << 1;
    QTest::newRow("reserve no more room") << 1 << 0;
    QTest::newRow("append") << 2 << 1;
    QTest::newRow("remove") << 3 << 1;
}

void tst_ChartData::storageChangesRebuild()
{
    QFETCH(int, change);
    QFETCH(int, updateState);
    // Items of a shown series point into its table: a change that may move the points marks the chart for
    // rebuilding before it paints again.
    Chart chart;
    chart.resize(200, 200);
    auto *series = new TestSeries;
    for (int i = 0; i < 5; ++i)
        series->add(i + 1);
    chart.appendSeries(series);
    (void)chart.grab();
    ChartPrivate *d = priv(chart);
    QCOMPARE(d->updateState, 0);
    ChartDataTablePrivate *table = series->data();
    switch (change) {
    case 0:
        table->reserve(100000);
        break;
    case 1:
        table->reserve(2);
        break;
    case 2:
        table->addXY(6, 6);
        break;
    default:
        table->remove(0);
        break;
    }
    QCOMPARE(d->updateState, updateState);
    const QImage image = chart.grab().toImage();
    QCOMPARE(image.size(), QSize(200, 200));
    QCOMPARE(d->updateState, 0);
}

void tst_ChartData::argumentOrder()
{
    // Arguments out of order are placed by value, equal ones (both zeros included) in table order.
    ChartDataTablePrivate table;
    const QList<double> xs = {3, -1, 2, -1, 0.0, -0.0, 1e300, -1e-300, 2, -4.5e-320, 7};
    for (double x : xs)
        table.addXY(x, 1);
    const ChartTableSummary *ordered = table.orderedSummary();
    QVERIFY(ordered);
    QCOMPARE(ordered->order, (std::vector<int> {1, 3, 7, 9, 4, 5, 2, 8, 0, 10, 6}));
    QCOMPARE(ordered->placeXs.first(), -1.0);
    QCOMPARE(ordered->placeXs.last(), 1e300);

    // Many arguments, spread over signs and magnitudes so that every digit of the keys varies, with runs of
    // equal ones: in order, ties in table order, every index once.
    const int n = 50000;
    std::vector<double> many(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int k = int((qint64(i) * 7919) % 1000);
        many[size_t(i)] = (k % 2 ? -1 : 1) * std::ldexp(1.0 + (k % 97) / 97.0, (k % 41) * 20 - 400);
    }
    std::vector<int> order(static_cast<size_t>(n));
    ChartDataTablePrivate::sortedOrder(many.data(), n, order.data());
    std::vector<bool> seen(static_cast<size_t>(n), false);
    for (int k = 0; k < n; ++k) {
        const int i = order[size_t(k)];
        QVERIFY(i >= 0 && i < n && !seen[size_t(i)]);
        seen[size_t(i)] = true;
        if (k > 0) {
            const int before = order[size_t(k - 1)];
            QVERIFY2(many[size_t(before)] < many[size_t(i)] || (many[size_t(before)] == many[size_t(i)] && before < i),
                    qPrintable(QString::number(k)));
        }
    }
}

void tst_ChartData::tableIndices()
{
    TestSeries series;
    ChartDataTablePrivate *table = series.data();
    for (int i = 0; i < 5; ++i)
        table->addXY(i, i * 10);
    table->remove(1);
    QCOMPARE(table->count(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(table->at(i)->index(), i);
        QCOMPARE(table->at(i)->series(), &series);
    }
    QCOMPARE(table->at(1)->valueX(), 2.0);
    QVERIFY(!table->at(-1));
    QVERIFY(!table->at(table->count()));

    ChartDataPoint source(7, 70, QStringLiteral("label"), Qt::red);
    ChartDataPoint *inserted = table->insertPoint(2, source);
    QCOMPARE(inserted->index(), 2);
    QCOMPARE(inserted->valueX(), 7.0);
    QCOMPARE(inserted->valueY(), 70.0);
    QVERIFY(inserted->label().isEmpty());
    QVERIFY(!inserted->color().isValid());
    QCOMPARE(table->at(3)->valueX(), 3.0);
    QCOMPARE(table->at(3)->index(), 3);
    QCOMPARE(table->at(4)->index(), 4);
    QVERIFY(!table->insertPoint(-1, source));

    table->removeRange(1, 2);
    QCOMPARE(table->count(), 3);
    QCOMPARE(table->at(2)->index(), 2);
    table->removeRange(0, 0);
    QCOMPARE(table->count(), 3);

    ChartDataPoint *exploded = table->addY(5.0, true, QStringLiteral("slice"));
    QVERIFY(exploded->isExploded());
    QCOMPARE(exploded->valueX(), 0.0);
    ChartDataPoint *axisPoint = table->addAxisPointY(3, QStringLiteral("Mon"));
    QCOMPARE(axisPoint->axisLabelX(), QStringLiteral("Mon"));
    QCOMPARE(axisPoint->valueX(), 0.0);
    QCOMPARE(table->addY(QVariant(QStringLiteral("x")))->valueY(), 0.0);
    QCOMPARE(table->addXY(QVariant(QStringLiteral("2.5")), QVariant(4))->valueX(), 2.5);
    table->setPointPaletteIndex(0, 9);
    table->setPointPaletteIndex(99, 9);
    QCOMPARE(table->at(0)->paletteIndex(), 9);
    table->clear();
    QCOMPARE(table->count(), 0);
}

void tst_ChartData::tableListAdds()
{
    TestSeries series;
    ChartDataTablePrivate *table = series.data();
    const QList<QPointF> points = {QPointF(0, 1), QPointF(1, 2), QPointF(2, 3)};
    table->addXY(points, {QStringLiteral("a"), QStringLiteral("b")}, {});
    QCOMPARE(table->count(), 0);
    table->addXY(points, {}, {});
    QCOMPARE(table->count(), 3);
    QVERIFY(table->at(2)->label().isEmpty());
    table->addXY(QList<double> {1, 2}, QList<double> {3}, {}, {});
    QCOMPARE(table->count(), 3);
    table->addXY(QList<double> {1, 2}, QList<double> {3, 4}, {}, {Qt::red, Qt::blue});
    QCOMPARE(table->count(), 5);
    QCOMPARE(table->at(4)->color(), QColor(Qt::blue));
    QCOMPARE(table->at(4)->index(), 4);
}

void tst_ChartData::tableGuards()
{
    TestSeries series;
    ChartDataTablePrivate *table = series.data();
    table->addXY(1, 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ChartDataTablePrivate::remove: ")));
    table->remove(5);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ChartDataTablePrivate::removeRange: ")));
    table->removeRange(0, 2);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ChartDataTablePrivate::insertPoint: ")));
    QVERIFY(!table->insertPoint(7, ChartDataPoint()));
    QCOMPARE(table->count(), 1);
}

void tst_ChartData::pointUpdates()
{
    Chart chart;
    chart.resize(200, 200);
    auto *series = new TestSeries;
    ChartDataPoint *point = series->add(5);
    chart.appendSeries(series);
    (void)chart.grab();
    ChartPrivate *d = priv(chart);
    QCOMPARE(d->updateState, 0);
    series->data()->at(0)->setLegendText(QStringLiteral("x"));
    QCOMPARE(d->updateState, 1);
    (void)chart.grab();
    point = series->data()->at(0);
    point->setTooltip(QStringLiteral("tip"));
    point->setValueX(3);
    QCOMPARE(d->updateState, 0);
    series->data()->setName(QStringLiteral("n"));
    QCOMPARE(d->updateState, 1);
}

void tst_ChartData::dataFormula()
{
    Chart chart;
    chart.resize(200, 200);
    auto *series = new TestSeries;
    series->add(1);
    chart.appendSeries(series);
    (void)chart.grab();
    bool deleted = false;
    auto *formula = new CountingFormula(&deleted);
    series->setDataFormula(formula, false);
    QCOMPARE(series->dataFormula(), formula);
    QCOMPARE(formula->parentSeries(), series);
    QCOMPARE(series->data()->count(), 3);
    (void)chart.grab();
    series->setDataFormula(nullptr, true);
    QVERIFY(deleted);
    QCOMPARE(series->data()->count(), 0);
    QVERIFY(!series->dataFormula());
}

void tst_ChartData::labelDefaults()
{
    ChartSeriesLabel label;
    QVERIFY(label.isVisible());
    QVERIFY(label.showLines());
    QCOMPARE(label.lineLength(), 15);
    QVERIFY(!label.antialiasing());
    QCOMPARE(label.font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(label.font().pointSize(), 8);
    QCOMPARE(label.font().weight(), QFont::Normal);
    QVERIFY(label.format().isEmpty());
    QCOMPARE(label.fill()->fillStyle(), int(Qt::SolidPattern));
    QCOMPARE(label.border()->parent(), &label);
    QCOMPARE(label.backgroundColor(), QColor(Qt::white));

    QSignalSpy spy(&label, &ChartSeriesLabel::visibleChanged);
    label.setVisible(false);
    label.setVisible(false);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toBool(), false);
}

void tst_ChartData::pointLabel_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("y1");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("own text wins") << 3.0 << 0.0 << "own"
                                   << "%.2f" << 0 << "own";
    QTest::newRow("tiny is zero") << 0.0000004 << 0.0 << ""
                                  << "" << 0 << "0";
    QTest::newRow("no format") << 3.14159 << 0.0 << ""
                               << "" << 0 << "3.14159";
    QTest::newRow("no decimals") << 3.14159 << 0.0 << ""
                                 << "%.00f" << 0 << "3";
    QTest::newRow("percent") << 42.0 << 0.0 << ""
                             << "%.1f %%" << 0 << "42.0 %";
    QTest::newRow("second value") << 1.0 << 2.5 << ""
                                  << "" << 1 << "2.5";
    QTest::newRow("series decides") << 1.0 << 7.0 << ""
                                    << "" << -1 << "7";
    QTest::newRow("string conversion refused") << 2.5 << 0.0 << ""
                                               << "%s" << 0 << "2.5";
    QTest::newRow("two conversions refused") << 2.5 << 0.0 << ""
                                             << "%f %f" << 0 << "2.5";
    QTest::newRow("integer conversion refused") << 2.5 << 0.0 << ""
                                                << "%d" << 0 << "2.5";
    QTest::newRow("write conversion refused") << 2.5 << 0.0 << ""
                                              << "%n%f" << 0 << "2.5";
    QTest::newRow("huge width refused") << 2.5 << 0.0 << ""
                                        << "%99999f" << 0 << "2.5";
    QTest::newRow("star width refused") << 2.5 << 0.0 << ""
                                        << "%*f" << 0 << "2.5";
    QTest::newRow("length modifier refused") << 2.5 << 0.0 << ""
                                             << "%Lf" << 0 << "2.5";
    QTest::newRow("no conversion refused") << 2.5 << 0.0 << ""
                                           << "value" << 0 << "2.5";
}

void tst_ChartData::pointLabel()
{
    QFETCH(double, y);
    QFETCH(double, y1);
    QFETCH(QString, own);
    QFETCH(QString, format);
    QFETCH(int, index);
    QFETCH(QString, text);
    TestSeries series;
    series.testPrivate()->valueIndex = 1;
    ChartDataPoint *point = series.data()->addXYY1(0, y, y1, own);
    series.label()->setFormat(format);
    QCOMPARE(series.label()->pointLabel(point, index), text);
}

void tst_ChartData::numberTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("six digits, zeros dropped") << 53.0399893 << "53.04";
    QTest::newRow("thirds") << 1.0 / 3 << "0.333333";
    QTest::newRow("rounded up") << 2.0 / 3 << "0.666667";
    QTest::newRow("carried into a new digit") << 9.9999951 << "10";
    QTest::newRow("just below") << 9.9999949 << "9.99999";
    QTest::newRow("six whole digits") << 123456.0 << "123456";
    QTest::newRow("seven whole digits") << 1234567.0 << "1.23457e+06";
    QTest::newRow("negative") << -0.25 << "-0.25";
    QTest::newRow("small, still fixed") << 0.0001 << "0.0001";
    QTest::newRow("smaller, exponent") << 0.00001 << "1e-05";
    QTest::newRow("three exponent digits") << 1.5e300 << "1.5e+300";
    QTest::newRow("huge") << 1e21 << "1e+21";
    // Exactly half a step of the sixth digit: rounded away from zero.
    QTest::newRow("half up") << 100000.5 << "100001";
    QTest::newRow("half up, negative") << -212550.5 << "-212551";
    QTest::newRow("half, carried") << 999999.5 << "1e+06";
}

void tst_ChartData::numberTexts()
{
    // A label's number is written as the string conversion writes it with six digits, whichever way it is made.
    QFETCH(double, value);
    QFETCH(QString, text);
    TestSeries series;
    ChartDataPoint *point = series.data()->addXY(0, value);
    QCOMPARE(series.label()->pointLabel(point, 0), text);
    char digits[40];
    const int length = vln_chartNumberDigits(value, digits);
    if (length >= 0)
        QCOMPARE(QString::fromLatin1(digits, length), text);
}

void tst_ChartData::numberDigitsMatchStringConversion()
{
    // Across magnitudes, halves and the bits of random doubles alike.
    char digits[40];
    quint64 state = 88172645463325252ull;
    int differing = 0;
    for (int i = 0; i < 200000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        double v = 0;
        if (i % 4 == 3) // beside a power of ten, where the first digit's place is easily misjudged
            v = std::pow(10.0, int(state % 21) - 5) * (1 + (double((state >> 8) % 2001) - 1000) * 1e-13);
        else if (i % 3 == 0)
            v = double(qint64(state % 20000001) - 10000000) / 2 * std::pow(10.0, int(state >> 59) - 8);
        else if (i % 3 == 1)
            v = std::ldexp(double(state >> 11), int(state % 400) - 250);
        else
            std::memcpy(&v, &state, sizeof v);
        const int n = vln_chartNumberDigits(v, digits);
        if (n >= 0 && QString::fromLatin1(digits, n) != QString::number(v, 'g', 6))
            ++differing;
    }
    QCOMPARE(differing, 0);
}

void tst_ChartData::labelFormatChecks_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "%f" << true;
    QTest::newRow("flags width precision") << "%+08.3e units" << true;
    QTest::newRow("general") << "%G" << true;
    QTest::newRow("escaped only") << "100%%" << false;
    QTest::newRow("escaped and one") << "%.1f%%" << true;
    QTest::newRow("trailing percent") << "%f %" << false;
    QTest::newRow("pointer") << "%p" << false;
    QTest::newRow("hex float") << "%a" << false;
}

void tst_ChartData::labelFormatChecks()
{
    QFETCH(QString, format);
    QFETCH(bool, accepted);
    QCOMPARE(vln_chartIsValueFormat(format), accepted);
}

void tst_ChartData::labelColours()
{
    Chart chart;
    chart.resize(300, 200);
    auto *series = new TestSeries;
    series->add(50);
    series->label()->setVisible(true);
    chart.appendSeries(series);
    (void)chart.grab();
    auto *view = qobject_cast<TestView *>(series->view());
    TestLabelItem *item = labelItems(view).first();
    const QColor base = item->pointItem()->baseColor();
    QCOMPARE(item->textColor(), base.darker(200));
    QCOMPARE(item->borderColor(), base.darker(200));
    QCOMPARE(item->lineColor(), base.darker(200));
    QCOMPARE(series->label()->backgroundColor(), QColor(Qt::white));

    chart.setTheme(Chart::BlackBlue);
    (void)chart.grab();
    item = labelItems(view).first();
    QCOMPARE(item->textColor(), QColor(Qt::white));
    QCOMPARE(item->borderColor(), QColor(255, 255, 255, 0));
    QCOMPARE(item->lineColor(), QColor(Qt::white));
    QCOMPARE(series->label()->backgroundColor(), QColor(255, 255, 255, 0));

    series->label()->setTextColor(Qt::green);
    series->label()->setBorderColor(Qt::blue);
    series->label()->setLineColor(Qt::red);
    (void)chart.grab();
    item = labelItems(view).first();
    QCOMPARE(item->textColor(), QColor(Qt::green));
    QCOMPARE(item->borderColor(), QColor(Qt::blue));
    QCOMPARE(item->lineColor(), QColor(Qt::red));
}

void tst_ChartData::labelRectAtAngle_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QPointF>("topLeft");
    // End point (100, 100), text 40 x 20, border 1: label 42 x 22.
    QTest::newRow("right") << 5.0 << QPointF(100, 89);
    QTest::newRow("above, 85") << 85.0 << QPointF(79, 78);
    QTest::newRow("above right, 60") << 60.0 << QPointF(100, 78);
    QTest::newRow("left") << 180.0 << QPointF(58, 89);
    QTest::newRow("above left") << 135.0 << QPointF(58, 78);
    QTest::newRow("below") << 270.0 << QPointF(79, 100);
    QTest::newRow("below left") << 225.0 << QPointF(58, 100);
    QTest::newRow("below right") << 315.0 << QPointF(100, 100);
    QTest::newRow("negative right") << -5.0 << QPointF(100, 89);
    QTest::newRow("more than a turn") << 420.0 << QPointF(100, 78);
}

void tst_ChartData::labelRectAtAngle()
{
    QFETCH(double, degrees);
    QFETCH(QPointF, topLeft);
    QRectF label, text;
    ChartSeriesLabelItem::labelRectAtAngle(
            QPointF(100, 100), qDegreesToRadians(degrees), QSizeF(40, 20), 1, &label, &text);
    QCOMPARE(label, QRectF(topLeft, QSizeF(42, 22)));
    QCOMPARE(text, QRectF(topLeft + QPointF(1, 1), QSizeF(39, 19)));
}

void tst_ChartData::connector()
{
    const ChartLabelConnector c
            = ChartSeriesLabelItem::connector(QPointF(1, 2), QPointF(3, 4), 0.5, QRectF(0, 0, 5, 5));
    QCOMPARE(c.start, QPointF(1, 2));
    QCOMPARE(c.end, QPointF(3, 4));
    QCOMPARE(c.angle, 0.5);
    RecordingDevice device;
    {
        QPainter painter(&device);
        ChartSeriesLabelItem::drawConnector(c, &painter, nullptr, Qt::red);
        QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));
    }
    const RecordingEngine::Op op = device.engine().ops.first();
    QCOMPARE(op.kind, QStringLiteral("line"));
    QVERIFY(op.hints.testFlag(QPainter::Antialiasing));
    QCOMPARE(op.pen.widthF(), 1.0);
}

static TestView *labelledChart(Chart &chart, int points, QList<TestSeries *> *seriesOut = nullptr)
{
    chart.resize(600, 400);
    auto *series = new TestSeries;
    for (int i = 0; i < points; ++i)
        series->add(50);
    series->label()->setVisible(true);
    chart.appendSeries(series);
    if (seriesOut)
        seriesOut->append(series);
    (void)chart.grab();
    return qobject_cast<TestView *>(series->view());
}

static void place(TestLabelItem *item, const QPoint &anchor, const QSize &text, const QSize &marker, int length)
{
    item->record = ChartLabelPlacement();
    item->record.anchor = anchor;
    item->record.textSize = text;
    item->record.markerSize = marker;
    item->record.lineLength = length;
}

void tst_ChartData::overlapSingle()
{
    Chart chart;
    TestView *view = labelledChart(chart, 1);
    TestLabelItem *item = labelItems(view).first();
    place(item, QPoint(100, 100), QSize(20, 10), QSize(8, 8), 15);
    view->item()->resolveLabelOverlaps();
    QCOMPARE(item->record.angleOverride, 0);
    QVERIFY(item->record.visible);
    QCOMPARE(item->record.lineLengthOverride, 15.0);

    // Without a longer line only the length itself is tried, and the override stays unset.
    place(item, QPoint(100, 100), QSize(20, 10), QSize(8, 8), 15);
    item->record.allowLongerLine = false;
    view->item()->resolveLabelOverlaps();
    QCOMPARE(item->record.angleOverride, 0);
    QCOMPARE(item->record.lineLengthOverride, DBL_MAX);
}

void tst_ChartData::overlapCrowded()
{
    Chart chart;
    TestView *view = labelledChart(chart, 3);
    const QList<TestLabelItem *> items = labelItems(view);
    for (TestLabelItem *item : items)
        place(item, QPoint(200, 200), QSize(30, 12), QSize(6, 6), 15);
    view->item()->resolveLabelOverlaps();
    QList<QRect> boxes;
    for (TestLabelItem *item : items) {
        const ChartLabelPlacement &r = item->record;
        QVERIFY(r.visible);
        QVERIFY(r.angleOverride >= 0 && r.angleOverride <= 360);
        QVERIFY(r.lineLengthOverride >= 15 && r.lineLengthOverride <= 45);
        const double a = qDegreesToRadians(double(r.angleOverride));
        const int R = int(r.lineLengthOverride);
        const QPoint p(int(200 + R * std::cos(a)), int(200 - R * std::sin(a)));
        const int ox = int(15 * std::cos(a)), oy = int(-6 * std::sin(a));
        boxes.append(QRect(QPoint(p.x() - 15 + ox, p.y() - 6 + oy), QPoint(p.x() + 15 + ox, p.y() + 6 + oy)));
    }
    QCOMPARE(items.at(0)->record.angleOverride, 0);
    // No two chosen places overlap, and none covers the markers.
    const QRect marker(QPoint(200 - 7, 200 - 7), QPoint(200 + 7, 200 + 7));
    for (int i = 0; i < boxes.size(); ++i) {
        QVERIFY(!boxes.at(i).intersects(marker));
        for (int j = i + 1; j < boxes.size(); ++j)
            QVERIFY(!boxes.at(i).intersects(boxes.at(j)));
    }
}

void tst_ChartData::overlapHidden()
{
    Chart chart;
    TestView *view = labelledChart(chart, 1);
    TestLabelItem *item = labelItems(view).first();
    place(item, QPoint(100, 100), QSize(20, 10), QSize(1000, 1000), 15);
    view->item()->resolveLabelOverlaps();
    QCOMPARE(item->record.angleOverride, -1);
    QVERIFY(!item->record.visible);
    QCOMPARE(item->record.lineLengthOverride, DBL_MAX);

    // A negative length finds no place and ends.
    place(item, QPoint(100, 100), QSize(20, 10), QSize(2, 2), -15);
    view->item()->resolveLabelOverlaps();
    QVERIFY(!item->record.visible);
}

void tst_ChartData::overlapSkippedViews()
{
    auto untouched = [](TestView *view) {
        for (TestLabelItem *item : labelItems(view)) {
            if (item->record.angleOverride != -1 || !item->record.visible)
                return false;
        }
        return true;
    };
    auto prepare = [](TestView *view) {
        int x = 100;
        for (TestLabelItem *item : labelItems(view)) {
            place(item, QPoint(x, 100), QSize(20, 10), QSize(4, 4), 15);
            x += 100;
        }
    };
    auto makeChart = [](Chart &chart, QList<TestSeries *> order) {
        chart.resize(600, 400);
        for (TestSeries *s : order) {
            s->add(10);
            s->label()->setVisible(true);
            chart.appendSeries(s);
        }
        (void)chart.grab();
        return qobject_cast<TestView *>(order.first()->view());
    };
    // The chart with the series in this order, its labels placed and their overlaps resolved.
    auto resolved = [&](Chart &chart, QList<TestSeries *> order) {
        TestView *view = makeChart(chart, order);
        prepare(view);
        view->item()->resolveLabelOverlaps();
        return view;
    };

    Chart pieFirst;
    QVERIFY(untouched(resolved(pieFirst, {new ChartPieSeries2D, new TestSeries})));

    Chart lineFirst;
    TestView *view = resolved(lineFirst, {new TestSeries, new ChartPieSeries2D});
    QVERIFY(!untouched(view));
    for (TestLabelItem *item : labelItems(view))
        QCOMPARE(item->record.angleOverride, 0);

    Chart barsOnly;
    QVERIFY(untouched(resolved(barsOnly, {new ChartBarSeries2D, new ChartBarSeries2D})));

    // A bar series first is passed over; the pie after it stops the resolution.
    Chart barThenPie;
    QVERIFY(untouched(resolved(barThenPie, {new ChartBarSeries2D, new ChartPieSeries2D})));
}

namespace {
// The resolution as written out step by step: every candidate against every occupied rectangle near the anchor.
void plainScan(QList<ChartLabelPlacement> &labels, const QList<QRect> &texts = {})
{
    QList<QRect> occupied;
    // Texts standing where they are count as labels placed before the first.
    for (const QRect &text : texts)
        occupied.append(text.adjusted(-4, -4, 4, 4));
    for (const ChartLabelPlacement &l : labels) {
        // In 64 bits, then held within 2^30 of 0: far past every anchor and label here, so a marker reaching
        // beyond meets the same rectangles, and its corners stay within an int.
        const qint64 dx = qint64(l.markerSize.width() * 0.5 + 4.0), dy = qint64(l.markerSize.height() * 0.5 + 4.0);
        auto held = [](qint64 v) { return int(qBound(-(qint64(1) << 30), v, qint64(1) << 30)); };
        occupied.append(QRect(QPoint(held(l.anchor.x() - dx), held(l.anchor.y() - dy)),
                QPoint(held(l.anchor.x() + dx), held(l.anchor.y() + dy))));
    }
    // Read through plain pointers: this runs unoptimised, where each list iterator step is a call.
    QList<QRect> nearList;
    for (ChartLabelPlacement &l : labels) {
        const int x = l.anchor.x(), y = l.anchor.y();
        const int hw = l.textSize.width() / 2, hh = l.textSize.height() / 2;
        const int r0 = l.lineLength;
        int rMax = r0, rStep = 0;
        if (l.allowLongerLine) {
            rMax = qBound(100, l.maxLinePercent, 1000) * r0 / 100;
            rStep = (rMax - r0) / 10 != 0 ? (rMax - r0) / 10 : rMax - r0;
        }
        const int a0 = int(l.angle), range = qBound(0, l.angleRange, 360);
        const int aStep = range / 20 != 0 ? range / 20 : range;
        const int m = 3 * rMax;
        const QRect area(QPoint(x - hw - m, y - hh - m), QPoint(x + hw + m, y + hh + m));
        if (nearList.size() < occupied.size())
            nearList.resize(occupied.size());
        const QRect *const nearBegin = nearList.constData();
        const QRect *nearEnd = nearBegin;
        {
            QRect *out = nearList.data();
            for (const QRect *r = occupied.constData(), *end = r + occupied.size(); r != end; ++r) {
                if (r->intersects(area))
                    *out++ = *r;
            }
            nearEnd = out;
        }
        bool found = false;
        for (int r = r0; r <= rMax && !found; r += rStep) {
            for (int j = a0; j <= a0 + range && !found; j += aStep) {
                const double c = std::cos(j * M_PI / 180), sn = std::sin(j * M_PI / 180);
                const QPoint p(int(x + r * c), int(y - r * sn));
                const int ox = int(hw * c), oy = int(-hh * sn);
                const QRect cand(QPoint(p.x() - hw + ox, p.y() - hh + oy), QPoint(p.x() + hw + ox, p.y() + hh + oy));
                // One overlap settles it: the rest of the list is not read.
                bool free = true;
                for (const QRect *o = nearBegin; o != nearEnd; ++o) {
                    if (cand.intersects(*o)) {
                        free = false;
                        break;
                    }
                }
                if (free) {
                    found = true;
                    occupied.append(cand.adjusted(-4, -4, 4, 4));
                    l.angleOverride = j;
                    l.visible = true;
                    if (l.allowLongerLine)
                        l.lineLengthOverride = r;
                }
                if (aStep == 0)
                    break;
            }
            if (!l.allowLongerLine || rStep == 0)
                break;
        }
        if (!found) {
            l.angleOverride = -1;
            l.visible = false;
            l.lineLengthOverride = DBL_MAX;
        }
    }
}
} // namespace

void tst_ChartData::overlapMatchesPlainScan_data()
{
    QTest::addColumn<bool>("strays");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("twoHeights");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<bool>("wall");
    QTest::addColumn<bool>("giant");
    QTest::addColumn<bool>("standing");
    // Strays spread the markers too far for a table of their coverage; without them the table answers.
    QTest::newRow("with strays") << true << 600 << false << false << false << false << false;
    QTest::newRow("one crowded plot") << false << 1000 << false << false << false << false << false;
    // Two fonts: the second height's table is made after many labels of both were placed already.
    QTest::newRow("two label heights") << false << 2400 << true << false << false << false << false;
    // Negative connector lengths, marker and text sizes turn rectangles' corners round; QRect::intersects, and so
    // the scan, counts such a rectangle as the one with its corners swapped.
    QTest::newRow("negative sizes and lengths") << false << 1000 << false << true << false << false << false;
    // Markers packed into a solid block, and labels inside it at every pixel near its edges: each finds a place
    // only at the candidates reaching out of the block, the farthest ones first of all.
    QTest::newRow("a block of markers, labels along its edges")
            << false << 0 << false << false << true << false << false;
    // Markers of sizes near the int limits, wide or tall, some turned round: bands across the whole plot, which
    // block the rows or columns they cross and nothing else.
    QTest::newRow("giant markers") << false << 1000 << false << false << false << true << false;
    QTest::newRow("giant markers, with strays") << true << 600 << false << false << false << true << false;
    // Texts that stand where they are, as an axis's labels, among the clusters and reaching out of the markers'
    // table on every side.
    QTest::newRow("standing texts") << false << 1000 << false << false << false << false << true;
    QTest::newRow("standing texts, with strays") << true << 600 << false << false << false << false << true;
}

void tst_ChartData::overlapMatchesPlainScan()
{
    QFETCH(bool, strays);
    QFETCH(int, count);
    QFETCH(bool, twoHeights);
    QFETCH(bool, negative);
    QFETCH(bool, wall);
    QFETCH(bool, giant);
    QFETCH(bool, standing);
    // A crowd of labels: clusters where most must move or hide, strays far off, wide texts whose candidates
    // reach beyond the near area, and the variants of line length and angle range.
    QList<ChartLabelPlacement> labels;
    // A wide label with a short connector: its only candidate reaches a marker outside its near area, which
    // does not count, so it stays where it is.
    ChartLabelPlacement wide;
    wide.anchor = QPoint(0, 0);
    wide.textSize = QSize(200, 10);
    wide.markerSize = QSize(2, 2);
    wide.angleRange = 0;
    wide.lineLength = 10;
    wide.allowLongerLine = false;
    ChartLabelPlacement beside = wide;
    beside.anchor = QPoint(170, 0);
    beside.textSize = QSize(10, 10);
    labels = {wide, beside};
    QList<ChartLabelPlacement *> pair = {&labels[0], &labels[1]};
    resolveLabelPlacements(pair);
    QVERIFY(labels.at(0).visible);
    QCOMPARE(labels.at(0).angleOverride, 0);
    labels.clear();
    if (wall) {
        auto label = [](QPoint anchor, int angle) {
            ChartLabelPlacement l;
            l.anchor = anchor;
            l.textSize = QSize(21, 13);
            l.markerSize = QSize(5, 5);
            l.angle = angle;
            l.angleRange = 360;
            l.lineLength = 6;
            l.allowLongerLine = true;
            l.maxLinePercent = 300;
            return l;
        };
        // Inside the block, from deep in to its edge, at each of the eight places within a tile, before the
        // block's own labels take the places round it.
        for (int d = 40; d >= 0; --d) {
            labels.append(label(QPoint(300 - d, 110 + 2 * d), 180));
            labels.append(label(QPoint(100 + d, 215 - 2 * d), 0));
            labels.append(label(QPoint(110 + 4 * d + d % 8, 220 - d), 90));
            labels.append(label(QPoint(290 - 4 * d - d % 8, 100 + d), 270));
        }
        for (int y = 100; y <= 220; y += 4) {
            for (int x = 100; x <= 300; x += 4)
                labels.append(label(QPoint(x, y), 45));
        }
    }
    quint32 seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % quint32(n));
    };
    for (int i = 0; i < count; ++i) {
        ChartLabelPlacement l;
        const int cluster = next(strays ? 6 : 5);
        l.anchor = cluster == 5 ? QPoint(next(20000) - 10000, next(20000) - 10000)
                                : QPoint(150 * cluster + next(120), 100 + next(90));
        // A crowded plot's labels share a few sizes, as texts of similar numbers do.
        l.textSize = !strays    ? QSize(20 + 9 * next(3), twoHeights && i % 3 == 0 ? 19 : 13)
                : next(10) == 0 ? QSize(200 + next(100), 14)
                                : QSize(12 + next(40), 10 + next(6));
        l.markerSize = QSize(next(12), next(12));
        l.lineLength = next(8) == 0 ? 0 : 5 + next(20);
        if (negative && next(4) == 0)
            l.lineLength = -l.lineLength;
        if (negative && next(8) == 0)
            l.markerSize = QSize(-10 - next(20), next(12));
        if (negative && next(16) == 0)
            l.textSize = QSize(-l.textSize.width(), next(2) ? l.textSize.height() : -l.textSize.height());
        if (giant && next(60) == 0) {
            static const int sizes[] = {1000000000, INT_MAX, INT_MIN, -1000000000};
            const int huge = sizes[next(4)];
            l.markerSize = next(3) == 0 ? QSize(next(6), huge) : QSize(huge, next(6));
        }
        l.angle = next(4) == 0 ? 45.5 : next(360);
        l.allowLongerLine = next(4) != 0;
        l.angleRange = next(5) == 0 ? (next(2) ? 0 : 90) : 360;
        l.maxLinePercent = next(5) == 0 ? 50 + next(2000) : 300;
        labels.append(l);
        // Points that share a pixel and a text: the later ones of a crowd find no place, until one does.
        if (next(4) == 0) {
            for (int k = next(5); k >= 0; --k)
                labels.append(labels.at(next(int(labels.size()))));
        }
    }
    QList<QRect> texts;
    for (int i = 0; standing && i < 60; ++i) {
        const QPoint at(next(900) - 100, next(360) - 80);
        texts.append(QRect(at, QSize(8 + next(40), 10 + next(6))));
    }
    if (standing) {
        // Long texts across the whole crowd, from well left of it and above it.
        texts.append(QRect(QPoint(-400, 150), QPoint(1000, 160)));
        texts.append(QRect(QPoint(330, -300), QPoint(340, 400)));
    }
    QList<ChartLabelPlacement> expected = labels;
    plainScan(expected, texts);
    QList<ChartLabelPlacement *> records;
    for (ChartLabelPlacement &l : labels)
        records.append(&l);
    resolveLabelPlacements(records, QRect(), texts);
    int hidden = 0, moved = 0;
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels.at(i).visible, expected.at(i).visible);
        QCOMPARE(labels.at(i).angleOverride, expected.at(i).angleOverride);
        QCOMPARE(labels.at(i).lineLengthOverride, expected.at(i).lineLengthOverride);
        hidden += labels.at(i).visible ? 0 : 1;
        moved += labels.at(i).angleOverride != int(labels.at(i).angle) ? 1 : 0;
    }
    // The set exercises both outcomes.
    QVERIFY(hidden > 10);
    QVERIFY(moved > 10);
}

void tst_ChartData::placedNeighbourEdges_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("firstBeforeCrowd");
    QTest::addColumn<bool>("visible");
    // The first label's text spans x 505..525 and rows 94..106, kept free 4 pixels around: 501..529. The second
    // one's text, 11 rows lower, spans 505 + offset .. 525 + offset, so it must hide for offsets -24 to 24.
    for (bool before : {false, true}) {
        const char *when = before ? "placed before the crowd" : "placed after the crowd";
        for (const auto &[offset, visible] : std::initializer_list<std::pair<int, bool>> {{-26, true}, {-25, true},
                     {-24, false}, {-22, false}, {0, false}, {22, false}, {24, false}, {25, true}, {26, true}}) {
            QTest::addRow("%s, offset %d", when, offset) << offset << before << visible;
        }
    }
}

void tst_ChartData::placedNeighbourEdges()
{
    QFETCH(int, offset);
    QFETCH(bool, firstBeforeCrowd);
    QFETCH(bool, visible);
    auto label = [](QPoint anchor) {
        ChartLabelPlacement l;
        l.anchor = anchor;
        l.textSize = QSize(21, 13);
        l.markerSize = QSize(0, 0);
        l.angle = 0;
        l.angleRange = 0;
        l.lineLength = 5;
        l.allowLongerLine = false;
        return l;
    };
    // Forty labels of the same size far above and below: enough of one size for the search to keep tables.
    QList<ChartLabelPlacement> labels;
    if (firstBeforeCrowd)
        labels.append(label(QPoint(500, 100)));
    for (int k = 0; k < 20; ++k) {
        labels.append(label(QPoint(100 + 40 * k, 0)));
        labels.append(label(QPoint(100 + 40 * k, 300)));
    }
    if (!firstBeforeCrowd)
        labels.append(label(QPoint(500, 100)));
    labels.append(label(QPoint(500 + offset, 111)));
    QList<ChartLabelPlacement *> records;
    for (ChartLabelPlacement &l : labels)
        records.append(&l);
    resolveLabelPlacements(records);
    const ChartLabelPlacement &first = labels.at(firstBeforeCrowd ? 0 : labels.size() - 2);
    QVERIFY(first.visible);
    QCOMPARE(first.angleOverride, 0);
    QCOMPARE(labels.last().visible, visible);
    QCOMPARE(labels.last().angleOverride, visible ? 0 : -1);
}

void tst_ChartData::labelsStayInArea_data()
{
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("angleRange");
    QTest::addColumn<int>("paintedBorder");
    QTest::addColumn<bool>("bounded");
    QTest::addColumn<int>("expectedAngle");
    // Area (0, 0)-(199, 199); a text of 21 x 11 (half sizes 10 and 5), a connector of 10, a marker of 0 (kept
    // free 4 pixels round the anchor). A box counts as leaving the area as a label overflowing the view does:
    // left < 0, top < 0, left + width > 199 or top + height > 199.
    // Angle 0: candidate x = anchor.x + 10 .. + 30, 21 wide, so its width ends at anchor.x + 31.
    QTest::newRow("right, touching") << QPoint(168, 100) << 0.0 << 0 << -1 << true << 0;
    QTest::newRow("right, one over") << QPoint(169, 100) << 0.0 << 0 << -1 << true << -1;
    QTest::newRow("right, no area") << QPoint(169, 100) << 0.0 << 0 << -1 << false << 0;
    // Angle 90: candidate y = anchor.y - 20 .. - 10.
    QTest::newRow("top, touching") << QPoint(100, 20) << 90.0 << 0 << -1 << true << 90;
    QTest::newRow("top, one over") << QPoint(100, 19) << 90.0 << 0 << -1 << true << -1;
    // Angle 180: candidate x = anchor.x - 30 .. - 10.
    QTest::newRow("left, touching") << QPoint(30, 100) << 180.0 << 0 << -1 << true << 180;
    QTest::newRow("left, one over") << QPoint(29, 100) << 180.0 << 0 << -1 << true << -1;
    // Angle 270: candidate y = anchor.y + 10 .. + 20, 11 high.
    QTest::newRow("bottom, touching") << QPoint(100, 178) << 270.0 << 0 << -1 << true << 270;
    QTest::newRow("bottom, one over") << QPoint(100, 179) << 270.0 << 0 << -1 << true << -1;
    // With a border of 1 the painted box is 23 x 13, hung from the connector's end (at anchor + 10 in the
    // label's direction): it leaves the area two or three pixels before the search's rectangle does.
    QTest::newRow("right, painted box touching") << QPoint(166, 100) << 0.0 << 0 << 1 << true << 0;
    QTest::newRow("right, painted box over") << QPoint(167, 100) << 0.0 << 0 << 1 << true << -1;
    QTest::newRow("top, painted box touching") << QPoint(100, 23) << 90.0 << 0 << 1 << true << 90;
    QTest::newRow("top, painted box over") << QPoint(100, 22) << 90.0 << 0 << 1 << true << -1;
    QTest::newRow("left, painted box touching") << QPoint(33, 100) << 180.0 << 0 << 1 << true << 180;
    QTest::newRow("left, painted box over") << QPoint(32, 100) << 180.0 << 0 << 1 << true << -1;
    QTest::newRow("bottom, painted box touching") << QPoint(100, 176) << 270.0 << 0 << 1 << true << 270;
    QTest::newRow("bottom, painted box over") << QPoint(100, 177) << 270.0 << 0 << 1 << true << -1;
    // Pushed off a side, the search goes on round the anchor in steps of 18 degrees to the first place inside:
    // right: at 72 degrees the candidate still ends at 188 + 10 + 3 + 1 = 202; at 90 it spans 175..195.
    QTest::newRow("right, search goes on") << QPoint(185, 100) << 0.0 << 360 << -1 << true << 90;
    // Top: at 126 degrees the top is 6 - 5 - 4 = -3; at 144 it is 9 - 5 - 2 = 2.
    QTest::newRow("top, search goes on") << QPoint(100, 15) << 90.0 << 360 << -1 << true << 144;
    // Left: at 252 degrees the left is 11 - 10 - 3 = -2; at 270 it is 14 - 10 = 4.
    QTest::newRow("left, search goes on") << QPoint(15, 100) << 180.0 << 360 << -1 << true << 270;
    // Bottom: at 306 degrees the bottom is 193 + 5 + 4 = 202; at 324 it is 190 + 5 + 2 = 197.
    QTest::newRow("bottom, search goes on") << QPoint(100, 185) << 270.0 << 360 << -1 << true << 324;
}

void tst_ChartData::labelsStayInArea()
{
    QFETCH(QPoint, anchor);
    QFETCH(double, angle);
    QFETCH(int, angleRange);
    QFETCH(int, paintedBorder);
    QFETCH(bool, bounded);
    QFETCH(int, expectedAngle);
    ChartLabelPlacement label;
    label.anchor = anchor;
    label.textSize = QSize(21, 11);
    label.markerSize = QSize(0, 0);
    label.angle = angle;
    label.angleRange = angleRange;
    label.lineLength = 10;
    label.allowLongerLine = false;
    label.paintedBorder = paintedBorder;
    const QRect area = bounded ? QRect(QPoint(0, 0), QPoint(199, 199)) : QRect();
    resolveLabelPlacements({&label}, area);
    QCOMPARE(label.visible, expectedAngle != -1);
    QCOMPARE(label.angleOverride, expectedAngle);
}

void tst_ChartData::straightLabelEdges_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPoint>("blocker");
    QTest::addColumn<bool>("visible");
    // A label at (500, 100), text 21 x 13, connector 5, only its own angle. Straight down (270 degrees) the cosine
    // is a hair below 0, and 500 plus 5 times it is still 500: the candidate spans x 490..510, y 105..117. Straight
    // left (180 degrees) the sine is a hair above 0, and 100 less 5 times it is still 100: x 475..495, y 94..106.
    // A marker of size 0 is kept free 4 pixels round its anchor.
    QTest::newRow("down, marker on the right edge") << 270.0 << QPoint(514, 111) << false;
    QTest::newRow("down, marker right of it") << 270.0 << QPoint(515, 111) << true;
    QTest::newRow("down, marker on the left edge") << 270.0 << QPoint(486, 111) << false;
    QTest::newRow("down, marker left of it") << 270.0 << QPoint(485, 111) << true;
    QTest::newRow("left, marker on the bottom edge") << 180.0 << QPoint(485, 110) << false;
    QTest::newRow("left, marker below it") << 180.0 << QPoint(485, 111) << true;
    QTest::newRow("left, marker on the top edge") << 180.0 << QPoint(485, 90) << false;
    QTest::newRow("left, marker above it") << 180.0 << QPoint(485, 89) << true;
}

void tst_ChartData::straightLabelEdges()
{
    QFETCH(double, angle);
    QFETCH(QPoint, blocker);
    QFETCH(bool, visible);
    auto label = [](QPoint anchor, double angle) {
        ChartLabelPlacement l;
        l.anchor = anchor;
        l.textSize = QSize(21, 13);
        l.markerSize = QSize(0, 0);
        l.angle = angle;
        l.angleRange = 0;
        l.lineLength = 5;
        l.allowLongerLine = false;
        return l;
    };
    // Forty labels of the same size far above and below, so that the search keeps tables for that size.
    QList<ChartLabelPlacement> labels;
    for (int k = 0; k < 20; ++k) {
        labels.append(label(QPoint(100 + 40 * k, 0), 0));
        labels.append(label(QPoint(100 + 40 * k, 300), 0));
    }
    labels.append(label(QPoint(500, 100), angle));
    // The blocker's own label comes last, so only its marker counts.
    labels.append(label(blocker, 90));
    QList<ChartLabelPlacement *> records;
    for (ChartLabelPlacement &l : labels)
        records.append(&l);
    resolveLabelPlacements(records);
    const ChartLabelPlacement &tested = labels.at(labels.size() - 2);
    QCOMPARE(tested.visible, visible);
    QCOMPARE(tested.angleOverride, visible ? int(angle) : -1);
}

QTEST_MAIN(tst_ChartData)
#include "tst_chartdata.moc"
