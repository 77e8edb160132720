/*
 * Declares the settings object for a series' value labels, with its data held behind a private
 * pointer. Changing a setting asks the chart to update, while change signals exist just for the
 * font and the visibility. The text of a label comes from pointLabel(), which subclasses can
 * override.
 */
#ifndef VORLIN_CHARTSERIESLABEL_H
#define VORLIN_CHARTSERIESLABEL_H

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <VorlinChart/ChartObject.h>

VORLIN_BEGIN_NAMESPACE

class ChartBorder;
class ChartDataPoint;
class ChartFillDrawHelper;
class ChartSeriesLabelPrivate;

// The value labels of a series' points.
class VORLIN_CHART_EXPORT ChartSeriesLabel : public ChartObject
{
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(bool showLines READ showLines WRITE setShowLines)
    Q_PROPERTY(int lineLength READ lineLength WRITE setLineLength)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
public:
    explicit ChartSeriesLabel(QObject *parent = nullptr);
    ~ChartSeriesLabel() override;

    QFont font() const;
    void setFont(const QFont &font);
    bool isVisible() const;
    void setVisible(bool visible);
    // May be invalid when no colour was set; the label item then chooses one.
    QColor textColor() const;
    void setTextColor(const QColor &color);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    QColor lineColor() const;
    void setLineColor(const QColor &color);
    QColor borderColor() const;
    void setBorderColor(const QColor &color);
    ChartBorder *border() const;
    ChartFillDrawHelper *fill() const;
    bool showLines() const;
    void setShowLines(bool show);
    int lineLength() const;
    void setLineLength(int length);
    bool antialiasing() const;
    void setAntialiasing(bool antialiasing);
    QString format() const;
    // A printf-style format with one floating-point conversion; other formats show the default text.
    void setFormat(const QString &format);

    // Pass -1 as valueIndex to let the point's series choose the value. A null point gives an
    // empty string.
    virtual QString pointLabel(ChartDataPoint *point, int valueIndex) const;

Q_SIGNALS:
    void fontChanged(QFont font);
    void visibleChanged(bool visible);

protected:
    // For subclasses with a larger private object; this class deletes it in its destructor.
    ChartSeriesLabel(ChartSeriesLabelPrivate &d, QObject *parent);
    ChartSeriesLabelPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(ChartSeriesLabel)
    friend class ChartSeriesItem;
    // The label item is a friend, which gives it access to the private data.
    friend class ChartSeriesLabelItem;
    Q_DISABLE_COPY(ChartSeriesLabel)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTSERIESLABEL_H
