/*
 * Measures and paints cells, headers and rows, and fills the style option a cell is drawn from.
 * Sizes flow from fonts and style metrics through the header size hint, which also yields the
 * default row heights, into the layout metrics. Probes draw an item into an offscreen image once
 * and remember what the style did, so that painting can skip empty items or choose a selection
 * fill that shows. initCellStyleOption joins these parts: widget state first, then model roles and
 * zoom, and selection colours last. The size and probe tables are bounded and dropped whole when
 * they are full.
 */
#include "GridCellPainting.h"
#include "GridCellPainting_p.h"
#include <array>

#include <cmath>
#include <optional>

#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QWidget>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleOption.h>

#include "GridBase.h"
#include "GridColumn.h"
#include "GridStyleSheetInfo.h"
#include "GridViewBase.h"
#include "primitives/GridContrast_p.h"
#include "style/drawing/StyleShapedText_p.h"
#include "GridViewOptions.h"
#include "TreeGrid.h"

VORLIN_BEGIN_NAMESPACE

namespace {
// Style-sheet slots of the default row heights.
const int RowHeightSlot = 14;
const int GroupRowHeightSlot = 20;

// Scales the unit the font was set in, because a QFont reports -1 for the other one. Pixel sizes
// are rounded and kept within 1 to 10000: 13 pixels at 1.5 give 19.5, hence 20. Point sizes keep
// their fraction, so 9 points at 1.5 give 13.5. A factor that is not finite, not positive or
// exactly 1 returns the font as it came.
QFont zoomedFont(const QFont &font, double factor)
{
    if (!std::isfinite(factor) || factor <= 0 || factor == 1.0)
        return font;
    QFont f(font);
    if (font.pixelSize() > 0)
        f.setPixelSize(qMax(1, int(std::lround(qMin(font.pixelSize() * factor, 10000.0)))));
    else if (font.pointSizeF() > 0)
        f.setPointSizeF(qBound(0.5, font.pointSizeF() * factor, 10000.0));
    return f;
}

int scaledMetric(int metric, const QWidget *widget, double zoom)
{
    // Bounded like zoomed row heights, a size no screen reaches, so sums of a few stay in an int.
    const double v = vln_getPixelMetric(metric, widget) * zoom;
    // Rounding a product that is not finite has no usable int result, so it becomes 0. A metric of
    // 16 at zoom 1.25 gives 20.
    return std::isfinite(v) ? int(std::lround(qBound(-65535.0, v, 65535.0))) : 0;
}

QStyle *styleOf(const QWidget *widget)
{
    // Callers may pass no widget; the application's style answers then.
    return widget ? widget->style() : QApplication::style();
}
} // namespace

// Cuts a very large rectangle down to the part the painter can show, so that a style drawing
// through a pixmap need not allocate one for all of it. The device's area, mapped back to logical
// coordinates, and the painter's clip decide what is shown.
QRect vln_shownStyleRect(const QPainter *painter, const QRect &rect)
{
    // 4096 x 4096 device pixels, 64 MB as a pixmap: no section of a sane view comes near.
    static const qint64 Limit = qint64(1) << 24;
    // Logical pixels kept around the shown part, so that borders a style draws along the cut edges
    // fall outside it.
    static const int Margin = 16;
    if (!painter || rect.isEmpty())
        return rect;
    const QPaintDevice *device = painter->device();
    const qreal dpr = device ? device->devicePixelRatioF() : 1.0;
    // The area is counted in device pixels and in double, so long sides cannot overflow. At ratio
    // 2 a 3000 x 1000 rectangle counts 12,000,000 and stays whole, while 5000 x 1000 counts
    // 20,000,000 and is cut.
    if (double(rect.width()) * rect.height() * dpr * dpr <= double(Limit))
        return rect;
    bool invertible = false;
    const QTransform inverse = painter->deviceTransform().inverted(&invertible);
    QRect shown = device && invertible
            ? inverse.mapRect(QRectF(0, 0, device->width(), device->height())).toAlignedRect()
            : QRect();
    // The clip's bounds are in logical coordinates already. Without a usable device area or
    // transform the clip decides alone.
    if (painter->hasClipping())
        shown = shown.isNull() ? painter->clipBoundingRect().toAlignedRect()
                               : shown & painter->clipBoundingRect().toAlignedRect();
    // The area is null when neither device nor clip gave one, and also when the two do not meet,
    // since intersecting them then yields a null rectangle. Both cases leave the rectangle uncut.
    if (shown.isNull())
        return rect;
    return rect & shown.adjusted(-Margin, -Margin, Margin, Margin);
}

void vln_gridLineWidths(int gridLines, int lineWidth, int orientation, int &vertical, int &horizontal, bool &lineFlag)
{
    // Lines wider than this only come from hostile callers and would overflow every sum.
    const int w = qBound(0, lineWidth, 1000);
    // Settings 1, 2, 5 and 6 have vertical lines, 1 to 4 horizontal ones, and other values
    // neither. The flag depends on the orientation as well: setting 4 with width 1 gives vertical
    // 0 and horizontal 1, with the flag set unless the orientation is 2. Setting 6 is the reverse:
    // vertical 1, horizontal 0, and the flag only for orientation 2.
    vertical = (gridLines == 1 || gridLines == 2 || gridLines == 5 || gridLines == 6) ? w : 0;
    horizontal = (gridLines == 1 || gridLines == 2 || gridLines == 3 || gridLines == 4) ? w : 0;
    lineFlag = gridLines == 2 || (gridLines == 4 && orientation != 2) || (gridLines == 6 && orientation == 2);
}

// Collects the sizes a layout needs from the options and the style. Without a view or its options
// the result is a default constructed one. The line widths have to be worked out before the item
// is measured, because the item's position depends on them.
GridLayoutMetrics vln_computeLayoutMetrics(GridViewBase *view, int orientation)
{
    GridLayoutMetrics m;
    GridViewOptions *o = view ? view->options() : nullptr;
    QWidget *grid = view ? view->grid() : nullptr;
    if (!o)
        return m;
    const double zoom = o->zoomFactor();
    m.zoomFactor = std::isfinite(zoom) && zoom > 0 ? zoom : 1.0;
    vln_gridLineWidths(int(o->gridLines()), o->gridLineWidth(), orientation, m.verticalLineWidth, m.horizontalLineWidth,
            m.lineFlag);

    QStyle *style = styleOf(grid);
    QStyleOptionViewItem item;
    if (grid)
        item.initFrom(grid);
    // The sample asks for a check mark, text and an icon together, so the style's answer covers a
    // cell that has all three.
    item.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay
            | QStyleOptionViewItem::HasDecoration;
    item.viewItemPosition = (m.verticalLineWidth <= 0 && m.horizontalLineWidth <= 0) ? QStyleOptionViewItem::OnlyOne
                                                                                     : QStyleOptionViewItem::Invalid;
    item.font = o->cellFont();
    item.fontMetrics = QFontMetrics(item.font);
    item.text = QStringLiteral("Hg");
    m.itemSize = style->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(-1, -1), grid);
    // A cell size the options force is kept within what a row can show.
    if (o->cellWidth() != -1)
        m.itemSize.setWidth(qBound(0, o->cellWidth(), 10000));
    if (o->cellHeight() != -1)
        m.itemSize.setHeight(qBound(0, o->cellHeight(), 10000));
    // The width is a fixed 80 for both kinds of row; only the heights are worked out.
    m.rowSize = QSize(80, vln_defaultRowHeight(grid, o, false));
    m.groupRowSize = QSize(80, vln_defaultRowHeight(grid, o, true));

    QStyleOptionButton button;
    button.state = QStyle::State_Enabled | QStyle::State_Active;
    m.checkBoxSize = style->sizeFromContents(QStyle::CT_CheckBox, &button, QSize(0, 0), grid) + QSize(1, 1);
    m.radioButtonSize = style->sizeFromContents(QStyle::CT_RadioButton, &button, QSize(0, 0), grid) + QSize(1, 1);
    return m;
}

// Draws the icon, then the text in the room left beside it, and returns that room. If the icon
// leaves none, the whole rectangle is returned and no text is drawn. With a null painter nothing
// is painted and only the room is worked out. The flag behind fits turns true only when the text
// is narrower than the room, and stays false on the early return.
QRect vln_drawCellText(QPainter *painter, Qt::LayoutDirection direction, const QPalette &palette, const QRect &rect,
        const QIcon &icon, const QSize &iconSize, bool enabled, Qt::Alignment iconAlignment, const QString &text,
        Qt::Alignment textAlignment, Qt::TextElideMode elideMode, int spacing, bool *fits, const QString &findText,
        Qt::CaseSensitivity sensitivity)
{
    if (fits)
        *fits = false;
    QRect area = rect;
    if (!icon.isNull() && iconSize.isValid()) {
        const QRect iconRect = QStyle::alignedRect(direction, iconAlignment, iconSize, rect);
        if (painter)
            icon.paint(painter, iconRect, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
        // A 16 pixel icon with spacing 4 takes 20: left to right, a cell starting at 100 has its
        // text from 120, and right to left the same 20 come off the right side. The layout
        // direction picks the side, not the icon's alignment.
        const int taken = iconSize.width() + spacing;
        if (direction == Qt::RightToLeft)
            area.setRight(area.right() - taken);
        else
            area.setLeft(area.left() + taken);
    }
    if (area.isEmpty() || !painter)
        return area.isEmpty() ? rect : area;

    QList<QTextLayout::FormatRange> ranges;
    if (!findText.isEmpty()) {
        const QBrush highlight = palette.brush(QPalette::Highlight);
        const QBrush highlighted = palette.brush(QPalette::HighlightedText);
        // The search goes on behind each match, so matches do not overlap: "aa" in "aaaa" is found
        // at 0 and 2. An empty search text would never move forward, which is why the check above
        // is needed.
        for (qsizetype at = text.indexOf(findText, 0, sensitivity); at >= 0;
                at = text.indexOf(findText, at + findText.size(), sensitivity)) {
            QTextLayout::FormatRange r;
            r.start = int(at);
            r.length = int(findText.size());
            r.format.setBackground(highlight);
            r.format.setForeground(highlighted);
            ranges.append(r);
        }
    }
    const QFontMetrics fm = painter->fontMetrics();
    QString shown = text;
    // Equal widths are elided too: the bounding rectangle leaves no room for the last pixel.
    if (area.width() <= fm.boundingRect(text).width()) {
        shown = fm.elidedText(text, elideMode, area.width());
    } else if (fits) {
        *fits = true;
    }
    if (shown.isEmpty())
        return area;
    // drawText cannot colour parts of a string, so text with matches goes through a QTextLayout;
    // all other text takes the shorter way below.
    if (!ranges.isEmpty()) {
        QTextOption option(textAlignment | Qt::AlignVCenter);
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(direction);
        QTextLayout layout(shown, painter->font());
        layout.setTextOption(option);
        layout.setFormats(ranges);
        layout.beginLayout();
        qreal height = 0;
        // The layout hands out lines until its text is used up and then returns an invalid one.
        // Each line needs its width before its height is asked for. Without wrapping, a second
        // line comes only from a line separator in the text.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            height += fm.leading();
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        const qreal free = area.height() - height;
        // Bottom alignment puts all the free space above the text, anything else half of it. In a
        // cell 20 high from y = 40, text 14 high leaves 6 free and starts at 43, or at 46 when
        // aligned to the bottom.
        const qreal top = area.top() + ((textAlignment & Qt::AlignBottom) ? free : free / 2);
        layout.draw(painter, QPointF(area.left(), top));
    } else {
        painter->drawText(area, int(textAlignment | Qt::AlignVCenter | Qt::AlignBaseline), shown);
    }
    return area;
}

namespace {

struct CaptionSizeKey
{
    QFont font;
    // A font set in points has another pixel size at another resolution, so equal fonts alone do
    // not make equal sizes.
    qreal dpi;
    int flags;
    QString text;
    bool operator==(const CaptionSizeKey &o) const
    {
        return dpi == o.dpi && flags == o.flags && text == o.text && font == o.font;
    }
};

// QHash finds this by argument dependent lookup, so it has to stay in the key's namespace. It may
// hash only what operator== compares, or equal keys would land in different places.
size_t qHash(const CaptionSizeKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.font, k.dpi, k.flags, k.text);
}

// Bounded: a model with ever new captions must not grow a table without end.
constexpr qsizetype kCaptionSizes = 4096;
// Longer captions are measured each time: their keys would hold the memory.
constexpr qsizetype kCaptionLongest = 512;

} // namespace

// The measured texts of every view on this thread, by font, its resolution, flags and text:
// each fresh grid would otherwise shape the same captions again.
QSize vln_measuredTextSize(const QFont &font, int flags, const QString &text)
{
    const QFontMetrics metrics(font);
    if (text.size() > kCaptionLongest)
        return metrics.size(flags, text);
    // One table for each thread, so no lock is needed.
    thread_local QHash<CaptionSizeKey, QSize> measured;
    CaptionSizeKey key {font, metrics.fontDpi(), flags, text};
    const auto found = measured.constFind(key);
    if (found != measured.constEnd())
        return *found;
    // Dropping the whole table needs no record of use; captions still shown are measured once more
    // and entered again.
    if (measured.size() >= kCaptionSizes)
        measured.clear();
    const QSize size = metrics.size(flags, text);
    measured.insert(std::move(key), size);
    return size;
}

// A first table in front of vln_measuredTextSize. It holds the texts of a single font, so a lookup
// hashes the text alone and not the font and resolution with it. Another font empties it, so a
// caller that alternates between fonts gains nothing here and falls back on the shared table each
// time.
QSize GridHeaderTextSizes::size(const QFont &font, const QString &text)
{
    if (!m_hasFont || !(m_font == font)) {
        m_font = font;
        m_hasFont = true;
        m_sizes.clear();
    }
    const auto found = m_sizes.constFind(text);
    if (found != m_sizes.constEnd())
        return *found;
    if (m_sizes.size() >= kCaptionSizes)
        m_sizes.clear();
    const QSize size = vln_measuredTextSize(font, Qt::TextSingleLine, text);
    m_sizes.insert(text, size);
    return size;
}

// Forgets the kept metrics along with the texts. Those metrics are matched by style pointer, font
// and zoom only, so new pixel metrics from the same style object are noticed only after this call.
void GridHeaderTextSizes::clear()
{
    m_metrics = Metrics();
    m_sizes.clear();
    m_font = QFont();
    m_hasFont = false;
}

static QSize columnHeaderSizeHint(const QWidget *widget, const GridColumnBase *column, const QFont &font,
        double zoomFactor, const QString &text, QTextDocument *document, GridHeaderTextSizes *sizes)
{
    // Both public overloads end here, one with a document and no size table, the other with a
    // table and no document. The default row heights come this way too, without a column and using
    // only the height of the result.
    const double zoom = std::isfinite(zoomFactor) && zoomFactor > 0 ? zoomFactor : 1.0;
    const QIcon icon = column ? column->icon() : QIcon();
    // The kept zoomed font is used in place: a wide header measures every column with it.
    std::optional<QFont> made;
    // Points either into the kept metrics or at the optional above, which is declared outside the
    // branches so that the font lives until the text is measured.
    const QFont *f = nullptr;
    int margin = 0;
    int iconSize = 0;
    GridHeaderTextSizes::Metrics *kept = sizes && sizes->keepsMetrics() ? &sizes->m_metrics : nullptr;
    const QStyle *style = styleOf(widget);
    if (kept && kept->valid && kept->style == style && kept->zoom == zoom && kept->font == font) {
        f = &kept->zoomed;
        margin = kept->margin;
        iconSize = kept->iconSize;
    } else {
        f = &made.emplace(zoomedFont(font, zoom));
        margin = scaledMetric(QStyle::PM_HeaderMargin, widget, zoom);
        iconSize = scaledMetric(QStyle::PM_SmallIconSize, widget, zoom);
        if (kept)
            *kept = {style, font, zoom, *made, margin, iconSize, true};
    }
    const QSize textSize = sizes ? sizes->size(*f, text) : vln_measuredTextSize(*f, Qt::TextSingleLine, text);
    // A document decides the width, rounded up so that no fraction is cut off; the height still
    // comes from the plain text.
    const int textWidth = document ? int(std::ceil(document->idealWidth())) : textSize.width();
    const int height = qMin(qMax(iconSize, textSize.height()) + 2 * margin, 0xFFFF);
    // With margin 4, icon size 16 and text of 50 x 14, the height is 16 + 8 = 24. The width is 50
    // + 4 + 4 = 58 without an icon and 50 + 24 + 4 = 78 with one. Room for the sort indicator adds
    // 4 + 16 = 20, and only for a GridColumn whose view allows sorting.
    int width = textWidth + (icon.isNull() ? margin : iconSize + 2 * margin) + margin;
    // Columns always leave room for the sort indicator while sorting is allowed.
    if (qobject_cast<const GridColumn *>(column) && column->view() && column->view()->options()
            && column->view()->options()->isSortEnabled())
        width += margin + iconSize;
    return QSize(width, height);
}

QSize vln_columnHeaderSizeHint(const QWidget *widget, const GridColumnBase *column, const QFont &font,
        double zoomFactor, const QString &text, QTextDocument *document)
{
    return columnHeaderSizeHint(widget, column, font, zoomFactor, text, document, nullptr);
}

QSize vln_columnHeaderSizeHint(const QWidget *widget, const GridColumnBase *column, const QFont &font,
        double zoomFactor, const QString &text, GridHeaderTextSizes *sizes)
{
    return columnHeaderSizeHint(widget, column, font, zoomFactor, text, nullptr, sizes);
}

// Summary place 2 shrinks the level's font to three quarters, so 12 points become 9. Row heights
// are measured with the same function and therefore follow the font.
QFont vln_groupRowFont(int level, const GridViewOptions *options)
{
    if (!options)
        return QFont();
    const QFont f = options->groupRowFont(level);
    return int(options->groupSummaryPlace()) == 2 ? zoomedFont(f, 0.75) : f;
}

// A height set in the options wins and is zoomed, so 30 at 1.5 gives 45. With 0 or less, the row
// is as high as a header with a two-letter sample in this level's font.
int vln_groupRowHeight(int level, const QWidget *widget, const GridViewOptions *options)
{
    if (!options)
        return 0;
    if (options->groupRowHeight() > 0)
        return int(qBound(0.0, options->groupRowHeight() * options->zoomFactor(), 10000.0));
    return vln_columnHeaderSizeHint(
            widget, nullptr, vln_groupRowFont(level, options), options->zoomFactor(), QStringLiteral("Ag"))
            .height();
}

// A valid style sheet value comes first and is taken as it is, without the zoom. Otherwise the
// cell font is measured at the current zoom, and then group rows and plain rows get the same
// height, since the flag only picks the style sheet slot. A null grid just skips the style sheet.
int vln_defaultRowHeight(const QWidget *grid, const GridViewOptions *options, bool forGroupRows)
{
    const GridBase *base = qobject_cast<const GridBase *>(grid);
    if (base && base->styleSheetInfo()) {
        const QVariant v = base->styleSheetInfo()->value(forGroupRows ? GroupRowHeightSlot : RowHeightSlot);
        if (v.isValid())
            return v.toInt();
    }
    if (!options)
        return 0;
    return vln_columnHeaderSizeHint(grid, nullptr, options->cellFont(), options->zoomFactor(), QStringLiteral("Ag"))
            .height();
}

bool vln_isTreeGrid(const GridViewBase *view)
{
    return view && qobject_cast<TreeGrid *>(view->grid());
}

VORLIN_END_NAMESPACE

// ---------------------------------------------------------------------------------------------
// The view core's cell option, kept with the other cell routines.

#include <QtCore/QModelRoleDataSpan>
#include <VorlinBase/StyleHelper.h>
#include <QtCore/QHash>
#include <QtGui/QImage>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridModelDataBinding.h>
#include "GridThemeManager.h"
#include "GridViewPrimitiveBase.h"
#include "graphics/GraphicsHelpers_p.h"
#include "GridViewBase_p.h"
#include "primitives/GridFindPanelPrimitive.h"

VORLIN_BEGIN_NAMESPACE

// Some styles paint their own light selection instead of the palette's highlight:
// probe what the style fills a selected cell with, once per style, palette and state.
namespace {
// What a style's item fill can depend on: the style and widget kind, the state, the row parity, the
// item's column and place and the palette's fill colours (not its object identity, which every changed copy
// renews).
struct SelectionProbeKey
{
    // The style's address as a number: it is compared and hashed, not followed.
    quintptr style;
    const QMetaObject *widgetType;
    int state;
    int alternate;
    int group;
    // -1 when the item has no valid index.
    int column;
    int position;
    QRgb base;
    QRgb alternateBase;
    QRgb highlight;
    QRgb window;
    QRgb text;
    bool operator==(const SelectionProbeKey &o) const
    {
        return style == o.style && widgetType == o.widgetType && state == o.state && alternate == o.alternate
                && group == o.group && column == o.column && position == o.position && base == o.base
                && alternateBase == o.alternateBase && highlight == o.highlight && window == o.window && text == o.text;
    }
};
size_t qHash(const SelectionProbeKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.style, quintptr(k.widgetType), k.state, k.alternate, k.group, k.column, k.position,
            k.base, k.alternateBase, k.highlight, k.window, k.text);
}
} // namespace

// Lets the style draw a 24 x 24 item and reads the colour in its middle. Unselected items are
// answered as well: the selected bit is part of the key, and vln_gridOwnSelectionFill asks for
// both and compares them.
static QColor vln_cellSelectionFill(QStyle *style, const QStyleOptionViewItem &option, const QWidget *widget)
{
    static QHash<SelectionProbeKey, QColor> cache;
    const QPalette &pal = option.palette;
    // Only four state bits take part, so cells that differ in other bits share an entry. Focus is
    // among those left out, and the probe is drawn without it to match.
    const SelectionProbeKey key {quintptr(style), widget ? widget->metaObject() : nullptr,
            int(option.state
                    & (QStyle::State_Selected | QStyle::State_Active | QStyle::State_Enabled
                            | QStyle::State_MouseOver)),
            (option.features & QStyleOptionViewItem::Alternate) ? 1 : 0, int(pal.currentColorGroup()),
            option.index.isValid() ? option.index.column() : -1, int(option.viewItemPosition),
            pal.color(QPalette::Base).rgba(), pal.color(QPalette::AlternateBase).rgba(),
            pal.color(QPalette::Highlight).rgba(), pal.color(QPalette::Window).rgba(),
            pal.color(QPalette::Text).rgba()};
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    QStyleOptionViewItem probe(option);
    probe.rect = QRect(0, 0, 24, 24);
    // The text, the icon, the focus mark and the model's brush could all cover the middle pixel,
    // which is to show the style's fill alone.
    probe.text.clear();
    probe.icon = QIcon();
    probe.features &= ~QStyleOptionViewItem::HasDecoration;
    probe.state &= ~QStyle::State_HasFocus;
    probe.backgroundBrush = QBrush();
    QImage image(probe.rect.size(), QImage::Format_ARGB32_Premultiplied);
    // Starting from the base colour makes a translucent fill, or none at all, come out as it would
    // look on that background.
    image.fill(option.palette.color(QPalette::Base));
    {
        // A style may draw an item of a widget it has not polished yet in another way.
        if (widget)
            const_cast<QWidget *>(widget)->ensurePolished();
        QPainter painter(&image);
        style->drawControl(QStyle::CE_ItemViewItem, &probe, &painter, widget);
    }
    // The painter ended with the scope above, so the image can be read. The centre lies well away
    // from frames and rounded corners.
    const QColor fill = image.pixelColor(12, 12);
    if (cache.size() > 256)
        cache.clear();
    cache.insert(key, fill);
    return fill;
}

namespace {
// Everything of an item's look a style's drawing can read, but its place: the item is drawn the
// same at every place of a card page.
struct ItemProbeKey
{
    // The value 2 stands for the panel behind a whole row, drawn with PE_PanelItemViewRow.
    int element; // the item (0) or a branch of a tree's indentation (1)
    const QStyle *style;
    const QWidget *widget;
    int version;
    int state;
    int features;
    int checkState;
    int direction;
    int displayAlignment;
    int decorationAlignment;
    int decorationPosition;
    int elideMode;
    int position;
    bool showDecorationSelected;
    int column;
    // Rows count only as even (0) or odd (1), or -1 without an index, so like rows share an entry
    // while a style that bands by row number is still told apart.
    int rowParity;
    QSize size;
    QSize decorationSize;
    qreal ratio;
    qint64 icon;
    QRgb background;
    int backgroundStyle;
    QString text;
    QFont font;
    // This and the two highlight fields keep their empty defaults unless the option is the grid's
    // own.
    QSize iconSize;
    QString highlightText;
    int highlightCase;
    // Every role's colour in three groups, compared by value so that equal palettes match even
    // when they are different objects. The hash beside it only speeds up the lookup and is not
    // compared.
    std::array<QRgb, 3 * QPalette::NColorRoles> colors;
    size_t colorsHash;
    bool operator==(const ItemProbeKey &o) const
    {
        return element == o.element && style == o.style && widget == o.widget && version == o.version
                && state == o.state && features == o.features && checkState == o.checkState && direction == o.direction
                && displayAlignment == o.displayAlignment && decorationAlignment == o.decorationAlignment
                && decorationPosition == o.decorationPosition && elideMode == o.elideMode && position == o.position
                && showDecorationSelected == o.showDecorationSelected && column == o.column && rowParity == o.rowParity
                && size == o.size && decorationSize == o.decorationSize && ratio == o.ratio && icon == o.icon
                && background == o.background && backgroundStyle == o.backgroundStyle && colors == o.colors
                && text == o.text && font == o.font && iconSize == o.iconSize && highlightCase == o.highlightCase
                && highlightText == o.highlightText;
    }
};
size_t qHash(const ItemProbeKey &k, size_t seed = 0)
{
    // Several compared fields, among them the font, the direction and the alignments, are left out
    // here. That can only make two keys collide, which operator== then sorts out.
    seed = qHashMulti(seed, k.element, quintptr(k.style), quintptr(k.widget), k.state, k.features, k.checkState,
            k.position, k.column, k.rowParity, k.size.width(), k.size.height(), k.ratio, k.icon, k.background, k.text);
    // The colours' own hash is worked out once for a palette.
    return qHashMulti(seed, k.colorsHash);
}

// What a probe found an item's drawing to be: nothing at all, one opaque colour over the whole
// rectangle and nothing past it, or anything else, held in its rectangle or not (the last two are
// told apart for a row's panel only, the first for all).
enum ItemLook : quint8 { LooksEmpty, LooksFilled, LooksInside, LooksAny };
struct ItemProbe
{
    // The default tells callers to draw the item, so a probe that could not be made changes
    // nothing on screen.
    ItemLook look = LooksAny;
    // Holds a colour only with LooksFilled and is 0 otherwise.
    QRgb fill = 0;
};

QHash<ItemProbeKey, ItemProbe> &itemProbes()
{
    // Built on first use, and emptied by vln_gridForgetItemProbes as well as when it fills up.
    static QHash<ItemProbeKey, ItemProbe> probes;
    return probes;
}
// Around a row's panel: the probe sees what the style draws past its rectangle.
constexpr int kPanelMargin = 4;
// Past this an item is only drawn: a picture of it would be larger than any screen's.
constexpr int kLargestProbe = 4096;
constexpr int kWidestPanelProbe = 32767;
constexpr int kTallestPanelProbe = 72;
} // namespace

namespace {
// Draws the element once into a transparent image, using the painter's font and render hints, and
// sorts the outcome by the pixels it finds. Element 0 is an item, 1 a branch and 2 a row's panel.
// The early returns answer LooksAny and leave the table alone.
ItemProbe probeItem(int element, const QStyle *style, const QStyleOptionViewItem &option, const QWidget *widget,
        const QPainter *painter)
{
    // Scaling or rotation would turn the same drawing into other pixels than the probe's, so the
    // painter may at most be moved.
    if (!style || !painter || !painter->device() || painter->transform().type() > QTransform::TxTranslate
            || !option.rect.isValid())
        return {};
    // Patterned brushes are not told apart by their colours: those items are drawn.
    const Qt::BrushStyle backgroundStyle = option.backgroundBrush.style();
    if (backgroundStyle != Qt::NoBrush && backgroundStyle != Qt::SolidPattern)
        return {};
    const qreal ratio = vln_deviceMetrics(painter->device()).ratio;
    const int margin = element == 2 ? kPanelMargin : 0;
    // Worked out in qreal, so that even a rectangle of extreme size meets the limits below before
    // any int sum or image is made from it.
    const qreal probeWidth = (qreal(option.rect.width()) + 2 * margin) * ratio;
    const qreal probeHeight = (qreal(option.rect.height()) + 2 * margin) * ratio;
    // A row's panel runs the row's whole width, past a screen's in a wide grid, but is a line or two
    // high: probed up to what a picture can be wide. A taller row (a memo's, as high as its text) has a
    // height of its own, and a picture of it would cost more than the clip it saves: it is only drawn.
    const bool tooLarge = element == 2 ? probeWidth > kWidestPanelProbe || probeHeight > kTallestPanelProbe
                                       : probeWidth > kLargestProbe || probeHeight > kLargestProbe;
    // The ratio needs its own check: a comparison with NaN is false, so the size limits alone
    // would let it pass.
    if (!qIsFinite(ratio) || ratio <= 0 || tooLarge)
        return {};
    // The values are matched to the fields by position, so a field added to ItemProbeKey needs its
    // value at the same place here.
    ItemProbeKey key {element, style, widget, option.version, int(option.state), int(option.features),
            int(option.checkState), int(option.direction), int(option.displayAlignment),
            int(option.decorationAlignment), int(option.decorationPosition), int(option.textElideMode),
            int(option.viewItemPosition), option.showDecorationSelected,
            option.index.isValid() ? option.index.column() : -1, option.index.isValid() ? option.index.row() & 1 : -1,
            option.rect.size(), option.decorationSize, ratio, option.icon.isNull() ? 0 : option.icon.cacheKey(),
            option.backgroundBrush.color().rgba(), int(backgroundStyle), option.text, option.font, QSize(), QString(),
            0, {}, 0};
    // The grid's own item option is drawn as what it is: a style may read its fields.
    const GridEditorStyleOption *editorOption = option.version >= GridEditorStyleOption::Version
            ? static_cast<const GridEditorStyleOption *>(&option)
            : nullptr;
    // The version tells the larger option type apart. Reading these fields through a plain item
    // option would run past its end.
    if (editorOption) {
        key.iconSize = editorOption->iconSize;
        key.highlightText = editorOption->highlightText;
        key.highlightCase = int(editorOption->highlightCaseSensitivity);
    }
    // Writes the palette's colours and their hash into the key, so it has to come before the
    // lookup. When it fails, the item stays unprobed.
    if (!vln_gridSolidPaletteColorsKept(option.palette, key.colors.data(), &key.colorsHash))
        return {};
    QHash<ItemProbeKey, ItemProbe> &probes = itemProbes();
    const auto found = probes.constFind(key);
    if (found != probes.constEnd())
        return *found;
    // Rounded up so that a partly covered last pixel is seen too: 101 wide at ratio 1.25 is
    // 126.25, hence 127 pixels.
    QImage image(QSize(qCeil((option.rect.width() + 2 * margin) * ratio),
                         qCeil((option.rect.height() + 2 * margin) * ratio)),
            QImage::Format_ARGB32_Premultiplied);
    ItemProbe result;
    // If the image cannot be made, the result stays LooksAny and is remembered like any other.
    if (!image.isNull()) {
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        GridEditorStyleOption editorProbe;
        QStyleOptionViewItem plainProbe;
        QStyleOptionViewItem *probe = &plainProbe;
        if (editorOption) {
            // Copied as its full type: a plain option would lose the extra fields, while its
            // version would still tell a style that they are there.
            editorProbe = *editorOption;
            probe = &editorProbe;
        } else {
            plainProbe = option;
        }
        // Moved in by the margin, so that ink above and to the left of a panel lands in the image
        // as well.
        probe->rect = QRect(QPoint(margin, margin), option.rect.size());
        {
            QPainter p(&image);
            p.setFont(painter->font());
            p.setRenderHints(painter->renderHints());
            if (element == 2)
                style->drawPrimitive(QStyle::PE_PanelItemViewRow, probe, &p, widget);
            else if (element == 1)
                style->drawPrimitive(QStyle::PE_IndicatorBranch, probe, &p, widget);
            else
                style->drawControl(QStyle::CE_ItemViewItem, probe, &p, widget);
        }
        // The rectangle in the probe's pixels (whole ones, or the panel is only held inside).
        const QRectF inner(margin * ratio, margin * ratio, option.rect.width() * ratio, option.rect.height() * ratio);
        const QRect innerPixels = inner.toAlignedRect();
        // At ratio 1.25 the margin of 4 is 5 whole pixels, but a row 21 high is 26.25. Such a
        // panel does not end on a pixel edge and can be LooksInside at best.
        const bool aligned = QRectF(innerPixels) == inner;
        const QRgb first = element == 2 && aligned ? image.pixel(innerPixels.topLeft()) : 0;
        bool nothing = true;
        bool outside = false;
        // Only full opacity counts: through a translucent fill the background would show, and one
        // colour could not stand in for it.
        bool even = aligned && qAlpha(first) == 255;
        // An item or a branch asks for nothing at all: its first ink ends the look.
        for (int y = 0; y < image.height() && nothing && element != 2; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (line[x] != 0) {
                    nothing = false;
                    break;
                }
            }
        }
        // A panel's whole rectangle has to be read to know that it is even. The first ink outside
        // it settles the matter as LooksAny and ends the scan.
        for (int y = 0; y < image.height() && element == 2 && !outside; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const bool in = innerPixels.contains(x, y);
                if (line[x] != 0) {
                    nothing = false;
                    if (!in) {
                        outside = true;
                        break;
                    }
                }
                if (in && line[x] != first)
                    even = false;
            }
        }
        if (nothing)
            result.look = LooksEmpty;
        else if (element == 2 && !outside)
            result = even ? ItemProbe {LooksFilled, first} : ItemProbe {LooksInside, 0};
    }
    if (probes.size() >= 512)
        probes.clear();
    probes.insert(std::move(key), result);
    return result;
}

// False also covers items that were not probed, so a caller that skips drawing on true still draws
// those.
bool drawsNothing(int element, const QStyle *style, const QStyleOptionViewItem &option, const QWidget *widget,
        const QPainter *painter)
{
    return probeItem(element, style, option, widget, painter).look == LooksEmpty;
}
} // namespace

// The tallest row whose panel is probed at a device ratio of 1: 72 less two margins of 4 is 64. At
// ratio 2 the probe counts (height + 8) * 2, so there rows above 28 are not probed.
int vln_gridTallestProbedRowPanel()
{
    return kTallestPanelProbe - 2 * kPanelMargin;
}

// Returns the look as a plain number: 0 for nothing drawn, 1 for one opaque colour over the
// rectangle, 2 for ink that stays inside it, 3 for anything else or a panel not probed. The fill
// pointer may be null; what it receives is a colour only with 1.
int vln_gridRowPanelLook(const QStyle *style, const QStyleOptionViewItem &option, const QWidget *widget,
        const QPainter *painter, QRgb *fill)
{
    const ItemProbe probe = probeItem(2, style, option, widget, painter);
    if (fill)
        *fill = probe.fill;
    return probe.look;
}

bool vln_gridItemDrawsNothing(
        const QStyle *style, const QStyleOptionViewItem &option, const QWidget *widget, const QPainter *painter)
{
    return drawsNothing(0, style, option, widget, painter);
}

bool vln_gridBranchDrawsNothing(
        const QStyle *style, const QStyleOptionViewItem &branch, const QWidget *widget, const QPainter *painter)
{
    return drawsNothing(1, style, branch, widget, painter);
}

namespace {
// Counts how often the item probes were forgotten. Code that keeps an answer can store this number
// beside it and ask again when the two differ.
int itemProbeGeneration = 0;
}

void vln_gridForgetItemProbes()
{
    // The table and the counter change together, so an answer kept elsewhere is seen to be old as
    // soon as the probes are gone. The selection fills have a table of their own, which stays.
    itemProbes().clear();
    ++itemProbeGeneration;
}

int vln_gridItemProbeGeneration()
{
    return itemProbeGeneration;
}

// The selection's text colour when it does not read on the fill: the plain text colour, else a
// readable tone of the selection's.
static void vln_makeSelectedTextRead(QPalette &palette, const QColor &fill)
{
    const QColor text = palette.color(QPalette::HighlightedText);
    // A contrast of 3 is enough to leave the colour alone, and the plain text colour is held to
    // the same mark. Only when both fall short is a tone made, and that one aims at 4.5.
    if (vln_contrastRatio(text, fill) >= 3.0)
        return;
    QColor other = palette.color(QPalette::Text);
    if (vln_contrastRatio(other, fill) < 3.0)
        other = vln_readableTone(text, fill, 4.5);
    palette.setColor(QPalette::HighlightedText, other);
}

// Gives the grid a selection fill of its own where the style's hardly shows. The colour is invalid
// when the item is not selected, has a background brush, or stands out enough in the style's
// drawing; the option is then left as it was. With a valid colour the option's highlighted text
// may have been changed to read on it.
QColor vln_gridOwnSelectionFill(const GridViewBase *view, QStyleOptionViewItem &option)
{
    if (!(option.state & QStyle::State_Selected) || option.backgroundBrush.style() != Qt::NoBrush)
        return QColor();
    GridBase *grid = view ? view->grid() : nullptr;
    const GridViewOptions *o = view ? view->options() : nullptr;
    if (!grid || !o)
        return QColor();
    const int policy = int(o->selectionPolicy());
    // Policies 1 and 3 ask for the template widget that selects rows. Its class is part of the
    // probe's key, since a style may fill the two kinds differently.
    const bool wholeRow = policy == 1 || policy == 3;
    QWidget *widget
            = grid->styleTemplateWidget(wholeRow ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    if (!widget)
        widget = grid;
    QStyle *style = widget->style();
    const QColor selected = vln_cellSelectionFill(style, option, widget);
    // The second probe differs in the selected bit alone, so a difference between the two colours
    // is the style's selection.
    QStyleOptionViewItem plainOption(option);
    plainOption.state &= ~QStyle::State_Selected;
    const QColor plain = vln_cellSelectionFill(style, plainOption, widget);
    // A faint difference counts as none: some themes fill a selected item with a tint that their
    // own drawing of the cells then leaves out.
    if (vln_contrastRatio(selected, plain) >= 1.25)
        return QColor();
    // The palette's highlight, lightened towards the item's fill until the plain text (and the dark
    // or light glyphs drawn like it) reads on it; else the text colour mixed into the fill.
    const QColor highlight = option.palette.color(QPalette::Highlight);
    const QColor text = option.palette.color(QPalette::Text);
    // Blends each channel in a straight line: t = 0 gives the first colour, t = 1 the second, and
    // a channel going from 0 to 200 stands at 60 for t = 0.3.
    const auto mix = [](const QColor &from, const QColor &to, double t) {
        return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                float(from.greenF() + (to.greenF() - from.greenF()) * t),
                float(from.blueF() + (to.blueF() - from.blueF()) * t));
    };
    QColor own;
    // Goes from the full highlight down to two tenths of it and takes the first, so the strongest,
    // blend the plain text reads on. When a blend hardly differs from the plain fill, the search
    // ends rather than try paler ones.
    for (int step = 10; step >= 2 && !own.isValid(); --step) {
        const QColor c = mix(plain, highlight, step / 10.0);
        if (vln_contrastRatio(c, plain) < 1.25)
            break;
        if (vln_contrastRatio(text, c) >= 4.5)
            own = c;
    }
    // Goes the other way, from two tenths of the text colour up to eight, and takes the faintest
    // blend that stands out. With black text on white the first try is a grey of 204.
    for (int step = 2; step <= 8 && !own.isValid(); ++step) {
        const QColor c = mix(plain, text, step / 10.0);
        if (vln_contrastRatio(c, plain) >= 1.5)
            own = c;
    }
    // When both searches fail, the text colour itself becomes the fill, and the next step finds
    // another colour for the text.
    if (!own.isValid())
        own = text;
    // The text is drawn on this fill, whatever an earlier look at the style found.
    vln_makeSelectedTextRead(option.palette, own);
    return own;
}

// Fills the option for one cell in an order that matters: the widget's state, the cell's own state
// bits, the model's roles, then font and icon sizes. The selection colours come last because the
// probes behind them read all of these. A missing grid, controller, binding or set of options is
// allowed and leaves the defaults in place.
void GridViewBase::initCellStyleOption(QStyleOptionViewItem &option, GridModelDataBinding *binding, const GridRow &row,
        int columnIndex, bool newRowItem, bool selected, bool enabled, bool hovered, const QRect &rect,
        Qt::Alignment defaultAlignment) const
{
    QWidget *widget = grid();
    GridViewOptions *o = options();
    GridModelController *c = modelController();
    GridViewPrimitiveBase *root = layout();
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The style's answers and the grid's own look hold for the whole paint pass: asked once, not per cell.
    struct PassMetrics
    {
        quint64 pass = 0;
        const QStyle *style = nullptr;
        const QWidget *widget = nullptr;
        bool showDecorationSelected = false;
        int smallIconSize = 0;
        QStyleOption from;
    };
    thread_local PassMetrics kept;
    const quint64 pass = vln_graphicPaintPass();
    // A pass number of 0 is not reused, so the values are then fetched on every call. Style and
    // widget are compared too, because one thread may serve several grids.
    if (pass == 0 || kept.pass != pass || kept.style != style || kept.widget != widget) {
        kept.showDecorationSelected
                = style->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, widget) != 0;
        kept.smallIconSize = vln_getPixelMetric(QStyle::PM_SmallIconSize, widget);
        if (widget)
            kept.from.initFrom(widget);
        else
            kept.from = QStyleOption();
        kept.pass = pass;
        kept.style = style;
        kept.widget = widget;
    }
    // Copied field by field: assigning the whole QStyleOption would also overwrite the type and
    // version, which are needed further down to recognise the grid's own option.
    if (widget) {
        option.state = kept.from.state;
        option.direction = kept.from.direction;
        option.rect = kept.from.rect;
        option.palette = kept.from.palette;
        option.fontMetrics = kept.from.fontMetrics;
        option.styleObject = kept.from.styleObject;
    }
    // Assigned rather than added to, so flags from a cell drawn earlier with the same option are
    // gone. Alternate rows and icons add theirs below.
    option.features = QStyleOptionViewItem::HasDisplay;
    option.viewItemPosition = QStyleOptionViewItem::Invalid;
    // A cell that is enabled still takes the disabled colours when the whole grid is disabled.
    // Otherwise its colours follow whether the window is active.
    if (enabled) {
        if (widget && !widget->isEnabled())
            option.palette.setCurrentColorGroup(QPalette::Disabled);
        else
            option.palette.setCurrentColorGroup(
                    (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive);
    } else {
        option.state &= ~QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    // The state copied from the widget may carry the grid's own focus, which says nothing about
    // this cell.
    option.state &= ~QStyle::State_HasFocus;
    if (newRowItem) {
        // The new row item is matched by its column alone; other cells have to match by row and
        // column.
        if (c && c->focusedColumnIndex() == columnIndex)
            option.state |= QStyle::State_HasFocus;
    } else {
        if (root && row.isValid() && root->isAlternateRow(row))
            option.features |= QStyleOptionViewItem::Alternate;
        if (c && row.isValid() && c->isCellFocused(row, columnIndex))
            option.state |= QStyle::State_HasFocus;
    }
    option.showDecorationSelected = kept.showDecorationSelected;
    if (selected)
        option.state |= QStyle::State_Selected;
    else
        option.state &= ~QStyle::State_Selected;
    if (hovered)
        option.state |= QStyle::State_MouseOver;
    else
        option.state &= ~QStyle::State_MouseOver;
    option.rect = rect;
    const double zoom = o ? o->zoomFactor() : 1.0;
    const QFont cellFont = o ? o->cellFont() : (widget ? widget->font() : QFont());
    option.icon = QIcon();
    option.backgroundBrush = QBrush();
    if (binding && row.isValid() && o && o->modelDecoration()) {
        std::array<QModelRoleData, 5> roles = {QModelRoleData(Qt::ForegroundRole), QModelRoleData(Qt::DecorationRole),
                QModelRoleData(Qt::BackgroundRole), QModelRoleData(Qt::TextAlignmentRole),
                QModelRoleData(Qt::FontRole)};
        QModelRoleDataSpan span(roles);
        // One call fetches all five roles. The names below go by the order of the array, so the
        // two lists have to change together.
        binding->getMultiValue(row, span);
        const QVariant &fg = roles[0].data();
        const QVariant &deco = roles[1].data();
        const QVariant &bg = roles[2].data();
        const QVariant &align = roles[3].data();
        const QVariant &font = roles[4].data();
        // A colour in the decoration role serves as background, but one in the background role is
        // looked at later and wins. Any other valid decoration becomes an icon if it can be turned
        // into a pixmap.
        QVariant background;
        if (deco.userType() == QMetaType::QIcon) {
            option.icon = deco.value<QIcon>();
        } else if (deco.userType() == QMetaType::QColor || deco.userType() == QMetaType::QBrush) {
            background = deco;
        } else if (deco.isValid()) {
            QPixmap pixmap;
            if (vln_qvariant_to_pixmap(deco, pixmap))
                option.icon = QIcon(pixmap);
        }
        if (bg.userType() == QMetaType::QColor || bg.userType() == QMetaType::QBrush)
            background = bg;
        option.displayAlignment = align.isValid() ? Qt::Alignment(align.toInt()) : defaultAlignment;
        option.font = zoomedFont(font.isValid() ? font.value<QFont>() : cellFont, zoom);
        if (fg.userType() == QMetaType::QColor || fg.userType() == QMetaType::QBrush) {
            // The highlighted text is set as well, so the model's colour also holds for selected
            // cells. On a selected cell without a background, the contrast check at the end may
            // still replace it.
            const QBrush brush = fg.userType() == QMetaType::QColor ? QBrush(fg.value<QColor>()) : fg.value<QBrush>();
            for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::HighlightedText})
                option.palette.setBrush(role, brush);
        }
        if (background.isValid()) {
            QBrush brush = background.userType() == QMetaType::QColor ? QBrush(background.value<QColor>())
                                                                      : background.value<QBrush>();
            // The model's background stays on a selected cell but lets the selection through: a
            // colour of alpha 1.0 with opacity 0.6 is drawn at 0.6.
            if (selected && brush.style() != Qt::NoBrush) {
                QColor color = brush.color();
                const double opacity = qBound(0.0, o->selectedDecorationOpacity(), 1.0);
                color.setAlphaF(float(color.alphaF() * (std::isfinite(opacity) ? opacity : 1.0)));
                brush.setColor(color);
            }
            option.backgroundBrush = brush;
        }
    } else {
        option.font = zoomedFont(cellFont, zoom);
        option.displayAlignment = defaultAlignment;
    }
    if (option.icon.isNull()) {
        // A hostile zoom must not overflow the icon side.
        const double scaled = kept.smallIconSize * (std::isfinite(zoom) ? zoom : 1.0);
        // The fraction is dropped, not rounded: 16 at zoom 1.1 is 17.6 and gives 17.
        const int side = int(qBound(0.0, scaled, 10000.0));
        option.decorationSize = QSize(side, side);
    } else {
        option.features |= QStyleOptionViewItem::HasDecoration;
        // The size is at most the cell's, and may be smaller when the icon has no picture that
        // large.
        option.decorationSize = option.icon.actualSize(rect.size(), QIcon::Normal, QIcon::Off);
    }
    // Replaces the metrics copied from the widget, which belong to its font and not to the zoomed
    // one of the cell.
    option.fontMetrics = QFontMetrics(option.font);
    // A model background is left in charge of its cell, so only cells without one get their text
    // fitted to a selection fill.
    if (selected && option.backgroundBrush.style() == Qt::NoBrush) {
        // The text reads on the fill that shows: the grid's own where the style's would not.
        if (!vln_gridOwnSelectionFill(this, option).isValid())
            vln_makeSelectedTextRead(option.palette, vln_cellSelectionFill(style, option, widget));
    }
    // The find fields exist only in the grid's own option; a plain item option has none to fill.
    if (option.type == GridEditorStyleOption::Type && option.version == GridEditorStyleOption::Version) {
        auto &cell = static_cast<GridEditorStyleOption &>(option);
        const GridFindPanelPrimitive *panel = vln_d_func()->findPanel.data();
        // Columns outside the search get an empty text, which also clears what an earlier cell
        // left in the option.
        cell.highlightText = panel && panel->isSearchColumn(binding) ? panel->findText() : QString();
        cell.highlightCaseSensitivity = panel ? panel->caseSensitivity() : Qt::CaseInsensitive;
    }
}

VORLIN_END_NAMESPACE
