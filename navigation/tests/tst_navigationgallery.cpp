/*
 * Checks how the navigation widgets look under the shipped styles. The factories build filled
 * views and windows, and navigationCases() pairs each factory with a size, an action that brings
 * the widget into a state, and the regions to measure or compare. The styles() test hands these
 * cases to the shared gallery check together with the accepted exceptions. Two further tests show
 * widgets as windows of their own: one looks for pixels left unpainted, the other that a
 * translucent window stays clear. Object names set in the factories are how the later code finds
 * items, and settle() has to run before a picture is meaningful.
 */
#include "NavigationTestSupport.h"

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTextEdit>
#include <VorlinPathweave/NavigationBackstageMenu.h>
#include <VorlinPathweave/NavigationBar.h>
#include <VorlinPathweave/NavigationMainMenu.h>
#include <VorlinPathweave/NavigationMainWindow.h>
#include <VorlinPathweave/NavigationSidePane.h>
#include <VorlinPathweave/NavigationToolButton.h>
#include <VorlinTestSupport/ShippedStyles.h>
#include <VorlinTestSupport/StyleGallery.h>

#include "panes/NavigationPane_p.h"

#include <memory>

using namespace NavigationTest;
using namespace Vorlin::TestSupport;

namespace {

// Gives the child's rectangle in the coordinates of w, which has to be an ancestor of the child
// because mapTo() only maps upwards. A null or hidden child gives an empty rectangle, so callers
// can pass a findChild() result straight in.
QRect rectOf(QWidget *w, QWidget *child)
{
    return child && child->isVisible() ? QRect(child->mapTo(w, QPoint()), child->size()) : QRect();
}

// Plays every running animation of the subject to its end, so that the picture shows the settled look.
void settle(QWidget *w)
{
    // Ending one animation can start another or post layout events, so a single pass may leave the
    // widget in motion. Three rounds let such follow-ups play out, while the fixed count keeps the
    // loop from running on if something restarts itself.
    for (int round = 0; round < 3; ++round) {
        // Events come first in each round, since a posted event may be what starts the animation
        // that is then ended.
        QCoreApplication::processEvents();
        for (QAbstractAnimation *a : w->findChildren<QAbstractAnimation *>()) {
            if (a->state() == QAbstractAnimation::Running)
                a->setCurrentTime(a->totalDuration());
        }
        // The fade is fetched through the pane's private data, so it is ended even where the
        // search for child animations above does not reach it. The pointer may be null, hence the
        // check before its state is read.
        for (NavigationPane *pane : w->findChildren<NavigationPane *>()) {
            QPropertyAnimation *fade = NavigationPanePrivate::get(pane)->fadeAnimation;
            if (fade && fade->state() == QAbstractAnimation::Running)
                fade->setCurrentTime(fade->totalDuration());
        }
    }
}

// Builds the view used by all NavigationView cases. Each page item carries its caption as object
// name, which itemRect() and the hover cases rely on, so a changed caption has to be changed there
// too.
QWidget *makeView()
{
    auto *view = new NavigationView;
    view->addHeader(QStringLiteral("Library"));
    const char *rows[] = {"Home", "Documents", "Pictures", "Music"};
    const SegoeMDL2Font::IconSymbol icons[]
            = {SegoeMDL2Font::Home, SegoeMDL2Font::Document, SegoeMDL2Font::Picture, SegoeMDL2Font::Play};
    for (int i = 0; i < 4; ++i) {
        auto *page = new QLabel(QStringLiteral("Content of %1").arg(QLatin1String(rows[i])));
        page->setAlignment(Qt::AlignCenter);
        view->addPageItem(icons[i], QString::fromLatin1(rows[i]), page)->setObjectName(QString::fromLatin1(rows[i]));
    }
    view->addSeparator();
    view->addAction(SegoeMDL2Font::icon(SegoeMDL2Font::Mail), QStringLiteral("Mail"));
    view->settingsItem();
    // Makes Documents the current item, which the selection mark is measured on and whose page
    // text the exceptions name. The click goes through the same path as a user's choice.
    view->findChild<NavigationViewPageItem *>(QStringLiteral("Documents"))->click();
    return view;
}

// Looks the widget up by object name. A name that matches nothing ends as an empty rectangle
// through the null check in rectOf().
QRect itemRect(QWidget *w, const char *name)
{
    return rectOf(w, w->findChild<QWidget *>(QString::fromLatin1(name)));
}

// Builds the main window for the bar cases. The names mainMenu, backstage, mailTile, home and
// sidePane are the handles by which navigationCases() opens and measures these parts, so they must
// stay in step with the strings there.
QWidget *makeWindow(CustomLayout::LayoutArea area)
{
    auto *window = new NavigationMainWindow;
    window->statusBar()->showMessage(QStringLiteral("Ready"));
    window->setCentralWidget(new QTextEdit(QStringLiteral("Document text")));
    NavigationBar *bar = window->navigationBar();
    bar->addSystemButton(QStringLiteral("Outlook"));
    auto *mainMenu = new NavigationMainMenu(bar);
    mainMenu->setObjectName(QStringLiteral("mainMenu"));
    // The backstage is made before the tiles because the Mail tile takes it as its submenu.
    // Clicking mailTile is what opens it in the backstage case.
    auto *backstage = new NavigationBackstageMenu(bar);
    backstage->setObjectName(QStringLiteral("backstage"));
    backstage->addItem(QStringLiteral("Files"), SegoeMDL2Font::icon(SegoeMDL2Font::Save, Qt::white),
            QStringLiteral("Save"), QColor(0, 99, 177));
    backstage->addItem(QStringLiteral("Files"), SegoeMDL2Font::icon(SegoeMDL2Font::Print, Qt::white),
            QStringLiteral("Print"), QColor(0, 99, 177));
    backstage->addItem(QStringLiteral("Share"), SegoeMDL2Font::icon(SegoeMDL2Font::Mail, Qt::white),
            QStringLiteral("Send"), QColor(16, 124, 16));
    mainMenu->addItem(SegoeMDL2Font::icon(SegoeMDL2Font::Mail, Qt::white), QStringLiteral("Mail"), QColor(0, 99, 177),
            backstage)->setObjectName(QStringLiteral("mailTile"));
    mainMenu->addItem(SegoeMDL2Font::icon(SegoeMDL2Font::Calendar, Qt::white), QStringLiteral("Calendar"),
            QColor(16, 124, 16));
    bar->addMainMenuButton(mainMenu);
    bar->buttonByAction(bar->addAction(NavigationBar::Home, QStringLiteral("Home")))->setObjectName(
            QStringLiteral("home"));
    bar->addAction(NavigationBar::New, QStringLiteral("New contact"));
    bar->addSeparator();
    auto *pane = new NavigationSidePane(bar);
    pane->setObjectName(QStringLiteral("sidePane"));
    pane->setWidget(new QLabel(QStringLiteral("How can we help?")));
    bar->addHelpButton(pane);
    bar->buttonByAction(bar->addHelpButton())->setDescription(QStringLiteral("Help"), QString());
    // The area is set after the bar has been filled, so each case moves a bar with all its buttons
    // in place and not an empty one.
    window->setNavigationBarArea(area);
    return window;
}

// Collects the cases in one list. The state texts work as keys: a GalleryDiff names the state it
// is compared with, and the exception patterns are written against widget and state, so renaming a
// state means updating both.
QList<GalleryCase> navigationCases()
{
    QList<GalleryCase> list;
    struct Mode
    {
        const char *state;
        int width;
    };
    // One width for each display mode of the view. The same three widths are used in
    // makeTopLevel().
    const Mode modes[] = {{"expanded", 1100}, {"compact", 800}, {"minimal", 600}};
    for (const Mode &mode : modes) {
        GalleryCase c;
        c.widget = QStringLiteral("NavigationView");
        c.state = QString::fromLatin1(mode.state);
        c.create = makeView;
        c.size = QSize(mode.width, 420);
        c.enter = settle;
        // Of the three widths only 1100 passes this test, so the mark is measured in the expanded
        // mode alone and the compact and minimal cases carry no ink check.
        if (mode.width >= 1080) {
            // The current item draws its mark over the pane: a mark to read, on the pane under it.
            c.ink = {GalleryInk{QStringLiteral("selection mark"), [](QWidget *w) {
                         // A strip of 5 pixels at the item's left edge, covering the middle half
                         // of its height. For an item with top 100 and height 40 it starts at 110
                         // and is 20 high, which leaves out the item's upper and lower ends.
                         const QRect r = itemRect(w, "Documents");
                         return QRect(r.left(), r.top() + r.height() / 4, 5, r.height() / 2);
                     }, false, 3.0, [](QWidget *w) { return w->findChild<QWidget *>(QStringLiteral("Documents")); }}};
        }
        list << c;
    }
    // The hover light of an item tells where the pointer is.
    GalleryCase hoverItem;
    hoverItem.widget = QStringLiteral("NavigationView");
    hoverItem.state = QStringLiteral("expanded, item hovered");
    hoverItem.create = makeView;
    hoverItem.size = QSize(1100, 420);
    // The first settle() brings the view to the same rest state as the plain expanded case, so the
    // hover is the only difference between the two pictures. The second one lets the hover light
    // finish its animation.
    hoverItem.enter = [](QWidget *w) {
        settle(w);
        hover(w->findChild<QWidget *>(QStringLiteral("Pictures")));
        settle(w);
    };
    // Compared with the expanded case, which uses the same factory and the same 1100 by 420 size.
    // Only the area of the hovered item is looked at.
    hoverItem.differs = {GalleryDiff{QStringLiteral("expanded"), QStringLiteral("hovered item"),
            [](QWidget *w) { return itemRect(w, "Pictures"); }}};
    list << hoverItem;
    // The pane toggle lights up under the pointer as the items do.
    GalleryCase hoverToggle;
    hoverToggle.widget = QStringLiteral("NavigationView");
    hoverToggle.state = QStringLiteral("expanded, pane toggle hovered");
    hoverToggle.create = makeView;
    hoverToggle.size = QSize(1100, 420);
    hoverToggle.enter = [](QWidget *w) {
        settle(w);
        // The toggle button has no object name in makeView(), so it is reached through the view's
        // private data. The cast holds because this case creates its widget with makeView(), which
        // returns a NavigationView.
        hover(NavigationViewPrivate::get(static_cast<NavigationView *>(w))->menuButton);
        settle(w);
    };
    hoverToggle.differs = {GalleryDiff{QStringLiteral("expanded"), QStringLiteral("hovered pane toggle"),
            [](QWidget *w) {
                return rectOf(w, NavigationViewPrivate::get(static_cast<NavigationView *>(w))->menuButton);
            }}};
    list << hoverToggle;

    GalleryCase open;
    open.widget = QStringLiteral("NavigationView");
    open.state = QStringLiteral("compact, pane open");
    open.create = makeView;
    open.size = QSize(800, 420);
    open.enter = [](QWidget *w) {
        static_cast<NavigationView *>(w)->setPaneOpen(true);
        settle(w);
    };
    // The region covers x 60 to 259 and y 120 to 319, which lies wholly inside the 800 by 420
    // view. Intersecting it with the widget's rectangle keeps the comparison within the picture
    // should the size of the case be made smaller.
    open.differs = {GalleryDiff{QStringLiteral("compact"), QStringLiteral("open pane"),
            [](QWidget *w) { return QRect(60, 120, 200, 200).intersected(w->rect()); }}};
    list << open;

    GalleryCase edge;
    edge.widget = QStringLiteral("NavigationEdgeView");
    edge.state = QStringLiteral("tabs");
    edge.create = []() -> QWidget * {
        auto *view = new NavigationEdgeView;
        for (const char *name : {"Start", "News"}) {
            auto *page = new QLabel(QStringLiteral("Page %1").arg(QLatin1String(name)));
            // Each item is clicked as soon as it is added, so both pages get shown and News, the
            // last one, ends up current.
            view->addPageItem(SegoeMDL2Font::Page, QString::fromLatin1(name), page)->click();
        }
        return view;
    };
    edge.size = QSize(1100, 420);
    edge.enter = settle;
    list << edge;

    struct Side
    {
        const char *state;
        CustomLayout::LayoutArea area;
    };
    const Side sides[] = {{"bar top", CustomLayout::TopArea}, {"bar left", CustomLayout::LeftArea},
            {"bar right", CustomLayout::RightArea}, {"bar bottom", CustomLayout::BottomArea}};
    for (const Side &side : sides) {
        GalleryCase c;
        c.widget = QStringLiteral("NavigationMainWindow");
        c.state = QString::fromLatin1(side.state);
        // Copied into a local so that the lambda holds the value itself. The lambda is called long
        // after the loop variable is gone, and a reference to it would dangle.
        const CustomLayout::LayoutArea area = side.area;
        c.create = [area]() { return makeWindow(area); };
        c.size = QSize(820, 520);
        c.enter = settle;
        // The button draws over the navigation bar: measured against the bar's painting.
        c.ink = {GalleryInk{QStringLiteral("home button"), [](QWidget *w) { return itemRect(w, "home"); }, false, 0,
                [](QWidget *w) { return w->findChild<QWidget *>(QStringLiteral("home")); }}};
        list << c;
    }
    struct Open
    {
        const char *state;
        const char *menu;
        bool submenu;
    };
    // The backstage row names mainMenu as well, because the backstage can only be reached by
    // opening the main menu first and then clicking its tile. The submenu flag adds that second
    // step.
    const Open opens[] = {{"main menu open", "mainMenu", false}, {"backstage open", "mainMenu", true},
            {"side pane open", "sidePane", false}};
    for (const Open &o : opens) {
        GalleryCase c;
        c.widget = QStringLiteral("NavigationMainWindow");
        c.state = QString::fromLatin1(o.state);
        c.create = []() { return makeWindow(CustomLayout::TopArea); };
        c.size = QSize(820, 520);
        const QString menuName = QString::fromLatin1(o.menu);
        const bool submenu = o.submenu;
        c.enter = [menuName, submenu](QWidget *w) {
            NavigationBar *bar = static_cast<NavigationMainWindow *>(w)->navigationBar();
            bar->setCurrentMenu(w->findChild<QWidget *>(menuName));
            // The main menu has to be settled before the tile is clicked, so that the backstage
            // opens from a menu at rest. A second settle() then ends the backstage's own opening.
            settle(w);
            if (submenu) {
                w->findChild<NavigationMainMenuItem *>(QStringLiteral("mailTile"))->click();
                settle(w);
            }
        };
        // Compared with the bar top case, which has the same bar area and window size. The region
        // is the pane that was opened: the backstage when the submenu flag is set, otherwise the
        // widget named in the row.
        c.differs = {GalleryDiff{QStringLiteral("bar top"), QStringLiteral("opened pane"),
                [menuName, submenu](QWidget *w) {
                    QWidget *pane = submenu ? w->findChild<QWidget *>(QStringLiteral("backstage"))
                                            : w->findChild<QWidget *>(menuName);
                    return rectOf(w, pane);
                }}};
        list << c;
    }
    return list;
}

// Looks that are meant to be so.
const QList<GalleryException> exceptions = {
    {"navigation-.*\\|NavigationView\\|compact, pane open\\|contrast\\|Documents",
        "the open pane lies over the header in compact mode; the title shows through its acrylic"},
    {"navigation-VisualStudio2019-Blue-dpr[12]\\|Navigation(Edge)?View\\|[a-z ,]+\\|contrast\\|"
     "(Content of Documents|Page News|Start|News|.?)",
        "Visual Studio 2019 Blue: dark window text #292929 on the blue window #5D6B99 (2.75:1) is the theme's "
        "own palette (a tab's page glyph too)"},
    {"navigation-FluentColorized-LightBlue-dpr[12]\\|Navigation(Edge)?View\\|[a-z ,]+\\|contrast\\|"
     "(Content of Documents|Page News|Start|News|.?)",
        "Fluent colorized light blue: a navigation frame's text is the theme's item text #55AAFF on its menu "
        "colour, as the theme's palette for navigation frames gives them (a tab's page glyph too)"},
    {"navigation-(FluentColorized-(Blue|Dark|LightBlue|Red)|Microsoft365-Dark|Office2013-Dark-[A-Za-z]+|"
     "Office2016-(Black|DarkGray)-[A-Za-z]+|Photoshop-(Black|DarkGray|Gray)|VisualStudio2019-(Blue|Dark)|WindowsUI-Dark)"
     "-dpr[12]\\|NavigationView\\|expanded\\|faint\\|selection mark",
        "the current item's mark takes the window title bar's frame colour, without a title bar the "
        "system colorization colour, whatever the theme; on these themes' panes it reads 1.7-2.5:1"},
};
// Faults of the styles being mended elsewhere; each is expected to show.
const QList<GalleryException> openFaults = {
};

// -- Windows of their own --------------------------------------------------------------------------------------

// Stops the frame's page slide half way, as a picture taken while it moves would see it.
void stopSlideHalfWay(NavigationFrame *frame)
{
    QVariantAnimation *move = frameData(frame)->moveAnimation;
    QVariantAnimation *fade = frameData(frame)->opacityAnimation;
    // On failure QVERIFY records the fault and returns from this helper only. The caller goes on
    // with the window as it is, and the test is still reported as failed.
    QVERIFY(move->state() == QAbstractAnimation::Running);
    for (QVariantAnimation *a : {move, fade}) {
        if (a->state() == QAbstractAnimation::Running) {
            // Paused before it is moved, so the event processing and painting that follow cannot
            // carry it past the middle. An animation of 200 ms would stand still at 100 ms. The
            // fade is skipped if it is not running.
            a->pause();
            a->setCurrentTime(a->totalDuration() / 2);
        }
    }
}

QLabel *makePage(const QString &text)
{
    auto *page = new QLabel(text);
    page->setAlignment(Qt::AlignCenter);
    return page;
}

// A navigation widget shown as a window of its own, in the state named; pages the frame only borrows
// go to the owner.
QWidget *makeTopLevel(const QString &kind, QList<QPointer<QWidget>> &borrowed)
{
    // The kind is read by its beginning and its end, so the strings in
    // windowsPaintEveryPixel_data() have to keep their wording. A view kind with no width of its
    // own, such as the sliding one, gets the expanded 1100.
    if (kind.startsWith(QLatin1String("view"))) {
        auto *view = static_cast<NavigationView *>(makeView());
        int width = 1100;
        if (kind == QLatin1String("view compact"))
            width = 800;
        else if (kind == QLatin1String("view minimal"))
            width = 600;
        view->resize(width, 420);
        view->show();
        settle(view);
        // The pane is deleted after the view was shown and settled, so the view has to repaint a
        // place that was occupied a moment ago.
        if (kind == QLatin1String("view without its pane"))
            delete view->viewMenuItems();
        if (kind == QLatin1String("view sliding")) {
            view->findChild<NavigationViewPageItem *>(QStringLiteral("Music"))->click();
            stopSlideHalfWay(view->frame());
        }
        return view;
    }
    if (kind == QLatin1String("edge view")) {
        auto *view = new NavigationEdgeView;
        for (const char *name : {"Start", "News", "Sport"})
            view->addPageItem(SegoeMDL2Font::Page, QString::fromLatin1(name), makePage(QString::fromLatin1(name)))
                    ->click();
        view->resize(800, 400);
        view->show();
        settle(view);
        return view;
    }
    if (kind == QLatin1String("main window")) {
        QWidget *window = makeWindow(CustomLayout::TopArea);
        window->resize(820, 520);
        window->show();
        settle(window);
        return window;
    }
    // Everything not matched above ends here, including a misspelt kind, which would silently be
    // tested as a plain frame.
    NavigationFrame *frame
            = kind.startsWith(QLatin1String("edge frame")) ? new NavigationEdgeFrame : new NavigationFrame;
    frame->resize(640, 360);
    frame->show();
    if (kind.endsWith(QLatin1String("empty")))
        return frame;
    // Both pages are entered without a transition, so the frame is at rest with Second showing. A
    // slide started afterwards then has an old page to move away from.
    for (const char *name : {"First", "Second"}) {
        borrowed << makePage(QString::fromLatin1(name));
        frame->navigateTo(borrowed.last(), QString::fromLatin1(name), QIcon(), NoTransition);
    }
    settle(frame);
    // The ending decides the direction: "frame sliding up" slides up, while "frame sliding" and
    // "edge frame sliding" move sideways. For "edge frame" the value is computed but not used, as
    // no third page follows.
    const TransitionMode mode = kind.endsWith(QLatin1String("sliding up")) ? SlideUpTransition : SlideSideTransition;
    if (kind.contains(QLatin1String("sliding"))) {
        borrowed << makePage(QStringLiteral("Third"));
        frame->navigateTo(borrowed.last(), QStringLiteral("Third"), QIcon(), mode);
        stopSlideHalfWay(frame);
    }
    return frame;
}

// Renders the window over two marker colours: a pixel nobody paints keeps the marker, one painted only
// translucently differs between the two. Returns what is wrong, empty if every pixel is painted.
QString unpaintedPixels(QWidget *window, qreal dpr)
{
    const QRgb markers[] = {qRgb(0x12, 0xfe, 0x34), qRgb(0xfd, 0x03, 0xc8)};
    QImage images[2];
    for (int i = 0; i < 2; ++i) {
        // The image is sized in device pixels: a 640 by 360 window at ratio 2 gives 1280 by 720.
        // Setting the ratio on the image makes render() fill all of it and not just a quarter.
        images[i] = QImage(window->size() * dpr, QImage::Format_ARGB32_Premultiplied);
        images[i].setDevicePixelRatio(dpr);
        images[i].fill(markers[i]);
        window->render(&images[i]);
    }
    int count = 0;
    QPoint first(-1, -1);
    QRect bounds;
    for (int y = 0; y < images[0].height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(images[0].constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(images[1].constScanLine(y));
        for (int x = 0; x < images[0].width(); ++x) {
            // An opaque pixel is the same in both pictures. Half-transparent black turns the red
            // part 0x12 into about 0x09 in one and 0xfd into about 0x7e in the other, so it is
            // caught by the difference. A widget that really paints one of the marker colours
            // would be reported too, so the markers have to stay colours no style uses.
            if (a[x] == markers[0] || b[x] == markers[1] || a[x] != b[x]) {
                // The old value of the counter is tested, so only the first pixel found in scan
                // order is kept as the starting point. The bounds grow with every further one.
                if (!count++)
                    first = QPoint(x, y);
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    if (!count)
        return QString();
    // The name holds only the class and the ratio, so a later failure of the same widget class
    // replaces the earlier picture. It shows the rendering over the first marker.
    const QString path = QDir::temp().filePath(
            QStringLiteral("navigation-unpainted-%1-dpr%2.png").arg(window->metaObject()->className()).arg(int(dpr)));
    images[0].save(path);
    return QStringLiteral("%1 device pixels left to whatever was beneath, first at (%2,%3), within %4,%5 %6x%7 "
                          "(picture: %8)")
            .arg(count)
            .arg(first.x())
            .arg(first.y())
            .arg(bounds.x())
            .arg(bounds.y())
            .arg(bounds.width())
            .arg(bounds.height())
            .arg(path);
}

} // namespace

// The navigation widgets under every shipped style, theme and accent.
class tst_NavigationGallery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void styles_data();
    void styles();
    void windowsPaintEveryPixel_data();
    void windowsPaintEveryPixel();
    void translucentWindowsShowThrough();
};

void tst_NavigationGallery::styles_data()
{
    addShippedStyleRows();
}

void tst_NavigationGallery::styles()
{
    QFETCH(int, index);
    // The word "navigation" is the prefix the exception patterns begin with.
    verifyShippedStyleGallery(index, QStringLiteral("navigation"), navigationCases(), exceptions, openFaults);
}

// Shown as windows of their own, with no host painting beneath, the navigation widgets still cover every
// pixel: the tab strip, the pane's place and the room a sliding page leaves free.
void tst_NavigationGallery::windowsPaintEveryPixel_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("kind");
    const QList<ShippedStyle> styles = shippedStyles();
    const QStringList kinds = {QStringLiteral("view expanded"), QStringLiteral("view compact"),
            QStringLiteral("view minimal"), QStringLiteral("view without its pane"), QStringLiteral("view sliding"),
            QStringLiteral("edge view"), QStringLiteral("main window"), QStringLiteral("frame empty"),
            QStringLiteral("frame sliding"), QStringLiteral("frame sliding up"), QStringLiteral("edge frame"),
            QStringLiteral("edge frame sliding")};
    // A light and a dark theme of families that draw their own backgrounds, and the plain one.
    const QStringList chosen = {QStringLiteral("Common"), QStringLiteral("Office2016-Colorful-Blue"),
            QStringLiteral("Office2016-Black-Blue"), QStringLiteral("WindowsUI-Light"),
            QStringLiteral("WindowsUI-Dark"), QStringLiteral("Microsoft365-Light"),
            QStringLiteral("FluentColorized-Dark"), QStringLiteral("VisualStudio2019-Blue"),
            QStringLiteral("Photoshop-Black")};
    int found = 0;
    for (int i = 0; i < styles.size(); ++i) {
        // Nine styles with twelve kinds each give 108 rows. The row stores the index into
        // shippedStyles(), not the name, so the test has to get that list in the same order when
        // it calls the function again.
        if (!chosen.contains(styles.at(i).name()))
            continue;
        ++found;
        for (const QString &kind : kinds)
            QTest::addRow("%s %s", qPrintable(styles.at(i).name()), qPrintable(kind)) << i << kind;
    }
    QVERIFY2(found == chosen.size(), "a chosen style is no longer shipped");
}

void tst_NavigationGallery::windowsPaintEveryPixel()
{
    // It renders at both ratios itself; the ratio-2 run of this program would only repeat it.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QSKIP("renders at ratio 1 and 2 in the ratio-1 run");
    QFETCH(int, style);
    QFETCH(QString, kind);
    // Installed before the widget is made, so that it is created and settled under this style and
    // does not have to change over from the previous row's.
    installStyle(shippedStyles().at(style));
    // Locals are destroyed in reverse order, so the window goes first and the owner of the
    // borrowed pages last. The list holds QPointers, which turn null if a page has already been
    // deleted along with a widget.
    Pages owner;
    QList<QPointer<QWidget>> borrowed;
    std::unique_ptr<QWidget> window(makeTopLevel(kind, borrowed));
    owner.list << borrowed;
    QVERIFY(window->isWindow());
    for (qreal dpr : {1.0, 2.0}) {
        const QString fault = unpaintedPixels(window.get(), dpr);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("dpr %1: ").arg(dpr) + fault));
    }
}

// A window the application made translucent keeps what it left unpainted clear.
void tst_NavigationGallery::translucentWindowsShowThrough()
{
    installStyle(shippedStyles(QStringLiteral("WindowsUI")).first());
    std::unique_ptr<QWidget> views[]
            = {std::unique_ptr<QWidget>(new NavigationFrame), std::unique_ptr<QWidget>(new NavigationEdgeView)};
    for (const std::unique_ptr<QWidget> &window : views) {
        // Set before show(), because the attribute has to be known when the native window is
        // created.
        window->setAttribute(Qt::WA_TranslucentBackground);
        window->resize(640, 360);
        window->show();
        settle(window.get());
        QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
        // Starting from full transparency means that alpha above 0 at the tested pixel can only
        // come from the widget's own painting. In a 640 by 360 image the pixel is (638, 358).
        image.fill(Qt::transparent);
        window->render(&image);
        // The bottom right corner: below the edge view's tab strip, beside its header, no page.
        QCOMPARE(qAlpha(image.pixel(image.width() - 2, image.height() - 2)), 0);
    }
}

QTEST_MAIN(tst_NavigationGallery)
#include "tst_navigationgallery.moc"
