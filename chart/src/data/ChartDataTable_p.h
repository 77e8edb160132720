#ifndef VORLIN_CHARTDATATABLE_P_H
#define VORLIN_CHARTDATATABLE_P_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QVariant>
#include <vector>
#include <VorlinChart/ChartDataPoint.h>

VORLIN_BEGIN_NAMESPACE

// What a chart asks of every point of a table at each update, kept between updates: the arguments and values
// in two flat arrays, their finite ranges, and whether the arguments come in order. Appended points extend it;
// any other change makes it again.
struct ChartTableSummary
{
    QList<double> xs;
    QList<double> ys;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool anyX = false; // some argument is finite
    bool anyY = false; // some value is finite
    bool sortedX = true; // the arguments never go down and all are finite
    bool plain = true; // every point has one value and no colour of its own
    bool finiteX = true; // every argument is finite
    int count = 0;
    quint64 revision = ~quint64(0);
    // For arguments out of order, made when first asked for: the table indexes in argument order (stable) and
    // the arguments and values in that order.
    std::vector<int> order;
    QList<double> placeXs;
    QList<double> placeYs;
    bool hasOrder = false;
    // A value changed in place: placeYs, or the value range, are gathered again when next asked for.
    bool placeYsStale = false;
    bool rangeYStale = false;
    // The points whose value alone changed in place since revision `editsFrom`, one a revision, oldest first:
    // what was worked out of the others still holds. An index i is kept as ~i where the value became finite or
    // stopped being so. Forgotten past a bound, when more changed.
    quint64 editsFrom = ~quint64(0);
    std::vector<int> edits;
    std::vector<double> editedFrom; // each edit's value before it
    static constexpr size_t kMaxEdits = 4096;
    // The points edited since `since`, a revision of this summary, into `from` and `to`; false where the points
    // changed otherwise since, or the edits are forgotten.
    bool editedSince(quint64 since, const int **from, const int **to) const
    {
        if (since < editsFrom || since > revision || since - editsFrom > edits.size())
            return false;
        *from = edits.data() + (since - editsFrom);
        *to = edits.data() + edits.size();
        return true;
    }
    // The value before the edit at `edit`, one of those editedSince() gave.
    double valueBefore(const int *edit) const { return editedFrom[size_t(edit - edits.data())]; }
};

// The point table of a series.
class VORLIN_CHART_EXPORT ChartDataTablePrivate : public QObject
{
    Q_OBJECT
public:
    ChartDataTablePrivate();
    ~ChartDataTablePrivate() override;

    void setSeries(ChartSeries *series);
    ChartSeries *series() const { return m_series; }

    int count() const { return int(m_points.size()); }
    ChartDataPoint *at(int i);
    const ChartDataPoint *at(int i) const;
    void reserve(int n);
    void clear();
    void remove(int i);
    void removeRange(int i, int n);
    ChartDataPoint *insertPoint(int i, const ChartDataPoint &source);

    ChartDataPoint *addXY(double x, double y, const QString &label = QString(), const QColor &color = QColor());
    ChartDataPoint *addXY(const QPointF &p, const QString &label = QString(), const QColor &color = QColor());
    ChartDataPoint *addXY(
            const QVariant &x, const QVariant &y, const QString &label = QString(), const QColor &color = QColor());
    void addXY(const QList<QPointF> &points, const QList<QString> &labels, const QList<QColor> &colors);
    void addXY(const QList<double> &xs, const QList<double> &ys, const QList<QString> &labels,
            const QList<QColor> &colors);
    ChartDataPoint *addXYY1(
            double x, double y, double y1, const QString &label = QString(), const QColor &color = QColor());
    ChartDataPoint *addXYY1Y2Y3(const QString &argument, double y, double y1, double y2, double y3,
            const QString &label = QString(), const QColor &color = QColor());
    ChartDataPoint *addY(
            double y, bool exploded = false, const QString &label = QString(), const QColor &color = QColor());
    ChartDataPoint *addY(const QVariant &y, const QString &label = QString(), const QColor &color = QColor());
    ChartDataPoint *addAxisPointY(double y, const QString &text);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString legendText() const { return m_legendText; }
    void setLegendText(const QString &text);
    QString pointLegendFormat() const { return m_pointLegendFormat; }
    void setPointLegendFormat(const QString &format);
    int paletteIndex() const { return m_paletteIndex; }
    void setPaletteIndex(int index) { m_paletteIndex = index; }
    void setPointPaletteIndex(int i, int paletteIndex);

    void requestUpdate();
    // A point was changed in place: what was summed up of the points is stale.
    void pointEdited() { ++m_revision; }
    // The value of the one-value point at `index` went from `before` to its value now: the arguments and their
    // order stand, the summary takes the value in place.
    void valueEdited(int index, double before);
    // The summary of the points as they are now.
    const ChartTableSummary &summary();
    // The summary with its argument order made, for finite arguments out of order; null otherwise.
    const ChartTableSummary *orderedSummary();
    // The indexes of `n` finite arguments in argument order, equal arguments in index order, into `order`.
    static void sortedOrder(const double *xs, int n, int *order);

private:
    ChartDataPoint *place(int position, const ChartDataPoint &point);
    template<typename... Args>
    ChartDataPoint *append(Args &&...args);
    template<typename Make>
    void appendPoints(qsizetype n, const QList<QString> &labels, const QList<QColor> &colors, Make make);
    void renumber(int from);
    // The storage moved or shrank: the chart must not use items that point into it.
    void storageChanged();

    ChartSeries *m_series = nullptr;
    QList<ChartDataPoint> m_points;
    QString m_name;
    QString m_legendText;
    QString m_pointLegendFormat;
    int m_paletteIndex = 0;
    quint64 m_revision = 0;
    ChartTableSummary m_summary;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTDATATABLE_P_H
