#ifndef VORLIN_CHARTSERIESLABEL_P_H
#define VORLIN_CHARTSERIESLABEL_P_H

#include "items/GraphicsItem_p.h"
#include <QtCore/QSize>
#include <VorlinChart/ChartSeriesLabel.h>
#include <cfloat>

VORLIN_BEGIN_NAMESPACE

class ChartSeriesPointItem;
class ChartSeriesLabelItem;

// Whether a label format holds exactly one floating-point conversion (besides "%%").
VORLIN_CHART_EXPORT bool vln_chartIsValueFormat(const QString &format);
// Writes the text QString::number(value, 'g', 6) gives into `out` (32 characters at least) and returns its
// length, or -1 where that text must be asked of QString: not finite, zero, or the digits too near half a step
// of the sixth to tell from the shortest ones which way the exact value rounds. A million labels are measured
// at each layout; Qt's own conversion takes twice as long.
VORLIN_CHART_EXPORT int vln_chartNumberDigits(double value, char *out);

class VORLIN_CHART_EXPORT ChartSeriesLabelPrivate : public QObject
{
public:
    ChartSeriesLabelPrivate();
    ~ChartSeriesLabelPrivate() override;

    void init();
    virtual ChartSeriesLabelItem *createLabelItem(ChartSeriesPointItem *pointItem, GraphicsItem *parent);

    ChartSeriesLabel *vln_q_ptr = nullptr;
    QColor textColor;
    QColor backgroundColor;
    QColor lineColor;
    bool visible = true;
    QFont font = QFont(QStringLiteral("Tahoma"), 8, QFont::Normal);
    bool antialiasing = false;
    bool showLines = true;
    int lineLength = 15;
    ChartBorder *border = nullptr;
    ChartFillDrawHelper *fill = nullptr;
    QString format;

    VORLIN_DECLARE_PUBLIC(ChartSeriesLabel)
};

// Where a point label sits; written by the label's layout and the overlap resolution.
struct ChartLabelPlacement
{
    bool allowLongerLine = true;
    bool visible = true;
    int angleRange = 360;
    int angleOverride = -1;
    int maxLinePercent = 300;
    double lineLengthOverride = DBL_MAX;
    QPoint anchor;
    QSize textSize = QSize(-1, -1);
    QSize markerSize = QSize(-1, -1);
    double angle = 0;
    int lineLength = 0;
    // Border thickness of the box a label item paints at its connector's end. The search's own rectangle leans
    // towards that box but does not match it between the axis directions, so placed boxes are checked as well;
    // -1 leaves the search alone.
    int paintedBorder = -1;
};

struct ChartLabelConnector
{
    QPointF start;
    QPointF end;
    QRectF labelRect;
    double angle = 0;
};

class VORLIN_CHART_EXPORT ChartSeriesLabelItem : public GraphicsItem
{
    Q_OBJECT
public:
    ChartSeriesLabelItem(ChartSeriesLabel *label, ChartSeriesPointItem *pointItem, GraphicsItem *parent);
    ~ChartSeriesLabelItem() override;

    ChartSeriesLabelItem *seriesLabelItem() override { return this; }
    virtual void layout();
    virtual ChartLabelPlacement *placement();
    // The placements the overlap resolution reads from this item, in order: its own one, or for an item that
    // stands for many labels, one per label.
    virtual int placementCount() { return placement() ? 1 : 0; }
    virtual ChartLabelPlacement *placementAt(int index)
    {
        Q_UNUSED(index);
        return placement();
    }

    ChartSeriesLabel *label() const { return m_label; }
    // The label's font, read without a copy: many labels are measured with it.
    const QFont &labelFont() const { return m_label->vln_d_func()->font; }
    // For a label made before its point item, the point item is made on first use.
    ChartSeriesPointItem *pointItem() const;
    // The data point the label shows, read without making the point item.
    ChartDataPoint *dataPoint() const;

    QColor textColor() const;
    QColor borderColor() const;
    QColor lineColor() const;
    // The three above at once, the theme and the point asked once.
    void textBorderLineColors(QColor *text, QColor *border, QColor *line) const;

    // The label rectangle at the connector's end and the text rectangle inside it.
    static void labelRectAtAngle(const QPointF &end, double angle, const QSizeF &textSize, int borderThickness,
            QRectF *labelRect, QRectF *textRect);
    static ChartLabelConnector connector(
            const QPointF &start, const QPointF &end, double angle, const QRectF &labelRect);
    static void drawConnector(
            const ChartLabelConnector &connector, QPainter *painter, ChartSeriesLabel *label, const QColor &color);

    // `text`, or black or white where `text` would read at under 3:1 against what lies under `rect`: read from
    // the painter's image where it paints on one, else from colorUnder.
    QColor readableTextColor(QPainter *painter, const QRectF &rect, const QColor &text) const;
    // The same, read from the painter's image only (`text` where it paints on none) and judged on the ground
    // under `rect`, without the thin lines that cross it.
    static QColor readableOnPainted(QPainter *painter, const QRectF &rect, const QColor &text);
    // `text`, or black or white where `text` would read at under 3:1 on the label's box: its background where
    // that is opaque, else that background over the point's colours (a label inside its part) or left to the
    // theme (a label beside it, on the chart's background).
    QColor readableTextColorInBox(const QColor &text, bool insidePart) const;
    // `text`, or whichever of black and white reads best where `text` reads at under 3:1 on one of `under`.
    static QColor readableOn(const QColor &text, const QColor *under, int count);

protected:
    // The point item of a label made without one; null by default.
    virtual ChartSeriesPointItem *makePointItem() const;
    // The colour painted under a point before the labels, where it cannot be read from the painter; invalid
    // when not known, and then the point is not asked about.
    virtual QColor colorUnder(const QPointF &point) const;

    ChartSeriesLabel *m_label;
    mutable ChartSeriesPointItem *m_pointItem;
    ChartDataPoint *m_dataPoint = nullptr;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTSERIESLABEL_P_H
