/*
 * Keeps the background and border settings of one view and creates the graphics item that shows
 * them. The form is a QObject child of its view, so it lives no longer than the view it points to.
 */
#ifndef VORLIN_CHARTVIEWFORM_H
#define VORLIN_CHARTVIEWFORM_H

#include <QtCore/QObject>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class ChartView;
class ChartFillDrawHelper;
class GraphicsItem;

// Background and border of a view's plot area.
class VORLIN_CHART_EXPORT ChartViewForm : public QObject
{
public:
    explicit ChartViewForm(ChartView *view);
    ~ChartViewForm() override;

    ChartView *view() const { return m_view; }

    QBrush backgroundBrush() const { return m_backgroundBrush; }
    void setBackgroundBrush(const QBrush &brush);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    // May return the theme's colour, unlike the two background getters, which return the stored
    // values as they are.
    QColor borderColor() const;
    void setBorderColor(const QColor &color);

    ChartFillDrawHelper *fill() const { return m_fill; }
    // The own fill when it has a style, else the theme's plot-area fill.
    ChartFillDrawHelper *effectiveFill() const;

    // Returns a new item on each call; a subclass can override it to supply another kind.
    virtual GraphicsItem *createItem(GraphicsItem *parent);

protected:
    void requestUpdate();

private:
    ChartView *m_view;
    QBrush m_backgroundBrush;
    QColor m_backgroundColor;
    QColor m_borderColor;
    ChartFillDrawHelper *m_fill;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTVIEWFORM_H
