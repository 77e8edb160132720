/*
 * Checks that a customized ribbon can be saved and loaded, as XML and as Fast Infoset, and that a
 * refused document changes nothing. customize() makes a known set of edits, the save and load
 * helpers carry the state through memory buffers, and describe() turns the resulting ribbon into
 * text for comparison. A state is usually loaded into a second fixture, which must have its ids
 * registered first because saved items are matched to live objects by id. Edits made through the
 * manager wait in a working copy until apply(), so several tests look at the applied ribbon and at
 * that copy separately.
 */
#include "ribboncustomizefixture.h"

#include "../../fastinfoset/tests/TokenDump.h"

#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>
#include <VorlinFastInfoset/XmlStreamReader.h>
#include <VorlinFastInfoset/XmlStreamWriter.h>

#include <QtCore/QBuffer>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

VORLIN_USE_NAMESPACE

namespace {

// The customization the golden document records: Home's groups swapped, a user page "Mine" with a
// user group "Tools" (Paste, Bold) after Home, Insert renamed "Add", View hidden; Paste appended to
// the quick access bar and Save hidden there.
// The application's registration: every group files its commands, which gives them ids.
void registerIds(RibbonFixture &f)
{
    // The group title serves as the category name. Without this step and the default state below,
    // saving falls back to titles and texts and warns about it, as lookupsByTitle() shows.
    for (RibbonGroup *group : {f.clipboard, f.font, f.tables, f.zoom})
        f.manager->addToCategory(group->title(), group);
    f.manager->setDefaultState();
}

void customize(RibbonFixture &f)
{
    RibbonCustomizeManager *m = f.manager;
    registerIds(f);
    // Home holds Clipboard and Font, so moving index 1 to 0 swaps them.
    m->moveGroup(f.home, 1, 0);
    // Index 1 puts the page directly after Home.
    RibbonPage *mine = m->createPage(QStringLiteral("Mine"), 1);
    RibbonGroup *tools = m->createGroup(mine, QStringLiteral("Tools"));
    m->appendActions(tools, {f.paste, f.bold});
    m->setPageTitle(f.insert, QStringLiteral("Add"));
    m->setPageVisible(f.view, false);
    // New, a separator and Save take positions 0 to 2, so 3 appends Paste.
    m->insertAction(f.quick(), f.paste, 3);
    // Until this call the page, group and command edits above exist only in the working copy and
    // describe() would not show them.
    m->apply();
    // Made on the quick access bar itself and not through the manager, so it needs no apply().
    f.quick()->setActionVisible(f.save, false);
}

// The ribbon as the user sees it, by titles: pages with visibility, groups with visibility and
// commands, and the quick access bar's registered and shown commands.
QString describe(const RibbonFixture &f, bool withIdentity = false)
{
    QString text;
    // With identity on, each title carries the object's address, so a page or group replaced by an
    // equal looking one changes the text. It must be off when two fixtures are compared, since
    // their objects differ.
    auto identity = [withIdentity](const void *object) {
        return withIdentity ? QStringLiteral("@%1").arg(quintptr(object), 0, 16) : QString();
    };
    for (RibbonPage *page : f.bar->pages()) {
        text += QStringLiteral("[%1%2%3]").arg(page->title(), page->isVisible() ? QString() : QStringLiteral(" hidden"),
                                             identity(page));
        for (RibbonGroup *group : page->groups()) {
            QStringList commands;
            for (QAction *action : group->actions())
                commands << action->text();
            // isHidden() reflects the group's own state; isVisible() on a widget would also be
            // false while a parent is not shown.
            text += QStringLiteral(" (%1%2%3: %4)")
                            .arg(group->title(), group->isHidden() ? QStringLiteral(" hidden") : QString(),
                                 identity(group), commands.join(QLatin1Char(',')));
        }
        text += QLatin1Char('\n');
    }
    QStringList registered;
    for (QAction *action : f.quickGroup()->actionList())
        registered << (action ? action->text() : QStringLiteral("|"));
    // Both lists are needed: a command such as Save can stay registered while it is hidden from
    // the bar.
    text += QStringLiteral("quick: %1 shown: %2").arg(registered.join(QLatin1Char(',')), f.quickShown());
    return text;
}

QByteArray saveXml(RibbonCustomizeManager *manager, bool autoFormatting = true)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Failure is reported as an empty array, so callers test isEmpty() before they compare
    // anything.
    if (!manager->saveStateToDevice(&buffer, autoFormatting))
        return QByteArray();
    return bytes;
}

QByteArray saveFastInfoset(RibbonCustomizeManager *manager)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The same state call serves both formats; only the writer decides the encoding.
    FastInfosetStreamWriter writer(&buffer);
    if (!manager->saveStateToXML(&writer))
        return QByteArray();
    return bytes;
}

bool loadXml(RibbonCustomizeManager *manager, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    // The buffer owns a copy of the data and must be open for reading before the manager or a
    // reader is given it.
    buffer.open(QIODevice::ReadOnly);
    return manager->loadStateFromDevice(&buffer);
}

bool loadFastInfoset(RibbonCustomizeManager *manager, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    FastInfosetStreamReader reader(&buffer);
    return manager->loadStateFromXML(&reader);
}

QByteArray golden()
{
    QFile file(QStringLiteral(VORLIN_TEST_DATA "/ribbonstorage.xml"));
    // A file that cannot be opened gives an empty array. badDocuments_data() checks for that,
    // because its rows are built by editing this text.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A device that takes only the first `room` bytes, like a full disk.
class FullDevice : public QIODevice
{
public:
    // Opened at once for writing, so the manager sees a usable device and the failure comes only
    // in the middle of the output.
    explicit FullDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 length) override
    {
        if (m_room <= 0)
            return -1;
        // Accepts part of a block before failing. With room for 10 bytes, a write of 8 returns 8,
        // a following write of 5 returns 2, and the next returns -1.
        const qint64 taken = qMin(length, m_room);
        m_room -= taken;
        return taken;
    }

private:
    qint64 m_room;
};

} // namespace

class tst_RibbonStorage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void goldenDocument();
    void roundTrip_data();
    void roundTrip();
    void loadReplacesWorkingCopy();
    void badDocuments_data();
    void badDocuments();
    void badFastInfoset();
    void unknownIdsAreSkipped();
    void lookupsByTitle();
    void emptyRibbonPart();
    void toolBarByWindowTitle();
    void failedWriteIsReported();
    void javaPeerReadsFastInfosetState();
    void untitledUserItemsSurviveRestarts();
};

void tst_RibbonStorage::goldenDocument()
{
    RibbonFixture f;
    customize(f);
    const QByteArray saved = saveXml(f.manager);
    QVERIFY(!saved.isEmpty());
    // Both sides are trimmed, so a line break at the end of the stored file does not matter; all
    // inner formatting does.
    QCOMPARE(QString::fromUtf8(saved).trimmed(), QString::fromUtf8(golden()).trimmed());
}

void tst_RibbonStorage::roundTrip_data()
{
    QTest::addColumn<bool>("fastInfoset");
    QTest::newRow("xml") << false;
    QTest::newRow("fast infoset") << true;
}

void tst_RibbonStorage::roundTrip()
{
    QFETCH(bool, fastInfoset);
    RibbonFixture source;
    customize(source);
    const QByteArray saved = fastInfoset ? saveFastInfoset(source.manager) : saveXml(source.manager);
    QVERIFY(!saved.isEmpty());

    RibbonFixture target;
    registerIds(target);
    // Makes sure the two ribbons really differ before the load; otherwise a load that did nothing
    // would pass.
    QVERIFY(describe(target) != describe(source));
    QSignalSpy changed(target.manager, &RibbonCustomizeManager::changed);
    QVERIFY(fastInfoset ? loadFastInfoset(target.manager, saved) : loadXml(target.manager, saved));
    QCOMPARE(describe(target), describe(source));
    // Loading must not be announced as a change made by the user.
    QCOMPARE(changed.count(), 0);

    // Saved again, the loaded ribbon gives the same document.
    if (fastInfoset)
        QCOMPARE(saveFastInfoset(target.manager), saved);
    else
        QCOMPARE(QString::fromUtf8(saveXml(target.manager)), QString::fromUtf8(saved));

    // The load left no working copy behind: the next query captures the loaded ribbon.
    QCOMPARE(target.manager->pages(false), target.bar->pages());
}

void tst_RibbonStorage::loadReplacesWorkingCopy()
{
    RibbonFixture source;
    customize(source);
    const QByteArray saved = saveXml(source.manager);

    RibbonFixture target;
    registerIds(target);
    // Sets a state the saved document has no say in, to be undone by the load.
    target.font->hide();
    // A never-applied user page and group of the working copy go with it.
    QPointer<RibbonPage> draft = target.manager->createPage(QStringLiteral("Draft"));
    QPointer<RibbonGroup> draftGroup = target.manager->createGroup(draft, QStringLiteral("G"));
    // This group sits on a built-in page, so removing the draft page does not remove it; the load
    // has to find it separately. The QPointers turn null once their objects are deleted.
    QPointer<RibbonGroup> draftOnHome = target.manager->createGroup(target.home, QStringLiteral("H"));
    QVERIFY(loadXml(target.manager, saved));
    QVERIFY(!draft);
    QVERIFY(!draftGroup);
    QVERIFY(!draftOnHome);
    // Groups are always loaded visible.
    QVERIFY(!target.font->isHidden());
    QCOMPARE(describe(target), describe(source));
}

void tst_RibbonStorage::badDocuments_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("warning");
    const QByteArray good = golden();
    QVERIFY(!good.isEmpty());
    // Edits a copy of the good document, replacing every occurrence, so a renamed root changes in
    // both its tags and stays well formed. The assertion catches a pattern that no longer occurs,
    // which would leave the row testing a good document.
    auto replaced = [&good](const char *from, const char *to) {
        QByteArray copy = good;
        Q_ASSERT(copy.contains(from));
        return copy.replace(from, to);
    };
    QTest::newRow("version 2.0") << replaced("version=\"3.0\"", "version=\"2.0\"") << QString();
    QTest::newRow("no version") << replaced(" version=\"3.0\"", "") << QString();
    QTest::newRow("other root") << replaced("RibbonStorage", "RibbonState") << QString();
    // The entry with an empty nameId is the separator of the quick access bar; the rows here and
    // below swap it for an element or form the loader must refuse.
    QTest::newRow("unexpected element in the quick access bar") << replaced("<RibbonAction nameId=\"\"/>", "<Separator/>") << QString();
    QTest::newRow("command without nameId") << replaced("<RibbonAction nameId=\"\"/>", "<RibbonAction/>") << QString();
    QTest::newRow("page without visible") << replaced("title=\"Add\" visible=\"true\"", "title=\"Add\"") << QString();
    QTest::newRow("page without title") << replaced("title=\"Add\" ", "") << QString();
    QTest::newRow("group without title") << replaced("<RibbonGroup nameId=\"Tables\" title=\"Tables\"/>",
                                                     "<RibbonGroup nameId=\"Tables\"/>") << QString();
    // The letters p (0x70) and q (0x71) differ in the lowest bit alone.
    QTest::newRow("flipped bit in an element name") << replaced("<RibbonGroup nameId=\"Font\"", "<RibbonGrouq nameId=\"Font\"") << QString();
    // The closing quote 0x22 becomes 0x02 when one bit is cleared, so the attribute value no
    // longer ends where it should.
    QTest::newRow("flipped bit breaking a tag") << replaced("<RibbonPage nameId=\"_View\"", "<RibbonPage nameId=\"_View\x02") << QString();
    QTest::newRow("group listed twice") << replaced("<RibbonGroup nameId=\"Tables\" title=\"Tables\"/>",
                                                    "<RibbonGroup nameId=\"Tables\" title=\"Tables\"/><RibbonGroup nameId=\"Tables\" title=\"T\"/>")
                                        << QStringLiteral("group 'Tables' is listed twice");
    // Zoom is a group of View, so finding it below the Insert page contradicts the ribbon's
    // structure.
    QTest::newRow("group under a foreign page") << replaced("<RibbonGroup nameId=\"Tables\" title=\"Tables\"/>",
                                                            "<RibbonGroup nameId=\"Tables\" title=\"Tables\"/><RibbonGroup nameId=\"Zoom\" title=\"Z\"/>")
                                                << QStringLiteral("group 'Zoom' is listed under a page it does not belong to");
    QTest::newRow("page listed twice") << replaced("</RibbonBar>", "<RibbonPage nameId=\"_Home\" title=\"H\" visible=\"true\"/></RibbonBar>")
                                       << QStringLiteral("page '_Home' is listed twice");
    // 300 added pages pass the limit of 256 by themselves. All share the id p, yet the message
    // expected is the one about the limit, not the one about a page listed twice.
    QByteArray many;
    for (int i = 0; i < 300; ++i)
        many += QByteArrayLiteral("<RibbonPage nameId=\"p\" title=\"p\" visible=\"true\" type=\"CustomPage\"/>");
    QTest::newRow("too many user pages") << replaced("</RibbonBar>", many + "</RibbonBar>") << QStringLiteral("more than 256 user pages");
    const int ribbonEnd = good.indexOf("</RibbonBar>");
    // The cut falls 30 bytes ahead of the ribbon part, so the quick access bar is left incomplete.
    QTest::newRow("truncated in the quick access bar") << good.left(good.indexOf("<RibbonBar>") - 30) << QString();
    QTest::newRow("truncated before the end of the ribbon") << good.left(ribbonEnd) << QString();
    // The closing tag has 12 characters, so 13 keeps it and one more. The whole ribbon part has
    // been read by then, and the missing end of the root must still cause a refusal.
    QTest::newRow("truncated after the ribbon") << good.left(ribbonEnd + 13) << QString();
    QTest::newRow("empty") << QByteArray() << QString();
}

void tst_RibbonStorage::badDocuments()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, warning);
    RibbonFixture f;
    customize(f);
    // An edit waiting in the working copy must survive a failed load.
    f.manager->setPageTitle(f.home, QStringLiteral("Pending"));
    // Addresses are included, so a load that rebuilt the ribbon with equal titles before failing
    // would be noticed.
    const QString before = describe(f, true);
    // A page or group created during the failed load and not deleted would raise this number.
    const int widgets = QApplication::allWidgets().size();

    // An expected message that does not arrive fails the test, so this also checks the reason for
    // the refusal. Rows without a text expect no particular message.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("RibbonBarCustomizeEngine::restoreState(): %1, the document is refused").arg(warning)));
    QVERIFY(!loadXml(f.manager, document));
    QCOMPARE(describe(f, true), before);
    // describe() reads the applied ribbon, where the new title is not yet present, so the waiting
    // edit is asked for through the manager.
    QCOMPARE(f.manager->pageTitle(f.home), QStringLiteral("Pending"));
    QCOMPARE(QApplication::allWidgets().size(), widgets);
    // Applying afterwards shows that the working copy is still usable and not just still readable.
    // View is in the list although it is hidden.
    f.manager->apply();
    QCOMPARE(f.pageTitles(), QStringList({"Pending", "Mine", "Add", "&View"}));
}

void tst_RibbonStorage::badFastInfoset()
{
    RibbonFixture f;
    customize(f);
    const QByteArray saved = saveFastInfoset(f.manager);
    QVERIFY(!saved.isEmpty());
    const QString before = describe(f, true);
    const int widgets = QApplication::allWidgets().size();
    // Truncated at several places, and with one bit flipped in the header and in the body.
    QList<QByteArray> broken {saved.left(saved.size() / 3), saved.left(saved.size() - 2), saved.left(4)};
    QByteArray header = saved;
    // One bit near the start is enough; the loader has to reject the header before it touches the
    // ribbon.
    header[1] = char(header.at(1) ^ 0x01);
    broken << header;
    for (const QByteArray &bytes : qAsConst(broken)) {
        // The same fixture serves for each broken document, so a trace left by one refusal would
        // also show in the following rounds.
        QVERIFY(!loadFastInfoset(f.manager, bytes));
        QCOMPARE(describe(f, true), before);
        QCOMPARE(QApplication::allWidgets().size(), widgets);
    }
    // Flipping bits in the body either fails or loads the same kind of ribbon; it never crashes.
    for (int i = 8; i < saved.size(); i += 7) {
        // Every seventh byte from 8 on (8, 15, 22 and so forth) gets one bit flipped, a spread
        // over the document that keeps the run short.
        QByteArray flipped = saved;
        flipped[i] = char(flipped.at(i) ^ 0x10);
        // A new fixture for each flip, because an accepted document changes the ribbon and would
        // distort the next round.
        RibbonFixture other;
        registerIds(other);
        const QString untouched = describe(other, true);
        if (!loadFastInfoset(other.manager, flipped)) {
            QCOMPARE(describe(other, true), untouched);
            continue;
        }
        // Taken as good: the reader must find the flipped document whole, and the ribbon it made must be
        // one that saves and loads again unchanged.
        const QStringList tokens = TokenDump::dumpBytes<FastInfosetStreamReader>(flipped);
        // The document is read again on its own, without the manager, to show that acceptance did
        // not come from stopping ahead of a damaged part.
        QVERIFY2(tokens.filter(QRegularExpression(QStringLiteral("^ERROR"))).isEmpty(),
                 qPrintable(QStringLiteral("byte %1 flipped loads, but the document reads with an error").arg(i)));
        // Taken without addresses because it is compared with another fixture. The way there is
        // through XML, so a state read from one format must also hold in the other.
        const QString loaded = describe(other);
        RibbonFixture again;
        registerIds(again);
        QVERIFY(loadXml(again.manager, saveXml(other.manager)));
        QCOMPARE(describe(again), loaded);
    }
}

void tst_RibbonStorage::unknownIdsAreSkipped()
{
    RibbonFixture source;
    customize(source);
    QByteArray saved = saveXml(source.manager);
    // Ghost is an id that nothing in the fixture has. It is placed at each level in turn: quick
    // access bar, group commands, groups and pages.
    saved.replace("<RibbonAction nameId=\"\"/>", "<RibbonAction nameId=\"\"/><RibbonAction nameId=\"Ghost\" visible=\"true\"/>");
    saved.replace("<RibbonAction nameId=\"Bold\"/>", "<RibbonAction nameId=\"Bold\"/><RibbonAction nameId=\"Ghost\"/>");
    saved.replace("<RibbonGroup nameId=\"Font\"", "<RibbonGroup nameId=\"Ghost\" title=\"Ghost\"/><RibbonGroup nameId=\"Font\"");
    // The unknown page also lists Zoom, which belongs to View. The page has to be skipped with its
    // content: Zoom must neither move nor make the document count as listing a group twice or
    // under a foreign page.
    saved.replace("</RibbonBar>", "<RibbonPage nameId=\"Ghost\" title=\"Ghost\" visible=\"true\"><RibbonGroup nameId=\"Zoom\" title=\"Zoom\"/></RibbonPage></RibbonBar>");

    RibbonFixture target;
    registerIds(target);
    QVERIFY(loadXml(target.manager, saved));
    QCOMPARE(describe(target), describe(source));
}

void tst_RibbonStorage::lookupsByTitle()
{
    // Without ids, pages and groups are written under their titles, commands under their texts.
    RibbonFixture f;
    f.manager->addToolBar(f.quick()); // New and Save get ids
    QAction *extra = f.quick()->addAction(QStringLiteral("Extra Command"));
    // The parentheses of the function names are escaped because the text becomes a regular
    // expression, and the address is matched loosely since it differs from run to run.
    const QString pattern = QStringLiteral("^%1: 'objectName' not set for %2 0x[0-9a-f]+ '%3', using '%4' instead$");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(pattern.arg(
            QStringLiteral("ToolBarCustomizeEngine::saveStateQuickAccessBar\\(\\)"), "QAction", "Extra Command", "text")));
    // Each expectation covers one message, so every page and group needs its own.
    for (const char *page : {"&Home", "&Insert", "&View"})
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                "^RibbonBarCustomizeEngine::saveState\\(\\): 'pageId' not set for RibbonPage 0x[0-9a-f]+ '%1', using 'text' instead$").arg(QLatin1String(page))));
    for (const char *group : {"Clipboard", "Font", "Tables", "Zoom"})
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(pattern.arg(
                QStringLiteral("RibbonBarCustomizeEngine::saveStateGroup\\(\\)"), "RibbonGroup", group, "text")));
    QByteArray saved = saveXml(f.manager);
    QVERIFY(saved.contains("<RibbonAction nameId=\"Extra Command\" visible=\"true\"/>"));
    // The ampersand marking the shortcut key belongs to the title and appears escaped in XML.
    QVERIFY(saved.contains("<RibbonPage nameId=\"&amp;Home\" title=\"&amp;Home\" visible=\"true\">"));
    QVERIFY(saved.contains("<RibbonGroup nameId=\"Clipboard\" title=\"Clipboard\"/>"));
    QVERIFY(extra);

    // The reading side has other ids ("_Home", "clip"): the page and the group are found by title.
    RibbonFixture target;
    // Set ahead of the registration, so this group enters the default state under clip and the
    // saved name Clipboard matches no id.
    target.manager->setGroupId(target.clipboard, QStringLiteral("clip"));
    registerIds(target);
    // Only the title attributes change; the nameId values keep the old titles. The match must
    // therefore come from nameId against the live title, while the new title is what the load
    // applies.
    saved.replace("title=\"Clipboard\"", "title=\"Copy and Paste\"");
    saved.replace("title=\"&amp;Home\"", "title=\"Start\"");
    QVERIFY(loadXml(target.manager, saved));
    QCOMPARE(target.home->title(), QStringLiteral("Start"));
    QCOMPARE(target.clipboard->title(), QStringLiteral("Copy and Paste"));
    // No action has the text as its id: the command is skipped.
    QCOMPARE(target.quickShown(), QStringLiteral("New;|Save;"));
}

void tst_RibbonStorage::emptyRibbonPart()
{
    RibbonFixture f;
    f.manager->setDefaultState();
    QPointer<RibbonPage> user = f.manager->createPage(QStringLiteral("Mine"));
    // Applied first, so the user page is really on the bar and not just a draft when the load
    // removes it.
    f.manager->apply();
    const QByteArray document = "<RibbonStorage type=\"storage\" version=\"3.0\"><QuickAccessBar/><RibbonBar/></RibbonStorage>";
    QVERIFY(loadXml(f.manager, document));
    // An empty ribbon part is a valid statement that no page is shown, unlike a truncated one,
    // which is refused.
    QCOMPARE(f.bar->pageCount(), 0);
    QVERIFY(f.home); // built-in pages are detached
    QVERIFY(!user);  // user pages are removed
    // A document without items leaves the quick access bar's working list as it was.
    QCOMPARE(f.quickShown(), QStringLiteral("New;|Save;"));

    // Loading without a default state finds no tool bar for an item.
    RibbonFixture fresh;
    // The search goes by object name first and by window title second, and each miss gives its own
    // warning. The load still succeeds; only the items without a tool bar are passed over.
    QTest::ignoreMessage(QtWarningMsg, "ToolBarCustomizeEngine::findDefaultToolBar(): cannot find a QToolBar named "
                                       "'vln_Ribbon_Quick_Access_Bar', trying to match using 'windowTitle' instead.");
    QTest::ignoreMessage(QtWarningMsg, "ToolBarCustomizeEngine::findDefaultToolBar(): cannot find a QToolBar with "
                                       "matching 'windowTitle' (looking for 'vln_Ribbon_Quick_Access_Bar').");
    QVERIFY(loadXml(fresh.manager, golden()));
}

void tst_RibbonStorage::toolBarByWindowTitle()
{
    RibbonFixture f;
    registerIds(f);
    // The tool bar gets a window title but no object name, which forces the fallback when saving
    // and again when loading.
    QToolBar extra(QStringLiteral("Extra Tools"));
    auto *group = new ActionGroupCustomization(&extra);
    group->setActions({f.cut, nullptr, f.paste}, {});
    f.manager->addToolBar(&extra);
    // The null entry is a separator and has to come back in its place.
    QCOMPARE(f.manager->actionsToolBar(&extra, true), QList<QAction *>({f.cut, nullptr, f.paste}));
    // Hides Paste without unregistering it, so the document must still list it, with visible set
    // to false.
    group->setActionVisible(f.paste, false);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
            "^ToolBarCustomizeEngine::saveStateQuickAccessBar\\(\\): 'objectName' not set for QToolBar 0x[0-9a-f]+ "
            "'Extra Tools', using 'windowTitle' instead$")));
    const QByteArray saved = saveXml(f.manager);
    QVERIFY(saved.contains("<QuickAccessBarItem title=\"Extra Tools\">"));
    QVERIFY(saved.contains("<RibbonAction nameId=\"Paste\" visible=\"false\"/>"));

    // Only the first warning is expected here: unlike the load without a default state, the second
    // search by window title succeeds.
    QTest::ignoreMessage(QtWarningMsg, "ToolBarCustomizeEngine::findDefaultToolBar(): cannot find a QToolBar named "
                                       "'Extra Tools', trying to match using 'windowTitle' instead.");
    QVERIFY(loadXml(f.manager, saved));
}

void tst_RibbonStorage::failedWriteIsReported()
{
    RibbonFixture f;
    customize(f);
    const QByteArray good = saveXml(f.manager);
    // Room for half the document lets the writing start well and fail partway, so success at the
    // beginning must not hide the later error.
    FullDevice full(good.size() / 2);
    QVERIFY(!f.manager->saveStateToDevice(&full, true));

    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    QTest::ignoreMessage(QtWarningMsg, "RibbonCustomizeManager::saveStateToDevice(): the device is not open for writing");
    QVERIFY(!f.manager->saveStateToDevice(&readOnly, true));
    // A null writer is answered with false as well and must not be dereferenced.
    QVERIFY(!f.manager->saveStateToXML(nullptr));
}

void tst_RibbonStorage::javaPeerReadsFastInfosetState()
{
    const QString jar = QStringLiteral("/usr/share/java/FastInfoset.jar");
    const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
    const QString javac = QStandardPaths::findExecutable(QStringLiteral("javac"));
    // All three are needed: the compiler builds the peer, the runtime starts it and the jar holds
    // the library it uses.
    if (java.isEmpty() || javac.isEmpty() || !QFile::exists(jar)) {
        // CI installs the peer; there its absence is a broken setup, not a reason to pass.
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL("CI=true, but the Java Fast Infoset peer (java, javac, libfastinfoset-java) is not installed");
        QSKIP("The Java Fast Infoset peer (java, javac, libfastinfoset-java) is not installed");
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString classes = dir.filePath(QStringLiteral("classes"));
    QDir().mkpath(classes);
    QProcess compile;
    // Output of the child process goes straight to the test's own, so a compile error can be read
    // in the log.
    compile.setProcessChannelMode(QProcess::ForwardedChannels);
    compile.start(javac, {QStringLiteral("-cp"), jar, QStringLiteral("-d"), classes,
                          QStringLiteral(VORLIN_SOURCE_DIR "/fastinfoset/tests/java/FiPeer.java")});
    // Waits at most 120000 ms, two minutes; a timeout returns false and fails the test instead of
    // blocking it.
    QVERIFY(compile.waitForFinished(120000));
    QCOMPARE(compile.exitCode(), 0);

    RibbonFixture f;
    customize(f);
    const QString path = dir.filePath(QStringLiteral("state.fi"));
    {
        // The block closes the file before the peer starts, so that buffered bytes have reached
        // the disk.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        FastInfosetStreamWriter writer(&file);
        QVERIFY(f.manager->saveStateToXML(&writer));
    }
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedChannels);
    // The colon is the class path separator on Unix, in line with the fixed jar path above.
    peer.start(java, {QStringLiteral("-cp"), classes + QLatin1Char(':') + jar, QStringLiteral("FiPeer"),
                      QStringLiteral("dump"), path});
    QVERIFY(peer.waitForFinished(120000));
    QCOMPARE(peer.exitCode(), 0);
    // The peer is expected to leave its token list next to the input, as state.fi.txt.
    QFile dump(path + QStringLiteral(".txt"));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    const QStringList peerLines = QString::fromUtf8(dump.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Saved without automatic formatting, since indentation would add whitespace text between the
    // elements that the Fast Infoset document does not have.
    const QStringList xmlLines = TokenDump::dumpBytes<XmlStreamReader>(saveXml(f.manager, false));
    // Guards the comparison below: two empty lists would be equal too.
    QVERIFY(xmlLines.contains(QStringLiteral("SE {}RibbonStorage")));
    QCOMPARE(peerLines, xmlLines);
}

void tst_RibbonStorage::untitledUserItemsSurviveRestarts()
{
    // A user page and group renamed to nothing, saved, and loaded by two later runs of the program.
    QByteArray state;
    {
        RibbonFixture f;
        registerIds(f);
        RibbonCustomizeManager *m = f.manager;
        RibbonPage *mine = m->createPage(QStringLiteral("Mine"), 1);
        RibbonGroup *tools = m->createGroup(mine, QStringLiteral("Tools"));
        m->appendActions(tools, {f.paste});
        m->apply();
        // The titles are cleared only after a first apply(), so the items already exist on the
        // ribbon when they lose their names.
        m->setPageTitle(mine, QString());
        m->setGroupTitle(tools, QString());
        m->apply();
        // The text outlives the fixture, which is destroyed at the end of the block as at the end
        // of a program run.
        state = saveXml(m);
    }
    const QString expected = QStringLiteral("[&Home] (Clipboard: Paste,Cut) (Font: Bold)\n"
                                            "[] (: Paste)\n"
                                            "[&Insert] (Tables: Table)\n"
                                            "[&View] (Zoom: Zoom In)\n");
    // The second run loads what the first one saved, so an id lost or written empty on the way
    // would show there.
    for (int run = 1; run <= 2; ++run) {
        RibbonFixture f;
        registerIds(f);
        QVERIFY(loadXml(f.manager, state));
        // Only the start is compared, because describe() ends with the quick access bar line,
        // which does not matter here.
        QVERIFY2(describe(f).startsWith(expected), qPrintable(QStringLiteral("run %1:\n").arg(run) + describe(f)));
        // Page 1 is the untitled one after Home. With no title to fall back on, its id is all that
        // identifies it, so it must not be empty.
        QVERIFY(!f.manager->pageId(f.bar->page(1)).isEmpty());
        QVERIFY(!f.manager->groupId(f.bar->page(1)->group(0)).isEmpty());
        state = saveXml(f.manager);
        // Allows for a namespace prefix and looks at pages and groups alone; an empty nameId on a
        // RibbonAction is legitimate, as it marks a separator.
        QVERIFY(!QString::fromUtf8(state).contains(QRegularExpression(QStringLiteral("<(\\w+:)?(RibbonPage|RibbonGroup) [^>]*nameId=\"\""))));
    }
}

QTEST_MAIN(tst_RibbonStorage)
#include "tst_ribbonstorage.moc"
