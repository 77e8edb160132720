/*
 * Checks the key tips of a ribbon bar: the letters shown after Alt, how typed keys narrow them,
 * and how levels for bar, page and menu stack up. The first tests feed captions straight to the
 * mnemonic and completion functions. The later ones build a KeyTipWindow, add groups or menus,
 * show it, press Alt and then read the bar's private tip list and level stack. Content that a test
 * wants laid out goes in before show(), because show() ends with a layout pass and tips are built
 * from what exists when Alt is pressed.
 */
#include "ribbontestutil.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <VorlinRibbon/RibbonButton.h>
#include <VorlinRibbon/RibbonKeyTip.h>
#include <VorlinRibbon/RibbonSystemMenu.h>
#include <VorlinRibbon/RibbonWidgetControl.h>

#include "keytips/RibbonKeyTip_p.h"
#include "ribbonbar/RibbonBar_p.h"
#include "ribbonbar/RibbonTabBar_p.h"

VORLIN_USE_NAMESPACE

// A window whose ribbon has the tabs of a realistic bar and, in place of the quick access bar,
// a strip of eleven numbered buttons and a customize button.
struct KeyTipWindow
{
    // The tab captions are picked to clash: Home and Help share H, Insert and Insert Table share
    // I. Tests refer to the pages by index, Home 0 and Help 1, so a new page belongs at the end.
    // QMainWindow takes ownership of the menu widget and the central widget, so bar is a plain
    // pointer that lives as long as window.
    KeyTipWindow()
    {
        bar = new RibbonBar;
        window.setMenuWidget(bar);
        window.setCentralWidget(new QWidget);
        window.resize(1400, 500);
        home = bar->addPage(QStringLiteral("Home"));
        bar->addPage(QStringLiteral("Help"));
        bar->addPage(QStringLiteral("Insert"));
        bar->addPage(QStringLiteral("Insert Table"));
        bar->setContextualTabsVisible(false);
    }

    // Call this before show(). The strip and its buttons are not shown explicitly; they appear
    // with their parent, which Qt does only for children added before the parent becomes visible.
    void addQuickAccess()
    {
        // A quick access bar the bar made itself steps aside for the stand-in.
        for (QWidget *own : bar->findChildren<QWidget *>(QStringLiteral("vln_Ribbon_Quick_Access_Bar"))) {
            // Clearing the name as well as hiding the widget leaves the strip as the one child
            // that bears this object name.
            own->setObjectName(QString());
            own->hide();
        }
        QWidget *strip = new QWidget(bar->vln_d_func()->m_barView);
        strip->setObjectName(QStringLiteral("vln_Ribbon_Quick_Access_Bar"));
        // Slots are 24 pixels wide: button i starts at 24 * i, so Q10 is at 240 and the customize
        // button at 264. The strip is 312 wide, one slot more than its twelve buttons fill.
        strip->setGeometry(600, 0, 13 * 24, 24);
        for (int i = 0; i < 11; ++i) {
            QAction *action = new QAction(QStringLiteral("Q%1").arg(i), strip);
            strip->addAction(action);
            QToolButton *button = new QToolButton(strip);
            button->setDefaultAction(action);
            button->setGeometry(i * 24, 0, 24, 24);
            quickActions.append(action);
        }
        QToolButton *customize = new QToolButton(strip);
        customize->setObjectName(QStringLiteral("VlnRibbonQuickAccessButton"));
        customize->setGeometry(11 * 24, 0, 24, 24);
    }

    // Returns void because QVERIFY expands to a plain return on failure. The layout is updated
    // after the window is exposed, so that the positions the tests compare with come from the
    // final window size.
    void show()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bar->updateLayout();
    }

    // Acts as a toggle: with no tips showing it opens the bar level, with tips showing it closes
    // them. Nothing may come between press and release, since another key there turns Alt into a
    // shortcut.
    void alt()
    {
        QTest::keyPress(bar, Qt::Key_Alt);
        QTest::keyRelease(bar, Qt::Key_Alt);
    }

    RibbonBarPrivate *d() const { return bar->vln_d_func(); }

    // Gives the texts in the order of the bar's tip list, including tips that are hidden, so
    // comparisons with it check order as well as content.
    QStringList texts() const
    {
        QStringList list;
        for (RibbonKeyTip *tip : d()->m_keyTips)
            list << tip->text();
        return list;
    }

    // Returns null when no current tip belongs to the widget. The tip list changes with every
    // level, so a result should be looked up again after a key that opens or leaves one.
    RibbonKeyTip *tipFor(const QWidget *owner) const
    {
        for (RibbonKeyTip *tip : d()->m_keyTips) {
            if (tip->owner() == owner)
                return tip;
        }
        return nullptr;
    }

    QMainWindow window;
    RibbonBar *bar = nullptr;
    RibbonPage *home = nullptr;
    QList<QAction *> quickActions;
};

class tst_RibbonKeyTips : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init() before each test function and each data row, so m_style refers to the
    // style installed for the test at hand and a test may change its settings.
    void init() { m_style = installFixedStyle(); }

    void mnemonic_data();
    void mnemonic();
    void completion_data();
    void completion();
    void clashesBeyondNineStayDistinct();

    void barLevelTexts();
    void typingNarrowsAndOpensPage();
    void escapePopsLevels();
    void pageLevelTextsAndActivation();
    void complementOff();
    void manyClashingButtonsAreReachable();
    void menuLevel();
    void closedMenuPopsLevel();
    void applicationMenuLevel();
    void scrolledOutControlHasHiddenTip();
    void altNeedsStyleAndEnabled();
    void mouseHides();

private:
    FixedStyle *m_style = nullptr;
};

// The result is the upper-case letter after the first single ampersand. A doubled ampersand is a
// literal one and is passed over as a pair: in "Fish && &Chips" the pair is skipped and C is
// found. An ampersand with nothing after it gives an empty string.
void tst_RibbonKeyTips::mnemonic_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mnemonic");
    QTest::newRow("first letter") << "&Bold"
                                  << "B";
    QTest::newRow("lower case") << "Save &as"
                                << "A";
    QTest::newRow("escaped ampersand skipped") << "Fish && &Chips"
                                               << "C";
    QTest::newRow("only escaped") << "Save && Exit"
                                  << "";
    QTest::newRow("none") << "Italic"
                          << "";
    QTest::newRow("trailing ampersand") << "Wrap&"
                                        << "";
}

void tst_RibbonKeyTips::mnemonic()
{
    QFETCH(QString, text);
    QFETCH(QString, mnemonic);
    QCOMPARE(vln_keyTipMnemonic(text), mnemonic);
}

// Captions separated by '|'; a leading '=' marks a text set when the level was built, "caption=fixed"
// a fixed text.
void tst_RibbonKeyTips::completion_data()
{
    QTest::addColumn<QString>("captions");
    QTest::addColumn<QString>("expected");
    // Both captions start with H, so each is extended by its own next letter: H plus O, H plus E.
    QTest::newRow("letter after the first") << "Home|Help"
                                            << "HO|HE";
    // N serves the first caption; the second takes T, the first letter of its second word.
    QTest::newRow("letter after a space") << "Insert|Insert Table"
                                          << "IN|IT";
    QTest::newRow("no clash") << "File|Home"
                              << "F|H";
    QTest::newRow("mnemonic first") << "Page &Layout|&Print"
                                    << "L|P";
    // The fixed X replaces the caption's own first letter F, and Extra can keep its single E.
    QTest::newRow("fixed text") << "Format=X|Extra"
                                << "X|E";
    QTest::newRow("empty caption dropped") << "|View"
                                           << "V";
    // The second and the last entry both start out as "1" and become 11 and 12. The digits that
    // clash with nothing stay one key long.
    QTest::newRow("quick access numbers") << "=0|=1|=2|=3|=4|=5|=6|=7|=8|=9|=1"
                                          << "0|11|2|3|4|5|6|7|8|9|12";
    // HX is already taken by a tip that had its text, so Hxy passes over X and uses Y.
    QTest::newRow("two-character text taken") << "=HX|Hxy"
                                              << "HX|HY";
    QTest::newRow("digits when letters run out") << "A|A|A"
                                                 << "A1|A2|A3";
}

void tst_RibbonKeyTips::completion()
{
    QFETCH(QString, captions);
    QFETCH(QString, expected);
    RibbonBar bar;
    QList<RibbonKeyTip *> tips;
    // split() keeps empty parts, so "|View" makes two tips, one of them with an empty caption.
    for (const QString &entry : captions.split(QLatin1Char('|'))) {
        RibbonKeyTip *tip = nullptr;
        if (entry.startsWith(QLatin1Char('='))) {
            tip = new RibbonKeyTip(&bar, nullptr, entry.mid(1), QPoint(), 0, true);
            tip->setText(entry.mid(1));
            // Marks the tip as having its text already, unlike the tips of the other branch, whose
            // text is still to be found.
            tip->setHasText(true);
        } else {
            const QStringList parts = entry.split(QLatin1Char('='));
            tip = new RibbonKeyTip(&bar, nullptr, parts.at(0), QPoint(), 0, true);
            if (parts.size() > 1)
                tip->setFixedText(parts.at(1));
        }
        tips.append(tip);
    }
    // The list itself may shrink here: for "|View" two tips go in and one is left. An empty tip
    // left behind would show up as a leading '|' in the joined texts.
    vln_completeKeyTips(tips);
    QStringList texts;
    for (RibbonKeyTip *tip : tips)
        texts << tip->text();
    QCOMPARE(texts.join(QLatin1Char('|')), expected);
}

// Past nine clashing tips the counter's first digit would repeat "1"; every tip must keep keys of its own.
void tst_RibbonKeyTips::clashesBeyondNineStayDistinct()
{
    RibbonBar bar;
    QList<RibbonKeyTip *> tips;
    for (int i = 0; i < 14; ++i)
        tips.append(new RibbonKeyTip(&bar, nullptr, QStringLiteral("Z"), QPoint(), 0, true));
    vln_completeKeyTips(tips);
    QSet<QString> seen;
    for (int i = 0; i < tips.size(); ++i) {
        const QString text = tips.at(i)->text();
        QCOMPARE(text.size(), 2);
        QCOMPARE(text.at(0), QLatin1Char('Z'));
        // The first nine get the digits 1 to 9, so i = 0 gives Z1 and i = 8 gives Z9. For the
        // other five the test asks just for a second character that no other tip has.
        if (i < 9)
            QCOMPARE(text.at(1), QLatin1Char('1' + i));
        QVERIFY2(!seen.contains(text), qPrintable(text));
        seen.insert(text);
    }
}

// Checks order, texts and positions of the first level. Quick access tips come first, then the
// tabs, then the system button. The customize button gets no tip: the expected list holds 11 + 4 +
// 1 = 16 texts.
void tst_RibbonKeyTips::barLevelTexts()
{
    KeyTipWindow w;
    w.addQuickAccess();
    w.bar->addSystemButton(QStringLiteral("File"));
    w.show();
    QSignalSpy showed(w.bar, &RibbonBar::keyTipsShowed);
    w.alt();
    QVERIFY(w.bar->isKeyTipsShowing());
    QCOMPARE(showed.count(), 1);
    QCOMPARE(showed.at(0).at(0).toBool(), true);
    const QStringList expected = {QStringLiteral("0"), QStringLiteral("11"), QStringLiteral("2"), QStringLiteral("3"),
            QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
            QStringLiteral("9"), QStringLiteral("12"), QStringLiteral("HO"), QStringLiteral("HE"), QStringLiteral("IN"),
            QStringLiteral("IT"), QStringLiteral("F")};
    QCOMPARE(w.texts(), expected);
    for (RibbonKeyTip *tip : w.d()->m_keyTips) {
        QVERIFY(tip->isVisible());
        QVERIFY(tip->width() >= 16 && tip->height() >= 15);
    }
    // The tab's tip is centred under the tab, 10 pixels above its bottom.
    RibbonTabBar *tabs = w.d()->m_tabBar;
    QWidget *homeTab = tabs->tabAt(0);
    RibbonKeyTip *tip = w.tipFor(homeTab);
    QVERIFY(tip);
    QCOMPARE(tip->anchor(), homeTab->mapToGlobal(QPoint((homeTab->width() - 1) / 2, homeTab->height() - 10)));
    // The anchor marks the middle of the tip's top edge, so the tip starts half its own width to
    // the left of it.
    QCOMPARE(tip->pos(), QPoint(tip->anchor().x() - tip->width() / 2, tip->anchor().y()));

    // A key tip set on the tab's action wins over its text.
    w.alt();
    QVERIFY(!w.bar->isKeyTipsShowing());
    // With Help answering to Y, nothing clashes with Home any more and its text shrinks from HO to
    // H. The tips have to be closed and opened again for this, as the texts are worked out when a
    // level is built.
    w.bar->setKeyTip(w.d()->m_tabBar->ribbonTab(1)->defaultAction(), QStringLiteral("Y"));
    w.alt();
    QVERIFY(w.texts().contains(QStringLiteral("Y")));
    QVERIFY(w.texts().contains(QStringLiteral("H")));
    QVERIFY(!w.texts().contains(QStringLiteral("HE")));
}

void tst_RibbonKeyTips::typingNarrowsAndOpensPage()
{
    KeyTipWindow w;
    RibbonGroup *group = w.home->addGroup(QStringLiteral("Clipboard"));
    group->addAction(QIcon(), QStringLiteral("&Paste"), Qt::ToolButtonTextUnderIcon);
    // Starts on Help, so that opening Home through its tip is a visible change of page.
    w.bar->setCurrentPageIndex(1);
    w.show();
    w.alt();
    QTest::keyClick(w.bar, Qt::Key_H);
    QVERIFY(w.bar->isKeyTipsShowing());
    QCOMPARE(w.texts(), QStringList({QStringLiteral("HO"), QStringLiteral("HE")}));
    // H is the start of two tips, so it narrows the list and leaves the page as it was.
    QCOMPARE(w.bar->currentPageIndex(), 1);
    // A key that matches no tip does nothing.
    QTest::keyClick(w.bar, Qt::Key_Q);
    QCOMPARE(w.texts(), QStringList({QStringLiteral("HO"), QStringLiteral("HE")}));
    QTest::keyClick(w.bar, Qt::Key_O);
    QCOMPARE(w.bar->currentPageIndex(), 0);
    QVERIFY(w.bar->isKeyTipsShowing());
    // Completing HO switches the page and pushes a second level on top of the bar's. The top entry
    // is the page itself, and the tips are now those of its controls.
    QCOMPARE(w.d()->m_keyTipLevels.size(), 2);
    QCOMPARE(w.d()->m_keyTipLevels.last().data(), w.home);
    QVERIFY(w.texts().contains(QStringLiteral("P")));
}

// Help has no groups, yet opening it still pushes a level. Escape takes off one level at a time,
// and leaving the last one ends the key tips.
void tst_RibbonKeyTips::escapePopsLevels()
{
    KeyTipWindow w;
    w.show();
    QSignalSpy showed(w.bar, &RibbonBar::keyTipsShowed);
    w.alt();
    QTest::keyClick(w.bar, Qt::Key_H);
    QTest::keyClick(w.bar, Qt::Key_E);
    QCOMPARE(w.d()->m_keyTipLevels.size(), 2);
    QTest::keyClick(w.bar, Qt::Key_Escape);
    QVERIFY(w.bar->isKeyTipsShowing());
    QCOMPARE(w.d()->m_keyTipLevels.size(), 1);
    QCOMPARE(w.texts(),
            QStringList({QStringLiteral("HO"), QStringLiteral("HE"), QStringLiteral("IN"), QStringLiteral("IT")}));
    QTest::keyClick(w.bar, Qt::Key_Escape);
    QVERIFY(!w.bar->isKeyTipsShowing());
    QVERIFY(w.d()->m_keyTips.isEmpty());
    QVERIFY(w.d()->m_keyTipLevels.isEmpty());
    // The signal came once with true on Alt and once with false at the end. Moving between levels
    // in between did not emit it.
    QCOMPARE(showed.count(), 2);
    QCOMPARE(showed.at(1).at(0).toBool(), false);
}

void tst_RibbonKeyTips::pageLevelTextsAndActivation()
{
    KeyTipWindow w;
    RibbonGroup *group = w.home->addGroup(QStringLiteral("Clipboard"));
    QAction *paste = group->addAction(QIcon(), QStringLiteral("&Paste"), Qt::ToolButtonTextUnderIcon);
    group->addAction(QIcon(), QStringLiteral("Cut"), Qt::ToolButtonTextBesideIcon);
    group->addAction(QIcon(), QStringLiteral("Copy"), Qt::ToolButtonTextBesideIcon);
    QLineEdit *edit = new QLineEdit;
    group->addWidget(QIcon(), QStringLiteral("Find"), edit);
    w.show();
    QSignalSpy triggered(paste, &QAction::triggered);
    w.alt();
    QTest::keyClick(w.bar, Qt::Key_H);
    QTest::keyClick(w.bar, Qt::Key_O);

    // The hidden option button stands for the group with its title; Cut and Copy clash with it.
    QCOMPARE(w.texts(),
            QStringList({QStringLiteral("CL"), QStringLiteral("P"), QStringLiteral("CU"), QStringLiteral("CO"),
                    QStringLiteral("F")}));
    // The tip of the hidden option button is not drawn but stays in the list, which is why CL is
    // used up and Cut and Copy need two letters.
    QVERIFY(!w.d()->m_keyTips.at(0)->isTipVisible());
    QVERIFY(w.d()->m_keyTips.at(0)->isHidden());

    // The large button's tip hangs centred below it.
    RibbonControl *control = group->controlByAction(paste);
    QWidget *button = qobject_cast<RibbonButtonControl *>(control)->widget();
    RibbonKeyTip *tip = w.tipFor(button);
    QVERIFY(tip);
    const QRect r(button->mapToGlobal(QPoint(0, 0)), button->size());
    // The tip is centred on its anchor, which lies half the height of a capital X below the
    // button. The value depends on the bar's font and is therefore measured, not written as a
    // number.
    const int halfX = QFontMetrics(w.bar->font()).boundingRect(QLatin1Char('X')).height() / 2;
    QCOMPARE(tip->anchor(), QPoint(r.center().x(), r.bottom() + halfX));
    QCOMPARE(tip->alignment(), RibbonKeyTip::AlignTipCenter | RibbonKeyTip::AlignTipVCenter);

    QTest::keyClick(w.bar, Qt::Key_P);
    QVERIFY(!w.bar->isKeyTipsShowing());
    // The tips are gone at once, while the action may run later from the event loop, so this waits
    // for it.
    QTRY_COMPARE(triggered.count(), 1);
}

// With completion off, a tip needs a mnemonic or a text set with setKeyTip(). Italic and the
// group's option button have neither and get none.
void tst_RibbonKeyTips::complementOff()
{
    KeyTipWindow w;
    w.bar->setKeyTipsComplement(false);
    RibbonGroup *group = w.home->addGroup(QStringLiteral("Font"));
    group->addAction(QIcon(), QStringLiteral("&Bold"), Qt::ToolButtonTextBesideIcon);
    group->addAction(QIcon(), QStringLiteral("Italic"), Qt::ToolButtonTextBesideIcon);
    QAction *format = group->addAction(QIcon(), QStringLiteral("Format"), Qt::ToolButtonTextBesideIcon);
    w.bar->setKeyTip(format, QStringLiteral("FP"));
    w.bar->setKeyTip(w.d()->m_tabBar->ribbonTab(0)->defaultAction(), QStringLiteral("H"));
    w.show();
    w.alt();
    // Tabs without a mnemonic get no tip.
    QCOMPARE(w.texts(), QStringList({QStringLiteral("H")}));
    QTest::keyClick(w.bar, Qt::Key_H);
    // The set text FP is cut to F while no other tip starts with F.
    QCOMPARE(w.texts(), QStringList({QStringLiteral("B"), QStringLiteral("F")}));
    QTest::keyClick(w.bar, Qt::Key_Escape);
    QTest::keyClick(w.bar, Qt::Key_Escape);

    QAction *fill = group->addAction(QIcon(), QStringLiteral("&Fill"), Qt::ToolButtonTextBesideIcon);
    Q_UNUSED(fill);
    // The action was added after show(), so the group must be laid out again before the tips are
    // built. Fill now claims F as well: FP appears in full and Fill becomes FI.
    w.bar->updateLayout();
    w.alt();
    QTest::keyClick(w.bar, Qt::Key_H);
    QCOMPARE(w.texts(), QStringList({QStringLiteral("B"), QStringLiteral("FP"), QStringLiteral("FI")}));
}

// Twelve buttons whose captions give nothing but the same letter: each must still be reachable.
void tst_RibbonKeyTips::manyClashingButtonsAreReachable()
{
    KeyTipWindow w;
    RibbonGroup *group = w.home->addGroup(QStringLiteral("Zoom"));
    group->setOptionButtonVisible(false);
    QList<QAction *> actions;
    for (int i = 0; i < 12; ++i)
        actions << group->addAction(QIcon(), QStringLiteral("Z"), Qt::ToolButtonTextBesideIcon);
    w.show();
    w.alt();
    QTest::keyClick(w.bar, Qt::Key_H);
    QTest::keyClick(w.bar, Qt::Key_O);
    const QStringList texts = w.texts();
    QCOMPARE(texts.size(), 13); // the option button stands for the group too
    // A set drops duplicates, so equal sizes mean that all 13 texts differ.
    QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());

    RibbonKeyTip *last
            = w.tipFor(qobject_cast<RibbonButtonControl *>(group->controlByAction(actions.last()))->widget());
    QVERIFY(last);
    QVERIFY(last->isTipVisible());
    const QString code = last->text();
    QSignalSpy triggered(actions.last(), &QAction::triggered);
    // Types the text key by key, whatever its length, so the test does not depend on how clashes
    // past nine are spelled.
    for (QChar c : code)
        QTest::keyClick(w.bar, c.toLatin1());
    QVERIFY(!w.bar->isKeyTipsShowing());
    QTRY_COMPARE(triggered.count(), 1);
}

// A menu that pops up while tips are showing pushes its own level as soon as it is shown, without
// a turn of the event loop. The separator gets no tip, so Close is at index 1 although it is the
// third entry.
void tst_RibbonKeyTips::menuLevel()
{
    KeyTipWindow w;
    w.show();
    w.alt();
    QMenu menu;
    QAction *open = menu.addAction(QStringLiteral("&Open"));
    menu.addSeparator();
    QAction *close = menu.addAction(QStringLiteral("&Close"));
    Q_UNUSED(open);
    QSignalSpy triggered(close, &QAction::triggered);
    menu.popup(QPoint(100, 100));
    QCOMPARE(w.d()->m_keyTipLevels.size(), 2);
    QCOMPARE(w.texts(), QStringList({QStringLiteral("O"), QStringLiteral("C")}));
    const QRect r = menu.actionGeometry(close);
    QCOMPARE(w.d()->m_keyTips.at(1)->anchor(), menu.mapToGlobal(QPoint(r.left() + 12, r.bottom() - 11)));
    QCOMPARE(w.d()->m_keyTips.at(1)->action(), close);

    // Escape goes back to the bar's tips.
    QTest::keyClick(w.bar, Qt::Key_Escape);
    QCOMPARE(w.d()->m_keyTipLevels.size(), 1);
    QVERIFY(w.texts().contains(QStringLiteral("HO")));

    // Escape took away the menu's level but did not close the menu. Hiding it and popping it up
    // again builds that level anew.
    menu.hide();
    menu.popup(QPoint(100, 100));
    QTest::keyClick(w.bar, Qt::Key_C);
    QCOMPARE(triggered.count(), 1);
    QVERIFY(!menu.isVisible());
    QVERIFY(!w.bar->isKeyTipsShowing());
}

// Closing the menu by other means than a key also takes its level off, and the bar's tips return
// rather than ending altogether.
void tst_RibbonKeyTips::closedMenuPopsLevel()
{
    KeyTipWindow w;
    w.show();
    w.alt();
    QMenu menu;
    menu.addAction(QStringLiteral("&Open"));
    menu.popup(QPoint(100, 100));
    QCOMPARE(w.d()->m_keyTipLevels.size(), 2);
    menu.close();
    QVERIFY(w.bar->isKeyTipsShowing());
    QCOMPARE(w.d()->m_keyTipLevels.size(), 1);
    QVERIFY(w.texts().contains(QStringLiteral("HO")));
}

// In the application menu a sub-menu page is made the active entry; any other entry runs and closes the menu.
void tst_RibbonKeyTips::applicationMenuLevel()
{
    KeyTipWindow w;
    w.show();
    w.alt();
    RibbonSystemMenu *menu = new RibbonSystemMenu(w.bar);
    QAction *open = menu->addAction(QStringLiteral("&Open"));
    // The page's caption has no mnemonic; the text set on the action returned by addMenu()
    // supplies the A that the menu's tip shows.
    RibbonPageSystemPopup *page = new RibbonPageSystemPopup(QStringLiteral("Save As"), menu);
    QAction *saveAs = menu->addMenu(page);
    saveAs->setText(QStringLiteral("Save &As"));
    QSignalSpy opened(open, &QAction::triggered);
    menu->popup(QPoint(50, 50));
    QCOMPARE(w.d()->m_keyTipLevels.last().data(), menu);
    QCOMPARE(w.texts(), QStringList({QStringLiteral("O"), QStringLiteral("A")}));

    QTest::keyClick(w.bar, Qt::Key_A);
    QCOMPARE(menu->activeAction(), saveAs);
    QVERIFY(w.bar->isKeyTipsShowing());
    // The page opens over the menu and its own level comes on top; Escape returns to the menu's.
    QCOMPARE(w.d()->m_keyTipLevels.size(), 3);
    QCOMPARE(w.d()->m_keyTipLevels.last().data(), page);
    QTest::keyClick(w.bar, Qt::Key_Escape);
    QCOMPARE(w.d()->m_keyTipLevels.last().data(), menu);

    // O belongs to the menu's level, so it works here because Escape has just brought that level
    // back. Running the entry ends all levels at once.
    QTest::keyClick(w.bar, Qt::Key_O);
    QCOMPARE(opened.count(), 1);
    QVERIFY(!menu->isVisible());
    QVERIFY(!w.bar->isKeyTipsShowing());
}

// Groups that never reduce on a narrow window: the page scrolls, and buttons outside it get hidden tips
// that still take part in narrowing.
void tst_RibbonKeyTips::scrolledOutControlHasHiddenTip()
{
    KeyTipWindow w;
    for (const char *title : {"Alpha", "Beta", "Gamma"}) {
        RibbonGroup *group = w.home->addGroup(QLatin1String(title));
        group->setSizeDefinition({});
        for (const char *text : {"Wide button one", "Wide button two", "Wide button three"})
            group->addAction(QIcon(), QLatin1String(text), Qt::ToolButtonTextUnderIcon);
    }
    // Three groups of three large buttons do not fit into 300 pixels, which leaves some buttons
    // outside the page's visible area.
    w.window.resize(300, 400);
    w.show();
    w.alt();
    QTest::keyClick(w.bar, Qt::Key_H);
    QTest::keyClick(w.bar, Qt::Key_O);
    const QRect clip(w.home->mapToGlobal(QPoint(0, 0)), w.home->size());
    RibbonKeyTip *hidden = nullptr;
    for (RibbonKeyTip *tip : w.d()->m_keyTips) {
        RibbonButton *button = qobject_cast<RibbonButton *>(tip->owner());
        if (!button)
            continue;
        const QRect r(button->mapToGlobal(QPoint(0, 0)), button->size());
        // A button must lie wholly inside the page for its tip to show; one that is cut off at the
        // edge counts as outside.
        QCOMPARE(tip->isTipVisible(), clip.contains(r));
        QCOMPARE(tip->isVisible(), tip->isTipVisible());
        if (!tip->isTipVisible())
            hidden = tip;
    }
    QVERIFY(hidden);
    const QString text = hidden->text();
    // All nine captions start with W, so the first key leaves several tips matching and does not
    // trigger a button. The hidden tip must survive the narrowing without becoming visible.
    QTest::keyClick(w.bar, text.at(0).toLatin1());
    QVERIFY(w.d()->m_keyTips.contains(hidden));
    QVERIFY(!hidden->isVisible());
}

// Each condition is switched off by itself and put back before the next, so a failure points to
// one cause. The final Alt shows that none of the refused attempts leaves the bar unable to open
// its tips.
void tst_RibbonKeyTips::altNeedsStyleAndEnabled()
{
    KeyTipWindow w;
    w.show();
    m_style->altKeyNavigation = 0;
    w.alt();
    QVERIFY(!w.bar->isKeyTipsShowing());
    m_style->altKeyNavigation = 1;
    w.bar->setKeyTipsEnable(false);
    w.alt();
    QVERIFY(!w.bar->isKeyTipsShowing());
    w.bar->setKeyTipsEnable(true);
    // Alt with another key between press and release is a shortcut, not a request for tips.
    QTest::keyPress(w.bar, Qt::Key_Alt);
    QTest::keyPress(w.bar, Qt::Key_F, Qt::AltModifier);
    QTest::keyRelease(w.bar, Qt::Key_Alt);
    QVERIFY(!w.bar->isKeyTipsShowing());
    // Alt in another window is not for this bar.
    QWidget other;
    other.show();
    QTest::keyPress(&other, Qt::Key_Alt);
    QTest::keyRelease(&other, Qt::Key_Alt);
    QVERIFY(!w.bar->isKeyTipsShowing());
    w.alt();
    QVERIFY(w.bar->isKeyTipsShowing());
}

void tst_RibbonKeyTips::mouseHides()
{
    KeyTipWindow w;
    QLineEdit *edit = new QLineEdit(w.window.centralWidget());
    w.show();
    edit->setFocus();
    // Accepts a missing focus widget too, since a platform may not activate the test window.
    QVERIFY(edit->hasFocus() || !QApplication::focusWidget());
    w.alt();
    QVERIFY(w.bar->isKeyTipsShowing());
    // The click goes to the centre of the central widget, outside the bar, and ends the key tips
    // with all their levels, unlike Escape, which goes back one level.
    QTest::mouseClick(w.window.centralWidget(), Qt::LeftButton);
    QVERIFY(!w.bar->isKeyTipsShowing());
    QVERIFY(w.d()->m_keyTips.isEmpty());
}

QTEST_MAIN(tst_RibbonKeyTips)
#include "tst_ribbonkeytips.moc"
