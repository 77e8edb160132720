#ifndef VORLIN_STYLECONFIG_P_H
#define VORLIN_STYLECONFIG_P_H

#include <QtCore/QXmlStreamReader>

#include "style/StyleConfig.h"

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// Reads one style configuration document into a StyleConfig.
class StyleConfigReader
{
public:
    StyleConfigReader(const QString &path, const QString &theme, StyleConfig *config);

    bool read(QIODevice *device);
    QString errorString() const;
    // Whether a pixmap name was refused with a warning.
    bool warned() const { return m_warned; }

private:
    void readGlobal();
    void readWidget();
    void readPalette(PaletteData &target);
    void readColors(PaletteData &target);
    void readSubControl(StyleConfig::WidgetData &data);
    void readPixelMetric(QHash<QString, MetricData> &target);
    void readStyleHint(QHash<QString, int> &target);
    void readStandardPixmap();
    void readPixmaps(QHash<QString, QStringList> &target);
    bool themeListSelected() const;
    QString readValueText();

    QString path;
    QString theme;
    QXmlStreamReader xml;
    StyleConfig *config;
    bool m_warned = false;
};

// The prefix of the suite's class names in style documents.
const QString &vln_styleDocumentClassPrefix();
// Qt class names and names with our namespace stay, the suite's short names get the namespace.
QString vln_normalizeStyleClassName(const QString &className);
// File ending of the standard images for a widget's DPI: "9x9.png", "11x11.png", "13x13.png" or "18x18.png".
VORLIN_BASE_EXPORT QString vln_standardImageSuffix(const QWidget *widget);

VORLIN_END_NAMESPACE

#endif // VORLIN_STYLECONFIG_P_H
