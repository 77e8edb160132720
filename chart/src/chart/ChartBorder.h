/*
 * Holds the visibility, colour, thickness and rounding of a frame and draws it on request. The
 * setters just store their value, so a change shows at the next paint that the owner triggers.
 * Both draw methods take the colour as an argument and do not read m_color or m_rounded.
 */
#ifndef VORLIN_CHARTBORDER_H
#define VORLIN_CHARTBORDER_H

#include <QtCore/QObject>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;

VORLIN_BEGIN_NAMESPACE

// Frame settings of a chart part; the owner requests the updates.
class VORLIN_CHART_EXPORT ChartBorder : public QObject
{
public:
    explicit ChartBorder(QObject *parent = nullptr);
    ~ChartBorder() override;

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }
    int thickness() const { return m_thickness; }
    void setThickness(int thickness) { m_thickness = thickness; }
    int rounded() const { return m_rounded; }
    void setRounded(int rounded) { m_rounded = rounded; }

    void draw(QPainter *painter, const QRectF &rect, const QColor &color);
    void drawRounded(QPainter *painter, const QRectF &rect, const QColor &color, int rx, int ry);

private:
    QColor m_color;
    // At 0 or below nothing is drawn, even while m_visible is true.
    int m_thickness = 1;
    int m_rounded = -1;
    bool m_visible = true;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTBORDER_H
