/*
 * Draws and handles the button that expands or collapses the preview of a row. Expand style 1
 * shows a tinted picture with a white caption, other styles a plain icon. sizeHint(),
 * buttonPalette() and paintEvent() repeat the same font size formula, and the first and last the
 * same margin, so these have to change together. The expanded state lives in the rows layout: a
 * click flips it there and painting reads it back to choose the icon.
 */
#include "primitives/GridPreviewExpandButtonPrimitive_p.h"

#include <cmath>

#include <QtGui/QBitmap>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/FluentIcons.h>
#include <VorlinBase/StyleOption.h>

#include "graphics/GraphicControl.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "primitives/GridTablePreviewRowPrimitive.h"
#include "views/GridBase.h"
#include "views/GridThemeManager.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

namespace {
GridViewOptions *previewOptionsOf(GridTablePreviewRowPrimitive *preview)
{
    GridViewBase *view = preview ? preview->view() : nullptr;
    return view ? view->options() : nullptr;
}

double previewZoomOf(GridViewOptions *o)
{
    const double z = o ? o->zoomFactor() : 1.0;
    // NaN fails z > 0 and infinity fails isfinite(), so both end as 1.0, like zero and negative
    // values.
    return (z > 0 && std::isfinite(z)) ? z : 1.0;
}
} // namespace

GridPreviewExpandButtonPrimitive::GridPreviewExpandButtonPrimitive(GraphicPrimitive *parent,
                                                                   GridTablePreviewRowPrimitive *preview)
    : GridShadeButtonPrimitive(parent), m_preview(preview)
{
    setCursor(Qt::PointingHandCursor);
}

QSize GridPreviewExpandButtonPrimitive::sizeHint() const
{
    GridViewOptions *o = previewOptionsOf(m_preview);
    const double zoom = previewZoomOf(o);
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_preview ? m_preview->view() : nullptr);
    const bool horizontal = !layout || layout->orientation() == 1;
    const int h = vln_roundHalfAway(16 * zoom);
    if (o && int(o->previewRowExpandStyle()) == 1) {
        QFont font = control() ? control()->font() : QFont();
        // A pixel size must be above zero, hence the lower bound of 1. At zoom 1 the height is 16
        // and the font 10 pixels; a caption 80 wide then gives 110 by 16, or 16 by 110 when
        // vertical.
        font.setPixelSize(qMax(1, int(h / 1.5)));
        font.setWeight(QFont::Bold);
        const int a = vln_horizontalAdvanceFont(QFontMetrics(font), o->previewRowText());
        const QSize size(a + vln_roundHalfAway(30 * zoom), h);
        return horizontal ? size : size.transposed();
    }
    QWidget *grid = vln_gridWidget(m_preview ? m_preview->view() : nullptr);
    // The margin added on both sides here is taken off again in paintEvent(): with h 16 and a
    // margin of 4 the button is 24 wide and the icon 16.
    const int side = h + 2 * vln_roundHalfAway(zoom * vln_getPixelMetric(QStyle::PM_HeaderMargin, grid));
    return QSize(side, side);
}

QPalette GridPreviewExpandButtonPrimitive::buttonPalette() const
{
    QPalette palette = GridShadeButtonPrimitive::buttonPalette();
    GridViewOptions *o = previewOptionsOf(m_preview);
    if (!o || int(o->previewRowExpandStyle()) != 1)
        return palette;
    // The caption is white over the tinted picture: light theme tints would swallow it, so the
    // three tints are darkened by one factor until white reads over the rows the caption covers.
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_preview ? m_preview->view() : nullptr);
    // This is the size across the text, which for a turned caption is the button's width. The font
    // size below has to follow paintEvent(), or contrast would be measured over other rows than
    // the caption covers.
    const int across = layout && layout->orientation() == 2 ? width() : height();
    QFont font = control() ? control()->font() : QFont();
    font.setPixelSize(qMax(1, int(across / 1.5)));
    font.setWeight(QFont::Bold);
    const QList<QColor> band = vln_glassBand(QStringLiteral(":res/Grid/preview_row_button.png"), across,
                                             QFontMetrics(font).height(), 0, 0, 0, 0);
    const QPalette::ColorGroup group = palette.currentColorGroup();
    const QPalette::ColorRole roles[3] = {QPalette::Mid, QPalette::Light, QPalette::Dark};
    double factor = 1.0;
    // The smallest factor wins, so the tint that needs the most darkening decides: 1.0, 0.6 and
    // 0.8 give 0.6 for all three, which keeps their relative shading.
    for (QPalette::ColorRole role : roles)
        factor = qMin(factor, vln_readableTintFactor(band, palette.color(group, role), Qt::white));
    if (factor >= 1.0)
        return palette;
    for (QPalette::ColorRole role : roles) {
        const QColor tint = vln_scaledColor(palette.color(group, role), factor);
        // Written to each colour group, so a change of group does not bring back an undarkened
        // tint.
        for (int g = 0; g < QPalette::NColorGroups; ++g)
            palette.setBrush(QPalette::ColorGroup(g), role, QBrush(tint));
    }
    // Read after the loop, so Button gets the darkened Dark.
    palette.setBrush(QPalette::Button, palette.brush(group, QPalette::Dark));
    return palette;
}

void GridPreviewExpandButtonPrimitive::mouseReleaseEvent(const QPoint &, QMouseEvent *event)
{
    // Comes before the early return, so the button is repainted even when the release does not
    // count as a click.
    update();
    if (!m_preview || !checkClickEvent(event, false, Qt::LeftButton))
        return;
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_preview->view());
    const GridRow row = m_preview->row();
    if (layout && row.isValid())
        layout->setPreviewExpanded(row, !layout->isPreviewExpanded(row));
}

void GridPreviewExpandButtonPrimitive::paintEvent(QPainter &painter)
{
    GridViewOptions *o = previewOptionsOf(m_preview);
    const QRect r = boundedRect();
    // A non-null o proves that m_preview and its view exist, as previewOptionsOf() gives null
    // otherwise. The code below relies on this and uses both unchecked.
    if (!o || r.isEmpty())
        return;
    const double zoom = previewZoomOf(o);
    if (int(o->previewRowExpandStyle()) == 1) {
        GridShadeButtonPrimitive::paintEvent(painter);
        painter.save();
        GridRowsViewLayout *layout = GridRowsViewLayout::of(m_preview->view());
        QRect textRect = r;
        if (layout && layout->orientation() == 2) {
            painter.rotate(-90);
            // Swaps the sides for the turned painter: a button 16 wide and 110 high at the origin
            // becomes x -110, y 0, 110 wide and 16 high.
            textRect = QRect(-r.bottom() - 1, r.left(), r.height(), r.width());
        }
        QFont font = painter.font();
        font.setPixelSize(qMax(1, int(textRect.height() / 1.5)));
        font.setWeight(QFont::Bold);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.setOpacity(0.7);
        vln_drawText(&painter, o->previewRowText(), textRect, Qt::AlignCenter);
        painter.restore();
        return;
    }
    QWidget *grid = vln_gridWidget(m_preview->view());
    const int margin = vln_roundHalfAway(zoom * vln_getPixelMetric(QStyle::PM_HeaderMargin, grid));
    const QRect iconRect = r.adjusted(margin, margin, -margin, -margin);
    const bool expanded = GridRowsViewLayout::of(m_preview->view())
        && GridRowsViewLayout::of(m_preview->view())->isPreviewExpanded(m_preview->row());
    const int kind = expanded ? 35 : 34;
    QIcon icon = vln_gridIcon(kind, iconRect.size(), nullptr);
    // In a selected or focused cell the theme's glyph takes the cell's selected text colour: its
    // shade colour may not read on the selection fill.
    GridThemeManager *theme = GridBase::themeManager();
    const int symbol = GridThemeManager::iconSymbol(GridThemeManager::IconKind(kind));
    auto *host = dynamic_cast<GridTableCellPrimitiveAbstract *>(parentGP());
    // A theme's own icon keeps its colours, and a kind without a symbol has nothing to redraw in
    // another colour.
    if (host && theme && symbol > 0 && !theme->hasOwnIcon(GridThemeManager::IconKind(kind))) {
        GridEditorStyleOption option;
        host->initStyleOption(option);
        if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus))
            icon = FluentIcons::icon(FluentIcons::IconSymbol(symbol), option.palette.color(QPalette::HighlightedText));
    }
    icon.paint(&painter, iconRect, Qt::AlignCenter);
}

void GridPreviewExpandButtonPrimitive::drawBackground(QPainter *painter, const QColor &color, const QRect &rect)
{
    const QPixmap picture(QStringLiteral(":res/Grid/preview_row_button.png"));
    if (!painter || picture.isNull() || rect.isEmpty())
        return;
    QPixmap tinted(picture.size());
    tinted.fill(color);
    // The mask limits the flat colour to the picture's outline; without it the tint would fill the
    // corners too.
    tinted.setMask(picture.createHeuristicMask(true));
    {
        // The inner block ends this painter before tinted is read for scaling.
        QPainter p(&tinted);
        p.drawPixmap(0, 0, picture);
    }
    painter->save();
    QRect target = rect;
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_preview ? m_preview->view() : nullptr);
    if (layout && layout->orientation() == 2) {
        painter->rotate(-90);
        target = QRect(-rect.bottom() - 1, rect.left(), rect.height(), rect.width());
    }
    painter->drawPixmap(target, tinted.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter->restore();
}

VORLIN_END_NAMESPACE
