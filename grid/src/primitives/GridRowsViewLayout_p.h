#ifndef VORLIN_GRIDROWSVIEWLAYOUT_P_H
#define VORLIN_GRIDROWSVIEWLAYOUT_P_H

#include <climits>

#include <QtCore/QHash>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QRect>
#include <QtGui/QFont>
#include <QtGui/QIcon>

#include <VorlinGrid/GridRow.h>

class QStyle;
class QWidget;

VORLIN_BEGIN_NAMESPACE

class CellMouseClickHandler;
class GridBase;
class GridColumnBase;
class GridRowsPrimitiveAbstract;
class GridViewBase;
class GridViewOptions;

// The cached metrics of a view layout that rows, cells and their extents are built from.
struct GridRowsMetrics
{
    double zoom = 1.0;
    int verticalLineWidth = 0;   // Bv
    int horizontalLineWidth = 0; // Bh
    bool rowSeparator = false;
    int cellWidth = 80;   // Wc (-1: the default column width)
    int cellHeight = 20;  // Hc
    int footerWidth = 80; // Ws
    int footerHeight = 20; // Hs
    int groupWidth = 80;  // Wg
    int groupHeight = 20; // Hg
};

// Where a column's cell sits in a row, as the column header layout places it.
struct GridCellPlacement
{
    bool visible = false;
    bool first = false;    // the item starts the header
    bool lastLine = false; // the item is on the last line of a record
    int line = 0;
    QRect cellRect;        // row coordinates
    int fixedPosition = 0; // 0 scrolls, 1 fixed at the start, 2 at the end
};

// What the rows, cells and sizing objects need of their view's layout. The view layout answers
// through this one seam; the defaults here read the options and the controller directly.
class VORLIN_GRID_EXPORT GridRowsViewLayout
{
public:
    explicit GridRowsViewLayout(GridViewBase *view);
    virtual ~GridRowsViewLayout();

    // The layout of a view; a default one is made on first use and dropped with the view.
    static GridRowsViewLayout *of(GridViewBase *view);
    // Replaces the layout of a view (taken over; null restores the default).
    static void install(GridViewBase *view, GridRowsViewLayout *layout);

    GridViewBase *view() const { return m_view; }
    GridViewOptions *options() const;

    virtual int orientation() const;
    virtual GridRowsMetrics metrics() const;
    virtual int lineCount(int orientation) const;
    virtual int defaultColumnWidth() const;
    virtual QSize viewSize() const;
    virtual int rowHeaderExtent() const;
    virtual int fixedStartWidth() const;
    virtual int fixedEndWidth() const;
    virtual int rowSizingGripSize() const;
    virtual int rowLineCount() const;
    virtual int lineHeight(const GridRow &row, int line) const;
    virtual int groupRowTextHeight(int level) const;
    // While a rows pass runs, the style's header margin and small icon size are asked once: the
    // pass measures every group row it places, and nothing in it changes the style.
    void holdStyleMetrics(bool hold);
    virtual int scrollX() const;
    virtual int scrollY() const;
    virtual GridCellPlacement cellPlacement(GridColumnBase *column) const;
    virtual GridRowsPrimitiveAbstract *rowsPrimitive() const;
    virtual void layoutRows(bool force);
    virtual void relayout();
    virtual bool hasGroupingIndent(const GridColumnBase *column) const;

    // View services the rows call; a view that edits and selects answers them itself.
    virtual bool setCellFocus(int row, int column, Qt::KeyboardModifiers modifiers, int policy);
    bool setFocusedRowIndex(int row, Qt::KeyboardModifiers modifiers, int policy);
    bool setFocusedColumnIndex(int column, Qt::KeyboardModifiers modifiers, int policy);
    virtual bool isEditing() const;
    virtual bool isModified() const;
    virtual bool isNewRowEditing() const;
    virtual bool closeEditor();
    virtual bool showNewRowEditor();
    virtual bool checkActivationEditorPolicy(int flag) const;
    virtual void selectColumnRange(const GridRow &from, const GridRow &to, const QList<GridColumnBase *> &columns,
                                   int flags);
    bool editorMark() const { return m_editorMark; }
    void setEditorMark(bool on) { m_editorMark = on; }
    bool rightButtonFocus() const { return m_rightButtonFocus; }
    void setRightButtonFocus(bool on) { m_rightButtonFocus = on; }
    // The view's current click handler, replaced on every cell press.
    CellMouseClickHandler *clickHandler() const { return m_clickHandler; }
    void setClickHandler(CellMouseClickHandler *handler);

    int rowIndent(const GridRow &row) const;
    QRect scrollableRowsRect() const;
    // A view keeps the expanded previews with its root, where the layout file and the application find them.
    virtual bool isPreviewExpanded(const GridRow &row) const;
    virtual void setPreviewExpanded(const GridRow &row, bool expanded);
    // Row sizing: the size, raised to the row's own extent, kept per row at zoom 1.
    void setRowSize(const GridRow &row, int size);
    bool storedRowSize(const GridRow &row, int *size) const;

    // Row extents of table views.
    int defaultRowHeight() const;
    int rowHeight(const GridRow &row, bool useLineHeights) const;
    int rowWidth(const GridRow &row) const;
    int groupSummaryHeight(const GridRow &row) const;
    int previewExtent(const GridRow &row, int lineWidth) const;
    int rowExtent(const GridRow &row, bool withFooters) const;
    int groupSummaryExtent(const GridRow &row) const;

private:
    GridViewBase *m_view;
    QHash<QPersistentModelIndex, double> m_sizes;
    QHash<QPersistentModelIndex, bool> m_previewExpanded;
    CellMouseClickHandler *m_clickHandler = nullptr;
    bool m_editorMark = false;
    bool m_rightButtonFocus = false;
    struct HeldMetrics
    {
        const QWidget *grid = nullptr;
        const QStyle *style = nullptr;
        int margin = 0;
        int iconSize = 0;
        bool valid = false;
    };
    mutable HeldMetrics m_heldMetrics;
    bool m_holdMetrics = false;
    Q_DISABLE_COPY(GridRowsViewLayout)
};

// A copy of the font scaled by a zoom factor: points keep their fraction, pixels round half away.
VORLIN_GRID_EXPORT QFont vln_scaledFont(const QFont &font, double factor);
VORLIN_GRID_EXPORT int vln_roundHalfAway(double value);
// Sums and products that saturate: extents come from options and models the application controls.
inline int vln_addSat(int a, int b)
{
    const qint64 s = qint64(a) + qint64(b);
    return s > qint64(INT_MAX) ? INT_MAX : (s < qint64(INT_MIN) ? INT_MIN : int(s));
}
inline int vln_mulSat(int a, int b)
{
    const qint64 s = qint64(a) * qint64(b);
    return s > qint64(INT_MAX) ? INT_MAX : (s < qint64(INT_MIN) ? INT_MIN : int(s));
}
// Whether a row closes its group block: the last data row of a group, or a collapsed group row.
VORLIN_GRID_EXPORT bool vln_isLastRowOfGroup(const GridRow &row);
// The theme's icon of a kind.
VORLIN_GRID_EXPORT QIcon vln_gridIcon(int kind, const QSize &size, GridBase *grid);
// The theme's icon of a kind drawn on fill: a built-in glyph of a fixed colour takes a tone of it
// that reads there; the application's own icons and glyphs that follow the pen are as they are.
VORLIN_GRID_EXPORT QIcon vln_gridIconOn(int kind, const QColor &fill);
// The grid widget of a view, or null.
VORLIN_GRID_EXPORT QWidget *vln_gridWidget(GridViewBase *view);
// Sets the no-animation marker the grid's style reads before a style call.
VORLIN_GRID_EXPORT void vln_setNoAnimation(QWidget *grid, bool on);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDROWSVIEWLAYOUT_P_H
