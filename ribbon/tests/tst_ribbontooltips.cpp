/*
 * Checks the context menu and the tool tips of a ribbon bar by sending synthetic events and
 * comparing what comes out. The menu tests go through a probe that listens to
 * showRibbonContextMenu, turns the menu into a string list and ignores the event, so the menu is
 * built but not shown. The tool tip tests send a QHelpEvent to a widget and read title, text and
 * position from the shared ToolTip instance. Because that instance outlives a single test, it is
 * hidden again after each one.
 */
#include "ribbontestutil.h"

#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/ToolTip.h>
#include <VorlinRibbon/RibbonBackstageView.h>
#include <VorlinRibbon/RibbonButton.h>
#include <VorlinRibbon/RibbonGallery.h>
#include <VorlinRibbon/RibbonGalleryGroup.h>
#include <VorlinRibbon/RibbonSystemButton.h>
#include <VorlinRibbon/RibbonSystemMenu.h>
#include <VorlinRibbon/RibbonWidgetControl.h>

#include "ribbonbar/RibbonBar_p.h"
#if __has_include("customize/RibbonCustomizeDialog.h")
#include "customize/RibbonCustomizeDialog.h"
// Set only when the dialog's header is found. It picks which half of contextMenuActions is built:
// the checks on the dialog's pages or the check for the warning.
#define VLN_TEST_CUSTOMIZE_DIALOG 1
#endif
#include "ribbonbar/RibbonTitleBarWidget_p.h"

VORLIN_USE_NAMESPACE

// One entry of a context menu as the tests write it: "-" for a separator, "text [name] (checked)",
// hidden entries left out.
static QStringList describe(const QMenu *menu)
{
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        // Visibility is tested before the separator check, so a hidden separator leaves no "-" in
        // the list either.
        if (!action->isVisible())
            continue;
        if (action->isSeparator()) {
            entries << QStringLiteral("-");
            continue;
        }
        QString entry = action->text();
        // The name goes before the checked mark, and the expected strings depend on that order. A
        // checked entry without an object name becomes "Minimize the Ribbon (checked)".
        if (!action->objectName().isEmpty())
            entry += QStringLiteral(" [") + action->objectName() + QLatin1Char(']');
        if (action->isChecked())
            entry += QStringLiteral(" (checked)");
        entries << entry;
    }
    return entries;
}

// Right-clicks the bar; the handler looks at the menu and, unless told otherwise, suppresses it.
struct ContextMenuProbe
{
    explicit ContextMenuProbe(RibbonBar *bar) : bar(bar)
    {
        // The bar is the context object, so the connection ends with the bar. The lambda also
        // captures the probe, which therefore has to live as long as the bar can still be
        // right-clicked.
        QObject::connect(bar, &RibbonBar::showRibbonContextMenu, bar, [this](QMenu *menu, QContextMenuEvent *event) {
            ++calls;
            // The entries are taken down before onMenu runs, so they show the menu as the bar
            // built it and not what a triggered action made of it.
            entries = describe(menu);
            lastMenu = menu;
            if (onMenu)
                onMenu(menu);
            // Ignoring the event is how a handler tells the bar not to show the menu.
            // suppressedMenuIsDeleted checks both this and the clean-up that follows.
            event->ignore();
        });
    }
    void rightClick()
    {
        // The event carries the same point twice, in the bar's coordinates and in global ones.
        // sendEvent is synchronous, so the probe's fields are up to date when rightClick returns.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), bar->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(bar, &event);
    }
    RibbonBar *bar;
    int calls = 0;
    // Overwritten by every call, so it holds the latest menu only, while calls keeps counting.
    QStringList entries;
    // Turns null by itself once the menu is deleted, which lets a test observe the deletion.
    QPointer<QMenu> lastMenu;
    // Empty by default. Once set it stays for all later right-clicks until a test replaces it.
    std::function<void(QMenu *)> onMenu;
};

// Gives the bar a plain widget that is recognised by its object name. The strip holds the
// requested number of ordinary actions and, at the end, one action marked by a property. With 0
// only the marked action is left, which is the "empty quick access bar" row.
static QWidget *addQuickAccess(RibbonBar *bar, int actions)
{
    // A quick access bar the bar made itself steps aside for the stand-in.
    for (QWidget *own : bar->findChildren<QWidget *>(QStringLiteral("vln_Ribbon_Quick_Access_Bar"))) {
        // Hiding alone is not enough: with the name left in place a lookup by name would find two
        // widgets.
        own->setObjectName(QString());
        own->hide();
    }
    QWidget *strip = new QWidget(bar->vln_d_func()->m_barView);
    strip->setObjectName(QStringLiteral("vln_Ribbon_Quick_Access_Bar"));
    QAction *customize = new QAction(strip);
    customize->setProperty("__vln_Action_Invisible", true);
    strip->addAction(customize);
    // Inserting before the marked action keeps that action last: 2 gives Q0, Q1 and then the
    // marked one.
    for (int i = 0; i < actions; ++i)
        strip->insertAction(customize, new QAction(QStringLiteral("Q%1").arg(i), strip));
    return strip;
}

// Compares the whole text, trailing dots included, and returns the first match, or null when no
// entry has that text.
static QAction *findAction(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// QTest runs each slot on its own and calls a slot with a _data partner once per row. init and
// cleanup run around every row, not just around every function.
class tst_RibbonToolTips : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { m_style = installFixedStyle(); }
    // toolTipOwnership expects no visible ribbon tip in three of its rows, so a tip left over from
    // an earlier row would make it fail.
    void cleanup() { ToolTip::hideToolTip(); }

    void contextMenuEntries_data();
    void contextMenuEntries();
    void suppressedMenuIsDeleted();
    void noMenuOverBackstage();
    void contextMenuActions();

    void groupButtonToolTip_data();
    void groupButtonToolTip();
    void galleryToolTip();
    void toolTipOwnership_data();
    void toolTipOwnership();

private:
    FixedStyle *m_style = nullptr;
};

void tst_RibbonToolTips::contextMenuEntries_data()
{
    QTest::addColumn<int>("quickAccess"); // -1 none, 0 empty, n actions
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("below");
    QTest::addColumn<bool>("minimized");
    QTest::addColumn<bool>("minimizable");
    QTest::addColumn<QStringList>("entries");

    // Only the two customize entries have an object name. The position and minimize entries are
    // expected without brackets.
    const QString qat = QStringLiteral("Customize Quick Access Toolbar... [customizeQAToolBar]");
    const QString ribbon = QStringLiteral("Customize the Ribbon... [customizeRibbonBar]");
    const QString minimize = QStringLiteral("Minimize the Ribbon");
    const QString below = QStringLiteral("Show Quick Access Toolbar Below the Ribbon");
    const QString above = QStringLiteral("Show Quick Access Toolbar Above the Ribbon");
    // Without a quick access bar its whole section is missing, separator included. A hidden bar
    // gives the same menu even though it holds three actions.
    QTest::newRow("no quick access bar") << -1 << false << false << false << true << QStringList({ribbon, minimize});
    QTest::newRow("hidden quick access bar") << 3 << true << false << false << true << QStringList({ribbon, minimize});
    // An empty bar loses its two entries, but the separator stays and comes first.
    QTest::newRow("empty quick access bar")
            << 0 << false << false << false << true << QStringList({QStringLiteral("-"), ribbon, minimize});
    // The position entry names the place the bar would move to: a bar on top offers "Below", a bar
    // below offers "Above".
    QTest::newRow("quick access bar on top")
            << 2 << false << false << false << true << QStringList({qat, below, QStringLiteral("-"), ribbon, minimize});
    QTest::newRow("quick access bar below")
            << 2 << false << true << false << true << QStringList({qat, above, QStringLiteral("-"), ribbon, minimize});
    QTest::newRow("minimized") << -1 << false << false << true << true
                               << QStringList({ribbon, minimize + QStringLiteral(" (checked)")});
    // With minimization disabled the entry is left out altogether instead of being greyed.
    QTest::newRow("minimization disabled") << -1 << false << false << false << false << QStringList({ribbon});
}

void tst_RibbonToolTips::contextMenuEntries()
{
    QFETCH(int, quickAccess);
    QFETCH(bool, hidden);
    QFETCH(bool, below);
    QFETCH(bool, minimized);
    QFETCH(bool, minimizable);
    QFETCH(QStringList, entries);
    RibbonBar bar;
    bar.resize(800, 200);
    bar.addPage(QStringLiteral("Home"));
    if (quickAccess >= 0) {
        QWidget *strip = addQuickAccess(&bar, quickAccess);
        // The ribbon bar is not shown in this test, so isVisible() would be false for every strip.
        // What separates the rows is the explicit hidden state set here.
        strip->setHidden(hidden);
    }
    if (below)
        bar.setQuickAccessBarPosition(RibbonBar::BottomPosition);
    bar.setMinimized(minimized);
    bar.setMinimizationEnabled(minimizable);
    ContextMenuProbe probe(&bar);
    probe.rightClick();
    QCOMPARE(probe.calls, 1);
    QCOMPARE(probe.entries, entries);
}

// A handler that ignores the event suppresses the menu, and the menu does not stay behind.
void tst_RibbonToolTips::suppressedMenuIsDeleted()
{
    RibbonBar bar;
    bar.addPage(QStringLiteral("Home"));
    // The bar may own menus of its own, so the final count is compared with this one and not with
    // zero.
    const int before = int(bar.findChildren<QMenu *>(Qt::FindDirectChildrenOnly).size());
    ContextMenuProbe probe(&bar);
    for (int i = 0; i < 3; ++i) {
        probe.rightClick();
        // The menu is still alive after the right-click. It is deleted through a posted event, not
        // while the right-click is being handled.
        QVERIFY(probe.lastMenu);
        QVERIFY(!probe.lastMenu->isVisible());
        // No event loop runs between the steps of this test, so a pending deleteLater takes effect
        // only when it is flushed by hand. The null receiver means all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(probe.lastMenu.isNull());
    }
    QCOMPARE(probe.calls, 3);
    QCOMPARE(int(bar.findChildren<QMenu *>(Qt::FindDirectChildrenOnly).size()), before);
}

void tst_RibbonToolTips::noMenuOverBackstage()
{
    QMainWindow window;
    RibbonBar *bar = new RibbonBar;
    window.setMenuWidget(bar);
    bar->addPage(QStringLiteral("Home"));
    bar->addSystemButton(QStringLiteral("File"));
    RibbonBackstageView *backstage = new RibbonBackstageView(&window);
    bar->systemButton()->setBackstage(backstage);
    window.resize(800, 500);
    window.show();
    backstage->show();
    // Makes sure the backstage really is open, otherwise the zero calls below would say nothing
    // about it. The window has to be shown first, because a child of a hidden window does not
    // become visible.
    QVERIFY(bar->isBackstageVisible());
    ContextMenuProbe probe(bar);
    probe.rightClick();
    QCOMPARE(probe.calls, 0);
    backstage->hide();
    // The same probe now gets its call, which shows that the earlier silence came from the
    // backstage and not from a lost connection.
    probe.rightClick();
    QCOMPARE(probe.calls, 1);
}

void tst_RibbonToolTips::contextMenuActions()
{
    RibbonBar bar;
    bar.resize(800, 200);
    bar.addPage(QStringLiteral("Home"));
    addQuickAccess(&bar, 2);
    ContextMenuProbe probe(&bar);

    // The entry is triggered inside the handler, while the menu still exists. The action takes
    // effect although the menu itself is suppressed.
    probe.onMenu = [](QMenu *menu) {
        findAction(menu, QStringLiteral("Show Quick Access Toolbar Below the Ribbon"))->trigger();
    };
    probe.rightClick();
    QCOMPARE(bar.quickAccessBarPosition(), RibbonBar::BottomPosition);
    // This entry is there only because the step before moved the bar to the bottom, so the two
    // steps cannot change places.
    probe.onMenu = [](QMenu *menu) {
        findAction(menu, QStringLiteral("Show Quick Access Toolbar Above the Ribbon"))->trigger();
    };
    probe.rightClick();
    QCOMPARE(bar.quickAccessBarPosition(), RibbonBar::TopPosition);

    // One entry toggles both ways: the first click minimizes, the second restores, and each emits
    // the signal once, which makes 2.
    QSignalSpy minimization(&bar, &RibbonBar::minimizationChanged);
    probe.onMenu = [](QMenu *menu) { findAction(menu, QStringLiteral("Minimize the Ribbon"))->trigger(); };
    probe.rightClick();
    QVERIFY(bar.isMinimized());
    probe.rightClick();
    QVERIFY(!bar.isMinimized());
    QCOMPARE(minimization.count(), 2);

#ifdef VLN_TEST_CUSTOMIZE_DIALOG
    // Each customize entry opens the dialog on its own page.
    const QList<QPair<QString, QByteArray>> entries
            = {{QStringLiteral("Customize Quick Access Toolbar..."), QByteArray("RibbonQuickAccessBarCustomizePage")},
                    {QStringLiteral("Customize the Ribbon..."), QByteArray("RibbonBarCustomizePage")}};
    for (const auto &entry : entries) {
        QByteArray shown;
        // The timer has to be started before the entry is triggered. The dialog is modal and holds
        // up the right-click in its own event loop. The timer fires in that loop, notes the page
        // and rejects the dialog, which lets the right-click return.
        QTimer::singleShot(0, &bar, [&shown]() {
            RibbonCustomizeDialog *dialog = qobject_cast<RibbonCustomizeDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (QWidget *page = dialog->currentPage())
                shown = page->metaObject()->className();
            dialog->reject();
        });
        const QString text = entry.first;
        // The text is captured by value because onMenu keeps the lambda after this pass of the
        // loop is over.
        probe.onMenu = [text](QMenu *menu) { findAction(menu, text)->trigger(); };
        probe.rightClick();
        // The page is compared only if the dialog has one of that class. endsWith lets a namespace
        // in front of the class name pass, and neither of the two names is an ending of the other.
        bool known = false;
        for (int i = 0; i < bar.customizeDialog()->pageCount(); ++i)
            known = known
                    || QByteArray(bar.customizeDialog()->pageByIndex(i)->metaObject()->className())
                               .endsWith(entry.second);
        if (known)
            QVERIFY2(shown.endsWith(entry.second), shown.constData());
    }
    // Called directly, the slot keeps the page the dialog is on.
    const QByteArray current = bar.customizeDialog()->currentPage()->metaObject()->className();
    QByteArray shown;
    QTimer::singleShot(0, &bar, [&shown]() {
        RibbonCustomizeDialog *dialog = qobject_cast<RibbonCustomizeDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown = dialog->currentPage()->metaObject()->className();
        dialog->reject();
    });
    // Blocks until the timer above rejects the dialog, so shown is filled in when the call
    // returns.
    bar.showCustomizeDialog();
    QCOMPARE(shown, current);
#else
    // Without the customization built in, asking for the dialog says so and does nothing else.
    probe.onMenu = [](QMenu *menu) { findAction(menu, QStringLiteral("Customize the Ribbon..."))->trigger(); };
    // Has to come before the click. QTest also fails the test if the announced warning never
    // arrives, so this line is the check itself.
    QTest::ignoreMessage(QtWarningMsg, "RibbonBar::showCustomizeDialog: no customize dialog is available");
    probe.rightClick();
#endif
}

void tst_RibbonToolTips::groupButtonToolTip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("body");
    // With differing texts the action's text becomes the title and its tip the body.
    QTest::newRow("text and tip") << "Paste"
                                  << "Paste from the clipboard"
                                  << ""
                                  << "Paste"
                                  << "Paste from the clipboard";
    // Equal texts would say the same thing twice, so the title stays empty and only the body is
    // filled.
    QTest::newRow("text equals tip") << "Paste"
                                     << "Paste"
                                     << ""
                                     << ""
                                     << "Paste";
    // The shortcut is added in brackets to the title if there is one, otherwise to the body, as in
    // the next row.
    QTest::newRow("shortcut to the title") << "Paste"
                                           << "Paste from the clipboard"
                                           << "Ctrl+V"
                                           << "Paste (Ctrl+V)"
                                           << "Paste from the clipboard";
    QTest::newRow("shortcut to the text") << "Paste"
                                          << "Paste"
                                          << "Ctrl+V"
                                          << ""
                                          << "Paste (Ctrl+V)";
}

// A button's tip goes two scaled pixels below the page, at the button's left edge, wherever the mouse is.
void tst_RibbonToolTips::groupButtonToolTip()
{
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, shortcut);
    QFETCH(QString, title);
    QFETCH(QString, body);
    QMainWindow window;
    RibbonBar *bar = new RibbonBar;
    window.setMenuWidget(bar);
    window.setCentralWidget(new QWidget);
    RibbonPage *page = bar->addPage(QStringLiteral("Home"));
    RibbonGroup *group = page->addGroup(QStringLiteral("Clipboard"));
    // Another button in front moves the tested one away from the group's left edge, so an x taken
    // from the group or the page would not pass.
    group->addAction(QIcon(), QStringLiteral("First"), Qt::ToolButtonTextUnderIcon);
    QAction *action = group->addAction(QIcon(), text, Qt::ToolButtonTextUnderIcon);
    action->setToolTip(toolTip);
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    window.setGeometry(20, 20, 700, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Positions are compared in global pixels below, so the layout has to be final before any of
    // them is read.
    bar->updateLayout();

    RibbonButton *button = qobject_cast<RibbonButtonControl *>(group->controlByAction(action))->widget();
    QVERIFY(button);
    // The mouse is put in the middle of the button while the tip is expected at its left edge, so
    // a tip that followed the mouse would fail.
    const QPoint local(button->width() / 2, button->height() / 2);
    QHelpEvent event(QEvent::ToolTip, local, button->mapToGlobal(local));
    QVERIFY(QCoreApplication::sendEvent(button, &event));
    QVERIFY(ToolTip::isToolTipVisible());
    ToolTip *tip = ToolTip::instance();
    QCOMPARE(tip->title(), title);
    QCOMPARE(tip->text(), body);
    // The button control is the group's child holding the button: its left edge is the tip's.
    const int x = group->controlByAction(action)->mapToGlobal(QPoint(0, 0)).x();
    // height() - 1 is the page's last pixel row. A page 90 high whose top is at global y 50 ends
    // at 139, and the tip then starts at 141 when nothing is scaled.
    const int y = page->mapToGlobal(QPoint(0, page->height() - 1)).y() + vln_DPIScaled(2, button);
    QCOMPARE(tip->pos(), QPoint(x, y));
}

// A gallery's tip tells about its selected item and starts at that item's left edge.
void tst_RibbonToolTips::galleryToolTip()
{
    QMainWindow window;
    RibbonBar *bar = new RibbonBar;
    window.setMenuWidget(bar);
    window.setCentralWidget(new QWidget);
    RibbonPage *page = bar->addPage(QStringLiteral("Home"));
    RibbonGroup *group = page->addGroup(QStringLiteral("Styles"));
    RibbonGalleryGroup *items = new RibbonGalleryGroup(group);
    items->setSize(QSize(30, 30));
    for (int i = 0; i < 8; ++i)
        items->addItem(QStringLiteral("Style %1").arg(i))->setToolTip(QStringLiteral("Tip %1").arg(i));
    RibbonGalleryControl *control = new RibbonGalleryControl(group);
    RibbonGallery *gallery = control->widget();
    gallery->setGalleryGroup(items);
    gallery->setToolTip(QStringLiteral("Quick styles"));
    group->addControl(control);
    window.setGeometry(20, 20, 900, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bar->updateLayout();

    // The same event is sent twice with the mouse at (3, 3), so the change of text below can only
    // come from the selection.
    QHelpEvent event(QEvent::ToolTip, QPoint(3, 3), gallery->mapToGlobal(QPoint(3, 3)));
    QVERIFY(QCoreApplication::sendEvent(gallery, &event));
    // With no item selected the gallery falls back to its own tip, without a title.
    QCOMPARE(ToolTip::instance()->title(), QString());
    QCOMPARE(ToolTip::instance()->text(), QStringLiteral("Quick styles"));

    // Item 2 is the third one added, and the loop above gave it "Tip 2".
    gallery->setSelectedItem(2);
    QVERIFY(QCoreApplication::sendEvent(gallery, &event));
    QCOMPARE(ToolTip::instance()->text(), QStringLiteral("Tip 2"));
    QCOMPARE(ToolTip::instance()->x(), control->mapToGlobal(gallery->getDrawItemRect(2).topLeft()).x());
}

void tst_RibbonToolTips::toolTipOwnership_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<bool>("shown");
    // consumed means that Qt's own tip must not appear, shown that the ribbon's tip does. In the
    // application menu the event is swallowed without any tip.
    QTest::newRow("title-area widget") << "title area" << true << true;
    QTest::newRow("application menu") << "system menu" << true << false;
    QTest::newRow("dialog inside the bar") << "dialog" << false << false;
    QTest::newRow("outside the ribbon") << "outside" << false << false;
}

// Where the ribbon shows its own tip, where it swallows the event and where Qt's tip is left alone.
void tst_RibbonToolTips::toolTipOwnership()
{
    QFETCH(QString, place);
    QFETCH(bool, consumed);
    QFETCH(bool, shown);
    RibbonBar bar;
    bar.addPage(QStringLiteral("Home"));
    bar.resize(800, 200);
    QWidget outside;
    // Menu and dialog are declared after the bar and so are destroyed before it. The bar no longer
    // has them as children when it goes, and does not delete them.
    RibbonSystemMenu menu(&bar);
    QDialog dialog(&bar);
    QWidget *parent = nullptr;
    if (place == QLatin1String("title area"))
        parent = bar.vln_d_func()->m_titleBarWidget;
    else if (place == QLatin1String("system menu"))
        parent = &menu;
    else if (place == QLatin1String("dialog"))
        parent = &dialog;
    else
        parent = &outside;
    QToolButton *button = new QToolButton(parent);
    button->setText(QStringLiteral("Save"));
    button->setToolTip(QStringLiteral("Save the document"));
    // Qt's tip is shared by the whole process. Text left from another row would upset the check on
    // QToolTip::text() below.
    QToolTip::hideText();
    // The local and the global point do not belong together on purpose: the expected (102, 116)
    // can only come from the global (100, 100).
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), QPoint(100, 100));
    // True in all four rows, since either the ribbon or the button handles the event. Only the two
    // tips tell the cases apart.
    QVERIFY(QCoreApplication::sendEvent(button, &event));
    QCOMPARE(ToolTip::isToolTipVisible(), shown);
    // Events the ribbon leaves alone reach the button, which shows Qt's own tip.
    QCOMPARE(QToolTip::text().isEmpty(), consumed);
    if (shown) {
        QCOMPARE(ToolTip::instance()->title(), QStringLiteral("Save"));
        QCOMPARE(ToolTip::instance()->text(), QStringLiteral("Save the document"));
        // Outside a group the tip goes to the mouse, moved by (2, 16).
        QCOMPARE(ToolTip::instance()->pos(), QPoint(102, 116));
    }
    QToolTip::hideText();
}

QTEST_MAIN(tst_RibbonToolTips)
#include "tst_ribbontooltips.moc"
