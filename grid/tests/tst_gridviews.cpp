#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>
#include <QtGui/QStandardItemModel>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlTableModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/FluentIcons.h>
#include <VorlinGrid/CardGrid.h>
#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridBandedTableColumn.h>
#include <VorlinGrid/GridBandedTableView.h>
#include <VorlinGrid/GridBandedTableViewOptions.h>
#include <VorlinGrid/GridCardView.h>
#include <VorlinGrid/GridCardViewOptions.h>
#include <VorlinGrid/GridColumnHeaderLayout.h>
#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridRowLayoutItem.h>
#include <VorlinGrid/GridComboBoxEditor.h>
#include <VorlinGrid/GridEditor.h>
#include <VorlinGrid/GridEditorBase.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinGrid/GridEventArgs.h>
#include <VorlinGrid/GridSQLSupport.h>
#include <VorlinGrid/GridStyleSheetInfo.h>
#include <VorlinGrid/GridTableBand.h>
#include <VorlinGrid/GridTableColumn.h>
#include <VorlinGrid/GridTableView.h>
#include <VorlinGrid/GridTranslucentWindow.h>
#include <VorlinGrid/GridTableViewOptions.h>
#include <VorlinGrid/GridThemeManager.h>
#include <VorlinGrid/GridTreeViewOptions.h>
#include <VorlinGrid/GridViewOptions.h>
#include <VorlinGrid/GridViewPrimitiveBase.h>
#include <VorlinGrid/GridViewport.h>
#include <VorlinGrid/TreeGrid.h>
#include <VorlinTestSupport/GridTables.h>
#include <VorlinTestSupport/HandOver.h>
#include <VorlinTestSupport/PixelChecks.h>

#include "primitives/GridFieldChooserPrimitive.h"
#include "primitives/GridGroupPanelPrimitive.h"
#include "primitives/GridTableCellPrimitiveAbstract.h"
#include "editors/GridCellText_p.h"
#include "graphics/GraphicsHelpers_p.h"
#include "views/GridCellPainting_p.h"
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleFactory>
#include <VorlinTestSupport/StyleGallery.h>

VORLIN_USE_NAMESPACE

namespace {

// A root primitive that counts the relayouts the view asks of it.
class CountingLayout : public GridViewPrimitiveBase
{
public:
    using GridViewPrimitiveBase::GridViewPrimitiveBase;
    void updateLayout() override
    {
        ++fullLayouts;
        GridViewPrimitiveBase::updateLayout();
    }
    void layoutRows() override { ++rowPasses; }
    void updateMetrics() override { ++metricUpdates; }
    int fullLayouts = 0;
    int rowPasses = 0;
    int metricUpdates = 0;
};

class CountingView : public GridViewBase
{
public:
    static CountingView *create(GridBase *grid)
    {
        CountingView *view = new CountingView(grid);
        view->initialize();
        return view;
    }
    CountingLayout *counter() const { return static_cast<CountingLayout *>(layout()); }

protected:
    explicit CountingView(GridBase *grid) : GridViewBase(grid) { }
    GridViewPrimitiveBase *createLayout() override { return new CountingLayout(grid()->viewportControl()); }
    GridColumnBase *createColumn(int modelColumn, const QString &caption) override
    {
        return new GridColumn(this, modelColumn, caption);
    }
};

// A column that is not bound to a model column, as bands are.
class BandLike : public GridColumnBase
{
public:
    explicit BandLike(GridViewBase *view) : GridColumnBase(view, QStringLiteral("Band")) { }
};

QStandardItemModel *makeModel(int rows, int columns, QObject *parent = nullptr)
{
    auto *model = new QStandardItemModel(rows, columns, parent);
    for (int c = 0; c < columns; ++c)
        model->setHeaderData(c, Qt::Horizontal, QStringLiteral("Column %1").arg(c));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            model->setData(model->index(r, c), r * 10 + c);
    return model;
}

QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class tst_GridViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void version();
    void freshGrid();
    void viewTypes_data();
    void viewTypes();
    void setViewTypeOnceAndSwitch();
    void setRootViewCurrentView();
    void applicationDeletesRootView();
    void handOver_data();
    void handOver();

    void batchedLayoutRequests();
    void endUpdateWithNothingPending();
    void sameModelTwiceKeepsColumns();
    void raiseError();

    void themeManagerLifetime();
    void shadeColorRoles_data();
    void shadeColorRoles();
    void clearingShade();
    void icons_data();
    void icons();
    void iconOverride();
    void gridRegisteredTwice();
    void variantToPixmap_data();
    void variantToPixmap();
    void cardBackgroundCache();

    void optionDefaults();
    void zoomClamp();
    void zoomChangedRounding_data();
    void zoomChangedRounding();
    void zoomHostileNumbers_data();
    void zoomHostileNumbers();
    void scaleFactorFollowsZoom();
    void fontChangeResetsFonts();
    void paletteChangeResetsGridLineColour();
    void sortEnabledClears();
    void groupRowFont();
    void groupPalette_data();
    void groupPalette();
    void groupPaletteShaded();
    void dragDropMode_data();
    void dragDropMode();
    void borderStyled();
    void previewExpandButton();
    void viewKindOptions();

    void headerBorderStyle_data();
    void headerBorderStyle();
    void styleSheetRevert();
    void styleSheetWinsOverOption();
    void fixedSeparatorPen();
    void groupColorLevelFromStyleSheet();
    void styleTemplateWidget();

    void eventArgsDefaults();

    void sqlCreateModel();
    void sqlPrimaryKey();

    void loadTranslation_data();
    void loadTranslation();

    void pictures_data();
    void pictures();
    void millionRowsRendered_data();
    void millionRowsRendered();
    void renderedBeforeShownAlike_data();
    void renderedBeforeShownAlike();
    void laidOutRightAfterChange_data();
    void laidOutRightAfterChange();
    void rootFollowsViewport_data();
    void rootFollowsViewport();
    void captionShownWhenChanged_data();
    void captionShownWhenChanged();
    void captionsLaidOutOncePerBatch();
    void columnOnScreen_data();
    void columnOnScreen();
    void wideRowsPlaceCellsInSight_data();
    void wideRowsPlaceCellsInSight();
    void wideRowsRefreshCellsBesideTheArea_data();
    void wideRowsRefreshCellsBesideTheArea();
    void wideRowsFocusWalksIntoHiddenColumns();
    void wideRowsKeepEditorBesideTheArea();
    void borderLinesFilledAsStroked_data();
    void borderLinesFilledAsStroked();
    void styleMetricsKeptForOnePass();
    void cellElisionKeptPerCell_data();
    void cellElisionKeptPerCell();
    void cellElisionKeptPerFont_data();
    void cellElisionKeptPerFont();
    void cellElisionAcrossManyTexts();
    void itemProbeFollowsPaletteChanges();
    void itemProbeAskedAgainAfterStyleChange();
    void cellLookFollowsGridBetweenFrames();
    void rowAndColumnLookFollowBetweenFrames_data();
    void rowAndColumnLookFollowBetweenFrames();
    void cellTextLeavesPainterAsFound();
    void paintedAgainAlike_data();
    void paintedAgainAlike();
    void gallery();
};

void tst_GridViews::version()
{
    QCOMPARE(QByteArray(getGridVersion()), QByteArray("10.0.0"));
}

void tst_GridViews::freshGrid()
{
    Grid grid;
    grid.resize(300, 200);
    QVERIFY(!grid.rootView());
    QCOMPARE(grid.viewType(), Grid::UndefinedView);
    QCOMPARE(grid.sizeHint(), vln_DPIScaled(QSize(200, 200), &grid));
    for (const QPoint &p : {QPoint(0, 0), QPoint(50, 50), QPoint(-5, 400)}) {
        const GridHitInfo info = grid.hitInfo(p);
        QCOMPARE(int(info.info()), 0);
        QCOMPARE(info.rowIndex(), -1);
        QCOMPARE(info.columnIndex(), -1);
        QVERIFY(info.rect().isNull());
    }
    QVERIFY(grid.hitInfoAll().isEmpty());
    // Scrolling without a view falls back to the plain scroll area.
    grid.verticalScrollBar()->setRange(0, 100);
    grid.verticalScrollBar()->setValue(40);
    grid.horizontalScrollBar()->setRange(0, 100);
    grid.horizontalScrollBar()->setValue(10);
    QCOMPARE(grid.scaleFactor(), 1.0);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.viewport()->repaint();
}

void tst_GridViews::viewTypes_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("viewClass");
    QTest::addColumn<int>("orientation");
    QTest::newRow("table") << "Grid" << int(Grid::TableView) << "Vorlin::GridTableView" << 1;
    QTest::newRow("banded") << "Grid" << int(Grid::BandedTableView) << "Vorlin::GridBandedTableView" << 1;
    QTest::newRow("table vertical") << "Grid" << int(Grid::TableViewVertical) << "Vorlin::GridTableViewVertical" << 2;
    QTest::newRow("banded vertical") << "Grid" << int(Grid::BandedTableViewVertical)
                                     << "Vorlin::GridBandedTableViewVertical" << 2;
    QTest::newRow("card") << "CardGrid" << int(CardGrid::CardView) << "Vorlin::GridCardView" << 1;
    QTest::newRow("card vertical") << "CardGrid" << int(CardGrid::CardViewVertical) << "Vorlin::GridCardViewVertical"
                                   << 2;
    QTest::newRow("tree") << "TreeGrid" << int(TreeGrid::TreeView) << "Vorlin::GridTreeView" << 1;
    QTest::newRow("banded tree") << "TreeGrid" << int(TreeGrid::BandedTreeView) << "Vorlin::GridBandedTreeView" << 1;
    QTest::newRow("grid beyond range") << "Grid" << 5 << QString() << 0;
    QTest::newRow("card beyond range") << "CardGrid" << 3 << QString() << 0;
    QTest::newRow("tree negative") << "TreeGrid" << -1 << QString() << 0;
}

void tst_GridViews::viewTypes()
{
    QFETCH(QString, widget);
    QFETCH(int, type);
    QFETCH(QString, viewClass);
    QFETCH(int, orientation);
    std::unique_ptr<GridBase> grid;
    if (widget == QLatin1String("Grid")) {
        auto *g = new Grid;
        grid.reset(g);
        g->setViewType(Grid::GridViewType(type));
    } else if (widget == QLatin1String("CardGrid")) {
        auto *g = new CardGrid;
        grid.reset(g);
        g->setViewType(CardGrid::GridViewType(type));
    } else {
        auto *g = new TreeGrid;
        grid.reset(g);
        g->setViewType(TreeGrid::GridViewType(type));
    }
    GridViewBase *view = grid->rootView();
    if (viewClass.isEmpty()) {
        QVERIFY(!view);
        return;
    }
    QVERIFY(view);
    QCOMPARE(QString::fromLatin1(view->metaObject()->className()), viewClass);
    QCOMPARE(view->grid(), grid.get());
    QCOMPARE(view->parent(), grid.get());
    QVERIFY(view->options());
    QVERIFY(view->modelController());
    QCOMPARE(view->layout()->orientation(), orientation);
    QCOMPARE(grid->viewportControl()->rootPrimitive(), static_cast<GraphicPrimitive *>(view->layout()));
    // The grid marks its root view and hands it the widget's state.
    QCOMPARE(int(view->options()->scrollBars()), 4);
    QCOMPARE(grid->property("rootView").value<GridViewBase *>(), view);
}

void tst_GridViews::setViewTypeOnceAndSwitch()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    QPointer<GridViewBase> table = grid.rootView();
    QVERIFY(table);
    QPointer<GridModelController> controller = table->modelController();
    grid.setViewType(Grid::TableView);
    QCOMPARE(grid.rootView(), table.data());
    QCOMPARE(grid.findChildren<GridViewBase *>().size(), 1);

    QStandardItemModel model(3, 2);
    table->setModel(&model);
    QCOMPARE(table->columnCount(), 2);
    QPointer<GridColumnBase> column = table->column(0);

    // The old view, its columns and controller are gone before the new one is made.
    int bandedAtDestruction = -1;
    GridViewBase *rootAtDestruction = reinterpret_cast<GridViewBase *>(1);
    connect(table.data(), &QObject::destroyed, this, [&]() {
        bandedAtDestruction = int(grid.findChildren<GridBandedTableView *>().size());
        rootAtDestruction = grid.rootView();
    });
    grid.setViewType(Grid::BandedTableView);
    QVERIFY(!table);
    QVERIFY(!controller);
    QVERIFY(!column);
    QCOMPARE(bandedAtDestruction, 0);
    QCOMPARE(rootAtDestruction, static_cast<GridViewBase *>(nullptr));
    QVERIFY(qobject_cast<GridBandedTableView *>(grid.rootView()));
    QCOMPARE(grid.findChildren<GridViewBase *>().size(), 1);

    grid.setViewType(Grid::UndefinedView);
    QVERIFY(!grid.rootView());
    QVERIFY(grid.findChildren<GridViewBase *>().isEmpty());
    QVERIFY(!grid.viewportControl()->rootPrimitive());
}

void tst_GridViews::setRootViewCurrentView()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    QPointer<GridViewBase> view = grid.rootView();
    GridViewPrimitiveBase *layout = view->layout();
    grid.setRootView(view);
    QVERIFY(view);
    QCOMPARE(grid.rootView(), view.data());
    QCOMPARE(view->layout(), layout);
    QCOMPARE(grid.viewportControl()->rootPrimitive(), static_cast<GraphicPrimitive *>(layout));
    grid.resize(200, 150);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.viewport()->repaint();

    // A view of another grid is refused, the current one stays.
    Grid other;
    GridTableView *foreign = GridTableView::create(&other);
    QTest::ignoreMessage(QtWarningMsg, "GridBase::setRootView: the view belongs to another grid");
    grid.setRootView(foreign);
    QCOMPARE(grid.rootView(), view.data());
    other.setRootView(foreign);
    QCOMPARE(other.rootView(), foreign);
}

void tst_GridViews::applicationDeletesRootView()
{
    Grid grid;
    grid.resize(240, 160);
    grid.setViewType(Grid::TableView);
    QStandardItemModel model(4, 3);
    grid.rootView()->setModel(&model);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    delete grid.rootView();
    QVERIFY(!grid.rootView());
    QVERIFY(!grid.viewportControl()->rootPrimitive());
    grid.viewport()->repaint();
    QCOMPARE(int(grid.hitInfo(QPoint(10, 10)).info()), 0);
    QVERIFY(grid.hitInfoAll().isEmpty());
    QCOMPARE(grid.sizeHint(), vln_DPIScaled(QSize(200, 200), &grid));
    grid.setViewType(Grid::BandedTableView);
    QVERIFY(grid.rootView());
    grid.viewport()->repaint();
}

void tst_GridViews::handOver_data()
{
    using namespace TestSupport;
    HandOverOwner owner;
    owner.name = QStringLiteral("Grid");
    owner.create = [] {
        auto *grid = new Grid;
        grid->setViewType(Grid::TableView);
        return grid;
    };
    owner.size = QSize(320, 200);
    const auto view = [](QWidget *w) { return static_cast<Grid *>(w)->rootView(); };
    owner.calls = {
            {QStringLiteral("hitInfo"), [](QWidget *w) { static_cast<Grid *>(w)->hitInfo(QPoint(20, 20)); }},
            {QStringLiteral("hitInfoAll"), [](QWidget *w) { static_cast<Grid *>(w)->hitInfoAll(); }},
            {QStringLiteral("setScaleFactor"), [](QWidget *w) { static_cast<Grid *>(w)->setScaleFactor(1.5); }},
            {QStringLiteral("palette"), [](QWidget *w) { w->setPalette(QPalette(Qt::darkBlue)); }},
            {QStringLiteral("font"), [](QWidget *w) { w->setFont(QFont(QStringLiteral("Sans"), 13)); }},
            {QStringLiteral("requestUpdateLayout"),
                    [view](QWidget *w) {
                        if (GridViewBase *v = view(w))
                            v->requestUpdateLayout(true);
                    }},
            {QStringLiteral("scroll"),
                    [](QWidget *w) {
                        static_cast<Grid *>(w)->verticalScrollBar()->setValue(48);
                        static_cast<Grid *>(w)->horizontalScrollBar()->setValue(10);
                    }},
            {QStringLiteral("keys"),
                    [](QWidget *w) {
                        QTest::keyClick(static_cast<Grid *>(w)->viewport(), Qt::Key_Down);
                        QTest::keyClick(static_cast<Grid *>(w)->viewport(), Qt::Key_Right);
                    }},
            {QStringLiteral("size and fix columns"),
                    [view](QWidget *w) {
                        GridTableView *table = qobject_cast<GridTableView *>(view(w));
                        for (int i = 0; table && i < table->columnCount(); ++i) {
                            table->column(i)->setWidth(90);
                            table->setColumnFixedPosition(table->column(i), ItemPositionEnd);
                            if (auto *c = qobject_cast<GridTableColumn *>(table->column(i)))
                                c->bestFit(4);
                        }
                    }},
            {QStringLiteral("switch view"),
                    [](QWidget *w) { static_cast<Grid *>(w)->setViewType(Grid::BandedTableView); }},
    };
    HandOverTable table {owner, {}};
    table.rows.append({QStringLiteral("rootView()"), [view](QWidget *w) -> QObject * { return view(w); }, {}});
    table.rows.append({QStringLiteral("model"),
            [view](QWidget *w) -> QObject * {
                QStandardItemModel *model = makeModel(5, 3);
                view(w)->setModel(model);
                return model;
            },
            {}});
    table.rows.append({QStringLiteral("column(0)"),
            [view](QWidget *w) -> QObject * {
                view(w)->setModel(makeModel(5, 3, w));
                return view(w)->column(0);
            },
            {}});
    table.rows.append(
            {QStringLiteral("options()"), [view](QWidget *w) -> QObject * { return view(w)->options(); }, {}});
    table.rows.append({QStringLiteral("tableOptions()"),
            [view](QWidget *w) -> QObject * { return qobject_cast<GridTableView *>(view(w))->tableOptions(); }, {}});
    table.rows.append({QStringLiteral("fixed column(1)"),
            [view](QWidget *w) -> QObject * {
                view(w)->setModel(makeModel(50, 4, w));
                auto *table = qobject_cast<GridTableView *>(view(w));
                table->setColumnFixedPosition(table->column(1), ItemPositionStart);
                return table->column(1);
            },
            {}});
    table.rows.append({QStringLiteral("fixedLeftAction()"),
            [view](QWidget *w) -> QObject * {
                view(w)->setModel(makeModel(5, 3, w));
                return qobject_cast<GridTableColumn *>(view(w)->column(0))->fixedLeftAction();
            },
            {}});
    table.rows.append({QStringLiteral("fixedRightAction()"),
            [view](QWidget *w) -> QObject * {
                view(w)->setModel(makeModel(5, 3, w));
                return qobject_cast<GridTableColumn *>(view(w)->column(2))->fixedRightAction();
            },
            {}});
    table.rows.append({QStringLiteral("drag column window"),
            [view](QWidget *w) -> QObject * {
                view(w)->setModel(makeModel(5, 3, w));
                auto *drag = new DragColumnWidget(w, view(w)->column(0), QSize(80, 22));
                drag->show();
                return drag;
            },
            {}});
    table.rows.append({QStringLiteral("column arrow window"),
            [](QWidget *w) -> QObject * {
                auto *arrow = new ColumnArrowWidget(w, Qt::red, 3);
                arrow->show();
                return arrow;
            },
            {}});
    addHandOverRows({table});
}

void tst_GridViews::handOver()
{
    QFETCH(TestSupport::HandOverOwner, owner);
    QFETCH(TestSupport::HandOverRow, row);
    TestSupport::runHandOver(owner, row);
}

void tst_GridViews::batchedLayoutRequests()
{
    Grid grid;
    CountingView *view = CountingView::create(&grid);
    grid.setRootView(view);
    CountingLayout *layout = view->counter();
    layout->fullLayouts = 0;
    layout->metricUpdates = 0;
    view->beginUpdate();
    view->requestUpdateLayout();
    view->requestUpdateLayout(true);
    view->beginUpdate();
    view->requestUpdateLayout();
    view->endUpdate();
    QCOMPARE(layout->fullLayouts, 0);
    QVERIFY(view->isUpdating());
    view->endUpdate();
    QCOMPARE(layout->fullLayouts, 1);
    QCOMPARE(layout->metricUpdates, 1);
    QCOMPARE(int(view->state()), 0);

    // A lone request relayouts at once, without recomputing metrics.
    view->requestUpdateLayout();
    QCOMPARE(layout->fullLayouts, 2);
    QCOMPARE(layout->metricUpdates, 1);
}

void tst_GridViews::endUpdateWithNothingPending()
{
    Grid grid;
    CountingView *view = CountingView::create(&grid);
    grid.setRootView(view);
    CountingLayout *layout = view->counter();
    const int full = layout->fullLayouts;
    const int rows = layout->rowPasses;
    view->beginUpdate();
    view->endUpdate();
    QCOMPARE(layout->fullLayouts, full);
    QCOMPARE(layout->rowPasses, rows);

    // A data change with no pending request of the view runs the rows pass only.
    QStandardItemModel model(3, 2);
    view->setModel(&model);
    const int fullBefore = layout->fullLayouts;
    const int rowsBefore = layout->rowPasses;
    model.setData(model.index(1, 1), 99);
    view->modelController()->applyChanges();
    QCOMPARE(layout->fullLayouts, fullBefore);
    QVERIFY(layout->rowPasses > rowsBefore);
}

void tst_GridViews::sameModelTwiceKeepsColumns()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    std::unique_ptr<QStandardItemModel> model(makeModel(2, 3));
    view->setModel(model.get());
    QCOMPARE(view->columnCount(), 3);
    QCOMPARE(view->column(1)->caption(), QStringLiteral("Column 1"));
    QPointer<GridColumnBase> first = view->column(0);
    view->setModel(model.get());
    QCOMPARE(view->column(0), first.data());
    QCOMPARE(view->columnCount(), 3);
    view->setModel(nullptr);
    QVERIFY(!first);
    QCOMPARE(view->columnCount(), 0);
}

void tst_GridViews::raiseError()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    QString seenTitle;
    QString seenText;
    bool handle = true;
    connect(view, &GridViewBase::error, this, [&](ErrorEventArgs *args) {
        seenTitle = args->error();
        seenText = args->description();
        QCOMPARE(args->view(), view);
        args->setHandled(handle);
    });
    // Any box that opens is closed and recorded, so the test never blocks.
    QStringList boxes;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&]() {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxes << box->windowTitle() + QLatin1Char('|') + box->text();
            box->close();
        }
    });
    closer.start(20);
    view->raiseError(QStringLiteral("Data Error"), QStringLiteral("The value was refused."));
    QCOMPARE(seenTitle, QStringLiteral("Data Error"));
    QCOMPARE(seenText, QStringLiteral("The value was refused."));
    QVERIFY(boxes.isEmpty());

    handle = false;
    view->raiseError(QStringLiteral("Data Error"), QStringLiteral("Second"));
    QCOMPARE(boxes, QStringList {QStringLiteral("Data Error|Second")});
}

void tst_GridViews::themeManagerLifetime()
{
    {
        Grid first;
        GridThemeManager *theme = GridBase::themeManager();
        QVERIFY(theme->hasGrid());
        theme->setShadeColor(QColor(Qt::darkGreen));
        theme->setIcon(GridThemeManager::IconSortAscending, QIcon(QPixmap(8, 8)));
        {
            Grid second;
            QCOMPARE(GridBase::themeManager(), theme);
            QCOMPARE(theme->gridCount(), 2);
        }
        QCOMPARE(GridBase::themeManager(), theme);
        QVERIFY(theme->hasShadeColor());
    }
    // The last grid took the manager with it: a new one starts plain.
    Grid fresh;
    GridThemeManager *theme = GridBase::themeManager();
    QCOMPARE(theme->gridCount(), 1);
    QVERIFY(!theme->hasShadeColor());
    QCOMPARE(iconImage(theme->getIcon(GridThemeManager::IconSortAscending)),
            iconImage(FluentIcons::icon(FluentIcons::IconSymbol(4872), QColor())));
}

void tst_GridViews::shadeColorRoles_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("factor");
    QTest::newRow("Mid") << int(QPalette::Mid) << "same" << 100;
    QTest::newRow("Base") << int(QPalette::Base) << "same" << 100;
    QTest::newRow("Dark") << int(QPalette::Dark) << "darker" << 300;
    QTest::newRow("Light") << int(QPalette::Light) << "lighter" << 350;
    QTest::newRow("ButtonText") << int(QPalette::ButtonText) << "darker" << 200;
    QTest::newRow("WindowText") << int(QPalette::WindowText) << "lighter" << 150;
    QTest::newRow("BrightText") << int(QPalette::BrightText) << "lighter" << 380;
}

void tst_GridViews::shadeColorRoles()
{
    QFETCH(int, role);
    QFETCH(QString, change);
    QFETCH(int, factor);
    Grid grid;
    const QColor shade(0x40, 0x80, 0xC0);
    GridThemeManager *theme = GridBase::themeManager();
    theme->setShadeColor(shade);
    QVERIFY(theme->hasShadeColor());
    const QColor expected = change == QLatin1String("darker") ? shade.darker(factor)
            : change == QLatin1String("lighter")              ? shade.lighter(factor)
                                                              : shade;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(theme->shadePalette().color(group, QPalette::ColorRole(role)), expected);
}

void tst_GridViews::clearingShade()
{
    Grid grid;
    GridThemeManager *theme = GridBase::themeManager();
    theme->setShadeColor(Qt::red);
    theme->setShadeColor(QColor());
    QVERIFY(!theme->hasShadeColor());
    QCOMPARE(theme->shadePalette(), QApplication::palette("Vorlin::GridBase"));
    // A style change of any grid clears a shade set before.
    theme->setShadeColor(Qt::red);
    grid.setStyle(QApplication::style());
    QVERIFY(!theme->hasShadeColor());
}

void tst_GridViews::icons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("symbol");
    QTest::addColumn<QString>("colour");
    QTest::newRow("quick button") << 1 << 2721 << "shade";
    QTest::newRow("focus row") << 2 << 2550 << "shade";
    QTest::newRow("sort ascending") << 6 << 4872 << "shade";
    QTest::newRow("pin") << 8 << 3488 << "shade";
    QTest::newRow("pinned") << 9 << 3492 << "shade";
    QTest::newRow("pin place start") << 10 << 186 << "shade";
    QTest::newRow("remove row") << 20 << 1654 << "red";
    QTest::newRow("kind 22") << 22 << 3878 << "shade";
    QTest::newRow("add condition") << 36 << 14 << "shade";
    QTest::newRow("popup ok") << 39 << 1059 << "pen";
    QTest::newRow("popup cancel") << 40 << 3598 << "red";
    QTest::newRow("popup cross") << 41 << 1652 << "red";
    QTest::newRow("none") << 0 << 0 << "null";
    QTest::newRow("past the table") << 42 << 0 << "null";
    QTest::newRow("far past") << 50 << 0 << "null";
    QTest::newRow("negative") << -3 << 0 << "null";
}

void tst_GridViews::icons()
{
    QFETCH(int, kind);
    QFETCH(int, symbol);
    QFETCH(QString, colour);
    Grid grid;
    GridThemeManager *theme = GridBase::themeManager();
    const QColor shade(0x20, 0x90, 0x30);
    theme->setShadeColor(shade);
    const QIcon icon = theme->getIcon(GridThemeManager::IconKind(kind));
    if (colour == QLatin1String("null")) {
        QVERIFY(icon.isNull());
        return;
    }
    const QColor expected = colour == QLatin1String("shade") ? shade
            : colour == QLatin1String("red")                 ? QColor(0xC2, 0x1C, 0x14)
                                                             : QColor();
    QCOMPARE(iconImage(icon), iconImage(FluentIcons::icon(FluentIcons::IconSymbol(symbol), expected)));
    QCOMPARE(GridThemeManager::iconSymbol(GridThemeManager::IconKind(kind)), symbol);
}

void tst_GridViews::iconOverride()
{
    Grid grid;
    GridThemeManager *theme = GridBase::themeManager();
    QPixmap own(16, 16);
    own.fill(Qt::magenta);
    theme->setIcon(GridThemeManager::IconSortAscending, QIcon(own));
    QCOMPARE(iconImage(theme->getIcon(GridThemeManager::IconSortAscending)), iconImage(QIcon(own)));
    theme->setIcon(GridThemeManager::IconSortAscending, QIcon());
    QCOMPARE(iconImage(theme->getIcon(GridThemeManager::IconSortAscending)),
            iconImage(FluentIcons::icon(FluentIcons::IconSymbol(4872), theme->shadeColor())));
}

void tst_GridViews::gridRegisteredTwice()
{
    Grid grid;
    GridThemeManager *theme = GridBase::themeManager();
    Grid extra;
    theme->addGrid(&extra);
    QCOMPARE(theme->gridCount(), 3);
    theme->removeGrid(&extra);
    QCOMPARE(theme->gridCount(), 1);
    theme->addGrid(&extra);
}

void tst_GridViews::variantToPixmap_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QSize>("size");
    QImage image(5, 4, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QTest::newRow("png bytes") << QVariant(png) << true << QSize(5, 4);
    QTest::newRow("image") << QVariant(image) << true << QSize(5, 4);
    QTest::newRow("pixmap") << QVariant(QPixmap::fromImage(image)) << true << QSize(5, 4);
    QTest::newRow("bitmap") << QVariant(QBitmap(3, 3)) << true << QSize(3, 3);
    QTest::newRow("string") << QVariant(QStringLiteral("picture.png")) << false << QSize();
    QTest::newRow("garbage bytes") << QVariant(QByteArray("\x89PNG\r\n\x1a\nbroken", 14)) << false << QSize();
    QTest::newRow("truncated png") << QVariant(png.left(png.size() / 2)) << false << QSize();
    QTest::newRow("invalid") << QVariant() << false << QSize();
    QTest::newRow("number") << QVariant(42) << false << QSize();
}

void tst_GridViews::variantToPixmap()
{
    QFETCH(QVariant, value);
    QFETCH(bool, ok);
    QFETCH(QSize, size);
    QPixmap pixmap(9, 9);
    QCOMPARE(vln_qvariant_to_pixmap(value, pixmap), ok);
    QCOMPARE(pixmap.isNull(), !ok);
    if (ok)
        QCOMPARE(pixmap.size(), size);
    QCOMPARE(vln_variant_to_pixmap(value).isNull(), !ok);
}

void tst_GridViews::cardBackgroundCache()
{
    Grid grid;
    GridThemeManager *theme = GridBase::themeManager();
    const QSize size(120, 80);
    const QBrush white(Qt::white);
    const QString base = GridThemeManager::cardBackgroundKey(size, 10, white, 1.0);
    QVERIFY(base != GridThemeManager::cardBackgroundKey(size, 10, QBrush(Qt::yellow), 1.0));
    QVERIFY(base != GridThemeManager::cardBackgroundKey(size, 6, white, 1.0));
    QVERIFY(base != GridThemeManager::cardBackgroundKey(size, 10, white, 2.0));
    QVERIFY(base != GridThemeManager::cardBackgroundKey(QSize(80, 120), 10, white, 1.0));

    // Cards of another colour get their own picture.
    const QPixmap light = theme->cardBackground(size, 10, white, 1.0);
    const QPixmap dark = theme->cardBackground(size, 10, QBrush(Qt::black), 1.0);
    QVERIFY(!light.isNull());
    const QPoint middle(size.width() / 2, size.height() / 2);
    QCOMPARE(light.toImage().pixelColor(middle), QColor(Qt::white));
    QCOMPARE(dark.toImage().pixelColor(middle), QColor(Qt::black));
    const QPixmap sharp = theme->cardBackground(size, 10, white, 2.0);
    QCOMPARE(sharp.devicePixelRatio(), 2.0);

    // A palette change drops only the grid's own entries.
    QPixmap foreign(4, 4);
    foreign.fill(Qt::green);
    QVERIFY(QPixmapCache::insert(QStringLiteral("application entry"), foreign));
    QPixmap found;
    QVERIFY(QPixmapCache::find(base, &found));
    theme->setShadeColor(Qt::darkCyan);
    QVERIFY(!QPixmapCache::find(base, &found));
    QVERIFY(QPixmapCache::find(QStringLiteral("application entry"), &found));
    QPixmapCache::remove(QStringLiteral("application entry"));

    // Hostile sizes and ratios give no picture and no crash.
    QVERIFY(theme->cardBackground(QSize(0, 10), 10, white, 1.0).isNull());
    QVERIFY(theme->cardBackground(size, 10, white, qQNaN()).isNull());
    QVERIFY(theme->cardBackground(size, 10, white, qInf()).isNull());
    QVERIFY(theme->cardBackground(size, 10, white, -1.0).isNull());
}

void tst_GridViews::optionDefaults()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewOptions *o = grid.rootView()->options();
    QCOMPARE(int(o->gridLines()), 2);
    QCOMPARE(int(o->selectionPolicy()), 1);
    QCOMPARE(int(o->newRowPlace()), 0);
    QCOMPARE(int(o->groupSummaryPlace()), 0);
    QCOMPARE(o->previewRowHeight(), 50);
    QCOMPARE(o->newRowFlashInterval(), 170);
    QCOMPARE(o->newRowOpacity(), 0.7);
    QCOMPARE(o->selectedDecorationOpacity(), 0.5);
    QCOMPARE(o->zoomFactor(), 1.0);
    QCOMPARE(o->keepGroupLevelExpanded(), -1);
    QCOMPARE(o->supportedDropActions(), Qt::DropActions(Qt::CopyAction | Qt::MoveAction));
    QCOMPARE(o->gridLineWidth(), 1);
    QCOMPARE(o->columnHeight(), -1);
    QCOMPARE(o->cellHeight(), -1);
    QCOMPARE(o->groupRowHeight(), -1);
    QVERIFY(o->showWaitCursor());
    QVERIFY(o->keepFocusedRow());
    QVERIFY(o->alternatingRowColors());
    QVERIFY(o->autoCreateColumns());
    QVERIFY(o->zoomEnabled());
    QVERIFY(o->isSortEnabled());
    QVERIFY(o->groupsHeader());
    QVERIFY(!o->rowAutoHeight());
    QVERIFY(!o->isMultiSelect());
    QCOMPARE(o->borderColor(), QColor(Qt::black));
    QCOMPARE(o->groupsHeaderText(), QStringLiteral("Drag a column header here to group by that column"));
    QCOMPARE(o->findPanelPlaceholderText(), QStringLiteral("Type here to find a text"));
    QCOMPARE(o->newRowText(), QStringLiteral("Click here to add a new row"));
    QCOMPARE(o->previewRowText(), QStringLiteral("PREVIEW"));
    QCOMPARE(o->groupsHeaderBorderPen().color(), QColor(Qt::transparent));
    QCOMPARE(o->groupsHeaderBorderPen().width(), 0);
    QCOMPARE(o->dragDropMode(), QAbstractItemView::NoDragDrop);
    // The column pen follows the text colour until one is set.
    QCOMPARE(o->columnPen().color(), grid.palette().color(QPalette::Text));
    // The group panel height of the common style: three times the font's height.
    QVERIFY(o->groupsHeaderHeight() > 0);
}

void tst_GridViews::zoomClamp()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    QSignalSpy zoom(view, &GridViewBase::zoomChanged);
    view->options()->setZoomFactor(0.1);
    QCOMPARE(view->options()->zoomFactor(), 0.25);
    QCOMPARE(zoom.size(), 1);
    QCOMPARE(zoom.at(0).at(0).toInt(), 25);
    view->options()->setZoomFactor(0.2);
    QCOMPARE(zoom.size(), 1);
    view->options()->setZoomFactor(0.25);
    QCOMPARE(zoom.size(), 1);
    // No upper clamp in the option itself.
    view->options()->setZoomFactor(7.0);
    QCOMPARE(view->options()->zoomFactor(), 7.0);
    // The view's own steps stay within 0.25 and 3.
    view->zoomIn();
    QCOMPARE(view->options()->zoomFactor(), 3.0);
    view->options()->setZoomFactor(0.3);
    view->zoomOut();
    QCOMPARE(view->options()->zoomFactor(), 0.25);
}

void tst_GridViews::zoomChangedRounding_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("percent");
    QTest::newRow("1.125 rounds up") << 1.125 << 113;
    QTest::newRow("2.375 rounds up") << 2.375 << 238;
    QTest::newRow("0.5") << 0.5 << 50;
    QTest::newRow("1.5") << 1.5 << 150;
    QTest::newRow("0.3") << 0.3 << 30;
    QTest::newRow("1.2549 rounds down") << 1.2549 << 125;
}

void tst_GridViews::zoomChangedRounding()
{
    QFETCH(double, factor);
    QFETCH(int, percent);
    Grid grid;
    grid.setViewType(Grid::TableView);
    QSignalSpy zoom(grid.rootView(), &GridViewBase::zoomChanged);
    grid.rootView()->options()->setZoomFactor(factor);
    QCOMPARE(zoom.size(), 1);
    QCOMPARE(zoom.at(0).at(0).toInt(), percent);
}

void tst_GridViews::zoomHostileNumbers_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("stored");
    QTest::newRow("nan") << qQNaN() << 1.0;
    QTest::newRow("+inf") << qInf() << 1.0;
    QTest::newRow("-inf") << -qInf() << 1.0;
    QTest::newRow("negative") << -4.0 << 0.25;
    QTest::newRow("huge") << 1e300 << 1e300;
    QTest::newRow("lowest") << std::numeric_limits<double>::lowest() << 0.25;
}

void tst_GridViews::zoomHostileNumbers()
{
    QFETCH(double, factor);
    QFETCH(double, stored);
    Grid grid;
    grid.resize(200, 120);
    grid.setViewType(Grid::TableView);
    GridViewOptions *o = grid.rootView()->options();
    QSignalSpy zoom(grid.rootView(), &GridViewBase::zoomChanged);
    if (!qIsFinite(factor))
        QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression("GridViewOptions::setZoomFactor: .* is not a finite factor"));
    o->setZoomFactor(factor);
    QCOMPARE(o->zoomFactor(), stored);
    if (stored == 1e300)
        QCOMPARE(zoom.at(0).at(0).toInt(), std::numeric_limits<int>::max());
    grid.setScaleFactor(factor);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.viewport()->repaint();
}

void tst_GridViews::scaleFactorFollowsZoom()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewOptions *o = grid.rootView()->options();
    QVERIFY(grid.setScaleFactor(1.5));
    QCOMPARE(grid.scaleFactor(), 1.5);
    QVERIFY(!grid.setScaleFactor(1.5));
    o->setZoomEnabled(false);
    QCOMPARE(grid.scaleFactor(), 1.0);
    QCOMPARE(o->zoomFactor(), 1.0);
    QVERIFY(!grid.setScaleFactor(2.0));
    o->setZoomEnabled(true);
    QCOMPARE(o->zoomFactor(), 2.0);
}

void tst_GridViews::fontChangeResetsFonts()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewOptions *o = grid.rootView()->options();
    QFont header = grid.font();
    header.setItalic(true);
    o->setGroupsHeaderTextFont(header);
    QFont level = grid.font();
    level.setBold(true);
    o->setGroupRowFont(level, 2);
    QFont own = grid.font();
    own.setPointSize(21);
    o->setColumnFont(own);
    o->setCellFont(own);
    QFont changed = grid.font();
    changed.setPointSize(15);
    grid.setFont(changed);
    QCOMPARE(o->columnFont().pointSize(), 15);
    QCOMPARE(o->cellFont().pointSize(), 15);
    QVERIFY(o->groupsHeaderTextFont().italic());
    QVERIFY(o->groupRowFont(2).bold());
}

void tst_GridViews::paletteChangeResetsGridLineColour()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewOptions *o = grid.rootView()->options();
    QStyleOptionViewItem option;
    option.initFrom(&grid);
    const QColor styleColour
            = QColor::fromRgba(QRgb(grid.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &grid)));
    QCOMPARE(o->gridLineColor(), styleColour);
    o->setGridLineColor(Qt::magenta);
    QCOMPARE(o->gridLineColor(), QColor(Qt::magenta));
    QPalette p = grid.palette();
    p.setColor(QPalette::Base, QColor(250, 250, 240));
    grid.setPalette(p);
    option.initFrom(&grid);
    QCOMPARE(o->gridLineColor(),
            QColor::fromRgba(QRgb(grid.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &grid))));
}

void tst_GridViews::sortEnabledClears()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    QSignalSpy sorting(view, &GridViewBase::sortingChanged);
    view->options()->setSortEnabled(false);
    view->options()->setSortEnabled(false);
    QCOMPARE(sorting.size(), 2);
    view->options()->setSortEnabled(true);
    QCOMPARE(sorting.size(), 2);
}

void tst_GridViews::groupRowFont()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewOptions *o = grid.rootView()->options();
    QCOMPARE(o->groupRowFont(3), o->cellFont());
    QFont f;
    f.setItalic(true);
    o->setGroupRowFont(f, -7);
    QVERIFY(o->groupRowFont(-1).italic());
    QVERIFY(o->groupRowFont(3).italic());
    QCOMPARE(o->groupRowFont(3).family(), o->cellFont().family());
}

void tst_GridViews::groupPalette_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("darkerFactor");
    QTest::newRow("level 0") << 0 << 200;
    QTest::newRow("level 1") << 1 << 180;
    QTest::newRow("level 5 keeps the window colour") << 5 << 100;
    QTest::newRow("level 12 like level 2") << 12 << 160;
    QTest::newRow("level 10 like level 0") << 10 << 200;
}

void tst_GridViews::groupPalette()
{
    QFETCH(int, level);
    QFETCH(int, darkerFactor);
    Grid grid;
    const QColor window(0xF0, 0xF0, 0xE8);
    QPalette p = grid.palette();
    p.setColor(QPalette::Window, window);
    grid.setPalette(p);
    grid.setViewType(Grid::TableView);
    GridBase::themeManager()->setShadeColor(QColor());
    const QPalette result = grid.rootView()->options()->groupPalette(level);
    QCOMPARE(result.color(QPalette::Dark), window.darker(darkerFactor));
    QCOMPARE(result.color(QPalette::BrightText), grid.palette().color(QPalette::ButtonText));
}

void tst_GridViews::groupPaletteShaded()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewOptions *o = grid.rootView()->options();
    GridThemeManager *theme = GridBase::themeManager();
    // A dark shade: its light colour is the base, lightened per level (levels 6 to 9 come out lighter).
    theme->setShadeColor(QColor(0x10, 0x10, 0x30));
    const QColor base = theme->shadePalette().color(QPalette::Light);
    const bool light = base.lightness() > 127;
    const QColor level3 = o->groupPalette(3).color(QPalette::Dark);
    QCOMPARE(level3, light ? base.darker(200 - 60) : base.lighter(120 + 60));
    QCOMPARE(o->groupPalette(0).color(QPalette::BrightText), theme->shadePalette().color(QPalette::BrightText));
    // A palette the application stored wins for the roles it sets.
    QPalette own;
    own.setColor(QPalette::Dark, Qt::red);
    o->setGroupPalette(4, own);
    QCOMPARE(o->groupPalette(4).color(QPalette::Dark), QColor(Qt::red));
    QCOMPARE(o->groupPalette(14).color(QPalette::Dark), o->groupPalette(4 + 10).color(QPalette::Dark));
    QVERIFY(o->groupPalette(14).color(QPalette::Dark) != QColor(Qt::red));
    theme->setShadeColor(QColor());
}

void tst_GridViews::dragDropMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("drag");
    QTest::addColumn<bool>("drop");
    QTest::newRow("none") << int(QAbstractItemView::NoDragDrop) << false << false;
    QTest::newRow("drag only") << int(QAbstractItemView::DragOnly) << true << false;
    QTest::newRow("drop only") << int(QAbstractItemView::DropOnly) << false << true;
    QTest::newRow("drag drop") << int(QAbstractItemView::DragDrop) << true << true;
    QTest::newRow("internal move") << int(QAbstractItemView::InternalMove) << true << true;
}

void tst_GridViews::dragDropMode()
{
    QFETCH(int, mode);
    QFETCH(bool, drag);
    QFETCH(bool, drop);
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewOptions *o = grid.rootView()->options();
    o->setDragDropMode(QAbstractItemView::DragDropMode(mode));
    QCOMPARE(o->dragEnabled(), drag);
    QCOMPARE(o->dropEnabled(), drop);
    QCOMPARE(grid.acceptDrops(), drop);
    QCOMPARE(int(o->dragDropMode()), mode);
}

void tst_GridViews::borderStyled()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewOptions *o = grid.rootView()->options();
    o->setBorderStyled(false);
    QCOMPARE(grid.frameShape(), QFrame::Panel);
    QVERIFY(!o->borderStyled());
    o->setBorderStyled(true);
    QCOMPARE(grid.frameShape(), QFrame::StyledPanel);
    o->setBorderWidth(3);
    QCOMPARE(grid.lineWidth(), 3);
    QCOMPARE(grid.midLineWidth(), 3);
    QCOMPARE(o->borderWidth(), 3);
}

void tst_GridViews::previewExpandButton()
{
    Grid grid;
    CountingView *view = CountingView::create(&grid);
    grid.setRootView(view);
    GridViewOptions *o = view->options();
    o->setPreviewRowExpandStyle(GridViewOptions::PreviewButton);
    const int metrics = view->counter()->metricUpdates;
    o->setPreviewExpandButtonVisible(true);
    QCOMPARE(int(o->previewRowExpandStyle()), 1);
    QCOMPARE(view->counter()->metricUpdates, metrics + 1);
    o->setPreviewExpandButtonVisible(true);
    QCOMPARE(view->counter()->metricUpdates, metrics + 1);
    o->setPreviewExpandButtonVisible(false);
    QCOMPARE(int(o->previewRowExpandStyle()), 0);
}

void tst_GridViews::viewKindOptions()
{
    Grid grid;
    grid.setViewType(Grid::BandedTableView);
    GridViewBase *banded = grid.rootView();
    QVERIFY(GridTableViewOptions::get(banded));
    QVERIFY(GridBandedTableViewOptions::get(banded));
    QVERIFY(!GridCardViewOptions::get(banded));
    QVERIFY(!GridTreeViewOptions::get(banded));
    // The band font is the column font in bold, also after a font change.
    GridBandedTableViewOptions *bands = GridBandedTableViewOptions::get(banded);
    QCOMPARE(bands->bandFont().weight(), int(QFont::Bold));
    QFont f = grid.font();
    f.setPointSize(17);
    bands->setBandFont(QFont(QStringLiteral("Serif"), 9));
    grid.setFont(f);
    QCOMPARE(bands->bandFont().pointSize(), 17);
    QCOMPARE(bands->bandFont().weight(), int(QFont::Bold));
    QCOMPARE(bands->bandPen(), banded->options()->columnPen());
    QCOMPARE(bands->bandsQuickCustomizationMaxDropDownCount(), 10);

    grid.setViewType(Grid::TableView);
    QVERIFY(!GridBandedTableViewOptions::get(grid.rootView()));
    GridTableViewOptions *table = GridTableViewOptions::get(grid.rootView());
    QCOMPARE(table->fixedSeparatorPen().width(), 2);
    QCOMPARE(table->fixedSeparatorColor(), QColor(Qt::black));
    QCOMPARE(table->columnsQuickCustomizationMaxDropDownCount(), 15);

    CardGrid cards;
    cards.setViewType(CardGrid::CardView);
    GridCardViewOptions *card = GridCardViewOptions::get(cards.rootView());
    QVERIFY(card);
    QVERIFY(!GridTreeViewOptions::get(cards.rootView()));
    QCOMPARE(card->itemTitleText(), QStringLiteral("Record"));
    card->setMinimumItemCount(0);
    QCOMPARE(card->minimumItemCount(), 1);
    card->setMinimumItemCount(-3);
    QCOMPARE(card->minimumItemCount(), 1);
    card->setMaximumItemCount(-5);
    QCOMPARE(card->maximumItemCount(), -1);
    card->setMaximumItemCount(0);
    QCOMPARE(card->maximumItemCount(), 0);

    TreeGrid trees;
    trees.setViewType(TreeGrid::BandedTreeView);
    GridTreeViewOptions *tree = GridTreeViewOptions::get(trees.rootView());
    QVERIFY(tree);
    QCOMPARE(tree->indentation(), trees.style()->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, &trees));
}

void tst_GridViews::headerBorderStyle_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("style");
    QTest::newRow("dotted") << "dotted" << int(Qt::DotLine);
    QTest::newRow("dashed") << "dashed" << int(Qt::DashLine);
    QTest::newRow("dot-dash") << "dot-dash" << int(Qt::DashDotLine);
    QTest::newRow("dot-dot-dash") << "dot-dot-dash" << int(Qt::DashDotDotLine);
    QTest::newRow("solid") << "solid" << int(Qt::SolidLine);
    QTest::newRow("double") << "double" << int(Qt::SolidLine);
}

void tst_GridViews::headerBorderStyle()
{
    QFETCH(QString, keyword);
    QFETCH(int, style);
    Grid grid;
    grid.setViewType(Grid::TableView);
    grid.setStyleSheet(QStringLiteral("Vorlin--Grid { qproperty-headerBorderStyle: %1; }").arg(keyword));
    grid.ensurePolished();
    QVERIFY(grid.styleSheetInfo()->isSet(GridStyleSheetInfo::SlotHeaderBorderStyle));
    QCOMPARE(int(grid.rootView()->options()->groupsHeaderBorderPen().style()), style);
}

void tst_GridViews::styleSheetRevert()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewOptions *o = grid.rootView()->options();
    const QPen stored = o->groupsHeaderBorderPen();
    grid.setStyleSheet(QStringLiteral("Vorlin--Grid { qproperty-headerBorderStyle: dashed; "
                                      "qproperty-headerColor: #123456; qproperty-headerHeight: 70; }"));
    grid.ensurePolished();
    QCOMPARE(grid.getHeaderColor(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(o->groupsHeaderHeight(), 70);
    QCOMPARE(o->groupsHeaderBorderPen().style(), Qt::DashLine);
    grid.setStyleSheet(QString());
    grid.ensurePolished();
    QVERIFY(!grid.getHeaderColor().isValid());
    QCOMPARE(grid.getHeaderHeight(), 0);
    QCOMPARE(o->groupsHeaderBorderPen(), stored);
    QVERIFY(o->groupsHeaderHeight() != 70);
    QCOMPARE(grid.getFixedSeparatorStyle(), 0);
}

void tst_GridViews::styleSheetWinsOverOption()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewOptions *o = grid.rootView()->options();
    o->setColumnHeight(30);
    grid.setColumnHeight(24);
    QCOMPARE(o->columnHeight(), 24);
    grid.styleSheetInfo()->clear();
    QCOMPARE(o->columnHeight(), 30);
    // A value of another type converts; one that cannot gives the type's default.
    grid.styleSheetInfo()->setValue(GridStyleSheetInfo::SlotCellHeight, QStringLiteral("18"));
    QCOMPARE(o->cellHeight(), 18);
    grid.styleSheetInfo()->setValue(GridStyleSheetInfo::SlotCellHeight, QStringLiteral("tall"));
    QCOMPARE(o->cellHeight(), 0);
    grid.setRowAutoHeight(true);
    QVERIFY(o->rowAutoHeight());
    grid.setGridLineWidth(3);
    QCOMPARE(o->gridLineWidth(), 3);
    QCOMPARE(o->gridLinePen().width(), 3);
    // An explicitly invalid colour still counts as set.
    grid.setViewBackgroundColor(QColor());
    QVERIFY(!o->backgroundColor().isValid());
}

void tst_GridViews::fixedSeparatorPen()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridTableViewOptions *t = GridTableViewOptions::get(grid.rootView());
    t->setFixedSeparatorPen(QPen(QBrush(Qt::blue), 2.0, Qt::DotLine));
    grid.setFixedSeparatorWidth(5);
    QCOMPARE(t->fixedSeparatorPen().width(), 5);
    QCOMPARE(t->fixedSeparatorPen().style(), Qt::DotLine);
    QCOMPARE(t->fixedSeparatorPen().color(), QColor(Qt::blue));
    QCOMPARE(t->fixedSeparatorColor(), QColor(Qt::blue));
    QCOMPARE(t->fixedSeparatorWidth(), 5);
    // dot-dot-dash, as the style-sheet engine of this Qt numbers it.
    grid.setFixedSeparatorStyle(GridStyleSheetInfo::solidBorderStyleValue() + 4);
    QCOMPARE(t->fixedSeparatorPen().style(), Qt::DashDotDotLine);
}

void tst_GridViews::groupColorLevelFromStyleSheet()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewOptions *o = grid.rootView()->options();
    const QColor level11 = o->groupPalette(11).color(QPalette::Dark);
    const QColor level9 = o->groupPalette(9).color(QPalette::Dark);
    grid.setStyleSheet(QStringLiteral("Vorlin--Grid { qproperty-groupColorLevel3: red; "
                                      "qproperty-groupColorLevel7: blue; }"));
    grid.ensurePolished();
    QCOMPARE(o->groupPalette(3).color(QPalette::Dark), QColor(Qt::red));
    QCOMPARE(o->groupPalette(7).color(QPalette::Dark), QColor(Qt::blue));
    QCOMPARE(o->groupPalette(11).color(QPalette::Dark), level11);
    QCOMPARE(o->groupPalette(9).color(QPalette::Dark), level9);
}

void tst_GridViews::styleTemplateWidget()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    QWidget *rows = grid.styleTemplateWidget(QAbstractItemView::SelectRows);
    auto *table = qobject_cast<QTableView *>(rows);
    QVERIFY(table);
    QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(table->alternatingRowColors(), true);
    QCOMPARE(grid.styleTemplateWidget(QAbstractItemView::SelectItems), rows);
    QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectItems);
    grid.setStyleSheet(QStringLiteral("Vorlin--Grid { background: white; }"));
    QCOMPARE(grid.styleTemplateWidget(QAbstractItemView::SelectRows), static_cast<QWidget *>(&grid));
}

void tst_GridViews::eventArgsDefaults()
{
    SummaryTextEventArgs summary(nullptr, GridSummary::Sum, 12, QStringLiteral("12"));
    QCOMPARE(summary.textColor(), QColor(Qt::transparent));
    QCOMPARE(summary.backgroundColor(), QColor(Qt::transparent));
    QCOMPARE(summary.textAlignment(), Qt::AlignRight | Qt::AlignVCenter);
    QVERIFY(!summary.isHandled());

    CellButtonEventArgs button(GridRow(), 2, 1);
    QVERIFY(button.isEnabled());
    QCOMPARE(button.columnIndex(), 2);
    QVERIFY(!button.modelIndex().isValid());

    PreviewRowArgs preview(GridRow(), nullptr);
    QVERIFY(!preview.index().isValid());

    EditorValidationEventArgs validation(nullptr, 1, 2);
    QVERIFY(validation.isValueValid());
    QCOMPARE(validation.errorHint(), QStringLiteral("Validation Error"));
    QVERIFY(!validation.isEditingValueReplaced());
    validation.setEditingValue(5);
    QVERIFY(validation.isEditingValueReplaced());

    DragDropArgs drop(nullptr, 3, 1, QModelIndex());
    QCOMPARE(drop.supportedDropActions(), Qt::DropActions(Qt::CopyAction | Qt::MoveAction));
    QCOMPARE(drop.defaultDropAction(), Qt::CopyAction);
    QVERIFY(drop.isAccepted());
    DragArgs drag(nullptr);
    QCOMPARE(drag.row(), -1);
    QCOMPARE(drag.column(), -1);

    NewRowEventArgs newRow;
    QVERIFY(!newRow.isModified());

    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    std::unique_ptr<QStandardItemModel> model(makeModel(4, 2));
    view->setModel(model.get());
    BandLike band(view);
    EditorEventArgs onBand(&band, GridRow(), 0);
    QVERIFY(!onBand.dataBinding());
    EditorEventArgs onColumn(view->column(1), GridRow(), 0);
    QVERIFY(onColumn.dataBinding());
    QCOMPARE(onColumn.dataBinding()->column(), 1);

    QList<int> rows {2, 0};
    RowRemovingEventArgs removing(view, rows);
    QCOMPARE(removing.count(), 2);
    QCOMPARE(removing.index(0), model->index(2, 0));
    QVERIFY(!removing.index(2).isValid());
    QVERIFY(!removing.index(-1).isValid());
}

void tst_GridViews::sqlCreateModel()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        QSKIP("the SQLite driver of Qt SQL is not installed");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("create"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        // An empty name is refused before the database is touched.
        QVERIFY(!GridSQLSupport::createSQLModel(db, QString(), this));
        QVERIFY(!db.isOpen());
        // A closed database that can be opened is opened.
        QSqlTableModel *missing = GridSQLSupport::createSQLModel(db, QStringLiteral("nothing_here"), this);
        QVERIFY(!missing);
        QVERIFY(db.isOpen());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO people (name) VALUES ('Ada'), ('Bo')")));
        QSqlTableModel *model = GridSQLSupport::createSQLModel(db, QStringLiteral("people"), this);
        QVERIFY(model);
        QCOMPARE(model->parent(), this);
        QCOMPARE(model->rowCount(), 2);
        // A name that is not a plain identifier reaches no statement of ours.
        QVERIFY(!GridSQLSupport::createSQLModel(db, QStringLiteral("people; DROP TABLE people"), this));
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM people")) && q.next());
        QCOMPARE(q.value(0).toInt(), 2);
        delete model;
        QSqlDatabase invalid;
        QVERIFY(!GridSQLSupport::createSQLModel(invalid, QStringLiteral("people"), this));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("create"));
}

void tst_GridViews::sqlPrimaryKey()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        QSKIP("the SQLite driver of Qt SQL is not installed");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("keys"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE items (id INTEGER PRIMARY KEY AUTOINCREMENT, label TEXT)")));
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE codes (code TEXT PRIMARY KEY, label TEXT)")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO items (label) VALUES ('one')")));

        Grid grid;
        grid.setViewType(Grid::TableView);
        GridViewBase *view = grid.rootView();
        std::unique_ptr<QSqlTableModel> items(GridSQLSupport::createSQLModel(db, QStringLiteral("items"), nullptr));
        QVERIFY(items);
        // The view marks key columns as it creates them.
        view->setModel(items.get());
        QCOMPARE(view->columnCount(), 2);
        QVERIFY(qobject_cast<GridColumn *>(view->column(0))->dataBinding()->isAutoValue());
        QVERIFY(!qobject_cast<GridColumn *>(view->column(1))->dataBinding()->isAutoValue());

        // A bound name that differs in letter case only is not the key field.
        std::unique_ptr<QSqlTableModel> again(GridSQLSupport::createSQLModel(db, QStringLiteral("items"), nullptr));
        view->options()->setAutoCreateColumns(false);
        view->setModel(again.get());
        QCOMPARE(view->columnCount(), 0);
        again->setHeaderData(0, Qt::Horizontal, QStringLiteral("ID"));
        GridColumnBase *upper = view->addColumn(0);
        QVERIFY(!qobject_cast<GridColumn *>(upper)->dataBinding()->isAutoValue());

        // A key that the database does not generate marks nothing; other models and bands are left alone.
        std::unique_ptr<QSqlTableModel> codes(GridSQLSupport::createSQLModel(db, QStringLiteral("codes"), nullptr));
        view->options()->setAutoCreateColumns(true);
        view->setModel(codes.get());
        QVERIFY(!qobject_cast<GridColumn *>(view->column(0))->dataBinding()->isAutoValue());
        BandLike band(view);
        GridSQLSupport::setPrimaryKey(items.get(), &band);
        GridSQLSupport::setPrimaryKey(nullptr, view->column(0));
        std::unique_ptr<QStandardItemModel> plain(makeModel(1, 1));
        GridSQLSupport::setPrimaryKey(plain.get(), view->column(0));
        view->setModel(nullptr);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("keys"));
}

void tst_GridViews::loadTranslation_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::newRow("german interface") << "german";
    QTest::newRow("english, then italian") << "english";
    QTest::newRow("chinese") << "chinese";
    QTest::newRow("longer names fall back") << "fallback";
    QTest::newRow("every language") << "languages";
}

// The installed translation lasts for the process, so each sequence runs in a process of its own.
void tst_GridViews::loadTranslation()
{
    QFETCH(QString, scenario);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VLN_GRID_TRANSLATION_SCENARIO"), scenario);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
}

void tst_GridViews::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("magentaMasked");
    const QSize icon(16, 16);
    const QSize cursor(32, 32);
    QTest::newRow("sum") << ":/res/Grid/summaryMenuSum.png" << icon << false;
    QTest::newRow("min") << ":/res/Grid/summaryMenuMin.png" << icon << false;
    QTest::newRow("max") << ":/res/Grid/summaryMenuMax.png" << icon << false;
    QTest::newRow("count") << ":/res/Grid/summaryMenuCount.png" << icon << false;
    QTest::newRow("average") << ":/res/Grid/summaryMenuAvg.png" << icon << false;
    QTest::newRow("preview button") << ":res/Grid/preview_row_button.png" << icon << false;
    QTest::newRow("remove cursor") << ":res/Grid/remove_cursor.png" << cursor << true;
    QTest::newRow("scroll cursor") << ":res/Grid/scroll_left_cursor.png" << cursor << true;
    QTest::newRow("table icon") << ":res/Grid/combobox_table_icon.png" << icon << true;
    QTest::newRow("image icon") << ":res/Grid/combobox_image_icon.png" << icon << true;
    QTest::newRow("text icon") << ":res/Grid/combobox_text_icon.png" << icon << true;
}

void tst_GridViews::pictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, magentaMasked);
    Grid grid;
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    int drawn = 0;
    int magenta = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == QColor(Qt::magenta))
                ++magenta;
            else if (c.alpha() > 0)
                ++drawn;
        }
    }
    QVERIFY(drawn > 0);
    // Masked pictures keep their corners magenta, the others are transparent there.
    QCOMPARE(image.pixelColor(0, 0) == QColor(Qt::magenta), magentaMasked);
    QCOMPARE(magenta > 0, magentaMasked);
    if (!magentaMasked)
        QCOMPARE(image.pixelColor(0, 0).alpha() < 255, true);
}

void tst_GridViews::millionRowsRendered_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("96 dpi") << 1.0;
    QTest::newRow("pixel ratio 2") << 2.0;
}

void tst_GridViews::millionRowsRendered()
{
    QFETCH(double, ratio);
    Grid grid;
    grid.resize(320, 200);
    grid.setViewType(Grid::TableView);
    // A model that answers from arithmetic, so that a million rows cost no memory of their own.
    class Million : public QAbstractTableModel
    {
    public:
        int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 1000000; }
        int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 4; }
        QVariant data(const QModelIndex &index, int role) const override
        {
            return role == Qt::DisplayRole ? QVariant(index.row() * 4 + index.column()) : QVariant();
        }
    } model;
    grid.rootView()->setModel(&model);
    QCOMPARE(grid.rootView()->columnCount(), 4);
    QCOMPARE(grid.rootView()->modelController()->getGridRowCount(), 1000000);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QImage image(grid.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    grid.render(&image);
    // Nothing left unpainted inside the frame: the view fills its area with the view background.
    const QColor background = grid.rootView()->options()->backgroundColor();
    const QPoint inside = grid.viewport()->geometry().center() * ratio;
    QCOMPARE(image.pixelColor(inside), background);
    const QString out = TestSupport::galleryOutputDir();
    if (!out.isEmpty())
        image.save(QStringLiteral("%1/grid-million-dpr%2.png").arg(out).arg(ratio));
}

void tst_GridViews::renderedBeforeShownAlike_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("editor");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("changed");
    const QList<QPair<const char *, int>> views = {{"table", 0}, {"banded", 1}, {"vertical", 2}, {"tree", 3},
            {"card", 4}};
    const QList<QPair<const char *, int>> editors = {{"text", GridEditor::String},
            {"check box", GridEditor::CheckBox}, {"progress", GridEditor::Progress}, {"colour", GridEditor::Color},
            {"combo box", GridEditor::ComboBox}, {"date", GridEditor::Date}, {"picture", GridEditor::Picture}};
    for (const auto &view : views) {
        for (const auto &editor : editors) {
            for (double ratio : {1.0, 2.0}) {
                QTest::addRow("%s, %s, ratio %g, first picture", view.first, editor.first, ratio)
                        << view.second << editor.second << ratio << false;
                QTest::addRow("%s, %s, ratio %g, column widened after a picture", view.first, editor.first, ratio)
                        << view.second << editor.second << ratio << true;
            }
        }
    }
}

// Export and thumbnails draw a grid that was never on screen: the picture must be the
// one the shown grid draws, embedded widgets included.
void tst_GridViews::renderedBeforeShownAlike()
{
    QFETCH(int, view);
    QFETCH(int, editor);
    QFETCH(double, ratio);
    QFETCH(bool, changed);
    QStandardItemModel model(3, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    QImage picture(24, 12, QImage::Format_ARGB32);
    picture.fill(QColor(200, 60, 60));
    for (int r = 0; r < 3; ++r) {
        model.setData(model.index(r, 0), QStringLiteral("row %1").arg(r));
        const QModelIndex value = model.index(r, 1);
        switch (editor) {
        case GridEditor::CheckBox: model.setData(value, r != 1); break;
        case GridEditor::Progress: model.setData(value, 30 * r + 10); break;
        case GridEditor::Color: model.setData(value, QColor(30, 120 + 40 * r, 200)); break;
        case GridEditor::ComboBox:
            model.setData(value, QStringLiteral("Second"));
            model.setData(value, QStringList {"First", "Second", "Third"}, ComboBoxRole);
            break;
        case GridEditor::Date: model.setData(value, QDate(2024, 3, 9 + r)); break;
        case GridEditor::Picture: model.setData(value, picture); break;
        default: model.setData(value, QStringLiteral("value %1").arg(r)); break;
        }
    }
    // The focus stays on a line edit beside the grid: a focused grid draws its focused cell's frame.
    QWidget window;
    auto *edit = new QLineEdit(&window);
    edit->setGeometry(0, 0, 420, 24);
    GridBase *grid = nullptr;
    if (view == 3) {
        auto *tree = new TreeGrid;
        tree->setViewType(TreeGrid::TreeView);
        grid = tree;
    } else if (view == 4) {
        auto *cards = new CardGrid;
        cards->setViewType(CardGrid::CardView);
        grid = cards;
    } else {
        auto *table = new Grid;
        table->setViewType(view == 0 ? Grid::TableView : view == 1 ? Grid::BandedTableView : Grid::TableViewVertical);
        grid = table;
    }
    grid->setParent(&window);
    grid->setGeometry(0, 30, 420, 260);
    window.resize(420, 290);
    edit->setFocus();
    grid->rootView()->setModel(&model);
    auto *column = qobject_cast<GridColumn *>(grid->rootView()->column(1));
    QVERIFY(column);
    column->setEditorType(GridEditor::Type(editor));
    const auto render = [&] {
        QImage image(grid->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta);
        grid->render(&image);
        return image;
    };
    QCoreApplication::processEvents();
    if (changed) {
        // Cells move under widgets already placed by an earlier picture.
        render();
        column->setWidth(150);
    }
    const QImage before = render();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QVERIFY(!grid->hasFocus());
    const QImage shown = render();
    const QString out = TestSupport::galleryOutputDir();
    if (!out.isEmpty() && before != shown) {
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("[ ,]+"), "-");
        before.save(QStringLiteral("%1/before-%2.png").arg(out, name));
        shown.save(QStringLiteral("%1/shown-%2.png").arg(out, name));
    }
    QVERIFY(before == shown);
}

void tst_GridViews::laidOutRightAfterChange_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("change");
    // Each change brings a scroll bar or takes one away. Changes: 0 a column widened past the view's
    // width (or a card wider than the view), 1 records added past the view's end, 2 the wide columns
    // (in a banded view their band) hidden again.
    QTest::newRow("card, many records") << 4 << 40 << 0;
    QTest::newRow("card, two records") << 4 << 2 << 0;
    QTest::newRow("vertical card, two records") << 5 << 2 << 0;
    const QList<QPair<const char *, int>> views = {{"table", 0}, {"banded", 1}, {"vertical", 2}, {"tree", 3}};
    for (const auto &view : views) {
        // Widening brings no bar to the vertical table at this size; adding and hiding do.
        if (view.second != 2)
            QTest::addRow("%s, column widened", view.first) << view.second << 2 << 0;
        QTest::addRow("%s, records added", view.first) << view.second << 2 << 1;
        QTest::addRow("%s, wide columns hidden", view.first) << view.second << 2 << 2;
    }
    QTest::newRow("card, records added") << 4 << 2 << 1;
}

// A picture taken right after a change through the API is the one the next event-loop turn
// would give: the scroll bars a change brings or takes away size the view at once.
void tst_GridViews::laidOutRightAfterChange()
{
    QFETCH(int, view);
    QFETCH(int, records);
    QFETCH(int, change);
    QStandardItemModel model(records, 3);
    for (int r = 0; r < records; ++r) {
        for (int c = 0; c < 3; ++c)
            model.setData(model.index(r, c), QStringLiteral("r%1 c%2").arg(r).arg(c));
    }
    std::unique_ptr<GridBase> grid;
    if (view == 3) {
        auto *tree = new TreeGrid;
        tree->setViewType(TreeGrid::TreeView);
        grid.reset(tree);
    } else if (view >= 4) {
        auto *cards = new CardGrid;
        cards->setViewType(view == 4 ? CardGrid::CardView : CardGrid::CardViewVertical);
        grid.reset(cards);
    } else {
        auto *table = new Grid;
        table->setViewType(view == 0 ? Grid::TableView : view == 1 ? Grid::BandedTableView : Grid::TableViewVertical);
        grid.reset(table);
    }
    grid->resize(420, 260);
    GridViewBase *v = grid->rootView();
    v->setModel(&model);
    const auto render = [&] {
        QImage image(grid->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        grid->render(&image);
        return image;
    };
    const auto widen = [v] {
        if (auto *banded = qobject_cast<GridBandedTableView *>(v))
            banded->getBand(0)->setWidth(800);
        v->column(1)->setWidth(400);
        v->column(2)->setWidth(400);
    };
    if (change == 2)
        widen();
    QCoreApplication::processEvents();
    render();
    auto *banded = qobject_cast<GridBandedTableView *>(v);
    if (change == 0) {
        v->column(1)->setWidth(400);
        if (banded)
            banded->getBand(0)->setWidth(800);
    } else if (change == 1) {
        for (int r = 0; r < 40; ++r)
            model.appendRow(
                    {new QStandardItem(QStringLiteral("added %1").arg(r)), new QStandardItem, new QStandardItem});
    } else if (banded) {
        banded->getBand(0)->setVisible(false);
    } else {
        v->column(1)->setVisible(false);
        v->column(2)->setVisible(false);
    }
    const QImage now = render();
    QCoreApplication::processEvents();
    QVERIFY(now == render());
    // The pass the change ran left nothing that a whole pass more would place otherwise.
    v->layout()->updateLayout();
    QVERIFY(now == render());
}

void tst_GridViews::rootFollowsViewport_data()
{
    QTest::addColumn<int>("view");
    const QList<QPair<const char *, int>> views
            = {{"table", 0}, {"banded", 1}, {"vertical", 2}, {"tree", 3}, {"card", 4}, {"vertical card", 5}};
    for (const auto &view : views)
        QTest::newRow(view.first) << view.second;
}

// A grid filled while it is still small (both bars due) and then laid out large in a window:
// the bars go while the viewport's first resize is delivered, and the view still takes the
// viewport's whole size.
void tst_GridViews::rootFollowsViewport()
{
    QFETCH(int, view);
    QStandardItemModel model(3, 3);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            model.setData(model.index(r, c), QStringLiteral("r%1 c%2").arg(r).arg(c));
    }
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    GridBase *grid = nullptr;
    if (view == 3) {
        auto *tree = new TreeGrid(&window);
        tree->setViewType(TreeGrid::TreeView);
        grid = tree;
    } else if (view >= 4) {
        auto *cards = new CardGrid(&window);
        cards->setViewType(view == 4 ? CardGrid::CardView : CardGrid::CardViewVertical);
        grid = cards;
    } else {
        auto *table = new Grid(&window);
        table->setViewType(view == 0 ? Grid::TableView : view == 1 ? Grid::BandedTableView : Grid::TableViewVertical);
        grid = table;
    }
    layout->addWidget(grid);
    grid->rootView()->setModel(&model);
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QVERIFY(grid->horizontalScrollBar()->parentWidget()->isHidden());
    QVERIFY(grid->verticalScrollBar()->parentWidget()->isHidden());
    QCOMPARE(grid->rootView()->layout()->rect().size(), grid->viewport()->size());
}

void tst_GridViews::captionShownWhenChanged_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("shows");
    QTest::addColumn<double>("ratio");
    // What shows the caption: 0 the column header (or a card's caption), 1 a band's header,
    // 2 the group panel and the group rows, 3 the field chooser.
    const QList<std::tuple<const char *, int, int>> kinds
            = {{"table", 0, 0}, {"banded", 1, 0}, {"banded, band", 1, 1}, {"vertical", 2, 0}, {"tree", 3, 0},
                    {"card", 4, 0}, {"vertical card", 5, 0}, {"table, grouped", 0, 2}, {"card, field chooser", 4, 3}};
    for (const auto &[name, view, shows] : kinds) {
        for (double ratio : {1.0, 2.0})
            QTest::addRow("%s, ratio %g", name, ratio) << view << shows << ratio;
    }
}

// A caption changed on a shown grid shows at once wherever the caption is drawn, whole and
// inside its room.
void tst_GridViews::captionShownWhenChanged()
{
    QFETCH(int, view);
    QFETCH(int, shows);
    QFETCH(double, ratio);
    QStandardItemModel model(3, 3);
    model.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value"), QStringLiteral("Note")});
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            model.setData(model.index(r, c), QStringLiteral("r%1 c%2").arg(r).arg(c));
    }
    QWidget window;
    GridBase *grid = nullptr;
    if (view == 3) {
        auto *tree = new TreeGrid(&window);
        tree->setViewType(TreeGrid::TreeView);
        grid = tree;
    } else if (view >= 4) {
        auto *cards = new CardGrid(&window);
        cards->setViewType(view == 4 ? CardGrid::CardView : CardGrid::CardViewVertical);
        grid = cards;
    } else {
        auto *table = new Grid(&window);
        table->setViewType(view == 0 ? Grid::TableView : view == 1 ? Grid::BandedTableView : Grid::TableViewVertical);
        grid = table;
    }
    grid->setGeometry(0, 0, 520, 360);
    window.resize(520, 360);
    GridViewBase *v = grid->rootView();
    v->setModel(&model);
    GridColumnBase *target = v->column(1);
    if (shows == 1)
        target = qobject_cast<GridBandedTableView *>(v)->getBand(0);
    if (shows == 2) {
        v->options()->setGroupsHeader(true);
        qobject_cast<GridColumn *>(target)->setGroupIndex(0);
    }
    if (shows == 3)
        v->showFieldChooser();
    QVERIFY(target);
    // Room for the whole caption.
    if (auto *banded = qobject_cast<GridBandedTableView *>(v))
        banded->getBand(0)->setWidth(480);
    v->column(1)->setWidth(160);
    const QString old = target->caption();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();

    struct Painted : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            count += e->type() == QEvent::Paint;
            return false;
        }
    } painted;
    grid->viewport()->installEventFilter(&painted);
    // Longer than the old one, with a letter that only a fallback font has.
    const QLatin1String words("Quantity on hand");
    const QString caption = words + QStringLiteral(" \U0001D4D0");
    target->setCaption(caption);
    QCoreApplication::processEvents();
    grid->viewport()->removeEventFilter(&painted);
    QVERIFY(painted.count > 0);

    const QList<TestSupport::TextRun> runs = TestSupport::recordTexts(grid, ratio);
    int found = 0;
    for (const TestSupport::TextRun &run : runs) {
        QVERIFY2(run.text != old && !run.text.startsWith(old + QLatin1Char(':')), qPrintable(run.text));
        // The letter of the fallback font comes as a run of its own.
        const QString text = run.text.trimmed();
        const bool ours = shows == 2 ? text.contains(words) : text == words;
        if (!ours || !run.elidedFrom.isEmpty())
            continue;
        // A card partly scrolled out of the view is cut by scrolling, not clipped.
        const QRect box = run.box.adjusted(0.5, 0.5, -0.5, -0.5).toAlignedRect();
        if (!run.widgetVisible.boundingRect().contains(box))
            continue;
        ++found;
        // Inside its clip, half a pixel given for fractional metrics.
        if (run.clipped) {
            QVERIFY2(run.clip.boundingRect().contains(box.adjusted(1, 1, -1, -1)),
                    qPrintable(QStringLiteral("%1 outside its clip").arg(run.text)));
        }
    }
    // Cards: every card's caption; grouped: the group panel's tab and every group row.
    QVERIFY2(found >= (shows >= 2 || view >= 4 ? 2 : 1), qPrintable(QString::number(found)));
    GraphicPrimitive *panel = nullptr;
    if (shows == 2)
        panel = v->layout()->groupPanel();
    else if (shows == 3)
        panel = v->layout()->fieldChooser();
    if (panel) {
        const QPoint at = grid->viewport()->mapTo(grid, panel->mapToSite(QPoint(0, 0)));
        const QRectF area = QRectF(QRect(at, panel->rect().size())).adjusted(0, 0, 1, 1);
        const QRectF scaled(area.topLeft() * ratio, area.size() * ratio);
        QVERIFY(std::any_of(runs.cbegin(), runs.cend(), [&](const TestSupport::TextRun &run) {
            return run.text.trimmed() == words && scaled.contains(run.box);
        }));
    }
}

// Captions changed inside a batch are laid out once, at its end; one changed alone at once.
void tst_GridViews::captionsLaidOutOncePerBatch()
{
    QStandardItemModel model(3, 3);
    Grid grid;
    grid.setViewType(Grid::BandedTableView);
    grid.resize(420, 260);
    auto *v = qobject_cast<GridBandedTableView *>(grid.rootView());
    QVERIFY(v);
    v->setModel(&model);
    QCoreApplication::processEvents();
    GridColumnHeaderLayout *header = v->layout()->columnHeaderLayout();
    int generation = header->layoutGeneration();
    v->beginUpdate();
    for (int i = 0; i < 3; ++i)
        v->column(i)->setCaption(QStringLiteral("Caption %1").arg(i));
    v->getBand(0)->setCaption(QStringLiteral("Band"));
    QCOMPARE(header->layoutGeneration(), generation);
    v->endUpdate();
    QCOMPARE(header->layoutGeneration() - generation, 1);
    QCOMPARE(v->column(2)->caption(), QStringLiteral("Caption 2"));

    generation = header->layoutGeneration();
    v->column(0)->setCaption(QStringLiteral("Other"));
    QCOMPARE(header->layoutGeneration() - generation, 1);
    generation = header->layoutGeneration();
    v->column(0)->setCaption(QStringLiteral("Other"));
    QCOMPARE(header->layoutGeneration(), generation);

    // The model renames a column inside the controller's own bracket.
    generation = header->layoutGeneration();
    QVERIFY(model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Renamed")));
    QCOMPARE(v->column(1)->caption(), QStringLiteral("Renamed"));
    QCOMPARE(header->layoutGeneration() - generation, 1);
}


// --- Wide rows ------------------------------------------------------------------------------

namespace {

enum WideKind { WideTable, WideBanded, WideTree, WideBandedTree };

// A grid far wider than its rows area: 120 columns of 60 pixels in 640 pixels.
struct WideGrid
{
    static constexpr int kColumns = 120;
    explicit WideGrid(int kind, int fixedColumns = 0, int records = 12)
    {
        model.setColumnCount(kColumns);
        const bool tree = kind == WideTree || kind == WideBandedTree;
        for (int r = 0; r < records; ++r) {
            QList<QStandardItem *> items;
            for (int c = 0; c < kColumns; ++c)
                items << new QStandardItem(QStringLiteral("r%1c%2").arg(r).arg(c));
            if (tree) {
                for (int k = 0; k < 3; ++k) {
                    QList<QStandardItem *> children;
                    for (int c = 0; c < kColumns; ++c)
                        children << new QStandardItem(QStringLiteral("r%1k%2c%3").arg(r).arg(k).arg(c));
                    items.first()->appendRow(children);
                }
            }
            model.appendRow(items);
        }
        if (tree) {
            auto *g = new TreeGrid;
            g->setViewType(kind == WideTree ? TreeGrid::TreeView : TreeGrid::BandedTreeView);
            grid.reset(g);
        } else {
            auto *g = new Grid;
            g->setViewType(kind == WideTable ? Grid::TableView : Grid::BandedTableView);
            grid.reset(g);
        }
        grid->resize(640, 360);
        GridViewBase *v = grid->rootView();
        v->setModel(&model);
        v->beginUpdate();
        for (int c = 0; c < v->columnCount(); ++c)
            v->column(c)->setWidth(60);
        if (fixedColumns) {
            v->setColumnFixedPosition(v->column(0), ItemPositionStart);
            v->setColumnFixedPosition(v->column(kColumns - 1), ItemPositionEnd);
        }
        v->endUpdate();
        if (tree)
            v->expandAll();
        grid->show();
        grid->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(grid.get()));
        grid->viewport()->setFocus();
        QCoreApplication::processEvents();
    }
    GridViewBase *view() const { return grid->rootView(); }
    GridViewPrimitiveBase *root() const { return view()->layout(); }
    void settle()
    {
        root()->updateRowsScrollTimeout();
        QCoreApplication::processEvents();
    }
    void scrollSideways(int value)
    {
        grid->horizontalScrollBar()->setValue(value);
        settle();
    }
    // The cell primitive drawn at a viewport point, or null.
    GridTableCellPrimitiveAbstract *cellAt(const QPoint &at) const
    {
        for (GraphicPrimitive *p = grid->viewportControl()->hitTest(at); p; p = p->parentGP()) {
            if (p->id() == GridHitInfo::Cell)
                return static_cast<GridTableCellPrimitiveAbstract *>(p);
        }
        return nullptr;
    }
    // Every viewport point of the first rows whose column the layout knows must hit that
    // column's cell; the first mismatch is returned as text.
    // Whether the cell of a row and column is hit somewhere along the row.
    bool cellShown(int rowIndex, int columnIndex) const
    {
        GraphicPrimitive *area = root()->rowsPrimitive();
        for (const GridLaidOutRow &row : root()->laidOutRows()) {
            if (row.row.rowIndex() != rowIndex)
                continue;
            for (int x = root()->rowHeaderExtent(); x < area->width(); ++x) {
                GridTableCellPrimitiveAbstract *cell = cellAt(area->mapToSite(QPoint(x, row.rect.center().y())));
                if (cell && cell->column() && cell->column()->index() == columnIndex)
                    return true;
            }
        }
        return false;
    }
    QString checkCellsInSight(int rows = 3) const
    {
        GraphicPrimitive *area = root()->rowsPrimitive();
        const QList<GridLaidOutRow> laidOut = root()->laidOutRows();
        int checked = 0;
        for (const GridLaidOutRow &row : laidOut) {
            if (checked == rows)
                break;
            if (row.kind != GridRowLayoutItem::DataRow)
                continue;
            ++checked;
            const int y = row.rect.center().y();
            // The row header lies over the start of the row.
            for (int x = root()->rowHeaderExtent(); x < area->width();
                    x += (x + 1 < area->width() && x % 60 > 3) ? 7 : 1) {
                const QPoint at = area->mapToSite(QPoint(x, y));
                int column = -1;
                if (root()->rowAt(QPoint(x, y), &column) < 0 || column < 0)
                    continue;
                GridTableCellPrimitiveAbstract *cell = cellAt(at);
                const int hit = cell && cell->column() ? cell->column()->index() : -1;
                if (hit != column)
                    return QStringLiteral("x %1 row %2: column %3 laid out, %4 hit").arg(x).arg(row.row.rowIndex())
                            .arg(column).arg(hit);
            }
        }
        return checked ? QString() : QStringLiteral("no data rows");
    }
    QStandardItemModel model;
    std::unique_ptr<GridBase> grid;
};

} // namespace

void tst_GridViews::columnOnScreen_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("type");
    QTest::newRow("table") << "Grid" << int(Grid::TableView);
    QTest::newRow("banded") << "Grid" << int(Grid::BandedTableView);
    QTest::newRow("table vertical") << "Grid" << int(Grid::TableViewVertical);
    QTest::newRow("banded vertical") << "Grid" << int(Grid::BandedTableViewVertical);
    QTest::newRow("tree") << "TreeGrid" << int(TreeGrid::TreeView);
    QTest::newRow("banded tree") << "TreeGrid" << int(TreeGrid::BandedTreeView);
}

// A column is on screen when its header lies wholly inside the columns' span, in the direction
// the columns run: right after the view scrolled to the focused column, that column is; columns
// scrolled past, hidden ones and those of a hidden band are not; a fixed column (a fixed band's)
// stays on screen wherever the columns are scrolled.
void tst_GridViews::columnOnScreen()
{
    QFETCH(QString, widget);
    QFETCH(int, type);
    const int Columns = 24;
    QStandardItemModel model(20, Columns);
    std::unique_ptr<GridBase> grid;
    if (widget == QLatin1String("Grid")) {
        auto *g = new Grid;
        g->setViewType(Grid::GridViewType(type));
        grid.reset(g);
    } else {
        auto *g = new TreeGrid;
        g->setViewType(TreeGrid::GridViewType(type));
        grid.reset(g);
    }
    grid->resize(360, 260);
    auto *view = qobject_cast<GridTableView *>(grid->rootView());
    QVERIFY(view);
    view->setModel(&model);
    const bool vertical = view->layout()->orientation() == 2;
    auto *banded = qobject_cast<GridBandedTableView *>(view);
    view->beginUpdate();
    if (banded) {
        // Bands: 0 and 1 fixed at the start, 2 to 17 scrolling, 18 and 19 hidden, 20 to 23 last.
        const int firsts[] = {0, 2, 18, 20, Columns};
        for (int b = 1; b < 4; ++b)
            banded->addBand(QStringLiteral("B%1").arg(b));
        for (int b = 0; b < 4; ++b) {
            for (int c = firsts[b]; c < firsts[b + 1]; ++c)
                qobject_cast<GridBandedTableColumn *>(view->column(c))->setBandIndex(b);
        }
        banded->getBand(2)->setVisible(false);
    }
    for (int c = 0; c < Columns; ++c)
        view->column(c)->setWidth(60);
    view->setColumnFixedPosition(view->column(0), ItemPositionStart);
    view->column(6)->setVisible(false);
    view->endUpdate();
    if (banded) {
        for (int b = 0; b < 4; ++b)
            banded->getBand(b)->setWidth(b == 1 ? 60 * 16 : 120);
    }
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    QCoreApplication::processEvents();
    QScrollBar *bar = vertical ? grid->verticalScrollBar() : grid->horizontalScrollBar();
    QCOMPARE(bar->value(), 0);

    const auto onScreen = [&](int c) { return view->isColumnOnScreen(view->column(c)); };
    QVERIFY(!view->isColumnOnScreen(nullptr));
    QVERIFY(onScreen(0));
    QVERIFY(onScreen(2));
    QVERIFY(!onScreen(22));
    QVERIFY(!onScreen(6));

    // Forward: the column is brought in at the span's end.
    QVERIFY(view->setCellFocus(0, 22, Qt::NoModifier, 0));
    QCoreApplication::processEvents();
    QVERIFY(bar->value() > 0);
    QVERIFY(onScreen(22));
    QVERIFY(onScreen(0));
    QVERIFY(!onScreen(2));
    QVERIFY(!onScreen(6));
    if (banded)
        QVERIFY(!onScreen(18));
    {
        // The fixed column is drawn and hit where it stood: its cells in the first record, and its
        // header, name it (a fixed band's columns stay with their band).
        GridViewPrimitiveBase *root = view->layout();
        GraphicPrimitive *area = root->rowsPrimitive();
        QVERIFY(area && !root->laidOutRows().isEmpty());
        const QRect record = root->laidOutRows().first().rect;
        const int along = root->rowHeaderExtent() + root->rowIndent(GridRow()) + 3;
        // Stacked, the first record runs down from the area's left edge.
        const QPoint cell = area->mapToSite(vertical ? QPoint(8, along) : QPoint(along, record.center().y()));
        QCOMPARE(grid->hitInfo(cell).columnIndex(), 0);
    }
    const int forward = bar->value();
    // The bar stands where it must: scrolled one step less, the focused column ends past the span.
    bar->setValue(forward - 1);
    QCoreApplication::processEvents();
    QVERIFY(!onScreen(22));
    bar->setValue(forward);
    QCoreApplication::processEvents();

    // Back: the column is brought in at the span's start.
    QVERIFY(view->setCellFocus(0, 3, Qt::NoModifier, 0));
    QCoreApplication::processEvents();
    QVERIFY(bar->value() < forward);
    QVERIFY(onScreen(3));
    QVERIFY(onScreen(0));
    QVERIFY(!onScreen(22));
    bar->setValue(bar->value() + 1);
    QCoreApplication::processEvents();
    QVERIFY(!onScreen(3));
}

void tst_GridViews::wideRowsPlaceCellsInSight_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fixedColumns");
    QTest::newRow("table") << int(WideTable) << 0;
    QTest::newRow("table, fixed columns") << int(WideTable) << 1;
    QTest::newRow("banded") << int(WideBanded) << 0;
    QTest::newRow("tree") << int(WideTree) << 0;
    QTest::newRow("banded tree") << int(WideBandedTree) << 0;
}

// Rows place only the cells in sight; scrolled sideways, the ones coming in are placed, hit and
// drawn as a full relayout there would place them. The stops cut cells at both edges.
void tst_GridViews::wideRowsPlaceCellsInSight()
{
    QFETCH(int, kind);
    QFETCH(int, fixedColumns);
    WideGrid w(kind, fixedColumns);
    QScrollBar *side = w.grid->horizontalScrollBar();
    QVERIFY2(side->maximum() > 2000, qPrintable(QString::number(side->maximum())));
    const QString atStart = w.checkCellsInSight();
    QVERIFY2(atStart.isEmpty(), qPrintable(atStart));
    if (fixedColumns) {
        // The hit information over a fixed column names it, not the scrolling column under it.
        GraphicPrimitive *area = w.root()->rowsPrimitive();
        const QRect first = w.root()->laidOutRows().first().rect;
        const QPoint end = area->mapToSite(QPoint(area->width() - 20, first.center().y()));
        QCOMPARE(w.grid->hitInfo(end).columnIndex(), WideGrid::kColumns - 1);
        QCOMPARE(w.cellAt(end)->column(), w.view()->column(WideGrid::kColumns - 1));
    }
    for (const int value : {side->maximum() / 2 + 23, 37, side->maximum(), side->maximum() / 3 - 11, 0}) {
        w.scrollSideways(value);
        const QString message = w.checkCellsInSight();
        QVERIFY2(message.isEmpty(), qPrintable(QStringLiteral("at %1: %2").arg(value).arg(message)));
        const QImage scrolled = w.grid->viewport()->grab().toImage();
        w.root()->layoutRows(true);
        const QImage placed = w.grid->viewport()->grab().toImage();
        QVERIFY2(scrolled == placed, qPrintable(QStringLiteral("at %1 the picture differs from a full relayout").arg(value)));
    }
}

void tst_GridViews::wideRowsRefreshCellsBesideTheArea_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("table") << int(WideTable);
    QTest::newRow("banded") << int(WideBanded);
    QTest::newRow("tree") << int(WideTree);
}

// Scrolled down, the rows show other records while most of their cells are beside the area; those
// cells show their new record once scrolled into sight, as in a grid that never showed the old ones.
void tst_GridViews::wideRowsRefreshCellsBesideTheArea()
{
    QFETCH(int, kind);
    QImage scrolled;
    int down = 0;
    int side = 0;
    {
        WideGrid w(kind, 0, 150);
        QScrollBar *bar = w.grid->verticalScrollBar();
        QVERIFY(bar->maximum() > 1000);
        for (const int value : {bar->maximum() / 3, bar->maximum() / 2 + 7}) {
            bar->setValue(value);
            w.settle();
            w.grid->viewport()->grab();
        }
        w.scrollSideways(w.grid->horizontalScrollBar()->maximum() / 2);
        down = bar->value();
        side = w.grid->horizontalScrollBar()->value();
        scrolled = w.grid->viewport()->grab().toImage();
    }
    WideGrid fresh(kind, 0, 150);
    fresh.scrollSideways(side);
    fresh.grid->verticalScrollBar()->setValue(down);
    fresh.settle();
    QVERIFY(fresh.grid->viewport()->grab().toImage() == scrolled);
}

// Keyboard focus walks right into columns that were beside the area: each focused cell is
// placed, shown under its column and holds the focus.
void tst_GridViews::wideRowsFocusWalksIntoHiddenColumns()
{
    WideGrid w(WideTable);
    QVERIFY(w.view()->setCellFocus(1, 0, Qt::NoModifier, 0));
    w.settle();
    for (int step = 1; step <= 40; ++step) {
        QTest::keyClick(w.grid->viewport(), Qt::Key_Right);
        w.settle();
        QCOMPARE(w.view()->focusedColumnIndex(), step);
        const QString message = w.checkCellsInSight(12);
        QVERIFY2(message.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(message)));
        QVERIFY2(w.cellShown(1, step), qPrintable(QStringLiteral("step %1").arg(step)));
    }
    // Straight to a far column and back.
    QVERIFY(w.view()->setCellFocus(2, WideGrid::kColumns - 2, Qt::NoModifier, 0));
    w.settle();
    QVERIFY(w.checkCellsInSight(12).isEmpty());
    QVERIFY(w.cellShown(2, WideGrid::kColumns - 2));
    QVERIFY(w.view()->setCellFocus(2, 3, Qt::NoModifier, 0));
    w.settle();
    QVERIFY(w.checkCellsInSight(12).isEmpty());
    QVERIFY(w.cellShown(2, 3));
}

// An open editor scrolled out of sight keeps its cell, its widget and its edit; back in sight
// the typed value is posted.
void tst_GridViews::wideRowsKeepEditorBesideTheArea()
{
    WideGrid w(WideTable);
    QVERIFY(w.view()->setCellFocus(1, 2, Qt::NoModifier, 0));
    QVERIFY(w.view()->showEditor(GridEditor::EnterKey));
    QPointer<GridEditor> editor = w.view()->activeEditor();
    QVERIFY(editor);
    QPointer<QLineEdit> edit = qobject_cast<QLineEdit *>(editor->getCellWidget());
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("wide"));
    QScrollBar *side = w.grid->horizontalScrollBar();
    for (const int value : {side->maximum(), side->maximum() / 2, 0}) {
        w.scrollSideways(value);
        w.root()->layoutRows(false);
        QVERIFY2(w.view()->isEditing() && w.view()->activeEditor() == editor && edit,
                qPrintable(QStringLiteral("at %1").arg(value)));
    }
    // Back in sight the editor shows again over its cell and takes more typing.
    QVERIFY(edit->isVisible());
    QVERIFY(w.cellShown(1, 2));
    QTest::keyClick(edit, Qt::Key_Exclam);
    QVERIFY(w.checkCellsInSight().isEmpty());
    QVERIFY(w.view()->postEditor());
    QCOMPARE(w.model.item(1, 2)->text(), QStringLiteral("wide!"));
}

// --- Cell painting shortcuts --------------------------------------------------------------

namespace {

// The border lines as a pen strokes them: each line through the middle of its pixels, from the
// first pixel of the rectangle to its last, in the order left, bottom, right, top.
void strokeBorder(QPainter &painter, const QPen &pen, const QRect &rect, int sides)
{
    painter.setPen(pen);
    const qreal h = pen.widthF() / 2.0;
    const qreal l = rect.left() + h;
    const qreal t = rect.top() + h;
    const qreal r = rect.right() + 1 - h;
    const qreal b = rect.bottom() + 1 - h;
    if (sides & 1)
        painter.drawLine(QLineF(l, t, l, b));
    if (sides & 8)
        painter.drawLine(QLineF(l, b, r, b));
    if (sides & 2)
        painter.drawLine(QLineF(r, b, r, t));
    if (sides & 4)
        painter.drawLine(QLineF(r, t, l, t));
}

} // namespace

void tst_GridViews::borderLinesFilledAsStroked_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("sides"); // 1 left, 2 right, 4 top, 8 bottom
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QRect>("clip");
    const QColor grey(128, 128, 128);
    const QRect none;
    QTest::newRow("cell, right and bottom") << 1.0 << 1.0 << grey << QRect(3, 4, 41, 20) << 10 << QPointF() << none;
    QTest::newRow("all sides") << 1.0 << 1.0 << grey << QRect(3, 4, 41, 20) << 15 << QPointF(7, -2) << none;
    QTest::newRow("one pixel wide") << 1.0 << 1.0 << grey << QRect(10, 3, 1, 17) << 15 << QPointF() << none;
    QTest::newRow("one pixel") << 1.0 << 1.0 << grey << QRect(10, 3, 1, 1) << 15 << QPointF() << none;
    QTest::newRow("two pixels wide") << 1.0 << 1.0 << grey << QRect(10, 3, 2, 17) << 15 << QPointF() << none;
    QTest::newRow("two pixels high") << 1.0 << 1.0 << grey << QRect(10, 3, 17, 2) << 15 << QPointF() << none;
    QTest::newRow("pen as wide as rect") << 1.0 << 2.0 << grey << QRect(10, 3, 2, 17) << 15 << QPointF() << none;
    QTest::newRow("ratio 2, one pixel wide") << 2.0 << 1.0 << grey << QRect(10, 3, 1, 17) << 15 << QPointF() << none;
    QTest::newRow("two pixel pen") << 1.0 << 2.0 << grey << QRect(2, 2, 30, 12) << 15 << QPointF(1, 1) << none;
    QTest::newRow("three pixel pen, thin rect") << 1.0 << 3.0 << grey << QRect(5, 5, 4, 20) << 15 << QPointF() << none;
    QTest::newRow("partly clipped") << 1.0 << 1.0 << grey << QRect(3, 4, 41, 20) << 15 << QPointF() << QRect(20, 0, 9, 14);
    QTest::newRow("translucent pen") << 1.0 << 1.0 << QColor(0, 0, 255, 100) << QRect(3, 4, 41, 20) << 15 << QPointF() << none;
    QTest::newRow("half pixel moved") << 1.0 << 1.0 << grey << QRect(3, 4, 41, 20) << 15 << QPointF(0.5, 0.5) << none;
    QTest::newRow("ratio 2") << 2.0 << 1.0 << grey << QRect(3, 4, 41, 20) << 15 << QPointF(3, 2) << none;
    QTest::newRow("ratio 2, two pixel pen") << 2.0 << 2.0 << grey << QRect(3, 4, 11, 20) << 15 << QPointF() << none;
    QTest::newRow("ratio 1.5") << 1.5 << 1.0 << grey << QRect(3, 4, 41, 20) << 15 << QPointF() << none;
}

// Border lines come out as the pen strokes them, whatever path draws them.
void tst_GridViews::borderLinesFilledAsStroked()
{
    QFETCH(qreal, ratio);
    QFETCH(qreal, width);
    QFETCH(QColor, color);
    QFETCH(QRect, rect);
    QFETCH(int, sides);
    QFETCH(QPointF, offset);
    QFETCH(QRect, clip);
    const QPen pen(QBrush(color, Qt::SolidPattern), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const auto draw = [&](bool stroked) {
        QImage image(QSize(64, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(offset);
        if (clip.isValid())
            painter.setClipRect(clip);
        if (stroked)
            strokeBorder(painter, pen, rect, sides);
        else
            GraphicPrimitive::drawBorderPrimitive(
                    painter, pen, rect, rect, sides & 1, sides & 2 ? 1 : 0, sides & 4 ? 1 : 0, sides & 8 ? 1 : 0);
        return image;
    };
    const QImage stroked = draw(true);
    const QImage drawn = draw(false);
    QVERIFY(stroked != QImage());
    for (int y = 0; y < stroked.height(); ++y) {
        for (int x = 0; x < stroked.width(); ++x) {
            if (stroked.pixel(x, y) != drawn.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: stroked %3, drawn %4")
                                .arg(x).arg(y).arg(stroked.pixel(x, y), 8, 16).arg(drawn.pixel(x, y), 8, 16)));
        }
    }
}

namespace {

// A style whose small icon size and item decoration hint the test sets, counting the questions.
class MetricStyle : public QProxyStyle
{
public:
    MetricStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_SmallIconSize) {
            ++asked;
            return side;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    int side = 7;
    mutable int asked = 0;
};

} // namespace

// The style's small icon size is asked once in a paint pass; the next pass, or a call outside
// any, asks again, and a grid given another style in the pass asks that one.
void tst_GridViews::styleMetricsKeptForOnePass()
{
    // The styles outlive the grid that uses them.
    MetricStyle first;
    MetricStyle second;
    second.side = 11;
    QStandardItemModel model(3, 2);
    Grid grid;
    grid.setViewType(Grid::TableView);
    grid.rootView()->setModel(&model);
    grid.setStyle(&first);
    GridViewBase *view = grid.rootView();
    const GridRow row = view->getRow(0);
    const auto decoration = [&] {
        QStyleOptionViewItem option;
        view->initCellStyleOption(
                option, nullptr, row, 0, false, false, true, false, QRect(0, 0, 40, 20), Qt::AlignLeft);
        return option.decorationSize;
    };
    QCOMPARE(decoration(), QSize(7, 7));
    first.side = 9;
    QCOMPARE(decoration(), QSize(9, 9));
    {
        const GraphicPaintPass pass;
        first.asked = 0;
        QCOMPARE(decoration(), QSize(9, 9));
        first.side = 5;
        QCOMPARE(decoration(), QSize(9, 9));
        QCOMPARE(first.asked, 1);
        grid.setStyle(&second);
        QCOMPARE(decoration(), QSize(11, 11));
        grid.setStyle(&first);
        QCOMPARE(decoration(), QSize(5, 5));
    }
    first.side = 6;
    {
        const GraphicPaintPass pass;
        QCOMPARE(decoration(), QSize(6, 6));
    }
    QCOMPARE(vln_graphicPaintPass(), quint64(0));
}

void tst_GridViews::cellElisionKeptPerCell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("nextText");
    QTest::addColumn<int>("nextWidth");
    QTest::addColumn<int>("nextPointSize");
    QTest::addColumn<int>("nextMode");
    const QString longText = QStringLiteral("A value far too long for its cell");
    QTest::newRow("same again") << longText << 60 << longText << 60 << 10 << int(Qt::ElideRight);
    QTest::newRow("narrower") << longText << 120 << longText << 50 << 10 << int(Qt::ElideRight);
    QTest::newRow("wider, fits") << longText << 50 << longText << 900 << 10 << int(Qt::ElideRight);
    QTest::newRow("new text") << longText << 60 << QStringLiteral("Another long value here") << 60 << 10
                              << int(Qt::ElideRight);
    QTest::newRow("same text in a copy") << longText << 60 << QString(longText.constData(), longText.size()) << 60
                                         << 10 << int(Qt::ElideRight);
    QTest::newRow("larger font") << longText << 80 << longText << 80 << 16 << int(Qt::ElideRight);
    QTest::newRow("other mode") << longText << 80 << longText << 80 << 10 << int(Qt::ElideLeft);
}

// A cell's kept elision answers as measuring afresh would, whatever of text, width, font and mode
// changed since.
void tst_GridViews::cellElisionKeptPerCell()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, nextText);
    QFETCH(int, nextWidth);
    QFETCH(int, nextPointSize);
    QFETCH(int, nextMode);
    QImage image(200, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QFont font = QApplication::font();
    font.setPointSize(10);
    painter.setFont(font);
    GridElidedTextMemo memo;
    QCOMPARE(vln_paintedElidedText(&painter, text, Qt::ElideRight, width, &memo),
            QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
    font.setPointSize(nextPointSize);
    painter.setFont(font);
    const auto mode = Qt::TextElideMode(nextMode);
    const QString expected = QFontMetrics(font, &image).elidedText(nextText, mode, nextWidth);
    QCOMPARE(vln_paintedElidedText(&painter, nextText, mode, nextWidth, &memo), expected);
    QCOMPARE(memo.shown, expected);
}

void tst_GridViews::cellElisionKeptPerFont_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("other");
    QFont larger = QApplication::font();
    larger.setPointSize(15);
    QFont bold = QApplication::font();
    bold.setPointSize(10);
    bold.setBold(true);
    QFont serif = QApplication::font();
    serif.setFamily(QStringLiteral("DejaVu Serif"));
    serif.setPointSize(10);
    // Narrow letters fit in less room than their count of average letters; wide ones need more.
    QTest::newRow("digits, larger") << QStringLiteral("1042-17") << larger;
    QTest::newRow("narrow letters, bold") << QStringLiteral("iiiiiiiiiiiijl") << bold;
    QTest::newRow("wide letters, other family") << QStringLiteral("WMWMWMW") << serif;
}

// The same text elided for cells in two fonts, one after the other and again, at every width from
// nothing to more than it needs: each answer is its own font's, never the one kept for the other.
void tst_GridViews::cellElisionKeptPerFont()
{
    QFETCH(QString, text);
    QFETCH(QFont, other);
    QImage image(200, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QFont font = QApplication::font();
    font.setPointSize(10);
    const int widest = QFontMetrics(other, &image).horizontalAdvance(text) + 4;
    for (int width = 0; width <= widest; ++width) {
        for (int pass = 0; pass < 2; ++pass) {
            for (const QFont &f : {font, other}) {
                painter.setFont(f);
                const QString expected = QFontMetrics(f, &image).elidedText(text, Qt::ElideRight, width);
                QCOMPARE(vln_paintedElidedText(&painter, text, Qt::ElideRight, width, nullptr), expected);
            }
        }
    }
}

// Pages of distinct values with a few repeating ones among them, past the point where the marks of
// texts met once start again and the kept answers are dropped: every answer is Qt's own, for texts
// met once, twice (kept then) and many times, in two widths.
void tst_GridViews::cellElisionAcrossManyTexts()
{
    QImage image(200, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QFont font = QApplication::font();
    font.setPointSize(10);
    painter.setFont(font);
    const QFontMetrics fm(font, &image);
    for (int i = 0; i < 12000; ++i) {
        const QString distinct = QStringLiteral("%1-%2").arg(i).arg(i % 30);
        const QString repeating = QStringLiteral("group %1").arg(i % 7);
        for (const QString &text : {distinct, repeating}) {
            for (const int width : {24, 40}) {
                const QString expected = fm.elidedText(text, Qt::ElideRight, width);
                const QString shown = vln_paintedElidedText(&painter, text, Qt::ElideRight, width, nullptr);
                if (shown != expected)
                    QFAIL(qPrintable(QStringLiteral("%1 at %2: %3, not %4").arg(text).arg(width).arg(shown, expected)));
            }
        }
    }
}

// The answer kept for a look of an item follows its palette when that palette is changed in place.
void tst_GridViews::itemProbeFollowsPaletteChanges()
{
    std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(style);
    QWidget widget;
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.initFrom(&widget);
    option.rect = QRect(0, 0, 40, 20);
    option.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected;
    option.showDecorationSelected = true;
    const auto setHighlight = [](QStyleOptionViewItem &o, const QColor &color) {
        for (int g = 0; g < 3; ++g)
            o.palette.setColor(QPalette::ColorGroup(g), QPalette::Highlight, color);
    };
    setHighlight(option, Qt::transparent);
    QVERIFY(vln_gridItemDrawsNothing(style.get(), option, &widget, &painter));
    setHighlight(option, QColor(200, 30, 30));
    QVERIFY(!vln_gridItemDrawsNothing(style.get(), option, &widget, &painter));
    // A copy changed apart from it, and the first asked again.
    QStyleOptionViewItem other(option);
    setHighlight(other, Qt::transparent);
    QVERIFY(vln_gridItemDrawsNothing(style.get(), other, &widget, &painter));
    QVERIFY(!vln_gridItemDrawsNothing(style.get(), option, &widget, &painter));
}

namespace {
// Draws items, or leaves them blank, as told.
class BlankItemStyle : public QProxyStyle
{
public:
    BlankItemStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }
    bool blank = true;
    void drawControl(
            ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override
    {
        if (element == CE_ItemViewItem && blank)
            return;
        if (element == CE_ItemViewItem) {
            painter->fillRect(option->rect, Qt::red);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};
} // namespace

// The answer kept for a look, asked for cell after cell, is asked of the style again once a grid
// tells that its style's drawing may have changed.
void tst_GridViews::itemProbeAskedAgainAfterStyleChange()
{
    BlankItemStyle style;
    QWidget widget;
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.initFrom(&widget);
    option.rect = QRect(0, 0, 40, 20);
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    QVERIFY(vln_gridItemDrawsNothing(&style, option, &widget, &painter));
    QVERIFY(vln_gridItemDrawsNothing(&style, option, &widget, &painter));
    style.blank = false;
    Grid grid;
    grid.setViewType(Grid::TableView);
    QVERIFY(grid.rootView());
    grid.rootView()->updateOptions(GridViewOptionsAbstract::StyleChanged);
    QVERIFY(!vln_gridItemDrawsNothing(&style, option, &widget, &painter));
    QVERIFY(!vln_gridItemDrawsNothing(&style, option, &widget, &painter));
}

// What a cell takes from the grid (palette, state, direction) is kept for one paint pass only: in
// the next, after the grid changed between frames, the cell's option is that of the grid as it is.
void tst_GridViews::cellLookFollowsGridBetweenFrames()
{
    QStandardItemModel model(3, 2);
    Grid grid;
    grid.setViewType(Grid::TableView);
    grid.rootView()->setModel(&model);
    GridViewBase *view = grid.rootView();
    const GridRow row = view->getRow(0);
    const auto cellOption = [&] {
        QStyleOptionViewItem option;
        view->initCellStyleOption(
                option, nullptr, row, 0, false, false, true, false, QRect(0, 0, 40, 20), Qt::AlignLeft);
        return option;
    };
    const auto check = [&](const QStyleOptionViewItem &option) {
        QStyleOption own;
        own.initFrom(&grid);
        QCOMPARE(option.direction, own.direction);
        QCOMPARE(option.state & QStyle::State_Enabled, own.state & QStyle::State_Enabled);
        QCOMPARE(option.palette.color(QPalette::Disabled, QPalette::Text),
                own.palette.color(QPalette::Disabled, QPalette::Text));
        QCOMPARE(option.palette.color(QPalette::Active, QPalette::Text),
                own.palette.color(QPalette::Active, QPalette::Text));
        QCOMPARE(option.styleObject, own.styleObject);
    };
    {
        const GraphicPaintPass pass;
        check(cellOption());
    }
    QPalette palette = grid.palette();
    palette.setColor(QPalette::Active, QPalette::Text, QColor(200, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0, 120, 0));
    grid.setPalette(palette);
    grid.setLayoutDirection(Qt::RightToLeft);
    grid.setEnabled(false);
    {
        const GraphicPaintPass pass;
        const QStyleOptionViewItem option = cellOption();
        QCOMPARE(option.direction, Qt::RightToLeft);
        QVERIFY(!(option.state & QStyle::State_Enabled));
        QCOMPARE(option.palette.currentColorGroup(), QPalette::Disabled);
        check(option);
        check(cellOption());
    }
    grid.setEnabled(true);
    grid.setLayoutDirection(Qt::LeftToRight);
    check(cellOption());
    {
        const GraphicPaintPass pass;
        check(cellOption());
    }
}

void tst_GridViews::rowAndColumnLookFollowBetweenFrames_data()
{
    paintedAgainAlike_data();
}

// A row's selection and a column's enabled state change between two frames of one grid: each frame shows
// what a grid set up that way from the start shows.
void tst_GridViews::rowAndColumnLookFollowBetweenFrames()
{
    QFETCH(int, kind);
    WideGrid w(kind);
    // Each grid is shown active: a grid made for comparison takes the activation from the other.
    const auto picture = [](WideGrid &g) {
        g.grid->activateWindow();
        if (!QTest::qWaitForWindowActive(g.grid.get()))
            return QImage();
        g.settle();
        return g.grid->viewport()->grab().toImage();
    };
    // The first row starts selected; "selected" moves the selection to the second row.
    const auto setUp = [](WideGrid &g, bool selected, bool columnEnabled) {
        g.view()->selectRow(selected ? 1 : 0, SelectionClear | SelectionAdd);
        auto *column = qobject_cast<GridColumn *>(g.view()->column(1));
        QVERIFY(column && column->editorRepository());
        column->editorRepository()->setEnabled(columnEnabled);
    };
    const auto fresh = [&](bool selected, bool columnEnabled) {
        WideGrid other(kind);
        setUp(other, selected, columnEnabled);
        return picture(other);
    };
    const QImage plain = picture(w);
    setUp(w, true, true);
    const QImage selected = picture(w);
    QVERIFY(selected != plain);
    QCOMPARE(selected, fresh(true, true));
    setUp(w, true, false);
    const QImage disabled = picture(w);
    QVERIFY(disabled != selected);
    QCOMPARE(disabled, fresh(true, false));
    setUp(w, false, false);
    QCOMPARE(picture(w), fresh(false, false));
    setUp(w, false, true);
    QCOMPARE(picture(w), plain);
}

// A cell's text leaves the painter as it found it, with and without an icon: what is drawn next
// comes out as after a full save and restore.
void tst_GridViews::cellTextLeavesPainterAsFound()
{
    WideGrid w(WideTable);
    GraphicPrimitive *area = w.root()->rowsPrimitive();
    const QRect first = w.root()->laidOutRows().first().rect;
    GridTableCellPrimitiveAbstract *cell = w.cellAt(area->mapToSite(QPoint(100, first.center().y())));
    QVERIFY(cell);
    auto *editor = dynamic_cast<GridEditorBase *>(cell->editor());
    QVERIFY(editor);
    GridEditorStyleOption option;
    cell->initStyleOption(option);
    option.rect = QRect(4, 4, 120, 24);
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::blue);
    for (const bool withIcon : {false, true}) {
        option.icon = withIcon ? QIcon(pixmap) : QIcon();
        const auto draw = [&](bool wrapped) {
            QImage image(200, 64, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            QFont font(QStringLiteral("Serif"));
            font.setPixelSize(21);
            painter.setFont(font);
            painter.setPen(QPen(QColor(200, 0, 0), 3));
            painter.setBrush(QColor(0, 160, 0));
            const QPen pen = painter.pen();
            const QFont before = painter.font();
            if (wrapped)
                painter.save();
            editor->paintSimpleText(painter, option, QStringLiteral("A cell text long enough to be cut"));
            if (wrapped)
                painter.restore();
            if (painter.pen() != pen || painter.font() != before)
                return QImage();
            painter.drawText(QRect(4, 32, 190, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("After"));
            painter.drawRect(150, 34, 30, 20);
            return image;
        };
        const QImage plain = draw(false);
        QVERIFY2(!plain.isNull(), withIcon ? "with icon" : "text alone");
        QVERIFY2(plain == draw(true), withIcon ? "with icon" : "text alone");
    }
}

void tst_GridViews::paintedAgainAlike_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("table") << int(WideTable);
    QTest::newRow("banded") << int(WideBanded);
    QTest::newRow("tree") << int(WideTree);
    QTest::newRow("banded tree") << int(WideBandedTree);
}

// A node painted again with its children unchanged looks its children up in its index; the
// picture is the one the first paint, which walks them all, gave. Sideways stops cut cells at both
// edges; fixed columns stay.
void tst_GridViews::paintedAgainAlike()
{
    QFETCH(int, kind);
    WideGrid w(kind, kind == WideTable ? 1 : 0);
    QScrollBar *side = w.grid->horizontalScrollBar();
    for (const int value : {0, 37, side->maximum() / 2 + 23, side->maximum()}) {
        w.scrollSideways(value);
        w.root()->layoutRows(true);
        const QImage first = w.grid->viewport()->grab().toImage();
        const QImage again = w.grid->viewport()->grab().toImage();
        const QImage third = w.grid->viewport()->grab().toImage();
        QVERIFY2(first == again && again == third, qPrintable(QStringLiteral("at %1").arg(value)));
        // Only a part of the area, as a partial update paints it.
        QPixmap part(200, 90);
        part.fill(Qt::black);
        w.grid->viewport()->render(&part, QPoint(), QRegion(QRect(171, 13, 200, 90)));
        QVERIFY2(part.toImage() == first.copy(171, 13, 200, 90).convertToFormat(part.toImage().format()),
                qPrintable(QStringLiteral("part at %1").arg(value)));
    }
}

void tst_GridViews::gallery()
{
    QList<TestSupport::GalleryCase> cases;
    for (const TestSupport::GalleryCase &c : TestSupport::gridGalleryCases()) {
        if (c.widget == QLatin1String("Grid"))
            cases << c;
    }
    QVERIFY(!cases.isEmpty());
    const TestSupport::GalleryResult result = TestSupport::runGalleryCases(
            QStringLiteral("Grid-") + TestSupport::dprSuffix(), TestSupport::galleryOutputDir(), cases);
    static const QList<TestSupport::GalleryException> openFaults = {
    };
    TestSupport::verifyGallery(result, {}, openFaults);
}

namespace {

#define VLN_EXPECT(cond)                                                                                               \
    if (!(cond)) {                                                                                                     \
        std::fprintf(stderr, "failed: %s (line %d)\n", #cond, __LINE__);                                               \
        return 1;                                                                                                      \
    }

int runTranslationScenario(const QString &scenario)
{
    const auto tr = [](const char *text) { return GridBase::tr_compatible(text); };
    if (scenario == QLatin1String("german")) {
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        VLN_EXPECT(GridBase::loadTranslation());
        VLN_EXPECT(tr("Sort Ascending") == QStringLiteral("Aufsteigend sortieren"));
        VLN_EXPECT(GridBase::loadTranslation(QStringLiteral("fr_FR")));
        VLN_EXPECT(tr("Sort Ascending") == QStringLiteral("Aufsteigend sortieren"));
        Grid grid;
        grid.setViewType(Grid::TableView);
        VLN_EXPECT(grid.rootView()->options()->newRowText()
                == QStringLiteral("Hier klicken, um eine neue Zeile hinzuzufügen"));
        return 0;
    }
    if (scenario == QLatin1String("english")) {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        VLN_EXPECT(!GridBase::loadTranslation());
        VLN_EXPECT(tr("Close") == QStringLiteral("Close"));
        VLN_EXPECT(GridBase::loadTranslation(QStringLiteral("it_IT")));
        VLN_EXPECT(tr("Close") == QStringLiteral("Chiudi"));
        return 0;
    }
    if (scenario == QLatin1String("chinese")) {
        QLocale::setDefault(QLocale(QStringLiteral("zh_CN")));
        VLN_EXPECT(GridBase::loadTranslation());
        VLN_EXPECT(tr("Close") == QStringLiteral("Close"));
        VLN_EXPECT(GridBase::loadTranslation(QStringLiteral("de_DE")));
        VLN_EXPECT(tr("Close") == QStringLiteral("Close"));
        return 0;
    }
    if (scenario == QLatin1String("fallback")) {
        VLN_EXPECT(!GridBase::loadTranslation(QStringLiteral("xx_YY")));
        VLN_EXPECT(!GridBase::loadTranslation(QStringLiteral("../../etc/passwd")));
        VLN_EXPECT(GridBase::loadTranslation(QStringLiteral("ru_RU.UTF-8")));
        VLN_EXPECT(tr("Record") == QStringLiteral("Запись"));
        return 0;
    }
    if (scenario == QLatin1String("languages")) {
        // Every shipped file loads and carries the same texts.
        const QStringList files {QStringLiteral("pl_PL"), QStringLiteral("fr_FR"), QStringLiteral("it_IT"),
                QStringLiteral("de_DE"), QStringLiteral("ru_RU")};
        const char *texts[] = {"Close", "Filter is Empty", "OR", "Equal", "Greater or Equal", "is not Blank",
                "Drag a column header here to group by that column", "Type here to find a text",
                "Click here to add a new row", "PREVIEW", "Record", "Validation Error"};
        for (const QString &file : files) {
            QTranslator translator;
            VLN_EXPECT(translator.load(file, QStringLiteral(":/translations/grid")));
            for (const char *text : texts) {
                const QString translated = translator.translate("Vorlin::GridBase", text);
                // A missing message comes back empty (Italian keeps "Record" as it is).
                if (translated.isEmpty()) {
                    std::fprintf(stderr, "%s lacks \"%s\"\n", qPrintable(file), text);
                    return 1;
                }
            }
        }
        for (const QString &file : files) {
            QTranslator translator;
            VLN_EXPECT(translator.load(file, QStringLiteral(":/translations/grid")));
            VLN_EXPECT(translator.translate("Vorlin::GridBase", "Close") != QLatin1String("Close"));
        }
        QTranslator chinese;
        VLN_EXPECT(chinese.load(QStringLiteral("zh_CN"), QStringLiteral(":/translations/grid")));
        VLN_EXPECT(chinese.isEmpty());
        return 0;
    }
    std::fprintf(stderr, "unknown scenario\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString scenario = qEnvironmentVariable("VLN_GRID_TRANSLATION_SCENARIO");
    if (!scenario.isEmpty())
        return runTranslationScenario(scenario);
    tst_GridViews test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_gridviews.moc"
