// The sample programs' main windows under the pixel checks of the style gallery: readable texts,
// nothing clipped, every indicator drawn, in the themes of the five style classes the samples offer.
#include <QtTest/QtTest>

#include <VorlinTestSupport/ShippedStyles.h>
#include <VorlinTestSupport/StyleGallery.h>

#include <VorlinRibbon/RibbonBar.h>

#include "SampleHarness.h"
#include "samplegallery_windows.h"

VORLIN_USE_NAMESPACE
using namespace Vorlin::TestSupport;

namespace {

// The style classes a sample's options offer; the Office themes with their default accent.
bool offeredBySamples(const ShippedStyle &style)
{
    if (style.family.startsWith(QLatin1String("Office")))
        return style.accent == QLatin1String("Blue");
    return style.family == QLatin1String("Photoshop") || style.family == QLatin1String("VisualStudio2019")
            || style.family == QLatin1String("Microsoft365");
}

QList<GalleryCase> sampleCases()
{
    QList<GalleryCase> list;
    for (const SampleWindowEntry &entry : sampleWindows) {
        GalleryCase c;
        c.widget = QString::fromLatin1(entry.name);
        c.state = QStringLiteral("normal");
        c.create = entry.create;
        // Wide enough for every group of the first page at full size, as a user's window is.
        c.size = QSize(1500, 520);
        list << c;
        // The other pages of the ribbon, each as the user finds it after clicking its tab.
        const int pages = qstrcmp(entry.name, "RibbonControlsSample") == 0 ? 4
                : qstrcmp(entry.name, "RibbonGalleriesSample") == 0                 ? 2
                                                                                    : 1;
        for (int page = 1; page < pages; ++page) {
            GalleryCase p = c;
            p.state = QStringLiteral("page %1").arg(page);
            p.enter = [page](QWidget *w) {
                if (RibbonBar *bar = w->findChild<RibbonBar *>()) {
                    bar->setCurrentPageIndex(page);
                    QTest::qWait(300); // the page slides in
                }
            };
            list << p;
        }
    }
    return list;
}

// Looks that are meant to be so.
const QList<GalleryException> exceptions = {
        {"samples-VisualStudio2019-Blue-dpr[12]\\|RibbonControlsSample\\|page 2\\|contrast\\|40%",
                "Visual Studio 2019 Blue: dark window text #292929 on the blue window #5D6B99 (2.75:1) is the theme's "
                "own palette (the progress label is a plain label on the ribbon)"},
};
// Faults still to mend; each is expected to show.
const QList<GalleryException> openFaults = {
        {"samples-Microsoft365-(Light|Dark)-dpr[12]\\|RibbonControlsSample\\|page 1\\|clipped\\|1 Jan 2000 00:00:00",
                "Microsoft365: a date-time edit's text field is narrower than the text the edit measured for itself "
                "(design spin box and combo box sizes)"},
};

} // namespace

class tst_SampleGallery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield"));
        SampleHarness::isolateSettings(QStringLiteral("tst_samplegallery"));
    }
    void styles_data();
    void styles();
};

void tst_SampleGallery::styles_data()
{
    QTest::addColumn<int>("index");
    // Under the sanitizers, ratio 2 draws one theme per style class.
    const bool oneTheme = qEnvironmentVariableIsSet("VORLIN_SAMPLE_GALLERY_ONE_THEME");
    QSet<QString> families;
    const QList<ShippedStyle> all = shippedStyles();
    for (int i = 0; i < all.size(); ++i) {
        if (!offeredBySamples(all.at(i)) || (oneTheme && families.contains(all.at(i).family)))
            continue;
        families.insert(all.at(i).family);
        QTest::newRow(qPrintable(all.at(i).name())) << i;
    }
}

void tst_SampleGallery::styles()
{
    QFETCH(int, index);
    verifyShippedStyleGallery(index, QStringLiteral("samples"), sampleCases(), exceptions, openFaults);
}

QTEST_MAIN(tst_SampleGallery)
#include "tst_samplegallery.moc"
