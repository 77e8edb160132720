/*
 * Tests tool bars docked around a main window or floating in windows of their own: placing,
 * dragging, layout, and saving and loading the arrangement. A test fills a small window with bars
 * of known size, forces a layout and compares exact geometry and the raw entry list of a site. In
 * such a list a null entry is a line break, and an empty site still holds its leading one. The
 * load tests turn the whole arrangement into one string and compare it before and after, so a
 * refused document that changed anything is noticed.
 */
#include "DockingTestSupport.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>

#include <VorlinDocking/DockBarManager.h>
#include <VorlinDocking/DockBarWindow.h>
#include <VorlinDocking/DockToolBar.h>
#include <VorlinDocking/DockToolBarLayout.h>
#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>

#include "titlebar/DockTitleBar.h"
#include "toolbars/DockBarManager_p.h"
#include "toolbars/DockToolBar_p.h"

using namespace DockingTest;

namespace {

// A tool bar of a known size, so that line layouts can be worked out by hand.
class FixedBar : public DockToolBar
{
public:
    // The id is set explicitly because load() matches bars to records by id and the site lists are
    // compared as text.
    FixedBar(const QString &id, QSize hint) : DockToolBar(id), m_hint(hint) { setId(id); }
    // The hint is given for a horizontal bar and swapped for a vertical one: 90x30 becomes 30x90
    // on the left side.
    QSize sizeHint() const override { return orientation() == Qt::Horizontal ? m_hint : m_hint.transposed(); }
    QSize m_hint;
};

// A shown main window of known size with shortcuts to its bar manager and sites. The members are
// initialized in the order they are declared, so window must stay first: manager is taken from it,
// and md from manager.
struct Window
{
    DockMainWindow window;
    DockBarManager *manager = window.dockBarManager();
    DockBarManagerPrivate *md = DockBarManagerPrivate::get(manager);

    explicit Window(QSize size = QSize(400, 300))
    {
        window.setCentralWidget(new QWidget);
        window.resize(size);
        window.show();
    }
    DockBarSite *site(int side) const { return md->siteForArea(side); }
    // Gives the raw entries, line breaks included, so a test sees the lines as the site stores
    // them and not as the last layout drew them.
    QList<QWidget *> list(int side) const { return DockBarSitePrivate::get(site(side))->m_bars; }
    FixedBar *add(const QString &id, QSize hint, DockBarArea area = DockBarTop)
    {
        auto *bar = new FixedBar(id, hint);
        manager->insertDockBar(bar, area);
        return bar;
    }
    // Drops a bar at a rectangle given in the site's coordinates.
    void drop(DockBarBase *bar, int side, const QRect &local)
    {
        // The manager takes a rectangle in screen coordinates, as a drag would give it. Only the
        // corner is mapped; the size stays the same.
        md->dockBarToSite(bar, QRect(site(side)->mapToGlobal(local.topLeft()), local.size()), site(side));
    }
    void layout()
    {
        // activate() does nothing on a layout that is still valid, so it is invalidated first. The
        // geometry is then current on return, with no need to wait for a layout request from the
        // event loop.
        window.layout()->invalidate();
        window.layout()->activate();
    }
    // Every bar: id side line-order geometry visibility.
    QString state() const
    {
        // A visible bar a at the top left gives "a:3:0,0,100x24". The four site lists follow, with
        // "|" for each line break, so two arrangements that look alike but divide their lines
        // differently still compare unequal.
        QStringList parts;
        for (DockBarBase *bar : manager->dockBars()) {
            const QRect g = bar->geometry();
            parts << QStringLiteral("%1:%2:%3,%4,%5x%6%7")
                             .arg(bar->id())
                             .arg(int(bar->dockBarArea()))
                             .arg(g.x())
                             .arg(g.y())
                             .arg(g.width())
                             .arg(g.height())
                             .arg(bar->isHidden() ? QStringLiteral(":hidden") : QString());
        }
        // Sides 1 to 4 are left, right, top and bottom. A floating bar is in none of these lists
        // and shows only through its side number 5 and its geometry.
        for (int side = 1; side <= 4; ++side) {
            QStringList entries;
            for (QWidget *w : list(side))
                entries << (w ? w->objectName() : QStringLiteral("|"));
            parts << entries.join(QString());
        }
        return parts.join(QLatin1Char(' '));
    }
};

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(VORLIN_TEST_DATA "/%1").arg(QLatin1String(name)));
    // A file that cannot be opened gives an empty array, so the caller has to check for that
    // before comparing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Feeds bytes to the manager from memory. Plain XML goes in through the device call; Fast Infoset
// goes through a reader handed to the XML call, so both forms end in the manager's own loading
// code.
bool load(DockBarManager *manager, const QByteArray &bytes, bool fastInfoset = false)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (!fastInfoset)
        return manager->loadStateFromDevice(&buffer);
    FastInfosetStreamReader reader(&buffer);
    return manager->loadStateFromXML(&reader);
}

// Returns an empty array when the manager reports failure, so tests can check for an empty result
// instead of a separate flag.
QByteArray save(DockBarManager *manager, bool fastInfoset = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool ok = false;
    if (fastInfoset) {
        FastInfosetStreamWriter writer(&buffer);
        ok = manager->saveStateToXML(&writer);
    } else {
        ok = manager->saveStateToDevice(&buffer, true);
    }
    return ok ? bytes : QByteArray();
}

// A device that takes nothing: a full disk.
class FullDevice : public QIODevice
{
protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override
    {
        // The text set here is what saveErrorsReported() expects to find again in the manager's
        // warning and in its errorString().
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
};

// Three bars on three sides, one of them in a second line, and one floating.
struct Arranged : Window
{
    // The base Window is complete before these initializers run, so add() may be used here. Each
    // add() puts the bar on a line of its own.
    FixedBar *a = add(QStringLiteral("a"), QSize(100, 24));
    FixedBar *b = add(QStringLiteral("b"), QSize(120, 24));
    FixedBar *c = add(QStringLiteral("c"), QSize(80, 24), DockBarLeft);
    FixedBar *f = add(QStringLiteral("f"), QSize(90, 24), DockBarBottom);
    Arranged()
    {
        // Dropped at y 0, b has its centre at y 11, inside the line of a, and so joins it. The top
        // list becomes break, b, a, break: the four entries that the refused documents rely on.
        drop(b, DockBarTop, QRect(200, 0, 120, 24));
        layout();
        auto *fd = static_cast<DockToolBarPrivate *>(DockBarBasePrivate::get(f));
        // floatingWindow() makes the window on demand, and setBar() moves the bar into it.
        fd->floatingWindow()->setBar(f);
        fd->m_floatingWindow->setGeometry(QRect(60, 70, 110, 50));
        // Nothing was dragged here, so the remembered floating rectangle is copied by hand from
        // the window. roundTrip() expects the loaded window to have exactly this rectangle.
        DockBarBasePrivate::get(f)->m_floatRect = fd->m_floatingWindow->geometry();
        fd->m_floatingWindow->show();
        c->setOrientation(Qt::Vertical);
        layout();
    }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the rows for
// the slot of the same name. Every test builds its own window, so none depends on what another one
// left behind.
class tst_DockingBars : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void setDockBarArea_data();
    void setDockBarArea();
    void captionFallback();
    void floatingOrientationRecentres();
    void manageAndRelease();
    void dropKeepsPositionAndPushesNeighbours();
    void longLineWrapsIntoExtraLine();
    void singleLongBarIsCutAndOverflows();
    void horizontalLinesShareThickness();
    void lineChoice_data();
    void lineChoice();
    void leadingEntryStays();
    void siteAtReach_data();
    void siteAtReach();
    void uniqueNames();
    void mainWindowRefused();
    void contextMenuListsBars();
    void dragFloatsAndDocks();
    void shortDragDoesNothing();
    void closeButtonHidesWindowOnly();

    void goldenDocument();
    void roundTrip_data();
    void roundTrip();
    void emptyLinesCollapse();
    void refusedDocuments_data();
    void refusedDocuments();
    void truncatedEverywhere();
    void oldVersionSectionName();
    void lowerCaseVisible();
    void loadMakesFloatingWindow();
    void hostileNumbersClamped();
    void emptyDockRectangleHasNoPlace_data();
    void emptyDockRectangleHasNoPlace();
    void recordWithoutRectanglesSkipped();
    void saveErrorsReported();
    void windowLoadsBarsBeforePanels();
};

void tst_DockingBars::setDockBarArea_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("orientation");
    // The sides outside 1 to 5 are refused and the bar stays horizontal on top. Floating keeps the
    // orientation the bar had, which here is the horizontal one from the top side.
    QTest::newRow("none") << 0 << false << int(Qt::Horizontal);
    QTest::newRow("left") << 1 << true << int(Qt::Vertical);
    QTest::newRow("right") << 2 << true << int(Qt::Vertical);
    QTest::newRow("top") << 3 << true << int(Qt::Horizontal);
    QTest::newRow("bottom") << 4 << true << int(Qt::Horizontal);
    QTest::newRow("float") << 5 << true << int(Qt::Horizontal);
    QTest::newRow("beyond") << 6 << false << int(Qt::Horizontal);
}

void tst_DockingBars::setDockBarArea()
{
    QFETCH(int, area);
    QFETCH(bool, result);
    QFETCH(int, orientation);
    Window w;
    FixedBar *bar = w.add(QStringLiteral("t"), QSize(100, 24));
    // A single bar gives the smallest filled list: the leading break, the bar and the break that
    // closes its line.
    QCOMPARE(w.list(DockBarTop), (QList<QWidget *> {nullptr, bar, nullptr}));
    QCOMPARE(bar->setDockBarArea(DockBarArea(area)), result);
    QCOMPARE(int(bar->orientation()), orientation);
    if (!result) {
        QCOMPARE(bar->dockBarArea(), DockBarTop);
        QCOMPARE(w.list(DockBarTop), (QList<QWidget *> {nullptr, bar, nullptr}));
    } else if (area == DockBarFloat) {
        // Out of its site, but left where it was until a window hosts it.
        QCOMPARE(bar->dockBarArea(), DockBarFloat);
        QCOMPARE(w.list(DockBarTop), QList<QWidget *> {nullptr});
        QCOMPARE(bar->parentWidget(), w.site(DockBarTop));
        // The parent alone does not tell whether a bar is docked: it is still the top site here,
        // while the site link is already cleared.
        QVERIFY(!DockBarBasePrivate::get(bar)->m_site);
    } else {
        QCOMPARE(int(bar->dockBarArea()), area);
        QCOMPARE(bar->parentWidget(), w.site(area));
        // Top is where the bar started, so there is no emptied site to check in that row. In the
        // others the closing break goes with the bar and the leading one stays.
        if (area != DockBarTop) {
            QCOMPARE(w.list(area), (QList<QWidget *> {nullptr, bar, nullptr}));
            QCOMPARE(w.list(DockBarTop), QList<QWidget *> {nullptr});
        }
    }
    // A bar that no manager lists refuses every side.
    DockToolBar loose;
    QVERIFY(!loose.setDockBarArea(DockBarArea(area)));
    QCOMPARE(loose.dockBarArea(), DockBarTop);
    // The manager refuses sides outside 1 .. 5 and leaves the bar unlisted.
    auto *other = new FixedBar(QStringLiteral("o"), QSize(50, 24));
    QCOMPARE(w.manager->insertDockBar(other, DockBarArea(area)), result);
    QCOMPARE(w.manager->dockBars().contains(other), result);
    // A refused bar has not been taken over by the manager, so the test deletes it.
    if (!result)
        delete other;
}

// The caption comes from the first source that has one: the bar's own caption, then the title of
// the main window, then the application name. A bar without a manager has no window to ask and
// gives an empty string.
void tst_DockingBars::captionFallback()
{
    DockToolBar loose;
    QCOMPARE(loose.caption(), QString());
    Window w;
    w.window.setWindowTitle(QString());
    FixedBar *bar = w.add(QStringLiteral("t"), QSize(100, 24));
    // The bar was built with a text, so the caption is emptied and its flag cleared by hand. That
    // puts it in the state of a bar that was never given a caption.
    bar->setCaption(QString());
    DockBarBasePrivate::get(bar)->m_captionSet = false;
    QCOMPARE(bar->caption(), QCoreApplication::applicationName());
    w.window.setWindowTitle(QStringLiteral("Editor"));
    QCOMPARE(bar->caption(), QStringLiteral("Editor"));
    bar->setCaption(QStringLiteral("Standard"));
    QCOMPARE(bar->caption(), QStringLiteral("Standard"));
}

// Turning a floating bar swaps the long side of its window, and the window moves so that it stays
// near its old place. If a 100x24 window at 300,200 became 24x100, it would go to 350,150: half
// the old width to the right and half the new height up. Turning it back gives 350 - 50 and 150 +
// 50, the starting point again.
void tst_DockingBars::floatingOrientationRecentres()
{
    Window w;
    FixedBar *bar = w.add(QStringLiteral("t"), QSize(100, 24));
    auto *d = static_cast<DockToolBarPrivate *>(DockBarBasePrivate::get(bar));
    DockBarWindow *window = d->floatingWindow();
    window->setBar(bar);
    window->show();
    // The size has to be settled before the geometry is read, because the expected position is
    // worked out from the old width.
    window->adjustSize();
    window->move(300, 200);
    const QRect old = window->geometry();
    bar->setOrientation(Qt::Vertical);
    const QSize now = window->size();
    QVERIFY(now.height() > now.width());
    QCOMPARE(window->pos(), QPoint(old.left() + old.width() / 2, old.top() - now.height() / 2));
    const QRect vertical = window->geometry();
    bar->setOrientation(Qt::Horizontal);
    QCOMPARE(window->pos(), QPoint(vertical.left() - window->width() / 2, vertical.top() + vertical.height() / 2));
}

void tst_DockingBars::manageAndRelease()
{
    Window w;
    FixedBar *a = w.add(QStringLiteral("a"), QSize(100, 24));
    DockToolBar *made = w.manager->addToolBar(QStringLiteral("Made"), DockBarBottom);
    QVERIFY(made);
    QCOMPARE(made->dockBarManager(), w.manager);
    QCOMPARE(w.manager->dockBarCount(), 2);
    QCOMPARE(w.manager->dockBarAt(1), made);
    QVERIFY(!w.manager->dockBarAt(2));
    // An index outside the list gives null at either end, so callers need no range check of their
    // own.
    QVERIFY(!w.manager->dockBarAt(-1));
    QCOMPARE(w.manager->toolBars(), (QList<DockToolBar *> {a, made}));
    QVERIFY(!w.manager->addToolBar(QStringLiteral("Nowhere"), DockBarNone));
    QCOMPARE(w.manager->dockBarCount(), 2);
    // A bar that the manager already lists is refused; it is moved with setDockBarArea() instead.
    QVERIFY(!w.manager->insertDockBar(a, DockBarLeft));

    // Placed right after the reference, in its line.
    auto *next = new FixedBar(QStringLiteral("n"), QSize(60, 24));
    // The reference comes first and the new bar second. A line's list runs from the far end back
    // to the start, so the new bar stands before a in the list but to its right on screen, at x
    // 100 where a ends.
    w.manager->insertDockBar(a, next);
    w.layout();
    QCOMPARE(w.list(DockBarTop), (QList<QWidget *> {nullptr, next, a, nullptr}));
    // Every horizontal line is as high as the highest top or bottom bar.
    QCOMPARE(next->geometry(), QRect(100, 0, 60, qMax(24, made->sizeHint().height())));

    // Removing a bar hides it and unlinks it but does not delete it. It belongs to the caller from
    // then on, hence the delete below.
    w.manager->removeDockBar(a);
    QVERIFY(a->isHidden());
    QVERIFY(!a->dockBarManager());
    QCOMPARE(w.list(DockBarTop), (QList<QWidget *> {nullptr, next, nullptr}));
    QCOMPARE(w.manager->dockBarCount(), 2);
    delete a;

    // A deleted bar leaves its manager and its site.
    delete next;
    QCOMPARE(w.list(DockBarTop), QList<QWidget *> {nullptr});
    QCOMPARE(w.manager->dockBars(), QList<DockBarBase *> {made});

    // Clearing releases the bars in the same way as removing one. The bar stays a child of its old
    // site, hidden and unlisted, and takes no room there.
    w.manager->clearDockBars();
    QVERIFY(w.manager->dockBars().isEmpty());
    QCOMPARE(w.list(DockBarBottom), QList<QWidget *> {nullptr});
    QVERIFY(made->isHidden());
    QCOMPARE(made->parentWidget(), w.site(DockBarBottom));
    w.layout();
    QCOMPARE(w.site(DockBarBottom)->sizeHint(), QSize(0, 0));
    delete made;
}

void tst_DockingBars::dropKeepsPositionAndPushesNeighbours()
{
    Window w;
    FixedBar *a = w.add(QStringLiteral("a"), QSize(100, 24));
    FixedBar *b = w.add(QStringLiteral("b"), QSize(120, 24));
    // A bar alone in its line stays at the x it was dropped at, 150, and is not pulled to the
    // start.
    w.drop(a, DockBarTop, QRect(150, 0, 100, 24));
    w.layout();
    QCOMPARE(a->geometry(), QRect(150, 0, 100, 24));
    // Dropped over the right part of a: b goes first in the line's list, a is pushed back.
    w.drop(b, DockBarTop, QRect(200, 0, 120, 24));
    QCOMPARE(w.list(DockBarTop), (QList<QWidget *> {nullptr, b, a, nullptr}));
    w.layout();
    // The bars meet without overlapping: a is pushed back from 150 to 101 and covers 101 to 200,
    // and b starts at 201.
    QCOMPARE(a->geometry(), QRect(101, 0, 100, 24));
    QCOMPARE(b->geometry(), QRect(201, 0, 120, 24));
    QCOMPARE(w.site(DockBarTop)->geometry(), QRect(0, 0, 400, 24));
    // Dropped clear of a, b stays where it fell.
    w.drop(b, DockBarTop, QRect(270, 0, 120, 24));
    w.layout();
    // With room again, a goes back to where it was dropped.
    QCOMPARE(b->geometry().left(), 270);
    // The place a was dropped at is remembered apart from where the layout last put it. At 150 it
    // ends at pixel 249, clear of b at 270.
    QCOMPARE(a->geometry().left(), 150);
}

void tst_DockingBars::longLineWrapsIntoExtraLine()
{
    Window w;
    FixedBar *a = w.add(QStringLiteral("a"), QSize(150, 24));
    FixedBar *b = w.add(QStringLiteral("b"), QSize(150, 24));
    FixedBar *c = w.add(QStringLiteral("c"), QSize(150, 24));
    // Each bar starts on a line of its own. The drops at y 0 bring b and c into the line of a,
    // each one ahead of the earlier bars in the list.
    w.drop(b, DockBarTop, QRect(150, 0, 150, 24));
    w.drop(c, DockBarTop, QRect(300, 0, 150, 24));
    QCOMPARE(w.list(DockBarTop), (QList<QWidget *> {nullptr, c, b, a, nullptr}));
    w.layout();
    // 450 pixels in a 400-pixel line: the bar furthest along goes below; the list keeps one line.
    QCOMPARE(a->geometry(), QRect(0, 0, 150, 24));
    QCOMPARE(b->geometry(), QRect(150, 0, 150, 24));
    // c was dropped at x 300 and would end at pixel 449. In its extra line it is moved back to 400
    // - 150 = 250 so that it fits.
    QCOMPARE(c->geometry(), QRect(250, 24, 150, 24));
    QCOMPARE(w.site(DockBarTop)->geometry(), QRect(0, 0, 400, 48));
    // The wrap exists only in the geometry. The stored line is untouched, so a saved arrangement
    // does not depend on how narrow the window was.
    QCOMPARE(w.list(DockBarTop), (QList<QWidget *> {nullptr, c, b, a, nullptr}));
    // The centre widget starts below both lines.
    QVERIFY(w.window.centralWidget()->mapTo(&w.window, QPoint(0, 0)).y() >= 48);
}

// A bar alone in its line has nothing to push below, so it is cut to the width of the site. The
// actions that no longer fit are hidden and the extension button appears.
void tst_DockingBars::singleLongBarIsCutAndOverflows()
{
    Window w;
    auto *bar = new DockToolBar(QStringLiteral("Long"));
    for (int i = 0; i < 40; ++i)
        bar->addAction(QStringLiteral("Action %1").arg(i));
    // Checks the premise first: with a style that draws the buttons narrow, the bar could fit and
    // the test would prove nothing.
    QVERIFY(bar->sizeHint().width() > 400);
    w.manager->insertDockBar(bar, DockBarTop);
    w.layout();
    QCOMPARE(bar->geometry().left(), 0);
    QCOMPARE(bar->width(), 400);
    QWidget *extension = bar->toolBarLayout()->extensionButton();
    QVERIFY(extension && !extension->isHidden());
    QVERIFY(bar->widgetForAction(bar->actions().last())->isHidden());
}

void tst_DockingBars::horizontalLinesShareThickness()
{
    Window w;
    FixedBar *a = w.add(QStringLiteral("a"), QSize(100, 24));
    FixedBar *tall = w.add(QStringLiteral("tall"), QSize(100, 40), DockBarBottom);
    tall->hide();
    FixedBar *side = w.add(QStringLiteral("side"), QSize(90, 30), DockBarLeft);
    w.layout();
    // The hidden bottom bar still sets the height of every horizontal line; vertical bars have their own width.
    QCOMPARE(a->height(), 40);
    QCOMPARE(w.site(DockBarTop)->height(), 40);
    QCOMPARE(w.site(DockBarBottom)->sizeHint(), QSize(0, 0));
    QCOMPARE(side->geometry(), QRect(0, 0, 30, 90));
    // The left site starts below the top one and takes the rest of the height: 300 - 40 = 260. Its
    // width is the 30 of its own bar.
    QCOMPARE(w.site(DockBarLeft)->geometry(), QRect(0, 40, 30, 260));
}

void tst_DockingBars::lineChoice_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<int>("y");
    // Line a covers y 0 .. 23 and line b 24 .. 47; the dropped bar is 24 high, so its centre is top + 11.
    QTest::newRow("above the first line") << -30 << "|n|a|b|" << 0;
    // The centre is -11 + 11 = 0. The first pixel of a line counts as the gap above it, so the bar
    // opens a new line instead of joining a.
    QTest::newRow("centre on the top edge") << -11 << "|n|a|b|" << 0;
    QTest::newRow("centre inside the first line") << 0 << "|na|b|" << 0;
    // The centre is 13 + 11 = 24, the first pixel of b. That again counts as the gap, so the new
    // line goes between a and b, and b moves down.
    QTest::newRow("centre on the first pixel past it") << 13 << "|a|n|b|" << 24;
    QTest::newRow("centre inside the second line") << 30 << "|a|nb|" << 24;
    // The centre is 37 + 11 = 48, one pixel past the end of b at 47, so a new last line is opened.
    QTest::newRow("centre past the last line") << 37 << "|a|b|n|" << 48;
}

void tst_DockingBars::lineChoice()
{
    QFETCH(int, top);
    QFETCH(QString, lines);
    QFETCH(int, y);
    Window w;
    FixedBar *a = w.add(QStringLiteral("a"), QSize(100, 24));
    w.add(QStringLiteral("b"), QSize(100, 24));
    w.layout();
    auto *n = new FixedBar(QStringLiteral("n"), QSize(60, 24));
    // The bar starts out floating, so it occupies no line that could shift the ones being tested.
    // Inserting it as floating creates no window yet; the drop works without one.
    w.manager->insertDockBar(n, DockBarFloat);
    QCOMPARE(n->dockBarArea(), DockBarFloat);
    QVERIFY(!static_cast<DockToolBarPrivate *>(DockBarBasePrivate::get(n))->m_floatingWindow);
    w.drop(n, DockBarTop, QRect(250, top, 60, 24));
    QString text;
    for (QWidget *e : w.list(DockBarTop))
        text += e ? e->objectName() : QStringLiteral("|");
    QCOMPARE(text, lines);
    w.layout();
    QCOMPARE(n->y(), y);
    // x 250 is clear of a and b, which both end at pixel 99. The bar therefore keeps its x whether
    // it joined a line or got its own.
    QCOMPARE(n->x(), 250);
    QCOMPARE(a->x(), 0);
}

void tst_DockingBars::leadingEntryStays()
{
    Window w;
    FixedBar *a = w.add(QStringLiteral("a"), QSize(100, 24));
    DockBarSitePrivate *sd = DockBarSitePrivate::get(w.site(DockBarTop));
    // The leading break is itself a null pointer, so a plain search for null would find and remove
    // it. A site must never lose that entry, even when its last bar goes.
    QVERIFY(!sd->takeBar(nullptr, -1)); // the leading entry is not a bar
    QVERIFY(sd->takeBar(a, -1));
    QCOMPARE(sd->m_bars, QList<QWidget *> {nullptr});
    QVERIFY(!sd->takeBar(a, -1));
}

void tst_DockingBars::siteAtReach_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expected");
    // The top site is 400 x 24 at the top; the others are empty and take no room.
    QTest::newRow("inside top") << QPoint(200, 10) << 0 << 3;
    // The last row of the top site is y 23, so y 42 is 19 pixels away and y 43 is 20. A site is
    // within reach below 20 pixels.
    QTest::newRow("19 below top") << QPoint(200, 42) << 0 << 3;
    QTest::newRow("20 below top") << QPoint(200, 43) << 0 << 0;
    // The point is 10 pixels from the left edge and 7 from the top site. The sides are tried in
    // order and the nearest one does not win, so left is found first.
    QTest::newRow("near left and top: left comes first") << QPoint(10, 30) << 0 << 1;
    // The site the bar is already at is tried before the others. During a drag near a corner this
    // keeps the bar from jumping between two sites that are both within reach.
    QTest::newRow("near left and top: current first") << QPoint(10, 30) << 3 << 3;
    // An empty site has no width but still lies along its edge of the window, so a bar can be
    // dropped on a side that has none yet.
    QTest::newRow("near the empty right site") << QPoint(390, 150) << 0 << 2;
    QTest::newRow("near the empty bottom site") << QPoint(200, 290) << 0 << 4;
    QTest::newRow("middle") << QPoint(200, 150) << 0 << 0;
}

void tst_DockingBars::siteAtReach()
{
    QFETCH(QPoint, point);
    QFETCH(int, current);
    QFETCH(int, expected);
    Window w;
    w.add(QStringLiteral("a"), QSize(100, 24));
    w.layout();
    QCOMPARE(w.site(DockBarTop)->geometry(), QRect(0, 0, 400, 24));
    // siteAt() takes a screen position, so the window point is mapped first. A result of 0 in the
    // rows means that no site was found.
    DockBarSite *found = w.md->siteAt(w.window.mapToGlobal(point), w.site(current));
    QCOMPARE(found ? found->side() : 0, expected);
}

void tst_DockingBars::uniqueNames()
{
    // An earlier manager does not change the ids a later one generates.
    Window first;
    first.manager->addToolBar(QStringLiteral("x"), DockBarTop);
    first.md->vlnCheckUniqueName();
    QCOMPARE(first.manager->dockBarAt(0)->id(), QStringLiteral("1"));

    Window w;
    DockToolBar *a = w.manager->addToolBar(QStringLiteral("A"), DockBarTop);
    DockToolBar *b = w.manager->addToolBar(QStringLiteral("B"), DockBarTop);
    // b takes "1" by hand before the ids are generated. The bars without an id then get the next
    // free numbers, so a becomes "2" and c becomes "3".
    b->setId(QStringLiteral("1"));
    DockToolBar *c = w.manager->addToolBar(QStringLiteral("C"), DockBarTop);
    w.md->vlnCheckUniqueName();
    QCOMPARE(a->id(), QStringLiteral("2"));
    QCOMPARE(b->id(), QStringLiteral("1"));
    QCOMPARE(c->id(), QStringLiteral("3"));
    QCOMPARE(w.md->findBarById(QStringLiteral("3")), c);
    // An empty id finds nothing, and ids are compared whole: the trailing blank in "2 " is not
    // trimmed.
    QVERIFY(!w.md->findBarById(QString()));
    QVERIFY(!w.md->findBarById(QStringLiteral("2 ")));

    c->setId(QStringLiteral("1"));
    // A message announced here must appear, or Qt Test fails the test. Duplicates are thus
    // reported but not renamed, and a search by id returns the earlier bar, b.
    QTest::ignoreMessage(
            QtWarningMsg, "vlnCheckUniqueName() - DockBarBase object name is not unique. Name repeat is found.");
    w.md->vlnCheckUniqueName();
    QCOMPARE(w.md->findBarById(QStringLiteral("1")), b);

    // "0" is what a line break is written as.
    c->setId(QStringLiteral("0"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("name \"0\"")));
    w.md->vlnCheckUniqueName();
}

// A plain QMainWindow is refused: its layout stays in place and the manager remains without a
// managed widget. Calls on such a manager must still work, so adding a bar gives null and the
// layout rectangle comes back unchanged.
void tst_DockingBars::mainWindowRefused()
{
    QMainWindow main;
    QLayout *own = main.layout();
    QTest::ignoreMessage(QtWarningMsg,
            "DockBarManager: Cannot create a DockBarManager with QMainWindow, use DockMainWindow instead.");
    auto *manager = new DockBarManager(&main);
    QVERIFY(!manager->managedWidget());
    QCOMPARE(main.layout(), own);
    QVERIFY(!manager->addToolBar(QStringLiteral("x"), DockBarTop));
    QCOMPARE(manager->updateLayoutGeometry(QRect(0, 0, 100, 100)), QRect(0, 0, 100, 100));
}

void tst_DockingBars::contextMenuListsBars()
{
    Window w;
    DockToolBar *a = w.manager->addToolBar(QStringLiteral("A"), DockBarTop);
    a->setWindowTitle(QStringLiteral("Standard"));
    DockToolBar *b = w.manager->addToolBar(QStringLiteral("B"), DockBarLeft);
    b->setWindowTitle(QStringLiteral("Drawing"));
    b->hide();
    auto *layout = qobject_cast<DockMainWindowLayout *>(w.window.layout());
    // The menu is handed to the caller, so the scoped pointer deletes it at the end of the test.
    QScopedPointer<QMenu> menu(layout->createToolBarsContextMenu());
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    // The entries follow the order of the bars and show their window titles, not the names they
    // were added with. The check mark tells whether the bar is shown, and triggering an entry
    // changes that.
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Standard"));
    QVERIFY(actions.at(0)->isChecked());
    QVERIFY(!actions.at(1)->isChecked());
    actions.at(1)->trigger();
    QVERIFY(!b->isHidden());
    // The menu outlives a bar the application deletes.
    delete a;
    actions.at(0)->trigger();
}

// Follows one bar through a whole drag cycle: pressed at its handle, moved out until it floats,
// then taken by the window's title and brought back to another side. The steps build on each
// other, so their order matters.
void tst_DockingBars::dragFloatsAndDocks()
{
    Window w(QSize(500, 400));
    auto *bar = new DockToolBar(QStringLiteral("Drag"));
    bar->setId(QStringLiteral("drag"));
    for (int i = 0; i < 3; ++i)
        bar->addAction(QStringLiteral("A%1").arg(i));
    w.manager->insertDockBar(bar, DockBarTop);
    w.layout();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QStyleOptionToolBar option;
    bar->initStyleOption(&option);
    // The handle's place depends on the style, so the style is asked for it instead of using a
    // fixed point. A press elsewhere on the bar need not start a drag.
    const QRect handle = bar->style()->subElementRect(QStyle::SE_ToolBarHandle, &option, bar);
    QVERIFY(handle.isValid());
    const QPoint press = handle.center();
    auto *d = static_cast<DockToolBarPrivate *>(DockBarBasePrivate::get(bar));

    // A right press is taken and starts nothing.
    QTest::mousePress(bar, Qt::RightButton, {}, press);
    // The press position still lies outside the bar, so no later move can be measured from it.
    QCOMPARE(d->m_pressPos, QPoint(-100, -100));
    QTest::mouseRelease(bar, Qt::RightButton, {}, press);

    QTest::mousePress(bar, Qt::LeftButton, {}, press);
    QCOMPARE(d->m_pressPos, press);
    // Out to the middle of the window: no site within reach, so the bar floats.
    const QPoint middle = w.window.mapToGlobal(QPoint(250, 200));
    // The move is built by hand so that it carries the left button as held down and an exact
    // screen position. The bar gets it directly, wherever the real pointer is.
    QMouseEvent move(QEvent::MouseMove, bar->mapFromGlobal(middle), middle, Qt::NoButton, Qt::LeftButton, {});
    QVERIFY(QCoreApplication::sendEvent(bar, &move));
    QCOMPARE(bar->dockBarArea(), DockBarFloat);
    DockBarWindow *window = d->m_floatingWindow;
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->bar(), bar);
    QCOMPARE(bar->parentWidget(), window);
    QCOMPARE(w.list(DockBarTop), QList<QWidget *> {nullptr});
    // The pressed point of the bar stays under the pointer.
    QCOMPARE(bar->mapToGlobal(d->m_pressPos), middle);
    // The remembered rectangle follows the window during the drag, and not only when the button is
    // released.
    QCOMPARE(DockBarBasePrivate::get(bar)->m_floatRect, window->geometry());
    QCOMPARE(window->titleBar()->caption(), QStringLiteral("Drag"));
    // The bar has moved to another parent, so its local position for the release is worked out
    // anew from the screen position.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->mapFromGlobal(middle));
    QCOMPARE(bar->dockBarArea(), DockBarFloat);
    QVERIFY(window->isVisible());

    // The floating bar has no handle; its window's title starts a drag already moving.
    bar->initStyleOption(&option);
    QCOMPARE(option.features, QStyleOptionToolBar::None);
    const QPoint title = window->titleBar()->geometry().center();
    QMouseEvent press2(QEvent::MouseButtonPress, title, window->mapToGlobal(title), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &press2);
    // A press on the title needs no start distance, because the bar is already floating. The moves
    // that follow still go to the bar, which does the dragging.
    QVERIFY(d->m_moving);
    // Back onto the left site: docked there, vertical; the window goes when the drag ends.
    const QPoint left = w.window.mapToGlobal(QPoint(5, 200));
    QMouseEvent back(QEvent::MouseMove, bar->mapFromGlobal(left), left, Qt::NoButton, Qt::LeftButton, {});
    QVERIFY(QCoreApplication::sendEvent(bar, &back));
    QCOMPARE(bar->dockBarArea(), DockBarLeft);
    QCOMPARE(bar->orientation(), Qt::Vertical);
    QCOMPARE(bar->parentWidget(), w.site(DockBarLeft));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->mapFromGlobal(left));
    // The bar left the window when it was docked, but the window is given up only on release. It
    // therefore outlasts the rest of the drag.
    QVERIFY(!d->m_floatingWindow);
    QVERIFY(!d->m_moving);
    QCOMPARE(w.list(DockBarLeft), (QList<QWidget *> {nullptr, bar, nullptr}));
    w.layout();
    QCOMPARE(bar->x(), 0);
    QVERIFY(w.site(DockBarLeft)->width() > 0);
}

void tst_DockingBars::shortDragDoesNothing()
{
    Window w;
    auto *bar = new DockToolBar(QStringLiteral("Drag"));
    bar->addAction(QStringLiteral("A"));
    w.manager->insertDockBar(bar, DockBarTop);
    w.layout();
    QStyleOptionToolBar option;
    bar->initStyleOption(&option);
    const QPoint press = bar->style()->subElementRect(QStyle::SE_ToolBarHandle, &option, bar).center();
    const QRect before = bar->geometry();
    QTest::mousePress(bar, Qt::LeftButton, {}, press);
    // Exactly the start distance (Manhattan) is not yet a drag.
    const QPoint to = press + QPoint(QApplication::startDragDistance(), 0);
    QMouseEvent move(QEvent::MouseMove, to, bar->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(bar, &move);
    QVERIFY(!static_cast<DockToolBarPrivate *>(DockBarBasePrivate::get(bar))->m_moving);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
    QCOMPARE(bar->geometry(), before);
    QCOMPARE(bar->dockBarArea(), DockBarTop);
}

void tst_DockingBars::closeButtonHidesWindowOnly()
{
    Window w;
    FixedBar *bar = w.add(QStringLiteral("t"), QSize(100, 24));
    auto *d = static_cast<DockToolBarPrivate *>(DockBarBasePrivate::get(bar));
    DockBarWindow *window = d->floatingWindow();
    window->setBar(bar);
    window->show();
    QCOMPARE(window->titleBar()->caption(), bar->caption());
    // The signal is emitted directly, which spares the test from finding the close button. Closing
    // is only hiding: the bar stays in its window, and its side still says floating.
    emit window->titleBar()->closeClicked();
    QVERIFY(!window->isVisible());
    QCOMPARE(bar->dockBarArea(), DockBarFloat);
    QCOMPARE(window->bar(), bar);
    // Showing the bar shows its window again; a bar the application deletes leaves the window hidden.
    bar->setVisible(true);
    QVERIFY(window->isVisible());
    // The guard becomes null if the window is destroyed, so the test can tell a window that is
    // merely hidden from one that went with its bar.
    QPointer<DockBarWindow> guard(window);
    delete bar;
    QVERIFY(guard);
    QVERIFY(!guard->isVisible());
    QVERIFY(!guard->bar());
    QVERIFY(w.manager->dockBars().isEmpty());
}

// Compares the saved bytes with a stored file, so a change in element order, attribute names or
// spacing shows up here. Saving again after the load must give the same bytes, so the load loses
// nothing and adds nothing.
void tst_DockingBars::goldenDocument()
{
    Window w;
    auto *bar = new DockToolBar(QStringLiteral("Standard"));
    w.manager->insertDockBar(bar, DockBarTop);
    w.layout();
    const QByteArray golden = fixture("dockbars-golden.xml");
    QVERIFY(!golden.isEmpty());
    QCOMPARE(save(w.manager), golden);
    // The test gave the bar no id. By the time it has been saved it carries the generated "1",
    // which is the id in the stored file.
    QCOMPARE(bar->id(), QStringLiteral("1"));
    QVERIFY(load(w.manager, golden));
    QCOMPARE(save(w.manager), golden);
}

void tst_DockingBars::roundTrip_data()
{
    QTest::addColumn<bool>("fastInfoset");
    QTest::newRow("XML") << false;
    QTest::newRow("Fast Infoset") << true;
}

void tst_DockingBars::roundTrip()
{
    QFETCH(bool, fastInfoset);
    Arranged saved;
    saved.b->hide();
    // Hiding b frees its room, so the line is laid out again before the state is recorded.
    // Otherwise the geometry would belong to the earlier arrangement.
    saved.layout();
    const QString before = saved.state();
    const QByteArray bytes = save(saved.manager, fastInfoset);
    QVERIFY(!bytes.isEmpty());
    if (fastInfoset)
        QVERIFY(!bytes.startsWith("<?xml"));

    // A fresh window with the same bars, all plainly on top.
    Window w;
    // The bars must have the same ids and size hints as the saved ones: the ids tie them to their
    // records, and the sizes go into the compared geometry. Their sides differ on purpose, so that
    // the load has to move c and f.
    w.add(QStringLiteral("a"), QSize(100, 24));
    w.add(QStringLiteral("b"), QSize(120, 24));
    w.add(QStringLiteral("c"), QSize(80, 24));
    w.add(QStringLiteral("f"), QSize(90, 24));
    w.layout();
    QVERIFY(load(w.manager, bytes, fastInfoset));
    w.layout();
    QCOMPARE(w.state(), before);
    auto *f = static_cast<FixedBar *>(w.md->findBarById(QStringLiteral("f")));
    auto *fd = static_cast<DockToolBarPrivate *>(DockBarBasePrivate::get(f));
    QVERIFY(fd->m_floatingWindow);
    QCOMPARE(fd->m_floatingWindow->geometry(), DockBarBasePrivate::get(saved.f)->m_floatRect);
    QCOMPARE(w.md->findBarById(QStringLiteral("c"))->orientation(), Qt::Vertical);
    // Saving again must give identical bytes, which also covers values that the state string
    // leaves out.
    QCOMPARE(save(w.manager, fastInfoset), bytes);
}

void tst_DockingBars::emptyLinesCollapse()
{
    Window w;
    FixedBar *a = w.add(QStringLiteral("a"), QSize(100, 24));
    DockBarSitePrivate *sd = DockBarSitePrivate::get(w.site(DockBarTop));
    // Three breaks on either side of a stand for two empty lines before and after it. Saving keeps
    // one break on each side, so the count written is 3: break, bar, break.
    sd->m_bars = {nullptr, nullptr, nullptr, a, nullptr, nullptr, nullptr};
    const QByteArray bytes = save(w.manager);
    QVERIFY(bytes.contains("<DockAreaBar position=\"Top\" count=\"3\">"));
    // A site holding only empty lines writes a count of one and no entries.
    sd->m_bars = {nullptr, nullptr};
    // The bar was taken out of the list by hand, so its link to the site is cleared by hand as
    // well.
    DockBarBasePrivate::get(a)->m_site = nullptr;
    QVERIFY(save(w.manager).contains("<DockAreaBar position=\"Top\" count=\"1\"/>"));
}

// Each row damages a good document in one way by replacing a piece of its text. The rows cover the
// header, the counts, the section names and the order of the sides, and end with input that breaks
// the XML itself.
void tst_DockingBars::refusedDocuments_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    const QByteArray top = "<DockAreaBar position=\"Top\" count=\"4\">";
    QTest::newRow("wrong root") << QByteArray("<DockBarLayouts ") << QByteArray("<DockPanelLayouts ");
    QTest::newRow("version 1.3") << QByteArray("version=\"1.2\"") << QByteArray("version=\"1.3\"");
    QTest::newRow("no version") << QByteArray("version=\"1.2\"") << QByteArray();
    QTest::newRow("one bar more") << QByteArray("count=\"4\"") << QByteArray("count=\"5\"");
    QTest::newRow("one bar fewer") << QByteArray("count=\"4\"") << QByteArray("count=\"3\"");
    QTest::newRow("count not a number") << QByteArray("count=\"4\"") << QByteArray("count=\"four\"");
    // The pattern leaves out the opening bracket, so it changes both the start tag and the end
    // tag. The document stays well-formed and is refused for the name alone.
    QTest::newRow("old section name in 1.2") << QByteArray("DockBarSite>") << QByteArray("DockBarArea>");
    QTest::newRow("sides swapped") << QByteArray("position=\"Left\"") << QByteArray("position=\"Right\"");
    // The count in the document must not be taken at its word: the largest int is claimed for a
    // list of four entries.
    QTest::newRow("huge entry count") << top << QByteArray("<DockAreaBar position=\"Top\" count=\"2147483647\">");
    QTest::newRow("entry count above the entries") << top << QByteArray("<DockAreaBar position=\"Top\" count=\"9\">");
    // The fault comes after all bars and sites have been read, so it shows that nothing is applied
    // before the end of the document is reached.
    QTest::newRow("content after the root")
            << QByteArray("</DockBarLayouts>") << QByteArray("</DockBarLayouts><More/>");
    QTest::newRow("not XML") << QByteArray("<?xml") << QByteArray("\x01\x02<?xml");
}

void tst_DockingBars::refusedDocuments()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    Arranged w;
    QByteArray bytes = save(w.manager);
    // Makes sure the piece to damage is really there. Without this check, a changed format would
    // leave the document whole.
    QVERIFY(bytes.contains(from));
    bytes.replace(from, to);
    // Moved away from the saved arrangement, so that a half-applied load would show.
    w.drop(w.b, DockBarTop, QRect(0, 30, 120, 24));
    w.layout();
    const QString before = w.state();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^DockBarManager::loadStateFromXML: ")));
    QVERIFY(!load(w.manager, bytes));
    QVERIFY(!w.manager->errorString().isEmpty());
    w.layout();
    QCOMPARE(w.state(), before);
}

void tst_DockingBars::truncatedEverywhere()
{
    Arranged w;
    const QByteArray bytes = save(w.manager, true);
    // Without the closing newline, every cut loses part of the root's end.
    const QByteArray text = save(w.manager).trimmed();
    w.drop(w.b, DockBarTop, QRect(0, 30, 120, 24));
    w.layout();
    const QString before = w.state();
    // Each refused cut writes a warning, so the messages are dropped while the loops run.
    QtMessageHandler old = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    int accepted = 0;
    // The binary form is cut at every byte, the longer text form at every seventh. Both loops stop
    // short of the full length, so no complete document is ever offered.
    for (int cut = 0; cut < bytes.size(); ++cut)
        accepted += load(w.manager, bytes.left(cut), true) ? 1 : 0;
    for (int cut = 0; cut < text.size(); cut += 7)
        accepted += load(w.manager, text.left(cut)) ? 1 : 0;
    // The handler is put back before the comparison, because a failing QCOMPARE leaves the
    // function at once and would keep later tests silent.
    qInstallMessageHandler(old);
    QCOMPARE(accepted, 0);
    w.layout();
    QCOMPARE(w.state(), before);
}

// Version 1.1 calls the section DockBarArea and 1.2 calls it DockBarSite. The name has to fit the
// version: 1.1 with the new name is refused, and the same document loads once the section is
// renamed.
void tst_DockingBars::oldVersionSectionName()
{
    Arranged w;
    const QByteArray bytes = save(w.manager);
    QByteArray old = bytes;
    old.replace("version=\"1.2\"", "version=\"1.1\"");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("DockBarArea is missing")));
    QVERIFY(!load(w.manager, old));
    old.replace("DockBarSite>", "DockBarArea>");
    QVERIFY(load(w.manager, old));
}

// The value is compared with its case, so only "True" shows a bar. Another spelling is no error:
// the document loads and the bar is hidden.
void tst_DockingBars::lowerCaseVisible()
{
    Arranged w;
    QByteArray bytes = save(w.manager);
    bytes.replace("id=\"a\" visible=\"True\"", "id=\"a\" visible=\"true\"");
    QVERIFY(load(w.manager, bytes));
    QVERIFY(w.a->isHidden());
}

void tst_DockingBars::loadMakesFloatingWindow()
{
    Arranged saved;
    const QByteArray bytes = save(saved.manager);
    Window w;
    w.add(QStringLiteral("a"), QSize(100, 24));
    w.add(QStringLiteral("b"), QSize(120, 24));
    w.add(QStringLiteral("c"), QSize(80, 24));
    FixedBar *f = w.add(QStringLiteral("f"), QSize(90, 24));
    auto *fd = static_cast<DockToolBarPrivate *>(DockBarBasePrivate::get(f));
    QVERIFY(!fd->m_floatingWindow);
    QVERIFY(load(w.manager, bytes));
    QVERIFY(fd->m_floatingWindow);
    QCOMPARE(fd->m_floatingWindow->bar(), f);
    QVERIFY(fd->m_floatingWindow->isVisible());
    QCOMPARE(f->dockBarArea(), DockBarFloat);
    // Loading the docked arrangement back leaves no empty window behind.
    QPointer<DockBarWindow> window = fd->m_floatingWindow.data();
    QByteArray docked = bytes;
    // Side 5 is floating and 4 is the bottom. Changing this number is enough to bring f back into
    // a site.
    docked.replace("positionBar=\"5\"", "positionBar=\"4\"");
    QVERIFY(docked != bytes);
    QVERIFY(load(w.manager, docked));
    QCOMPARE(f->dockBarArea(), DockBarBottom);
    QCOMPARE(f->parentWidget(), w.site(DockBarBottom));
    QVERIFY(!window);
}

// Numbers that are out of range or not finite do not make the load fail; they are brought back to
// usable values. Read as they stand, the corners -2147483648 and 2147483647 would give a width of
// 4294967296, which no int can hold.
void tst_DockingBars::hostileNumbersClamped()
{
    Arranged w;
    QByteArray bytes = save(w.manager);
    // The pattern reaches to the end of the ToolBars section, so it matches the floating rectangle
    // of the last record only, which is f.
    const QRegularExpression floatRect(QStringLiteral("<RectFloatPos left=\"-?\\d+\" right=\"-?\\d+\" top=\"-?\\d+\""
                                                      " bottom=\"-?\\d+\"/>\\s*</DockToolBar>\\s*</ToolBars>"));
    QString text = QString::fromUtf8(bytes);
    QVERIFY(text.contains(floatRect));
    text.replace(floatRect,
            QStringLiteral("<RectFloatPos left=\"-2147483648\" right=\"2147483647\" top=\"nan\" bottom=\"inf\"/>"
                           "</DockToolBar></ToolBars>"));
    text.replace(QStringLiteral("id=\"a\" visible=\"True\" posX=\"0\" posY=\"0\""),
            QStringLiteral("id=\"a\" visible=\"True\" posX=\"2147483647\" posY=\"-2147483648\""));
    // The first value is too large for a double and the second for an int, so both kinds of
    // overflow are covered. The match at 200 and 319 is the place of b: 200 + 120 - 1 = 319.
    text.replace(QStringLiteral("<RectDockPos left=\"200\" right=\"319\""),
            QStringLiteral("<RectDockPos left=\"1e309\" right=\"99999999999\""));
    QVERIFY(load(w.manager, text.toUtf8()));
    w.layout();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect floating = DockBarBasePrivate::get(w.f)->m_floatRect;
    QVERIFY(floating.isValid());
    QVERIFY2(screen.contains(floating),
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                               .arg(floating.x())
                               .arg(floating.y())
                               .arg(floating.width())
                               .arg(floating.height())));
    // The window has to be where the corrected rectangle says, so the clamping reaches the screen
    // and not only the stored value.
    QCOMPARE(w.f->window()->geometry().topLeft(), floating.topLeft());
    // Docked bars still lie inside their site.
    QVERIFY(w.site(DockBarTop)->rect().contains(w.a->geometry()));
    QVERIFY(w.site(DockBarTop)->rect().contains(w.b->geometry()));
    QVERIFY(save(w.manager).size() > 0);
}

void tst_DockingBars::emptyDockRectangleHasNoPlace_data()
{
    QTest::addColumn<QString>("rect");
    QTest::addColumn<QRect>("expected");
    // Corners as a file gives them: left, right, top, bottom.
    QTest::newRow("reversed away from the origin") << "left=\"1\" right=\"-1\" top=\"0\" bottom=\"-1\"" << QRect();
    QTest::newRow("null at a corner") << "left=\"7\" right=\"6\" top=\"9\" bottom=\"8\"" << QRect();
    // The width is 4 - 5 + 1 = 0 but the height is 24. One side above zero is enough for the
    // rectangle to be kept as it is.
    QTest::newRow("no width, some height") << "left=\"5\" right=\"4\" top=\"0\" bottom=\"23\"" << QRect(5, 0, 0, 24);
    QTest::newRow("whole") << "left=\"200\" right=\"319\" top=\"0\" bottom=\"23\"" << QRect(200, 0, 120, 24);
}

void tst_DockingBars::emptyDockRectangleHasNoPlace()
{
    QFETCH(QString, rect);
    QFETCH(QRect, expected);
    Arranged w;
    QString text = QString::fromUtf8(save(w.manager));
    const QRegularExpression first(QStringLiteral("<RectDockPos [^/]*/>"));
    QVERIFY(text.contains(first));
    // Cuts out the first element from its opening bracket through the closing "/>", whose two
    // characters are the + 2. It belongs to a, the first bar that was added.
    text.replace(text.indexOf(first), text.indexOf(QStringLiteral("/>"), text.indexOf(first)) + 2 - text.indexOf(first),
            QStringLiteral("<RectDockPos %1/>").arg(rect));
    QVERIFY(load(w.manager, text.toUtf8()));
    QCOMPARE(DockBarBasePrivate::get(w.a)->m_dockRect, expected);
    // What the load kept is what its own save brings back.
    Arranged again;
    // Saves the corrected rectangle and loads it into a second window, so that a value which
    // changes on each round would be noticed.
    QVERIFY(load(again.manager, save(w.manager)));
    QCOMPARE(DockBarBasePrivate::get(again.a)->m_dockRect, expected);
}

void tst_DockingBars::recordWithoutRectanglesSkipped()
{
    Arranged w;
    QByteArray bytes = save(w.manager);
    // The first record has an unknown child instead of its rectangles; the next record is still read.
    const int start = bytes.indexOf("<RectDockPos");
    const int end = bytes.indexOf("</DockToolBar>", start);
    QVERIFY(start > 0 && end > start);
    // Both rectangles of the record are replaced. The one nested inside the unknown element must
    // not be taken for the bar's own: unknown elements are skipped together with their content.
    bytes.replace(start, end - start, "<Other><RectFloatPos left=\"1\"/></Other>");
    QVERIFY(load(w.manager, bytes));
    // The bar falls back to an empty place and does not keep the one it had before the load.
    QCOMPARE(DockBarBasePrivate::get(w.a)->m_dockRect, QRect());
    QCOMPARE(DockBarBasePrivate::get(w.b)->m_dockRect, QRect(200, 0, 120, 24));
}

void tst_DockingBars::saveErrorsReported()
{
    Arranged w;
    FullDevice full;
    full.open(QIODevice::WriteOnly);
    QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^DockBarManager::saveStateToXML: .*No space")));
    QVERIFY(!w.manager->saveStateToDevice(&full, true));
    QVERIFY(w.manager->errorString().contains(QStringLiteral("No space")));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bars.xml"));
    QVERIFY(w.manager->saveStateToFile(path, true));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    QVERIFY(w.manager->loadStateFromFile(path));
    // A file that cannot be written keeps the old layout.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^DockBarManager::loadStateFromFile: ")));
    QVERIFY(!w.manager->loadStateFromFile(dir.filePath(QStringLiteral("missing.xml"))));
    // Only the directory loses its write permission; the file itself stays writable. The save must
    // still fail and leave the old file alone, so it cannot be a plain overwrite in place.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // An account such as root can write in spite of the permissions. The probe detects this, and
    // the test is skipped because the failure cannot be brought about.
    QFile probe(dir.filePath(QStringLiteral("probe")));
    if (probe.open(QIODevice::WriteOnly)) {
        // The permissions are restored before QSKIP leaves the function, so that the temporary
        // directory can be removed.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QSKIP("running with rights that ignore directory permissions");
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^DockBarManager::saveStateToFile: ")));
    const bool saved = w.manager->saveStateToFile(path, true);
    // The result is kept in a variable and checked only after the permissions are back, because a
    // failing QVERIFY returns at once.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), good);
}

// The window saves two documents, one for the bars and one for the panels, and loads them as a
// unit. The cases are a broken panel document, a broken bar document, and both intact.
void tst_DockingBars::windowLoadsBarsBeforePanels()
{
    Arranged w;
    w.window.addDockPanel(QStringLiteral("Panel"), LeftDockPanelArea);
    QByteArray bars, panels;
    {
        QBuffer b(&bars), p(&panels);
        b.open(QIODevice::WriteOnly);
        p.open(QIODevice::WriteOnly);
        QVERIFY(w.window.saveStateToDevice(&b, &p));
    }
    QVERIFY(bars.startsWith("<?xml") && bars.contains("DockBarLayouts"));
    QVERIFY(!panels.isEmpty());
    w.drop(w.b, DockBarTop, QRect(0, 30, 120, 24));
    w.layout();
    const QString moved = w.state();
    const QString tree = treeOf(w.window.dockPanelManager());

    // A refused panel document leaves the bars as they are, though their own document was fine.
    QBuffer b(&bars), broken;
    // Half of the document is enough to start reading but not to finish. The bars have been read
    // by then, so the unchanged state shows that they are applied only once the panels are
    // accepted too.
    broken.setData(panels.left(panels.size() / 2));
    b.open(QIODevice::ReadOnly);
    broken.open(QIODevice::ReadOnly);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^DockPanelManager::loadStateFromXML: ")));
    QVERIFY(!w.window.loadStateFromDevice(&b, &broken));
    w.layout();
    QCOMPARE(w.state(), moved);

    // A refused bar document stops before the panels are read.
    QByteArray badBars = bars;
    badBars.replace("version=\"1.2\"", "version=\"9\"");
    QBuffer bb(&badBars), p(&panels);
    bb.open(QIODevice::ReadOnly);
    p.open(QIODevice::ReadOnly);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^DockBarManager::loadStateFromXML: ")));
    QVERIFY(!w.window.loadStateFromDevice(&bb, &p));
    // A position of 0 proves that the panel device was not touched after the bars were refused.
    QCOMPARE(p.pos(), 0);

    // The earlier buffers have already been read from, so new ones are opened that start at the
    // beginning.
    QBuffer good(&bars), p2(&panels);
    good.open(QIODevice::ReadOnly);
    p2.open(QIODevice::ReadOnly);
    QVERIFY(w.window.loadStateFromDevice(&good, &p2));
    w.layout();
    // The load undoes the drop made above, and b leaves its second line again.
    QVERIFY(w.state() != moved);
    QCOMPARE(treeOf(w.window.dockPanelManager()), tree);
    // Missing devices are refused with false and do not count as an empty arrangement.
    QVERIFY(!w.window.loadStateFromDevice(nullptr, nullptr));
}

// Supplies main() with a QApplication and runs the tests. The class has its Q_OBJECT in a source
// file, so the generated moc file has to be included after it.
QTEST_MAIN(tst_DockingBars)
#include "tst_dockingbars.moc"
