#include <VorlinTestSupport/ShippedStyles.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaEnum>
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

const char *const accentNames[] = {"Blue", "DarkRed", "Green", "Lime", "Magenta", "Orange", "Pink", "Purple", "Red", "Teal"};

template<class S>
void addOffice(QList<ShippedStyle> &list, const QString &family, const QList<QPair<QString, int>> &themes)
{
    for (const auto &theme : themes) {
        for (int accent = 0; accent < 10; ++accent) {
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
    QApplication::setStyle(style.create());
    QCoreApplication::processEvents();
}

} // namespace TestSupport
VORLIN_END_NAMESPACE
