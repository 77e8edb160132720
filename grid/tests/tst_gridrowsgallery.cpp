#include <memory>

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <VorlinBase/StyleHelper.h>
#include <VorlinTestSupport/PixelChecks.h>
#include <VorlinTestSupport/ShippedStyles.h>
#include <VorlinTestSupport/StyleGallery.h>

#include <VorlinGrid/CardGrid.h>
#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridCellButton.h>
#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridEditor.h>
#include <VorlinGrid/GridMemoEditor.h>
#include <VorlinGrid/GridStringEditor.h>
#include <VorlinGrid/GridSummary.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/GridViewOptions.h>
#include <VorlinGrid/GridViewPrimitiveBase.h>
#include <VorlinGrid/GridDataRowPrimitive.h>
#include <VorlinGrid/GridGroupRowPrimitive.h>
#include <VorlinGrid/GridRowLayoutItem.h>
#include <VorlinGrid/GridRowsLayoutEngine.h>
#include <VorlinGrid/GridRowsPrimitiveAbstract.h>
#include <VorlinGrid/GridTableCellPrimitive.h>
#include <VorlinGrid/GridTablePreviewRowPrimitive.h>
#include <VorlinGrid/GraphicControl.h>
#include <VorlinGrid/GridViewport.h>
#include <VorlinGrid/TreeGrid.h>

VORLIN_USE_NAMESPACE

namespace {

// A table view whose rows carry previews with a link, a link column and a memo column with a link,
// the previews opened by a text button under them or by a small button in the row.
QWidget *makePreviewGrid(int expandStyle)
{
    auto *g = new Grid;
    g->setViewType(Grid::TableView);
    auto *model = new QStandardItemModel(3, 3, g);
    model->setHorizontalHeaderLabels({QStringLiteral("Order"), QStringLiteral("Note"), QStringLiteral("Qty")});
    for (int r = 0; r < 3; ++r) {
        model->setData(model->index(r, 0), QStringLiteral("A-%1").arg(r + 1));
        model->setData(model->index(r, 0), QStringLiteral("Sent, <a href=\"t%1\">tracking</a>").arg(r),
                Qt::WhatsThisRole);
        model->setData(model->index(r, 1), QStringLiteral("<a href=\"n%1\">note</a>").arg(r));
        model->setData(model->index(r, 2), r + 2);
    }
    GridViewBase *view = g->rootView();
    view->setModel(model);
    if (auto *memo = qobject_cast<GridColumn *>(view->column(1))) {
        memo->setEditorType(GridEditor::Memo);
        if (auto *r = qobject_cast<GridMemoEditorRepository *>(memo->editorRepository()))
            r->setHTML(true);
    }
    if (auto *order = qobject_cast<GridColumn *>(view->column(0))) {
        if (auto *r = qobject_cast<GridStringEditorRepository *>(order->editorRepository()))
            r->setHLink(true);
    }
    GridViewOptions *o = view->options();
    o->setPreviewRowEnabled(true);
    o->setPreviewRowExpandStyle(GridViewOptions::PreviewRowExpandStyle(expandStyle));
    // Room for a line of text above the text button; the small button leaves the strip to the text.
    o->setPreviewRowHeight(expandStyle == 1 ? 40 : 24);
    return g;
}

// A table view with previews, a column carrying a button at each end of its cells, a column of
// check boxes with a check box in its header, and a plain number column.
QWidget *makeButtonsGrid()
{
    auto *g = new Grid;
    g->setViewType(Grid::TableView);
    auto *model = new QStandardItemModel(3, 3, g);
    model->setHorizontalHeaderLabels({QStringLiteral("Order"), QStringLiteral("Done"), QStringLiteral("Qty")});
    for (int r = 0; r < 3; ++r) {
        model->setData(model->index(r, 0), QStringLiteral("A-%1").arg(r + 1));
        model->setData(model->index(r, 0), QStringLiteral("Sent, <a href=\"t%1\">tracking</a>").arg(r),
                Qt::WhatsThisRole);
        model->setData(model->index(r, 1), r != 1);
        model->setData(model->index(r, 2), r + 2);
    }
    GridViewBase *view = g->rootView();
    view->setModel(model);
    if (auto *order = qobject_cast<GridColumn *>(view->column(0))) {
        order->setWidth(170);
        order->addButton(GridColumn::ClearButtonIcon, ItemPositionStart, GridColumn::AlwaysShow);
        order->addButton(GridColumn::EllipsisButtonIcon, ItemPositionEnd, GridColumn::AlwaysShow);
    }
    if (auto *done = qobject_cast<GridColumn *>(view->column(1))) {
        done->setEditorType(GridEditor::CheckBox);
        done->setCheckable(true);
        done->setWidth(80);
    }
    GridViewOptions *o = view->options();
    o->setPreviewRowEnabled(true);
    o->setPreviewRowExpandStyle(GridViewOptions::PreviewRowExpandStyle(2));
    o->setPreviewRowHeight(24);
    return g;
}

// Plain text cells in a table.
QWidget *makeTextGrid()
{
    auto *g = new Grid;
    g->setViewType(Grid::TableView);
    auto *model = new QStandardItemModel(3, 2, g);
    model->setHorizontalHeaderLabels({QStringLiteral("Order"), QStringLiteral("City")});
    for (int r = 0; r < 3; ++r) {
        model->setData(model->index(r, 0), QStringLiteral("A-%1").arg(r + 1));
        model->setData(model->index(r, 1), QStringLiteral("Harbour %1").arg(r + 1));
    }
    g->rootView()->setModel(model);
    return g;
}

// Once shown, every preview is opened.
void expandPreviews(QWidget *w)
{
    GridViewBase *view = static_cast<GridBase *>(w)->rootView();
    for (int r = 0; r < 3; ++r)
        view->layout()->setPreviewExpanded(view->modelController()->getGridRow(r), true);
    QCoreApplication::processEvents();
}

GridViewPrimitiveBase *rootOf(QWidget *w)
{
    auto *g = static_cast<GridBase *>(w);
    return g->rootView() ? g->rootView()->layout() : nullptr;
}

// A laid-out row, in the grid widget's coordinates.
QRect rowRect(QWidget *w, int index)
{
    GridViewPrimitiveBase *root = rootOf(w);
    if (!root || root->laidOutRows().size() <= index || !root->rowsPrimitive())
        return QRect();
    const QRect r = root->laidOutRows().at(index).rect;
    return QRect(root->rowsPrimitive()->mapToSite(r.topLeft()), r.size())
            .translated(static_cast<GridBase *>(w)->viewport()->geometry().topLeft());
}

// Grouped rows whose groups show a sum, a maximum and a count, with the summaries in the group
// row (place 1), under its caption (2) or in a group footer row (3).
QWidget *makeGroupSummaryGrid(int place, bool cards)
{
    GridBase *g = nullptr;
    if (cards) {
        auto *c = new CardGrid;
        c->setViewType(CardGrid::CardView);
        g = c;
    } else {
        auto *t = new Grid;
        t->setViewType(Grid::TableView);
        g = t;
    }
    auto *model = new QStandardItemModel(4, 3, g);
    model->setHorizontalHeaderLabels({QStringLiteral("Region"), QStringLiteral("Qty"), QStringLiteral("Price")});
    for (int r = 0; r < 4; ++r) {
        model->setData(model->index(r, 0), r < 2 ? QStringLiteral("North") : QStringLiteral("South"));
        model->setData(model->index(r, 1), r + 1);
        model->setData(model->index(r, 2), 2.5 * (r + 1));
    }
    GridViewBase *view = g->rootView();
    view->setModel(model);
    GridSummary *summary = view->modelController()->summary();
    const GridSummary::SummaryType types[] = {GridSummary::Count, GridSummary::Sum, GridSummary::Max};
    for (int i = 0; i < 3; ++i) {
        auto *column = qobject_cast<GridColumn *>(view->column(i));
        summary->setDefaultGroupSetting(column->dataBinding(), Qt::DisplayRole, types[i]);
        if (!cards)
            column->setWidth(i == 0 ? 150 : 110);
    }
    view->options()->setGroupSummaryPlace(GridViewOptions::GroupSummaryPlace(place));
    qobject_cast<GridColumn *>(view->column(0))->setGroupIndex(0);
    view->modelController()->expandAllGroup();
    return g;
}

// The viewport draws the rows: they are measured against what the grid paints under it.
QWidget *viewportOf(QWidget *w)
{
    return static_cast<GridBase *>(w)->viewport();
}

QList<TestSupport::GalleryCase> rowCases()
{
    QList<TestSupport::GalleryCase> cases;
    for (int style : {1, 2}) {
        const QString name = style == 1 ? QStringLiteral("GridPreviewsTextButton") : QStringLiteral("GridPreviews");
        TestSupport::GalleryCase normal;
        normal.widget = name;
        normal.state = QStringLiteral("normal");
        normal.size = QSize(300, 300);
        normal.create = [style] { return makePreviewGrid(style); };
        normal.enter = expandPreviews;
        normal.ink = {{QStringLiteral("second row"), [](QWidget *w) { return rowRect(w, 1); }, false, 0, viewportOf}};
        TestSupport::GalleryCase selected = normal;
        selected.state = QStringLiteral("selected row");
        selected.ink.clear();
        // A press on the second row's first cell focuses and selects the row, preview included.
        selected.enter = [](QWidget *w) {
            expandPreviews(w);
            const QRect row = rowRect(w, 1);
            TestSupport::press(w, QPoint(row.left() + row.width() / 2, row.top() + 6));
        };
        selected.differs = {{QStringLiteral("normal"), QStringLiteral("selected row"),
                [](QWidget *w) { return rowRect(w, 1); }}};
        cases << normal << selected;
    }
    TestSupport::GalleryCase buttons;
    buttons.widget = QStringLiteral("GridCellButtons");
    buttons.state = QStringLiteral("normal");
    buttons.size = QSize(380, 260);
    buttons.create = makeButtonsGrid;
    buttons.enter = expandPreviews;
    buttons.ink = {{QStringLiteral("second row"), [](QWidget *w) { return rowRect(w, 1); }, false, 0, viewportOf}};
    TestSupport::GalleryCase buttonsSelected = buttons;
    buttonsSelected.state = QStringLiteral("selected row");
    buttonsSelected.ink.clear();
    buttonsSelected.enter = [](QWidget *w) {
        expandPreviews(w);
        const QRect row = rowRect(w, 1);
        TestSupport::press(w, QPoint(row.right() - 10, row.top() + 6));
    };
    buttonsSelected.differs = {{QStringLiteral("normal"), QStringLiteral("selected row"),
            [](QWidget *w) { return rowRect(w, 1); }}};
    cases << buttons << buttonsSelected;
    // The pointer resting on a data cell: the cell's text reads on the hover fill.
    TestSupport::GalleryCase hoveredCell;
    hoveredCell.widget = QStringLiteral("GridCells");
    hoveredCell.state = QStringLiteral("hover cell");
    hoveredCell.size = QSize(300, 220);
    hoveredCell.create = makeTextGrid;
    hoveredCell.enter = [](QWidget *w) {
        const QRect row = rowRect(w, 1);
        TestSupport::hover(w, QPoint(row.left() + 30, row.center().y()));
    };
    cases << hoveredCell;
    const char *places[] = {"", "in group row", "under caption", "group footer"};
    for (int place = 1; place <= 3; ++place) {
        for (const bool cards : {false, true}) {
            TestSupport::GalleryCase groups;
            groups.widget = cards ? QStringLiteral("GridCardGroupSummaries") : QStringLiteral("GridGroupSummaries");
            groups.state = QString::fromLatin1(places[place]);
            groups.size = cards ? QSize(420, 640) : QSize(460, 300);
            groups.create = [place, cards] { return makeGroupSummaryGrid(place, cards); };
            // The pointer rests on the empty space below the rows, away from any cell.
            groups.enter = [](QWidget *w) { TestSupport::hover(w, QPoint(w->width() - 8, w->height() - 8)); };
            cases << groups;
        }
    }
    return cases;
}

// The cell of a laid-out row, in the viewport control's coordinates.
QRect cellRect(GridViewBase *view, int rowIndex, int column)
{
    auto *rows = dynamic_cast<GridRowsPrimitiveAbstract *>(view->layout()->rowsPrimitive());
    GridRowLayoutItem *item = rows ? rows->layoutEngine()->findItem(rowIndex) : nullptr;
    GridTableCellPrimitive *cell
            = item && item->dataRowPrimitive() ? item->dataRowPrimitive()->cell(view->column(column)) : nullptr;
    return cell ? QRect(cell->mapToSite(QPoint(0, 0)), cell->boundedRect().size()) : QRect();
}

// Looks that are meant to be so.
const QList<TestSupport::GalleryException> exceptions = {
        {"gridrows-.*-dpr2\\|(GridPreviews|GridCellButtons)\\|[a-z ]+\\|clipped\\|[^\\x{0020}-\\x{007E}]+",
                "the small expand button's icon is a glyph of the icon font: at ratio 2 its text box is a pixel "
                "larger than the icon's square on each side, while its ink lies inside (looked at)"},
};
const QList<TestSupport::GalleryException> openFaults = {};

// The control's picture at its own ratio.
QImage renderControl(QWidget *control)
{
    const qreal dpr = control->devicePixelRatioF();
    QImage image(control->size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    control->render(&image);
    return image;
}

// A tree whose second node ("docs") has a child, or none, in the active window: the two pictures
// differ only by the node's expand button. Its states are moved on the one tree: a click on a column
// of that row selects it (before any click the first row keeps the focus), the node opens and closes,
// and another window may then take the activation.
struct ShownTree
{
    QStandardItemModel model;
    TreeGrid grid;
    QWidget other;
    const bool withChild;
    bool active = false;
    explicit ShownTree(bool withChild)
        : withChild(withChild)
    {
        model.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size")});
        auto *docs = new QStandardItem(QStringLiteral("docs"));
        if (withChild)
            docs->appendRow({new QStandardItem(QStringLiteral("a.txt")), new QStandardItem(QStringLiteral("1"))});
        model.appendRow({new QStandardItem(QStringLiteral("readme")), new QStandardItem(QStringLiteral("4"))});
        model.appendRow({docs, new QStandardItem(QStringLiteral("3"))});
        grid.setViewType(TreeGrid::TreeView);
        grid.rootView()->setModel(&model);
        grid.resize(360, 200);
        grid.show();
        grid.activateWindow();
        active = QTest::qWaitForWindowActive(&grid);
    }
    // Without a child there is nothing to open: the tree is laid out all the same.
    void setExpanded(bool expanded)
    {
        GridModelController *controller = grid.rootView()->modelController();
        if (withChild) {
            const GridRow docs = controller->getGridRow(1);
            if (expanded)
                controller->expandRow(docs);
            else
                controller->collapseRow(docs);
        }
        grid.rootView()->requestUpdateLayout(true);
        QCoreApplication::processEvents();
        grid.viewportControl()->updateLayout();
    }
    bool click(int modelColumn)
    {
        GridTableCellPrimitive *c = cell(modelColumn);
        if (!c)
            return false;
        const QRect r = c->translateToSiteRect(c->rect());
        // Right of the indentation, on the value: a click there selects, it does not toggle.
        const QPoint at(r.right() - 4, r.center().y());
        QTest::mouseClick(grid.viewportControl(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
        return true;
    }
    bool activateOther()
    {
        other.resize(80, 60);
        other.show();
        other.activateWindow();
        return QTest::qWaitForWindowActive(&other);
    }
    bool selected() const { return grid.rootView()->focusedRowIndex() == 1; }
    // The cell of "docs" in the given model column.
    GridTableCellPrimitive *cell(int modelColumn) const
    {
        auto *rows = dynamic_cast<GridRowsPrimitiveAbstract *>(grid.rootView()->layout()->rowsPrimitive());
        GridRowLayoutItem *item = rows ? rows->layoutEngine()->findItem(1) : nullptr;
        GridDataRowPrimitive *row = item ? item->dataRowPrimitive() : nullptr;
        return row ? row->cell(grid.rootView()->column(modelColumn)) : nullptr;
    }
};

} // namespace

// Rows with previews, links and memo cells under every shipped style, theme and accent.
class tst_GridRowsGallery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void styles_data();
    void styles();
    void selectionShows_data();
    void selectionShows();
    void groupBranchReadsOnBand_data();
    void groupBranchReadsOnBand();
    void treeBranchReadsOnRow_data();
    void treeBranchReadsOnRow();
};

void tst_GridRowsGallery::styles_data()
{
    TestSupport::addShippedStyleRows();
}

void tst_GridRowsGallery::styles()
{
    QFETCH(int, index);
    TestSupport::verifyShippedStyleGallery(index, QStringLiteral("gridrows"), rowCases(), exceptions, openFaults);
}

void tst_GridRowsGallery::selectionShows_data()
{
    TestSupport::addShippedStyleRows();
}

// A selected row's empty cell is filled differently from that of an unselected row of the same
// parity, in every style, theme and accent.
void tst_GridRowsGallery::selectionShows()
{
    QFETCH(int, index);
    TestSupport::installStyle(TestSupport::shippedStyles().at(index));
    Grid grid;
    grid.setViewType(Grid::TableView);
    QStandardItemModel model(5, 2);
    for (int r = 0; r < 5; ++r)
        model.setData(model.index(r, 0), QStringLiteral("x%1").arg(r));
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    grid.resize(360, 260);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    view->requestUpdateLayout(true);
    QVERIFY(view->setCellFocus(0, 0, Qt::NoModifier, 0));
    QCoreApplication::processEvents();
    GraphicControl *control = grid.viewportControl();
    control->updateLayout();
    const qreal dpr = control->devicePixelRatioF();
    QImage image(control->size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    control->render(&image);
    const QRect selected = cellRect(view, 0, 1);
    const QRect plain = cellRect(view, 2, 1);
    QVERIFY(selected.isValid() && plain.isValid());
    const auto colourAt = [&](const QPoint &p) { return image.pixelColor(p * dpr); };
    const QColor cellSelected = colourAt(selected.center());
    const QColor cellPlain = colourAt(plain.center());
    QVERIFY2(vln_contrastRatio(cellSelected, cellPlain) >= 1.1,
            qPrintable(QStringLiteral("selected cell %1, plain cell %2").arg(cellSelected.name(), cellPlain.name())));
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void tst_GridRowsGallery::groupBranchReadsOnBand_data()
{
    TestSupport::addShippedStyleRows();
}

// The expand button of a group row sits on the group's band: its mark, collapsed and expanded,
// stands out from that band as a mark a user has to find (3:1) in every style, theme and accent,
// in table views and in card views, whose group rows are whole lines.
void tst_GridRowsGallery::groupBranchReadsOnBand()
{
    QFETCH(int, index);
    TestSupport::installStyle(TestSupport::shippedStyles().at(index));
    for (const bool cards : {false, true}) {
        const QString kind = cards ? QStringLiteral("card view") : QStringLiteral("table view");
        QStandardItemModel model(4, 2);
        for (int r = 0; r < 4; ++r) {
            model.setData(model.index(r, 0), r < 2 ? QStringLiteral("North") : QStringLiteral("South"));
            model.setData(model.index(r, 1), QStringLiteral("x%1").arg(r));
        }
        std::unique_ptr<GridBase> grid;
        if (cards) {
            auto *g = new CardGrid;
            g->setViewType(CardGrid::CardView);
            grid.reset(g);
        } else {
            auto *g = new Grid;
            g->setViewType(Grid::TableView);
            grid.reset(g);
        }
        GridViewBase *view = grid->rootView();
        view->setModel(&model);
        qobject_cast<GridColumn *>(view->column(0))->setGroupIndex(0);
        grid->resize(360, 260);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        GridModelController *controller = view->modelController();
        GraphicControl *control = grid->viewportControl();
        auto *rows = dynamic_cast<GridRowsPrimitiveAbstract *>(view->layout()->rowsPrimitive());
        QVERIFY(rows);
        QStringList checked;
        // Groups all collapsed, then all expanded.
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 0)
                controller->collapseAllGroup();
            else
                controller->expandAllGroup();
            view->requestUpdateLayout(true);
            QCoreApplication::processEvents();
            control->updateLayout();
            const QImage image = renderControl(control);
            for (GridRowLayoutItem *item : rows->layoutEngine()->layoutItems()) {
                GridGroupRowPrimitive *group = item->groupRowPrimitive();
                const GridRow row = item->gridRow();
                if (!group || !group->visibility() || !row.isValid() || row.type() != GridRow::GroupRow)
                    continue;
                GraphicPrimitive *button = group->branchButton();
                QVERIFY(button && button->visibility());
                const QRect r(button->mapToSite(QPoint(0, 0)), button->rect().size());
                // Measured against what the row paints under the button (band or selection).
                button->setVisibility(false);
                const QImage under = renderControl(control);
                button->setVisibility(true);
                const qreal dpr = image.devicePixelRatio();
                const double best = TestSupport::strongestContrast(
                        image, under, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr).toRect());
                const QString state = row.isGroupExpanded() ? QStringLiteral("expanded") : QStringLiteral("collapsed");
                QVERIFY2(best >= 3.0,
                        qPrintable(QStringLiteral("%1, %2 group%3: mark at most %4:1")
                                           .arg(kind, state,
                                                   item->rowIndex() == view->focusedRowIndex() ? " (focused)" : "")
                                           .arg(best, 0, 'f', 2)));
                if (!checked.contains(state))
                    checked << state;
            }
        }
        checked.sort();
        QCOMPARE(checked, QStringList({QStringLiteral("collapsed"), QStringLiteral("expanded")}));
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void tst_GridRowsGallery::treeBranchReadsOnRow_data()
{
    TestSupport::addShippedStyleRows();
}

// A tree node's expand button, collapsed and expanded, stands out as a mark a user has to find
// (3:1) from what its row paints under it: the view's base, the selection of a row selected by a
// click on another cell, and the focused selected cell, in every style, theme and accent.
void tst_GridRowsGallery::treeBranchReadsOnRow()
{
    QFETCH(int, index);
    TestSupport::installStyle(TestSupport::shippedStyles().at(index));
    struct Row
    {
        const char *name;
        int clickedColumn;
        bool otherActive;
    };
    const Row rows[] = {Row {"plain row", -1, false}, Row {"selected row", 1, false}, Row {"focused cell", 0, false},
            Row {"selected row, other window active", 1, true}};
    struct Shot
    {
        QString what;
        int row;
        QRect button;
        QImage image;
    };
    QList<Shot> shots;
    {
        ShownTree tree(true);
        QVERIFY(tree.active);
        // Each state takes the node as the one before left it, then toggles it: every state is seen both ways.
        bool expanded = false;
        for (int i = 0; i < 4; ++i) {
            const Row &on = rows[i];
            if (on.clickedColumn >= 0)
                QVERIFY2(tree.click(on.clickedColumn), on.name);
            if (on.otherActive)
                QVERIFY2(tree.activateOther(), on.name);
            for (int pass = 0; pass < 2; ++pass) {
                if (pass == 1)
                    expanded = !expanded;
                tree.setExpanded(expanded);
                const QString what = QStringLiteral("%1, %2").arg(
                        QLatin1String(on.name), expanded ? QStringLiteral("expanded") : QStringLiteral("collapsed"));
                auto *node = dynamic_cast<GridTreeCellPrimitive *>(tree.cell(0));
                QVERIFY2(node, qPrintable(what));
                QCOMPARE(tree.grid.rootView()->modelController()->isRowExpanded(node->row()), expanded);
                QCOMPARE(tree.selected(), on.clickedColumn >= 0);
                const QRect button = node->expandButtonRect();
                QVERIFY2(!button.isEmpty(), qPrintable(what));
                shots.append({what, i,
                        QRect(node->translateToSiteRect(node->rect()).topLeft() + button.topLeft(), button.size()),
                        renderControl(tree.grid.viewportControl())});
            }
        }
    }
    QImage under[4];
    {
        ShownTree bare(false);
        QVERIFY(bare.active);
        for (int i = 0; i < 4; ++i) {
            const Row &on = rows[i];
            if (on.clickedColumn >= 0)
                QVERIFY2(bare.click(on.clickedColumn), on.name);
            if (on.otherActive)
                QVERIFY2(bare.activateOther(), on.name);
            bare.setExpanded(false);
            QVERIFY2(bare.cell(0), on.name);
            QCOMPARE(bare.selected(), on.clickedColumn >= 0);
            under[i] = renderControl(bare.grid.viewportControl());
        }
    }
    for (const Shot &shot : std::as_const(shots)) {
        const QImage &image = shot.image;
        QCOMPARE(image.size(), under[shot.row].size());
        const qreal dpr = image.devicePixelRatio();
        const QRect r = shot.button;
        const double best = TestSupport::strongestContrast(
                image, under[shot.row], QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr).toRect());
        QVERIFY2(best >= 3.0,
                qPrintable(QStringLiteral("%1: mark at most %2:1").arg(shot.what).arg(best, 0, 'f', 2)));
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
}

QTEST_MAIN(tst_GridRowsGallery)
#include "tst_gridrowsgallery.moc"
