/*
 * Draws column and band headers and turns pointer input on them into clicks, menus, filter popups,
 * check toggles, link activation, moves and resizes. The style option is the common ground:
 * initStyleOption combines the column's look with the pointer state, and painting, part rectangles
 * and hit tests build on it, so they agree on where a part lies. A mouse move records the hot part
 * and a press the pressed part; the release acts on the pressed one. Table headers test their
 * resize edges before these steps, while card captions reuse kept options and pictures when
 * painting. Handlers may delete the column during a release, so it is watched through a guarded
 * pointer there.
 */
#include "primitives/GridPrimitiveIds_p.h"
#include "graphics/GraphicsHelpers_p.h"
#include "GridColumnPrimitive.h"
#include "style/drawing/StyleShapedText_p.h"

#include <array>
#include <cmath>
#include <typeinfo>

#include <QtCore/QThread>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolTip>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/FluentIcons.h>
#include <VorlinGrid/GraphicControl.h>
#include <VorlinGrid/GridDragDropObject.h>
#include <VorlinGrid/GridTableColumnSizingObject.h>

#include "filter/GridColumnFilterPopup.h"
#include "primitives/GridColumnDragObjects.h"
#include "primitives/GridColumnQuickButtonPrimitive.h"
#include "primitives/GridContrast_p.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "primitives/GridTabColumnPrimitive.h"
#include "primitives/GridTableHeaderPanelPrimitive.h"
#include "views/GridBandedTableViewOptions.h"
#include "views/GridBase.h"
#include "views/GridCellPainting.h"
#include "views/GridCellPainting_p.h"
#include "views/GridColumn.h"
#include "views/GridColumnEditor.h"
#include "views/GridColumnHeaderLayout.h"
#include "views/GridEventArgs.h"
#include "views/GridTableColumn.h"
#include "views/GridTableView.h"
#include "views/GridTableViewOptions.h"
#include "views/GridThemeManager.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"
#include "views/GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

namespace {
// Null when there is no column, no view or no grid; the drawing and geometry methods take a null
// grid as the sign to stop or to fall back.
QWidget *gridOf(const GridColumnBase *column)
{
    GridViewBase *view = column ? column->view() : nullptr;
    return view ? view->grid() : nullptr;
}

// Falls back to the application's style, so callers may ask for the style first and test the grid
// afterwards.
QStyle *styleOf(QWidget *grid)
{
    return grid ? grid->style() : QApplication::style();
}

bool isCommonStyle(QStyle *style)
{
    return qobject_cast<CommonStyle *>(style) != nullptr;
}

const QStyle::ComplexControl HeaderControl = QStyle::ComplexControl(CommonStyle::CC_GridHeaderSection);

// An empty text hides a tip still on show from another part and leaves the event as it came; only
// a tip really shown accepts it. The -1 leaves the display time to Qt.
void showToolTip(GraphicPrimitive *p, QHelpEvent *event, const QString &text)
{
    if (!event)
        return;
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(event->globalPos(), text, p->control(), QRect(), -1);
        event->accept();
    }
}

// False when the column, its view or the options are missing. GridColumnPrimitive::toolTipEvent
// relies on this: once it is true, m_column can be used without another test.
bool headerHints(const GridColumnBase *column)
{
    GridViewBase *view = column ? column->view() : nullptr;
    GridViewOptions *o = view ? view->options() : nullptr;
    return o && o->columnHeaderHints();
}

// Walks up from the parent, so the nearest header panel wins; null when no ancestor is one, which
// the callers must handle.
GridTableHeaderPanelPrimitive *panelOf(const GraphicPrimitive *p)
{
    for (GraphicPrimitive *parent = p ? p->parentGP() : nullptr; parent; parent = parent->parentGP()) {
        if (auto *panel = dynamic_cast<GridTableHeaderPanelPrimitive *>(parent))
            return panel;
    }
    return nullptr;
}
} // namespace

// ---------------------------------------------------------------------------------------------

GridColumnEditorPrimitive::GridColumnEditorPrimitive(GraphicPrimitive *parent, GridColumnEditor *editor)
    : EmbedGraphicPrimitive(parent), m_editor(editor)
{
    // The border is hidden by colour, not by thickness: hovering only changes the colour, so the
    // embedded widget does not shift when the pointer enters or leaves.
    setBorderColor(Qt::transparent);
}

GridColumnEditor *GridColumnEditorPrimitive::editor() const
{
    // The cast is unchecked and rests on the constructor, which stores a GridColumnEditor.
    return static_cast<GridColumnEditor *>(m_editor.data());
}

void GridColumnEditorPrimitive::mousePressEvent(const QPoint &pos, QMouseEvent *event)
{
    setFocus();
    EmbedGraphicPrimitive::mousePressEvent(pos, event);
}

void GridColumnEditorPrimitive::mouseOverEvent(const QPoint &pos)
{
    EmbedGraphicPrimitive::mouseOverEvent(pos);
    if (GraphicControl *c = control())
        setBorderColor(c->palette().color(QPalette::Highlight));
    // The header must repaint too, because its initStyleOption shows it as hovered while this
    // child is under the pointer.
    if (parentGP())
        parentGP()->update();
    update();
}

void GridColumnEditorPrimitive::mouseOutEvent()
{
    EmbedGraphicPrimitive::mouseOutEvent();
    setBorderColor(Qt::transparent);
    if (parentGP())
        parentGP()->update();
    update();
}

// ---------------------------------------------------------------------------------------------

GridColumnPrimitiveBase::GridColumnPrimitiveBase(GraphicPrimitive *parent) : GraphicPrimitive(parent) { }

// The fixed order of painting: a subclass supplies the option and the drawing, and can replace
// either without overriding this method.
void GridColumnPrimitiveBase::paintEvent(QPainter &painter)
{
    GridHeaderStyleOption option;
    initStyleOption(option);
    drawHeader(painter, option);
}

// ---------------------------------------------------------------------------------------------

GridColumnPrimitive::GridColumnPrimitive(GraphicPrimitive *parent, GridColumnBase *column)
    : GridColumnPrimitiveBase(parent), m_column(column)
{
    setId(ColumnHeaderPrimitiveId);
}

GridColumnPrimitive::~GridColumnPrimitive()
{
    // The document has no parent object, so the header must delete it; updateCaptionDocument is
    // where it is made.
    delete m_captionDocument;
}

GridViewBase *GridColumnPrimitive::view() const
{
    return m_column ? m_column->view() : nullptr;
}

// The column fills the option first, then the header overrides text, state and rectangle, so this
// order must stay. Without a column the option is left untouched.
void GridColumnPrimitive::initStyleOption(GridHeaderStyleOption &option) const
{
    if (!m_column)
        return;
    m_column->initStyleOption(&option);
    // A document or an embedded editor takes the place of the plain text; leaving the text in
    // would have the style draw it as well.
    if (m_captionDocument || m_childPrimitive)
        option.text.clear();
    option.document = m_captionDocument;
    GraphicControl *c = control();
    // In this drag state the hover and pressed flags of the header are not consulted: headers are
    // drawn raised, and only the one the drag started from is highlighted.
    if (c && c->dragDropState() == 2) {
        option.state |= QStyle::State_Raised;
        GridDragDropObject *drag = c->getDragDropObject();
        if (drag && drag->source() == this)
            option.state |= QStyle::State_MouseOver;
    } else {
        option.state |= isPressed() ? QStyle::State_Sunken : QStyle::State_Raised;
        if (isMouseOver() || (m_childPrimitive && m_childPrimitive->isMouseOver()))
            option.state |= QStyle::State_MouseOver;
    }
    // The hot part recorded by the last mouse move lets the style highlight one button; the
    // rectangle is in the header's own coordinates, starting at 0, 0.
    option.activeSubControls = QStyle::SubControls(m_hotSubControl);
    option.rect = QRect(0, 0, width(), height());
}

void GridColumnPrimitive::drawHeader(QPainter &painter, const GridHeaderStyleOption &option) const
{
    QWidget *grid = gridOf(m_column);
    if (!grid)
        return;
    // Once a pass for each grid: a printed page draws its sections by the thousand, and a dynamic
    // property is found by its name each time.
    struct Allowed
    {
        quint64 pass = 0;
        const QWidget *grid = nullptr;
    };
    thread_local Allowed allowed;
    const quint64 pass = vln_graphicPaintPass();
    // Pass 0 is never taken as a match, so outside a numbered pass the property is set on each
    // call. Only the last pair is remembered: two grids drawn alternately in one pass set it again
    // at each change.
    if (pass == 0 || allowed.pass != pass || allowed.grid != grid) {
        grid->setProperty("_vln_no_animation", false);
        allowed = Allowed{pass, grid};
    }
    QStyle *style = styleOf(grid);
    if (isCommonStyle(style)) {
        style->drawComplexControl(HeaderControl, &option, &painter, grid);
        return;
    }
    // Another style gets the standard header control. To match, subControlRect then gives the
    // whole header to the caption and nothing to other parts, and hitTestSubControl answers 0.
    QStyleOptionHeaderV2 header = option.toHeaderOption();
    header.rect = vln_shownStyleRect(&painter, header.rect);
    style->drawControl(QStyle::CE_Header, &header, &painter, grid);
}

// Builds a fresh option on each call instead of storing rectangles, so the answer follows the
// present size and column state. The rectangle is in header coordinates; callers map it when they
// need a screen position.
QRect GridColumnPrimitive::subControlRect(int subControl) const
{
    QWidget *grid = gridOf(m_column);
    QStyle *style = styleOf(grid);
    if (!grid || !isCommonStyle(style))
        return subControl == CaptionArea ? QRect(0, 0, width(), height()) : QRect();
    GridHeaderStyleOption option;
    initStyleOption(option);
    return style->subControlRect(HeaderControl, &option, QStyle::SubControl(subControl), grid);
}

// The result is kept as an int so that callers can test it bit by bit against MenuButton,
// FilterButton and CheckBox; 0 means none of them was hit.
int GridColumnPrimitive::hitTestSubControl(const QPoint &pos) const
{
    QWidget *grid = gridOf(m_column);
    QStyle *style = styleOf(grid);
    if (!grid || !isCommonStyle(style))
        return 0;
    GridHeaderStyleOption option;
    initStyleOption(option);
    return int(style->hitTestComplexControl(HeaderControl, &option, pos, grid));
}

// Keeps one rule for the rest of the class: m_captionDocument is set only while a visible caption
// has HTML. Painting and link lookup test the pointer alone, so this must run again after the
// caption, its HTML or its visibility changes.
void GridColumnPrimitive::updateCaptionDocument()
{
    const QString html = m_column ? m_column->htmlCaption() : QString();
    if (m_column && m_column->isCaptionVisible() && !html.isEmpty()) {
        if (!m_captionDocument) {
            m_captionDocument = new QTextDocument();
            // With no margin the document's origin is the corner of the caption area, which
            // documentPoint assumes when it maps the pointer.
            m_captionDocument->setDocumentMargin(0);
        }
        m_captionDocument->setHtml(html);
    } else {
        delete m_captionDocument;
        m_captionDocument = nullptr;
    }
    update();
}

// Maps a header position into the caption document. Vertical text runs upwards, so the distance
// from the bottom becomes the document's x. With a caption area of left 10, top 0 and height 100,
// bottom() is 99, and the position (14, 89) becomes (11, 4).
QPointF GridColumnPrimitive::documentPoint(const QPoint &pos) const
{
    const QRect r = subControlRect(CaptionArea);
    if (m_column && m_column->textOrientation() == Qt::Vertical)
        return QPointF(r.bottom() - pos.y() + 1, pos.x() - r.left());
    return QPointF(pos.x() - r.left(), pos.y() - r.top());
}

// Empty without a document or where no link lies under the position; the release handler then
// treats the click as an ordinary one.
QString GridColumnPrimitive::anchorAt(const QPoint &pos) const
{
    if (!m_captionDocument)
        return QString();
    return m_captionDocument->documentLayout()->anchorAt(documentPoint(pos));
}

void GridColumnPrimitive::updateLayout()
{
    // The base layout comes first, then the embedded editor is fitted to the caption area, so that
    // it leaves the header's buttons free.
    GridColumnPrimitiveBase::updateLayout();
    if (m_childPrimitive)
        m_childPrimitive->setRect(subControlRect(CaptionArea));
}

void GridColumnPrimitive::mouseMoveEvent(const QPoint &pos, QMouseEvent *event)
{
    GridColumnPrimitiveBase::mouseMoveEvent(pos, event);
    // Stored before the cursor is chosen, and read later by initStyleOption for the highlight and
    // by toolTipEvent to pick the text.
    m_hotSubControl = hitTestSubControl(pos);
    if (m_hotSubControl & (MenuButton | FilterButton))
        setCursor(Qt::PointingHandCursor);
    else if (m_captionDocument && !anchorAt(pos).isEmpty())
        setCursor(Qt::PointingHandCursor);
    else
        setCursor(Qt::ArrowCursor);
    update();
}

void GridColumnPrimitive::mousePressEvent(const QPoint &pos, QMouseEvent *event)
{
    GridColumnPrimitiveBase::mousePressEvent(pos, event);
    // The release acts on this part, not on the one under the pointer by then, so pressing the
    // menu button and sliding onto the caption still counts for the menu.
    m_pressedSubControl = hitTestSubControl(pos);
    update();
}

void GridColumnPrimitive::showColumnMenu(const QPoint &pos)
{
    GridColumn *column = qobject_cast<GridColumn *>(m_column);
    if (!column || !control())
        return;
    // Done before the list is taken, so that the menu shows the actions in the column's present
    // state.
    column->updateActions();
    GridTableColumn *table = qobject_cast<GridTableColumn *>(column);
    const QList<QAction *> actions = table ? table->actionGroup() : QList<QAction *>();
    QMenu *menu = new QMenu(control());
    menu->setTitle(GridBase::tr_compatible("Column Menu"));
    menu->addActions(actions);
    // exec runs its own event loop, in which the control, the menu's parent, may be destroyed and
    // take the menu with it. The guarded pointer is then null and the delete does nothing. The
    // actions outlive the menu, as addActions does not take ownership.
    QPointer<QMenu> alive(menu);
    menu->exec(mapToGlobal(pos));
    delete alive.data();
}

void GridColumnPrimitive::mouseReleaseEvent(const QPoint &pos, QMouseEvent *event)
{
    GridColumnPrimitiveBase::mouseReleaseEvent(pos, event);
    if (!checkClickEvent(event, false, Qt::LeftButton)) {
        update();
        return;
    }
    // Copied and cleared before anything is called: a handler may run an event loop or delete this
    // header, after which the member must not be touched.
    const int pressed = m_pressedSubControl;
    m_pressedSubControl = 0;
    // Menus and handlers may delete the column, and the column its header with it.
    QPointer<GridColumnBase> column(m_column);
    if (!column)
        return;
    GridColumn *dataColumn = qobject_cast<GridColumn *>(column);
    if (pressed & MenuButton) {
        showColumnMenu(pos);
    } else if (pressed & FilterButton) {
        // The bottom left corner of the button makes the popup hang below it. The rectangle is
        // asked for now, not remembered from the press.
        if (dataColumn)
            dataColumn->showFilterPopup(mapToGlobal(subControlRect(FilterButton).bottomLeft()));
    } else if (pressed & CheckBox) {
        if (dataColumn)
            dataColumn->setChecked(!dataColumn->isChecked());
    } else {
        const QString anchor = anchorAt(pos);
        if (!anchor.isEmpty()) {
            ColumnLinkEventArgs args(column, anchor);
            // Handled is the default, so a followed link swallows the click. A handler that sets
            // it to false lets the same click go on to the column as well.
            args.setHandled(true);
            Q_EMIT column->view()->columnLinkActivated(&args);
            // The guarded pointer also stands for the header itself: once it is null, this object
            // may be gone, and the method must leave without using any member.
            if (!column)
                return;
            if (args.isHandled()) {
                if (event)
                    event->accept();
                update();
                return;
            }
        }
        click(event);
    }
    if (column)
        update();
}

void GridColumnPrimitive::mouseDoubleClickEvent(const QPoint &pos, QMouseEvent *event)
{
    GridColumnPrimitiveBase::mouseDoubleClickEvent(pos, event);
    update();
}

void GridColumnPrimitive::mouseOverEvent(const QPoint &pos)
{
    GridColumnPrimitiveBase::mouseOverEvent(pos);
    update();
}

void GridColumnPrimitive::mouseOutEvent()
{
    GridColumnPrimitiveBase::mouseOutEvent();
    m_hotSubControl = 0;
    update();
}

// Answers 0 for an object that is not a column drag, 1 for a column drag that may not drop here
// and 2 for one that may. The decision is left to the drag object, since it holds the dragged
// column and the drop indices.
int GridColumnPrimitive::checkDragDropEvent(const QPoint &pos, GridDragDropObject *object)
{
    GridTableDragColumnObject *drag = qobject_cast<GridTableDragColumnObject *>(object);
    if (!drag)
        return 0;
    return drag->checkDrop(pos, this) ? 2 : 1;
}

void GridColumnPrimitive::toolTipEvent(const QPoint &, QHelpEvent *event)
{
    if (!headerHints(m_column))
        return;
    QString text;
    if (m_hotSubControl & MenuButton) {
        text = GridBase::tr_compatible("Column Menu");
    } else if (m_hotSubControl & FilterButton) {
        if (const GridColumn *c = qobject_cast<const GridColumn *>(m_column))
            text = c->filterButtonToolTip();
        // The column's own text comes first; the general one covers a column that gives none and
        // one that is not a GridColumn.
        if (text.isEmpty())
            text = GridBase::tr_compatible("Filter Menu");
    } else {
        text = m_column->getToolTipText();
    }
    showToolTip(this, event, text);
}

GridDragDropObject *GridColumnPrimitive::createDragDropObject(const QPoint &pos)
{
    update();
    GridViewBase *v = view();
    // A view that refuses the move gives no drag object. Otherwise create picks the kind that
    // suits the view, so this header need not know whether it sits in a table, banded or card
    // view.
    if (!v || !v->checkMove(m_column))
        return nullptr;
    return GridTableDragColumnObject::create(pos, m_column, this);
}

void GridColumnPrimitive::click(QMouseEvent *event)
{
    if (m_column)
        m_column->click(event);
}

// Zones 1 and 2 are the halves along the layout axis, 3 and 4 the outer fifths across it, 0 is
// outside. For a 100 by 25 header with orientation 1 and nesting, y 0 to 4 gives 3 and y 20 to 24
// gives 4; between them x 0 to 49 gives 1 and x 50 to 99 gives 2. Orientation 2 swaps the axes.
int GridColumnPrimitive::dropZone(const QPoint &point, const QSize &size, int orientation, bool nested)
{
    // Along the layout axis the halves; across it, when nesting, the first and last integer fifths first.
    const bool o1 = orientation != 2;
    const int along = o1 ? point.x() : point.y();
    const int across = o1 ? point.y() : point.x();
    const int length = o1 ? size.width() : size.height();
    const int depth = o1 ? size.height() : size.width();
    if (along < 0 || along >= length || across < 0 || across >= depth)
        return 0;
    if (nested) {
        // The outer fifths are tested before the halves, or they could never be reached. Below a
        // depth of 5 the integer fifth is 0, neither zone exists, and the header behaves as if it
        // were not nested.
        if (across < depth / 5)
            return 3;
        if (across >= depth - depth / 5)
            return 4;
    }
    return along < length / 2 ? 1 : 2;
}

// The axis comes from the view's layout, with 1 when there is no view or layout; card captions
// override this with a fixed axis.
int GridColumnPrimitive::dropPosition(const QPoint &point, bool nested) const
{
    GridViewBase *v = view();
    const int orientation = v && v->layout() ? v->layout()->orientation() : 1;
    return dropZone(point, rect().size(), orientation, nested);
}

// ---------------------------------------------------------------------------------------------

GridTableColumnPrimitive::GridTableColumnPrimitive(GraphicPrimitive *parent, GridColumnBase *column)
    : GridColumnPrimitive(parent, column)
{ }

bool GridTableColumnPrimitive::isCheckable() const
{
    // The cast fails for a null column and for one that is not a GridColumn, and both then count
    // as having no check box.
    const GridColumn *c = qobject_cast<const GridColumn *>(m_column);
    return c && c->isCheckable();
}

bool GridTableColumnPrimitive::isMenuButtonVisible() const
{
    const GridColumn *c = qobject_cast<const GridColumn *>(m_column);
    return c && c->isMenuButtonVisible();
}

bool GridTableColumnPrimitive::isFilterButtonVisible() const
{
    return vln_columnFilterButtonVisible(m_column);
}

// Answers 2 for the bottom edge (height), 1 for a side edge (width) and 0 elsewhere. With s at 4
// and a header of 100 by 30, y 27 to 30 is the bottom edge, x 0 to 3 the left and x 96 to 99 the
// right. Pass null for sized when only the zone matters; it is reset first, so a 0 answer leaves
// it null.
int GridTableColumnPrimitive::sizingZone(const QPoint &pos, GridColumnBase **sized) const
{
    GridTableView *table = qobject_cast<GridTableView *>(view());
    if (sized)
        *sized = nullptr;
    if (!table || !m_column)
        return 0;
    const int s = vln_DPIScaled(4, control());
    const int w = width();
    const int h = height();
    // The bottom edge is tested first: in a corner where both directions are allowed, the height
    // wins. If the column's height is fixed, the test falls through to the side edges.
    if (pos.y() > h - s && pos.y() <= h && table->isVerticalResizable(m_column)) {
        if (sized)
            *sized = m_column;
        return 2;
    }
    // The column to resize may differ from the one under the pointer: at the left edge it is the
    // table's previous resizable one, which is why the result is handed back through sized.
    GridColumnBase *c = nullptr;
    if (pos.x() >= 0 && pos.x() < s)
        c = table->getPreviousResizeColumn(m_column);
    else if (pos.x() >= w - s && pos.x() < w)
        c = table->getNextResizeColumn(m_column);
    if (c && table->isHorizontalResizable(c)) {
        if (sized)
            *sized = c;
        return 1;
    }
    return 0;
}

void GridTableColumnPrimitive::mouseMoveEvent(const QPoint &pos, QMouseEvent *event)
{
    const int zone = sizingZone(pos, nullptr);
    // The resize cursor goes before those of buttons and links, matching createDragDropObject,
    // where a press in the same zone starts a resize.
    if (zone != 0) {
        setCursor(zone == 1 ? Qt::SplitHCursor : Qt::SplitVCursor);
        return;
    }
    GridColumnPrimitive::mouseMoveEvent(pos, event);
}

void GridTableColumnPrimitive::mouseOverEvent(const QPoint &pos)
{
    GridColumnPrimitive::mouseOverEvent(pos);
}

void GridTableColumnPrimitive::showContextMenuEvent(const QPoint &pos, QContextMenuEvent *event)
{
    GridTableViewOptions *t = GridTableViewOptions::get(view());
    GridTableHeaderPanelPrimitive *panel = panelOf(this);
    // The quick popup needs its menu switched on, quick customization switched off and a panel
    // that has the button. If one of these is missing, the request goes to the base handling with
    // its event untouched.
    if (!t || t->columnsQuickCustomization() || !t->columnsQuickMenuVisible() || !panel
            || !panel->columnsQuickButton()) {
        GridColumnPrimitive::showContextMenuEvent(pos, event);
        return;
    }
    panel->columnsQuickButton()->showPopup(vln_cursor(control()));
    if (event)
        event->accept();
}

GridDragDropObject *GridTableColumnPrimitive::createDragDropObject(const QPoint &pos)
{
    GridColumnBase *sized = nullptr;
    const int zone = sizingZone(pos, &sized);
    // Resizing is tested before moving, so an edge never starts a column drag while it can resize.
    if (zone != 0 && sized) {
        update();
        GridTableHeaderPanelPrimitive *panel = panelOf(this);
        // The sizing object gets the header of the column being resized, which may be a neighbour;
        // this header stands in when the panel has none for it.
        GraphicPrimitive *header = panel ? panel->columnPrimitive(sized) : nullptr;
        return new GridTableColumnSizingObject(this, header ? header : this, sized, zone);
    }
    return GridColumnPrimitive::createDragDropObject(pos);
}

void GridTableColumnPrimitive::createColumnEditor()
{
    GridColumnEditor *editor = m_column ? m_column->columnEditor() : nullptr;
    // An existing child is kept, so calling this twice does not make a second widget;
    // destroyColumnEditor must come first to change the editor.
    if (!editor || m_childPrimitive)
        return;
    m_childPrimitive = new GridColumnEditorPrimitive(this, editor);
    m_childPrimitive->setBorder(qBound(0, editor->borderThickness(), 100));
    // The editor may give no widget. The child primitive stays nevertheless, and editorExtent then
    // answers 0.
    if (QWidget *widget = editor->createWidget(m_column)) {
        // Keeps Qt from filling the widget's background before it paints.
        widget->setAttribute(Qt::WA_NoSystemBackground);
        m_childPrimitive->setWidget(widget);
    }
    // The child was made after the last layout, so it has no place in the caption area until this
    // runs.
    updateLayout();
}

int GridTableColumnPrimitive::editorExtent() const
{
    QWidget *w = m_childPrimitive ? m_childPrimitive->widget() : nullptr;
    if (!w)
        return 0;
    // The larger of hint and minimum, held between 0 and 1000, with the borders added outside that
    // limit. A hint of 22, a minimum of 30 and borders of 1 give 32; a hint of -1, which a plain
    // widget reports, counts as no more than the minimum.
    const int h = qBound(0, qMax(w->sizeHint().height(), w->minimumHeight()), 1000);
    return h + m_childPrimitive->borderTop() + m_childPrimitive->borderBottom();
}

void GridTableColumnPrimitive::destroyColumnEditor()
{
    delete m_childPrimitive;
    // Clearing the pointer lets createColumnEditor work again and brings the plain caption text
    // back in initStyleOption.
    m_childPrimitive = nullptr;
}

// ---------------------------------------------------------------------------------------------

GridTableBandPrimitive::GridTableBandPrimitive(GraphicPrimitive *parent, GridColumnBase *band)
    : GridTableColumnPrimitive(parent, band)
{
    // Replaces the column header id that the base constructor has already set.
    setId(BandHeaderPrimitiveId);
}

void GridTableBandPrimitive::showContextMenuEvent(const QPoint &pos, QContextMenuEvent *event)
{
    GridBandedTableViewOptions *b = GridBandedTableViewOptions::get(view());
    GridTableHeaderPanelPrimitive *panel = panelOf(this);
    // The band popup goes before the column popup; when it is not available, the column's own
    // checks decide.
    if (b && b->bandsQuickMenuVisible() && panel && panel->bandsQuickButton()) {
        panel->bandsQuickButton()->showPopup(vln_cursor(control()));
        if (event)
            event->accept();
        return;
    }
    GridTableColumnPrimitive::showContextMenuEvent(pos, event);
}

// ---------------------------------------------------------------------------------------------

GridCardColumnPrimitive::GridCardColumnPrimitive(GraphicPrimitive *parent, GridColumnBase *column)
    : GridColumnPrimitive(parent, column)
{
    // On paper a caption of the base look owes its clip while it draws inside (see paintEvent).
    setStateBit(KeepsInside, true);
}

void GridCardColumnPrimitive::mousePressEvent(const QPoint &pos, QMouseEvent *event)
{
    // Mouse events arrive accepted, so the flag is cleared first; after the base call it tells
    // whether the press was taken there. Only a press nobody took moves the focus to this field's
    // cell.
    if (event)
        event->ignore();
    GridColumnPrimitive::mousePressEvent(pos, event);
    GridViewBase *v = view();
    if (event && !event->isAccepted() && v && m_column && checkClickEvent(event, false, Qt::LeftButton))
        v->setCellFocus(m_cardRow, m_column->index(), event->modifiers(), 0);
}

namespace {
// Everything of a caption's look the base look's drawing reads, but its place.
struct CaptionPictureKey
{
    const QStyle *style;
    const QWidget *widget;
    int state;
    int direction;
    int subControls;
    int activeSubControls;
    int section;
    int textAlignment;
    int iconAlignment;
    int position;
    int selectedPosition;
    int sortIndicator;
    int filtered;
    int orientation;
    int elideMode;
    QSize size;
    QSize iconSize;
    qreal ratio;
    double zoom;
    // The icon's cache key, with 0 for a null icon, so that comparing looks never compares pixels.
    qint64 icon;
    QRgb textColor;
    QRgb overlayColor;
    QString text;
    QFont font;
    // The painter's font and render hints belong to the key because the picture is drawn with both
    // copied from the painter.
    QFont painterFont;
    int hints;
    std::array<QRgb, 3 * QPalette::NColorRoles> colors;
    bool operator==(const CaptionPictureKey &o) const
    {
        return style == o.style && widget == o.widget && state == o.state && direction == o.direction
                && subControls == o.subControls && activeSubControls == o.activeSubControls && section == o.section
                && textAlignment == o.textAlignment && iconAlignment == o.iconAlignment && position == o.position
                && selectedPosition == o.selectedPosition && sortIndicator == o.sortIndicator
                && filtered == o.filtered && orientation == o.orientation && elideMode == o.elideMode
                && size == o.size && iconSize == o.iconSize && ratio == o.ratio && zoom == o.zoom && icon == o.icon
                && textColor == o.textColor && overlayColor == o.overlayColor && hints == o.hints
                && colors == o.colors && text == o.text && font == o.font && painterFont == o.painterFont;
    }
};
// Only fields that operator== also compares are hashed, so equal keys hash alike. Those left out,
// such as the fonts, can only make two keys share a hash; the comparison still separates them.
size_t qHash(const CaptionPictureKey &k, size_t seed = 0)
{
    seed = qHashMulti(seed, quintptr(k.style), quintptr(k.widget), k.state, k.subControls, k.activeSubControls,
            k.section, k.size.width(), k.size.height(), k.ratio, k.sortIndicator, k.text);
    return qHashRange(k.colors.begin(), k.colors.end(), seed);
}

// A kept picture of each caption look; a null image where the look does not cover its place.
QHash<CaptionPictureKey, QImage> &captionPictures()
{
    static QHash<CaptionPictureKey, QImage> pictures;
    static int generation = -1;
    // A changed generation drops the pictures together instead of looking for the stale ones; this
    // runs on each access, so a lookup never sees an older generation.
    if (generation != vln_gridItemProbeGeneration()) {
        pictures.clear();
        generation = vln_gridItemProbeGeneration();
    }
    return pictures;
}

// Whether the style draws the grid's captions with the base look itself: its drawing has no
// animation and reads only the option, the widget's style metrics and the painter's font.
bool baseLook(const QStyle *style)
{
    // The exact type is required, as a subclass may override the drawing, and the style must be
    // its own proxy, as a wrapping style could redirect parts of it. The base must be Fusion.
    const auto *common = qobject_cast<const CommonStyle *>(style);
    return common && typeid(*common) == typeid(CommonStyle) && common->proxy() == common && common->baseStyle()
            && common->baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// Draws the caption from a kept picture when its look covers every pixel of its place: then the
// picture is exactly what drawing it there gives. Answers whether it drew.
bool drawKeptCaption(QPainter &painter, const GridHeaderStyleOption &option, QWidget *grid)
{
    QStyle *style = grid ? grid->style() : nullptr;
    QPaintDevice *device = painter.device();
    // Each test excludes a case where a copied picture could differ from direct drawing or is not
    // worth keeping: a scaled or turned painter, opacity, another composition mode, a device that
    // is not raster, a hovered or pressed caption. A pure translation is allowed.
    if (!style || !device || option.document || !baseLook(style)
            || painter.transform().type() > QTransform::TxTranslate || painter.opacity() != 1.0
            || painter.compositionMode() != QPainter::CompositionMode_SourceOver || !painter.paintEngine()
            || painter.paintEngine()->type() != QPaintEngine::Raster || !option.rect.isValid()
            || (option.state & (QStyle::State_MouseOver | QStyle::State_Sunken)) || option.activeSubControls)
        return false;
    const qreal ratio = device->devicePixelRatioF();
    // Only whole ratios let the picture's edges fall on device pixels: at 1.25 a width of 101
    // would need 126.25 of them. The limit of 4096 device pixels a side bounds the memory of one
    // picture.
    if (ratio != std::floor(ratio) || ratio < 1 || option.rect.width() * ratio > 4096
            || option.rect.height() * ratio > 4096)
        return false;
    CaptionPictureKey key{style, grid, int(option.state), int(option.direction), int(option.subControls),
            int(option.activeSubControls), option.section, int(option.textAlignment), int(option.iconAlignment),
            int(option.position), int(option.selectedPosition), int(option.sortIndicator), int(option.filtered),
            int(option.orientation), int(option.textElideMode), option.rect.size(), option.iconSize, ratio,
            option.zoomFactor, option.icon.isNull() ? 0 : option.icon.cacheKey(), option.textColor.rgba(),
            option.overlayColor.rgba(), option.text, option.font, painter.font(), int(painter.renderHints()), {}};
    // Without plain colours to compare, the key could not tell two palettes apart, so such a
    // caption is drawn directly.
    if (!vln_gridSolidPaletteColorsKept(option.palette, key.colors.data()))
        return false;
    QHash<CaptionPictureKey, QImage> &pictures = captionPictures();
    auto found = pictures.constFind(key);
    if (found == pictures.constEnd()) {
        QImage image(QSize(qCeil(option.rect.width() * ratio), qCeil(option.rect.height() * ratio)),
                QImage::Format_ARGB32_Premultiplied);
        if (!image.isNull()) {
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            GridHeaderStyleOption placed(option);
            // The key holds the size and not the position, so the picture is drawn at the origin
            // and serves the same caption anywhere.
            placed.rect = QRect(QPoint(0, 0), option.rect.size());
            {
                // The enclosing block ends this painter before the scan below reads the image's
                // pixels.
                QPainter p(&image);
                p.setFont(painter.font());
                p.setRenderHints(painter.renderHints());
                grid->setProperty("_vln_no_animation", false);
                style->drawComplexControl(HeaderControl, &placed, &p, grid);
            }
            // One pixel that is not fully opaque discards the picture, because what lies beneath
            // would show through there. The null image has no height, which ends the outer loop
            // too.
            for (int y = 0; y < image.height() && !image.isNull(); ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    if (qAlpha(line[x]) != 255) {
                        image = QImage();
                        break;
                    }
                }
            }
        }
        // Emptied before the insertion, so the iterator returned by insert stays valid. The null
        // image is kept as well: it spares the same look another trial drawing.
        if (pictures.size() >= 256)
            pictures.clear();
        found = pictures.insert(std::move(key), image);
    }
    if (found->isNull())
        return false;
    painter.drawImage(option.rect.topLeft(), *found);
    return true;
}
} // namespace

void GridCardColumnPrimitive::paintEvent(QPainter &painter)
{
    // A card page repeats the same few captions on every card.
    GridHeaderStyleOption option;
    // On paper nothing hovers or is pressed, and a page is one pass: every card of it has the same
    // caption option for a field, made once. Kept per field and size; the caption text is compared
    // too, in case a handler called while the page is drawn renames the field.
    struct KeptOption
    {
        quint64 pass = 0;
        // Used only as an address to compare with, never followed.
        const GridColumnBase *column = nullptr;
        QSize size;
        QString caption;
        GridHeaderStyleOption option;
        int inside = -1; // whether the caption draws inside its rectangle, once known
    };
    // The application's thread only; emptied before the application goes, as options hold fonts.
    static std::array<KeptOption, 32> kept;
    static const bool emptied = [] {
        // qAddPostRoutine takes a plain function pointer, so the lambda must capture nothing; it
        // can still reach the array because that is static.
        qAddPostRoutine([] { kept.fill(KeptOption()); });
        return true;
    }();
    Q_UNUSED(emptied);
    const quint64 pass = vln_graphicPaintPass();
    GraphicControl *c = control();
    // True only while a numbered pass paints on the paper painter in the application's thread and
    // the caption depends on nothing but its column and size. The thread test matters because the
    // array is shared without a lock.
    const bool paper = pass != 0 && &painter == vln_gridPaperPainter && qApp
            && QThread::currentThread() == qApp->thread() && m_column && !m_captionDocument && !m_childPrimitive
            && !isPressed() && !isMouseOver() && m_hotSubControl == 0 && !(c && c->dragDropState() == 2);
    // Looked for among all slots: placed by address, fields allocated a round stride apart took
    // one slot between them and made their options again for every card.
    KeptOption *slot = nullptr;
    if (paper) {
        static size_t next = 0;
        const QSize size = rect().size();
        for (KeptOption &k : kept) {
            if (k.pass == pass && k.column == m_column.data() && k.size == size) {
                slot = &k;
                break;
            }
        }
        if (slot == nullptr) {
            // One of an earlier pass, or else each in turn.
            for (KeptOption &k : kept) {
                // A slot of an earlier pass can no longer match, so it is reused before one still
                // in use. With more than 32 combinations of field and size in a pass, the slots
                // are overwritten in rotation.
                if (k.pass != pass) {
                    slot = &k;
                    break;
                }
            }
            if (slot == nullptr) {
                slot = &kept[next];
                next = (next + 1) % kept.size();
            }
            // Marks the slot as empty. Paper passes are never 0, so the test below cannot take the
            // former field's option for this one and fills the slot anew.
            slot->pass = 0;
        }
    }
    if (slot && slot->pass == pass && slot->column == m_column.data() && slot->size == rect().size()
            && slot->caption == m_column->caption()) {
        option = slot->option;
    } else {
        initStyleOption(option);
        if (slot) {
            slot->pass = pass;
            slot->column = m_column.data();
            slot->size = rect().size();
            slot->caption = m_column->caption();
            slot->option = option;
            // A new option may draw differently, so the earlier answer about keeping inside is
            // forgotten.
            slot->inside = -1;
        }
    }
    if (vln_clipOwed(&painter)) {
        // The answer is worked out once for each kept option and reused on the following cards;
        // without a slot it is worked out each time. This must be settled before drawing, since an
        // owed clip paid afterwards would not confine anything.
        const bool known = slot && slot->pass == pass && slot->column == m_column.data() && slot->inside >= 0;
        const bool inside = known ? slot->inside == 1 : captionKeepsInside(option, paper);
        if (slot)
            slot->inside = inside ? 1 : 0;
        // The base look cuts its background picture at the owed clip and its text keeps to it by
        // itself; anything else of a section pays the clip first.
        if (!inside)
            vln_payOwedClip(&painter, true);
    }
    // Direct drawing is the fallback for any caption that could not be drawn from a picture.
    if (!drawKeptCaption(painter, option, gridOf(m_column)))
        drawHeader(painter, option);
}

bool GridCardColumnPrimitive::captionKeepsInside(const GridHeaderStyleOption &option, bool paper) const
{
    // The base look lays the section's background as a picture of its rectangle (cut at the owed
    // clip) and its text where it measured it; on paper its sort glyph sets the clip only when it
    // comes near the edges. A check box, an icon, a document, an overlay over the text or a turned
    // section are drawn by code that does not keep to the clip.
    QWidget *grid = gridOf(m_column);
    QStyle *style = grid ? grid->style() : nullptr;
    const QRect R = option.rect;
    // The product is taken in 64 bits so that a huge rectangle cannot overflow. The limit is
    // 262144: 1024 by 256 passes, 1024 by 257 does not. Any sub-control bit other than 1 and 2
    // rules the caption out.
    if (!style || !baseLook(style) || option.document || !option.icon.isNull() || option.orientation != Qt::Horizontal
            || !R.isValid() || qint64(R.width()) * R.height() > 256 * 1024 || (option.subControls & ~3)
            || (option.sortIndicator != QStyleOptionHeader::None && !paper)
            || option.overlayColor != QColor(Qt::transparent))
        return false;
    // The filter glyph shows only hovered or filtering; the menu glyph is laid in its place.
    if ((option.subControls & 2) && ((option.state & QStyle::State_MouseOver) || option.filtered))
        return false;
    // If sub-control 1 is shown, its rectangle must lie wholly within the caption, as a narrow one
    // may push it over the edge; if it is not shown, nothing is left to check.
    return !(option.subControls & 1) || R.contains(style->subControlRect(HeaderControl, &option, QStyle::SubControl(1), grid));
}

// Card fields are stacked, so the halves are upper and lower whatever the view's layout says. In a
// 200 by 20 caption y 0 to 9 gives 1 and y 10 to 19 gives 2; with nesting, x below 40 gives 3 and
// x from 160 gives 4 first.
int GridCardColumnPrimitive::dropPosition(const QPoint &point, bool nested) const
{
    return dropZone(point, rect().size(), 2, nested);
}

// ---------------------------------------------------------------------------------------------

bool vln_columnFilterButtonVisible(const GridColumnBase *column)
{
    const GridColumn *c = qobject_cast<const GridColumn *>(column);
    return c && c->isFilterButtonVisible();
}

GridTableColumnFilterButton::GridTableColumnFilterButton(GridColumn *column, GraphicPrimitive *parent)
    : GraphicPrimitive(parent), m_column(column)
{
    setId(ColumnFilterButtonPrimitiveId);
    setCursor(Qt::PointingHandCursor);
}

// Null once there is no column or it is not a GridColumn; painting and pressing then do nothing.
GridColumn *GridTableColumnFilterButton::column() const
{
    return qobject_cast<GridColumn *>(m_column.data());
}

QSize GridTableColumnFilterButton::sizeHint() const
{
    const int side = vln_getPixelMetric(CommonStyle::PM_GridHeaderButtonSize, gridOf(m_column));
    return QSize(side, side);
}

void GridTableColumnFilterButton::paintEvent(QPainter &painter)
{
    // Nothing else draws this button: without its own glyph it would be an invisible place to click.
    GridColumn *c = column();
    QWidget *grid = gridOf(m_column);
    if (!c || !grid || width() <= 0 || height() <= 0)
        return;
    const QRect r(0, 0, width(), height());
    // The glyph takes the colour of the caption beside it, which the tab chose to read on its shape.
    const auto *tab = dynamic_cast<const GridTabColumnPrimitiveBase *>(parentGP());
    QColor ink = tab ? tab->labelColor() : QColor();
    // Outside a tab, or when the tab has no valid label colour, the palette's text colour is used,
    // adjusted to stand out against the window colour.
    if (!ink.isValid()) {
        const QColor back = grid->palette().color(QPalette::Window);
        ink = vln_gridReadableOn(grid->palette().color(QPalette::WindowText), back, 3.0);
    }
    if (isMouseOver()) {
        painter.save();
        painter.setPen(ink);
        painter.setBrush(Qt::NoBrush);
        // A one pixel pen draws the right and bottom lines one pixel beyond the rectangle's size,
        // so it is shrunk: a 16 by 16 button is outlined on pixels 0 to 15 instead of losing two
        // sides.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.restore();
    }
    // The bold funnel tells that the column filters the rows.
    const bool filtered = GridColumnFilterPopup::ownCondition(c) != nullptr;
    // The glyph is the largest square that fits, centred: in 20 by 16 it is 16 wide and starts at
    // x 2. The lower bound keeps the side at least 1.
    const int side = qMax(1, qMin(r.width(), r.height()));
    const QIcon icon = FluentIcons::icon(FluentIcons::IconSymbol(filtered ? 2100 : 2098), ink);
    icon.paint(&painter, QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(side, side), r), Qt::AlignCenter,
            QIcon::Normal, QIcon::Off);
}

void GridTableColumnFilterButton::mousePressEvent(const QPoint &pos, QMouseEvent *event)
{
    GraphicPrimitive::mousePressEvent(pos, event);
    // The press starts out ignored and is accepted only when it opens the popup. Unlike the filter
    // part of a header, which waits for the release, this button acts on the press itself.
    if (event)
        event->ignore();
    GridColumn *c = column();
    if (c && checkClickEvent(event, false, Qt::LeftButton)) {
        // Opens at the lower left corner. Showing the popup may run foreign code, so only the
        // event is used after it.
        c->showFilterPopup(mapToGlobal(QPoint(0, height())));
        if (event)
            event->accept();
    }
}

void GridTableColumnFilterButton::mouseOverEvent(const QPoint &pos)
{
    GraphicPrimitive::mouseOverEvent(pos);
    // The outline is drawn only while hovered, so entering needs a repaint, and leaving needs one
    // to remove it.
    update();
}

void GridTableColumnFilterButton::mouseOutEvent()
{
    GraphicPrimitive::mouseOutEvent();
    update();
}

void GridTableColumnFilterButton::toolTipEvent(const QPoint &, QHelpEvent *event)
{
    if (!headerHints(m_column))
        return;
    const GridColumn *c = column();
    QString text = c ? c->filterButtonToolTip() : QString();
    // The same fallback as in the header's own filter part, so both places show the same text.
    if (text.isEmpty())
        text = GridBase::tr_compatible("Filter Menu");
    showToolTip(this, event, text);
}

VORLIN_END_NAMESPACE
