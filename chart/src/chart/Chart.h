/*
 * A QWidget that shows a chart: it deals in views, titles, series and a legend, and its state sits
 * in a ChartPrivate object behind vln_d_ptr. Parts of the chart report a change through
 * internalUpdate() with an UpdateOptions value, as ChartObject::chartUpdate() and ChartViewForm
 * do. Mouse results leave through two signals that carry a ChartHitInfo pointer.
 */
#ifndef VORLIN_CHART_H
#define VORLIN_CHART_H

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtGui/QBrush>
#include <QtWidgets/QWidget>
#include <VorlinGlobal/VorlinGlobal.h>
#include <VorlinChart/ChartObject.h>

VORLIN_BEGIN_NAMESPACE

class ChartView;
class ChartTitle;
class ChartLegend;
class ChartSeries;
class ChartPrivate;

// What lies under the mouse; the chart passes the address of its own record.
struct ChartHitInfo
{
    // The non-zero kinds are separate bits, so several fit in one mask: HitAxis | HitLegend is 0x4
    // | 0x10 = 0x14.
    enum HitKind {
        HitNone = 0,
        HitChartArea = 0x2,
        HitAxis = 0x4,
        HitLegend = 0x10,
        HitTitle = 0x40,
        HitAxisTitle = 0x80,
        HitPlotArea = 0x100,
        HitDataPoint = 0x200
    };

    int kind = HitNone;
    int index1 = -1;
    int index2 = -1;
    qint64 reserved = 0;
    QPoint point;
    Qt::MouseButton button = Qt::NoButton;
};

VORLIN_CHART_EXPORT const char *getChartVersion();

class VORLIN_CHART_EXPORT Chart : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation areasOrientation READ areasOrientation WRITE setAreasOrientation)
    Q_PROPERTY(int areasSpacing READ areasSpacing WRITE setAreasSpacing)
    Q_PROPERTY(Theme theme READ theme WRITE setTheme)

public:
    // The numbers are written out, so a stored theme number keeps its meaning when a name is
    // inserted between others.
    enum Theme {
        Default = 0,
        Office = 1,
        Fire = 2,
        Sunny = 3,
        Blue = 4,
        Gray = 5,
        Green = 6,
        AzureOffice = 7,
        BlueSunny = 8,
        GreenGreen = 9,
        GrayGray = 10,
        BlackBlue = 11
    };
    Q_ENUM(Theme)

    explicit Chart(QWidget *parent = nullptr);
    ~Chart() override;

    // These two return references, so a caller that adds or removes entries while looping should
    // loop over a copy.
    const QList<ChartView *> &views() const;
    const QList<ChartTitle *> &titles() const;
    ChartLegend *legend() const;
    QList<ChartSeries *> series() const;

    void appendView(ChartView *view);
    // Deleting a view directly also takes it off the chart, since ~ChartView() calls
    // ChartPrivate::forgetView().
    void removeView(ChartView *view);
    void clearViews();
    void clearSeries();
    void appendSeries(ChartSeries *series);
    bool removeSeries(ChartSeries *series);
    void appendTitle(ChartTitle *title);
    void clearTitles();

    void setTheme(Theme theme);
    Theme theme() const;

    bool isBorderVisible() const;
    QColor borderColor() const;
    void setBorderColor(const QColor &color);
    int borderThickness() const;
    int borderRounded() const;

    QBrush backgroundBrush() const;
    void setBackgroundBrush(const QBrush &brush);
    bool transparentBackground() const;
    void setTransparentBackground(bool transparent);

    Qt::Orientation areasOrientation() const;
    void setAreasOrientation(Qt::Orientation orientation);
    int areasSpacing() const;
    void setAreasSpacing(int spacing);

    QRect viewRect() const;

    // UpdateOptions is a plain enum: joining two options with | gives an int, which needs a cast
    // before it fits this parameter.
    void internalUpdate(ChartObject::UpdateOptions options);
    void updateView();
    void updateLayout();
    void updateRedraw();

    void enableMouseTrackingMode(unsigned long mask);
    // Writes the chart as an image in the format the suffix names (PNG otherwise).
    bool exportToFile(const QString &fileName);

public Q_SLOTS:
    void setBorderVisible(bool visible);
    void setBorderThickness(int thickness);
    void setBorderRounded(int round);

Q_SIGNALS:
    // A slot has to read or copy the record at once: ChartPrivate keeps a single hitInfo, so a
    // queued slot may find the values of a later event.
    void chartMouseTrack(ChartHitInfo *hit);
    void chartMouseUp(ChartHitInfo *hit);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;

protected:
    ChartPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(Chart)
    friend class Chart2DItem;
    Q_DISABLE_COPY(Chart)
};

VORLIN_END_NAMESPACE

Q_DECLARE_METATYPE(VORLIN_PREPEND_NAMESPACE(ChartHitInfo) *)

#endif // VORLIN_CHART_H
