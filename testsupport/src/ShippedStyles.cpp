/*
 * Lists the styles under test as data and runs the widget gallery over one of them at a time. Each
 * entry joins family, theme and accent names with a factory, so no style object exists until
 * installStyle calls that factory. addShippedStyleRows stores positions in the full list as test
 * rows, and verifyShippedStyleGallery takes such a position, rebuilds the list, installs the
 * style, runs the cases and checks the result. A position stays meaningful only while
 * shippedStyles returns the same entries in the same order.
 */
#include <VorlinTestSupport/ShippedStyles.h>
#include <VorlinTestSupport/StyleGallery.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaEnum>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <VorlinBase/CommonStyle.h>
#include <VorlinStyle/AdobePhotoshopStyle.h>
#include <VorlinStyle/FluentColorizedStyle.h>
#include <VorlinStyle/Microsoft365Style.h>
#include <VorlinStyle/Office2013Style.h>
#include <VorlinStyle/Office2016Style.h>
#include <VorlinStyle/VisualStudio2019Style.h>
#include <VorlinStyle/WindowsUIStyle.h>

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

namespace {

// The position is the accent: entry 2, Green, is created with AccentColor(2). The order must
// therefore follow that enum, and the length must match the bound of 10 in addOffice.
const char *const accentNames[] = {"Blue", "DarkRed", "Green", "Lime", "Magenta", "Orange", "Pink", "Purple", "Red", "Teal"};

template<class S>
void addOffice(QList<ShippedStyle> &list, const QString &family, const QList<QPair<QString, int>> &themes)
{
    for (const auto &theme : themes) {
        for (int accent = 0; accent < 10; ++accent) {
            // Copied so that the factory captures a number and not a reference into themes, which
            // is gone by the time the factory runs.
            const int t = theme.second;
            list.append({family, theme.first, QLatin1String(accentNames[accent]), [t, accent]() -> QStyle * {
                auto *s = new S;
                s->setTheme(typename S::Theme(t));
                s->setAccentColor(OfficeStyle::AccentColor(accent));
                return s;
            }});
        }
    }
}

// The variant without accents; a dash fills that column. Themes travel as int so that one list
// type serves the different enums, and the factory casts back to the enum of S.
template<class S>
void addThemed(QList<ShippedStyle> &list, const QString &family, const QList<QPair<QString, int>> &themes)
{
    for (const auto &theme : themes) {
        const int t = theme.second;
        list.append({family, theme.first, QStringLiteral("-"), [t]() -> QStyle * {
            auto *s = new S;
            s->setTheme(typename S::Theme(t));
            return s;
        }});
    }
}

} // namespace

// Common is entry 0 and each Office theme takes ten entries, so Office2013 Gray with Green is at 1
// + 10 + 2 = 13. Inserting an entry shifts the indexes after it.
QList<ShippedStyle> shippedStyles()
{
    QList<ShippedStyle> list;
    list.append({QStringLiteral("Common"), QStringLiteral("-"), QStringLiteral("-"),
            []() -> QStyle * { return new CommonStyle; }});
    addOffice<Office2013Style>(list, QStringLiteral("Office2013"),
            {{QStringLiteral("White"), Office2013Style::White}, {QStringLiteral("Gray"), Office2013Style::Gray},
                    {QStringLiteral("Dark"), Office2013Style::Dark}});
    addOffice<Office2016Style>(list, QStringLiteral("Office2016"),
            {{QStringLiteral("Colorful"), Office2016Style::Colorful}, {QStringLiteral("White"), Office2016Style::White},
                    {QStringLiteral("DarkGray"), Office2016Style::DarkGray}, {QStringLiteral("Black"), Office2016Style::Black}});
    addThemed<AdobePhotoshopStyle>(list, QStringLiteral("Photoshop"),
            {{QStringLiteral("LightGray"), AdobePhotoshopStyle::LightGray}, {QStringLiteral("Gray"), AdobePhotoshopStyle::Gray},
                    {QStringLiteral("DarkGray"), AdobePhotoshopStyle::DarkGray},
                    {QStringLiteral("Black"), AdobePhotoshopStyle::Black}});
    addThemed<VisualStudio2019Style>(list, QStringLiteral("VisualStudio2019"),
            {{QStringLiteral("Blue"), VisualStudio2019Style::Blue}, {QStringLiteral("Dark"), VisualStudio2019Style::Dark},
                    {QStringLiteral("Light"), VisualStudio2019Style::Light}});
    addThemed<WindowsUIStyle>(list, QStringLiteral("WindowsUI"),
            {{QStringLiteral("Light"), WindowsUIStyle::Light}, {QStringLiteral("Dark"), WindowsUIStyle::Dark}});
    addThemed<Microsoft365Style>(list, QStringLiteral("Microsoft365"),
            {{QStringLiteral("Light"), Microsoft365Style::Light}, {QStringLiteral("Dark"), Microsoft365Style::Dark}});
    addThemed<FluentColorizedStyle>(list, QStringLiteral("FluentColorized"),
            {{QStringLiteral("Light"), FluentColorizedStyle::Light}, {QStringLiteral("Dark"), FluentColorizedStyle::Dark},
                    {QStringLiteral("Blue"), FluentColorizedStyle::Blue},
                    {QStringLiteral("LightBlue"), FluentColorizedStyle::LightBlue},
                    {QStringLiteral("Red"), FluentColorizedStyle::Red}});
    return list;
}

QList<ShippedStyle> shippedStyles(const QString &family)
{
    QList<ShippedStyle> list;
    for (const ShippedStyle &s : shippedStyles()) {
        if (s.family == family)
            list.append(s);
    }
    return list;
}

QStringList shippedFamilies()
{
    QStringList names;
    for (const ShippedStyle &s : shippedStyles()) {
        if (!names.contains(s.family))
            names.append(s.family);
    }
    return names;
}

void installStyle(const ShippedStyle &style)
{
    // A new object is needed on each call, because QApplication::setStyle takes ownership and
    // deletes the style set before it.
    QStyle *created = style.create();
    // Pictures show the state a user ends up seeing, not a frame of a fade.
    if (auto *common = qobject_cast<CommonStyle *>(created))
        common->setAnimationEnabled(false);
    QApplication::setStyle(created);
    QCoreApplication::processEvents();
}

void addShippedStyleRows()
{
    QTest::addColumn<int>("index");
    const QRegularExpression filter(qEnvironmentVariable("VORLIN_GALLERY_FILTER", QStringLiteral(".*")));
    const QList<ShippedStyle> all = shippedStyles();
    for (int i = 0; i < all.size(); ++i) {
        // The pattern is not anchored, so part of a name is enough to select a row. Skipped
        // entries leave gaps: the row carries i from the full list, not a count of the rows added.
        if (filter.match(all.at(i).name()).hasMatch())
            QTest::newRow(qPrintable(all.at(i).name())) << i;
    }
}

void verifyShippedStyleGallery(int index, const QString &prefix, const QList<GalleryCase> &cases,
        const QList<GalleryException> &exceptions, const QList<GalleryException> &openFaults)
{
    // Copied out because the list is a temporary. The style must be installed before the cases
    // run, since their widgets are created under the application style.
    const ShippedStyle style = shippedStyles().at(index);
    installStyle(style);
    const GalleryResult result = runGalleryCases(
            prefix + QLatin1Char('-') + style.name() + QLatin1Char('-') + dprSuffix(), galleryOutputDir(), cases);
    qInfo("%s: %d cases, %d texts, %d findings, %s", qPrintable(result.name), result.cases, result.texts,
            int(result.findings.size()), qPrintable(result.contactSheet));
    verifyGallery(result, exceptions, openFaults);
}

} // namespace TestSupport
VORLIN_END_NAMESPACE
