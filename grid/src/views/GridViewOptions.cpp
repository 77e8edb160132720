#include "GridViewOptions.h"
#include "GridViewOptions_p.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleHelper.h>

#include "GridBase.h"
#include "GridStyleSheetInfo.h"
#include "GridThemeManager.h"
#include "GridViewBase.h"
#include "GridViewPrimitiveBase.h"
#include "GridViewport.h"
#include "primitives/GridFindPanelPrimitive.h"

VORLIN_BEGIN_NAMESPACE

namespace {

const char *const context = "Vorlin::GridBase";

// The value a style sheet set for the slot, converted to T; false when the slot is unset.
template<class T>
bool sheetValue(const GridViewBase *view, int slot, T &out)
{
    GridBase *grid = view ? view->grid() : nullptr;
    if (!grid)
        return false;
    const QVariant v = grid->styleSheetInfo()->value(slot);
    if (!v.isValid())
        return false;
    const QMetaType target = QMetaType::fromType<T>();
    if (v.metaType() == target) {
        out = v.value<T>();
        return true;
    }
    QVariant copy = v;
    out = copy.convert(target) ? copy.value<T>() : T();
    return true;
}

QPen solidPen(const QBrush &brush, double width, Qt::PenJoinStyle join = Qt::BevelJoin)
{
    return QPen(brush, width, Qt::SolidLine, Qt::SquareCap, join);
}

// The faint noise is the same picture for every view: decoded and toned down once per application, and
// kept apart from the pixmap cache, which every style install clears.
QPixmap groupsHeaderNoise()
{
    static QPixmap *kept = nullptr;
    if (!kept) {
        QPixmap texture;
        const QPixmap noise(QStringLiteral(":/res/acrylic_noise.png"));
        if (!noise.isNull()) {
            texture = QPixmap(noise.size());
            texture.fill(Qt::transparent);
            QPainter p(&texture);
            p.setOpacity(0.05);
            p.drawPixmap(texture.rect(), noise);
        }
        kept = new QPixmap(texture);
        // Pixmaps end with the application: a later one makes its own.
        qAddPostRoutine([] {
            delete kept;
            kept = nullptr;
        });
    }
    return *kept;
}

} // namespace

GridViewOptionsAbstract::GridViewOptionsAbstract(GridViewBase *view) : QObject(nullptr), m_view(view) { }

GridViewOptionsAbstract::~GridViewOptionsAbstract() = default;

GridViewOptions::GridViewOptions(GridViewBase *view)
    : GridViewOptionsAbstract(view), vln_d_ptr(new GridViewOptionsPrivate)
{
    VORLIN_D(GridViewOptions);
    d->groupsHeaderText = QCoreApplication::translate(context, "Drag a column header here to group by that column");
    d->findPanelPlaceholderText = QCoreApplication::translate(context, "Type here to find a text");
    d->newRowText = QCoreApplication::translate(context, "Click here to add a new row");
    d->previewRowText = QCoreApplication::translate(context, "PREVIEW");

    d->gridLinePen = solidPen(QBrush(Qt::gray, Qt::SolidPattern), 1.0);
    if (GridBase *grid = view ? view->grid() : nullptr)
        d->groupsHeaderTextFont = grid->font();
    const QPixmap texture = groupsHeaderNoise();
    if (!texture.isNull())
        d->groupsHeaderBrush = QBrush(texture);
    d->groupsHeaderBorderPen = solidPen(QBrush(Qt::transparent, Qt::SolidPattern), 0);
    d->columnPen = QPen();
    d->columnFilterPopupBorder = QPen(Qt::NoPen);
}

GridViewOptions::~GridViewOptions()
{
    GridBase *grid = view() ? view()->grid() : nullptr;
    if (grid) {
        grid->setAcceptDrops(false);
        if (vln_d_func()->gestureEnabled)
            grid->viewport()->setAttribute(Qt::WA_AcceptTouchEvents, false);
    }
    delete vln_d_ptr;
}

// Follow-ups of the setters; each is a no-op while the view is torn down.
#define VLN_GRID() GridBase *grid = view() ? view()->grid() : nullptr
static void relayout(GridViewBase *view, bool reset)
{
    if (view && !view->isDestroying())
        view->requestUpdateLayout(reset);
}

static void repaint(GridViewBase *view)
{
    if (view && view->layout())
        view->layout()->update();
}

// The find panel's widget takes the header colours, font and placeholder text.
static void refreshFindPanel(GridViewBase *view)
{
    GridViewPrimitiveBase *root = view ? view->layout() : nullptr;
    if (GridFindPanelPrimitive *find = root ? root->findPanel() : nullptr)
        find->updateAppearance();
}

void GridViewOptions::updateOptions(Changes changes)
{
    VORLIN_D(GridViewOptions);
    VLN_GRID();
    if (!grid)
        return;
    if (changes == AllChanged || changes == FontChanged) {
        d->columnFont = QFont(grid->font(), grid);
        d->cellFont = QFont(grid->font(), grid);
    }
    if (changes == FontChanged)
        return;
    QStyleOptionViewItem option;
    option.initFrom(grid);
    const int rgba = grid->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, grid);
    d->gridLinePen.setBrush(QBrush(QColor::fromRgba(QRgb(rgba)), Qt::SolidPattern));
}

// General and scrolling

bool GridViewOptions::showWaitCursor() const
{
    return vln_d_func()->showWaitCursor;
}
void GridViewOptions::setShowWaitCursor(bool on)
{
    vln_d_func()->showWaitCursor = on;
}
ScrollBarsMode GridViewOptions::scrollBars() const
{
    return vln_d_func()->scrollBars;
}
void GridViewOptions::setScrollBars(ScrollBarsMode mode)
{
    vln_d_func()->scrollBars = mode;
}

bool GridViewOptions::isScrollBarsTransparent() const
{
    VLN_GRID();
    return grid && grid->isScrollBarsTransparent();
}

void GridViewOptions::setScrollBarsTransparent(bool on)
{
    VLN_GRID();
    if (!grid)
        return;
    grid->setScrollBarsTransparent(on);
    grid->setKineticAnimationEnabled(on);
}

ScrollItemStyle GridViewOptions::scrollRowStyle() const
{
    return vln_d_func()->scrollRowStyle;
}
void GridViewOptions::setScrollRowStyle(ScrollItemStyle style)
{
    if (vln_d_func()->scrollRowStyle == style)
        return;
    vln_d_func()->scrollRowStyle = style;
    relayout(view(), false);
}

GridViewOptions::RowStyle GridViewOptions::rowStyle() const
{
    return vln_d_func()->rowStyle;
}
void GridViewOptions::setRowStyle(RowStyle style)
{
    if (vln_d_func()->rowStyle == style)
        return;
    vln_d_func()->rowStyle = style;
    relayout(view(), false);
}

bool GridViewOptions::columnAutoScroll() const
{
    return vln_d_func()->columnAutoScroll;
}
void GridViewOptions::setColumnAutoScroll(bool on)
{
    vln_d_func()->columnAutoScroll = on;
}
bool GridViewOptions::rowsAutoScroll() const
{
    return vln_d_func()->rowsAutoScroll;
}
void GridViewOptions::setRowsAutoScroll(bool on)
{
    vln_d_func()->rowsAutoScroll = on;
}
bool GridViewOptions::fastScrollEffect() const
{
    return vln_d_func()->fastScrollEffect;
}
void GridViewOptions::setFastScrollEffect(bool on)
{
    vln_d_func()->fastScrollEffect = on;
}
bool GridViewOptions::isGestureEnabled() const
{
    return vln_d_func()->gestureEnabled;
}
void GridViewOptions::setGestureEnabled(bool on)
{
    VORLIN_D(GridViewOptions);
    if (d->gestureEnabled == on)
        return;
    d->gestureEnabled = on;
    VLN_GRID();
    if (grid)
        grid->viewport()->setAttribute(Qt::WA_AcceptTouchEvents, on);
}

bool GridViewOptions::keepFocusedRow() const
{
    return vln_d_func()->keepFocusedRow;
}
void GridViewOptions::setKeepFocusedRow(bool on)
{
    vln_d_func()->keepFocusedRow = on;
}
bool GridViewOptions::isFocusFollowsMouse() const
{
    return vln_d_func()->focusFollowsMouse;
}
void GridViewOptions::setFocusFollowsMouse(bool on)
{
    vln_d_func()->focusFollowsMouse = on;
}
bool GridViewOptions::focusFrameEnabled() const
{
    return vln_d_func()->focusFrameEnabled;
}
void GridViewOptions::setFocusFrameEnabled(bool on)
{
    if (vln_d_func()->focusFrameEnabled == on)
        return;
    vln_d_func()->focusFrameEnabled = on;
    repaint(view());
}

bool GridViewOptions::alternatingRowColors() const
{
    return vln_d_func()->alternatingRowColors;
}
void GridViewOptions::setAlternatingRowColors(bool on)
{
    vln_d_func()->alternatingRowColors = on;
}
bool GridViewOptions::autoCreateColumns() const
{
    return vln_d_func()->autoCreateColumns;
}
void GridViewOptions::setAutoCreateColumns(bool on)
{
    vln_d_func()->autoCreateColumns = on;
}
bool GridViewOptions::modelDecoration() const
{
    return vln_d_func()->modelDecoration;
}
void GridViewOptions::setModelDecoration(bool on)
{
    if (vln_d_func()->modelDecoration == on)
        return;
    vln_d_func()->modelDecoration = on;
    relayout(view(), true);
}

bool GridViewOptions::cellButtonAutoRaise() const
{
    return vln_d_func()->cellButtonAutoRaise;
}
void GridViewOptions::setCellButtonAutoRaise(bool on)
{
    vln_d_func()->cellButtonAutoRaise = on;
    repaint(view());
}

bool GridViewOptions::columnHeaderHints() const
{
    return vln_d_func()->columnHeaderHints;
}
void GridViewOptions::setColumnHeaderHints(bool on)
{
    vln_d_func()->columnHeaderHints = on;
}
bool GridViewOptions::isMainMenuDisabled() const
{
    return vln_d_func()->mainMenuDisabled;
}
void GridViewOptions::setMainMenuDisabled(bool on)
{
    vln_d_func()->mainMenuDisabled = on;
}
bool GridViewOptions::isSummaryMenuDisabled() const
{
    return vln_d_func()->summaryMenuDisabled;
}
void GridViewOptions::setSummaryMenuDisabled(bool on)
{
    vln_d_func()->summaryMenuDisabled = on;
}
bool GridViewOptions::rowRemoveEnabled() const
{
    return vln_d_func()->rowRemoveEnabled;
}
void GridViewOptions::setRowRemoveEnabled(bool on)
{
    if (vln_d_func()->rowRemoveEnabled == on)
        return;
    vln_d_func()->rowRemoveEnabled = on;
    relayout(view(), false);
}

bool GridViewOptions::rowAutoHeight() const
{
    bool v;
    return sheetValue(view(), GridStyleSheetInfo::SlotRowAutoHeight, v) ? v : vln_d_func()->rowAutoHeight;
}

void GridViewOptions::setRowAutoHeight(bool on)
{
    if (vln_d_func()->rowAutoHeight == on)
        return;
    vln_d_func()->rowAutoHeight = on;
    relayout(view(), true);
}

// Grid lines, borders, fonts and colours

LinesStyle GridViewOptions::gridLines() const
{
    return vln_d_func()->gridLines;
}
void GridViewOptions::setGridLines(LinesStyle style)
{
    vln_d_func()->gridLines = style;
    relayout(view(), true);
}

QPen GridViewOptions::gridLinePen() const
{
    QPen pen = vln_d_func()->gridLinePen;
    int width;
    if (sheetValue(view(), GridStyleSheetInfo::SlotGridLineWidth, width))
        pen.setWidth(width);
    return pen;
}

void GridViewOptions::setGridLinePen(const QPen &pen)
{
    vln_d_func()->gridLinePen = pen;
    relayout(view(), true);
}

QColor GridViewOptions::gridLineColor() const
{
    return vln_d_func()->gridLinePen.color();
}
void GridViewOptions::setGridLineColor(const QColor &color)
{
    vln_d_func()->gridLinePen.setColor(color);
}
int GridViewOptions::gridLineWidth() const
{
    return gridLinePen().width();
}
void GridViewOptions::setGridLineWidth(int width)
{
    VORLIN_D(GridViewOptions);
    if (d->gridLinePen.width() == width)
        return;
    d->gridLinePen.setWidth(width);
    relayout(view(), true);
}

QBrush GridViewOptions::gridLineBrush() const
{
    return vln_d_func()->gridLinePen.brush();
}
void GridViewOptions::setGridLineBrush(const QBrush &brush)
{
    vln_d_func()->gridLinePen.setBrush(brush);
    relayout(view(), true);
}

QFont GridViewOptions::columnFont() const
{
    return vln_d_func()->columnFont;
}
void GridViewOptions::setColumnFont(const QFont &font)
{
    vln_d_func()->columnFont = font;
    relayout(view(), true);
}

int GridViewOptions::columnHeight() const
{
    int v;
    return sheetValue(view(), GridStyleSheetInfo::SlotColumnHeight, v) ? v : vln_d_func()->columnHeight;
}

void GridViewOptions::setColumnHeight(int height)
{
    vln_d_func()->columnHeight = height;
    relayout(view(), true);
}

QPen GridViewOptions::columnPen() const
{
    const GridViewOptionsPrivate *d = vln_d_func();
    if (d->columnPen != QPen())
        return d->columnPen;
    VLN_GRID();
    const QPalette palette = grid ? grid->palette() : QPalette();
    return solidPen(palette.brush(palette.currentColorGroup(), QPalette::Text), 1.0);
}

void GridViewOptions::setColumnPen(const QPen &pen)
{
    vln_d_func()->columnPen = pen;
}

QFont GridViewOptions::cellFont() const
{
    return vln_d_func()->cellFont;
}
void GridViewOptions::setCellFont(const QFont &font)
{
    VLN_GRID();
    vln_d_func()->cellFont = grid ? QFont(font, grid) : font;
    relayout(view(), true);
}

int GridViewOptions::cellWidth() const
{
    return vln_d_func()->cellWidth;
}
void GridViewOptions::setCellWidth(int width)
{
    vln_d_func()->cellWidth = width;
    relayout(view(), true);
}

int GridViewOptions::cellHeight() const
{
    int v;
    return sheetValue(view(), GridStyleSheetInfo::SlotCellHeight, v) ? v : vln_d_func()->cellHeight;
}

void GridViewOptions::setCellHeight(int height)
{
    vln_d_func()->cellHeight = height;
    relayout(view(), true);
}

QPalette GridViewOptions::cellPalette() const
{
    VLN_GRID();
    return grid ? grid->palette() : QPalette();
}

void GridViewOptions::setCellPalette(const QPalette &palette)
{
    VLN_GRID();
    if (grid)
        grid->setPalette(palette);
}

QFont GridViewOptions::groupRowFont(int level) const
{
    const GridViewOptionsPrivate *d = vln_d_func();
    const auto it = d->groupRowFonts.constFind(level < 0 ? -1 : level);
    if (it != d->groupRowFonts.constEnd())
        return it.value().resolve(d->cellFont);
    return level < 0 ? d->cellFont : groupRowFont(-1);
}

void GridViewOptions::setGroupRowFont(const QFont &font, int level)
{
    VLN_GRID();
    vln_d_func()->groupRowFonts.insert(level < 0 ? -1 : level, grid ? QFont(font, grid) : font);
    relayout(view(), true);
}

QPalette GridViewOptions::groupPalette(int level) const
{
    const GridViewOptionsPrivate *d = vln_d_func();
    VLN_GRID();
    GridThemeManager *theme = GridBase::themeManager();
    const bool shaded = theme->hasShadeColor();
    const QPalette shade = theme->shadePalette();
    QPalette result = shaded ? shade : (grid ? grid->palette() : QPalette());
    const QColor base = shaded ? shade.color(QPalette::Light) : result.color(QPalette::Window);
    const QColor text = shaded ? shade.color(QPalette::BrightText) : result.color(QPalette::ButtonText);
    result.setBrush(QPalette::All, QPalette::BrightText, QBrush(text, Qt::SolidPattern));
    const int k = level % 10;
    const QColor levelColour = vln_isColorLight(base) ? base.darker(200 - 20 * k) : base.lighter(120 + 20 * k);
    result.setBrush(QPalette::All, QPalette::Dark, QBrush(levelColour, Qt::SolidPattern));
    const auto it = d->groupPalettes.constFind(level);
    if (it != d->groupPalettes.constEnd())
        result = it.value().resolve(result);
    if (level >= 0 && level <= 7) {
        QColor sheet;
        if (sheetValue(view(), GridStyleSheetInfo::SlotGroupColorLevel0 + level, sheet))
            result.setBrush(QPalette::All, QPalette::Dark, QBrush(sheet, Qt::SolidPattern));
    }
    return result;
}

void GridViewOptions::setGroupPalette(int level, const QPalette &palette)
{
    vln_d_func()->groupPalettes.insert(level, palette);
}

int GridViewOptions::groupRowHeight() const
{
    return vln_d_func()->groupRowHeight;
}
void GridViewOptions::setGroupRowHeight(int height)
{
    if (vln_d_func()->groupRowHeight == height)
        return;
    vln_d_func()->groupRowHeight = height;
    relayout(view(), true);
}

double GridViewOptions::selectedDecorationOpacity() const
{
    return vln_d_func()->selectedDecorationOpacity;
}
void GridViewOptions::setSelectedDecorationOpacity(double opacity)
{
    vln_d_func()->selectedDecorationOpacity = opacity;
}

QColor GridViewOptions::backgroundColor() const
{
    QColor v;
    if (sheetValue(view(), GridStyleSheetInfo::SlotViewBackgroundColor, v))
        return v;
    VLN_GRID();
    if (!grid)
        return QColor();
    const QPalette palette = grid->palette();
    return palette.color(palette.currentColorGroup(), grid->backgroundRole());
}

void GridViewOptions::setBackgroundColor(const QColor &color)
{
    VLN_GRID();
    if (!grid)
        return;
    QPalette palette = grid->palette();
    palette.setBrush(QPalette::All, grid->backgroundRole(), QBrush(color, Qt::SolidPattern));
    grid->setPalette(palette);
}

bool GridViewOptions::isTransparentBackground() const
{
    return vln_d_func()->transparentBackground;
}
void GridViewOptions::setTransparentBackground(bool on)
{
    if (vln_d_func()->transparentBackground == on)
        return;
    vln_d_func()->transparentBackground = on;
    relayout(view(), false);
}

int GridViewOptions::borderWidth() const
{
    VLN_GRID();
    return grid ? qMax(grid->lineWidth(), grid->midLineWidth()) : 0;
}

void GridViewOptions::setBorderWidth(int width)
{
    VLN_GRID();
    if (!grid)
        return;
    grid->setLineWidth(width);
    grid->setMidLineWidth(width);
}

QMargins GridViewOptions::borderMargins() const
{
    VLN_GRID();
    return grid ? grid->contentsMargins() : QMargins();
}

void GridViewOptions::setBorderMargins(const QMargins &margins)
{
    VLN_GRID();
    if (grid)
        grid->setContentsMargins(margins);
}

QColor GridViewOptions::borderColor() const
{
    return vln_d_func()->borderColor;
}
void GridViewOptions::setBorderColor(const QColor &color)
{
    vln_d_func()->borderColor = color;
}

bool GridViewOptions::borderStyled() const
{
    VLN_GRID();
    return grid && grid->frameShape() == QFrame::StyledPanel;
}

void GridViewOptions::setBorderStyled(bool on)
{
    VLN_GRID();
    if (grid)
        grid->setFrameShape(on ? QFrame::StyledPanel : QFrame::Panel);
}

// Group panel

bool GridViewOptions::groupsHeader() const
{
    return vln_d_func()->groupsHeader;
}
void GridViewOptions::setGroupsHeader(bool on)
{
    if (vln_d_func()->groupsHeader == on)
        return;
    vln_d_func()->groupsHeader = on;
    relayout(view(), false);
}

QString GridViewOptions::groupsHeaderText() const
{
    return vln_d_func()->groupsHeaderText;
}
void GridViewOptions::setGroupsHeaderText(const QString &text)
{
    vln_d_func()->groupsHeaderText = text;
}

int GridViewOptions::groupsHeaderHeight() const
{
    int v;
    if (sheetValue(view(), GridStyleSheetInfo::SlotHeaderHeight, v))
        return v;
    if (vln_d_func()->groupsHeaderHeight != -1)
        return vln_d_func()->groupsHeaderHeight;
    VLN_GRID();
    return grid ? vln_getPixelMetric(int(0xF0000009), grid) : -1;
}

void GridViewOptions::setGroupsHeaderHeight(int height)
{
    if (vln_d_func()->groupsHeaderHeight == height)
        return;
    vln_d_func()->groupsHeaderHeight = height;
    if (view())
        relayout(view(), true);
}

QBrush GridViewOptions::groupsHeaderBrush() const
{
    QBrush v;
    return sheetValue(view(), GridStyleSheetInfo::SlotHeaderBrush, v) ? v : vln_d_func()->groupsHeaderBrush;
}

void GridViewOptions::setGroupsHeaderBrush(const QBrush &brush)
{
    vln_d_func()->groupsHeaderBrush = brush;
}
QColor GridViewOptions::groupsHeaderColor() const
{
    return groupsHeaderBrush().color();
}
void GridViewOptions::setGroupsHeaderColor(const QColor &color)
{
    vln_d_func()->groupsHeaderBrush = QBrush(color, Qt::SolidPattern);
}

QPen GridViewOptions::groupsHeaderBorderPen() const
{
    QPen pen = vln_d_func()->groupsHeaderBorderPen;
    int style = 0;
    QColor colour;
    int size = 0;
    const bool hasStyle = sheetValue(view(), GridStyleSheetInfo::SlotHeaderBorderStyle, style);
    const bool hasColour = sheetValue(view(), GridStyleSheetInfo::SlotHeaderBorderColor, colour);
    const bool hasSize = sheetValue(view(), GridStyleSheetInfo::SlotHeaderBorderSize, size);
    if (!hasStyle && !hasColour && !hasSize)
        return pen;
    pen.setStyle(GridStyleSheetInfo::penStyle(style));
    if (hasColour)
        pen.setColor(colour);
    if (hasSize)
        pen.setWidth(size);
    return pen;
}

void GridViewOptions::setGroupsHeaderBorderPen(const QPen &pen)
{
    vln_d_func()->groupsHeaderBorderPen = pen;
    relayout(view(), true);
}

QColor GridViewOptions::groupsHeaderTextColor() const
{
    QColor v;
    if (sheetValue(view(), GridStyleSheetInfo::SlotHeaderTextColor, v))
        return v;
    if (vln_d_func()->groupsHeaderTextColor.isValid())
        return vln_d_func()->groupsHeaderTextColor;
    const QPalette shade = GridBase::themeManager()->shadePalette();
    return shade.color(shade.currentColorGroup(), QPalette::ButtonText);
}

void GridViewOptions::setGroupsHeaderTextColor(const QColor &color)
{
    if (vln_d_func()->groupsHeaderTextColor == color)
        return;
    vln_d_func()->groupsHeaderTextColor = color;
    refreshFindPanel(view());
    repaint(view());
}

QFont GridViewOptions::groupsHeaderTextFont() const
{
    QFont font;
    if (!sheetValue(view(), GridStyleSheetInfo::SlotHeaderTextFont, font))
        font = vln_d_func()->groupsHeaderTextFont;
    int size;
    if (sheetValue(view(), GridStyleSheetInfo::SlotHeaderTextFontSize, size) && size > 0)
        font.setPixelSize(size);
    QString family;
    if (sheetValue(view(), GridStyleSheetInfo::SlotHeaderTextFontFamily, family))
        font.setFamily(family);
    return font;
}

void GridViewOptions::setGroupsHeaderTextFont(const QFont &font)
{
    if (vln_d_func()->groupsHeaderTextFont == font)
        return;
    vln_d_func()->groupsHeaderTextFont = font;
    refreshFindPanel(view());
    repaint(view());
}

// Sorting, grouping and columns

bool GridViewOptions::isSortEnabled() const
{
    return vln_d_func()->sortEnabled;
}
void GridViewOptions::setSortEnabled(bool on)
{
    vln_d_func()->sortEnabled = on;
    if (!on && view() && view()->modelController()) {
        view()->modelController()->clearSorting();
        Q_EMIT view()->sortingChanged();
    }
}

bool GridViewOptions::isGroupSortEnabled() const
{
    return vln_d_func()->groupSortEnabled;
}
void GridViewOptions::setGroupSortEnabled(bool on)
{
    vln_d_func()->groupSortEnabled = on;
    if (!on && view() && view()->modelController()) {
        view()->modelController()->clearSorting();
        Q_EMIT view()->sortingChanged();
    }
}

bool GridViewOptions::isGroupingEnabled() const
{
    return vln_d_func()->groupingEnabled;
}
void GridViewOptions::setGroupingEnabled(bool on)
{
    vln_d_func()->groupingEnabled = on;
    if (!on && view() && view()->modelController()) {
        view()->beginUpdate();
        view()->modelController()->clearGrouping();
        view()->endUpdate();
    }
}

int GridViewOptions::keepGroupLevelExpanded() const
{
    int v;
    return sheetValue(view(), GridStyleSheetInfo::SlotKeepGroupLevelExpanded, v) ? v
                                                                                 : vln_d_func()->keepGroupLevelExpanded;
}

void GridViewOptions::setGroupKeepLevelExpanded(int level)
{
    vln_d_func()->keepGroupLevelExpanded = level;
}
bool GridViewOptions::isColumnHidingEnabled() const
{
    return vln_d_func()->columnHidingEnabled;
}
void GridViewOptions::setColumnHidingEnabled(bool on)
{
    vln_d_func()->columnHidingEnabled = on;
}
bool GridViewOptions::isColumnMovingEnabled() const
{
    return vln_d_func()->columnMovingEnabled;
}
void GridViewOptions::setColumnMovingEnabled(bool on)
{
    vln_d_func()->columnMovingEnabled = on;
}
bool GridViewOptions::isLastColumnMovingEnabled() const
{
    return vln_d_func()->lastColumnMovingEnabled;
}
void GridViewOptions::setLastColumnMovingEnabled(bool on)
{
    vln_d_func()->lastColumnMovingEnabled = on;
}
bool GridViewOptions::isColumnHidingOnGroupingEnabled() const
{
    return vln_d_func()->columnHidingOnGroupingEnabled;
}
void GridViewOptions::setColumnHidingOnGroupingEnabled(bool on)
{
    vln_d_func()->columnHidingOnGroupingEnabled = on;
}
bool GridViewOptions::isFieldChooserEnabled() const
{
    return vln_d_func()->fieldChooserEnabled;
}
void GridViewOptions::setFieldChooserEnabled(bool on)
{
    if (vln_d_func()->fieldChooserEnabled == on)
        return;
    if (view())
        view()->beginUpdate();
    vln_d_func()->fieldChooserEnabled = on;
    if (view()) {
        relayout(view(), false);
        view()->endUpdate();
    }
}

// Filter and find

bool GridViewOptions::isFilterEnabled() const
{
    return vln_d_func()->filterEnabled;
}
void GridViewOptions::setFilterEnabled(bool on)
{
    if (vln_d_func()->filterEnabled == on)
        return;
    vln_d_func()->filterEnabled = on;
    relayout(view(), false);
}

bool GridViewOptions::filterAutoHide() const
{
    return vln_d_func()->filterAutoHide;
}
void GridViewOptions::setFilterAutoHide(bool on)
{
    vln_d_func()->filterAutoHide = on;
    if (view() && view()->layout())
        view()->layout()->setFilterAutoHide(on);
    relayout(view(), false);
}

int GridViewOptions::filterPanelHeight() const
{
    return vln_d_func()->filterPanelHeight;
}
void GridViewOptions::setFilterPanelHeight(int height)
{
    if (vln_d_func()->filterPanelHeight == height)
        return;
    vln_d_func()->filterPanelHeight = height;
    relayout(view(), false);
}

bool GridViewOptions::allowFilterEditor() const
{
    return vln_d_func()->allowFilterEditor;
}
void GridViewOptions::setAllowFilterEditor(bool on)
{
    if (vln_d_func()->allowFilterEditor == on)
        return;
    vln_d_func()->allowFilterEditor = on;
    relayout(view(), false);
}

bool GridViewOptions::columnFilterPopupStyled() const
{
    return vln_d_func()->columnFilterPopupStyled;
}
void GridViewOptions::setColumnFilterPopupStyled(bool on)
{
    if (vln_d_func()->columnFilterPopupStyled == on)
        return;
    vln_d_func()->columnFilterPopupStyled = on;
    relayout(view(), false);
}

QPen GridViewOptions::columnFilterPopupBorder() const
{
    const GridViewOptionsPrivate *d = vln_d_func();
    if (d->columnFilterPopupBorder != QPen(Qt::NoPen))
        return d->columnFilterPopupBorder;
    const QPalette shade = GridBase::themeManager()->shadePalette();
    return solidPen(shade.brush(shade.currentColorGroup(), QPalette::Light), 1.0, Qt::MiterJoin);
}

void GridViewOptions::setColumnFilterPopupBorder(const QPen &pen)
{
    if (vln_d_func()->columnFilterPopupBorder == pen)
        return;
    vln_d_func()->columnFilterPopupBorder = pen;
    relayout(view(), false);
}

bool GridViewOptions::isFindEnabled() const
{
    return vln_d_func()->findEnabled;
}
void GridViewOptions::setFindEnabled(bool on)
{
    if (vln_d_func()->findEnabled == on)
        return;
    vln_d_func()->findEnabled = on;
    GridViewBase *v = view();
    if (!v)
        return;
    for (int kind : {GridViewBase::FindPanelAction, GridViewBase::FindNextAction, GridViewBase::FindPreviousAction}) {
        if (QAction *action = v->actions().value(kind))
            action->setVisible(on);
    }
    if (!on)
        v->hideFindPanel(false);
}
QString GridViewOptions::findPanelPlaceholderText() const
{
    return vln_d_func()->findPanelPlaceholderText;
}
void GridViewOptions::setFindPanelPlaceholderText(const QString &text)
{
    if (vln_d_func()->findPanelPlaceholderText == text)
        return;
    vln_d_func()->findPanelPlaceholderText = text;
    refreshFindPanel(view());
    repaint(view());
}

QStringList GridViewOptions::findColumnList() const
{
    return vln_d_func()->findColumnList;
}
void GridViewOptions::setFindColumnList(const QStringList &columns)
{
    vln_d_func()->findColumnList = columns;
}

// Drag and drop, zoom, selection

bool GridViewOptions::dragEnabled() const
{
    return vln_d_func()->dragEnabled;
}
void GridViewOptions::setDragEnabled(bool on)
{
    vln_d_func()->dragEnabled = on;
}
bool GridViewOptions::dropEnabled() const
{
    VLN_GRID();
    return grid && grid->acceptDrops();
}

void GridViewOptions::setDropEnabled(bool on)
{
    VLN_GRID();
    if (grid)
        grid->setAcceptDrops(on);
}

Qt::DropActions GridViewOptions::supportedDropActions() const
{
    return vln_d_func()->supportedDropActions;
}
void GridViewOptions::setSupportedDropActions(Qt::DropActions actions)
{
    vln_d_func()->supportedDropActions = actions;
}

QAbstractItemView::DragDropMode GridViewOptions::dragDropMode() const
{
    return vln_d_func()->dragDropMode;
}
void GridViewOptions::setDragDropMode(QAbstractItemView::DragDropMode mode)
{
    VORLIN_D(GridViewOptions);
    d->dragDropMode = mode;
    d->dragEnabled = mode == QAbstractItemView::DragOnly || mode == QAbstractItemView::DragDrop
            || mode == QAbstractItemView::InternalMove;
    setDropEnabled(mode == QAbstractItemView::DropOnly || mode == QAbstractItemView::DragDrop
            || mode == QAbstractItemView::InternalMove);
}

bool GridViewOptions::modelItemsDragEnabled() const
{
    return vln_d_func()->modelItemsDragEnabled;
}
void GridViewOptions::setModelItemsDragEnabled(bool on)
{
    vln_d_func()->modelItemsDragEnabled = on;
}
bool GridViewOptions::rubberBandSelection() const
{
    return vln_d_func()->rubberBandSelection;
}
void GridViewOptions::setRubberBandSelection(bool on)
{
    vln_d_func()->rubberBandSelection = on;
}
GridViewOptions::SelectionPolicy GridViewOptions::selectionPolicy() const
{
    return vln_d_func()->selectionPolicy;
}
void GridViewOptions::setSelectionPolicy(SelectionPolicy policy)
{
    vln_d_func()->selectionPolicy = policy;
}
bool GridViewOptions::isMultiSelect() const
{
    return selectionPolicy() == MultiRowSelection || selectionPolicy() == MultiCellSelection;
}

bool GridViewOptions::zoomEnabled() const
{
    return vln_d_func()->zoomEnabled;
}
void GridViewOptions::setZoomEnabled(bool on)
{
    if (vln_d_func()->zoomEnabled == on)
        return;
    vln_d_func()->zoomEnabled = on;
    relayout(view(), true);
}

double GridViewOptions::zoomFactor() const
{
    return vln_d_func()->zoomEnabled ? vln_d_func()->zoomFactor : 1.0;
}

void GridViewOptions::setZoomFactor(double factor)
{
    VORLIN_D(GridViewOptions);
    // NaN would slip past every comparison and infinity has no percentage: refuse both.
    if (!qIsFinite(factor)) {
        qWarning("GridViewOptions::setZoomFactor: %f is not a finite factor", factor);
        return;
    }
    if (factor < 0.25)
        factor = 0.25;
    if (qFuzzyCompare(factor, d->zoomFactor))
        return;
    d->zoomFactor = factor;
    if (view() && view()->layout())
        view()->layout()->zoomFactorChanged();
    // Percent, halves away from zero; factors beyond the int range are clamped to it.
    const double percent = qBound(double(std::numeric_limits<int>::min()), std::round(factor * 100.0),
            double(std::numeric_limits<int>::max()));
    if (view())
        Q_EMIT view()->zoomChanged(int(percent));
    relayout(view(), true);
}

bool GridViewOptions::isZoomIndicatorActive() const
{
    return vln_d_func()->zoomIndicatorActive;
}
void GridViewOptions::setZoomIndicatorActive(bool on)
{
    vln_d_func()->zoomIndicatorActive = on;
}

// New row, preview row and summaries

ItemPosition GridViewOptions::newRowPlace() const
{
    return vln_d_func()->newRowPlace;
}
void GridViewOptions::setNewRowPlace(ItemPosition place)
{
    if (vln_d_func()->newRowPlace == place)
        return;
    vln_d_func()->newRowPlace = place;
    relayout(view(), false);
}

QString GridViewOptions::newRowText() const
{
    return vln_d_func()->newRowText;
}
void GridViewOptions::setNewRowText(const QString &text)
{
    vln_d_func()->newRowText = text;
}
HighlightEffect GridViewOptions::newRowHighlightEffect() const
{
    return vln_d_func()->newRowHighlightEffect;
}
void GridViewOptions::setNewRowHighlightEffect(HighlightEffect effect)
{
    vln_d_func()->newRowHighlightEffect = effect;
}
int GridViewOptions::newRowFlashInterval() const
{
    return vln_d_func()->newRowFlashInterval;
}
void GridViewOptions::setNewRowFlashInterval(int msec)
{
    vln_d_func()->newRowFlashInterval = msec;
}
double GridViewOptions::newRowOpacity() const
{
    return vln_d_func()->newRowOpacity;
}
void GridViewOptions::setNewRowOpacity(double opacity)
{
    vln_d_func()->newRowOpacity = opacity;
}

bool GridViewOptions::isPreviewRowEnabled() const
{
    return vln_d_func()->previewRowEnabled;
}
void GridViewOptions::setPreviewRowEnabled(bool on)
{
    if (vln_d_func()->previewRowEnabled == on)
        return;
    vln_d_func()->previewRowEnabled = on;
    if (view() && view()->layout())
        view()->layout()->pruneSavedRowValues(true);
    relayout(view(), false);
}

GridViewOptions::PreviewRowExpandStyle GridViewOptions::previewRowExpandStyle() const
{
    return vln_d_func()->previewRowExpandStyle;
}

void GridViewOptions::setPreviewRowExpandStyle(PreviewRowExpandStyle style)
{
    if (vln_d_func()->previewRowExpandStyle == style)
        return;
    vln_d_func()->previewRowExpandStyle = style;
    if (view() && view()->layout())
        view()->layout()->pruneSavedRowValues(true);
    relayout(view(), true);
}

void GridViewOptions::setPreviewExpandButtonVisible(bool visible)
{
    setPreviewRowExpandStyle(visible ? PreviewTextButton : PreviewKeepExpanded);
}

int GridViewOptions::previewRowHeight() const
{
    return vln_d_func()->previewRowHeight;
}
void GridViewOptions::setPreviewRowHeight(int height)
{
    if (vln_d_func()->previewRowHeight == height)
        return;
    vln_d_func()->previewRowHeight = height;
    relayout(view(), true);
}

QString GridViewOptions::previewRowText() const
{
    return vln_d_func()->previewRowText;
}
void GridViewOptions::setPreviewRowText(const QString &text)
{
    if (vln_d_func()->previewRowText == text)
        return;
    vln_d_func()->previewRowText = text;
    relayout(view(), true);
}

bool GridViewOptions::isFooterSummaryVisible() const
{
    return vln_d_func()->footerSummaryVisible;
}
void GridViewOptions::setFooterSummaryVisible(bool on)
{
    if (vln_d_func()->footerSummaryVisible == on)
        return;
    vln_d_func()->footerSummaryVisible = on;
    relayout(view(), true);
}

GridViewOptions::GroupSummaryPlace GridViewOptions::groupSummaryPlace() const
{
    return vln_d_func()->groupSummaryPlace;
}

void GridViewOptions::setGroupSummaryPlace(GroupSummaryPlace place)
{
    if (vln_d_func()->groupSummaryPlace == place)
        return;
    vln_d_func()->groupSummaryPlace = place;
    relayout(view(), true);
}

VORLIN_END_NAMESPACE
