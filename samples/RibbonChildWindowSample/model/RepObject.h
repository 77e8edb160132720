#ifndef REPOBJECT_H
#define REPOBJECT_H

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtGui/QColor>

class QPaintDevice;
class QPainter;

// Draws one geometric object. Geometry is kept in millimetres and turned into device pixels
// here, so the painter's transform only has to put the model origin in place.
class RepObject
{
public:
    RepObject() = default;
    virtual ~RepObject();

    virtual void draw(QPainter *painter) = 0;

    int state() const { return m_state; }
    void setState(int state) { m_state = state; }

    static QPoint toDevice(const QPaintDevice *device, const QPointF &point);
    // 0 drawn by a tool, 1 normal (and anything unknown), 2 selected, 3 highlighted.
    static QColor stateColor(int state);

protected:
    static const QPaintDevice *deviceOf(QPainter *painter);
    static int dpiX(const QPaintDevice *device);
    static int dpiY(const QPaintDevice *device);

    int m_state = 1;

private:
    Q_DISABLE_COPY(RepObject)
};

class RepGrid : public RepObject
{
public:
    RepGrid(double width, double height, double step);
    void draw(QPainter *painter) override;

    double step = 5.0;
    double width = 0;
    double height = 0;
};

class RepSegmentLine : public RepObject
{
public:
    RepSegmentLine(const QPointF &point1, const QPointF &point2);
    void draw(QPainter *painter) override;

    QPointF point1;
    QPointF point2;
};

class RepCircle : public RepObject
{
public:
    RepCircle(const QPointF &center, double radius);
    void draw(QPainter *painter) override;

    QPointF center;
    double radius = 0;
};

class RepRectangle : public RepObject
{
public:
    RepRectangle(const QPointF &point1, const QPointF &point2);
    void draw(QPainter *painter) override;

    QPointF point1;
    QPointF point2;
};

#endif // REPOBJECT_H
