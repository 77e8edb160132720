#ifndef VORLIN_CHARTAXISCUSTOMLABEL_H
#define VORLIN_CHARTAXISCUSTOMLABEL_H

#include <VorlinChart/ChartObject.h>

VORLIN_BEGIN_NAMESPACE

// A text tied to one value of an axis; the value is given as a number or as a text on the axis's scale.
class VORLIN_CHART_EXPORT ChartAxisCustomLabel : public ChartObject
{
    Q_OBJECT
public:
    explicit ChartAxisCustomLabel(QObject *parent = nullptr);
    ~ChartAxisCustomLabel() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    QString axisValueText() const { return m_axisValueText; }
    // A non-empty text position wins over the number.
    void setAxisValue(const QString &text);
    double axisValue() const { return m_axisValue; }
    // Setting the number clears the text position.
    void setAxisValue(double value);

private:
    QString m_text;
    QString m_axisValueText;
    double m_axisValue = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTAXISCUSTOMLABEL_H
