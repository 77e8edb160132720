// The sample programs' main windows under the pixel checks of the style gallery: readable texts,
// nothing clipped, every indicator drawn, in the themes of the five style classes the samples offer.
#include <QtTest/QtTest>

#include <VorlinTestSupport/ShippedStyles.h>
#include <VorlinTestSupport/StyleGallery.h>

#include <VorlinRibbon/RibbonBar.h>

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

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

QList<GalleryCase> sampleCases(int styleIndex)
{
    QList<GalleryCase> list;
    for (const SampleWindowEntry &entry : sampleWindows) {
        GalleryCase c;
        c.widget = QString::fromLatin1(entry.name);
        c.state = QStringLiteral("normal");
        // A window that installs a style of its own (a sample's start style, or "Default" from its
        // settings) would leave this and every later case drawn in that style: the style under test
        // goes back in.
        c.create = [create = entry.create, styleIndex]() {
            const QPointer<QStyle> before = QApplication::style();
            QWidget *window = create();
            if (!before || QApplication::style() != before)
                installStyle(shippedStyles().at(styleIndex));
            return window;
        };
        // Wide enough for every group of the first page at full size, as a user's window is.
        c.size = QSize(1500, 520);
        list << c;
        // The other pages of the ribbon, each as the user finds it after clicking its tab.
        const int pages = qstrcmp(entry.name, "RibbonControlsSample") == 0 ? 4
                : qstrcmp(entry.name, "RibbonEditorSample") == 0           ? 5
                : qstrcmp(entry.name, "RibbonGalleriesSample") == 0        ? 2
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
        {"samples-.*\\|RibbonEditorSample\\|.*\\|contrast\\|(Paste|Cut|Copy|Replace|Colors|Show Notes|Cross-reference|"
         "Update Index|Show Preview)",
                "word processor: commands that start disabled (nothing selected, an empty clipboard, features the "
                "sample does not build) are drawn dimmed"},
        {"samples-.*\\|RibbonEditorSample\\|.*\\|clipped\\|(Item [0-9]+|numbers or letters,)",
                "word processor: the Styles list and the document scroll; the row at the bottom edge of their "
                "viewport is cut by that edge"},
        {"samples-.*\\|RibbonEditorSample\\|.*\\|contrast\\|colour",
                "word processor: the sample document's word \"colour\" keeps its authored red #C0392B, as coloured "
                "text of a user's document does, also on the dark themes' editor background"},
};
// Faults still to mend; each is expected to show.
const QList<GalleryException> openFaults = {
        {"samples-Microsoft365-(Light|Dark)-dpr[12]\\|RibbonControlsSample\\|page 1\\|clipped\\|1 Jan 2000 00:00:00",
                "Microsoft365: a date-time edit's text field is narrower than the text the edit measured for itself "
                "(design spin box and combo box sizes)"},
        {"samples-(Microsoft365-(Light|Dark)|Photoshop-(DarkGray|Black)|VisualStudio2019-(Blue|Dark|Light))-dpr[12]"
         "\\|RibbonBackstageSample\\|normal\\|contrast\\|.*",
                "backstage sample outside the Office styles: the selected menu entry and the page texts keep fixed "
                "colours (#464646 on the dark pages and on the grey selection, #E1E1E1 on the Photoshop blue), and "
                "at ratio 2 the title area's Options text fades into its bar"},
        {"samples-Photoshop-(LightGray|Gray)-dpr2\\|RibbonBackstageSample\\|normal\\|contrast\\|Options",
                "backstage sample, Photoshop at ratio 2: the title area's Options text fades into its bar"},
        {"samples-Microsoft365-(Light|Dark)-dpr[12]\\|RibbonGroupScrollingSample\\|normal\\|clipped\\|Buttons num.*",
                "Microsoft365: the elided group captions \"Buttons num\u2026\" run past their group by a pixel"},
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
    verifyShippedStyleGallery(index, QStringLiteral("samples"), sampleCases(index), exceptions, openFaults);
}

QTEST_MAIN(tst_SampleGallery)
#include "tst_samplegallery.moc"
