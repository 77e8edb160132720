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
    // "Office2016-Black-Teal", "Photoshop-Gray", "Common": the parts a style has.
    QString name() const
    {
        QString n = family;
        for (const QString &part : {theme, accent}) {
            if (part != QLatin1String("-"))
                n += QLatin1Char('-') + part;
        }
        return n;
    }
};

QList<ShippedStyle> shippedStyles();
QList<ShippedStyle> shippedStyles(const QString &family);
QStringList shippedFamilies();

// Installs the style on the application (which owns it) and lets the change settle.
void installStyle(const ShippedStyle &style);

struct GalleryCase;
struct GalleryException;
// A library's gallery test over every shipped style: the _data function adds an "index" column
// with a row per style matching $VORLIN_GALLERY_FILTER; the test function installs that row's
// style, renders the cases as "<prefix>-<style>-dpr<N>" and verifies them against the tables.
void addShippedStyleRows();
void verifyShippedStyleGallery(int index, const QString &prefix, const QList<GalleryCase> &cases,
        const QList<GalleryException> &exceptions, const QList<GalleryException> &openFaults);

} // namespace TestSupport
VORLIN_END_NAMESPACE

#endif
