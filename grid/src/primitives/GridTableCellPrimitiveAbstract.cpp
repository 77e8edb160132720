/*
 * Hosts one column's value in one row: makes the column's editor on demand, feeds it the model's
 * value, paints fill and content, and hands mouse events on to the editor hooks. Resets just mark
 * the cell; the next paint builds the style option, draws the background, refreshes the editor if
 * the content is dirty and then draws it, at times fading in. A reset of the whole row is noticed
 * by comparing serial numbers, so the row need not visit its cells. Mouse events pass the view's
 * click handler first and may end there before an editor hook sees them.
 */
#include "primitives/GridTableCellPrimitiveAbstract.h"

#include "primitives/GridDataRowPrimitive.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QWidget>

#include <optional>
#include <typeinfo>

#include <VorlinBase/StyleOption.h>

#include "controller/GridModelController.h"
#include "controller/GridModelDataBinding.h"
#include "editors/GridEditorRepository.h"
#include "editors/GridCellText_p.h"
#include "editors/GridPictureEditor.h"
#include "editors/GridStringEditor.h"
#include "graphics/Effects.h"
#include "graphics/GraphicControl.h"
#include "graphics/GraphicsHelpers_p.h"
#include "primitives/CellMouseClickHandler.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "views/GridBase.h"
#include "views/GridCellPainting.h"
#include "views/GridCellPainting_p.h"
#include "views/GridColumn.h"
#include "views/GridEventArgs.h"
#include "views/GridRowLayoutItem.h"
#include "views/GridRowsLayoutEngine.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"
#include "views/GridViewPrimitiveBase.h"
#include "style/drawing/StyleShapedText_p.h"

VORLIN_BEGIN_NAMESPACE

namespace {
constexpr int kFadeMsecs = 300;
constexpr int kPassThrough = 0x800;
}

// The id is compared before the cast, so a primitive with another id gives null even if its class
// would match, and most of the work is a cheap integer test. Null in gives null out.
GridTableCellPrimitiveAbstract *vln_castEditorHostPrimitive(GraphicPrimitive *primitive)
{
    if (!primitive || (primitive->id() != 8 && primitive->id() != 9))
        return nullptr;
    return dynamic_cast<GridTableCellPrimitiveAbstract *>(primitive);
}

GridTableCellPrimitiveAbstract::GridTableCellPrimitiveAbstract(
        GridViewBase *view, GraphicPrimitive *parent, GridRowLayoutItem *item, GridColumnBase *column)
    : EmbedGraphicPrimitive(parent), m_view(view), m_column(column), m_item(item)
{ }

// Effects are looked up by primitive, so the control must forget this one before it is gone. The
// derived part is already destroyed here: virtual calls made from dropEditor() end in this class
// or its bases.
GridTableCellPrimitiveAbstract::~GridTableCellPrimitiveAbstract()
{
    if (GraphicControl *c = control()) {
        if (c->effects())
            c->effects()->removeEffects(this);
    }
    dropEditor();
}

// Returns the present editor or makes one. It gives null when the column is gone or is not a
// GridColumn, when the column has no repository, or when the repository makes nothing, so callers
// have to check.
GridEditor *GridTableCellPrimitiveAbstract::editor()
{
    if (m_editor)
        return m_editor;
    auto *column = qobject_cast<GridColumn *>(m_column.data());
    GridEditorRepository *repository = column ? column->editorRepository() : nullptr;
    if (!repository)
        return nullptr;
    GridEditor *editor = repository->createEditor();
    if (!editor)
        return nullptr;
    // Stored before initEditor() and the signal, so that a nested call of editor() from either
    // finds this editor instead of making a second one.
    m_editor = editor;
    editor->initEditor(repository, this);
    editor->setEditMode(false);
    if (m_view)
        Q_EMIT m_view->editorCreated(editor);
    // The guarded member is returned, not the local pointer: if a slot deleted the editor during
    // editorCreated, the caller gets null and not a dangling pointer.
    return m_editor;
}

void GridTableCellPrimitiveAbstract::dropEditor()
{
    // A reset of the row is taken even when there is no editor to drop, so its fade permission is
    // kept with the dirty mark.
    takeRowReset();
    // The widget is let go while the editor still exists; the deletion comes last.
    setWidget(nullptr);
    if (!m_editor)
        return;
    // A slot of editorDestroying may delete the editor itself. The guarded pointer is null then,
    // and deleting null does nothing.
    QPointer<GridEditor> editor = m_editor;
    if (m_view)
        Q_EMIT m_view->editorDestroying(editor);
    delete editor.data();
    m_editor = nullptr;
    // Without this the cell would paint blank until its row is next refreshed.
    m_contentDirty = true;
}

GridRow GridTableCellPrimitiveAbstract::row() const
{
    return m_item ? m_item->gridRow() : GridRow();
}

// Without a column, be it never set or deleted meanwhile, the cell answers with the focused
// column, and with -1 when there is no controller to ask.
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

// Gives an invalid index when the binding, the view or a valid row is missing; callers test for
// that rather than for each part.
QModelIndex GridTableCellPrimitiveAbstract::modelIndex() const
{
    GridModelDataBinding *binding = dataBinding();
    // The item's own row keeps the index found, for the cell's next questions.
    const GridRow &r = m_item ? m_item->gridRow() : GridRow::empty();
    if (!binding || !m_view || !r.isValid())
        return QModelIndex();
    return r.modelIndex(binding->column());
}

// Each condition has to hold: a repository that is enabled, a binding, a valid row, and the
// model's own enabled flag for the row. The model is asked last, after the cheaper tests.
bool GridTableCellPrimitiveAbstract::isEnabled() const
{
    auto *column = qobject_cast<GridColumn *>(m_column.data());
    GridEditorRepository *repository = column ? column->editorRepository() : nullptr;
    GridModelDataBinding *binding = dataBinding();
    const GridRow &r = m_item ? m_item->gridRow() : GridRow::empty();
    if (!repository || !binding || !r.isValid() || !repository->isEnabled())
        return false;
    return binding->getFlags(r).testFlag(Qt::ItemIsEnabled);
}

// Policies 2 and 4 select by cell, so the item is asked about this column; with the others the
// answer is that of the whole row. A view without options counts as policy 1, and a cell without
// an item is not selected.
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

// The text appears at the cell's top left corner in global coordinates, and not at all while the
// cell has no control.
void GridTableCellPrimitiveAbstract::showToolTip(const QString &text)
{
    if (GraphicControl *c = control())
        QToolTip::showText(mapToGlobal(QPoint(0, 0)), text, c);
}

void GridTableCellPrimitiveAbstract::linkActivated(const QString &anchor)
{
    if (!m_view)
        return;
    // The arguments live on the stack for the length of the signal, so a slot must not keep their
    // address.
    EditorLinkEventArgs args(m_column, row(), anchor);
    Q_EMIT m_view->editorLinkActivated(&args);
}

// With wholeView the view's layout is updated, and nothing happens if there is none. Otherwise the
// whole row item is updated, not the cell alone; the cell updates itself when it has no item.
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

// The row's present serial is noted, so resets made before do not count: followed at serial 5, the
// cell has nothing pending until the row reaches 6. The row is held by a plain pointer and read
// again when the cell is destroyed, so it must outlive the cell or be replaced here first.
void GridTableCellPrimitiveAbstract::followRowResets(const GridDataRowPrimitive *row)
{
    m_resetRow = row;
    m_seenRowReset = row ? row->cellsResetSerial() : 0;
}

bool GridTableCellPrimitiveAbstract::rowResetPending() const
{
    // Compared for difference, not counted: three row resets between two paints lead to one
    // refresh.
    return m_resetRow && m_seenRowReset != m_resetRow->cellsResetSerial();
}

// Turns a pending row reset into the cell's own flags. The serial is noted with it, so the same
// reset is not taken twice.
void GridTableCellPrimitiveAbstract::takeRowReset()
{
    if (!rowResetPending())
        return;
    m_seenRowReset = m_resetRow->cellsResetSerial();
    m_contentDirty = true;
    m_fadeRestart = true;
    m_fadeAllowed = m_resetRow->cellsResetFadeAllowed();
}

// Const queries cannot take the reset, so this one and isFadeAllowed() answer as if takeRowReset()
// had already run.
bool GridTableCellPrimitiveAbstract::isContentDirty() const
{
    return m_contentDirty || rowResetPending();
}

bool GridTableCellPrimitiveAbstract::isFadeAllowed() const
{
    return rowResetPending() ? m_resetRow->cellsResetFadeAllowed() : m_fadeAllowed;
}

// Marks this one cell for refresh; the editor is kept and nothing is fetched until updateContent()
// runs.
void GridTableCellPrimitiveAbstract::resetEditorState()
{
    // This reset supersedes any of the row's not taken yet.
    if (m_resetRow)
        m_seenRowReset = m_resetRow->cellsResetSerial();
    m_contentDirty = true;
    m_fadeRestart = true;
    // No fade while the view is applying a state. Otherwise it depends on whether the item needs a
    // refresh, and without an item there is none.
    if (m_view && m_view->applyingState() != 0)
        m_fadeAllowed = false;
    else
        m_fadeAllowed = m_item ? m_item->needsRefresh() : false;
}

// Brings the editor up to date with the model: visibility first, then the embedded widget, then
// the value. The order matters, as a hidden editor needs neither of the other two.
void GridTableCellPrimitiveAbstract::updateContent()
{
    takeRowReset();
    // Cleared before the work, so a reset that arrives during the calls below marks the cell again
    // and is not lost. It also means that an early return leaves the cell clean until the next
    // reset.
    m_contentDirty = false;
    const GridRow r = row();
    if (!r.isValid())
        return;
    GridEditor *ed = editor();
    if (!ed)
        return;
    const QModelIndex index = modelIndex();
    // The model can hide the editor of a single index through a bit in its flags. An invalid index
    // has no flags to ask and counts as not hidden.
    const bool hidden = index.isValid() && (int(index.model()->flags(index)) & 0x10000);
    ed->setVisible(!hidden);
    // The editor is asked rather than the local flag, so the widget is also given up when the
    // editor stays invisible despite the call above.
    if (!ed->isVisible()) {
        setWidget(nullptr);
        return;
    }
    QWidget *cellWidget = ed->getCellWidget();
    // Needed just when embedding begins; a cell that already holds a widget has its place.
    if (cellWidget && !widget())
        prepareWidgetPlace();
    setWidget(cellWidget);
    // The editor may be gone when the application deleted it meanwhile.
    if (!m_editor)
        return;
    GridModelDataBinding *binding = dataBinding();
    if (!binding)
        return;
    QVariant value;
    // The cell's index found above serves, unless it was not made (no view then).
    const QModelIndex cell = index.isValid() ? index : r.modelIndex(binding->column());
    // While the cell is displayed the editor gets the display role, while it is edited the edit
    // role. An edit the user has already changed is left alone, or a refresh during typing would
    // overwrite the input.
    if (!ed->isEditMode()) {
        binding->getValue(cell, binding->displayRole(), value);
        ed->updateContext(value);
    } else if (!ed->isContextModified()) {
        binding->getValue(cell, binding->editRole(), value);
        ed->updateContext(value);
    }
}

// Fills the option in a fixed order: the row item sets the bulk, then alignment, index and place
// in the row are corrected, and the selection is looked at last because it depends on them.
// Without an item the option stays as it came.
void GridTableCellPrimitiveAbstract::initStyleOption(GridEditorStyleOption &option) const
{
    if (!m_item)
        return;
    auto *column = qobject_cast<GridColumn *>(m_column.data());
    GridEditorRepository *repository = column ? column->editorRepository() : nullptr;
    // A column without a repository still gets an alignment, the centre.
    const Qt::Alignment alignment = repository ? repository->alignment() : Qt::Alignment(Qt::AlignCenter);
    GridModelDataBinding *binding = dataBinding();
    m_item->initCellStyleOption(
            option, binding, columnIndex(), isMouseOverRecursive(), isEnabled(), boundedRect(), alignment);
    // Editors read the cell's alignment from this field; the display alignment keeps the option's own.
    option.decorationAlignment = option.displayAlignment;
    // The row item has set the cell's index when both views are there and the row is valid.
    if (!(binding && m_view && m_item->view() && m_item->gridRow().isValid()))
        option.index = modelIndex();
    option.viewItemPosition = QStyleOptionViewItem::Invalid;
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    const GridRowsMetrics m = layout ? layout->metrics() : GridRowsMetrics();
    // A place in the row is given just when no grid lines part the cells, so that a style can join
    // them into one shape. Of three columns, index 0 is Beginning, 1 is Middle and 2 is End; a
    // single column is both first and last and becomes OnlyOne. With lines the place stays
    // Invalid.
    if (m_view && m_column && m.verticalLineWidth == 0 && m.horizontalLineWidth == 0) {
        const bool first = m_column->index() == 0;
        const bool last = m_column->index() == m_view->columnCount() - 1;
        option.viewItemPosition = first && last ? QStyleOptionViewItem::OnlyOne
                : first                         ? QStyleOptionViewItem::Beginning
                : last                          ? QStyleOptionViewItem::End
                                                : QStyleOptionViewItem::Middle;
    }
    // Styles may fill an item by its column and place: the selection is looked at again with both known.
    vln_gridOwnSelectionFill(m_view, option);
}

void GridTableCellPrimitiveAbstract::initStyleOption(GridEditorStyleOption *option) const
{
    if (!option)
        return;
    initStyleOption(*option);
}

// An embedded widget gets its input itself, so the editor is offered events just when it is
// visible and drawn by the cell.
bool GridTableCellPrimitiveAbstract::editorTakesInput() const
{
    return m_editor && m_editor->isVisible() && !widget();
}

// Two ways to draw: an embedded widget is painted by its holder, any other visible editor paints
// itself. An owed clip is one that was put off; it has to be set before anything that might draw
// outside the cell.
void GridTableCellPrimitiveAbstract::paintContent(QPainter *painter, const GridEditorStyleOption &option)
{
    if (widget()) {
        // On paper a widget is laid as a picture: a clip owed around it whole is not worth its state.
        EmbededWidgetHolder *h = holder();
        // Filled in by paperPicture(), so the condition below must ask that first and test the
        // clip against the place afterwards.
        QRect place;
        if (h && painter == vln_gridPaperPainter && vln_paperPicturesUnclipped && vln_clipOwed(painter)
                && h->paperPicture(*painter, place) && vln_owedClipHolds(painter, QRectF(place))) {
            vln_flushGatheredNear(painter, QRectF(place));
        } else {
            vln_payOwedClip(painter, true);
            // A column's cells keep their kind of content: paying later is dearer than clipping now.
            setStateBit(KeepsInside, false);
        }
        if (h)
            h->paint(*painter);
        return;
    }
    if (m_editor && m_editor->isVisible()) {
        // The plain text editor draws through the text helpers, which keep to an owed clip, and the
        // picture editor on paper sets it when its picture comes out of it; what other editors draw,
        // subclasses of them included, is their own.
        const bool picture = typeid(*m_editor) == typeid(GridPictureEditor) && painter == vln_gridPaperPainter
                && vln_paperPicturesUnclipped;
        if (typeid(*m_editor) != typeid(GridStringEditor) && !picture) {
            vln_payOwedClip(painter, true);
            setStateBit(KeepsInside, false);
        }
        // A copy, since the caller's option is const and the rectangle shrinks. With bounds from
        // 0, 100 wide, a start room of 20 and an end room of 16, the value gets 64 from position
        // 20. Negative rooms count as 0 and do not widen it.
        GridEditorStyleOption opt(option);
        // The value keeps clear of the cell's buttons and indent, as the edit widget does.
        opt.rect = boundedRect().adjusted(qMax(0, m_startRoom), 0, -qMax(0, m_endRoom), 0);
        // The plain text is the cell's last drawing, and whoever paints a node puts the painter back.
        std::optional<GridCellTextLastScope> last;
        // Optional, so that the scope is opened for the plain text editor alone; it closes at the
        // end of this block, after the editor has painted.
        if (typeid(*m_editor) == typeid(GridStringEditor))
            last.emplace(painter);
        m_editor->paintEvent(*painter, opt);
    }
}

// Paints in layers: the style's item, the own selection fill over it, the focus frame on top.
// Without view options or a control nothing is painted.
void GridTableCellPrimitiveAbstract::paintCellBackground(QPainter &painter, GridEditorStyleOption &option) const
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    GraphicControl *c = control();
    GridBase *grid = m_view ? m_view->grid() : nullptr;
    if (o && c) {
        // The template widget is chosen to fit the policy, whole rows for 1 and 3 and single items
        // otherwise, so that the style sees the selection behaviour it draws for. The grid, or
        // else the control, stands in when there is no template.
        const int policy = int(o->selectionPolicy());
        const bool wholeRow = policy == 1 || policy == 3;
        QWidget *styleWidget = grid
                ? grid->styleTemplateWidget(wholeRow ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems)
                : nullptr;
        if (!styleWidget)
            styleWidget = grid ? static_cast<QWidget *>(grid) : static_cast<QWidget *>(c);
        vln_setNoAnimation(styleWidget, true);
        QStyle *style = styleWidget->style();
        // When the style would draw nothing for this option, both the call and the clip it would
        // need are saved.
        if (!vln_gridItemDrawsNothing(style, option, styleWidget, &painter)) {
            vln_payOwedClip(&painter, true);
            style->drawControl(QStyle::CE_ItemViewItem, &option, &painter, styleWidget);
        }
        // This call may also alter the option, so it comes before the focus frame reads the
        // palette. An invalid colour means there is no own fill.
        const QColor own = vln_gridOwnSelectionFill(m_view, option);
        if (own.isValid()) {
            if (!vln_owedClipHolds(&painter, option.rect))
                vln_payOwedClip(&painter, true);
            vln_flushGatheredNear(&painter, QRectF(option.rect));
            painter.fillRect(option.rect, own);
        }
        GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
        const bool editing = layout && layout->isEditing();
        const bool newRowEditing = layout && layout->isNewRowEditing();
        // The frame needs real keyboard focus in the control as well as the focus state in the
        // option. It is left out during editing; while a new row is edited, just the new row
        // editor's item may show it.
        if (o->focusFrameEnabled() && (option.state & QStyle::State_HasFocus) && c->hasFocus() && !editing
                && (!newRowEditing || (m_item && m_item->kind() == GridRowLayoutItem::NewRowEditor))) {
            const bool selected = option.state & QStyle::State_Selected;
            QStyleOptionFocusRect focus;
            focus.initFrom(c);
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            focus.rect = option.rect;
            focus.backgroundColor = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
            vln_payOwedClip(&painter, true);
            c->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, c);
        }
    }
}

// The background is painted in every case; the content takes one of three ways: at once, held back
// while a fade starts, or at the opacity of a running fade.
void GridTableCellPrimitiveAbstract::paintEvent(QPainter &painter)
{
    // Has to come first, since the code below reads the flags directly and not through the queries
    // that include a pending reset.
    takeRowReset();
    GridEditorStyleOption option;
    initStyleOption(option);
    paintCellBackground(painter, option);
    GraphicControl *c = control();
    // Refreshed content fades in after fast scrolling.
    Effects *effects = c ? c->effects() : nullptr;
    GridRowsLayoutEngine *engine = m_item ? m_item->engine() : nullptr;
    const bool fade = m_fadeAllowed && m_contentDirty && engine && engine->isFastScrollEffectActive() && effects;
    SmoothEffect *effect = effects ? effects->findSmoothEffect(this) : nullptr;
    if (!effect) {
        if (fade) {
            // The first frame of a fade shows the background alone. The content stays dirty on
            // purpose: fetching it is left to a later paint, which keeps this one cheap during
            // fast scrolling.
            effect = new SmoothEffect(this);
            effect->start(kFadeMsecs);
            m_fadeRestart = false;
            effects->addSmoothEffect(effect);
            return;
        }
        if (m_contentDirty)
            updateContent();
        paintContent(&painter, option);
        return;
    }
    // A reset came while an effect exists. If fading still applies the effect starts over, again
    // with the background alone; if not, the effect is removed and the new content shows at once.
    if (m_fadeRestart) {
        if (fade) {
            effect->start(kFadeMsecs);
            m_fadeRestart = false;
            return;
        }
        effects->removeSmoothEffect(effect);
        if (m_contentDirty)
            updateContent();
        paintContent(&painter, option);
        return;
    }
    // The fade is running. Its first paint after the start finds the content still dirty and
    // fetches it here.
    if (m_contentDirty)
        updateContent();
    const QRect b = boundedRect();
    if (effect->size() != b.size())
        effect->setSize(b.width(), b.height());
    const double opacity = painter.opacity();
    // The painter may already be translucent, so the values multiply: 0.5 with an effect value of
    // 0.4 gives 0.2. The effect is held to 0 to 1, and the old opacity is put back for whoever
    // paints next.
    painter.setOpacity(opacity * qBound(0.0, effect->value(), 1.0));
    paintContent(&painter, option);
    painter.setOpacity(opacity);
}

// The click handler sees the press first, for the row and column; the editor hook gets it
// afterwards if the handler and the activation policy let it through. The event starts as not
// accepted, so accepting it is up to those.
void GridTableCellPrimitiveAbstract::mousePressEvent(const QPoint &pos, QMouseEvent *event)
{
    if (!event)
        return;
    event->setAccepted(false);
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    if (!layout)
        return;
    // Each press gets a new handler, left with the layout, where the double click and the release
    // that follow find it again.
    auto *handler = new CellMouseClickHandler(m_view, row(), columnIndex());
    layout->setClickHandler(handler);
    // Cleared before the handler runs, so a mark found below was set during this very event.
    layout->setEditorMark(false);
    const bool plain = !m_column || (event->modifiers() & Qt::ControlModifier);
    if (!handler->mousePress(event, plain))
        return;
    GraphicPrimitive *target = this;
    QPoint point = pos;
    if (GraphicControl *c = control()) {
        const QPoint site = GraphicControl::roundedPos(event->position());
        // Tested again after the handler has run, as the primitive under the pointer may now be
        // another one. That one then becomes the pressed primitive and gets the event, with the
        // position in its own coordinates.
        GraphicPrimitive *hit = c->hitTest(site);
        if (hit && hit != c->pressedGP()) {
            c->setPressedGP(hit);
            target = hit;
            point = GraphicControl::localPos(hit, site);
        }
    }
    // If the mark was set during this event, the editor gets the same press just when the
    // activation policy passes it through.
    if (layout->editorMark() && !layout->checkActivationEditorPolicy(kPassThrough))
        return;
    // The primitive hit need not be a cell; for others the cast gives null and the event stops
    // here.
    if (GridTableCellPrimitiveAbstract *host = vln_castEditorHostPrimitive(target))
        host->editorMousePressEvent(point, event);
}

// Runs like a press but with the handler that press left behind; without one the double click is
// ignored.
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
    GraphicPrimitive *target = this;
    QPoint point = pos;
    if (GraphicControl *c = control()) {
        const QPoint site = GraphicControl::roundedPos(event->position());
        GraphicPrimitive *hit = c->hitTest(site);
        if (hit && hit != c->pressedGP()) {
            c->setPressedGP(hit);
            target = hit;
            point = GraphicControl::localPos(hit, site);
        }
    }
    if (layout->editorMark() && !layout->checkActivationEditorPolicy(kPassThrough))
        return;
    if (GridTableCellPrimitiveAbstract *host = vln_castEditorHostPrimitive(target))
        host->editorMouseDoubleClickEvent(point, event);
}

void GridTableCellPrimitiveAbstract::mouseReleaseEvent(const QPoint &pos, QMouseEvent *event)
{
    if (!event)
        return;
    event->setAccepted(false);
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    CellMouseClickHandler *handler = layout ? layout->clickHandler() : nullptr;
    // A release counts just when the handler has seen a press or a double click, so one whose
    // press went elsewhere does nothing.
    if (!handler || !(handler->isPressed() || handler->isDoubleClicked()))
        return;
    layout->setEditorMark(false);
    const bool plain = !m_column || (event->modifiers() & Qt::ControlModifier);
    // Unlike the press and the double click, the release goes on whatever the handler does, so an
    // editor that got the press can also see its end.
    handler->mouseRelease(event, plain);
    GraphicPrimitive *target = this;
    QPoint point = pos;
    if (GraphicControl *c = control()) {
        const QPoint site = GraphicControl::roundedPos(event->position());
        GraphicPrimitive *hit = c->hitTest(site);
        if (hit && hit != c->pressedGP()) {
            c->setPressedGP(hit);
            target = hit;
            point = GraphicControl::localPos(hit, site);
        }
    }
    if (!layout->editorMark() || layout->checkActivationEditorPolicy(kPassThrough)) {
        if (GridTableCellPrimitiveAbstract *host = vln_castEditorHostPrimitive(target))
            host->editorMouseReleaseEvent(point, event);
    }
}

// The three editor hooks do nothing here; a subclass whose editor takes mouse input overrides
// them.
void GridTableCellPrimitiveAbstract::editorMousePressEvent(const QPoint &, QMouseEvent *) { }

void GridTableCellPrimitiveAbstract::editorMouseDoubleClickEvent(const QPoint &, QMouseEvent *) { }

void GridTableCellPrimitiveAbstract::editorMouseReleaseEvent(const QPoint &, QMouseEvent *) { }

VORLIN_END_NAMESPACE
