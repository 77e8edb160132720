/*
 * Draws two floating windows used while a column header is dragged and works out where a drop
 * would land. One window paints a copy of the header through the parent grid's style, the other
 * paints a small rotated arrow, and both take their window flags from a shared translucent base.
 * The two free functions turn a point into the same 1 to 4 codes that the arrow takes as its
 * direction, with 0 for no target.
 */
#include "GridTranslucentWindow.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/SegoeMDL2Font.h>
#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/StyleOption.h>

#include "GridColumnBase.h"
#include "GridViewBase.h"
#include "GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

GridTranslucentWindow::GridTranslucentWindow(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}

DragColumnWidget::DragColumnWidget(QWidget *parent, GridColumnBase *column, const QSize &size)
    : GridTranslucentWindow(parent), m_column(column)
{
    // Only the size matters here; the window sits at the screen origin until it is moved.
    setGeometry(QRect(QPoint(0, 0), size));
    setWindowOpacity(0.7);
}

void DragColumnWidget::paintEvent(QPaintEvent *)
{
    QWidget *grid = parentWidget();
    // The column pointer clears itself when the column is deleted, so a late repaint paints
    // nothing.
    if (!m_column || !grid)
        return;
    QPainter painter(this);
    GridHeaderStyleOption option;
    // Fills state, palette and rect from the whole grid, so the state flags and the rect have to
    // be replaced further down, after this call.
    option.initFrom(grid);
    option.text = m_column->caption();
    option.icon = m_column->icon();
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    GridViewBase *view = m_column->view();
    if (view && view->options()) {
        option.font = view->options()->columnFont();
        option.zoomFactor = view->options()->zoomFactor();
    }
    option.textColor = option.palette.color(QPalette::ButtonText);
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken);
    option.state |= QStyle::State_Raised;
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.rect = rect();
    grid->setProperty("_vln_no_animation", false);
    painter.setFont(option.font);
    if (qobject_cast<CommonStyle *>(grid->style())) {
        grid->style()->drawComplexControl(
                QStyle::ComplexControl(CommonStyle::CC_GridHeaderSection), &option, &painter, grid);
    } else {
        // Other styles don't know the grid's own control number, so they get a standard header
        // option instead.
        const QStyleOptionHeaderV2 header = option.toHeaderOption();
        grid->style()->drawControl(QStyle::CE_Header, &header, &painter, grid);
    }
}

ColumnArrowWidget::ColumnArrowWidget(QWidget *parent, const QColor &color, int direction)
    : GridTranslucentWindow(parent), m_color(color), m_direction(direction)
{
    resize(11, 11);
}

QSize ColumnArrowWidget::sizeHint() const
{
    return QSize(11, 11);
}

QColor ColumnArrowWidget::paintColor() const
{
    return vln_isColorLight(palette().color(QPalette::Window)) ? QColor(Qt::darkRed) : QColor(Qt::red);
}

void ColumnArrowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor color = paintColor();
    const bool up = m_direction == 1;
    const SegoeMDL2Font::IconSymbol symbol
            = up ? SegoeMDL2Font::ChromeBackContrast : SegoeMDL2Font::ChromeBackContrastMirrored;
    int angle = 0;
    if (m_direction == 3)
        angle = 90;
    else if (m_direction == 4)
        angle = -90;
    // For the 11 by 11 window center() is the whole pixel (5, 5); adding 0.5 gives the true middle
    // (5.5, 5.5), so the turned glyph stays inside the rect.
    const QRect r = rect();
    painter.translate(r.center() + QPointF(0.5, 0.5));
    painter.rotate(angle);
    painter.translate(-(r.center() + QPointF(0.5, 0.5)));
    SegoeMDL2Font::paintSymbol(&painter, symbol, r, color);
}

// Nesting is tested first, so it wins over before and after. With orientation other than 2,
// nesting allowed and a header of 100 by 20, y below 4 gives 3, y from 17 to 20 gives 4, and
// between them x up to 50 gives 1 and x from 51 to 100 gives 2.
int vln_columnDropPosition(const QPoint &point, const QSize &size, int orientation, bool allowNesting)
{
    const int w = size.width();
    const int h = size.height();
    if (allowNesting) {
        // Orientation 2 swaps the axes: nesting then follows x, and before or after follows y. A
        // header under 5 pixels along this axis has no nesting zones, because e / 5 is 0.
        const int v = orientation == 2 ? point.x() : point.y();
        const int e = orientation == 2 ? w : h;
        if (v >= 0 && v < e / 5)
            return 3;
        if (v > e - e / 5 && v <= e)
            return 4;
    }
    const int c = orientation == 2 ? point.y() : point.x();
    const int e = orientation == 2 ? h : w;
    if (c >= 0 && c <= e / 2)
        return 1;
    if (c > e / 2 && c <= e)
        return 2;
    return 0;
}

// A nested target has no before or after zones: its rect is split into halves, 3 and 4. With
// orientation 2, left 10 and width 40, x = 29 gives 3 and x = 30 gives 4.
int vln_nestedDropPosition(const QRect &rect, const QPoint &point, int orientation, bool nested)
{
    if (!nested)
        return vln_columnDropPosition(point - rect.topLeft(), rect.size(), orientation, true);
    if (!rect.contains(point))
        return 0;
    if (orientation == 2)
        return point.x() - rect.left() < rect.width() / 2 ? 3 : 4;
    return point.y() - rect.top() < rect.height() / 2 ? 3 : 4;
}

VORLIN_END_NAMESPACE
