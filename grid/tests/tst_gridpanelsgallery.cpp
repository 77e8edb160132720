#include <QtCore/QAbstractAnimation>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <QtTest/QtTest>

#include <VorlinTestSupport/PixelChecks.h>
#include <VorlinTestSupport/ShippedStyles.h>
#include <VorlinTestSupport/StyleGallery.h>

#include <VorlinGrid/GraphicControl.h>
#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridFilter.h>
#include <VorlinGrid/GridFilterGroupCondition.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridSummary.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/GridViewOptions.h>
#include <VorlinGrid/GridViewPrimitiveBase.h>

#include "filter/FilterDialog.h"
#include "filter/FilterEditor.h"
#include "filter/FilterHistoryPopupPrimitive.h"
#include "filter/GridColumnFilterPopup.h"
#include "graphics/GraphicsHelpers_p.h"
#include "primitives/GridFilterPanelPrimitive.h"
#include "primitives/GridFindPanelPrimitive.h"
#include "primitives/GridSummaryCellPrimitive.h"
#include "primitives/GridZoomIndicatorPrimitive.h"

VORLIN_USE_NAMESPACE

namespace {

// The find panel's slide reads a clock that moves a second on at every look: it ends at its first step, and
// the picture is the settled panel without waiting out the slide in real time.
QTime slideNow(10, 0);
QTime skippingSlideClock()
{
    slideNow = slideNow.addSecs(1);
    return slideNow;
}

// Qt's line edits fade their clear button in over a moment of real time, with an animation they keep to
// themselves: the picture waits for the fade's end, or it catches the button half way.
bool sideButtonsSettled(QWidget *w)
{
    for (QWidget *button : w->findChildren<QWidget *>()) {
        if (!button->inherits("QLineEditIconButton") || !button->isVisible())
            continue;
        const QVariant opacity = button->property("opacity");
        if (opacity.isValid() && opacity.toDouble() < 1.0)
            return false;
    }
    return true;
}

// Qt's animations on a clock the picture moves on: the fade reaches its end at once, as its own time would take it.
class SteppedAnimationClock : public QAnimationDriver
{
public:
    qint64 elapsed() const override { return m_now; }
    void step(qint64 ms)
    {
        m_now += ms;
        advance();
    }

private:
    qint64 m_now = 0;
};

// A grid with three rows and the panels its view places: the find panel under the group panel,
// the footer with summaries, and the filter panel with its history balloon.
class PanelSheet : public QWidget
{
public:
    QStandardItemModel model;
    Grid *grid;
    GridFindPanelPrimitive *find = nullptr;
    GridTableFooterSummaryPrimitive *footer = nullptr;
    GridFilterPanelPrimitive *filter = nullptr;

    PanelSheet()
    {
        model.setColumnCount(3);
        model.setHorizontalHeaderLabels({QStringLiteral("City"), QStringLiteral("Quantity"), QStringLiteral("Price")});
        const QList<QList<QVariant>> rows = {{"Oslo", 4, 2.5}, {"Bergen", 6, 3.25}, {"Alta", 10, 1.0}};
        for (const auto &r : rows) {
            QList<QStandardItem *> items;
            for (const QVariant &v : r) {
                auto *item = new QStandardItem;
                item->setData(v, Qt::DisplayRole);
                items << item;
            }
            model.appendRow(items);
        }
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        grid = new Grid(this);
        grid->setViewType(Grid::TableView);
        layout->addWidget(grid);
        GridViewBase *view = grid->rootView();
        view->setModel(&model);
        GridModelController *c = view->modelController();
        c->summary()->setFooterSetting(c->getDataBinding(1), Qt::DisplayRole, GridSummary::Sum);
        c->summary()->setFooterSetting(c->getDataBinding(2), Qt::DisplayRole, GridSummary::Avg);
        auto *condition = new GridFilterGroupCondition(view->filter());
        condition->addValue(0, Qt::DisplayRole, QStringLiteral("Narvik"), GridFilterCondition::NotEqual);
        view->filter()->setCondition(condition, true);
        view->options()->setFooterSummaryVisible(true);
        GridViewPrimitiveBase *root = view->layout();
        find = root->findPanel();
        footer = static_cast<GridTableFooterSummaryPrimitive *>(root->footerSummary());
        filter = root->filterPanel();
        resize(560, 420);
    }

    // The view places its own panels: the find panel slides in under the group panel, the footer
    // summary and the filter panel stand at the bottom, the history balloon above the filter panel.
    void place()
    {
        GridViewBase *view = grid->rootView();
        view->showFilterPanel();
        view->showFindPanel();
        SteppedAnimationClock fades;
        fades.install();
        find->findWidget()->editor()->setText(QStringLiteral("Oslo"));
        // The slide ends at its first step (the test's clock), on the panel's own timer.
        (void)QTest::qWaitFor(
                [this] { return find->currentHeight() >= find->findWidget()->sizeHint().height() + 6; }, 800);
        filter->setHistoryVisible(true);
        view->layout()->updateLayout();
        grid->viewport()->update();
        QCoreApplication::processEvents();
        fades.step(1000);
        (void)QTest::qWaitFor([this] { return sideButtonsSettled(this); }, 2000);
        QCoreApplication::processEvents();
    }
    QRect primitiveRect(GraphicPrimitive *p) const
    {
        const QPoint at = grid->viewport()->mapTo(const_cast<PanelSheet *>(this), p->mapToSite(QPoint(0, 0)));
        return QRect(at, p->GraphicPrimitive::rect().size());
    }
};

QList<TestSupport::GalleryCase> panelCases()
{
    TestSupport::GalleryCase panels;
    panels.widget = QStringLiteral("GridPanels");
    panels.state = QStringLiteral("normal");
    panels.create = [] { return static_cast<QWidget *>(new PanelSheet); };
    panels.enter = [](QWidget *w) { static_cast<PanelSheet *>(w)->place(); };
    panels.size = QSize(560, 420);
    // The grid's viewport draws the panels: they are measured against what lies under it.
    const auto viewport = [](QWidget *w) -> QWidget * { return static_cast<PanelSheet *>(w)->grid->viewport(); };
    panels.ink << TestSupport::GalleryInk {QStringLiteral("find panel"), [](QWidget *w) {
                                               auto *s = static_cast<PanelSheet *>(w);
                                               return s->primitiveRect(s->find);
                                           }, false, 0, viewport};
    panels.ink << TestSupport::GalleryInk {QStringLiteral("footer summary"), [](QWidget *w) {
                                               auto *s = static_cast<PanelSheet *>(w);
                                               return s->primitiveRect(s->footer);
                                           }, false, 0, viewport};
    panels.ink << TestSupport::GalleryInk {QStringLiteral("filter panel"), [](QWidget *w) {
                                               auto *s = static_cast<PanelSheet *>(w);
                                               return s->primitiveRect(s->filter);
                                           }, false, 0, viewport};

    TestSupport::GalleryCase popup;
    popup.widget = QStringLiteral("GridColumnFilterPopup");
    popup.state = QStringLiteral("normal");
    popup.create = [] { return static_cast<QWidget *>(new PanelSheet); };
    popup.enter = [](QWidget *w) {
        auto *s = static_cast<PanelSheet *>(w);
        auto *column = qobject_cast<GridColumn *>(s->grid->rootView()->column(0));
        column->showFilterPopup(s->mapToGlobal(QPoint(20, 40)));
        GridColumnFilterPopup *p = GridColumnFilterPopup::popupOf(column);
        p->resize(260, 320);
        QCoreApplication::processEvents();
    };
    // The OK button starts disabled until a value is checked.
    popup.incidentalTexts = {QStringLiteral("Ok"), QString()};
    popup.target = [](QWidget *w) -> QWidget * {
        auto *s = static_cast<PanelSheet *>(w);
        return GridColumnFilterPopup::popupOf(qobject_cast<GridColumn *>(s->grid->rootView()->column(0)));
    };

    TestSupport::GalleryCase dialog;
    dialog.widget = QStringLiteral("FilterDialog");
    dialog.state = QStringLiteral("normal");
    // At its own size, as a dialog window opens: a fixed size squeezed the taller controls of some
    // styles under their height, which no window of the dialog ever does.
    // The second row is disabled until a joining operator is chosen.
    dialog.incidentalTexts = {
            QStringLiteral("Column:"), QStringLiteral("Find what:"), QStringLiteral("City"), QStringLiteral("Equal")};
    dialog.create = [] {
        auto *s = new PanelSheet;
        auto *d = new FilterDialog(s->grid->rootView(), nullptr, nullptr);
        s->setParent(d); // keeps the grid alive as long as the dialog
        s->hide();
        return static_cast<QWidget *>(d);
    };

    TestSupport::GalleryCase editor;
    editor.widget = QStringLiteral("FilterEditor");
    editor.state = QStringLiteral("normal");
    editor.size = QSize(480, 300);
    editor.create = [] {
        auto *s = new PanelSheet;
        auto *d = new FilterEditorDialog(s->grid->rootView(), nullptr);
        s->setParent(d);
        s->hide();
        d->editor()->setCondition(s->grid->rootView()->filter()->condition());
        d->editor()->root()->addClicked();
        return static_cast<QWidget *>(d);
    };
    // Just after a zoom change: the percentage over the view, before it fades.
    TestSupport::GalleryCase zoom;
    zoom.widget = QStringLiteral("GridZoomIndicator");
    zoom.state = QStringLiteral("normal");
    zoom.size = QSize(560, 420);
    zoom.create = [] { return static_cast<QWidget *>(new PanelSheet); };
    const auto indicatorOf = [](QWidget *w) -> GridZoomIndicatorPrimitive * {
        auto *s = static_cast<PanelSheet *>(w);
        for (GraphicPrimitive *child : s->grid->rootView()->layout()->childrenGP())
            if (auto *z = dynamic_cast<GridZoomIndicatorPrimitive *>(child))
                return z;
        return nullptr;
    };
    zoom.enter = [](QWidget *w) {
        auto *s = static_cast<PanelSheet *>(w);
        s->grid->rootView()->options()->setZoomIndicatorActive(true);
        s->grid->rootView()->options()->setZoomFactor(1.5);
        s->grid->rootView()->layout()->updateLayout();
        s->grid->viewport()->update();
    };
    zoom.ink << TestSupport::GalleryInk {QStringLiteral("zoom percentage"), [indicatorOf](QWidget *w) {
                                             auto *s = static_cast<PanelSheet *>(w);
                                             GridZoomIndicatorPrimitive *z = indicatorOf(w);
                                             return z ? s->primitiveRect(z) : QRect();
                                         }, false, 0, viewport};
    return {panels, popup, dialog, editor, zoom};
}

const QList<TestSupport::GalleryException> exceptions = {
        {"gridpanels-.*-dpr2\\|GridZoomIndicator\\|normal\\|clipped\\|.{0,1}",
                "the focused row's glyph at zoom 1.5 is an icon-font character whose line box is a pixel taller than "
                "the square it is drawn in; its ink lies inside"},
        {"gridpanels-WindowsUI-(Light|Dark)-dpr2\\|GridColumnFilterPopup\\|normal\\|clipped\\|.{0,1}",
                "the Cancel button's glyph: an icon-font character whose line box is a pixel taller than the square "
                "it is drawn in; its ink lies inside"},
};
// Faults outside these panels, to be mended where they live; each is expected to show.
const QList<TestSupport::GalleryException> openFaults = {
};

} // namespace

// The find and filter panels, summaries, the column filter popup and the filter dialogs in every style.
class tst_GridPanelsGallery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        GridFindPanelPrimitive::setClock(skippingSlideClock);
        // The view's fades (the zoom percentage) stand still where they start: the picture is the same on
        // every run, and the same when the gallery renders it again without the part it measures.
        vln_setEffectsClock(QTime(10, 0));
    }
    void cleanupTestCase()
    {
        GridFindPanelPrimitive::setClock(nullptr);
        vln_setEffectsClock(QTime());
    }
    void styles_data();
    void styles();
    void filterTreeLinesRead_data();
    void filterTreeLinesRead();
};

void tst_GridPanelsGallery::styles_data()
{
    TestSupport::addShippedStyleRows();
}

void tst_GridPanelsGallery::styles()
{
    QFETCH(int, index);
    TestSupport::verifyShippedStyleGallery(index, QStringLiteral("gridpanels"), panelCases(), exceptions, openFaults);
}

void tst_GridPanelsGallery::filterTreeLinesRead_data()
{
    TestSupport::addShippedStyleRows();
}

// The filter editor's tree lines are an indicator: measured as the gallery measures one, against the same
// dialog with only the group's own painting left out, they stand out by 3:1 in every style.
void tst_GridPanelsGallery::filterTreeLinesRead()
{
    QFETCH(int, index);
    TestSupport::installStyle(TestSupport::shippedStyles().at(index));
    PanelSheet sheet;
    FilterEditorDialog dialog(sheet.grid->rootView(), nullptr);
    dialog.editor()->setCondition(sheet.grid->rootView()->filter()->condition());
    dialog.editor()->root()->addClicked();
    dialog.resize(480, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    FilterEditorGroupWidget *root = dialog.editor()->root();
    QWidget *row = root->childWidgets().value(0);
    QVERIFY(row);
    // Left of the rows and below the group's head band: only the trunk and its branches are drawn there.
    const int band = row->x();
    const QRect logical(root->mapTo(&dialog, QPoint(0, band)), QSize(band, root->height() - band));
    const qreal dpr = dialog.devicePixelRatioF();
    const QRect device(QPoint(qRound(logical.x() * dpr), qRound(logical.y() * dpr)), logical.size() * dpr);

    const QImage with = TestSupport::renderWidget(&dialog, dpr);
    struct Eater : QObject
    {
        bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Paint; }
    } eater;
    root->installEventFilter(&eater);
    const QImage without = TestSupport::renderWidget(&dialog, dpr);
    root->removeEventFilter(&eater);

    QVERIFY2(TestSupport::differingPixels(with, without, device) > 0, "no tree lines drawn");
    const double ratio = TestSupport::strongestContrast(with, without, device);
    QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1: the tree lines stand out by %2:1")
                                              .arg(TestSupport::shippedStyles().at(index).name())
                                              .arg(ratio, 0, 'f', 2)));
}

QTEST_MAIN(tst_GridPanelsGallery)
#include "tst_gridpanelsgallery.moc"
