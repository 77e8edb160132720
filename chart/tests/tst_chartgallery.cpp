/*
 * Draws the chart kinds in every theme and has the shared gallery runner judge the texts in the
 * pictures. Each theme is one data row, for which themes() collects a list of cases, each with a
 * function that builds the widget on demand. The round, stacked and polar-line kinds are built
 * here by newSeries and makeChart in two states, and the remaining kinds come from the shared
 * tables. runGalleryCases then works through the whole list, and verifyGallery decides at the end
 * whether the row passes.
 */
#include <QtTest/QtTest>

#include <VorlinChart/Chart.h>
#include <VorlinChart/ChartFunnelSeries.h>
#include <VorlinChart/ChartPieSeries.h>
#include <VorlinChart/ChartPolarSeries2D.h>
#include <VorlinChart/ChartPolarView2D.h>
#include <VorlinChart/ChartSeries2D.h>
#include <VorlinChart/ChartPyramidSeries.h>
#include <VorlinChart/ChartSeriesLabel.h>
#include <VorlinChart/ChartTitle.h>
#include <VorlinTestSupport/ChartTables.h>
#include <VorlinTestSupport/StyleGallery.h>

#include <cmath>

VORLIN_USE_NAMESPACE
using namespace Vorlin::TestSupport;

// Every kind of diagram in each of the twelve chart themes, with its default labels (the round and stacked
// diagrams also flat and in 3D, with labels inside): the gallery checks the contrast of every text against what
// lies under it, and clipped texts.
class tst_ChartGallery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void themes_data();
    void themes();
};

namespace {

const double values[] = {3, 5, 2, 7, 4, 6};

// Returns null for a kind it does not know, and makeChart uses the result without a check. A kind
// added to the first list in themes() therefore needs a branch here as well.
ChartSeries *newSeries(const QString &kind)
{
    if (kind == QLatin1String("pie"))
        return new ChartPieSeries2D;
    if (kind == QLatin1String("doughnut"))
        return new ChartDoughnutSeries2D;
    if (kind == QLatin1String("pie3D"))
        return new ChartPieSeries3D;
    if (kind == QLatin1String("doughnut3D"))
        return new ChartDoughnutSeries3D;
    if (kind == QLatin1String("pyramid"))
        return new ChartPyramidSeries2D;
    if (kind == QLatin1String("pyramid3D"))
        return new ChartPyramidSeries3D;
    if (kind == QLatin1String("funnel"))
        return new ChartFunnelSeries2D;
    if (kind == QLatin1String("funnel3D"))
        return new ChartFunnelSeries3D;
    if (kind == QLatin1String("polarLine"))
        return new ChartPolarLineSeries2D;
    if (kind == QLatin1String("polarArea"))
        return new ChartPolarAreaSeries2D;
    return nullptr;
}

// insideLabels: pie labels inside their slices, pyramid and funnel labels centred on their parts; for a polar
// series, the view drawn as a polygon with interlaced bands.
QWidget *makeChart(const QString &kind, Chart::Theme theme, bool insideLabels)
{
    auto *chart = new Chart;
    chart->setTheme(theme);
    auto *title = new ChartTitle;
    title->setText(QStringLiteral("Chart title"));
    chart->appendTitle(title);
    ChartSeries *series = newSeries(kind);
    int i = 0;
    for (double v : values) {
        // The kinds take their values through different calls. Doughnuts go through the pie branch
        // and funnels through the pyramid one; the polar series take x and y, with the running
        // index as x.
        if (auto *pie = qobject_cast<ChartPieSeries *>(series))
            pie->add(v);
        else if (auto *pyramid = qobject_cast<ChartPyramidSeries *>(series))
            pyramid->add(v);
        else if (auto *polar = qobject_cast<ChartSeries2D *>(series))
            polar->addXY(i, v);
        ++i;
    }
    if (insideLabels) {
        if (auto *pie = qobject_cast<ChartPieSeries *>(series))
            pie->label()->setPosition(ChartPieSeriesLabel::PieLabelInside);
        else if (auto *pyramid = qobject_cast<ChartPyramidSeries *>(series))
            pyramid->label()->setPosition(ChartPyramidSeriesLabel::PyramidLabelCenter);
    }
    chart->appendSeries(series);
    if (insideLabels) {
        // The view is asked for only after appendSeries, when the series belongs to a chart. For
        // the other kinds the cast gives null and nothing changes, their labels having been moved
        // above.
        if (auto *polar = qobject_cast<ChartPolarView2D *>(series->view())) {
            polar->setType(ChartPolarView2D::Polygon);
            polar->axisY()->setInterlaced(true);
        }
    }
    chart->updateView();
    return chart;
}

} // namespace

void tst_ChartGallery::themes_data()
{
    QTest::addColumn<int>("theme");
    // The rows come from the enum itself, so a new theme gets its row without a change here. The
    // value travels as an int and is cast back where it is used.
    const QMetaEnum themes = QMetaEnum::fromType<Chart::Theme>();
    for (int i = 0; i < themes.keyCount(); ++i)
        QTest::newRow(themes.key(i)) << themes.value(i);
}

void tst_ChartGallery::themes()
{
    QFETCH(int, theme);
    QList<GalleryCase> cases;
    const QStringList kinds
            = {QStringLiteral("pie"), QStringLiteral("doughnut"), QStringLiteral("pie3D"), QStringLiteral("doughnut3D"),
                    QStringLiteral("pyramid"), QStringLiteral("pyramid3D"), QStringLiteral("funnel"),
                    QStringLiteral("funnel3D"), QStringLiteral("polarLine"), QStringLiteral("polarArea")};
    for (const QString &kind : kinds) {
        // Ten kinds in two states make 20 cases, and the 22 kinds further down bring each theme to
        // 42.
        for (bool inside : {false, true}) {
            const bool polar = kind.startsWith(QLatin1String("polar"));
            GalleryCase c;
            c.widget = QStringLiteral("Chart ") + kind;
            // For polar kinds the second state is not about labels, so it gets a name that tells
            // what makeChart really does with the flag.
            c.state = !inside ? QStringLiteral("normal")
                    : polar   ? QStringLiteral("polygon, interlaced")
                              : QStringLiteral("inside labels");
            // The function is called later, from runGalleryCases, so it captures copies of the
            // kind, theme and state and not references to the loop's variables.
            c.create = [kind, theme, inside] { return makeChart(kind, Chart::Theme(theme), inside); };
            c.size = QSize(360, 260);
            cases << c;
        }
    }
    // The Cartesian kinds and the other polar ones, as the shared tables build them, in the theme.
    const QStringList others = {QStringLiteral("line"), QStringLiteral("bar"), QStringLiteral("area"),
            QStringLiteral("point"), QStringLiteral("bubble"), QStringLiteral("spline"), QStringLiteral("stepLine"),
            QStringLiteral("splineArea"), QStringLiteral("stackedArea"), QStringLiteral("fullStackedArea"),
            QStringLiteral("stackedSplineArea"), QStringLiteral("stackedBar"), QStringLiteral("fullStackedBar"),
            QStringLiteral("sideBySideBar"), QStringLiteral("openHighLowClose"), QStringLiteral("candleStick"),
            QStringLiteral("polarPoint"), QStringLiteral("polarSpline"), QStringLiteral("polarSplineArea"),
            QStringLiteral("radarLine"), QStringLiteral("crowdedPolarSpline"), QStringLiteral("crowdedPolarSplineArea")};
    for (const QString &kind : others) {
        GalleryCase c;
        c.widget = QStringLiteral("Chart ") + kind;
        c.state = QStringLiteral("normal");
        c.create = [kind, theme] {
            // The qualified name picks the shared makeChart, which takes just a kind, and not the
            // one above with three arguments.
            QWidget *w = TestSupport::makeChart(kind);
            if (auto *chart = qobject_cast<Chart *>(w)) {
                // Thousands of arguments as numbers: as categories each would carry an axis label of its own.
                if (kind.startsWith(QLatin1String("crowded"))) {
                    for (ChartSeries *series : chart->series()) {
                        if (auto *s2 = qobject_cast<ChartSeries2D *>(series))
                            s2->setXScaleType(ChartSeries2D::Numerical);
                    }
                }
                // The shared chart arrives already built, so the theme is applied afterwards and
                // the view is then updated once, after all the changes. A widget that is not a
                // Chart is passed on as it is.
                chart->setTheme(Chart::Theme(theme));
                chart->updateView();
            }
            return w;
        };
        c.size = QSize(360, 260);
        cases << c;
    }
    // The theme's name and the suffix become part of the result's name, which keeps the output of
    // one theme apart from that of the next.
    const QString name = QStringLiteral("chart-") + QLatin1String(QMetaEnum::fromType<Chart::Theme>().valueToKey(theme))
            + QLatin1Char('-') + dprSuffix();
    const GalleryResult result = runGalleryCases(name, galleryOutputDir(), cases);
    // Printed before the verification, so that the path of the contact sheet is in the log even
    // when the row fails.
    qInfo("%s: %d cases, %d texts, %d findings, %s", qPrintable(result.name), result.cases, result.texts,
            int(result.findings.size()), qPrintable(result.contactSheet));
    verifyGallery(result, {}, {});
}

// The cases create widgets, so the test needs the full application object this macro sets up.
QTEST_MAIN(tst_ChartGallery)
#include "tst_chartgallery.moc"
