/*
 * Runs a table cell's buttons, its embedded widget's margins and the input passed on to its
 * editor. Hover, timeouts and button clicks all lead to updateButtonsState, which steps the button
 * widths, derives the room left for content and asks for another timeout while a button moves.
 * Mouse and wheel events reach the editor as local copies with cell positions, while key and focus
 * events are passed on as they are. A mouse move the editor does not accept may also move the
 * focused cell.
 */
#include "primitives/GridTableCellPrimitive.h"
#include "graphics/GraphicsHelpers_p.h"

#include <typeinfo>
#include <QtGui/QEnterEvent>
#include <QtGui/QFocusEvent>
#include <QtGui/QHelpEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPointingDevice>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

#include <VorlinBase/StyleOption.h>
#include <QtWidgets/QWidget>

#include "controller/GridModelController.h"
#include "graphics/Effects.h"
#include "graphics/GraphicControl.h"
#include "primitives/GridCellButton.h"
#include "primitives/GridRowsPrimitiveAbstract.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "primitives/GridTableCellButtonGraphic.h"
#include "views/GridColumn.h"
#include "views/GridEventArgs.h"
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
    setStateBit(KeepsInside, true);
}

// Comparing typeid demands the exact class, so a subclass gives false where a cast would accept
// it. Null gives false too.
bool vln_gridKeepsToOwedClip(const GraphicPrimitive *primitive)
{
    // A table or tree cell's background, value, editor and branches each test the owed clip or pay
    // it; what a subclass draws is its own.
    return primitive
            && (typeid(*primitive) == typeid(GridTableCellPrimitive)
                    || typeid(*primitive) == typeid(GridTreeCellPrimitive));
}

GridTableCellPrimitive::~GridTableCellPrimitive()
{
    clearButtonGraphics();
}

void GridTableCellPrimitive::addButtonGraphic(GridCellButton *button)
{
    // The order of adding is the index that handlers receive for a button, so changing it changes
    // what they see.
    m_buttons.append(new GridTableCellButtonGraphic(this, button));
}

void GridTableCellPrimitive::clearButtonGraphics()
{
    // Each graphic leaves the list before it is deleted, so the list never holds a dead pointer.
    while (!m_buttons.isEmpty())
        delete m_buttons.takeFirst();
}

// Every call moves the animated buttons one step, whoever makes it. The first pass settles all
// widths and the second places the buttons, because the end group's left edge depends on the total
// end width.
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
            // Policies 0 and 1 always want the button, 2 and 3 while the mouse is over the cell, 4
            // and 5 while the cell has focus. In each pair the odd one slides in. Any other value,
            // or a missing button, leaves it hidden.
            switch (policy) {
            case 0: wanted = true; animated = false; break;
            case 1: wanted = true; break;
            case 2: wanted = hover; animated = false; break;
            case 3: wanted = hover; break;
            case 4: wanted = focus; animated = false; break;
            case 5: wanted = focus; break;
            default: break;
            }
            // step stands before the || so that it runs for every button; the other way round, the
            // first moving button would stop the rest.
            moving = graphic->step(wanted, animated) || moving;
            if (graphic->button() && graphic->button()->position() == ItemPositionStart)
                start += graphic->currentWidth();
            else
                end += graphic->currentWidth();
        }
    }
    // Kept for prepareWidgetPlace, which may need the same room later without stepping the buttons
    // again.
    m_startRoom = start;
    m_endRoom = end;
    const GridRowsMetrics m = layout ? layout->metrics() : GridRowsMetrics();
    setBorder(0, m.verticalLineWidth, 0, m.horizontalLineWidth);
    if (GridViewOptions *o = m_view ? m_view->options() : nullptr)
        setBorderPen(o->gridLinePen());
    GraphicControl *c = control();
    // The text rectangle the style gives places buttons and an embedded widget; a plain cell
    // works it out only when a widget comes.
    m_marginsStale = m_buttons.isEmpty() && !widget();
    // Nothing is lost by leaving before the timeout below, since moving cannot be true without
    // buttons.
    if (m_marginsStale)
        return;
    const QRect b = boundedRect();
    const QRect x = textRect(b);
    // The room for buttons is added to the style's own text margins. With bounds 0 to 99, text 3
    // to 96, start 20 and end 16, the left margin is 23 and the right one 16 + 99 - 96 = 19.
    setWidgetMargins(x.left() - b.left() + start, x.top() - b.top(), end + b.right() - x.right(),
                     b.bottom() - x.bottom());
    int startX = contentIndent() + x.left();
    // QRect::right() is the last pixel inside, hence the + 1: text ending at 96 with 16 of end
    // room starts the end buttons at 81, and they fill 81 to 96.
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
    // The timeout comes back through timeoutEvent into this method, and the chain ends once no
    // step reports movement.
    if (moving && c && c->effects())
        c->effects()->startTimeout(this, kButtonTick);
}

// Asks the style where item text goes, using this cell's own option. Without an item, a control or
// a valid answer, the whole bounds are used.
QRect GridTableCellPrimitive::textRect(const QRect &bounds) const
{
    GraphicControl *c = control();
    if (!m_item || !c)
        return bounds;
    QStyleOptionViewItem option;
    m_item->initCellStyleOption(option, dataBinding(), columnIndex(), isMouseOverRecursive(), true, bounds,
                                Qt::Alignment());
    const QRect x = c->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, c);
    return x.isValid() ? x : bounds;
}

// Does the margin work that updateButtonsState put off for a cell with neither buttons nor widget.
// If the margins are already current it does nothing, so repeated calls are cheap.
void GridTableCellPrimitive::prepareWidgetPlace()
{
    if (!m_marginsStale)
        return;
    // Worked out as if the widget were there already.
    m_marginsStale = false;
    const QRect b = boundedRect();
    const QRect x = textRect(b);
    setWidgetMargins(x.left() - b.left() + m_startRoom, x.top() - b.top(), m_endRoom + b.right() - x.right(),
                     b.bottom() - x.bottom());
}

void GridTableCellPrimitive::updateEditorWidget()
{
    // Guarded: building the option may replace the editor and its widget.
    QPointer<QWidget> w = widget();
    if (!w)
        return;
    GridEditorStyleOption option;
    initStyleOption(option);
    // The guard is tested again after initStyleOption, and the font is set just when it differs,
    // which spares the widget needless font changes.
    if (w && w->font() != option.font)
        w->setFont(option.font);
}

void GridTableCellPrimitive::updateContent()
{
    GridTableCellPrimitiveAbstract::updateContent();
    const GridRow r = row();
    auto *column = qobject_cast<GridColumn *>(m_column.data());
    if (!r.isValid() || !column)
        return;
    // Handlers decide, each time the content is refreshed, which buttons may be used.
    QPointer<GridColumn> guard(column);
    const int count = int(m_buttons.size());
    // A handler may destroy the column or rebuild the buttons, so both the guard and the current
    // list size are checked on each turn. The count taken beforehand keeps buttons added meanwhile
    // from extending the loop.
    for (int i = 0; i < count && guard && i < m_buttons.size(); ++i) {
        // Fresh arguments for each button keep one handler's answer from carrying over to the
        // next.
        CellButtonEventArgs args(r, columnIndex(), i);
        Q_EMIT guard->buttonStateChanged(&args);
        if (i < m_buttons.size())
            m_buttons.at(i)->setEnabled(args.isEnabled());
    }
}

// The copy carries the position in this cell's coordinates and starts unaccepted, so its flag
// tells what the editor did and not what happened earlier.
void GridTableCellPrimitive::editorMousePressEvent(const QPoint &pos, QMouseEvent *event)
{
    if (!editorTakesInput() || !event)
        return;
    MouseEventQt local(QEvent::MouseButtonPress, QPointF(pos), *event);
    local.setAccepted(false);
    m_editor->mousePressEvent(&local);
}

void GridTableCellPrimitive::editorMouseDoubleClickEvent(const QPoint &pos, QMouseEvent *event)
{
    if (!editorTakesInput() || !event)
        return;
    MouseEventQt local(QEvent::MouseButtonDblClick, QPointF(pos), *event);
    local.setAccepted(false);
    m_editor->mouseDblClickEvent(&local);
}

void GridTableCellPrimitive::editorMouseReleaseEvent(const QPoint &pos, QMouseEvent *event)
{
    if (!editorTakesInput() || !event)
        return;
    // The click goes to the editor before the release. Handling it may drop the editor, so the
    // pointer is checked again before the second call.
    if (checkClickEvent(event, false, Qt::LeftButton)) {
        MouseEventQt click(QEvent::MouseButtonRelease, QPointF(pos), *event);
        click.setAccepted(false);
        m_editor->mouseClickEvent(&click);
        if (!m_editor)
            return;
    }
    MouseEventQt local(QEvent::MouseButtonRelease, QPointF(pos), *event);
    local.setAccepted(false);
    m_editor->mouseReleaseEvent(&local);
}

void GridTableCellPrimitive::wheelEvent(const QPoint &pos, QWheelEvent *event)
{
    if (!m_editor || !m_editor->isVisible() || !event)
        return;
    WheelEventQt local(QPointF(pos), *event);
    local.setAccepted(false);
    m_editor->wheelEvent(&local);
    // The editor worked on a copy, so its answer is copied back for the caller to see whether the
    // wheel was used.
    event->setAccepted(local.isAccepted());
}

void GridTableCellPrimitive::focusInEvent(QFocusEvent *event)
{
    GridTableCellPrimitiveAbstract::focusInEvent(event);
    if (m_editor && m_editor->isVisible())
        m_editor->focusInEvent(event);
}

void GridTableCellPrimitive::focusOutEvent(QFocusEvent *event)
{
    GridTableCellPrimitiveAbstract::focusOutEvent(event);
    if (m_editor && m_editor->isVisible())
        m_editor->focusOutEvent(event);
}

void GridTableCellPrimitive::keyPressEvent(QKeyEvent *event)
{
    if (!editorTakesInput() || !event)
        return;
    // Here the editor gets the original event; clearing the flag first means it ends up accepted
    // if the editor takes the key.
    event->setAccepted(false);
    m_editor->keyPressEvent(event);
}

void GridTableCellPrimitive::toolTipEvent(const QPoint &, QHelpEvent *event)
{
    if (!m_editor || !m_editor->isVisible() || !event)
        return;
    QString text;
    const QModelIndex index = modelIndex();
    const QVariant tip = index.isValid() ? index.data(Qt::ToolTipRole) : QVariant();
    // A valid tooltip value from the model wins even when its text is empty, which then hides the
    // tip; the editor's text is used when the model gives none.
    text = tip.isValid() ? tip.toString() : m_editor->getToolTipText();
    if (!text.isEmpty()) {
        QToolTip::showText(event->globalPos(), text, control());
        event->accept();
    } else {
        QToolTip::hideText();
    }
}

// The editor sees the move first, and accepting it, as during a drag inside the editor, stops
// focus from following the mouse. An embedded widget's move goes to the base class and then
// continues to the focus check.
void GridTableCellPrimitive::mouseMoveEvent(const QPoint &pos, QMouseEvent *event)
{
    if (editorTakesInput() && event) {
        MouseEventQt local(QEvent::MouseMove, QPointF(pos), *event);
        local.setAccepted(false);
        m_editor->mouseMoveEvent(&local);
        if (local.isAccepted())
            return;
    } else if (widget()) {
        GridTableCellPrimitiveAbstract::mouseMoveEvent(pos, event);
    }
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    GridViewOptions *o = layout ? layout->options() : nullptr;
    if (!o || !o->isFocusFollowsMouse())
        return;
    GridModelController *controller = m_view->modelController();
    const GridRow r = row();
    // Moves arrive in quick succession, so a cell that already has focus is left alone.
    if (controller && r.isValid() && controller->isCellFocused(r, columnIndex()))
        return;
    // While a new row is being edited the column alone changes, so the mouse does not take focus
    // to another row.
    if (layout->isNewRowEditing())
        layout->setFocusedColumnIndex(columnIndex(), Qt::NoModifier, 0x2000);
    else
        layout->setCellFocus(r.rowIndex(), columnIndex(), Qt::NoModifier, 0x2000);
}

void GridTableCellPrimitive::mouseOverEvent(const QPoint &pos)
{
    updateButtonsState();
    if (widget()) {
        // An embedded widget takes precedence over the editor, so one of them at most hears of the
        // hover; mouseOutEvent keeps the same order.
        GridTableCellPrimitiveAbstract::mouseOverEvent(pos);
    } else if (editorTakesInput()) {
        const QPointF local(pos);
        QEnterEvent enter(local, local, QPointF(mapToGlobal(pos)), QPointingDevice::primaryPointingDevice());
        m_editor->mouseOverEvent(&enter);
    }
    if (m_item)
        m_item->update();
}

void GridTableCellPrimitive::mouseOutEvent()
{
    updateButtonsState();
    if (widget())
        GridTableCellPrimitiveAbstract::mouseOutEvent();
    else if (editorTakesInput())
        m_editor->mouseOutEvent();
    if (m_item)
        m_item->update();
}

// One slide step per timeout, then a repaint to show the new widths.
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
    // The rows primitive builds the drag object, so the position goes from cell to site
    // coordinates and from there into the rows primitive's own.
    return rows->createDragDropObject(rows->mapFromSite(mapToSite(pos)));
}

VORLIN_END_NAMESPACE
