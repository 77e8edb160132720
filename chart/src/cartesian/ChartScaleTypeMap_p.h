#ifndef VORLIN_CHARTSCALETYPEMAP_P_H
#define VORLIN_CHARTSCALETYPEMAP_P_H

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class ChartAxis;
class ChartAxisItem;
class ChartDataPoint;
class ChartDataTablePrivate;
class Chart2DViewSeriesItem;

// Turns the arguments of an axis's series into axis values and axis values into label texts.
// Mapped arguments are kept by the series items: the application's points are never written.
class VORLIN_CHART_EXPORT ChartScaleTypeMap : public QObject
{
public:
    explicit ChartScaleTypeMap(ChartAxis *axis);
    virtual void mapArguments(ChartAxisItem *item);
    virtual void prepareSeries(ChartDataTablePrivate *table);
    virtual double mapPoint(const ChartDataPoint *point);
    // Whether mapPoint gives every point its X value unchanged.
    virtual bool argumentsAreX() const { return true; }
    virtual QString valueToText(const QString &format, double value) = 0;
    virtual double textToValue(const QString &text) = 0;
    ChartAxis *axis() const { return m_axis; }
    // The step in use, for maps whose texts depend on it.
    double step = 1.0;

private:
    ChartAxis *m_axis;
};

class VORLIN_CHART_EXPORT ChartQualitativeScaleTypeMap : public ChartScaleTypeMap
{
public:
    using ChartScaleTypeMap::ChartScaleTypeMap;
    void mapArguments(ChartAxisItem *item) override;
    void prepareSeries(ChartDataTablePrivate *table) override;
    double mapPoint(const ChartDataPoint *point) override;
    bool argumentsAreX() const override { return false; }
    QString valueToText(const QString &format, double value) override;
    double textToValue(const QString &text) override;
    // The category of a text, -1 when it has none.
    int categoryIndex(const QString &text) const;
    QStringList categories;

private:
    // The categories of the texts of one series, in order.
    // With `places`, an axis that knew no category yet also gives each text's place, so that mapping the texts
    // needs no second look-up while no later series adds categories.
    void prepareTexts(const QStringList &texts, QList<int> *places = nullptr);
    static QStringList textsOf(const ChartDataTablePrivate *table);
    void reindex(int from);
    QHash<QString, int> m_index;
    int m_indexed = -1;
};

class VORLIN_CHART_EXPORT ChartNumericalScaleTypeMap : public ChartScaleTypeMap
{
public:
    using ChartScaleTypeMap::ChartScaleTypeMap;
    QString valueToText(const QString &format, double value) override;
    double textToValue(const QString &text) override;
};

class VORLIN_CHART_EXPORT ChartDateTimeScaleTypeMap : public ChartScaleTypeMap
{
public:
    using ChartScaleTypeMap::ChartScaleTypeMap;
    double mapPoint(const ChartDataPoint *point) override;
    QString valueToText(const QString &format, double value) override;
    double textToValue(const QString &text) override;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTSCALETYPEMAP_P_H
