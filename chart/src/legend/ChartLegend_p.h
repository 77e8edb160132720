/*
 * Holds the legend's stored settings and the tree item that shows them, along with the interface
 * through which anything listed supplies its text and marker. The settings object creates the
 * item, which reads the settings while it measures and paints.
 */
#ifndef VORLIN_CHARTLEGEND_P_H
#define VORLIN_CHARTLEGEND_P_H

#include "items/GraphicsItem_p.h"
#include <VorlinChart/ChartLegend.h>

VORLIN_BEGIN_NAMESPACE

// Everything listed in the legend.
class VORLIN_CHART_EXPORT ChartLegendInterface
{
public:
    virtual ~ChartLegendInterface() = default;
    // An empty text leaves the entry out of the painted legend.
    virtual QString legendText() = 0;
    virtual void drawLegendMarker(QPainter *painter, const QRect &rect) = 0;
};

class VORLIN_CHART_EXPORT ChartLegendPrivate
{
public:
    virtual ~ChartLegendPrivate() = default;
    virtual GraphicsItem *createItem(QObject *parent);

    ChartLegend *vln_q_ptr = nullptr;
    // Hidden by default, so createItem() makes no item until the legend is switched on.
    bool visible = false;
    bool antialiasing = false;
    bool markerVisible = true;
    ChartBorder *border = nullptr;
    ChartFillDrawHelper *backgroundFill = nullptr;
    QFont font = QFont(QStringLiteral("Tahoma"), 8, QFont::Normal);
    QSize markerSize = QSize(20, 16);
    // Invalid until set, which lets the theme's colour through.
    QColor textColor;
    int columnCount = 0;
    // Alignments and direction are plain ints holding the enum values of ChartLegend.
    int horizontalAlignment = ChartLegend::LegendFarOutside;
    int verticalAlignment = ChartLegend::LegendNear;
    int direction = ChartLegend::LegendTopToBottom;

    VORLIN_DECLARE_PUBLIC(ChartLegend)
};

class VORLIN_CHART_EXPORT ChartLegendItem : public GraphicsItem
{
    Q_OBJECT
public:
    ChartLegendItem(ChartLegend *legend, QObject *parent);

    void addEntry(ChartLegendInterface *entry);
    const QList<ChartLegendInterface *> &entries() const { return m_entries; }
    QSize measure() const;
    void layout(QRect &area);
    QRect rect() const { return m_rect; }
    ChartLegend *legend() const { return m_legend; }

    void paint(QPainter *painter) override;
    bool hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask) override;

    // One cell of the entry grid as painted: the marker and the text rectangles.
    struct Cell
    {
        // Index into m_entries; it differs from the cell's place in the list once an entry is
        // skipped.
        int entry = -1;
        QRect marker;
        QRectF text;
    };
    QList<Cell> cells() const;

private:
    struct Grid
    {
        int columns = 0;
        int rows = 0;
        int pad = 2;
    };
    Grid grid() const;
    int entryAt(const Grid &grid, int column, int row) const;
    QSizeF entrySize(int entry, double *rowHeight, QSizeF *textSize) const;

    ChartLegend *m_legend;
    // Set by layout(); painting and hit-testing rely on it.
    QRect m_rect;
    QList<ChartLegendInterface *> m_entries;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTLEGEND_P_H
