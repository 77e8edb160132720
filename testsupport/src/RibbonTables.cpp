/*
 * Builds a sample ribbon window in code and describes it as data for tests: visual states, objects
 * handed out by the ribbon API, and setters that take numbers. makeRibbonWindow supplies the
 * window for nearly all the tables, and the object names it assigns are how the callables find
 * their targets again. The table functions only assemble descriptions, so no window exists until a
 * stored create callable is run. The callables keep no pointer to a window; they receive one as an
 * argument and look up the bar or child afresh. registerRibbonGallery hands the gallery function
 * over under the key "ribbon", while the hand-over and hostile tables are simply returned.
 */
#include <VorlinTestSupport/RibbonTables.h>

#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidgetAction>
#include <VorlinRibbon/RibbonBackstageView.h>
#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonButton.h>
#include <VorlinRibbon/RibbonControl.h>
#include <VorlinRibbon/RibbonBarCustomizePage.h>
#include <VorlinRibbon/RibbonCustomizeDialog.h>
#include <VorlinRibbon/RibbonCustomizeManager.h>
#include <VorlinRibbon/RibbonGallery.h>
#include <VorlinRibbon/RibbonGalleryGroup.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonMainWindow.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonProgressBar.h>
#include <VorlinRibbon/RibbonQuickAccessBar.h>
#include <VorlinRibbon/RibbonSearchBar.h>
#include <VorlinRibbon/RibbonSliderPane.h>
#include <VorlinRibbon/RibbonStatusBar.h>
#include <VorlinRibbon/RibbonPageSystemRecentFileList.h>
#include <VorlinRibbon/RibbonSystemButton.h>
#include <VorlinRibbon/RibbonSystemMenu.h>
#include <VorlinRibbon/RibbonToolBarControl.h>
#include <VorlinRibbon/RibbonWidgetControl.h>

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

namespace {

// Draws the icon at three sizes instead of loading it, so no image resource is needed. All
// proportions follow the size: at 32 the coloured square is 30 by 30 with a corner radius of about
// 5.3, and the white square inside starts at 9.6 and is 12.8 wide.
QIcon ribbonIcon(const QColor &color)
{
    QIcon icon;
    for (int size : {16, 32, 64}) {
        QPixmap pm(size, size);
        // A new QPixmap holds undefined pixels. Without this fill the one-pixel margin and the
        // rounded corners would show whatever was in memory.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 6.0, size / 6.0);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(size * 0.3, size * 0.3, size * 0.4, size * 0.4));
        // Painting ends before the icon takes the pixmap, so it is not copied while a painter is
        // still active on it.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

// Gives null both for a null widget and for a widget of another class, which lets bar() pass "not
// a ribbon window" on as a null bar.
RibbonMainWindow *window(QWidget *w)
{
    return qobject_cast<RibbonMainWindow *>(w);
}

// The enter and call lambdas test this result for null. Most hand-over rows and hostile setters
// dereference it directly, so they must be given a window from makeRibbonWindow.
RibbonBar *bar(QWidget *w)
{
    RibbonMainWindow *mw = window(w);
    return mw ? mw->ribbonBar() : nullptr;
}

// Searches all descendants and needs both the object name and the type T to match, otherwise it
// returns null. The names are plain strings repeated in the tables, so renaming an object in
// makeRibbonWindow means changing the lookups too.
template<class T>
T *named(QWidget *w, const char *name)
{
    return w->findChild<T *>(QLatin1String(name));
}

} // namespace

// Each call builds a new, parentless window that the caller owns. Page order is part of the
// contract: Home is index 0 and Insert is index 1, and the tables address pages by those numbers.
// The order of groups matters as well, since group(0) of Home is expected to be there.
QWidget *makeRibbonWindow()
{
    auto *w = new RibbonMainWindow;
    w->setWindowTitle(QStringLiteral("Ribbon window"));
    RibbonBar *rb = w->ribbonBar();
    rb->addSystemButton(QStringLiteral("File"));
    // The system button is fetched back from the bar after being added, and the backstage is built
    // only if there is one. Lookups of "backstage" must therefore cope with finding nothing.
    if (RibbonSystemButton *system = rb->systemButton()) {
        // Parented to the window, which puts it within reach of findChild and ties its lifetime to
        // the window.
        auto *backstage = new RibbonBackstageView(w);
        backstage->setObjectName(QStringLiteral("backstage"));
        backstage->addAction(ribbonIcon(QColor(0x2E, 0x7D, 0xD2)), QStringLiteral("Save"));
        auto *info = new QLabel(QStringLiteral("Backstage page"));
        info->setObjectName(QStringLiteral("backstagePage"));
        backstage->addPage(info);
        system->setBackstage(backstage);
    }

    RibbonPage *home = rb->addPage(QStringLiteral("Home"));
    home->setObjectName(QStringLiteral("home"));
    RibbonGroup *clipboard = home->addGroup(QStringLiteral("Clipboard"));
    clipboard->setObjectName(QStringLiteral("clipboard"));
    clipboard->setOptionButtonVisible(true);
    auto *paste = new RibbonButtonControl;
    // The hover and pressed gallery states and two hand-over rows find the button by this name.
    paste->setObjectName(QStringLiteral("paste"));
    paste->setLabel(QStringLiteral("Paste"));
    paste->setLargeIcon(ribbonIcon(QColor(0x2E, 0x7D, 0xD2)));
    paste->setSmallIcon(ribbonIcon(QColor(0x2E, 0x7D, 0xD2)));
    clipboard->addControl(paste);
    QAction *cut = clipboard->addAction(ribbonIcon(QColor(0xD8, 0x43, 0x15)), QStringLiteral("Cut"), Qt::ToolButtonTextBesideIcon);
    // addAction returns the action, and naming it lets the "group action" row find it. Copy stays
    // unnamed because no table looks it up.
    cut->setObjectName(QStringLiteral("cut"));
    clipboard->addAction(ribbonIcon(QColor(0x38, 0x8E, 0x3C)), QStringLiteral("Copy"), Qt::ToolButtonTextBesideIcon);

    RibbonGroup *font = home->addGroup(QStringLiteral("Font"));
    font->setObjectName(QStringLiteral("font"));
    auto *combo = new RibbonComboBoxControl;
    combo->setObjectName(QStringLiteral("combo"));
    combo->widget()->addItems({QStringLiteral("Calibri"), QStringLiteral("Arial")});
    font->addControl(combo);
    font->addControl(new RibbonCheckBoxControl(QStringLiteral("Bold")));
    font->addControl(new RibbonRadioButtonControl(QStringLiteral("Italic")));

    RibbonGroup *styles = home->addGroup(QStringLiteral("Styles"));
    styles->setObjectName(QStringLiteral("styles"));
    // The window, not the gallery control, is the parent. The lookups that search for a
    // RibbonGalleryGroup by type alone depend on it being a descendant of the window and the only
    // one created here.
    auto *galleryGroup = new RibbonGalleryGroup(w);
    galleryGroup->setObjectName(QStringLiteral("galleryGroup"));
    // Gives Style 1 to Style 8 with hues 0, 40, 80 and so on up to 280. Hue stays below 360, the
    // limit fromHsv accepts; a tenth item would reach exactly 360 and break it.
    for (int i = 0; i < 8; ++i)
        galleryGroup->addItem(QStringLiteral("Style %1").arg(i + 1), ribbonIcon(QColor::fromHsv(i * 40, 160, 200)));
    auto *gallery = new RibbonGalleryControl;
    gallery->setObjectName(QStringLiteral("gallery"));
    // The control only wraps the gallery, so the items are attached through widget(). The group is
    // already filled at this point.
    gallery->widget()->setGalleryGroup(galleryGroup);
    styles->addControl(gallery);

    RibbonGroup *tools = home->addGroup(QStringLiteral("Tools"));
    tools->setObjectName(QStringLiteral("tools"));
    auto *toolbar = new RibbonToolBarControl;
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->addAction(ribbonIcon(QColor(0x6A, 0x1B, 0x9A)), QStringLiteral("Align"));
    toolbar->addAction(ribbonIcon(QColor(0x00, 0x83, 0x8F)), QStringLiteral("Wrap"));
    tools->addControl(toolbar);

    // Second page, hence index 1. Adding another page before it would shift page(1) in the
    // hand-over rows and the index 2 used by the contextual tab case.
    RibbonPage *insert = rb->addPage(QStringLiteral("Insert"));
    insert->setObjectName(QStringLiteral("insert"));
    RibbonGroup *tables = insert->addGroup(QStringLiteral("Tables"));
    tables->addAction(ribbonIcon(QColor(0x2E, 0x7D, 0xD2)), QStringLiteral("Table"), Qt::ToolButtonTextUnderIcon);

    rb->quickAccessBar()->addAction(ribbonIcon(QColor(0x2E, 0x7D, 0xD2)), QStringLiteral("Save"));

    auto *status = new RibbonStatusBar;
    status->setObjectName(QStringLiteral("statusbar"));
    status->addAction(QStringLiteral("Page 1 of 3"));
    status->addSeparator();
    status->addAction(QStringLiteral("Words: 42"));
    auto *zoom = new RibbonSliderPane;
    zoom->setObjectName(QStringLiteral("zoom"));
    // The range comes before the value so that 100 already lies inside 10 to 400 when it is set.
    zoom->setRange(10, 400);
    zoom->setValue(100);
    status->addPermanentWidget(zoom);
    w->setStatusBar(status);
    w->setCentralWidget(new QLabel(QStringLiteral("Document")));
    return w;
}

// -- gallery ------------------------------------------------------------------------------------------------

QList<GalleryCase> ribbonGalleryCases()
{
    // The first case, "normal", is the template: later window cases copy it by value and change
    // only what differs. Its state text also serves as a key, because the differs entries name
    // "normal" as the state to compare with.
    QList<GalleryCase> list;
    const QString name = QStringLiteral("RibbonMainWindow");
    const QSize size(860, 380);
    // Works in two stages: the outer call fixes an object name, and the returned function later
    // measures that child in whichever window it is given. mapTo converts to window coordinates,
    // so a control at (6, 4) in a group at (2, 60) of the window yields (8, 64). A missing or
    // hidden child gives an empty rectangle. Only the pointer to the name is captured, so pass
    // string literals, which outlive the stored function.
    auto child = [](const char *objectName) {
        return [objectName](QWidget *w) {
            QWidget *c = w->findChild<QWidget *>(QLatin1String(objectName));
            return c && c->isVisible() ? QRect(c->mapTo(w, QPoint()), c->size()) : QRect();
        };
    };
    GalleryCase c;
    c.widget = name;
    c.state = QStringLiteral("normal");
    // Stores the function without calling it.
    c.create = makeRibbonWindow;
    c.size = size;
    // The slider draws over the status bar's painting: measured against it.
    c.ink = {GalleryInk{QStringLiteral("status bar zoom slider"), child("zoom"), false, 0,
            [](QWidget *w) { return w->findChild<QWidget *>(QStringLiteral("zoom")); }}};
    list << c;

    // Copying also brings along the slider's ink entry. It is cleared here, as in the other
    // variants, so the slider is measured only in the normal state.
    GalleryCase hover = c;
    hover.state = QStringLiteral("hover");
    hover.ink.clear();
    hover.enter = [](QWidget *w) {
        // The TestSupport qualifier is required: inside this function the local GalleryCase named
        // hover hides the helper of the same name.
        if (RibbonButtonControl *paste = named<RibbonButtonControl>(w, "paste"))
            TestSupport::hover(paste);
    };
    // Limits the comparison to the rectangle of the Paste control. The name "paste" must match the
    // object the enter step acts on, or the comparison would look at an area that was not hovered.
    hover.differs = {GalleryDiff{QStringLiteral("normal"), QStringLiteral("hovered large button"), child("paste")}};
    list << hover;

    GalleryCase pressed = c;
    pressed.state = QStringLiteral("pressed");
    pressed.ink.clear();
    pressed.enter = [](QWidget *w) {
        // The press goes to the button inside the control when there is one, and to the control
        // itself otherwise. The cast gives both branches of the conditional a common type, QWidget
        // pointer, since the two classes are otherwise unrelated for that operator.
        if (RibbonButtonControl *paste = named<RibbonButtonControl>(w, "paste"))
            TestSupport::press(paste->widget() ? static_cast<QWidget *>(paste->widget()) : paste);
    };
    pressed.differs = {GalleryDiff{QStringLiteral("normal"), QStringLiteral("pressed large button"), child("paste")}};
    list << pressed;

    GalleryCase contextual = c;
    contextual.state = QStringLiteral("contextual tab");
    contextual.ink.clear();
    // The extra page is part of creating the window rather than of an enter step, so this case
    // leaves makeRibbonWindow and the other cases unchanged.
    contextual.create = [] {
        QWidget *w = makeRibbonWindow();
        RibbonPage *page = bar(w)->addPage(QStringLiteral("Design"));
        page->setContextTitle(QStringLiteral("Table Tools"));
        page->setContextColor(ContextColorGreen);
        page->addGroup(QStringLiteral("Layout"))
                ->addAction(QIcon(), QStringLiteral("Merge"), Qt::ToolButtonTextBesideIcon);
        bar(w)->setContextualTabsVisible(true);
        // Index 2 is the Design page just added, after Home at 0 and Insert at 1. Contextual tabs
        // are switched on first, so the page is selected once its tab may be shown.
        bar(w)->setCurrentPageIndex(2);
        return w;
    };
    list << contextual;

    GalleryCase simplified = c;
    simplified.state = QStringLiteral("simplified");
    simplified.ink.clear();
    simplified.enter = [](QWidget *w) {
        if (RibbonBar *b = bar(w)) {
            // The mode is made available first and switched on second. The matching hand-over call
            // uses the same pair in the same order.
            b->setSimplifiedModeEnabled(true);
            b->setSimplifiedMode(true);
        }
    };
    list << simplified;

    GalleryCase backstage = c;
    backstage.state = QStringLiteral("backstage");
    backstage.ink.clear();
    backstage.enter = [](QWidget *w) {
        if (RibbonBackstageView *view = named<RibbonBackstageView>(w, "backstage"))
            view->open();
        // Lets events already queued by opening the view be handled before the step returns. It
        // runs even if no view was found.
        QCoreApplication::processEvents();
    };
    list << backstage;

    // A message over the status bar, a permanent label and a plain tool button: they take the bar's own
    // text colour, which must read on whatever the style fills the bar with.
    GalleryCase message = c;
    message.state = QStringLiteral("status message");
    message.ink.clear();
    // The additional widgets are added at creation and the message is shown later in enter, so the
    // text appears over a bar that already holds them.
    message.create = [] {
        QWidget *w = makeRibbonWindow();
        if (RibbonStatusBar *s = named<RibbonStatusBar>(w, "statusbar")) {
            s->addPermanentWidget(new QLabel(QStringLiteral("Ln 12")));
            auto *button = new QToolButton;
            button->setText(QStringLiteral("100%"));
            // An auto-raise button normally draws no frame until the mouse is over it, which
            // leaves its text directly on the bar's fill.
            button->setAutoRaise(true);
            s->addPermanentWidget(button);
        }
        return w;
    };
    message.enter = [](QWidget *w) {
        if (RibbonStatusBar *s = named<RibbonStatusBar>(w, "statusbar"))
            s->showMessage(QStringLiteral("Ready"));
        QCoreApplication::processEvents();
    };
    list << message;

    GalleryCase disabled = c;
    disabled.state = QStringLiteral("disabled");
    disabled.ink.clear();
    disabled.incidental = true;
    disabled.enter = [](QWidget *w) {
        if (RibbonBar *b = bar(w))
            b->setEnabled(false);
    };
    // The bar is given no object name in makeRibbonWindow, so child() cannot find it and the
    // rectangle is worked out here. Unlike child(), this does not check visibility.
    disabled.differs = {GalleryDiff{QStringLiteral("normal"), QStringLiteral("disabled ribbon"), [](QWidget *w) {
        RibbonBar *b = bar(w);
        return b ? QRect(b->mapTo(w, QPoint()), b->size()) : QRect();
    }}};
    list << disabled;

    // The application menu open, with its recent-file page.
    GalleryCase menu;
    // Starts from an empty case instead of a copy of the normal one, because widget name, size,
    // window and target all differ. Its window gives the system button a menu where
    // makeRibbonWindow gives it a backstage.
    menu.widget = QStringLiteral("RibbonSystemMenu");
    menu.state = QStringLiteral("open");
    menu.size = QSize(640, 320);
    menu.create = []() -> QWidget * {
        auto *w = new RibbonMainWindow;
        w->setWindowTitle(QStringLiteral("Ribbon window"));
        RibbonBar *rb = w->ribbonBar();
        rb->addSystemButton(QStringLiteral("File"));
        rb->addPage(QStringLiteral("Home"))->addGroup(QStringLiteral("Clipboard"));
        if (RibbonSystemButton *system = rb->systemButton()) {
            // Owned by the ribbon bar through its parent, so it is destroyed with the window. The
            // button is told about it only at the end, once all entries are in place.
            auto *m = new RibbonSystemMenu(rb);
            m->setObjectName(QStringLiteral("systemMenu"));
            m->addAction(ribbonIcon(QColor(0x2E, 0x7D, 0xD2)), QStringLiteral("New"));
            m->addAction(ribbonIcon(QColor(0x38, 0x8E, 0x3C)), QStringLiteral("Open"));
            m->addSeparator();
            m->addAction(QStringLiteral("Close"));
            RibbonPageSystemRecentFileList *recent = m->addPageRecentFile(QString());
            // The size is set before the names arrive, and it matches the three names passed
            // below.
            recent->setSize(3);
            recent->updateRecentFileActions(
                    {QStringLiteral("Report.txt"), QStringLiteral("Budget.txt"), QStringLiteral("Notes.txt")});
            m->addPopupBarAction(QStringLiteral("Options"));
            system->setSystemMenu(m);
        }
        w->setCentralWidget(new QLabel(QStringLiteral("Document")));
        return w;
    };
    menu.enter = [](QWidget *w) {
        // Each step guards the next: no bar means no button, and no button means no menu. The menu
        // opens with its corner at the lower left of the button; a button 24 high at screen
        // position (100, 50) gives (100, 74).
        RibbonBar *b = bar(w);
        RibbonSystemButton *system = b ? b->systemButton() : nullptr;
        if (RibbonSystemMenu *m = system ? system->systemMenu() : nullptr)
            m->popup(system->mapToGlobal(QPoint(0, system->height())));
        QCoreApplication::processEvents();
    };
    // Names the menu as the widget to look at instead of the window that create returned. The
    // result is null if the menu does not exist or is not showing, so a failed popup is not
    // mistaken for an open menu.
    menu.target = [](QWidget *w) -> QWidget * {
        RibbonBar *b = bar(w);
        RibbonSystemButton *system = b ? b->systemButton() : nullptr;
        RibbonSystemMenu *m = system ? system->systemMenu() : nullptr;
        return m && m->isVisible() ? m : nullptr;
    };
    list << menu;
    return list;
}

void registerRibbonGallery()
{
    registerGalleryProvider(QStringLiteral("ribbon"), ribbonGalleryCases);
}

// -- hand-over ----------------------------------------------------------------------------------------------

QList<HandOverTable> ribbonHandOverTables()
{
    // The owner says how to get a window and which calls can be made on it; the rows added further
    // down say which objects can be fetched from it.
    HandOverOwner owner;
    owner.name = QStringLiteral("RibbonMainWindow");
    owner.size = QSize(900, 420);
    owner.create = makeRibbonWindow;
    // Maps a missing bar to a null page, so callers need a single null check. It captures nothing,
    // and the call lambdas hold their own copies, so they stay valid after this function returns.
    auto page = [](QWidget *w, int i) -> RibbonPage * { return bar(w) ? bar(w)->page(i) : nullptr; };
    // Each entry pairs a label with an action on the window. Several go to one value and then on
    // to another within the same entry, so both transitions are exercised. clearPages stays at the
    // end because entries such as "group addAction" need pages to work on.
    owner.calls = {
            {QStringLiteral("setSimplifiedMode(true)"), [](QWidget *w) {
                 if (RibbonBar *b = bar(w)) {
                     b->setSimplifiedModeEnabled(true);
                     b->setSimplifiedMode(true);
                 }
             }},
            {QStringLiteral("setSimplifiedMode(false)"), [](QWidget *w) { if (RibbonBar *b = bar(w)) b->setSimplifiedMode(false); }},
            {QStringLiteral("setSearchBarAppearance"), [](QWidget *w) {
                 if (RibbonBar *b = bar(w)) {
                     b->setSearchBarAppearance(RibbonBar::SearchBarCompact);
                     b->setSearchBarAppearance(RibbonBar::SearchBarCentral);
                 }
             }},
            {QStringLiteral("setQuickAccessBarPosition"), [](QWidget *w) {
                 if (RibbonBar *b = bar(w)) {
                     b->setQuickAccessBarPosition(RibbonBar::BottomPosition);
                     b->setQuickAccessBarPosition(RibbonBar::TopPosition);
                 }
             }},
            {QStringLiteral("quickAccessBar()->addAction"), [](QWidget *w) {
                 // The condition covers both the bar and its quick access bar, so the entry does
                 // nothing if either is absent.
                 if (RibbonBar *b = bar(w); b && b->quickAccessBar())
                     b->quickAccessBar()->addAction(QIcon(), QStringLiteral("Added"));
             }},
            {QStringLiteral("setMinimized"), [](QWidget *w) {
                 if (RibbonBar *b = bar(w)) {
                     b->setMinimized(true);
                     b->setMinimized(false);
                 }
             }},
            {QStringLiteral("setCurrentPageIndex"), [](QWidget *w) {
                 if (RibbonBar *b = bar(w)) {
                     // Goes to the last page before the first, so there is a real change even when
                     // page 0 is already current. With the window as built, pageCount() is 2 and
                     // the indexes are 1 and then 0.
                     b->setCurrentPageIndex(b->pageCount() - 1);
                     b->setCurrentPageIndex(0);
                 }
             }},
            {QStringLiteral("setOptionButtonAction"), [page](QWidget *w) {
                 // The group count is checked before group(0) is used, so a page without groups is
                 // skipped.
                 if (RibbonPage *p = page(w, 0); p && p->groupCount() > 0)
                     p->group(0)->setOptionButtonAction(new QAction(QStringLiteral("Options")));
             }},
            {QStringLiteral("group addAction"), [page](QWidget *w) {
                 if (RibbonPage *p = page(w, 0)) {
                     // On the window as built this adds four actions, one each to Clipboard, Font,
                     // Styles and Tools. The loop adds to the groups but never to the page's list
                     // of groups.
                     for (RibbonGroup *g : p->groups())
                         g->addAction(QIcon(), QStringLiteral("More"), Qt::ToolButtonTextBesideIcon);
                 }
             }},
            {QStringLiteral("addPage"), [](QWidget *w) {
                 if (RibbonBar *b = bar(w))
                     b->addPage(QStringLiteral("Added"))->addGroup(QStringLiteral("Group"));
             }},
            {QStringLiteral("setKeyTipsEnable"), [](QWidget *w) { if (RibbonBar *b = bar(w)) b->setKeyTipsEnable(false); }},
            {QStringLiteral("setContextualTabsVisible"), [](QWidget *w) { if (RibbonBar *b = bar(w)) b->setContextualTabsVisible(true); }},
            {QStringLiteral("updateLayout"), [](QWidget *w) { if (RibbonBar *b = bar(w)) b->updateLayout(); }},
            {QStringLiteral("status bar addAction"), [](QWidget *w) {
                 if (auto *s = named<RibbonStatusBar>(w, "statusbar"))
                     s->addAction(QStringLiteral("Added"));
             }},
            // Walks every page of the options dialog, marks it changed, applies and cancels.
            {QStringLiteral("customizeDialog pages"), [](QWidget *w) {
                 RibbonBar *b = bar(w);
                 RibbonCustomizeDialog *dialog = b ? b->customizeDialog() : nullptr;
                 // No bar and no dialog end up at the same early return, so the walk below can use
                 // the dialog freely.
                 if (!dialog)
                     return;
                 dialog->show();
                 for (int i = 0; i < dialog->pageCount(); ++i) {
                     dialog->setCurrentPageIndex(i);
                     if (QWidget *p = dialog->pageByIndex(i)) {
                         (void)p->windowTitle();
                         // The page is known only as a QWidget, so "modified" is looked up by name
                         // at run time. A page that has no such method makes the call return
                         // false, and the walk continues with the next page.
                         QMetaObject::invokeMethod(p, "modified");
                     }
                 }
                 // Applying comes before rejecting so that the changes marked in the loop go
                 // through apply() while the dialog is still open.
                 dialog->apply();
                 dialog->reject();
                 dialog->hide();
             }},
            {QStringLiteral("clearPages"), [](QWidget *w) { if (RibbonBar *b = bar(w)) b->clearPages(); }},
    };

    // The owner is copied into the table here, so it has to be complete by now; a call added to
    // owner afterwards would not reach the table.
    HandOverTable table{owner, {}};
    // Captures the table by reference, which is fine because it is used only while this function
    // runs. The last argument is left at its empty default by the rows below.
    auto row = [&table](const QString &name, std::function<QObject *(QWidget *)> f, const QString &open = QString()) {
        table.rows.append(HandOverRow{name, std::move(f), open});
    };
    // The explicit QObject return type lets getters for unrelated classes share one signature.
    // This getter yields null without a bar, whereas those that go on to call a member of the bar
    // need one.
    row(QStringLiteral("ribbonBar()"), [](QWidget *w) -> QObject * { return bar(w); });
    row(QStringLiteral("systemButton()"), [](QWidget *w) -> QObject * { return bar(w)->systemButton(); });
    row(QStringLiteral("simplifiedAction()"), [](QWidget *w) -> QObject * { return bar(w)->simplifiedAction(); });
    row(QStringLiteral("searchBar()"), [](QWidget *w) -> QObject * { return bar(w)->searchBar(); });
    row(QStringLiteral("quickAccessBar()"), [](QWidget *w) -> QObject * { return bar(w)->quickAccessBar(); });
    row(QStringLiteral("actionCustomizeButton()"),
            [](QWidget *w) -> QObject * { return bar(w)->quickAccessBar()->actionCustomizeButton(); });
    row(QStringLiteral("progressBar()"), [](QWidget *w) -> QObject * { return bar(w)->progressBar(); });
    // Picks Insert, the page that is not at index 0, while group(0) below goes through Home and so
    // reaches Clipboard.
    row(QStringLiteral("page(1)"), [](QWidget *w) -> QObject * { return bar(w)->page(1); });
    row(QStringLiteral("currentPage()"), [](QWidget *w) -> QObject * { return bar(w)->currentPage(); });
    row(QStringLiteral("group(0)"), [](QWidget *w) -> QObject * { return bar(w)->page(0)->group(0); });
    row(QStringLiteral("optionButtonAction()"),
            [](QWidget *w) -> QObject * { return named<RibbonGroup>(w, "clipboard")->optionButtonAction(); });
    row(QStringLiteral("group action"), [](QWidget *w) -> QObject * { return w->findChild<QAction *>(QStringLiteral("cut")); });
    row(QStringLiteral("button control"), [](QWidget *w) -> QObject * { return named<RibbonButtonControl>(w, "paste"); });
    row(QStringLiteral("button control widget()"),
            [](QWidget *w) -> QObject * { return named<RibbonButtonControl>(w, "paste")->widget(); });
    row(QStringLiteral("combo control widget()"),
            [](QWidget *w) -> QObject * { return named<RibbonComboBoxControl>(w, "combo")->widget(); });
    row(QStringLiteral("gallery control widget()"),
            [](QWidget *w) -> QObject * { return named<RibbonGalleryControl>(w, "gallery")->widget(); });
    // Found by type alone, which is unambiguous as long as the window holds a single gallery
    // group.
    row(QStringLiteral("gallery group"), [](QWidget *w) -> QObject * { return w->findChild<RibbonGalleryGroup *>(); });
    row(QStringLiteral("tool-bar control"), [](QWidget *w) -> QObject * { return named<RibbonToolBarControl>(w, "toolbar"); });
    // The tool bar a group makes for itself when its controls are grouped; the group keeps adding to it.
    row(QStringLiteral("controls-grouping tool bar"), [](QWidget *w) -> QObject * {
        RibbonGroup *group = named<RibbonGroup>(w, "clipboard");
        // Grouping has to be on before the action is added, otherwise the new action would not go
        // through the grouped path. The last control is then returned: with a count of 3 that is
        // index 2. Running this getter changes the window, and each run adds another Format
        // action.
        group->setControlsGrouping(true);
        group->addAction(QIcon(), QStringLiteral("Format"), Qt::ToolButtonTextBesideIcon);
        return group->controlByIndex(group->controlCount() - 1);
    });
    // A control handed to the group by the application, deleted with the group it was added to.
    row(QStringLiteral("group with added controls"), [](QWidget *w) -> QObject * { return named<RibbonGroup>(w, "font"); });
    row(QStringLiteral("status bar"), [](QWidget *w) -> QObject * { return named<RibbonStatusBar>(w, "statusbar"); });
    row(QStringLiteral("status bar slider pane"), [](QWidget *w) -> QObject * { return named<RibbonSliderPane>(w, "zoom"); });
    row(QStringLiteral("backstage"), [](QWidget *w) -> QObject * { return named<RibbonBackstageView>(w, "backstage"); });
    row(QStringLiteral("backstage page"), [](QWidget *w) -> QObject * { return w->findChild<QLabel *>(QStringLiteral("backstagePage")); });
    row(QStringLiteral("customizeManager()"), [](QWidget *w) -> QObject * { return bar(w)->customizeManager(); });
    // A page the application inserted into the options dialog, and one of the dialog's own.
    row(QStringLiteral("customizeDialog inserted page"), [](QWidget *w) -> QObject * {
        // Creates a new page on each run, so repeated calls do not return the same object. The
        // page is titled first, inserted in second position and then made current.
        RibbonCustomizeDialog *dialog = bar(w)->customizeDialog();
        auto *page = new RibbonBarCustomizePage(bar(w));
        page->setWindowTitle(QStringLiteral("Inserted"));
        dialog->insertPage(1, page);
        dialog->setCurrentPage(page);
        return page;
    });
    // The row above inserts at index 1, so index 0 is still one of the dialog's own pages even if
    // both run on the same window.
    row(QStringLiteral("customizeDialog pageByIndex(0)"),
            [](QWidget *w) -> QObject * { return bar(w)->customizeDialog()->pageByIndex(0); });
    return {table};
}

// -- hostile numbers ----------------------------------------------------------------------------------------

QList<HostileTable> ribbonHostileTables()
{
    HostileTable table;
    table.name = QStringLiteral("RibbonMainWindow");
    table.target.size = QSize(900, 420);
    table.target.create = makeRibbonWindow;
    // Gives the ribbon bar's rectangle in window coordinates, the same region that hideData below
    // takes off the screen. The two should keep describing the same widget.
    table.target.dataArea = [](QWidget *w) {
        RibbonBar *b = bar(w);
        return b ? QRect(b->mapTo(w, QPoint()), b->size()) : QRect();
    };
    table.target.hideData = [](QWidget *w) {
        if (RibbonBar *b = bar(w))
            b->hide();
    };
    // Looks the gallery up in the window passed in rather than remembering one, so a setter works
    // on any freshly built window. There is no null check; the control named "gallery" must exist.
    auto gallery = [](QWidget *w) { return named<RibbonGalleryControl>(w, "gallery")->widget(); };
    auto sizeDef = [](QWidget *w, RibbonControlSizeDefinition::GroupSize size) {
        return named<RibbonComboBoxControl>(w, "combo")->sizeDefinition(size);
    };
    // Adapts a setter taking int to the double that NumericSetter passes. The conversion cuts off
    // the fraction towards zero, so 2.7 becomes 2 and -2.7 becomes -2. The callable is captured by
    // copy, since the temporary lambda passed in is gone once this returns.
    auto integer = [](const QString &name, std::function<void(QWidget *, int)> f) {
        return NumericSetter{name, [f](QWidget *w, double v) { f(w, int(v)); }, true, true};
    };
    // Where a setter needs more than one number, a single value fills in: item size is v by v and
    // all four margins are v. The slider's setRange varies only the lower end, so 500 asks for 500
    // to 400, a minimum above the maximum. movePage moves page 0 to v, and with two pages only 0
    // and 1 are real positions.
    table.setters = {
            integer(QStringLiteral("group setSpacing"), [](QWidget *w, int v) { named<RibbonGroup>(w, "font")->setSpacing(v); }),
            integer(QStringLiteral("gallery setColumnCount"), [gallery](QWidget *w, int v) { gallery(w)->setColumnCount(v); }),
            integer(QStringLiteral("gallery setRowCount"), [gallery](QWidget *w, int v) { gallery(w)->setRowCount(v); }),
            integer(QStringLiteral("gallery setMinimumColumnCount"),
                    [gallery](QWidget *w, int v) { gallery(w)->setMinimumColumnCount(v); }),
            integer(QStringLiteral("gallery setMaximumColumnCount"),
                    [gallery](QWidget *w, int v) { gallery(w)->setMaximumColumnCount(v); }),
            integer(QStringLiteral("gallery setItemSize"), [gallery](QWidget *w, int v) { gallery(w)->setItemSize(QSize(v, v)); }),
            integer(QStringLiteral("gallery setItemMargins"),
                    [gallery](QWidget *w, int v) { gallery(w)->setItemMargins(QMargins(v, v, v, v)); }),
            integer(QStringLiteral("gallery group setSize"),
                    [](QWidget *w, int v) { w->findChild<RibbonGalleryGroup *>()->setSize(QSize(v, v)); }),
            integer(QStringLiteral("size definition setVisualIndex"), [sizeDef](QWidget *w, int v) {
                // The index is changed on the combo's large-size definition first. The group is
                // then given its own current size definition again, so that call is made with the
                // new index already in place.
                sizeDef(w, RibbonControlSizeDefinition::GroupLarge)->setVisualIndex(v);
                named<RibbonGroup>(w, "font")->setSizeDefinition(named<RibbonGroup>(w, "font")->sizeDefinition());
            }),
            integer(QStringLiteral("size definition setMinimumItemCount"), [gallery](QWidget *w, int v) {
                // Size definitions belong to the control and not to the gallery inside it, so the
                // control is looked up by name here. The gallery helper returns only the inner
                // widget and is of no use for this.
                named<RibbonGalleryControl>(w, "gallery")->sizeDefinition(RibbonControlSizeDefinition::GroupLarge)->setMinimumItemCount(v);
                (void)gallery;
            }),
            integer(QStringLiteral("size definition setMaximumItemCount"), [](QWidget *w, int v) {
                named<RibbonGalleryControl>(w, "gallery")->sizeDefinition(RibbonControlSizeDefinition::GroupLarge)->setMaximumItemCount(v);
            }),
            integer(QStringLiteral("slider pane setRange"), [](QWidget *w, int v) { named<RibbonSliderPane>(w, "zoom")->setRange(v, 400); }),
            integer(QStringLiteral("slider pane setValue"), [](QWidget *w, int v) { named<RibbonSliderPane>(w, "zoom")->setValue(v); }),
            integer(QStringLiteral("slider pane setSingleStep"),
                    [](QWidget *w, int v) { named<RibbonSliderPane>(w, "zoom")->setSingleStep(v); }),
            integer(QStringLiteral("setCurrentPageIndex"), [](QWidget *w, int v) { bar(w)->setCurrentPageIndex(v); }),
            integer(QStringLiteral("page(i)"), [](QWidget *w, int v) { (void)bar(w)->page(v); }),
            integer(QStringLiteral("movePage"), [](QWidget *w, int v) { bar(w)->movePage(0, v); }),
            integer(QStringLiteral("removePage(i)"), [](QWidget *w, int v) { bar(w)->removePage(v); }),
            integer(QStringLiteral("gallery setCheckedIndex"), [gallery](QWidget *w, int v) { gallery(w)->setCheckedIndex(v); }),
            integer(QStringLiteral("gallery ensureVisible"), [gallery](QWidget *w, int v) { gallery(w)->ensureVisible(v); }),
    };
    // Out-of-range page indexes leave the bar as it was; removePage(i) with a
    // valid index is covered elsewhere.
    return {table};
}

} // namespace TestSupport
VORLIN_END_NAMESPACE
