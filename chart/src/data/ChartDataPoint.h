#ifndef VORLIN_CHARTDATAPOINT_H
#define VORLIN_CHARTDATAPOINT_H

#include <QtCore/QSharedDataPointer>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class ChartSeries;
class ChartDataTablePrivate;
class ChartDataPointTexts;

// One data point: an argument, up to four values and its texts.
class VORLIN_CHART_EXPORT ChartDataPoint
{
public:
    ChartDataPoint();
    ChartDataPoint(double x, double y, const QString &label = QString(), const QColor &color = QColor());
    ChartDataPoint(double x, double y, double y1, const QString &label = QString(), const QColor &color = QColor());
    ChartDataPoint(const QString &argument, double y, double y1, double y2, double y3, const QString &label = QString(),
            const QColor &color = QColor());
    ChartDataPoint(const ChartDataPoint &other);
    ChartDataPoint(ChartDataPoint &&other) noexcept;
    ChartDataPoint &operator=(const ChartDataPoint &other);
    ChartDataPoint &operator=(ChartDataPoint &&other) noexcept;
    virtual ~ChartDataPoint();

    void init();

    double valueX() const { return m_valueX; }
    void setValueX(double value);
    double valueY() const;
    double valueY1() const;
    double valueY2() const;
    double valueY3() const;
    void setValueY(double value);
    void setValueY1(double value);
    void setValueY2(double value);
    void setValueY3(double value);
    int valueCount() const;

    QString legendText() const;
    void setLegendText(const QString &text);
    QColor color() const;
    void setColor(const QColor &color);
    QString label() const;
    void setLabel(const QString &label);
    QString tooltip() const;
    void setTooltip(const QString &tooltip);
    QString axisLabelX() const;
    void setAxisLabelX(const QString &text);
    QString axisLabelY() const { return QString(); }
    void setAxisLabelY(const QString &text) { Q_UNUSED(text); }

    bool isExploded() const;
    void setExploded(bool exploded);
    int paletteIndex() const { return m_paletteIndex; }
    int index() const { return m_index; }

    ChartSeries *series() const;

    // The leading decimal number of a text, read the same in every locale; 0 when there is none.
    static double leadingNumber(const QString &text);

private:
    void requestUpdate();

    // Whatever most points lack, shared between copies and made only when a point has it: the texts, the values
    // after the first, an own colour, the exploded flag, a value count other than 1.
    ChartDataPointTexts *texts();
    const ChartDataPointTexts *constTexts() const { return m_texts.constData(); }

    // A table of a million points is filled faster than the kernel can hand out fresh memory: every byte here
    // counts.
    ChartDataTablePrivate *m_table = nullptr;
    double m_valueX = 0;
    double m_valueY = 0;
    QSharedDataPointer<ChartDataPointTexts> m_texts;
    int m_paletteIndex = 0;
    int m_index = -1;

    friend class ChartDataTablePrivate;
};

VORLIN_END_NAMESPACE

// Its members move by copying their bytes, so a growing table moves its points in one block.
Q_DECLARE_TYPEINFO(VORLIN_PREPEND_NAMESPACE(ChartDataPoint), Q_RELOCATABLE_TYPE);

#endif // VORLIN_CHARTDATAPOINT_H
