/*
 * Builds and runs the strip that shows a view's filter: a row of buttons around the filter text,
 * with a line of row counts below. User clicks arrive through the slots, which change the filter
 * inside an update block of the view and then refresh the text or ask for a new layout. Geometry
 * is settled in resizeEvent(), which also places the history popup and re-reads the texts, so
 * painting works from the stored status string. A map from view to panel lets other code find the
 * panel of a view.
 */
#include "primitives/GridFilterPanelPrimitive.h"

#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtWidgets/QScrollBar>

#include <VorlinBase/DPIHelper.h>

#include "controller/GridModelController.h"
#include "editors/GridCheckBox.h"
#include "filter/FilterHistoryPopupPrimitive.h"
#include "filter/GridFilter.h"
#include "filter/GridFilterGroupCondition.h"
#include "filter/GridFilterUi_p.h"
#include "graphics/GraphicControl.h"
#include "primitives/GridCheckBoxPrimitive.h"
#include "primitives/GridPinButtonPrimitive_p.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "primitives/GridShadeButtonPrimitive.h"
#include "views/GridBase.h"
#include "views/GridCellPainting.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"
#include "views/GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

namespace {

// The values are QPointers, so an entry whose panel has been destroyed reads as null instead of
// dangling.
QHash<GridViewBase *, QPointer<GridFilterPanelPrimitive>> &filterPanels()
{
    static QHash<GridViewBase *, QPointer<GridFilterPanelPrimitive>> panels;
    return panels;
}

} // namespace

GridFilterPanelPrimitive *vln_filterPanel(GridViewBase *view)
{
    // value() does not insert, so asking for an unknown view leaves the map unchanged.
    return view ? filterPanels().value(view).data() : nullptr;
}

// A null panel removes the entry, and registering a second panel for a view replaces the first.
void vln_registerFilterPanel(GridViewBase *view, GridFilterPanelPrimitive *panel)
{
    if (!view)
        return;
    if (panel)
        filterPanels().insert(view, panel);
    else
        filterPanels().remove(view);
}

void vln_showFilterPanel(GridViewBase *view)
{
    if (view)
        view->showFilterPanel();
}

void vln_hideFilterPanel(GridViewBase *view)
{
    if (view)
        view->hideFilterPanel();
}

GridFilterPanelPrimitive::GridFilterPanelPrimitive(GraphicPrimitive *parent, GridViewBase *view)
    : QObject(view), GraphicPrimitive(parent), m_view(view)
{
    m_active = new GridCheckBoxPrimitive(this, true);
    if (GridCheckBox *box = m_active->checkBox()) {
        box->setToolTip(GridBase::tr_compatible("Filter is Active"));
        // QAbstractButton emits clicked for user action and not for setChecked(), so setting the
        // box from program state does not come back as a click.
        connect(box, &QAbstractButton::clicked, this, &GridFilterPanelPrimitive::checkFilterActive);
    }
    m_text = new GridShadeButtonPrimitive(this);
    m_text->setToolTip(GridBase::tr_compatible("Show Filter History..."));
    m_text->setFlat(true);
    m_text->setForwardHoverToParent(true);
    connect(m_text, &GridShadeButtonPrimitive::clicked, this, &GridFilterPanelPrimitive::filterTextClicked);
    m_pin = new GridPinButtonPrimitive(view, this);
    m_pin->setToolTip(GridBase::tr_compatible("Panel Auto-Hide"));
    m_pin->setForwardHoverToParent(true);
    connect(m_pin, &GridShadeButtonPrimitive::clicked, this, &GridFilterPanelPrimitive::autoHideClicked);
    m_edit = new GridPushButtonPrimitive(this);
    m_edit->setText(GridBase::tr_compatible("Edit Filter"));
    m_edit->setToolTip(GridBase::tr_compatible("Start Filter Editing..."));
    m_edit->setForwardHoverToParent(true);
    connect(m_edit, &GridShadeButtonPrimitive::clicked, this, &GridFilterPanelPrimitive::editFilterClicked);
    m_close = new GridCloseButtonPrimitive(this);
    m_close->setForwardHoverToParent(true);
    connect(m_close, &GridShadeButtonPrimitive::clicked, this, &GridFilterPanelPrimitive::closeFilterClicked);
    GridViewPrimitiveBase *layout = view ? view->layout() : nullptr;
    GridFilter *filter = view ? view->filter() : nullptr;
    // Hung under the view layout when there is one, so that the popup can lie above the strip
    // instead of inside it. The cast gives both branches of the conditional one pointer type.
    m_history = new FilterHistoryPopupPrimitive(
            layout ? static_cast<GraphicPrimitive *>(layout) : this, filter ? filter->history() : nullptr, view);
    m_history->setVisibility(false);
    vln_registerFilterPanel(view, this);
}

GridFilterPanelPrimitive::~GridFilterPanelPrimitive()
{
    // Another panel may have been registered for the view since; its entry must survive this
    // destructor.
    if (vln_filterPanel(m_view) == this)
        vln_registerFilterPanel(m_view, nullptr);
    // The popup hangs under the view layout, not under this panel.
    if (m_history && m_history->parentGP() != this)
        delete m_history;
    m_history = nullptr;
}

void GridFilterPanelPrimitive::showPanel()
{
    GridFilter *filter = m_view ? m_view->filter() : nullptr;
    if (!filter)
        return;
    m_view->beginUpdate();
    filter->setActive(true);
    setVisibility(true);
    m_view->requestUpdateLayout(false);
    m_view->endUpdate();
    // Comes last, so the text, box and counts are read with the filter already switched on.
    refreshContents();
}

void GridFilterPanelPrimitive::hidePanel()
{
    GridFilter *filter = m_view ? m_view->filter() : nullptr;
    // The popup and the strip are hidden before the filter is tested, so hiding works without a
    // filter too.
    setHistoryVisible(false);
    setVisibility(false);
    if (!filter)
        return;
    m_view->beginUpdate();
    filter->setActive(false);
    m_view->requestUpdateLayout(false);
    m_view->endUpdate();
}

void GridFilterPanelPrimitive::setHistoryVisible(bool visible)
{
    if (!m_history)
        return;
    m_history->setShown(visible);
    if (visible) {
        // The popup is placed by the next resize pass of the panel.
        setRect(QRect());
        if (m_view && m_view->layout()) {
            m_view->requestUpdateLayout(false);
            m_view->layout()->update();
        }
    }
}

QSize GridFilterPanelPrimitive::sizeHint() const
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    // A height set in the options wins; zero or less means it is computed from the fonts.
    if (o && o->filterPanelHeight() > 0)
        return QSize(0, o->filterPanelHeight());
    GraphicControl *c = control();
    QWidget *grid = m_view ? m_view->grid() : nullptr;
    const int text
            = vln_columnHeaderSizeHint(grid, nullptr, c ? c->font() : QFont(), 0.9, QStringLiteral("Ag")).height();
    // The button row takes the text button's height, and the status line starts 7 pixels below
    // that height. With a button hint of 20 and a text height of 15 the panel is 44 high, and
    // paintEvent() has 44 - 27 = 17 left for the status. The width of 0 makes no demand on the
    // layout.
    return QSize(0, m_text->sizeHint().height() + text + 9);
}

void GridFilterPanelPrimitive::updateLayout()
{
    if (visibility())
        setRect(QRect());
    GraphicPrimitive::updateLayout();
}

void GridFilterPanelPrimitive::refreshContents()
{
    // Without a controller or filter the previous texts stay as they are.
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    GridFilter *filter = m_view ? m_view->filter() : nullptr;
    if (!c || !filter)
        return;
    m_text->setText(filter->getPresentation(filter->condition()));
    m_active->setChecked(filter->isActive());
    // The string is HTML: paintEvent() hands it to a QTextDocument, which turns the b tags into
    // bold type.
    m_status = GridBase::tr_compatible("Quantity %1  <b>Filtered %2</b>   Conditions %3   ")
                       .arg(c->getPureRowCount())
                       .arg(c->getRecordCount())
                       .arg(filter->conditionCount());
}

void GridFilterPanelPrimitive::resizeEvent(const QRect &)
{
    GridViewPrimitiveBase *layout = m_view ? m_view->layout() : nullptr;
    QWidget *grid = m_view ? m_view->grid() : nullptr;
    if (m_history && m_history->visibility() && layout) {
        const int a = vln_DPIScaled(7, grid);
        const int panelHeight = height();
        const QSize popup = m_history->sizeHint();
        const QRect lr = layout->rect();
        // The popup is at most 900 wide and keeps a margin on both sides. A hint of 1200 in a
        // panel of 600 with a margin of 7 gives min(900, 586) = 586; a very narrow panel gives 0,
        // not a negative width.
        const int width = qMax(0, qMin(qMin(popup.width(), 900), this->width() - 2 * a));
        // QRect::bottom() is the last row inside, hence the + 1. In a layout 400 high from 0, with
        // a panel of 44, a popup of 100 and a margin of 7, the top is 400 - 44 - 100 - 14 = 242,
        // so the popup ends 14 pixels above the panel.
        m_history->setRect(QRect(
                lr.left() + a, lr.bottom() + 1 - panelHeight - popup.height() - 2 * a, width, qMax(0, popup.height())));
        m_history->updateLayout();
    }
    if (visibility())
        refreshContents();
    const int textHeight = m_text->sizeHint().height();
    // The row is used up from both ends: pin and check box from the left, close and edit from the
    // right. Each step shrinks r, so the order of the blocks fixes the order on screen, and the
    // filter text gets what remains.
    QRect r = boundedRect().adjusted(3, 0, -3, 0);
    r.setHeight(textHeight + 6);
    auto centreY = [&](const QSize &s) { return r.top() + (r.height() - s.height()) / 2; };
    const QSize pin = vln_DPIScaled(QSize(13, 13), grid);
    m_pin->setRect(QRect(QPoint(r.left(), centreY(pin)), pin));
    r.setLeft(r.left() + pin.width() + 3);
    const QSize box = m_active->sizeHint();
    m_active->setRect(QRect(QPoint(r.left(), centreY(box)), box));
    r.setLeft(r.left() + box.width() + 3);
    // Transparent scroll bars lie over the content, so the buttons at the right move in by the
    // bar's width.
    if (m_view && m_view->options() && m_view->options()->isScrollBarsTransparent() && m_view->verticalScrollBar())
        r.setRight(r.right() - m_view->verticalScrollBar()->sizeHint().width());
    const QSize close = vln_DPIScaled(QSize(13, 13), grid);
    // right() is inclusive: with a right edge of 99 and a width of 13 the button starts at 87 and
    // covers 87 to 99.
    m_close->setRect(QRect(QPoint(r.right() - close.width() + 1, centreY(close)), close));
    r.setRight(r.right() - close.width() - 6);
    const bool editor = m_view && m_view->options() && m_view->options()->allowFilterEditor();
    // Decided at each resize from the options; a hidden edit button leaves its space to the filter
    // text.
    m_edit->setVisibility(editor);
    if (editor) {
        const QSize e = m_edit->sizeHint();
        m_edit->setRect(QRect(QPoint(r.right() - e.width() + 1, centreY(e)), e));
        r.setRight(r.right() - e.width() - 3);
    }
    QSize t = m_text->sizeHint();
    // A long filter text is cut to the space left; when the buttons have used up the row, the
    // width becomes 0.
    t.setWidth(qMax(0, qMin(t.width(), r.width())));
    m_text->setRect(QRect(QPoint(r.left() + (r.width() - t.width()) / 2, centreY(t)), t));
}

void GridFilterPanelPrimitive::paintEvent(QPainter &painter)
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    GraphicControl *c = control();
    if (!o || !c)
        return;
    QRect area = boundedRect();
    // The status line lies below the button row. If a fixed panel height leaves no room there,
    // nothing is painted.
    area.setTop(area.top() + m_text->sizeHint().height() + 7);
    if (area.height() <= 0 || area.width() <= 0)
        return;
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    document.setHtml(m_status);
    // Right alignment needs a width to align within.
    document.setTextWidth(area.width());
    document.setUseDesignMetrics(true);
    QTextOption option;
    option.setAlignment(Qt::AlignRight);
    document.setDefaultTextOption(option);
    document.setDefaultFont(vln_scaledFont(o->groupsHeaderTextFont(), 0.9));
    painter.setFont(vln_scaledFont(c->font(), 0.9));
    painter.setRenderHint(QPainter::Antialiasing);
    QPalette palette = c->palette();
    const QColor ink = m_view->layout() ? m_view->layout()->panelTextColor(o->groupsHeaderTextColor())
                                        : o->groupsHeaderTextColor();
    // Every colour group gets the same ink, so the status does not change colour when the window
    // is inactive or disabled.
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        palette.setBrush(QPalette::ColorGroup(g), QPalette::Text, ink);
    vln_drawTextDocument(&painter, &document, palette, area);
}

void GridFilterPanelPrimitive::mouseOverEvent(const QPoint &)
{
    if (m_view && m_view->layout())
        m_view->layout()->beginFilterPanelHover();
}

void GridFilterPanelPrimitive::mouseOutEvent()
{
    if (m_view && m_view->layout())
        m_view->layout()->endFilterPanelHover();
}

void GridFilterPanelPrimitive::checkFilterActive(bool checked)
{
    GridFilter *filter = m_view ? m_view->filter() : nullptr;
    // Nothing to do when the filter already has the state of the box; this spares the view an
    // update.
    if (!filter || filter->isActive() == checked)
        return;
    m_view->beginUpdate();
    filter->setActive(checked);
    m_view->endUpdate();
    refreshContents();
}

void GridFilterPanelPrimitive::filterTextClicked()
{
    // Toggles on the popup's current visibility. Without a popup this passes true, which
    // setHistoryVisible() ignores.
    setHistoryVisible(!(m_history && m_history->visibility()));
}

void GridFilterPanelPrimitive::closeFilterClicked()
{
    GridFilter *filter = m_view ? m_view->filter() : nullptr;
    if (!filter)
        return;
    m_view->beginUpdate();
    m_view->hideFilterPanel();
    // Closing drops the conditions as well, whereas hidePanel() merely deactivates the filter and
    // does not call clear().
    filter->clear();
    filter->setActive(false);
    m_view->requestUpdateLayout(false);
    m_view->endUpdate();
}

void GridFilterPanelPrimitive::autoHideClicked()
{
    if (m_view && m_view->options())
        m_view->options()->setFilterAutoHide(!m_view->options()->filterAutoHide());
}

void GridFilterPanelPrimitive::editFilterClicked()
{
    if (m_view)
        m_view->showFilterEditor();
}

VORLIN_END_NAMESPACE
