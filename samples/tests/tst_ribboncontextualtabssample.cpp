/*
 * Builds the contextual tabs sample's main window afresh in each test and checks its pages, the
 * contextual headers in its title bar, what a customize reset brings back, and how it paints under
 * different styles. Header checks go through titleArea(), which settles the ribbon's layout before
 * the private title bar widget is read. Positions are then brought into one coordinate system,
 * global, window or title bar, before they are compared. Qt Test calls init() ahead of each test
 * function and data row, so settings are isolated before a window exists.
 */
#include <QtTest/QtTest>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonCustomizeManager.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonWorkspace.h>

#include "MainWindow.h"
#include "SampleHarness.h"
#include "ribbonbar/RibbonBar_p.h"
#include "ribbonbar/RibbonTabBar_p.h"
#include "ribbonbar/RibbonTitleBarWidget_p.h"
#include "sampleshots.h"

class tst_RibbonContextualTabsSample : public QObject
{
    Q_OBJECT
private:
    // Callers come back here after changing the window or its pages, since the layout update and
    // the event pass make pending geometry current. A header rectangle read without them could
    // still describe the previous state.
    static RibbonTitleBarWidget *titleArea(MainWindow &w)
    {
        w.ribbonBar()->updateLayout();
        QCoreApplication::processEvents();
        return w.ribbonBar()->vln_d_func()->m_titleBarWidget;
    }
    // Writes each header as "title [first page..last page]", so one string comparison covers the
    // number of headers, their order and their ends. It shares its name with a test slot below but
    // sits outside the slots section, so Qt Test does not run it.
    static QString headers(MainWindow &w)
    {
        QStringList list;
        RibbonTitleBarWidget *title = titleArea(w);
        for (const ContextualTab *tab : title->contextualTabs()) {
            // A header without a first or last tab gives an empty name, so a mismatch shows as
            // "[..]" in the failure text instead of dereferencing null. The three-argument arg()
            // fills all places in one pass, so a percent sign in a title is not taken for a place
            // marker.
            list << QStringLiteral("%1 [%2..%3]")
                            .arg(tab->title(), tab->firstTab ? tab->firstTab->page()->title() : QString(),
                                    tab->lastTab ? tab->lastTab->page()->title() : QString());
        }
        return list.join(QStringLiteral(", "));
    }

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield")); }
    void init() { SampleHarness::isolateSettings(QString::fromLatin1(QTest::currentTestFunction())); }

    void pages()
    {
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("VorlinRibbon Contextual Tabs"));
        QVERIFY(qobject_cast<RibbonWorkspace *>(w.centralWidget()));
        QVERIFY(w.ribbonBar()->isFrameThemeEnabled());
        // Rows are in page index order. Pages 0, 4 and 5 share the title "Page"; the context title
        // and colour are what tell the last one apart from the two plain pages.
        const struct
        {
            const char *page;
            const char *button;
            QColor color;
            const char *contextTitle;
            const char *groupName;
        } expected[] = {
                {"Page", "Button", QColor(), "", ""},
                {"Page 1", "Button 1", QColor(255, 160, 160), "Contextual Group", "id_contextual_group"},
                {"Page 2", "Button 2", QColor(255, 160, 160), "Contextual Group", "id_contextual_group"},
                {"Page 3", "Button 3", QColor(255, 160, 160), "Contextual Group", "id_contextual_group"},
                {"Page", "Button", QColor(), "", ""},
                {"Page", "Button", QColor(128, 181, 196), "Contextual", ""},
        };
        // A failed QCOMPARE leaves the test function, so the counts checked here and inside the
        // loop guard the indexed accesses that follow them.
        QCOMPARE(w.ribbonBar()->pageCount(), 6);
        for (int i = 0; i < 6; ++i) {
            RibbonPage *page = w.ribbonBar()->page(i);
            QCOMPARE(page->title(), QLatin1String(expected[i].page));
            QCOMPARE(page->groupCount(), 1);
            QCOMPARE(page->group(0)->title(), QStringLiteral("Group"));
            QCOMPARE(page->group(0)->controlCount(), 1);
            QCOMPARE(page->group(0)->controlByIndex(0)->defaultAction()->text(), QLatin1String(expected[i].button));
            QCOMPARE(page->contextTitle(), QLatin1String(expected[i].contextTitle));
            QCOMPARE(page->contextGroupName(), QLatin1String(expected[i].groupName));
            // An invalid colour in the table means that nothing is expected of the page's colour.
            // Comparing rgb() leaves alpha out of the check.
            if (expected[i].color.isValid())
                QCOMPARE(page->contextColor().rgb(), expected[i].color.rgb());
        }
    }

    // Pages 1 to 3 share one header, the last page has its own; hiding page 2 keeps one header over
    // pages 1 and 3; without contextual tabs there are none.
    void headers()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(headers(w), QStringLiteral("Contextual Group [Page 1..Page 3], Contextual [Page..Page]"));
        // The shared header is as wide as the tabs of its first and last visible pages.
        const auto spansTabs = [&w](int first, int last, QString *why) {
            // The title area is fetched again on each call, so the lambda also measures correctly
            // after a page has been hidden. It answers with a bool and a text because QVERIFY
            // expands to a plain return, which a lambda returning bool cannot contain.
            RibbonTitleBarWidget *title = titleArea(w);
            const ContextualTab *header = title->contextualTabs().at(0);
            // The header rectangle is relative to the title bar while the tabs have other parents,
            // so both are turned into global coordinates.
            const QRect rect(title->mapToGlobal(header->rect(title).topLeft()), header->rect(title).size());
            const auto tabOf = [&w](int page) -> QWidget * {
                for (QWidget *tab : w.ribbonBar()->findChildren<QWidget *>()) {
                    auto *ribbonTab = qobject_cast<RibbonTab *>(tab);
                    if (ribbonTab && ribbonTab->page() == w.ribbonBar()->page(page))
                        return tab;
                }
                return nullptr;
            };
            QWidget *a = tabOf(first), *b = tabOf(last);
            if (!a || !b)
                return false;
            const int left = a->mapToGlobal(QPoint(0, 0)).x();
            // This is the last pixel inside the tab, hence the + 1 in the width below. Tabs
            // covering 100 to 249 are 150 wide, and a header from 148 to 152 wide passes.
            const int right = b->mapToGlobal(QPoint(b->width() - 1, 0)).x();
            *why = QStringLiteral("header %1..%2, tabs %3..%4").arg(rect.left()).arg(rect.right()).arg(left).arg(right);
            return qAbs(rect.width() - (right - left + 1)) <= 2;
        };
        QString why;
        QVERIFY2(spansTabs(1, 3, &why), qPrintable(why));

        // Index 2 is "Page 2", the middle of the group, so the header's end tabs stay the same
        // while the distance between them may change. The second width check covers that.
        w.ribbonBar()->page(2)->setVisible(false);
        QCOMPARE(headers(w), QStringLiteral("Contextual Group [Page 1..Page 3], Contextual [Page..Page]"));
        QVERIFY2(spansTabs(1, 3, &why), qPrintable(why));

        w.ribbonBar()->setContextualTabsVisible(false);
        QVERIFY(titleArea(w)->contextualTabs().isEmpty());
    }

    // Where the window shows it, the red header of pages 1 to 3 starts over the first of its tabs and
    // ends over the last, in each style (it was drawn a title-area offset to the right).
    void headerOverItsTabs_data() { addShippedStyleRows(); }
    void headerOverItsTabs()
    {
        QFETCH(QString, style);
        MainWindow w;
        w.applyStyleByName(style);
        w.resize(1200, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(50);
        RibbonTitleBarWidget *title = titleArea(w);
        QVERIFY(!title->contextualTabs().isEmpty());
        // The start values lose against any real tab: INT_MAX for the minimums, -1 for the
        // maximum. If no tab of pages 1 to 3 is visible they remain, and the right > left check
        // fails. A limit still at INT_MAX means the whole image width is searched.
        int left = INT_MAX, right = -1, tabsTop = INT_MAX, limit = INT_MAX;
        for (QWidget *tab : w.ribbonBar()->findChildren<QWidget *>()) {
            auto *ribbonTab = qobject_cast<RibbonTab *>(tab);
            if (!ribbonTab || !ribbonTab->isVisible())
                continue;
            const int page = w.ribbonBar()->pageIndex(ribbonTab->page());
            // The plain page after them ends the search, before the other header.
            if (page == 4)
                limit = tab->mapTo(&w, QPoint(tab->width() / 2, 0)).x();
            if (page < 1 || page > 3)
                continue;
            // Positions are taken relative to the window because the grabbed image has the same
            // origin.
            left = qMin(left, tab->mapTo(&w, QPoint(0, 0)).x());
            tabsTop = qMin(tabsTop, tab->mapTo(&w, QPoint(0, 0)).y());
            right = qMax(right, tab->mapTo(&w, QPoint(tab->width() - 1, 0)).x());
        }
        QVERIFY(right > left);
        // The header's red (255, 160, 160, or the pink and the tones the styles make of it) anywhere above the tabs:
        // some styles fill the header, others draw a strip along its top.
        const QImage shot = w.grab().toImage();
        // The image is in device pixels and the tabs are in logical ones. At a ratio of 2, a tab
        // edge at 150 is image column 300, so limits are multiplied on the way in and found
        // columns divided on the way out.
        const qreal ratio = shot.devicePixelRatio();
        int redLeft = -1, redRight = -1;
        for (int y = 0; y < qRound(tabsTop * ratio); ++y) {
            const int end = limit == INT_MAX ? shot.width() : qMin(shot.width(), qRound(limit * ratio));
            for (int x = 0; x < end; ++x) {
                const QColor c = shot.pixelColor(x, y);
                // The header colour 255, 160, 160 has red 95 above green and passes. Greys have a
                // difference of 0, and the other header's 128, 181, 196 gives -53, so neither
                // counts.
                if (c.red() - c.green() > 40 && c.red() >= c.blue()) {
                    redLeft = redLeft < 0 ? x : qMin(redLeft, x);
                    redRight = qMax(redRight, x);
                }
            }
        }
        QVERIFY2(redLeft >= 0, "no header drawn");
        const QString why = QStringLiteral("header %1..%2, tabs %3..%4")
                                    .arg(redLeft / ratio)
                                    .arg(redRight / ratio)
                                    .arg(left)
                                    .arg(right);
        QVERIFY2(qAbs(redLeft / ratio - left) <= 3 && qAbs(redRight / ratio - right) <= 3, qPrintable(why));
    }

    // A narrow window: the search box gives way, it never covers a contextual header.
    void searchBoxLeavesTheHeaders_data()
    {
        // Four styles at three widths make twelve rows, tagged like "Office2016Colorful 900".
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("width");
        for (const char *style :
                {"Office2016Colorful", "Microsoft365Light", "VisualStudioDark", "AdobePhotoshopGray"}) {
            for (int width : {1200, 900, 800})
                QTest::addRow("%s %d", style, width) << QString::fromLatin1(style) << width;
        }
    }
    void searchBoxLeavesTheHeaders()
    {
        QFETCH(QString, style);
        QFETCH(int, width);
        MainWindow w;
        w.applyStyleByName(style);
        w.ribbonBar()->setSearchBarAppearance(RibbonBar::SearchBarCentral);
        w.resize(width, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(50);
        RibbonTitleBarWidget *title = titleArea(w);
        RibbonSearchBar *search = title->searchBar();
        QVERIFY(search);
        // With room it shows; without, it leaves the row.
        if (width >= 1200)
            QVERIFY(search->isVisible());
        // A hidden box cannot cover a header, so such a row checks its return at 1200 and ends
        // there. Rows where the box stays visible go on to the overlap check.
        if (!search->isVisible()) {
            // and comes back when the window grows
            w.resize(1200, 400);
            QTest::qWait(50);
            // Called for its layout pass alone; the returned pointer is not needed.
            titleArea(w);
            QVERIFY(search->isVisible());
            return;
        }
        // Mapped to the title bar, the same coordinates that tab->rect(title) is asked for below.
        const QRect box(search->mapTo(title, QPoint(0, 0)), search->size());
        QVERIFY(!title->contextualTabs().isEmpty());
        for (const ContextualTab *tab : title->contextualTabs()) {
            const QRect header = tab->rect(title);
            QVERIFY2(!box.intersects(header),
                    qPrintable(QStringLiteral("search %1..%2, header %3..%4")
                                       .arg(box.left())
                                       .arg(box.right())
                                       .arg(header.left())
                                       .arg(header.right())));
        }
    }

    // The ribbon as built is the customize dialog's default: a reset brings the six pages back.
    void resetRestoresTheBuiltRibbon()
    {
        MainWindow w;
        RibbonCustomizeManager *manager = w.ribbonBar()->customizeManager();
        // One page is hidden and another deleted so that the reset has both kinds of change to
        // undo. The deleted page is the last one, so index 2 still means the same page afterwards.
        manager->setPageVisible(w.ribbonBar()->page(2), false);
        manager->deletePage(w.ribbonBar()->page(5));
        manager->apply();
        QVERIFY(!w.ribbonBar()->page(2)->isVisible());
        QCOMPARE(w.ribbonBar()->pageCount(), 5);
        manager->reset();
        manager->apply();
        QCOMPARE(w.ribbonBar()->pageCount(), 6);
        for (int i = 0; i < 6; ++i)
            QVERIFY2(w.ribbonBar()->page(i)->isVisible(), qPrintable(QString::number(i)));
    }

    void screenshots_data() { addShippedStyleRows(); }
    void screenshots()
    {
        QFETCH(QString, style);
        MainWindow w;
        w.applyStyleByName(style);
        w.resize(900, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Selects a page of the contextual group, so the picture shows one of its tabs as the
        // current one.
        w.ribbonBar()->setCurrentPageIndex(2);
        QTest::qWait(250);
        const QImage shot = w.grab().toImage();
        QVERIFY(drawnShare(shot) > 0.01);
        QString why;
        QVERIFY2(tabLabelReads(shot, &w, rightmostRibbonTab(w.ribbonBar()), &why), qPrintable(why));
        QVERIFY(!SampleHarness::saveScreenshot(shot, QStringLiteral("RibbonContextualTabsSample-%1").arg(style))
                         .isEmpty());
        // QApplication::setStyle() acts on the whole process and not on this window, so the style
        // is put back for whatever runs next.
        QApplication::setStyle(QStringLiteral("fusion"));
    }
};

QTEST_MAIN(tst_RibbonContextualTabsSample)
#include "tst_ribboncontextualtabssample.moc"
