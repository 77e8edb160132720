/*
 * Exercises the manager and its host windows as an application would use them: bars, close and
 * show signals, focus tracking, options, central widgets and the MDI buttons in the menu bar. Most
 * tests create a DockMainWindow, take its manager, change something through the public calls and
 * check the resulting state or signals. Those that look at geometry or focus first show the window
 * and wait for it, since neither is settled before. Results that may arrive through the event loop
 * are polled with the QTRY macros or follow a processEvents call.
 */
#include "DockingTestSupport.h"

#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTextEdit>

using namespace DockingTest;

namespace {
// A widget that refuses to close.
class StubbornWidget : public QWidget
{
protected:
    // An ignored close event makes QWidget::close return false and leaves the widget open.
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};
} // namespace

class tst_DockingManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void version();
    void barsMadeOnce();
    void statusTipWithoutStatusBar();
    void aboutToSignalsCancel_data();
    void aboutToSignalsCancel();
    void closeRefusedByWidget();
    void activationOrder();
    void clearRemovesEveryPanel_data();
    void clearRemovesEveryPanel();
    void mainWindowHostInstalled_data();
    void mainWindowHostInstalled();
    void centralWidgetAfterDocumentLayout();
    void options();
    void hostileSizes_data();
    void hostileSizes();
    void defaultPanelSize();
    void restoreUnknownPanel();
    void loadTranslationOnce();
    void mdiController_data();
    void mdiController();
    void menuBarReplacementMovesController();
};

void tst_DockingManager::version()
{
    QCOMPARE(getDockingVersion(), QStringLiteral("6.0.0"));
}

void tst_DockingManager::barsMadeOnce()
{
    DockMainWindow window;
    QMenuBar *menu = window.menuBar();
    QStatusBar *status = window.statusBar();
    QVERIFY(menu && status);
    QCOMPARE(window.menuBar(), menu);
    QCOMPARE(window.statusBar(), status);
    // Equal pointers alone would not reveal a second bar left among the window's children, so the
    // children are counted as well.
    QCOMPARE(window.findChildren<QMenuBar *>().size(), 1);
    QCOMPARE(window.findChildren<QStatusBar *>().size(), 1);
    QCOMPARE(status->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    QCOMPARE(status->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // Laid out: the status bar along the bottom, the panel tree between the bars.
    window.resize(640, 480);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Bottom edges are inclusive: in a window 480 high the last row is 479. The same rule explains
    // the + 1 and - 1 used for the panel tree below.
    QCOMPARE(status->geometry().bottom(), 479);
    QWidget *root = window.dockPanelManager()->layoutPanel();
    QCOMPARE(root->geometry().top(), menu->geometry().bottom() + 1);
    QCOMPARE(root->geometry().bottom(), status->geometry().top() - 1);
}

void tst_DockingManager::statusTipWithoutStatusBar()
{
    DockMainWindow window;
    QStatusTipEvent tip(QStringLiteral("hello"));
    QVERIFY(QCoreApplication::sendEvent(&window, &tip));
    // Events start out accepted, so a cleared flag shows that the window turned the tip down for
    // want of a status bar, even though sendEvent reported it as handled.
    QVERIFY(!tip.isAccepted());
    // The first call to statusBar creates the bar, so the second tip has somewhere to go.
    QStatusBar *status = window.statusBar();
    QStatusTipEvent tip2(QStringLiteral("hello"));
    QVERIFY(QCoreApplication::sendEvent(&window, &tip2));
    QCOMPARE(status->currentMessage(), QStringLiteral("hello"));
}

void tst_DockingManager::aboutToSignalsCancel_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("refuse");
    QTest::newRow("close allowed") << "close" << false;
    QTest::newRow("close refused") << "close" << true;
    QTest::newRow("show allowed") << "show" << false;
    QTest::newRow("show refused") << "show" << true;
}

void tst_DockingManager::aboutToSignalsCancel()
{
    QFETCH(QString, action);
    QFETCH(bool, refuse);
    DockMainWindow window;
    DockPanelManager *m = window.dockPanelManager();
    DockWidgetPanel *a = m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    int emitted = 0;
    // The flag arrives as true and is passed by reference. A handler vetoes the action by setting
    // it to false, and the manager reads it back after the signal.
    auto handler = [&](DockPanelBase *panel, bool &handled) {
        QCOMPARE(panel, a);
        QVERIFY(handled);
        ++emitted;
        if (refuse)
            handled = false;
    };
    if (action == QLatin1String("close")) {
        connect(m, &DockPanelManager::aboutToClose, this, handler);
        m->closeDockPanel(a);
        QCOMPARE(a->isClosed(), !refuse);
    } else {
        // A panel has to be closed before it can be shown. This happens before the handler is
        // connected, so the preparation does not count as an emission.
        m->closeDockPanel(a);
        QVERIFY(a->isClosed());
        connect(m, &DockPanelManager::aboutToShow, this, handler);
        m->showDockPanel(a, false);
        // The panel starts out closed here, so a refusal leaves it closed, while in the close case
        // a refusal leaves it open.
        QCOMPARE(a->isClosed(), refuse);
    }
    QCOMPARE(emitted, 1);
}

void tst_DockingManager::closeRefusedByWidget()
{
    DockMainWindow window;
    DockPanelManager *m = window.dockPanelManager();
    DockWidgetPanel *a = m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    a->setWidget(new StubbornWidget);
    QSignalSpy spy(m, &DockPanelManager::aboutToClose);
    m->closeDockPanel(a);
    // The widget is asked before the signal goes out, so its refusal ends the close without
    // aboutToClose being emitted.
    QCOMPARE(spy.count(), 0);
    QVERIFY(!a->isClosed());
    // A null panel has to be tolerated. The test passes here simply by returning.
    m->closeDockPanel(nullptr);
}

void tst_DockingManager::activationOrder()
{
    DockMainWindow window;
    window.setCentralWidget(new QTextEdit);
    window.resize(800, 600);
    DockPanelManager *m = window.dockPanelManager();
    DockWidgetPanel *a = m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    DockWidgetPanel *b = m->addDockPanel(QStringLiteral("b"), RightDockPanelArea);
    a->setWidget(new QTextEdit);
    b->setWidget(new QTextEdit);
    window.show();
    // Waits for activation and not just exposure, because keyboard focus only moves inside an
    // active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Connected after the window has become active, so activations caused by showing it stay out
    // of the log.
    QStringList log;
    connect(m, &DockPanelManager::dockPanelActivated, this,
            [&](DockWidgetPanel *p) { log << QStringLiteral("+") + p->caption(); });
    connect(m, &DockPanelManager::dockPanelDeactivated, this,
            [&](DockWidgetPanel *p) { log << QStringLiteral("-") + p->caption(); });
    a->widget()->setFocus(Qt::OtherFocusReason);
    // Polled, since the change of active panel may need a turn of the event loop after setFocus.
    QTRY_COMPARE(m->activeDockPanel(), a);
    b->widget()->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(m->activeDockPanel(), b);
    // Focus back on the central widget leaves no panel active.
    window.centralWidget()->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(m->activeDockPanel(), static_cast<DockWidgetPanel *>(nullptr));
    // Moving from a to b reports the loss before the gain, "-a" then "+b". Moving to the central
    // widget adds only "-b". The extra parentheses keep the commas in the braces from splitting
    // the macro's arguments.
    QCOMPARE(log, (QStringList{"+a", "-a", "+b", "-b"}));
}

void tst_DockingManager::clearRemovesEveryPanel_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
}

void tst_DockingManager::clearRemovesEveryPanel()
{
    QFETCH(int, count);
    DockMainWindow window;
    DockPanelManager *m = window.dockPanelManager();
    QList<QPointer<DockWidgetPanel>> panels;
    for (int i = 0; i < count; ++i)
        panels << m->addDockPanel(QString::number(i), LeftDockPanelArea);
    m->clearDockPanels();
    for (const QPointer<DockWidgetPanel> &p : panels) {
        QVERIFY(p); // detached, not deleted
        QVERIFY(p->isClosed());
    }
    // The panels also stay in the manager's list, so clearing closes them without making the
    // manager forget them.
    QCOMPARE(m->widgetPanelList().size(), count);
}

void tst_DockingManager::mainWindowHostInstalled_data()
{
    QTest::addColumn<bool>("withCentral");
    QTest::newRow("without central widget") << false;
    QTest::newRow("with central widget") << true;
}

void tst_DockingManager::mainWindowHostInstalled()
{
    QFETCH(bool, withCentral);
    QMainWindow window;
    QPointer<QTextEdit> edit;
    if (withCentral) {
        edit = new QTextEdit;
        window.setCentralWidget(edit);
    }
    // With a plain QMainWindow the manager puts a host widget of its own in the central place, and
    // the panel tree lives inside that host.
    auto *m = new DockPanelManager(&window);
    QWidget *host = m->managedWidget();
    QVERIFY(host);
    QCOMPARE(window.centralWidget(), host);
    QCOMPARE(host->parentWidget(), &window);
    // QMainWindow disposes of a central widget that gets replaced. The edit must therefore have
    // been taken over by the manager, which now reports it as its own central widget.
    if (withCentral)
        QCOMPARE(m->centralWidget(), edit.data());
    m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    window.resize(500, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(m->layoutPanel()->isVisible());
}

void tst_DockingManager::centralWidgetAfterDocumentLayout()
{
    DockMainWindow window;
    DockPanelManager *m = window.dockPanelManager();
    QVERIFY(m->createDocumentLayout());
    auto *w = new QWidget;
    m->setCentralWidget(w);
    // The document layout already holds the centre, so the widget is refused. It is left without a
    // parent, which is why the test has to delete it itself.
    QVERIFY(m->centralWidget() != w);
    QVERIFY(!w->parentWidget());
    delete w;
    // D is the document layout in the tree text. It stays in place, still empty, and no central
    // panel appears beside it.
    QCOMPARE(treeOf(m), QStringLiteral("H[D[]]"));
}

void tst_DockingManager::options()
{
    DockMainWindow window;
    DockPanelManager *m = window.dockPanelManager();
    DockPanelOptions *o = m->options();
    QVERIFY(!o->parent());
    QCOMPARE(int(o->features()), 0);
    QCOMPARE(o->margin(), 0);
    QVERIFY(o->isDockPanelFullContentsWhileDraggingShown());
    QVERIFY(o->isArrowMarkersShown());
    QVERIFY(o->isDockPanelTransparentWhileDragging());
    QVERIFY(o->isAutoHideAnimationEnabled());
    QCOMPARE(o->autoHideAnimationDuration(), 200);
    QCOMPARE(o->autoHideAnimationEasingCurve().type(), QEasingCurve::OutExpo);
    QCOMPARE(o->autoHideInactiveInterval(), 1000);
    o->setAutoHideAnimationEasingCurve(o->autoHideAnimationEasingCurve());
    m->setMargin(6);
    QCOMPARE(m->margin(), 6);
    // The margin shrinks the tree's rectangle on every side.
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A margin of 6 counts on both sides, so 400 x 300 leaves 400 - 12 = 388 by 300 - 12 = 288,
    // starting at 6,6.
    QCOMPARE(m->layoutPanel()->geometry(), QRect(6, 6, 388, 288));
}

void tst_DockingManager::hostileSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("margin");
    // These rows push the sizes and margins to the ends of int, where adding a splitter width or
    // doubling a margin would overflow.
    QTest::newRow("huge size") << QSize(INT_MAX, INT_MAX) << 0;
    QTest::newRow("negative size") << QSize(-5, INT_MIN) << 0;
    QTest::newRow("huge margin") << QSize(200, 100) << INT_MAX;
    QTest::newRow("negative margin") << QSize(200, 100) << -INT_MAX;
    QTest::newRow("margin wider than the window") << QSize(200, 100) << 100000;
}

void tst_DockingManager::hostileSizes()
{
    QFETCH(QSize, size);
    QFETCH(int, margin);
    DockMainWindow window;
    window.setCentralWidget(new QTextEdit);
    DockPanelManager *m = window.dockPanelManager();
    m->setMargin(margin);
    DockWidgetPanel *a = m->addDockPanel(QStringLiteral("a"), size, LeftDockPanelArea);
    DockWidgetPanel *b = m->addDockPanel(QStringLiteral("b"), size, BottomDockPanelArea, a);
    window.resize(500, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Shrinking after the first layout makes the extreme values go through a second one with less
    // room.
    window.resize(300, 200);
    QCoreApplication::processEvents();
    // Everything that shows stays inside the window (the tree clips what lies outside it).
    const QRect area = window.rect();
    const QRect tree = m->layoutPanel()->geometry();
    // An empty tree passes as well: a margin of 100000 leaves no room in a window of 300 x 200.
    QVERIFY(area.contains(tree) || tree.isEmpty());
    for (QWidget *w : {static_cast<QWidget *>(a), static_cast<QWidget *>(b), window.centralWidget()}) {
        // Maps the widget into window coordinates and keeps only the part within the tree, since a
        // widget may reach beyond the tree as long as that part is clipped.
        const QRect r = QRect(w->mapTo(&window, QPoint()), w->size()) & tree;
        QVERIFY2(area.contains(r) || r.isEmpty(), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y())
                                                                   .arg(r.width()).arg(r.height())));
    }
}

void tst_DockingManager::defaultPanelSize()
{
    DockMainWindow window;
    DockPanelManager *m = window.dockPanelManager();
    const QString caption = QStringLiteral("A rather long caption");
    DockWidgetPanel *a = m->addDockPanel(caption, LeftDockPanelArea);
    // Without a given size the panel is square: the width of its caption in the window's font plus
    // 100 scaled for the screen. The second panel shows that a given size is stored unchanged.
    const int extent = window.fontMetrics().horizontalAdvance(caption) + vln_DPIScaled(100, &window);
    QCOMPARE(DockPanelBasePrivate::get(a)->m_dockSize, QSize(extent, extent));
    DockWidgetPanel *b = m->addDockPanel(QStringLiteral("b"), QSize(123, 45), LeftDockPanelArea);
    QCOMPARE(DockPanelBasePrivate::get(b)->m_dockSize, QSize(123, 45));
}

void tst_DockingManager::restoreUnknownPanel()
{
    DockMainWindow window;
    DockPanelManager *m = window.dockPanelManager();
    auto *p = new DockWidgetPanel(QStringLiteral("loose"), m);
    p->setId(QStringLiteral("never_placed"));
    // Restoring needs a recorded place. This panel has an id but was never added to a layout, so
    // the call returns false, as it does for null. Panel a has a record from before it was closed
    // and comes back.
    QVERIFY(!m->restoreDockPanel(p));
    QVERIFY(!m->restoreDockPanel(nullptr));
    DockWidgetPanel *a = m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    m->closeDockPanel(a);
    QVERIFY(m->restoreDockPanel(a));
    QVERIFY(!a->isClosed());
}

void tst_DockingManager::loadTranslationOnce()
{
    // The library ships no translations; nothing loads and nothing is installed twice.
    QVERIFY(!DockPanelManager::loadTranslation(QStringLiteral("xx_YY")));
    QVERIFY(!DockPanelManager::loadTranslation(QStringLiteral("xx_YY")));
    // With no translation loaded, the source text comes back unchanged.
    QCOMPARE(DockPanelManager::tr_compatible("Close"), QStringLiteral("Close"));
}

void tst_DockingManager::mdiController_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("mask");
    const int all = int(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowMaximizeButtonHint | Qt::WindowTitleHint);
    // The subwindow will be maximized, so the button expected beside minimize and close is the one
    // that restores it, not a maximize button.
    QTest::newRow("all buttons") << all << int(QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton
                                                | QStyle::SC_MdiCloseButton);
    // Without the maximize hint the restore button goes too, while minimize and close stay.
    QTest::newRow("no maximize hint") << int(all & ~Qt::WindowMaximizeButtonHint)
                                      << int(QStyle::SC_MdiMinButton | QStyle::SC_MdiCloseButton);
    // The frameless flag overrides the button hints: they are all still set, yet the mask is 0.
    QTest::newRow("frameless") << int(all | Qt::FramelessWindowHint) << 0;
}

void tst_DockingManager::mdiController()
{
    QFETCH(int, flags);
    QFETCH(int, mask);
    DockMainWindow window;
    auto *area = new QMdiArea;
    window.setCentralWidget(area);
    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The controller is found through the corner of the menu bar, where it exists but stays hidden
    // while no subwindow is maximized.
    auto *controller = qobject_cast<ControllerWidget *>(window.menuBar()->cornerWidget(Qt::TopRightCorner));
    QVERIFY(controller);
    QVERIFY(controller->isHidden());
    QMdiSubWindow *sub = area->addSubWindow(new QTextEdit, Qt::WindowFlags(flags));
    sub->show();
    sub->showMaximized();
    QCoreApplication::processEvents();
    // Shown in the frameless row too, where its button mask is 0: visibility follows the maximized
    // state, not the number of buttons.
    QVERIFY(!controller->isHidden());
    QCOMPARE(controller->visibleButtons(), mask);
    sub->showNormal();
    QCoreApplication::processEvents();
    QVERIFY(controller->isHidden());
}

void tst_DockingManager::menuBarReplacementMovesController()
{
    DockMainWindow window;
    window.setCentralWidget(new QMdiArea);
    // Held in a QPointer because replacing the bar destroys it, and the last check waits for that.
    QPointer<QMenuBar> old = window.menuBar();
    QWidget *controller = old->cornerWidget(Qt::TopRightCorner);
    QVERIFY(qobject_cast<ControllerWidget *>(controller));
    auto *bar = new QMenuBar(&window);
    window.setMenuBar(bar);
    // The same controller object must move across. If it stayed a child of the old bar, it would
    // be destroyed along with it.
    QCOMPARE(bar->cornerWidget(Qt::TopRightCorner), controller);
    QCOMPARE(window.menuBar(), bar);
    // Polled, so the old bar may be deleted later from the event loop and need not be gone when
    // setMenuBar returns.
    QTRY_VERIFY(!old);
}

QTEST_MAIN(tst_DockingManager)
#include "tst_dockingmanager.moc"
