/*
 * Keeps one style document in two layers: tables for the whole look, and tables keyed by class
 * name whose inner tables have the same shape as the global ones. Palettes nest colour group, role
 * and brush, once for a widget as a whole and again for its named sub-controls. Queries that take
 * a defaultValue let the caller supply the answer for a setting the document lacks.
 */
#ifndef VORLIN_STYLECONFIG_H
#define VORLIN_STYLECONFIG_H

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QPalette>
#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// colour group number -> (colour role number -> brush)
typedef QHash<int, QHash<int, QBrush>> PaletteData;

// Number and scaling flag travel together, so whoever reads the value can decide whether DPI
// scaling applies to it.
struct MetricData
{
    int value = 0;
    // Scaling is opted out of: an entry that says nothing stays scalable.
    bool scalableDpi = true;
};

// A parsed style configuration document (palettes, metrics, hints, pixmaps).
class VORLIN_BASE_EXPORT StyleConfig
{
public:
    struct WidgetData
    {
        PaletteData palette;
        QHash<QString, PaletteData> subControls;
        // Starts at -1 so that a missing setting differs from an explicit 0 or 1, which a bool
        // could not show. The next field works the same way.
        int hover = -1;
        int autoFillBackground = -1;
    };

    StyleConfig();
    ~StyleConfig();

    bool load(const QString &path, const QString &theme);
    void clear();
    // The reader's message of the last failed load, empty after a good one.
    QString errorString() const;

    void setPaletteFromGlobal(QPalette::ColorGroup group, QPalette::ColorRole role, QPalette &palette) const;
    QPalette getWidgetPalette(const QString &className) const;
    QPalette getWidgetPalette(QWidget *widget) const;
    void updateWidgetAttribute(QWidget *widget);
    void setWidgetAttribute(QWidget *widget, const WidgetData &data);
    QColor standardColorPixmap(uint state) const;
    int styleHint(const QString &className, const QString &hintName, int defaultValue) const;
    // found may stay null. A caller that must tell a configured metric from the fallback needs it,
    // because a configured value can equal defaultValue.
    int pixelMetric(const QWidget *widget, const QString &className, const QString &metricName, int defaultValue,
            bool *found = nullptr) const;
    QString standardPixmapName(const QString &id, const QWidget *widget) const;
    QString widgetPixmapName(const QString &className, const QString &id) const;
    QBrush brushSubControl(const QString &className, const QString &subControlId, QPalette::ColorGroup group,
            QPalette::ColorRole role) const;
    QColor colorSubControl(const QString &className, const QString &subControlId, QPalette::ColorGroup group,
            QPalette::ColorRole role) const;
    QMap<QString, QPalette> getPaletteList() const;
    static QByteArray getMetaObjectClassName(const QString &className);

    // The parsed content (filled by the reader, read by the queries).
    PaletteData globalPalette;
    QHash<uint, QColor> colorStates;
    QHash<QString, QStringList> standardPixmaps;
    QHash<QString, int> globalStyleHints;
    QHash<QString, MetricData> globalPixelMetrics;
    QHash<QString, QHash<QString, QStringList>> widgetPixmaps;
    QHash<QString, QHash<QString, int>> widgetStyleHints;
    QHash<QString, QHash<QString, MetricData>> widgetPixelMetrics;
    QHash<QString, WidgetData> widgets;

private:
    // Takes the parsed content of another configuration (shared, not copied).
    void assignContent(const StyleConfig &other);

    QString m_errorString;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_STYLECONFIG_H
