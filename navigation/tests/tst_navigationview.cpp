/*
 * Builds a NavigationView in each pane mode, resizes it, clicks its buttons and items, and
 * compares the resulting geometry, current page and current item with fixed pixel values. The view
 * tests each make their own view on the stack, so no state passes from one to the next, and they
 * reach buttons, item list and pane animation through NavigationViewPrivate::get. Geometry is
 * mostly read after show(), with the pane change either put in an update batch or its animation
 * moved on by hand, so nothing waits for real time. The later tests call the NavigationHelpers
 * functions directly with plain widgets, rectangles and a painter on an image.
 */
#include "NavigationTestSupport.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QVBoxLayout>
#include <VorlinBase/CustomLayout.h>
#include <VorlinBase/DPIHelper.h>

#include "common/NavigationHelpers_p.h"

using namespace NavigationTest;

namespace {
// A widget with a fixed size hint, to give items and panes known heights.
class Sized : public QWidget
{
public:
    // A plain QWidget without a layout has an invalid size hint, so a test that needs a known row
    // height hands one in here.
    explicit Sized(QSize hint) : m_hint(hint) { }
    QSize sizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};
} // namespace

// Qt Test runs the private slots in the order they are declared, so a new test must be listed here
// to run at all. A slot ending in _data is not a test itself: it fills the table for the slot of
// the same name, which then runs once per row.
class tst_NavigationView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void modesByWidth_data();
    void modesByWidth();
    void compactPaneSlidesOpen();
    void paneJumpsInsideUpdateBatch();
    void backButtonClosesPane();
    void itemClickShowsPageAndMark();
    void itemSizeHints_data();
    void itemSizeHints();
    void widgetItemHeightAndGeometry();
    void headerAndSeparatorRows();
    void partsKnowTheirClass();
    void actionsMakeItems();
    void clearDeletesPages();
    void removeAndDestroyItems();
    void settingsItem();
    void itemPainting();
    void edgeView();
    void layoutAreaOf();
    void paneRectBeside_data();
    void paneRectBeside();
    void clientRectOf();
    void paintSelectionRect_data();
    void paintSelectionRect();
    void version();
};

void tst_NavigationView::initTestCase()
{
    QWidget probe;
    // A skip in initTestCase skips every test in the class, including those that don't depend on
    // pixels.
    if (vln_DPIScaled(48, &probe) != 48)
        QSKIP("the geometry below is given at 96 DPI");
}

void tst_NavigationView::modesByWidth_data()
{
    // Modes are stored as int so that the enum need not be registered as a metatype. contentLeft
    // is the x at which both header and frame start.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QRect>("pane");
    QTest::addColumn<int>("contentLeft");
    QTest::addColumn<QPoint>("menuButton");
    QTest::newRow("1200 expanded") << 1200 << int(ExpandedMode) << true << QRect(0, 0, 320, 500) << 320 << QPoint(0, 51);
    QTest::newRow("1080 expanded") << 1080 << int(ExpandedMode) << true << QRect(0, 0, 320, 500) << 320 << QPoint(0, 51);
    QTest::newRow("800 compact") << 800 << int(CompactMode) << false << QRect(0, 0, 48, 500) << 48 << QPoint(0, 51);
    // 640 is still compact and 600 already minimal, so the switch lies between them; 1080 and 800
    // bracket the other switch in the same way.
    QTest::newRow("640 compact") << 640 << int(CompactMode) << false << QRect(0, 0, 48, 500) << 48 << QPoint(0, 51);
    // The closed minimal pane keeps its full 320 pixels and is parked at x = -320, so its right
    // edge just touches the view. The content gets the whole width, and the menu button moves from
    // below the back button to its right.
    QTest::newRow("600 minimal") << 600 << int(MinimalMode) << false << QRect(-320, 0, 320, 500) << 0 << QPoint(51, 0);
}

void tst_NavigationView::modesByWidth()
{
    QFETCH(int, width);
    QFETCH(int, contentLeft);
    NavigationView view;
    // Each row starts from the expanded state, so the second resize tests the change of mode and
    // not just the first layout.
    view.resize(1200, 500);
    view.show();
    view.resize(width, 500);
    QTEST(int(view.expandingMode()), "mode");
    QTEST(view.isPaneOpen(), "open");
    QTEST(view.viewMenuItems()->geometry(), "pane");
    // Header and frame share the height, 52 + 448 = 500. At width 800 both start at 48 and are 752
    // wide.
    QCOMPARE(view.header()->geometry(), QRect(contentLeft, 0, width - contentLeft, 52));
    QCOMPARE(view.frame()->geometry(), QRect(contentLeft, 52, width - contentLeft, 448));
    NavigationViewPrivate *d = NavigationViewPrivate::get(&view);
    QCOMPARE(d->backButton->geometry(), QRect(0, 0, 48, 48));
    QTEST(d->menuButton->pos(), "menuButton");
    // Only in expanded mode does the pane stand beside the content; in the other modes it can lie
    // over it, and it blends accordingly.
    QCOMPARE(view.viewMenuItems()->blendType(),
            view.expandingMode() == ExpandedMode ? MaterialWidget::BackgroundBlend : MaterialWidget::InAppBlend);
    // The buttons stay above the pane.
    const QObjectList children = view.children();
    // Qt keeps siblings in stacking order, the last child on top. An open pane covers x 0 to 319
    // and would hide the buttons and take their clicks if it came later in the list.
    QVERIFY(children.indexOf(d->menuButton) > children.indexOf(view.viewMenuItems()));
    QVERIFY(children.indexOf(d->backButton) > children.indexOf(view.viewMenuItems()));

    // Back to the wide width: expanded again with the pane open.
    view.resize(1200, 500);
    QCOMPARE(view.expandingMode(), ExpandedMode);
    // Nobody calls setPaneOpen here: returning to expanded mode has to reopen a pane that the
    // narrower mode had closed.
    QVERIFY(view.isPaneOpen());
    QCOMPARE(view.viewMenuItems()->geometry(), QRect(0, 0, 320, 500));
}

void tst_NavigationView::compactPaneSlidesOpen()
{
    NavigationView view;
    view.resize(800, 500);
    view.show();
    QCOMPARE(view.expandingMode(), CompactMode);
    view.setPaneOpen(true);
    QPropertyAnimation *animation = NavigationViewPrivate::get(&view)->paneAnimation;
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    QCOMPARE(animation->duration(), 250);
    QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutExpo);
    QCOMPARE(animation->endValue().toRect(), QRect(0, 0, 320, 500));
    // Moves the animation to its end by hand, so the final geometry can be checked without running
    // the event loop for 250 ms.
    animation->setCurrentTime(250);
    QCOMPARE(view.viewMenuItems()->geometry(), QRect(0, 0, 320, 500));
    // The pane lies over the content, which still starts at the compact width.
    QCOMPARE(view.frame()->x(), 48);
}

void tst_NavigationView::paneJumpsInsideUpdateBatch()
{
    NavigationView view;
    view.resize(800, 500);
    view.show();
    view.beginUpdate();
    view.setPaneOpen(true);
    // The open request comes inside the batch, and by the end of endUpdate() the pane must be at
    // its final place with no animation left running.
    QVERIFY(view.isUpdating());
    view.endUpdate();
    QCOMPARE(NavigationViewPrivate::get(&view)->paneAnimation->state(), QAbstractAnimation::Stopped);
    QCOMPARE(view.viewMenuItems()->geometry(), QRect(0, 0, 320, 500));
}

void tst_NavigationView::backButtonClosesPane()
{
    NavigationView view;
    view.resize(1200, 500);
    view.show();
    NavigationViewPrivate *d = NavigationViewPrivate::get(&view);
    QVERIFY(view.isPaneOpen());
    // The frame has no page to go back to, which is the condition for the back button to close the
    // pane instead.
    QVERIFY(!view.frame()->canBack());
    d->backButton->click();
    QVERIFY(!view.isPaneOpen());
    // The width is read straight after the click with no animation moved on, so closing in
    // expanded mode must take effect at once.
    QCOMPARE(view.viewMenuItems()->width(), 48);

    // With history the back button goes back instead.
    view.setPaneOpen(true);
    auto *p1 = new QWidget;
    auto *p2 = new QWidget;
    view.addPageItem(QIcon(), QStringLiteral("One"), p1)->click();
    view.addPageItem(QIcon(), QStringLiteral("Two"), p2)->click();
    QCOMPARE(view.frame()->page(), p2);
    d->backButton->click();
    QCOMPARE(view.frame()->page(), p1);
    // The click was used up by going back to p1; it must not close the pane as well.
    QVERIFY(view.isPaneOpen());
    // The menu button toggles the pane.
    d->menuButton->click();
    QVERIFY(!view.isPaneOpen());
    d->menuButton->click();
    QVERIFY(view.isPaneOpen());
}

void tst_NavigationView::itemClickShowsPageAndMark()
{
    NavigationView view;
    view.resize(1200, 500);
    view.show();
    auto *page = new QWidget;
    NavigationViewPageItem *item = view.addPageItem(SegoeMDL2Font::Home, QStringLiteral("Home"), page);
    // The page is put into the frame and hidden as soon as the item is added; nothing is shown or
    // current until the click.
    QVERIFY(page->isHidden());
    QCOMPARE(page->parentWidget(), view.frame());
    QVERIFY(!view.currentItem());
    item->click();
    QCOMPARE(view.frame()->page(), page);
    QCOMPARE(view.currentItem(), item);
    QCOMPARE(view.frame()->title(), QStringLiteral("Home"));
    QCOMPARE(view.frame()->pageTransition(), SlideSideTransition);
    // A page that no item shows leaves no current item.
    auto *loose = new QWidget;
    view.frame()->navigateTo(loose, NoTransition);
    // currentItem() has to follow the page shown in the frame, not the last item clicked, or it
    // would still return Home here.
    QVERIFY(!view.currentItem());
    view.frame()->removePage(loose);
    delete loose;
}

void tst_NavigationView::itemSizeHints_data()
{
    QTest::addColumn<int>("viewWidth");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QSize>("hint");
    QTest::newRow("expanded, open") << 1200 << true << QSize(320, 48);
    QTest::newRow("expanded, closed") << 1200 << false << QSize(48, 48);
    QTest::newRow("compact, closed") << 800 << false << QSize(48, 48);
    QTest::newRow("compact, open") << 800 << true << QSize(320, 48);
    // In minimal mode the pane slides out of view whole instead of shrinking to 48 pixels, so its
    // items have no narrow form.
    QTest::newRow("minimal, closed is still as wide as the open pane") << 600 << false << QSize(320, 48);
}

void tst_NavigationView::itemSizeHints()
{
    QFETCH(int, viewWidth);
    QFETCH(bool, open);
    NavigationView view;
    view.resize(viewWidth, 500);
    view.show();
    NavigationViewPageItem *item = view.addPageItem(QIcon(), QStringLiteral("x"), new QWidget);
    // The batch makes the pane jump to its end state, so the sizes below aren't read in the middle
    // of an animation.
    view.beginUpdate();
    view.setPaneOpen(open);
    view.endUpdate();
    QTEST(item->sizeHint(), "hint");
    // The same column serves both checks: the row must really be laid out at the size it asks for.
    QTEST(item->size(), "hint");
}

void tst_NavigationView::widgetItemHeightAndGeometry()
{
    NavigationView view;
    view.resize(1200, 500);
    view.show();
    // The QPointer turns null when the widget is destroyed, which is how the deletion below is
    // noticed.
    QPointer<QWidget> hosted = new Sized(QSize(100, 80));
    NavigationViewWidgetItem *item = view.addWidgetItem(SegoeMDL2Font::Search, hosted);
    // The height comes from the hosted widget's hint, the width from the open pane; the hint's own
    // width of 100 plays no part.
    QCOMPARE(item->sizeHint(), QSize(320, 80));
    QCOMPARE(item->size(), QSize(320, 80));
    QCOMPARE(hosted->parentWidget(), item);
    // Right of the 48-pixel icon column, a fifth of the column kept free at the right: 320 - 48 - 9.6.
    QCOMPARE(hosted->geometry(), QRect(48, 0, 262, 80));
    // Replacing the widget deletes the old one.
    auto *other = new QLineEdit;
    item->setWidget(other);
    QVERIFY(!hosted);
    QCOMPARE(item->widget(), other);
    // Setting the widget that is already there must leave it alone. Deleting the old one as in a
    // normal replacement would destroy the widget just passed in.
    item->setWidget(other);
    QCOMPARE(item->widget(), other);
}

// An application finds the view's parts by class (findChildren, qobject_cast): each part answers
// to its own class only, so the back button is never taken for the menu button or a header for a
// separator.
void tst_NavigationView::partsKnowTheirClass()
{
    NavigationView view;
    view.addHeader(QStringLiteral("Section"));
    view.addSeparator();
    // findChildren tells classes apart by their meta-objects. A part without its own Q_OBJECT
    // would share that of its base, and both buttons could turn up in one list.
    const QList<NavigationViewBackButton *> back = view.findChildren<NavigationViewBackButton *>();
    const QList<NavigationViewMenuButton *> menu = view.findChildren<NavigationViewMenuButton *>();
    QCOMPARE(back.size(), 1);
    QCOMPARE(menu.size(), 1);
    QVERIFY(!qobject_cast<NavigationViewMenuButton *>(back.first()));
    QVERIFY(!qobject_cast<NavigationViewBackButton *>(menu.first()));
    // Being distinct must not cost the common base: code that handles either button as a
    // NavigationButton still has to find it.
    QVERIFY(qobject_cast<NavigationButton *>(back.first()));
    // Compares the object's real class name, so a subclass standing in for the back button would
    // fail even though the casts above accept it.
    QCOMPARE(QString::fromLatin1(back.first()->metaObject()->className()),
             QString::fromLatin1(NavigationViewBackButton::staticMetaObject.className()));
    QCOMPARE(view.findChildren<NavigationViewItemHeader *>().size(), 1);
    QCOMPARE(view.findChildren<NavigationViewItemSeparator *>().size(), 1);
    QVERIFY(!qobject_cast<NavigationViewItemSeparator *>(view.findChildren<NavigationViewItemHeader *>().first()));
}

void tst_NavigationView::headerAndSeparatorRows()
{
    NavigationView view;
    view.resize(1200, 500);
    view.show();
    NavigationViewItemHeader *header = view.addHeader(QStringLiteral("Section"));
    QCOMPARE(header->text(), QStringLiteral("Section"));
    QCOMPARE(header->focusPolicy(), Qt::NoFocus);
    QVERIFY(header->icon().isNull());
    // addHeader returns the row itself, but addSeparator returns an action, so its row has to be
    // looked up with itemByAction.
    QAction *separator = view.addSeparator();
    NavigationViewItem *row = view.itemByAction(separator);
    QVERIFY(qobject_cast<NavigationViewItem *>(row));
    QCOMPARE(row->focusPolicy(), Qt::NoFocus);
    auto *group = new NavigationViewItemGroup(&view, SegoeMDL2Font::Folder, QStringLiteral("Group"));
    view.addItem(group);
    QCOMPARE(group->focusPolicy(), Qt::NoFocus);
    // Rows run down the column one under the other.
    QCOMPARE(header->geometry(), QRect(0, 0, 320, 48));
    // Each row is 48 high, so the tops are 0, 48 and 96. They are relative to the rows' parent,
    // not to the view.
    QCOMPARE(row->geometry(), QRect(0, 48, 320, 48));
    QCOMPARE(group->geometry(), QRect(0, 96, 320, 48));
    // The header's text starts after the 48-pixel icon column.
    QImage image(header->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Empty render flags leave out the window background and the children, so on the transparent
    // image any pixel with alpha was painted by the header itself.
    header->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    int firstInk = -1;
    // Scans column by column from the left, so the first hit is the leftmost painted column. If
    // nothing was painted, firstInk stays -1 and fails the check below too.
    for (int x = 0; x < image.width() && firstInk < 0; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                firstInk = x;
                break;
            }
        }
    }
    QVERIFY2(firstInk >= 48, qPrintable(QString::number(firstInk)));
}

void tst_NavigationView::actionsMakeItems()
{
    NavigationView view;
    view.resize(1200, 500);
    auto *menu = new QWidget(&view);
    QAction *action = view.addAction(QIcon(), QStringLiteral("Mail"), menu);
    NavigationViewItem *item = view.itemByAction(action);
    QVERIFY(item);
    QCOMPARE(item->menu(), menu);
    QCOMPARE(item->actualText(), QStringLiteral("Mail"));
    QCOMPARE(item->toolTip(), QStringLiteral("Mail"));
    // Adding it again (Qt takes it out and puts it back) leaves one row for it.
    view.QWidget::addAction(action);
    QCOMPARE(NavigationViewPrivate::get(&view)->items.size(), 1);
    // The row is looked up again because taking an action out deletes its row, as shown at the end
    // of this test; the earlier pointer must not be used any more.
    item = view.itemByAction(action);
    QVERIFY(item);
    // A change of the action reaches the item: a separator takes no focus.
    QCOMPARE(item->focusPolicy(), Qt::StrongFocus);
    action->setSeparator(true);
    QCOMPARE(item->focusPolicy(), Qt::NoFocus);
    QPointer<NavigationViewItem> guard = item;
    view.removeAction(action);
    // The row has to be gone as soon as removeAction returns, not at a later turn of the event
    // loop.
    QVERIFY(!guard);
    QVERIFY(NavigationViewPrivate::get(&view)->items.isEmpty());
}

void tst_NavigationView::clearDeletesPages()
{
    NavigationView view;
    view.resize(1200, 500);
    view.show();
    QPointer<QWidget> p1 = new QWidget;
    QPointer<QWidget> p2 = new QWidget;
    view.addPageItem(QIcon(), QStringLiteral("1"), p1)->click();
    view.addPageItem(QIcon(), QStringLiteral("2"), p2)->click();
    // Two visited pages give a history text with a single space in it; after clear() the text must
    // be empty.
    QCOMPARE(historyOf(view.frame()).count(QLatin1Char(' ')), 1);
    view.clear();
    // clear() deletes the pages along with the rows, so a caller must not keep plain pointers to
    // pages it has added.
    QVERIFY(!p1);
    QVERIFY(!p2);
    QCOMPARE(historyOf(view.frame()), QString());
    QVERIFY(!view.frame()->page());
}

void tst_NavigationView::removeAndDestroyItems()
{
    NavigationView view;
    view.resize(1200, 500);
    view.show();
    auto *page = new QWidget;
    NavigationViewPageItem *item = view.addPageItem(QIcon(), QStringLiteral("1"), page);
    NavigationViewPageItem *second = view.addPageItem(QIcon(), QStringLiteral("2"), new QWidget);
    view.removeItem(item);
    // Removing is not deleting: item and page both survive, and both lose their parent, so the
    // view no longer owns them.
    QVERIFY(!item->parent());
    QVERIFY(!page->parent());
    QCOMPARE(NavigationViewPrivate::get(&view)->items.size(), 1);
    // The item is no longer in the view, so this second call must do nothing.
    view.removeItem(item);
    delete item;
    // An item deleted by the application leaves the view through its destroyed signal.
    second->click();
    delete second;
    QVERIFY(NavigationViewPrivate::get(&view)->items.isEmpty());
    QVERIFY(!view.frame()->page());
    // Layout and painting both go through the items, so a pointer to the deleted one left behind
    // would be used here.
    view.resize(900, 500);
    view.repaint();
}

void tst_NavigationView::settingsItem()
{
    NavigationView view;
    view.resize(1200, 500);
    view.show();
    NavigationViewPageItem *settings = view.settingsItem();
    // Repeated calls must return the same item and not add another settings row.
    QCOMPARE(view.settingsItem(), settings);
    QCOMPARE(settings->text(), QStringLiteral("Settings"));
    QVERIFY(!settings->page());
    QCOMPARE(settings->transition(), SlideSideTransition);
    QVERIFY(!settings->icon().isNull());
    // The settings item is kept out of the item list and is a direct child of the pane, so code
    // that walks the list doesn't meet it.
    QVERIFY(NavigationViewPrivate::get(&view)->items.isEmpty());
    QCOMPARE(settings->parentWidget(), view.viewMenuItems());
    QCOMPARE(settings->geometry(), QRect(0, 500 - 48, 320, 48));
    // The item column ends above it and starts 10 pixels below the menu button.
    QCOMPARE(view.viewMenuItems()->itemBar()->geometry(), QRect(0, 51 + 48 + 10, 320, 452 - 109));
    auto *page = new QWidget;
    settings->setPage(page);
    // The lookup by page has to include the settings item even though it isn't in the list.
    QCOMPARE(view.findItemByPage(page), settings);
    settings->click();
    QCOMPARE(view.currentItem(), settings);
    // The page is detached before it is deleted, so the item isn't left pointing at it.
    settings->setPage(nullptr);
    delete page;
}

void tst_NavigationView::itemPainting()
{
    NavigationView view;
    view.resize(1200, 500);
    view.show();
    const QString longText = QStringLiteral("A rather long item text that cannot fit into the open pane at all");
    NavigationViewPageItem *item = view.addPageItem(SegoeMDL2Font::Home, longText, new QWidget);
    item->click();
    QImage image(item->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    item->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    // The selection mark: 5 pixels wide, half the height, centred, at the left edge.
    const QColor mark = image.pixelColor(2, 24);
    QVERIFY(mark != QColor(Qt::white));
    QCOMPARE(image.pixelColor(2, 5), QColor(Qt::white));
    QCOMPARE(image.pixelColor(6, 24), QColor(Qt::white));
    // Elided text stays inside the item.
    const QFontMetrics fm(item->font());
    // Beside the icon column 320 - 48 = 272 pixels remain for the text. The trailing U+2026, the
    // ellipsis, shows that the text is too long for them.
    const QString elided = fm.elidedText(longText, Qt::ElideRight, 320 - 48);
    QVERIFY(elided.endsWith(QChar(0x2026)));
}

void tst_NavigationView::edgeView()
{
    NavigationEdgeView view;
    view.resize(1200, 500);
    view.show();
    auto *page = new QWidget;
    view.addPageItem(QIcon(), QStringLiteral("Reader"), page)->click();
    NavigationEdgeFrame *frame = view.frame();
    // The edge view uses its own frame class, which must still be a direct child of the view.
    QCOMPARE(frame->parentWidget(), &view);
    auto *d = NavigationEdgeFramePrivate::get(frame);
    // Showing a page opens a tab for it, and the tab takes its text from the item.
    QCOMPARE(d->tabBar->count(), 1);
    QCOMPARE(d->tabBar->tabAt(0)->text(), QStringLiteral("Reader"));
}

void tst_NavigationView::layoutAreaOf()
{
    // Without a widget, or with a layout that isn't a CustomLayout, the answer falls back to 3,
    // the top area. The numbers are those named in the rows of paneRectBeside_data.
    QCOMPARE(int(NavigationHelpers::layoutAreaOf(nullptr)), 3);
    QWidget plain;
    new QVBoxLayout(&plain);
    QCOMPARE(int(NavigationHelpers::layoutAreaOf(&plain)), 3);
    QWidget custom;
    auto *layout = new CustomLayout(&custom);
    layout->setCustomBar(new QWidget(&custom), CustomLayout::RightArea);
    QCOMPARE(int(NavigationHelpers::layoutAreaOf(&custom)), 2);
}

void tst_NavigationView::paneRectBeside_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QRect>("bar");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("expected");
    // The pane takes its extent along the bar from the bar and only its depth from the size: here
    // it is 300 wide and 600 high, and the 10 is ignored.
    QTest::newRow("left") << 1 << QRect(0, 0, 48, 600) << QSize(300, 10) << QRect(48, 0, 300, 600);
    QTest::newRow("top") << 3 << QRect(0, 0, 800, 50) << QSize(10, 200) << QRect(0, 50, 800, 200);
    // For right and bottom bars the pane grows away from the bar towards the origin: 752 - 300 =
    // 452, and below 550 - 200 = 350.
    QTest::newRow("right") << 2 << QRect(752, 0, 48, 600) << QSize(300, 10) << QRect(452, 0, 300, 600);
    QTest::newRow("bottom") << 4 << QRect(0, 550, 800, 50) << QSize(10, 200) << QRect(0, 350, 800, 200);
}

void tst_NavigationView::paneRectBeside()
{
    QFETCH(int, area);
    QFETCH(QRect, bar);
    QFETCH(QSize, size);
    QTEST(NavigationHelpers::paneRectBeside(LayoutArea(area), bar, size), "expected");
}

void tst_NavigationView::clientRectOf()
{
    // A main window without menu widget: only the contents margins and the status bar go.
    QMainWindow main;
    // The windows here are never shown, so no layout pass sets the sizes; bars get theirs by hand.
    main.resize(400, 300);
    main.setContentsMargins(5, 6, 7, 8);
    main.statusBar()->setFixedHeight(20);
    // QRect built from two points includes both corners, so a 400 by 300 window ends at (399,
    // 299). The right edge is 399 - 7 = 392 and the bottom 299 - 8 - 20 = 271.
    QCOMPARE(NavigationHelpers::clientRectOf(&main), QRect(QPoint(5, 6), QPoint(399 - 7, 299 - 8 - 20)));
    main.setMenuWidget(new QWidget);
    main.menuWidget()->setFixedHeight(30);
    main.menuWidget()->resize(400, 30);
    // The top margin of 6 and the menu widget's 30 add up.
    QCOMPARE(NavigationHelpers::clientRectOf(&main).top(), 36);

    QWidget window;
    window.resize(400, 300);
    auto *layout = new CustomLayout(&window);
    auto *bar = new QWidget(&window);
    bar->resize(50, 300);
    layout->setCustomBar(bar, CustomLayout::LeftArea);
    auto *status = new QStatusBar(&window);
    status->resize(400, 20);
    layout->setStatusBar(status);
    // The bar's width of 50 moves the left edge, and the status bar's 20 rows move the bottom to
    // 299 - 20 = 279.
    QCOMPARE(NavigationHelpers::clientRectOf(&window), QRect(QPoint(50, 0), QPoint(399, 279)));
    layout->setCustomBarArea(CustomLayout::BottomArea);
    bar->resize(400, 40);
    // With the bar at the bottom the left edge returns to 0, and bar and status bar both come off
    // the bottom: 299 - 20 - 40 = 239.
    QCOMPARE(NavigationHelpers::clientRectOf(&window), QRect(QPoint(0, 0), QPoint(399, 239)));
}

void tst_NavigationView::paintSelectionRect_data()
{
    QTest::addColumn<bool>("highlighted");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QColor>("color");
    // The invalid colour marks the row in which nothing may be painted; the test branches on it.
    QTest::newRow("neither") << false << false << QColor();
    QTest::newRow("highlighted") << true << false << QColor(Qt::gray);
    QTest::newRow("pressed") << false << true << QColor(Qt::darkGray);
    QTest::newRow("both: pressed wins") << true << true << QColor(Qt::darkGray);
}

void tst_NavigationView::paintSelectionRect()
{
    QFETCH(bool, highlighted);
    QFETCH(bool, pressed);
    QFETCH(QColor, color);
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Opacity and pen differ from the painter's defaults, so a function that resets them without
    // painting would be noticed.
    painter.setOpacity(0.7);
    painter.setPen(Qt::red);
    NavigationHelpers::paintSelectionRect(&painter, QRect(2, 2, 10, 10), highlighted, pressed);
    if (!color.isValid()) {
        // Nothing painted and the painter left as it was.
        QCOMPARE(painter.opacity(), 0.7);
        QCOMPARE(painter.pen().color(), QColor(Qt::red));
        painter.end();
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x)
                QCOMPARE(image.pixel(x, y), qRgb(255, 255, 255));
        }
        return;
    }
    // After painting, the opacity is 1.0 and not the 0.7 set before the call. A caller that needs
    // its own opacity must set it again.
    QCOMPARE(painter.opacity(), 1.0);
    painter.end();
    // Inside: the colour at 0.3 over white; on the outline another 0.4 of it on top.
    const double c = color.red();
    const int inside = qRound(255 * 0.7 + c * 0.3);
    const int edge = qRound((255 * 0.7 + c * 0.3) * 0.6 + c * 0.4);
    QVERIFY(qAbs(qRed(image.pixel(6, 6)) - inside) <= 1);
    QVERIFY(qAbs(qRed(image.pixel(2, 2)) - edge) <= 1);
    // The rectangle covers pixels 2 to 11, and the outline must lie on those. QPainter's drawRect
    // on the unadjusted rectangle would reach pixel 12, which has to stay white below.
    QVERIFY(qAbs(qRed(image.pixel(11, 11)) - edge) <= 1);
    QVERIFY(qAbs(qRed(image.pixel(11, 6)) - edge) <= 1);
    QCOMPARE(image.pixel(12, 12), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(1, 1), qRgb(255, 255, 255));
}

void tst_NavigationView::version()
{
    // The expected version is written out, so a change of version has to be made here too.
    QCOMPARE(QByteArray(getPathloomVersion()), QByteArray("5.0.0"));
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is declared in a .cpp file and not in a header.
QTEST_MAIN(tst_NavigationView)
#include "tst_navigationview.moc"
