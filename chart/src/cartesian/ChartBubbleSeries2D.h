/*
 * Declares a 2D point series drawn as bubbles, whose transparency and smallest and largest size
 * are exposed as Qt properties, together with a series label type for it.
 */
#ifndef VORLIN_CHARTBUBBLESERIES2D_H
#define VORLIN_CHARTBUBBLESERIES2D_H

#include <VorlinChart/ChartSeries2D.h>

VORLIN_BEGIN_NAMESPACE

class ChartBubbleSeries2DPrivate;

class VORLIN_CHART_EXPORT ChartBubbleSeriesLabel : public ChartSeriesLabel
{
    Q_OBJECT
public:
    explicit ChartBubbleSeriesLabel(QObject *parent = nullptr);
};

// Points drawn as bubbles whose diameter grows with their second value.
class VORLIN_CHART_EXPORT ChartBubbleSeries2D : public ChartPointSeries
{
    Q_OBJECT
    Q_PROPERTY(int transparency READ transparency WRITE setTransparency)
    Q_PROPERTY(double minSize READ minSize WRITE setMinSize)
    Q_PROPERTY(double maxSize READ maxSize WRITE setMaxSize)
public:
    ChartBubbleSeries2D();
    ~ChartBubbleSeries2D() override;

    // The accessors are named in the Q_PROPERTY entries above, so renaming one without its entry
    // breaks the code moc generates.
    int transparency() const;
    // Alpha of the bubble colours, bounded to 0..255.
    void setTransparency(int transparency);
    double minSize() const;
    void setMinSize(double size);
    double maxSize() const;
    void setMaxSize(double size);
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTBUBBLESERIES2D_H
