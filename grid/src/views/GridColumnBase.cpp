/*
 * Keeps the settings of a header column or band and turns changes to them into work for the view.
 * A typical setter compares with the stored value, stores the new one and then notifies the view,
 * its root primitive or the header layout; an unchanged value ends there and causes no layout. The
 * helper relayout notes the changed header input before it asks for a layout, and the layout reads
 * the limits and visibility back through the getters. On-screen width and first or last place are
 * not stored here but asked of the header layout.
 */
#include "GridColumnBase.h"

#include <cmath>

#include <QtWidgets/QStyle>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleOption.h>

#include "GridBase.h"
#include "GridCellPainting.h"
#include "GridColumnEditor.h"
#include "GridColumnHeaderLayout.h"
#include "GridThemeManager.h"
#include "GridViewBase.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"
#include "primitives/GridContrast_p.h"
#include "primitives/GridRowsViewLayout_p.h"

VORLIN_BEGIN_NAMESPACE

GridColumnBase::GridColumnBase(GridViewBase *view, const QString &caption)
    : QObject(view ? view->grid() : nullptr), m_view(view), m_caption(caption)
{
    if (view && vln_isTreeGrid(view))
        m_textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
}

GridColumnBase::~GridColumnBase() = default;

void GridColumnBase::initialize()
{
    if (m_view)
        m_view->columnCreated(this);
}

// The destructor does not call this, so it has to run before deletion if the view is to hear
// columnDestroying.
void GridColumnBase::finalize()
{
    if (m_view)
        m_view->columnDestroying(this);
}

// The cached place is checked against the view's list on use, so a column that was moved is looked
// up again instead of reporting its old place. Without a view the result is -1.
int GridColumnBase::index() const
{
    if (!m_view)
        return -1;
    if (m_indexCache >= 0 && m_view->column(m_indexCache) == this)
        return m_indexCache;
    const int at = m_view->getColumnIndex(this);
    // Only a place in the column list is kept here; a banded view keeps its bands' places itself.
    m_indexCache = at >= 0 && m_view->column(at) == this ? at : -1;
    return at;
}

namespace {
GridColumnHeaderLayout *headerLayoutOf(GridViewBase *view)
{
    GridViewPrimitiveBase *root = view ? view->layout() : nullptr;
    return root ? root->columnHeaderLayout() : nullptr;
}

// Common tail of the geometry setters. With columns true the view is also told that its columns
// changed; auto width and width changes pass false and leave that mark alone. A view being
// destroyed gets no calls.
void relayout(GridViewBase *view, bool columns)
{
    if (!view || view->isDestroying())
        return;
    if (columns)
        view->markColumnsChanged();
    // What the header reads of its columns (auto width, fixed position, limits) changed.
    if (GridColumnHeaderLayout *header = headerLayoutOf(view))
        header->noteInputChanged();
    view->requestUpdateLayout(false);
}
} // namespace

void GridColumnBase::setCaption(const QString &caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    GridViewPrimitiveBase *root = m_view && !m_view->isDestroying() ? m_view->layout() : nullptr;
    if (!root)
        return;
    // The header is as tall as its tallest caption: measured again by the next pass, which inside
    // a batch is the batch's end, once for every caption changed in it.
    root->invalidateColumnHeaderLayout(false);
    // An open quick-customization list shows the caption too.
    root->columnCaptionChanged(this);
    m_view->requestUpdateLayout(false);
}

void GridColumnBase::setHtmlCaption(const QString &text)
{
    if (m_htmlCaption == text)
        return;
    m_htmlCaption = text;
    if (GridViewPrimitiveBase *root = m_view ? m_view->layout() : nullptr)
        root->updateColumnCaption(this);
}

void GridColumnBase::setCaptionVisible(bool visible)
{
    if (m_captionVisible == visible)
        return;
    m_captionVisible = visible;
    if (GridViewPrimitiveBase *root = m_view ? m_view->layout() : nullptr)
        root->updateColumnCaption(this);
}

// Raising the minimum can raise the maximum too, so both are written inside one update batch
// before relayout reports the change. With limits 20 and 40, setting 50 gives 50 and 50.
void GridColumnBase::setMinWidth(int width)
{
    if (m_minWidth == width)
        return;
    if (m_view)
        m_view->beginUpdate();
    m_minWidth = width;
    // A minimum never exceeds the maximum afterwards.
    if (m_maxWidth < width)
        m_maxWidth = width;
    relayout(m_view, true);
    if (m_view)
        m_view->endUpdate();
}

// The minimum has priority: with a minimum of 50, a request for 30 is stored as 50. To lower both
// limits, set the minimum first.
void GridColumnBase::setMaxWidth(int width)
{
    const int value = qMax(width, m_minWidth);
    if (m_maxWidth == value)
        return;
    if (m_view)
        m_view->beginUpdate();
    m_maxWidth = value;
    relayout(m_view, true);
    if (m_view)
        m_view->endUpdate();
}

// The menu button's room is added when the value is read, so it follows the button without
// changing what setExtraWidth stored. The root primitive supplies the room if there is one;
// otherwise it is the header margin plus the button size from the grid's style.
int GridColumnBase::extraWidth() const
{
    int extra = m_extraWidth;
    if (m_menuButtonVisible && m_view && m_view->grid()) {
        if (GridViewPrimitiveBase *root = m_view->layout()) {
            extra = vln_addSat(extra, root->headerButtonRoom());
        } else {
            QWidget *grid = vln_gridWidget(m_view);
            extra = vln_addSat(extra,
                    grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid)
                            + grid->style()->pixelMetric(
                                    QStyle::PixelMetric(CommonStyle::PM_GridHeaderButtonSize), nullptr, grid));
        }
    }
    return extra;
}

void GridColumnBase::setExtraWidth(int width)
{
    if (m_extraWidth == width)
        return;
    m_extraWidth = width;
    relayout(m_view, true);
}

void GridColumnBase::setAutoWidth(bool on)
{
    if (m_autoWidth == on)
        return;
    m_autoWidth = on;
    relayout(m_view, false);
}

void GridColumnBase::setFixedPosition(ItemPosition position)
{
    if (m_fixedPosition == position)
        return;
    m_fixedPosition = position;
    relayout(m_view, true);
}

// The flag is stored before the view is told, because header items read isVisible back when they
// refresh; the signal comes last, after setColumnVisible has run.
void GridColumnBase::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    if (!m_view)
        return;
    m_view->setColumnVisible(this, visible);
    Q_EMIT m_view->columnVisibleChanged(this, visible);
}

void GridColumnBase::setMenuButtonVisible(bool visible)
{
    if (m_menuButtonVisible == visible)
        return;
    m_menuButtonVisible = visible;
    relayout(m_view, true);
}

// The value itself is not stored but translated into other settings; the two align values leave
// the caption's visibility as it is.
void GridColumnBase::setIconApperance(IconApperance apperance)
{
    switch (apperance) {
    case IconNone:
        m_icon = QIcon();
        break;
    case IconOnly:
        if (m_captionVisible)
            setCaptionVisible(false);
        break;
    case IconAlignLeft:
        m_iconAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        break;
    case IconAlignRight:
        m_iconAlignment = Qt::AlignRight | Qt::AlignVCenter;
        break;
    default:
        break;
    }
}

void GridColumnBase::setTextAlignment(Qt::Alignment alignment)
{
    if (m_textAlignment == alignment)
        return;
    m_textAlignment = alignment;
    if (m_view)
        m_view->textAlignmentChanged(this);
}

// The given colour's alpha is replaced by 85 of 255, a third, so even an opaque colour becomes a
// light tint. It shares its field with the background colour, and the later of the two calls wins.
void GridColumnBase::setDecorationColor(const QColor &color)
{
    QColor c = color;
    c.setAlpha(85);
    m_background = c;
}

int GridColumnBase::width() const
{
    GridColumnHeaderLayout *l = headerLayoutOf(m_view);
    return l ? l->columnWidth(this) : -1;
}

// The header layout clamps the width and may resize neighbours as well. The view hears
// columnWidthChanged only if the layout reports a change, while endUpdate runs in both cases to
// balance beginUpdate.
void GridColumnBase::setWidth(int width)
{
    GridColumnHeaderLayout *l = headerLayoutOf(m_view);
    if (!l || !m_view)
        return;
    m_view->beginUpdate();
    if (l->setColumnWidth(this, width)) {
        m_view->columnWidthChanged(this);
        relayout(m_view, false);
    }
    m_view->endUpdate();
}

// setColumnEditor is the one place that fills the pointer and it accepts GridColumnEditor alone,
// so the static_cast holds.
GridColumnEditor *GridColumnBase::columnEditor() const
{
    return static_cast<GridColumnEditor *>(m_columnEditor.data());
}

void GridColumnBase::setColumnEditor(GridColumnEditor *editor)
{
    if (m_columnEditor == editor)
        return;
    m_columnEditor = editor;
    GridViewPrimitiveBase *root = m_view ? m_view->layout() : nullptr;
    if (root)
        root->updateColumnEditor(this, editor != nullptr);
    relayout(m_view, true);
}

int GridColumnBase::visualIndex() const
{
    return m_view ? m_view->getVisualIndex(this) : -1;
}

void GridColumnBase::setVisualIndex(int index)
{
    if (m_view)
        m_view->setVisualIndex(this, index);
}

bool GridColumnBase::isShowingFirst() const
{
    GridColumnHeaderLayout *l = headerLayoutOf(m_view);
    return l && l->isShowingFirst(this);
}

bool GridColumnBase::isShowingLast() const
{
    GridColumnHeaderLayout *l = headerLayoutOf(m_view);
    return l && l->isShowingLast(this);
}

void GridColumnBase::initStyleOption(GridHeaderStyleOption *option) const
{
    QWidget *grid = m_view ? vln_gridWidget(m_view) : nullptr;
    if (!option || !grid)
        return;
    option->initFrom(grid);
    GridViewOptions *o = m_view->options();
    double zoom = o ? o->zoomFactor() : 1.0;
    // A zero, negative or non-finite zoom cannot scale a font, so it counts as 1.
    if (!std::isfinite(zoom) || zoom <= 0)
        zoom = 1.0;
    option->zoomFactor = zoom;
    option->font = vln_scaledFont(m_view->getColumnFont(this), zoom);
    option->fontMetrics = QFontMetrics(option->font);
    const int icon = vln_getPixelMetric(QStyle::PM_SmallIconSize, grid);
    option->iconSize = QSize(icon, icon);
    option->icon = m_icon;
    option->text = m_captionVisible ? m_caption : QString();
    option->textAlignment = m_textAlignment;
    option->iconAlignment = m_iconAlignment;
    option->textElideMode = m_elideMode;
    // This assignment replaces the state that initFrom took from the widget, such as focus or
    // hover; enabled and horizontal are then added back one by one.
    option->state = QStyle::State_Active;
    if (grid->isEnabled())
        option->state |= QStyle::State_Enabled;
    if (m_textOrientation == Qt::Horizontal)
        option->state |= QStyle::State_Horizontal;
    option->orientation = m_textOrientation;
    GridColumnHeaderLayout *l = headerLayoutOf(m_view);
    const bool first = l && l->isShowingFirst(this);
    const bool last = l && l->isShowingLast(this);
    // A column that is both first and last visible on its line is the sole section; this case is
    // tested before the single ones, which would otherwise claim it.
    option->position = first && last ? QStyleOptionHeader::OnlyOneSection
            : first                  ? QStyleOptionHeader::Beginning
            : last                   ? QStyleOptionHeader::End
                                     : QStyleOptionHeader::Middle;
    option->selectedPosition = QStyleOptionHeader::NotAdjacent;
    option->section = index();
    // The glyphs take the theme's shade colour while it reads on the header, the palette's text otherwise.
    GridThemeManager *theme = GridBase::themeManager();
    const QColor text = option->palette.color(QPalette::Current, QPalette::ButtonText);
    const QColor shade = theme && theme->hasShadeColor() ? theme->shadeColor() : QColor();
    option->textColor
            = shade.isValid() && vln_gridContrast(shade, option->palette.color(QPalette::Button)) >= 3.0 ? shade : text;
    option->overlayColor = m_background;
    option->subControls = QStyle::SC_None;
    option->rect = QRect(0, 0, 30, 24);
}

void GridColumnBase::click(QMouseEvent *) { }

QString GridColumnBase::getToolTipText() const
{
    return toolTip();
}

VORLIN_END_NAMESPACE
