#ifndef VORLIN_CHARTPOLARVIEW2D_P_H
#define VORLIN_CHARTPOLARVIEW2D_P_H

#include "ChartPolarView2D.h"
#include "cartesian/ChartAxisItem_p.h"
#include "cartesian/ChartAxis_p.h"
#include "chart/ChartView_p.h"
#include "items/GraphicsItem_p.h"
#include "polar/ChartPolarLayer_p.h"

#include <QtCore/QHash>
#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <cmath>
#include <limits>

VORLIN_BEGIN_NAMESPACE

class ChartPolarAxisXItem;
class ChartPolarAxisYItem;
class ChartPolarViewItem;

class VORLIN_CHART_EXPORT ChartPolarView2DPrivate : public ChartViewPrivate
{
public:
    ~ChartPolarView2DPrivate() override;
    ChartViewItem *createViewItem(GraphicsItem *parent) override;
    void forgetAxis(ChartAxis *axis) override;

    ChartPolarAxisX *axisX = nullptr;
    ChartPolarAxisY *axisY = nullptr;
    int type = ChartPolarView2D::Circle;
    int startAngle = 0;
    // What the view drew under its series, and each axis' own drawing, kept for the next paint.
    enum Layer { UnderSeries, AngularAxis, RadialAxis, LayerCount };
    ChartPolarLayer layers[LayerCount];
};

// The sizes text painters measured for an axis' tick texts in one font, kept from one layout to the next.
class VORLIN_CHART_EXPORT ChartPolarTextSizes
{
public:
    // What a text painter measures for the text in the font.
    QSizeF sizeOf(const QString &text, const QFont &font);

private:
    QFont m_font;
    int m_dpiX = 0, m_dpiY = 0;
    QHash<QString, QSizeF> m_sizes;
};

class VORLIN_CHART_EXPORT ChartPolarAxisXPrivate : public ChartAxisPrivate
{
public:
    ChartAxisItem *createItem(GraphicsItem *parent) override;
    ChartPolarTextSizes textSizes;
};

class VORLIN_CHART_EXPORT ChartPolarAxisYPrivate : public ChartAxisPrivate
{
public:
    ChartAxisItem *createItem(GraphicsItem *parent) override;
    ChartPolarTextSizes textSizes;
};

// Shared part of the two polar axis items: the plot circle and the paint hooks the view item calls.
class VORLIN_CHART_EXPORT ChartPolarAxisItem : public ChartAxisItem
{
    Q_OBJECT
public:
    ChartPolarAxisItem(ChartAxis *axis, QObject *parent);

    void initItem() override { }
    void scrollBy(int dx, int dy) override
    {
        Q_UNUSED(dx);
        Q_UNUSED(dy);
    }

    virtual void paintGridLines(QPainter *painter) = 0;
    virtual void paintInterlaced(QPainter *painter) = 0;
    virtual void paintConstantLines(QPainter *painter, bool behind) = 0;
    virtual void paintStrips(QPainter *painter) { Q_UNUSED(painter); }
    // The same drawing, through calls that may be written down instead.
    virtual void gridLinesTo(ChartPolarOps &ops) = 0;
    virtual void interlacedTo(ChartPolarOps &ops) = 0;
    virtual void constantLinesTo(ChartPolarOps &ops, bool behind) = 0;

    QPoint center() const { return m_center; }
    int radius() const { return m_radius; }
    QRect rect() const { return m_rect; }
    int bandWidth() const { return m_bandWidth; }
    const QList<double> &minorTicks() const { return m_minorTicks; }

protected:
    ChartAxisPrivate *axisPrivate() const;
    ChartPolarTextSizes &textSizes() const;
    ChartPolarViewItem *viewItem() const;
    int viewType() const;
    // The step for a span over a length: the fixed grid spacing when it is usable, else the automatic one.
    double chooseStep(double from, double to, double length, double pixels);
    // Minor tick values between and around the major ones, kept when inside [low, high].
    void collectMinorTicks(const QList<double> &majors, double low, double high);
    void storeCircle(const QRect &square);
    void drawCircleOrPolygon(ChartPolarOps &ops, double radius, const QColor &color, int width, int penStyle);
    // The axis' own drawing (line, ticks, labels) through `ops`.
    virtual void ownTo(ChartPolarOps &ops) = 0;
    // Paints the axis' own drawing, kept in the view's layer `which` where that keeps the picture.
    void paintOwn(QPainter *painter, int which);

    QList<double> m_minorTicks;
    QRect m_rect;
    int m_bandWidth = 0;
    QPoint m_center;
    int m_radius = 0;
};

// One major tick of the angular axis, with where its label goes.
struct ChartPolarAngularTick
{
    double value = 0;
    QString text;
    QSize size = QSize(-1, -1);
    QSizeF textSize = QSizeF(-1, -1);
    QPointF textPos;
};

class VORLIN_CHART_EXPORT ChartPolarAxisXItem : public ChartPolarAxisItem
{
    Q_OBJECT
public:
    ChartPolarAxisXItem(ChartAxis *axis, QObject *parent);

    void calcSize(const QRect &square, int extent) override;
    void setRect(const QRect &square) override;
    void paint(QPainter *painter) override;
    void paintGridLines(QPainter *painter) override;
    void paintInterlaced(QPainter *painter) override;
    void paintConstantLines(QPainter *painter, bool behind) override;
    void gridLinesTo(ChartPolarOps &ops) override;
    void interlacedTo(ChartPolarOps &ops) override;
    void constantLinesTo(ChartPolarOps &ops, bool behind) override;

    // The terms angleOf works from, taken once for mapping many arguments alike.
    struct AngleMap
    {
        double base = 90; // the start, in degrees counterclockwise from 3 o'clock
        // rangeStart and span are in units of 1 / scale (vln_rangeScale): a turn over huge arguments.
        double scale = 1;
        double rangeStart = 0;
        double span = 0;
        double operator()(double argument) const
        {
            double a = base;
            if (span != 0)
                a -= 360.0 * (argument * scale - rangeStart) / span;
            if (!std::isfinite(a))
                return std::numeric_limits<double>::quiet_NaN();
            if (!(std::fabs(a) < 360)) // inside a turn either way the remainder is the angle itself
                a = std::fmod(a, 360.0);
            if (a < 0)
                a += 360;
            if (a >= 360)
                a -= 360;
            return a * M_PI / 180.0;
        }
    };
    AngleMap angleMap() const;
    // The angle of an argument in radians, in [0, 2pi), growing arguments clockwise from the start.
    double angleOf(double argument) const { return angleMap()(argument); }
    const QList<ChartPolarAngularTick> &ticks() const { return m_labels; }
    // The rectangles of the labels it draws, as laid out.
    void appendLabelRects(QList<QRect> *rects) const;
    double rangeStart() const { return m_rangeStart; }
    double rangeEnd() const { return m_rangeEnd; }

protected:
    void ownTo(ChartPolarOps &ops) override;

private:
    void createTicks();
    QPointF onCircle(double angle, double distance) const;

    QList<ChartPolarAngularTick> m_labels;
    double m_rangeStart = 0;
    double m_rangeEnd = 0;
};

class VORLIN_CHART_EXPORT ChartPolarAxisYItem : public ChartPolarAxisItem
{
    Q_OBJECT
public:
    ChartPolarAxisYItem(ChartAxis *axis, QObject *parent);

    void calcSize(const QRect &square, int extent) override;
    void setRect(const QRect &square) override;
    void paint(QPainter *painter) override;
    void paintGridLines(QPainter *painter) override;
    void paintInterlaced(QPainter *painter) override;
    void paintConstantLines(QPainter *painter, bool behind) override;
    void gridLinesTo(ChartPolarOps &ops) override;
    void interlacedTo(ChartPolarOps &ops) override;
    void constantLinesTo(ChartPolarOps &ops, bool behind) override;

    // The terms distanceOf works from, taken once for mapping many values alike.
    struct DistanceMap
    {
        const ChartAxis *axis = nullptr; // for the logarithm only
        bool logarithmic = false;
        bool empty = true; // an empty range places every value at the centre
        bool reversed = false;
        // min and span are in units of 1 / scale (vln_rangeScale).
        double scale = 1, min = 0, span = 0, radius = 0;
        double operator()(double value) const
        {
            if (empty)
                return 0;
            const double d = ((logarithmic ? axis->transformValue(value) : value) * scale - min) / span * radius;
            return reversed ? radius - d : d;
        }
    };
    DistanceMap distanceMap() const;
    // The distance of a value from the centre in pixels.
    double distanceOf(double value) const { return distanceMap()(value); }
    const QList<Chart2DViewAxisItem::Tick> &ticks() const { return m_labels; }
    QRect bandRect() const { return m_bandRect; }
    // The rectangles of the labels it draws, as laid out.
    void appendLabelRects(QList<QRect> *rects) const;

protected:
    void ownTo(ChartPolarOps &ops) override;

private:
    QList<Chart2DViewAxisItem::Tick> m_labels;
    QRect m_bandRect;
};

class VORLIN_CHART_EXPORT ChartPolarViewItem : public ChartViewItem
{
    Q_OBJECT
public:
    ChartPolarViewItem(ChartPolarView2D *view, QObject *parent);

    void paint(QPainter *painter) override;
    bool hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask) override;
    void layout(const QRect &rect, int axisExtent) override;
    void updateRanges() override;
    void createItems() override;
    // Polar series place their points through pointOf; nothing is laid out per point.
    void layoutSeries() override { }

    ChartPolarView2D *polarView() const { return static_cast<ChartPolarView2D *>(m_view); }
    GraphicsItem *axesContainer() const { return m_axesContainer; }
    ChartPolarAxisXItem *axisXItem() const { return m_axisXItem; }
    ChartPolarAxisYItem *axisYItem() const { return m_axisYItem; }
    QPoint center() const { return m_center; }
    int radius() const { return m_radius; }
    int labelMargin(int side) const { return m_labelMargins[side]; }

    // Sine and cosine of an angle within a few turns, to a unit in the last place: the quarter turn is taken off
    // in two parts and the rest goes through the short series of the system's own library. Places of many
    // points come out as the library's functions give them but for the last bit, at half the time.
    static inline void sineAndCosine(double x, double *sine, double *cosine)
    {
        if (!(std::fabs(x) < 1e5)) {
            *sine = std::sin(x);
            *cosine = std::cos(x);
            return;
        }
        const double quarters = x * 0.63661977236758134308;
        const double k = double(qint64(quarters + (quarters >= 0 ? 0.5 : -0.5)));
        const double r = (x - k * 1.57079632673412561417e+00) - k * 6.07710050650619224932e-11;
        const double z = r * r;
        const double s = r
                + r * z
                        * (-1.66666666666666324348e-01
                                + z
                                        * (8.33333333332248946124e-03
                                                + z
                                                        * (-1.98412698298579493134e-04
                                                                + z
                                                                        * (2.75573137070700676789e-06
                                                                                + z
                                                                                        * (-2.50507602534068634195e-08
                                                                                                + z * 1.58969099521155010221e-10)))));
        const double c = 1 - 0.5 * z
                + z * z
                        * (4.16666666666666019037e-02
                                + z
                                        * (-1.38888888888741095749e-03
                                                + z
                                                        * (2.48015872894767294178e-05
                                                                + z
                                                                        * (-2.75573143513906633035e-07
                                                                                + z
                                                                                        * (2.08757232129817482790e-09
                                                                                                + z * -1.13596475577881948265e-11)))));
        // The quarter decides which of the two each is, and its sign; chosen without a jump, as quarters of
        // points out of order come in no order.
        const int q = int(qint64(k) & 3);
        static const double signs[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
        *sine = ((q & 1) ? c : s) * signs[q][0];
        *cosine = ((q & 1) ? s : c) * signs[q][1];
    }

    // pointOf with the axes' terms taken once, for placing many points alike.
    struct Placer
    {
        bool usable = false;
        ChartPolarAxisXItem::AngleMap angle;
        ChartPolarAxisYItem::DistanceMap distance;
        double cx = 0, cy = 0;
        QPointF operator()(double argument, double value) const { return at(angle(argument), distance(value)); }
        // The point at an angle and a distance these maps gave.
        QPointF at(double a, double d) const
        {
            constexpr double nowhere = std::numeric_limits<double>::quiet_NaN();
            if (!usable || !std::isfinite(a))
                return QPointF(nowhere, nowhere);
            double sine, cosine;
            sineAndCosine(a, &sine, &cosine);
            return QPointF(cx + d * cosine, cy - d * sine);
        }
    };
    Placer placer() const;
    // The pixel of an (argument, value) pair.
    QPointF pointOf(double argument, double value) const { return placer()(argument, value); }
    // Raises the label margins by how far a label rectangle reaches out of the item rectangle.
    void reportLabelRect(double x, double y, double w, double h);
    // The same into `margins` for a view of `rect`, away from the view (on another thread); taken in afterwards.
    static void widenLabelMargins(const QRect &rect, int margins[4], double x, double y, double w, double h);
    void reportLabelMargins(const int margins[4]);
    // Whether the labels are laid out only for the margins they take beyond the item rectangle: a later pass lays
    // every one out afresh and moves them apart.
    bool laysOutLabelsForMargins() const { return m_labelsForMargins; }
    // The polygon through the angular ticks at a distance from the centre, or a circle while there are too few.
    void paintPolygonOutline(QPainter *painter, double radius, const QColor &color, int width, int penStyle);
    // A layer the view keeps between paints (ChartPolarView2DPrivate::Layer); null without a view.
    ChartPolarLayer *layer(int which) const;

private:
    GraphicsItem *m_axesContainer = nullptr;
    ChartPolarAxisXItem *m_axisXItem = nullptr;
    ChartPolarAxisYItem *m_axisYItem = nullptr;
    int m_labelMargins[4] = {0, 0, 0, 0};
    bool m_labelsForMargins = false;
    QPoint m_center;
    int m_radius = 0;
    QList<QPointF> m_outline;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTPOLARVIEW2D_P_H
