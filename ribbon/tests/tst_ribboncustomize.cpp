/*
 * Exercises a ribbon's customization manager by editing a model of pages, groups and commands and
 * comparing the model with the live ribbon. An edit lands in a working copy captured from the
 * ribbon on first use, apply() carries it over to the widgets, clear() throws the copy away, and
 * setDefaultState() takes the snapshot that reset() goes back to. A true second argument to the
 * list getters reads that snapshot, false the working copy. Ids for actions, pages and groups,
 * action categories and the clean-up after destroyed objects are covered as well.
 */
#include "ribboncustomizefixture.h"

VORLIN_USE_NAMESPACE

namespace {
// Counts the parent changes of watched widgets: a page or group taken off and put back shows up here.
class ParentWatch : public QObject
{
public:
    int changes = 0;
    void watch(QObject *object) { object->installEventFilter(this); }

protected:
    // ParentChange reaches a widget after its parent has been switched, so taking a page off and
    // putting it back counts at least twice, while leaving it in place counts zero.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ParentChange)
            ++changes;
        // Returning false lets the event go on to the widget; true would swallow it and alter the
        // behaviour being observed.
        return false;
    }
};
} // namespace

// Every test builds its own bar or fixture, so ids, snapshots and the modified flag do not carry
// over from one test to the next.
class tst_RibbonCustomize : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row
    // that slot adds.
    void derivedActionIds_data();
    void derivedActionIds();
    void derivedPageAndGroupIds();
    void givenIds();
    void actionCategories();
    void groupCategory();
    void workingCopyIsLazy();
    void workingCopyWithoutQuickAccessBar();
    void changedOncePerChange();
    void applyKeepsPagesWhenOrderUnchanged();
    void applyMovedPageKeepsIndex();
    void applyDeletedPages();
    void applyRebuildsUserGroupsOnly();
    void applyQuickAccessBar();
    void resetWithoutDefaultState();
    void resetOnePartKeepsTheOther_data();
    void resetOnePartKeepsTheOther();
    void destroyedActionLeavesModel();
    void destroyedPagesAndGroupsArePruned();
    void defaultStateTakenAgainAfterUserPages();
};

void tst_RibbonCustomize::derivedActionIds_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("ids");

    // Each character that is not an ASCII letter or digit turns into one underscore: the space and
    // ampersand give two, the three dots give three. Later actions with the same text get _1 and
    // _2 after the full base id.
    QTest::newRow("punctuation") << QString() << "Save &As..."
                                 << QStringList {"Save__As___", "Save__As____1", "Save__As____2"};
    QTest::newRow("object name kept as it is") << "file.open" << "Open" << QStringList {"file.open", "file.open_1"};
    QTest::newRow("non-ASCII letters") << QString() << QString::fromUtf8("Größe") << QStringList {"Gr__e"};
    QTest::newRow("nothing to derive from") << QString() << QString() << QStringList {QString()};
}

void tst_RibbonCustomize::derivedActionIds()
{
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    QFETCH(QStringList, ids);

    // The bar is created anew for each row, so the duplicate numbering starts from the bare id
    // again.
    RibbonBar bar;
    RibbonCustomizeManager *manager = bar.customizeManager();
    const QString base = ids.first();
    for (int i = 0; i < ids.size(); ++i) {
        auto *action = new QAction(text, &bar);
        action->setObjectName(objectName);
        // The warning names the base id every time, also for the third action, which ends up with
        // _2. It has to be announced before the call that triggers it, and an announced message
        // that never arrives fails the test.
        if (i > 0)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("A duplicate QAction ID '%1' has been detected.").arg(base)));
        manager->setActionId(action);
        QCOMPARE(manager->actionId(action), ids.at(i));
    }
    // An action with neither object name nor text gets no id and stays out of the registry, hence
    // 0 instead of 1 for the last row.
    QCOMPARE(manager->actionsAll().size(), base.isEmpty() ? 0 : ids.size());
}

void tst_RibbonCustomize::derivedPageAndGroupIds()
{
    RibbonBar bar;
    RibbonPage *first = bar.addPage(QStringLiteral("Home"));
    RibbonPage *second = bar.addPage(QStringLiteral("Home"));
    RibbonGroup *a = first->addGroup(QStringLiteral("Font & Style"));
    RibbonGroup *b = second->addGroup(QStringLiteral("Font & Style"));
    RibbonGroup *named = second->addGroup(QStringLiteral("Other"));
    // The object name must be set before setDefaultState() below, since that call hands out the
    // ids. It takes precedence over the title and keeps its colon.
    named->setObjectName(QStringLiteral("group:other"));

    QTest::ignoreMessage(QtWarningMsg, "A duplicate Vorlin::RibbonPage ID 'Home' has been detected.");
    QTest::ignoreMessage(QtWarningMsg, "A duplicate Vorlin::RibbonGroup ID 'Font___Style' has been detected.");
    // Taking the snapshot gives ids to the pages and groups present. Group ids are unique across
    // the whole bar, not per page: the two equal groups sit on different pages and the second
    // still becomes Font___Style_1.
    bar.customizeManager()->setDefaultState();
    RibbonCustomizeManager *manager = bar.customizeManager();
    QCOMPARE(manager->pageId(first), QStringLiteral("Home"));
    QCOMPARE(manager->pageId(second), QStringLiteral("Home_1"));
    QCOMPARE(manager->groupId(a), QStringLiteral("Font___Style"));
    QCOMPARE(manager->groupId(b), QStringLiteral("Font___Style_1"));
    QCOMPARE(manager->groupId(named), QStringLiteral("group:other"));
}

void tst_RibbonCustomize::givenIds()
{
    RibbonBar bar;
    RibbonCustomizeManager *manager = bar.customizeManager();
    QAction first(QStringLiteral("First"));
    QAction second(QStringLiteral("Second"));
    QAction separator;
    separator.setSeparator(true);

    manager->setActionId(&first, QStringLiteral("cmd"));
    QCOMPARE(manager->actionId(&first), QStringLiteral("cmd"));
    // The first id sticks: a second call for the same action changes nothing.
    manager->setActionId(&first, QStringLiteral("other"));
    QCOMPARE(manager->actionId(&first), QStringLiteral("cmd"));
    // A given id that is taken is dropped silently: no id at all, not a derived one.
    manager->setActionId(&second, QStringLiteral("cmd"));
    QCOMPARE(manager->actionId(&second), QString());
    // Separators and null pointers are ignored, so the registry below holds just the first action.
    manager->setActionId(&separator, QStringLiteral("sep"));
    manager->setActionId(nullptr, QStringLiteral("null"));
    QCOMPARE(manager->actionsAll(), QList<QAction *>() << &first);
}

void tst_RibbonCustomize::actionCategories()
{
    RibbonFixture f;
    RibbonCustomizeManager *m = f.manager;
    m->addAllActionsCategory(QStringLiteral("All Commands"));
    m->addToCategory(QStringLiteral("Popular"), f.save);
    // Adding an action twice is not filtered: the category then lists it twice, although the
    // action has a single id.
    m->addToCategory(QStringLiteral("Popular"), f.save);
    m->addToCategory(QStringLiteral("Edit"), f.cut);
    m->addToCategory(QStringLiteral("Edit"), f.paste);
    // An empty category name is refused, and the action gets no id from the attempt either: bold
    // is missing from the full list further down.
    m->addToCategory(QString(), f.bold);
    // Names come back sorted, not in the order they were added, and the all-actions category is
    // not among them.
    QCOMPARE(m->categories(), QStringList({"Edit", "Popular"}));
    QCOMPARE(m->actionsByCategory(QStringLiteral("Popular")), QList<QAction *>({f.save, f.save}));
    QCOMPARE(m->actionsByCategory(QStringLiteral("Edit")), QList<QAction *>({f.cut, f.paste}));
    QVERIFY(m->actionsByCategory(QStringLiteral("Unknown")).isEmpty());

    // Every action with an id, by id: Cut, Paste, Save.
    const QList<QAction *> all {f.cut, f.paste, f.save};
    QCOMPARE(m->actionsByCategory(QString()), all);
    QCOMPARE(m->actionsByCategory(QStringLiteral("All Commands")), all);
    QCOMPARE(m->actionsAll(), all);

    // One call takes out both entries for the action, and a category left empty disappears from
    // the list. The action keeps its id, so it still shows up in actionsAll().
    m->removeFromCategory(QStringLiteral("Popular"), f.save);
    QCOMPARE(m->categories(), QStringList({"Edit"}));
    m->removeFromCategory(QStringLiteral("Unknown"), f.save);
    QCOMPARE(m->actionsAll(), all);

    // Pages and tool bars: the first category wins.
    m->addToCategory(QStringLiteral("Main"), f.home);
    m->addToCategory(QStringLiteral("Other"), f.home);
    m->addToCategory(QStringLiteral("Main"), static_cast<QToolBar *>(f.quick()));
    QCOMPARE(m->pagesByCategory(QStringLiteral("Main")), QList<RibbonPage *>() << f.home);
    QVERIFY(m->pagesByCategory(QStringLiteral("Other")).isEmpty());
    QCOMPARE(m->toolBarsByCategory(QStringLiteral("Main")), QList<QToolBar *>() << f.quick());
}

void tst_RibbonCustomize::groupCategory()
{
    RibbonFixture f;
    RibbonCustomizeManager *m = f.manager;
    // Has no text on purpose: it is skipped when the group's commands are gathered and never gets
    // an id.
    auto *untitled = new QAction(f.font);
    f.font->addAction(untitled);
    // The mnemonic ampersand is stripped from the category name, so lookups use the plain word.
    m->addToCategory(QStringLiteral("&Formatting"), f.font);
    QCOMPARE(m->groupsByCategory(QStringLiteral("Formatting")), QList<RibbonGroup *>() << f.font);
    // The group's own commands with text, then those of its tool-bar control.
    QCOMPARE(m->actionsByCategory(QStringLiteral("Formatting")), QList<QAction *>({f.bold, f.underline}));
    QCOMPARE(m->actionId(f.underline), QStringLiteral("Underline"));
    QCOMPARE(m->actionId(untitled), QString());

    // The group already belongs to a category, so the call has no effect and does not even create
    // the new, empty one.
    m->addToCategory(QStringLiteral("Again"), f.font);
    QVERIFY(m->groupsByCategory(QStringLiteral("Again")).isEmpty());
    QCOMPARE(m->categories(), QStringList({"Formatting"}));
}

void tst_RibbonCustomize::workingCopyIsLazy()
{
    RibbonFixture f;
    RibbonCustomizeManager *m = f.manager;
    m->setDefaultState();
    const QList<RibbonPage *> pages {f.home, f.insert, f.view};
    QCOMPARE(m->pages(false), pages);
    // A null entry in a command list stands for a separator.
    QCOMPARE(m->actionsToolBar(f.quick(), false), QList<QAction *>({f.newFile, nullptr, f.save}));

    for (RibbonPage *page : pages)
        m->deletePage(page);
    // The quick access bar's working list exists, so the empty page list stays empty.
    QVERIFY(m->pages(false).isEmpty());
    // The deletions were never applied, so the bar still has its three pages and the next read
    // captures them afresh.
    m->clear();
    QCOMPARE(m->pages(false), pages);

    for (RibbonPage *page : pages)
        m->deletePage(page);
    // This time the emptied list is applied, and an empty page list means exactly that: the bar
    // ends up with no pages.
    m->apply();
    QCOMPARE(f.bar->pageCount(), 0);
    QVERIFY(f.home && f.insert && f.view); // built-in pages are taken off, not deleted
}

void tst_RibbonCustomize::workingCopyWithoutQuickAccessBar()
{
    RibbonFixture f;
    delete f.quick();
    QVERIFY(!f.bar->quickAccessBar());
    RibbonCustomizeManager *m = f.manager;
    m->setDefaultState();
    const QList<RibbonPage *> pages {f.home, f.insert, f.view};
    m->deletePage(f.home);
    QCOMPARE(m->pages(false), QList<RibbonPage *>({f.insert, f.view}));
    // Up to here the copy still holds a page and is kept. Once the last one goes, nothing
    // distinguishes the copy from one that was never captured.
    m->deletePage(f.insert);
    m->deletePage(f.view);
    // No tool-bar list holds the working copy in place: it is captured again.
    QCOMPARE(m->pages(false), pages);
    // The recaptured copy equals the bar, so the three deletions are lost and applying changes
    // nothing.
    m->apply();
    QCOMPARE(f.bar->pages(), pages);
}

void tst_RibbonCustomize::changedOncePerChange()
{
    RibbonFixture f;
    RibbonCustomizeManager *m = f.manager;
    QSignalSpy spy(m, &RibbonCustomizeManager::changed);
    m->setModified(true);
    // The signal follows a flip of the flag, not the call: setting true twice emits once.
    m->setModified(true);
    QCOMPARE(spy.count(), 1);
    m->setModified(false);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);

    // A failed edit still marks the model modified.
    RibbonPage stranger;
    QVERIFY(!m->createGroup(&stranger, QStringLiteral("G"), -1));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(2).at(0).toBool(), true);
    // The flag is already true, so these two edits add no signal, and neither does moving a page
    // onto itself.
    m->setPageTitle(f.home, QStringLiteral("Start"));
    m->movePage(0, 0);
    QCOMPARE(spy.count(), 3);

    m->apply();
    QCOMPARE(spy.count(), 4);
    QCOMPARE(spy.at(3).at(0).toBool(), false);
    // With the flag already false, applying again and clearing are both silent.
    m->apply();
    m->clear();
    QCOMPARE(spy.count(), 4);
    // Saving and loading leave the flag alone.
    QVERIFY(!m->isModified());
}

void tst_RibbonCustomize::applyKeepsPagesWhenOrderUnchanged()
{
    RibbonFixture f;
    RibbonCustomizeManager *m = f.manager;
    m->setDefaultState();
    f.bar->setCurrentPageIndex(1);
    // Installed before the edits so that it sees all that apply() does to the pages.
    ParentWatch watch;
    for (RibbonPage *page : f.bar->pages())
        watch.watch(page);
    m->setPageTitle(f.insert, QStringLiteral("Add"));
    // Hiding a page keeps it in the bar's list: its title is still reported below and the indexes
    // of the others do not shift.
    m->setPageVisible(f.view, false);
    m->setGroupTitle(f.font, QStringLiteral("Text"));
    m->apply();
    // Titles and visibility are changed in place. Removing and adding the pages again would show
    // up here as parent changes.
    QCOMPARE(watch.changes, 0);
    QCOMPARE(f.pageTitles(), QStringList({"&Home", "Add", "&View"}));
    QVERIFY(!f.view->isVisible());
    QCOMPARE(f.font->title(), QStringLiteral("Text"));
    QCOMPARE(f.bar->currentPageIndex(), 1);
    // Titles in the default state are unchanged.
    QCOMPARE(m->pageTitle(f.insert, true), QStringLiteral("&Insert"));
}

void tst_RibbonCustomize::applyMovedPageKeepsIndex()
{
    RibbonFixture f;
    RibbonCustomizeManager *m = f.manager;
    m->setDefaultState();
    f.bar->setCurrentPageIndex(1); // Insert
    // Takes the page at 2 and puts it at 0: Home, Insert, View becomes View, Home, Insert. The bar
    // itself does not move until apply().
    m->movePage(2, 0);
    QCOMPARE(m->pages(false), QList<RibbonPage *>({f.view, f.home, f.insert}));
    m->moveGroup(f.home, 1, 0);
    m->apply();
    QCOMPARE(f.bar->pages(), QList<RibbonPage *>({f.view, f.home, f.insert}));
    QCOMPARE(RibbonFixture::groupTitles(f.home), QStringList({"Font", "Clipboard"}));
    // The index is selected again, not the page.
    QCOMPARE(f.bar->currentPageIndex(), 1);
    QCOMPARE(f.bar->currentPage(), f.home);
}

void tst_RibbonCustomize::applyDeletedPages()
{
    RibbonFixture f;
    RibbonCustomizeManager *m = f.manager;
    m->setDefaultState();
    // Guarded pointers turn null when their object is destroyed, which is how the checks below
    // tell a deleted page from one merely taken off the bar.
    QPointer<RibbonPage> user = m->createPage(QStringLiteral("Mine"), 1);
    QPointer<RibbonGroup> userGroup = m->createGroup(user, QStringLiteral("Tools"));
    QCOMPARE(m->pageId(user), QStringLiteral("Mine"));
    QCOMPARE(m->groupId(userGroup), QStringLiteral("Tools"));
    // The property marks widgets made through the manager, and the value differs between pages and
    // groups.
    QCOMPARE(user->property("WidgetCustom").toString(), QStringLiteral("__vln_Page_Custom"));
    QCOMPARE(userGroup->property("WidgetCustom").toString(), QStringLiteral("__vln_Group_Custom"));
    m->apply();
    QCOMPARE(f.pageTitles(), QStringList({"&Home", "Mine", "&Insert", "&View"}));
    QCOMPARE(RibbonFixture::groupTitles(user), QStringList({"Tools"}));

    // A built-in page leaves the bar alive; an applied user page is removed for good.
    QPointer<RibbonPage> insert = f.insert;
    m->deletePage(f.insert);
    m->deletePage(user);
    QVERIFY(user); // applied: the bar owns it until apply
    m->apply();
    QCOMPARE(f.pageTitles(), QStringList({"&Home", "&View"}));
    QVERIFY(insert);
    // The group is a part of the user page and is destroyed along with it.
    QVERIFY(!user);
    QVERIFY(!userGroup);

    // The snapshot predates the user page, so Insert returns and Mine does not. Insert can return
    // because its object outlived its removal.
    m->reset();
    m->apply();
    QCOMPARE(f.pageTitles(), QStringList({"&Home", "&Insert", "&View"}));

    // A user page never applied belongs to the working copy and goes with it.
    QPointer<RibbonPage> draft = m->createPage(QStringLiteral("Draft"));
    QPointer<RibbonGroup> draftGroup = m->createGroup(draft, QStringLiteral("G"));
    m->clear();
    QVERIFY(!draft);
    QVERIFY(!draftGroup);
}

void tst_RibbonCustomize::applyRebuildsUserGroupsOnly()
{
    RibbonFixture f;
    RibbonCustomizeManager *m = f.manager;
    m->setDefaultState();
    QCOMPARE(m->actionsGroup(f.font, true), QList<QAction *>({f.bold, f.underline}));
    RibbonGroup *mine = m->createGroup(f.insert, QStringLiteral("Mine"), 0);
    m->appendActions(mine, {f.paste, f.bold});
    // The index counts within the working list: cut goes between paste and bold, giving paste,
    // cut, bold.
    m->insertAction(mine, f.cut, 1);
    QVERIFY(m->containsAction(mine, f.cut));
    m->clearActions(f.clipboard);
    m->apply();
    QCOMPARE(mine->actions(), QList<QAction *>({f.paste, f.cut, f.bold}));
    QCOMPARE(RibbonFixture::groupTitles(f.insert), QStringList({"Mine", "Tables"}));
    // The built-in group keeps its commands whatever its entry lists.
    QCOMPARE(f.clipboard->actions(), QList<QAction *>({f.paste, f.cut}));

    // The working copy survives apply(), so the index refers to the list just applied: dropping
    // entry 0, paste, leaves cut and bold.
    m->removeActionAt(mine, 0);
    m->apply();
    QCOMPARE(mine->actions(), QList<QAction *>({f.cut, f.bold}));
    m->setGroupVisible(mine, false);
    m->apply();
    // isHidden() reports an explicit hide. isVisible() would also be false when just a parent is
    // not shown, and so would prove nothing here.
    QVERIFY(mine->isHidden());
}

void tst_RibbonCustomize::applyQuickAccessBar()
{
    RibbonFixture f;
    RibbonCustomizeManager *m = f.manager;
    m->setDefaultState();
    // The customize button's own action is never captured.
    QCOMPARE(m->actionsToolBar(f.quick(), true), QList<QAction *>({f.newFile, nullptr, f.save}));
    QCOMPARE(m->actionId(f.newFile), QStringLiteral("New"));

    m->removeActionAt(f.quick(), 0);
    // After the removal the list is separator, Save, so index 2 is its end and Paste is appended.
    m->insertAction(f.quick(), f.paste, 2);
    QVERIFY(m->containsAction(f.quick(), f.paste));
    m->apply();
    // In this string a bar marks a separator. The one now leading the list does not show up, as no
    // command stands before it.
    QCOMPARE(f.quickShown(), QStringLiteral("Save;Paste;"));
    QCOMPARE(f.quick()->actions().last(), f.quick()->actionCustomizeButton());

    // Passing a tool bar resets that bar's list alone. It changes the working copy, and the widget
    // follows with the next apply().
    m->reset(f.quick());
    QCOMPARE(m->actionsToolBar(f.quick()), QList<QAction *>({f.newFile, nullptr, f.save}));
    m->apply();
    QCOMPARE(f.quickShown(), QStringLiteral("New;|Save;"));
}

void tst_RibbonCustomize::resetWithoutDefaultState()
{
    RibbonFixture f;
    RibbonCustomizeManager *m = f.manager;
    QCOMPARE(m->pages(false).size(), 3); // the working copy, with the quick access bar's list
    // A null tool bar selects the page part. No snapshot was taken, so the pages go back to an
    // empty list while the tool bar's list stays. Applying that empties the bar, so
    // setDefaultState() has to come before a page reset that should keep pages.
    m->reset(nullptr);
    QVERIFY(m->pages(false).isEmpty());
    QCOMPARE(m->actionsToolBar(f.quick()), QList<QAction *>({f.newFile, nullptr, f.save}));
    m->apply();
    QCOMPARE(f.bar->pageCount(), 0);
}

void tst_RibbonCustomize::resetOnePartKeepsTheOther_data()
{
    QTest::addColumn<bool>("quickAccessBar");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QString>("quick");
    // Each run starts without a working copy; the ribbon has grown a page and a command since the snapshot.
    QTest::newRow("quick access bar") << true << QStringList({"&Home", "&Insert", "&View", "Extra"})
                                      << QStringLiteral("New;|Save;");
    // Extra leaves the part that is reset and stays in the other one, which is captured from the
    // ribbon as it is now.
    QTest::newRow("pages") << false << QStringList({"&Home", "&Insert", "&View"})
                           << QStringLiteral("New;|Save;Extra;");
}

void tst_RibbonCustomize::resetOnePartKeepsTheOther()
{
    QFETCH(bool, quickAccessBar);
    QFETCH(QStringList, pages);
    QFETCH(QString, quick);
    RibbonFixture f;
    RibbonCustomizeManager *m = f.manager;
    m->setDefaultState();
    // Held here because a page taken off by apply() is not deleted by it.
    std::unique_ptr<RibbonPage> extraPage(new RibbonPage);
    extraPage->setTitle(QStringLiteral("Extra"));
    f.bar->addPage(extraPage.get());
    f.quick()->addAction(new QAction(QStringLiteral("Extra"), f.bar));

    // There is no working copy yet, so the part that is not reset has to be captured from the live
    // ribbon first. Otherwise applying would wipe it out.
    m->reset(quickAccessBar ? f.quick() : nullptr);
    m->apply();
    QCOMPARE(f.pageTitles(), pages);
    QCOMPARE(f.quickShown(), quick);
    // In the first row the page is still on the bar, which then owns it, so the pointer must let
    // go. In the second row the page was taken off and is deleted here.
    if (f.bar->pageIndex(extraPage.get()) != -1)
        extraPage.release();
}

void tst_RibbonCustomize::destroyedActionLeavesModel()
{
    RibbonFixture f;
    RibbonCustomizeManager *m = f.manager;
    m->addToCategory(QStringLiteral("Edit"), f.cut);
    m->addToCategory(QStringLiteral("Edit"), f.paste);
    // Cut is the only member of this category, so the category has to vanish together with the
    // action.
    m->addToCategory(QStringLiteral("Solo"), f.cut);
    m->setDefaultState();
    RibbonGroup *mine = m->createGroup(f.home, QStringLiteral("Mine"));
    m->appendActions(mine, {f.cut, f.paste});
    m->insertAction(f.quick(), f.cut, 0);

    // Cut is now held by two categories, the user group, the quick access bar's list and the
    // snapshot. All of them must drop it, or a later apply() would use a dangling pointer.
    delete f.cut;
    // The quick access bar's commands got ids with the default state.
    QCOMPARE(m->actionsAll(), QList<QAction *>({f.newFile, f.paste, f.save}));
    QCOMPARE(m->categories(), QStringList({"Edit"}));
    QCOMPARE(m->actionsByCategory(QStringLiteral("Edit")), QList<QAction *>() << f.paste);
    QCOMPARE(m->actionsGroup(mine), QList<QAction *>() << f.paste);
    // The snapshot is pruned as well, not just the working copy.
    QCOMPARE(m->actionsGroup(f.clipboard, true), QList<QAction *>() << f.paste);
    QCOMPARE(m->actionsToolBar(f.quick()), QList<QAction *>({f.newFile, nullptr, f.save}));
    m->apply();
    QCOMPARE(mine->actions(), QList<QAction *>() << f.paste);
}

void tst_RibbonCustomize::destroyedPagesAndGroupsArePruned()
{
    RibbonFixture f;
    RibbonCustomizeManager *m = f.manager;
    m->setDefaultState();
    m->setPageTitle(f.home, QStringLiteral("Start"));
    // The application destroys a page and a group that both lists hold.
    delete f.zoom;
    // Removing a page through the bar destroys it, unlike apply(), which only takes a built-in
    // page off.
    f.bar->removePage(f.insert);
    // Pruning keeps the rest of the working copy: the new title of Home is still pending and
    // reaches the bar with the next apply().
    QCOMPARE(m->pages(false), QList<RibbonPage *>({f.home, f.view}));
    QCOMPARE(m->pages(true), QList<RibbonPage *>({f.home, f.view}));
    QVERIFY(m->pageGroups(f.view).isEmpty());
    m->apply();
    QCOMPARE(f.pageTitles(), QStringList({"Start", "&View"}));
    // Brings back the original title, but not Insert, whose entry left the snapshot when the page
    // was destroyed.
    m->reset();
    m->apply();
    QCOMPARE(f.pageTitles(), QStringList({"&Home", "&View"}));
}

void tst_RibbonCustomize::defaultStateTakenAgainAfterUserPages()
{
    RibbonFixture f;
    RibbonCustomizeManager *m = f.manager;
    m->setDefaultState();
    QPointer<RibbonPage> user = m->createPage(QStringLiteral("Mine"));
    m->apply();
    m->setDefaultState(); // now lists the applied user page
    QCOMPARE(m->pages(true).size(), 4);
    // The user page is in the snapshot too, yet apply() still destroys it. Its entry then leaves
    // the snapshot, so the count drops from 4 to 3 and the reset below cannot bring it back.
    m->deletePage(user);
    m->apply();
    QVERIFY(!user);
    QCOMPARE(m->pages(true), QList<RibbonPage *>({f.home, f.insert, f.view}));
    m->reset();
    m->apply();
    QCOMPARE(f.pageTitles(), QStringList({"&Home", "&Insert", "&View"}));
}

// Supplies main() with an application object, which widgets need. The include after it brings in
// the meta-object code, required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_RibbonCustomize)
#include "tst_ribboncustomize.moc"
