/*
 * Checks the application button of a ribbon, the menu it opens, the recent-file list inside that
 * menu and the change from menu to backstage view. The list is mostly tested as a widget of its
 * own, fed with key and mouse events by the helpers below, while the menu and button tests mostly
 * build a real main window through RibbonWindow. Several tests read rectangles and margins from
 * the private classes and compare them with values worked out from the style. Windows and menus
 * are really shown there, so these tests let the event loop run before they look at the result.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOption>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinRibbon/RibbonBackstageView.h>
#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonMainWindow.h>
#include <VorlinRibbon/RibbonPageSystemRecentFileList.h>
#include <VorlinRibbon/RibbonSystemButton.h>
#include <VorlinRibbon/RibbonSystemMenu.h>

#include "backstage/RibbonBackstageView_p.h"
#include "ribbonbar/RibbonBar_p.h"
#include "ribbonbar/RibbonTabBar_p.h"
#include "ribbonbar/RibbonTitleBarWidget_p.h"
#include "systemmenu/RibbonPageSystemRecentFileList_p.h"
#include "systemmenu/RibbonSystemMenu_p.h"

VORLIN_USE_NAMESPACE

namespace {

// Menu hints on demand, over the suite's common style.
class MenuHintStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of the style handed to it, so the CommonStyle made here goes
    // away with the proxy.
    MenuHintStyle(bool wrap, bool allowDisabled) : QProxyStyle(new CommonStyle), wrap(wrap), allowDisabled(allowDisabled)
    {
    }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
            QStyleHintReturn *data) const override
    {
        // These two hints decide how the arrow keys move through a menu. They are answered here so
        // that the result does not depend on the platform, and other hints go on to the base
        // style.
        if (hint == SH_Menu_SelectionWrap)
            return wrap ? 1 : 0;
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return allowDisabled ? 1 : 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
    bool wrap;
    bool allowDisabled;
};

// Sends a key press without a release, straight to the widget, which needs no focus for it. If
// accepted is given, it receives whether the key was taken in the end.
void sendKey(QWidget *w, int key, const QString &text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier,
        bool *accepted = nullptr)
{
    QKeyEvent event(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &event);
    if (accepted != nullptr)
        *accepted = event.isAccepted();
}

void mouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    // buttons is the state after the event, as Qt defines it: on a release the button is no longer
    // part of it. A move is sent with no button held, so it counts as plain hovering.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
            ? Qt::MouseButtons(Qt::NoButton)
            : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)),
            type == QEvent::MouseMove ? Qt::NoButton : button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The file numbers start at 1 and the list at 0, so paths(3).at(1) is "report 2.txt".
QStringList paths(int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << QStringLiteral("/home/user/docs/report %1.txt").arg(i);
    return list;
}

// A ribbon main window with an application button and its menu.
struct RibbonWindow
{
    // Shows the window at a fixed size in the corner of the screen, so that tests can work with
    // real global positions.
    RibbonWindow()
    {
        bar = window.ribbonBar();
        bar->addPage(QStringLiteral("Home"));
        bar->addSystemButton(QStringLiteral("File"));
        button = bar->systemButton();
        // The button starts with text only. titleBarPressForwarded relies on that for its first
        // check, where no press may reach the button.
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        menu = button->systemMenu();
        window.resize(700, 400);
        window.move(0, 0);
        window.show();
        // Lets the events posted by show() be handled, so that the layout is done before a test
        // reads geometry.
        QTest::qWait(0);
    }
    // Owns the widgets the pointers below refer to, so they are valid only as long as this struct
    // lives.
    RibbonMainWindow window;
    RibbonBar *bar;
    RibbonSystemButton *button;
    // The menu the button had at the start. It dangles once a test gives the button another menu
    // or a backstage, because the button then deletes it.
    RibbonSystemMenu *menu;
};

} // namespace

// The tests share no members. Each one builds its own page or window, so a test can be run alone
// or moved without affecting the others.
class tst_SystemMenu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    // recent files
    void caption();
    void setSizeBounds_data();
    void setSizeBounds();
    void labelsAndData();
    void tooManyPaths();
    void ampersandIsText();
    void entryLayout();
    void mnemonicOpensSingleMatch();
    void mnemonicCyclesBetweenMatches();
    void arrowNavigation_data();
    void arrowNavigation();
    void releaseOnlyOpensHighlighted();

    // application menu
    void menuMargins();
    void bottomBarPositions();
    void recentPageAndSubPages();
    void splitItemRelease();
    void subPageCaptionAndPlacement();
    void opensAboveWhenNoRoomBelow();
    void deletedPartsAreSkipped();

    // application button
    void plainButton();
    void buttonSizeHintOnBar();
    void setBackstageDeletesMenu();
    void pressWhileBackstageOpenCloses();
    void deletedBackstageIsForgotten();
    void backgroundColor();
    void titleBarPressForwarded();
};

// Runs before all other slots. If it fails, QTest skips the rest, which is right here because many
// of the tests read metrics through the common style.
void tst_SystemMenu::initTestCase() { QVERIFY(CommonStyle::ensureStyle() != nullptr); }

// recent files

void tst_SystemMenu::caption()
{
    // The braces matter: with round brackets this line would declare a function taking a function,
    // not a page with an empty title.
    RibbonPageSystemRecentFileList untitled {QString()};
    QCOMPARE(untitled.windowTitle(), RibbonBar::tr_compatible("Recent Documents"));
    QCOMPARE(untitled.windowTitle(), QStringLiteral("Recent Documents"));
    RibbonPageSystemRecentFileList titled(QStringLiteral("Recent Projects"));
    QCOMPARE(titled.windowTitle(), QStringLiteral("Recent Projects"));
    // Without mouse tracking Qt delivers no moves while no button is held, and hovering could not
    // highlight an entry.
    QVERIFY(titled.hasMouseTracking());
    // Without an application menu around it there is no preferred height.
    QCOMPARE(titled.sizeHint(), QSize(300, -1));
}

void tst_SystemMenu::setSizeBounds_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");
    // Counts from 0 to 9 are taken over. Anything outside is ignored and leaves the 4 entries set
    // before.
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("9") << 9 << 9;
    QTest::newRow("10 ignored") << 10 << 4;
    QTest::newRow("-1 ignored") << -1 << 4;
}

void tst_SystemMenu::setSizeBounds()
{
    QFETCH(int, count);
    QFETCH(int, expected);
    RibbonPageSystemRecentFileList page {QString()};
    page.setSize(4);
    // An accepted count rebuilds all entries, so even going from 4 to 9 deletes the old first one.
    // A refused count leaves it alive, which is why the check below depends on expected.
    QPointer<QAction> old = page.actions().first();
    page.setSize(count);
    QCOMPARE(page.getSize(), expected);
    QCOMPARE(page.actions().size(), expected);
    QCOMPARE(old.isNull(), expected != 4);
    // Fresh entries have no path yet and stay hidden until updateRecentFileActions fills them.
    for (QAction *action : page.actions())
        QVERIFY(!action->isVisible());
    QCOMPARE(page.getCurrentAction(), nullptr);
}

void tst_SystemMenu::labelsAndData()
{
    RibbonPageSystemRecentFileList page {QString()};
    page.setSize(9);
    page.updateRecentFileActions(paths(3));
    // The page had 9 entries and got 3 paths: it shrinks to the number of paths and keeps no empty
    // entries at the end.
    QCOMPARE(page.getSize(), 3);
    const QList<QAction *> entries = page.actions();
    for (int i = 0; i < 3; ++i) {
        // arg() replaces both %1, so the first entry reads "&1  report 1.txt". The label has the
        // file name only, and the full path travels in the action's data.
        QCOMPARE(entries.at(i)->text(), QStringLiteral("&%1  report %1.txt").arg(i + 1));
        QCOMPARE(entries.at(i)->data().toString(), paths(3).at(i));
        QVERIFY(entries.at(i)->isVisible());
    }
}

void tst_SystemMenu::tooManyPaths()
{
    RibbonPageSystemRecentFileList filled {QString()};
    filled.setSize(9);
    // Twelve is beyond the limit of 9, so the count stays as it was and the first nine paths fill
    // it. The last entry holds index 8, "report 9.txt".
    filled.updateRecentFileActions(paths(12));
    QCOMPARE(filled.getSize(), 9);
    QCOMPARE(filled.actions().last()->data().toString(), paths(12).at(8));
    QVERIFY(filled.actions().last()->isVisible());

    RibbonPageSystemRecentFileList empty {QString()};
    // The same twelve paths on a page that never had a size: the count again stays as it was,
    // which here is 0, so nothing is listed.
    empty.updateRecentFileActions(paths(12));
    QCOMPARE(empty.getSize(), 0);
}

void tst_SystemMenu::ampersandIsText()
{
    RibbonPageSystemRecentFileList page {QString()};
    page.updateRecentFileActions({QStringLiteral("/data/R&D/Q&A notes.txt")});
    QAction *entry = page.actions().first();
    // The ampersand in the file name is doubled, so Qt shows it as a character and the digit
    // remains the only mnemonic. The path in the data is left as it is.
    QCOMPARE(entry->text(), QStringLiteral("&1  Q&&A notes.txt"));
    QCOMPARE(QKeySequence::mnemonic(entry->text()), QKeySequence(Qt::ALT | Qt::Key_1));
    QCOMPARE(entry->data().toString(), QStringLiteral("/data/R&D/Q&A notes.txt"));
    // 'A' is not a mnemonic of the entry.
    page.resize(300, 300);
    // Starts with the opposite of the expected value, so that the check proves sendKey wrote to
    // it.
    bool accepted = true;
    sendKey(&page, Qt::Key_A, QStringLiteral("a"), Qt::NoModifier, &accepted);
    QVERIFY(!accepted);
}

void tst_SystemMenu::entryLayout()
{
    RibbonPageSystemRecentFileList page {QString()};
    page.resize(300, 400);
    page.setSize(9);
    page.updateRecentFileActions(paths(4));
    // An entry hidden from outside, to see that the layout goes by visibility and not by index.
    page.actions().at(1)->setVisible(false);
    RibbonPageSystemRecentFileListPrivate *d = RibbonPageSystemRecentFileListPrivate::get(&page);

    QStyleOption option;
    option.initFrom(&page);
    QStyle *style = page.style();
    // The expected rectangles are built from the same style metrics the page sees, so the test
    // holds for other margins too.
    const int hm = style->pixelMetric(QStyle::PM_MenuHMargin, &option, &page);
    const int vm = style->pixelMetric(QStyle::PM_MenuVMargin, &option, &page);
    const int pw = style->pixelMetric(QStyle::PM_MenuPanelWidth, &option, &page);
    const QRect caption = style->subElementRect(QStyle::SubElement(CommonStyle::SE_RibbonPopupCaption), &option, &page);

    const QList<QAction *> entries = page.actions();
    const QRect first = d->entryRect(entries.at(0));
    // The entries start four pixels below the caption's last row, indented by the horizontal
    // margin plus the panel width.
    QCOMPARE(first.topLeft(), QPoint(hm + pw, caption.bottom() + 4));
    QCOMPARE(first.width(), caption.width() - vm - pw);
    QVERIFY(first.height() > 0);
    // The hidden second entry takes no room: the third follows the first.
    QVERIFY(d->entryRect(entries.at(1)).isNull());
    // bottom() is the last row inside the rectangle, so + 1 is the very next one: there is no gap
    // between entries.
    QCOMPARE(d->entryRect(entries.at(2)).top(), first.bottom() + 1);
    // An action that is not on the page gets a null rectangle, the same answer as for a hidden
    // one.
    QAction stranger;
    QVERIFY(d->entryRect(&stranger).isNull());

    // A page too low for the third entry leaves it out whole instead of cutting it.
    page.resize(300, first.bottom() + 1 + first.height() / 2);
    // If the first entry covers rows 30 to 49, the page is now 50 + 10 = 60 high. The third entry
    // would need rows 50 to 69 and is left out. Filling the page shows all entries again, so the
    // second one has to be hidden once more.
    page.updateRecentFileActions(paths(4));
    page.actions().at(1)->setVisible(false);
    // The actions are fetched from the page again, because filling it may have replaced the
    // objects in the earlier list.
    QCOMPARE(d->entryRect(page.actions().at(0)), first);
    QVERIFY(d->entryRect(page.actions().at(2)).isNull());
    QVERIFY(d->entryRect(page.actions().at(3)).isNull());
}

void tst_SystemMenu::mnemonicOpensSingleMatch()
{
    QWidget menu;
    menu.resize(400, 400);
    // A plain widget plays the part of the menu here. That is enough to see the page close the
    // window around it.
    RibbonPageSystemRecentFileList *page = new RibbonPageSystemRecentFileList(QString());
    page->setParent(&menu);
    page->resize(300, 300);
    menu.show();
    page->updateRecentFileActions(paths(3));
    QSignalSpy opened(page, &RibbonPageSystemRecentFileList::openRecentFile);
    bool accepted = false;
    // Alt+2 matches the second entry only, so it is opened at once. The signal carries the full
    // path, index 1 of the list.
    sendKey(page, Qt::Key_2, QStringLiteral("2"), Qt::AltModifier, &accepted);
    QVERIFY(accepted);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.first().first().toString(), paths(3).at(1));
    QVERIFY(!menu.isVisible()); // the menu closes before the signal
}

void tst_SystemMenu::mnemonicCyclesBetweenMatches()
{
    RibbonPageSystemRecentFileList page {QString()};
    page.resize(300, 300);
    page.updateRecentFileActions(paths(4));
    const QList<QAction *> entries = page.actions();
    // Gives the fourth entry the same mnemonic as the second, so that the key 2 no longer has a
    // single match.
    entries.at(3)->setText(QStringLiteral("&2  copy.txt"));
    QSignalSpy opened(&page, &RibbonPageSystemRecentFileList::openRecentFile);
    // With several matches a key only moves the highlight: from nothing to the second entry, then
    // to the fourth, then round to the second again. Nothing is opened, as the count at the end
    // shows.
    sendKey(&page, Qt::Key_2, QStringLiteral("2"));
    QCOMPARE(page.getCurrentAction(), entries.at(1));
    sendKey(&page, Qt::Key_2, QStringLiteral("2"));
    QCOMPARE(page.getCurrentAction(), entries.at(3));
    sendKey(&page, Qt::Key_2, QStringLiteral("2"));
    QCOMPARE(page.getCurrentAction(), entries.at(1));
    QCOMPARE(opened.count(), 0);
    // With a control modifier a key is no mnemonic.
    bool accepted = true;
    sendKey(&page, Qt::Key_1, QStringLiteral("1"), Qt::ControlModifier, &accepted);
    QVERIFY(!accepted);
}

void tst_SystemMenu::arrowNavigation_data()
{
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<bool>("allowDisabled");
    QTest::newRow("no wrap") << false << false;
    QTest::newRow("wrap") << true << false;
    QTest::newRow("wrap, disabled selectable") << true << true;
}

void tst_SystemMenu::arrowNavigation()
{
    QFETCH(bool, wrap);
    QFETCH(bool, allowDisabled);
    MenuHintStyle style(wrap, allowDisabled);
    RibbonPageSystemRecentFileList page {QString()};
    // setStyle does not take ownership. The style is declared before both pages and so outlives
    // them.
    page.setStyle(&style);
    page.resize(300, 400);
    page.updateRecentFileActions(paths(4));
    const QList<QAction *> e = page.actions();
    // The third of four entries is disabled, so going down either stops on it or jumps over it,
    // depending on the hint.
    e.at(2)->setEnabled(false);

    // Nothing is highlighted at first, and the first Down goes to the first entry.
    sendKey(&page, Qt::Key_Down);
    QCOMPARE(page.getCurrentAction(), e.at(0));
    sendKey(&page, Qt::Key_Down);
    QCOMPARE(page.getCurrentAction(), e.at(1));
    sendKey(&page, Qt::Key_Down);
    QCOMPARE(page.getCurrentAction(), allowDisabled ? e.at(2) : e.at(3));
    // If the disabled entry could be selected, one more key is needed. After it both cases stand
    // on the last entry and the rest of the test is the same for them.
    if (allowDisabled)
        sendKey(&page, Qt::Key_Down);
    QCOMPARE(page.getCurrentAction(), e.at(3));
    // Down on the last entry goes to the first one with wrapping and stays where it is without.
    sendKey(&page, Qt::Key_Down);
    QCOMPARE(page.getCurrentAction(), wrap ? e.at(0) : e.at(3));

    RibbonPageSystemRecentFileList fresh {QString()};
    fresh.setStyle(&style);
    fresh.resize(300, 400);
    fresh.updateRecentFileActions(paths(3));
    // With nothing highlighted, Up starts from the end: the last of the three entries.
    sendKey(&fresh, Qt::Key_Up);
    QCOMPARE(fresh.getCurrentAction(), fresh.actions().at(2));
    // Two more steps lead from index 2 over 1 to 0, so the next Up tests the upper edge.
    sendKey(&fresh, Qt::Key_Up);
    sendKey(&fresh, Qt::Key_Up);
    QCOMPARE(fresh.getCurrentAction(), fresh.actions().at(0));
    sendKey(&fresh, Qt::Key_Up);
    QCOMPARE(fresh.getCurrentAction(), wrap ? fresh.actions().at(2) : fresh.actions().at(0));

    // Return opens the highlighted entry.
    QSignalSpy opened(&fresh, &RibbonPageSystemRecentFileList::openRecentFile);
    // The entry is whichever one the last Up left highlighted, so only the number of signals is
    // compared and not the path.
    sendKey(&fresh, Qt::Key_Return);
    QCOMPARE(opened.count(), 1);
}

void tst_SystemMenu::releaseOnlyOpensHighlighted()
{
    RibbonPageSystemRecentFileList page {QString()};
    page.resize(300, 400);
    page.show();
    page.updateRecentFileActions(paths(3));
    RibbonPageSystemRecentFileListPrivate *d = RibbonPageSystemRecentFileListPrivate::get(&page);
    const QList<QAction *> e = page.actions();
    QSignalSpy opened(&page, &RibbonPageSystemRecentFileList::openRecentFile);
    // A move onto an entry is enough to highlight it, no button is needed.
    mouse(&page, QEvent::MouseMove, d->entryRect(e.at(0)).center());
    QCOMPARE(page.getCurrentAction(), e.at(0));
    // The first entry is still highlighted while the button is released over the second, so
    // nothing may open.
    mouse(&page, QEvent::MouseButtonRelease, d->entryRect(e.at(1)).center());
    QCOMPARE(opened.count(), 0);
    // Released over the highlighted entry, it opens and the signal carries that entry's path.
    mouse(&page, QEvent::MouseButtonRelease, d->entryRect(e.at(0)).center());
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.first().first().toString(), paths(3).at(0));
    // Leaving clears the highlight; a move outside every entry does too.
    page.show();
    mouse(&page, QEvent::MouseMove, d->entryRect(e.at(2)).center());
    QEvent leave(QEvent::Leave);
    // Sent by hand, since the real cursor was not moved by any of these events.
    QApplication::sendEvent(&page, &leave);
    QCOMPARE(page.getCurrentAction(), nullptr);
}

// application menu

void tst_SystemMenu::menuMargins()
{
    RibbonWindow w;
    RibbonSystemMenuPrivate *d = static_cast<RibbonSystemMenuPrivate *>(PopupMenuPrivate::get(w.menu));
    const QMargins style = d->styleFrameMargins();
    // The height of the strip that is kept free at the top of the menu for the application button.
    const int h = w.bar->rowItemHeight();
    QVERIFY(h > 0);
    // On top of the style's frame come 1 pixel at each side, the button strip plus 2 at the top
    // and 29 at the bottom for the button bar. With a strip of 24 the top grows by 26.
    QCOMPARE(d->frameMargins(), style + QMargins(1, h + 2, 1, 29));
    QCOMPARE(w.menu->ribbonBar(), w.bar);

    // Not on a ribbon bar: no strip for the application button.
    RibbonSystemMenu loose(nullptr);
    RibbonSystemMenuPrivate *ld = static_cast<RibbonSystemMenuPrivate *>(PopupMenuPrivate::get(&loose));
    QCOMPARE(ld->frameMargins(), ld->styleFrameMargins() + QMargins(1, 2, 1, 29));
    QCOMPARE(loose.ribbonBar(), nullptr);

    RibbonSystemMenuStyleOption option;
    // The style has to draw with the same margins the layout uses, so the option must repeat them.
    // Without a page beside the items there is no preview area.
    loose.initFrameMenuStyleOption(&option);
    QVERIFY(!option.previewVisible);
    QCOMPARE(option.frameMargins, ld->frameMargins());
}

void tst_SystemMenu::bottomBarPositions()
{
    RibbonWindow w;
    w.menu->addAction(QStringLiteral("New"));
    w.menu->addAction(QStringLiteral("Open"));
    // Given a text, the menu makes the action itself and hands it to the new button as its child,
    // so it is deleted together with the button.
    QAction *options = w.menu->addPopupBarAction(QStringLiteral("Options"));
    QAction exitAction(QStringLiteral("Exit"));
    // Given an existing action, the button only refers to it. This one lives on the stack and is
    // destroyed before the window.
    w.menu->addPopupBarAction(&exitAction, Qt::ToolButtonTextBesideIcon);
    QAction ignored(QStringLiteral("Ignored"));
    // A button with the text under the icon is not accepted: the call adds nothing, and two
    // buttons remain.
    w.menu->addPopupBarAction(&ignored, Qt::ToolButtonTextUnderIcon);
    RibbonSystemMenuPrivate *d = static_cast<RibbonSystemMenuPrivate *>(PopupMenuPrivate::get(w.menu));
    QCOMPARE(d->bottomBarButtons.size(), 2);
    QCOMPARE(d->bottomBarButtons.at(0)->defaultAction(), options);
    QCOMPARE(options->parent(), d->bottomBarButtons.at(0));
    QCOMPARE(d->bottomBarButtons.at(1)->defaultAction(), &exitAction);

    // A fixed size, so that the expected positions below are plain arithmetic on 400 and 300.
    w.menu->resize(400, 300);
    w.menu->updateLayout();
    const QMargins m = d->frameMargins();
    QToolButton *first = d->bottomBarButtons.at(0);
    QToolButton *second = d->bottomBarButtons.at(1);
    // The first button stands at the far right. With a right margin of 3, columns 0 to 396 are
    // inside, and 400 - 3 - 1 = 396 is the last of them.
    QCOMPARE(first->geometry().right(), 400 - m.right() - 1);
    QCOMPARE(first->y(), 300 - m.bottom() + 2);
    QCOMPARE(second->y(), 300 - m.bottom() + 2);
    // Later buttons follow to the left with a gap of 6 pixels. If the first starts at x 340, the
    // second ends at 333, and columns 334 to 339 stay free.
    QCOMPARE(second->geometry().right(), first->x() - 6 - 1);
    QCOMPARE(first->size(), first->sizeHint());
    // The items fill what the frame margins leave over, from the top left corner down to the
    // button bar.
    QCOMPARE(w.menu->scrollMenuRect().topLeft(), QPoint(m.left(), m.top()));
    QCOMPARE(w.menu->scrollMenuRect().height(), 300 - m.top() - m.bottom());
}

void tst_SystemMenu::recentPageAndSubPages()
{
    RibbonWindow w;
    w.menu->addAction(QStringLiteral("New"));
    RibbonPageSystemRecentFileList *recent = w.menu->addPageRecentFile(QStringLiteral("Recent"));
    // A menu has one recent-file page at most. A second call returns the existing page and leaves
    // its title alone.
    QCOMPARE(w.menu->addPageRecentFile(QStringLiteral("Other")), recent);
    QCOMPARE(recent->windowTitle(), QStringLiteral("Recent"));
    QCOMPARE(w.menu->previewWidget(), recent);
    QCOMPARE(recent->parentWidget(), w.menu);

    QAction *save = w.menu->addAction(QStringLiteral("Save As"));
    // With false as the last argument the item opens its page as a whole. splitItemRelease passes
    // true and gets an item in two parts.
    RibbonPageSystemPopup *page = w.menu->addPageSystemPopup(QStringLiteral("Save a copy"), save, false);
    QCOMPARE(save->menu(), page);
    QVERIFY(!save->property("SplitActionPopup_").toBool());
    QVERIFY(page->sizeHint().width() < 300);
    // Has to be measured before the long entry is added, while the page is still narrower than the
    // 300 pixels the column takes at least.
    const QSize narrow = w.menu->sizeHint();
    page->addAction(QStringLiteral("A document format that other programs and older versions can open and edit"));
    const int pageWidth = page->sizeHint().width();
    QVERIFY(pageWidth > 300);
    const QSize wide = w.menu->sizeHint();
    // The column grows to the widest page once that exceeds 300. A page of 420 pixels makes the
    // menu 120 wider.
    QCOMPARE(wide.width() - narrow.width(), pageWidth - 300);

    w.menu->resize(wide);
    w.menu->updateLayout();
    QCOMPARE(recent->width(), pageWidth);
    // right() is the last column of the items, so the recent-file page starts right beside them
    // without a gap.
    QCOMPARE(recent->x(), w.menu->scrollMenuRect().right() + 1);

    RibbonSystemMenuStyleOption option;
    w.menu->initFrameMenuStyleOption(&option);
    QVERIFY(option.previewVisible);
    QCOMPARE(option.itemsWidth, w.menu->scrollMenuRect().width());
}

void tst_SystemMenu::splitItemRelease()
{
    RibbonWindow w;
    w.menu->addAction(QStringLiteral("New"));
    QAction *print = w.menu->addAction(QStringLiteral("Print"));
    RibbonPageSystemPopup *page = w.menu->addPageSystemPopup(QStringLiteral("Print options"), print, true);
    page->addAction(QStringLiteral("Quick print"));
    QVERIFY(print->property("SplitActionPopup_").toBool());
    QSignalSpy triggered(print, &QAction::triggered);

    // The menu has to be open, because the checks below are about whether a release closes it.
    w.menu->popup(QPoint(0, 0));
    QTest::qWait(0);
    QVERIFY(w.menu->isVisible());
    const QRect r = w.menu->actionGeometry(print);
    // Leaves room for both the 20 pixel arrow part and the text part, otherwise the positions
    // below would not mean what they say.
    QVERIFY(r.width() > 40);
    // The last 20 px are the arrow part.
    mouse(w.menu, QEvent::MouseButtonRelease, QPoint(r.right() - 5, r.center().y()));
    QCOMPARE(triggered.count(), 0);
    QVERIFY(w.menu->isVisible());
    // right() itself belongs to the item, so right() - 19 is the twentieth pixel from the end and
    // still lies in the arrow part.
    mouse(w.menu, QEvent::MouseButtonRelease, QPoint(r.right() - 19, r.center().y()));
    QCOMPARE(triggered.count(), 0);

    bool menuOpenWhenTriggered = true;
    // Notes the state at the moment of the signal: the menu must be closed before the action's
    // handlers run, so that a dialog opened there does not meet an open popup.
    QObject::connect(print, &QAction::triggered, [&]() { menuOpenWhenTriggered = w.menu->isVisible(); });
    // Two pixels further left, right() - 21 is in the text part, and the release triggers the
    // action.
    mouse(w.menu, QEvent::MouseButtonRelease, QPoint(r.right() - 21, r.center().y()));
    QCOMPARE(triggered.count(), 1);
    QVERIFY(!menuOpenWhenTriggered);
    QVERIFY(!w.menu->isVisible());
    QVERIFY(!page->isVisible());
}

void tst_SystemMenu::subPageCaptionAndPlacement()
{
    RibbonWindow w;
    w.menu->addAction(QStringLiteral("New"));
    // The recent-file page gives the menu its second column, the area where the sub page is
    // expected to open.
    w.menu->addPageRecentFile(QString());
    QAction *save = w.menu->addAction(QStringLiteral("Save As"));
    const QString caption = QStringLiteral("Save a copy of the document");
    RibbonPageSystemPopup *page = w.menu->addPageSystemPopup(caption, save, false);
    page->addAction(QStringLiteral("Document"));
    RibbonPageSystemPopupPrivate *pd = static_cast<RibbonPageSystemPopupPrivate *>(PopupMenuPrivate::get(page));

    QStyleOptionMenuItem option;
    option.initFrom(page);
    const QRect c = page->style()->subElementRect(QStyle::SubElement(CommonStyle::SE_RibbonPopupCaption), &option, page);
    const int m = page->style()->pixelMetric(QStyle::PixelMetric(CommonStyle::PM_RibbonPopupCaptionMargin), &option, page);
    // The caption is measured in bold, because a width taken from the normal font would be too
    // small for it.
    QFont bold = page->font();
    bold.setWeight(QFont::Bold);
    const QRect text = QFontMetrics(bold).boundingRect(caption);
    // The style suggests a height for the caption, but taller text wins. With 20 from the style
    // and 23 for the text, the caption takes 23.
    const int captionHeight = qMax(c.height(), text.height());
    QCOMPARE(pd->frameMargins(), pd->styleFrameMargins() + QMargins(2, captionHeight, 2, 2));
    // A short entry such as "Document" must not make the page narrower than its caption with a
    // margin at both sides.
    QVERIFY(page->sizeHint().width() >= text.width() + 2 * m);

    w.menu->popup(QPoint(0, 0));
    QTest::qWait(0);
    // The point given here does not matter: the page works out its own place from the menu, which
    // is why the menu is opened first.
    page->popup(QPoint(0, 0));
    QTest::qWait(0);
    // Over the page area, grown by the page's own frame margins.
    const QMargins mm = PopupMenuPrivate::get(w.menu)->frameMargins();
    const QRect column = w.menu->scrollMenuRect();
    const QMargins own = pd->styleFrameMargins();
    // The width is what remains beside the items. A menu of 700 with a column of 200 and margins
    // of 3 on both sides leaves 494.
    const QRect area(w.menu->mapToGlobal(QPoint(column.right() + 1, column.top())),
            QSize(w.menu->width() - column.width() - mm.left() - mm.right(), column.height()));
    // Growing by the frame margins puts the page's frame outside the area, so that its content
    // covers the area exactly.
    QCOMPARE(page->geometry(), area.adjusted(-own.left(), -own.top(), own.right(), own.bottom()));
    page->hide();
    w.menu->hide();
}

void tst_SystemMenu::opensAboveWhenNoRoomBelow()
{
    RibbonWindow w;
    for (int i = 0; i < 4; ++i)
        w.menu->addAction(QStringLiteral("Item %1").arg(i));
    const QRect area = vln_availableGeometry(w.menu);
    const int h = w.menu->sizeHint().height();
    // The first two placements need a menu that clearly fits on the screen. On a screen too low
    // for that the test stops here.
    QVERIFY(h < area.height() / 2);

    // Room below: the menu sits over the tab row.
    w.window.move(0, 0);
    QTest::qWait(0);
    w.menu->popup(QPoint(0, 0));
    const QMargins s = PopupMenuPrivate::get(w.menu)->styleFrameMargins();
    // The point passed to popup() is not used. The frame margins are taken off so that the inside
    // of the menu, not its frame, starts at the corner of the tab bar.
    QCOMPARE(w.menu->pos(), w.bar->vln_d_func()->m_tabBar->mapToGlobal(QPoint(0, 0)) - QPoint(s.left(), s.top()));
    w.menu->hide();

    // No room below: above the window's outer top edge.
    w.window.move(0, area.bottom() - 20);
    QTest::qWait(0);
    w.menu->popup(QPoint(0, 0));
    const QRect g = w.window.geometry();
    // geometry() leaves the title bar out, frameGeometry() includes it. With the client area at
    // 1000, the frame at 970 and a menu 200 high, the menu starts at 1000 - 30 - 200 = 770.
    QCOMPARE(w.menu->y(), g.top() - qAbs(w.window.frameGeometry().top() - g.top()) - h);
    w.menu->hide();

    // No room either way: the top of the available area.
    for (int i = 0; i < 60; ++i)
        w.menu->addAction(QStringLiteral("More %1").arg(i));
    const int tall = w.menu->sizeHint().height();
    // Only about 100 pixels are left above the window, too few for the long menu. Whether it also
    // runs past the bottom depends on the screen and is checked next.
    w.window.move(0, area.top() + 100);
    QTest::qWait(0);
    if (w.bar->vln_d_func()->m_tabBar->mapToGlobal(QPoint(0, 0)).y() + tall <= area.bottom() + 1)
        QSKIP("the screen is too tall for this menu to run past its bottom");
    w.menu->popup(QPoint(0, 0));
    QCOMPARE(w.menu->y(), area.top());
    w.menu->hide();
}

void tst_SystemMenu::deletedPartsAreSkipped()
{
    RibbonWindow w;
    w.menu->addAction(QStringLiteral("New"));
    QAction *print = w.menu->addAction(QStringLiteral("Print"));
    RibbonPageSystemPopup *page = w.menu->addPageSystemPopup(QStringLiteral("Print"), print, true);
    QAction *options = w.menu->addPopupBarAction(QStringLiteral("Options"));
    w.menu->addPopupBarAction(QStringLiteral("Exit"));
    RibbonPageSystemRecentFileList *recent = w.menu->addPageRecentFile(QString());
    // The menu must notice on its own when a part is deleted. A sub page, a bottom-bar button and
    // the recent-file page go away here without any call to the menu. The action "Options" is a
    // child of its button and goes with it.
    delete page;
    delete options->parent(); // the bottom-bar button
    delete recent;
    w.menu->popup(QPoint(0, 0));
    QTest::qWait(0);
    // The resize makes the menu lay out its remaining parts and grab() makes it paint them, two
    // places that could still touch a deleted one.
    w.menu->resize(w.menu->sizeHint());
    w.menu->grab();
    // Hovering an item normally leads to its sub page. The one of this item no longer exists.
    mouse(w.menu, QEvent::MouseMove, w.menu->actionGeometry(print).center());
    RibbonSystemMenuStyleOption option;
    w.menu->initFrameMenuStyleOption(&option);
    QVERIFY(!option.previewVisible);
    // A new recent-file page can be made after the old one went away.
    QVERIFY(w.menu->addPageRecentFile(QString()) != nullptr);
    w.menu->hide();
}

// application button

void tst_SystemMenu::plainButton()
{
    QWidget host;
    // The parent is no ribbon bar, so bar, menu and backstage are all expected to be null.
    RibbonSystemButton button(&host);
    button.setText(QStringLiteral("File"));
    QCOMPARE(button.ribbonBar(), nullptr);
    QCOMPARE(button.systemMenu(), nullptr);
    QCOMPARE(button.backstage(), nullptr);
    // Away from a ribbon bar the button is to be as large as an ordinary tool button with the same
    // text.
    QToolButton reference;
    reference.setText(QStringLiteral("File"));
    QCOMPARE(button.sizeHint(), reference.sizeHint());

    // A backstage before any default action is ignored.
    RibbonBackstageView view;
    button.setBackstage(&view);
    QCOMPARE(button.backstage(), nullptr);
    // Null is accepted even when there is no backstage to take away.
    button.setBackstage(nullptr);
    QCOMPARE(button.backstage(), nullptr);
}

void tst_SystemMenu::buttonSizeHintOnBar()
{
    RibbonWindow w;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    w.button->setIcon(QIcon(pixmap));
    w.button->setIconSize(QSize(16, 16));
    w.button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const QFontMetrics fm = w.button->fontMetrics();
    const QString text = w.button->defaultAction()->text();
    // Icon, text and a gap of 4 pixels. TextShowMnemonic keeps the ampersand of a mnemonic out of
    // the width. Text 24 wide gives 16 + 24 + 4 = 44, and 54 with the style's share.
    const int width = 16 + fm.size(Qt::TextShowMnemonic, text).width() + 4;
    const int height = qMax(16, fm.height());
    // At 96 DPI the style adds 2 x 5 px in width and 2 x 1 px in height.
    QCOMPARE(w.button->sizeHint(), QSize(width + 10, height + 2));
    // The width follows the size hint exactly, while the height may grow with the row the button
    // stands in.
    QCOMPARE(w.button->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(w.button->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    // Made for a bar, a button starts in the bar's view (the tab bar then takes its own).
    RibbonSystemButton fresh(w.bar);
    QCOMPARE(fresh.parentWidget(), static_cast<QWidget *>(w.bar->vln_d_func()->m_barView));
    QCOMPARE(fresh.ribbonBar(), w.bar);
}

void tst_SystemMenu::setBackstageDeletesMenu()
{
    RibbonWindow w;
    // The button is expected to delete the menu itself. w.menu must not be used after that, so a
    // guarded pointer does the watching.
    QPointer<RibbonSystemMenu> menu = w.menu;
    QCOMPARE(w.button->systemMenu(), w.menu);
    // A new menu replaces and deletes the old one.
    RibbonSystemMenu *second = new RibbonSystemMenu(w.bar);
    w.button->setSystemMenu(second);
    QVERIFY(menu.isNull());
    QCOMPARE(w.button->systemMenu(), second);
    QPointer<RibbonSystemMenu> secondGuard = second;

    RibbonBackstageView *view = new RibbonBackstageView(&w.window);
    w.button->setBackstage(view);
    // A button has either a menu or a backstage: setting the view deletes the menu and takes it
    // off the default action as well.
    QVERIFY(secondGuard.isNull());
    QCOMPARE(w.button->systemMenu(), nullptr);
    QCOMPARE(w.button->backstage(), view);
    QCOMPARE(w.button->defaultAction()->menu(), nullptr);

    // The default action opens the view; the view finds its bar.
    w.button->defaultAction()->trigger();
    QVERIFY(view->isVisible());
    QCOMPARE(RibbonBackstageViewPrivate::get(view)->owningBar(), w.bar);
    view->close();
}

void tst_SystemMenu::pressWhileBackstageOpenCloses()
{
    RibbonWindow w;
    RibbonBackstageView *view = new RibbonBackstageView(&w.window);
    w.button->setBackstage(view);
    // Counts how often the view opens, which shows a reopening that the visibility alone would not
    // reveal.
    QSignalSpy opened(view, &RibbonBackstageView::aboutToShow);
    w.button->defaultAction()->trigger();
    QCOMPARE(opened.count(), 1);
    QVERIFY(view->isVisible());
    // mouseClick sends a press and a release. Together they must close the view and not open it
    // again, so the count stays at 1.
    QTest::mouseClick(w.button, Qt::LeftButton);
    QVERIFY(!view->isVisible());
    QCOMPARE(opened.count(), 1);
}

void tst_SystemMenu::deletedBackstageIsForgotten()
{
    RibbonWindow w;
    RibbonBackstageView *view = new RibbonBackstageView(&w.window);
    w.button->setBackstage(view);
    w.button->defaultAction()->trigger();
    // Deleted while it is open, the case in which most of its surroundings still refer to it.
    delete view;
    QCOMPARE(w.button->backstage(), nullptr);
    // Nothing is compared from here on. A click, the default action and a repaint must each get by
    // without the deleted view.
    QTest::mouseClick(w.button, Qt::LeftButton);
    w.button->defaultAction()->trigger();
    w.window.grab();
}

void tst_SystemMenu::backgroundColor()
{
    QWidget host;
    RibbonSystemButton button(&host);
    // A copy from before the change, to show that only the Button role is altered.
    const QPalette before = button.palette();
    button.setBackgroundColor(QColor(10, 20, 30));
    QCOMPARE(button.backgroundColor(), QColor(10, 20, 30));
    // Checked for each group separately, because the disabled colours of a palette are often set
    // apart from the other two.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(button.palette().color(group, QPalette::Button), QColor(10, 20, 30));
    QCOMPARE(button.palette().color(QPalette::ButtonText), before.color(QPalette::ButtonText));
    QCOMPARE(button.palette().color(QPalette::Window), before.color(QPalette::Window));
}

void tst_SystemMenu::titleBarPressForwarded()
{
    RibbonWindow w;
    QWidget *titleBar = w.bar->vln_d_func()->m_titleBarWidget;
    QVERIFY(titleBar != nullptr);
    // A known place for the button: the centre of 40 by 30 is (19, 14), and (200, 5) is well
    // outside.
    w.button->setGeometry(0, 0, 40, 30);

    // The forwarded press goes straight to the button's event(), past any filter.
    QSignalSpy pressed(w.button, &QAbstractButton::pressed);
    // With a delayed popup and no menu a press only presses the button. Otherwise it could open
    // the menu and hold up the test.
    w.button->setPopupMode(QToolButton::DelayedPopup);
    w.button->setSystemMenu(nullptr);

    const QPoint inside = w.window.mapToGlobal(w.button->geometry().center());
    const QPoint outside = w.window.mapToGlobal(QPoint(200, 5));
    // Moves the real cursor as well, so that it agrees with the position in the event. Returns
    // false without sending anything if the platform refuses to move the cursor.
    auto pressTitleBar = [&](const QPoint &global) {
        QCursor::setPos(global);
        if (QCursor::pos() != global)
            return false;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(titleBar->mapFromGlobal(global)), QPointF(global),
                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(titleBar, &press);
        return true;
    };

    // Not icon-only: nothing reaches the button.
    if (!pressTitleBar(inside))
        QSKIP("the platform does not move the cursor");
    QCOMPARE(pressed.count(), 0);

    // Only an icon-only button gets presses from the title bar, and only those within its
    // rectangle. The outside press comes first, so the count has to go from 0 to 1 with the inside
    // one.
    w.button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    QVERIFY(pressTitleBar(outside));
    QCOMPARE(pressed.count(), 0);
    QVERIFY(pressTitleBar(inside));
    QCOMPARE(pressed.count(), 1);
    // No release was sent, so the forwarded press leaves the button down.
    QVERIFY(w.button->isDown());

    // Hovers mark the button under the mouse; only a leave clears it.
    QCursor::setPos(inside);
    QHoverEvent move(QEvent::HoverMove, QPointF(titleBar->mapFromGlobal(inside)), QPointF(inside), QPointF());
    QApplication::sendEvent(titleBar, &move);
    QVERIFY(w.button->testAttribute(Qt::WA_UnderMouse));
    // A hover move to a place outside the button is not a leave, so the mark has to survive it.
    QCursor::setPos(outside);
    QHoverEvent moveOut(QEvent::HoverMove, QPointF(titleBar->mapFromGlobal(outside)), QPointF(outside), QPointF());
    QApplication::sendEvent(titleBar, &moveOut);
    QVERIFY(w.button->testAttribute(Qt::WA_UnderMouse));
    // Leaving the title bar is what finally clears the mark, with the position outside the widget,
    // as for a real leave.
    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(outside), QPointF());
    QApplication::sendEvent(titleBar, &leave);
    QVERIFY(!w.button->testAttribute(Qt::WA_UnderMouse));
}

QTEST_MAIN(tst_SystemMenu)
#include "tst_systemmenu.moc"
