/*
 * Draws a column as a tab and handles its tooltip, click, drag and close button. Sizing and
 * painting share the hooks buttonsSize(), leftIndent() and rightIndent(), which the concrete tab
 * answers from its close button. Painting takes its colours from buttonPalette(), renders the
 * style's tab shape into an image, averages the pixels behind the label and picks a label colour
 * that reads on that average. The sort glyph and the elided caption then go on top.
 */
#include "primitives/GridPrimitiveIds_p.h"
#include "GridTabColumnPrimitive.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionToolBox>
#include <QtWidgets/QToolTip>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/FluentIcons.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinGrid/GraphicControl.h>

#include "primitives/GridColumnDragObjects.h"
#include "primitives/GridColumnPrimitive.h"
#include "primitives/GridContrast_p.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "views/GridBase.h"
#include "views/GridCellPainting.h"
#include "views/GridColumn.h"
#include "views/GridThemeManager.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"
#include "views/GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

GridTabColumnPrimitiveBase::GridTabColumnPrimitiveBase(GridColumnBase *column, GraphicPrimitive *parent)
    : GridShadeButtonPrimitive(parent), m_column(column)
{
    setId(TabColumnPrimitiveId);
}

GridViewBase *GridTabColumnPrimitiveBase::view() const
{
    // Null without a column, so code that got a view from here may use m_column without testing it
    // again.
    return m_column ? m_column->view() : nullptr;
}

int GridTabColumnPrimitiveBase::clampedWidth(int textWidth, int buttonsWidth)
{
    // Summed in 64 bits so that a huge text width can't overflow before it is clamped. A text of
    // 100 with buttons of 20 asks for 135, which is then held between MinimumWidth and
    // MaximumWidth.
    const qint64 w = qint64(textWidth) + buttonsWidth + 15;
    return int(qBound<qint64>(MinimumWidth, w, MaximumWidth));
}

QSize GridTabColumnPrimitiveBase::sizeHint() const
{
    GridViewBase *v = view();
    QWidget *grid = v ? v->grid() : nullptr;
    if (!grid || !m_column)
        return QSize(MinimumWidth, 20);
    // In the column font at zoom 1 the captions are the headers' own, measured already.
    GridViewPrimitiveBase *root = v->layout();
    GridViewOptions *o = v->options();
    const QFont font = v->getColumnFont(m_column);
    // The headers' stored sizes fit only their own font at zoom 1. With another font or zoom the
    // caption is measured here, still at 1.0, because the tab is also painted unzoomed.
    const QSize text = root && o && o->zoomFactor() == 1.0 && font == o->columnFont()
            ? root->headerSizeHint(m_column, font, 1.0, m_column->caption())
            : vln_columnHeaderSizeHint(grid, m_column, font, 1.0, m_column->caption(), &m_captionSizes);
    const int m = vln_getPixelMetric(QStyle::PM_HeaderMargin, grid);
    const QSize buttons = buttonsSize(m);
    return QSize(clampedWidth(text.width(), buttons.width()), qMax(text.height(), buttons.height()));
}

void GridTabColumnPrimitiveBase::paintEvent(QPainter &painter)
{
    GridViewBase *v = view();
    QWidget *grid = v ? v->grid() : nullptr;
    if (!grid || !m_column)
        return;
    GridHeaderStyleOption option;
    m_column->initStyleOption(&option);
    option.font = v->getColumnFont(m_column);
    option.fontMetrics = QFontMetrics(option.font);
    // Both flags are cleared first, since the column's option may carry either one; exactly one is
    // then set from the pressed state.
    option.state &= ~(QStyle::State_Raised | QStyle::State_Sunken);
    option.state |= isPressed() ? QStyle::State_Sunken : QStyle::State_Raised;
    if (isMouseOverRecursive())
        option.state |= QStyle::State_MouseOver;
    option.rect = QRect(0, 0, width(), height());
    option.selectedPosition = QStyleOptionHeader::NotAdjacent;
    option.zoomFactor = 1.0;
    option.orientation = Qt::Horizontal;
    option.palette = buttonPalette();

    QStyle *style = grid->style();
    const int m = vln_getPixelMetric(QStyle::PM_HeaderMargin, control());
    const int left = leftIndent(m);
    const int right = rightIndent(m);

    // The shape is drawn into an image first: the label's colour is judged against what it really shows.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The image is sized in device pixels: a tab of 120 x 24 at ratio 1.5 gets 180 x 36. It is at
    // least 1 x 1 because a painter can't open on an empty image. Setting the ratio on it lets the
    // shape be drawn in the tab's own coordinates.
    QImage shapeImage(
            (QSizeF(option.rect.size()) * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    shapeImage.setDevicePixelRatio(ratio);
    shapeImage.fill(Qt::transparent);
    {
        QPainter p(&shapeImage);
        QStyleOptionToolBox shape;
        shape.initFrom(grid);
        shape.state = option.state;
        shape.rect = option.rect;
        shape.direction = option.direction;
        shape.palette = option.palette;
        shape.position = QStyleOptionToolBox::TabPosition(option.position);
        shape.selectedPosition = QStyleOptionToolBox::NotAdjacent;
        grid->setProperty("_vln_no_animation", true);
        style->drawControl(QStyle::CE_ToolBoxTabShape, &shape, &p, grid);
        if (option.overlayColor.isValid() && option.overlayColor != QColor(Qt::transparent))
            p.fillRect(option.rect, option.overlayColor);
    }
    painter.drawImage(QPoint(0, 0), shapeImage);
    const int hm0 = vln_getPixelMetric(QStyle::PM_HeaderMargin, grid);
    // Only the label's area is sampled, inside the margins and indents, so the tab's frame and the
    // close button's room don't sway the average. The loops turn it into device pixels and clip it
    // to the image.
    const QRect probe = option.rect.adjusted(left + hm0, hm0, -(right + hm0), -hm0);
    qint64 sr = 0, sg = 0, sb = 0, n = 0;
    const QColor under = grid->palette().color(QPalette::Window);
    for (int y = qMax(0, int(probe.top() * ratio)); y < qMin(shapeImage.height(), int((probe.bottom() + 1) * ratio));
            ++y) {
        for (int x = qMax(0, int(probe.left() * ratio)); x < qMin(shapeImage.width(), int((probe.right() + 1) * ratio));
                ++x) {
            const QRgb px = shapeImage.pixel(x, y);
            const int a = qAlpha(px);
            // Premultiplied over the window colour.
            sr += qRed(px) + under.red() * (255 - a) / 255;
            // The pixel's channels already carry its alpha, so only the window's share is scaled.
            // With alpha 128, a stored value of 64 over a window value of 200 gives 64 + 200 * 127
            // / 255 = 163.
            sg += qGreen(px) + under.green() * (255 - a) / 255;
            sb += qBlue(px) + under.blue() * (255 - a) / 255;
            ++n;
        }
    }
    // A tab too narrow to leave a label area yields no samples; the palette's button colour then
    // stands in, which also avoids a division by zero.
    const QColor back = n > 0
            ? QColor(int(qMin<qint64>(255, sr / n)), int(qMin<qint64>(255, sg / n)), int(qMin<qint64>(255, sb / n)))
            : option.palette.color(QPalette::Button);
    const QColor labelColor = vln_gridReadableOn(option.palette.color(QPalette::ButtonText), back);
    m_labelColor = labelColor;

    // The shape is already on the painter, so only the glyph and the label move by a pixel while
    // the button is held down.
    if (isPressed() && isMouseOver())
        painter.translate(1, 1);
    const int hm = vln_getPixelMetric(QStyle::PM_HeaderMargin, grid);
    QRect content = option.rect.adjusted(left + hm, hm, -(right + hm), -hm);
    if (option.sortIndicator != QStyleOptionHeader::None) {
        // Never taller than the label's room: a glyph cut by the tab's edge reads as broken.
        const int si = qMax(1, qMin(vln_getPixelMetric(QStyle::PM_SmallIconSize, grid), content.height()));
        const QRect square
                = QStyle::alignedRect(option.direction, Qt::AlignLeft | Qt::AlignVCenter, QSize(si, si), content);
        const int kind = option.sortIndicator == QStyleOptionHeader::SortUp ? 6 : 7;
        // The theme's glyph while it reads on the tab, else the same glyph in the label's colour.
        GridThemeManager *theme = GridBase::themeManager();
        const bool themed = theme && theme->hasShadeColor() && vln_gridContrast(theme->shadeColor(), back) >= 3.0;
        const QIcon glyph = themed ? vln_gridIcon(kind, QSize(si, si), qobject_cast<GridBase *>(grid))
                                   : FluentIcons::icon(FluentIcons::IconSymbol(kind == 6 ? 4872 : 4874), labelColor);
        // Drawn from a pixmap of exactly the square's device size, so no edge of it is cut.
        const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        QPixmap picture = glyph.pixmap(square.size(), dpr, QIcon::Normal, QIcon::Off);
        if (!picture.isNull()) {
            // An icon may return a pixmap smaller than asked for, so it is scaled to fit the
            // square with its proportions kept, then centred. A glyph shown 12 wide in a square of
            // 16 starts 2 in from the left.
            picture = picture.scaled(
                    (QSizeF(square.size()) * dpr).toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            picture.setDevicePixelRatio(dpr);
            const QSizeF shown = QSizeF(picture.size()) / dpr;
            painter.drawPixmap(QPointF(square.left() + (square.width() - shown.width()) / 2,
                                       square.top() + (square.height() - shown.height()) / 2),
                    picture);
        }
        // The glyph's room is taken even when its pixmap was null. With a left edge of 4, a glyph
        // of 16 and a margin of 4, the label starts at 24; if nothing is left, no label is drawn.
        content.setLeft(content.left() + si + hm);
    }
    if (!content.isEmpty()) {
        // The label is written here: the style's tool-box label comes out unseen on the tab's shade.
        painter.save();
        painter.setFont(option.font);
        painter.setPen(labelColor);
        const QString elided = painter.fontMetrics().elidedText(option.text, Qt::ElideRight, content.width());
        painter.drawText(content, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);
        painter.restore();
    }
}

void GridTabColumnPrimitiveBase::toolTipEvent(const QPoint &, QHelpEvent *event)
{
    GridViewBase *v = view();
    GridViewOptions *o = v ? v->options() : nullptr;
    if (!o || !o->columnHeaderHints() || !event)
        return;
    const QString text = m_column ? m_column->getToolTipText() : QString();
    if (text != m_toolTipText)
        m_toolTipText = text;
    // An empty text takes down a tooltip still on screen and leaves the event unaccepted.
    if (m_toolTipText.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(event->globalPos(), m_toolTipText, control());
    event->accept();
}

void GridTabColumnPrimitiveBase::click(QMouseEvent *event)
{
    if (m_column)
        m_column->click(event);
}

QPalette GridTabColumnPrimitiveBase::buttonPalette() const
{
    QPalette palette = GridShadeButtonPrimitive::buttonPalette();
    GridViewBase *v = view();
    if (!v)
        return palette;
    // The tab's shape colours are darkened until its text (and the white sort glyph of dark themes) reads on them.
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto cg = QPalette::ColorGroup(g);
        const QColor text = palette.color(cg, QPalette::ButtonText);
        // Dark text leaves the group's shape colours as they are; darkening them would only lower
        // the contrast.
        if (vln_gridLuminance(text) < 0.5)
            continue;
        for (QPalette::ColorRole role : {QPalette::Mid, QPalette::Light, QPalette::Dark, QPalette::Button}) {
            QColor shape = palette.color(cg, role);
            // The cap ends the loop even if 4.5 is never reached. After 24 steps the factor has
            // compounded to about 0.08, so the colour is close to black by then.
            for (int i = 0; i < 24 && vln_gridContrast(text, shape) < 4.5; ++i)
                shape = vln_scaledColor(shape, 0.9);
            palette.setColor(cg, role, shape);
        }
    }
    // This pass must follow the darkening, because the pen is judged against the final button
    // colour. Where it passes, it replaces ButtonText, the colour paintEvent() starts from for the
    // label.
    const QBrush pen = v->getColumnPen(m_column).brush();
    // The column's pen colour only while it reads on the tab; a default black pen would vanish on dark themes.
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto cg = QPalette::ColorGroup(g);
        const QColor back = palette.color(cg, QPalette::Button);
        if (pen.color().isValid() && vln_gridContrast(pen.color(), back) >= 4.5)
            palette.setBrush(cg, QPalette::ButtonText, pen);
    }
    return palette;
}

GridDragDropObject *GridTabColumnPrimitiveBase::createDragDropObject(const QPoint &pos)
{
    GridViewBase *v = view();
    // No drag object is made when the view refuses to move this column.
    if (!v || !m_column || !v->checkMove(m_column))
        return nullptr;
    return GridTableDragColumnObject::create(pos, m_column, this);
}

// ---------------------------------------------------------------------------------------------

void GridTabColumnCloseButtonPrimitive::click(QMouseEvent *event)
{
    // A parent that isn't a tab leaves the column and view null; the click is still accepted, but
    // nothing else happens.
    GridTabColumnPrimitiveBase *tab = dynamic_cast<GridTabColumnPrimitiveBase *>(parentGP());
    GridColumnBase *column = tab ? tab->column() : nullptr;
    GridViewBase *v = column ? column->view() : nullptr;
    if (event)
        event->accept();
    if (!v)
        return;
    // Ungrouping may run code that deletes the column, so the pointer is tested again before the
    // column is shown. Both changes sit in one update block of the view.
    QPointer<GridColumnBase> guard(column);
    v->beginUpdate();
    GridColumn *dataColumn = qobject_cast<GridColumn *>(column);
    // Only a data column with grouping enabled is ungrouped, by index -1; any other column is just
    // made visible.
    if (dataColumn && dataColumn->isGroupingEnabled())
        dataColumn->setGroupIndex(-1);
    if (guard)
        guard->setVisible(true);
    v->endUpdate();
}

// ---------------------------------------------------------------------------------------------

GridTabColumnPrimitive::GridTabColumnPrimitive(GridColumnBase *column, GraphicPrimitive *parent)
    : GridTabColumnPrimitiveBase(column, parent), m_closeButton(new GridTabColumnCloseButtonPrimitive(this))
{
    // Hovering the close button also counts for the tab, so the tab doesn't lose its hover look
    // when the mouse moves onto the button.
    m_closeButton->setForwardHoverToParent(true);
}

QSize GridTabColumnPrimitive::buttonsSize(int margin) const
{
    // In sizeHint() the height of -1 loses to the text's height, while the width enters the sum as
    // it is: a text of 100 gives 100 - 1 + 15 = 114 before clamping.
    if (!m_closeButton->visibility())
        return QSize(-1, -1);
    QSize s = m_closeButton->sizeHint();
    if (s.width() > 0)
        s.rwidth() += margin;
    return s;
}

int GridTabColumnPrimitive::leftIndent(int) const
{
    return 0;
}

int GridTabColumnPrimitive::rightIndent(int margin) const
{
    // This reads the width the button was last laid out with, not its size hint, so
    // layoutButtons() must have run before painting for the label to stay clear of the button.
    return m_closeButton->visibility() ? m_closeButton->width() + margin : 0;
}

void GridTabColumnPrimitive::layoutButtons()
{
    GraphicControl *c = control();
    // Five pixels stay free at the right edge. In bounds of 120 starting at 0, a button 16 wide is
    // placed at 115 - 16 = 99 when the layout runs left to right, which is also assumed without a
    // control.
    const QRect area = boundedRect().adjusted(0, 0, -5, 0);
    m_closeButton->setRect(QStyle::alignedRect(c ? c->layoutDirection() : Qt::LeftToRight,
            Qt::AlignRight | Qt::AlignVCenter, m_closeButton->sizeHint(), area));
}

void GridTabColumnPrimitive::updateLayout()
{
    GridTabColumnPrimitiveBase::updateLayout();
    // The button's place depends on the tab's bounds, so it is worked out again on each layout,
    // after the base class has done its part.
    layoutButtons();
}

VORLIN_END_NAMESPACE
