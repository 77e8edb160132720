#include "primitives/GridTableCellPrimitive.h"
#include "style/drawing/StyleShapedText_p.h"

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

#include <VorlinBase/StyleOption.h>

#include "controller/GridModelController.h"
#include "graphics/GraphicControl.h"
#include "graphics/GraphicsHelpers_p.h"
#include "primitives/GridContrast_p.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "views/GridBase.h"
#include "views/GridCellPainting_p.h"
#include "views/GridColumn.h"
#include "views/GridTreeViewOptions.h"
#include "views/GridViewBase.h"

VORLIN_BEGIN_NAMESPACE

int GridTreeCellPrimitive::indentation() const
{
    GridTreeViewOptions *tree = GridTreeViewOptions::get(m_view);
    return tree ? qMax(0, tree->indentation()) : 0;
}

int GridTreeCellPrimitive::treeDepth() const
{
    GridModelController *controller = m_view ? m_view->modelController() : nullptr;
    auto *column = qobject_cast<GridColumn *>(m_column.data());
    if (!controller || !column)
        return 0;
    // Only the first model column is indented (the controller answers 0 for any other): the row is
    // not looked up for the others, asked a few times for each of their cells.
    const int modelColumn = column->modelColumn();
    if (modelColumn != 0)
        return 0;
    const GridRow r = row();
    if (!r.isValid())
        return 0;
    // Deep models would push the value out of the cell; the indentation stops at the cell's width.
    return qBound(0, controller->treeDepth(r, modelColumn), 1024);
}

QRect GridTreeCellPrimitive::expandButtonRect() const
{
    GridModelController *controller = m_view ? m_view->modelController() : nullptr;
    const int depth = treeDepth();
    GraphicControl *c = control();
    if (!controller || depth <= 0 || !c || !controller->hasChildren(row()))
        return QRect();
    const int w = indentation();
    const QRect r = boundedRect();
    QStyleOption option(1);
    option.initFrom(c);
    option.rect = QRect(r.left() + w * (depth - 1), r.top(), w, r.height());
    return c->style()->subElementRect(QStyle::SE_TreeViewDisclosureItem, &option, c);
}

int GridTreeCellPrimitive::contentIndent() const
{
    // Only the tree's own column is indented: the others ask nothing of the style.
    const int depth = treeDepth();
    const qint64 indent = qint64(GridTableCellPrimitive::contentIndent()) + (depth > 0 ? qint64(depth) * indentation() : 0);
    return int(qMin<qint64>(indent, qMax(0, boundedRect().width())));
}

void GridTreeCellPrimitive::paintContent(QPainter *painter, const GridEditorStyleOption &option)
{
    const int depth = treeDepth();
    GridModelController *controller = m_view ? m_view->modelController() : nullptr;
    GridBase *grid = m_view ? m_view->grid() : nullptr;
    if (depth > 0 && controller && grid) {
        const GridRow r = row();
        const int w = indentation();
        const QRect bounds = boundedRect();
        QStyleOptionViewItem branch(option);
        branch.state &= ~QStyle::State_MouseOver;
        branch.state |= QStyle::State_Sibling;
        const bool children = controller->hasChildren(r);
        const bool open = children && controller->isRowExpanded(r);
        const bool more = controller->hasMoreSiblings(r);
        // Only the levels that reach into the cell are drawn.
        const int first = qMax(1, depth - qMax(1, bounds.width() / qMax(1, w)));
        const auto levelBranch = [&](int i) {
            branch.rect = QRect(bounds.left() + w * (i - 1), bounds.top(), w, bounds.height());
            if (i == depth) {
                branch.state |= QStyle::State_Item;
                if (m_buttonHovered)
                    branch.state |= QStyle::State_MouseOver;
                if (children)
                    branch.state |= QStyle::State_Children;
                if (open)
                    branch.state |= QStyle::State_Open;
                if (!more)
                    branch.state &= ~QStyle::State_Sibling;
            } else {
                branch.state &= ~(QStyle::State_Item | QStyle::State_Children);
            }
        };
        vln_setNoAnimation(grid, true);
        QStyle *style = grid->style();
        // On paper, levels whose branches draw nothing leave the cell's clip owed: the value's text
        // is then kept with the row's others, and the border is still drawn under the clip. An
        // expand mark is drawn, not tried.
        bool blank = painter == vln_gridPaperPainter && vln_clipOwed(painter) && !children;
        for (int i = first; blank && i <= depth; ++i) {
            levelBranch(i);
            blank = vln_gridBranchDrawsNothing(style, branch, grid, painter);
        }
        if (blank) {
            vln_gridPaperBorderUnderOwedClip(painter);
        } else {
            vln_payOwedClip(painter, true);
            branch.state = option.state & ~QStyle::State_MouseOver;
            branch.state |= QStyle::State_Sibling;
            for (int i = first; i <= depth; ++i) {
                levelBranch(i);
                if (i == depth && children)
                    paintExpandMark(painter, branch, option);
                else
                    style->drawPrimitive(QStyle::PE_IndicatorBranch, &branch, painter, grid);
            }
        }
    }
    GridTableCellPrimitive::paintContent(painter, option);
}

// Styles draw their expand mark for a view's base; on a selection or a theme's own row fill it may
// all but vanish. Short of 3.5:1 (a margin over 3:1 for its soft edges) the mark takes the row's
// text colour, or black or white where that does not read either.
void GridTreeCellPrimitive::paintExpandMark(
        QPainter *painter, const QStyleOptionViewItem &branch, const GridEditorStyleOption &option) const
{
    QWidget *grid = m_view ? m_view->grid() : nullptr;
    const QRect l = branch.rect;
    if (!grid || l.isEmpty())
        return;
    // A printer or a scaled painter gets the style's own drawing, not a screen picture of it.
    if (!painter->device() || painter->device()->devType() == QInternal::Printer
            || painter->transform().type() > QTransform::TxTranslate) {
        grid->style()->drawPrimitive(QStyle::PE_IndicatorBranch, &branch, painter, grid);
        return;
    }
    const qreal dpr = painter->device()->devicePixelRatioF();
    QImage mark(l.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    mark.setDevicePixelRatio(dpr);
    mark.fill(Qt::transparent);
    {
        QPainter markPainter(&mark);
        markPainter.translate(-l.topLeft());
        grid->style()->drawPrimitive(QStyle::PE_IndicatorBranch, &branch, &markPainter, grid);
    }
    // What lies under the mark is what the row and the cell paint there: base, selection, focus frame.
    QImage under(mark.size(), QImage::Format_ARGB32_Premultiplied);
    under.setDevicePixelRatio(dpr);
    under.fill(grid->palette().color(QPalette::Base));
    {
        QPainter underPainter(&under);
        underPainter.translate(-l.topLeft());
        if (GraphicPrimitive *row = parentGP()) {
            underPainter.save();
            underPainter.translate(
                    row->translateToSiteRect(row->rect()).topLeft() - translateToSiteRect(rect()).topLeft());
            row->paintEvent(underPainter);
            underPainter.restore();
        }
        GridEditorStyleOption cell(option);
        paintCellBackground(underPainter, cell);
    }
    const double strongest = vln_gridStrongestContrastOver(mark, under);
    if (strongest < 3.5) {
        const QColor back = under.pixelColor(under.width() / 2, under.height() / 2);
        const bool selected = option.state & QStyle::State_Selected;
        const QColor ink
                = vln_gridReadableOn(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), back);
        for (int y = 0; y < mark.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(mark.scanLine(y));
            for (int x = 0; x < mark.width(); ++x) {
                const int a = qAlpha(line[x]);
                line[x] = a ? qPremultiply(qRgba(ink.red(), ink.green(), ink.blue(), a)) : 0;
            }
        }
    }
    painter->drawImage(QPointF(l.topLeft()), mark);
}

void GridTreeCellPrimitive::mousePressEvent(const QPoint &pos, QMouseEvent *event)
{
    const QRect button = expandButtonRect();
    GridModelController *controller = m_view ? m_view->modelController() : nullptr;
    if (event && controller && button.contains(pos)) {
        event->accept();
        // The second press of a double click belongs to the double click: the first one toggled.
        if (event->flags().testFlag(Qt::MouseEventCreatedDoubleClick))
            return;
        const GridRow r = row();
        if (controller->isRowExpanded(r))
            controller->collapseRow(r);
        else
            controller->expandRow(r);
        return;
    }
    GridTableCellPrimitive::mousePressEvent(pos, event);
}

void GridTreeCellPrimitive::mouseDoubleClickEvent(const QPoint &pos, QMouseEvent *event)
{
    // The press already toggled the node; the second click must not start an editor.
    if (event && expandButtonRect().contains(pos)) {
        event->accept();
        return;
    }
    GridTableCellPrimitive::mouseDoubleClickEvent(pos, event);
}

void GridTreeCellPrimitive::mouseMoveEvent(const QPoint &pos, QMouseEvent *event)
{
    const QRect button = expandButtonRect();
    if (!button.isEmpty()) {
        const bool over = button.contains(pos);
        if (over != m_buttonHovered) {
            m_buttonHovered = over;
            update();
        }
    }
    GridTableCellPrimitive::mouseMoveEvent(pos, event);
}

void GridTreeCellPrimitive::mouseOutEvent()
{
    if (m_buttonHovered) {
        m_buttonHovered = false;
        update();
    }
    GridTableCellPrimitive::mouseOutEvent();
}

VORLIN_END_NAMESPACE
