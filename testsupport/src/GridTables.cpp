/*
 * Builds the cases by which a gallery shows and checks the grid's buttons and views. Each case
 * holds a function that creates a fresh widget, often one that then puts it in a state, and
 * functions that find the parts to look at. Those rectangles are worked out from the live widget
 * when asked for, so they follow the style's fonts and sizes. Cases are mostly copied from a
 * finished base case and then changed, so the order of the assignments matters. The registration
 * at the end hands over the function that builds the list.
 */
#include <VorlinTestSupport/GridTables.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QMenu>

#include <VorlinGrid/GraphicControl.h>
#include <VorlinGrid/Grid.h>
#include <VorlinGrid/CardGrid.h>
#include <VorlinGrid/GridBandedTableView.h>
#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridTableViewPrimitive.h>
#include <VorlinGrid/GridTreeView.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/TreeGrid.h>
#include <VorlinGrid/GridViewPrimitiveBase.h>
#include <VorlinGrid/GridViewOptions.h>

#include "primitives/GridFieldChooserPrimitive.h"
#include "primitives/GridGroupPanelPrimitive.h"
#include "primitives/GridShadeButtonPrimitive.h"
#include "primitives/GridTabColumnPrimitive.h"
#include "primitives/GridColumnPrimitive.h"
#include "primitives/GridTableHeaderPanelPrimitive.h"

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

namespace {

// Pixels between neighbouring buttons; half of it is left at the row's outer edges.
const int gap = 8;

// A bare control holding three of the grid's button primitives side by side, so that they can be
// drawn and hovered without a grid. The constructor does the whole layout once; nothing here moves
// the buttons when the control is resized later.
class ButtonRow : public GraphicControl
{
public:
    ButtonRow()
    {
        // The root comes first because the three buttons take it as their parent.
        root = new GraphicPrimitive(this, nullptr);
        setRoot(root);
        shade = new GridShadeButtonPrimitive(root);
        shade->setText(QStringLiteral("Shade"));
        push = new GridPushButtonPrimitive(root);
        push->setText(QStringLiteral("Push"));
        close = new GridCloseButtonPrimitive(root);
        // Buttons as wide as their texts ask, so a style's font shows in the check.
        int x = gap / 2;
        // Places the two text buttons and finds the row's height from the taller one. If both
        // hints are at most 70 by 24, shade stands at x = 4 and push at 4 + 70 + 8 = 82, x ends at
        // 160 and the height is 24 + 8 = 32.
        for (GridShadeButtonPrimitive *b : std::initializer_list<GridShadeButtonPrimitive *> {shade, push}) {
            const QSize hint = b->sizeHint().expandedTo(QSize(70, 24));
            b->setRect(QRect(QPoint(x, gap / 2), hint));
            x += hint.width() + gap;
            height = std::max(height, hint.height() + gap);
        }
        const QSize closeHint = close->sizeHint().expandedTo(QSize(13, 13));
        // Must follow the loop, as centring needs the final height: a 13 pixel glyph in a height
        // of 32 gets y = (32 - 13) / 2 = 9. With x at 160 the row is then 160 + 13 + 4 = 177 wide.
        close->setRect(QRect(QPoint(x, (height - closeHint.height()) / 2), closeHint));
        width = x + closeHint.width() + gap / 2;
        resize(width, height);
    }
    // Takes the root off while the ButtonRow part of the object still exists, before the base
    // class is destroyed.
    ~ButtonRow() override { setRoot(nullptr); }
    // Reports the size computed in the constructor, the same one the control was resized to.
    QSize sizeHint() const override { return QSize(width, height); }

    GraphicPrimitive *root;
    GridShadeButtonPrimitive *shade;
    GridPushButtonPrimitive *push;
    GridCloseButtonPrimitive *close;
    // These two hide the width() and height() of QWidget inside the class. They start at 0 before
    // the constructor's body runs, which the std::max over the heights relies on.
    int width = 0;
    int height = 0;
};

// Makes a function that finds one button's rectangle in whichever row it is handed. It keeps a
// pointer to the member, not to a button, so one function serves every row created later. The cast
// is unchecked: the widget must be a ButtonRow. B is deduced, so the three button types share this
// template.
template<class B>
std::function<QRect(QWidget *)> rectOf(B *ButtonRow::*button)
{
    return [button](QWidget *w) { return (static_cast<ButtonRow *>(w)->*button)->rect(); };
}

} // namespace

// The caller gets a new row without a parent and has to see to its deletion.
QWidget *makeGridButtonRow()
{
    return new ButtonRow;
}

QList<GalleryCase> gridGalleryCases()
{
    // These are copied into the lambdas below, since the cases are used after this function has
    // returned and its locals are gone.
    const auto shadeRect = rectOf(&ButtonRow::shade);
    const auto pushRect = rectOf(&ButtonRow::push);
    const auto closeRect = rectOf(&ButtonRow::close);
    const QString widget = QStringLiteral("GridButtons");
    GalleryCase normal;
    normal.widget = widget;
    normal.state = QStringLiteral("normal");
    normal.create = [] { return makeGridButtonRow(); };
    normal.ink = {{QStringLiteral("shade body"), shadeRect}, {QStringLiteral("push body"), pushRect},
            {QStringLiteral("close glyph"), closeRect}};
    // Derives a case from normal with another state name and a function that brings the state
    // about. It reads normal at the time of the call, so normal must be filled in before the first
    // use. The ink checks are dropped; the derived cases state what differs from another case
    // instead.
    auto stateOf = [&normal](const QString &state, std::function<void(QWidget *)> enter) {
        GalleryCase c = normal;
        c.state = state;
        c.ink.clear();
        c.enter = std::move(enter);
        return c;
    };
    GalleryCase hovered
            = stateOf(QStringLiteral("hover"), [shadeRect](QWidget *w) { hover(w, shadeRect(w).center()); });
    hovered.differs = {{QStringLiteral("normal"), QStringLiteral("hover fill"), shadeRect}};
    GalleryCase pushHovered
            = stateOf(QStringLiteral("push hover"), [pushRect](QWidget *w) { hover(w, pushRect(w).center()); });
    pushHovered.differs = {{QStringLiteral("normal"), QStringLiteral("hover fill"), pushRect}};
    GalleryCase pressed
            = stateOf(QStringLiteral("pressed"), [shadeRect](QWidget *w) { press(w, shadeRect(w).center()); });
    // Compared with hover, not with normal: the fill has to change once more when the button goes
    // down, so a pressed look equal to the hovered one does not pass for a difference.
    pressed.differs = {{QStringLiteral("hover"), QStringLiteral("pressed fill"), shadeRect}};
    GalleryCase closeHover
            = stateOf(QStringLiteral("close hover"), [closeRect](QWidget *w) { hover(w, closeRect(w).center()); });
    closeHover.differs = {{QStringLiteral("normal"), QStringLiteral("close glyph"), closeRect}};
    GalleryCase disabled = stateOf(QStringLiteral("disabled"), [](QWidget *w) { w->setEnabled(false); });
    disabled.incidental = true;
    disabled.differs = {{QStringLiteral("normal"), QStringLiteral("shade text"), shadeRect},
            {QStringLiteral("normal"), QStringLiteral("push text"), pushRect}};
    // The grid widget with a table view over a small model: column captions and rows of cells.
    GalleryCase grid;
    grid.widget = QStringLiteral("Grid");
    grid.state = QStringLiteral("normal");
    grid.size = QSize(240, 140);
    grid.create = [] {
        auto *g = new Grid;
        // The type is set before rootView() is asked for, so that the model goes to the view of
        // that type.
        g->setViewType(Grid::TableView);
        // Rows that all fit: a row cut by the viewport's edge would be judged clipped.
        auto *model = new QStandardItemModel(3, 3, g);
        // Fills the cells with 0 to 8 by rows, so the second row, which several cases look at,
        // reads 3, 4, 5.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                model->setData(model->index(r, c), r * 3 + c);
        g->rootView()->setModel(model);
        return static_cast<QWidget *>(g);
    };
    // The captions' strip and the second row, in the grid widget's coordinates.
    const auto headerRect = [](QWidget *w) {
        auto *g = static_cast<GridBase *>(w);
        // Without a view or its layout there is nothing to measure, and an empty rectangle is
        // returned.
        GridViewPrimitiveBase *root = g->rootView() ? g->rootView()->layout() : nullptr;
        if (!root)
            return QRect();
        const QRect r = root->columnsItem()->rect();
        // The layout counts from the viewport's corner, the checks from the widget's. With the
        // viewport at (1, 1), a strip at (0, 0) is reported at (1, 1).
        return r.translated(g->viewport()->geometry().topLeft());
    };
    // Finds a row by its place among the rows laid out, counted from 0, not by its model row. An
    // index past the last laid out row gives an empty rectangle. The tree and card cases use it
    // too, which is why it casts to GridBase only.
    const auto rowRect = [](QWidget *w, int index) {
        auto *g = static_cast<GridBase *>(w);
        GridViewPrimitiveBase *root = g->rootView() ? g->rootView()->layout() : nullptr;
        if (!root || root->laidOutRows().size() <= index || !root->rowsPrimitive())
            return QRect();
        // The row's rectangle is relative to the primitive that holds the rows, so it takes two
        // steps to reach the widget. A row at (0, 20) in a primitive standing at (0, 25) is at (0,
        // 45) in the viewport, and at (1, 46) in the widget when the viewport is at (1, 1).
        const QRect r = root->laidOutRows().at(index).rect;
        return QRect(root->rowsPrimitive()->mapToSite(r.topLeft()), r.size())
                .translated(g->viewport()->geometry().topLeft());
    };
    // The viewport draws the view's parts: they are measured against what the grid paints under it.
    const auto viewport = [](QWidget *w) -> QWidget * { return static_cast<GridBase *>(w)->viewport(); };
    grid.ink = {{QStringLiteral("column captions"), headerRect, false, 0, viewport},
            {QStringLiteral("second row"), [rowRect](QWidget *w) { return rowRect(w, 1); }, false, 0, viewport}};
    // Keeps the size and the create function of grid, so the picture differs from the normal one
    // only by the click.
    GalleryCase gridFocused = grid;
    gridFocused.state = QStringLiteral("focused row");
    gridFocused.ink.clear();
    // Clicked, not held: a held button near the edge scrolls the rows on a timer.
    gridFocused.enter = [rowRect](QWidget *w) { click(w, rowRect(w, 1).center()); };
    gridFocused.differs = {
            {QStringLiteral("normal"), QStringLiteral("focused row"), [rowRect](QWidget *w) { return rowRect(w, 1); }}};
    // The pointer over the second column's header: its filter button shows beside the caption.
    const auto headerOf = [](QWidget *w, int column) {
        auto *g = static_cast<GridBase *>(w);
        // Only a table layout has the header panel looked for here. With another view the cast
        // gives null, and the null is passed down the chain to the empty rectangle at the end.
        auto *table = g->rootView() ? qobject_cast<GridTableViewPrimitive *>(g->rootView()->layout()) : nullptr;
        auto *panel = table ? dynamic_cast<GridTableHeaderPanelPrimitive *>(table->headerPanel()) : nullptr;
        const GraphicPrimitive *header = panel ? panel->columnPrimitive(g->rootView()->column(column)) : nullptr;
        if (!header)
            return QRect();
        return QRect(header->mapToSite(QPoint(0, 0)), QSize(header->width(), header->height()))
                .translated(g->viewport()->geometry().topLeft());
    };
    GalleryCase gridHeaderHover = grid;
    gridHeaderHover.state = QStringLiteral("header hover");
    gridHeaderHover.ink.clear();
    gridHeaderHover.create = [] {
        auto *g = new Grid;
        g->setViewType(Grid::TableView);
        auto *model = new QStandardItemModel(3, 3, g);
        model->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("City"), QStringLiteral("Age")});
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                model->setData(model->index(r, c), r * 3 + c);
        g->rootView()->setModel(model);
        // The columns are reached after the model is set. Fixed widths, 3 * 70 = 210 in all, leave
        // room within the 300 pixels of this case and keep the header's place independent of the
        // captions.
        for (int c = 0; c < 3; ++c)
            g->rootView()->column(c)->setWidth(70);
        return static_cast<QWidget *>(g);
    };
    gridHeaderHover.size = QSize(300, 140);
    gridHeaderHover.enter = [headerOf](QWidget *w) { hover(w, headerOf(w, 1).center()); };
    gridHeaderHover.ink = {
            {QStringLiteral("hovered header"), [headerOf](QWidget *w) { return headerOf(w, 1); }, false, 0, viewport}};

    // The column menu opened on a cell: what applies there is enabled, sorting, hiding and
    // grouping (they need a header) are disabled.
    GalleryCase gridMenu = grid;
    gridMenu.state = QStringLiteral("context menu");
    gridMenu.ink.clear();
    gridMenu.differs.clear();
    gridMenu.enter = [rowRect](QWidget *w) {
        auto *g = static_cast<Grid *>(w);
        // Undoes the shift that rowRect added, because the point for the menu is wanted in
        // viewport coordinates: (1, 46) becomes (0, 45) again for a viewport at (1, 1).
        const QRect row = rowRect(w, 1).translated(-g->viewport()->geometry().topLeft());
        // Past the row header at the row's start.
        const QPoint at(row.left() + g->rootView()->layout()->rowHeaderExtent() + 6, row.center().y());
        if (QMenu *menu = g->rootView()->prepareContextMenu(at)) {
            // The name is how the target function below finds this menu again.
            menu->setObjectName(QStringLiteral("galleryContextMenu"));
            // Shown whole at the screen's corner: a popup would be cut to the small test screen.
            menu->adjustSize();
            // Sized before it is moved and shown, so it appears at its full size at once.
            menu->move(0, 0);
            menu->show();
            // Lets the pending show and paint events run before the state counts as entered.
            QCoreApplication::processEvents();
        }
    };
    // The picture is taken of the menu, not of the grid. The search goes through the descendants
    // of the widget and gives null as long as enter has not named a menu.
    gridMenu.target
            = [](QWidget *w) -> QWidget * { return w->findChild<QMenu *>(QStringLiteral("galleryContextMenu")); };
    gridMenu.incidentalTexts = {QStringLiteral("Sort Ascending"), QStringLiteral("Sort Descending"),
            QStringLiteral("Clear Sorting"), QStringLiteral("Hide This Column"), QStringLiteral("Group By This Column"),
            QStringLiteral("Expand All"), QStringLiteral("Collapse All")};
    // A banded view (one band over the columns) and a tree with its first node expanded.
    GalleryCase banded = grid;
    banded.widget = QStringLiteral("BandedGrid");
    // The band row stands above the headers: room for it, so the three rows stay whole.
    banded.size = QSize(240, 230);
    banded.create = [] {
        auto *g = new Grid;
        g->setViewType(Grid::BandedTableView);
        auto *model = new QStandardItemModel(3, 3, g);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                model->setData(model->index(r, c), r * 3 + c);
        // Nothing else is set up here; the checks for captions and second row come along with the
        // copy of grid.
        g->rootView()->setModel(model);
        return static_cast<QWidget *>(g);
    };
    GalleryCase tree = grid;
    tree.widget = QStringLiteral("TreeGrid");
    tree.size = QSize(240, 190);
    tree.create = [] {
        auto *g = new TreeGrid;
        g->setViewType(TreeGrid::TreeView);
        auto *model = new QStandardItemModel(g);
        auto *parent = new QStandardItem(QStringLiteral("docs"));
        // The child row hangs on the item in the first column, and the model takes over the items
        // with the rows.
        parent->appendRow({new QStandardItem(QStringLiteral("a")), new QStandardItem(QStringLiteral("1"))});
        model->appendRow({parent, new QStandardItem(QStringLiteral("3"))});
        model->appendRow({new QStandardItem(QStringLiteral("b")), new QStandardItem(QStringLiteral("4"))});
        g->rootView()->setModel(model);
        // Needs the model in place, since the node is named by its index. Expanded, the rows are
        // docs, a, b, so the inherited second row check looks at the child a; collapsed, it would
        // look at b.
        qobject_cast<GridTreeView *>(g->rootView())->expand(model->index(0, 0));
        return static_cast<QWidget *>(g);
    };
    // A card view: three records side by side, each a title bar over caption and value lines.
    GalleryCase cards = grid;
    cards.widget = QStringLiteral("CardGrid");
    cards.size = QSize(560, 200);
    cards.create = [] {
        auto *g = new CardGrid;
        g->setViewType(CardGrid::CardView);
        auto *model = new QStandardItemModel(3, 3, g);
        model->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("City"), QStringLiteral("Age")});
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                model->setData(model->index(r, c), r * 3 + c);
        g->rootView()->setModel(model);
        // Off for the plain cards; the field chooser case turns it on again.
        g->rootView()->options()->setGroupsHeader(false);
        g->rootView()->options()->setRowRemoveEnabled(true);
        return static_cast<QWidget *>(g);
    };
    // Replaces the checks copied from grid, as cards have no strip of column captions. The laid
    // out rows are the cards here, so index 1 is the second one.
    cards.ink = {{QStringLiteral("second card"), [rowRect](QWidget *w) { return rowRect(w, 1); }, false, 0, viewport}};
    GalleryCase cardsFocused = cards;
    cardsFocused.state = QStringLiteral("focused row");
    cardsFocused.ink.clear();
    cardsFocused.enter = [rowRect](QWidget *w) { click(w, rowRect(w, 1).center()); };
    cardsFocused.differs = {{QStringLiteral("normal"), QStringLiteral("focused card"),
            [rowRect](QWidget *w) { return rowRect(w, 1); }}};
    // Grouped by the first column, the last one hidden and listed in the open field chooser.
    GalleryCase gridPanels;
    gridPanels.widget = QStringLiteral("Grid");
    gridPanels.state = QStringLiteral("group panel and fields");
    // Room for every row whole, in the styles with the tallest rows too.
    gridPanels.size = QSize(420, 290);
    gridPanels.create = [] {
        auto *g = new Grid;
        g->setViewType(Grid::TableView);
        auto *model = new QStandardItemModel(4, 4, g);
        model->setHorizontalHeaderLabels(
                {QStringLiteral("Name"), QStringLiteral("City"), QStringLiteral("Age"), QStringLiteral("Notes")});
        // Rows 0 and 1 hold A everywhere, rows 2 and 3 hold B0 to B3 by column. Grouping by column
        // 0 therefore gives two groups, A and B0, of two rows each.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                model->setData(model->index(r, c), r < 2 ? QStringLiteral("A") : QStringLiteral("B%1").arg(c));
        GridViewBase *view = g->rootView();
        view->setModel(model);
        // Grouping and hiding are bracketed as one update. The groups are expanded only after it
        // has ended, when the grouping is in place.
        view->beginUpdate();
        qobject_cast<GridColumn *>(view->column(0))->setGroupIndex(0);
        view->column(3)->setVisible(false);
        view->endUpdate();
        view->expandAll();
        if (auto *table = qobject_cast<GridTableViewPrimitive *>(view->layout())) {
            table->groupPanel()->fieldChooser()->setFieldChooserVisible(true);
            // The chooser was opened after the view had been set up, so a new layout is asked for
            // to take it in.
            view->requestUpdateLayout(true);
        }
        return static_cast<QWidget *>(g);
    };
    // Finds the field chooser or the first group tab in the widget's coordinates. With no grouped
    // column, value(0) on the empty list gives null instead of failing, and the result is an empty
    // rectangle.
    const auto panelsPart = [](QWidget *w, bool chooser) {
        auto *g = static_cast<Grid *>(w);
        auto *table = g->rootView() ? qobject_cast<GridTableViewPrimitive *>(g->rootView()->layout()) : nullptr;
        GridGroupPanelPrimitive *panel = table ? table->groupPanel() : nullptr;
        if (!panel)
            return QRect();
        const GraphicPrimitive *part
                = chooser ? static_cast<GraphicPrimitive *>(panel->fieldChooser()) : panel->items().value(0);
        if (!part)
            return QRect();
        const QRect own(part->mapToSite(QPoint(0, 0)), QSize(part->width(), part->height()));
        return own.translated(g->viewport()->geometry().topLeft());
    };
    gridPanels.ink = {
            {QStringLiteral("group tab"), [panelsPart](QWidget *w) { return panelsPart(w, false); }, false, 0, viewport},
            {QStringLiteral("field chooser"), [panelsPart](QWidget *w) { return panelsPart(w, true); }, false, 0,
                    viewport}};
    // Cards with their field chooser open: every field a tab with its filter button and a check box,
    // the hidden one unchecked.
    GalleryCase cardsChooser = cards;
    cardsChooser.state = QStringLiteral("field chooser");
    // Wide enough that no card stands under the chooser.
    cardsChooser.size = QSize(760, 240);
    cardsChooser.ink.clear();
    // Starts from the widget the plain cards case makes and changes it. The lambda holds its own
    // copy of cards, which is a local and gone by the time it runs; capturing by value also means
    // cards must be complete at this point.
    cardsChooser.create = [cards] {
        QWidget *w = cards.create();
        auto *g = static_cast<CardGrid *>(w);
        GridViewBase *view = g->rootView();
        view->options()->setGroupsHeader(true);
        // Hides the third field, Age, which makes it the unchecked one in the chooser.
        view->column(2)->setVisible(false);
        view->showFieldChooser();
        view->requestUpdateLayout(true);
        return w;
    };
    cardsChooser.ink = {{QStringLiteral("field chooser"), [](QWidget *w) {
                             auto *g = static_cast<CardGrid *>(w);
                             GridViewPrimitiveBase *root = g->rootView() ? g->rootView()->layout() : nullptr;
                             const GridFieldChooserPrimitive *chooser = root ? root->fieldChooser() : nullptr;
                             if (!chooser)
                                 return QRect();
                             return QRect(chooser->mapToSite(QPoint(0, 0)), QSize(chooser->width(), chooser->height()))
                                     .translated(g->viewport()->geometry().topLeft());
                         },
            false, 0, viewport}};
    // A state name such as normal occurs for several widgets, so only widget and state together
    // identify a case; keep each pair unique. Cases that others are compared with stand before
    // them in the list.
    return {normal, hovered, pushHovered, pressed, closeHover, disabled, grid, gridFocused, gridHeaderHover, gridMenu,
            banded, tree, gridPanels, cards, cardsFocused, cardsChooser};
}

void registerGridGallery()
{
    // Passes the function itself, so no case is built until the provider is called.
    registerGalleryProvider(QStringLiteral("grid"), gridGalleryCases);
}

} // namespace TestSupport
VORLIN_END_NAMESPACE
