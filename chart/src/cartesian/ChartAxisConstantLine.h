/*
 * Declares the data objects for a line at one axis value and for a band between two, which the
 * axis item reads when it paints and when it fills the legend. Each position is a number with an
 * optional text beside it, and a reader takes the text if it is not empty. The colour getters may
 * answer from the theme, so their result can differ from the stored field.
 */
#ifndef VORLIN_CHARTAXISCONSTANTLINE_H
#define VORLIN_CHARTAXISCONSTANTLINE_H

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <VorlinChart/ChartObject.h>

VORLIN_BEGIN_NAMESPACE

class ChartLineDrawHelper;
class ChartFillDrawHelper;

// A line across the plot area at one value of an axis, with an optional text.
class VORLIN_CHART_EXPORT ChartAxisConstantLine : public ChartObject
{
    Q_OBJECT
public:
    explicit ChartAxisConstantLine(QObject *parent = nullptr);
    ~ChartAxisConstantLine() override;

    bool showInLegend() const { return m_showInLegend; }
    void setShowInLegend(bool show);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QString legendText() const { return m_legendText; }
    void setLegendText(const QString &text);
    // Empty means that axisValue() gives the position. The number is not worked out from a text,
    // so look at this one first.
    QString axisValueText() const { return m_axisValueText; }
    void setAxisValue(const QString &text);
    double axisValue() const { return m_axisValue; }
    // Setting the number clears the text position.
    void setAxisValue(double value);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    QColor color() const;
    void setColor(const QColor &color);
    int textAlignment() const { return m_textAlignment; }
    void setTextAlignment(int alignment);
    bool antialiasing() const { return m_antialiasing; }
    void setAntialiasing(bool antialiasing);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    bool textBelow() const { return m_textBelow; }
    void setTextBelow(bool below);
    bool showBehind() const { return m_showBehind; }
    void setShowBehind(bool behind);
    ChartLineDrawHelper *lineStyle() const { return m_lineStyle; }

private:
    bool m_showInLegend = true;
    bool m_visible = true;
    QString m_text;
    // While this is empty, the legend shows m_text instead.
    QString m_legendText;
    QString m_axisValueText;
    double m_axisValue = 0;
    // Invalid until set, which lets textColor() tell a chosen colour from the theme's.
    QColor m_textColor;
    QColor m_color;
    // 1 puts the text at the left end of a horizontal line or the bottom of a vertical one, 2 at
    // the right or the top; other values centre it.
    int m_textAlignment = 1;
    bool m_antialiasing = false;
    QFont m_font;
    // On a vertical line, true moves the text from the right side of the line to the left.
    bool m_textBelow = false;
    bool m_showBehind = false;
    ChartLineDrawHelper *m_lineStyle;
};

// A band across the plot area between two values of an axis.
class VORLIN_CHART_EXPORT ChartAxisIntervalStreak : public ChartObject
{
    Q_OBJECT
public:
    explicit ChartAxisIntervalStreak(QObject *parent = nullptr);
    ~ChartAxisIntervalStreak() override;

    bool showInLegend() const { return m_showInLegend; }
    void setShowInLegend(bool show);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QString legendText() const { return m_legendText; }
    void setLegendText(const QString &text);
    QString axisMinValueText() const { return m_minText; }
    QString axisMaxValueText() const { return m_maxText; }
    double axisMinValue() const { return m_min; }
    double axisMaxValue() const { return m_max; }
    void setAxisMinValue(const QString &text);
    void setAxisMaxValue(const QString &text);
    // Setting a number clears the matching text position.
    void setAxisMinValue(double value);
    void setAxisMaxValue(double value);
    QColor color() const;
    void setColor(const QColor &color);
    QColor color2() const;
    void setColor2(const QColor &color);
    ChartFillDrawHelper *fillStyle() const { return m_fill; }

private:
    bool m_showInLegend = true;
    bool m_visible = true;
    QString m_text;
    QString m_legendText;
    QString m_minText;
    QString m_maxText;
    // Used only while the matching text is empty. The ends may be given in either order, since the
    // painted rectangle is normalized.
    double m_min = 0;
    double m_max = 0;
    QColor m_color;
    QColor m_color2;
    ChartFillDrawHelper *m_fill;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTAXISCONSTANTLINE_H
