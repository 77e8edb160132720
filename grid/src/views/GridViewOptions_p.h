/*
 * Stores the shared view options as plain members with their defaults. The class has no methods,
 * so a write to a member neither checks a range nor asks the view for a repaint or relayout; that
 * is left to the code that writes it. GridViewOptions holds the instance through vln_d_ptr.
 */
#ifndef VORLIN_GRIDVIEWOPTIONS_P_H
#define VORLIN_GRIDVIEWOPTIONS_P_H

#include <QtCore/QMap>

#include "GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

class GridViewOptionsPrivate
{
public:
    bool showWaitCursor = true;
    ScrollBarsMode scrollBars = ScrollBarsNone;
    ScrollItemStyle scrollRowStyle = ScrollByItem;
    GridViewOptions::RowStyle rowStyle = GridViewOptions::StandardRowStyle;
    bool columnAutoScroll = true;
    bool rowsAutoScroll = true;
    bool fastScrollEffect = false;
    bool gestureEnabled = false;
    bool keepFocusedRow = true;
    bool focusFollowsMouse = false;
    bool focusFrameEnabled = true;
    bool alternatingRowColors = true;
    bool autoCreateColumns = true;
    bool modelDecoration = true;
    bool cellButtonAutoRaise = false;
    bool columnHeaderHints = true;
    bool mainMenuDisabled = false;
    bool summaryMenuDisabled = false;
    bool rowRemoveEnabled = true;
    bool rowAutoHeight = false;

    LinesStyle gridLines = LinesBoth2D;
    // A default QPen is solid black and one pixel wide, not empty, so its width() is 1 before
    // anyone sets a pen.
    QPen gridLinePen;
    QFont columnFont;
    // The sizes that start at -1 lie outside the range of real pixel sizes, so an untouched size
    // can be told from an explicit 0. Do not feed such a field into geometry unchecked.
    int columnHeight = -1;
    QPen columnPen;
    QFont cellFont;
    int cellWidth = -1;
    int cellHeight = -1;
    // Keyed by group level. Read with value(), which leaves the map alone; operator[] would insert
    // a default entry for a level nobody has set.
    QMap<int, QFont> groupRowFonts;
    QMap<int, QPalette> groupPalettes;
    int groupRowHeight = -1;
    double selectedDecorationOpacity = 0.5;
    bool transparentBackground = false;
    QColor borderColor = QColor(Qt::black);

    bool groupsHeader = true;
    QString groupsHeaderText;
    int groupsHeaderHeight = -1;
    // A default QBrush has the style Qt::NoBrush, and filling with it paints nothing.
    QBrush groupsHeaderBrush;
    QPen groupsHeaderBorderPen;
    QColor groupsHeaderTextColor;
    QFont groupsHeaderTextFont;

    bool sortEnabled = true;
    bool groupSortEnabled = true;
    bool groupingEnabled = true;
    int keepGroupLevelExpanded = -1;
    bool columnHidingEnabled = true;
    bool columnMovingEnabled = true;
    bool lastColumnMovingEnabled = false;
    bool columnHidingOnGroupingEnabled = true;
    bool fieldChooserEnabled = true;

    bool filterEnabled = true;
    bool filterAutoHide = false;
    int filterPanelHeight = -1;
    bool allowFilterEditor = true;
    bool columnFilterPopupStyled = true;
    // A pen made from Qt::NoPen still reports a width of 1, so test its style, not its width, to
    // learn whether a border is drawn.
    QPen columnFilterPopupBorder = QPen(Qt::NoPen);
    bool findEnabled = true;
    QString findPanelPlaceholderText;
    QStringList findColumnList;

    bool dragEnabled = true;
    Qt::DropActions supportedDropActions = Qt::CopyAction | Qt::MoveAction;
    QAbstractItemView::DragDropMode dragDropMode = QAbstractItemView::NoDragDrop;
    bool modelItemsDragEnabled = false;
    bool rubberBandSelection = true;
    GridViewOptions::SelectionPolicy selectionPolicy = GridViewOptions::RowSelection;
    bool zoomEnabled = true;
    double zoomFactor = 1.0;
    bool zoomIndicatorActive = true;

    ItemPosition newRowPlace = ItemPositionNone;
    QString newRowText;
    HighlightEffect newRowHighlightEffect = FlashEffect;
    int newRowFlashInterval = 170;
    double newRowOpacity = 0.7;
    bool previewRowEnabled = false;
    GridViewOptions::PreviewRowExpandStyle previewRowExpandStyle = GridViewOptions::PreviewKeepExpanded;
    int previewRowHeight = 50;
    QString previewRowText;
    bool footerSummaryVisible = false;
    GridViewOptions::GroupSummaryPlace groupSummaryPlace = GridViewOptions::SummaryHide;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDVIEWOPTIONS_P_H
