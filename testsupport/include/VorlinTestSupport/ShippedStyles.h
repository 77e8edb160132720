#ifndef VORLIN_TESTSUPPORT_SHIPPEDSTYLES_H
#define VORLIN_TESTSUPPORT_SHIPPEDSTYLES_H

#include <QtCore/QList>
#include <QtCore/QString>
#include <VorlinGlobal/VorlinGlobal.h>

#include <functional>

QT_BEGIN_NAMESPACE
class QStyle;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

// Every style, theme and accent the suite ships.
struct ShippedStyle
{
    QString family;   // "Common", "Office2013", "Office2016", "Photoshop", "VisualStudio2019",
                      // "WindowsUI", "Microsoft365", "FluentColorized"
    QString theme;    // "-" where the style has none
    QString accent;   // "-" where the style has none
    std::function<QStyle *()> create; // configured, not yet installed
    QString name() const { return family + QLatin1Char('-') + theme + QLatin1Char('-') + accent; }
};

QList<ShippedStyle> shippedStyles();
QList<ShippedStyle> shippedStyles(const QString &family);
QStringList shippedFamilies();

// Installs the style on the application (which owns it) and lets the change settle.
void installStyle(const ShippedStyle &style);

} // namespace TestSupport
VORLIN_END_NAMESPACE

#endif
