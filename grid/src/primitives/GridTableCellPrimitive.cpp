#include "primitives/GridTableCellPrimitive.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QWidget>

#include "controller/GridModelController.h"
#include "graphics/Effects.h"
#include "graphics/GraphicControl.h"
#include "primitives/GridCellButton.h"
#include "primitives/GridRowsPrimitiveAbstract.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "primitives/GridTableCellButtonGraphic.h"
#include "views/GridRowLayoutItem.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

namespace {
constexpr int kButtonTick = 10;
}

GridTableCellPrimitive::GridTableCellPrimitive(GridViewBase *view, GraphicPrimitive *parent, GridRowLayoutItem *item,
                                               GridColumnBase *column)
    : GridTableCellPrimitiveAbstract(view, parent, item, column)
{
    setId(8);
    setVisibility(false);
}

GridTableCellPrimitive::~GridTableCellPrimitive()
{
    clearButtonGraphics();
}

void GridTableCellPrimitive::addButtonGraphic(GridCellButton *button)
{
    m_buttons.append(new GridTableCellButtonGraphic(this, button));
}

void GridTableCellPrimitive::clearButtonGraphics()
{
    while (!m_buttons.isEmpty())
        delete m_buttons.takeFirst();
}

void GridTableCellPrimitive::updateButtonsState()
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    int start = contentIndent();
    int end = 0;
    bool moving = false;
    if (!m_buttons.isEmpty()) {
        const bool hover = isMouseOverRecursive();
        GridModelController *controller = m_view ? m_view->modelController() : nullptr;
        const GridRow r = row();
        const bool focus = controller && r.isValid() && controller->isCellFocused(r, columnIndex());
        for (GridTableCellButtonGraphic *graphic : qAsConst(m_buttons)) {
            const int policy = graphic->button() ? graphic->button()->activatePolicy() : -1;
            bool wanted = false;
            bool animated = true;
            switch (policy) {
            case 0: wanted = true; animated = false; break;
            case 1: wanted = true; break;
            case 2: wanted = hover; animated = false; break;
            case 3: wanted = hover; break;
            case 4: wanted = focus; animated = false; break;
            case 5: wanted = focus; break;
            default: break;
            }
            moving = graphic->step(wanted, animated) || moving;
            if (graphic->button() && graphic->button()->position() == ItemPositionStart)
                start += graphic->currentWidth();
            else
                end += graphic->currentWidth();
        }
    }
    const GridRowsMetrics m = layout ? layout->metrics() : GridRowsMetrics();
    setBorder(0, m.verticalLineWidth, 0, m.horizontalLineWidth);
    if (GridViewOptions *o = m_view ? m_view->options() : nullptr)
        setBorderPen(o->gridLinePen());
    const QRect b = boundedRect();
    QRect x = b;
    GraphicControl *c = control();
    if (m_item && c) {
        QStyleOptionViewItem option;
        m_item->initCellStyleOption(option, dataBinding(), columnIndex(), isMouseOverRecursive(), true, b,
                                    Qt::Alignment());
        x = c->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, c);
        if (!x.isValid())
            x = b;
    }
    setWidgetMargins(x.left() - b.left() + start, x.top() - b.top(), end + b.right() - x.right(),
                     b.bottom() - x.bottom());
    int startX = contentIndent() + x.left();
    int endX = x.right() - end + 1;
    for (GridTableCellButtonGraphic *graphic : qAsConst(m_buttons)) {
        const int w = graphic->currentWidth();
        if (graphic->button() && graphic->button()->position() == ItemPositionStart) {
            graphic->setRect(QRect(startX, x.top(), w, x.height()));
            startX += w;
        } else {
            graphic->setRect(QRect(endX, x.top(), w, x.height()));
            endX += w;
        }
    }
    if (moving && c && c->effects())
        c->effects()->startTimeout(this, kButtonTick);
}

void GridTableCellPrimitive::updateEditorWidget()
{
    QWidget *w = widget();
    if (!w)
        return;
    QStyleOptionViewItem option;
    initStyleOption(option);
    if (w->font() != option.font)
        w->setFont(option.font);
}

void GridTableCellPrimitive::mouseMoveEvent(const QPoint &pos, QMouseEvent *event)
{
    GridTableCellPrimitiveAbstract::mouseMoveEvent(pos, event);
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    GridViewOptions *o = layout ? layout->options() : nullptr;
    if (!o || !o->isFocusFollowsMouse())
        return;
    GridModelController *controller = m_view->modelController();
    const GridRow r = row();
    if (controller && r.isValid() && controller->isCellFocused(r, columnIndex()))
        return;
    if (layout->isNewRowEditing())
        layout->setFocusedColumnIndex(columnIndex(), Qt::NoModifier, 0x2000);
    else
        layout->setCellFocus(r.rowIndex(), columnIndex(), Qt::NoModifier, 0x2000);
}

void GridTableCellPrimitive::mouseOverEvent(const QPoint &pos)
{
    updateButtonsState();
    GridTableCellPrimitiveAbstract::mouseOverEvent(pos);
    if (m_item)
        m_item->update();
}

void GridTableCellPrimitive::mouseOutEvent()
{
    updateButtonsState();
    GridTableCellPrimitiveAbstract::mouseOutEvent();
    if (m_item)
        m_item->update();
}

void GridTableCellPrimitive::timeoutEvent()
{
    updateButtonsState();
    repaintCell(false);
}

GridDragDropObject *GridTableCellPrimitive::createDragDropObject(const QPoint &pos)
{
    GridRowsPrimitiveAbstract *rows = GridRowsPrimitiveAbstract::of(m_view);
    if (!rows)
        return nullptr;
    return rows->createDragDropObject(rows->mapFromSite(mapToSite(pos)));
}

VORLIN_END_NAMESPACE
