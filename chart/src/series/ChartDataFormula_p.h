/*
 * Keeps a formula's parent series, input series and free-form data; the virtual destructor lets
 * the formula delete derived private objects through this type.
 */
#ifndef VORLIN_CHARTDATAFORMULA_P_H
#define VORLIN_CHARTDATAFORMULA_P_H

#include <VorlinChart/ChartDataFormula.h>

VORLIN_BEGIN_NAMESPACE

class VORLIN_CHART_EXPORT ChartDataFormulaPrivate
{
public:
    virtual ~ChartDataFormulaPrivate() = default;

    ChartDataFormula *vln_q_ptr = nullptr;
    ChartSeries *parentSeries = nullptr;
    QList<ChartSeries *> inputSeries;
    QVariant data;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTDATAFORMULA_P_H
