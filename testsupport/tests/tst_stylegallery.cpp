/*
 * Runs the widget gallery once per shipped style and hands the findings to a verifier. The gallery
 * tables are registered before the tests run, then each data row carries an index into
 * shippedStyles(), which the test looks up, installs and renders. A separate check compares the
 * build's configured list of names with the styles actually shipped.
 */
#include <QtTest/QtTest>

#include <VorlinTestSupport/ChartTables.h>
#include <VorlinTestSupport/GridTables.h>
#include <VorlinTestSupport/RibbonTables.h>
#include <VorlinTestSupport/ShippedStyles.h>
#include <VorlinTestSupport/StyleGallery.h>

#include "stylegallery_tables.h"

VORLIN_USE_NAMESPACE
using namespace Vorlin::TestSupport;

// Every shipped style, theme and accent over the standard widgets, the ribbon,
// the charts and the grid's buttons. VORLIN_GALLERY_FILTER (a regular
// expression on the style's name, "Office2016-Black-Teal") narrows the rows, so
// CTest runs each configuration as its own short entry.
class tst_StyleGallery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void configs();
    void gallery_data();
    void gallery();
};

void tst_StyleGallery::initTestCase()
{
    registerRibbonGallery();
    registerChartGallery();
    registerGridGallery();
}

void tst_StyleGallery::configs()
{
#ifdef VORLIN_GALLERY_CONFIGS
    QStringList listed = QStringLiteral(VORLIN_GALLERY_CONFIGS).split(QLatin1Char(','));
    QStringList shipped;
    for (const ShippedStyle &style : shippedStyles())
        shipped.append(style.name());
    // Sorting both lists makes order irrelevant, but a missing, extra or duplicated name still
    // fails the comparison.
    listed.sort();
    shipped.sort();
    QCOMPARE(listed, shipped);
#else
    QSKIP("built without the list of CTest entries");
#endif
}

void tst_StyleGallery::gallery_data()
{
    QTest::addColumn<int>("index");
    // The default applies only when the variable is unset; a set but empty value is an empty
    // pattern, which also matches every name.
    const QRegularExpression filter(qEnvironmentVariable("VORLIN_GALLERY_FILTER", QStringLiteral(".*")));
    if (!filter.isValid())
        QFAIL(qPrintable(QStringLiteral("VORLIN_GALLERY_FILTER: ") + filter.errorString()));
    const QList<ShippedStyle> all = shippedStyles();
    for (int i = 0; i < all.size(); ++i) {
        // The match is unanchored, so "Office2016-Black" also selects "Office2016-Black-Teal"; use
        // ^ and $ to pick exactly one.
        if (filter.match(all.at(i).name()).hasMatch())
            QTest::newRow(qPrintable(all.at(i).name())) << i;
    }
}

void tst_StyleGallery::gallery()
{
    QFETCH(int, index);
    // The row holds only a position, so shippedStyles() must return the same order on every call.
    const ShippedStyle style = shippedStyles().at(index);
    installStyle(style);
    // Skipping empty parts makes an unset variable an empty list rather than a list holding one
    // empty name.
    const QStringList only = qEnvironmentVariable("VORLIN_GALLERY_LIBRARIES").split(QLatin1Char(','), Qt::SkipEmptyParts);
    const GalleryResult result = runGallery(style.name() + QLatin1Char('-') + dprSuffix(), galleryOutputDir(), only);
    qInfo("%s: %d cases, %d texts, %d findings, %s", qPrintable(result.name), result.cases, result.texts,
            int(result.findings.size()), qPrintable(result.contactSheet));
    verifyGallery(result, galleryExceptions, galleryOpenFaults);
}

QTEST_MAIN(tst_StyleGallery)
#include "tst_stylegallery.moc"
