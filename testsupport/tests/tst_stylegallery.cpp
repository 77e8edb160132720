#include <QtTest/QtTest>

#include <VorlinTestSupport/ChartTables.h>
#include <VorlinTestSupport/RibbonTables.h>
#include <VorlinTestSupport/ShippedStyles.h>
#include <VorlinTestSupport/StyleGallery.h>

#include "stylegallery_tables.h"

VORLIN_USE_NAMESPACE
using namespace Vorlin::TestSupport;

// Every shipped style, theme and accent over the standard widgets, the ribbon
// and the charts. VORLIN_GALLERY_FILTER (a regular expression on the style's
// name) narrows the rows, so CTest can run a family's themes in parallel.
class tst_StyleGallery : public QObject
{
    Q_OBJECT
private:
    void rows(const QString &family);
    void run();

private Q_SLOTS:
    void initTestCase();
    void common_data() { rows(QStringLiteral("Common")); }
    void common() { run(); }
    void office2013_data() { rows(QStringLiteral("Office2013")); }
    void office2013() { run(); }
    void office2016_data() { rows(QStringLiteral("Office2016")); }
    void office2016() { run(); }
    void photoshop_data() { rows(QStringLiteral("Photoshop")); }
    void photoshop() { run(); }
    void visualStudio2019_data() { rows(QStringLiteral("VisualStudio2019")); }
    void visualStudio2019() { run(); }
    void windowsUI_data() { rows(QStringLiteral("WindowsUI")); }
    void windowsUI() { run(); }
    void microsoft365_data() { rows(QStringLiteral("Microsoft365")); }
    void microsoft365() { run(); }
    void fluentColorized_data() { rows(QStringLiteral("FluentColorized")); }
    void fluentColorized() { run(); }
};

void tst_StyleGallery::initTestCase()
{
    registerRibbonGallery();
    registerChartGallery();
}

void tst_StyleGallery::rows(const QString &family)
{
    QTest::addColumn<int>("index");
    const QRegularExpression filter(qEnvironmentVariable("VORLIN_GALLERY_FILTER", QStringLiteral(".*")));
    const QList<ShippedStyle> all = shippedStyles();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).family == family && filter.match(all.at(i).name()).hasMatch())
            QTest::newRow(qPrintable(all.at(i).name())) << i;
    }
}

void tst_StyleGallery::run()
{
    QFETCH(int, index);
    const ShippedStyle style = shippedStyles().at(index);
    installStyle(style);
    const QStringList only = qEnvironmentVariable("VORLIN_GALLERY_LIBRARIES").split(QLatin1Char(','), Qt::SkipEmptyParts);
    const GalleryResult result = runGallery(style.name() + QLatin1Char('-') + dprSuffix(), galleryOutputDir(), only);
    qInfo("%s: %d cases, %d texts, %d findings, %s", qPrintable(result.name), result.cases, result.texts,
            int(result.findings.size()), qPrintable(result.contactSheet));
    verifyGallery(result, galleryExceptions, galleryOpenFaults);
}

QTEST_MAIN(tst_StyleGallery)
#include "tst_stylegallery.moc"
