/*
 * Keeps a row of tabs in step with a view's grouped columns, lays them out as descending steps,
 * and fits tool buttons into the space left beside them. syncGroupItems matches the tabs to the
 * grouping, updateLayout places them and leaves the first free x in m_cursor, and layoutPanel then
 * works inwards from the right edge, so it has to run after updateLayout. The width the buttons
 * take goes to m_reserved, which paintEvent keeps clear of the hint text. Text colours for the
 * hint, the connectors and the buttons pass through readableText, which judges them against a
 * sample of the painted background.
 */
#include "primitives/GridPrimitiveIds_p.h"
#include "GridGroupPanelPrimitive.h"

#include <QtCore/QHash>
#include <QtCore/QMetaObject>
#include <QtCore/QVarLengthArray>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/SegoeMDL2Font.h>
#include <VorlinGrid/GraphicControl.h>

#include "editors/GridGroupPanelToolButton.h"
#include "primitives/GridColumnDragObjects.h"
#include "primitives/GridColumnPrimitive.h"
#include "primitives/GridContrast_p.h"
#include "primitives/GridFieldChooserPrimitive.h"
#include "filter/GridFilterUi_p.h"
#include "primitives/GridTabColumnPrimitive.h"
#include "views/GridBase.h"
#include "views/GridColumn.h"
#include "views/GridViewBase.h"
#include "views/GridThemeManager.h"
#include "views/GridViewOptions.h"
#include "views/GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

namespace {
QHash<const GridViewBase *, GridGroupPanelPrimitive *> &allPanels()
{
    // Built on first use. The view serves as a key and is not dereferenced through this table.
    static QHash<const GridViewBase *, GridGroupPanelPrimitive *> panels;
    return panels;
}

} // namespace

// A second panel for the same view takes over its entry in allPanels, so of() then finds the newer
// one. The field chooser hangs under the view's root layout where there is one, as layoutPanel
// sets its rectangle in the root's coordinates, and under the panel's parent otherwise.
GridGroupPanelPrimitive::GridGroupPanelPrimitive(GraphicPrimitive *parent, GridViewBase *view)
    : GraphicPrimitive(parent), m_view(view)
{
    setId(GroupPanelPrimitiveId);
    allPanels().insert(view, this);
    GridViewPrimitiveBase *root = view ? view->layout() : nullptr;
    m_fieldChooser = new GridFieldChooserPrimitive(view, root ? static_cast<GraphicPrimitive *>(root) : parent);
    m_fieldChooser->setVisibility(false);
    struct Button
    {
        SegoeMDL2Font::IconSymbol symbol;
        const char *text;
        const char *tip;
    };
    // The order has to match the ToolWidget enum: the loop index becomes the button's place in
    // m_toolWidgets, the argument of toolButtonClicked and the case tested in layoutPanel. A null
    // text leaves the button with its icon alone.
    static const Button buttons[3] = {{SegoeMDL2Font::Settings, "Fields", "Field Chooser"},
            {SegoeMDL2Font::Filter, "Filter", "Custom Filter"}, {SegoeMDL2Font::Search, nullptr, "Show Find Panel"}};
    for (int i = 0; i < 3; ++i) {
        auto *button = new GridGroupPanelToolButton(control());
        button->setIcon(SegoeMDL2Font::icon(buttons[i].symbol, QColor()));
        if (buttons[i].text)
            button->setText(GridBase::tr_compatible(buttons[i].text));
        button->setToolTip(GridBase::tr_compatible(buttons[i].tip));
        if (i == FieldChooserButton)
            button->setHasMenu(true);
        // Stays hidden until layoutPanel has found room for it.
        button->hide();
        // The button is the context object, so the connection ends with it.
        QObject::connect(button, &QAbstractButton::clicked, button, [this, i]() { toolButtonClicked(i); });
        addToolWidget(button);
    }
}

GridGroupPanelPrimitive::~GridGroupPanelPrimitive()
{
    // Deleting a child widget now would make the control lay out a tree that is half destroyed.
    for (const QPointer<QWidget> &w : std::as_const(m_toolWidgets)) {
        if (w) {
            w->hide();
            w->deleteLater();
        }
    }
    m_toolWidgets.clear();
    delete m_fieldChooser;
    auto &all = allPanels();
    for (auto it = all.begin(); it != all.end();) {
        // Matched by panel and not by view: m_view may be null by now, and a newer panel
        // registered for the same view must keep its entry.
        if (it.value() == this)
            it = all.erase(it);
        else
            ++it;
    }
}

GridGroupPanelPrimitive *GridGroupPanelPrimitive::of(const GridViewBase *view)
{
    return allPanels().value(view);
}

GridViewBase *GridGroupPanelPrimitive::view() const
{
    return m_view;
}

// Hands the click on to the view's root layout; without a view or a root it is dropped.
void GridGroupPanelPrimitive::toolButtonClicked(int which)
{
    GridViewPrimitiveBase *root = m_view ? m_view->layout() : nullptr;
    if (!root)
        return;
    if (which == FieldChooserButton)
        root->fieldChooserButtonClicked();
    else if (which == FilterButton)
        root->filterButtonClicked();
    else if (which == FindButton)
        root->findButtonClicked();
}

// Widgets destroyed elsewhere stay in the list as null, so that an index still agrees with
// ToolWidget; callers have to test each pointer.
QList<QWidget *> GridGroupPanelPrimitive::toolWidgets() const
{
    QList<QWidget *> result;
    for (const QPointer<QWidget> &w : m_toolWidgets)
        result.append(w.data());
    return result;
}

// Takes the widget over: the destructor hides and deletes what was added here. The first three
// places belong to the constructor's buttons; later ones have no option that switches them off in
// layoutPanel and show whenever they fit.
void GridGroupPanelPrimitive::addToolWidget(QWidget *widget)
{
    if (!widget)
        return;
    // setParent hides a widget; layoutPanel shows it again if there is room.
    if (control() && widget->parentWidget() != control())
        widget->setParent(control());
    m_toolWidgets.append(widget);
}

GridTabColumnPrimitive *GridGroupPanelPrimitive::tabOf(const GridColumnBase *column) const
{
    for (GridTabColumnPrimitive *tab : m_items) {
        if (tab->column() == column)
            return tab;
    }
    return nullptr;
}

// Keeps one tab per column: a null column, or one that already has a tab, is ignored. The index is
// clamped, so 9 in a list of two tabs appends at 2.
void GridGroupPanelPrimitive::insertGroupItem(int index, GridColumnBase *column)
{
    if (!column || tabOf(column))
        return;
    auto *tab = new GridTabColumnPrimitive(column, this);
    m_items.insert(qBound(0, index, int(m_items.size())), tab);
    update();
}

void GridGroupPanelPrimitive::removeGroupItem(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    // takeAt comes first, so the list no longer holds the tab while its destructor runs.
    delete m_items.takeAt(index);
    update();
}

// An index out of range is ignored here, not clamped as in insertGroupItem.
void GridGroupPanelPrimitive::moveGroupItem(int from, int to)
{
    if (from == to || from < 0 || from >= m_items.size() || to < 0 || to >= m_items.size())
        return;
    m_items.move(from, to);
    update();
}

// Works in two passes: drops the stale tabs, then settles the levels from the left. With tabs A,
// B, C and a view grouped by C, A, the first pass leaves A, C; level 0 moves C to the front and
// level 1 finds A in place. Tabs that stay are moved, not rebuilt.
void GridGroupPanelPrimitive::syncGroupItems()
{
    if (!m_view)
        return;
    // Backwards, since a removal shifts the tabs behind it.
    for (int i = int(m_items.size()) - 1; i >= 0; --i) {
        if (!m_items.at(i)->column() || m_view->columnGroupIndex(m_items.at(i)->column()) < 0)
            removeGroupItem(i);
    }
    const int levels = m_view->groupColumnCount();
    // Step i fills place i from places at or after it, so the levels already settled stay put.
    for (int i = 0; i < levels; ++i) {
        GridColumnBase *column = m_view->groupColumnByIndex(i);
        GridTabColumnPrimitive *tab = tabOf(column);
        if (!tab)
            insertGroupItem(i, column);
        else
            moveGroupItem(int(m_items.indexOf(tab)), i);
    }
}

// Each tab after the first adds a step of 7, whatever its own height. Where h leaves more than 6
// above and below, h is the result; otherwise the stack gets 7 on either side. Heights 20 and 20
// sum to 27: h = 60 leaves 16 and returns 60, h = 30 leaves 1 and returns 27 + 14 = 41. No tabs
// with h = 10 gives 14. The sums are 64-bit and the result is held to 0..2^20, so that it fits an
// int.
int GridGroupPanelPrimitive::panelHeight(const QList<int> &heights, int h)
{
    qint64 sum = 0;
    for (int i = 0; i < heights.size(); ++i)
        sum += i == 0 ? heights.at(i) : 7;
    const qint64 half = (qint64(h) - sum) / 2;
    return int(qBound<qint64>(0, half > 6 ? qint64(h) : sum + 14, qint64(1) << 20));
}

// Expects syncGroupItems to have run: a level without a tab is skipped and leaves no gap. A hidden
// panel, or one without options, gets a zero size hint and an m_cursor back at its start.
void GridGroupPanelPrimitive::updateLayout()
{
    m_cursor = 5;
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    if (!visibility() || !o) {
        m_sizeHint = QSize(0, 0);
        GraphicPrimitive::updateLayout();
        return;
    }
    const int H = qBound(0, o->groupsHeaderHeight(), 1 << 16);
    const int levels = m_view->groupColumnCount();
    QList<GridTabColumnPrimitive *> ordered;
    QList<int> heights;
    for (int level = 0; level < levels; ++level) {
        GridColumnBase *column = m_view->groupColumnByIndex(level);
        GridTabColumnPrimitive *tab = tabOf(column);
        if (!tab)
            continue;
        const GridColumn *dataColumn = qobject_cast<const GridColumn *>(column);
        const bool closable = !dataColumn || dataColumn->isGroupingEnabled();
        tab->closeButton()->setVisibility(closable);
        const QSize hint = tab->sizeHint();
        // Size first, at the origin; the position follows once the heights are known, as the top
        // margin depends on them.
        tab->setRect(QRect(0, 0, hint.width(), hint.height()));
        ordered.append(tab);
        heights.append(hint.height());
    }
    // The same arithmetic as in panelHeight, and the two have to stay in step: with heights 20 and
    // 20, H = 60 starts the first tab at 16 and H = 30 at 7.
    qint64 sum = 0;
    for (int i = 0; i < heights.size(); ++i)
        sum += i == 0 ? heights.at(i) : 7;
    const qint64 half = (qint64(H) - sum) / 2;
    int top = int(half > 6 ? half : 7);
    for (GridTabColumnPrimitive *tab : ordered) {
        tab->setRect(QRect(m_cursor, top, tab->width(), tab->height()));
        tab->layoutButtons();
        // A tab at 5 with width 80 moves the cursor to 90.
        m_cursor = tab->left() + tab->width() + 5;
        top += 7;
    }
    m_sizeHint = QSize(0, panelHeight(heights, H));
    GraphicPrimitive::updateLayout();
}

void GridGroupPanelPrimitive::paintEvent(QPainter &painter)
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    QWidget *grid = m_view ? m_view->grid() : nullptr;
    if (!o || !grid)
        return;
    const QRect b = boundedRect();
    const QBrush brush = fillBrush();
    // Paints nothing when fillBrush gives an empty brush, which leaves the options' brush visible.
    painter.fillRect(b, brush);
    const QColor text = readableText(o->groupsHeaderTextColor());
    if (m_items.isEmpty()) {
        painter.setFont(o->groupsHeaderTextFont());
        painter.setPen(text);
        const int m = vln_getPixelMetric(QStyle::PM_HeaderMargin, grid);
        // m_reserved comes from the last layoutPanel. This text is the rectangle and hides the
        // colour of the same name, so the pen has to be set before it.
        const QRect text = b.adjusted(m, m, -(m_reserved + m), -m);
        // Elided to the rectangle it is drawn in, so it never runs under the tool buttons.
        const QString elided
                = painter.fontMetrics().elidedText(o->groupsHeaderText(), Qt::ElideRight, qMax(0, text.width()));
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);
        return;
    }
    // Connectors from each tab down to the next level; they take the header text colour so they read.
    painter.setPen(text);
    for (int i = 0; i + 1 < m_items.size(); ++i) {
        const GraphicPrimitive *tab = m_items.at(i);
        // For a tab at left 5 with width 80, x2 is 84: the line drops at 80 and runs right to 90,
        // where updateLayout put the next tab's left edge.
        const int x2 = tab->left() + tab->width() - 1;
        const int y2 = tab->top() + tab->height() - 1;
        painter.drawLine(x2 - 4, y2 + 1, x2 - 4, y2 + 4);
        painter.drawLine(x2 - 4, y2 + 4, x2 + 6, y2 + 4);
    }
}

QBrush GridGroupPanelPrimitive::fillBrush() const
{
    // The view paints the options' brush under its header area; without one the panel takes the theme's shade.
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    if (o && o->groupsHeaderBrush().style() != Qt::NoBrush)
        return QBrush();
    GridThemeManager *theme = GridBase::themeManager();
    const QPalette shade = theme ? theme->shadePalette() : QPalette();
    return shade.brush(shade.currentColorGroup(), QPalette::Button);
}

// Looks in a two-entry cache before judging; a miss pushes out the older judgement. Two entries
// let the header text colour and a button's colour alternate without a new probe each time.
// Whatever else comes to affect the background has to join the key, or a stale colour is returned.
QColor GridGroupPanelPrimitive::readableText(const QColor &wanted) const
{
    // The probe below is painted once for each wanted colour while the palette and the brushes
    // under the panel stay; a layout pass asks for it for every tool button.
    const qint64 palette = control() ? control()->palette().cacheKey() : 0;
    GridViewOptions *options = m_view ? m_view->options() : nullptr;
    const QBrush under = options ? options->groupsHeaderBrush() : QBrush();
    const QBrush fill = fillBrush();
    for (const ReadableText &kept : m_readable) {
        // An invalid colour has the same rgba() as opaque black, so validity is compared too: the
        // two are judged by different functions.
        if (kept.valid && kept.wantedValid == wanted.isValid() && kept.wanted == wanted.rgba()
                && kept.palette == palette && kept.under == under && kept.fill == fill)
            return kept.result;
    }
    const QColor result = judgeReadableText(wanted);
    m_readable[1] = m_readable[0];
    m_readable[0] = {wanted.rgba(), wanted.isValid(), palette, under, fill, result, true};
    return result;
}

// Paints a small sample in layers: the palette's base, the view's panel background, then the
// panel's own fill. An invalid wanted colour asks for plain black or white.
QColor GridGroupPanelPrimitive::judgeReadableText(const QColor &wanted) const
{
    // Judged by the average of what the view and the panel paint here.
    QImage probe(32, 16, QImage::Format_ARGB32);
    probe.fill(control() ? control()->palette().color(QPalette::Base) : QColor(Qt::white));
    {
        QPainter p(&probe);
        if (GridViewPrimitiveBase *root = m_view ? m_view->layout() : nullptr)
            root->paintPanelBackground(p, probe.rect());
        p.fillRect(probe.rect(), fillBrush());
    }
    // The painter has ended with its block, so the image is complete when it is read.
    const QColor back = vln_gridAverageColour(probe);
    return wanted.isValid() ? vln_gridReadableOn(wanted, back) : vln_gridBlackOrWhite(back);
}

// Raises the widgets one after another, so that they end on top of their siblings in this order.
// Widgets already there are left alone: a raise repaints the widget's area and reorders even a
// widget that is on top when another follows it, and every relayout of the panel lays them out.
static void raiseInOrder(QWidget *const *widgets, qsizetype count)
{
    if (count == 0)
        return;
    QWidget *parent = widgets[0]->parentWidget();
    bool inPlace = parent != nullptr;
    if (inPlace) {
        const QObjectList &siblings = parent->children();
        // Qt keeps child widgets in stacking order, the last on top. With 10 children and 3
        // widgets the tail is 7, and the widgets have to sit at 7, 8 and 9.
        const qsizetype tail = siblings.size() - count;
        inPlace = tail >= 0;
        const bool parentCreated = parent->testAttribute(Qt::WA_WState_Created);
        for (qsizetype i = 0; inPlace && i < count; ++i) {
            QWidget *w = widgets[i];
            // A raise also creates a widget whose parent is created; such a one is raised.
            inPlace = w->parentWidget() == parent && siblings.at(tail + i) == w && !w->isWindow()
                    && (w->testAttribute(Qt::WA_WState_Created) || !parentCreated);
        }
    }
    if (inPlace)
        return;
    for (qsizetype i = 0; i < count; ++i)
        widgets[i]->raise();
}

// Fills the panel from its right edge, so the first button in the list ends up rightmost. With
// width 400, 5 reserved and spacing 1, a button 24 wide goes to x = 371 and m_reserved becomes 30;
// the next of that size goes to 346. A button that would not start right of m_cursor is hidden,
// but a narrower one after it may still fit.
void GridGroupPanelPrimitive::layoutPanel()
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    GraphicControl *c = control();
    if (!o || !c)
        return;
    QScrollBar *bar = m_view->verticalScrollBar();
    m_reserved = o->isScrollBarsTransparent() && bar ? bar->sizeHint().width() : vln_DPIScaled(5, c);
    const int spacing = vln_DPIScaled(1, c);
    const int H = height();
    const QPoint origin = mapToSite(QPoint(0, 0));
    // The buttons shown, in the order they are raised once the loop is done.
    QVarLengthArray<QWidget *, 8> shown;
    for (int i = 0; i < m_toolWidgets.size(); ++i) {
        QWidget *w = m_toolWidgets.at(i);
        if (!w)
            continue;
        if (!visibility()) {
            w->hide();
            continue;
        }
        const bool eligible = i == FieldChooserButton ? o->isFieldChooserEnabled()
                : i == FilterButton                   ? o->isFilterEnabled()
                : i == FindButton                     ? o->isFindEnabled()
                                                      : true;
        // The tool buttons' texts and glyphs read on the panel whatever the theme's shade text is.
        QPalette palette = w->palette();
        const QColor text = readableText(palette.color(QPalette::ButtonText));
        // Set on a change alone, since setPalette sends the widget a palette change event. From
        // then on the widget's own palette carries the judged colour, and the next pass starts
        // from it.
        if (palette.color(QPalette::ButtonText) != text || palette.color(QPalette::WindowText) != text) {
            palette.setColor(QPalette::ButtonText, text);
            palette.setColor(QPalette::WindowText, text);
            w->setPalette(palette);
        }
        const QSize hint = w->sizeHint();
        // At least as wide as it is high, so a bare icon gets a square button.
        const QSize size(qMax(hint.width(), hint.height()), hint.height());
        const int x = width() - m_reserved - size.width();
        if (eligible && x > m_cursor) {
            w->setGeometry(QRect(origin + QPoint(x, H / 2 - size.height() / 2), size));
            w->show();
            shown.append(w);
            m_reserved += size.width() + spacing;
        } else {
            w->hide();
        }
    }
    raiseInOrder(shown.constData(), shown.size());
    GridViewPrimitiveBase *root = m_view->layout();
    if (m_fieldChooser && root && m_fieldChooser->isFieldChooserVisible()) {
        // isVisible() also needs visible ancestors. Without a shown button the chooser hangs from
        // the root's right edge.
        QWidget *button = m_toolWidgets.value(FieldChooserButton);
        QPoint anchor;
        if (button && button->isVisible() && visibility())
            anchor = root->mapFromSite(mapToSite(QPoint(width(), 0)));
        else
            anchor = QPoint(root->boundedRect().right() + 1, 0);
        const int w = m_fieldChooser->sizeHint().width();
        const int L = root->boundedRect().height();
        // anchor.x() is the first x past the right edge and QRect's second corner is inclusive,
        // hence the - 1: anchor 400 and width 200 cover 200 to 399.
        m_fieldChooser->setRect(QRect(QPoint(anchor.x() - w, anchor.y()), QPoint(anchor.x() - 1, anchor.y() + L - 1)));
        m_fieldChooser->updateLayout();
        m_fieldChooser->raise();
    }
}

// Returns 0 for anything but a column drag, 1 for a column that cannot be dropped here, and 2
// where checkGroupDrop accepts it at pos. The column comes from a header or from a tab; any other
// source leaves it null and ends in 1.
int GridGroupPanelPrimitive::checkDragDropEvent(const QPoint &pos, GridDragDropObject *object)
{
    GridTableDragColumnObject *drag = qobject_cast<GridTableDragColumnObject *>(object);
    if (!drag)
        return 0;
    GridColumnBase *column = nullptr;
    if (GraphicPrimitive *source = drag->source()) {
        if (source->id() == ColumnHeaderPrimitiveId) {
            if (auto *header = dynamic_cast<GridColumnPrimitive *>(source))
                column = header->column();
        } else if (source->id() == TabColumnPrimitiveId) {
            if (auto *tab = dynamic_cast<GridTabColumnPrimitiveBase *>(source))
                column = tab->column();
        }
    }
    if (!column || !m_view || !m_view->checkGrouping(column))
        return 1;
    return drag->checkGroupDrop(pos, this, column) ? 2 : 1;
}

VORLIN_END_NAMESPACE
