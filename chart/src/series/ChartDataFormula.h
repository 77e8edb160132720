/*
 * Lets a series take its points from a calculation instead of from added values.
 * ChartSeries::setDataFormula() empties the series' table, sets the parent and then calls
 * buildPoints(), so an implementation can rely on parentSeries() there.
 */
#ifndef VORLIN_CHARTDATAFORMULA_H
#define VORLIN_CHARTDATAFORMULA_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class ChartSeries;
class ChartDataFormulaPrivate;

// Computes what a series shows from other data.
class VORLIN_CHART_EXPORT ChartDataFormula : public QObject
{
    Q_OBJECT
public:
    explicit ChartDataFormula(QObject *parent = nullptr);
    ~ChartDataFormula() override;

    ChartSeries *parentSeries() const;
    void setParentSeries(ChartSeries *series);
    QVariant data() const;
    void setData(const QVariant &data);

    virtual void buildPoints() = 0;
    virtual bool isNonDiscreteCurve() const;
    virtual int inputSeriesCount() const;
    virtual ChartSeries *inputSeriesAt(int index) const;
    virtual int findInputSeriesIndex(ChartSeries *series) const;
    virtual QString formulaToString() const = 0;
    virtual bool calcYValue(double x, QVariant &value) = 0;

protected:
    ChartDataFormula(ChartDataFormulaPrivate &d, QObject *parent);
    // Owned: the destructor deletes it, so a private object passed to the protected constructor
    // must come from new.
    ChartDataFormulaPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(ChartDataFormula)
    Q_DISABLE_COPY(ChartDataFormula)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTDATAFORMULA_H
