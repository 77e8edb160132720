#ifndef VORLIN_GRIDTHEMEMANAGER_H
#define VORLIN_GRIDTHEMEMANAGER_H

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtGui/QLinearGradient>
#include <QtGui/QPalette>
#include <QtGui/QPixmap>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class GridBase;

// The process-wide tone of the grid's own chrome and its built-in icons, shared by all grids.
class VORLIN_GRID_EXPORT GridThemeManager
{
public:
    enum IconKind : int {
        IconNone = 0,
        IconColumnQuickButton = 1,
        IconFocusRowIndicator = 2,
        IconFilterTool = 3,
        IconFilterToolBold = 4,
        IconColumnMenuTool = 5,
        IconSortAscending = 6,
        IconSortDescending = 7,
        IconPin = 8,
        IconPinned = 9,
        IconPinPlaceStart = 10,
        IconPinPlaceEnd = 11,
        IconDrag = 12,
        IconRowEditing = 13,
        IconRowModified = 14,
        IconRowValidated = 15,
        IconZoomIn = 16,
        IconZoomOut = 17,
        IconNewRow = 18,
        IconCellButton3 = 19,
        IconRemoveRow = 20,
        IconCellButton0 = 21,
        IconKind22 = 22,
        IconCellButton1 = 23,
        IconFieldChooser = 24,
        IconGroupByBox = 25,
        IconGroupByColumn = 26,
        IconGroupCollapsed = 27,
        IconGroupExpanded = 28,
        IconAlignLeft = 29,
        IconAlignCenter = 30,
        IconAlignRight = 31,
        IconFixColumnStart = 32,
        IconFixColumnEnd = 33,
        IconPreviewCollapsed = 34,
        IconPreviewExpanded = 35,
        IconAddCondition = 36,
        IconFilterEditor = 37,
        IconConditionOperator = 38,
        IconPopupOk = 39,
        IconPopupCancel = 40,
        IconPopupCross = 41
    };

    GridThemeManager();
    ~GridThemeManager();

    void addGrid(GridBase *grid);
    void removeGrid(GridBase *grid);
    bool hasGrid() const;
    int gridCount() const { return int(m_grids.size()); }

    QColor shadeColor() const { return m_shadeColor; }
    bool hasShadeColor() const { return m_shadeColor.isValid(); }
    QPalette shadePalette() const { return m_shadePalette; }
    void setShadeColor(const QColor &color);
    void updatePalette(const QPalette &palette, const QColor &color);
    void styleChanged();
    void updateViews();
    QLinearGradient shadeGradient(const QRect &rect) const;

    QIcon getIcon(IconKind kind) const;
    void setIcon(IconKind kind, const QIcon &icon);
    // Whether the application gave its own icon for the kind (else it is the theme's glyph).
    bool hasOwnIcon(IconKind kind) const;
    // The font glyph of a kind's built-in icon, 0 when it has none.
    static int iconSymbol(IconKind kind);
    // The fixed red of the remove and cancel icons.
    static QColor alertColor();

    // Shadowed card bodies, cached under keys that tell colour, margin and pixel ratio apart.
    QPixmap cardBackground(const QSize &outerSize, int margin, const QBrush &brush, double devicePixelRatio);
    static QString cardBackgroundKey(const QSize &outerSize, int margin, const QBrush &brush, double devicePixelRatio);
    // Drops the grid's own cached card bodies; the rest of the process-wide cache stays.
    void clearCardBackgrounds();

private:
    QList<GridBase *> m_grids;
    QPalette m_shadePalette;
    QColor m_shadeColor;
    QMap<int, QIcon> m_icons;
    QSet<QString> m_cardKeys;
    // The key of the last card body asked for: every card of a view asks for the same one.
    struct CardKey
    {
        QSize size;
        int margin = -1;
        QRgb rgba = 0;
        int style = -1;
        double ratio = 0;
        QString key;
    } m_lastCardKey;
    Q_DISABLE_COPY(GridThemeManager)
};

// A picture from a variant holding image file bytes, a QPixmap, a QImage or a QBitmap.
VORLIN_GRID_EXPORT bool vln_qvariant_to_pixmap(const QVariant &value, QPixmap &pixmap);
VORLIN_GRID_EXPORT QPixmap vln_variant_to_pixmap(const QVariant &value);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTHEMEMANAGER_H
