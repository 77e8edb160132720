/*
 * Declares the public legend object, whose settings live in a private object that the legend item
 * reads directly as a friend. Changes to visibility and font are announced by signals; the other
 * setters offer none.
 */
#ifndef VORLIN_CHARTLEGEND_H
#define VORLIN_CHARTLEGEND_H

#include <QtCore/QSize>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <VorlinChart/ChartObject.h>

VORLIN_BEGIN_NAMESPACE

class ChartBorder;
class ChartFillDrawHelper;
class ChartLegendPrivate;

class VORLIN_CHART_EXPORT ChartLegend : public ChartObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
public:
    // The numbers matter: the item's placement code compares them as plain integers, with 0 and 4
    // as the two outside positions.
    enum LegendAlignment {
        LegendNearOutside = 0,
        LegendNear = 1,
        LegendCenter = 2,
        LegendFar = 3,
        LegendFarOutside = 4
    };
    Q_ENUM(LegendAlignment)
    enum LegendDirection { LegendTopToBottom = 0, LegendLeftToRight = 1 };
    Q_ENUM(LegendDirection)

    explicit ChartLegend(QObject *parent = nullptr);
    ~ChartLegend() override;

    bool isVisible() const;
    void setVisible(bool visible);
    QFont font() const;
    void setFont(const QFont &font);
    QSize markerSize() const;
    void setMarkerSize(const QSize &size);
    bool isMarkerVisible() const;
    void setMarkerVisible(bool visible);
    bool antialiasing() const;
    void setAntialiasing(bool antialiasing);
    LegendAlignment horizontalAlignment() const;
    void setHorizontalAlignment(LegendAlignment alignment);
    LegendAlignment verticalAlignment() const;
    void setVerticalAlignment(LegendAlignment alignment);
    LegendDirection direction() const;
    void setDirection(LegendDirection direction);
    // 0, the default, lets direction() choose between a single column and a single row.
    int columnCount() const;
    void setColumnCount(int count);
    // Returns the colour in effect, which may be the theme's rather than one set here;
    // borderColor() and borderRounded() work alike.
    QColor textColor() const;
    void setTextColor(const QColor &color);
    QColor borderColor() const;
    void setBorderColor(const QColor &color);
    int borderRounded() const;
    ChartBorder *border() const;
    ChartFillDrawHelper *backgroundFill() const;

Q_SIGNALS:
    void fontChanged(QFont font);
    void visibleChanged(bool visible);

protected:
    // Owned by the legend and deleted in its destructor.
    ChartLegendPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(ChartLegend)
    friend class Chart2DItem;
    friend class ChartLegendItem;
    Q_DISABLE_COPY(ChartLegend)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTLEGEND_H
