#ifndef VORLIN_CHARTDATAFORMULA_H
#define VORLIN_CHARTDATAFORMULA_H

#include <QtCore/QObject>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class ChartSeries;

// Computes the points of a series from another source.
class VORLIN_CHART_EXPORT ChartDataFormula : public QObject
{
    Q_OBJECT
public:
    explicit ChartDataFormula(QObject *parent = nullptr);
    ~ChartDataFormula() override;

    ChartSeries *parentSeries() const { return m_parentSeries; }
    virtual void setParentSeries(ChartSeries *series);
    virtual void buildPoints();

private:
    ChartSeries *m_parentSeries = nullptr;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTDATAFORMULA_H
