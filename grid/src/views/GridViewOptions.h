/*
 * Declares the settings object that a grid view consults while it lays out, scrolls, paints and
 * handles keys, together with the enums those settings take. The values sit in
 * GridViewOptionsPrivate behind vln_d_ptr, so defaults and storage can change without touching
 * this header. The root primitive reads the getters afresh in its passes and compares several
 * enums as plain ints, which makes the explicit numbers below part of the contract: renumbering
 * one changes behaviour there with no compile error.
 */
#ifndef VORLIN_GRIDVIEWOPTIONS_H
#define VORLIN_GRIDVIEWOPTIONS_H

#include <QtCore/QMargins>
#include <QtCore/QStringList>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QPalette>
#include <QtGui/QPen>
#include <QtWidgets/QAbstractItemView>

#include <VorlinGrid/GridTypes.h>
#include <VorlinGrid/GridViewOptionsAbstract.h>

VORLIN_BEGIN_NAMESPACE

class GridViewOptionsPrivate;

// The stored default is LinesBoth2D, not the zero value, so a zero-initialised LinesStyle is not
// the same as an untouched option.
enum LinesStyle : int {
    LinesNone = 0,
    LinesBoth = 1,
    LinesBoth2D = 2,
    LinesHorizontal = 3,
    LinesHorizontal2D = 4,
    LinesVertical = 5,
    LinesVertical2D = 6
};
enum HighlightEffect : int { FlashEffect = 0, AlphaEffect = 1 };
// Decides the unit of the rows scroll bar. By item, the bar's value is divided by
// ScrollUnitsPerRow to find the first row; by pixel, it is a distance into the summed height of
// the scrollable rows. The root tests for 1 as an int.
enum ScrollItemStyle : int { ScrollByItem = 0, ScrollByPixel = 1 };
// Stored for the grid, not interpreted; a root view gets 4.
enum ScrollBarsMode : int { ScrollBarsNone = 0, ScrollBarsRootView = 4 };

// The settings every view kind shares. Setters never emit: they ask the view for a relayout
// or a repaint; getters prefer a value the grid's style sheet set.
class VORLIN_GRID_EXPORT GridViewOptions : public GridViewOptionsAbstract
{
    Q_OBJECT
public:
    // RowSelection is the stored default, so a fresh view selects whole rows one at a time and
    // isMultiSelect() matters once a multi policy is chosen.
    enum SelectionPolicy : int {
        NoSelection = 0,
        RowSelection = 1,
        CellSelection = 2,
        MultiRowSelection = 3,
        MultiCellSelection = 4
    };
    // The root tests for 3 when it measures rows: with SummaryGroupFooter the last row of a group
    // also takes the height of the group summaries below it, and with the other places it does
    // not.
    enum GroupSummaryPlace : int {
        SummaryHide = 0,
        SummaryGroupRow = 1,
        SummaryGroupRowPlus = 2,
        SummaryGroupFooter = 3
    };
    // With PreviewKeepExpanded the root reports each row's preview as expanded whatever was saved
    // for it. The two other styles read a saved flag for the row, and a row without one counts as
    // collapsed.
    enum PreviewRowExpandStyle : int { PreviewKeepExpanded = 0, PreviewTextButton = 1, PreviewButton = 2 };
    // Changes the indent of data rows. At depth 1 a data row is indented by two GroupIndent steps
    // in StandardRowStyle and by one in OfficeRowStyle; group rows are indented the same way in
    // both.
    enum RowStyle : int { StandardRowStyle = 0, OfficeRowStyle = 1 };

    explicit GridViewOptions(GridViewBase *view);
    ~GridViewOptions() override;

    // Changes holds plain numbers, not bits: 3 is FontChanged, not PaletteChanged and StyleChanged
    // together. Compare with ==, and treat AllChanged, which is 0, as a case of its own.
    void updateOptions(Changes changes) override;

    // General and scrolling
    bool showWaitCursor() const;
    void setShowWaitCursor(bool on);
    ScrollBarsMode scrollBars() const;
    void setScrollBars(ScrollBarsMode mode);
    bool isScrollBarsTransparent() const;
    void setScrollBarsTransparent(bool on);
    // Row offsets are kept just for ScrollByPixel. After a switch from ScrollByItem they are
    // empty, and the root rebuilds them the next time it looks for the first visible row.
    ScrollItemStyle scrollRowStyle() const;
    void setScrollRowStyle(ScrollItemStyle style);
    RowStyle rowStyle() const;
    void setRowStyle(RowStyle style);
    // The root gives up on scrolling during a drag at once when both this and rowsAutoScroll() are
    // off.
    bool columnAutoScroll() const;
    void setColumnAutoScroll(bool on);
    bool rowsAutoScroll() const;
    void setRowsAutoScroll(bool on);
    // In ScrollByItem mode this makes rows follow each scroll event at once instead of after the
    // root's short delay. ScrollByPixel places them at once in either case.
    bool fastScrollEffect() const;
    void setFastScrollEffect(bool on);
    bool isGestureEnabled() const;
    void setGestureEnabled(bool on);
    bool keepFocusedRow() const;
    void setKeepFocusedRow(bool on);
    bool isFocusFollowsMouse() const;
    void setFocusFollowsMouse(bool on);
    bool focusFrameEnabled() const;
    void setFocusFrameEnabled(bool on);
    // Applies to data rows with an odd row index. Group rows take up an index too, so the shade of
    // a data row depends on the group rows above it.
    bool alternatingRowColors() const;
    void setAlternatingRowColors(bool on);
    bool autoCreateColumns() const;
    void setAutoCreateColumns(bool on);
    bool modelDecoration() const;
    void setModelDecoration(bool on);
    bool cellButtonAutoRaise() const;
    void setCellButtonAutoRaise(bool on);
    bool columnHeaderHints() const;
    void setColumnHeaderHints(bool on);
    // While this is on, the root leaves the context menu event unaccepted, so the event stays free
    // for another handler.
    bool isMainMenuDisabled() const;
    void setMainMenuDisabled(bool on);
    bool isSummaryMenuDisabled() const;
    void setSummaryMenuDisabled(bool on);
    bool rowRemoveEnabled() const;
    void setRowRemoveEnabled(bool on);
    // Makes the root keep a measured height for each line of each row. It then sizes a record by
    // its tallest row instead of taking the first row for all of them.
    bool rowAutoHeight() const;
    void setRowAutoHeight(bool on);

    // Grid lines, borders, fonts and colours
    LinesStyle gridLines() const;
    void setGridLines(LinesStyle style);
    QPen gridLinePen() const;
    void setGridLinePen(const QPen &pen);
    // Colour, width and brush have no fields of their own in the private class, which holds a
    // single gridLinePen for the lines.
    QColor gridLineColor() const;
    void setGridLineColor(const QColor &color);
    int gridLineWidth() const;
    void setGridLineWidth(int width);
    QBrush gridLineBrush() const;
    void setGridLineBrush(const QBrush &brush);
    QFont columnFont() const;
    void setColumnFont(const QFont &font);
    int columnHeight() const;
    void setColumnHeight(int height);
    QPen columnPen() const;
    void setColumnPen(const QPen &pen);
    QFont cellFont() const;
    void setCellFont(const QFont &font);
    int cellWidth() const;
    void setCellWidth(int width);
    int cellHeight() const;
    void setCellHeight(int height);
    QPalette cellPalette() const;
    void setCellPalette(const QPalette &palette);
    // Fonts are stored in a map keyed by level. The default of -1 lies outside the real levels, so
    // a call without a level can be told from one for level 0.
    QFont groupRowFont(int level = -1) const;
    void setGroupRowFont(const QFont &font, int level = -1);
    QPalette groupPalette(int level) const;
    void setGroupPalette(int level, const QPalette &palette);
    int groupRowHeight() const;
    void setGroupRowHeight(int height);
    double selectedDecorationOpacity() const;
    void setSelectedDecorationOpacity(double opacity);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    // While this is on, the root fills nothing behind its content and does not use
    // backgroundColor().
    bool isTransparentBackground() const;
    void setTransparentBackground(bool on);
    int borderWidth() const;
    void setBorderWidth(int width);
    QMargins borderMargins() const;
    void setBorderMargins(const QMargins &margins);
    QColor borderColor() const;
    void setBorderColor(const QColor &color);
    bool borderStyled() const;
    void setBorderStyled(bool on);

    // Group panel
    bool groupsHeader() const;
    void setGroupsHeader(bool on);
    QString groupsHeaderText() const;
    void setGroupsHeaderText(const QString &text);
    int groupsHeaderHeight() const;
    void setGroupsHeaderHeight(int height);
    QBrush groupsHeaderBrush() const;
    void setGroupsHeaderBrush(const QBrush &brush);
    QColor groupsHeaderColor() const;
    void setGroupsHeaderColor(const QColor &color);
    // A pen of width 0 changes the footer as well: it then gets just a top border, drawn with
    // gridLinePen(), instead of a full frame with this pen.
    QPen groupsHeaderBorderPen() const;
    void setGroupsHeaderBorderPen(const QPen &pen);
    QColor groupsHeaderTextColor() const;
    void setGroupsHeaderTextColor(const QColor &color);
    QFont groupsHeaderTextFont() const;
    void setGroupsHeaderTextFont(const QFont &font);

    // Sorting, grouping and columns
    bool isSortEnabled() const;
    void setSortEnabled(bool on);
    bool isGroupSortEnabled() const;
    void setGroupSortEnabled(bool on);
    bool isGroupingEnabled() const;
    void setGroupingEnabled(bool on);
    int keepGroupLevelExpanded() const;
    void setGroupKeepLevelExpanded(int level);
    bool isColumnHidingEnabled() const;
    void setColumnHidingEnabled(bool on);
    bool isColumnMovingEnabled() const;
    void setColumnMovingEnabled(bool on);
    bool isLastColumnMovingEnabled() const;
    void setLastColumnMovingEnabled(bool on);
    bool isColumnHidingOnGroupingEnabled() const;
    void setColumnHidingOnGroupingEnabled(bool on);
    bool isFieldChooserEnabled() const;
    void setFieldChooserEnabled(bool on);

    // Filter and find
    bool isFilterEnabled() const;
    void setFilterEnabled(bool on);
    bool filterAutoHide() const;
    void setFilterAutoHide(bool on);
    int filterPanelHeight() const;
    void setFilterPanelHeight(int height);
    bool allowFilterEditor() const;
    void setAllowFilterEditor(bool on);
    bool columnFilterPopupStyled() const;
    void setColumnFilterPopupStyled(bool on);
    QPen columnFilterPopupBorder() const;
    void setColumnFilterPopupBorder(const QPen &pen);
    bool isFindEnabled() const;
    void setFindEnabled(bool on);
    QString findPanelPlaceholderText() const;
    void setFindPanelPlaceholderText(const QString &text);
    QStringList findColumnList() const;
    void setFindColumnList(const QStringList &columns);

    // Drag and drop, zoom, selection
    bool dragEnabled() const;
    void setDragEnabled(bool on);
    bool dropEnabled() const;
    void setDropEnabled(bool on);
    Qt::DropActions supportedDropActions() const;
    void setSupportedDropActions(Qt::DropActions actions);
    QAbstractItemView::DragDropMode dragDropMode() const;
    void setDragDropMode(QAbstractItemView::DragDropMode mode);
    bool modelItemsDragEnabled() const;
    void setModelItemsDragEnabled(bool on);
    bool rubberBandSelection() const;
    void setRubberBandSelection(bool on);
    SelectionPolicy selectionPolicy() const;
    void setSelectionPolicy(SelectionPolicy policy);
    // Has neither a setter nor a field of its own. The root asks it before Ctrl+A selects
    // everything.
    bool isMultiSelect() const;
    bool zoomEnabled() const;
    void setZoomEnabled(bool on);
    // The root reuses its kept header text sizes just when the zoom it is asked about equals this
    // value exactly, and measures without them otherwise.
    double zoomFactor() const;
    void setZoomFactor(double factor);
    // The root creates the indicator at the first zoom change that finds this on, then keeps it
    // and updates its geometry at later changes.
    bool isZoomIndicatorActive() const;
    void setZoomIndicatorActive(bool on);

    // New row, preview row and summaries
    ItemPosition newRowPlace() const;
    void setNewRowPlace(ItemPosition place);
    QString newRowText() const;
    void setNewRowText(const QString &text);
    HighlightEffect newRowHighlightEffect() const;
    void setNewRowHighlightEffect(HighlightEffect effect);
    int newRowFlashInterval() const;
    void setNewRowFlashInterval(int msec);
    double newRowOpacity() const;
    void setNewRowOpacity(double opacity);
    // Turning this off also makes the root drop the saved expanded flags when it next prunes its
    // saved row values.
    bool isPreviewRowEnabled() const;
    void setPreviewRowEnabled(bool on);
    PreviewRowExpandStyle previewRowExpandStyle() const;
    void setPreviewRowExpandStyle(PreviewRowExpandStyle style);
    // There is no matching getter, and the private class holds no flag for the button, just the
    // expand style.
    void setPreviewExpandButtonVisible(bool visible);
    int previewRowHeight() const;
    void setPreviewRowHeight(int height);
    QString previewRowText() const;
    void setPreviewRowText(const QString &text);
    bool isFooterSummaryVisible() const;
    void setFooterSummaryVisible(bool on);
    GroupSummaryPlace groupSummaryPlace() const;
    void setGroupSummaryPlace(GroupSummaryPlace place);

private:
    // A raw pointer, so a copied object would point at the same settings; Q_DISABLE_COPY below
    // rules that out.
    GridViewOptionsPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(GridViewOptions)
    Q_DISABLE_COPY(GridViewOptions)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDVIEWOPTIONS_H
