/*
 * Declares the Cartesian view, which owns its axes and holds the settings its items read.
 */
#ifndef VORLIN_CHARTVIEW2D_H
#define VORLIN_CHARTVIEW2D_H

#include <QtCore/QRect>
#include <VorlinChart/ChartView.h>

VORLIN_BEGIN_NAMESPACE

class ChartAxis;
class ChartViewItem;
class ChartView2DPrivate;

// The Cartesian diagram view: four axes, a plot area and the series drawn in it.
class VORLIN_CHART_EXPORT ChartView2D : public ChartView
{
    Q_OBJECT
public:
    explicit ChartView2D(QObject *parent = nullptr);
    ~ChartView2D() override;

    // Do not keep these pointers for long: an axis that the application deletes is replaced by a
    // new object.
    ChartAxis *axisX() const;
    ChartAxis *axisY() const;
    ChartAxis *secondaryAxisX() const;
    ChartAxis *secondaryAxisY() const;
    // Null if none of the four axes has this id.
    ChartAxis *axis(unsigned int id) const;

    bool isRotated() const;
    void setRotated(bool rotated);
    bool isZoomEnabled() const;
    void setZoomEnabled(bool enabled);
    bool isScrollBarEnabled() const;
    void setScrollBarEnabled(bool enabled);
    QRect boundingRect() const;
    // The rectangle stored is the item's own; rect is not used.
    void updateLayout(ChartViewItem *item, const QRect &rect);

private:
    VORLIN_DECLARE_PRIVATE(ChartView2D)
    friend class Chart2DViewItem;
    Q_DISABLE_COPY(ChartView2D)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTVIEW2D_H
