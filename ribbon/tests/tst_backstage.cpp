/*
 * Tests the backstage view, its command column and its small widgets, mostly by comparing exact
 * pixel geometry. Most view tests build a host window of fixed size with a style whose hide-tabs
 * hint they choose, add commands and pages, open the view and then read its public state and its
 * private data. Mouse input is sent straight to the column by helpers, so its effects can be
 * checked on the next line. Expected values are computed from the same font and style metrics
 * where these vary, and written as plain numbers where they are fixed.
 */
#include <cmath>

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QWidgetAction>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinRibbon/RibbonBackstageButton.h>
#include <VorlinRibbon/RibbonBackstagePage.h>
#include <VorlinRibbon/RibbonBackstageSeparator.h>
#include <VorlinRibbon/RibbonBackstageView.h>
#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonMainWindow.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonSystemButton.h>

#include "backstage/RibbonBackstageView_p.h"
#include "ribbonbar/RibbonBar_p.h"
#include "ribbonbar/RibbonTabBar_p.h"

VORLIN_USE_NAMESPACE

namespace {

// Answers the hide-tabs hint as asked and records the frames it is asked to draw.
class HintStyle : public QProxyStyle
{
public:
    // Fusion as the base keeps the metrics independent of the platform's own style. The flag stays
    // public so that a test can change the answer while a view exists.
    explicit HintStyle(bool hideTabs) : QProxyStyle(QStringLiteral("Fusion")), hideTabs(hideTabs) { }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
            QStyleHintReturn *data) const override
    {
        // The hint is one of CommonStyle's own values, not a member of Qt's enum, hence the cast
        // before comparing.
        if (hint == QStyle::StyleHint(CommonStyle::SH_RibbonBackstageHideTabs))
            return hideTabs ? 1 : 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
            const QWidget *widget) const override
    {
        // Both lists grow together, so the same index describes the same draw. An option that is
        // not a frame is still recorded, as State_None and NoFrame, which keeps the count right.
        if (element == CE_ShapedFrame) {
            const QStyleOptionFrame *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
            frames.append(frame != nullptr ? frame->state : QStyle::State_None);
            shapes.append(frame != nullptr ? frame->frameShape : QFrame::NoFrame);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    bool hideTabs;
    // Mutable because drawControl is const and has to record what it sees.
    mutable QList<QStyle::State> frames;
    mutable QList<QFrame::Shape> shapes;
};

// A page that asks for a fixed size.
class SizedPage : public QWidget
{
public:
    // The title is stored as the window title, which is where the view takes the text of the
    // page's command from.
    explicit SizedPage(QSize hint, const QString &title = QString()) : hint(hint) { setWindowTitle(title); }
    QSize sizeHint() const override { return hint; }
    QSize hint;
};

// Member order matters: setStyle does not take ownership, so the style is declared before the host
// and destroyed after it. The host deletes the view as its child.
struct Window
{
    explicit Window(bool hideTabs = false) : style(hideTabs)
    {
        // The expected rectangles of the tests are worked out from this size.
        host.resize(800, 600);
        host.setStyle(&style);
        view = new RibbonBackstageView(&host);
        // A style set on a widget is not passed on to its children, so the view needs its own
        // call.
        view->setStyle(&style);
        host.show();
    }
    RibbonBackstageViewPrivate *d() const { return RibbonBackstageViewPrivate::get(view); }
    RibbonBackstageViewMenu *column() const { return d()->menu; }
    // Expected height of a plain row: the font height and two descents, but at least 26. A font 15
    // high with descent 3 gives 21 and so 26; one 24 high with descent 5 gives 34.
    int rowHeight() const
    {
        const QFontMetrics fm = column()->fontMetrics();
        return qMax(26, fm.height() + 2 * fm.descent());
    }
    // Half the style's vertical spacing lies above the first row, so a spacing of 6 puts it at 3.
    // This holds only without a back button.
    int firstRowTop() const { return style.pixelMetric(QStyle::PM_LayoutVerticalSpacing) / 2; }

    HintStyle style;
    QWidget host;
    RibbonBackstageView *view;
};

// sendEvent delivers at once and bypasses the window system, so the handler has finished on
// return. The position is in the coordinates of w.
void press(QWidget *w, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, button,
            Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The released button is named as the cause, but the set of buttons still held is empty, as Qt
// reports it for a real release.
void release(QWidget *w, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, Qt::NoButton,
            Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A plain hover with no button down. Sent directly, it arrives whether or not the widget tracks
// the mouse.
void move(QWidget *w, const QPoint &pos)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

// Counts the paint events it gets.
class PaintCounter : public QWidget
{
public:
    // Public so that a test can set it back to zero between two renderings.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// Qt Test runs the private slots in the order declared here, initTestCase first. A slot ending in
// _data fills the table for the test of the same name, which then runs once per row.
class tst_Backstage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    // command column
    void emptyColumnKeepsItsConstants();
    void rowsOfEachKind();
    void longTextWidensForGood();
    void iconColumnWidensRows();
    void firstEnabledPageBecomesActive();

    // view
    void geometryWithoutHideTabsHint();
    void geometryWithHideTabsHint();
    void geometryOnRibbonWindow_data();
    void geometryOnRibbonWindow();
    void openViewHidesWhatIsBeneath_data();
    void openViewHidesWhatIsBeneath();
    void verticalScrollAndWheel();
    void horizontalScroll();
    void plainCommandClosesThenTriggers_data();
    void plainCommandClosesThenTriggers();
    void releaseWithoutHoverDoesNothing();
    void escapeClosesEvenWhenPrevented();
    void arrowKeysDoNothing();
    void hidingActiveCommandMovesToNextPage();
    void setActivePageIgnoresForeignWidgets();
    void removedPageIsReleased();
    void deletedPageWidgetIsForgotten();

    // widgets
    void buttonSizeHint_data();
    void buttonSizeHint();
    void buttonFollowsNewText();
    void buttonTextFitsItsHint_data();
    void buttonTextFitsItsHint();
    void tabStyleKeepsSize();
    void separatorOrientation();
    void pageDrawsSunkenPanel();
};

// Runs before any widget exists. If it fails, Qt Test skips all the other tests.
void tst_Backstage::initTestCase() { QVERIFY(CommonStyle::ensureStyle() != nullptr); }

void tst_Backstage::emptyColumnKeepsItsConstants()
{
    Window w;
    w.view->open();
    // 132 is the least width of the column, and the menu rectangle is one pixel wider.
    QCOMPARE(w.column()->columnWidth, 132);
    QCOMPARE(w.view->menuGeometry(), QRect(0, 0, 133, 600));
    QCOMPARE(w.view->activePage(), nullptr);
    QAction foreign(QStringLiteral("Elsewhere"));
    // An action that does not belong to the view has no row, which shows as a null rectangle and
    // not as an error.
    QVERIFY(w.view->actionGeometry(&foreign).isNull());
    // With no rows, the content is only the space above the first one.
    QCOMPARE(w.column()->contentHeight, w.firstRowTop());
}

void tst_Backstage::rowsOfEachKind()
{
    Window w;
    QAction *open = w.view->addAction(QIcon(), QStringLiteral("Open"));
    QAction *separator = w.view->addSeparator();
    QAction *save = w.view->addAction(QIcon(), QStringLiteral("Save"));
    QWidgetAction *info = w.view->addPage(new SizedPage(QSize(300, 200), QStringLiteral("Info")));
    QCOMPARE(info->text(), QStringLiteral("Info"));
    const int rh = w.rowHeight();
    // A page's row is taller than a plain one: the font height plus 10, and at least 37.
    const int pageRow = qMax(w.column()->fontMetrics().height() + 10, 37);
    const int y0 = w.firstRowTop();

    // Plain rows are inset by 6 px; a separator starts 6 px left of the column
    // and the next row starts at its bottom edge.
    QCOMPARE(w.view->actionGeometry(open), QRect(QPoint(6, y0), QPoint(126, y0 + rh)));
    // The rectangles are built from two corners, both inclusive, and 2 pixels separate a plain row
    // from the next. With a top of 3 and a row height of 26, Open spans 3 to 29, the separator 31
    // to 54, Save 54 to 80, and the page's row starts at 82.
    const int y1 = y0 + rh + 2;
    QCOMPARE(w.view->actionGeometry(separator), QRect(QPoint(-6, y1), QPoint(120, y1 + rh - 3)));
    const int y2 = y1 + rh - 3;
    QCOMPARE(w.view->actionGeometry(save), QRect(QPoint(6, y2), QPoint(126, y2 + rh)));
    const int y3 = y2 + rh + 2;
    QCOMPARE(w.view->actionGeometry(info), QRect(QPoint(0, y3), QPoint(132, y3 + pageRow)));
    // Two pixels follow the last row as well: in the same example, 82 + 37 + 2 gives 121.
    QCOMPARE(w.column()->contentHeight, y3 + pageRow + 2);

    // Hidden commands take no room.
    open->setVisible(false);
    // The null rectangle alone would not prove that the room is given back; the separator moving
    // up to the first row's place does.
    QVERIFY(w.view->actionGeometry(open).isNull());
    QCOMPARE(w.view->actionGeometry(separator).top(), y0);
}

void tst_Backstage::longTextWidensForGood()
{
    Window w;
    const QString text = QStringLiteral("Export the current document as a portable archive");
    QAction *action = w.view->addAction(QIcon(), text);
    // The bounding width less one, that is, the distance between the first and the last pixel
    // column.
    const int tw = w.column()->fontMetrics().boundingRect(text).width() - 1;
    // Guards the test itself: a text that fitted into 132 pixels would say nothing about widening.
    QVERIFY(tw + 28 > 132);
    // The right edge keeps the 6 pixel inset of plain rows, measured from the widened column.
    QCOMPARE(w.view->actionGeometry(action).right(), tw + 28 - 6);
    QCOMPARE(w.column()->columnWidth, tw + 28);
    w.view->removeAction(action);
    // Called for its side effect, a new layout of the column. The null action has no rectangle of
    // interest.
    w.view->actionGeometry(nullptr);
    // The column keeps the widest value it has reached, even after the command that needed it is
    // gone.
    QCOMPARE(w.column()->columnWidth, tw + 28);
}

void tst_Backstage::iconColumnWidensRows()
{
    Window w;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::blue);
    const QString text = QStringLiteral("Print preview and page setup");
    QAction *action = w.view->addAction(QIcon(pixmap), text);
    const int s = w.style.pixelMetric(QStyle::PM_SmallIconSize, nullptr, w.column());
    const int tw = w.column()->fontMetrics().boundingRect(text).width() - 1;
    // Makes the column lay itself out; without it the two widths read below could be out of date.
    w.view->actionGeometry(action);
    // The icon column is the small icon size plus 4, so 20 for icons of 16.
    QCOMPARE(w.column()->maxIconWidth, s + 4);
    // With icons, the text needs 58 pixels besides the icon column, not 28. A text of 180 and
    // icons of 16 give 180 + 58 + 20 = 258.
    QCOMPARE(w.column()->columnWidth, qMax(132, tw + 58 + s + 4));
}

void tst_Backstage::firstEnabledPageBecomesActive()
{
    Window w;
    SizedPage *first = new SizedPage(QSize(100, 100));
    SizedPage *second = new SizedPage(QSize(100, 100));
    w.view->addAction(QIcon(), QStringLiteral("Open"));
    // The first page is disabled and a plain command comes before it, so neither the first command
    // nor the first page may be chosen.
    w.view->addPage(first)->setEnabled(false);
    w.view->addPage(second);
    w.view->open();
    QCOMPARE(w.view->activePage(), second);
    QVERIFY(second->isVisible());
    QVERIFY(!first->isVisible());
    // The view becomes the parent of a page even if that page is not shown.
    QCOMPARE(first->parentWidget(), w.view);
}

void tst_Backstage::geometryWithoutHideTabsHint()
{
    Window w(false);
    SizedPage *page = new SizedPage(QSize(300, 200));
    page->setMinimumSize(50, 50);
    w.view->addPage(page);
    // The spy has to exist before open(), since the signal is sent during that call.
    QSignalSpy shown(w.view, &RibbonBackstageView::aboutToShow);
    w.view->open();
    QCOMPARE(shown.count(), 1);
    QVERIFY(w.column()->closeButton == nullptr);
    // No ribbon bar owns this view: it covers its parent from the top.
    QCOMPARE(w.view->geometry(), QRect(0, 0, 800, 600));
    // The page fills what the column leaves, not just its hint of 300 by 200: from x 132 to 799
    // and from y 2 to 599, which is 668 by 598.
    QCOMPARE(page->geometry(), QRect(QPoint(132, 2), QPoint(799, 599)));
    // The hint fits into the space, so neither scroll bar is needed.
    QVERIFY(w.d()->verticalBar->isHidden());
    QVERIFY(w.d()->horizontalBar->isHidden());

    // The view follows its parent's size.
    w.host.resize(900, 700);
    QCOMPARE(w.view->geometry(), QRect(0, 0, 900, 700));
    QCOMPARE(w.view->menuGeometry().height(), 700);
}

void tst_Backstage::geometryWithHideTabsHint()
{
    Window w(true);
    SizedPage *page = new SizedPage(QSize(300, 200));
    w.view->addPage(page);
    // Added after the page, so this row also shows that page rows push later rows down.
    QAction *open = w.view->addAction(QIcon(), QStringLiteral("Open"));
    w.view->open();
    RibbonBackstageCloseButton *back = w.column()->closeButton;
    QVERIFY(back != nullptr);
    QVERIFY(back->isVisible());
    const QSize s = back->sizeHint();
    QCOMPARE(s, QSize(35, 35));
    // Half its width from the left and its full height from the top: (17, 35) for a button of 35
    // by 35.
    QCOMPARE(back->geometry(), QRect(s.width() / 2, s.height(), s.width(), s.height()));
    // Rows start below the back button.
    const int spacing = w.style.pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    const int pageRow = qMax(w.column()->fontMetrics().height() + 10, 37);
    // The inclusive bottom of the button is 69, so with a spacing of 6 the first row starts at 75.
    // Here the full spacing counts, not half of it.
    QCOMPARE(w.view->actionGeometry(w.view->actions().first()).top(), spacing + back->geometry().bottom());
    QCOMPARE(w.view->actionGeometry(open).top(), spacing + back->geometry().bottom() + pageRow + 2);
    // With the hint the page starts at the tab-area height: 0 without a bar.
    QCOMPARE(page->geometry().top(), 0);

    // Created after open(), so the count covers the closing alone.
    QSignalSpy hidden(w.view, &RibbonBackstageView::aboutToHide);
    // Emits the button's signal by name, which closes the view without any mouse event.
    QMetaObject::invokeMethod(back, "pressed");
    QVERIFY(!w.view->isVisible());
    QCOMPARE(hidden.count(), 1);

    // Without the hint the next geometry update removes the back button.
    w.style.hideTabs = false;
    // The changed hint takes effect through this reopening, so the style has to be switched first.
    w.view->open();
    QVERIFY(w.column()->closeButton == nullptr);
}

// All four combinations are needed, because the title strip moves the tab row down while the hint
// decides whether the view starts below that row.
void tst_Backstage::geometryOnRibbonWindow_data()
{
    QTest::addColumn<bool>("hideTabs");
    // Contextual tabs put a strip of their titles above the tab row.
    QTest::addColumn<bool>("contextual");
    QTest::newRow("tabs stay") << false << false;
    QTest::newRow("tabs hidden") << true << false;
    QTest::newRow("tabs stay under contextual titles") << false << true;
    QTest::newRow("tabs hidden under contextual titles") << true << true;
}

void tst_Backstage::geometryOnRibbonWindow()
{
    QFETCH(bool, hideTabs);
    QFETCH(bool, contextual);
    // Declared before the window, so that it outlives every widget that uses it.
    HintStyle style(hideTabs);
    RibbonMainWindow window;
    window.setStyle(&style);
    RibbonBar *bar = window.ribbonBar();
    bar->setStyle(&style);
    bar->addPage(QStringLiteral("Home"));
    if (contextual) {
        // The context title makes the page contextual; the bar is also told explicitly to show
        // such tabs.
        bar->addPage(QStringLiteral("Design"))->setContextTitle(QStringLiteral("Table Tools"));
        bar->setContextualTabsVisible(true);
    }
    bar->addSystemButton(QStringLiteral("File"));
    RibbonSystemButton *button = bar->systemButton();
    window.resize(800, 600);
    window.show();
    // Lets pending events run, so that the bar is laid out before its geometry is read.
    QTest::qWait(0);
    RibbonBackstageView *view = new RibbonBackstageView(&window);
    view->setStyle(&style);
    SizedPage *page = new SizedPage(QSize(300, 200));
    view->addPage(page);
    button->setBackstage(view);
    // The view finds the bar through the button it was given to; a view without a bar starts at
    // the top of its parent instead.
    QCOMPARE(RibbonBackstageViewPrivate::get(view)->owningBar(), bar);
    // Without the window frame theme the tab area is the tab row's height alone.
    QWidget *tabBar = bar->vln_d_func()->m_tabBar;
    // Taken from the size hint before the view opens, since the tab row may be hidden by then.
    const int tabArea = tabBar->sizeHint().height();
    QVERIFY(tabArea > 0);

    // Opens the view through the button's action, as a click by the user would.
    button->defaultAction()->trigger();
    QVERIFY(view->isVisible());
    if (hideTabs) {
        // The view covers the whole window, the page starts at the tab-area height
        // and the bar hides its tabs meanwhile.
        QCOMPARE(view->geometry().top(), 0);
        QCOMPARE(page->geometry().top(), tabArea);
        QVERIFY(tabBar->isHidden());
    } else {
        // The view starts below the tab row, wherever the bar puts that row (under the title strip when the
        // window's title bar extends into the bar, and under the contextual titles), so that the tabs and
        // the application button, which close it, stay in sight.
        const int rowBottom = tabBar->mapTo(&window, QPoint(0, tabBar->height())).y();
        // Equal only when nothing lies above the tab row; a title strip makes the row's bottom
        // larger than its height.
        QVERIFY(rowBottom >= tabArea);
        QCOMPARE(view->geometry().top(), rowBottom);
        QVERIFY(button->mapTo(&window, QPoint(0, button->height())).y() <= view->geometry().top());
        // The window is 600 high, so 599 is its last pixel row: the view gives up room at the top
        // only.
        QCOMPARE(view->geometry().bottom(), 599);
        QCOMPARE(page->geometry().top(), 2);
        QVERIFY(!tabBar->isHidden());
    }
    view->close();
    // Checked for all rows: tabs that were hidden must come back, and tabs that stayed must still
    // be there.
    QVERIFY(!tabBar->isHidden());
}

void tst_Backstage::openViewHidesWhatIsBeneath_data()
{
    // The second row has an alpha of 0x40, about a quarter, so a view that merely painted its
    // palette colour would let the window show through.
    QTest::addColumn<QColor>("window");
    QTest::newRow("opaque palette") << QColor(0x20, 0x40, 0x60);
    QTest::newRow("translucent palette") << QColor(0x20, 0x40, 0x60, 0x40);
}

void tst_Backstage::openViewHidesWhatIsBeneath()
{
    QFETCH(QColor, window);
    // With the hint set the view covers the whole window, central widget included.
    HintStyle style(true);
    RibbonMainWindow mainWindow;
    mainWindow.setStyle(&style);
    RibbonBar *bar = mainWindow.ribbonBar();
    bar->setStyle(&style);
    bar->addPage(QStringLiteral("Home"));
    bar->addSystemButton(QStringLiteral("File"));
    auto *central = new PaintCounter;
    mainWindow.setCentralWidget(central);
    mainWindow.resize(600, 400);
    mainWindow.show();
    QTest::qWait(0);
    RibbonBackstageView *view = new RibbonBackstageView(&mainWindow);
    view->setStyle(&style);
    QPalette palette = view->palette();
    // Both roles get the colour, so the result does not depend on which of them the view paints
    // its ground with.
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Base, window);
    view->setPalette(palette);
    view->addPage(new SizedPage(QSize(300, 200)));
    bar->systemButton()->setBackstage(view);

    // A format with alpha is needed to notice translucent pixels. Magenta serves as a marker, as
    // it is in neither palette row.
    QImage image(mainWindow.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    mainWindow.render(&image);
    // Proves that the counter works while the view is closed; without this, the zero expected
    // later would mean nothing.
    QVERIFY(central->paints > 0);

    bar->systemButton()->defaultAction()->trigger();
    QVERIFY(view->isVisible());
    // Set back after opening, because only the rendering below is to be counted.
    central->paints = 0;
    image.fill(Qt::magenta);
    mainWindow.render(&image);
    // Covered by the open view, the window's content is not painted at all.
    QCOMPARE(central->paints, 0);
    // Where the view shows its own ground, nothing of what was there before shows through.
    const QPoint probe = view->geometry().bottomRight() - QPoint(4, 4);
    // The first check fails if the translucent colour replaced the pixel, the second if the pixel
    // was left untouched. The probe lies 4 pixels inside the corner, away from the page's edge.
    QCOMPARE(image.pixelColor(probe).alpha(), 255);
    QVERIFY(image.pixelColor(probe) != QColor(Qt::magenta));
}

void tst_Backstage::verticalScrollAndWheel()
{
    Window w;
    SizedPage *page = new SizedPage(QSize(300, 2000));
    w.view->addPage(page);
    w.view->open();
    QScrollBar *bar = w.d()->verticalBar;
    const int e = w.style.pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w.view);
    QVERIFY(bar->isVisible());
    // The bar stays one pixel short of the right edge. With an extent of 14 it covers x 785 to
    // 798.
    QCOMPARE(bar->geometry(), QRect(QPoint(800 - 1 - e, 0), QPoint(798, 599)));
    QCOMPARE(bar->minimum(), 0);
    // The range is the page's height less the view's, so 1400, and a page step is one full view
    // height.
    QCOMPARE(bar->maximum(), 2000 - 600);
    QCOMPARE(bar->pageStep(), 600);
    QVERIFY(w.d()->horizontalBar->isHidden());

    // One notch down is one whole page step.
    QWheelEvent down(QPointF(400, 300), QPointF(400, 300), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
    // A delta of 120 is one notch of a common wheel; negative values scroll down.
    QApplication::sendEvent(w.view, &down);
    QCOMPARE(w.d()->verticalPosition, 600);
    // The page is moved up by the position, from its normal top of 2 to -598.
    QCOMPARE(page->geometry().top(), 2 - 600);
    QCOMPARE(bar->sliderPosition(), 600);
    // Less than a notch does nothing; three notches stop at the end.
    QWheelEvent small(QPointF(400, 300), QPointF(400, 300), QPoint(), QPoint(0, -60), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.view, &small);
    // The half notch is dropped and moves nothing.
    QCOMPARE(w.d()->verticalPosition, 600);
    QWheelEvent far(QPointF(400, 300), QPointF(400, 300), QPoint(), QPoint(0, -360), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.view, &far);
    // Three notches would lead from 600 to 2400, so the end of the range at 1400 holds them back.
    QCOMPARE(w.d()->verticalPosition, 1400);
    QWheelEvent up(QPointF(400, 300), QPointF(400, 300), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.view, &up);
    // One page step back from the end: 1400 - 600.
    QCOMPARE(w.d()->verticalPosition, 800);
    // The command column scrolls by the same amount as the page.
    QCOMPARE(w.column()->scrollOffset, 800);

    // A taller window needs less scrolling: the position is clamped.
    w.host.resize(800, 1500);
    // 2000 - 1500 leaves 500, which is less than the current 800, so the position has to follow
    // the new maximum.
    QCOMPARE(bar->maximum(), 500);
    QCOMPARE(w.d()->verticalPosition, 500);
}

void tst_Backstage::horizontalScroll()
{
    Window w;
    w.view->addPage(new SizedPage(QSize(1000, 100)));
    w.view->open();
    QScrollBar *bar = w.d()->horizontalBar;
    const int e = w.style.pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w.view);
    QVERIFY(bar->isVisible());
    QVERIFY(w.d()->verticalBar->isHidden());
    QCOMPARE(bar->geometry(), QRect(0, 600 - e, 800, e));
    // The column counts towards the content: 132 + 1000 - 800 gives 332 pixels to scroll.
    QCOMPARE(bar->maximum(), 132 + 1000 - 800);
    QCOMPARE(bar->pageStep(), 800);
    bar->setSliderPosition(100);
    // The slot receives only the kind of slider action, not a position, so the slider has to be
    // set first.
    QMetaObject::invokeMethod(w.d(), "scrollHorzTriggered", Q_ARG(int, QAbstractSlider::SliderMove));
    QCOMPARE(w.d()->horizontalPosition, 100);
    // Sideways the whole view moves, column included, while vertical scrolling moves the page
    // inside it.
    QCOMPARE(w.view->geometry().left(), -100);
    QCOMPARE(w.view->menuGeometry().left(), -100);
}

void tst_Backstage::plainCommandClosesThenTriggers_data()
{
    QTest::addColumn<bool>("prevented");
    QTest::newRow("closes") << false;
    QTest::newRow("close prevented") << true;
}

void tst_Backstage::plainCommandClosesThenTriggers()
{
    QFETCH(bool, prevented);
    Window w;
    w.view->addPage(new SizedPage(QSize(100, 100)));
    QAction *save = w.view->addAction(QIcon(), QStringLiteral("Save"));
    w.view->setClosePrevented(prevented);
    QCOMPARE(w.view->property("closePrevented").toBool(), prevented);
    w.view->open();
    // Starts as true, so the closing row passes only if the handler really ran and found the view
    // hidden.
    bool visibleWhenTriggered = true;
    int triggered = 0;
    QObject::connect(save, &QAction::triggered, [&]() {
        ++triggered;
        // Recorded inside the handler, because the order is the point: the view has to be closed
        // before the command runs.
        visibleWhenTriggered = w.view->isVisible();
    });
    const QPoint at = w.view->actionGeometry(save).center();
    // The hover has to come first, since a release acts only on the command that the mouse was
    // over.
    move(w.column(), at);
    QCOMPARE(w.d()->currentAction, save);
    press(w.column(), at);
    release(w.column(), at);
    QCOMPARE(triggered, 1);
    // Prevented and visible agree in both rows: a prevented close leaves the view open during and
    // after the command.
    QCOMPARE(visibleWhenTriggered, prevented);
    QCOMPARE(w.view->isVisible(), prevented);
}

void tst_Backstage::releaseWithoutHoverDoesNothing()
{
    Window w;
    QAction *save = w.view->addAction(QIcon(), QStringLiteral("Save"));
    QAction *print = w.view->addAction(QIcon(), QStringLiteral("Print"));
    w.view->open();
    QSignalSpy spy(save, &QAction::triggered);
    // Three releases that must not count: with no hover at all, over a command other than the
    // hovered one, and with the right button.
    release(w.column(), w.view->actionGeometry(save).center());
    move(w.column(), w.view->actionGeometry(print).center());
    release(w.column(), w.view->actionGeometry(save).center());
    release(w.column(), w.view->actionGeometry(print).center(), Qt::RightButton);
    QCOMPARE(spy.count(), 0);
    // The spy watches Save alone. That Print did not run either shows here, because a plain
    // command would have closed the view.
    QVERIFY(w.view->isVisible());
    // Leaving the column clears the hover.
    QEvent leave(QEvent::Leave);
    // Print is still the hovered command at this point, so the null below comes from the leave
    // event.
    QApplication::sendEvent(w.column(), &leave);
    QCOMPARE(w.d()->currentAction, nullptr);
}

void tst_Backstage::escapeClosesEvenWhenPrevented()
{
    Window w;
    // The flag holds back the closing that goes with a command, but not the Escape key.
    w.view->setClosePrevented(true);
    w.view->open();
    QTest::keyClick(w.view, Qt::Key_Escape);
    QVERIFY(!w.view->isVisible());
}

void tst_Backstage::arrowKeysDoNothing()
{
    Window w;
    SizedPage *first = new SizedPage(QSize(100, 100));
    SizedPage *second = new SizedPage(QSize(100, 100));
    w.view->addPage(first);
    w.view->addPage(second);
    w.view->open();
    QCOMPARE(w.view->activePage(), first);
    // Sent to the column and to the view, as either could be the one to handle it.
    QTest::keyClick(w.column(), Qt::Key_Down);
    QTest::keyClick(w.view, Qt::Key_Down);
    QCOMPARE(w.view->activePage(), first);
    QCOMPARE(w.d()->currentAction, nullptr);
    QVERIFY(w.view->isVisible());

    // A press on a page command switches the page at once.
    press(w.column(), w.view->actionGeometry(w.view->actions().at(1)).center());
    // The press needs neither a hover nor a release, unlike a plain command, which waits for the
    // release.
    QCOMPARE(w.view->activePage(), second);
    QVERIFY(!first->isVisible());
}

void tst_Backstage::hidingActiveCommandMovesToNextPage()
{
    Window w;
    SizedPage *first = new SizedPage(QSize(100, 100));
    SizedPage *second = new SizedPage(QSize(100, 100));
    QWidgetAction *firstCommand = w.view->addPage(first);
    w.view->addPage(second);
    w.view->open();
    QCOMPARE(w.view->activePage(), first);
    // The switch happens at once, without a new layout being asked for.
    firstCommand->setVisible(false);
    QCOMPARE(w.view->activePage(), second);
    QVERIFY(!first->isVisible());
    QVERIFY(second->isVisible());
    // An invisible command's page cannot be made active.
    w.view->setActivePage(first);
    // The request is ignored and the shown page stays, so the view is not left without one.
    QCOMPARE(w.view->activePage(), second);
}

void tst_Backstage::setActivePageIgnoresForeignWidgets()
{
    Window w;
    SizedPage *page = new SizedPage(QSize(100, 100));
    w.view->addPage(page);
    w.view->open();
    // On the stack and without a parent, so it has no command in the view.
    QWidget stranger;
    w.view->setActivePage(&stranger);
    w.view->setActivePage(nullptr);
    // Null does not clear the active page; both calls leave it as it was.
    QCOMPARE(w.view->activePage(), page);
}

void tst_Backstage::removedPageIsReleased()
{
    Window w;
    SizedPage *first = new SizedPage(QSize(100, 100));
    QWidgetAction *command = w.view->addPage(first);
    w.view->addPage(new SizedPage(QSize(100, 100)));
    w.view->open();
    w.view->removeAction(command);
    // Checked before the delete below, while the command is still a valid key to look up.
    QVERIFY(!w.d()->pageWidgets.contains(command));
    delete command; // takes its default widget with it
    // Painting and hovering after the page went away.
    w.view->grab();
    move(w.column(), QPoint(20, 20));
    // Compares the address only; the page is already deleted and must not be read.
    QVERIFY(w.view->activePage() != first);
}

void tst_Backstage::deletedPageWidgetIsForgotten()
{
    Window w;
    // Much higher than the view, so the view has a scroll range at the moment the page is deleted.
    SizedPage *first = new SizedPage(QSize(100, 2000));
    SizedPage *second = new SizedPage(QSize(100, 100));
    w.view->addPage(first);
    w.view->addPage(second);
    w.view->open();
    QCOMPARE(w.view->activePage(), first);
    // Counted before the delete, so the check below can tell that exactly one command went away.
    const int commands = w.view->actions().size();
    delete first;
    // At once: the other page shows, and the deleted page's command is gone with it.
    QCOMPARE(w.view->activePage(), second);
    QVERIFY(second->isVisible());
    QCOMPARE(w.view->actions().size(), commands - 1);
    // Resizing, painting, hovering and scrolling each go through the view's list of pages or its
    // active page.
    w.host.resize(820, 620);
    w.view->grab();
    move(w.column(), QPoint(20, 20));
    QWheelEvent down(QPointF(400, 300), QPointF(400, 300), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.view, &down);
    // The next layout picks the remaining page.
    w.view->actionGeometry(nullptr);
    QCOMPARE(w.view->activePage(), second);
}

// widgets

void tst_Backstage::buttonSizeHint_data()
{
    // The style travels as a plain int and is cast back in the test.
    QTest::addColumn<int>("buttonStyle");
    QTest::addColumn<QString>("text");
    QTest::newRow("text only, one line") << int(Qt::ToolButtonTextOnly) << QStringLiteral("Save");
    QTest::newRow("under icon, one line") << int(Qt::ToolButtonTextUnderIcon) << QStringLiteral("Save");
    QTest::newRow("under icon, two lines") << int(Qt::ToolButtonTextUnderIcon)
                                           << QStringLiteral("Save\nas copy");
}

void tst_Backstage::buttonSizeHint()
{
    QFETCH(int, buttonStyle);
    QFETCH(QString, text);
    RibbonBackstageButton button;
    button.setToolButtonStyle(Qt::ToolButtonStyle(buttonStyle));
    button.setText(text);
    // A separate document, with the button's font and no margin, gives an independent measure of
    // the text.
    QTextDocument document;
    document.setDefaultFont(button.font());
    document.setDocumentMargin(0);
    document.setPlainText(text);
    const QSize d = document.size().toSize();
    // Whole text lines, found by dividing the document's height by the font's height.
    const int lines = d.height() / button.fontMetrics().height();
    const int large = button.style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, &button);
    const int f = button.fontMetrics().height();
    // One line reserves twice its height under the icon space; more lines their own height.
    const int textHeight = lines == 1 ? 2 * d.height() : d.height();
    // With a font height of 16 and icons of 32, one line gives 32 + 32 + 8 = 72. Two lines are 32
    // high themselves and give 72 as well, so such buttons line up.
    QCOMPARE(button.sizeHint().height(), large + textHeight + f / 2);
    // The style lays the text out 2 pixels in from either side.
    const int textWidth = int(std::ceil(document.idealWidth())) + 2 * 2;
    if (buttonStyle == Qt::ToolButtonTextUnderIcon)
        QCOMPARE(button.sizeHint().width(), qMax(large, textWidth));
    else
        QCOMPARE(button.sizeHint().width(), textWidth);
    // The button may not be squeezed below its hint, as its text would no longer fit.
    QCOMPARE(button.minimumSizeHint(), button.sizeHint());
}

void tst_Backstage::buttonFollowsNewText()
{
    RibbonBackstageButton button;
    button.setToolButtonStyle(Qt::ToolButtonTextOnly);
    button.setText(QStringLiteral("Go"));
    button.show();
    // Paints once with the short text, so that a measure kept from it would show up after the
    // change.
    button.grab();
    const QSize before = button.sizeHint();
    const QString longer = QStringLiteral("Open another document from the shared folder");
    button.setText(longer);
    QTextDocument document;
    document.setDefaultFont(button.font());
    document.setDocumentMargin(0);
    document.setPlainText(longer);
    QVERIFY(button.sizeHint().width() > before.width());
    // The exact width matters besides the growth: the hint has to be that of the new text alone.
    QCOMPARE(button.sizeHint().width(), int(std::ceil(document.idealWidth())) + 2 * 2);
    // A paint wraps the document to the button's width; that must not narrow the next measure.
    button.resize(button.sizeHint() - QSize(30, 0));
    // Painted 30 pixels too narrow, so the text has to wrap, and then measured again.
    button.grab();
    QCOMPARE(button.sizeHint().width(), int(std::ceil(document.idealWidth())) + 2 * 2);
}

void tst_Backstage::buttonTextFitsItsHint_data()
{
    QTest::addColumn<int>("buttonStyle");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("ratio");
    // The spaces around the line break are deliberate input: they belong to the text but leave no
    // ink.
    const QString sendAs = QStringLiteral("Send as \n Attachment");
    // Each case runs at normal and at double pixel density. The ratio is added to the row names,
    // as " @1" or " @2", to keep them distinct.
    for (const qreal ratio : {1.0, 2.0}) {
        const QByteArray at = " @" + QByteArray::number(ratio);
        QTest::newRow("text only, broken line" + at) << int(Qt::ToolButtonTextOnly) << sendAs << ratio;
        QTest::newRow("text only, one word" + at) << int(Qt::ToolButtonTextOnly) << QStringLiteral("Attachment")
                                                  << ratio;
        QTest::newRow("under icon, broken line" + at) << int(Qt::ToolButtonTextUnderIcon) << sendAs << ratio;
        QTest::newRow("under icon, long line" + at)
                << int(Qt::ToolButtonTextUnderIcon) << QStringLiteral("Publish to the shared folder") << ratio;
    }
}

// A button at its size hint shows all of its text: no line is wrapped or cut that a wide button shows whole.
void tst_Backstage::buttonTextFitsItsHint()
{
    QFETCH(int, buttonStyle);
    QFETCH(QString, text);
    QFETCH(qreal, ratio);
    // The ink of the text alone: the button drawn with its text less the same button drawn without.
    const auto inkBox = [ratio](RibbonBackstageButton &button, const QSize &size) {
        // Kept because the text is cleared for the second rendering and has to be put back for the
        // next call.
        const QString text = button.text();
        button.resize(size);
        const auto render = [&] {
            // The image has size times ratio pixels, while the button still draws in its own units
            // through the device pixel ratio.
            QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            button.render(&image);
            return image;
        };
        const QImage withText = render();
        button.setText(QString());
        const QImage without = render();
        button.setText(text);
        // Starts as a null rectangle, which adds nothing to a union, so the first differing pixel
        // sets the box. The box is in image pixels, not in button units.
        QRect box;
        for (int y = 0; y < withText.height(); ++y) {
            for (int x = 0; x < withText.width(); ++x) {
                if (withText.pixel(x, y) != without.pixel(x, y))
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    };
    RibbonBackstageButton button;
    button.setToolButtonStyle(Qt::ToolButtonStyle(buttonStyle));
    button.setText(text);
    const QSize hint = button.sizeHint();
    const QRect atHint = inkBox(button, hint);
    // The same button, 120 pixels wider, is the reference in which no line is short of room.
    const QRect wide = inkBox(button, hint + QSize(120, 0));
    // Without this, two empty boxes would compare as equal and the test would pass with no text
    // drawn.
    QVERIFY(!wide.isEmpty());
    // One pixel of play is allowed, as the text can land on another fraction of a pixel when the
    // width changes.
    QVERIFY2(qAbs(atHint.width() - wide.width()) <= 1 && qAbs(atHint.height() - wide.height()) <= 1,
            qPrintable(QStringLiteral("text %1x%2 at the hint, %3x%4 in a wide button")
                               .arg(atHint.width()).arg(atHint.height()).arg(wide.width()).arg(wide.height())));
    // No line of the text was broken to fit: as many lines as the text has paragraphs.
    const QTextDocument *document = button.findChild<QTextDocument *>();
    QVERIFY(document);
    // The last rendering was the wide one, so the text is laid out again at the hint before its
    // lines are counted.
    inkBox(button, hint);
    // Each paragraph is a block of its own, so the text with a line break has two blocks of one
    // line each.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        QCOMPARE(block.layout()->lineCount(), 1);
}

void tst_Backstage::tabStyleKeepsSize()
{
    RibbonBackstageButton button;
    button.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button.setText(QStringLiteral("Info"));
    QVERIFY(!button.tabStyle());
    const QSize size = button.sizeHint();
    button.setTabStyle(true);
    QVERIFY(button.tabStyle());
    // Read through the property system too, which checks that the name is registered and not just
    // the getter.
    QVERIFY(button.property("tabStyle").toBool());
    QCOMPARE(button.sizeHint(), size);
}

void tst_Backstage::separatorOrientation()
{
    RibbonBackstageSeparator separator;
    // The defaults come first: a new separator is horizontal without any call.
    QCOMPARE(separator.frameShape(), QFrame::HLine);
    QCOMPARE(separator.frameShadow(), QFrame::Sunken);
    QCOMPARE(separator.orientation(), Qt::Horizontal);
    separator.setOrientation(Qt::Vertical);
    QCOMPARE(separator.frameShape(), QFrame::VLine);
    QCOMPARE(separator.orientation(), Qt::Vertical);
    // Goes back to horizontal by property name, the way a form or a style sheet would set it.
    separator.setProperty("orientation", QVariant::fromValue(Qt::Horizontal));
    QCOMPARE(separator.frameShape(), QFrame::HLine);
}

void tst_Backstage::pageDrawsSunkenPanel()
{
    HintStyle style(false);
    RibbonBackstagePage page;
    page.setStyle(&style);
    page.resize(200, 100);
    page.grab();
    // Disabling must not change the frame: the state is compared as a whole, so an added flag
    // would fail the test.
    page.setEnabled(false);
    page.grab();
    // Each grab paints the page once, and each paint has to draw exactly one frame.
    QCOMPARE(style.frames.size(), 2);
    QCOMPARE(style.frames.at(0), QStyle::State_Sunken);
    QCOMPARE(style.frames.at(1), QStyle::State_Sunken);
    QCOMPARE(style.shapes.at(1), QFrame::StyledPanel);
}

QTEST_MAIN(tst_Backstage)
#include "tst_backstage.moc"
