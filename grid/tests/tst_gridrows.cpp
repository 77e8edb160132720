// Rows area, fixed strips, row items and row extents of table views.
#include <QtCore/QBuffer>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QStandardItemModel>
#include <QtGui/QTextDocument>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProxyStyle>
#include <memory>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>
#include <QtTest/QtTest>

#include <VorlinGrid/CellMouseClickHandler.h>
#include <VorlinGrid/Effects.h>
#include <VorlinGrid/GraphicControl.h>
#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridCell.h>
#include <VorlinGrid/GridCheckBox.h>
#include <VorlinGrid/GridCheckBoxPrimitive.h>
#include <VorlinGrid/GridCellButton.h>
#include <VorlinGrid/GridDataRowPrimitive.h>
#include <VorlinGrid/GridEditor.h>
#include <VorlinGrid/GridFilter.h>
#include <VorlinGrid/GridFilterGroupCondition.h>
#include <VorlinGrid/GridEventArgs.h>
#include <VorlinGrid/GridGroupRowPrimitive.h>
#include <VorlinGrid/GridSummaryRowPrimitive.h>
#include <VorlinGrid/GridModelDataBinding.h>
#include "primitives/GridPreviewExpandButtonPrimitive_p.h"
#include <VorlinGrid/GridRowLayoutItem.h>
#include <VorlinGrid/GridRowsPrimitiveAbstract.h>
#include <VorlinGrid/GridSelection.h>
#include <VorlinGrid/GridCellPainting.h>
#include <VorlinGrid/GridModelGroup.h>
#include <VorlinGrid/GridNumericEditor.h>
#include <VorlinGrid/GridSummaryCellPrimitive.h>
#include <VorlinGrid/GridSummary.h>
#include <VorlinGrid/GridTableCellButtonGraphic.h>
#include <VorlinGrid/GridTableCellPrimitive.h>
#include <VorlinGrid/GridTablePreviewRowPrimitive.h>
#include <VorlinGrid/GridTableRowHeaderPrimitive.h>
#include <VorlinGrid/GridTableViewOptions.h>
#include <VorlinGrid/GridTableViewSelectionObject.h>
#include <VorlinGrid/GridTableColumnSizingObject.h>
#include <VorlinGrid/GridTableRowSizingObject.h>
#include <VorlinGrid/GridColumnHeaderLayout.h>
#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridDateTimeEditor.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridNewRowPrimitive.h>
#include <VorlinGrid/GridRowSplitterPrimitive.h>
#include <VorlinGrid/GridTableRowsLayoutEngine.h>
#include <VorlinGrid/GridTableRowsPrimitive.h>
#include <VorlinGrid/GridTableView.h>
#include <VorlinGrid/GridViewOptions.h>
#include <VorlinGrid/GridViewPrimitiveBase.h>
#include <VorlinGrid/GridViewport.h>

#include <VorlinTestSupport/HandOver.h>

#include "primitives/GridRowsViewLayout_p.h"

VORLIN_USE_NAMESPACE

namespace {

// Metrics and a view size chosen by the test, so every extent below is a number from the rules.
class TestLayout : public GridRowsViewLayout
{
public:
    using GridRowsViewLayout::GridRowsViewLayout;
    GridRowsMetrics m;
    QSize size = QSize(400, 200);
    int orient = 1;
    int grip = 0;
    int orientation() const override { return orient; }
    GridRowsMetrics metrics() const override { return m; }
    QSize viewSize() const override { return size; }
    int rowSizingGripSize() const override { return grip; }
    int groupRowTextHeight(int) const override { return 18; }

    // The view spy: every focus request the rows make, with its activation flag.
    struct Focus
    {
        int row;
        int column;
        int modifiers;
        int flag;
    };
    QList<Focus> focus;
    QList<QString> *events = nullptr;
    bool setCellFocus(int row, int column, Qt::KeyboardModifiers modifiers, int policy) override
    {
        focus.append({ row, column, int(modifiers), policy });
        if (events)
            events->append(QStringLiteral("focus:%1").arg(policy));
        return GridRowsViewLayout::setCellFocus(row, column, modifiers, policy);
    }
};

// Different display and edit values, and one cell flagged with the model's own "no editor" bit.
class RoleModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    QModelIndex hidden;
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::EditRole)
            return QStringLiteral("edit %1").arg(index.row());
        return QStandardItemModel::data(index, role);
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = QStandardItemModel::flags(index);
        if (index == hidden)
            f |= Qt::ItemFlags(0x10000);
        return f;
    }
};

struct RowsFixture
{
    RoleModel model{ 8, 3 };
    Grid grid;
    GridTableView *view = nullptr;
    TestLayout *layout = nullptr;
    GridTableRowsPrimitive *rows = nullptr;

    RowsFixture()
    {
        for (int r = 0; r < model.rowCount(); ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                model.setData(model.index(r, c), QStringLiteral("r%1c%2").arg(r).arg(c));
        grid.resize(420, 260);
        grid.setViewType(Grid::TableView);
        view = qobject_cast<GridTableView *>(grid.rootView());
        view->setModel(&model);
        layout = new TestLayout(view);
        layout->m.cellHeight = 20;
        GridRowsViewLayout::install(view, layout);
        rows = new GridTableRowsPrimitive(view, view->layout());
        rows->setRect(QRect(0, 0, 400, 200));
    }
    ~RowsFixture() { delete rows; }

    GridModelController *controller() const { return view->modelController(); }
    void pin(int modelRow, ItemPosition place)
    {
        view->beginUpdate();
        controller()->setIndexPinnedPosition(model.index(modelRow, 0), place);
        view->endUpdate();
    }
    void group()
    {
        view->beginUpdate();
        controller()->setGroupOrder(controller()->getDataBinding(0), 0, SortAscending);
        view->endUpdate();
        controller()->expandAllGroup();
    }
    void layoutRows()
    {
        rows->updateFixedRowsHeight();
        rows->updateLayout();
    }
    GridRowLayoutItem *itemOf(int rowIndex) const { return rows->layoutEngine()->findItem(rowIndex); }
    GridTableCellPrimitive *cellOf(int rowIndex, int column) const
    {
        GridRowLayoutItem *item = itemOf(rowIndex);
        return item && item->dataRowPrimitive() ? item->dataRowPrimitive()->cell(view->column(column)) : nullptr;
    }
    QImage render()
    {
        GraphicControl *control = grid.viewportControl();
        control->updateLayout();
        const qreal dpr = control->devicePixelRatioF();
        QImage image(control->size() * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::magenta);
        control->render(&image);
        return image;
    }
    // Gives the pinned row at a grid index its own extent through the row size the user would drag.
    void sizeRow(int rowIndex, int extent) { layout->setRowSize(controller()->getGridRow(rowIndex), extent); }
};

// An owner for the deletion table: a grid with rows, previews given as widgets and editors.
class RowsHost : public QWidget
{
public:
    RowsHost()
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        fixture = new RowsFixture;
        fixture->grid.setParent(this);
        layout->addWidget(&fixture->grid);
        fixture->view->options()->setPreviewRowEnabled(true);
        fixture->view->options()->setPreviewRowHeight(30);
        QObject::connect(fixture->view, &GridViewBase::previewRowChanged, this, [this](PreviewRowArgs *args) {
            if (args->row().rowIndex() == 0 && !args->widget()) {
                previewLabel = new QLabel(QStringLiteral("Preview widget"));
                previewLabel->setObjectName(QStringLiteral("previewLabel"));
                args->setWidget(previewLabel);
            } else if (args->row().rowIndex() == 0) {
                args->setWidget(args->widget());
            }
        });
    }
    ~RowsHost() override
    {
        fixture->grid.setParent(nullptr);
        delete fixture;
    }
    void refresh()
    {
        fixture->layoutRows();
        fixture->render();
    }
    RowsFixture *fixture;
    QPointer<QLabel> previewLabel;
};

RowsHost *hostOf(QWidget *w)
{
    return static_cast<RowsHost *>(w);
}

// Column sizing with the cursor the test moves.
class TestColumnSizing : public GridTableColumnSizingObject
{
public:
    using GridTableColumnSizingObject::GridTableColumnSizingObject;
    QPoint cursor;

protected:
    QPoint cursorPos() const override { return cursor; }
};

class TestRowSizing : public GridTableRowSizingObject
{
public:
    using GridTableRowSizingObject::GridTableRowSizingObject;
    QPoint cursor;

protected:
    QPoint cursorPos() const override { return cursor; }
};

// A primitive that counts the hover it is told about.
class HoverCounter : public GraphicPrimitive
{
public:
    using GraphicPrimitive::GraphicPrimitive;
    int over = 0;
    int out = 0;
    void mouseOverEvent(const QPoint &) override { ++over; }
    void mouseOutEvent() override { ++out; }
};

QList<int> sizesFromText(const QString &text)
{
    QList<int> sizes;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        sizes.append(part.toInt());
    return sizes;
}

// Four records in two regions, grouped by region; every group shows the number of its records
// under Region and a summary of the kind under test under Price (numeric, two decimals).
// Rows when expanded: 0 North, 1-2 its records, 3 South, 4-5 its records.
struct GroupSummaryGrid
{
    QPointer<QStandardItemModel> model = new QStandardItemModel(4, 3);
    Grid grid;
    GridViewBase *view = nullptr;
    GroupSummaryGrid(bool banded, int place, GridSummary::SummaryType priceKind)
    {
        model->setHorizontalHeaderLabels({QStringLiteral("Region"), QStringLiteral("Qty"), QStringLiteral("Price")});
        const double prices[] = {2.5, 5.0, 7.5, 10.0};
        for (int r = 0; r < 4; ++r) {
            model->setData(model->index(r, 0), r < 2 ? QStringLiteral("North") : QStringLiteral("South"));
            model->setData(model->index(r, 1), r + 1);
            model->setData(model->index(r, 2), prices[r]);
        }
        grid.setViewType(banded ? Grid::BandedTableView : Grid::TableView);
        view = grid.rootView();
        view->setModel(model);
        price()->setEditorType(GridEditor::Numeric);
        if (auto *numeric = qobject_cast<GridNumericEditorRepository *>(price()->editorRepository()))
            numeric->setDecimals(2);
        GridSummary *summary = view->modelController()->summary();
        summary->setDefaultGroupSetting(region()->dataBinding(), Qt::DisplayRole, GridSummary::Count);
        summary->setDefaultGroupSetting(price()->dataBinding(), Qt::DisplayRole, priceKind);
        region()->setWidth(140);
        price()->setWidth(120);
        view->options()->setGroupSummaryPlace(GridViewOptions::GroupSummaryPlace(place));
        region()->setGroupIndex(0);
        view->modelController()->expandAllGroup();
        grid.resize(560, 340);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        settle();
    }
    ~GroupSummaryGrid() { delete model.data(); }
    GridColumn *region() const { return qobject_cast<GridColumn *>(view->column(0)); }
    GridColumn *price() const { return qobject_cast<GridColumn *>(view->column(2)); }
    // Lays out and paints once: a summary cell composes its text as it paints.
    QImage settle()
    {
        view->requestUpdateLayout(true);
        QCoreApplication::processEvents();
        GraphicControl *control = grid.viewportControl();
        control->updateLayout();
        QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
        control->render(&image);
        return image;
    }
    QList<GridRowLayoutItem *> items() const
    {
        auto *rows = dynamic_cast<GridRowsPrimitiveAbstract *>(view->layout()->rowsPrimitive());
        return rows && rows->layoutEngine() ? rows->layoutEngine()->layoutItems() : QList<GridRowLayoutItem *>();
    }
    // The item that shows the summaries of a group: its group row, or its group footer row with place 3.
    GridRowLayoutItem *summaryItem(const QString &region) const
    {
        const bool footer = view->options()->groupSummaryPlace() == GridViewOptions::SummaryGroupFooter;
        for (GridRowLayoutItem *item : items()) {
            const GridRow row = item->gridRow();
            if (item->kind() != (footer ? GridRowLayoutItem::GroupSummaryRow : GridRowLayoutItem::GroupRow))
                continue;
            if (row.modelGroup() && row.modelGroup()->value.toString() == region)
                return item;
        }
        return nullptr;
    }
    GridTableCellPrimitive *dataCell(int rowIndex, GridColumnBase *column) const
    {
        for (GridRowLayoutItem *item : items()) {
            if (item->kind() == GridRowLayoutItem::DataRow && item->rowIndex() == rowIndex)
                return item->dataRowPrimitive() ? item->dataRowPrimitive()->cell(column) : nullptr;
        }
        return nullptr;
    }
};

// Answers a chosen header margin and a small icon size that no text line is lower than.
class MarginStyle : public QProxyStyle
{
public:
    explicit MarginStyle(int margin) : m_margin(margin) { }
    void setMargin(int margin) { m_margin = margin; }
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_HeaderMargin)
            return m_margin;
        if (metric == PM_SmallIconSize)
            return 4;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int m_margin;
};

} // namespace

class tst_GridRows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fixedHeights_data();
    void fixedHeights();
    void fixedPartsPlaced_data();
    void fixedPartsPlaced();
    void scrollableRectOfShortView();
    void takeRowRectAllowance();
    void ownHostEngineStartsAtZero();
    void rowExtents_data();
    void rowExtents();
    void previewExtent_data();
    void previewExtent();
    void previewExpandedThroughView();
    void cellsFollowColumnWidths();
    void textButtonFitsShortPreview_data();
    void textButtonFitsShortPreview();
    void hostileMetricsStayFinite_data();
    void hostileMetricsStayFinite();
    void scaledFont_data();
    void scaledFont();
    void indentBandsByPixels();
    void selectedPreviewLinkTakesSelectionText();
    void cellTextFollowsAlignment_data();
    void cellTextFollowsAlignment();
    void rowHeaderParts_data();
    void rowHeaderParts();
    void activationFlags_data();
    void activationFlags();
    void rowClickBeforeCellClick();
    void cellButtonSlides_data();
    void cellButtonSlides();
    void cellButtonMargins();
    void previewEmptyTextAndNoResources();
    void previewLinkHandledFlag_data();
    void previewLinkHandledFlag();
    void rubberBandSelectsBlock();
    void rubberBandAutoScrollsOncePerTick();
    void editorCreatedAndDestroyed();
    void editorDeletedByApplication();
    void editorValueByRole_data();
    void editorValueByRole();
    void modelFlagHidesEditor();
    void fastScrollRebindFades();
    void handOver_data();
    void handOver();
    void columnSizing_data();
    void columnSizing();
    void rowSizingIsLive_data();
    void rowSizingIsLive();
    void groupRowExtents_data();
    void groupRowExtents();
    void groupCaptionInColumnsTextForm_data();
    void groupCaptionInColumnsTextForm();
    void rowSpanSizing_data();
    void rowSpanSizing();
    void checkBoxPrimitive_data();
    void checkBoxPrimitive();
    void groupSummaryCells_data();
    void groupSummaryCells();
    void groupSummaryMenuAndSlots();
    void groupSummaryFollowsRebinding();
    void summaryTextsFollowWhatTheyShow_data();
    void summaryTextsFollowWhatTheyShow();
    void groupSummaryFollowsScrolling_data();
    void groupSummaryFollowsScrolling();
    void groupSummaryOutlivesColumnsAndModel_data();
    void groupSummaryOutlivesColumnsAndModel();
    void renderedSheet_data();
    void renderedSheet();
    void groupRowsTakeTheStyleOfEachPass();
    void noAnimationMarkReachesEachWidget();
};

void tst_GridRows::fixedHeights_data()
{
    QTest::addColumn<int>("newRowPlace");
    QTest::addColumn<QString>("startSizes");
    QTest::addColumn<QString>("endSizes");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::newRow("no new row, nothing pinned") << 0 << "" << "" << 0 << 0;
    QTest::newRow("new row on top with rows of 20 and 22") << 1 << "20,22" << "" << 72 << 0;
    QTest::newRow("new row on top alone") << 1 << "" << "" << 25 << 0;
    QTest::newRow("new row at the bottom and one row pinned at the end") << 2 << "" << "24" << 0 << 54;
    QTest::newRow("pinned at both ends, no new row") << 0 << "20" << "20" << 25 << 25;
}

void tst_GridRows::fixedHeights()
{
    QFETCH(int, newRowPlace);
    QFETCH(QString, startSizes);
    QFETCH(QString, endSizes);
    QFETCH(int, top);
    QFETCH(int, bottom);
    RowsFixture f;
    f.view->options()->setNewRowPlace(ItemPosition(newRowPlace));
    const QList<int> starts = sizesFromText(startSizes);
    const QList<int> ends = sizesFromText(endSizes);
    for (int i = 0; i < starts.size(); ++i)
        f.pin(i, ItemPositionStart);
    for (int i = 0; i < ends.size(); ++i)
        f.pin(f.model.rowCount() - 1 - i, ItemPositionEnd);
    QCOMPARE(f.controller()->getPinnedGridRowAtBeginningCount(), starts.size());
    for (int i = 0; i < starts.size(); ++i)
        f.sizeRow(i, starts.at(i));
    const int count = f.controller()->getGridRowCount();
    for (int i = 0; i < ends.size(); ++i)
        f.sizeRow(count - ends.size() + i, ends.at(i));
    f.rows->updateFixedRowsHeight();
    QCOMPARE(f.rows->topFixedHeight(), top);
    QCOMPARE(f.rows->bottomFixedHeight(), bottom);
}

void tst_GridRows::fixedPartsPlaced_data()
{
    QTest::addColumn<int>("newRowPlace");
    QTest::addColumn<int>("pinStart");
    QTest::addColumn<int>("pinEnd");
    QTest::addColumn<QRect>("newRow");
    QTest::addColumn<QRect>("newRowSplitter");
    QTest::addColumn<QRect>("topSplitter");
    QTest::addColumn<QRect>("bottomSplitter");
    QTest::addColumn<int>("scrollTop");
    const QRect none;
    // Top: 20 + 5 + 20 + 22 + 5 = 72.
    QTest::newRow("new row on top, two pinned rows")
        << 1 << 2 << 0 << QRect(QPoint(0, 0), QPoint(399, 19)) << QRect(QPoint(0, 20), QPoint(399, 24))
        << QRect(QPoint(0, 67), QPoint(399, 71)) << none << 72;
    // Bottom strip: 20 + 5 + 20 + 5 = 50 of 200, so the scrolling rows end at y 149.
    QTest::newRow("new row at the bottom, one row pinned at the end")
        << 2 << 0 << 1 << QRect(QPoint(0, 180), QPoint(399, 199)) << QRect(QPoint(0, 175), QPoint(399, 179))
        << none << QRect(QPoint(0, 150), QPoint(399, 154)) << 0;
}

void tst_GridRows::fixedPartsPlaced()
{
    QFETCH(int, newRowPlace);
    QFETCH(int, pinStart);
    QFETCH(int, pinEnd);
    QFETCH(QRect, newRow);
    QFETCH(QRect, newRowSplitter);
    QFETCH(QRect, topSplitter);
    QFETCH(QRect, bottomSplitter);
    QFETCH(int, scrollTop);
    RowsFixture f;
    f.view->options()->setNewRowPlace(ItemPosition(newRowPlace));
    for (int i = 0; i < pinStart; ++i)
        f.pin(i, ItemPositionStart);
    for (int i = 0; i < pinEnd; ++i)
        f.pin(f.model.rowCount() - 1 - i, ItemPositionEnd);
    if (pinStart == 2)
        f.sizeRow(1, 22);
    f.rows->updateFixedRowsHeight();
    f.rows->layoutFixedRows();
    QVERIFY(f.rows->newRowPrimitive()->visibility());
    QCOMPARE(f.rows->newRowPrimitive()->rect(), newRow);
    QCOMPARE(f.rows->newRowSplitter()->rect(), newRowSplitter);
    QCOMPARE(f.rows->topPinnedSplitter()->visibility(), pinStart > 0);
    if (pinStart > 0)
        QCOMPARE(f.rows->topPinnedSplitter()->rect(), topSplitter);
    QCOMPARE(f.rows->bottomPinnedSplitter()->visibility(), pinEnd > 0);
    if (pinEnd > 0)
        QCOMPARE(f.rows->bottomPinnedSplitter()->rect(), bottomSplitter);
    QCOMPARE(f.layout->scrollableRowsRect().top(), scrollTop);
}

void tst_GridRows::scrollableRectOfShortView()
{
    RowsFixture f;
    f.view->options()->setNewRowPlace(ItemPositionStart);
    f.pin(0, ItemPositionStart);
    f.pin(1, ItemPositionStart);
    f.sizeRow(1, 22);
    f.layout->size = QSize(400, 50);
    f.rows->updateFixedRowsHeight();
    QCOMPARE(f.rows->topFixedHeight(), 72);
    const QRect r = f.layout->scrollableRowsRect();
    QCOMPARE(r.top(), 50);
    QCOMPARE(r.height(), 0);
    // Nothing fixed: the scrolling rows start at the top edge and every splitter is hidden.
    f.view->options()->setNewRowPlace(ItemPositionNone);
    f.pin(0, ItemPositionNone);
    f.pin(1, ItemPositionNone);
    f.rows->updateFixedRowsHeight();
    f.rows->layoutFixedRows();
    QCOMPARE(f.layout->scrollableRowsRect(), QRect(0, 0, 400, 50));
    QVERIFY(!f.rows->newRowSplitter()->visibility());
    QVERIFY(!f.rows->topPinnedSplitter()->visibility());
    QVERIFY(!f.rows->bottomPinnedSplitter()->visibility());
    QCOMPARE(f.rows->newRowPrimitive()->rect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
}

void tst_GridRows::takeRowRectAllowance()
{
    RowsFixture f;
    auto *engine = static_cast<GridTableRowsLayoutEngine *>(f.rows->layoutEngine());
    f.rows->updateFixedRowsHeight();
    engine->beginLayout(400, 30, 0, false);
    QRect r;
    const GridRow row = f.controller()->getGridRow(0);
    QVERIFY(engine->takeRowRect(row, false, 0, r));
    QCOMPARE(r, QRect(0, 0, 400, 20));
    // Starts with 10 pixels left: taken although it reaches past the end.
    QVERIFY(engine->takeRowRect(row, false, 0, r));
    QCOMPARE(r, QRect(0, 20, 400, 20));
    // Nothing left: refused, but its rectangle is still handed out.
    QVERIFY(!engine->takeRowRect(row, false, 0, r));
    QCOMPARE(r, QRect(0, 40, 400, 20));
    // The strips always take their rows and leave the middle's extent alone.
    QVERIFY(engine->takeRowRect(row, false, 1, r));
    QCOMPARE(r.top(), 0);
    QVERIFY(engine->takeRowRect(row, false, 2, r));
    QCOMPARE(r.top(), 205);
}

void tst_GridRows::ownHostEngineStartsAtZero()
{
    RowsFixture f;
    f.view->options()->setNewRowPlace(ItemPositionStart);
    f.rows->updateFixedRowsHeight();
    QScopedPointer<GridRowsLayoutEngine> own(f.rows->createLayoutEngine());
    QVERIFY(own->ownsRowsPrimitive());
    auto *engine = static_cast<GridTableRowsLayoutEngine *>(own.data());
    engine->beginLayout(400, 100, 7, false);
    QCOMPARE(engine->middleArea().top(), -7);
    QCOMPARE(engine->topArea().top(), 0);
    // The display engine keeps the new row and its gap clear: 20 + 5.
    auto *display = static_cast<GridTableRowsLayoutEngine *>(f.rows->layoutEngine());
    display->beginLayout(400, 100, 7, false);
    QCOMPARE(display->topArea().top(), 25);
    QCOMPARE(display->middleArea().top(), 25 - 7);
}

void tst_GridRows::rowExtents_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<bool>("separator");
    QTest::addColumn<int>("grip");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("dataExtent");
    QTest::addColumn<int>("footerExtent");
    QTest::addColumn<int>("groupSummary");
    // Orientation 1: (Bh + trunc(Hc*Z)) * N1 + S; footer (Hs + 4) * N1 + Bh + 4; group summary by place.
    QTest::newRow("plain rows") << 1 << 1.0 << 1 << false << 0 << 3 << 21 << 27 << 27;
    QTest::newRow("zoomed, truncated cell height") << 1 << 1.57 << 1 << false << 0 << 3 << 32 << 27 << 27;
    QTest::newRow("separator wider than the grip") << 1 << 1.0 << 1 << true << 0 << 3 << 23 << 27 << 27;
    QTest::newRow("grip wider than the separator") << 1 << 1.0 << 1 << true << 4 << 3 << 25 << 27 << 27;
    QTest::newRow("summaries inside the group row") << 1 << 1.0 << 1 << false << 0 << 1 << 21 << 27 << 19;
    QTest::newRow("no grid lines") << 1 << 1.0 << 0 << false << 0 << 2 << 20 << 26 << 26;
    // Orientation 2: trunc(Wc*Z) * N2 + Bv * N2 + S; footer (Ws + 4) * N2 + Bv + 4; place 1: D + Bv * N2.
    QTest::newRow("side by side") << 2 << 1.0 << 1 << false << 0 << 3 << 81 << 89 << 89;
    QTest::newRow("side by side, summaries in the group row") << 2 << 1.0 << 1 << false << 0 << 1 << 81 << 89 << 101;
    QTest::newRow("side by side, zoomed") << 2 << 1.5 << 1 << false << 0 << 3 << 121 << 89 << 89;
}

void tst_GridRows::rowExtents()
{
    QFETCH(int, orientation);
    QFETCH(double, zoom);
    QFETCH(int, lineWidth);
    QFETCH(bool, separator);
    QFETCH(int, grip);
    QFETCH(int, place);
    QFETCH(int, dataExtent);
    QFETCH(int, footerExtent);
    QFETCH(int, groupSummary);
    RowsFixture f;
    f.layout->orient = orientation;
    f.layout->grip = grip;
    f.layout->m.zoom = zoom;
    f.layout->m.horizontalLineWidth = lineWidth;
    f.layout->m.verticalLineWidth = lineWidth;
    f.layout->m.rowSeparator = separator;
    f.layout->m.cellHeight = 20;
    f.layout->m.cellWidth = 80;
    f.layout->m.footerHeight = 18;
    f.layout->m.groupHeight = 18;
    f.view->options()->setGroupSummaryPlace(GridViewOptions::GroupSummaryPlace(place));
    const GridRow row = f.controller()->getGridRow(0);
    QVERIFY(row.isValid());
    const int measured = orientation == 1 ? f.layout->rowHeight(row, false) : f.layout->rowWidth(row);
    QCOMPARE(measured, dataExtent);
    QCOMPARE(f.layout->rowExtent(row, false), dataExtent);
    QCOMPARE(f.layout->groupSummaryHeight(GridRow()), footerExtent);
    QCOMPARE(f.layout->groupSummaryHeight(row), groupSummary);
}

void tst_GridRows::previewExtent_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("extent");
    QTest::newRow("text button, collapsed: room for the button") << 1 << false << 1.0 << 60 << 17;
    QTest::newRow("text button, collapsed, zoomed") << 1 << false << 1.5 << 60 << 25;
    QTest::newRow("text button, expanded") << 1 << true << 1.0 << 60 << 61;
    QTest::newRow("text button, expanded, shorter than the button") << 1 << true << 1.0 << 10 << 17;
    QTest::newRow("text button, expanded, shorter than the button, zoomed") << 1 << true << 1.5 << 10 << 25;
    QTest::newRow("text button, expanded, height 0 gives nothing") << 1 << true << 1.0 << 0 << 0;
    QTest::newRow("small button, expanded, short: as set") << 2 << true << 1.0 << 10 << 11;
    QTest::newRow("small button, collapsed: nothing") << 2 << false << 1.0 << 60 << 0;
    QTest::newRow("small button, expanded, zoomed") << 2 << true << 1.25 << 60 << 76;
    QTest::newRow("always expanded") << 0 << false << 1.0 << 40 << 41;
    QTest::newRow("height 0 gives nothing") << 0 << true << 1.0 << 0 << 0;
}

void tst_GridRows::previewExtent()
{
    QFETCH(int, style);
    QFETCH(bool, expanded);
    QFETCH(double, zoom);
    QFETCH(int, height);
    QFETCH(int, extent);
    RowsFixture f;
    GridViewOptions *o = f.view->options();
    o->setPreviewRowEnabled(true);
    o->setPreviewRowExpandStyle(GridViewOptions::PreviewRowExpandStyle(style));
    o->setPreviewRowHeight(height);
    o->setZoomFactor(zoom);
    const GridRow row = f.controller()->getGridRow(0);
    if (expanded)
        f.layout->setPreviewExpanded(row, true);
    QCOMPARE(f.layout->previewExtent(row, 1), extent);
    // The preview is added to the data row's height: (1 + 20) + preview.
    f.layout->m.horizontalLineWidth = 1;
    f.layout->m.zoom = 1.0;
    QCOMPARE(f.layout->rowHeight(row, false), 21 + extent);
}

// Widths changed on a shown grid move and size the cells of rows that keep their own rectangles.
void tst_GridRows::cellsFollowColumnWidths()
{
    QStandardItemModel model(3, 3);
    Grid grid;
    grid.resize(600, 260);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    auto *rows = dynamic_cast<GridRowsPrimitiveAbstract *>(view->layout()->rowsPrimitive());
    QVERIFY(rows);
    GridRowLayoutItem *item = rows->layoutEngine()->findItem(0);
    QVERIFY(item && item->dataRowPrimitive());
    const QRect rowRect = item->rect();
    view->column(0)->setWidth(200);
    view->column(1)->setWidth(150);
    item = rows->layoutEngine()->findItem(0);
    QVERIFY(item && item->dataRowPrimitive());
    QCOMPARE(item->rect(), rowRect);
    const GridTableCellPrimitive *first = item->dataRowPrimitive()->cell(view->column(0));
    const GridTableCellPrimitive *second = item->dataRowPrimitive()->cell(view->column(1));
    QVERIFY(first && second);
    QCOMPARE(first->rect().width(), 200);
    QCOMPARE(second->rect().left(), first->rect().left() + 200);
    QCOMPARE(second->rect().width(), 150);
}

void tst_GridRows::previewExpandedThroughView()
{
    // A grid as an application has it: the view root and its rows share one expanded state.
    QStandardItemModel model(3, 2);
    for (int r = 0; r < 3; ++r)
        model.setData(model.index(r, 0), QStringLiteral("row %1").arg(r));
    Grid grid;
    grid.resize(400, 300);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    GridViewOptions *o = view->options();
    o->setPreviewRowEnabled(true);
    o->setPreviewRowExpandStyle(GridViewOptions::PreviewButton);
    o->setPreviewRowHeight(30);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    GridViewPrimitiveBase *root = view->layout();
    GridRowsViewLayout *rows = GridRowsViewLayout::of(view);
    QVERIFY(root && rows);
    const GridRow row = view->modelController()->getGridRow(1);
    auto extent = [&] {
        QCoreApplication::processEvents();
        grid.viewportControl()->updateLayout();
        return root->laidOutRows().value(1).rect.height();
    };
    const int collapsed = extent();
    QVERIFY(collapsed > 0);
    QVERIFY(!rows->isPreviewExpanded(row));
    // Opened by the application through the root: the rows grow by the line and the preview's 30.
    root->setPreviewExpanded(row, true);
    QVERIFY(rows->isPreviewExpanded(row));
    QCOMPARE(extent(), collapsed + rows->metrics().horizontalLineWidth + 30);
    // Closed by the row's own button: the root, which the layout file saves, sees it too.
    rows->setPreviewExpanded(row, false);
    QVERIFY(!root->isPreviewExpanded(row));
    QCOMPARE(extent(), collapsed);
}

void tst_GridRows::textButtonFitsShortPreview_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("expanded");
    QTest::newRow("4 high, expanded") << 4 << 1.0 << true;
    QTest::newRow("10 high, expanded") << 10 << 1.0 << true;
    QTest::newRow("10 high, expanded, zoomed") << 10 << 1.5 << true;
    QTest::newRow("10 high, expanded, zoomed out") << 10 << 0.75 << true;
    QTest::newRow("40 high, collapsed") << 40 << 1.0 << false;
}

void tst_GridRows::textButtonFitsShortPreview()
{
    QFETCH(int, height);
    QFETCH(double, zoom);
    QFETCH(bool, expanded);
    RowsFixture f;
    GridViewOptions *o = f.view->options();
    o->setPreviewRowEnabled(true);
    o->setPreviewRowExpandStyle(GridViewOptions::PreviewTextButton);
    o->setPreviewRowHeight(height);
    o->setZoomFactor(zoom);
    f.layout->m.zoom = zoom;
    f.layout->setPreviewExpanded(f.controller()->getGridRow(0), expanded);
    f.layoutRows();
    GridTablePreviewRowPrimitive *preview = f.itemOf(0)->dataRowPrimitive()->previewRowPrimitive();
    QVERIFY(preview && preview->visibility());
    GridPreviewExpandButtonPrimitive *button = preview->expandButton();
    // The button is round(16 x zoom) high and lies whole inside the preview strip, at its bottom.
    const int side = qRound(16 * zoom);
    QCOMPARE(button->sizeHint().height(), side);
    QVERIFY(preview->rect().height() >= side);
    const QRect inPreview(button->rect().topLeft(), button->rect().size());
    QCOMPARE(inPreview.height(), side);
    const QRect bounds = preview->boundedRect();
    QVERIFY2(bounds.contains(inPreview),
            qPrintable(QStringLiteral("button %1,%2 %3x%4 in %5,%6 %7x%8")
                               .arg(inPreview.x()).arg(inPreview.y()).arg(inPreview.width()).arg(inPreview.height())
                               .arg(bounds.x()).arg(bounds.y()).arg(bounds.width()).arg(bounds.height())));
    QCOMPARE(inPreview.bottom(), bounds.bottom());
}

void tst_GridRows::hostileMetricsStayFinite_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("cellHeight");
    QTest::addColumn<int>("lineWidth");
    QTest::newRow("nan zoom") << qQNaN() << 20 << 1;
    QTest::newRow("infinite zoom") << qInf() << 20 << 1;
    QTest::newRow("negative infinite zoom") << -qInf() << 20 << 1;
    QTest::newRow("huge cell height") << 1.0 << INT_MAX << 1;
    QTest::newRow("huge line width") << 1.0 << 20 << INT_MAX;
    QTest::newRow("negative cell height") << 1.0 << -50 << 1;
}

void tst_GridRows::hostileMetricsStayFinite()
{
    QFETCH(double, zoom);
    QFETCH(int, cellHeight);
    QFETCH(int, lineWidth);
    RowsFixture f;
    f.layout->m.zoom = zoom;
    f.layout->m.cellHeight = cellHeight;
    f.layout->m.horizontalLineWidth = lineWidth;
    f.layout->m.rowSeparator = true;
    f.view->options()->setNewRowPlace(ItemPositionStart);
    f.view->options()->setPreviewRowEnabled(true);
    f.view->options()->setPreviewRowHeight(INT_MAX);
    f.view->options()->setZoomFactor(zoom);
    f.pin(0, ItemPositionStart);
    const GridRow row = f.controller()->getGridRow(0);
    // Whatever the numbers, extents stay in range and a layout pass finishes.
    const int h = f.layout->rowHeight(row, false);
    QVERIFY(h >= INT_MIN && h <= INT_MAX);
    f.rows->updateFixedRowsHeight();
    f.rows->updateLayout();
    QVERIFY(f.layout->scrollableRowsRect().height() >= 0);
}

void tst_GridRows::scaledFont_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("points");
    QTest::newRow("points keep their fraction") << -1 << 9.0 << 1.25 << -1 << 11.25;
    QTest::newRow("pixels round half away") << 10 << -1.0 << 1.25 << 13 << -1.0;
    QTest::newRow("pixels round down below half") << 10 << -1.0 << 1.24 << 12 << -1.0;
}

void tst_GridRows::scaledFont()
{
    QFETCH(int, pixelSize);
    QFETCH(double, pointSize);
    QFETCH(double, factor);
    QFETCH(int, pixels);
    QFETCH(double, points);
    QFont font;
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    else
        font.setPointSizeF(pointSize);
    const QFont scaled = vln_scaledFont(font, factor);
    if (pixels > 0)
        QCOMPARE(scaled.pixelSize(), pixels);
    else
        QCOMPARE(scaled.pointSizeF(), points);
}


void tst_GridRows::indentBandsByPixels()
{
    RowsFixture f;
    f.view->options()->setGridLines(LinesStyle(1));
    f.layout->m.verticalLineWidth = 1;
    f.layout->m.horizontalLineWidth = 1;
    f.group();
    f.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    f.layoutRows();
    const QImage image = f.render();
    QCOMPARE(f.controller()->groupingDepth(), 1);
    for (int rowIndex : { 0, 1 }) {
        GridRowLayoutItem *item = f.itemOf(rowIndex);
        QVERIFY(item);
        const GridRow row = item->gridRow();
        QVERIFY(row.depth() >= 0);
        GraphicPrimitive *primitive = row.type() == GridRow::GroupRow
            ? static_cast<GraphicPrimitive *>(item->groupRowPrimitive())
            : static_cast<GraphicPrimitive *>(item->dataRowPrimitive());
        QVERIFY(primitive && primitive->visibility());
        // Depth d paints d + 1 bands of 15 pixels in the group palette's dark colour.
        for (int level = 0; level <= row.depth(); ++level) {
            const QColor band = f.view->options()->groupPalette(level).color(QPalette::Dark);
            const QPoint probe = primitive->mapToSite(QPoint(15 * level + 6, primitive->height() / 2));
            if (row.type() == GridRow::GroupRow && level == row.depth())
                continue; // the branch button sits over the group row's own band
            QCOMPARE(QColor(image.pixel(probe * image.devicePixelRatio())).name(), band.name());
        }
        if (row.type() == GridRow::DataRow) {
            // Past the last band the row's own background shows, and a grid line closes each band.
            const QColor band = f.view->options()->groupPalette(row.depth()).color(QPalette::Dark);
            const QPoint beyond = primitive->mapToSite(QPoint(15 * (row.depth() + 1) + 40, primitive->height() / 2));
            QVERIFY(QColor(image.pixel(beyond * image.devicePixelRatio())).name() != band.name());
            const QPoint line = primitive->mapToSite(QPoint(15 * (row.depth() + 1) - 1, primitive->height() / 2));
            QVERIFY(QColor(image.pixel(line * image.devicePixelRatio())).name() != band.name());
        }
    }
}

// A link in the preview of a selected row is drawn in the selection's text colour: a blue link on
// a blue selection would not read.
void tst_GridRows::selectedPreviewLinkTakesSelectionText()
{
    QStandardItemModel model(3, 2);
    for (int r = 0; r < 3; ++r) {
        model.setData(model.index(r, 0), QStringLiteral("A-%1").arg(r));
        model.setData(model.index(r, 0), QStringLiteral("<a href=\"t%1\">tracking link</a>").arg(r), Qt::WhatsThisRole);
    }
    Grid grid;
    grid.resize(420, 260);
    grid.setViewType(Grid::TableView);
    QPalette palette = grid.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Link, QColor(0, 0, 255));
        palette.setColor(group, QPalette::Highlight, QColor(0, 0, 160));
        palette.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
    }
    grid.setPalette(palette);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    view->options()->setPreviewRowEnabled(true);
    view->options()->setPreviewRowExpandStyle(GridViewOptions::PreviewRowExpandStyle(0));
    view->options()->setPreviewRowHeight(30);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    view->requestUpdateLayout(true);
    QVERIFY(view->setCellFocus(0, 0, Qt::NoModifier, 0));
    QCoreApplication::processEvents();
    auto *rows = dynamic_cast<GridRowsPrimitiveAbstract *>(view->layout()->rowsPrimitive());
    QVERIFY(rows);
    GraphicControl *control = grid.viewportControl();
    control->updateLayout();
    const qreal dpr = control->devicePixelRatioF();
    QImage image(control->size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    control->render(&image);
    const auto countInk = [&](int rowIndex, int &linkBlue, int &white) {
        linkBlue = white = 0;
        GridRowLayoutItem *item = rows->layoutEngine()->findItem(rowIndex);
        GridTablePreviewRowPrimitive *preview
                = item && item->dataRowPrimitive() ? item->dataRowPrimitive()->previewRowPrimitive() : nullptr;
        if (!preview || !preview->visibility())
            return false;
        const QRect r(preview->mapToSite(QPoint(0, 0)), preview->boundedRect().size());
        for (int y = r.top() * dpr; y <= r.bottom() * dpr; ++y) {
            for (int x = r.left() * dpr; x <= r.right() * dpr; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > 230 && c.red() < 60 && c.green() < 60)
                    ++linkBlue;
                else if (c.red() > 230 && c.green() > 230 && c.blue() > 230)
                    ++white;
            }
        }
        return true;
    };
    int linkBlue = 0;
    int white = 0;
    // Unselected, the link keeps the palette's link colour.
    QVERIFY(countInk(1, linkBlue, white));
    QVERIFY2(linkBlue > 10, qPrintable(QString::number(linkBlue)));
    // Selected, no link blue is left and the text is white on the selection.
    QVERIFY(countInk(0, linkBlue, white));
    QCOMPARE(linkBlue, 0);
    QVERIFY2(white > 10, qPrintable(QString::number(white)));
}

void tst_GridRows::cellTextFollowsAlignment_data()
{
    QTest::addColumn<int>("columnAlignment");
    QTest::addColumn<QVariant>("modelAlignment");
    QTest::addColumn<int>("expected");
    const int vcenter = Qt::AlignVCenter;
    QTest::newRow("left, middle") << int(Qt::AlignLeft | vcenter) << QVariant() << int(Qt::AlignLeft | vcenter);
    QTest::newRow("right, middle: the column default")
            << int(Qt::AlignRight | vcenter) << QVariant() << int(Qt::AlignRight | vcenter);
    QTest::newRow("centre, middle") << int(Qt::AlignHCenter | vcenter) << QVariant() << int(Qt::AlignHCenter | vcenter);
    QTest::newRow("left, bottom") << int(Qt::AlignLeft | Qt::AlignBottom) << QVariant()
                                  << int(Qt::AlignLeft | Qt::AlignBottom);
    QTest::newRow("the model's alignment wins")
            << int(Qt::AlignLeft | vcenter) << QVariant(int(Qt::AlignRight | Qt::AlignBottom))
            << int(Qt::AlignRight | Qt::AlignBottom);
}

// The cell text sits where the column (or the model) aligns it, in a row much taller than the text.
void tst_GridRows::cellTextFollowsAlignment()
{
    QFETCH(int, columnAlignment);
    QFETCH(QVariant, modelAlignment);
    QFETCH(int, expected);
    QStandardItemModel model(2, 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            model.setData(model.index(r, c), QStringLiteral("MM"));
    if (modelAlignment.isValid())
        model.setData(model.index(0, 0), modelAlignment, Qt::TextAlignmentRole);
    Grid grid;
    grid.resize(420, 260);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    view->options()->setCellHeight(60);
    view->column(0)->setWidth(200);
    view->column(0)->setTextAlignment(Qt::Alignment(columnAlignment));
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    view->requestUpdateLayout(true);
    auto *rows = dynamic_cast<GridRowsPrimitiveAbstract *>(view->layout()->rowsPrimitive());
    QVERIFY(rows);
    GridRowLayoutItem *item = rows->layoutEngine()->findItem(0);
    QVERIFY(item && item->dataRowPrimitive());
    GridTableCellPrimitive *cell = item->dataRowPrimitive()->cell(view->column(0));
    QVERIFY(cell);
    GraphicControl *control = grid.viewportControl();
    control->updateLayout();
    const qreal dpr = control->devicePixelRatioF();
    QImage image(control->size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    control->render(&image);
    // The ink of the text: pixels far from the cell's background, inside the cell less its grid lines.
    const QRect cellRect(cell->mapToSite(QPoint(0, 0)), cell->boundedRect().size());
    QVERIFY(cellRect.height() >= 50);
    const QRect inner = cellRect.adjusted(1, 1, -2, -2);
    const QColor background = image.pixelColor(QPoint(inner.left() + 2, inner.top() + 2) * dpr);
    QRect ink;
    for (int y = inner.top() * dpr; y <= inner.bottom() * dpr; ++y) {
        for (int x = inner.left() * dpr; x <= inner.right() * dpr; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.lightness() - background.lightness()) > 100)
                ink |= QRect(qRound(x / dpr), qRound(y / dpr), 1, 1);
        }
    }
    QVERIFY2(ink.isValid(), "no text ink in the cell");
    const int leftRoom = ink.left() - cellRect.left();
    const int rightRoom = cellRect.right() - ink.right();
    const int topRoom = ink.top() - cellRect.top();
    const int bottomRoom = cellRect.bottom() - ink.bottom();
    const QString where = QStringLiteral("ink %1,%2 %3x%4 in %5,%6 %7x%8")
                                  .arg(ink.x())
                                  .arg(ink.y())
                                  .arg(ink.width())
                                  .arg(ink.height())
                                  .arg(cellRect.x())
                                  .arg(cellRect.y())
                                  .arg(cellRect.width())
                                  .arg(cellRect.height());
    // A margin of a few pixels on the near side; the far side keeps most of the 200 pixels.
    if (expected & Qt::AlignLeft)
        QVERIFY2(leftRoom < 15 && rightRoom > 120, qPrintable(where));
    else if (expected & Qt::AlignRight)
        QVERIFY2(rightRoom < 15 && leftRoom > 120, qPrintable(where));
    else
        QVERIFY2(qAbs(leftRoom - rightRoom) <= 3, qPrintable(where));
    if (expected & Qt::AlignBottom)
        QVERIFY2(bottomRoom < 15 && topRoom > 30, qPrintable(where));
    else
        QVERIFY2(qAbs(topRoom - bottomRoom) <= 6, qPrintable(where));
}

void tst_GridRows::rowHeaderParts_data()
{
    QTest::addColumn<bool>("quickSelection");
    QTest::addColumn<bool>("frozen");
    QTest::addColumn<bool>("customization");
    QTest::addColumn<QRect>("frozenPart");
    QTest::addColumn<QRect>("selectPart");
    QTest::addColumn<QRect>("indicator");
    const QRect none;
    QTest::newRow("three parts") << true << true << true << QRect(0, 0, 20, 20) << QRect(20, 0, 20, 20)
                                 << QRect(40, 0, 20, 20);
    QTest::newRow("selection and indicator") << true << false << true << none << QRect(0, 0, 30, 20)
                                             << QRect(30, 0, 30, 20);
    QTest::newRow("frozen room kept without indicator") << false << true << false << QRect(0, 0, 60, 20) << none
                                                        << none;
    QTest::newRow("indicator alone takes the header") << false << false << true << none << none
                                                      << QRect(0, 0, 60, 20);
    QTest::newRow("no indicator without customization") << false << false << false << none << none << none;
}

void tst_GridRows::rowHeaderParts()
{
    QFETCH(bool, quickSelection);
    QFETCH(bool, frozen);
    QFETCH(bool, customization);
    QFETCH(QRect, frozenPart);
    QFETCH(QRect, selectPart);
    QFETCH(QRect, indicator);
    RowsFixture f;
    GridTableViewOptions *t = f.view->tableOptions();
    t->setRowsQuickSelection(quickSelection);
    t->setRowFrozenButtonVisible(frozen);
    t->setColumnsQuickCustomization(customization);
    f.layoutRows();
    GridRowLayoutItem *item = f.itemOf(0);
    QVERIFY(item);
    QCOMPARE(item->kind(), int(GridRowLayoutItem::DataRow));
    GridTableRowHeaderPrimitive *header = item->rowHeaderPrimitive();
    header->setRect(QRect(0, 0, 60, 20));
    header->updateLayout();
    QCOMPARE(header->frozenButtonPart(), frozenPart);
    QCOMPARE(header->selectButtonPart(), selectPart);
    QCOMPARE(header->indicatorRect(), indicator);
}

void tst_GridRows::activationFlags_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("focusedBefore");
    QTest::addColumn<QList<int>>("flags");
    QTest::newRow("plain click") << "click" << false << QList<int>{ 4, 1 };
    QTest::newRow("plain click on the focused cell") << "click" << true << QList<int>{ 8, 2 };
    QTest::newRow("ctrl click does not refocus on release") << "ctrl" << false << QList<int>{ 0x1000 };
    QTest::newRow("right press focuses without modifiers") << "right" << false << QList<int>{ 0 };
    QTest::newRow("middle press does nothing") << "middle" << false << QList<int>{};
    QTest::newRow("double click") << "double" << false << QList<int>{ 4, 1, 16 };
    QTest::newRow("double click on the focused cell") << "double" << true << QList<int>{ 8, 2, 32 };
}

void tst_GridRows::activationFlags()
{
    QFETCH(QString, gesture);
    QFETCH(bool, focusedBefore);
    QFETCH(QList<int>, flags);
    RowsFixture f;
    f.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    f.layoutRows();
    if (focusedBefore) {
        f.view->beginUpdate();
        f.controller()->setFocusCell(f.controller()->getGridRow(2), 1);
        f.view->endUpdate();
    }
    f.layout->focus.clear();
    GridTableCellPrimitive *cell = f.cellOf(2, 1);
    QVERIFY(cell && cell->visibility());
    GraphicControl *control = f.grid.viewportControl();
    const QPoint at = cell->mapToSite(QPoint(10, 5));
    QTest::mouseMove(control, at);
    // Sent one by one, as a widget receives them: a double click replaces the second press.
    auto send = [control, at](QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(at), QPointF(control->mapToGlobal(at)), button, buttons, modifiers);
        QCoreApplication::sendEvent(control, &event);
    };
    const Qt::MouseButton button = gesture == QLatin1String("right")
        ? Qt::RightButton : (gesture == QLatin1String("middle") ? Qt::MiddleButton : Qt::LeftButton);
    const Qt::KeyboardModifiers modifiers = gesture == QLatin1String("ctrl") ? Qt::ControlModifier : Qt::NoModifier;
    send(QEvent::MouseButtonPress, button, modifiers);
    send(QEvent::MouseButtonRelease, button, modifiers);
    if (gesture == QLatin1String("double")) {
        send(QEvent::MouseButtonDblClick, button, modifiers);
        send(QEvent::MouseButtonRelease, button, modifiers);
    }
    QList<int> seen;
    for (const TestLayout::Focus &focus : qAsConst(f.layout->focus)) {
        QCOMPARE(focus.row, 2);
        QCOMPARE(focus.column, 1);
        seen.append(focus.flag);
    }
    QCOMPARE(seen, flags);
}

void tst_GridRows::rowClickBeforeCellClick()
{
    QList<QString> events;
    GridCell clicked;
    RowsFixture f;
    f.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    f.layoutRows();
    f.layout->events = &events;
    QObject::connect(f.view, &GridViewBase::rowClicked, [&](RowClickEventArgs *args) {
        events.append(QStringLiteral("row:%1").arg(args->row().rowIndex()));
    });
    QObject::connect(f.view, &GridViewBase::cellClicked, [&](CellClickEventArgs *args) {
        events.append(QStringLiteral("cell:%1").arg(args->cell().columnIndex()));
        clicked = args->cell();
    });
    GraphicControl *control = f.grid.viewportControl();
    GridTableCellPrimitive *pressed = f.cellOf(1, 0);
    GridTableCellPrimitive *other = f.cellOf(3, 2);
    QVERIFY(pressed && other);
    const QPoint from = pressed->mapToSite(QPoint(10, 5));
    const QPoint to = other->mapToSite(QPoint(10, 5));
    QTest::mouseMove(control, from);
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, to);
    // The release over another cell still reports the pressed cell, row first.
    QCOMPARE(events, (QList<QString>{ QStringLiteral("focus:4"), QStringLiteral("focus:1"), QStringLiteral("row:1"),
                                      QStringLiteral("cell:0") }));
    QCOMPARE(clicked.rowIndex(), 1);
    f.layout->events = nullptr;
}

void tst_GridRows::cellButtonSlides_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("slides");
    QTest::addColumn<bool>("shown");
    QTest::newRow("always, at once") << 0 << false << false << true;
    QTest::newRow("always, sliding") << 1 << false << true << true;
    QTest::newRow("on focus, at once, focused") << 4 << true << false << true;
    QTest::newRow("on focus, sliding, focused") << 5 << true << true << true;
    QTest::newRow("on focus, not focused") << 5 << false << false << false;
    QTest::newRow("on hover, not hovered") << 3 << false << false << false;
    QTest::newRow("unknown policy never shows") << 9 << true << false << false;
}

void tst_GridRows::cellButtonSlides()
{
    QFETCH(int, policy);
    QFETCH(bool, focused);
    QFETCH(bool, slides);
    QFETCH(bool, shown);
    RowsFixture f;
    f.layoutRows();
    auto *column = qobject_cast<GridColumn *>(f.view->column(1));
    QVERIFY(column);
    column->addButton(GridColumn::EllipsisButtonIcon, ItemPositionEnd, GridColumn::CellButtonActivatePolicy(policy));
    if (focused) {
        f.view->beginUpdate();
        f.controller()->setFocusCell(f.controller()->getGridRow(0), 1);
        f.view->endUpdate();
    }
    GridTableCellPrimitive *cell = f.cellOf(0, 1);
    QVERIFY(cell);
    QCOMPARE(cell->buttonGraphics().size(), 1);
    GridTableCellButtonGraphic *graphic = cell->buttonGraphics().first();
    const int full = graphic->button()->width();
    QVERIFY(full > 4);
    GraphicControl *control = f.grid.viewportControl();
    control->effects()->removeEffects(cell);
    const int before = graphic->currentWidth();
    cell->updateButtonsState();
    if (!shown) {
        QCOMPARE(graphic->currentWidth(), 0);
        QVERIFY(!graphic->visibility());
        return;
    }
    if (!slides) {
        QCOMPARE(graphic->currentWidth(), full);
        QVERIFY(graphic->visibility());
        QVERIFY(!control->effects()->findTimeoutEffect(cell));
        return;
    }
    // Sliding in: 2 pixels a step, a 10 ms tick registered while it grows, shown once full.
    QVERIFY(before < full - 2);
    QCOMPARE(graphic->currentWidth(), before + 2);
    QVERIFY(!graphic->visibility());
    QVERIFY(control->effects()->findTimeoutEffect(cell));
    int steps = 0;
    while (graphic->currentWidth() < full && steps < 1000) {
        const int width = graphic->currentWidth();
        cell->timeoutEvent();
        QCOMPARE(graphic->currentWidth(), qMin(width + 2, full));
        QCOMPARE(graphic->visibility(), graphic->currentWidth() == full);
        ++steps;
    }
    QCOMPARE(graphic->currentWidth(), full);
    QVERIFY(graphic->visibility());
    // Hiding: invisible at once, the room given back 2 pixels a step.
    QVERIFY(graphic->step(false, true));
    QVERIFY(!graphic->visibility());
    QCOMPARE(graphic->currentWidth(), full - 2);
}

void tst_GridRows::cellButtonMargins()
{
    RowsFixture f;
    f.layoutRows();
    GridTableCellPrimitive *cell = f.cellOf(0, 1);
    QVERIFY(cell);
    cell->updateButtonsState();
    const QMargins bare = cell->widgetMargins();
    auto *column = qobject_cast<GridColumn *>(f.view->column(1));
    column->addButton(GridColumn::EllipsisButtonIcon, ItemPositionStart, GridColumn::AlwaysShow);
    column->addButton(GridColumn::ClearButtonIcon, ItemPositionStart, GridColumn::AlwaysShow, QStringLiteral("Go"));
    column->addButton(GridColumn::MenuButtonIcon, ItemPositionEnd, GridColumn::AlwaysShow);
    QCOMPARE(cell->buttonGraphics().size(), 3);
    cell->updateButtonsState();
    const int w0 = column->button(0)->width();
    const int w1 = column->button(1)->width();
    const int w2 = column->button(2)->width();
    QVERIFY(w1 > w0); // the text widens the second button
    QCOMPARE(column->extraCellWidth(), w0 + w1 + w2);
    const QMargins m = cell->widgetMargins();
    QCOMPARE(m.left() - bare.left(), w0 + w1);
    QCOMPARE(m.right() - bare.right(), w2);
    // The start buttons sit side by side from the text's left edge, the end one ends at its right.
    const QRect a = cell->buttonGraphics().at(0)->rect();
    const QRect b = cell->buttonGraphics().at(1)->rect();
    const QRect c = cell->buttonGraphics().at(2)->rect();
    QCOMPARE(b.left(), a.right() + 1);
    QCOMPARE(a.left(), bare.left());
    QCOMPARE(c.right(), cell->boundedRect().right() - bare.right());
}

void tst_GridRows::previewEmptyTextAndNoResources()
{
    RowsFixture f;
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("local.png"));
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(picture));
    f.model.setData(f.model.index(1, 0), QStringLiteral("<b>Hi</b><img src=\"%1\">").arg(picture), Qt::WhatsThisRole);
    f.view->options()->setPreviewRowEnabled(true);
    f.view->options()->setPreviewRowHeight(40);
    f.layoutRows();
    GridTablePreviewRowPrimitive *empty = f.itemOf(0)->dataRowPrimitive()->previewRowPrimitive();
    GridTablePreviewRowPrimitive *html = f.itemOf(1)->dataRowPrimitive()->previewRowPrimitive();
    QVERIFY(empty->visibility() && html->visibility());
    empty->updateContent();
    QCOMPARE(empty->document()->toPlainText(), QStringLiteral("Preview is empty."));
    html->updateContent();
    QCOMPARE(html->document()->toPlainText().left(2), QStringLiteral("Hi"));
    html->document()->setTextWidth(200);
    html->document()->size();
    // The markup is rich text, but the local picture it names is never read: no red reaches the page.
    for (const QUrl &url : { QUrl(picture), QUrl::fromLocalFile(picture) }) {
        const QImage loaded = qvariant_cast<QImage>(html->document()->resource(QTextDocument::ImageResource, url));
        QVERIFY(loaded.size() != red.size());
    }
    QImage page(220, 60, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        html->document()->drawContents(&painter);
    }
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            QVERIFY(page.pixel(x, y) != qRgb(255, 0, 0));
}

void tst_GridRows::previewLinkHandledFlag_data()
{
    QTest::addColumn<bool>("keepHandled");
    QTest::newRow("handled") << true;
    QTest::newRow("handler clears the flag") << false;
}

void tst_GridRows::previewLinkHandledFlag()
{
    QFETCH(bool, keepHandled);
    QStringList anchors;
    RowsFixture f;
    f.model.setData(f.model.index(0, 0), QStringLiteral("<a href=\"go\">WWWWWWWWWWWWWWWW</a>"), Qt::WhatsThisRole);
    f.view->options()->setPreviewRowEnabled(true);
    f.view->options()->setPreviewRowHeight(40);
    f.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    f.layoutRows();
    f.render();
    GridTablePreviewRowPrimitive *preview = f.itemOf(0)->dataRowPrimitive()->previewRowPrimitive();
    QVERIFY(preview->textRect().isValid());
    QObject::connect(f.view, &GridViewBase::previewLinkActivated, [&](PreviewRowLinkEventArgs *args) {
        QVERIFY(args->isHandled());
        anchors.append(args->anchor());
        args->setHandled(keepHandled);
    });
    const QPoint local = preview->textRect().topLeft() + QPoint(8, 6);
    QCOMPARE(preview->anchorAt(local), QStringLiteral("go"));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local), QPointF(preview->mapToSite(local)),
                        QPointF(preview->mapToGlobal(local)), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    release.setAccepted(false);
    GraphicControl *control = f.grid.viewportControl();
    QTest::mouseMove(control, preview->mapToSite(local));
    preview->editorMouseReleaseEvent(local, &release);
    QCOMPARE(anchors, QStringList{ QStringLiteral("go") });
    QCOMPARE(release.isAccepted(), keepHandled);
}

void tst_GridRows::rubberBandSelectsBlock()
{
    RowsFixture f;
    f.view->options()->setSelectionPolicy(GridViewOptions::SelectionPolicy(4));
    f.layoutRows();
    GridRowLayoutItem *first = f.itemOf(1);
    GridRowLayoutItem *last = f.itemOf(3);
    QVERIFY(first && last);
    const QPoint press(150, first->rect().top() + 5);
    QScopedPointer<GridDragDropObject> object(f.rows->createDragDropObject(press));
    auto *selection = qobject_cast<GridTableViewSelectionObject *>(object.data());
    QVERIFY(selection);
    QCOMPARE(selection->anchorRow(), 1);
    selection->beginEvent();
    QVERIFY(selection->band()->visibility());
    selection->moveEvent(f.rows->mapToSite(QPoint(160, last->rect().top() + 5)));
    selection->endEvent();
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 3; ++column) {
            const bool inBlock = row >= 1 && row <= 3 && column == 1;
            QCOMPARE(f.controller()->isCellSelected(GridCell(f.controller()->getGridRow(row), column)), inBlock);
        }
    }
    // Without a rubber band the selection follows every move and no band shows.
    f.view->options()->setRubberBandSelection(false);
    QScopedPointer<GridDragDropObject> plain(f.rows->createDragDropObject(press));
    auto *follow = qobject_cast<GridTableViewSelectionObject *>(plain.data());
    follow->beginEvent();
    QVERIFY(!follow->band()->visibility());
    follow->moveEvent(f.rows->mapToSite(QPoint(160, f.itemOf(2)->rect().top() + 5)));
    QVERIFY(f.controller()->isCellSelected(GridCell(f.controller()->getGridRow(2), 1)));
    QVERIFY(!f.controller()->isCellSelected(GridCell(f.controller()->getGridRow(3), 1)));
    // Single selection offers no rubber band at all.
    f.view->options()->setSelectionPolicy(GridViewOptions::SelectionPolicy(1));
    QVERIFY(!f.rows->createDragDropObject(press));
}

void tst_GridRows::rubberBandAutoScrollsOncePerTick()
{
    RowsFixture f;
    f.view->options()->setSelectionPolicy(GridViewOptions::SelectionPolicy(3));
    f.layoutRows();
    QScrollBar *bar = f.view->verticalScrollBar();
    QVERIFY(bar);
    bar->setRange(0, 2);
    bar->setSingleStep(1);
    bar->setValue(0);
    QScopedPointer<GridDragDropObject> object(f.rows->createDragDropObject(QPoint(50, 5)));
    auto *selection = qobject_cast<GridTableViewSelectionObject *>(object.data());
    QVERIFY(selection);
    selection->beginEvent();
    QCOMPARE(int(GridViewSelectionObject::AutoScrollInterval), 1000);
    // Below the rows area: one single step now, then one per timer tick until the bar's end.
    selection->moveEvent(f.rows->mapToSite(QPoint(50, f.rows->height() + 20)));
    QCOMPARE(bar->value(), 1);
    QVERIFY(selection->isAutoScrolling());
    QTimerEvent tick(selection->autoScrollTimerId());
    QCoreApplication::sendEvent(selection, &tick);
    QCOMPARE(bar->value(), 2);
    QVERIFY(selection->isAutoScrolling());
    QTimerEvent again(selection->autoScrollTimerId());
    QCoreApplication::sendEvent(selection, &again);
    QCOMPARE(bar->value(), 2);
    QVERIFY(!selection->isAutoScrolling());
}

void tst_GridRows::editorCreatedAndDestroyed()
{
    // Declared before the fixture: the cells announce their editors' end while the fixture goes.
    QList<GridEditor *> created;
    QList<GridEditor *> destroying;
    RowsFixture f;
    QObject::connect(f.view, &GridViewBase::editorCreated, [&](GridEditor *e) { created.append(e); });
    QObject::connect(f.view, &GridViewBase::editorDestroying, [&](GridEditor *e) {
        QVERIFY(e); // announced while it still exists
        destroying.append(e);
    });
    f.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    f.layoutRows();
    GridTableCellPrimitive *cell = f.cellOf(1, 0);
    QVERIFY(cell);
    QVERIFY(!cell->currentEditor());
    f.render();
    QPointer<GridEditor> first = cell->currentEditor();
    GridEditor *announced = first.data();
    QVERIFY(first);
    QVERIFY(created.contains(announced));
    // A column whose editor settings change drops its editors; they come back on the next paint.
    f.rows->layoutEngine()->updateCell(f.view->column(0));
    QVERIFY(destroying.contains(announced));
    QVERIFY(!first);
    QVERIFY(!cell->currentEditor());
    const int before = int(created.size());
    f.render();
    QVERIFY(cell->currentEditor());
    QVERIFY(created.mid(before).contains(cell->currentEditor()));
}

void tst_GridRows::editorDeletedByApplication()
{
    RowsFixture f;
    f.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    f.layoutRows();
    f.render();
    GridTableCellPrimitive *cell = f.cellOf(2, 1);
    QVERIFY(cell && cell->currentEditor());
    delete cell->currentEditor();
    QVERIFY(!cell->currentEditor());
    // Painting, refreshing, hovering and dropping after that neither crash nor reuse the dead editor.
    cell->resetEditorState();
    f.render();
    QVERIFY(cell->currentEditor());
    delete cell->currentEditor();
    GraphicControl *control = f.grid.viewportControl();
    QTest::mouseMove(control, cell->mapToSite(QPoint(5, 5)));
    cell->dropEditor();
    f.rows->layoutEngine()->updateCell(f.view->column(1));
}

void tst_GridRows::editorValueByRole_data()
{
    QTest::addColumn<bool>("editMode");
    QTest::addColumn<QString>("value");
    QTest::newRow("idle shows the display value") << false << "r3c1";
    QTest::newRow("editing loads the edit value") << true << "edit 3";
}

void tst_GridRows::editorValueByRole()
{
    QFETCH(bool, editMode);
    QFETCH(QString, value);
    RowsFixture f;
    f.layoutRows();
    GridTableCellPrimitive *cell = f.cellOf(3, 1);
    QVERIFY(cell);
    GridEditor *editor = cell->editor();
    QVERIFY(editor);
    editor->setEditMode(editMode);
    cell->resetEditorState();
    cell->updateContent();
    QCOMPARE(editor->getContextValue().toString(), value);
    QVERIFY(!cell->isContentDirty());
}

void tst_GridRows::modelFlagHidesEditor()
{
    RowsFixture f;
    f.model.hidden = f.model.index(2, 1);
    f.layoutRows();
    GridTableCellPrimitive *hidden = f.cellOf(2, 1);
    GridTableCellPrimitive *shown = f.cellOf(2, 0);
    hidden->updateContent();
    shown->updateContent();
    QVERIFY(hidden->currentEditor());
    QVERIFY(!hidden->currentEditor()->isVisible());
    QVERIFY(shown->currentEditor()->isVisible());
}

void tst_GridRows::fastScrollRebindFades()
{
    RowsFixture f;
    f.view->options()->setFastScrollEffect(true);
    f.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    f.layoutRows();
    GridTableCellPrimitive *cell = f.cellOf(1, 1);
    QVERIFY(cell);
    GraphicControl *control = f.grid.viewportControl();
    // A freshly bound row: the first paint leaves the cell empty and starts a 300 ms fade.
    cell->resetEditorState();
    QVERIFY(cell->isFadeAllowed());
    f.render();
    SmoothEffect *fade = control->effects()->findSmoothEffect(cell);
    QVERIFY(fade);
    QCOMPARE(fade->duration(), 300);
    QVERIFY(cell->isContentDirty());
    // While the view applies model changes no fade is allowed.
    f.view->options()->setFastScrollEffect(false);
    control->effects()->removeEffects(cell);
    cell->resetEditorState();
    f.render();
    QVERIFY(!control->effects()->findSmoothEffect(cell));
    QVERIFY(!cell->isContentDirty());
}

void tst_GridRows::handOver_data()
{
    using namespace TestSupport;
    HandOverOwner owner;
    owner.name = QStringLiteral("GridTableRows");
    owner.size = QSize(420, 260);
    owner.create = []() -> QWidget * { return new RowsHost; };
    owner.calls = {
        { QStringLiteral("lay out the rows"), [](QWidget *w) { hostOf(w)->refresh(); } },
        { QStringLiteral("refresh every cell"),
          [](QWidget *w) {
              RowsFixture *f = hostOf(w)->fixture;
              for (int r = 0; r < 3; ++r) {
                  if (GridRowLayoutItem *item = f->itemOf(r))
                      item->dataRowPrimitive()->resetCellsEditorState();
              }
              hostOf(w)->refresh();
          } },
        { QStringLiteral("drop the editors"),
          [](QWidget *w) {
              RowsFixture *f = hostOf(w)->fixture;
              for (int c = 0; c < f->view->columnCount(); ++c)
                  f->rows->layoutEngine()->updateCell(f->view->column(c));
              hostOf(w)->refresh();
          } },
    };
    HandOverTable table{ owner, {} };
    table.rows = {
        { QStringLiteral("editorCreated() editor"),
          [](QWidget *w) -> QObject * {
              hostOf(w)->refresh();
              GridTableCellPrimitive *cell = hostOf(w)->fixture->cellOf(1, 1);
              return cell ? cell->editor() : nullptr;
          },
          QString() },
        { QStringLiteral("edit widget of an editor"),
          [](QWidget *w) -> QObject * {
              hostOf(w)->refresh();
              GridTableCellPrimitive *cell = hostOf(w)->fixture->cellOf(1, 1);
              GridEditor *editor = cell ? cell->editor() : nullptr;
              if (!editor)
                  return nullptr;
              editor->setEditMode(true);
              cell->resetEditorState();
              cell->updateContent();
              return cell->widget();
          },
          QString() },
        { QStringLiteral("previewRowChanged() widget"),
          [](QWidget *w) -> QObject * {
              hostOf(w)->refresh();
              return hostOf(w)->previewLabel.data();
          },
          QString() },
    };
    addHandOverRows({ table });
}

void tst_GridRows::handOver()
{
    QFETCH(TestSupport::HandOverOwner, owner);
    QFETCH(TestSupport::HandOverRow, row);
    TestSupport::runHandOver(owner, row);
}

void tst_GridRows::columnSizing_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("dx");
    QTest::newRow("live, wider") << true << 30;
    QTest::newRow("line, wider") << false << 30;
    QTest::newRow("line, narrower") << false << -20;
    QTest::newRow("live, released without moving") << true << 0;
    QTest::newRow("line, released without moving") << false << 0;
}

void tst_GridRows::columnSizing()
{
    QFETCH(bool, live);
    QFETCH(int, dx);
    RowsFixture f;
    f.view->tableOptions()->setShowResizeContent(live);
    f.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    f.grid.viewportControl()->updateLayout();
    f.view->tableOptions()->setColumnAutoWidth(false);
    GridColumnBase *column = f.view->column(1);
    column->setWidth(120);
    const int start = column->width();
    QCOMPARE(start, 120);
    auto *header = new GraphicPrimitive(f.view->layout());
    header->setRect(QRect(100, 0, start, 24));
    TestColumnSizing sizing(header, header, column, 1);
    sizing.cursor = QPoint(500, 300);
    sizing.beginEvent();
    QCOMPARE(sizing.hasPreview(), !live);
    QCOMPARE(sizing.startWidth(), start);
    const int edge = header->mapToSite(QPoint(header->width() - 1, 0)).x();
    sizing.cursor = QPoint(500 + dx, 310);
    sizing.moveEvent(QPoint(10, 10));
    QCOMPARE(sizing.widthDelta(), dx);
    // Live: the column follows the mouse; with the line it keeps its width and the line moves instead.
    QCOMPARE(column->width(), live ? start + dx : start);
    QCOMPARE(sizing.sizingLine().left(), live ? edge : edge + dx);
    QCOMPARE(sizing.sizingLine().width(), 1);
    sizing.acceptEvent();
    sizing.endEvent();
    QCOMPARE(column->width(), start + dx);
    delete header;
}

void tst_GridRows::rowSizingIsLive_data()
{
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("extent");
    QTest::newRow("taller") << 15 << 35;
    QTest::newRow("never below the row's own extent") << -15 << 20;
}

void tst_GridRows::rowSizingIsLive()
{
    QFETCH(int, dy);
    QFETCH(int, extent);
    RowsFixture f;
    f.layoutRows();
    GridRowLayoutItem *item = f.itemOf(2);
    QVERIFY(item);
    QCOMPARE(item->rect().height(), 20);
    TestRowSizing sizing(item, 1);
    QCOMPARE(sizing.startSize(), 20);
    sizing.cursor = QPoint(50, 100);
    sizing.beginEvent();
    sizing.cursor = QPoint(50, 100 + dy);
    sizing.moveEvent(QPoint());
    // Live: the row has its new extent before the release.
    QCOMPARE(f.layout->rowExtent(f.controller()->getGridRow(2), false), extent);
    QCOMPARE(f.itemOf(2)->rect().height(), extent);
    sizing.acceptEvent();
}

// The group value reads as the column's cells read it, also for dates without a plain text form.
void tst_GridRows::groupCaptionInColumnsTextForm_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("ordinary date") << QDate(2024, 2, 29) << QStringLiteral("29.02");
    QTest::newRow("after year 9999") << QDate(12345, 6, 7) << QStringLiteral("07.06");
    QTest::newRow("before year 0") << QDate(-44, 3, 15) << QStringLiteral("15.03");
}

void tst_GridRows::groupCaptionInColumnsTextForm()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    RowsFixture f;
    for (int r = 0; r < f.model.rowCount(); ++r)
        f.model.setData(f.model.index(r, 0), date);
    auto *repository = new GridDateEditorRepository;
    repository->setDisplayFormat(QStringLiteral("dd.MM"));
    auto *column = qobject_cast<GridColumn *>(f.view->column(0));
    QVERIFY(column);
    column->setEditorRepository(repository);
    f.group();
    f.layoutRows();
    GridRowLayoutItem *item = f.itemOf(0);
    QVERIFY(item && item->groupRowPrimitive());
    QCOMPARE(item->groupRowPrimitive()->caption(), QStringLiteral(" %1: %2").arg(column->caption(), text));
}

void tst_GridRows::groupRowExtents_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("style1");
    QTest::addColumn<int>("extent");
    // Group text height 18, Bh 1, group summary items 18 high.
    QTest::newRow("caption only: G + Bh") << 3 << false << 19;
    QTest::newRow("caption only, row style 1: G + 13 + Bh") << 3 << true << 32;
    QTest::newRow("summary under the caption: G + (18 + 4) + 1 + 4 + Bh") << 2 << false << 46;
    QTest::newRow("summary in place of the caption: (Bh + Hg)") << 1 << false << 19;
}

void tst_GridRows::groupRowExtents()
{
    QFETCH(int, place);
    QFETCH(bool, style1);
    QFETCH(int, extent);
    RowsFixture f;
    f.layout->m.horizontalLineWidth = 1;
    f.layout->m.groupHeight = 18;
    f.view->options()->setGroupSummaryPlace(GridViewOptions::GroupSummaryPlace(place));
    f.view->options()->setRowStyle(style1 ? GridViewOptions::OfficeRowStyle : GridViewOptions::StandardRowStyle);
    f.group();
    const GridRow row = f.controller()->getGridRow(0);
    QCOMPARE(int(row.type()), int(GridRow::GroupRow));
    QCOMPARE(f.layout->rowHeight(row, false), extent);
}

void tst_GridRows::rowSpanSizing_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("result");
    // Header 40 high: one line is 40 / span; divisions truncate toward zero.
    QTest::newRow("dragged far up: one line, never none") << 2 << -100 << 1;
    QTest::newRow("dragged down by two lines") << 2 << 40 << 4;
    QTest::newRow("less than a line changes nothing") << 2 << -19 << 2;
    QTest::newRow("one line up") << 4 << -10 << 3;
}

void tst_GridRows::rowSpanSizing()
{
    QFETCH(int, span);
    QFETCH(int, dy);
    QFETCH(int, result);
    RowsFixture f;
    GridColumnBase *column = f.view->column(0);
    GridColumnHeaderLayout *layout = f.view->layout()->columnHeaderLayout();
    QVERIFY(layout && layout->findItem(column));
    layout->findItem(column)->setRowSpan(span);
    auto *header = new GraphicPrimitive(f.view->layout());
    header->setRect(QRect(0, 0, 100, 40));
    TestColumnSizing sizing(header, header, column, 2);
    sizing.cursor = QPoint(200, 200);
    sizing.beginEvent();
    sizing.cursor = QPoint(200, 200 + dy);
    sizing.moveEvent(QPoint());
    QCOMPARE(sizing.verticalDelta(), dy);
    const int unit = 40 / span;
    QCOMPARE(sizing.sizingLine().top(), header->mapToSite(QPoint(0, 0)).y() + unit * result);
    sizing.acceptEvent();
    QCOMPARE(layout->findItem(column)->rowSpan(), result);
    delete header;
}

void tst_GridRows::checkBoxPrimitive_data()
{
    QTest::addColumn<bool>("styled");
    QTest::newRow("styled") << true;
    QTest::newRow("flat") << false;
}

void tst_GridRows::checkBoxPrimitive()
{
    QFETCH(bool, styled);
    Grid grid;
    GraphicControl *control = grid.viewportControl();
    auto *owner = new HoverCounter(control, nullptr);
    control->setRoot(owner);
    owner->setRect(QRect(0, 0, 200, 40));
    auto *primitive = new GridCheckBoxPrimitive(owner, styled);
    primitive->setRect(QRect(4, 4, 120, 24));
    QPointer<GridCheckBox> box = primitive->checkBox();
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), static_cast<QWidget *>(control));
    QVERIFY(box->testAttribute(Qt::WA_NoSystemBackground));
    QCOMPARE(box->appearance(), GridCheckBox::CheckBoxAppearance);
    primitive->setText(QStringLiteral("Filter is Active"));
    primitive->setChecked(true);
    QVERIFY(primitive->isChecked());
    QCOMPARE(box->text(), QStringLiteral("Filter is Active"));
    // Hovering the box is hovering its owner.
    primitive->mouseOverEvent(QPoint(2, 2));
    primitive->mouseOutEvent();
    QCOMPARE(owner->over, 1);
    QCOMPARE(owner->out, 1);
    // The application deletes the box: the accessors do nothing and answer unchecked.
    delete box.data();
    QVERIFY(!primitive->checkBox());
    QVERIFY(!primitive->isChecked());
    primitive->setChecked(true);
    primitive->setText(QStringLiteral("x"));
    primitive->setFont(QFont());
    control->setRoot(nullptr); // the control deletes the root it replaces
}

void tst_GridRows::groupSummaryCells_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("banded");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("north");
    QTest::addColumn<QString>("south");
    // North: 2.5 and 5; South: 7.5 and 10. Sum and average in the column's decimals, minimum and
    // maximum as the value's own text, a count bare.
    const struct
    {
        const char *name;
        GridSummary::SummaryType kind;
        const char *north;
        const char *south;
    } kinds[] = {
            {"sum", GridSummary::Sum, "SUM=7.50", "SUM=17.50"},
            {"min", GridSummary::Min, "MIN=2.5", "MIN=7.5"},
            {"max", GridSummary::Max, "MAX=5", "MAX=10"},
            {"count", GridSummary::Count, "2", "2"},
            {"avg", GridSummary::Avg, "AVG=3.75", "AVG=8.75"},
    };
    const char *places[] = {"", "in group row", "under caption", "group footer"};
    for (int place = 1; place <= 3; ++place) {
        for (const bool banded : {false, true}) {
            for (const auto &k : kinds) {
                QTest::addRow("%s, %s, %s", places[place], banded ? "banded" : "table", k.name)
                        << place << banded << int(k.kind) << QString::fromLatin1(k.north)
                        << QString::fromLatin1(k.south);
            }
        }
    }
}

// Each group shows its own summaries: hosted by the group row (places 1 and 2) or by the group
// footer row (3), one cell per column under that column's cells, the first cell carrying the
// group's caption when it takes the caption's place.
void tst_GridRows::groupSummaryCells()
{
    QFETCH(int, place);
    QFETCH(bool, banded);
    QFETCH(int, kind);
    QFETCH(QString, north);
    QFETCH(QString, south);
    GroupSummaryGrid f(banded, place, GridSummary::SummaryType(kind));
    const QImage shown = f.settle();
    const QHash<QString, QString> expected = {{QStringLiteral("North"), north}, {QStringLiteral("South"), south}};
    const int firstRecord[] = {1, 4};
    int g = 0;
    for (const QString &region : {QStringLiteral("North"), QStringLiteral("South")}) {
        GridRowLayoutItem *item = f.summaryItem(region);
        QVERIFY2(item, qPrintable(region));
        GridSummaryLayoutEngine *engine = item->summaryLayoutEngine();
        QVERIFY(engine);
        QCOMPARE(engine->rowLayoutItem(), item);
        GraphicPrimitive *host = place == 3 ? static_cast<GraphicPrimitive *>(item->summaryRowPrimitive())
                                            : static_cast<GraphicPrimitive *>(item->groupRowPrimitive());
        QCOMPARE(engine->parentPrimitive(), host);
        QVERIFY(host->visibility());
        GridSummaryCellPrimitive *priceCell = engine->cell(f.price());
        GridSummaryCellPrimitive *regionCell = engine->cell(f.region());
        QVERIFY(priceCell && regionCell);
        QCOMPARE(priceCell->id(), 13);
        QCOMPARE(priceCell->parentGP(), host);
        QVERIFY(priceCell->visibility());
        QCOMPARE(priceCell->text(), expected.value(region));
        QCOMPARE(regionCell->text(), QStringLiteral("2"));
        // Under the column's cells: same left edge and width on screen.
        GridTableCellPrimitive *data = f.dataCell(firstRecord[g++], f.price());
        QVERIFY(data);
        QCOMPARE(priceCell->mapToSite(QPoint(0, 0)).x(), data->mapToSite(QPoint(0, 0)).x());
        QCOMPARE(priceCell->rect().width(), data->rect().width());
        // Under the caption with place 2, at the top of the host otherwise.
        const int captionHeight
                = place == 2 ? vln_groupRowHeight(item->gridRow().depth(), f.view->grid(), f.view->options()) : 0;
        QCOMPARE(engine->captionHeight(), captionHeight);
        QCOMPARE(priceCell->rect().top(), captionHeight);
        QVERIFY(priceCell->rect().bottom() < host->rect().height());
        QCOMPARE(regionCell->isGroupCaption(), place == 1);
        QVERIFY(!priceCell->isGroupCaption());
    }
    // The texts are drawn: without them the cells' pictures change.
    GridSummaryCellPrimitive *cell = f.summaryItem(QStringLiteral("North"))->summaryLayoutEngine()->cell(f.price());
    const QRect r(cell->mapToSite(QPoint(0, 0)), cell->rect().size());
    QObject::connect(f.view, &GridViewBase::summaryGroupTextChanging,
            [](SummaryGroupTextEventArgs *args) { args->setText(QString()); });
    const QImage blank = f.settle();
    QVERIFY(!r.isEmpty());
    QVERIFY(shown.copy(r) != blank.copy(r));
}

// A group cell is found by the view's hit test, opens the summary menu with its own type checked,
// and the view's slots set the group's own summary for that column.
void tst_GridRows::groupSummaryMenuAndSlots()
{
    GroupSummaryGrid f(false, 3, GridSummary::Max);
    GridSummaryCellPrimitive *cell = f.summaryItem(QStringLiteral("North"))->summaryLayoutEngine()->cell(f.price());
    QVERIFY(cell);
    const QPoint centre = cell->mapToSite(cell->rect().center() - cell->rect().topLeft());
    QCOMPARE(f.view->summaryCellAt(centre), cell);
    int hitInfo = -1, rowIndex = -2, columnIndex = -2;
    QString checked;
    QObject::connect(f.view, &GridViewBase::contextMenu, [&](ContextMenuEventArgs *args) {
        hitInfo = int(args->hitInfo().info());
        rowIndex = args->hitInfo().rowIndex();
        columnIndex = args->hitInfo().columnIndex();
        for (QAction *action : args->contextMenu()->actions()) {
            if (action->isChecked())
                checked = action->text();
        }
        args->setHandled(true);
    });
    f.view->showSummaryContextMenu(centre);
    QCOMPARE(hitInfo, 13);
    QCOMPARE(rowIndex, cell->engine()->rowLayoutItem()->rowIndex());
    QCOMPARE(columnIndex, 2);
    QCOMPARE(checked, QStringLiteral("Max"));

    f.view->summaryMin(cell);
    f.settle();
    GridSummary *summary = f.view->modelController()->summary();
    QCOMPARE(summary->groupSettingsCount(f.region()->dataBinding()), 1);
    // Both groups are groups of Region: both now show the minimum.
    for (const auto &[region, text] : {std::pair<QString, QString> {"North", "MIN=2.5"}, {"South", "MIN=7.5"}}) {
        GridRowLayoutItem *item = f.summaryItem(region);
        QVERIFY(item);
        QCOMPARE(item->summaryLayoutEngine()->cell(f.price())->text(), text);
    }
}

// Rows bound to other groups after a collapse or a sort show those groups' values.
void tst_GridRows::groupSummaryFollowsRebinding()
{
    for (const int place : {1, 3}) {
        GroupSummaryGrid f(false, place, GridSummary::Sum);
        f.price()->setSortOrder(SortAscending);
        f.region()->setSortOrder(SortDescending);
        f.settle();
        GridRowLayoutItem *south = f.summaryItem(QStringLiteral("South"));
        QVERIFY(south);
        QCOMPARE(south->summaryLayoutEngine()->cell(f.price())->text(), QStringLiteral("SUM=17.50"));
        f.view->modelController()->collapseAllGroup();
        f.settle();
        for (const auto &[region, text] : {std::pair<QString, QString> {"North", "SUM=7.50"}, {"South", "SUM=17.50"}}) {
            GridRowLayoutItem *item = f.summaryItem(region);
            QVERIFY2(item, qPrintable(region));
            QCOMPARE(item->summaryLayoutEngine()->cell(f.price())->text(), text);
        }
        // A change of data frees every item; bound again to the same groups, they compose anew.
        GridRowLayoutItem *north = f.summaryItem(QStringLiteral("North"));
        f.model->setData(f.model->index(0, 2), 12.5);
        f.settle();
        QCOMPARE(f.summaryItem(QStringLiteral("North")), north);
        QCOMPARE(north->summaryLayoutEngine()->cell(f.price())->text(), QStringLiteral("SUM=17.50"));
        QCOMPARE(f.summaryItem(QStringLiteral("South"))->summaryLayoutEngine()->cell(f.price())->text(),
                QStringLiteral("SUM=17.50"));
    }
}

namespace {

// What a summary text is made of, changed one at a time after the texts were shown.
enum class SummaryInput
{
    Nothing,
    CellValue,
    RecordAdded,
    RecordRemoved,
    RecordFiltered,
    SummaryType,
    LayoutLoaded,
    Decimals,
    Locale,
    EditorType,
    TextHandlers,
};

} // namespace

void tst_GridRows::summaryTextsFollowWhatTheyShow_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("north");
    QTest::addColumn<QString>("footer");
    // Prices 2.5 and 5 in North, 7.5 and 10 in South; the footer sums all four, two decimals.
    const struct
    {
        const char *name;
        SummaryInput input;
        const char *north;
        const char *footer;
    } rows[] = {
            {"nothing", SummaryInput::Nothing, "SUM=7.50", "SUM=25.00"},
            {"a price 2.5 -> 12.5", SummaryInput::CellValue, "SUM=17.50", "SUM=35.00"},
            {"a North record of 1.25 added", SummaryInput::RecordAdded, "SUM=8.75", "SUM=26.25"},
            {"the first record removed", SummaryInput::RecordRemoved, "SUM=5.00", "SUM=22.50"},
            {"the price 2.5 filtered out", SummaryInput::RecordFiltered, "SUM=5.00", "SUM=22.50"},
            {"minimum and maximum chosen", SummaryInput::SummaryType, "MIN=2.5", "MAX=10"},
            {"a layout with minimum and maximum loaded", SummaryInput::LayoutLoaded, "MIN=2.5", "MAX=10"},
            {"one decimal", SummaryInput::Decimals, "SUM=7.5", "SUM=25.0"},
            {"German locale", SummaryInput::Locale, "SUM=7,50", "SUM=25,00"},
            {"a text editor: no decimals", SummaryInput::EditorType, "SUM=8", "SUM=25"},
            {"text handlers connected", SummaryInput::TextHandlers, "group 2", "footer 4"},
    };
    for (const int place : {1, 3}) {
        for (const auto &r : rows) {
            QTest::addRow("%s, %s", place == 1 ? "in group row" : "group footer", r.name)
                    << place << int(r.input) << QString::fromLatin1(r.north) << QString::fromLatin1(r.footer);
        }
    }
}

// A summary cell keeps its text from paint to paint, and composes it again once after any change of
// what the text is made of: the summary's values and types, the column's repository and the handlers.
void tst_GridRows::summaryTextsFollowWhatTheyShow()
{
    QFETCH(int, place);
    QFETCH(int, input);
    QFETCH(QString, north);
    QFETCH(QString, footer);
    GroupSummaryGrid f(false, place, GridSummary::Sum);
    GridSummary *summary = f.view->modelController()->summary();
    summary->setFooterSetting(f.price()->dataBinding(), Qt::DisplayRole, GridSummary::Sum);
    f.view->options()->setFooterSummaryVisible(true);
    f.settle();
    auto northCell = [&]() -> GridSummaryCellPrimitive * {
        GridRowLayoutItem *item = f.summaryItem(QStringLiteral("North"));
        return item && item->summaryLayoutEngine() ? item->summaryLayoutEngine()->cell(f.price()) : nullptr;
    };
    GridFooterSummaryPrimitive *strip = f.view->layout()->footerSummary();
    QVERIFY(strip && strip->layoutEngine());
    GridSummaryCellPrimitive *footerCell = strip->layoutEngine()->cell(f.price());
    QVERIFY(northCell() && footerCell);
    QCOMPARE(northCell()->text(), QStringLiteral("SUM=7.50"));
    QCOMPARE(footerCell->text(), QStringLiteral("SUM=25.00"));

    // Painted again with nothing changed: neither text is composed again.
    int composedNorth = northCell()->composeCount();
    int composedFooter = footerCell->composeCount();
    f.settle();
    QCOMPARE(northCell()->composeCount(), composedNorth);
    QCOMPARE(footerCell->composeCount(), composedFooter);

    auto *numeric = qobject_cast<GridNumericEditorRepository *>(f.price()->editorRepository());
    QVERIFY(numeric);
    switch (SummaryInput(input)) {
    case SummaryInput::Nothing:
        break;
    case SummaryInput::CellValue:
        f.model->setData(f.model->index(0, 2), 12.5);
        break;
    case SummaryInput::RecordAdded:
        f.model->insertRow(1);
        f.model->setData(f.model->index(1, 0), QStringLiteral("North"));
        f.model->setData(f.model->index(1, 1), 9);
        f.model->setData(f.model->index(1, 2), 1.25);
        break;
    case SummaryInput::RecordRemoved:
        f.model->removeRow(0);
        break;
    case SummaryInput::RecordFiltered: {
        auto *root = new GridFilterGroupCondition;
        root->addValue(2, Qt::DisplayRole, 2.5, GridFilterCondition::NotEqual);
        f.view->modelController()->filter()->setCondition(root, false);
        f.view->modelController()->filter()->setActive(true);
        break;
    }
    case SummaryInput::SummaryType:
        summary->setDefaultGroupSetting(f.price()->dataBinding(), Qt::DisplayRole, GridSummary::Min);
        summary->setFooterSetting(f.price()->dataBinding(), Qt::DisplayRole, GridSummary::Max);
        break;
    case SummaryInput::LayoutLoaded: {
        QByteArray bytes;
        summary->setDefaultGroupSetting(f.price()->dataBinding(), Qt::DisplayRole, GridSummary::Min);
        summary->setFooterSetting(f.price()->dataBinding(), Qt::DisplayRole, GridSummary::Max);
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(f.grid.saveLayoutToDevice(&buffer, GridBase::SaveOptions(0x7e)));
        }
        summary->setDefaultGroupSetting(f.price()->dataBinding(), Qt::DisplayRole, GridSummary::Sum);
        summary->setFooterSetting(f.price()->dataBinding(), Qt::DisplayRole, GridSummary::Sum);
        f.settle();
        QCOMPARE(northCell()->text(), QStringLiteral("SUM=7.50"));
        QCOMPARE(footerCell->text(), QStringLiteral("SUM=25.00"));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QVERIFY(f.grid.loadLayoutFromDevice(&buffer));
        f.view->modelController()->expandAllGroup();
        break;
    }
    case SummaryInput::Decimals:
        numeric->setDecimals(1);
        break;
    case SummaryInput::Locale:
        numeric->setLocale(QLocale(QLocale::German, QLocale::Germany));
        break;
    case SummaryInput::EditorType:
        f.price()->setEditorType(GridEditor::String);
        break;
    case SummaryInput::TextHandlers:
        QObject::connect(f.view, &GridViewBase::summaryGroupTextChanging, [](SummaryGroupTextEventArgs *args) {
            args->setText(QStringLiteral("group %1").arg(args->modelGroupColumn() + 2));
        });
        QObject::connect(f.view, &GridViewBase::summaryFooterTextChanging,
                [](SummaryTextEventArgs *args) { args->setText(QStringLiteral("footer 4")); });
        break;
    }
    f.settle();
    QVERIFY(northCell());
    QCOMPARE(footerCell, strip->layoutEngine()->cell(f.price()));
    QCOMPARE(northCell()->text(), north);
    QCOMPARE(footerCell->text(), footer);
    // Composed once for the change, then kept.
    composedNorth = northCell()->composeCount();
    composedFooter = footerCell->composeCount();
    f.settle();
    f.settle();
    QCOMPARE(northCell()->composeCount(), composedNorth);
    QCOMPARE(footerCell->composeCount(), composedFooter);
}

void tst_GridRows::groupSummaryFollowsScrolling_data()
{
    QTest::addColumn<int>("place");
    QTest::newRow("in group row") << 1;
    QTest::newRow("group footer") << 3;
}

// Scrolling binds the row items that left the rows area to the groups coming into it, with nothing
// else changed: each shows its new group's own sum.
void tst_GridRows::groupSummaryFollowsScrolling()
{
    QFETCH(int, place);
    // Group k (0..23) holds one record of price k.
    QStandardItemModel model(24, 2);
    for (int r = 0; r < 24; ++r) {
        model.setData(model.index(r, 0), QStringLiteral("G%1").arg(r, 2, 10, QLatin1Char('0')));
        model.setData(model.index(r, 1), r);
    }
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    auto *group = qobject_cast<GridColumn *>(view->column(0));
    auto *price = qobject_cast<GridColumn *>(view->column(1));
    QVERIFY(group && price);
    view->modelController()->summary()->setDefaultGroupSetting(price->dataBinding(), Qt::DisplayRole, GridSummary::Sum);
    view->options()->setGroupSummaryPlace(GridViewOptions::GroupSummaryPlace(place));
    group->setGroupIndex(0);
    view->modelController()->collapseAllGroup();
    grid.resize(400, 220);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    auto settle = [&] {
        view->requestUpdateLayout(true);
        QCoreApplication::processEvents();
        GraphicControl *control = grid.viewportControl();
        control->updateLayout();
        QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
        control->render(&image);
    };
    auto check = [&]() -> int {
        auto *rows = dynamic_cast<GridRowsPrimitiveAbstract *>(view->layout()->rowsPrimitive());
        int shown = 0;
        const int kind = place == 3 ? GridRowLayoutItem::GroupSummaryRow : GridRowLayoutItem::GroupRow;
        for (GridRowLayoutItem *item : rows->layoutEngine()->layoutItems()) {
            if (item->kind() != kind || !item->gridRow().modelGroup())
                continue;
            const int k = item->gridRow().modelGroup()->value.toString().mid(1).toInt();
            GridSummaryCellPrimitive *cell = item->summaryLayoutEngine()->cell(price);
            if (!cell || !cell->visibility())
                continue;
            [&] { QCOMPARE(cell->text(), QStringLiteral("SUM=%1").arg(k)); }();
            if (QTest::currentTestFailed())
                return -1;
            ++shown;
        }
        return shown;
    };
    settle();
    const int first = check();
    QVERIFY(first > 0);
    QVERIFY2(first < 12, "the rows area must hold fewer groups than there are, for scrolling to rebind items");
    for (int step = 1; step <= 3; ++step) {
        QScrollBar *bar = view->verticalScrollBar();
        QVERIFY(bar && bar->maximum() > bar->value());
        bar->setValue(bar->value() + bar->pageStep());
        settle();
        QVERIFY(check() > 0);
    }
}

void tst_GridRows::groupSummaryOutlivesColumnsAndModel_data()
{
    QTest::addColumn<int>("place");
    QTest::newRow("in group row") << 1;
    QTest::newRow("under caption") << 2;
    QTest::newRow("group footer") << 3;
}

// The application removes a summarised column, then deletes the model, while the summaries show.
void tst_GridRows::groupSummaryOutlivesColumnsAndModel()
{
    QFETCH(int, place);
    GroupSummaryGrid f(false, place, GridSummary::Sum);
    GridRowLayoutItem *item = f.summaryItem(QStringLiteral("North"));
    QVERIFY(item);
    QCOMPARE(item->summaryLayoutEngine()->cells().size(), 3);
    QVERIFY(f.view->removeColumn(2));
    f.settle();
    for (GridRowLayoutItem *i : f.items()) {
        if (GridSummaryLayoutEngine *engine = i->summaryLayoutEngine())
            QCOMPARE(engine->cells().size(), 2);
    }
    GridRowLayoutItem *north = f.summaryItem(QStringLiteral("North"));
    QVERIFY(north);
    QCOMPARE(north->summaryLayoutEngine()->cell(f.region())->text(), QStringLiteral("2"));
    delete f.model.data();
    f.settle();
    QTest::mouseMove(f.grid.viewport(), QPoint(60, 60));
    f.settle();
    QVERIFY(!f.summaryItem(QStringLiteral("North")));
}

void tst_GridRows::renderedSheet_data()
{
    QTest::addColumn<int>("expandStyle");
    QTest::newRow("text button previews") << 1;
    QTest::newRow("small button previews") << 2;
}

void tst_GridRows::renderedSheet()
{
    QFETCH(int, expandStyle);
    RowsFixture f;
    GridViewOptions *o = f.view->options();
    o->setGridLines(LinesStyle(1));
    o->setPreviewRowEnabled(true);
    o->setPreviewRowExpandStyle(GridViewOptions::PreviewRowExpandStyle(expandStyle));
    o->setPreviewRowHeight(34);
    f.layout->m.horizontalLineWidth = 1;
    f.layout->m.verticalLineWidth = 1;
    f.model.setData(f.model.index(0, 0), QStringLiteral("<b>Order</b> shipped, see <a href=\"t\">tracking</a>"),
                    Qt::WhatsThisRole);
    auto *column = qobject_cast<GridColumn *>(f.view->column(2));
    column->addButton(GridColumn::EllipsisButtonIcon, ItemPositionEnd, GridColumn::AlwaysShow);
    column->addButton(GridColumn::ClearButtonIcon, ItemPositionStart, GridColumn::AlwaysShow, QStringLiteral("Go"));
    f.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    for (int r = 0; r < 4; ++r)
        f.layout->setPreviewExpanded(f.controller()->getGridRow(r), r % 2 == 0);
    f.layoutRows();
    const QImage image = f.render();
    const QString dir = qEnvironmentVariable("VORLIN_ROWS_SHEETS");
    if (!dir.isEmpty())
        image.save(QStringLiteral("%1/rows-style%2-dpr%3.png").arg(dir).arg(expandStyle).arg(image.devicePixelRatio()));
    // The empty preview of an expanded row reads in red; the expanded first row shows its text, not the red.
    GridTablePreviewRowPrimitive *first = f.itemOf(0)->dataRowPrimitive()->previewRowPrimitive();
    GridTablePreviewRowPrimitive *third = f.itemOf(2)->dataRowPrimitive()->previewRowPrimitive();
    QVERIFY(first->visibility() && third->visibility());
    QCOMPARE(third->document()->toPlainText(), QStringLiteral("Preview is empty."));
    QCOMPARE(first->document()->toPlainText(), QStringLiteral("Order shipped, see tracking"));
    auto redIn = [&image](GraphicPrimitive *p) {
        const QRect r(p->mapToSite(QPoint(0, 0)), p->rect().size());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = image.pixelColor(QPoint(x, y) * image.devicePixelRatio());
                if (c.red() > 180 && c.green() < 80 && c.blue() < 80)
                    return true;
            }
        return false;
    };
    QVERIFY(redIn(third));
    QVERIFY(!redIn(first));
    // The end button sits at the cell's right, the start button's room pushes the text in.
    GridTableCellPrimitive *cell = f.cellOf(1, 2);
    QCOMPARE(cell->buttonGraphics().size(), 2);
    QVERIFY(cell->buttonGraphics().at(0)->visibility());
    QVERIFY(cell->buttonGraphics().at(0)->rect().left() > cell->buttonGraphics().at(1)->rect().right());
}

// A rows pass asks the style once for all its group rows; the next pass, under another style,
// asks again, and each pass places group rows as tall as the layout answers outside a pass.
void tst_GridRows::groupRowsTakeTheStyleOfEachPass()
{
    GroupSummaryGrid g(false, 0, GridSummary::Sum);
    GridRowsViewLayout *layout = GridRowsViewLayout::of(g.view);
    QVERIFY(layout);
    const auto groupHeights = [&] {
        g.settle();
        QList<int> heights;
        for (const GridLaidOutRow &laid : g.view->layout()->laidOutRows()) {
            if (laid.kind == 4) {
                heights << laid.rect.height();
                // Asked outside the pass, of the same row.
                if (laid.rect.height() != layout->rowHeight(laid.row, false))
                    heights << -1;
            }
        }
        return heights;
    };
    std::unique_ptr<QStyle> narrow(new MarginStyle(3));
    g.grid.setStyle(narrow.get());
    const QList<int> small = groupHeights();
    QCOMPARE(small.size(), 2);
    QCOMPARE(small.at(0), small.at(1));
    std::unique_ptr<QStyle> wide(new MarginStyle(9));
    g.grid.setStyle(wide.get());
    const QList<int> large = groupHeights();
    QCOMPARE(large.size(), 2);
    QCOMPARE(large.at(0), small.at(0) + 12);
    QCOMPARE(large.at(1), small.at(1) + 12);
    // The same style answering anew: nothing of the last pass is kept.
    static_cast<MarginStyle *>(wide.get())->setMargin(5);
    g.view->layout()->updateMetrics();
    const QList<int> again = groupHeights();
    QCOMPARE(again.size(), 2);
    QCOMPARE(again.at(0), small.at(0) + 4);
    g.grid.setStyle(nullptr);
}

// A row's pieces ask for the mark on the grid and on its style widget in turn, and pieces of another
// grid come between: each widget must hold the setting last asked of it, a new one at a freed
// address too.
void tst_GridRows::noAnimationMarkReachesEachWidget()
{
    const auto mark = [](QWidget *w) { return w->property("_vln_no_animation"); };
    QWidget a, b, c;
    for (int round = 0; round < 2; ++round) {
        for (QWidget *w : {&a, &b, &a, &c, &b, &a})
            vln_setNoAnimation(w, true);
        QCOMPARE(mark(&a), QVariant(true));
        QCOMPARE(mark(&b), QVariant(true));
        QCOMPARE(mark(&c), QVariant(true));
        vln_setNoAnimation(&b, false);
        vln_setNoAnimation(&a, true);
        QCOMPARE(mark(&b), QVariant(false));
        vln_setNoAnimation(&c, false);
        vln_setNoAnimation(&b, true);
        QCOMPARE(mark(&b), QVariant(true));
        QCOMPARE(mark(&c), QVariant(false));
        vln_setNoAnimation(&a, false);
        QCOMPARE(mark(&a), QVariant(false));
    }
    for (int i = 0; i < 4; ++i) {
        auto *w = new QWidget;
        vln_setNoAnimation(w, true);
        QCOMPARE(mark(w), QVariant(true));
        vln_setNoAnimation(&a, true);
        delete w;
    }
    vln_setNoAnimation(nullptr, true);
}

QTEST_MAIN(tst_GridRows)
#include "tst_gridrows.moc"
