#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GraphicControl.h>
#include <VorlinGrid/GridColumnEditor.h>
#include <VorlinGrid/GridColumnHeaderLayout.h>
#include <VorlinGrid/GridEventArgs.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridTableColumn.h>
#include <VorlinGrid/GridTableView.h>
#include <VorlinGrid/GridTableViewOptions.h>
#include <VorlinGrid/GridTableViewPrimitive.h>
#include <VorlinGrid/GridViewOptions.h>
#include <VorlinGrid/GridViewport.h>

#include "primitives/GridColumnDragObjects.h"
#include "primitives/GridColumnPrimitive.h"
#include "primitives/GridColumnQuickButtonPrimitive.h"
#include "primitives/GridFieldChooserPrimitive.h"
#include "primitives/GridGroupPanelPrimitive.h"
#include "primitives/GridHeaderServices_p.h"
#include "primitives/GridTabColumnPrimitive.h"
#include "primitives/GridTableHeaderPanelPrimitive.h"

VORLIN_USE_NAMESPACE

namespace {

struct TableFixture
{
    explicit TableFixture(int rows = 10, int columns = 3, QSize size = QSize(500, 300))
    {
        model.setRowCount(rows);
        model.setColumnCount(columns);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("r%1c%2").arg(r).arg(c)));
        }
        grid.resize(size);
        grid.setViewType(Grid::TableView);
        view()->setModel(&model);
    }
    GridTableView *view() const { return qobject_cast<GridTableView *>(grid.rootView()); }
    GridTableViewPrimitive *root() const { return view()->tableLayout(); }
    GridTableHeaderPanelPrimitive *panel() const
    {
        return dynamic_cast<GridTableHeaderPanelPrimitive *>(root()->headerPanel());
    }
    GridTableColumnPrimitive *header(int column) const { return panel()->columnPrimitive(view()->column(column)); }
    GraphicControl *control() const { return root()->control(); }
    void show()
    {
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Wide enough for every part of a header side by side.
        for (int i = 0; i < view()->columnCount(); ++i)
            view()->column(i)->setWidth(120);
        view()->requestUpdateLayout(true);
        QTest::qWait(20);
    }
    // A point of a primitive in the viewport's coordinates.
    QPoint sitePoint(const GraphicPrimitive *p, const QPoint &local) const { return p->mapToSite(local); }
    // A click as a user makes it: the pointer arrives first.
    void click(const GraphicPrimitive *p, const QPoint &local, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mouseMove(control(), sitePoint(p, local));
        QTest::mouseClick(control(), Qt::LeftButton, mods, sitePoint(p, local));
    }
    void press(const GraphicPrimitive *p, const QPoint &local)
    {
        QTest::mouseMove(control(), sitePoint(p, local));
        QTest::mousePress(control(), Qt::LeftButton, Qt::NoModifier, sitePoint(p, local));
    }
    QStandardItemModel model;
    Grid grid;
};

class LineEditor : public GridColumnEditor
{
public:
    LineEditor() : GridColumnEditor(2) { }
    QWidget *createWidget(GridColumnBase *) override { return new QLineEdit(); }
};

// Records what the header asks of its column instead of doing it.
class RecordingServices : public GridHeaderServices
{
public:
    using GridHeaderServices::GridHeaderServices;
    bool menu = true;
    bool filter = true;
    bool checkable = true;
    bool checked = false;
    QStringList calls;

    bool isMenuButtonVisible(const GridColumnBase *) const override { return menu; }
    bool isFilterButtonVisible(const GridColumnBase *) const override { return filter; }
    bool isCheckable(const GridColumnBase *) const override { return checkable; }
    bool isChecked(const GridColumnBase *) const override { return checked; }
    void setChecked(GridColumnBase *, bool on) override
    {
        checked = on;
        calls << QStringLiteral("check");
    }
    void click(GridColumnBase *, QMouseEvent *) override { calls << QStringLiteral("click"); }
    void showFilterPopup(GridColumnBase *, const QPoint &) override { calls << QStringLiteral("filter"); }
    QList<QAction *> columnActions(GridColumnBase *) override
    {
        calls << QStringLiteral("menu");
        // The menu opens modally: close it once it shows.
        QTimer::singleShot(0, qApp, []() {
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
        });
        return {};
    }
};

} // namespace

class tst_GridHeaders : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    // Column header primitives.
    void styleOptionFill_data();
    void styleOptionFill();
    void styleOptionStates();
    void releaseDispatchOrder();
    void refusedReleaseKeepsPressedPart();
    void captionLinkFallsThroughToClick();
    void editorHidesCaptionText();
    void dropZones_data();
    void dropZones();
    void sizingZones_data();
    void sizingZones();
    void headerClickSorts();
    void toolTipsFollowHeaderHints();

    // Header panels and fixed separators.
    void panelPlacesFirstColumnOverIndent();
    void panelFixity();
    void fixedSeparatorLines_data();
    void fixedSeparatorLines();
};

void tst_GridHeaders::initTestCase()
{
    // The header's sub-controls are the common style's.
    QApplication::setStyle(new CommonStyle());
}

// ---------------------------------------------------------------------------------------------

void tst_GridHeaders::styleOptionFill_data()
{
    QTest::addColumn<bool>("menu");
    QTest::addColumn<bool>("filter");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("sort");
    QTest::addColumn<int>("subControls");
    QTest::addColumn<int>("stateBit");
    QTest::addColumn<int>("sortIndicator");

    QTest::newRow("nothing") << false << false << false << false << 0 << 0 << 0 << int(QStyleOptionHeader::None);
    QTest::newRow("menu") << true << false << false << false << 0 << 1 << 0 << int(QStyleOptionHeader::None);
    QTest::newRow("filter") << false << true << false << false << 0 << 2 << 0 << int(QStyleOptionHeader::None);
    QTest::newRow("check off") << false << false << true << false << 0 << 4 << int(QStyle::State_Off)
                               << int(QStyleOptionHeader::None);
    QTest::newRow("check on") << false << false << true << true << 0 << 4 << int(QStyle::State_On)
                              << int(QStyleOptionHeader::None);
    QTest::newRow("all, ascending") << true << true << true << false << 1 << 7 << int(QStyle::State_Off)
                                    << int(QStyleOptionHeader::SortUp);
    QTest::newRow("descending") << false << false << false << false << 2 << 0 << 0 << int(QStyleOptionHeader::SortDown);
}

void tst_GridHeaders::styleOptionFill()
{
    QFETCH(bool, menu);
    QFETCH(bool, filter);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(int, sort);
    QFETCH(int, subControls);
    QFETCH(int, stateBit);
    QFETCH(int, sortIndicator);
    TableFixture f;
    f.show();
    GridColumn *column = qobject_cast<GridColumn *>(f.view()->column(1));
    column->setProperty("menuButtonVisible", menu);
    column->setProperty("filterButtonVisible", filter);
    column->setProperty("checkable", checkable);
    column->setProperty("checked", checked);
    if (sort != 0) {
        f.view()->beginUpdate();
        f.view()->modelController()->setSortOrder(column->dataBinding(), -1, sort == 1 ? SortAscending : SortDescending);
        f.view()->endUpdate();
    }
    GridHeaderStyleOption option;
    f.header(1)->initStyleOption(option);
    QCOMPARE(int(option.subControls), subControls);
    if (stateBit)
        QVERIFY(option.state & QStyle::StateFlag(stateBit));
    QVERIFY(!(option.state & (stateBit == int(QStyle::State_On) ? QStyle::State_Off : QStyle::State_On))
            || !checkable);
    QCOMPARE(int(option.sortIndicator), sortIndicator);
    QCOMPARE(option.section, 1);
    QCOMPARE(option.text, column->caption());
    QCOMPARE(option.rect, QRect(0, 0, f.header(1)->width(), f.header(1)->height()));
    // Each sub-control the option names has a place in the section.
    for (int bit : {1, 2, 4}) {
        if (subControls & bit)
            QVERIFY2(f.header(1)->subControlRect(bit).isValid(), qPrintable(QString::number(bit)));
    }
}

void tst_GridHeaders::styleOptionStates()
{
    TableFixture f(10, 3);
    f.show();
    GridTableColumnPrimitive *first = f.header(0);
    GridTableColumnPrimitive *middle = f.header(1);
    GridTableColumnPrimitive *last = f.header(2);
    GridHeaderStyleOption a, b, c;
    first->initStyleOption(a);
    middle->initStyleOption(b);
    last->initStyleOption(c);
    QCOMPARE(int(a.position), int(QStyleOptionHeader::Beginning));
    QCOMPARE(int(b.position), int(QStyleOptionHeader::Middle));
    QCOMPARE(int(c.position), int(QStyleOptionHeader::End));
    QVERIFY(b.state & QStyle::State_Raised);
    QVERIFY(!(b.state & QStyle::State_Sunken));
    // Pressed: sunken instead of raised.
    const QPoint p = f.sitePoint(middle, QPoint(middle->width() / 2, middle->height() / 2));
    f.press(middle, QPoint(middle->width() / 2, middle->height() / 2));
    GridHeaderStyleOption pressed;
    middle->initStyleOption(pressed);
    QVERIFY(pressed.state & QStyle::State_Sunken);
    QVERIFY(!(pressed.state & QStyle::State_Raised));
    QTest::mouseRelease(f.control(), Qt::LeftButton, Qt::NoModifier, p);
    // A lone column is the only section.
    f.view()->column(1)->setVisible(false);
    f.view()->column(2)->setVisible(false);
    f.view()->requestUpdateLayout(true);
    QTest::qWait(20);
    GridHeaderStyleOption only;
    f.header(0)->initStyleOption(only);
    QCOMPARE(int(only.position), int(QStyleOptionHeader::OnlyOneSection));
}

void tst_GridHeaders::releaseDispatchOrder()
{
    TableFixture f;
    auto *services = new RecordingServices(f.view());
    GridHeaderServices::install(f.view(), services);
    f.show();
    GridTableColumnPrimitive *h = f.header(1);
    h->updateLayout();
    const QRect menu = h->subControlRect(1);
    const QRect filter = h->subControlRect(2);
    const QRect check = h->subControlRect(4);
    QVERIFY(menu.isValid() && filter.isValid() && check.isValid());
    // Each part does its own thing and nothing after it.
    f.click(h, menu.center());
    QCOMPARE(services->calls, QStringList{QStringLiteral("menu")});
    services->calls.clear();
    f.click(h, filter.center());
    QCOMPARE(services->calls, QStringList{QStringLiteral("filter")});
    services->calls.clear();
    f.click(h, check.center());
    QCOMPARE(services->calls, QStringList{QStringLiteral("check")});
    QVERIFY(services->checked);
    services->calls.clear();
    // Anywhere else is the column's click.
    const QRect caption = h->subControlRect(8);
    f.click(h, QPoint(caption.left() + 2, caption.center().y()));
    QCOMPARE(services->calls, QStringList{QStringLiteral("click")});
}

void tst_GridHeaders::refusedReleaseKeepsPressedPart()
{
    TableFixture f;
    auto *services = new RecordingServices(f.view());
    GridHeaderServices::install(f.view(), services);
    f.show();
    GridTableColumnPrimitive *h = f.header(1);
    const QPoint p = f.sitePoint(h, h->subControlRect(2).center());
    // A right-button release is not a click: the pressed part stays until a click completes.
    f.press(h, h->subControlRect(2).center());
    QCOMPARE(h->pressedSubControl(), 2);
    QTest::mouseRelease(f.control(), Qt::RightButton, Qt::NoModifier, p);
    QTest::mouseRelease(f.control(), Qt::LeftButton, Qt::NoModifier, f.sitePoint(h, QPoint(-50, -50)));
    QCOMPARE(h->pressedSubControl(), 2);
    QVERIFY(services->calls.isEmpty());
}

void tst_GridHeaders::captionLinkFallsThroughToClick()
{
    TableFixture f;
    auto *services = new RecordingServices(f.view());
    services->menu = services->filter = services->checkable = false;
    GridHeaderServices::install(f.view(), services);
    f.view()->column(1)->setProperty("htmlCaption", QStringLiteral("<a href=\"go\">LINKLINKLINK</a>"));
    f.show();
    GridTableColumnPrimitive *h = f.header(1);
    h->updateCaptionDocument();
    QVERIFY(h->captionDocument());
    // The style lays the document out while it paints.
    f.control()->repaint();
    // Find a point over the anchor.
    QPoint over(-1, -1);
    for (int x = 0; x < h->width() && over.x() < 0; ++x) {
        for (int y = 0; y < h->height(); ++y) {
            if (h->anchorAt(QPoint(x, y)) == QLatin1String("go")) {
                over = QPoint(x, y);
                break;
            }
        }
    }
    QVERIFY(over.x() >= 0);
    QStringList anchors;
    bool clearHandled = false;
    QObject::connect(f.view(), &GridViewBase::columnLinkActivated, f.view(), [&](ColumnLinkEventArgs *args) {
        anchors << args->anchor();
        if (clearHandled)
            args->setHandled(false);
    });
    f.click(h, over);
    QCOMPARE(anchors, QStringList{QStringLiteral("go")});
    QVERIFY(services->calls.isEmpty());
    clearHandled = true;
    f.click(h, over);
    QCOMPARE(services->calls, QStringList{QStringLiteral("click")});
    // The rich caption replaces the plain text in the option.
    GridHeaderStyleOption option;
    h->initStyleOption(option);
    QVERIFY(option.text.isEmpty());
    QCOMPARE(option.document, h->captionDocument());
}

void tst_GridHeaders::editorHidesCaptionText()
{
    TableFixture f;
    LineEditor editor;
    f.view()->column(0)->setColumnEditor(&editor);
    f.show();
    GridTableColumnPrimitive *h = f.header(0);
    h->destroyColumnEditor();
    GridHeaderStyleOption plain;
    h->initStyleOption(plain);
    QCOMPARE(plain.text, f.view()->column(0)->caption());
    // An embedded editor lies over the caption area; the caption text is not drawn under it.
    h->createColumnEditor();
    QVERIFY(h->childPrimitive());
    h->updateLayout();
    QCOMPARE(h->childPrimitive()->rect(), h->subControlRect(8));
    GridHeaderStyleOption withEditor;
    h->initStyleOption(withEditor);
    QVERIFY(withEditor.text.isEmpty());
    h->destroyColumnEditor();
    QVERIFY(!h->childPrimitive());
}

void tst_GridHeaders::dropZones_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("nested");
    QTest::addColumn<int>("zone");
    // A 100 x 20 header of a horizontal view: halves across, fifths (4 px) down when nested.
    QTest::newRow("left half") << QPoint(0, 10) << false << 1;
    QTest::newRow("left half end") << QPoint(49, 10) << false << 1;
    QTest::newRow("right half start") << QPoint(50, 10) << false << 2;
    QTest::newRow("right half end") << QPoint(99, 10) << false << 2;
    QTest::newRow("outside right") << QPoint(100, 10) << false << 0;
    QTest::newRow("outside left") << QPoint(-1, 10) << false << 0;
    QTest::newRow("top fifth, no nesting") << QPoint(10, 1) << false << 1;
    QTest::newRow("top fifth") << QPoint(10, 3) << true << 3;
    QTest::newRow("below top fifth") << QPoint(10, 4) << true << 1;
    QTest::newRow("last fifth") << QPoint(70, 16) << true << 4;
    QTest::newRow("above last fifth") << QPoint(70, 15) << true << 2;
}

void tst_GridHeaders::dropZones()
{
    QFETCH(QPoint, point);
    QFETCH(bool, nested);
    QFETCH(int, zone);
    TableFixture f;
    f.show();
    GridTableColumnPrimitive *h = f.header(1);
    h->setRect(QRect(h->left(), h->top(), 100, 20));
    QCOMPARE(h->dropPosition(point, nested), zone);
}

void tst_GridHeaders::sizingZones_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("sized");
    const int s = vln_DPIScaled(4);
    // The left zone sizes the previous column, never the column itself; the first column has none.
    QTest::newRow("left edge of the second") << 1 << 0 << 1 << 0;
    QTest::newRow("inside the left zone") << 1 << s - 1 << 1 << 0;
    QTest::newRow("past the left zone") << 1 << s << 0 << -1;
    QTest::newRow("left edge of the first") << 0 << 0 << 0 << -1;
    QTest::newRow("right edge of the first") << 0 << -1 << 1 << 0;
    QTest::newRow("before the right zone") << 0 << -1 - s << 0 << -1;
}

void tst_GridHeaders::sizingZones()
{
    QFETCH(int, column);
    QFETCH(int, x);
    QFETCH(int, kind);
    QFETCH(int, sized);
    TableFixture f;
    f.show();
    GridTableColumnPrimitive *h = f.header(column);
    const int px = x < 0 ? h->width() + x : x;
    GridColumnBase *got = nullptr;
    QCOMPARE(h->sizingZone(QPoint(px, h->height() / 2), &got), kind);
    QCOMPARE(got, sized < 0 ? nullptr : f.view()->column(sized));
    // A drag started in a zone sizes; elsewhere it moves the column.
    GridDragDropObject *drag = h->createDragDropObject(QPoint(px, h->height() / 2));
    QVERIFY(drag);
    QCOMPARE(qobject_cast<GridTableDragColumnObject *>(drag) == nullptr, kind != 0);
    delete drag;
}

void tst_GridHeaders::headerClickSorts()
{
    TableFixture f;
    f.show();
    GridColumn *c1 = qobject_cast<GridColumn *>(f.view()->column(1));
    GridColumn *c2 = qobject_cast<GridColumn *>(f.view()->column(2));
    GridModelController *c = f.view()->modelController();
    GridTableColumnPrimitive *h1 = f.header(1);
    GridTableColumnPrimitive *h2 = f.header(2);
    const QPoint mid1(h1->width() / 2, h1->height() / 2);
    const QPoint mid2(h2->width() / 2, h2->height() / 2);
    f.click(h1, mid1);
    QCOMPARE(int(c->getSortOrder(c1->dataBinding())), int(SortAscending));
    f.click(h1, mid1);
    QCOMPARE(int(c->getSortOrder(c1->dataBinding())), int(SortDescending));
    // Shift adds a rule, a plain click makes one the only rule, Ctrl removes it.
    f.click(h2, mid2, Qt::ShiftModifier);
    QCOMPARE(int(c->getSortOrder(c1->dataBinding())), int(SortDescending));
    QCOMPARE(int(c->getSortOrder(c2->dataBinding())), int(SortAscending));
    f.click(h2, mid2);
    QCOMPARE(int(c->getSortOrder(c1->dataBinding())), int(SortNone));
    f.click(h2, mid2, Qt::ControlModifier);
    QCOMPARE(int(c->getSortOrder(c2->dataBinding())), int(SortNone));
}

void tst_GridHeaders::toolTipsFollowHeaderHints()
{
    TableFixture f;
    f.show();
    GridTableColumnPrimitive *h = f.header(0);
    f.view()->column(0)->setToolTip(QStringLiteral("The first column"));
    const QPoint local(h->width() / 2, h->height() / 2);
    const QPoint global = h->mapToGlobal(local);
    f.view()->options()->setColumnHeaderHints(false);
    QHelpEvent off(QEvent::ToolTip, f.sitePoint(h, local), global);
    off.ignore();
    h->toolTipEvent(local, &off);
    QVERIFY(!off.isAccepted());
    f.view()->options()->setColumnHeaderHints(true);
    QHelpEvent on(QEvent::ToolTip, f.sitePoint(h, local), global);
    on.ignore();
    h->toolTipEvent(local, &on);
    QVERIFY(on.isAccepted());
}

// ---------------------------------------------------------------------------------------------

void tst_GridHeaders::panelPlacesFirstColumnOverIndent()
{
    TableFixture f(20, 3, QSize(600, 300));
    f.show();
    GridTableHeaderPanelPrimitive *panel = f.panel();
    const int q = panel->columnsQuickButton()->width();
    QVERIFY(q > 0);
    QCOMPARE(f.root()->rowHeaderExtent(), q);
    // Without grouping the first column starts right after the quick button.
    QCOMPARE(f.header(0)->left(), q);
    // Grouped, the first column still starts there and covers the indent; the others move by it.
    GridColumn *c2 = qobject_cast<GridColumn *>(f.view()->column(2));
    GridHeaderServices::of(f.view())->setGroupIndex(c2, 0);
    f.view()->requestUpdateLayout(true);
    QTest::qWait(20);
    const int indent = f.root()->rowIndent(GridRow());
    QVERIFY(indent > 0);
    GridColumnHeaderLayout *l = f.root()->columnHeaderLayout();
    QCOMPARE(f.header(0)->left(), q);
    QCOMPARE(f.header(0)->left() + f.header(0)->width(), indent + q + l->findItem(f.view()->column(0))->geometry().right() + 1);
    QCOMPARE(f.header(1)->left(), indent + q + l->findItem(f.view()->column(1))->geometry().left());
    // The panel's hint leaves the layout axis to its parent.
    QCOMPARE(panel->sizeHint().width(), 0);
    QVERIFY(panel->sizeHint().height() > 0);
}

void tst_GridHeaders::panelFixity()
{
    TableFixture f(20, 4, QSize(600, 300));
    f.view()->column(0)->setFixedPosition(ItemPositionStart);
    f.show();
    f.view()->requestUpdateLayout(true);
    QTest::qWait(20);
    GridTableColumnPrimitive *fixed = f.header(0);
    GridTableColumnPrimitive *scrolled = f.header(2);
    QVERIFY(fixed->isFixedX());
    QVERIFY(fixed->isFixedY());
    QVERIFY(!scrolled->isFixedX());
    QVERIFY(scrolled->isFixedY());
    QVERIFY(!fixed->isMasked());
    QVERIFY(scrolled->isMasked());
}

void tst_GridHeaders::fixedSeparatorLines_data()
{
    QTest::addColumn<int>("startFixed");
    QTest::addColumn<int>("endFixed");
    QTest::addColumn<int>("viewWidth");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("end");
    QTest::newRow("start only") << 1 << 0 << 600 << true << false;
    QTest::newRow("end only") << 0 << 1 << 600 << false << true;
    QTest::newRow("both") << 1 << 1 << 600 << true << true;
    QTest::newRow("narrow view keeps the start") << 2 << 2 << 150 << true << false;
    QTest::newRow("none") << 0 << 0 << 600 << false << false;
}

void tst_GridHeaders::fixedSeparatorLines()
{
    QFETCH(int, startFixed);
    QFETCH(int, endFixed);
    QFETCH(int, viewWidth);
    QFETCH(bool, start);
    QFETCH(bool, end);
    TableFixture f(10, 6, QSize(viewWidth, 300));
    for (int i = 0; i < startFixed; ++i)
        f.view()->column(i)->setFixedPosition(ItemPositionStart);
    for (int i = 0; i < endFixed; ++i)
        f.view()->column(5 - i)->setFixedPosition(ItemPositionEnd);
    f.show();
    f.view()->requestUpdateLayout(true);
    QTest::qWait(20);
    GridTableViewFixedSeparatorPrimitive *sep = nullptr;
    for (GraphicPrimitive *child : f.root()->childrenGP()) {
        if ((sep = dynamic_cast<GridTableViewFixedSeparatorPrimitive *>(child)))
            break;
    }
    QVERIFY(sep);
    QLine a, b;
    sep->separatorLines(&a, &b);
    QCOMPARE(!a.isNull(), start);
    QCOMPARE(!b.isNull(), end);
    GridColumnHeaderLayout *l = f.root()->columnHeaderLayout();
    const int I = f.root()->rowIndent(GridRow());
    const int Q = f.panel()->columnsQuickButton()->width();
    if (start)
        QCOMPARE(a.x1(), I + Q + l->fixedStartExtent() - 2);
    if (start && end)
        QVERIFY(a.x1() < b.x1());
}

QTEST_MAIN(tst_GridHeaders)
#include "tst_gridheaders.moc"
