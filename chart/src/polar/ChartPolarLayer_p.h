#ifndef VORLIN_CHARTPOLARLAYER_P_H
#define VORLIN_CHARTPOLARLAYER_P_H

#include <QtCore/QByteArray>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QBrush>
#include <QtGui/QFont>
#include <QtGui/QPen>
#include <QtGui/QRegion>
#include <VorlinGlobal/VorlinGlobal.h>

#include <functional>
#include <vector>

class QPainter;
class QImage;

VORLIN_BEGIN_NAMESPACE

class ChartLineDrawHelper;
class ChartFillDrawHelper;

// One drawing call of the polar view's own layers, with every argument it draws from.
struct ChartPolarOp
{
    enum Kind { Circle, Line, HelperLine, GradientPie, RadialFill, Text, RotatedText, BeginAntialiasing,
        EndAntialiasing };
    int kind = Circle;
    static constexpr int kValues = 11;
    double v[kValues] = {};
    int n[3] = {};
    QColor c1, c2;
    QString text;
    QFont font;
    bool operator==(const ChartPolarOp &other) const;
};

// Where the polar view's axes, grid and interlacing go: drawn on a painter, or written down as calls.
class VORLIN_CHART_EXPORT ChartPolarOps
{
public:
    explicit ChartPolarOps(QPainter *painter) : m_painter(painter) { }

    void circle(const QPointF &center, double radius, const QColor &color, int width);
    void line(const QPointF &p1, const QPointF &p2, const QColor &color, double width);
    void helperLine(ChartLineDrawHelper *helper, const QPointF &p1, const QPointF &p2, const QColor &color);
    void gradientPie(const QPointF &center, double rx, double ry, double start, double sweep, double depth, int hole,
            const QRectF &rect, const QColor &c1, const QColor &c2);
    void radialFill(ChartFillDrawHelper *fill, const QPointF &center, double radius, const QColor &c1,
            const QColor &c2);
    // A plain text whose painter measured `size` at `location`.
    void text(const QString &text, const QFont &font, bool antialiasing, const QPointF &location,
            const QSizeF &size, const QColor &color);
    void rotatedText(const QString &text, const QFont &font, bool antialiasing, const QPoint &anchor, int placement,
            float angle, const QSizeF &size, const QColor &color);
    void beginAntialiasing();
    void endAntialiasing();
    // Drawing that cannot be written down: the layer it belongs to is drawn afresh every time.
    void unkept(const std::function<void(QPainter *)> &draw);

    // Writing calls down instead of drawing them.
    void record(std::vector<ChartPolarOp> *ops) { m_ops = ops; }
    bool recording() const { return m_ops; }
    bool keepable() const { return m_keepable; }
    QPainter *painter() const { return m_painter; }

private:
    ChartPolarOp &add(int kind);

    QPainter *m_painter = nullptr;
    std::vector<ChartPolarOp> *m_ops = nullptr;
    bool m_keepable = true;
};

// A layer of the polar view kept between paints: the pixels it covered before and after it was drawn, with the
// calls and the painter's state that drew it. It is laid again only over the same pixels.
class VORLIN_CHART_EXPORT ChartPolarLayer
{
public:
    // Draws the layer through `draw`, or puts back the pixels it left last time when everything is the same.
    void paint(QPainter *painter, const std::function<void(ChartPolarOps &)> &draw);
    void clear();

    // Whether layers are kept at all; tests compare both.
    static bool enabled();
    static void setEnabled(bool on);
    // Layers put back instead of drawn since the count was last taken, for tests.
    static int takeReplays();

private:
    struct Span
    {
        int y, x, n;
    };
    // What the painter and its device bring to the drawing besides the calls' arguments.
    struct State
    {
        QByteArray numbers;
        QPen pen;
        QBrush brush, background;
        QFont font;
        QRegion systemClip;
        bool operator==(const State &other) const;
    };
    // The pixels of the spans, held as runs where that is smaller (four bytes a pixel), else as they are. A
    // layer's spans are mostly its own few colours over a plain background: a run is a count of one colour, or
    // of pixels that differ along it, given one by one.
    struct Pixels
    {
        static constexpr quint32 kGiven = 0x80000000u; // a run's count: its pixels follow one by one
        std::vector<quint32> runs; // each run: its count, then its colour or its pixels
        std::vector<uchar> raw;
        std::vector<size_t> at; // per span and one past: its first run, or its first byte
        bool packed = false;
        void take(const uchar *bits, qsizetype bpl, int bpp, const std::vector<Span> &spans, size_t total);
        bool matches(const uchar *bits, qsizetype bpl, int bpp, const Span &span, size_t k) const;
        void put(uchar *bits, qsizetype bpl, int bpp, const Span &span, size_t k) const;
        void clear();
    };
    static State stateOf(QPainter *painter, const QImage &image);
    void measure(const QTransform &t, int width, int height);

    std::vector<ChartPolarOp> m_ops;
    State m_state;
    std::vector<Span> m_spans;
    Pixels m_before, m_after;
    int m_misses = 0;
    bool m_known = false; // the calls and state of the last paint are held
    bool m_measured = false; // the spans are those of the calls held
    bool m_valid = false; // the pixels before and after are held
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTPOLARLAYER_P_H
