#include "primitives/GridTableCellPrimitiveAbstract.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QWidget>

#include "controller/GridModelController.h"
#include "graphics/GraphicControl.h"
#include "primitives/CellMouseClickHandler.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "views/GridBase.h"
#include "views/GridColumn.h"
#include "views/GridEventArgs.h"
#include "views/GridRowLayoutItem.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"
#include "views/GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

GridTableCellPrimitiveAbstract::GridTableCellPrimitiveAbstract(GridViewBase *view, GraphicPrimitive *parent,
                                                               GridRowLayoutItem *item, GridColumnBase *column)
    : EmbedGraphicPrimitive(parent), m_view(view), m_column(column), m_item(item)
{ }

GridTableCellPrimitiveAbstract::~GridTableCellPrimitiveAbstract() = default;

GridRow GridTableCellPrimitiveAbstract::row() const
{
    return m_item ? m_item->gridRow() : GridRow();
}

int GridTableCellPrimitiveAbstract::columnIndex() const
{
    if (m_column)
        return m_column->index();
    GridModelController *controller = m_view ? m_view->modelController() : nullptr;
    return controller ? controller->focusedColumnIndex() : -1;
}

GridModelDataBinding *GridTableCellPrimitiveAbstract::dataBinding() const
{
    auto *column = qobject_cast<GridColumn *>(m_column.data());
    return column ? column->dataBinding() : nullptr;
}

QModelIndex GridTableCellPrimitiveAbstract::modelIndex() const
{
    GridModelDataBinding *binding = dataBinding();
    const GridRow r = row();
    if (!binding || !m_view || !r.isValid())
        return QModelIndex();
    return r.modelIndex(binding->column());
}

QRect GridTableCellPrimitiveAbstract::siteRect() const
{
    return boundedRect();
}

bool GridTableCellPrimitiveAbstract::isEnabled() const
{
    GridModelDataBinding *binding = dataBinding();
    const GridRow r = row();
    if (!binding || !r.isValid())
        return false;
    return binding->getFlags(r).testFlag(Qt::ItemIsEnabled);
}

bool GridTableCellPrimitiveAbstract::isSelected() const
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    if (!m_item)
        return false;
    const int policy = o ? int(o->selectionPolicy()) : 1;
    if (policy == 2 || policy == 4)
        return m_item->isCellSelected(columnIndex());
    return m_item->isSelected();
}

void GridTableCellPrimitiveAbstract::showToolTip(const QString &text)
{
    GraphicControl *c = control();
    if (c)
        QToolTip::showText(mapToGlobal(QPoint(0, 0)), text, c);
}

void GridTableCellPrimitiveAbstract::linkActivated(const QString &anchor)
{
    if (!m_view)
        return;
    EditorLinkEventArgs args(m_column, row(), anchor);
    Q_EMIT m_view->editorLinkActivated(&args);
}

void GridTableCellPrimitiveAbstract::repaintCell(bool wholeView)
{
    if (wholeView) {
        if (m_view && m_view->layout())
            m_view->layout()->update();
    } else if (m_item) {
        m_item->update();
    } else {
        update();
    }
}

void GridTableCellPrimitiveAbstract::dropEditor()
{
    setWidget(nullptr);
}

void GridTableCellPrimitiveAbstract::resetEditorState()
{
    m_contentDirty = true;
    m_fadeRestart = true;
    if (m_view && m_view->applyingState() != 0)
        m_fadeAllowed = false;
    else
        m_fadeAllowed = m_item ? m_item->needsRefresh() : false;
}

void GridTableCellPrimitiveAbstract::updateContent()
{
    m_contentDirty = false;
}

void GridTableCellPrimitiveAbstract::initStyleOption(QStyleOptionViewItem &option) const
{
    if (!m_item)
        return;
    m_item->initCellStyleOption(option, dataBinding(), columnIndex(), isMouseOverRecursive(), isEnabled(),
                                boundedRect(), Qt::AlignCenter);
    option.index = modelIndex();
}

void GridTableCellPrimitiveAbstract::paintContent(QPainter *painter, const QStyleOptionViewItem &)
{
    if (widget() && holder())
        holder()->paint(*painter);
}

void GridTableCellPrimitiveAbstract::paintEvent(QPainter &painter)
{
    QStyleOptionViewItem option;
    initStyleOption(option);
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    GraphicControl *c = control();
    GridBase *grid = m_view ? m_view->grid() : nullptr;
    if (o && c) {
        const int policy = int(o->selectionPolicy());
        const bool wholeRow = policy == 1 || policy == 3;
        QWidget *styleWidget = grid ? grid->styleTemplateWidget(wholeRow ? QAbstractItemView::SelectRows
                                                                         : QAbstractItemView::SelectItems)
                                    : nullptr;
        if (!styleWidget)
            styleWidget = grid ? static_cast<QWidget *>(grid) : static_cast<QWidget *>(c);
        vln_setNoAnimation(styleWidget, true);
        styleWidget->style()->drawControl(QStyle::CE_ItemViewItem, &option, &painter, styleWidget);
        GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
        const bool editing = layout && layout->isEditing();
        const bool newRowEditing = layout && layout->isNewRowEditing();
        if (o->focusFrameEnabled() && (option.state & QStyle::State_HasFocus) && c->hasFocus() && !editing
            && (!newRowEditing || (m_item && m_item->kind() == GridRowLayoutItem::NewRowEditor))) {
            const bool selected = option.state & QStyle::State_Selected;
            QStyleOptionFocusRect focus;
            focus.initFrom(c);
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            focus.rect = option.rect;
            focus.backgroundColor = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
            c->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, c);
        }
    }
    if (m_contentDirty)
        updateContent();
    paintContent(&painter, option);
}

void GridTableCellPrimitiveAbstract::mousePressEvent(const QPoint &pos, QMouseEvent *event)
{
    if (!event)
        return;
    event->setAccepted(false);
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    if (!layout)
        return;
    auto *handler = new CellMouseClickHandler(m_view, row(), columnIndex());
    layout->setClickHandler(handler);
    layout->setEditorMark(false);
    const bool plain = !m_column || (event->modifiers() & Qt::ControlModifier);
    if (!handler->mousePress(event, plain))
        return;
    editorMousePressEvent(pos, event);
}

void GridTableCellPrimitiveAbstract::mouseDoubleClickEvent(const QPoint &pos, QMouseEvent *event)
{
    if (!event)
        return;
    event->setAccepted(false);
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    CellMouseClickHandler *handler = layout ? layout->clickHandler() : nullptr;
    if (!handler)
        return;
    layout->setEditorMark(false);
    const bool plain = !m_column || (event->modifiers() & Qt::ControlModifier);
    if (!handler->mouseDoubleClick(event, plain))
        return;
    editorMouseDoubleClickEvent(pos, event);
}

void GridTableCellPrimitiveAbstract::mouseReleaseEvent(const QPoint &pos, QMouseEvent *event)
{
    if (!event)
        return;
    event->setAccepted(false);
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    CellMouseClickHandler *handler = layout ? layout->clickHandler() : nullptr;
    if (!handler || !(handler->isPressed() || handler->isDoubleClicked()))
        return;
    layout->setEditorMark(false);
    const bool plain = !m_column || (event->modifiers() & Qt::ControlModifier);
    handler->mouseRelease(event, plain);
    editorMouseReleaseEvent(pos, event);
}

void GridTableCellPrimitiveAbstract::editorMousePressEvent(const QPoint &, QMouseEvent *) { }

void GridTableCellPrimitiveAbstract::editorMouseDoubleClickEvent(const QPoint &, QMouseEvent *) { }

void GridTableCellPrimitiveAbstract::editorMouseReleaseEvent(const QPoint &, QMouseEvent *) { }

VORLIN_END_NAMESPACE
