#ifndef VORLIN_GRIDCELLPAINTING_H
#define VORLIN_GRIDCELLPAINTING_H

#include <QtCore/QHash>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QIcon>

#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QPainter;
class QStyle;
class QPalette;
class QStyleOptionViewItem;
class QTextDocument;
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridColumnBase;
class GridViewBase;
class GridViewOptions;

// Style-derived sizes shared by every drawn part of one view.
struct VORLIN_GRID_EXPORT GridLayoutMetrics
{
    double zoomFactor = 1.0;
    QSize itemSize {-1, -1};
    QSize rowSize {-1, -1};
    QSize groupRowSize {-1, -1};
    QSize checkBoxSize {-1, -1};
    QSize radioButtonSize {-1, -1};
    int verticalLineWidth = 0;
    int horizontalLineWidth = 0;
    bool lineFlag = false;
};

// The metrics of a view from its options and its grid's style; orientation 1 or 2.
VORLIN_GRID_EXPORT GridLayoutMetrics vln_computeLayoutMetrics(GridViewBase *view, int orientation);

// Widths of grid lines for a gridLines value (0 none .. 6), as the metrics hold them.
VORLIN_GRID_EXPORT void vln_gridLineWidths(
        int gridLines, int lineWidth, int orientation, int &vertical, int &horizontal, bool &lineFlag);

// Draws an icon and one line of text; returns the rectangle the text was given.
VORLIN_GRID_EXPORT QRect vln_drawCellText(QPainter *painter, Qt::LayoutDirection direction, const QPalette &palette,
        const QRect &rect, const QIcon &icon, const QSize &iconSize, bool enabled, Qt::Alignment iconAlignment,
        const QString &text, Qt::Alignment textAlignment, Qt::TextElideMode elideMode, int spacing,
        bool *fits = nullptr, const QString &findText = QString(),
        Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);

// The part of \a rect a style is asked to draw: the whole rect, unless a hostile zoom or size made it
// so large that a style drawing it into a pixmap of its size would exhaust memory; then the part
// the painter shows, with a margin that keeps the cut ends out of sight.
VORLIN_GRID_EXPORT QRect vln_shownStyleRect(const QPainter *painter, const QRect &rect);

VORLIN_GRID_EXPORT QSize vln_columnHeaderSizeHint(const QWidget *widget, const GridColumnBase *column,
        const QFont &font, double zoomFactor, const QString &text, QTextDocument *document = nullptr);

// QFontMetrics(font).size(flags, text), measured once per font, resolution, flags and text on a
// thread (a bounded table).
VORLIN_GRID_EXPORT QSize vln_measuredTextSize(const QFont &font, int flags, const QString &text);

// Single-line caption sizes of one font, kept by a view: every header relayout measures every
// caption, and shaping the same texts again is what made relayouts of wide grids slow.
class VORLIN_GRID_EXPORT GridHeaderTextSizes
{
public:
    // Without kept metrics only the caption sizes are kept, which hang on the font alone.
    explicit GridHeaderTextSizes(bool keepMetrics = true) : m_keepMetrics(keepMetrics) { }
    QSize size(const QFont &font, const QString &text);
    void clear();
    bool keepsMetrics() const { return m_keepMetrics; }

    // The zoomed font and the style's header metrics of one measuring pass, kept while the style,
    // font and zoom stay: a wide header asks for them once per column.
    struct Metrics
    {
        const QStyle *style = nullptr;
        QFont font;
        double zoom = 0;
        QFont zoomed;
        int margin = 0;
        int iconSize = 0;
        bool valid = false;
    };
    Metrics m_metrics;

private:
    QFont m_font;
    QHash<QString, QSize> m_sizes;
    bool m_hasFont = false;
    bool m_keepMetrics = true;
};

// The same hint, with caption sizes taken from and kept in \a sizes.
VORLIN_GRID_EXPORT QSize vln_columnHeaderSizeHint(const QWidget *widget, const GridColumnBase *column,
        const QFont &font, double zoomFactor, const QString &text, GridHeaderTextSizes *sizes);
VORLIN_GRID_EXPORT QFont vln_groupRowFont(int level, const GridViewOptions *options);
VORLIN_GRID_EXPORT int vln_groupRowHeight(int level, const QWidget *widget, const GridViewOptions *options);
VORLIN_GRID_EXPORT int vln_defaultRowHeight(const QWidget *grid, const GridViewOptions *options, bool forGroupRows);
VORLIN_GRID_EXPORT bool vln_isTreeGrid(const GridViewBase *view);
// The fill the grid paints over a selected item whose style fills it exactly as an unselected one;
// invalid when the style's own selection shows (or the option is not selected). With a fill, the
// option's selected text colour is made to read on it.
VORLIN_GRID_EXPORT QColor vln_gridOwnSelectionFill(const GridViewBase *view, QStyleOptionViewItem &option);
// The tallest row panel (at one device pixel a pixel) that vln_gridRowPanelLook probes.
VORLIN_GRID_EXPORT int vln_gridTallestProbedRowPanel();
// What the style draws as an item view's row panel of the option (PE_PanelItemViewRow), found once
// for a look and size: nothing (0), one opaque colour over the whole rectangle and nothing past it
// (1, the colour in fill), anything else held in the rectangle (2), or anything else at all (3, also
// when it cannot be told).
VORLIN_GRID_EXPORT int vln_gridRowPanelLook(const QStyle *style, const QStyleOptionViewItem &option,
        const QWidget *widget, const QPainter *painter, QRgb *fill);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCELLPAINTING_H
