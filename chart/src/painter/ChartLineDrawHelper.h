/*
 * Holds the stroke settings of a chart part; the colour is not among them and comes with each
 * drawing call.
 */
#ifndef VORLIN_CHARTLINEDRAWHELPER_H
#define VORLIN_CHARTLINEDRAWHELPER_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtGui/QColor>
#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;

VORLIN_BEGIN_NAMESPACE

// How a chart part is stroked: thickness and pen style.
class VORLIN_CHART_EXPORT ChartLineDrawHelper : public QObject
{
public:
    explicit ChartLineDrawHelper(QObject *parent = nullptr);
    ~ChartLineDrawHelper() override;

    int thickness() const { return m_thickness; }
    void setThickness(int thickness) { m_thickness = thickness; }
    int dashStyle() const { return m_dashStyle; }
    void setDashStyle(int style) { m_dashStyle = style; }

    void drawLine(QPainter *p, const QPointF &p1, const QPointF &p2, const QColor &color);
    void drawSpline(QPainter *p, const QList<QPointF> &points, const QColor &color);
    void drawPolyline(QPainter *p, const QList<QPointF> &points, const QColor &color);

private:
    // Pen width in the painter's logical units; 0 makes a cosmetic pen in Qt, one pixel wide at
    // any scale.
    int m_thickness = 1;
    // A Qt::PenStyle value kept as an integer and cast back, unchecked, when a pen is needed.
    int m_dashStyle = Qt::SolidLine;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTLINEDRAWHELPER_H
