#ifndef VORLIN_CHARTTRENDDATAFORMULA_H
#define VORLIN_CHARTTRENDDATAFORMULA_H

#include <QtCore/QPointF>
#include <VorlinChart/ChartDataFormula.h>

VORLIN_BEGIN_NAMESPACE

class ChartTrendDataFormulaPrivate;

// A least-squares trend curve through the points of an entry series, drawn by a line series.
class VORLIN_CHART_EXPORT ChartTrendDataFormula : public ChartDataFormula
{
    Q_OBJECT
public:
    enum TrendType { LinearTrend = 0, ExponentialTrend = 1, LogarithmicTrend = 2, PolynomialTrend = 3, PowerTrend = 4 };

    ChartTrendDataFormula(TrendType type, ChartSeries *entrySeries, const QVariant &data = QVariant());
    ~ChartTrendDataFormula() override;

    void setTrendType(TrendType type, const QVariant &data = QVariant());
    TrendType trendType() const;
    void setPolynomialTrendOrder(int order);
    int polynomialTrendOrder() const;
    void setEntrySeries(ChartSeries *series);
    void setTrendRange(double a, double b);
    void trendRange(double &start, double &end) const;
    const QList<double> &coefficients() const;
    void setCoefficients(const QList<double> &coefficients);
    void appendCoefficient(double value);
    void clearCoefficients();
    const QList<QPointF> &screenPoints() const;

    bool isNonDiscreteCurve() const override { return true; }
    bool calcYValue(double x, QVariant &value) override;
    void buildPoints() override;
    // The curve in pixels for the current axes; changes neither points nor axes, so painting may call it.
    void buildCurve();
    // Puts a set trend range on the X axis without asking for an update (used by the range pass).
    void applyTrendRange();
    QString formulaToString() const override;

    // The curve's value at an argument; invalid where the curve has none.
    QVariant evaluate(double x);
    void calculateCoefficients();

private:
    ChartTrendDataFormulaPrivate *trendPrivate() const;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTTRENDDATAFORMULA_H
